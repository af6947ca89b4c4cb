#pragma once

#include "ClientDataSet.h"
#include "Colors.h"
#include "Decimal.h"

#include <QFrame>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QPainter;
class QTableView;
class TCustomRealGrid;
class RealGridModel;
class RealGridView;
class RealGridFooter;

// The grids every screen is built on: TRealGrid keeps its cells itself, TRealDBGrid
// shows a TClientDataSet. Both keep their rows in a TClientDataSet (the row status,
// the edit state and the deleted rows live there) and show them through one
// QAbstractTableModel (model()), which answers the roles of GridRoles.h.
//
// Cells are texts; a column's display format turns them into what is shown. A cell's
// text is stored once (implicitly shared with the query it came from): no item object
// or widget per cell.
//
// Column roles the screens rely on (form descriptions):
// - key column: colour KeyColumnColor (12645837); editable on new rows only;
// - display column: colour clBtnFace; never editable;
// - read-only and required flags; code columns (Items shown, Values stored);
//   check-box columns ("Y"/"N"); RadioColumns sort marks (999 sortable, 991 and 992
//   the default first and second sort); footers (sum, count, text) with cell styles.
//
// ---- Events and their order ----
// Handlers are plain callbacks, one per event, run synchronously in this order. A handler
// refuses by throwing (EAbort for a silent refusal): the steps after it do not run and the
// cursor stays where it was. Refusals of a move the user made (keys, clicks) end there;
// refusals of a move made in code (setRow, setCol, setCell, post) reach the caller.
//
// Moving from cell (c0, r0) to (c1, r1):
//   1. the open editor's text is written into (c0, r0); when it differs: OnValueChanged(c0, r0)
//   2. OnCellExit(c0, r0)
//   3. when the row changes: OnRowExit(r0), then the row is posted when it was edited
//      (OnAfterPost(r0)) or dropped when it is a new row nobody typed into
//   4. the cursor moves
//   5. when the row changed: OnRowEnter(r1), then OnRowChange(r1)
//   6. OnCellEnter(c1, r1)
// A handler may move the cursor itself (OnCellEnter skipping a column, say): the outer
// move then ends after that handler.
// Posting in place: Enter on the last cell of the last row, or post(): step 1, then the
// post (OnAfterPost). Deleting (deleteRow, Ctrl+Delete): OnBeforeDelete(r) may refuse;
// a row the user deleted is followed by steps 5 and 6 for the row that becomes current.
// Keys: OnKeyDown(key, modifiers) first (set key to 0 to swallow it), then OnKeyPress(ch)
// for keys that give a character (text, Enter '\r', Backspace '\b', Esc '\x1b'; set ch
// to 0 to swallow it), then the grid's own handling; OnKeyUp(key, modifiers) at release.
// Focus: OnEnter when the focus comes into the grid (or its editor) from outside, OnExit
// when it leaves; leaving writes the editor's text into the cell (step 1) but does not post.
// Loading rows, appending, inserting or removing rows in code move the cursor silently.
// A TRealDBGrid follows its dataset: when code moves the dataset's cursor, the grid runs
// steps 5 and 6 for the new row.

inline constexpr TColor KeyColumnColor = 12645837;

enum TwCellStyle { wcsNone, wcsFlat, wcsUp, wcsDown };
enum class ColumnKind { Edit, CheckBox, Combo };
enum class FooterKind { None, Sum, Count, Text };
enum class SortMark { None, Ascending, Descending };

// Colours a paint handler may change for one cell or row.
struct CellPaint
{
    TColor color = clWindow;
    TColor fontColor = clWindowText;
    bool bold = false;
    bool selected = false; // as the grid would paint it
};

class TRealGridColumn
{
public:
    TRealGridColumn(TCustomRealGrid *grid, const QString &title);

