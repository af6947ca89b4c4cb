/*
 * Builds the group and room-assignment inquiries. DBS130 lists an event's reservations and walk-in
 * stays, and DBS140 lists the reservations of one event, member or reservation number with two
 * dependent grids of assigned room types and rooms. DBS141 shows a fortnight of blocks per room,
 * and DBS240/DBS241 show group arrivals in a Korean or English layout. Pages whose lambdas need a
 * form's widgets are built per form through Declare; the others are constants passed to the base
 * constructor. Shared helpers give member lookups, the reservation-plus-walk-in SQL and the drill
 * that opens a row by its stay state.
 */
#include "GroupInquiries.h"

#include "app/base/CommonFuncs.h"
#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/RefuseField.h"
#include "app/forms/Jumps.h"
#include "common/ArrivalsPicker.h"
#include "common/CodeLookup.h"
#include "common/DBP140.h"
#include "common/MasterLookup.h"
#include "common/PlaceCriteria.h"
#include "common/PopupWrappers.h"
#include "common/StayLookup.h"
#include "platform/Colors.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

using namespace col;

namespace {

// Edit mask for the printed P_DATE column of the group status list.
const QString kYmd = QStringLiteral("9999-99-99");
const QString kAmount = QStringLiteral(",0");
const QString kGroupGubun = QStringLiteral("03");
// Number of day columns in DBS141. The SQL join window of "+ 13" days has to stay in step with it.
constexpr int kDays = 14;

// ---- DBS130 ----

} // namespace

// The first lambda turns a typed number into a name. When widened, it applies NormalizeNo10 first,
// the same conversion the member criterion binds with, so the lookup and the query see the same
// number. The second lambda is the search. On success it replaces no and name with the found
// member's; on failure it leaves them alone and returns false.
CodeSource MemberCodes(bool widened)
{
    return {[widened](const QString &no, bool) {
                TMemberInfo info;
                GetMemberInfo(widened ? NormalizeNo10(no) : no, info);
                return info.MEMBER_NAME;
            },
            [](QString &no, QString &name, bool) {
                TMemberInfo info;
                if (!SearchMemberInfo(no, info))
                    return false;
                no = info.MEMBER_NO;
                name = info.MEMBER_NAME;
                return true;
            }};
}

// Two branches are unioned. In the first, each CA010MS reservation arriving in the period and
// matching %1 is left-joined to its stays that are not cancelled and have a nonzero MANAGE_NO. A
// reservation without a stay gives one row with MANAGE_NO -1, its own room count, its reservation
// status name and OUT_YN 'XX'; one with stays gives a row per stay with room count 1. The second
// branch adds walk-in stays matching %2 whose reservation is not already a matching reservation.
QString GroupStaysSql(const QString &reservationsOf, const QString &walkInsOf, const QString &order)
{
    // Sales is the sum of two per-stay functions. In the reservation branch the B columns are null
    // for a reservation without a stay.
    const QString sales =
        QStringLiteral("FN_DC020MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT))"
                       " + FN_DC040MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT))");
    // CHECKIN_AMT and TOTAL_AMT prefer the stay's amount; NULLIF turns a 0 into null, so the
    // reservation's figure is used instead. TOTAL_AMT falls back to the reservation's unit amounts
    // times its room count. TEMP_RSV_NO is characters 3–10 of RSV_NO as a number, plus
    // "-MANAGE_NO" when there is a stay. The four-argument arg fills %1–%4 in one pass, so a '%'
    // inside an argument is never substituted again.
    return QStringLiteral(
               "SELECT V.TEMP_RSV_NO, V.STATUS_NAME, V.ROOM_CNT, V.ROOM_NO, V.ROOM_TYPE, V.GUEST_NAME, V.CHECKIN_DATE,\n"
               "       TO_DATE(V.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(V.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,\n"
               "       V.CHECKOUT_DATE, V.CHECKIN_AMT, V.TOTAL_AMT, V.SALES, J.UPJANG_NAME, V.OUT_YN, V.RSV_NO,\n"
               "       V.MANAGE_NO, V.UPJANG_CODE\n"
               "  FROM (SELECT A.UPJANG_CODE, A.RSV_NO, COALESCE(B.MANAGE_NO, -1) AS MANAGE_NO,\n"
               "               TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || COALESCE('-' || B.MANAGE_NO, '')\n"
               "                 AS TEMP_RSV_NO,\n"
               "               COALESCE(FN_GET_CODE_NAME(:ASTAY_HEAD, B.OUT_YN), FN_GET_CODE_NAME(:ARSV_HEAD, A.STATUS_CODE))\n"
               "                 AS STATUS_NAME,\n"
               "               CASE WHEN B.MANAGE_NO IS NULL THEN A.ROOM_CNT ELSE 1 END AS ROOM_CNT,\n"
               "               CASE WHEN B.MANAGE_NO IS NULL THEN FN_DA100MS_01(A.RSV_NO, A.CHECKIN_DATE) ELSE B.ROOM_NO END\n"
               "                 AS ROOM_NO,\n"
               "               COALESCE(B.ROOM_TYPE, A.ROOM_TYPE) AS ROOM_TYPE, COALESCE(B.GUEST_NAME, A.GUEST_NAME) AS GUEST_NAME,\n"
               "               COALESCE(B.CHECKIN_DATE, A.CHECKIN_DATE) AS CHECKIN_DATE,\n"
               "               COALESCE(B.CHECKOUT_DATE, A.CHECKOUT_DATE) AS CHECKOUT_DATE,\n"
               "               COALESCE(NULLIF(FN_DA030MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT), B.CHECKIN_DATE), 0),\n"
               "                        FN_DA030MS_03(A.RSV_NO, A.CHECKIN_DATE)) AS CHECKIN_AMT,\n"
               "               COALESCE(NULLIF(FN_DA030MS_02(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)), 0),\n"
               "                        (SELECT SUM(D.UNIT_AMT) FROM CA011DT D WHERE D.RSV_NO = A.RSV_NO))\n"
               "                 * CASE WHEN B.MANAGE_NO IS NULL THEN A.ROOM_CNT ELSE 1 END AS TOTAL_AMT,\n"
               "               %3 AS SALES, COALESCE(B.OUT_YN, 'XX') AS OUT_YN\n"
               "          FROM CA010MS A\n"
               "          LEFT JOIN DA010MS B ON B.RSV_NO = A.RSV_NO AND B.OUT_YN <> 'C' AND B.MANAGE_NO <> 0\n"
               "         WHERE A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "           AND A.%1\n"
               "        UNION ALL\n"
               "        SELECT B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO,\n"
               "               TO_NUMBER(SUBSTR(B.RSV_NO, 3, 8)) || '-' || B.MANAGE_NO,\n"
               "               FN_GET_CODE_NAME(:ASTAY_HEAD, B.OUT_YN), 1, B.ROOM_NO, B.ROOM_TYPE, B.GUEST_NAME,\n"
               "               B.CHECKIN_DATE, B.CHECKOUT_DATE,\n"
               "               FN_DA030MS_01(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT), B.CHECKIN_DATE),\n"
               "               FN_DA030MS_02(B.UPJANG_CODE, B.RSV_NO, CAST(B.MANAGE_NO AS TEXT)), %3, B.OUT_YN\n"
               "          FROM DA010MS B\n"
               "         WHERE B.%2\n"
               "           AND B.CHECKIN_TYPE = :AWALK_IN\n"
               "           AND B.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "           AND B.OUT_YN <> 'C' AND B.MANAGE_NO <> 0\n"
               "           -- a walk-in booked under the same owner is already a reservation's row\n"
               "           AND NOT EXISTS (SELECT 1 FROM CA010MS A WHERE A.RSV_NO = B.RSV_NO AND A.%1)) V\n"
               "  LEFT JOIN JA010MS J ON J.UPJANG_CODE = V.UPJANG_CODE\n"
               " ORDER BY %4")
        .arg(reservationsOf, walkInsOf, sales, order);
}

