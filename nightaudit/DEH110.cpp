/*
 * A modal popup that adjusts one payment line of a stay by moving it to another pay code. On its
 * first activation it loads the line named by the five constructor values from DC030MS joined to
 * DA010MS and shows it read-only. The clerk then types a new pay code, a banquet or member number
 * when that code's backing needs one, a reason and a note. The payment means list loaded with the
 * line drives the member field, the checks in adjustmentReady and the remarks Adjust writes. On OK
 * the checks run first, then the operator password for DEI110, then Adjust writes a reversal of
 * the old line and a replacement under the new code, each with a client key so a retried save is
 * recognised.
 */
#include "DEH110.h"

#include "app/base/FieldKeys.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "card/PaymentWrite.h"
#include "common/PaymentMeans.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/PopupSave.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Returns the line only while its ITEM_STAT is 'N'. The management and sequence numbers are bound
// as text and cast to numeric. NIGHTS is the day difference of the two YYYYMMDD dates, so a
// check-in on day 1 and a check-out on day 3 give 2.
const char *const kPaymentSql =
    "SELECT  B.ROOM_NO, B.GUEST_NAME, B.CHECKIN_DATE, B.CHECKOUT_DATE,"
    "        TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "        A.RAISE_GUBUN, FN_GET_CODE_NAME('DC003', A.RAISE_GUBUN) AS RAISE_GUBUN_NAME,"
    "        A.PAY_CODE, FN_GET_CODE_NAME('Z0016', A.PAY_CODE) AS PAY_NAME, A.PAY_AMT,"
    "        A.REFERENCE, A.REMARKS, A.DONG_GUBUN"
    " FROM   DC030MS A JOIN DA010MS B"
    "   ON   B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO AND B.MANAGE_NO = A.MANAGE_NO"
    " WHERE  A.UPJANG_CODE = :AUPJANG_CODE"
    " AND    A.RSV_NO      = :ARSV_NO"
    " AND    A.MANAGE_NO   = CAST(:AMANAGE_NO AS NUMERIC)"
    " AND    A.TASK_DATE   = :ATASK_DATE"
    " AND    A.SEQ_NO      = CAST(:ASEQ_NO AS NUMERIC)"
    " AND    A.ITEM_STAT   = 'N'";

// A read-only value field. A width of 0 leaves the width to the layout, and the minimum height of
// 21 keeps empty labels from collapsing.
TwLabel *paymentLabel(QWidget *parent, const QString &name, int width = 0)
{
    auto *l = new TwLabel(parent);
    l->setObjectName(name);
    if (width > 0)
        l->setFixedWidth(width);
    l->setMinimumHeight(21);
    return l;
}

// A borderless caption that goes in front of a value field.
TwLabel *paymentCaption(QWidget *parent, const QString &text)
{
    auto *l = new TwLabel(parent);
    l->setBorderStyle(TwLabel::NoBorder);
    l->setText(text);
    return l;
}

// The "..." picker never takes focus, so tabbing moves only between the edits.
QToolButton *paymentPicker(QWidget *parent, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// "[207-1] " of the credit remarks: the reservation number without its prefix and
// leading zeros, and the management number.
QString stayBracket(const QString &rsvNo, const QString &manageNo)
{
    // Characters 2 through 9 of the reservation number are read as a number, which drops leading
    // zeros. "XX00000207" with management number "1" gives "[207-1] ". If those characters are not
    // digits, toLongLong yields 0.
    return u'[' + QString::number(rsvNo.mid(2, 8).toLongLong()) + u'-' + manageNo + QStringLiteral("] ");
}

} // namespace

