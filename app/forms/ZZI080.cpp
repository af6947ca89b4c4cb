/*
 * Edits the rows of a search in a grid and saves them row by row through a stored procedure. A
 * search loads qryQuery into rgrGrid and numbers each row in a hidden RowID column from the
 * ever-growing RowCounter. Every posted, deleted or block-copied row is recorded by that number in
 * MirrorGrid. Save sends each mirror record, with its edit status, to prcProc and empties the
 * mirror only on success. Cancel empties it and clears or disables the work area. The field
 * handlers give input controls focus colours, move on Enter, filter mask-edit keys and map F1 to a
 * matching button. Ctrl with the arrows copies a block of cells down the grid.
 */
#include "ZZI080.h"

#include "GridFields.h"

#include "app/base/CommonFuncs.h"
#include "DZI000.h"
#include "app/base/FieldNames.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr TColor FocusedFieldColor = 13434879;       // $CCFFFF
constexpr TColor ReadOnlyGridColumnColor = 15527148; // $ECECEC

// Base is the palette role of an editor's background, set on the widget's own palette.
void paintEditorBase(QWidget *w, TColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(colour));
    w->setPalette(p);
}

// NoFocus means a click on a navigation button leaves the focus where it was, in the grid.
QToolButton *createNavButton(QWidget *parent, const QString &name, const QString &arrow, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(arrow);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The default variant carries the nothing-changed and saved messages and no cancel question. A
// descendant picks others through the second constructor.
TfrmZZI080::TfrmZZI080(QWidget *parent)
    : TfrmZZI080(Variant{QStringLiteral("변경된 데이타가 존재하지 않습니다."),
                         QStringLiteral("자료를 저장했습니다."), QString(), true, false},
                 parent)
{}

// Both the query and the procedure take frmZZD000's database when that form exists, otherwise
// none.
TfrmZZI080::TfrmZZI080(const Variant &variant, QWidget *parent)
    : TfrmZZI010(parent), qryTemp(frmZZD000 ? &frmZZD000->dbsDB : nullptr),
      prcProc(frmZZD000 ? &frmZZD000->dbsDB : nullptr), m_variant(variant)
{
    bbtSearch->setText(QStringLiteral("Search(F3)"));
    bbtSave->setText(QStringLiteral("Save(F2)"));
    bbtCancel->setText(QStringLiteral("Cancel(F8)"));
    bbtClose->setText(QStringLiteral("Close(F12)"));

    bbtAdd = FormKit::createButton(panButtons, QStringLiteral("bbtAdd"), QStringLiteral("New(F4)"));
    bbtDelete = FormKit::createButton(panButtons, QStringLiteral("bbtDelete"), QStringLiteral("Delete(F9)"));
    // The same insert-at-one-index pattern as the Save and Cancel buttons gives Add, Delete, Save,
    // Cancel, Close.
    const int saveAt = buttonRow()->indexOf(bbtSave);
    buttonRow()->insertWidget(saveAt, bbtDelete);
    buttonRow()->insertWidget(saveAt, bbtAdd);
    sbtFirst = createNavButton(panButtons, QStringLiteral("sbtFirst"), QStringLiteral("|◀"),
                               QStringLiteral("처음 자료"));
    sbtPrior = createNavButton(panButtons, QStringLiteral("sbtPrior"), QStringLiteral("◀"),
                               QStringLiteral("앞 자료"));
    sbtNext = createNavButton(panButtons, QStringLiteral("sbtNext"), QStringLiteral("▶"),
                              QStringLiteral("다음 자료"));
    sbtLast = createNavButton(panButtons, QStringLiteral("sbtLast"), QStringLiteral("▶|"),
                              QStringLiteral("마지막 자료"));
    // The navigation buttons take the far left of the row, in the order First, Prior, Next, Last.
    int at = 0;
    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast})
        buttonRow()->insertWidget(at++, b);

    popHotkeyAdd = FormKit::addHotkey(this, QStringLiteral("popHotkeyAdd"), QStringLiteral("New"),
                                      QKeySequence(Qt::Key_F4));
    popHotkeyDelete = FormKit::addHotkey(this, QStringLiteral("popHotkeyDelete"), QStringLiteral("Delete"),
                                         QKeySequence(Qt::Key_F9));
    FormKit::bind(bbtAdd, &QPushButton::clicked, this, &TfrmZZI080::bbtAddClick);
    FormKit::bind(popHotkeyAdd, &QAction::triggered, this, &TfrmZZI080::bbtAddClick);
    FormKit::bind(bbtDelete, &QPushButton::clicked, this, &TfrmZZI080::bbtDeleteClick);
    FormKit::bind(popHotkeyDelete, &QAction::triggered, this, &TfrmZZI080::bbtDeleteClick);
    connect(sbtFirst, &QToolButton::clicked, this, [this] { RunAction([this] { moveRow(0); }); });
    // moveRow clamps the target, so Prior on the first row and Next on the last row leave the row
    // where it is.
    connect(sbtPrior, &QToolButton::clicked, this,
            [this] { RunAction([this] { moveRow(rgrGrid->row() - 1); }); });
    connect(sbtNext, &QToolButton::clicked, this,
            [this] { RunAction([this] { moveRow(rgrGrid->row() + 1); }); });
    connect(sbtLast, &QToolButton::clicked, this,
            [this] { RunAction([this] { moveRow(rgrGrid->rowCount() - 1); }); });

    // panMaster starts hidden. Panel1, holding the grid, takes all the stretch of the work area.
    auto *work = new QVBoxLayout(panMain);
    work->setContentsMargins(0, 0, 0, 0);
    work->setSpacing(0);
    panMaster = new QFrame(panMain);
    panMaster->setObjectName(QStringLiteral("panMaster"));
    panMaster->hide();
    Panel1 = new QFrame(panMain);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *gridBox = new QVBoxLayout(Panel1);
    gridBox->setContentsMargins(0, 0, 0, 0);
    rgrGrid = new TRealGrid(Panel1);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setOptions(wgoAlwaysShowEditor | wgoArrowMove | wgoCellSizing | wgoColSizing | wgoConfirmDelete |
                        wgoDeleting | wgoEditing | wgoEnterToTab | wgoInserting | wgoSkipReadOnly);
    rgrGrid->setSelectionColors(clHighlight, clHighlightText);
    rgrGrid->setFooterVisible(false);
    gridBox->addWidget(rgrGrid);
    work->addWidget(panMaster);
    work->addWidget(Panel1, 1);

    // The grid's callbacks forward to the virtual handlers below; only the value change and footer
    // hooks ignore their arguments.
    rgrGrid->OnEnter = [this] { GridEnter(); };
    rgrGrid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers mods) { GridKeyDown(key, mods); };
    rgrGrid->OnKeyUp = [this](int &key, Qt::KeyboardModifiers mods) { GridKeyUp(key, mods); };
    rgrGrid->OnColumnTitleClick = [this](int col) { GridColumnTitleClick(col); };
    rgrGrid->OnDrawCell = [this](int col, int row, CellPaint &paint) { GridDrawCell(col, row, paint); };
    rgrGrid->OnBeforeDelete = [this](int row) { GridBeforeDelete(row); };
    rgrGrid->OnAfterPost = [this](int row) { GridAfterPost(row); };
    rgrGrid->OnValueChanged = [this](int, int) { rgrGridValueChanged(); };
    rgrGrid->OnAfterCalcFooters = [this] { rgrGridAfterCalcFooters(); };

    // The mirror belongs to the form. It has no fields until the first search, when PrepareColumns
    // gives it its fields.
    MirrorGrid = new TClientDataSet(this);
    MirrorGrid->setObjectName(QStringLiteral("MirrorGrid"));
}

