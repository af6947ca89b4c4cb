#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Cipher.h"
#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <libpq-fe.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <stdexcept>
#include <future>
#include <mutex>
#include <thread>

namespace {

QStringList g_databases;
int g_counter = 0;

// The copy handed out last, with the cluster's transaction counter when it was made, so
// the next case can take it again when nothing was written to it since.
struct Copy
{
    QString name;
    QString xid;
};
Copy g_last;
QString g_templateState;    // test_db_state() of an untouched copy, the same for every copy
QString g_classTemplate;    // the class's own template (classFixture), else the test command's
QHash<QString, int> g_live; // workstations alive per copy
QString g_current;          // the copy handed out last, which write() and adminRows() reach
QString g_written;          // the copy a fixture's write() reached: changed for certain

QString env(const char *name, const char *def = "")
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString::fromLatin1(def) : v;
}

// Where a case's time goes, for finding what the suite waits on: with ROOM_TEST_TIMES
// naming a file, each case's program appends one line there when it ends (the copy and
// how it was had, the workstation's start, the shared procedures, the case, the end).
struct CaseTimes
{
    QElapsedTimer clock;
    qint64 copy = 0, workstation = 0, procs = 0, body = 0;
    QString how;
};
CaseTimes g_times;

void reportTimes(qint64 end)
{
    static const QString file = qEnvironmentVariable("ROOM_TEST_TIMES");
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&f) << QCoreApplication::applicationName() << ' ' << QTest::currentTestFunction()
                    << (QTest::currentDataTag()
                            ? QStringLiteral("/") +
                                  QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_')
                            : QString())
                    << " copy=" << g_times.copy << ' ' << g_times.how << " ws=" << g_times.workstation
                    << " procs=" << g_times.procs << " body=" << g_times.body << " end=" << end << '\n';
}

QString serviceFile()
{
    return QDir::temp().filePath(
        QStringLiteral("room_services_%1.conf").arg(QCoreApplication::applicationPid()));
}

void writeServices()
{
    QFile f(serviceFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("cannot write the service file");
    QTextStream out(&f);
    for (const QString &db : g_databases) {
        out << '[' << db << "]\nhost=" << env("ROOM_PGHOST") << "\nport=" << env("ROOM_PGPORT", "5432")
            << "\ndbname=" << db << "\n\n";
        // over the network as a workstation's service names the server: its address and
        // the root certificate that proves it (the session is encrypted, verify-full)
        if (!env("ROOM_PGTCPHOST").isEmpty())
            out << '[' << db << "_tcp]\nhost=" << env("ROOM_PGTCPHOST")
                << "\nport=" << env("ROOM_PGPORT", "5432") << "\ndbname=" << db
                << "\nsslrootcert=" << env("ROOM_PGROOTCERT") << "\nsslcert=" << env("ROOM_PGCLIENTCERT")
                << "\nsslkey=" << env("ROOM_PGCLIENTKEY") << "\n\n";
    }
    out.flush();
    qputenv("PGSERVICEFILE", serviceFile().toUtf8());
}

} // namespace

namespace TestDb {

QString sourceDir()
{
    return env("ROOM_SOURCE_DIR");
}

QString freeRoom(const QString &type)
{
    DataSet ds;
    frmZZD000->dbsDB.exec(
        QStringLiteral("SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001'"
                       " AND R.ROOM_TYPE = $1 AND R.ROOM_STAT = 'V' AND R.CLEAN_STAT = 'C'"
                       " AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
                       " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO"
                       " AND S.OUT_YN = 'N') ORDER BY R.ROOM_NO LIMIT 1"),
        {type}, &ds);
    ds.first();
    return ds.eof() ? QString() : ds.field(0).asString();
}

QStringList rows(const QString &sql)
{
    DataSet ds;
    frmZZD000->dbsDB.exec(sql, {}, &ds);
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList cells;
        for (int c = 0; c < ds.fieldCount(); ++c)
            cells << ds.field(c).asString();
        out << cells.join(u'|');
    }
    return out;
}

std::unique_ptr<Connection> clientConnection(const QString &service, const QString &operatorPassword)
{
    auto c = std::make_unique<Connection>();
    c->setParams(service, clientUser(), clientPassword());
    c->open();
    if (!operatorPassword.isEmpty()) {
        DataSet ds;
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {operatorPassword}, &ds);
        if (ds.isEmpty() || ds.value(0, 0).isEmpty())
            throw std::runtime_error("the operator's password was not confirmed");
    }
    return c;
}

