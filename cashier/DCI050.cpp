/*
 * Reverses a checkout of a stay that checked out on the current business date. The clerk picks one
 * of seven search keys. Unless the reservation and manage numbers are already known from a jump,
 * the TfrmDCH050 popup chooses the stay. The search then shows its registration record on two tabs
 * of read-only controls built from recordLines, its folio in rgrBalance, and reservation and
 * member details in the embedded TfrmDZH030. The save asks for a reason, a password and an
 * exclusive-room check, then runs PR_DCI050_01 once. m_rsvNo and m_manageNo are set by a search or
 * a jump, read by save, receipt and remark editing, and cleared by ClearStay. recordValue reads
 * displayed values back by their hint.
 */
#include "DCI050.h"

#include "DCH050.h"
#include "Folio.h"

#include "app/base/AppStyle.h"
#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "app/forms/DZI000.h"
#include "app/forms/DZP040.h"
#include "app/forms/GridFields.h"
#include "app/forms/DateEdit.h"
#include "app/forms/SaveRunner.h"
#include "common/DZH030.h"
#include "common/DZP050.h"
#include "common/PopupWrappers.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One line of the registration record: its caption and the fields shown on it (the
// query field each shows, the control's name, its width; a name starting "med" is a
// date, "wlb" a name label; an edit the screen works on is handed to its member).
struct RecordField
{
    // The query field the control shows. recordValue finds the control again by this hint. A name
    // prefix of "ned" gives a read-only amount edit, besides the med and wlb kinds.
    const char *hint;
    const char *name;
    int width;
    // the screen's handle on an edit of the record
    TwEdit *TfrmDCI050::*into = nullptr;
};
struct RecordLine
{
    // 0 puts the line on the basic tab, 1 on the extra tab. The lines keep their order within each
    // tab.
    int page;
    const char *caption;
    std::vector<RecordField> fields;
};

const std::vector<RecordLine> &recordLines()
{
    // Built once on first use. Only the SECRET_YN field has an into member, so buildRecord sets
    // edtSecretYN, and wireActions needs it set before it connects to it.
    static const std::vector<RecordLine> lines{
        {0, "회원번호", {{"MEMBER_NO", "edtMemberNo", 90}, {"MEMBER_NAME", "wlbMemberName", 140}}},
        {0, "투숙객명", {{"GUEST_NAME", "edtGuestName", 150}, {"ID_NO", "edtIDNo", 130}}},
        {0, "고객유형", {{"GUEST_TYPE", "edtGuestType", 40}, {"GUEST_TYPE_NAME", "wlbGuestTypeName", 120}}},
        {0, "객실번호", {{"ROOM_NO", "edtRoomNo", 60}, {"MAIN_YN", "edtMainYN", 24}}},
        {0,
         "객실유형",
         {{"ROOM_TYPE", "edtRoomType", 30},
          {"ROOM_TYPE_NAME", "wlbRoomTypeName", 90},
          {"ROOM_VIEW", "edtRoomView", 30},
          {"ROOM_VIEW_NAME", "wlbRoomViewName", 90}}},
        {0,
         "입실일자",
         {{"CHECKIN_DATE", "medCheckInDate", 90},
          {"NIGHTS", "edtNights", 36},
          {"CHECKOUT_DATE", "medCheckOutDate", 90}}},
        {0, "인    원", {{"PERSON_CNT", "edtPersonCnt", 36}, {"OVER_PERSON", "edtOverPerson", 36}}},
        {0, "당일요금", {{"TODAY_RATE", "nedTodayRate", 90}, {"TOTAL_RATE", "nedTotalRate", 100}}},
        {0, "입 실 자", {{"I_EMP_NAME", "wlbIEmpName", 90}, {"I_DATE", "wlbIDate", 140}}},
        {0, "퇴 실 자", {{"O_EMP_NAME", "wlbOEmpName", 90}, {"O_DATE", "wlbODate", 140}}},
        {0,
         "사생활보호",
         {{"SECRET_YN", "edtSecretYN", 24, &TfrmDCI050::edtSecretYN},
          {"VIP_YN", "edtVipYN", 24},
          {"VIP_NAME", "wlbVipName", 80}}},
        {1, "전화번호", {{"HOME_TEL", "edtHomeTel", 120}, {"MOBILE_TEL", "edtMobileTel", 120}}},
        {1, "주    소", {{"ZIP_CODE", "edtZipCode", 60}, {"ADDRESS1", "wlbAddress1", 280}}},
        {1, "상세주소", {{"ADDRESS2", "edtAddress2", 340}}},
        {1,
         "사용자구분",
         {{"USER_CODE", "edtUserCode", 30},
          {"USER_CODE_NAME", "wlbUserCodeName", 90},
          {"TAX_YN", "edtTaxYN", 30},
          {"TAX_YN_NAME", "wlbTaxYNName", 90}}},
        {1,
         "차량번호",
         {{"CAR_NO", "edtCarNo", 160}, {"CAR_CNT", "edtCarCnt", 36}, {"CAR_TICKET_CNT", "edtTicketCnt", 36}}},
        {1, "국    적", {{"NATION_CODE", "edtNationCode", 30}, {"NATION_NAME", "wlbNationName", 120}}},
        {1,
         "판매경로",
         {{"MARKET_SEGMENT", "edtMarketSegment", 30},
          {"MARKET_SEGMENT_NAME", "wlbMarketSegment", 90},
          {"MARKET_SEGMENT_SE", "edtMarketSegmentSe", 30},
          {"MARKET_SEGMENT_SE_NAME", "wlbMarketSegmentSe", 90}}},
        {1,
         "요금유형",
         {{"RATE_TYPE", "edtRateType", 30},
          {"RATE_TYPE_NAME", "wlbRateType", 90},
          {"RSV_GUBUN", "edtRsvGubun", 30},
          {"RSV_GUBUN_NAME", "wlbRsvGubun", 90}}},
        {1,
         "입실유형",
         {{"CHECKIN_TYPE", "edtCheckInType", 30}, {"CHECKIN_TYPE_NAME", "wlbCheckInType", 120}}},
    };
    return lines;
}

