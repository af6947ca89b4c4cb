#pragma once

#include "app/forms/ZZI000.h"
#include "nightaudit/TaskPanel.h"

#include <functional>

class QLabel;
class QToolButton;
class TwEdit;
class TwMaskEdit;
class TwNumEdit;

// What a day close of a business place sends besides its author.
struct TDayCloseInput
{
    QString upjang;
    QString taskDate;
    QString weather;
    QString lowTemp;
    QString highTemp;
    QString keyRooms;
};

// The number of steps the close of the place runs: ten for the family hotel "1002" (its
// sauna), nine for every other.
int DayCloseStepCount(const QString &upjang);
// The steps of the day close in their order, inside the caller's transaction; each
// refusal throws. `before` gets each step's panel text, `after` runs after each step.
void RunDayCloseSteps(const TDayCloseInput &input, const WriteAuthor &author,
                      const std::function<void(const QString &)> &before, const std::function<void()> &after);

// "일마감작업": the second screen of the night audit. With the day's weather, lowest and
// highest temperature and key rooms entered, F2 runs the day's aggregations, the
// accounting transfer and the close mark in one transaction; the close may run again for
// the same date until the date is moved on.
class TfrmDEI020 : public TfrmZZI000
{
    Q_OBJECT

public:
    explicit TfrmDEI020(QWidget *parent = nullptr);

    TwMaskEdit *medTaskDate = nullptr;
    QLabel *wlbYoil = nullptr;
    TwEdit *edtWeather = nullptr;
    QToolButton *sbtsearchWeather = nullptr;
    QLabel *wlbWeather = nullptr;
    TwNumEdit *nedLowTemp = nullptr;
    TwNumEdit *nedHighTemp = nullptr;
    TwNumEdit *nedKeyRms = nullptr;
    QPushButton *bbtSave = nullptr;
    QAction *popHotkeySave = nullptr;
    TTaskPanel *panTask = nullptr;

    QString TaskDate;

protected:
    void FormCreate() override;
    void FormResize() override;
    void edtExit(QWidget *sender) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void bbtSaveClick();
    void sbtsearchWeatherClick();
    bool edtKeyDown(QWidget *sender, QKeyEvent *e);
    // The checks before the close, each refusal with its message; false stops the close
    // (also when the clerk declines to run a closed day again).
    bool CheckBeforeDayClose();
    void ShowTaskMessage(const QString &text);
};
