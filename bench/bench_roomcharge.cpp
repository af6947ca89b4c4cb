// The night audit's room-charge posting for 2,000 stays in house, in one transaction:
// the posting screen's path (RunSave with the operator confirmed, PostRoomCharges: the
// list posted in one PR_DEI010_02, then the posting recorded), the posting one stay per
// call (PR_DEI010_01) one round trip each as the screen once made it, and one set-based
// INSERT ... SELECT of the same charge lines by the table's owner. Goal: the screen's path
// within 1.5 times the set-based statement, on analysed tables, the two in turns. The
// stays' lines of the date are removed and the posting mark cleared between runs, outside
// the timing (tools/bench puts the server processes of the two sides on one core).
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "nightaudit/DEI010.h"
#include "platform/Errors.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>

#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kStays = 2000;
PGconn *g_admin = nullptr;
QByteArray g_rawError;
QString g_taskDate;
QList<TRoomChargeStay> g_stays;
std::array<std::vector<double>, 3>
    g_seconds; // per posting: screen's path, one call per round trip, set-based

void admin(const QString &sql)
{
    RawFixture(g_admin, sql);
}

// 2,000 stays of one night in house at 1001 (reservations B3...), each with its rate of
// the business date, half of them taxed; the night audit started for the date.
void createHouse()
{
    admin(
        QStringLiteral(
            // the demo's own guests of the place leave: the posting is recorded only when
            // every stay in house has its night, and the house is the benchmark's alone
            "UPDATE DA010MS SET OUT_YN = 'Y' WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N';"
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE,"
            " CHECKOUT_DATE, OUT_YN, TAX_YN)"
            " SELECT '1001', 'B3' || LPAD(N::TEXT, 8, '0'), 1, 'Z' || LPAD(N::TEXT, 4, '0'), '벤치손님', 'DX',"
            "        '%1', TO_CHAR(TO_DATE('%1', 'YYYYMMDD') + 1, 'YYYYMMDD'), 'N',"
            "        CASE WHEN N %% 2 = 0 THEN 'Y' ELSE 'N' END"
            "   FROM GENERATE_SERIES(1, %2) N;"
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM1, STANDARD_AMT, UNIT_AMT)"
            " SELECT '1001', 'B3' || LPAD(N::TEXT, 8, '0'), 1, '%1', 'S1', 110000 + N, 110000 + N"
            "   FROM GENERATE_SERIES(1, %2) N;"
            "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')"
            " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y', NA_1_SW = NULL;"
            // the tables as a house that has run a while has them: analysed
            "ANALYZE DA010MS; ANALYZE DA030MS; ANALYZE DC020MS; ANALYZE DE010MS")
            .arg(g_taskDate)
            .arg(kStays)
            .replace(QStringLiteral("%%"), QStringLiteral("%")));
    for (int n = 1; n <= kStays; ++n)
        g_stays.append({QStringLiteral("1001"), QStringLiteral("B3%1").arg(n, 8, 10, QLatin1Char('0')),
                        QStringLiteral("1"), QStringLiteral("Z%1").arg(n, 4, 10, QLatin1Char('0'))});
}

// Nothing posted yet, and the taken-back lines' room given back (a vacuum of its own:
// without it each side meets whatever dead lines the runs before it left, and the
// figures follow the order the runs came in).
void rearm()
{
    admin(QStringLiteral(
              "DELETE FROM DC020MS WHERE UPJANG_CODE = '1001' AND RSV_NO LIKE 'B3%%' AND TASK_DATE = '%1';"
              "UPDATE DE010MS SET NA_1_SW = NULL WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1'")
              .arg(g_taskDate)
              .replace(QStringLiteral("%%"), QStringLiteral("%")));
    admin(QStringLiteral("VACUUM DC020MS"));
}

// The lines count once per stay.
void verifyPosted(benchmark::State &state)
{
    PGresult *res = PQexec(
        g_admin, QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT RSV_NO) FROM DC020MS"
                                " WHERE UPJANG_CODE = '1001' AND RSV_NO LIKE 'B3%' AND TASK_DATE = '%1'")
                     .arg(g_taskDate)
                     .toUtf8()
                     .constData());
    const QByteArray lines = PQgetvalue(res, 0, 0), stays = PQgetvalue(res, 0, 1);
    PQclear(res);
    if (lines.toInt() != kStays || stays.toInt() != kStays)
        state.SkipWithError(("posted " + lines + " lines for " + stays + " stays").constData());
}

