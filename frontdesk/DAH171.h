#pragma once

#include "CouponPopup.h"

// Member-event coupons of this month for a member's stay: the event's benefits with the
// coupon numbers sent for them; one mobile number as each row holds it, every row sent.
class TfrmDAH171 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH171(QWidget *parent = nullptr);

    QString MemberNo; // characters 3 to 8 of the stay's member number, set by the opener

protected:
    void BindSearch() override;
    void bbtSaveClick() override;
};