namespace {

// The event number is matched on MEMBER_NO for reservations and on EVENT_NO for walk-ins, both
// from :AEVENT_NO. Rows of :AUPJANG_CODE sort first, then by place, newest arrival first,
// reservation and room.
const QString kDBS130Sql = GroupStaysSql(
    QStringLiteral("MEMBER_NO = :AEVENT_NO"), QStringLiteral("EVENT_NO = :AEVENT_NO"),
    QStringLiteral(
        "CASE WHEN V.UPJANG_CODE = :AUPJANG_CODE THEN 0 ELSE 1 END, V.UPJANG_CODE, V.CHECKIN_DATE DESC,"
        " V.RSV_NO, V.ROOM_NO"));

// The page is built per form because the criterion writes into f's widgets. The event number is
// required, the code heads and walk-in type are fixed parameters, and a double-click drills
// through OpenStayByState.
InquiryPage groupStaysPage(TfrmDBS130 &f)
{
    return {.name = QStringLiteral("frmDBS130"),
            .caption = QStringLiteral("단체현황"),
            .sql = kDBS130Sql,
            .params = {{QStringLiteral("ASTAY_HEAD"), QStringLiteral("DA000")},
                       {QStringLiteral("ARSV_HEAD"), QStringLiteral("C0001")},
                       {QStringLiteral("AWALK_IN"), QStringLiteral("3")}},
            // the event by its number, or found by its name with F1 and searched at once
            // clang-format off
            .criteria = {CodeCriterion(QStringLiteral("* 연 회 번 호"), QStringLiteral("edtEventNo"),
                                       [](const TCriteriaPanel &panel) {
                                           // The typed number is looked up with GetGroupInfo. Only
                                           // the name is shown; kind and pay are discarded.
                                           return CodeSource{[](const QString &no, bool) {
                                                                 QString name, kind, pay;
                                                                 GetGroupInfo(no, name, kind, pay);
                                                                 return name;
                                                             },
                                                             [&panel](QString &no, QString &name, bool) {
                                                                 // The picker searches from the panel's business
                                                                 // date. Its chosen number and name become the
                                                                 // criterion's, and kind and pay are discarded.
                                                                 QString kind, pay;
                                                                 return PickGroup(panel.taskDate(), no, name,
                                                                                  kind, pay);
                                                             }};
                                       })
                             .Bound(QStringLiteral("AEVENT_NO")).Width(200).MaxLength(10).NotPrinted()
                             .NameLabel(QStringLiteral("wlbEventName")).Required().FreeText().SearchOnPick()
                             .Into(f.edtEventNo, f.wlbEventName)},
            // clang-format on
            .columns =
                {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 75).PaperWidth(72),
                 CenterCol(QStringLiteral("상태"), QStringLiteral("STATUS_NAME"), 60).PaperWidth(56),
                 NumberCol(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45).Summed().PaperWidth(41),
                 TextCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 90).PaperWidth(90),
                 CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55).PaperWidth(44),
                 TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 90).PaperWidth(80),
                 DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).PaperWidth(66),
                 NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35).PaperWidth(28),
                 DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).PaperWidth(66),
                 AmountCol(QStringLiteral("입실요금"), QStringLiteral("CHECKIN_AMT")).PaperWidth(71),
                 AmountCol(QStringLiteral("전체요금"), QStringLiteral("TOTAL_AMT"), 90).PaperWidth(76),
                 TextCol(QStringLiteral("영업장명"), QStringLiteral("UPJANG_NAME"), 110).PaperWidth(90)},
            .sortText = QStringLiteral(", "), // the two hidden sort combos, both empty
            .drill = {InquiryDrill::Kind::Custom,
                      [](TInquiryPage &, const InquiryRow &row) { OpenStayByState(row); }},
            .report = {QStringLiteral("DBP130"), QStringLiteral("단체현황")}};
}

