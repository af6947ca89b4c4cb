/*
 * Turns an InquiryPage declaration into a working inquiry screen and its printed list.
 * TInquiryPage builds the criteria panel and the grid columns from the declaration and hides the
 * period and sort controls it does not use. On a search it assembles the statement, splicing run
 * columns in at their markers and letting the criteria panel apply its conditions. It then binds
 * the parameters, checks the fields once, and hands over to TfrmDZS010's search. An optional
 * `level` function marks subtotal and total rows: these are coloured on the grid and in print, and
 * kept out of counts and sums. TListReport lays out the printed columns, group headings and sum
 * fields from the same column declarations.
 */
#include "InquiryPage.h"

#include "DZI000.h"
#include "DateEdit.h"

#include "Jumps.h"
#include "ReportColumns.h"
#include "ZZI000.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Dispatch.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QSet>
#include <QSplitter>

#include <algorithm>

namespace {

bool shownOnGrid(const InquiryColumn &c)
{
    // A column is shown unless it is Hidden; a MembershipOnly column is shown only when
    // MembershipHotel is set.
    return !(c.flags & col::Hidden) && (!(c.flags & col::MembershipOnly) || MembershipHotel);
}

bool numericFormat(const QString &format)
{
    // A format starting with ',', '#' or '%' marks the column as numeric. For example, "#,##0"
    // makes it a Numeric column.
    return format.startsWith(u',') || format.startsWith(u'#') || format.startsWith(u'%');
}

} // namespace

QString InquiryRow::operator[](QStringView field) const
{
    // An unknown field or an out-of-range record yields an empty string instead of a throw, so
    // level functions and drill-downs can read any field safely.
    const int f = m_ds.fieldIndex(field);
    return f >= 0 && m_record >= 0 && m_record < m_ds.recordCount() ? m_ds.value(m_record, f) : QString();
}

TColor InquiryLevelColor(int level)
{
    // The yellow the totals always had on the grid; a subtotal a lighter one.
    if (level >= 2)
        return clYellow;
    if (level == 1)
        return 0xB0FFFF;
    return clWindow;
}

QString DateWithDay(const QString &date8)
{
    // The formatted date followed by its weekday in square brackets.
    return FormatDate8(date8) + u'[' + GetDayOfWeekText(date8, true) + u']';
}

// ---- the printed list ----

TListReport::TListReport(const InquiryPage &page, QObject *parent) : TListReport(page, page.columns, parent)
{}

