/*
 * A popup that issues a cash receipt for the context set by ShowCashReceiptIssue. FormCreate fills
 * in the default kind and identification; the first show runs FormActivate, which sets the amount
 * from a one-time override or from the context's open cash. OK validates the input, confirms the
 * operator unless the opener already did, shows the busy panel, approves and records the receipt,
 * then either stays open after a refusal or accepts with Recorded set. The caller reads Recorded,
 * not the modal result.
 */
#include "DCH011.h"

#include "app/base/RefuseField.h"
#include "app/base/AppStyle.h"
#include "app/base/FieldKeys.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/forms/DZP040.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The code group used both to pick the issue kind and to look up its name.
const QString kKindHead = QStringLiteral("Z0017");
// Put into the identification field by FormCreate.
const QString kDefaultId = QStringLiteral("0100001234");

} // namespace

TfrmDCH011::TfrmDCH011(QWidget *owner) : TfrmZZH000(owner)
{
    setObjectName(QStringLiteral("frmDCH011"));
    setWindowTitle(QStringLiteral("현금영수증 발행등록"));
    resize(380, 190);
    enableFieldNavigation();

    auto *grid = new QGridLayout(panMain);
    grid->setContentsMargins(12, 10, 12, 6);
    const auto caption = [this](const QString &text) {
        auto *l = new TwLabel(panMain);
        l->setText(text);
        l->setBorderStyle(TwLabel::Raised);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(80, 22);
        return l;
    };
    grid->addWidget(caption(QStringLiteral("발행구분")), 0, 0);
    auto *kindRow = new QHBoxLayout;
    edtIndividual = new TwEdit(panMain);
    edtIndividual->setObjectName(QStringLiteral("edtIndividual"));
    // The kind code is upper-cased and at most three characters long.
    edtIndividual->setCharCase(TwEdit::UpperCase);
    edtIndividual->setMaxLength(3);
    edtIndividual->setFixedWidth(40);
    bbtIndividual = new QToolButton(panMain);
    bbtIndividual->setObjectName(QStringLiteral("bbtIndividual"));
    bbtIndividual->setText(QStringLiteral("..."));
    bbtIndividual->setFocusPolicy(Qt::NoFocus);
    wlbIndividual = new TwLabel(panMain);
    wlbIndividual->setObjectName(QStringLiteral("wlbIndividual"));
    wlbIndividual->setBorderStyle(TwLabel::Sunken);
    wlbIndividual->setMinimumWidth(120);
    wlbIndividual->setFixedHeight(22);
    kindRow->addWidget(edtIndividual);
    kindRow->addWidget(bbtIndividual);
    kindRow->addWidget(wlbIndividual, 1);
    grid->addLayout(kindRow, 0, 1);

    grid->addWidget(caption(QStringLiteral("발행금액")), 1, 0);
    CASH_AMT = new TwNumEdit(panMain);
    CASH_AMT->setObjectName(QStringLiteral("CASH_AMT"));
    CASH_AMT->setDisplayFormat(QStringLiteral(",0"));
    // Up to twelve digits, shown with thousands separators.
    CASH_AMT->setMaxDigits(12);
    SetFocusColor(CASH_AMT, false);
    grid->addWidget(CASH_AMT, 1, 1);

    grid->addWidget(caption(QStringLiteral("신상정보")), 2, 0);
    TwoTrack = new TwEdit(panMain);
    TwoTrack->setObjectName(QStringLiteral("TwoTrack"));
    // a card reader types the whole track; the field keeps the number only
    TwoTrack->setMaxLength(40);
    grid->addWidget(TwoTrack, 2, 1);
    grid->setRowStretch(3, 1);
    // Hidden: after OK it holds the value to send when the identification was swiped, and is empty
    // when it was typed.
    TwoTrack_Ora = new TwEdit(panMain);
    TwoTrack_Ora->setObjectName(QStringLiteral("TwoTrack_Ora"));
    TwoTrack_Ora->hide();
    SetImeAlpha(TwoTrack);

    // The busy panel belongs to the form rather than panMain, so when raised it covers the inputs;
    // SetBusy(false) shows it.
    pan_Agree_Ok = new QFrame(this);
    pan_Agree_Ok->setObjectName(QStringLiteral("pan_Agree_Ok"));
    pan_Agree_Ok->setFrameShape(QFrame::Panel);
    pan_Agree_Ok->setFrameShadow(QFrame::Raised);
    pan_Agree_Ok->setAutoFillBackground(true);
    auto *busy = new QVBoxLayout(pan_Agree_Ok);
    auto *busyText = new QLabel(QStringLiteral("현금영수증 승인중입니다."), pan_Agree_Ok);
    busyText->setAlignment(Qt::AlignCenter);
    busy->addWidget(busyText);
    pan_Agree_Ok->setGeometry(60, 60, 260, 50);
    pan_Agree_Ok->hide();

    // The guest may want no receipt: the popup closes with its button, Esc and F12, and
    // nothing is issued.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);
    connect(bbtIndividual, &QToolButton::clicked, this,
            [this] { runHandler([this] { bbtIndividualClick(); }); });
}