// The five keys identify the adjusted line; both the search and Adjust reuse them.
TfrmDEH110::TfrmDEH110(QWidget *owner, const QString &upjang, const QString &rsvNo, const QString &manageNo,
                       const QString &taskDate, const QString &seqNo)
    : TfrmDZP000(owner), m_upjang(upjang), m_rsvNo(rsvNo), m_manageNo(manageNo), m_taskDate(taskDate),
      m_seqNo(seqNo)
{
    setObjectName(QStringLiteral("frmDEH110"));
    setWindowTitle(QStringLiteral("입금조정"));
    resize(600, 470);
    // OK is the only action. Add and delete are hidden and their hotkeys disabled so neither can
    // run here.
    bbtOK->setText(QStringLiteral("확인(F10)"));
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    // the payment the caller named, as the criteria
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    auto *wlbKey = paymentLabel(criteria, QStringLiteral("wlbKey"), 200);
    // Shows the key as the stripped reservation number, the management number, the task date as
    // YYYY-MM-DD and "#" with the sequence, for example "207-1  2024-03-01  #3".
    wlbKey->setText(QString::number(rsvNo.mid(2, 8).toLongLong()) + u'-' + manageNo + QStringLiteral("  ") +
                    taskDate.left(4) + u'-' + taskDate.mid(4, 2) + u'-' + taskDate.mid(6, 2) +
                    QStringLiteral("  #") + seqNo);
    row->addWidget(paymentCaption(criteria, QStringLiteral("입금내역")));
    row->addWidget(wlbKey);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    // panMain holds two groups: the current line, read-only, and the change fields below it.
    auto *box = new QVBoxLayout(panMain);
    box->setContentsMargins(6, 6, 6, 6);
    auto *paid = new QGroupBox(QStringLiteral("입 금 정 보"), panMain);
    auto *pg = new QGridLayout(paid);
    wlbRoomNo = paymentLabel(paid, QStringLiteral("wlbRoomNo"), 70);
    wlbGuestName = paymentLabel(paid, QStringLiteral("wlbGuestName"));
    wlbCheckinDate = paymentLabel(paid, QStringLiteral("wlbCheckinDate"), 85);
    wlbNights = paymentLabel(paid, QStringLiteral("wlbNights"), 40);
    wlbCheckoutDate = paymentLabel(paid, QStringLiteral("wlbCheckoutDate"), 85);
    wlbRaiseGubun = paymentLabel(paid, QStringLiteral("wlbRaiseGubun"), 40);
    wlbRaiseGubunName = paymentLabel(paid, QStringLiteral("wlbRaiseGubunName"));
    wlbPayCode = paymentLabel(paid, QStringLiteral("wlbPayCode"), 40);
    wlbPayName = paymentLabel(paid, QStringLiteral("wlbPayName"));
    nlbPayAmt = new TwNumLabel(paid);
    nlbPayAmt->setObjectName(QStringLiteral("nlbPayAmt"));
    nlbPayAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wlbReference = paymentLabel(paid, QStringLiteral("wlbReference"));
    wlbRemarks = paymentLabel(paid, QStringLiteral("wlbRemarks"));
    pg->addWidget(paymentCaption(paid, QStringLiteral("객실번호")), 0, 0);
    pg->addWidget(wlbRoomNo, 0, 1);
    pg->addWidget(paymentCaption(paid, QStringLiteral("투숙객명")), 0, 2);
    pg->addWidget(wlbGuestName, 0, 3, 1, 3);
    pg->addWidget(paymentCaption(paid, QStringLiteral("입실일자")), 1, 0);
    pg->addWidget(wlbCheckinDate, 1, 1);
    pg->addWidget(paymentCaption(paid, QStringLiteral("박수")), 1, 2);
    pg->addWidget(wlbNights, 1, 3);
    pg->addWidget(paymentCaption(paid, QStringLiteral("퇴실일자")), 1, 4);
    pg->addWidget(wlbCheckoutDate, 1, 5);
    pg->addWidget(paymentCaption(paid, QStringLiteral("발생구분")), 2, 0);
    pg->addWidget(wlbRaiseGubun, 2, 1);
    pg->addWidget(wlbRaiseGubunName, 2, 2, 1, 2);
    pg->addWidget(paymentCaption(paid, QStringLiteral("입금수단")), 3, 0);
    pg->addWidget(wlbPayCode, 3, 1);
    pg->addWidget(wlbPayName, 3, 2, 1, 2);
    pg->addWidget(paymentCaption(paid, QStringLiteral("금    액")), 3, 4);
    pg->addWidget(nlbPayAmt, 3, 5);
    pg->addWidget(paymentCaption(paid, QStringLiteral("참고사항1")), 4, 0);
    pg->addWidget(wlbReference, 4, 1, 1, 5);
    pg->addWidget(paymentCaption(paid, QStringLiteral("참고사항2")), 5, 0);
    pg->addWidget(wlbRemarks, 5, 1, 1, 5);
    pg->setColumnStretch(3, 1);
    box->addWidget(paid);

    auto *change = new QGroupBox(QStringLiteral("변 경 정 보"), panMain);
    auto *cg = new QGridLayout(change);
    // The new amount and raise kind are copied from the current line by the search and cannot be
    // typed. Only the pay code, member number, reason and note are editable.
    nlbNewAmt = new TwNumLabel(change);
    nlbNewAmt->setObjectName(QStringLiteral("nlbNewAmt"));
    nlbNewAmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nlbNewAmt->setFixedWidth(100);
    wlbNewRaiseGubun = paymentLabel(change, QStringLiteral("wlbNewRaiseGubun"), 40);
    wlbNewRaiseGubunName = paymentLabel(change, QStringLiteral("wlbNewRaiseGubunName"));
    edtPayCode = new TwEdit(change);
    edtPayCode->setObjectName(QStringLiteral("edtPayCode"));
    // The pay code takes at most three digits.
    edtPayCode->setTag(FieldTag::Digits);
    edtPayCode->setMaxLength(3);
    edtPayCode->setFixedWidth(50);
    sbtSearchPayCode = paymentPicker(change, QStringLiteral("sbtSearchPayCode"));
    wlbNewPayName = paymentLabel(change, QStringLiteral("wlbNewPayName"));
    lblMemberNo = paymentCaption(change, QStringLiteral("회 원 번 호"));
    lblMemberNo->setObjectName(QStringLiteral("lblMemberNo"));
    edtMemberNo = new TwEdit(change);
    edtMemberNo->setObjectName(QStringLiteral("edtMemberNo"));
    edtMemberNo->setTag(FieldTag::Digits);
    edtMemberNo->setMaxLength(10);
    edtMemberNo->setFixedWidth(100);
    sbtSearchMemberNo = paymentPicker(change, QStringLiteral("sbtSearchMemberNo"));
    wlbMemberName = paymentLabel(change, QStringLiteral("wlbMemberName"));
    mmoDeleteRemarks = new QPlainTextEdit(change);
    mmoDeleteRemarks->setObjectName(QStringLiteral("mmoDeleteRemarks"));
    mmoDeleteRemarks->setFixedHeight(44);
    mmoDeleteRemarks->setTabChangesFocus(true);
    mmoRemarks = new QPlainTextEdit(change);
    mmoRemarks->setObjectName(QStringLiteral("mmoRemarks"));
    mmoRemarks->setFixedHeight(44);
    mmoRemarks->setTabChangesFocus(true);
    auto *payRow = new QHBoxLayout;
    payRow->addWidget(edtPayCode);
    payRow->addWidget(sbtSearchPayCode);
    payRow->addWidget(wlbNewPayName, 1);
    auto *memberRow = new QHBoxLayout;
    memberRow->addWidget(edtMemberNo);
    memberRow->addWidget(sbtSearchMemberNo);
    memberRow->addWidget(wlbMemberName, 1);
    cg->addWidget(paymentCaption(change, QStringLiteral("금    액")), 0, 0);
    cg->addWidget(nlbNewAmt, 0, 1);
    cg->addWidget(paymentCaption(change, QStringLiteral("발생구분")), 0, 2);
    cg->addWidget(wlbNewRaiseGubun, 0, 3);
    cg->addWidget(wlbNewRaiseGubunName, 0, 4);
    cg->addWidget(paymentCaption(change, QStringLiteral("입금수단")), 1, 0);
    cg->addLayout(payRow, 1, 1, 1, 4);
    cg->addWidget(lblMemberNo, 2, 0);
    cg->addLayout(memberRow, 2, 1, 1, 4);
    cg->addWidget(paymentCaption(change, QStringLiteral("조정 사유")), 3, 0, Qt::AlignTop);
    cg->addWidget(mmoDeleteRemarks, 3, 1, 1, 4);
    cg->addWidget(paymentCaption(change, QStringLiteral("조정참고사항")), 4, 0, Qt::AlignTop);
    cg->addWidget(mmoRemarks, 4, 1, 1, 4);
    cg->setColumnStretch(4, 1);
    box->addWidget(change);

    // the member field follows the pay code as it is typed
    connect(edtPayCode, &QLineEdit::textChanged, this, [this](const QString &text) {
        // A name is looked up only once three characters are typed; shorter text clears it.
        // SetMemberField runs on every keystroke, so the member row appears as soon as the code
        // resolves to an event or credit backing.
        const QString code = text.trimmed();
        wlbNewPayName->setText(code.size() == 3 ? GetCodeName(QStringLiteral("Z0016"), code) : QString());
        SetMemberField();
    });
    bindHandler(sbtSearchPayCode, &QToolButton::clicked, &TfrmDEH110::sbtSearchPayCodeClick);
    bindHandler(sbtSearchMemberNo, &QToolButton::clicked, &TfrmDEH110::sbtSearchMemberNoClick);
}

