/*
 * Edits a stay that is already checked in. A search by room or group number loads every in-house
 * stay of the related-room group into the grid. The current row fills two data pages and the
 * reservation panel frmDZH030. Field exits keep FChangedFields and the flags FRoomChanged,
 * FCheckOutChanged, FRateEdited and FRateChanged current. The save refuses an unchanged screen,
 * asks a work reason for each set flag, and inside RunSave writes the stay, its nightly rates, the
 * group's main info, the cars and the e-mail notice in that order. The shared RoomRateList is
 * rebuilt by CalcRoomRate or the daily-rate popup and reset on each row change.
 */
#include "DAI020.h"

#include "DAH060.h"
#include "DAH070.h"
#include "DAH050.h"
#include "DAH090.h"
#include "DAI020Cancel.h"
#include "EntryFormat.h"
#include "DAH110.h"
#include "DAH111.h"
#include "DAH130.h"
#include "DAH160.h"
#include "DAP060.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/base/DZD000.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Modal.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI000.h"
#include "app/forms/DZP040.h"
#include "app/forms/SaveRunner.h"
#include "common/CodeLookup.h"
#include "common/DZH030.h"
#include "common/DZP020.h"
#include "common/DZP021.h"
#include "common/DZP050.h"
#include "common/MasterLookup.h"
#include "common/PopupWrappers.h"
#include "common/RoomCriteria.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Shown by nightAuditRefused; the save, copy, main-room change, transfer, deposit, wake-up call,
// receipt and key-card paths all stop on it while the audit runs for the business date.
const QString kReNightAudit = QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요");
// Caption of the red task panel while the reservation panel reloads member data, in refreshPanel
// and on a guest name or ID exit.
const QString kReMemberLoading = QStringLiteral("회원 기본내역 조회중..");
// Captions of the two data pages; F10 cycles between them through turnPage(false).
const QString kRePage1 = QStringLiteral("    기초정보(F10)    ");
const QString kRePage2 = QStringLiteral("    부가정보(F10)    ");

// Every in-house stay of the searched stay's related-room group, in any business place,
// the main room first. FN_DAI020_ROW is the row as read, sent back by the save.
const char *const kReSearchSql = R"(
SELECT B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.ROOM_NO, B.GUEST_NAME,
       B.ROOM_TYPE, FN_GET_CODE_NAME(:AROOM_TYPE, B.ROOM_TYPE) AS ROOM_TYPE_NAME,
       R.ROOM_VIEW, FN_GET_CODE_NAME(:AROOM_VIEW, R.ROOM_VIEW) AS ROOM_VIEW_NAME,
       R.CLEAN_STAT, FN_GET_CODE_NAME(:ACLEAN_STAT, R.CLEAN_STAT) AS CLEAN_STAT_NAME,
       B.MAIN_YN, B.MEMBER_NO, B.MEMBER_NAME, B.CHECKIN_DATE,
       TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,
       B.CHECKOUT_DATE,
       FN_DC030MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS DEPOSIT,
       FN_DA030MS_05(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT), :ATASK_DATE) AS STANDARD_AMT,
       FN_DA030MS_04(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT), :ATASK_DATE) AS HALIN_RATE,
       FN_DA030MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT), :ATASK_DATE) AS UNIT_AMT,
       FN_DA030MS_02(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS TOTAL_AMT,
       B.SECRET_YN, B.ACCEPT_MEMBER_NO, B.PERSON_CNT, B.OVER_PERSON,
       B.CHECKIN_TYPE, FN_GET_CODE_NAME(:ACHECKIN_TYPE, B.CHECKIN_TYPE) AS CHECKIN_TYPE_NAME,
       B.GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, B.GUEST_TYPE) AS GUEST_TYPE_NAME,
       B.USER_CODE, FN_GET_CODE_NAME(:AUSER_CODE, B.USER_CODE) AS USER_CODE_NAME,
       B.TAX_YN, FN_GET_CODE_NAME(:ATAX_YN, B.TAX_YN) AS TAX_YN_NAME,
       CASE WHEN NULLIF(FN_ZA010MS_04(B.ID_NO), '') IS NOT NULL
            THEN SUBSTR(FN_ZA010MS_04(B.ID_NO), 1, 7) || '******' END AS ID_NO,
       FN_ZA010MS_04(B.HOME_TEL) AS HOME_TEL, FN_ZA010MS_04(B.MOBILE_TEL) AS MOBILE_TEL,
       B.ZIP_CODE, FN_ZA010MS_04(B.ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(B.ADDRESS2) AS ADDRESS2,
       B.VIP_YN, FN_GET_CODE_NAME(:AVIP_YN, B.VIP_YN) AS VIP_YN_NAME,
       FN_DA040MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS CAR_NO,
       FN_DA040MS_02(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS TOTAL_CAR_CNT,
       FN_DA040MS_03(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS TICKET_CAR_CNT,
       B.NATION_CODE, FN_GET_CODE_NAME(:ANATION_CODE, B.NATION_CODE) AS NATION_NAME,
       B.MARKET_SEGMENT, FN_GET_CODE_NAME(:AMARKET_SEGMENT, B.MARKET_SEGMENT) AS MARKET_SEGMENT_NAME,
       B.RATE_TYPE, FN_GET_CODE_NAME(:ARATE_TYPE, B.RATE_TYPE) AS RATE_TYPE_NAME,
       B.RSV_GUBUN, FN_GET_CODE_NAME(:ARSV_GUBUN, B.RSV_GUBUN) AS RSV_GUBUN_NAME,
       C.REMARKS AS RSV_REMARK, B.REMARKS, E.EMP_NAME AS CHECKIN_EMP_NO,
       TO_CHAR(B.I_DATE, 'YYYY-MM-DD HH24:MI') AS CHECKIN_TIME, ' ' AS CHECKOUT_EMP_NO, ' ' AS CHECKOUT_TIME,
       R.EXCLUSIVE_CODE,
       FN_DCI010_BALANCE(B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO) AS BALANCE,
       M.MEMBER_INFO,
       B.MARKET_SEGMENT_SE, FN_GET_CODE_NAME(:AMARKET_SEGMENT_SE, B.MARKET_SEGMENT_SE) AS MARKET_SEGMENT_SE_NAME,
       T.EMAIL AS E_MAIL, B.AREA_CODE,
       FN_DAI020_ROW(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)) AS ORI_ROW
  FROM DA010MS A
  JOIN DA010MS B ON B.MASTER_NO = A.MASTER_NO AND B.OUT_YN = 'N'
  LEFT JOIN DZ020MS R ON R.UPJANG_CODE = B.UPJANG_CODE AND R.ROOM_NO = B.ROOM_NO
  LEFT JOIN CA010MS C ON C.RSV_NO = B.RSV_NO
  LEFT JOIN ZA010MS E ON E.EMP_NO = B.I_EMP_NO
  LEFT JOIN BB010VE M ON M.MEMBER_NO = B.MEMBER_NO
  LEFT JOIN DA020DT T ON T.UPJANG_CODE = B.UPJANG_CODE AND T.RSV_NO = B.RSV_NO AND T.MANAGE_NO = B.MANAGE_NO
 WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.RSV_NO = :ARSV_NO AND A.MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)
 ORDER BY B.MAIN_YN DESC, B.ROOM_NO
)";

// The member reservation's daily amounts less the fixed deduction per night and room type.
const char *const kReRemodelSql = R"(
SELECT CASE WHEN SUM(CASE WHEN X.DEDUCT > 0 THEN 1 ELSE 0 END) = 0 THEN 0
            ELSE (SUM(X.USE_AMT) - SUM(X.DEDUCT)) * MAX(X.ROOM_CNT) END AS remodel_amt
  FROM (SELECT D.UNIT_AMT AS USE_AMT, A.ROOM_CNT,
               CASE WHEN C.WEEK_CODE = '1' THEN CASE D.MENU_ITEM3 WHEN 'S' THEN 15000 WHEN 'H' THEN 15000
                        WHEN 'G' THEN 20000 WHEN 'P' THEN 25000 WHEN 'R' THEN 25000 WHEN 'D' THEN 35000 ELSE 0 END
                    WHEN C.WEEK_CODE = '2' THEN CASE D.MENU_ITEM3 WHEN 'S' THEN 20000 WHEN 'H' THEN 20000
                        WHEN 'G' THEN 25000 WHEN 'P' THEN 30000 WHEN 'R' THEN 30000 WHEN 'D' THEN 50000 ELSE 0 END
                    ELSE 0 END AS DEDUCT
          FROM CA010MS A
          JOIN CA011DT D ON D.RSV_NO = A.RSV_NO
          JOIN CX011MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.USE_DATE = D.USE_DATE
         WHERE A.RSV_NO = :arsv_no AND SUBSTR(A.MEMBER_NO, 1, 2) = '00') X
)";

// Keeps only the digit characters, so a masked postal code such as "123-456" reaches AZIP_CODE as
// "123456"; an empty or digit-free text gives an empty result.
QString reDigits(const QString &s)
{
    QString out;
    for (QChar c : s)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

// The build order matters: buildData looks columns up with Col(u"..."), so the grid fields from
// buildStayGrid must exist first, and bindPickers connects buttons that buildData creates.
TfrmDAI020::TfrmDAI020(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDAI020"));
    setWindowTitle(QStringLiteral("등록수정"));
    NoWriteBack = true;
    DataPanelMode = false;
    EditAfterEmptySearch = false;
    // Stays are neither added nor deleted on this screen, so both the buttons and their hotkeys
    // are switched off; a check-in is undone through bbtCancelCheckIn instead.
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);

    bindStatements();
    buildStayGrid();
    buildSearch();
    buildData();
    buildButtons();
    bindPickers();
}

// The statements and procedures of the screen, on the workstation's connection.
void TfrmDAI020::bindStatements()
{
    // All three queries and all five procedures use the workstation's connection; they get a null
    // connection when frmZZD000 does not exist.
    for (Query *q : {&qryQuery, &qryTemp, &qryRemodel})
        q->setConnection(frmZZD000 ? &frmZZD000->dbsDB : nullptr);
    for (StoredProc *p : {&prcDProc, &prcSetRoomAmt, &prcChangeMainInfo, &prcCarInfo, &prcEmail})
        p->setConnection(frmZZD000 ? &frmZZD000->dbsDB : nullptr);
    // The same search SQL is opened once in bbtSearchClick to read the group's e-mail from its
    // first row.
    qryQuery.setSql(QString::fromUtf8(kReSearchSql));
    qryRemodel.setSql(QString::fromUtf8(kReRemodelSql));
    // Every procedure named here runs in bbtSaveClick, in this order: the registration, one call
    // per night's rate, the group main info, one call per car, and the e-mail notice.
    prcDProc.setProcName(QStringLiteral("PR_DAI020_01"));
    prcSetRoomAmt.setProcName(QStringLiteral("PR_DAI010_02"));
    prcChangeMainInfo.setProcName(QStringLiteral("PR_DAI020_02"));
    prcCarInfo.setProcName(QStringLiteral("PR_DAI060_01"));
    prcEmail.setProcName(QStringLiteral("PR_DAI020_34"));
}

// The stays of the group, as the search lists them; the data pages show the current one.
void TfrmDAI020::buildStayGrid()
{
    // Field names match the aliases of kReSearchSql. The data-page controls bind to these columns
    // through their "hint" property. Hidden columns carry values that the pages show or the save
    // sends back; ORI_ROW, for example, returns unchanged as AORI_ROW.
    SetFields({
        InputField::Text("UPJANG_CODE", "영업장코드", 80).Hidden(),
        InputField::Text("RSV_NO", "예약번호", 80).Hidden(),
        InputField::Text("MANAGE_NO", "관리번호", 80).Hidden(),
        InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().Center().FooterCount(),
        InputField::Text("GUEST_NAME", "투숙객명", 90).ReadOnly(),
        InputField::Text("ROOM_TYPE", "객실유형", 55).ReadOnly().Center(),
        InputField::Text("ROOM_TYPE_NAME", "객실유형명", 80).Hidden(),
        InputField::Text("ROOM_VIEW", "객실전망", 80).Hidden(),
        InputField::Text("ROOM_VIEW_NAME", "객실전망명", 80).Hidden(),
        InputField::Text("CLEAN_STAT", "청소상태", 80).Hidden(),
        InputField::Text("CLEAN_STAT_NAME", "청소상태명", 80).Hidden(),
        InputField::Text("MAIN_YN", "메인객실", 55).ReadOnly().YesNoCheck().Center(),
        InputField::Text("MEMBER_NO", "회원번호", 85).ReadOnly().Center(),
        InputField::Text("MEMBER_NAME", "회원성명", 80).ReadOnly(),
        InputField::Date("CHECKIN_DATE", "입실일자", 80).ReadOnly(),
        InputField::Text("NIGHTS", "박수", 40).ReadOnly().Right(),
        InputField::Date("CHECKOUT_DATE", "퇴실일자", 80).ReadOnly(),
        InputField::Text("DEPOSIT", "선수금", 80).ReadOnly().Numeric().Format("#,##0").Right().FooterSum(),
        InputField::Text("STANDARD_AMT", "기준요금", 80)
            .ReadOnly()
            .Numeric()
            .Format("#,##0")
            .Right()
            .FooterSum(),
        InputField::Text("HALIN_RATE", "할인율", 50).ReadOnly().Numeric().Right(),
        InputField::Text("UNIT_AMT", "할인요금", 80).ReadOnly().Numeric().Format("#,##0").Right().FooterSum(),
        InputField::Text("TOTAL_AMT", "전체요금", 80).Hidden(),
        InputField::Text("SECRET_YN", "사생활보호", 65).ReadOnly().YesNoCheck().Center(),
        InputField::Text("ACCEPT_MEMBER_NO", "입력회원번호", 80).Hidden(),
        InputField::Text("PERSON_CNT", "투숙인원", 80).Hidden(),
        InputField::Text("OVER_PERSON", "초과인원", 80).Hidden(),
        InputField::Text("CHECKIN_TYPE", "입실유형", 80).Hidden(),
        InputField::Text("CHECKIN_TYPE_NAME", "입실유형명", 80).Hidden(),
        InputField::Text("GUEST_TYPE", "고객유형", 80).Hidden(),
        InputField::Text("GUEST_TYPE_NAME", "고객유형명", 80).Hidden(),
        InputField::Text("USER_CODE", "본인여부", 80).Hidden(),
        InputField::Text("USER_CODE_NAME", "본인여부명", 80).Hidden(),
        InputField::Text("TAX_YN", "TAX", 80).Hidden(),
        InputField::Text("TAX_YN_NAME", "TAX명", 80).Hidden(),
        InputField::Text("ID_NO", "주민등록번호", 80).Hidden(),
        InputField::Text("HOME_TEL", "집전화번호", 80).Hidden(),
        InputField::Text("MOBILE_TEL", "핸드폰번호", 80).Hidden(),
        InputField::Text("ZIP_CODE", "우편번호", 80).Hidden(),
        InputField::Text("ADDRESS1", "주소1", 80).Hidden(),
        InputField::Text("ADDRESS2", "주소2", 80).Hidden(),
        InputField::Text("VIP_YN", "VIP", 80).Hidden(),
        InputField::Text("VIP_YN_NAME", "VIP명", 80).Hidden(),
        InputField::Text("CAR_NO", "차량번호", 80).Hidden(),
        InputField::Text("TOTAL_CAR_CNT", "전체차량수", 80).Hidden(),
        InputField::Text("TICKET_CAR_CNT", "주차증발급수", 80).Hidden(),
        InputField::Text("NATION_CODE", "국가코드", 80).Hidden(),
        InputField::Text("NATION_NAME", "국가명", 80).Hidden(),
        InputField::Text("MARKET_SEGMENT", "판매경로", 80).Hidden(),
        InputField::Text("MARKET_SEGMENT_NAME", "판매경로명", 80).Hidden(),
        InputField::Text("RATE_TYPE", "요금유형", 80).Hidden(),
        InputField::Text("RATE_TYPE_NAME", "요금유형명", 80).Hidden(),
        InputField::Text("RSV_GUBUN", "예약방법", 80).Hidden(),
        InputField::Text("RSV_GUBUN_NAME", "예약방법명", 80).Hidden(),
        InputField::Text("RSV_REMARK", "예약참고", 80).Hidden(),
        InputField::Text("REMARKS", "등록참고", 80).Hidden(),
        InputField::Text("CHECKIN_EMP_NO", "입실담당자", 80).Hidden(),
        InputField::Text("CHECKIN_TIME", "입실시간", 80).Hidden(),
        InputField::Text("CHECKOUT_EMP_NO", "퇴실담당자", 80).Hidden(),
        InputField::Text("CHECKOUT_TIME", "퇴실시간", 80).Hidden(),
        InputField::Text("EXCLUSIVE_CODE", "전용구분코드", 80).Hidden(),
        InputField::Text("BALANCE", "잔액", 80).ReadOnly().Numeric().Format("#,##0").Right(),
        InputField::Text("MEMBER_INFO", "회원정보", 80).Hidden(),
        InputField::Text("MARKET_SEGMENT_SE", "Market Segment", 80).Hidden(),
        InputField::Text("MARKET_SEGMENT_SE_NAME", "Market Segment Name", 80).Hidden(),
        InputField::Text("E_MAIL", "EMAIL", 80).Hidden(),
        InputField::Text("AREA_CODE", "쿠폰수량", 60).ReadOnly().Right(),
        InputField::Text("ORI_ROW", "ORI_ROW", 80).Hidden(),
    });
    // Whole rows are selected, and the selection stays drawn while the grid has no focus.
    rgrGrid->setOptions(TCustomRealGrid::wgoAlwaysShowSelection | TCustomRealGrid::wgoRowSelect);
    // another business place's rows, and a group master's, in their own colours
    rgrGrid->OnDrawCell = [this](int, int row, CellPaint &paint) {
        // The ten-character room test comes first, so a master row of another business place takes
        // the first colour. Rows of the current place that are not masters keep the default
        // colour.
        if (Cell(u"ROOM_NO", row).size() == 10)
            paint.color = TColor(0xF0CAA6);
        else if (Cell(u"UPJANG_CODE", row) != CurUpjangCode)
            paint.color = TColor(0xABCDEF);
    };
    // rowChange runs after the base row change, so it works on controls the base handler has
    // already refreshed for the new row.
    rgrGrid->OnRowChange = [this](int) {
        TfrmDZI020::rgrGridRowChange();
        rowChange();
    };
}

