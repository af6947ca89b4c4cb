// The sales and settlement inquiries over the history of a resort (History.h: 2,000 rooms,
// one year and three, with their settlements, deposits, other charges and outlet posts,
// those of the business date too: a day's other charges are posted as they arise). Every
// inquiry is
// searched through its screen into the grid twice: with the criteria it opens with and
// with a month and one filter of its own; the sales by stay, the sub-item sales and the
// check-outs by hour band (every room type) also over the whole year, the cash flow by
// building also over a month of every building. Goal: under 1 s at the median on three
// years, and each statement as the screen bound it touching at most 1.2 times as many pages
// on three years as on one (the growth goal). After the runs
// each prints the plan of its statement as the screen bound it, the indexes it takes and
// whether a growing table is read whole.
#include "BenchSupport.h"
#include "TestDb.h"
#include "History.h"

#include "admin/DXI400.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DDS010.h"
#include "nightaudit/DDS090.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

QString g_task;
PGconn *g_admin = nullptr;
// a raw session of the client's role with the program's settings: the plans and the
// server's time are the ones the screen's session gets
PGconn *g_client = nullptr;

struct Case
{
    std::string name;
    std::function<TInquiryPage *()> make;
    std::function<void(TInquiryPage &)> prepare;
};

struct Result
{
    std::vector<double> runs;
    int rows = 0;
    QString plan;
    double server = -1;
    history::Reads pages;
};
// by history (one year, three) and search
std::map<int, std::map<std::string, Result>> g_results;
int g_years = 0;

// The plan of a statement as the screen bound it.
QString planOf(const Query &q)
{
    QString out;
    for (const QString &line : ExplainBound(g_client, "EXPLAIN (COSTS OFF)", q))
        out += QStringLiteral("    ") + line + u'\n';
    return out;
}

// The server's own time for the statement as the screen bound it, on a session of the
// client's role (the rest of a search is the grid's).
double serverMs(const Query &q)
{
    double ms = -1;
    static const QRegularExpression total(QStringLiteral("Execution Time: ([0-9.]+) ms"));
    for (const QString &line : ExplainBound(g_client, "EXPLAIN (ANALYZE, TIMING OFF)", q))
        if (const auto m = total.match(line); m.hasMatch())
            ms = m.captured(1).toDouble();
    return ms;
}