    QString title() const { return m_title; }
    TRealGridColumn &setTitle(const QString &title);
    // The dataset field a TRealDBGrid column shows (a TRealGrid's column i is field i).
    QString fieldName() const { return m_fieldName; }
    TRealGridColumn &setFieldName(const QString &name);
    int width() const { return m_width; }
    TRealGridColumn &setWidth(int pixels);
    bool visible() const { return m_visible; }
    TRealGridColumn &setVisible(bool visible);
    bool readOnly() const { return m_readOnly; }
    TRealGridColumn &setReadOnly(bool readOnly);
    bool required() const { return m_required; }
    TRealGridColumn &setRequired(bool required);
    TColor color() const { return m_color; }
    TRealGridColumn &setColor(TColor color);
    TColor fontColor() const { return m_fontColor; }
    TRealGridColumn &setFontColor(TColor color);
    // Left for texts, right for numbers unless set.
    Qt::Alignment alignment() const;
    TRealGridColumn &setAlignment(Qt::Alignment alignment);
    FieldType dataType() const { return m_dataType; }
    TRealGridColumn &setDataType(FieldType type);
    // Longest text the editor takes (0: no limit).
    int dataWidth() const { return m_dataWidth; }
    TRealGridColumn &setDataWidth(int chars);
    // ",0", "#,##0", "#,##0.00", "%.0n" for numbers; "9999-99-99", "99:99" masks for texts.
    QString displayFormat() const { return m_displayFormat; }
    TRealGridColumn &setDisplayFormat(const QString &format);
    TRealGridColumn &setUpperCase(bool on);
    bool upperCase() const { return m_upperCase; }
    TRealGridColumn &setMargins(int left, int right);
    int leftMargin() const { return m_leftMargin; }
    int rightMargin() const { return m_rightMargin; }

    // Code column: `items` are shown, `values` stored at the same position (empty values:
    // the items themselves, a pick list).
    TRealGridColumn &setItems(const QStringList &items, const QStringList &values = {});
    const QStringList &items() const { return m_items; }
    const QStringList &values() const { return m_values.isEmpty() ? m_items : m_values; }
    TRealGridColumn &setCheckBox(const QString &checked = QStringLiteral("Y"),
                                 const QString &unchecked = QStringLiteral("N"));
    QString checkedValue() const { return m_checked; }
    QString uncheckedValue() const { return m_unchecked; }
    ColumnKind kind() const { return m_kind; }
    // What a stored code shows (the code itself when it is not among the values), and back.
    QString itemOf(const QString &value) const;
    QString valueOf(const QString &text) const;

    int radioColumns() const { return m_radio; }
    TRealGridColumn &setRadioColumns(int mark);
    // Title of the column group this column sits under (empty: none).
    QString group() const { return m_group; }
    TRealGridColumn &setGroup(const QString &title);

    TColor titleColor() const { return m_titleColor; }
    TColor titleFontColor() const { return m_titleFontColor; }
    TRealGridColumn &setTitleColors(TColor color, TColor fontColor);

    FooterKind footerKind() const { return m_footerKind; }
    TRealGridColumn &setFooterKind(FooterKind kind);
    TwCellStyle footerStyle() const { return m_footerStyle; }
    TRealGridColumn &setFooterStyle(TwCellStyle style);
    // Empty: the column's display format.
    QString footerFormat() const { return m_footerFormat; }
    TRealGridColumn &setFooterFormat(const QString &format);
    Qt::Alignment footerAlignment() const;
    TRealGridColumn &setFooterAlignment(Qt::Alignment alignment);
    TColor footerFontColor() const { return m_footerFontColor; }
    bool footerBold() const { return m_footerBold; }
    TRealGridColumn &setFooterFont(TColor color, bool bold = false);

    bool isKey() const { return m_color == KeyColumnColor; }
    bool isDisplay() const { return m_color == clBtnFace; }
    bool isNumeric() const;

private:
    friend class TCustomRealGrid;
    void changed(bool layout = false);

    TCustomRealGrid *m_grid;
    QString m_title, m_fieldName, m_displayFormat, m_group, m_footerFormat;
    int m_width = 80;
    bool m_visible = true, m_readOnly = false, m_required = false, m_upperCase = false;
    TColor m_color = clWindow, m_fontColor = clWindowText;
    TColor m_titleColor = clBtnFace, m_titleFontColor = clBtnText;
    Qt::Alignment m_alignment;
    FieldType m_dataType = FieldType::String;
    int m_dataWidth = 0;
    int m_leftMargin = 2, m_rightMargin = 2;
    ColumnKind m_kind = ColumnKind::Edit;
    QStringList m_items, m_values;
    QString m_checked, m_unchecked;
    int m_radio = 0;
    FooterKind m_footerKind = FooterKind::None;
    TwCellStyle m_footerStyle = wcsNone;
    Qt::Alignment m_footerAlignment;
    TColor m_footerFontColor = clWindowText;
    bool m_footerBold = false;
    int m_field = -1; // resolved dataset field
};

// How the grid runs the handlers of an action the user started (a key, a click, the
// focus leaving): the program installs its dispatcher, so refusals show the application's
// error box. The runner returns true when the action ran to its end.
using GridActionRunner = std::function<bool(const std::function<void()> &)>;
// The question before a row is deleted with the grid's own key (wgoConfirmDelete).
using GridConfirm = std::function<bool(const QString &text)>;