// ---- DBS140 ----

// The reservations of the condition, a Total row last.
InquiryPage groupRoomsPage(TfrmDBS140 &f)
{
    // There is no date criterion. Each reservation of the current place that passes the criterion
    // lines becomes one row, and ROLLUP adds the Total row summing ROOM_CNT. On that row the name,
    // date and RSV_NO are null. ROLLUP still returns its total for an empty input, so HAVING
    // removes that lone row when nothing matches. The event criterion matches RSV_GUBUN '03' and
    // the member criterion anything else, with a null RSV_GUBUN counted as not '03'.
    return {
        .name = QStringLiteral("frmDBS140"),
        .caption = QStringLiteral("Room Assign 현황"),
        .period = Period::None,
        .sql = QStringLiteral(
            "SELECT CASE WHEN GROUPING(A.RSV_NO) = 1 THEN 'Total'\n"
            "            ELSE CAST(TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) AS VARCHAR) END AS TEMP_RSV_NO,\n"
            "       CASE WHEN GROUPING(A.RSV_NO) = 0 THEN MAX(A.GUEST_NAME) END AS GUEST_NAME,\n"
            "       CASE WHEN GROUPING(A.RSV_NO) = 0 THEN MAX(A.CHECKIN_DATE) END AS CHECKIN_DATE,\n"
            "       SUM(A.ROOM_CNT) AS ROOM_CNT, A.RSV_NO\n"
            "  FROM CA010MS A\n"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE\n"
            "/*criteria*/\n"
            " GROUP BY ROLLUP (A.RSV_NO)\n"
            " HAVING COUNT(*) > 0\n"
            " ORDER BY GROUPING(A.RSV_NO), A.RSV_NO"),
        // one of the three, each searched as typed when nothing names it
        // clang-format off
        .criteria =
            {CodeCriterion(QStringLiteral("연 회 번 호"), QStringLiteral("edtEventNo"), MemberCodes(false))
                 .Where(QStringLiteral("   AND A.MEMBER_NO = :AEVENT_NO AND A.RSV_GUBUN = '03'"),
                        QStringLiteral("AEVENT_NO"))
                 .Width(160).MaxLength(10).NameLabel(QStringLiteral("wlbEventName")).UnknownSearched()
                 .FreeText().Into(f.edtEventNo, f.wlbEventName),
             CodeCriterion(QStringLiteral("회 원 번 호"), QStringLiteral("edtMemberNo"), MemberCodes(true))
                 .Where(QStringLiteral(
                            "   AND A.MEMBER_NO = :AMEMBER_NO AND COALESCE(A.RSV_GUBUN, ' ') <> '03'"),
                        QStringLiteral("AMEMBER_NO"))
                 .BindAs(NormalizeNo10).Width(100).MaxLength(10).NameLabel(QStringLiteral("wlbMemberName"))
                 .UnknownSearched().FreeText().Into(f.edtMemberNo, f.wlbMemberName),
             // the arrivals of the business date; the chosen reservation is searched
             CodeCriterion(QStringLiteral("예 약 번 호"), QStringLiteral("edtRsvNo"),
                           [](const TCriteriaPanel &panel) {
                               // A reservation number has no name to look up, so the lookup
                               // returns empty text. no serves as both the picker's search word
                               // and its output, so the typed text is copied to word before the
                               // picker can overwrite it.
                               return CodeSource{[](const QString &, bool) { return QString(); },
                                                 [&panel](QString &no, QString &, bool) {
                                                     const QString word = no;
                                                     return OpenArrivalsPicker(panel.owner(),
                                                                               panel.taskDate(), word, no);
                                                 }};
                           })
                 .Equals(QStringLiteral("A.RSV_NO")).BindAs(MakeNo99).MaxLength(8).UnknownSearched().Unnamed()
                 .SearchOnPick().Into(f.edtRsvNo)},
        // clang-format on
        .columns = {CenterCol(QStringLiteral("예약번호"), QStringLiteral("TEMP_RSV_NO"), 60).PaperWidth(72),
                    TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME")),
                    DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 75),
                    NumberCol(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 40),
                    HiddenCol(QStringLiteral("RSV_NO"), QStringLiteral("RSV_NO"))},
        .level = [](const InquiryRow &r) { return r[u"TEMP_RSV_NO"] == QLatin1String("Total") ? 2 : 0; },
        .report = {QStringLiteral("DBP140"), QStringLiteral("Room Assign 현황")}};
}

// The shared FROM and WHERE of the two side grids. They read the rooms blocked with status 'A' on
// their reservation's check-in date, joined to the room master of the reservation's place.
// :ARSV_LIST is a comma-separated list split into an array, so one reservation or the whole list
// can be matched.
const QString kAssignedOf =
    QStringLiteral("  FROM DA100MS A\n"
                   "  JOIN CA010MS C ON C.RSV_NO = A.RSV_NO AND A.TASK_DATE = C.CHECKIN_DATE\n"
                   "  JOIN DZ020MS B ON B.UPJANG_CODE = C.UPJANG_CODE AND B.ROOM_NO = A.ROOM_NO\n"
                   " WHERE A.BLOCK_STAT = 'A'\n"
                   "   AND A.RSV_NO = ANY (STRING_TO_ARRAY(:ARSV_LIST, ','))\n");

// ---- DBS141 ----

QString dayField(int i)
{
    // The day index is zero-padded to two digits: 3 gives "DAY_03", and 0–13 give DAY_00–DAY_13.
    return QStringLiteral("DAY_%1").arg(i, 2, 10, QLatin1Char('0'));
}