TListReport::TListReport(const InquiryPage &page, const QList<InquiryColumn> &columns, QObject *parent)
    : TfrmDZP002(QStringLiteral("frm") + page.report.id, parent)
{
    // The report caption falls back to the page's own caption.
    qrlTitle->setCaption(page.report.caption.isEmpty() ? page.caption : page.report.caption);
    // laid out for its orientation once the title is known: the title's box as wide as it
    SetOrientation(page.report.orientation);
    // The side margins are touched only when the declaration asks for something other than 10.
    if (page.report.sideMargin != 10)
        SetSideMargins(page.report.sideMargin);
    ListFont = ReportFont(QStringLiteral("굴림"), page.report.points);
    const QFont small = ListFont;
    const double line = QFontMetricsF(small).height();
    QList<ReportColumn> printed;
    for (const InquiryColumn &c : columns) {
        // Only columns flagged Print are printed, and MembershipOnly ones only for membership
        // hotels. Hidden is not consulted here, so a column hidden on the grid can still print.
        if (!(c.flags & col::Print) || ((c.flags & col::MembershipOnly) && !MembershipHotel))
            continue;
        // The print title and print width fall back to the grid title and width.
        printed << ReportColumn{c.printTitle.isEmpty() ? c.title : c.printTitle,
                                c.field,
                                double(c.printWidth > 0 ? c.printWidth : c.width),
                                c.align,
                                c.format,
                                c.group,
                                bool(c.flags & col::Sum)};
    }
    const ReportColumnLayout layout = LayOutColumns(printed);
    if (layout.grouped()) {
        // two header lines: a group's title over its columns
        qrbColumnHeader->setHeight(2 * line + 14);
        qrsColumnHeader->setGeometry(0, 1, qrpReport->contentRect().width(), 2 * line + 11);
    }
    for (int i = 0; i < printed.size(); ++i) {
        const ReportColumn &c = printed[i];
        AddColumn(c.title, c.field, layout.lefts[i], layout.widths[i], c.align, c.format);
        if (layout.grouped()) {
            Heading(c.field)->setTop(c.group.isEmpty() ? (2 * line + 14 - line) / 2 : line + 9);
        }
    }
    // Each group run gets a centred title on the first header line and a grey rule beneath it.
    // Both are named after the run's left edge.
    for (const ReportGroupRun &run : layout.groups) {
        auto *head =
            new TQRLabel(qrbColumnHeader, QStringLiteral("qrlGroup%1").arg(int(run.left)), run.title);
        head->setFont(small);
        head->setAutoSize(false);
        head->setAlignment(Qt::AlignHCenter);
        head->setGeometry(run.left, 4, run.width, line);
        auto *rule = new TQRShape(qrbColumnHeader, QStringLiteral("qrsGroup%1").arg(int(run.left)),
                                  TQRShape::Shape::HorzLine);
        rule->setGeometry(run.left + 4, line + 5, run.width - 8, 2);
        rule->setPen(QColor(0x90, 0x90, 0x90), 0.5);
    }
    // A column wide enough for an amount of nine digits sums to ten; where its sum has not
    // the room, it reaches over the column on its left, on the second line when that
    // column's sum holds the first there (narrower columns count, and sum in their own).
    const double sumLine = qrlRecordCnt->geometry().height();
    const double widestSum =
        QFontMetricsF(qrlRecordCnt->font()).horizontalAdvance(QStringLiteral("9,999,999,999"));
    const double widestAmount = QFontMetricsF(ListFont).horizontalAdvance(QStringLiteral("999,999,999"));
    QSet<int> takenOnFirst; // the columns whose room on the first line a sum takes
    bool secondLine = false;
    // the record count holds the first line's left up to its widest count
    const double countEnd = QRExpr2->geometry().left() +
                            QFontMetricsF(QRExpr2->font()).horizontalAdvance(QStringLiteral("99999")) + 4;
    for (const int i : layout.sums) {
        const QString &field = printed[i].field;
        const double room = layout.widths[i] - 4;
        const bool reaches = i > 0 && room >= widestAmount && room < widestSum;
        const double left = reaches ? layout.lefts[i - 1] : layout.lefts[i];
        const double right = layout.lefts[i] + layout.widths[i];
        const double drawnLeft =
            right - 2 -
            QFontMetricsF(qrlRecordCnt->font()).horizontalAdvance(QStringLiteral("9,999,999,999"));
        const int line =
            (reaches && takenOnFirst.contains(i - 1)) || std::max(left + 2, drawnLeft) < countEnd ? 1 : 0;
        if (line == 0) {
            takenOnFirst.insert(i);
            if (reaches)
                takenOnFirst.insert(i - 1);
        } else if (!secondLine) {
            secondLine = true;
            // The summary band grows by one sum line, but only for the first sum placed on the
            // second line.
            qrbSummary->setHeight(qrbSummary->height() + sumLine);
        }
        auto *sum =
            new TQRExpr(qrbSummary, QStringLiteral("qreSum") + field, QStringLiteral("SUM(%1)").arg(field));
        sum->setFont(qrlRecordCnt->font());
        sum->setAutoSize(false);
        sum->setGeometry(left + 2, 6 + line * sumLine, right - left - 4, sumLine);
        sum->setAlignment(Qt::AlignRight);
        // With levels declared, each sum skips subtotal and total rows so they are not counted
        // twice.
        if (page.level)
            sum->Filter = [this, level = page.level](int record) {
                return level(InquiryRow(cdsQuery, record)) == 0;
            };
        Sums.insert(field, sum);
        // "합 계 :" ends where the first sum begins, clear of the record count
        if (Sums.size() == 1 && left >= 120) {
            qrlSumTitle = new TQRLabel(qrbSummary, QStringLiteral("qrlSumTitle"), QStringLiteral("합 계 :"));
            qrlSumTitle->setFont(qrlRecordCnt->font());
            qrlSumTitle->setAlignment(Qt::AlignRight);
            qrlSumTitle->setGeometry(left - 40, 6, 36, sumLine);
        }
    }
    if (page.level) {
        // Subtotal and total rows get their level colour. Other rows, and records out of range,
        // return a default QColor.
        qrbDetail->OnBackground = [this, level = page.level](const TQRContext &ctx) {
            const int l = ctx.record >= 0 && ctx.record < cdsQuery.recordCount()
                              ? level(InquiryRow(cdsQuery, ctx.record))
                              : 0;
            return l > 0 ? ToQColor(InquiryLevelColor(l)) : QColor();
        };
        // the count is of the rows listed, as the grid's footer counts them
        QRExpr2->Filter = [this, level = page.level](int record) {
            return level(InquiryRow(cdsQuery, record)) == 0;
        };
    }
}

