#pragma once

#include "GoodsKit.h"

#include "app/forms/DZI020.h"

#include <QList>

#include <functional>
#include <utility>

class CodeField;
class TwCombo;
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
    explicit TGoodsInput(const InputPage &page, QWidget *parent = nullptr);

protected:
    // Shows the weekday of `date` in `label` whenever the date is left (and now).
    void AddWeekday(TwMaskEdit *date, TwLabel *label);
    // The base search, then the footers.
    void Search();
    // Fills a new row beyond its date (by default its building, when the screen has
    // one); the panel is refreshed after.
    virtual void NewRow(int row);
    // The building of a row: a new one takes the search's (else the first offered) into
    // `dongField` and `nameField`, and its name follows the panel's combo while it is new.
    void RowBuilding(TwCombo *searchDong, TwCombo *dong, const QString &dongField, const QString &nameField);
    // The business place of the search panel's code row: every save binds its code.
    CodeField *PlaceField(const PanelKit::CodeRow &row);
    // The first of the business month to the business date.
    void DefaultPeriod(TwMaskEdit *from, TwMaskEdit *to);
    // The row a row check looks at: the current one, -1 when there is none.
    int CheckedRow() const;
    // A bulk screen: the list edited in the grid alone, no rows added or deleted.
    void BulkGrid();
    // A bulk save's rows: the current one posted and checked, then those `write` picks
    // marked as the new rows (none refused before any password is asked).
    void MarkBulkRows(const std::function<bool(int row)> &write);

    void edtExit(QWidget *sender) override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void SaveChanges() override;

    CodeField *Upjang = nullptr;
    // The panel's date and the field it edits (data-panel screens).
    TwMaskEdit *RowDate = nullptr;
    QString RowDateField = QStringLiteral("TASK_DATE");

private:
    // The weekday of the current row's date beside the panel's date.
    void showRowDay();
    void followRowDay();

    QList<std::pair<TwMaskEdit *, TwLabel *>> m_weekdays;
    bool m_changedElsewhere = false; // the save was refused for a row changed since the search
    TwCombo *m_searchDong = nullptr, *m_dong = nullptr;
    QString m_dongField, m_dongNameField;
};
