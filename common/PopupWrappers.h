#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <functional>

// Popups that one subsystem owns and another opens (the check-in screen opens the
// telephone's wake-up popup, the key-card dispatcher of room status and the cashier's
// deposit popup). The subsystems sit side by side and never link each other, so the
// owner installs how to open its popup when it registers its screens, and the callers
// use the wrappers below. A wrapper whose popup is not installed refuses with an error
// box and reports nothing done.
struct TPopupOpeners
{
    // the wake-up call entry for a room and guest; direct save writes it at once
    std::function<void(const QString &roomNo, const QString &guestName, bool directSave)> morningCall;
    // the key-card dispatcher for the registrations of a reservation
    std::function<void(const QString &rsvNo)> keyCardDispatcher;
    // the deposit entry of a room; true on OK
    std::function<bool(const QString &roomNo, const QString &empNo, const Decimal &todayRate,
                       const Decimal &totalRate, const Decimal &totalRoomRate)>
        depositDelete;

    // cashier: other charges of a room, charge transfer between two rooms, receipts of a stay
    std::function<bool(const QString &roomNo)> otherCharges;
    std::function<bool(const QString &fromRoom, const QString &toRoom)> chargeTransfer;
    std::function<bool(const QString &roomNo, const QString &upjang, const QString &rsvNo,
                       const QString &manageNo)>
        receiptIssue;

    // room status: the forecast recount (true when it ran), arrivals (mode 1) or departures
    // (mode 2) per room type, and the daily rates of one stay
    std::function<bool()> roomStatusRecount;
    std::function<void(const QString &upjang, const QString &fromDate, const QString &toDate, int mode)>
        arrivalsByRoomType;
    std::function<void(const QString &checkinDate, const QString &checkoutDate, const QString &upjang,
                       const QString &manageNo, const QString &rsvNo)>
        dailyRoomRateInquiry;

    // front desk: main-room change (true on OK with the new main room), related rooms (true
    // after a change), the daily room rates of a stay (true on OK; see OpenDailyRoomRates)
    std::function<bool(const QString &roomNo, QString &newMainRoomNo)> changeMainRoom;
    std::function<bool(const QString &roomNo)> relatedRooms;
    // front desk: the change/cancel popup of a reservation (true when something was
    // committed), and one temporary parking permit from given texts (the file written)
    std::function<bool(const QString &upjang, const QString &rsvNo)> changeCancelRsv;
    std::function<QString(const QString &rsvText, const QString &checkIn, const QString &checkOut,
                          const QString &telNo, const QString &carNo, const QString &empName)>
        temporaryParkingPermit;
    std::function<bool(const QString &flag, const QString &checkinType, const QString &upjangCode,
                       const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
                       const QString &guestType, const QString &roomTypeOri, const QString &roomType,
                       const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
                       const QString &userCode, Decimal &dayRate, Decimal &totalRate, bool &ratesChanged,
                       bool directSave, bool nightAudit)>
        dailyRoomRates;
};

// The installed openers; subsystems fill their own entries at start-up.
TPopupOpeners &PopupOpeners();

void OpenMorningCall(const QString &roomNo, const QString &guestName, bool directSave);
void OpenKeyCardDispatcher(const QString &rsvNo);
// The receipt-printer check comes first: without a receipt printer the box
// "영수증 프린터가 정보가 없습니다." and false, the popup never opens.
bool OpenDepositDelete(const QString &roomNo, const QString &empNo, const Decimal &todayRate,
                       const Decimal &totalRate, const Decimal &totalRoomRate);

bool OpenOtherCharges(const QString &roomNo);
bool OpenChargeTransfer(const QString &fromRoom, const QString &toRoom);
bool OpenReceiptIssue(const QString &roomNo, const QString &upjang, const QString &rsvNo,
                      const QString &manageNo);

// True when the recount ran and was committed.
bool OpenRoomStatusRecount();
void OpenArrivalsByRoomType(const QString &upjang, const QString &fromDate, const QString &toDate, int mode);
void OpenDailyRoomRateInquiry(const QString &checkinDate, const QString &checkoutDate, const QString &upjang,
                              const QString &manageNo, const QString &rsvNo);

bool OpenChangeMainRoom(const QString &roomNo, QString &newMainRoomNo);
bool OpenRelatedRooms(const QString &roomNo);
bool OpenReservationChangeCancel(const QString &upjang, const QString &rsvNo);
// The file the permit was printed to (empty when nothing was printed).
QString PrintTemporaryParkingPermit(const QString &rsvText, const QString &checkIn, const QString &checkOut,
                                    const QString &telNo, const QString &carNo, const QString &empName);
// The daily room-rate popup of a stay: true on OK, with the day rate, the total and the
// rates-changed flag (each left as it was on cancel); directSave writes the rates at once;
// nightAudit: the night audit's own edit of a stay's rates before it posts.
bool OpenDailyRoomRates(const QString &flag, const QString &checkinType, const QString &upjangCode,
                        const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
                        const QString &guestType, const QString &roomTypeOri, const QString &roomType,
                        const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
                        const QString &userCode, Decimal &dayRate, Decimal &totalRate, bool &ratesChanged,
                        bool directSave, bool nightAudit = false);