// One day of the fortnight: "MM/DD [요일]" over the day's reservation (or block kind) and
// its remarks.
InquiryRunColumn dayColumn(const QString &start, int i)
{
    // Without an 8-character start date, the title is just the 1-based day number. Otherwise the
    // day is the start plus i, shown with its weekday.
    QString title = QString::number(i + 1);
    if (start.size() == 8) {
        const QString d = AddDays(start, i);
        title = d.mid(4, 2) + u'/' + d.mid(6, 2) + QStringLiteral(" [") + GetDayOfWeekText(d, false) + u']';
    }
    // The cell text is the block's reservation number, or "[BLOCK_STAT]" when it has no
    // reservation, then a line break and its remarks. MAX keeps one text if a room has several
    // blocks on that day. The chained arg calls fill %1 with i first, and %2, then the lowest
    // placeholder left, with the field name.
    return {
        CenterCol(title, dayField(i)),
        QStringLiteral(
            "       MAX(CASE WHEN B.TASK_DATE = TO_CHAR(TO_DATE(:ADATE_FROM, 'YYYYMMDD') + %1, 'YYYYMMDD')\n"
            "                THEN COALESCE(CAST(TO_NUMBER(SUBSTR(B.RSV_NO, 3, 8)) AS VARCHAR),\n"
            "                              '[' || B.BLOCK_STAT || ']')\n"
            "                     || CHR(10) || COALESCE(B.REMARKS, '') END) AS %2")
            .arg(i)
            .arg(dayField(i)),
        {}};
}

// Lists the rooms of the current place through four prefix filters. The LEFT JOIN keeps rooms
// without a block in the fortnight as rows with empty days. The window runs from :ADATE_FROM to 13
// days later, which is kDays days. The floor combo is refilled from the chosen building through
// Follows.
const InquiryPage kDBS141{
    .name = QStringLiteral("frmDBS141"),
    .caption = QStringLiteral("일자별 Assign"),
    .period = Period::OneDate,
    .sql = QStringLiteral(
        "SELECT R.ROOM_NO || '_' || R.EXCLUSIVE_CODE AS ROOM_LABEL, R.ROOM_TYPE,\n"
        "/*days*/"
        "       R.ROOM_NO\n"
        "  FROM DZ020MS R\n"
        "  LEFT JOIN DA100MS B ON B.ROOM_NO = R.ROOM_NO\n"
        "       AND B.TASK_DATE BETWEEN :ADATE_FROM AND TO_CHAR(TO_DATE(:ADATE_FROM, 'YYYYMMDD') + 13, 'YYYYMMDD')\n"
        " WHERE R.UPJANG_CODE = :AUPJANG_CODE\n"
        "   AND SUBSTR(R.ROOM_NO, 1, 2) LIKE :ADONG\n"
        "   AND SUBSTR(R.ROOM_NO, 3, 1) LIKE :AFLOOR\n"
        "   AND R.ROOM_TYPE LIKE :AROOM_TYPE\n"
        "   AND R.EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE\n"
        " GROUP BY R.ROOM_NO, R.EXCLUSIVE_CODE, R.ROOM_TYPE\n"
        " ORDER BY R.ROOM_NO"),
    // clang-format off
    .criteria = {Combo(QStringLiteral("객실유형"), QStringLiteral("cboRoomType"),
                       [](TwCombo &c) { FillRoomTypeCombo(CurUpjangCode, QStringLiteral("T"), c); })
                     .BoundAsPrefix(QStringLiteral("AROOM_TYPE")).Width(90),
                 Combo(QStringLiteral("전용구분"), QStringLiteral("cboExclusiveCode"),
                       [](TwCombo &c) { FillCodeCombo(QStringLiteral("C0014"), c, true, false); })
                     .BoundAsPrefix(QStringLiteral("AEXCLUSIVE_CODE")).Width(90).MembershipOnly(),
                 Buildings(QStringLiteral("동 별")).BoundAsPrefix(QStringLiteral("ADONG")).Width(100),
                 Combo(QStringLiteral("층 별"), QStringLiteral("cboFloor"))
                     .Follows(QStringLiteral("cboDong"),
                              [](TwCombo &c, const QString &dong) { FillFloorCombo(CurUpjangCode, dong, c); })
                     .BoundAsPrefix(QStringLiteral("AFLOOR")).Width(60)},
    // clang-format on
    .columns = {CenterCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_LABEL")),
                CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
                HiddenCol(QStringLiteral("ROOM_NO"), QStringLiteral("ROOM_NO"))},
    // the fortnight from the start date, titled afresh before every search
    .runs = {{QStringLiteral("ROOM_TYPE"), QStringLiteral("/*days*/"), [](const TInquiryPage &page) {
                  // Day columns 0 to kDays-1 are made from the start date now in medDateFrom.
                  QList<InquiryRunColumn> days;
                  for (int i = 0; i < kDays; ++i)
                      days << dayColumn(page.medDateFrom->value(), i);
                  return days;
              }}}};

// ---- DBS240 / DBS241 ----

