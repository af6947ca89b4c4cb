#pragma once

#include "app/forms/DZP000.h"
#include "app/forms/DateEdit.h"

#include <functional>

struct WriteAuthor;

class QLabel;
class QProgressBar;
class TwLabel;
class TwMaskEdit;

// "Room Current Status 재집계": an administrator rebuilds the room-inventory forecast
// of the business place over a range of dates, in one transaction. The range goes in
// steps of a few days so the progress shows and the window keeps painting; each step
// calls the three recount procedures for its days.
class TfrmDBH030 : public TfrmDZP000
{
    Q_OBJECT

public:
    explicit TfrmDBH030(QWidget *owner = nullptr);

    TwMaskEdit *medTaskDate = nullptr;
    TwLabel *wlbTaskDate = nullptr;
    TwMaskEdit *medDateFrom = nullptr;
    TwLabel *wlbDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwLabel *wlbDateTo = nullptr;
    QFrame *panTask = nullptr;
    QLabel *lblTask = nullptr;
    QLabel *lblStep = nullptr;
    QProgressBar *pgbTask = nullptr;

    // Days recounted by one step.
    static constexpr int StepDays = 7;

protected:
    void FormCreate() override;
    void bbtOKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    void recount();
    void showTask(const QString &step, int done, int total);

    SearchPeriod m_range;
    bool m_activated = false;
};

// The recount's writes, inside the caller's transaction: the range in steps of
// StepDays, each step's three procedures in turn; `progress` hears the step's period,
// the procedures done and their number.
void RecountForecast(const QString &upjang, const QString &from, const QString &to, const WriteAuthor &author,
                     const std::function<void(const QString &step, int done, int total)> &progress = {});

// True when the recount ran and was committed.
bool ShowRoomStatusRecount();