// This destructor and FormClose both release the registration lists.
TfrmDAI020::~TfrmDAI020()
{
    // the pages go with their tab widget: no page-change handler may run over them
    PageControl1->disconnect(this);
    // Gives up this screen's hold on the registration lists that CheckRegistrationListsOwner(this)
    // claims before they are used.
    ReleaseRegistrationLists(this);
}

// ---- the form ----

void TfrmDAI020::buildSearch()
{
    // The picker opens only in search mode. Its reservation and manage numbers are thrown away,
    // because bbtSearchClick finds them again from the room number through FindInHouseStay.
    // Confirming the criterion runs bbtSearchClick.
    const RoomCriteria room = BuildRoomCriteria(
        this,
        RoomCriterion(
            QStringLiteral("* 객실/단체번호"),
            [this](QString &roomNo, QString &guestName) {
                QString rsvNo, manageNo;
                return isSearchMode() && PickInHouseRoom(rsvNo, manageNo, roomNo, guestName);
            },
            false, QStringLiteral("edtSRoomNo")),
        [this] { bbtSearchClick(); });
    edtSRoomNo = room.edit;
    sbtSearchSRoomNo = room.button;
    wlbSGuestName = room.guest;
    // A double click in the room edit opens the same picker as its button.
    room.field->PickOnDoubleClick(edtSRoomNo);
    PlaceOnSearchPanel(room.panel);
}

void TfrmDAI020::buildData()
{
    // the data pages go under the grid; the reservation panel takes the right side
    DataPanelUnderGrid(260);
    // Holds the embedded reservation panel frmDZH030; FormCreate widens it to the panel's minimum
    // width.
    panEtcInfo = new QWidget(panMain);
    panEtcInfo->setObjectName(QStringLiteral("panEtcInfo"));
    panEtcInfo->setFixedWidth(330);
    WorkRow()->addWidget(panEtcInfo);

    auto *box = new QVBoxLayout(panData);
    box->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(panData);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    box->addWidget(PageControl1);
    auto *page1 = new QWidget;
    auto *page2 = new QWidget;
    page1->setObjectName(QStringLiteral("tabSheet1"));
    page2->setObjectName(QStringLiteral("tabSheet2"));
    PageControl1->addTab(page1, kRePage1);
    PageControl1->addTab(page2, kRePage2);
    // On a page switch, focus goes to the page's first field (member number or home phone), but
    // only when that field is visible and enabled; otherwise focus stays where it was.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget *first =
            index == 0 ? static_cast<QWidget *>(edtMemberNo) : static_cast<QWidget *>(edtHomeTel);
        if (first && first->isVisible() && first->isEnabled())
            first->setFocus(Qt::OtherFocusReason);
    });

    // The "hint" property carries the grid column's field name, which ties the control to that
    // column; markChanged and roomExit find the column again through BoundColumn.
    auto hint = [this](QWidget *w, int col) { w->setProperty("hint", rgrGrid->column(col).fieldName()); };
    // A maxLen or tag of 0 leaves the edit's default; upper makes the edit force upper case.
    auto edit = [&](QWidget *page, const char *name, int col, int maxLen, int tag, bool upper = false) {
        auto *e = new TwEdit(page);
        e->setObjectName(QLatin1String(name));
        hint(e, col);
        if (maxLen > 0)
            e->setMaxLength(maxLen);
        if (tag > 0)
            e->setTag(tag);
        if (upper)
            e->setCharCase(TwEdit::UpperCase);
        return e;
    };
    // Labels show values only. A negative col leaves the label unbound.
    auto label = [&](QWidget *page, const char *name, int col) {
        auto *l = new TwLabel(page);
        l->setObjectName(QLatin1String(name));
        l->setBorderStyle(TwLabel::Single);
        if (col >= 0)
            hint(l, col);
        return l;
    };
    auto picker = [](QWidget *page, const char *name) {
        auto *b = new QToolButton(page);
        b->setObjectName(QLatin1String(name));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto num = [&](QWidget *page, const char *name, int col, int digits) {
        auto *n = new TwNumEdit(page);
        n->setObjectName(QLatin1String(name));
        hint(n, col);
        n->setMaxDigits(digits);
        return n;
    };
    auto mask = [&](QWidget *page, const char *name, int col, const QString &m) {
        auto *e = new TwMaskEdit(page);
        e->setObjectName(QLatin1String(name));
        hint(e, col);
        e->setEditMask(m);
        return e;
    };
    // Puts the caption in column 0 and the controls left-packed in column 1; the trailing stretch
    // takes the spare width.
    auto line = [](QGridLayout *g, int row, const QString &caption, std::initializer_list<QWidget *> ws) {
        g->addWidget(new QLabel(caption), row, 0);
        auto *h = new QHBoxLayout;
        h->setSpacing(2);
        for (QWidget *w : ws)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, row, 1);
    };

    // first page
    auto *g1 = new QGridLayout(page1);
    g1->setContentsMargins(6, 4, 6, 4);
    g1->setVerticalSpacing(2);
    edtMemberNo = edit(page1, "edtMemberNo", Col(u"MEMBER_NO"), 10, 11);
    sbtSearchMemberNo = picker(page1, "sbtSearchMemberNo");
    wlbMemberName = label(page1, "wlbMemberName", Col(u"MEMBER_NAME"));
    wlbMemberInfo = label(page1, "wlbMemberInfo", Col(u"MEMBER_INFO"));
    line(g1, 0, QStringLiteral("회 원 번 호"),
         {edtMemberNo, sbtSearchMemberNo, wlbMemberName, wlbMemberInfo});
    edtGuestType = edit(page1, "edtGuestType", Col(u"GUEST_TYPE"), 3, 10);
    sbtSearchGuestType = picker(page1, "sbtSearchGuestType");
    wlbGuestType = label(page1, "wlbGuestType", Col(u"GUEST_TYPE_NAME"));
    wlbCheckInType = label(page1, "wlbCheckInType", Col(u"CHECKIN_TYPE"));
    // Hidden, but still bound to CHECKIN_TYPE; its text is what the save sends as ACHECKIN_TYPE.
    wlbCheckInType->hide();
    wLabel1 = label(page1, "wLabel1", Col(u"CHECKIN_TYPE_NAME"));
    wlbCIEmpNo = label(page1, "wlbCIEmpNo", Col(u"CHECKIN_EMP_NO"));
    wlbCITime = label(page1, "wlbCITime", Col(u"CHECKIN_TIME"));
    line(g1, 1, QStringLiteral("* 고 객 유 형"),
         {edtGuestType, sbtSearchGuestType, wlbGuestType, wlbCheckInType, wLabel1,
          new QLabel(QStringLiteral("입 실 정 보")), wlbCIEmpNo, wlbCITime});
    edtRoomNo = edit(page1, "edtRoomNo", Col(u"ROOM_NO"), 5, 11);
    sbtSearchRoomNo = picker(page1, "sbtSearchRoomNo");
    wlbMainYn = label(page1, "wlbMainYn", Col(u"MAIN_YN"));
    wlbRoomType = label(page1, "wlbRoomType", Col(u"ROOM_TYPE"));
    wlbRoomTypeName = label(page1, "wlbRoomTypeName", Col(u"ROOM_TYPE_NAME"));
    wlbRoomView = label(page1, "wlbRoomView", Col(u"ROOM_VIEW"));
    wlbRoomViewName = label(page1, "wlbRoomViewName", Col(u"ROOM_VIEW_NAME"));
    wlbCleanStat = label(page1, "wlbCleanStat", Col(u"CLEAN_STAT"));
    wlbCleanStatName = label(page1, "wlbCleanStatName", Col(u"CLEAN_STAT_NAME"));
    wlbExclusiveCode = label(page1, "wlbExclusiveCode", Col(u"EXCLUSIVE_CODE"));
    // Hidden holder of the room's exclusive code. CheckRoomNo fills it, and CheckMomOver sends it
    // as AGUBUN_CODE3.
    wlbExclusiveCode->hide();
    line(g1, 2, QStringLiteral("* 객실No./메인"),
         {edtRoomNo, sbtSearchRoomNo, wlbMainYn, new QLabel(QStringLiteral("객 실 상 태")), wlbRoomType,
          wlbRoomTypeName, wlbRoomView, wlbRoomViewName, wlbCleanStat, wlbCleanStatName, wlbExclusiveCode});
    // The value is handled as an eight-digit date string: IsValidDate8 checks it, and it is
    // compared with FTaskDate and the row's CHECKIN_DATE and CHECKOUT_DATE text.
    medCheckInDate = mask(page1, "medCheckInDate", Col(u"CHECKIN_DATE"), QStringLiteral("9999-99-99;0; "));
    // The check-in date is fixed here; only the nights and the check-out date move the stay's end.
    medCheckInDate->setReadOnly(true);
    // Two digits, so at most 99 nights can be typed; the check-out date follows on exit.
    nedNights = num(page1, "nedNights", Col(u"NIGHTS"), 2);
    medCheckOutDate = mask(page1, "medCheckOutDate", Col(u"CHECKOUT_DATE"), QStringLiteral("9999-99-99;0; "));
    line(g1, 3, QStringLiteral("* 투 숙 일 자"), {medCheckInDate, nedNights, medCheckOutDate});
    edtGuestName = edit(page1, "edtGuestName", Col(u"GUEST_NAME"), 30, 0);
    edtIDNo = edit(page1, "edtIDNo", Col(u"ID_NO"), 20, 15, true);
    line(g1, 4, QStringLiteral("* 투숙객명/ID."), {edtGuestName, edtIDNo});
    nedPersonCnt = num(page1, "nedPersonCnt", Col(u"PERSON_CNT"), 2);
    nlbOverCnt = new TwNumLabel(page1);
    nlbOverCnt->setObjectName(QStringLiteral("nlbOverCnt"));
    hint(nlbOverCnt, Col(u"OVER_PERSON"));
    // Its textChanged handler paints a "Y" bold red.
    edtSecretYN = edit(page1, "edtSecretYN", Col(u"SECRET_YN"), 1, 14, true);
    line(g1, 5, QStringLiteral("* 투 숙 인 원"),
         {nedPersonCnt, nlbOverCnt, new QLabel(QStringLiteral("* 사생활 보호")), edtSecretYN});
    edtUserCode = edit(page1, "edtUserCode", Col(u"USER_CODE"), 1, 11, true);
    sbtSearchUserCode = picker(page1, "sbtSearchUserCode");
    wlbUserCode = label(page1, "wlbUserCode", Col(u"USER_CODE_NAME"));
    // Bound to AREA_CODE, the column the grid titles 쿠폰수량; the save sends it as AAREA_CODE.
    edtCuponCnt = edit(page1, "edtCuponCnt", Col(u"AREA_CODE"), 3, 11, true);
    edtAcceptNo = edit(page1, "edtAcceptNo", Col(u"ACCEPT_MEMBER_NO"), 10, 11, true);
    line(g1, 6, QStringLiteral("* 본 인 여 부"),
         {edtUserCode, sbtSearchUserCode, wlbUserCode, new QLabel(QStringLiteral("* 쿠폰수량")), edtCuponCnt,
          edtAcceptNo});
    edtTax = edit(page1, "edtTax", Col(u"TAX_YN"), 1, 14, true);
    sbtSearchTax = picker(page1, "sbtSearchTax");
    wlbTax = label(page1, "wlbTax", Col(u"TAX_YN_NAME"));
    line(g1, 7, QStringLiteral("* TAX 구분"), {edtTax, sbtSearchTax, wlbTax});
    // Today's and the whole stay's amounts. FormCreate makes both non-editable; only CalcRoomRate
    // and the daily-rate popup set them.
    nedTodayRate = num(page1, "nedTodayRate", Col(u"UNIT_AMT"), 12);
    nedTotalRate = num(page1, "nedTotalRate", Col(u"TOTAL_AMT"), 12);
    // the reservation's remodel figure, not a column of the row: never filled from the grid
    nedRemodel = num(page1, "nedRemodel", Col(u"TOTAL_AMT"), 12);
    nedRemodel->setProperty("hint", QString());
    for (TwNumEdit *n : {nedTodayRate, nedTotalRate, nedRemodel})
        n->setDisplayFormat(QStringLiteral("#,##0"));
    sbtSearchTodayRate = picker(page1, "sbtSearchTodayRate");
    line(g1, 8, QStringLiteral("* 객 실 요 금"),
         {nedTodayRate, sbtSearchTodayRate, nedTotalRate, nedRemodel});
    // The empty stretch row keeps the nine lines packed at the top of the page.
    g1->setRowStretch(9, 1);

    // second page
    auto *g2 = new QGridLayout(page2);
    g2->setContentsMargins(6, 4, 6, 4);
    g2->setVerticalSpacing(2);
    edtHomeTel = edit(page2, "edtHomeTel", Col(u"HOME_TEL"), 20, 12);
    edtMobileTel = edit(page2, "edtMobileTel", Col(u"MOBILE_TEL"), 20, 12);
    line(g2, 0, QStringLiteral("자택/핸드폰"), {edtHomeTel, edtMobileTel});
    // Tagged as digits; the save strips the mask through reDigits before sending it.
    medZipCode = mask(page2, "medZipCode", Col(u"ZIP_CODE"), QStringLiteral("999-999;0; "));
    medZipCode->setTag(FieldTag::Digits);
    sbtSearchZipCode = picker(page2, "sbtSearchZipCode");
    wlbAddress1 = label(page2, "wlbAddress1", Col(u"ADDRESS1"));
    wlbAddress1->setMinimumWidth(220);
    edtAddress2 = edit(page2, "edtAddress2", Col(u"ADDRESS2"), 100, 0);
    line(g2, 1, QStringLiteral("주         소"), {medZipCode, sbtSearchZipCode, wlbAddress1, edtAddress2});
    edtVIPCode = edit(page2, "edtVIPCode", Col(u"VIP_YN"), 1, 14, true);
    sbtSearchVIPCode = picker(page2, "sbtSearchVIPCode");
    wlbVIPCode = label(page2, "wlbVIPCode", Col(u"VIP_YN_NAME"));
    edtEmail = edit(page2, "edtEmail", Col(u"E_MAIL"), 30, 0);
    line(g2, 2, QStringLiteral("* VIP 여부"),
         {edtVIPCode, sbtSearchVIPCode, wlbVIPCode, new QLabel(QStringLiteral("* EMAIL")), edtEmail});
    // Read-only; only the car picker changes the car number and its counts.
    edtCarNo = edit(page2, "edtCarNo", Col(u"CAR_NO"), 0, 0);
    edtCarNo->setReadOnly(true);
    sbtSearchCarNo = picker(page2, "sbtSearchCarNo");
    wlbTotalCarCnt = label(page2, "wlbTotalCarCnt", Col(u"TOTAL_CAR_CNT"));
    wlbTicketCarCnt = label(page2, "wlbTicketCarCnt", Col(u"TICKET_CAR_CNT"));
    line(g2, 3, QStringLiteral("차 량 번 호"), {edtCarNo, sbtSearchCarNo, wlbTotalCarCnt, wlbTicketCarCnt});
    edtNation = edit(page2, "edtNation", Col(u"NATION_CODE"), 2, 13, true);
    sbtSearchNation = picker(page2, "sbtSearchNation");
    wlbNation = label(page2, "wlbNation", Col(u"NATION_NAME"));
    edtMarketSegment = edit(page2, "edtMarketSegment", Col(u"MARKET_SEGMENT"), 2, 11);
    sbtSearchMarketSegment = picker(page2, "sbtSearchMarketSegment");
    wlbMarketSegment = label(page2, "wlbMarketSegment", Col(u"MARKET_SEGMENT_NAME"));
    line(g2, 4, QStringLiteral("* 국 가 코 드"),
         {edtNation, sbtSearchNation, wlbNation, new QLabel(QStringLiteral("* 판 매 경 로")),
          edtMarketSegment, sbtSearchMarketSegment, wlbMarketSegment});
    edtYaeyakWay = edit(page2, "edtYaeyakWay", Col(u"RSV_GUBUN"), 2, 11);
    sbtSearchYaeyakWay = picker(page2, "sbtSearchYaeyakWay");
    wlbYaeyakWay = label(page2, "wlbYaeyakWay", Col(u"RSV_GUBUN_NAME"));
    // Hidden copy of the reservation method bound to RSV_GUBUN.
    wlbYaeyakWayCode = label(page2, "wlbYaeyakWayCode", Col(u"RSV_GUBUN"));
    wlbYaeyakWayCode->hide();
    edtRateType = edit(page2, "edtRateType", Col(u"RATE_TYPE"), 2, 11);
    sbtSearchRateType = picker(page2, "sbtSearchRateType");
    wlbRateType = label(page2, "wlbRateType", Col(u"RATE_TYPE_NAME"));
    line(g2, 5, QStringLiteral("* 예 약 방 법"),
         {edtYaeyakWay, sbtSearchYaeyakWay, wlbYaeyakWay, wlbYaeyakWayCode,
          new QLabel(QStringLiteral("* 요 금 유 형")), edtRateType, sbtSearchRateType, wlbRateType});
    edtMarketSegmentSe = edit(page2, "edtMarketSegmentSe", Col(u"MARKET_SEGMENT_SE"), 2, 11, true);
    sbtSearchMarketSegmentSe = picker(page2, "sbtSearchMarketSegmentSe");
    wlbMarketSegmentSe = label(page2, "wlbMarketSegmentSe", Col(u"MARKET_SEGMENT_SE_NAME"));
    line(g2, 6, QStringLiteral("* Segment"),
         {edtMarketSegmentSe, sbtSearchMarketSegmentSe, wlbMarketSegmentSe});
    mmoRemark = new QPlainTextEdit(page2);
    mmoRemark->setObjectName(QStringLiteral("mmoRemark"));
    hint(mmoRemark, Col(u"REMARKS"));
    mmoRemark->setMaximumHeight(54);
    g2->addWidget(new QLabel(QStringLiteral("등록참고사항")), 7, 0);
    g2->addWidget(mmoRemark, 7, 1);

    edtIDNo->setMinimumWidth(140);
    edtEmail->setMinimumWidth(220);
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtMemberNo, edtGuestType, edtRoomNo, edtSecretYN, edtUserCode,
                                          edtTax, edtVIPCode, edtNation, edtCuponCnt})
        w->setMaximumWidth(90);
    for (QWidget *w : std::initializer_list<QWidget *>{
             wlbMemberName, wlbGuestType, wlbRoomTypeName, wlbUserCode, wlbTax, wlbVIPCode, wlbNation,
             wlbMarketSegment, wlbYaeyakWay, wlbRateType, wlbMarketSegmentSe, wlbMemberInfo})
        w->setMinimumWidth(90);

    // Red overlay above the first page's fields. ShowTaskPanel sets its text and its height for
    // the current page and hides it when given an empty text.
    panTask = new QLabel(panData);
    panTask->setObjectName(QStringLiteral("panTask"));
    panTask->setFrameShape(QFrame::Panel);
    panTask->setFrameShadow(QFrame::Raised);
    panTask->setAlignment(Qt::AlignCenter);
    panTask->setAutoFillBackground(true);
    panTask->setStyleSheet(QStringLiteral("background: red; color: white; font-weight: bold;"));
    panTask->setGeometry(35, 39, 300, 105);
    panTask->hide();

    // Every text change reformats the ID number, including text set by code.
    connect(edtIDNo, &QLineEdit::textChanged, this, [this] { formatIdNo(); });
    // Phone numbers get dashes only after a key has been typed in some bound field. The first
    // phone text change after that clears FKeyTyped, so later fills by code stay as loaded until
    // the next key press.
    for (TwEdit *tel : {edtHomeTel, edtMobileTel})
        connect(tel, &QLineEdit::textChanged, this, [this, tel] { formatTelNo(tel); });
    connect(edtSecretYN, &QLineEdit::textChanged, this, [this] {
        const bool secret = edtSecretYN->text() == QLatin1String("Y");
        edtSecretYN->setStyleSheet(secret ? QStringLiteral("color: red; font-weight: bold;") : QString());
    });
    // eventFilter turns a double click on today's rate into the daily-rate popup.
    nedTodayRate->installEventFilter(this);
}