QString tcpService(const QString &service)
{
    if (env("ROOM_PGTCPHOST").isEmpty())
        qFatal("ROOM_PGTCPHOST names no address: the suites run through tools/test");
    return service + QStringLiteral("_tcp");
}

QString sqlStateOf(Connection &c, const QString &statement, const std::vector<QString> &params)
{
    try {
        c.exec(statement, params);
    } catch (const EDatabaseError &e) {
        return e.sqlState().isEmpty() ? e.message() : e.sqlState();
    }
    return {};
}

QString commitBehind(Connection &first, Connection &second, const QString &db,
                     const std::function<QString()> &behind, bool *waited)
{
    DataSet pid;
    second.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &pid);
    const QString backend = pid.value(0, 0);
    std::atomic<bool> done = false;
    QString answer;
    std::exception_ptr thrown;
    std::thread t([&] {
        try {
            answer = behind();
        } catch (...) {
            thrown = std::current_exception();
        }
        done = true;
    });
    bool waiting = false;
    std::exception_ptr failed;
    try {
        QDeadlineTimer deadline(20000);
        while (!done && !waiting && !deadline.hasExpired()) {
            waiting = adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                               " AND wait_event_type = 'Lock'")
                                    .arg(backend),
                                db) == u"1";
            if (!waiting)
                QThread::msleep(20);
        }
        first.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        failed = std::current_exception();
    }
    t.join(); // the lock timeout ends the call even when the first never commits
    if (failed)
        std::rethrow_exception(failed);
    if (thrown)
        std::rethrow_exception(thrown);
    *waited = waiting;
    return answer;
}

QString callBehind(const QString &service, const QString &held, const QString &call,
                   const std::vector<QString> &params, bool *waited)
{
    auto first = clientConnection(service);
    auto second = clientConnection(service);
    // each workstation's operator confirmed on it, as a save's password leaves him
    for (Connection *c : {first.get(), second.get()})
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
    const QString db = rows(QStringLiteral("SELECT current_database()")).value(0);
    first->exec(QStringLiteral("BEGIN"));
    first->exec(held, params);
    return commitBehind(
        *first, *second, db,
        [&]() -> QString {
            try {
                DataSet ds;
                second->exec(call, params, &ds);
                return ds.isEmpty() ? QString() : ds.value(0, 0);
            } catch (const EDatabaseError &e) {
                return e.message();
            }
        },
        waited);
}

QString clientUser()
{
    return env("ROOM_WS_USER", "tavo_w01");
}

QString otherWorkstation()
{
    return env("ROOM_WS_OTHER", "tavo_w02");
}

QString groupRole()
{
    return env("ROOM_DB_USER", "tavo");
}

QString clientPassword()
{
    return env("ROOM_DB_PASSWORD", "tavo2026");
}

namespace {

PGconn *adminConnection(const QString &db)
{
    const QByteArray host = env("ROOM_PGHOST").toUtf8(), port = env("ROOM_PGPORT", "5432").toUtf8(),
                     user = env("ROOM_PGADMIN", "roomadmin").toUtf8(),
                     dbname = (db.isEmpty() ? QStringLiteral("postgres") : db).toUtf8();
    const char *keys[] = {"host", "port", "user", "dbname", nullptr};
    const char *vals[] = {host.constData(), port.constData(), user.constData(), dbname.constData(), nullptr};
    PGconn *c = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(c));
        PQfinish(c);
        throw EDatabaseError(msg);
    }
    return c;
}

// The administrator's sessions of the main thread, kept open per database: starting a
// session costs the server more than most statements a fixture sends, and a check of a
// copy on a new session ten times what it costs on one that has run it before. closeAdmin()
// ends them before a copy is dropped or made a template.
QHash<QString, PGconn *> g_admin;

bool mainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Ends the administrator's sessions but those to the maintenance database and to `keep`.
void closeAdmin(const QString &keep = {})
{
    for (auto it = g_admin.begin(); it != g_admin.end();) {
        if (it.key() == u"postgres" || it.key() == keep) {
            ++it;
            continue;
        }
        PQfinish(it.value());
        it = g_admin.erase(it);
    }
}

