#pragma once

#include "CodeField.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;
class TRealGrid;
class TwCombo;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TwNumEdit;
class TwNumLabel;

// Building blocks of search lines and data panels built in code: captions, code rows of
// edit, picker and name, dates with their weekday, and the refusals of what they hold.
// A control given a field shows and edits that field of the grid input's rows (its Hint
// names the field); an empty field binds nothing.
namespace PanelKit {

// ---- controls ----

// A code or text edit; digits only (Latin input) when `digits`; `width` 0: as laid out.
TwEdit *Edit(QWidget *parent, const QString &field, int maxLength, bool digits, int width);
TwLabel *ValueLabel(QWidget *parent, const QString &field, int width);
// A whole-number edit, 100 wide unless `width` says.
TwNumEdit *NumberEdit(QWidget *parent, const QString &field, int maxDigits, int width = 100);
TwNumLabel *NumberLabel(QWidget *parent, const QString &field);
// A Y/N edit in upper case.
TwEdit *YesNoEdit(QWidget *parent, const QString &field);
QToolButton *PickButton(QWidget *parent, const QString &name);

// ---- rows of a data panel's grid ----

QLabel *Caption(QGridLayout *grid, int row, const QString &text);
// A caption and the row's widgets beside it (null ones left out).
void PanelRow(QGridLayout *grid, int row, const QString &caption, std::initializer_list<QWidget *> widgets);
// The row's widgets beside a caption placed before.
void PanelLine(QGridLayout *grid, int row, std::initializer_list<QWidget *> widgets);

struct CodeRow
{
    TwEdit *edit = nullptr;
    QToolButton *button = nullptr;
    TwLabel *name = nullptr;
};
// Caption, edit (digits, `maxLength`), picker and name appended to a line, the edit and
// the name bound to `editField` and `nameField`. Objects named edt<suffix>,
// sbtSearch<suffix> and `nameObject`.
CodeRow AddCodeRow(QBoxLayout *line, const QString &caption, const QString &suffix, const QString &nameObject,
                   int maxLength, const QString &editField = {}, const QString &nameField = {},
                   int nameWidth = 100);
CodeRow PanelCodeRow(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                     const QString &nameObject, int maxLength, const QString &editField,
                     const QString &nameField);
// A code field on a data panel's row: caption, edit (digits, `maxLength`, edt<suffix>),
// picker (sbtSearch<suffix>) and name (wlb<suffix>), bound to `source` as one CodeField.
CodeField *PanelCodeField(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                          int maxLength, CodeSource source, CodeField::Options options);
// The business place on a search line: caption, code (edtUpjang, digits only when
// `digits`), picker (sbtSearchUpjang) and name.
CodeRow AddPlaceRow(QBoxLayout *line, bool digits);

// A date field (yyyy-mm-dd) 85 wide.
TwMaskEdit *DateEdit(QWidget *parent, const QString &name, const QString &field = {});
// A weekday label ("SUN".."SAT") following `date` on every change.
TwLabel *WeekdayOf(TwMaskEdit *date, const QString &name, const QString &field = {});
// ---- refusals ----

// A bulk save's rows: those `write` picks become new rows, the others unchanged; none is
// refused with "변경된 데이타가 존재하지 않습니다." before any password is asked.
void MarkRowsToWrite(TRealGrid *grid, const std::function<bool(int row)> &write);

} // namespace PanelKit