// Each FN_GET_CODE_NAME takes its code group from a parameter that bbtSearchClick binds. ID_NO is
// null when empty; otherwise it keeps the first seven characters of FN_ZA010MS_04's result
// followed by six asterisks. The checkout employee and time are filled only when OUT_YN is Y.
// TODAY_RATE is taken for the stay's last night.
const QString kRecordSql = QStringLiteral(
    "SELECT A.MEMBER_NO, A.MEMBER_NAME, A.GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, A.GUEST_TYPE) AS GUEST_TYPE_NAME,"
    "       FN_GET_EMP_NAME(A.I_EMP_NO) AS I_EMP_NAME, TO_CHAR(A.I_DATE, 'YYYY-MM-DD HH24:MI') AS I_DATE,"
    "       CASE WHEN A.OUT_YN = 'Y' THEN"
    "            (SELECT FN_GET_EMP_NAME(H.U_EMP_NO) FROM DC011MS H"
    "              WHERE H.UPJANG_CODE = A.UPJANG_CODE AND H.RSV_NO = A.RSV_NO AND H.MANAGE_NO = A.MANAGE_NO) END"
    "         AS O_EMP_NAME,"
    "       CASE WHEN A.OUT_YN = 'Y' THEN"
    "            (SELECT TO_CHAR(MAX(H.U_DATE), 'YYYY-MM-DD HH24:MI') FROM DC011MS H"
    "              WHERE H.UPJANG_CODE = A.UPJANG_CODE AND H.RSV_NO = A.RSV_NO AND H.MANAGE_NO = A.MANAGE_NO) END"
    "         AS O_DATE,"
    "       A.ROOM_NO, A.MAIN_YN, A.ROOM_TYPE, FN_GET_CODE_NAME(:AROOM_TYPE, A.ROOM_TYPE) AS ROOM_TYPE_NAME,"
    "       A.ROOM_VIEW, FN_GET_CODE_NAME(:AROOM_VIEW, A.ROOM_VIEW) AS ROOM_VIEW_NAME,"
    "       A.CHECKIN_DATE, TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "       A.CHECKOUT_DATE, A.GUEST_NAME,"
    "       CASE WHEN NULLIF(A.ID_NO, '') IS NOT NULL"
    "            THEN concat(SUBSTR(FN_ZA010MS_04(A.ID_NO), 1, 7), '******') END AS ID_NO,"
    "       A.PERSON_CNT, A.OVER_PERSON,"
    "       FN_DA030MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT),"
    "                     CASE WHEN A.CHECKIN_DATE = A.CHECKOUT_DATE THEN A.CHECKIN_DATE"
    "                          ELSE TO_CHAR(TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD') END) AS TODAY_RATE,"
    "       FN_DA030MS_02(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS TOTAL_RATE,"
    "       A.SECRET_YN, A.USER_CODE, FN_GET_CODE_NAME(:AUSER_CODE, A.USER_CODE) AS USER_CODE_NAME,"
    "       A.TAX_YN, FN_GET_CODE_NAME(:ATAX_YN, A.TAX_YN) AS TAX_YN_NAME,"
    "       FN_ZA010MS_04(A.HOME_TEL) AS HOME_TEL, FN_ZA010MS_04(A.MOBILE_TEL) AS MOBILE_TEL,"
    "       A.ZIP_CODE, FN_ZA010MS_04(A.ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(A.ADDRESS2) AS ADDRESS2,"
    "       A.VIP_YN, FN_GET_CODE_NAME(:AVIP_YN, A.VIP_YN) AS VIP_NAME,"
    "       FN_DA040MS_01(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS CAR_NO,"
    "       FN_DA040MS_02(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS CAR_CNT,"
    "       FN_DA040MS_03(A.UPJANG_CODE, A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)) AS CAR_TICKET_CNT,"
    "       A.NATION_CODE, FN_GET_CODE_NAME(:ANATION_CODE, A.NATION_CODE) AS NATION_NAME,"
    "       A.MARKET_SEGMENT, FN_GET_CODE_NAME(:AMARKET_SEGMENT, A.MARKET_SEGMENT) AS MARKET_SEGMENT_NAME,"
    "       A.RATE_TYPE, FN_GET_CODE_NAME(:ARATE_TYPE, A.RATE_TYPE) AS RATE_TYPE_NAME,"
    "       A.RSV_GUBUN, FN_GET_CODE_NAME(:ARSV_GUBUN, A.RSV_GUBUN) AS RSV_GUBUN_NAME,"
    "       A.REMARKS, A.OUT_YN,"
    "       A.CHECKIN_TYPE, FN_GET_CODE_NAME(:ACHECKIN_TYPE, A.CHECKIN_TYPE) AS CHECKIN_TYPE_NAME,"
    "       A.MARKET_SEGMENT_SE, FN_GET_CODE_NAME(:AMARKET_SEGMENT_SE, A.MARKET_SEGMENT_SE) AS MARKET_SEGMENT_SE_NAME"
    "  FROM DA010MS A LEFT JOIN DZ020MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.ROOM_NO = A.ROOM_NO"
    " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)");

