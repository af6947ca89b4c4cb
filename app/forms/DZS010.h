#pragma once

#include "platform/Decimal.h"

#include "ZZS020.h"
#include "DateEdit.h"

class QKeyEvent;
class QLabel;
class TfrmZZP010;
class TwCombo;
class TwLabel;
class TwMaskEdit;

// Base of the inquiry screens: a business-date range, two sort combos that rewrite the
// last line (ORDER BY) of the query, footer sums and the record count, the field keys
// of the input screens, and the guards of print and export.
//
// A descendant puts its criteria on panSearch, sets its SELECT in qryQuery (ending with
// an ORDER BY line when the sort combos are used) and its grid columns in the order of
// the query's fields (a column naming its field binds by that name): a column whose
// footer style is wcsDown shows its sum, RadioColumns
// above 990 offer the column in the sort combos (991 the default first sort, 992 the
// default second). It binds its parameters before calling the base search, and prints
// after the base print guard (PrintReport).
class TfrmDZS010 : public TfrmZZS020
{
    Q_OBJECT

public:
    explicit TfrmDZS010(QWidget *parent = nullptr);

    QWidget *panTerm = nullptr; // the period and the sorts
    QLabel *lblTerm = nullptr;
    // The period searched (its edits also as the members below).
    SearchPeriod Term;
    TwMaskEdit *medDateFrom = nullptr;
    TwLabel *wlbDateFrom = nullptr;
    TwMaskEdit *medDateTo = nullptr;
    TwLabel *wlbDateTo = nullptr;
    QLabel *lblOrder = nullptr;
    TwCombo *cboSort1 = nullptr;
    TwCombo *cboSort2 = nullptr;

    // The rows a search shows at once; the rest follows in batches of NextFetch from the
    // event loop when the screen fetches in batches (FetchInBatches). Each batch costs the
    // screen a round of the grid's insertion, sums and painting besides its rows: 100,000
    // rows came in 110 ms in batches of 5,000 and in 64 ms in batches of 20,000, each batch
    // a dozen milliseconds on two cores, well inside what a clerk notices.
    static constexpr int FirstFetch = 500;
    static constexpr int NextFetch = 20000;

    // The business date read at creation.
    QString TaskDate;
    // Grid columns whose footer shows a sum, and the running sum of every column.
    QList<int> SumColumns;
    QList<Decimal> RunningSums;

protected:
    void FormCreate() override;
    void FormClose() override;
    void bbtSearchClick() override;
    void bbtExcelClick() override;
    // Bound to both print and preview (IsPreview tells them apart).
    void bbtPrintClick() override;
    void bbtPreviewClick() override;
    void edtEnter(QWidget *sender) override;
    void edtExit(QWidget *sender) override;
    virtual bool edtKeyDown(QWidget *sender, QKeyEvent *e);
    virtual bool edtKeyPress(QWidget *sender, QKeyEvent *e);
    virtual void medDateFromChange(TwMaskEdit *sender);
    virtual void cboSort1ValueChange();
    virtual void rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers);

    // Whether a record is one of the rows listed, counted and summed in the footers (a
    // total or subtotal line the statement adds is not).
    virtual bool CountsInSums(int record) const
    {
        Q_UNUSED(record)
        return true;
    }
    // The rows listed: the records that count.
    int ListedCount() const;
    // A search shows its first rows at once and reads the rest from the event loop; the
    // footers follow each batch, and print and export wait for the last row.
    bool FetchInBatches = false;
    // Reads the rows of the search still to come (print and export need them all).
    void FetchRest();
    // A new search replaces a list whose rows still come: the rest is dropped at once
    // (the server stops the statement), before the search reads anything.
    void DropUnfinished();

    bool IsPreview() const { return m_preview; }
    bool SortCombosUsed() const;
    // After the grid's columns change: the record count's column and the summed columns
    // taken again from the grid.
    void GridColumnsChanged();
    // The printing of a list report: the period, `condition` and the sort order under the
    // title, the screen's statement and parameters handed over, then a preview (the
    // preview button) or a print. Returns the file the PDF printer wrote, if any.
    QString PrintReport(TfrmZZP010 &report, const QString &condition);

    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void fillSortCombos();
    // Replaces (or adds) the ORDER BY line, keeping the bound parameters.
    void rewriteOrderBy();
    void loadAndSum();
    // Adds the records from `from` on to the footers' sums and shows them.
    void sumRecords(int from);
    void showLoadError(std::exception_ptr failure);

    bool m_preview = false;
    int m_listed = 0; // the rows summed so far
};

// The field names a statement returns, asked of the server without reading a row.
QStringList QueryFieldNames(Query &query);
