// The guests-due-out inquiry at the size of a 2,000-room resort: a year of stays (about
// 500,000, each with its room charge, a call on every third and its payment), the last
// stay of every room in house. One week of due-outs searched through the screen (query,
// grid, footer sums) beside the same statement read through libpq into plain memory, in
// alternating rounds (goal: at most twice its time), and the statement's plan, which must find the stays
// through the index on business place and check-out date.
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "nightaudit/DDS010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <chrono>
#include <string>
#include <vector>

namespace {

std::vector<double> g_family, g_raw;
int g_rows = 0;
QString g_service, g_sql;

// The resort's business date: the last night of the year's stays.
const QString kToday = QStringLiteral("20301231");
const QString kWeekEnd = QStringLiteral("20310106");

void fill(PGconn *admin)
{
    RawFixture(
        admin,
        QStringLiteral(
            // 한빛리조트: ten buildings of ten floors of twenty rooms
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE, DIRECT_MANAGE_YN, USE_YN)"
            " VALUES ('1009', '벤치리조트', '10', 'Y', 'Y') ON CONFLICT DO NOTHING;"
            "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1009', '%1')"
            " ON CONFLICT (UPJANG_CODE) DO UPDATE SET TASK_DATE = EXCLUDED.TASK_DATE;"
            "INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, DONG_SHORT_NAME)"
            " SELECT '1009', (50 + B)::TEXT, '벤치' || B || '동', B || '동' FROM generate_series(0, 9) B"
            " ON CONFLICT DO NOTHING;"
            "INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT)"
            " SELECT '1009', (50 + B)::TEXT || F || LPAD(N::TEXT, 2, '0'), 'DX', 'OV', 'V', 'C'"
            "   FROM generate_series(0, 9) B, generate_series(0, 9) F, generate_series(1, 20) N"
            " ON CONFLICT DO NOTHING;"
            // 250 stays a room through 2030, one or two nights each, back to back
            "CREATE TEMP TABLE T_STAY AS"
            " SELECT 'B' || LPAD(G::TEXT, 9, '0') AS RSV_NO, R.ROOM_NO,"
            "        DATE '2030-01-01' + (K * 364 / 250) AS IN_DAY, DATE '2030-01-01' + ((K + 1) * 364 / 250) AS OUT_DAY,"
            "        K, G"
            "   FROM (SELECT ROOM_NO, ROW_NUMBER() OVER (ORDER BY ROOM_NO) - 1 AS RN FROM DZ020MS"
            "          WHERE UPJANG_CODE = '1009') R,"
            "        generate_series(0, 249) K, LATERAL (SELECT R.RN * 250 + K AS G) X;"
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, REMARKS, I_DATE, U_DATE)"
            " SELECT '1009', RSV_NO, 1, ROOM_NO, '고객' || G, 'DX', TO_CHAR(IN_DAY, 'YYYYMMDD'),"
            "        TO_CHAR(OUT_DAY, 'YYYYMMDD'), CASE WHEN K = 249 THEN 'N' ELSE 'Y' END, '201', NULL,"
            "        IN_DAY + INTERVAL '15 hours', OUT_DAY + INTERVAL '11 hours'"
            "   FROM T_STAY;"
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, SALE_AMT)"
            " SELECT '1009', RSV_NO, 1, TO_CHAR(IN_DAY, 'YYYYMMDD'), 1, 'D1001', '0', 110000 FROM T_STAY"
            " UNION ALL"
            " SELECT '1009', RSV_NO, 1, TO_CHAR(IN_DAY, 'YYYYMMDD'), 2, 'D1002', '0', 1500 + G % 7 * 100 FROM T_STAY"
            "  WHERE G % 3 = 0;"
            "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT)"
            " SELECT '1009', RSV_NO, 1, TO_CHAR(OUT_DAY, 'YYYYMMDD'), 1, '30', CASE WHEN G % 2 = 0 THEN '110' ELSE '120' END,"
            "        110000 FROM T_STAY WHERE K < 249;"
            "ANALYZE DA010MS; ANALYZE DC020MS; ANALYZE DC030MS; ANALYZE DC040MS; ANALYZE DZ020MS;")
            .arg(kToday));
}

