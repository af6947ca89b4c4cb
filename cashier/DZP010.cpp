#include "DZP010.h"

#include "CashReceipt.h"
#include "DCH011.h"
#include "DZM000Form.h"
#include "Receipts.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "common/PaymentMeans.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "card/DZM000.h"
#include "card/PaymentWrite.h"
#include "common/DZP050.h"
#include "common/Numbering.h"
#include "common/StayLookup.h"
#include "app/base/LookupQuery.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A deposit, and the cash receipt after it, say they are saved on the popup's status line.
const QString kDepositSaved = QStringLiteral("자료를 저장했습니다.");

// The stay's normal deposit and payment lines; the lines of a card means (DZM000_MEANS)
// with their approval.
const QString kDepositLinesSql = QStringLiteral(
    "SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO, A.RAISE_GUBUN,"
    "       FN_GET_CODE_NAME(:ARAISE_GUBUN, A.RAISE_GUBUN) AS RAISE_GUBUN_NAME, A.PAY_CODE,"
    "       FN_GET_CODE_NAME(:APAY_CODE, A.PAY_CODE) AS PAY_CODE_NAME, A.PAY_AMT, A.REFERENCE, A.REMARKS,"
    "       A.SEQ_NO1, A.U_DATE, B.TRACK_TWO, B.TRACK_TWO AS CARD_NO, B.AGREE_DATE, B.VALID_THRU, B.AGREE_NO,"
    "       COALESCE(B.HALBU_MONTH, 0) AS HALBU_MONTH, B.NORMAL_AGREE_YN"
    "  FROM DC030MS A"
    "  LEFT JOIN IA030MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.SALE_DATE = A.TASK_DATE AND B.POS_NO = '01'"
    "                     AND B.PAY_SEQ = A.SEQ_NO1 AND B.SALE_YN = 'Y'"
    "                     AND A.PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'CARD')"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"
    "   AND A.ITEM_STAT = :AITEM_STAT_NORMAL"
    "   AND A.RAISE_GUBUN IN (:ARAISE_GUBUN_RSVAMT, :ARAISE_GUBUN_DEPOSIT, :ARAISE_GUBUN_CO_AMT)"
    " ORDER BY A.U_DATE, A.TASK_DATE, A.SEQ_NO");

} // namespace

TfrmDZP010::TfrmDZP010(QWidget *owner, const QString &presetOperator, const Decimal &totalRoomRate,
                       const Decimal &totalRate, const Decimal &todayRate)
    : TfrmDZP001(owner), m_presetOperator(presetOperator)
{
    setObjectName(QStringLiteral("frmDZP010"));
    setWindowTitle(QStringLiteral("입금/삭제"));
    resize(860, 640);
    panSearch->hide();

    buildHeader(totalRoomRate, totalRate, todayRate);
    buildButtons();
    buildLines();
    qryQuery.setSql(kDepositLinesSql);

    payment = new TfrmDZM000(this, TfrmDZM000::Mode::Deposit, programId());
    payment->embedInto(panInfo);
    connect(payment, &TfrmDZM000::paymentSaved, this, [this] {
        runHandler([this] {
            bbtSearchClick();
            ShowStatusMessage(kDepositSaved);
        });
    });
    // the receipt's popup has closed: its completion is told here
    connect(payment, &TfrmDZM000::cashReceiptSaved, this, [this] { ShowStatusMessage(kDepositSaved); });
}

