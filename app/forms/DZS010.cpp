/*
 * Runs a search screen on TfrmZZS020 with a business-date range and two sort combos on its search
 * panel. FormCreate sets both dates to the task date. When the combos are in use, it fills them
 * from grid columns marked above 990, taking their codes by probing the query's result columns.
 * bbtSearchClick checks the range, rewrites the statement's last ORDER BY from the combos and
 * opens cdsQuery whole or in batches. The record count and exact Decimal sums are kept in the
 * footers as batches arrive. Print, preview and Excel first fetch the remaining rows and refuse an
 * empty result, and PrintReport fills the list report's header lines before opening its copy of
 * the query.
 */
#include "DZS010.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "DZI000.h"
#include "DZP002.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/forms/DateEdit.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

namespace {

const QString NoRecords = QStringLiteral("검색된 결과가 없습니다.");

TwCombo *createSortCombo(QWidget *parent, const QString &name)
{
    auto *c = new TwCombo(parent);
    c->setObjectName(name);
    c->setMaxVisibleItems(15);
    c->setMinimumWidth(110);
    return c;
}

} // namespace

// The statement is wrapped in a subquery with an always-false condition, so the open returns only
// the columns. Each wrapper parameter that the original query also has is bound to its value, and
// the names come back in result-column order.
QStringList QueryFieldNames(Query &query)
{
    Query probe(query.connection());
    probe.setSql(QStringLiteral("SELECT * FROM (\n") + query.sql() +
                 QStringLiteral("\n) ZZS_FIELDS WHERE 1 = 0"));
    for (const QString &name : probe.paramNames())
        if (Param *p = query.findParam(name))
            probe.bind(name, p->value());
    probe.open();
    QStringList names;
    for (const FieldDef &f : probe.data().fields())
        names << f.name;
    probe.close();
    return names;
}

TfrmDZS010::TfrmDZS010(QWidget *parent) : TfrmZZS020(parent)
{
    auto *criteria = panTerm = new QWidget;
    criteria->setObjectName(QStringLiteral("panTerm"));
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(4);
    lblTerm = new QLabel(QStringLiteral("* 영 업 일 자"), criteria);
    lblTerm->setObjectName(QStringLiteral("lblTerm"));
    // The four members point at the widgets Term created, so the rest of the form can reach them
    // by name.
    Term = SearchPeriod::Range(criteria, QStringLiteral("medDate"));
    medDateFrom = Term.from;
    wlbDateFrom = Term.fromDay;
    medDateTo = Term.to;
    wlbDateTo = Term.toDay;
    lblOrder = new QLabel(QStringLiteral("정 렬 순 서"), criteria);
    lblOrder->setObjectName(QStringLiteral("lblOrder"));
    cboSort1 = createSortCombo(criteria, QStringLiteral("cboSort1"));
    cboSort2 = createSortCombo(criteria, QStringLiteral("cboSort2"));
    row->addWidget(lblTerm);
    for (QWidget *w : Term.Widgets())
        row->addWidget(w);
    row->addSpacing(16);
    for (QWidget *w : {static_cast<QWidget *>(lblOrder), static_cast<QWidget *>(cboSort1),
                       static_cast<QWidget *>(cboSort2)})
        row->addWidget(w);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);

    for (QToolButton *b : {sbtFirst, sbtPrior, sbtNext, sbtLast}) {
        b->hide();
        b->setEnabled(false);
    }
    rgrGrid->setIndicator(false);
    rgrGrid->setOptions(wgoAlwaysShowSelection | wgoArrowMove | wgoEnterToTab | wgoFocusRect | wgoRowSelect);
    rgrGrid->setFooterVisible(true);
    rgrGrid->addColumn(QStringLiteral("영업일자"));
    rgrGrid->OnKeyDown = [this](int &key, Qt::KeyboardModifiers mods) { rgrGridKeyDown(key, mods); };
    // AfterFetch passes the first index of a newly fetched batch, so sumRecords adds only the new
    // rows; a failed batch goes through the same error path as a failed open.
    cdsQuery.AfterFetch = [this](int from) { sumRecords(from); };
    cdsQuery.OnFetchError = [this](std::exception_ptr failure) { showLoadError(failure); };

    for (TwMaskEdit *e : {medDateFrom, medDateTo})
        connect(e, &QLineEdit::textChanged, this, [this, e] { RunAction([&] { medDateFromChange(e); }); });
    connect(cboSort1, &QComboBox::currentIndexChanged, this,
            [this] { RunAction([&] { cboSort1ValueChange(); }); });
}

