/*
 * Looks up stays that took cash between two business dates, optionally for one room, and issues or
 * cancels cash receipts for the stay chosen. A search fills the stay grid. Entering a row resets
 * both tabs, puts the stay's open cash into the approval amount and loads the receipts already
 * issued into the history grid. Clicking an approved history row fills the read-only cancellation
 * tab and records that row in m_historyRow. A successful approval or cancellation calls refresh,
 * which runs the same search again. While a call is in progress, a busy panel covers the tab and
 * the grids are disabled.
 */
#include "DCI090.h"

#include "app/base/AppStyle.h"
#include "app/base/FieldKeys.h"
#include "app/forms/GridFields.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/DZP040.h"
#include "app/forms/DateEdit.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Common-code head for the issue kind, used by the name lookups and the picker; kHistorySql
// repeats it as a literal, so both must change together.
const QString kKindHead = QStringLiteral("Z0017");
// Placed in the identification edit on every row entry, so the approval's empty-identification
// check passes unless the clerk clears or replaces it.
const QString kDefaultId = QStringLiteral("0100001234");

// Per stay and business date: the cash lines of the stay, and the reservation's cash
// deposits for a stay that took a reservation deposit on the day.
const QString kStaySql = QStringLiteral(
    "SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, NIGHTS,"
    "       CHECKOUT_DATE, MEMBER_NO, MEMBER_NAME, PAY_AMT, OUT_YN FROM ("
    " SELECT B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, A.TASK_DATE, B.ROOM_NO, B.GUEST_NAME, B.ROOM_TYPE,"
    "        B.CHECKIN_DATE, TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "        B.CHECKOUT_DATE, B.MEMBER_NO, B.MEMBER_NAME, SUM(A.PAY_AMT) AS PAY_AMT, B.OUT_YN"
    "   FROM DC030MS A JOIN DA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO"
    "        AND B.MANAGE_NO = A.MANAGE_NO"
    "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
    "    AND A.ITEM_STAT = :AITEM_STAT_NORMAL AND A.PAY_CODE = :APAY_CODE_CASH"
    "    AND B.ROOM_NO = NVL(:AROOM_NO, B.ROOM_NO)"
    "  GROUP BY B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, A.TASK_DATE, B.ROOM_NO, B.GUEST_NAME, B.ROOM_TYPE,"
    "           B.CHECKIN_DATE, B.CHECKOUT_DATE, B.MEMBER_NO, B.MEMBER_NAME, B.OUT_YN"
    " UNION"
    " SELECT B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, A.TASK_DATE, B.ROOM_NO, B.GUEST_NAME, B.ROOM_TYPE,"
    "        B.CHECKIN_DATE, TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD'),"
    "        B.CHECKOUT_DATE, B.MEMBER_NO, B.MEMBER_NAME, D.RSV_AMT, B.OUT_YN"
    "   FROM DC030MS A JOIN DA010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO"
    "        AND B.MANAGE_NO = A.MANAGE_NO"
    "        JOIN (SELECT RSV_NO, SUM(RSV_AMT) AS RSV_AMT FROM CB010MS WHERE PAY_CODE = '115'"
    "               GROUP BY RSV_NO) D ON D.RSV_NO = B.RSV_NO"
    "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
    "    AND A.ITEM_STAT = :AITEM_STAT_NORMAL AND A.PAY_CODE = '210' AND D.RSV_AMT >= 0"
    ") X ORDER BY ROOM_NO, TASK_DATE");

// The receipts issued for a stay's bill on a date, identifications masked.
const QString kHistorySql = QStringLiteral(
    "SELECT AGREE_AMT, FN_DZM000_CASH_ID(SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ) AS CARD_NO, AGREE_DATE,"
    "       (SELECT ITEM2 FROM ZX010MS WHERE HEAD = 'Z0017' AND DETAIL = T1.INDIVIDUAL_YN) AS INDIVIDUAL_YN_NAME,"
    "       INDIVIDUAL_YN, SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, AGREE_YN, AGREE_NO"
    "  FROM IA035MS T1"
    " WHERE SALE_DATE IN (:ASALE_DATE) AND UPJANG_CODE = :AUPJANG_CODE AND TRACK_TWO = :ARSV_NO"
    "   AND POS_NO IN ('01', '02') AND BILL_NO = :ABILL_NO"
    " ORDER BY SALE_DATE, PAY_SEQ");

