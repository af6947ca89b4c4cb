/*
 * Lists the comps, house use, and out-of-order and out-of-inventory rooms of one date. Under that
 * list it shows each hotel's day and month-to-date counts and the day's V.I.P arrivals, and it
 * prints all three as one job. listSql builds the shared CTEs that both the screen statement and
 * the printed DEP071 read, each with its own place-name expression. hotelsDef and vipDef each give
 * a part's columns, which shape the two lower grids, and its statement, which bbtSearchClick runs
 * into those grids, so screen and paper read the same rows.
 */
#include "DES070.h"

#include "ClosingReports.h"

#include "app/base/GridFill.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/DZI000.h"
#include "app/forms/ReportJob.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QSplitter>

#include <memory>

using namespace col;

namespace {

// The date's comps and house use in house, the rooms out of order (DG030MS) and out of
// inventory (DA070MS) whose span holds the date: a line per kind, place, name, remark and
// period with its rooms.
QString listSql(const QString &placeName)
{
    // Formats two eight-character yyyymmdd columns as month/day ~ month/day; ends of ...0301 and
    // ...0305 give 03/01 ~ 03/05.
    const QString period = QStringLiteral(
        "SUBSTR(%1, 5, 2) || '/' || SUBSTR(%1, 7, 2) || ' ~ ' || SUBSTR(%2, 5, 2) || '/' || SUBSTR(%2, 7, 2)");
    // The text starts at L, so callers prepend WITH. A stay counts when it is in house over the
    // night (in on or before the date, out after it) and not cancelled. DG030MS spans include
    // their last day, while DA070MS spans end before it. Broken rooms take their place from
    // DZ020MS by room number, and a fixed phrase is stripped from the remarks. Grouping by all
    // five text columns folds rooms of one name, remark and period into one line, so two such
    // rooms give ROOM_CNT 2. The inner join to JA010MS drops lines whose place is missing there.
    return QStringLiteral(
               "L AS (SELECT A.GUEST_TYPE AS KIND, A.UPJANG_CODE, A.GUEST_NAME AS NAME,"
               " REPLACE(NVL(A.REMARKS, ''), '비예약입실', '') AS REMARKS, %1 AS PERIOD, COUNT(*) AS ROOM_CNT"
               " FROM DA010MS A WHERE A.CHECKIN_DATE <= :ATASK_DATE AND A.CHECKOUT_DATE > :ATASK_DATE"
               " AND A.MANAGE_NO > 0 AND A.OUT_YN <> 'C' AND A.GUEST_TYPE IN ('900', '910') GROUP BY 1, 2, 3, 4, 5"
               " UNION ALL SELECT '990', R.UPJANG_CODE, G.BROKEN_REMARKS, '', %2, COUNT(*)"
               " FROM DG030MS G JOIN DZ020MS R ON R.ROOM_NO = G.ROOM_NO"
               " WHERE G.DATE_FROM <= :ATASK_DATE AND G.DATE_TO >= :ATASK_DATE GROUP BY 1, 2, 3, 4, 5"
               " UNION ALL SELECT '991', H.UPJANG_CODE, H.REMARKS, '', %3, COUNT(*) FROM DA070MS H"
               " WHERE H.DATE_FROM <= :ATASK_DATE AND H.DATE_TO > :ATASK_DATE AND H.CANCEL_YN <> 'Y'"
               " GROUP BY 1, 2, 3, 4, 5),"
               " N AS (SELECT L.*, CASE L.KIND WHEN '900' THEN 'COMP' WHEN '910' THEN 'H/U' WHEN '990' THEN 'O.O.O'"
               " ELSE 'O.O.I' END AS GUBUN_NAME, %4 AS OUTLET_NAME FROM L JOIN JA010MS J ON J.UPJANG_CODE = L.UPJANG_CODE)")
        .arg(period.arg(QStringLiteral("A.CHECKIN_DATE"), QStringLiteral("A.CHECKOUT_DATE")),
             period.arg(QStringLiteral("G.DATE_FROM"), QStringLiteral("G.DATE_TO")),
             period.arg(QStringLiteral("H.DATE_FROM"), QStringLiteral("H.DATE_TO")), placeName);
}

// The screen version names each place by UPJANG_NAME and sorts by kind, place code, then name.
const InquiryPage kDES070{
    .name = QStringLiteral("frmDES070"),
    .caption = QStringLiteral("NO-SHOW, CXL, H/U, COMP, O.O.O, O.O.I"),
    .period = Period::OneDate,
    .periodTitle = QStringLiteral("Sale Date"),
    .sql = QStringLiteral("WITH ") + listSql(QStringLiteral("J.UPJANG_NAME")) +
           QStringLiteral(
               "\nSELECT  KIND, GUBUN_NAME, UPJANG_CODE, OUTLET_NAME, NAME AS GUEST_NAME, ROOM_CNT, REMARKS,"
               " PERIOD FROM N\nORDER BY KIND, UPJANG_CODE, NAME"),
    .columns = {TextCol(QStringLiteral("Description"), QStringLiteral("GUBUN_NAME")),
                TextCol(QStringLiteral("영업장"), QStringLiteral("OUTLET_NAME"), 100),
                TextCol(QStringLiteral("Guest Name / Room No."), QStringLiteral("GUEST_NAME"), 200),
                AmountCol(QStringLiteral("No. Rms"), QStringLiteral("ROOM_CNT"), 60),
                TextCol(QStringLiteral("Reason / Affilation"), QStringLiteral("REMARKS"), 240),
                CenterCol(QStringLiteral("Period"), QStringLiteral("PERIOD"), 110)},
    // printed as the three-part composite (bbtPrintClick)
    .report = {QStringLiteral("DEP070"), QStringLiteral("NO-SHOW, CXL, H/U, COMP, O.O.O, O.O.I REPORT")}};

QString placeOf()
{
    // A scalar subquery for the current place's English name, or else its plain name; the
    // statement that embeds it must bind :AUPJANG_CODE.
    return QStringLiteral(
        "(SELECT NVL(UPJANG_ENG_NAME, UPJANG_NAME) FROM JA010MS WHERE UPJANG_CODE = :AUPJANG_CODE)");
}

ClosingReportDef listDef()
{
    // The list again, with the English place name upper-cased, HOTEL removed and the ends trimmed,
    // so SEA HOTEL prints as SEA. Each kind's sub total row carries place code '9999' and SUB_YN
    // 'Y', which boldField and boldValue print in bold. Ordering by kind, place code and name sets
    // it after every line of its kind whose code sorts below '9999'.
    ClosingReportDef d;
    d.id = QStringLiteral("DEP071");
    d.caption = QStringLiteral("NO-SHOW, CXL, H/U, COMP, O.O.O, O.O.I REPORT");
    d.title = d.caption;
    d.koreanDate = true;
    d.boldField = QStringLiteral("SUB_YN");
    d.boldValue = QStringLiteral("Y");
    const QString with = QStringLiteral("WITH ") +
                         listSql(QStringLiteral("TRIM(REPLACE(UPPER(J.UPJANG_ENG_NAME), 'HOTEL', ''))"));
    // reads the date's list with a sub total per kind
    d.sql =
        with +
        QStringLiteral(
            " SELECT KIND, GUBUN_NAME, UPJANG_CODE, OUTLET_NAME, NAME AS GUEST_NAME, ROOM_CNT, REMARKS, PERIOD,"
            " 'N' AS SUB_YN FROM N"
            " UNION ALL SELECT KIND, MAX(GUBUN_NAME), '9999', 'Sub Total', NULL, SUM(ROOM_CNT), NULL, NULL, 'Y'"
            " FROM N GROUP BY KIND ORDER BY 1, 3, 5");
    // One row: the place's name and the room count over every line, or 0 when the date has none.
    d.totalSql = with + QStringLiteral(" SELECT %1 AS UPJANG_NAME, 'Grand Total' AS GUBUN_NAME,"
                                       " (SELECT NVL(SUM(ROOM_CNT), 0) FROM N) AS ROOM_CNT")
                            .arg(placeOf());
    d.columns = {ClosingName(QStringLiteral("Description"), QStringLiteral("GUBUN_NAME"), 70),
                 ClosingName(QString(), QStringLiteral("OUTLET_NAME"), 80),
                 ClosingName(QStringLiteral("Guest Name / Room No."), QStringLiteral("GUEST_NAME"), 160),
                 ClosingFigure(QStringLiteral("No. Rms"), QStringLiteral("ROOM_CNT"), 44),
                 ClosingName(QStringLiteral("Reason / Affiliation"), QStringLiteral("REMARKS"), 220),
                 ClosingName(QStringLiteral("Period"), QStringLiteral("PERIOD"), 90)};
    return d;
}

ClosingReportDef hotelsDef()
{
    ClosingReportDef d;
    d.id = QStringLiteral("DEP072");
    d.caption = QStringLiteral("NO-SHOW, CXL, H/U, COMP, O.O.O, O.O.I");
    d.title = d.caption;
    QStringList sums;
    QList<ReportColumn> c{ClosingName(QStringLiteral("HOTEL"), QStringLiteral("HOTEL"), 110)};
    // Two periods times six measures give twelve sums and twelve figure columns after HOTEL. The
    // LEFT JOIN keeps a hotel with no day-close rows in the month, which then shows zeros.
    for (const auto &[p, cond, group] : QList<std::tuple<QString, QString, QString>>{
             {QStringLiteral("TODAY"), QStringLiteral("= :ATASK_DATE"), QStringLiteral("TODAY")},
             {QStringLiteral("MTD"),
              QStringLiteral("BETWEEN SUBSTR(:ATASK_DATE, 1, 6) || '01' AND :ATASK_DATE"),
              QStringLiteral("M.T.D")}})
        for (const auto &[field, title, name] : QList<std::tuple<QString, QString, QString>>{
                 {QStringLiteral("NOSHOW_CNT"), QStringLiteral("NO-SHOW"), QStringLiteral("NOSHOW")},
                 {QStringLiteral("CANCEL_CNT"), QStringLiteral("CXL"), QStringLiteral("CXL")},
                 {QStringLiteral("COMP_CNT"), QStringLiteral("COMP"), QStringLiteral("COMP")},
                 {QStringLiteral("HOUSEUSE_CNT"), QStringLiteral("H/U"), QStringLiteral("HU")},
                 {QStringLiteral("BROKEN_CNT"), QStringLiteral("O.O.O"), QStringLiteral("OOO")},
                 {QStringLiteral("INVENTORY_CNT"), QStringLiteral("O.O.I"), QStringLiteral("OOI")}}) {
            // For example, TODAY with NOSHOW_CNT gives NVL(SUM(C.NOSHOW_CNT) FILTER (WHERE
            // C.TASK_DATE = :ATASK_DATE), 0) AS TODAY_NOSHOW; that alias is the field of the
            // column added next.
            sums << QStringLiteral("NVL(SUM(C.%1) FILTER (WHERE C.TASK_DATE %2), 0) AS %3_%4")
                        .arg(field, cond, p, name);
            // The month group's printed label is M.T.D; the screen grid shows it as MTD.
            c << ClosingFigure(title, p + u'_' + name, 46, group);
        }
    // reads the day close's rooms (DE020MS) of the three hotels: the day and the month to date
    d.sql = QStringLiteral("SELECT NVL(J.UPJANG_ENG_NAME, J.UPJANG_NAME) AS HOTEL, %1 FROM JA010MS J"
                           " LEFT JOIN DE020MS C ON C.UPJANG_CODE = J.UPJANG_CODE"
                           " AND C.TASK_DATE BETWEEN SUBSTR(:ATASK_DATE, 1, 6) || '01' AND :ATASK_DATE"
                           " WHERE J.UPJANG_CODE IN ('1001', '1002', '1003')"
                           " GROUP BY J.UPJANG_CODE, J.UPJANG_ENG_NAME, J.UPJANG_NAME ORDER BY J.UPJANG_CODE")
                .arg(sums.join(QStringLiteral(", ")));
    d.totalSql = QStringLiteral("SELECT %1 AS UPJANG_NAME").arg(placeOf());
    d.columns = c;
    return d;
}

ClosingReportDef vipDef()
{
    // Check-ins on the date that are marked V.I.P and not cancelled, at every place, ordered by
    // place code and room.
    ClosingReportDef d;
    d.id = QStringLiteral("DEP073");
    d.caption = QStringLiteral("TODAY V.I.P ARRIVAL");
    d.title = d.caption;
    // reads the day's V.I.P registrations of every place
    d.sql = QStringLiteral("SELECT NVL(J.UPJANG_ENG_NAME, J.UPJANG_NAME) AS HOTEL, A.ROOM_NO, A.GUEST_NAME"
                           " FROM DA010MS A JOIN JA010MS J ON J.UPJANG_CODE = A.UPJANG_CODE"
                           " WHERE A.CHECKIN_DATE = :ATASK_DATE AND A.VIP_YN = 'Y' AND A.OUT_YN <> 'C'"
                           " ORDER BY A.UPJANG_CODE, A.ROOM_NO");
    d.totalSql = QStringLiteral("SELECT %1 AS UPJANG_NAME").arg(placeOf());
    d.columns = {ClosingName(QStringLiteral("HOTEL"), QStringLiteral("HOTEL"), 140),
                 ClosingName(QStringLiteral("ROOM"), QStringLiteral("ROOM_NO"), 60),
                 ClosingName(QStringLiteral("GUEST"), QStringLiteral("GUEST_NAME"), 200)};
    return d;
}

} // namespace

