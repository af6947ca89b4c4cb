#pragma once

#include "CouponPopup.h"

class QLabel;
class TwEdit;

// Partner (KT) mobile coupons of a reservation, or without a stay: each row a coupon for
// an outlet and a number of persons over a period, sent to the guest's mobile number;
// a new row takes the stay's dates and number.
class TfrmDAH180 : public TCouponPopup
{
    Q_OBJECT

public:
    explicit TfrmDAH180(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    TwEdit *Edit1 = nullptr;

protected:
    void BindSearch() override;
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtAddClick() override;

private:
    QString m_firstOutlet;
};
