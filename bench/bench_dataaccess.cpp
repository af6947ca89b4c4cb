// The data layer beside raw libpq on the same statements over the same kind of session,
// the two sides in alternating rounds (SideBySideRounds): what the layer adds to a round
// trip (goal: at most 1.3 times raw libpq).
#include "BenchSupport.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/Query.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <map>

namespace {

Connection *g_layer = nullptr;
PGconn *g_raw = nullptr;

const QString SelectSql = QStringLiteral(
    "SELECT PROBE_KEY, PROBE_VALUE, PROBE_AMT, U_EMP_NO, U_IP FROM T_PROBE WHERE PROBE_KEY = :AKEY");
const char *const SelectRaw =
    "SELECT PROBE_KEY, PROBE_VALUE, PROBE_AMT, U_EMP_NO, U_IP FROM T_PROBE WHERE PROBE_KEY = $1";
const char *const ProcRaw = "SELECT * FROM PR_TEST_02(AUPJANG_CODE => $1)";
constexpr int ProbeRows = 100;

QString probeKey(int i)
{
    return QStringLiteral("B%1").arg(i % ProbeRows, 3, 10, QLatin1Char('0'));
}

// The calls of each comparison timed one by one: the layer's and raw libpq's.
std::map<std::string, std::vector<double>> g_layerRuns, g_rawRuns;

// Reads its one value from a raw result; false when the statement did not give one row.
bool rawOneRow(const char *sql, const QString &param, int column)
{
    const QByteArray value = param.toUtf8();
    const char *values[] = {value.constData()};
    PGresult *res = PQexecParams(g_raw, sql, 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) == 1;
    if (ok)
        benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(res, 0, column)));
    PQclear(res);
    return ok;
}

// The primary-key select as a screen does it (statement text, bind, open, read a field)
// and through libpq, in alternating rounds.
void PkSelect(benchmark::State &state)
{
    Query q(g_layer);
    int i = 0, j = 0;
    SideBySideRounds(
        state, g_layerRuns["PkSelect"], g_rawRuns["PkSelect"],
        [&] {
            q.setSql(SelectSql);
            q.bind(u"AKEY", probeKey(i++)).open();
            if (q.recordCount() != 1)
                state.SkipWithError("row not found");
            benchmark::DoNotOptimize(q.fieldByName(u"PROBE_AMT").asDecimal());
        },
        [&] {
            if (!rawOneRow(SelectRaw, probeKey(j++), 2))
                state.SkipWithError("row not found");
        });
}

// A procedure's call through the layer and through libpq, in alternating rounds.
void Proc(benchmark::State &state)
{
    StoredProc p(g_layer);
    SideBySideRounds(
        state, g_layerRuns["Proc"], g_rawRuns["Proc"],
        [&] {
            p.setProcName(QStringLiteral("PR_TEST_02"));
            p.bind(u"AUPJANG_CODE", QStringLiteral("1000"));
            p.execProc();
            benchmark::DoNotOptimize(p.paramByName(u"ANEXT_NO").asString());
        },
        [&] {
            if (!rawOneRow(ProcRaw, QStringLiteral("1000"), 0))
                state.SkipWithError("procedure gave no row");
        });
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // tools/bench names the database copy; run alone under the test environment, the
    // program takes its own copy of the template.
    QString service = qEnvironmentVariable("ROOM_BENCH_SERVICE");
    const bool ownCopy = service.isEmpty();
    try {
        if (ownCopy)
            service = TestDb::freshDatabase();
        Connection layer;
        layer.setParams(service, TestDb::clientUser(), TestDb::clientPassword());
        layer.open();
        // the fixture is the administrator's: the client's role writes no table
        TestDb::adminExec(
            QStringLiteral(
                "INSERT INTO T_PROBE SELECT 'B' || LPAD(G::TEXT, 3, '0'), 'value ' || G, G * 1000.5, '90001', '10.0.0.1' FROM GENERATE_SERIES(0, %1) G "
                "ON CONFLICT DO NOTHING")
                .arg(ProbeRows - 1),
            service);
        g_layer = &layer;

        // the raw session gets the same settings as the layer's
        g_raw = RawClientSession(service);
        ShareOneServerCore(layer, g_raw);

        benchmark::RegisterBenchmark("PkSelect/LayerBesideRawLibpq", PkSelect)->UseManualTime();
        benchmark::RegisterBenchmark("Proc/LayerBesideRawLibpq", Proc)->UseManualTime();
        RunBenchmarks();
        // each layer figure over its raw counterpart: the medians of the calls of every round
        for (const auto &[name, layerRuns] : g_layerRuns) {
            const std::vector<double> &rawRuns = g_rawRuns[name];
            if (layerRuns.empty() || rawRuns.empty())
                continue;
            const double layerUs = median(layerRuns) * 1e6, rawUs = median(rawRuns) * 1e6;
            printf(
                "%s: layer %.1f us, raw libpq %.1f us, ratio %.3f (medians of %zu calls a side in alternating"
                " rounds)\n",
                name.c_str(), layerUs, rawUs, layerUs / rawUs, layerRuns.size());
        }

        PQfinish(g_raw);
        layer.close();
    } catch (const EAppError &e) {
        fprintf(stderr, "bench_dataaccess: %s\n", e.what());
        return 1;
    }
    if (ownCopy)
        TestDb::dropAll();
    benchmark::Shutdown();
    return BenchExitStatus("bench_dataaccess");
}