// The sessions to the maintenance database that the background copies and drops share:
// on this server a session's start and end cost more than a copy. A session to any other
// database (a copy) is never kept here, so it never holds a copy up.
std::mutex g_threadSessionsLock;
QList<PGconn *> g_threadSessions;

PGconn *takeThreadSession(const QString &db)
{
    if (db == u"postgres") {
        const std::lock_guard lock(g_threadSessionsLock);
        if (!g_threadSessions.isEmpty())
            return g_threadSessions.takeLast();
    }
    return adminConnection(db);
}

void giveThreadSession(const QString &db, PGconn *c)
{
    if (db == u"postgres" && PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) == PQTRANS_IDLE) {
        const std::lock_guard lock(g_threadSessionsLock);
        g_threadSessions << c;
        return;
    }
    PQfinish(c);
}

// Runs `sql` as the administrator on `db`: with `values` as one parameterised statement,
// without as a script. The caller clears the result.
PGresult *adminQuery(const QString &db, const QByteArray &sql, const std::vector<const char *> *values)
{
    const auto run = [&](PGconn *c) {
        return values ? PQexecParams(c, sql.constData(), int(values->size()), nullptr, values->data(),
                                     nullptr, nullptr, 0)
                      : PQexec(c, sql.constData());
    };
    if (!mainThread()) {
        PGconn *c = takeThreadSession(db);
        PGresult *r = run(c);
        giveThreadSession(db, c);
        return r;
    }
    for (int attempt = 0;; ++attempt) {
        PGconn *c = g_admin.value(db);
        if (c && PQstatus(c) != CONNECTION_OK) {
            PQfinish(c);
            g_admin.remove(db);
            c = nullptr;
        }
        if (!c)
            c = g_admin.insert(db, adminConnection(db)).value();
        PGresult *r = run(c);
        if (PQstatus(c) == CONNECTION_OK || attempt == 1)
            return r;
        // a test ended the session (the server "gone"): the statement never ran; once more
        PQclear(r);
    }
}

} // namespace

void write(const QString &sql, const std::vector<QString> &params)
{
    if (g_current.isEmpty())
        throw EDatabaseError(QStringLiteral("no test database"));
    std::vector<QByteArray> bytes;
    std::vector<const char *> values;
    bytes.reserve(params.size());
    for (const QString &p : params) {
        bytes.push_back(p.toUtf8());
        values.push_back(p.isNull() ? nullptr : bytes.back().constData());
    }
    g_written = g_current;
    PGresult *r = adminQuery(g_current, sql.toUtf8(), &values);
    const ExecStatusType st = PQresultStatus(r);
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const QString sqlState = state ? QString::fromLatin1(state) : QString();
    PQclear(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw EDatabaseError(err, sqlState);
}

QString setupAgain(const QString &db)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("ROOM_PGHOST"));
    env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("ROOM_PGPORT", "5432"));
    // one set-up at a time on a server: two at once alter the same cluster-wide roles, and
    // the second then fails ("tuple concurrently updated")
    QLockFile serverSetup(QDir::tempPath() + QStringLiteral("/room-db-setup-%1-%2.lock")
                                                 .arg(env.value(QStringLiteral("PGHOST")).replace(u'/', u'_'),
                                                      env.value(QStringLiteral("PGPORT"))));
    serverSetup.setStaleLockTime(0);
    serverSetup.lock();
    QProcess setup;
    setup.setProcessEnvironment(env);
    setup.start(
        sourceDir() + QStringLiteral("/tools/db-setup"),
        {db, QStringLiteral("--demo"), QStringLiteral("--extra"), sourceDir() + QStringLiteral("/tests/db")});
    // as long as it takes: a loaded machine is slow, and ctest ends a suite that hangs
    if (!setup.waitForFinished(-1))
        return QStringLiteral("tools/db-setup did not run: ") + setup.errorString();
    if (setup.exitStatus() != QProcess::NormalExit || setup.exitCode() != 0)
        return QStringLiteral("tools/db-setup failed: ") + QString::fromUtf8(setup.readAllStandardError());
    return {};
}

QString workstationTool(const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("ROOM_PGHOST"));
    env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("ROOM_PGPORT", "5432"));
    // the administrator's session on the socket, whatever a case left in the environment
    for (const char *name : {"PGSSLMODE", "PGSERVICE", "PGUSER", "PGDATABASE"})
        env.remove(QString::fromLatin1(name));
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(sourceDir() + QStringLiteral("/tools/workstation"), args);
    if (!tool.waitForFinished(-1))
        return QStringLiteral("tools/workstation did not run: ") + tool.errorString();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QStringLiteral("tools/workstation failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return {};
}

