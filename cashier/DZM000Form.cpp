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
#include "app/forms/DZI000.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "card/DWCard.h"
#include "card/DZM000.h"
#include "common/MasterLookup.h"
#include "common/Numbering.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"
#include "platform/Connection.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

struct TfrmDZM000::Page
{
    int tag = 0;
    QWidget *panel = nullptr;
    QWidget *first = nullptr;     // focused when the page is chosen
    TwNumEdit *amount = nullptr;  // the page's amount input
    QList<QWidget *> order;       // inputs in tab order; Enter in the last saves
    QString code() const { return QString::number(tag); }
};

namespace {

const QString kBusyText = QStringLiteral("신용카드 승인요청 중...");
const QString kCardSaveFailed = QStringLiteral("신용카드 정상 승인 후 데이타 저장시 오류가 발생되었습니다.");

Decimal amountOf(const TwNumEdit *e)
{
    return e ? Decimal::fromString(e->valueText()) : Decimal();
}

bool isZero(const Decimal &d)
{
    return d.isZero();
}

bool isNegative(const Decimal &d)
{
    return d.isNegative();
}

QString decimalText(const Decimal &d)
{
    return d.toString().isEmpty() ? QStringLiteral("0") : d.toString();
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

} // namespace

TfrmDZM000::TfrmDZM000(QWidget *owner, Mode mode, const QString &programId)
    : QWidget(owner), m_depositMode(mode == Mode::Deposit), m_programId(programId)
{
    setObjectName(QStringLiteral("frmDZM000"));
    buildUi();
    ApplyFormStyle(this);
    m_taskDate = GetTaskDate();

    // the configured pay codes; the others' pages go
    QStringList configured;
    {
        LookupQuery q(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :APAY_CODE"
                                     " AND DETAIL > ' ' AND ITEM1 = 'Y' ORDER BY DETAIL"));
        q.bind(u"APAY_CODE", QStringLiteral("Z0016")).open();
        for (q.query().first(); !q.query().eof(); q.query().next())
            configured << q.text(u"DETAIL");
    }
    const auto drop = [this](auto keep) {
        for (int i = int(m_pages.size()) - 1; i >= 0; --i) {
            if (keep(m_pages[i]->tag))
                continue;
            PageControl1->removeWidget(m_pages[i]->panel);
            m_pages[i]->panel->hide();
            delete m_pages[i];
            m_pages.erase(m_pages.begin() + i);
        }
    };
    drop([&](int tag) { return configured.contains(QString::number(tag)); });