void TfrmDZS010::FormCreate()
{
    TfrmZZS020::FormCreate();
    ApplyFormStyle(this);
    GridColumnsChanged();

    TaskDate = GetTaskDate();
    medDateFrom->setValue(TaskDate);
    medDateTo->setValue(TaskDate);

    if (SortCombosUsed()) {
        // The combos are filled from the query's columns, so without a statement there is nothing
        // to probe; the message is shown and the focus step is skipped.
        if (qryQuery.sql().trimmed().isEmpty()) {
            ShowErrorDialog(QStringLiteral("조회 SQL문이 존재하지 않습니다."));
            return;
        }
        fillSortCombos();
    }
    if (isVisible())
        FormKit::focusSearchPanel(this, panSearch);
}

void TfrmDZS010::GridColumnsChanged()
{
    // The first column on display carries the record count.
    const QList<int> shown = ShownColumns();
    if (!shown.isEmpty())
        rgrGrid->column(shown.first()).setFooterAlignment(Qt::AlignHCenter).setFooterFont(clBlue, true);
    SumColumns.clear();
    // A column is summed when its footer style is wcsDown, unless it is the first shown column,
    // which holds the count; with shown columns 1 and 3 and column 3 styled wcsDown, SumColumns is
    // {3}.
    for (int c = 0; c < rgrGrid->colCount(); ++c)
        if (rgrGrid->column(c).footerStyle() == wcsDown && (shown.isEmpty() || c != shown.first()))
            SumColumns << c;
    // The list is sized to the column count and indexed by column, so sumRecords can use any index
    // in SumColumns.
    RunningSums = QList<Decimal>(rgrGrid->colCount());
}

bool TfrmDZS010::SortCombosUsed() const
{
    // Both combos must be enabled and visible; hiding either one turns off both the combo filling
    // and the ORDER BY rewrite.
    return cboSort1->isEnabled() && cboSort1->isVisibleTo(this) && cboSort2->isEnabled() &&
           cboSort2->isVisibleTo(this);
}

void TfrmDZS010::fillSortCombos()
{
    const QStringList fields = QueryFieldNames(qryQuery);
    QStringList items, codes;
    int first = -1, second = -1;
    for (int c = 0; c < rgrGrid->colCount(); ++c) {
        // Only columns whose mark is above 990 are listed; 991 picks the entry for both sorts, and
        // 992 picks it for the second sort only.
        const int mark = rgrGrid->column(c).radioColumns();
        if (mark <= 990)
            continue;
        const int at = int(items.size());
        items << rgrGrid->column(c).title();
        // by the column's field; a column without one takes the field of its position
        const QString field = rgrGrid->column(c).fieldName();
        // If the column's field is not among the query's columns, the field at the column's index
        // is used, or an empty code when the index is past the last field.
        codes << (fields.contains(field) ? field : fields.value(c));
        // Choosing the first sort moves the second onto the same entry.
        if (mark == 991)
            first = second = at;
        else if (mark == 992)
            second = at;
        if (first < 0)
            first = second = 0;
        if (second < 0)
            second = 0;
    }
    // The blocker stops cboSort1ValueChange from copying the first index onto the second while the
    // entries are set, so a 992 choice survives.
    const QSignalBlocker block(cboSort1);
    cboSort1->setEntries(items, codes);
    cboSort2->setEntries(items, codes);
    cboSort1->setCurrentIndex(first);
    cboSort2->setCurrentIndex(second);
}

void TfrmDZS010::cboSort1ValueChange()
{
    cboSort2->setCurrentIndex(cboSort1->currentIndex());
}

void TfrmDZS010::medDateFromChange(TwMaskEdit *sender)
{
    TwLabel *label = sender == medDateFrom ? wlbDateFrom : wlbDateTo;
    label->setText(GetDayOfWeekText(sender->value(), true));
}

