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

} // namespace HkMaster
