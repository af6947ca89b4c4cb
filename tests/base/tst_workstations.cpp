// Each workstation logs in as a role of its own, a member of the group role that holds the
// workstations' rights: what one workstation changes of its role reaches no other. And
// what no workstation may do to the server: write its WAL, take more than a statement's
// share of its memory, hold its slots before a log-in; nor may the set-up record as the
// workstations' what its own session was given.
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString first(Connection &c, const QString &sql)
{
    DataSet ds;
    c.exec(sql, {}, &ds);
    return ds.isEmpty() ? QString() : ds.value(0, 0);
}

// A session of `role` on the server's socket (the suites' account is mapped to each
// workstation's role there).
std::unique_ptr<Connection> onSocket(const QString &service, const QString &role)
{
    auto c = std::make_unique<Connection>();
    c->setParams(service, role, TestDb::clientPassword());
    c->open();
    return c;
}

// A role's defaults as the server keeps them, in every database.
QString defaultsOf(const QString &role)
{
    return TestDb::adminExec(
        QStringLiteral(
            "SELECT COALESCE(string_agg(S.setdatabase || ':' || md5(S.setconfig::TEXT), ' '"
            " ORDER BY S.setdatabase), '') FROM pg_db_role_setting S WHERE S.setrole = '%1'::regrole")
            .arg(role));
}

} // namespace

