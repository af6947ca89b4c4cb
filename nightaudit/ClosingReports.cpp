/*
 * Builds night-audit closing reports from a ClosingReportDef. TClosingReport's constructor lays
 * out the bands from the definition: a header with the place line, dates and optional approval
 * boxes; grouped column titles; one or two detail bands; and a summary band with the total line
 * and notes. Open must come after construction: it binds the date, place and extra parameters into
 * the main and total queries, opens them, and then sets and fits the captions. The Def functions
 * assemble each report's SQL from shared fragments (the date windows W, window sums, room sums and
 * measures) and its column list. The total comes from totalSql, or, with totalLast, is the main
 * query's last row moved into the total dataset.
 */
#include "ClosingReports.h"

#include "app/base/Helpers.h"
#include "app/base/ZZD000.h"

#include <QFontMetricsF>

namespace {

const double kNameWidth = 120;

// The width argument is the right end, not the length, so the line runs from left to width. With
// left 20 and width 84 the line is 64 long starting at 20.
TQRShape *rule(TQRBand *band, const QString &name, double top, double width, const QColor &colour,
               double left = 0)
{
    auto *s = new TQRShape(band, name, TQRShape::Shape::HorzLine);
    s->setPen(colour, 0.5);
    s->setGeometry(left, top, width - left, 1);
    return s;
}

// The place's line of the header on one line while it fits left of the approval boxes (or
// across the page without them), else wrapped over lines there; what prints under it moves
// down by the lines it adds.
void fitPlaceLine(TQRBand &header, TQRLabel &place, double pageWidth)
{
    // The right limit is the page width unless the band holds the shape named exactly
    // "qrsApproval" (the side box; the boxes next to it have numbered names). In that case the
    // limit is that box's left edge minus an 8 gap.
    double end = pageWidth;
    for (const TQRPrintable *p : header.printables())
        if (p->objectName() == u"qrsApproval")
            end = p->left() - 8;
    const QString text = place.caption();
    // Worked example: line height 12, room 300 and a caption 400 wide give wraps true; if the
    // wrapped rect is 24 high and the label was 12 high, added is 12. A caption that fits gets one
    // line's height, and with the label already one line high added is 0.
    const double line = QFontMetricsF(place.font()).height();
    const double room = end - place.left();
    const bool wraps = PrintedWidth(place.font(), text) + 2 > room;
    const double height = wraps ? WrappedRect(place.font(), room, text).height() : line;
    // Comparing with the label's present height makes a repeated Open with the same caption add 0.
    // Going from wrapped to one line gives a negative value that moves everything back up.
    const double added = height - qMax(line, place.geometry().height());
    place.setWordWrap(wraps);
    place.setAutoSize(!wraps);
    // An unwrapped label gets width 0 because auto-size sets its width; a wrapped one is fixed to
    // the room so the text breaks there.
    place.setGeometry(place.left(), place.top(), wraps ? room : 0, height);
    if (qAbs(added) < 0.01)
        return;
    // Only items starting more than 1 below the label's top move down. The approval shapes and
    // labels stay in place, since they are positioned from the band's top and not from the place
    // line.
    for (TQRPrintable *p : header.printables())
        if (p->top() > place.top() + 1 && !p->objectName().startsWith(QLatin1String("qrsApproval")) &&
            !p->objectName().startsWith(QLatin1String("qrlApproval")))
            p->setTop(p->top() + added);
    header.setHeight(header.height() + added);
}

} // namespace

// A name column carries only title, field and width: no group, no format and no alignment of its
// own.
ReportColumn ClosingName(const QString &title, const QString &field, double width)
{
    return ReportColumn{title, field, width};
}

// Figures are right-aligned, and the constructor's cells lambda turns that alignment into
// blank-zero printing.
ReportColumn ClosingFigure(const QString &title, const QString &field, double width, const QString &group,
                           const QString &format)
{
    return ReportColumn{title, field, width, Qt::AlignRight, format, group};
}

// A width of 0 or less means the label auto-sizes to its caption, and the geometry then gets width
// 0. The height is one line of the given font.
TQRLabel *ClosingText(TQRBand *band, const QString &name, const QString &caption, double left, double top,
                      double width, const QFont &font, Qt::Alignment align)
{
    auto *l = new TQRLabel(band, name, caption);
    l->setFont(font);
    l->setAutoSize(width <= 0);
    l->setAlignment(align);
    l->setGeometry(left, top, qMax(width, 0.0), QFontMetricsF(font).height());
    return l;
}

// date8 is read as yyyymmdd: the first four characters are the year, the next two the month and
// the last two the day, followed by the weekday text.
QString SalesDateCaption(const QString &date8)
{
    return QStringLiteral("■ SALES DATE : %1-%2-%3 [%4]")
        .arg(date8.left(4), date8.mid(4, 2), date8.mid(6, 2), GetDayOfWeekText(date8, true));
}

