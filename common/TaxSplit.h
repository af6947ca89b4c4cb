#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

// A price that includes its taxes, in its parts: net amount, VAT and service charge.
struct TTaxSplit
{
    Decimal net, vat, svc;
};

// The price split as the server splits a sale of the menu `menuCode` (PR_DCI020_03),
// each menu by its own rates, in exact amounts: the three add up to the price. Empty
// when the server refuses the amount, or when it cannot be reached (the clerk was told).
std::optional<TTaxSplit> SplitPrice(const QString &menuCode, const Decimal &sale);

// The VAT included in a whole-won total at the standard 10%: total / 11, halves to even.
qint64 VatOfTotal(qint64 total);
