#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLayout;
class QToolButton;
class QWidget;
class TwEdit;
class TwLabel;
class TwNumEdit;
class TwNumLabel;
class TRealGrid;

// Building blocks of the housekeeping masters' panels: captions and bound controls in a
// two-column grid, each control carrying the grid column it edits as its hint.
namespace HkMaster {

QLabel *caption(QGridLayout *grid, int row, const QString &text);
// A code or text edit bound to column `col` (-1: unbound); digits only when `digits`.
TwEdit *edit(QWidget *parent, int col, int maxLength, bool digits, int width);
TwLabel *valueLabel(QWidget *parent, int col, int width);
TwNumEdit *numberEdit(QWidget *parent, int col, int maxDigits);
TwNumLabel *numberLabel(QWidget *parent, int col);
QToolButton *pickButton(QWidget *parent, const QString &name);
// Edit, picker and name in one row of the grid.
void codeRow(QGridLayout *grid, int row, QWidget *edit, QWidget *button, QWidget *name);

struct PlaceRow
{
    TwEdit *edit = nullptr;
    QToolButton *button = nullptr;
    TwLabel *name = nullptr;
};
// The business place on a search line: caption, code (edtUpjang, digits only when
// `digits`), picker (sbtSearchUpjang) and name.
PlaceRow placeRow(QBoxLayout *line, bool digits);
// A Y/N edit in upper case bound to column `col`.
TwEdit *useEdit(QWidget *parent, int col);
// A new price row: its amounts 0, the priority 99, in use.
void newPriceRow(TRealGrid *grid, int row, std::initializer_list<int> amountCols, int priorityCol, int useCol);

} // namespace HkMaster
