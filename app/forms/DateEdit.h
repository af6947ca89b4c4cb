#pragma once

#include <QString>

class QWidget;
class TwLabel;
class TwMaskEdit;

// The date field of the screens: a mask edit showing yyyy-mm-dd over the eight digits
// it holds (value()), and the label beside it naming the day of the week. The screen
// keeps its own tag, hint and wiring; these set the name, the mask and the width
// (an empty name and a width of 0 leave them as Qt has them).
inline constexpr int DateEditWidth = 84;
TwMaskEdit *NewDateEdit(QWidget *parent, const QString &name, int width = DateEditWidth);
// A centred label of `width` for the weekday of a date edit.
TwLabel *NewWeekdayLabel(QWidget *parent, const QString &name, int width = 34);
// Keeps `label` naming the weekday of what `date` holds, as it is typed.
void FollowWeekday(TwMaskEdit *date, TwLabel *label);
