#pragma once

#include "app/forms/InquiryPage.h"

// "Daily Sauna Report": the sauna's guests and revenue (DE060MS, from the day close) by
// division, subdivision and adult or child, for the day, the month and the year to date
// beside the same spans a year earlier; printed as DEP090.
class TfrmDES090 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDES090(QWidget *parent = nullptr);
};
