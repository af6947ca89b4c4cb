/*
 * Registers a guest's check-in, for a reservation or as a walk-in, and ties the screen's fields to
 * the stay being written. bbtSearchClick either draws a walk-in number after a confirm and the
 * operator's password, or resolves the typed number through the arrivals popup and loads it with
 * qryQuery. It then fills member data, forecast and nightly rates, and applyGates locks what may
 * not be registered. Field exits keep RoomRateList and the change flags (FRoomChanged,
 * FCheckOutChanged, FRateChanged) in step with RsvInfo and RsvInfoSnapshot. bbtSaveClick
 * validates, asks reasons and writes through WriteCheckIn inside RunSave, then afterCommit prints
 * permits, opens the deposit and key popups and clears. The stay buttons open their own popups
 * with the reservation number.
 */
#include "DAI010.h"

#include "CouponPopup.h"
#include "DAH080.h"
#include "DAH100.h"

#include "DAI010Save.h"
#include "EntryFormat.h"
#include "DAH010.h"
#include "DAH040.h"
#include "DAH060.h"
#include "DAH070.h"
#include "DAH110.h"
#include "DAH160.h"
#include "DAP060.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "app/base/DZD000.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/ZZD000.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/DZI000.h"
#include "app/forms/DZP040.h"
#include "app/forms/GridFields.h"
#include "app/forms/SaveRunner.h"
#include "common/CodeLookup.h"
#include "common/DZH030.h"
#include "common/DZP020.h"
#include "common/DZP050.h"
#include "common/HAH011.h"
#include "common/MasterLookup.h"
#include "common/Numbering.h"
#include "common/PopupWrappers.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/TextCodec.h"
#include "platform/WControls.h"
#include "ui_DAI010.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The notice shown whenever the guest type, room or check-out date moves away from what the
// reservation holds.
const QString kCiChanged = QStringLiteral("예약사항이 변경되었습니다.");
const QString kCiMemberLoading = QStringLiteral("회원 기본내역 조회중..");
const QString kCiNoRoom = QStringLiteral("객실번호을(를) 입력하여 주십시요.");

// The reservation as the check-in takes it over; every parameter name takes its bound
// value at each occurrence. Of a group's assigned rooms the first is the screen's room.
const char *const kCiSearchSql = R"(
SELECT A.UPJANG_CODE, A.RSV_NO, A.STATUS_CODE, A.MEMBER_NO, M.MEMBER_NAME,
       CASE WHEN SUBSTR(A.ACCEPT_NO, 1, 1) = '7' THEN A.ACCEPT_NO END AS ACCEPT_NO,
       CASE WHEN SUBSTR(A.ACCEPT_NO, 1, 1) = '7' THEN CP.MEMBER_NAME END AS ACCEPT_NAME,
       CP.USE_DATE_TO, CP.MEMBER_NO AS BA040MS_MEMBER_NO,
       G.GT AS GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, G.GT) AS GUEST_TYPE_NAME,
       COALESCE(H.ROOM_NO, NULLIF(SPLIT_PART(FN_DA100MS_01(A.RSV_NO, A.CHECKIN_DATE), ',', 1), '')) AS ROOM_NO,
       CASE WHEN A.ROOM_CNT > 1 THEN 'Y' ELSE 'N' END AS MAIN_YN,
       CASE WHEN H.ROOM_NO IS NOT NULL THEN 'Y' ELSE 'N' END AS EXIST_MAIN_ROOM,
       A.ROOM_TYPE, FN_GET_CODE_NAME(:AROOM_TYPE, A.ROOM_TYPE) AS ROOM_TYPE_NAME,
       A.ROOM_VIEW, FN_GET_CODE_NAME(:AROOM_VIEW, A.ROOM_VIEW) AS ROOM_VIEW_NAME,
       ' ' AS CLEAN_STAT, A.EXCLUSIVE_CODE, A.ROOM_CNT, A.CHECKIN_ROOM_CNT,
       (SELECT COUNT(*) FROM DA100MS B
         WHERE B.RSV_NO = A.RSV_NO AND B.TASK_DATE = A.CHECKIN_DATE AND B.BLOCK_STAT = 'A') AS ASSIGN_ROOM_CNT,
       A.CHECKIN_DATE, A.NIGHTS, A.CHECKOUT_DATE,
       COALESCE(FN_DA100MS_02(A.RSV_NO, A.CHECKIN_DATE), A.GUEST_NAME) AS GUEST_NAME,
       CASE WHEN A.GUEST_ID_NO IS NOT NULL
            THEN SUBSTR(FN_ZA010MS_04(A.GUEST_ID_NO), 1, 7) || '******' END AS GUEST_ID_NO,
       :ADEFAULT_SECRET_YN AS SECRET_YN,
       :ADEFAULT_USER_CODE AS USER_CODE, FN_GET_CODE_NAME(:AUSER_CODE, :ADEFAULT_USER_CODE) AS USER_CODE_NAME,
       A.TAX_YN, FN_GET_CODE_NAME(:ATAX_YN, A.TAX_YN) AS TAX_YN_NAME,
       A.VIP_YN, FN_GET_CODE_NAME(:AVIP_YN, A.VIP_YN) AS VIP_YN_NAME,
       A.NATION_CODE, FN_GET_CODE_NAME(:ANATION_CODE, A.NATION_CODE) AS NATION_NAME,
       A.MARKET_SEGMENT, FN_GET_CODE_NAME(:AMARKET_SEGMENT, A.MARKET_SEGMENT) AS MARKET_SEGMENT_NAME,
       A.RSV_GUBUN, FN_GET_CODE_NAME(:ARSV_GUBUN, A.RSV_GUBUN) AS RSV_GUBUN_NAME,
       A.RATE_TYPE, FN_GET_CODE_NAME(:ARATE_TYPE, A.RATE_TYPE) AS RATE_TYPE_NAME,
       A.MARKET_SEGMENT_SE, FN_GET_CODE_NAME(:AMARKET_SEGMENT_SE, A.MARKET_SEGMENT_SE) AS MARKET_SEGMENT_SE_NAME,
       FN_ZA010MS_04(A.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(A.MOBILE_NO) AS MOBILE_NO,
       M.HOME_POST AS ZIP_CODE, FN_ZA010MS_04(M.HOME_ADDRESS1) AS ADDRESS1,
       FN_ZA010MS_04(M.HOME_ADDRESS2) AS ADDRESS2,
       CASE TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') - TO_DATE(:ATASK_DATE, 'YYYYMMDD')
            WHEN -1 THEN '2' WHEN 0 THEN '1' ELSE '4' END AS CHECKIN_TYPE
  FROM CA010MS A
  LEFT JOIN BB010VE M ON M.MEMBER_NO = A.MEMBER_NO
  LEFT JOIN BA040MS CP ON CP.ACCEPT_NO = A.ACCEPT_NO
  LEFT JOIN LATERAL (SELECT D.ROOM_NO FROM DA010MS D
                      WHERE D.UPJANG_CODE = :AUPJANG_CODE AND D.RSV_NO = A.RSV_NO
                        AND D.MAIN_YN = 'Y' AND D.OUT_YN = 'N'
                      ORDER BY D.MANAGE_NO LIMIT 1) H ON TRUE
 CROSS JOIN LATERAL (SELECT CASE WHEN A.MOM_OVER_YN = 'P' AND A.GUEST_TYPE IN ('100', '101')
                                 THEN '910' ELSE A.GUEST_TYPE END AS GT) G
 WHERE A.RSV_NO = :ARSV_NO
)";

// The reservation's first registration, shown read-only when its check-in is over.
const char *const kCiCheckedInSql = R"(
SELECT D.MEMBER_NO, D.MEMBER_NAME, D.GUEST_TYPE, FN_GET_CODE_NAME(:AGUEST_TYPE, D.GUEST_TYPE) AS GUEST_TYPE_NAME,
       M.MEMBER_INFO, D.ROOM_NO, D.MAIN_YN, A.ROOM_CNT, A.CHECKIN_ROOM_CNT,
       (SELECT COUNT(*) FROM DA100MS B WHERE B.RSV_NO = D.RSV_NO AND B.TASK_DATE = :ATASK_DATE
           AND B.BLOCK_STAT = 'A') AS ASSIGN_ROOM_CNT,
       R.ROOM_TYPE, FN_GET_CODE_NAME(:AROOM_TYPE, R.ROOM_TYPE) AS ROOM_TYPE_NAME,
       R.ROOM_VIEW, FN_GET_CODE_NAME(:AROOM_VIEW, R.ROOM_VIEW) AS ROOM_VIEW_NAME,
       D.CHECKIN_DATE, TO_DATE(D.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(D.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,
       D.CHECKOUT_DATE, COALESCE(FN_DA100MS_02(D.RSV_NO, D.CHECKIN_DATE), D.GUEST_NAME) AS GUEST_NAME,
       CASE WHEN LENGTH(FN_ZA010MS_04(D.ID_NO)) > 7 THEN SUBSTR(FN_ZA010MS_04(D.ID_NO), 1, 7) || '******'
            ELSE FN_ZA010MS_04(D.ID_NO) END AS ID_NO, D.PERSON_CNT, D.OVER_PERSON, D.SECRET_YN,
       D.USER_CODE, FN_GET_CODE_NAME(:AUSER_CODE, D.USER_CODE) AS USER_CODE_NAME,
       D.TAX_YN, FN_GET_CODE_NAME(:ATAX_YN, D.TAX_YN) AS TAX_YN_NAME,
       FN_DA030MS_01(D.UPJANG_CODE, D.RSV_NO, CAST(D.MANAGE_NO AS TEXT), D.CHECKIN_DATE) AS TODAY_RATE,
       FN_DA030MS_02(D.UPJANG_CODE, D.RSV_NO, CAST(D.MANAGE_NO AS TEXT)) AS TOTAL_RATE,
       FN_DA030MS_02(D.UPJANG_CODE, D.RSV_NO, CAST(D.MANAGE_NO AS TEXT)) * A.ROOM_CNT AS TOTAL_ROOM_RATE,
       FN_ZA010MS_04(D.HOME_TEL) AS HOME_TEL, FN_ZA010MS_04(D.MOBILE_TEL) AS MOBILE_TEL, D.ZIP_CODE,
       FN_ZA010MS_04(D.ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(D.ADDRESS2) AS ADDRESS2,
       D.VIP_YN, FN_GET_CODE_NAME(:AVIP_YN, D.VIP_YN) AS VIP_YN_NAME,
       FN_DA040MS_01(D.UPJANG_CODE, D.RSV_NO, CAST(D.MANAGE_NO AS TEXT)) AS CAR_NO,
       FN_DA040MS_02(D.UPJANG_CODE, D.RSV_NO, CAST(D.MANAGE_NO AS TEXT)) AS TOTAL_CAR,
       FN_DA040MS_03(D.UPJANG_CODE, D.RSV_NO, CAST(D.MANAGE_NO AS TEXT)) AS TICKET_CAR,
       D.NATION_CODE, FN_GET_CODE_NAME(:ANATION_CODE, D.NATION_CODE) AS NATION_NAME,
       D.MARKET_SEGMENT_SE, FN_GET_CODE_NAME(:AMARKET_SEGMENT_SE, D.MARKET_SEGMENT_SE) AS MARKET_SEGMENT_SE_NAME,
       D.REMARKS
  FROM DA010MS D
  JOIN CA010MS A ON A.RSV_NO = D.RSV_NO
  LEFT JOIN DZ020MS R ON R.UPJANG_CODE = D.UPJANG_CODE AND R.ROOM_NO = D.ROOM_NO
  LEFT JOIN BB010VE M ON M.MEMBER_NO = D.MEMBER_NO
 WHERE D.UPJANG_CODE = :AUPJANG_CODE AND D.RSV_NO = :ARSV_NO AND D.OUT_YN <> 'C'
 ORDER BY D.MANAGE_NO
 LIMIT 1
)";

// The room-type forecast of the business date: per room type and a total row.
const char *const kCiForecastSql = R"(
SELECT CASE WHEN GROUPING(F.ROOM_TYPE) = 1 THEN 'TOTAL' ELSE F.ROOM_TYPE END AS ROOM_TYPE,
       SUM(F.USE_CNT) AS USE_CNT, SUM(F.DEFECT_CNT) AS DEFECT_CNT, SUM(F.INVENTORY_CNT) AS INVENTORY_CNT,
       SUM(F.USE_CNT - F.DEFECT_CNT - F.INVENTORY_CNT) AS SALE_USE_CNT,
       SUM(F.STAY_CNT + F.PLAN_STAY_CNT) AS STAY_CNT, SUM(F.IN_PLAN_CNT) AS IN_PLAN_CNT,
       SUM(F.OUT_PLAN_CNT) AS OUT_PLAN_CNT,
       SUM(F.USE_CNT + F.OUT_PLAN_CNT
           - (F.DEFECT_CNT + F.INVENTORY_CNT + F.STAY_CNT + F.PLAN_STAY_CNT + F.IN_PLAN_CNT)) AS REMAIN_CNT
  FROM CX020MS F
 WHERE F.UPJANG_CODE = :UPJANG_CODE AND F.USE_DATE BETWEEN :FROM_DATE AND :TO_DATE
   AND (CAST(:ROOM_TYPE AS VARCHAR) IS NULL OR F.ROOM_TYPE = :ROOM_TYPE)
   AND (CAST(:EXCLUSIVE_CODE AS VARCHAR) IS NULL OR F.EXCLUSIVE_CODE = :EXCLUSIVE_CODE)
 GROUP BY F.USE_DATE, ROLLUP (F.ROOM_TYPE)
 ORDER BY F.USE_DATE,
          CASE WHEN GROUPING(F.ROOM_TYPE) = 1 THEN 999
               ELSE COALESCE((SELECT CAST(NULLIF(Z.ITEM7, '') AS NUMERIC) FROM ZX010MS Z
                              WHERE Z.HEAD = 'DA009' AND Z.DETAIL = F.ROOM_TYPE), 998) END
)";

// The member reservation's daily amounts less the fixed deduction per night and room type.
const char *const kCiRemodelSql = R"(
SELECT COALESCE(SUM(D.UNIT_AMT
         - CASE WHEN C.WEEK_CODE = '1' THEN CASE D.MENU_ITEM3 WHEN 'S' THEN 15000 WHEN 'H' THEN 15000
                    WHEN 'G' THEN 20000 WHEN 'P' THEN 25000 WHEN 'R' THEN 25000 WHEN 'D' THEN 35000 ELSE 0 END
                WHEN C.WEEK_CODE = '2' THEN CASE D.MENU_ITEM3 WHEN 'S' THEN 20000 WHEN 'H' THEN 20000
                    WHEN 'G' THEN 25000 WHEN 'P' THEN 30000 WHEN 'R' THEN 30000 WHEN 'D' THEN 50000 ELSE 0 END
                ELSE 0 END), 0) * MAX(A.ROOM_CNT)
  FROM CA010MS A
  JOIN CA011DT D ON D.RSV_NO = A.RSV_NO
  LEFT JOIN CX011MS C ON C.UPJANG_CODE = A.UPJANG_CODE AND C.USE_DATE = D.USE_DATE
 WHERE A.RSV_NO = :ARSV_NO AND SUBSTR(A.MEMBER_NO, 1, 2) = '00'
)";

// Each room type's price (MENU_ITEM3, UNIT_AMT) for the room menu code, the hotel season of the
// business date, the guest type and the user code, limited to MENU_ITEM5 '1'. LoadRatePerType
// copies the rows into two parallel lists for the save.
const char *const kCiRatePerTypeSql = R"(
SELECT J.MENU_ITEM3, J.UNIT_AMT
  FROM JB010MS J
 WHERE J.UPJANG_CODE = :AUPJANG_CODE AND J.MENU_CODE = :AMENU_CODE_ROOM
   AND J.MENU_ITEM1 = (SELECT C.HOTEL_SEASON_CODE FROM CX011MS C
                        WHERE C.UPJANG_CODE = :AUPJANG_CODE AND C.USE_DATE = :ATASK_DATE)
   AND J.MENU_ITEM2 = :AGUEST_TYPE AND J.MENU_ITEM4 = :AUSER_CODE AND J.MENU_ITEM5 = '1'
 ORDER BY J.MENU_ITEM3
)";

// The member's latest limit whose term ends after today, as one text: the B0016 code name, the
// term end and the card-use flag, separated by two spaces.
const char *const kCiMemberLimitSql = R"(
SELECT FN_GET_CODE_NAME('B0016', L.LIMITE_CODE) || '  ' || L.LIMITE_TERM_TO || '  ' || L.CARD_USE_YN
  FROM BD010MS L
 WHERE L.MEMBER_NO = :AMEMBER_NO AND L.LIMITE_TERM_TO > :ATODAY
 ORDER BY L.LIMITE_TERM_TO DESC
 LIMIT 1
)";

