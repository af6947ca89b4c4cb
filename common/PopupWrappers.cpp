/*
 * Turns each cross-subsystem popup request into a call of the opener installed in one process-wide
 * table, or into an error box naming the popup when that opener is empty. Each wrapper tests its
 * own entry just before calling, so an entry only needs to be filled before its first use. On
 * refusal a wrapper returns false, an empty string or nothing, leaving any out-parameter
 * untouched. The deposit wrapper is the only one with a precondition of its own, the receipt
 * printer.
 */
#include "PopupWrappers.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"

namespace {

// A popup whose subsystem is not part of this program: say so, never pretend.
void refuseMissingPopup(const char *what)
{
    // The caption is decoded from UTF-8 and set as %1 of one fixed sentence, so every refusal
    // reads the same apart from the popup's name.
    ShowErrorDialog(QStringLiteral("%1 화면이 설치되어 있지 않습니다.").arg(QString::fromUtf8(what)));
}

} // namespace

TPopupOpeners &PopupOpeners()
{
    // A function-local static is built on the first call and shared by every installer and
    // wrapper; its entries start as empty std::function objects, which test false.
    static TPopupOpeners openers;
    return openers;
}

void OpenMorningCall(const QString &roomNo, const QString &guestName, bool directSave)
{
    // Calling an empty std::function throws std::bad_function_call, so the entry is tested first
    // and the refusal returns before any call.
    if (!PopupOpeners().morningCall) {
        refuseMissingPopup("모닝콜");
        return;
    }
    PopupOpeners().morningCall(roomNo, guestName, directSave);
}

void OpenKeyCardDispatcher(const QString &rsvNo)
{
    if (!PopupOpeners().keyCardDispatcher) {
        refuseMissingPopup("객실키 발급");
        return;
    }
    PopupOpeners().keyCardDispatcher(rsvNo);
}

bool OpenDepositDelete(const QString &roomNo, const QString &empNo, const Decimal &todayRate,
                       const Decimal &totalRate, const Decimal &totalRoomRate)
{
    // The printer test comes before the opener test, so with neither present the clerk sees the
    // printer message, not the missing-popup one.
    if (ReceiptPrinterName.isEmpty()) {
        ShowErrorDialog(QStringLiteral("영수증 프린터가 정보가 없습니다."));
        return false;
    }
    if (!PopupOpeners().depositDelete) {
        refuseMissingPopup("예치금 입력");
        return false;
    }
    return PopupOpeners().depositDelete(roomNo, empNo, todayRate, totalRate, totalRoomRate);
}

bool OpenOtherCharges(const QString &roomNo)
{
    if (!PopupOpeners().otherCharges) {
        refuseMissingPopup("기타요금등록");
        return false;
    }
    return PopupOpeners().otherCharges(roomNo);
}

bool OpenChargeTransfer(const QString &fromRoom, const QString &toRoom)
{
    if (!PopupOpeners().chargeTransfer) {
        refuseMissingPopup("요금이체");
        return false;
    }
    return PopupOpeners().chargeTransfer(fromRoom, toRoom);
}

bool OpenReceiptIssue(const QString &roomNo, const QString &upjang, const QString &rsvNo,
                      const QString &manageNo)
{
    if (!PopupOpeners().receiptIssue) {
        refuseMissingPopup("영수증 발행");
        return false;
    }
    return PopupOpeners().receiptIssue(roomNo, upjang, rsvNo, manageNo);
}

bool OpenRoomStatusRecount()
{
    if (!PopupOpeners().roomStatusRecount) {
        refuseMissingPopup("객실현황 재집계");
        return false;
    }
    return PopupOpeners().roomStatusRecount();
}

// mode reaches the opener unchecked; the header documents only 1 and 2.
void OpenArrivalsByRoomType(const QString &upjang, const QString &fromDate, const QString &toDate, int mode)
{
    if (!PopupOpeners().arrivalsByRoomType) {
        refuseMissingPopup("객실유형별 입실/퇴실");
        return;
    }
    PopupOpeners().arrivalsByRoomType(upjang, fromDate, toDate, mode);
}

void OpenDailyRoomRateInquiry(const QString &checkinDate, const QString &checkoutDate, const QString &upjang,
                              const QString &manageNo, const QString &rsvNo)
{
    if (!PopupOpeners().dailyRoomRateInquiry) {
        refuseMissingPopup("일자별 객실료 조회");
        return;
    }
    PopupOpeners().dailyRoomRateInquiry(checkinDate, checkoutDate, upjang, manageNo, rsvNo);
}

bool OpenChangeMainRoom(const QString &roomNo, QString &newMainRoomNo)
{
    // On refusal newMainRoomNo keeps whatever the caller passed in.
    if (!PopupOpeners().changeMainRoom) {
        refuseMissingPopup("메인객실변경");
        return false;
    }
    return PopupOpeners().changeMainRoom(roomNo, newMainRoomNo);
}

bool OpenRelatedRooms(const QString &roomNo)
{
    if (!PopupOpeners().relatedRooms) {
        refuseMissingPopup("관련객실 관리");
        return false;
    }
    return PopupOpeners().relatedRooms(roomNo);
}

bool OpenReservationChangeCancel(const QString &upjang, const QString &rsvNo)
{
    if (!PopupOpeners().changeCancelRsv) {
        refuseMissingPopup("예약변경/취소");
        return false;
    }
    return PopupOpeners().changeCancelRsv(upjang, rsvNo);
}

QString PrintTemporaryParkingPermit(const QString &rsvText, const QString &checkIn, const QString &checkOut,
                                    const QString &telNo, const QString &carNo, const QString &empName)
{
    // Refusal returns an empty string, the same value as "nothing printed", so the caller cannot
    // tell the two apart.
    if (!PopupOpeners().temporaryParkingPermit) {
        refuseMissingPopup("임시주차증");
        return {};
    }
    return PopupOpeners().temporaryParkingPermit(rsvText, checkIn, checkOut, telNo, carNo, empName);
}

bool OpenDailyRoomRates(const QString &flag, const QString &checkinType, const QString &upjangCode,
                        const QString &rsvNo, const QString &manageNo, const QString &guestTypeOri,
                        const QString &guestType, const QString &roomTypeOri, const QString &roomType,
                        const QString &checkinDate, const QString &checkoutDate, const QString &checkoutDate2,
                        const QString &userCode, Decimal &dayRate, Decimal &totalRate, bool &ratesChanged,
                        bool directSave, bool nightAudit)
{
    // On refusal dayRate, totalRate and ratesChanged keep the caller's values, matching what the
    // popup's cancel leaves.
    if (!PopupOpeners().dailyRoomRates) {
        refuseMissingPopup("일자별 객실요금");
        return false;
    }
    // Every argument, references included, passes straight through, so the popup writes dayRate,
    // totalRate and ratesChanged into the caller's own variables.
    return PopupOpeners().dailyRoomRates(flag, checkinType, upjangCode, rsvNo, manageNo, guestTypeOri,
                                         guestType, roomTypeOri, roomType, checkinDate, checkoutDate,
                                         checkoutDate2, userCode, dayRate, totalRate, ratesChanged,
                                         directSave, nightAudit);
}
