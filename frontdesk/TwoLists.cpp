/*
 * Builds and runs the two-list editors. build hides the screen's own grid editing, creates two
 * read-only lists with the same columns and places the move buttons between them. Every button,
 * hotkey and double click goes to the caller's move(in, all), which normally uses moveRows to
 * carry rows across. changed then compares each row's side against the position column to decide
 * whether anything moved.
 */
#include "TwoLists.h"

#include "app/base/Dispatch.h"
#include "app/forms/DZI020.h"
#include "app/forms/ZZI000.h"
#include "platform/RealGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace TwoLists {

namespace {

MoveButtons moveButtons(QWidget *form, QGridLayout *grid, int row, int col, const QStringList &menuNames,
                        const std::function<void(bool in, bool all)> &move)
{
    QWidget *parent = grid->parentWidget();
    auto *column = new QVBoxLayout;
    column->addStretch(1);
    auto button = [&](const QString &name, const QString &caption, const QString &hint) {
        auto *b = new QToolButton(parent);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(44);
        column->addWidget(b);
        return b;
    };
    MoveButtons b;
    b.addAll = button(QStringLiteral("sbtAddAll"), QStringLiteral(">> (F7)"), QStringLiteral("전체추가(F7)"));
    b.addOne = button(QStringLiteral("sbtAddOne"), QStringLiteral("> (F6)"), QStringLiteral("추가(F6)"));
    b.removeOne =
        button(QStringLiteral("sbtRemoveOne"), QStringLiteral("< (F5)"), QStringLiteral("삭제(F5)"));
    b.removeAll =
        button(QStringLiteral("sbtRemoveAll"), QStringLiteral("<< (F4)"), QStringLiteral("전체삭제(F4)"));
    column->addStretch(1);
    grid->addLayout(column, row, col);

    struct Key
    {
        QString text;
        int key;
        QToolButton *button;
        bool in, all;
    };
    // The order F4 to F7 is the order of menuNames. A shorter list gives empty names to the
    // remaining keys because value() falls back to an empty string.
    const Key keys[] = {{QStringLiteral("전체삭제"), Qt::Key_F4, b.removeAll, false, true},
                        {QStringLiteral("삭제"), Qt::Key_F5, b.removeOne, false, false},
                        {QStringLiteral("포함"), Qt::Key_F6, b.addOne, true, false},
                        {QStringLiteral("전체포함"), Qt::Key_F7, b.addAll, true, true}};
    int i = 0;
    for (const Key &k : keys) {
        QAction *a = FormKit::addHotkey(form, menuNames.value(i++), k.text, QKeySequence(k.key));
        QToolButton *target = k.button;
        const bool in = k.in, all = k.all;
        // The target, the flags and move are captured by value, so the action still works after
        // this function returns.
        auto run = [target, in, all, move] {
            RunAction([&] {
                // A hotkey passes the same button check as a click, so a key cannot move rows
                // while its button is not usable.
                FormKit::requireUsable(target);
                move(in, all);
            });
        };
        QObject::connect(a, &QAction::triggered, form, run);
        QObject::connect(target, &QToolButton::clicked, form, run);
    }
    return b;
}

} // namespace

Lists build(TfrmDZI020 *form, QGridLayout *grid, const QList<InputField> &fields,
            const QStringList &menuNames, const std::function<void(bool in, bool all)> &move)
{
    // the screen's grid is a list read only: no data panel, no rows added or deleted
    form->panData->hide();
    form->bbtAdd->hide();
    form->bbtDelete->hide();
    // Clearing the shortcuts stops the screen's add and delete hotkeys, in addition to the hidden
    // buttons.
    form->popHotkeyAdd->setShortcut({});
    form->popHotkeyDelete->setShortcut({});
    form->rgrGrid->setReadOnly(true);
    QWidget *frame = grid->parentWidget();
    const QStringList specs = columnSpecs(fields);
    auto list = [&](const QString &name) {
        auto *g = new TRealGrid(frame);
        g->setObjectName(name);
        g->setColumnSpecs(specs);
        g->setFooterVisible(true);
        g->setReadOnly(true);
        g->setOption(TCustomRealGrid::wgoMultiSelect, true);
        g->setOption(TCustomRealGrid::wgoAlwaysShowSelection, true);
        return g;
    };
    Lists l;
    l.source = list(QStringLiteral("rgrSource"));
    l.target = list(QStringLiteral("rgrDest"));
    grid->addWidget(l.source, 1, 0);
    l.buttons = moveButtons(form, grid, 1, 1, menuNames, move);
    grid->addWidget(l.target, 1, 2);
    // The lists' frame takes stretch factor 2 in the screen's work column.
    form->WorkColumn()->addWidget(frame, 2);
    // A double click moves one row only: out of the source into the target, or back.
    l.source->OnDblClick = [move] { RunAction([&] { move(true, false); }); };
    l.target->OnDblClick = [move] { RunAction([&] { move(false, false); }); };
    return l;
}

QStringList columnSpecs(const QList<InputField> &fields)
{
    QStringList specs;
    for (const InputField &f : fields)
        specs << f.ColumnSpec();
    return specs;
}

void moveRows(TRealGrid *from, TRealGrid *to, bool all, int keyCol, const std::function<bool(int)> &accept,
              const std::function<void(const QStringList &)> &moved)
{
    QList<int> rows;
    // With all, the selected rows are moved; without all, or when nothing is selected, only a
    // valid current row is. An empty grid moves nothing.
    if (all)
        rows = from->selectedRows();
    if (rows.isEmpty() && from->row() >= 0 && from->row() < from->rowCount())
        rows << from->row();
    // Rows are removed from the highest index down, so each removal leaves the indexes still to
    // move untouched. For rows 2 and 5, row 5 goes first and row 2 is still row 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows) {
        // The first row refused stops the whole move; the rows after it stay where they are.
        if (accept && !accept(r))
            break;
        QStringList cells;
        for (int c = 0; c < from->colCount(); ++c)
            cells << from->cellValue(c, r);
        moved(cells);
        // Moved rows go in as unchanged; the position column, not the row status, records the
        // move.
        to->appendRow(RowStatus::Unchanged, cells);
        from->removeRow(r);
    }
    // Only the target is re-sorted, ascending by keyCol; the source keeps its order after
    // removals.
    to->sortRows(keyCol, true);
    from->recalcFooters();
    to->recalcFooters();
}

bool changed(const TRealGrid *source, const TRealGrid *target, int posCol)
{
    // A source row marked "R" was loaded on the target side, and a target row marked "L" on the
    // source side. A row moved back to its own side no longer counts as a change.
    for (int r = 0; r < source->rowCount(); ++r)
        if (source->cellValue(posCol, r) == u"R")
            return true;
    for (int r = 0; r < target->rowCount(); ++r)
        if (target->cellValue(posCol, r) == u"L")
            return true;
    return false;
}

} // namespace TwoLists