void TfrmDAI020::buildButtons()
{
    auto make = [this](const char *name, const QString &caption) {
        return FormKit::createButton(panButtons, QLatin1String(name), caption);
    };
    bbtCancelCheckIn = make("bbtCancelCheckIn", QStringLiteral("등록취소"));
    bbtChangeMainRoom = make("bbtChangeMainRoom", QStringLiteral("메인객실변경"));
    bbtAutoTrans = make("bbtAutoTrans", QStringLiteral("매출이체설정"));
    bbtDeposit = make("bbtDeposit", QStringLiteral("선수금"));
    bbtCopyCheckIn = make("bbtCopyCheckIn", QStringLiteral("입실등록복사"));
    bbtMorningCall = make("bbtMorningCall", QStringLiteral("모닝콜"));
    bbtMemberCard = make("bbtMemberCard", QStringLiteral("발급카드입력"));
    bbtMemberCard->setToolTip(QStringLiteral("Ctrl+F7"));
    bbtReceipt = make("bbtReceipt", QStringLiteral("영수증"));
    bbt_Key = make("bbt_Key", QStringLiteral("객실키발급"));
    bbtRemark = make("bbtRemark", QStringLiteral("참고사항"));
    bbtRelatedRooms = make("bbtRelatedRooms", QStringLiteral("관련객실"));
    bbtGuestCard = make("bbtGuestCard", QStringLiteral("등록카드"));
    // Inserting at increasing positions puts the twelve stay buttons, in this order, ahead of
    // whatever the base row already holds.
    QHBoxLayout *row = buttonRow();
    int at = 0;
    for (QPushButton *b :
         {bbtCancelCheckIn, bbtChangeMainRoom, bbtAutoTrans, bbtDeposit, bbtCopyCheckIn, bbtMorningCall,
          bbtMemberCard, bbtReceipt, bbt_Key, bbtRemark, bbtRelatedRooms, bbtGuestCard})
        row->insertWidget(at++, b);
    bbtMemberCard->hide();

    auto hotkey = [this](const char *name, const QString &caption, QKeySequence key) {
        return FormKit::addHotkey(this, QLatin1String(name), caption, key);
    };
    // Ctrl+F1 to Ctrl+F8 mirror the stay buttons; F10 and F11 below turn the data pages and the
    // reservation panel's pages.
    QAction *hkCancelCheckIn = hotkey("N1", QStringLiteral("등록취소"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    QAction *hkCopyCheckIn =
        hotkey("N5", QStringLiteral("입실등록복사"), QKeySequence(Qt::CTRL | Qt::Key_F5));
    QAction *hkMainRoom = hotkey("N2", QStringLiteral("메인객실변경"), QKeySequence(Qt::CTRL | Qt::Key_F2));
    QAction *hkAutoTrans = hotkey("N3", QStringLiteral("매출이체설정"), QKeySequence(Qt::CTRL | Qt::Key_F3));
    QAction *hkDeposit = hotkey("N4", QStringLiteral("선수금"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    QAction *hkMorningCall = hotkey("N6", QStringLiteral("모닝콜"), QKeySequence(Qt::CTRL | Qt::Key_F6));
    hotkey("N7", QStringLiteral("발급카드입력"), QKeySequence(Qt::CTRL | Qt::Key_F7));
    QAction *hkReceipt = hotkey("N8", QStringLiteral("영수증"), QKeySequence(Qt::CTRL | Qt::Key_F8));
    QAction *hkData = hotkey("popDataPage", QStringLiteral("투숙정보"), QKeySequence(Qt::Key_F10));
    hkData->setToolTip(QStringLiteral("frmDZH020"));
    QAction *hkPanel = hotkey("popPanelPage", QStringLiteral("예약회원정보"), QKeySequence(Qt::Key_F11));
    hkPanel->setToolTip(QStringLiteral("frmDZH030"));

    FormKit::bind(bbtCancelCheckIn, &QPushButton::clicked, this, &TfrmDAI020::bbtCancelCheckInClick);
    FormKit::bind(hkCancelCheckIn, &QAction::triggered, this, &TfrmDAI020::bbtCancelCheckInClick);
    FormKit::bind(bbtCopyCheckIn, &QPushButton::clicked, this, &TfrmDAI020::bbtCopyCheckInClick);
    FormKit::bind(hkCopyCheckIn, &QAction::triggered, this, &TfrmDAI020::bbtCopyCheckInClick);
    FormKit::bind(bbtChangeMainRoom, &QPushButton::clicked, this, &TfrmDAI020::bbtChangeMainRoomClick);
    FormKit::bind(hkMainRoom, &QAction::triggered, this, &TfrmDAI020::bbtChangeMainRoomClick);
    FormKit::bind(bbtAutoTrans, &QPushButton::clicked, this, &TfrmDAI020::bbtAutoTransClick);
    FormKit::bind(hkAutoTrans, &QAction::triggered, this, &TfrmDAI020::bbtAutoTransClick);
    FormKit::bind(bbtDeposit, &QPushButton::clicked, this, &TfrmDAI020::bbtDepositClick);
    FormKit::bind(hkDeposit, &QAction::triggered, this, &TfrmDAI020::bbtDepositClick);
    FormKit::bind(bbtMorningCall, &QPushButton::clicked, this, &TfrmDAI020::bbtMorningCallClick);
    FormKit::bind(hkMorningCall, &QAction::triggered, this, &TfrmDAI020::bbtMorningCallClick);
    FormKit::bind(bbtMemberCard, &QPushButton::clicked, this, &TfrmDAI020::bbtMemberCardClick);
    FormKit::bind(bbtReceipt, &QPushButton::clicked, this, &TfrmDAI020::bbtReceiptClick);
    FormKit::bind(hkReceipt, &QAction::triggered, this, &TfrmDAI020::bbtReceiptClick);
    FormKit::bind(bbt_Key, &QPushButton::clicked, this, &TfrmDAI020::bbt_KeyClick);
    FormKit::bind(bbtRemark, &QPushButton::clicked, this, &TfrmDAI020::bbtRemarkClick);
    FormKit::bind(bbtRelatedRooms, &QPushButton::clicked, this, &TfrmDAI020::bbtRelatedRoomsClick);
    FormKit::bind(bbtGuestCard, &QPushButton::clicked, this, &TfrmDAI020::bbtGuestCardClick);
    // Both page turns run inside RunAction and do nothing in search mode (see turnPage).
    connect(hkData, &QAction::triggered, this, [this] { RunAction([this] { turnPage(false); }); });
    connect(hkPanel, &QAction::triggered, this, [this] { RunAction([this] { turnPage(true); }); });
}

void TfrmDAI020::bindPickers()
{
    // Each picker runs its body inside RunAction, after FormKit::requireUsable(b) has checked the
    // button it came from.
    auto on = [this](QToolButton *b, std::function<void()> f) {
        connect(b, &QToolButton::clicked, this, [b, f] {
            RunAction([&] {
                FormKit::requireUsable(b);
                f();
            });
        });
    };
    // A newly chosen guest type brings its defaults and reprices the stay. Choosing the same code
    // again puts back the row's stored code and name over whatever the picker returned. The field
    // is marked either way.
    on(sbtSearchGuestType, [this] {
        QString code = edtGuestType->text(), name = wlbGuestType->text();
        if (PickCommonCode(QStringLiteral("Z0006"), code, name, true)) {
            if (code != edtGuestType->text()) {
                edtGuestType->setText(code);
                applyGuestTypeDefaults();
                CalcRoomRate(false);
            } else {
                edtGuestType->setText(cell(Col(u"GUEST_TYPE")));
                wlbGuestType->setText(cell(Col(u"GUEST_TYPE_NAME")));
            }
        }
        markChanged(edtGuestType);
        edtGuestType->setFocus();
    });
    // Only the nation picker limits the list with onlyUsed; the other code pickers pass false.
    on(sbtSearchUserCode, [this] { pickCode(edtUserCode, wlbUserCode, QStringLiteral("C0019"), false); });
    on(sbtSearchTax, [this] { pickCode(edtTax, wlbTax, QStringLiteral("C0011"), false); });
    on(sbtSearchVIPCode, [this] { pickCode(edtVIPCode, wlbVIPCode, QStringLiteral("C0010"), false); });
    on(sbtSearchNation, [this] { pickCode(edtNation, wlbNation, QStringLiteral("Z0001"), true); });
    on(sbtSearchMarketSegment,
       [this] { pickCode(edtMarketSegment, wlbMarketSegment, QStringLiteral("DA007"), false); });
    on(sbtSearchYaeyakWay, [this] { pickCode(edtYaeyakWay, wlbYaeyakWay, QStringLiteral("C0006"), false); });
    on(sbtSearchRateType, [this] { pickCode(edtRateType, wlbRateType, QStringLiteral("DA008"), false); });
    on(sbtSearchMarketSegmentSe,
       [this] { pickCode(edtMarketSegmentSe, wlbMarketSegmentSe, QStringLiteral("Z0030"), false); });
    // Fills the name and any empty personal fields. The exclusive-room question and the panel
    // refresh follow from memberExit when the member field, which takes focus back here, is left.
    on(sbtSearchMemberNo, [this] {
        TMemberInfo m;
        if (SearchMemberInfo(edtMemberNo->text().trimmed(), m)) {
            edtMemberNo->setText(m.MEMBER_NO);
            wlbMemberName->setText(m.MEMBER_NAME);
            fillFromMember(m);
        }
        edtMemberNo->setFocus();
    });
    // Starts the room search from the typed room's first two characters, its third character, the
    // row's room type and view, and status "V". A chosen room is checked again through roomExit.
    on(sbtSearchRoomNo, [this] {
        const QString room = edtRoomNo->text();
        QString type = cell(Col(u"ROOM_TYPE")), view = cell(Col(u"ROOM_VIEW"));
        QString stat = QStringLiteral("V"), clean, excl, chosen;
        if (PickRoomByStatus(FTaskDate, room.left(2), room.mid(2, 1), type, view, stat, clean, excl, chosen,
                             CurUpjangCode)) {
            edtRoomNo->setText(chosen);
            roomExit();
        }
        edtRoomNo->setFocus();
    });
    on(sbtSearchZipCode, [this] {
        QString zip = medZipCode->value(), address;
        if (PickZipCode(zip, address)) {
            medZipCode->setValue(zip);
            wlbAddress1->setText(address);
        }
        medZipCode->setFocus();
    });
    // Only differing car counts add the "차량정보" key, so the save is not refused as unchanged; the
    // car rows the save writes come from CarInfoList.
    on(sbtSearchCarNo, [this] {
        if (!validRow())
            return;
        QString carNo, carCnt, printCnt;
        if (OpenCarNumbers(cell(Col(u"UPJANG_CODE")), cell(Col(u"RSV_NO")), cell(Col(u"MANAGE_NO")),
                           edtMobileTel->text(), carNo, carCnt, printCnt)) {
            edtCarNo->setText(carNo);
            if (carCnt != wlbTotalCarCnt->text() || printCnt != wlbTicketCarCnt->text())
                FChangedFields.insert(QStringLiteral("차량정보"));
            wlbTotalCarCnt->setText(carCnt);
            wlbTicketCarCnt->setText(printCnt);
        }
        edtCarNo->setFocus();
    });
    on(sbtSearchTodayRate, [this] { sbtSearchTodayRateClick(); });
}

// Fills the edit and its name label from the common-code picker. The change is marked when the
// field is left, since focus goes back to the edit.
void TfrmDAI020::pickCode(TwEdit *edit, QLabel *label, const QString &head, bool onlyUsed)
{
    QString code = edit->text(), name = label->text();
    if (PickCommonCode(head, code, name, onlyUsed)) {
        edit->setText(code);
        label->setText(name);
        // Korean ID formatting depends on the nation code, so the ID is reformatted with it.
        if (edit == edtNation)
            formatIdNo();
    }
    edit->setFocus();
}

// ---- creation, showing, closing ----

void TfrmDAI020::FormCreate()
{
    // The reservation panel is created after the base FormCreate and embedded in panEtcInfo, where
    // rowChange and the guest-name exit feed it keys.
    TfrmDZI020::FormCreate();
    frmDZH030 = new TfrmDZH030(this);
    frmDZH030->embedInto(panEtcInfo);
    frmDZH030->show();
    // the panel's captions and values side by side, none cut or over another
    panEtcInfo->setFixedWidth(std::max(panEtcInfo->width(), frmDZH030->minimumSizeHint().width()));
    // amounts, the check-in date and the car number are shown, never typed
    for (QWidget *w :
         std::initializer_list<QWidget *>{nedTodayRate, nedTotalRate, nedRemodel, edtCarNo, medCheckInDate})
        setEditable(w, false);
    // The screen starts empty in search mode; ClearScreen also makes the fields editable that a
    // previous row may have locked.
    ClearScreen();
    SetSearchMode(true);
}

// A non-empty JumpDAI020Param opens the screen on that room.
void TfrmDAI020::showEvent(QShowEvent *e)
{
    TfrmDZI020::showEvent(e);
    if (JumpDAI020Param.isEmpty())
        return;
    const QString param = JumpDAI020Param;
    // Cleared before use, so a later show does not repeat the jump.
    JumpDAI020Param.clear();
    // Queued so the jump runs after the show has finished: an open edit is cancelled first when
    // Cancel is enabled, then the parameter is searched as a room number.
    QMetaObject::invokeMethod(
        this,
        [this, param] {
            RunAction([this] {
                if (bbtCancel->isEnabled())
                    bbtCancelClick();
            });
            edtSRoomNo->setText(param);
            RunAction([this] { bbtSearchClick(); });
        },
        Qt::QueuedConnection);
}

void TfrmDAI020::FormClose()
{
    ClearScreen();
    ReleaseRegistrationLists(this);
    TfrmDZI020::FormClose();
}

// Leaving with unsaved field changes needs the clerk's confirmation before the base close check
// runs.
bool TfrmDAI020::CloseQuery()
{
    if (!FChangedFields.isEmpty() &&
        !AskDialog(QStringLiteral("변경된 내용이 존재합니다.\r\r종료하시겠습니까?")))
        return false;
    return TfrmDZI020::CloseQuery();
}

// Only a double click on today's rate is taken here; every other event goes to the base filter.
bool TfrmDAI020::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (watched == nedTodayRate) {
            RunAction([this] { sbtSearchTodayRateClick(); });
            return true;
        }
    }
    return TfrmDZI020::eventFilter(watched, e);
}

// An empty text hides the panel. Otherwise it is 105 high on the first page and 127 on the second.
void TfrmDAI020::ShowTaskPanel(const QString &text)
{
    if (text.isEmpty()) {
        panTask->hide();
        return;
    }
    panTask->setText(text);
    panTask->resize(panTask->width(), PageControl1->currentIndex() == 0 ? 105 : 127);
    panTask->raise();
    panTask->show();
    // repaint draws the panel at once, because the work that follows runs before control returns
    // to the event loop.
    panTask->repaint();
}

// Only line edits become read-only. Every control passed here changes its tab stop and takes the
// window or button-face colour.
void TfrmDAI020::setEditable(QWidget *control, bool editable)
{
    if (auto *l = qobject_cast<QLineEdit *>(control))
        l->setReadOnly(!editable);
    SetTabStop(control, editable);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, ToQColor(editable ? clWindow : clBtnFace));
    control->setPalette(p);
}

// Resets every piece of per-stay state: the search keys, the remembered entry values, the change
// set, all flags, both panels and the registration lists.
void TfrmDAI020::ClearScreen()
{
    edtSRoomNo->clear();
    wlbSGuestName->clear();
    FRsvNo.clear();
    FManageNo.clear();
    FGuestName.clear();
    FTaskDate.clear();
    FGroupEmail.clear();
    FRemodel.clear();
    FPrevRoomNo.clear();
    FPrevMemberNo.clear();
    FPrevGuestName.clear();
    FPrevIDNo.clear();
    FChangedFields.clear();
    FGroupMember = FRoomChanged = FCheckOutChanged = FRateEdited = FRateChanged = FKeyTyped = false;
    ::ClearPanel(panData);
    // Placeholder captions for the car counts, shown until a row fills them.
    wlbTotalCarCnt->setText(QStringLiteral("전체수"));
    wlbTicketCarCnt->setText(QStringLiteral("주차증발급수"));
    // Checks frmDZH030 first, since the reservation panel is created in FormCreate.
    if (frmDZH030) {
        ::ClearPanel(frmDZH030->panRsvInfo);
        frmDZH030->PageControl1->setCurrentIndex(0);
        frmDZH030->cdsUserHistory.close();
        frmDZH030->rgrUseDate->clearRows();
    }
    PageControl1->setCurrentIndex(0);
    // Unlocks the fields that lockRateFields, lockPackageGuestType or a group-master row may have
    // locked.
    for (QWidget *w : std::initializer_list<QWidget *>{edtMemberNo, edtGuestType, edtRoomNo, nedNights,
                                                       medCheckOutDate, edtGuestName, edtYaeyakWay})
        setEditable(w, true);
    for (QToolButton *b : {sbtSearchMemberNo, sbtSearchGuestType, sbtSearchRoomNo, sbtSearchYaeyakWay})
        b->setEnabled(true);
    ResetRegistrationLists(this); // the rates, cars and wake-up call of the last row go
}

// Cycles forward through the data pages or the reservation panel's pages; arriving on the panel's
// second page puts focus in its date-from field.
void TfrmDAI020::turnPage(bool reservationPanel)
{
    if (isSearchMode())
        return;
    if (!reservationPanel) {
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
        return;
    }
    QTabWidget *pages = frmDZH030->PageControl1;
    pages->setCurrentIndex((pages->currentIndex() + 1) % pages->count());
    if (pages->currentIndex() == 1 && frmDZH030->medDateFrom)
        frmDZH030->medDateFrom->setFocus();
}

// ---- search ----

void TfrmDAI020::bbtSearchClick()
{
    // The business date is read before the visibility check, so it is fresh even when the search
    // is skipped.
    FTaskDate = GetTaskDate();
    if (!bbtSearch->isVisible() || !bbtSearch->isEnabled())
        return;
    FRsvNo.clear();
    FManageNo.clear();
    FGuestName.clear();
    // Normalised with ZeroPad5 and written back, so the later grid match compares the same text.
    const QString text = ZeroPad5(edtSRoomNo->text().trimmed());
    edtSRoomNo->setText(text);
    QString rsvNo, manageNo, guestName;
    // A room or group with no stay in house shows its notice and throws EAbort, which stops the
    // calling action.
    if (!FindInHouseStay(text, rsvNo, manageNo, guestName)) {
        QString notice;
        GetRoomNotice(FTaskDate, text, notice);
        edtSRoomNo->clear();
        edtSRoomNo->setFocus();
        ShowErrorDialog(QStringLiteral("재실중인 객실/단체가 아닙니다.") + notice);
        throw EAbort();
    }
    FRsvNo = rsvNo;
    FManageNo = manageNo;
    FGuestName = guestName;
    wlbSGuestName->setText(guestName);
    qryQuery.close();
    // Binds the code-list heads for the FN_GET_CODE_NAME columns; the same heads appear in the
    // pickers for the matching fields.
    for (auto [name, head] : {std::pair{u"AROOM_TYPE", "DA009"},
                              {u"AROOM_VIEW", "DA004"},
                              {u"ACLEAN_STAT", "DA002"},
                              {u"ACHECKIN_TYPE", "DA001"},
                              {u"AGUEST_TYPE", "Z0006"},
                              {u"AUSER_CODE", "C0019"},
                              {u"ATAX_YN", "C0011"},
                              {u"AVIP_YN", "C0010"},
                              {u"ANATION_CODE", "Z0001"},
                              {u"AMARKET_SEGMENT", "DA007"},
                              {u"ARATE_TYPE", "DA008"},
                              {u"ARSV_GUBUN", "C0006"},
                              {u"AMARKET_SEGMENT_SE", "Z0030"}})
        qryQuery.bind(name, QString::fromLatin1(head));
    qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryQuery.bind(u"ARSV_NO", rsvNo);
    qryQuery.bind(u"AMANAGE_NO", manageNo);
    qryQuery.bind(u"ATASK_DATE", FTaskDate);
    // Loads every stay in house with the searched stay's MASTER_NO, of any business place, ordered
    // by MAIN_YN descending and then by room. The ID number comes back as its first seven
    // characters followed by "******".
    qryQuery.open();
    // The first row is the main room, so FGroupEmail is the main room's e-mail; it is shown in
    // edtEmail for every row of the group.
    FGroupEmail = qryQuery.isEmpty() ? QString() : qryQuery.fieldByName(u"E_MAIL").asString();
    qryQuery.close();

    // FSearching makes rowChange skip its work while the base search fills the grid. The guard
    // resets it even if the search throws.
    FSearching = true;
    {
        auto done = qScopeGuard([this] { FSearching = false; });
        TfrmDZI020::bbtSearchClick();
    }
    // Selects the row of the searched room, or row 0 when no row matches, such as a group-number
    // search.
    if (rgrGrid->rowCount() > 0) {
        int current = 0;
        for (int r = 0; r < rgrGrid->rowCount(); ++r)
            if (Cell(u"ROOM_NO", r) == text) {
                current = r;
                break;
            }
        if (current != rgrGrid->row())
            rgrGrid->setRow(current);
        // When the selection ends on row 0, enter and change are run explicitly, which covers a
        // load where no row change was signalled.
        if (rgrGrid->row() == 0) {
            rgrGridRowEnter();
            rowChange();
        }
        lockPackageGuestType();
        // A main-room change needs more than one row and a first row that is not a group master
        // with a ten-character room number.
        bbtChangeMainRoom->setEnabled(Cell(u"ROOM_NO", 0).size() != 10 && rgrGrid->rowCount() != 1);
    }
    edtEmail->setText(FGroupEmail);
    showRemodel();
}

void TfrmDAI020::showRemodel()
{
    // The figure belongs to the reservation, not to a row, so it is read once per search and kept
    // in FRemodel.
    qryRemodel.close();
    qryRemodel.bind(u"arsv_no", FRsvNo);
    qryRemodel.open();
    // An empty result shows "0". Example: two nights at 100000 and 120000 with deductions 15000
    // and 20000 and ROOM_CNT 2 give (220000 - 35000) * 2 = 370000. When no night has a deduction
    // above zero, the figure is 0. Only member numbers starting with "00" qualify.
    FRemodel = qryRemodel.isEmpty() ? QStringLiteral("0") : qryRemodel.fields(0).asString();
    nedRemodel->setValueText(FRemodel);
    qryRemodel.close();
}

// ---- rows ----

bool TfrmDAI020::validRow() const
{
    // A grid can report a row outside its rows (for example -1 with no selection); every cell read
    // and most actions check this first.
    return rgrGrid->rowCount() > 0 && rgrGrid->row() >= 0 && rgrGrid->row() < rgrGrid->rowCount();
}

QString TfrmDAI020::cell(int col) const
{
    // Gives "" without a valid row, so comparisons against the stored row then run against empty
    // text.
    return validRow() ? rgrGrid->cellValue(col, rgrGrid->row()) : QString();
}

void TfrmDAI020::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    // The write buttons and Save are enabled only for rows of the current business place; with no
    // valid row they stay enabled.
    const bool own = !validRow() || cell(Col(u"UPJANG_CODE")) == CurUpjangCode;
    for (QPushButton *b : {bbtAutoTrans, bbtDeposit, bbtCopyCheckIn, bbtMorningCall, bbtSave})
        b->setEnabled(own);
}

