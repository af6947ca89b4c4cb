#pragma once

#include "platform/Decimal.h"

#include <QString>

class TRealGrid;

// What the housekeeping price masters share.
namespace HkMaster {

// A new price row: its amounts (SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT) 0, the priority 99,
// in use.
void newPriceRow(TRealGrid *grid, int row);

// The net amount, VAT and service charge of a price that includes them, as the server
// splits a sale of the menu `menuCode` (PR_DCI020_03), in exact amounts: the three add
// up to the price. False when the server refuses the amount; the outputs are untouched.
bool SplitPrice(const QString &menuCode, const Decimal &sale, Decimal &net, Decimal &vat, Decimal &svc);

} // namespace HkMaster