class TestWorkstations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDb::dropAll(); }

    // Two workstations are two roles, members of the group; nobody logs in as the group.
    void eachWorkstationItsOwnRole()
    {
        ModalScript script;
        TestWorkstation ws;
        QVERIFY(frmZZD000->dbsDB.connected());
        QCOMPARE(first(frmZZD000->dbsDB,
                       QStringLiteral("SELECT session_user || ' ' || pg_has_role(session_user, '%1',"
                                      " 'MEMBER')::TEXT")
                           .arg(TestDb::groupRole())),
                 TestDb::clientUser() + QStringLiteral(" true"));
        auto other = onSocket(ws.service, TestDb::otherWorkstation());
        QCOMPARE(first(*other, QStringLiteral("SELECT session_user")), TestDb::otherWorkstation());
        QVERIFY(TestDb::clientUser() != TestDb::otherWorkstation());
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, onSocket(ws.service, TestDb::groupRole()));
        Connection group;
        group.setParams(TestDb::tcpService(ws.service), TestDb::groupRole(), TestDb::clientPassword());
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, group.open());
        QVERIFY(script.shown().isEmpty());
    }

    // A default of any size one workstation gives its own role (a path of megabytes, which
    // made every log-in of a shared role slow and costly) leaves another's role as it was:
    // its defaults, and its log-in through the program, with the session's own path.
    void roleDefaultStaysItsOwn()
    {
        ModalScript script;
        const QString db = TestDb::freshDatabase();
        const QString mine = defaultsOf(TestDb::clientUser());
        QVERIFY(!mine.isEmpty());
        {
            auto other = onSocket(db, TestDb::otherWorkstation());
            other->exec(QStringLiteral("ALTER ROLE CURRENT_USER SET search_path = '%1'")
                            .arg(QString(16 << 20, u'p')));
        }
        const auto undo = qScopeGuard([] {
            TestDb::adminExec(
                QStringLiteral("ALTER ROLE %1 RESET search_path").arg(TestDb::otherWorkstation()));
        });
        QVERIFY(defaultsOf(TestDb::otherWorkstation()).size() > 0);
        QCOMPARE(defaultsOf(TestDb::clientUser()), mine);
        TestWorkstation ws;
        QVERIFY(frmZZD000->dbsDB.connected());
        QCOMPARE(first(frmZZD000->dbsDB, QStringLiteral("SHOW search_path")),
                 QStringLiteral("public,oracle"));
        auto tcp = TestDb::clientConnection(TestDb::tcpService(ws.service));
        QCOMPARE(first(*tcp, QStringLiteral("SELECT length(current_setting('search_path'))")),
                 QStringLiteral("13"));
        QCOMPARE(defaultsOf(TestDb::clientUser()), mine);
        QVERIFY(script.shown().isEmpty());
    }

    // Functions every role could call that write the server's WAL at will: no workstation's.
    // (The whole list is the inventory's, tst_logininventory.)
    void walWritersClosed_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("a message as text")
            << QStringLiteral("SELECT pg_logical_emit_message(false, 'a', 'b')");
        QTest::newRow("a message as bytes")
            << QStringLiteral("SELECT pg_logical_emit_message(true, 'a', '\\x00'::BYTEA)");
    }
    void walWritersClosed()
    {
        QFETCH(QString, call);
        const QString db = TestDb::freshDatabase();
        auto c = TestDb::clientConnection(TestDb::tcpService(db));
        QCOMPARE(TestDb::sqlStateOf(*c, call), QStringLiteral("42501"));
    }

    // One statement that builds a value past a session's share of the server's memory
    // fails alone ("out of memory"): the session goes on, and so does the server.
    void oneStatementsMemoryFailsAlone()
    {
        const QString db = TestDb::freshDatabase();
        const QString started = TestDb::adminExec(QStringLiteral("SELECT pg_postmaster_start_time()::TEXT"));
        auto c = TestDb::clientConnection(TestDb::tcpService(db));
        QCOMPARE(
            TestDb::sqlStateOf(*c, QStringLiteral("SELECT length(repeat(repeat('x', 1000000), 700) || 'y')")),
            QStringLiteral("53200"));
        QCOMPARE(first(*c, QStringLiteral("SELECT 1")), QStringLiteral("1"));
        auto next = TestDb::clientConnection(TestDb::tcpService(db));
        QCOMPARE(first(*next, QStringLiteral("SELECT 1")), QStringLiteral("1"));
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT pg_postmaster_start_time()::TEXT")), started);
    }

    // Before a log-in: the server listens where the workstations are, keeps slots for the
    // administrator (and the watchdog, his account), the workstations' and the other
    // accounts' limits leave them free, and a connection that stalls in its handshake is
    // let go within the server's bound instead of holding its slot.
    void beforeLogInBounded()
    {
        QCOMPARE(TestDb::adminExec(QStringLiteral("SHOW listen_addresses")),
                 qEnvironmentVariable("ROOM_PGTCPHOST"));
        QCOMPARE(TestDb::adminExec(QStringLiteral("SHOW authentication_timeout")), QStringLiteral("10s"));
        QVERIFY(TestDb::adminExec(QStringLiteral("SHOW superuser_reserved_connections")).toInt() >= 3);
        // every role that logs in but the administrator, at its limit, leaves his slots free
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral(
                    "SELECT SUM(rolconnlimit) <= current_setting('max_connections')::INTEGER"
                    " - current_setting('superuser_reserved_connections')::INTEGER"
                    "  FROM pg_roles WHERE rolcanlogin AND NOT rolsuper AND rolname !~ '^(tavo_watch|bypassword|limited|tavo_wsr)'"
                    "   AND (pg_has_role(oid, '%1', 'MEMBER') OR rolname LIKE '%%\\_count\\_%%' OR rolname = '%2')")
                    .arg(TestDb::groupRole(), qEnvironmentVariable("ROOM_UMS_USER", "tavo_ums"))),
            QStringLiteral("t"));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolcanlogin AND NOT rolsuper"
                                    " AND rolconnlimit < 0 AND pg_has_role(oid, '%1', 'MEMBER')")
                         .arg(TestDb::groupRole())),
                 QStringLiteral("0"));
        // a connection that asks for TLS and then says nothing
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        const auto closeIt = qScopeGuard([fd] { ::close(fd); });
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(quint16(qEnvironmentVariable("ROOM_PGPORT", "5432").toUInt()));
        QVERIFY(::inet_pton(AF_INET, qgetenv("ROOM_PGTCPHOST").constData(), &to.sin_addr) == 1);
        QVERIFY(::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0);
        const unsigned char sslRequest[8] = {0, 0, 0, 8, 0x04, 0xd2, 0x16, 0x2f};
        QCOMPARE(::write(fd, sslRequest, sizeof sslRequest), ssize_t(sizeof sslRequest));
        char answer = 0;
        QCOMPARE(::read(fd, &answer, 1), ssize_t(1));
        QCOMPARE(answer, 'S');
        // the server ends it (end of file) well before a minute, PostgreSQL's own bound
        pollfd p{fd, POLLIN, 0};
        QDeadlineTimer deadline(30000);
        bool ended = false;
        while (!ended && !deadline.hasExpired()) {
            if (::poll(&p, 1, 500) > 0) {
                char buf[256];
                ended = ::read(fd, buf, sizeof buf) <= 0;
            }
        }
        QVERIFY2(ended, "a stalled handshake kept its connection for 30 s");
    }

    // The set-up records, as the value a workstation's session is pinned to, the server's
    // own: never one its own session had from a default of its role or of the database;
    // and a password it sets (the counting role's) reaches no log, whatever the site logs.
    void setupRecordsTheServersValues()
    {
        const QString db = TestDb::freshDatabase();
        const QString admin = qEnvironmentVariable("ROOM_PGADMIN", "roomadmin");
        TestDb::adminExec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET DateStyle = 'SQL, DMY'").arg(admin, db));
        TestDb::adminExec(
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET log_statement = 'all'").arg(admin, db));
        TestDb::adminExec(QStringLiteral("ALTER DATABASE %1 SET IntervalStyle = 'sql_standard'").arg(db));
        const auto undo = qScopeGuard([&] {
            TestDb::adminExec(QStringLiteral("ALTER ROLE %1 IN DATABASE %2 RESET ALL").arg(admin, db));
        });
        const QString said = TestDb::setupAgain(db);
        QVERIFY2(said.isEmpty(), qPrintable(said));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT string_agg(SETTING_NAME || '=' || SETTING_VAL, ' ' ORDER BY"
                                    " SETTING_NAME) FROM SECURE.ZZ_SESSION_PIN WHERE SETTING_NAME IN"
                                    " ('DateStyle', 'IntervalStyle')"),
                     db),
                 QStringLiteral("DateStyle=ISO, MDY IntervalStyle=postgres"));
        const QString password =
            TestDb::adminExec(QStringLiteral("SELECT ROLE_PASSWORD FROM SECURE.ZZ_PASSWORD_LINK"), db);
        QVERIFY(password.size() > 20);
        QFile log(qEnvironmentVariable("ROOM_PGHOST") + QStringLiteral("/server.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY2(!text.contains(password.toUtf8()), "the counting role's password is in the server's log");
    }
};

QTEST_MAIN(TestWorkstations)
#include "tst_workstations.moc"
