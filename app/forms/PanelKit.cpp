/*
 * Builds the controls and rows of search lines and data panels in code. Each factory makes a
 * widget parented to the given widget, records its field in the "hint" property, and sets its
 * length, width and input rule. The row builders put a caption in column 0 of a grid and a
 * left-packed line of widgets in column 1. Code rows set an edit, a picker button and a name label
 * side by side, and PanelCodeField wraps them in one CodeField; MarkRowsToWrite sets the row
 * statuses of a bulk save and aborts when none is picked.
 */
#include "PanelKit.h"

#include "DateEdit.h"

#include "app/base/FieldKeys.h"
#include "app/base/FieldNames.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace PanelKit {

namespace {

void bindTo(QWidget *w, const QString &field)
{
    // An empty field sets no "hint" property at all, so the control stays unbound.
    if (!field.isEmpty())
        w->setProperty("hint", field);
}

void digitsOnly(TwEdit *e)
{
    e->setTag(FieldTag::Digits); // digits, typed in Latin
    // Accepts only ASCII digits, the empty text included; the edit owns the validator.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
}

} // namespace

TwEdit *Edit(QWidget *parent, const QString &field, int maxLength, bool digits, int width)
{
    auto *e = new TwEdit(parent);
    bindTo(e, field);
    e->setMaxLength(maxLength);
    if (digits)
        digitsOnly(e);
    // A width of 0 or less leaves the width to the layout.
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

TwLabel *ValueLabel(QWidget *parent, const QString &field, int width)
{
    auto *l = new TwLabel(parent);
    bindTo(l, field);
    // A minimum rather than a fixed width, so a long name can widen the label.
    if (width > 0)
        l->setMinimumWidth(width);
    return l;
}

TwNumEdit *NumberEdit(QWidget *parent, const QString &field, int maxDigits, int width)
{
    auto *e = new TwNumEdit(parent);
    bindTo(e, field);
    e->setMaxDigits(maxDigits);
    e->setAllowFraction(false);
    e->setFixedWidth(width);
    return e;
}

TwNumLabel *NumberLabel(QWidget *parent, const QString &field)
{
    auto *l = new TwNumLabel(parent);
    bindTo(l, field);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(100);
    return l;
}

TwEdit *YesNoEdit(QWidget *parent, const QString &field)
{
    // One character, 30 wide, with no digit rule; the validator set next is the edit's only one.
    TwEdit *e = Edit(parent, field, 1, false, 30);
    e->setCharCase(TwEdit::UpperCase);
    // Accepts empty or one Y or N in either case; the upper-case setting shows a typed "y" as "Y".
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[YNyn]?")), e));
    return e;
}

QToolButton *PickButton(QWidget *parent, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    return b;
}

QLabel *Caption(QGridLayout *grid, int row, const QString &text)
{
    auto *label = new QLabel(text, grid->parentWidget());
    grid->addWidget(label, row, 0);
    return label;
}

void PanelLine(QGridLayout *grid, int row, std::initializer_list<QWidget *> widgets)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    // Null entries are skipped, so an optional control can be passed as nullptr.
    for (QWidget *w : widgets)
        if (w)
            line->addWidget(w);
    // The trailing stretch keeps the widgets packed at the left of the cell.
    line->addStretch();
    grid->addLayout(line, row, 1);
}

void PanelRow(QGridLayout *grid, int row, const QString &caption, std::initializer_list<QWidget *> widgets)
{
    Caption(grid, row, caption);
    PanelLine(grid, row, widgets);
}

CodeRow AddCodeRow(QBoxLayout *line, const QString &caption, const QString &suffix, const QString &nameObject,
                   int maxLength, const QString &editField, const QString &nameField, int nameWidth)
{
    QWidget *parent = line->parentWidget();
    CodeRow row;
    if (!caption.isEmpty())
        line->addWidget(new QLabel(caption, parent));
    // The edit always takes digits only, and its width grows with its length: 14 + 9 per
    // character, so a length of 4 gives 50.
    row.edit = Edit(parent, editField, maxLength, true, 14 + 9 * maxLength);
    row.edit->setObjectName(QStringLiteral("edt") + suffix);
    row.button = PickButton(parent, FieldNames::pickerOfStem(suffix));
    row.name = ValueLabel(parent, nameField, nameWidth);
    row.name->setObjectName(nameObject);
    line->addWidget(row.edit);
    line->addWidget(row.button);
    line->addWidget(row.name);
    return row;
}

CodeRow PanelCodeRow(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                     const QString &nameObject, int maxLength, const QString &editField,
                     const QString &nameField)
{
    auto *line = new QHBoxLayout;
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    // The line joins the grid before AddCodeRow fills it, because AddCodeRow parents its controls
    // to line->parentWidget(), which a layout not yet added to the grid does not have.
    grid->addLayout(line, row, 1);
    const CodeRow r = AddCodeRow(line, {}, suffix, nameObject, maxLength, editField, nameField);
    line->addStretch();
    return r;
}

CodeField *PanelCodeField(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                          int maxLength, CodeSource source, CodeField::Options options)
{
    // No fields are bound here; the name label is named from the suffix, and the CodeField is
    // parented to the grid's widget.
    const CodeRow r =
        PanelCodeRow(grid, row, caption, suffix, FieldNames::labelOfStem(suffix), maxLength, {}, {});
    return new CodeField(r.edit, r.button, r.name, std::move(source), std::move(options),
                         grid->parentWidget());
}

CodeRow AddPlaceRow(QBoxLayout *line, bool digits)
{
    QWidget *parent = line->parentWidget();
    line->addWidget(new QLabel(QStringLiteral("* 영업장코드"), parent));
    CodeRow row;
    // Four characters at 50 wide, bound to no field.
    row.edit = Edit(parent, {}, 4, digits, 50);
    row.edit->setObjectName(QStringLiteral("edtUpjang"));
    row.button = PickButton(parent, QStringLiteral("sbtSearchUpjang"));
    row.name = ValueLabel(parent, {}, 120);
    line->addWidget(row.edit);
    line->addWidget(row.button);
    line->addWidget(row.name);
    return row;
}

TwMaskEdit *DateEdit(QWidget *parent, const QString &name, const QString &field)
{
    TwMaskEdit *date = NewDateEdit(parent, name, 85);
    bindTo(date, field);
    return date;
}

TwLabel *WeekdayOf(TwMaskEdit *date, const QString &name, const QString &field)
{
    auto *l = new TwLabel(date->parentWidget());
    l->setObjectName(name);
    l->setMinimumWidth(40);
    bindTo(l, field);
    // The label is kept in step with the date from here on.
    FollowWeekday(date, l);
    return l;
}

void MarkRowsToWrite(TRealGrid *grid, const std::function<bool(int row)> &write)
{
    int rows = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const bool w = write(r);
        // Every row's status is overwritten, so a status set before this call does not carry into
        // the save.
        grid->setRowStatus(r, w ? RowStatus::Inserted : RowStatus::Unchanged);
        rows += w ? 1 : 0;
    }
    if (rows == 0) {
        ShowErrorDialog(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
        // EAbort ends the caller's action after the message is shown.
        throw EAbort();
    }
}

} // namespace PanelKit
