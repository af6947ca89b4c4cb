#include "Cashier.h"

#include "DCH010.h"
#include "DCI020.h"

#include "app/base/ScreenRegistry.h"
#include "common/PopupWrappers.h"

void registerCashierScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("DCI020"), [] { return new TfrmDCI020; });
    PopupOpeners().otherCharges = ShowOtherCharges;
    PopupOpeners().receiptIssue = ShowReceiptIssue;
}