// The order of the items is relied on. Index 0 is the room key the screen returns to after a pick,
// index 1 is the reservation key a jump uses, and indices 5 and up are the date keys.
const QStringList kReversalKeyItems{QStringLiteral("객실번호"), QStringLiteral("예약번호"),
                                    QStringLiteral("투숙객명"), QStringLiteral("회원번호"),
                                    QStringLiteral("회원성명"), QStringLiteral("입실일자"),
                                    QStringLiteral("퇴실일자")};
constexpr int kKeyRoom = 0;
constexpr int kFirstDateKey = 5;

} // namespace

TfrmDCI050::TfrmDCI050(QWidget *parent) : TfrmDZI010(parent)
{
    setObjectName(QStringLiteral("frmDCI050"));
    setWindowTitle(QStringLiteral("퇴실환원"));
    // Order matters here. buildWorkArea builds the record and so sets edtSecretYN and mmoRemark11,
    // which wireActions then connects and filters.
    buildSearchCriteria();
    buildWorkArea();
    wireActions();

    // Ticks every 500 ms into TimerTimer, which blinks lblDone.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });

    qryQuery.setSql(kRecordSql);
    // The procedure name is set once; each save binds its parameters afresh.
    prcDProc.setProcName(QStringLiteral("PR_DCI050_01"));
}

// The search key, its word or date and the guest found.
void TfrmDCI050::buildSearchCriteria()
{
    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("* 객 실 조 회"), criteria));
    cboSearchKey = new TwCombo(criteria);
    cboSearchKey->setObjectName(QStringLiteral("cboSearchKey"));
    cboSearchKey->setItems(kReversalKeyItems);
    cboSearchKey->setFixedWidth(90);
    row->addWidget(cboSearchKey);
    edtSRoomNo = new TwEdit(criteria);
    edtSRoomNo->setObjectName(QStringLiteral("edtSRoomNo"));
    edtSRoomNo->setMaxLength(20);
    edtSRoomNo->setFixedWidth(110);
    row->addWidget(edtSRoomNo);
    medTaskDate = NewDateEdit(criteria, QStringLiteral("medTaskDate"), 110);
    // Hidden at first because index 0 is a word key. cboSearchKeyChange shows either the date
    // field or the word field.
    medTaskDate->hide();
    row->addWidget(medTaskDate);
    wlbGuestName = new TwLabel(criteria);
    wlbGuestName->setObjectName(QStringLiteral("wlbGuestName"));
    wlbGuestName->setFixedWidth(160);
    row->addWidget(wlbGuestName);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
}

