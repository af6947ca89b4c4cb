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
// A building combo.
TwCombo *BuildingCombo(QWidget *parent, const QString &name, const QString &field = {});

// ---- rows of a data panel's grid ----

// The grid of a data panel `width` wide.
QGridLayout *PanelGrid(QFrame *panel, int width);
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
                   int maxLength, const QString &editField = {}, const QString &nameField = {}, int nameWidth = 100);
CodeRow PanelCodeRow(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                     const QString &nameObject, int maxLength, const QString &editField, const QString &nameField);
// A code field on a data panel's row: caption, edit (digits, `maxLength`, edt<suffix>),
// picker (sbtSearch<suffix>) and name (wlb<suffix>), bound to `source` as one CodeField.
CodeField *PanelCodeField(QGridLayout *grid, int row, const QString &caption, const QString &suffix, int maxLength,
                          CodeSource source, CodeField::Options options);
// The business place on a search line: caption, code (edtUpjang, digits only when
// `digits`), picker (sbtSearchUpjang) and name.
CodeRow AddPlaceRow(QBoxLayout *line, bool digits);

// A date field (yyyy-mm-dd) 85 wide.
TwMaskEdit *DateEdit(QWidget *parent, const QString &name, const QString &field = {});
// A weekday label ("SUN".."SAT") following `date` on every change.
TwLabel *WeekdayOf(TwMaskEdit *date, const QString &name, const QString &field = {});
// Widgets in a row of a search panel, the caption first, a gap after.
void AddRow(QBoxLayout *line, const QString &caption, std::initializer_list<QWidget *> widgets);
// A date field (yyyy-mm-dd) with its weekday label (wlb + name.mid(3)) on a line.
TwMaskEdit *AddDate(QBoxLayout *line, const QString &name, TwLabel **weekday, const QString &field = {});
// The period row "caption from [day] ~ to [day]" (medDateFrom, medDateTo).
void AddPeriod(QBoxLayout *line, const QString &caption, TwMaskEdit **from, TwLabel **fromDay, TwMaskEdit **to,
               TwLabel **toDay);
TwMaskEdit *PanelDate(QGridLayout *grid, int row, const QString &caption, TwLabel **weekday, const QString &field);
// A whole-number edit `width` wide.
TwNumEdit *CountEdit(QWidget *parent, const QString &name, const QString &field, int digits, int width);
// The remarks (100 characters, mmoRemarks) on a data panel's row `row`.
TwEdit *RemarksRow(QGridLayout *grid, int row, const QString &field);

// A search panel of two lines.
std::pair<QHBoxLayout *, QHBoxLayout *> TwoLines(QWidget *criteria);

// ---- refusals ----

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
// A bulk save's rows: those `write` picks become new rows, the others unchanged; none is
// refused with "변경된 데이타가 존재하지 않습니다." before any password is asked.
void MarkRowsToWrite(TRealGrid *grid, const std::function<bool(int row)> &write);

} // namespace PanelKit