void TfrmDCH011::FormCreate()
{
    TfrmZZH000::FormCreate();
    // leaving the kind names it, leaving the amount gives back its colour
    edtIndividual->installEventFilter(this);
    CASH_AMT->installEventFilter(this);
    edtIndividual->setText(QStringLiteral("Y"));
    wlbIndividual->setText(QStringLiteral("개인"));
    TwoTrack->setText(kDefaultId);
}

void TfrmDCH011::showEvent(QShowEvent *e)
{
    TfrmZZH000::showEvent(e);
    // The guard makes FormActivate run once, on the first show; later shows leave the amount
    // alone.
    if (m_activated)
        return;
    m_activated = true;
    RunAction([this] { FormActivate(); });
}

void TfrmDCH011::FormActivate()
{
    // The payment save leaves the prepaid card's share for this one opening only.
    if (CashReceiptOverride.Flag == QLatin1String("Y")) {
        // Rounded to whole units, half to even: 1234.5 becomes 1234 and 1235.5 becomes 1236. The
        // override is then reset, so the next opening falls back to the open cash.
        CASH_AMT->setValue(
            Decimal::fromString(CashReceiptOverride.Amount).rounded(0, Decimal::Rounding::HalfEven));
        CashReceiptOverride.Flag = QStringLiteral("N");
        CashReceiptOverride.Amount = QStringLiteral("0");
    } else {
        CASH_AMT->setValue(OpenCashOf(Context));
    }
    CASH_AMT->setFocus();
}

