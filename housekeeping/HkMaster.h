#pragma once

#include "platform/Decimal.h"

#include <QString>

class QWidget;
class TfrmDZI020;
class TwNumLabel;

// What the housekeeping price masters share.
namespace HkMaster {

// The row a price master's F4 just added: its amounts (SALE_AMT, NET_AMT, VAT_AMT,
// SVC_AMT) 0, the priority 99, in use; the panel shows it and `first` takes the focus.
// Nothing when no new row was added.
void newPriceRow(TfrmDZI020 &page, QWidget *first);

// The price split as a sale of the menu `menu` (SplitPrice) into the panel's labels and
// into row `r`'s NET_AMT, VAT_AMT and SVC_AMT, before the price goes in, so the row's
// change carries both; the service charge goes into its hidden cell: the three add up to
// the price. A split the server refused leaves the labels as they were. True when a cell
// of the row took a new amount.
bool splitIntoRow(TfrmDZI020 &page, const QString &menu, const Decimal &price, TwNumLabel *net,
                  TwNumLabel *vat, TwNumLabel *svc, int r);

} // namespace HkMaster
