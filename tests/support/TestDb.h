#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class Connection;
class TfrmDZD000;
class TfrmZZD000;

// Test databases: every test case gets a fresh copy of the template database that the
// test command built from db/. Reads the server from ROOM_PGHOST / ROOM_PGPORT.
namespace TestDb {

// Runs SQL as the cluster's administrator on `db` (the maintenance database when
// empty); throws on error. Returns the first column of the first row, if any. On the main
// thread the administrator's session to each database stays open until the next case's
// copy is handed out (a new session costs more than the statement); other threads get
// a session of their own for each call.
QString adminExec(const QString &sql, const QString &db = {});
// A new session of the administrator's (a libpq PGconn) that the caller owns and ends with
// PQfinish: for what must outlive a statement, as a session's advisory lock.
void *adminSession(const QString &db = {});
// A fixture's write: as the administrator, on the database of the latest fresh copy.
// The client's role writes no table directly.
void write(const QString &sql, const std::vector<QString> &params = {});

// rows() as the administrator on the latest fresh copy: what the workstation's role may
// not read (the card and cash-receipt tables' CARD_NO).
QStringList adminRows(const QString &sql);

// A day of the case's own on the latest fresh copy, "yyyyMMdd": 400 days before the business
// date of `place` (DZ010MS), moved by `days`. The demo's rows lie within the weeks before the
// business date and after it, so nothing but what the case writes lies there, on whatever
// day the suite runs.
QString quietDay(int days = 0, const QString &place = QStringLiteral("1001"));
// `text` with each "{day}", "{day+N}" or "{day-N}" replaced by quietDay(0), quietDay(N) or
// quietDay(-N), and "{shown}", "{shown+N}" by the same day as a screen shows it (yyyy-MM-dd):
// a fixture's SQL, the fields a case types or what it expects, written once in a _data() table.
QString onQuietDays(QString text);

// The tables of `db` holding `text` in any column of any row, space-separated; empty
// when none does.
QString tablesHolding(const QString &text, const QString &db);

// A copy of the template as the template built it; registers a libpq service of the
// same name in this process's service file and returns that name. Dropped by dropAll().
// The copy the last case had is handed out again when nobody is connected to it and
// nothing in it changed (rows, sequences, catalogs): cases that only read share one copy,
// a case that wrote leaves it behind and the next one gets a new copy. A case that needs
// a copy of its own beside a live one (two workstations) gets one, since the first is
// still connected. ROOM_TEST_FRESH_ALWAYS=1 makes every case take a new copy. The next
// copy is made in the background while a case runs (ROOM_TEST_NO_SPARE=1: not), and a
// copy nobody uses any more is dropped in the background too.
QString freshDatabase();
void dropAll();

// Rows every case of a class starts from, written once for the class rather than in each
// init(): call it in initTestCase(). `setup` gets the service of a new copy of the
// template and writes them there (write(), adminRows(), a clientConnection() it closes
// again); that copy is then the template of every freshDatabase() until dropAll(). Cases
// that only read share one copy of it, a case that writes gets a new one, exactly as on
// the bare template. Rows that depend on a case's data row stay in init(). Cheapest first:
// a class whose cases only read needs nothing; a class whose cases all need the same rows
// writes them here; only the rest write in init().
void classFixture(const std::function<void(const QString &service)> &setup);

// The rows of a query on the workstation's connection (frmZZD000), each as its
// columns joined by "|", for comparing what the database holds.
QStringList rows(const QString &sql);

// A vacant, clean room of the type at 1001 with no block and no guest in house, the
// lowest by number ("" when there is none), on the workstation's connection.
QString freeRoom(const QString &type = QStringLiteral("DX"));

// A connection of its own as a workstation's role opens it, to a test database's service;
// with a password, its operator confirmed on it as the password popup confirms him (the
// server writes nothing for a session nobody confirmed on).
std::unique_ptr<Connection> clientConnection(const QString &service, const QString &operatorPassword = {});

// The service of the same database over TCP, on the test server's loopback address
// (ROOM_PGTCPHOST), as a workstation on the network logs in: the server sees a client
// address.
QString tcpService(const QString &service);

// Two workstations on one row: `held` runs on a client connection in a transaction left
// open; then `call` runs on a second one, in a thread. Once the call waits on a lock (or
// has ended; at most 20 s), the first commits. Returns the call's first value and, in
// `waited`, whether it had to wait. Both take `params`.
QString callBehind(const QString &service, const QString &held, const QString &call,
                   const std::vector<QString> &params, bool *waited);

// The same with the calls the case's own: `behind` runs on the session `second` in a thread
// while `first` holds its transaction open; once it waits on a lock (or has ended; at most
// 20 s), `first` commits. Returns `behind`'s answer and, in `waited`, whether it had to wait;
// what `behind` throws is thrown again once it ended. `db`: the database of both.
QString commitBehind(Connection &first, Connection &second, const QString &db,
                     const std::function<QString()> &behind, bool *waited);

// The SQLSTATE `statement` fails with on `c`, or "" when it succeeds.
QString sqlStateOf(Connection &c, const QString &statement, const std::vector<QString> &params = {});

// The set-up run again on a test database as tools/test built the template from which it
// was copied (tools/db-setup DB --demo --extra tests/db): "" when it ran, else its errors.
QString setupAgain(const QString &db);
// Held by a case that changes what every set-up changes (the login's role): tools/db-setup's
// own lock of the test server, so a set-up beside the case waits for it instead of failing
// on the role's row ("tuple concurrently updated").
class SetupLock
{
public:
    SetupLock();
    ~SetupLock();
    SetupLock(const SetupLock &) = delete;
    SetupLock &operator=(const SetupLock &) = delete;

private:
    int m_fd = -1;
};
// Every table's rows as one fingerprint per table: "schema.table=md5" lines of the
// tables of the program's schemas, in name order.
QStringList tableContents(const QString &db);

// The workstation's own role the suites' workstations log in as (ROOM_WS_USER), a second
// workstation's (ROOM_WS_OTHER, on the server's socket), and the group role both are
// members of, which holds the workstations' rights (ROOM_DB_USER).
QString clientUser();
QString otherWorkstation();
QString groupRole();
QString clientPassword();
// Runs tools/workstation (add NAME …, retire NAME) on the suites' server: empty when it
// did, else what it said.
QString workstationTool(const QStringList &args);
// The certificate ("crt") or key ("key") tools/workstation made for the workstation `name`.
QString workstationFile(const QString &name, const QString &suffix);
QString sourceDir();

} // namespace TestDb

