// Room status at resort size: a place of 2,000 rooms with three months of reservations
// (about 70 % booked, one to four nights, one to three rooms each), 1,400 rooms in house,
// rooms out of order and held. Measured: the forecast recount of 101 days (ten days back,
// ninety ahead) through the popup's path in one transaction, goal under 5 s; and the
// room-status inquiry of all 2,000 rooms into its grid.
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "roomstatus/DBH030.h"
#include "roomstatus/DBS050.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <chrono>
#include <vector>

namespace {

const QString kPlace = QStringLiteral("1009");
std::vector<double> g_recount, g_inquiry;
int g_rows = 0;

void adminExec(PGconn *admin, const QString &sql)
{
    PGresult *res = PQexec(admin, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(res);
    PQclear(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(admin)));
}

// The resort: buildings 70-89, floors 0-9, ten rooms a floor.
void buildResort(PGconn *admin)
{
    adminExec(
        admin,
        QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1009', '벤치리조트', '10');"
            "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) SELECT '1009', TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001';"
            "INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE)"
            " SELECT '1009', B::TEXT || F::TEXT || LPAD(N::TEXT, 2, '0'), (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + (B + F + N) % 6],"
            "        'MV', CASE WHEN N <= 7 THEN 'F' ELSE 'V' END, CASE WHEN N = 9 THEN 'D' ELSE 'C' END,"
            "        CASE WHEN N = 10 THEN '02' ELSE '01' END"
            "   FROM generate_series(70, 89) B, generate_series(0, 9) F, generate_series(1, 10) N;"
            // in house: seven rooms of ten, arrived up to three days ago, leaving within four days
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
            "                     CHECKOUT_DATE, OUT_YN)"
            " SELECT '1009', '98' || LPAD(ROW_NUMBER() OVER (ORDER BY R.ROOM_NO)::TEXT, 8, '0'), 1, R.ROOM_NO, R.ROOM_TYPE,"
            "        '벤치투숙', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - (ASCII(SUBSTR(R.ROOM_NO, 5)) % 4), 'YYYYMMDD'),"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 1 + (ASCII(SUBSTR(R.ROOM_NO, 4)) % 4), 'YYYYMMDD'), 'N'"
            "   FROM DZ020MS R, DZ010MS P"
            "  WHERE R.UPJANG_CODE = '1009' AND R.ROOM_STAT = 'F' AND P.UPJANG_CODE = '1009';"
            // three months of reservations: about 1,400 room nights a day
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
            "                     CHECKIN_DATE, CHECKOUT_DATE, GUEST_NAME)"
            " SELECT '97' || LPAD(G::TEXT, 8, '0'), '1009', (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + G % 6],"
            "        CASE WHEN G % 10 = 0 THEN '02' ELSE '01' END, CASE WHEN G % 7 = 0 THEN 'U' ELSE 'R' END,"
            "        1 + G % 3, 0,"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + G % 92, 'YYYYMMDD'),"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + G % 92 + 1 + G % 4, 'YYYYMMDD'), '벤치예약'"
            "   FROM generate_series(1, 20000) G, DZ010MS P WHERE P.UPJANG_CODE = '1009';"
            // out of order: a defect period and order blocks; holds
            "INSERT INTO DG030MS (ROOM_NO, DATE_FROM, DATE_TO, BROKEN_STATE)"
            " SELECT R.ROOM_NO, P.TASK_DATE, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 30, 'YYYYMMDD'), '1'"
            "   FROM DZ020MS R, DZ010MS P WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '7_010' AND P.UPJANG_CODE = '1009';"
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, BLOCK_STAT, DATE_FROM, DATE_TO)"
            " SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + D, 'YYYYMMDD'), R.ROOM_NO, '1009', 'O', P.TASK_DATE,"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 13, 'YYYYMMDD')"
            "   FROM DZ020MS R, DZ010MS P, generate_series(0, 13) D"
            "  WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '8_009' AND P.UPJANG_CODE = '1009';"
            "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, CANCEL_YN)"
            " SELECT '1009', P.TASK_DATE, ROW_NUMBER() OVER (ORDER BY R.ROOM_NO), R.ROOM_NO,"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 5, 'YYYYMMDD'),"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 40, 'YYYYMMDD'), 'N'"
            "   FROM DZ020MS R, DZ010MS P WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '_9_08' AND P.UPJANG_CODE = '1009';"
            "ANALYZE;"));
}

void Recount101Days(benchmark::State &state)
{
    const QString task = GetTaskDate();
    TimedSaves(state, g_recount, [&](const WriteAuthor &author) {
        RecountForecast(kPlace, AddDays(task, -10), AddDays(task, 90), author);
    });
}

void RoomStatusInquiry(benchmark::State &state)
{
    TfrmDBS050 screen;
    ShowScreen(screen);
    // every room on the grid: the first page with the search, the rest from the event loop
    TimedRuns(state, g_inquiry, [&] {
        screen.popHotkeySearch->trigger();
        while (screen.cdsQuery.fetching())
            QCoreApplication::processEvents();
    });
    g_rows = screen.rgrGrid->rowCount();
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_roomstatus", [](TestSession &session) {
        PGconn *admin = RawAdminSession(session.service());
        buildResort(admin);
        PQfinish(admin);
        CurUpjangCode = kPlace;
        ProveBenchOperator(QStringLiteral("90001"), QStringLiteral("admin01"));

        benchmark::RegisterBenchmark("RoomStatus/Recount101Days", Recount101Days)
            ->Iterations(5)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RoomStatus/Inquiry2000Rooms", RoomStatusInquiry)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        if (!g_recount.empty())
            printf(
                "RoomStatus/recount of 101 days, 2,000 rooms, 20,000 reservations: %.0f ms (median of %zu runs;"
                " goal under 5000 ms)\n",
                median(g_recount) * 1e3, g_recount.size());
        if (!g_inquiry.empty())
            printf("RoomStatus/room-status inquiry into the grid: %d rows in %.0f ms (median of %zu runs)\n",
                   g_rows, median(g_inquiry) * 1e3, g_inquiry.size());
    });
}
