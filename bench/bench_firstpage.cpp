// The longest list over three years of history (History.h: 2,000 rooms, about 190,000
// stays a year and their room charges): the sales by stay (DDS040) of a whole year, searched
// through its screen. A search returns with its first rows on the grid and reads the rest
// from the event loop; goal: the first page within 1 s at the median. Beside it, how long
// the whole list takes to arrive (the footers complete) and libpq reading the same rows
// into plain memory row by row: its first rows as many as the screen's first page, and all.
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

} // namespace

int main(int argc, char **argv)
{
    return history::RunHistoryProgram(argc, argv, "bench_firstpage", {3}, [](int, TestSession &session, PGconn *admin,
                                                                             double built) {
        g_task = GetTaskDate();
        printf("FirstPage/three years of a 2,000-room resort: %s (built in %.0f s)\n",
               qPrintable(history::Shape(admin)), built);
        g_raw = RawClientSession(session.service());
        ShareOneServerCore(frmZZD000->dbsDB, g_raw);
        benchmark::RegisterBenchmark("FirstPage/DDS040 a year", FirstPage)
            ->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        if (!g_first.empty())
            printf("FirstPage/DDS040 a year: first %d rows in %.0f ms (median of %zu runs; goal under 1000 ms),"
                   " all %d rows in %.0f ms; libpq reading the first as many %.0f ms, all %.0f ms\n",
                   g_firstRows, median(g_first) * 1e3, g_first.size(), g_rows, median(g_whole) * 1e3,
                   median(g_libpqFirst) * 1e3, median(g_libpq) * 1e3);
        PQfinish(g_raw);
    });
}
