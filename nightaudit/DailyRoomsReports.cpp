#include "DailyRoomsReports.h"

#include "app/base/Helpers.h"
#include "app/base/ZZD000.h"
#include "SalesSql.h"
#include "common/ServerReports.h"

#include <QDate>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

Connection *roomsDb()
{
    return frmZZD000 ? &frmZZD000->dbsDB : nullptr;
}

// The windows of a sales date D: the same day last year LD, the month MF..ML and last
// year's month start LMF, the year to date from YF (its end YT) and last year's from LYF.
const QString kRoomsWindows = QStringLiteral(
    "W AS (SELECT CAST(:ATASK_DATE AS TEXT) AS D,"
    " TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMMDD') AS LD,"
    " SUBSTR(:ATASK_DATE, 1, 6) || '01' AS MF,"
    " TO_CHAR(DATE_TRUNC('month', TO_DATE(:ATASK_DATE, 'YYYYMMDD')) + INTERVAL '1 month - 1 day', 'YYYYMMDD') AS ML,"
    " TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMM') || '01' AS LMF,"
    " FN_GET_YTD1_DATE(:ATASK_DATE, 'F') AS YF, FN_GET_YTD1_DATE(:ATASK_DATE, 'T') AS YT,"
    " FN_GET_YTD1_DATE(TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMMDD'), 'F') AS LYF)");

// The room outlets with their display name: the English name without "HOTEL", in initial
// capitals (else the Korean name).
const QString kOutlets = QStringLiteral(
    "O AS (SELECT J.UPJANG_CODE, NVL(NULLIF(TRIM(INITCAP(REGEXP_REPLACE(J.UPJANG_ENG_NAME, 'hotel', '', 'gi'))), ''),"
    " J.UPJANG_NAME) AS OUTLET_NAME FROM JA010MS J WHERE J.UPJANG_TYPE = '10')");

const QString kRoomsPct = QStringLiteral(",0.0");

// What the market-segment grid counts on the nights from the business date on, where the
// two-month forecast (DES080) counts the same nights otherwise, and the rooms its
// occupancy is over.
const QStringList kBookNotes{
    QStringLiteral(
        "* MARKET SEGMENT FROM THE BUSINESS DATE : RESERVATIONS TO ARRIVE (ROOMS X DAILY RATE) AND STAYS IN"
        " HOUSE (NIGHTLY RATE), REV NET OF MEALS, SVC AND TAX"),
    QStringLiteral(
        "* 2 MONTHS FORECAST (DES080) : ROOMS OF THE INVENTORY FORECAST, REV OF THE RESERVATIONS' DAILY RATES"
        " ONLY (ONE A RESERVATION)"),
    QStringLiteral(
        "* OCCUPANCY % : RMS ON THE BOOK OVER ALL ROOMS OF THE HOUSE (O.O.O, O.O.I INCLUDED), AS THE SALES"
        " SUMMARIES; THE 2 MONTHS FORECAST (DES080) OVER THE ROOMS FOR SALE")};

// The sums of one measure over the six windows (today, last year's day, month to date and
// last year's, year to date and last year's) as P_T, P_L, P_M, P_LM, P_Y, P_LY.
QString windowed(const QString &expr, const QString &p, const QString &date = QStringLiteral("X.TASK_DATE"))
{
    const QList<std::pair<QString, QString>> w{
        {QStringLiteral("T"), QStringLiteral("= W.D")},
        {QStringLiteral("L"), QStringLiteral("= W.LD")},
        {QStringLiteral("M"), QStringLiteral("BETWEEN W.MF AND W.D")},
        {QStringLiteral("LM"), QStringLiteral("BETWEEN W.LMF AND W.LD")},
        {QStringLiteral("Y"), QStringLiteral("BETWEEN W.YF AND W.D")},
        {QStringLiteral("LY"), QStringLiteral("BETWEEN W.LYF AND W.LD")}};
    QStringList out;
    for (const auto &[suffix, cond] : w)
        out << QStringLiteral("SUM(%1) FILTER (WHERE %2 %3) AS %4_%5").arg(expr, date, cond, p, suffix);
    return out.join(QStringLiteral(", "));
}

// Rooms sold, revenue, average rate and guests per outlet (or over all) and division, a
// line per measure; budgets on the revenue line. Amounts in thousands.
QString detailSql(bool consolidated)
{
    const QString outlet = consolidated ? QStringLiteral("'ALL'") : QStringLiteral("X.UPJANG_CODE");
    const QString rev = QStringLiteral("X.NET_AMT + X.SVC_AMT");
    auto value = [](const QString &p) {
        return QStringLiteral(
                   "CASE M.N WHEN 1 THEN A.RMS_%1 WHEN 2 THEN ROUND(A.REV_%1 / 1000.0)"
                   " WHEN 3 THEN CASE WHEN NVL(A.PAID_%1, 0) > 0 THEN ROUND(ROUND(A.REV_%1 / A.PAID_%1) / 1000.0) END"
                   " WHEN 4 THEN A.GST_%1 END")
            .arg(p);
    };
    return QStringLiteral(
               "WITH %1, %2,"
               " X AS (SELECT UPJANG_CODE, DIVISION, TASK_DATE, TOTAL_RMS, HU_RMS, GUESTS, NET_AMT, SVC_AMT FROM DE070MS, W"
               "       WHERE TASK_DATE BETWEEN LEAST(W.LYF, W.LMF) AND W.D"
               "       UNION ALL SELECT UPJANG_CODE, '99', TASK_DATE, TOTAL_RMS, HU_RMS, GUESTS, NET_AMT, SVC_AMT"
               "       FROM DE071MS, W WHERE DIVISION = '99' AND TASK_DATE BETWEEN LEAST(W.LYF, W.LMF) AND W.D),"
               " A AS (SELECT %3 AS OUTLET, X.DIVISION, %4, %5, %6, %7 FROM X JOIN O ON O.UPJANG_CODE = X.UPJANG_CODE, W"
               "       GROUP BY 1, 2),"
               " B AS (SELECT %8 AS OUTLET, X.DIVISION,"
               "       SUM(X.SALE_AMT) FILTER (WHERE X.SALE_DATE BETWEEN W.MF AND W.ML) AS BM,"
               "       SUM(X.SALE_AMT) FILTER (WHERE X.SALE_DATE BETWEEN W.YF AND W.YT) AS BYR"
               "       FROM JH010MS X JOIN O ON O.UPJANG_CODE = X.UPJANG_CODE, W"
               "       WHERE X.SALE_DATE BETWEEN LEAST(W.MF, W.YF) AND GREATEST(W.ML, W.YT) GROUP BY 1, 2),"
               " K AS (SELECT OUTLET, DIVISION FROM A UNION SELECT %9, '99' FROM O),"
               " M AS (SELECT * FROM (VALUES (1, 'ROOM SOLD'), (2, 'REVENUE'), (3, 'AVG.RATE'), (4, 'NO.,GUEST')) V (N, NAME))"
               " SELECT CASE WHEN ROW_NUMBER() OVER (PARTITION BY K.OUTLET ORDER BY K.DIVISION, M.N) = 1"
               "             THEN %10 END AS OUTLET_NAME,"
               " CASE WHEN M.N = 1 THEN CASE WHEN K.DIVISION = '99' THEN 'TOTAL'"
               "      ELSE NVL(FN_GET_CODE_NAME('S0008', K.DIVISION), K.DIVISION) END END AS DIVISION_NAME,"
               " M.NAME AS LINE_NAME, CASE WHEN K.DIVISION = '99' THEN 'Y' ELSE 'N' END AS SUB_YN,"
               " %11 AS TDY, %12 AS LYT, %13 AS TYM, %14 AS LYM,"
               " CASE WHEN M.N = 2 THEN ROUND(B.BM / 1000.0) END AS BGT_M,"
               " CASE WHEN M.N = 2 AND NVL(B.BM, 0) > 0 THEN ROUND(NVL(A.REV_M, 0) * 100.0 / B.BM, 1) END AS BGT_M_PCT,"
               " %15 AS TY, %16 AS LY,"
               " CASE WHEN M.N = 2 THEN ROUND(B.BYR / 1000.0) END AS BGT_Y,"
               " CASE WHEN M.N = 2 AND NVL(B.BYR, 0) > 0 THEN ROUND(NVL(A.REV_Y, 0) * 100.0 / B.BYR, 1) END AS BGT_Y_PCT"
               " FROM K CROSS JOIN M LEFT JOIN A ON A.OUTLET = K.OUTLET AND A.DIVISION = K.DIVISION"
               " LEFT JOIN B ON B.OUTLET = K.OUTLET AND B.DIVISION = K.DIVISION"
               " ORDER BY K.OUTLET, K.DIVISION, M.N")
        .arg(kRoomsWindows, kOutlets, outlet, windowed(QStringLiteral("X.TOTAL_RMS"), QStringLiteral("RMS")),
             windowed(QStringLiteral("X.TOTAL_RMS - X.HU_RMS"), QStringLiteral("PAID")),
             windowed(rev, QStringLiteral("REV")),
             windowed(QStringLiteral("X.GUESTS"), QStringLiteral("GST")), outlet,
             consolidated ? QStringLiteral("DISTINCT 'ALL'") : QStringLiteral("UPJANG_CODE"),
             consolidated ? QStringLiteral("'ALL HOTELS'")
                          : QStringLiteral("(SELECT OUTLET_NAME FROM O WHERE O.UPJANG_CODE = K.OUTLET)"),
             value(QStringLiteral("T")))
        .arg(value(QStringLiteral("L")), value(QStringLiteral("M")), value(QStringLiteral("LM")),
             value(QStringLiteral("Y")), value(QStringLiteral("LY")));
}