// ---- the screen ----

TInquiryPage::TInquiryPage(QWidget *parent) : TfrmDZS010(parent) {}

QSplitter *TInquiryPage::ShareGridPlace(Qt::Orientation orientation, const QList<QWidget *> &before,
                                        const QList<QWidget *> &after, int stretched)
{
    // This needs panMain laid out by a QBoxLayout that holds rgrGrid. The splitter takes the
    // grid's slot with stretch 1. `stretched` indexes the splitter's children in the order before,
    // grid, after; with two widgets before, the grid is index 2.
    auto *row = qobject_cast<QBoxLayout *>(panMain->layout());
    if (!row)
        throw EAppError(QStringLiteral("%1: the grid has no place of its own").arg(objectName()));
    const int at = row->indexOf(rgrGrid);
    auto *split = new QSplitter(orientation, panMain);
    split->setObjectName(QStringLiteral("splGrid"));
    row->removeWidget(rgrGrid);
    for (QWidget *w : before + QList<QWidget *>{rgrGrid} + after)
        split->addWidget(w);
    split->setStretchFactor(stretched, 1);
    row->insertWidget(at, split, 1);
    return split;
}

void TInquiryPage::StackCriteriaUnderPeriod()
{
    auto *row = qobject_cast<QBoxLayout *>(panSearch->layout());
    // Throws unless panSearch has a box layout and both the period panel and the criteria panel
    // exist.
    if (!row || !panTerm || !m_criteria)
        throw EAppError(QStringLiteral("%1: no period and criteria to stack").arg(objectName()));
    QList<QWidget *> order;
    // The tab order is recorded before reparenting, because moving widgets under a new parent
    // moves them in Qt's focus chain. The walk starts at panTerm and goes round the chain back to
    // it, keeping each tab-focusable widget inside panSearch that has no focus proxy, once each.
    for (QWidget *w = panTerm; (w = w->nextInFocusChain()) != panTerm;)
        if (panSearch->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            !order.contains(w))
            order << w;
    const int at = row->indexOf(panTerm);
    row->removeWidget(panTerm);
    row->removeWidget(m_criteria);
    auto *column = new QWidget(panSearch);
    column->setObjectName(QStringLiteral("panTermAndCriteria"));
    auto *lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    lines->addWidget(panTerm);
    lines->addWidget(m_criteria);
    row->insertWidget(at, column, 1);
    // Re-applies the recorded order across the stacked period and criteria.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

TInquiryPage::TInquiryPage(const InquiryPage &page, QWidget *parent) : TfrmDZS010(parent)
{
    // a handle would reach a member the screen's constructor has not made yet
    const bool handles = std::any_of(page.criteria.cbegin(), page.criteria.cend(),
                                     [](const InquiryCriterion &c) { return bool(c.take); }) ||
                         std::any_of(page.legends.cbegin(), page.legends.cend(),
                                     [](const InquiryLegend &l) { return bool(l.take); });
    if (handles)
        throw EAppError(
            QStringLiteral("%1: 핸들을 주는 선언은 화면의 생성자에서 Declare로 만듭니다.").arg(page.name));
    Declare(page);
}

void TInquiryPage::Declare(const InquiryPage &page)
{
    // m_columns starts as the declared columns; drawRuns later splices run columns into it.
    // m_runItems holds one list of SQL items per run.
    m_page = page;
    m_columns = page.columns;
    m_runItems.resize(page.runs.size());
    setObjectName(page.name);
    FetchInBatches = true; // a year's list shows its first page at once
    if (!page.caption.isEmpty())
        setWindowTitle(page.caption);
    if (!page.periodCaption.isEmpty())
        lblTerm->setText(page.periodCaption);
    buildCriteria();
    // the legends' handles (the panel hands its criteria theirs)
    for (const InquiryLegend &l : std::as_const(m_page.legends))
        if (l.take && !l.take(*m_criteria))
            throw EAppError(QStringLiteral("%1: 설명 %2가 없습니다.").arg(page.name, l.name));
    buildColumns();

    // When no column is flagged Sort, the sort label and combos are hidden, and the combos are
    // also disabled.
    const bool sorted = std::any_of(page.columns.begin(), page.columns.end(),
                                    [](const InquiryColumn &c) { return c.flags & col::Sort; });
    QList<QWidget *> hidden;
    if (!sorted)
        hidden << lblOrder << cboSort1 << cboSort2;
    // OneDate hides the end date and the tilde; None hides the whole period, including its label
    // and start.
    if (page.period == Period::OneDate || page.period == Period::None)
        hidden << Term.tilde << medDateTo << wlbDateTo;
    if (page.period == Period::None)
        hidden << lblTerm << medDateFrom << wlbDateFrom;
    for (QWidget *w : hidden) {
        w->hide();
        if (w == cboSort1 || w == cboSort2)
            w->setEnabled(false);
    }
    // A page without a report id has no print or preview buttons.
    if (page.report.id.isEmpty()) {
        bbtPrint->hide();
        bbtPreview->hide();
    }

    if (page.level)
        rgrGrid->OnDrawRow = [this](int row, CellPaint &paint) {
            if (paint.selected || !cdsQuery.active())
                return;
            if (const int l = m_page.level(InquiryRow(cdsQuery, row)); l > 0)
                paint.color = InquiryLevelColor(l);
        };
    if (page.drill.kind != InquiryDrill::Kind::None) {
        rgrGrid->OnDblClick = [this] { DrillDown(rgrGrid->row()); };
        // The previous key handler is kept. Return and Enter are consumed (key = 0) and drill
        // down; every other key goes on to the kept handler.
        const auto escape = rgrGrid->OnKeyDown;
        rgrGrid->OnKeyDown = [this, escape](int &key, Qt::KeyboardModifiers mods) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                key = 0;
                DrillDown(rgrGrid->row());
                return;
            }
            escape(key, mods);
        };
    }
}