void TfrmZZI080::FormCreate()
{
    // This runs after the descendant has built its columns. Right-aligned columns get a 4-pixel
    // right margin and left-aligned ones a 4-pixel left margin. Visible footers are drawn sunken
    // in blue.
    TfrmZZI010::FormCreate();
    for (int c = 0; c < rgrGrid->colCount(); ++c) {
        TRealGridColumn &col = rgrGrid->column(c);
        if (col.alignment() & Qt::AlignRight)
            col.setMargins(col.leftMargin(), 4);
        else if (col.alignment() & Qt::AlignLeft)
            col.setMargins(4, col.rightMargin());
        if (rgrGrid->footerVisible() && col.footerKind() != FooterKind::None) {
            col.setFooterStyle(wcsDown);
            col.setFooterFont(clBlue, col.footerBold());
        }
    }
    // Each masked edit found now gets edtChange on every text change, so its day-of-week label
    // follows the value.
    for (QWidget *w : FormKit::formControls(this))
        if (auto *mask = qobject_cast<TwMaskEdit *>(w))
            connect(mask, &QLineEdit::textChanged, this,
                    [this, mask] { RunAction([&] { edtChange(mask); }); });
}

// ---- fields ----

void TfrmZZI080::edtEnter(QWidget *sender)
{
    // Only the plain input controls are painted: FocusedFieldColor on entry and clWindow on exit.
    if (FormKit::isInputControl(sender))
        paintEditorBase(sender, FocusedFieldColor);
}

