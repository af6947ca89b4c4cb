// The closing reports of a big resort: the year of history of YearOfHistory.h (2,000
// rooms, about 510,000 stays with their reservations, nightly rates and room charges) with
// its check-outs, the rooms still to arrive over the next three months, and a year of
// closed days beside them (a day's aggregates as the day close writes them: rooms by
// type, room sales by type, guest type, market segment and nation, the income groups and
// the folio menus), its printing rules holding every group. Measured: every group of one
// date printed in one run through the screen to the PDF printer, in seconds, and the
// program's peak memory; then each group alone (goal under 1 s).
#include "BenchSupport.h"
#include "TestDb.h"
#include "YearOfHistory.h"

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
const QStringList kGroups{"DEP010", "DEP110", "DEP143", "DEP144", "DEP145", "DEP210", "DEP220", "DEP310", "DEP410"};
std::map<QString, std::vector<double>> g_groups;

// Around the year of history: the check-out of every stay that left, as the check-out
// writes it; the reservations still to arrive, one room a night for each of the next
// thirty days' assigned blocks, at their daily rates; and a year of days before the
// business date, each closed, with its aggregates.
void buildYear(PGconn *admin)
{
    RawFixture(admin, QStringLiteral(
        "UPDATE JA010MS SET UPJANG_ENG_NAME = 'BENCH RESORT' WHERE UPJANG_CODE = '1009';"
        "UPDATE DZ010MS SET MEMBERSHIP_HOTEL = 'Y' WHERE UPJANG_CODE = '1009';"
        "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4)"
        " VALUES ('DE006', '1009', '벤치리조트', 'Y', 'Y', 'BENCH', '4');"
        "INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO, I_EMP_NO, I_DATE)"
        " SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, 1, 'O', CHECKOUT_DATE, ROOM_NO, '90001',"
        "        TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') + INTERVAL '11 hours'"
        "   FROM DA010MS WHERE UPJANG_CODE = '1009' AND OUT_YN = 'Y';"
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, NIGHTS, GUEST_NAME, MARKET_SEGMENT)"
        " SELECT B.RSV_NO, '1009', R.ROOM_TYPE, 'R', 1, 0, B.TASK_DATE,"
        "        TO_CHAR(TO_DATE(B.TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD'), 1, B.GUEST_NAME,"
        "        CASE WHEN RIGHT(B.RSV_NO, 1) IN ('1', '2') THEN '01' WHEN RIGHT(B.RSV_NO, 1) = '3' THEN '02' END"
        "   FROM DA100MS B JOIN DZ020MS R ON R.UPJANG_CODE = B.UPJANG_CODE AND R.ROOM_NO = B.ROOM_NO"
        "  WHERE B.UPJANG_CODE = '1009' AND B.BLOCK_STAT = 'A';"
        "INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT)"
        " SELECT RSV_NO, CHECKIN_DATE, 135000 FROM CA010MS WHERE RSV_NO LIKE '95%';"
        "CREATE TEMP TABLE Y AS SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - G, 'YYYYMMDD') AS D"
        "  FROM DZ010MS P, generate_series(1, 400) G WHERE P.UPJANG_CODE = '1009';"
        "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW, NA_END)"
        " SELECT D, '1009', 'Y', 'Y', 'Y', 'Y' FROM Y;"
        // 2,000 rooms: six types, two exclusive codes
        "INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, BROKEN_CNT, INVENTORY_CNT,"
        "  EMPTY_CNT, STAY_CNT, CHECKIN_CNT, CHECKOUT_CNT, WALKIN_CNT, HOUSEUSE_CNT, COMP_CNT, NOSHOW_CNT, CANCEL_CNT,"
        "  EXPECTED_SO, EXPECTED_CI, EXPECTED_CO)"
        " SELECT Y.D, '1009', T, E, CASE WHEN E = '01' THEN 300 ELSE 33 END + (ASCII(T) % 3), 2, 1, 90, 240, 60, 55,"
        "        5, 2, 3, 4, 6, 230, 58, 62"
        "   FROM Y, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T, UNNEST(ARRAY['01', '02']) E;"
        "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE, GUEST_TYPE, MARKET_SEGMENT,"
        "  NATION_CODE, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT, VAT_AMT)"
        " SELECT Y.D, '1009', '70', T, '01', G, M, N, 12, 30, 2400000, 1800000, 90000, 180000"
        "   FROM Y, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T, UNNEST(ARRAY['102', '201', '306', '402', '900', '910']) G,"
        "        UNNEST(ARRAY['01', '02', '99']) M, UNNEST(ARRAY['KR', 'JP', 'CN']) N;"
        "INSERT INTO DE040MS (TASK_DATE, UPJANG_CODE, GUBUN, WEEK_GUBUN, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT)"
        " SELECT Y.D, '1009', G, '1', 300, 700, 60000000, 45000000, 2000000"
        "   FROM Y, UNNEST(ARRAY['10', '20', '30', '90']) G;"
        "INSERT INTO DE041MS (TASK_DATE, UPJANG_CODE, GUBUN1, GUBUN2, GUBUN3, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT)"
        " SELECT Y.D, '1009', FN_DEI020_GROUP(G), G, W, 150, 350, 30000000, 22000000, 1000000"
        "   FROM Y, UNNEST(ARRAY['102', '201', '306', '402', '900', '910']) G, UNNEST(ARRAY['1', '2']) W;"
        "INSERT INTO DE041MH (UPJANG_CODE, GUBUN_LEVEL, GUBUN_CODE, GUBUN_NAME)"
        " SELECT DISTINCT '1009', '2', GUBUN2, FN_GET_CODE_NAME('Z0006', GUBUN2) FROM DE041MS WHERE UPJANG_CODE = '1009';"
        "INSERT INTO DE050MS (TASK_DATE, UPJANG_CODE, MENU_CODE, GUESTS, SALE_AMT, NET_AMT, SVC_AMT, VAT_AMT)"
        " SELECT Y.D, '1009', 'D' || (1000 + K), 10, 1100000, 1000000, 0, 100000 FROM Y, generate_series(1, 30) K;"
        "INSERT INTO DE051MS (TASK_DATE, UPJANG_CODE, RELATIVE_UPJANG_CODE, MENU_GUBUN_CODE, GUESTS, SALE_AMT, NET_AMT,"
        "  SVC_AMT, VAT_AMT)"
        " SELECT Y.D, '1009', O, '0' || K, 20, 2200000, 2000000, 0, 200000"
        "   FROM Y, UNNEST(ARRAY['2001', '3001', '3002']) O, generate_series(1, 5) K;"
        // the daily rooms report's divisions and the place's budgets
        "INSERT INTO DE070MS (TASK_DATE, UPJANG_CODE, DIVISION, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT, SVC_AMT)"
        " SELECT Y.D, '1009', E, 900, 20, 15, 2100, 110000000, 5000000 FROM Y, UNNEST(ARRAY['01', '02']) E;"
        "INSERT INTO DE071MS (TASK_DATE, UPJANG_CODE, DIVISION, KEY_RMS, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT,"
        "  SVC_AMT)"
        " SELECT Y.D, '1009', '99', 1950, 1800, 40, 30, 4200, 220000000, 10000000 FROM Y;"
        "INSERT INTO JH010MS (SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, GUESTS, SALE_AMT)"
        " SELECT TO_CHAR(TO_DATE(MIN(Y.D), 'YYYYMMDD') + G, 'YYYYMMDD'), '1009', '99', 1500, 3000, 200000000"
        "   FROM Y, generate_series(0, 800) G GROUP BY G;"));
    // as the server's autovacuum leaves them: statistics taken, pages marked all visible (a
    // statement reading an index alone reads no table)
    RawFixture(admin, QStringLiteral("VACUUM (ANALYZE)"));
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
    return RunBenchProgram(argc, argv, "bench_closingreports", [](TestSession &session) {
        double built = 0;
        PGconn *admin = year_of_history::BuildAndSignIn(session, GetTaskDate(), built, buildYear);
        printf("ClosingReports/year of a 2,000-room resort: %s stays, %s reservations, %s check-outs, built in"
               " %.0f s\n",
               qPrintable(year_of_history::Count(admin, "DA010MS")), qPrintable(year_of_history::Count(admin, "CA010MS")),
               qPrintable(year_of_history::Count(admin, "DC012MH")), built);
        PQfinish(admin);

        benchmark::RegisterBenchmark("ClosingReports/Resort2000Rooms", PrintAll)
            ->Arg(0)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ClosingReports/DailyRoomsReports", PrintAll)
            ->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
        for (int i = 0; i < kGroups.size(); ++i)
            benchmark::RegisterBenchmark(("ClosingReports/" + kGroups[i].toStdString()).c_str(), PrintAll)
                ->Arg(2 + i)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (!g_print.empty())
            printf("ClosingReports/every group of one date of a 2,000-room resort with a year of closed days, "
                   "to PDF (%lld KB): %.2f s (median of %zu runs), peak memory %.0f MB\n",
                   QFileInfo(g_file).size() / 1024, median(g_print), g_print.size(), usage.ru_maxrss / 1024.0);
        if (!g_rooms.empty())
            printf("ClosingReports/the daily rooms reports alone (DEP410-DEP413 of every room outlet): %.2f s "
                   "(median of %zu runs)\n",
                   median(g_rooms), g_rooms.size());
        for (const QString &id : kGroups)
            if (const auto it = g_groups.find(id); it != g_groups.end() && !it->second.empty())
                printf("ClosingReports/%s alone: %.2f s (median of %zu runs; goal under 1 s)\n", qPrintable(id),
                       median(it->second), it->second.size());
    });
}