// The common-code heads under which the reservation and the registered-stay queries
// name their codes, and the business place.
void ciBindCodeHeads(Query &q)
{
    // Shared by qryQuery and qryCheckedIn, so both queries must use these parameter names. The
    // reservation query binds its extra heads (market segment, reservation method, rate type)
    // itself.
    q.bind(u"AGUEST_TYPE", QStringLiteral("Z0006"));
    q.bind(u"AUSER_CODE", QStringLiteral("C0019"));
    q.bind(u"ATAX_YN", QStringLiteral("C0011"));
    q.bind(u"AVIP_YN", QStringLiteral("C0010"));
    q.bind(u"ANATION_CODE", QStringLiteral("Z0001"));
    q.bind(u"AMARKET_SEGMENT_SE", QStringLiteral("Z0030"));
    q.bind(u"AROOM_TYPE", QStringLiteral("DA009"));
    q.bind(u"AROOM_VIEW", QStringLiteral("DA004"));
    // Also the business place of the main-room lookup in the search query and of the checked-in
    // rows.
    q.bind(u"AUPJANG_CODE", CurUpjangCode);
}

QString ciDigitsOnly(const QString &s)
{
    // Keeps digits only. bbtSearchClick compares the result with the entry to tell whether the
    // entry was all digits: "12-34" gives "1234", which differs from the entry, so it is not all
    // digits.
    QString out;
    for (QChar c : s)
        if (c.isDigit())
            out += c;
    return out;
}

QString ciDashed(const QString &date8)
{
    // Turns an eight-character YYYYMMDD value into YYYY-MM-DD for messages. Any other length,
    // including an empty date, is returned as it is.
    return date8.size() == 8 ? date8.left(4) + u'-' + date8.mid(4, 2) + u'-' + date8.mid(6) : date8;
}

void ciRefuse()
{
    // Ends the current action by throwing EAbort, which CheckMomOver passes on instead of
    // reporting.
    throw EAbort();
}

} // namespace

// The designer form is built into panMain, so the stay fields live inside the panel the base
// screen clears and enables.
TfrmDAI010::TfrmDAI010(QWidget *parent) : TfrmDZI010(parent), m_ui(new Ui::TfrmDAI010)
{
    setObjectName(QStringLiteral("frmDAI010"));
    setWindowTitle(QStringLiteral("입실등록"));
    m_ui->setupUi(panMain);
    buildSearch();
    m_ui->mmoRemark->setMaximumHeight(54);
    m_ui->edtSecretYN->setMaxLength(1);
    // market segment, reservation method and rate type carry what the load and the
    // guest type put there; the clerk never edits them
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->lblMarketSegment, m_ui->edtMarketSegment, m_ui->wlbMarketSegment, m_ui->edtYaeyakWay,
             m_ui->sbtSearchYaeyakWay, m_ui->wlbYaeyakWay, m_ui->edtRateType, m_ui->wlbRateType})
        w->hide();
    // Every query shares the main form's database connection, and each gets no connection when
    // frmZZD000 does not exist.
    for (Query *q : {&qryQuery, &qryCheckedIn, &qryForcasting, &qryTemp, &qryQuery1, &qryRatePerType})
        q->setConnection(frmZZD000 ? &frmZZD000->dbsDB : nullptr);
    prcMobilePkgNumInsert.setConnection(frmZZD000 ? &frmZZD000->dbsDB : nullptr);
    // The procedure that issues a reservation's mobile package coupons, run by
    // bbt_MobilePackageNoClick.
    prcMobilePkgNumInsert.setProcName(QStringLiteral("PR_DAH170_01"));
    // The fixed queries get their SQL once. qryTemp and qryQuery1 change their SQL at each use, so
    // every use closes them and sets SQL first.
    qryQuery.setSql(QString::fromUtf8(kCiSearchSql));
    qryCheckedIn.setSql(QString::fromUtf8(kCiCheckedInSql));
    qryForcasting.setSql(QString::fromUtf8(kCiForecastSql));
    qryRatePerType.setSql(QString::fromUtf8(kCiRatePerTypeSql));

    buildButtons();
    bindPickers();

    m_ui->rgrForecasting->setColumnSpecs(
        {QStringLiteral("TYPE;field=ROOM_TYPE;width=60;readonly;align=center"),
         QStringLiteral("TOTAL;field=USE_CNT;width=50;readonly;align=right"),
         QStringLiteral("OOO;field=DEFECT_CNT;width=45;readonly;align=right"),
         QStringLiteral("OOI;field=INVENTORY_CNT;width=45;readonly;align=right"),
         QStringLiteral("AVL;field=SALE_USE_CNT;width=45;readonly;align=right"),
         QStringLiteral("OCC;field=STAY_CNT;width=45;readonly;align=right"),
         QStringLiteral("EAR;field=IN_PLAN_CNT;width=45;readonly;align=right"),
         QStringLiteral("DEP;field=OUT_PLAN_CNT;width=45;readonly;align=right"),
         QStringLiteral("RNT;field=REMAIN_CNT;width=45;readonly;align=right")});
    // the type and total yellow; a negative remainder red, a positive one blue
    m_ui->rgrForecasting->OnDrawCell = [this](int col, int row, CellPaint &paint) {
        // The columns are looked up by field name at each paint, so the colours follow the fields
        // even if the column order changes.
        const TRealGrid &grid = *m_ui->rgrForecasting;
        if (col == GridColumn(grid, u"ROOM_TYPE") || col == GridColumn(grid, u"USE_CNT"))
            paint.color = clYellow;
        if (col == GridColumn(grid, u"REMAIN_CNT")) {
            // REMAIN_CNT = USE + OUT_PLAN − (DEFECT + INVENTORY + STAY + PLAN_STAY + IN_PLAN).
            // With 40, 5 and 2, 1, 30, 0, 15 it is 45 − 48 = −3, painted red. Zero keeps the
            // default colour.
            const Decimal v = GridDecimal(grid, u"REMAIN_CNT", row);
            if (v.isNegative())
                paint.fontColor = clRed;
            else if (!v.isZero())
                paint.fontColor = clBlue;
        }
    };

    // At 500 ms a tick, TimerTimer's 50 steps make a notice blink for about 25 seconds.
    Timer.setInterval(500);
    connect(&Timer, &QTimer::timeout, this, [this] { RunAction([this] { TimerTimer(); }); });

    // The ID number is re-shaped on every change; formatIdNo reads the nation to choose the shape.
    connect(m_ui->edtIDNo, &QLineEdit::textChanged, this, [this] { formatIdNo(); });
    for (TwEdit *tel : {m_ui->edtHomeTel, m_ui->edtMobileTel})
        connect(tel, &QLineEdit::textChanged, this, [this, tel] { formatTelNo(tel); });
    connect(m_ui->edtSecretYN, &QLineEdit::textChanged, this, [this] {
        // A secret stay ("Y") shows its flag in bold red; any other value returns to the plain
        // style.
        const bool secret = m_ui->edtSecretYN->text() == QLatin1String("Y");
        QFont f = m_ui->edtSecretYN->font();
        f.setBold(secret);
        m_ui->edtSecretYN->setFont(f);
        m_ui->edtSecretYN->setStyleSheet(secret ? QStringLiteral("color: red;") : QString());
    });
    // The filter turns a double click on today's rate into the daily-rate popup (eventFilter).
    m_ui->nedTodayRate->installEventFilter(this);
}

TfrmDAI010::~TfrmDAI010()
{
    // Releases the registration lists held for this screen.
    ReleaseRegistrationLists(this);
}

// The search row: the reservation (its picker the arrivals), the re-check-in and the
// member's notice.
void TfrmDAI010::buildSearch()
{
    // the arrivals open from the picker, a double click or F1 and search what they give
    CodeSource arrivals{.name = [](const QString &, bool) { return QString(); },
                        .pick =
                            [this](QString &, QString &, bool) {
                                // The picker does not fill the field itself: sbtSearchRsvNoClick
                                // opens the arrivals and searches what they return, so false tells
                                // the panel to set nothing.
                                sbtSearchRsvNoClick(sbtSearchRsvNo);
                                return false;
                            }};
    // MaxLength 23 leaves room for the 23-digit form that bbtSearchClick shortens to ten
    // characters.
    auto *criteria = new TCriteriaPanel(
        {CodeCriterion(QStringLiteral("예 약 조 회"), QStringLiteral("edtRsvNo"), std::move(arrivals))
             .MaxLength(23)
             .Tag(11)
             .FreeText()
             .Unnamed()
             .Into(edtRsvNo)
             .PickerInto(sbtSearchRsvNo)
             .Into(rsvNo),
         Button(QStringLiteral("재입실(F5)"), QStringLiteral("bbtReCheckIn"),
                [this](TCriteriaPanel &) { bbtReCheckInClick(); })
             .Into(bbtReCheckIn)},
        this);
    criteria->setHost({.screen = this});
    edtRsvNo->setFixedWidth(120);
    // A double click in the reservation field opens the arrivals, the same as the picker button.
    rsvNo->PickOnDoubleClick(edtRsvNo);
    // a mouse or F5 opens the re-check-in; Enter in the reservation field still searches
    bbtReCheckIn->setFocusPolicy(Qt::NoFocus);
    // wlbmsg shows the member's current limit (ShowMemberLimit) beside the search field.
    wlbmsg = new TwLabel(criteria);
    wlbmsg->setObjectName(QStringLiteral("wlbmsg"));
    wlbmsg->setMinimumWidth(300);
    auto *row = static_cast<QBoxLayout *>(criteria->layout());
    // Inserted before the last layout item, the stretch, so the notice sits right after the
    // button.
    row->insertWidget(row->count() - 1, wlbmsg); // before the stretch
    PlaceOnSearchPanel(criteria);
}

void TfrmDAI010::buildButtons()
{
    // The save button reads as the registration key; its red colour shows only while it is
    // enabled.
    bbtSave->setText(QStringLiteral("등록(F2)"));
    bbtSave->setStyleSheet(
        QStringLiteral("QPushButton { font-weight: bold; } QPushButton:enabled { color: red; }"));

    // The large red notice used by ShowInfo for gate messages, group members and completion.
    lblCheckInInfo = new QLabel(panButtons);
    lblCheckInInfo->setObjectName(QStringLiteral("lblCheckInInfo"));
    lblCheckInInfo->setAlignment(Qt::AlignCenter);
    QFont big = lblCheckInInfo->font();
    big.setPixelSize(21);
    big.setBold(true);
    lblCheckInInfo->setFont(big);
    lblCheckInInfo->setStyleSheet(QStringLiteral("color: red;"));
    lblCheckInInfo->setMinimumWidth(420);
    // The notice blinks: its place stays reserved, so the buttons never move under the hand.
    QSizePolicy keep = lblCheckInInfo->sizePolicy();
    // A hidden label keeps its space, so the blinking in TimerTimer never shifts the buttons
    // beside it.
    keep.setRetainSizeWhenHidden(true);
    lblCheckInInfo->setSizePolicy(keep);
    lblCheckInInfo->hide();

    auto make = [this](const QString &name, const QString &caption) {
        return FormKit::createButton(panButtons, name, caption);
    };
    bbtMorningCall = make(QStringLiteral("bbtMorningCall"), QStringLiteral("모닝콜"));
    bbtChangeRsv = make(QStringLiteral("bbtChangeRsv"), QStringLiteral("예약변경/취소"));
    bbtChangeRsvRemark = make(QStringLiteral("bbtChangeRsvRemark"), QStringLiteral("예약참고변경"));
    bbt_CouponNo = make(QStringLiteral("bbt_CouponNo"), QStringLiteral("무료쿠폰등록"));
    bbt_PackageNo = make(QStringLiteral("bbt_PackageNo"), QStringLiteral("패키지등록"));
    bbt_Key = make(QStringLiteral("bbt_Key"), QStringLiteral("객실키발급"));
    GuestCard = make(QStringLiteral("GuestCard"), QStringLiteral("고객카드"));
    bbt_MobilePackageNo = make(QStringLiteral("bbt_MobilePackageNo"), QStringLiteral("모바일쿠폰"));
    BitBtn1 = make(QStringLiteral("BitBtn1"), QStringLiteral("협약쿠폰"));
    QHBoxLayout *row = buttonRow();
    int at = 0;
    // Inserted from index 0 on, the notice and the stay buttons come before whatever the base row
    // already holds; the notice's stretch 1 takes the spare width.
    row->insertWidget(at++, lblCheckInInfo, 1);
    for (QPushButton *b : {bbtMorningCall, bbtChangeRsv, bbtChangeRsvRemark, bbt_CouponNo, bbt_PackageNo,
                           bbt_Key, GuestCard, bbt_MobilePackageNo, BitBtn1})
        row->insertWidget(at++, b);
    // Kept hidden; bbt_PackageNoClick stays bound to it regardless.
    bbt_PackageNo->hide();

    // A floating progress label on the form itself. FormCreate places it, and ShowTask raises it
    // above the panels.
    panTask = new QLabel(this);
    panTask->setObjectName(QStringLiteral("panTask"));
    panTask->setFrameShape(QFrame::Panel);
    panTask->setFrameShadow(QFrame::Raised);
    panTask->setAlignment(Qt::AlignCenter);
    panTask->setAutoFillBackground(true);
    panTask->setStyleSheet(QStringLiteral("background: #ffffe1; color: navy; font-weight: bold;"));
    panTask->resize(240, 36);
    panTask->hide();

    // Keys of the screen: F11 turns the reservation tabs, F10 opens the group rooms, F5 the
    // re-check-in, Ctrl+F1 the morning call and Ctrl+F2 the reservation change.
    popChangeTab = FormKit::addHotkey(this, QStringLiteral("popChangeTab"), QStringLiteral("예약정보"),
                                      QKeySequence(Qt::Key_F11));
    popGroupRoom = FormKit::addHotkey(this, QStringLiteral("popGroupRoom"), QStringLiteral("단체객실"),
                                      QKeySequence(Qt::Key_F10));
    popReCheckIn = FormKit::addHotkey(this, QStringLiteral("popReCheckIn"), QStringLiteral("재입실"),
                                      QKeySequence(Qt::Key_F5));
    N1 = FormKit::addHotkey(this, QStringLiteral("N1"), QStringLiteral("모닝콜"),
                            QKeySequence(Qt::CTRL | Qt::Key_F1));
    N2 = FormKit::addHotkey(this, QStringLiteral("N2"), QStringLiteral("예약변경"),
                            QKeySequence(Qt::CTRL | Qt::Key_F2));

    FormKit::bind(popChangeTab, &QAction::triggered, this, &TfrmDAI010::popChangeTabClick);
    // F10 and the related-room button share one handler, so both pass the same usability check.
    FormKit::bind(popGroupRoom, &QAction::triggered, this, &TfrmDAI010::sbtRelativeRoomClick);
    FormKit::bind(m_ui->sbtRelativeRoom, &QPushButton::clicked, this, &TfrmDAI010::sbtRelativeRoomClick);
    FormKit::bind(popReCheckIn, &QAction::triggered, this, &TfrmDAI010::bbtReCheckInClick);
    FormKit::bind(N1, &QAction::triggered, this, &TfrmDAI010::bbtMorningCallClick);
    FormKit::bind(bbtMorningCall, &QPushButton::clicked, this, &TfrmDAI010::bbtMorningCallClick);
    FormKit::bind(bbtChangeRsvRemark, &QPushButton::clicked, this, &TfrmDAI010::bbtChangeRsvRemarkClick);
    FormKit::bind(bbtChangeRsv, &QPushButton::clicked, this, &TfrmDAI010::bbtChangeRsvClick);
    FormKit::bind(N2, &QAction::triggered, this, &TfrmDAI010::bbtChangeRsvClick);
    FormKit::bind(bbt_CouponNo, &QPushButton::clicked, this, &TfrmDAI010::bbt_CouponNoClick);
    FormKit::bind(bbt_MobilePackageNo, &QPushButton::clicked, this, &TfrmDAI010::bbt_MobilePackageNoClick);
    FormKit::bind(bbt_Key, &QPushButton::clicked, this, &TfrmDAI010::bbt_KeyClick);
    FormKit::bind(BitBtn1, &QPushButton::clicked, this, &TfrmDAI010::BitBtn1Click);
    FormKit::bind(bbt_PackageNo, &QPushButton::clicked, this, &TfrmDAI010::bbt_PackageNoClick);
    FormKit::bind(GuestCard, &QPushButton::clicked, this, &TfrmDAI010::GuestCardClick);
    FormKit::bind(m_ui->sbtSearchTodayRate, &QToolButton::clicked, this,
                  &TfrmDAI010::sbtSearchTodayRateClick);
}