void TfrmZZI080::edtExit(QWidget *sender)
{
    if (FormKit::isInputControl(sender))
        paintEditorBase(sender, clWindow);
}

bool TfrmZZI080::edtKeyPress(QWidget *sender, QKeyEvent *e)
{
    // Enter moves to the next tab stop and counts as used even when there is none, so it never
    // reaches the field itself.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (QWidget *next = FormKit::nextTabStop(this, sender, true))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QString text = e->text();
    // In a mask edit a single printable character other than minus, dot or a digit is used up
    // here. For example "a" returns true and is dropped, while "5" returns false and is typed.
    if (qobject_cast<TwMaskEdit *>(sender) && text.size() == 1 && text[0].isPrint())
        return !QStringLiteral("-.0123456789").contains(text[0]);
    return false;
}

bool TfrmZZI080::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    // F1 looks for a button named after the field with its three-letter prefix swapped. For
    // example, on edtCode it tries sbtCode, then bbtCode, and clicks the first one found. Names of
    // three characters or fewer are skipped.
    if (e->key() != Qt::Key_F1 || sender->objectName().size() <= 3)
        return false;
    const QString rest = sender->objectName().mid(3);
    auto *button = findChild<QAbstractButton *>(QStringLiteral("sbt") + rest);
    if (!button)
        button = findChild<QAbstractButton *>(QStringLiteral("bbt") + rest);
    if (!button)
        return false;
    button->click();
    return true;
}

void TfrmZZI080::edtChange(QWidget *sender)
{
    auto *mask = qobject_cast<TwMaskEdit *>(sender);
    if (!mask || sender->objectName().size() <= 3)
        return;
    // The label FieldNames::labelOf names for the field shows the weekday of the mask's date; a
    // field without such a label changes nothing.
    if (auto *label = findChild<QLabel *>(FieldNames::labelOf(sender->objectName())))
        label->setText(GetDayOfWeekName(mask->value()));
}

bool TfrmZZI080::eventFilter(QObject *watched, QEvent *e)
{
    // A field key goes to edtKeyDown first and then to edtKeyPress. A key either one uses stops
    // here; any other event reaches the base filter.
    if (RouteFieldKey(this, watched, e, [this](QWidget *w, QKeyEvent *key) {
            return edtKeyDown(w, key) || edtKeyPress(w, key);
        }))
        return true;
    return TfrmZZI010::eventFilter(watched, e);
}

