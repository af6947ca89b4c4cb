/*
 * Base of the goods input screens, built on TfrmDZI020. It adds a place criterion, searched dates,
 * an optional row building, and a save flow for rows changed elsewhere. A subclass calls Declare,
 * then PeriodSearched or DaySearched to add dates after the place, and RowBuilding when its rows
 * carry a building. FormCreate then opens the dates on the business date and fills the building
 * combo. A search checks and binds the place and dates before the base search. A save binds the
 * place, and when the procedure refuses a row as changed elsewhere, the list is searched again
 * instead of kept.
 */
#include "GoodsInput.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/PanelKit.h"
#include "app/forms/ZZI000.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QLabel>

TGoodsInput::TGoodsInput(QWidget *parent) : TfrmDZI020(parent) {}

// Upjang is taken from the criteria only after the base has built the page, so it stays null until
// Declare runs. Every other member here dereferences it.
void TGoodsInput::Declare(const InputPage &page)
{
    TfrmDZI020::Declare(page);
    Upjang = PlaceCriterion();
}

std::pair<TwMaskEdit *, TwMaskEdit *> TGoodsInput::PeriodSearched(const QString &caption,
                                                                  const PeriodRule &rule, const QString &name)
{
    // Each period is also kept in m_dates, which FormCreate opens and CheckSearch checks and
    // binds, in the order the periods were added.
    const SearchPeriod period = SearchPeriod::Range(SearchLine(), name);
    AddToSearchLine(caption, {period.from, period.fromDay, period.tilde, period.to, period.toDay},
                    Upjang->nameLabel());
    m_dates << SearchDates{period, rule};
    return {period.from, period.to};
}

TwMaskEdit *TGoodsInput::DaySearched(const QString &caption, const QString &subject)
{
    const SearchPeriod day = SearchPeriod::Day(SearchLine(), QStringLiteral("medTaskDate"));
    AddToSearchLine(caption, {day.from, day.fromDay}, Upjang->nameLabel());
    // A single day has no "to" edit. FormCreate and CheckSearch test that null to tell it apart
    // from a period.
    m_dates << SearchDates{day, {.subject = subject}};
    return day.from;
}

void TGoodsInput::FormCreate()
{
    TfrmDZI020::FormCreate();
    // the period from the first of the business month
    for (const SearchDates &d : std::as_const(m_dates)) {
        // A period opens from the first six characters of TaskDate followed by "01" up to TaskDate
        // itself; a single day opens on TaskDate.
        d.period.from->setValue(d.period.to ? TaskDate.left(6) + QStringLiteral("01") : TaskDate);
        if (d.period.to)
            d.period.to->setValue(TaskDate);
    }
    // The row building combo is filled for the place the criteria open with. A later place change
    // refills it through the handler that RowBuilding installs.
    fillRowBuildings();
}

// Periods bind :ADATE_FROM and :ADATE_TO, and a single day binds :ATASK_DATE, each from its edits'
// values after the check.
void TGoodsInput::CheckSearch()
{
    Upjang->Exit();
    Upjang->Check();
    for (const SearchDates &d : std::as_const(m_dates)) {
        d.period.Check(d.rule);
        if (d.period.to)
            qryQuery.bind(u"ADATE_FROM", d.period.from->value()).bind(u"ADATE_TO", d.period.to->value());
        else
            qryQuery.bind(u"ATASK_DATE", d.period.from->value());
    }
    CheckPlace();
}

