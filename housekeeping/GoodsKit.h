#pragma once

#include "app/forms/CodeField.h"
#include "platform/Decimal.h"

#include <QString>

#include <functional>
#include <utility>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QToolButton;
class QWidget;
class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;
class TRealGrid;

// The pieces the uniform and laundry screens share: their code sources, their rows of
// edit, picker and name, and the refusals of their dates and filters.
namespace GoodsKit {

// Room outlets by code, the picker returning the focus to the field.
CodeSource Places();
// Every user in use (not only those registered for room management).
CodeSource Staff();
// Items in use of the kind `kind()` at the place `upjang()`; the picker refuses an empty
// kind with its message. `price` (optional) takes the sale price of the last name found.
CodeSource Items(std::function<QString()> upjang, std::function<QString()> kind, Decimal *price = nullptr);

// An item in use of the kind `kind` at the place `upjang`.
bool IsItem(const QString &upjang, const QString &kind, const QString &code);

// The procedures' refusal of a record another workstation changed since it was read.
inline QString ChangedElsewhere() { return QStringLiteral("다른 단말기에서 먼저 변경되었습니다."); }

// Uniforms are room items of this kind.
inline const QString kUniformKind = QStringLiteral("15");

struct CodeRow
{
    TwEdit *edit = nullptr;
    QToolButton *button = nullptr;
    TwLabel *name = nullptr;
};
// Caption, edit (digits, `maxLength`), picker and name appended to a line; `editCol` and
// `nameCol` bind them to grid columns (-1: unbound). Objects named edt<suffix>,
// sbtSearch<suffix> and `nameObject`.
CodeRow AddCodeRow(QBoxLayout *line, const QString &caption, const QString &suffix, const QString &nameObject,
                   int maxLength, int editCol = -1, int nameCol = -1, int nameWidth = 100);
// A date field (yyyy-mm-dd) with its weekday label on a line.
TwMaskEdit *AddDate(QBoxLayout *line, const QString &name, TwLabel **weekday, int col = -1);
// The period row "caption from [day] ~ to [day]".
void AddPeriod(QBoxLayout *line, const QString &caption, TwMaskEdit **from, TwLabel **fromDay, TwMaskEdit **to,
               TwLabel **toDay);
// A caption in a data panel's grid and the row's widgets beside it.
void PanelRow(QGridLayout *grid, int row, const QString &caption, std::initializer_list<QWidget *> widgets);

// A search panel of two lines.
std::pair<QHBoxLayout *, QHBoxLayout *> TwoLines(QWidget *criteria);
// The grid of a data panel `width` wide.
QGridLayout *PanelGrid(QFrame *panel, int width);
// A whole-number edit `width` wide bound to column `col`.
TwNumEdit *CountEdit(QWidget *parent, const QString &name, int col, int digits, int width);
// A building combo (bound to column `col`, -1: unbound).
TwCombo *BuildingCombo(QWidget *parent, const QString &name, int col = -1);
// The remarks (100 characters) on a data panel's row `row`, bound to column `col`.
TwEdit *RemarksRow(QGridLayout *grid, int row, int col);

// A captioned row of a data panel's grid: a code row, or a date with its weekday.
CodeRow PanelCodeRow(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                     const QString &nameObject, int maxLength, int editCol, int nameCol);
TwMaskEdit *PanelDate(QGridLayout *grid, int row, const QString &caption, TwLabel **weekday, int col);

// Shows the refusal and puts the focus on the field; false.
bool Refuse(QWidget *field, const QString &text);
// Refuses (and aborts the action) an empty or impossible date: "<subject>을(를) 입력하여
// 주십시요." or "<subject>이(가) 잘못 입력되었습니다.".
void CheckDate(TwMaskEdit *date, const QString &subject);
// Refuses (and aborts) a filled code without a name, looked up afresh:
// "<subject>을(를) 입력하여 주십시요.".
void CheckFilter(CodeField *field, const QString &subject);
// A row check of a coded cell: an empty value refused with "<subject>을(를) 입력하여
// 주십시요.", one that `known` does not know with "<subject>이(가) 잘못 입력되었습니다.";
// false after the refusal (focus on `field`).
bool CheckCell(QWidget *field, const QString &subject, const QString &value,
               const std::function<bool(const QString &)> &known);
// A new row of a building: the building chosen on the search (else the first offered) in
// `dong` and its code and name in the row's `dongCol` and `nameCol`.
void NewRowBuilding(TRealGrid *grid, int row, const TwCombo &searchDong, TwCombo &dong, int dongCol, int nameCol);
// A bulk save's rows: those `write` picks become new rows, the others unchanged; none is
// refused with "변경된 데이타가 존재하지 않습니다." before any password is asked.
void MarkRowsToWrite(TRealGrid *grid, const std::function<bool(int row)> &write);
// Buildings with rooms of a place; with `addAll` "[전 체]" first, and a place of one
// building has it chosen and the combo locked.
void FillBuildings(const QString &upjang, TwCombo &combo, bool addAll);

} // namespace GoodsKit
