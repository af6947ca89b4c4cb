#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QRectF>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class TClientDataSet;
class TQRBand;
class TQuickRep;

// Banded reports, the way the report forms are laid out: a title band on the first
// page, a page header and a column header on every page, one detail band per record,
// a summary band after the last record and a page footer at the foot of every page.
// Positions and sizes are pixels at 96 per inch, as the forms were designed; fonts
// are given in points or pixels and drawn at the same scale. The report paints itself
// with QPainter on any paged device (a printer, a PDF file, the preview).

// What a band or a printable is told while it paints.
struct TQRContext
{
    const TQuickRep *report = nullptr;
    int record = -1; // current record of the dataset (-1: none)
    int page = 1;    // 1-based
    int pageCount = 1;
    int detailCount = 0; // detail bands printed so far
    int groupFirst = 0;  // first record of the current group (0 without groups)
    QString printedAt;   // the date and time printed (PrintDateTime), one for the whole run
};

// A text that does not fit the cell it prints in: what it needs against what it has
// (design pixels), by report, band and printable.
struct TQROverflow
{
    QString report, band, item, text;
    double need = 0, room = 0;
};

// A text as it was drawn on a page: where its letters went (design pixels from the
// paper's corner), by band and printable.
struct TQRDrawnText
{
    QString band, item, text;
    QRectF rect;
};

// Two texts of one page drawn over each other, or a text across a vertical rule (`second`
// the rule: its line, no text).
struct TQROverlap
{
    QString report;
    TQRDrawnText first, second;
    bool rule = false;
};

// The proof of a layout: while a sink is set, every text a report prints is measured
// against its cell and the page's printable area and each one that does not fit is told
// to it, and two texts of a page whose letters run into each other are told to `overlaps`
// (a text sized to its value fits its cell by itself: what it may run into is its
// neighbours, the frame it prints in, a rule between columns and the paper's edge; a
// right-aligned one grows to the left), a text drawn across a vertical rule too; while a specimen is set,
// every field prints the widest value its column is made for (in its display format) and every sum the widest
// sum, a report without records printing one record.
struct TQRProof
{
    // The widest value of a field of a record (its name, type and display format; the
    // format "SUM" for a sum or a count over the records).
    std::function<QString(const QString &field, int type, const QString &format)> specimen;
    std::function<void(const TQROverflow &)> sink;
    std::function<void(const TQROverlap &)> overlaps;
    static TQRProof &current();

    // The texts, the ruled frames and the vertical rules drawn on the page being printed
    // (a frame or a rule by its band and name, no text; a rule's rectangle has no width),
    // while a sink is set.
    QList<TQRDrawnText> page, frames, rules;
    // Tells what the page's texts ran into (each other, the printable area's top and foot,
    // the side of a frame they print in, a rule or a box's side they cross) and starts the
    // next page.
    void closePage(const QString &report, const QRectF &area);
};

// One thing printed on a band. Disabled printables do not print.
class TQRPrintable : public QObject
{
    Q_OBJECT

public:
    TQRPrintable(TQRBand *band, const QString &name);

    TQRBand *band() const;
    QRectF geometry() const { return m_rect; }
    void setGeometry(double left, double top, double width, double height);
    double left() const { return m_rect.left(); }
    double top() const { return m_rect.top(); }
    void setLeft(double left) { m_rect.moveLeft(left); }
    void setTop(double top) { m_rect.moveTop(top); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

    virtual void paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const = 0;

private:
    QRectF m_rect;
    bool m_enabled = true;
};

// A text. With autoSize the width follows the text; alignment then places the text
// around its left edge (or across the band with alignToBand).
class TQRLabel : public TQRPrintable
{
    Q_OBJECT

public:
    // The clock of the printed date and time: the workstation's unless the program sets
    // another (the hotel's, read from the server).
    static void setClock(std::function<QDateTime()> clock);
    static QDateTime now();

public:
    // What fills the text when the report prints it.
    enum class Source { Caption, PrintDateTime, PageNumber, PageCount };

    TQRLabel(TQRBand *band, const QString &name, const QString &caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString &text) { m_caption = text; }
    Source source() const { return m_source; }
    void setSource(Source s) { m_source = s; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font)
    {
        m_font = font;
        m_points = 0;
    }
    // The font of the report in another size (points): the screen shows it in whole
    // pixels, the paper takes the points themselves.
    void setFontPoints(double points);
    // The size the text prints at in design pixels: its points, or the font's pixels.
    double paperPixels() const;
    // Sizes given in pixels, as the forms give them.
    void setFontPixels(int pixels);
    void setBold(bool bold) { m_font.setBold(bold); }
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment a) { m_alignment = a; }
    void setAlignToBand(bool on) { m_alignToBand = on; }
    void setAutoSize(bool on) { m_autoSize = on; }
    void setWordWrap(bool on) { m_wordWrap = on; }