// ---- search ----

void TfrmZZI080::PrepareColumns()
{
    // RowID is appended after the descendant's columns, so its index becomes m_rowIdCol and every
    // data column lies before it.
    rgrGrid->addColumn(QStringLiteral("RowID"))
        .setDataType(FieldType::Float)
        .setVisible(false)
        .setReadOnly(true);
    m_rowIdCol = rgrGrid->colCount() - 1;
    // Read-only data columns are shaded grey; RowID is hidden and is not shaded.
    for (int c = 0; c < m_rowIdCol; ++c)
        if (rgrGrid->column(c).readOnly())
            rgrGrid->column(c).setColor(ReadOnlyGridColumnColor);
    // the search was checked to have one field per column before the row number
    std::vector<FieldDef> defs;
    // Each query field records its name and adds a mirror field "A" plus that name, typed like the
    // column at the same position. For example, a first field CODE becomes ACODE with column 0's
    // type.
    for (const FieldDef &f : qryQuery.data().fields()) {
        FieldNames << f.name;
        defs.push_back({QStringLiteral("A") + f.name, rgrGrid->column(int(defs.size())).dataType(), 0});
    }
    // ROWID comes last, which lets mirrorRowOf find a grid row's record and SaveGridRows hand the
    // number on.
    defs.push_back({QStringLiteral("ROWID"), FieldType::Float, 0});
    // a descendant reads and writes its cells by these names
    NameColumnsAfter(*rgrGrid, FieldNames);
    // The mirror is closed before it is given new fields and then reopened with them.
    MirrorGrid->close();
    MirrorGrid->setFields(std::move(defs));
    MirrorGrid->open();
}

void TfrmZZI080::bbtSearchClick()
{
    // The base handler clears the status, stops on an unusable button and switches to edit mode,
    // all before the query runs.
    TfrmZZI010::bbtSearchClick();
    WaitCursor wait;
    // An empty statement shows an error, and EAbort then ends the action.
    if (qryQuery.sql().trimmed().isEmpty()) {
        ShowError(QStringLiteral("qryQuery의 쿼리문이 없습니다."));
        throw EAbort();
    }
    qryQuery.close();
    qryQuery.open();
    // On the first search RowID does not exist yet, so all columns are checked; after that only
    // the data columns before RowID are.
    CheckSearchFields(qryQuery, m_rowIdCol < 0 ? rgrGrid->colCount() : m_rowIdCol);
    // FieldNames is empty only before the first search, so the columns and the mirror are built
    // once per screen.
    if (FieldNames.isEmpty())
        PrepareColumns();
    // The mirror keeps the edits not yet saved: each is keyed by its row number, which a
    // new search never gives again, and the next save sends them. Only save and cancel
    // empty it.
    rgrGrid->loadRows(qryQuery.data(), RowStatus::Modified);
    // Row numbers continue from RowCounter rather than from 1. For example, 3 rows then 2 rows get
    // 1–3, then 4–5, so a number still in the mirror never comes back.
    rgrGrid->dataSet()->disableControls();
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        rgrGrid->setCells(m_rowIdCol, r, QString::number(++RowCounter));
    rgrGrid->dataSet()->enableControls();
    qryQuery.close();
    rgrGrid->setFocus(Qt::OtherFocusReason);
    rgrGrid->recalcFooters();
    if (rgrGrid->rowCount() == 0)
        ShowStatusMessage(QStringLiteral("조회할 내용이 없습니다."));
    // After a new search Modified stays true only when the mirror still holds unsaved records.
    Modified = MirrorGrid->recordCount() > 0;
    clearBlockCopy();
}

// ---- editing ----

void TfrmZZI080::rgrGridValueChanged()
{
    Modified = true;
}

void TfrmZZI080::rgrMasterValueChanged()
{
    Modified = true;
}