void TfrmDAI020::rowChange()
{
    // FRemodel is restored even during a search, because the page was cleared for the new row.
    nedRemodel->setValueText(FRemodel); // the panel was cleared for the row
    // During a search bbtSearchClick calls rowChange itself once the grid is loaded.
    if (FSearching)
        return;
    // a new row starts with its own nightly rates and cars: nothing of the last row's
    // rate edits may be saved under this one
    FRateEdited = FRateChanged = FRoomChanged = FCheckOutChanged = false;
    // Drops the previous row's rates, cars and wake-up call.
    ResetRegistrationLists(this);
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtMemberNo, edtGuestType, edtRoomNo, nedNights, medCheckOutDate})
        setEditable(w, true);
    for (QToolButton *b : {sbtSearchMemberNo, sbtSearchGuestType, sbtSearchRoomNo})
        b->setEnabled(true);
    lockPackageGuestType();
    // Reloads the new row's nightly rates from the query, ignoring any rates kept on screen.
    CalcRoomRate(true);
    // Group membership is read from the stored reservation method "03" and a member number
    // starting "41"; memberExit and CheckData recompute it from the edits.
    FGroupMember =
        cell(Col(u"RSV_GUBUN")) == QLatin1String("03") && edtMemberNo->text().startsWith(QLatin1String("41"));
    if (FGroupMember) {
        setEditable(edtYaeyakWay, false);
        sbtSearchYaeyakWay->setEnabled(false);
        // A MANAGE_NO of "0" marks the group master row. There the room, the guest name, the room
        // picker, and the cancel, copy and wake-up buttons are disabled, and the status bar says
        // that a master's edits reach every related room.
        const bool room = cell(Col(u"MANAGE_NO")) != QLatin1String("0");
        setEditable(edtRoomNo, room);
        setEditable(edtGuestName, room);
        for (QWidget *w : std::initializer_list<QWidget *>{sbtSearchRoomNo, bbtCancelCheckIn, bbtCopyCheckIn,
                                                           bbtMorningCall})
            w->setEnabled(room);
        ShowStatusMessage(
            room ? QString()
                 : QStringLiteral("Group Master의 데이타 변경 시 모든 데이타가 관련객실에 동시 반영됩니다."));
    } else {
        setEditable(edtYaeyakWay, true);
        sbtSearchYaeyakWay->setEnabled(true);
        ShowStatusMessage({});
    }
    refreshPanel();
    // A "D" clean state is shown bold red for the row, as CheckRoomNo does for a newly typed room.
    const QString style = cell(Col(u"CLEAN_STAT")) == QLatin1String("D")
                              ? QStringLiteral("color: red; font-weight: bold;")
                              : QString();
    wlbCleanStat->setStyleSheet(style);
    wlbCleanStatName->setStyleSheet(style);
    // Recomputed per row, with the same rule as after a search.
    bbtChangeMainRoom->setEnabled(rgrGrid->rowCount() != 1 && Cell(u"ROOM_NO", 0).size() != 10);
}

