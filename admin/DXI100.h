#pragma once

#include "app/forms/DZI020.h"

class TRealGrid;
class TwCombo;
class TwEdit;
class TwMaskEdit;
class TwNumEdit;

// "직원객실신청": an employee's own requests for rooms at the staff rate, with the nightly
// prices of the site's family hotel for the stay. Only a request made today may be
// changed or removed (the server holds to it too).
class TfrmDXI100 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDXI100(QWidget *parent = nullptr);

    TwMaskEdit *medCheckInDate = nullptr;
    TwMaskEdit *medCheckOutDate = nullptr;
    TwNumEdit *nedNights = nullptr;
    TwEdit *edtGuestName = nullptr;
    TwEdit *edtHomeTel = nullptr;
    TwCombo *cmbRoomType = nullptr;
    TwNumEdit *edt_RoomCnt = nullptr;
    TwCombo *cmbGuestType = nullptr;
    TwEdit *mmoRemark = nullptr;
    TwNumEdit *nedTodayRate = nullptr;
    TRealGrid *rgrRoomAmt = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtAddClick() override;
    void bbtCancelClick() override;
    void edtExit(QWidget *sender) override;
    void rgrGridRowEnter() override;

private:
    void refreshPrices();
    void clearWork(bool withCheckIn);

    bool m_refused = false; // the save running now was refused by the server
};