// Raised, centred caption with a fixed width, 90 unless given.
TwLabel *captionLabel(QWidget *parent, const QString &text, int width = 90)
{
    auto *l = new TwLabel(parent);
    l->setText(text);
    l->setBorderStyle(TwLabel::Raised);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(width);
    return l;
}

// Sunken value label with an object name and a minimum width, so it can widen with its layout.
TwLabel *valueLabel(QWidget *parent, const char *name, int width)
{
    auto *l = new TwLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBorderStyle(TwLabel::Sunken);
    l->setMinimumWidth(width);
    return l;
}

// Overlay shown by SetApproveBusy or SetCancelBusy while a receipt call runs. It fills its own
// background at a fixed 260x44 rectangle, so it hides the controls beneath it, and it starts
// hidden.
QFrame *busyPanel(QWidget *parent, const char *name, const QString &text)
{
    auto *p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    auto *box = new QVBoxLayout(p);
    auto *l = new QLabel(text, p);
    l->setAlignment(Qt::AlignCenter);
    box->addWidget(l);
    p->setGeometry(40, 40, 260, 44);
    p->hide();
    return p;
}

} // namespace

// The history query is tied to frmZZD000's database when the form is built. Widgets are built
// before wireActions because it connects to them.
TfrmDCI090::TfrmDCI090(QWidget *parent) : TfrmDZI020(parent), qrySummary(&frmZZD000->dbsDB)
{
    setObjectName(QStringLiteral("frmDCI090"));
    setWindowTitle(QStringLiteral("현금영수증"));
    buildDateCriteria();
    buildStayGrid();
    // the work area under the stays: the two tabs and the history
    auto *work = new QWidget(panGrid);
    auto *workRow = new QHBoxLayout(work);
    workRow->setContentsMargins(0, 4, 0, 0);
    workRow->addWidget(buildReceiptTabs(work));
    workRow->addWidget(buildHistory(work), 1);
    // The cast is unchecked, so panGrid must already have a QVBoxLayout; the work area is stacked
    // below the stay grid.
    static_cast<QVBoxLayout *>(panGrid->layout())->addWidget(work);
    // Each SQL is set once here; its parameters are bound again on every search or row entry.
    qrySummary.setSql(kHistorySql);
    qryQuery.setSql(kStaySql);
    wireActions();
}

// The business dates and the room searched.
void TfrmDCI090::buildDateCriteria()
{
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("* 영 업 일 자"), criteria));
    // Builds one date edit and its weekday label, writing both through the references into the
    // member pointers.
    const auto date = [&](const char *name, const char *label, TwMaskEdit *&edit, TwLabel *&week) {
        edit = NewDateEdit(criteria, QString::fromLatin1(name), 90);
        week = new TwLabel(criteria);
        week->setObjectName(QString::fromLatin1(label));
        week->setFixedWidth(36);
        week->setAlignment(Qt::AlignCenter);
        row->addWidget(edit);
        row->addWidget(week);
    };
    date("medDateFrom", "wlbDateFrom", medDateFrom, wlbDateFrom);
    row->addWidget(new QLabel(QStringLiteral(" ~ "), criteria));
    date("medDateTo", "wlbDateTo", medDateTo, wlbDateTo);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("객 실 번 호"), criteria));
    edtRoomNo = new TwEdit(criteria);
    edtRoomNo->setObjectName(QStringLiteral("edtRoomNo"));
    // Room numbers are digits only, at most 5 characters.
    edtRoomNo->setMaxLength(5);
    edtRoomNo->setTag(FieldTag::Digits);
    edtRoomNo->setFixedWidth(70);
    row->addWidget(edtRoomNo);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
}