// A package's guest type comes with its reservation and never changes after check-in.
void TfrmDAI020::lockPackageGuestType()
{
    // Only locks. ClearScreen and rowChange unlock the guest type before calling this.
    const QString gt = edtGuestType->text();
    if (gt.startsWith(u'6') || gt.startsWith(u'7')) {
        setEditable(edtGuestType, false);
        sbtSearchGuestType->setEnabled(false);
    }
}

void TfrmDAI020::refreshPanel()
{
    // The task caption shows while the panel loads; the guard hides it even when a load throws.
    ShowTaskPanel(kReMemberLoading);
    auto hide = qScopeGuard([this] { ShowTaskPanel({}); });
    frmDZH030->SetKeys(edtMemberNo->text(), edtIDNo->text(), edtGuestName->text());
    // Keyed by the row's reservation and manage number, then cleared. Member extras are shown only
    // in a membership hotel; elsewhere the use-date grid is hidden.
    frmDZH030->ShowRsvInfo(cell(Col(u"RSV_NO")), cell(Col(u"MANAGE_NO")));
    frmDZH030->Clear();
    if (MembershipHotel)
        frmDZH030->ShowMemberExtras(edtMemberNo->text());
    else
        frmDZH030->rgrUseDate->hide();
}

void TfrmDAI020::rgrGridRowExit()
{
    // With nothing changed, the row may move freely.
    if (FChangedFields.isEmpty())
        return;
    // Throwing EAbort when the clerk keeps the changes stops the row exit; an answer to discard
    // empties the change set.
    if (!AskDialog(QStringLiteral("변경된 데이타가 있습니다.\r\r변경된 데이타를 무시하시겠습니까?")))
        throw EAbort();
    FChangedFields.clear();
}

void TfrmDAI020::rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    // Escape sends focus to the first tab stop of the current page and swallows the key. Without
    // such a stop, the base handler gets the key.
    if (key == Qt::Key_Escape) {
        QWidget *page = PageControl1->currentWidget();
        if (QWidget *first = FormKit::firstTabStopIn(this, page)) {
            first->setFocus(Qt::OtherFocusReason);
            key = 0;
            return;
        }
    }
    TfrmDZI020::rgrGridKeyDown(key, modifiers);
}

void TfrmDAI020::bbtCancelClick()
{
    if (!bbtCancel->isVisible() || !bbtCancel->isEnabled())
        return;
    // Declining the question leaves the edit as it is. Otherwise the screen is cleared before the
    // base cancel runs.
    if (!FChangedFields.isEmpty() &&
        !AskDialog(QStringLiteral("변경된 내용이 존재합니다.\r\r작업을 취소하시겠습니까?")))
        return;
    ClearScreen();
    TfrmDZI020::bbtCancelClick();
    ShowTaskPanel({});
}

// ---- field entry ----

void TfrmDAI020::markChanged(QWidget *control, const QString &title)
{
    // Keeps FChangedFields equal to the set of columns whose shown value differs from the stored
    // row, keyed by column title or by the given title. Typing the stored value back removes the
    // key again.
    if (!validRow())
        return;
    const int c = BoundColumn(control);
    if (c < 0)
        return;
    const QString key = title.isEmpty() ? rgrGrid->column(c).title() : title;
    const QString stored = cell(c);
    bool differs;
    // Numeric fields compare as Decimal, so formatting does not count. Example: nights showing 2
    // against a stored "2" is equal, so the key is removed.
    if (control == nedNights || control == nedPersonCnt)
        differs = static_cast<TwNumEdit *>(control)->value() != Decimal::fromString(stored);
    else if (control == mmoRemark)
        differs = mmoRemark->toPlainText() != stored;
    else
        differs = BoundInputValue(control) != stored;
    if (differs)
        FChangedFields.insert(key);
    else
        FChangedFields.remove(key);
}

void TfrmDAI020::edtEnter(QWidget *sender)
{
    // Remembers values at entry. memberExit compares with FPrevMemberNo, and the guest-name and ID
    // exits compare with FPrevGuestName and FPrevIDNo.
    if (sender == edtRoomNo)
        FPrevRoomNo = edtRoomNo->text();
    else if (sender == edtMemberNo)
        FPrevMemberNo = edtMemberNo->text();
    else if (sender == edtGuestName)
        FPrevGuestName = edtGuestName->text();
    else if (sender == edtIDNo)
        FPrevIDNo = edtIDNo->text();
    TfrmDZI020::edtEnter(sender);
}

bool TfrmDAI020::edtKeyPress(QWidget *sender, QKeyEvent *e)
{
    if (TfrmDZI020::edtKeyPress(sender, e))
        return true;
    // Any key in a bound field arms phone formatting (see formatTelNo).
    if (BoundColumn(sender) >= 0)
        FKeyTyped = true;
    // In these one-character code fields, a printable key pressed on a full, writable field first
    // clears it. Example: edtSecretYN holding "N" with max length 1 becomes "Y" when Y is typed,
    // without deleting first.
    const bool single =
        sender == edtSecretYN || sender == edtUserCode || sender == edtTax || sender == edtVIPCode;
    if (single && !e->text().isEmpty() && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        auto *edit = static_cast<QLineEdit *>(sender);
        if (!edit->isReadOnly() && edit->text().size() >= edit->maxLength() && e->text().at(0).isPrint())
            edit->clear();
    }
    return false;
}

void TfrmDAI020::showCode(const QString &head, TwEdit *edit, QLabel *label, bool onlyUsed)
{
    // Trims the code. An empty code clears the name instead of looking it up.
    edit->setText(edit->text().trimmed());
    label->setText(edit->text().isEmpty() ? QString() : GetCodeName(head, edit->text(), onlyUsed));
}

void TfrmDAI020::edtExit(QWidget *sender)
{
    TfrmDZI020::edtExit(sender);
    // Exits do nothing in search mode or without a row.
    if (!validRow() || isSearchMode())
        return;
    if (sender == edtGuestType) {
        guestTypeExit();
    } else if (sender == edtMemberNo) {
        memberExit();
        markChanged(edtMemberNo);
    } else if (sender == edtRoomNo) {
        if (roomExit())
            markChanged(edtRoomNo);
    } else if (sender == nedNights) {
        // A negative nights value leaves the check-out date as it was, and CheckCheckOutDate then
        // refuses it. Example: check-in D with 3 nights gives check-out D+3.
        const Decimal nights = nedNights->value();
        if (!nights.isNegative())
            medCheckOutDate->setValue(AddDaysFloat(medCheckInDate->value(), nights));
        CheckCheckOutDate();
        // Both nights and check-out are marked, because either one moves the other.
        markChanged(nedNights);
        markChanged(medCheckOutDate);
    } else if (sender == medCheckOutDate) {
        CheckCheckOutDate();
        markChanged(medCheckOutDate);
        markChanged(nedNights);
    } else if (sender == edtGuestName || sender == edtIDNo) {
        // Outside a membership hotel the reservation panel is keyed by guest name and ID, so it is
        // re-keyed when either changed since entry. In a membership hotel memberExit keys it by
        // member.
        if (!MembershipHotel && (edtGuestName->text() != FPrevGuestName || edtIDNo->text() != FPrevIDNo)) {
            ShowTaskPanel(kReMemberLoading);
            auto hide = qScopeGuard([this] { ShowTaskPanel({}); });
            frmDZH030->SetKeys(edtMemberNo->text(), edtIDNo->text(), edtGuestName->text());
            frmDZH030->rgrUseDate->hide();
        }
        markChanged(sender);
    } else if (sender == nedPersonCnt) {
        // Extra persons are worked out from the room type and head count, except when the room
        // type or room number is empty or the type is "XX".
        if (!wlbRoomType->text().isEmpty() && !edtRoomNo->text().isEmpty() && wlbRoomType->text() != u"XX")
            nlbOverCnt->setValue(
                Decimal::fromDouble(GetExtraPersons(wlbRoomType->text(), nedPersonCnt->value().toDouble())));
        markChanged(nedPersonCnt);
    } else if (sender == edtUserCode) {
        showCode(QStringLiteral("C0019"), edtUserCode, wlbUserCode);
        markChanged(sender);
    } else if (sender == edtTax) {
        showCode(QStringLiteral("C0011"), edtTax, wlbTax);
        markChanged(sender);
    } else if (sender == edtVIPCode) {
        showCode(QStringLiteral("C0010"), edtVIPCode, wlbVIPCode);
        markChanged(sender);
    } else if (sender == edtMarketSegment) {
        showCode(QStringLiteral("DA007"), edtMarketSegment, wlbMarketSegment);
        markChanged(sender);
    } else if (sender == edtMarketSegmentSe) {
        showCode(QStringLiteral("Z0030"), edtMarketSegmentSe, wlbMarketSegmentSe);
        markChanged(sender);
    } else if (sender == edtYaeyakWay) {
        showCode(QStringLiteral("C0006"), edtYaeyakWay, wlbYaeyakWay);
        markChanged(sender);
    } else if (sender == edtRateType) {
        showCode(QStringLiteral("DA008"), edtRateType, wlbRateType);
        markChanged(sender);
    } else if (sender == edtNation) {
        showCode(QStringLiteral("Z0001"), edtNation, wlbNation, true);
        formatIdNo();
        markChanged(sender);
    } else if (sender == medZipCode) {
        // The address is looked up only when the postal code or the first address line is empty.
        // More than one match clears the line and opens the picker; otherwise the single result,
        // possibly empty, is taken.
        const QString zip = medZipCode->value();
        if (zip.isEmpty() || wlbAddress1->text().isEmpty()) {
            QString address;
            if (GetZipAddress(zip, address) > 1) {
                wlbAddress1->clear();
                QString z = zip;
                if (PickZipCode(z, address)) {
                    medZipCode->setValue(z);
                    wlbAddress1->setText(address);
                }
            } else {
                wlbAddress1->setText(address);
            }
        }
        markChanged(medZipCode);
    } else if (BoundColumn(sender) >= 0) {
        markChanged(sender);
    }
}

void TfrmDAI020::applyGuestTypeDefaults()
{
    // Items 13, 14 and 15 of the guest type's code row give its default market segment, rate type
    // and reservation method; an empty item leaves its field as it was.
    const TCommonCodeItems row = GetCommonCodeItems(QStringLiteral("Z0006"), edtGuestType->text());
    wlbGuestType->setText(GetCodeName(QStringLiteral("Z0006"), edtGuestType->text()));
    auto take = [](const QString &value, TwEdit *edit, QLabel *label, const QString &head) {
        if (value.isEmpty())
            return;
        edit->setText(value);
        label->setText(GetCodeName(head, value));
    };
    take(row.item(13), edtMarketSegment, wlbMarketSegment, QStringLiteral("DA007"));
    take(row.item(14), edtRateType, wlbRateType, QStringLiteral("DA008"));
    take(row.item(15), edtYaeyakWay, wlbYaeyakWay, QStringLiteral("C0006"));
}

void TfrmDAI020::guestTypeExit()
{
    // a locked guest type (a package's, a member's) is not the clerk's entry
    if (edtGuestType->focusPolicy() == Qt::NoFocus || edtGuestType->isReadOnly())
        return;
    const QString gt = edtGuestType->text().trimmed();
    // Guest types starting with 6 or 7 are refused on exit and the field is cleared.
    if (gt.startsWith(u'6') || gt.startsWith(u'7')) {
        ::ShowInfo(QStringLiteral("패키지는 예약을 해야하며, 체크인후 고객유형 변경은 할 수 없습니다."));
        edtGuestType->clear();
        edtGuestType->setFocus();
        return;
    }
    edtGuestType->setText(gt);
    applyGuestTypeDefaults();
    CalcRoomRate(false);
    // The three defaulted fields are marked too, since applyGuestTypeDefaults may have changed
    // them.
    markChanged(edtGuestType);
    for (QWidget *w : std::initializer_list<QWidget *>{edtMarketSegment, edtRateType, edtYaeyakWay})
        markChanged(w);
}

void TfrmDAI020::fillFromMember(const TMemberInfo &m)
{
    // Fills only empty fields, so typed values are never overwritten. The FPrev values follow the
    // filled name and ID, so the next exit does not treat the fill as a guest change.
    if (edtGuestName->text().isEmpty() && !m.MEMBER_NAME.isEmpty()) {
        edtGuestName->setText(m.MEMBER_NAME);
        FPrevGuestName = m.MEMBER_NAME;
    }
    if (edtIDNo->text().isEmpty() && !m.ID_NO.isEmpty()) {
        // shown masked; the save keeps the stored number behind a masked one
        edtIDNo->setText(m.ID_NO.size() > 7 ? m.ID_NO.left(7) + QStringLiteral("******") : m.ID_NO);
        FPrevIDNo = edtIDNo->text();
    }
    if (edtHomeTel->text().isEmpty())
        edtHomeTel->setText(m.HOME_TEL);
    if (edtMobileTel->text().isEmpty())
        edtMobileTel->setText(m.MOBILE_TEL);
    if (medZipCode->value().isEmpty() && !m.HOME_POST.isEmpty()) {
        medZipCode->setValue(m.HOME_POST);
        wlbAddress1->setText(m.HOME_ADDRESS1);
        edtAddress2->setText(m.HOME_ADDRESS2);
    }
    // The member info label is always replaced, even with an empty text.
    wlbMemberInfo->setText(m.MEMBER_INFO);
}

void TfrmDAI020::memberExit()
{
    // The trimmed number is normalised before the lookup; an unknown member leaves the typed text
    // in place.
    const QString no = NormalizeNo10(edtMemberNo->text().trimmed());
    TMemberInfo m;
    if (GetMemberInfo(no, m)) {
        edtMemberNo->setText(m.MEMBER_NO);
        wlbMemberName->setText(m.MEMBER_NAME);
        fillFromMember(m);
        // When the member has an exclusive room other than the typed one, the clerk is offered a
        // move. Only the room text changes; it is checked on the room's own exit or at save.
        if (!m.ROOM_NO.isEmpty() && m.ROOM_NO != edtRoomNo->text() &&
            AskDialog(QStringLiteral("해당 회원번호의 전용객실은 ") + m.ROOM_NO + QStringLiteral("입니다.") +
                      QStringLiteral("\r\r") + QStringLiteral("객실변경을 하시겠습니까.?")))
            edtRoomNo->setText(m.ROOM_NO);
    }
    // In a membership hotel the panel follows the member, so it reloads only when the number
    // changed since entry.
    if (MembershipHotel && edtMemberNo->text() != FPrevMemberNo)
        refreshPanel();
    // Here group membership follows the typed reservation method, where rowChange uses the stored
    // one.
    FGroupMember =
        edtYaeyakWay->text() == QLatin1String("03") && edtMemberNo->text().startsWith(QLatin1String("41"));
}

