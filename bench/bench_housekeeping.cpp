// The cleaning board of a 2,000-room place: the search into the filled grid, and a save of
// 500 changed rooms through the board's save path beside the same 500 procedure calls sent
// straight through libpq. Goal: the save path at most 1.5 times raw libpq.
//
// What is compared. The save path is the board's own save through the grid base
// (SaveRecordedChanges, RunSave) with the steps its save command gives, the password left
// out (asked once per save whatever its size; the operator is proven before, as after an
// earlier save): the night-audit lock test, the base's row checks, the changes recorded in
// the grid sent as one procedure call per room in one transaction (queued and sent in
// batches, as the board does), the commit with its bookkeeping and the status line. The
// board's reload after a save is a search, measured by the search benchmark. Raw libpq is one
// transaction with the same 500 calls in libpq's pipeline mode, as the board sends them: the
// statement parsed once, the calls bound to it in batches of 100. Both are sessions of the client's role over
// the same socket of the same server, with the same session settings and an operator
// proven on each (so the procedure does the same work), and both flip the same 500 rooms
// between dirty and clean. The two sides run interleaved, 15 rounds of each (after one
// warm-up round each), the side that goes first alternating, so a load that changes on a
// shared machine falls on both; the summary prints each side's median with its quartiles
// and extremes, the ratio of the medians and the median of the rounds' own ratios, and
// each side's client CPU (which the server's waits do not touch). tools/bench runs it on a
// cluster of its own started as the test cluster is (fsync and synchronous_commit off).
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "housekeeping/DGI010.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>

#include <chrono>
#include <ctime>
#include <vector>

namespace {

const QString kPlace = QStringLiteral("1009");
constexpr int kChanged = 500;
constexpr int kRounds = 15;
const char *const CallRaw = "SELECT AERROR_MSG FROM PR_DGI010_01(AUPJANG_CODE => $1, AROOM_NO => $2,"
                            " ACLEAN_STAT => $3, ACLEAN_TYPE => $4, AU_EMP_NO => $5, AU_IP => $6,"
                            " AORI_ROOM_STAT => $7, AORI_CLEAN_STAT => $8)";
// The column of the clean status as the board read it.
constexpr int kReadCleanCol = 16;

// The changed rooms' statuses as they stand (the last save's, whichever side made it).
QStringList g_roomStat, g_roomClean;

// The board with its save runner reachable without the password.
class BenchBoard : public TfrmDGI010
{
public:
    void search() { bbtSearch->click(); }
    // The first kChanged rooms set to `clean`, as typed into the cells.
    void change(const QString &clean)
    {
        // the board shows each room as it stands, as a clerk's board read after the last
        // save would: the save sends that as read
        for (int r = 0; r < kChanged; ++r) {
            rgrGrid->setCells(kReadCleanCol, r, g_roomClean[r]);
            rgrGrid->setCells(3, r, clean);
        }
        // one change recorded per room, as the cell's edit records it
        if (ChangeGrid->recordCount() == 0)
            for (int r = 0; r < kChanged; ++r)
                RecordRowChange(RowStatus::Modified, r);
    }
    int recorded() const { return ChangeGrid->recordCount(); }
    // The base's save as the save command runs it, the operator confirmed before.
    bool save()
    {
        SaveOptions steps;
        steps.nightAuditDate = TaskDate;
        steps.checks = [this] {
            rgrGrid->post();
            return CheckData() && CheckDuplicateKey();
        };
        steps.confirm = SaveOptions::Confirm::Given;
        return SaveRecordedChanges(std::move(steps));
    }
};

BenchBoard *g_board = nullptr;
PGconn *g_raw = nullptr;
QStringList g_rooms;
std::vector<double> g_search;
int g_rows = 0;
bool g_dirty = false;
bool g_warm = false;

// One side's runs: wall time and the client's CPU time, in seconds.
struct Side
{
    std::vector<double> wall, cpu;
};
Side g_path, g_rawSide;
std::vector<double> g_ratios; // path / raw of each round

// Buildings 70-89, floors 0-9, ten rooms a floor; some blocks of the business date and
// assignments ahead, so the board's joins have rows to find; and a month of the board's
// history, as a place in use has it. Without that history the saves start on an empty
// table, and whichever session plans the procedure's statements first keeps a scan of the
// whole table that the thousands of rows the rounds add soon make slow, while the other
// plans on the grown table: the two sides would not run the same statements.
void buildResort(PGconn *admin)
{
    RawFixture(
        admin,
        QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1009', '벤치리조트', '10');"
            "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) SELECT '1009', TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001';"
            "INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE,"
            "                     CHECKIN_DATE, CHECKOUT_DATE)"
            " SELECT '1009', B::TEXT || F::TEXT || LPAD(N::TEXT, 2, '0'), (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + (B + F + N) % 6],"
            "        'MV', CASE WHEN N <= 6 THEN 'F' WHEN N = 7 THEN 'E' ELSE 'V' END, CASE WHEN N % 3 = 0 THEN 'D' ELSE 'C' END,"
            "        '01', P.TASK_DATE, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 2, 'YYYYMMDD')"
            "   FROM generate_series(70, 89) B, generate_series(0, 9) F, generate_series(1, 10) N, DZ010MS P"
            "  WHERE P.UPJANG_CODE = '1001';"
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, REMARKS)"
            " SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + D, 'YYYYMMDD'), R.ROOM_NO, '1009',"
            "        '96' || LPAD((ROW_NUMBER() OVER ())::TEXT, 8, '0'), 'A',"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + D, 'YYYYMMDD'),"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + D + 1, 'YYYYMMDD'), '벤치배정'"
            "   FROM DZ020MS R, DZ010MS P, generate_series(1, 5) D"
            "  WHERE R.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009' AND R.ROOM_STAT = 'V';"
            "INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE,"
            "                     MAID_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)"
            " SELECT '1009', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - D, 'YYYYMMDD'), R.ROOM_NO, 1, R.ROOM_TYPE,"
            "        R.ROOM_STAT, 'C', '퇴실청소', '90001', '90001', 'local', '90001', 'local'"
            "   FROM DZ020MS R, DZ010MS P, generate_series(1, 30) D"
            "  WHERE R.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009';"
            "ANALYZE;"));
}

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BoardSearch(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (g_board->rgrGrid->rowCount() > 0)
            g_board->popHotkeyCancel->trigger();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        g_board->search();
        const double s = since(start);
        state.SetIterationTime(s);
        g_search.push_back(s);
        g_rows = g_board->rgrGrid->rowCount();
    }
}