void TfrmDAI010::bindPickers()
{
    // Each picker click checks that its button is usable and runs its action inside RunAction. The
    // inner lambda's [&] refers to the copies of b and f held by the connected lambda, which live
    // for the whole call.
    auto on = [this](QToolButton *b, std::function<void()> f) {
        connect(b, &QToolButton::clicked, this, [b, f] {
            RunAction([&] {
                FormKit::requireUsable(b);
                f();
            });
        });
    };
    // pickCode marks the field modified, which guestTypeExit needs before it applies the type's
    // defaults and re-rates.
    on(m_ui->sbtSearchGuestType, [this] {
        pickCode(m_ui->edtGuestType, m_ui->wlbGuestType, QStringLiteral("Z0006"), true);
        guestTypeExit();
    });
    on(m_ui->sbtSearchUserCode,
       [this] { pickCode(m_ui->edtUserCode, m_ui->wlbUserCode, QStringLiteral("C0019"), false); });
    on(m_ui->sbtSearchTax, [this] { pickCode(m_ui->edtTax, m_ui->wlbTax, QStringLiteral("C0011"), false); });
    on(m_ui->sbtSearchVIPCode,
       [this] { pickCode(m_ui->edtVIPCode, m_ui->wlbVIPCode, QStringLiteral("C0010"), false); });
    // The nation decides the shape of the ID number, so the number is re-shaped after a pick.
    on(m_ui->sbtSearchNation, [this] {
        pickCode(m_ui->edtNation, m_ui->wlbNation, QStringLiteral("Z0001"), true);
        formatIdNo();
    });
    on(m_ui->sbtSearchMarketSegmentSe, [this] {
        pickCode(m_ui->edtMarketSegmentSe, m_ui->wlbMarketSegmentSe, QStringLiteral("Z0030"), false);
    });
    on(m_ui->sbtSearchYaeyakWay,
       [this] { pickCode(m_ui->edtYaeyakWay, m_ui->wlbYaeyakWay, QStringLiteral("C0006"), false); });
    // fromPicker true: a picked member fills only empty fields and proposes a room without
    // validating it.
    on(m_ui->sbtSearchMemberNo, [this] {
        TMemberInfo m;
        if (SearchMemberInfo(m_ui->edtMemberNo->text().trimmed(), m)) {
            m_ui->edtMemberNo->setText(m.MEMBER_NO);
            m_ui->wlbMemberName->setText(m.MEMBER_NAME);
            fillFromMember(m, true);
        }
        m_ui->edtMemberNo->setFocus();
    });
    on(m_ui->sbtSearchRoomNo, [this] {
        const QString room = m_ui->edtRoomNo->text();
        QString type = frmDZH030->wlbRoomType->text(), view = frmDZH030->wlbRoomView->text();
        QString stat = QStringLiteral("V"), clean = QStringLiteral("C"), excl, chosen;
        // The typed room's first two characters and third character are passed as filters, with
        // status "V" and clean status "C".
        if (PickRoomByStatus(TaskDate, room.left(2), room.mid(2, 1), type, view, stat, clean, excl, chosen,
                             CurUpjangCode)) {
            m_ui->edtRoomNo->setText(chosen);
            // A chosen room goes through roomExit, which checks it and fills its type, view and
            // clean state.
            roomExit();
        }
        m_ui->edtRoomNo->setFocus();
    });
    on(m_ui->sbtSearchZipCode, [this] {
        QString zip = m_ui->medZipCode->value(), address;
        if (PickZipCode(zip, address)) {
            m_ui->medZipCode->setValue(zip);
            m_ui->wlbAddress1->setText(address);
        }
        m_ui->medZipCode->setFocus();
    });
    on(m_ui->sbtSearchCarNo, [this] {
        QString carNo, carCnt, printCnt;
        // The mobile number is passed as a key for the car popup; the car count and printed-permit
        // count come back with the numbers.
        if (OpenCarNumbers(CurUpjangCode, QString(), QString(), m_ui->edtMobileTel->text(), carNo, carCnt,
                           printCnt)) {
            m_ui->edtCarNo->setText(carNo);
            m_ui->wlbTotalCarCnt->setText(carCnt);
            m_ui->wlbTicketCarCnt->setText(printCnt);
        }
        m_ui->edtCarNo->setFocus();
    });
}

void TfrmDAI010::pickCode(QWidget *edit, QLabel *label, const QString &head, bool onlyUsed)
{
    // The cast assumes every edit passed here is a TwEdit. A chosen code is marked modified so
    // exit logic treats it as typed; focus returns to the edit either way.
    auto *e = static_cast<TwEdit *>(edit);
    QString code = e->text(), name = label->text();
    if (PickCommonCode(head, code, name, onlyUsed)) {
        e->setText(code);
        label->setText(name);
        e->setModified(true);
    }
    e->setFocus();
}

// ---- creation, showing, closing ----

void TfrmDAI010::FormCreate()
{
    // Outside a membership hotel the user code is disabled and the forecast grid hidden;
    // LoadForecast then does nothing, because it checks whether the grid is hidden.
    TfrmDZI010::FormCreate();
    if (!MembershipHotel) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_ui->lblUserCode, m_ui->edtUserCode,
                                                           m_ui->sbtSearchUserCode, m_ui->wlbUserCode})
            w->setEnabled(false);
        m_ui->panForecasting->setFrameShape(QFrame::Panel);
        m_ui->panForecasting->setFrameShadow(QFrame::Sunken);
        m_ui->rgrForecasting->hide();
    }
    // The side panel exists only from here on, which is why ClearScreen tests frmDZH030 before
    // using it.
    frmDZH030 = new TfrmDZH030(this);
    frmDZH030->embedInto(m_ui->panEtcInfo);
    frmDZH030->show();
    ClearPanel(panMain);
    ::ClearPanel(frmDZH030->panRsvInfo);
    frmDZH030->PageControl1->setCurrentIndex(1);
    ClearScreen();
    // amounts, the check-in date and the car number are shown, never typed
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui->nedTodayRate, m_ui->nedTotalRate, m_ui->nedTotalRoomRate,
                                          m_ui->nedRemodel, m_ui->edtCarNo, m_ui->medCheckInDate})
        setEditable(w, false);
    // The progress label's place near the top-left of the form.
    panTask->move(31, 1);
    // search mode: the work area and its buttons wait for a reservation or a walk-in
    SetSearchMode(true);
}

void TfrmDAI010::showEvent(QShowEvent *e)
{
    TfrmDZI010::showEvent(e);
    // JumpDAI010Param asks for a reservation to be opened on showing. It is read and cleared
    // before the queued call, so a later show does not repeat the search.
    if (JumpDAI010Param.isEmpty())
        return;
    const QString param = JumpDAI010Param;
    JumpDAI010Param.clear();
    // Queued so the cancel and the search run after the show has finished.
    QMetaObject::invokeMethod(
        this,
        [this, param] {
            // Two separate RunAction calls, so a refused cancel still lets the search run.
            RunAction([&] {
                if (bbtCancel->isEnabled())
                    bbtCancelClick();
            });
            edtRsvNo->setText(param);
            RunAction([this] { bbtSearchClick(); });
        },
        Qt::QueuedConnection);
}

void TfrmDAI010::FormClose()
{
    // The rate-per-type lists and the registration lists are emptied before the base closes the
    // screen.
    ClearScreen();
    RatePerTypeKeys.clear();
    RatePerTypeAmounts.clear();
    ReleaseRegistrationLists(this);
    TfrmDZI010::FormClose();
}

// ---- notices ----

void TfrmDAI010::ShowInfo(const QString &text, bool blink)
{
    // An empty text hides the notice and stops the blinking; ClearScreen and the gates use this to
    // reset.
    if (text.isEmpty()) {
        lblCheckInInfo->clear();
        lblCheckInInfo->hide();
        Timer.stop();
        return;
    }
    lblCheckInInfo->setText(text);
    lblCheckInInfo->show();
    // The count restarts, so each new notice blinks through all 50 steps.
    FBlinkCount = 0;
    if (blink)
        Timer.start();
    else
        Timer.stop();
}

void TfrmDAI010::TimerTimer()
{
    // After 50 ticks the notice is cleared. Before that, even counts show it and odd counts hide
    // it, so it blinks 25 times.
    if (FBlinkCount >= 50) {
        ShowInfo({});
        return;
    }
    lblCheckInInfo->setVisible(FBlinkCount % 2 == 0);
    ++FBlinkCount;
}

void TfrmDAI010::ShowTask(const QString &text)
{
    if (text.isEmpty()) {
        panTask->hide();
        return;
    }
    panTask->setText(text);
    panTask->raise();
    panTask->show();
    // Painted at once, since the work that follows runs in the same event without returning to the
    // event loop.
    panTask->repaint();
}

// ---- clearing ----

void TfrmDAI010::setEditable(QWidget *control, bool editable)
{
    // Only line edits become read-only. Other controls just lose their tab stop and take the
    // button-face background.
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setReadOnly(!editable);
    SetTabStop(control, editable);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, ToQColor(editable ? clWhite : clBtnFace));
    control->setPalette(p);
}

void TfrmDAI010::ClearScreen()
{
    // Resets everything a search, a gate or lockRates changed: the remembered values, the flags
    // and the editability of the rate fields.
    edtRsvNo->clear();
    FPrevRoomNo.clear();
    FPrevRoomType.clear();
    FPrevMemberNo.clear();
    FPrevGuestName.clear();
    FPrevIDNo.clear();
    FPrevGuestType.clear();
    FRsvPicked = false;
    m_ui->wlbTotalCarCnt->setText(QStringLiteral("전체수"));
    m_ui->wlbTicketCarCnt->setText(QStringLiteral("주차증발급수"));
    for (QLabel *l :
         {static_cast<QLabel *>(m_ui->wlbCleanStat), static_cast<QLabel *>(m_ui->wlbCleanStatName)})
        l->setStyleSheet(QString());
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_ui->edtMemberNo, m_ui->edtGuestType, m_ui->edtRoomNo, m_ui->nedNights, m_ui->medCheckOutDate,
             m_ui->edtGuestName, m_ui->edtYaeyakWay, m_ui->edtMainYN})
        setEditable(w, true);
    for (QToolButton *b :
         {m_ui->sbtSearchYaeyakWay, m_ui->sbtSearchMemberNo, m_ui->sbtSearchGuestType, m_ui->sbtSearchRoomNo})
        b->setEnabled(true);
    m_ui->sbtRelativeRoom->setEnabled(true);
    // With these flags false, CalcRoomRate is free to re-rate and the save asks no change reasons.
    FGroupMember = FRoomChanged = FCheckOutChanged = FRateChanged = FSaving = false;
    m_gateEnded = false;
    m_walkInConfirmed = false;
    // Registration lists (added rooms, cars) are emptied for the next stay.
    ResetRegistrationLists(this);
    RsvInfo.clear();
    RsvInfoSnapshot.clear();
    ShowInfo({});
    m_ui->rgrForecasting->clearRows();
    // Called once from FormCreate after the side panel exists; the test covers any call made
    // before it.
    if (frmDZH030) {
        ::ClearPanel(frmDZH030->panRsvInfo);
        frmDZH030->PageControl1->setCurrentIndex(0);
        frmDZH030->cdsUserHistory.close();
        frmDZH030->rgrUseDate->clearRows();
    }
}

void TfrmDAI010::bbtCancelClick()
{
    // The base cancel runs first; then the stay fields, the task notice, the limit text and the
    // coupon tick are cleared.
    TfrmDZI010::bbtCancelClick();
    ClearScreen();
    ShowTask({});
    wlbmsg->clear();
    m_ui->chkCoupon->setChecked(false);
}

// ---- search, walk-in and load ----

QString TfrmDAI010::fullRsvNo() const
{
    // edtRsvNo holds the short form the screen shows, and MakeNo99 rebuilds the full number. For a
    // ten-character number whose last eight characters are 00001234, the field shows 1234.
    return MakeNo99(edtRsvNo->text().trimmed());
}

QString TfrmDAI010::checkinType() const
{
    // The check-in kind, set by the search query or by PrepareWalkIn. The query compares the
    // arrival date with the business date: 0 days gives "1", −1 gives "2" (arrived the day before)
    // and any other difference gives "4". PrepareWalkIn sets "3".
    return m_ui->wlbCheckInType->text();
}

void TfrmDAI010::notMembershipLook()
{
    // Repeats FormCreate's disabling after a load or a walk-in, since loading can enable those
    // controls again.
    if (MembershipHotel)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->lblUserCode, m_ui->edtUserCode,
                                                       m_ui->sbtSearchUserCode, m_ui->wlbUserCode})
        w->setEnabled(false);
}

void TfrmDAI010::bbtSearchClick()
{
    // The base search checks the button and the business date before anything here runs.
    TfrmDZI000::bbtSearchClick(); // button check, business date
    ShowInfo({});
    m_gateEnded = false;
    // remodel figure of the number typed (0 for none)
    {
        // kCiRemodelSql sums each night's amount less a deduction that depends on the week code
        // and room type, then multiplies by the room count, for member numbers starting "00". A
        // night of 120000 with week code '1' and type 'G' gives 100000, and two rooms make 200000.
        qryTemp.close();
        qryTemp.setSql(QString::fromUtf8(kCiRemodelSql));
        // An empty entry binds an empty value rather than expanding a number.
        qryTemp.bind(u"ARSV_NO", edtRsvNo->text().trimmed().isEmpty() ? QString() : fullRsvNo());
        qryTemp.open();
        // No row, or a null sum, shows 0.
        m_ui->nedRemodel->setValueText(qryTemp.isEmpty() || qryTemp.fields(0).isNull()
                                           ? QStringLiteral("0")
                                           : qryTemp.fields(0).asString());
        qryTemp.close();
    }
    QString entry = edtRsvNo->text().trimmed();
    if (entry.isEmpty()) {
        // walk-in: its reservation number is drawn now, a write of a confirmed operator like
        // every other. So the walk-in's one password is asked here, not at its save, and
        // said first: the room a clerk types next lands in no password field unawares
        // (declined: no walk-in).
        if (!AskDialog(QStringLiteral("비예약입실[Walk-In] 처리를 하시겠습니까?"))) {
            edtRsvNo->setFocus();
            return;
        }
        ShowInfoDialog(
            QStringLiteral("비예약입실 예약번호를 발급합니다.\r\r담당자 비밀번호를 입력하여 주십시요."));
        // The password is checked against the program named in the status bar's first panel.
        if (!ConfirmOperatorPassword(stbMessage->panelText(0))) {
            edtRsvNo->setFocus();
            return;
        }
        // Edit mode comes first, so PrepareWalkIn fills a screen that is already editable.
        EnterEditMode();
        {
            ShowTask(QStringLiteral("예약번호 생생 중.."));
            // The guard hides the progress notice even if PrepareWalkIn or LoadForecast throws.
            auto hide = qScopeGuard([this] { ShowTask({}); });
            PrepareWalkIn();
            LoadForecast();
        }
        // Lets bbtSaveClick skip asking the password again for this walk-in.
        m_walkInConfirmed = true;
        // The walk-in's starting values become the baseline against which later changes are
        // compared.
        RsvInfoSnapshot = RsvInfo;
        notMembershipLook();
        // A membership hotel starts at the member number, any other hotel at the room.
        if (m_ui->panCheckInfo->isEnabled() && bbtSave->isEnabled())
            (MembershipHotel ? m_ui->edtMemberNo : m_ui->edtRoomNo)->setFocus();
        HistoryGuestName = m_ui->edtGuestName->text();
        frmDZH030->ShowHotelHistory();
        return;
    }
    // Scanned forms are shortened: 23 digits starting "00" keep their first ten, and 10 digits
    // starting "10" keep eight and end in "00", so "1012345678" becomes "1012345600".
    const bool allDigits = ciDigitsOnly(entry) == entry;
    if (allDigits && entry.size() == 23 && entry.startsWith(QLatin1String("00")))
        entry = entry.left(10);
    else if (allDigits && entry.size() == 10 && entry.startsWith(QLatin1String("10")))
        entry = entry.left(8) + QStringLiteral("00");
    edtRsvNo->setText(entry);
    // A typed number is first resolved by the arrivals popup. The popup calls back here with
    // FRsvPicked set, and the flag is reset before loading so the next search opens the popup
    // again.
    if (!FRsvPicked) {
        sbtSearchRsvNoClick(bbtSearch);
        return;
    }
    FRsvPicked = false;
    ciBindCodeHeads(qryQuery);
    qryQuery.bind(u"ATASK_DATE", TaskDate);
    qryQuery.bind(u"ADEFAULT_SECRET_YN", QStringLiteral("N"));
    qryQuery.bind(u"ADEFAULT_USER_CODE", QStringLiteral("1"));
    // These three heads are used only by the reservation query, so they are bound here and not in
    // ciBindCodeHeads.
    qryQuery.bind(u"AMARKET_SEGMENT", QStringLiteral("DA007"));
    qryQuery.bind(u"ARSV_GUBUN", QStringLiteral("C0006"));
    qryQuery.bind(u"ARATE_TYPE", QStringLiteral("DA008"));
    qryQuery.bind(u"ARSV_NO", fullRsvNo());
    // LoadRecord is the base class's load of qryQuery; everything below reads the fields it
    // filled.
    LoadRecord();
    formatIdNo(); // the nation is known now
    if (MembershipHotel && !m_ui->edtMemberNo->text().trimmed().isEmpty())
        ShowMemberLimit();
    const QString gt = m_ui->edtGuestType->text();
    // Guest types starting with 6 or 7 stay as reserved: the field is locked, and guestTypeExit
    // refuses any other type of that kind.
    if (gt.startsWith(u'6') || gt.startsWith(u'7')) {
        m_ui->edtGuestType->setReadOnly(true);
        m_ui->sbtSearchGuestType->setEnabled(false);
    }
    // The follow-up runs only when the search button is disabled after the load.
    if (!bbtSearch->isEnabled()) {
        // The field shows the short form: the temporary number without its first two characters
        // and leading zeros.
        edtRsvNo->setText(QString::number(m_ui->wlbTempRsvNo->text().mid(2).toLongLong()));
        LoadMemberInfo();
        LoadForecast();
        // a day late: the stay starts today
        if (TaskDate == AddDays(m_ui->medCheckInDate->value(), 1)) {
            m_ui->medCheckInDate->setValue(TaskDate);
            m_ui->nedNights->setValue(
                Decimal::fromInt(DaysBetween(TaskDate, m_ui->medCheckOutDate->value())));
        }
        // true: the rates are read again from the query, not kept from an earlier list.
        CalcRoomRate(true);
        // A gate sets m_gateEnded, and the snapshot, focus and history below are then skipped.
        applyGates();
        if (!m_gateEnded) {
            RsvInfoSnapshot = RsvInfo;
            notMembershipLook();
            if (m_ui->panCheckInfo->isEnabled()) {
                // An arrival of today goes to the member panel in a membership hotel, or to the
                // guest type elsewhere; any other kind goes to the member number.
                if (checkinType() == QLatin1String("1"))
                    (MembershipHotel ? static_cast<QWidget *>(m_ui->panCheckInfo) : m_ui->edtGuestType)
                        ->setFocus();
                else
                    m_ui->edtMemberNo->setFocus();
            }
        }
    }
    if (!m_gateEnded) {
        HistoryGuestName = m_ui->edtGuestName->text();
        frmDZH030->ShowHotelHistory();
    }
}