bool TfrmDAI020::roomExit()
{
    edtRoomNo->setText(edtRoomNo->text().trimmed());
    // Only a room that differs from the stored one is checked. A refused room returns false, so
    // edtExit marks nothing.
    if (edtRoomNo->text() != cell(Col(u"ROOM_NO")) && !CheckRoomNo(edtRoomNo->text())) {
        ShowTaskPanel({});
        edtRoomNo->setFocus();
        return false;
    }
    // Typing back the stored room restores every bound label from the row. The rates are worked
    // out again only if a different room had changed them.
    if (edtRoomNo->text() == cell(Col(u"ROOM_NO"))) {
        // typed back to the stored room: the stored room's labels
        for (int c : {Col(u"ROOM_TYPE"), Col(u"ROOM_TYPE_NAME"), Col(u"ROOM_VIEW"), Col(u"ROOM_VIEW_NAME"),
                      Col(u"CLEAN_STAT"), Col(u"CLEAN_STAT_NAME"), Col(u"EXCLUSIVE_CODE")})
            for (QWidget *w : BoundControls())
                if (BoundColumn(w) == c && qobject_cast<TwLabel *>(w))
                    static_cast<TwLabel *>(w)->setText(cell(c));
        if (FRoomChanged)
            CalcRoomRate(false);
    }
    // FRoomChanged drives the room-change reason at save and the exclusive-room check after
    // confirmation.
    FRoomChanged = edtRoomNo->text() != cell(Col(u"ROOM_NO"));
    return true;
}

bool TfrmDAI020::CheckRoomNo(const QString &roomNo)
{
    // Asks for the room with status "V". A failure puts the stored room and its labels back and
    // clears FRoomChanged.
    QString type, view, stat = QStringLiteral("V"), clean, excl;
    if (!GetRoomInfo(roomNo, type, view, stat, clean, excl, CurUpjangCode)) {
        ShowErrorDialog(QStringLiteral("가용객실이 아닙니다."));
        edtRoomNo->setText(cell(Col(u"ROOM_NO")));
        wlbRoomType->setText(cell(Col(u"ROOM_TYPE")));
        wlbRoomTypeName->setText(cell(Col(u"ROOM_TYPE_NAME")));
        wlbRoomView->setText(cell(Col(u"ROOM_VIEW")));
        wlbRoomViewName->setText(cell(Col(u"ROOM_VIEW_NAME")));
        wlbCleanStat->setText(cell(Col(u"CLEAN_STAT")));
        wlbCleanStatName->setText(cell(Col(u"CLEAN_STAT_NAME")));
        FRoomChanged = false;
        return false;
    }
    // An exclusive code other than "01" or empty marks a room kept for a member. If the typed
    // member is neither the owner nor of the same main member, the clerk may switch to the owner;
    // memberExit then refills the member fields.
    if (excl != QLatin1String("01") && !excl.isEmpty()) {
        const QString owner = GetExclusiveRoomMember(roomNo);
        const QString member = edtMemberNo->text();
        if (!owner.isEmpty() && owner != member && !IsSameMainMember(owner, member) &&
            AskDialog(QStringLiteral(
                "입력된 회원번호는 전용객실 회원번호가 아닙니다.\r\r전용회원번호로 바꾸시겠습니까?"))) {
            ShowStatusMessage(QStringLiteral("전용객실 타회원입실은 관리자만 가능합니다."));
            edtMemberNo->setText(owner);
            memberExit();
            markChanged(edtMemberNo);
        }
    }
    wlbRoomType->setText(type);
    wlbRoomTypeName->setText(GetCodeName(QStringLiteral("DA009"), type));
    wlbRoomView->setText(view);
    wlbRoomViewName->setText(GetCodeName(QStringLiteral("DA004"), view));
    wlbCleanStat->setText(clean);
    wlbCleanStatName->setText(GetCodeName(QStringLiteral("DA002"), clean));
    wlbExclusiveCode->setText(excl);
    // Reprices for the new room type before deciding whether the room has changed.
    CalcRoomRate(false);
    FRoomChanged = roomNo != cell(Col(u"ROOM_NO"));
    // a vacant room may be assigned to another reservation for a night of the stay (a
    // group arriving today): the move is the clerk's to make, and the status bar tells
    // him whose room it is, as the room assignment tells of a room it takes
    if (FRoomChanged) {
        // Finds the earliest other reservation assigned ("A") to this room from the business date
        // up to the later of the check-out and the next day. Example: a check-out of today still
        // searches the business date itself. Characters 3 to 10 of the reservation number show
        // without leading zeros, so "00001234" shows as 1234, followed by the guest name.
        const QString assigned = LookupText(
            QStringLiteral(
                "SELECT concat(TO_CHAR(CAST(SUBSTR(A.RSV_NO, 3, 8) AS NUMERIC), 'FM99999999'), ' [',"
                "       COALESCE(NULLIF(TRIM(C.GUEST_NAME), ''), A.GUEST_NAME), ']')"
                "  FROM DA100MS A LEFT JOIN CA010MS C ON C.RSV_NO = A.RSV_NO"
                " WHERE A.ROOM_NO = :AROOM_NO AND A.UPJANG_CODE = :AUPJANG_CODE AND A.BLOCK_STAT = 'A'"
                "   AND A.RSV_NO <> :ARSV_NO AND A.TASK_DATE >= :ATASK_DATE"
                "   AND A.TASK_DATE < GREATEST(:ACHECKOUT_DATE, TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') + 1,"
                "                                                       'YYYYMMDD'))"
                " ORDER BY A.TASK_DATE LIMIT 1"),
            {{u"AROOM_NO", roomNo},
             {u"AUPJANG_CODE", CurUpjangCode},
             {u"ARSV_NO", cell(Col(u"RSV_NO"))},
             {u"ATASK_DATE", FTaskDate},
             {u"ACHECKOUT_DATE", medCheckOutDate->value()}});
        if (!assigned.isEmpty())
            ShowStatusMessage(roomNo + QStringLiteral("호는 예약번호 ") + assigned +
                              QStringLiteral("에 Assign된 객실입니다."));
    }
    const QString style =
        clean == QLatin1String("D") ? QStringLiteral("color: red; font-weight: bold;") : QString();
    wlbCleanStat->setStyleSheet(style);
    wlbCleanStatName->setStyleSheet(style);
    return true;
}

bool TfrmDAI020::CheckCheckOutDate()
{
    // An invalid date restores the stored check-out and nights and returns false without a
    // message.
    if (!IsValidDate8(medCheckOutDate->value())) {
        medCheckOutDate->setValue(cell(Col(u"CHECKOUT_DATE")));
        nedNights->setValueText(cell(Col(u"NIGHTS")));
        return false;
    }
    // a stay leaves today at the earliest: a past night is charged already
    const QString out = medCheckOutDate->value();
    // Refuses negative nights, a check-out before check-in, and a changed check-out before the
    // business date. An overdue stay may keep its stored past date unchanged.
    if (nedNights->value().isNegative() || out < medCheckInDate->value() ||
        (out < FTaskDate && out != cell(Col(u"CHECKOUT_DATE")))) {
        // the stored dates are back before the box opens: the focus it takes leaves the
        // field again, and that exit finds nothing more to refuse
        medCheckOutDate->setValue(cell(Col(u"CHECKOUT_DATE")));
        nedNights->setValueText(cell(Col(u"NIGHTS")));
        ShowInfoDialog(QStringLiteral("퇴실일자가 정확하지 않습니다."));
        return false;
    }
    // Reprices first; nights is then set to the day count, and FCheckOutChanged asks for a date
    // reason at save.
    CalcRoomRate(false);
    nedNights->setValue(Decimal::fromInt(DaysBetween(medCheckInDate->value(), medCheckOutDate->value())));
    FCheckOutChanged = medCheckOutDate->value() != cell(Col(u"CHECKOUT_DATE"));
    return true;
}

void TfrmDAI020::formatIdNo()
{
    // Dashes are stripped, and for nation "KR" one is put back after the sixth character, so
    // "1234567" shows as "123456-7". Other nations show the text without dashes.
    QString shown = edtIDNo->text();
    shown.remove(u'-');
    if (edtNation->text() == QLatin1String("KR") && shown.size() > 6)
        shown = shown.left(6) + u'-' + shown.mid(6);
    ShowEntryAs(edtIDNo, shown);
}

void TfrmDAI020::formatTelNo(TwEdit *edit)
{
    // Consumes FKeyTyped, so each key press arms at most one formatting.
    if (!FKeyTyped)
        return;
    FKeyTyped = false;
    ShowEntryAs(edit, DashedTelNo(edit->text()));
}

// ---- nightly rates ----

void TfrmDAI020::CalcRoomRate(bool reload)
{
    // rates edited by hand stay as edited; a save never reprices the screen under it
    if (FSaving || FRateEdited || !validRow())
        return;
    // When reload is false, the previous nights' manual amounts are kept by position.
    struct Kept
    {
        QString momOver, unit, fnb;
    };
    QList<Kept> kept;
    if (!reload)
        for (const TRoomRate &r : std::as_const(RoomRateList))
            kept << Kept{r.MOM_OVER, r.UNIT_AMT, r.FNB_AMT};
    // Claims the shared lists for this screen before they are emptied.
    CheckRegistrationListsOwner(this);
    RoomRateList.clear();
    nedTodayRate->setValue(Decimal());
    nedTotalRate->setValue(Decimal());
    Decimal total;
    const QString gt = edtGuestType->text();
    // The query's prices replace the kept ones on a reload, for guest types "900" and "910", and
    // in a membership hotel for types IsGuestTypeFlag7 accepts.
    const bool fromQuery = reload || gt == QLatin1String("900") || gt == QLatin1String("910") ||
                           (MembershipHotel && IsGuestTypeFlag7(gt));
    Query &q = frmDZD000->GetRoomRateQuery(
        QStringLiteral("Y"), cell(Col(u"CHECKIN_TYPE")), cell(Col(u"UPJANG_CODE")), cell(Col(u"RSV_NO")),
        cell(Col(u"MANAGE_NO")), gt, wlbRoomType->text(), edtUserCode->text(), medCheckInDate->value(),
        medCheckOutDate->value());
    // Runs on every exit, including the invalid-date return, so with bad dates the list is empty
    // and both totals are zero; FRateChanged compares the total with the stored TOTAL_AMT.
    auto finish = qScopeGuard([&] {
        nedTotalRate->setValue(total);
        FRateChanged = total != Decimal::fromString(cell(Col(u"TOTAL_AMT")));
        q.close();
    });
    if (!IsValidDate8(medCheckInDate->value()) || !IsValidDate8(medCheckOutDate->value()))
        return;
    q.open();
    const DataSet &d = q.data();
    auto col = [&](int row, const char *name) {
        const int at = d.fieldIndex(QString::fromLatin1(name));
        return at >= 0 ? d.value(row, at) : QString();
    };
    for (int i = 0; i < d.recordCount(); ++i) {
        TRoomRate r;
        r.USE_DATE = col(i, "USE_DATE");
        r.YOIL = col(i, "YOIL");
        r.SEASON_CODE = col(i, "SEASON_CODE");
        r.HOTEL_SEASON_NAME = col(i, "HOTEL_SEASON_NAME");
        r.MENU_CODE = col(i, "MENU_CODE");
        r.MENU_ITEM1 = col(i, "MENU_ITEM1");
        r.MENU_ITEM2 = col(i, "MENU_ITEM2");
        r.MENU_ITEM3 = col(i, "MENU_ITEM3");
        r.MENU_ITEM4 = col(i, "MENU_ITEM4");
        r.MENU_ITEM5 = col(i, "MENU_ITEM5");
        r.STANDARD_AMT = col(i, "STANDARD_AMT");
        // a night kept without a rate had no price: the price found now is proposed instead
        if (fromQuery || i >= kept.size() || kept[i].unit.trimmed().isEmpty()) {
            r.MOM_OVER = col(i, "MOM_OVER");
            r.HALIN_RATE = col(i, "HALIN_RATE");
            r.UNIT_AMT = col(i, "UNIT_AMT");
            r.FNB_AMT = col(i, "FNB_AMT");
        } else {
            r.MOM_OVER = kept[i].momOver;
            r.UNIT_AMT = kept[i].unit;
            r.FNB_AMT = kept[i].fnb;
            // The discount is worked out again from the standard and kept amounts, since the
            // standard may have changed.
            r.HALIN_RATE = CalcDiscountRateText(r.STANDARD_AMT, r.UNIT_AMT);
        }
        r.CONFIRM = col(i, "CONFIRM");
        r.MOM_OVER_YN = col(i, "MOM_OVER_YN");
        r.MOM_HALIN_RATE = col(i, "MOM_HALIN_RATE");
        // Today's rate stays 0 when no night falls on the business date.
        if (r.USE_DATE == FTaskDate)
            nedTodayRate->setValueText(r.UNIT_AMT);
        total += Decimal::fromString(r.UNIT_AMT);
        RoomRateList << r;
    }
}

// After a hand edit in the daily-rate popup, the fields that would reprice the stay are locked so
// the edited rates keep matching it; rowChange and ClearScreen unlock them.
void TfrmDAI020::lockRateFields()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtMemberNo, edtGuestType, edtRoomNo, nedNights, medCheckOutDate})
        setEditable(w, false);
    for (QToolButton *b : {sbtSearchMemberNo, sbtSearchGuestType, sbtSearchRoomNo})
        b->setEnabled(false);
}

bool TfrmDAI020::openDailyRates(bool fromCheck)
{
    Decimal dayRate, totalRate;
    bool changed = false;
    CheckRegistrationListsOwner(this);
    // Passes both the stored and the current guest type, room type and check-out, so the popup
    // sees what changed. The popup returns the day rate, the total and whether the clerk changed
    // anything.
    const bool ok = ShowDailyRoomRates(
        QStringLiteral("Y"), cell(Col(u"CHECKIN_TYPE")), cell(Col(u"UPJANG_CODE")), cell(Col(u"RSV_NO")),
        cell(Col(u"MANAGE_NO")), cell(Col(u"GUEST_TYPE")), edtGuestType->text(), cell(Col(u"ROOM_TYPE")),
        wlbRoomType->text(), medCheckInDate->value(), cell(Col(u"CHECKOUT_DATE")), medCheckOutDate->value(),
        edtUserCode->text(), dayRate, totalRate, changed, false);
    if (!ok) {
        ShowTaskPanel({});
        return false;
    }
    const QString title = rgrGrid->column(Col(u"UNIT_AMT")).title();
    // When called from the MOM-over check, the change is judged by comparing the amounts with the
    // stored row instead of by the popup's flag. Example: equal day and total amounts remove the
    // rate key and clear FRateEdited.
    if (fromCheck) {
        changed = dayRate != Decimal::fromString(cell(Col(u"UNIT_AMT"))) ||
                  totalRate != Decimal::fromString(cell(Col(u"TOTAL_AMT")));
    }
    if (changed) {
        FChangedFields.insert(title);
        FRateEdited = true;
        // Fields are locked only after a hand edit from the rate picker, not after the MOM-over
        // choice.
        if (!fromCheck)
            lockRateFields();
    } else {
        FChangedFields.remove(title);
        FRateEdited = false;
    }
    FRateChanged = totalRate != Decimal::fromString(cell(Col(u"TOTAL_AMT")));
    nedTodayRate->setValue(dayRate);
    nedTotalRate->setValue(totalRate);
    return true;
}

