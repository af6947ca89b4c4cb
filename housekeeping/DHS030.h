#pragma once

#include "app/forms/InquiryPage.h"

class TwCombo;
class TwEdit;

// The room-stock inquiries are declarations on the inquiry family: their own business
// place (not the workstation's), code fields with pickers, and a print that searches
// again first when a criterion changed since the list on screen was read, so the paper
// lists what its header says. The classes name the fields their callers use.

// "저장품 객실투입현황": the items put into rooms over a period (DH010MS), by room, kind,
// item and maid; printed as DHP030.
class TfrmDHS030 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDHS030(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    TwEdit *edtRoomNo = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
    TwEdit *edtMaid = nullptr;
};

// "저장품 파손/분실/폐기 현황": damaged, lost and disposed items over a period (DH020MS),
// by building, processing kind and item; printed as DHP040.
class TfrmDHS040 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDHS040(QWidget *parent = nullptr);

    TwEdit *edtUpjang = nullptr;
    TwCombo *cboDong = nullptr;
    TwEdit *edtLossGubun = nullptr;
    TwEdit *edtFixtureGubun = nullptr;
    TwEdit *edtFixtureCode = nullptr;
};
