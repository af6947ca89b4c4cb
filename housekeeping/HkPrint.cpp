#include "HkPrint.h"

#include "app/forms/DZP002.h"

#include <QFontMetricsF>

void LayOutSheet(TfrmDZP002 &report, const std::vector<SheetColumn> &columns)
{
    const QFont small = ReportFont(QStringLiteral("굴림"), 8);
    const double line = QFontMetricsF(small).height();
    report.qrbColumnHeader->setHeight(2 * line + 10);
    report.qrbDetail->setHeight(line + 10);
    // the sheet spans the page: the widths are shares of it
    double total = 0;
    for (const SheetColumn &c : columns)
        total += c.width;
    const double scale = total > 0 ? report.qrpReport->contentRect().width() / total : 1;
    double left = 0;
    double groupLeft = 0;
    QString group;
    const auto closeGroup = [&](double right) {
        if (group.isEmpty())
            return;
        auto *g = new TQRLabel(report.qrbColumnHeader, QStringLiteral("qrlGroup") + QString::number(groupLeft), group);
        g->setFont(small);
        g->setAutoSize(false);
        g->setAlignment(Qt::AlignHCenter);
        g->setGeometry(groupLeft, 3, right - groupLeft, line);
    };
    for (const SheetColumn &c : columns) {
        const QString thisGroup = QString::fromUtf8(c.group);
        if (thisGroup != group) {
            closeGroup(left);
            group = thisGroup;
            groupLeft = left;
        }
        const QString field = QString::fromLatin1(c.field);
        const double width = c.width * scale;
        TQRDBText *cell = report.AddColumn(QString::fromUtf8(c.title), field, left, width, Qt::AlignHCenter);
        cell->setGeometry(left + 2, 5, width - 4, line);
        // the head's label is the last one the column added
        const QList<TQRPrintable *> heads = report.qrbColumnHeader->printables();
        if (auto *head = qobject_cast<TQRLabel *>(heads.isEmpty() ? nullptr : heads.last())) {
            head->setTop(group.isEmpty() ? 4 + line / 2 : 5 + line);
            // a head wider than its narrow box (the hand-filled linen columns) is set a size
            // smaller rather than running into its neighbours
            const QString title = QString::fromUtf8(c.title);
            for (int size = 7; size >= 6 && QFontMetricsF(head->font()).horizontalAdvance(title) > width - 2; --size)
                head->setFont(ReportFont(QStringLiteral("굴림"), size));
        }
        auto *rule = new TQRShape(report.qrbDetail, QStringLiteral("qrsRule") + QString::number(left),
                                  TQRShape::Shape::VertLine);
        rule->setGeometry(left, 0, 1, line + 10);
        left += width;
    }
    closeGroup(left);
    auto *rule = new TQRShape(report.qrbDetail, QStringLiteral("qrsRuleEnd"), TQRShape::Shape::VertLine);
    rule->setGeometry(left, 0, 1, line + 10);
    auto *bottom = new TQRShape(report.qrbDetail, QStringLiteral("qrsRuleBottom"), TQRShape::Shape::HorzLine);
    bottom->setGeometry(0, line + 9, left, 1);
    report.qrsColumnHeader->setGeometry(0, 1, left, 2 * line + 8);
    // the list's own rule under each line would run past the boxes
    report.QRShape1->setEnabled(false);
}

void NewPageOn(TfrmDZP002 &report, const QString &field)
{
    auto *group = new TQRBand(report.qrpReport, QStringLiteral("qrbGroup") + field, TQRBand::Type::GroupHeader, 0);
    group->groupField = field;
    group->newPageOnChange = true;
}
