#pragma once

#include "DZP002.h"
#include "DZS010.h"

#include "CodeField.h"
#include "Columns.h"
#include "CriteriaPanel.h"

#include "platform/Colors.h"

#include <QLabel>
#include <QPageLayout>

#include <functional>
#include <memory>

class TCustomRealGrid;
class TInquiryPage;
class TwCombo;
class TwEdit;
class QSplitter;
struct CellPaint;

// The inquiry family: a screen is a declaration (InquiryPage) and TInquiryPage runs it
// on the inquiry base. The declaration names its criteria with their SQL lines and
// bindings, one column table that feeds the grid, the footers, the printed list and
// the export (columns bind by field name), the sorts, the drill-down and its report.
// A member overrides only what its screen adds.

enum class Period {
    Range,      // from ~ to, both the business date
    MonthStart, // from the first of the business date's month to the business date
    OneDate,    // one date; the end of the period follows it
    None        // no dates on the panel; still validated and printed
};

// The values of one result row by field name.
class InquiryRow
{
public:
    InquiryRow(const TClientDataSet &ds, int record) : m_ds(ds), m_record(record) {}
    QString operator[](QStringView field) const;

private:
    const TClientDataSet &m_ds;
    int m_record;
};

struct InquiryDrill
{
    enum class Kind {
        None,
        ByOutYn, // "N": the registration edit of ROOM_NO; else the reversal of RSV_NO, MANAGE_NO
        Custom
    };
    Kind kind = Kind::None;
    std::function<void(TInquiryPage &, const InquiryRow &)> open;
};

// One column of a run drawn from data, with its select item for the statement
// ("SUM(..) AS <field>") and the values that item binds.
struct InquiryRunColumn
{
    InquiryColumn column;
    QString sql;
    QList<std::pair<QString, QString>> params;
};

// Columns drawn from data (the days from a date, the buildings of a place's master):
// `columns` gives them when the screen opens and again before every search, so their
// number and titles follow the criteria, the business date or a master table. They stand
// after the declared column `after` (empty: before the first), and their select items,
// each followed by a comma, go where `marker` stands in the statement (a comment such as
// "/*days*/", so the statement reads without them).
struct InquiryColumnRun
{
    QString after;
    QString marker;
    std::function<QList<InquiryRunColumn>(const TInquiryPage &)> columns;
};

struct InquiryReport
{
    QString id; // empty: no printed list
    QString caption;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    // The type size of the columns' titles and figures: a list of many amounts prints
    // them smaller, each whole, rather than clipped.
    double points = 8;
    // Millimetres left and right of the list; a list of many amounts takes more of the
    // paper's width.
    double sideMargin = 10;
};

// A note on the criteria row after the last criterion: its objectName and text, and
// the screen's handle on its label.
struct InquiryLegend
{
    QString name;
    QString text;
    std::function<bool(const QObject &panel)> take;

    // The label handed to the screen's member `slot` once the page is declared.
    InquiryLegend Into(QLabel *&slot) const
    {
        InquiryLegend l = *this;
        l.take = [&slot, name = name](const QObject &panel) {
            slot = panel.findChild<QLabel *>(name);
            return slot != nullptr;
        };
        return l;
    }
};

struct InquiryPage
{
    QString name; // the form's objectName ("frmDFS020")
    QString caption;
    Period period = Period::Range;
    QString periodTitle = QStringLiteral("조회기간"); // the print header's first word
    // The statement. The criteria's lines go where "/*criteria*/" stands, else before a
    // final ORDER BY line, else at the end. :ADATE_FROM, :ADATE_TO, :ATASK_DATE and
    // :AUPJANG_CODE are bound by the family where the statement has them.
    QString sql;
    QList<std::pair<QString, QString>> params; // fixed parameters
    QList<InquiryCriterion> criteria;
    QList<InquiryColumn> columns;
    QStringList sorts; // fields of the default first and second sort
    QString sortText;  // the print header's order when the screen has no sort combos
    QString conditionSeparator = QStringLiteral("  ");
    // 0 a row, 1 a subtotal, 2 the total: shaded alike on the grid and the printed list.
    std::function<int(const InquiryRow &)> level;
    InquiryDrill drill;
    InquiryReport report;
    // false: the printed list leaves its condition line empty (a screen whose list names
    // no condition)
    bool conditionPrinted = true;
    QList<InquiryColumnRun> runs;
    // Printing after a criterion changed since the search searches again first, so that
    // the paper lists what its header says.
    bool searchBeforePrint = false;
    QString periodCaption; // the panel's label of the period; empty: the base's
    // Notes on the criteria row after the last criterion: what a figure of the list counts.
    QList<InquiryLegend> legends;
};