void TfrmDAI010::sbtSearchRsvNoClick(QObject *sender)
{
    // The business date is read again, since the popup lists arrivals for it.
    TaskDate = GetTaskDate();
    FRsvPicked = false;
    FormKit::requireUsable(sbtSearchRsvNo);
    QString chosen;
    // Whether the call came from the search button is passed on, together with the typed text.
    if (!OpenArrivals(this, TaskDate, sender == bbtSearch, edtRsvNo->text(), chosen)) {
        edtRsvNo->setFocus();
        return;
    }
    edtRsvNo->setText(chosen);
    // Set just before the search, which then loads the chosen number instead of reopening the
    // popup.
    FRsvPicked = true;
    bbtSearchClick();
}

void TfrmDAI010::LoadMemberInfo()
{
    // Today's rate and the car number are set by popups only.
    m_ui->nedTodayRate->setReadOnly(true);
    m_ui->edtCarNo->setReadOnly(true);
    RsvInfo.RSV_NO = fullRsvNo();
    {
        ShowTask(kCiMemberLoading);
        auto hide = qScopeGuard([this] { ShowTask({}); });
        // The side panel is keyed by member number, ID number and guest name, then shows the
        // reservation. A membership hotel also gets the member's extras; elsewhere the use-date
        // grid is hidden.
        frmDZH030->SetKeys(m_ui->edtMemberNo->text(), m_ui->edtIDNo->text(), m_ui->edtGuestName->text());
        frmDZH030->ShowRsvInfo(RsvInfo.RSV_NO, QString());
        if (MembershipHotel)
            frmDZH030->ShowMemberExtras(m_ui->edtMemberNo->text());
        else
            frmDZH030->rgrUseDate->hide();
    }
    // RsvInfo keeps the reservation as loaded. CheckCheckOutDate, lockedReservation and the
    // daily-rate popup compare with it or restore from it.
    RsvInfo.MEMBER_NO = m_ui->edtMemberNo->text();
    RsvInfo.CHECKIN_DATE = m_ui->medCheckInDate->value();
    RsvInfo.CHECKOUT_DATE = m_ui->medCheckOutDate->value();
    RsvInfo.ROOM_TYPE = frmDZH030->wlbRoomType->text();
    RsvInfo.ROOM_VIEW = frmDZH030->wlbRoomView->text();
    RsvInfo.EXCLUSIVE_CODE = frmDZH030->wlbExclusiveCode->text();
    RsvInfo.GUEST_TYPE = m_ui->edtGuestType->text();
    FPrevGuestType = RsvInfo.GUEST_TYPE;
    FPrevRoomType = m_ui->wlbRoomType->text();
    // Some reserved rooms are still to check in. The stay counts as a group member when the
    // reservation method code is "03" and the member number starts with "41"; the save then sends
    // the member number as EVENT_NO and forces method "03".
    if (m_ui->wlbRsvRoomCnt->text() != m_ui->wlbCheckInCnt->text()) {
        FGroupMember = m_ui->wlbYaeyakWayCode->text() == QLatin1String("03") &&
                       m_ui->edtMemberNo->text().startsWith(QLatin1String("41"));
        if (FGroupMember)
            ShowInfo(u'[' + m_ui->edtMemberNo->text() + QStringLiteral("] ") + m_ui->wlbMemberName->text());
        // A one-room reservation cannot be a main room with added rooms, so the main flag is fixed
        // at "N" and the related-room button disabled.
        if (m_ui->wlbRsvRoomCnt->text() == QLatin1String("1")) {
            m_ui->edtMainYN->setText(QStringLiteral("N"));
            setEditable(m_ui->edtMainYN, false);
            m_ui->sbtRelativeRoom->setEnabled(false);
        }
    }
    // The person count starts at the room type's base count, with no extra persons.
    m_ui->nedPersonCnt->setValue(Decimal::fromInt(GetRoomTypeBaseCount(RsvInfo.ROOM_TYPE)));
    m_ui->nlbOverCnt->setValueText(QStringLiteral("0"));
    // stat starts at "V" and is passed to GetRoomInfo with the other fields.
    QString type, view, stat = QStringLiteral("V"), clean, excl;
    if (!m_ui->edtRoomNo->text().isEmpty() &&
        GetRoomInfo(m_ui->edtRoomNo->text(), type, view, stat, clean, excl)) {
        m_ui->wlbRoomType->setText(type);
        m_ui->wlbRoomView->setText(view);
        m_ui->wlbCleanStat->setText(clean);
        m_ui->wlbExclusiveCode->setText(excl);
        m_ui->wlbRoomTypeName->setText(GetCodeName(QStringLiteral("DA009"), type));
        m_ui->wlbRoomViewName->setText(GetCodeName(QStringLiteral("DA004"), view));
        m_ui->wlbCleanStatName->setText(GetCodeName(QStringLiteral("DA002"), clean));
        // A room whose clean status is "D" is shown in bold red.
        const QString style =
            clean == QLatin1String("D") ? QStringLiteral("color: red; font-weight: bold;") : QString();
        m_ui->wlbCleanStat->setStyleSheet(style);
        m_ui->wlbCleanStatName->setStyleSheet(style);
    }
    // Without an assigned main room, the member's data and proposed room are applied. With one,
    // the room and main flag stay fixed as registered.
    if (m_ui->wlbExistMainRoom->text() != QLatin1String("Y")) {
        memberExit();
    } else {
        setEditable(m_ui->edtRoomNo, false);
        m_ui->sbtSearchRoomNo->setEnabled(false);
        setEditable(m_ui->edtMainYN, false);
    }
}

void TfrmDAI010::PrepareWalkIn()
{
    // A walk-in number must have exactly ten characters. Otherwise save and the work panel are
    // disabled, and the clerk must cancel.
    RsvInfo.RSV_NO = GetNewRsvNo().trimmed();
    if (RsvInfo.RSV_NO.size() != 10) {
        ShowErrorDialog(QStringLiteral("예약번호 생성에 실패하였습니다."));
        bbtSave->setEnabled(false);
        panMain->setEnabled(false);
        return;
    }
    edtRsvNo->setText(QString::number(RsvInfo.RSV_NO.mid(2).toLongLong()));
    m_ui->wlbTempRsvNo->setText(RsvInfo.RSV_NO);
    // Check-in kind "3" marks a walk-in for every later rule.
    m_ui->wlbCheckInType->setText(QStringLiteral("3"));
    m_ui->wlbUpjangCode->setText(CurUpjangCode);
    // A walk-in stays one night from the business date.
    m_ui->medCheckInDate->setValue(TaskDate);
    m_ui->nedNights->setValue(Decimal::fromInt(1));
    m_ui->medCheckOutDate->setValue(AddDays(TaskDate, 1));
    for (QLabel *l : {m_ui->wlbRoomType, m_ui->wlbRoomTypeName, m_ui->wlbRoomView, m_ui->wlbRoomViewName,
                      m_ui->wlbCleanStat, m_ui->wlbCleanStatName})
        l->clear();
    m_ui->wlbTotalCarCnt->clear();
    m_ui->wlbTicketCarCnt->clear();
    // A walk-in is one room with none checked in or assigned, so it can never be a main room.
    m_ui->wlbRsvRoomCnt->setText(QStringLiteral("1"));
    m_ui->wlbCheckInCnt->setText(QStringLiteral("0"));
    m_ui->wlbAssignedRoomCnt->setText(QStringLiteral("0"));
    m_ui->edtMainYN->setText(QStringLiteral("N"));
    m_ui->wlbExistMainRoom->setText(QStringLiteral("N"));
    setEditable(m_ui->edtMainYN, false);
    m_ui->sbtRelativeRoom->setEnabled(false);
    frmDZH030->wlbRoomType->clear();
    frmDZH030->wlbRoomView->clear();
    auto code = [](TwEdit *edit, QLabel *label, const QString &head, const QString &value) {
        edit->setText(value);
        label->setText(value.isEmpty() ? QString() : GetCodeName(head, value));
    };
    // The displayed default guest type depends on the hotel kind, while RsvInfo keeps "201" as the
    // walk-in's reserved type.
    code(m_ui->edtGuestType, m_ui->wlbGuestType, QStringLiteral("Z0006"),
         MembershipHotel ? QStringLiteral("201") : QStringLiteral("402"));
    m_ui->edtSecretYN->setText(QStringLiteral("N"));
    code(m_ui->edtUserCode, m_ui->wlbUserCode, QStringLiteral("C0019"), QStringLiteral("1"));
    code(m_ui->edtTax, m_ui->wlbTax, QStringLiteral("C0011"), QStringLiteral("Y"));
    code(m_ui->edtVIPCode, m_ui->wlbVIPCode, QStringLiteral("C0010"), QStringLiteral("N"));
    code(m_ui->edtNation, m_ui->wlbNation, QStringLiteral("Z0001"), QStringLiteral("KR"));
    code(m_ui->edtMarketSegment, m_ui->wlbMarketSegment, QStringLiteral("DA007"), QStringLiteral("99"));
    code(m_ui->edtMarketSegmentSe, m_ui->wlbMarketSegmentSe, QStringLiteral("Z0030"), QString());
    code(m_ui->edtYaeyakWay, m_ui->wlbYaeyakWay, QStringLiteral("C0006"), QStringLiteral("99"));
    code(m_ui->edtRateType, m_ui->wlbRateType, QStringLiteral("DA008"), QStringLiteral("99"));
    m_ui->mmoRemark->setPlainText(QStringLiteral("비예약입실"));
    // A walk-in has no reservation to change, so both change buttons are disabled.
    bbtChangeRsv->setEnabled(false);
    bbtChangeRsvRemark->setEnabled(false);
    RsvInfo.MEMBER_NO = m_ui->edtMemberNo->text();
    RsvInfo.CHECKIN_DATE = m_ui->medCheckInDate->value();
    RsvInfo.CHECKOUT_DATE = m_ui->medCheckOutDate->value();
    RsvInfo.ROOM_TYPE.clear();
    RsvInfo.ROOM_VIEW.clear();
    RsvInfo.EXCLUSIVE_CODE.clear();
    RsvInfo.GUEST_TYPE = QStringLiteral("201");
}

// ---- gates ----

void TfrmDAI010::lockStay(const QString &notice)
{
    // Locks the stay panel, save and the change buttons, and marks the gates as ended so
    // bbtSearchClick stops its follow-up.
    ShowInfo(notice);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ui->panCheckInfo, bbtSave, bbtMorningCall, bbtChangeRsv,
                                          bbtChangeRsvRemark, m_ui->sbtRelativeRoom})
        w->setEnabled(false);
    m_gateEnded = true;
}

bool TfrmDAI010::lockedReservation() const
{
    // Walk-ins are never locked. Otherwise the reservation is locked when cancelled, of another
    // place, outside its arrival day or the day after, or fully checked in; a business date two
    // days past arrival is locked. CheckRoomNo then accepts the room without checking it.
    if (checkinType() == QLatin1String("3"))
        return false;
    const QString in = m_ui->medCheckInDate->value();
    return m_ui->wlbStatusCode->text() == QLatin1String("C") ||
           m_ui->wlbUpjangCode->text() != CurUpjangCode ||
           TaskDate > AddDays(RsvInfo.CHECKIN_DATE.isEmpty() ? in : RsvInfo.CHECKIN_DATE, 1) ||
           TaskDate < (RsvInfo.CHECKIN_DATE.isEmpty() ? in : RsvInfo.CHECKIN_DATE) ||
           m_ui->wlbRsvRoomCnt->text() == m_ui->wlbCheckInCnt->text();
}

void TfrmDAI010::applyGates()
{
    // A gate locks the stay panel under the focus: the screen keeps the focus, so its hot
    // keys (Ctrl+F2 on a reservation of a later day) answer the clerk's next key.
    auto keepFocus = qScopeGuard([this] {
        // The focus stays inside the screen if it is on an enabled control; otherwise it goes to
        // the first tab stop of panMain, or to panMain itself.
        const QWidget *f = window()->focusWidget();
        if (f && isAncestorOf(f) && f->isEnabled())
            return;
        if (QWidget *first = FormKit::firstTabStopIn(this, panMain))
            first->setFocus(Qt::OtherFocusReason);
        else
            panMain->setFocus(Qt::OtherFocusReason);
    });
    const QString status = m_ui->wlbStatusCode->text();
    const QString reserved = RsvInfo.CHECKIN_DATE;
    // The gates are tried in order and the first match ends them: cancelled, no-show, other place,
    // past, future, fully checked in.
    if (status == QLatin1String("C"))
        return lockStay(QStringLiteral("* 예약취소된 예약번호입니다."));
    // A no-show is locked except on the day after its arrival, when it may still check in.
    if (status == QLatin1String("N") && TaskDate != AddDays(reserved, 1))
        return lockStay(QStringLiteral("* NO-SHOW 예약번호입니다."));
    if (m_ui->wlbUpjangCode->text() != CurUpjangCode)
        return lockStay(QStringLiteral("* ") + GetUpjangName(m_ui->wlbUpjangCode->text(), true) +
                        QStringLiteral(" 예약번호입니다."));
    // A past reservation is shown with its first registration, read-only.
    if (TaskDate > AddDays(reserved, 1)) {
        lockStay(QStringLiteral("* 과거예약 예약번호입니다."));
        LoadCheckedIn();
        return;
    }
    // A future reservation keeps its change buttons, so it can be changed before its day; only
    // registration and the morning call are locked.
    if (TaskDate < reserved) {
        ShowInfo(QStringLiteral("* 금일 이후 예약번호입니다."));
        for (QWidget *w : std::initializer_list<QWidget *>{m_ui->panCheckInfo, bbtSave, bbtMorningCall,
                                                           m_ui->sbtRelativeRoom})
            w->setEnabled(false);
        m_gateEnded = true;
        return;
    }
    // Reserved and checked-in room counts are compared as text, so "2" and "2" mean every room is
    // in.
    if (m_ui->wlbRsvRoomCnt->text() == m_ui->wlbCheckInCnt->text()) {
        lockStay(QStringLiteral("예약된 객실이 모두 입실하였습니다."));
        LoadCheckedIn();
        return;
    }
    if (checkinType() == QLatin1String("2")) {
        // only a membership hotel keeps the carried-over guest for a manager (the save's
        // rule); elsewhere the box tells what the clerk meets and no more
        if (MembershipHotel) {
            ShowInfoDialog(QStringLiteral("이월자입니다.\r\r관리자만 입실등록 처리가 가능합니다."));
            ShowInfo(QStringLiteral("관리자만 입실등록 처리가 가능합니다."));
        } else {
            ShowInfoDialog(QStringLiteral("이월자입니다."));
            ShowInfo(QStringLiteral("이월자입니다."));
        }
        // A carried-over guest is still registered, but the reservation and its remark cannot be
        // changed from here.
        bbtChangeRsv->setEnabled(false);
        // the remark's change goes with the reservation's: a button that would do nothing
        // does not look usable
        bbtChangeRsvRemark->setEnabled(false);
    }
}

void TfrmDAI010::popChangeTabClick()
{
    // Allowed only while a stay is being edited: the search button is disabled and save is
    // enabled.
    if (bbtSearch->isEnabled() || !bbtSave->isEnabled())
        ciRefuse();
    QTabWidget *tabs = frmDZH030->PageControl1;
    // Moves to the next tab, wrapping from the last back to the first.
    tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
}

