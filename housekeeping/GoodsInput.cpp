#include "GoodsInput.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/forms/CodeField.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

void TGoodsInput::AddWeekday(TwMaskEdit *date, TwLabel *label)
{
    m_weekdays.append({date, label});
    label->setText(GetDayOfWeekText(date->value(), true));
}

void TGoodsInput::edtExit(QWidget *sender)
{
    for (const auto &[date, label] : std::as_const(m_weekdays))
        if (sender == date)
            label->setText(GetDayOfWeekText(date->value(), true));
    TfrmDZI020::edtExit(sender);
}

TGoodsInput::TGoodsInput(QWidget *parent) : TfrmDZI020(parent)
{
    const auto showRow = rgrGrid->OnRowChange;
    rgrGrid->OnRowChange = [this, showRow](int row) {
        showRow(row);
        showRowDay();
    };
}

void TGoodsInput::showRowDay()
{
    const int r = rgrGrid->row();
    for (const auto &[date, label] : std::as_const(m_weekdays))
        if (date == RowDate)
            label->setText(r < 0 || r >= rgrGrid->rowCount()
                               ? QString()
                               : GetDayOfWeekText(rgrGrid->cellValue(RowDateCol, r), true));
}

void TGoodsInput::Search()
{
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
    showRowDay();
}

void TGoodsInput::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // the business date of this moment: the screen may have stayed open over a date change
    rgrGrid->setCells(RowDateCol, r, GetTaskDate());
    NewRow(r);
    rgrGridRowChange();
    if (RowDate)
        edtExit(RowDate);
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtSaveClick()
{
    TfrmDZI020::bbtSaveClick();
    ListAgainAfterSave();
}

void TGoodsInput::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    rgrGrid->recalcFooters();
}

void TGoodsInput::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(Upjang->code());
    TfrmDZI020::SaveChanges();
}
