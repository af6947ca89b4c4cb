#pragma once

#include "CodeField.h"
#include "DZI000.h"
#include "SaveRunner.h"

#include "platform/RealGrid.h"

#include <QHash>

class QCheckBox;

// A grid input screen declares its grid as a table of fields, in the order of the
// columns; the grid is filled and the data panel bound by field name, so the SELECT
// may list its fields in any order (a field of the table it does not return is refused
// at the first search). A member writes, in its constructor:
//
//     SetFields({
//         InputField::Text("MAID_NO", "메이드번호", 70).ReadOnly().With("align=center;footer=count").Bind("wlbMaidNo"),
//         InputField::Text("MAID_NAME", "메이드성명", 90).Required().Bind("edtMaidName"),
//         InputField::Code("MAID_GUBUN", "메이드구분코드", 40, CommonCodeSource("DZ005"), "MAID_GUBUN_NAME")
//             .Hidden().Required().Subject("메이드코드").Bind("edtMaidGubun"),
//         InputField::Text("MAID_GUBUN_NAME", "메이드구분", 80).ReadOnly().Bind("wlbMaidGubun"),
//         InputField::Date("IPSA_DATE", "입사일자").Bind("medIpsaDate"),
//     });
//
// and reads and writes the rows by field: Cell("MAID_NAME"), SetCell("AGE", age, row),
// Col("AGE") for a grid call that takes a column; Code("MAID_GUBUN") is the panel's
// code field built from the Code entry. The save sends "A" + field of every field.

// One field of a grid input screen: a column of the grid and, when `control` names one,
// the data panel's control (by objectName) that shows and edits it.
struct InputField
{
    enum class Kind {
        Text,
        Code,   // a code from `source`; its name shown in the field `nameField`
        Date,   // yyyyMMdd, shown 9999-99-99
        Number, // exact number, right aligned
        YesNo   // one letter, Y or N, upper case
    };

    QString field; // the SELECT's field; "A" + field is the parameter the save fills
    QString title;
    int width = 80;
    Kind kind = Kind::Text;
    // Never empty: the base's check ("<title>을(를) 입력하여 주십시요."); of a Code, its
    // code field's (Code(field)->Check(), "<subject>을(를) …").
    bool required = false;
    bool key = false;      // editable on new rows only, never empty, unique together
    bool readOnly = false;
    bool hidden = false;
    int maxLength = 0;
    QString options;  // more of the column in the grid's spec form: "align=center;footer=count"
    QString control;  // the panel control bound to the field
    CodeSource source; // Code: names and picker
    QString nameField; // Code: the field showing the code's name
    QString subject;   // Code: the subject of its refusals; empty: the title

    static InputField Text(const QString &field, const QString &title, int width = 80);
    static InputField Date(const QString &field, const QString &title, int width = 80);
    static InputField Number(const QString &field, const QString &title, int width = 80);
    static InputField YesNo(const QString &field, const QString &title, int width = 40);
    static InputField Code(const QString &field, const QString &title, int width, CodeSource source,
                           const QString &nameField = {});

    InputField &Required(bool on = true) { required = on; return *this; }
    InputField &Key() { key = true; return *this; }
    InputField &ReadOnly(bool on = true) { readOnly = on; return *this; }
    InputField &Hidden(bool on = true) { hidden = on; return *this; }
    InputField &MaxLength(int chars) { maxLength = chars; return *this; }
    InputField &With(const QString &more) { options = more; return *this; }
    InputField &Bind(const QString &objectName) { control = objectName; return *this; }
    InputField &Subject(const QString &text) { subject = text; return *this; }

    // The grid column's spec in the grid's own form: the title, then field, width and the options.
    QString ColumnSpec() const;
};

// The grid input screen and the save path of most writing screens. A search loads the
// rows of qryQuery into rgrGrid (status 0); the user edits them in the grid's cells
// or, in data-panel mode, in the controls of panData bound to the grid's columns by a
// digit Hint; every change is recorded as a snapshot row of ChangeGrid; the save sends
// each snapshot, and every new row, to prcDProc in one transaction, "A" + the query
// field name of each snapshot field being the parameter it fills. The grid's columns
// are the query's fields in order: a search whose field count differs is refused.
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
    bool EditAfterEmptySearch = false; // a search without rows still enters edit mode
    bool DataPanelMode = false;        // rows are edited in panData, not in the cells
    bool NoWriteBack = false;          // leaving a panel control does not write the cell
    bool SaveNewRowsOnly = false;      // a save sends the new rows only
    bool KeepRowsAfterFailedSave = false; // data-panel mode: a failed save keeps the rows typed
    bool ListAfterSave = false;  // a committed save lists again (ListAgain)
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

    // Descendants may call these to refresh the data panel and the cursor.
    void rgrGridRowChange();
    void rgrGridCellEnter();

protected:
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
    // Asked before the cursor leaves a row, before a new row and at save.
    virtual bool CheckData();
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
    // naming a field or a column number; -1 when none.
    int BoundColumn(const QObject *control) const;
    // Controls bound to grid columns, in the form's component order.
    QList<QWidget *> BoundControls() const;

private:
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
    WriteAuthor m_author;

    QList<InputField> m_fields;
    QHash<QString, QString> m_controlField; // panel control's objectName -> field
    QHash<QString, CodeField *> m_codes;   // upper-case field -> its code field
    // The grid's rows from the search by the table's fields; throws for a field the
    // search lacks.
    DataSet searchedRows();
};
