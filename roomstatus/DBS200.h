#pragma once

#include "app/forms/InquiryPage.h"

class QLabel;

// "투숙현황(시설)": the rooms that stayed each night of a month per building of one
// facility group, with the "Total" row last. Printed as DBP200, DBP201 or DBP202.
class TfrmDBS200 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS200(QWidget *parent = nullptr);

    // "영업일자 : yyyy년 mm월", "영 업 장 : " the group, no order.
    QString PeriodLine() const override;
    QString ConditionLine() const override;
    QString SortLine() const override;

    TwCombo *cboHotel = nullptr;
    QLabel *lblLegend = nullptr;

protected:
    std::unique_ptr<TfrmDZP002> CreateReport() override;
    void cboHotelChange();
};

// "투숙현황 집계표(시설)": check-ins, rooms stayed, complimentary and house-use rooms and
// defective room-days of a period, one column per building and their total.
class TfrmDBS210 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDBS210(QWidget *parent = nullptr);

    // The buildings with a column of their own.
    static const QStringList &Buildings();
};