void TfrmZZI080::GridEnter()
{
    // Entering the grid brings back the window colour that a disabled grid gets in EnablePanel.
    rgrGrid->setGridColor(clWindow);
}

int TfrmZZI080::mirrorRowOf(const QString &rowId) const
{
    // The search is linear and skips Deleted records, so a deletion already queued is never
    // overwritten. It returns -1 when no live record carries the number.
    const int idCol = MirrorGrid->fieldIndex(u"ROWID");
    for (int m = 0; m < MirrorGrid->recordCount(); ++m)
        if (MirrorGrid->rowStatus(m) != RowStatus::Deleted && MirrorGrid->value(m, idCol) == rowId)
            return m;
    return -1;
}

DataSet::Row TfrmZZI080::mirrorCells(int row) const
{
    // field c mirrors column c: the search filled the columns in field order
    DataSet::Row cells(size_t(MirrorGrid->fieldCount()));
    // Cell c goes to field c, up to whichever of the two counts is smaller; any field beyond the
    // columns stays empty.
    for (int c = 0; c < rgrGrid->colCount() && c < MirrorGrid->fieldCount(); ++c)
        cells[size_t(c)] = rgrGrid->cellValue(c, row);
    return cells;
}

void TfrmZZI080::mirrorRow(int row)
{
    const int m = mirrorRowOf(rgrGrid->cellValue(m_rowIdCol, row));
    DataSet::Row cells = mirrorCells(row);
    // A row not yet mirrored is appended with the grid's status; an existing record takes the new
    // values and status in place.
    if (m < 0) {
        MirrorGrid->appendRow(std::move(cells), rgrGrid->rowStatus(row));
        return;
    }
    for (int c = 0; c < int(cells.size()); ++c)
        MirrorGrid->setValue(m, c, cells[size_t(c)]);
    MirrorGrid->setRowStatus(m, rgrGrid->rowStatus(row));
}

void TfrmZZI080::GridAfterPost(int row)
{
    if (m_rowIdCol < 0)
        return; // no search yet: nothing to mirror into
    // A posted row without a number is new. If every cell is blank it is removed instead of being
    // mirrored.
    if (rgrGrid->cellValue(m_rowIdCol, row).isEmpty()) {
        bool blank = true;
        for (int c = 0; c < rgrGrid->colCount() && blank; ++c)
            blank = rgrGrid->cellValue(c, row).isEmpty();
        if (blank) {
            rgrGrid->removeRow(row);
            return;
        }
        // For example, with RowCounter at 5 the new row becomes "6".
        rgrGrid->setCells(m_rowIdCol, row, QString::number(++RowCounter));
    }
    mirrorRow(row);
}

void TfrmZZI080::GridBeforeDelete(int row)
{
    if (m_rowIdCol < 0)
        return;
    const QString rowId = rgrGrid->cellValue(m_rowIdCol, row);
    if (rowId.isEmpty())
        return;
    // A loaded row is queued as a Deleted record, so the save sends its deletion.
    if (rgrGrid->rowStatus(row) != RowStatus::Inserted) {
        MirrorGrid->appendRow(mirrorCells(row), RowStatus::Deleted);
        Modified = true;
        return;
    }
    // a new row posted since the last save never reached the server: its insert goes
    const int m = mirrorRowOf(rowId);
    // If the pending insert was never mirrored, nothing is removed and nothing is sent.
    if (m >= 0)
        MirrorGrid->removeRow(m);
}

void TfrmZZI080::bbtAddClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtAdd);
    // Add does nothing while the grid is hidden; otherwise the grid takes the focus before a
    // record is appended.
    if (rgrGrid->isVisible()) {
        rgrGrid->setFocus(Qt::OtherFocusReason);
        rgrGrid->appendRecord();
    }
}

