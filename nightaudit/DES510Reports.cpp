// The layouts of the night audit's report-server reports. The server's own report
// files were never described beyond their names and parameters; these are our own,
// each a list of the figures its title names. The segments (DES510-DES620) read the day
// close's income (DE030MS), the daily sales the accounting transfer (KE020MS), the daily
// rooms report the day close's rooms (DE020MS); the V.I.P and day-travel lists
// (DES710, DES810, DES820) read the registrations (DA010MS).
#include "DES510.h"

namespace {

// Income of the night by one segment of DE030MS; the average rate is the room revenue
// (net, service and VAT) per room sold. A stay without the segment is "미지정", never the
// name of the code head's own row.
#define ROOM_SEGMENT_SQL(codeExpr, nameExpr)                                                                 \
    "SELECT " codeExpr " AS CODE, CASE WHEN NULLIF(TRIM(" codeExpr                                           \
    "), '') IS NULL THEN '미지정' ELSE " nameExpr                                                            \
    " END AS NAME, SUM(ROOMS) AS ROOMS, SUM(GUESTS) AS GUESTS,"                                              \
    "       SUM(NET_AMT + SVC_AMT + VAT_AMT) AS REVENUE,"                                                    \
    "       CASE WHEN SUM(ROOMS) = 0 THEN 0 ELSE ROUND(SUM(NET_AMT + SVC_AMT + VAT_AMT) / SUM(ROOMS)) END"   \
    "         AS AVG_RATE"                                                                                   \
    "  FROM DE030MS WHERE TASK_DATE = $1 AND UPJANG_CODE = $2"                                               \
    " GROUP BY 1, 2 ORDER BY 1"

const QList<ReportColumn> kSegmentColumns{
    ServerReportText("코드", "CODE", 70),           ServerReportText("구분", "NAME", 200),
    ServerReportNumber("객실수", "ROOMS", 80),      ServerReportNumber("인원", "GUESTS", 80),
    ServerReportNumber("객실매출", "REVENUE", 130), ServerReportNumber("평균객단가", "AVG_RATE", 110, false)};

const QList<ServerReportLayout> kLayouts{
    {"Room_Segement(Des510).mrd", "ROOM SEGMENT (시장구분별)", true,
     ROOM_SEGMENT_SQL("MARKET_SEGMENT", "COALESCE(FN_GET_CODE_NAME('DA007', MARKET_SEGMENT), '')"),
     kSegmentColumns},
    {"Room_Segement(Des520).mrd", "ROOM SEGMENT (고객유형별)", true,
     ROOM_SEGMENT_SQL("GUEST_TYPE", "COALESCE(FN_GET_CODE_NAME('Z0006', GUEST_TYPE), '')"), kSegmentColumns},
    {"Room_Segement(Des610).mrd", "ROOM SEGMENT (객실타입별)", true, ROOM_SEGMENT_SQL("ROOM_TYPE", "''"),
     kSegmentColumns},
    {"Room_Segement(Des620).mrd", "ROOM SEGMENT (국적별)", true,
     ROOM_SEGMENT_SQL("NATION_CODE", "COALESCE(FN_GET_CODE_NAME('Z0001', NATION_CODE), '')"),
     kSegmentColumns},
    {"sales_daily_report_income.mrd",
     "SALES DAILY REPORT (INCOME)",
     true,
     "SELECT ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, LINE_CNT, AMT, NET_AMT, VAT_AMT, SVC_AMT"
     "  FROM KE020MS WHERE SALE_DATE = $1 AND UPJANG_CODE = $2 ORDER BY ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE",
     {ServerReportText("계정", "ACCT_GUBUN", 50), ServerReportText("발생", "RAISE_GUBUN", 50),
      ServerReportText("항목", "ITEM_CODE", 100), ServerReportNumber("건수", "LINE_CNT", 60),
      ServerReportNumber("금액", "AMT", 120), ServerReportNumber("공급가", "NET_AMT", 110),
      ServerReportNumber("부가세", "VAT_AMT", 102), ServerReportNumber("봉사료", "SVC_AMT", 102)}},
    // the VIP guests in house that night, every room place
    {"VIP(Des710).mrd",
     "VIP 현황",
     false,
     "SELECT P.UPJANG_NAME, S.ROOM_NO, S.GUEST_NAME, S.CHECKIN_DATE, S.CHECKOUT_DATE, COALESCE(S.REMARKS, '') AS REMARKS,"
     "       1 AS ROOMS"
     "  FROM DA010MS S JOIN JA010MS P ON P.UPJANG_CODE = S.UPJANG_CODE"
     " WHERE S.VIP_YN = 'Y' AND S.CHECKIN_DATE <= $1 AND S.CHECKOUT_DATE > $1 AND S.OUT_YN <> 'C'"
     " ORDER BY S.UPJANG_CODE, S.ROOM_NO",
     {ServerReportText("영업장", "UPJANG_NAME", 110), ServerReportText("객실", "ROOM_NO", 70),
      ServerReportText("투숙객", "GUEST_NAME", 120), ServerReportText("입실일자", "CHECKIN_DATE", 80),
      ServerReportText("퇴실일자", "CHECKOUT_DATE", 80), ServerReportText("참고사항", "REMARKS", 180),
      ServerReportNumber("객실수", "ROOMS", 60)}},
    // the day's day-use stays (in and out the same day), every room place
    {"DAY_TRAVEL(Des810).mrd",
     "DAY TRAVEL",
     false,
     "SELECT P.UPJANG_NAME, S.ROOM_NO, S.GUEST_NAME, S.ROOM_TYPE, CASE S.OUT_YN WHEN 'N' THEN '재실' ELSE '퇴실' END"
     "       AS STATE, 1 AS ROOMS"
     "  FROM DA010MS S JOIN JA010MS P ON P.UPJANG_CODE = S.UPJANG_CODE"
     " WHERE S.CHECKIN_DATE = $1 AND S.CHECKOUT_DATE = $1 AND S.OUT_YN <> 'C'"
     " ORDER BY S.UPJANG_CODE, S.ROOM_NO",
     {ServerReportText("영업장", "UPJANG_NAME", 110), ServerReportText("객실", "ROOM_NO", 70),
      ServerReportText("투숙객", "GUEST_NAME", 140), ServerReportText("객실타입", "ROOM_TYPE", 70),
      ServerReportText("상태", "STATE", 60), ServerReportNumber("객실수", "ROOMS", 60)}},
    // day-use stays of the three days up to the date, per room place
    {"3DAY_TRAVEL(Des820).mrd",
     "3 DAY TRAVEL",
     false,
     "SELECT P.UPJANG_NAME,"
     "       COUNT(*) FILTER (WHERE S.CHECKIN_DATE = TO_CHAR(TO_DATE($1, 'YYYYMMDD') - 2, 'YYYYMMDD')) AS DAY1,"
     "       COUNT(*) FILTER (WHERE S.CHECKIN_DATE = TO_CHAR(TO_DATE($1, 'YYYYMMDD') - 1, 'YYYYMMDD')) AS DAY2,"
     "       COUNT(*) FILTER (WHERE S.CHECKIN_DATE = $1) AS DAY3, COUNT(S.ROOM_NO) AS TOTAL"
     "  FROM JA010MS P LEFT JOIN DA010MS S ON S.UPJANG_CODE = P.UPJANG_CODE AND S.CHECKIN_DATE = S.CHECKOUT_DATE"
     "       AND S.OUT_YN <> 'C' AND S.CHECKIN_DATE BETWEEN TO_CHAR(TO_DATE($1, 'YYYYMMDD') - 2, 'YYYYMMDD') AND $1"
     " WHERE P.UPJANG_CODE LIKE '100%' GROUP BY P.UPJANG_CODE, P.UPJANG_NAME ORDER BY P.UPJANG_CODE",
     {ServerReportText("영업장", "UPJANG_NAME", 140), ServerReportNumber("D-2", "DAY1", 80),
      ServerReportNumber("D-1", "DAY2", 80), ServerReportNumber("당일", "DAY3", 80),
      ServerReportNumber("합계", "TOTAL", 102)}},
    // the rooms of the night per room place, as the day close counted them: the rooms
    // for sale are the house's less those out of order and those held out of inventory;
    // the places whose night is not closed are named over the list
    {"DailyRoomsReport(Des830).mrd",
     "DAILY ROOMS REPORT",
     false,
     "SELECT P.UPJANG_NAME, SUM(R.ROOM_CNT) AS ROOM_CNT, SUM(R.BROKEN_CNT) AS BROKEN_CNT,"
     "       SUM(R.INVENTORY_CNT) AS INVENTORY_CNT, SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT) AS SALE_CNT,"
     "       SUM(R.STAY_CNT) AS STAY_CNT, SUM(R.EMPTY_CNT) AS EMPTY_CNT,"
     "       SUM(R.CHECKIN_CNT) AS CHECKIN_CNT, SUM(R.CHECKOUT_CNT) AS CHECKOUT_CNT,"
     "       TO_CHAR(CASE WHEN SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT) <= 0 THEN 0"
     "                    ELSE ROUND(SUM(R.STAY_CNT) * 100.0 / SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT), 1) END,"
     "               'FM990.0') AS OCC_RATE"
     "  FROM DE020MS R JOIN JA010MS P ON P.UPJANG_CODE = R.UPJANG_CODE"
     " WHERE R.TASK_DATE = $1 GROUP BY P.UPJANG_CODE, P.UPJANG_NAME ORDER BY P.UPJANG_CODE",
     {ServerReportText("영업장", "UPJANG_NAME", 110), ServerReportNumber("객실", "ROOM_CNT", 60),
      ServerReportNumber("고장", "BROKEN_CNT", 60), ServerReportNumber("보류", "INVENTORY_CNT", 60),
      ServerReportNumber("판매가능", "SALE_CNT", 70), ServerReportNumber("재실", "STAY_CNT", 60),
      ServerReportNumber("공실", "EMPTY_CNT", 60), ServerReportNumber("입실", "CHECKIN_CNT", 60),
      ServerReportNumber("퇴실", "CHECKOUT_CNT", 60),
      // a figure, right-aligned as the counts before it, a column's gap clear of them
      [] {
          ReportColumn c = ServerReportText("점유율(%)", "OCC_RATE", 76);
          c.align = Qt::AlignRight;
          return c;
      }()},
     "ATASK_DATE",
     nullptr,
     true,
     true},
};

} // namespace

void RegisterNightAuditReports()
{
    RegisterServerReportLayouts(kLayouts);
}