QList<ReportColumn> detailColumns(const QString &first)
{
    const QString month = QStringLiteral("MONTH"), year = QStringLiteral("YEAR");
    return {ClosingName(first, QStringLiteral("OUTLET_NAME"), 70),
            ClosingName(QStringLiteral("DIVISION"), QStringLiteral("DIVISION_NAME"), 80),
            ClosingName(QString(), QStringLiteral("LINE_NAME"), 64),
            ClosingFigure(QStringLiteral("TDY"), QStringLiteral("TDY"), 50, QStringLiteral("DAY")),
            ClosingFigure(QStringLiteral("LYT"), QStringLiteral("LYT"), 50, QStringLiteral("DAY")),
            ClosingFigure(QStringLiteral("T.Y.M"), QStringLiteral("TYM"), 56, month),
            ClosingFigure(QStringLiteral("L.Y.M"), QStringLiteral("LYM"), 56, month),
            ClosingFigure(QStringLiteral("BUDGET"), QStringLiteral("BGT_M"), 56, month),
            ClosingFigure(QStringLiteral("BGT vs %"), QStringLiteral("BGT_M_PCT"), 44, month, kRoomsPct),
            ClosingFigure(QStringLiteral("T.Y"), QStringLiteral("TY"), 60, year),
            ClosingFigure(QStringLiteral("L.Y"), QStringLiteral("LY"), 60, year),
            ClosingFigure(QStringLiteral("BUDGET"), QStringLiteral("BGT_Y"), 60, year),
            ClosingFigure(QStringLiteral("BGT vs %"), QStringLiteral("BGT_Y_PCT"), 44, year, kRoomsPct)};
}

// A place code as it may stand in a column alias (codes come from the site's own table).
bool plainCode(const QString &code)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Za-z]{1,8}$"));
    return re.match(code).hasMatch();
}

} // namespace

QString DayHeader(const QString &month8, int day)
{
    return QStringLiteral("%1/%2").arg(month8.mid(4, 2).toInt()).arg(day);
}

