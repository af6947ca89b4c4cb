#pragma once

#include "app/forms/DZI020.h"

class TwEdit;
class TwNumEdit;
class TwNumLabel;

// "Meal Coupon 단가 설정": the meal-coupon price of a business place per season and guest
// type, with the outlet where the coupon is spent and the sale split into net, VAT and
// service. The split is the server's, in whole won.
class TfrmDXI080 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI080(QWidget *parent = nullptr);

    // How often the tax split was asked of the server (an unchanged amount does not ask).
    int TaxSplits = 0;

    TwNumEdit *nedSaleAmt = nullptr;
    TwNumLabel *nlbNet = nullptr;
    TwNumLabel *nlbVat = nullptr;
    TwEdit *edtUseYN = nullptr;

protected:
    void bbtAddClick() override;
    void edtExit(QWidget *sender) override;
    bool CheckData() override;
};
