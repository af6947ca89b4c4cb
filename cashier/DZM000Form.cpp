#include "DZM000Form.h"

#include "CashReceipt.h"
#include "DCH011.h"
#include "Receipts.h"

#include "app/base/AppStyle.h"
#include "app/base/Dispatch.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/PanelKit.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "card/DZM000.h"
#include "card/PaymentWrite.h"
#include "common/MasterLookup.h"
#include "common/PaymentMeans.h"
#include "common/Numbering.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"
#include "platform/Connection.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QString kBusyText = QStringLiteral("신용카드 승인요청 중...");
const QString kCardSaveFailed = QStringLiteral("신용카드 정상 승인 후 데이타 저장시 오류가 발생되었습니다.");
// The input method's process key: a field of Latin input switches its input method.
constexpr int kImeProcessKey = 229;

Decimal amountOf(const TwNumEdit *e)
{
    return e ? Decimal::fromString(e->valueText()) : Decimal();
}

// The reservation number as the clerk reads it: characters 3 to 10 without leading zeros.
QString shownRsvNo(const QString &rsvNo)
{
    QString n = rsvNo.mid(2, 8);
    while (n.size() > 1 && n.startsWith(u'0'))
        n.remove(0, 1);
    return n;
}

QLabel *noteLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: #1f3f8f;"));
    l->setWordWrap(true);
    return l;
}

// An input the clerk may type into or not: a valid-thru a read track gave, a number the
// voucher kind gives. A locked one is read-only and passed over.
void lockInput(QLineEdit *input, bool locked)
{
    input->setReadOnly(locked);
    SetTabStop(input, !locked);
    SetFocusColor(input, false);
}

// What a text input holds, trimmed (a masked one without its literals); empty for others.
QString enteredText(const QWidget *w)
{
    if (const auto *m = qobject_cast<const TwMaskEdit *>(w))
        return m->value().trimmed();
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text().trimmed();
    return {};
}

QString contactText(const QString &tel, const QString &remarks)
{
    return QStringLiteral("전화번호 : ") + tel + u'\n' + QStringLiteral("참고사항 : ") + remarks;
}

} // namespace

// ---- the table of payment kinds ----

// One control of a page as its kind declares it: what it is, what the save and the
// checks read it as, and the form's member that holds it.
struct TfrmDZM000::PayField
{
    enum Kind { Number, Text, Label, NumberLabel, Memo, Mask, Combo, Check, Info, Picker };
    enum Role {
        Plain,
        Amount,     // the page's amount: checked by its subject, written signed
        Reference,  // the line's reference, trimmed
        Remarks,    // the line's remarks
        CardNumber, // the card pages' inputs the card record and the card sale read
        ValidThru,
        Months
    };
    // The keys a text takes (the field keys' Tag filters).
    enum Keys { AnyKey, Digits, CardTrack };
    enum Flag : unsigned {
        ReadOnly = 0x01,
        Skipped = 0x02, // no tab stop
        Aside = 0x04,   // taken by a click only, outside the Enter order
        Hidden = 0x08,
        Disabled = 0x10,
        Lit = 0x20,                 // in the focus colour while it has the focus
        PickedByDoubleClick = 0x40, // a double click opens its picker, as its button does
        RefocusUnpicked = 0x80      // a picker closed without a choice puts the focus back into it
    };
    Kind kind = Text;
    QString name;
    int length = 0; // characters of a text, digits of a number
    Keys keys = AnyKey;
    Role role = Plain;
    unsigned flags = 0;
    QString text;                            // a check box's own text
    QString subject;                         // a required text, or the amount: the subject of its refusals
    Verdict (TfrmDZM000::*rule)() = nullptr; // the field's own check, after the standard one
    void (TfrmDZM000::*action)() = nullptr;  // a combo's change
    std::function<void(TfrmDZM000 &, QWidget *)> bind;
    // What the input does at its edges. Leaving it runs its look-up, which fills what
    // stands beside it (`fills`, emptied with it) and is true when the input holds what it
    // accepts; Enter in it runs `entered` before the move on. Its picker (the button of its
    // row, F1) hands back a code, which is taken as if typed: written into the input, then
    // its look-up. The stay's member pre-fills it when `fromStay`, `stayDefault` when the
    // stay has none.
    bool (TfrmDZM000::*left)() = nullptr;
    void (TfrmDZM000::*entered)() = nullptr;
    bool (*choose)(TfrmDZM000 &form, QString &code) = nullptr;
    QStringList fills;
    bool fromStay = false;
    QString stayDefault;

    // A control the form reads by its role alone.
    static PayField Named(Kind kind, const char *name, int length = 0)
    {
        PayField f;
        f.kind = kind;
        f.name = QString::fromLatin1(name);
        f.length = length;
        f.keys = kind == Mask ? Digits : AnyKey;
        return f;
    }
    // A control the form also reaches by its member.
    template <class W> static PayField Of(Kind kind, W *TfrmDZM000::*member, const char *name, int length = 0)
    {
        PayField f = Named(kind, name, length);
        f.bind = [member](TfrmDZM000 &form, QWidget *w) { form.*member = static_cast<W *>(w); };
        return f;
    }
    static PayField AmountOf(TwNumEdit *TfrmDZM000::*member, const char *name, const QString &subject)
    {
        return Of(Number, member, name, 12).As(Amount).Subject(subject);
    }
    static PayField AmountNamed(const char *name, const QString &subject)
    {
        return Named(Number, name, 12).As(Amount).Subject(subject);
    }
    // the modifiers a declaration chains, one a line
    // clang-format off
    PayField &As(Role r) { role = r; return *this; }
    PayField &Keyed(Keys k) { keys = k; return *this; }
    PayField &Set(unsigned f) { flags |= f; return *this; }
    PayField &Required(const QString &what) { subject = what; return *this; }
    PayField &Subject(const QString &what) { subject = what; return *this; }
    PayField &Rule(Verdict (TfrmDZM000::*check)()) { rule = check; return *this; }
    PayField &On(void (TfrmDZM000::*run)()) { action = run; return *this; }
    PayField &OnLeave(bool (TfrmDZM000::*lookUp)(), QStringList filled = {}) { left = lookUp; fills = std::move(filled); return *this; }
    PayField &OnEnter(void (TfrmDZM000::*run)()) { entered = run; return *this; }
    PayField &Picks(bool (*picker)(TfrmDZM000 &, QString &)) { choose = picker; return *this; }
    PayField &FromStay(const QString &otherwise = {}) { fromStay = true; stayDefault = otherwise; return *this; }
    PayField &Titled(const QString &t) { text = t; return *this; }
    // clang-format on
    bool has(Flag f) const { return flags & f; }
};

// One payment kind as the screen lays it out: how it is reached, its page and what its
// line carries. What its line is written as (pay code, sign, raise kind), the record
// written beside it and its payment sequence come from the kind's row of payment means
// (DZM000_MEANS).
struct TfrmDZM000::PayKind
{
    struct Row
    {
        QString caption;
        QList<PayField> fields; // the input, then what stands beside it
    };

    int code; // the page's pay code (its tag)
    // reached by a speed button when `button` names it, else by an entry of "기타"
    const char *reachName; // the button's or the entry's objectName
    QString reachText;
    QToolButton *TfrmDZM000::*button = nullptr;
    bool hiddenEntry = false;
    const char *page; // the page's objectName
    QString title;
    QStringList notes;
    QList<Row> rows;
    bool terminal = false; // approved at the card terminal before its save
    // What the line carries beside the page's Reference and Remarks fields, when the
    // kind composes it.
    QString (*reference)(const TfrmDZM000 &form, const Page &page) = nullptr;
    QString (*remarks)(const TfrmDZM000 &form, const Page &page) = nullptr;
    // After its payment, once the page is emptied.
    void (*cleared)(TfrmDZM000 &form, const Page &page) = nullptr;
};

struct TfrmDZM000::Page
{
    const PayKind *kind = nullptr;
    QWidget *panel = nullptr;
    QWidget *first = nullptr;                               // focused when the page is chosen
    TwNumEdit *amount = nullptr;                            // the page's amount input
    QList<QWidget *> order;                                 // inputs in tab order; Enter in the last saves
    QList<QWidget *> watched;                               // inputs whose keys the form handles
    QString amountSubject;                                  // the subject of the amount's refusals
    QList<std::pair<const PayField *, QWidget *>> controls; // every declared control, in row order
    // the card pages' inputs
    TwEdit *cardNo = nullptr;
    TwMaskEdit *validThru = nullptr;
    TwNumEdit *months = nullptr;
    QWidget *role(PayField::Role r) const
    {
        for (const auto &[f, w] : controls)
            if (f->role == r)
                return w;
        return nullptr;
    }
    QString code() const { return QString::number(kind->code); }
};

// A declared control as built: its declaration, the picker button of its row and what
// its look-up fills.
struct TfrmDZM000::Input
{
    const PayField *field = nullptr;
    QWidget *control = nullptr;
    QAbstractButton *picker = nullptr;
    QList<QWidget *> fills;
};

