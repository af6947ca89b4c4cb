/*
 * Builds report sheets meant to be filled in by hand on the shared list report. SheetBox describes
 * one centred column. LayOutSheet turns a list of columns into group captions, column heads, data
 * cells and ruled boxes, all sized from one line of an 8-point font. NewPageOn adds a group band
 * that starts a new page whenever a field's value changes. After each AddColumn, LayOutSheet reads
 * back the last printable of the header band to adjust that column's head.
 */
#include "HkPrint.h"

#include "app/forms/DZP002.h"

#include <QFontMetricsF>

ReportColumn SheetBox(const char *group, const char *title, const char *field, double width)
{
    ReportColumn c;
    c.group = QString::fromUtf8(group);
    c.title = QString::fromUtf8(title);
    c.field = QString::fromLatin1(field);
    c.width = width;
    c.align = Qt::AlignHCenter;
    return c;
}

void LayOutSheet(TfrmDZP002 &report, const QList<ReportColumn> &columns)
{
    const QFont small = ReportFont(QStringLiteral("굴림"), 8);
    const double line = QFontMetricsF(small).height();
    // Two text lines plus a margin leave room for a group caption above each column title, while
    // the detail band holds a single line.
    report.qrbColumnHeader->setHeight(2 * line + 10);
    report.qrbDetail->setHeight(line + 10);
    // the sheet spans the page: the widths are shares of it
    const ReportColumnLayout layout = LayOutColumns(columns, report.qrpReport->contentRect().width());
    // Each group run gets one centred label across the columns it spans. The label is named by its
    // left edge, so runs with different edges get different names.
    for (const ReportGroupRun &run : layout.groups) {
        auto *g = new TQRLabel(report.qrbColumnHeader, QStringLiteral("qrlGroup") + QString::number(run.left),
                               run.title);
        g->setFont(small);
        g->setAutoSize(false);
        g->setAlignment(Qt::AlignHCenter);
        g->setGeometry(run.left, 3, run.width, line);
    }
    for (int i = 0; i < columns.size(); ++i) {
        const ReportColumn &c = columns[i];
        const double left = layout.lefts[i], width = layout.widths[i];
        TQRDBText *cell = report.AddColumn(c.title, c.field, left, width, c.align);
        // The cell is inset 2 points on each side, so its text stays clear of the box rules drawn
        // at `left`.
        cell->setGeometry(left + 2, 5, width - 4, line);
        // the head's label is the last one the column added
        const QList<TQRPrintable *> heads = report.qrbColumnHeader->printables();
        if (auto *head = qobject_cast<TQRLabel *>(heads.isEmpty() ? nullptr : heads.last())) {
            // An ungrouped title sits at the middle of the two-line head (4 plus half a line). A
            // grouped title sits on the second line, under its caption.
            head->setTop(c.group.isEmpty() ? 4 + line / 2 : 5 + line);
            // a head wider than its narrow box (the hand-filled linen columns) is set a size
            // smaller rather than running into its neighbours
            for (int size = 7;
                 size >= 6 && QFontMetricsF(head->font()).horizontalAdvance(c.title) > width - 2; --size)
                head->setFont(ReportFont(QStringLiteral("굴림"), size));
        }
        auto *rule = new TQRShape(report.qrbDetail, QStringLiteral("qrsRule") + QString::number(left),
                                  TQRShape::Shape::VertLine);
        // Each column's left rule spans the whole detail band. The end rule at layout.right then
        // closes the last box.
        rule->setGeometry(left, 0, 1, line + 10);
    }
    auto *rule = new TQRShape(report.qrbDetail, QStringLiteral("qrsRuleEnd"), TQRShape::Shape::VertLine);
    rule->setGeometry(layout.right, 0, 1, line + 10);
    auto *bottom = new TQRShape(report.qrbDetail, QStringLiteral("qrsRuleBottom"), TQRShape::Shape::HorzLine);
    // The bottom rule at line + 9 closes every box, one point above the end of the band.
    bottom->setGeometry(0, line + 9, layout.right, 1);
    // The header frame is sized to the laid-out width, not to the page, so it ends where the boxes
    // end.
    report.qrsColumnHeader->setGeometry(0, 1, layout.right, 2 * line + 8);
    // the list's own rule under each line would run past the boxes
    report.QRShape1->setEnabled(false);
}

void NewPageOn(TfrmDZP002 &report, const QString &field)
{
    // A group header of height 0 prints nothing. It only carries the page break when groupField
    // changes.
    auto *group =
        new TQRBand(report.qrpReport, QStringLiteral("qrbGroup") + field, TQRBand::Type::GroupHeader, 0);
    group->groupField = field;
    group->newPageOnChange = true;
}
