#pragma once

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
    std::function<bool(const QString &roomNo, const QString &empNo, double todayRate, double totalRate,
                       double totalRoomRate)>
        depositDelete;
};

// The installed openers; subsystems fill their own entries at start-up.
TPopupOpeners &PopupOpeners();

void OpenMorningCall(const QString &roomNo, const QString &guestName, bool directSave);
void OpenKeyCardDispatcher(const QString &rsvNo);
// The receipt-printer check comes first: without a receipt printer the box
// "영수증 프린터가 정보가 없습니다." and false, the popup never opens.
bool OpenDepositDelete(const QString &roomNo, const QString &empNo, double todayRate, double totalRate,
                       double totalRoomRate);
