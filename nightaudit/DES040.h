#pragma once

#include "app/forms/ZZS010.h"
#include "nightaudit/TaskPanel.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class TfrmZZP010;
class TwMaskEdit;

// How a room outlet's closing reports print (its row of common code DE006).
struct ClosingPlaceRules
{
    bool composite = false; // the forecasting report in three parts
    bool income = false;    // the room-sales income reports
};
ClosingPlaceRules ClosingRulesOf(const QString &upjang);

// "마감리포트출력": the closing reports of a closed business date, every ticked group
// printed (or previewed) in one run with the progress panel over the screen.
class TfrmDES040 : public TfrmZZS010
{
    Q_OBJECT

public:
    explicit TfrmDES040(QWidget *parent = nullptr);
    ~TfrmDES040() override;

    TwMaskEdit *medTaskDate = nullptr;
    QLabel *wlbTaskDate = nullptr;
    QGroupBox *grbReports = nullptr;
    QCheckBox *ckbDEP010 = nullptr, *ckbDEP110 = nullptr, *ckbDEP143 = nullptr, *ckbDEP144 = nullptr,
              *ckbDEP145 = nullptr, *ckbDEP210 = nullptr, *ckbDEP220 = nullptr, *ckbDEP310 = nullptr,
              *ckbDEP410 = nullptr;
    QList<QLabel *> incomeLabels;
    TTaskPanel *panTask = nullptr;

    int CountCheckedReports() const;
    // The file the last print wrote (a PDF printer), and the report ids of the last run.
    QString LastPrintFile;
    QStringList LastReports;

protected:
    void FormCreate() override;
    void FormResize() override;
    void bbtPrintClick() override;
    void bbtPreviewClick() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Run(bool preview);
    void ShowTaskMessage(const QString &text);
    QList<QCheckBox *> boxes() const;
};