// The shade of a subtotal (1) and a total (2) row, on the grid and on paper; a row (0)
// keeps the window colour.
TColor InquiryLevelColor(int level);

// "yyyy-mm-dd[DAY]"
QString DateWithDay(const QString &date8);

// The list report of a declaration: its printed columns side by side (print widths),
// the record count and, under every summed column, its sum ("합 계 :" before the first).
class TListReport : public TfrmDZP002
{
    Q_OBJECT

public:
    explicit TListReport(const InquiryPage &page, QObject *parent = nullptr);
    // With the columns as a screen shows them now (its runs drawn).
    TListReport(const InquiryPage &page, const QList<InquiryColumn> &columns, QObject *parent = nullptr);

    // The summary's expressions, by field.
    QHash<QString, TQRExpr *> Sums;
    TQRLabel *qrlSumTitle = nullptr;
};

class TInquiryPage : public TfrmDZS010
{
    Q_OBJECT

public:
    // A page without handles (a declaration that hands none back may be built once).
    explicit TInquiryPage(const InquiryPage &page, QWidget *parent = nullptr);

    const InquiryPage &Page() const { return m_page; }
    // The columns as the grid has them now: the declared ones and the runs' last drawing.
    const QList<InquiryColumn> &Columns() const { return m_columns; }
    // The grid column showing `field`; an unknown field is a programming error.
    int ColumnOf(QStringView field) const;
    // The criteria panel (hidden when the declaration has no criterion).
    TCriteriaPanel *Criteria() const { return m_criteria; }
    // A criterion's control by its name (the word edit of a search key: name + "Word"),
    // as a test or a benchmark reaches it; a screen takes its controls as handles.
    template <class W> W *Control(const QString &name) const { return findChild<W *>(name); }
    // A criterion's value (a combo's code, an edit's text, a radio's value, a code).
    QString CriterionValue(const QString &name) const { return m_criteria->value(name); }
    // The code field of a Code criterion (nullptr for another name).
    CodeField *CodeFieldOf(const QString &name) const { return m_criteria->codeField(name); }
    // The business place searched: the place criterion's code, else the workstation's.
    QString Place() const { return m_criteria->place(); }

    // "조회기간 : ..", "조회조건 : ..", "정렬순서 : .." as printed; a member whose list
    // words its period, condition or order otherwise overrides the line.
    virtual QString PeriodLine() const;
    virtual QString ConditionLine() const;
    virtual QString SortLine() const;

    // The file the last print wrote (a PDF printer).
    QString LastPrintFile;

    // The report printed; the declaration's list unless a member has its own form.
    virtual std::unique_ptr<TfrmDZP002> CreateReport();

protected:
    // A screen whose declaration hands back handles (`.Into(member)`) builds its page with
    // Declare from its own constructor, once its members exist.
    explicit TInquiryPage(QWidget *parent);
    void Declare(const InquiryPage &page);

    void FormCreate() override;
    void bbtSearchClick() override;
    void bbtPrintClick() override;
    // Binds what a member's statement needs beyond the declaration; runs after the
    // family's bindings.
    virtual void BindCriteria(Query &query) { Q_UNUSED(query) }
    virtual void DrillDown(int row);
    bool CountsInSums(int record) const override;
    // Draws the runs' columns again; the grid is rebuilt when their fields change, else
    // only retitled. A member whose FormCreate moves what its runs follow draws them anew.
    void drawRuns();
    // Panels and lists that share the grid's place: those of `before`, the grid, those of
    // `after`, in a splitter ("splGrid") where the grid stood; the one at `stretched`
    // among them takes the room the others leave.
    QSplitter *ShareGridPlace(Qt::Orientation orientation, const QList<QWidget *> &before,
                              const QList<QWidget *> &after, int stretched);
    // The criteria on lines of their own under the period and the sorts
    // ("panTermAndCriteria"), so that many of them read whole in a narrow window; the tab
    // order stays the panel's.
    void StackCriteriaUnderPeriod();

    TCriteriaPanel *m_criteria = nullptr;

private:
    void buildCriteria();
    void buildColumns();
    QString statement() const;
    void checkFields();
    QString criteriaKey() const;

    InquiryPage m_page;
    QList<InquiryColumn> m_columns;
    QList<QStringList> m_runItems; // per run, the select items of its last drawing
    QList<std::pair<QString, QString>> m_runParams;
    bool m_fieldsChecked = false;
    QString m_searchedKey; // the criteria of the list on screen (searchBeforePrint)
};
