#pragma once

#include "CodeField.h"
#include "Criteria.h"
#include "DZI000.h"
#include "SaveRunner.h"

#include "platform/RealGrid.h"

#include <QHash>

#include <type_traits>

class QCheckBox;
class QGridLayout;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;
class TCriteriaPanel;

// A grid input screen declares its grid as a table of fields, in the order of the
// columns; the grid is filled and the data panel bound by field name, so the SELECT
// may list its fields in any order (a field of the table it does not return is refused
// at the first search). A field placed on a panel row builds its control on panData:
//
//     InputField::Text("MAID_NO", "메이드번호", 70).ReadOnly().Center().FooterCount()
//         .Bind("wlbMaidNo").At(0, "메이드번호"),
//     InputField::Text("MAID_NAME", "메이드성명", 90).Required().MaxLength(30)
//         .Bind("edtMaidName").At(1, "메이드성명", 150),
//     InputField::Code("MAID_GUBUN", "메이드구분코드", 40, CommonCodeSource("DZ005"), "MAID_GUBUN_NAME")
//         .Hidden().Required().Subject("메이드코드").MaxLength(2).Bind("edtMaidGubun").At(2, "메이드구분"),
//     InputField::Text("MAID_GUBUN_NAME", "메이드구분", 80).ReadOnly().Bind("wlbMaidGubun"),
//     InputField::Date("IPSA_DATE", "입사일자").Required().Bind("medIpsaDate").At(3, "입 사 일 자"),
//
// A placed field's control, named by Bind (unnamed: the kind's prefix and the field in
// words, "edtMaidName"): a Text an edit (a label when its name begins "wlb"), a Code its
// edit, picker (sbtSearch + the edit's name after "edt") and the name label of
// `nameField` (unless that field is placed itself), a Date a date edit with its weekday
// label (wlb + the name after "med"), a Number a number edit (a number label when its
// name begins "nlb"), a Memo a plain text edit, a YesNo a Y/N edit, a Masked a mask edit,
// a Combo a combo; the caption of a required field is marked "* ". The tab order
// follows the panel's rows. The base checks
// each row before the member's CheckData: an empty required field, a code without a
// name and a date that is no date are refused with the standard texts, the focus on
// the field. The member reads and writes the rows by field: Cell("MAID_NAME"),
// SetCell("AGE", age, row), Col("AGE") for a grid call that takes a column,
// Code("MAID_GUBUN") for the code field, Control<TwEdit>("MAID_NAME") for a control.
// The save sends "A" + field of every field.

// One field of a grid input screen: a column of the grid and, when `control` names one,
// the data panel's control (by objectName) that shows and edits it.
struct InputField
{
    enum class Kind {
        Text,
        Code,   // a code from `source`; its name shown in the field `nameField`
        Date,   // yyyyMMdd, shown 9999-99-99
        Number, // exact number, right aligned
        YesNo,  // one letter, Y or N, upper case
        Memo,   // several lines of text
        Masked, // text typed into the edit mask `mask`, shown by it in the grid
        Combo   // a code chosen in a combo (the member fills its entries)
    };
    enum class Align { Default, Left, Center, Right };
    enum class Footer { None, Count, Sum, Text };
    enum class Type { Default, Integer, Numeric };

    QString field; // the SELECT's field; "A" + field is the parameter the save fills
    QString title;
    int width = 80;
    Kind kind = Kind::Text;
    // Never empty: the base's check ("<subject>을(를) 입력하여 주십시요.").
    bool required = false;
    bool key = false; // editable on new rows only, never empty, unique together
    bool readOnly = false;
    bool hidden = false;
    int maxLength = 0; // characters; of a Number, its digits
    QString control;   // the panel control bound to the field
    CodeSource source; // Code: names and picker
    QString nameField; // Code: the field showing the code's name
    QString subject;   // the subject of its refusals; empty: the title
    // Code: a listed row whose code is no longer in the source (its name empty) keeps it.
    bool keepRetired = false;
    bool onlyUsed = false;         // Code: only the codes in use are known
    bool unknownAsMissing = false; // Code: a code without a name is refused as a missing one