void TfrmDAI020::sbtSearchTodayRateClick()
{
    if (!validRow() || isSearchMode())
        return;
    if (edtRoomNo->text().trimmed().isEmpty()) {
        RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
        return;
    }
    if (edtGuestName->text().trimmed().isEmpty()) {
        RefuseField(edtGuestName, QStringLiteral("투숙객명을(를) 입력하여 주십시요."));
        return;
    }
    // A read-only guest type comes from the member, so its refusals point at the member number.
    const bool memberType = edtGuestType->isReadOnly();
    if (edtGuestType->text().trimmed().isEmpty()) {
        RefuseField(memberType ? edtMemberNo : edtGuestType,
                    memberType ? QStringLiteral("회원의 고객유형[GUEST_TYPE]이 설정되어 있지 않습니다.")
                               : QStringLiteral("고객유형을(를) 입력하여 주십시요."));
        return;
    }
    edtGuestType->setText(edtGuestType->text().trimmed());
    // Applies the defaults, which also refreshes the type's name; an empty name means the code is
    // not in the list.
    applyGuestTypeDefaults();
    if (wlbGuestType->text().isEmpty()) {
        RefuseField(edtMemberNo, memberType
                                     ? QStringLiteral("회원의 고객유형[GUEST_TYPE]이 정확하지 않습니다.")
                                     : QStringLiteral("고객유형이(가) 잘못 입력되었습니다."));
        return;
    }
    if (medCheckOutDate->value().isEmpty()) {
        RefuseField(medCheckOutDate, QStringLiteral("퇴실일자을(를) 입력하여 주십시요."));
        return;
    }
    if (edtUserCode->text().isEmpty()) {
        RefuseField(edtUserCode, QStringLiteral("본인여부을(를) 입력하여 주십시요."));
        return;
    }
    // Opening the daily rates is the last step, after every field it depends on has been filled.
    openDailyRates(false);
}

// ---- validation ----

bool TfrmDAI020::CheckMomOver()
{
    // Shared procedure of frmDZD000; its parameters are cleared before each call.
    StoredProc &p = frmDZD000->prcGetUdae;
    QString rsvYn, msgCode, msg;
    try {
        p.clearParams();
        p.bind(u"AUPJANG_CODE", CurUpjangCode);
        p.bind(u"AUPJANG_SEQ", QStringLiteral("23"));
        p.bind(u"AACCEPT_NO", cell(Col(u"RSV_NO")));
        p.bind(u"AGUBUN_CODE1", wlbRoomType->text());
        p.bind(u"AGUBUN_CODE2", wlbRoomView->text());
        p.bind(u"AGUBUN_CODE3", wlbExclusiveCode->text());
        p.bind(u"AGUBUN_CODE4", medCheckInDate->value());
        // The stay's day count goes as text, for example "3" for check-in D and check-out D+3.
        p.paramByName(u"AGUBUN_CODE5")
            .setValue(QString::number(DaysBetween(medCheckInDate->value(), medCheckOutDate->value())));
        p.bind(u"AGUBUN_CODE6", QStringLiteral("1"));
        p.bind(u"AGUBUN_CODE7", edtUserCode->text());
        p.bind(u"AGUBUN_CODE8", edtGuestType->text());
        p.bind(u"ATEMP_IN1", LoginEmpNo);
        p.bind(u"ATEMP_IN2", cell(Col(u"MANAGE_NO")));
        p.execProc();
        rsvYn = p.paramByName(u"ARSV_YN").asString();
        msgCode = p.paramByName(u"AMSGCODE").asString();
        msg = p.paramByName(u"AMSG").asString();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        // a failed check never passes the edit silently
        ShowErrorDialog(SaveFailureMessage(e, QStringLiteral("오류가 발생되었습니다.\r\r")));
        return false;
    }
    if (msg.isEmpty())
        msg = QStringLiteral("입실 가능여부를 확인할 수 없습니다.");
    // The procedure's "N" refuses with its message, or with the fallback when it gave none.
    if (rsvYn == QLatin1String("N")) {
        ShowErrorDialog(msg);
        return false;
    }
    // "1021" passes with a notice. "1020" asks the clerk to choose MOM OVER dates in the daily
    // rates, and the check passes only if that popup returns. Any code other than "0000" refuses.
    if (msgCode == QLatin1String("1021")) {
        ShowInfoDialog(QStringLiteral("MOM OVER 등록수정입니다."));
        return true;
    }
    if (msgCode == QLatin1String("1020")) {
        ShowInfoDialog(
            QStringLiteral("MOM OVER 일자를 선택하여 주십시요.\r\r미선택시 사용일(MOM)수가 반영됩니다."));
        return openDailyRates(true);
    }
    if (msgCode != QLatin1String("0000")) {
        ShowErrorDialog(msg);
        return false;
    }
    return true;
}

bool TfrmDAI020::CheckData()
{
    if (!validRow())
        return true;
    // Shows the message if there is one, turns to the page holding the focus control, and focuses
    // it.
    auto fail = [this](const QString &text, QWidget *focus) {
        if (!text.isEmpty())
            ShowErrorDialog(text);
        PageControl1->setCurrentIndex(PageControl1->widget(0)->isAncestorOf(focus) ? 0 : 1);
        focus->setFocus();
        return false;
    };
    // The MOM-over check applies only in a membership hotel and when a member number is given.
    if (MembershipHotel && !edtMemberNo->text().isEmpty() && !CheckMomOver())
        return fail({}, nedTodayRate);
    edtGuestType->setText(edtGuestType->text().trimmed());
    if (edtGuestType->text().isEmpty())
        return edtGuestType->isReadOnly()
                   ? fail(QStringLiteral("회원의 고객유형[GUEST_TYPE]이 설정되어 있지 않습니다."),
                          edtMemberNo)
                   : fail(QStringLiteral("고객유형을(를) 입력하여 주십시요."), edtGuestType);
    wlbGuestType->setText(GetCodeName(QStringLiteral("Z0006"), edtGuestType->text()));
    if (wlbGuestType->text().isEmpty())
        return fail(QStringLiteral("고객유형이(가) 잘못 입력되었습니다."), edtGuestType);
    FGroupMember =
        edtYaeyakWay->text() == QLatin1String("03") && edtMemberNo->text().startsWith(QLatin1String("41"));
    // Only a moved guest is checked for availability now; an unchanged room passes as stored.
    if (edtRoomNo->text() != cell(Col(u"ROOM_NO"))) {
        // a moved guest goes only into a room that can take him now
        QString type, view, stat = QStringLiteral("V"), clean, excl;
        if (!GetRoomInfo(edtRoomNo->text(), type, view, stat, clean, excl, CurUpjangCode))
            return fail(QStringLiteral("가용객실이 아닙니다."), edtRoomNo);
    }
    if (edtGuestName->text().trimmed().isEmpty())
        return fail(QStringLiteral("투숙객명을(를) 입력하여 주십시요."), edtGuestName);
    if (nedPersonCnt->value().isZero())
        return fail(QStringLiteral("투숙인원이을(를) 입력하여 주십시요."), nedPersonCnt);
    struct Code
    {
        TwEdit *edit;
        QLabel *label;
        const char *head;
        QString what;
        bool onlyUsed;
    };
    auto checkCode = [&](const Code &c) {
        if (c.edit->text().trimmed().isEmpty())
            return fail(c.what + QStringLiteral("을(를) 입력하여 주십시요."), c.edit);
        c.label->setText(GetCodeName(QString::fromLatin1(c.head), c.edit->text().trimmed(), c.onlyUsed));
        if (c.label->text().isEmpty())
            return fail(c.what + QStringLiteral("이(가) 잘못 입력되었습니다."), c.edit);
        return true;
    };
    // User code and tax are checked before the rates, the other codes after them, and the failure
    // points at the first bad one.
    if (!checkCode({edtUserCode, wlbUserCode, "C0019", QStringLiteral("본인여부"), false}))
        return false;
    if (!checkCode({edtTax, wlbTax, "C0011", QStringLiteral("Tax구분"), false}))
        return false;
    if (RoomRateList.isEmpty())
        return fail(QStringLiteral("일자별 객실요금이 설정되지 않았습니다."), nedTodayRate);
    const QString in = medCheckInDate->value(), out = medCheckOutDate->value();
    // Example: a stay from D to D+3 needs rates dated D to D+2. A same-day stay needs D alone.
    // CHECKIN_TYPE "2" moves the window to D-1 to D+2.
    QString first = in, last = out == in ? out : AddDays(out, -1);
    if (cell(Col(u"CHECKIN_TYPE")) == QLatin1String("2")) {
        first = AddDays(in, -1);
        last = AddDays(out, -1);
    }
    if (RoomRateList.first().USE_DATE != first || RoomRateList.last().USE_DATE != last)
        return fail(QStringLiteral("일자별 객실요금이 정확하지 않습니다.\r\r투숙일자 : ") +
                        FormatDate8(first) + QStringLiteral(" ~ ") + FormatDate8(last) +
                        QStringLiteral("\r") + QStringLiteral("요금일자 : ") +
                        FormatDate8(RoomRateList.first().USE_DATE) + QStringLiteral(" ~ ") +
                        FormatDate8(RoomRateList.last().USE_DATE),
                    nedTodayRate);
    for (const TRoomRate &r : std::as_const(RoomRateList)) {
        // Nights before the business date are skipped, so their past type and room need not match
        // the current ones.
        if (r.USE_DATE < FTaskDate)
            continue;
        if (r.MENU_ITEM2 != edtGuestType->text())
            return fail(QStringLiteral("일자별 객실요금이 정확하지 않습니다.\r\r투숙 고객유형 : ") +
                            edtGuestType->text() + QStringLiteral("\r") + QStringLiteral("요금 고객유형 : ") +
                            r.MENU_ITEM2,
                        nedTodayRate);
        if (r.MENU_ITEM3 != wlbRoomType->text())
            return fail(QStringLiteral("일자별 객실요금이 정확하지 않습니다.\r\r투숙 객실유형 : ") +
                            wlbRoomType->text() + QStringLiteral("\r") + QStringLiteral("요금 객실유형 : ") +
                            r.MENU_ITEM3,
                        nedTodayRate);
    }
    // a night without a price has no rate proposed: the clerk gives it one in the daily rates
    const QString unpriced = UnpricedNightsRefusal(RoomRateList, wlbRoomType->text(), edtGuestType->text());
    if (!unpriced.isEmpty())
        return fail(unpriced, nedTodayRate);
    if (!(checkCode({edtVIPCode, wlbVIPCode, "C0010", QStringLiteral("VIP코드"), false}) &&
          checkCode({edtNation, wlbNation, "Z0001", QStringLiteral("국가코드"), true}) &&
          checkCode({edtMarketSegment, wlbMarketSegment, "DA007", QStringLiteral("판매경로"), false}) &&
          checkCode({edtYaeyakWay, wlbYaeyakWay, "C0006", QStringLiteral("예약방법"), false}) &&
          checkCode({edtRateType, wlbRateType, "DA008", QStringLiteral("요금유형"), false}) &&
          checkCode(
              {edtMarketSegmentSe, wlbMarketSegmentSe, "Z0030", QStringLiteral("Market Segment"), false})))
        return false;
    // each address line as its column holds it once enciphered; the postal code is where
    // the clerk changes a first line the lookup joined too long
    if (!AddressLineFits(wlbAddress1->text()))
        return fail(QStringLiteral("주소1이(가) 잘못 입력되었습니다."), medZipCode);
    if (!AddressLineFits(edtAddress2->text()))
        return fail(QStringLiteral("주소2이(가) 잘못 입력되었습니다."), edtAddress2);
    return true;
}

// ---- save ----

bool TfrmDAI020::nightAuditRefused()
{
    // When no search has set FTaskDate yet, the business date is read fresh.
    if (!IsNightAuditRunning(CurUpjangCode, FTaskDate.isEmpty() ? GetTaskDate() : FTaskDate))
        return false;
    ShowTaskPanel({});
    ShowErrorDialog(kReNightAudit);
    return true;
}

