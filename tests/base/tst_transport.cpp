// The workstation's session on the network: encrypted, with a server proven by its
// certificate, whatever its service or environment ask; and a server that takes no
// session in clear over TCP from anyone.
#include "TcpRelay.h"
#include "TestDb.h"
#include "ModalScript.h"

#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>
#include <optional>

namespace {

// Service entries of this test beside the fixture's, in a service file of their own
// while this lives.
class ExtraServices
{
public:
    ExtraServices() : m_services(qgetenv("PGSERVICEFILE"))
    {
        QFile::copy(QString::fromUtf8(m_services), file());
        qputenv("PGSERVICEFILE", file().toUtf8());
    }
    ~ExtraServices() { qputenv("PGSERVICEFILE", m_services); }
    ExtraServices(const ExtraServices &) = delete;
    ExtraServices &operator=(const ExtraServices &) = delete;

    // A service named `name` of the copy `db` on the server's network address, as a
    // site's workstation names it (the root certificate that proves the server), with
    // `lines` in front (libpq takes the first value of a key).
    void add(const QString &name, const QString &db, const QString &lines)
    {
        QFile f(file());
        QVERIFY(f.open(QIODevice::Append | QIODevice::Text));
        f.write(QStringLiteral("\n[%1]\n%2\nhost=%3\nport=%4\ndbname=%5\nsslrootcert=%6\n")
                    .arg(name, lines, qEnvironmentVariable("ROOM_PGTCPHOST"),
                         qEnvironmentVariable("ROOM_PGPORT", QStringLiteral("5432")), db,
                         qEnvironmentVariable("ROOM_PGROOTCERT"))
                    .toUtf8());
    }
    QString folder() const { return m_dir.path(); }

private:
    QString file() const { return m_dir.filePath(QStringLiteral("services.conf")); }
    QTemporaryDir m_dir;
    QByteArray m_services;
};

// A certificate authority of nobody's: a root certificate that did not sign the server's.
QString strangersRoot(const QString &folder)
{
    const QString root = folder + QStringLiteral("/stranger.crt");
    QProcess ssl;
    ssl.start(QStringLiteral("openssl"),
              {"req", "-x509", "-new", "-nodes", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
               "-days", "30", "-subj", "/CN=stranger", "-keyout", folder + QStringLiteral("/stranger.key"),
               "-out", root});
    if (!ssl.waitForFinished(-1) || ssl.exitCode() != 0)
        qFatal("openssl made no certificate: %s", ssl.readAllStandardError().constData());
    return root;
}

// A server on the loopback that offers no TLS: it answers a client's request for TLS with
// a plain no, as a server without TLS (or anybody posing as one) would.
class NoTlsServer
{
public:
    NoTlsServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_listen, 4) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            qFatal("the plain server cannot listen");
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd fd{m_listen, POLLIN, 0};
                if (::poll(&fd, 1, 50) <= 0)
                    continue;
                const int client = ::accept(m_listen, nullptr, nullptr);
                if (client < 0)
                    continue;
                char request[8];
                if (::read(client, request, sizeof request) == sizeof request)
                    (void)::write(client, "N", 1);
                ::close(client);
            }
        });
    }
    ~NoTlsServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }
    NoTlsServer(const NoTlsServer &) = delete;
    NoTlsServer &operator=(const NoTlsServer &) = delete;
    int port() const { return m_port; }

private:
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

} // namespace

