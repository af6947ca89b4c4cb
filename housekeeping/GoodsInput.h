#pragma once

#include "app/forms/DZI020.h"

#include <QList>

#include <utility>

class CodeField;
class TwLabel;
class TwMaskEdit;

// The input screens of uniforms and laundry: a business place on the search panel whose
// code every save binds, dates with their weekday labels, the footers counted again
// after every search, new row, deletion and cancel, a new row on the business date of
// the moment, and the list read again after a save.
class TGoodsInput : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TGoodsInput(QWidget *parent = nullptr);

protected:
    // Shows the weekday of `date` in `label` whenever the date is left (and now).
    void AddWeekday(TwMaskEdit *date, TwLabel *label);
    // The base search, then the footers.
    void Search();
    // Fills a new row beyond its date (the row's building); the panel is refreshed after.
    virtual void NewRow(int row) { Q_UNUSED(row) }

    void edtExit(QWidget *sender) override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void SaveChanges() override;

    CodeField *Upjang = nullptr;
    // The panel's date and the column it edits (data-panel screens).
    TwMaskEdit *RowDate = nullptr;
    int RowDateCol = 0;

private:
    // The weekday of the current row's date beside the panel's date.
    void showRowDay();

    QList<std::pair<TwMaskEdit *, TwLabel *>> m_weekdays;
};