    // The text as printed in that context.
    virtual QString printedText(const TQRContext &ctx) const;
    void paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const override;
    // Where `text` prints on a band at `bandRect`.
    QRectF textRect(const QRectF &bandRect, const QString &text) const;

protected:
    // Tells the proof's sink when `text` does not fit `cell` on a band at `bandRect`, and
    // keeps where it is drawn there (with the drawing's `flags`) for the page's proof.
    void proveFit(const QString &text, const QRectF &cell, const QRectF &bandRect, int flags) const;

private:
    QString m_caption;
    Source m_source = Source::Caption;
    QFont m_font;
    double m_points = 0; // the size given in points, 0 when given as a font or in pixels
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_alignToBand = false, m_autoSize = true, m_wordWrap = false;
};

// A field of the current record, in the field's display format.
class TQRDBText : public TQRLabel
{
    Q_OBJECT

public:
    TQRDBText(TQRBand *band, const QString &name, const QString &fieldName, const QString &format = {});
    QString printedText(const TQRContext &ctx) const override;
    // Prints empty when the field has the value it had on the record printed before
    // (group names printed once).
    bool suppressRepeats() const { return m_suppress; }
    void setSuppressRepeats(bool on) { m_suppress = on; }
    // A field of a second dataset (totals, headings) at one record, in place of the
    // report's current record.
    void setDataSet(const TClientDataSet *ds, int record = 0) { m_ds = ds, m_record = record; }
    // A zero prints nothing (sheets of figures).
    void setBlankZero(bool on) { m_blankZero = on; }

private:
    QString m_field, m_format;
    bool m_suppress = false;
    const TClientDataSet *m_ds = nullptr;
    int m_record = 0;
    bool m_blankZero = false;
};

// "COUNT" (the records printed so far), "SUM(FIELD)" or "AVG(FIELD)" over them; on a
// group footer over the records of its group.
class TQRExpr : public TQRLabel
{
    Q_OBJECT

public:
    TQRExpr(TQRBand *band, const QString &name, const QString &expression);
    QString printedText(const TQRContext &ctx) const override;

    // The records the expression takes (empty: all); total rows leave themselves out.
    std::function<bool(int record)> Filter;

private:
    QString m_expression;
};

// Texts listed `perLine` to a line, one line under the other (the rooms of a group
// under its line): the band grows to the lines it needs (see TQRBand::OnHeight).
class TQRList : public TQRLabel
{
    Q_OBJECT

public:
    TQRList(TQRBand *band, const QString &name, int perLine, double itemWidth);
    std::function<QStringList(int record)> OnItems;
    int lineCount(int record) const;
    double lineHeight() const;
    void paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const override;

private:
    int m_perLine;
    double m_itemWidth;
};

class TQRShape : public TQRPrintable
{
    Q_OBJECT

public:
    enum class Shape { Rectangle, HorzLine, VertLine };
    TQRShape(TQRBand *band, const QString &name, Shape shape);
    void setBrush(const QColor &c) { m_brush = c; }
    void setPen(const QColor &c, double width = 1) { m_pen = c, m_penWidth = width; }
    void paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const override;

private:
    Shape m_shape;
    QColor m_brush = Qt::transparent, m_pen = Qt::black;
    double m_penWidth = 1;
};

// A picture scaled into its rectangle (keeping its proportions); an empty picture
// prints nothing.
class TQRImage : public TQRPrintable
{
    Q_OBJECT

public:
    TQRImage(TQRBand *band, const QString &name);
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &image) { m_picture = image; }
    void paint(QPainter &p, const QRectF &bandRect, const TQRContext &ctx) const override;

private:
    QImage m_picture;
};

class TQRBand : public QObject
{
    Q_OBJECT

public:
    // A group header opens and a group footer closes every run of records with the same
    // groupField; sub-detail bands print under each detail band.
    enum class Type {
        Title,
        PageHeader,
        ColumnHeader,
        Detail,
        Summary,
        PageFooter,
        GroupHeader,
        GroupFooter,
        SubDetail
    };