// The total query uses frmZZD000's database when that form exists and gets no database otherwise.
// cdsTotal is tied to qryTotal here, but Open detaches it when the definition has totalLast.
TClosingReport::TClosingReport(const ClosingReportDef &def, QObject *parent)
    : TfrmZZP020(QStringLiteral("frm") + def.id, parent), qryTotal(frmZZD000 ? &frmZZD000->dbsDB : nullptr),
      m_def(def)
{
    cdsTotal.setObjectName(QStringLiteral("cdsTotal"));
    cdsTotal.setQuery(&qryTotal);
    qryQuery.setSql(def.sql);
    qryTotal.setSql(def.totalSql);
    qrlTitle->setCaption(def.title);
    qrpReport->setReportTitle(def.id);
    ArrangeBands();

    // The content width is what the column layout, the print date and the approval boxes are
    // measured against.
    const double width = qrpReport->contentRect().width();
    const QFont normal = ReportFont(QStringLiteral("굴림"), 8);
    const QFont bold = ReportFont(QStringLiteral("굴림"), 8, true);
    const QFont big = ReportFont(QStringLiteral("굴림"), 11, true);
    const QFont small = ReportFont(QStringLiteral("굴림"), 6.5);
    const QFont smallBold = ReportFont(QStringLiteral("굴림"), 6.5, true);
    const double line = QFontMetricsF(normal).height();
    const double cellLine = QFontMetricsF(small).height();

    // header: the place's report name and the caption, the dates, the approval boxes
    qrlCondition->setEnabled(false);
    // The condition label is switched off, and the place line starts at its top instead.
    double y = qrlCondition->top();
    qrlUpjangName = ClosingText(qrbHeader, QStringLiteral("qrlUpjangName"), QString(), 0, y, 0, big);
    // below is the next free height in the header. Each optional line, heading or "SUMMARIED BY",
    // moves it down by one normal line plus 2. The heading label is created even when empty, but
    // only a non-empty heading moves below.
    double below = y + QFontMetricsF(big).height() + 2;
    qrlHeading = ClosingText(qrbHeader, QStringLiteral("qrlHeading"), def.heading, 0, below, 0, bold);
    if (!def.heading.isEmpty())
        below += line + 2;
    if (!def.summarisedBy.isEmpty()) {
        ClosingText(qrbHeader, QStringLiteral("qrlSummarisedBy"),
                    QStringLiteral("SUMMARIED BY : ") + def.summarisedBy, 0, below, 0, normal);
        below += line + 2;
    }
    // the sales-date caption carries its own "■ SALES DATE :"
    qrlTaskDate = ClosingText(qrbHeader, QStringLiteral("qrlTaskDate"), QString(), 0, below, 0, normal);
    // The print date is a 150-wide box at the right edge, right-aligned, with its auto-sized
    // "PRINT DATE :" label starting 70 further left at width - 220.
    auto *printed = ClosingText(qrbHeader, QStringLiteral("qrlPrintDate"), QString(), width - 150, below, 150,
                                normal, Qt::AlignRight);
    printed->setSource(TQRLabel::Source::PrintDateTime);
    ClosingText(qrbHeader, QStringLiteral("qrlPrintDateLabel"), QStringLiteral("PRINT DATE :"), width - 220,
                below, 0, normal);
    below += line + 4;
    // Three 64-wide boxes plus the 20-wide side box end exactly at the page's right edge. With
    // width 760, left is 548, the side box covers 548 to 568, and the boxes start at 568, 632 and
    // 696, the last ending at 760. A rule under each title, at 4 + cellLine + 4, separates it from
    // the signing space.
    if (def.approval) {
        // " 결         재" down the left of three boxes
        const double boxW = 64, boxH = 56, left = width - 3 * boxW - 20;
        auto *side = new TQRShape(qrbHeader, QStringLiteral("qrsApproval"), TQRShape::Shape::Rectangle);
        side->setGeometry(left, 4, 20, boxH);
        auto *l = ClosingText(qrbHeader, QStringLiteral("qrlApproval"), QStringLiteral(" 결         재"),
                              left + 2, 8, 16, small);
        l->setWordWrap(true);
        // The geometry is narrowed to 12 wide after creation, and with word wrap the caption's
        // words fall onto separate lines down the side box.
        l->setGeometry(left + 4, 8, 12, boxH - 8);
        const QStringList who{QStringLiteral("부지배인"), QStringLiteral("지 배 인"),
                              QStringLiteral("팀     장")};
        for (int i = 0; i < 3; ++i) {
            auto *box = new TQRShape(qrbHeader, QStringLiteral("qrsApproval%1").arg(i + 1),
                                     TQRShape::Shape::Rectangle);
            box->setGeometry(left + 20 + i * boxW, 4, boxW, boxH);
            rule(qrbHeader, QStringLiteral("qrsApprovalLine%1").arg(i + 1), 4 + cellLine + 4,
                 left + 20 + (i + 1) * boxW, Qt::black, left + 20 + i * boxW);
            ClosingText(qrbHeader, QStringLiteral("qrlApprovalWho%1").arg(i + 1), who[i],
                        left + 20 + i * boxW, 6, boxW, small, Qt::AlignHCenter);
        }
        // With approval the header is at least 64 high (4 + 56 + 4), even when the text lines end
        // higher.
        below = qMax(below, 4 + boxH + 4);
    }
    // This height is the starting point; fitPlaceLine in Open grows or shrinks it by what the
    // place line adds.
    qrbHeader->setHeight(below + 2);

    // column header: group titles over their runs, then the columns
    // the columns stretched to the page, at most half as wide again
    const QList<ReportColumn> &columns = def.columns;
    const ReportColumnLayout layout = LayOutColumns(columns, width, 1.6);
    // With groups, the group titles take a first line and the column titles start at cellLine + 4;
    // without groups they start at 2. The band is headTop + cellLine + 6 high and the grey box
    // under it 1 less.
    const double headTop = layout.grouped() ? cellLine + 4 : 2;
    auto *head = new TQRBand(qrpReport, QStringLiteral("qrbColumnHeader"), TQRBand::Type::ColumnHeader,
                             headTop + cellLine + 6);
    auto *headBox = new TQRShape(head, QStringLiteral("qrsColumnHeader"), TQRShape::Shape::Rectangle);
    headBox->setBrush(QColor(0xE8, 0xE8, 0xE8));
    headBox->setGeometry(0, 0, width, headTop + cellLine + 5);
    // Each group title is centred over its run, with a grey rule under it inset by 2 on each side
    // so that neighbouring runs show apart.
    for (const ReportGroupRun &run : layout.groups) {
        ClosingText(head, QStringLiteral("qrlGroup%1").arg(run.first), run.title, run.left, 2, run.width,
                    smallBold, Qt::AlignHCenter);
        rule(head, QStringLiteral("qrsGroup%1").arg(run.first), cellLine + 3, run.left + run.width - 2,
             Qt::gray, run.left + 2);
    }
    // Each title label is named after its column's field, and the titles are centred within the
    // widths the layout computed.
    for (int i = 0; i < columns.size(); ++i)
        ClosingText(head, QStringLiteral("qrlHead") + columns[i].field, columns[i].title, layout.lefts[i],
                    headTop, layout.widths[i], smallBold, Qt::AlignHCenter);

    // a line per row (bold where the definition says so), and the total line
    auto cells = [&](TQRBand *band, const QFont &font, const TClientDataSet *from, const QString &prefix) {
        // One data text per column at the layout's left plus 1 and width minus 3, so text does not
        // touch the rules. Right-aligned figures print zero as blank. A non-null `from` ties the
        // text to that dataset's record 0, which is how the summary shows cdsTotal; null leaves
        // the text without a dataset of its own.
        for (int i = 0; i < columns.size(); ++i) {
            const ReportColumn &c = columns[i];
            auto *t = new TQRDBText(band, prefix + c.field, c.field, c.format);
            t->setFont(font);
            t->setAutoSize(false);
            t->setAlignment(c.align);
            t->setBlankZero(c.align == Qt::AlignRight);
            t->setGeometry(layout.lefts[i] + 1, 2, layout.widths[i] - 3, cellLine);
            if (from)
                t->setDataSet(from, 0);
        }
    };
    // The detail band is one small line plus 4 high, with a light rule at cellLine + 3 under every
    // row.
    auto *detail = new TQRBand(qrpReport, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, cellLine + 4);
    cells(detail, small, nullptr, QStringLiteral("qrdb"));
    rule(detail, QStringLiteral("qrsDetail"), cellLine + 3, width, QColor(0xC0, 0xC0, 0xC0), kNameWidth * 0);
    // With a bold field the report prints each record through one of two bands: the two PrintIf
    // tests are complements on the same record. For example, with SUB_YN and 'Y', subtotal rows
    // print in the bold band with a black rule and the others in the plain band. If the field is
    // missing from the query, fieldIndex is negative and no record is bold.
    if (!def.boldField.isEmpty()) {
        auto *strong =
            new TQRBand(qrpReport, QStringLiteral("qrbDetailBold"), TQRBand::Type::SubDetail, cellLine + 4);
        cells(strong, smallBold, nullptr, QStringLiteral("qrdbBold"));
        rule(strong, QStringLiteral("qrsDetailBold"), cellLine + 3, width, Qt::black);
        const QString field = def.boldField, value = def.boldValue;
        auto isBold = [this, field, value](int record) {
            const int f = cdsQuery.fieldIndex(field);
            return f >= 0 && record >= 0 && cdsQuery.value(record, f) == value;
        };
        detail->PrintIf = [isBold](int record) { return !isBold(record); };
        strong->PrintIf = isBold;
    }
    // The summary holds the total line and the notes under it. With 3 notes and a 12-high normal
    // line the band is cellLine + 10 + 3 × 14 + 4 high.
    const double notesTop = cellLine + 10;
    auto *summary = new TQRBand(qrpReport, QStringLiteral("qrbSummary"), TQRBand::Type::Summary,
                                notesTop + def.notes.size() * (line + 2) + 4);
    auto *sumBox = new TQRShape(summary, QStringLiteral("qrsSummary"), TQRShape::Shape::Rectangle);
    sumBox->setBrush(QColor(0xF0, 0xF0, 0xF0));
    sumBox->setGeometry(0, 0, width, cellLine + 5);
    cells(summary, smallBold, &cdsTotal, QStringLiteral("qrdbTotal"));
    for (int i = 0; i < def.notes.size(); ++i)
        ClosingText(summary, QStringLiteral("qrlNote%1").arg(i + 1), def.notes[i], 0,
                    notesTop + i * (line + 2), 0, normal);
}

void TClosingReport::Open(const QString &taskDate, const QString &upjang)
{
    // Each query gets only the parameters it declares, because main and total queries use
    // different sets. In ForecastingDef, for example, only the main query has :AROOM_TYPE.
    for (Query *q : {&qryQuery, &qryTotal}) {
        const QStringList names = q->paramNames();
        auto bind = [&](const QString &name, const QString &value) {
            if (names.contains(name))
                q->bind(name, value);
        };
        bind(QStringLiteral("ATASK_DATE"), taskDate);
        bind(QStringLiteral("AUPJANG_CODE"), upjang);
        for (const auto &[name, value] : m_def.params)
            bind(name, value);
    }
    cdsQuery.open();
    // With totalLast the total dataset is detached from qryTotal and takes the main query's
    // fields, and the main query's last row (the SQL orders its total row last) is moved into it.
    // The row is then removed from the lines, and the main dataset goes back to its first record.
    // On an empty result nothing moves, and the total stays empty.
    if (m_def.totalLast) {
        cdsTotal.close();
        cdsTotal.setQuery(nullptr);
        cdsTotal.setFields(cdsQuery.fields());
        cdsTotal.open();
        if (const int last = cdsQuery.recordCount() - 1; last >= 0) {
            cdsTotal.appendRow(cdsQuery.rowCells(last), RowStatus::Unchanged);
            cdsQuery.removeRow(last);
        }
        cdsQuery.first();
    } else {
        cdsTotal.open();
    }
    // The place name is read from the total's UPJANG_NAME; when the total is empty the caption is
    // just a space followed by the report caption.
    QString name = cdsTotal.recordCount() > 0 ? cdsTotal.fieldByName(u"UPJANG_NAME").asString() : QString();
    qrlUpjangName->setCaption(name + u' ' + m_def.caption);
    // The fit has to come after the caption is set, since whether the line wraps depends on the
    // text.
    fitPlaceLine(*qrbHeader, *qrlUpjangName, qrpReport->contentRect().width());
    // DEP021 prints the date in Korean year-month-day form; the other reports use the SALES DATE
    // caption.
    qrlTaskDate->setCaption(m_def.koreanDate ? QStringLiteral("%1년 %2월 %3일 [%4]")
                                                   .arg(taskDate.left(4), taskDate.mid(4, 2),
                                                        taskDate.mid(6, 2), GetDayOfWeekText(taskDate, true))
                                             : SalesDateCaption(taskDate));
}

