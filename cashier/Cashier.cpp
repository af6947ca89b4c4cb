#include "Cashier.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    Q_UNUSED(registry);
}
