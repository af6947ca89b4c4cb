// The login under watch: tools/login-watchdog, run as the administrator's scheduler runs
// it, puts the login role back as the set-up recorded it and ends the sessions the
// role's limits would have ended, the idle ones past their bound and those beyond an
// address's share; and the messaging account's own connection limit.
#include "TcpRelay.h"
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("watch2026");

// A run of the watchdog as the administrator's scheduler starts it, watching `role`:
// the lines it printed, each without its time stamp (checked here).
QStringList runWatchdog(const QString &role, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("ROOM_PGHOST"));
    env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("ROOM_PGPORT", "5432"));
    env.insert(QStringLiteral("ROOM_DB_USER"), role);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TestDb::sourceDir() + QStringLiteral("/tools/login-watchdog"), args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("tools/login-watchdog failed: %s", p.readAllStandardError().constData());
    const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d login-watchdog: "));
    QStringList lines;
    for (const QString &line :
         QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const auto m = stamp.match(line);
        if (!m.hasMatch())
            qFatal("a line without its time: %s", qPrintable(line));
        lines << line.mid(m.capturedLength());
    }
    return lines;
}

// `text` with the role's name for %1 and the database's for %2.
QString named(QString text, const QString &role, const QString &db)
{
    return text.replace(QStringLiteral("%1"), role).replace(QStringLiteral("%2"), db);
}

QString first(Connection &c, const QString &sql)
{
    DataSet ds;
    c.exec(sql, {}, &ds);
    return ds.isEmpty() ? QString() : ds.value(0, 0);
}

// A machine of another address between a workstation and the server: it passes the
// session's bytes on from a loopback address of its own (`source`), so the server sees the
// session come from there. A service of the same name as the copy with "_via" after it
// leads through it (verify-full still proves the server: the name is the server's).
class OtherAddress
{
public:
    OtherAddress(const QString &source, const QString &db) : m_relay(source.toLatin1())
    {
        m_services = qgetenv("PGSERVICEFILE");
        QFile::copy(QString::fromUtf8(m_services), file());
        QFile f(file());
        if (!f.open(QIODevice::Append | QIODevice::Text))
            qFatal("cannot write the service file");
        f.write(QStringLiteral("\n[%1_via]\nhostaddr=127.0.0.1\nport=%2\nhost=%3\ndbname=%1\nsslrootcert=%4\n"
                               "sslcert=%5\nsslkey=%6\n")
                    .arg(db, QString::number(m_relay.port()), qEnvironmentVariable("ROOM_PGTCPHOST"),
                         qEnvironmentVariable("ROOM_PGROOTCERT"), qEnvironmentVariable("ROOM_PGCLIENTCERT"),
                         qEnvironmentVariable("ROOM_PGCLIENTKEY"))
                    .toUtf8());
        f.close();
        qputenv("PGSERVICEFILE", file().toUtf8());
    }
    ~OtherAddress() { qputenv("PGSERVICEFILE", m_services); }
    OtherAddress(const OtherAddress &) = delete;
    OtherAddress &operator=(const OtherAddress &) = delete;

private:
    QString file() const { return m_dir.filePath(QStringLiteral("services.conf")); }

    TcpRelay m_relay;
    QTemporaryDir m_dir;
    QByteArray m_services;
};

// The address the server sees a backend's session come from.
QString addressOf(const QString &pid)
{
    return TestDb::adminExec(
        QStringLiteral("SELECT COALESCE(host(client_addr), 'local') FROM pg_stat_activity WHERE pid = %1")
            .arg(pid));
}