// ---- the statements ----

namespace {

// The windows of a sales date: D, the same day last year LD, the month's first day MF and
// last year's LMF, the year-to-date's first day YF (calendar year) and YB (business year), and
// last year's business-year start LYB.
const QString kWindows = QStringLiteral(
    "W AS (SELECT CAST(:ATASK_DATE AS TEXT) AS D,"
    " TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMMDD') AS LD,"
    " SUBSTR(:ATASK_DATE, 1, 6) || '01' AS MF,"
    " TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMM') || '01' AS LMF,"
    " FN_GET_YTD1_DATE(:ATASK_DATE, 'F') AS YF, FN_GET_YTD_DATE(:ATASK_DATE, 'F') AS YB,"
    " FN_GET_YTD_DATE(TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMMDD'), 'F') AS LYB)");

// A scalar subquery giving the place's English name, or its name when that is null; the totals
// select it as UPJANG_NAME for Open to read.
QString place()
{
    return QStringLiteral(
        "(SELECT NVL(UPJANG_ENG_NAME, UPJANG_NAME) FROM JA010MS WHERE UPJANG_CODE = :AUPJANG_CODE)");
}

// Window sums of rooms, guests and revenue over the rows S of a sales table.
QString windowSums(const QString &rev, const QString &ytdFrom = QStringLiteral("W.YF"),
                   const QString &todayRev = {}, const QString &monthRev = {})
{
    // %1 is the revenue of the last-year and year windows, %2 today's and %3 the month's; when
    // todayRev or monthRev is empty they fall back to rev. In DEP110 rev is net plus service and
    // both fallbacks are net, so T_REV and M_REV are net while L_REV, ML_REV and Y_REV include
    // service. Guests are not summed for the last-year windows.
    const QString t = todayRev.isEmpty() ? rev : todayRev, m = monthRev.isEmpty() ? rev : monthRev;
    return QStringLiteral("SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE = W.D) AS T_RMS,"
                          " SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE = W.D) AS T_GST,"
                          " SUM(%2) FILTER (WHERE S.TASK_DATE = W.D) AS T_REV,"
                          " SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE = W.LD) AS L_RMS,"
                          " SUM(%1) FILTER (WHERE S.TASK_DATE = W.LD) AS L_REV,"
                          " SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_RMS,"
                          " SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_GST,"
                          " SUM(%3) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_REV,"
                          " SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE BETWEEN W.LMF AND W.LD) AS ML_RMS,"
                          " SUM(%1) FILTER (WHERE S.TASK_DATE BETWEEN W.LMF AND W.LD) AS ML_REV,"
                          " SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE BETWEEN %4 AND W.D) AS Y_RMS,"
                          " SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE BETWEEN %4 AND W.D) AS Y_GST,"
                          " SUM(%1) FILTER (WHERE S.TASK_DATE BETWEEN %4 AND W.D) AS Y_REV")
        .arg(rev, t, m, ytdFrom);
}

// Rooms of the place for the windows (DE020MS), optionally per room type; the year to
// date from `ytdFrom`, the window of the rooms sold it is set against.
QString roomSums(bool perType, const QString &ytdFrom = QStringLiteral("W.YF"))
{
    // perType adds the room type as KEY_CODE and groups by it; otherwise the query yields one row.
    // Rows are read from the earlier of ytdFrom and the month's first day, so both the month and
    // the year windows are covered.
    return QStringLiteral("SELECT %1 SUM(R.ROOM_CNT) FILTER (WHERE R.TASK_DATE = W.D) AS RT_T,"
                          " SUM(R.ROOM_CNT) FILTER (WHERE R.TASK_DATE BETWEEN W.MF AND W.D) AS RT_M,"
                          " SUM(R.ROOM_CNT) FILTER (WHERE R.TASK_DATE BETWEEN %3 AND W.D) AS RT_Y"
                          " FROM DE020MS R, W WHERE R.UPJANG_CODE = :AUPJANG_CODE"
                          " AND R.TASK_DATE BETWEEN LEAST(%3, W.MF) AND W.D %2")
        .arg(perType ? QStringLiteral("R.ROOM_TYPE AS KEY_CODE,") : QString(),
             perType ? QStringLiteral("GROUP BY R.ROOM_TYPE") : QString(), ytdFrom);
}

// The room sales of DE030MS (rows `filter` keeps) summed per key and day, as the CTE D,
// over the days the windows read: the same day and month last year, and the year to date
// from the earlier of `ytdFrom` and W.YF (which holds this month). The windows' sums then
// run over tens of rows a day instead of the table's hundreds.
QString salesDays(const QString &key, const QString &ytdFrom, const QString &filter)
{
    // `filter` is appended after the date condition, so it must begin with " AND" or be empty.
    // NET_AMT and SVC_AMT stay separate so that windowSums can combine them differently per
    // window.
    return QStringLiteral(
               "D AS (SELECT %1 AS KEY_CODE, S.TASK_DATE, SUM(S.ROOMS) AS ROOMS, SUM(S.GUESTS) AS GUESTS,"
               " SUM(S.NET_AMT) AS NET_AMT, SUM(S.SVC_AMT) AS SVC_AMT FROM DE030MS S, W"
               " WHERE S.UPJANG_CODE = :AUPJANG_CODE"
               " AND (S.TASK_DATE BETWEEN W.LMF AND W.LD OR S.TASK_DATE BETWEEN LEAST(%2, W.YF) AND W.D)%3"
               " GROUP BY %1, S.TASK_DATE)")
        .arg(key, ytdFrom, filter);
}

// The measures printed from the sums: ratios empty where the divisor is zero.
QString measures()
{
    // Needs the sums as S and the rooms as R. Occupancy is rooms sold over the rooms of the
    // window, times 100, to one decimal: 45 of 60 gives 75.0. The average is revenue over rooms
    // sold, rounded: 1,200,000 over 8 gives 150,000. L_PCT sets today's revenue against last
    // year's same day.
    return QStringLiteral(
        "NVL(S.T_RMS, 0) AS T_RMS,"
        " CASE WHEN NVL(R.RT_T, 0) > 0 THEN ROUND(NVL(S.T_RMS, 0) * 100.0 / R.RT_T, 1) END AS T_OCC,"
        " NVL(S.T_GST, 0) AS T_GST, NVL(S.T_REV, 0) AS T_REV,"
        " CASE WHEN NVL(S.T_RMS, 0) > 0 THEN ROUND(S.T_REV / S.T_RMS) END AS T_AVG,"
        " NVL(S.L_RMS, 0) AS L_RMS, NVL(S.L_REV, 0) AS L_REV,"
        " CASE WHEN NVL(S.L_REV, 0) <> 0 THEN ROUND(NVL(S.T_REV, 0) * 100.0 / S.L_REV, 1) END AS L_PCT,"
        " NVL(S.M_RMS, 0) AS M_RMS,"
        " CASE WHEN NVL(R.RT_M, 0) > 0 THEN ROUND(NVL(S.M_RMS, 0) * 100.0 / R.RT_M, 1) END AS M_OCC,"
        " NVL(S.M_GST, 0) AS M_GST, NVL(S.M_REV, 0) AS M_REV,"
        " CASE WHEN NVL(S.M_RMS, 0) > 0 THEN ROUND(S.M_REV / S.M_RMS) END AS M_AVG,"
        " NVL(S.ML_RMS, 0) AS ML_RMS, NVL(S.ML_REV, 0) AS ML_REV,"
        " CASE WHEN NVL(S.ML_REV, 0) <> 0 THEN ROUND(NVL(S.M_REV, 0) * 100.0 / S.ML_REV, 1) END AS ML_PCT,"
        " NVL(S.Y_RMS, 0) AS Y_RMS,"
        " CASE WHEN NVL(R.RT_Y, 0) > 0 THEN ROUND(NVL(S.Y_RMS, 0) * 100.0 / R.RT_Y, 1) END AS Y_OCC,"
        " NVL(S.Y_GST, 0) AS Y_GST, NVL(S.Y_REV, 0) AS Y_REV,"
        " CASE WHEN NVL(S.Y_RMS, 0) > 0 THEN ROUND(S.Y_REV / S.Y_RMS) END AS Y_AVG");
}

QList<ReportColumn> windowColumns()
{
    // Five window groups giving 5 + 3 + 5 + 3 + 5 = 21 figure columns; their fields are the
    // aliases measures() produces.
    const QString today = QStringLiteral("TODAY"), last = QStringLiteral("SAME DAY(LAST)"),
                  month = QStringLiteral("MONTH TO DATE"), monthLast = QStringLiteral("M.T.D(LAST)"),
                  year = QStringLiteral("YEAR TO DATE");
    const QString pct = QStringLiteral(",0.0");
    QList<ReportColumn> c;
    auto full = [&](const QString &group, const QString &p) {
        // an average rate is an amount as wide as a revenue
        c << ClosingFigure(QStringLiteral("Rms."), p + QStringLiteral("_RMS"), 34, group)
          << ClosingFigure(QStringLiteral("Occ."), p + QStringLiteral("_OCC"), 30, group, pct)
          << ClosingFigure(QStringLiteral("Gsts."), p + QStringLiteral("_GST"), 34, group)
          << ClosingFigure(QStringLiteral("Revenue"), p + QStringLiteral("_REV"), 60, group)
          << ClosingFigure(QStringLiteral("Avg."), p + QStringLiteral("_AVG"), 60, group);
    };
    // Last-year windows show only rooms and revenue, plus the percentage field set against them.
    auto brief = [&](const QString &group, const QString &p, const QString &pctField) {
        c << ClosingFigure(QStringLiteral("Rms."), p + QStringLiteral("_RMS"), 34, group)
          << ClosingFigure(QStringLiteral("Revenue"), p + QStringLiteral("_REV"), 60, group)
          << ClosingFigure(QStringLiteral("(%)"), pctField, 30, group, pct);
    };
    full(today, QStringLiteral("T"));
    brief(last, QStringLiteral("L"), QStringLiteral("L_PCT"));
    full(month, QStringLiteral("M"));
    brief(monthLast, QStringLiteral("ML"), QStringLiteral("ML_PCT"));
    full(year, QStringLiteral("Y"));
    return c;
}

} // namespace