    // The grid column.
    Align align = Align::Default;
    Footer footer = Footer::None;
    Type type = Type::Default;
    QString format;            // the grid's display format: ",0", "99:99"
    QString group;             // the title over a run of columns
    QStringList items, values; // a column of fixed items (and the codes they stand for)
    bool yesNoCheck = false;   // a check box for Y and N
    bool display = false;      // shown only: the cursor passes over it
    bool upper = false;        // typed in upper case

    // The data panel: its row (-1: not placed), caption, control width (0: the kind's).
    int panelRow = -1;
    QString caption;
    int controlWidth = 0;
    bool digits = false; // digits only, typed in Latin
    QString accept;      // the characters an edit takes, as a pattern: "[0-9-]*"
    QString mask;        // Masked: the edit mask, "999999-9999999"
    bool weekday = true; // Date: its weekday label beside it
    int lines = 0;       // Memo: its height in pixels (0: 60)
    QString suffix;      // a text after the control: "분", "~"
    QString after;       // placed on this field's row, right after its controls
    // Controls the screen adds right after the field's own, in the row and the tab order.
    std::function<QList<QWidget *>(QWidget *panel)> beside;
    // The screen's handles on the field's control or, of a Code, its code field (false: no
    // control of a handle's class).
    std::function<bool(QWidget *control, CodeField *code)> take;
    // The screen's handle on the field's caption on the panel.
    std::function<void(QLabel *caption)> takeCaption;

    static InputField Text(const QString &field, const QString &title, int width = 80);
    static InputField Date(const QString &field, const QString &title, int width = 80);
    static InputField Number(const QString &field, const QString &title, int width = 80);
    static InputField YesNo(const QString &field, const QString &title, int width = 40);
    static InputField Code(const QString &field, const QString &title, int width, CodeSource source,
                           const QString &nameField = {});
    static InputField Memo(const QString &field, const QString &title, int width = 200);
    static InputField Masked(const QString &field, const QString &title, int width, const QString &mask);
    static InputField Combo(const QString &field, const QString &title, int width = 80);

    InputField &Required(bool on = true)
    {
        required = on;
        return *this;
    }
    InputField &Key()
    {
        key = true;
        return *this;
    }
    InputField &ReadOnly(bool on = true)
    {
        readOnly = on;
        return *this;
    }
    InputField &Hidden(bool on = true)
    {
        hidden = on;
        return *this;
    }
    InputField &MaxLength(int chars)
    {
        maxLength = chars;
        return *this;
    }
    InputField &Bind(const QString &objectName)
    {
        control = objectName;
        return *this;
    }
    InputField &Subject(const QString &text)
    {
        subject = text;
        return *this;
    }
    InputField &KeepRetired()
    {
        keepRetired = true;
        return *this;
    }
    InputField &OnlyUsed()
    {
        onlyUsed = true;
        return *this;
    }
    InputField &UnknownAsMissing()
    {
        unknownAsMissing = true;
        return *this;
    }

    // The grid column.
    InputField &Left()
    {
        align = Align::Left;
        return *this;
    }
    InputField &Center()
    {
        align = Align::Center;
        return *this;
    }
    InputField &Right()
    {
        align = Align::Right;
        return *this;
    }
    InputField &FooterCount()
    {
        footer = Footer::Count;
        return *this;
    }
    InputField &FooterSum()
    {
        footer = Footer::Sum;
        return *this;
    }
    InputField &FooterText()
    {
        footer = Footer::Text;
        return *this;
    } // the member sets it
    InputField &Integer()
    {
        type = Type::Integer;
        return *this;
    }
    InputField &Numeric()
    {
        type = Type::Numeric;
        return *this;
    }
    InputField &Format(const QString &f)
    {
        format = f;
        return *this;
    }
    InputField &Group(const QString &title)
    {
        group = title;
        return *this;
    }
    InputField &Items(const QStringList &shown, const QStringList &codes = {})
    {
        items = shown;
        values = codes;
        return *this;
    }
    InputField &YesNoCheck()
    {
        yesNoCheck = true;
        return *this;
    }
    InputField &Display()
    {
        display = true;
        return *this;
    }
    InputField &Upper()
    {
        upper = true;
        return *this;
    }