class TCustomRealGrid : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TwGridOptions options READ options WRITE setOptions)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool footerVisible READ footerVisible WRITE setFooterVisible)
    Q_PROPERTY(bool indicator READ indicator WRITE setIndicator)
    Q_PROPERTY(QStringList columnSpecs READ columnSpecs WRITE setColumnSpecs)

public:
    enum WGridOption {
        wgoAlwaysShowEditor = 0x0001,
        wgoAlwaysShowSelection = 0x0002,
        wgoArrowMove = 0x0004, // Left and Right move between cells while editing
        wgoCellSizing = 0x0008,
        wgoColMoving = 0x0010,
        wgoColSizing = 0x0020,
        wgoConfirmDelete = 0x0040,
        wgoDeleting = 0x0080, // Ctrl+Delete deletes the current row
        wgoEditing = 0x0100,
        wgoEnterToTab = 0x0200, // Enter moves to the next cell
        wgoFocusRect = 0x0400,
        wgoInserting = 0x0800,    // Insert, and Down on the last row, add a row
        wgoRowSelect = 0x1000,    // whole rows; no cell editing
        wgoSkipReadOnly = 0x2000, // the cursor passes over cells it may not edit
        wgoTabs = 0x4000,         // Tab moves between cells instead of leaving the grid
        wgoMultiSelect = 0x8000,
    };
    Q_DECLARE_FLAGS(TwGridOptions, WGridOption)
    Q_FLAG(TwGridOptions)

    explicit TCustomRealGrid(QWidget *parent = nullptr);
    ~TCustomRealGrid() override;

    static void setActionRunner(GridActionRunner runner);
    static void setConfirm(GridConfirm confirm);

    // ---- columns ----
    TRealGridColumn &addColumn(const QString &title = {});
    TRealGridColumn &insertColumn(int at, const QString &title = {});
    void removeColumn(int col);
    void clearColumns();
    int colCount() const { return int(m_columns.size()); }
    TRealGridColumn &column(int col) { return *m_columns[size_t(col)]; }
    const TRealGridColumn &column(int col) const { return *m_columns[size_t(col)]; }
    int columnOfField(QStringView fieldName) const; // -1 when no column shows it
    // Columns in one text each, for .ui files: "title;field=ROOM_NO;width=60;readonly;key;
    // required;display;align=right|left|center;type=int|num|float|date|bool|str;
    // format=#,##0;items=a,b;values=1,2;check=Y/N;footer=sum|count|text;
    // footerstyle=down|up|flat|none;radio=991;hidden;group=title;color=12645837;maxlen=10;
    // upper". A key or value not in this list throws EAppError and leaves the grid as it was.
    void setColumnSpecs(const QStringList &specs);
    QStringList columnSpecs() const { return m_specs; }

    // ---- rows and cells ----
    int rowCount() const;
    // The text a cell shows before formatting (a code column: its item).
    QString cells(int col, int row) const;
    // The stored text (a code column: its code).
    QString cellValue(int col, int row) const;
    Decimal cellDecimal(int col, int row) const { return Decimal::fromString(cellValue(col, row)); }
    // Writes a cell as code does (no status change, no event). A code column takes either
    // one of its values or one of its items.
    void setCells(int col, int row, const QString &text);
    RowStatus rowStatus(int row) const;
    void setRowStatus(int row, RowStatus status);
    // Removes a row without logging or events (a row that never reached the server).
    void removeRow(int row);
    // Deletes a row as the user does: OnBeforeDelete may refuse; a loaded row goes to the
    // dataset's deleted rows, a new one is dropped. -1: the current row.
    void deleteRow(int row = -1);
    void clearRows();

    // ---- cursor ----
    int row() const;
    int col() const { return m_col; }
    // Moves with the events (see the order above); a refusal throws to the caller.
    void setRow(int row);
    void setCol(int col);
    void setCell(int col, int row);
    bool movingLeft() const { return m_movingLeft; }
    void setMovingLeft(bool left) { m_movingLeft = left; }
    // Whether the cursor may rest on a cell, and whether the cell can be edited there.
    bool canEnterCell(int col, int row) const;
    bool cellEditable(int col, int row) const;

    // ---- editing ----
    bool editing() const; // the current row has unposted changes (or is new)
    bool editorVisible() const;
    QWidget *editorWidget() const; // the open editor, if any
    void showEditor();
    void hideEditor();
    // Writes the editor's text into its cell (OnValueChanged when it differs).
    void commitEditor();
    // Step 1 and the post of the current row (OnAfterPost).
    void post();
    void cancelEdit();
    // A new row in insert state, made current with the events of a move; dropped again
    // when the cursor leaves it untouched.
    void appendRecord();
    void insertRecord();

    // ---- footers ----
    bool footerVisible() const { return m_footerVisible; }
    void setFooterVisible(bool on);
    // Sums and counts of the columns with such footers, then OnAfterCalcFooters.
    void recalcFooters();
    QString footerText(int col) const;
    void setFooterText(int col, const QString &text);
    Decimal footerValue(int col) const;

    // ---- sorting ----
    void sortRows(int col, bool ascending);
    SortMark sortMark(int col) const;
    void setSortMark(int col, SortMark mark);
    void clearSortMarks();

    // ---- look and options ----
    TwGridOptions options() const { return m_options; }
    void setOptions(TwGridOptions options);
    void setOption(WGridOption option, bool on);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    bool indicator() const;
    void setIndicator(bool on);
    void setSelectionColors(TColor color, TColor fontColor);
    void setFixedColors(TColor color, TColor fontColor);
    TColor selectionColor() const { return m_selColor; }
    TColor fixedColor() const { return m_fixedColor; }
    void setGridColor(TColor color);
    TColor gridColor() const { return m_gridColor; }
    int rowHeight() const;
    void setRowHeight(int pixels);
    QList<int> selectedRows() const;

    QAbstractItemModel *model() const;
    QTableView *view() const;
    TClientDataSet *dataSet() const { return m_ds; }

    // ---- events (see the order above) ----
    std::function<void(int row)> OnRowChange, OnRowEnter, OnRowExit, OnAfterPost, OnBeforeDelete,
        OnBeforeInsert;
    std::function<void(int col, int row)> OnCellEnter, OnCellExit, OnValueChanged;
    std::function<void(int &key, Qt::KeyboardModifiers modifiers)> OnKeyDown, OnKeyUp;
    std::function<void(QChar &key)> OnKeyPress;
    std::function<void()> OnEnter, OnExit, OnClick, OnDblClick, OnAfterCalcFooters;
    std::function<void(int col)> OnColumnTitleClick;
    std::function<void(int row, CellPaint &paint)> OnDrawRow;
    std::function<void(int col, int row, CellPaint &paint)> OnDrawCell;