// The board searched and the rooms the saves change, once.
void loadRooms()
{
    if (g_board->rgrGrid->rowCount() == 0)
        g_board->search();
    if (g_rooms.isEmpty())
        for (int r = 0; r < kChanged; ++r) {
            g_rooms << g_board->rgrGrid->cellValue(0, r);
            g_roomStat << g_board->rgrGrid->cellValue(1, r);
            g_roomClean << g_board->rgrGrid->cellValue(3, r);
        }
}

// One save of the board's 500 rooms, flipping them; false when it failed.
bool pathSave(double &wall, double &cpu)
{
    g_dirty = !g_dirty;
    g_board->change(g_dirty ? QStringLiteral("D") : QStringLiteral("C"));
    // the typed cells painted, as the event loop paints them while the clerk types
    QCoreApplication::processEvents();
    if (g_path.wall.empty() && !g_warm)
        fprintf(stderr, "bench_housekeeping: %d changes recorded\n", g_board->recorded());
    const double cpu0 = cpuNow();
    const auto start = std::chrono::steady_clock::now();
    const bool saved = g_board->save();
    wall = since(start);
    cpu = cpuNow() - cpu0;
    if (saved)
        g_roomClean.fill(g_dirty ? QStringLiteral("D") : QStringLiteral("C"));
    return saved;
}

// The same 500 calls through libpq in one transaction, sent as the board sends them: in
// libpq's pipeline mode, the statement parsed once and every call bound to it, in batches
// of 100 each read up to its sync point; false (and why) when one failed.
bool rawSave(double &wall, double &cpu, QByteArray &error)
{
    static const QByteArray place = kPlace.toUtf8(), kind = QStringLiteral("퇴실청소").toUtf8();
    constexpr int kBatch = 100;
    const QByteArray author = BoundOperatorEmpNo.toUtf8();
    std::vector<QByteArray> rooms, stats, read;
    for (int r = 0; r < kChanged; ++r) {
        rooms.push_back(g_rooms[r].toUtf8());
        stats.push_back(g_roomStat[r].toUtf8());
        read.push_back(g_roomClean[r].toUtf8());
    }
    g_dirty = !g_dirty;
    const QByteArray clean = g_dirty ? "D" : "C";
    const double cpu0 = cpuNow();
    const auto start = std::chrono::steady_clock::now();
    bool ok = RawExec(g_raw, "BEGIN", {}, error) && PQenterPipelineMode(g_raw) == 1 &&
              PQsendPrepare(g_raw, "", CallRaw, 0, nullptr) == 1;
    // the answers up to the batch's sync point: a failed call or a refusal ends the save
    const auto drain = [&] {
        for (;;) {
            PGresult *res = PQgetResult(g_raw);
            if (!res) {
                if (PQstatus(g_raw) != CONNECTION_OK)
                    return false;
                continue;
            }
            const ExecStatusType st = PQresultStatus(res);
            if (st == PGRES_PIPELINE_SYNC) {
                PQclear(res);
                return ok;
            }
            if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
                if (ok)
                    error = PQresultErrorMessage(res);
                ok = false;
            } else if (st == PGRES_TUPLES_OK && PQntuples(res) > 0 && !PQgetisnull(res, 0, 0) &&
                       *PQgetvalue(res, 0, 0)) {
                if (ok)
                    error = PQgetvalue(res, 0, 0);
                ok = false;
            }
            PQclear(res);
        }
    };
    for (int from = 0; ok && from < kChanged; from += kBatch) {
        for (int r = from; ok && r < std::min(kChanged, from + kBatch); ++r) {
            const char *values[] = {place.constData(),
                                    rooms[size_t(r)].constData(),
                                    clean.constData(),
                                    kind.constData(),
                                    author.constData(),
                                    "10.0.0.1",
                                    stats[size_t(r)].constData(),
                                    read[size_t(r)].constData()};
            ok = PQsendQueryPrepared(g_raw, "", 8, values, nullptr, nullptr, 0) == 1;
        }
        ok = ok && PQpipelineSync(g_raw) == 1;
        ok = drain() && ok;
    }
    PQexitPipelineMode(g_raw);
    ok = RawExec(g_raw, ok ? "COMMIT" : "ROLLBACK", {}, error) && ok;
    wall = since(start);
    cpu = cpuNow() - cpu0;
    if (ok)
        g_roomClean.fill(QString::fromLatin1(clean));
    return ok;
}