// The notes, the stay's record tabs and its folio on the left, the other details on the right.
void TfrmDCI050::buildWorkArea()
{
    auto *work = new QHBoxLayout(panMain);
    work->setContentsMargins(2, 2, 2, 2);
    auto *left = new QVBoxLayout;
    lblNote = new QLabel(QStringLiteral("* 퇴실환원 시 기존의 관련객실정보는 모두 삭제됩니다."), panMain);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    QPalette red = lblNote->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblNote->setPalette(red);
    lblDone = new QLabel(QStringLiteral("환원처리가 완료되었습니다."), panMain);
    lblDone->setObjectName(QStringLiteral("lblDone"));
    QPalette blue = lblDone->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblDone->setPalette(blue);
    QFont bold = lblDone->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    lblDone->setFont(bold);
    // Hidden until a reversal is done.
    lblDone->hide();
    auto *notes = new QHBoxLayout;
    notes->addWidget(lblNote);
    notes->addStretch(1);
    notes->addWidget(lblDone);
    left->addLayout(notes);
    pgcRecord = new QTabWidget(panMain);
    pgcRecord->setObjectName(QStringLiteral("pgcRecord"));
    pgcRecord->setFocusPolicy(Qt::NoFocus);
    left->addWidget(pgcRecord);
    buildRecord();
    rgrBalance = new TRealGrid(panMain);
    rgrBalance->setObjectName(QStringLiteral("rgrBalance"));
    // BACK_COLOR and FONT_COLOR stay hidden; the Folio::RowColours object made below works on this
    // grid and its columns.
    rgrBalance->setColumnSpecs({
        QStringLiteral("항목명;field=ITEM_NAME;width=170;footer=count"),
        QStringLiteral("발생일시;field=TASK_TIME;width=120;align=center"),
        QStringLiteral("단가;field=UNIT_AMT;hidden;type=num"),
        QStringLiteral("수량;field=MENU_CNT;hidden;type=num"),
        QStringLiteral("금액;field=AMOUNT;width=90;type=num;format=,0;footer=sum"),
        QStringLiteral("상태;field=ITEM_STAT;width=40;align=center"),
        QStringLiteral("Auto;field=AUTO_RAISE_YN;width=40;align=center"),
        QStringLiteral("참고사항1;field=REFERENCE;width=120"),
        QStringLiteral("참고사항2;field=REMARKS;width=150"),
        QStringLiteral("바탕색;field=BACK_COLOR;hidden"),
        QStringLiteral("글자색;field=FONT_COLOR;hidden"),
        QStringLiteral("항목;field=TASK_ITEM;hidden"),
        QStringLiteral("항목구분;field=TASK_GUBUN;hidden"),
        QStringLiteral("담당자;field=EMP_NAME;width=70;align=center"),
        QStringLiteral("발생일자;field=TASK_DATE;hidden"),
        QStringLiteral("순번;field=SEQ_NO;hidden"),
    });
    rgrBalance->setFooterVisible(true);
    rgrBalance->setReadOnly(true);
    rgrBalance->setOptions(wgoAlwaysShowSelection | wgoRowSelect);
    left->addWidget(rgrBalance, 1);
    work->addLayout(left, 1);
    panEtcInfo = new QFrame(panMain);
    panEtcInfo->setObjectName(QStringLiteral("panEtcInfo"));
    // Widened in FormCreate to fit the embedded panel if it needs more room.
    panEtcInfo->setFixedWidth(430);
    work->addWidget(panEtcInfo);
    m_colours = std::make_unique<Folio::RowColours>(*rgrBalance);
}

// The receipt button and the hot keys of the button and the tabs.
void TfrmDCI050::wireActions()
{
    bbtSave->setText(QStringLiteral("환원처리(F2)"));
    bbtReceipt =
        FormKit::createButton(panButtons, QStringLiteral("bbtReceipt"), QStringLiteral("영수증(F5)"));
    // The receipt button is placed directly before the save button, which is renamed to the
    // reversal action.
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtSave), bbtReceipt);
    popHotkeyReceipt = FormKit::addHotkey(this, QStringLiteral("popHotkeyReceipt"), QStringLiteral("영수증"),
                                          QKeySequence(Qt::Key_F5));
    // F10 cycles the record tabs and F11 cycles the embedded panel's pages.
    popChangeTab1 = FormKit::addHotkey(this, QStringLiteral("popChangeTab1"), QStringLiteral("투숙정보"),
                                       QKeySequence(Qt::Key_F10));
    popChangeTab2 = FormKit::addHotkey(this, QStringLiteral("popChangeTab2"), QStringLiteral("예약회원정보"),
                                       QKeySequence(Qt::Key_F11));
    FormKit::bind(bbtReceipt, &QPushButton::clicked, this, &TfrmDCI050::bbtReceiptClick);
    FormKit::bind(popHotkeyReceipt, &QAction::triggered, this, &TfrmDCI050::bbtReceiptClick);
    FormKit::bind(popChangeTab1, &QAction::triggered, this, &TfrmDCI050::popChangeTab1Click);
    FormKit::bind(popChangeTab2, &QAction::triggered, this, &TfrmDCI050::popChangeTab2Click);
    connect(cboSearchKey, &QComboBox::currentIndexChanged, this, [this] { cboSearchKeyChange(); });
    connect(edtSecretYN, &QLineEdit::textChanged, this, [this] { edtSecretYNChange(); });
    // Double-clicks on a QPlainTextEdit arrive at its viewport, so the filter is installed there
    // and not on the editor itself.
    mmoRemark11->viewport()->installEventFilter(this);
}

