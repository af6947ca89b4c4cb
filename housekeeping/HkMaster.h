#pragma once

#include "platform/Decimal.h"

#include <QString>

class TRealGrid;

// What the housekeeping price masters share.
namespace HkMaster {

// A new price row: its amounts (SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT) 0, the priority 99,
// in use.
void newPriceRow(TRealGrid *grid, int row);

} // namespace HkMaster
