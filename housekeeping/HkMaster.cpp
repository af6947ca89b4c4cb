/*
 * Two helpers for the housekeeping price masters built on the DZI020 page. newPriceRow seeds a row
 * that was just added with default amounts and refreshes the panel from it. splitIntoRow splits a
 * sale price into net, VAT and service parts and writes them into both the panel labels and the
 * grid row.
 */
#include "HkMaster.h"

#include "app/forms/DZI020.h"
#include "common/TaxSplit.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <utility>

namespace HkMaster {

void newPriceRow(TfrmDZI020 &page, QWidget *first)
{
    const int r = page.rgrGrid->row();
    // Rows whose status ranks below Inserted are left untouched, so only a freshly inserted row is
    // seeded.
    if (r < 0 || page.rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    for (QStringView amount : {u"SALE_AMT", u"NET_AMT", u"VAT_AMT", u"SVC_AMT"})
        page.SetCell(amount, QStringLiteral("0"), r);
    page.SetCell(u"PRIORITY", QStringLiteral("99"), r);
    page.SetCell(u"USE_YN", QStringLiteral("Y"), r);
    // The row-change handler runs after the cells are set, so the panel shows the seeded values
    // before the focus moves.
    page.rgrGridRowChange();
    first->setFocus();
}

bool splitIntoRow(TfrmDZI020 &page, const QString &menu, const Decimal &price, TwNumLabel *net,
                  TwNumLabel *vat, TwNumLabel *svc, int r)
{
    const auto split = SplitPrice(menu, price);
    // The labels are rewritten only when the split differs from them. A failed split (an empty
    // result) keeps the old label amounts, and the loop below still copies those into the row.
    if (split && (split->net != net->value() || split->vat != vat->value() || split->svc != svc->value())) {
        net->setValue(split->net);
        vat->setValue(split->vat);
        svc->setValue(split->svc);
    }
    bool changed = false;
    const std::pair<QStringView, TwNumLabel *> cells[]{
        {u"NET_AMT", net}, {u"VAT_AMT", vat}, {u"SVC_AMT", svc}};
    for (const auto &[field, label] : cells) {
        // Each cell is compared with its label, so a row that already holds the split reports no
        // change and is not rewritten.
        if (page.CellDecimal(field, r) != label->value()) {
            page.SetCell(field, label->value().toString(), r);
            changed = true;
        }
    }
    return changed;
}

} // namespace HkMaster