QString workstationFile(const QString &name, const QString &suffix)
{
    return env("ROOM_WS_CA") + QStringLiteral("/ws/") + name + u'.' + suffix;
}

SetupLock::SetupLock()
{
    // the name tools/db-setup gives it: the server's socket folder and port, by cksum
    QProcess sum;
    sum.start(QStringLiteral("sh"),
              {QStringLiteral("-c"), QStringLiteral("printf '%s:%s' \"$1\" \"$2\" | cksum"),
               QStringLiteral("sh"), qEnvironmentVariable("ROOM_PGHOST"),
               qEnvironmentVariable("ROOM_PGPORT", "5432")});
    if (!sum.waitForFinished(-1) || sum.exitCode() != 0)
        throw std::runtime_error("cksum did not run");
    const QString dir = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"));
    const QString path = dir + QStringLiteral("/room-db-setup.") +
                         QString::fromLatin1(sum.readAllStandardOutput()).section(u' ', 0, 0).trimmed() +
                         QStringLiteral(".lock");
    m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0)
        throw std::runtime_error(qPrintable(QStringLiteral("no set-up lock: ") + path));
}

SetupLock::~SetupLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QStringList tableContents(const QString &db)
{
    const QString tables = adminExec(
        QStringLiteral(
            "SELECT STRING_AGG(format('%I.%I', n.nspname, c.relname), ',' ORDER BY n.nspname, c.relname)"
            " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
            " WHERE c.relkind IN ('r', 'p') AND n.nspname NOT IN ('pg_catalog', 'information_schema')"
            " AND n.nspname NOT LIKE 'pg_toast%'"),
        db);
    QStringList sums;
    for (const QString &t : tables.split(u',', Qt::SkipEmptyParts))
        sums << t + u'=' +
                    adminExec(
                        QStringLiteral("SELECT md5(COALESCE(STRING_AGG(x::text, '|' ORDER BY x::text), ''))"
                                       " FROM %1 x")
                            .arg(t),
                        db);
    return sums;
}

void *adminSession(const QString &db)
{
    return adminConnection(db);
}

QString adminExec(const QString &sql, const QString &db)
{
    PGresult *r = adminQuery(db.isEmpty() ? QStringLiteral("postgres") : db, sql.toUtf8(), nullptr);
    const ExecStatusType st = PQresultStatus(r);
    QString out;
    if (st == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0)
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw EDatabaseError(err);
    return out;
}

QStringList adminRows(const QString &sql)
{
    if (g_current.isEmpty())
        throw EDatabaseError(QStringLiteral("no test database"));
    PGresult *r = adminQuery(g_current, sql.toUtf8(), nullptr);
    const ExecStatusType st = PQresultStatus(r);
    QStringList out;
    for (int row = 0; st == PGRES_TUPLES_OK && row < PQntuples(r); ++row) {
        QStringList cells;
        for (int col = 0; col < PQnfields(r); ++col)
            cells << QString::fromUtf8(PQgetvalue(r, row, col));
        out << cells.join(u'|');
    }
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (st != PGRES_TUPLES_OK)
        throw EDatabaseError(err);
    return out;
}

QString quietDay(int days, const QString &place)
{
    const QStringList day = adminRows(
        QStringLiteral("SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') - 400 + %1, 'YYYYMMDD') FROM DZ010MS"
                       " WHERE UPJANG_CODE = '%2'")
            .arg(days)
            .arg(QString(place).remove(u'\'')));
    if (day.isEmpty())
        throw EDatabaseError(QStringLiteral("no business date of %1").arg(place));
    return day.first();
}