void TfrmZZI080::bbtDeleteClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtDelete);
    // An empty grid skips the question. A "no" answer leaves the row in place.
    if (rgrGrid->rowCount() > 0 && AskYesNo(QStringLiteral("현재 자료를 삭제하시겠습니까?"))) {
        rgrGrid->setFocus(Qt::OtherFocusReason);
        rgrGrid->deleteRow();
    }
}

void TfrmZZI080::moveRow(int row)
{
    // For example, with 10 rows, 10 becomes 9 and -1 becomes 0; an empty grid does not move.
    if (rgrGrid->rowCount() > 0)
        rgrGrid->setRow(std::clamp(row, 0, rgrGrid->rowCount() - 1));
}

void TfrmZZI080::GridColumnTitleClick(int col)
{
    // The sort is ascending unless the column is already marked ascending, so each click flips the
    // direction.
    rgrGrid->sortRows(col, rgrGrid->sortMark(col) != SortMark::Ascending);
}

// ---- block copy ----

void TfrmZZI080::clearBlockCopy()
{
    // All four at -1 means no block; GridDrawCell then paints nothing.
    m_copySource = m_copyFirst = m_copyLast = m_copyTarget = -1;
    rgrGrid->view()->viewport()->update();
}

void TfrmZZI080::GridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    // Down clears the status whether or not a block starts.
    if (key == Qt::Key_Down)
        ShowStatusMessage({});
    // A block starts only with Control alone held, on a non-empty grid, when no block is running.
    // The cell the cursor is on at key-down becomes the source row and the first column.
    if (rgrGrid->rowCount() == 0 || modifiers != Qt::ControlModifier || m_copySource >= 0)
        return;
    if (key == Qt::Key_Right || key == Qt::Key_Down) {
        m_copySource = rgrGrid->row();
        m_copyFirst = m_copyLast = rgrGrid->col();
    }
}

void TfrmZZI080::GridKeyUp(int &key, Qt::KeyboardModifiers modifiers)
{
    // Releasing Control ends the block and erases its highlight.
    if (key == Qt::Key_Control) {
        clearBlockCopy();
        return;
    }
    if (rgrGrid->rowCount() == 0 || modifiers != Qt::ControlModifier || m_copySource < 0)
        return;
    if (key == Qt::Key_Right) {
        // Ctrl+Right widens the block up to the column the cursor has reached.
        m_copyLast = rgrGrid->col();
    } else if (key == Qt::Key_Down) {
        m_copyTarget = rgrGrid->row();
        // For example, with source row 2 and columns 1–3, Ctrl+Down onto row 3 copies row 2's
        // writable cells in columns 1–3 into row 3. The next Ctrl+Down copies row 2 again into row
        // 4. A row without a number, or the source itself, gets nothing.
        if (m_copyTarget != m_copySource && m_rowIdCol >= 0 &&
            !rgrGrid->cellValue(m_rowIdCol, m_copyTarget).isEmpty()) {
            for (int c = std::min(m_copyFirst, m_copyLast); c <= std::max(m_copyFirst, m_copyLast); ++c)
                if (!rgrGrid->column(c).readOnly())
                    rgrGrid->setCells(c, m_copyTarget, rgrGrid->cellValue(c, m_copySource));
            // An inserted row stays Inserted so it is still sent as new; any other row becomes
            // Modified before it is mirrored.
            if (rgrGrid->rowStatus(m_copyTarget) != RowStatus::Inserted)
                rgrGrid->setRowStatus(m_copyTarget, RowStatus::Modified);
            mirrorRow(m_copyTarget);
            Modified = true;
        }
    }
    rgrGrid->view()->viewport()->update();
}