// The room and guest with the stay's rates over the list, and the panel the payment form fills.
void TfrmDZP010::buildHeader(const Decimal &totalRoomRate, const Decimal &totalRate, const Decimal &todayRate)
{
    auto *header = new QWidget(panMain);
    auto *h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("* 객실/단체번호"), header));
    wlbRoomNo = new TwLabel(header);
    wlbRoomNo->setObjectName(QStringLiteral("wlbRoomNo"));
    wlbRoomNo->setMinimumWidth(70);
    h->addWidget(wlbRoomNo);
    wlbGuestName = new TwLabel(header);
    wlbGuestName->setObjectName(QStringLiteral("wlbGuestName"));
    wlbGuestName->setMinimumWidth(120);
    h->addWidget(wlbGuestName);
    h->addStretch();
    lblRoomRate = new QLabel(QStringLiteral("객 실 요 금"), header);
    lblRoomRate->setObjectName(QStringLiteral("lblRoomRate"));
    h->addWidget(lblRoomRate);
    const auto amount = [&](const char *name, const Decimal &v) {
        auto *e = new TwNumEdit(header);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setValue(v);
        e->setVisible(v != Decimal());
        h->addWidget(e);
        return e;
    };
    nedTotalRoomRate = amount("nedTotalRoomRate", totalRoomRate);
    nedTotalRate = amount("nedTotalRate", totalRate);
    nedTodayRate = amount("nedTodayRate", todayRate);
    lblRoomRate->setVisible(totalRoomRate != Decimal() || totalRate != Decimal() || todayRate != Decimal());

    auto *main = static_cast<QVBoxLayout *>(panMain->layout());
    // the rates, the list and the payment form clear of the window's edges
    main->setContentsMargins(6, 6, 6, 6);
    main->insertWidget(0, header);
    lblInfo = new QLabel(panMain);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setStyleSheet(QStringLiteral("color: #a00000;"));
    main->addWidget(lblInfo);
    panInfo = new QWidget(panMain);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setMinimumHeight(300);
    main->addWidget(panInfo, 1);
}

// The delete button and the hot keys of the delete and of the payment means.
void TfrmDZP010::buildButtons()
{
    bbtDeleteMoney = new QPushButton(QStringLiteral("입금삭제(F5)"), panButtons);
    bbtDeleteMoney->setObjectName(QStringLiteral("bbtDeleteMoney"));
    bbtDeleteMoney->setFocusPolicy(Qt::NoFocus);
    bbtDeleteMoney->setMaximumWidth(120);
    // on the button row, left of the close button's stretch
    buttonRow()->insertWidget(0, bbtDeleteMoney);
    connect(bbtDeleteMoney, &QPushButton::clicked, this, [this] { runHandler([this] { DeleteMoney(); }); });
    bbtOK->hide();
    bbtOK->setEnabled(false);

    const auto hotkey = [this](const QString &text, const QKeySequence &key, auto handler) {
        auto *a = new QAction(text, this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, handler] { runHandler(handler); });
        addAction(a);
    };
    hotkey(QStringLiteral("선수금삭제"), QKeySequence(Qt::Key_F5), [this] { DeleteMoney(); });
    hotkey(QStringLiteral("입금수단변경"), QKeySequence(Qt::Key_F9),
           [this] { payment->StepPaymentMeans(true); });
    hotkey(QStringLiteral("입금수단역변경"), QKeySequence(Qt::SHIFT | Qt::Key_F9),
           [this] { payment->StepPaymentMeans(false); });
}

