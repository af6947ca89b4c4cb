#pragma once

#include "platform/Colors.h"

#include <QColor>

class QWidget;

// The house style of the room-management screens: colours, the focus colours of the
// input controls, and clearing or locking the inputs of a panel.

namespace HouseColor {
inline constexpr TColor GridSelection = 0xFF8888; // selection and fixed area
inline constexpr TColor GridTitle = 0xFF6666;     // column and group titles, white text
inline constexpr TColor ReadOnlyColumn = 0xFFCCCC;
inline constexpr TColor FocusedInput = 0x00FFFF; // yellow
} // namespace HouseColor

// The screens' font "굴림" falls back to an installed Korean font. Idempotent.
void EnsureHouseFonts();

// At a screen's creation: the help button's cursor, the grids' colours, edit texts
// centred vertically; a plain QLineEdit or QComboBox (the screens use the W
// controls) is reported with the forbidden-component error box, and the screen
// still opens.
void ApplyFormStyle(QWidget *form);

// Entering: yellow for an editable edit, memo or number/mask edit, and any combo.
// Leaving: the button-face colour when read-only, the window colour otherwise.
void SetFocusColor(QWidget *control, bool entering);

// Empties the inputs under the panel (up to five levels down): value labels, edits
// and mask edits empty, combos on their first entry, numbers 0, memos empty, pictures
// removed. Caption labels stay.
void ClearPanel(QWidget *panel);

// Unlocks or locks the inputs under the panel (up to three levels down): enabled, tab
// stop and not read-only when editable, white or button-face; its speed buttons
// (tool buttons) enabled likewise.
void SetPanelEditable(QWidget *panel, bool editable);
