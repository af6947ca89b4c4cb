#pragma once

#include "CashReceipt.h"

#include "app/forms/ZZH000.h"

class QFrame;
class QToolButton;
class TwEdit;
class TwLabel;
class TwNumEdit;

// "현금영수증 발행등록": one cash receipt for the cash of a stay that no receipt covers yet,
// approved through the card module, recorded and printed; the popup then closes with OK.
// The payment save and the deposit popup open it (ShowCashReceiptIssue). A refusal keeps
// it open with the inputs emptied and the open cash read again.
class TfrmDCH011 : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmDCH011(QWidget *owner);

    // Set by the opener before it is shown; programId is the opener's, under which the
    // operator confirms the receipt. ConfirmedOperator: the operator whose password the
    // opener's own save has just taken; while the session still holds him the receipt is
    // his without a second password.
    TCashReceiptContext Context;
    QString OpenerProgramId;
    QString ConfirmedOperator;
    // A receipt was approved, recorded and printed.
    bool Recorded = false;

    TwEdit *edtIndividual = nullptr;
    TwLabel *wlbIndividual = nullptr;
    QToolButton *bbtIndividual = nullptr;
    TwNumEdit *CASH_AMT = nullptr;
    TwEdit *TwoTrack = nullptr;
    TwEdit *TwoTrack_Ora = nullptr;
    QFrame *pan_Agree_Ok = nullptr;

protected:
    void FormCreate() override;
    void bbtOKClick() override;
    void edtExit(QWidget *sender) override;
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormActivate();
    void bbtIndividualClick();
    void SetBusy(bool enabled);
    void ClearInputs();
    // The amount and the kind of the receipt, and no night audit running; false after the
    // refusal.
    bool receiptReady(const Decimal &amount);

    TCash m_cash;
    bool m_activated = false;
};

// Opens the popup for a stay's bill, modally; true when a receipt was recorded (the
// opener then says the save is done: the popup has closed).
bool ShowCashReceiptIssue(const TCashReceiptContext &context, const QString &openerProgramId,
                          const QString &confirmedOperator = {});