// The stay's payment lines.
void TfrmDZP010::buildLines()
{
    rgrGrid->setColumnSpecs({
        QStringLiteral("UPJANG_CODE;field=UPJANG_CODE;hidden"),
        QStringLiteral("RSV_NO;field=RSV_NO;hidden"),
        QStringLiteral("MANAGE_NO;field=MANAGE_NO;hidden"),
        QStringLiteral("입금일자;field=TASK_DATE;width=80;align=center;format=9999-99-99;0;;footer=text"),
        QStringLiteral("SEQ_NO;field=SEQ_NO;hidden"),
        QStringLiteral("RAISE_GUBUN;field=RAISE_GUBUN;hidden"),
        QStringLiteral("발생구분;field=RAISE_GUBUN_NAME;width=90"),
        QStringLiteral("PAY_CODE;field=PAY_CODE;hidden"),
        QStringLiteral("입금구분;field=PAY_CODE_NAME;width=90"),
        QStringLiteral("금액;field=PAY_AMT;width=90;align=right;format=,0;footer=sum"),
        QStringLiteral("참고1;field=REFERENCE;width=160"),
        QStringLiteral("참고2;field=REMARKS;width=200"),
        QStringLiteral("SEQ_NO1;field=SEQ_NO1;hidden"),
        QStringLiteral("U_DATE;field=U_DATE;hidden"),
        QStringLiteral("TRACK_TWO;field=TRACK_TWO;hidden"),
        QStringLiteral("CARD_NO;field=CARD_NO;hidden"),
        QStringLiteral("VALID_THRU;field=VALID_THRU;hidden"),
        QStringLiteral("AGREE_NO;field=AGREE_NO;hidden"),
        QStringLiteral("HALBU_MONTH;field=HALBU_MONTH;hidden"),
        QStringLiteral("NORMAL_AGREE_YN;field=NORMAL_AGREE_YN;hidden"),
    });
    rgrGrid->setFooterVisible(true);
    rgrGrid->OnRowEnter = [this](int) { lineChanged(); };
}

TfrmDZP010::~TfrmDZP010() = default;

void TfrmDZP010::FormCreate()
{
    TfrmDZP001::FormCreate();
    if (stbMessage)
        stbMessage->setPanelText(0, QStringLiteral("DZP010"));
}

void TfrmDZP010::FormActivate()
{
    TfrmDZP001::FormActivate();
    if (!m_placed) {
        m_placed = true;
        if (QScreen *s = screen())
            move(x(), s->geometry().height() - height() - 30);
    }
}

bool TfrmDZP010::event(QEvent *e)
{
    return TfrmDZP001::event(e);
}

QString TfrmDZP010::line(QStringView field) const
{
    return cdsQuery.recNo() < 0 ? QString() : cdsQuery.fieldByName(field).asString();
}

void TfrmDZP010::bbtSearchClick()
{
    m_taskDate = GetTaskDate();
    QString upjang, rsvNo, manageNo, guest;
    if (!FindInHouseStayAnyUpjang(wlbRoomNo->text(), upjang, rsvNo, manageNo, guest)) {
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다."));
        m_closing = true;
        done(QDialog::Accepted);
        throw EAbort();
    }
    m_upjang = upjang;
    m_rsvNo = rsvNo;
    m_manageNo = manageNo;
    wlbGuestName->setText(guest);
    payment->SetPaymentContext({.upjang = upjang,
                                .rsvNo = rsvNo,
                                .manageNo = manageNo,
                                .roomNo = wlbRoomNo->text(),
                                .presetOperator = m_presetOperator});
    qryQuery.bind(u"ARAISE_GUBUN", QStringLiteral("DC003"))
        .bind(u"APAY_CODE", QStringLiteral("Z0016"))
        .bind(u"AUPJANG_CODE", upjang)
        .bind(u"ARSV_NO", rsvNo)
        .bind(u"AMANAGE_NO", manageNo)
        .bind(u"AITEM_STAT_NORMAL", QStringLiteral("N"))
        .bind(u"ARAISE_GUBUN_RSVAMT", QStringLiteral("20"))
        .bind(u"ARAISE_GUBUN_DEPOSIT", QStringLiteral("21"))
        .bind(u"ARAISE_GUBUN_CO_AMT", QStringLiteral("30"));
    cdsQuery.close();
    cdsQuery.open();
    Decimal sum;
    for (int r = 0; r < cdsQuery.recordCount(); ++r)
        sum += Decimal::fromString(cdsQuery.value(r, cdsQuery.fieldIndex(u"PAY_AMT")));
    rgrGrid->setFooterText(3, QString::number(cdsQuery.recordCount()));
    rgrGrid->setFooterText(9, cdsQuery.isEmpty()
                                  ? QStringLiteral("0")
                                  : QLocale(QLocale::English).toString(qlonglong(sum.toDouble())));
    lineChanged();
    payment->PageControl1Change();
}

