#include "Cashier.h"

#include "DCI010.h"
#include "DCI050.h"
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
    PopupOpeners().depositDelete = [](const QString &roomNo, const QString &empNo, double todayRate,
                                      double totalRate, double totalRoomRate) {
        TfrmDZP010 popup(nullptr, empNo, totalRoomRate, totalRate, todayRate);
        popup.wlbRoomNo->setText(roomNo);
        RunModal(popup);
        return true;
    };
}
