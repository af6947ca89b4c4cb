// Filling the grid from a query's rows and recomputing its footers, beside copying the
// same cells into a plain std::vector<std::string>. After the library's runs, the fill of
// 100,000 rows handed over from the query with their footers, beside the plain copy in
// alternating rounds; goal: the grid within 1 s (a long list a screen fills).
//
//   bench_grid                      the timings (Google Benchmark flags apply)
//   bench_grid --peak               peak memory of both, each measured in a fresh process
//   bench_grid --peak=grid|copy [--rows=N]   one such measurement
#include "platform/DataSet.h"
#include "platform/RealGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 20;
constexpr int kSumColumns[] = {3, 8, 13, 18};

// Cells of the kinds a room list carries: dates, room numbers, guest names, amounts,
// codes and a remark, each text its own allocation as the query reads it.
DataSet makeRows(int rows)
{
    static const QString names[] = {QStringLiteral("홍길동"), QStringLiteral("김영희"),
                                    QStringLiteral("이순신"), QStringLiteral("Smith John")};
    DataSet data;
    std::vector<FieldDef> fields;
    for (int c = 0; c < kColumns; ++c)
        fields.push_back({QStringLiteral("F%1").arg(c)});
    data.setFields(std::move(fields));
    data.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        DataSet::Row row(kColumns);
        for (int c = 0; c < kColumns; ++c) {
            switch (c % 5) {
            case 0:
                row[size_t(c)] = QStringLiteral("2024%1%2")
                                     .arg(1 + r % 12, 2, 10, QChar(u'0'))
                                     .arg(1 + r % 28, 2, 10, QChar(u'0'));
                break;
            case 1:
                row[size_t(c)] = QString::number(1000 + (r * 7 + c) % 9000);
                break;
            case 2:
                row[size_t(c)] = names[(r + c) % 4] + QString::number(r % 10);
                break;
            case 3:
                row[size_t(c)] = QString::number(qint64(r) * 1237 % 98765431 + c);
                break;
            default:
                row[size_t(c)] = (r + c) % 3 ? QStringLiteral("DA%1").arg(r % 1000, 3, 10, QChar(u'0'))
                                             : QStringLiteral("객실 변경 요청 - 고객 %1번 문의").arg(r);
            }
        }
        data.appendRow(std::move(row));
    }
    return data;
}

const DataSet &rowsOf(int rows)
{
    static std::map<int, DataSet> cache;
    auto it = cache.find(rows);
    if (it == cache.end())
        it = cache.emplace(rows, makeRows(rows)).first;
    return it->second;
}

void defineColumns(TRealGrid &grid)
{
    for (int c = 0; c < kColumns; ++c)
        grid.addColumn(QStringLiteral("열%1").arg(c));
    grid.column(0).setFooterKind(FooterKind::Count);
    for (int c : kSumColumns)
        grid.column(c)
            .setDataType(FieldType::Integer)
            .setDisplayFormat(QStringLiteral("#,##0"))
            .setFooterKind(FooterKind::Sum);
    grid.setFooterVisible(true);
}

void fillGrid(TRealGrid &grid, const DataSet &data)
{
    grid.loadRows(data, RowStatus::Modified);
    grid.recalcFooters();
}

std::vector<std::string> plainCopy(const DataSet &data)
{
    std::vector<std::string> cells;
    cells.reserve(size_t(data.recordCount()) * kColumns);
    for (int r = 0; r < data.recordCount(); ++r)
        for (const QString &v : data.row(r))
            cells.push_back(v.toStdString());
    return cells;
}