TfrmDCI050::~TfrmDCI050() = default;

void TfrmDCI050::buildRecord()
{
    QGridLayout *grids[2];
    const QStringList titles{QStringLiteral("    기초정보(F10)    "),
                             QStringLiteral("    부가정보(F10)    ")};
    for (int p = 0; p < 2; ++p) {
        auto *page = new QWidget(pgcRecord);
        page->setObjectName(p == 0 ? QStringLiteral("tshBasic") : QStringLiteral("tshExtra"));
        grids[p] = new QGridLayout(page);
        grids[p]->setVerticalSpacing(3);
        grids[p]->setContentsMargins(6, 6, 6, 6);
        pgcRecord->addTab(page, titles[p]);
    }
    // A separate row counter for each tab, advanced only for lines that go on that tab.
    int rows[2] = {0, 0};
    for (const RecordLine &line : recordLines()) {
        QWidget *page = pgcRecord->widget(line.page);
        QGridLayout *grid = grids[line.page];
        grid->addWidget(new QLabel(QString::fromUtf8(line.caption), page), rows[line.page], 0);
        auto *fields = new QHBoxLayout;
        fields->setSpacing(2);
        for (const RecordField &f : line.fields) {
            const QString name = QString::fromUtf8(f.name);
            QWidget *control = nullptr;
            // The name prefix picks the control. wlb gives a label, med a read-only date, ned a
            // read-only amount with #,##0, and anything else a read-only edit. Each control gets
            // its query field as hint.
            if (name.startsWith(u"wlb")) {
                auto *label = new TwLabel(page);
                label->setHint(QString::fromLatin1(f.hint));
                control = label;
            } else if (name.startsWith(u"med")) {
                TwMaskEdit *date = NewDateEdit(page, QString(), 0);
                date->setHint(QString::fromLatin1(f.hint));
                date->setReadOnly(true);
                control = date;
            } else if (name.startsWith(u"ned")) {
                auto *amount = new TwNumEdit(page); // amounts as everywhere: 1,234,000
                amount->setDisplayFormat(QStringLiteral("#,##0"));
                amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                amount->setHint(QString::fromLatin1(f.hint));
                amount->setReadOnly(true);
                control = amount;
            } else {
                auto *edit = new TwEdit(page);
                edit->setHint(QString::fromLatin1(f.hint));
                edit->setReadOnly(true);
                control = edit;
            }
            control->setObjectName(name);
            control->setFixedWidth(f.width);
            // A field bound to a member must be a TwEdit. Otherwise construction stops with
            // EAppError naming the screen and the control.
            if (f.into) {
                this->*f.into = qobject_cast<TwEdit *>(control);
                if (!(this->*f.into))
                    throw EAppError(
                        QStringLiteral("%1: %2은(는) 입력란이 아닙니다.").arg(objectName(), name));
            }
            fields->addWidget(control);
        }
        fields->addStretch(1);
        grid->addLayout(fields, rows[line.page]++, 1);
    }
    QWidget *basic = pgcRecord->widget(0);
    grids[0]->addWidget(new QLabel(QStringLiteral("등록참고사항"), basic), rows[0], 0, Qt::AlignTop);
    mmoRemark11 = new QPlainTextEdit(basic);
    mmoRemark11->setObjectName(QStringLiteral("mmoRemark11"));
    // The memo holds its hint as a dynamic property rather than through setHint, which the other
    // controls use.
    mmoRemark11->setProperty("hint", QStringLiteral("REMARKS"));
    mmoRemark11->setReadOnly(true);
    mmoRemark11->setFixedHeight(48);
    grids[0]->addWidget(mmoRemark11, rows[0]++, 1);
    // Hidden holder of OUT_YN, read back by bbtSearchClick to refuse a stay that is in-house or
    // cancelled. It does not advance the row counter.
    auto *outYn = new TwLabel(basic);
    outYn->setObjectName(QStringLiteral("wlbOutYN"));
    outYn->setHint(QStringLiteral("OUT_YN"));
    outYn->hide();
    grids[0]->addWidget(outYn, rows[0], 0);
    // A stretch row past the last line keeps the lines packed at the top of each tab.
    for (QGridLayout *g : grids)
        g->setRowStretch(g->rowCount(), 1);
}

