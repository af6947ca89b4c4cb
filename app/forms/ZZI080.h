#pragma once

#include "ZZI010.h"

#include "SaveRunner.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"

class QKeyEvent;
class QToolButton;

// The grid editor: the user edits rgrGrid directly (cells, new and deleted rows); each
// posted row is mirrored into the MirrorGrid rows, keyed by its row number, and the
// save sends every mirrored row to prcProc in one transaction, each mirror field
// named "A" + its query field filling the parameter of that name. The grid's columns
// are the query's fields in order: a search whose field count differs is refused. The save asks
// "저장 하시겠습니까?" and records the login employee; no operator password and no
// night-audit lock.
class TfrmZZI080 : public TfrmZZI010
{
    Q_OBJECT

public:
    explicit TfrmZZI080(QWidget *parent = nullptr);

    QPushButton *bbtAdd = nullptr;
    QPushButton *bbtDelete = nullptr;
    QToolButton *sbtFirst = nullptr;
    QToolButton *sbtPrior = nullptr;
    QToolButton *sbtNext = nullptr;
    QToolButton *sbtLast = nullptr;
    QAction *popHotkeyAdd = nullptr;
    QAction *popHotkeyDelete = nullptr;
    QFrame *panMaster = nullptr; // header fields of a descendant; hidden in the base
    QFrame *Panel1 = nullptr;
    TRealGrid *rgrGrid = nullptr;
    Query qryTemp;
    StoredProc prcProc;

    // Copy of the posted and deleted rows, one field per grid column named "A" + the
    // query field, the last (ROWID) holding the row number.
    TClientDataSet *MirrorGrid = nullptr;
    QStringList FieldNames; // the query's fields, from the first search
    int RowCounter = 0;     // the last row number given out
    bool Modified = false;  // something to save since the last search or save
    int SavingRowID = 0;    // number of the mirrored row being written

    // Enables or disables the panel and everything inside it (six levels down); may
    // paint the inputs (window colour enabled, button face disabled) and clear them.
    void EnablePanel(QWidget *panel, bool enable, bool setColours, bool clearValues);
    // Moves the grid's cursor to the column (unless -1), focuses the grid and ends the
    // action silently.
    [[noreturn]] void ErrFocus(TCustomRealGrid *grid, int col);

    // The hidden column numbering the rows of rgrGrid; -1 before the first search.
    int RowIdColumn() const { return m_rowIdCol; }

protected:
    // The texts and behaviour in which the editors differ.
    struct Variant
    {
        QString nothingChanged;
        QString saved;
        QString cancelQuestion; // empty: cancel asks nothing
        bool rethrowFailure;    // the failure goes on to the caller after its message
        bool disablePanelOnCancel;
    };
    TfrmZZI080(const Variant &variant, QWidget *parent);

    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    virtual void bbtAddClick();
    virtual void bbtDeleteClick();
    void edtEnter(QWidget *sender) override;
    void edtExit(QWidget *sender) override;
    virtual bool edtKeyDown(QWidget *sender, QKeyEvent *e);
    virtual bool edtKeyPress(QWidget *sender, QKeyEvent *e);
    virtual void edtChange(QWidget *sender);

    // Grid events.
    virtual void GridEnter();
    virtual void GridKeyDown(int &key, Qt::KeyboardModifiers modifiers);
    virtual void GridKeyUp(int &key, Qt::KeyboardModifiers modifiers);
    virtual void GridColumnTitleClick(int col);
    virtual void GridDrawCell(int col, int row, CellPaint &paint);
    virtual void GridBeforeDelete(int row);
    virtual void GridAfterPost(int row);
    virtual void rgrGridValueChanged();
    virtual void rgrGridAfterCalcFooters();
    // For a descendant's header grid.
    virtual void rgrMasterValueChanged();

    // The save's options before it runs: a descendant may ask the operator password
    // instead of the question, or act when the clerk declines.
    virtual void PrepareSave(SaveOptions &save) { Q_UNUSED(save) }
    virtual void SaveChanges();
    // Writes every row of `source` through `proc` with the checked call.
    virtual void SaveGridRows(TCustomRealGrid *grid, TClientDataSet *source, StoredProc &proc);
    // The checked call of prcProc for the mirrored row SavingRowID.
    virtual void ExecRowProc();
    // Who the save running now writes as (the login employee).
    const WriteAuthor &SaveAuthor() const { return m_author; }

    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void PrepareColumns();
    void mirrorRow(int row);
    int mirrorRowOf(const QString &rowId) const;
    DataSet::Row mirrorCells(int row) const;
    void clearBlockCopy();
    void moveRow(int row);
    void rowsSaved();

    Variant m_variant;
    WriteAuthor m_author;
    int m_rowIdCol = -1;
    // Block copy: source row, first and last column, target row; -1 when idle.
    int m_copySource = -1, m_copyFirst = -1, m_copyLast = -1, m_copyTarget = -1;
};