void TfrmDZP010::lineChanged()
{
    const bool today = !cdsQuery.isEmpty() && line(u"TASK_DATE") == m_taskDate;
    bbtDeleteMoney->setEnabled(today);
    // a card line approved outside the program (its sale is listed with card lines only)
    if (!cdsQuery.isEmpty() && line(u"NORMAL_AGREE_YN") == QLatin1String("N"))
        lblInfo->setText(QStringLiteral(
            "* 이지체크로 승인된 내역입니다. 승인취소된 전표의 승인번호를 입력하여 주십시요."));
    else
        lblInfo->clear();
}

void TfrmDZP010::DeleteMoney()
{
    if (cdsQuery.isEmpty() || cdsQuery.recNo() < 0)
        return;
    if (line(u"TASK_DATE") != m_taskDate) {
        ShowErrorDialog(QStringLiteral("전일자에 입금된 항목은 입금삭제가 불가능합니다."));
        return;
    }
    if (!bbtDeleteMoney->isEnabled())
        return;
    const QString payCode = line(u"PAY_CODE");
    // lines this popup cannot reverse are refused before any question: the payment means
    // say which (DZM000_MEANS)
    const std::vector<TPaymentMeans> means = GetPaymentMeans();
    const TPaymentMeans *m = FindPaymentMeans(means, payCode);
    if (!m || !m->reversible) {
        ShowErrorDialog(QStringLiteral("프로그램에 반영되지 않은 입금수단입니다."));
        return;
    }
    if (!AskDialog(QStringLiteral("발생일자 : ") + FormatDate8(line(u"TASK_DATE")) + QStringLiteral("\r\r") +
                   QStringLiteral("입금구분 : ") + line(u"PAY_CODE_NAME") + QStringLiteral("\r\r") +
                   QStringLiteral("입금금액 : ") + line(u"PAY_AMT") + QStringLiteral("\r\r\r") +
                   QStringLiteral("입금된 항목을 삭제하시겠습니까.?")))
        return;
    const bool easyCheck = m->backing == Backing::Card && line(u"NORMAL_AGREE_YN") == QLatin1String("N");
    m_typedAgreeNo.clear();
    if (easyCheck) {
        QString no;
        if (!InputWorkReason(QStringLiteral("승인번호 입력"), no))
            return;
        if (no.size() > 8) {
            ShowErrorDialog(
                QStringLiteral("승인번호는 최대 8자리입니다.\r\r입력하신 승인번호는 다음과 같습니다.\r\r") +
                no + QStringLiteral(" : ") + QString::number(no.size()) + QStringLiteral("자리"));
            return;
        }
        m_typedAgreeNo = no;
    } else if (payCode == QLatin1String("210")) {
        ShowInfo(QStringLiteral(
            "입금취소된 예약금은 재입실시 재사용됩니다. \r\r예약금 환불시에는 '퇴실정산'의 예약금환불 계정을 사용하십시요."));
    }
    if (m->cash && m->sign > 0) {
        const qint64 open = GetCashPaidAmount(line(u"UPJANG_CODE"), line(u"RSV_NO"), line(u"MANAGE_NO"),
                                              QStringLiteral("01"), wlbRoomNo->text());
        if (Decimal::fromInt(open) < Decimal::fromString(line(u"PAY_AMT"))) {
            ShowErrorDialog(QStringLiteral(
                "입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0"));
            return;
        }
    }
    m_reason.clear();
    if (!InputWorkReason(QStringLiteral("삭제사유 또는 참고사항 입력"), m_reason))
        return;
    if (!ConfirmOperatorPassword(QStringLiteral("DZP010"), true))
        return;
    deletePayment(*m);
}