class TestTransport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDb::dropAll(); }

    // The program's own session to a server on the network, as the launcher starts it: in
    // TLS, whatever the service or the environment ask for.
    void workstationSessionEncrypted_data()
    {
        QTest::addColumn<QString>("serviceLines");
        QTest::addColumn<QByteArray>("environment");
        QTest::newRow("the service as a site writes it") << QString() << QByteArray();
        QTest::newRow("a service asking for no TLS") << QStringLiteral("sslmode=disable") << QByteArray();
        QTest::newRow("a service taking any server") << QStringLiteral("sslmode=require") << QByteArray();
        QTest::newRow("the environment asking for no TLS") << QString() << QByteArray("disable");
    }
    void workstationSessionEncrypted()
    {
        QFETCH(QString, serviceLines);
        QFETCH(QByteArray, environment);
        TestWorkstation ws(QStringLiteral("90001"), QStringLiteral("김관리"), false);
        ExtraServices services;
        services.add(QStringLiteral("site"), ws.service, serviceLines);
        const QByteArray before = qgetenv("PGSSLMODE");
        if (!environment.isEmpty())
            qputenv("PGSSLMODE", environment);
        ws.handOff({QStringLiteral("site"), TestDb::clientUser(), QStringLiteral("90001"),
                    QStringLiteral("김관리")});
        qputenv("PGSSLMODE", before);
        QVERIFY(frmZZD000->dbsDB.connected());
        // the program's session as the server sees it: from an address, in TLS
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT S.ssl::TEXT, (A.client_addr IS NOT NULL)::TEXT, A.usename,"
                                        "       A.datname"
                                        "  FROM pg_stat_ssl S JOIN pg_stat_activity A USING (pid)"
                                        " WHERE S.pid = pg_backend_pid()")),
            QStringList{QStringLiteral("true|true|%1|%2").arg(TestDb::clientUser(), ws.service)});
    }

    // The workstation proves itself by its certificate, not by its role's password: a
    // password the role gives itself (committed, or held in an open transaction) and a
    // wrong one in the updater's file keep nobody out; without the certificate of the
    // site's authority for its own role beside its settings nobody gets in (another
    // workstation's, or one of a workstation retired since).
    void workstationProvedByCertificate_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the login's password changed") << QStringLiteral("password") << QString();
        QTest::newRow("a wrong password in the updater's file") << QStringLiteral("stored") << QString();
        QTest::newRow("no certificate")
            << QStringLiteral("none") << QStringLiteral("connection requires a valid client certificate");
        QTest::newRow("a certificate of another authority")
            << QStringLiteral("stranger") << QStringLiteral("unknown ca");
        QTest::newRow("another workstation's certificate")
            << QStringLiteral("other") << QStringLiteral("certificate authentication failed for user");
        QTest::newRow("a retired workstation's certificate")
            << QStringLiteral("retired") << QStringLiteral("certificate authentication failed for user");
    }
    void workstationProvedByCertificate()
    {
        QFETCH(QString, how);
        QFETCH(QString, refusal);
        ModalScript script;
        if (!refusal.isEmpty())
            script.answer("Ok");
        TestWorkstation ws(QStringLiteral("90001"), QStringLiteral("김관리"), false);
        ExtraServices services;
        services.add(QStringLiteral("site"), ws.service, QString());
        QString login = TestDb::clientUser();
        const QString verifier = TestDb::adminExec(
            QStringLiteral("SELECT rolpassword FROM pg_authid WHERE rolname = '%1'").arg(login));
        std::unique_ptr<Connection> holder;
        // no set-up beside the case while the login's password is not the one it keeps
        std::optional<TestDb::SetupLock> setups;
        if (how == u"password") {
            setups.emplace();
            // one workstation gives the login a password of its own, another holds a
            // change of it open
            auto changer = TestDb::clientConnection(TestDb::tcpService(ws.service));
            holder = TestDb::clientConnection(TestDb::tcpService(ws.service));
            changer->exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'taken2026'").arg(login));
            holder->exec(QStringLiteral("BEGIN"));
            holder->exec(QStringLiteral("ALTER ROLE %1 PASSWORD 'held2026'").arg(login));
        } else if (how == u"stored") {
            ws.writePassword(QStringLiteral("not-the-password"));
        } else if (how == u"other" || how == u"retired") {
            // the other workstation's certificate for this one's role; or a workstation
            // retired since its certificate was made, for its own role
            QString name = TestDb::otherWorkstation();
            if (how == u"retired") {
                name = QStringLiteral("tavo_wsr%1").arg(QCoreApplication::applicationPid());
                QCOMPARE(TestDb::workstationTool({QStringLiteral("add"), name, QStringLiteral("--sessions"),
                                                  QStringLiteral("2")}),
                         QString());
                const QString crt = ws.folder() + QStringLiteral("retired.crt"),
                              key = ws.folder() + QStringLiteral("retired.key");
                QFile::copy(TestDb::workstationFile(name, QStringLiteral("crt")), crt);
                QFile::copy(TestDb::workstationFile(name, QStringLiteral("key")), key);
                QCOMPARE(TestDb::workstationTool({QStringLiteral("retire"), name}), QString());
                login = name;
                QFile::remove(ws.folder() + QStringLiteral("Tavo_D.crt"));
                QFile::remove(ws.folder() + QStringLiteral("Tavo_D.key"));
                QVERIFY(QFile::rename(crt, ws.folder() + QStringLiteral("Tavo_D.crt")));
                QVERIFY(QFile::rename(key, ws.folder() + QStringLiteral("Tavo_D.key")));
            } else {
                QFile::remove(ws.folder() + QStringLiteral("Tavo_D.crt"));
                QFile::remove(ws.folder() + QStringLiteral("Tavo_D.key"));
                QVERIFY(QFile::copy(TestDb::workstationFile(name, QStringLiteral("crt")),
                                    ws.folder() + QStringLiteral("Tavo_D.crt")));
                QVERIFY(QFile::copy(TestDb::workstationFile(name, QStringLiteral("key")),
                                    ws.folder() + QStringLiteral("Tavo_D.key")));
            }
            QFile::setPermissions(ws.folder() + QStringLiteral("Tavo_D.key"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else if (how == u"none") {
            QFile::remove(ws.folder() + QStringLiteral("Tavo_D.crt"));
            QFile::remove(ws.folder() + QStringLiteral("Tavo_D.key"));
        } else {
            // the site's own common name, signed by somebody else
            QProcess ssl;
            ssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-new", "-nodes", "-newkey", "ec", "-pkeyopt",
                       "ec_paramgen_curve:prime256v1", "-days", "30", "-subj", QStringLiteral("/CN=") + login,
                       "-keyout", ws.folder() + QStringLiteral("Tavo_D.key"), "-out",
                       ws.folder() + QStringLiteral("Tavo_D.crt")});
            QVERIFY(ssl.waitForFinished(-1) && ssl.exitCode() == 0);
            QFile::setPermissions(ws.folder() + QStringLiteral("Tavo_D.key"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        ws.handOff({QStringLiteral("site"), login, QStringLiteral("90001"), QStringLiteral("김관리")});
        const bool in = frmZZD000->dbsDB.connected();
        if (holder)
            TestDb::sqlStateOf(*holder, QStringLiteral("ROLLBACK"));
        if (how == u"password")
            TestDb::adminExec(verifier.isEmpty()
                                  ? QStringLiteral("ALTER ROLE %1 PASSWORD NULL").arg(login)
                                  : QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(login, verifier));
        if (how == u"retired")
            TestDb::adminExec(QStringLiteral("DROP ROLE %1").arg(login));
        setups.reset();
        if (refusal.isEmpty()) {
            QVERIFY2(in, qPrintable(script.shown().join(u'\n')));
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(
                TestDb::rows(QStringLiteral(
                    "SELECT S.ssl::TEXT, S.client_dn FROM pg_stat_ssl S WHERE S.pid = pg_backend_pid()")),
                QStringList{QStringLiteral("true|/CN=") + login});
        } else {
            QVERIFY(!in);
            QCOMPARE(script.shown().size(), 1);
            QVERIFY2(script.shown()[0].contains(refusal), qPrintable(script.shown()[0]));
        }
    }

    // What the network carries of a workstation's work: a relay between it and the server
    // records the session from the start, the operator's password confirmed on it
    // included, and finds neither password in it.
    void relayRecordsNoPassword()
    {
        TestWorkstation ws(QStringLiteral("90001"), QStringLiteral("김관리"), false);
        TcpRelay relay;
        ExtraServices services;
        services.add(QStringLiteral("relayed"), ws.service,
                     QStringLiteral("hostaddr=127.0.0.1\nport=%1").arg(relay.port()));
        ws.handOff({QStringLiteral("relayed"), TestDb::clientUser(), QStringLiteral("90001"),
                    QStringLiteral("김관리")});
        QVERIFY(frmZZD000->dbsDB.connected());
        ws.proveOperator(QStringLiteral("admin01"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT inet_server_port()::TEXT")),
                 QStringList{qEnvironmentVariable("ROOM_PGPORT", "5432")});
        frmZZD000->dbsDB.close();
        const QByteArray recorded = relay.recorded();
        QVERIFY2(recorded.size() > 1000, "the session did not pass the relay");
        QVERIFY2(!recorded.contains("admin01"), "the operator's password crossed the network in clear");
        QVERIFY2(!recorded.contains(TestDb::clientPassword().toUtf8()),
                 "the login's password crossed the network in clear");
        QVERIFY2(!recorded.contains("FN_DZ030MS_CHECK"),
                 "the workstation's statements crossed the network in clear");
    }

    // A server the workstation cannot prove is no server of the site: the program does not
    // log in (its password would go to whoever answers), and says so, not that the server
    // is out of reach for a while.
    void unprovenServerRefused_data()
    {
        QTest::addColumn<QString>("serviceLines");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a name the certificate does not hold")
            << QStringLiteral("host=room-server.invalid\nhostaddr=%1")
                   .arg(qEnvironmentVariable("ROOM_PGTCPHOST"))
            << QStringLiteral("does not match host name \"room-server.invalid\"");
        QTest::newRow("a root certificate that did not sign it")
            << QStringLiteral("sslrootcert=STRANGER") << QStringLiteral("certificate verify failed");
        QTest::newRow("no root certificate")
            << QStringLiteral("sslrootcert=MISSING")
            << QStringLiteral("root certificate file \"MISSING\" does not exist");
        QTest::newRow("a server without TLS") << QStringLiteral("hostaddr=127.0.0.1\nport=NOTLS")
                                              << QStringLiteral("server does not support SSL");
    }
    void unprovenServerRefused()
    {
        QFETCH(QString, serviceLines);
        QFETCH(QString, refusal);
        TestWorkstation ws(QStringLiteral("90001"), QStringLiteral("김관리"), false);
        ExtraServices services;
        NoTlsServer plain;
        const QString missing = services.folder() + QStringLiteral("/none.crt");
        serviceLines.replace(QStringLiteral("STRANGER"), strangersRoot(services.folder()))
            .replace(QStringLiteral("MISSING"), missing)
            .replace(QStringLiteral("NOTLS"), QString::number(plain.port()));
        refusal.replace(QStringLiteral("MISSING"), missing);
        services.add(QStringLiteral("unproven"), ws.service, serviceLines);
        Connection c;
        c.setParams(QStringLiteral("unproven"), TestDb::clientUser(), TestDb::clientPassword());
        QString said;
        try {
            c.open();
            said = QStringLiteral("logged in");
        } catch (const EDatabaseError &e) {
            said = e.message();
            QVERIFY(e.serverUnproven());
            QVERIFY(!e.outage());
        }
        QVERIFY2(said.contains(refusal), qPrintable(said));
        QVERIFY(!c.connected());
        // the program's hand-off: one box, the administrator's business
        ModalScript script;
        script.answer("Ok");
        ws.handOff({QStringLiteral("unproven"), TestDb::clientUser(), QStringLiteral("90001"),
                    QStringLiteral("김관리")});
        QVERIFY(!frmZZD000->dbsDB.connected());
        QCOMPARE(
            script.shown(),
            QStringList{QStringLiteral(
                "데이터베이스 서버가 올바른 서버인지 확인할 수 없어 연결하지 않았습니다.\r관리자에게 연락하십시오.")});
    }

    // The server refuses a TCP session in clear, of any role, before any password: a
    // workstation changed to ask for none gets nothing.
    void clearSessionRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("the workstations' login") << TestDb::clientUser() << TestDb::clientPassword();
        QTest::newRow("the messaging account") << qEnvironmentVariable("ROOM_UMS_USER", "tavo_ums")
                                               << qEnvironmentVariable("ROOM_UMS_PASSWORD", "ums2026");
        QTest::newRow("the administrator") << qEnvironmentVariable("ROOM_PGADMIN", "roomadmin") << QString();
    }
    void clearSessionRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        const QString db = TestDb::freshDatabase();
        const QByteArray host = qgetenv("ROOM_PGTCPHOST"),
                         port = qEnvironmentVariable("ROOM_PGPORT", "5432").toUtf8(), name = db.toUtf8(),
                         u = user.toUtf8(), pw = password.toUtf8();
        const char *keys[] = {"host", "port", "dbname", "user", "password", "sslmode", nullptr};
        const char *vals[] = {host.constData(), port.constData(), name.constData(), u.constData(),
                              pw.constData(),   "disable",        nullptr};
        PGconn *c = PQconnectdbParams(keys, vals, 0);
        const bool in = PQstatus(c) == CONNECTION_OK;
        const QString said = QString::fromUtf8(PQerrorMessage(c));
        PQfinish(c);
        QVERIFY2(!in, "a session in clear was let in");
        const QRegularExpression refusal(
            QStringLiteral(
                "FATAL:  pg_hba.conf rejects connection for host \"[0-9.]+\", user \"%1\", database \"%2\", no encryption")
                .arg(QRegularExpression::escape(user), QRegularExpression::escape(db)));
        QVERIFY2(refusal.match(said).hasMatch(), qPrintable(said));
    }
};

QTEST_MAIN(TestTransport)
#include "tst_transport.moc"
