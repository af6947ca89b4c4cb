#pragma once

#include "CouponPopup.h"

// Gondola stay-discount coupons of a reservation (mobile): the package coupon rows with
// the mobile number each goes to, saved as typed.
class TfrmDAH172 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH172(QWidget *parent = nullptr);
};
