#include "Cashier.h"

#include "DCI010.h"
#include "DCI050.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    // Check-out settlement and its reversal.
    registry.add(QStringLiteral("DCI010"), [] { return new TfrmDCI010; });
    registry.add(QStringLiteral("DCI050"), [] { return new TfrmDCI050; });
}
