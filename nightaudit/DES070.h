#pragma once

#include "app/forms/InquiryPage.h"
#include "platform/Query.h"

class TRealGrid;

// "NO-SHOW, CXL, H/U, COMP, O.O.O, O.O.I": the complimentary and house-use stays, the
// rooms out of order and out of inventory of a date at every place; printed as one job
// of three parts (DEP071 the list with a sub total per kind, DEP072 each hotel's day and
// month of no-shows, cancellations, comps, house use and closed rooms, DEP073 the day's
// V.I.P arrivals).
class TfrmDES070 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDES070(QWidget *parent = nullptr);

    // The report ids of the last print.
    QStringList LastReports;
    // Under the list: each hotel's day and month to date, and the day's V.I.P arrivals,
    // read with the statements their printed parts read.
    TRealGrid *rgrHotels = nullptr;
    TRealGrid *rgrVIP = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtPrintClick() override;

private:
    Query m_qryHotels, m_qryVIP;
};