// Per arrival date, event and place: the event's rooms, guests and revenue net of the
// service charge and its tax (/ 1.21), in thousands. The print blanks a date after its
// first row and an event's heading after its first place (P_ fields). The period's
// reservations come from their arrival index alone (IX_CA010MS_ARRIVAL carries what is
// summed), the event's own columns with its match, so the pages read are the period's
// however the reservations lie in the table and however many years they span.
QString groupStatusSql(bool english)
{
    // R groups the period's reservations that are not cancelled by arrival date, event (MEMBER_NO
    // joined to FA010MS) and place. Revenue is the sum over reservations of unit amounts times
    // room count, divided by 1.21: units of 121000 for 2 rooms give 200000, so REVENUE_K is 200
    // and AVG_RATE 100. NULLIF makes the averages null when there are no rooms. RNK numbers the
    // dates 1, 1, 2…; RNK2 is 1 on an event's first place on a date; DATE_ROW is 1 on a date's
    // first row. The English form uses CUST_BUSEO_NAME and EVENT_ENG_NAME; the Korean one uses
    // EVENT_NAME and NULL.
    return QStringLiteral(
               "WITH R AS (\n"
               "  SELECT A.CHECKIN_DATE, A.MEMBER_NO AS EVENT_NO, A.UPJANG_CODE,\n"
               "         SUM(A.ROOM_CNT) AS ROOMS, SUM(A.ADULT_CNT + A.CHILD_CNT) AS GUESTS,\n"
               "         SUM((SELECT COALESCE(SUM(D.UNIT_AMT), 0) FROM CA011DT D WHERE D.RSV_NO = A.RSV_NO)\n"
               "             * A.ROOM_CNT) / 1.21 AS REVENUE,\n"
               "         E.CUST_EMP_NAME, E.CUST_BUSEO_NAME, E.EVENT_NAME, E.EVENT_ENG_NAME, E.EMP_CONTRACT_NO,\n"
               "         E.DATE_FROM, E.DATE_TO\n"
               "    FROM CA010MS A\n"
               "    -- a group event's reservations: booked on the event's number\n"
               "    JOIN FA010MS E ON E.EVENT_NO = A.MEMBER_NO\n"
               "   WHERE 1 = 1\n"
               "     AND COALESCE(A.STATUS_CODE, 'N') <> 'C'\n"
               "     AND A.CHECKIN_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "   GROUP BY A.CHECKIN_DATE, A.MEMBER_NO, A.UPJANG_CODE, E.EVENT_NO),\n"
               "G AS (\n"
               "  SELECT R.*,\n"
               "         (SELECT M.MEMBER_NAME FROM BB010MS M WHERE M.MEMBER_NO = R.EMP_CONTRACT_NO) AS IN_CHARGE,\n"
               "         SUBSTR(R.DATE_FROM, 5, 2) || '/' || SUBSTR(R.DATE_FROM, 7, 2) || ' ~ '\n"
               "           || SUBSTR(R.DATE_TO, 5, 2) || '/' || SUBSTR(R.DATE_TO, 7, 2) AS DURATION,\n"
               "         CASE R.UPJANG_CODE WHEN '1001' THEN 'A/H' WHEN '1002' THEN 'F/H' ELSE 'H/H' END\n"
               "           || '-' || FN_GROUP_INFO_ROOM(R.EVENT_NO, R.UPJANG_CODE, R.CHECKIN_DATE) AS RMS,\n"
               "         ROUND(R.GUESTS / NULLIF(R.ROOMS, 0)) AS AVG_PERSON,\n"
               "         ROUND(R.REVENUE / NULLIF(R.ROOMS, 0) / 1000) AS AVG_RATE,\n"
               "         ROUND(R.REVENUE / 1000) AS REVENUE_K,\n"
               "         FN_GROUP_INFO_ETC(R.EVENT_NO, R.CHECKIN_DATE) AS REMARK,\n"
               "         DENSE_RANK() OVER (ORDER BY R.CHECKIN_DATE) AS RNK,\n"
               "         ROW_NUMBER() OVER (PARTITION BY R.CHECKIN_DATE, R.EVENT_NO ORDER BY R.UPJANG_CODE) AS RNK2,\n"
               "         ROW_NUMBER() OVER (PARTITION BY R.CHECKIN_DATE ORDER BY R.EVENT_NO, R.UPJANG_CODE) AS DATE_ROW\n"
               "    FROM R)\n"
               "SELECT CHECKIN_DATE, CUST_EMP_NAME, IN_CHARGE, %1 AS GROUP_NAME, %2 AS GROUP_ENG_NAME, DURATION, RMS,\n"
               "       GUESTS, AVG_PERSON, AVG_RATE, REVENUE_K, REMARK, RNK, RNK2, EVENT_NO, UPJANG_CODE, ROOMS,\n"
               "       CASE WHEN DATE_ROW = 1 THEN CHECKIN_DATE END AS P_DATE,\n"
               "       CASE WHEN RNK2 = 1 THEN CUST_EMP_NAME END AS P_ORGANIZER,\n"
               "       CASE WHEN RNK2 = 1 THEN IN_CHARGE END AS P_IN_CHARGE,\n"
               "       CASE WHEN RNK2 = 1 THEN %1 END AS P_GROUP_NAME,\n"
               "       CASE WHEN RNK2 = 1 THEN %2 END AS P_GROUP_ENG_NAME,\n"
               "       CASE WHEN RNK2 = 1 THEN DURATION END AS P_DURATION\n"
               "  FROM G\n"
               " ORDER BY CHECKIN_DATE, EVENT_NO, UPJANG_CODE")
        .arg(english ? QStringLiteral("CUST_BUSEO_NAME") : QStringLiteral("EVENT_NAME"),
             english ? QStringLiteral("EVENT_ENG_NAME") : QStringLiteral("NULL"));
}

