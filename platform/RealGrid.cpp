/*
 * Shows the records of a client dataset as an editable Qt grid. TCustomRealGrid owns a
 * RealGridModel, which links to a TClientDataSet and turns its notices into Qt model signals for a
 * RealGridView, while RealGridDelegate, RealGridHeader and RealGridFooter paint cells, titles and
 * totals through the grid. Keys and clicks go through runUser into handleNavigation and
 * moveCursorTo, which fire the exit and enter handlers in order and stop whenever a handler starts
 * a newer move (m_moveGen). One shared QLineEdit or QComboBox is placed over the current cell, and
 * commitEditor writes its value back. Dataset changes the grid makes itself are bracketed by
 * Counter on m_syncing, so they fire no enter events. TRealGrid keeps its own dataset with one
 * field per column, and TRealDBGrid binds to an outside dataset and can build its columns from the
 * fields.
 */
#include "RealGrid.h"

#include "Errors.h"
#include "GridRoles.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// ---- services the program installs ----

namespace {

// Runs one grid action and reports whether it finished. EAbort ends it quietly, and EAppError or
// std::exception is logged with qWarning and also returns false, so these errors never reach the
// Qt event loop; any other exception type is not caught here.
bool defaultRunner(const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (const EAbort &) {
    } catch (const EAppError &e) {
        qWarning().noquote() << "grid action refused:" << e.message();
    } catch (const std::exception &e) {
        qWarning().noquote() << "grid action failed:" << e.what();
    }
    return false;
}

// Function-local static, so the runner exists on first use; it starts as defaultRunner, and
// setActionRunner replaces it for every grid in the process at once.
GridActionRunner &actionRunner()
{
    static GridActionRunner runner = defaultRunner;
    return runner;
}

// Empty until setConfirm installs one; while it is empty, deleteCurrentByUser deletes without
// asking.
GridConfirm &confirmHook()
{
    static GridConfirm confirm;
    return confirm;
}

// Marks the grid's own changes of its dataset, so their notices run no events.
class Counter
{
public:
    // Counts up on construction and down on destruction, so guards nest: m_syncing stays above
    // zero until the outermost guard leaves its scope, even when the guarded dataset call throws.
    explicit Counter(int &n) : m_n(n) { ++m_n; }
    ~Counter() { --m_n; }
    // Copying is forbidden so that one guard can never decrement the counter twice.
    Counter(const Counter &) = delete;
    Counter &operator=(const Counter &) = delete;

private:
    int &m_n;
};

// The question handed to the confirm hook before a user delete when wgoConfirmDelete is set.
const QString kDeleteQuestion = QStringLiteral("현재 자료를 삭제하시겠습니까?");

// Calls the handler only when one is set; arguments are passed by value, so a handler fired this
// way cannot change the caller's variables (OnKeyDown and OnKeyPress are called directly for that
// reason).
template <class F, class... A> void fire(const F &handler, A... args)
{
    if (handler)
        handler(args...);
}

// A '9' anywhere marks an edit mask rather than a number picture: "99:99" is a mask, "#,##0.00" is
// not.
bool isMaskFormat(const QString &format)
{
    return format.contains(u'9');
}

// Only the text before the first ';' is the mask. If the text does not fill exactly the number of
// placeholders, it is shown unchanged: with "9999-99-99" (8 places) "20261214" becomes
// "2026-12-14", while the 7 characters "2026121" stay as they are.
QString applyMask(const QString &text, const QString &format)
{
    const QString mask = format.section(u';', 0, 0);
    static const QString placeholders = QStringLiteral("90#LlAaCc");
    int places = 0;
    for (QChar c : mask)
        places += placeholders.contains(c) ? 1 : 0;
    if (text.size() != places)
        return text;
    QString out;
    out.reserve(mask.size());
    int i = 0;
    for (QChar c : mask)
        out += placeholders.contains(c) ? text[i++] : c;
    return out;
}

// The cell editor of a column shown through an edit mask shows the mask as the cell is
// typed ("06:30", "2026-12-14"): each place takes any character (the column's own check
// decides what a cell may hold), the literals stand, a place not typed shows blank.
QString editorInputMask(const QString &format)
{
    // A number picture gets no input mask; openEditor treats the empty result as a plain editor.
    if (!isMaskFormat(format))
        return {};
    static const QString placeholders = QStringLiteral("90#LlAaCc");
    static const QString qtMeta = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString out;
    for (QChar c : format.section(u';', 0, 0)) {
        // '!' is dropped here and in unmaskedEditorText alike, so both walk the same positions of
        // the mask.
        if (c == u'!')
            continue;
        // Every place becomes Qt's optional "any character" place, so the editor accepts partial
        // input; for "99:99" the result is "xx:xx; ".
        if (placeholders.contains(c)) {
            out += u'x';
            continue;
        }
        // A literal that Qt would read as a mask character is escaped so that it shows as itself.
        if (qtMeta.contains(c))
            out += u'\\';
        out += c;
    }
    // The "; " suffix makes a space the blank character, which unmaskedEditorText relies on to
    // tell untyped places.
    return out + QStringLiteral("; ");
}

// What such an editor holds, without the literals and the blank places: the cell's value.
QString unmaskedEditorText(const QString &shown, const QString &format)
{
    // Walks the mask and the shown text side by side, keeping only characters at placeholder
    // positions that are not blank: for "99:99" and shown "06:3 " the result is "063".
    static const QString placeholders = QStringLiteral("90#LlAaCc");
    const QString mask = format.section(u';', 0, 0).remove(u'!');
    QString out;
    for (int i = 0; i < mask.size() && i < shown.size(); ++i)
        if (placeholders.contains(mask[i]) && shown[i] != u' ')
            out += shown[i];
    return out;
}

} // namespace

// Turns a stored cell text into its shown form. An empty format or text, or text that does not
// parse as a Decimal, comes back unchanged; the field type is not used.
QString FormatGridText(const QString &text, const QString &format, FieldType type)
{
    Q_UNUSED(type)
    if (format.isEmpty() || text.isEmpty())
        return text;
    // Masks take precedence, so a picture containing '9' is never read as a number format.
    if (isMaskFormat(format))
        return applyMask(text, format);
    const std::optional<Decimal> value = Decimal::parse(text);
    if (!value)
        return text;
    if (format.startsWith(u'%') && format.endsWith(u'n')) {
        // "%.0n": thousands separators, the given number of decimals (two by default)
        const int dot = format.indexOf(u'.');
        // For "%.3n" the dot is at 1 and the length is 4, so mid(2, 1) gives "3"; "%n" has no dot
        // and uses two decimals.
        const int decimals = dot < 0 ? 2 : format.mid(dot + 1, format.size() - dot - 2).toInt();
        return value->toGrouped(decimals);
    }
    // In a picture such as "#,##0.##" everything after the point gives decimals: each '0' is a
    // fixed decimal and each '#' an optional one.
    const int dot = format.indexOf(u'.');
    const QString intPart = dot < 0 ? format : format.left(dot);
    const QString frac = dot < 0 ? QString() : format.mid(dot + 1);
    // For "#,##0.##" this gives 0 fixed and 2 decimals in all; for "0.00#" it gives 2 fixed and 3
    // in all.
    const int fixedDecimals = int(frac.count(u'0'));
    const int decimals = fixedDecimals + int(frac.count(u'#'));
    // A zero shows blank when the picture asks for no digit at all: "#,###" shows 0 as empty,
    // while "#,##0" shows "0" and "#.00" shows ".00".
    if (value->isZero() && !intPart.contains(u'0') && fixedDecimals == 0)
        return QString();
    // Thousands separators appear only when the integer part of the picture contains ','.
    QString s = intPart.contains(u',') ? value->toGrouped(decimals) : value->toFixed(decimals);
    // optional decimals ("#,##0.##") lose their trailing zeros
    for (int extra = decimals - fixedDecimals; extra > 0 && s.endsWith(u'0'); --extra)
        s.chop(1);
    // Once every optional decimal is gone, the point goes too: 12 with "#,##0.##" gives "12.00",
    // then "12.", then "12".
    if (s.endsWith(u'.'))
        s.chop(1);
    return s;
}

// ---- model ----

class RealGridModel final : public QAbstractTableModel, public DataSetLink
{
public:
    // Holds no data of its own: each call reads through the grid, which reads the dataset. As the
    // dataset's link it also receives the dataset's notices and turns them into Qt model signals.
    explicit RealGridModel(TCustomRealGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid->rowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid->colCount();
    }

    // DisplayRole gives the formatted text, EditRole gives the combo item text, and RawValue gives
    // the stored value. Cells with the default window colours return no brush, so the view's
    // palette applies.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const int c = index.column(), r = index.row();
        const TRealGridColumn &col = m_grid->column(c);
        switch (role) {
        case Qt::DisplayRole:
            return m_grid->displayText(c, r);
        case Qt::EditRole:
            return m_grid->cells(c, r);
        case GridRole::RawValue:
            return m_grid->cellValue(c, r);
        case GridRole::RowStatus:
            return int(m_grid->rowStatus(r));
        case Qt::TextAlignmentRole:
            return int(col.alignment() | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return col.color() == clWindow ? QVariant() : QVariant(QBrush(ToQColor(col.color())));
        case Qt::ForegroundRole:
            return col.fontColor() == clWindowText ? QVariant() : QVariant(QBrush(ToQColor(col.fontColor())));
        case Qt::CheckStateRole:
            if (col.kind() != ColumnKind::CheckBox)
                return {};
            // Any stored value other than the checked value, empty text included, counts as
            // unchecked.
            return m_grid->cellValue(c, r) == col.checkedValue() ? Qt::Checked : Qt::Unchecked;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical) {
            // Row headers number rows from 1, so row 0 shows "1".
            if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
                return section + 1;
            return {};
        }
        if (section < 0 || section >= columnCount())
            return {};
        const TRealGridColumn &col = m_grid->column(section);
        switch (role) {
        case Qt::DisplayRole:
            return col.title();
        case GridRole::ColumnDataType:
            return int(col.dataType());
        case GridRole::DisplayFormat:
            return col.displayFormat();
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Check-box columns become user-checkable instead of editable, so Qt never opens an editor
        // on them; all editing widgets belong to the grid.
        if (m_grid->cellEditable(index.column(), index.row()))
            f |= m_grid->column(index.column()).kind() == ColumnKind::CheckBox ? Qt::ItemIsUserCheckable
                                                                               : Qt::ItemIsEditable;
        return f;
    }

    // A check state maps to the column's checked or unchecked text, and EditRole or RawValue text
    // goes to setCells, which maps a combo item back to its value. Any other role is refused.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return false;
        const TRealGridColumn &col = m_grid->column(index.column());
        QString text;
        if (role == Qt::CheckStateRole && col.kind() == ColumnKind::CheckBox)
            text = value.toInt() == Qt::Checked ? col.checkedValue() : col.uncheckedValue();
        else if (role == Qt::EditRole || role == GridRole::RawValue)
            text = value.toString();
        else
            return false;
        // Reports success once setCells is called; whether the dataset kept the value is not
        // checked.
        m_grid->setCells(index.column(), index.row(), text);
        return true;
    }

