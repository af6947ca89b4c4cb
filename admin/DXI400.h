#pragma once

#include "app/forms/InquiryPage.h"

class TwCombo;

// "무료쿠폰 사용현황 조회": the nights a free coupon paid for, with a count under the
// building the room belongs to.
class TfrmDXI400 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDXI400(QWidget *parent = nullptr);

    TwCombo *cboUpjang = nullptr;
};

// "패키지 분출 현황": the registered coupons handed out with packages, with the coupon's
// main entry, the room and a count under its building.
class TfrmDXI700 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDXI700(QWidget *parent = nullptr);

    TwCombo *cboUpjang = nullptr;
};