QString DayWeekday(const QString &month8, int day)
{
    return u'(' +
           GetDayOfWeekText(month8.left(6) + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')), true) +
           u')';
}

QStringList RoomOutlets()
{
    Query q(roomsDb());
    q.setSql(QStringLiteral("SELECT UPJANG_CODE FROM JA010MS WHERE UPJANG_TYPE = '10' ORDER BY UPJANG_CODE"));
    q.open();
    QStringList codes;
    for (; !q.eof(); q.next())
        codes << q.fields(0).asString();
    return codes;
}

QList<ReportColumn> TDailyRoomsReport::gridColumns(const QString &nameTitle) const
{
    QList<ReportColumn> c{ClosingName(nameTitle, QStringLiteral("SEG_NAME"), 58),
                          ClosingName(QString(), QStringLiteral("LINE_NAME"), 96)};
    for (int d = 1; d <= 31; ++d) {
        const QString nn = QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        c << ClosingFigure(DayHeader(m_month, d) + u'\n' + DayWeekday(m_month, d), QStringLiteral("D_") + nn,
                           24, {}, QString());
    }
    // figures as they stand: a line of rooms next to a line of occupancy with its decimal
    c << ClosingFigure(QStringLiteral("TTL"), QStringLiteral("D_TTL"), 34, {}, QString())
      << ClosingFigure(m_next.value(0), QStringLiteral("NEXT_1"), 48, {}, QString())
      << ClosingFigure(m_next.value(1), QStringLiteral("NEXT_2"), 48, {}, QString());
    return c;
}

namespace {

// Whose market-segment grids a statement reads: every room outlet's together and each one's
// (a batch), the room outlets' together, or the place bound as AUPJANG_CODE.
enum class GridScope { Batch, Consolidated, Place };

const QString kAllOutlets = QStringLiteral("*"); // the key of the grid over every room outlet

// The market-segment day grids of the months from AFIRST_DATE (a month's first day) on
// (`months` of them, a window of three months each, to ALAST_DATE), keyed by MK (0 the
// first month) and OUTLET (a place, or kAllOutlets):
// - a night the day close has counted (DE010MS NA_2_SW), or one before the place's
//   business date, reads the close's sales (DE030MS rooms, net without service, as the
//   two-month forecast reads them);
// - a night from the business date on that is not counted comes from the book: the
//   rooms of the reservations still to arrive ('R', 'U') at their daily rates (CA011DT)
//   and the in-house stays at their nightly rates (DA030MS), each net of its meal part
//   and of service and tax (/ 1.21), as the two-month forecast counts them;
// - arrivals and departures are the registrations' (DA010MS) and, on nights from the
//   book, the reservations' rooms still to arrive;
// - the occupancy is over the house's rooms (DE020MS; nights not counted: the rooms of
//   the buildings that hold rooms, DZ021MS).
// Every place's nights are read once, whatever grids they add up to. A stay without a
// segment counts under a line of its own, so the TOTAL holds every night. A line per
// segment and measure, the TOTAL last. The line's periods are gathered into one object
// and its columns read from it: a filtered aggregate per column (34 of them) costs the
// server more to plan and to run than the rest of the statement.
QString segmentGridSql(GridScope scope, int months)
{
    const QString outlets = QStringLiteral("FROM JA010MS WHERE UPJANG_TYPE = '10'");
    // the room outlets as a list read first, so that an index by place and date reads each
    // place's dates alone
    const QString place = scope == GridScope::Place
                              ? QStringLiteral("= :AUPJANG_CODE")
                              : QStringLiteral("= ANY (ARRAY(SELECT UPJANG_CODE %1))").arg(outlets);
    // the grids each place adds up to (KP: its own, the one over every room outlet) and the
    // grids read (KS)
    const QString all = QStringLiteral("'%1'").arg(kAllOutlets);
    const QString own = QStringLiteral("SELECT UPJANG_CODE, CAST(UPJANG_CODE AS TEXT) AS OUTLET ") + outlets;
    const QString together = QStringLiteral("SELECT UPJANG_CODE, %1 AS OUTLET %2").arg(all, outlets);
    const QString bound = QStringLiteral("CAST(:AUPJANG_CODE AS TEXT)");
    const QString kp = scope == GridScope::Batch ? own + QStringLiteral(" UNION ALL ") + together
                       : scope == GridScope::Consolidated
                           ? together
                           : QStringLiteral("SELECT %1 AS UPJANG_CODE, %1 AS OUTLET").arg(bound);
    const QString grids = QStringLiteral("KP AS (%1), KS AS (SELECT OUTLET FROM KP UNION SELECT %2)")
                              .arg(kp, scope == GridScope::Place ? bound : all);
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << QStringLiteral("CAST(V.J ->> '%1' AS NUMERIC) AS D_%1").arg(d, 2, 10, QLatin1Char('0'));
    // the first and the last night of the grids' windows, the end of the first month and the
    // start of the second, bound as dates the program works out (TSegmentGrids::Grid): the
    // server compares a row with a value, not with a date it works out again for each row,
    // and knows how many rows of a table they take before it reads them
    const QString first = QStringLiteral("CAST(:AFIRST_DATE AS TEXT)");
    const QString last = QStringLiteral("CAST(:ALAST_DATE AS TEXT)");
    const QString firstMonthEnd = QStringLiteral("CAST(:AMONTH_END AS TEXT)");
    const QString secondMonth = QStringLiteral("CAST(:ANEXT_MONTH AS TEXT)");
    // a segment as the lines key it: an empty one is ' '
    const auto seg = [](const QString &col) {
        return QStringLiteral("NVL(NULLIF(TRIM(%1), ''), ' ')").arg(col);
    };
    return QStringLiteral(
               "WITH P AS (SELECT TO_DATE({F0}, 'YYYYMMDD') AS M1),"
               // each grid's window: its month and the two after it
               " R AS (SELECT G.MK, TO_CHAR(M.M, 'YYYYMMDD') AS F, TO_CHAR(M.M + INTERVAL '3 month - 1 day', 'YYYYMMDD') AS T,"
               "       TO_CHAR(M.M, 'YYYYMM') AS MON0, TO_CHAR(M.M + INTERVAL '1 month', 'YYYYMM') AS MON1"
               "       FROM P, generate_series(0, %7) G (MK), LATERAL (SELECT P.M1 + G.MK * INTERVAL '1 month' AS M) M),"
               " RA AS (SELECT MIN(R.F) AS F, MAX(R.T) AS T FROM R),"
               " DY AS (SELECT TO_CHAR(G.D, 'YYYYMMDD') AS TASK_DATE FROM P,"
               "        generate_series(P.M1, P.M1 + INTERVAL '%8 month - 1 day', INTERVAL '1 day') G (D)),"
               " %2,"
               // each place's nights of the windows from the book: from its business date on, not counted
               " BK AS (SELECT Z.UPJANG_CODE, DY.TASK_DATE FROM DZ010MS Z JOIN DY ON DY.TASK_DATE >= Z.TASK_DATE"
               "        WHERE Z.UPJANG_CODE %1 AND NOT EXISTS (SELECT 1 FROM DE010MS E WHERE E.UPJANG_CODE = Z.UPJANG_CODE"
               "        AND E.TASK_DATE = DY.TASK_DATE AND E.NA_2_SW = 'Y')),"
               // the book's window: its first night (of any place) to the last of the grids
               " BR AS (SELECT (SELECT MIN(BK.TASK_DATE) FROM BK) AS F, RA.T FROM RA),"
               // the stays of the book, a row each: the reservations' rooms still to arrive and
               // the stays in house that reach into the window
               " CR AS MATERIALIZED (SELECT C.UPJANG_CODE, C.RSV_NO, C.CHECKIN_DATE, C.CHECKOUT_DATE,"
               "       C.ROOM_CNT - C.CHECKIN_ROOM_CNT AS ROOMS, %5 AS SEG FROM CA010MS C"
               "       WHERE C.UPJANG_CODE %1 AND C.STATUS_CODE IN ('R', 'U') AND C.ROOM_CNT > C.CHECKIN_ROOM_CNT"
               "       AND C.CHECKOUT_DATE >= {F0} AND C.CHECKIN_DATE <= {T0}),"
               " CH AS MATERIALIZED (SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.CHECKIN_DATE, A.CHECKOUT_DATE, %6 AS SEG"
               "       FROM DA010MS A, BR WHERE A.UPJANG_CODE %1 AND A.OUT_YN = 'N' AND A.MANAGE_NO > 0"
               "       AND A.CHECKOUT_DATE > {F0} AND A.CHECKIN_DATE <= {T0} AND A.CHECKOUT_DATE > BR.F),"
               // the rooms of the book's nights: each stay adds its rooms on its first night of the
               // window and takes them off on its departure; a night holds the sum of what came
               // before it (a stay is read once, not once a night). A reservation arrives on its
               // first night when it is the window's, and leaves on its departure. (The two rows of
               // a stay come from two plain selects: a list of rows built for each stay anew would
               // have the server prepare its expressions again for every one of them.)
               " BB AS NOT MATERIALIZED (SELECT B.UPJANG_CODE, B.SEG, B.CHECKIN_DATE, B.CHECKOUT_DATE, B.ROOMS, B.AHEAD,"
               "       BR.F, BR.T, B.CHECKOUT_DATE > GREATEST(B.CHECKIN_DATE, BR.F) AND B.CHECKIN_DATE <= BR.T AS NIGHTS"
               "       FROM (SELECT UPJANG_CODE, SEG, CHECKIN_DATE, CHECKOUT_DATE, ROOMS, ROOMS AS AHEAD FROM CR"
               "       UNION ALL SELECT UPJANG_CODE, SEG, CHECKIN_DATE, CHECKOUT_DATE, 1, 0 FROM CH) B, BR),"
               " BG AS MATERIALIZED (SELECT V.UPJANG_CODE, V.SEG, V.D, SUM(V.N) AS N, SUM(V.A) AS ARR, SUM(V.L) AS DEP"
               "       FROM (SELECT UPJANG_CODE, SEG, GREATEST(CHECKIN_DATE, F) AS D, CASE WHEN NIGHTS THEN ROOMS ELSE 0 END AS N,"
               "       CASE WHEN NIGHTS AND CHECKIN_DATE >= F THEN AHEAD ELSE 0 END AS A, 0 AS L FROM BB"
               "       UNION ALL SELECT UPJANG_CODE, SEG, CHECKOUT_DATE, CASE WHEN NIGHTS THEN -ROOMS ELSE 0 END, 0, AHEAD"
               "       FROM BB WHERE CHECKOUT_DATE <= T) V"
               "       WHERE V.D IS NOT NULL GROUP BY 1, 2, 3),"
               " BO AS (SELECT K.UPJANG_CODE, K.SEG, DY.TASK_DATE, B.ARR, B.DEP,"
               "       SUM(NVL(B.N, 0)) OVER (PARTITION BY K.UPJANG_CODE, K.SEG ORDER BY DY.TASK_DATE) AS ROOMS"
               "       FROM (SELECT DISTINCT UPJANG_CODE, SEG FROM BG) K CROSS JOIN DY"
               "       LEFT JOIN BG B ON B.UPJANG_CODE = K.UPJANG_CODE AND B.SEG = K.SEG AND B.D = DY.TASK_DATE),"
               // the daily rates of the window, read by date, and the nightly rates of the stays
               " RT AS (SELECT T.RSV_NO, T.USE_DATE, T.UNIT_AMT, T.MENU_ITEM1, T.MENU_ITEM2 FROM CA011DT T, BR"
               "       WHERE T.USE_DATE BETWEEN {F0} AND {T0} AND T.USE_DATE >= BR.F),"
               // (from the book's first night, the window as its first month or the months after
               // it: the rows of a night lie apart from one another, near those of the nights
               // around it, so they are read by their pages once each and not night after night,
               // however long the table)
               " HT AS MATERIALIZED (SELECT T.UPJANG_CODE, T.RSV_NO, T.MANAGE_NO, T.USE_DATE, T.UNIT_AMT, T.FNB_AMT"
               "       FROM DA030MS T WHERE T.UPJANG_CODE %1 AND (T.USE_DATE BETWEEN GREATEST({F0}, (SELECT F FROM BR)) AND {M0}"
               "       OR T.USE_DATE BETWEEN GREATEST({M1}, (SELECT F FROM BR)) AND {T0}) AND (SELECT F FROM BR) IS NOT NULL),"
               // the revenue of the book's nights: a rate a stay's night, net of its meal part, of
               // service and of tax (a night without a rate adds nothing); summed on its own, so that
               // the server gathers the tens of thousands of reservation nights by place, night and
               // segment in a hash, not in a sort for the joins after it
               " BV AS MATERIALIZED (SELECT C.UPJANG_CODE, T.USE_DATE AS D, C.SEG,"
               "       SUM(C.ROOMS * ROUND((NVL(T.UNIT_AMT, 0) - NVL(M.FNB_AMT, 0)) / 1.21)) AS REV"
               "       FROM CR C JOIN RT T ON T.RSV_NO = C.RSV_NO AND T.USE_DATE >= C.CHECKIN_DATE AND T.USE_DATE < C.CHECKOUT_DATE"
               "       LEFT JOIN DZ080MS M ON M.UPJANG_CODE = C.UPJANG_CODE AND M.SEASON_CODE = T.MENU_ITEM1"
               "       AND M.GUEST_TYPE = T.MENU_ITEM2 GROUP BY 1, 2, 3"
               "       UNION ALL SELECT A.UPJANG_CODE, T.USE_DATE, A.SEG, SUM(ROUND((NVL(T.UNIT_AMT, 0) - NVL(T.FNB_AMT, 0)) / 1.21))"
               "       FROM CH A JOIN HT T ON T.UPJANG_CODE = A.UPJANG_CODE AND T.RSV_NO = A.RSV_NO AND T.MANAGE_NO = A.MANAGE_NO"
               "       AND T.USE_DATE >= A.CHECKIN_DATE AND T.USE_DATE < A.CHECKOUT_DATE GROUP BY 1, 2, 3),"
               " S AS (SELECT S.UPJANG_CODE, S.TASK_DATE, %4 AS SEG, SUM(S.ROOMS) AS RMS, SUM(S.NET_AMT) AS REV,"
               "       0 AS ARR, 0 AS DEP FROM DE030MS S, RA WHERE S.UPJANG_CODE %1 AND S.TASK_DATE BETWEEN RA.F AND RA.T"
               "       AND NOT EXISTS (SELECT 1 FROM BK WHERE BK.UPJANG_CODE = S.UPJANG_CODE AND BK.TASK_DATE = S.TASK_DATE)"
               "       GROUP BY 1, 2, 3"
               // the book's nights: their rooms, the reservations' rooms arriving and leaving, and
               // the revenue
               "       UNION ALL SELECT B.UPJANG_CODE, B.TASK_DATE, B.SEG, B.ROOMS, 0, NVL(B.ARR, 0), NVL(B.DEP, 0) FROM BO B"
               "       JOIN BK ON BK.UPJANG_CODE = B.UPJANG_CODE AND BK.TASK_DATE = B.TASK_DATE"
               "       WHERE B.ROOMS <> 0 OR B.ARR <> 0 OR B.DEP <> 0"
               "       UNION ALL SELECT B.UPJANG_CODE, B.D, B.SEG, 0, B.REV, 0, 0 FROM BV B"
               "       JOIN BK ON BK.UPJANG_CODE = B.UPJANG_CODE AND BK.TASK_DATE = B.D"
               "       UNION ALL SELECT A.UPJANG_CODE, A.CHECKIN_DATE, %6, 0, 0, COUNT(*), 0"
               "       FROM DA010MS A, RA WHERE A.UPJANG_CODE %1 AND A.CHECKIN_DATE BETWEEN RA.F AND RA.T"
               "       AND NVL(A.OUT_YN, 'N') <> 'C' AND A.MANAGE_NO > 0 GROUP BY 1, 2, 3"
               "       UNION ALL SELECT A.UPJANG_CODE, A.CHECKOUT_DATE, %6, 0, 0, 0, COUNT(*)"
               "       FROM DA010MS A, RA WHERE A.UPJANG_CODE %1 AND A.CHECKOUT_DATE BETWEEN RA.F AND RA.T"
               "       AND NVL(A.OUT_YN, 'N') <> 'C' AND A.MANAGE_NO > 0 GROUP BY 1, 2, 3),"
               // the places' figures under the grids they add up to
               " SK AS (SELECT KP.OUTLET, S.TASK_DATE, S.SEG, S.RMS, S.REV, S.ARR, S.DEP FROM S"
               "       JOIN KP ON KP.UPJANG_CODE = S.UPJANG_CODE),"
               // a grid's segments: the site's, and any other its window's figures carry
               " SEG AS (SELECT R.MK, KS.OUTLET, Z.DETAIL AS SEG, Z.DETAIL_NAME AS SEG_NAME FROM R, KS, ZX010MS Z"
               "       WHERE Z.HEAD = 'DA007' AND Z.DETAIL <> ' '"
               "       UNION SELECT DISTINCT R.MK, S.OUTLET, S.SEG, CASE WHEN S.SEG = ' ' THEN '미지정' ELSE S.SEG END"
               "       FROM SK S JOIN R ON S.TASK_DATE BETWEEN R.F AND R.T"
               "       WHERE NOT EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'DA007' AND Z.DETAIL = S.SEG AND Z.DETAIL <> ' ')),"
               // the house's rooms of a night: the day close's, else the rooms of the buildings
               " HD AS (SELECT KP.OUTLET, C.TASK_DATE, SUM(C.ROOM_CNT) AS ROOMS FROM DE020MS C"
               "       JOIN KP ON KP.UPJANG_CODE = C.UPJANG_CODE, RA"
               "       WHERE C.UPJANG_CODE %1 AND C.TASK_DATE BETWEEN RA.F AND RA.T GROUP BY 1, 2),"
               " HR AS (SELECT KS.OUTLET, NVL(Q.ROOMS, 0) AS ROOMS FROM KS LEFT JOIN (SELECT KP.OUTLET,"
               "       CAST(COUNT(*) AS NUMERIC) AS ROOMS FROM DZ020MS Z JOIN DZ021MS B ON B.UPJANG_CODE = Z.UPJANG_CODE"
               "       AND B.DONG_GUBUN = SUBSTR(Z.ROOM_NO, 1, 2) AND B.EXIST_ROOM = 'Y'"
               "       JOIN KP ON KP.UPJANG_CODE = Z.UPJANG_CODE WHERE Z.UPJANG_CODE %1 GROUP BY KP.OUTLET) Q"
               "       ON Q.OUTLET = KS.OUTLET),"
               " H AS (SELECT HR.OUTLET, DY.TASK_DATE, NVL(HD.ROOMS, HR.ROOMS) AS ROOMS FROM HR CROSS JOIN DY"
               "       LEFT JOIN HD ON HD.OUTLET = HR.OUTLET AND HD.TASK_DATE = DY.TASK_DATE),"
               " PD AS (SELECT R.MK, DY.TASK_DATE, CASE WHEN SUBSTR(DY.TASK_DATE, 1, 6) = R.MON0 THEN SUBSTR(DY.TASK_DATE, 7, 2)"
               "        WHEN SUBSTR(DY.TASK_DATE, 1, 6) = R.MON1 THEN 'N1' ELSE 'N2' END AS PERIOD"
               "        FROM DY JOIN R ON DY.TASK_DATE BETWEEN R.F AND R.T"
               "        UNION ALL SELECT R.MK, DY.TASK_DATE, 'TT' FROM DY JOIN R ON SUBSTR(DY.TASK_DATE, 1, 6) = R.MON0),"
               " X AS (SELECT PD.MK, K.OUTLET, PD.PERIOD, K.SEG, SUM(S.RMS) AS RMS, SUM(S.REV) AS REV, SUM(S.ARR) AS ARR,"
               "       SUM(S.DEP) AS DEP FROM PD JOIN SEG K ON K.MK = PD.MK"
               "       LEFT JOIN SK S ON S.OUTLET = K.OUTLET AND S.TASK_DATE = PD.TASK_DATE AND S.SEG = K.SEG"
               "       GROUP BY PD.MK, K.OUTLET, ROLLUP (PD.PERIOD, K.SEG) HAVING GROUPING(PD.PERIOD) = 0),"
               " HP AS (SELECT PD.MK, H.OUTLET, PD.PERIOD, SUM(H.ROOMS) AS ROOMS FROM PD JOIN H ON H.TASK_DATE = PD.TASK_DATE"
               "       GROUP BY 1, 2, 3),"
               " L AS (SELECT * FROM (VALUES (1, 'RMS ON THE BOOK', 1), (2, 'EXPECTED REV', 2), (3, 'EXP AVG RATE', 3),"
               "       (4, 'OCCUPANCY %', 4), (5, 'EXPECTED ARRIVEL', 5), (6, 'EXPECTED DEPARTURE', 6)) L (ROWNO, NAME, KIND)),"
               " V AS (SELECT X.MK, X.OUTLET, NVL(X.SEG, 'ZZ') AS SEG, L.ROWNO, L.NAME, X.PERIOD,"
               "       CASE L.KIND WHEN 1 THEN X.RMS WHEN 2 THEN ROUND(X.REV / 1000.0)"
               "       WHEN 3 THEN CASE WHEN NVL(X.RMS, 0) > 0 THEN ROUND(ROUND(X.REV / X.RMS) / 1000.0) END"
               "       WHEN 4 THEN CASE WHEN NVL(HP.ROOMS, 0) > 0 THEN ROUND(NVL(X.RMS, 0) * 100.0 / HP.ROOMS, 1) END"
               "       WHEN 5 THEN X.ARR ELSE X.DEP END AS VAL"
               "       FROM X JOIN HP ON HP.MK = X.MK AND HP.OUTLET = X.OUTLET AND HP.PERIOD = X.PERIOD CROSS JOIN L)"
               " SELECT V.MK, V.OUTLET, CASE WHEN V.ROWNO = 1 THEN CASE WHEN V.SEG = 'ZZ' THEN 'TOTAL'"
               "             ELSE (SELECT MAX(SEG.SEG_NAME) FROM SEG WHERE SEG.MK = V.MK AND SEG.OUTLET = V.OUTLET"
               "             AND SEG.SEG = V.SEG) END END AS SEG_NAME,"
               " V.SEG, V.ROWNO, V.NAME AS LINE_NAME, CASE WHEN V.SEG = 'ZZ' THEN 'Y' ELSE 'N' END AS SUB_YN, %3,"
               " CAST(V.J ->> 'TT' AS NUMERIC) AS D_TTL,"
               " CAST(V.J ->> 'N1' AS NUMERIC) AS NEXT_1, CAST(V.J ->> 'N2' AS NUMERIC) AS NEXT_2"
               " FROM (SELECT V.MK, V.OUTLET, V.SEG, V.ROWNO, V.NAME, JSONB_OBJECT_AGG(V.PERIOD, V.VAL) AS J FROM V"
               "       GROUP BY V.MK, V.OUTLET, V.SEG, V.ROWNO, V.NAME) V"
               " ORDER BY V.MK, V.OUTLET, CASE WHEN V.SEG = ' ' THEN 'ZY' ELSE V.SEG END, V.ROWNO")
        .arg(place, grids, days.join(QStringLiteral(", ")), seg(QStringLiteral("S.MARKET_SEGMENT")),
             seg(QStringLiteral("C.MARKET_SEGMENT")), seg(QStringLiteral("A.MARKET_SEGMENT")),
             QString::number(months - 1), QString::number(months + 2))
        .replace(QStringLiteral("{F0}"), first)
        .replace(QStringLiteral("{M0}"), firstMonthEnd)
        .replace(QStringLiteral("{M1}"), secondMonth)
        .replace(QStringLiteral("{T0}"), last);
}

// The months from `first` (yyyymm01) on: which one `month8` is, -1 past `months` of them.
int monthKey(const QString &first, int months, const QString &month8)
{
    const QDate from = QDate::fromString(first, QStringLiteral("yyyyMMdd"));
    for (int k = 0; k < months; ++k)
        if (from.addMonths(k).toString(QStringLiteral("yyyyMMdd")) == month8)
            return k;
    return -1;
}

} // namespace

TSegmentGrids::TSegmentGrids(const QString &date, const QStringList &outlets)
    : m_month(date.left(6) + QStringLiteral("01")), m_months(2), m_all(true), m_outlets(outlets)
{}

TSegmentGrids::TSegmentGrids(const QString &month8, const QString &upjang, int months)
    : m_month(month8.left(6) + QStringLiteral("01")), m_months(months), m_all(upjang.isEmpty()),
      m_outlets(upjang.isEmpty() ? QStringList() : QStringList{upjang})
{}

bool TSegmentGrids::Holds(const QString &month8, const QString &upjang) const
{
    return monthKey(m_month, m_months, month8) >= 0 &&
           (upjang.isEmpty() ? m_all : m_outlets.contains(upjang));
}

std::unique_ptr<TClientDataSet> TSegmentGrids::Grid(const QString &month8, const QString &upjang,
                                                    const QStringList &lines)
{
    if (!m_rows) {
        const GridScope scope = m_months > 1 ? GridScope::Batch
                                : m_all      ? GridScope::Consolidated
                                             : GridScope::Place;
        m_query = std::make_unique<Query>(roomsDb());
        m_query->setSql(segmentGridSql(scope, m_months));
        const QDate first = QDate::fromString(m_month, QStringLiteral("yyyyMMdd"));
        const QString day = QStringLiteral("yyyyMMdd");
        m_query->bind(u"AFIRST_DATE", m_month);
        m_query->bind(u"AMONTH_END", first.addMonths(1).addDays(-1).toString(day));
        m_query->bind(u"ANEXT_MONTH", first.addMonths(1).toString(day));
        m_query->bind(u"ALAST_DATE", first.addMonths(m_months + 2).addDays(-1).toString(day));
        if (scope == GridScope::Place)
            m_query->bind(u"AUPJANG_CODE", m_outlets.value(0));
        m_rows = std::make_unique<TClientDataSet>();
        m_rows->setQuery(m_query.get());
        m_rows->open();
    }
    // the rows keyed by month (MK) and grid (OUTLET), the grid's own fields after them
    const QString mk = QString::number(monthKey(m_month, m_months, month8));
    const QString outlet = upjang.isEmpty() ? kAllOutlets : upjang;
    const std::vector<FieldDef> &all = m_rows->fields();
    auto ds = std::make_unique<TClientDataSet>();
    ds->setFields(std::vector<FieldDef>(all.begin() + 2, all.end()));
    ds->open();
    const int line = m_rows->fieldIndex(u"LINE_NAME"), rowNo = m_rows->fieldIndex(u"ROWNO") - 2;
    for (int r = 0; r < m_rows->recordCount(); ++r) {
        if (m_rows->value(r, 0) != mk || m_rows->value(r, 1) != outlet)
            continue;
        const int at = lines.indexOf(m_rows->value(r, line));
        if (!lines.isEmpty() && at < 0)
            continue;
        const DataSet::Row &cells = m_rows->rowCells(r);
        DataSet::Row row(cells.begin() + 2, cells.end());
        if (at >= 0)
            row[size_t(rowNo)] = QString::number(at + 1);
        ds->appendRow(std::move(row), RowStatus::Unchanged);
    }
    return ds;
}

std::unique_ptr<TClientDataSet> TDailyRoomsReport::readGrid(const RoomsSection &s, TSegmentGrids *grids) const
{
    const QString upjang = s.grid == RoomsSection::Grid::Place ? m_upjang : QString();
    if (grids && grids->Holds(m_month, upjang))
        return grids->Grid(m_month, upjang, s.lines);
    TSegmentGrids own(m_month, upjang, 1);
    return own.Grid(m_month, upjang, s.lines);
}

TDailyRoomsReport::TDailyRoomsReport(const QString &id, const QString &date, const QString &upjang,
                                     QObject *parent)
    : TfrmZZP020(QStringLiteral("frm") + id, parent), m_id(id), m_date(date), m_upjang(upjang)
{
    const bool next = id == QLatin1String("DEP412") || id == QLatin1String("DEP413");
    m_month = (next ? AddOneMonth(date) : date).left(6) + QStringLiteral("01");
    // the two months after the report month: "Jan.\n(1/1~1/31)"
    for (int i = 1; i <= 2; ++i) {
        const QDate m = QDate::fromString(m_month, QStringLiteral("yyyyMMdd")).addMonths(i);
        static const char *const abbr[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        m_next << QStringLiteral("%1.\n(%2/1~%2/%3)")
                      .arg(QString::fromLatin1(abbr[m.month() - 1]))
                      .arg(m.month())
                      .arg(m.daysInMonth());
    }

    qrpReport->setReportTitle(id);
    qrlCondition->setEnabled(false);
    const double width = qrpReport->contentRect().width();
    const QFont normal = ReportFont(QStringLiteral("굴림"), 8);
    const QFont big = ReportFont(QStringLiteral("굴림"), 12, true);
    const QFont small = ReportFont(QStringLiteral("굴림"), 6.5);
    const double line = QFontMetricsF(normal).height();

    QString title = QStringLiteral("DAILY ROOMS REPORT");
    QString sub = QStringLiteral("(DAILY ROOMS REPORT)");
    if (id == QLatin1String("DEP411")) {
        title = QStringLiteral("DAILY ROOMS REPORT - Ⅱ");
        sub = QStringLiteral("(%1)").arg(upjang);
    } else if (next) {
        title = QStringLiteral("DAILY ROOMS REPORT - Ⅲ");
        sub = QStringLiteral("(CONSOLIDATE)");
    }
    qrlTitle->setCaption(title);
    double y = qrlCondition->top();
    hrlSubTitle = ClosingText(qrbHeader, QStringLiteral("hrlSubTitle"), sub, 0, y, 0, big);
    y += QFontMetricsF(big).height() + 2;
    hlbTaskDate =
        ClosingText(qrbHeader, QStringLiteral("hlbTaskDate"), SalesDateCaption(date), 0, y, 0, normal);
    const QDate today = TQRLabel::now().date(); // the hotel's day
    const QString today8 = today.toString(QStringLiteral("yyyyMMdd"));
    hlbPrintDate =
        ClosingText(qrbHeader, QStringLiteral("hlbPrintDate"),
                    QStringLiteral("■ REPORT DATE : %1[%2]")
                        .arg(today.toString(QStringLiteral("yyyy-MM-dd")), GetDayOfWeekText(today8, true)),
                    260, y, 0, normal);
    y += line + 2;
    hlbWeather = ClosingText(qrbHeader, QStringLiteral("hlbWeather"), QString(), 0, y, 0, normal);
    ClosingText(qrbHeader, QStringLiteral("hlbUnit"), QStringLiteral("(UNIT:'000 WON)"), 520, y - line - 2, 0,
                normal);
    y += line + 4;
    // the consolidated forms add up every room outlet: one whose day close of the sales
    // date is not done is named, so its blank figures are not taken for an empty night
    hlbNotClosed = ClosingText(qrbHeader, QStringLiteral("hlbNotClosed"), QString(), 0, y, 0, normal);
    if (id == QLatin1String("DEP410") || id == QLatin1String("DEP412")) {
        const QString open = UnclosedOutletsLine(date, date);
        if (!open.isEmpty()) {
            hlbNotClosed->setCaption(open);
            y += line + 4;
        }
    }
    if (id == QLatin1String("DEP410")) {
        // approval boxes
        const double boxW = 60, boxH = 46, left = width - 3 * boxW;
        const QStringList who{QStringLiteral("CLERK"), QStringLiteral("RDM"), QStringLiteral("FOM")};
        for (int i = 0; i < 3; ++i) {
            auto *box = new TQRShape(qrbHeader, QStringLiteral("hrsApproval%1").arg(i + 1),
                                     TQRShape::Shape::Rectangle);
            box->setGeometry(left + i * boxW, 4, boxW, boxH);
            auto *l = new TQRShape(qrbHeader, QStringLiteral("hrsApprovalLine%1").arg(i + 1),
                                   TQRShape::Shape::HorzLine);
            l->setPen(Qt::black, 0.5);
            l->setGeometry(left + i * boxW, 4 + QFontMetricsF(small).height() + 4, boxW, 1);
            ClosingText(qrbHeader, QStringLiteral("hrlApproval%1").arg(i + 1), who[i], left + i * boxW, 6,
                        boxW, small, Qt::AlignHCenter);
        }
        y = qMax(y, 4 + boxH + 4);
    }
    qrbHeader->setHeight(y + 2);

    if (id == QLatin1String("DEP410")) {
        // the weather of the date, when the day close recorded one
        Query q(roomsDb());
        q.setSql(QStringLiteral(
            "SELECT Z.ITEM1, S.LOW_TEMP, S.HIGH_TEMP FROM (SELECT CAST(:ASALE_DATE AS TEXT) AS D) C"
            " LEFT JOIN SA010MS S ON S.SALE_DATE = C.D"
            " LEFT JOIN ZX010MS Z ON Z.HEAD = 'E0029' AND Z.DETAIL = S.WEATHER"));
        q.bind(u"ASALE_DATE", date);
        q.open();
        hlbWeather->setCaption(
            QStringLiteral("■ WEATHER FORECAST : %1 > LOW : %2℃, HIGH : %3℃")
                .arg(q.fields(0).asString(), q.fields(1).asString(), q.fields(2).asString()));

        // reads the room outlets and the day's key rooms (DE071MS)
        addSection({QStringLiteral("ROOMS"),
                    QStringLiteral("ROOMS DIVISION"),
                    QStringLiteral(
                        "WITH %1 SELECT O.OUTLET_NAME, NVL(K.KEY_RMS, 0) AS KEY_RMS FROM O"
                        " LEFT JOIN DE071MS K ON K.UPJANG_CODE = O.UPJANG_CODE AND K.TASK_DATE = :ATASK_DATE"
                        " AND K.DIVISION = '99' ORDER BY O.UPJANG_CODE")
                        .arg(kOutlets),
                    {ClosingName(QStringLiteral("OUTLET"), QStringLiteral("OUTLET_NAME"), 90),
                     ClosingFigure(QStringLiteral("KEY RMS"), QStringLiteral("KEY_RMS"), 50)}});
        // reads DE070MS/DE071MS by outlet and division over the windows, budgets from JH010MS
        addSection({QStringLiteral("DETAIL"), QStringLiteral("ROOMS DIVISION - DETAIL"), detailSql(false),
                    detailColumns(QStringLiteral("OUTLET")), QStringLiteral("SUB_YN")});
        // reads the same over all room outlets
        addSection({QStringLiteral("TOTAL"), QStringLiteral("ROOMS DIVISION - TOTAL"), detailSql(true),
                    detailColumns(QString()), QStringLiteral("SUB_YN")});
        // reads the POS sales (IA010MS) of the sauna's menus (JB010MS kind '11')
        const QString guests = QStringLiteral("P.SALE_QTY"), net = QStringLiteral("ROUND(P.SALE_AMT / 1.1)");
        QStringList sauna;
        QList<ReportColumn> saunaCols{ClosingName(QString(), QStringLiteral("NAME"), 60)};
        for (const auto &[p, cond, group] : QList<std::tuple<QString, QString, QString>>{
                 {QStringLiteral("T"), QStringLiteral("= W.D"), QStringLiteral("TODAY")},
                 {QStringLiteral("M"), QStringLiteral("BETWEEN W.MF AND W.D"), QStringLiteral("M.T.D")},
                 {QStringLiteral("Y"), QStringLiteral("BETWEEN W.YF AND W.D"), QStringLiteral("Y.T.D")}}) {
            sauna << QStringLiteral("NVL(SUM(%1) FILTER (WHERE P.SALE_DATE %2), 0) AS %3_GST")
                         .arg(guests, cond, p)
                  << QStringLiteral("ROUND(NVL(SUM(%1) FILTER (WHERE P.SALE_DATE %2), 0) / 1000.0) AS %3_REV")
                         .arg(net, cond, p)
                  << QStringLiteral(
                         "CASE WHEN SUM(%1) FILTER (WHERE P.SALE_DATE %3) > 0 THEN ROUND(ROUND(SUM(%2)"
                         " FILTER (WHERE P.SALE_DATE %3) / SUM(%1) FILTER (WHERE P.SALE_DATE %3)) / 1000.0)"
                         " END AS %4_AVG")
                         .arg(guests, net, cond, p);
            saunaCols << ClosingFigure(QStringLiteral("GUESTS"), p + QStringLiteral("_GST"), 50, group)
                      << ClosingFigure(QStringLiteral("REVENUE"), p + QStringLiteral("_REV"), 56, group)
                      << ClosingFigure(QStringLiteral("AVG CHECK"), p + QStringLiteral("_AVG"), 50, group);
        }
        addSection(
            {QStringLiteral("SAUNA"), QStringLiteral("SAUNA"),
             QStringLiteral(
                 "WITH %1 SELECT 'SAUNA' AS NAME, %2 FROM IA010MS P, W"
                 " WHERE P.SALE_DATE BETWEEN W.YF AND W.D AND EXISTS (SELECT 1 FROM JB010MS J"
                 " WHERE J.UPJANG_CODE = P.UPJANG_CODE AND J.MENU_CODE = P.MENU_CODE AND J.TYPE_CODE_1 = '11')")
                 .arg(kRoomsWindows, sauna.join(QStringLiteral(", "))),
             saunaCols});
        // reads the room outlets' minibar sales of the day close (DE050MS line 'MB')
        addSection(
            {QStringLiteral("MINIBAR"),
             QStringLiteral("MINIBAR"),
             QStringLiteral(
                 "WITH %1, X AS (SELECT TASK_DATE, NET_AMT + SVC_AMT AS REV FROM DE050MS, W"
                 " WHERE REPORT_GUBUN = 'MB' AND UPJANG_CODE IN (SELECT UPJANG_CODE FROM JA010MS"
                 " WHERE UPJANG_TYPE = '10') AND TASK_DATE BETWEEN LEAST(W.LYF, W.LMF) AND W.D)"
                 " SELECT 'MINIBAR' AS NAME, ROUND(MB_T / 1000.0) AS MB_T, ROUND(MB_L / 1000.0) AS MB_L,"
                 " ROUND(MB_M / 1000.0) AS MB_M, ROUND(MB_LM / 1000.0) AS MB_LM, ROUND(MB_Y / 1000.0) AS MB_Y,"
                 " ROUND(MB_LY / 1000.0) AS MB_LY FROM (SELECT %2 FROM X, W) S")
                 .arg(kRoomsWindows, windowed(QStringLiteral("X.REV"), QStringLiteral("MB"))),
             {ClosingName(QString(), QStringLiteral("NAME"), 60),
              ClosingFigure(QStringLiteral("THIS"), QStringLiteral("MB_T"), 56, QStringLiteral("TODAY")),
              ClosingFigure(QStringLiteral("LAST"), QStringLiteral("MB_L"), 56, QStringLiteral("TODAY")),
              ClosingFigure(QStringLiteral("THIS"), QStringLiteral("MB_M"), 56, QStringLiteral("M.T.D")),
              ClosingFigure(QStringLiteral("LAST"), QStringLiteral("MB_LM"), 56, QStringLiteral("M.T.D")),
              ClosingFigure(QStringLiteral("THIS"), QStringLiteral("MB_Y"), 56, QStringLiteral("Y.T.D")),
              ClosingFigure(QStringLiteral("LAST"), QStringLiteral("MB_LY"), 56, QStringLiteral("Y.T.D"))}});
        // reads the telephone sales (DE050MS line 'TL') of the places whose printing rules
        // (DE006 ITEM3) give them a column
        Query t(roomsDb());
        t.setSql(
            QStringLiteral("SELECT DETAIL, ITEM3 FROM ZX010MS WHERE HEAD = 'DE006' AND DETAIL <> ' '"
                           " AND NVL(TRIM(ITEM3), ' ') <> ' ' AND DETAIL IN (SELECT UPJANG_CODE FROM JA010MS)"
                           " ORDER BY DETAIL"));
        t.open();
        QStringList telCols;
        QList<ReportColumn> tel{ClosingName(QString(), QStringLiteral("NAME"), 60)};
        for (; !t.eof(); t.next()) {
            const QString code = t.fields(0).asString();
            if (!plainCode(code))
                continue;
            telCols << QStringLiteral(
                           "ROUND(NVL(SUM(NET_AMT) FILTER (WHERE UPJANG_CODE = '%1'), 0) / 1000.0) AS TL_%1")
                           .arg(code);
            tel << ClosingFigure(t.fields(1).asString(), QStringLiteral("TL_") + code, 56,
                                 QStringLiteral("TELEPHONE CHARGE"));
        }
        if (telCols.isEmpty())
            telCols << QStringLiteral("NULL AS TL_NONE");
        addSection(
            {QStringLiteral("TELEPHONE"), QStringLiteral("TELEPHONE CHARGE"),
             QStringLiteral(
                 "WITH %1, X AS (SELECT TASK_DATE, UPJANG_CODE, NET_AMT FROM DE050MS, W"
                 " WHERE REPORT_GUBUN = 'TL' AND TASK_DATE BETWEEN W.YF AND W.D)"
                 " SELECT P.NAME, %2 FROM (VALUES (1, 'TODAY'), (2, 'M.T.D'), (3, 'Y.T.D')) P (N, NAME)"
                 " CROSS JOIN W LEFT JOIN X ON (P.N = 1 AND X.TASK_DATE = W.D)"
                 " OR (P.N = 2 AND X.TASK_DATE BETWEEN W.MF AND W.D) OR P.N = 3"
                 " GROUP BY P.N, P.NAME ORDER BY P.N")
                 .arg(kRoomsWindows, telCols.join(QStringLiteral(", "))),
             tel});
        // reads the day close's rooms (DE020MS) per room outlet, today and month to date
        QStringList stat;
        QList<ReportColumn> statCols{
            ClosingName(QStringLiteral("OUTLET"), QStringLiteral("OUTLET_NAME"), 90)};
        for (const auto &[p, cond, group] : QList<std::tuple<QString, QString, QString>>{
                 {QStringLiteral("T"), QStringLiteral("= :ATASK_DATE"), QStringLiteral("TODAY")},
                 {QStringLiteral("M"),
                  QStringLiteral("BETWEEN SUBSTR(:ATASK_DATE, 1, 6) || '01' AND :ATASK_DATE"),
                  QStringLiteral("M.T.D")}}) {
            for (const auto &[field, caption] : QList<std::pair<QString, QString>>{
                     {QStringLiteral("NOSHOW_CNT"), QStringLiteral("NO-SHOW")},
                     {QStringLiteral("CANCEL_CNT"), QStringLiteral("CXL")},
                     {QStringLiteral("COMP_CNT"), QStringLiteral("COMP")},
                     {QStringLiteral("HOUSEUSE_CNT"), QStringLiteral("H/USE")},
                     {QStringLiteral("BROKEN_CNT"), QStringLiteral("O.O.O")},
                     {QStringLiteral("INVENTORY_CNT"), QStringLiteral("O.O.I")}}) {
                stat << QStringLiteral("NVL(SUM(C.%1) FILTER (WHERE C.TASK_DATE %2), 0) AS %3_%1")
                            .arg(field, cond, p);
                statCols << ClosingFigure(caption, p + u'_' + field, 46, group);
            }
        }
        addSection({QStringLiteral("STATISTIC"), QStringLiteral("STATISTICE"),
                    QStringLiteral(
                        "WITH %1 SELECT CASE WHEN GROUPING(O.UPJANG_CODE) = 1 THEN 'TOTAL'"
                        " ELSE MAX(O.OUTLET_NAME) END AS OUTLET_NAME,"
                        " CASE WHEN GROUPING(O.UPJANG_CODE) = 1 THEN 'Y' ELSE 'N' END AS SUB_YN, %2"
                        " FROM O LEFT JOIN DE020MS C ON C.UPJANG_CODE = O.UPJANG_CODE"
                        " AND C.TASK_DATE BETWEEN SUBSTR(:ATASK_DATE, 1, 6) || '01' AND :ATASK_DATE"
                        " GROUP BY ROLLUP (O.UPJANG_CODE) ORDER BY GROUPING(O.UPJANG_CODE), O.UPJANG_CODE")
                        .arg(kOutlets, stat.join(QStringLiteral(", "))),
                    statCols, QStringLiteral("SUB_YN")});
        // reads DE030MS, DE020MS and the registrations of the month over all room outlets
        RoomsSection grid{QStringLiteral("SEGMENT"),
                          QStringLiteral("MARKET SEGMENT"),
                          QString(),
                          gridColumns(QStringLiteral("SEGMENT")),
                          QStringLiteral("SUB_YN"),
                          2};
        grid.grid = RoomsSection::Grid::Consolidated;
        grid.lines = {QStringLiteral("RMS ON THE BOOK"), QStringLiteral("EXP AVG RATE"),
                      QStringLiteral("OCCUPANCY %")};
        addSection(grid);
        // reads the day's V.I.P registrations (DA010MS) per room outlet, as many lines as the
        // place's printing rules hold (DE006 ITEM4, three when none)
        addSection(
            {QStringLiteral("VIP"),
             QString(),
             QStringLiteral(
                 "WITH %1, N AS (SELECT O.UPJANG_CODE, NVL(NVL(NULLIF(TRIM(J.UPJANG_ENG_NAME), ''), J.UPJANG_NAME),"
                 " O.OUTLET_NAME) || ' V.I.P ARRIVAL' AS TITLE,"
                 " CASE WHEN TRIM(Z.ITEM4) IN ('1', '2', '3', '4', '5', '6', '7', '8', '9')"
                 " THEN CAST(TRIM(Z.ITEM4) AS INTEGER) ELSE 3 END AS LINES"
                 " FROM O JOIN JA010MS J ON J.UPJANG_CODE = O.UPJANG_CODE"
                 " LEFT JOIN ZX010MS Z ON Z.HEAD = 'DE006' AND Z.DETAIL = O.UPJANG_CODE),"
                 " V AS (SELECT UPJANG_CODE, TXT, ROW_NUMBER() OVER (PARTITION BY UPJANG_CODE ORDER BY FIRST_NO) AS RN"
                 " FROM (SELECT A.UPJANG_CODE, NVL(A.EVENT_NO, '') || A.GUEST_NAME AS TXT, MIN(A.RSV_NO) AS FIRST_NO"
                 " FROM DA010MS A WHERE A.CHECKIN_DATE = :ATASK_DATE AND A.VIP_YN = 'Y' AND NVL(A.OUT_YN, 'N') <> 'C'"
                 " AND A.MANAGE_NO > 0 GROUP BY A.UPJANG_CODE, NVL(A.EVENT_NO, '') || A.GUEST_NAME) D),"
                 " L AS (SELECT N.UPJANG_CODE, 0 AS RN, N.TITLE AS VIP_TEXT, 'Y' AS SUB_YN FROM N"
                 " UNION ALL SELECT N.UPJANG_CODE, G.RN, NVL(V.TXT, ' '), 'N'"
                 " FROM N JOIN (VALUES (1), (2), (3), (4), (5), (6), (7), (8), (9)) G (RN) ON G.RN <= N.LINES"
                 " LEFT JOIN V ON V.UPJANG_CODE = N.UPJANG_CODE AND V.RN = G.RN)"
                 " SELECT L.UPJANG_CODE, L.RN, L.VIP_TEXT, L.SUB_YN FROM L ORDER BY L.UPJANG_CODE, L.RN")
                 .arg(kOutlets),
             {ClosingName(QStringLiteral("V.I.P ARRIVAL"), QStringLiteral("VIP_TEXT"), 300)},
             QStringLiteral("SUB_YN")});
    } else {
        const bool consolidated = id == QLatin1String("DEP412");
        if (!consolidated) {
            // the outlet's name in the subtitle
            Query q(roomsDb());
            q.setSql(QStringLiteral(
                "SELECT NVL(UPJANG_ENG_NAME, UPJANG_NAME) FROM JA010MS WHERE UPJANG_CODE = :AUPJANG_CODE"));
            q.bind(u"AUPJANG_CODE", upjang);
            q.open();
            hrlSubTitle->setCaption(u'(' + (q.isEmpty() ? upjang : q.fields(0).asString()) + u')');
        }
        if (next) {
            // rooms, rate and occupancy: the lines of the detail below without its revenue,
            // arrivals and departures, read once for both
            RoomsSection brief{QStringLiteral("SEGMENT"),
                               QStringLiteral("MARKET SEGMENT"),
                               QString(),
                               gridColumns(QStringLiteral("SEGMENT")),
                               QStringLiteral("SUB_YN"),
                               2};
            brief.linesOf = QStringLiteral("SEGMENT1");
            brief.lines = {QStringLiteral("RMS ON THE BOOK"), QStringLiteral("EXP AVG RATE"),
                           QStringLiteral("OCCUPANCY %")};
            addSection(brief);
        }
        // reads the same per segment with revenue, arrivals and departures
        RoomsSection detail{QStringLiteral("SEGMENT1"),
                            QStringLiteral("MARKET SEGMENT - DETAIL"),
                            QString(),
                            gridColumns(QStringLiteral("SEGMENT")),
                            QStringLiteral("SUB_YN"),
                            2};
        detail.grid = consolidated ? RoomsSection::Grid::Consolidated : RoomsSection::Grid::Place;
        addSection(detail);
    }
    layoutSections();
}

void TDailyRoomsReport::addSection(const RoomsSection &s)
{
    m_sections << s;
}

const TClientDataSet *TDailyRoomsReport::Section(const QString &key) const
{
    for (int i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].key == key)
            return m_data[size_t(i)].get();
    return nullptr;
}

void TDailyRoomsReport::layoutSections()
{
    const double width = qrpReport->contentRect().width();
    const QFont bold = ReportFont(QStringLiteral("굴림"), 8, true);
    const QFont small = ReportFont(QStringLiteral("굴림"), 6, false);
    const QFont smallBold = ReportFont(QStringLiteral("굴림"), 6, true);
    const QFont dayFont = ReportFont(QStringLiteral("굴림"), 5.5, true);
    const double cell = QFontMetricsF(small).height();
    const int secField = 0, lineField = 1;

    // a detail band prints nothing: each line is one of the sections' bands below
    auto *detail = new TQRBand(qrpReport, QStringLiteral("hrbDetail"), TQRBand::Type::Detail, 0);
    detail->PrintIf = [](int) { return false; };
    for (int si = 0; si < m_sections.size(); ++si) {
        const RoomsSection &s = m_sections[si];
        auto when = [this, si](const QString &kind) {
            return [this, si, kind](int r) {
                return r >= 0 && cdsQuery.value(r, secField) == QString::number(si) &&
                       cdsQuery.value(r, lineField) == kind;
            };
        };
        // the columns shrunk to the page where they run past it; a month's grid prints its
        // days in two tiers, 1-16 over 17-31 and the closing columns, so that a day holds
        // seven digits: a day's slot is what the names leave of the page over the tier's.
        // A following month's column takes a slot and a half, for its title's days
        // ("Nov.\n(11/1~11/30)")
        const QList<ReportColumn> &columns = s.columns;
        ReportColumnLayout layout = LayOutColumns(columns, width, 1.0);
        QList<int> tier(columns.size(), 0);
        const int firstDay = int(std::find_if(columns.cbegin(), columns.cend(),
                                              [](const ReportColumn &c) { return c.field == u"D_01"; }) -
                                 columns.cbegin());
        const int tiers = firstDay < columns.size() ? 2 : 1;
        if (tiers == 2) {
            const auto span = [&columns](int i) {
                return columns[i].field.startsWith(QLatin1String("NEXT_")) ? 1.5 : 1.0;
            };
            double secondTier = 0;
            for (int i = firstDay + 16; i < columns.size(); ++i)
                secondTier += span(i);
            const int slotCount = qMax(16, int(std::ceil(secondTier)));
            QList<ReportColumn> names = columns.mid(0, firstDay);
            for (int i = 0; i < slotCount; ++i)
                names << ReportColumn{QString(), QString(), 0};
            const ReportColumnLayout tiered = LayOutColumns(names, width);
            const double daysLeft = tiered.lefts[firstDay], slot = tiered.widths[firstDay];
            double along = 0; // slots taken in the tier so far
            for (int i = 0; i < columns.size(); ++i) {
                const int n = i - firstDay;
                if (n < 0) {
                    layout.lefts[i] = tiered.lefts[i];
                    layout.widths[i] = tiered.widths[i];
                    continue;
                }
                if (n == 16)
                    along = 0;
                tier[i] = n >= 16 ? 1 : 0;
                layout.lefts[i] = daysLeft + along * slot;
                layout.widths[i] = span(i) * slot;
                along += span(i);
            }
            layout.right = tiered.right;
        }
        const double left = layout.right;
        auto *title = new TQRBand(qrpReport, QStringLiteral("hrbTitle_") + s.key, TQRBand::Type::SubDetail,
                                  QFontMetricsF(bold).height() + 8);
        title->PrintIf = when(QStringLiteral("T"));
        ClosingText(title, QStringLiteral("hrlTitle_") + s.key, s.title, 0, 6, 0, bold);

        const double headTop = layout.grouped() ? cell + 3 : 1;
        const double tierHead = s.headLines * cell + 2; // one tier's heads
        const double headH = headTop + tiers * tierHead + 2;
        auto *head =
            new TQRBand(qrpReport, QStringLiteral("hrbHead_") + s.key, TQRBand::Type::SubDetail, headH);
        head->PrintIf = when(QStringLiteral("H"));
        auto *box = new TQRShape(head, QStringLiteral("hrsHead_") + s.key, TQRShape::Shape::Rectangle);
        box->setBrush(QColor(0xE8, 0xE8, 0xE8));
        box->setGeometry(0, 0, left, headH - 1);
        for (const ReportGroupRun &run : layout.groups)
            ClosingText(head, QStringLiteral("hrlGroup_%1_%2").arg(s.key).arg(run.first), run.title, run.left,
                        1, run.width, smallBold, Qt::AlignHCenter);
        for (int i = 0; i < columns.size(); ++i) {
            const ReportColumn &c = columns[i];
            const double cellLeft = layout.lefts[i], cellWidth = layout.widths[i];
            const double top = headTop + tier[i] * tierHead;
            if (c.field.startsWith(QLatin1String("D_")) && c.field.size() == 4) {
                // a day's column: its date (hrl_NN) over its weekday (hrlD_NN)
                const QStringList two = c.title.split(u'\n');
                ClosingText(head, QStringLiteral("hrl_") + c.field.mid(2), two.value(0), cellLeft, top,
                            cellWidth, dayFont, Qt::AlignHCenter);
                ClosingText(head, QStringLiteral("hrlD_") + c.field.mid(2), two.value(1), cellLeft,
                            top + cell, cellWidth, dayFont, Qt::AlignHCenter);
                continue;
            }
            const QString name = c.field.startsWith(QLatin1String("NEXT_"))
                                     ? QStringLiteral("hrl_Next") + c.field.mid(5)
                                     : QStringLiteral("hrlHead_%1_%2").arg(s.key, c.field);
            auto *l = ClosingText(head, name, c.title, cellLeft, top, cellWidth, smallBold, Qt::AlignHCenter);
            l->setWordWrap(true);
            l->setGeometry(cellLeft, top, cellWidth, tierHead);
        }

        for (const bool strong : {false, true}) {
            auto *band =
                new TQRBand(qrpReport, QStringLiteral("hrb%1_").arg(strong ? "Bold" : "Line") + s.key,
                            TQRBand::Type::SubDetail, tiers * (cell + 2) + 1);
            band->PrintIf = when(strong ? QStringLiteral("B") : QStringLiteral("D"));
            for (int i = 0; i < columns.size(); ++i) {
                const ReportColumn &c = columns[i];
                auto *t =
                    new TQRDBText(band, QStringLiteral("hrd%1_%2").arg(s.key, c.field), c.field, c.format);
                t->setFont(strong ? smallBold : small);
                t->setAutoSize(false);
                t->setAlignment(c.align);
                // every figure prints empty instead of 0
                t->setBlankZero(c.align == Qt::AlignRight);
                t->setGeometry(layout.lefts[i] + 1, 1 + tier[i] * (cell + 2), layout.widths[i] - 2, cell);
            }
            auto *rule = new TQRShape(band, QStringLiteral("hrs%1_").arg(strong ? "Bold" : "Line") + s.key,
                                      TQRShape::Shape::HorzLine);
            rule->setPen(strong ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0), 0.5);
            rule->setGeometry(0, tiers * (cell + 2), left, 1);
        }
    }
    {
        QStringList notes;
        if (m_id == QLatin1String("DEP410"))
            notes = {QStringLiteral("* ROOM SOLD : INCLUDE H/U, COMP"),
                     QStringLiteral("* AVG. RATE : EXCEPT H/U"),
                     QStringLiteral("* NO.,GUEST : INCLUDE H/U, COMP"),
                     // the menus the day close files under the two lines (the sales lists count
                     // their columns by the same)
                     QStringLiteral("* MINIBAR : ") + SalesSql::KindMenus(QStringLiteral("MB")),
                     QStringLiteral("* TELEPHONE CHARGE : ") + SalesSql::KindMenus(QStringLiteral("TL"))};
        // the market-segment grid's nights to come are counted otherwise than the two-month
        // forecast's (DES080) for the same nights
        notes << kBookNotes;
        const QFont normal = ReportFont(QStringLiteral("굴림"), 7);
        const double line = QFontMetricsF(normal).height();
        auto *summary = new TQRBand(qrpReport, QStringLiteral("hrbNotes"), TQRBand::Type::Summary,
                                    notes.size() * (line + 2) + 8);
        for (int i = 0; i < notes.size(); ++i)
            ClosingText(summary, QStringLiteral("hrlNote%1").arg(i + 1), notes[i], 0, 6 + i * (line + 2), 0,
                        normal);
    }
}

