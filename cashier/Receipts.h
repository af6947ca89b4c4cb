#pragma once

#include "platform/Query.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TClientDataSet;
class TQRBand;
class TQRLabel;
class TQuickRep;

// The receipts of a stay, printed on the workstation's receipt printer (the PDF printer
// writes a file) on the receipt roll, 105.8 mm wide and cut at 200 mm, without preview.
// The values land on pre-printed stationery, so the header has no captions.
//
// Each print function returns how many receipts went out (copies counted); 0 when the
// kind had nothing to print.

// Kinds 1 itemised (TfrmDCP010), 2 by date (TfrmDCP011), 3 detailed (TfrmDCP012). Kinds 1
// and 2 go out twice with the signature block when the stay has an open credit or
// group-deferred line; kind 3 prints only without such lines and not after check-out. With
// the room list, the detailed receipt names the rooms of the stay's party.
int PrintFolioReceipt(bool withRoomList, bool afterCheckout, const QString &upjang, const QString &rsvNo,
                      const QString &manageNo, int kind, const QString &guestName);
// The card slip of one card payment line (TfrmDCP013), two copies.
int PrintCardReceipt(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                     const QString &taskDate, const QString &seqNo);
// The cash receipt of one cash-receipt record (TfrmDCP014), one copy; nothing without a
// payment sequence.
int PrintCashReceipt(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                     const QString &saleDate, const QString &billNo, const QString &paySeq);

// What every receipt form shares: the page, the header values of the stay, the lines, the
// footer text, and printing one copy.
class TReceiptForm : public QObject
{
    Q_OBJECT

public:
    TReceiptForm(const QString &formName, const QString &title, double headerMm, double footerMm);
    ~TReceiptForm() override;

    // The header of the stay; an empty guest name prints the stay's own.
    void OpenInfo(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                  const QString &guestName);
    // One value of the header (or the footer's MAIN) as read: dates of eight digits and the
    // rate printed as on the stay's screens.
    void SetInfo(const QString &field, QString text);
    // The lines, from a statement whose parameters are bound already.
    void OpenLines(Query &query);
    // One copy on the receipt printer with the given copy label.
    void PrintCopy(const QString &copyLabel);

    // A label of a band at millimetres; width 0 sizes it to its text.
    TQRLabel *AddLabel(TQRBand *band, const QString &name, double xMm, double yMm, double widthMm,
                       Qt::Alignment align = Qt::AlignLeft, bool bold = false, double points = 8);
    // A field of the current line.
    TQRLabel *AddField(TQRBand *band, const QString &field, double xMm, double yMm, double widthMm,
                       Qt::Alignment align = Qt::AlignLeft, bool bold = false, const QString &format = {});
    // The operator's notice under the totals, from y (mm) on; returns where it ends.
    double AddNotice(TQRBand *band, double yMm);
    // "서명/SIGNATURE" and "연락처/Telephone" over two empty boxes, from y on.
    void AddSignatureBlock(TQRBand *band, double yMm);
    void SetSignatureBlock(bool on);

    TQuickRep *qrpReport = nullptr;
    TQRBand *qrbHeader = nullptr;
    TQRBand *qrbDetail = nullptr;
    TQRBand *qrbSummary = nullptr;
    TQRBand *qrbFooter = nullptr;
    TQRLabel *qrlCopy = nullptr;
    TClientDataSet *cdsLines = nullptr;
    Query qryInfo;

private:
    QList<QObject *> m_signature;
};

// The form of a folio receipt of kind 1-3, before its stay and lines are read: the lines,
// the total, the notice and the signature block; the detailed receipt adds the room list.
std::unique_ptr<TReceiptForm> FolioReceiptForm(int kind);

// The card slip's form and its lines and approval table from the values of its card
// payment line (the fields PrintCardReceipt reads: AMOUNT, CARD_NO, AGREE_NO, …).
std::unique_ptr<TReceiptForm> CardReceiptForm();
void LayOutCardReceipt(TReceiptForm &form, const std::function<QString(const char *)> &value);
// The cash receipt's form and its approval from the values of its record (AGREE_YN,
// ISSUE_KIND, ID_NO, AGREE_AMT, AGREE_NO, STORED_AT).
std::unique_ptr<TReceiptForm> CashReceiptForm();
void LayOutCashReceipt(TReceiptForm &form, const std::function<QString(const char *)> &value);

// The receipt lines of a stay's bill as the popup lists them and the receipts print them.
namespace ReceiptSql {
// kind 1: one line per task kind and item
QString Summary();
// kind 2: one line per date, kind, item, sequence and description
QString SummaryItem();
// kind 3: the lines marked to be printed, room charges and packages split into net and VAT
QString DetailPrint();
} // namespace ReceiptSql
