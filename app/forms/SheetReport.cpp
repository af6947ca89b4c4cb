#include "SheetReport.h"

#include "app/base/Helpers.h"

#include <QDate>
#include <QFontMetricsF>

namespace {

TQRLabel *cell(TQRBand *band, const QString &name, const QString &text, double left, double top, double width,
               const QFont &font)
{
    auto *l = new TQRLabel(band, name, text);
    l->setFont(font);
    l->setAutoSize(false);
    l->setAlignment(Qt::AlignHCenter);
    l->setGeometry(left, top, width, QFontMetricsF(font).height());
    return l;
}

} // namespace

TSheetReport::TSheetReport(const QString &formName, const QString &title, const QString &month,
                           const QString &titleField, const QList<ReportColumn> &extras, QObject *parent)
    : TSheetReport(formName, title, month, {}, titleField, extras, parent)
{}

TSheetReport::TSheetReport(const QString &formName, const QString &title, const QString &month,
                           const QList<ReportColumn> &leads, const QString &titleField, const QList<ReportColumn> &extras,
                           QObject *parent)
    : TfrmZZP020(formName, parent)
{
    qrlTitle->setCaption(title);
    const QFont small = ReportFont(QStringLiteral("굴림"), 6);
    const double line = QFontMetricsF(small).height();
    const double width = qrpReport->contentRect().width();
    // the leads, the line's title, the month's days sharing what the others leave, the extras
    QList<ReportColumn> columns = leads;
    columns << ReportColumn{QString(), titleField, 90};
    const int firstDay = columns.size();
    for (int d = 1; d <= 31; ++d)
        columns << ReportColumn{QString(), QStringLiteral("D_%1").arg(d, 2, 10, QChar(u'0')), 0, Qt::AlignRight,
                                QStringLiteral(",0")};
    const int firstExtra = columns.size();
    for (ReportColumn e : extras) {
        e.align = Qt::AlignRight;
        e.format = QStringLiteral(",0");
        columns << e;
    }
    const ReportColumnLayout layout = LayOutColumns(columns, width);

    qrbDayHeader = new TQRBand(qrpReport, QStringLiteral("qrbDayHeader"), TQRBand::Type::ColumnHeader, 2 * line + 8);
    auto *box = new TQRShape(qrbDayHeader, QStringLiteral("qrsDayHeader"), TQRShape::Shape::Rectangle);
    box->setBrush(QColor(0xE8, 0xE8, 0xE8));
    box->setGeometry(0, 1, width, 2 * line + 6);
    qrbSheetDetail = new TQRBand(qrpReport, QStringLiteral("qrbSheetDetail"), TQRBand::Type::Detail, line + 4);
    auto *rule = new TQRShape(qrbSheetDetail, QStringLiteral("qrsSheetRule"), TQRShape::Shape::HorzLine);
    rule->setPen(QColor(0xB0, 0xB0, 0xB0), 0.5);
    rule->setGeometry(0, line + 2, width, 1);

    const QDate first = QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    for (int i = 0; i < columns.size(); ++i) {
        const ReportColumn &c = columns[i];
        const double left = layout.lefts[i], w = layout.widths[i];
        auto *text = new TQRDBText(qrbSheetDetail, QStringLiteral("qrdb") + c.field, c.field, c.format);
        text->setFont(small);
        text->setAutoSize(false);
        if (i < firstDay - 1) {
            // a lead prints where its value changes
            cell(qrbDayHeader, QStringLiteral("hrl_") + c.field, c.title, left, 3 + line / 2, w, small);
            text->setSuppressRepeats(true);
            text->setGeometry(left + 2, 2, w - 4, line);
            continue;
        }
        if (i == firstDay - 1) {
            text->setGeometry(left + 2, 2, w - 4, line);
            continue;
        }
        if (i < firstExtra) {
            const int d = i - firstDay + 1;
            const QString nn = c.field.mid(2);
            const bool inMonth = first.isValid() && d <= first.daysInMonth();
            cell(qrbDayHeader, QStringLiteral("hrl_") + nn,
                 inMonth ? QStringLiteral("%1/%2").arg(first.month()).arg(d) : QString(), left, 3, w, small);
            cell(qrbDayHeader, QStringLiteral("hrlD_") + nn,
                 u'(' + (inMonth ? GetDayOfWeekText(month + nn, true) : QString()) + u')', left, 3 + line, w, small);
        } else {
            cell(qrbDayHeader, QStringLiteral("hrl_") + c.field, c.title, left, 3 + line / 2, w, small);
        }
        text->setAlignment(c.align);
        text->setBlankZero(true);
        text->setGeometry(left, 2, w - 2, line);
    }
}

TQRLabel *TSheetReport::DayHead(int day) const
{
    return qrbDayHeader->findChild<TQRLabel *>(QStringLiteral("hrl_%1").arg(day, 2, 10, QChar(u'0')));
}

TQRLabel *TSheetReport::WeekdayHead(int day) const
{
    return qrbDayHeader->findChild<TQRLabel *>(QStringLiteral("hrlD_%1").arg(day, 2, 10, QChar(u'0')));
}