const std::vector<TfrmDZM000::PayKind> &TfrmDZM000::payKinds()
{
    using F = PayField;
    using T = TfrmDZM000;
    const auto memo = [](QPlainTextEdit *T::*member, const char *name) {
        return F::Of(F::Memo, member, name).As(F::Remarks);
    };
    const auto card = [](const T &, const Page &p) { return MaskCardNo(p.cardNo->text()); };
    const auto cardCleared = [](T &f, const Page &p) {
        lockInput(p.validThru, false);
        f.clearCardRecord();
    };
    // The pickers hand back the code chosen; what else they list the input's look-up shows.
    const auto golfGuest = [](T &, QString &code) {
        QString name;
        return PickGolfGuest(code, name);
    };
    const auto group = [](T &f, QString &code) {
        QString name, kind, pay;
        return PickGroup(f.m_taskDate, code, name, kind, pay);
    };
    const auto creditCustomer = [](T &f, QString &code) {
        QString name, tel, remarks;
        return PickCreditCustomer(f.m_taskDate, code, name, tel, remarks);
    };
    const auto prepaidCompany = [](T &f, QString &code) {
        QString name, tel, remarks, check, balance;
        return PickPrepaidCompany(f.m_taskDate, code, name, tel, remarks, check, balance);
    };
    // clang-format off
    static const std::vector<PayKind> kinds{
        {.code = 110, .reachName = "sbtCash", .reachText = "현금", .button = &T::sbtCash, .page = "tshCash",
         .title = "현금", .notes = {"현금으로 입금처리를 합니다."},
         .rows = {{"입 금 금 액", {F::AmountOf(&T::nedCash, "nedCash", "현금 입금금액")}},
                  {{},
                   {F::Of(F::Check, &T::PreCardCheck, "PreCardCheck").Titled("선불카드 번호").Set(F::Aside),
                    F::Of(F::Text, &T::PreCardNum, "PreCardNum", 20).Keyed(F::CardTrack).Set(F::Aside)}}}},
        {.code = 120, .reachName = "sbtCard", .reachText = "신용카드", .button = &T::sbtCard,
         .page = "tshCard", .title = "신용카드",
         .notes = {"프로그램을 통하여 신용카드 승인을 요청합니다.\n카드 Reading 후 잠시 기다리십시요."},
         .rows =
             {{"입 금 금 액", {F::AmountOf(&T::nedCard, "nedCard", "신용카드 입금금액")}},
              {"카 드 번 호",
               {F::Of(F::Text, &T::edtCardNo, "edtCardNo", 100)
                    .Keyed(F::CardTrack).As(F::CardNumber).Set(F::Lit).OnLeave(&T::leaveCardNo)}},
              {"유 효 기 간", {F::Of(F::Mask, &T::medValidThru, "medValidThru").As(F::ValidThru)}},
              {"할 부 개 월",
               {F::Of(F::Number, &T::nedHalbuMonth, "nedHalbuMonth", 2).As(F::Months).OnEnter(&T::takeCard)}},
              {"카 드 사",
               {F::Of(F::Label, &T::wlbCardCompName, "wlbCardCompName"),
                F::Of(F::Label, &T::wlbCardJoinNo, "wlbCardJoinNo")}},
              {"승 인 번 호", {F::Of(F::Label, &T::wlbAgreeNo, "wlbAgreeNo")}}},
         .terminal = true, .reference = card,
         .remarks = [](const T &f, const Page &) { return f.m_card.AGREE_NO; }, .cleared = cardCleared},
        {.code = 170, .reachName = "sbtTrust", .reachText = "외상", .button = &T::sbtTrust,
         .page = "tshTrust", .title = "외상",
         .notes = {"외상가능고객으로 등록된 회원을 대상으로 외상처리를 합니다.",
                   "Zevidev 의 경우 외상으로 처리하십시요. (회원번호 : '9900000001')"},
         .rows = {{"회 원 번 호",
                   {F::Of(F::Text, &T::edtTrustMemberNo, "edtTrustMemberNo", 10)
                        .Keyed(F::Digits).As(F::Reference).Required("회원번호").Rule(&T::checkTrustMember)
                        .OnLeave(&T::leaveTrustMember, {"wlbTrustMemberName", "lblTrustInfo"})
                        .Picks(creditCustomer).FromStay("9900000001"),
                    F::Of(F::Picker, &T::sbtSearchTrustMemberNo, "sbtSearchTrustMemberNo")}},
                  {"회 원 명", {F::Of(F::Label, &T::wlbTrustMemberName, "wlbTrustMemberName")}},
                  {{}, {F::Of(F::Info, &T::lblTrustInfo, "lblTrustInfo")}},
                  {"* 외 상 금 액", {F::AmountOf(&T::nedTrust, "nedTrust", "외상 입금금액")}},
                  {"참 고 사 항", {F::Of(F::Memo, &T::mmoTrust, "mmoTrust")}}},
         .remarks =
             [](const T &f, const Page &) {
                 return u'[' + shownRsvNo(f.m_stay.rsvNo) + u'-' + f.m_stay.manageNo + QStringLiteral("] ") +
                        f.mmoTrust->toPlainText();
             }},
        {.code = 310, .reachName = "sbtRefund1", .reachText = "Refund1", .button = &T::sbtRefund1,
         .page = "tshRefund1", .title = "Refund 1", .notes = {"현장 환불처리를 합니다."},
         .rows = {{"환 불 금 액", {F::AmountOf(&T::nedRefund1, "nedRefund1", "Refund1 입금금액")}}}},
        {.code = 125, .reachName = "N1", .reachText = "이지체크", .page = "tshCard2", .title = "이지체크",
         .notes = {"이지체크(전화선)기를 통하여 승인된 내역을 입력합니다.",
                   "실제로 승인처리는 이루어지지 않습니다."},
         .rows = {{"카 드 번 호",
                   {F::Of(F::Text, &T::edtCardNo2, "edtCardNo2", 100)
                        .Keyed(F::CardTrack).As(F::CardNumber).Required("카드대체 카드번호")
                        .OnLeave(&T::leaveEasyCheckCardNo).OnEnter(&T::keyedValidThru)}},
                  {"유 효 기 간",
                   {F::Of(F::Mask, &T::medValidThru2, "medValidThru2")
                        .As(F::ValidThru).Set(F::ReadOnly | F::Skipped).Required("카드대체 유효기간")}},
                  {"입 금 금 액", {F::AmountOf(&T::nedCard2, "nedCard2", "카드대체 입금금액")}},
                  {"할 부 개 월", {F::Of(F::Number, &T::nedHalbuMonth2, "nedHalbuMonth2", 2).As(F::Months)}},
                  {"승 인 번 호",
                   {F::Of(F::Text, &T::edtAgreeNo2, "edtAgreeNo2", 8)
                        .Keyed(F::Digits).Required("카드대체 승인번호").OnEnter(&T::takeEasyCheck)}},
                  {"카 드 사",
                   {F::Of(F::Label, &T::wlbCardCompName2, "wlbCardCompName2"),
                    F::Of(F::Label, &T::wlbCardJoinNo2, "wlbCardJoinNo2")}}},
         .reference = card,
         .remarks = [](const T &f, const Page &) { return f.edtAgreeNo2->text().trimmed(); },
         .cleared = cardCleared},
        {.code = 140, .reachName = "N2", .reachText = "락카후불", .page = "tshGolfDefer", .title = "락카후불",
         .notes = {"현재 내장중인 골프장의 락카를 대상으로 후불처리를 합니다."},
         .rows = {{"락 카 번 호",
                   {F::Of(F::Text, &T::edtLockerNo, "edtLockerNo", 4)
                        .Keyed(F::Digits).Required("락카번호").Rule(&T::checkLocker)
                        .OnLeave(&T::leaveLocker, {"wlbComeName", "wlbLockerSeq"}).Picks(golfGuest)
                        .Set(F::PickedByDoubleClick | F::RefocusUnpicked),
                    F::Of(F::Picker, &T::sbtSearchLockerNo, "sbtSearchLockerNo")}},
                  {"내 장 객",
                   {F::Of(F::Label, &T::wlbComeName, "wlbComeName"),
                    F::Of(F::Label, &T::wlbLockerSeq, "wlbLockerSeq")}},
                  {"입 금 금 액", {F::AmountOf(&T::nedGolfDefer, "nedGolfDefer", "락카후불 입금금액")}}},
         .reference = [](const T &f, const Page &) { return f.lockerKey(); },
         .remarks = [](const T &f, const Page &) { return f.lockerKey(); }},
        {.code = 150, .reachName = "N3", .reachText = "단체후불", .page = "tshGroupDefer",
         .title = "단체후불", .notes = {"행사가 진행중인 단체를 대상으로 후불처리를 합니다."},
         .rows = {{"단 체 번 호",
                   {F::Of(F::Text, &T::edtEventNo, "edtEventNo", 10)
                        .Keyed(F::Digits).Set(F::ReadOnly).As(F::Reference).Required("단체번호")
                        .Rule(&T::checkGroup)
                        .OnLeave(&T::lookUpGroup, {"wlbEventName", "wlbEventCode", "wlbGroupChargeCode"})
                        .Picks(group).FromStay(),
                    F::Of(F::Picker, &T::sbtSearchEventNo, "sbtSearchEventNo").Set(F::Disabled)}},
                  {"행 사 명", {F::Of(F::Label, &T::wlbEventName, "wlbEventName")}},
                  {"* 연회행사구분", {F::Of(F::Label, &T::wlbEventCode, "wlbEventCode")}},
                  {"* 결 제 구 분", {F::Of(F::Label, &T::wlbGroupChargeCode, "wlbGroupChargeCode")}},
                  {"입 금 금 액", {F::AmountOf(&T::nedGroupDefer, "nedGroupDefer", "단체후불 입금금액")}}}},
        {.code = 160, .reachName = "N6", .reachText = "상품권", .page = "tshTicket", .title = "상품권",
         .notes = {"(자사/타사)상품권으로 입금처리를 합니다.",
                   "타사상품권의 경우 정확한 상품권의 종류를 입력하셔야 합니다."},
         .rows = {{"상품권 종류",
                   {F::Of(F::Combo, &T::cboTicketKind, "cboTicketKind").On(&T::ticketKindChanged)}},
                  {"상품권 번호",
                   {F::Of(F::Text, &T::edtTicketNo, "edtTicketNo", 10)
                        .Keyed(F::Digits).As(F::Reference).Required("상품권 번호")
                        .OnLeave(&T::leaveTicketNo)}},
                  {"발행/잔여금액",
                   {F::Of(F::NumberLabel, &T::nlbPubAmt, "nlbPubAmt"),
                    F::Of(F::NumberLabel, &T::nlbRestAmt, "nlbRestAmt")}},
                  {"입 금 금 액",
                   {F::AmountOf(&T::nedTicket, "nedTicket", "상품권 입금금액").Rule(&T::checkVoucherLeft)}}},
         .cleared = [](T &f, const Page &) { f.ticketKindChanged(); }},
        {.code = 210, .reachName = "N4", .reachText = "예약금환불", .page = "tshRefundRsvAmt",
         .title = "예약금 환불",
         .notes = {"재무팀으로 예약금 환불신청을 합니다.", "재입실시 환불된 예약금은  반영되지 않습니다."},
         .rows = {{"* 환 불 금 액", {F::AmountOf(&T::nedRefundRsvAmt, "nedRefundRsvAmt", "예약금 환불금액")}},
                  {"참 고 사 항", {memo(&T::mmoRefundRsvAmt, "mmoRefundRsvAmt")}}}},
        {.code = 320, .reachName = "Refund21", .reachText = "Package", .page = "tshRefund2",
         .title = "Refund 2", .notes = {"재무팀 환불처리를 합니다."},
         .rows = {{"환 불 금 액",
                   {F::AmountOf(&T::nedRefund2, "nedRefund2", "Refund2 입금금액").Set(F::ReadOnly)}},
                  {"참 고 사 항", {memo(&T::mmoRefund2, "mmoRefund2").Set(F::ReadOnly)}}}},
        {.code = 430, .reachName = "N5", .reachText = "선수금대체", .page = "tshChangeDeposit",
         .title = "선수금대체", .notes = {"선납사 업체의 선수금을 대상으로 입금처리를 합니다."},
         .rows =
             {{"회 원 번 호",
               {F::Of(F::Text, &T::edtDepositMemberNo, "edtDepositMemberNo", 10)
                    .Keyed(F::Digits).Set(F::ReadOnly).As(F::Reference).Required("선수금대체 회원번호")
                    .Rule(&T::checkPrepaidCompany)
                    .OnLeave(&T::lookUpPrepaidCompany, {"wlbDepositMemberName", "wlbCheckBalance",
                                                        "nlbRemainDeposit", "lblChangeDepositInfo"})
                    .Picks(prepaidCompany).FromStay(),
                F::Of(F::Picker, &T::sbtSearchDepositMemberNo, "sbtSearchDepositMemberNo").Set(F::Disabled)}},
              {"업 체 명",
               {F::Of(F::Label, &T::wlbDepositMemberName, "wlbDepositMemberName"),
                F::Of(F::Label, &T::wlbCheckBalance, "wlbCheckBalance").Set(F::Hidden)}},
              {"* 선수금 잔액", {F::Of(F::NumberLabel, &T::nlbRemainDeposit, "nlbRemainDeposit")}},
              {{}, {F::Of(F::Info, &T::lblChangeDepositInfo, "lblChangeDepositInfo")}},
              {"입 금 금 액",
               {F::AmountOf(&T::nedTransperDeposit, "nedTransperDeposit", "선수금대체 입금금액")
                    .Rule(&T::checkPrepaidBalance)}}}},
        {.code = 340, .reachName = "Corin", .reachText = "CR 휴", .page = "tshCorin", .title = "CR 휴",
         .notes = {},
         .rows = {{"* 금 액", {F::AmountOf(&T::nedCorin, "nedCorin", "패키지 입금금액")}},
                  {"참 고 사 항", {memo(&T::Memo1, "Memo1")}}}},
        {.code = 330, .reachName = "CR1", .reachText = "Package", .hiddenEntry = true, .page = "tshPakage",
         .title = "Pakage", .notes = {"패키지 금액을 등록합니다."},
         .rows = {{"* 금 액", {F::AmountOf(&T::nedPakage, "nedPakage", "패키지 입금금액")}},
                  {"참 고 사 항", {memo(&T::mmoPakage, "mmoPakage")}}}},
    };
    // clang-format on
    return kinds;
}

