#pragma once

// What the benchmark programs share: the program around them, the timed runs, the raw
// libpq sessions they compare the data layer with, the plans, and the median of a side's
// runs.
#include "TestDb.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/Query.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sched.h>
#include <unistd.h>

// Whether a run of this program failed (SkipWithError): the program then ends with 1,
// so tools/bench names it, whatever figures it printed.
inline bool &BenchFailed()
{
    static bool failed = false;
    return failed;
}

// The library's console output, noting the runs that failed.
class FailureNotingReporter : public benchmark::ConsoleReporter
{
public:
    // A given display reporter takes no colour flag: colour only on a terminal.
    FailureNotingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.error_occurred)
                BenchFailed() = true;
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the registered benchmarks (the library's filter and repetitions apply).
inline void RunBenchmarks()
{
    FailureNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

// A benchmark program's exit status once its figures are printed: 1 (and a line saying
// so, after the figures) when a run failed.
inline int BenchExitStatus(const char *name)
{
    fflush(stdout);
    if (BenchFailed())
        fprintf(stderr, "%s: a run failed\n", name);
    return BenchFailed() ? 1 : 0;
}

// The program around a benchmark: offscreen, the benchmark library's arguments, every
// dialog's text printed under `name` and refused (nobody is there to answer it); `body`
// opens its workstation, fills, registers and runs; what it throws ends the program (1),
// printed under `name`, and so does a failed run. The test databases are dropped at the end.
inline int RunBenchApp(int argc, char **argv, const char *name, const std::function<void()> &body)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // no copy of the template made ahead in the background: a history's copy is large
    qputenv("ROOM_TEST_NO_SPARE", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SetModalHook([name](QDialog &dialog) {
        fprintf(stderr, "%s: %s\n", name, qPrintable(DialogText(dialog)));
        return int(QDialog::Rejected);
    });
    try {
        body();
    } catch (const std::exception &e) {
        fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
    TestDb::dropAll();
    benchmark::Shutdown();
    return BenchExitStatus(name);
}

// Throws unless the data module holds its session to the test database.
inline void RequireSession()
{
    if (!frmZZD000->dbsDB.connected())
        throw EAppError(QStringLiteral("no session to the test database"));
}

// A benchmark program over a test database as the program brings it up: the session of
// place 1001.
inline int RunBenchProgram(int argc, char **argv, const char *name,
                           const std::function<void(TestSession &)> &body)
{
    return RunBenchApp(argc, argv, name, [&] {
        TestSession session(QStringLiteral("1001"));
        RequireSession();
        body(session);
    });
}

// The workstation's operator `empNo` proven by his password, as the program does before
// a save, at the address 10.0.0.1.
inline void ProveBenchOperator(const QString &empNo, const QString &password)
{
    LoginEmpNo = empNo;
    if (ProveOperator(password) != OperatorProof::Proven)
        throw EAppError(QStringLiteral("the operator's password was refused"));
    ClientIP = QStringLiteral("10.0.0.1");
}

// The save path's options of a benchmark's write: the operator already proven, a failure
// passed on to the caller.
inline SaveOptions GivenOperatorSave()
{
    static const int owner = 0;
    SaveOptions o;
    o.owner = &owner;
    o.confirm = SaveOptions::Confirm::Given;
    o.afterFailure = SaveOptions::AfterFailure::PassOn;
    return o;
}

// A screen shown at a workstation's size, its events handled.
inline void ShowScreen(QWidget &screen)
{
    screen.resize(1280, 760);
    screen.show();
    QCoreApplication::processEvents();
}

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every iteration of `state` times `run` alone (manual time) and keeps its seconds in `runs`.
template <class Run> void TimedRuns(benchmark::State &state, std::vector<double> &runs, Run &&run)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }
}

// Each iteration of `state` is one round of the program's side and the raw side, each
// timed alone (`program` and `raw` take no argument), the side that goes first
// alternating, so a load that changes on a shared machine (and the state of the process's
// heap) falls on both; the iteration's time is the program's. `before` and `after` run
// around each side, outside its time (setting the data back, checking what it wrote). One
// warm-up round first (each session's first statement is planned then).
template <class Program, class Raw>
void SideBySideRounds(benchmark::State &state, std::vector<double> &programRuns, std::vector<double> &rawRuns,
                      Program &&program, Raw &&raw, const std::function<void()> &before = {},
                      const std::function<void()> &after = {})
{
    auto timed = [&](auto &&run) {
        if (before)
            before();
        const auto start = std::chrono::steady_clock::now();
        run();
        const double seconds = SecondsSince(start);
        if (after)
            after();
        return seconds;
    };
    timed(program);
    timed(raw);
    for (auto _ : state) {
        double p = 0, r = 0;
        if (programRuns.size() % 2 == 0) {
            p = timed(program);
            r = timed(raw);
        } else {
            r = timed(raw);
            p = timed(program);
        }
        state.SetIterationTime(p);
        programRuns.push_back(p);
        rawRuns.push_back(r);
    }
}

// The server processes of the program's session and a raw session on one core (the last of
// the benchmark's own CPU set, never one outside what it was given), when ROOM_BENCH_ONE_CORE
// is set and not "0" (tools/bench sets it). Left where the system puts them, one side's
// process may stay on the core the benchmark runs on and the other's on another core for
// the whole run, and a round trip then costs the two sides differently: on two cores the
// same build's ratios came out 0.64-1.52 from run to run, on one shared core 1.01-1.07. The
// rounds alternate the sides, so one core holding both never runs them at once. Moving
// another user's process takes root or the server's own user: without that the sides stay
// where the system puts them, and the output says so.
inline void ShareOneServerCore(Connection &program, PGconn *raw)
{
    const QByteArray wanted = qgetenv("ROOM_BENCH_ONE_CORE");
    if (wanted.isEmpty() || wanted == "0")
        return;
    DataSet pid;
    program.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &pid);
    cpu_set_t own;
    CPU_ZERO(&own);
    sched_getaffinity(0, sizeof own, &own);
    int core = -1;
    for (int c = CPU_SETSIZE - 1; c >= 0 && core < 0; --c)
        if (CPU_ISSET(c, &own))
            core = c;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::max(core, 0), &one);
    for (const int backend : {pid.field(0).asString().toInt(), PQbackendPID(raw)})
        if (backend <= 0 || sched_setaffinity(backend, sizeof one, &one) != 0) {
            printf("the server processes of the two sides could not be put on one core: each runs where the"
                   " system puts it\n");
            return;
        }
    printf("the server processes of the two sides share core %d\n", std::max(core, 0));
}

