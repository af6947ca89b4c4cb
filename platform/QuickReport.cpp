/*
 * Lays out and paints banded reports. TQuickRep owns its bands as QObject children, and each band
 * owns its printables: labels, field texts, expressions, lists, shapes and images. layout() places
 * the bands down pages in design pixels, 96 to the inch, deciding page breaks, group headers and
 * footers, and the footer on every page. printJob() lays out every report first, then paints each
 * page, scaling design pixels to the device's resolution. Text is measured at sixteen times its
 * size, to match how a printer sets it. While TQRProof::current() has a sink, painting records
 * each page's texts, frames and vertical rules, and closePage() reports text that overflows its
 * cell, its frame or the printable area, or that overlaps something.
 */
#include "QuickReport.h"

#include "ClientDataSet.h"
#include "Decimal.h"
#include "Errors.h"
#include "RealGrid.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// One design pixel is 1/96 inch, so A4's 210 mm becomes about 793.7 design pixels.
constexpr double DesignDpi = 96.0;

// The forms name Windows fonts; these machines have their look-alikes.
void ensureReportFonts()
{
    // The initialiser of a function-local static runs once per process, so the substitutions are
    // registered only once.
    static const bool done = [] {
        const QStringList gothic{QStringLiteral("Gulim"), QStringLiteral("NanumGothic"),
                                 QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
        QFont::insertSubstitutions(QStringLiteral("굴림"), gothic);
        QFont::insertSubstitutions(QStringLiteral("휴먼옛체"),
                                   {QStringLiteral("NanumMyeongjo"), QStringLiteral("Noto Serif CJK KR"),
                                    QStringLiteral("NanumGothic")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("NanumGothic")});
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

namespace {

// Text is measured as the paper takes it: the screen's metrics round every letter to its
// pixels at the design size, a printer's resolution does not; measured at sixteen times
// the size the rounding is lost.
constexpr double PaperScale = 16;

// `pixels` the size the font prints at, when it is not its own pixel size.
QFont paperFont(const QFont &font, double pixels = 0)
{
    QFont big(font);
    // A fractional size is kept to within 1/16 pixel: 13.33 pixels becomes a 213-pixel font.
    if (pixels > 0)
        big.setPixelSize(qMax(1, qRound(pixels * PaperScale)));
    else if (font.pixelSize() > 0)
        big.setPixelSize(font.pixelSize() * int(PaperScale));
    else
        big.setPointSizeF(font.pointSizeF() * PaperScale);
    return big;
}

} // namespace

double PrintedWidth(const QFont &font, const QString &text, double pixels)
{
    // Dividing by the scale returns the width in design pixels, with the fraction a 1x font would
    // round away.
    return QFontMetricsF(paperFont(font, pixels)).horizontalAdvance(text) / PaperScale;
}

QRectF PrintedRect(const QFont &font, const QRectF &cell, int flags, const QString &text, double pixels)
{
    // The cell is scaled with the font, so the wrap width stays the same; the result is scaled
    // back.
    const QRectF big(cell.topLeft() * PaperScale, cell.size() * PaperScale);
    const QRectF b = QFontMetricsF(paperFont(font, pixels)).boundingRect(big, flags, text);
    return QRectF(b.topLeft() / PaperScale, b.size() / PaperScale);
}

int WrapFlags(const QFont &font, double width, const QString &text)
{
    // The box is tall enough never to clip. A laid-out width above the given width means a single
    // word is longer than a line, so the whole text wraps anywhere instead. For example, an
    // 80-pixel word in a 50-pixel cell.
    const QRectF words = PrintedRect(font, QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
    return words.width() > width + 0.5 ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

QRectF WrappedRect(const QFont &font, double width, const QString &text)
{
    return PrintedRect(font, QRectF(0, 0, width, 1e6), WrapFlags(font, width, text), text);
}

double MmToDesign(double mm)
{
    return mm * DesignDpi / 25.4;
}

QFont ReportFont(const QString &family, double points, bool bold)
{
    ensureReportFonts();
    QFont f(family);
    // 10 points gives 10 × 96 / 72 = 13.33, rounded to 13 pixels and never less than 1.
    f.setPixelSize(qMax(1, qRound(points * DesignDpi / 72.0)));
    f.setBold(bold);
    return f;
}

// ---- printables ----

TQRPrintable::TQRPrintable(TQRBand *band, const QString &name) : QObject(band)
{
    setObjectName(name);
}

TQRBand *TQRPrintable::band() const
{
    // Valid only while the parent is the band passed to the constructor.
    return static_cast<TQRBand *>(parent());
}

void TQRPrintable::setGeometry(double left, double top, double width, double height)
{
    m_rect = QRectF(left, top, width, height);
}

TQRLabel::TQRLabel(TQRBand *band, const QString &name, const QString &caption)
    : TQRPrintable(band, name), m_caption(caption)
{
    // The band's parent is taken to be the report. The label starts with the report's font, zero
    // width and one line's height.
    auto *report = static_cast<TQuickRep *>(band->parent());
    m_font = report->font();
    setGeometry(0, 0, 0, QFontMetricsF(m_font).height());
}

void TQRLabel::setFontPoints(double points)
{
    m_font.setPixelSize(qMax(1, qRound(points * DesignDpi / 72.0)));
    // The exact points are kept because the pixel size rounds. For 10 points, paperPixels() gives
    // 13.33 while the font holds 13.
    m_points = points;
}

void TQRLabel::setFontPixels(int pixels)
{
    m_font.setPixelSize(qMax(1, pixels));
    // Clearing the points makes paperPixels() fall back to the integer pixel size.
    m_points = 0;
}

double TQRLabel::paperPixels() const
{
    if (m_points > 0)
        return m_points * DesignDpi / 72.0;
    return m_font.pixelSize() > 0 ? double(m_font.pixelSize()) : 0.0;
}

namespace {
std::function<QDateTime()> &reportClock()
{
    // One clock shared by every label. Empty means the system time; setClock replaces it for all
    // reports.
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

void TQRLabel::setClock(std::function<QDateTime()> clock)
{
    reportClock() = std::move(clock);
}

QDateTime TQRLabel::now()
{
    return reportClock() ? reportClock()() : QDateTime::currentDateTime();
}

QString TQRLabel::printedText(const TQRContext &ctx) const
{
    switch (m_source) {
    case Source::PrintDateTime:
        // printJob takes the time once and passes it in ctx, so every page of a job shows the same
        // stamp.
        return ctx.printedAt.isEmpty() ? now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                       : ctx.printedAt;
    case Source::PageNumber:
        return QString::number(ctx.page);
    case Source::PageCount:
        return QString::number(ctx.pageCount);
    case Source::Caption:
        break;
    }
    return m_caption;
}

TQRProof &TQRProof::current()
{
    // One proof per process. Painting appends to its page, frames and rules until closePage()
    // takes them.
    static TQRProof proof;
    return proof;
}

void TQRProof::closePage(const QString &report, const QRectF &area)
{
    // The lists are emptied before the sink check, so without a sink nothing accumulates from page
    // to page.
    QList<TQRDrawnText> texts, ruled, lines;
    texts.swap(page);
    ruled.swap(frames);
    lines.swap(rules);
    if (!sink)
        return;
    // letters closer than half a pixel are not told: the measures round
    constexpr double slack = 0.5;
    // a vertical rule through a text's letters: its x inside the text, its length meeting the text's line
    const auto crosses = [](const TQRDrawnText &text, const TQRDrawnText &rule) {
        // A rule at x = 150 crosses a text spanning 100 to 200 when their vertical extents share
        // more than half a pixel.
        const double x = rule.rect.left();
        return x > text.rect.left() + slack && x < text.rect.right() - slack &&
               qMin(text.rect.bottom(), rule.rect.bottom()) - qMax(text.rect.top(), rule.rect.top()) > slack;
    };
    // Sorted by top, so the pairwise scan below can stop at the first later text that starts below
    // the current one's bottom.
    std::stable_sort(texts.begin(), texts.end(), [](const TQRDrawnText &a, const TQRDrawnText &b) {
        return a.rect.top() < b.rect.top();
    });
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const TQRDrawnText &a = texts[i];
        // the report's sides are the band's, measured with the cell; the printable area's
        // top and foot here, and its sides where the paper's are narrower than the report's
        if (a.rect.top() < area.top() - slack || a.rect.bottom() > area.bottom() + slack)
            sink({report, a.band, a.item, a.text, a.rect.height(),
                  qMax(0.0, qMin(area.bottom(), a.rect.bottom()) - qMax(area.top(), a.rect.top()))});
        else if (a.rect.left() < area.left() - slack || a.rect.right() > area.right() + slack)
            sink({report, a.band, a.item, a.text, a.rect.width(),
                  qMax(0.0, qMin(area.right(), a.rect.right()) - qMax(area.left(), a.rect.left()))});
        // a text that begins or ends inside a frame stays inside it; one that begins and ends
        // outside may not cross its sides
        const double middle = a.rect.center().y();
        for (const TQRDrawnText &framed : std::as_const(ruled)) {
            const QRectF &frame = framed.rect;
            // Points one pixel in from each end, at mid-height, decide whether the text counts as
            // inside the frame.
            const bool inside = frame.contains(QPointF(a.rect.left() + 1, middle)) ||
                                frame.contains(QPointF(a.rect.right() - 1, middle));
            if (!inside) {
                // A text outside the frame is checked against its left and right sides, each as a
                // zero-width rule. At most one side is reported per frame.
                for (const double x : {frame.left(), frame.right()}) {
                    const TQRDrawnText side{
                        framed.band, framed.item, {}, QRectF(x, frame.top(), 0, frame.height())};
                    if (overlaps && crosses(a, side)) {
                        overlaps({report, a, side, true});
                        break;
                    }
                }
                continue;
            }
            if (frame.adjusted(-slack, -slack, slack, slack).contains(a.rect))
                continue;
            const QRectF kept = frame.intersected(a.rect);
            // Losing width means the text sticks out sideways, so widths are reported; otherwise
            // it sticks out vertically, and heights are reported.
            const bool across = kept.width() + slack < a.rect.width();
            sink({report, a.band, a.item, a.text, across ? a.rect.width() : a.rect.height(),
                  across ? kept.width() : kept.height()});
        }
        if (!overlaps)
            continue;
        for (const TQRDrawnText &rule : std::as_const(lines))
            if (crosses(a, rule))
                overlaps({report, a, rule, true});
        // Each pair is checked once, from its upper member. Both overlaps must exceed half a pixel
        // to count.
        for (qsizetype j = i + 1; j < texts.size() && texts[j].rect.top() < a.rect.bottom() - slack; ++j) {
            const QRectF common = a.rect.intersected(texts[j].rect);
            if (common.width() > slack && common.height() > slack)
                overlaps({report, a, texts[j]});
        }
    }
}

void TQRLabel::paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const
{
    const QString text = printedText(ctx);
    if (text.isEmpty())
        return;
    const QRectF r = textRect(bandRect, text);
    // Horizontal alignment defaults to left; vertical alignment is always top.
    int flags = int((m_alignment & Qt::AlignHorizontal_Mask) ? (m_alignment & Qt::AlignHorizontal_Mask)
                                                             : Qt::AlignLeft) |
                Qt::AlignTop;
    if (m_wordWrap)
        flags |= WrapFlags(m_font, r.width(), text);
    proveFit(text, r, bandRect, flags);
    p.setFont(m_font);
    p.setPen(m_color);
    // a size in points prints at its points, which whole pixels only come near
    const double k = m_font.pixelSize() > 0 ? paperPixels() / m_font.pixelSize() : 1;
    if (qFuzzyCompare(k, 1.0)) {
        p.drawText(r, flags, text);
        return;
    }
    p.save();
    p.translate(r.topLeft());
    p.scale(k, k);
    p.drawText(QRectF(0, 0, r.width() / k, r.height() / k), flags, text);
    p.restore();
}

void TQRLabel::proveFit(const QString &text, const QRectF &cell, const QRectF &bandRect, int flags) const
{
    TQRProof &proof = TQRProof::current();
    if (!proof.sink)
        return;
    const QFontMetricsF fm(m_font);
    // where the letters go: laid out in the cell as drawn, and cut at the cell as the
    // painter cuts them
    const double pixels = paperPixels();
    // Cut to the cell as the painter cuts it. These are the letters the overlap checks use.
    const QRectF drawn = PrintedRect(m_font, cell, flags, text, pixels).intersected(cell);
    if (!drawn.isEmpty())
        proof.page.append({band() ? band()->objectName() : QString(), objectName(), text, drawn});
    // a wrapped text has the cell's width and may not grow past its height; another text
    // has one line per line break and must lie within its cell and within the band
    const QRectF inside =
        cell.intersected(QRectF(bandRect.left(), cell.top(), bandRect.width(), cell.height()));
    double need = 0, room = 0;
    if (m_wordWrap) {
        // its lines as wide as the cell at most (a word longer than a line is cut), as
        // many as the cell's height holds
        const QRectF lines = PrintedRect(m_font, QRectF(0, 0, cell.width(), 1e6),
                                         flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere), text, pixels);
        need = lines.height();
        // The room is at least one line, even in a cell set lower than its font.
        room = qMax(cell.height(), fm.height());
        // A word wider than the cell, and then a cell wider than the band, replace the height
        // check with a width check, in that order of precedence.
        if (lines.width() > cell.width() + 0.5)
            need = lines.width(), room = cell.width();
        if (inside.width() + 0.5 < cell.width())
            need = cell.width(), room = inside.width();
    } else {
        // Without wrapping, each line must fit on its own; the widest line is measured against the
        // width inside the band.
        for (const QString &line : text.split(u'\n'))
            need = qMax(need, PrintedWidth(m_font, line, pixels));
        room = inside.width();
    }
    if (need > room + 0.5) {
        const QObject *report = band() ? band()->parent() : nullptr;
        proof.sink({report ? report->objectName() : QString(), band() ? band()->objectName() : QString(),
                    objectName(), text, need, room});
    }
}

QRectF TQRLabel::textRect(const QRectF &bandRect, const QString &text) const
{
    const QFontMetricsF fm(m_font);
    QRectF r = geometry().translated(bandRect.topLeft());
    const Qt::Alignment h = m_alignment & Qt::AlignHorizontal_Mask;
    if (m_alignToBand) {
        r.setLeft(bandRect.left());
        r.setRight(bandRect.right());
    } else if (m_autoSize && !m_wordWrap) {
        // Two pixels are added to the measured width. Right-aligned, a cell from 100 to 150 with
        // text 60 wide becomes 88 to 150.
        const double w = PrintedWidth(m_font, text, paperPixels()) + 2;
        // an autosized label grows away from the side it is aligned to
        if (h & Qt::AlignRight)
            r.setLeft(r.right() - w);
        else if (h & Qt::AlignHCenter)
            r = QRectF(r.center().x() - w / 2, r.top(), w, r.height());
        else
            r.setWidth(w);
    }
    // A cell lower than one line of its font is raised to one line.
    if (r.height() < fm.height())
        r.setHeight(fm.height());
    return r;
}

TQRDBText::TQRDBText(TQRBand *band, const QString &name, const QString &fieldName, const QString &format)
    : TQRLabel(band, name), m_field(fieldName), m_format(format)
{}

QString TQRDBText::printedText(const TQRContext &ctx) const
{
    // A dataset set on the item itself uses its own record; otherwise the report's dataset and the
    // record being printed are used.
    const TClientDataSet *ds = m_ds ? m_ds : ctx.report->dataSet();
    const int record = m_ds ? m_record : ctx.record;
    // Proof mode with specimens prints the specimen for the field, whatever the records hold. An
    // unknown field is passed as type -1 and formatted as a string.
    if (const TQRProof &proof = TQRProof::current(); proof.specimen) {
        const int f = ds ? ds->fieldIndex(m_field) : -1;
        const FieldType type = f >= 0 ? ds->fields()[size_t(f)].type : FieldType::String;
        return FormatGridText(proof.specimen(m_field, f >= 0 ? int(type) : -1, m_format), m_format, type);
    }
    if (!ds || !ds->active() || record < 0 || record >= ds->recordCount())
        return {};
    const int f = ds->fieldIndex(m_field);
    if (f < 0)
        return {};
    // With suppression on, a value equal to the previous record's prints blank.
    if (m_suppress && record > 0 && ds->value(record - 1, f) == ds->value(record, f))
        return {};
    const QString value = ds->value(record, f);
    // With blank-zero on, any value equal to zero as a Decimal prints blank.
    if (m_blankZero && Decimal::parse(value) == Decimal())
        return {};
    return FormatGridText(value, m_format, ds->fields()[size_t(f)].type);
}

TQRExpr::TQRExpr(TQRBand *band, const QString &name, const QString &expression)
    : TQRLabel(band, name), m_expression(expression.trimmed().toUpper())
{}

QString TQRExpr::printedText(const TQRContext &ctx) const
{
    if (const TQRProof &proof = TQRProof::current(); proof.specimen) {
        // the widest count or sum the expression's field is made for
        const bool counted = m_expression == QLatin1String("COUNT");
        // mid(4, size - 5) drops "SUM(" and ")": "SUM(AMT)" gives "AMT". COUNT asks for a specimen
        // under its own name.
        const QString field = counted ? m_expression : m_expression.mid(4, m_expression.size() - 5).trimmed();
        const QString value = proof.specimen(field, int(FieldType::Numeric), QStringLiteral("SUM"));
        return counted ? value : Decimal::fromString(value).toGrouped();
    }
    const TClientDataSet *ds = ctx.report->dataSet();
    // detailCount is the number of details placed before this band. In a group footer the range is
    // therefore the group's own records: a group of records 3 to 5 has its footer placed with
    // detailCount 6. In the summary, groupFirst is 0, so all records count.
    const int first = qMax(0, ctx.groupFirst);
    const int last = ds ? qMin(ctx.detailCount, ds->recordCount()) : ctx.detailCount;
    if (m_expression == QLatin1String("COUNT")) {
        if (!Filter)
            return QString::number(ctx.detailCount - first);
        int n = 0;
        for (int r = first; r < last; ++r)
            n += Filter(r) ? 1 : 0;
        return QString::number(n);
    }
    const bool sum = m_expression.startsWith(QLatin1String("SUM(")),
               avg = m_expression.startsWith(QLatin1String("AVG("));
    if ((sum || avg) && m_expression.endsWith(u')')) {
        const int f = ds ? ds->fieldIndex(m_expression.mid(4, m_expression.size() - 5).trimmed()) : -1;
        Decimal total;
        int n = 0;
        // An unknown field leaves the loop unrun, so SUM prints 0 and AVG prints "0".
        for (int r = first; f >= 0 && r < last; ++r) {
            if (Filter && !Filter(r))
                continue;
            total = total + Decimal::fromString(ds->value(r, f));
            ++n;
        }
        if (avg)
            return n == 0 ? QStringLiteral("0") : total.divide(Decimal::fromInt(n), 0).toGrouped();
        return total.toGrouped();
    }
    return {};
}

TQRList::TQRList(TQRBand *band, const QString &name, int perLine, double itemWidth)
    : TQRLabel(band, name), m_perLine(qMax(1, perLine)), m_itemWidth(itemWidth)
{}

int TQRList::lineCount(int record) const
{
    const qsizetype n = OnItems ? OnItems(record).size() : 0;
    // Rounds up: 7 items at 3 per line take 3 lines.
    return int((n + m_perLine - 1) / m_perLine);
}

double TQRList::lineHeight() const
{
    return QFontMetricsF(font()).height() + 2;
}

void TQRList::paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const
{
    const QStringList items = OnItems ? OnItems(ctx.record) : QStringList();
    p.setFont(font());
    p.setPen(color());
    const QRectF r = geometry().translated(bandRect.topLeft());
    for (int i = 0; i < items.size(); ++i) {
        // Item i goes to column i % perLine and row i / perLine. With 3 per line, item 4 is at
        // column 1, row 1.
        const QRectF cell(r.left() + (i % m_perLine) * m_itemWidth, r.top() + (i / m_perLine) * lineHeight(),
                          m_itemWidth, lineHeight());
        const int flags = int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        proveFit(items[i], cell, bandRect, flags);
        p.drawText(cell, flags, items[i]);
    }
}

TQRShape::TQRShape(TQRBand *band, const QString &name, Shape shape) : TQRPrintable(band, name), m_shape(shape)
{}

void TQRShape::paint(QPainter &p, const QRectF &bandRect, const TQRContext &) const
{
    const QRectF r = geometry().translated(bandRect.topLeft());
    QPen pen(m_pen);
    pen.setWidthF(m_penWidth);
    // A zero width draws no outline, so a rectangle is only filled.
    p.setPen(m_penWidth > 0 ? pen : QPen(Qt::NoPen));
    TQRProof &proof = TQRProof::current();
    // Only stroked rectangles and vertical lines are recorded for the proof. Horizontal lines are
    // never checked.
    const bool proven = proof.sink && m_penWidth > 0;
    const QString bandName = band() ? band()->objectName() : QString();
    switch (m_shape) {
    case Shape::Rectangle:
        if (proven)
            proof.frames.append({bandName, objectName(), {}, r});
        p.setBrush(m_brush);
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
        break;
    case Shape::HorzLine:
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case Shape::VertLine:
        if (proven)
            proof.rules.append({bandName, objectName(), {}, QRectF(r.center().x(), r.top(), 0, r.height())});
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    }
}

TQRImage::TQRImage(TQRBand *band, const QString &name) : TQRPrintable(band, name) {}

void TQRImage::paint(QPainter &p, const QRectF &bandRect, const TQRContext &) const
{
    if (m_picture.isNull())
        return;
    const QRectF box = geometry().translated(bandRect.topLeft());
    QSizeF size = m_picture.size();
    // Scaled to fit the box with its aspect ratio kept, anchored at the box's top-left.
    size.scale(box.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(box.topLeft(), size), m_picture);
}

// ---- bands ----

TQRBand::TQRBand(TQuickRep *report, const QString &name, Type type, double height)
    : QObject(report), m_type(type), m_height(height)
{
    setObjectName(name);
}

QList<TQRPrintable *> TQRBand::printables() const
{
    // Paint order is child order, so later-created items draw over earlier ones.
    return findChildren<TQRPrintable *>(QString(), Qt::FindDirectChildrenOnly);
}

void TQRBand::paint(QPainter &p, const QRectF &rect, const TQRContext &ctx) const
{
    if (OnBackground) {
        // An invalid colour means no fill. The fill comes first so the printables draw over it.
        if (const QColor background = OnBackground(ctx); background.isValid())
            p.fillRect(rect, background);
    }
    for (const TQRPrintable *item : printables())
        if (item->enabled())
            item->paint(p, rect, ctx);
}

// ---- the report ----

TQuickRep::TQuickRep(QObject *parent, const QString &name) : QObject(parent)
{
    setObjectName(name);
    m_font = ReportFont(QStringLiteral("굴림"), 10);
    m_font.setPixelSize(13);
}

void TQuickRep::setMargins(double left, double top, double right, double bottom)
{
    m_margin[0] = left;
    m_margin[1] = top;
    m_margin[2] = right;
    m_margin[3] = bottom;
}

QSizeF TQuickRep::pageSize() const
{
    // A custom paper size is taken as given, with no orientation applied. Otherwise A4 is turned
    // for landscape.
    if (!m_paperMm.isEmpty())
        return QSizeF(MmToDesign(m_paperMm.width()), MmToDesign(m_paperMm.height()));
    const QSizeF a4(MmToDesign(210), MmToDesign(297));
    return m_orientation == QPageLayout::Portrait ? a4 : a4.transposed();
}

QRectF TQuickRep::contentRect() const
{
    const QSizeF page = pageSize();
    // m_margin holds left, top, right, bottom in millimetres.
    const double l = MmToDesign(m_margin[0]), t = MmToDesign(m_margin[1]);
    return QRectF(l, t, page.width() - l - MmToDesign(m_margin[2]),
                  page.height() - t - MmToDesign(m_margin[3]));
}

TQRBand *TQuickRep::band(TQRBand::Type type) const
{
    // With several bands of one type, the first in child order is used.
    for (TQRBand *b : bands())
        if (b->type() == type)
            return b;
    return nullptr;
}

QList<TQRBand *> TQuickRep::bands() const
{
    return findChildren<TQRBand *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<TQRBand *> TQuickRep::bands(TQRBand::Type type) const
{
    QList<TQRBand *> out;
    for (TQRBand *b : bands())
        if (b->type() == type)
            out << b;
    return out;
}

QList<TQuickRep::Page> TQuickRep::layout() const
{
    auto usable = [this](TQRBand::Type t) {
        // Only the first band of each type counts here, and a disabled one counts as absent.
        // Sub-detail bands are the exception: every enabled one is used.
        TQRBand *b = band(t);
        return b && b->enabled() ? b : nullptr;
    };
    const TQRBand *title = usable(TQRBand::Type::Title);
    const TQRBand *header = usable(TQRBand::Type::PageHeader);
    const TQRBand *columns = usable(TQRBand::Type::ColumnHeader);
    const TQRBand *detail = usable(TQRBand::Type::Detail);
    const TQRBand *summary = usable(TQRBand::Type::Summary);
    const TQRBand *footer = usable(TQRBand::Type::PageFooter);
    const TQRBand *groupHeader = usable(TQRBand::Type::GroupHeader);
    const TQRBand *groupFooter = usable(TQRBand::Type::GroupFooter);
    QList<const TQRBand *> subDetails;
    for (const TQRBand *b : bands(TQRBand::Type::SubDetail))
        if (b->enabled())
            subDetails << b;

    const QRectF area = contentRect();
    // Body bands stop at the footer's top. The footer itself is added to each page once layout is
    // done.
    const double bottom = area.bottom() - (footer ? footer->height() : 0);
    QList<Page> pages;
    double y = 0, bodyTop = 0;
    int printed = 0, groupFirst = 0;
    auto startPage = [&] {
        pages.append(Page());
        y = area.top();
        // The title goes only on the first page; the page and column headers repeat on every page.
        // bodyTop marks where body bands begin.
        if (pages.size() == 1 && title) {
            pages.last().append({title, y, -1, 0, title->height()});
            y += title->height();
        }
        for (const TQRBand *b : {header, columns}) {
            if (b) {
                pages.last().append({b, y, -1, printed, b->height()});
                y += b->height();
            }
        }
        bodyTop = y;
    };
    // A band taller than what a page leaves it still prints once, cut at the page's foot.
    auto place = [&](const TQRBand *b, int record) {
        if (b->PrintIf && !b->PrintIf(record))
            return;
        const double h = b->OnHeight ? b->OnHeight(record) : b->height();
        // A band moves to a new page only when it overflows and the page already holds body bands.
        // So a band taller than a whole page is placed at bodyTop and cut at the foot, rather than
        // breaking pages forever.
        if (y + h > bottom + 0.01 && y > bodyTop + 0.01)
            startPage();
        // A band skipped by PrintIf takes no room. Each band records its record, the details
        // placed so far and the group start, for the aggregates that read them.
        pages.last().append({b, y, record, printed, h, groupFirst});
        y += h;
    };

    const int records = m_ds && m_ds->active() ? m_ds->recordCount() : 0;
    // a proof with specimens prints a record where there is none
    const bool specimen = bool(TQRProof::current().specimen);
    // A report with a dataset but no records prints nothing, unless it is set to print when empty
    // or a specimen proof is running. With no dataset, one detail with record -1 is laid out.
    if (m_ds && records == 0 && !m_printIfEmpty && !specimen)
        return {};
    startPage();
    const TQRBand *grouping = groupHeader ? groupHeader : groupFooter;
    // Grouping is used only with records present and a group field the dataset has.
    const int groupField = grouping && m_ds && records > 0 ? m_ds->fieldIndex(grouping->groupField) : -1;
    if (detail) {
        const int n = m_ds && !(specimen && records == 0) ? records : 1;
        for (int r = 0; r < n; ++r) {
            // A group starts at the first record and wherever the group field's value changes from
            // the record before.
            if (groupField >= 0 && (r == 0 || m_ds->value(r, groupField) != m_ds->value(r - 1, groupField))) {
                if (r > 0 && groupFooter)
                    place(groupFooter, r - 1);
                // The previous group's footer is placed before any new page, so it stays with its
                // own details.
                if (r > 0 && grouping->newPageOnChange)
                    startPage();
                groupFirst = r;
                if (groupHeader)
                    place(groupHeader, r);
            }
            // Counted before the detail is placed, so a detail's detailCount includes itself.
            ++printed;
            place(detail, m_ds && r < records ? r : -1);
            for (const TQRBand *b : subDetails)
                place(b, m_ds && r < records ? r : -1);
        }
        if (groupField >= 0 && n > 0 && groupFooter)
            place(groupFooter, n - 1);
    }
    // Reset so the summary's aggregates cover all records, not just the last group.
    groupFirst = 0;
    if (summary)
        place(summary, -1);
    if (footer)
        for (Page &page : pages)
            page.append({footer, bottom, -1, printed, footer->height()});
    return pages;
}

void TQuickRep::setupPrinter(QPrinter &printer) const
{
    // Full-page mode with zero margins makes coordinates count from the paper's corner; the
    // report's own margins are applied in contentRect.
    printer.setFullPage(true);
    if (!m_paperMm.isEmpty())
        printer.setPageLayout(QPageLayout(QPageSize(m_paperMm, QPageSize::Millimeter), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
    else
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), m_orientation, QMarginsF(0, 0, 0, 0)));
    printer.setCopyCount(m_copies);
    if (!m_title.isEmpty())
        printer.setDocName(m_title);
}

int TQuickRep::print(QPagedPaintDevice &device)
{
    return printJob({this}, device);
}

int TQuickRep::printJob(const QList<TQuickRep *> &reports, QPagedPaintDevice &device,
                        const std::function<void(int)> &progress)
{
    // every report laid out first: a refusal in one prints nothing of the others
    QList<QList<Page>> laidOut;
    for (TQuickRep *r : reports) {
        if (r->BeforePrint)
            r->BeforePrint();
        laidOut << r->layout();
        // Each report's page count is set before any page is painted, so PageCount labels show the
        // final total.
        r->m_pageCount = int(laidOut.last().size());
    }
    int total = 0;
    for (const QList<Page> &pages : laidOut)
        total += int(pages.size());
    // With nothing laid out, the painter is never begun, so no empty job reaches the device.
    if (total == 0)
        return 0;
    QPainter p;
    bool started = false;
    const QString printedAt = TQRLabel::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (int n = 0; n < reports.size(); ++n) {
        const TQuickRep *report = reports[n];
        const QList<Page> &pages = laidOut[n];
        if (pages.isEmpty())
            continue;
        // each report keeps its own orientation and page numbers
        if (reports.size() > 1 && report->m_paperMm.isEmpty())
            device.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), report->m_orientation, QMarginsF(0, 0, 0, 0)));
        if (!started) {
            if (!p.begin(&device))
                throw EAppError(QStringLiteral("프린터를 열 수 없습니다."));
            started = true;
        } else {
            // Each later report starts on a new page of the same job.
            device.newPage();
        }
        // Device pixels from the paper's corner; a printer's own margins are left to it.
        // What it can print is the page within them: a text beyond its printable area is
        // lost on paper, wherever the report's margins lie.
        const double scale = device.logicalDpiX() / DesignDpi;
        QPointF origin;
        QRectF printable;
        if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
            const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
            const QRectF page = printer->pageRect(QPrinter::DevicePixel);
            // Painting is shifted by the offset of the printer's page within the paper, so design
            // coordinates stay paper-relative. The page rect, in design units, is what can be
            // printed.
            origin = page.topLeft() - paper.topLeft();
            printable = QRectF(origin / scale, page.size() / scale);
        } else {
            // the painter starts where the device's pixels do; the printable area is the
            // page within its margins as given, not rounded to whole points
            const QPageLayout layout = device.pageLayout();
            origin = layout.paintRectPixels(device.logicalDpiX()).topLeft();
            const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
            printable = QRectF(MmToDesign(mm.left()), MmToDesign(mm.top()), MmToDesign(mm.width()),
                               MmToDesign(mm.height()));
        }
        const QRectF area = report->contentRect();
        // Proof checks use the content area cut to what the device can print. With no printable
        // area known, the content area alone is used.
        const QRectF provenArea = printable.isEmpty() ? area : area.intersected(printable);
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0)
                device.newPage();
            // The transform is rebuilt for every page, so nothing carries over from the previous
            // page.
            p.resetTransform();
            p.translate(-origin);
            p.scale(scale, scale);
            for (const Placed &placed : pages[i]) {
                const TQRContext ctx{report,
                                     placed.record,
                                     i + 1,
                                     report->m_pageCount,
                                     placed.detailCount,
                                     placed.groupFirst,
                                     printedAt};
                // Every band spans the content area's width. Its top and height come from the
                // layout, and page numbers are 1-based.
                placed.band->paint(p, QRectF(area.left(), placed.y, area.width(), placed.height), ctx);
            }
            // Each page is checked as soon as it is painted, under the report's name.
            TQRProof::current().closePage(report->objectName(), provenArea);
        }
        if (progress)
            progress(n + 1);
    }
    p.end();
    // Returns the total pages printed across all the reports.
    return total;
}
