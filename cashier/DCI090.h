#pragma once

#include "CashReceipt.h"

#include "app/forms/DZI020.h"

class QAction;
class QFrame;
class QTabWidget;
class QToolButton;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;

// "현금영수증": the stays with cash payments over a range of business dates, cash receipts
// approved for the selected stay and date, and the receipts issued so far (history),
// each of which can be cancelled once. Identifications are shown masked; the clear value
// of an approval is read only for the cancellation that must send it.
class TfrmDCI090 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDCI090(QWidget *parent = nullptr);

    TwMaskEdit *medDateFrom = nullptr, *medDateTo = nullptr;
    TwLabel *wlbDateFrom = nullptr, *wlbDateTo = nullptr;
    TwEdit *edtRoomNo = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *tbs_Agree_Ok = nullptr, *tbs_Agree_Cancel = nullptr;
    TwNumEdit *AG_CASH_AMT = nullptr, *AGC_CASH_AMT = nullptr;
    TwEdit *edtIndividual = nullptr, *edtCIndividual = nullptr;
    TwLabel *wlbIndividual = nullptr, *wlbCIndividual = nullptr;
    QToolButton *bbtIndividual = nullptr, *bbtCIndividual = nullptr;
    TwEdit *AG_TwoTrack = nullptr, *AG_TwoTrack_Ora = nullptr, *AGC_TwoTrack = nullptr,
           *AGC_TwoTrack_Ora = nullptr;
    QPushButton *bbt_Agree_OK = nullptr, *bbt_Agree_Cancel = nullptr;
    QFrame *pan_Agree_Ok = nullptr, *pan_Agree_Cancel = nullptr;
    TRealGrid *rgrSummary = nullptr;
    QAction *mnu_Agree_Ok = nullptr, *mnu_Agree_Cancel = nullptr;

protected:
    void FormCreate() override;
    void showEvent(QShowEvent *e) override;
    void bbtSearchClick() override;
    void rgrGridRowEnter() override;
    void edtExit(QWidget *sender) override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;

private:
    void buildDateCriteria();
    void buildStayGrid();
    QWidget *buildReceiptTabs(QWidget *work);
    QWidget *buildHistory(QWidget *work);
    void wireActions();
    void rgrSummaryClick();
    void bbt_Agree_OKClick();
    void bbt_Agree_CancelClick();
    void bbtIndividualClick();
    void SetApproveBusy(bool enabled);
    void SetCancelBusy(bool enabled);
    void ClearInputs();
    void refresh();
    // The approval's and the cancellation's inputs; false after the refusal of the first
    // that is missing or wrong.
    bool approvalReady(const TCashReceiptContext &c);
    bool cancellationReady();
    bool rowValid() const;
    TCashReceiptContext rowContext() const;
    QString row(QStringView field) const;

    TCash m_cash;
    Query qrySummary;
    int m_historyRow = -1; // the history row the cancel tab was filled from
    bool m_shown = false;
};
