/*
 * Reads the payment-means table into TPaymentMeans rows and finds one by pay code. GetPaymentMeans
 * queries the server on every call, FindPaymentMeans searches a list the caller already holds, and
 * GetPaymentMeansOf combines the two for one code.
 */
#include "PaymentMeans.h"

#include "app/base/LookupQuery.h"

namespace {

// Maps the BACKING text to the enum by exact, case-sensitive match; any other text, the empty one
// included, becomes Backing::Unknown.
Backing backingOf(const QString &text)
{
    static const std::pair<const char16_t *, Backing> names[] = {
        {u"NONE", Backing::None},     {u"CARD", Backing::Card},       {u"DEPOSIT", Backing::Deposit},
        {u"CREDIT", Backing::Credit}, {u"EVENT", Backing::Event},     {u"VOUCHER", Backing::Voucher},
        {u"LOCKER", Backing::Locker}, {u"PREPAID", Backing::Prepaid}, {u"REQUEST", Backing::Request},
        {u"REFUND", Backing::Refund}};
    for (const auto &[name, backing] : names)
        if (text == name)
            return backing;
    return Backing::Unknown;
}

} // namespace

std::vector<TPaymentMeans> GetPaymentMeans()
{
    std::vector<TPaymentMeans> out;
    // The RAISE_KINDS array is flattened to comma-joined text and split back with empty parts
    // skipped, so an empty array gives an empty list. OFFERED_YN is 'Y' only when the pay code's
    // Z0016 row has ITEM1 'Y'.
    LookupQuery q(QStringLiteral(
        "SELECT PAY_CODE, LINE_CODE, array_to_string(RAISE_KINDS, ',') AS RAISE_KINDS, SIGN,"
        " BACKING, CASH_YN, ADJUST_YN, ADJUST_NAME, NOTE_YN, REVERSE_YN,"
        " CASE WHEN EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'Z0016' AND Z.DETAIL = M.PAY_CODE"
        " AND Z.ITEM1 = 'Y') THEN 'Y' ELSE 'N' END AS OFFERED_YN"
        " FROM DZM000_MEANS M ORDER BY PAY_CODE"));
    q.open();
    for (q.query().first(); !q.query().eof(); q.query().next()) {
        out.push_back({q.text(u"PAY_CODE"), q.text(u"LINE_CODE"),
                       q.text(u"RAISE_KINDS").split(u',', Qt::SkipEmptyParts), q.text(u"SIGN").toInt(),
                       backingOf(q.text(u"BACKING")), q.text(u"CASH_YN") == QLatin1String("Y"),
                       q.text(u"ADJUST_YN") == QLatin1String("Y"), q.text(u"ADJUST_NAME"),
                       q.text(u"NOTE_YN") == QLatin1String("Y"), q.text(u"REVERSE_YN") == QLatin1String("Y"),
                       q.text(u"OFFERED_YN") == QLatin1String("Y")});
    }
    return out;
}

const TPaymentMeans *FindPaymentMeans(const std::vector<TPaymentMeans> &means, const QString &payCode)
{
    for (const TPaymentMeans &m : means)
        if (m.payCode == payCode)
            return &m;
    return nullptr;
}

TPaymentMeans GetPaymentMeansOf(const QString &payCode)
{
    const std::vector<TPaymentMeans> means = GetPaymentMeans();
    const TPaymentMeans *m = FindPaymentMeans(means, payCode);
    // A code without a row still gets a means carrying that pay code, with every other member at
    // its default: sign 1, Backing::Unknown and every flag false.
    return m ? *m : TPaymentMeans{payCode};
}
