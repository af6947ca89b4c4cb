#pragma once

#include <QList>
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

class QLabel;

// What a searched period refuses. Its texts follow from `subject` (S):
//   an end left blank          "S을(를) 입력하여 주십시요."; without a subject, as an end
//                              that is no date;
//   an end that is no date     "S이(가) 잘못 입력되었습니다."; without a subject, or when an
//                              end may be left blank, the end is named: "S 시작일자가 잘못
//                              입력되었습니다." ("시작일자가 …" without a subject), "… 종료일자가 …";
//   the end before the start   "S 종료일자가 시작일자 이전으로 입력되었습니다." ("조회 …"
//                              without a subject).
struct PeriodRule
{
    QString subject;
    bool open = false;   // an end left blank is open, not refused
    bool ordered = true; // the end before the start is refused
};

// A searched period, as every search panel builds and checks it: the start and end date
// edits (`name` + "From" and + "To"; one day: `name` alone), each with its weekday label
// ("wlb" + the edit's name after "med") following what is typed, a "~" between them;
// keyed in Latin. Check() looks at the start, then the end (blank, then no date), then
// their order; the first fault is refused (RefuseField: its message, the weekday emptied,
// the focus on that end) and ends the action (EAbort). A valid end's weekday is shown.
struct SearchPeriod
{
    TwMaskEdit *from = nullptr;
    TwLabel *fromDay = nullptr;
    QLabel *tilde = nullptr;
    TwMaskEdit *to = nullptr; // null for one day
    TwLabel *toDay = nullptr;

    static SearchPeriod Range(QWidget *parent, const QString &name);
    static SearchPeriod Day(QWidget *parent, const QString &name);

    // The controls in their order on the panel.
    QList<QWidget *> Widgets() const;
    void Check(const PeriodRule &rule) const;
};
