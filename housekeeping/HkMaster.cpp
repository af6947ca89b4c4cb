#include "HkMaster.h"

#include "app/base/LookupQuery.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace HkMaster {

QLabel *caption(QGridLayout *grid, int row, const QString &text)
{
    auto *label = new QLabel(text, grid->parentWidget());
    grid->addWidget(label, row, 0);
    return label;
}

TwEdit *edit(QWidget *parent, int col, int maxLength, bool digits, int width)
{
    auto *e = new TwEdit(parent);
    if (col >= 0)
        e->setHint(QString::number(col));
    e->setMaxLength(maxLength);
    if (digits) {
        e->setTag(11); // Latin input
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    }
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

TwLabel *valueLabel(QWidget *parent, int col, int width)
{
    auto *l = new TwLabel(parent);
    if (col >= 0)
        l->setHint(QString::number(col));
    if (width > 0)
        l->setMinimumWidth(width);
    return l;
}

TwNumEdit *numberEdit(QWidget *parent, int col, int maxDigits)
{
    auto *e = new TwNumEdit(parent);
    e->setHint(QString::number(col));
    e->setMaxDigits(maxDigits);
    e->setAllowFraction(false);
    e->setFixedWidth(100);
    return e;
}

TwNumLabel *numberLabel(QWidget *parent, int col)
{
    auto *l = new TwNumLabel(parent);
    l->setHint(QString::number(col));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(100);
    return l;
}

QToolButton *pickButton(QWidget *parent, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    return b;
}

void codeRow(QGridLayout *grid, int row, QWidget *edit, QWidget *button, QWidget *name)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : {edit, button, name})
        if (w)
            line->addWidget(w);
    line->addStretch();
    grid->addLayout(line, row, 1);
}

PlaceRow placeRow(QBoxLayout *line, bool digits)
{
    QWidget *parent = line->parentWidget();
    line->addWidget(new QLabel(QStringLiteral("* 영업장코드"), parent));
    PlaceRow row;
    row.edit = edit(parent, -1, 4, digits, 50);
    row.edit->setObjectName(QStringLiteral("edtUpjang"));
    row.button = pickButton(parent, QStringLiteral("sbtSearchUpjang"));
    row.name = valueLabel(parent, -1, 120);
    line->addWidget(row.edit);
    line->addWidget(row.button);
    line->addWidget(row.name);
    return row;
}

TwEdit *useEdit(QWidget *parent, int col)
{
    TwEdit *e = edit(parent, col, 1, false, 30);
    e->setCharCase(TwEdit::UpperCase);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[YNyn]?")), e));
    return e;
}

void newPriceRow(TRealGrid *grid, int row, std::initializer_list<int> amountCols, int priorityCol, int useCol)
{
    for (int c : amountCols)
        grid->setCells(c, row, QStringLiteral("0"));
    grid->setCells(priorityCol, row, QStringLiteral("99"));
    grid->setCells(useCol, row, QStringLiteral("Y"));
}

} // namespace HkMaster
