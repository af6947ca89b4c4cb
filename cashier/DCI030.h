#pragma once

#include "app/forms/DZI020.h"

class TwEdit;
class TwLabel;

// "매출이체": whole posted lines of one in-house stay, ticked one by one, moved to another
// stay of the same business place in one transaction; a room-deferred line of another
// outlet goes through the procedure for other raising outlets and keeps its outlet.
class TfrmDCI030 : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TfrmDCI030(QWidget *parent = nullptr);

    enum FromCol {
        FromTick,
        FromUpjang,
        FromRsvNo,
        FromManageNo,
        FromTaskDate,
        FromSeqNo,
        FromRoomNo,
        FromName,
        FromTax,
        FromUnitAmt,
        FromCnt,
        FromSaleAmt,
        FromNetAmt,
        FromVatAmt,
        FromSvcAmt,
        FromRaiseUpjang
    };

    TwEdit *edtFromRoom = nullptr;
    TwEdit *edtToRoom = nullptr;
    TwLabel *wlbFromGuestName = nullptr;
    TwLabel *wlbToGuestName = nullptr;
    TRealGrid *rgrFromRoom = nullptr;
    TRealGrid *rgrToRoom = nullptr;

    bool HasTickedLine() const;

protected:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void setTicks(int mode);
    void bbtTransByAmtClick();

private:
    struct Stay
    {
        QString rsvNo, manageNo, guestName;
    };
    Stay findStay(TwEdit *field);
    Stay m_from, m_to;
    Query qryFromRoom, qryToRoom;
};