// Whether the backend `pid` is gone, waiting up to 10 s for an ended one to leave.
bool sessionGone(const QString &pid)
{
    QDeadlineTimer deadline(10000);
    while (TestDb::adminExec(
               QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) == u"1") {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A login role of this test's own, made like the workstations' (a password, session
// defaults, the copy to connect to) and recorded as the set-up records theirs: the suites
// share the workstations' login, and a change of its password would lock every other
// suite out (a run of the watchdog on it would also put back what another suite changed).
struct OwnLogin
{
    QString name;
    QString database;
    // `tag` tells apart the logins of one run that live side by side.
    explicit OwnLogin(const QString &db, const QString &tag = {})
        : name(QStringLiteral("tavo_watch_%1%2").arg(QCoreApplication::applicationPid()).arg(tag)),
          database(db)
    {
        TestDb::adminExec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
        TestDb::adminExec(
            QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' CONNECTION LIMIT 20").arg(name, kPassword));
        TestDb::adminExec(QStringLiteral("ALTER ROLE %1 SET statement_timeout = '5min'").arg(name));
        TestDb::adminExec(QStringLiteral("ALTER ROLE %1 SET search_path = public, oracle").arg(name));
        TestDb::adminExec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET lock_timeout = '10s'").arg(name, db));
        TestDb::adminExec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(db, name));
        const QStringList said = runWatchdog(name, {QStringLiteral("--record")});
        if (said != QStringList{QStringLiteral("recorded role ") + name})
            qFatal("the role was not recorded: %s", qPrintable(said.join(u'\n')));
    }
    ~OwnLogin()
    {
        TestDb::adminExec(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM %2").arg(database, name));
        TestDb::adminExec(
            QStringLiteral("DELETE FROM room_watch.login_role WHERE role_name = '%1'").arg(name));
        TestDb::adminExec(
            QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '%1'")
                .arg(name));
        QDeadlineTimer deadline(10000);
        while (TestDb::adminExec(
                   QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE usename = '%1'").arg(name)) !=
                   u"0" &&
               !deadline.hasExpired())
            QThread::msleep(50);
        TestDb::adminExec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name));
    }
    // Its password's verifier and its settings as the server keeps them.
    QString state() const
    {
        return TestDb::adminExec(
            QStringLiteral(
                "SELECT rolpassword || ' ' || COALESCE((SELECT string_agg(COALESCE(D.datname, '*') || ':'"
                "       || array_to_string(S.setconfig, ','), ' ' ORDER BY D.datname NULLS FIRST)"
                "  FROM pg_db_role_setting S LEFT JOIN pg_database D ON D.oid = S.setdatabase"
                " WHERE S.setrole = A.oid), '')"
                "  FROM pg_authid A WHERE rolname = '%1'")
                .arg(name));
    }
    std::unique_ptr<Connection> connect(const QString &db, const QString &password = kPassword,
                                        const QString &service = {}) const
    {
        auto c = std::make_unique<Connection>();
        c->setParams(service.isEmpty() ? TestDb::tcpService(db) : service, name, password);
        c->open();
        return c;
    }
};

// A workstation's session of the login on the copy over the network, its backend's id in `pid`.
struct Session
{
    std::unique_ptr<Connection> c;
    QString pid;
    Session(const OwnLogin &login, const QString &db, const QString &service = {})
        : c(login.connect(db, kPassword, service)), pid(first(*c, QStringLiteral("SELECT pg_backend_pid()")))
    {}
    // Sends a statement left running.
    void send(const QString &sql) { QVERIFY(PQsendQuery(c->handle(), sql.toUtf8().constData()) == 1); }
    ~Session()
    {
        if (PGcancel *cancel = PQgetCancel(c->handle())) {
            char buf[256];
            PQcancel(cancel, buf, sizeof buf);
            PQfreeCancel(cancel);
        }
    }
};

// A row of sessionsPastTheirBound: the statements that put a session in its state (one
// starting with '~' is sent and left running), the bound that ends it, and the reason the
// watchdog gives.
struct PastBound
{
    const char *name;
    QStringList state;
    const char *bound;
    const char *reason;
};

const PastBound kPastBound[] = {
    {"idle in a transaction, its limit lifted",
     {"SET idle_in_transaction_session_timeout = 0", "BEGIN", "SELECT 1"},
     "--idle-in-transaction",
     "idle in a transaction for 00:00:\\d\\d"},
    {"one statement running, its limit lifted",
     {"SET statement_timeout = 0", "~SELECT pg_sleep(300)"},
     "--active",
     "running one statement for 00:00:\\d\\d"},
    {"idle with a cursor's temporary files",
     {"SET work_mem = '64kB'",
      "DECLARE HELD CURSOR WITH HOLD FOR SELECT G, repeat('x', 200) FROM generate_series(1, 50000) G"
      " ORDER BY G DESC"},
     "--idle-temp",
     "idle for 00:00:\\d\\d holding [0-9]+ [kM]B of temporary files"},
    {"idle", {"SELECT 1"}, "--idle", "idle for 00:00:\\d\\d"},
};

// The bound each row passes, and how long its old session has been in its state before
// the first row runs the watchdog: the young session has the bound's time to be watched.
const QString kBound = QStringLiteral("10s");
const QString kAged = QStringLiteral("11 s");

void bring(Session &s, const QStringList &state)
{
    for (const QString &sql : state) {
        if (sql.startsWith(u'~'))
            s.send(sql.mid(1));
        else
            s.c->exec(sql);
    }
}

} // namespace

class TestWatchdog : public QObject
{
    Q_OBJECT

    // A row's login and its old session, aged past the bound.
    struct Aged
    {
        OwnLogin login;
        Session old;
        Aged(const QString &db, int row) : login(db, QStringLiteral("_%1").arg(row)), old(login, db) {}
    };
    std::map<int, std::unique_ptr<Aged>> m_aged;

    // Every row's old session in its state, then the wait (on the server's clock, which
    // the watchdog reads) until the youngest of them is past the bound.
    void bringUpOldSessions()
    {
        const QString db = TestDb::freshDatabase();
        QStringList pids;
        for (int i = 0; i < int(std::size(kPastBound)); ++i) {
            auto aged = std::make_unique<Aged>(db, i);
            bring(aged->old, kPastBound[i].state);
            pids << aged->old.pid;
            m_aged.emplace(i, std::move(aged));
        }
        const QString young =
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid IN (%1)"
                           " AND (state_change IS NULL OR now() - state_change < INTERVAL '%2')")
                .arg(pids.join(u','), kAged);
        QDeadlineTimer deadline(60000);
        while (TestDb::adminExec(young) != u"0" && !deadline.hasExpired())
            QThread::msleep(100);
    }

private slots:
    void cleanup()
    {
        // a row of sessionsPastTheirBound is done with its login and its sessions; the copy
        // goes with the last row's
        if (qstrcmp(QTest::currentTestFunction(), "sessionsPastTheirBound") == 0) {
            for (auto it = m_aged.begin(); it != m_aged.end(); ++it)
                if (qstrcmp(kPastBound[it->first].name, QTest::currentDataTag()) == 0) {
                    m_aged.erase(it);
                    break;
                }
            if (!m_aged.empty())
                return;
        }
        TestDb::dropAll();
    }
    void cleanupTestCase()
    {
        m_aged.clear(); // rows left out of a run
        TestDb::dropAll();
    }

    // The login changes its own role; the next run of the watchdog puts it back as the
    // set-up recorded it, says so, and the other workstations log in again.
    void loginRoleRestored_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("said");
        const QString pw = QStringLiteral("the password of role %1 was changed: put back as recorded at ");
        QTest::newRow("its password")
            << QStringLiteral("ALTER ROLE %1 PASSWORD 'taken2026'") << QStringList{pw};
        QTest::newRow("its password taken away")
            << QStringLiteral("ALTER ROLE %1 PASSWORD NULL") << QStringList{pw};
        QTest::newRow("its limits dropped")
            << QStringLiteral("ALTER ROLE %1 RESET ALL")
            << QStringList{QStringLiteral(
                   "the settings of role %1 were changed: put back [\"statement_timeout=5min\", "
                   "\"search_path=public, oracle\"] (they were none)")};
        QTest::newRow("a limit lifted")
            << QStringLiteral("ALTER ROLE %1 SET statement_timeout = 0")
            << QStringList{QStringLiteral(
                   "the settings of role %1 were changed: put back [\"statement_timeout=5min\", "
                   "\"search_path=public, oracle\"] (they were [\"statement_timeout=0\", "
                   "\"search_path=public, oracle\"])")};
        QTest::newRow("a limit lifted in its database")
            << QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET work_mem = '2GB'")
            << QStringList{QStringLiteral(
                   "the settings of role %1 in database %2 were changed: put back "
                   "[\"lock_timeout=10s\"] (they were [\"lock_timeout=10s\", \"work_mem=2GB\"])")};
        QTest::newRow("its password and a limit")
            << QStringLiteral(
                   "ALTER ROLE %1 PASSWORD 'taken2026'; ALTER ROLE %1 IN DATABASE %2 RESET lock_timeout")
            << QStringList{pw, QStringLiteral("the settings of role %1 in database %2 were changed: put back "
                                              "[\"lock_timeout=10s\"] (they were none)")};
    }
    void loginRoleRestored()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, said);
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        const QString recorded = login.state();
        // a run finds nothing to do on the role as recorded
        QCOMPARE(runWatchdog(login.name, {QStringLiteral("--database"), db}), QStringList());
        {
            auto workstation = login.connect(db);
            for (const QString &statement : named(change, login.name, db).split(QStringLiteral("; ")))
                workstation->exec(statement);
        }
        QVERIFY(login.state() != recorded);
        const QStringList lines = runWatchdog(login.name, {QStringLiteral("--database"), db});
        QCOMPARE(lines.size(), said.size());
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(lines[i].startsWith(named(said[i], login.name, db)), qPrintable(lines[i]));
        QCOMPARE(login.state(), recorded);
        // the next workstation logs in with the site's password, under the recorded limits
        auto next = login.connect(db);
        QCOMPARE(first(*next, QStringLiteral("SHOW statement_timeout")), QStringLiteral("5min"));
        QCOMPARE(first(*next, QStringLiteral("SHOW lock_timeout")), QStringLiteral("10s"));
    }

    // A session holding a change of its role open makes every restore wait on the row, and
    // one that changes it again and again undoes every restore: the run ends both (an
    // ordinary session stays), puts the role back, and still does its other duties.
    void roleChangersEnded()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        const QString recorded = login.state();
        Session changer(login, db), holder(login, db), clerk(login, db), idle(login, db);
        changer.c->exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'taken2026'").arg(login.name));
        holder.c->exec(QStringLiteral("BEGIN"));
        holder.c->exec(QStringLiteral("ALTER ROLE %1 SET work_mem = '2GB'").arg(login.name));
        clerk.c->exec(QStringLiteral("SELECT COUNT(*) FROM pg_class"));
        idle.c->exec(QStringLiteral("BEGIN"));
        idle.c->exec(QStringLiteral("SELECT 1"));
        QThread::sleep(2);
        const QString address = addressOf(changer.pid);
        QStringList lines =
            runWatchdog(login.name, {QStringLiteral("--database"), db,
                                     QStringLiteral("--idle-in-transaction"), QStringLiteral("1s")});
        QCOMPARE(lines.size(), 4);
        QCOMPARE(
            lines.mid(0, 2),
            QStringList({QStringLiteral("ended session %1 of %2 from %3 (%4): changed role %2")
                             .arg(changer.pid, login.name, address, db),
                         QStringLiteral("ended session %1 of %2 from %3 (%4): holds a change of role %2 open")
                             .arg(holder.pid, login.name, address, db)}));
        QVERIFY2(lines[2].startsWith(
                     QStringLiteral("the password of role %1 was changed: put back").arg(login.name)),
                 qPrintable(lines[2]));
        QVERIFY2(lines[3].startsWith(QStringLiteral("ended session %1 of %2").arg(idle.pid, login.name)),
                 qPrintable(lines[3]));
        QVERIFY(sessionGone(changer.pid));
        QVERIFY(sessionGone(holder.pid));
        QCOMPARE(login.state(), recorded);
        QCOMPARE(first(*clerk.c, QStringLiteral("SELECT 1")), QStringLiteral("1"));
        auto next = login.connect(db);
        QCOMPARE(first(*next, QStringLiteral("SHOW statement_timeout")), QStringLiteral("5min"));
    }

    // The set-up records the state of the login role it installs, never the one it finds:
    // a password a session gave the role, a default it wrote and a change it holds open are
    // replaced and recorded no more.
    void setupRecordsTheStateItInstalls()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        Session changer(login, db), holder(login, db);
        changer.c->exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'taken2026'").arg(login.name));
        changer.c->exec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET DateStyle = 'SQL, DMY'").arg(login.name, db));
        holder.c->exec(QStringLiteral("BEGIN"));
        holder.c->exec(QStringLiteral("ALTER ROLE %1 SET work_mem = '2GB'").arg(login.name));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("ROOM_PGHOST"));
        env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("ROOM_PGPORT", "5432"));
        env.insert(QStringLiteral("ROOM_DB_USER"), login.name);
        env.insert(QStringLiteral("ROOM_DB_PASSWORD"), kPassword);
        env.insert(QStringLiteral("ROOM_DB_OWNER"), TestDb::clientUser() + QStringLiteral("_owner"));
        QProcess setup;
        setup.setProcessEnvironment(env);
        setup.start(TestDb::sourceDir() + QStringLiteral("/tools/db-setup"), {db});
        QVERIFY(setup.waitForFinished(-1));
        QVERIFY2(setup.exitCode() == 0, setup.readAllStandardError().constData());
        // (the rights the set-up gave the role in this copy go before the role does)
        const auto rights =
            qScopeGuard([&] { TestDb::adminExec(QStringLiteral("DROP OWNED BY %1").arg(login.name), db); });
        QVERIFY(sessionGone(holder.pid));
        // recorded as installed: the run finds nothing to put back, and ends the session that
        // changed the role
        const QString address = addressOf(changer.pid);
        QCOMPARE(runWatchdog(login.name, {QStringLiteral("--database"), db}),
                 QStringList{QStringLiteral("ended session %1 of %2 from %3 (%4): changed role %2")
                                 .arg(changer.pid, login.name, address, db)});
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral("SELECT verifier = (SELECT rolpassword FROM pg_authid WHERE rolname = '%1')"
                               "  FROM room_watch.login_role WHERE role_name = '%1'")
                    .arg(login.name)),
            QStringLiteral("t"));
        // the site's password opens it, the one the session gave it does not; its defaults
        // are the session file's, in every database alike
        login.connect(db);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, login.connect(db, QStringLiteral("taken2026")));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral(
                         "SELECT string_agg(COALESCE(D.datname, '*') || ':' || C, ',' ORDER BY C)"
                         "  FROM pg_db_role_setting S LEFT JOIN pg_database D ON D.oid = S.setdatabase,"
                         "       unnest(S.setconfig) C"
                         " WHERE S.setrole = '%1'::regrole AND (S.setdatabase <> 0 OR C LIKE 'work_mem=%%')")
                         .arg(login.name)),
                 QStringLiteral("*:work_mem=16MB"));
    }

    // A session of the workstations' login past a bound is ended, one that just began the
    // same is not; the line says which and why. Every row's old session is brought up at
    // the first row, each under a login of its own on one copy, and all of them age
    // together: the rows wait out the bound once, not once each.
    void sessionsPastTheirBound_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPastBound)); ++i)
            QTest::newRow(kPastBound[i].name) << i;
    }
    void sessionsPastTheirBound()
    {
        QFETCH(int, row);
        const PastBound &past = kPastBound[row];
        if (m_aged.empty())
            bringUpOldSessions();
        QVERIFY(m_aged.count(row));
        Aged &aged = *m_aged.at(row);
        const QString db = aged.login.database;
        Session young(aged.login, db);
        bring(young, past.state);
        const QStringList lines = runWatchdog(
            aged.login.name, {QStringLiteral("--database"), db, QString::fromLatin1(past.bound), kBound});
        QCOMPARE(lines.size(), 1);
        const QRegularExpression line(
            QStringLiteral("^ended session %1 of %2 from [0-9.]+ \\(%3\\): %4$")
                .arg(aged.old.pid, aged.login.name, db, QString::fromLatin1(past.reason)));
        QVERIFY2(line.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY(sessionGone(aged.old.pid));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(young.pid)),
                 QStringLiteral("1"));
    }

    // One address opens ten sessions of the login where its share is four: the six it
    // opened last are ended, its first four stay.
    void addressOverItsShare()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        std::vector<std::unique_ptr<Session>> sessions;
        for (int i = 0; i < 10; ++i)
            sessions.push_back(std::make_unique<Session>(login, db));
        const QString address =
            TestDb::adminExec(QStringLiteral("SELECT host(client_addr) FROM pg_stat_activity WHERE pid = %1")
                                  .arg(sessions[0]->pid));
        QStringList said;
        for (int i = 4; i < 10; ++i)
            said << QStringLiteral("ended session %1 of %2 from %3 (%4): address %3 holds more than its "
                                   "share of 4 sessions")
                        .arg(sessions[i]->pid, login.name, address, db);
        said.sort();
        QStringList lines = runWatchdog(login.name, {QStringLiteral("--database"), db,
                                                     QStringLiteral("--per-address"), QStringLiteral("4")});
        lines.sort();
        QCOMPARE(lines, said);
        for (int i = 4; i < 10; ++i)
            QVERIFY(sessionGone(sessions[i]->pid));
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral("SELECT string_agg(pid::TEXT, ' ' ORDER BY backend_start)"
                               "  FROM pg_stat_activity WHERE datname = '%1' AND usename = '%2'")
                    .arg(db, login.name)),
            QStringList({sessions[0]->pid, sessions[1]->pid, sessions[2]->pid, sessions[3]->pid}).join(u' '));
        // the next run finds the address within its share
        QCOMPARE(runWatchdog(login.name, {QStringLiteral("--database"), db, QStringLiteral("--per-address"),
                                          QStringLiteral("4")}),
                 QStringList());
    }

    // Each address has its own share: a second address's sessions are not counted with
    // the first's, and only the one over its share loses its newest.
    void addressesShareApart()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        OtherAddress other(QStringLiteral("127.0.3.%1").arg(2 + QCoreApplication::applicationPid() % 250),
                           db);
        std::vector<std::unique_ptr<Session>> near, far;
        for (int i = 0; i < 3; ++i)
            near.push_back(std::make_unique<Session>(login, db));
        for (int i = 0; i < 6; ++i)
            far.push_back(std::make_unique<Session>(login, db, db + QStringLiteral("_via")));
        const QString nearAddress = addressOf(near[0]->pid), farAddress = addressOf(far[0]->pid);
        QVERIFY(nearAddress != farAddress);
        QStringList said;
        for (int i = 4; i < 6; ++i)
            said << QStringLiteral("ended session %1 of %2 from %3 (%4): address %3 holds more than its "
                                   "share of 4 sessions")
                        .arg(far[i]->pid, login.name, farAddress, db);
        said.sort();
        QStringList lines = runWatchdog(login.name, {QStringLiteral("--database"), db,
                                                     QStringLiteral("--per-address"), QStringLiteral("4")});
        lines.sort();
        QCOMPARE(lines, said);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                TestDb::adminExec(
                    QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(near[i]->pid)),
                QStringLiteral("1"));
    }

    // A session that listens and reads nothing (kept in a transaction) holds every
    // notification sent after it: once the queue is past its bound, the run ends it; the
    // others' sessions in no transaction stay.
    void notificationQueueBounded()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        Session listener(login, db), sender(login, db);
        listener.c->exec(QStringLiteral("LISTEN room_flood"));
        listener.c->exec(QStringLiteral("BEGIN"));
        listener.c->exec(QStringLiteral("SELECT 1"));
        QCOMPARE(TestDb::sqlStateOf(*sender.c, QStringLiteral("SELECT pg_notify('room_flood', 'x')")),
                 QStringLiteral("42501"));
        // 2 MB of notifications, each its own
        QStringList flood;
        for (int i = 0; i < 256; ++i)
            flood << QStringLiteral("NOTIFY room_flood, '%1 %2'").arg(i).arg(QString(7900, u'x'));
        sender.c->exec(QStringLiteral("BEGIN"));
        for (const QString &n : flood)
            sender.c->exec(n);
        sender.c->exec(QStringLiteral("COMMIT"));
        QThread::sleep(11);
        const QString address = addressOf(listener.pid);
        const QStringList lines =
            runWatchdog(login.name, {QStringLiteral("--database"), db, QStringLiteral("--notify-queue"),
                                     QStringLiteral("0.0001")});
        QCOMPARE(lines.size(), 1);
        const QRegularExpression line(
            QStringLiteral("^ended session %1 of %2 from %3 \\(%4\\): in a transaction for "
                           "00:00:1\\d while the notification queue is [0-9.]+% full$")
                .arg(listener.pid, login.name, QRegularExpression::escape(address), db));
        QVERIFY2(line.match(lines[0]).hasMatch(), qPrintable(lines[0]));
        QVERIFY(sessionGone(listener.pid));
        QCOMPARE(first(*sender.c, QStringLiteral("SELECT 1")), QStringLiteral("1"));
    }

    // The messaging account has a few sessions of its own and no more, so it cannot take
    // the slots the counting role and the administrator keep.
    void messagingAccountLimited()
    {
        const QString db = TestDb::freshDatabase();
        const QString ums = qEnvironmentVariable("ROOM_UMS_USER", "tavo_ums");
        TestDb::adminExec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(db, ums));
        std::vector<std::unique_ptr<Connection>> held;
        auto open = [&] {
            auto c = std::make_unique<Connection>();
            c->setParams(TestDb::tcpService(db), ums, qEnvironmentVariable("ROOM_UMS_PASSWORD", "ums2026"));
            c->open();
            held.push_back(std::move(c));
        };
        for (int i = 0; i < 4; ++i)
            open();
        QString refused;
        try {
            open();
        } catch (const EDatabaseError &e) {
            refused = e.sqlState() + u' ' + e.message();
        }
        QCOMPARE(refused, QStringLiteral("53300 too many connections for role \"%1\"").arg(ums));
    }
};

QTEST_MAIN(TestWatchdog)
#include "tst_watchdog.moc"