    TQRBand(TQuickRep *report, const QString &name, Type type, double height);
    Type type() const { return m_type; }
    double height() const { return m_height; }
    void setHeight(double h) { m_height = h; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    QList<TQRPrintable *> printables() const;

    // Groups: the field whose change closes a group, and a new page for each new group.
    QString groupField;
    bool newPageOnChange = false;
    // Whether the band prints for a record (a remark's line only when there is one).
    std::function<bool(int record)> PrintIf;
    // The band's height for a record (a sub-detail of several lines); empty: height().
    std::function<double(int record)> OnHeight;

    // The band's background for one printing (a detail band: one record); an invalid
    // colour leaves the page as it is. Painted across the band before its printables.
    std::function<QColor(const TQRContext &)> OnBackground;

    void paint(QPainter &p, const QRectF &rect, const TQRContext &ctx) const;

private:
    Type m_type;
    double m_height;
    bool m_enabled = true;
};

class TQuickRep : public QObject
{
    Q_OBJECT

public:
    explicit TQuickRep(QObject *parent, const QString &name = QStringLiteral("qrpReport"));

    // ---- page ----
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation o) { m_orientation = o; }
    // Millimetres.
    void setMargins(double left, double top, double right, double bottom);
    // A paper of its own (the receipt roll's cut length) in millimetres, portrait; an empty
    // size is A4 in the report's orientation.
    void setPaperSizeMm(const QSizeF &mm) { m_paperMm = mm; }
    QSizeF paperSizeMm() const { return m_paperMm; }
    // The printable area in design pixels.
    QRectF contentRect() const;
    QSizeF pageSize() const;
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    int copies() const { return m_copies; }
    void setCopies(int n) { m_copies = qMax(1, n); }
    QString reportTitle() const { return m_title; }
    void setReportTitle(const QString &t) { m_title = t; }
    void setPrintIfEmpty(bool on) { m_printIfEmpty = on; }

    // ---- data ----
    // Records printed one detail band each; without a dataset the detail band prints once.
    void setDataSet(TClientDataSet *ds) { m_ds = ds; }
    TClientDataSet *dataSet() const { return m_ds; }

    TQRBand *band(TQRBand::Type type) const;
    QList<TQRBand *> bands(TQRBand::Type type) const;
    QList<TQRBand *> bands() const;

    // Runs before every print and preview; a refusal (exception) reaches the caller.
    std::function<void()> BeforePrint;

    // Lays the bands out and paints every page on the device (QPrinter, QPdfWriter);
    // returns the number of pages.
    int print(QPagedPaintDevice &device);
    // Several reports on one device as one job, one after the other (each on pages of its
    // own, in its own orientation); `progress` hears how many are done. Returns the pages.
    static int printJob(const QList<TQuickRep *> &reports, QPagedPaintDevice &device,
                        const std::function<void(int done)> &progress = {});
    // The pages the last print produced.
    int pageCount() const { return m_pageCount; }
    // Points the printer at A4 in the report's orientation, full page, its copies.
    void setupPrinter(QPrinter &printer) const;

private:
    struct Placed
    {
        const TQRBand *band;
        double y;
        int record;
        int detailCount;
        double height = 0;
        int groupFirst = 0;
    };
    using Page = QList<Placed>;
    QList<Page> layout() const;

    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    double m_margin[4] = {10, 10, 10, 10};
    QSizeF m_paperMm;
    QFont m_font;
    int m_copies = 1;
    QString m_title;
    bool m_printIfEmpty = true;
    TClientDataSet *m_ds = nullptr;
    int m_pageCount = 0;
};

// How wide a text prints in a report font, and where it prints in a cell (with the
// drawing's alignment flags), in design pixels as the paper takes them (not rounded to the
// screen's pixels as QFontMetricsF rounds them at small sizes).
// `pixels`, when given, the size the font prints at (a size in points the screen rounds).
double PrintedWidth(const QFont &font, const QString &text, double pixels = 0);
QRectF PrintedRect(const QFont &font, const QRectF &cell, int flags, const QString &text, double pixels = 0);
// How a wrapped text breaks into lines `width` wide: at its words, or anywhere when a word
// is longer than the line (a name written without spaces); the flags and where its lines go.
int WrapFlags(const QFont &font, double width, const QString &text);
QRectF WrappedRect(const QFont &font, double width, const QString &text);
// Pixels at the design resolution (96 per inch) for a size in millimetres, and back.
double MmToDesign(double mm);
// A report font: `family` (substituted when not installed) in points.
QFont ReportFont(const QString &family, double points, bool bold = false);