void TfrmDZS010::rewriteOrderBy()
{
    // Trailing blank lines are dropped and a last line containing ORDER BY is replaced, so
    // repeated searches keep a single ORDER BY line; for example, a last line "ORDER BY A, B"
    // becomes "ORDER BY <code1>, <code2>".
    QStringList lines = qryQuery.sql().split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty() && lines.last().toUpper().contains(QLatin1String("ORDER BY")))
        lines.removeLast();
    lines << QStringLiteral("ORDER BY ") + cboSort1->value() + QStringLiteral(", ") + cboSort2->value();

    // Values are saved by parameter name before setSql and bound again after it; a parameter the
    // old statement lacked is bound to an empty string.
    QHash<QString, QString> values;
    for (const QString &name : qryQuery.paramNames())
        values.insert(name, qryQuery.paramByName(name).value());
    qryQuery.setSql(lines.join(u'\n'));
    for (const QString &name : qryQuery.paramNames())
        qryQuery.bind(name, values.value(name));
}

void TfrmDZS010::DropUnfinished()
{
    // A batched load still fetching is closed first, so its later batches cannot add to the new
    // search's sums.
    if (cdsQuery.fetching())
        cdsQuery.close();
}

void TfrmDZS010::bbtSearchClick()
{
    DropUnfinished();
    GetTaskDate();
    // the end's order only when the screen shows an end
    Term.Check({.ordered = medDateTo->isVisibleTo(this)});
    if (SortCombosUsed())
        rewriteOrderBy();

    TfrmZZS020::bbtSearchClick();
    loadAndSum();
    // On success the count footer is rewritten with ListedCount over every loaded row.
    if (!cdsQuery.active() || cdsQuery.isEmpty())
        ShowStatusMessage(NoRecords);
    else if (const QList<int> shown = ShownColumns(); !shown.isEmpty())
        rgrGrid->setFooterText(shown.first(), Decimal::fromInt(ListedCount()).toGrouped());
    FormKit::focusSearchPanel(this, panSearch);
}

void TfrmDZS010::loadAndSum()
{
    try {
        // the open replaces the rows (the grid resets once); a failure closes below
        WaitCursor wait;
        if (FetchInBatches)
            cdsQuery.openInBatches(FirstFetch, NextFetch);
        else
            cdsQuery.open();
        // Starting from 0 resets the count and the sums before adding the rows loaded so far;
        // later batches arrive through AfterFetch.
        sumRecords(0);
        if (!cdsQuery.isEmpty())
            cdsQuery.first();
    } catch (...) {
        showLoadError(std::current_exception());
    }
}

void TfrmDZS010::sumRecords(int from)
{
    // Column n sums the field it shows (a column without a field: field n). Amounts add
    // exactly (0.5 + 0.5 is 1); only the footer shows the sum without decimals.
    QList<int> fieldOf;
    for (int c : std::as_const(SumColumns)) {
        const int f = cdsQuery.fieldIndex(rgrGrid->column(c).fieldName());
        // For example, a column 4 without a field name is summed from field 4 when the query has 6
        // fields, and is not summed when it has only 3.
        fieldOf << (f >= 0 ? f : c < cdsQuery.fieldCount() ? c : -1);
    }
    // A start of 0 means a fresh load, so the count and sums restart; a later batch passes its
    // start index and adds on top.
    if (from == 0) {
        m_listed = 0;
        for (int c : std::as_const(SumColumns))
            RunningSums[c] = Decimal();
    }
    for (int r = from; r < cdsQuery.recordCount(); ++r) {
        // Rows that CountsInSums rejects are left out of both the count and the sums.
        if (!CountsInSums(r))
            continue;
        ++m_listed;
        for (int i = 0; i < SumColumns.size(); ++i)
            if (fieldOf[i] >= 0)
                RunningSums[SumColumns[i]] += Decimal::fromString(cdsQuery.value(r, fieldOf[i]));
    }
    for (int c : std::as_const(SumColumns))
        rgrGrid->setFooterText(c, RunningSums[c].toGrouped());
    if (const QList<int> shown = ShownColumns(); !shown.isEmpty())
        rgrGrid->setFooterText(shown.first(), Decimal::fromInt(m_listed).toGrouped());
}

void TfrmDZS010::showLoadError(std::exception_ptr failure)
{
    cdsQuery.close();
    sumRecords(0); // the footers of no rows
    // EAbort shows nothing, and an EAppError with an empty message is also silent; an exception of
    // any other type leaves this function.
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort &) {
    } catch (const EAppError &e) {
        if (!e.message().isEmpty())
            ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + e.message());
    } catch (const std::exception &e) {
        ShowErrorDialog(QStringLiteral("오류가 발생되었습니다.\r\r") + QString::fromUtf8(e.what()));
    }
}