// A raw session of the client's role on a test database's service, with the same
// settings the data layer's session gets. With a password its operator is proven on it,
// as the program's session is before a save (the server refuses a write on a session
// nobody confirmed, on either side of a comparison).
inline PGconn *RawClientSession(const QString &service, const QByteArray &operatorPassword = {})
{
    const QByteArray svc = service.toUtf8(), user = TestDb::clientUser().toUtf8(),
                     pw = TestDb::clientPassword().toUtf8();
    const char *keys[] = {"service", "user", "password", "options", "client_encoding", nullptr};
    const char *vals[] = {svc.constData(), user.constData(),
                          pw.constData(),  "-c search_path=public,oracle -c orafce.nls_date_format=YYYYMMDD",
                          "UTF8",          nullptr};
    PGconn *conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(conn) != CONNECTION_OK)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn)));
    if (!operatorPassword.isEmpty()) {
        const char *values[] = {operatorPassword.constData()};
        PGresult *res =
            PQexecParams(conn, "SELECT FN_DZ030MS_CHECK($1)", 1, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
        PQclear(res);
        if (!ok)
            throw EDatabaseError(QStringLiteral("the raw session's operator: ") +
                                 QString::fromUtf8(PQerrorMessage(conn)));
    }
    return conn;
}

// A session of the cluster's administrator on a test database (fixtures between runs).
inline PGconn *RawAdminSession(const QString &db)
{
    const QByteArray host = qgetenv("ROOM_PGHOST"),
                     port = qEnvironmentVariable("ROOM_PGPORT", "5432").toUtf8(),
                     admin = qEnvironmentVariable("ROOM_PGADMIN", "roomadmin").toUtf8(), name = db.toUtf8();
    const char *keys[] = {"host", "port", "user", "dbname", nullptr};
    const char *vals[] = {host.constData(), port.constData(), admin.constData(), name.constData(), nullptr};
    PGconn *conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(conn) != CONNECTION_OK)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn)));
    return conn;
}

// Runs one statement on a raw session with text parameters (an empty one is NULL, as the
// data layer binds it). False when the statement failed or a procedure's AERROR_MSG came
// back non-empty; `error` then says why.
inline bool RawExec(PGconn *conn, const QByteArray &sql, const std::vector<QByteArray> &args,
                    QByteArray &error)
{
    std::vector<const char *> values;
    for (const QByteArray &a : args)
        values.push_back(a.isEmpty() ? nullptr : a.constData());
    PGresult *res =
        PQexecParams(conn, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    bool ok = PQresultStatus(res) == PGRES_TUPLES_OK || PQresultStatus(res) == PGRES_COMMAND_OK;
    if (!ok)
        error = PQerrorMessage(conn);
    if (ok && PQresultStatus(res) == PGRES_TUPLES_OK) {
        const int column = PQfnumber(res, "aerror_msg");
        ok = column < 0 || PQntuples(res) == 0 || PQgetisnull(res, 0, column) ||
             QByteArray(PQgetvalue(res, 0, column)).isEmpty();
        if (!ok)
            error = PQgetvalue(res, 0, column);
    }
    PQclear(res);
    return ok;
}

// A statement of the fixtures (several separated by ";"); throws when it fails.
inline void RawFixture(PGconn *conn, const QString &sql)
{
    PGresult *res = PQexec(conn, sql.toUtf8().constData());
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
    PQclear(res);
    if (!ok)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn)));
}

