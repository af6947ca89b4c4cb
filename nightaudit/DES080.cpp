#include "DES080.h"

#include "app/base/DZP911.h"
#include "app/base/GridFill.h"
#include "app/base/Lookup.h"
#include "app/forms/DZI000.h"
#include "app/forms/ReportJob.h"
#include "app/forms/SheetReport.h"
#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "nightaudit/ClosingReports.h"
#include "platform/QuickReport.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QDate>
#include <QFontMetricsF>
#include <QLabel>
#include <QSplitter>

using namespace col;

namespace {

// Every other outlet's rows on money green, so that outlets alternate.
constexpr TColor kAlternate = 12639424;

QString dayField(int n)
{
    return QStringLiteral("DATE_%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The day's measure, the occupancy with one decimal, the rest whole and grouped.
QString dayCell(const QString &day, const QString &field)
{
    return QStringLiteral("TO_CHAR(MAX(V.VAL) FILTER (WHERE V.DAY = '%1'),"
                          " CASE WHEN V.ROWNO = 4 THEN 'FM990.0' ELSE 'FM999,999,999,990' END) AS %2")
        .arg(day, field);
}

QList<InquiryColumn> monthColumns()
{
    QList<InquiryColumn> cols{TextCol(QStringLiteral("OUTLET"), QStringLiteral("UPJANG_ENG_NAME"), 110),
                              // "EXPECTED DEPARTURE" whole
                              TextCol(QStringLiteral("ITEM"), QStringLiteral("ROWNO_NAME"), 160),
                              NumberCol(QStringLiteral("TOTAL"), QStringLiteral("TOTAL"), 90)};
    for (const char *hidden : {"UPJANG_CODE", "ROWNO", "RNK"})
        cols.append(HiddenCol(QLatin1String(hidden), QLatin1String(hidden)));
    return cols;
}

const InquiryPage kDES080{
    .name = QStringLiteral("frmDES080"),
    .caption = QStringLiteral("2 Months Forecast"),
    .period = Period::None,
    .sql = TfrmDES080::MonthSql(),
    .columns = monthColumns(),
    .report = {QStringLiteral("DEP080"), QStringLiteral("2 MONTHS FORECAST")},
    .runs = {{.after = QStringLiteral("ROWNO_NAME"),
              .marker = QStringLiteral("/*days*/"),
              // the month the search reads (its business date, read once per search)
              .columns = [](const TInquiryPage &page) {
                  const QString &first = static_cast<const TfrmDES080 &>(page).FirstDate;
                  return TfrmDES080::DayColumns(first.isEmpty() ? GetTaskDate() : first);
              }}}};

const InquiryPage kDES081 = [] {
    InquiryPage p = kDES080;
    p.name = QStringLiteral("frmDES081");
    p.report = {QStringLiteral("DEP100"), QStringLiteral("ONE MONTHS FORECAST")};
    return p;
}();

} // namespace

QList<InquiryRunColumn> TfrmDES080::DayColumns(const QString &date8)
{
    // "m/d" and the weekday over each day; a day the month lacks stays blank
    const QDate first = QDate::fromString(date8.left(6) + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    QList<InquiryRunColumn> out;
    for (int n = 1; n <= 31; ++n) {
        const QDate d = first.addDays(n - 1);
        const QString title = d.month() == first.month()
                                  ? QStringLiteral("%1/%2 %3")
                                        .arg(first.month())
                                        .arg(n)
                                        .arg(GetDayOfWeekShort(d.toString(QStringLiteral("yyyyMMdd"))))
                                  : QString();
        // "12/31 WED" on one line
        out << InquiryRunColumn{NumberCol(title, dayField(n), 82),
                                dayCell(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), dayField(n))};
    }
    return out;
}

namespace {

// The first and the last day of the month of :AMONTH_DATE, as the statements bound their
// tables by them. Both are plain text the server folds into constants once it has the
// value ("yyyymm31" ends every month as eight-character dates compare); a last day worked
// out through dates and the session's time zone is worked out again for every row a
// filter compares with it (the book's reservations, the forecast's days).
QString monthFirst()
{
    return QStringLiteral("SUBSTR(:AMONTH_DATE, 1, 6) || '01'");
}

QString monthLast()
{
    return QStringLiteral("SUBSTR(:AMONTH_DATE, 1, 6) || '31'");
}

// Closed days (before each place's own business date: a place whose day is not closed
// yet counts that day from the book, not as an empty house) from the day close's
// aggregates, the rest from the forecast, the house-use reservations and stays, and the reservations' daily
// rates net of meals and taxes, in units of :AUNIT won. The cube gives each outlet's month (TOTAL column) and
// the outlets' sum (outlet 9999). V holds each measure per outlet and day. Each table is read by the month's
// first and last day (monthFirst, monthLast) besides the join with its days, so its index takes the month
// alone, not every day the place has had.
QString forecastMeasures()
{
    return QStringLiteral(
               "WITH M AS (SELECT CAST(DATE_TRUNC('month', TO_DATE(:AMONTH_DATE, 'YYYYMMDD')) AS DATE) AS F),\n"
               "DAYS AS (SELECT TO_CHAR(G, 'YYYYMMDD') AS D FROM M,"
               " generate_series(M.F, M.F + INTERVAL '1 month' - INTERVAL '1 day', INTERVAL '1 day') G),\n"
               // each place's first day still to come: its business date (the bound one for a place
               // without its own), not before the month
               "BD AS (SELECT Z.UPJANG_CODE, GREATEST(Z.TASK_DATE, SUBSTR(:AMONTH_DATE, 1, 6) || '01') AS B FROM DZ010MS Z),\n"
               "ACT AS (SELECT R.UPJANG_CODE, R.TASK_DATE AS D, SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT) AS AVAIL,"
               " SUM(R.STAY_CNT) AS BOOK, SUM(R.HOUSEUSE_CNT) AS HU, SUM(R.CHECKIN_CNT) AS ARR,"
               " SUM(R.CHECKOUT_CNT) AS DEP, 0 AS REV"
               " FROM DE020MS R JOIN DAYS ON DAYS.D = R.TASK_DATE LEFT JOIN BD ON BD.UPJANG_CODE = R.UPJANG_CODE"
               " WHERE R.TASK_DATE < NVL(BD.B, :ABUSINESS_DATE) AND R.TASK_DATE BETWEEN %1 AND %2 GROUP BY 1, 2\n"
               " UNION ALL SELECT S.UPJANG_CODE, S.TASK_DATE, 0, 0, 0, 0, 0, ROUND(SUM(S.NET_AMT / :AUNIT))"
               " FROM DE030MS S JOIN DAYS ON DAYS.D = S.TASK_DATE LEFT JOIN BD ON BD.UPJANG_CODE = S.UPJANG_CODE"
               " WHERE S.TASK_DATE < NVL(BD.B, :ABUSINESS_DATE) AND S.TASK_DATE BETWEEN %1 AND %2 GROUP BY 1, 2),\n"
               // the main hotel's plan counts are kept per exclusive code over the same rooms
               "FT AS (SELECT X.UPJANG_CODE, X.USE_DATE AS D, X.ROOM_TYPE,"
               " SUM(X.USE_CNT - X.INVENTORY_CNT - X.DEFECT_CNT) AS AVAIL, SUM(X.STAY_CNT) AS STAY,"
               " CASE WHEN X.UPJANG_CODE = '1001' THEN MAX(X.PLAN_STAY_CNT) ELSE SUM(X.PLAN_STAY_CNT) END AS PS,"
               " CASE WHEN X.UPJANG_CODE = '1001' THEN MAX(X.IN_PLAN_CNT) ELSE SUM(X.IN_PLAN_CNT) END AS PI,"
               " CASE WHEN X.UPJANG_CODE = '1001' THEN MAX(X.OUT_PLAN_CNT) ELSE SUM(X.OUT_PLAN_CNT) END AS PO"
               " FROM CX020MS X JOIN DAYS ON DAYS.D = X.USE_DATE LEFT JOIN BD ON BD.UPJANG_CODE = X.UPJANG_CODE"
               " WHERE X.USE_DATE >= NVL(BD.B, :ABUSINESS_DATE) AND X.USE_DATE BETWEEN %1 AND %2 GROUP BY 1, 2, 3),\n"
               "FC AS (SELECT UPJANG_CODE, D, SUM(AVAIL), SUM(STAY + PS + PI - PO), 0, SUM(PI), SUM(PO), 0"
               " FROM FT GROUP BY 1, 2),\n"
               // the reservations on the book leaving after the month's first day, read once for the
               // house use and the daily rates, from their index alone: joined in the order of their
               // numbers, the book would be read whole
               "BK AS MATERIALIZED (SELECT C.UPJANG_CODE, C.RSV_NO, C.CHECKIN_DATE, C.CHECKOUT_DATE, C.GUEST_TYPE,"
               " C.ROOM_CNT, C.CHECKIN_ROOM_CNT FROM CA010MS C WHERE C.STATUS_CODE IN ('R', 'U') AND C.CHECKOUT_DATE > %1),\n"
               "HUF AS (SELECT C.UPJANG_CODE, DAYS.D, 0, 0, SUM(C.ROOM_CNT - C.CHECKIN_ROOM_CNT), 0, 0, 0"
               " FROM BK C JOIN DAYS ON DAYS.D >= C.CHECKIN_DATE AND DAYS.D < C.CHECKOUT_DATE"
               " LEFT JOIN BD ON BD.UPJANG_CODE = C.UPJANG_CODE"
               " WHERE C.GUEST_TYPE = '910' AND DAYS.D >= NVL(BD.B, :ABUSINESS_DATE)"
               " AND C.CHECKIN_DATE <= %2 AND :AHOUSE_USE = 'Y' GROUP BY 1, 2\n"
               " UNION ALL SELECT A.UPJANG_CODE, DAYS.D, 0, 0, COUNT(*), 0, 0, 0"
               // through each place's stays by check-out date: only stays leaving after the
               // business date can be in house on the days to come
               " FROM JA010MS J LEFT JOIN BD ON BD.UPJANG_CODE = J.UPJANG_CODE"
               " JOIN DA010MS A ON A.UPJANG_CODE = J.UPJANG_CODE AND A.OUT_YN IN ('Y', 'N')"
               " AND A.CHECKOUT_DATE > NVL(BD.B, :ABUSINESS_DATE) AND A.CHECKOUT_DATE > %1 AND A.CHECKIN_DATE <= %2"
               " JOIN DAYS ON DAYS.D >= A.CHECKIN_DATE AND DAYS.D < A.CHECKOUT_DATE"
               " WHERE A.GUEST_TYPE = '910' AND A.MANAGE_NO > 0"
               " AND DAYS.D >= NVL(BD.B, :ABUSINESS_DATE) AND :AHOUSE_USE = 'Y' GROUP BY 1, 2),\n"
               "RV AS (SELECT C.UPJANG_CODE, R.USE_DATE, 0, 0, 0, 0, 0, SUM(ROUND((R.UNIT_AMT - NVL(P.FNB_AMT, 0)) / 1.21 / :AUNIT))"
               " FROM BK C JOIN CA011DT R ON R.RSV_NO = C.RSV_NO AND R.USE_DATE >= C.CHECKIN_DATE"
               " AND R.USE_DATE < C.CHECKOUT_DATE JOIN DAYS ON DAYS.D = R.USE_DATE"
               " LEFT JOIN DZ080MS P ON P.UPJANG_CODE = C.UPJANG_CODE AND P.SEASON_CODE = R.MENU_ITEM1"
               " AND P.GUEST_TYPE = R.MENU_ITEM2 LEFT JOIN BD ON BD.UPJANG_CODE = C.UPJANG_CODE"
               " WHERE R.USE_DATE >= NVL(BD.B, :ABUSINESS_DATE) AND R.USE_DATE BETWEEN %1 AND %2 GROUP BY 1, 2),\n"
               "A AS (SELECT * FROM ACT UNION ALL SELECT * FROM FC UNION ALL SELECT * FROM HUF UNION ALL SELECT * FROM RV),\n"
               "G AS (SELECT CASE WHEN GROUPING(UPJANG_CODE) = 1 THEN '9999' ELSE UPJANG_CODE END AS UPJANG_CODE,"
               " CASE WHEN GROUPING(D) = 1 THEN 'TOTAL' ELSE SUBSTR(D, 7, 2) END AS DAY,"
               " SUM(AVAIL) AS AVAIL, SUM(BOOK) AS BOOK, SUM(HU) AS HU, SUM(ARR) AS ARR, SUM(DEP) AS DEP, SUM(REV) AS REV"
               " FROM A GROUP BY CUBE (UPJANG_CODE, D)),\n"
               // the average rate is revenue per paying room (on the book less house use);
               // occupancy with no available rooms has no value
               "V AS (SELECT G.UPJANG_CODE, G.DAY, N.ROWNO, CASE N.ROWNO WHEN 1 THEN G.BOOK WHEN 2 THEN G.REV"
               " WHEN 3 THEN CASE WHEN G.BOOK - G.HU <= 0 THEN 0 ELSE ROUND(G.REV / (G.BOOK - G.HU)) END"
               " WHEN 4 THEN CASE WHEN G.BOOK = 0 THEN 0 WHEN G.AVAIL = 0 THEN NULL"
               " ELSE ROUND(G.BOOK * 100.0 / G.AVAIL, 1) END"
               " WHEN 5 THEN G.ARR ELSE G.DEP END AS VAL"
               " FROM G CROSS JOIN generate_series(1, 6) AS N(ROWNO))\n")
        .arg(monthFirst(), monthLast());
}

QString measureNames()
{
    return QStringLiteral("(ARRAY['RMS ON THE BOOK', 'EXPECTED REV', 'EXP AVG RATE', 'OCCUPANCY %',"
                          " 'EXPECTED ARRIVEL', 'EXPECTED DEPARTURE'])[V.ROWNO]");
}

// The printed measures of the outlets :APLACE_FROM to :APLACE_TO (9999 the TOTAL outlet),
// numbers per day D_01 .. D_31 and the month in D_TTL.
QString printedSql()
{
    QString days;
    for (int n = 1; n <= 31; ++n)
        days += QStringLiteral(" MAX(V.VAL) FILTER (WHERE V.DAY = '%1') AS D_%1,")
                    .arg(n, 2, 10, QLatin1Char('0'));
    return forecastMeasures() +
           QStringLiteral(
               "SELECT CASE WHEN V.UPJANG_CODE = '9999' THEN 'TOTAL' ELSE NVL(J.UPJANG_ENG_NAME, V.UPJANG_CODE) END AS UPJANG_ENG_NAME, ") +
           measureNames() + QStringLiteral(" AS ROWNO_NAME,") + days +
           QStringLiteral(" MAX(V.VAL) FILTER (WHERE V.DAY = 'TOTAL') AS D_TTL, V.UPJANG_CODE, V.ROWNO\n"
                          "FROM V LEFT JOIN JA010MS J ON J.UPJANG_CODE = V.UPJANG_CODE\n"
                          "WHERE V.UPJANG_CODE BETWEEN :APLACE_FROM AND :APLACE_TO\n"
                          "GROUP BY V.UPJANG_CODE, J.UPJANG_ENG_NAME, V.ROWNO\n"
                          "ORDER BY V.UPJANG_CODE, V.ROWNO");
}

// The family hotel (the site's) by membership kind: full and master members' rooms
// (exclusive code 02) and the general rooms (01), each its rooms on the book and its
// occupancy, counted as the screen counts them.
QString familySql()
{
    QString days;
    for (int n = 1; n <= 31; ++n)
        days += QStringLiteral(" MAX(V.VAL) FILTER (WHERE V.DAY = '%1') AS D_%1,")
                    .arg(n, 2, 10, QLatin1Char('0'));
    return QStringLiteral(
               "WITH M AS (SELECT CAST(DATE_TRUNC('month', TO_DATE(:AMONTH_DATE, 'YYYYMMDD')) AS DATE) AS F),\n"
               "DAYS AS (SELECT TO_CHAR(G, 'YYYYMMDD') AS D FROM M,"
               " generate_series(M.F, M.F + INTERVAL '1 month' - INTERVAL '1 day', INTERVAL '1 day') G),\n"
               "P AS (SELECT K.ITEM1 AS PLACE, GREATEST(NVL(Z.TASK_DATE, :ABUSINESS_DATE),"
               " SUBSTR(:AMONTH_DATE, 1, 6) || '01') AS B FROM ZX010MS K"
               " LEFT JOIN DZ010MS Z ON Z.UPJANG_CODE = K.ITEM1 WHERE K.HEAD = 'DX100' AND K.DETAIL = '01'),\n"
               "A AS (SELECT R.EXCLUSIVE_CODE AS K, R.TASK_DATE AS D,"
               " SUM(R.ROOM_CNT - R.BROKEN_CNT - R.INVENTORY_CNT) AS AVAIL, SUM(R.STAY_CNT) AS BOOK"
               " FROM DE020MS R JOIN DAYS ON DAYS.D = R.TASK_DATE JOIN P ON P.PLACE = R.UPJANG_CODE"
               " WHERE R.TASK_DATE < P.B AND R.TASK_DATE BETWEEN %1 AND %2 AND R.EXCLUSIVE_CODE IN ('01', '02')"
               " GROUP BY 1, 2\n"
               " UNION ALL SELECT X.EXCLUSIVE_CODE, X.USE_DATE, SUM(X.USE_CNT - X.INVENTORY_CNT - X.DEFECT_CNT),"
               " SUM(X.STAY_CNT + X.PLAN_STAY_CNT + X.IN_PLAN_CNT - X.OUT_PLAN_CNT)"
               " FROM CX020MS X JOIN DAYS ON DAYS.D = X.USE_DATE JOIN P ON P.PLACE = X.UPJANG_CODE"
               " WHERE X.USE_DATE >= P.B AND X.USE_DATE BETWEEN %1 AND %2 AND X.EXCLUSIVE_CODE IN ('01', '02')"
               " GROUP BY 1, 2),\n"
               "G AS (SELECT K, CASE WHEN GROUPING(D) = 1 THEN 'TOTAL' ELSE SUBSTR(D, 7, 2) END AS DAY,"
               " SUM(AVAIL) AS AVAIL, SUM(BOOK) AS BOOK FROM A GROUP BY K, ROLLUP (D)),\n"
               "V AS (SELECT G.K, G.DAY, N.ROWNO, CASE WHEN N.ROWNO = 1 THEN G.BOOK WHEN G.BOOK = 0 THEN 0"
               " WHEN G.AVAIL = 0 THEN NULL ELSE ROUND(G.BOOK * 100.0 / G.AVAIL, 1) END AS VAL"
               " FROM G CROSS JOIN generate_series(1, 2) AS N(ROWNO))\n")
               .arg(monthFirst(), monthLast()) +
           QStringLiteral(
               "SELECT CASE WHEN V.K = '02' THEN 'Family' ELSE '' END AS UPJANG_ENG_NAME,"
               " CASE WHEN V.ROWNO = 2 THEN 'OCCUPANCY %' WHEN V.K = '02' THEN 'FULL & MASTER' ELSE 'GENERAL' END"
               " AS ROWNO_NAME,") +
           days +
           QStringLiteral(" MAX(V.VAL) FILTER (WHERE V.DAY = 'TOTAL') AS D_TTL, V.K, V.ROWNO\n"
                          "FROM V GROUP BY V.K, V.ROWNO\n"
                          "ORDER BY V.K DESC, V.ROWNO");
}

// A part of the printed composites: its month, outlets and bands.
struct ForecastPart
{
    const char *id;
    bool secondMonth;
    QString placeFrom, placeTo; // empty: the family hotel by membership kind
    QString title;              // the title band's; empty: no title band
    bool header;                // the month's day heads
};

const QList<ForecastPart> kDEP080{
    {"DEP081", false, QStringLiteral("0000"), QStringLiteral("9998"), QStringLiteral("2 MONTHS FORECAST"),
     true},
    {"DEP082", false, QStringLiteral("9999"), QStringLiteral("9999"), {}, false},
    {"DEP083", true, QStringLiteral("0000"), QStringLiteral("9998"), {}, true},
    {"DEP084", true, QStringLiteral("9999"), QStringLiteral("9999"), {}, false}};
const QList<ForecastPart> kDEP100{
    {"DEP091", false, QStringLiteral("1001"), QStringLiteral("1001"), QStringLiteral("ONE MONTHS FORECAST"),
     true},
    {"DEP095", false, {}, {}, {}, false},
    {"DEP097", false, QStringLiteral("1002"), QStringLiteral("1003"), {}, false},
    {"DEP092", false, QStringLiteral("9999"), QStringLiteral("9999"), {}, false}};

// "yyyy년 mm월 dd일 [DAY]"
QString saleDate(const QString &date8)
{
    return QStringLiteral("%1년 %2월 %3일 [%4]")
        .arg(date8.left(4), date8.mid(4, 2), date8.mid(6, 2), GetDayOfWeekShort(date8));
}

} // namespace

const QStringList TfrmDES080::ForecastNotes{
    QStringLiteral(
        "* FROM THE BUSINESS DATE : RMS ON THE BOOK OF THE ROOM INVENTORY FORECAST, EXPECTED REV OF THE"
        " RESERVATIONS' DAILY RATES (ONE A RESERVATION; STAYS IN HOUSE NOT COUNTED), NET OF MEALS, SVC AND TAX"),
    QStringLiteral(
        "* DAILY ROOMS REPORT : RESERVATIONS TO ARRIVE (ROOMS X DAILY RATE) AND STAYS IN HOUSE (NIGHTLY RATE)")};

QString TfrmDES080::MonthSql()
{
    return forecastMeasures() +
           QStringLiteral(
               "SELECT CASE WHEN V.UPJANG_CODE = '9999' THEN 'TOTAL' ELSE NVL(J.UPJANG_ENG_NAME, V.UPJANG_CODE) END"
               " AS UPJANG_ENG_NAME,"
               " ") +
           measureNames() + QStringLiteral(" AS ROWNO_NAME,\n/*days*/ ") +
           dayCell(QStringLiteral("TOTAL"), QStringLiteral("TOTAL")) +
           QStringLiteral(", V.UPJANG_CODE, V.ROWNO,"
                          " DENSE_RANK() OVER (ORDER BY V.UPJANG_CODE) AS RNK\n"
                          "FROM V LEFT JOIN JA010MS J ON J.UPJANG_CODE = V.UPJANG_CODE\n"
                          "GROUP BY V.UPJANG_CODE, J.UPJANG_ENG_NAME, V.ROWNO\n"
                          "ORDER BY V.UPJANG_CODE, V.ROWNO");
}

TfrmDES080::TfrmDES080(bool currentMonthOnly, QWidget *parent)
    : TInquiryPage(currentMonthOnly ? kDES081 : kDES080, parent), m_currentOnly(currentMonthOnly)
{
    rgrGrid1 = new TRealGrid(panMain);
    rgrGrid1->setObjectName(QStringLiteral("rgrGrid1"));
    rgrGrid1->setOptions(TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoRowSelect);
    // the two months one above the other
    if (auto *row = qobject_cast<QBoxLayout *>(panMain->layout())) {
        const int at = row->indexOf(rgrGrid);
        auto *months = new QWidget(panMain);
        auto *column = new QVBoxLayout(months);
        column->setContentsMargins(0, 0, 0, 0);
        auto *split = new QSplitter(Qt::Vertical, months);
        split->setObjectName(QStringLiteral("splMonths"));
        row->removeWidget(rgrGrid);
        split->addWidget(rgrGrid);
        split->addWidget(rgrGrid1);
        column->addWidget(split, 1);
        // under the grids, what the days to come count
        lblForecastNote = new QLabel(ForecastNotes.join(u'\n'), months);
        lblForecastNote->setObjectName(QStringLiteral("lblForecastNote"));
        lblForecastNote->setWordWrap(true);
        column->addWidget(lblForecastNote);
        row->insertWidget(at, months, 1);
    }
}

void TfrmDES080::FormCreate()
{
    TInquiryPage::FormCreate();
    lblTerm->hide();
    medDateFrom->hide();
    medDateTo->hide();
    // the second month's grid has the first's columns (its days titled at each search)
    rgrGrid1->clearColumns();
    for (const InquiryColumn &c : Columns()) {
        TRealGridColumn &g = rgrGrid1->addColumn(c.title);
        g.setWidth(c.width).setAlignment(c.align).setVisible(!(c.flags & Hidden)).setReadOnly(true);
    }
    const int rnk = ColumnOf(u"RNK");
    rgrGrid->OnDrawRow = [this, rnk](int r, CellPaint &paint) {
        if (!paint.selected && rgrGrid->cellValue(rnk, r).toInt() % 2 == 1)
            paint.color = kAlternate;
    };
    rgrGrid1->OnDrawRow = [this, rnk](int r, CellPaint &paint) {
        if (!paint.selected)
            paint.color = rgrGrid1->cellValue(rnk, r).toInt() % 2 == 1 ? kAlternate : clWindow;
    };
}

void TfrmDES080::BindCriteria(Query &query)
{
    query.bind(u"AUNIT", QStringLiteral("1"));
    query.bind(u"AMONTH_DATE", FirstDate);
    query.bind(u"ABUSINESS_DATE", FirstDate);
    query.bind(u"AHOUSE_USE", QStringLiteral("Y"));
}

void TfrmDES080::bbtSearchClick()
{
    FirstDate = GetTaskDate();
    // the same day a month later, or that month's last day when it is shorter
    SecondDate = QDate::fromString(FirstDate, QStringLiteral("yyyyMMdd"))
                     .addMonths(1)
                     .toString(QStringLiteral("yyyyMMdd"));
    TInquiryPage::bbtSearchClick();
    for (const InquiryRunColumn &c : DayColumns(SecondDate))
        rgrGrid1->column(ColumnOf(c.column.field)).setTitle(c.column.title);
    // every day of the second month is still to come, without house use; a failure
    // reaches the clerk with the first month on screen
    qryQuery1.setConnection(qryQuery.connection());
    qryQuery1.setSql(qryQuery.sql());
    qryQuery1.bind(u"AMONTH_DATE", SecondDate);
    qryQuery1.bind(u"ABUSINESS_DATE", SecondDate.left(6) + QStringLiteral("01"));
    qryQuery1.bind(u"AHOUSE_USE", QStringLiteral("N"));
    qryQuery1.bind(u"AUNIT", QStringLiteral("1"));
    try {
        FillGridFromQuery(*rgrGrid1, qryQuery1);
    } catch (const EDatabaseError &e) {
        // the server's own text means nothing to the clerk; the first month stays (a lost
        // connection has its own message)
        if (e.outage())
            throw;
        rgrGrid1->clearRows();
        ShowErrorDialog(
            QStringLiteral("오류가 발생되었습니다.\r\r%1년 %2월 예측 자료를 조회하지 못했습니다.")
                .arg(SecondDate.left(SecondDate.size() - 4), SecondDate.mid(SecondDate.size() - 4, 2)));
    }
}

std::vector<std::unique_ptr<TSheetReport>> TfrmDES080::CreateParts()
{
    if (FirstDate.isEmpty())
        FirstDate = GetTaskDate();
    if (SecondDate.isEmpty())
        SecondDate = AddOneMonth(FirstDate);
    // thousands of won; the first month with its house use up to the business date, the
    // second from its first day on the forecast
    std::vector<std::unique_ptr<TSheetReport>> parts;
    for (const ForecastPart &def : m_currentOnly ? kDEP100 : kDEP080) {
        const QString date = def.secondMonth ? SecondDate : FirstDate;
        const QString month = QStringLiteral("%1.%2 FORECAST").arg(date.left(4), date.mid(4, 2));
        auto part = std::make_unique<TSheetReport>(
            QStringLiteral("frm") + QLatin1String(def.id), def.title, date.left(6),
            QList<ReportColumn>{{month, QStringLiteral("UPJANG_ENG_NAME"), 90}}, QStringLiteral("ROWNO_NAME"),
            QList<ReportColumn>{{QStringLiteral("TOTAL"), QStringLiteral("D_TTL"), 50}});
        part->qrbHeader->setEnabled(!def.title.isEmpty());
        part->qrlCondition->setCaption(QStringLiteral("SALE DATE : ") + saleDate(FirstDate) +
                                       QStringLiteral("      (UNIT : 1,000 Won)"));
        part->qrbDayHeader->setEnabled(def.header);
        part->qryQuery.setConnection(qryQuery.connection());
        part->qryQuery.setSql(def.placeFrom.isEmpty() ? familySql() : printedSql());
        const QStringList present = part->qryQuery.paramNames();
        const auto bindIf = [&](const QString &name, const QString &value) {
            if (present.contains(name))
                part->qryQuery.bind(name, value);
        };
        bindIf(QStringLiteral("AMONTH_DATE"), date);
        bindIf(QStringLiteral("ABUSINESS_DATE"),
               def.secondMonth ? date.left(6) + QStringLiteral("01") : date);
        bindIf(QStringLiteral("AHOUSE_USE"), def.secondMonth ? QStringLiteral("N") : QStringLiteral("Y"));
        bindIf(QStringLiteral("AUNIT"), QStringLiteral("1000"));
        bindIf(QStringLiteral("APLACE_FROM"), def.placeFrom);
        bindIf(QStringLiteral("APLACE_TO"), def.placeTo);
        part->cdsQuery.open();
        if (&def == &(m_currentOnly ? kDEP100 : kDEP080).last()) {
            const QFont font = ReportFont(QStringLiteral("굴림"), 7);
            const double line = QFontMetricsF(font).height();
            auto *notes = new TQRBand(part->qrpReport, QStringLiteral("qrbNotes"), TQRBand::Type::Summary,
                                      ForecastNotes.size() * (line + 2) + 8);
            for (int i = 0; i < ForecastNotes.size(); ++i)
                ClosingText(notes, QStringLiteral("qrlNote%1").arg(i + 1), ForecastNotes[i], 0,
                            6 + i * (line + 2), 0, font);
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

void TfrmDES080::bbtPrintClick()
{
    TfrmDZS010::bbtPrintClick();
    std::vector<std::unique_ptr<TSheetReport>> parts;
    {
        WaitCursor wait;
        parts = CreateParts();
    }
    QList<TfrmZZP010 *> job;
    LastReports.clear();
    for (const auto &part : parts) {
        job << part.get();
        LastReports << part->programId();
    }
    LastPrintFile = PrintReportsAsOneJob(job, IsPreview(), nullptr);
}
