#include "Cashier.h"

#include "DCH010.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
    PopupOpeners().receiptIssue = ShowReceiptIssue;
}
