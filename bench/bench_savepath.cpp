// Saving N new grid rows through the grid input screen's save path (the rows recorded,
// one transaction, one procedure call per row, the commit and its bookkeeping) beside
// the same N calls sent straight through libpq in one transaction, the two sides in
// alternating rounds (SideBySideRounds). Goal: at most 1.5 times raw libpq. The password and the night-audit
// lookup, asked once per save whatever its size, are left out of both.
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/GridFill.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZI020.h"
#include "platform/Errors.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <vector>

namespace {

const char *const CallRaw =
    "SELECT * FROM PR_TSI020_01(AEDITSTATUS => $1, AKEY1 => $2, AKEY2 => $3, AITEM_NAME => $4,"
    " AKIND => $5, AAMT => $6, AU_EMP_NO => $7, AU_IP => $8)";

// The grid input screen of the test schema's T_SVP_GRID.
class TfrmBSI020 : public TfrmDZI020
{
public:
    TfrmBSI020()
    {
        SetFields({InputField::Text("KEY1", "키1", 60).Key().MaxLength(10),
                   InputField::Text("KEY2", "키2", 60).Key().MaxLength(10),
                   InputField::Text("ITEM_NAME", "품목명", 120).Required().MaxLength(30),
                   InputField::Text("KIND", "구분", 70).Items({"일반", "특별"}, {"1", "2"}),
                   InputField::Number("AMT", "금액", 90)});
        qryQuery.setSql(
            QStringLiteral("SELECT KEY1, KEY2, ITEM_NAME, KIND, AMT FROM T_SVP_GRID WHERE 1 = 0"));
        prcDProc.setProcName(QStringLiteral("PR_TSI020_01"));
        ensurePolished();
        bbtSearchClick(); // builds the change record's columns
    }
    // N new rows as F4 and typing leave them.
    void fill(const QString &batch, int rows)
    {
        rgrGrid->clearRows();
        for (int i = 0; i < rows; ++i)
            rgrGrid->appendRow(RowStatus::Inserted, {batch, QString::number(i), QStringLiteral("벤치품목"),
                                                     QStringLiteral("2"), QStringLiteral("1000.5")});
    }
    bool save()
    {
        SaveOptions steps;
        steps.confirm = SaveOptions::Confirm::Given; // the password is left out
        return SaveRecordedChanges(std::move(steps));
    }
};

TfrmBSI020 *g_screen = nullptr;
PGconn *g_raw = nullptr;
int g_batch = 0;
// Seconds per save of each round, by row count and side (0 save path, 1 raw): the
// ratio of the medians is printed at the end.
std::map<int, std::array<std::vector<double>, 2>> g_seconds;

QString nextBatch(char side)
{
    return QStringLiteral("%1%2").arg(QChar::fromLatin1(side)).arg(++g_batch);
}

bool rawOk(PGresult *res, ExecStatusType want)
{
    const bool ok = PQresultStatus(res) == want;
    PQclear(res);
    return ok;
}

// The same calls straight through libpq in one transaction; false when one failed.
bool rawSave(const QByteArray &batch, int rows)
{
    const QByteArray name = QStringLiteral("벤치품목").toUtf8();
    bool ok = rawOk(PQexec(g_raw, "BEGIN"), PGRES_COMMAND_OK);
    for (int i = 0; i < rows && ok; ++i) {
        const QByteArray key2 = QByteArray::number(i);
        const char *values[] = {"2", batch.constData(), key2.constData(), name.constData(),
                                "2", "1000.5",          "90001",          "10.0.0.1"};
        PGresult *res = PQexecParams(g_raw, CallRaw, 8, nullptr, values, nullptr, nullptr, 0);
        ok = PQresultStatus(res) == PGRES_TUPLES_OK && PQgetisnull(res, 0, 0);
        PQclear(res);
    }
    return rawOk(PQexec(g_raw, ok ? "COMMIT" : "ROLLBACK"), PGRES_COMMAND_OK) && ok;
}

// N new rows saved through the save path and the same calls through libpq, in alternating
// rounds; each side's rows (a new batch of keys) are made ready outside its time.
void SaveRounds(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QByteArray rawBatch;
    auto &runs = g_seconds[rows];
    SideBySideRounds(
        state, runs[0], runs[1],
        [&] {
            if (!g_screen->save())
                state.SkipWithError("the save failed");
        },
        [&] {
            if (!rawSave(rawBatch, rows))
                state.SkipWithError(PQerrorMessage(g_raw));
        },
        [&] {
            g_screen->fill(nextBatch('S'), rows);
            rawBatch = nextBatch('R').toUtf8();
        });
    state.SetItemsProcessed(state.iterations() * rows);
}

} // namespace

int main(int argc, char **argv)
{
    return RunBenchApp(argc, argv, "bench_savepath", [] {
        // a workstation of its own: a fresh copy of the template and the data module
        TestWorkstation ws;
        RequireSession();
        StartApplicationServices();
        CurUpjangCode = QStringLiteral("1001");
        // the operator proven by his password, as the program does before a save
        ProveBenchOperator(LoginEmpNo, QStringLiteral("admin01"));
        TfrmBSI020 screen;
        g_screen = &screen;

        // the raw session gets the same settings as the layer's
        g_raw = RawClientSession(ws.service, "admin01");
        ShareOneServerCore(frmZZD000->dbsDB, g_raw);

        // rounds of both sides: many for the small saves, fewer for the large
        for (int rows : {10, 100, 1000})
            benchmark::RegisterBenchmark("SaveRows/SavePathBesideRawLibpq", SaveRounds)
                ->Arg(rows)
                ->Iterations(rows == 1000  ? 8
                             : rows == 100 ? 30
                                           : 100)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        RunBenchmarks();
        for (const auto &[rows, runs] : g_seconds) {
            const double path = median(runs[0]), raw = median(runs[1]);
            if (path > 0 && raw > 0)
                printf(
                    "SaveRows/%d: save path %.3f ms, raw libpq %.3f ms, ratio %.2f (medians of %zu alternating"
                    " rounds)\n",
                    rows, path * 1e3, raw * 1e3, path / raw, std::min(runs[0].size(), runs[1].size()));
        }
        PQfinish(g_raw);
    });
}