template <typename Post> void timed(benchmark::State &state, int side, Post post)
{
    double total = 0;
    for (auto _ : state) {
        rearm();
        const auto start = std::chrono::steady_clock::now();
        try {
            post();
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        total += seconds;
        verifyPosted(state);
    }
    if (state.iterations() > 0)
        g_seconds[size_t(side)].push_back(total / double(state.iterations()));
}

// The posting screen's path.
void screenPost()
{
    RunSave(GivenOperatorSave(), [](const WriteAuthor &author) {
        PostRoomCharges(frmZZD000->dbsDB, g_stays, QStringLiteral("1001"), g_taskDate, QStringLiteral("60"),
                        author);
    });
}

// The posting one stay per call, as the screen once made it: each call waits for its answer.
void OneCallPerRoundTrip(benchmark::State &state)
{
    timed(state, 1, [] {
        RunSave(GivenOperatorSave(), [](const WriteAuthor &author) {
            StoredProc post(&frmZZD000->dbsDB);
            post.setProcName(QStringLiteral("PR_DEI010_01"));
            for (const TRoomChargeStay &stay : g_stays) {
                post.bind(u"AUPJANG_CODE", stay.upjang);
                post.bind(u"ARSV_NO", stay.rsvNo);
                post.bind(u"AMANAGE_NO", stay.manageNo);
                post.bind(u"ATASK_DATE", g_taskDate);
                post.bind(u"AAUTO_RAISE_YN", QStringLiteral("Y"));
                post.bind(u"ADONG_GUBUN", QStringLiteral("60"));
                post.bind(u"AREMARKS", QString());
                post.execChecked(author);
            }
            StoredProc mark(&frmZZD000->dbsDB);
            mark.setProcName(QStringLiteral("PR_DEI010_11"));
            mark.bind(u"AUPJANG_CODE", QStringLiteral("1001"));
            mark.bind(u"ATASK_DATE", g_taskDate);
            mark.bind(u"AEDITSTATUS", QStringLiteral("1"));
            mark.execChecked(author);
        });
    });
}

// The same lines in one statement: the night's rate, its net and VAT parts, the next
// line number of the stay and date, no line for a night already posted.
void setBasedPost()
{
    const QByteArray sql =
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
        "                     MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,"
        "                     UNIT_AMT, MENU_CNT, HALIN_RATE, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT,"
        "                     AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)"
        " SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, R.USE_DATE,"
        "        (SELECT COALESCE(MAX(C.SEQ_NO), 0) + 1 FROM DC020MS C WHERE C.UPJANG_CODE = A.UPJANG_CODE"
        "            AND C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO AND C.TASK_DATE = R.USE_DATE), 'D1001',"
        "        R.MENU_ITEM1, R.MENU_ITEM2, R.MENU_ITEM3, R.MENU_ITEM4, R.MENU_ITEM5,"
        "        R.UNIT_AMT, 1, R.HALIN_RATE, R.UNIT_AMT, N.NET, R.UNIT_AMT - N.NET, 0,"
        "        'Y', '60', NULL, 'N', '90002', '10.0.0.1', '90002', '10.0.0.1'"
        "   FROM DA010MS A"
        "   JOIN DA030MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO"
        "                 AND R.MANAGE_NO = A.MANAGE_NO AND R.USE_DATE = $1,"
        "        LATERAL (SELECT CASE WHEN NVL(A.TAX_YN, 'Y') = 'N' THEN R.UNIT_AMT"
        "                             ELSE ROUND(R.UNIT_AMT / 1.1) END AS NET) N"
        "  WHERE A.UPJANG_CODE = '1001' AND A.RSV_NO LIKE 'B3%' AND A.OUT_YN = 'N' AND A.MANAGE_NO > 0"
        "    AND NOT EXISTS (SELECT 1 FROM DC020MS C WHERE C.UPJANG_CODE = A.UPJANG_CODE AND C.RSV_NO = A.RSV_NO"
        "                      AND C.MANAGE_NO = A.MANAGE_NO AND C.TASK_DATE = R.USE_DATE"
        "                      AND C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y' AND C.ITEM_STAT = 'N')";
    const QByteArray date = g_taskDate.toUtf8();
    bool ok = RawExec(g_admin, "BEGIN", {}, g_rawError);
    ok = ok && RawExec(g_admin, sql, {date}, g_rawError);
    ok = RawExec(g_admin, ok ? "COMMIT" : "ROLLBACK", {}, g_rawError) && ok;
    if (!ok)
        throw EAppError(QString::fromUtf8(g_rawError));
}

// Rounds of the screen's path and the set-based statement, each from nothing posted and
// checked after.
void PostingRounds(benchmark::State &state)
{
    SideBySideRounds(state, g_seconds[0], g_seconds[2], screenPost, setBasedPost, rearm,
                     [&] { verifyPosted(state); });
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_roomcharge", [](TestSession &session) {
        // the auditor confirmed on the session, as the screen's password popup does
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
        // the operator proven by his password, as the program does before a save
        ProveBenchOperator(QStringLiteral("90001"), QStringLiteral("admin01"));
        g_taskDate = GetTaskDate();
        g_admin = RawAdminSession(session.service());
        createHouse();
        ShareOneServerCore(frmZZD000->dbsDB, g_admin);
        // fixed runs: each one first takes the posting back
        benchmark::RegisterBenchmark("RoomCharge/ScreenPathBesideSetBased", PostingRounds)
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RoomCharge/OneCallPerRoundTrip", OneCallPerRoundTrip)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        const double path = median(g_seconds[0]), perCall = median(g_seconds[1]), set = median(g_seconds[2]);
        if (path > 0 && set > 0)
            printf(
                "RoomCharge/%d stays in one transaction: screen's path %.1f ms, one call per round trip %.1f ms,"
                " set-based INSERT ... SELECT %.1f ms; ratio %.2f (one call per round trip %.2f),"
                " medians of %zu rounds side by side (one call per round trip: of %zu runs)\n",
                kStays, path * 1e3, perCall * 1e3, set * 1e3, path / set, perCall > 0 ? perCall / set : 0.0,
                g_seconds[0].size(), g_seconds[1].size());
        PQfinish(g_admin);
    });
}
