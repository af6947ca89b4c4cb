#include "HkMaster.h"

#include "app/base/LookupQuery.h"
#include "platform/RealGrid.h"

namespace HkMaster {

void newPriceRow(TRealGrid *grid, int row)
{
    const auto set = [&](QStringView field, const QString &value) {
        grid->setCells(grid->columnOfField(field), row, value);
    };
    for (QStringView amount : {u"SALE_AMT", u"NET_AMT", u"VAT_AMT", u"SVC_AMT"})
        set(amount, QStringLiteral("0"));
    set(u"PRIORITY", QStringLiteral("99"));
    set(u"USE_YN", QStringLiteral("Y"));
}

bool SplitPrice(const QString &menuCode, const Decimal &sale, Decimal &net, Decimal &vat, Decimal &svc)
{
    LookupQuery q(QStringLiteral("SELECT ANET_AMT, AVAT_AMT, ASVC_AMT, AERROR_MSG FROM PR_DCI020_03(:AMENU_CODE, :ASALE_AMT)"));
    q.bind(u"AMENU_CODE", menuCode).bind(u"ASALE_AMT", sale.toString()).open();
    if (q.isEmpty() || !q.text(u"AERROR_MSG").isEmpty())
        return false;
    net = Decimal::fromString(q.text(u"ANET_AMT"));
    vat = Decimal::fromString(q.text(u"AVAT_AMT"));
    svc = Decimal::fromString(q.text(u"ASVC_AMT"));
    return true;
}

} // namespace HkMaster