    // The data panel: the field's control on panel row `row`, after `caption` (a second
    // field on a row gives none and follows the first), `width` wide (0: the kind's).
    InputField &At(int row, const QString &rowCaption = {}, int width = 0)
    {
        panelRow = row;
        caption = rowCaption;
        controlWidth = width;
        return *this;
    }
    InputField &Digits()
    {
        digits = true;
        return *this;
    }
    InputField &Accept(const QString &pattern)
    {
        accept = pattern;
        return *this;
    }
    InputField &NoWeekday()
    {
        weekday = false;
        return *this;
    }
    InputField &Height(int pixels)
    {
        lines = pixels;
        return *this;
    }
    InputField &Suffix(const QString &text)
    {
        suffix = text;
        return *this;
    }
    // On the row of `field`, right after its controls (and after what stands beside them),
    // `width` wide (0: the kind's); the row and the tab order follow the panel, not the
    // grid's column order.
    InputField &After(const QString &field, int width = 0)
    {
        after = field;
        controlWidth = width;
        return *this;
    }
    // Controls the screen builds on the panel for the field (its own picker, a button),
    // right after the field's controls.
    InputField &Beside(std::function<QList<QWidget *>(QWidget *panel)> build)
    {
        beside = std::move(build);
        return *this;
    }
    // The field's caption on the panel (At's caption) handed to the screen's member `slot`.
    InputField &CaptionInto(QLabel *&slot)
    {
        takeCaption = [&slot](QLabel *caption) { slot = caption; };
        return *this;
    }
    // The field's control handed to the screen's member `slot` once the page is declared
    // (TfrmDZI020::Declare), or a Code's CodeField when `slot` is one; a control of another
    // class is a fault of the screen. Handles add up: a field may hand back several.
    template <class W> InputField &Into(W *&slot)
    {
        take = [before = take, &slot](QWidget *control, CodeField *code) {
            if constexpr (std::is_same_v<W, CodeField>)
                slot = code;
            else
                slot = qobject_cast<W *>(control);
            return (!before || before(control, code)) && slot != nullptr;
        };
        return *this;
    }

    // The grid column's spec in the grid's own form: the title, then field, width and the options.
    QString ColumnSpec() const;
    // The subject of the field's refusals.
    QString RefusalSubject() const { return subject.isEmpty() ? title : subject; }
};

// Rows a screen adds under the declared rows of its data panel: each a caption (none
// when null) in the captions' column and its widgets beside it, one row under the other.
class PanelRows
{
public:
    PanelRows(QWidget *panel, QGridLayout *grid, int row) : m_panel(panel), m_grid(grid), m_row(row) {}
    // The panel the rows' widgets belong to.
    QWidget *panel() const { return m_panel; }
    void Add(QWidget *caption, std::initializer_list<QWidget *> widgets);
    // A widget across the row, captions' column and all.
    void AddAcross(QWidget *widget);

private:
    QWidget *m_panel;
    QGridLayout *m_grid;
    int m_row;
};

