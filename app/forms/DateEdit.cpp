#include "DateEdit.h"

#include "app/base/Helpers.h"
#include "platform/WControls.h"

TwMaskEdit *NewDateEdit(QWidget *parent, const QString &name, int width)
{
    auto *e = new TwMaskEdit(parent);
    if (!name.isEmpty())
        e->setObjectName(name);
    e->setEditMask(QStringLiteral("9999-99-99;0; "));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

TwLabel *NewWeekdayLabel(QWidget *parent, const QString &name, int width)
{
    auto *l = new TwLabel(parent);
    l->setObjectName(name);
    l->setFixedWidth(width);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void FollowWeekday(TwMaskEdit *date, TwLabel *label)
{
    QObject::connect(date, &QLineEdit::textChanged, label,
                     [date, label] { label->setText(GetDayOfWeekText(date->value(), true)); });
}
