// The administration's report-server windows. The business place is shown and may be
// picked, but these reports cover every room place: only the dates are sent. The
// layouts are our own: the daily reports read the day close's aggregates (DE020MS rooms,
// DE030MS room sales; rooms for sale are the house's less those out of order and those
// held out of inventory) and name the outlets that have not closed, the minibar summary
// the minibar lines of the folios (DC021MS).
#include "DXI200.h"

namespace {

const QList<ServerReportWindow> kWindows{
    {"DXI200", "영업운영 일일영업현황", "영업운영 일일영업현황.mrd", true, true, false, false,
     ServerReportParams::PlainDate},
    {"DXI300", "영업운영부 일일보고", "영업운영부 일일보고.mrd", true, true, false, false,
     ServerReportParams::PlainDate},
    {"DXI800", "Room Current Daily", "room_current_daily.mrd", true, true, true, false,
     ServerReportParams::DateRange, true},
    {"DXI810", "아펜호텔 미니바 품목별 집계현황", "미니바품목별매출집계.mrd", true, true, true, false,
     ServerReportParams::DateRange},
};

// A rate the statement formats, right-aligned as the figures beside it.
ReportColumn rateColumn(const char *title, const char *field, double width)
{
    ReportColumn c = ServerReportText(title, field, width);
    c.align = Qt::AlignRight;
    return c;
}

const QList<ServerReportLayout> kLayouts{
    // the night's room sales per room place
    {"영업운영 일일영업현황.mrd",
     "영업운영 일일영업현황",
     false,
     "SELECT P.UPJANG_NAME, COALESCE(SUM(S.ROOMS), 0) AS ROOMS, COALESCE(SUM(S.GUESTS), 0) AS GUESTS,"
     "       COALESCE(SUM(S.NET_AMT + S.SVC_AMT + S.VAT_AMT), 0) AS REVENUE,"
     "       CASE WHEN COALESCE(SUM(S.ROOMS), 0) = 0 THEN 0"
     "            ELSE ROUND(SUM(S.NET_AMT + S.SVC_AMT + S.VAT_AMT) / SUM(S.ROOMS)) END AS AVG_RATE"
     "  FROM JA010MS P LEFT JOIN DE030MS S ON S.UPJANG_CODE = P.UPJANG_CODE AND S.TASK_DATE = $1"
     " WHERE P.UPJANG_CODE LIKE '100%' GROUP BY P.UPJANG_CODE, P.UPJANG_NAME ORDER BY P.UPJANG_CODE",
     {ServerReportText("영업장", "UPJANG_NAME", 160), ServerReportNumber("판매객실", "ROOMS", 90),
      ServerReportNumber("인원", "GUESTS", 90), ServerReportNumber("객실매출", "REVENUE", 140),
      ServerReportNumber("평균객단가", "AVG_RATE", 120, false)},
     "1",
     nullptr,
     true,
     true},
    // the night's rooms and their sales per room place, with the occupancy
    {"영업운영부 일일보고.mrd",
     "영업운영부 일일보고",
     false,
     "SELECT P.UPJANG_NAME, COALESCE(R.SALE_CNT, 0) AS SALE_CNT, COALESCE(R.STAY_CNT, 0) AS STAY_CNT,"
     "       COALESCE(R.CHECKIN_CNT, 0) AS CHECKIN_CNT, COALESCE(R.CHECKOUT_CNT, 0) AS CHECKOUT_CNT,"
     "       TO_CHAR(CASE WHEN COALESCE(R.SALE_CNT, 0) <= 0 THEN 0"
     "                    ELSE ROUND(R.STAY_CNT * 100.0 / R.SALE_CNT, 1) END, 'FM990.0') AS OCC_RATE,"
     "       COALESCE(S.REVENUE, 0) AS REVENUE"
     "  FROM JA010MS P"
     "  LEFT JOIN (SELECT UPJANG_CODE, SUM(ROOM_CNT - BROKEN_CNT - INVENTORY_CNT) AS SALE_CNT, SUM(STAY_CNT) AS STAY_CNT,"
     "                    SUM(CHECKIN_CNT) AS CHECKIN_CNT, SUM(CHECKOUT_CNT) AS CHECKOUT_CNT"
     "               FROM DE020MS WHERE TASK_DATE = $1 GROUP BY UPJANG_CODE) R ON R.UPJANG_CODE = P.UPJANG_CODE"
     "  LEFT JOIN (SELECT UPJANG_CODE, SUM(NET_AMT + SVC_AMT + VAT_AMT) AS REVENUE"
     "               FROM DE030MS WHERE TASK_DATE = $1 GROUP BY UPJANG_CODE) S ON S.UPJANG_CODE = P.UPJANG_CODE"
     " WHERE P.UPJANG_CODE LIKE '100%' ORDER BY P.UPJANG_CODE",
     {ServerReportText("영업장", "UPJANG_NAME", 150), ServerReportNumber("판매가능", "SALE_CNT", 80),
      ServerReportNumber("재실", "STAY_CNT", 70), ServerReportNumber("입실", "CHECKIN_CNT", 70),
      ServerReportNumber("퇴실", "CHECKOUT_CNT", 70), rateColumn("점유율(%)", "OCC_RATE", 80),
      ServerReportNumber("객실매출", "REVENUE", 130)},
     "1",
     nullptr,
     true,
     true},
    // the rooms of each night of the range, every room place together
    {"room_current_daily.mrd",
     "객실 일자별 현황",
     false,
     "SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') AS TASK_DATE, SUM(ROOM_CNT) AS ROOM_CNT,"
     "       SUM(ROOM_CNT - BROKEN_CNT - INVENTORY_CNT) AS SALE_CNT, SUM(STAY_CNT) AS STAY_CNT,"
     "       SUM(EMPTY_CNT) AS EMPTY_CNT, SUM(CHECKIN_CNT) AS CHECKIN_CNT, SUM(CHECKOUT_CNT) AS CHECKOUT_CNT,"
     "       TO_CHAR(CASE WHEN SUM(ROOM_CNT - BROKEN_CNT - INVENTORY_CNT) <= 0 THEN 0"
     "                    ELSE ROUND(SUM(STAY_CNT) * 100.0 / SUM(ROOM_CNT - BROKEN_CNT - INVENTORY_CNT), 1) END,"
     "               'FM990.0') AS OCC_RATE"
     "  FROM DE020MS WHERE TASK_DATE BETWEEN $1 AND $2 AND UPJANG_CODE LIKE '100%'"
     " GROUP BY TASK_DATE ORDER BY TASK_DATE",
     {ServerReportText("영업일자", "TASK_DATE", 100), ServerReportNumber("객실", "ROOM_CNT", 70),
      ServerReportNumber("판매가능", "SALE_CNT", 80), ServerReportNumber("재실", "STAY_CNT", 70),
      ServerReportNumber("공실", "EMPTY_CNT", 70), ServerReportNumber("입실", "CHECKIN_CNT", 70),
      ServerReportNumber("퇴실", "CHECKOUT_CNT", 70), rateColumn("점유율(%)", "OCC_RATE", 80)},
     "ATASK_DATE",
     "ATASK_DATE2",
     true,
     true},
    // the minibar items sold in the range, per place and item (kind '16' of the room items)
    {"미니바품목별매출집계.mrd",
     "미니바 품목별 매출집계",
     false,
     "SELECT P.UPJANG_NAME, D.FIXTURE_CODE, COALESCE(MAX(F.FIXTURE_NAME), '') AS FIXTURE_NAME,"
     "       SUM(D.MENU_CNT) AS MENU_CNT, SUM(D.SALE_AMT) AS SALE_AMT, SUM(D.NET_AMT) AS NET_AMT,"
     "       SUM(D.VAT_AMT) AS VAT_AMT"
     "  FROM DC021MS D JOIN JA010MS P ON P.UPJANG_CODE = D.UPJANG_CODE"
     "  LEFT JOIN DZ050MS F ON F.UPJANG_CODE = D.UPJANG_CODE AND F.FIXTURE_GUBUN = D.FIXTURE_GUBUN"
     "        AND F.FIXTURE_CODE = D.FIXTURE_CODE"
     " WHERE D.FIXTURE_GUBUN = '16' AND D.TASK_DATE BETWEEN $1 AND $2"
     " GROUP BY P.UPJANG_CODE, P.UPJANG_NAME, D.FIXTURE_CODE ORDER BY P.UPJANG_CODE, D.FIXTURE_CODE",
     {ServerReportText("영업장", "UPJANG_NAME", 130), ServerReportText("품목코드", "FIXTURE_CODE", 70),
      ServerReportText("품목명", "FIXTURE_NAME", 160), ServerReportNumber("수량", "MENU_CNT", 70),
      ServerReportNumber("매출액", "SALE_AMT", 110), ServerReportNumber("공급가", "NET_AMT", 110),
      ServerReportNumber("부가세", "VAT_AMT", 102)},
     "ATASK_DATE",
     "ATASK_DATE2"},
};

} // namespace

const QList<ServerReportWindow> &AdminReportWindows()
{
    return kWindows;
}

void RegisterAdminReports()
{
    RegisterServerReportLayouts(kLayouts);
}
