#include "DES080.h"

#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Session.h"
#include "platform/RealGrid.h"

#include <QBoxLayout>
#include <QDate>
#include <QSplitter>

using namespace col;

namespace {

// Every other outlet's rows on money green, so that outlets alternate.
constexpr TColor kAlternate = 12639424;

QString dayField(int n) { return QStringLiteral("DATE_%1").arg(n, 2, 10, QLatin1Char('0')); }

// The day's measure, the occupancy with one decimal, the rest whole and grouped.
QString dayCell(const QString &day, const QString &field)
{
    return QStringLiteral("TO_CHAR(MAX(V.VAL) FILTER (WHERE V.DAY = '%1'),"
                          " CASE WHEN V.ROWNO = 4 THEN 'FM990.0' ELSE 'FM999,999,999,990' END) AS %2")
        .arg(day, field);
}

QList<InquiryColumn> monthColumns()
{
    QList<InquiryColumn> cols{
        {.title = QStringLiteral("OUTLET"), .field = QStringLiteral("UPJANG_ENG_NAME"), .width = 110},
        {.title = QStringLiteral("ITEM"), .field = QStringLiteral("ROWNO_NAME"), .width = 130},
        {.title = QStringLiteral("TOTAL"), .field = QStringLiteral("TOTAL"), .width = 90, .align = Right}};
    for (const char *hidden : {"UPJANG_CODE", "ROWNO", "RNK"})
        cols.append({.title = QLatin1String(hidden), .field = QLatin1String(hidden), .width = 0, .flags = Hidden});
    return cols;
}

const InquiryPage kDES080{
    .name = QStringLiteral("frmDES080"),
    .caption = QStringLiteral("2 Months Forecast"),
    .period = Period::None,
    .sql = TfrmDES080::MonthSql(),
    .columns = monthColumns(),
    .runs = {{.after = QStringLiteral("ROWNO_NAME"),
              .marker = QStringLiteral("/*days*/"),
              .columns = [](const TInquiryPage &) { return TfrmDES080::DayColumns(GetTaskDate()); }}}};

const InquiryPage kDES081 = [] {
    InquiryPage p = kDES080;
    p.name = QStringLiteral("frmDES081");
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
        out << InquiryRunColumn{{.title = title, .field = dayField(n), .width = 70, .align = Right},
                                dayCell(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), dayField(n))};
    }
    return out;
}

