/*
 * Builds the screens' date edits and their weekday labels, assembles a searched period from them,
 * and checks it against a PeriodRule. Range and Day create each end through periodEdit, which
 * connects FollowWeekday so that the label tracks what is typed. Widgets lists the controls in
 * their panel order. Check walks the start and then the end, refuses the first fault through
 * RefuseField and EAbort, and finally checks the order of the two ends.
 */
#include "DateEdit.h"

#include "app/base/FieldKeys.h"
#include "app/base/FieldNames.h"
#include "app/base/Helpers.h"
#include "app/base/RefuseField.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QLabel>

TwMaskEdit *NewDateEdit(QWidget *parent, const QString &name, int width)
{
    auto *e = new TwMaskEdit(parent);
    if (!name.isEmpty())
        e->setObjectName(name);
    // The dashes are for display only; as the header states, value() yields just the eight digits.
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
    // The lambda runs on every textChanged, so a partly typed date also reaches GetDayOfWeekText.
    // Because the label is the connection's context object, Qt drops the connection when the label
    // is destroyed.
    QObject::connect(date, &QLineEdit::textChanged, label,
                     [date, label] { label->setText(GetDayOfWeekText(date->value(), true)); });
}

namespace {

TwMaskEdit *periodEdit(QWidget *parent, const QString &name, TwLabel *&weekday)
{
    TwMaskEdit *date = NewDateEdit(parent, name);
    date->setTag(FieldTag::Digits); // digits, typed in Latin
    // The label's name is derived from the edit's name, so medDateFrom pairs with wlbDateFrom.
    weekday = NewWeekdayLabel(parent, FieldNames::labelOf(name));
    FollowWeekday(date, weekday);
    return date;
}

} // namespace

SearchPeriod SearchPeriod::Range(QWidget *parent, const QString &name)
{
    SearchPeriod p;
    // For the name "medDate", this gives medDateFrom and medDateTo. The tilde between them gets no
    // object name.
    p.from = periodEdit(parent, name + QStringLiteral("From"), p.fromDay);
    p.tilde = new QLabel(QStringLiteral("~"), parent);
    p.to = periodEdit(parent, name + QStringLiteral("To"), p.toDay);
    return p;
}

SearchPeriod SearchPeriod::Day(QWidget *parent, const QString &name)
{
    SearchPeriod p;
    // A single day leaves to, toDay and tilde null. Widgets and Check both branch on the null
    // `to`.
    p.from = periodEdit(parent, name, p.fromDay);
    return p;
}

QList<QWidget *> SearchPeriod::Widgets() const
{
    if (!to)
        return {from, fromDay};
    return {from, fromDay, tilde, to, toDay};
}

void SearchPeriod::Check(const PeriodRule &rule) const
{
    const QString &s = rule.subject;
    const QString named = s.isEmpty() ? QString() : s + u' ';
    const auto refuse = [](TwMaskEdit *edit, TwLabel *weekday, const QString &text) {
        RefuseField(edit, text, weekday);
        throw EAbort();
    };
    const struct
    {
        TwMaskEdit *edit;
        TwLabel *weekday;
        QString wrong; // the end named
    } ends[] = {{from, fromDay, named + QStringLiteral("시작일자가 잘못 입력되었습니다.")},
                {to, toDay, named + QStringLiteral("종료일자가 잘못 입력되었습니다.")}};
    // The start is checked before the end. A null edit, which is the missing end of a one-day
    // period, is skipped.
    for (const auto &e : ends) {
        if (!e.edit)
            continue;
        const QString value = e.edit->value().trimmed();
        // A blank end of an open period is passed over and its weekday label is left as it is.
        // Otherwise refuse throws, so an empty value never reaches IsValidDate8.
        if (value.isEmpty()) {
            if (rule.open)
                continue;
            refuse(e.edit, e.weekday,
                   s.isEmpty() ? e.wrong : s + QStringLiteral("을(를) 입력하여 주십시요."));
        }
        // When ends may be left blank, the message names the end even if a subject is given, so
        // the user can tell which end is wrong.
        if (!IsValidDate8(value))
            refuse(e.edit, e.weekday,
                   s.isEmpty() || rule.open ? e.wrong : s + QStringLiteral("이(가) 잘못 입력되었습니다."));
        e.weekday->setText(GetDayOfWeekText(value, true));
    }
    // The isBlank checks let an open period skip the order check. The comparison is on the
    // fixed-width year-month-day digit strings, which sort in calendar order.
    if (rule.ordered && to && !from->isBlank() && !to->isBlank() && from->value() > to->value())
        refuse(to, toDay,
               (s.isEmpty() ? QStringLiteral("조회") : s) +
                   QStringLiteral(" 종료일자가 시작일자 이전으로 입력되었습니다."));
}
