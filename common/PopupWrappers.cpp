#include "PopupWrappers.h"

#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"

namespace {

// A popup whose subsystem is not part of this program: say so, never pretend.
void refuseMissingPopup(const char *what)
{
    ShowErrorDialog(QStringLiteral("%1 화면이 설치되어 있지 않습니다.").arg(QString::fromUtf8(what)));
}

} // namespace

TPopupOpeners &PopupOpeners()
{
    static TPopupOpeners openers;
    return openers;
}

void OpenMorningCall(const QString &roomNo, const QString &guestName, bool directSave)
{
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

bool OpenDepositDelete(const QString &roomNo, const QString &empNo, double todayRate, double totalRate,
                       double totalRoomRate)
{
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
