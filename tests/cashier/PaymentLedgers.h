#pragma once

#include "TestDb.h"

#include <QStringList>

// The ledgers the payment means keep beside their folio lines, as the cashier suites read
// them: locker charges and the lockers taken, voucher uses and the vouchers' used amounts,
// prepaid-account lines and balances, deposit refund requests.
namespace PaymentLedgers {

inline QStringList records()
{
    return TestDb::rows(QStringLiteral(
        "SELECT * FROM ("
        " SELECT 'HA030MS ' || SEQ_NO || ' ' || PAY_AMT AS R FROM HA030MS"
        " UNION ALL SELECT 'HA090MS ' || LOCKER_NO || '-' || LOCKER_SEQ || ' ' || SALE_AMT FROM HA090MS"
        " UNION ALL SELECT 'KD030MS ' || PAY_SEQ || ' ' || PAY_AMT FROM KD030MS"
        " UNION ALL SELECT 'KD010MS ' || PUB_NO || ' ' || USE_AMT FROM KD010MS"
        " UNION ALL SELECT 'VG090DT ' || ID_CODE || ' ' || SEQ_NO || ' ' || DEAL_AMT FROM VG090DT"
        " UNION ALL SELECT 'VG090MS ' || ID_CODE || ' ' || SEQ_NO || ' ' || BAL_AMOUNT FROM VG090MS"
        " UNION ALL SELECT 'DC031MS ' || REQ_SEQ || ' ' || REFUND_AMT || ' ' || CANCEL_YN FROM DC031MS) X"
        " ORDER BY R"));
}

// The records `after` holds that `before` did not (added or changed), and those `before`
// held that are gone from `after` (removed, or as they were before a change).
inline void changes(const QStringList &before, const QStringList &after, QStringList &come, QStringList &gone)
{
    come.clear();
    gone.clear();
    for (const QString &r : before)
        if (!after.contains(r))
            gone << r;
    for (const QString &r : after)
        if (!before.contains(r))
            come << r;
}

} // namespace PaymentLedgers