// An input page as a declaration: the grid input base builds it from this, and a member
// keeps only what its screen adds (its own checks, edit rules, look-ups).
struct InputPage
{
    enum Flag : unsigned {
        DataPanel = 0x01,         // rows are edited in panData (DataPanelMode)
        EditWhenEmpty = 0x02,     // a search without rows still enters edit mode
        ListAfterSave = 0x04,     // a committed save lists again
        NewRowsOnly = 0x08,       // a save sends the new rows only
        KeepRowsOnFailure = 0x10, // a failed save keeps the rows typed
        NoWriteBack = 0x20,       // leaving a panel control does not write the cell
        Footer = 0x40,            // the grid shows its footer
        PlaceDigits = 0x80,       // the place criterion takes digits only
        SearchOnPick = 0x100,     // a place chosen in the picker is searched at once
        PlaceDoubleClick = 0x200, // a double click on the place's code opens its picker
    };

    QString name;    // the form's objectName: "frmDXI040"
    QString caption; // its title
    QString sql;     // the search
    QList<InputField> fields;
    QString procedure; // the save's procedure
    unsigned flags = 0;
    int panelWidth = 0; // panData's width (0: the panel stays closed)
    // Titled boxes of the data panel, under each other: from each row given on, the rows
    // stand in a box of that title (rows before the first stand above the boxes).
    QList<std::pair<int, QString>> sections;
    // Titles over the rows that follow, each on a row of its own: (row, title).
    QList<std::pair<int, QString>> headings;
    // Rows the screen builds under the declared ones (the panel's last box, when boxed).
    std::function<void(PanelRows &rows)> below;
    // The business place searched, when given: the first criterion, "* 영업장코드" with
    // edtUpjang, its picker (sbtSearchUpjang) and its name, opened on the workstation's
    // place; at search refused when empty or unknown, bound as :AUPJANG_CODE; the save
    // sends the place searched as AUPJANG_CODE.
    CodeSource place;
    // The search's criteria on the search panel (TCriteriaPanel): checked at each search,
    // their lines added to `sql` and their parameters bound.
    QList<InquiryCriterion> criteria;
};

// The grid input screen and the save path of most writing screens. A search loads the
// rows of qryQuery into rgrGrid (status 0) by the field table; the user edits them in
// the grid's cells or, in data-panel mode, in the controls of panData bound to the
// table's fields (by the table, or by a Hint naming the field); every change is
// recorded as a snapshot row of ChangeGrid; the save sends each snapshot, and every new
// row, to prcDProc in one transaction, "A" + the field name of each snapshot field being
// the parameter it fills.
//
// Column roles: a key column has the colour KeyColumnColor (editable on new rows only,
// never empty, unique together); a required column must not be empty; a read-only
// column never takes the cursor; a clBtnFace column is passed over; a code column
// sends the code of its shown item.
class TfrmDZI020 : public TfrmDZI000
{
    Q_OBJECT

public:
    explicit TfrmDZI020(QWidget *parent = nullptr);
    // The page the declaration describes: caption, grid, data panel, search and save.
    explicit TfrmDZI020(const InputPage &page, QWidget *parent = nullptr);

    QFrame *panGrid = nullptr;
    TRealGrid *rgrGrid = nullptr;
    QFrame *panData = nullptr;
    QFrame *panOption = nullptr;
    QCheckBox *ckbShowAll = nullptr;
    QPushButton *bbtAdd = nullptr;
    QPushButton *bbtDelete = nullptr;
    QAction *popHotkeyAdd = nullptr;
    QAction *popHotkeyDelete = nullptr;

    // One snapshot row per recorded change, its status the change; fields named as
    // the query's fields, rebuilt at each search.
    TClientDataSet *ChangeGrid = nullptr;
    // Scratch rows of the duplicate-key test.
    TClientDataSet *DupCheckGrid = nullptr;

    // Flags a descendant sets in its constructor.
    bool EditAfterEmptySearch = false;    // a search without rows still enters edit mode
    bool DataPanelMode = false;           // rows are edited in panData, not in the cells
    bool NoWriteBack = false;             // leaving a panel control does not write the cell
    bool SaveNewRowsOnly = false;         // a save sends the new rows only
    bool KeepRowsAfterFailedSave = false; // data-panel mode: a failed save keeps the rows typed
    bool ListAfterSave = false;           // a committed save lists again (ListAgain)
    // State.
    bool AddPending = false;     // a row added with F4 is not yet saved, deleted or cancelled
    bool ChangesPending = false; // a change was recorded or a new row exists
    bool MovingLeft = false;     // the last cursor move in the grid went left
    bool Saving = false;