void TDailyRoomsReport::Open(TSegmentGrids *grids)
{
    m_data.clear();
    m_queries.clear();
    // the lines' fields: the section and the kind of line, then every field of every section
    std::vector<FieldDef> fields;
    QHash<QString, int> at;
    auto field = [&](const QString &name, FieldType type) {
        if (!at.contains(name)) {
            at.insert(name, int(fields.size()));
            FieldDef f;
            f.name = name;
            f.type = type;
            fields.push_back(f);
        }
        return at.value(name);
    };
    field(QStringLiteral("SEC"), FieldType::String);
    field(QStringLiteral("LINE"), FieldType::String);
    m_data.resize(size_t(m_sections.size()));
    for (int si = 0; si < m_sections.size(); ++si) {
        const RoomsSection &s = m_sections[si];
        if (!s.linesOf.isEmpty())
            continue;
        if (s.grid != RoomsSection::Grid::None) {
            auto ds = readGrid(s, grids);
            ds->setObjectName(QStringLiteral("cds") + s.key);
            for (const FieldDef &f : ds->fields())
                field(f.name, f.type);
            m_data[size_t(si)] = std::move(ds);
            continue;
        }
        auto q = std::make_unique<Query>(roomsDb());
        q->setSql(s.sql);
        const QStringList names = q->paramNames();
        if (names.contains(QStringLiteral("ATASK_DATE")))
            q->bind(u"ATASK_DATE", m_id == QLatin1String("DEP412") || m_id == QLatin1String("DEP413")
                                       ? AddOneMonth(m_date)
                                       : m_date);
        if (names.contains(QStringLiteral("AUPJANG_CODE")))
            q->bind(u"AUPJANG_CODE", m_upjang);
        auto ds = std::make_unique<TClientDataSet>();
        ds->setObjectName(QStringLiteral("cds") + s.key);
        ds->setQuery(q.get());
        ds->open();
        for (const FieldDef &f : ds->fields())
            field(f.name, f.type);
        m_queries.push_back(std::move(q));
        m_data[size_t(si)] = std::move(ds);
    }
    // a section of another's lines: a copy of those rows
    for (int si = 0; si < m_sections.size(); ++si) {
        const RoomsSection &s = m_sections[si];
        if (s.linesOf.isEmpty())
            continue;
        const TClientDataSet *from = Section(s.linesOf);
        Q_ASSERT(from);
        auto ds = std::make_unique<TClientDataSet>();
        ds->setObjectName(QStringLiteral("cds") + s.key);
        ds->setFields(from->fields());
        ds->open();
        const int line = from->fieldIndex(u"LINE_NAME");
        for (int r = 0; r < from->recordCount(); ++r)
            if (s.lines.contains(from->value(r, line)))
                ds->appendRow(from->rowCells(r), RowStatus::Unchanged);
        m_data[size_t(si)] = std::move(ds);
    }
    // the lines are gathered here, not read by the form's own query
    cdsQuery.close();
    cdsQuery.setQuery(nullptr);
    cdsQuery.setFields(fields);
    cdsQuery.open();
    for (int si = 0; si < m_sections.size(); ++si) {
        const RoomsSection &s = m_sections[si];
        const TClientDataSet &ds = *m_data[size_t(si)];
        auto add = [&](const QString &kind, int record) {
            DataSet::Row row(fields.size());
            row[0] = QString::number(si);
            row[1] = kind;
            if (record >= 0)
                for (int f = 0; f < ds.fieldCount(); ++f)
                    row[size_t(at.value(ds.fields()[size_t(f)].name))] = ds.value(record, f);
            cdsQuery.appendRow(std::move(row), RowStatus::Unchanged);
        };
        if (!s.title.isEmpty())
            add(QStringLiteral("T"), -1);
        add(QStringLiteral("H"), -1);
        const int bold = s.boldField.isEmpty() ? -1 : ds.fieldIndex(s.boldField);
        for (int r = 0; r < ds.recordCount(); ++r)
            add(bold >= 0 && ds.value(r, bold) == QLatin1String("Y") ? QStringLiteral("B")
                                                                     : QStringLiteral("D"),
                r);
    }
    qrpReport->setDataSet(&cdsQuery);
}
