#pragma once

#include "app/forms/InquiryPage.h"

// "가족호텔 객실 판매현황(시설)": the family hotel's rooms and guests sold per business date
// and room type, two columns (rooms "R", guests "G") per building of its building master.
class TfrmDXI710 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDXI710(QWidget *parent = nullptr);
};