    // Appends a snapshot of a row (-1: the current row) to ChangeGrid with the status.
    void RecordRowChange(RowStatus status, int row = -1);

    // The grid's field table: its columns in order, the panel's bindings and code fields
    // (the controls it names exist by now). Checked against the SELECT at each search.
    void SetFields(const QList<InputField> &fields);
    const QList<InputField> &Fields() const { return m_fields; }
    // The grid column of a field of the table; a field it lacks is a fault of the screen.
    int Col(QStringView field) const;
    // A row's value of a field (-1: the current row), and setting it.
    QString Cell(QStringView field, int row = -1) const;
    void SetCell(QStringView field, const QString &value, int row = -1);
    Decimal CellDecimal(QStringView field, int row = -1) const;
    // The panel's code field of a Code entry.
    CodeField *Code(QStringView field) const;
    // The code field whose edit `edit` is (nullptr for another control).
    CodeField *CodeOf(const QWidget *edit) const;
    // The criteria panel of a declared page (null without criteria).
    TCriteriaPanel *Criteria() const { return m_criteria; }
    // The place criterion of the page (null without one) and the place the last search read.
    CodeField *PlaceCriterion() const;
    const QString &SearchedPlace() const { return m_searchedPlace; }
    // The criteria checked (a refusal ends the action); the place's code.
    QString CheckPlace();
    // The criteria's first line, for criteria a member builds itself: their parent, and
    // a caption with its widgets added after what is there (`after`: after that widget of
    // the panel, on its line and in the tab order; without a caption, right beside it).
    QWidget *SearchLine() const;
    void AddToSearchLine(const QString &caption, std::initializer_list<QWidget *> widgets,
                         QWidget *after = nullptr);

    // The panel control bound to a field of the table; a field without one (or of
    // another class) is a fault of the screen.
    QWidget *ControlOf(QStringView field) const;
    template <class T> T *Control(QStringView field) const
    {
        T *c = qobject_cast<T *>(ControlOf(field));
        if (!c)
            controlMissing(field);
        return c;
    }

    // The work area: the row of the grid's column and the data panel, and the column of
    // the option panel and the grid (a screen adds panels of its own to either).
    QHBoxLayout *WorkRow() const { return m_workRow; }
    QVBoxLayout *WorkColumn() const { return m_workColumn; }
    // The data panel under the grid, across the work area, `height` high.
    void DataPanelUnderGrid(int height);

    // Descendants may call these to refresh the data panel and the cursor.
    void rgrGridRowChange();
    void rgrGridCellEnter();

protected:
    // Builds the page a declaration describes (caption, grid, data panel, search, save),
    // from a descendant's constructor: the declaration's handles reach the screen's
    // members, which exist by then.
    void Declare(const InputPage &page);

    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    // The save of the grid with its checks (bbtSaveClick); true when it committed.
    bool SaveGrid();
    // The list read again from the server and the cursor on the field before the one
    // the search leaves it in (after a save that stored its rows).
    void ListAgain();
    virtual void bbtAddClick();
    virtual void bbtDeleteClick();
    virtual void ckbShowAllClick();
    bool CloseQuery() override;
    void edtExit(QWidget *sender) override;
    // A command given by its key leaves the focus in the field: the field's exit (the
    // screen's own too) runs first, so what was typed is in the row before it.
    void completePendingExit();
    bool edtKeyDown(QWidget *sender, QKeyEvent *e) override;