// The stays with cash paid; the base's add, delete and save are not used here.
void TfrmDCI090::buildStayGrid()
{
    panData->hide();
    // The base's add, delete and save buttons are hidden and disabled, and their hotkeys are
    // disabled too, so they cannot fire from the keyboard either.
    for (QWidget *w : std::initializer_list<QWidget *>{bbtAdd, bbtDelete, bbtSave}) {
        w->hide();
        w->setEnabled(false);
    }
    for (QAction *a : {popHotkeyAdd, popHotkeyDelete, popHotkeySave})
        a->setEnabled(false);

    // Field names match the columns of kStaySql. The hidden key columns are read back by
    // rowContext. TASK_DATE counts the rows in the footer and PAY_AMT sums them there.
    SetFields({
        InputField::Text("UPJANG_CODE", "업장코드").Hidden().ReadOnly(),
        InputField::Text("RSV_NO", "예약번호").Hidden().ReadOnly(),
        InputField::Text("MANAGE_NO", "관리번호").Hidden().ReadOnly(),
        InputField::Date("TASK_DATE", "영업일자", 85).ReadOnly().FooterCount(),
        InputField::Text("ROOM_NO", "객실번호", 65).ReadOnly().Center(),
        InputField::Text("GUEST_NAME", "투숙객명", 110).ReadOnly(),
        InputField::Text("ROOM_TYPE", "객실유형", 60).ReadOnly().Center(),
        InputField::Date("CHECKIN_DATE", "입실일자", 85).ReadOnly(),
        InputField::Number("NIGHTS", "박수", 40).ReadOnly().Right(),
        InputField::Date("CHECKOUT_DATE", "퇴실일자", 85).ReadOnly(),
        InputField::Text("MEMBER_NO", "회원번호").Hidden().ReadOnly(),
        InputField::Text("MEMBER_NAME", "회원명").Hidden().ReadOnly(),
        InputField::Number("PAY_AMT", "현금입금금액", 100).ReadOnly().Format(",0").Right().FooterSum(),
        InputField::Text("OUT_YN", "재실여부", 60).ReadOnly().Center(),
    });
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOption(TCustomRealGrid::wgoEditing, false);
}

// The approval and cancellation tabs.
QWidget *TfrmDCI090::buildReceiptTabs(QWidget *work)
{
    PageControl = new QTabWidget(work);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setFixedWidth(420);
    // Builds one tab: amount on row 0, kind edit with picker and name label on row 1,
    // identification on row 2, and the action button on row 3. Row 4 stretches to push the rows
    // up. Both tabs use this same layout, and every widget is handed back through the reference
    // arguments.
    const auto tab = [&](const char *name, const QString &title, TwNumEdit *&amount, TwEdit *&kind,
                         TwLabel *&kindName, QToolButton *&pick, TwEdit *&id, TwEdit *&raw,
                         QPushButton *&button, const char *amountName, const char *kindField,
                         const char *kindLabel, const char *pickName, const char *idName, const char *rawName,
                         const char *buttonName, const QString &buttonText) {
        auto *page = new QWidget(PageControl);
        page->setObjectName(QString::fromLatin1(name));
        auto *g = new QGridLayout(page);
        g->addWidget(captionLabel(page, QStringLiteral("발행금액")), 0, 0);
        amount = new TwNumEdit(page);
        amount->setObjectName(QString::fromLatin1(amountName));
        amount->setDisplayFormat(QStringLiteral(",0"));
        amount->setMaxDigits(12);
        g->addWidget(amount, 0, 1);
        g->addWidget(captionLabel(page, QStringLiteral("발행구분")), 1, 0);
        auto *k = new QHBoxLayout;
        kind = new TwEdit(page);
        kind->setObjectName(QString::fromLatin1(kindField));
        kind->setCharCase(TwEdit::UpperCase);
        // The kind is one character, upper-cased as it is typed.
        kind->setMaxLength(1);
        kind->setFixedWidth(36);
        pick = new QToolButton(page);
        pick->setObjectName(QString::fromLatin1(pickName));
        pick->setText(QStringLiteral("..."));
        pick->setFocusPolicy(Qt::NoFocus);
        kindName = valueLabel(page, kindLabel, 120);
        k->addWidget(kind);
        k->addWidget(pick);
        k->addWidget(kindName, 1);
        g->addLayout(k, 1, 1);
        g->addWidget(captionLabel(page, QStringLiteral("신상정보")), 2, 0);
        id = new TwEdit(page);
        id->setObjectName(QString::fromLatin1(idName));
        g->addWidget(id, 2, 1);
        // Hidden edit; on the approval tab it keeps the value to send when the identification was
        // swiped.
        raw = new TwEdit(page);
        raw->setObjectName(QString::fromLatin1(rawName));
        raw->hide();
        button = FormKit::createButton(page, QString::fromLatin1(buttonName), buttonText);
        button->setFocusPolicy(Qt::ClickFocus);
        g->addWidget(button, 3, 1, Qt::AlignRight);
        g->setRowStretch(4, 1);
        PageControl->addTab(page, title);
        return page;
    };
    tbs_Agree_Ok = tab("tbs_Agree_Ok", QStringLiteral("현금 영수증 승인(F5)"), AG_CASH_AMT, edtIndividual,
                       wlbIndividual, bbtIndividual, AG_TwoTrack, AG_TwoTrack_Ora, bbt_Agree_OK,
                       "AG_CASH_AMT", "edtIndividual", "wlbIndividual", "bbtIndividual", "AG_TwoTrack",
                       "AG_TwoTrack_Ora", "bbt_Agree_OK", QStringLiteral(" 현금영수증 승인"));
    tbs_Agree_Cancel =
        tab("tbs_Agree_Cancel", QStringLiteral("현금 영수증 승인취소(F6)"), AGC_CASH_AMT, edtCIndividual,
            wlbCIndividual, bbtCIndividual, AGC_TwoTrack, AGC_TwoTrack_Ora, bbt_Agree_Cancel, "AGC_CASH_AMT",
            "edtCIndividual", "wlbCIndividual", "bbtCIndividual", "AGC_TwoTrack", "AGC_TwoTrack_Ora",
            "bbt_Agree_Cancel", QStringLiteral(" 현금영수증 승인취소"));
    AG_TwoTrack->setMaxLength(40); // a card reader types the whole track
    // a cancellation undoes one recorded approval: its amount, kind and identification
    // are the approval's own, chosen in the history
    for (QLineEdit *w : std::initializer_list<QLineEdit *>{AGC_CASH_AMT, edtCIndividual, AGC_TwoTrack})
        w->setReadOnly(true);
    // The cancellation kind comes from the chosen history row, so its picker stays off.
    bbtCIndividual->setEnabled(false);
    SetImeAlpha(AG_TwoTrack);
    // Each busy panel is a child of its own tab page, so it appears over that page only.
    pan_Agree_Ok = busyPanel(tbs_Agree_Ok, "pan_Agree_Ok", QStringLiteral("현금영수증 승인중입니다."));
    pan_Agree_Cancel =
        busyPanel(tbs_Agree_Cancel, "pan_Agree_Cancel", QStringLiteral("현금영수증 승인 취소중입니다."));
    return PageControl;
}

