// The day close of a busy day: a place of 2,000 rooms with 1,400 stays in the house,
// each with its night's rate and posted room charge, a minibar line on every fifth stay
// and a payment on every third, rooms out of order and held, and the day's arrivals,
// departures and reservations. Measured: the whole close (nine steps, the accounting
// transfer included) through the screen's path in one transaction, in seconds (goal under 1 s).
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "nightaudit/DEI020.h"
#include "platform/Errors.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>

#include <chrono>
#include <vector>

namespace {

const QString kPlace = QStringLiteral("1009");
std::vector<double> g_close;
QString g_counts;

// The resort's day: buildings 70-89, floors 0-9, ten rooms a floor; its audit started
// and its room charges posted.
void buildDay(PGconn *admin)
{
    RawFixture(admin, QStringLiteral(
        "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1009', '벤치리조트', '10');"
        "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) SELECT '1009', TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001';"
        "INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE)"
        " SELECT '1009', B::TEXT || F::TEXT || LPAD(N::TEXT, 2, '0'), (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + (B + F + N) % 6],"
        "        'MV', CASE WHEN N <= 7 THEN 'F' ELSE 'V' END, 'C', CASE WHEN N = 10 THEN '02' ELSE '01' END"
        "   FROM generate_series(70, 89) B, generate_series(0, 9) F, generate_series(1, 10) N;"
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, CHECKIN_TYPE, MARKET_SEGMENT, NATION_CODE)"
        " SELECT '1009', '98' || LPAD(ROW_NUMBER() OVER (ORDER BY R.ROOM_NO)::TEXT, 8, '0'), 1, R.ROOM_NO, R.ROOM_TYPE,"
        "        '벤치투숙', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - (ASCII(SUBSTR(R.ROOM_NO, 5)) % 4), 'YYYYMMDD'),"
        "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 1 + (ASCII(SUBSTR(R.ROOM_NO, 4)) % 4), 'YYYYMMDD'), 'N',"
        "        (ARRAY['402', '201', '306', '900', '910', '102'])[1 + ASCII(SUBSTR(R.ROOM_NO, 3)) % 6],"
        "        1 + ASCII(SUBSTR(R.ROOM_NO, 5)) % 3, '1', '01', 'KR'"
        "   FROM DZ020MS R, DZ010MS P"
        "  WHERE R.UPJANG_CODE = '1009' AND R.ROOM_STAT = 'F' AND P.UPJANG_CODE = '1009';"
        "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT)"
        " SELECT A.UPJANG_CODE, A.RSV_NO, 1, P.TASK_DATE, 200000, 150000 + 10000 * (ASCII(SUBSTR(A.ROOM_NO, 5)) % 5)"
        "   FROM DA010MS A, DZ010MS P WHERE A.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009';"
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, NET_AMT, VAT_AMT,"
        "                     AUTO_RAISE_YN)"
        " SELECT T.UPJANG_CODE, T.RSV_NO, 1, T.USE_DATE, 1, 'D1001', T.UNIT_AMT, ROUND(T.UNIT_AMT / 1.1),"
        "        T.UNIT_AMT - ROUND(T.UNIT_AMT / 1.1), 'Y'"
        "   FROM DA030MS T WHERE T.UPJANG_CODE = '1009';"
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, NET_AMT, VAT_AMT)"
        " SELECT A.UPJANG_CODE, A.RSV_NO, 1, P.TASK_DATE, 2, 'D3001', 22000, 20000, 2000"
        "   FROM DA010MS A, DZ010MS P WHERE A.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009'"
        "    AND ASCII(SUBSTR(A.RSV_NO, 10)) % 5 = 0;"
        "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT)"
        " SELECT A.UPJANG_CODE, A.RSV_NO, 1, P.TASK_DATE, 1, '110', 100000"
        "   FROM DA010MS A, DZ010MS P WHERE A.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009'"
        "    AND ASCII(SUBSTR(A.RSV_NO, 10)) % 3 = 0;"
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
        "                     CHECKIN_DATE, CHECKOUT_DATE, GUEST_NAME)"
        " SELECT '97' || LPAD(G::TEXT, 8, '0'), '1009', (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + G % 6], '01',"
        "        CASE WHEN G % 9 = 0 THEN 'C' ELSE 'R' END, 1 + G % 3, 0,"
        "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + G % 30, 'YYYYMMDD'),"
        "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + G % 30 + 1 + G % 4, 'YYYYMMDD'), '벤치예약'"
        "   FROM generate_series(1, 6000) G, DZ010MS P WHERE P.UPJANG_CODE = '1009';"
        "INSERT INTO DG030MS (ROOM_NO, DATE_FROM, DATE_TO, BROKEN_STATE)"
        " SELECT R.ROOM_NO, P.TASK_DATE, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 30, 'YYYYMMDD'), '1'"
        "   FROM DZ020MS R, DZ010MS P WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '7_010' AND P.UPJANG_CODE = '1009';"
        "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, CANCEL_YN)"
        " SELECT '1009', P.TASK_DATE, ROW_NUMBER() OVER (ORDER BY R.ROOM_NO), R.ROOM_NO, P.TASK_DATE,"
        "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 40, 'YYYYMMDD'), 'N'"
        "   FROM DZ020MS R, DZ010MS P WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '_9_08' AND P.UPJANG_CODE = '1009';"
        "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW)"
        " SELECT TASK_DATE, '1009', 'Y', 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1009';"
        "ANALYZE;"));
}

void DayClose(benchmark::State &state)
{
    const QString task = GetTaskDate();
    TimedSaves(state, g_close, [&](const WriteAuthor &author) {
        RunDayCloseSteps({kPlace, task, QStringLiteral("01"), QStringLiteral("-2"), QStringLiteral("8"),
                          QStringLiteral("2000")},
                         author, {}, {});
    });
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_dayclose", [](TestSession &session) {
        PGconn *admin = RawAdminSession(session.service());
        buildDay(admin);
        CurUpjangCode = kPlace;
        // the auditor confirmed on the session, as the screen's password popup does
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        ProveBenchOperator(QStringLiteral("90001"), QStringLiteral("admin01"));

        benchmark::RegisterBenchmark("DayClose/Resort2000Rooms", DayClose)
            ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        g_counts = RawValue(admin, QStringLiteral("SELECT SUM(STAY_CNT) || ' stays, ' || SUM(ROOM_CNT) || ' rooms'"
                                                  " FROM DE020MS WHERE UPJANG_CODE = '1009'"));
        PQfinish(admin);
        if (!g_close.empty())
            printf("DayClose/the close of a day of %s (nine steps, one transaction): %.2f s (median of %zu runs; goal under"
                   " 1 s)\n",
                   qPrintable(g_counts), median(g_close), g_close.size());
    });
}