void TfrmDEH110::FormCreate()
{
    // After the base setup, add and delete are hidden again and the member row is set to match the
    // empty pay code.
    TfrmDZP000::FormCreate();
    bbtAdd->hide();
    bbtDelete->hide();
    SetMemberField();
}

// The payment is looked up when the popup first comes up; later activations follow its
// own dialogs and keep what the clerk typed.
bool TfrmDEH110::event(QEvent *e)
{
    // The base class handles the event first. The search then runs once, on the first
    // WindowActivate. If the line is missing, bbtSearchClick shows an error and throws EAbort
    // inside runHandler.
    const bool result = TfrmDZP000::event(e);
    if (e->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        runHandler([this] { bbtSearchClick(); });
    }
    return result;
}

void TfrmDEH110::bbtSearchClick()
{
    ShowMsg({});
    FormKit::requireUsable(bbtSearch);
    LookupQuery q(QString::fromUtf8(kPaymentSql));
    q.bind(u"AUPJANG_CODE", m_upjang)
        .bind(u"ARSV_NO", m_rsvNo)
        .bind(u"AMANAGE_NO", m_manageNo)
        .bind(u"ATASK_DATE", m_taskDate)
        .bind(u"ASEQ_NO", m_seqNo)
        .open();
    // No row means the line no longer exists or is no longer 'N'. The clerk is told to search
    // again and nothing below is filled.
    if (q.isEmpty()) {
        ShowErrorDialog(QStringLiteral("조정할 입금내역이 없습니다. 다시 조회하여 주십시요."));
        throw EAbort();
    }
    const auto date = [](const QString &d) { return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2); };
    wlbRoomNo->setText(q.text(u"ROOM_NO"));
    wlbGuestName->setText(q.text(u"GUEST_NAME"));
    wlbCheckinDate->setText(date(q.text(u"CHECKIN_DATE")));
    wlbNights->setText(q.text(u"NIGHTS"));
    wlbCheckoutDate->setText(date(q.text(u"CHECKOUT_DATE")));
    wlbRaiseGubun->setText(q.text(u"RAISE_GUBUN"));
    wlbRaiseGubunName->setText(q.text(u"RAISE_GUBUN_NAME"));
    wlbPayCode->setText(q.text(u"PAY_CODE"));
    wlbPayName->setText(q.text(u"PAY_NAME"));
    nlbPayAmt->setValueText(q.text(u"PAY_AMT"));
    wlbReference->setText(q.text(u"REFERENCE"));
    wlbRemarks->setText(q.text(u"REMARKS"));
    // m_line keeps the raw values Adjust needs for the reversal. m_means is filled here, so
    // backingOf resolves codes only after this search.
    m_line = {q.text(u"RAISE_GUBUN"), q.text(u"PAY_CODE"), q.text(u"PAY_AMT"), q.text(u"DONG_GUBUN")};
    m_means = GetPaymentMeans();
    TfrmDZP000::bbtSearchClick();
    // The change group is reset to mirror the current line. The new amount and raise kind are
    // copied, every typed field is cleared, and focus goes to the pay code.
    nlbNewAmt->setValue(nlbPayAmt->value());
    wlbNewRaiseGubun->setText(wlbRaiseGubun->text());
    wlbNewRaiseGubunName->setText(wlbRaiseGubunName->text());
    edtPayCode->clear();
    wlbNewPayName->clear();
    edtMemberNo->clear();
    wlbMemberName->clear();
    mmoDeleteRemarks->clear();
    mmoRemarks->clear();
    SetMemberField();
    edtPayCode->setFocus(Qt::OtherFocusReason);
}

