// The day close of a busy day over the history of a resort (History.h: 2,000 rooms, their
// stays, reservations, nightly rates and room charges, one year and three): the house of
// the business date with its night's room charges posted, rooms out of order and held, the
// day's arrivals, departures and reservations, the audit started. Measured: the whole close
// (nine steps, the accounting transfer included) through the screen's path in one
// transaction, in seconds on three years (goal under 1 s), and the pages it reads on each
// history (the growth goal: at most 1.2 times as many on three years as on one).
#include "BenchSupport.h"
#include "TestDb.h"
#include "History.h"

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
#include <map>
#include <vector>

namespace {

const QString kPlace = QStringLiteral("1009");
std::vector<double> g_close;
QString g_counts;

// Around the history: the audit of the business date started, the night's room charges of
// the house posted, a payment on every third stay in house, rooms out of order and held.
void prepareDay(PGconn *admin)
{
    RawFixture(
        admin,
        QStringLiteral(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
            "                     MENU_ITEM3, UNIT_AMT, SALE_AMT, NET_AMT, VAT_AMT, AUTO_RAISE_YN)"
            " SELECT T.UPJANG_CODE, T.RSV_NO, T.MANAGE_NO, T.USE_DATE, 1, 'D1001', T.MENU_ITEM1, T.MENU_ITEM2,"
            "        T.MENU_ITEM3, T.UNIT_AMT, T.UNIT_AMT, ROUND(T.UNIT_AMT / 1.1), T.UNIT_AMT - ROUND(T.UNIT_AMT / 1.1), 'Y'"
            "   FROM DA030MS T JOIN DA010MS A ON A.UPJANG_CODE = T.UPJANG_CODE AND A.RSV_NO = T.RSV_NO"
            "    AND A.MANAGE_NO = T.MANAGE_NO AND A.OUT_YN = 'N', DZ010MS P"
            "  WHERE T.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009' AND T.USE_DATE = P.TASK_DATE;"
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT)"
            " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, P.TASK_DATE, 7, '110', 100000"
            "   FROM DA010MS A, DZ010MS P WHERE A.UPJANG_CODE = '1009' AND P.UPJANG_CODE = '1009' AND A.OUT_YN = 'N'"
            "    AND ASCII(SUBSTR(A.RSV_NO, 10)) % 3 = 0;"
            "INSERT INTO DG030MS (ROOM_NO, DATE_FROM, DATE_TO, BROKEN_STATE)"
            " SELECT R.ROOM_NO, P.TASK_DATE, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 30, 'YYYYMMDD'), '1'"
            "   FROM DZ020MS R, DZ010MS P WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '7_010' AND P.UPJANG_CODE = '1009'"
            "    AND R.ROOM_STAT = 'V';"
            "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, CANCEL_YN)"
            " SELECT '1009', P.TASK_DATE, ROW_NUMBER() OVER (ORDER BY R.ROOM_NO), R.ROOM_NO, P.TASK_DATE,"
            "        TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 40, 'YYYYMMDD'), 'N'"
            "   FROM DZ020MS R, DZ010MS P WHERE R.UPJANG_CODE = '1009' AND R.ROOM_NO LIKE '_9_08' AND P.UPJANG_CODE = '1009';"
            "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW)"
            " SELECT TASK_DATE, '1009', 'Y', 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1009';"
            "ANALYZE;"));
}

// One close of the business date through the screen's path.
void closeDay(const WriteAuthor &author)
{
    RunDayCloseSteps({kPlace, GetTaskDate(), QStringLiteral("01"), QStringLiteral("-2"), QStringLiteral("8"),
                      QStringLiteral("2000")},
                     author, {}, {});
}

void DayClose(benchmark::State &state)
{
    TimedSaves(state, g_close, closeDay);
}

} // namespace

int main(int argc, char **argv)
{
    std::map<int, history::Reads> pages;
    std::map<int, double> seconds;
    return history::RunHistoryProgram(
        argc, argv, "bench_dayclose", {1, 3}, [&](int years, TestSession &, PGconn *admin, double built) {
            prepareDay(admin);
            printf("DayClose/%d year(s) of a 2,000-room resort: %s (built in %.0f s)\n", years,
                   qPrintable(history::Shape(admin)), built);
            // the auditor confirmed on the session, as the screen's password popup does
            frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
            ProveBenchOperator(QStringLiteral("90001"), QStringLiteral("admin01"));
            RunSave(GivenOperatorSave(), closeDay); // the first close: each statement planned once
            pages[years] = history::SessionReads(admin, frmZZD000->dbsDB, [&] {
                const auto start = std::chrono::steady_clock::now();
                RunSave(GivenOperatorSave(), closeDay);
                seconds[years] = SecondsSince(start);
            });
            if (years != 3)
                return;
            benchmark::RegisterBenchmark("DayClose/Resort2000RoomsThreeYears", DayClose)
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            RunBenchmarks();
            g_counts = RawValue(
                admin, QStringLiteral("SELECT SUM(STAY_CNT) || ' stays, ' || SUM(ROOM_CNT) || ' rooms'"
                                      " FROM DE020MS WHERE UPJANG_CODE = '1009' AND TASK_DATE = '%1'")
                           .arg(GetTaskDate()));
            if (!g_close.empty())
                printf(
                    "DayClose/the close of a day of %s (nine steps, one transaction): %.2f s (median of %zu runs; goal under"
                    " 1 s)\n",
                    qPrintable(g_counts), median(g_close), g_close.size());
            history::PrintGrowth(QStringLiteral("DayClose/the close of a day"), pages[1], pages[3],
                                 seconds[1], seconds[3]);
        });
}