// Only DEP010 and DEP021 print the approval boxes, and only DEP021 prints the Korean date. The
// exclusive code is bound for LIKE matching, and DA009 is the code head whose ITEM7 orders the
// room types.
ClosingReportDef ForecastingDef(const QString &id, const QString &exclusive, const QString &heading)
{
    ClosingReportDef d;
    d.id = id;
    d.caption = QStringLiteral("Forecasting Report");
    d.heading = heading;
    d.approval = id == QLatin1String("DEP010") || id == QLatin1String("DEP021");
    d.koreanDate = id == QLatin1String("DEP021");
    d.params = {{QStringLiteral("AEXCLUSIVE_CODE_CODE"), exclusive},
                {QStringLiteral("AROOM_TYPE"), QStringLiteral("DA009")}};
    // today's house by room type, last year's same day, and the day's reservations
    const QString counts = QStringLiteral(
        "SUM(A.ROOM_CNT) AS ROOM_CNT, SUM(A.BROKEN_CNT) AS BROKEN_CNT, SUM(A.INVENTORY_CNT) AS INVENTORY_CNT,"
        " SUM(A.EMPTY_CNT) AS EMPTY_CNT, SUM(A.NOSHOW_CNT) AS NOSHOW_CNT, SUM(A.CANCEL_CNT) AS CANCEL_CNT,"
        " SUM(A.STAY_CNT) AS STAY_CNT, SUM(A.CHECKIN_CNT) AS CHECKIN_CNT, SUM(A.CHECKOUT_CNT) AS CHECKOUT_CNT,"
        " SUM(A.WALKIN_CNT) AS WALKIN_CNT, SUM(A.HOUSEUSE_CNT) AS HOUSEUSE_CNT, SUM(A.COMP_CNT) AS COMP_CNT,"
        " SUM(A.EXPECTED_SO) AS EXPECTED_SO, SUM(A.EXPECTED_CI) AS EXPECTED_CI, SUM(A.EXPECTED_CO) AS EXPECTED_CO");
    // %1 and %2 insert the room-type key and its GROUP BY for the lines, or nothing for the
    // one-row total. AVAIL is rooms less broken and inventory rooms.
    const QString lastYear = QStringLiteral(
        "SELECT %1 SUM(A.STAY_CNT) AS STAY_CNT, SUM(A.CHECKIN_CNT) AS CHECKIN_CNT, SUM(A.CHECKOUT_CNT) AS CHECKOUT_CNT,"
        " SUM(A.WALKIN_CNT) AS WALKIN_CNT, SUM(A.HOUSEUSE_CNT) AS HOUSEUSE_CNT,"
        " SUM(A.ROOM_CNT - A.BROKEN_CNT - A.INVENTORY_CNT) AS AVAIL"
        " FROM DE020MS A WHERE A.UPJANG_CODE = :AUPJANG_CODE"
        " AND A.TASK_DATE = TO_CHAR(TO_DATE(:ATASK_DATE, 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMMDD')"
        " AND A.EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE_CODE %2");
    // a reservation without an exclusive code is an ordinary one ('01') unless its room
    // type's rooms are all of one code, as the day close counts it
    const QString reserved = QStringLiteral(
        "SELECT %1 SUM(C.ROOM_CNT) AS RSV_CNT FROM CA010MS C"
        " LEFT JOIN FN_DZ020MS_TYPE_EXCLUSIVE(:AUPJANG_CODE) T ON T.ROOM_TYPE = C.ROOM_TYPE"
        " WHERE C.UPJANG_CODE = :AUPJANG_CODE AND C.CHECKIN_DATE = :ATASK_DATE"
        " AND COALESCE(NULLIF(TRIM(C.EXCLUSIVE_CODE), ''), T.EXCLUSIVE_CODE, '01') LIKE :AEXCLUSIVE_CODE_CODE %2");
    // No-shows and cancellations are set against the day's reservations, and stays against the
    // available rooms. For example, 100 rooms less 5 and 5 leaves 90, and 72 stays give 80.0. Each
    // ratio is empty where its divisor is not above 0.
    const QString measuresOf = QStringLiteral(
        "NVL(T.ROOM_CNT, 0) AS ROOM_CNT, NVL(T.BROKEN_CNT, 0) AS BROKEN_CNT, NVL(T.INVENTORY_CNT, 0) AS INVENTORY_CNT,"
        " NVL(T.EMPTY_CNT, 0) AS EMPTY_CNT, NVL(T.NOSHOW_CNT, 0) AS NOSHOW_CNT,"
        " CASE WHEN NVL(V.RSV_CNT, 0) > 0 THEN ROUND(T.NOSHOW_CNT * 100.0 / V.RSV_CNT, 1) END AS NOSHOW_PCT,"
        " NVL(T.CANCEL_CNT, 0) AS CANCEL_CNT,"
        " CASE WHEN NVL(V.RSV_CNT, 0) > 0 THEN ROUND(T.CANCEL_CNT * 100.0 / V.RSV_CNT, 1) END AS CANCEL_PCT,"
        " NVL(T.STAY_CNT, 0) AS STAY_CNT,"
        " CASE WHEN T.ROOM_CNT - T.BROKEN_CNT - T.INVENTORY_CNT > 0"
        "      THEN ROUND(T.STAY_CNT * 100.0 / (T.ROOM_CNT - T.BROKEN_CNT - T.INVENTORY_CNT), 1) END AS STAY_PCT,"
        " NVL(T.CHECKIN_CNT, 0) AS CHECKIN_CNT, NVL(T.CHECKOUT_CNT, 0) AS CHECKOUT_CNT,"
        " NVL(T.WALKIN_CNT, 0) AS WALKIN_CNT, NVL(T.HOUSEUSE_CNT, 0) AS HOUSEUSE_CNT, NVL(T.COMP_CNT, 0) AS COMP_CNT,"
        " NVL(L.STAY_CNT, 0) AS L_STAY_CNT,"
        " CASE WHEN NVL(L.AVAIL, 0) > 0 THEN ROUND(L.STAY_CNT * 100.0 / L.AVAIL, 1) END AS L_STAY_PCT,"
        " NVL(L.CHECKIN_CNT, 0) AS L_CHECKIN_CNT, NVL(L.CHECKOUT_CNT, 0) AS L_CHECKOUT_CNT,"
        " NVL(L.WALKIN_CNT, 0) AS L_WALKIN_CNT, NVL(L.HOUSEUSE_CNT, 0) AS L_HOUSEUSE_CNT,"
        " NVL(T.EXPECTED_SO, 0) AS EXPECTED_SO, NVL(T.EXPECTED_CI, 0) AS EXPECTED_CI,"
        " NVL(T.EXPECTED_CO, 0) AS EXPECTED_CO,"
        " CASE WHEN T.ROOM_CNT - T.BROKEN_CNT - T.INVENTORY_CNT > 0"
        "      THEN ROUND(T.EXPECTED_SO * 100.0 / (T.ROOM_CNT - T.BROKEN_CNT - T.INVENTORY_CNT), 1) END AS EXPECTED_PCT");
    // reads DE020MS of the date and of the same day last year, and the date's reservations (CA010MS)
    d.sql =
        QStringLiteral(
            "WITH T AS (SELECT A.ROOM_TYPE, %1 FROM DE020MS A WHERE A.UPJANG_CODE = :AUPJANG_CODE"
            " AND A.TASK_DATE = :ATASK_DATE AND A.EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE_CODE GROUP BY A.ROOM_TYPE),"
            " L AS (%2), V AS (%3)"
            // a night without a room type is "미지정", last
            " SELECT CASE WHEN TRIM(T.ROOM_TYPE) = '' THEN '미지정' ELSE T.ROOM_TYPE END AS DIVISION, %4 FROM T"
            " LEFT JOIN ZX010MS K ON K.HEAD = :AROOM_TYPE AND K.DETAIL = T.ROOM_TYPE AND TRIM(T.ROOM_TYPE) <> ''"
            " LEFT JOIN L ON L.ROOM_TYPE = T.ROOM_TYPE LEFT JOIN V ON V.ROOM_TYPE = T.ROOM_TYPE"
            " ORDER BY TRIM(T.ROOM_TYPE) = '', K.ITEM7, T.ROOM_TYPE")
            .arg(counts, lastYear.arg(QStringLiteral("A.ROOM_TYPE,"), QStringLiteral("GROUP BY A.ROOM_TYPE")),
                 reserved.arg(QStringLiteral("C.ROOM_TYPE,"), QStringLiteral("GROUP BY C.ROOM_TYPE")),
                 measuresOf);
    // The total runs the same fragments without grouping, so T, L and V are each one row, and the
    // cross join gives one TOTAL line carrying the place name.
    d.totalSql =
        QStringLiteral("WITH T AS (SELECT %1 FROM DE020MS A WHERE A.UPJANG_CODE = :AUPJANG_CODE"
                       " AND A.TASK_DATE = :ATASK_DATE AND A.EXCLUSIVE_CODE LIKE :AEXCLUSIVE_CODE_CODE),"
                       " L AS (%2), V AS (%3)"
                       " SELECT %5 AS UPJANG_NAME, 'TOTAL' AS DIVISION, %4 FROM T, L, V")
            .arg(counts, lastYear.arg(QString(), QString()), reserved.arg(QString(), QString()), measuresOf,
                 place());
    // 26 columns: the division, then the room status, reservation, today, last-year and tomorrow
    // groups.
    const QString house = QStringLiteral("Room Status"), rsv = QStringLiteral("Reservation"),
                  today = QStringLiteral("Today"), last = QStringLiteral("Last Today"),
                  tomorrow = QStringLiteral("Tomorrow"), pct = QStringLiteral(",0.0");
    d.columns = {ClosingName(QStringLiteral("Division"), QStringLiteral("DIVISION"), 60),
                 ClosingFigure(QStringLiteral("Total"), QStringLiteral("ROOM_CNT"), 34, house),
                 ClosingFigure(QStringLiteral("OOO"), QStringLiteral("BROKEN_CNT"), 30, house),
                 ClosingFigure(QStringLiteral("OOI"), QStringLiteral("INVENTORY_CNT"), 30, house),
                 ClosingFigure(QStringLiteral("Vacant"), QStringLiteral("EMPTY_CNT"), 34, house),
                 ClosingFigure(QStringLiteral("N/S"), QStringLiteral("NOSHOW_CNT"), 28, rsv),
                 ClosingFigure(QStringLiteral("(%)"), QStringLiteral("NOSHOW_PCT"), 32, rsv, pct),
                 ClosingFigure(QStringLiteral("CXL"), QStringLiteral("CANCEL_CNT"), 28, rsv),
                 ClosingFigure(QStringLiteral("(%)"), QStringLiteral("CANCEL_PCT"), 32, rsv, pct),
                 ClosingFigure(QStringLiteral("OCC"), QStringLiteral("STAY_CNT"), 30, today),
                 ClosingFigure(QStringLiteral("(%)"), QStringLiteral("STAY_PCT"), 32, today, pct),
                 ClosingFigure(QStringLiteral("EAR"), QStringLiteral("CHECKIN_CNT"), 28, today),
                 ClosingFigure(QStringLiteral("DEP"), QStringLiteral("CHECKOUT_CNT"), 28, today),
                 ClosingFigure(QStringLiteral("W.I"), QStringLiteral("WALKIN_CNT"), 28, today),
                 ClosingFigure(QStringLiteral("H/U"), QStringLiteral("HOUSEUSE_CNT"), 28, today),
                 ClosingFigure(QStringLiteral("COMP"), QStringLiteral("COMP_CNT"), 30, today),
                 ClosingFigure(QStringLiteral("OCC"), QStringLiteral("L_STAY_CNT"), 30, last),
                 ClosingFigure(QStringLiteral("(%)"), QStringLiteral("L_STAY_PCT"), 32, last, pct),
                 ClosingFigure(QStringLiteral("EAR"), QStringLiteral("L_CHECKIN_CNT"), 28, last),
                 ClosingFigure(QStringLiteral("DEP"), QStringLiteral("L_CHECKOUT_CNT"), 28, last),
                 ClosingFigure(QStringLiteral("W.I"), QStringLiteral("L_WALKIN_CNT"), 28, last),
                 ClosingFigure(QStringLiteral("H/U"), QStringLiteral("L_HOUSEUSE_CNT"), 28, last),
                 ClosingFigure(QStringLiteral("OCC"), QStringLiteral("EXPECTED_SO"), 30, tomorrow),
                 ClosingFigure(QStringLiteral("EAR"), QStringLiteral("EXPECTED_CI"), 28, tomorrow),
                 ClosingFigure(QStringLiteral("DEP"), QStringLiteral("EXPECTED_CO"), 28, tomorrow),
                 ClosingFigure(QStringLiteral("(%)"), QStringLiteral("EXPECTED_PCT"), 32, tomorrow, pct)};
    return d;
}