protected:
    // The dataset the rows live in; null until set.
    void attach(TClientDataSet *ds);
    virtual int fieldOf(int col) const = 0;
    // A TRealDBGrid runs the row events when code moves its dataset.
    virtual bool followsDataSet() const { return false; }
    virtual void fieldsChanged() {}
    virtual void columnInserted(int at) { Q_UNUSED(at) }
    virtual void columnRemoved(int at) { Q_UNUSED(at) }
    void resolveFields();
    void detachDataSet();
    void syncView();
    // Nonzero while the grid itself changes its dataset: those notices run no events.
    int m_syncing = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    friend class TRealGridColumn;
    friend class RealGridModel;
    friend class RealGridView;
    friend class RealGridFooter;
    friend class RealGridHeader;
    friend class RealGridDelegate;

    // entry points of user actions
    bool runUser(const std::function<void()> &f);
    bool userKeyPress(QKeyEvent *event, bool fromEditor); // true: consumed
    void userKeyRelease(QKeyEvent *event);
    void userMousePress(const QPoint &viewportPos, Qt::KeyboardModifiers mods);
    void userDoubleClick(const QPoint &viewportPos);
    void focusMoved(QWidget *old, QWidget *now);
    bool handleNavigation(int key, Qt::KeyboardModifiers mods, bool fromEditor);

    void moveCursorTo(int col, int row);
    bool leaveCell(quint64 gen, bool leavingRow, int *targetRow);
    void enterRow(quint64 gen, bool rowChanged);
    void nextCell(int step);
    void setCurrentSilently(int col, int row);
    void postCurrent();
    void afterUserMove();
    void deleteCurrentByUser();
    void newRecord(bool append);
    int firstEnterable(int row, int from, int step, bool wrap) const;
    int enterableColumnFor(int row, int preferred) const;
    void setUserValue(int col, int row, const QString &value);
    void toggleCheck(int col, int row);
    bool typeCharAllowed(int col, QChar ch) const;
    void openEditor(const QString *initial);
    void placeEditor();
    QString editorText() const;

    // from the model
    void dataSetCurrentChanged(int oldRow, int newRow);
    void dataSetPosted(int row);
    void dataSetRowChanged(int row);
    void modelReset();
    void columnsChanged();
    void columnChanged(TRealGridColumn *column, bool layout);
    void applyColumnToView(int col);

    // painting
    void paintCell(QPainter *p, const QRect &rect, int col, int row) const;
    QString displayText(int col, int row) const;
    bool isSelected(int col, int row) const;

    std::vector<std::unique_ptr<TRealGridColumn>> m_columns;
    QStringList m_specs;
    TClientDataSet *m_ds = nullptr;
    RealGridModel *m_model = nullptr;
    RealGridView *m_view = nullptr;
    RealGridFooter *m_footer = nullptr;
    QLineEdit *m_edit = nullptr;
    QComboBox *m_combo = nullptr;
    QWidget *m_activeEditor = nullptr;
    int m_editCol = -1, m_editRow = -1;
    QString m_editOriginal;

    int m_col = -1;
    quint64 m_moveGen = 0;
    bool m_movingLeft = false;
    bool m_focusInside = false;
    TwGridOptions m_options;
    bool m_readOnly = false;
    bool m_footerVisible = false;
    std::vector<Decimal> m_footerValues;
    std::vector<QString> m_footerTexts;
    std::vector<SortMark> m_sortMarks;
    TColor m_gridColor = clWindow;
    TColor m_selColor = clHighlight, m_selFontColor = clHighlightText;
    TColor m_fixedColor = clBtnFace, m_fixedFontColor = clBtnText;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TCustomRealGrid::TwGridOptions)