QString onQuietDays(QString text)
{
    static const QRegularExpression mark(QStringLiteral("\\{(day|shown)(?:([+-])(\\d+))?\\}"));
    QRegularExpressionMatch m;
    while ((m = mark.match(text)).hasMatch()) {
        const int days = m.captured(3).toInt() * (m.captured(2) == u'-' ? -1 : 1);
        QString day = quietDay(days);
        if (m.captured(1) == u"shown")
            day = QDate::fromString(day, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
        text.replace(m.capturedStart(), m.capturedLength(), day);
    }
    return text;
}

QString tablesHolding(const QString &text, const QString &db)
{
    // every row of every table of the schema, as text: each column is in it
    return adminExec(
        QStringLiteral("DO $$ DECLARE t record; n int; hits text := ''; BEGIN"
                       " FOR t IN SELECT table_name FROM information_schema.tables"
                       "  WHERE table_schema = 'public' AND table_type = 'BASE TABLE' ORDER BY 1 LOOP"
                       "   EXECUTE format('SELECT count(*) FROM %I x WHERE strpos(x::text, %L) > 0',"
                       "                  t.table_name, %1) INTO n;"
                       "   IF n > 0 THEN hits := hits || t.table_name || ' '; END IF; END LOOP;"
                       " PERFORM set_config('room.hits', trim(hits), false); END $$;"
                       " SELECT current_setting('room.hits')")
            .arg(QStringLiteral("'") + QString(text).replace(u'\'', QStringLiteral("''")) + u'\''),
        db);
}

namespace {

QString templateName()
{
    return g_classTemplate.isEmpty() ? env("ROOM_TEMPLATE", "room_tmpl") : g_classTemplate;
}

// Waits (`ms` at most) until nobody but us is connected to `db`: a backend whose client
// has just gone takes a little while to leave.
bool nobodyConnected(const QString &db, int ms)
{
    // our own session to it (kept, so that its check runs on warm caches) does not count
    const PGconn *own = g_admin.value(db);
    const int ownPid = own && PQstatus(own) == CONNECTION_OK ? PQbackendPID(own) : 0;
    const QString others = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = '%1' "
                                          "AND pid <> pg_backend_pid() AND pid <> %2")
                               .arg(db)
                               .arg(ownPid);
    // asked again after 2 ms, then less and less often: on a busy machine a backend may
    // take a while to leave, and asking every few milliseconds keeps the server busier
    const QDeadlineTimer deadline(ms);
    for (int pause = 2; adminExec(others) != QLatin1String("0"); pause = qMin(pause * 2, 50)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(pause);
    }
    return true;
}

void makeCopy(const QString &name, const QString &templ)
{
    adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY %3")
                  .arg(name, templ, env("ROOM_TEST_COPY_STRATEGY", "FILE_COPY")));
    // a copy does not inherit the template's own rights; these are the set-up's (grants.sql):
    // the workstations connect through their group role
    adminExec(
        QStringLiteral("REVOKE TEMPORARY ON DATABASE %1 FROM PUBLIC, %2; GRANT CONNECT ON DATABASE %1 TO %2")
            .arg(name, groupRole()));
}

QString nextName()
{
    return QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_counter);
}

// The next copy, made in the background while a case runs: a copy is mostly the server
// waiting on its checkpoints, which the case need not wait for.
struct Spare
{
    QString name;
    QString templ;
    std::future<void> made;
};
Spare g_spare;

void startSpare()
{
    if (qEnvironmentVariableIsSet("ROOM_TEST_NO_SPARE"))
        return;
    g_spare.name = nextName();
    g_spare.templ = templateName();
    g_databases << g_spare.name; // dropped by dropAll() whether it was used or not
    g_spare.made = std::async(std::launch::async,
                              [name = g_spare.name, templ = g_spare.templ] { makeCopy(name, templ); });
}

// Waits for the spare copy; true when it is there and a copy of the current template.
bool takeSpare()
{
    if (!g_spare.made.valid())
        return false;
    bool ok = true;
    try {
        g_spare.made.get();
    } catch (const EDatabaseError &) {
        ok = false; // made again in the foreground, where a failure is reported
    }
    return ok && g_spare.templ == templateName();
}

QString newCopy()
{
    if (takeSpare()) {
        const QString name = g_spare.name;
        startSpare();
        return name;
    }
    const QString name = nextName();
    makeCopy(name, templateName());
    g_databases << name;
    startSpare();
    return name;
}

// Drops are sent and not waited for: each goes out on a session of its own to the
// maintenance database and the server finishes it while the suite goes on (drops in
// flight together share the server's checkpoint). A session comes back to the shared list
// once its drop has answered; at the end of the process nothing waits for them. A suite
// keeps a few in flight at most: on a server slowed down (a loaded machine) drops take
// long, and a suite of many writing cases left one session per case in flight, until the
// suites together held every connection the server has.
QList<PGconn *> g_drops;
constexpr qsizetype kDropsInFlight = 3;

