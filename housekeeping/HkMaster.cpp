#include "HkMaster.h"

#include "app/forms/DZI020.h"
#include "platform/RealGrid.h"

namespace HkMaster {

void newPriceRow(TfrmDZI020 &page, QWidget *first)
{
    const int r = page.rgrGrid->row();
    if (r < 0 || page.rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    for (QStringView amount : {u"SALE_AMT", u"NET_AMT", u"VAT_AMT", u"SVC_AMT"})
        page.SetCell(amount, QStringLiteral("0"), r);
    page.SetCell(u"PRIORITY", QStringLiteral("99"), r);
    page.SetCell(u"USE_YN", QStringLiteral("Y"), r);
    page.rgrGridRowChange();
    first->setFocus();
}

} // namespace HkMaster
