#pragma once

#include "app/forms/PanelKit.h"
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

// The pieces the uniform, laundry and room-stock screens share: their code sources and
// the buildings of a place (the widget rows are in app/forms/PanelKit.h).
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
inline QString ChangedElsewhere()
{
    return QStringLiteral("다른 단말기에서 먼저 변경되었습니다.");
}

// Uniforms are room items of this kind.
inline const QString kUniformKind = QStringLiteral("15");

// A new row of a building: the building chosen on the search (else the first offered) in
// `dong` and its code and name in the row's `dongCol` and `nameCol`.
void NewRowBuilding(TRealGrid *grid, int row, const TwCombo &searchDong, TwCombo &dong, int dongCol,
                    int nameCol);
// Buildings with rooms of a place; with `addAll` "[전 체]" first, and a place of one
// building has it chosen and the combo locked.
void FillBuildings(const QString &upjang, TwCombo &combo, bool addAll);

} // namespace GoodsKit