void TfrmDZS010::FetchRest()
{
    if (!cdsQuery.fetching())
        return;
    try {
        WaitCursor wait;
        cdsQuery.fetchAll();
    } catch (...) {
        showLoadError(std::current_exception());
        // The error has already been shown, so EAbort ends the print or export without another
        // box.
        throw EAbort();
    }
}

int TfrmDZS010::ListedCount() const
{
    int n = 0;
    // The same CountsInSums rule as sumRecords is applied, but over all loaded rows at once.
    for (int r = 0; r < cdsQuery.recordCount(); ++r)
        n += CountsInSums(r) ? 1 : 0;
    return n;
}

void TfrmDZS010::bbtPrintClick()
{
    TfrmZZS020::bbtPrintClick();
    FetchRest();
    if (!cdsQuery.active() || cdsQuery.isEmpty()) {
        ShowErrorDialog(NoRecords);
        throw EAbort();
    }
}

void TfrmDZS010::bbtPreviewClick()
{
    m_preview = true;
    // The guard clears the flag even when printing throws, so a later plain print does not turn
    // into a preview.
    const auto reset = qScopeGuard([this] { m_preview = false; });
    bbtPrintClick();
}

void TfrmDZS010::bbtExcelClick()
{
    FetchRest();
    if (!cdsQuery.active() || cdsQuery.isEmpty()) {
        ShowErrorDialog(NoRecords);
        throw EAbort();
    }
    TfrmZZS020::bbtExcelClick();
}

QString TfrmDZS010::PrintReport(TfrmZZP010 &report, const QString &condition)
{
    report.qrlCondition->setCaption(QStringLiteral("조회조건 : ") + condition);
    // Only a list report gets the period and sort lines; any other report gets only the condition.
    if (auto *list = qobject_cast<TfrmDZP002 *>(&report)) {
        list->qrlSearchDuration->setCaption(QStringLiteral("조회기간 : ") +
                                            FormatDate8(medDateFrom->value()) + QStringLiteral(" ~ ") +
                                            FormatDate8(medDateTo->value()));
        list->qrlSearchSort->setCaption(QStringLiteral("정렬순서 : ") + cboSort1->currentText() +
                                        QStringLiteral(", ") + cboSort2->currentText());
    }
    report.CopyQuery(qryQuery);
    {
        WaitCursor wait;
        report.cdsQuery.open();
    }
    // A preview returns an empty string, while a print returns what Print gives.
    if (m_preview) {
        report.Preview();
        return {};
    }
    WaitCursor wait;
    return report.Print();
}

void TfrmDZS010::edtEnter(QWidget *sender)
{
    SetFocusColor(sender, true);
}

void TfrmDZS010::edtExit(QWidget *sender)
{
    SetFocusColor(sender, false);
    // Leaving the start date at or after the end moves the end up to the start, so the range never
    // ends before it starts.
    if (sender == medDateFrom && !medDateFrom->value().isEmpty() &&
        medDateFrom->value() >= medDateTo->value())
        medDateTo->setValue(medDateFrom->value());
}

bool TfrmDZS010::edtKeyDown(QWidget *sender, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Esc without modifiers moves to the grid when the grid is usable, and the key is consumed
        // either way.
        if (rgrGrid->isEnabled() && rgrGrid->isVisible())
            rgrGrid->view()->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return FormKit::navigateFields(this, sender, e, bbtSearch);
}

bool TfrmDZS010::edtKeyPress(QWidget *sender, QKeyEvent *e)
{
    return FilterFieldKey(sender, e);
}

void TfrmDZS010::rgrGridKeyDown(int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_Escape) {
        // Setting key to 0 consumes the Esc before the grid handles it.
        key = 0;
        FormKit::focusSearchPanel(this, panSearch);
    }
}

bool TfrmDZS010::eventFilter(QObject *watched, QEvent *e)
{
    // A key goes to edtKeyDown and then edtKeyPress; an event handled by either one, or by
    // RouteFieldInput, stops here, and anything else goes to the base filter.
    if (RouteFieldKey(
            this, watched, e,
            [this](QWidget *w, QKeyEvent *key) { return edtKeyDown(w, key) || edtKeyPress(w, key); }) ||
        RouteFieldInput(this, watched, e))
        return true;
    return TfrmZZS020::eventFilter(watched, e);
}

void TfrmDZS010::FormClose()
{
    cdsQuery.close();
    // SumColumns and RunningSums are emptied together, so sumRecords then finds no column to
    // index.
    SumColumns.clear();
    RunningSums.clear();
    TfrmZZS020::FormClose();
}