void TGoodsInput::Search()
{
    CheckSearch();
    TfrmDZI020::bbtSearchClick();
    // Footers are counted again once the rows have been read.
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtSearchClick()
{
    Search();
}

void TGoodsInput::edtExit(QWidget *sender)
{
    TfrmDZI020::edtExit(sender);
    const int r = rgrGrid->row();
    // The base exit runs first. Only a row that is still new (status Inserted or above) takes its
    // building name from the panel combo; an existing row's name is never changed here.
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
    // another place: its buildings (the search's combo follows it by its own declaration)
    const auto searchBuildings = Upjang->OnChange;
    Upjang->OnChange = [this, searchBuildings] {
        if (searchBuildings)
            searchBuildings();
        fillRowBuildings();
    };
}

void TGoodsInput::fillRowBuildings()
{
    if (m_dong)
        FillDongCombo(Upjang->code(), *m_dong, false, true);
}

void TGoodsInput::NewRow(int row)
{
    if (m_dong)
        GoodsKit::NewRowBuilding(rgrGrid, row, *m_searchDong, *m_dong, Col(m_dongField),
                                 Col(m_dongNameField));
}

void TGoodsInput::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    // Nothing more is done when the base added no row.
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // the business date of this moment: the screen may have stayed open over a date change
    SetCell(RowDateField, GetTaskDate(), r);
    // The date is set before NewRow, then the panel is refreshed from the row and the footers are
    // counted.
    NewRow(r);
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtSaveClick()
{
    // The flag is cleared before the save so a refusal from an earlier save cannot trigger the
    // reread. SaveChanges sets it when the procedure refuses with the changed-elsewhere message.
    m_changedElsewhere = false;
    const bool saved = SaveGrid();
    if (m_changedElsewhere) {
        // a row another workstation changed since the search: the list as it stands now
        m_changedElsewhere = false;
        // When the search button is disabled, the edit is cancelled first and then the list is
        // searched again. The save's result is not used on this path.
        if (!bbtSearch->isEnabled())
            bbtCancelClick();
        bbtSearchClick();
        return;
    }
    // The list is read again only when the save succeeded.
    if (saved)
        ListAgain();
    rgrGrid->recalcFooters();
}

void TGoodsInput::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    // After the base cancel, each listed code criterion is emptied.
    for (CodeField *field : std::as_const(ClearedOnCancel))
        field->clear();
    rgrGrid->recalcFooters();
}

void TGoodsInput::SaveChanges()
{
    // The place bound is the criteria's current code. A refusal is marked and rethrown, so the
    // base's own error handling still runs, and bbtSaveClick sees the flag afterwards.
    prcDProc.bind(u"AUPJANG_CODE", Upjang->code());
    try {
        TfrmDZI020::SaveChanges();
    } catch (const EProcRefusal &e) {
        m_changedElsewhere = e.message().startsWith(GoodsKit::ChangedElsewhere());
        throw;
    }
}

int TGoodsInput::CheckedRow() const
{
    const int r = rgrGrid->row();
    // The result is -1 for an empty grid or a current row outside it.
    return rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount() ? -1 : r;
}

bool TGoodsInput::CheckData()
{
    const int r = CheckedRow();
    // The check passes without a row or without a Quantity handle. Otherwise the cell of the field
    // bound to Quantity must be above zero, so zero is refused as well as negatives.
    return r < 0 || !Quantity || CellDecimal(Fields().at(BoundColumn(Quantity)).field, r) > Decimal() ||
           RefuseField(Quantity, QStringLiteral("수량이(가) 잘못 입력되었습니다."));
}

bool TGoodsInput::CheckBulkNumbers(int row, const QList<std::pair<QString, QString>> &fields)
{
    // There are two passes. Every empty field is set to 0 first, so the second pass sees only
    // numbers. The first field below 0, in list order, is refused with the focus in the grid. Zero
    // passes.
    for (const auto &[field, subject] : fields)
        if (Cell(field, row).trimmed().isEmpty())
            SetCell(field, QStringLiteral("0"), row);
    for (const auto &[field, subject] : fields)
        if (CellDecimal(field, row) < Decimal())
            return RefuseField(rgrGrid, subject + QStringLiteral("은 0보다 큰 값을 입력하여 주십시요."));
    return true;
}

void TGoodsInput::BulkGrid()
{
    // The panel is hidden and the grid takes over editing: the editor is always shown, arrows move
    // between cells, Enter moves like Tab, and read-only cells are skipped. Add and delete are
    // hidden and their hotkeys disabled.
    panData->hide();
    rgrGrid->setOptions(wgoAlwaysShowEditor | wgoAlwaysShowSelection | wgoArrowMove | wgoEnterToTab |
                        TCustomRealGrid::wgoSkipReadOnly | TCustomRealGrid::wgoEditing);
    bbtAdd->hide();
    bbtDelete->hide();
    popHotkeyAdd->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
}

void TGoodsInput::MarkBulkRows(const std::function<bool(int row)> &write)
{
    // The save must be usable, the grid's edit posted, and the current row checked before any row
    // is marked. A failed check ends the action with EAbort.
    FormKit::requireUsable(bbtSave);
    rgrGrid->post();
    if (!CheckData())
        throw EAbort();
    PanelKit::MarkRowsToWrite(rgrGrid, write);
}