    if (!m_depositMode) {
        if (configured.contains(QStringLiteral("160"))) {
            m_tickets.push_back({{}, QStringLiteral("상품권 선택"), {}, {}, QStringLiteral("0")});
            QStringList items{QStringLiteral("상품권 선택")}, values{QString()};
            LookupQuery q(QStringLiteral("SELECT DETAIL, DETAIL_NAME, ITEM2 AS SELF_YN, NVL(ITEM6, '0') AS PUB_AMT,"
                                         " ITEM7 AS MAIN_NO FROM ZX010MS WHERE HEAD = :ATICKET_KIND AND ITEM1 = 'Y'"
                                         " AND ITEM4 = :ATICKET_KIND_GOODS ORDER BY DETAIL"));
            q.bind(u"ATICKET_KIND", QStringLiteral("K0006")).bind(u"ATICKET_KIND_GOODS", QStringLiteral("600")).open();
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
    } else {
        drop([](int tag) { return tag == 110 || tag == 120 || tag == 125; });
        sbtTrust->setEnabled(false);
        sbtRefund1->setEnabled(false);
        for (QAction *a : PopupMenu1->actions())
            a->setEnabled(a->data().toInt() == 125);
    }
    if (!m_pages.empty())
        PageControl1->setCurrentWidget(m_pages.front()->panel);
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
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char *name, const QString &text, int tag) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setProperty("tag", tag);
        b->setMinimumSize(70, 30);
        b->setFocusPolicy(Qt::NoFocus);
        barLayout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, tag] {
            RunAction([&] {
                if (ShowPayPage(QString::number(tag)))
                    PageControl1Change();
            });
        });
        return b;
    };
    sbtCash = button("sbtCash", QStringLiteral("현금"), 110);
    sbtCard = button("sbtCard", QStringLiteral("신용카드"), 120);
    sbtTrust = button("sbtTrust", QStringLiteral("외상"), 170);
    sbtRefund1 = button("sbtRefund1", QStringLiteral("Refund1"), 310);
    sbtETC = new QToolButton(bar);
    sbtETC->setObjectName(QStringLiteral("sbtETC"));
    sbtETC->setText(QStringLiteral("기타"));
    sbtETC->setMinimumSize(70, 30);
    sbtETC->setFocusPolicy(Qt::NoFocus);
    barLayout->addWidget(sbtETC);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setStyleSheet(QStringLiteral("QMenu::item { min-width: 70px; min-height: 30px; }"));
    const std::pair<const char *, std::pair<QString, int>> entries[] = {
        {"N1", {QStringLiteral("이지체크"), 125}},     {"N2", {QStringLiteral("락카후불"), 140}},
        {"N3", {QStringLiteral("단체후불"), 150}},     {"N6", {QStringLiteral("상품권"), 160}},
        {"N4", {QStringLiteral("예약금환불"), 210}},   {"Refund21", {QStringLiteral("Package"), 320}},
        {"N5", {QStringLiteral("선수금대체"), 430}},   {"Corin", {QStringLiteral("CR 휴"), 340}},
        {"CR1", {QStringLiteral("Package"), 330}}};
    for (const auto &[name, e] : entries) {
        QAction *a = PopupMenu1->addAction(e.first);
        a->setObjectName(QString::fromLatin1(name));
        a->setData(e.second);
        a->setVisible(e.second != 330);
        const int tag = e.second;
        connect(a, &QAction::triggered, this, [this, tag] {
            RunAction([&] {
                if (ShowPayPage(QString::number(tag)))
                    PageControl1Change();
            });
        });
    }
    connect(sbtETC, &QToolButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    barLayout->addStretch();
    auto *hints = new QLabel(QStringLiteral(">> 입금수단 변경 (F9)\n>> 입금확인 : ENTER"), bar);
    hints->setObjectName(QStringLiteral("lblHints"));
    barLayout->addWidget(hints);
    root->addWidget(bar);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1, 1);

    // One page: grey title, notes, then rows of caption + input.
    struct Builder
    {
        TfrmDZM000 *form;
        Page *page;
        QVBoxLayout *body;
        QWidget *row(const QString &caption, QWidget *input, QWidget *extra = nullptr)
        {
            auto *r = new QWidget(page->panel);
            auto *h = new QHBoxLayout(r);
            h->setContentsMargins(0, 0, 0, 0);
            auto *c = new QLabel(caption, r);
            c->setMinimumWidth(110);
            h->addWidget(c);
            input->setParent(r);
            const bool memo = qobject_cast<QPlainTextEdit *>(input) || qobject_cast<QLabel *>(input);
            input->setMaximumWidth(memo ? 480 : 220);
            h->addWidget(input, 1);
            if (extra) {
                extra->setParent(r);
                extra->setMaximumWidth(qobject_cast<QToolButton *>(extra) ? 24 : 220);
                h->addWidget(extra, 1);
            }
            h->addStretch(1);
            body->addWidget(r);
            return r;
        }
    };
    const auto newPage = [this](int tag, const char *name, const QString &title, const QStringList &notes) {
        auto *p = new Page;
        p->tag = tag;
        p->panel = new QWidget(PageControl1);
        p->panel->setObjectName(QString::fromLatin1(name));
        p->panel->setProperty("tag", tag);
        auto *v = new QVBoxLayout(p->panel);
        v->setContentsMargins(4, 4, 4, 4);
        auto *t = new QLabel(title, p->panel);
        t->setObjectName(QString::fromLatin1(name) + QStringLiteral("Title"));
        t->setStyleSheet(QStringLiteral("background: #808080; color: white; font-weight: bold; padding: 3px;"));
        v->addWidget(t);
        for (const QString &n : notes)
            v->addWidget(noteLabel(n, p->panel));
        PageControl1->addWidget(p->panel);
        m_pages.push_back(p);
        return Builder{this, p, v};
    };
    const auto num = [](const char *name, int maxDigits = 12) {
        auto *e = new TwNumEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxDigits(maxDigits);
        e->setAllowFraction(false);
        return e;
    };
    const auto edit = [](const char *name, int maxLen, int tag) {
        auto *e = new TwEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLen);
        e->setTag(tag);
        return e;
    };
    const auto label = [](const char *name) {
        auto *l = new TwLabel;
        l->setObjectName(QString::fromLatin1(name));
        l->setBorderStyle(TwLabel::Sunken);
        return l;
    };
    const auto numLabel = [](const char *name) {
        auto *l = new TwNumLabel;
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto memo = [](const char *name) {
        auto *m = new QPlainTextEdit;
        m->setObjectName(QString::fromLatin1(name));
        m->setMaximumHeight(48);
        return m;
    };
    const auto picker = [](const char *name) {
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const auto mask = [](const char *name) {
        auto *m = new TwMaskEdit;
        m->setObjectName(QString::fromLatin1(name));
        m->setEditMask(QStringLiteral("99-99;0; "));
        m->setTag(11);
        return m;
    };

    { // 110 cash
        Builder b = newPage(110, "tshCash", QStringLiteral("현금"), {QStringLiteral("현금으로 입금처리를 합니다.")});
        nedCash = num("nedCash");
        b.row(QStringLiteral("입 금 금 액"), nedCash);
        PreCardCheck = new QCheckBox(QStringLiteral("선불카드 번호"));
        PreCardCheck->setObjectName(QStringLiteral("PreCardCheck"));
        PreCardNum = edit("PreCardNum", 20, 12);
        PreCardNum->setFocusPolicy(Qt::ClickFocus);
        PreCardCheck->setFocusPolicy(Qt::ClickFocus);
        b.row(QString(), PreCardCheck, PreCardNum);
        b.body->addStretch();
        b.page->first = nedCash;
        b.page->amount = nedCash;
        b.page->order = {nedCash};
    }
    { // 120 card
        Builder b = newPage(120, "tshCard", QStringLiteral("신용카드"),
                            {QStringLiteral("프로그램을 통하여 신용카드 승인을 요청합니다.\n카드 Reading 후 잠시 기다리십시요.")});
        nedCard = num("nedCard");
        edtCardNo = edit("edtCardNo", 100, 12);
        medValidThru = mask("medValidThru");
        nedHalbuMonth = num("nedHalbuMonth", 2);
        wlbCardCompName = label("wlbCardCompName");
        wlbCardJoinNo = label("wlbCardJoinNo");
        wlbAgreeNo = label("wlbAgreeNo");
        b.row(QStringLiteral("입 금 금 액"), nedCard);
        b.row(QStringLiteral("카 드 번 호"), edtCardNo);
        b.row(QStringLiteral("유 효 기 간"), medValidThru);
        b.row(QStringLiteral("할 부 개 월"), nedHalbuMonth);
        b.row(QStringLiteral("카 드 사"), wlbCardCompName, wlbCardJoinNo);
        b.row(QStringLiteral("승 인 번 호"), wlbAgreeNo);
        b.body->addStretch();
        panTask = new QLabel(kBusyText, b.page->panel);
        panTask->setObjectName(QStringLiteral("panTask"));
        panTask->setStyleSheet(
            QStringLiteral("background: #fff4c0; border: 2px solid #c08000; font-size: 14pt; font-weight: bold;"));
        static_cast<QLabel *>(panTask)->setAlignment(Qt::AlignCenter);
        panTask->hide();
        b.page->first = nedCard;
        b.page->amount = nedCard;
        b.page->order = {nedCard, edtCardNo, medValidThru, nedHalbuMonth};
    }
    { // 125 EasyCheck
        Builder b = newPage(125, "tshCard2", QStringLiteral("이지체크"),
                            {QStringLiteral("이지체크(전화선)기를 통하여 승인된 내역을 입력합니다."),
                             QStringLiteral("실제로 승인처리는 이루어지지 않습니다.")});
        edtCardNo2 = edit("edtCardNo2", 100, 12);
        medValidThru2 = mask("medValidThru2");
        medValidThru2->setReadOnly(true);
        SetTabStop(medValidThru2, false);
        nedCard2 = num("nedCard2");
        nedHalbuMonth2 = num("nedHalbuMonth2", 2);
        edtAgreeNo2 = edit("edtAgreeNo2", 8, 11);
        wlbCardCompName2 = label("wlbCardCompName2");
        wlbCardJoinNo2 = label("wlbCardJoinNo2");
        b.row(QStringLiteral("카 드 번 호"), edtCardNo2);
        b.row(QStringLiteral("유 효 기 간"), medValidThru2);
        b.row(QStringLiteral("입 금 금 액"), nedCard2);
        b.row(QStringLiteral("할 부 개 월"), nedHalbuMonth2);
        b.row(QStringLiteral("승 인 번 호"), edtAgreeNo2);
        b.row(QStringLiteral("카 드 사"), wlbCardCompName2, wlbCardJoinNo2);
        b.body->addStretch();
        b.page->first = edtCardNo2;
        b.page->amount = nedCard2;
        b.page->order = {edtCardNo2, medValidThru2, nedCard2, nedHalbuMonth2, edtAgreeNo2};
    }
    { // 140 golf locker
        Builder b = newPage(140, "tshGolfDefer", QStringLiteral("락카후불"),
                            {QStringLiteral("현재 내장중인 골프장의 락카를 대상으로 후불처리를 합니다.")});
        edtLockerNo = edit("edtLockerNo", 4, 11);
        sbtSearchLockerNo = picker("sbtSearchLockerNo");
        wlbComeName = label("wlbComeName");
        wlbLockerSeq = label("wlbLockerSeq");
        nedGolfDefer = num("nedGolfDefer");
        b.row(QStringLiteral("락 카 번 호"), edtLockerNo, sbtSearchLockerNo);
        b.row(QStringLiteral("내 장 객"), wlbComeName, wlbLockerSeq);
        b.row(QStringLiteral("입 금 금 액"), nedGolfDefer);
        b.body->addStretch();
        b.page->first = edtLockerNo;
        b.page->amount = nedGolfDefer;
        b.page->order = {edtLockerNo, nedGolfDefer};
        connect(sbtSearchLockerNo, &QToolButton::clicked, this, [this] { RunAction([&] { pickLocker(); }); });
    }
    { // 150 group
        Builder b = newPage(150, "tshGroupDefer", QStringLiteral("단체후불"),
                            {QStringLiteral("행사가 진행중인 단체를 대상으로 후불처리를 합니다.")});
        edtEventNo = edit("edtEventNo", 10, 11);
        edtEventNo->setReadOnly(true);
        sbtSearchEventNo = picker("sbtSearchEventNo");
        sbtSearchEventNo->setEnabled(false);
        wlbEventName = label("wlbEventName");
        wlbEventCode = label("wlbEventCode");
        wlbGroupChargeCode = label("wlbGroupChargeCode");
        nedGroupDefer = num("nedGroupDefer");
        b.row(QStringLiteral("단 체 번 호"), edtEventNo, sbtSearchEventNo);
        b.row(QStringLiteral("행 사 명"), wlbEventName);
        b.row(QStringLiteral("* 연회행사구분"), wlbEventCode);
        b.row(QStringLiteral("* 결 제 구 분"), wlbGroupChargeCode);
        b.row(QStringLiteral("입 금 금 액"), nedGroupDefer);
        b.body->addStretch();
        b.page->first = edtEventNo;
        b.page->amount = nedGroupDefer;
        b.page->order = {edtEventNo, nedGroupDefer};
        connect(sbtSearchEventNo, &QToolButton::clicked, this, [this] { RunAction([&] { pickEvent(); }); });
    }
    { // 160 voucher
        Builder b = newPage(160, "tshTicket", QStringLiteral("상품권"),
                            {QStringLiteral("(자사/타사)상품권으로 입금처리를 합니다."),
                             QStringLiteral("타사상품권의 경우 정확한 상품권의 종류를 입력하셔야 합니다.")});
        cboTicketKind = new TwCombo;
        cboTicketKind->setObjectName(QStringLiteral("cboTicketKind"));
        edtTicketNo = edit("edtTicketNo", 10, 11);
        nlbPubAmt = numLabel("nlbPubAmt");
        nlbRestAmt = numLabel("nlbRestAmt");
        nedTicket = num("nedTicket");
        b.row(QStringLiteral("상품권 종류"), cboTicketKind);
        b.row(QStringLiteral("상품권 번호"), edtTicketNo);
        b.row(QStringLiteral("발행/잔여금액"), nlbPubAmt, nlbRestAmt);
        b.row(QStringLiteral("입 금 금 액"), nedTicket);
        b.body->addStretch();
        b.page->first = cboTicketKind;
        b.page->amount = nedTicket;
        b.page->order = {cboTicketKind, edtTicketNo, nedTicket};
        connect(cboTicketKind, &QComboBox::currentIndexChanged, this,
                [this] { RunAction([&] { ticketKindChanged(); }); });
    }
    { // 170 credit
        Builder b = newPage(170, "tshTrust", QStringLiteral("외상"),
                            {QStringLiteral("외상가능고객으로 등록된 회원을 대상으로 외상처리를 합니다."),
                             QStringLiteral("Zevidev 의 경우 외상으로 처리하십시요. (회원번호 : '9900000001')")});
        edtTrustMemberNo = edit("edtTrustMemberNo", 10, 11);
        sbtSearchTrustMemberNo = picker("sbtSearchTrustMemberNo");
        wlbTrustMemberName = label("wlbTrustMemberName");
        lblTrustInfo = new QLabel;
        lblTrustInfo->setObjectName(QStringLiteral("lblTrustInfo"));
        // room for its two lines before a customer is looked up, so the rows below stay put
        lblTrustInfo->setMinimumHeight(2 * lblTrustInfo->fontMetrics().lineSpacing() + 2);
        nedTrust = num("nedTrust");
        mmoTrust = memo("mmoTrust");
        b.row(QStringLiteral("회 원 번 호"), edtTrustMemberNo, sbtSearchTrustMemberNo);
        b.row(QStringLiteral("회 원 명"), wlbTrustMemberName);
        b.row(QString(), lblTrustInfo);
        b.row(QStringLiteral("* 외 상 금 액"), nedTrust);
        b.row(QStringLiteral("참 고 사 항"), mmoTrust);
        b.body->addStretch();
        b.page->first = edtTrustMemberNo;
        b.page->amount = nedTrust;
        b.page->order = {edtTrustMemberNo, nedTrust, mmoTrust};
        connect(sbtSearchTrustMemberNo, &QToolButton::clicked, this,
                [this] { RunAction([&] { pickTrustMember(); }); });
    }
    { // 210 reservation deposit refund
        Builder b = newPage(210, "tshRefundRsvAmt", QStringLiteral("예약금 환불"),
                            {QStringLiteral("재무팀으로 예약금 환불신청을 합니다."),
                             QStringLiteral("재입실시 환불된 예약금은  반영되지 않습니다.")});
        nedRefundRsvAmt = num("nedRefundRsvAmt");
        mmoRefundRsvAmt = memo("mmoRefundRsvAmt");
        b.row(QStringLiteral("* 환 불 금 액"), nedRefundRsvAmt);
        b.row(QStringLiteral("참 고 사 항"), mmoRefundRsvAmt);
        b.body->addStretch();
        b.page->first = nedRefundRsvAmt;
        b.page->amount = nedRefundRsvAmt;
        b.page->order = {nedRefundRsvAmt, mmoRefundRsvAmt};
    }
    { // 310 refund on the spot
        Builder b = newPage(310, "tshRefund1", QStringLiteral("Refund 1"), {QStringLiteral("현장 환불처리를 합니다.")});
        nedRefund1 = num("nedRefund1");
        b.row(QStringLiteral("환 불 금 액"), nedRefund1);
        b.body->addStretch();
        b.page->first = nedRefund1;
        b.page->amount = nedRefund1;
        b.page->order = {nedRefund1};
    }
    { // 320 refund by the finance team
        Builder b = newPage(320, "tshRefund2", QStringLiteral("Refund 2"), {QStringLiteral("재무팀 환불처리를 합니다.")});
        nedRefund2 = num("nedRefund2");
        nedRefund2->setReadOnly(true);
        mmoRefund2 = memo("mmoRefund2");
        mmoRefund2->setReadOnly(true);
        b.row(QStringLiteral("환 불 금 액"), nedRefund2);
        b.row(QStringLiteral("참 고 사 항"), mmoRefund2);
        b.body->addStretch();
        b.page->first = nedRefund2;
        b.page->amount = nedRefund2;
        b.page->order = {nedRefund2, mmoRefund2};
    }
    { // 330 package
        Builder b = newPage(330, "tshPakage", QStringLiteral("Pakage"), {QStringLiteral("패키지 금액을 등록합니다.")});
        nedPakage = num("nedPakage");
        mmoPakage = memo("mmoPakage");
        b.row(QStringLiteral("* 금 액"), nedPakage);
        b.row(QStringLiteral("참 고 사 항"), mmoPakage);
        b.body->addStretch();
        b.page->first = nedPakage;
        b.page->amount = nedPakage;
        b.page->order = {nedPakage, mmoPakage};
    }
    { // 340 CR
        Builder b = newPage(340, "tshCorin", QStringLiteral("CR 휴"), {});
        nedCorin = num("nedCorin");
        Memo1 = memo("Memo1");
        b.row(QStringLiteral("* 금 액"), nedCorin);
        b.row(QStringLiteral("참 고 사 항"), Memo1);
        b.body->addStretch();
        b.page->first = nedCorin;
        b.page->amount = nedCorin;
        b.page->order = {nedCorin, Memo1};
    }
    { // 430 prepaid account
        Builder b = newPage(430, "tshChangeDeposit", QStringLiteral("선수금대체"),
                            {QStringLiteral("선납사 업체의 선수금을 대상으로 입금처리를 합니다.")});
        edtDepositMemberNo = edit("edtDepositMemberNo", 10, 11);
        edtDepositMemberNo->setReadOnly(true);
        sbtSearchDepositMemberNo = picker("sbtSearchDepositMemberNo");
        sbtSearchDepositMemberNo->setEnabled(false);
        wlbDepositMemberName = label("wlbDepositMemberName");
        wlbCheckBalance = label("wlbCheckBalance");
        wlbCheckBalance->hide();
        nlbRemainDeposit = numLabel("nlbRemainDeposit");
        lblChangeDepositInfo = new QLabel;
        lblChangeDepositInfo->setObjectName(QStringLiteral("lblChangeDepositInfo"));
        lblChangeDepositInfo->setMinimumHeight(2 * lblChangeDepositInfo->fontMetrics().lineSpacing() + 2);
        nedTransperDeposit = num("nedTransperDeposit");
        b.row(QStringLiteral("회 원 번 호"), edtDepositMemberNo, sbtSearchDepositMemberNo);
        b.row(QStringLiteral("업 체 명"), wlbDepositMemberName, wlbCheckBalance);
        b.row(QStringLiteral("* 선수금 잔액"), nlbRemainDeposit);
        b.row(QString(), lblChangeDepositInfo);
        b.row(QStringLiteral("입 금 금 액"), nedTransperDeposit);
        b.body->addStretch();
        b.page->first = edtDepositMemberNo;
        b.page->amount = nedTransperDeposit;
        b.page->order = {edtDepositMemberNo, nedTransperDeposit};
        connect(sbtSearchDepositMemberNo, &QToolButton::clicked, this,
                [this] { RunAction([&] { pickDepositMember(); }); });
    }

    for (Page *p : m_pages)
        for (QWidget *w : p->order)
            w->installEventFilter(this);
    PreCardNum->installEventFilter(this);
    edtLockerNo->installEventFilter(this); // double-click opens the picker
}

TfrmDZM000::Page *TfrmDZM000::currentPage() const
{
    for (Page *p : m_pages)
        if (p->panel == PageControl1->currentWidget())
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

void TfrmDZM000::SetPaymentContext(const QString &upjang, const QString &rsvNo, const QString &manageNo,
                                   const QString &roomNo, const QString &memberNo, const QString &memberName,
                                   const QString &presetOperator)
{
    m_upjang = upjang;
    m_rsvNo = rsvNo;
    m_manageNo = manageNo;
    m_roomNo = roomNo;
    m_memberNo = memberNo;
    m_memberName = memberName;
    m_presetOperator = presetOperator;
    edtEventNo->setText(memberNo);
    edtDepositMemberNo->setText(memberNo);
    edtTrustMemberNo->setText(memberNo.isEmpty() ? QStringLiteral("9900000001") : memberNo);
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
    SetPaymentContext({}, {}, {}, {}, {}, {}, {});
    edtTrustMemberNo->clear();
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
}

// ---- inputs ----

bool TfrmDZM000::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        inputEntered(w);
        break;
    case QEvent::FocusOut:
        // a popup or a message box over the form is no leaving of the input
        if (const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
            why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            RunAction([&] { inputLeft(w); });
        break;
    case QEvent::MouseButtonDblClick:
        if (w == edtLockerNo) {
            RunAction([&] { pickLocker(); });
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(event);
        bool taken = false;
        RunAction([&] { taken = inputKeyDown(w, k->key(), k->modifiers()); });
        if (taken)
            return true;
        if (!k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter
            && k->key() != Qt::Key_Backspace)
            return inputKeyPress(w, k->text(), k->key());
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

void TfrmDZM000::inputEntered(QWidget *w)
{
    m_activeInputPage = PageControl1->currentIndex();
    if (w == edtCardNo)
        SetFocusColor(w, true);
}

void TfrmDZM000::inputLeft(QWidget *w)
{
    m_taskDate = GetTaskDate();
    if (w == edtCardNo)
        SetFocusColor(w, false);
    m_activeInputPage = -1;
    if (w == edtCardNo) {
        const QString t = edtCardNo->text();
        if (IsShortTrack(t)) {
            m_card.KEY_IN = true;
        } else {
            m_card.TRACK_TWO = t;
            edtCardNo->setText(GetTrackCardNo(t));
            medValidThru->setValue(GetTrackExpiry(t));
            m_card.KEY_IN = false;
        }
        m_card.HALBU_MONTH = nedHalbuMonth->valueText();
    } else if (w == edtCardNo2) {
        const QString t = edtCardNo2->text();
        if (IsShortTrack(t)) {
            medValidThru2->setReadOnly(false);
            SetTabStop(medValidThru2, true);
            SetFocusColor(medValidThru2, false);
            m_card.KEY_IN = true;
        } else {
            medValidThru2->setReadOnly(true);
            SetTabStop(medValidThru2, false);
            SetFocusColor(medValidThru2, false);
            m_card.TRACK_TWO = t;
            edtCardNo2->setText(GetTrackCardNo(t));
            medValidThru2->setValue(GetTrackExpiry(t));
            m_card.KEY_IN = false;
        }
        m_card.HALBU_MONTH = nedHalbuMonth2->valueText();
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
    } else if (w == edtLockerNo) {
        QString locker = edtLockerNo->text().trimmed(), seq, name;
        if (locker.isEmpty())
            return;
        if (!GetGolfGuest(m_taskDate, locker, seq, name)) {
            edtLockerNo->clear();
            RefuseField(edtLockerNo, QStringLiteral("내장중인 락카번호가 아닙니다."));
        } else if (IsLockerFree(m_taskDate, locker, seq)) {
            edtLockerNo->setText(locker);
            wlbLockerSeq->setText(seq);
            wlbComeName->setText(name);
        } else {
            ShowErrorDialog(QStringLiteral("선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요"));
            edtLockerNo->clear();
            edtLockerNo->setFocus();
        }
    } else if (w == edtEventNo) {
        QString name, kind, pay;
        if (GetGroupInfo(edtEventNo->text().trimmed(), name, kind, pay)) {
            wlbEventName->setText(name);
            wlbEventCode->setText(kind);
            wlbGroupChargeCode->setText(pay);
        }
    } else if (w == edtTicketNo) {
        if (!edtTicketNo->text().trimmed().isEmpty())
            checkVoucher();
    } else if (w == edtTrustMemberNo) {
        QString name, tel, remarks;
        if (GetCreditCustomer(edtTrustMemberNo->text().trimmed(), name, tel, remarks)) {
            wlbTrustMemberName->setText(name);
            lblTrustInfo->setText(QStringLiteral("전화번호 : ") + tel + u'\n' + QStringLiteral("참고사항 : ") + remarks);
        } else {
            wlbTrustMemberName->clear();
            lblTrustInfo->clear();
        }
    } else if (w == edtDepositMemberNo) {
        QString name, tel, remarks, check, balance;
        if (GetPrepaidCompany(m_taskDate, edtDepositMemberNo->text().trimmed(), name, tel, remarks, check, balance)) {
            wlbDepositMemberName->setText(name);
            nlbRemainDeposit->setValueText(balance);
            wlbCheckBalance->setText(check);
            lblChangeDepositInfo->setText(QStringLiteral("전화번호 : ") + tel + u'\n' + QStringLiteral("참고사항 : ")
                                          + remarks);
        } else {
            edtDepositMemberNo->clear();
            wlbDepositMemberName->clear();
            nlbRemainDeposit->setValue(Decimal());
            wlbCheckBalance->clear();
            lblChangeDepositInfo->clear();
        }
    }
}

bool TfrmDZM000::inputKeyDown(QWidget *w, int key, Qt::KeyboardModifiers mods)
{
    if (key == Qt::Key_F1) {
        PressSearchButton(w);
        return true;
    }
    if (key == 229 && IsAlphaInputTag(ControlTag(w))) {
        SetImeAlpha(w);
        return false;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (mods & Qt::ShiftModifier)
        return false;
    m_taskDate = GetTaskDate();
    if (w == edtCardNo2 && IsShortTrack(edtCardNo2->text())) {
        // a typed number: its valid-thru comes next
        medValidThru2->setReadOnly(false);
        SetTabStop(medValidThru2, true);
        SetFocusColor(medValidThru2, false);
    }
    if (w == nedHalbuMonth) {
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
    } else if (w == edtAgreeNo2) {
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
    if (p->tag == 120)
        ApproveCardAndSave(true);
    else
        SavePayment();
    return true;
}

bool TfrmDZM000::inputKeyPress(QWidget *w, const QString &text, int key)
{
    Q_UNUSED(key);
    const int tag = ControlTag(w);
    const QChar c = text.at(0);
    if (tag == 12) {
        if (c == u'=') {
            TwMaskEdit *valid = w == edtCardNo ? medValidThru : (w == edtCardNo2 ? medValidThru2 : nullptr);
            if (valid) {
                valid->setReadOnly(true);
                SetTabStop(valid, false);
                SetFocusColor(valid, false);
            }
            return false;
        }
        return !c.isDigit();
    }
    if (tag >= 11 && tag <= 15)
        return FilterKeyByTag(tag, c).isNull();
    return false;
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
    const bool own = t.SELF_YN == QLatin1String("Y");
    edtTicketNo->setReadOnly(!own);
    SetTabStop(edtTicketNo, own);
    SetFocusColor(edtTicketNo, false);
}

void TfrmDZM000::checkVoucher()
{
    m_taskDate = GetTaskDate();
    StoredProc proc(&frmZZD000->dbsDB);
    proc.setProcName(QStringLiteral("PR_DZM000_91"));
    proc.paramByName(u"APUB_NO").setValue(edtTicketNo->text().trimmed());
    proc.paramByName(u"ASALE_DATE").setValue(m_taskDate);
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
        edtTicketNo->setReadOnly(true);
        SetTabStop(edtTicketNo, false);
        SetFocusColor(edtTicketNo, false);
        cboTicketKind->setFocus();
    } else {
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r에러코드 : ") + code + u'\r'
                        + QStringLiteral("에러내용 : ") + proc.paramByName(u"AERROR_MSG").asString());
        edtTicketNo->setFocus();
    }
    proc.close();
}

// ---- pickers ----

void TfrmDZM000::pickLocker()
{
    if (!sbtSearchLockerNo->isEnabled())
        return;
    m_taskDate = GetTaskDate();
    QString locker, name;
    if (PickGolfGuest(locker, name)) {
        edtLockerNo->setText(locker);
        wlbComeName->setText(name);
        QString l = locker, seq, n;
        if (GetGolfGuest(m_taskDate, l, seq, n))
            wlbLockerSeq->setText(seq);
        nedGolfDefer->setFocus();
    } else {
        edtLockerNo->clear();
        wlbComeName->clear();
        edtLockerNo->setFocus();
    }
}

void TfrmDZM000::pickEvent()
{
    if (!sbtSearchEventNo->isEnabled())
        return;
    m_taskDate = GetTaskDate();
    QString no, name, kind, pay;
    if (PickGroup(m_taskDate, no, name, kind, pay)) {
        edtEventNo->setText(no);
        wlbEventName->setText(name);
        wlbEventCode->setText(kind);
        wlbGroupChargeCode->setText(pay);
        nedGroupDefer->setFocus();
    } else {
        edtEventNo->clear();
        wlbEventName->clear();
        wlbEventCode->clear();
        wlbGroupChargeCode->clear();
    }
}

void TfrmDZM000::pickTrustMember()
{
    if (!sbtSearchTrustMemberNo->isEnabled())
        return;
    m_taskDate = GetTaskDate();
    QString no, name, tel, remarks;
    if (PickCreditCustomer(m_taskDate, no, name, tel, remarks)) {
        edtTrustMemberNo->setText(no);
        wlbTrustMemberName->setText(name);
        lblTrustInfo->setText(QStringLiteral("전화번호 : ") + tel + u'\n' + QStringLiteral("참고사항 : ") + remarks);
        nedTrust->setFocus();
    } else {
        edtTrustMemberNo->clear();
        wlbTrustMemberName->clear();
        lblTrustInfo->clear();
    }
}

void TfrmDZM000::pickDepositMember()
{
    if (!sbtSearchDepositMemberNo->isEnabled())
        return;
    m_taskDate = GetTaskDate();
    QString no, name, tel, remarks, check, balance;
    if (PickPrepaidCompany(m_taskDate, no, name, tel, remarks, check, balance)) {
        edtDepositMemberNo->setText(no);
        wlbDepositMemberName->setText(name);
        nlbRemainDeposit->setValueText(balance);
        wlbCheckBalance->setText(check);
        lblChangeDepositInfo->setText(QStringLiteral("전화번호 : ") + tel + u'\n' + QStringLiteral("참고사항 : ")
                                      + remarks);
        nedTransperDeposit->setFocus();
    } else {
        edtDepositMemberNo->clear();
        wlbDepositMemberName->clear();
        nlbRemainDeposit->setValue(Decimal());
        wlbCheckBalance->clear();
        lblChangeDepositInfo->clear();
    }
}

// ---- checks ----

bool TfrmDZM000::ValidatePage()
{
    Page *p = currentPage();
    if (!p) {
        ShowErrorDialog(QStringLiteral("프로그램에 반영되지 않은 입금수단입니다."));
        return false;
    }
    // amount 0 / below 0 with the page's words
    const auto amountOk = [&](TwNumEdit *e, const QString &what) {
        const Decimal a = amountOf(e);
        if (isZero(a))
            return RefuseField(e, what + QStringLiteral("을(를) 입력하여 주십시요."));
        if (isNegative(a))
            return RefuseField(e, what + QStringLiteral("이(가) 잘못 입력되었습니다."));
        return true;
    };
    switch (p->tag) {
    case 110:
        return amountOk(nedCash, QStringLiteral("현금 입금금액"));
    case 120:
        return true;
    case 125:
        if (edtCardNo2->text().trimmed().isEmpty())
            return RefuseField(edtCardNo2, QStringLiteral("카드대체 카드번호을(를) 입력하여 주십시요."));
        if (medValidThru2->value().trimmed().isEmpty())
            return RefuseField(medValidThru2, QStringLiteral("카드대체 유효기간을(를) 입력하여 주십시요."));
        if (!amountOk(nedCard2, QStringLiteral("카드대체 입금금액")))
            return false;
        if (edtAgreeNo2->text().trimmed().isEmpty())
            return RefuseField(edtAgreeNo2, QStringLiteral("카드대체 승인번호을(를) 입력하여 주십시요."));
        return true;
    case 140: {
        bool ok = true;
        QString locker = edtLockerNo->text().trimmed(), seq, name;
        if (locker.isEmpty())
            return RefuseField(edtLockerNo, QStringLiteral("락카번호을(를) 입력하여 주십시요."));
        if (!GetGolfGuest(m_taskDate, locker, seq, name)) {
            ok = RefuseField(edtLockerNo, QStringLiteral("내장중인 락카번호가 아닙니다."));
        } else if (!IsLockerFree(m_taskDate, locker, seq)) {
            edtLockerNo->clear();
            ok = RefuseField(edtLockerNo, QStringLiteral("선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요"));
        } else {
            edtLockerNo->setText(locker);
            wlbLockerSeq->setText(seq);
            wlbComeName->setText(name);
        }
        return amountOk(nedGolfDefer, QStringLiteral("락카후불 입금금액")) && ok;
    }
    case 150: {
        if (edtEventNo->text().trimmed().isEmpty())
            return RefuseField(edtEventNo, QStringLiteral("단체번호을(를) 입력하여 주십시요."));
        QString name, kind, pay;
        if (!GetGroupInfo(edtEventNo->text().trimmed(), name, kind, pay))
            return RefuseField(edtEventNo, QStringLiteral("해당 단체에 대한 정보가 정확하지 않습니다."));
        wlbEventName->setText(name);
        wlbEventCode->setText(kind);
        wlbGroupChargeCode->setText(pay);
        if (wlbEventName->text().isEmpty())
            return RefuseField(edtEventNo, QStringLiteral("단체번호이(가) 잘못 입력되었습니다."));
        return amountOk(nedGroupDefer, QStringLiteral("단체후불 입금금액"));
    }
    case 160: {
        if (edtTicketNo->text().trimmed().isEmpty())
            return RefuseField(edtTicketNo, QStringLiteral("상품권 번호을(를) 입력하여 주십시요."));
        const Decimal a = amountOf(nedTicket);
        if (isZero(a))
            return RefuseField(nedTicket, QStringLiteral("상품권 입금금액을(를) 입력하여 주십시요."));
        if (isNegative(a) || a > Decimal::fromString(nlbRestAmt->valueText()))
            return RefuseField(nedTicket, QStringLiteral("상품권 입금금액이(가) 잘못 입력되었습니다."));
        return true;
    }
    case 170: {
        if (edtTrustMemberNo->text().trimmed().isEmpty())
            return RefuseField(edtTrustMemberNo, QStringLiteral("회원번호을(를) 입력하여 주십시요."));
        QString name, tel, remarks;
        if (GetCreditCustomer(edtTrustMemberNo->text().trimmed(), name, tel, remarks)) {
            wlbTrustMemberName->setText(name);
            lblTrustInfo->setText(QStringLiteral("전화번호 : ") + tel + u'\n' + QStringLiteral("참고사항 : ") + remarks);
        } else {
            ShowInfo(QStringLiteral("외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요"));
            wlbTrustMemberName->clear();
            lblTrustInfo->clear();
        }
        if (wlbTrustMemberName->text().isEmpty())
            return RefuseField(edtTrustMemberNo, QStringLiteral("회원번호이(가) 잘못 입력되었습니다."));
        return amountOk(nedTrust, QStringLiteral("외상 입금금액"));
    }
    case 210:
        return amountOk(nedRefundRsvAmt, QStringLiteral("예약금 환불금액"));
    case 310:
        return amountOk(nedRefund1, QStringLiteral("Refund1 입금금액"));
    case 320:
        return amountOk(nedRefund2, QStringLiteral("Refund2 입금금액"));
    case 330:
        return amountOk(nedPakage, QStringLiteral("패키지 입금금액"));
    case 340:
        return amountOk(nedCorin, QStringLiteral("패키지 입금금액"));
    case 430: {
        if (edtDepositMemberNo->text().trimmed().isEmpty())
            return RefuseField(edtDepositMemberNo, QStringLiteral("선수금대체 회원번호을(를) 입력하여 주십시요."));
        if (wlbDepositMemberName->text().isEmpty())
            return RefuseField(edtDepositMemberNo, QStringLiteral("선수금대체 회원번호이(가) 잘못 입력되었습니다."));
        if (!amountOk(nedTransperDeposit, QStringLiteral("선수금대체 입금금액")))
            return false;
        if (wlbCheckBalance->text() == QLatin1String("Y")
            && amountOf(nedTransperDeposit) > Decimal::fromString(nlbRemainDeposit->valueText()))
            return RefuseField(nedTransperDeposit, QStringLiteral("입금금액이 선수금잔액보다 큽니다."));
        return true;
    }
    default:
        return RefuseField(nullptr, QStringLiteral("프로그램에 반영되지 않은 입금수단입니다."));
    }
}

bool TfrmDZM000::confirmOperator()
{
    m_passwordConfirmed = false;
    if (!m_presetOperator.isEmpty()) {
        OperatorEmpNo = m_presetOperator;
        return true;
    }
    m_passwordConfirmed = ConfirmOperatorPassword(m_programId, true);
    return m_passwordConfirmed;
}

bool TfrmDZM000::validateCardAmount()
{
    const Decimal a = amountOf(nedCard);
    if (isZero(a)) {
        return RefuseField(nedCard, QStringLiteral("신용카드 입금금액을(를) 입력하여 주십시요."));
    }
    if (isNegative(a)) {
        return RefuseField(nedCard, QStringLiteral("신용카드 입금금액이(가) 잘못 입력되었습니다."));
    }
    return confirmOperator();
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
    m_card.BILL_NO = m_roomNo;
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
    if (!answer.ok) {
        ShowErrorDialog(QStringLiteral("신용카드 승인실패\r\r") + m_card.RESP_CODE + QStringLiteral("\r\r")
                        + m_card.RESP_MSG);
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
    offer.upjang = m_upjang;
    offer.rsvNo = m_rsvNo;
    offer.manageNo = m_manageNo;
    offer.roomNo = m_roomNo;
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
        if (open > 0
            && ShowCashReceiptIssue(offer, m_programId, m_passwordConfirmed ? OperatorEmpNo : QString()))
            emit cashReceiptSaved();
    }
}

void TfrmDZM000::savePayment(bool &reached)
{
    Page *p = currentPage();
    if (!p || m_saving)
        return;
    const int tag = p->tag;
    const bool card = tag == 120;
    if (!card) {
        if (!ValidatePage())
            return;
        if (!confirmOperator())
            return;
    }
    m_saving = true;
    struct Flag
    {
        bool &f;
        ~Flag() { f = false; }
    } flag{m_saving};

    m_taskDate = GetTaskDate();
    if (tag == 120 || tag == 125) {
        m_card.DONG = CurDongCode;
        m_card.BILL_NO = m_roomNo;
    }
    // what the line writes, by page
    QString payCode = p->code(), reference, remarks;
    // a card approved through the terminal posts what the card network granted
    Decimal amount = tag == 120 ? Decimal::fromString(m_card.AGREE_AMT) : amountOf(p->amount);
    bool negative = false;
    switch (tag) {
    case 120:
    case 125:
        payCode = QStringLiteral("120");
        reference = MaskCardNo(tag == 120 ? edtCardNo->text() : edtCardNo2->text());
        remarks = tag == 120 ? m_card.AGREE_NO : edtAgreeNo2->text().trimmed();
        break;
    case 140:
        reference = edtLockerNo->text().trimmed() + u'-' + wlbLockerSeq->text();
        remarks = reference;
        break;
    case 150:
        reference = edtEventNo->text().trimmed();
        break;
    case 160:
        reference = edtTicketNo->text().trimmed();
        break;
    case 170:
        reference = edtTrustMemberNo->text().trimmed();
        remarks = u'[' + shownRsvNo(m_rsvNo) + u'-' + m_manageNo + QStringLiteral("] ") + mmoTrust->toPlainText();
        break;
    case 210:
        payCode = QStringLiteral("211");
        remarks = mmoRefundRsvAmt->toPlainText();
        negative = true;
        break;
    case 310:
        negative = true;
        break;
    case 320:
        remarks = mmoRefund2->toPlainText();
        negative = true;
        break;
    case 330:
        remarks = mmoPakage->toPlainText();
        negative = true;
        break;
    case 340:
        remarks = Memo1->toPlainText();
        negative = true;
        break;
    case 430:
        reference = edtDepositMemberNo->text().trimmed();
        break;
    default:
        break;
    }
    if (PreCardCheck->isChecked())
        reference = PreCardNum->text();
    const QString amountText = negative ? QStringLiteral("-") + decimalText(amount) : decimalText(amount);
    const QString raise = (payCode == QLatin1String("210") || payCode == QLatin1String("211"))
                              ? QStringLiteral("20")
                              : (m_depositMode ? QStringLiteral("21") : QStringLiteral("30"));

    // One key per payment: a retry of the same payment after an unknown outcome sends it
    // again, a different payment takes a new one.
    const QString fingerprint = QStringList{m_upjang, m_rsvNo, m_manageNo, payCode, amountText, reference,
                                            remarks, m_card.AGREE_NO}
                                    .join(u'|');
    if (fingerprint != m_clientKeyFor) {
        m_clientKey.done();
        m_clientKeyFor = fingerprint;
    }

    QString seqNo, paySeq;
    bool alreadyStored = false;
    bool signLost = false;
    SaveOptions o;
    o.owner = this;
    o.confirm = SaveOptions::Confirm::Given;
    o.report = card ? SaveOptions::Report::Caller : SaveOptions::Report::InputScreen;
    o.afterFailure = SaveOptions::AfterFailure::PassOn;
    bool saved = false;
    try {
        saved = RunSave(o, [&](const WriteAuthor &author) {
            reached = true;
            // the kind's own sequence, drawn inside the transaction
            const auto seqFailed = [] { throw EAppError(QStringLiteral("일련번호 인출 실패")); };
            switch (tag) {
            case 120:
            case 125:
                paySeq = GetNextPaySeq();
                if (paySeq.isEmpty())
                    seqFailed();
                break;
            case 140:
            case 160:
                if (!GetNextPaySeqByPayCode(p->code(), m_taskDate, QString(), paySeq) || paySeq == u"-1"
                    || paySeq.isEmpty())
                    seqFailed();
                break;
            case 150:
                if (!GetNextPaySeqByPayCode(QStringLiteral("150"), m_taskDate, reference, paySeq)
                    || paySeq == u"-1" || paySeq.isEmpty())
                    seqFailed();
                break;
            case 430: {
                QString guard;
                if (!GetNextPaySeqByPayCode(QStringLiteral("430"), m_taskDate, reference, guard) || guard == u"-1")
                    seqFailed();
                break;
            }
            default:
                break;
            }
            if (card && m_card.AGREE_NO.trimmed().size() < 2)
                throw EAppError(QStringLiteral("승인번호가 올바르지 않습니다."));

            StoredProc line(&frmZZD000->dbsDB);
            line.setProcName(QStringLiteral("PR_DZM000_01"));
            const auto set = [&line](const char16_t *name, const QString &v) {
                line.paramByName(QStringView(name)).setValue(v);
            };
            set(u"AUPJANG_CODE", m_upjang);
            set(u"ARSV_NO", m_rsvNo);
            set(u"AMANAGE_NO", m_manageNo);
            set(u"ATASK_DATE", m_taskDate);
            line.paramByName(u"ASEQ_NO").clear();
            set(u"ARAISE_GUBUN", raise);
            set(u"APAY_CODE", payCode);
            set(u"APAY_AMT", amountText);
            set(u"AITEM_STAT", QStringLiteral("N"));
            set(u"ADONG_GUBUN", CurDongCode);
            set(u"AREFERENCE", reference);
            set(u"ASEQ_NO1", (tag == 120 || tag == 125 || tag == 140 || tag == 150 || tag == 160)
                                 ? paySeq
                                 : QStringLiteral("0"));
            set(u"AREMARKS", remarks);
            set(u"AEDITSTATUS", QStringLiteral("2"));
            set(u"ACLIENT_KEY", m_clientKey.key());
            line.execChecked(author);
            if (line.paramByName(u"AALREADY_YN").asString() == QLatin1String("Y")) {
                alreadyStored = true; // an earlier try of this payment was stored with its records
                return;
            }
            seqNo = line.paramByName(u"ASEQ_NO").asString();
            if (seqNo.isEmpty())
                seqFailed();

            switch (tag) {
            case 120:
            case 125: {
                StoredProc sale(&frmZZD000->dbsDB);
                sale.setProcName(QStringLiteral("PR_DZM000_02"));
                const auto s = [&sale](const char16_t *name, const QString &v) {
                    sale.paramByName(QStringView(name)).setValue(v);
                };
                s(u"ASALE_DATE", m_taskDate);
                s(u"AUPJANG_CODE", m_upjang);
                s(u"ABILL_NO", m_card.BILL_NO);
                s(u"ASALE_YN", QStringLiteral("Y"));
                s(u"APAY_SEQ", paySeq);
                s(u"AAGREE_YN", QStringLiteral("Y"));
                s(u"ASALE_AMT", decimalText(amount));
                // kept enciphered: a deletion cancels the approval with it
                s(u"ACARD_NO", tag == 120 ? edtCardNo->text() : edtCardNo2->text());
                s(u"AVALID_THRU", QString()); // the expiry is stored nowhere
                s(u"AHALBU_MONTH", tag == 120 ? nedHalbuMonth->valueText() : nedHalbuMonth2->valueText());
                s(u"AAGREE_NO", tag == 120 ? m_card.AGREE_NO : edtAgreeNo2->text().trimmed());
                s(u"AORG_AGREE_NO", m_card.ORG_AGREE_NO);
                s(u"ACARD_COMPANY_CODE", m_card.CARD_COMPANY_CODE);
                s(u"ACARD_COMPANY_NAME", m_card.CARD_COMPANY_NAME);
                s(u"AISSUE_COMPANY_CODE", m_card.ISSUE_COMPANY_CODE);
                s(u"AISSUE_COMPANY_NAME", m_card.ISSUE_COMPANY_NAME);
                s(u"ACARD_JOIN_NO", m_card.CARD_JOIN_NO);
                s(u"AAGREE_DATE", m_card.AGREE_DATE.isEmpty() ? m_taskDate : m_card.AGREE_DATE);
                s(u"ANORMAL_AGREE_YN", tag == 120 ? QStringLiteral("Y") : QStringLiteral("N"));
                s(u"ATRACK_TWO", QString());
                sale.execChecked(author);
                if (tag == 120 && !m_card.SIGN_IMAGE.isEmpty()) {
                    signLost = !SaveCardSale(m_taskDate, m_upjang, QStringLiteral("01"), m_card.BILL_NO,
                                             QStringLiteral("Y"), paySeq, decimalText(amount), edtCardNo->text(),
                                             m_card.AGREE_NO, m_card.SIGN_IMAGE);
                }
                break;
            }
            case 140: {
                StoredProc golf(&frmZZD000->dbsDB);
                golf.setProcName(QStringLiteral("PR_DZM000_03"));
                golf.paramByName(u"ASALE_DATE").setValue(m_taskDate);
                golf.paramByName(u"AUPJANG_CODE").setValue(m_upjang);
                golf.paramByName(u"ARSV_NO").setValue(m_rsvNo);
                golf.paramByName(u"AMANAGE_NO").setValue(m_manageNo);
                golf.paramByName(u"ASEQ_NO").setValue(seqNo);
                golf.paramByName(u"ASEQ_NO1").setValue(paySeq);
                golf.paramByName(u"ALOCKER_NO").setValue(edtLockerNo->text().trimmed());
                golf.paramByName(u"ALOCKER_SEQ").setValue(wlbLockerSeq->text());
                golf.paramByName(u"ABILL_NO").setValue(m_roomNo);
                golf.paramByName(u"ASALE_YN").setValue(QStringLiteral("Y"));
                golf.paramByName(u"ASALE_AMT").setValue(decimalText(amount));
                golf.execChecked(author);
                break;
            }
            case 160: {
                const int k = cboTicketKind->currentIndex();
                const TTicket t = k >= 0 && k < int(m_tickets.size()) ? m_tickets[size_t(k)] : TTicket{};
                StoredProc ticket(&frmZZD000->dbsDB);
                ticket.setProcName(QStringLiteral("PR_DZM000_05"));
                ticket.paramByName(u"ASALE_DATE").setValue(m_taskDate);
                ticket.paramByName(u"AUPJANG_CODE").setValue(m_upjang);
                ticket.paramByName(u"ABILL_NO").setValue(m_roomNo);
                ticket.paramByName(u"ASALE_YN").setValue(QStringLiteral("Y"));
                ticket.paramByName(u"APAY_SEQ").setValue(paySeq);
                ticket.paramByName(u"APUB_NO").setValue(reference);
                ticket.paramByName(u"ATICKET_KIND").setValue(t.DETAIL);
                ticket.paramByName(u"APUB_AMT")
                    .setValue(t.SELF_YN == QLatin1String("Y") ? nlbPubAmt->valueText() : decimalText(amount));
                ticket.paramByName(u"AUSE_AMT").setValue(decimalText(amount));
                ticket.paramByName(u"AEDITSTATUS").setValue(QStringLiteral("2"));
                ticket.execChecked(author);
                break;
            }
            case 430: {
                StoredProc prepaid(&frmZZD000->dbsDB);
                prepaid.setProcName(QStringLiteral("PR_DZM000_06"));
                prepaid.paramByName(u"ACODE_TYPE").setValue(reference);
                prepaid.paramByName(u"AID_CODE").setValue(reference);
                prepaid.paramByName(u"AIPGUM_DATE").setValue(m_taskDate);
                prepaid.paramByName(u"ASEQ_NO").setValue(QStringLiteral("0"));
                prepaid.paramByName(u"AIPGUM_AMT").setValue(decimalText(amount));
                prepaid.paramByName(u"AEDITSTATUS").setValue(QStringLiteral("2"));
                prepaid.paramByName(u"AUPJANG_CODE").setValue(m_upjang);
                prepaid.execChecked(author);
                break;
            }
            case 210: {
                StoredProc refund(&frmZZD000->dbsDB);
                refund.setProcName(QStringLiteral("PR_DZM000_07"));
                refund.paramByName(u"AUPJANG_CODE").setValue(m_upjang);
                refund.paramByName(u"ARSV_NO").setValue(m_rsvNo);
                refund.paramByName(u"AMANAGE_NO").setValue(m_manageNo);
                refund.paramByName(u"ATASK_DATE").setValue(m_taskDate);
                refund.paramByName(u"AREMARKS").setValue(remarks);
                refund.paramByName(u"AREFUND_AMT").setValue(decimalText(amount));
                refund.paramByName(u"ASEQ_NO1").setValue(QStringLiteral("0"));
                refund.paramByName(u"AEDITSTATUS").setValue(QStringLiteral("2"));
                refund.execChecked(author);
                break;
            }
            default:
                break;
            }
        });
    } catch (const EAbort &) {
        // refused before the transaction (no connection, no confirmation): nothing stored
        if (card)
            cancelApproval(QStringLiteral("저장 시작 불가"));
        saved = false;
    } catch (const std::exception &e) {
        const auto *db = dynamic_cast<const EDatabaseError *>(&e);
        if (db && db->outcomeUnknown()) {
            // The commit went unanswered: ask the server how it ended before anything else.
            const int outcome = resolveUnknownCommit();
            if (outcome > 0) {
                saved = true; // stored: the payment and the approval stand
            } else if (card && outcome == 0) {
                cancelApproval(SaveErrorText(e));
            } else if (card) {
                // neither known stored nor known lost: the approval is kept for reconciliation
                m_hold.Keep(QStringLiteral("저장결과 불명"));
                ShowErrorDialog(SaveErrorText(e) + QStringLiteral("\r\r신용카드 승인번호 : ") + m_card.AGREE_NO
                                + QStringLiteral("\r\r전산실로 문의하십시요."));
            }
            if (!saved)
                return;
            if (card)
                m_hold.Settle();
            m_clientKey.done();
            afterPaymentSaved(seqNo, payCode);
            return;
        }
        if (card)
            cancelApproval(SaveErrorText(e));
        else if (auto *app = dynamic_cast<const EAppError *>(&e);
                 app && (app->message() == EarlierSaveDoneText)) {
            m_clientKey.done(); // the earlier try was stored: nothing was written again
        }
        return;
    }
    if (!saved) {
        if (card)
            cancelApproval(QStringLiteral("저장되지 않음"));
        return;
    }
    if (card)
        m_hold.Settle();
    m_clientKey.done();
    Q_UNUSED(alreadyStored);
    if (signLost) {
        ShowErrorDialog(QStringLiteral("주의\r\r\r\r신용카드 정상 승인 후 전자서명 자료를 등록하지 못했습니다.\r\r"
                                       "고객에게 서명받으세요."));
    }
    afterPaymentSaved(seqNo, payCode);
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
    medValidThru->setReadOnly(false);
    SetTabStop(medValidThru, true);
    SetFocusColor(medValidThru, false);
    const QString head = kCardSaveFailed + QStringLiteral("\r\r입금은 저장되지 않았습니다.\r\r");
    if (ok)
        ShowErrorDialog(head + QStringLiteral("신용카드 승인취소가 정상적으로 처리되었습니다."));
    else
        ShowErrorDialog(head + QStringLiteral("신용카드 승인취소 시 오류가 발생하였습니다.\r\r전산실로 문의하십시요.")
                        + QStringLiteral("\r\r신용카드 승인번호 : ") + original);
    if (edtCardNo->isVisible() && frmZZD000->dbsDB.connected())
        edtCardNo->setFocus();
}

void TfrmDZM000::afterPaymentSaved(const QString &seqNo, const QString &payCode)
{
    Page *p = currentPage();
    const int tag = p ? p->tag : 0;
    if (PreCardCheck->isChecked()) {
        CashReceiptOverride.Flag = QStringLiteral("Y");
        CashReceiptOverride.Amount = (Decimal::fromString(nedCash->valueText()) * Decimal::fromString(QStringLiteral("0.9"))).toString();
    } else {
        CashReceiptOverride.Flag = QStringLiteral("N");
        CashReceiptOverride.Amount = QStringLiteral("0");
    }
    if (p) {
        ClearPanel(p->panel);
        if (p->tag == 120 || p->tag == 125) {
            TwMaskEdit *valid = p->tag == 120 ? medValidThru : medValidThru2;
            valid->setReadOnly(false);
            SetTabStop(valid, true);
            SetFocusColor(valid, false);
            clearCardRecord();
        }
        if (p->tag == 160)
            ticketKindChanged();
        PageControl1Change();
    }
    RebuildBill();
    // the slip of a card payment; in the deposit popup the detailed receipt of the others
    if (tag == 120 && !seqNo.isEmpty())
        PrintCardReceipt(m_upjang, m_rsvNo, m_manageNo, m_taskDate, seqNo);
    else if (m_depositMode && tag != 120)
        PrintFolioReceipt(true, false, m_upjang, m_rsvNo, m_manageNo, 3, QString());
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
            bill.paramByName(u"AUPJANG_CODE").setValue(m_upjang);
            bill.paramByName(u"ARSV_NO").setValue(m_rsvNo);
            bill.paramByName(u"AMANAGE_NO").setValue(m_manageNo);
            bill.execChecked(author);
        });
    } catch (const EAbort &) {
        return false;
    }
}