Backing TfrmDEH110::backingOf(const QString &code) const
{
    // Returns Unknown for any code not in m_means, including an empty one.
    const TPaymentMeans *m = FindPaymentMeans(m_means, code);
    return m ? m->backing : Backing::Unknown;
}

void TfrmDEH110::SetMemberField()
{
    const Backing backing = backingOf(edtPayCode->text().trimmed());
    // An Event backing labels the field as a banquet number and a Credit backing as a member
    // number. Any other backing hides the four member widgets and clears the number. The widgets
    // are enabled only outside search mode.
    const bool group = backing == Backing::Event, credit = backing == Backing::Credit;
    const bool on = group || credit;
    lblMemberNo->setText(group ? QStringLiteral("연 회 번 호") : QStringLiteral("회 원 번 호"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{lblMemberNo, edtMemberNo, sbtSearchMemberNo, wlbMemberName}) {
        w->setVisible(on);
        w->setEnabled(on && !isSearchMode());
    }
    // The name is cleared on every call, so a changed pay code drops a name shown earlier until
    // ShowMemberName runs again.
    wlbMemberName->clear();
    if (!on)
        edtMemberNo->clear();
}

// The name of the banquet or credit customer typed; false when there is none.
bool TfrmDEH110::ShowMemberName()
{
    const QString code = edtPayCode->text().trimmed();
    const QString number = edtMemberNo->text().trimmed();
    QString name, kind, payKind, tel, remarks;
    bool found = false;
    // The banquet lookup is limited to this place's upjang. For any other backing, found stays
    // false and the name is cleared.
    if (backingOf(code) == Backing::Event)
        found = GetGroupInfo(number, name, kind, payKind, m_upjang);
    else if (backingOf(code) == Backing::Credit)
        found = GetCreditCustomer(number, name, tel, remarks);
    wlbMemberName->setText(found ? name : QString());
    return found;
}

void TfrmDEH110::edtExit(QWidget *sender)
{
    TfrmDZP000::edtExit(sender);
    // On leaving the pay code, the code is trimmed and its name looked up even when shorter than
    // three characters, unlike the typing handler. On leaving an enabled member number, an empty
    // value clears the name and anything else is looked up.
    if (sender == edtPayCode) {
        edtPayCode->setText(edtPayCode->text().trimmed());
        wlbNewPayName->setText(edtPayCode->text().isEmpty()
                                   ? QString()
                                   : GetCodeName(QStringLiteral("Z0016"), edtPayCode->text()));
        SetMemberField();
    } else if (sender == edtMemberNo && edtMemberNo->isEnabled()) {
        if (edtMemberNo->text().trimmed().isEmpty())
            wlbMemberName->clear();
        else
            ShowMemberName();
    }
}

void TfrmDEH110::sbtSearchPayCodeClick()
{
    // Does nothing while the picker is disabled, for example when the member row is hidden.
    if (!sbtSearchPayCode->isEnabled())
        return;
    QString code = edtPayCode->text(), name;
    // If the pick is cancelled, the typed code stays. Focus returns to the pay code either way.
    if (PickCommonCode(QStringLiteral("Z0016"), code, name, true)) {
        edtPayCode->setText(code);
        wlbNewPayName->setText(name);
        SetMemberField();
    }
    edtPayCode->setFocus(Qt::OtherFocusReason);
}

void TfrmDEH110::sbtSearchMemberNoClick()
{
    if (!sbtSearchMemberNo->isEnabled())
        return;
    const QString code = edtPayCode->text().trimmed();
    QString number, name, kind, payKind, tel, remarks;
    bool picked = false;
    // Both pickers list by the line's task date. A cancelled pick, or a code with another backing,
    // clears both the number and the name.
    if (backingOf(code) == Backing::Event)
        picked = PickGroup(m_taskDate, number, name, kind, payKind);
    else if (backingOf(code) == Backing::Credit)
        picked = PickCreditCustomer(m_taskDate, number, name, tel, remarks);
    edtMemberNo->setText(picked ? number : QString());
    wlbMemberName->setText(picked ? name : QString());
    edtMemberNo->setFocus(Qt::OtherFocusReason);
}

// The checks run in order, and the first failure refuses its field and returns false. They are:
// the code must be an adjustable means, a reason is needed, an event or credit code needs a number
// that resolves, and a note is needed when the means requires one.
bool TfrmDEH110::adjustmentReady()
{
    const QString code = edtPayCode->text().trimmed();
    edtPayCode->setText(code);
    const TPaymentMeans *means = FindPaymentMeans(m_means, code);
    // For an unknown or non-adjustable code, the message lists the adjustName of every adjustable
    // means, one per line joined by \r.
    if (!means || !means->adjustable) {
        // the codes the payment means let the adjustment move, by their listed names
        QStringList kinds;
        for (const TPaymentMeans &m : m_means)
            if (m.adjustable)
                kinds << QStringLiteral(" * ") + m.adjustName;
        return RefuseField(edtPayCode,
                           QStringLiteral("입금수단을 변경할 수 있는 항목은 다음과 같습니다.\r\r") +
                               kinds.join(u'\r'));
    }
    wlbNewPayName->setText(GetCodeName(QStringLiteral("Z0016"), code));
    SetMemberField();
    if (mmoDeleteRemarks->toPlainText().trimmed().isEmpty())
        return RefuseField(mmoDeleteRemarks, QStringLiteral("조정사유을(를) 입력하여 주십시요."));
    if (means->backing == Backing::Event) {
        edtMemberNo->setText(edtMemberNo->text().trimmed());
        if (edtMemberNo->text().isEmpty())
            return RefuseField(edtMemberNo, QStringLiteral("연회번호을(를) 입력하여 주십시요."));
        if (!ShowMemberName())
            return RefuseField(edtMemberNo, QStringLiteral("연회번호이(가) 잘못 입력되었습니다."));
    }
    if (means->backing == Backing::Credit) {
        edtMemberNo->setText(edtMemberNo->text().trimmed());
        if (edtMemberNo->text().isEmpty())
            return RefuseField(edtMemberNo, QStringLiteral("회원번호을(를) 입력하여 주십시요."));
        // a customer not (or no longer) allowed credit: the server takes no credit line
        // naming him, so it is refused here
        if (!ShowMemberName()) {
            wlbMemberName->clear();
            return RefuseField(
                edtMemberNo,
                QStringLiteral("외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요"));
        }
    }
    // Only means flagged noteRequired demand the adjustment note.
    if (means->noteRequired && mmoRemarks->toPlainText().trimmed().isEmpty())
        return RefuseField(mmoRemarks, QStringLiteral("조정참고사항을(를) 입력하여 주십시요."));
    return true;
}

void TfrmDEH110::bbtOKClick()
{
    // Any refusal or a failed password throws EAbort before Adjust, so nothing is written.
    TfrmDZP000::bbtOKClick();
    ShowMsg({});
    if (!adjustmentReady())
        throw EAbort();
    // the adjustment is the screen's program: its right, not only a password
    if (!ConfirmOperatorPassword(QStringLiteral("DEI110"), true))
        throw EAbort();
    Adjust();
}

void TfrmDEH110::Adjust()
{
    const QString code = edtPayCode->text();
    // The member number is sent only while its field is enabled. Otherwise the reference of both
    // lines is empty.
    const QString member = edtMemberNo->isEnabled() ? edtMemberNo->text() : QString();
    const QString reason = QStringLiteral("[입금조정]") + mmoDeleteRemarks->toPlainText();
    const QString note = mmoRemarks->toPlainText();
    // The replacement's remarks default to the prefixed reason. An event code gives "[입금조정] " plus
    // the note, and a credit code gives the stay bracket plus the note, such as "[207-1] " plus
    // the note.
    QString newRemarks = reason;
    if (backingOf(code) == Backing::Event)
        newRemarks = QStringLiteral("[입금조정] ") + note;
    else if (backingOf(code) == Backing::Credit)
        newRemarks = stayBracket(m_rsvNo, m_manageNo) + note;

    // the payment reversed on its own date and its amount written again under the new
    // means (each line's payment sequence its means' own, drawn by the server: a group's
    // of its event)
    TPayment reversal;
    reversal.upjang = m_upjang;
    reversal.rsvNo = m_rsvNo;
    reversal.manageNo = m_manageNo;
    reversal.taskDate = m_taskDate; // the line's number is the server's
    reversal.raise = m_line.raise;
    reversal.amount = Decimal::fromString(m_line.amount);
    reversal.dong = m_line.dong;
    // The copy is taken before the reversal-only fields are set. The replacement shares the stay,
    // task date, raise kind, amount and dong, but has no reverses link.
    TPayment replacement = reversal;
    reversal.reverses = {m_taskDate, m_seqNo};
    reversal.payCode = m_line.payCode;
    reversal.reference = member;
    reversal.remarks = reason;
    replacement.payCode = code;
    replacement.reference = member;
    replacement.remarks = newRemarks;
    SavePopupChanges(this, [&] {
        // The keys are read inside the save callback. If the reversal reports it was already
        // stored, the function returns before writing the replacement.
        reversal.clientKey = m_reversalKey.key();
        replacement.clientKey = m_newKey.key();
        const WriteAuthor author = OperatorAuthor();
        // an adjustment stored by an earlier try whose outcome was unknown stands
        if (WritePayment(reversal, author).already)
            return;
        WritePayment(replacement, author);
    });
    // The keys are marked done only after SavePopupChanges returns normally. If it throws, the
    // same keys are sent on the next try.
    m_reversalKey.done();
    m_newKey.done();
}

bool ShowPaymentAdjustment(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                           const QString &taskDate, const QString &seqNo)
{
    // The popup lives on the stack for the modal run. The result is true only when the dialog was
    // accepted.
    TfrmDEH110 popup(nullptr, upjang, rsvNo, manageNo, taskDate, seqNo);
    return RunModal(popup) == QDialog::Accepted;
}