void TfrmDCI050::FormCreate()
{
    TfrmDZI010::FormCreate();
    // The details panel is created and embedded here, after the base FormCreate, not in the
    // constructor; ClearStay checks it for null.
    frmDZH030 = new TfrmDZH030(this);
    frmDZH030->embedInto(panEtcInfo);
    panEtcInfo->setFixedWidth(std::max(panEtcInfo->width(), frmDZH030->minimumSizeHint().width()));
}

void TfrmDCI050::FormClose()
{
    ClearStay();
    TfrmDZI010::FormClose();
}

void TfrmDCI050::showEvent(QShowEvent *e)
{
    TfrmDZI010::showEvent(e);
    focusWord();
    // A jump supplies both the reservation and the manage number. Both are copied, then cleared,
    // so a later show does not repeat the jump.
    if (JumpDCI050Param1.isEmpty() || JumpDCI050Param2.isEmpty())
        return;
    const QString rsvNo = JumpDCI050Param1, manageNo = JumpDCI050Param2;
    JumpDCI050Param1.clear();
    JumpDCI050Param2.clear();
    // Queued, so the jump runs after the show has finished.
    QMetaObject::invokeMethod(
        this,
        [this, rsvNo, manageNo] {
            RunAction([&] {
                if (bbtCancel->isEnabled())
                    bbtCancelClick();
            });
            // The keys are set after the cancel, because the cancel runs ClearStay, which empties
            // them. With both set, bbtSearchClick skips the search popup.
            m_rsvNo = rsvNo;
            m_manageNo = manageNo;
            cboSearchKey->setCurrentIndex(1);
            // The reservation key shows the number with its first two characters dropped and
            // leading zeros removed. A tail of 000123 shows as 123, and a tail that is not all
            // digits shows as 0.
            edtSRoomNo->setText(QString::number(rsvNo.mid(2).toLongLong()));
            RunAction([this] { bbtSearchClick(); });
        },
        Qt::QueuedConnection);
}

bool TfrmDCI050::dateKey() const
{
    // Indices 5 and 6 are the check-in and checkout date keys.
    return cboSearchKey->currentIndex() >= kFirstDateKey;
}

void TfrmDCI050::cboSearchKeyChange()
{
    const bool date = dateKey();
    edtSRoomNo->setVisible(!date);
    medTaskDate->setVisible(date);
}

void TfrmDCI050::edtSecretYNChange()
{
    const bool secret = edtSecretYN->text() == u"Y";
    QPalette p = edtSecretYN->palette();
    // Red and bold when Y; otherwise the screen's own text colour and normal weight.
    p.setColor(QPalette::Text, secret ? Qt::red : palette().color(QPalette::Text));
    edtSecretYN->setPalette(p);
    QFont f = edtSecretYN->font();
    f.setBold(secret);
    edtSecretYN->setFont(f);
}

QString TfrmDCI050::recordValue(const QString &hint) const
{
    // Returns the first descendant whose hint matches, the embedded panel included. A label gives
    // its text, the memo its plain text, and any other control its bound input value. No match
    // gives an empty string.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (HintOf(w) != hint)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            return memo->toPlainText();
        return BoundInputValue(w);
    }
    return {};
}

bool TfrmDCI050::eventFilter(QObject *watched, QEvent *e)
{
    // The double-click is consumed and runs through RunAction; every other event goes to the base
    // filter.
    if (watched == mmoRemark11->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        RunAction([this] { mmoRemark11DblClick(); });
        return true;
    }
    return TfrmDZI010::eventFilter(watched, e);
}

bool TfrmDCI050::searchKeyGiven()
{
    // A word key needs a word after trimming. A date key needs a date that is present and passes
    // IsValidDate8.
    if (!dateKey()) {
        if (edtSRoomNo->text().trimmed().isEmpty())
            return RefuseField(edtSRoomNo, QStringLiteral("검색어을(를) 입력하여 주십시요."));
    } else {
        if (medTaskDate->value().trimmed().isEmpty())
            return RefuseField(medTaskDate, QStringLiteral("검색일자을(를) 입력하여 주십시요."));
        if (!IsValidDate8(medTaskDate->value()))
            return RefuseField(medTaskDate, QStringLiteral("검색일자이(가) 잘못 입력되었습니다."));
    }
    return true;
}

