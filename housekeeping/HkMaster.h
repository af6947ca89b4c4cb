#pragma once

#include "platform/Decimal.h"

#include <QString>

class QWidget;
class TfrmDZI020;

// What the housekeeping price masters share.
namespace HkMaster {

// The row a price master's F4 just added: its amounts (SALE_AMT, NET_AMT, VAT_AMT,
// SVC_AMT) 0, the priority 99, in use; the panel shows it and `first` takes the focus.
// Nothing when no new row was added.
void newPriceRow(TfrmDZI020 &page, QWidget *first);

} // namespace HkMaster