// The reversal of the selected line: the server writes it from the line it names and
// moves the locker, voucher, prepaid-account and refund-request ledgers back with it; a
// card's cancellation carries the terminal's answer, or the approval number typed from
// the slip of one cancelled outside the program.
TPayment TfrmDZP010::reversalOf(const TPaymentMeans &means, bool programCard) const
{
    TPayment r;
    r.upjang = line(u"UPJANG_CODE");
    r.rsvNo = line(u"RSV_NO");
    r.manageNo = line(u"MANAGE_NO");
    r.roomNo = wlbRoomNo->text();
    r.taskDate = m_taskDate;
    r.reverses = {line(u"TASK_DATE"), line(u"SEQ_NO")};
    r.raise = line(u"RAISE_GUBUN");
    r.payCode = means.payCode;
    r.amount = Decimal::fromString(line(u"PAY_AMT"));
    r.reference = line(u"REFERENCE");
    r.remarks = m_reason;
    r.dong = CurDongCode;
    if (means.backing != Backing::Card)
        return r;
    TPaymentCard &c = r.card;
    if (programCard) {
        c = CardApprovalOf(m_card); // with the customer's signature of the cancellation
    } else {
        c.agreeNo = m_typedAgreeNo;
        GetCardCompanyInfo(GetTrackCardNo(line(u"CARD_NO")).remove(u'-'), c.companyCode, c.companyName,
                           c.issueCode, c.issueName, c.joinNo);
    }
    c.cardNo = programCard ? m_clearCardNo : line(u"CARD_NO");
    c.months = line(u"HALBU_MONTH");
    c.orgAgreeNo = line(u"AGREE_NO");
    return r;
}

// Reverses the selected line. A card approved through the program is cancelled at the
// card terminal first, outside any transaction, so no row of the stay is held while the
// terminal takes its time; then the reversal and the cancellation's record are written
// in one transaction. A write that is not stored leaves the cancellation remembered for
// this line: the retry records it without cancelling the card a second time.
void TfrmDZP010::deletePayment(const TPaymentMeans &means)
{
    // a card line stands on its card sale: its deletion records the cancellation, and one
    // approved through the program is cancelled at the terminal first
    const bool cardLine = means.backing == Backing::Card;
    const bool programCard = cardLine && line(u"NORMAL_AGREE_YN") == QLatin1String("Y");
    m_taskDate = GetTaskDate();
    ShowStatusMessage(QString());
    struct Wipe
    {
        QString &s;
        ~Wipe() { WipeText(s); }
    } wipe{m_clearCardNo};
    if (programCard && !readClearCardNo())
        return;

    // One key per deletion: a retry of the same line's deletion after an unknown outcome
    // sends it again, another line takes a new one.
    const QString fingerprint =
        QStringList{line(u"UPJANG_CODE"), line(u"RSV_NO"),   line(u"MANAGE_NO"), line(u"TASK_DATE"),
                    line(u"SEQ_NO"),      line(u"PAY_CODE"), line(u"PAY_AMT")}
            .join(u'|');
    if (fingerprint != m_clientKeyFor) {
        m_clientKey.done();
        m_clientKeyFor = fingerprint;
    }

    // the terminal's work, before the transaction
    if (programCard && !cancelCardAndDelete())
        return;
    const bool cardCancelled = programCard;
    SaveOptions o;
    o.owner = this;
    o.confirm = SaveOptions::Confirm::Given;
    o.report = SaveOptions::Report::Caller;
    o.afterFailure = SaveOptions::AfterFailure::PassOn;
    TPayment reversal = reversalOf(means, programCard);
    reversal.clientKey = m_clientKey.key();
    TPaymentWritten written;
    try {
        RunSave(o, [&](const WriteAuthor &author) { written = WritePayment(reversal, author); });
    } catch (const EAbort &) {
        m_clientKey.done(); // rolled back: nothing of this key was stored
        if (cardCancelled)
            tellCancelledNotStored(QString());
        return;
    } catch (const std::exception &e) {
        const QString text = SaveErrorText(e);
        const auto *db = dynamic_cast<const EDatabaseError *>(&e);
        const auto *app = dynamic_cast<const EAppError *>(&e);
        int outcome = 0; // 1 stored, 0 not stored, -1 unknown
        if (db && db->outcomeUnknown())
            outcome = TfrmDZM000::resolveUnknownCommit();
        else if (app && app->message() == EarlierSaveDoneText)
            outcome = 1;
        if (outcome >= 0)
            m_clientKey.done(); // known: the next deletion never sends this key again
        if (outcome > 0 && !cardCancelled) {
            bbtSearchClick(); // the deletion stands
            rgrGrid->setFocus();
            return;
        }
        if (outcome > 0) {
            // stored with the card's cancellation: as any stored deletion
            finishCardDeletion(written.seqNo, written.signLost);
            return;
        }
        if (cardCancelled) {
            // an unanswered commit resolved as not stored is told as such
            tellCancelledNotStored(outcome == 0 && db && db->outcomeUnknown()
                                       ? QStringLiteral("입금삭제는 저장되지 않았습니다.")
                                       : text);
        } else if (outcome == 0 && db && db->outcomeUnknown()) {
            // the unanswered commit is known now: say so, not that it is unknown
            ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r입금삭제는 저장되지 않았습니다."));
        } else if (!text.isEmpty()) {
            ShowErrorDialog(SaveFailureMessage(e, QStringLiteral("오류가 발생되었습니다.\r\r")));
        }
        return;
    }
    m_clientKey.done();
    if (programCard) {
        finishCardDeletion(written.seqNo, written.signLost);
        return;
    }
    bbtSearchClick();
    rgrGrid->setFocus();
}

