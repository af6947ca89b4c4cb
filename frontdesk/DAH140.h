#pragma once

#include "CouponPopup.h"

// Free coupons of a stay: one row per night of each room; a coupon typed on a night
// replaces its room rate. The save takes the operator's password (a rate changes).
class TfrmDAH140 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH140(QWidget *parent = nullptr);

protected:
    void rgrGridValueChanged() override;
    void PrepareSave(SaveOptions &save) override;
};