void TfrmDAI010::bbtReCheckInClick()
{
    // The completion is told only when the popup reports that it saved.
    FormKit::requireUsable(bbtReCheckIn);
    // what it restored is not on this screen; its popup has closed, so the completion is told here
    if (ShowReCheckIn(this))
        ShowDoneMessage(QStringLiteral("자료를 저장했습니다."));
    edtRsvNo->setFocus();
}

// ---- field entry ----

void TfrmDAI010::edtEnter(QWidget *sender)
{
    // Values are remembered on entry. The exits compare against them: the member number in
    // memberExit, the guest name and ID number in edtExit.
    if (sender == m_ui->edtRoomNo) {
        FPrevRoomNo = m_ui->edtRoomNo->text();
        FPrevRoomType = m_ui->wlbRoomType->text();
    } else if (sender == m_ui->edtMemberNo) {
        FPrevMemberNo = m_ui->edtMemberNo->text();
    } else if (sender == m_ui->edtGuestName) {
        FPrevGuestName = m_ui->edtGuestName->text();
    } else if (sender == m_ui->edtIDNo) {
        FPrevIDNo = m_ui->edtIDNo->text();
    } else if (sender == m_ui->edtGuestType) {
        FPrevGuestType = m_ui->edtGuestType->text();
    }
    TfrmDZI010::edtEnter(sender);
}

bool TfrmDAI010::edtKeyPress(QWidget *sender, QKeyEvent *e)
{
    if (TfrmDZI010::edtKeyPress(sender, e))
        return true;
    // Tells formatTelNo that the next text change came from a key.
    FKeyTyped = true;
    const bool flag = sender == m_ui->edtMainYN || sender == m_ui->edtSecretYN ||
                      sender == m_ui->edtUserCode || sender == m_ui->edtTax || sender == m_ui->edtVIPCode;
    // In the one-value flag fields a printable key typed into a full field clears it first, so it
    // replaces the value: "N" in the secret flag becomes "Y" when Y is typed.
    if (flag && !e->text().isEmpty() && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
        auto *edit = static_cast<QLineEdit *>(sender);
        if (!edit->isReadOnly() && edit->text().size() >= edit->maxLength() && e->text().at(0).isPrint())
            edit->clear();
    }
    return false;
}

void TfrmDAI010::runExit(QWidget *control)
{
    // Runs the exit logic of a control the save moved away from.
    if (control)
        edtExit(control);
}

void TfrmDAI010::showCodeName(const QString &head, QWidget *edit, QLabel *label, bool onlyUsed)
{
    auto *e = static_cast<QLineEdit *>(edit);
    // An empty code leaves the label as it was; a non-empty one is trimmed and its name looked up.
    if (e->text().isEmpty())
        return;
    e->setText(e->text().trimmed());
    label->setText(GetCodeName(head, e->text(), onlyUsed));
}

void TfrmDAI010::edtExit(QWidget *sender)
{
    // The base exit runs first, then the handling of the control that lost focus.
    TfrmDZI010::edtExit(sender);
    if (sender == m_ui->edtGuestType) {
        guestTypeExit();
    } else if (sender == m_ui->edtMemberNo) {
        memberExit();
    } else if (sender == m_ui->edtRoomNo) {
        roomExit();
    } else if (sender == m_ui->edtMainYN) {
        m_ui->edtMainYN->setText(m_ui->edtMainYN->text().trimmed());
    } else if (sender == m_ui->nedNights) {
        // The check-out date follows the nights: two nights from the check-in date put check-out
        // two days later, and the result is then checked.
        m_ui->medCheckOutDate->setValue(
            AddDays(m_ui->medCheckInDate->value(), int(m_ui->nedNights->value().toInt64())));
        if (!CheckCheckOutDate())
            m_ui->medCheckOutDate->setFocus();
    } else if (sender == m_ui->medCheckOutDate) {
        // An empty check-out date is left alone here; CheckInput refuses it at the save.
        if (!m_ui->medCheckOutDate->value().trimmed().isEmpty() && !CheckCheckOutDate())
            m_ui->medCheckOutDate->setFocus();
    } else if (sender == m_ui->edtGuestName || sender == m_ui->edtIDNo) {
        // Outside a membership hotel a changed name or ID number reloads the side panel's history.
        if (!MembershipHotel &&
            (m_ui->edtGuestName->text() != FPrevGuestName || m_ui->edtIDNo->text() != FPrevIDNo))
            refreshPanel(false);
    } else if (sender == m_ui->nedPersonCnt) {
        // Extra persons are worked out from the room type and the person count, only once a room
        // type is known.
        if (!m_ui->wlbRoomType->text().isEmpty())
            m_ui->nlbOverCnt->setValue(Decimal::fromDouble(
                GetExtraPersons(m_ui->wlbRoomType->text(), m_ui->nedPersonCnt->value().toDouble())));
    } else if (sender == m_ui->edtUserCode) {
        showCodeName(QStringLiteral("C0019"), sender, m_ui->wlbUserCode);
    } else if (sender == m_ui->edtTax) {
        showCodeName(QStringLiteral("C0011"), sender, m_ui->wlbTax);
    } else if (sender == m_ui->edtVIPCode) {
        showCodeName(QStringLiteral("C0010"), sender, m_ui->wlbVIPCode);
    } else if (sender == m_ui->edtMarketSegmentSe) {
        showCodeName(QStringLiteral("Z0030"), sender, m_ui->wlbMarketSegmentSe);
    } else if (sender == m_ui->edtNation) {
        if (!m_ui->edtNation->text().isEmpty()) {
            showCodeName(QStringLiteral("Z0001"), sender, m_ui->wlbNation, true);
            formatIdNo();
        }
    } else if (sender == m_ui->medZipCode) {
        const QString zip = m_ui->medZipCode->value();
        // A postal code that already has an address is kept as it is.
        if (!zip.isEmpty() && !m_ui->wlbAddress1->text().isEmpty())
            return;
        QString address;
        // More than one address for the code opens the postal-code picker. Otherwise the single
        // address, or nothing, is shown.
        if (GetZipAddress(zip, address) > 1) {
            m_ui->wlbAddress1->clear();
            QString z = zip;
            if (PickZipCode(z, address)) {
                m_ui->medZipCode->setValue(z);
                m_ui->wlbAddress1->setText(address);
            }
        } else {
            m_ui->wlbAddress1->setText(address);
        }
    }
}

void TfrmDAI010::refreshPanel(bool memberExtras)
{
    // The progress notice is hidden by the guard even if the panel's loading throws.
    ShowTask(kCiMemberLoading);
    auto hide = qScopeGuard([this] { ShowTask({}); });
    frmDZH030->SetKeys(m_ui->edtMemberNo->text(), m_ui->edtIDNo->text(), m_ui->edtGuestName->text());
    frmDZH030->ShowRsvInfo(RsvInfo.RSV_NO, QString());
    if (memberExtras) {
        frmDZH030->ShowMemberExtras(m_ui->edtMemberNo->text());
    } else {
        HistoryGuestName = m_ui->edtGuestName->text();
        frmDZH030->ShowHotelHistory();
        frmDZH030->rgrUseDate->hide();
    }
}

void TfrmDAI010::applyGuestTypeDefaults()
{
    // Items 13, 14 and 15 of the guest type's Z0006 code give the market segment, rate type and
    // reservation method. An empty item leaves its field as it is.
    const TCommonCodeItems row = GetCommonCodeItems(QStringLiteral("Z0006"), m_ui->edtGuestType->text());
    m_ui->wlbGuestType->setText(GetCodeName(QStringLiteral("Z0006"), m_ui->edtGuestType->text()));
    auto take = [](const QString &value, TwEdit *edit, QLabel *label, const QString &head) {
        if (value.isEmpty())
            return;
        edit->setText(value);
        label->setText(GetCodeName(head, value));
    };
    take(row.item(13), m_ui->edtMarketSegment, m_ui->wlbMarketSegment, QStringLiteral("DA007"));
    take(row.item(14), m_ui->edtRateType, m_ui->wlbRateType, QStringLiteral("DA008"));
    take(row.item(15), m_ui->edtYaeyakWay, m_ui->wlbYaeyakWay, QStringLiteral("C0006"));
}

void TfrmDAI010::guestTypeExit()
{
    // A 6 or 7 guest type must equal the type stored in CA010MS for this number. Otherwise the
    // field is cleared and refocused.
    const QString gt = m_ui->edtGuestType->text().trimmed();
    if (gt.startsWith(u'6') || gt.startsWith(u'7')) {
        qryTemp.close();
        qryTemp.setSql(QStringLiteral("SELECT GUEST_TYPE FROM CA010MS WHERE RSV_NO = :ARSV_NO"));
        qryTemp.bind(u"ARSV_NO", fullRsvNo());
        qryTemp.open();
        const QString reserved = qryTemp.isEmpty() ? QString() : qryTemp.fields(0).asString();
        qryTemp.close();
        if (gt != reserved) {
            ::ShowInfo(QStringLiteral("패키지는 예약을 해야 하며, 예약된 고객유형과 다릅니다."));
            m_ui->edtGuestType->setFocus();
            m_ui->edtGuestType->clear();
            return;
        }
    }
    // Only a changed type goes on. The modified flag is cleared, so a later exit without typing
    // does not re-rate again.
    if (!m_ui->edtGuestType->isModified())
        return;
    m_ui->edtGuestType->setModified(false);
    m_ui->edtGuestType->setText(gt);
    applyGuestTypeDefaults();
    CalcRoomRate(false);
    // For a reservation a type different from the snapshot shows the change notice; the snapshot
    // then takes the new type.
    if (checkinType() != QLatin1String("3")) {
        if (gt != RsvInfoSnapshot.GUEST_TYPE)
            ShowInfo(kCiChanged);
        RsvInfoSnapshot.GUEST_TYPE = gt;
    }
}

void TfrmDAI010::fillFromMember(const TMemberInfo &m, bool fromPicker)
{
    const bool found = !m.MEMBER_NO.isEmpty();
    // For a walk-in the member's own guest type replaces the default one when it differs.
    if (found && checkinType() == QLatin1String("3") && m_ui->edtGuestType->text() != m.GUEST_TYPE &&
        !m.GUEST_TYPE.isEmpty()) {
        m_ui->edtGuestType->setText(m.GUEST_TYPE);
        m_ui->wlbGuestType->setText(m.GUEST_TYPE_NAME);
    }
    // Member data fills only fields still empty, so what the clerk typed is kept.
    auto fillEmpty = [](QLineEdit *edit, const QString &value) {
        if (edit->text().isEmpty() && !value.isEmpty())
            edit->setText(value);
    };
    if (m_ui->edtGuestName->text().isEmpty() && !m.MEMBER_NAME.isEmpty()) {
        m_ui->edtGuestName->setText(m.MEMBER_NAME);
        FPrevGuestName = m.MEMBER_NAME;
    }
    if (m_ui->edtIDNo->text().isEmpty() && !m.ID_NO.isEmpty()) {
        // shown masked like the reservation's; the save keeps the member's stored number
        m_ui->edtIDNo->setText(m.ID_NO.size() > 7 ? m.ID_NO.left(7) + QStringLiteral("******") : m.ID_NO);
        // The masked text is remembered as the ID at entry, so edtExit does not treat it as a
        // change.
        FPrevIDNo = m_ui->edtIDNo->text();
    }
    fillEmpty(m_ui->edtHomeTel, m.HOME_TEL);
    fillEmpty(m_ui->edtMobileTel, m.MOBILE_TEL);
    if (m_ui->medZipCode->value().isEmpty() && !m.HOME_POST.isEmpty()) {
        m_ui->medZipCode->setValue(m.HOME_POST);
        m_ui->wlbAddress1->setText(m.HOME_ADDRESS1);
        m_ui->edtAddress2->setText(m.HOME_ADDRESS2);
    }
    // For these member-number prefixes a typed member always brings the stored home address, over
    // what the fields hold.
    static const QStringList ownAddress{"00", "23", "41", "10", "44", "60", "61"};
    if (!fromPicker && found && ownAddress.contains(m.MEMBER_NO.left(2))) {
        m_ui->wlbAddress1->setText(QStringLiteral(" "));
        m_ui->edtAddress2->setText(QStringLiteral(" "));
        m_ui->medZipCode->setValue(m.HOME_POST);
        m_ui->wlbAddress1->setText(m.HOME_ADDRESS1);
        m_ui->edtAddress2->setText(m.HOME_ADDRESS2);
    }
    // A room is proposed only when the stay has no main room, no assignment and no typed room.
    // Only a typed member (not a picked one) has the proposed room checked through roomExit.
    if (m_ui->wlbExistMainRoom->text() == QLatin1String("N") &&
        m_ui->wlbAssignedRoomCnt->text() == QLatin1String("0") && m_ui->edtRoomNo->text().isEmpty()) {
        m_ui->edtRoomNo->setText(m.ROOM_NO);
        if (!fromPicker && !m.ROOM_NO.isEmpty())
            roomExit();
    }
    m_ui->wlbMemberInfo->setText(m.MEMBER_INFO);
}

void TfrmDAI010::memberExit()
{
    // NormalizeNo10 shapes the typed number before the lookup; an unknown member changes nothing.
    const QString no = NormalizeNo10(m_ui->edtMemberNo->text().trimmed());
    TMemberInfo m;
    if (!GetMemberInfo(no, m))
        return;
    m_ui->edtMemberNo->setText(m.MEMBER_NO);
    m_ui->wlbMemberName->setText(m.MEMBER_NAME);
    fillFromMember(m, false);
    // In a membership hotel the side panel reloads only when the member differs from the one at
    // entry.
    if (MembershipHotel && m_ui->edtMemberNo->text() != FPrevMemberNo)
        refreshPanel(true);
}

void TfrmDAI010::roomExit()
{
    // The trimmed room number is written back before the checks. An empty room clears the type,
    // view and clean labels.
    m_ui->edtRoomNo->setText(m_ui->edtRoomNo->text().trimmed());
    const QString oldType = m_ui->wlbRoomType->text();
    if (m_ui->edtRoomNo->text().isEmpty()) {
        for (QLabel *l : {m_ui->wlbRoomType, m_ui->wlbRoomTypeName, m_ui->wlbRoomView, m_ui->wlbRoomViewName,
                          m_ui->wlbCleanStat, m_ui->wlbCleanStatName})
            l->clear();
        return;
    }
    if (!CheckRoomNo(m_ui->edtRoomNo->text())) {
        m_ui->edtRoomNo->setFocus();
        return;
    }
    // A different room type resets the persons to its base count with no extra persons.
    if (m_ui->wlbRoomType->text() != oldType) {
        m_ui->nedPersonCnt->setValue(Decimal::fromInt(GetRoomTypeBaseCount(m_ui->wlbRoomType->text())));
        m_ui->nlbOverCnt->setValueText(QStringLiteral("0"));
    }
}

bool TfrmDAI010::CheckRoomNo(const QString &roomNo)
{
    // A locked reservation keeps its registered room unchecked.
    if (lockedReservation())
        return true;
    QString type, view, stat = QStringLiteral("V"), clean, excl;
    // A room not available to the place is refused: the number and all its labels are cleared and
    // FRoomChanged is reset.
    if (!GetRoomInfo(roomNo, type, view, stat, clean, excl, CurUpjangCode)) {
        ShowErrorDialog(roomNo + QStringLiteral("호는 ") + QStringLiteral("가용객실이 아닙니다."));
        m_ui->edtRoomNo->clear();
        for (QLabel *l : {m_ui->wlbRoomType, m_ui->wlbRoomTypeName, m_ui->wlbRoomView, m_ui->wlbRoomViewName,
                          m_ui->wlbCleanStat, m_ui->wlbCleanStatName, m_ui->wlbExclusiveCode})
            l->clear();
        FRoomChanged = false;
        return false;
    }
    // A room whose exclusive code is neither empty nor "01" belongs to a member. If that owner is
    // another member and not the same main member, the clerk may switch to the owner, and a notice
    // is shown.
    if (excl != QLatin1String("01") && !excl.isEmpty()) {
        const QString owner = GetExclusiveRoomMember(roomNo);
        const QString member = m_ui->edtMemberNo->text();
        if (!owner.isEmpty() && owner != member && !IsSameMainMember(owner, member) &&
            AskDialog(QStringLiteral(
                "입력된 회원번호는 전용객실 회원번호가 아닙니다.\r\r전용회원번호로 바꾸시겠습니까?"))) {
            ShowInfo(QStringLiteral("전용객실 타회원입실은 관리자만 가능합니다."));
            m_ui->edtMemberNo->setText(owner);
            memberExit();
        }
    }
    m_ui->wlbRoomType->setText(type);
    m_ui->wlbRoomTypeName->setText(GetCodeName(QStringLiteral("DA009"), type, true));
    m_ui->wlbRoomView->setText(view);
    m_ui->wlbRoomViewName->setText(GetCodeName(QStringLiteral("DA004"), view, true));
    m_ui->wlbCleanStat->setText(clean);
    m_ui->wlbCleanStatName->setText(GetCodeName(QStringLiteral("DA002"), clean));
    m_ui->wlbExclusiveCode->setText(excl);
    // During a save the rates are left as they are; CalcRoomRate has its own save rule.
    if (!FSaving)
        CalcRoomRate(false);
    if (checkinType() != QLatin1String("3")) {
        const QString rType = frmDZH030->wlbRoomType->text(), rView = frmDZH030->wlbRoomView->text();
        // For a reservation, a room type or view different from the one reserved is a change that
        // needs a reason at the save. A reserved view of "XX" matches any view.
        FRoomChanged = type != rType || (rView != QLatin1String("XX") && view != rView);
        if (FRoomChanged)
            ShowInfo(kCiChanged);
    }
    const QString style =
        clean == QLatin1String("D") ? QStringLiteral("color: red; font-weight: bold;") : QString();
    m_ui->wlbCleanStat->setStyleSheet(style);
    m_ui->wlbCleanStatName->setStyleSheet(style);
    return true;
}

