#pragma once

#include "app/base/Session.h"
#include "platform/Query.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The writes of a check-in: the screen's room (unless the reservation's main room is
// already in house) with its wake-up call, e-mail notice, main-room link, nightly rates,
// bill, default routing and cars, then every room added with it. The check-in screen
// fills TCheckInStay from its fields and runs WriteCheckIn inside its save transaction;
// the benchmark and the reliability tests run it the same way.
struct TCheckInStay
{
    // the registration of the screen's room: PR_DAI010_01's parameters without their "A"
    QString UPJANG_CODE, RSV_NO, CHECKIN_DATE, CHECKOUT_DATE, ROOM_NO, GUEST_TYPE, ACCEPT_MEMBER_NO,
        MEMBER_NO, MEMBER_NAME, USER_CODE, ID_NO, GUEST_NAME, EVENT_NO, TAX_YN, CHECKIN_TYPE, MARKET_SEGMENT,
        MARKET_SEGMENT_SE, RATE_TYPE, RSV_GUBUN, PERSON_CNT, OVER_PERSON, AREA_CODE, NATION_CODE, VIP_YN,
        HOME_TEL, MOBILE_TEL, ZIP_CODE, ADDRESS1, ADDRESS2, MAIN_YN, SECRET_YN, REMARKS, DONG_GUBUN;
    QString ROOM_TYPE;            // the screen's room type (e-mail notice)
    QString EMAIL;                // may be empty
    QString TASK_DATE;            // the business date
    bool EXIST_MAIN_ROOM = false; // the reservation's main room is in house: only added rooms are written
    QString CALL_TIME;            // wake-up call of the screen's room, "" for none

    // the work reasons asked before the save ("" when not asked); the screen's room
    // stores them behind "[C/I] ", added rooms without it
    QString roomChangeReason, dateChangeReason, rateChangeReason;

    bool makeBill = false;      // the reservation has a deposit
    bool defaultRouting = true; // false in a membership hotel

    QList<TRoomRate> rates;        // the screen's nightly rates, in order
    QList<TCarInfo> cars;          // rows marked "3" are skipped
    QList<TCIRoomInfo> addedRooms; // rows whose MAIN_YN is "N" are registered
    // the room-charge price of each room type for the business date (added rooms of
    // another type take their standard amount from here)
    QStringList ratePerTypeKeys, ratePerTypeAmounts;
    // told the room number before each room's writes (the screen's progress caption)
    std::function<void(const QString &roomNo)> onRoom;
};

struct TCheckInResult
{
    QString masterNo;           // the group's master number ("" for a single room)
    QString manageNo;           // the screen's room ("" when it was not written)
    QStringList addedManageNos; // in the order of the added rooms written
};

// Runs inside the caller's transaction (RunSave's write step) with the given author;
// any refusal or failure throws (the procedure's AERROR_MSG, the save's own texts
// "Master 번호 인출 시 에러 발생 - 1" / "- 2", "관리번호 인출 시 에러 발생"), so the
// caller rolls everything back.
void WriteCheckIn(const TCheckInStay &stay, const WriteAuthor &author, TCheckInResult &result);