    // Column changes and dataset resets share one counted reset.
    void beginReset() override
    {
        // Only the outermost begin starts a Qt reset. Nested calls, as in attach → fieldsChanged →
        // clearColumns → removeColumn, only deepen the count.
        if (m_resetDepth++ == 0)
            beginResetModel();
    }
    void endReset() override
    {
        // The outermost end closes the reset and then lets the grid re-apply widths and place the
        // cursor once for the whole batch.
        if (--m_resetDepth == 0) {
            endResetModel();
            m_grid->modelReset();
        }
    }
    void beginInsertRows(int first, int last) override
    {
        // Row insertions and removals during a reset are folded into it, because Qt forbids row
        // signals between beginResetModel and endResetModel.
        if (m_resetDepth == 0)
            QAbstractTableModel::beginInsertRows({}, first, last);
    }
    void endInsertRows() override
    {
        if (m_resetDepth == 0)
            QAbstractTableModel::endInsertRows();
    }
    void beginRemoveRows(int first, int last) override
    {
        if (m_resetDepth == 0)
            QAbstractTableModel::beginRemoveRows({}, first, last);
    }
    void endRemoveRows() override
    {
        if (m_resetDepth == 0)
            QAbstractTableModel::endRemoveRows();
    }
    void fieldsChanged() override
    {
        // A change of the field list becomes one reset, so TRealDBGrid's column rebuild and the
        // new field indexes reach the view together.
        beginReset();
        m_grid->fieldsChanged();
        m_grid->resolveFields();
        endReset();
    }
    void rowChanged(int row) override
    {
        // Nothing is repainted during a reset or on an empty table, where index(rowCount() - 1,
        // ...) would have no valid row.
        if (m_resetDepth > 0 || columnCount() == 0 || rowCount() == 0)
            return;
        // A negative row means that every row changed.
        if (row < 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        else if (row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        // The grid is told in every case after the early return, so an open editor can pick up a
        // value that code rewrote.
        m_grid->dataSetRowChanged(row);
    }
    void currentChanged(int oldRow, int newRow) override
    {
        // Cursor notices during a reset are dropped; modelReset's syncView places the cursor once
        // the reset ends.
        if (m_resetDepth == 0)
            m_grid->dataSetCurrentChanged(oldRow, newRow);
    }
    void posted(int row) override { m_grid->dataSetPosted(row); }
    void stateChanged() override {}
    // The dataset is going away: the grid forgets it without calling removeLink on it.
    void dataSetDestroyed() override { m_grid->m_ds = nullptr; }

    bool resetting() const { return m_resetDepth > 0; }

private:
    TCustomRealGrid *m_grid;
    int m_resetDepth = 0;
};

// ---- view parts ----

class RealGridDelegate final : public QAbstractItemDelegate
{
public:
    // Creates no editors of its own; the grid places its own QLineEdit or QComboBox over the cell.
    explicit RealGridDelegate(TCustomRealGrid *grid) : QAbstractItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Painting is left to the grid, which knows the selection, the focus and the draw
        // handlers.
        m_grid->paintCell(painter, option.rect, index.column(), index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // Size comes from the column's width and the grid's fixed row height.
        return QSize(m_grid->column(index.column()).width(), m_grid->rowHeight());
    }

private:
    TCustomRealGrid *m_grid;
};

class RealGridHeader final : public QHeaderView
{
public:
    // Sections are clickable so the view's sectionClicked signal can fire OnColumnTitleClick;
    // highlighting is off because the grid paints its own titles.
    RealGridHeader(TCustomRealGrid *grid, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

    // One grouped column makes the whole header grouped, which doubles its height for every
    // column.
    bool grouped() const
    {
        for (int c = 0; c < m_grid->colCount(); ++c)
            if (!m_grid->column(c).group().isEmpty())
                return true;
        return false;
    }

    QSize sizeHint() const override
    {
        const int h = m_grid->rowHeight() + 2;
        // Each band is one row height plus 2: a row height of 20 gives a header of 22, or 44 when
        // grouped.
        return QSize(QHeaderView::sizeHint().width(), grouped() ? 2 * h : h);
    }

protected:
    // In a grouped header, a grouped column draws its title in the lower half and a group band
    // over the upper half; ungrouped columns keep the full height.
    void paintSection(QPainter *p, const QRect &rect, int logical) const override
    {
        if (logical < 0 || logical >= m_grid->colCount())
            return;
        const TRealGridColumn &col = m_grid->column(logical);
        QRect title = rect;
        // The band spans every adjacent visible section of the same group and is drawn again by
        // each member section; its width and colours come from the leftmost section of the run.
        if (grouped() && !col.group().isEmpty()) {
            title.setTop(rect.top() + rect.height() / 2);
            // the group band over every neighbouring column of the same group
            int first = visualIndex(logical), last = first;
            auto sameGroup = [&](int visual) {
                const int l = logicalIndex(visual);
                return l >= 0 && !isSectionHidden(l) && m_grid->column(l).group() == col.group();
            };
            // The run is searched in visual order, so the band follows moved columns, and a hidden
            // column ends the run.
            while (first > 0 && sameGroup(first - 1))
                --first;
            while (last < count() - 1 && sameGroup(last + 1))
                ++last;
            const int x0 = sectionViewportPosition(logicalIndex(first));
            const int x1 = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));
            const QRect band(x0, rect.top(), x1 - x0, rect.height() - title.height());
            drawCell(p, band, col.group(), m_grid->column(logicalIndex(first)).titleColor(),
                     m_grid->column(logicalIndex(first)).titleFontColor(), SortMark::None);
        }
        drawCell(p, title, col.title(), col.titleColor(), col.titleFontColor(), m_grid->sortMark(logical));
    }

private:
    void drawCell(QPainter *p, const QRect &r, const QString &text, TColor color, TColor fontColor,
                  SortMark mark) const
    {
        const QColor bg = ToQColor(color);
        p->fillRect(r, bg);
        // raised edge
        p->setPen(bg.lighter(150));
        // The light top and left edges with dark bottom and right edges give the raised look;
        // lighter(150) and darker(160) follow the cell's own background.
        p->drawLine(r.topLeft(), r.topRight());
        p->drawLine(r.topLeft(), r.bottomLeft());
        p->setPen(bg.darker(160));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        p->setPen(ToQColor(fontColor));
        // Text keeps 2 pixels from each side.
        QRect tr = r.adjusted(2, 0, -2, 0);
        // The sort arrow is drawn right-aligned at 70% of the font size, and the title area then
        // loses 10 pixels on the right so the two do not overlap.
        if (mark != SortMark::None) {
            const QString arrow = mark == SortMark::Ascending ? QStringLiteral("▲") : QStringLiteral("▼");
            QFont f = p->font();
            f.setPointSizeF(f.pointSizeF() * 0.7);
            p->save();
            p->setFont(f);
            p->drawText(tr, Qt::AlignRight | Qt::AlignVCenter, arrow);
            p->restore();
            tr.setRight(tr.right() - 10);
        }
        // A '\r' in a title becomes a line break, so "Unit\rPrice" shows on two word-wrapped
        // lines.
        p->drawText(tr, Qt::AlignCenter | Qt::TextWordWrap, QString(text).replace(u'\r', u'\n'));
    }

    TCustomRealGrid *m_grid;
};

class RealGridFooter final : public QWidget
{
public:
    // The footer is one row tall plus 4 pixels; its width follows the layout.
    RealGridFooter(TCustomRealGrid *grid) : QWidget(grid), m_grid(grid) {}
    QSize sizeHint() const override { return QSize(100, m_grid->rowHeight() + 4); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Mirrors the view's columns: each section's position from the horizontal header is moved by
    // origin into the footer's coordinates.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor face = ToQColor(m_grid->m_fixedColor);
        p.fillRect(rect(), face);
        QTableView *view = m_grid->view();
        QHeaderView *header = view->horizontalHeader();
        // origin is where the view's viewport starts, measured inside the footer: the view's x
        // within the grid plus the viewport's x within the view, minus the footer's own x.
        const int origin = view->geometry().x() + view->viewport()->geometry().x() - x();
        // Clipping to the viewport's width keeps scrolled-off columns from drawing over the frame.
        p.setClipRect(QRect(origin, 0, view->viewport()->width(), height()));
        for (int c = 0; c < m_grid->colCount(); ++c) {
            if (header->isSectionHidden(c))
                continue;
            const TRealGridColumn &col = m_grid->column(c);
            const QRect r(origin + header->sectionViewportPosition(c), 1, header->sectionSize(c),
                          height() - 2);
            // Sections wholly outside the visible part are skipped.
            if (r.right() < origin || r.left() > origin + view->viewport()->width())
                continue;
            const TwCellStyle style = col.footerStyle();
            // wcsDown draws a sunken frame (dark top and left), wcsUp a raised one, and wcsFlat a
            // thin rectangle; any other style draws no frame.
            if (style == wcsDown || style == wcsUp) {
                const QColor light = face.lighter(150), dark = face.darker(160);
                p.setPen(style == wcsDown ? dark : light);
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.setPen(style == wcsDown ? light : dark);
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomRight());
            } else if (style == wcsFlat) {
                p.setPen(face.darker(130));
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
            // The text comes from recalcFooters or setFooterText; an empty footer draws only its
            // frame.
            const QString text = m_grid->footerText(c);
            if (text.isEmpty())
                continue;
            QFont f = font();
            f.setBold(col.footerBold());
            p.setFont(f);
            p.setPen(ToQColor(col.footerFontColor()));
            p.drawText(r.adjusted(col.leftMargin() + 1, 0, -col.rightMargin() - 1, 0),
                       int(col.footerAlignment() | Qt::AlignVCenter), text);
        }
    }

private:
    TCustomRealGrid *m_grid;
};

class RealGridView final : public QTableView
{
public:
    // Qt's own editing and selection are turned off because the grid drives the cursor, the
    // editors and multi-row selection itself.
    RealGridView(TCustomRealGrid *grid) : QTableView(grid), m_grid(grid)
    {
        setHorizontalHeader(new RealGridHeader(grid, this));
        setItemDelegate(new RealGridDelegate(grid));
        setEditTriggers(NoEditTriggers);
        setSelectionMode(NoSelection);
        setFrameShape(QFrame::NoFrame);
        setTabKeyNavigation(true);
        setWordWrap(false);
        setCornerButtonEnabled(false);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerItem);
        // Rows have a fixed height taken from the default section size, which rowHeight reads
        // back; the row-number header starts hidden until setIndicator shows it.
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(20);
        verticalHeader()->setMinimumSectionSize(8);
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(0);
        setGridStyle(Qt::SolidLine);
    }

    // Exposes the protected updateGeometries to the grid, which calls it after changing widths,
    // visibility or row height.
    void relayout() { updateGeometries(); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // A key that userKeyPress does not consume is ignored, so Qt passes it on to the parent
        // widget.
        if (!m_grid->userKeyPress(event, false))
            event->ignore();
    }
    void keyReleaseEvent(QKeyEvent *event) override { m_grid->userKeyRelease(event); }
    // Only the left button acts. Moves and releases are swallowed below, so Qt's own drag
    // selection never runs.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_grid->userMousePress(event->position().toPoint(), event->modifiers());
    }
    void mouseMoveEvent(QMouseEvent *) override {}
    void mouseReleaseEvent(QMouseEvent *) override {}
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            m_grid->userDoubleClick(event->position().toPoint());
    }
    // After scrolling or a geometry change, the editor and the footer follow the cells.
    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        followScroll();
    }
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        followScroll();
    }

private:
    void followScroll()
    {
        if (!m_grid->m_footer) // while the grid is being built
            return;
        // Re-placing the editor keeps it over its cell after a scroll; it is skipped during a
        // reset.
        m_grid->placeEditor();
        m_grid->m_footer->update();
    }

public:
private:
    TCustomRealGrid *m_grid;
};

// ---- columns ----

TRealGridColumn::TRealGridColumn(TCustomRealGrid *grid, const QString &title) : m_grid(grid), m_title(title)
{}

// A column without a grid, such as the scratch column in setColumnSpecs, notifies nobody.
void TRealGridColumn::changed(bool layout)
{
    if (m_grid)
        m_grid->columnChanged(this, layout);
}

// Each setter stores the value, tells the grid whether the view layout (width, visibility, header
// height) must be redone, and returns the column so calls chain, as in TRealDBGrid::fieldsChanged.
#define COLUMN_SETTER(Name, member, type, layout)                                                            \
    TRealGridColumn &TRealGridColumn::Name(type v)                                                           \
    {                                                                                                        \
        member = v;                                                                                          \
        changed(layout);                                                                                     \
        return *this;                                                                                        \
    }