void TfrmZZI080::GridDrawCell(int col, int row, CellPaint &paint)
{
    if (m_copySource < 0 || m_copyFirst < 0)
        return;
    // Before any Ctrl+Down only the source row is lit; after that the rows run from the source to
    // the last target.
    const int lastRow = m_copyTarget < 0 ? m_copySource : m_copyTarget;
    const bool inRows = row >= std::min(m_copySource, lastRow) && row <= std::max(m_copySource, lastRow);
    const bool inCols = col >= std::min(m_copyFirst, m_copyLast) && col <= std::max(m_copyFirst, m_copyLast);
    // Cells past row or column 255 are never highlighted.
    if (inRows && inCols && row <= 255 && col <= 255) {
        paint.color = clHighlight;
        paint.fontColor = clHighlightText;
    }
}

void TfrmZZI080::rgrGridAfterCalcFooters()
{
    if (!rgrGrid->footerVisible())
        return;
    for (int c = 0; c < rgrGrid->colCount(); ++c)
        if (rgrGrid->column(c).footerKind() != FooterKind::None)
            rgrGrid->setFooterText(c, FormatGridText(rgrGrid->footerValue(c).toString(),
                                                     QStringLiteral("#,##0"), FieldType::Numeric));
}

// ---- save ----

void TfrmZZI080::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    FormKit::requireUsable(bbtSave);
    // A pending edit is posted first, so GridAfterPost mirrors it and Modified reflects it before
    // the check.
    rgrGrid->post();
    if (!Modified) {
        ShowError(m_variant.nothingChanged);
        throw EAbort();
    }
    SaveOptions save;
    save.owner = this;
    save.confirm = SaveOptions::Confirm::Question;
    save.report = SaveOptions::Report::GridEditor;
    // the rows stay mirrored for another try: nothing of a failed one was kept
    save.afterFailure = m_variant.rethrowFailure ? SaveOptions::AfterFailure::PassOn
                                                 : SaveOptions::AfterFailure::PassOnSilent;
    save.showStatus = [this](const QString &text) { ShowSaveStatus(text); };
    save.savedText = m_variant.saved;
    // PrepareSave is the descendant's last chance to adjust the options before RunSave takes over.
    PrepareSave(save);
    // SaveChanges runs inside RunSave with the author stored first. When RunSave reports failure,
    // the mirror and Modified stay for another try.
    if (!RunSave(save, [this](const WriteAuthor &author) {
            m_author = author;
            SaveChanges();
        }))
        return;
    rowsSaved();
    Modified = false;
    SavingRowID = 0;
}

void TfrmZZI080::rowsSaved()
{
    // Once the mirror is empty, every row, inserted ones included, counts as loaded.
    MirrorGrid->emptyDataSet();
    // Saved rows count as loaded ones, so a later edit is sent as a change of them.
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (rgrGrid->rowStatus(r) != RowStatus::Modified)
            rgrGrid->setRowStatus(r, RowStatus::Modified);
}

void TfrmZZI080::SaveChanges()
{
    SaveGridRows(rgrGrid, MirrorGrid, prcProc);
}

void TfrmZZI080::SaveGridRows(TCustomRealGrid *grid, TClientDataSet *source, StoredProc &proc)
{
    Q_UNUSED(grid)
    if (source->recordCount() == 0)
        return;
    const QStringList &params = proc.inputNames();
    QList<QPair<int, QString>> fields;
    // Only mirror fields whose upper-cased name is an input of the procedure are bound. For
    // example, ACODE is bound only when the procedure takes ACODE.
    for (int c = 0; c < source->fieldCount(); ++c) {
        const QString name = source->fields()[size_t(c)].name.toUpper();
        if (!name.isEmpty() && params.contains(name))
            fields.append({c, name});
    }
    const int idCol = source->fieldIndex(u"ROWID");
    for (int r = 0; r < source->recordCount(); ++r) {
        for (const auto &[c, name] : std::as_const(fields))
            proc.bind(name, source->value(r, c));
        const RowStatus status = source->rowStatus(r);
        // a row posted without a status of its own is a new one
        proc.setEditStatus(status == RowStatus::Unchanged ? RowStatus::Inserted : status);
        // SavingRowID tells the per-row code which grid row is being sent; it is 0 when the mirror
        // has no ROWID field.
        SavingRowID = idCol < 0 ? 0 : source->value(r, idCol).toInt();
        // Rows for prcProc go through the virtual ExecRowProc so a descendant can act per row; any
        // other procedure runs directly.
        if (&proc == &prcProc)
            ExecRowProc();
        else
            proc.execChecked(m_author);
    }
}

