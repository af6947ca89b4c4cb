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
    registry.add(QStringLiteral("DCI010"), [] { return new TfrmDCI010; });
    registry.add(QStringLiteral("DCI050"), [] { return new TfrmDCI050; });
    // The deposit popup always closes with OK: its caller refreshes afterwards.
    PopupOpeners().depositDelete = [](const QString &roomNo, const QString &empNo, const Decimal &todayRate,
                                      const Decimal &totalRate, const Decimal &totalRoomRate) {
        TfrmDZP010 popup(nullptr, empNo, totalRoomRate, totalRate, todayRate);
        popup.wlbRoomNo->setText(roomNo);
        RunModal(popup);
        return true;
    };
    // Other charges, charge transfers and receipts.
    registry.add(QStringLiteral("DCI020"), [] { return new TfrmDCI020; });
    registry.add(QStringLiteral("DCI030"), [] { return new TfrmDCI030; });
    PopupOpeners().otherCharges = ShowOtherCharges;
    PopupOpeners().chargeTransfer = ShowChargeTransfer;
    PopupOpeners().receiptIssue = ShowReceiptIssue;
    // Cash receipts.
    registry.add(QStringLiteral("DCI090"), [] { return new TfrmDCI090; });
}