namespace {

// The note under a TOTAL whose revenue (of the windows named) is net alone while its lines
// carry net and service.
const QString kTotalNetOf = QStringLiteral("* TOTAL Revenue%1 : NET only, without SVC (lines : NET + SVC)");
const QString kTodayAndMonth = QStringLiteral(" of TODAY and MONTH TO DATE");

} // namespace

// An id other than DEP110, DEP143 or DEP144 gets the nation branch. keys is the list of lines,
// keyOf the sales column to sum by, filter the extra row condition and ytd the year window's
// start. perType joins rooms per key, and inner drops keys without sales.
ClosingReportDef SalesSummaryDef(const QString &id)
{
    ClosingReportDef d;
    d.id = id;
    const QString withW = QStringLiteral("WITH ") + kWindows;
    QString keys, keyOf, filter, order, notes, ytd = QStringLiteral("W.YF");
    QString totalToday, totalMonth, totalRev = QStringLiteral("S.NET_AMT");
    bool perType = false, inner = false;
    if (id == QLatin1String("DEP110")) {
        d.caption = QStringLiteral("객실판매현황 - 객실유형별");
        d.summarisedBy = QStringLiteral("객실유형 (Room Type)");
        // the types the place has rooms of that day, labelled with that day's rooms
        keys = QStringLiteral(
            "SELECT R.ROOM_TYPE AS KEY_CODE, R.ROOM_TYPE || ' (' || SUM(R.ROOM_CNT) FILTER"
            " (WHERE R.TASK_DATE = W.D) || ')' AS KEY_NAME,"
            " NVL(CAST(NULLIF(REGEXP_REPLACE(MAX(Z.ITEM7), '[^0-9]', '', 'g'), '') AS NUMERIC), 0) AS SORT_NO"
            " FROM DE020MS R JOIN W ON R.TASK_DATE = W.D"
            " LEFT JOIN ZX010MS Z ON Z.HEAD = :AROOM_TYPE AND Z.DETAIL = R.ROOM_TYPE"
            " WHERE R.UPJANG_CODE = :AUPJANG_CODE GROUP BY R.ROOM_TYPE"
            " HAVING TRIM(R.ROOM_TYPE) <> '' OR SUM(R.ROOM_CNT) > 0");
        // Sales are keyed by room type, with rows of guest type '910' left out.
        keyOf = QStringLiteral("S.ROOM_TYPE");
        filter = QStringLiteral(" AND S.GUEST_TYPE <> '910'");
        perType = true;
        d.params = {{QStringLiteral("AROOM_TYPE"), QStringLiteral("DA009")}};
        // the lines' revenue is net and service; the TOTAL's of the day and of the month net
        // alone, which the page says under it
        d.notes = {QStringLiteral("* Only Room Rate - NET"), QStringLiteral("* Except H/U"),
                   kTotalNetOf.arg(kTodayAndMonth)};
        // The TOTAL's today and month revenue are net alone while its year revenue and every line
        // carry net plus service; the third note says so.
        totalToday = totalMonth = QStringLiteral("S.NET_AMT");
        totalRev = QStringLiteral("S.NET_AMT + S.SVC_AMT");
    } else if (id == QLatin1String("DEP143")) {
        d.caption = QStringLiteral("객실판매현황 - 고객유형별");
        d.summarisedBy = QStringLiteral("고객유형 (Guest Type)");
        // Lists the guest types whose ITEM3 flag (membership hotel) or ITEM4 flag (others) is 'Y',
        // ordered by the digits of the code.
        keys = QStringLiteral(
            "SELECT Z.DETAIL AS KEY_CODE, Z.DETAIL_NAME AS KEY_NAME,"
            " NVL(CAST(NULLIF(REGEXP_REPLACE(Z.DETAIL, '[^0-9]', '', 'g'), '') AS NUMERIC), 0) AS SORT_NO"
            " FROM ZX010MS Z, DZ010MS P WHERE Z.HEAD = :AGUEST_TYPE AND Z.DETAIL <> ' '"
            " AND P.UPJANG_CODE = :AUPJANG_CODE"
            " AND CASE WHEN P.MEMBERSHIP_HOTEL = 'Y' THEN Z.ITEM3 ELSE Z.ITEM4 END = 'Y'");
        keyOf = QStringLiteral("S.GUEST_TYPE");
        d.params = {{QStringLiteral("AGUEST_TYPE"), QStringLiteral("Z0006")}};
        d.notes = {QStringLiteral("* Include H/U")};
        // The total's revenue is net plus service like the lines, so no TOTAL note is added.
        totalRev = QStringLiteral("S.NET_AMT + S.SVC_AMT");
    } else if (id == QLatin1String("DEP144")) {
        d.caption = QStringLiteral("객실판매현황 - 판매경로별");
        d.summarisedBy = QStringLiteral("판매경로 (Market Segment)");
        keys = QStringLiteral(
            "SELECT Z.DETAIL AS KEY_CODE, Z.DETAIL_NAME AS KEY_NAME,"
            " NVL(CAST(NULLIF(REGEXP_REPLACE(Z.DETAIL, '[^0-9]', '', 'g'), '') AS NUMERIC), 0) AS SORT_NO"
            " FROM ZX010MS Z WHERE Z.HEAD = :AMARKET_SEGMENT AND Z.DETAIL <> ' '");
        keyOf = QStringLiteral("S.MARKET_SEGMENT");
        d.params = {{QStringLiteral("AMARKET_SEGMENT"), QStringLiteral("DA007")}};
        // totalRev stays net here while the lines carry net plus service, which the note states.
        d.notes = {QStringLiteral("* Include H/U"), kTotalNetOf.arg(QString())};
    } else {
        d.caption = QStringLiteral("객실판매현황 - 국적별");
        d.summarisedBy = QStringLiteral("국적 (Nation)");
        // Nations are ordered by the digits of ITEM2, keys without sales are dropped, and the year
        // window starts at W.YB instead of W.YF.
        keys = QStringLiteral(
            "SELECT Z.DETAIL AS KEY_CODE, Z.DETAIL_NAME AS KEY_NAME,"
            " NVL(CAST(NULLIF(REGEXP_REPLACE(Z.ITEM2, '[^0-9]', '', 'g'), '') AS NUMERIC), 0) AS SORT_NO"
            " FROM ZX010MS Z WHERE Z.HEAD = :ANATION_CODE AND Z.DETAIL <> ' '");
        keyOf = QStringLiteral("S.NATION_CODE");
        filter = QStringLiteral(" AND S.GUEST_TYPE <> '910'");
        inner = true;
        d.params = {{QStringLiteral("ANATION_CODE"), QStringLiteral("Z0001")}};
        d.notes = {QStringLiteral("* Except H/U"), kTotalNetOf.arg(QString())};
        ytd = QStringLiteral("W.YB");
    }
    const QString rows = QStringLiteral("S.NET_AMT + S.SVC_AMT");
    // reads DE030MS over the windows and DE020MS's rooms for the occupancy; a key with
    // sales that the list lacks (an empty segment, nation or type) prints on a line of its
    // own after the list, so the lines add up to the total
    const QString head = d.params.value(0).first;
    const QString unlisted =
        perType ? QStringLiteral("S.KEY_CODE || ' (0)'")
                : QStringLiteral("NVL(FN_GET_CODE_NAME(:%1, S.KEY_CODE), S.KEY_CODE)").arg(head);
    // Keys with rooms sold in any window but missing from the list are added with SORT_NO 999999,
    // so they follow the listed lines; a blank key reads "미지정". For example, a nation code with
    // sales but no list entry prints last under its code name, or its code when it has none.
    keys =
        QStringLiteral(
            "SELECT * FROM (%1) K0 UNION ALL SELECT S.KEY_CODE,"
            " CASE WHEN TRIM(S.KEY_CODE) = '' THEN '미지정' ELSE %2 END, 999999 FROM S"
            " WHERE NVL(S.T_RMS, 0) + NVL(S.L_RMS, 0) + NVL(S.M_RMS, 0) + NVL(S.ML_RMS, 0) + NVL(S.Y_RMS, 0) > 0"
            " AND NOT EXISTS (SELECT 1 FROM (%1) K1 WHERE K1.KEY_CODE = S.KEY_CODE)")
            .arg(keys, unlisted);
    // By room type, the total line reads "TOTAL (n)" with n the place's rooms on the day.
    const QString totalName =
        perType
            ? QStringLiteral(
                  "'TOTAL (' || NVL((SELECT SUM(ROOM_CNT) FROM DE020MS, W WHERE UPJANG_CODE = :AUPJANG_CODE AND TASK_DATE = W.D), 0) || ')'")
            : QStringLiteral("'TOTAL'");
    // the lines (PART 0) and the total after them (PART 1), from one reading of the year
    const QString lines =
        QStringLiteral("SELECT 0 AS PART, K.SORT_NO, K.KEY_CODE, NULL AS UPJANG_NAME,"
                       " K.KEY_NAME AS DIVISION, %1 FROM K %2 JOIN S ON S.KEY_CODE = K.KEY_CODE"
                       " LEFT JOIN R ON %3")
            .arg(measures(), inner ? QString() : QStringLiteral("LEFT"),
                 perType ? QStringLiteral("R.KEY_CODE = K.KEY_CODE") : QStringLiteral("TRUE"));
    // The total row's columns follow the lines' positions (PART, SORT_NO, KEY_CODE, UPJANG_NAME,
    // DIVISION, then the measures), since UNION ALL matches columns by position.
    const QString total = QStringLiteral("SELECT 1, NULL, NULL, %1, %2, %3 FROM TS S, TR R")
                              .arg(place(), totalName, measures());
    // D holds the daily sales, S the sums per key, K the lines, R the rooms, TS the total's sums
    // over all of D, and TR the rooms with the year from ytd. PART orders the total last, where
    // Open takes it as the total line.
    d.sql = withW +
            QStringLiteral(", %1, S AS (SELECT S.KEY_CODE, %2 FROM D S, W GROUP BY S.KEY_CODE), K AS (%3),"
                           " R AS (%4), TS AS (SELECT %5 FROM D S, W), TR AS (%6)"
                           " SELECT * FROM (%7 UNION ALL %8) L ORDER BY L.PART, L.SORT_NO, L.KEY_CODE")
                .arg(salesDays(keyOf, ytd, filter), windowSums(rows), keys, roomSums(perType),
                     windowSums(totalRev, ytd, totalToday, totalMonth), roomSums(false, ytd), lines, total);
    // For the nation report a key prints only with rooms sold today, in the year or in last year's
    // month; the extra condition goes into the inner join's ON clause.
    if (inner)
        d.sql.replace(
            QStringLiteral(" JOIN S ON"),
            QStringLiteral(" JOIN S ON NVL(S.T_RMS, 0) + NVL(S.Y_RMS, 0) + NVL(S.ML_RMS, 0) > 0 AND"));
    // Open moves the PART 1 row into the total dataset; this definition has no totalSql.
    d.totalLast = true;
    d.columns =
        QList<ReportColumn>{ClosingName(QStringLiteral("DIVISION"), QStringLiteral("DIVISION"), 100)} +
        windowColumns();
    return d;
}

