#include "GoodsKit.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/forms/DateEdit.h"
#include "common/MasterLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace GoodsKit {

CodeSource Places()
{
    return {[](const QString &c, bool) { return GetUpjangName(c, false); },
            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
}

CodeSource Staff()
{
    return {[](const QString &c, bool) { return GetEmpName(c, false); },
            [](QString &c, QString &n, bool) { return PickUser(c, n, false); }};
}

CodeSource Items(std::function<QString()> upjang, std::function<QString()> kind, Decimal *price)
{
    return {[upjang, kind, price](const QString &c, bool) {
                Decimal sale, net, vat;
                const QString name = GetFixtureInfo(upjang(), kind(), c, sale, net, vat);
                if (price)
                    *price = sale;
                return name;
            },
            [upjang, kind, price](QString &c, QString &n, bool) {
                Decimal sale, net, vat;
                if (!PickFixture(upjang(), kind(), c, n, sale, net, vat))
                    return false;
                if (price)
                    *price = sale;
                return true;
            }};
}

bool IsItem(const QString &upjang, const QString &kind, const QString &code)
{
    Decimal sale, net, vat;
    return !GetFixtureInfo(upjang, kind, code, sale, net, vat).isEmpty();
}

CodeRow AddCodeRow(QBoxLayout *line, const QString &caption, const QString &suffix, const QString &nameObject,
                   int maxLength, int editCol, int nameCol, int nameWidth)
{
    QWidget *parent = line->parentWidget();
    CodeRow row;
    if (!caption.isEmpty())
        line->addWidget(new QLabel(caption, parent));
    row.edit = new TwEdit(parent);
    row.edit->setObjectName(QStringLiteral("edt") + suffix);
    row.edit->setMaxLength(maxLength);
    row.edit->setTag(11); // Latin input
    row.edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), row.edit));
    row.edit->setFixedWidth(14 + 9 * maxLength);
    if (editCol >= 0)
        row.edit->setHint(QString::number(editCol));
    row.button = new QToolButton(parent);
    row.button->setObjectName(QStringLiteral("sbtSearch") + suffix);
    row.button->setText(QStringLiteral("..."));
    row.name = new TwLabel(parent);
    row.name->setObjectName(nameObject);
    row.name->setMinimumWidth(nameWidth);
    if (nameCol >= 0)
        row.name->setHint(QString::number(nameCol));
    line->addWidget(row.edit);
    line->addWidget(row.button);
    line->addWidget(row.name);
    return row;
}

TwMaskEdit *AddDate(QBoxLayout *line, const QString &name, TwLabel **weekday, int col)
{
    QWidget *parent = line->parentWidget();
    TwMaskEdit *date = NewDateEdit(parent, name, 85);
    if (col >= 0)
        date->setHint(QString::number(col));
    auto *day = new TwLabel(parent);
    day->setObjectName(QStringLiteral("wlb") + name.mid(3));
    day->setMinimumWidth(38);
    line->addWidget(date);
    line->addWidget(day);
    if (weekday)
        *weekday = day;
    return date;
}

void AddPeriod(QBoxLayout *line, const QString &caption, TwMaskEdit **from, TwLabel **fromDay, TwMaskEdit **to,
               TwLabel **toDay)
{
    line->addWidget(new QLabel(caption, line->parentWidget()));
    *from = AddDate(line, QStringLiteral("medDateFrom"), fromDay);
    line->addWidget(new QLabel(QStringLiteral("~"), line->parentWidget()));
    *to = AddDate(line, QStringLiteral("medDateTo"), toDay);
}

void PanelRow(QGridLayout *grid, int row, const QString &caption, std::initializer_list<QWidget *> widgets)
{
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : widgets)
        line->addWidget(w);
    line->addStretch();
    grid->addLayout(line, row, 1);
}

std::pair<QHBoxLayout *, QHBoxLayout *> TwoLines(QWidget *criteria)
{
    auto *box = new QVBoxLayout(criteria);
    box->setContentsMargins(0, 0, 0, 0);
    auto *first = new QHBoxLayout;
    auto *second = new QHBoxLayout;
    box->addLayout(first);
    box->addLayout(second);
    return {first, second};
}

QGridLayout *PanelGrid(QFrame *panel, int width)
{
    panel->setFixedWidth(width);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 6, 6, 6);
    return grid;
}