COLUMN_SETTER(setTitle, m_title, const QString &, true)
COLUMN_SETTER(setWidth, m_width, int, true)
COLUMN_SETTER(setVisible, m_visible, bool, true)
COLUMN_SETTER(setReadOnly, m_readOnly, bool, false)
COLUMN_SETTER(setRequired, m_required, bool, false)
COLUMN_SETTER(setColor, m_color, TColor, false)
COLUMN_SETTER(setFontColor, m_fontColor, TColor, false)
COLUMN_SETTER(setAlignment, m_alignment, Qt::Alignment, false)
COLUMN_SETTER(setDataType, m_dataType, FieldType, false)
COLUMN_SETTER(setDataWidth, m_dataWidth, int, false)
COLUMN_SETTER(setDisplayFormat, m_displayFormat, const QString &, false)
COLUMN_SETTER(setUpperCase, m_upperCase, bool, false)
COLUMN_SETTER(setRadioColumns, m_radio, int, false)
COLUMN_SETTER(setGroup, m_group, const QString &, true)
COLUMN_SETTER(setFooterKind, m_footerKind, FooterKind, false)
COLUMN_SETTER(setFooterStyle, m_footerStyle, TwCellStyle, false)
COLUMN_SETTER(setFooterFormat, m_footerFormat, const QString &, false)
COLUMN_SETTER(setFooterAlignment, m_footerAlignment, Qt::Alignment, false)
#undef COLUMN_SETTER

TRealGridColumn &TRealGridColumn::setFieldName(const QString &name)
{
    // Names are kept in upper case. The field index is resolved at once because every cell read
    // uses m_field.
    m_fieldName = name.toUpper();
    if (m_grid)
        m_grid->resolveFields();
    // The flag is false because a field change alters cell content, not layout.
    changed(false);
    return *this;
}

TRealGridColumn &TRealGridColumn::setMargins(int left, int right)
{
    m_leftMargin = left;
    m_rightMargin = right;
    changed(false);
    return *this;
}

TRealGridColumn &TRealGridColumn::setTitleColors(TColor color, TColor fontColor)
{
    m_titleColor = color;
    m_titleFontColor = fontColor;
    changed(false);
    return *this;
}

TRealGridColumn &TRealGridColumn::setFooterFont(TColor color, bool bold)
{
    m_footerFontColor = color;
    m_footerBold = bold;
    changed(false);
    return *this;
}

// Makes the column a combo: items are what the cell shows and what the editor lists, and values
// are what the dataset stores, matched by position.
TRealGridColumn &TRealGridColumn::setItems(const QStringList &items, const QStringList &values)
{
    m_items = items;
    m_values = values;
    m_kind = ColumnKind::Combo;
    changed(false);
    return *this;
}

TRealGridColumn &TRealGridColumn::setCheckBox(const QString &checked, const QString &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    m_kind = ColumnKind::CheckBox;
    changed(false);
    return *this;
}

// Maps a stored value to its shown item by position. With values {"1","2"} and items {"Yes","No"},
// "2" shows as "No", while "3", or a value without an item, shows as itself.
QString TRealGridColumn::itemOf(const QString &value) const
{
    const int i = int(values().indexOf(value));
    return i >= 0 && i < m_items.size() ? m_items[i] : value;
}

// Text that is already a value is kept; otherwise an item maps back to its value ("No" gives "2"),
// and unknown text is stored as typed.
QString TRealGridColumn::valueOf(const QString &text) const
{
    if (values().contains(text))
        return text;
    const int i = int(m_items.indexOf(text));
    return i >= 0 && i < values().size() ? values()[i] : text;
}

bool TRealGridColumn::isNumeric() const
{
    return m_dataType == FieldType::Integer || m_dataType == FieldType::Numeric ||
           m_dataType == FieldType::Float;
}

// An explicit horizontal alignment wins; otherwise numeric types align right and all others align
// left.
Qt::Alignment TRealGridColumn::alignment() const
{
    if (m_alignment & Qt::AlignHorizontal_Mask)
        return m_alignment & Qt::AlignHorizontal_Mask;
    return isNumeric() ? Qt::AlignRight : Qt::AlignLeft;
}

// Without an explicit alignment, counts and sums align right and other footers follow the cell
// alignment.
Qt::Alignment TRealGridColumn::footerAlignment() const
{
    if (m_footerAlignment & Qt::AlignHorizontal_Mask)
        return m_footerAlignment & Qt::AlignHorizontal_Mask;
    return m_footerKind == FooterKind::Count || m_footerKind == FooterKind::Sum ? Qt::AlignRight
                                                                                : alignment();
}

// ---- the grid ----

void TCustomRealGrid::setActionRunner(GridActionRunner runner)
{
    // A null runner puts the default back, so runUser always has something to call.
    actionRunner() = runner ? std::move(runner) : GridActionRunner(defaultRunner);
}

void TCustomRealGrid::setConfirm(GridConfirm confirm)
{
    confirmHook() = std::move(confirm);
}

// Order matters here: m_view is set before any row height is asked for, and m_footer exists before
// the view's scroll hook touches it.
TCustomRealGrid::TCustomRealGrid(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The model is parented to the grid and linked to a dataset only when attach is called.
    m_model = new RealGridModel(this);
    m_view = new RealGridView(this);
    m_view->setModel(m_model);
    m_footer = new RealGridFooter(this);
    m_footer->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_footer);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);

    // Both editors are children of the viewport, so they scroll and clip with the cells. The event
    // filters send their keys to userKeyPress.
    m_edit = new QLineEdit(m_view->viewport());
    m_edit->setFrame(false);
    m_edit->hide();
    m_edit->installEventFilter(this);
    m_combo = new QComboBox(m_view->viewport());
    m_combo->hide();
    m_combo->installEventFilter(this);

    // Watches focus across the whole application to learn when the focus enters or leaves the grid
    // and its editors.
    connect(qApp, &QApplication::focusChanged, this, &TCustomRealGrid::focusMoved);
    QHeaderView *header = m_view->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int section) { runUser([&] { fire(OnColumnTitleClick, section); }); });
    // A user resize writes the width straight into m_width, bypassing setWidth, so it causes no
    // columnChanged and no second resize.
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < colCount())
            m_columns[size_t(section)]->m_width = size;
        placeEditor();
        m_footer->update();
    });
    // The footer repaints on horizontal scrolling so its cells stay under their columns.
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer,
            qOverload<>(&QWidget::update));
    // Resizable columns, editing and a focus rectangle are the starting options.
    setOptions(wgoColSizing | wgoEditing | wgoFocusRect);
}

TCustomRealGrid::~TCustomRealGrid()
{
    // The focus connection is cut before the link so that focus changes during destruction no
    // longer reach this grid.
    disconnect(qApp, nullptr, this, nullptr);
    detachDataSet();
}

// Removes the model's link so the dataset stops sending notices, then forgets the dataset.
void TCustomRealGrid::detachDataSet()
{
    if (m_ds)
        m_ds->removeLink(m_model);
    m_ds = nullptr;
}

// Swaps datasets inside one reset: the open editor closes, the old link goes, the new one is
// added, the subclass may rebuild columns in fieldsChanged, and every column is mapped to the new
// field indexes.
void TCustomRealGrid::attach(TClientDataSet *ds)
{
    hideEditor();
    m_model->beginReset();
    detachDataSet();
    m_ds = ds;
    if (m_ds)
        m_ds->addLink(m_model);
    fieldsChanged();
    resolveFields();
    m_model->endReset();
}

// User-started actions run through the installed runner, so a refusal thrown by a handler ends the
// action instead of leaving the event loop.
bool TCustomRealGrid::runUser(const std::function<void()> &f)
{
    return actionRunner()(f);
}

QAbstractItemModel *TCustomRealGrid::model() const
{
    return m_model;
}

QTableView *TCustomRealGrid::view() const
{
    return m_view;
}

// ---- columns ----

TRealGridColumn &TCustomRealGrid::addColumn(const QString &title)
{
    return insertColumn(colCount(), title);
}

TRealGridColumn &TCustomRealGrid::insertColumn(int at, const QString &title)
{
    // Out-of-range positions are clamped: with 3 columns, at = 99 appends at 3 and at = -1 inserts
    // at 0.
    at = std::clamp(at, 0, colCount());
    hideEditor();
    m_model->beginReset();
    // m_columns, m_footerValues, m_footerTexts and m_sortMarks are parallel vectors that must keep
    // the same length and order; each insert and erase below touches all four.
    m_columns.insert(m_columns.begin() + at, std::make_unique<TRealGridColumn>(this, title));
    m_footerValues.insert(m_footerValues.begin() + at, Decimal());
    m_footerTexts.insert(m_footerTexts.begin() + at, QString());
    m_sortMarks.insert(m_sortMarks.begin() + at, SortMark::None);
    // The subclass hook runs before resolveFields, so TRealGrid's new field exists when the
    // indexes are mapped.
    columnInserted(at);
    resolveFields();
    m_model->endReset();
    return *m_columns[size_t(at)];
}

void TCustomRealGrid::removeColumn(int col)
{
    // An out-of-range column is ignored.
    if (col < 0 || col >= colCount())
        return;
    hideEditor();
    m_model->beginReset();
    m_columns.erase(m_columns.begin() + col);
    m_footerValues.erase(m_footerValues.begin() + col);
    m_footerTexts.erase(m_footerTexts.begin() + col);
    m_sortMarks.erase(m_sortMarks.begin() + col);
    columnRemoved(col);
    resolveFields();
    m_model->endReset();
}

void TCustomRealGrid::clearColumns()
{
    // One reset wraps all the removals, so the view sees a single change.
    hideEditor();
    m_model->beginReset();
    while (colCount() > 0)
        removeColumn(colCount() - 1);
    m_model->endReset();
}

