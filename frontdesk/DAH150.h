#pragma once

#include "CouponPopup.h"

// Package coupons of a reservation: the clerk registers the number of each coupon
// handed out with the package; a coupon of another package or business place is refused.
class TfrmDAH150 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH150(QWidget *parent = nullptr);

protected:
    void rgrGridValueChanged() override;
};