// As FillGridFromQuery does it: the query's rows are handed over (the copy that stands
// in for the query reading them is not timed), then the footers.
void BM_GridFillFromQuery(benchmark::State &state)
{
    const DataSet &data = rowsOf(int(state.range(0)));
    TRealGrid grid;
    defineColumns(grid);
    for (auto _ : state) {
        state.PauseTiming();
        DataSet fromQuery = data;
        state.ResumeTiming();
        grid.loadRows(std::move(fromQuery), RowStatus::Modified);
        grid.recalcFooters();
        benchmark::DoNotOptimize(grid.footerValue(kSumColumns[0]));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kColumns);
}
BENCHMARK(BM_GridFillFromQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The grid copying every cell from rows that stay (no handing over).
void BM_GridFillAndFooters(benchmark::State &state)
{
    const DataSet &data = rowsOf(int(state.range(0)));
    TRealGrid grid;
    defineColumns(grid);
    for (auto _ : state) {
        fillGrid(grid, data);
        benchmark::DoNotOptimize(grid.footerValue(kSumColumns[0]));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kColumns);
}
BENCHMARK(BM_GridFillAndFooters)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The two halves apart, to see where the time goes.
void BM_GridFillOnly(benchmark::State &state)
{
    const DataSet &data = rowsOf(int(state.range(0)));
    TRealGrid grid;
    defineColumns(grid);
    for (auto _ : state)
        grid.loadRows(data, RowStatus::Modified);
}
BENCHMARK(BM_GridFillOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GridFootersOnly(benchmark::State &state)
{
    const DataSet &data = rowsOf(int(state.range(0)));
    TRealGrid grid;
    defineColumns(grid);
    grid.loadRows(data, RowStatus::Modified);
    for (auto _ : state)
        grid.recalcFooters();
}
BENCHMARK(BM_GridFootersOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainStringCopy(benchmark::State &state)
{
    const DataSet &data = rowsOf(int(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> cells = plainCopy(data);
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kColumns);
}
BENCHMARK(BM_PlainStringCopy)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- peak memory ----

long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetPeak()
{
    // "5" resets the peak resident set size (VmHWM) to the current one
    if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd; // large blocks are mapped apart from the heap
}

// One measurement in this process: the source rows are built first, then the peak is
// reset and the grid fill (or the copy) runs. Reports the peak resident set above the
// source, and the heap the result keeps once the source rows are gone.
int measurePeak(const QString &what, int rows)
{
    const size_t heap0 = heapInUse();
    auto *data = new DataSet(makeRows(rows));
    malloc_trim(0);
    resetPeak();
    const long rssBefore = statusKb("VmRSS:");
    const size_t heapBefore = heapInUse();
    TRealGrid *grid = nullptr;
    std::vector<std::string> *copy = nullptr;
    if (what == QLatin1String("grid")) {
        grid = new TRealGrid;
        defineColumns(*grid);
        fillGrid(*grid, *data);
    } else {
        copy = new std::vector<std::string>(plainCopy(*data));
    }
    const long peak = statusKb("VmHWM:");
    const size_t heapAfter = heapInUse();
    delete data;
    const size_t kept = heapInUse() - heap0;
    std::printf("%s rows=%d peak_rss_above_source_kb=%ld heap_added_kb=%zu heap_kept_without_source_kb=%zu\n",
                qPrintable(what), rows, peak - rssBefore, (heapAfter - heapBefore) / 1024, kept / 1024);
    delete grid;
    delete copy;
    return 0;
}

int peakBoth(const QString &program, int rows)
{
    for (const char *what : {"grid", "copy"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(program, {QStringLiteral("--peak=%1").arg(QLatin1String(what)),
                          QStringLiteral("--rows=%1").arg(rows)});
        p.waitForFinished(-1);
    }
    return 0;
}

// The fill of `rows` rows handed over with their footers and the plain copy, each timed
// alone, in alternating rounds; the medians and the goal line.
void fillBesideCopy(int rows)
{
    const DataSet &data = rowsOf(rows);
    TRealGrid grid;
    defineColumns(grid);
    std::vector<double> fill, copy;
    const auto seconds = [](auto &&run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (int round = 0; round < 8; ++round) {
        DataSet fromQuery = data;
        const auto fillOnce = [&] {
            grid.loadRows(std::move(fromQuery), RowStatus::Modified);
            grid.recalcFooters();
            benchmark::DoNotOptimize(grid.footerValue(kSumColumns[0]));
        };
        const auto copyOnce = [&] {
            std::vector<std::string> cells = plainCopy(data);
            benchmark::DoNotOptimize(cells.data());
        };
        double f = 0, c = 0;
        if (round % 2 == 0) {
            f = seconds(fillOnce);
            c = seconds(copyOnce);
        } else {
            c = seconds(copyOnce);
            f = seconds(fillOnce);
        }
        if (round > 0) { // the first round warms the heap
            fill.push_back(f);
            copy.push_back(c);
        }
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf(
        "Grid/fill of %d rows with footers: %.0f ms (median of %zu rounds; goal under 1000 ms), the plain"
        " copy of their cells beside it %.0f ms\n",
        rows, median(fill) * 1e3, fill.size(), median(copy) * 1e3);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    int rows = 100000;
    QString peak;
    bool both = false;
    for (const QString &a : args) {
        if (a.startsWith(QLatin1String("--rows=")))
            rows = a.mid(7).toInt();
        both = both || a == QLatin1String("--peak");
        if (a.startsWith(QLatin1String("--peak=")))
            peak = a.mid(7);
    }
    if (both)
        return peakBoth(QApplication::applicationFilePath(), rows);
    if (!peak.isEmpty())
        return measurePeak(peak, rows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fillBesideCopy(100000);
    return 0;
}
