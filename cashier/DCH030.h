#pragma once

#include "app/forms/ZZH010.h"
#include "common/SearchOnActivation.h"
#include "platform/Decimal.h"

class TwEdit;
class TwLabel;
class TwNumEdit;

// "금액매출이체": an amount of the sending room's balance moved to a receiving stay of any
// business place (another place receives it as a room-deferred posting). The popup stays
// open after a transfer and shows the new balances.
class TfrmDCH030 : public TfrmZZH010
{
    Q_OBJECT

public:
    explicit TfrmDCH030(QWidget *owner = nullptr);

    TwEdit *edtFromRoom = nullptr;
    TwEdit *edtToRoom = nullptr;
    TwLabel *wlbFromGuestName = nullptr;
    TwLabel *wlbToGuestName = nullptr;
    TwLabel *wlbFromBalance = nullptr;
    TwLabel *wlbFromAfter = nullptr;
    TwLabel *wlbToBalance = nullptr;
    TwLabel *wlbToAfter = nullptr;
    TwNumEdit *nedTransAmount = nullptr;

protected:
    void bbtSearchClick() override;
    void bbtOKClick() override;
    bool event(QEvent *e) override;

private:
    // The amount against the sending balance and the lock of both places; false after the
    // refusal.
    bool transferReady();
    void showAfter();
    Decimal balanceOf(const QString &upjang, const QString &rsvNo, const QString &manageNo);
    SearchOnActivation m_activation;
    QString m_fromRsv, m_fromManage, m_toUpjang, m_toRsv, m_toManage;
    Decimal m_fromBalance, m_toBalance;
};

// The amount popup for two rooms, as the item transfer screen opens it.
void ShowAmountTransfer(const QString &fromRoom, const QString &fromGuest, const QString &toRoom,
                        const QString &toGuest);