ClosingReportDef IncomeDef()
{
    ClosingReportDef d;
    d.id = QStringLiteral("DEP210");
    d.caption = QStringLiteral("Room Sales Income Report");
    d.notes = {QStringLiteral("* Only Room Rate - NET"), QStringLiteral("* Except H/U")};
    // LY sums take the rows not on the date, which within `days` are those of the same day last
    // year.
    const QString sums = QStringLiteral(
        "NVL(SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT) AND S.WEEK_GUBUN = '1'), 0) AS WD_RMS,"
        " NVL(SUM(S.RACK_RATE) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT) AND S.WEEK_GUBUN = '1'), 0) AS WD_RACK,"
        " NVL(SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT) AND S.WEEK_GUBUN = '1'), 0) AS WD_NET,"
        " NVL(SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT) AND S.WEEK_GUBUN = '2'), 0) AS WE_RMS,"
        " NVL(SUM(S.RACK_RATE) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT) AND S.WEEK_GUBUN = '2'), 0) AS WE_RACK,"
        " NVL(SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT) AND S.WEEK_GUBUN = '2'), 0) AS WE_NET,"
        " NVL(SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT)), 0) AS TT_RMS,"
        " NVL(SUM(S.RACK_RATE) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT)), 0) AS TT_RACK,"
        " NVL(SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE = CAST(:ATASK_DATE AS TEXT)), 0) AS TT_NET,"
        " NVL(SUM(S.ROOMS) FILTER (WHERE S.TASK_DATE <> CAST(:ATASK_DATE AS TEXT)), 0) AS LY_RMS,"
        " NVL(SUM(S.RACK_RATE) FILTER (WHERE S.TASK_DATE <> CAST(:ATASK_DATE AS TEXT)), 0) AS LY_RACK,"
        " NVL(SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE <> CAST(:ATASK_DATE AS TEXT)), 0) AS LY_NET");
    // Only the date and the same day a year earlier are read.
    const QString days = QStringLiteral(
        "S.UPJANG_CODE = :AUPJANG_CODE AND S.TASK_DATE IN (CAST(:ATASK_DATE AS TEXT),"
        " TO_CHAR(TO_DATE(CAST(:ATASK_DATE AS TEXT), 'YYYYMMDD') - INTERVAL '1 year', 'YYYYMMDD'))");
    // reads DE040MS of the date and of the same day last year, by sales group (DA012)
    d.sql =
        QStringLiteral(
            "SELECT Z.DETAIL_NAME AS DIVISION, %1 FROM ZX010MS Z"
            " LEFT JOIN DE040MS S ON S.GUBUN = Z.DETAIL AND %2"
            " WHERE Z.HEAD = 'DA012' AND Z.DETAIL <> ' ' GROUP BY Z.DETAIL, Z.DETAIL_NAME ORDER BY Z.DETAIL")
            .arg(sums, days);
    // The total sums DE040MS's rows of the two days directly, whatever their group.
    d.totalSql = QStringLiteral("SELECT %1 AS UPJANG_NAME, 'TOTAL' AS DIVISION, %2 FROM DE040MS S WHERE %3")
                     .arg(place(), sums, days);
    QList<ReportColumn> c{ClosingName(QStringLiteral("DIVISION"), QStringLiteral("DIVISION"), 130)};
    const QList<std::pair<QString, QString>> groups{{QStringLiteral("WEEKDAY"), QStringLiteral("WD")},
                                                    {QStringLiteral("WEEKEND"), QStringLiteral("WE")},
                                                    {QStringLiteral("TOTAL"), QStringLiteral("TT")},
                                                    {QStringLiteral("LAST YEAR"), QStringLiteral("LY")}};
    // Four groups of three columns after the division: rooms, rack rate and net sale rate.
    for (const auto &[group, p] : groups)
        c << ClosingFigure(QStringLiteral("RMS"), p + QStringLiteral("_RMS"), 40, group)
          << ClosingFigure(QStringLiteral("ROOM-RATE"), p + QStringLiteral("_RACK"), 72, group)
          << ClosingFigure(QStringLiteral("SALE-RATE"), p + QStringLiteral("_NET"), 72, group);
    d.columns = c;
    return d;
}

