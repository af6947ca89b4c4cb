#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class QGridLayout;
class QToolButton;
class TfrmDZI020;
class TRealGrid;
struct InputField;

// The two-list editors (related rooms, room assignment): rows move between a source
// list and a target list and keep the side they were loaded on ("L" or "R") in a
// position column, so a screen counts as changed when a row sits on the other side.
namespace TwoLists {

struct MoveButtons
{
    QToolButton *removeAll = nullptr, *removeOne = nullptr, *addOne = nullptr, *addAll = nullptr;
};

// The source and target lists of a screen.
struct Lists
{
    TRealGrid *source = nullptr, *target = nullptr;
    MoveButtons buttons;
};

// The lists "rgrSource" and "rgrDest" on row 1 of `grid` (columns 0 and 2), of the
// columns `fields`, with footers, several rows selectable; between them the four move
// buttons, and their menu keys F4 to F7 on the form (`menuNames` in that order). A
// button or its key runs move(in, all) as a user action once the button is usable; a
// double click moves its row. The frame of `grid` goes under the screen's grid, which
// becomes a list read only (no data panel, no rows added or deleted).
Lists build(TfrmDZI020 *form, QGridLayout *grid, const QList<InputField> &fields,
            const QStringList &menuNames, const std::function<void(bool in, bool all)> &move);

// The grid column specs of `fields` (a list beside the two shows the same rooms).
QStringList columnSpecs(const QList<InputField> &fields);

// Moves the current row, or with `all` every selected row from the last to the first,
// as long as `accept` takes it; `moved` sees each row's cells before the row leaves.
// The target is sorted by keyCol.
void moveRows(TRealGrid *from, TRealGrid *to, bool all, int keyCol, const std::function<bool(int)> &accept,
              const std::function<void(const QStringList &)> &moved);

// True when a source row came from the target ("R") or a target row from the source ("L").
bool changed(const TRealGrid *source, const TRealGrid *target, int posCol);

} // namespace TwoLists
