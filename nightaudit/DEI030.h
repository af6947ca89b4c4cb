#pragma once

#include "app/forms/ZZI000.h"
#include "nightaudit/TaskPanel.h"

class QLabel;
class QProgressBar;
class TwMaskEdit;

// "영업일자 변경": the last step of the night audit. After the day close it makes the
// rooms ready for the next date, counts the operating rooms, charges the telephone calls
// that came in during the close, moves the business date on and marks the audit of the
// date complete, all in one transaction; the new date carries no start mark, so the
// night-audit lock ends with it.
class TfrmDEI030 : public TfrmZZI000
{
    Q_OBJECT

public:
    explicit TfrmDEI030(QWidget *parent = nullptr);

    TwMaskEdit *medCurrentDate = nullptr;
    TwMaskEdit *medNextDate = nullptr;
    QLabel *wlbCurrentYoil = nullptr;
    QLabel *wlbNextYoil = nullptr;
    QPushButton *bbtSave = nullptr;
    QAction *mmuSave = nullptr;
    TTaskPanel *panTask = nullptr;
    QProgressBar *pgbTask = nullptr;

protected:
    void FormCreate() override;
    void FormResize() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void bbtSaveClick();
    // The accounting close and the flags of the steps before this one; false after its
    // message.
    bool CheckBeforeDateChange();
    void ShowTaskMessage(const QString &text);

    QString m_currentDate;
    QString m_nextDate;
};
