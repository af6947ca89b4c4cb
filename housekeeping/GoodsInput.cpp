#include "GoodsInput.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "app/forms/ZZI000.h"
#include "platform/Errors.h"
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
    const int r = rgrGrid->row();
    if (m_dong && sender == m_dong && r >= 0 && rgrGrid->rowStatus(r) >= RowStatus::Inserted)
        SetCell(m_dongNameField, m_dong->currentText(), r);
}

void TGoodsInput::RowBuilding(TwCombo *searchDong, TwCombo *dong, const QString &dongField,
                              const QString &nameField)
{
    m_searchDong = searchDong;
    m_dong = dong;
    m_dongField = dongField;
    m_dongNameField = nameField;
}

void TGoodsInput::NewRow(int row)
{
    if (m_dong)
        GoodsKit::NewRowBuilding(rgrGrid, row, *m_searchDong, *m_dong, Col(m_dongField),
                                 Col(m_dongNameField));
}

TGoodsInput::TGoodsInput(QWidget *parent) : TfrmDZI020(parent)
{
    followRowDay();
}

TGoodsInput::TGoodsInput(const InputPage &page, QWidget *parent) : TfrmDZI020(page, parent)
{
    Upjang = PlaceCriterion();
    followRowDay();
}

void TGoodsInput::followRowDay()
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
                               : GetDayOfWeekText(Cell(RowDateField, r), true));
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
    SetCell(RowDateField, GetTaskDate(), r);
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
    m_changedElsewhere = false;
    const bool saved = SaveGrid();
    if (m_changedElsewhere) {
        // a row another workstation changed since the search: the list as it stands now
        m_changedElsewhere = false;
        if (!bbtSearch->isEnabled())
            bbtCancelClick();
        bbtSearchClick();
        return;
    }
    if (saved)
        ListAgain();
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    rgrGrid->recalcFooters();
}

void TGoodsInput::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(Upjang->code());
    try {
        TfrmDZI020::SaveChanges();
    } catch (const EProcRefusal &e) {
        m_changedElsewhere = e.message().startsWith(GoodsKit::ChangedElsewhere());
        throw;
    }
}

CodeField *TGoodsInput::PlaceField(const PanelKit::CodeRow &row)
{
    Upjang = new CodeField(row.edit, row.button, row.name, GoodsKit::Places(), {QStringLiteral("영업장코드"), false, true},
                           this);
    return Upjang;
}

void TGoodsInput::DefaultPeriod(TwMaskEdit *from, TwMaskEdit *to)
{
    from->setValue(TaskDate.left(6) + QStringLiteral("01"));
    to->setValue(TaskDate);
}

int TGoodsInput::CheckedRow() const
{
    const int r = rgrGrid->row();
    return rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount() ? -1 : r;
}

void TGoodsInput::BulkGrid()
{
    panData->hide();
    rgrGrid->setOptions(wgoAlwaysShowEditor | wgoAlwaysShowSelection | wgoArrowMove | wgoEnterToTab
                        | TCustomRealGrid::wgoSkipReadOnly | TCustomRealGrid::wgoEditing);
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
}

void TGoodsInput::MarkBulkRows(const std::function<bool(int row)> &write)
{
    FormKit::requireUsable(bbtSave);
    rgrGrid->post();
    if (!CheckData())
        throw EAbort();
    PanelKit::MarkRowsToWrite(rgrGrid, write);
}
