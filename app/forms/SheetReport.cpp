/*
 * Builds a monthly sheet report on its base form: a grey column-header band with day and weekday
 * heads, and a detail band with one figure per day and per extra column, all on two tiers.
 * LayOutColumns fixes the leads and the title width and splits the rest into equal day slots;
 * DayHead and WeekdayHead find the heads later by their zero-padded names.
 */
#include "SheetReport.h"

#include "app/base/Helpers.h"

#include <QDate>
#include <QFontMetricsF>

namespace {

// Header labels are centred, one font line tall and of fixed width.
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
                           const QList<ReportColumn> &leads, const QString &titleField,
                           const QList<ReportColumn> &extras, QObject *parent)
    : TfrmZZP020(formName, parent)
{
    qrlTitle->setCaption(title);
    const QFont small = ReportFont(QStringLiteral("굴림"), 6);
    const double line = QFontMetricsF(small).height();
    const double width = qrpReport->contentRect().width();
    // Two tiers, so that a day's cell holds a figure of seven digits: the leads, the line's
    // title and days 1-16 on the first, days 17-31 and then the extras on the second, under
    // days 1 and on; a day's slot is what the leads and the title leave of the page over 16.
    QList<ReportColumn> fixed = leads;
    fixed << ReportColumn{QString(), titleField, 90};
    // The first tier holds 16 days; the second holds days 17-31 and then the extras, so 3 extras
    // need 18 slots.
    const int slotCount = qMax(16, 15 + int(extras.size()));
    QList<ReportColumn> first = fixed;
    for (int i = 0; i < slotCount; ++i)
        first << ReportColumn{QString(), QString(), 0};
    // Every slot has width 0, so the slots share what the leads and title leave: a 700-wide page
    // with no leads and 16 slots gives (700 - 90) / 16 = 38.125.
    const ReportColumnLayout layout = LayOutColumns(first, width);
    // slotLeft folds n of 16 and up back onto the first slots: day 17 sits under day 1, day 31 in
    // slot 14, extra 0 in slot 15.
    const double daysLeft = layout.lefts[fixed.size()], slot = layout.widths[fixed.size()];
    // the slot of day d (1-31), of extra e after the days
    const auto slotLeft = [&](int n) { return daysLeft + (n < 16 ? n : n - 16) * slot; };

    qrbDayHeader =
        new TQRBand(qrpReport, QStringLiteral("qrbDayHeader"), TQRBand::Type::ColumnHeader, 4 * line + 10);
    auto *box = new TQRShape(qrbDayHeader, QStringLiteral("qrsDayHeader"), TQRShape::Shape::Rectangle);
    box->setBrush(QColor(0xE8, 0xE8, 0xE8));
    box->setGeometry(0, 1, width, 4 * line + 8);
    qrbSheetDetail =
        new TQRBand(qrpReport, QStringLiteral("qrbSheetDetail"), TQRBand::Type::Detail, 2 * line + 5);
    auto *rule = new TQRShape(qrbSheetDetail, QStringLiteral("qrsSheetRule"), TQRShape::Shape::HorzLine);
    rule->setPen(QColor(0xB0, 0xB0, 0xB0), 0.5);
    rule->setGeometry(0, 2 * line + 3, width, 1);
    // Detail rows offset the second tier by one line; header tiers take two lines each, hence the
    // 2 * top below.
    const double secondTier = line + 2;

    // the leads print where their value changes; the line's title beside them
    for (int i = 0; i < fixed.size(); ++i) {
        const ReportColumn &c = fixed[i];
        const double left = layout.lefts[i], w = layout.widths[i];
        auto *text = new TQRDBText(qrbSheetDetail, QStringLiteral("qrdb") + c.field, c.field, c.format);
        text->setFont(small);
        text->setAutoSize(false);
        text->setGeometry(left + 2, 2, w - 4, line);
        // All fixed columns but the last, the title, get a head and print only where their value
        // changes.
        if (i < fixed.size() - 1) {
            // Placed at 1.5 lines, the head sits midway in the four-line band.
            cell(qrbDayHeader, QStringLiteral("hrl_") + c.field, c.title, left, 3 + line * 1.5, w, small);
            text->setSuppressRepeats(true);
        }
    }
    const auto figure = [&](const QString &field, double left, double top) {
        auto *text =
            new TQRDBText(qrbSheetDetail, QStringLiteral("qrdb") + field, field, QStringLiteral(",0"));
        text->setFont(small);
        text->setAutoSize(false);
        text->setAlignment(Qt::AlignRight);
        text->setBlankZero(true);
        text->setGeometry(left, top, slot - 2, line);
    };
    // month is read as yyyyMM; an unreadable month, or days past the month's end, give a blank
    // date and a bare "()" weekday head, while the figure fields are still placed.
    const QDate month1 = QDate::fromString(month + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    for (int d = 1; d <= 31; ++d) {
        const QString nn = QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
        const double left = slotLeft(d - 1), top = d <= 16 ? 0 : secondTier;
        const bool inMonth = month1.isValid() && d <= month1.daysInMonth();
        cell(qrbDayHeader, QStringLiteral("hrl_") + nn,
             inMonth ? QStringLiteral("%1/%2").arg(month1.month()).arg(d) : QString(), left, 3 + 2 * top,
             slot, small);
        cell(qrbDayHeader, QStringLiteral("hrlD_") + nn,
             u'(' + (inMonth ? GetDayOfWeekText(month + nn, true) : QString()) + u')', left,
             3 + 2 * top + line, slot, small);
        // Figures read the fields D_01 to D_31.
        figure(QStringLiteral("D_") + nn, left, 2 + top);
    }
    for (int e = 0; e < extras.size(); ++e) {
        const double left = slotLeft(31 + e);
        // The extras' heads sit midway in the second tier's two lines.
        cell(qrbDayHeader, QStringLiteral("hrl_") + extras[e].field, extras[e].title, left,
             3 + 2 * secondTier + line / 2, slot, small);
        figure(extras[e].field, left, 2 + secondTier);
    }
}

TQRLabel *TSheetReport::DayHead(int day) const
{
    // findChild gives null for a day without a head, outside 1-31.
    return qrbDayHeader->findChild<TQRLabel *>(QStringLiteral("hrl_%1").arg(day, 2, 10, QChar(u'0')));
}

TQRLabel *TSheetReport::WeekdayHead(int day) const
{
    return qrbDayHeader->findChild<TQRLabel *>(QStringLiteral("hrlD_%1").arg(day, 2, 10, QChar(u'0')));
}