// The card network has cancelled the sale, the folio still shows it: logged for
// reconciliation and told; the cancellation stays remembered for the retry.
void TfrmDZP010::tellCancelledNotStored(const QString &text)
{
    WriteCardModuleLog(QStringLiteral("승인취소후 저장오류"),
                       MaskCardNo(line(u"CARD_NO")) + QStringLiteral(" 원승인번호 ") + line(u"AGREE_NO") +
                           QStringLiteral(" 취소승인번호 ") + m_card.AGREE_NO + QStringLiteral(" 금액 ") +
                           line(u"PAY_AMT"));
    ShowErrorDialog(
        text +
        QStringLiteral(
            "\r\r\r\r신용카드는 정상적으로 승인취소되었으나 데이타 저장시 오류가 발생되었습니다.\r\r전산실로 문의하십시요."));
}

// A stored deletion of a card line cancelled at the terminal: the remembered cancellation
// is spent, the cancellation slip printed (when the reversal's sequence is known).
void TfrmDZP010::finishCardDeletion(const QString &seqNo, bool signLost)
{
    m_doneCancels.remove(lineKey());
    if (signLost)
        ShowErrorDialog(
            QStringLiteral("주의\r\r\r\r신용카드 취소 승인 후 전자서명 자료를 등록하지 못했습니다.\r\r"
                           "고객에게 서명받으세요."));
    ClearCardRecord(m_card);
    if (!seqNo.isEmpty())
        PrintCardReceipt(m_upjang, m_rsvNo, m_manageNo, m_taskDate, seqNo); // the cancellation slip
    bbtSearchClick();
    rgrGrid->setFocus();
}

QString TfrmDZP010::lineKey() const
{
    return line(u"UPJANG_CODE") + u'|' + line(u"TASK_DATE") + u'|' + line(u"SEQ_NO");
}

bool TfrmDZP010::readClearCardNo()
{
    // In a transaction of its own, so the record of who read it stays whatever the
    // deletion then does.
    SaveOptions o;
    o.owner = this;
    o.confirm = SaveOptions::Confirm::Given;
    try {
        return RunSave(o, [&](const WriteAuthor &author) {
            StoredProc p(&frmZZD000->dbsDB);
            p.setProcName(QStringLiteral("PR_DZP010_01"));
            p.bind(u"AUPJANG_CODE", line(u"UPJANG_CODE"))
                .bind(u"ASALE_DATE", line(u"TASK_DATE"))
                .bind(u"APAY_SEQ", line(u"SEQ_NO1"))
                .execChecked(author);
            m_clearCardNo = p.paramByName(u"ACARD_NO").asString();
        });
    } catch (const EAbort &) {
        return false;
    }
}

