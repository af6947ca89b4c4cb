#pragma once

#include <QStringList>

#include <functional>

class QGridLayout;
class QToolButton;
class QWidget;
class TRealGrid;

// The two-list editors (related rooms, room assignment): rows move between a source
// list and a target list and keep the side they were loaded on ("L" or "R") in a
// position column, so a screen counts as changed when a row sits on the other side.
namespace TwoLists {

struct MoveButtons
{
    QToolButton *removeAll = nullptr, *removeOne = nullptr, *addOne = nullptr, *addAll = nullptr;
};

// The four move buttons in one column of `grid`, and their menu keys F4 to F7 on the
// form (`menuNames` in that order); each runs move(in, all) as a user action once its
// button is usable.
MoveButtons build(QWidget *form, QGridLayout *grid, int row, int col, const QStringList &menuNames,
                  const std::function<void(bool in, bool all)> &move);

// Moves the current row, or with `all` every selected row from the last to the first,
// as long as `accept` takes it; `moved` sees each row's cells before the row leaves.
// The target is sorted by keyCol.
void moveRows(TRealGrid *from, TRealGrid *to, bool all, int keyCol, const std::function<bool(int)> &accept,
              const std::function<void(const QStringList &)> &moved);

// True when a source row came from the target ("R") or a target row from the source ("L").
bool changed(const TRealGrid *source, const TRealGrid *target, int posCol);

} // namespace TwoLists
