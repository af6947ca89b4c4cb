// The data layer beside raw libpq on the same statements over the same kind of session:
// what the layer adds to a round trip (goal: at most 1.3 times raw libpq).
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

// As a screen does it: statement text, bind, open, read a field.
void PkSelectLayer(benchmark::State &state)
{
    Query q(g_layer);
    int i = 0;
    for (auto _ : state) {
        q.setSql(SelectSql);
        q.bind(u"AKEY", probeKey(i++)).open();
        if (q.recordCount() != 1)
            state.SkipWithError("row not found");
        benchmark::DoNotOptimize(q.fieldByName(u"PROBE_AMT").asDecimal());
    }
}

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

void PkSelectRaw(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state)
        if (!rawOneRow(SelectRaw, probeKey(i++), 2))
            state.SkipWithError("row not found");
}

void ProcLayer(benchmark::State &state)
{
    StoredProc p(g_layer);
    for (auto _ : state) {
        p.setProcName(QStringLiteral("PR_TEST_02"));
        p.paramByName(u"AUPJANG_CODE").setValue(QStringLiteral("1000"));
        p.execProc();
        benchmark::DoNotOptimize(p.paramByName(u"ANEXT_NO").asString());
    }
}

void ProcRawCall(benchmark::State &state)
{
    for (auto _ : state)
        if (!rawOneRow(ProcRaw, QStringLiteral("1000"), 0))
            state.SkipWithError("procedure gave no row");
}

// The console report, then each layer figure over its raw counterpart: the median of
// the runs themselves, or the medians the library reports when only aggregates are shown.
class RatioReporter : public FailureNotingReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        FailureNotingReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred || r.iterations == 0)
                continue;
            auto &perRun = r.run_type == Run::RT_Iteration ? m_runs
                           : r.aggregate_name == "median"  ? m_medians
                                                           : m_ignored;
            perRun[r.run_name.str()].push_back(r.real_accumulated_time / double(r.iterations) * 1e6);
        }
    }

    void Finalize() override
    {
        for (const auto &[name, unused] : m_runs.empty() ? m_medians : m_runs) {
            if (!name.ends_with("/Layer"))
                continue;
            const std::string base = name.substr(0, name.size() - 6);
            const double layer = microseconds(name), raw = microseconds(base + "/RawLibpq");
            if (layer > 0 && raw > 0)
                GetOutputStream() << base << ": layer " << layer << " us, raw libpq " << raw << " us, ratio "
                                  << layer / raw << " (medians)\n";
        }
        ConsoleReporter::Finalize();
    }

    // The median microseconds a round trip of `name` (0 when it did not run).
    double microseconds(const std::string &name) const
    {
        const auto &perRun = m_runs.empty() ? m_medians : m_runs;
        const auto it = perRun.find(name);
        return it == perRun.end() ? 0 : median(it->second);
    }

private:
    std::map<std::string, std::vector<double>> m_runs, m_medians, m_ignored;
};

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
        TestDb::adminExec(QStringLiteral("INSERT INTO T_PROBE SELECT 'B' || LPAD(G::TEXT, 3, '0'), 'value ' || G, "
                                         "G * 1000.5, '90001', '10.0.0.1' FROM GENERATE_SERIES(0, %1) G "
                                         "ON CONFLICT DO NOTHING")
                              .arg(ProbeRows - 1),
                          service);
        g_layer = &layer;

        // the raw session gets the same settings as the layer's
        g_raw = RawClientSession(service);
        ShareOneServerCore(layer, g_raw);

        benchmark::RegisterBenchmark("PkSelect/Layer", PkSelectLayer);
        benchmark::RegisterBenchmark("PkSelect/RawLibpq", PkSelectRaw);
        benchmark::RegisterBenchmark("Proc/Layer", ProcLayer);
        benchmark::RegisterBenchmark("Proc/RawLibpq", ProcRawCall);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);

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