void TInquiryPage::buildCriteria()
{
    QList<TCriteriaPanel::Legend> legends;
    for (const InquiryLegend &l : std::as_const(m_page.legends))
        legends << TCriteriaPanel::Legend{l.name, l.text};
    // The panel receives the legends' names and texts, the screen, TaskDate and the date edits.
    // Its OnSearch runs this screen's search.
    m_criteria = new TCriteriaPanel(m_page.criteria, this, legends);
    m_criteria->setHost({this, &TaskDate, medDateFrom, medDateTo});
    m_criteria->OnSearch = [this] { bbtSearchClick(); };
    if (m_criteria->isEmpty()) {
        m_criteria->hide();
        return;
    }
    // A panel of more than one line needs the search panel to be at least 64 tall.
    if (m_criteria->lineCount() > 1)
        panSearch->setMinimumHeight(64);
    PlaceOnSearchPanel(m_criteria);
}

void TInquiryPage::buildColumns()
{
    // Columns are rebuilt from m_columns on every call. A Sort column gets 991 if it is the first
    // declared sort, 992 if it is the second, and 999 otherwise. All three are above 990, so every
    // Sort column is offered in the combos.
    rgrGrid->clearColumns();
    for (const InquiryColumn &c : std::as_const(m_columns)) {
        TRealGridColumn &g = rgrGrid->addColumn(c.title);
        g.setFieldName(c.field).setWidth(c.width).setAlignment(c.align).setVisible(shownOnGrid(c));
        if (numericFormat(c.format))
            g.setDataType(FieldType::Numeric);
        if (!c.format.isEmpty())
            g.setDisplayFormat(c.format);
        if (c.flags & col::Sum)
            g.setFooterStyle(wcsDown);
        if (!c.group.isEmpty())
            g.setGroup(c.group);
        if (c.flags & col::Sort)
            g.setRadioColumns(m_page.sorts.value(0) == c.field   ? 991
                              : m_page.sorts.value(1) == c.field ? 992
                                                                 : 999);
    }
    rgrGrid->setFooterVisible(true);
}

