#pragma once

#include "app/forms/ZZI000.h"
#include "nightaudit/TaskPanel.h"

class QLabel;
class QToolButton;
class TwEdit;
class TwMaskEdit;
class TwNumEdit;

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
