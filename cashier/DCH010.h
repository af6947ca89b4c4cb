#pragma once

#include "app/forms/ZZH010.h"
#include "common/SearchOnActivation.h"

#include <QScopedPointer>

class QTabWidget;
class TRealGrid;
class TStatusBar;
class TwEdit;
class TwLabel;

namespace Ui {
class TfrmDCH010;
}

// "영수증 발행": the bill of a stay in three views (by item, by date and item, every line),
// its card payments and its cash receipts; F11 prints the receipt of the tab in front.
// Every activation rebuilds the bill and lists it anew.
class TfrmDCH010 : public TfrmZZH010
{
    Q_OBJECT

public:
    TfrmDCH010(QWidget *owner, const QString &manageNo, const QString &rsvNo, const QString &upjang,
               const QString &roomNo);
    ~TfrmDCH010() override;

    // Marks the unticked detail lines as not to be printed.
    void SavePrintFlags();

    TwLabel *wlbRoomNo = nullptr;
    TwLabel *wlbRsvNo = nullptr;
    TwEdit *edtGuestName = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TRealGrid *rgrSummary = nullptr;
    TRealGrid *rgrSummaryItem = nullptr;
    TRealGrid *rgrDetail = nullptr;
    TRealGrid *rgrCard = nullptr;
    TRealGrid *rgrCash = nullptr;
    QPushButton *bbtPrint = nullptr;
    TStatusBar *stbMessage = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    bool event(QEvent *e) override;
    void bbtPrintClick();
    void setTicks(int mode); // 0 all, 1 none, 2 reverse

private:
    void buildButtons();
    void buildGrids();
    void bindStatements();
    void confirmOperator();
    void rebuildBill();
    QScopedPointer<Ui::TfrmDCH010> m_ui;
    QString m_rsvNo, m_manageNo;
    SearchOnActivation m_activation;
    bool m_confirming = false; // the password popup is up: its closing is no activation to search on
    Query qrySummary, qrySummaryItem, qryDetail, qryCard, qryCash;
};

// Shows the receipt popup of a stay; true when it closed with OK.
bool ShowReceiptIssue(const QString &roomNo, const QString &upjang, const QString &rsvNo,
                      const QString &manageNo);