bool TfrmDAI010::CheckCheckOutDate()
{
    const QString out = m_ui->medCheckOutDate->value().trimmed();
    // An invalid date puts the reservation's check-out date back.
    if (!IsValidDate8(out)) {
        ShowErrorDialog(QStringLiteral("퇴실일자이(가) 잘못 입력되었습니다."));
        m_ui->medCheckOutDate->setValue(RsvInfo.CHECKOUT_DATE);
        return false;
    }
    // Dates are YYYYMMDD text, so comparing the strings compares the dates.
    if (out < m_ui->medCheckInDate->value()) {
        ShowErrorDialog(QStringLiteral("퇴실일자가 입실일자보다 이전의 일자로 입력되었습니다."));
        m_ui->medCheckOutDate->setValue(RsvInfo.CHECKOUT_DATE);
        return false;
    }
    // The nights follow the check-out date, then the rates are rebuilt for the new range.
    m_ui->nedNights->setValue(Decimal::fromInt(DaysBetween(m_ui->medCheckInDate->value(), out)));
    CalcRoomRate(false);
    // Only a reservation needs a reason for a new check-out date; a walk-in never does.
    if (out != RsvInfo.CHECKOUT_DATE) {
        if (checkinType() != QLatin1String("3")) {
            ShowInfo(kCiChanged);
            FCheckOutChanged = true;
        } else {
            FCheckOutChanged = false;
        }
    }
    RsvInfoSnapshot.CHECKOUT_DATE = out;
    return true;
}

void TfrmDAI010::formatIdNo()
{
    // For "KR" the digits get a dash after the sixth, so "1234567890123" shows as
    // "123456-7890123"; six digits or fewer stay as typed. Any other nation shows the digits with
    // dashes removed.
    QLineEdit *e = m_ui->edtIDNo;
    QString plain = e->text();
    plain.remove(u'-');
    QString shown = e->text();
    if (m_ui->edtNation->text() != QLatin1String("KR"))
        shown = plain;
    else if (plain.size() > 6)
        shown = plain.left(6) + u'-' + plain.mid(6);
    ShowEntryAs(e, shown);
}

void TfrmDAI010::formatTelNo(QWidget *edit)
{
    // Reformats only once per typed key; the flag is cleared first.
    if (!FKeyTyped)
        return;
    FKeyTyped = false;
    auto *e = static_cast<QLineEdit *>(edit);
    ShowEntryAs(e, DashedTelNo(e->text()));
}

// ---- nightly rates ----

void TfrmDAI010::CalcRoomRate(bool recalculate)
{
    // Rates edited in the daily-rate popup are kept as they are until ClearScreen.
    if (FRateChanged)
        return;
    // During a save only an exit of the nights or check-out field re-rates; the others keep the
    // list.
    if (FSaving && LastActiveControl != m_ui->nedNights && LastActiveControl != m_ui->medCheckOutDate)
        return;
    struct Kept
    {
        QString momOver, unit, fnb;
    };
    QList<Kept> kept;
    // Without a full recalculation each night's amounts are kept by position, so amounts the clerk
    // set survive a change of dates or room.
    if (!recalculate)
        for (const TRoomRate &r : std::as_const(RoomRateList))
            kept << Kept{r.MOM_OVER, r.UNIT_AMT, r.FNB_AMT};
    RoomRateList.clear();
    m_ui->nedTodayRate->setValue(Decimal());
    m_ui->nedTotalRate->setValue(Decimal());
    m_ui->nedTotalRoomRate->setValue(Decimal());
    const QString gt = m_ui->edtGuestType->text();
    // Guest types 900 and 910, flag-7 types in a membership hotel, and a full recalculation always
    // take the query's amounts.
    const bool fromQuery = gt == QLatin1String("900") || gt == QLatin1String("910") ||
                           (MembershipHotel && IsGuestTypeFlag7(gt)) || recalculate;
    Query &q =
        frmDZD000->GetRoomRateQuery(QStringLiteral("N"), checkinType(), CurUpjangCode, RsvInfo.RSV_NO,
                                    QString(), gt, m_ui->wlbRoomType->text(), m_ui->edtUserCode->text(),
                                    m_ui->medCheckInDate->value(), m_ui->medCheckOutDate->value());
    // Runs on every return, the early one included: an empty room count becomes 0, totals are
    // shown and the query closed.
    auto finish = qScopeGuard([&] {
        if (m_ui->wlbRsvRoomCnt->text().isEmpty())
            m_ui->wlbRsvRoomCnt->setText(QStringLiteral("0"));
        showRateTotals();
        q.close();
    });
    // Without a check-in date or a valid check-out date the list stays empty and the totals show
    // 0.
    if (m_ui->medCheckInDate->value().isEmpty() || !IsValidDate8(m_ui->medCheckOutDate->value()))
        return;
    q.open();
    const DataSet &d = q.data();
    auto col = [&](int row, const char *name) {
        return d.value(row, d.fieldIndex(QString::fromLatin1(name)));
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
        // a night kept without a rate was proposed where there was no price (no room type
        // yet, or none priced): the price found now is proposed instead
        if (fromQuery || kept.size() < i + 1 || kept[i].unit.trimmed().isEmpty()) {
            // The query's amounts are used when fromQuery is set, no night i was kept, or night i
            // was kept without a unit amount. With three kept nights and now four, the fourth
            // takes the query's amounts.
            r.MOM_OVER = col(i, "MOM_OVER");
            r.HALIN_RATE = col(i, "HALIN_RATE");
            r.UNIT_AMT = col(i, "UNIT_AMT");
            r.FNB_AMT = col(i, "FNB_AMT");
        } else {
            // The kept amounts stand for night i.
            r.MOM_OVER = kept[i].momOver;
            r.UNIT_AMT = kept[i].unit;
            r.FNB_AMT = kept[i].fnb;
            // The discount rate is recomputed from the kept unit amount against this night's
            // standard amount.
            r.HALIN_RATE = CalcDiscountRateText(r.STANDARD_AMT, r.UNIT_AMT);
        }
        r.CONFIRM = col(i, "CONFIRM");
        r.MOM_OVER_YN = col(i, "MOM_OVER_YN");
        r.MOM_HALIN_RATE = col(i, "MOM_HALIN_RATE");
        RoomRateList << r;
    }
}

// Today's rate and the totals of the nights the stay is charged: a carried-over
// reservation's list begins with the night before its arrival, registered with the stay
// but closed before the guest came, so it is not posted and not counted here.
void TfrmDAI010::showRateTotals()
{
    // With nights on the day before arrival (100000), arrival (120000) and the day after (120000):
    // today is 120000 and the total 240000; two rooms make 480000.
    const QString arrival = m_ui->medCheckInDate->value();
    Decimal today, total;
    bool first = true;
    for (const TRoomRate &r : std::as_const(RoomRateList)) {
        if (r.USE_DATE < arrival)
            continue;
        // The first night on or after arrival gives today's rate.
        if (first)
            today = Decimal::fromString(r.UNIT_AMT);
        first = false;
        total = total + Decimal::fromString(r.UNIT_AMT);
    }
    m_ui->nedTodayRate->setValue(today);
    m_ui->nedTotalRate->setValue(total);
    m_ui->nedTotalRoomRate->setValue(Decimal::fromString(m_ui->wlbRsvRoomCnt->text()) * total);
}

void TfrmDAI010::LoadRatePerType()
{
    // Filled just before the save (in the save checks) for the guest type and user code the stay
    // now has.
    RatePerTypeKeys.clear();
    RatePerTypeAmounts.clear();
    qryRatePerType.close();
    qryRatePerType.bind(u"AUPJANG_CODE", CurUpjangCode);
    qryRatePerType.bind(u"AMENU_CODE_ROOM", QStringLiteral("D1001"));
    qryRatePerType.bind(u"ATASK_DATE", TaskDate);
    qryRatePerType.bind(u"AGUEST_TYPE", m_ui->edtGuestType->text());
    qryRatePerType.bind(u"AUSER_CODE", m_ui->edtUserCode->text());
    qryRatePerType.open();
    for (qryRatePerType.first(); !qryRatePerType.eof(); qryRatePerType.next()) {
        RatePerTypeKeys << qryRatePerType.fieldByName(u"MENU_ITEM3").asString();
        RatePerTypeAmounts << qryRatePerType.fieldByName(u"UNIT_AMT").asString();
    }
    qryRatePerType.close();
}

void TfrmDAI010::lockRates()
{
    // Once the daily rates are set in the popup, the fields that decide them are locked until
    // ClearScreen.
    for (QWidget *w : std::initializer_list<QWidget *>{m_ui->edtMemberNo, m_ui->edtGuestType, m_ui->edtRoomNo,
                                                       m_ui->nedNights, m_ui->medCheckOutDate})
        setEditable(w, false);
    for (QToolButton *b : {m_ui->sbtSearchMemberNo, m_ui->sbtSearchGuestType, m_ui->sbtSearchRoomNo})
        b->setEnabled(false);
}

void TfrmDAI010::sbtSearchTodayRateClick()
{
    // Each missing value is refused at its field before the daily-rate popup opens.
    FormKit::requireUsable(m_ui->sbtSearchTodayRate);
    if (m_ui->edtRoomNo->text().trimmed().isEmpty()) {
        RefuseField(m_ui->edtRoomNo, kCiNoRoom);
        return;
    }
    // A read-only guest type is refused through the member number instead of the type field.
    const bool memberType = m_ui->edtGuestType->isReadOnly();
    // a member's type comes with his number: the number is the field to mend
    QWidget *typeField = memberType ? m_ui->edtMemberNo : m_ui->edtGuestType;
    if (m_ui->edtGuestType->text().isEmpty()) {
        RefuseField(typeField, memberType
                                   ? QStringLiteral("회원의 고객유형[GUEST_TYPE]이 설정되어 있지 않습니다.")
                                   : QStringLiteral("고객유형을(를) 입력하여 주십시요."));
        return;
    }
    // An unknown guest type leaves its name label empty, which is how the check below finds it.
    applyGuestTypeDefaults();
    if (m_ui->wlbGuestType->text().isEmpty()) {
        RefuseField(typeField, memberType ? QStringLiteral("회원의 고객유형[GUEST_TYPE]이 정확하지 않습니다.")
                                          : QStringLiteral("고객유형이(가) 잘못 입력되었습니다."));
        return;
    }
    if (m_ui->medCheckOutDate->value().isEmpty()) {
        RefuseField(m_ui->medCheckOutDate, QStringLiteral("퇴실일자을(를) 입력하여 주십시요."));
        return;
    }
    if (m_ui->edtUserCode->text().isEmpty()) {
        RefuseField(m_ui->edtUserCode, QStringLiteral("본인여부을(를) 입력하여 주십시요."));
        return;
    }
    bool ok = false;
    // Opened with checkCiChanged true: its amounts are applied only if the clerk changed a rate.
    openDailyRates(true, ok);
}

// ---- input check and stay eligibility ----

bool TfrmDAI010::CheckInput()
{
    // Each refusal shows its message, enables the panel again (the save checks disabled it) and
    // focuses the field if it is visible.
    auto fail = [this](const QString &text, QWidget *focus) {
        ShowErrorDialog(text);
        m_ui->panCheckInfo->setEnabled(true);
        if (focus && focus->isVisible())
            focus->setFocus();
        return false;
    };
    m_ui->edtRoomNo->setText(m_ui->edtRoomNo->text().trimmed());
    if (m_ui->edtRoomNo->text().isEmpty())
        return fail(kCiNoRoom, m_ui->edtRoomNo);
    // CheckCheckOutDate has shown its own message, so only the panel and focus are restored.
    if (!CheckCheckOutDate()) {
        m_ui->panCheckInfo->setEnabled(true);
        m_ui->medCheckOutDate->setFocus();
        return false;
    }
    // A main room with no added room is refused, since the stay would register as a group with one
    // room.
    if (m_ui->edtMainYN->text() == QLatin1String("Y") && CIRoomList.isEmpty())
        return fail(m_ui->wlbRsvRoomCnt->text() +
                        QStringLiteral("개의 객실이 예약되어 있지만 추가객실이 입력되지 않았습니다.") +
                        QStringLiteral("\r\r\r") +
                        QStringLiteral("단독으로 입실하려는 경우 메인객실여부를 'N'으로 설정하십시요.") +
                        QStringLiteral("\r\r") + QStringLiteral("또는 추가객실을 입력하여 주십시요."),
                    m_ui->edtMainYN);
    m_ui->edtGuestName->setText(m_ui->edtGuestName->text().trimmed());
    if (m_ui->edtGuestName->text().isEmpty())
        return fail(QStringLiteral("투숙객명을(를) 입력하여 주십시요."), m_ui->edtGuestName);
    if (m_ui->nedPersonCnt->value().isZero())
        return fail(QStringLiteral("투숙인원이을(를) 입력하여 주십시요."), m_ui->nedPersonCnt);
    struct Code
    {
        TwEdit *edit;
        QLabel *label;
        const char *head;
        const char *caption;
        bool onlyUsed;
    };
    auto checkCode = [&](const Code &c) {
        if (c.edit->text().isEmpty())
            return fail(QString::fromUtf8(c.caption) + QStringLiteral("을(를) 입력하여 주십시요."), c.edit);
        c.label->setText(GetCodeName(QLatin1String(c.head), c.edit->text(), c.onlyUsed));
        if (c.label->text().isEmpty())
            return fail(QString::fromUtf8(c.caption) + QStringLiteral("이(가) 잘못 입력되었습니다."), c.edit);
        return true;
    };
    // User code and tax are checked before the rates, because both decide the price.
    if (!checkCode({m_ui->edtUserCode, m_ui->wlbUserCode, "C0019", "본인여부", false}) ||
        !checkCode({m_ui->edtTax, m_ui->wlbTax, "C0011", "Tax구분", false}))
        return false;
    if (RoomRateList.isEmpty())
        return fail(QStringLiteral("일자별 객실요금이 설정되지 않았습니다."), m_ui->nedTodayRate);
    const QString in = m_ui->medCheckInDate->value(), out = m_ui->medCheckOutDate->value();
    // The list must cover the arrival up to the night before check-out (arrival alone for a
    // same-day stay). Arrival D and check-out D+3 give D to D+2; a carried-over stay ("2") gives
    // D−1 to D+2.
    QString first = in, last = in == out ? out : AddDays(out, -1);
    if (checkinType() == QLatin1String("2")) {
        first = AddDays(in, -1);
        last = AddDays(out, -1);
    }
    const QString listFirst = RoomRateList.first().USE_DATE, listLast = RoomRateList.last().USE_DATE;
    const QString wrong = QStringLiteral("일자별 객실요금이 정확하지 않습니다.\r\r");
    if (listFirst != first || listLast != last)
        return fail(wrong + QStringLiteral("투숙일자 : ") + ciDashed(first) + QStringLiteral(" ~ ") +
                        ciDashed(last) + QStringLiteral("\r") + QStringLiteral("요금일자 : ") +
                        ciDashed(listFirst) + QStringLiteral(" ~ ") + ciDashed(listLast),
                    m_ui->nedTodayRate);
    for (const TRoomRate &r : std::as_const(RoomRateList)) {
        // Nights before the business date, such as a carried-over stay's first night, are not
        // checked against the type fields.
        if (r.USE_DATE < TaskDate)
            continue;
        if (r.MENU_ITEM2 != m_ui->edtGuestType->text())
            return fail(wrong + QStringLiteral("투숙 고객유형 : ") + m_ui->edtGuestType->text() +
                            QStringLiteral("\r") + QStringLiteral("요금 고객유형 : ") + r.MENU_ITEM2,
                        m_ui->nedTodayRate);
        if (r.MENU_ITEM3 != m_ui->wlbRoomType->text())
            return fail(wrong + QStringLiteral("투숙 객실유형 : ") + m_ui->wlbRoomType->text() +
                            QStringLiteral("\r") + QStringLiteral("요금 객실유형 : ") + r.MENU_ITEM3,
                        m_ui->nedTodayRate);
    }
    // a night without a price has no rate proposed: the clerk gives it one in the daily rates
    const QString unpriced =
        UnpricedNightsRefusal(RoomRateList, m_ui->wlbRoomType->text(), m_ui->edtGuestType->text());
    // UnpricedNightsRefusal returns an empty text when every night has a price.
    if (!unpriced.isEmpty())
        return fail(unpriced, m_ui->nedTodayRate);
    const Code codes[] = {
        {m_ui->edtVIPCode, m_ui->wlbVIPCode, "C0010", "VIP코드", false},
        {m_ui->edtNation, m_ui->wlbNation, "Z0001", "국가코드", true},
        {m_ui->edtMarketSegment, m_ui->wlbMarketSegment, "DA007", "판매경로", false},
        {m_ui->edtMarketSegmentSe, m_ui->wlbMarketSegmentSe, "Z0030", "Market Segment", false},
        {m_ui->edtYaeyakWay, m_ui->wlbYaeyakWay, "C0006", "예약방법", false},
        {m_ui->edtRateType, m_ui->wlbRateType, "DA008", "요금유형", false},
        {m_ui->edtGuestType, m_ui->wlbGuestType, "Z0006", "고객유형", false}};
    // These codes are checked in order, and the first empty or unknown one is refused.
    for (const Code &c : codes)
        if (!checkCode(c))
            return false;
    // each address line as its column holds it once enciphered; the postal code is where
    // the clerk changes a first line the lookup joined too long
    if (!AddressLineFits(m_ui->wlbAddress1->text()))
        return fail(QStringLiteral("주소1이(가) 잘못 입력되었습니다."), m_ui->medZipCode);
    // The second address line is refused at its own field.
    if (!AddressLineFits(m_ui->edtAddress2->text()))
        return fail(QStringLiteral("주소2이(가) 잘못 입력되었습니다."), m_ui->edtAddress2);
    const bool walkIn = checkinType() == QLatin1String("3");
    // A walk-in is checked as kind "22" under its member number, a reservation as "21" under its
    // reservation number. The room count is the added rooms plus this one.
    if (!CheckMomOver(walkIn ? QStringLiteral("22") : QStringLiteral("21"),
                      walkIn ? m_ui->edtMemberNo->text() : RsvInfo.RSV_NO, m_ui->wlbRoomType->text(),
                      m_ui->wlbRoomView->text(), m_ui->wlbExclusiveCode->text(), in,
                      m_ui->nedNights->value().toString(), QString::number(CIRoomList.size() + 1),
                      m_ui->edtUserCode->text(), m_ui->edtGuestType->text())) {
        m_ui->panCheckInfo->setEnabled(true);
        m_ui->nedTodayRate->setFocus();
        return false;
    }
    return true;
}