void TfrmZZI080::ExecRowProc()
{
    // A failure here ends the save with an exception, and RunSave then decides what the clerk
    // sees.
    prcProc.execChecked(m_author);
}

// ---- cancel ----

void TfrmZZI080::bbtCancelClick()
{
    // The question is asked only when the variant has one; answering "no" with changes pending
    // aborts the whole cancel.
    if (!m_variant.cancelQuestion.isEmpty()) {
        FormKit::requireUsable(bbtCancel);
        if (Modified && !AskYesNo(m_variant.cancelQuestion))
            throw EAbort();
    }
    // The base handler clears the status and returns to search mode before the edits are dropped.
    TfrmZZI010::bbtCancelClick();
    rgrGrid->clearSortMarks();
    MirrorGrid->emptyDataSet();
    // With disablePanelOnCancel the work area is disabled and emptied, without recolouring;
    // otherwise only the grid rows go. The next search then numbers its rows from 1 again.
    if (m_variant.disablePanelOnCancel)
        EnablePanel(panMain, false, false, true);
    else
        rgrGrid->clearRows();
    rgrGrid->recalcFooters();
    RowCounter = 0;
    Modified = false;
    clearBlockCopy();
}

void TfrmZZI080::EnablePanel(QWidget *panel, bool enable, bool setColours, bool clearValues)
{
    // This counts the parents strictly between the widget and the panel. A direct child has 0
    // levels, so it is reached down to five parent levels below the panel.
    auto withinReach = [panel](const QWidget *w) {
        int levels = 0;
        for (const QWidget *p = w->parentWidget(); p && p != panel; p = p->parentWidget())
            ++levels;
        return levels < 6;
    };
    // The panel itself is switched along with its controls.
    QList<QWidget *> controls{panel};
    for (QWidget *w : FormKit::formControls(panel))
        if (withinReach(w))
            controls << w;
    for (QWidget *w : std::as_const(controls)) {
        w->setEnabled(enable);
        auto *grid = qobject_cast<TRealGrid *>(w);
        if (clearValues) {
            // The first matching type wins, so a numeric edit is set to a zero Decimal before the
            // QLineEdit branch is tried. A combo falls back to its first item, or to none when it
            // is empty.
            if (auto *num = qobject_cast<TwNumEdit *>(w))
                num->setValue(Decimal());
            else if (auto *combo = qobject_cast<QComboBox *>(w))
                combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->clear();
            else if (auto *check = qobject_cast<QCheckBox *>(w))
                check->setChecked(false);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                memo->clear();
            else if (grid)
                grid->clearRows();
        }
        // Enabled controls get the window colour and disabled ones clBtnFace. Check boxes and
        // labels within reach always get clBtnFace.
        if (setColours) {
            if (grid)
                grid->setGridColor(enable ? clWindow : clBtnFace);
            else if (FormKit::isInputControl(w))
                paintEditorBase(w, enable ? clWindow : clBtnFace);
            else if (qobject_cast<QCheckBox *>(w))
                paintEditorBase(w, clBtnFace);
        }
    }
    if (setColours)
        for (TwLabel *label : panel->findChildren<TwLabel *>())
            if (withinReach(label))
                paintEditorBase(label, clBtnFace);
}

void TfrmZZI080::ErrFocus(TCustomRealGrid *grid, int col)
{
    // A column of -1 keeps the current column. The focus moves to the grid before EAbort ends the
    // action.
    if (col != -1)
        grid->setCol(col);
    grid->setFocus(Qt::OtherFocusReason);
    throw EAbort();
}