// The receipts issued for the stay chosen.
QWidget *TfrmDCI090::buildHistory(QWidget *work)
{
    auto *history = new QWidget(work);
    auto *historyBox = new QVBoxLayout(history);
    historyBox->setContentsMargins(0, 0, 0, 0);
    historyBox->addWidget(new QLabel(QStringLiteral("현금 영수증 발행 History"), history));
    rgrSummary = new TRealGrid(history);
    rgrSummary->setObjectName(QStringLiteral("rgrSummary"));
    // The column named BILL_SEQ shows field PAY_SEQ, and the cancellation reads it by that field
    // name.
    rgrSummary->setColumnSpecs({
        QStringLiteral("금액;field=AGREE_AMT;width=90;readonly;type=num;format=0,;align=right"),
        QStringLiteral("신 상 정 보;field=CARD_NO;width=150;readonly;align=center"),
        QStringLiteral("승인일자;field=AGREE_DATE;width=85;readonly;align=center"),
        QStringLiteral("발행구분;field=INDIVIDUAL_YN_NAME;width=70;readonly;align=center"),
        QStringLiteral("개인사업자여부;field=INDIVIDUAL_YN;width=90;readonly;align=center"),
        QStringLiteral("SALE_DATE;field=SALE_DATE;hidden;readonly"),
        QStringLiteral("UPJANG_CODE;field=UPJANG_CODE;hidden;readonly"),
        QStringLiteral("POS_NO;field=POS_NO;hidden;readonly"),
        QStringLiteral("BILL_NO;field=BILL_NO;hidden;readonly"),
        QStringLiteral("BILL_SEQ;field=PAY_SEQ;hidden;readonly"),
        QStringLiteral("AGREE_YN;field=AGREE_YN;hidden;readonly"),
        QStringLiteral("AGREE_NO;field=AGREE_NO;hidden;readonly"),
    });
    rgrSummary->column(GridColumn(*rgrSummary, u"AGREE_DATE"))
        .setDisplayFormat(QStringLiteral("9999-99-99;0;"));
    rgrSummary->setOption(TCustomRealGrid::wgoEditing, false);
    rgrSummary->setOption(TCustomRealGrid::wgoInserting, false);
    rgrSummary->setOption(TCustomRealGrid::wgoDeleting, false);
    // Whole-row selection stays visible, so the history row being cancelled remains marked after
    // focus moves away.
    rgrSummary->setOption(TCustomRealGrid::wgoRowSelect, true);
    rgrSummary->setOption(TCustomRealGrid::wgoAlwaysShowSelection, true);
    historyBox->addWidget(rgrSummary, 1);
    return history;
}

