// The two-month forecast of a 2,000-room resort of six outlets over its history:
// the stays of place 1009 (History.h), its closed days (rooms by type and exclusive code,
// room sales by type and guest type) and the room-inventory forecast of both months for
// each outlet, reservations with their nightly rates across both months. Measured: the
// search through the screen (both months into both grids) beside the same two statements
// read through libpq into plain memory, in turns, on three years (goal: under 1 s, at most
// 1.5 times); and the pages both months' statements read as the client on one year and on
// three (the growth goal: at most 1.2 times as many).
#include "BenchSupport.h"
#include "TestDb.h"
#include "History.h"

#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DES080.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QRegularExpression>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<double> g_screen, g_raw;
QString g_service, g_sql, g_first, g_second;
int g_rows = 0;

// Five outlets beside the year's place; each outlet's closed days and its forecast.
void fill(PGconn *admin, const QString &task)
{
    RawFixture(
        admin,
        QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_ENG_NAME, UPJANG_TYPE)"
            " SELECT '10' || (10 + K), '벤치' || K, 'BENCH ' || K, '10' FROM generate_series(1, 5) K"
            " ON CONFLICT DO NOTHING;"
            "CREATE TEMP TABLE BF_PLACE AS SELECT '1009'::TEXT AS P UNION ALL"
            " SELECT '10' || (10 + K) FROM generate_series(1, 5) K;"
            "CREATE TEMP TABLE BF_DAY AS SELECT TO_DATE('%1', 'YYYYMMDD') + G AS D FROM generate_series(-365, 70) G;"
            "INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, BROKEN_CNT, INVENTORY_CNT,"
            "  STAY_CNT, CHECKIN_CNT, CHECKOUT_CNT, HOUSEUSE_CNT)"
            " SELECT TO_CHAR(D, 'YYYYMMDD'), P, T, E, 28, 1, 1, 20, 6, 5, 1"
            "   FROM BF_DAY, BF_PLACE, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T, UNNEST(ARRAY['01', '02']) E"
            "  WHERE D < TO_DATE('%1', 'YYYYMMDD') ON CONFLICT DO NOTHING;"
            "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, GUEST_TYPE, ROOMS, GUESTS, NET_AMT)"
            " SELECT TO_CHAR(D, 'YYYYMMDD'), P, '70', T, G, 4, 9, 480000"
            "   FROM BF_DAY, BF_PLACE, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T,"
            "        UNNEST(ARRAY['102', '201', '306', '402', '900', '910']) G"
            "  WHERE D < TO_DATE('%1', 'YYYYMMDD') ON CONFLICT DO NOTHING;"
            "INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT, DEFECT_CNT, INVENTORY_CNT,"
            "  STAY_CNT, PLAN_STAY_CNT, IN_PLAN_CNT, OUT_PLAN_CNT)"
            " SELECT P, TO_CHAR(D, 'YYYYMMDD'), T, E, 28, 1, 0, 10, 6, 5, 4"
            "   FROM BF_DAY, BF_PLACE, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T, UNNEST(ARRAY['01', '02']) E"
            "  WHERE D >= TO_DATE('%1', 'YYYYMMDD') ON CONFLICT DO NOTHING;"
            // a reservation a room type and outlet each day ahead, three nights, with its rates
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, GUEST_TYPE, ROOM_CNT, CHECKIN_ROOM_CNT,"
            "  CHECKIN_DATE, CHECKOUT_DATE, GUEST_NAME)"
            " SELECT '94' || LPAD(ROW_NUMBER() OVER ()::TEXT, 8, '0'), P, T, 'R', '402', 2, 0, TO_CHAR(D, 'YYYYMMDD'),"
            "        TO_CHAR(D + 3, 'YYYYMMDD'), '예측' || P"
            "   FROM BF_DAY, BF_PLACE, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T"
            "  WHERE D >= TO_DATE('%1', 'YYYYMMDD');"
            "INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT)"
            " SELECT C.RSV_NO, TO_CHAR(TO_DATE(C.CHECKIN_DATE, 'YYYYMMDD') + G, 'YYYYMMDD'), 180000"
            "   FROM CA010MS C, generate_series(0, 2) G WHERE C.RSV_NO LIKE '94%%' ON CONFLICT DO NOTHING;"
            "ANALYZE;")
            .arg(task)
            .replace(QStringLiteral("%%"), QStringLiteral("%")));
}

// One search through the screen before the rounds: the statement and the months the raw
// side reads; throws when it finds no row.
void prepare()
{
    TfrmDES080 screen;
    ShowScreen(screen);
    screen.popHotkeySearch->trigger();
    g_rows = screen.rgrGrid->rowCount() + screen.rgrGrid1->rowCount();
    g_sql = screen.qryQuery.sql();
    g_first = screen.FirstDate;
    g_second = screen.SecondDate;
    if (g_sql.isEmpty() || g_rows == 0)
        throw EAppError(QStringLiteral("the forecast's search found no row"));
}