TfrmDZM000::TfrmDZM000(QWidget *owner, Mode mode, const QString &programId)
    : QWidget(owner), m_depositMode(mode == Mode::Deposit), m_programId(programId)
{
    setObjectName(QStringLiteral("frmDZM000"));
    m_means = GetPaymentMeans();
    buildUi();
    ApplyFormStyle(this);
    m_taskDate = GetTaskDate();

    // the pages the site offers; the others' go, those the payment means do not write,
    // and in the deposit popup those of the kinds it does not take
    for (int i = int(m_pages.size()) - 1; i >= 0; --i) {
        const Page *p = m_pages[size_t(i)];
        const TPaymentMeans *page = FindPaymentMeans(m_means, p->code());
        const TPaymentMeans *m = lineMeans(*p->kind);
        if (page && page->offered && m && !m->raiseKinds.isEmpty() &&
            (!m_depositMode || takesDeposits(*p->kind)))
            continue;
        PageControl1->removeWidget(p->panel);
        p->panel->hide();
        delete p;
        m_pages.erase(m_pages.begin() + i);
    }
    if (m_depositMode) {
        for (const PayKind &k : payKinds())
            if (k.button && !takesDeposits(k))
                (this->*k.button)->setEnabled(false);
        for (QAction *a : PopupMenu1->actions())
            a->setEnabled(a->property("deposit").toBool());
    } else if (pageOf(cboTicketKind)) {
        loadTicketKinds();
    }
    if (!m_pages.empty())
        PageControl1->setCurrentWidget(m_pages.front()->panel);
}

// The row of payment means a kind's line is written by: the one its page's code names.
const TPaymentMeans *TfrmDZM000::lineMeans(const PayKind &kind) const
{
    const TPaymentMeans *page = FindPaymentMeans(m_means, QString::number(kind.code));
    return page ? FindPaymentMeans(m_means, page->lineCode) : nullptr;
}

// Whether the deposit popup takes the kind: its line stands under a deposit.
bool TfrmDZM000::takesDeposits(const PayKind &kind) const
{
    const TPaymentMeans *m = lineMeans(kind);
    return m && m->raiseKinds.contains(QStringLiteral("21"));
}

// What stands behind the kind's line, and so the record written beside it.
Backing TfrmDZM000::recordOf(const PayKind &kind) const
{
    const TPaymentMeans *m = lineMeans(kind);
    return m ? m->backing : Backing::Unknown;
}

// The voucher kinds in use: an empty kind first ("상품권 선택"), then the goods vouchers.
void TfrmDZM000::loadTicketKinds()
{
    m_tickets.push_back({{}, QStringLiteral("상품권 선택"), {}, {}, QStringLiteral("0")});
    QStringList items{QStringLiteral("상품권 선택")}, values{QString()};
    LookupQuery q(QStringLiteral("SELECT DETAIL, DETAIL_NAME, ITEM2 AS SELF_YN, NVL(ITEM6, '0') AS PUB_AMT,"
                                 " ITEM7 AS MAIN_NO FROM ZX010MS WHERE HEAD = :ATICKET_KIND AND ITEM1 = 'Y'"
                                 " AND ITEM4 = :ATICKET_KIND_GOODS ORDER BY DETAIL"));
    q.bind(u"ATICKET_KIND", QStringLiteral("K0006"))
        .bind(u"ATICKET_KIND_GOODS", QStringLiteral("600"))
        .open();
    for (q.query().first(); !q.query().eof(); q.query().next()) {
        m_tickets.push_back({q.text(u"DETAIL"), q.text(u"DETAIL_NAME"), q.text(u"SELF_YN"),
                             q.text(u"MAIN_NO"), q.text(u"PUB_AMT")});
        items << q.text(u"DETAIL_NAME");
        values << q.text(u"DETAIL");
    }
    cboTicketKind->blockSignals(true);
    cboTicketKind->setEntries(items, values);
    cboTicketKind->setCurrentIndex(0);
    cboTicketKind->blockSignals(false);
    ticketKindChanged();
}

