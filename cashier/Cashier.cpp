#include "Cashier.h"

#include "DZP010.h"

#include "app/base/Modal.h"
#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"
#include "platform/WControls.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
    PopupOpeners().depositDelete = [](const QString &roomNo, const QString &empNo, double todayRate,
                                      double totalRate, double totalRoomRate) {
        TfrmDZP010 popup(nullptr, empNo, totalRoomRate, totalRate, todayRate);
        popup.wlbRoomNo->setText(roomNo);
        RunModal(popup);
        return true;
    };
}
