#pragma once

#include "CouponPopup.h"

// Discount-event mobile coupons of a reservation: the telephone number typed in the
// first row goes to every coupon, all sent at once. The caption names the running event
// (common code DA095 EVENT).
class TfrmDAH173 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH173(QWidget *parent = nullptr);

protected:
    void bbtSaveClick() override;
};