// Every iteration of `state` times one save of `write` through the save path; a failed
// save marks the iteration and ends the runs.
template <class Write> void TimedSaves(benchmark::State &state, std::vector<double> &runs, Write &&write)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        try {
            RunSave(GivenOperatorSave(), write);
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            break;
        }
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        runs.push_back(seconds);
    }
}

// The first value a statement answers on a raw session (empty when it failed or found none).
inline QString RawValue(PGconn *conn, const QString &sql)
{
    PGresult *res = PQexec(conn, sql.toUtf8().constData());
    const QString v = PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) > 0
                          ? QString::fromUtf8(PQgetvalue(res, 0, 0))
                          : QString();
    PQclear(res);
    return v;
}

// The statement's rows read through libpq into plain memory with text parameters, the
// other side of a search; false (the iteration marked) when it failed.
inline bool RawReadAll(benchmark::State &state, PGconn *conn, const QByteArray &sql,
                       const std::vector<QByteArray> &args)
{
    std::vector<const char *> values;
    for (const QByteArray &a : args)
        values.push_back(a.constData());
    PGresult *res =
        PQexecParams(conn, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(res) == PGRES_TUPLES_OK;
    if (!ok)
        state.SkipWithError(PQerrorMessage(conn));
    std::vector<std::vector<std::string>> rows(size_t(PQntuples(res)));
    for (int r = 0; r < PQntuples(res); ++r)
        for (int c = 0; c < PQnfields(res); ++c)
            rows[size_t(r)].emplace_back(PQgetvalue(res, r, c), size_t(PQgetlength(res, r, c)));
    PQclear(res);
    benchmark::DoNotOptimize(rows);
    return ok;
}

// The statement's rows read through libpq into plain memory as a list streams them: row by
// row (single-row mode), `firstSeconds` taking the time from sending to the first `page`
// rows in memory (or the whole result when it is shorter), the call returning once the
// last row is read. The other side of a search that shows its first page first; false
// (the iteration marked) when it failed. With `kept` the rows are handed to the caller,
// who lets them go outside the timing (as a screen's list lives on after its search).
inline bool RawReadPaged(benchmark::State &state, PGconn *conn, const QByteArray &sql,
                         const std::vector<QByteArray> &args, int page, double &firstSeconds,
                         std::vector<std::vector<std::string>> *kept = nullptr)
{
    std::vector<const char *> values;
    for (const QByteArray &a : args)
        values.push_back(a.constData());
    const auto start = std::chrono::steady_clock::now();
    firstSeconds = -1;
    bool ok = PQsendQueryParams(conn, sql.constData(), int(values.size()), nullptr, values.data(), nullptr,
                                nullptr, 0) == 1 &&
              PQsetSingleRowMode(conn) == 1;
    std::vector<std::vector<std::string>> rows;
    QByteArray error = ok ? QByteArray() : QByteArray(PQerrorMessage(conn));
    while (PGresult *res = PQgetResult(conn)) {
        const ExecStatusType st = PQresultStatus(res);
        if (st == PGRES_SINGLE_TUPLE) {
            std::vector<std::string> row;
            for (int c = 0; c < PQnfields(res); ++c)
                row.emplace_back(PQgetvalue(res, 0, c), size_t(PQgetlength(res, 0, c)));
            rows.push_back(std::move(row));
            if (int(rows.size()) == page)
                firstSeconds = SecondsSince(start);
        } else if (st != PGRES_TUPLES_OK && ok) {
            ok = false;
            error = PQresultErrorMessage(res);
        }
        PQclear(res);
    }
    if (firstSeconds < 0)
        firstSeconds = SecondsSince(start);
    if (!ok)
        state.SkipWithError(error.constData());
    benchmark::DoNotOptimize(rows);
    if (kept)
        *kept = std::move(rows);
    return ok;
}

// The lines of a statement's EXPLAIN (`explain` holds the whole statement) with text
// parameters, an empty one NULL; the server's message when it failed.
inline QStringList ExplainLines(PGconn *conn, const QByteArray &explain,
                                const std::vector<QByteArray> &args = {})
{
    std::vector<const char *> values;
    for (const QByteArray &a : args)
        values.push_back(a.isEmpty() ? nullptr : a.constData());
    PGresult *res = PQexecParams(conn, explain.constData(), int(values.size()), nullptr, values.data(),
                                 nullptr, nullptr, 0);
    QStringList lines;
    if (PQresultStatus(res) == PGRES_TUPLES_OK)
        for (int r = 0; r < PQntuples(res); ++r)
            lines << QString::fromUtf8(PQgetvalue(res, r, 0));
    else
        lines << QString::fromUtf8(PQerrorMessage(conn));
    PQclear(res);
    return lines;
}

// The same for a statement of the data layer with the values it is bound to.
inline QStringList ExplainBound(PGconn *conn, const char *explain, const Query &q)
{
    const NamedSql named = ParseNamedSql(q.sql());
    std::vector<QByteArray> values;
    for (const QString &n : named.names)
        values.push_back(const_cast<Query &>(q).paramByName(n).value().toUtf8());
    return ExplainLines(conn, QByteArray(explain) + ' ' + named.text.toUtf8(), values);
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
