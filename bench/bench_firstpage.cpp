// The longest list over three years of history (History.h: 2,000 rooms, about 190,000
// stays a year and their room charges): the sales by stay (DDS040) of a whole year, searched
// through its screen. A search returns with its first rows on the grid and reads the rest
// from the event loop; goal: the first page within 1 s at the median. Beside it, how long
// the whole list takes to arrive (the footers complete) and libpq reading the same rows
// into plain memory row by row: its first rows as many as the screen's first page, and all.
// The year's statement is also read on one year of history and on three, as the client, by
// the pages it touches (the growth goal: at most 1.2 times as many on three years).
#include "BenchSupport.h"
#include "TestDb.h"
#include "History.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "nightaudit/DDS010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>

#include <chrono>
#include <map>
#include <vector>

namespace {

QString g_task;
PGconn *g_raw = nullptr;
std::vector<double> g_first, g_whole, g_libpq, g_libpqFirst;
int g_firstRows = 0, g_rows = 0;

// The year up to the business date.
void yearOf(TInquiryPage &s)
{
    s.medDateFrom->setValue(AddDays(g_task, -364));
    s.medDateTo->setValue(g_task);
}

void FirstPage(benchmark::State &state)
{
    TfrmDDS040 screen;
    ShowScreen(screen);
    yearOf(screen);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        screen.popHotkeySearch->trigger();
        const double first = SecondsSince(start);
        g_firstRows = screen.rgrGrid->rowCount();
        while (screen.cdsQuery.fetching())
            QCoreApplication::processEvents();
        g_whole.push_back(SecondsSince(start));
        g_first.push_back(first);
        state.SetIterationTime(first);
        g_rows = screen.rgrGrid->rowCount();
    }
    if (g_rows == 0)
        state.SkipWithError("the search found no row");
    // the other side: the same statement, bound as the screen bound it, read through libpq
    const NamedSql named = ParseNamedSql(screen.qryQuery.sql());
    std::vector<QByteArray> values;
    for (const QString &n : named.names)
        values.push_back(screen.qryQuery.paramByName(n).value().toUtf8());
    for (int i = 0; i < int(g_first.size()); ++i) {
        const auto start = std::chrono::steady_clock::now();
        double first = 0;
        if (!RawReadPaged(state, g_raw, named.text.toUtf8(), values, TInquiryPage::FirstFetch, first))
            break;
        g_libpq.push_back(SecondsSince(start));
        g_libpqFirst.push_back(first);
    }
}

// The pages the screen's year statement touches as the client, bound as the screen binds
// it, and the time of one whole search through the screen.
history::Reads yearPages(PGconn *client, double &seconds)
{
    TfrmDDS040 screen;
    ShowScreen(screen);
    yearOf(screen);
    const auto start = std::chrono::steady_clock::now();
    screen.popHotkeySearch->trigger();
    while (screen.cdsQuery.fetching())
        QCoreApplication::processEvents();
    seconds = SecondsSince(start);
    return history::StatementReads(client, screen.qryQuery);
}

} // namespace

int main(int argc, char **argv)
{
    std::map<int, history::Reads> pages;
    std::map<int, double> seconds;
    return history::RunHistoryProgram(
        argc, argv, "bench_firstpage", {1, 3},
        [&](int years, TestSession &session, PGconn *admin, double built) {
            g_task = GetTaskDate();
            printf("FirstPage/%d year(s) of a 2,000-room resort: %s (built in %.0f s)\n", years,
                   qPrintable(history::Shape(admin)), built);
            g_raw = RawClientSession(session.service());
            ShareOneServerCore(frmZZD000->dbsDB, g_raw);
            double first = 0;
            yearPages(g_raw, first); // each statement planned once
            pages[years] = yearPages(g_raw, seconds[years]);
            if (years == 3) {
                benchmark::RegisterBenchmark("FirstPage/DDS040 a year", FirstPage)
                    ->Iterations(3)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
                RunBenchmarks();
                if (!g_first.empty())
                    printf(
                        "FirstPage/DDS040 a year: first %d rows in %.0f ms (median of %zu runs; goal under 1000 ms),"
                        " all %d rows in %.0f ms; libpq reading the first as many %.0f ms, all %.0f ms\n",
                        g_firstRows, median(g_first) * 1e3, g_first.size(), g_rows, median(g_whole) * 1e3,
                        median(g_libpqFirst) * 1e3, median(g_libpq) * 1e3);
                history::PrintGrowth(QStringLiteral("FirstPage/DDS040 a year, the whole list"), pages[1],
                                     pages[3], seconds[1], seconds[3]);
            }
            PQfinish(g_raw);
            g_raw = nullptr;
        });
}