bool TfrmDZP010::cancelCardAndDelete()
{
    if (const auto done = m_doneCancels.constFind(lineKey()); done != m_doneCancels.cend()) {
        // the terminal cancelled it on an earlier try whose deletion was not stored
        m_card = *done;
        return true;
    }
    payment->ShowCardBusy(true);
    struct Hide
    {
        TfrmDZM000 *f;
        ~Hide() { f->ShowCardBusy(false); }
    } hide{payment};
    ClearCardRecord(m_card);
    m_card.DONG = CurDongCode;
    m_card.BILL_NO = wlbRoomNo->text();
    QString data = m_clearCardNo;
    // the approval's own day names it at the card network, not the business date
    const QString orgDate = line(u"AGREE_DATE").isEmpty() ? line(u"TASK_DATE") : line(u"AGREE_DATE");
    TCardRequest request;
    request.paySeqKey = m_card.DONG;
    request.billKey = m_card.BILL_NO;
    request.cardData = data;
    request.keyed = IsShortTrack(data, ShortTrackForm::Second);
    request.date = GetTaskDate();
    request.installment = line(u"HALBU_MONTH").toInt();
    request.amount = Decimal::fromString(line(u"PAY_AMT"));
    request.approve = false;
    request.orgApprovalNo = line(u"AGREE_NO");
    request.orgDate = orgDate;
    const TCardAnswer answer = ApproveCard(request);
    WipeText(request.cardData);
    WipeText(data);
    TakeCardAnswer(m_card, answer);
    if (!answer.ok) {
        ShowErrorDialog(QStringLiteral("신용카드 승인취소실패\r\r") + m_card.RESP_CODE +
                        QStringLiteral("\r\r") + m_card.RESP_MSG);
        return false;
    }
    m_doneCancels.insert(lineKey(), m_card);
    return true;
}

void TfrmDZP010::bbtCloseClick()
{
    if (!m_rsvNo.isEmpty() && !m_closing) {
        // reservation cash deposits without a cash receipt: a reminder, then the receipt
        LookupQuery q(QStringLiteral(
            "SELECT MAX(A.RSV_AMT) AS RSV_AMT, MAX(B.TRACK_TWO) AS RSV_NO FROM (SELECT MAX(A.RSV_NO) AS RSV_NO,"
            " SUM(A.RSV_AMT) AS RSV_AMT FROM CB010MS A, CA010MS B WHERE A.RSV_NO = :ARSV_NO AND A.RSV_NO = B.RSV_NO"
            " AND A.IPGUM_YN = 'Y' AND A.RSV_NO IS NOT NULL AND A.PAY_CODE = '115') A"
            " LEFT JOIN IA035MS B ON A.RSV_NO = B.TRACK_TWO"));
        q.bind(u"ARSV_NO", m_rsvNo).open();
        if (!q.text(u"RSV_AMT").isEmpty() && q.text(u"RSV_NO").isEmpty()) {
            ShowInfo(QStringLiteral("예약선수금중 예금이 존재 합니다. 현금영수증을 발행 하십시오."));
            TCashReceiptContext c;
            c.upjang = CurUpjangCode;
            c.rsvNo = m_rsvNo;
            c.manageNo = m_manageNo;
            c.saleDate = GetTaskDate();
            c.roomNo = wlbRoomNo->text();
            ShowCashReceiptIssue(c, QStringLiteral("DZP010"));
        }
    }
    setResult(QDialog::Accepted);
    done(QDialog::Accepted);
}