// Each repeated heading appears twice. The grid column shows every value but is not printed; the
// hidden P_ twin is printed and is blank after its first row.
QList<InquiryColumn> groupStatusColumns(bool english)
{
    // the grid's columns, and the list's with its blanked repeats
    QList<InquiryColumn> cols{
        DateCol(QStringLiteral("Date"), QStringLiteral("CHECKIN_DATE")).Printed(false),
        HiddenCol(QStringLiteral("Date"), QStringLiteral("P_DATE"))
            .Aligned(Center)
            .Formatted(kYmd)
            .Printed()
            .PaperWidth(68),
        TextCol(QStringLiteral("Organizer"), QStringLiteral("CUST_EMP_NAME")).Printed(false),
        HiddenCol(QStringLiteral("Organizer"), QStringLiteral("P_ORGANIZER")).Printed().PaperWidth(62),
        TextCol(QStringLiteral("In Charge"), QStringLiteral("IN_CHARGE"), 70).Printed(false),
        HiddenCol(QStringLiteral("In Charge"), QStringLiteral("P_IN_CHARGE")).Printed().PaperWidth(56),
        TextCol(QStringLiteral("Name Of Group"), QStringLiteral("GROUP_NAME"), 160).Printed(false),
        HiddenCol(QStringLiteral("Name Of Group"), QStringLiteral("P_GROUP_NAME")).Printed().PaperWidth(120)};
    // Only the English page adds the English-name pair, right after the group name.
    if (english)
        cols << TextCol(QStringLiteral("Name Of Group (English)"), QStringLiteral("GROUP_ENG_NAME"), 160)
                    .Printed(false)
             << HiddenCol(QStringLiteral("Name Of Group (English)"), QStringLiteral("P_GROUP_ENG_NAME"))
                    .Printed()
                    .PaperWidth(130);
    // Columns from Duration onward are the same in both layouts and are printed without P_ twins.
    cols << CenterCol(QStringLiteral("Duration"), QStringLiteral("DURATION"), 90).Printed(false)
         << HiddenCol(QStringLiteral("Duration"), QStringLiteral("P_DURATION"))
                .Aligned(Center)
                .Printed()
                .PaperWidth(88)
         << CenterCol(QStringLiteral("Rms"), QStringLiteral("RMS"), 70).PaperWidth(52)
         << NumberCol(QStringLiteral("Gsts"), QStringLiteral("GUESTS"), 45).Summed().PaperWidth(41)
         << NumberCol(QStringLiteral("Avg.Per per Rm"), QStringLiteral("AVG_PERSON"), 70).PaperWidth(80)
         << AmountCol(QStringLiteral("Avg.Rate"), QStringLiteral("AVG_RATE"), 60).Summed(false).PaperWidth(71)
         << AmountCol(QStringLiteral("Revenue"), QStringLiteral("REVENUE_K"), 70).PaperWidth(71)
         << TextCol(QStringLiteral("Remark"), QStringLiteral("REMARK"), 200).PaperWidth(140);
    // The rank and key fields stay in the dataset so the row painter and the report bands can read
    // RNK.
    for (const char *hidden : {"RNK", "RNK2", "EVENT_NO", "UPJANG_CODE"})
        cols << HiddenCol(QLatin1String(hidden), QLatin1String(hidden));
    return cols;
}

// Both variants share the SQL and column builders. The flag picks the form name, the caption, the
// report and the English columns, and the condition line is not printed.
InquiryPage groupStatusPage(bool english)
{
    const QString id = english ? QStringLiteral("DBS241") : QStringLiteral("DBS240");
    return InquiryPage{.name = QStringLiteral("frm") + id,
                       .caption = english ? QStringLiteral("1 Week Group Status(English)")
                                          : QStringLiteral("1 Week Group Status"),
                       .sql = groupStatusSql(english),
                       .columns = groupStatusColumns(english),
                       .report = {english ? QStringLiteral("DBP241") : QStringLiteral("DBP240"),
                                  QStringLiteral("2 WEEK GROUP STATUS")},
                       .conditionPrinted = false};
}

// Built once at start-up and passed in by the TfrmDBS240 and TfrmDBS241 constructors.
const InquiryPage kDBS240 = groupStatusPage(false);
const InquiryPage kDBS241 = groupStatusPage(true);

// light green on every other date
constexpr TColor kDateShade = 0xCCFFCC;

} // namespace

// OUT_YN 'N' opens DAI020 on the room, and 'Y' opens DCI050 on the reservation and stay number.
// Anything else, including 'XX' for a reservation without a stay, opens DAI010. It passes the
// RSV_NO after its first two characters as a plain number, so "AB00001234" gives "1234", and a
// non-numeric rest gives "0".
void OpenStayByState(const InquiryRow &row)
{
    const QString outYn = row[u"OUT_YN"];
    if (outYn == QLatin1String("N"))
        OpenDAI020With(row[u"ROOM_NO"]);
    else if (outYn == QLatin1String("Y"))
        OpenDCI050With(row[u"RSV_NO"], row[u"MANAGE_NO"]);
    else
        OpenDAI010With(QString::number(row[u"RSV_NO"].mid(2).toLongLong()));
}

// ---- DBS130 ----

TfrmDBS130::TfrmDBS130(QWidget *parent) : TInquiryPage(parent)
{
    // The page is declared with this form so the criterion can fill edtEventNo and wlbEventName.
    Declare(groupStaysPage(*this));
}

void TfrmDBS130::FormCreate()
{
    TInquiryPage::FormCreate();
    // Runs after the base setup, so the current period replaces whatever dates the base put in the
    // date fields.
    GetCurrentPeriod(medDateFrom, medDateTo);
}

QString TfrmDBS130::ConditionLine() const
{
    // The trimmed event number in brackets, then the looked-up event name.
    return QStringLiteral("조회조건 : 연회번호 : [") + edtEventNo->text().trimmed() + QStringLiteral("] ") +
           wlbEventName->text();
}

// ---- DBS140 ----

