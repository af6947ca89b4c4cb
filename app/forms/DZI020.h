#pragma once

#include "DZI000.h"
#include "SaveRunner.h"

#include "platform/RealGrid.h"

class QCheckBox;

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
    // State.
    bool AddPending = false;     // a row added with F4 is not yet saved, deleted or cancelled
    bool ChangesPending = false; // a change was recorded or a new row exists
    bool MovingLeft = false;     // the last cursor move in the grid went left
    bool Saving = false;

    // Appends a snapshot of a row (-1: the current row) to ChangeGrid with the status.
    void RecordRowChange(RowStatus status, int row = -1);

    // Descendants may call these to refresh the data panel and the cursor.
    void rgrGridRowChange();
    void rgrGridCellEnter();

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    // After a save that stored its rows: the list read again from the server and the
    // cursor on the field before the one the search leaves it in. False when the save
    // stored nothing (a refused save keeps what the clerk typed).
    bool ListAgainAfterSave();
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
    // bookkeeping; failures shown.
    void SaveRecordedChanges(SaveOptions steps);

    // Grid events.
    virtual void rgrGridRowEnter();
    virtual void rgrGridRowExit();
    virtual void rgrGridValueChanged(int col, int row);
    virtual void rgrGridAfterPost(int row);
    virtual void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers);
    virtual void rgrGridEnter();
    virtual void rgrGridExit();

    // The grid column a control is bound to by its digit Hint; -1 when none.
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
    void buildChangeColumns();
    void clearChanges();
    void changesSaved();
    void removeCurrentRow();

    // Snapshots of the last failed save, kept for another try: the first
    // m_failedSnapshots rows of ChangeGrid.
    int m_failedSnapshots = 0;
    WriteAuthor m_author;
};
