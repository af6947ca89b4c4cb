#include "Cashier.h"

#include "DCH010.h"
#include "DCI020.h"
#include "DCI030.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DCI020"), [] { return new TfrmDCI020; });
    registry.add(QStringLiteral("DCI030"), [] { return new TfrmDCI030; });
    PopupOpeners().otherCharges = ShowOtherCharges;
    PopupOpeners().chargeTransfer = ShowChargeTransfer;
    PopupOpeners().receiptIssue = ShowReceiptIssue;
}