TfrmDES070::TfrmDES070(QWidget *parent) : TInquiryPage(kDES070, parent)
{
    // Builds a read-only grid from a part's columns. Text columns take 1.2 times their paper
    // width, so HOTEL's 110 becomes 132, and figure columns take a fixed 58.
    const auto grid = [this](const QString &name, const QList<ReportColumn> &columns) {
        auto *g = new TRealGrid(panMain);
        g->setObjectName(name);
        g->setOptions(TCustomRealGrid::wgoArrowMove | TCustomRealGrid::wgoRowSelect);
        for (const ReportColumn &c : columns) {
            const bool text = c.align == Qt::AlignLeft;
            TRealGridColumn &col = g->addColumn(c.title);
            col.setFieldName(c.field).setWidth(text ? c.width * 1.2 : 58).setReadOnly(true);
            col.setAlignment(c.align);
            if (!c.group.isEmpty())
                col.setGroup(c.group == QLatin1String("M.T.D") ? QStringLiteral("MTD") : c.group);
        }
        return g;
    };
    rgrHotels = grid(QStringLiteral("rgrHotels"), hotelsDef().columns);
    rgrVIP = grid(QStringLiteral("rgrVIP"), vipDef().columns);
    // the list above, the hotels and the V.I.P arrivals side by side below
    if (auto *row = qobject_cast<QBoxLayout *>(panMain->layout())) {
        const int at = row->indexOf(rgrGrid);
        auto *split = new QSplitter(Qt::Vertical, panMain);
        split->setObjectName(QStringLiteral("splDES070"));
        row->removeWidget(rgrGrid);
        split->addWidget(rgrGrid);
        auto *below = new QSplitter(Qt::Horizontal, split);
        below->addWidget(rgrHotels);
        below->addWidget(rgrVIP);
        below->setStretchFactor(0, 3);
        below->setStretchFactor(1, 2);
        split->addWidget(below);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 1);
        row->insertWidget(at, split, 1);
    }
}

