/*
 * Registers the cashier screens under their program ids in the screen registry and fills the
 * shared popup-opener slots, so other screens can open the deposit, other-charge, charge-transfer
 * and receipt popups without including the cashier forms.
 */
#include "Cashier.h"

#include "DCH010.h"
#include "DCI010.h"
#include "DCI020.h"
#include "DCI030.h"
#include "DCI050.h"
#include "DCI090.h"
#include "DZP010.h"

#include "app/base/Modal.h"
#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"
#include "platform/WControls.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    // Check-out settlement and its reversal.
    registry.add<TfrmDCI010>(QStringLiteral("DCI010"));
    registry.add<TfrmDCI050>(QStringLiteral("DCI050"));
    // The deposit popup always closes with OK: its caller refreshes afterwards.
    PopupOpeners().depositDelete = [](const QString &roomNo, const QString &empNo, const Decimal &todayRate,
                                      const Decimal &totalRate, const Decimal &totalRoomRate) {
        // The rates reach the popup's constructor as total room rate, total rate, today's rate,
        // the reverse of the opener's parameter order.
        TfrmDZP010 popup(nullptr, empNo, totalRoomRate, totalRate, todayRate);
        popup.wlbRoomNo->setText(roomNo);
        RunModal(popup);
        return true;
    };
    // Other charges, charge transfers and receipts.
    registry.add<TfrmDCI020>(QStringLiteral("DCI020"));
    registry.add<TfrmDCI030>(QStringLiteral("DCI030"));
    // Each slot takes the cashier's own show function; the receipt one returns true only when its
    // popup closed with OK.
    PopupOpeners().otherCharges = ShowOtherCharges;
    PopupOpeners().chargeTransfer = ShowChargeTransfer;
    PopupOpeners().receiptIssue = ShowReceiptIssue;
    // Cash receipts.
    registry.add<TfrmDCI090>(QStringLiteral("DCI090"));
}