void reapDrops()
{
    for (auto it = g_drops.begin(); it != g_drops.end();) {
        PGconn *c = *it;
        if (PQconsumeInput(c) && PQisBusy(c)) {
            ++it;
            continue;
        }
        while (PGresult *r = PQgetResult(c))
            PQclear(r);
        giveThreadSession(QStringLiteral("postgres"), c);
        it = g_drops.erase(it);
    }
}

void dropBehind(const QString &db)
{
    g_databases.removeAll(db);
    reapDrops();
    while (g_drops.size() >= kDropsInFlight) {
        PGconn *oldest = g_drops.takeFirst();
        while (PGresult *r = PQgetResult(oldest))
            PQclear(r);
        giveThreadSession(QStringLiteral("postgres"), oldest);
    }
    PGconn *c = nullptr;
    try {
        c = takeThreadSession(QStringLiteral("postgres"));
    } catch (const EDatabaseError &) {
        return; // the cluster is going away: so is the copy
    }
    const QByteArray sql = QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db).toUtf8();
    if (PQsendQuery(c, sql.constData()))
        g_drops << c;
    else
        PQfinish(c);
}

bool fullCheck()
{
    return qEnvironmentVariableIsSet("ROOM_TEST_FULL_CHECK");
}

// What copies are compared by: their sequences (the rows written are the server's count),
// or with ROOM_TEST_FULL_CHECK every table's rows and the catalogs as well.
QString stateOf(const QString &db, const QString &xid)
{
    return adminExec(fullCheck() ? QStringLiteral("SELECT test_db_state(%1)").arg(xid)
                                 : QStringLiteral("SELECT test_db_sequences()"),
                     db);
}

// True when nobody is connected to `db` any more and it holds exactly what the template
// held: the last case only read. A backend whose client has just gone is given a moment.
bool untouched(const Copy &c, bool *idle)
{
    *idle = false;
    if (c.name.isEmpty() || g_live.value(c.name) > 0)
        return false;
    if (!nobodyConnected(c.name, 2000))
        return false;
    *idle = true;
    if (qEnvironmentVariableIsSet("ROOM_TEST_FRESH_ALWAYS"))
        return false;
    // A fixture's write is certain: no need to look.
    if (c.name == g_written)
        return false;
    // Every row written, taken back or not, and every catalog row (a replaced function, an
    // added trigger) is counted in the server's statistics, which a session hands in before
    // it leaves: the copy's sessions are gone, and our own, still open, hands its in now.
    if (g_admin.contains(c.name))
        adminExec(QStringLiteral("SELECT pg_stat_force_next_flush()"), c.name);
    if (adminExec(QStringLiteral("SELECT tup_inserted + tup_updated + tup_deleted > 0 FROM pg_stat_database"
                                 " WHERE datname = '%1'")
                      .arg(c.name)) == u"t")
        return false;
    return !g_templateState.isEmpty() && stateOf(c.name, c.xid) == g_templateState;
}

} // namespace

QString freshDatabase()
{
    closeAdmin(g_last.name);
    // A case that wrote nothing leaves its copy exactly as the template made it, so the
    // next case may take it: most read-only cases then cost a connection, not a copy.
    bool idle = false;
    if (untouched(g_last, &idle)) {
        writeServices();
        g_current = g_last.name;
        g_times.how = QStringLiteral("reused");
        return g_last.name;
    }
    closeAdmin();
    if (idle) // nobody uses it any more: dropped while the next case runs
        dropBehind(g_last.name);
    g_times.how = g_spare.made.valid() ? QStringLiteral("spare") : QStringLiteral("made");
    const QString name = newCopy();
    g_current = name;
    g_last = {name, adminExec(QStringLiteral("SELECT txid_current()"))};
    // the test command's template's state comes with it (tools/test reads it once)
    if (g_templateState.isEmpty() && g_classTemplate.isEmpty() && !fullCheck())
        g_templateState = env("ROOM_TEMPLATE_STATE");
    if (g_templateState.isEmpty())
        g_templateState = stateOf(name, g_last.xid);
    writeServices();
    return name;
}