TfrmDBS140::TfrmDBS140(QWidget *parent) : TInquiryPage(parent)
{
    // The side grids are parented to panMain after Declare. They start empty and are filled only
    // for the reservation row that is current.
    Declare(groupRoomsPage(*this));

    rgrRoomType = new TRealGrid(panMain);
    rgrRoomType->setObjectName(QStringLiteral("rgrRoomType"));
    // Two columns, one for each of the two fields selected in showRoomTypes, in the same order.
    for (const auto &[title, width] : {std::pair{"객실유형", 80}, {"객실수", 60}})
        rgrRoomType->addColumn(QString::fromUtf8(title)).setWidth(width).setReadOnly(true);
    rgrRooms = new TRealGrid(panMain);
    rgrRooms->setObjectName(QStringLiteral("rgrRooms"));
    // Seven columns, one for each of the seven fields selected in showRooms, in the same order.
    for (const auto &[title, width] : {std::pair{"객실번호", 70},
                                       {"객실유형", 60},
                                       {"객실전망", 60},
                                       {"청소상태", 70},
                                       {"객실상태", 70},
                                       {"투숙객명", 120},
                                       {"담당자", 70}})
        rgrRooms->addColumn(QString::fromUtf8(title)).setWidth(width).setReadOnly(true);
    for (TRealGrid *g : {rgrRoomType, rgrRooms})
        g->setOptions(TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoRowSelect);
    // the three lists side by side, each narrowing the next
    ShareGridPlace(Qt::Horizontal, {}, {rgrRoomType, rgrRooms}, 2);
    // Moving in the reservation grid reloads the room types; moving in the room-type grid reloads
    // the rooms.
    rgrGrid->OnRowChange = [this](int) { showRoomTypes(); };
    rgrRoomType->OnRowChange = [this](int) { showRooms(); };
}

void TfrmDBS140::bbtSearchClick()
{
    // Each criterion is trimmed in place and counted. The search needs exactly one filled, and
    // either refusal puts focus on edtEventNo.
    int filled = 0;
    for (TwEdit *e : {edtEventNo, edtMemberNo, edtRsvNo}) {
        e->setText(e->text().trimmed());
        filled += e->text().isEmpty() ? 0 : 1;
    }
    if (filled != 1) {
        RefuseField(edtEventNo, filled == 0 ? QStringLiteral("검색조건을 입력하여 주십시요")
                                            : QStringLiteral("하나의 검색조건만 입력하십시요."));
        return;
    }
    // Normalized in the edit itself, so the search, ConditionLine and the print all use the same
    // number.
    if (!edtMemberNo->text().isEmpty())
        edtMemberNo->setText(NormalizeNo10(edtMemberNo->text()));
    // Cleared before the search, so a failed or empty search leaves no rows of the previous
    // result.
    rgrRoomType->clearRows();
    rgrRooms->clearRows();
    TInquiryPage::bbtSearchClick();
    // Refills the side grids for whatever row is current once the new result is in.
    showRoomTypes();
}

// Returns empty when there is no result or the row is out of range. An ordinary row gives its own
// RSV_NO. The Total row gives every row's RSV_NO joined with commas, skipping the Total's own null
// value, for example "R1,R2".
QString TfrmDBS140::reservationsOf(int row) const
{
    if (!cdsQuery.active() || row < 0 || row >= cdsQuery.recordCount())
        return {};
    if (InquiryRow(cdsQuery, row)[u"TEMP_RSV_NO"] != QLatin1String("Total"))
        return InquiryRow(cdsQuery, row)[u"RSV_NO"];
    QStringList all;
    for (int r = 0; r < cdsQuery.recordCount(); ++r)
        if (const QString no = InquiryRow(cdsQuery, r)[u"RSV_NO"]; !no.isEmpty())
            all << no;
    return all.join(u',');
}

void TfrmDBS140::showRoomTypes()
{
    const QString list = reservationsOf(rgrGrid->row());
    // No reservation means nothing to list, so both side grids are emptied.
    if (list.isEmpty()) {
        rgrRoomType->clearRows();
        rgrRooms->clearRows();
        return;
    }
    // Uses the main query's connection so the side query reads the same database.
    qryRoomType.setConnection(qryQuery.connection());
    // ROLLUP adds a row labelled "Total" through COALESCE and sorts it last. HAVING removes the
    // lone total when none of the reservations has a room assigned.
    qryRoomType.setSql(
        QStringLiteral("SELECT COALESCE(B.ROOM_TYPE, 'Total') AS ROOM_TYPE, COUNT(*) AS ROOM_CNT\n") +
        kAssignedOf +
        QStringLiteral(
            " GROUP BY ROLLUP (B.ROOM_TYPE)\n HAVING COUNT(*) > 0\n ORDER BY GROUPING(B.ROOM_TYPE), B.ROOM_TYPE"));
    qryRoomType.bind(u"ARSV_LIST", list);
    FillGridFromQuery(*rgrRoomType, qryRoomType);
    showRooms();
}

void TfrmDBS140::showRooms()
{
    // every room of the chosen reservation (or of all): the list is not narrowed to the type
    const QString list = reservationsOf(rgrGrid->row());
    // With no assigned room type the rooms query would return nothing, so the grid is just
    // cleared.
    if (list.isEmpty() || rgrRoomType->rowCount() == 0) {
        rgrRooms->clearRows();
        return;
    }
    qryRooms.setConnection(qryQuery.connection());
    qryRooms.setSql(
        QStringLiteral(
            "SELECT A.ROOM_NO, B.ROOM_TYPE, B.ROOM_VIEW, FN_GET_CODE_NAME('DA002', B.CLEAN_STAT),\n"
            "       FN_GET_CODE_NAME('DA003', B.ROOM_STAT), A.REMARKS, FN_GET_EMP_NAME(A.U_EMP_NO)\n") +
        kAssignedOf + QStringLiteral(" ORDER BY A.ROOM_NO"));
    qryRooms.bind(u"ARSV_LIST", list);
    FillGridFromQuery(*rgrRooms, qryRooms);
}

