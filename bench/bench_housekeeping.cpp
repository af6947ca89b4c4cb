// The cleaning board of a 2,000-room place: the search into the filled grid, and a save of
// 500 changed rooms through the board's save path (the changes recorded, one transaction,
// one procedure call per room, the commit and its bookkeeping) beside the same 500 calls
// sent straight through libpq in one transaction. Goal: the save path at most 1.5 times
// raw libpq. The password, asked once per save whatever its size, is left out of both.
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
#include <vector>

namespace {

const QString kPlace = QStringLiteral("1009");
constexpr int kChanged = 500;
const char *const CallRaw = "SELECT AERROR_MSG FROM PR_DGI010_01(AUPJANG_CODE => $1, AROOM_NO => $2,"
                            " ACLEAN_STAT => $3, ACLEAN_TYPE => $4, AU_EMP_NO => $5, AU_IP => $6)";

// The board with its save runner reachable without the password.
class BenchBoard : public TfrmDGI010
{
public:
    void search() { bbtSearch->click(); }
    // The first kChanged rooms set to `clean`, as typed into the cells.
    void change(const QString &clean)
    {
        for (int r = 0; r < kChanged; ++r)
            rgrGrid->setCells(3, r, clean);
        // one change recorded per room, as the cell's edit records it
        if (ChangeGrid->recordCount() == 0)
            for (int r = 0; r < kChanged; ++r)
                RecordRowChange(RowStatus::Modified, r);
    }
    int recorded() const { return ChangeGrid->recordCount(); }
    void save()
    {
        SaveOptions steps;
        steps.confirm = SaveOptions::Confirm::Given;
        SaveRecordedChanges(std::move(steps));
    }
};

BenchBoard *g_board = nullptr;
PGconn *g_raw = nullptr;
QStringList g_rooms;
std::vector<double> g_search, g_save, g_rawSave;
int g_rows = 0;
bool g_dirty = false;

// Buildings 70-89, floors 0-9, ten rooms a floor; some blocks of the business date and
// assignments ahead, so the board's joins have rows to find.
void buildResort(PGconn *admin)
{
    RawFixture(admin, QStringLiteral(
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
        "ANALYZE;"));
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
        const double s = SecondsSince(start);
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
        for (int r = 0; r < kChanged; ++r)
            g_rooms << g_board->rgrGrid->cellValue(0, r);
}

void BoardSave(benchmark::State &state)
{
    loadRooms();
    for (auto _ : state) {
        state.PauseTiming();
        g_dirty = !g_dirty;
        g_board->change(g_dirty ? QStringLiteral("D") : QStringLiteral("C"));
        if (g_save.empty())
            fprintf(stderr, "bench_housekeeping: %d changes recorded\n", g_board->recorded());
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        g_board->save();
        const double s = SecondsSince(start);
        state.SetIterationTime(s);
        g_save.push_back(s);
        if (!g_board->SaveSucceeded)
            state.SkipWithError("the save failed");
    }
}

void RawSave(benchmark::State &state)
{
    loadRooms();
    const QByteArray place = kPlace.toUtf8(), kind = QStringLiteral("퇴실청소").toUtf8();
    for (auto _ : state) {
        g_dirty = !g_dirty;
        const QByteArray clean = g_dirty ? "D" : "C";
        const auto start = std::chrono::steady_clock::now();
        QByteArray error;
        bool ok = RawExec(g_raw, "BEGIN", {}, error);
        for (int r = 0; r < kChanged && ok; ++r)
            ok = RawExec(g_raw, CallRaw, {place, g_rooms[r].toUtf8(), clean, kind, "90001", "10.0.0.1"}, error);
        ok = RawExec(g_raw, ok ? "COMMIT" : "ROLLBACK", {}, error) && ok;
        const double s = SecondsSince(start);
        state.SetIterationTime(s);
        g_rawSave.push_back(s);
        if (!ok)
            state.SkipWithError(error.constData());
    }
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
        g_raw = RawClientSession(session.service());

        BenchBoard board;
        ShowScreen(board);
        g_board = &board;

        benchmark::RegisterBenchmark("Board/Search2000Rooms", BoardSearch)
            ->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Board/Save500Rooms/SavePath", BoardSave)
            ->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Board/Save500Rooms/RawLibpq", RawSave)
            ->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        if (!g_search.empty())
            printf("Board/search of a 2,000-room place into the grid: %d rows in %.0f ms (median of %zu runs)\n", g_rows,
                   median(g_search) * 1e3, g_search.size());
        const double path = median(g_save), raw = median(g_rawSave);
        if (path > 0 && raw > 0)
            printf("Board/save of %d changed rooms: save path %.1f ms, raw libpq %.1f ms, ratio %.2f"
                   " (medians of %zu runs; goal at most 1.5)\n",
                   kChanged, path * 1e3, raw * 1e3, path / raw, std::min(g_save.size(), g_rawSave.size()));
        PQfinish(g_raw);
    });
}
