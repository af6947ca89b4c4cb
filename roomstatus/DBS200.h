#pragma once

#include "StatusInquiry.h"

class QLabel;

// "투숙현황(시설)": the rooms that stayed each night of a month per building of one
// facility group, with the "Total" row last. Printed as DBP200, DBP201 or DBP202.
class TfrmDBS200 : public TStatusInquiry
{
    Q_OBJECT

public:
    explicit TfrmDBS200(QWidget *parent = nullptr);

    TwCombo *cboHotel = nullptr;
    QLabel *lblLegend = nullptr;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void cboHotelChange();

private:
    // The grid's columns for the chosen group.
    void layoutGroup();
};

// "투숙현황 집계표(시설)": check-ins, rooms stayed, complimentary and house-use rooms and
// defective room-days of a period, one column per building and their total.
class TfrmDBS210 : public TStatusInquiry
{
    Q_OBJECT

public:
    explicit TfrmDBS210(QWidget *parent = nullptr);

    // The buildings with a column of their own.
    static const QStringList &Buildings();

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
};