QString TfrmDBS140::ConditionLine() const
{
    // The event number wins, then the member number, then the reservation number, matching the
    // one-criterion rule of the search.
    if (!edtEventNo->text().isEmpty())
        return QStringLiteral("조회조건 : 연회번호 [") + edtEventNo->text() + u']' + wlbEventName->text();
    if (!edtMemberNo->text().isEmpty())
        return QStringLiteral("조회조건 : 회원번호 [") + edtMemberNo->text() + u']' + wlbMemberName->text();
    return QStringLiteral("조회조건 : 예약번호 ") + edtRsvNo->text();
}

void TfrmDBS140::bbtPrintClick()
{
    TfrmDZS010::bbtPrintClick(); // the empty-list refusal
    TfrmDBP140 report;
    // The report prints the same condition line as the page, with no period or sort.
    report.qrlCondition->setCaption(ConditionLine());
    report.qrlSearchDuration->setCaption({});
    report.qrlSearchSort->setCaption({});
    QString filter;
    // The filter repeats the search criterion's conditions. The event number is also bound as
    // :AMEMBER_NO, since both match on MEMBER_NO.
    if (!edtEventNo->text().isEmpty())
        filter = QStringLiteral(" AND A.MEMBER_NO = :AMEMBER_NO AND A.RSV_GUBUN = '03'");
    else if (!edtMemberNo->text().isEmpty())
        filter = QStringLiteral(" AND A.MEMBER_NO = :AMEMBER_NO AND COALESCE(A.RSV_GUBUN, ' ') <> '03'");
    else
        filter = QStringLiteral(" AND A.RSV_NO = :ARSV_NO");
    report.qryQuery.setSql(TfrmDBP140::Sql(filter));
    report.qryQuery.bind(u"AUPJANG_CODE", CurUpjangCode);
    // Converted with MakeNo99, the same conversion the reservation criterion binds with.
    if (!edtRsvNo->text().isEmpty())
        report.qryQuery.bind(u"ARSV_NO", MakeNo99(edtRsvNo->text()));
    else
        report.qryQuery.bind(u"AMEMBER_NO",
                             edtEventNo->text().isEmpty() ? edtMemberNo->text() : edtEventNo->text());
    report.cdsQuery.open();
    // Preview shows the report and returns; otherwise the printed file is kept in LastPrintFile.
    if (IsPreview()) {
        report.Preview();
        return;
    }
    LastPrintFile = report.Print();
}

// ---- DBS141 ----

TfrmDBS141::TfrmDBS141(QWidget *parent) : TInquiryPage(kDBS141, parent)
{
    // Day cells with any text, meaning days the room has a block, are painted yellow unless
    // selected. For a column index out of range, value() gives an empty field, which never matches
    // "DAY_".
    rgrGrid->OnDrawCell = [this](int col, int row, CellPaint &paint) {
        const QString field = Columns().value(col).field;
        if (field.startsWith(QLatin1String("DAY_")) && !paint.selected && cdsQuery.active() &&
            !InquiryRow(cdsQuery, row)[field].isEmpty())
            paint.color = clYellow;
    };
    // Leaves room for the two lines of a day cell: the number or block kind, and the remarks after
    // CHR(10).
    rgrGrid->setRowHeight(34);
}

void TfrmDBS141::FormCreate()
{
    TInquiryPage::FormCreate();
    // The period is a single start date, and the page has no report, so printing and preview are
    // hidden.
    lblTerm->setText(QStringLiteral("시작일자"));
    bbtPrint->hide();
    bbtPreview->hide();
}

// ---- DBS240 / DBS241 ----

TfrmDBS240::TfrmDBS240(QWidget *parent) : TfrmDBS240(kDBS240, parent) {}

TfrmDBS240::TfrmDBS240(const InquiryPage &page, QWidget *parent) : TInquiryPage(page, parent)
{
    // RNK is a dense rank of the dates, so shading alternates by date, not by row: every row of
    // the second, fourth, … date is shaded.
    rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
        if (!paint.selected && cdsQuery.active() && InquiryRow(cdsQuery, row)[u"RNK"].toInt() % 2 == 0)
            paint.color = kDateShade;
    };
}

TfrmDBS241::TfrmDBS241(QWidget *parent) : TfrmDBS240(kDBS241, parent) {}

void TfrmDBS240::FormCreate()
{
    TInquiryPage::FormCreate();
    // The end date is set 14 days after the start.
    medDateTo->setValue(AddDays(medDateFrom->value(), 14));
}

void TfrmDBS240::edtExit(QWidget *sender)
{
    TInquiryPage::edtExit(sender);
    // Leaving the start date with a value resets the end to 14 days later. The base handler runs
    // first.
    if (sender == medDateFrom && !medDateFrom->value().isEmpty())
        medDateTo->setValue(AddDays(medDateFrom->value(), 14));
}

std::unique_ptr<TfrmDZP002> TfrmDBS240::CreateReport()
{
    // The condition caption is blanked, matching conditionPrinted = false.
    auto report = TInquiryPage::CreateReport();
    TfrmDZP002 *form = report.get();
    form->qrlCondition->setCaption({});
    // the dates alternate button face and white, a line above each new date
    form->qrbDetail->OnBackground = [form](const TQRContext &ctx) {
        return InquiryRow(form->cdsQuery, ctx.record)[u"RNK"].toInt() % 2 == 0 ? ToQColor(clBtnFace)
                                                                               : QColor(Qt::white);
    };
    // A group header on CHECKIN_DATE draws a horizontal line across the full content width at the
    // start of each new date.
    auto *dateBand = new TQRBand(form->qrpReport, QStringLiteral("qrbDate"), TQRBand::Type::GroupHeader, 3);
    dateBand->groupField = QStringLiteral("CHECKIN_DATE");
    auto *line = new TQRShape(dateBand, QStringLiteral("qrsDate"), TQRShape::Shape::HorzLine);
    line->setGeometry(0, 1, form->qrpReport->contentRect().width(), 1);
    return report;
}