    // Validates the current row; false refuses (after the override's own message).
    // Asked before the cursor leaves a row, before a new row and at save, after the
    // checks of the field table (CheckFields).
    virtual bool CheckData();
    // The field table's checks of the current row on a page built from a declaration:
    // an empty required field, a code without a name, a date that is no date; false
    // after the refusal, the focus on the field's control (or its cell). A screen whose
    // list holds rows it never writes passes over them here.
    virtual bool CheckFields();
    // The row's checks: CheckFields, then CheckData.
    // The checks of the current row, when the clerk changed it (a new row, an edited one,
    // or one being edited): a row nobody touched is left as the server holds it.
    bool CheckRow() { return !currentRowChanged() || (CheckFields() && CheckData()); }
    bool currentRowChanged() const;
    // Writes the recorded changes inside the save's transaction, as SaveAuthor; an
    // exception rolls the whole save back.
    virtual void SaveChanges();
    // Who the save running now writes as (the operator who gave the password).
    const WriteAuthor &SaveAuthor() const { return m_author; }

    // The first empty key or required cell of the current row: cursor and focus go
    // there and, when `report`, its message is shown. True when one was missing.
    bool CheckRequiredCells(bool report = true);
    // False (after its message) when the current row's keys repeat another row's.
    bool CheckDuplicateKey();

    // The save with the steps before it (`steps`: lock test, checks, confirmation):
    // the new rows recorded, one transaction, the calls, the commit and its
    // bookkeeping; failures shown. True when the save committed.
    bool SaveRecordedChanges(SaveOptions steps);

    // Grid events.
    virtual void rgrGridRowEnter();
    virtual void rgrGridRowExit();
    virtual void rgrGridValueChanged(int col, int row);
    virtual void rgrGridAfterPost(int row);
    virtual void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers);
    virtual void rgrGridEnter();
    virtual void rgrGridExit();

    // The grid column a control is bound to: named by the field table, or by a Hint
    // naming a field; -1 when none.
    int BoundColumn(const QObject *control) const;
    // Controls bound to grid columns, in the form's component order.
    QList<QWidget *> BoundControls() const;

private:
    [[noreturn]] void controlMissing(QStringView field) const;
    void buildPanel();
    QGridLayout *panelGrid(int row, QHash<int, QGridLayout *> &grids);
    bool refuseAt(const InputField &f, const QString &text);
    void writeBack(QWidget *control);
    void setBoundEditable(QWidget *control, bool editable);
    bool mayRestOn(int col, int row) const;
    bool hasNewRow() const;
    void focusGrid();
    void focusFirstData();
    void buildChangeColumns(std::vector<FieldDef> defs);
    void clearChanges();
    void changesSaved();
    void removeCurrentRow();

    // Snapshots of the last failed save, kept for another try: the first
    // m_failedSnapshots rows of ChangeGrid.
    int m_failedSnapshots = 0;
    // The change the server refused in the last failed save, as it was sent: the
    // cursor goes back to its row.
    DataSet::Row m_refusedChange;
    void goToRefusedRow();
    WriteAuthor m_author;

    QList<InputField> m_fields;
    QList<std::pair<int, QString>> m_sections;
    QList<std::pair<int, QString>> m_headings;
    QHBoxLayout *m_workRow = nullptr;
    QVBoxLayout *m_workColumn = nullptr;
    QGridLayout *m_lastGrid = nullptr; // the grid of the panel's last declared row
    int m_lastRow = -1;
    TCriteriaPanel *m_criteria = nullptr;
    QString m_pageSql;
    QWidget *m_searchLast = nullptr; // the last widget of the search line, in the tab order
    bool m_declared = false;         // built from an InputPage
    QString m_searchedPlace;
    QHash<QString, QString> m_controlField; // panel control's objectName -> field
    QHash<QString, CodeField *> m_codes;    // upper-case field -> its code field
    // The grid's rows from the search by the table's fields; throws for a field the
    // search lacks.
    DataSet searchedRows();
};