ClosingReportDef IncomeDetailDef()
{
    ClosingReportDef d;
    d.id = QStringLiteral("DEP220");
    d.caption = QStringLiteral("Room Sales Income Report - Detail");
    d.boldField = QStringLiteral("SUB_YN");
    d.boldValue = QStringLiteral("Y");
    const QString withW = QStringLiteral("WITH ") + kWindows;
    // Rows are read from the earlier of last year's month start and the year start, so both
    // windows are covered.
    const QString from = QStringLiteral(" FROM DE041MS S, W WHERE S.UPJANG_CODE = :AUPJANG_CODE"
                                        " AND S.TASK_DATE BETWEEN LEAST(W.LMF, W.YF) AND W.D");
    // Revenue is net plus service. The query below runs a CUBE over the three levels, labels each
    // rolled-up level '99', and drops the combinations that sum across sales groups except the
    // grand total (all three rolled up), which prints as '합계' with 'TTL'. Rows with the third
    // level rolled up have SUB_YN 'Y' and print bold. The first-level name prints only on the
    // first row of its group.
    const QString rev = QStringLiteral("S.NET_AMT + S.SVC_AMT");
    // reads DE041MS over the windows with every subtotal, the names from DE041MH
    d.sql =
        withW +
        QStringLiteral(
            ", C AS (SELECT CASE WHEN GROUPING(S.GUBUN1) = 1 THEN '99' ELSE S.GUBUN1 END AS G1,"
            " CASE WHEN GROUPING(S.GUBUN2) = 1 THEN '99' ELSE S.GUBUN2 END AS G2,"
            " CASE WHEN GROUPING(S.GUBUN3) = 1 THEN '99' ELSE S.GUBUN3 END AS G3,"
            " GROUPING(S.GUBUN1) AS N1, GROUPING(S.GUBUN2) AS N2, GROUPING(S.GUBUN3) AS N3, %1 %2"
            " GROUP BY CUBE (S.GUBUN1, S.GUBUN2, S.GUBUN3)),"
            " S AS (SELECT * FROM C WHERE NOT (N1 = 1 AND N2 = 0)), R AS (%3)"
            " SELECT CASE WHEN S.N1 = 1 THEN '합계'"
            "             WHEN ROW_NUMBER() OVER (PARTITION BY S.N1, S.G1 ORDER BY"
            "                  CASE WHEN S.N2 = 1 THEN 1 ELSE 0 END, CAST(NULLIF(REGEXP_REPLACE(S.G2, '[^0-9]', '', 'g'), '') AS NUMERIC),"
            "                  CASE WHEN S.N3 = 1 THEN 1 ELSE 0 END, CAST(NULLIF(REGEXP_REPLACE(S.G3, '[^0-9]', '', 'g'), '') AS NUMERIC)) = 1"
            "             THEN NVL(H1.GUBUN_NAME, S.G1) END AS NAME1,"
            " CASE WHEN S.N2 = 1 THEN CASE WHEN S.N1 = 1 THEN NULL ELSE '소계' END"
            // a stay without a guest type is "미지정", as the sales summary by guest type says
            "      WHEN TRIM(S.G2) = '' THEN '미지정' ELSE NVL(H2.GUBUN_NAME, S.G2) END AS NAME2,"
            " CASE WHEN S.N3 = 1 THEN 'TTL' ELSE NVL(H3.GUBUN_NAME, S.G3) END AS NAME3,"
            " CASE WHEN S.N3 = 1 THEN 'Y' ELSE 'N' END AS SUB_YN, S.G1, S.G2, S.G3, %4"
            " FROM S CROSS JOIN R"
            " LEFT JOIN DE041MH H1 ON H1.UPJANG_CODE = :AUPJANG_CODE AND H1.GUBUN_LEVEL = '1' AND H1.GUBUN_CODE = S.G1"
            " LEFT JOIN DE041MH H2 ON H2.UPJANG_CODE = :AUPJANG_CODE AND H2.GUBUN_LEVEL = '2' AND H2.GUBUN_CODE = S.G2"
            " LEFT JOIN DE041MH H3 ON H3.UPJANG_CODE = :AUPJANG_CODE AND H3.GUBUN_LEVEL = '3' AND H3.GUBUN_CODE = S.G3"
            " WHERE NOT (S.N1 = 1 AND S.N3 = 0)"
            " ORDER BY CASE WHEN S.N1 = 1 THEN 1 ELSE 0 END, CAST(NULLIF(REGEXP_REPLACE(S.G1, '[^0-9]', '', 'g'), '') AS NUMERIC),"
            " CASE WHEN S.N2 = 1 THEN 1 ELSE 0 END, CAST(NULLIF(REGEXP_REPLACE(S.G2, '[^0-9]', '', 'g'), '') AS NUMERIC),"
            " CASE WHEN S.N3 = 1 THEN 1 ELSE 0 END, CAST(NULLIF(REGEXP_REPLACE(S.G3, '[^0-9]', '', 'g'), '') AS NUMERIC)")
            .arg(windowSums(rev), from, roomSums(false), measures());
    // The total is the same windows without grouping, one row named TOTAL with the place name.
    d.totalSql = withW + QStringLiteral(", S AS (SELECT %1 %2), R AS (%3)"
                                        " SELECT %4 AS UPJANG_NAME, 'TOTAL' AS NAME1, %5 FROM S, R")
                             .arg(windowSums(rev), from, roomSums(false), place(), measures());
    // Three name columns (sales, guest type, week) ahead of the 21 window columns.
    d.columns = QList<ReportColumn>{ClosingName(QStringLiteral("SALES"), QStringLiteral("NAME1"), 70),
                                    ClosingName(QStringLiteral("GUEST TYPE"), QStringLiteral("NAME2"), 60),
                                    ClosingName(QStringLiteral("WEEK"), QStringLiteral("NAME3"), 46)} +
                windowColumns();
    return d;
}

