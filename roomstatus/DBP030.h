#pragma once

#include "app/forms/DZP002.h"

// "일자별 Forecasting 1": the forecast list of DBS030, as the grid.
class TfrmDBP030 : public TfrmDZP002
{
    Q_OBJECT

public:
    TfrmDBP030();
};

// "일자별 Forecasting 2": the rooms left per room type, one column per day titled as the
// screen titles it.
class TfrmDBP031 : public TfrmDZP002
{
    Q_OBJECT

public:
    TfrmDBP031();

    QStringList DayTitles;

protected:
    void qrpReportBeforePrint() override;

private:
    QList<TQRLabel *> m_dayHeads;
};

