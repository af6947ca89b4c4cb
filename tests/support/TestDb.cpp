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
#include <QDeadlineTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <QThread>

#include <libpq-fe.h>

#include <atomic>
#include <exception>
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
QString g_templateState; // test_db_state() of an untouched copy, the same for every copy
QHash<QString, int> g_live; // workstations alive per copy

QString env(const char *name, const char *def = "")
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString::fromLatin1(def) : v;
}

QString serviceFile()
{
    return QDir::temp().filePath(QStringLiteral("room_services_%1.conf").arg(QCoreApplication::applicationPid()));
}

void writeServices()
{
    QFile f(serviceFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qFatal("cannot write the service file");
    QTextStream out(&f);
    for (const QString &db : g_databases)
        out << '[' << db << "]\nhost=" << env("ROOM_PGHOST") << "\nport=" << env("ROOM_PGPORT", "5432")
            << "\ndbname=" << db << "\n\n";
    out.flush();
    qputenv("PGSERVICEFILE", serviceFile().toUtf8());
}

} // namespace

namespace TestDb {

QString sourceDir()
{
    return env("ROOM_SOURCE_DIR");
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

std::unique_ptr<Connection> clientConnection(const QString &service)
{
    auto c = std::make_unique<Connection>();
    c->setParams(service, clientUser(), clientPassword());
    c->open();
    return c;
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

QString callBehind(const QString &service, const QString &held, const QString &call,
                   const std::vector<QString> &params, bool *waited)
{
    auto first = clientConnection(service);
    auto second = clientConnection(service);
    DataSet pid;
    second->exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &pid);
    const QString backend = pid.value(0, 0);
    const QString db = rows(QStringLiteral("SELECT current_database()")).value(0);
    first->exec(QStringLiteral("BEGIN"));
    first->exec(held, params);
    std::atomic<bool> done = false;
    QString answer;
    std::thread t([&] {
        try {
            DataSet ds;
            second->exec(call, params, &ds);
            answer = ds.isEmpty() ? QString() : ds.value(0, 0);
        } catch (const EDatabaseError &e) {
            answer = e.message();
        }
        done = true;
    });
    bool waiting = false;
    std::exception_ptr failed;
    try {
        QDeadlineTimer deadline(20000);
        while (!done && !waiting && !deadline.hasExpired()) {
            waiting = adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                               " AND wait_event_type = 'Lock'").arg(backend),
                                db) == u"1";
            if (!waiting)
                QThread::msleep(20);
        }
        first->exec(QStringLiteral("COMMIT"));
    } catch (...) {
        failed = std::current_exception();
    }
    t.join(); // the lock timeout ends the call even when the first never commits
    if (failed)
        std::rethrow_exception(failed);
    *waited = waiting;
    return answer;
}

QString clientUser()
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

} // namespace