bool TfrmDCH011::receiptReady(const Decimal &amount)
{
    if (!CashReceiptInputReady(Context, CASH_AMT, amount, edtIndividual, wlbIndividual->text()))
        return false;
    // Even valid input is refused while the night audit runs for the business place and task date.
    if (IsNightAuditRunning(Context.upjang, GetTaskDate()))
        return RefuseField(CASH_AMT,
                           QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요"));
    return true;
}

void TfrmDCH011::bbtOKClick()
{
    FormKit::requireUsable(bbtOK);
    const Decimal amount = CASH_AMT->value();
    if (!receiptReady(amount))
        throw EAbort();
    // Disabled so a second press cannot start while the password is asked; it is turned back on
    // only when the password is declined.
    bbtOK->setEnabled(false);
    // the receipt is written under the operator who confirms it
    const bool confirmed = !ConfirmedOperator.isEmpty() && OperatorEmpNo == ConfirmedOperator &&
                           BoundOperatorEmpNo == ConfirmedOperator && OperatorProven();
    if (!confirmed &&
        !ConfirmOperatorPassword(OpenerProgramId.isEmpty() ? programId() : OpenerProgramId, true)) {
        bbtOK->setEnabled(true);
        throw EAbort();
    }
    const TCashIdentification id = ReadCashIdentification(TwoTrack->text());
    TwoTrack->setText(id.shown);
    TwoTrack_Ora->setText(id.swiped ? id.send : QString());
    // SetBusy(false) means busy: the panel appears and the inputs are disabled for the approval
    // call.
    SetBusy(false);
    const TCashOutcome outcome =
        ApproveAndRecordCashReceipt(m_cash, Context, amount, edtIndividual->text(), id);
    // The inputs are cleared whatever the outcome, and the busy panel is then taken down.
    ClearInputs();
    SetBusy(true);
    // After a refusal the popup stays open with the open cash back in the amount; OK is usable
    // again through SetBusy(true).
    if (outcome == TCashOutcome::Refused) {
        CASH_AMT->setValue(OpenCashOf(Context));
        CASH_AMT->setFocus();
        return;
    }
    // Any outcome other than a refusal closes the popup with OK, but Recorded is set only for
    // TCashOutcome::Recorded.
    Recorded = outcome == TCashOutcome::Recorded;
    ModalResult = Accepted;
}

void TfrmDCH011::SetBusy(bool enabled)
{
    pan_Agree_Ok->setVisible(!enabled);
    pan_Agree_Ok->raise();
    for (QWidget *w : std::initializer_list<QWidget *>{CASH_AMT, edtIndividual, TwoTrack, bbtOK})
        w->setEnabled(enabled);
    // repaint() draws the panel at once, before the approval call starts.
    if (!enabled)
        repaint();
}

void TfrmDCH011::ClearInputs()
{
    edtIndividual->clear();
    wlbIndividual->clear();
    TwoTrack->clear();
    TwoTrack_Ora->clear();
}

void TfrmDCH011::bbtIndividualClick()
{
    QString code = edtIndividual->text(), name;
    if (!PickCommonCode(kKindHead, code, name))
        return;
    edtIndividual->setText(code);
    wlbIndividual->setText(name);
    TwoTrack->setFocus();
}

void TfrmDCH011::edtExit(QWidget *sender)
{
    TfrmZZH000::edtExit(sender);
    // Leaving the kind field shows its code name; a code that is not found leaves whatever
    // GetCodeName returns.
    if (sender == edtIndividual)
        wlbIndividual->setText(GetCodeName(kKindHead, edtIndividual->text()));
    else if (sender == CASH_AMT)
        SetFocusColor(CASH_AMT, false);
}

bool TfrmDCH011::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    if (sender != edtIndividual && sender != TwoTrack)
        return TfrmZZH000::edtKeyDown(sender, e);
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (sender == edtIndividual)
            wlbIndividual->setText(GetCodeName(kKindHead, edtIndividual->text()));
        // Enter submits only with a positive amount, a named kind and a non-blank identification;
        // otherwise the base class handles the key.
        if (CASH_AMT->value() > Decimal::fromInt(0) && !wlbIndividual->text().isEmpty() &&
            !TwoTrack->text().trimmed().isEmpty()) {
            runHandler([this] { bbtOKClick(); });
            return true;
        }
        return TfrmZZH000::edtKeyDown(sender, e);
    case Qt::Key_Down:
        if (sender == TwoTrack) {
            CASH_AMT->setFocus();
            return true;
        }
        return TfrmZZH000::edtKeyDown(sender, e);
    case Qt::Key_F1:
        if (sender == edtIndividual) {
            runHandler([this] { bbtIndividualClick(); });
            return true;
        }
        // F1 in the identification field is neither handled here nor passed on to the base class.
        return false;
    default:
        return TfrmZZH000::edtKeyDown(sender, e);
    }
}

void TfrmDCH011::closeEvent(QCloseEvent *e)
{
    // the window's close box leaves without a receipt; F12 and Esc do nothing here
    if (pan_Agree_Ok->isVisible()) {
        e->ignore();
        return;
    }
    e->accept();
    QDialog::done(QDialog::Rejected);
}

bool ShowCashReceiptIssue(const TCashReceiptContext &context, const QString &openerProgramId,
                          const QString &confirmedOperator)
{
    // The fields are set before RunModal because FormActivate and OK read them while the popup is
    // open.
    TfrmDCH011 popup(nullptr);
    popup.Context = context;
    popup.OpenerProgramId = openerProgramId;
    popup.ConfirmedOperator = confirmedOperator;
    RunModal(popup);
    // Returns Recorded, so a popup closed with OK whose receipt was not recorded still reports
    // false.
    return popup.Recorded;
}