void TfrmDCI050::bbtSearchClick()
{
    FormKit::requireUsable(bbtSearch);
    // Any notice left from the last reversal disappears on a new search.
    lblDone->hide();
    if (!searchKeyGiven())
        throw EAbort();
    // Without both keys, the stay is chosen in the search popup from the key index and the word or
    // date. Cancelling it, or a pick without a row, clears the word and the name and ends without
    // listing.
    if (m_rsvNo.isEmpty() || m_manageNo.isEmpty()) {
        TfrmDCH050 popup(this);
        popup.SetSearch(cboSearchKey->currentIndex(),
                        dateKey() ? medTaskDate->value() : edtSRoomNo->text().trimmed());
        if (RunModal(popup) != QDialog::Accepted || popup.cdsQuery.isEmpty()) {
            edtSRoomNo->clear();
            wlbGuestName->clear();
            return;
        }
        // After a pick the key goes back to room number, so the word field shows the picked room.
        cboSearchKey->setCurrentIndex(kKeyRoom);
        edtSRoomNo->setText(popup.cdsQuery.fieldByName(u"ROOM_NO").asString());
        wlbGuestName->setText(popup.cdsQuery.fieldByName(u"GUEST_NAME").asString());
        m_rsvNo = popup.cdsQuery.fieldByName(u"RSV_NO").asString();
        m_manageNo = popup.cdsQuery.fieldByName(u"MANAGE_NO").asString();
    }

    // Each pair binds the code group a FN_GET_CODE_NAME call of kRecordSql uses for its name
    // column.
    const std::pair<const char16_t *, const char *> heads[] = {
        {u"AGUEST_TYPE", "Z0006"},  {u"AROOM_TYPE", "DA009"},      {u"AROOM_VIEW", "DA004"},
        {u"AUSER_CODE", "C0019"},   {u"ATAX_YN", "C0011"},         {u"AVIP_YN", "C0010"},
        {u"ANATION_CODE", "Z0001"}, {u"AMARKET_SEGMENT", "DA007"}, {u"ARATE_TYPE", "DA008"},
        {u"ARSV_GUBUN", "C0006"},   {u"ACHECKIN_TYPE", "DA001"},   {u"AMARKET_SEGMENT_SE", "Z0030"}};
    for (const auto &[param, head] : heads)
        qryQuery.bind(param, QString::fromLatin1(head));
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ARSV_NO", m_rsvNo);
    qryQuery.bind(u"AMANAGE_NO", m_manageNo);
    TfrmDZI010::bbtSearchClick();
    if (isSearchMode())
        return;

    wlbGuestName->setText(recordValue(QStringLiteral("GUEST_NAME")));
    // The folio query runs on the record query's connection, with the stay's three keys bound by
    // Folio::BindStay; its colours are applied after the fill.
    Query qryBalance(qryQuery.connection());
    qryBalance.setSql(Folio::Sql(QStringLiteral(
        "ITEM_NAME, TASK_TIME, UNIT_AMT, MENU_CNT, AMOUNT, ITEM_STAT, AUTO_RAISE_YN, REFERENCE, REMARKS,"
        " BACK_COLOR, FONT_COLOR, TASK_ITEM, TASK_GUBUN, EMP_NAME, TASK_DATE, SEQ_NO")));
    Folio::BindStay(qryBalance, CurUpjangCode, m_rsvNo, m_manageNo);
    FillGridByField(*rgrBalance, qryBalance);
    m_colours->CheckColours();

    const QString memberNo = recordValue(QStringLiteral("MEMBER_NO"));
    frmDZH030->SetKeys(memberNo, recordValue(QStringLiteral("ID_NO")),
                       recordValue(QStringLiteral("GUEST_NAME")));
    frmDZH030->ShowRsvInfo(m_rsvNo, m_manageNo);
    // Only when MembershipHotel is set does the panel show the member extras. Otherwise its
    // use-date grid is hidden, if the panel has one.
    if (MembershipHotel)
        frmDZH030->ShowMemberExtras(memberNo);
    else if (frmDZH030->rgrUseDate)
        frmDZH030->rgrUseDate->hide();

    const QString outYn = recordValue(QStringLiteral("OUT_YN"));
    // An in-house stay (N) or a cancelled registration (C) is shown with a notice, and the save
    // button is disabled.
    if (outYn == u"N") {
        bbtSave->setEnabled(false);
        ShowInfoDialog(QStringLiteral("현재 재실중인 객실입니다."));
    } else if (outYn == u"C") {
        bbtSave->setEnabled(false);
        ShowInfoDialog(QStringLiteral("등록취소된 객실입니다."));
    }
}

