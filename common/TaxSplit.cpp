/*
 * Splits a tax-inclusive menu price into net, VAT and service parts by calling a server function,
 * and computes the VAT inside a whole total locally.
 */
#include "TaxSplit.h"

#include "app/base/LookupQuery.h"
#include "app/base/ZZD000.h"

std::optional<TTaxSplit> SplitPrice(const QString &menuCode, const Decimal &sale)
{
    // Without a connection it returns empty before any statement runs.
    if (!ConnectDB())
        return std::nullopt;
    LookupQuery q(QStringLiteral(
        "SELECT ANET_AMT, AVAT_AMT, ASVC_AMT, AERROR_MSG FROM PR_DCI020_03(:AMENU_CODE, :ASALE_AMT)"));
    q.bind(u"AMENU_CODE", menuCode).bind(u"ASALE_AMT", sale.toString()).open();
    // No row, or any error message from the function, gives an empty result.
    if (q.isEmpty() || !q.text(u"AERROR_MSG").isEmpty())
        return std::nullopt;
    return TTaxSplit{Decimal::fromString(q.text(u"ANET_AMT")), Decimal::fromString(q.text(u"AVAT_AMT")),
                     Decimal::fromString(q.text(u"ASVC_AMT"))};
}

qint64 VatOfTotal(qint64 total)
{
    // Rounded to whole units, for example 10000 / 11 = 909.09, which gives 909, and 16500 gives
    // 1500.
    return Decimal::fromInt(total).divide(Decimal::fromInt(11), 0, Decimal::Rounding::HalfEven).toInt64();
}