// The indexes a plan takes, and the growing tables it reads whole.
QString planSummary(const QString &plan)
{
    std::set<QString> indexes, whole;
    static const QRegularExpression index(QStringLiteral("(?:using|Bitmap Index Scan on) (\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression seq(QStringLiteral("Seq Scan on (\\w+)"));
    for (auto it = index.globalMatch(plan); it.hasNext();)
        indexes.insert(it.next().captured(1).toUpper());
    static const std::set<QString> growing{"DA010MS", "DA030MS", "DA100MS", "DC020MS",
                                           "DC030MS", "DC040MS", "DD010MH"};
    for (auto it = seq.globalMatch(plan); it.hasNext();) {
        const QString t = it.next().captured(1).toUpper();
        if (growing.count(t))
            whole.insert(t);
    }
    QStringList i(indexes.begin(), indexes.end()), w(whole.begin(), whole.end());
    return QStringLiteral("indexes: %1; read whole: %2")
        .arg(i.isEmpty() ? QStringLiteral("none") : i.join(u' '),
             w.isEmpty() ? QStringLiteral("none") : w.join(u' '));
}

void RunCase(benchmark::State &state, const Case &c)
{
    std::unique_ptr<TInquiryPage> screen(c.make());
    ShowScreen(*screen);
    if (c.prepare)
        c.prepare(*screen);
    Result &r = g_results[g_years][c.name];
    TimedRuns(state, r.runs, [&] { screen->popHotkeySearch->trigger(); });
    // a long list's time is its first page's; its rows are the whole list's
    screen->cdsQuery.fetchAll();
    r.rows = screen->rgrGrid->rowCount();
    if (r.rows == 0)
        state.SkipWithError("the search found no row");
    r.plan = planOf(screen->qryQuery);
    r.server = serverMs(screen->qryQuery);
    r.pages = history::StatementReads(g_client, screen->qryQuery);
}

// A month up to the business date and the `combo` criterion on its second entry (the first
// is "all"); `combo` empty: the month alone.
std::function<void(TInquiryPage &)> monthAnd(const QString &combo = {}, int index = 1)
{
    return [combo, index](TInquiryPage &s) {
        s.medDateFrom->setValue(AddDays(g_task, -30));
        s.medDateTo->setValue(g_task);
        if (combo.isEmpty())
            return;
        auto *c = s.findChild<TwCombo *>(combo);
        if (!c)
            throw EAppError(QStringLiteral("no criterion ") + combo);
        c->setCurrentIndex(std::min(index, c->count() - 1));
    };
}

// The year up to the business date, every other criterion as the screen opens.
std::function<void(TInquiryPage &)> yearAnd()
{
    return [](TInquiryPage &s) {
        s.medDateFrom->setValue(AddDays(g_task, -365));
        s.medDateTo->setValue(g_task);
    };
}

// The screen searched as it opens and with `filter`. A screen whose opening search has
// nothing to find on the business date by its nature (a criterion the clerk must give
// first, or a period that is always empty at the desk) is searched with `opening` instead.
template <class T>
void both(std::vector<Case> &all, const char *id, std::function<void(TInquiryPage &)> filter,
          const char *filterName, std::function<void(TInquiryPage &)> opening = {},
          const char *openingName = "opening criteria")
{
    all.push_back({std::string(id) + '/' + openingName, [] { return new T; }, std::move(opening)});
    all.push_back({std::string(id) + "/a month, " + filterName, [] { return new T; }, std::move(filter)});
}

// One clerk's receipts of the day `daysBack` before the business date.
std::function<void(TInquiryPage &)> clerksDay(int daysBack)
{
    return [daysBack](TInquiryPage &s) {
        s.medDateFrom->setValue(AddDays(g_task, -daysBack));
        s.medDateTo->setValue(AddDays(g_task, -daysBack));
        static_cast<TfrmDDS190 &>(s).edtEmpNo->setText(QStringLiteral("90001"));
    };
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = [] {
        std::vector<Case> v;
        both<TfrmDDS010>(v, "DDS010", monthAnd(QStringLiteral("cboDong")), "one building");
        both<TfrmDDS020>(v, "DDS020", monthAnd(), "all");
        both<TfrmDDS030>(v, "DDS030", monthAnd(QStringLiteral("cboRoomType")), "one room type");
        v.push_back({"DDS030/a year, all room types", [] { return new TfrmDDS030; }, yearAnd()});
        both<TfrmDDS031>(v, "DDS031", monthAnd(QStringLiteral("cboDong")), "one building");
        both<TfrmDDS032>(v, "DDS032", monthAnd(QStringLiteral("cboComp")), "one kind");
        both<TfrmDDS040>(v, "DDS040", monthAnd(), "all");
        v.push_back({"DDS040/a year, all", [] { return new TfrmDDS040; }, yearAnd()});
        both<TfrmDDS050>(v, "DDS050", monthAnd(), "all");
        both<TfrmDDS060>(v, "DDS060", monthAnd(QStringLiteral("cboMenuCode")), "one charge kind");
        both<TfrmDDS061>(v, "DDS061", monthAnd(), "all");
        both<TfrmDDS070>(v, "DDS070", monthAnd(QStringLiteral("cboMenuCode")), "one charge kind");
        v.push_back({"DDS070/a year, all", [] { return new TfrmDDS070; }, yearAnd()});
        both<TfrmDDS090>(v, "DDS090", monthAnd(), "all");
        // the deposits the day took, of the stays leaving within a week (a deposit is taken
        // at check-in: none of the stays leaving on the day took one on it)
        both<TfrmDDS100>(
            v, "DDS100", monthAnd(QStringLiteral("cboPayCode")), "one pay kind",
            [](TInquiryPage &s) { static_cast<TfrmDDS100 &>(s).medCoDateTo->setValue(AddDays(g_task, 7)); },
            "the day, leaving within a week");
        both<TfrmDDS110>(v, "DDS110", monthAnd(), "all");
        both<TfrmDDS120>(v, "DDS120", monthAnd(QStringLiteral("cboCardComp")), "one card company");
        both<TfrmDDS130>(v, "DDS130", monthAnd(), "all");
        both<TfrmDDS131>(v, "DDS131", monthAnd(), "all");
        both<TfrmDDS140>(v, "DDS140", monthAnd(), "all");
        both<TfrmDDS150>(v, "DDS150", monthAnd(), "all");
        both<TfrmDDS160>(v, "DDS160", monthAnd(), "all");
        both<TfrmDDS170>(v, "DDS170", monthAnd(), "all");
        both<TfrmDDS171>(v, "DDS171", monthAnd(), "all");
        both<TfrmDDS180>(v, "DDS180", monthAnd(QStringLiteral("cboDong")), "one building");
        v.push_back({"DDS180/a month, all buildings", [] { return new TfrmDDS180; }, monthAnd()});
        // the clerk is asked for before a search
        both<TfrmDDS190>(v, "DDS190", clerksDay(0), "one clerk's day", clerksDay(1),
                         "one clerk, the day before");
        both<TfrmDXI400>(v, "DXI400", monthAnd(), "all");
        both<TfrmDXI700>(v, "DXI700", monthAnd(), "all");
        return v;
    }();
    return all;
}

} // namespace

int main(int argc, char **argv)
{
    return history::RunHistoryProgram(
        argc, argv, "bench_salesyear", {1, 3},
        [](int years, TestSession &session, PGconn *admin, double built) {
            g_task = GetTaskDate();
            g_admin = admin;
            g_years = years;
            printf("SalesYear/%d year(s) of a 2,000-room resort: %s, %s payments (built in %.0f s)\n", years,
                   qPrintable(history::Shape(admin)), qPrintable(history::Count(admin, "DC030MS")), built);
            g_client = RawClientSession(session.service());

            for (const Case &c : cases())
                benchmark::RegisterBenchmark((c.name + (years == 1 ? " (one year)" : "")).c_str(),
                                             [&c](benchmark::State &st) { RunCase(st, c); })
                    ->Iterations(years == 1 ? 3 : 5)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            RunBenchmarks();
            PQfinish(g_client);
            if (years != 3)
                return;
            int over = 0;
            for (const Case &c : cases()) {
                const auto it = g_results[3].find(c.name);
                if (it == g_results[3].end() || it->second.runs.empty())
                    continue;
                const Result &r = it->second;
                const double ms = median(r.runs) * 1e3;
                over += ms >= 1000;
                printf(
                    "SalesYear/%s: %d rows in %.0f ms (median of %zu runs; goal under 1000 ms), server %.0f ms; %s\n",
                    c.name.c_str(), r.rows, ms, r.runs.size(), r.server, qPrintable(planSummary(r.plan)));
                if (getenv("ROOM_BENCH_PLANS"))
                    printf("%s", qPrintable(r.plan));
            }
            printf("SalesYear/searches at or over 1 s: %d\n", over);
            for (const Case &c : cases()) {
                const auto three = g_results[3].find(c.name), one = g_results[1].find(c.name);
                if (three != g_results[3].end() && one != g_results[1].end() &&
                    three->second.pages.pages >= 0)
                    history::PrintGrowth(QString::fromStdString("SalesYear/" + c.name), one->second.pages,
                                         three->second.pages, median(one->second.runs),
                                         median(three->second.runs));
            }
        });
}