int TCustomRealGrid::columnOfField(QStringView fieldName) const
{
    // Field names match without regard to case; -1 means that no column shows the field.
    for (int c = 0; c < colCount(); ++c)
        if (column(c).fieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void TCustomRealGrid::resolveFields()
{
    // Without a dataset every column maps to -1, and cellEditable refuses cells whose field is -1.
    const int fields = m_ds ? m_ds->fieldCount() : 0;
    for (int c = 0; c < colCount(); ++c) {
        const int f = fieldOf(c);
        m_columns[size_t(c)]->m_field = f >= 0 && f < fields ? f : -1;
    }
}

// A layout change re-applies width and visibility to the header for the changed column. The editor
// closes when its cell is no longer editable (after setReadOnly(true), for example), and header,
// cells and footer repaint.
void TCustomRealGrid::columnChanged(TRealGridColumn *column, bool layout)
{
    if (layout) {
        for (int c = 0; c < colCount(); ++c)
            if (m_columns[size_t(c)].get() == column)
                applyColumnToView(c);
        m_view->relayout();
    }
    // Comparing against the editor's own cell keeps the check correct even when the changed column
    // is another one.
    if (m_activeEditor && !cellEditable(m_editCol, m_editRow))
        hideEditor();
    m_view->horizontalHeader()->viewport()->update();
    m_view->viewport()->update();
    m_footer->update();
}

void TCustomRealGrid::applyColumnToView(int col)
{
    // Skipped during a reset, or while the model does not know the column yet; modelReset applies
    // every column after the reset ends.
    if (m_model->resetting() || col >= m_model->columnCount())
        return;
    const TRealGridColumn &c = column(col);
    QHeaderView *header = m_view->horizontalHeader();
    // Signals are blocked so that resizeSection does not come back through the sectionResized
    // handler.
    const QSignalBlocker block(header);
    header->resizeSection(col, c.width());
    m_view->setColumnHidden(col, !c.visible());
}

void TCustomRealGrid::columnsChanged()
{
    for (int c = 0; c < colCount(); ++c)
        applyColumnToView(c);
    m_view->relayout();
}

void TCustomRealGrid::modelReset()
{
    // Runs once at the end of each outermost reset, after columns and rows may both have changed.
    columnsChanged();
    // The cursor column is clamped to the new count: 5 with 3 columns becomes 2, and any value
    // with no columns becomes -1.
    if (m_col >= colCount())
        m_col = colCount() - 1;
    // A current row without a column gets the first enterable column.
    if (m_col < 0 && row() >= 0)
        m_col = enterableColumnFor(row(), 0);
    if (m_activeEditor && (m_editRow >= rowCount() || m_editCol >= colCount()))
        hideEditor();
    syncView();
    m_footer->update();
}

namespace {

// A key or value a spec does not know: the spec is wrong, never half applied.
[[noreturn]] void badSpec(const QString &spec, const QString &part)
{
    // The message is followed by the offending part and then the whole spec, separated by '\r'.
    throw EAppError(QStringLiteral("그리드 컬럼 정의에 알 수 없는 항목이 있습니다.\r\r") + part +
                    QStringLiteral("\r") + spec);
}

FieldType specType(const QString &v, const QString &spec)
{
    // Each of these mappers turns one spec word into a value and throws through badSpec for any
    // word it does not know, so a typo never falls back to a default.
    if (v == QLatin1String("int"))
        return FieldType::Integer;
    if (v == QLatin1String("num"))
        return FieldType::Numeric;
    if (v == QLatin1String("float"))
        return FieldType::Float;
    if (v == QLatin1String("date"))
        return FieldType::Date;
    if (v == QLatin1String("bool"))
        return FieldType::Boolean;
    if (v == QLatin1String("str"))
        return FieldType::String;
    badSpec(spec, QStringLiteral("type=") + v);
}

TwCellStyle specStyle(const QString &v, const QString &spec)
{
    if (v == QLatin1String("down"))
        return wcsDown;
    if (v == QLatin1String("up"))
        return wcsUp;
    if (v == QLatin1String("flat"))
        return wcsFlat;
    if (v == QLatin1String("none"))
        return wcsNone;
    badSpec(spec, QStringLiteral("footerstyle=") + v);
}

Qt::Alignment specAlign(const QString &v, const QString &spec)
{
    if (v == QLatin1String("right"))
        return Qt::AlignRight;
    if (v == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (v == QLatin1String("left"))
        return Qt::AlignLeft;
    badSpec(spec, QStringLiteral("align=") + v);
}

FooterKind specFooter(const QString &v, const QString &spec)
{
    if (v == QLatin1String("sum"))
        return FooterKind::Sum;
    if (v == QLatin1String("count"))
        return FooterKind::Count;
    if (v == QLatin1String("text"))
        return FooterKind::Text;
    badSpec(spec, QStringLiteral("footer=") + v);
}

bool isSpecKey(const QString &part)
{
    // Only used to tell whether a part after "format=" starts a new key; the match ignores case
    // and spaces, and anything after '=' does not matter.
    static const QStringList keys{"field",   "width",  "readonly", "required", "key",
                                  "display", "color",  "align",    "type",     "format",
                                  "items",   "values", "check",    "footer",   "footerstyle",
                                  "radio",   "hidden", "group",    "maxlen",   "upper"};
    return keys.contains(part.section(u'=', 0, 0).trimmed().toLower());
}

// Applies the keys of one spec (after its title) to the column.
void applySpec(TRealGridColumn &c, const QString &spec)
{
    // Part 0 is the column title, which the caller already used, so the loops start at 1.
    QStringList parts = spec.split(u';');
    // An edit mask keeps its own ";0;" ("format=9999-99-99;0;"): the parts after a format
    // that are no key belong to it.
    for (int i = 1; i < parts.size(); ++i)
        if (parts[i].section(u'=', 0, 0).trimmed().toLower() == QLatin1String("format"))
            while (i + 1 < parts.size() && !isSpecKey(parts[i + 1]))
                parts[i] += u';' + parts.takeAt(i + 1);
    // items and values are collected and applied together after the loop, so their order in the
    // spec does not matter.
    QStringList items, values;
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i].trimmed().isEmpty())
            continue; // "a;;b" or a closing ";"
        const QString key = parts[i].section(u'=', 0, 0).trimmed().toLower();
        // Everything after the first '=' is the value, so a value may itself contain '='.
        const QString v = parts[i].section(u'=', 1);
        // Flag keys such as readonly, required, key, display, hidden and upper ignore any value.
        if (key == QLatin1String("field"))
            c.setFieldName(v);
        else if (key == QLatin1String("width"))
            c.setWidth(v.toInt());
        else if (key == QLatin1String("readonly"))
            c.setReadOnly(true);
        else if (key == QLatin1String("required"))
            c.setRequired(true);
        else if (key == QLatin1String("key"))
            c.setColor(KeyColumnColor);
        else if (key == QLatin1String("display"))
            c.setColor(clBtnFace);
        else if (key == QLatin1String("color"))
            c.setColor(TColor(v.toLongLong()));
        else if (key == QLatin1String("align"))
            c.setAlignment(specAlign(v, spec));
        else if (key == QLatin1String("type"))
            c.setDataType(specType(v, spec));
        else if (key == QLatin1String("format"))
            c.setDisplayFormat(v);
        else if (key == QLatin1String("items"))
            items = v.split(u',');
        else if (key == QLatin1String("values"))
            values = v.split(u',');
        else if (key == QLatin1String("check"))
            c.setCheckBox(v.section(u'/', 0, 0), v.section(u'/', 1, 1));
        else if (key == QLatin1String("footer"))
            c.setFooterKind(specFooter(v, spec));
        else if (key == QLatin1String("footerstyle"))
            c.setFooterStyle(specStyle(v, spec));
        else if (key == QLatin1String("radio"))
            c.setRadioColumns(v.toInt());
        else if (key == QLatin1String("hidden"))
            c.setVisible(false);
        else if (key == QLatin1String("group"))
            c.setGroup(v);
        else if (key == QLatin1String("maxlen"))
            c.setDataWidth(v.toInt());
        else if (key == QLatin1String("upper"))
            c.setUpperCase(true);
        else
            badSpec(spec, parts[i]);
    }
    // values without items are ignored, and the column stays a plain one.
    if (!items.isEmpty())
        c.setItems(items, values);
}

} // namespace

void TCustomRealGrid::setColumnSpecs(const QStringList &specs)
{
    // Checked whole before anything changes: a wrong spec leaves the grid as it was.
    for (const QString &spec : specs) {
        // The scratch column has no grid, so its setters notify nothing; the first badSpec throws
        // before the real columns are touched.
        TRealGridColumn scratch(nullptr, {});
        applySpec(scratch, spec);
    }
    // One reset covers clearing the columns and building the new ones.
    m_model->beginReset();
    clearColumns();
    for (const QString &spec : specs)
        applySpec(addColumn(spec.section(u';', 0, 0)), spec);
    // The specs are kept only after every column has been built.
    m_specs = specs;
    m_model->endReset();
}

// ---- rows and cells ----

int TCustomRealGrid::rowCount() const
{
    // Without a dataset the grid shows no rows.
    return m_ds ? m_ds->recordCount() : 0;
}

int TCustomRealGrid::row() const
{
    return m_ds ? m_ds->recNo() : -1;
}

QString TCustomRealGrid::cellValue(int col, int row) const
{
    if (!m_ds || col < 0 || col >= colCount())
        return {};
    // Reads through the column's resolved field index; m_field is -1 while the column maps to no
    // field.
    return m_ds->value(row, column(col).m_field);
}

QString TCustomRealGrid::cells(int col, int row) const
{
    if (col < 0 || col >= colCount())
        return {};
    const QString v = cellValue(col, row);
    // Combo columns show the item for the stored value.
    return column(col).kind() == ColumnKind::Combo ? column(col).itemOf(v) : v;
}

void TCustomRealGrid::setCells(int col, int row, const QString &text)
{
    if (!m_ds || col < 0 || col >= colCount())
        return;
    const TRealGridColumn &c = column(col);
    // Writes by row without moving the current record and without firing OnValueChanged, unlike
    // setUserValue.
    m_ds->setValue(row, c.m_field, c.kind() == ColumnKind::Combo ? c.valueOf(text) : text);
}

RowStatus TCustomRealGrid::rowStatus(int row) const
{
    // A row outside the dataset reads as Unchanged.
    return m_ds && row >= 0 && row < rowCount() ? m_ds->rowStatus(row) : RowStatus::Unchanged;
}

void TCustomRealGrid::setRowStatus(int row, RowStatus status)
{
    if (m_ds)
        m_ds->setRowStatus(row, status);
}

void TCustomRealGrid::removeRow(int row)
{
    // An out-of-range row or a missing dataset does nothing.
    if (!m_ds || row < 0 || row >= rowCount())
        return;
    // The editor closes only when it sits on the removed row.
    if (m_editRow == row)
        hideEditor();
    {
        // The guard stops the removal's cursor notice from firing enter events; syncView then
        // fixes the view.
        const Counter sync(m_syncing);
        m_ds->removeRow(row);
    }
    syncView();
}

void TCustomRealGrid::deleteRow(int row)
{
    // A negative row means the current row.
    if (!m_ds)
        return;
    if (row < 0)
        row = this->row();
    if (row < 0 || row >= rowCount())
        return;
    // OnBeforeDelete fires first; when the delete runs through runUser, a handler that throws
    // stops it before anything is removed.
    fire(OnBeforeDelete, row);
    if (m_editRow == row)
        hideEditor();
    const Counter sync(m_syncing);
    const int cur = m_ds->recNo();
    // deleteRecord acts on the current record, so another row is made current first and the cursor
    // is then put back.
    if (row == cur) {
        m_ds->deleteRecord();
    } else {
        m_ds->setRecNo(row);
        m_ds->deleteRecord();
        // The cursor keeps pointing at the same record: with the cursor on 5, deleting row 2
        // leaves it on 4, and deleting row 7 leaves it on 5.
        m_ds->setRecNo(row < cur ? cur - 1 : cur);
    }
    // If no column was current, the cursor takes the first enterable column of the row now
    // current.
    if (m_col < 0 && this->row() >= 0)
        m_col = enterableColumnFor(this->row(), 0);
    syncView();
}

void TCustomRealGrid::clearRows()
{
    // Empties the dataset's rows inside the guard, so no enter events fire, and then syncs the
    // view.
    if (!m_ds)
        return;
    hideEditor();
    {
        const Counter sync(m_syncing);
        m_ds->emptyDataSet();
    }
    syncView();
}

// ---- cursor ----

bool TCustomRealGrid::canEnterCell(int col, int row) const
{
    // Decides where the cursor may land. Hidden columns never take it, and without
    // wgoSkipReadOnly, or with wgoRowSelect, every shown column does.
    if (col < 0 || col >= colCount() || !column(col).visible())
        return false;
    if (!(m_options & wgoSkipReadOnly) || (m_options & wgoRowSelect))
        return true;
    const TRealGridColumn &c = column(col);
    if (c.readOnly() || c.isDisplay())
        return false;
    // Key columns take the cursor only on rows whose status is Inserted or later, so keys can be
    // typed into new rows only.
    return !c.isKey() || rowStatus(row) >= RowStatus::Inserted;
}

bool TCustomRealGrid::cellEditable(int col, int row) const
{
    // Stricter than canEnterCell: a read-only grid, missing editing options, row selection, an
    // out-of-range cell, a hidden, read-only, display or unmapped column all refuse editing.
    if (m_readOnly || !(m_options & (wgoEditing | wgoAlwaysShowEditor)) || (m_options & wgoRowSelect))
        return false;
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount())
        return false;
    const TRealGridColumn &c = column(col);
    // c.m_field < 0 refuses columns that show no dataset field.
    if (!c.visible() || c.readOnly() || c.isDisplay() || c.m_field < 0)
        return false;
    return !c.isKey() || rowStatus(row) >= RowStatus::Inserted;
}