// One search through the screen before any side runs: the statement the raw side reads
// (whichever side the interleaving puts first); throws when the week finds no stay.
void prepare()
{
    TfrmDDS010 screen;
    ShowScreen(screen);
    screen.medDateFrom->setValue(kToday);
    screen.medDateTo->setValue(kWeekEnd);
    screen.popHotkeySearch->trigger();
    screen.cdsQuery.fetchAll();
    g_rows = screen.rgrGrid->rowCount();
    g_sql = screen.qryQuery.sql();
    if (g_sql.isEmpty() || g_rows == 0)
        throw EAppError(QStringLiteral("the week's search found no stay due out"));
}

QByteArray rawSql()
{
    return g_sql.toUtf8()
        .replace(":AUPJANG_CODE", "$1")
        .replace(":ADATE_FROM", "$2")
        .replace(":ADATE_TO", "$3")
        .replace(":ADONG", "$4");
}

// The week searched through the screen (the whole list: the first page with the search, the
// rest from the event loop) and read through libpq into plain memory, in alternating rounds.
void SearchRounds(benchmark::State &state)
{
    TfrmDDS010 screen;
    ShowScreen(screen);
    screen.medDateFrom->setValue(kToday);
    screen.medDateTo->setValue(kWeekEnd);
    PGconn *conn = RawClientSession(g_service);
    ShareOneServerCore(frmZZD000->dbsDB, conn);
    const QByteArray sql = rawSql();
    const std::vector<QByteArray> args{"1009", kToday.toUtf8(), kWeekEnd.toUtf8(), "%"};
    SideBySideRounds(
        state, g_family, g_raw,
        [&] {
            screen.popHotkeySearch->trigger();
            while (screen.cdsQuery.fetching())
                QCoreApplication::processEvents();
        },
        [&] { RawReadAll(state, conn, sql, args); });
    g_rows = screen.rgrGrid->rowCount();
    PQfinish(conn);
}

// The plan of the statement with the week's values, as the server chooses it for them.
QString plan()
{
    PGconn *conn = RawClientSession(g_service);
    QString text;
    for (const QString &line : ExplainLines(conn, "EXPLAIN (COSTS OFF) " + rawSql(),
                                            {"1009", kToday.toUtf8(), kWeekEnd.toUtf8(), "%"}))
        text += line + u'\n';
    PQfinish(conn);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_salesinq", [](TestSession &session) {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        const auto filled = std::chrono::steady_clock::now();
        g_service = session.service();
        PGconn *admin = RawAdminSession(session.service());
        fill(admin);
        PQfinish(admin);
        CurUpjangCode = QStringLiteral("1009");
        printf("SalesInquiry/stays generated: %s in %.0f s\n",
               qPrintable(TestDb::adminExec(
                   QStringLiteral("SELECT COUNT(*) FROM DA010MS WHERE UPJANG_CODE = '1009'"), g_service)),
               SecondsSince(filled));
        prepare();

        benchmark::RegisterBenchmark("SalesInquiry/DDS010WeekFamilyBesideLibpq", SearchRounds)
            ->Iterations(6)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        if (!g_family.empty() && !g_raw.empty())
            printf(
                "SalesInquiry/%d stays due out in a week of 500,000: family %.1f ms, libpq into memory %.1f ms,"
                " ratio %.2f (medians of %zu alternating rounds; goal at most 2)\n",
                g_rows, median(g_family) * 1e3, median(g_raw) * 1e3, median(g_family) / median(g_raw),
                g_family.size());
        if (!g_sql.isEmpty()) {
            const QString p = plan();
            printf("SalesInquiry/plan:\n%s", qPrintable(p));
            const bool indexed = p.contains(QLatin1String("ix_da010ms_7"), Qt::CaseInsensitive);
            const bool seq = p.contains(QLatin1String("Seq Scan on da010ms"), Qt::CaseInsensitive) ||
                             p.contains(QLatin1String("Seq Scan on dc020ms"), Qt::CaseInsensitive) ||
                             p.contains(QLatin1String("Seq Scan on dc030ms"), Qt::CaseInsensitive);
            printf("SalesInquiry/plan: %s\n", indexed && !seq
                                                  ? "stays through IX_DA010MS_7, no sequential scan of"
                                                    " the folio"
                                                  : "NOT through the place-and-date index");
        }
    });
}
