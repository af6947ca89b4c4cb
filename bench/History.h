#pragma once

// The history of a resort, made in the benchmark's own database by history.sql (set-based
// statements, run as one transaction) for one year or for three up to the business date:
// the place 1009 of 2,000 rooms in twenty buildings and six room types in skewed shares;
// stays of one to thirty nights (most of one to three) with fuller weekends, about 190,000
// a year; 500 events a year, each with a group of 3-20 rooms under one reservation whose
// main room's folio is the master; guests' names from a few hundred that repeat; market
// segments; room moves, rate and check-out-date changes; room charges deleted and posted
// again; check-outs, some reversed and made again; payments (some split), deposits, other
// charges, outlet posts, transfers, coupons and packages; no-shows; 10,000 members; the
// reservations of the next sixty days (some cancelled) with their rooms assigned; and the
// closed days with their aggregates. Every history benchmark builds it with Build() and
// the same history at one year and at three shows what grows with the years (StatementReads,
// SessionReads: pages and rows read, so the figure holds on a busy machine; PrintGrowth
// judges them with the time beside them).
#include "BenchSupport.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "platform/Errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace history {

inline const QString kPlace = QStringLiteral("1009");

// Builds the resort and `years` of history up to the business date `task` (yyyymmdd) in the
// database of `admin`, then takes its statistics, freezes its rows and marks its pages all
// visible, as the server's autovacuum leaves them in time (a statement reading an index alone
// reads no table, a reader sets no hint bit). It is built once and copied for every program,
// so what the programs measure stays as built: no autovacuum worker reads a copy's tables
// (its pages would count with the program's) nor takes their statistics again in the middle
// of a run.
inline void Build(PGconn *admin, const QString &task, int years)
{
    QFile f(TestDb::sourceDir() + QStringLiteral("/bench/history.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw EAppError(QStringLiteral("cannot read ") + f.fileName());
    const QString sql = QString::fromUtf8(f.readAll())
                            .replace(QStringLiteral("{TASK}"), task)
                            .replace(QStringLiteral("{YEARS}"), QString::number(years));
    RawFixture(admin, QStringLiteral("BEGIN;") + sql + QStringLiteral(";COMMIT"));
    RawFixture(
        admin,
        QStringLiteral(
            "DO $$ DECLARE t record; BEGIN"
            "  FOR t IN SELECT c.oid::regclass AS name FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
            "            WHERE c.relkind = 'r' AND c.relpersistence = 'p'"
            "              AND n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast') LOOP"
            "    EXECUTE format('ALTER TABLE %s SET (autovacuum_enabled = off)', t.name);"
            "  END LOOP; END $$"));
    RawFixture(admin, QStringLiteral("VACUUM (FREEZE, ANALYZE)"));
    RawFixture(admin, QStringLiteral("CHECKPOINT"));
}

// The history of `years` made the template of the test databases the program takes from now
// on (TestDb::freshDatabase, a TestSession). It is built once in the cluster, in a database of
// its own (room_history_1, room_history_3) that every later history program of the run copies
// in seconds; a build cut short leaves only its working copy, which the next one replaces.
inline double UseHistory(int years)
{
    static const QString base = qEnvironmentVariable("ROOM_TEMPLATE", QStringLiteral("room_tmpl"));
    const QString name = QStringLiteral("room_history_%1").arg(years),
                  work = name + QStringLiteral("_building");
    PGconn *pg = RawAdminSession(QStringLiteral("postgres"));
    const auto start = std::chrono::steady_clock::now();
    auto nobodyOn = [&](const QString &db) {
        for (int i = 0; i < 200; ++i) {
            if (RawValue(pg, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = '%1'")
                                 .arg(db)) == QLatin1String("0"))
                return;
            QThread::msleep(50);
        }
        throw EAppError(QStringLiteral("a session stays on ") + db);
    };
    try {
        if (RawValue(pg, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '%1'").arg(name))
                .isEmpty()) {
            RawFixture(pg, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(work));
            RawFixture(pg,
                       QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(work, base));
            PGconn *admin = RawAdminSession(work);
            const QString task =
                RawValue(admin, QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
            try {
                Build(admin, task, years);
            } catch (...) {
                PQfinish(admin);
                throw;
            }
            PQfinish(admin);
            nobodyOn(work);
            RawFixture(pg, QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(work, name));
        }
    } catch (...) {
        PQfinish(pg);
        throw;
    }
    PQfinish(pg);
    qputenv("ROOM_TEMPLATE", name.toUtf8());
    return SecondsSince(start);
}

// A benchmark program run once on each history of `years` (one, three): each time a
// workstation on a copy of the history (UseHistory) at the history's place, signed in as its
// operator, and an administrator's session on the copy with names resolved as the client's are
// (orafce's functions), so that the plans read on it are the client's. `body` registers and
// runs its benchmarks (cleared before the next history); `built` is the seconds the history's
// building took, none when an earlier program of the run had built it.
inline int
RunHistoryProgram(int argc, char **argv, const char *name, const std::vector<int> &years,
                  const std::function<void(int years, TestSession &, PGconn *admin, double built)> &body)
{
    return RunBenchApp(argc, argv, name, [&] {
        for (const int y : years) {
            const double built = UseHistory(y);
            {
                TestSession session(QStringLiteral("1001"));
                RequireSession();
                PGconn *admin = RawAdminSession(session.service());
                RawFixture(admin, QStringLiteral("SET search_path = public, oracle"));
                CurUpjangCode = kPlace;
                OperatorEmpNo = LoginEmpNo = QStringLiteral("90001");
                ClientIP = QStringLiteral("10.0.0.1");
                try {
                    body(y, session, admin, built);
                } catch (...) {
                    PQfinish(admin);
                    throw;
                }
                PQfinish(admin);
                benchmark::ClearRegisteredBenchmarks();
            }
            // the copy goes: a copy nothing wrote in would be handed out again for the next history
            TestDb::dropAll();
        }
    });
}

// The rows of `table` at the history's place.
inline QString Count(PGconn *admin, const char *table)
{
    return RawValue(
        admin,
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UPJANG_CODE = '1009'").arg(QLatin1String(table)));
}

// The shape of the history of `admin`'s database in one line: stays, groups, nights.
inline QString Shape(PGconn *admin)
{
    return RawValue(
        admin,
        QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM DA010MS WHERE UPJANG_CODE = '1009') || ' stays ('"
            " || (SELECT COUNT(*) FROM DA010MS WHERE UPJANG_CODE = '1009' AND EVENT_NO IS NOT NULL) || ' in '"
            " || (SELECT COUNT(*) FROM DA020MS WHERE UPJANG_CODE = '1009') || ' groups, '"
            " || (SELECT COUNT(DISTINCT GUEST_NAME) FROM DA010MS WHERE UPJANG_CODE = '1009') || ' names), '"
            " || (SELECT COUNT(*) FROM DA030MS WHERE UPJANG_CODE = '1009') || ' nights, '"
            " || (SELECT COUNT(*) FROM CA010MS WHERE UPJANG_CODE = '1009') || ' reservations, '"
            " || (SELECT COUNT(*) FROM DC020MS WHERE UPJANG_CODE = '1009') || ' charge lines, '"
            " || pg_size_pretty(pg_database_size(current_database()))"));
}

// What one statement or one session's work reads: the pages it touches, the rows its
// scans read from the tables (returned and filtered away alike), and its time where known;
// -1 where not measured.
struct Reads
{
    long long pages = -1;
    long long rows = -1;
};

namespace detail {
// The rows the plan's scans of tables read: every node on a relation, its rows returned
// and removed by its filters, times its loops (a bitmap's index and heap count once, at
// the heap).
inline long long RowsRead(const QJsonObject &node)
{
    long long rows = 0;
    if (node.contains(QStringLiteral("Relation Name"))) {
        const double loops = std::max(1.0, node.value(QStringLiteral("Actual Loops")).toDouble());
        double per = node.value(QStringLiteral("Actual Rows")).toDouble();
        for (const char *key :
             {"Rows Removed by Filter", "Rows Removed by Index Recheck", "Rows Removed by Join Filter"})
            per += node.value(QLatin1String(key)).toDouble(); // each, as the rows, per loop
        rows += static_cast<long long>(per * loops + 0.5);
    }
    for (const QJsonValue &child : node.value(QStringLiteral("Plans")).toArray())
        rows += RowsRead(child.toObject());
    return rows;
}
} // namespace detail

// What one statement reads as it runs (EXPLAIN (ANALYZE, BUFFERS) of `explainable`, the
// statement with its text parameters): shared, local and temporary blocks read or hit, a
// procedure's own statements included, and the rows its scans read; -1 when it failed.
inline Reads StatementReads(PGconn *conn, const QByteArray &statement,
                            const std::vector<QByteArray> &args = {})
{
    const QStringList lines =
        ExplainLines(conn, "EXPLAIN (ANALYZE, BUFFERS, TIMING OFF, FORMAT JSON) " + statement, args);
    const QJsonArray plans = QJsonDocument::fromJson(lines.join(u'\n').toUtf8()).array();
    if (plans.isEmpty())
        return {};
    const QJsonObject top = plans.first().toObject().value(QStringLiteral("Plan")).toObject();
    Reads r{0, detail::RowsRead(top)};
    for (const char *key : {"Shared Hit Blocks", "Shared Read Blocks", "Local Hit Blocks",
                            "Local Read Blocks", "Temp Read Blocks", "Temp Written Blocks"})
        r.pages += top.value(QLatin1String(key)).toInteger();
    return r;
}

// The same for a statement of the data layer with the values it is bound to.
inline Reads StatementReads(PGconn *conn, const Query &q)
{
    const NamedSql named = ParseNamedSql(q.sql());
    std::vector<QByteArray> values;
    for (const QString &n : named.names)
        values.push_back(const_cast<Query &>(q).paramByName(n).value().toUtf8());
    return StatementReads(conn, named.text.toUtf8(), values);
}

inline long long PagesTouched(PGconn *conn, const QByteArray &statement,
                              const std::vector<QByteArray> &args = {})
{
    return StatementReads(conn, statement, args).pages;
}

inline long long PagesTouched(PGconn *conn, const Query &q)
{
    return StatementReads(conn, q).pages;
}

// What the database of `admin` read for `run` (the program's session working through its
// screens): blocks hit and read and temporary bytes written, and the rows its scans read
// (fetched by sequential scans and index entries returned, as the statistics count them),
// from the database's statistics, the smaller of two runs. A session hands its counts over
// at most once a second, when it is idle: so before and after `run` the program's session
// waits that second and sends one statement more. Every other session of the database must
// be idle meanwhile: one that is not (a worker of the server's) is waited for before the
// counts are read.
inline Reads SessionReads(PGconn *admin, Connection &program, const std::function<void()> &run)
{
    auto flushed = [&] {
        for (int i = 0; i < 600; ++i) {
            if (RawValue(admin, QStringLiteral(
                                    "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                                    " AND pid <> pg_backend_pid() AND (state IS DISTINCT FROM 'idle'"
                                    " OR backend_type <> 'client backend')")) == QLatin1String("0"))
                break;
            QThread::msleep(100);
        }
        QThread::msleep(1100);
        program.exec(QStringLiteral("SELECT 1"));
        QThread::msleep(50);
        const QStringList v =
            RawValue(admin, QStringLiteral("SELECT (blks_hit + blks_read + temp_bytes / 8192) || '|'"
                                           " || (tup_returned + tup_fetched) FROM pg_stat_database"
                                           " WHERE datname = current_database()"))
                .split(u'|');
        return Reads{v.value(0).toLongLong(), v.value(1).toLongLong()};
    };
    // counted twice, the smaller taken: a count that took in work not the path's own (a late
    // hand-over of the run before) shows as the two differing, and is named
    Reads first = flushed(), reads[2];
    for (Reads &r : reads) {
        run();
        const Reads after = flushed();
        r = {after.pages - first.pages, after.rows - first.rows};
        first = after;
    }
    if (std::llabs(reads[0].pages - reads[1].pages) * 10 > std::max(reads[0].pages, reads[1].pages))
        printf("Pages: one path counted %lld pages, then %lld\n", reads[0].pages, reads[1].pages);
    return {std::min(reads[0].pages, reads[1].pages), std::min(reads[0].rows, reads[1].rows)};
}

inline long long SessionPages(PGconn *admin, Connection &program, const std::function<void()> &run)
{
    return SessionReads(admin, program, run).pages;
}

// The growth of what a search or a session's work reads from one year of history to
// three, as the goals print it. Pages alone misjudge it both ways: a plan may read a few
// rows of every year through small indexes and touch few pages, and three years' plan may
// touch more pages of another index for the same rows, faster. So the rows read are
// judged first: rows read from the years grow with them, whatever the pages. Pages that
// grew count only where the time grew with them (a figure only the pages measured is
// judged by its pages). Figures under a floor (a hundred pages, a thousand rows, 5 ms)
// count as the floor: a statement that reads a few pages through an index one level
// deeper on three years has not grown with them.
inline double GrowthRatio(const Reads &one, const Reads &three, double seconds1 = -1, double seconds3 = -1)
{
    if (one.pages < 0 || three.pages < 0)
        return 0;
    const auto ratio = [](double a, double b, double floor) {
        return std::max(b, floor) / std::max(a, floor);
    };
    double pages = ratio(double(one.pages), double(three.pages), 100);
    if (seconds1 >= 0 && seconds3 >= 0)
        pages = std::min(pages, ratio(seconds1, seconds3, 0.005));
    if (one.rows < 0 || three.rows < 0)
        return pages;
    return std::max(ratio(double(one.rows), double(three.rows), 1000), pages);
}

inline void PrintGrowth(const QString &name, const Reads &one, const Reads &three, double seconds1 = -1,
                        double seconds3 = -1)
{
    QString rows, times;
    if (one.rows >= 0 && three.rows >= 0)
        rows = QStringLiteral(", %1 rows read and %2").arg(one.rows).arg(three.rows);
    if (seconds1 >= 0 && seconds3 >= 0)
        times =
            QStringLiteral(", %1 ms and %2 ms").arg(seconds1 * 1e3, 0, 'f', 1).arg(seconds3 * 1e3, 0, 'f', 1);
    printf("Growth/%s: %lld pages on one year, %lld on three%s%s; ratio %.2f (goal at most 1.2)\n",
           qPrintable(name), one.pages, three.pages, qPrintable(rows), qPrintable(times),
           GrowthRatio(one, three, seconds1, seconds3));
}

} // namespace history