int TCustomRealGrid::firstEnterable(int row, int from, int step, bool wrap) const
{
    // Looks at no more than colCount() columns, so a row with nothing enterable still ends the
    // search.
    const int n = colCount();
    if (n == 0)
        return -1;
    for (int i = 0, c = from; i < n; ++i, c += step) {
        if (c < 0 || c >= n) {
            if (!wrap)
                return -1;
            // Wrapping jumps to the far end: with 4 columns, from 3 and step 1, the search checks
            // 3, 0, 1 and then 2.
            c = c < 0 ? n - 1 : 0;
        }
        if (canEnterCell(c, row))
            return c;
    }
    return -1;
}

int TCustomRealGrid::enterableColumnFor(int row, int preferred) const
{
    // With no columns there is no cursor column.
    if (colCount() == 0)
        return -1;
    preferred = std::clamp(preferred, 0, colCount() - 1);
    if (canEnterCell(preferred, row))
        return preferred;
    // When the preferred column refuses the cursor, the search follows the direction of the last
    // horizontal move and wraps around the row.
    const int step = m_movingLeft ? -1 : 1;
    const int c = firstEnterable(row, preferred + step, step, true);
    if (c >= 0)
        return c;
    // nothing may take the cursor: it stays where it is (or on the first shown column)
    return column(preferred).visible() ? preferred : std::max(0, firstEnterable(row, 0, 1, false));
}

void TCustomRealGrid::syncView()
{
    // Skipped during a reset; modelReset calls it again once the reset ends.
    if (m_model->resetting())
        return;
    const int r = row();
    // A current row with no valid column gets the first enterable one.
    if (r >= 0 && (m_col < 0 || m_col >= colCount()))
        m_col = enterableColumnFor(r, 0);
    QItemSelectionModel *sel = m_view->selectionModel();
    // Without a row or column, the view's current index is cleared with signals blocked.
    if (r < 0 || m_col < 0) {
        const QSignalBlocker block(sel);
        sel->clearCurrentIndex();
    } else {
        const QModelIndex idx = m_model->index(r, m_col);
        // NoUpdate moves the view's current index without touching the selection; the view only
        // scrolls to it while the grid is visible.
        sel->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
        if (isVisible())
            m_view->scrollTo(idx);
    }
    m_view->viewport()->update();
}

void TCustomRealGrid::setCurrentSilently(int col, int row)
{
    {
        // The guard makes the dataset's cursor notice fire no enter events; the caller fires them
        // itself in the right order.
        const Counter sync(m_syncing);
        if (m_ds && row != m_ds->recNo())
            m_ds->setRecNo(row);
    }
    // m_col is set after the record moves and before syncView, which reads both.
    m_col = col;
    syncView();
}

// Steps 1 to 3 of a move; false when a handler moved the cursor itself.
bool TCustomRealGrid::leaveCell(quint64 gen, bool leavingRow, int *targetRow)
{
    // Each move bumps m_moveGen. If a handler fired here starts another move, the numbers no
    // longer match, this move stops, and the newer one wins.
    const int r0 = row(), c0 = m_col;
    if (r0 >= 0 && c0 >= 0) {
        fire(OnCellExit, c0, r0);
        // OnCellExit fires only when a cell was current.
        if (gen != m_moveGen)
            return false;
    }
    if (leavingRow && r0 >= 0) {
        fire(OnRowExit, r0);
        if (gen != m_moveGen)
            return false;
        // checkBrowseMode may post or drop the row being left, so the row count is taken before
        // and after it.
        const int before = rowCount();
        {
            const Counter sync(m_syncing);
            m_ds->checkBrowseMode();
        }
        if (gen != m_moveGen)
            return false;
        // A target below a dropped row moves up by the number of rows lost: with r0 = 3 and a
        // target of 6, losing row 3 makes the target 5.
        if (targetRow && rowCount() < before && *targetRow > r0)
            *targetRow -= before - rowCount();
    }
    return true;
}

// Steps 5 and 6 for the row and column now current.
void TCustomRealGrid::enterRow(quint64 gen, bool rowChanged)
{
    // OnRowEnter and OnRowChange fire only when the row changed, OnCellEnter fires every time, and
    // each step stops if a handler started another move.
    const int r = row();
    if (r < 0)
        return;
    if (rowChanged) {
        fire(OnRowEnter, r);
        if (gen != m_moveGen)
            return;
        fire(OnRowChange, r);
        if (gen != m_moveGen)
            return;
    }
    fire(OnCellEnter, m_col, r);
}

void TCustomRealGrid::moveCursorTo(int c1, int r1)
{
    // Without a dataset nothing moves.
    if (!m_ds)
        return;
    // Committing the editor may fire OnValueChanged, and a handler may move the cursor, so the
    // generation is checked right after.
    const quint64 gen = ++m_moveGen;
    commitEditor();
    if (gen != m_moveGen)
        return;
    const int r0 = row(), c0 = m_col;
    // Targets are clamped: -1 on an empty table, and row 50 becomes 9 when there are 10 rows.
    r1 = rowCount() == 0 ? -1 : std::clamp(r1, 0, rowCount() - 1);
    c1 = colCount() == 0 ? -1 : std::clamp(c1, 0, colCount() - 1);
    if (r1 == r0 && c1 == c0)
        return;
    // Leaving the old cell may post or drop a row, or a handler may take over the move; a false
    // result ends the move.
    if (!leaveCell(gen, r1 != r0, &r1))
        return;
    // Clamped again because leaving may have shrunk the table.
    r1 = rowCount() == 0 ? -1 : std::clamp(r1, 0, rowCount() - 1);
    hideEditor();
    const bool rowChanged = r1 != row();
    setCurrentSilently(c1, r1);
    // Enter events fire as a row change when the target differs from either the row before leaving
    // or the row after leaving.
    enterRow(gen, rowChanged || r1 != r0);
}

void TCustomRealGrid::setRow(int row)
{
    // Keeps the current column when the new row lets the cursor enter it.
    moveCursorTo(enterableColumnFor(row, m_col < 0 ? 0 : m_col), row);
    afterUserMove();
}

void TCustomRealGrid::setCol(int col)
{
    moveCursorTo(col, row());
    afterUserMove();
}

void TCustomRealGrid::setCell(int col, int row)
{
    moveCursorTo(col, row);
    afterUserMove();
}

void TCustomRealGrid::afterUserMove()
{
    // The public setters finish with this step: without a dataset nothing was moved.
    if (!m_ds)
        return;
    if (m_activeEditor && (m_editRow != row() || m_editCol != m_col))
        hideEditor();
    // With wgoAlwaysShowEditor and focus inside the grid, an editor opens on the new cell.
    if ((m_options & wgoAlwaysShowEditor) && m_focusInside)
        openEditor(nullptr);
}

void TCustomRealGrid::nextCell(int step)
{
    // Tab moves along the row; past the row's end it goes to the first enterable cell of the next
    // row, or the last one of the previous row when going back.
    const int r = row();
    if (r < 0)
        return;
    const int c = firstEnterable(r, m_col + step, step, false);
    if (c >= 0) {
        moveCursorTo(c, r);
        return;
    }
    // Nothing happens past the first or last row.
    const int r2 = r + step;
    if (r2 < 0 || r2 >= rowCount())
        return;
    // A row with nothing enterable keeps the current column index.
    const int c2 = firstEnterable(r2, step > 0 ? 0 : colCount() - 1, step, false);
    moveCursorTo(c2 >= 0 ? c2 : m_col, r2);
}

// ---- editing ----

bool TCustomRealGrid::editing() const
{
    return m_ds && m_ds->editing();
}

bool TCustomRealGrid::editorVisible() const
{
    return m_activeEditor != nullptr;
}

QWidget *TCustomRealGrid::editorWidget() const
{
    return m_activeEditor;
}

void TCustomRealGrid::showEditor()
{
    openEditor(nullptr);
}

// A masked editor returns only the typed characters, without literals or blanks.
QString TCustomRealGrid::editorText() const
{
    if (m_activeEditor == m_edit)
        return m_edit->inputMask().isEmpty()
                   ? m_edit->text()
                   : unmaskedEditorText(m_edit->displayText(), column(m_editCol).displayFormat());
    // A combo returns its current item text, or the original text while nothing is chosen (index
    // -1).
    const int i = m_combo->currentIndex();
    return i >= 0 ? m_combo->itemText(i) : m_editOriginal;
}

void TCustomRealGrid::openEditor(const QString *initial)
{
    // A non-null initial holds the first typed character; a null one opens the editor on the
    // cell's current content.
    const int r = row(), c = m_col;
    if (!cellEditable(c, r) || column(c).kind() == ColumnKind::CheckBox) {
        hideEditor();
        return;
    }
    // An editor already open on the same cell stays as it is, so nothing typed so far is lost.
    if (m_activeEditor && m_editRow == r && m_editCol == c && !initial)
        return;
    hideEditor();
    const TRealGridColumn &col = column(c);
    m_editCol = c;
    m_editRow = r;
    m_editOriginal = cells(c, r);
    if (col.kind() == ColumnKind::Combo) {
        m_combo->clear();
        m_combo->addItems(col.items());
        // Index -1 when the cell's text is not one of the items.
        m_combo->setCurrentIndex(int(col.items().indexOf(m_editOriginal)));
        m_activeEditor = m_combo;
    } else {
        const QString mask = editorInputMask(col.displayFormat());
        // Any old mask is cleared first so that the length limit and text are set on a plain
        // editor; 32767 is used when the column has no data width.
        m_edit->setInputMask(QString());
        m_edit->setMaxLength(col.dataWidth() > 0 ? col.dataWidth() : 32767);
        if (!mask.isEmpty())
            m_edit->setInputMask(mask);
        m_edit->setAlignment(col.alignment() | Qt::AlignVCenter);
        if (initial && !mask.isEmpty()) {
            // the first key fills the first place
            m_edit->clear();
            m_edit->setCursorPosition(0);
            m_edit->insert(*initial);
        } else {
            // A first key replaces the content and leaves the caret at its end; opening without a
            // key selects everything, so the next key replaces it.
            m_edit->setText(initial ? *initial : m_editOriginal);
            if (initial)
                m_edit->end(false);
            else
                m_edit->selectAll();
        }
        m_activeEditor = m_edit;
    }
    placeEditor();
    m_activeEditor->show();
    // The editor takes focus only while the grid has it, so an editor opened by code does not take
    // the focus from another control.
    if (m_focusInside || m_view->hasFocus())
        m_activeEditor->setFocus();
}

void TCustomRealGrid::placeEditor()
{
    // Skipped during a reset, when model indexes may not match the columns.
    if (!m_activeEditor || m_model->resetting())
        return;
    const QRect r = m_view->visualRect(m_model->index(m_editRow, m_editCol));
    // The 1-pixel inset keeps the grid lines around the cell visible.
    m_activeEditor->setGeometry(r.adjusted(1, 1, -1, -1));
}

void TCustomRealGrid::hideEditor()
{
    if (!m_activeEditor)
        return;
    // The editor state is cleared before the focus moves, so focus handlers running meanwhile
    // already see no editor. Nothing is committed here; callers commit first when the value should
    // stay.
    QWidget *editor = m_activeEditor;
    m_activeEditor = nullptr;
    m_editRow = m_editCol = -1;
    // The focus moves to the view before the editor hides; hiding a focused widget would hand the
    // focus on to some other widget.
    if (editor->hasFocus())
        m_view->setFocus(); // before hiding, so the focus never leaves the grid
    editor->hide();
}