TfrmDZM000::~TfrmDZM000()
{
    for (Page *p : m_pages)
        delete p;
}

void TfrmDZM000::embedInto(QWidget *panel)
{
    setParent(panel);
    if (!panel->layout()) {
        auto *l = new QVBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
    }
    panel->layout()->addWidget(this);
    show();
}

void TfrmDZM000::buildUi()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    root->setSpacing(2);
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("panTop"));
    buildBar(bar);
    root->addWidget(bar);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1, 1);
    // the pages in the order of their pay codes
    std::vector<const PayKind *> byCode;
    for (const PayKind &k : payKinds())
        byCode.push_back(&k);
    std::sort(byCode.begin(), byCode.end(),
              [](const PayKind *a, const PayKind *b) { return a->code < b->code; });
    for (const PayKind *k : byCode)
        buildPage(*k);
}

// The speed buttons, "기타" with its menu, and the hints: each button and entry shows its kind's page.
void TfrmDZM000::buildBar(QWidget *bar)
{
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString &name, const QString &text) {
        auto *b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(text);
        b->setMinimumSize(70, 30);
        b->setFocusPolicy(Qt::NoFocus);
        barLayout->addWidget(b);
        return b;
    };
    const auto showsPage = [this](int code) {
        return [this, code] {
            RunAction([&] {
                if (ShowPayPage(QString::number(code)))
                    PageControl1Change();
            });
        };
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setStyleSheet(QStringLiteral("QMenu::item { min-width: 70px; min-height: 30px; }"));
    for (const PayKind &k : payKinds()) {
        if (k.button) {
            QToolButton *b = button(QString::fromLatin1(k.reachName), k.reachText);
            b->setProperty("tag", k.code);
            connect(b, &QToolButton::clicked, this, showsPage(k.code));
            this->*k.button = b;
            continue;
        }
        QAction *a = PopupMenu1->addAction(k.reachText);
        a->setObjectName(QString::fromLatin1(k.reachName));
        a->setData(k.code);
        a->setProperty("deposit", takesDeposits(k));
        a->setVisible(!k.hiddenEntry);
        connect(a, &QAction::triggered, this, showsPage(k.code));
    }
    sbtETC = button(QStringLiteral("sbtETC"), QStringLiteral("기타"));
    connect(sbtETC, &QToolButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    barLayout->addStretch();
    auto *hints = new QLabel(QStringLiteral(">> 입금수단 변경 (F9)\n>> 입금확인 : ENTER"), bar);
    hints->setObjectName(QStringLiteral("lblHints"));
    barLayout->addWidget(hints);
}

// A kind's page: grey title, notes, then its rows of caption and inputs.
void TfrmDZM000::buildPage(const PayKind &kind)
{
    auto *p = new Page;
    p->kind = &kind;
    p->panel = new QWidget(PageControl1);
    p->panel->setObjectName(QString::fromLatin1(kind.page));
    p->panel->setProperty("tag", kind.code);
    auto *body = new QVBoxLayout(p->panel);
    body->setContentsMargins(4, 4, 4, 4);
    auto *title = new QLabel(kind.title, p->panel);
    title->setObjectName(QString::fromLatin1(kind.page) + QStringLiteral("Title"));
    title->setStyleSheet(
        QStringLiteral("background: #808080; color: white; font-weight: bold; padding: 3px;"));
    body->addWidget(title);
    for (const QString &n : kind.notes)
        body->addWidget(noteLabel(n, p->panel));
    PageControl1->addWidget(p->panel);
    m_pages.push_back(p);

    const size_t firstInput = m_inputs.size();
    for (const PayKind::Row &row : kind.rows) {
        const size_t rowInput = m_inputs.size();
        auto *r = new QWidget(p->panel);
        auto *line = new QHBoxLayout(r);
        line->setContentsMargins(0, 0, 0, 0);
        auto *caption = new QLabel(row.caption, r);
        caption->setMinimumWidth(110);
        line->addWidget(caption);
        for (const PayField &f : row.fields) {
            QWidget *w = newControl(f);
            w->setParent(r);
            const bool wide = qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QLabel *>(w);
            const bool input = &f == &row.fields.front();
            w->setMaximumWidth(qobject_cast<QToolButton *>(w) ? 24 : (input && wide ? 480 : 220));
            line->addWidget(w, 1);
            p->controls.push_back({&f, w});
            m_inputs.push_back({&f, w});
            // the row's button picks for the row's input
            if (f.kind == PayField::Picker) {
                m_inputs[rowInput].picker = static_cast<QToolButton *>(w);
                connect(static_cast<QToolButton *>(w), &QToolButton::clicked, this,
                        [this, rowInput] { RunAction([&] { pick(m_inputs[rowInput]); }); });
            }
            if (f.action && f.kind == PayField::Combo)
                connect(static_cast<QComboBox *>(w), &QComboBox::currentIndexChanged, this,
                        [this, run = f.action] { RunAction([&] { (this->*run)(); }); });
            const bool takesInput = f.kind == PayField::Number || f.kind == PayField::Text ||
                                    f.kind == PayField::Mask || f.kind == PayField::Combo ||
                                    f.kind == PayField::Memo;
            if (takesInput && !f.has(PayField::Aside))
                p->order << w;
            if (takesInput && (!f.has(PayField::Aside) || f.keys != PayField::AnyKey))
                p->watched << w;
            if (f.has(PayField::Hidden))
                w->hide();
        }
        line->addStretch(1);
        body->addWidget(r);
    }
    body->addStretch();
    // what each input's look-up shows, found on its page by name
    for (size_t i = firstInput; i < m_inputs.size(); ++i)
        for (const QString &name : m_inputs[i].field->fills)
            for (size_t j = firstInput; j < m_inputs.size(); ++j)
                if (m_inputs[j].field->name == name)
                    m_inputs[i].fills << m_inputs[j].control;
    p->first = p->order.value(0);
    p->amount = qobject_cast<TwNumEdit *>(p->role(PayField::Amount));
    for (const auto &[f, w] : p->controls)
        if (f->role == PayField::Amount)
            p->amountSubject = f->subject;
    p->cardNo = qobject_cast<TwEdit *>(p->role(PayField::CardNumber));
    p->validThru = qobject_cast<TwMaskEdit *>(p->role(PayField::ValidThru));
    p->months = qobject_cast<TwNumEdit *>(p->role(PayField::Months));
    if (kind.terminal) {
        // the busy panel over the page while the terminal is asked
        auto *busy = new QLabel(kBusyText, p->panel);
        busy->setObjectName(QStringLiteral("panTask"));
        busy->setStyleSheet(QStringLiteral(
            "background: #fff4c0; border: 2px solid #c08000; font-size: 14pt; font-weight: bold;"));
        busy->setAlignment(Qt::AlignCenter);
        busy->hide();
        panTask = busy;
    }
    for (QWidget *w : std::as_const(p->watched))
        w->installEventFilter(this);
}

// A declared control, bound to the form's member of it.
QWidget *TfrmDZM000::newControl(const PayField &f)
{
    QWidget *w = nullptr;
    switch (f.kind) {
    case PayField::Number: {
        auto *e = new TwNumEdit;
        e->setMaxDigits(f.length);
        e->setAllowFraction(false);
        e->setReadOnly(f.has(PayField::ReadOnly));
        w = e;
        break;
    }
    case PayField::Text: {
        auto *e = PanelKit::Edit(nullptr, {}, f.length, false, 0);
        e->setReadOnly(f.has(PayField::ReadOnly));
        w = e;
        break;
    }
    case PayField::Mask: {
        auto *m = new TwMaskEdit;
        m->setEditMask(QStringLiteral("99-99;0; "));
        m->setReadOnly(f.has(PayField::ReadOnly));
        w = m;
        break;
    }
    case PayField::Label: {
        auto *l = new TwLabel;
        l->setBorderStyle(TwLabel::Sunken);
        w = l;
        break;
    }
    case PayField::NumberLabel:
        w = new TwNumLabel;
        break;
    case PayField::Memo: {
        auto *m = new QPlainTextEdit;
        m->setMaximumHeight(48);
        m->setReadOnly(f.has(PayField::ReadOnly));
        w = m;
        break;
    }
    case PayField::Combo:
        w = new TwCombo;
        break;
    case PayField::Check:
        w = new QCheckBox(f.text);
        break;
    case PayField::Info: {
        // room for its two lines before anything is looked up, so the rows below stay put
        auto *l = new QLabel;
        l->setMinimumHeight(2 * l->fontMetrics().lineSpacing() + 2);
        w = l;
        break;
    }
    case PayField::Picker:
        w = PanelKit::PickButton(nullptr, f.name);
        w->setFocusPolicy(Qt::NoFocus);
        w->setEnabled(!f.has(PayField::Disabled));
        break;
    }
    w->setObjectName(f.name);
    if (f.keys != PayField::AnyKey)
        w->setProperty("tag", f.keys == PayField::Digits ? FieldTag::Digits : FieldTag::DigitsDash);
    if (f.has(PayField::Skipped))
        SetTabStop(w, false);
    if (f.has(PayField::Aside))
        w->setFocusPolicy(Qt::ClickFocus);
    if (f.bind)
        f.bind(*this, w);
    return w;
}

TfrmDZM000::Page *TfrmDZM000::currentPage() const
{
    for (Page *p : m_pages)
        if (p->panel == PageControl1->currentWidget())
            return p;
    return nullptr;
}

TfrmDZM000::Page *TfrmDZM000::pageOf(const QWidget *control) const
{
    for (Page *p : m_pages)
        if (p->panel->isAncestorOf(control))
            return p;
    return nullptr;
}

QString TfrmDZM000::CurrentPayCode() const
{
    const Page *p = currentPage();
    return p ? p->code() : QString();
}

QStringList TfrmDZM000::PayCodes() const
{
    QStringList out;
    for (const Page *p : m_pages)
        out << p->code();
    return out;
}

bool TfrmDZM000::ShowPayPage(const QString &payCode)
{
    for (Page *p : m_pages) {
        if (p->code() == payCode) {
            PageControl1->setCurrentWidget(p->panel);
            return true;
        }
    }
    return false;
}

void TfrmDZM000::SetPaymentContext(const TPaymentStay &stay)
{
    m_stay = stay;
    for (const Input &i : m_inputs)
        if (i.field->fromStay)
            static_cast<QLineEdit *>(i.control)->setText(stay.memberNo.isEmpty() ? i.field->stayDefault
                                                                                 : stay.memberNo);
}

void TfrmDZM000::SetAmount(const Decimal &amount)
{
    if (Page *p = currentPage(); p && p->amount && !p->amount->isReadOnly())
        p->amount->setValue(amount);
}

void TfrmDZM000::PageControl1Change()
{
    if (Page *p = currentPage(); p && p->first) {
        p->first->setFocus(Qt::OtherFocusReason);
        if (auto *le = qobject_cast<QLineEdit *>(p->first))
            le->selectAll();
    }
}

void TfrmDZM000::StepPaymentMeans(bool forward)
{
    const int n = PageControl1->count();
    if (m_activeInputPage >= 0 && n > 0) {
        const int i = PageControl1->currentIndex();
        PageControl1->setCurrentIndex(forward ? (i + 1) % n : (i + n - 1) % n);
    }
    PageControl1Change();
}

void TfrmDZM000::ResetForm()
{
    if (PageControl1->count() > 0)
        PageControl1->setCurrentIndex(0);
    for (Page *p : m_pages)
        ClearPanel(p->panel);
    ClearPreCardCheck();
    clearCardRecord();
    m_stay = {}; // the inputs the stay fills were emptied with the others
}

bool TfrmDZM000::preCardTicked(const Page &page) const
{
    return PreCardCheck->isChecked() && page.panel && page.panel->isAncestorOf(PreCardCheck);
}

void TfrmDZM000::ClearPreCardCheck()
{
    PreCardCheck->setChecked(false);
}

void TfrmDZM000::ShowCardBusy(bool busy)
{
    if (busy) {
        QWidget *host = panTask->parentWidget();
        panTask->setGeometry(1, host->height() / 3, host->width() - 2, 60);
        panTask->raise();
        panTask->show();
    } else {
        panTask->hide();
    }
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmDZM000::clearCardRecord()
{
    ClearCardRecord(m_card);
    m_card.VAN_CARD_NO.clear();
    m_grantedAmount = Decimal();
}

// ---- inputs ----

const TfrmDZM000::Input *TfrmDZM000::inputOf(const QObject *control) const
{
    for (const Input &i : m_inputs)
        if (i.control == control)
            return &i;
    return nullptr;
}

// Every input answers alike, by what its declaration says.
bool TfrmDZM000::eventFilter(QObject *watched, QEvent *event)
{
    const Input *input = inputOf(watched);
    if (!input)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        inputEntered(*input);
        break;
    case QEvent::FocusOut:
        // a popup or a message box over the form is no leaving of the input
        if (const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
            why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            RunAction([&] { inputLeft(*input); });
        break;
    case QEvent::MouseButtonDblClick:
        if (input->field->has(PayField::PickedByDoubleClick)) {
            RunAction([&] { pick(*input); });
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        bool taken = false;
        RunAction([&] { taken = inputKeyDown(*input, k->key(), k->modifiers()); });
        if (taken)
            return true;
        // pasted text obeys the keys typed text does: one character refused, nothing pasted
        if (k->matches(QKeySequence::Paste)) {
            const QString pasted = QApplication::clipboard()->text();
            return std::any_of(pasted.cbegin(), pasted.cend(),
                               [&](QChar c) { return inputKeyPress(input->control, c); });
        }
        // Enter, Backspace, Tab, Esc and the Ctrl and Alt chords are no characters the
        // input's keys refuse
        const QString text = k->text();
        if (!text.isEmpty() && text.at(0).category() != QChar::Other_Control &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return inputKeyPress(input->control, text.at(0));
        break;
    }
    default:
        break;
    }
    return false;
}

void TfrmDZM000::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The host's own field keys are installed when it is first shown; the form's inputs
    // answer their keys first (Enter in a page's last input saves, it moves nowhere).
    for (Page *p : m_pages)
        for (QWidget *w : p->order) {
            w->removeEventFilter(this);
            w->installEventFilter(this);
        }
}

void TfrmDZM000::inputEntered(const Input &input)
{
    m_activeInputPage = PageControl1->currentIndex();
    if (input.field->has(PayField::Lit))
        SetFocusColor(input.control, true);
}

void TfrmDZM000::inputLeft(const Input &input)
{
    m_taskDate = GetTaskDate();
    if (input.field->has(PayField::Lit))
        SetFocusColor(input.control, false);
    m_activeInputPage = -1;
    if (input.field->left)
        (this->*input.field->left)();
}

bool TfrmDZM000::inputKeyDown(const Input &input, int key, Qt::KeyboardModifiers mods)
{
    QWidget *w = input.control;
    if (key == Qt::Key_F1) {
        PressSearchButton(w);
        return true;
    }
    if (key == kImeProcessKey && IsAlphaInputTag(ControlTag(w))) {
        SetImeAlpha(w);
        return false;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (mods & Qt::ShiftModifier)
        return false;
    m_taskDate = GetTaskDate();
    if (input.field->entered)
        (this->*input.field->entered)();
    Page *p = currentPage();
    if (!p)
        return false;
    QList<QWidget *> order;
    for (QWidget *x : p->order)
        if (x == w || IsTabStop(x))
            order << x;
    const int at = order.indexOf(w);
    if (at < 0)
        return false;
    if (at + 1 < order.size()) {
        order[at + 1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (IsNightAuditRunning(CurUpjangCode, m_taskDate)) {
        ShowErrorDialog(NightAuditLockText);
        return true;
    }
    if (p->kind->terminal)
        ApproveCardAndSave(true);
    else
        SavePayment();
    return true;
}

bool TfrmDZM000::inputKeyPress(QWidget *w, QChar c)
{
    const int tag = ControlTag(w);
    if (tag == FieldTag::DigitsDash) {
        // a card number: digits, and "=" of a track read whole, which brings its valid-thru
        if (c == u'=') {
            const Page *p = pageOf(w);
            if (p && p->cardNo == w && p->validThru)
                lockInput(p->validThru, true);
            return false;
        }
        return !c.isDigit();
    }
    if (tag >= FieldTag::Digits && tag <= FieldTag::Code)
        return FilterKeyByTag(tag, c).isNull();
    return false;
}

// A picker's choice is taken as if typed into its input, which is then left: the input's
// look-up shows what stands beside it and the page's amount comes next. Closed without a
// choice, the input is emptied with what its look-up shows. A disabled picker does nothing.
void TfrmDZM000::pick(const Input &input)
{
    if (!input.field->choose || (input.picker && !input.picker->isEnabled()))
        return;
    auto *edit = static_cast<QLineEdit *>(input.control);
    m_taskDate = GetTaskDate();
    QString code;
    if (!input.field->choose(*this, code)) {
        emptyInput(input, true);
        if (input.field->has(PayField::RefocusUnpicked))
            edit->setFocus();
        return;
    }
    edit->setText(code);
    if (input.field->left && !(this->*input.field->left)())
        return;
    if (const Page *p = pageOf(edit); p && p->amount)
        p->amount->setFocus();
}

// Empties what the input's look-up shows, and the input itself when asked.
void TfrmDZM000::emptyInput(const Input &input, bool withInput)
{
    if (withInput)
        static_cast<QLineEdit *>(input.control)->clear();
    for (QWidget *w : input.fills) {
        if (auto *n = qobject_cast<TwNumLabel *>(w))
            n->setValue(Decimal());
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->clear();
    }
}

// ---- what the inputs do when left, and on Enter ----

// A card number as the reader or the clerk gave it: a track read whole gives the number
// and its valid-thru; a number without one is keyed.
void TfrmDZM000::takeTrack(TwEdit *cardNo, TwMaskEdit *validThru, const TwNumEdit *months)
{
    const QString t = cardNo->text();
    if (IsShortTrack(t)) {
        m_card.KEY_IN = true;
    } else {
        m_card.TRACK_TWO = t;
        cardNo->setText(GetTrackCardNo(t));
        validThru->setValue(GetTrackExpiry(t));
        m_card.KEY_IN = false;
    }
    m_card.HALBU_MONTH = months->valueText();
}

bool TfrmDZM000::leaveCardNo()
{
    takeTrack(edtCardNo, medValidThru, nedHalbuMonth);
    return true;
}

// EasyCheck's number: a typed one opens its valid-thru to the clerk, a read one closes it;
// the card company of the number goes into the card record and is shown.
bool TfrmDZM000::leaveEasyCheckCardNo()
{
    lockInput(medValidThru2, !IsShortTrack(edtCardNo2->text()));
    takeTrack(edtCardNo2, medValidThru2, nedHalbuMonth2);
    QString code, name, issue, issueName, join;
    if (GetCardCompanyInfo(edtCardNo2->text().remove(u'-'), code, name, issue, issueName, join)) {
        m_card.CARD_COMPANY_CODE = code;
        m_card.CARD_COMPANY_NAME = name;
        m_card.ISSUE_COMPANY_CODE = issue;
        m_card.ISSUE_COMPANY_NAME = issueName;
        m_card.CARD_JOIN_NO = join;
    }
    wlbCardCompName2->setText(m_card.CARD_COMPANY_NAME);
    wlbCardJoinNo2->setText(m_card.CARD_JOIN_NO);
    return true;
}

// Enter in EasyCheck's number: a typed one's valid-thru comes next.
void TfrmDZM000::keyedValidThru()
{
    if (IsShortTrack(edtCardNo2->text()))
        lockInput(medValidThru2, false);
}

// Enter in the card's months: the card record takes the page, the card company is shown.
void TfrmDZM000::takeCard()
{
    m_card.CARD_NO = edtCardNo->text();
    m_card.VALID_THRU = medValidThru->value();
    m_card.HALBU_MONTH = nedHalbuMonth->valueText();
    m_card.AGREE_DATE = m_taskDate;
    if (m_card.KEY_IN)
        m_card.TRACK_TWO = m_card.CARD_NO + u'=' + m_card.VALID_THRU;
    QString code, name, issue, issueName, join;
    if (GetCardCompanyInfo(m_card.CARD_NO.remove(u'-'), code, name, issue, issueName, join)) {
        wlbCardCompName->setText(name);
        wlbCardJoinNo->setText(join);
    }
    m_card.CARD_NO = edtCardNo->text();
}

// Enter in EasyCheck's approval number: the card record takes the page.
void TfrmDZM000::takeEasyCheck()
{
    m_card.CARD_NO = edtCardNo2->text();
    m_card.VALID_THRU = medValidThru2->value();
    m_card.HALBU_MONTH = nedHalbuMonth2->valueText();
    m_card.AGREE_NO = edtAgreeNo2->text().trimmed();
    m_card.AGREE_DATE = m_taskDate;
    if (m_card.KEY_IN)
        m_card.TRACK_TWO = m_card.CARD_NO + u'=' + m_card.VALID_THRU;
    if (m_card.CARD_COMPANY_CODE.isEmpty()) {
        GetCardCompanyInfo(QString(m_card.CARD_NO).remove(u'-'), m_card.CARD_COMPANY_CODE,
                           m_card.CARD_COMPANY_NAME, m_card.ISSUE_COMPANY_CODE, m_card.ISSUE_COMPANY_NAME,
                           m_card.CARD_JOIN_NO);
    }
}

bool TfrmDZM000::leaveLocker()
{
    return edtLockerNo->text().trimmed().isEmpty() || lookUpLocker(true);
}

// The locker must be one of a golfer still in the house, not being settled at the golf
// front: its sequence and golfer are shown. Refused otherwise: a locker being settled is
// emptied, one not in the house when the input is left (the save keeps it and checks
// the amount after it).
bool TfrmDZM000::lookUpLocker(bool leaving)
{
    QString locker = edtLockerNo->text().trimmed(), seq, name;
    if (!GetGolfGuest(m_taskDate, locker, seq, name)) {
        if (leaving)
            edtLockerNo->clear();
        return RefuseField(edtLockerNo, QStringLiteral("내장중인 락카번호가 아닙니다."));
    }
    if (!IsLockerFree(m_taskDate, locker, seq)) {
        edtLockerNo->clear();
        return RefuseField(
            edtLockerNo,
            QStringLiteral("선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요"));
    }
    edtLockerNo->setText(locker);
    wlbLockerSeq->setText(seq);
    wlbComeName->setText(name);
    return true;
}

// The event's name, kind and charge kind; an event without a charge kind leaves what is
// shown.
bool TfrmDZM000::lookUpGroup()
{
    QString name, kind, pay;
    if (!GetGroupInfo(edtEventNo->text().trimmed(), name, kind, pay, m_stay.upjang))
        return false;
    wlbEventName->setText(name);
    wlbEventCode->setText(kind);
    wlbGroupChargeCode->setText(pay);
    return true;
}

bool TfrmDZM000::leaveTicketNo()
{
    if (!edtTicketNo->text().trimmed().isEmpty())
        checkVoucher();
    return true;
}

bool TfrmDZM000::leaveTrustMember()
{
    return lookUpTrustMember(false);
}

// The prepaid company of the number: its name, balance, balance check and contact; a
// number of none is emptied with them.
bool TfrmDZM000::lookUpPrepaidCompany()
{
    QString name, tel, remarks, check, balance;
    if (!GetPrepaidCompany(m_taskDate, edtDepositMemberNo->text().trimmed(), name, tel, remarks, check,
                           balance)) {
        emptyInput(*inputOf(edtDepositMemberNo), true);
        return false;
    }
    wlbDepositMemberName->setText(name);
    nlbRemainDeposit->setValueText(balance);
    wlbCheckBalance->setText(check);
    lblChangeDepositInfo->setText(contactText(tel, remarks));
    return true;
}

// ---- voucher ----

void TfrmDZM000::ticketKindChanged()
{
    const int i = cboTicketKind->currentIndex();
    if (!cboTicketKind->isEnabled() || i < 0 || i >= int(m_tickets.size()))
        return;
    const TTicket &t = m_tickets[size_t(i)];
    edtTicketNo->setText(t.MAIN_NO);
    nlbPubAmt->setValueText(t.PUB_AMT);
    if (t.SELF_YN == QLatin1String("N")) {
        nlbRestAmt->setValueText(t.PUB_AMT);
        nedTicket->setValueText(t.PUB_AMT);
    } else {
        nlbRestAmt->setValue(Decimal());
        nedTicket->setValue(Decimal());
    }
    lockInput(edtTicketNo, t.SELF_YN != QLatin1String("Y"));
}

void TfrmDZM000::checkVoucher()
{
    m_taskDate = GetTaskDate();
    StoredProc proc(&frmZZD000->dbsDB);
    proc.setProcName(QStringLiteral("PR_DZM000_91"));
    proc.bind(u"APUB_NO", edtTicketNo->text().trimmed()).bind(u"ASALE_DATE", m_taskDate);
    proc.execProc();
    const QString code = proc.paramByName(u"AERROR_CODE").asString();
    if (code == QLatin1String("0000")) {
        const QString pubAmt = proc.paramByName(u"APUB_AMT").asString();
        const QString restAmt = proc.paramByName(u"AREST_AMT").asString();
        // The kind follows the voucher; its handler writes the kind's number prefix, so the
        // number checked is put back (else another own kind's voucher is paid by its prefix).
        const QString number = edtTicketNo->text().trimmed();
        cboTicketKind->setValue(proc.paramByName(u"ATICKET_KIND").asString());
        edtTicketNo->setText(number);
        nlbPubAmt->setValueText(pubAmt);
        nlbRestAmt->setValueText(restAmt);
        nedTicket->setFocus();
    } else if (code == QLatin1String("0001")) {
        lockInput(edtTicketNo, true);
        cboTicketKind->setFocus();
    } else {
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r에러코드 : ") + code + u'\r' +
                        QStringLiteral("에러내용 : ") + proc.paramByName(u"AERROR_MSG").asString());
        edtTicketNo->setFocus();
    }
    proc.close();
}

// ---- checks ----

bool TfrmDZM000::ValidatePage()
{
    Page *p = currentPage();
    if (!p) {
        ShowErrorDialog(QStringLiteral("프로그램에 반영되지 않은 입금수단입니다."));
        return false;
    }
    // the card page is checked before its approval
    return p->kind->terminal || checkFields(*p);
}

bool TfrmDZM000::checkFields(const Page &page)
{
    bool passed = true;
    for (const auto &[field, control] : page.controls) {
        if (field->role == PayField::Amount) {
            if (!checkAmount(page))
                return false;
        } else if (!field->subject.isEmpty() && enteredText(control).isEmpty()) {
            return RefuseField(control, field->subject + QStringLiteral("을(를) 입력하여 주십시요."));
        }
        if (!field->rule)
            continue;
        switch ((this->*field->rule)()) {
        case Verdict::Pass:
            break;
        case Verdict::Stop:
            return false;
        case Verdict::Refused:
            passed = false;
            break;
        }
    }
    return passed;
}

// The page's amount: given, and not below nought.
bool TfrmDZM000::checkAmount(const Page &page)
{
    const Decimal a = amountOf(page.amount);
    if (a.isZero())
        return RefuseField(page.amount, page.amountSubject + QStringLiteral("을(를) 입력하여 주십시요."));
    if (a.isNegative())
        return RefuseField(page.amount, page.amountSubject + QStringLiteral("이(가) 잘못 입력되었습니다."));
    return true;
}

// A refused locker leaves its amount to be checked all the same.
TfrmDZM000::Verdict TfrmDZM000::checkLocker()
{
    return lookUpLocker(false) ? Verdict::Pass : Verdict::Refused;
}

TfrmDZM000::Verdict TfrmDZM000::checkGroup()
{
    if (!lookUpGroup()) {
        RefuseField(edtEventNo, QStringLiteral("해당 단체에 대한 정보가 정확하지 않습니다."));
        return Verdict::Stop;
    }
    if (!wlbEventName->text().isEmpty())
        return Verdict::Pass;
    RefuseField(edtEventNo, QStringLiteral("단체번호이(가) 잘못 입력되었습니다."));
    return Verdict::Stop;
}

// No more than the voucher has left.
TfrmDZM000::Verdict TfrmDZM000::checkVoucherLeft()
{
    if (amountOf(nedTicket) <= Decimal::fromString(nlbRestAmt->valueText()))
        return Verdict::Pass;
    RefuseField(nedTicket, QStringLiteral("상품권 입금금액이(가) 잘못 입력되었습니다."));
    return Verdict::Stop;
}

TfrmDZM000::Verdict TfrmDZM000::checkTrustMember()
{
    lookUpTrustMember(true);
    if (!wlbTrustMemberName->text().isEmpty())
        return Verdict::Pass;
    RefuseField(edtTrustMemberNo, QStringLiteral("회원번호이(가) 잘못 입력되었습니다."));
    return Verdict::Stop;
}

TfrmDZM000::Verdict TfrmDZM000::checkPrepaidCompany()
{
    if (!wlbDepositMemberName->text().isEmpty())
        return Verdict::Pass;
    RefuseField(edtDepositMemberNo, QStringLiteral("선수금대체 회원번호이(가) 잘못 입력되었습니다."));
    return Verdict::Stop;
}

// An account checked for its balance pays no more than it holds.
TfrmDZM000::Verdict TfrmDZM000::checkPrepaidBalance()
{
    if (wlbCheckBalance->text() != QLatin1String("Y") ||
        amountOf(nedTransperDeposit) <= Decimal::fromString(nlbRemainDeposit->valueText()))
        return Verdict::Pass;
    RefuseField(nedTransperDeposit, QStringLiteral("입금금액이 선수금잔액보다 큽니다."));
    return Verdict::Stop;
}

// The credit customer of the member number shown; `tell`: one not registered is told so.
bool TfrmDZM000::lookUpTrustMember(bool tell)
{
    QString name, tel, remarks;
    if (GetCreditCustomer(edtTrustMemberNo->text().trimmed(), name, tel, remarks)) {
        wlbTrustMemberName->setText(name);
        lblTrustInfo->setText(contactText(tel, remarks));
        return true;
    }
    if (tell)
        ShowInfo(QStringLiteral("외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요"));
    emptyInput(*inputOf(edtTrustMemberNo), false);
    return false;
}

QString TfrmDZM000::lockerKey() const
{
    return edtLockerNo->text().trimmed() + u'-' + wlbLockerSeq->text();
}

bool TfrmDZM000::confirmOperator()
{
    m_passwordConfirmed = false;
    if (!m_stay.presetOperator.isEmpty()) {
        OperatorEmpNo = m_stay.presetOperator;
        return true;
    }
    m_passwordConfirmed = ConfirmOperatorPassword(m_programId, true);
    return m_passwordConfirmed;
}

bool TfrmDZM000::validateCardAmount()
{
    const Page *p = pageOf(nedCard);
    return p && checkAmount(*p) && confirmOperator();
}

// ---- the save ----

void TfrmDZM000::ApproveCardAndSave(bool approve)
{
    if (m_saving)
        return;
    if (!validateCardAmount())
        return;
    struct BusyGuard
    {
        TfrmDZM000 *f;
        ~BusyGuard() { f->ShowCardBusy(false); }
    } guard{this};
    ShowCardBusy(true);
    m_card.DONG = CurDongCode;
    m_card.BILL_NO = m_stay.roomNo;
    m_taskDate = GetTaskDate();
    if (m_card.TRACK_TWO.isEmpty() || m_card.KEY_IN) {
        m_card.KEY_IN = IsShortTrack(edtCardNo->text()) || m_card.TRACK_TWO.isEmpty();
        if (m_card.KEY_IN)
            m_card.TRACK_TWO = edtCardNo->text() + u'=' + medValidThru->value();
    }
    m_card.CARD_NO = edtCardNo->text();
    m_card.VALID_THRU = medValidThru->value();
    m_card.HALBU_MONTH = nedHalbuMonth->valueText();
    m_card.ORG_AGREE_NO.clear();
    TCardRequest request;
    request.paySeqKey = m_card.DONG;
    request.billKey = m_card.BILL_NO;
    request.cardData = m_card.TRACK_TWO;
    request.keyed = m_card.KEY_IN;
    request.date = m_taskDate;
    request.installment = nedHalbuMonth->valueText().toInt(); // whole months: the edit takes no fraction
    request.amount = amountOf(nedCard);
    request.approve = approve;
    const TCardAnswer answer = ApproveCard(request);
    TakeCardAnswer(m_card, answer);
    m_grantedAmount = answer.ok ? answer.approvedAmount : Decimal();
    if (!answer.ok) {
        ShowErrorDialog(QStringLiteral("신용카드 승인실패\r\r") + m_card.RESP_CODE + QStringLiteral("\r\r") +
                        m_card.RESP_MSG);
        return;
    }
    // From here the approval ends in its payment or in its cancellation, whatever happens.
    m_hold.HoldCard(request, answer);
    wlbAgreeNo->setText(m_card.AGREE_NO);
    wlbCardCompName->setText(m_card.CARD_COMPANY_NAME);
    wlbCardJoinNo->setText(m_card.CARD_JOIN_NO);
    try {
        SavePayment();
    } catch (const std::exception &e) {
        if (!m_hold.IsHeld())
            throw;
        cancelApproval(SaveErrorText(e));
        return;
    }
    if (m_hold.IsHeld())
        cancelApproval(QStringLiteral("저장되지 않음"));
}

void TfrmDZM000::SavePayment()
{
    // The stay as it is now: the host searches again after a committed payment.
    TCashReceiptContext offer;
    offer.upjang = m_stay.upjang;
    offer.rsvNo = m_stay.rsvNo;
    offer.manageNo = m_stay.manageNo;
    offer.roomNo = m_stay.roomNo;
    bool reached = false;
    savePayment(reached);
    // After a save that reached its transaction, stored or not: a cash receipt for the
    // cash of the stay that no receipt covers yet.
    // (not while the session is gone: the clerk has just been told the save failed)
    if (reached && !offer.rsvNo.isEmpty() && frmZZD000->dbsDB.connected()) {
        if (m_hold.IsHeld()) // an approval still waiting is settled first
            cancelApproval(QStringLiteral("저장되지 않음"));
        qint64 open = 0;
        try {
            offer.saleDate = GetTaskDate();
            open = OpenCashOf(offer);
        } catch (const EDatabaseError &e) {
            // the server has just failed this save: the clerk has been told; no offer now
            WriteCardModuleLog(QStringLiteral("현금영수증 안내 생략"), SaveErrorText(e).replace(u'\r', u' '));
        }
        // the receipt is the payment's operator's: the password he just typed holds for it
        if (open > 0 &&
            ShowCashReceiptIssue(offer, m_programId, m_passwordConfirmed ? OperatorEmpNo : QString()))
            emit cashReceiptSaved();
    }
}

void TfrmDZM000::savePayment(bool &reached)
{
    Page *p = currentPage();
    if (!p || m_saving)
        return;
    const PayKind &kind = *p->kind;
    const bool card = kind.terminal; // approved at the terminal: checked and confirmed before
    if (!card && (!ValidatePage() || !confirmOperator()))
        return;
    m_saving = true;
    struct Flag
    {
        bool &f;
        ~Flag() { f = false; }
    } flag{m_saving};

    m_taskDate = GetTaskDate();
    if (recordOf(kind) == Backing::Card) {
        m_card.DONG = CurDongCode;
        m_card.BILL_NO = m_stay.roomNo;
    }
    TPayment payment = paymentOf(*p);
    // One key per payment: a retry of the same payment after an unknown outcome sends it
    // again, a different payment takes a new one.
    const QString fingerprint =
        QStringList{
            m_stay.upjang,     m_stay.rsvNo,    m_stay.manageNo, payment.payCode, payment.amount.toString(),
            payment.reference, payment.remarks, m_card.AGREE_NO}
            .join(u'|');
    if (fingerprint != m_clientKeyFor) {
        m_clientKey.done();
        m_clientKeyFor = fingerprint;
    }
    payment.clientKey = m_clientKey.key();

    TPaymentWritten written;
    SaveOptions o;
    o.owner = this;
    o.confirm = SaveOptions::Confirm::Given;
    o.report = card ? SaveOptions::Report::Caller : SaveOptions::Report::InputScreen;
    o.afterFailure = SaveOptions::AfterFailure::PassOn;
    bool saved = false;
    try {
        saved = RunSave(o, [&](const WriteAuthor &author) {
            reached = true;
            written = WritePayment(payment, author);
        });
    } catch (const EAbort &) {
        // refused before the transaction (no connection, no confirmation): nothing stored
        if (card)
            cancelApproval(QStringLiteral("저장 시작 불가"));
        saved = false;
    } catch (const std::exception &e) {
        if (!settleFailedSave(e, card))
            return;
        saved = true;
        written.signLost = false; // the clerk was told how the unanswered commit ended
    }
    if (!saved) {
        if (card)
            cancelApproval(QStringLiteral("저장되지 않음"));
        return;
    }
    if (card)
        m_hold.Settle();
    m_clientKey.done();
    if (written.signLost) {
        ShowErrorDialog(
            QStringLiteral("주의\r\r\r\r신용카드 정상 승인 후 전자서명 자료를 등록하지 못했습니다.\r\r"
                           "고객에게 서명받으세요."));
    }
    afterPaymentSaved(written.seqNo, payment.payCode);
}

// The payment the page holds, as its line and the record beside it are written.
TPayment TfrmDZM000::paymentOf(const Page &page) const
{
    const PayKind &kind = *page.kind;
    const TPaymentMeans *means = lineMeans(kind);
    TPayment pay;
    pay.upjang = m_stay.upjang;
    pay.rsvNo = m_stay.rsvNo;
    pay.manageNo = m_stay.manageNo;
    pay.roomNo = m_stay.roomNo;
    pay.taskDate = m_taskDate;
    pay.dong = CurDongCode;
    pay.payCode = means ? means->payCode : QString::number(kind.code);
    pay.reference =
        kind.reference ? kind.reference(*this, page) : enteredText(page.role(PayField::Reference));
    if (kind.remarks)
        pay.remarks = kind.remarks(*this, page);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(page.role(PayField::Remarks)))
        pay.remarks = memo->toPlainText();
    // the prepaid-card box sits on the cash page and speaks for a cash payment only: a
    // tick left there does not put its number over another page's customer
    if (preCardTicked(page))
        pay.reference = PreCardNum->text();
    // a card approved through the terminal posts what the card network granted
    const Decimal amount = kind.terminal ? m_grantedAmount : amountOf(page.amount);
    pay.amount = means && means->sign < 0 ? -amount : amount;
    // the deposit popup raises a deposit, the settlement a settlement, where the means
    // stands under it; a means of one raise kind (the deposit refund request) under its own
    const QStringList kinds = means ? means->raiseKinds : QStringList();
    const QString wanted = m_depositMode ? QStringLiteral("21") : QStringLiteral("30");
    pay.raise = kinds.contains(wanted) || kinds.isEmpty() ? wanted : kinds.first();
    const Backing backing = means ? means->backing : Backing::Unknown;
    if (backing == Backing::Card) {
        // the card number is kept enciphered (a deletion cancels the approval with it); the
        // expiry is stored nowhere; the approval number is the line's remarks
        // (EasyCheck's approval was typed: it has no signature and no terminal's word)
        TPaymentCard &c = pay.card;
        c = CardApprovalOf(m_card);
        c.cardNo = page.cardNo->text();
        c.months = page.months->valueText();
        c.agreeNo = pay.remarks;
        c.orgAgreeNo = m_card.ORG_AGREE_NO;
        c.viaTerminal = kind.terminal;
        if (!kind.terminal)
            c.signImage.clear();
    } else if (backing == Backing::Voucher) {
        const int k = cboTicketKind->currentIndex();
        const TTicket t = k >= 0 && k < int(m_tickets.size()) ? m_tickets[size_t(k)] : TTicket{};
        pay.voucherKind = t.DETAIL;
        if (t.SELF_YN == QLatin1String("Y"))
            pay.voucherFace = Decimal::fromString(nlbPubAmt->valueText());
    }
    return pay;
}

// A save that failed or whose commit went unanswered; true when the payment was stored
// after all.
bool TfrmDZM000::settleFailedSave(const std::exception &e, bool card)
{
    const auto *db = dynamic_cast<const EDatabaseError *>(&e);
    if (db && db->outcomeUnknown()) {
        // The commit went unanswered: ask the server how it ended before anything else.
        const int outcome = resolveUnknownCommit();
        if (outcome > 0)
            return true; // stored: the payment and the approval stand
        if (card && outcome == 0) {
            cancelApproval(SaveErrorText(e));
        } else if (card) {
            // neither known stored nor known lost: the approval is kept for reconciliation
            m_hold.Keep(QStringLiteral("저장결과 불명"));
            ShowErrorDialog(SaveErrorText(e) + QStringLiteral("\r\r신용카드 승인번호 : ") + m_card.AGREE_NO +
                            QStringLiteral("\r\r전산실로 문의하십시요."));
        }
        return false;
    }
    if (card)
        cancelApproval(SaveErrorText(e));
    else if (auto *app = dynamic_cast<const EAppError *>(&e); app && (app->message() == EarlierSaveDoneText))
        m_clientKey.done(); // the earlier try was stored: nothing was written again
    return false;
}

int TfrmDZM000::resolveUnknownCommit()
{
    return ResolveUnansweredCommit();
}

void TfrmDZM000::handleSaveError(const QString &text, bool cardApproved)
{
    if (cardApproved) {
        cancelApproval(text);
        return;
    }
    if (!text.isEmpty())
        ShowErrorDialog(text);
}

void TfrmDZM000::cancelApproval(const QString &why)
{
    if (!m_hold.IsHeld())
        return;
    struct BusyGuard
    {
        TfrmDZM000 *f;
        ~BusyGuard() { f->ShowCardBusy(false); }
    } guard{this};
    ShowCardBusy(true);
    const QString original = m_hold.ApprovalNo();
    // the server's own words go to the log, the clerk reads one message
    WriteCardModuleLog(QStringLiteral("승인후 저장실패"), QString(why).replace(u'\r', u' '));
    QString code, message;
    const bool ok = m_hold.Cancel(&code, &message);
    // the card is gone from the form either way: what is left is told below and logged
    WipeText(m_card.TRACK_TWO);
    clearCardRecord();
    edtCardNo->clear();
    medValidThru->clear();
    wlbAgreeNo->clear();
    wlbCardCompName->clear();
    wlbCardJoinNo->clear();
    lockInput(medValidThru, false);
    const QString head = kCardSaveFailed + QStringLiteral("\r\r입금은 저장되지 않았습니다.\r\r");
    if (ok)
        ShowErrorDialog(head + QStringLiteral("신용카드 승인취소가 정상적으로 처리되었습니다."));
    else
        ShowErrorDialog(
            head + QStringLiteral("신용카드 승인취소 시 오류가 발생하였습니다.\r\r전산실로 문의하십시요.") +
            QStringLiteral("\r\r신용카드 승인번호 : ") + original);
    if (edtCardNo->isVisible() && frmZZD000->dbsDB.connected())
        edtCardNo->setFocus();
}

void TfrmDZM000::afterPaymentSaved(const QString &seqNo, const QString &payCode)
{
    Page *p = currentPage();
    const bool terminal = p && p->kind->terminal;
    if (p && preCardTicked(*p)) {
        CashReceiptOverride.Flag = QStringLiteral("Y");
        CashReceiptOverride.Amount =
            (Decimal::fromString(nedCash->valueText()) * Decimal::fromString(QStringLiteral("0.9")))
                .toString();
    } else {
        CashReceiptOverride.Flag = QStringLiteral("N");
        CashReceiptOverride.Amount = QStringLiteral("0");
    }
    if (p) {
        ClearPanel(p->panel);
        if (p->kind->cleared)
            p->kind->cleared(*this, *p);
        PageControl1Change();
    }
    RebuildBill();
    // the slip of a card payment; in the deposit popup the detailed receipt of the others
    if (terminal && !seqNo.isEmpty())
        PrintCardReceipt(m_stay.upjang, m_stay.rsvNo, m_stay.manageNo, m_taskDate, seqNo);
    else if (m_depositMode && !terminal)
        PrintFolioReceipt(true, false, m_stay.upjang, m_stay.rsvNo, m_stay.manageNo, 3, QString());
    emit paymentSaved(seqNo, payCode);
}

bool TfrmDZM000::RebuildBill()
{
    ClearPreCardCheck();
    SaveOptions o;
    o.owner = this;
    o.confirm = SaveOptions::Confirm::Given;
    try {
        return RunSave(o, [&](const WriteAuthor &author) {
            StoredProc bill(&frmZZD000->dbsDB);
            bill.setProcName(QStringLiteral("PR_DCH010_01"));
            bill.bind(u"AUPJANG_CODE", m_stay.upjang)
                .bind(u"ARSV_NO", m_stay.rsvNo)
                .bind(u"AMANAGE_NO", m_stay.manageNo)
                .execChecked(author);
        });
    } catch (const EAbort &) {
        return false;
    }
}