void write(const QString &sql, const std::vector<QString> &params)
{
    if (g_databases.isEmpty())
        throw EDatabaseError(QStringLiteral("no test database"));
    PGconn *c = adminConnection(g_databases.last());
    std::vector<QByteArray> bytes;
    std::vector<const char *> values;
    bytes.reserve(params.size());
    for (const QString &p : params) {
        bytes.push_back(p.toUtf8());
        values.push_back(p.isNull() ? nullptr : bytes.back().constData());
    }
    PGresult *r = PQexecParams(c, sql.toUtf8().constData(), int(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0);
    const ExecStatusType st = PQresultStatus(r);
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const QString sqlState = state ? QString::fromLatin1(state) : QString();
    PQclear(r);
    PQfinish(c);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw EDatabaseError(err, sqlState);
}

QString adminExec(const QString &sql, const QString &db)
{
    PGconn *c = adminConnection(db);
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const ExecStatusType st = PQresultStatus(r);
    QString out;
    if (st == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0)
        out = QString::fromUtf8(PQgetvalue(r, 0, 0));
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    PQfinish(c);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw EDatabaseError(err);
    return out;
}

QStringList adminRows(const QString &sql)
{
    if (g_databases.isEmpty())
        throw EDatabaseError(QStringLiteral("no test database"));
    PGconn *c = adminConnection(g_databases.last());
    PGresult *r = PQexec(c, sql.toUtf8().constData());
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
    PQfinish(c);
    if (st != PGRES_TUPLES_OK)
        throw EDatabaseError(err);
    return out;
}

QString tablesHolding(const QString &text, const QString &db)
{
    // every row of every table of the schema, as text: each column is in it
    return adminExec(QStringLiteral("DO $$ DECLARE t record; n int; hits text := ''; BEGIN"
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

// True when nobody is connected to `db` any more and it holds exactly what the template
// held: the last case only read. A backend whose client has just gone is given a moment.
bool untouched(const Copy &c)
{
    if (c.name.isEmpty() || g_live.value(c.name) > 0 || qEnvironmentVariableIsSet("ROOM_TEST_FRESH_ALWAYS"))
        return false;
    const QString others = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = '%1' "
                                          "AND pid <> pg_backend_pid()").arg(c.name);
    for (int i = 0; adminExec(others) != QLatin1String("0"); ++i) {
        if (i == 100)
            return false;
        QThread::msleep(20);
    }
    const QString state = adminExec(QStringLiteral("SELECT test_db_state(%1)").arg(c.xid), c.name);
    return !g_templateState.isEmpty() && state == g_templateState;
}

} // namespace

QString freshDatabase()
{
    // A case that wrote nothing leaves its copy exactly as the template made it, so the
    // next case may take it: most read-only cases then cost a connection, not a copy.
    if (untouched(g_last)) {
        writeServices();
        return g_last.name;
    }
    const QString name = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++g_counter);
    adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY %3")
                  .arg(name, env("ROOM_TEMPLATE", "room_tmpl"), env("ROOM_TEST_COPY_STRATEGY", "FILE_COPY")));
    // a copy does not inherit the template's own rights; these are the set-up's (grants.sql)
    adminExec(QStringLiteral("REVOKE TEMPORARY ON DATABASE %1 FROM PUBLIC, %2; GRANT CONNECT ON DATABASE %1 TO %2")
                  .arg(name, clientUser()));
    g_last = {name, adminExec(QStringLiteral("SELECT txid_current()"))};
    if (g_templateState.isEmpty())
        g_templateState = adminExec(QStringLiteral("SELECT test_db_state(%1)").arg(g_last.xid), name);
    g_databases << name;
    writeServices();
    return name;
}

void dropAll()
{
    for (const QString &db : std::as_const(g_databases)) {
        try {
            adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(db));
        } catch (const EDatabaseError &) {
        }
    }
    g_databases.clear();
    g_last = {};
    QFile::remove(serviceFile());
}

} // namespace TestDb

TestWorkstation::TestWorkstation(const QString &empNo, const QString &userName, bool connect)
{
    StartApplicationServices(); // as main() does, before any window
    ResetSession();             // nothing carried over from the test before
    service = TestDb::freshDatabase();
    ++g_live[service];
    qputenv("TAVO_HOME", m_home.path().toUtf8());
    QFile::copy(TestDb::sourceDir() + QStringLiteral("/tools/demo/DWCipher.ini"), folder() + QStringLiteral("DWCipher.ini"));
    writePassword(TestDb::clientPassword());
    m_dm = std::make_unique<TfrmZZD000>();
    if (connect)
        handOff({service, TestDb::clientUser(), empNo, userName});
}

TestWorkstation::~TestWorkstation()
{
    m_dm.reset();
    --g_live[service];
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

TestSession::TestSession(const Place &place, const QString &empNo, const QString &userName)
    : m_ws(std::make_unique<TestWorkstation>(empNo, userName))
{
    CurUpjangCode = place.upjang;
    CurDongCode = place.dong;
    MembershipHotel = place.membershipHotel;
    m_sharedProcs = std::make_unique<TfrmDZD000>();
}

TestSession::TestSession() : TestSession(Place{}) {}

TestSession::TestSession(const QString &upjang) : TestSession(Place{upjang}) {}

TestSession::~TestSession()
{
    m_sharedProcs.reset();
    m_ws.reset();
}