void TfrmDCI050::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    // Only a stay whose checkout date equals the business date can be reversed; any other gets a
    // notice and no save.
    if (recordValue(QStringLiteral("CHECKOUT_DATE")) != GetTaskDate()) {
        ShowInfoDialog(QStringLiteral("금일 퇴실한 객실에 한해서만 퇴실환원이 가능합니다."));
        return;
    }
    QString reason;
    SaveOptions save;
    save.owner = this;
    save.nightAuditDate = GetTaskDate();
    // The reason outlives a refused password (a clerk without the right calls his
    // supervisor): the next try offers it again.
    save.checks = [&] {
        if (!InputWorkReason(QStringLiteral("퇴실환원 사유를 입력하여 주십시요."), reason, m_reason))
            return false;
        m_reason = reason;
        return true;
    };
    save.passwordProgram = programId();
    save.checkRights = true;
    // Runs after the password. A room reserved for particular members needs a member of it or an
    // administrator; otherwise the save stops with an error.
    save.checksAfterConfirm = [this] {
        if (!CheckExclusiveRoomMember(recordValue(QStringLiteral("ROOM_NO")),
                                      recordValue(QStringLiteral("MEMBER_NO"))) &&
            !OperatorIsAdmin) {
            ShowErrorDialog(QStringLiteral("지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다."));
            return false;
        }
        return true;
    };
    save.showStatus = [this](const QString &text) { ShowSaveStatus(text); };
    const bool saved = RunSave(save, [&](const WriteAuthor &author) {
        prcDProc.bind(u"ATASK_DATE", GetTaskDate());
        prcDProc.bind(u"AUPJANG_CODE", CurUpjangCode);
        prcDProc.bind(u"ARSV_NO", m_rsvNo);
        prcDProc.bind(u"AMANAGE_NO", m_manageNo);
        prcDProc.bind(u"AREMARKS", reason);
        prcDProc.execChecked(author);
    });
    if (!saved)
        return;
    // The cancel clears the stay. lblDone then shows as a steady notice, and the message repeats
    // its text.
    bbtCancelClick();
    ShowDoneNotice();
    ShowDoneMessage(lblDone->text());
    // The link servers learn of the room again; what they answer is not the clerk's concern.
    if (IsCommServerUp(1))
        IsCommServerUp(2);
}

void TfrmDCI050::bbtCancelClick()
{
    TfrmDZI010::bbtCancelClick();
    ClearStay();
    focusWord();
}

void TfrmDCI050::focusWord()
{
    // The clerk's first keystroke is the room number, not a change of the search key.
    if (isVisible() && isSearchMode())
        (dateKey() ? static_cast<QWidget *>(medTaskDate) : edtSRoomNo)->setFocus(Qt::OtherFocusReason);
}

void TfrmDCI050::ClearStay()
{
    m_rsvNo.clear();
    m_manageNo.clear();
    // The reason is forgotten too, so the next stay's reason prompt starts empty.
    m_reason.clear();
    edtSRoomNo->clear();
    medTaskDate->clear();
    wlbGuestName->clear();
    rgrBalance->clearRows();
    // Footers are recalculated after clearing, so the count and sum show an empty folio.
    rgrBalance->recalcFooters();
    if (frmDZH030)
        frmDZH030->ClearPanel();
}

void TfrmDCI050::ShowDoneNotice()
{
    // the reversal is done: the notice stands still until the next search
    m_ticks = 0;
    Timer->stop();
    lblDone->show();
}

void TfrmDCI050::TimerTimer()
{
    // At 500 ms a tick, the label is shown on even ticks and hidden on odd ones. At 50 ticks,
    // about 25 seconds, it is hidden and the timer stops.
    ++m_ticks;
    lblDone->setVisible(m_ticks % 2 == 0);
    if (m_ticks >= 50) {
        lblDone->hide();
        Timer->stop();
    }
}

void TfrmDCI050::bbtReceiptClick()
{
    FormKit::requireUsable(bbtReceipt);
    // A receipt needs a listed stay, whose room number is read from the record.
    if (isSearchMode())
        return;
    OpenReceiptIssue(recordValue(QStringLiteral("ROOM_NO")), CurUpjangCode, m_rsvNo, m_manageNo);
}

void TfrmDCI050::popChangeTab1Click()
{
    if (isSearchMode())
        return;
    // Cycles through the record tabs and wraps from the last back to the first.
    pgcRecord->setCurrentIndex((pgcRecord->currentIndex() + 1) % pgcRecord->count());
}

void TfrmDCI050::popChangeTab2Click()
{
    if (isSearchMode() || !frmDZH030 || !frmDZH030->PageControl1)
        return;
    QTabWidget *pages = frmDZH030->PageControl1;
    pages->setCurrentIndex((pages->currentIndex() + 1) % pages->count());
    // When the second page of the panel comes up, focus goes to its from-date field if there is
    // one.
    if (pages->currentIndex() == 1 && frmDZH030->medDateFrom)
        frmDZH030->medDateFrom->setFocus(Qt::OtherFocusReason);
}

void TfrmDCI050::mmoRemark11DblClick()
{
    // Editing the remark needs a stay; without a reservation number the double-click does nothing.
    if (!m_rsvNo.isEmpty())
        TfrmDZH030::EditStayRemark(this, m_rsvNo, m_manageNo);
}