// A workstation as the launcher starts it, in a program started as main() starts it
// (StartApplicationServices) with a fresh session (ResetSession): a program folder (TAVO_HOME) with the
// updater's and the cipher's settings files, a fresh database, and the data module
// after the hand-off. Destroying it disconnects and drops nothing (see TestDb::dropAll).
class TestWorkstation
{
public:
    // empNo and userName as the launcher passes them.
    explicit TestWorkstation(const QString &empNo = QStringLiteral("90001"),
                             const QString &userName = QStringLiteral("김관리"), bool connect = true);
    ~TestWorkstation();

    QString service;
    QString folder() const { return m_home.path() + u'/'; }
    // Writes "PASS" enciphered with the demo cipher into DWUpdate.ini (empty removes it).
    void writePassword(const QString &plain);
    TfrmZZD000 *dataModule() const { return m_dm.get(); }
    void handOff(const QStringList &params);
    // The operator of this password confirmed on the workstation's session, as the
    // password popup confirms him (ProveOperator): the writes that follow are his. Throws
    // when the server does not prove him.
    void proveOperator(const QString &password = QStringLiteral("admin01"));

private:
    QTemporaryDir m_home;
    std::unique_ptr<TfrmZZD000> m_dm;
};

// One test case's program, as main() brings it up: the workstation above, the business
// place (and building, and whether it is a membership hotel) the workstation works for,
// then the shared-procedures module. Create it in init(), destroy it in cleanup().
class TestSession
{
public:
    struct Place
    {
        QString upjang = QStringLiteral("1001");
        QString dong;
        bool membershipHotel = false;
    };
    TestSession();
    explicit TestSession(const QString &upjang);
    explicit TestSession(const Place &place, const QString &empNo = QStringLiteral("90001"),
                         const QString &userName = QStringLiteral("김관리"));
    ~TestSession();

    TestWorkstation &workstation() { return *m_ws; }
    void proveOperator(const QString &password = QStringLiteral("admin01")) { m_ws->proveOperator(password); }
    QString service() const { return m_ws->service; }
    TfrmDZD000 &sharedProcs() { return *m_sharedProcs; }

private:
    std::unique_ptr<TestWorkstation> m_ws;
    std::unique_ptr<TfrmDZD000> m_sharedProcs;
};
