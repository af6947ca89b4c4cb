#pragma once

#include "app/forms/ZZI080.h"

class QShowEvent;

// Package coupon sending: the golf bookings of the package that holds one room
// reservation, each with the outlet and meal its mobile coupon is for. The clerk types
// the mobile number once in the first row and moves down the rows it is for; the save
// hands every visited row to PR_HAH011_01, which records the coupons for the sender.
// Shown as a dialog of its own (OpenPackageCouponSend); showing searches.
class TfrmHAH011 : public TfrmZZI080
{
    Q_OBJECT

public:
    explicit TfrmHAH011(QWidget *parent = nullptr);

    QString RsvNo; // the room reservation (full number), set by the opener
    Query qryPkgRoom;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    virtual void rgrGridRowChange(int row);

    void showEvent(QShowEvent *e) override;

private:
    void CheckTelNumbers();

    bool m_searchedOnShow = false;
    bool m_copyNumber = true; // off while a refusal moves the cursor to its row
};

// Opens the package coupon sending screen for a room reservation (the full number) and
// returns when it is closed.
void OpenPackageCouponSend(const QString &rsvNo);
