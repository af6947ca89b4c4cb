#pragma once

#include "CouponPopup.h"

class QCheckBox;

// Mobile package coupons of a reservation: one mobile number, typed in the first row,
// goes to every coupon; ticked, a replacement coupon for when the gondola cannot run is
// sent with them. The rows show whether an outlet has taken a coupon.
class TfrmDAH170 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH170(QWidget *parent = nullptr);

    QCheckBox *Change_CouponNo = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ExecRowProc() override;

private:
    QString m_changeYn;
};
