#pragma once

#include "app/forms/DZP001.h"

// "일자별 객실요금 조회": the nightly rates of one stay, as booked on the reservation
// (management number "-1": not checked in yet) or as posted for the registration.
class TfrmDBH160 : public TfrmDZP001
{
    Q_OBJECT

public:
    // The dates in either form, yyyy-mm-dd or yyyymmdd.
    TfrmDBH160(QWidget *owner, const QString &dateFrom, const QString &dateTo, const QString &upjang,
               const QString &rsvNo, const QString &manageNo);

    QString DateFrom, DateTo, UpjangCode, RsvNo, ManageNo;

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
};

void ShowDailyRoomRateInquiry(const QString &checkinDate, const QString &checkoutDate, const QString &upjang,
                              const QString &manageNo, const QString &rsvNo);