QString TfrmDES080::MonthSql()
{
    // Closed days (before the business date) from the day close's aggregates, the rest
    // from the forecast, the house-use reservations and stays, and the reservations' daily
    // rates net of meals and taxes. The cube gives each outlet's month (TOTAL column) and
    // the outlets' sum (outlet 9999).
    return QStringLiteral(
               "WITH M AS (SELECT CAST(DATE_TRUNC('month', TO_DATE(:AMONTH_DATE, 'YYYYMMDD')) AS DATE) AS "
               "F),\n"
               "DAYS AS (SELECT TO_CHAR(G, 'YYYYMMDD') AS D FROM M,"
               " generate_series(M.F, M.F + INTERVAL '1 month' - INTERVAL '1 day', INTERVAL '1 day') G),\n"
               "ACT AS (SELECT R.UPJANG_CODE, R.TASK_DATE AS D, SUM(R.ROOM_CNT - R.BROKEN_CNT - "
               "R.INVENTORY_CNT) AS AVAIL,"
               " SUM(R.STAY_CNT) AS BOOK, SUM(R.HOUSEUSE_CNT) AS HU, SUM(R.CHECKIN_CNT) AS ARR,"
               " SUM(R.CHECKOUT_CNT) AS DEP, 0 AS REV"
               " FROM DE020MS R JOIN DAYS ON DAYS.D = R.TASK_DATE WHERE R.TASK_DATE < :ABUSINESS_DATE GROUP "
               "BY 1, 2\n"
               " UNION ALL SELECT S.UPJANG_CODE, S.TASK_DATE, 0, 0, 0, 0, 0, SUM(S.NET_AMT)"
               " FROM DE030MS S JOIN DAYS ON DAYS.D = S.TASK_DATE WHERE S.TASK_DATE < :ABUSINESS_DATE GROUP "
               "BY 1, 2),\n"
               // the main hotel's plan counts are kept per exclusive code over the same rooms
               "FT AS (SELECT X.UPJANG_CODE, X.USE_DATE AS D, X.ROOM_TYPE,"
               " SUM(X.USE_CNT - X.INVENTORY_CNT - X.DEFECT_CNT) AS AVAIL, SUM(X.STAY_CNT) AS STAY,"
               " CASE WHEN X.UPJANG_CODE = '1001' THEN MAX(X.PLAN_STAY_CNT) ELSE SUM(X.PLAN_STAY_CNT) END AS "
               "PS,"
               " CASE WHEN X.UPJANG_CODE = '1001' THEN MAX(X.IN_PLAN_CNT) ELSE SUM(X.IN_PLAN_CNT) END AS PI,"
               " CASE WHEN X.UPJANG_CODE = '1001' THEN MAX(X.OUT_PLAN_CNT) ELSE SUM(X.OUT_PLAN_CNT) END AS PO"
               " FROM CX020MS X JOIN DAYS ON DAYS.D = X.USE_DATE WHERE X.USE_DATE >= :ABUSINESS_DATE GROUP "
               "BY 1, 2, 3),\n"
               "FC AS (SELECT UPJANG_CODE, D, SUM(AVAIL), SUM(STAY + PS + PI - PO), 0, SUM(PI), SUM(PO), 0"
               " FROM FT GROUP BY 1, 2),\n"
               "HUF AS (SELECT C.UPJANG_CODE, DAYS.D, 0, 0, SUM(C.ROOM_CNT - C.CHECKIN_ROOM_CNT), 0, 0, 0"
               " FROM CA010MS C JOIN DAYS ON DAYS.D >= C.CHECKIN_DATE AND DAYS.D < C.CHECKOUT_DATE"
               " WHERE C.STATUS_CODE IN ('R', 'U') AND C.GUEST_TYPE = '910' AND DAYS.D >= :ABUSINESS_DATE"
               " AND :AHOUSE_USE = 'Y' GROUP BY 1, 2\n"
               " UNION ALL SELECT A.UPJANG_CODE, DAYS.D, 0, 0, COUNT(*), 0, 0, 0"
               " FROM DA010MS A JOIN DAYS ON DAYS.D >= A.CHECKIN_DATE AND DAYS.D < A.CHECKOUT_DATE"
               " WHERE A.GUEST_TYPE = '910' AND A.OUT_YN IN ('Y', 'N') AND A.MANAGE_NO > 0"
               " AND DAYS.D >= :ABUSINESS_DATE AND :AHOUSE_USE = 'Y' GROUP BY 1, 2),\n"
               "RV AS (SELECT C.UPJANG_CODE, R.USE_DATE, 0, 0, 0, 0, 0, SUM(ROUND((R.UNIT_AMT - "
               "NVL(P.FNB_AMT, 0)) / 1.21))"
               " FROM CA010MS C JOIN CA011DT R ON R.RSV_NO = C.RSV_NO AND R.USE_DATE >= C.CHECKIN_DATE"
               " AND R.USE_DATE < C.CHECKOUT_DATE JOIN DAYS ON DAYS.D = R.USE_DATE"
               " LEFT JOIN DZ080MS P ON P.UPJANG_CODE = C.UPJANG_CODE AND P.SEASON_CODE = R.MENU_ITEM1"
               " AND P.GUEST_TYPE = R.MENU_ITEM2"
               " WHERE C.STATUS_CODE IN ('R', 'U') AND R.USE_DATE >= :ABUSINESS_DATE GROUP BY 1, 2),\n"
               "A AS (SELECT * FROM ACT UNION ALL SELECT * FROM FC UNION ALL SELECT * FROM HUF UNION ALL "
               "SELECT * FROM RV),\n"
               "G AS (SELECT CASE WHEN GROUPING(UPJANG_CODE) = 1 THEN '9999' ELSE UPJANG_CODE END AS "
               "UPJANG_CODE,"
               " CASE WHEN GROUPING(D) = 1 THEN 'TOTAL' ELSE SUBSTR(D, 7, 2) END AS DAY,"
               " SUM(AVAIL) AS AVAIL, SUM(BOOK) AS BOOK, SUM(HU) AS HU, SUM(ARR) AS ARR, SUM(DEP) AS DEP, "
               "SUM(REV) AS REV"
               " FROM A GROUP BY CUBE (UPJANG_CODE, D)),\n"
               // the average rate is revenue per paying room (on the book less house use);
               // occupancy with no available rooms has no value
               "V AS (SELECT G.UPJANG_CODE, G.DAY, N.ROWNO, CASE N.ROWNO WHEN 1 THEN G.BOOK WHEN 2 THEN G.REV"
               " WHEN 3 THEN CASE WHEN G.BOOK - G.HU <= 0 THEN 0 ELSE ROUND(G.REV / (G.BOOK - G.HU)) END"
               " WHEN 4 THEN CASE WHEN G.BOOK = 0 THEN 0 WHEN G.AVAIL = 0 THEN NULL"
               " ELSE ROUND(G.BOOK * 100.0 / G.AVAIL, 1) END"
               " WHEN 5 THEN G.ARR ELSE G.DEP END AS VAL"
               " FROM G CROSS JOIN generate_series(1, 6) AS N(ROWNO))\n"
               "SELECT CASE WHEN V.UPJANG_CODE = '9999' THEN 'TOTAL' ELSE NVL(J.UPJANG_ENG_NAME, "
               "V.UPJANG_CODE) END"
               " AS UPJANG_ENG_NAME,"
               " (ARRAY['RMS ON THE BOOK', 'EXPECTED REV', 'EXP AVG RATE', 'OCCUPANCY %', 'EXPECTED ARRIVEL',"
               " 'EXPECTED DEPARTURE'])[V.ROWNO] AS ROWNO_NAME,\n/*days*/ ") +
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
        auto *split = new QSplitter(Qt::Vertical, panMain);
        split->setObjectName(QStringLiteral("splMonths"));
        row->removeWidget(rgrGrid);
        split->addWidget(rgrGrid);
        split->addWidget(rgrGrid1);
        row->insertWidget(at, split, 1);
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
    query.bind(u"AMONTH_DATE", FirstDate);
    query.bind(u"ABUSINESS_DATE", FirstDate);
    query.bind(u"AHOUSE_USE", QStringLiteral("Y"));
}

void TfrmDES080::bbtSearchClick()
{
    FirstDate = GetTaskDate();
    // the same day a month later, or that month's last day when it is shorter
    SecondDate = QDate::fromString(FirstDate, QStringLiteral("yyyyMMdd")).addMonths(1).toString(QStringLiteral("yyyyMMdd"));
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
    FillGridFromQuery(*rgrGrid1, qryQuery1);
}