// Each run draws its columns from the screen's current state and contributes SQL items and
// parameters.
void TInquiryPage::drawRuns()
{
    if (m_page.runs.isEmpty())
        return;
    QList<InquiryColumn> columns;
    m_runParams.clear();
    QList<QList<InquiryRunColumn>> drawn;
    for (int r = 0; r < m_page.runs.size(); ++r) {
        drawn << m_page.runs[r].columns(*this);
        m_runItems[r].clear();
        for (const InquiryRunColumn &c : std::as_const(drawn.last())) {
            if (!c.sql.isEmpty())
                m_runItems[r] << c.sql;
            m_runParams << c.params;
        }
    }
    const auto placeRuns = [&](const QString &after) {
        for (int r = 0; r < m_page.runs.size(); ++r)
            if (m_page.runs[r].after == after)
                for (const InquiryRunColumn &c : std::as_const(drawn[r]))
                    columns << c.column;
    };
    // Runs whose `after` is empty come first, then each declared column followed by the runs
    // placed after it. For example, columns A, B with a run after A giving X, Y produce A, X, Y,
    // B.
    placeRuns(QString());
    for (const InquiryColumn &c : m_page.columns) {
        columns << c;
        placeRuns(c.field);
    }

    const auto fields = [](const QList<InquiryColumn> &list) {
        QStringList out;
        for (const InquiryColumn &c : list)
            out << c.field;
        return out;
    };
    // The grid is rebuilt only when the list of fields changes. A rebuild also resets the field
    // check and refreshes the sums; otherwise only the titles are updated. Visibility is
    // re-applied in both cases.
    const bool rebuild = fields(columns) != fields(m_columns);
    m_columns = columns;
    if (rebuild) {
        buildColumns();
        m_fieldsChecked = false;
    } else {
        for (int c = 0; c < m_columns.size(); ++c)
            rgrGrid->column(c).setTitle(m_columns[c].title);
    }
    for (int c = 0; c < m_columns.size(); ++c)
        rgrGrid->column(c).setVisible(shownOnGrid(m_columns[c]));
    if (rebuild)
        GridColumnsChanged();
}