// The buttons and the tab keys.
void TfrmDCI090::wireActions()
{
    // A click on the history grid loads the approval into the cancellation tab.
    rgrSummary->OnClick = [this] { RunAction([this] { rgrSummaryClick(); }); };
    FormKit::bind(bbt_Agree_OK, &QPushButton::clicked, this, &TfrmDCI090::bbt_Agree_OKClick);
    FormKit::bind(bbt_Agree_Cancel, &QPushButton::clicked, this, &TfrmDCI090::bbt_Agree_CancelClick);
    FormKit::bind(bbtIndividual, &QToolButton::clicked, this, &TfrmDCI090::bbtIndividualClick);
    mnu_Agree_Ok = FormKit::addHotkey(this, QStringLiteral("mnu_Agree_Ok"), QStringLiteral("현금영수증 승인"),
                                      QKeySequence(Qt::Key_F5));
    mnu_Agree_Cancel = FormKit::addHotkey(this, QStringLiteral("mnu_Agree_Cancel"),
                                          QStringLiteral("현금영수증 승인취소"), QKeySequence(Qt::Key_F6));
    // F5 and F6 only switch tabs while PageControl is enabled, so they do nothing while a busy
    // call has it disabled.
    connect(mnu_Agree_Ok, &QAction::triggered, this, [this] {
        if (PageControl->isEnabled())
            PageControl->setCurrentWidget(tbs_Agree_Ok);
    });
    connect(mnu_Agree_Cancel, &QAction::triggered, this, [this] {
        if (PageControl->isEnabled())
            PageControl->setCurrentWidget(tbs_Agree_Cancel);
    });
}

// Both dates default to the business date, with their weekday labels, and the approval tab is
// shown first.
void TfrmDCI090::FormCreate()
{
    TfrmDZI020::FormCreate();
    TaskDate = GetTaskDate();
    medDateFrom->setValue(TaskDate);
    medDateTo->setValue(TaskDate);
    wlbDateFrom->setText(GetDayOfWeekText(TaskDate, true));
    wlbDateTo->setText(GetDayOfWeekText(TaskDate, true));
    PageControl->setCurrentWidget(tbs_Agree_Ok);
}

// m_shown makes the automatic first search run only on the first show. It runs only when the
// base's cancel button is enabled.
void TfrmDCI090::showEvent(QShowEvent *e)
{
    TfrmDZI020::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    if (bbtCancel->isEnabled())
        RunAction([this] { refresh(); });
}

// Gives an empty string when no valid current row exists, so rowContext then carries empty keys.
QString TfrmDCI090::row(QStringView field) const
{
    return rowValid() ? Cell(field) : QString();
}

bool TfrmDCI090::rowValid() const
{
    // The row is -1 or past the end when the grid is empty or nothing is current.
    const int r = rgrGrid->row();
    return r >= 0 && r < rgrGrid->rowCount();
}

TCashReceiptContext TfrmDCI090::rowContext() const
{
    TCashReceiptContext c;
    c.upjang = row(u"UPJANG_CODE");
    c.rsvNo = row(u"RSV_NO");
    c.manageNo = row(u"MANAGE_NO");
    // The stay's TASK_DATE serves as the sale date for the receipt calls and the history lookup.
    c.saleDate = row(u"TASK_DATE");
    c.roomNo = row(u"ROOM_NO");
    return c;
}