void TCustomRealGrid::setUserValue(int col, int row, const QString &value)
{
    // A column mapped to no field takes no value and fires no event.
    const int field = column(col).m_field;
    if (field < 0)
        return;
    {
        const Counter sync(m_syncing);
        // User edits go through the current record, so the row is made current inside the guard
        // without firing enter events.
        if (row != m_ds->recNo())
            m_ds->setRecNo(row);
        m_ds->setFieldValue(field, value);
    }
    // OnValueChanged fires after the guard has ended.
    fire(OnValueChanged, col, row);
}

void TCustomRealGrid::commitEditor()
{
    // Without an open editor on a row, or without a dataset, there is nothing to commit.
    if (!m_activeEditor || m_editRow < 0 || !m_ds)
        return;
    const int c = m_editCol, r = m_editRow;
    const TRealGridColumn &col = column(c);
    QString text = editorText();
    if (col.upperCase())
        text = text.toUpper();
    const QString value = col.kind() == ColumnKind::Combo ? col.valueOf(text) : text;
    // An unchanged value writes nothing and fires no OnValueChanged.
    if (value == cellValue(c, r))
        return;
    // m_editOriginal is updated before the write, so dataSetRowChanged finds the cell equal to it
    // and leaves the editor's text alone.
    m_editOriginal = col.kind() == ColumnKind::Combo ? col.itemOf(value) : value;
    setUserValue(c, r, value);
}

void TCustomRealGrid::toggleCheck(int col, int row)
{
    // Any value other than the checked one, empty text included, becomes checked; a checked cell
    // becomes unchecked.
    const TRealGridColumn &c = column(col);
    setUserValue(col, row, cellValue(col, row) == c.checkedValue() ? c.uncheckedValue() : c.checkedValue());
}

void TCustomRealGrid::postCurrent()
{
    // Dereferences m_ds unguarded: post checks it, and handleNavigation reaches here only with a
    // current row, which requires a dataset.
    commitEditor();
    {
        const Counter sync(m_syncing);
        m_ds->post();
    }
}

void TCustomRealGrid::post()
{
    if (m_ds)
        postCurrent();
}

void TCustomRealGrid::cancelEdit()
{
    // Throws away the editor and the dataset's pending edit, inside the guard, then syncs the
    // view.
    if (!m_ds)
        return;
    hideEditor();
    {
        const Counter sync(m_syncing);
        m_ds->cancel();
    }
    syncView();
}

void TCustomRealGrid::newRecord(bool append)
{
    if (!m_ds)
        return;
    // A closed dataset is opened so that the new row has somewhere to go.
    if (!m_ds->active())
        m_ds->open();
    const quint64 gen = ++m_moveGen;
    commitEditor();
    // Leaving the row first runs OnCellExit and OnRowExit and lets checkBrowseMode post or drop
    // the old row, as a normal row move does.
    if (gen != m_moveGen || !leaveCell(gen, true, nullptr))
        return;
    // Appending, or having no current row, adds at the end; otherwise the new row goes at the
    // current position.
    const int at = append || row() < 0 ? rowCount() : row();
    // A handler may stop the insert by starting another move or, under runUser, by throwing.
    fire(OnBeforeInsert, at);
    if (gen != m_moveGen)
        return;
    hideEditor();
    {
        const Counter sync(m_syncing);
        append ? m_ds->append() : m_ds->insert();
    }
    // The cursor takes the first enterable column counting from the left.
    m_movingLeft = false;
    // The new row is already current after append or insert, so only the column moves here.
    setCurrentSilently(enterableColumnFor(row(), 0), row());
    enterRow(gen, true);
}

void TCustomRealGrid::appendRecord()
{
    newRecord(true);
    afterUserMove();
}

void TCustomRealGrid::insertRecord()
{
    newRecord(false);
    afterUserMove();
}

void TCustomRealGrid::deleteCurrentByUser()
{
    const int r = row();
    if (r < 0)
        return;
    // The question is asked only when the option is set and a confirm hook is installed; a "no"
    // stops everything.
    if ((m_options & wgoConfirmDelete) && confirmHook() && !confirmHook()(kDeleteQuestion))
        return;
    // The generation is taken before the delete, so handlers fired during it can stop the enter
    // events below.
    const quint64 gen = ++m_moveGen;
    deleteRow(r);
    if (row() >= 0)
        enterRow(gen, true);
}

// ---- dataset notices ----

void TCustomRealGrid::dataSetCurrentChanged(int oldRow, int newRow)
{
    // An editor on another row closes when the dataset moves its current record.
    if (m_activeEditor && m_editRow != newRow)
        hideEditor();
    syncView();
    // Enter events fire only for moves the grid did not make itself (m_syncing at zero), when
    // followsDataSet allows it and the row really changed.
    if (!m_syncing && followsDataSet() && newRow >= 0 && newRow != oldRow)
        enterRow(++m_moveGen, true);
}

void TCustomRealGrid::dataSetPosted(int row)
{
    fire(OnAfterPost, row);
}

void TCustomRealGrid::dataSetRowChanged(int row)
{
    // Only a change to the editor's row, or to all rows (negative), matters here.
    if (!m_activeEditor || (row >= 0 && row != m_editRow))
        return;
    // Compared as shown text, so a combo compares item texts.
    const QString now = cells(m_editCol, m_editRow);
    if (now == m_editOriginal)
        return;
    // code rewrote the cell under the editor: show what it holds now
    m_editOriginal = now;
    if (m_activeEditor == m_edit)
        m_edit->setText(now);
    else
        m_combo->setCurrentIndex(int(column(m_editCol).items().indexOf(now)));
}

// ---- user input ----

bool TCustomRealGrid::typeCharAllowed(int col, QChar ch) const
{
    // Filters characters one at a time without looking at their position, so "1-2" can still be
    // typed into an integer column.
    switch (column(col).dataType()) {
    case FieldType::Integer:
        return ch.isDigit() || ch == u'-';
    case FieldType::Numeric:
    case FieldType::Float:
        return ch.isDigit() || ch == u'-' || ch == u'.';
    default:
        return true;
    }
}

