#pragma once

#include "app/forms/DZI020.h"

#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QToolButton;
class TfrmDZM000;
class TwEdit;
class TwLabel;

namespace Folio {
class RowColours;
}

// A stay the check-out closes.
struct TCheckoutStay
{
    QString upjang, rsvNo, manageNo;
};
// The check-out's writes inside the caller's transaction: PR_DCI010_01 through `proc`
// for each stay in the order given (the caller puts the main room last) with the
// business date and the early-departure reason, as `author`; a refusal throws.
void WriteCheckout(StoredProc &proc, const QList<TCheckoutStay> &stays, const QString &taskDate,
                   const QString &reason, const WriteAuthor &author);

// "퇴실정산": the in-house rooms of a party (the stays sharing a master number) with their
// charges, payments and balances, the folio of the room under the cursor and the
// payment panel; F2 checks the ticked rooms out through PR_DCI010_01 in one transaction,
// the main room last, once each balance is zero and still what the clerk saw.
class TfrmDCI010 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDCI010(QWidget *parent = nullptr);
    ~TfrmDCI010() override;

    // search panel
    TwEdit *edtRoomNo = nullptr;
    QToolButton *sbtSearchRoomNo = nullptr;
    TwLabel *wlbGuestName = nullptr;
    // The completion of a check-out, where the clerk types the next room.
    QLabel *lblDone = nullptr;
    // work area
    QPlainTextEdit *mmoRsvRemark = nullptr;
    QPlainTextEdit *mmoRoomRemark = nullptr;
    TRealGrid *rgrBalance = nullptr;
    QFrame *panIpgum = nullptr;
    TfrmDZM000 *frmDZM000 = nullptr; // the payment form, in panIpgum
    QPushButton *bbtSelectAll = nullptr, *bbtSelectNone = nullptr, *bbtSelectReverse = nullptr;
    QPushButton *bbtChangeMainRoom = nullptr, *bbtChangeRelativeRoom = nullptr, *bbtDeletePay = nullptr;
    QPushButton *bbtAutoTrans = nullptr, *bbtEtcMaechul = nullptr, *bbtTrans = nullptr;
    QPushButton *bbtPKGFNBUpjang = nullptr, *bbtReceipt = nullptr;
    QAction *popPayNext = nullptr, *popPayPrior = nullptr;

    // The stay the party was searched for, and the early-departure reason of this check-out.
    QString SearchRsvNo() const { return m_rsvNo; }
    QString SearchManageNo() const { return m_manageNo; }
    QString EarlyReason() const { return m_reason; }

    void ShowFolioLines();
    void ClearWork();
    // Remembers the ticked rooms (forget: drops them) so a refresh ticks the same ones.
    void RememberTicks(bool forget = false);

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void SaveChanges() override;
    void rgrGridRowEnter() override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildRoomCriteria();
    void buildGrid();
    void buildPanels();
    void buildKeys();
    void wireButtons();
    bool ValidateCheckout();
    void SaveCheckout();
    void rowChanged();
    void updateMainRoomButtons();
    bool ownRow(int row) const;
    bool ticked(int row) const;
    void setOwnTicks(const std::function<QString(const QString &)> &tick);
    void refreshOn(const QString &roomNo);
    void stepPayment(bool forward);
    void popupButton(QPushButton *button, const std::function<void()> &open, bool nightAudit = true);
    void setRowButtonsEnabled(bool enabled);
    void paymentSaved();

    QString m_rsvNo, m_manageNo, m_reason;
    QStringList m_tickedRooms;
    bool *m_attempted = nullptr; // set once a check-out reached its transaction
    std::unique_ptr<Folio::RowColours> m_colours;
};