void classFixture(const std::function<void(const QString &service)> &setup)
{
    // the spare, when there is one, is the copy of the template this class starts from
    QString name = g_spare.name;
    if (!takeSpare()) {
        name = nextName();
        makeCopy(name, templateName());
        g_databases << name;
    }
    g_current = name;
    writeServices();
    setup(name);
    // its state read here, on the session the set-up wrote through, rather than on a new
    // session to the first copy of it (a full check's state is read per copy, as ever)
    const QString state = fullCheck() ? QString() : stateOf(name, {});
    closeAdmin();
    // a database with a session on it cannot be copied
    if (!nobodyConnected(name, 10000))
        throw EDatabaseError(QStringLiteral("the class fixture left a connection open to ") + name);
    g_classTemplate = name;
    g_templateState = state;
    g_last = {};
}

void dropAll()
{
    takeSpare();
    closeAdmin();
    const QStringList all = g_databases;
    for (const QString &db : all)
        dropBehind(db);
    g_databases.clear();
    g_last = {};
    g_current.clear();
    g_classTemplate.clear();
    g_templateState.clear();
    QFile::remove(serviceFile());
}

// The first copy is made while Qt and the suite's class come up, not when its first case
// asks for it; what is left when the program ends is dropped without waiting.
namespace {

void startEarly()
{
    if (!qEnvironmentVariableIsSet("ROOM_TEMPLATE"))
        return;
    startSpare();
    qAddPostRoutine([] {
        if (!g_databases.isEmpty())
            TestDb::dropAll();
    });
}
Q_COREAPP_STARTUP_FUNCTION(startEarly)

} // namespace

} // namespace TestDb

TestWorkstation::TestWorkstation(const QString &empNo, const QString &userName, bool connect)
{
    g_times = {};
    g_times.clock.start();
    StartApplicationServices(); // as main() does, before any window
    ResetSession();             // nothing carried over from the test before
    service = TestDb::freshDatabase();
    g_times.copy = g_times.clock.restart();
    ++g_live[service];
    qputenv("TAVO_HOME", m_home.path().toUtf8());
    QFile::copy(TestDb::sourceDir() + QStringLiteral("/tools/demo/DWCipher.ini"),
                folder() + QStringLiteral("DWCipher.ini"));
    writePassword(TestDb::clientPassword());
    // the workstation's certificate beside its settings, as a site installs it
    QFile::copy(env("ROOM_PGCLIENTCERT"), folder() + QStringLiteral("Tavo_D.crt"));
    QFile::copy(env("ROOM_PGCLIENTKEY"), folder() + QStringLiteral("Tavo_D.key"));
    QFile::setPermissions(folder() + QStringLiteral("Tavo_D.key"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_dm = std::make_unique<TfrmZZD000>();
    if (connect)
        handOff({service, TestDb::clientUser(), empNo, userName});
    g_times.workstation = g_times.clock.restart();
}

TestWorkstation::~TestWorkstation()
{
    if (!g_times.body)
        g_times.body = g_times.clock.restart();
    m_dm.reset();
    --g_live[service];
    reportTimes(g_times.clock.elapsed());
}

void TestWorkstation::writePassword(const QString &plain)
{
    QFile f(folder() + QStringLiteral("DWUpdate.ini"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream out(&f);
    out << "[PROGRAM]\n";
    if (!plain.isEmpty()) {
        const CipherSettings c = LoadCipherSettings(folder() + QStringLiteral("DWCipher.ini"));
        out << "PASS=" << EncipherText(plain, c.startKey, c) << '\n';
    }
    out.flush();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // as DWCrypt writes it
}

void TestWorkstation::handOff(const QStringList &params)
{
    m_dm->DataModuleCreate(params);
}

void TestWorkstation::proveOperator(const QString &password)
{
    if (ProveOperator(password) != OperatorProof::Proven)
        throw std::runtime_error("the operator's password was not confirmed");
}

TestSession::TestSession(const Place &place, const QString &empNo, const QString &userName)
    : m_ws(std::make_unique<TestWorkstation>(empNo, userName))
{
    CurUpjangCode = place.upjang;
    CurDongCode = place.dong;
    MembershipHotel = place.membershipHotel;
    g_times.clock.restart();
    m_sharedProcs = std::make_unique<TfrmDZD000>();
    g_times.procs = g_times.clock.restart();
}

TestSession::TestSession() : TestSession(Place{}) {}

TestSession::TestSession(const QString &upjang) : TestSession(Place{upjang}) {}

TestSession::~TestSession()
{
    g_times.body = g_times.clock.restart();
    m_sharedProcs.reset();
    m_ws.reset();
}