void TfrmDES070::bbtSearchClick()
{
    // The base search fills the list first. The two lower grids then run on its connection with
    // only the date bound, the one parameter both statements read.
    TInquiryPage::bbtSearchClick();
    const QString date = medDateFrom->value();
    for (const auto &[query, grid, sql] : {std::tuple{&m_qryHotels, rgrHotels, hotelsDef().sql},
                                           std::tuple{&m_qryVIP, rgrVIP, vipDef().sql}}) {
        query->setConnection(qryQuery.connection());
        query->setSql(sql);
        query->bind(u"ATASK_DATE", date);
        FillGridFromQuery(*grid, *query);
    }
}

void TfrmDES070::FormCreate()
{
    TInquiryPage::FormCreate();
    // The date starts on the day before the business date.
    medDateFrom->setValue(AddDays(GetTaskDate(), -1));
}

void TfrmDES070::bbtPrintClick()
{
    // Calls TfrmDZS010's handler by name rather than going through TInquiryPage, then prints the
    // three parts built below.
    TfrmDZS010::bbtPrintClick();
    const QString date = medDateFrom->value();
    // parts owns the reports while job holds plain pointers to them, so the reports stay alive
    // until PrintReportsAsOneJob returns and are freed when the method ends.
    std::vector<std::unique_ptr<TClosingReport>> parts;
    QList<TfrmZZP010 *> job;
    LastReports.clear();
    {
        // The wait cursor covers only opening the three parts, and it is gone before printing or
        // preview starts.
        WaitCursor wait;
        for (const ClosingReportDef &def : {listDef(), hotelsDef(), vipDef()}) {
            auto part = std::make_unique<TClosingReport>(def);
            part->Open(date, CurUpjangCode);
            job << part.get();
            // LastReports ends as DEP071, DEP072, DEP073, in print order.
            LastReports << def.id;
            parts.push_back(std::move(part));
        }
    }
    LastPrintFile = PrintReportsAsOneJob(job, IsPreview(), nullptr);
}