void TInquiryPage::FormCreate()
{
    // the session's kind of hotel is known by now
    for (int c = 0; c < m_columns.size(); ++c)
        rgrGrid->column(c).setVisible(shownOnGrid(m_columns[c]));
    m_criteria->showForHotel();
    // The base FormCreate works on qryQuery's statement, including its ORDER BY line for the
    // sorts, so the statement is set first.
    qryQuery.setSql(statement());
    TfrmDZS010::FormCreate();
    // A declaration names both default sorts: the second combo takes its own, whatever
    // the columns' order on the grid (the marks alone let the first carry the second).
    if (SortCombosUsed() && m_page.sorts.size() > 1 && cboSort2->values().contains(m_page.sorts[1]))
        cboSort2->setValue(m_page.sorts[1]);
    m_criteria->open();
    // For MonthStart, the start becomes the first day of TaskDate's month: the first six digits
    // followed by "01". A TaskDate that is not eight characters leaves the start as it is.
    if (m_page.period == Period::MonthStart && TaskDate.size() == 8)
        medDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    m_criteria->openDates();
    // drawn once the dates and criteria hold their first values
    drawRuns();
}

int TInquiryPage::ColumnOf(QStringView field) const
{
    const int c = rgrGrid->columnOfField(field);
    if (c < 0)
        throw EAppError(QStringLiteral("%1: 화면에 %2 열이 없습니다.").arg(objectName(), field.toString()));
    return c;
}

QString TInquiryPage::criteriaKey() const
{
    // The key joins the dates, the sort values when the combos are in use, and the criteria
    // panel's key, separated by the 0x1f unit separator. bbtPrintClick compares it with
    // m_searchedKey.
    QStringList parts{medDateFrom->value(), medDateTo->value()};
    if (SortCombosUsed())
        parts << cboSort1->value() << cboSort2->value();
    parts << m_criteria->key();
    return parts.join(u'\x1f');
}

QString TInquiryPage::statement() const
{
    QString sql = m_page.sql;
    // Each run's marker is replaced by its items, each followed by ",\n". A run without items
    // simply removes its marker. The criteria panel then transforms the result.
    for (int r = 0; r < m_page.runs.size(); ++r) {
        QString items;
        for (const QString &item : m_runItems[r])
            items += item + QStringLiteral(",\n");
        sql.replace(m_page.runs[r].marker, items);
    }
    return m_criteria->statement(sql);
}

void TInquiryPage::bbtSearchClick()
{
    // The order matters. Unfinished fetching is dropped before anything is read, and the criteria
    // check may throw. For OneDate, the end is copied from the start. drawRuns must run before
    // statement(), which reads m_runItems.
    FormKit::requireUsable(bbtSearch);
    DropUnfinished();
    m_criteria->check();
    if (m_page.period == Period::OneDate)
        medDateTo->setValue(medDateFrom->value());
    drawRuns();
    qryQuery.setSql(statement());
    const QStringList present = qryQuery.paramNames();
    // The four standard names are bound only when the statement uses them. Declared parameters and
    // run parameters are bound unconditionally, then the panel binds its criteria, and
    // BindCriteria comes last.
    const auto bindIf = [&](const QString &name, const QString &value) {
        if (present.contains(name))
            qryQuery.bind(name, value);
    };
    bindIf(QStringLiteral("ADATE_FROM"), medDateFrom->value());
    bindIf(QStringLiteral("ADATE_TO"), medDateTo->value());
    bindIf(QStringLiteral("ATASK_DATE"), medDateFrom->value());
    bindIf(QStringLiteral("AUPJANG_CODE"), Place());
    for (const auto &[name, value] : m_page.params)
        qryQuery.bind(name, value);
    for (const auto &[name, value] : std::as_const(m_runParams))
        qryQuery.bind(name, value);
    m_criteria->bind(qryQuery);
    BindCriteria(qryQuery);
    // The fields are checked once per column set; drawRuns clears the flag when it rebuilds.
    if (!m_fieldsChecked)
        checkFields();
    TfrmDZS010::bbtSearchClick();
    // The key is recorded only after the base search returns without throwing.
    m_searchedKey = criteriaKey();
}

