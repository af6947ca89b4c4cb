#pragma once

#include "app/forms/InquiryPage.h"

// "전화료 부과내역": the rated calls of this business place's guest rooms in a period,
// by call type, area and room; printed as DFP020.
class TfrmDFS020 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDFS020(QWidget *parent = nullptr);

    TwCombo *cboCallType = nullptr;
    TwCombo *cboAreaNo = nullptr;
    TwEdit *edtRoomNo = nullptr;
};

// "전화료 부과내역집계": the calls counted and summed per business place and call type.
class TfrmDFS030 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDFS030(QWidget *parent = nullptr);
};

// The raw lines the telephone link wrote into the queue.
class TfrmDFS040 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDFS040(QWidget *parent = nullptr);
};
