// The closing reports of a big resort over its history (History.h: 2,000 rooms, their
// stays, reservations, nightly rates, room charges and check-outs, the reservations still to
// arrive and the closed days before the business date with their aggregates), its printing
// rules holding every group, at one year and at three. Measured: every group of one date
// printed in one run through the screen to the PDF printer, in seconds, and the program's
// peak memory; then each group alone (goal under 1 s) on three years; and the pages the
// print of every group reads on each history (the growth goal: at most 1.2 times as many
// on three years as on one).
#include "BenchSupport.h"
#include "TestDb.h"
#include "History.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DES040.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <vector>

namespace {

std::vector<double> g_print, g_rooms;
QString g_file;
// each group printed alone, by its check box's report id
const QStringList kGroups{"DEP010", "DEP110", "DEP143", "DEP144", "DEP145",
                          "DEP210", "DEP220", "DEP310", "DEP410"};
std::map<QString, std::vector<double>> g_groups;

// The place's English name, its membership-hotel mark and its printing rules.
void prepare(PGconn *admin)
{
    RawFixture(admin, QStringLiteral(
                          "UPDATE JA010MS SET UPJANG_ENG_NAME = 'BENCH RESORT' WHERE UPJANG_CODE = '1009';"
                          "UPDATE DZ010MS SET MEMBERSHIP_HOTEL = 'Y' WHERE UPJANG_CODE = '1009';"
                          "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4)"
                          " VALUES ('DE006', '1009', '벤치리조트', 'Y', 'Y', 'BENCH', '4');"));
}

// Every group of the day before the business date printed once; false when nothing was.
bool printOnce()
{
    TfrmDES040 s;
    s.show();
    s.medTaskDate->setValue(AddDays(GetTaskDate(), -1));
    s.bbtPrint->click();
    return !s.LastPrintFile.isEmpty();
}

// Range 0: every group; 1: the daily rooms reports alone; 2 on: the group kGroups[n - 2] alone.
void PrintAll(benchmark::State &state)
{
    const int range = int(state.range(0));
    const QString alone = range == 1 ? QStringLiteral("DEP410") : range >= 2 ? kGroups[range - 2] : QString();
    for (auto _ : state) {
        TfrmDES040 s;
        s.show();
        if (!alone.isEmpty())
            for (QCheckBox *c : s.findChildren<QCheckBox *>())
                c->setChecked(c->objectName() == QStringLiteral("ckb") + alone);
        s.medTaskDate->setValue(AddDays(GetTaskDate(), -1));
        const auto start = std::chrono::steady_clock::now();
        s.bbtPrint->click();
        const double seconds = SecondsSince(start);
        if (s.LastPrintFile.isEmpty()) {
            state.SkipWithError("nothing printed");
            break;
        }
        state.SetIterationTime(seconds);
        (range == 0 ? g_print : range == 1 ? g_rooms : g_groups[alone]).push_back(seconds);
        if (range == 0)
            g_file = s.LastPrintFile;
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::map<int, history::Reads> pages;
    std::map<int, double> seconds;
    const int status = history::RunHistoryProgram(
        argc, argv, "bench_closingreports", {1, 3},
        [&](int years, TestSession &, PGconn *admin, double built) {
            prepare(admin);
            printf("ClosingReports/%d year(s) of a 2,000-room resort: %s, %s check-outs (built in %.0f s)\n",
                   years, qPrintable(history::Shape(admin)), qPrintable(history::Count(admin, "DC012MH")),
                   built);
            if (!printOnce()) // the first print: each statement planned once
                throw EAppError(QStringLiteral("nothing printed"));
            pages[years] = history::SessionReads(admin, frmZZD000->dbsDB, [&] {
                const auto start = std::chrono::steady_clock::now();
                printOnce();
                seconds[years] = SecondsSince(start);
            });
            if (years != 3)
                return;
            benchmark::RegisterBenchmark("ClosingReports/Resort2000Rooms", PrintAll)
                ->Arg(0)
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("ClosingReports/DailyRoomsReports", PrintAll)
                ->Arg(1)
                ->Iterations(3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            for (int i = 0; i < kGroups.size(); ++i)
                benchmark::RegisterBenchmark(("ClosingReports/" + kGroups[i].toStdString()).c_str(), PrintAll)
                    ->Arg(2 + i)
                    ->Iterations(3)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            RunBenchmarks();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            if (!g_print.empty())
                printf(
                    "ClosingReports/every group of one date of a 2,000-room resort with three years of closed days, to PDF (%lld KB): %.2f s (median of %zu runs), peak memory %.0f MB\n",
                    QFileInfo(g_file).size() / 1024, median(g_print), g_print.size(),
                    usage.ru_maxrss / 1024.0);
            if (!g_rooms.empty())
                printf(
                    "ClosingReports/the daily rooms reports alone (DEP410-DEP413 of every room outlet): %.2f s (median of %zu runs)\n",
                    median(g_rooms), g_rooms.size());
            for (const QString &id : kGroups)
                if (const auto it = g_groups.find(id); it != g_groups.end() && !it->second.empty())
                    printf("ClosingReports/%s alone: %.2f s (median of %zu runs; goal under 1 s)\n",
                           qPrintable(id), median(it->second), it->second.size());
            history::PrintGrowth(QStringLiteral("ClosingReports/every group of one date"), pages[1], pages[3],
                                 seconds[1], seconds[3]);
        });
    return status;
}