// The screen's statement with positional parameters, in the order of `names`.
QByteArray positional(const QStringList &names)
{
    QString sql = g_sql;
    for (int i = 0; i < names.size(); ++i)
        sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(names[i])),
                    QStringLiteral("$%1").arg(i + 1));
    return sql.toUtf8();
}

// The pages both months' statements read as the client, bound as the screen binds them.
history::Reads pagesOfBothMonths()
{
    PGconn *conn = RawClientSession(g_service);
    const QByteArray sql = positional({QStringLiteral("AMONTH_DATE"), QStringLiteral("ABUSINESS_DATE"),
                                       QStringLiteral("AHOUSE_USE"), QStringLiteral("AUNIT")});
    const QByteArray first = g_first.toUtf8(), second = g_second.toUtf8(),
                     secondStart = (g_second.left(6) + QStringLiteral("01")).toUtf8();
    const history::Reads a = history::StatementReads(conn, sql, {first, first, "Y", "1"}),
                         b = history::StatementReads(conn, sql, {second, secondStart, "N", "1"});
    PQfinish(conn);
    if (a.pages < 0 || b.pages < 0)
        return {};
    return {a.pages + b.pages, a.rows + b.rows};
}

// Rounds of the search through the screen and the same two statements read through libpq.
void SearchRounds(benchmark::State &state)
{
    TfrmDES080 screen;
    ShowScreen(screen);
    PGconn *conn = RawClientSession(g_service);
    ShareOneServerCore(frmZZD000->dbsDB, conn);
    const QStringList names{QStringLiteral("AMONTH_DATE"), QStringLiteral("ABUSINESS_DATE"),
                            QStringLiteral("AHOUSE_USE"), QStringLiteral("AUNIT")};
    const QByteArray sql = positional(names);
    const QByteArray first = g_first.toUtf8(), second = g_second.toUtf8(),
                     secondStart = (g_second.left(6) + QStringLiteral("01")).toUtf8();
    const std::vector<QByteArray> firstMonth{first, first, "Y", "1"},
        secondMonth{second, secondStart, "N", "1"};
    SideBySideRounds(
        state, g_screen, g_raw, [&] { screen.popHotkeySearch->trigger(); },
        [&] {
            RawReadAll(state, conn, sql, firstMonth);
            RawReadAll(state, conn, sql, secondMonth);
        });
    g_rows = screen.rgrGrid->rowCount() + screen.rgrGrid1->rowCount();
    PQfinish(conn);
}

// The first month's plan as the server runs it, with its timings.
QString plan()
{
    PGconn *conn = RawClientSession(g_service);
    const QByteArray sql = "EXPLAIN (ANALYZE, COSTS OFF) " +
                           positional({QStringLiteral("AMONTH_DATE"), QStringLiteral("ABUSINESS_DATE"),
                                       QStringLiteral("AHOUSE_USE"), QStringLiteral("AUNIT")});
    const QByteArray first = g_first.toUtf8();
    QString text;
    for (const QString &line : ExplainLines(conn, sql, {first, first, "Y", "1"}))
        text += line + u'\n';
    PQfinish(conn);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    std::map<int, history::Reads> pages;
    std::map<int, double> seconds;
    return history::RunHistoryProgram(
        argc, argv, "bench_forecast", {1, 3},
        [&](int years, TestSession &session, PGconn *admin, double built) {
            QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
            const auto filled = std::chrono::steady_clock::now();
            g_service = session.service();
            const QString task = GetTaskDate();
            fill(admin, task);
            printf("Forecast/%d year(s) of history (built in %.0f s) and the forecast generated in %.0f s\n",
                   years, built, SecondsSince(filled));
            prepare();
            pages[years] = pagesOfBothMonths();
            {
                TfrmDES080 screen;
                ShowScreen(screen);
                const auto start = std::chrono::steady_clock::now();
                screen.popHotkeySearch->trigger();
                seconds[years] = SecondsSince(start);
            }
            if (years != 3)
                return;
            benchmark::RegisterBenchmark("Forecast/DES080BothMonthsBesideLibpq", SearchRounds)
                ->Iterations(6)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            RunBenchmarks();
            if (!g_screen.empty() && !g_raw.empty())
                printf(
                    "Forecast/%d rows of both months: screen %.1f ms (goal under 1,000), libpq into memory %.1f ms"
                    " (medians of %zu rounds side by side), ratio %.2f (goal at most 1.5)\n",
                    g_rows, median(g_screen) * 1e3, median(g_raw) * 1e3, g_screen.size(),
                    median(g_screen) / median(g_raw));
            if (!g_sql.isEmpty())
                printf("Forecast/plan of the first month:\n%s", qPrintable(plan()));
            history::PrintGrowth(QStringLiteral("Forecast/both months of DES080"), pages[1], pages[3],
                                 seconds[1], seconds[3]);
        });
}
