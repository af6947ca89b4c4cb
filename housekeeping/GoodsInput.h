#pragma once

#include "GoodsKit.h"

#include "app/forms/DZI020.h"
#include "app/forms/DateEdit.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <utility>

class CodeField;
class TwCombo;
class TwMaskEdit;
class TwNumEdit;

// The input screens of uniforms, laundry and room stock: a business place on the criteria
// panel whose code every save binds, the dates searched after it (checked before the
// other criteria), the footers counted again after every search, new row, deletion and
// cancel, a new row on the business date of the moment, and the list read again after a
// save.
class TGoodsInput : public TfrmDZI020
{
    Q_OBJECT

public:
    explicit TGoodsInput(QWidget *parent = nullptr);

protected:
    // The page built from its declaration, its place criterion kept in Upjang.
    void Declare(const InputPage &page);
    // The period searched, after the place: "caption from [day] ~ to [day]" (`name` +
    // "From" and + "To", each with its weekday label), opened on the business month,
    // checked by `rule` (SearchPeriod) and bound as :ADATE_FROM and :ADATE_TO.
    std::pair<TwMaskEdit *, TwMaskEdit *> PeriodSearched(const QString &caption, const PeriodRule &rule,
                                                         const QString &name = QStringLiteral("medDate"));
    // The one day searched, after the place (medTaskDate and its weekday), opened on the
    // business date; refused as `subject`, bound as :ATASK_DATE.
    TwMaskEdit *DaySearched(const QString &caption, const QString &subject);
    // The place, then the dates, then the other criteria checked (a refusal ends the
    // action); the dates bound.
    void CheckSearch();
    // CheckSearch, the base search, then the footers.
    void Search();
    // Fills a new row beyond its date (by default its building, when the screen has
    // one); the panel is refreshed after.
    virtual void NewRow(int row);
    // The building of a row: the panel's combo `dong` offers the place's buildings; a new
    // row takes the search's (`searchDong`, else the first offered) into `dongField` and
    // `nameField`, and its name follows the panel's combo while it is new.
    void RowBuilding(TwCombo *searchDong, TwCombo *dong, const QString &dongField, const QString &nameField);
    // The row a row check looks at: the current one, -1 when there is none.
    int CheckedRow() const;
    // A bulk row's numbers, each field with its subject: an empty one becomes 0, one below
    // 0 is refused ("<subject>은 0보다 큰 값을 입력하여 주십시요.", in the grid).
    bool CheckBulkNumbers(int row, const QList<std::pair<QString, QString>> &fields);
    // A bulk screen: the list edited in the grid alone, no rows added or deleted.
    void BulkGrid();
    // A bulk save's rows: the current one posted and checked, then those `write` picks
    // marked as the new rows (none refused before any password is asked).
    void MarkBulkRows(const std::function<bool(int row)> &write);

    // The row check: the quantity (the field Quantity shows, when given) of the current row
    // above 0, else refused ("수량이(가) 잘못 입력되었습니다.", the focus on Quantity).
    bool CheckData() override;
    void FormCreate() override;
    // Search.
    void bbtSearchClick() override;
    void edtExit(QWidget *sender) override;
    void bbtAddClick() override;
    void bbtDeleteClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void SaveChanges() override;

    CodeField *Upjang = nullptr;
    // The panel's quantity, a handle of the page's.
    TwNumEdit *Quantity = nullptr;
    // The code criteria a cancel empties, handles of the page's.
    QList<CodeField *> ClearedOnCancel;
    // The field a new row's business date goes into.
    QString RowDateField = QStringLiteral("TASK_DATE");

private:
    struct SearchDates
    {
        SearchPeriod period;
        PeriodRule rule;
    };
    void fillRowBuildings();

    QList<SearchDates> m_dates;
    bool m_changedElsewhere = false; // the save was refused for a row changed since the search
    TwCombo *m_searchDong = nullptr, *m_dong = nullptr;
    QString m_dongField, m_dongNameField;
};