bool TCustomRealGrid::handleNavigation(int key, Qt::KeyboardModifiers mods, bool fromEditor)
{
    // Returns true when the key was handled. fromEditor marks keys coming from an editor, where
    // Home, End, Left and Right stay with the editor unless wgoArrowMove is set.
    const int r = row();
    const bool rowSelect = m_options & wgoRowSelect;
    const bool ctrl = mods & Qt::ControlModifier;
    // A page is the number of visible rows minus one, at least 1: a 200-pixel viewport with
    // 20-pixel rows pages by 9.
    const int page = std::max(1, m_view->viewport()->height() / std::max(1, rowHeight()) - 1);
    // Does nothing without a current row; otherwise the target row is clamped and the column kept
    // where the row allows it.
    auto toRow = [&](int target) {
        if (r < 0)
            return;
        target = std::clamp(target, 0, rowCount() - 1);
        moveCursorTo(enterableColumnFor(target, m_col), target);
    };
    switch (key) {
    case Qt::Key_Up:
        m_movingLeft = false;
        toRow(r - 1);
        return true;
    case Qt::Key_Down:
        m_movingLeft = false;
        // Down on the last row appends when inserting is allowed, except while the current row is
        // a fresh insert with no changes, so repeated presses add only one empty row.
        if (r >= rowCount() - 1 && (m_options & wgoInserting) && !m_readOnly &&
            !(m_ds && m_ds->state() == DataSetState::Insert && !m_ds->modified()))
            newRecord(true);
        else
            toRow(r + 1);
        return true;
    case Qt::Key_PageUp:
        toRow(r - page);
        return true;
    case Qt::Key_PageDown:
        toRow(r + page);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Ctrl+Home and Ctrl+End jump to the first and last rows.
        if (ctrl) {
            toRow(key == Qt::Key_Home ? 0 : rowCount() - 1);
            return true;
        }
        // Inside an editor, plain Home and End move the caret unless wgoArrowMove is set.
        if (fromEditor && !(m_options & wgoArrowMove))
            return false;
        if (r >= 0) {
            const int c = key == Qt::Key_Home ? firstEnterable(r, 0, 1, false)
                                              : firstEnterable(r, colCount() - 1, -1, false);
            if (c >= 0)
                moveCursorTo(c, r);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (fromEditor && !(m_options & wgoArrowMove))
            return false;
        // The direction is remembered, so enterableColumnFor searches the same way when a cell
        // refuses the cursor.
        m_movingLeft = key == Qt::Key_Left;
        // With whole-row selection, or without a current row, Left and Right are consumed but move
        // nothing.
        if (rowSelect || r < 0)
            return true;
        const int step = m_movingLeft ? -1 : 1;
        const int c = firstEnterable(r, m_col + step, step, false);
        if (c >= 0)
            moveCursorTo(c, r);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(m_options & wgoTabs))
            return false;
        // Shift+Tab counts as Backtab.
        m_movingLeft = key == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        if (rowSelect)
            toRow(r + (m_movingLeft ? -1 : 1));
        else
            nextCell(m_movingLeft ? -1 : 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (r < 0)
            return false;
        // With wgoEnterToTab, Enter moves to the next enterable cell, then on to the next row, and
        // on the last cell of the last row it posts.
        if (m_options & wgoEnterToTab) {
            m_movingLeft = false;
            if (rowSelect) {
                toRow(r + 1);
                return true;
            }
            const int c = firstEnterable(r, m_col + 1, 1, false);
            if (c >= 0)
                moveCursorTo(c, r);
            else if (r < rowCount() - 1)
                moveCursorTo(enterableColumnFor(r + 1, std::max(0, firstEnterable(r + 1, 0, 1, false))),
                             r + 1);
            else
                postCurrent(); // the last cell of the last row
            return true;
        }
        // Otherwise Enter posts an open editor or a pending edit; if neither is open it opens an
        // editor on an editable cell.
        if (m_activeEditor || editing()) {
            postCurrent();
            return true;
        }
        // When the cell is not editable either, the key is left unhandled.
        if (cellEditable(m_col, r)) {
            openEditor(nullptr);
            return true;
        }
        return false;
    case Qt::Key_Escape:
        // A first Escape restores the editor's original text; a second one, with nothing left to
        // undo there, cancels the dataset's edit.
        if (m_activeEditor && editorText() != m_editOriginal) {
            if (m_activeEditor == m_edit)
                m_edit->setText(m_editOriginal);
            else
                m_combo->setCurrentIndex(int(column(m_editCol).items().indexOf(m_editOriginal)));
            return true;
        }
        // Escape with no edit pending is left unhandled.
        if (editing()) {
            cancelEdit();
            return true;
        }
        return false;
    case Qt::Key_Insert:
        // Only a plain Insert inserts a row before the current one.
        if ((m_options & wgoInserting) && !m_readOnly && mods == Qt::NoModifier) {
            newRecord(false);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        // Deleting a row needs Ctrl+Delete, so a plain Delete stays with the editor.
        if (ctrl && (m_options & wgoDeleting) && !m_readOnly) {
            deleteCurrentByUser();
            return true;
        }
        return false;
    case Qt::Key_Space:
        // Space toggles an editable check-box cell.
        if (r >= 0 && m_col >= 0 && column(m_col).kind() == ColumnKind::CheckBox && cellEditable(m_col, r)) {
            toggleCheck(m_col, r);
            return true;
        }
        return false;
    case Qt::Key_F4:
        // F4 opens the combo and drops down its list.
        if (r >= 0 && m_col >= 0 && column(m_col).kind() == ColumnKind::Combo && cellEditable(m_col, r)) {
            openEditor(nullptr);
            m_combo->showPopup();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TCustomRealGrid::userKeyPress(QKeyEvent *event, bool fromEditor)
{
    // consumed stays true when an action fails inside runUser, so a refused key goes no further.
    bool consumed = true;
    const int key0 = event->key();
    runUser([&] {
        int key = key0;
        const Qt::KeyboardModifiers mods = event->modifiers();
        // OnKeyDown may change the key, or set it to 0 to swallow it.
        if (OnKeyDown) {
            OnKeyDown(key, mods);
            if (key == 0)
                return;
        }
        // The key becomes a character: Enter '\r', Backspace '\b', Escape the 0x1b control code,
        // or else the first printable character of the event's text.
        QChar ch;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            ch = u'\r';
        else if (key == Qt::Key_Backspace)
            ch = u'\b';
        else if (key == Qt::Key_Escape)
            ch = QChar(0x1b);
        else if (!event->text().isEmpty() && event->text()[0].isPrint())
            ch = event->text()[0];
        const QChar typed = ch;
        // OnKeyPress may replace the character, or clear it to swallow the key.
        if (!ch.isNull() && OnKeyPress) {
            OnKeyPress(ch);
            if (ch.isNull())
                return;
        }
        // Navigation uses the key as OnKeyDown left it.
        if (handleNavigation(key, mods, fromEditor)) {
            afterUserMove();
            return;
        }
        // Ctrl and Alt combinations are never typed into a cell; they pass on unconsumed.
        const bool printable =
            !ch.isNull() && ch.isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier));
        if (!printable) {
            consumed = false;
            return;
        }
        const int r = row();
        // Keys typed on a cell that takes no text are swallowed.
        if (r < 0 || m_col < 0 || !cellEditable(m_col, r) || column(m_col).kind() != ColumnKind::Edit)
            return; // typing into a cell that takes no text
        // A character the column's type refuses is swallowed.
        if (!typeCharAllowed(m_col, ch))
            return;
        if (column(m_col).upperCase())
            ch = ch.toUpper();
        // an editor left without the focus (a refusal put it on the grid) shows no caret and
        // may have lost its selection: the key starts the cell afresh, as on a closed cell
        if (m_activeEditor != m_edit || (!fromEditor && !m_edit->hasFocus())) {
            const QString initial(ch);
            openEditor(&initial);
            return;
        }
        // A character changed by OnKeyPress or by upper-casing, or a key that did not come from
        // the editor, is inserted here; otherwise the editor would type the original.
        if (!fromEditor || ch != typed) {
            m_edit->insert(QString(ch));
            return;
        }
        // Returning false from the event filter lets the line edit type the key itself.
        consumed = false; // the editor types it
    });
    return consumed;
}

void TCustomRealGrid::userKeyRelease(QKeyEvent *event)
{
    runUser([&] {
        int key = event->key();
        fire(OnKeyUp, key, event->modifiers());
    });
}

void TCustomRealGrid::keyPressEvent(QKeyEvent *event)
{
    // keys sent to the frame itself go where a user's keys would; a key the editor
    // leaves comes back up through the view and must not go round again
    static bool forwarding = false;
    // forwarding is a function-local static shared by every grid; it only matters during the
    // synchronous sendEvent.
    if (m_activeEditor && !forwarding) {
        forwarding = true;
        QCoreApplication::sendEvent(m_activeEditor, event);
        forwarding = false;
    } else if (forwarding || !userKeyPress(event, false)) {
        event->ignore();
    }
}

void TCustomRealGrid::keyReleaseEvent(QKeyEvent *event)
{
    userKeyRelease(event);
}

bool TCustomRealGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The selectAll is queued so that it runs after the line edit has handled the focus event
    // itself.
    if (watched == m_edit || watched == m_combo) {
        // a cell's editor that takes the focus untouched (a click into a grid without the
        // focus) keeps its text selected, so the first key replaces the cell as it does
        // once the grid has the focus
        if (event->type() == QEvent::FocusIn && watched == m_edit && m_activeEditor == m_edit &&
            editorText() == m_editOriginal)
            QMetaObject::invokeMethod(m_edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        // Returning true hides the key from the editor; false lets it through.
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
                return false; // reaches the view through the focus chain
            // a combo's own Up/Down would change its entry: rows move instead
            return userKeyPress(ke, true);
        }
        // Key releases reach OnKeyUp and then go on to the editor.
        if (event->type() == QEvent::KeyRelease) {
            userKeyRelease(static_cast<QKeyEvent *>(event));
            return false;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TCustomRealGrid::userMousePress(const QPoint &pos, Qt::KeyboardModifiers mods)
{
    runUser([&] {
        // A click into a grid without the focus first gives the view the focus.
        if (!m_focusInside)
            m_view->setFocus(Qt::MouseFocusReason);
        const QModelIndex idx = m_view->indexAt(pos);
        if (!idx.isValid())
            return;
        const int r = idx.row();
        int c = idx.column();
        // With multi-select, Ctrl toggles the clicked row, Shift selects from the current row to
        // the clicked one, and a plain click selects only the clicked row.
        if (m_options & wgoMultiSelect) {
            QItemSelectionModel *sel = m_view->selectionModel();
            if (mods & Qt::ControlModifier)
                sel->select(idx, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            else if ((mods & Qt::ShiftModifier) && row() >= 0)
                sel->select(QItemSelection(m_model->index(std::min(r, row()), 0),
                                           m_model->index(std::max(r, row()), colCount() - 1)),
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                sel->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // A click left of the cursor counts as a move left, so a blocked cell resolves toward the
        // click.
        m_movingLeft = c < m_col;
        // A cell that refuses the cursor gives way to the nearest enterable one in that direction.
        if (!canEnterCell(c, r))
            c = enterableColumnFor(r, c);
        moveCursorTo(c, r);
        // a click on the cell being edited selects its text again, as entering the cell
        // does, so the clerk's next key replaces it (a refused value is typed over)
        if (m_activeEditor == m_edit && m_editRow == r && m_editCol == c && idx.column() == c)
            m_edit->selectAll();
        // a click on a check box ticks it, whether or not the cursor was there
        if (row() == r && m_col == c && idx.column() == c && column(c).kind() == ColumnKind::CheckBox &&
            cellEditable(c, r))
            toggleCheck(c, r);
        afterUserMove();
        fire(OnClick);
    });
}

void TCustomRealGrid::userDoubleClick(const QPoint &pos)
{
    // The first press of a double click has already moved the cursor, so the editor opens on the
    // clicked cell.
    runUser([&] {
        if (!m_view->indexAt(pos).isValid())
            return;
        fire(OnDblClick);
        // OnDblClick runs first; the editor opens only if no editor is open and the current cell
        // is editable.
        if (!m_activeEditor && cellEditable(m_col, row()))
            openEditor(nullptr);
    });
}

void TCustomRealGrid::focusMoved(QWidget *old, QWidget *now)
{
    Q_UNUSED(old)
    const bool isIn = now && (now == this || isAncestorOf(now));
    if (isIn && !m_focusInside) {
        // m_focusInside is set before the handlers run, so OnEnter sees the grid as focused.
        m_focusInside = true;
        m_view->viewport()->update();
        // With wgoAlwaysShowEditor, entering the grid opens an editor on the current cell.
        runUser([&] {
            fire(OnEnter);
            if ((m_options & wgoAlwaysShowEditor) && !m_activeEditor)
                openEditor(nullptr);
        });
    } else if (!isIn && m_focusInside && now && now->window() == window()) {
        // another control of the same form: a dialog over the form is no exit
        m_focusInside = false;
        // Repaints because the focus rectangle and the selection colours depend on the focus.
        m_view->viewport()->update();
        runUser([&] {
            commitEditor();
            fire(OnExit);
        });
        // The editor is hidden outside runUser, so it closes even when the commit or OnExit was
        // refused; with wgoAlwaysShowEditor it stays open.
        if (!(m_options & wgoAlwaysShowEditor))
            hideEditor();
    }
}

// ---- footers ----

void TCustomRealGrid::setFooterVisible(bool on)
{
    m_footerVisible = on;
    m_footer->setVisible(on);
}

namespace {

// Adds a cell to a footer sum: plain whole numbers (nearly every summed cell) without
// building a Decimal, anything else exactly through Decimal; non-numbers add nothing.
void addToSum(const QString &text, __int128 &whole, Decimal &rest)
{
    // Empty text adds nothing.
    const qsizetype n = text.size();
    if (n == 0)
        return;
    const QChar *p = text.constData();
    qsizetype i = p[0] == u'-' ? 1 : 0;
    // Up to 18 digits always fit a qint64, since 999,999,999,999,999,999 is below its maximum of
    // about 9.22e18; longer numbers, and a lone "-", take the Decimal path.
    if (n - i > 0 && n - i <= 18) {
        qint64 v = 0;
        for (qsizetype k = i; k < n; ++k) {
            const char16_t c = p[k].unicode();
            if (c < u'0' || c > u'9') {
                rest += Decimal::fromString(text);
                return;
            }
            v = v * 10 + (c - u'0');
        }
        // "-1234" subtracts 1234 from whole; the running total is an __int128, so many rows cannot
        // overflow it. "12.5" meets '.' above and goes to rest.
        whole += i ? -v : v;
        return;
    }
    // Text that is not a number adds nothing.
    rest += Decimal::fromString(text);
}

} // namespace

void TCustomRealGrid::recalcFooters()
{
    // Rows are counted once, and Count footers show this number.
    const int rows = rowCount();
    std::vector<int> sums;
    for (int c = 0; c < colCount(); ++c)
        if (column(c).footerKind() == FooterKind::Sum && column(c).m_field >= 0)
            sums.push_back(c);
    // one pass over the rows for every summed column
    std::vector<__int128> whole(sums.size(), 0);
    // Summed columns without a mapped field are not listed, so their footer shows a zero Decimal.
    std::vector<Decimal> rest(sums.size());
    for (int r = 0; r < rows; ++r)
        for (size_t i = 0; i < sums.size(); ++i)
            addToSum(m_ds->value(r, column(sums[i]).m_field), whole[i], rest[i]);
    for (int c = 0; c < colCount(); ++c) {
        const TRealGridColumn &col = column(c);
        Decimal value;
        if (col.footerKind() == FooterKind::Sum) {
            const auto it = std::find(sums.begin(), sums.end(), c);
            if (it != sums.end()) {
                const size_t i = size_t(it - sums.begin());
                // The exact total is the whole-number part plus the Decimal remainder.
                value = Decimal::fromMantissa(whole[i], 0) + rest[i];
            }
        } else if (col.footerKind() == FooterKind::Count) {
            value = Decimal::fromInt(rows);
        } else {
            // Text footers are not touched, so values set by setFooterText survive a
            // recalculation.
            continue;
        }
        m_footerValues[size_t(c)] = value;
        // An empty footer format falls back to the column's display format.
        const QString format = col.footerFormat().isEmpty() ? col.displayFormat() : col.footerFormat();
        // A mask or no format shows the plain number, so a date-style mask is never applied to a
        // total.
        m_footerTexts[size_t(c)] = format.isEmpty() || isMaskFormat(format)
                                       ? value.toString()
                                       : FormatGridText(value.toString(), format, FieldType::Numeric);
    }
    m_footer->update();
    // OnAfterCalcFooters runs after the new values are stored and the footer repaint is requested.
    fire(OnAfterCalcFooters);
}

QString TCustomRealGrid::footerText(int col) const
{
    return col >= 0 && col < colCount() ? m_footerTexts[size_t(col)] : QString();
}

void TCustomRealGrid::setFooterText(int col, const QString &text)
{
    if (col < 0 || col >= colCount())
        return;
    m_footerTexts[size_t(col)] = text;
    // The value is parsed from the text, so footerValue matches what the footer shows.
    m_footerValues[size_t(col)] = Decimal::fromString(text);
    m_footer->update();
}

Decimal TCustomRealGrid::footerValue(int col) const
{
    return col >= 0 && col < colCount() ? m_footerValues[size_t(col)] : Decimal();
}

// ---- sorting ----

void TCustomRealGrid::sortRows(int col, bool ascending)
{
    // Sorts the dataset's rows by one column: the comparator swaps its arguments for descending
    // order, compares numeric types as Decimals, and compares other types as QStrings.
    if (!m_ds || col < 0 || col >= colCount())
        return;
    hideEditor();
    const int f = column(col).m_field;
    const bool numeric = column(col).isNumeric();
    {
        const Counter sync(m_syncing);
        // The guard keeps the reordering from firing enter events.
        m_ds->sortRows([&](int a, int b) {
            const QString &x = m_ds->value(ascending ? a : b, f);
            const QString &y = m_ds->value(ascending ? b : a, f);
            if (numeric)
                return Decimal::fromString(x) < Decimal::fromString(y);
            return x < y;
        });
    }
    // Only the sorted column keeps an arrow; every other mark is cleared.
    std::fill(m_sortMarks.begin(), m_sortMarks.end(), SortMark::None);
    m_sortMarks[size_t(col)] = ascending ? SortMark::Ascending : SortMark::Descending;
    m_view->horizontalHeader()->viewport()->update();
}

SortMark TCustomRealGrid::sortMark(int col) const
{
    return col >= 0 && col < colCount() ? m_sortMarks[size_t(col)] : SortMark::None;
}

void TCustomRealGrid::setSortMark(int col, SortMark mark)
{
    if (col < 0 || col >= colCount())
        return;
    m_sortMarks[size_t(col)] = mark;
    m_view->horizontalHeader()->viewport()->update();
}

void TCustomRealGrid::clearSortMarks()
{
    std::fill(m_sortMarks.begin(), m_sortMarks.end(), SortMark::None);
    m_view->horizontalHeader()->viewport()->update();
}

// ---- look and options ----

void TCustomRealGrid::setOptions(TwGridOptions options)
{
    // Options map onto the header (movable, resizable columns) and the view's selection behaviour.
    m_options = options;
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionsMovable(options & wgoColMoving);
    header->setSectionResizeMode((options & wgoColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_view->setSelectionBehavior((options & wgoRowSelect) ? QAbstractItemView::SelectRows
                                                          : QAbstractItemView::SelectItems);
    // An editor whose cell is no longer editable under the new options closes.
    if (m_activeEditor && !cellEditable(m_editCol, m_editRow))
        hideEditor();
    m_view->viewport()->update();
}

void TCustomRealGrid::setOption(WGridOption option, bool on)
{
    // Turns one option on or off and keeps the rest.
    setOptions(on ? m_options | option : m_options & ~TwGridOptions(option));
}

void TCustomRealGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly)
        hideEditor();
}

bool TCustomRealGrid::indicator() const
{
    return !m_view->verticalHeader()->isHidden();
}

void TCustomRealGrid::setIndicator(bool on)
{
    m_view->verticalHeader()->setVisible(on);
}

void TCustomRealGrid::setSelectionColors(TColor color, TColor fontColor)
{
    m_selColor = color;
    m_selFontColor = fontColor;
    m_view->viewport()->update();
}

void TCustomRealGrid::setFixedColors(TColor color, TColor fontColor)
{
    m_fixedColor = color;
    m_fixedFontColor = fontColor;
    m_footer->update();
}

void TCustomRealGrid::setGridColor(TColor color)
{
    m_gridColor = color;
    m_view->viewport()->update();
}

int TCustomRealGrid::rowHeight() const
{
    // 20 matches the default section size set in the view's constructor.
    if (!m_view) // while the view itself is being built
        return 20;
    return m_view->verticalHeader()->defaultSectionSize();
}

void TCustomRealGrid::setRowHeight(int pixels)
{
    m_view->verticalHeader()->setDefaultSectionSize(pixels);
    m_footer->updateGeometry();
    m_view->relayout();
}

QList<int> TCustomRealGrid::selectedRows() const
{
    QList<int> rows;
    // With multi-select, rows come from the selection model, sorted ascending; otherwise the
    // current row, or nothing without one.
    if (m_options & wgoMultiSelect) {
        for (const QModelIndex &i : m_view->selectionModel()->selectedRows())
            rows << i.row();
        std::sort(rows.begin(), rows.end());
    } else if (row() >= 0) {
        rows << row();
    }
    return rows;
}

// ---- painting ----

QString TCustomRealGrid::displayText(int col, int row) const
{
    const TRealGridColumn &c = column(col);
    const QString v = cellValue(col, row);
    switch (c.kind()) {
    case ColumnKind::Combo:
        return c.itemOf(v);
    case ColumnKind::CheckBox:
        return v;
    default:
        return FormatGridText(v, c.displayFormat(), c.dataType());
    }
}

bool TCustomRealGrid::isSelected(int col, int row) const
{
    // A multi-selected row is shown selected in every cell.
    if ((m_options & wgoMultiSelect) && m_view->selectionModel()->isRowSelected(row, {}))
        return true;
    if (row != this->row())
        return false;
    // Without focus the cursor cell is shown unselected unless wgoAlwaysShowSelection is set.
    if (!m_focusInside && !(m_options & wgoAlwaysShowSelection))
        return false;
    return (m_options & wgoRowSelect) || col == m_col;
}

void TCustomRealGrid::paintCell(QPainter *p, const QRect &rect, int col, int row) const
{
    // Cells outside the table paint nothing.
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount())
        return;
    const TRealGridColumn &c = column(col);
    CellPaint paint;
    // A column on the default window colour paints in the grid colour instead.
    paint.color = c.color() == clWindow ? m_gridColor : c.color();
    paint.fontColor = c.fontColor();
    paint.selected = isSelected(col, row);
    // base remembers the colour before the handlers, to tell whether a handler changed it.
    const TColor base = paint.color;
    // a paint handler must never break the painting
    try {
        // OnDrawRow and then OnDrawCell may change colours, bold and selected; any exception they
        // throw is dropped so the painting goes on.
        if (OnDrawRow)
            OnDrawRow(row, paint);
        if (OnDrawCell)
            OnDrawCell(col, row, paint);
    } catch (...) {
    }
    QColor bg = ToQColor(paint.color), fg = ToQColor(paint.fontColor);
    // Selection colours apply only when no handler changed the background, so a handler's colour
    // wins over the selection.
    if (paint.selected && paint.color == base) {
        bg = ToQColor(m_selColor);
        fg = ToQColor(m_selFontColor);
    }
    p->fillRect(rect, bg);
    if (c.kind() == ColumnKind::CheckBox) {
        // The box is 13 pixels when the row allows it: a 20-pixel row gives 13, a 12-pixel row
        // gives 8.
        const int s = std::min(13, rect.height() - 4);
        const QRect box(rect.center().x() - s / 2, rect.center().y() - s / 2, s, s);
        p->fillRect(box, Qt::white);
        p->setPen(Qt::darkGray);
        p->drawRect(box);
        // The tick shows only when the stored value equals the checked value.
        if (cellValue(col, row) == c.checkedValue()) {
            p->setPen(QPen(Qt::black, 2));
            p->drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
            p->drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 3);
        }
    } else {
        const QString text = displayText(col, row);
        if (!text.isEmpty()) {
            p->save();
            p->setClipRect(rect);
            if (paint.bold) {
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
            }
            p->setPen(fg);
            p->drawText(rect.adjusted(c.leftMargin(), 0, -c.rightMargin(), 0),
                        int(c.alignment() | Qt::AlignVCenter), text);
            p->restore();
        }
    }
    // The dotted focus rectangle marks only the current cell, only with focus inside and
    // wgoFocusRect, and never under whole-row selection.
    if ((m_options & wgoFocusRect) && m_focusInside && row == this->row() && col == m_col &&
        !(m_options & wgoRowSelect)) {
        p->setPen(QPen(fg, 1, Qt::DotLine));
        p->drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// ---- TRealGrid ----

TRealGrid::TRealGrid(QWidget *parent) : TCustomRealGrid(parent)
{
    // The grid owns its dataset and opens it at construction; each column gets one field in the
    // same position.
    m_own.setObjectName(QStringLiteral("cells"));
    m_own.open();
    attach(&m_own);
}

TRealGrid::~TRealGrid()
{
    detachDataSet();
}

void TRealGrid::columnInserted(int at)
{
    // The field name comes from the insert position, so a column inserted at 2 gets field "COL2".
    m_own.insertField(at, QStringLiteral("COL%1").arg(at));
}

void TRealGrid::columnRemoved(int at)
{
    m_own.removeField(at);
}

int TRealGrid::appendRow(RowStatus status, const QStringList &cells)
{
    // Cells beyond the column count are dropped, and missing ones stay empty.
    DataSet::Row row(static_cast<size_t>(colCount()));
    for (int i = 0; i < std::min(int(cells.size()), colCount()); ++i)
        row[size_t(i)] = cells[i];
    // The guard keeps the append from firing enter events; the dataset's result is passed back.
    const Counter sync(m_syncing);
    return m_own.appendRow(std::move(row), status);
}

void TRealGrid::insertRow(int at, RowStatus status)
{
    const Counter sync(m_syncing);
    m_own.insertRow(at, DataSet::Row(static_cast<size_t>(colCount())), status);
}

void TRealGrid::loadRows(const DataSet &data, RowStatus status)
{
    hideEditor();
    const int cols = colCount();
    // Each row copies its first min(columns, fields) values; any further columns stay empty.
    const int take = std::min(cols, data.fieldCount());
    DataSet rows;
    // The rows take this grid's own fields, so the field names do not change.
    rows.setFields(m_own.fields());
    rows.reserve(size_t(data.recordCount()));
    for (int r = 0; r < data.recordCount(); ++r) {
        const DataSet::Row &src = data.row(r);
        DataSet::Row row(static_cast<size_t>(cols));
        // take is at most the source row's field count.
        std::copy(src.begin(), src.begin() + take, row.begin());
        rows.appendRow(std::move(row));
    }
    {
        const Counter sync(m_syncing);
        m_own.loadFrom(std::move(rows), status);
    }
    syncView();
}

void TRealGrid::loadRows(DataSet &&data, RowStatus status)
{
    hideEditor();
    DataSet rows = std::move(data);
    const size_t cols = size_t(colCount());
    // Rows are only resized when the field count differs: padded with empty values or cut to the
    // column count.
    if (size_t(rows.fieldCount()) != cols)
        for (int r = 0; r < rows.recordCount(); ++r)
            rows.row(r).resize(cols);
    // Field definitions come from the grid's own dataset, as in the copying overload.
    rows.setFields(m_own.fields());
    {
        const Counter sync(m_syncing);
        m_own.loadFrom(std::move(rows), status);
    }
    syncView();
}

// ---- TRealDBGrid ----

TRealDBGrid::TRealDBGrid(QWidget *parent) : TCustomRealGrid(parent) {}

void TRealDBGrid::setDataSet(TClientDataSet *ds)
{
    // Columns are built from the fields only when the grid had none before the dataset was set.
    m_autoColumns = colCount() == 0;
    attach(ds);
}

int TRealDBGrid::fieldOf(int col) const
{
    // Columns map to fields by name; without a dataset every column maps to -1.
    return dataSet() ? dataSet()->fieldIndex(column(col).fieldName()) : -1;
}

void TRealDBGrid::columnInserted(int)
{
    // A column added by other code turns off automatic columns; columns built in fieldsChanged do
    // not.
    if (!m_buildingColumns)
        m_autoColumns = false;
}

void TRealDBGrid::fieldsChanged()
{
    // Only automatic columns are rebuilt, and only while a dataset is attached.
    if (!m_autoColumns || !dataSet())
        return;
    // m_buildingColumns makes columnInserted keep m_autoColumns set while each field gets a column
    // with its name and type.
    m_buildingColumns = true;
    clearColumns();
    for (const FieldDef &f : dataSet()->fields())
        addColumn(f.name).setFieldName(f.name).setDataType(f.type);
    m_buildingColumns = false;
}