// Each iteration is one round: the save path and raw libpq, the first side alternating.
// The iteration's time is the save path's; the raw side and the ratio are counters.
void SaveRounds(benchmark::State &state)
{
    loadRooms();
    QByteArray error;
    double wall = 0, cpu = 0;
    if (!g_warm) {
        // each session's first calls compile the procedure and plan its statements
        if (!pathSave(wall, cpu) || !rawSave(wall, cpu, error)) {
            state.SkipWithError("the warm-up save failed");
            return;
        }
        g_warm = true;
    }
    std::vector<double> path, raw;
    for (auto _ : state) {
        const bool pathFirst = (g_path.wall.size() % 2) == 0;
        double pw = 0, pc = 0, rw = 0, rc = 0;
        bool ok = true;
        for (int leg = 0; leg < 2 && ok; ++leg)
            ok = (leg == 0) == pathFirst ? pathSave(pw, pc) : rawSave(rw, rc, error);
        if (!ok) {
            state.SkipWithError(error.isEmpty() ? "the save failed" : error.constData());
            break;
        }
        state.SetIterationTime(pw);
        g_path.wall.push_back(pw);
        g_path.cpu.push_back(pc);
        g_rawSide.wall.push_back(rw);
        g_rawSide.cpu.push_back(rc);
        g_ratios.push_back(pw / rw);
        path.push_back(pw);
        raw.push_back(rw);
    }
    if (!path.empty()) {
        state.counters["raw_ms"] = median(raw) * 1e3;
        state.counters["ratio"] = median(path) / median(raw);
    }
}

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1) + 0.5)];
}

void printSide(const char *name, const Side &side)
{
    printf(
        "  %-10s wall %7.1f ms (quartiles %.1f-%.1f, range %.1f-%.1f), client CPU %6.1f ms (range %.1f-%.1f)\n",
        name, median(side.wall) * 1e3, quantile(side.wall, 0.25) * 1e3, quantile(side.wall, 0.75) * 1e3,
        quantile(side.wall, 0) * 1e3, quantile(side.wall, 1) * 1e3, median(side.cpu) * 1e3,
        quantile(side.cpu, 0) * 1e3, quantile(side.cpu, 1) * 1e3);
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_housekeeping", [](TestSession &session) {
        PGconn *admin = RawAdminSession(session.service());
        buildResort(admin);
        PQfinish(admin);
        CurUpjangCode = kPlace;
        // the save writes as the operator the password proved
        ProveBenchOperator(QStringLiteral("90001"), QStringLiteral("admin01"));
        // the raw session proves the same operator, so the procedure finds him as on the other
        g_raw = RawClientSession(session.service(), "admin01");
        ShareOneServerCore(frmZZD000->dbsDB, g_raw);

        BenchBoard board;
        board.resize(1280, 760);
        board.show();
        QCoreApplication::processEvents();
        g_board = &board;

        benchmark::RegisterBenchmark("Board/Search2000Rooms", BoardSearch)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Board/Save500Rooms/SavePathVsRawLibpq", SaveRounds)
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        if (!g_search.empty())
            printf(
                "Board/search of a 2,000-room place into the grid: %d rows in %.0f ms (median of %zu runs)\n",
                g_rows, median(g_search) * 1e3, g_search.size());
        if (!g_ratios.empty()) {
            const double path = median(g_path.wall), raw = median(g_rawSide.wall);
            printf(
                "Board/save of %d changed rooms, %zu interleaved rounds a side: ratio of medians %.2f, median of the"
                " rounds' ratios %.2f (range %.2f-%.2f); goal at most 1.5\n",
                kChanged, g_ratios.size(), path / raw, median(g_ratios), quantile(g_ratios, 0),
                quantile(g_ratios, 1));
            printSide("save path", g_path);
            printSide("raw libpq", g_rawSide);
            printf("  rounds (save path / raw libpq, ms; the first side alternating, the save path first):");
            for (size_t i = 0; i < g_ratios.size(); ++i)
                printf("%s %.0f/%.0f", i % 5 == 0 ? "\n   " : "", g_path.wall[i] * 1e3,
                       g_rawSide.wall[i] * 1e3);
            printf("\n");
        }
        PQfinish(g_raw);
    });
}
