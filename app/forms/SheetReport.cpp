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
                           const QString &titleField, const QList<Extra> &extras, QObject *parent)
    : TSheetReport(formName, title, month, {}, titleField, extras, parent)
{}

TSheetReport::TSheetReport(const QString &formName, const QString &title, const QString &month,
                           const QList<Extra> &leads, const QString &titleField, const QList<Extra> &extras,
                           QObject *parent)
    : TfrmZZP020(formName, parent)
{
    qrlTitle->setCaption(title);
    const QFont small = ReportFont(QStringLiteral("굴림"), 6);
    const double line = QFontMetricsF(small).height();
    const double width = qrpReport->contentRect().width();
    double extraWidth = 0;
    for (const Extra &e : extras)
        extraWidth += e.width;
    double leadWidth = 0;
    for (const Extra &e : leads)
        leadWidth += e.width;
    const double titleWidth = 90 + leadWidth;
    const double dayWidth = (width - titleWidth - extraWidth) / 31;

    qrbDayHeader = new TQRBand(qrpReport, QStringLiteral("qrbDayHeader"), TQRBand::Type::ColumnHeader, 2 * line + 8);
    auto *box = new TQRShape(qrbDayHeader, QStringLiteral("qrsDayHeader"), TQRShape::Shape::Rectangle);
    box->setBrush(QColor(0xE8, 0xE8, 0xE8));
    box->setGeometry(0, 1, width, 2 * line + 6);
    qrbSheetDetail = new TQRBand(qrpReport, QStringLiteral("qrbSheetDetail"), TQRBand::Type::Detail, line + 4);
    auto *rule = new TQRShape(qrbSheetDetail, QStringLiteral("qrsSheetRule"), TQRShape::Shape::HorzLine);
    rule->setPen(QColor(0xB0, 0xB0, 0xB0), 0.5);
    rule->setGeometry(0, line + 2, width, 1);

    double leadLeft = 0;
    for (const Extra &e : leads) {
        cell(qrbDayHeader, QStringLiteral("hrl_") + e.field, e.title, leadLeft, 3 + line / 2, e.width, small);
        auto *lead = new TQRDBText(qrbSheetDetail, QStringLiteral("qrdb") + e.field, e.field);
        lead->setFont(small);
        lead->setAutoSize(false);
        lead->setSuppressRepeats(true);
        lead->setGeometry(leadLeft + 2, 2, e.width - 4, line);
        leadLeft += e.width;
    }
    auto *name = new TQRDBText(qrbSheetDetail, QStringLiteral("qrdb") + titleField, titleField);
    name->setFont(small);
    name->setAutoSize(false);
    name->setGeometry(leadWidth + 2, 2, titleWidth - leadWidth - 4, line);

    const QDate first = QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    for (int d = 1; d <= 31; ++d) {
        const QString nn = QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
        const double left = titleWidth + (d - 1) * dayWidth;
        const bool inMonth = first.isValid() && d <= first.daysInMonth();
        cell(qrbDayHeader, QStringLiteral("hrl_") + nn,
             inMonth ? QStringLiteral("%1/%2").arg(first.month()).arg(d) : QString(), left, 3, dayWidth, small);
        cell(qrbDayHeader, QStringLiteral("hrlD_") + nn,
             u'(' + (inMonth ? GetDayOfWeekText(month + nn, true) : QString()) + u')', left, 3 + line, dayWidth,
             small);
        auto *figure = new TQRDBText(qrbSheetDetail, QStringLiteral("qrdbD_") + nn, QStringLiteral("D_") + nn,
                                     QStringLiteral(",0"));
        figure->setFont(small);
        figure->setAutoSize(false);
        figure->setAlignment(Qt::AlignRight);
        figure->setBlankZero(true);
        figure->setGeometry(left, 2, dayWidth - 2, line);
    }
    double left = titleWidth + 31 * dayWidth;
    for (const Extra &e : extras) {
        cell(qrbDayHeader, QStringLiteral("hrl_") + e.field, e.title, left, 3 + line / 2, e.width, small);
        auto *figure = new TQRDBText(qrbSheetDetail, QStringLiteral("qrdb") + e.field, e.field, QStringLiteral(",0"));
        figure->setFont(small);
        figure->setAutoSize(false);
        figure->setAlignment(Qt::AlignRight);
        figure->setBlankZero(true);
        figure->setGeometry(left, 2, e.width - 2, line);
        left += e.width;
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