void TInquiryPage::checkFields()
{
    // The field names are fetched without reading any rows. The match is case-sensitive, the
    // QStringList default.
    const QStringList fields = QueryFieldNames(qryQuery);
    for (const InquiryColumn &c : std::as_const(m_columns))
        if (!fields.contains(c.field))
            throw EAppError(QStringLiteral("%1: 조회문에 %2 필드가 없습니다.").arg(objectName(), c.field));
    m_fieldsChecked = true;
}

QString TInquiryPage::PeriodLine() const
{
    QString line = m_page.periodTitle + QStringLiteral(" : ") + DateWithDay(medDateFrom->value());
    // The end date is printed only for Range and MonthStart.
    if (m_page.period == Period::Range || m_page.period == Period::MonthStart)
        line += QStringLiteral(" ~ ") + DateWithDay(medDateTo->value());
    return line;
}

QString TInquiryPage::ConditionLine() const
{
    return m_criteria->conditionLine(m_page.conditionSeparator);
}

QString TInquiryPage::SortLine() const
{
    // Without the combos, the declared sortText is printed.
    if (!SortCombosUsed())
        return QStringLiteral("정렬순서 : ") + m_page.sortText;
    return QStringLiteral("정렬순서 : ") + cboSort1->currentText() + QStringLiteral(", ") +
           cboSort2->currentText();
}

std::unique_ptr<TfrmDZP002> TInquiryPage::CreateReport()
{
    // The report uses m_columns, so it includes the run columns.
    return std::make_unique<TListReport>(m_page, m_columns);
}

void TInquiryPage::bbtPrintClick()
{
    // When searchBeforePrint is set and the criteria have changed since the last search, the
    // screen searches again first. The button checked is the one that was pressed.
    if (m_page.searchBeforePrint && criteriaKey() != m_searchedKey) {
        FormKit::requireUsable(IsPreview() ? bbtPreview : bbtPrint);
        bbtSearchClick();
    }
    // The base print guard runs before the report is built.
    TfrmDZS010::bbtPrintClick();
    const std::unique_ptr<TfrmDZP002> report = CreateReport();
    report->qrlSearchDuration->setCaption(PeriodLine());
    report->qrlCondition->setCaption(m_page.conditionPrinted ? ConditionLine() : QString());
    report->qrlSearchSort->setCaption(SortLine());
    report->CopyQuery(qryQuery);
    {
        WaitCursor wait;
        // Once the report's dataset is open, a preview returns at once; a print stores the
        // returned file in LastPrintFile.
        report->cdsQuery.open();
    }
    if (IsPreview()) {
        report->Preview();
        return;
    }
    WaitCursor wait;
    LastPrintFile = report->Print();
}

bool TInquiryPage::CountsInSums(int record) const
{
    // Without a level function, every record counts.
    return !m_page.level || m_page.level(InquiryRow(cdsQuery, record)) == 0;
}

void TInquiryPage::DrillDown(int row)
{
    // Ignored when the dataset is closed or the row is out of range.
    if (!cdsQuery.active() || row < 0 || row >= cdsQuery.recordCount())
        return;
    const InquiryRow values(cdsQuery, row);
    // ByOutYn opens DAI020 with ROOM_NO when OUT_YN is "N", and DCI050 with RSV_NO and MANAGE_NO
    // otherwise. Any other drill kind calls the declared open function, if it is set.
    if (m_page.drill.kind == InquiryDrill::Kind::ByOutYn) {
        if (values[u"OUT_YN"] == QLatin1String("N"))
            OpenDAI020With(values[u"ROOM_NO"]);
        else
            OpenDCI050With(values[u"RSV_NO"], values[u"MANAGE_NO"]);
    } else if (m_page.drill.open) {
        m_page.drill.open(*this, values);
    }
}