bool TfrmDAI010::CheckMomOver(const QString &stayKind, const QString &acceptNo, const QString &roomType,
                              const QString &roomView, const QString &exclusiveCode,
                              const QString &checkinDate, const QString &nights, const QString &roomCount,
                              const QString &userCode, const QString &guestType)
{
    // The shared procedure's parameters are cleared before binding, since other screens use it
    // too.
    StoredProc &p = frmDZD000->prcGetUdae;
    QString rsvYn, msgCode, msg;
    try {
        p.clearParams();
        p.bind(u"AUPJANG_CODE", CurUpjangCode);
        p.bind(u"AUPJANG_SEQ", stayKind);
        p.bind(u"AACCEPT_NO", acceptNo);
        p.bind(u"AGUBUN_CODE1", roomType);
        p.bind(u"AGUBUN_CODE2", roomView);
        p.bind(u"AGUBUN_CODE3", exclusiveCode);
        p.bind(u"AGUBUN_CODE4", checkinDate);
        p.bind(u"AGUBUN_CODE5", nights);
        p.bind(u"AGUBUN_CODE6", roomCount);
        p.bind(u"AGUBUN_CODE7", userCode);
        p.bind(u"AGUBUN_CODE8", guestType);
        p.bind(u"ATEMP_IN1", LoginEmpNo);
        p.bind(u"ATEMP_IN2", QString());
        p.execProc();
        rsvYn = p.paramByName(u"ARSV_YN").asString();
        msgCode = p.paramByName(u"AMSGCODE").asString();
        msg = p.paramByName(u"AMSG").asString();
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &e) {
        // a failed check never passes the stay silently
        ShowErrorDialog(SaveFailureMessage(e, QStringLiteral("오류가 발생되었습니다.\r\r")));
        return false;
    }
    // ARSV_YN "N" refuses with the procedure's message, or a general one when it gave none.
    if (rsvYn == QLatin1String("N")) {
        ShowErrorDialog(msg.isEmpty() ? QStringLiteral("입실 가능여부를 확인할 수 없습니다.") : msg);
        return false;
    }
    // Code 1021 allows the stay with a notice; 1020 lets the clerk choose the days in the
    // daily-rate popup, and its result decides.
    if (msgCode == QLatin1String("1021")) {
        ShowInfoDialog(QStringLiteral("MOM OVER 입실등록입니다."));
        return true;
    }
    if (msgCode == QLatin1String("1020")) {
        ShowInfoDialog(
            QStringLiteral("MOM OVER 일자를 선택하여 주십시요.\r\r미선택시 사용일(MOM)수가 반영됩니다."));
        bool ok = false;
        openDailyRates(false, ok);
        return ok;
    }
    // Any other code but "0000" refuses.
    if (msgCode != QLatin1String("0000")) {
        ShowErrorDialog(msg.isEmpty() ? QStringLiteral("입실 가능여부를 확인할 수 없습니다.") : msg);
        return false;
    }
    return true;
}

// ---- save ----

void TfrmDAI010::bbtSaveClick()
{
    // The base save refuses at once while the button is hidden or disabled.
    TfrmZZI010::bbtSaveClick(); // refuses while the button is hidden or disabled
    ShowStatusMessage({});
    FSaving = true;
    // Restores the panel and flags if anything below throws. It is dismissed after RunSave and the
    // same steps are done there.
    auto endSave = qScopeGuard([this] {
        FSaving = false;
        ShowTask({});
        m_ui->panCheckInfo->setEnabled(true);
    });
    // Reasons from an earlier attempt are not reused.
    m_roomReason.clear();
    m_dateReason.clear();
    m_rateReason.clear();

    SaveOptions save;
    save.owner = this;
    save.nightAuditDate = TaskDate;
    save.checks = [this] {
        // Focus moves to the remark, and the exit of the last stay field runs now, so its dates
        // and rates are settled before CheckInput. CalcRoomRate's save rule reads
        // LastActiveControl for the same reason.
        QWidget *last = LastActiveControl;
        m_ui->mmoRemark->setFocus();
        if (last && last != m_ui->mmoRemark && m_ui->panCheckInfo->isAncestorOf(last))
            runExit(last);
        ShowTask(QStringLiteral("데이타 체크 중.."));
        m_ui->panCheckInfo->setEnabled(false);
        if (!CheckInput())
            return false;
        m_ui->panCheckInfo->setEnabled(true);
        ShowTask({});
        const bool reservation = checkinType() != QLatin1String("3");
        // For a reservation each change needs a reason, and cancelling the reason prompt stops the
        // save. A rate change needs one for walk-ins as well.
        if (reservation && FRoomChanged &&
            !InputWorkReason(QStringLiteral("객실유형, 객실전망 변경 사유"), m_roomReason))
            return false;
        if (reservation && FCheckOutChanged &&
            !InputWorkReason(QStringLiteral("퇴실일자 변경 사유"), m_dateReason))
            return false;
        if (FRateChanged && !InputWorkReason(QStringLiteral("객실요금 변경 사유"), m_rateReason))
            return false;
        // The per-type prices are read after the checks, for the final guest type and user code.
        LoadRatePerType();
        return true;
    };
    save.passwordProgram = stbMessage->panelText(0);
    // a walk-in's operator gave his password as it began: asked again only when the
    // session has lost him since
    if (m_walkInConfirmed && checkinType() == QLatin1String("3"))
        save.confirm = SaveOptions::Confirm::Given;
    // The operator confirmed for the save is kept for the popups of afterCommit.
    save.checksAfterConfirm = [this] {
        m_savedOperator = OperatorEmpNo;
        ShowTask(QStringLiteral("데이타 체크 중.."));
        m_ui->panCheckInfo->setEnabled(false);
        // Only a membership hotel restricts non-admin operators.
        if (!MembershipHotel || OperatorIsAdmin)
            return true;
        const QString managerOnly =
            QStringLiteral("지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다.");
        auto refuseWith = [this](const QString &text) {
            ShowTask({});
            ShowErrorDialog(text);
            m_ui->panCheckInfo->setEnabled(true);
            return false;
        };
        // For a non-admin, an exclusive "02" room needs its designated member, and a carried-over
        // stay is refused. Each added room is checked the same way.
        if (m_ui->wlbExclusiveCode->text() == QLatin1String("02") &&
            !CheckExclusiveRoomMember(m_ui->edtRoomNo->text(), m_ui->edtMemberNo->text()))
            return refuseWith(managerOnly);
        if (checkinType() == QLatin1String("2"))
            return refuseWith(QStringLiteral("이월자인 경우 관리자만 입실처리가 가능합니다."));
        for (const TCIRoomInfo &room : std::as_const(CIRoomList))
            if (room.EXCLUSIVE_CODE == QLatin1String("02") &&
                !CheckExclusiveRoomMember(room.ROOM_NO, m_ui->edtMemberNo->text()))
                return refuseWith(managerOnly);
        return true;
    };
    // A failed write keeps the screen as it is, so the clerk can correct it and save again.
    save.afterFailure = SaveOptions::AfterFailure::KeepScreen;

    TCheckInStay stay;
    TCheckInResult result;
    const bool committed = RunSave(save, [&](const WriteAuthor &author) {
        // The registration lists must belong to this screen before they are written.
        CheckRegistrationListsOwner(this);
        ShowTask(QStringLiteral("데이타 저장 중.."));
        m_ui->panCheckInfo->setEnabled(false);
        // Read once, so the event number and reservation method come from the same flag.
        const bool groupMember = FGroupMember;
        stay.UPJANG_CODE = CurUpjangCode;
        stay.RSV_NO = RsvInfo.RSV_NO;
        stay.CHECKIN_DATE = m_ui->medCheckInDate->value();
        stay.CHECKOUT_DATE = m_ui->medCheckOutDate->value();
        stay.ROOM_NO = m_ui->edtRoomNo->text();
        stay.GUEST_TYPE = m_ui->edtGuestType->text();
        stay.ACCEPT_MEMBER_NO = m_ui->edtAcceptNo->text();
        stay.MEMBER_NO = m_ui->edtMemberNo->text();
        stay.MEMBER_NAME = m_ui->wlbMemberName->text();
        stay.USER_CODE = m_ui->edtUserCode->text();
        stay.ID_NO = m_ui->edtIDNo->text(); // as shown: a masked number keeps the stored one
        stay.GUEST_NAME = m_ui->edtGuestName->text();
        stay.EVENT_NO = groupMember ? m_ui->edtMemberNo->text() : QString();
        stay.TAX_YN = m_ui->edtTax->text();
        stay.CHECKIN_TYPE = checkinType();
        stay.MARKET_SEGMENT = m_ui->edtMarketSegment->text();
        stay.MARKET_SEGMENT_SE = m_ui->edtMarketSegmentSe->text();
        stay.RATE_TYPE = m_ui->edtRateType->text();
        stay.RSV_GUBUN = groupMember ? QStringLiteral("03") : m_ui->edtYaeyakWay->text();
        stay.PERSON_CNT = m_ui->nedPersonCnt->value().toString();
        stay.OVER_PERSON = m_ui->nlbOverCnt->valueText();
        stay.AREA_CODE = m_ui->edtCuponCnt->text();
        stay.NATION_CODE = m_ui->edtNation->text();
        stay.VIP_YN = m_ui->edtVIPCode->text();
        stay.HOME_TEL = m_ui->edtHomeTel->text();
        stay.MOBILE_TEL = m_ui->edtMobileTel->text();
        stay.ZIP_CODE = m_ui->medZipCode->value();
        stay.ADDRESS1 = m_ui->wlbAddress1->text();
        stay.ADDRESS2 = m_ui->edtAddress2->text();
        stay.MAIN_YN = m_ui->edtMainYN->text();
        stay.SECRET_YN = m_ui->edtSecretYN->text();
        stay.REMARKS = m_ui->mmoRemark->toPlainText();
        stay.DONG_GUBUN = CurDongCode;
        stay.ROOM_TYPE = m_ui->wlbRoomType->text();
        stay.EMAIL = m_ui->edtEmail->text();
        stay.TASK_DATE = TaskDate;
        stay.EXIST_MAIN_ROOM = m_ui->wlbExistMainRoom->text() == QLatin1String("Y");
        stay.CALL_TIME = MorningCall.CALL_TIME;
        stay.roomChangeReason = m_roomReason;
        stay.dateChangeReason = m_dateReason;
        stay.rateChangeReason = m_rateReason;
        // A bill is made only when the reservation holds a positive deposit.
        stay.makeBill = frmDZH030->nedRsvDeposit->value() > Decimal();
        stay.defaultRouting = !MembershipHotel;
        stay.rates = RoomRateList;
        stay.cars = CarInfoList;
        stay.addedRooms = CIRoomList;
        stay.ratePerTypeKeys = RatePerTypeKeys;
        stay.ratePerTypeAmounts = RatePerTypeAmounts;
        // Shows the room in progress while WriteCheckIn works through the rooms.
        stay.onRoom = [this](const QString &roomNo) { ShowTask(roomNo + QStringLiteral(" 입실처리 중..")); };
        WriteCheckIn(stay, author, result);
    });
    endSave.dismiss();
    FSaving = false;
    m_ui->panCheckInfo->setEnabled(true);
    ShowTask({});
    // Kept before afterCommit, because its cancel clears RsvInfo.
    const QString savedRsvNo = RsvInfo.RSV_NO;
    if (committed) {
        FMasterNo = result.masterNo;
        FManageNo = result.manageNo;
        afterCommit();
    } else {
        m_ui->edtMemberNo->setFocus();
    }
    ShowTask({});
    // a recorded room-rate change of the reservation is pointed out after every save
    qryTemp.close();
    qryTemp.setSql(QStringLiteral("SELECT 1 FROM DB020MH WHERE RSV_NO = :ARSV_NO LIMIT 1"));
    qryTemp.bind(u"ARSV_NO", savedRsvNo);
    qryTemp.open();
    const bool changed = !qryTemp.isEmpty();
    qryTemp.close();
    if (changed && AskDialog(QStringLiteral("객실료가 변경되었습니다. 확인하시겠습니까?")))
        ::ShowInfo(QStringLiteral("등록조회 - 객실료변경현황에서 확인바랍니다."));
}

void TfrmDAI010::afterCommit()
{
    // hadRooms is true when rooms of this reservation were already in before the save.
    const bool added = !CIRoomList.isEmpty();
    const bool hadRooms =
        m_ui->wlbCheckInCnt->text() != QLatin1String("0") && !m_ui->wlbCheckInCnt->text().isEmpty();
    if (!CarInfoList.isEmpty()) {
        ShowTask(QStringLiteral("주차증 발급중.."));
        auto hide = qScopeGuard([this] { ShowTask({}); });
        // A group already in house that added rooms gets its permits on the first added room;
        // otherwise on the screen's room.
        const QString room = hadRooms && added ? CIRoomList.first().ROOM_NO : m_ui->edtRoomNo->text();
        // only the cars the save stored get a permit
        QList<TCarInfo> stored;
        for (const TCarInfo &c : std::as_const(CarInfoList))
            if (c.EDITSTATUS != QLatin1String("3"))
                stored << c;
        PrintParkingPermits(room, m_ui->medCheckInDate->value(), m_ui->medCheckOutDate->value(), OperatorName,
                            stored);
    }
    // A main room with added rooms opens the master transfer setup, run by the save's operator.
    if (m_ui->edtMainYN->text() == QLatin1String("Y") && added)
        OpenMasterTransferSetup(m_ui->edtRoomNo->text(), m_savedOperator);
    // Deposits, taken in the cashier's popup by the operator of the save: a group that was
    // already in house takes them on the first room added now.
    if (DepositWindowSw) {
        // The deposit goes to the first added room only for an in-house group whose main flag is
        // not "N"; otherwise to the screen's room.
        const QString room = hadRooms && m_ui->edtMainYN->text() != QLatin1String("N") && added
                                 ? CIRoomList.first().ROOM_NO
                                 : m_ui->edtRoomNo->text();
        OpenDepositDelete(room, m_savedOperator, Decimal::fromString(m_ui->nedTodayRate->valueText()),
                          Decimal::fromString(m_ui->nedTotalRate->valueText()),
                          Decimal::fromString(m_ui->nedTotalRoomRate->valueText()));
    }
    const QString done = QStringLiteral("입실등록이 완료되었습니다.");
    ShowInfo(done, false);
    ShowDoneMessage(done); // stays in the status bar until the clerk's next action
    // The key dispatcher is offered after every registration; bbt_KeyClick finds the stay in
    // house.
    RunAction([this] { bbt_KeyClick(); });
    // With the coupon box ticked and its button visible, the screen is not cleared, so the
    // free-coupon popup can use the reservation.
    if (m_ui->chkCoupon->isChecked() && !bbt_CouponNo->isHidden()) {
        RunAction([this] { bbt_CouponNoClick(); });
        return;
    }
    // The notice is shown again after the clearing, since ClearScreen hides it.
    bbtCancelClick();
    // the completion notice outlives the clearing; the work is done, so it stands still
    ShowInfo(done, false);
}