TwNumEdit *CountEdit(QWidget *parent, const QString &name, int col, int digits, int width)
{
    auto *e = new TwNumEdit(parent);
    e->setObjectName(name);
    e->setHint(QString::number(col));
    e->setMaxDigits(digits);
    e->setAllowFraction(false);
    e->setFixedWidth(width);
    return e;
}

TwCombo *BuildingCombo(QWidget *parent, const QString &name, int col)
{
    auto *combo = new TwCombo(parent);
    combo->setObjectName(name);
    if (col >= 0)
        combo->setHint(QString::number(col));
    combo->setMinimumWidth(110);
    return combo;
}

TwEdit *RemarksRow(QGridLayout *grid, int row, int col)
{
    auto *e = new TwEdit(grid->parentWidget());
    e->setObjectName(QStringLiteral("mmoRemarks"));
    e->setHint(QString::number(col));
    e->setMaxLength(100);
    grid->addWidget(new QLabel(QStringLiteral("참 고 사 항"), grid->parentWidget()), row, 0);
    grid->addWidget(e, row, 1);
    grid->setRowStretch(row + 1, 1);
    return e;
}

CodeRow PanelCodeRow(QGridLayout *grid, int row, const QString &caption, const QString &suffix,
                     const QString &nameObject, int maxLength, int editCol, int nameCol)
{
    auto *line = new QHBoxLayout;
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addLayout(line, row, 1);
    const CodeRow r = AddCodeRow(line, {}, suffix, nameObject, maxLength, editCol, nameCol);
    line->addStretch();
    return r;
}

TwMaskEdit *PanelDate(QGridLayout *grid, int row, const QString &caption, TwLabel **weekday, int col)
{
    auto *line = new QHBoxLayout;
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addLayout(line, row, 1);
    TwMaskEdit *date = AddDate(line, QStringLiteral("medTaskDate"), weekday, col);
    line->addStretch();
    return date;
}

bool Refuse(QWidget *field, const QString &text)
{
    ShowErrorDialog(text);
    if (field && field->isEnabled())
        field->setFocus();
    return false;
}

void CheckDate(TwMaskEdit *date, const QString &subject)
{
    const QString value = date->value().trimmed();
    if (value.isEmpty()) {
        Refuse(date, subject + QStringLiteral("을(를) 입력하여 주십시요."));
        throw EAbort();
    }
    if (!IsValidDate8(value)) {
        Refuse(date, subject + QStringLiteral("이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
}

void CheckFilter(CodeField *field, const QString &subject)
{
    const QString code = field->edit()->text().trimmed();
    if (code.isEmpty())
        return;
    field->Exit();
    if (field->name().isEmpty()) {
        Refuse(field->edit(), subject + QStringLiteral("을(를) 입력하여 주십시요."));
        throw EAbort();
    }
}

bool CheckCell(QWidget *field, const QString &subject, const QString &value,
               const std::function<bool(const QString &)> &known)
{
    if (value.isEmpty())
        return Refuse(field, subject + QStringLiteral("을(를) 입력하여 주십시요."));
    if (!known(value))
        return Refuse(field, subject + QStringLiteral("이(가) 잘못 입력되었습니다."));
    return true;
}

void NewRowBuilding(TRealGrid *grid, int row, const TwCombo &searchDong, TwCombo &dong, int dongCol, int nameCol)
{
    dong.setValue(searchDong.value().isEmpty() ? dong.values().value(0) : searchDong.value());
    grid->setCells(dongCol, row, dong.value());
    grid->setCells(nameCol, row, dong.currentText());
}

void MarkRowsToWrite(TRealGrid *grid, const std::function<bool(int row)> &write)
{
    int rows = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const bool w = write(r);
        grid->setRowStatus(r, w ? RowStatus::Inserted : RowStatus::Unchanged);
        rows += w ? 1 : 0;
    }
    if (rows == 0) {
        ShowErrorDialog(QStringLiteral("변경된 데이타가 존재하지 않습니다."));
        throw EAbort();
    }
}

void FillBuildings(const QString &upjang, TwCombo &combo, bool addAll)
{
    FillDongCombo(upjang, combo, addAll, true);
    const int buildings = combo.count() - (addAll ? 1 : 0);
    if (addAll && buildings == 1)
        combo.setCurrentIndex(1);
    else if (combo.count() > 0)
        combo.setCurrentIndex(0);
    combo.setEnabled(!(addAll && buildings == 1));
}

} // namespace GoodsKit