ClosingReportDef DailyIncomeDef()
{
    ClosingReportDef d;
    d.id = QStringLiteral("DEP310");
    d.caption = QStringLiteral("Sales Daily Report (Income)");
    d.title = QStringLiteral("Sales Daily Report (Income)");
    d.boldField = QStringLiteral("SUB_YN");
    d.boldValue = QStringLiteral("Y");
    // the place's own charges by menu (DE050MS) and what other outlets charged to its rooms
    // by menu kind (DE051MS), with the windows of the month and the year, this and last year
    const QString withW = QStringLiteral("WITH ") + kWindows;
    // S combines the place's own charges with other outlets' charges to it, from the earlier of
    // last year's month start and last year's business-year start. The ROLLUP gives a row per
    // outlet and menu, an outlet subtotal with menu 'ZZZZZZZZ' (SUB_YN 'Y', bold) and a grand
    // total with outlet '99999', ordered last. Menu names come from JB010MS, then from code J0001,
    // then the code itself.
    d.sql =
        withW +
        QStringLiteral(
            ", S AS (SELECT A.TASK_DATE, A.UPJANG_CODE AS OUTLET, A.MENU_CODE AS MENU,"
            "  A.GUESTS, A.NET_AMT, A.SVC_AMT, A.VAT_AMT FROM DE050MS A, W"
            "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN LEAST(W.LMF, W.LYB) AND W.D"
            " UNION ALL SELECT B.TASK_DATE, B.RELATIVE_UPJANG_CODE, B.MENU_GUBUN_CODE,"
            "  B.GUESTS, B.NET_AMT, B.SVC_AMT, B.VAT_AMT FROM DE051MS B, W"
            "  WHERE B.UPJANG_CODE = :AUPJANG_CODE AND B.TASK_DATE BETWEEN LEAST(W.LMF, W.LYB) AND W.D),"
            " G AS (SELECT CASE WHEN GROUPING(S.OUTLET) = 1 THEN '99999' ELSE S.OUTLET END AS OUTLET,"
            "  CASE WHEN GROUPING(S.MENU) = 1 THEN 'ZZZZZZZZ' ELSE S.MENU END AS MENU,"
            "  SUM(S.GUESTS) FILTER (WHERE S.TASK_DATE = W.D) AS GUESTS,"
            "  SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE = W.D) AS NET_AMT,"
            "  SUM(S.SVC_AMT) FILTER (WHERE S.TASK_DATE = W.D) AS SVC_AMT,"
            "  SUM(S.VAT_AMT) FILTER (WHERE S.TASK_DATE = W.D) AS VAT_AMT,"
            "  SUM(S.NET_AMT + S.SVC_AMT + S.VAT_AMT) FILTER (WHERE S.TASK_DATE = W.D) AS TODAY_AMT,"
            "  SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_NET,"
            "  SUM(S.SVC_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.MF AND W.D) AS M_SVC,"
            "  SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.LMF AND W.LD) AS LM_NET,"
            "  SUM(S.SVC_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.LMF AND W.LD) AS LM_SVC,"
            "  SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.YB AND W.D) AS Y_NET,"
            "  SUM(S.SVC_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.YB AND W.D) AS Y_SVC,"
            "  SUM(S.NET_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.LYB AND W.LD) AS LY_NET,"
            "  SUM(S.SVC_AMT) FILTER (WHERE S.TASK_DATE BETWEEN W.LYB AND W.LD) AS LY_SVC"
            "  FROM S, W GROUP BY ROLLUP (S.OUTLET, S.MENU))"
            " SELECT CASE WHEN G.OUTLET = '99999' THEN 'TOTAL'"
            "             WHEN ROW_NUMBER() OVER (PARTITION BY G.OUTLET ORDER BY G.MENU) = 1"
            "             THEN NVL(J.UPJANG_NAME, G.OUTLET) END AS OUTLET_NAME,"
            " CASE WHEN G.OUTLET = '99999' THEN NULL WHEN G.MENU = 'ZZZZZZZZ' THEN 'Sub Tot'"
            "      ELSE NVL(NVL((SELECT MAX(M.MENU_NAME) FROM JB010MS M WHERE M.UPJANG_CODE = G.OUTLET"
            "               AND M.MENU_CODE = G.MENU), FN_GET_CODE_NAME('J0001', G.MENU)), G.MENU) END AS MENU_NAME,"
            " CASE WHEN G.MENU = 'ZZZZZZZZ' THEN 'Y' ELSE 'N' END AS SUB_YN, G.OUTLET, G.MENU,"
            " NVL(G.GUESTS, 0) AS GUESTS, NVL(G.NET_AMT, 0) AS NET_AMT, NVL(G.SVC_AMT, 0) AS SVC_AMT,"
            " NVL(G.VAT_AMT, 0) AS VAT_AMT, NVL(G.TODAY_AMT, 0) AS TODAY_AMT,"
            " NVL(G.M_NET, 0) AS M_NET, NVL(G.M_SVC, 0) AS M_SVC, NVL(G.LM_NET, 0) AS LM_NET,"
            " NVL(G.LM_SVC, 0) AS LM_SVC, NVL(G.Y_NET, 0) AS Y_NET, NVL(G.Y_SVC, 0) AS Y_SVC,"
            " NVL(G.LY_NET, 0) AS LY_NET, NVL(G.LY_SVC, 0) AS LY_SVC"
            " FROM G LEFT JOIN JA010MS J ON J.UPJANG_CODE = G.OUTLET"
            " ORDER BY CASE WHEN G.OUTLET = '99999' THEN 1 ELSE 0 END, G.OUTLET, G.MENU");
    // the grand total line ("TOTAL") is the rollup's last row, read with the lines (the
    // rollup has it also on a day without sales)
    d.sql.replace(QStringLiteral(" SELECT CASE WHEN G.OUTLET = '99999' THEN 'TOTAL'"),
                  QStringLiteral(" SELECT ") + place() +
                      QStringLiteral(" AS UPJANG_NAME,"
                                     " CASE WHEN G.OUTLET = '99999' THEN 'TOTAL'"));
    // The rollup's grand total is the last row, and Open moves it into the total dataset, carrying
    // the UPJANG_NAME that the replace above added; no totalSql is set.
    d.totalLast = true;
    const QString today = QStringLiteral("TODAY"), month = QStringLiteral("Month - Total"),
                  lastMonth = QStringLiteral("Last Month - Total"), year = QStringLiteral("Year - Total"),
                  lastYear = QStringLiteral("Last Year - Total");
    // 15 columns: department and menu, then today's five figures and net and service for each of
    // the four period groups.
    d.columns = {ClosingName(QStringLiteral("DEPARTMENT"), QStringLiteral("OUTLET_NAME"), 90),
                 ClosingName(QStringLiteral("MENU"), QStringLiteral("MENU_NAME"), 90),
                 ClosingFigure(QStringLiteral("GUESTS"), QStringLiteral("GUESTS"), 40, today),
                 ClosingFigure(QStringLiteral("NET"), QStringLiteral("NET_AMT"), 62, today),
                 ClosingFigure(QStringLiteral("SVC"), QStringLiteral("SVC_AMT"), 56, today),
                 ClosingFigure(QStringLiteral("TAX"), QStringLiteral("VAT_AMT"), 56, today),
                 ClosingFigure(QStringLiteral("TODAY-TOTAL"), QStringLiteral("TODAY_AMT"), 66, today),
                 ClosingFigure(QStringLiteral("NET"), QStringLiteral("M_NET"), 66, month),
                 ClosingFigure(QStringLiteral("SVC"), QStringLiteral("M_SVC"), 54, month),
                 ClosingFigure(QStringLiteral("NET"), QStringLiteral("LM_NET"), 66, lastMonth),
                 ClosingFigure(QStringLiteral("SVC"), QStringLiteral("LM_SVC"), 54, lastMonth),
                 ClosingFigure(QStringLiteral("NET"), QStringLiteral("Y_NET"), 70, year),
                 ClosingFigure(QStringLiteral("SVC"), QStringLiteral("Y_SVC"), 56, year),
                 ClosingFigure(QStringLiteral("NET"), QStringLiteral("LY_NET"), 70, lastYear),
                 ClosingFigure(QStringLiteral("SVC"), QStringLiteral("LY_SVC"), 56, lastYear)};
    return d;
}
