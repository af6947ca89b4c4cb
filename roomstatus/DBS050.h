#pragma once

#include "app/forms/InquiryPage.h"

// "객실상태현황": the rooms of the business place one by one with their status, the stay
// or block they hold and the next block ahead. Printed as DBP050.
class TfrmDBS050 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS050(QWidget *parent = nullptr);

    TwCombo *cboDong = nullptr;
    TwCombo *cboFloor = nullptr;
    TwCombo *cboRoomType = nullptr;
    TwCombo *cboRoomView = nullptr;
    TwCombo *cboRoomStat = nullptr;
    TwCombo *cboCleanStat = nullptr;
    TwCombo *cboExclusiveCode = nullptr;

protected:
    void bbtSearchClick() override;
};

// "당일 정비객실 총괄현황": the dirty rooms of every business place per building, by room
// status and room type.
class TfrmDBS250 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS250(QWidget *parent = nullptr);

protected:
    void bbtSearchClick() override;
};

// "누리마을 객실 현황": the village's rooms per date and room type: blocks by status on
// rooms open to everyone, reserved nights, and what is left of the general rooms and
// the control allowance. The buildings and the rooms per type are site data (common
// codes DB064 and DB063); a room type counted but not planned still shows.
class TfrmDBS063 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS063(QWidget *parent = nullptr);

    QLabel *lblLegendTotal = nullptr;
    QLabel *lblLegendFree = nullptr;
};