// ---- the buttons of the stay ----

void TfrmDAI010::bbtMorningCallClick()
{
    FormKit::requireUsable(bbtMorningCall);
    if (m_ui->edtRoomNo->text().trimmed().isEmpty()) {
        RefuseField(m_ui->edtRoomNo, kCiNoRoom);
        return;
    }
    // The room and guest are kept in MorningCall; the save writes its call time with the stay.
    MorningCall.ROOM_NO = m_ui->edtRoomNo->text().trimmed();
    MorningCall.GUEST_NAME = m_ui->edtGuestName->text();
    OpenMorningCall(MorningCall.ROOM_NO, MorningCall.GUEST_NAME, false);
}

// After a committed change the screen shows the reservation anew, as the search
// finds it.
void TfrmDAI010::bbtChangeRsvClick()
{
    FormKit::requireUsable(bbtChangeRsv);
    // Kept before the cancel clears the field, so the search reloads the same reservation.
    const QString shortNo = edtRsvNo->text().trimmed();
    if (!OpenChangeCancelRsv(CurUpjangCode, shortNo))
        return;
    bbtCancelClick();
    edtRsvNo->setText(shortNo);
    bbtSearchClick();
}

void TfrmDAI010::bbtChangeRsvRemarkClick()
{
    FormKit::requireUsable(bbtChangeRsvRemark);
    // The remark can change only where the reservation can, so walk-ins, carried-over stays and
    // gated ones are refused.
    if (!bbtChangeRsv->isEnabled())
        ciRefuse();
    // the popup's field takes the short number, as the clerk types it
    if (OpenRsvRemarks(edtRsvNo->text().trimmed()))
        frmDZH030->ShowRsvInfo(fullRsvNo(), QString());
}

void TfrmDAI010::bbt_CouponNoClick()
{
    FormKit::requireUsable(bbt_CouponNo);
    qryTemp.close();
    // Coupons need a DA030MS row of the reservation; the first one by use date and manage number
    // is used.
    qryTemp.setSql(QStringLiteral("SELECT A.RSV_NO FROM DA030MS A WHERE A.RSV_NO = :ARSV_NO"
                                  " ORDER BY A.USE_DATE, A.MANAGE_NO LIMIT 1"));
    qryTemp.bind(u"ARSV_NO", fullRsvNo());
    qryTemp.open();
    const QString found = qryTemp.isEmpty() ? QString() : qryTemp.fields(0).asString();
    qryTemp.close();
    if (found.isEmpty()) {
        ::ShowInfo(QStringLiteral("쿠폰 등록은 체트인 후 가능 합니다."));
        return;
    }
    ShowFreeCoupons(found);
}

// The package coupons of the reservation (the button is kept hidden on this screen).
void TfrmDAI010::bbt_PackageNoClick()
{
    ShowPackageCoupons(fullRsvNo());
}

void TfrmDAI010::BitBtn1Click()
{
    FormKit::requireUsable(BitBtn1);
    // two Korean characters (four bytes) make a guest's name
    if (ToCp949(m_ui->edtGuestName->text()).size() >= 4) {
        // RegCardRsvNo passes the reservation to the partner popup; without a name it is emptied
        // after the clerk agrees to send without a stay.
        RegCardRsvNo = fullRsvNo();
    } else {
        if (!AskYesNo(QStringLiteral("KT시설이용쿠폰을 객실투숙 없이 발송하시겠습니까?")))
            return;
        RegCardRsvNo.clear();
    }
    ShowPartnerCoupons();
}

void TfrmDAI010::GuestCardClick()
{
    FormKit::requireUsable(GuestCard);
    OpenRegistrationCard(fullRsvNo());
}

void TfrmDAI010::bbt_KeyClick()
{
    qryTemp.close();
    // key cards only for stays in house: a cancelled or departed one has no room to open
    qryTemp.setSql(
        QStringLiteral("SELECT RSV_NO FROM DA010MS WHERE RSV_NO = :ARSV_NO AND OUT_YN = 'N' LIMIT 1"));
    // Looks for the reservation's row in DA010MS with OUT_YN 'N'; when none is found the clerk is
    // told instead.
    qryTemp.bind(u"ARSV_NO", fullRsvNo());
    qryTemp.open();
    const QString found = qryTemp.isEmpty() ? QString() : qryTemp.fields(0).asString();
    qryTemp.close();
    if (found.isEmpty()) {
        ::ShowInfo(QStringLiteral("객실키 발급은 체크인 후 가능 합니다."));
        return;
    }
    OpenKeyCardDispatcher(found);
}

void TfrmDAI010::bbt_MobilePackageNoClick()
{
    FormKit::requireUsable(bbt_MobilePackageNo);
    const QString gt = m_ui->edtGuestType->text();
    // Only the listed guest types, or those starting with 33, 6, 7 or 2, have mobile coupons.
    static const QStringList listed{"904", "900", "194", "398", "402", "102", "325", "306"};
    if (!listed.contains(gt) && !gt.startsWith(QLatin1String("33")) && !gt.startsWith(u'6') &&
        !gt.startsWith(u'7') && !gt.startsWith(u'2')) {
        ::ShowInfo(QStringLiteral("해당 예약번호는 패키지가 아닙니다."));
        return;
    }
    static const QStringList sending{"701", "702", "704", "705", "706", "707", "708", "709"};
    // These types are sent from their own popup, with no coupon issued here.
    if (sending.contains(gt)) {
        OpenPackageCouponSend(fullRsvNo());
        return;
    }
    qryTemp.close();
    // Coupons already issued in DA091MS or BJ021MS are only shown for change; otherwise
    // PR_DAH170_01 issues them first.
    qryTemp.setSql(QStringLiteral("SELECT 1 FROM DA091MS WHERE RSV_NO = :ARSV_NO"
                                  " UNION ALL SELECT 1 FROM BJ021MS WHERE RSV_NO = :ARSV_NO LIMIT 1"));
    qryTemp.bind(u"ARSV_NO", fullRsvNo());
    qryTemp.open();
    const bool issued = !qryTemp.isEmpty();
    qryTemp.close();
    if (issued) {
        ::ShowInfo(QStringLiteral("분출된 패키지 쿠폰을 변경 합니다."));
    } else {
        // a front-desk write like any other: lock test, operator password, one transaction
        SaveOptions save;
        // The guard restores the panel and flags whether the issue commits, fails or throws.
        save.owner = this;
        save.nightAuditDate = TaskDate;
        save.passwordProgram = stbMessage->panelText(0);
        const QString rsvNo = fullRsvNo();
        auto restore = qScopeGuard([this] {
            ShowTask({});
            m_ui->panCheckInfo->setEnabled(true);
            FSaving = false;
        });
        // A failed or refused issue opens no coupon popup.
        if (!RunSave(save, [&](const WriteAuthor &author) {
                ShowTask(QStringLiteral("데이타 저장 중.."));
                m_ui->panCheckInfo->setEnabled(false);
                prcMobilePkgNumInsert.clearParams();
                prcMobilePkgNumInsert.bind(u"ARSV_NO", rsvNo);
                prcMobilePkgNumInsert.bind(u"AGUEST_TYPE", gt);
                prcMobilePkgNumInsert.execChecked(author);
            }))
            return;
    }
    // These guest types open the event coupons; any other opens the mobile package coupons.
    static const QStringList discountEvent{"398", "201", "402", "211", "102", "900"};
    if (discountEvent.contains(gt))
        ShowEventCoupons(fullRsvNo());
    else
        ShowMobilePackageCoupons(fullRsvNo());
}

// ---- side views ----

void TfrmDAI010::LoadForecast()
{
    // The grid is hidden outside a membership hotel, so no forecast is read there.
    if (m_ui->rgrForecasting->isHidden())
        return;
    qryForcasting.close();
    // One day only (the business date), exclusive code "01", with the room-type filter given an
    // empty value.
    qryForcasting.bind(u"EXCLUSIVE_CODE", QStringLiteral("01"));
    qryForcasting.bind(u"UPJANG_CODE", CurUpjangCode);
    qryForcasting.bind(u"FROM_DATE", TaskDate);
    qryForcasting.bind(u"TO_DATE", TaskDate);
    qryForcasting.bind(u"ROOM_TYPE", QString());
    FillGridByField(*m_ui->rgrForecasting, qryForcasting);
    qryForcasting.close();
}

void TfrmDAI010::LoadCheckedIn()
{
    qryCheckedIn.close();
    ciBindCodeHeads(qryCheckedIn);
    qryCheckedIn.bind(u"ARSV_NO", fullRsvNo());
    qryCheckedIn.bind(u"ATASK_DATE", TaskDate);
    qryCheckedIn.open();
    // The query closes on every return.
    auto close = qScopeGuard([this] { qryCheckedIn.close(); });
    auto v = [this](const char *name) {
        return qryCheckedIn.isEmpty() ? QString()
                                      : qryCheckedIn.fieldByName(QString::fromLatin1(name)).asString();
    };
    // A missing row or empty field shows 0 in count and amount fields, and an empty text
    // elsewhere.
    auto zero = [&](const char *name) { return v(name).isEmpty() ? QStringLiteral("0") : v(name); };
    m_ui->edtMemberNo->setText(v("MEMBER_NO"));
    m_ui->wlbMemberName->setText(v("MEMBER_NAME"));
    m_ui->edtGuestType->setText(v("GUEST_TYPE"));
    m_ui->wlbGuestType->setText(v("GUEST_TYPE_NAME"));
    m_ui->wlbMemberInfo->setText(v("MEMBER_INFO"));
    m_ui->edtRoomNo->setText(v("ROOM_NO"));
    m_ui->edtMainYN->setText(v("MAIN_YN"));
    m_ui->wlbRsvRoomCnt->setText(zero("ROOM_CNT"));
    m_ui->wlbCheckInCnt->setText(zero("CHECKIN_ROOM_CNT"));
    m_ui->wlbAssignedRoomCnt->setText(zero("ASSIGN_ROOM_CNT"));
    m_ui->wlbRoomType->setText(v("ROOM_TYPE"));
    m_ui->wlbRoomTypeName->setText(v("ROOM_TYPE_NAME"));
    m_ui->wlbRoomView->setText(v("ROOM_VIEW"));
    m_ui->wlbRoomViewName->setText(v("ROOM_VIEW_NAME"));
    m_ui->medCheckInDate->setValue(v("CHECKIN_DATE"));
    m_ui->nedNights->setValueText(zero("NIGHTS"));
    m_ui->medCheckOutDate->setValue(v("CHECKOUT_DATE"));
    m_ui->edtGuestName->setText(v("GUEST_NAME"));
    m_ui->edtIDNo->setText(v("ID_NO"));
    m_ui->nedPersonCnt->setValueText(zero("PERSON_CNT"));
    m_ui->nlbOverCnt->setValueText(zero("OVER_PERSON"));
    m_ui->edtSecretYN->setText(v("SECRET_YN"));
    m_ui->edtUserCode->setText(v("USER_CODE"));
    m_ui->wlbUserCode->setText(v("USER_CODE_NAME"));
    m_ui->edtTax->setText(v("TAX_YN"));
    m_ui->wlbTax->setText(v("TAX_YN_NAME"));
    m_ui->nedTodayRate->setValueText(zero("TODAY_RATE"));
    m_ui->nedTotalRate->setValueText(zero("TOTAL_RATE"));
    m_ui->nedTotalRoomRate->setValueText(zero("TOTAL_ROOM_RATE"));
    m_ui->edtHomeTel->setText(v("HOME_TEL"));
    m_ui->edtMobileTel->setText(v("MOBILE_TEL"));
    m_ui->medZipCode->setValue(v("ZIP_CODE"));
    m_ui->wlbAddress1->setText(v("ADDRESS1"));
    m_ui->edtAddress2->setText(v("ADDRESS2"));
    m_ui->edtVIPCode->setText(v("VIP_YN"));
    m_ui->wlbVIPCode->setText(v("VIP_YN_NAME"));
    m_ui->edtCarNo->setText(v("CAR_NO"));
    m_ui->wlbTotalCarCnt->setText(zero("TOTAL_CAR"));
    m_ui->wlbTicketCarCnt->setText(zero("TICKET_CAR"));
    m_ui->edtNation->setText(v("NATION_CODE"));
    m_ui->wlbNation->setText(v("NATION_NAME"));
    m_ui->edtMarketSegmentSe->setText(v("MARKET_SEGMENT_SE"));
    m_ui->wlbMarketSegmentSe->setText(v("MARKET_SEGMENT_SE_NAME"));
    m_ui->mmoRemark->setPlainText(v("REMARKS"));
}

void TfrmDAI010::ShowMemberLimit()
{
    qryQuery1.close();
    qryQuery1.setSql(QString::fromUtf8(kCiMemberLimitSql));
    // The limit is looked up by the first eight characters of the member number.
    qryQuery1.bind(u"AMEMBER_NO", m_ui->edtMemberNo->text().left(8));
    qryQuery1.bind(u"ATODAY", GetTodayText());
    qryQuery1.open();
    // Four spaces when there is no current limit.
    wlbmsg->setText(qryQuery1.isEmpty() ? QStringLiteral("    ") : qryQuery1.fields(0).asString());
    qryQuery1.close();
}

bool TfrmDAI010::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        // Only a double click on today's rate is taken; other events go to the base filter.
        if (watched == m_ui->nedTodayRate) {
            RunAction([this] { sbtSearchTodayRateClick(); });
            return true;
        }
    }
    return TfrmDZI010::eventFilter(watched, e);
}

// ---- popups of the stay ----

void TfrmDAI010::openDailyRates(bool checkCiChanged, bool &ok)
{
    // changed starts from FRateChanged, so a rate edited earlier stays marked when the popup
    // reports no new change.
    Decimal dayRate, totalRate;
    bool changed = FRateChanged;
    ok = ShowDailyRoomRates(QStringLiteral("N"), checkinType(), CurUpjangCode, RsvInfo.RSV_NO, QString(),
                            RsvInfo.GUEST_TYPE, m_ui->edtGuestType->text(), RsvInfo.ROOM_TYPE,
                            m_ui->wlbRoomType->text(), m_ui->medCheckInDate->value(),
                            m_ui->medCheckOutDate->value(), m_ui->medCheckOutDate->value(),
                            m_ui->edtUserCode->text(), dayRate, totalRate, changed, false);
    // A cancelled popup changes nothing and reports false to CheckMomOver.
    if (!ok) {
        ShowTask({});
        return;
    }
    FRateChanged = changed;
    // From the today-rate button an unchanged popup leaves the screen as it is. Called from
    // CheckMomOver, the amounts are always applied.
    if (checkCiChanged && !FRateChanged)
        return;
    m_ui->nedTodayRate->setValue(dayRate);
    m_ui->nedTotalRate->setValue(totalRate);
    m_ui->nedTotalRoomRate->setValue(Decimal::fromString(m_ui->wlbRsvRoomCnt->text()) * totalRate);
    if (!RoomRateList.isEmpty())
        showRateTotals();
    // Applied rates lock the fields that decide them.
    lockRates();
}

void TfrmDAI010::sbtRelativeRoomClick()
{
    FormKit::requireUsable(m_ui->sbtRelativeRoom);
    m_ui->edtRoomNo->setText(m_ui->edtRoomNo->text().trimmed());
    // The main room must be typed first.
    if (m_ui->edtRoomNo->text().isEmpty()) {
        RefuseField(m_ui->edtRoomNo,
                    QStringLiteral("객실을 추가하시려면 메인객실을 먼저 입력하셔야 합니다."));
        return;
    }
    QString mainRoom, mainGuest = m_ui->edtGuestName->text();
    if (!OpenAddRelatedRoom(m_ui->wlbRsvRoomCnt->text(), m_ui->wlbCheckInCnt->text(), m_ui->edtRoomNo->text(),
                            RsvInfo.RSV_NO, m_ui->wlbExistMainRoom->text(), m_ui->edtGuestName->text(),
                            RsvInfo.ROOM_TYPE, RsvInfo.ROOM_VIEW, RsvInfo.EXCLUSIVE_CODE,
                            m_ui->medCheckInDate->value(), m_ui->medCheckOutDate->value(), mainRoom,
                            mainGuest))
        return;
    // Only a stay without a main room takes the popup's main room and guest back.
    if (m_ui->wlbExistMainRoom->text() != QLatin1String("N"))
        return;
    // A different main room from the popup goes through roomExit, which checks it and fills its
    // details.
    if (!mainRoom.isEmpty() && mainRoom != m_ui->edtRoomNo->text()) {
        m_ui->edtRoomNo->setText(mainRoom);
        roomExit();
    }
    m_ui->edtGuestName->setText(mainGuest);
}