void TfrmDCI090::bbtSearchClick()
{
    // Each date is checked in turn; the first invalid one is refused and the search aborts before
    // any binding.
    for (TwMaskEdit *d : {medDateFrom, medDateTo})
        if (!IsValidDate8(d->value())) {
            RefuseField(d, QStringLiteral("영업일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ADATE_FROM", medDateFrom->value());
    qryQuery.bind(u"ADATE_TO", medDateTo->value());
    // The SQL's NVL makes the room filter fall back to the row's own room when the bound value is
    // null.
    qryQuery.bind(u"AROOM_NO", edtRoomNo->text().trimmed());
    qryQuery.bind(u"AITEM_STAT_NORMAL", QStringLiteral("N"));
    qryQuery.bind(u"APAY_CODE_CASH", QStringLiteral("110"));
    // Old history is cleared before the base search, so it cannot stay beside a new result.
    rgrSummary->clearRows();
    m_historyRow = -1;
    TfrmDZI020::bbtSearchClick();
    // With no rows the inputs are left as they were and the row-entry step is skipped.
    if (rgrGrid->rowCount() == 0)
        return;
    const QString room = edtRoomNo->text().trimmed();
    // With a room given, the first row of that room becomes current. For example, rows for rooms
    // 0301 then 0501, searched with 0501, select row 1. With no room given, the base's current row
    // stays.
    for (int r = 0; r < rgrGrid->rowCount() && !room.isEmpty(); ++r) {
        if (Cell(u"ROOM_NO", r) == room) {
            rgrGrid->setRow(r);
            break;
        }
    }
    PageControl->setCurrentWidget(tbs_Agree_Ok);
    // Called explicitly so the chosen row's amount and history load even if the base did not raise
    // row entry for it.
    rgrGridRowEnter();
    AG_CASH_AMT->setFocus();
}

// Each row entry starts from a clean approval: kind Y, the default identification, and the stay's
// open cash from OpenCashOf.
void TfrmDCI090::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    if (!rowValid())
        return;
    ClearInputs();
    edtIndividual->setText(QStringLiteral("Y"));
    AG_TwoTrack->setText(kDefaultId);
    rgrSummary->clearRows();
    m_historyRow = -1;
    const TCashReceiptContext c = rowContext();
    AG_CASH_AMT->setValue(OpenCashOf(c));
    qrySummary.bind(u"ASALE_DATE", c.saleDate);
    qrySummary.bind(u"AUPJANG_CODE", c.upjang);
    qrySummary.bind(u"ARSV_NO", c.rsvNo);
    // The bill-number parameter takes the stay's room number.
    qrySummary.bind(u"ABILL_NO", c.roomNo);
    FillGridByField(*rgrSummary, qrySummary);
}

// Only rows with AGREE_YN = Y are taken; clicks elsewhere keep any earlier m_historyRow and the
// cancellation fields.
void TfrmDCI090::rgrSummaryClick()
{
    const int r = rgrSummary->row();
    if (r < 0 || r >= rgrSummary->rowCount() || GridCell(*rgrSummary, u"AGREE_YN", r) != u"Y")
        return;
    m_historyRow = r;
    // the approval's own amount, kind and (masked) identification
    AGC_CASH_AMT->setValue(GridDecimal(*rgrSummary, u"AGREE_AMT", r));
    edtCIndividual->setText(GridCell(*rgrSummary, u"INDIVIDUAL_YN", r));
    wlbCIndividual->setText(GetCodeName(kKindHead, edtCIndividual->text()));
    // CARD_NO is the masked identification that FN_DZM000_CASH_ID in kHistorySql returns.
    AGC_TwoTrack->setText(GridCell(*rgrSummary, u"CARD_NO", r));
}

// Amount and kind checks go to CashReceiptInputReady, then a non-empty identification is required.
// When a check refuses, the refusal's result is returned.
bool TfrmDCI090::approvalReady(const TCashReceiptContext &c)
{
    if (!CashReceiptInputReady(c, AG_CASH_AMT, AG_CASH_AMT->value(), edtIndividual, wlbIndividual->text()))
        return false;
    if (AG_TwoTrack->text().trimmed().isEmpty())
        return RefuseField(AG_TwoTrack, QStringLiteral("신상정보, 제휴카드를 리딩해주세요!"));
    return true;
}

void TfrmDCI090::bbt_Agree_OKClick()
{
    if (!rowValid())
        throw EAbort();
    const TCashReceiptContext c = rowContext();
    // The amount is read once here, and this value goes to ApproveAndRecordCashReceipt.
    const Decimal amount = AG_CASH_AMT->value();
    if (!approvalReady(c))
        throw EAbort();
    // Night audit and operator password come after the input checks and before anything is sent.
    CheckNightAudit();
    if (!ConfirmOperatorPassword(QStringLiteral("DCI090"), true))
        throw EAbort();
    // The typed or swiped track is parsed. The edit then shows id.shown, and the hidden edit keeps
    // id.send only for a swipe.
    const TCashIdentification id = ReadCashIdentification(AG_TwoTrack->text());
    AG_TwoTrack->setText(id.shown);
    AG_TwoTrack_Ora->setText(id.swiped ? id.send : QString());
    // False means busy: the panel shows and input is blocked until the call returns.
    SetApproveBusy(false);
    const TCashOutcome outcome = ApproveAndRecordCashReceipt(m_cash, c, amount, edtIndividual->text(), id);
    ClearInputs();
    SetApproveBusy(true);
    // On refusal the stay's open cash is put back for another try. Any other outcome reloads the
    // whole search so the new receipt appears.
    if (outcome == TCashOutcome::Refused) {
        AG_CASH_AMT->setValue(OpenCashOf(c));
        AG_CASH_AMT->setFocus();
        return;
    }
    refresh();
}

// The cancellation fields are read-only and filled only by rgrSummaryClick, so these checks fail
// until an approved history row has been clicked.
bool TfrmDCI090::cancellationReady()
{
    if (AGC_CASH_AMT->value() <= Decimal::fromInt(0))
        return RefuseField(AGC_CASH_AMT, QStringLiteral("영수증 취소 발행 금액을 입력해주세요!"));
    if (wlbCIndividual->text().isEmpty())
        return RefuseField(edtCIndividual, QStringLiteral("취소발행구분을 지정해주세요!"));
    if (AGC_TwoTrack->text().trimmed().isEmpty())
        return RefuseField(AGC_TwoTrack, QStringLiteral("신상정보, 제휴카드를 리딩해주세요!"));
    return true;
}

void TfrmDCI090::bbt_Agree_CancelClick()
{
    if (!cancellationReady())
        throw EAbort();
    CheckNightAudit();
    if (!ConfirmOperatorPassword(QStringLiteral("DCI090"), true))
        throw EAbort();
    // The history row is checked after the password, because a search or row entry in between
    // resets m_historyRow to -1.
    const int h = m_historyRow;
    if (!rowValid() || h < 0 || h >= rgrSummary->rowCount()) {
        ShowErrorDialog(QStringLiteral("현금 영수증 발행 History에서 취소할 내역을 선택해 주세요!"));
        throw EAbort();
    }
    const TCashReceiptContext c = rowContext();
    // The approval is looked up by the history row's SALE_DATE and PAY_SEQ. If it is missing or
    // already cancelled, the cancellation stops before any call.
    TCashApprovalRecord record =
        ReadCashApproval(c, GridCell(*rgrSummary, u"SALE_DATE", h), GridCell(*rgrSummary, u"PAY_SEQ", h));
    if (!record.found) {
        ShowErrorDialog(QStringLiteral("현금 영수증 발행 History에서 취소할 내역을 선택해 주세요!"));
        throw EAbort();
    }
    if (record.cancelled) {
        ShowErrorDialog(QStringLiteral("이미 승인취소된 현금영수증입니다."));
        throw EAbort();
    }
    SetCancelBusy(false);
    const TCashOutcome outcome = CancelAndRecordCashReceipt(m_cash, c, record);
    ClearInputs();
    SetCancelBusy(true);
    // On refusal the same history row is selected again and reloaded into the cancellation tab,
    // which ClearInputs had emptied.
    if (outcome == TCashOutcome::Refused) {
        rgrSummary->setRow(h);
        rgrSummaryClick();
        AGC_CASH_AMT->setFocus();
        return;
    }
    refresh();
}

// Cancel and search again on the same dates and room.
void TfrmDCI090::refresh()
{
    // The criteria are saved first because the base cancel may reset them. They are put back
    // before searching, so a search of 01-03 to 01-05 for room 0501 repeats exactly.
    const QString from = medDateFrom->value(), to = medDateTo->value(), room = edtRoomNo->text();
    if (bbtCancel->isEnabled())
        bbtCancelClick();
    ClearInputs();
    rgrSummary->clearRows();
    m_historyRow = -1;
    medDateFrom->setValue(from);
    medDateTo->setValue(to);
    edtRoomNo->setText(room);
    bbtSearchClick();
}

// enabled=false means busy. The panel is raised above its siblings, and repaint draws it at once,
// before the blocking receipt call starts.
void TfrmDCI090::SetApproveBusy(bool enabled)
{
    rgrGrid->setEnabled(enabled);
    PageControl->setEnabled(enabled);
    pan_Agree_Ok->setVisible(!enabled);
    pan_Agree_Ok->raise();
    for (QWidget *w : std::initializer_list<QWidget *>{AG_CASH_AMT, edtIndividual, AG_TwoTrack, bbt_Agree_OK})
        w->setEnabled(enabled);
    if (!enabled)
        repaint();
}

// Same as SetApproveBusy for the cancellation tab, but only the cancel button is toggled among the
// tab's controls.
void TfrmDCI090::SetCancelBusy(bool enabled)
{
    rgrGrid->setEnabled(enabled);
    PageControl->setEnabled(enabled);
    pan_Agree_Cancel->setVisible(!enabled);
    pan_Agree_Cancel->raise();
    bbt_Agree_Cancel->setEnabled(enabled);
    if (!enabled)
        repaint();
}

// Both tabs' kind and identification edits are emptied and the cancellation amount set to 0. The
// approval amount is left for the callers to set.
void TfrmDCI090::ClearInputs()
{
    for (TwEdit *e :
         {edtIndividual, edtCIndividual, AG_TwoTrack, AG_TwoTrack_Ora, AGC_TwoTrack, AGC_TwoTrack_Ora})
        e->clear();
    wlbIndividual->clear();
    wlbCIndividual->clear();
    AGC_CASH_AMT->setValue(qint64(0));
}

// The picker starts from the current code; if the pick is abandoned nothing changes, otherwise
// focus moves on to the identification.
void TfrmDCI090::bbtIndividualClick()
{
    QString code = edtIndividual->text(), name;
    if (!PickCommonCode(kKindHead, code, name))
        return;
    edtIndividual->setText(code);
    wlbIndividual->setText(name);
    AG_TwoTrack->setFocus();
}

// Leaving the kind edit resolves its name. Leaving a date edit updates that date's weekday label.
void TfrmDCI090::edtExit(QWidget *sender)
{
    TfrmDZI020::edtExit(sender);
    if (sender == edtIndividual)
        wlbIndividual->setText(GetCodeName(kKindHead, edtIndividual->text()));
    else if (sender == medDateFrom || sender == medDateTo)
        (sender == medDateFrom ? wlbDateFrom : wlbDateTo)
            ->setText(GetDayOfWeekText(static_cast<TwMaskEdit *>(sender)->value(), true));
}

// Edits on the approval tab, plus the room edit, drive the approval; the three cancellation edits
// drive the cancellation. Enter runs that action once the amount is above 0, the kind name is
// resolved and the identification is non-empty, so Enter in the room box can issue an approval. Up
// from the amount and Down from the identification move between those two fields, and F1 on the
// approval kind opens the picker.
bool TfrmDCI090::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    const bool approval =
        sender == AG_CASH_AMT || sender == AG_TwoTrack || sender == edtIndividual || sender == edtRoomNo;
    const bool cancel = sender == AGC_CASH_AMT || sender == AGC_TwoTrack || sender == edtCIndividual;
    if (!approval && !cancel)
        return TfrmDZI020::edtKeyDown(sender, e);
    TwNumEdit *amount = approval ? AG_CASH_AMT : AGC_CASH_AMT;
    TwEdit *id = approval ? AG_TwoTrack : AGC_TwoTrack;
    TwEdit *kind = approval ? edtIndividual : edtCIndividual;
    TwLabel *kindName = approval ? wlbIndividual : wlbCIndividual;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A kind typed and confirmed with Enter is resolved here, because edtExit has not run yet.
        if (sender == kind)
            kindName->setText(GetCodeName(kKindHead, kind->text()));
        if (amount->value() > Decimal::fromInt(0) && !kindName->text().isEmpty() &&
            !id->text().trimmed().isEmpty()) {
            approval ? bbt_Agree_OKClick() : bbt_Agree_CancelClick();
            return true;
        }
        break;
    case Qt::Key_Up:
        if (sender == amount) {
            id->setFocus();
            return true;
        }
        break;
    case Qt::Key_Down:
        if (sender == id) {
            amount->setFocus();
            return true;
        }
        break;
    case Qt::Key_F1:
        if (sender == edtIndividual) {
            bbtIndividualClick();
            return true;
        }
        break;
    default:
        break;
    }
    // Keys not handled above, and Enter while inputs are incomplete, go to the base.
    return TfrmDZI020::edtKeyDown(sender, e);
}