using TwGridOptions = TCustomRealGrid::TwGridOptions;
inline constexpr auto wgoAlwaysShowEditor = TCustomRealGrid::wgoAlwaysShowEditor;
inline constexpr auto wgoAlwaysShowSelection = TCustomRealGrid::wgoAlwaysShowSelection;
inline constexpr auto wgoArrowMove = TCustomRealGrid::wgoArrowMove;
inline constexpr auto wgoCellSizing = TCustomRealGrid::wgoCellSizing;
inline constexpr auto wgoColMoving = TCustomRealGrid::wgoColMoving;
inline constexpr auto wgoColSizing = TCustomRealGrid::wgoColSizing;
inline constexpr auto wgoConfirmDelete = TCustomRealGrid::wgoConfirmDelete;
inline constexpr auto wgoDeleting = TCustomRealGrid::wgoDeleting;
inline constexpr auto wgoEditing = TCustomRealGrid::wgoEditing;
inline constexpr auto wgoEnterToTab = TCustomRealGrid::wgoEnterToTab;
inline constexpr auto wgoFocusRect = TCustomRealGrid::wgoFocusRect;
inline constexpr auto wgoInserting = TCustomRealGrid::wgoInserting;
inline constexpr auto wgoRowSelect = TCustomRealGrid::wgoRowSelect;
inline constexpr auto wgoSkipReadOnly = TCustomRealGrid::wgoSkipReadOnly;
inline constexpr auto wgoTabs = TCustomRealGrid::wgoTabs;
inline constexpr auto wgoMultiSelect = TCustomRealGrid::wgoMultiSelect;

// A grid that keeps its own cells: column i is field i of its private dataset.
class TRealGrid : public TCustomRealGrid
{
    Q_OBJECT

public:
    explicit TRealGrid(QWidget *parent = nullptr);
    ~TRealGrid() override;

    // A row at the end holding `cells` by column (fewer cells: the rest empty). The
    // cursor does not move (an empty grid's cursor goes to the new row).
    int appendRow(RowStatus status = RowStatus::Inserted, const QStringList &cells = {});
    void insertRow(int at, RowStatus status = RowStatus::Inserted);
    // Replaces every row by the records of `data`: cell i takes field i (fields past the
    // last column are left out, columns past the last field stay empty).
    void loadRows(const DataSet &data, RowStatus status);
    // The same, taking the rows over (a query about to be closed): no cell is copied.
    void loadRows(DataSet &&data, RowStatus status);
    int deletedCount() const { return m_own.deletedCount(); }

protected:
    int fieldOf(int col) const override { return col; }
    void columnInserted(int at) override;
    void columnRemoved(int at) override;

private:
    TClientDataSet m_own;
};

// A grid over a TClientDataSet (cdsQuery): its columns name their fields; without
// columns it shows every field.
class TRealDBGrid : public TCustomRealGrid
{
    Q_OBJECT

public:
    explicit TRealDBGrid(QWidget *parent = nullptr);

    void setDataSet(TClientDataSet *ds);

protected:
    int fieldOf(int col) const override;
    bool followsDataSet() const override { return true; }
    void fieldsChanged() override;
    void columnInserted(int at) override;

private:
    bool m_autoColumns = false, m_buildingColumns = false;
};

// Display formats of the grid, for the other controls and the reports.
QString FormatGridText(const QString &text, const QString &format, FieldType type);
