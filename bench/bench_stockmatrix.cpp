// The stock matrix (31 days of every item of a kind) over a year of stock movements of a
// 200-room place: 60 linen and amenity items, every room given four items a day and ten
// damage or loss records a day, beside a second kind of the same volume. The search reads
// one month of one kind out of the year; the plan shows which index it takes.
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "housekeeping/DHS050.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>

#include <chrono>
#include <vector>

namespace {

const QString kPlace = QStringLiteral("1009");

class BenchMatrix : public TfrmDHS050
{
public:
    void search() { bbtSearch->click(); }
};

BenchMatrix *g_matrix = nullptr;
std::vector<double> g_rooms, g_loss;
int g_rows = 0;

// The year ends at the business date; items 0001-0060 of kinds '11' and '12'.
void buildYear(PGconn *admin)
{
    RawFixture(
        admin,
        QStringLiteral(
            "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1009', '벤치리조트', '10');"
            "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) SELECT '1009', TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001';"
            "INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, PRIORITY)"
            " SELECT '1009', K, LPAD(I::TEXT, 4, '0'), '벤치품목' || I, 1000 * I, LPAD((I % 10)::TEXT, 2, '0')"
            "   FROM generate_series(1, 60) I, (VALUES ('11'), ('12')) V(K);"
            "CREATE TEMP TABLE Y AS SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - G, 'YYYYMMDD') AS D, G"
            "  FROM DZ010MS P, generate_series(0, 364) G WHERE P.UPJANG_CODE = '1009';"
            "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, MAID_NO)"
            " SELECT '1009', Y.D, (70 + R / 10)::TEXT || LPAD((R % 10 + 1)::TEXT, 2, '0'), K,"
            "        LPAD((1 + (R + J * 15 + Y.G) % 60)::TEXT, 4, '0'), 1, 1 + (R + J) % 3, '90005'"
            "   FROM Y, generate_series(0, 199) R, generate_series(0, 3) J, (VALUES ('11'), ('12')) V(K);"
            "INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, DONG_GUBUN,"
            "                     FIXTURE_CNT, INSERT_EMP_NO)"
            " SELECT '1009', Y.D, '0' || (1 + J % 3)::TEXT, K, LPAD((1 + (J * 7 + Y.G) % 60)::TEXT, 4, '0'), J + 1,"
            "        (70 + J)::TEXT, 1 + J % 4, '90005'"
            "   FROM Y, generate_series(0, 9) J, (VALUES ('11'), ('12')) V(K);"
            "ANALYZE;"));
}

void searchOf(benchmark::State &state, int store, std::vector<double> &times)
{
    g_matrix->cboGubun->setCurrentIndex(store);
    TimedRuns(state, times, [] { g_matrix->search(); });
    g_rows = g_matrix->rgrGrid->rowCount();
}

void RoomsSearch(benchmark::State &state)
{
    searchOf(state, 0, g_rooms);
}
void LossSearch(benchmark::State &state)
{
    searchOf(state, 1, g_loss);
}

// The plan of the screen's last statement with its values, its scans printed.
void printPlan(PGconn *raw, const QHash<QString, QString> &values)
{
    QString sql = g_matrix->qryQuery.sql();
    std::vector<QByteArray> args;
    // the longest names first, so that none is replaced inside another
    QStringList names = g_matrix->qryQuery.paramNames();
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &name : names) {
        args.push_back(values.value(name).toUtf8());
        sql.replace(u':' + name, QStringLiteral("$%1::TEXT").arg(args.size()));
    }
    const QStringList plan = ExplainLines(raw, "EXPLAIN (COSTS OFF) " + sql.toUtf8(), args);
    if (plan.size() == 1) // the server's refusal
        fprintf(stderr, "bench_stockmatrix: %s\n", qPrintable(plan[0]));
    for (const QString &line : plan)
        if (line.contains(QStringLiteral("Scan")))
            printf("  plan: %s\n", qPrintable(line));
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchProgram(argc, argv, "bench_stockmatrix", [](TestSession &session) {
        PGconn *admin = RawAdminSession(session.service());
        buildYear(admin);
        PQfinish(admin);
        CurUpjangCode = kPlace;
        PGconn *raw = RawClientSession(session.service());

        BenchMatrix matrix;
        ShowScreen(matrix);
        g_matrix = &matrix;
        // a month from the 16th inside the year
        const QString start = AddDays(GetTaskDate(), -200).left(6) + QStringLiteral("16");
        matrix.medDateFrom->setValue(start);
        matrix.edtFixtureGubun->setText(QStringLiteral("11"));

        benchmark::RegisterBenchmark("StockMatrix/Month/Rooms", RoomsSearch)
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("StockMatrix/Month/DamageAndLoss", LossSearch)
            ->Iterations(15)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        if (!g_rooms.empty() && !g_loss.empty())
            printf("StockMatrix/a month of %d items out of a year: rooms %.1f ms, damage and loss %.1f ms"
                   " (medians of %zu runs)\n",
                   g_rows, median(g_rooms) * 1e3, median(g_loss) * 1e3, g_rooms.size());
        for (const QString store : {QStringLiteral("1"), QStringLiteral("2")}) {
            printf("StockMatrix/plan of store %s:\n", qPrintable(store));
            printPlan(raw, {{QStringLiteral("ATASK_DATE"), start},
                            {QStringLiteral("AUPJANG_CODE"), kPlace},
                            {QStringLiteral("AFIXTURE_GUBUN"), QStringLiteral("11")},
                            {QStringLiteral("ASTORE_GUBUN"), store},
                            {QStringLiteral("ADONG_GUBUN"), QStringLiteral("%")}});
        }
        PQfinish(raw);
    });
}
