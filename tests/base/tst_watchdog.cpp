// The workstations' roles under watch: tools/login-watchdog, run as the administrator's
// scheduler runs it, ends the sessions holding a change of a watched role open (found by
// their locks), puts the roles back as the set-up recorded them (the messaging account's
// password too) and ends the sessions the roles' limits would have ended, the idle ones
// past their bound and those in a database not the workstations'; and each workstation's
// and the messaging account's own connection limit.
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

#include <algorithm>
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
QStringList runWatchdog(const QString &group, const QStringList &args, const QString &ums = {},
                        bool mayFail = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("ROOM_PGHOST"));
    env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("ROOM_PGPORT", "5432"));
    env.insert(QStringLiteral("ROOM_DB_USER"), group);
    env.insert(QStringLiteral("ROOM_UMS_USER"), ums);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TestDb::sourceDir() + QStringLiteral("/tools/login-watchdog"), args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || (p.exitCode() != 0 && !mayFail))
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

// A group role of this test's own with one workstation's role in it, made like the
// site's (session defaults, the copy to connect to through the group), and, when asked, a
// messaging account beside it; recorded as the set-up records theirs. The suites' own
// workstations are not used: a run of the watchdog on them would end or put back what
// another suite is doing. The workstation logs in over the network with a password (the
// server's certificate line is the site group's only).
struct OwnLogin
{
    QString group;
    QString name;
    QString ums;
    QString database;
    // `tag` tells apart the logins of one run that live side by side.
    explicit OwnLogin(const QString &db, const QString &tag = {}, bool messaging = false)
        : group(QStringLiteral("tavo_watch_%1%2").arg(QCoreApplication::applicationPid()).arg(tag)),
          name(group + QStringLiteral("_ws")), ums(messaging ? group + QStringLiteral("_ums") : QString()),
          database(db)
    {
        drop();
        TestDb::adminExec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(group));
        TestDb::adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' CONNECTION LIMIT 20 IN ROLE %3")
                              .arg(name, kPassword, group));
        TestDb::adminExec(QStringLiteral("ALTER ROLE %1 SET statement_timeout = '5min'").arg(name));
        TestDb::adminExec(QStringLiteral("ALTER ROLE %1 SET search_path = public, oracle").arg(name));
        TestDb::adminExec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET lock_timeout = '10s'").arg(name, db));
        TestDb::adminExec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(db, group));
        if (!ums.isEmpty()) {
            TestDb::adminExec(
                QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' CONNECTION LIMIT 4").arg(ums, kPassword));
            TestDb::adminExec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(db, ums));
        }
        QStringList expected{QStringLiteral("recorded role ") + name};
        if (!ums.isEmpty())
            expected.prepend(QStringLiteral("recorded role ") + ums);
        expected.sort();
        const QStringList said = runWatchdog(group, {QStringLiteral("--record")}, ums);
        if (said != expected)
            qFatal("the roles were not recorded: %s", qPrintable(said.join(u'\n')));
    }
    ~OwnLogin() { drop(); }
    void drop() const
    {
        for (const QString &role : {name, ums, group}) {
            if (role.isEmpty() ||
                TestDb::adminExec(
                    QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = '%1'").arg(role)) == u"0")
                continue;
            TestDb::adminExec(QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM %2").arg(database, role));
            TestDb::adminExec(
                QStringLiteral("DELETE FROM room_watch.watched_role WHERE role_name = '%1'").arg(role));
            TestDb::adminExec(
                QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '%1'")
                    .arg(role));
            QDeadlineTimer deadline(10000);
            while (
                TestDb::adminExec(
                    QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE usename = '%1'").arg(role)) !=
                    u"0" &&
                !deadline.hasExpired())
                QThread::msleep(50);
            TestDb::adminExec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        }
    }
    // A role's password verifier and its settings as the server keeps them.
    static QString stateOf(const QString &role)
    {
        return TestDb::adminExec(
            QStringLiteral(
                "SELECT COALESCE(rolpassword, '-') || ' ' || COALESCE((SELECT string_agg(COALESCE(D.datname, '*')"
                "       || ':' || array_to_string(S.setconfig, ','), ' ' ORDER BY D.datname NULLS FIRST)"
                "  FROM pg_db_role_setting S LEFT JOIN pg_database D ON D.oid = S.setdatabase"
                " WHERE S.setrole = A.oid), '')"
                "  FROM pg_authid A WHERE rolname = '%1'")
                .arg(role));
    }
    QString state() const { return stateOf(name); }
    std::unique_ptr<Connection> connect(const QString &db, const QString &password = kPassword,
                                        const QString &service = {}, const QString &role = {}) const
    {
        auto c = std::make_unique<Connection>();
        c->setParams(service.isEmpty() ? TestDb::tcpService(db) : service, role.isEmpty() ? name : role,
                     password);
        c->open();
        return c;
    }
    QStringList watch(const QStringList &args = {}) const { return runWatchdog(group, args, ums); }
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
    // a statement the session runs now and then, the last just before the run
    const char *now_and_then = nullptr;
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
    {"a transaction kept open by a statement now and then",
     {"BEGIN", "SELECT 1"},
     "--transaction",
     "in one transaction for 00:0\\d:\\d\\d",
     "SELECT 2"},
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

    // A workstation changes its own role; the next run of the watchdog puts it back as the
    // set-up recorded it and says so, in every database (one the record names no default
    // in too), a default of any size without reading it whole; and the workstation logs in
    // again under the recorded limits. A password it gives itself opens nothing and is
    // left alone (no server line asks a workstation for one).
    void loginRoleRestored_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("its limits dropped")
            << QStringLiteral("ALTER ROLE %1 RESET ALL")
            << QStringList{QStringLiteral(
                   "the settings of role %1 were changed: put back {statement_timeout=5min,\"search_path=public, oracle\"} (they were none)")};
        QTest::newRow("a limit lifted")
            << QStringLiteral("ALTER ROLE %1 SET statement_timeout = 0")
            << QStringList{QStringLiteral(
                   "the settings of role %1 were changed: put back {statement_timeout=5min,\"search_path=public, oracle\"} (they were {statement_timeout=0,\"search_path=public, oracle\"})")};
        QTest::newRow("a limit lifted in its database")
            << QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET work_mem = '2GB'")
            << QStringList{QStringLiteral(
                   "the settings of role %1 in database %2 were changed: put back {lock_timeout=10s} (they were {lock_timeout=10s,work_mem=2GB})")};
        QTest::newRow("a default in a database the record names none in")
            << QStringLiteral("ALTER ROLE %1 IN DATABASE postgres SET work_mem = '2GB'")
            << QStringList{QStringLiteral(
                   "the settings of role %1 in database postgres were changed: put back none (they were {work_mem=2GB})")};
        QTest::newRow("a default of any size")
            << QStringLiteral("ALTER ROLE %1 SET search_path = 'BIG'")
            << QStringList{QStringLiteral(
                   "the settings of role %1 were changed: put back {statement_timeout=5min,\"search_path=public, oracle\"} (they were ")};
        QTest::newRow("its password and a limit")
            << QStringLiteral(
                   "ALTER ROLE %1 PASSWORD 'taken2026'; ALTER ROLE %1 IN DATABASE %2 RESET lock_timeout")
            << QStringList{QStringLiteral(
                   "the settings of role %1 in database %2 were changed: put back {lock_timeout=10s} (they were none)")};
    }
    void loginRoleRestored()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, said);
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        const QString recorded = login.state();
        // a run finds nothing to do on the role as recorded
        QCOMPARE(login.watch(), QStringList());
        {
            auto workstation = login.connect(db);
            for (const QString &statement : named(change, login.name, db).split(QStringLiteral("; ")))
                workstation->exec(QString(statement).replace(QStringLiteral("BIG"), QString(4 << 20, u'x')));
        }
        QVERIFY(login.state() != recorded);
        const QStringList lines = login.watch();
        QCOMPARE(lines.size(), said.size());
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(lines[i].startsWith(named(said[i], login.name, db)), qPrintable(lines[i].left(300)));
        QVERIFY(lines.join(u' ').size() < 2000);
        if (change.contains(QStringLiteral("PASSWORD")))
            QVERIFY(login.state() != recorded);
        else
            QCOMPARE(login.state(), recorded);
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral(
                    "SELECT COUNT(*) FROM pg_db_role_setting WHERE setrole = '%1'::regrole AND setdatabase = (SELECT oid FROM pg_database WHERE datname = 'postgres')")
                    .arg(login.name)),
            QStringLiteral("0"));
        // the next session logs in under the recorded limits
        auto next = login.connect(
            db, change.contains(QStringLiteral("PASSWORD")) ? QStringLiteral("taken2026") : kPassword);
        QCOMPARE(first(*next, QStringLiteral("SHOW statement_timeout")), QStringLiteral("5min"));
        QCOMPARE(first(*next, QStringLiteral("SHOW lock_timeout")), QStringLiteral("10s"));
    }

    // A session holding a change of its role open makes every restore wait on the row: the
    // run finds it by the locks its transaction holds, whatever the statement's text (a
    // comment before it, a DO block, a savepoint whose own id the row carries), ends it (an
    // ordinary session stays), puts the role back, and still does its other duties.
    void roleChangersEnded()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        const QString recorded = login.state();
        Session changer(login, db), plain(login, db), saved(login, db), hidden(login, db), clerk(login, db),
            idle(login, db);
        changer.c->exec(QStringLiteral("/* a note */ ALTER ROLE %1 SET work_mem = '1GB'").arg(login.name));
        plain.c->exec(QStringLiteral("BEGIN"));
        plain.c->exec(QStringLiteral("ALTER ROLE %1 SET work_mem = '2GB'").arg(login.name));
        saved.c->exec(QStringLiteral("BEGIN"));
        saved.c->exec(QStringLiteral("SAVEPOINT S1"));
        saved.c->exec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE postgres SET work_mem = '3GB'").arg(login.name));
        hidden.c->exec(QStringLiteral("BEGIN"));
        hidden.c->exec(QStringLiteral("SELECT 1"));
        hidden.c->exec(QStringLiteral(
            "DO $$ BEGIN EXECUTE 'ALTER ROLE ' || current_user || ' IN DATABASE ' || current_database()"
            " || ' RESET lock_timeout'; END $$"));
        clerk.c->exec(QStringLiteral("SELECT COUNT(*) FROM pg_class"));
        idle.c->exec(QStringLiteral("BEGIN"));
        idle.c->exec(QStringLiteral("SELECT 1"));
        QThread::sleep(2);
        const QString address = addressOf(plain.pid);
        QStringList lines = login.watch({QStringLiteral("--idle-in-transaction"), QStringLiteral("1s")});
        QCOMPARE(lines.size(), 5);
        QStringList holders;
        for (const Session *s : {&plain, &saved, &hidden})
            holders << QStringLiteral("ended session %1 of %2 from %3 (%4): holds a change of role %2 open")
                           .arg(s->pid, login.name, address, db);
        std::sort(holders.begin(), holders.end(), [](const QString &a, const QString &b) {
            return a.section(u' ', 2, 2).toInt() < b.section(u' ', 2, 2).toInt();
        });
        QCOMPARE(lines.mid(0, 3), holders);
        QVERIFY2(lines[3].startsWith(
                     QStringLiteral("the settings of role %1 were changed: put back").arg(login.name)),
                 qPrintable(lines[3]));
        QVERIFY2(lines[4].startsWith(QStringLiteral("ended session %1 of %2").arg(idle.pid, login.name)),
                 qPrintable(lines[4]));
        for (const Session *s : {&plain, &saved, &hidden})
            QVERIFY(sessionGone(s->pid));
        QCOMPARE(login.state(), recorded);
        QCOMPARE(first(*clerk.c, QStringLiteral("SELECT 1")), QStringLiteral("1"));
        QCOMPARE(first(*changer.c, QStringLiteral("SELECT 1")), QStringLiteral("1"));
        auto next = login.connect(db);
        QCOMPARE(first(*next, QStringLiteral("SHOW statement_timeout")), QStringLiteral("5min"));
    }

    // The set-up records the state of the roles it installs, never the one it finds: a
    // default a workstation wrote and a change it holds open are replaced and recorded no
    // more; the messaging account's password is the set-up's.
    void setupRecordsTheStateItInstalls()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db, {}, true);
        Session changer(login, db), holder(login, db);
        changer.c->exec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET DateStyle = 'SQL, DMY'").arg(login.name, db));
        holder.c->exec(QStringLiteral("BEGIN"));
        holder.c->exec(QStringLiteral("ALTER ROLE %1 SET work_mem = '2GB'").arg(login.name));
        login.connect(db, kPassword, {}, login.ums)
            ->exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'taken2026'").arg(login.ums));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("ROOM_PGHOST"));
        env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("ROOM_PGPORT", "5432"));
        env.insert(QStringLiteral("ROOM_DB_USER"), login.group);
        env.insert(QStringLiteral("ROOM_UMS_USER"), login.ums);
        env.insert(QStringLiteral("ROOM_UMS_PASSWORD"), kPassword);
        env.insert(QStringLiteral("ROOM_DB_OWNER"), TestDb::groupRole() + QStringLiteral("_owner"));
        QProcess setup;
        setup.setProcessEnvironment(env);
        setup.start(TestDb::sourceDir() + QStringLiteral("/tools/db-setup"), {db});
        QVERIFY(setup.waitForFinished(-1));
        QVERIFY2(setup.exitCode() == 0, setup.readAllStandardError().constData());
        // (the rights the set-up gave the roles in this copy go before the roles do)
        const auto rights = qScopeGuard([&] {
            TestDb::adminExec(QStringLiteral("DROP OWNED BY %1, %2").arg(login.group, login.ums), db);
        });
        QVERIFY(sessionGone(holder.pid));
        // recorded as installed: the run finds nothing to put back
        QCOMPARE(login.watch(), QStringList());
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral(
                         "SELECT COUNT(*) FROM room_watch.watched_setting R JOIN pg_db_role_setting S"
                         " ON S.setrole = R.role_name::regrole AND S.setdatabase = 0"
                         " AND S.setconfig = R.setconfig WHERE R.role_name = '%1' AND R.database_name = ''")
                         .arg(login.name)),
                 QStringLiteral("1"));
        // the messaging account's password is the set-up's, and so is the record of it
        login.connect(db, kPassword, {}, login.ums);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError,
                                 login.connect(db, QStringLiteral("taken2026"), {}, login.ums));
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral("SELECT verifier = (SELECT rolpassword FROM pg_authid WHERE rolname = '%1')"
                               "  FROM room_watch.watched_role WHERE role_name = '%1'")
                    .arg(login.ums)),
            QStringLiteral("t"));
        // the workstation's defaults are the session file's, in every database alike, and
        // it has no password (none is asked of it)
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral(
                         "SELECT string_agg(COALESCE(D.datname, '*') || ':' || C, ',' ORDER BY C)"
                         "  FROM pg_db_role_setting S LEFT JOIN pg_database D ON D.oid = S.setdatabase,"
                         "       unnest(S.setconfig) C"
                         " WHERE S.setrole = '%1'::regrole AND (S.setdatabase <> 0 OR C LIKE 'work_mem=%%')")
                         .arg(login.name)),
                 QStringLiteral("*:work_mem=16MB"));
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT rolpassword IS NULL FROM pg_authid WHERE rolname = '%1'")
                                  .arg(login.name)),
            QStringLiteral("t"));
    }

    // A session of a workstation past a bound is ended, one that just began the same is
    // not; the line says which and why. Every row's old session is brought up at the first
    // row, each under a login of its own on one copy, and all of them age together: the
    // rows wait out the bound once, not once each.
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
        if (past.now_and_then) {
            aged.old.c->exec(QString::fromLatin1(past.now_and_then));
            young.c->exec(QString::fromLatin1(past.now_and_then));
        }
        const QStringList lines = aged.login.watch({QString::fromLatin1(past.bound), kBound});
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

    // A workstation reaches the databases its group was given: one it reaches only because
    // every role may (a database made from template1 later, PUBLIC's CONNECT) is no
    // workstation's, and a run ends its session there; its session in its own stays. The
    // server's functions the workstations may not call are closed there too.
    void sessionElsewhereEnded()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db);
        const QString other = db + QStringLiteral("_other");
        TestDb::adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template1").arg(other));
        const auto drop = qScopeGuard(
            [&] { TestDb::adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(other)); });
        // (a service for it beside the copy's, as a workstation's entry would name it)
        {
            QFile services(qEnvironmentVariable("PGSERVICEFILE"));
            QVERIFY(services.open(QIODevice::Append | QIODevice::Text));
            services.write(QStringLiteral("\n[%1_tcp]\nhost=%2\nport=%3\ndbname=%1\nsslrootcert=%4\n")
                               .arg(other, qEnvironmentVariable("ROOM_PGTCPHOST"),
                                    qEnvironmentVariable("ROOM_PGPORT", "5432"),
                                    qEnvironmentVariable("ROOM_PGROOTCERT"))
                               .toUtf8());
        }
        Session own(login, db), elsewhere(login, other);
        QCOMPARE(TestDb::sqlStateOf(*elsewhere.c,
                                    QStringLiteral("SELECT pg_logical_emit_message(false, 'a', 'b')")),
                 QStringLiteral("42501"));
        const QString address = addressOf(elsewhere.pid);
        QCOMPARE(
            login.watch(),
            QStringList{
                QStringLiteral(
                    "ended session %1 of %2 from %3 (%4): in database %4, which is not the workstations'")
                    .arg(elsewhere.pid, login.name, address, other)});
        QVERIFY(sessionGone(elsewhere.pid));
        QCOMPARE(first(*own.c, QStringLiteral("SELECT 1")), QStringLiteral("1"));
    }

    // Each workstation has a connection limit of its own: one that opens every session it
    // may is refused the next, and another workstation still logs in.
    void workstationsSessionsApart()
    {
        const QString db = TestDb::freshDatabase();
        OwnLogin one(db, QStringLiteral("_a")), another(db, QStringLiteral("_b"));
        TestDb::adminExec(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT 3").arg(one.name));
        std::vector<std::unique_ptr<Connection>> held;
        for (int i = 0; i < 3; ++i)
            held.push_back(one.connect(db));
        QString refused;
        try {
            one.connect(db);
        } catch (const EDatabaseError &e) {
            refused = e.sqlState() + u' ' + e.message();
        }
        QCOMPARE(refused, QStringLiteral("53300 too many connections for role \"%1\"").arg(one.name));
        QCOMPARE(first(*another.connect(db), QStringLiteral("SELECT current_user")), another.name);
    }

    // The messaging account is watched as a workstation is: a statement time and a password
    // it gave itself are put back, the password from the record itself, so no password's
    // verifier reaches the server's log, even when the restore ends on its bound (a lock it
    // could not take, or the duty's own time), which the run says.
    void messagingAccountWatched_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("put back")
            << QString()
            << QStringList{
                   QStringLiteral("the password of role %1 was changed: put back as recorded at "),
                   QStringLiteral(
                       "the settings of role %1 were changed: put back none (they were {statement_timeout=1ms})")};
        QTest::newRow("its lock bound")
            << QStringLiteral("lock")
            << QStringList{QStringLiteral(
                   "putting the roles back failed: ERROR:  canceling statement due to lock timeout")};
        QTest::newRow("the duty's bound")
            << QStringLiteral("duty")
            << QStringList{QStringLiteral(
                   "putting the roles back failed: ended by its bound of 2 s before it finished")};
    }
    void messagingAccountWatched()
    {
        QFETCH(QString, held);
        QFETCH(QStringList, said);
        const QString db = TestDb::freshDatabase();
        OwnLogin login(db, {}, true);
        const QString recorded = OwnLogin::stateOf(login.ums);
        const QString verifier = recorded.section(u' ', 0, 0);
        QVERIFY(verifier.startsWith(QStringLiteral("SCRAM-SHA-256$")));
        {
            auto ums = login.connect(db, kPassword, {}, login.ums);
            ums->exec(QStringLiteral("ALTER ROLE %1 SET statement_timeout = '1ms'").arg(login.ums));
            ums->exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'taken2026'").arg(login.ums));
        }
        // the administrator holds the account's row (as a site's own work on it might)
        std::unique_ptr<PGconn, decltype(&PQfinish)> admin(static_cast<PGconn *>(TestDb::adminSession({})),
                                                           &PQfinish);
        if (!held.isEmpty()) {
            PQclear(PQexec(admin.get(), "BEGIN"));
            PQclear(
                PQexec(admin.get(), QStringLiteral("SELECT 1 FROM pg_authid WHERE rolname = '%1' FOR UPDATE")
                                        .arg(login.ums)
                                        .toUtf8()
                                        .constData()));
        }
        const QStringList args =
            held == u"duty" ? QStringList{QStringLiteral("--duty-time"), QStringLiteral("2")} : QStringList();
        const QStringList lines = runWatchdog(login.group, args, login.ums, !held.isEmpty());
        if (!held.isEmpty()) {
            // a run ended by its bound leaves its statement to its own lock bound
            QDeadlineTimer deadline(20000);
            while (TestDb::adminExec(
                       QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid <> pg_backend_pid()"
                                      " AND query LIKE '%%room_watch.restore_roles%%'")) != u"0" &&
                   !deadline.hasExpired())
                QThread::msleep(100);
            PQclear(PQexec(admin.get(), "ROLLBACK"));
        }
        for (const QString &expected : said)
            QVERIFY2(
                std::any_of(lines.begin(), lines.end(),
                            [&](const QString &l) { return l.startsWith(named(expected, login.ums, db)); }),
                qPrintable(lines.join(u'\n')));
        if (held.isEmpty())
            QCOMPARE(OwnLogin::stateOf(login.ums), recorded);
        // no verifier in the server's log, nor in what the run said
        QFile log(qEnvironmentVariable("ROOM_PGHOST") + QStringLiteral("/server.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(!text.contains(verifier.toUtf8()));
        QVERIFY(!text.contains(verifier.section(u'$', 2).toUtf8()));
        QVERIFY(!lines.join(u'\n').contains(verifier.section(u'$', 2)));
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
        const QStringList lines = login.watch({QStringLiteral("--notify-queue"), QStringLiteral("0.0001")});
        QCOMPARE(lines.size(), 1);
        const QRegularExpression line(
            QStringLiteral(
                "^ended session %1 of %2 from %3 \\(%4\\): in a transaction for 00:00:1\\d while the notification queue is [0-9.]+% full$")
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