void TfrmDAI020::bbtSaveClick()
{
    if (!bbtSave->isVisible() || !bbtSave->isEnabled())
        return;
    ShowStatusMessage({});
    ShowTaskPanel(QStringLiteral("데이타 체크중.."));
    auto hide = qScopeGuard([this] { ShowTaskPanel({}); });
    if (nightAuditRefused())
        return;
    // Moving focus away and running the last field's exit marks its value before the empty-change
    // check below.
    QWidget *last = LastActiveControl;
    if (PageControl1->currentIndex() == 1)
        mmoRemark->setFocus();
    else
        edtUserCode->setFocus();
    if (last && last != QApplication::focusWidget() && BoundColumn(last) >= 0)
        edtExit(last);
    if (FChangedFields.isEmpty()) {
        ShowTaskPanel({});
        ShowErrorDialog(QStringLiteral("변경된 내용이 없습니다."));
        return;
    }
    if (!CheckData())
        return;
    // Reasons are asked anew for each save. Cancelling any reason dialog ends the save before
    // anything is written.
    m_roomReason.clear();
    m_dateReason.clear();
    m_rateReason.clear();
    if (FRoomChanged && !InputWorkReason(QStringLiteral("객실유형, 객실전망 변경 사유"), m_roomReason))
        return;
    if (FCheckOutChanged && !InputWorkReason(QStringLiteral("퇴실일자 변경 사유"), m_dateReason))
        return;
    // only rates someone edited need a reason; a date or room change reprices by itself
    if (FRateEdited && !InputWorkReason(QStringLiteral("객실요금 변경 사유"), m_rateReason))
        return;

    SaveOptions save;
    save.owner = this;
    save.nightAuditDate = FTaskDate;
    save.passwordProgram = QStringLiteral("DAI020");
    save.checkRights = true;
    // After confirmation a moved room must pass the exclusive-room member check unless the
    // operator is an admin.
    save.checksAfterConfirm = [this] {
        if (FRoomChanged && !OperatorIsAdmin &&
            !CheckExclusiveRoomMember(edtRoomNo->text(), edtMemberNo->text())) {
            ShowTaskPanel({});
            ShowErrorDialog(QStringLiteral("지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다."));
            return false;
        }
        return true;
    };
    save.afterFailure = SaveOptions::AfterFailure::KeepScreen;

    // The row and the room to show again are captured before the writes, since the screen is
    // searched again after commit.
    const int row = rgrGrid->row();
    const QString roomToShow = FRoomChanged ? edtRoomNo->text() : cell(Col(u"ROOM_NO"));
    // A copy taken before the writes, so the car writes and the permits printed after commit use
    // the same rows, whatever becomes of the shared list.
    const QList<TCarInfo> cars = CarInfoList;
    // While FSaving is set, CalcRoomRate does nothing, so the rates sent are the ones CheckData
    // checked.
    FSaving = true;
    bool committed = false;
    {
        auto endSave = qScopeGuard([this] { FSaving = false; });
        WaitCursor wait;
        committed = RunSave(save, [&](const WriteAuthor &author) {
            CheckRegistrationListsOwner(this);
            ShowTaskPanel(QStringLiteral("데이타 저장 중.."));
            // Reads the saved row by its captured index; firstRow reads the main room.
            auto cellAt = [&](int c) { return rgrGrid->cellValue(c, row); };
            auto firstRow = [&](int c) { return rgrGrid->cellValue(c, 0); };
            // A group member's stay is always written with reservation method "03".
            const QString rsvGubun = FGroupMember ? QStringLiteral("03") : edtYaeyakWay->text();
            StoredProc &p = prcDProc;
            p.clearParams();
            auto set = [&p](const char16_t *name, const QString &value) { p.bind(name, value); };
            set(u"ATASK_DATE", FTaskDate);
            set(u"AUPJANG_CODE", cellAt(Col(u"UPJANG_CODE")));
            set(u"ARSV_NO", cellAt(Col(u"RSV_NO")));
            set(u"AMANAGE_NO", cellAt(Col(u"MANAGE_NO")));
            set(u"ACHECKIN_TYPE", wlbCheckInType->text());
            set(u"ACHECKIN_DATE", medCheckInDate->value());
            set(u"AORI_CHECKOUT_DATE", cellAt(Col(u"CHECKOUT_DATE")));
            set(u"ACHECKOUT_DATE", medCheckOutDate->value());
            set(u"AORI_ROOM_NO", cellAt(Col(u"ROOM_NO")));
            set(u"AORI_ROOM_TYPE", cellAt(Col(u"ROOM_TYPE")));
            set(u"AORI_ROOM_VIEW", cellAt(Col(u"ROOM_VIEW")));
            set(u"AROOM_NO", edtRoomNo->text());
            set(u"AROOM_TYPE", wlbRoomType->text());
            set(u"AROOM_VIEW", wlbRoomView->text());
            set(u"AGUEST_TYPE", edtGuestType->text());
            set(u"AACCEPT_MEMBER_NO", edtAcceptNo->text());
            set(u"AMEMBER_NO", edtMemberNo->text());
            set(u"ARESULT_MEMBER_NO", edtMemberNo->text());
            set(u"AMEMBER_NAME", wlbMemberName->text());
            set(u"AUSER_CODE", edtUserCode->text());
            set(u"AID_NO", edtIDNo->text()); // a masked number keeps the stored one
            set(u"AGUEST_NAME", edtGuestName->text());
            set(u"AEVENT_NO", FGroupMember ? edtMemberNo->text() : QString());
            set(u"ATAX_YN", edtTax->text());
            set(u"AMARKET_SEGMENT", edtMarketSegment->text());
            set(u"AMARKET_SEGMENT_SE", edtMarketSegmentSe->text());
            set(u"ARATE_TYPE", edtRateType->text());
            set(u"ARSV_GUBUN", rsvGubun);
            set(u"APERSON_CNT", nedPersonCnt->value().toString());
            set(u"AOVER_PERSON", nlbOverCnt->value().toString());
            set(u"AAREA_CODE", edtCuponCnt->text());
            set(u"ANATION_CODE", edtNation->text());
            set(u"AVIP_YN", edtVIPCode->text());
            set(u"AHOME_TEL", edtHomeTel->text());
            set(u"AMOBILE_TEL", edtMobileTel->text());
            set(u"AZIP_CODE", reDigits(medZipCode->value()));
            set(u"AADDRESS1", wlbAddress1->text());
            set(u"AADDRESS2", edtAddress2->text());
            set(u"ASECRET_YN", edtSecretYN->text());
            set(u"AREMARKS", mmoRemark->toPlainText());
            set(u"ACHANGE_ROOM_REASON", m_roomReason);
            set(u"ACHANGE_DATE_REASON", m_dateReason);
            set(u"AORI_ROW", cellAt(Col(u"ORI_ROW")));
            // The registration goes first; the rates, the group info, the cars and the notice
            // follow under the same author.
            p.execChecked(author);

            // Writes every night of RoomRateList, past nights included, with check-in type "0" and
            // the rate reason, which is empty unless rates were hand-edited.
            for (const TRoomRate &r : std::as_const(RoomRateList)) {
                StoredProc &n = prcSetRoomAmt;
                n.clearParams();
                n.bind(u"ATASK_DATE", r.USE_DATE);
                n.bind(u"AUPJANG_CODE", cellAt(Col(u"UPJANG_CODE")));
                n.bind(u"ARSV_NO", cellAt(Col(u"RSV_NO")));
                n.bind(u"AMANAGE_NO", cellAt(Col(u"MANAGE_NO")));
                n.bind(u"ACHECKIN_TYPE", QStringLiteral("0"));
                n.bind(u"AMENU_CODE", r.MENU_CODE);
                n.bind(u"AMENU_ITEM1", r.MENU_ITEM1);
                n.bind(u"AMENU_ITEM2", r.MENU_ITEM2);
                n.bind(u"AMENU_ITEM3", r.MENU_ITEM3);
                n.bind(u"AMENU_ITEM4", r.MENU_ITEM4);
                n.bind(u"AMENU_ITEM5", r.MENU_ITEM5);
                n.bind(u"AMOM_OVER_YN", r.MOM_OVER);
                n.bind(u"ASTANDARD_AMT", r.STANDARD_AMT);
                n.bind(u"AHALIN_RATE", r.HALIN_RATE);
                n.bind(u"AUNIT_AMT", r.UNIT_AMT);
                n.bind(u"AFNB_AMT", r.FNB_AMT);
                n.bind(u"ACHANGE_RATE_REASON", m_rateReason);
                n.execChecked(author);
            }

            // With method "03" on the main row, the group's shared fields are written under the
            // main room. The check-out goes only when it changed and is empty otherwise.
            if (edtYaeyakWay->text() == QLatin1String("03") && wlbMainYn->text() == QLatin1String("Y")) {
                StoredProc &g = prcChangeMainInfo;
                g.clearParams();
                auto gset = [&g](const char16_t *name, const QString &value) { g.bind(name, value); };
                gset(u"ATASK_DATE", FTaskDate);
                gset(u"AUPJANG_CODE", firstRow(Col(u"UPJANG_CODE")));
                gset(u"ARSV_NO", firstRow(Col(u"RSV_NO")));
                gset(u"AMANAGE_NO", firstRow(Col(u"MANAGE_NO")));
                gset(u"ACHECKOUT_DATE", FCheckOutChanged ? medCheckOutDate->value() : QString());
                gset(u"AGUEST_TYPE", edtGuestType->text());
                gset(u"AACCEPT_MEMBER_NO", edtAcceptNo->text());
                gset(u"AMEMBER_NO", edtMemberNo->text());
                gset(u"ARESULT_MEMBER_NO", edtMemberNo->text());
                gset(u"AMEMBER_NAME", wlbMemberName->text());
                gset(u"AUSER_CODE", edtUserCode->text());
                gset(u"AID_NO", edtIDNo->text());
                gset(u"ATAX_YN", edtTax->text());
                gset(u"AMARKET_SEGMENT", edtMarketSegment->text());
                gset(u"AMARKET_SEGMENT_SE", edtMarketSegmentSe->text());
                gset(u"ARATE_TYPE", edtRateType->text());
                gset(u"ARSV_GUBUN", rsvGubun);
                gset(u"APERSON_CNT", nedPersonCnt->value().toString());
                gset(u"AOVER_PERSON", nlbOverCnt->value().toString());
                gset(u"AAREA_CODE", edtCuponCnt->text());
                gset(u"ANATION_CODE", edtNation->text());
                gset(u"ASECRET_YN", edtSecretYN->text());
                gset(u"AREMARKS", mmoRemark->toPlainText());
                gset(u"ACHANGE_ROOM_REASON", m_roomReason);
                gset(u"ACHANGE_DATE_REASON", m_dateReason);
                g.execChecked(author);
            }

            // Each car row goes with its own edit status.
            for (const TCarInfo &c : cars) {
                StoredProc &k = prcCarInfo;
                k.clearParams();
                k.bind(u"AUPJANG_CODE", cellAt(Col(u"UPJANG_CODE")));
                k.bind(u"ARSV_NO", cellAt(Col(u"RSV_NO")));
                k.bind(u"AMANAGE_NO", cellAt(Col(u"MANAGE_NO")));
                k.bind(u"ASEQ_NO", c.SEQ_NO);
                k.bind(u"ACAR_NO", c.CAR_NO);
                k.bind(u"ATEL_NO", c.TEL_NO);
                k.bind(u"APRINT_YN", c.PRINT_YN);
                k.bind(u"AEDITSTATUS", c.EDITSTATUS);
                k.execChecked(author);
            }

            // The e-mail notice is written on every save, changed or not.
            StoredProc &m = prcEmail;
            m.clearParams();
            m.bind(u"ATASK_DATE", FTaskDate);
            // the notice is kept under the main room, which may be another place's
            m.bind(u"AUPJANG_CODE", firstRow(Col(u"UPJANG_CODE")));
            m.bind(u"ARSV_NO", firstRow(Col(u"RSV_NO")));
            m.bind(u"AMANAGE_NO", firstRow(Col(u"MANAGE_NO")));
            m.bind(u"AROOM_NO", edtRoomNo->text());
            m.bind(u"AROOM_TYPE", wlbRoomType->text());
            m.bind(u"AGUEST_NAME", edtGuestName->text());
            m.bind(u"ACHECKIN_DATE", medCheckInDate->value());
            m.bind(u"ACHECKOUT_DATE", medCheckOutDate->value());
            m.bind(u"AEMAIL", edtEmail->text());
            m.execChecked(author);
        });
    }
    ShowTaskPanel({});
    // PrintedFiles holds only the permits of this save.
    PrintedFiles.clear();
    if (committed) {
        // permits only for what is stored: printing never holds or rolls back the save
        QList<TCarInfo> printed;
        // Prints only cars flagged "Y" whose status is not "3".
        for (const TCarInfo &c : cars)
            if (c.PRINT_YN == QLatin1String("Y") && c.EDITSTATUS != QLatin1String("3"))
                printed << c;
        if (!printed.isEmpty()) {
            ShowTaskPanel(QStringLiteral("주차증 발급중.."));
            auto hidePermit = qScopeGuard([this] { ShowTaskPanel({}); });
            PrintedFiles = PrintParkingPermits(edtRoomNo->text(), medCheckInDate->value(),
                                               medCheckOutDate->value(), OperatorName, printed);
        }
        // Searches again on the saved room, or on the new room after a move, so the grid shows the
        // stored values.
        RunAction([&] { searchAgain(roomToShow); });
        IsCommServerUp(2);
    }
    // Runs after both commit and failure.
    afterSave(committed);
    // told last, where the clerk looks once the rate question and the key cards are done
    if (committed)
        ShowDoneMessage(QStringLiteral("자료를 저장했습니다."));
}

void TfrmDAI020::searchAgain(const QString &roomNo)
{
    // Emptied first, so the cancel does not ask about changes that are already saved.
    FChangedFields.clear();
    bbtCancelClick();
    edtSRoomNo->setText(roomNo);
    bbtSearchClick();
    // Focus steps back one tab stop from the focused widget, or from the grid when nothing has
    // focus.
    if (QWidget *back =
            NextTabStop(QApplication::focusWidget() ? QApplication::focusWidget() : rgrGrid, false))
        back->setFocus(Qt::BacktabFocusReason);
}

void TfrmDAI020::afterSave(bool committed)
{
    Q_UNUSED(committed)
    if (rgrGrid->rowCount() == 0)
        return;
    qryTemp.close();
    qryTemp.setSql(QStringLiteral("SELECT MAX(RSV_NO) FROM DB020MH WHERE RSV_NO = :ARSV_NO"
                                  " AND MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)"));
    qryTemp.bind(u"ARSV_NO", Cell(u"RSV_NO", 0));
    qryTemp.bind(u"AMANAGE_NO", Cell(u"MANAGE_NO", 0));
    qryTemp.open();
    const bool recorded = !qryTemp.isEmpty() && !qryTemp.fields(0).asString().isEmpty();
    qryTemp.close();
    if (recorded && AskDialog(QStringLiteral("객실료가 변경되었습니다. 확인하시겠습니까?"))) {
        ::ShowInfo(QStringLiteral("등록조회 - 객실료변경현황에서 확인바랍니다."));
        return;
    }
    RunAction([this] { bbt_KeyClick(); });
}

// ---- the buttons of the stay ----

void TfrmDAI020::bbtCancelCheckInClick()
{
    FormKit::requireUsable(bbtCancelCheckIn);
    if (!validRow())
        return;
    // Once the cancel succeeds, the stay is gone, and the screen is reset whatever was typed.
    if (!RunCheckInCancel(this, cell(Col(u"UPJANG_CODE")), cell(Col(u"RSV_NO")), cell(Col(u"MANAGE_NO"))))
        return;
    // the stay is gone: the screen never stays editable over it, whatever was typed
    FChangedFields.clear();
    bbtCancelClick();
}

void TfrmDAI020::bbtCopyCheckInClick()
{
    FormKit::requireUsable(bbtCopyCheckIn);
    if (nightAuditRefused() || !validRow())
        return;
    ShowCheckInCopy(cell(Col(u"ROOM_NO")));
}

void TfrmDAI020::bbtChangeMainRoomClick()
{
    FormKit::requireUsable(bbtChangeMainRoom);
    if (nightAuditRefused() || rgrGrid->rowCount() == 0)
        return;
    QString newMain;
    // After a main-room change the search runs on the new main room. Otherwise the current search
    // text is searched again.
    if (ShowChangeMainRoom(Cell(u"ROOM_NO", 0), newMain)) {
        FChangedFields.clear();
        bbtCancelClick();
        edtSRoomNo->setText(newMain);
    }
    bbtSearchClick();
}

void TfrmDAI020::bbtAutoTransClick()
{
    FormKit::requireUsable(bbtAutoTrans);
    if (nightAuditRefused() || !validRow())
        return;
    // The main row opens the master's transfer setup; any other row opens its room's setup
    // together with the main room.
    if (cell(Col(u"MAIN_YN")) == QLatin1String("Y"))
        OpenMasterTransferSetup(Cell(u"ROOM_NO", 0), QString());
    else
        OpenRoomTransferSetup(cell(Col(u"ROOM_NO")), Cell(u"ROOM_NO", 0), QString());
}

void TfrmDAI020::bbtDepositClick()
{
    FormKit::requireUsable(bbtDeposit);
    if (nightAuditRefused() || !validRow())
        return;
    const QString room = cell(Col(u"ROOM_NO"));
    // After a deposit change the same room is searched again, so the grid's deposit and balance
    // refresh.
    if (OpenDepositDelete(room, QString(), nedTodayRate->value(), nedTotalRate->value(), {})) {
        FChangedFields.clear();
        bbtCancelClick();
        edtSRoomNo->setText(room);
    }
    bbtSearchClick();
}

void TfrmDAI020::bbtMorningCallClick()
{
    FormKit::requireUsable(bbtMorningCall);
    // the wake-up popup writes at once, so it waits for the night audit like every write
    if (nightAuditRefused())
        return;
    // Uses the typed room number rather than the row's, and needs no selected row.
    OpenMorningCall(edtRoomNo->text(), QString(), true);
    // The communication server is checked after the popup; a failure is reported but does not undo
    // anything.
    if (!IsCommServerUp(2))
        ShowErrorDialog(QStringLiteral("전화연결 통신에 실패하였습니다.\r\r전산실로 문의하십시요"));
}

void TfrmDAI020::bbtMemberCardClick()
{
    FormKit::requireUsable(bbtMemberCard);
    OpenMemberCardIssue(edtRoomNo->text(), QString());
}

void TfrmDAI020::bbtReceiptClick()
{
    FormKit::requireUsable(bbtReceipt);
    if (nightAuditRefused() || !validRow())
        return;
    OpenReceiptIssue(cell(Col(u"ROOM_NO")), cell(Col(u"UPJANG_CODE")), cell(Col(u"RSV_NO")),
                     cell(Col(u"MANAGE_NO")));
}

void TfrmDAI020::bbt_KeyClick()
{
    // Also called by afterSave, so there is no requireUsable check here.
    if (nightAuditRefused())
        return;
    qryTemp.close();
    // key cards only for stays in house: a cancelled or departed one has no room to open
    qryTemp.setSql(
        QStringLiteral("SELECT RSV_NO FROM DA010MS WHERE RSV_NO = :ARSV_NO AND OUT_YN = 'N' LIMIT 1"));
    qryTemp.bind(u"ARSV_NO", cell(Col(u"RSV_NO")));
    qryTemp.open();
    const QString found = qryTemp.isEmpty() ? QString() : qryTemp.fields(0).asString();
    qryTemp.close();
    if (found.isEmpty()) {
        ::ShowInfo(QStringLiteral("객실키 발급은 체크인 후 가능 합니다."));
        return;
    }
    OpenKeyCardDispatcher(found);
}

void TfrmDAI020::bbtRemarkClick()
{
    FormKit::requireUsable(bbtRemark);
    if (!validRow())
        return;
    // The remark popup is keyed by the row's reservation and manage number and runs modally.
    TfrmDAH111 popup(this, cell(Col(u"RSV_NO")), cell(Col(u"MANAGE_NO")));
    RunModal(popup);
}

void TfrmDAI020::bbtRelatedRoomsClick()
{
    FormKit::requireUsable(bbtRelatedRooms);
    if (!validRow())
        return;
    OpenRelatedRooms(cell(Col(u"ROOM_NO")));
}

void TfrmDAI020::bbtGuestCardClick()
{
    FormKit::requireUsable(bbtGuestCard);
    if (!validRow())
        return;
    OpenRegistrationCard(cell(Col(u"RSV_NO")));
}
