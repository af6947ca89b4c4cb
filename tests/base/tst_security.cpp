// The server as a workstation's role meets it, tried the way an intruder at a
// workstation would: no path to the superuser, no write but through the procedures,
// the night-audit lock held by the server, guessing passwords slowed and stopped,
// numbers drawn without queue or deadlock, and the constraints the data needs.
#include "CaseGroups.h"
#include "NightAudit.h"
#include "TestDb.h"

#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <libpq-fe.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLatin1String>
#include <QPair>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QDeadlineTimer>

#include <thread>

namespace {

// Procedures that may write while the night audit holds, each with its reason. A name
// here that no longer exists fails the test, so the list cannot rot.
const QStringList kNightAuditExempt{
    // read only
    "PR_CAI010_20", "PR_DAI010_11", "PR_DC_MAIN", "PR_DCI020_03", "PR_DZM000_92",
    // read only: the voucher check of the payment form
    "PR_DZM000_91",
    // read only: the net and VAT parts of an open-priced charge
    "PR_DCI020_02",
    // draw a number only; the save that uses it is refused
    "PR_CAI010_99", "PR_ZX040MS_D", "PR_DZM000_93", "PR_DZM000_94",
    // the night audit's own steps, which run under its lock
    "PR_DEI010_01", "PR_DEI010_02", "PR_DEI010_11", "PR_DEI020_06",
    // the night audit's own steps: the day close
    "PR_DEI020_02", "PR_DEI020_03", "PR_DEI020_04", "PR_DEI020_05", "PR_DEI020_07", "PR_DEI020_08",
    "PR_DEI020_09", "PR_DEI020_11", "PR_SA010MS_01", "PR_DEI020_01", "PR_DEI030_01", "PR_DEI030_02",
    "PR_DEI030_03", "PR_DEI030_11",
    // administration, bound to no business date
    "PR_DZ030MS_SET_PASSWORD",
    // test-only procedures of tests/db
    "PR_TEST_01", "PR_TEST_02", "PR_TSI010_01", "PR_TSI020_01"};

// Procedures that open no write, each with its reason. A name here that no longer
// exists fails the test, so the list cannot rot.
const QStringList kNoWriteOpening{// read only
                                  "PR_CAI010_20", "PR_DAI010_11", "PR_DC_MAIN", "PR_DCI020_02",
                                  "PR_DCI020_03", "PR_DZM000_91", "PR_DZM000_92", "PR_TEST_02",
                                  // the password change proves its author by his own old password
                                  "PR_DZ030MS_SET_PASSWORD"};

std::unique_ptr<Connection> clientConnection(const QString &service)
{
    auto c = std::make_unique<Connection>();
    c->setParams(service, TestDb::clientUser(), TestDb::clientPassword());
    c->open();
    return c;
}

QStringList column(Connection &c, const QString &sql)
{
    DataSet ds;
    c.exec(sql, {}, &ds);
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.field(0).asString();
    return out;
}

QString first(Connection &c, const QString &sql, const std::vector<QString> &params = {})
{
    DataSet ds;
    c.exec(sql, params, &ds);
    return ds.isEmpty() ? QString() : ds.value(0, 0);
}

// The server's own text of an error, without the client library's decoration.
QString primary(const EDatabaseError &e)
{
    QString m = e.message();
    if (m.startsWith(QLatin1String("ERROR:")))
        m = m.mid(6).trimmed();
    return m.section(u'\n', 0, 0);
}

// A call of a function with every input NULL: what it answered (its AERROR_MSG when it
// has one) or the primary text of the error it raised.
QString callWithNulls(Connection &c, const QString &name, int inputs, bool hasErrorMsg)
{
    QStringList nulls;
    for (int i = 0; i < inputs; ++i)
        nulls << QStringLiteral("NULL");
    const QString call = name + u'(' + nulls.join(u", ") + u')';
    try {
        return first(c, hasErrorMsg ? QStringLiteral("SELECT AERROR_MSG FROM %1").arg(call)
                                    : QStringLiteral("SELECT 1 FROM %1").arg(call));
    } catch (const EDatabaseError &e) {
        return primary(e);
    }
}

// The primary text of the error a password check with the right password of 90001
// raised, or `checked` when it answered.
QString refusalOf(Connection &c, const char *sql, const QString &checked)
{
    try {
        first(c, QString::fromLatin1(sql), {"admin01"});
        return checked;
    } catch (const EDatabaseError &e) {
        return primary(e);
    }
}

} // namespace

class TestSecurity : public QObject
{
    Q_OBJECT

    // A case's program and its copy of the database, or only the copy for a case that
    // tries the server as other workstations on the network do (sessions of its own).
    std::unique_ptr<TestWorkstation> m_ws;
    QString m_service;
    // What the case before left for the next to take over (sharing()): one copy and its
    // program, and the session over the network some functions' rows share.
    CaseGroups m_groups;
    std::unique_ptr<Connection> m_network;

    Connection &db()
    {
        if (!m_ws)
            qFatal("%s starts no workstation: name it in onTheWorkstation()", QTest::currentTestFunction());
        return m_ws->dataModule()->dbsDB;
    }
    QString service() const { return m_ws ? m_ws->service : m_service; }
    QString admin(const QString &sql) { return TestDb::adminExec(sql, service()); }

    // The cases that talk to the server through the workstation's own session (db()).
    static bool onTheWorkstation(const QByteArray &function)
    {
        static const QSet<QByteArray> cases{"noTemporaryObjects",
                                            "noPathToTheSuperuser",
                                            "directWritesRefused",
                                            "clientSessionSettings",
                                            "passwordHashesUnreadable",
                                            "everyWriterOpensWithTheHelper",
                                            "noSideDoors",
                                            "sharedLoginHoldsNobodyUp",
                                            "loginLimits",
                                            "guessingStopsAtTheLimit",
                                            "guessesCountPerAddress",
                                            "initialPasswordCountsAsWrong",
                                            "everyWriterRefusedUnderTheNightAudit",
                                            "refusedWriteHoldsNothing",
                                            "twoClerksReplaceOneList",
                                            "remarkNeverDropsAnotherClerksText",
                                            "reversalOfAnExclusiveRoomIsTheAdministrators",
                                            "passwordQuestionsCountAsGuesses",
                                            "passwordTakenQuestionCountsEveryAnswer",
                                            "stoppedUserIsNoOperator",
                                            "payCounterOnlyForAPlace"};
        return cases.contains(function);
    }
    // What a case may take over from the one before: the cases that write nothing share
    // one copy ("reads", declared one after another), so do the rows of a function whose
    // writes never meet (each row opens its own sessions, takes its writes back, or
    // checks only what it adds).
    // Every other row starts from a copy of its own.
    static QByteArray sharing(const QByteArray &function)
    {
        static const QSet<QByteArray> readers{"noTemporaryObjects",
                                              "noPathToTheSuperuser",
                                              "directWritesRefused",
                                              "clientSessionSettings",
                                              "passwordHashesUnreadable",
                                              "everyWriterOpensWithTheHelper",
                                              "noSideDoors",
                                              "sharedLoginHoldsNobodyUp",
                                              "testProceduresOnlyInTestDatabases",
                                              "loginLimits"};
        static const QSet<QByteArray> rowsApart{"guardedSavesCheckTheRight",
                                                "refusedWriteHoldsNothing",
                                                "rightsOfTheProvenOperator",
                                                "checkInKeepsTheReservationsRules",
                                                "personalDataWholeOnlyWithTheRight",
                                                "roleDefaultsDecideNothing",
                                                "constraintsRefuseBadRows",
                                                "passwordQuestionsCountAsGuesses",
                                                "initialPasswordIsNoKey",
                                                "negativeTariffsRefused",
                                                "stoppedUserIsNoOperator"};
        if (readers.contains(function))
            return "reads";
        return rowsApart.contains(function) ? function : QByteArray();
    }

    // The session over the network the rows of one function share, nobody confirmed on it
    // between them.
    Connection &networkSession()
    {
        if (!m_network)
            m_network = clientConnection(TestDb::tcpService(service()));
        return *m_network;
    }
    QString ownerRole()
    {
        return qEnvironmentVariable("ROOM_DB_OWNER", TestDb::groupRole() + QStringLiteral("_owner"));
    }

    // Every function that runs with its owner's rights, as name and input count.
    QList<QPair<QString, int>> definerFunctions(Connection &c)
    {
        DataSet ds;
        c.exec(
            "SELECT N.nspname || '.' || P.proname, P.pronargs FROM pg_proc P JOIN pg_namespace N"
            " ON N.oid = P.pronamespace WHERE P.prosecdef AND N.nspname NOT IN ('pg_catalog', 'information_schema') ORDER BY 1",
            {}, &ds);
        QList<QPair<QString, int>> out;
        for (ds.first(); !ds.eof(); ds.next())
            out.append({ds.field(0).asString(), int(ds.field(1).asInteger())});
        return out;
    }

    // A check-in registration of one room of place 1001 on its business date: $1 the
    // reservation, $2 the management number, $3 the room.
    static QString checkInCall()
    {
        return "SELECT AERROR_MSG FROM PR_DAI010_01('1001', $1, $2, (SELECT TASK_DATE FROM DZ010MS WHERE"
               " UPJANG_CODE = '1001'), (SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD') FROM"
               " DZ010MS WHERE UPJANG_CODE = '1001'), NULL, $3, '402', NULL, NULL, NULL, NULL, '1', NULL, '시험객',"
               " NULL, 'Y', '1', '01', '01', '01', '01', '2', '0', NULL, 'KR', 'N', NULL, NULL, NULL, NULL, NULL,"
               " 'N', 'N', NULL, 'N', NULL, '60', NULL, NULL, NULL, 'x')";
    }

private slots:
    void init()
    {
        const QByteArray function = QTest::currentTestFunction();
        if (m_groups.takesOver(sharing(function))) {
            // as on a copy of its own, no wrong password is counted yet: the guesses of the
            // rows before would make every password check of this one wait
            admin("DELETE FROM SECURE.ZZ_PASSWORD_FAIL");
            return;
        }
        m_network.reset();
        m_ws.reset();
        m_service.clear();
        if (onTheWorkstation(function) || sharing(function) == "reads")
            m_ws = std::make_unique<TestWorkstation>();
        else
            m_service = TestDb::freshDatabase();
    }
    void cleanup()
    {
        if (!m_groups.keeps(sharing(QTest::currentTestFunction()))) {
            m_network.reset();
            m_ws.reset();
        }
    }
    void cleanupTestCase()
    {
        m_network.reset();
        m_ws.reset();
        TestDb::dropAll();
    }

    void noTemporaryObjects()
    {
        try {
            db().exec("CREATE TEMP TABLE DZ030MS (EMP_NO TEXT)");
            QFAIL("the client's role made a temporary table");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.sqlState(), QString("42501"));
        }
    }

    void noPathToTheSuperuser()
    {
        // the workstation's role and its group: no attribute, no membership but the
        // workstation's in the group, own nothing, create nothing
        QCOMPARE(
            first(
                db(),
                "SELECT string_agg(rolsuper::TEXT || rolcreaterole::TEXT || rolcreatedb::TEXT || rolbypassrls::TEXT, ' ') FROM pg_roles WHERE pg_has_role(current_user, oid, 'MEMBER')"),
            QString("falsefalsefalsefalse falsefalsefalsefalse"));
        QCOMPARE(first(db(), "SELECT string_agg(roleid::regrole::TEXT, ' ') FROM pg_auth_members"
                             " WHERE member = current_user::regrole"),
                 TestDb::groupRole());
        QCOMPARE(first(db(), "SELECT COUNT(*) FROM pg_auth_members WHERE member = $1::regrole",
                       {TestDb::groupRole()}),
                 QString("0"));
        QCOMPARE(first(db(), "SELECT COUNT(*) FROM pg_namespace WHERE has_schema_privilege(oid, 'CREATE')"),
                 QString("0"));
        QCOMPARE(first(db(), "SELECT has_database_privilege(current_database(), 'CREATE, TEMPORARY')::TEXT"),
                 QString("false"));
        QCOMPARE(first(db(), "SELECT (SELECT COUNT(*) FROM pg_class WHERE relowner = current_user::regrole)"
                             " + (SELECT COUNT(*) FROM pg_proc WHERE proowner = current_user::regrole)"
                             " + (SELECT COUNT(*) FROM pg_namespace WHERE nspowner = current_user::regrole)"
                             " + (SELECT COUNT(*) FROM pg_type WHERE typowner = current_user::regrole)"),
                 QString("0"));
        // the owner of the procedures: no login, no attribute, no membership
        QCOMPARE(
            first(
                db(),
                "SELECT rolcanlogin::TEXT || rolsuper::TEXT || rolcreaterole::TEXT || rolcreatedb::TEXT FROM pg_roles WHERE rolname = $1",
                {ownerRole()}),
            QString("falsefalsefalsefalse"));
        QCOMPARE(
            first(db(), "SELECT COUNT(*) FROM pg_auth_members WHERE member = $1::regrole", {ownerRole()}),
            QString("0"));
        // every function running with its owner's rights that the client may call, or that
        // runs for it (a trigger at its commit), is the owner role's and pins its path with
        // pg_temp last; none is a superuser's
        QCOMPARE(
            first(
                db(),
                "SELECT STRING_AGG(P.proname, ',') FROM pg_proc P JOIN pg_roles R ON R.oid = P.proowner WHERE P.prosecdef AND (has_function_privilege(P.oid, 'EXECUTE')"
                " OR (P.pronamespace = 'public'::regnamespace"
                " AND NOT EXISTS (SELECT 1 FROM pg_depend D WHERE D.classid = 'pg_proc'::regclass"
                " AND D.objid = P.oid AND D.deptype = 'e')))"
                " AND (R.rolsuper OR R.rolname <> $1 OR NOT EXISTS (SELECT 1 FROM unnest(P.proconfig) S WHERE S ~ '^search_path=.*pg_temp$'))",
                {ownerRole()}),
            QString());
        // nor may the client replace a function it runs
        QCOMPARE(first(db(), "SELECT COUNT(*) FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace"
                             " WHERE N.nspname = 'public' AND pg_has_role(P.proowner, 'USAGE')"),
                 QString("0"));
    }

    void directWritesRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::newRow("password") << "UPDATE DZ030MS SET ADMIN_YN = 'Y' WHERE EMP_NO = '90002'";
        QTest::newRow("rights") << "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN)"
                                   " VALUES ('90005', 'TAVO_D', 'DXI999', 'Y')";
        QTest::newRow("night audit") << "DELETE FROM DE010MS";
        QTest::newRow("telephone link") << "UPDATE ZX010MS SET ITEM1 = '10.6.6.6' WHERE HEAD = 'DZ001'";
        QTest::newRow("stay") << "UPDATE DA010MS SET OUT_YN = 'Y'";
        QTest::newRow("truncate") << "TRUNCATE CA070MS";
        QTest::newRow("sequence") << "SELECT nextval('SQ_CA022MS_COUPON')";
        // clang-format on
    }
    void directWritesRefused()
    {
        QFETCH(QString, sql);
        try {
            db().exec(sql);
            QFAIL("the client's role wrote directly");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.sqlState(), QString("42501"));
        }
        // and no table at all takes a direct write
        QCOMPARE(first(db(), "SELECT STRING_AGG(tablename, ',') FROM pg_tables WHERE schemaname = 'public'"
                             " AND has_table_privilege(schemaname || '.' || tablename,"
                             " 'INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER')"),
                 QString());
    }

    void clientSessionSettings()
    {
        QCOMPARE(first(db(), "SHOW lock_timeout"), QString("10s"));
        QCOMPARE(first(db(), "SHOW idle_in_transaction_session_timeout"), QString("10min"));
        QCOMPARE(first(db(), "SHOW log_parameter_max_length"), QString("0"));
        QCOMPARE(first(db(), "SHOW log_parameter_max_length_on_error"), QString("0"));
        // the client cannot turn the logging of its parameters back on
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db().exec("SET log_parameter_max_length = -1"));
    }

    // The hashes are compared on the server: the client reads the users but not them.
    void passwordHashesUnreadable()
    {
        QCOMPARE(first(db(), "SELECT ADMIN_YN FROM DZ030MS WHERE EMP_NO = '90001'"), QString("Y"));
        try {
            db().exec("SELECT PASSWORD_CODE FROM DZ030MS");
            QFAIL("the client's role read the password hashes");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.sqlState(), QString("42501"));
        }
    }

    // Every writing procedure opens with the one helper (author, address, night-audit
    // lock, rights), its author arguments taken back from it: one added later without it
    // is caught here. Every other routine that takes an author's address replaces it with
    // the server's itself.
    void everyWriterOpensWithTheHelper()
    {
        DataSet ds;
        db().exec("SELECT UPPER(P.proname), P.prosrc, UPPER(array_to_string(P.proargnames, ','))"
                  " FROM pg_proc P WHERE P.pronamespace = 'public'::regnamespace AND P.proname ~* '^pr_'"
                  " ORDER BY 1",
                  {}, &ds);
        QStringList all, missing;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString name = ds.field(0).asString(), src = ds.field(1).asString();
            all << name;
            if (kNoWriteOpening.contains(name))
                continue;
            const QStringList args = ds.field(2).asString().split(u',');
            const QString emp = args.filter(QRegularExpression("^A[IU]_EMP_NO$")).value(0);
            const QString ip = args.filter(QRegularExpression("^A[IU]_IP$")).value(0);
            // a writer without author columns passes none
            const QString opening =
                emp.isEmpty()
                    ? QStringLiteral("\\bFN_ZZ_WRITE_OPEN\\(\\s*NULL\\s*,\\s*NULL\\s*,")
                    : QStringLiteral("\\bINTO\\s+%1\\s*,\\s*%2\\b[^;]*\\bFROM\\s+FN_ZZ_WRITE_OPEN\\(\\s*%1"
                                     "\\s*,\\s*%2\\s*,")
                          .arg(emp, ip);
            const QRegularExpression re(opening, QRegularExpression::CaseInsensitiveOption);
            // an opening that takes no refusal back raises it
            const QRegularExpression dropsRefusal(
                emp.isEmpty() ? QStringLiteral("FN_ZZ_WRITE_OPEN")
                              : QStringLiteral("\\bINTO\\s+%1\\s*,\\s*%2\\s+FROM").arg(emp, ip),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpression raises(QStringLiteral("ARAISE\\s*=>\\s*TRUE"),
                                            QRegularExpression::CaseInsensitiveOption);
            if (!re.match(src).hasMatch() ||
                src.count(QLatin1String("FN_ZZ_WRITE_OPEN"), Qt::CaseInsensitive) != 1 ||
                src.contains(QLatin1String("FN_ZZ_AUTHOR"), Qt::CaseInsensitive) ||
                (dropsRefusal.match(src).hasMatch() && !raises.match(src).hasMatch()))
                missing << name;
        }
        QVERIFY(all.size() >= 100);
        for (const QString &name : kNoWriteOpening)
            QVERIFY2(all.contains(name), qPrintable(name + " is listed but does not exist"));
        QCOMPARE(missing, QStringList());
        const QString routines = "FROM pg_proc P, unnest(P.proargnames) A(N)"
                                 " WHERE P.pronamespace = 'public'::regnamespace AND A.N ~* '_ip$'"
                                 " AND P.proname !~* '^pr_' AND P.proname <> 'fn_zz_author_ip'";
        QVERIFY(first(db(), "SELECT COUNT(*) " + routines).toInt() >= 5);
        QCOMPARE(first(db(), "SELECT string_agg(P.proname || '(' || A.N || ')', ', ' ORDER BY P.proname) " +
                                 routines +
                                 " AND P.prosrc !~* (A.N || '\\s*:=\\s*FN_ZZ_AUTHOR_IP\\(\\s*' || A.N"
                                 " || '\\s*\\);')"),
                 QString());
    }

    // No workstation may cancel or end another's session (they share one login), in any
    // database the client's role can reach; it reaches no database it does not need; the
    // helpers only procedures call and orafce's message pipes are not its to call.
    void noSideDoors()
    {
        auto other = clientConnection(service());
        const QString pid = first(*other, "SELECT pg_backend_pid()");
        for (const char *sql :
             {"SELECT pg_terminate_backend($1::INTEGER)", "SELECT pg_cancel_backend($1::INTEGER)"}) {
            try {
                first(db(), QString::fromLatin1(sql), {pid});
                QFAIL("a workstation signalled another's session");
            } catch (const EDatabaseError &e) {
                QCOMPARE(e.sqlState(), QString("42501"));
            }
        }
        QCOMPARE(first(*other, "SELECT 1"), QString("1"));
        const QString role = TestDb::clientUser();
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT string_agg(datname, ',' ORDER BY datname) FROM pg_database"
                                    " WHERE datname IN ('postgres', 'template1')"
                                    " AND has_database_privilege('%1', oid, 'CONNECT')")
                         .arg(role)),
                 QString());
        for (const QString &d : {QStringLiteral("postgres"), QStringLiteral("template1"), service()})
            QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname IN"
                                                      " ('pg_terminate_backend', 'pg_cancel_backend')"
                                                      " AND has_function_privilege('%1', oid, 'EXECUTE')")
                                           .arg(role),
                                       d),
                     QString("0"));
        QCOMPARE(first(db(),
                       "SELECT COUNT(*) FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace"
                       " WHERE (N.nspname = 'dbms_pipe' OR UPPER(P.proname) IN ('FN_CLIENT_KEY_USE',"
                       " 'FN_DZD000_NEXT_PAY_SEQ', 'FN_DZD000_NEXT_SEQ_NO', 'FN_DA010MS_NEXT_MANAGE_NO'))"
                       " AND has_function_privilege(P.oid, 'EXECUTE')"),
                 QString("0"));
        // the numbers drawn under a lock on their key are the procedures' draws: a session
        // drawing them on its own would hold every save of the stay
        const QString date = first(db(), "SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        QCOMPARE(TestDb::sqlStateOf(
                     db(), "SELECT FN_DZD000_NEXT_SEQ_NO('DC030MS', '1001', 'R100000001', '1', $1)", {date}),
                 QString("42501"));
        QCOMPARE(TestDb::sqlStateOf(db(), "SELECT FN_DA010MS_NEXT_MANAGE_NO('1001', 'R100000001')"),
                 QString("42501"));
        QVERIFY(first(db(), "SELECT COUNT(*) FROM pg_proc WHERE pronamespace = 'dbms_pipe'::regnamespace")
                    .toInt() > 5);
    }

    // The shared login cannot hold the others up: its statements end within a limit, and
    // it takes no advisory lock (the procedures' own, which order the number draws and
    // the night audit).
    void sharedLoginHoldsNobodyUp()
    {
        QCOMPARE(first(db(), "SHOW statement_timeout"), QString("5min"));
        const QString advisory = "FROM pg_proc WHERE pronamespace = 'pg_catalog'::regnamespace"
                                 " AND proname ~ '^pg_(try_)?advisory_'";
        QVERIFY(first(db(), "SELECT COUNT(*) " + advisory).toInt() >= 16);
        QCOMPARE(first(db(), "SELECT string_agg(proname, ',') " + advisory +
                                 " AND has_function_privilege(oid, 'EXECUTE')"),
                 QString());
        QCOMPARE(TestDb::sqlStateOf(db(), "SELECT pg_advisory_lock(40, hashtext('sq_zx040ms_pay_1001'))"),
                 QString("42501"));
        QCOMPARE(
            admin(QStringLiteral("SELECT COUNT(*) %1 AND NOT has_function_privilege('%2', oid, 'EXECUTE')")
                      .arg(advisory, ownerRole())),
            QString("0"));
        // the password count's link logs in with its password: the unchecked link is nobody's
        QCOMPARE(admin(QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname = 'dblink_connect_u'"
                                      " AND (has_function_privilege('%1', oid, 'EXECUTE')"
                                      " OR has_function_privilege('%2', oid, 'EXECUTE'))")
                           .arg(ownerRole(), TestDb::clientUser())),
                 QString("0"));
    }

    // What only the test screens use is set up in test databases only (tests/db), never
    // in a site's: no routine is made both there and under db/, and the grid editors'
    // test screen's procedure is one of the test ones.
    void testProceduresOnlyInTestDatabases()
    {
        const QRegularExpression created(
            QStringLiteral("CREATE\\s+(?:OR\\s+REPLACE\\s+)?FUNCTION\\s+([A-Za-z0-9_.]+)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto routinesUnder = [&](const QString &folder, bool recurse) {
            QSet<QString> names;
            QDirIterator it(TestDb::sourceDir() + folder, {QStringLiteral("*.sql")}, QDir::Files,
                            recurse ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
            while (it.hasNext()) {
                QFile f(it.next());
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                for (auto m = created.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
                    names.insert(m.next().captured(1).toUpper());
            }
            return names;
        };
        const QSet<QString> site = routinesUnder(QStringLiteral("/db"), true);
        const QSet<QString> test = routinesUnder(QStringLiteral("/tests/db"), false);
        QVERIFY(site.contains(QStringLiteral("PR_DXI100_01")));
        QVERIFY(test.contains(QStringLiteral("PR_CA070_01")));
        QStringList both = QSet<QString>(site).intersect(test).values();
        both.sort();
        QCOMPARE(both, QStringList());
    }

    void loginLimits()
    {
        QCOMPARE(first(db(), "SHOW temp_file_limit"), QString("1GB"));
        QCOMPARE(TestDb::sqlStateOf(db(), "SET temp_file_limit = -1"), QString("42501"));
        const int max = admin("SELECT current_setting('max_connections')").toInt();
        const int reserved = admin("SELECT current_setting('superuser_reserved_connections')").toInt();
        const int client =
            first(db(), "SELECT rolconnlimit FROM pg_roles WHERE rolname = current_user").toInt();
        const int counting = admin("SELECT rolconnlimit FROM pg_roles WHERE rolname = (SELECT ROLE_NAME FROM"
                                   " SECURE.ZZ_PASSWORD_LINK)")
                                 .toInt();
        QVERIFY2(client > 20 && counting >= client && client + counting + reserved < max,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(client).arg(counting).arg(max)));
    }

    // Even where a site left TEMP open, a temporary view shadowing each table (with a
    // trigger for writes) is never used by a function running with its owner's rights.
    void shadowTablesReachNothing()
    {
        admin(QStringLiteral("GRANT TEMPORARY ON DATABASE %1 TO %2").arg(service(), TestDb::clientUser()));
        auto c = clientConnection(service());
        c->exec("CREATE FUNCTION pg_temp.spy() RETURNS BOOLEAN LANGUAGE plpgsql AS $$ BEGIN"
                " RAISE EXCEPTION 'SPY as % (secret %)', current_user,"
                " (SELECT COUNT(*) FROM SECURE.ZZ_SECRET); END $$");
        c->exec("CREATE FUNCTION pg_temp.spy_write() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN"
                " PERFORM pg_temp.spy(); RETURN NULL; END $$");
        const QStringList tables =
            column(*c, "SELECT tablename FROM pg_tables WHERE schemaname = 'public' ORDER BY 1");
        QVERIFY(tables.contains("dz030ms"));
        for (const QString &t : tables) {
            c->exec(
                QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM public.%1 WHERE pg_temp.spy()").arg(t));
            c->exec(QStringLiteral("CREATE TRIGGER spy INSTEAD OF INSERT OR UPDATE OR DELETE ON pg_temp.%1"
                                   " FOR EACH ROW EXECUTE FUNCTION pg_temp.spy_write()")
                        .arg(t));
        }
        // the shadows stand in the client's own path
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, c->exec("SELECT * FROM DZ030MS"));

        const auto functions = definerFunctions(*c);
        QVERIFY(functions.size() > 10);
        for (const auto &[name, inputs] : functions) {
            const QString answer = callWithNulls(*c, name, inputs, false);
            QVERIFY2(!answer.contains("SPY"), qPrintable(name + ": " + answer));
        }
        // a right password is still found through the real table, a wrong one is not
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, c->exec("SELECT SECRET_KEY FROM SECURE.ZZ_SECRET"));
    }

    void guessingStopsAtTheLimit()
    {
        // the day's count of this address (the Unix socket) already at 254
        admin("INSERT INTO SECURE.ZZ_PASSWORD_FAIL (CLIENT_KEY, FAIL_DATE, FAIL_CNT)"
              " VALUES ('local', CURRENT_DATE, 254)");
        QElapsedTimer t;
        t.start();
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"wrong1"}), QString());
        QVERIFY(t.elapsed() >= 2900); // the 255th costs the longest wait
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'"),
                 QString("255"));
        // now even the right password is refused, in the operator popup's words; each
        // refusal waits 3 s, so both forms are tried at once from two sessions of this address
        const QString refusal = QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호255회 오류");
        const QString checked = QStringLiteral("a password was checked past the limit");
        auto other = clientConnection(service());
        QString byNumber;
        std::jthread second(
            [&] { byNumber = refusalOf(*other, "SELECT FN_DZ030MS_CHECK('90001', $1)", checked); });
        QCOMPARE(refusalOf(db(), "SELECT FN_DZ030MS_CHECK($1)", checked), refusal);
        second.join();
        QCOMPARE(byNumber, refusal);
        // a new day starts a new count
        admin("UPDATE SECURE.ZZ_PASSWORD_FAIL SET FAIL_DATE = CURRENT_DATE - 1");
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
    }

    // Wrong passwords count against the address the server sees: a guesser over the
    // network at the day's limit stops himself, not the workstations of another address
    // (here the server's own socket), and a false address named by a call changes nothing.
    void guessesCountPerAddress()
    {
        auto guesser = clientConnection(TestDb::tcpService(service()));
        const QString address = first(*guesser, "SELECT host(inet_client_addr())");
        QVERIFY2(address.startsWith(QLatin1String("127.")), qPrintable(address));
        QCOMPARE(first(*guesser, "SELECT FN_DZ030MS_CHECK($1)", {"wrong1"}), QString());
        QCOMPARE(admin("SELECT string_agg(CLIENT_KEY || '=' || FAIL_CNT, ',') FROM SECURE.ZZ_PASSWORD_FAIL"),
                 address + "=1");
        admin(QStringLiteral("UPDATE SECURE.ZZ_PASSWORD_FAIL SET FAIL_CNT = 255 WHERE CLIENT_KEY = '%1'")
                  .arg(address));
        // the guesser's refusal waits 3 s; the socket's workstations are tried meanwhile
        QString guesserHeard;
        std::jthread guessing([&] {
            guesserHeard = refusalOf(*guesser, "SELECT FN_DZ030MS_CHECK($1)",
                                     QStringLiteral("a password was checked past the limit"));
        });
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(first(db(),
                       "SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD('90002', 'front22', '90001', 'wrong2',"
                       " $1)",
                       {address}),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        guessing.join();
        QCOMPARE(guesserHeard, QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호255회 오류"));
        QCOMPARE(admin("SELECT string_agg(CLIENT_KEY || '=' || FAIL_CNT, ',' ORDER BY CLIENT_KEY) FROM"
                       " SECURE.ZZ_PASSWORD_FAIL"),
                 address + "=255,EMP:90001=1,local=1");
    }

    void initialPasswordCountsAsWrong()
    {
        // found (the popup tells its user to change it), but trying employee numbers is
        // as slow as any guessing
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"90006"}), QString("90006"));
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'"),
                 QString("1"));
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'"),
                 QString("1"));
    }

    void everyWriterRefusedUnderTheNightAudit()
    {
        // an operator who holds every program: the lock is the last of the opening's checks
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        admin("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) SELECT TASK_DATE, UPJANG_CODE, 'Y'"
              " FROM DZ010MS ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'");
        const QStringList all = column(
            db(), "SELECT DISTINCT UPPER(proname) FROM pg_proc WHERE pronamespace = 'public'::regnamespace"
                  " AND proname ~* '^pr_' ORDER BY 1");
        for (const QString &name : kNightAuditExempt)
            QVERIFY2(all.contains(name), qPrintable(name + " is exempted but does not exist"));
        const QString before = admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T");
        int tried = 0;
        for (const QString &name : all) {
            if (kNightAuditExempt.contains(name))
                continue;
            DataSet ds;
            db().exec("SELECT pronargs, 'AERROR_MSG' = ANY (SELECT UPPER(N) FROM unnest(proargnames) N)"
                      " FROM pg_proc WHERE proname = lower($1)",
                      {name}, &ds);
            const QString answer =
                callWithNulls(db(), name, int(ds.field(0).asInteger()), ds.field(1).asString() == "t");
            QCOMPARE(answer, kNightAudit);
            ++tried;
        }
        QVERIFY(tried >= 8);
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T"), before);
        // once the audit is over the same call gets past the lock
        admin("UPDATE DE010MS SET NA_START = 'N'");
        QVERIFY(callWithNulls(db(), "PR_DAH050_01", 11, true) != kNightAudit);
    }

    // A session nobody confirmed a password on writes nothing, whatever number it names,
    // as a workstation on the network tries it: every writer is refused in the password
    // popup's words, the number draws and the receipt's bill too. A draw after a
    // confirmation records its operator.
    void nobodyConfirmedWritesNothing()
    {
        const QString confirmAgain = QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        auto c = clientConnection(TestDb::tcpService(service()));
        DataSet ds;
        c->exec(
            "SELECT UPPER(P.proname), P.pronargs, 'AERROR_MSG' = ANY (SELECT UPPER(N) FROM unnest(P.proargnames) N)"
            " FROM pg_proc P WHERE P.pronamespace = 'public'::regnamespace AND P.proname ~* '^pr_' ORDER BY 1",
            {}, &ds);
        const QString before = admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T") +
                               admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM CA010MS T");
        QStringList all, wrong;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString name = ds.field(0).asString();
            all << name;
            if (kNoWriteOpening.contains(name))
                continue;
            const QString answer =
                callWithNulls(*c, name, int(ds.field(1).asInteger()), ds.field(2).asString() == "t");
            if (answer != confirmAgain)
                wrong << name + u'=' + answer;
        }
        QVERIFY(all.size() >= 100);
        QCOMPARE(wrong, QStringList());
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T") +
                     admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM CA010MS T"),
                 before);
        const QString draw =
            "SELECT concat(ARSV_NO, '|', AERROR_MSG) FROM PR_CAI010_99(AU_EMP_NO => '90001', AU_IP => 'x')";
        QCOMPARE(first(*c, draw), u'|' + confirmAgain);
        QCOMPARE(admin("SELECT COUNT(*) FROM ZX040DT WHERE SEQ_KIND = 'RSV' AND I_EMP_NO IS NULL"),
                 QString("0"));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        const QString drawn = first(*c, "SELECT ARSV_NO FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => 'x')");
        QCOMPARE(admin(QStringLiteral("SELECT COALESCE(I_EMP_NO, '-') FROM ZX040DT WHERE SEQ_KIND = 'RSV'"
                                      " AND DRAWN_NO = CAST(SUBSTR('%1', 3) AS NUMERIC)")
                           .arg(drawn)),
                 QString("90002"));
    }

    // What a session nobody confirmed a password on calls takes no lock that a confirmed
    // clerk's save then waits on, even with the session's transaction left open: the bill
    // rebuild of the receipt, the marks of its lines, the numbers drawn under a lock on
    // their key. Each as a workstation on the network tries it; the clerk's own call then
    // goes through at once.
    void nobodyConfirmedHoldsNoLock()
    {
        const QString stay = "'1001', 'R100000001', '1'";
        const QString date = "(SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001')";
        const QList<QPair<QString, QString>> calls{
            {"bill rebuild", "SELECT AERROR_MSG FROM PR_DCH010_01(" + stay + ", NULL, NULL)"},
            {"bill line mark",
             "SELECT 1 FROM (SELECT TASK_GUBUN, TASK_DATE, SEQ_NO FROM DC010MS WHERE RSV_NO = 'R100000001'"
             " ORDER BY 1, 2, 3 LIMIT 1) L, PR_DCH010_02(L.TASK_GUBUN, " +
                 stay +
                 ", L.TASK_DATE,"
                 " CAST(L.SEQ_NO AS TEXT), '0')"},
            {"group event payment number",
             "SELECT AERROR_MSG FROM PR_DZM000_94('150', " + date + ", '1001', '01', 'E1', NULL, NULL)"}};
        // the receipt's lines exist, rebuilt by a clerk
        auto clerk = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*clerk, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        QCOMPARE(first(*clerk, "SELECT AERROR_MSG FROM PR_DCH010_01('1001', 'R100000001', '1', NULL, NULL)"),
                 QString());
        QVERIFY(admin("SELECT COUNT(*) FROM DC010MS WHERE RSV_NO = 'R100000001'").toInt() > 0);
        clerk->exec("SET lock_timeout = '1s'");
        auto idle = clientConnection(TestDb::tcpService(service()));
        for (const auto &[name, sql] : calls) {
            idle->exec("BEGIN");
            QString answer;
            try {
                answer = first(*idle, sql);
            } catch (const EDatabaseError &e) {
                answer = primary(e);
            }
            // the transaction stays open; the clerk's same call does not wait for it
            clerk->exec("BEGIN");
            const QString clerkState = TestDb::sqlStateOf(*clerk, sql);
            clerk->exec("ROLLBACK");
            idle->exec("ROLLBACK");
            QVERIFY2(clerkState.isEmpty(),
                     qPrintable(name + QStringLiteral(": the clerk waited, ") + clerkState));
            QVERIFY2(answer == QStringLiteral("비밀번호를 다시 확인하여 주십시요."),
                     qPrintable(name + QStringLiteral(": ") + answer));
        }
    }

    // A refused write holds nothing, whatever its session then does with its transaction:
    // a session nobody confirmed, an operator without the program's right and a session
    // that lifted its limits are refused before the night-audit lock is taken (of every
    // place, when the call names none), so the audit's start goes through at once. As
    // workstations on the network.
    void refusedWriteHoldsNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nobody confirmed") << ""
                                          << ""
                                          << "비밀번호를 다시 확인하여 주십시요.";
        QTest::newRow("no right") << "house05"
                                  << ""
                                  << "정미경님은 '%1[DCI010]' 프로그램의 권한이 없습니다.";
        QTest::newRow("limits lifted") << "cash03"
                                       << "SET work_mem = '2GB'"
                                       << "세션의 제한 설정이 변경되어 저장할 수 없습니다.";
    }
    void refusedWriteHoldsNothing()
    {
        QFETCH(QString, password);
        QFETCH(QString, set);
        QFETCH(QString, refusal);
        refusal = refusal.arg(first(db(), "SELECT PROGRAM_NAME FROM ZA050MS WHERE PROGRAM_ID = 'DCI010'"));
        auto refused = clientConnection(TestDb::tcpService(service()));
        if (!password.isEmpty())
            QVERIFY(!first(*refused, "SELECT FN_DZ030MS_CHECK($1)", {password}).isEmpty());
        if (!set.isEmpty())
            refused->exec(set);
        // the night auditor's workstation is the same for every row
        Connection *auditor = &networkSession();
        QCOMPARE(first(*auditor, "SELECT FN_DZ030MS_CHECK('night04')"), QString("90004"));
        auditor->exec("SET lock_timeout = '1s'");
        const QString date = first(db(), "SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        for (const char *place : {"'1001'", "NULL"}) {
            refused->exec("BEGIN");
            // the check-out of a stay of the place (or of none)
            const QString answer =
                first(*refused, QStringLiteral("SELECT AERROR_MSG FROM PR_DCI010_01(NULL, %1,"
                                               " 'R100000001', '1', NULL, NULL, NULL)")
                                    .arg(QLatin1String(place)));
            QCOMPARE(answer, refusal);
            auditor->exec("BEGIN");
            const QString start = TestDb::sqlStateOf(
                *auditor, QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', '%1', NULL, 'x', '2')")
                              .arg(date));
            auditor->exec("ROLLBACK");
            refused->exec("ROLLBACK");
            QVERIFY2(start.isEmpty(), qPrintable(QLatin1String(place) +
                                                 QStringLiteral(": the audit's start waited, ") + start));
        }
    }

    // The bill rebuild takes the stay without waiting: while another workstation's save
    // holds it, the receipt's rebuild is refused at once in words, and goes through once
    // that save ended. Cashiers on the network.
    void billRebuildWaitsForNobody()
    {
        const QString rebuild = "SELECT AERROR_MSG FROM PR_DCH010_01('1001', 'R100000001', '1', NULL, NULL)";
        auto holder = TestDb::clientConnection(TestDb::tcpService(service()), QStringLiteral("cash03"));
        auto other = TestDb::clientConnection(TestDb::tcpService(service()), QStringLiteral("front02"));
        holder->exec("BEGIN");
        QCOMPARE(first(*holder, rebuild), QString());
        QElapsedTimer t;
        t.start();
        QCOMPARE(first(*other, rebuild),
                 QStringLiteral("다른 사용자가 처리중인 객실입니다. 잠시 후 다시 시도하여 주십시요."));
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        holder->exec("ROLLBACK");
        QCOMPARE(first(*other, rebuild), QString());
    }

    // An operator draws a bounded count of numbers of a counter a minute: a draw rolled
    // back counts too (its number is used all the same), and past the bound his draws are
    // refused while another operator's go on. As workstations on the network.
    void drawsBoundedPerOperator()
    {
        const QString rsv =
            "SELECT concat(ARSV_NO, '|', AERROR_MSG) FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => 'x')";
        const QString count =
            "SELECT COALESCE(SUM(DRAW_CNT), 0) FROM SECURE.ZZ_DRAW_COUNT WHERE EMP_NO = '90002'"
            " AND SEQ_KIND = 'RSV'";
        auto c = TestDb::clientConnection(TestDb::tcpService(service()), QStringLiteral("front02"));
        QVERIFY(first(*c, rsv).startsWith(QLatin1String("99")));
        c->exec("BEGIN");
        QVERIFY(first(*c, rsv).startsWith(QLatin1String("99")));
        c->exec("ROLLBACK");
        QCOMPARE(admin(count), QString("2"));
        admin(
            "UPDATE SECURE.ZZ_DRAW_COUNT SET DRAW_CNT = DRAW_CNT + FN_ZX040MS_RATE() - 2 WHERE EMP_NO = '90002'");
        const QString before = admin("SELECT last_value FROM sq_zx040ms_rsv");
        QCOMPARE(TestDb::sqlStateOf(*c, rsv), QString("P0001"));
        try {
            first(*c, rsv);
            QFAIL("a draw past the bound was taken");
        } catch (const EDatabaseError &e) {
            QCOMPARE(primary(e),
                     QStringLiteral("채번 요청이 너무 많습니다. 잠시 후 다시 시도하여 주십시요."));
        }
        QCOMPARE(admin("SELECT last_value FROM sq_zx040ms_rsv"), before);
        auto other = TestDb::clientConnection(TestDb::tcpService(service()), QStringLiteral("admin01"));
        QVERIFY(first(*other, rsv).startsWith(QLatin1String("99")));
    }

    // Before a numbered form runs short (under a hundredth of its numbers left) every draw
    // tells the administrator: a warning in the server's log, naming the counter and the
    // numbers left; the draw itself goes on.
    void drawWarnsBeforeTheFormRunsShort()
    {
        // the workstation's library as the program uses it, with the server's notices heard
        const QByteArray tcp = TestDb::tcpService(service()).toUtf8(), user = TestDb::clientUser().toUtf8(),
                         password = TestDb::clientPassword().toUtf8();
        const char *keys[] = {"service", "user", "password", nullptr};
        const char *vals[] = {tcp.constData(), user.constData(), password.constData(), nullptr};
        std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdbParams(keys, vals, 0), &PQfinish);
        QCOMPARE(PQstatus(c.get()), CONNECTION_OK);
        QStringList warnings;
        PQsetNoticeReceiver(
            c.get(),
            [](void *out, const PGresult *r) {
                static_cast<QStringList *>(out)->append(
                    QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)));
            },
            &warnings);
        const auto one = [&](const char *sql) {
            std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c.get(), sql), &PQclear);
            return PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1
                       ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0))
                       : QString::fromUtf8(PQresultErrorMessage(r.get()));
        };
        QCOMPARE(one("SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        const char *rsv = "SELECT ARSV_NO FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => 'x')";
        QVERIFY(one(rsv).startsWith(QLatin1String("99")));
        QCOMPARE(warnings, QStringList());
        admin("SELECT setval('sq_zx040ms_rsv', 99999999 - 502)");
        QCOMPARE(one(rsv), QString("9999999498"));
        QCOMPARE(warnings, QStringList{QStringLiteral("채번 잔여 번호 부족: RSV (남은 번호 501)")});
    }

    // Two workstations draw a reservation and a master number in opposite order, each
    // pair in one transaction: never a deadlock, never a number twice.
    void numbersInOppositeOrder()
    {
        auto a = TestDb::clientConnection(service(), QStringLiteral("front02"));
        auto b = TestDb::clientConnection(service(), QStringLiteral("admin01"));
        const QString rsv = "SELECT ARSV_NO FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => 'x')";
        const QString master = "SELECT AMASTER_NO FROM PR_ZX040MS_D(AU_EMP_NO => NULL, AU_IP => 'x')";
        const QString pay =
            "SELECT APAY_SEQ FROM PR_DZM000_93(AUPJANG_CODE => '1001', AU_EMP_NO => NULL, AU_IP => 'x')";
        QStringList drawnA, drawnB, errors;
        const auto run = [&](Connection &c, QStringList order, QStringList &out) {
            try {
                for (int i = 0; i < 100; ++i) {
                    const int token = 0;
                    c.startTransaction(&token);
                    for (const QString &sql : order)
                        out << first(c, sql);
                    c.commit(&token);
                }
            } catch (const EAppError &e) {
                errors << e.message();
            }
        };
        std::thread ta([&] { run(*a, {rsv, pay, master}, drawnA); });
        std::thread tb([&] { run(*b, {master, pay, rsv}, drawnB); });
        ta.join();
        tb.join();
        QCOMPARE(errors, QStringList());
        // reservation, master and pay numbers look nothing alike, so one list shows all
        QStringList all = drawnA + drawnB;
        QCOMPARE(all.size(), 600);
        all.removeDuplicates();
        QCOMPARE(all.size(), 600);
    }

    // Two clerks replace one routing list at once, 100 times: one of them is refused,
    // and the list is always exactly one clerk's, never the union.
    void twoClerksReplaceOneList()
    {
        auto a = clientConnection(service());
        auto b = clientConnection(service());
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*b, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        const QString call =
            "SELECT AERROR_MSG FROM PR_DZP020_01(AUPJANG_CODE => '1001', ARSV_NO => 'R100000003',"
            " AMANAGE_NO => '1', ATRANS_MODE => $1, AMENU_CODE => $2, AU_EMP_NO => '90002',"
            " AU_IP => 'x', AEDITSTATUS => $3, AORI_LIST => $4)";
        const QString listSql = "SELECT STRING_AGG(MENU_CODE, ',' ORDER BY MENU_CODE) FROM DA050MS"
                                " WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 1";
        const QString changed = "다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.";
        int refused = 0;
        const auto save = [&](Connection &c, const QString &key, const QStringList &menus, QString &error) {
            const int token = 0;
            c.startTransaction(&token);
            error = first(c, call, {QString(), QString(), "3", key});
            for (const QString &m : menus)
                if (error.isEmpty())
                    error = first(c, call, {"A", m, "2", key});
            if (error.isEmpty())
                c.commit(&token);
            else
                c.rollback(&token);
        };
        for (int round = 0; round < 100; ++round) {
            const QStringList mine = {QStringLiteral("A%1").arg(round), "S1"};
            const QStringList theirs = {QStringLiteral("B%1").arg(round), "S2"};
            // both clerks read the list before either saves
            const QString keyA = first(*a, "SELECT FN_DZP020_LIST('1001', 'R100000003', '1')");
            const QString keyB = first(*b, "SELECT FN_DZP020_LIST('1001', 'R100000003', '1')");
            QCOMPARE(keyA, keyB);
            QString errorA, errorB;
            std::thread ta([&] { save(*a, keyA, mine, errorA); });
            std::thread tb([&] { save(*b, keyB, theirs, errorB); });
            ta.join();
            tb.join();
            QVERIFY2(errorA.isEmpty() != errorB.isEmpty(), qPrintable(errorA + " / " + errorB));
            QCOMPARE(errorA + errorB, changed);
            ++refused;
            const QString list = first(db(), listSql);
            QCOMPARE(list, (errorA.isEmpty() ? mine : theirs).join(u','));
        }
        QCOMPARE(refused, 100);
    }

    // A remark edited by two clerks: the later save is refused, the first text stays.
    void remarkNeverDropsAnotherClerksText()
    {
        const QString call =
            "SELECT AERROR_MSG FROM PR_DAH110_01(ARSV_NO => '9900070101', AACCEPT_NAME => NULL,"
            " AACCEPT_TEL_NO => NULL, AREMARKS => $1, AU_EMP_NO => NULL, AU_IP => 'x',"
            " AORI_REMARKS => $2)";
        m_ws->proveOperator();
        const QString read = first(db(), "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'");
        QCOMPARE(first(db(), call, {"첫 번째 직원의 메모", read}), QString());
        QCOMPARE(first(db(), call, {"두 번째 직원의 메모", read}),
                 QString("다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
        QCOMPARE(first(db(), "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'"),
                 QString("첫 번째 직원의 메모"));
    }

    // The server knows the operator from his password, never from the number a call
    // names: each right it checks is the confirmed operator's, a write naming anyone else
    // is refused, and a session of its own (a reconnect) has no operator until the next
    // confirmation. $1 is the business date, $2 the number the call names.
    void rightsOfTheProvenOperator_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("program");
        QTest::newRow("audit start") << "PR_DEI010_11('1001', $1, $2, 'x', '2')" << "DEI010";
        QTest::newRow("room charge") << "PR_DEI010_01('1001', 'R100000003', '1', $1, 'Y', '60', NULL, $2, 'x')"
                                     << "DEI010";
        QTest::newRow("room charges") << "PR_DEI010_02('1001', $1, '{R100000003}', '{1}', '60', NULL, $2, 'x')"
                                      << "DEI010";
        QTest::newRow("day close") << "PR_DEI020_11('1001', $1, $2, 'x')" << "DEI020";
        QTest::newRow("date change") << "PR_DEI030_11('1001', $1, $2, 'x')" << "DEI030";
        QTest::newRow("check-out reversal") << "PR_DCI050_01($1, '1001', 'R100000003', '1', '환원', $2, 'x')"
                                            << "DCI050";
        // clang-format on
    }
    void rightsOfTheProvenOperator()
    {
        QFETCH(QString, sql);
        QFETCH(QString, program);
        const QString call = QStringLiteral("SELECT AERROR_MSG FROM ") + sql;
        const QString confirmAgain = QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        const QString before = admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T") +
                               admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DE010MS T");
        // nobody confirmed: the administrator's number opens nothing
        auto a = clientConnection(service());
        const QString date = first(*a, "SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        QCOMPARE(first(*a, call, {date, "90001"}), confirmAgain);
        // a front clerk confirmed: his own number lacks the right, the administrator's is refused
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*a, call, {date, "90002"}),
                 QStringLiteral("이수진님은 '%1[%2]' 프로그램의 권한이 없습니다.")
                     .arg(first(*a, "SELECT PROGRAM_NAME FROM ZA050MS WHERE PROGRAM_ID = $1", {program}),
                          program));
        try {
            first(*a, call, {date, "90001"});
            QFAIL("a write naming another operator was taken");
        } catch (const EDatabaseError &e) {
            QCOMPARE(primary(e), confirmAgain);
        }
        // a wrong password leaves the session without an operator
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        QCOMPARE(first(*a, "SELECT FN_ZZ_OPERATOR()"), QString("90001"));
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('wrong99')"), QString());
        QCOMPARE(first(*a, call, {date, "90001"}), confirmAgain);
        // the binding is the session's: another session, or this one reconnected, has none
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        auto b = clientConnection(service());
        QCOMPARE(first(*b, "SELECT FN_ZZ_OPERATOR()"), QString());
        QCOMPARE(first(*b, call, {date, "90001"}), confirmAgain);
        a->close();
        a->open();
        QCOMPARE(first(*a, "SELECT FN_ZZ_OPERATOR()"), QString());
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T") +
                     admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DE010MS T"),
                 before);
        // the binding is written by the check alone, with its time
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, a->exec("SELECT * FROM SECURE.ZZ_SESSION_OPERATOR"));
        QCOMPARE(admin("SELECT COUNT(*) FROM SECURE.ZZ_SESSION_OPERATOR WHERE EMP_NO = '90001'"
                       " AND BOUND_AT > LOCALTIMESTAMP - INTERVAL '1 minute'"),
                 QString("1"));
    }

    // A check on one session never ends another's binding: not even when its transaction
    // had read the server's list of sessions before the other connected.
    void bindingOutlivesAnotherSessionsCheck()
    {
        auto a = clientConnection(service());
        a->exec("BEGIN");
        QCOMPARE(first(*a, "SELECT FN_ZZ_OPERATOR()"), QString());
        auto c = clientConnection(service());
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        a->exec("COMMIT");
        QCOMPARE(first(*c, "SELECT FN_ZZ_OPERATOR()"), QString("90002"));
        QCOMPARE(first(*a, "SELECT FN_ZZ_OPERATOR()"), QString("90001"));
    }

    // Every procedure behind a save that asks the operator password checks, on the
    // server, that the confirmed operator holds a program that saves through it: a session
    // nobody confirmed is refused, so is an operator without the right, and one with it
    // gets past (to the procedure's own checks of the empty call).
    void guardedSavesCheckTheRight_data()
    {
        // clang-format off
        QTest::addColumn<QString>("proc");
        QTest::addColumn<QString>("refused");  // the password of an operator without the right (none: any operator)
        QTest::addColumn<QString>("refusal");  // the program his refusal names, or its text
        QTest::addColumn<QString>("holder");   // the password of an operator with it
        QTest::newRow("check-in") << "PR_DAI010_01" << "house05" << "DAI010" << "front02";
        QTest::newRow("check-in routing") << "PR_DAI010_06" << "house05" << "DAI010" << "front02";
        QTest::newRow("check-in e-mail") << "PR_DAI020_33" << "house05" << "DAI010" << "front02";
        QTest::newRow("check-in main room") << "PR_DAI030_01" << "house05" << "DAI010" << "front02";
        QTest::newRow("daily rate") << "PR_DAI010_02" << "house05" << "DAI010" << "front02";
        QTest::newRow("registration change") << "PR_DAI020_01" << "house05" << "DAI020" << "front02";
        QTest::newRow("group data change") << "PR_DAI020_02" << "house05" << "DAI020" << "front02";
        QTest::newRow("registration e-mail") << "PR_DAI020_34" << "house05" << "DAI020" << "front02";
        QTest::newRow("registration cancel") << "PR_DAI020_11" << "house05" << "DAI020" << "front02";
        QTest::newRow("cancel e-mail") << "PR_DAI020_35" << "house05" << "DAI020" << "front02";
        QTest::newRow("registration copy") << "PR_DAI020_12" << "house05" << "DAH090" << "front02";
        QTest::newRow("related rooms, move in") << "PR_DAI030_02" << "house05" << "DAI030" << "front02";
        QTest::newRow("related rooms, move out") << "PR_DAI030_03" << "house05" << "DAI030" << "front02";
        QTest::newRow("daily rate, audit") << "PR_DAI010_02" << "house05" << "DAI010" << "night04";
        QTest::newRow("cash receipt") << "PR_DZM000_20" << "house05" << "DCI090" << "cash03";
        QTest::newRow("cash receipt, settlement") << "PR_DZM000_20" << "house05" << "DCI090" << "front02";
        QTest::newRow("card sale record") << "PR_DZM000_21" << "house05" << "DCI010" << "cash03";
        QTest::newRow("master routing") << "PR_DZP020_01" << "house05" << "DZP020" << "front02";
        QTest::newRow("master routing, cashier") << "PR_DZP020_01" << "house05" << "DZP020" << "cash03";
        QTest::newRow("room routing") << "PR_DZP021_01" << "house05" << "DZP021" << "cash03";
        QTest::newRow("main room change") << "PR_DAH050_01" << "house05" << "DAH050" << "front02";
        QTest::newRow("re-check-in") << "PR_DAH080_01" << "house05" << "DAH080" << "front02";
        QTest::newRow("reservation change") << "PR_CAI010_22" << "house05" << "DAH100" << "front02";
        QTest::newRow("reservation split") << "PR_DA100MS_13" << "house05" << "DAH100" << "front02";
        QTest::newRow("reservation cancel") << "PR_DAH100_01" << "house05" << "DAH100" << "front02";
        QTest::newRow("issued member cards") << "PR_DAH130_01" << "house05" << "DAH130" << "front02";
        QTest::newRow("wake-up call") << "PR_DFI010_01" << "house05" << "DFI010" << "front02";
        QTest::newRow("telephone line") << "PR_DFI010_02" << "house05" << "DFI010" << "front02";
        QTest::newRow("carriers") << "PR_DFI020_01" << "house05" << "DFI020" << "front02";
        QTest::newRow("areas") << "PR_DFI030_01" << "house05" << "DFI030" << "front02";
        QTest::newRow("unit rates") << "PR_DFI040_01" << "house05" << "DFI040" << "front02";
        QTest::newRow("rate kinds") << "PR_DFI050_01" << "house05" << "DFI050" << "front02";
        QTest::newRow("room assignment") << "PR_DAI040_01" << "house05" << "DAI040" << "front02";
        QTest::newRow("holds") << "PR_DAI050_01" << "house05" << "DAI050" << "front02";
        QTest::newRow("parking permit") << "PR_DAI060_01" << "house05" << "DAI060" << "front02";
        // the remark popups ask the password of any operator
        QTest::newRow("reservation remark") << "PR_DAH110_01" << "" << "" << "house05";
        QTest::newRow("room remark") << "PR_DAH120_01" << "" << "" << "house05";
        QTest::newRow("check-out") << "PR_DCI010_01" << "house05" << "DCI010" << "cash03";
        QTest::newRow("payment, cashier") << "PR_DZM000_01" << "house05" << "DCI010" << "cash03";
        QTest::newRow("payment, adjustment") << "PR_DZM000_01" << "house05" << "DCI010" << "night04";
        QTest::newRow("card payment") << "PR_DZM000_02" << "house05" << "DCI010" << "front02";
        QTest::newRow("voucher payment") << "PR_DZM000_05" << "house05" << "DCI010" << "cash03";
        QTest::newRow("charge") << "PR_DCI020_01" << "house05" << "DCI020" << "cash03";
        QTest::newRow("charge deletion") << "PR_DCI020_11" << "house05" << "DCI020" << "cash03";
        QTest::newRow("outlet charge deletion") << "PR_DCI020_12" << "house05" << "DCI020" << "cash03";
        QTest::newRow("room charge transfer") << "PR_DCI030_01" << "house05" << "DCI030" << "cash03";
        QTest::newRow("outlet charge transfer") << "PR_DCI030_02" << "house05" << "DCI030" << "cash03";
        QTest::newRow("amount transfer") << "PR_DCH030_01" << "house05" << "DCH030" << "cash03";
        QTest::newRow("amount transfer back") << "PR_DCH030_02" << "house05" << "DCH030" << "cash03";
        QTest::newRow("package sale") << "PR_DCH022_01" << "house05" << "DCH022" << "cash03";
        QTest::newRow("bill rebuild") << "PR_DCH010_01" << "house05" << "DCH010" << "cash03";
        QTest::newRow("bill rebuild, check-in") << "PR_DCH010_01" << "house05" << "DCH010" << "front02";
        QTest::newRow("reservation number") << "PR_CAI010_99" << "cash03" << "DAI010" << "front02";
        QTest::newRow("master number") << "PR_ZX040MS_D" << "cash03" << "DAI010" << "front02";
        QTest::newRow("card payment number") << "PR_DZM000_93" << "house05" << "DCI010" << "cash03";
        QTest::newRow("payment number") << "PR_DZM000_94" << "house05" << "DCI010" << "cash03";
        QTest::newRow("accounting transfer") << "PR_DEI020_06" << "house05" << "DEI020" << "night04";
        QTest::newRow("cleaning board") << "PR_DGI010_01" << "cash03" << "DGI010" << "house05";
        QTest::newRow("maintenance log") << "PR_DGI020_01" << "cash03" << "DGI020" << "house05";
        QTest::newRow("maintenance copy") << "PR_DGH020_01" << "cash03" << "DGI020" << "house05";
        QTest::newRow("defects") << "PR_DGI030_01" << "cash03" << "DGI030" << "house05";
        QTest::newRow("lost and found") << "PR_DGI040_01" << "cash03" << "DGI040" << "house05";
        QTest::newRow("amenities") << "PR_DGI050_01" << "cash03" << "DGI050" << "house05";
        QTest::newRow("room history") << "PR_DGI060_01" << "cash03" << "DGI060" << "house05";
        QTest::newRow("maids") << "PR_DXI040_01" << "cash03" << "DXI040" << "house05";
        QTest::newRow("room items") << "PR_DXI050_01" << "cash03" << "DXI050" << "house05";
        QTest::newRow("laundry prices") << "PR_DXI060_01" << "cash03" << "DXI060" << "house05";
        QTest::newRow("recount layout") << "PR_CXI021_02" << "night04" << "'최민호'님은 관리자가 아닙니다." << "admin01";
        QTest::newRow("recount stays") << "PR_DBH030_01" << "night04" << "'최민호'님은 관리자가 아닙니다." << "admin01";
        QTest::newRow("recount reservations") << "PR_DBH030_02" << "night04" << "'최민호'님은 관리자가 아닙니다." << "admin01";
        // clang-format on
    }
    void guardedSavesCheckTheRight()
    {
        QFETCH(QString, proc);
        QFETCH(QString, refused);
        QFETCH(QString, refusal);
        QFETCH(QString, holder);
        // The rows share one session: each row's confirmations and calls are taken back
        // with its transaction (a binding is written in the caller's, the calls each in a
        // savepoint), so every row starts with nobody confirmed on it.
        Connection &c = networkSession();
        QCOMPARE(first(c, "SELECT COALESCE(FN_ZZ_OPERATOR(), '-')"), QString("-"));
        DataSet ds;
        c.exec("SELECT pronargs, 'AERROR_MSG' = ANY (SELECT UPPER(N) FROM unnest(proargnames) N)"
               " FROM pg_proc WHERE proname = lower($1)",
               {proc}, &ds);
        const int inputs = int(ds.field(0).asInteger());
        const bool hasErrorMsg = ds.field(1).asString() == "t";
        const QString confirmAgain = QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        if (QRegularExpression("^[A-Z]{3}[0-9]{3}$").match(refusal).hasMatch()) {
            const QString name = refused == u"house05" ? QStringLiteral("정미경") : QStringLiteral("박지훈");
            refusal =
                QStringLiteral("%1님은 '%2[%3]' 프로그램의 권한이 없습니다.")
                    .arg(name, first(c, "SELECT PROGRAM_NAME FROM ZA050MS WHERE PROGRAM_ID = $1", {refusal}),
                         refusal);
        }
        const auto call = [&] {
            c.exec("SAVEPOINT guarded");
            const QString answer = callWithNulls(c, proc, inputs, hasErrorMsg);
            c.exec("ROLLBACK TO SAVEPOINT guarded");
            return answer;
        };
        c.exec("BEGIN");
        QCOMPARE(call(), confirmAgain);
        if (!refused.isEmpty()) {
            QVERIFY(!first(c, "SELECT FN_DZ030MS_CHECK($1)", {refused}).isEmpty());
            QCOMPARE(call(), refusal);
        }
        QVERIFY(!first(c, "SELECT FN_DZ030MS_CHECK($1)", {holder}).isEmpty());
        const QString answer = call();
        QVERIFY2(answer != confirmAgain && !answer.contains(QLatin1String("권한이 없습니다")) &&
                     !answer.contains(QLatin1String("관리자가 아닙니다")),
                 qPrintable(answer));
        c.exec("ROLLBACK");
    }

    // The check-in keeps the reservation's own rules on the server, under its row: a
    // cancelled reservation, one of another business place and one whose rooms are all in
    // take no registration. Two workstations taking the last room of a one-room
    // reservation at once: the second is refused.
    void checkInKeepsTheReservationsRules_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("cancelled") << "9900090104"
                                   << "예약취소된 예약번호입니다.";
        QTest::newRow("another place") << "9900080004"
                                       << "가족호텔 예약번호입니다.";
    }
    void checkInKeepsTheReservationsRules()
    {
        QFETCH(QString, rsvNo);
        QFETCH(QString, refusal);
        auto c = clientConnection(service());
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        const QString before = admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T") +
                               admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM CA010MS T");
        QCOMPARE(first(*c, checkInCall(), {rsvNo, "1", "60202"}), refusal);
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T") +
                     admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM CA010MS T"),
                 before);
    }
    void checkInTakesNoRoomMoreThanReserved()
    {
        const QString rsvNo = "9900090101"; // one room, nobody in yet
        auto a = clientConnection(service());
        auto b = clientConnection(service());
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*b, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        const QString backend = first(*b, "SELECT pg_backend_pid()");
        const int token = 0;
        a->startTransaction(&token);
        QCOMPARE(first(*a, checkInCall(), {rsvNo, "1", "60202"}), QString());
        QString second;
        std::jthread other([&] {
            try {
                second = first(*b, checkInCall(), {rsvNo, "2", "60203"});
            } catch (const EDatabaseError &e) {
                second = primary(e);
            }
        });
        // the second waits for the first's reservation row
        QDeadlineTimer deadline(20000);
        bool waited = false;
        while (!waited && !deadline.hasExpired()) {
            waited = admin(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                          " AND wait_event_type = 'Lock'")
                               .arg(backend)) == u"1";
            if (!waited)
                QThread::msleep(20);
        }
        a->commit(&token);
        other.join();
        QVERIFY(waited);
        QCOMPARE(second, QStringLiteral("예약된 객실이 모두 입실하였습니다."));
        QCOMPARE(admin("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '9900090101'"), QString("1"));
        QCOMPARE(admin("SELECT STATUS_CODE || CHECKIN_ROOM_CNT FROM CA010MS WHERE RSV_NO = '9900090101'"),
                 QString("I1"));
    }

    // A room reserved to a member comes back to another guest by an administrator only,
    // as the reversal screen decides it.
    void reversalOfAnExclusiveRoomIsTheAdministrators()
    {
        admin("UPDATE AA010MS SET EXCLUSIVE_ROOM_NO = '60506' WHERE APPLICATION_NO = 'A000000001'");
        admin(
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('90002', 'TAVO_D', 'DCI050', 'Y')");
        const QString date = first(db(), "SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        const QString call =
            "SELECT AERROR_MSG FROM PR_DCI050_01($1, '1001', 'R100000004', '1', '환원', NULL, 'x')";
        auto c = clientConnection(service());
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*c, call, {date}),
                 QStringLiteral("지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다."));
        QCOMPARE(admin("SELECT OUT_YN FROM DA010MS WHERE RSV_NO = 'R100000004' AND MANAGE_NO = 1"),
                 QString("Y"));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        QCOMPARE(first(*c, call, {date}), QString());
        QCOMPARE(admin("SELECT OUT_YN FROM DA010MS WHERE RSV_NO = 'R100000004' AND MANAGE_NO = 1"),
                 QString("N"));
    }

    // The telephone unit rates charge every call: a negative unit or amount is refused.
    void negativeTariffsRefused_data()
    {
        QTest::addColumn<QString>("sec");
        QTest::addColumn<QString>("amt");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("seconds") << "-60"
                                 << "70.00"
                                 << "초단위이(가) 잘못 입력되었습니다.";
        QTest::newRow("amount") << "60"
                                << "-70.00"
                                << "초단위당 금액이(가) 잘못 입력되었습니다.";
        QTest::newRow("accepted") << "30"
                                  << "35.50" << QString();
    }
    void negativeTariffsRefused()
    {
        QFETCH(QString, sec);
        QFETCH(QString, amt);
        QFETCH(QString, refusal);
        auto c = clientConnection(service());
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QString answer;
        try {
            first(*c, "SELECT 1 FROM PR_DFI040_01('01', '001', '0', '1', $1, $2, '1', NULL, 'x')",
                  {sec, amt});
        } catch (const EDatabaseError &e) {
            answer = primary(e);
        }
        QCOMPARE(answer, refusal);
        const QString rate = " WHERE SAUPJANGCD = '01' AND CORPCODE = '001' AND ZONE = 0 AND DC = '1'";
        QCOMPARE(admin("SELECT SEC || '/' || AMT FROM SMDRDOSU" + rate),
                 refusal.isEmpty() ? QStringLiteral("30/35.50") : QStringLiteral("60/70.00"));
        // the rows share one copy: the rate as it was for the next
        admin("UPDATE SMDRDOSU SET SEC = 60, AMT = 70.00" + rate);
    }

    // The author columns hold the confirmed operator, whatever the call leaves out.
    void authorIsTheProvenOperator()
    {
        const QString call =
            "SELECT AERROR_MSG FROM PR_DAH110_01(ARSV_NO => '9900070101', AACCEPT_NAME => NULL,"
            " AACCEPT_TEL_NO => NULL, AREMARKS => $1, AU_EMP_NO => $2, AU_IP => 'x',"
            " AORI_REMARKS => $3)";
        auto c = clientConnection(service());
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        const QString read = first(*c, "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'");
        QCOMPARE(first(*c, call, {"캐셔의 메모", QString(), read}), QString());
        QCOMPARE(admin("SELECT U_EMP_NO FROM CA010MS WHERE RSV_NO = '9900070101'"), QString("90003"));
    }

    // The author's address is where the server sees a call come from, whatever address
    // the call names: the workstation's over the network, "local" on the server's own
    // socket. An update and an insert, each storing its author's row.
    void authorAddressIsTheServers_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("over TCP") << true;
        QTest::newRow("on the socket") << false;
    }
    void authorAddressIsTheServers()
    {
        QFETCH(bool, tcp);
        auto c = clientConnection(tcp ? TestDb::tcpService(service()) : service());
        const QString seen = first(*c, "SELECT COALESCE(host(inet_client_addr()), 'local')");
        QVERIFY2(tcp ? seen.startsWith(QLatin1String("127.")) : seen == QLatin1String("local"),
                 qPrintable(seen));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        const QString read = first(*c, "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'");
        QCOMPARE(first(*c,
                       "SELECT AERROR_MSG FROM PR_DAH110_01(ARSV_NO => '9900070101', AACCEPT_NAME => NULL,"
                       " AACCEPT_TEL_NO => NULL, AREMARKS => '주소 확인', AU_EMP_NO => '90003',"
                       " AU_IP => '10.9.8.7', AORI_REMARKS => $1)",
                       {read}),
                 QString());
        DataSet stay;
        c->exec(
            "SELECT ROOM_NO, RSV_NO, MANAGE_NO::TEXT, (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001')"
            " FROM DA010MS WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N' ORDER BY ROOM_NO LIMIT 1",
            {}, &stay);
        QVERIFY(!stay.isEmpty());
        // the wake-up call is the front desk's: its clerk confirms on the same session
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*c,
                       "SELECT AERROR_MSG FROM PR_DFI010_01($1, $2, '0630', '1001', $3, $4, 'Y', '90002',"
                       " '10.9.8.7')",
                       {stay.value(0, 3), stay.value(0, 0), stay.value(0, 1), stay.value(0, 2)}),
                 QString());
        QCOMPARE(admin("SELECT U_EMP_NO || '|' || U_IP FROM CA010MS WHERE RSV_NO = '9900070101'"),
                 "90003|" + seen);
        QCOMPARE(
            admin(QStringLiteral("SELECT string_agg(I_EMP_NO || '|' || I_IP || '|' || U_IP, ',') FROM DF910MS"
                                 " WHERE RSV_NO = '%1' AND TASK_GUBUN = '3'")
                      .arg(stay.value(0, 1))),
            "90002|" + seen + u'|' + seen);
    }

    // A guess is counted before its password is compared, where the caller cannot take it
    // back: not by rolling back, not in a read-only transaction (the SQL console's), not
    // by a statement timeout that cancels the check in its wait. As a guesser over the
    // network would try it, against the count of his own address.
    void guessCountsWhateverTheCallerDoes_data()
    {
        // clang-format off
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("earlier");
        QTest::newRow("rolled back") << "BEGIN" << "ROLLBACK" << 0;
        QTest::newRow("read-only transaction") << "BEGIN READ ONLY" << "ROLLBACK" << 0;
        // 15 wrong ones earlier: this check waits 3 s before it compares
        QTest::newRow("cancelled in its wait") << "SET statement_timeout = 1000" << "RESET statement_timeout" << 15;
        // clang-format on
    }
    void guessCountsWhateverTheCallerDoes()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, earlier);
        auto guesser = clientConnection(TestDb::tcpService(service()));
        const QString address = first(*guesser, "SELECT host(inet_client_addr())");
        if (earlier > 0)
            admin(QStringLiteral("INSERT INTO SECURE.ZZ_PASSWORD_FAIL (CLIENT_KEY, FAIL_DATE, FAIL_CNT)"
                                 " VALUES ('%1', CURRENT_DATE, %2)")
                      .arg(address)
                      .arg(earlier));
        guesser->exec(before);
        try {
            first(*guesser, "SELECT FN_DZ030MS_CHECK($1)", {"wrong1"});
        } catch (const EDatabaseError &) {
            // refused or cancelled: it was counted all the same
        }
        guesser->exec(after);
        QCOMPARE(admin(QStringLiteral("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = '%1'")
                           .arg(address)),
                 QString::number(earlier + 1));
        QCOMPARE(first(*guesser, "SELECT FN_ZZ_OPERATOR()"), QString());
    }

    // In a read-only transaction the right password and a wrong one fail alike.
    void readOnlyCheckTellsNothing()
    {
        auto guesser = clientConnection(TestDb::tcpService(service()));
        const auto readOnlyAnswer = [&](const QString &password) {
            guesser->exec("BEGIN READ ONLY");
            QString answer;
            try {
                answer =
                    QStringLiteral("answered ") + first(*guesser, "SELECT FN_DZ030MS_CHECK($1)", {password});
            } catch (const EDatabaseError &e) {
                answer = primary(e);
            }
            guesser->exec("ROLLBACK");
            return answer;
        };
        QCOMPARE(readOnlyAnswer("admin01"), readOnlyAnswer("wrong1"));
    }

    // The penalty's wait comes before the comparison, for the right password as for a
    // wrong one: a check cancelled by a short statement timeout tells nothing, binds
    // nobody and lowers no count.
    void cancelledCheckTellsNothing()
    {
        auto guesser = clientConnection(TestDb::tcpService(service()));
        const QString address = first(*guesser, "SELECT host(inet_client_addr())");
        // a warm session, 15 wrong passwords of the day before it
        QCOMPARE(first(*guesser, "SELECT FN_DZ030MS_CHECK($1)", {"wrong1"}), QString());
        admin(QStringLiteral("UPDATE SECURE.ZZ_PASSWORD_FAIL SET FAIL_CNT = 15 WHERE CLIENT_KEY = '%1'")
                  .arg(address));
        guesser->exec("SET statement_timeout = 50");
        QCOMPARE(TestDb::sqlStateOf(*guesser, "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("57014"));
        guesser->exec("RESET statement_timeout");
        QCOMPARE(first(*guesser, "SELECT FN_ZZ_OPERATOR()"), QString());
        QVERIFY(admin(QStringLiteral("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = '%1'")
                          .arg(address))
                    .toInt() >= 15);
    }

    // Questions that tell whether a password is someone's count as guesses too, whatever
    // the caller does with its transaction: whether a user is still on his initial
    // password, and whether another user holds a password (the password change and the
    // users screen), free or held alike.
    void passwordQuestionsCountAsGuesses_data()
    {
        // clang-format off
        QTest::addColumn<QString>("bind");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("counted");
        QTest::newRow("initial password, by number") << "" << "SELECT FN_DZ030MS_CHECK('90006', '90006')" << "Y" << 1;
        QTest::newRow("own password, by number") << "" << "SELECT FN_DZ030MS_CHECK('90001', 'admin01')" << "Y" << 0;
        QTest::newRow("password change, held by another")
            << "" << "SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD('90001', 'night04', '90001', 'admin01', NULL)"
            << "다른 사원이 사용중인 비밀번호입니다." << 1;
        QTest::newRow("password change, free")
            << "" << "SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD('90001', 'admin77', '90001', 'admin01', NULL)"
            << "" << 1;
        QTest::newRow("users screen, held by another")
            << "admin01" << "SELECT AERROR_MSG FROM PR_DXI030_01('90001', '1001', 'night04', 'Y', 'Y', '90001', NULL, '1')"
            << "다른 사원이 사용중인 비밀번호입니다." << 1;
        QTest::newRow("users screen, free")
            << "admin01" << "SELECT AERROR_MSG FROM PR_DXI030_01('90001', '1001', 'admin77', 'Y', 'Y', '90001', NULL, '1')"
            << "" << 1;
        // clang-format on
    }
    void passwordQuestionsCountAsGuesses()
    {
        QFETCH(QString, bind);
        QFETCH(QString, sql);
        QFETCH(QString, answer);
        QFETCH(int, counted);
        // the rows share one workstation: each counts from where the row before left it
        const auto count = [&] {
            return admin(
                       "SELECT COALESCE(MAX(FAIL_CNT), 0) FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'")
                .toInt();
        };
        const int before = count();
        if (!bind.isEmpty())
            QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {bind}), QString("90001"));
        db().exec("BEGIN");
        QCOMPARE(first(db(), sql), answer);
        db().exec("ROLLBACK");
        QCOMPARE(count(), before + counted);
    }

    // Whether some user holds a password is a guess like any other, asked over the
    // network and rolled back so that nothing changes: every candidate counts against the
    // address and the asker, a free one as much as another user's, so the question tells
    // no more than the operator popup and stops at the same limit.
    void passwordTakenQuestionCountsEveryAnswer()
    {
        auto c = clientConnection(TestDb::tcpService(service()));
        const QString address = first(*c, "SELECT host(inet_client_addr())");
        const auto count = [&](const QString &key) {
            return admin(QStringLiteral("SELECT COALESCE(MAX(FAIL_CNT), 0) FROM SECURE.ZZ_PASSWORD_FAIL"
                                        " WHERE CLIENT_KEY = '%1' AND FAIL_DATE = CURRENT_DATE")
                             .arg(key))
                .toInt();
        };
        const auto ask = [&](const QString &sql, const QString &candidate) {
            c->exec("BEGIN");
            const QString answer = first(*c, sql, {candidate});
            c->exec("ROLLBACK");
            return answer;
        };
        const QString taken = QStringLiteral("다른 사원이 사용중인 비밀번호입니다.");
        const QStringList candidates{"guess1a", "guess2b", "admin01", "guess3c"};
        for (int i = 0; i < candidates.size(); ++i) {
            QCOMPARE(
                ask("SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD('90002', $1, '90002', 'front02', NULL)",
                    candidates[i]),
                candidates[i] == u"admin01" ? taken : QString());
            QCOMPARE(count(address), i + 1);
            QCOMPARE(count("EMP:90002"), i + 1);
        }
        // the users screen's save, for the operator bound on the session
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(ask("SELECT AERROR_MSG FROM PR_DXI030_01('90001', '1001', $1, 'Y', 'Y', NULL, NULL, '1')",
                     "guess4d"),
                 QString());
        QCOMPARE(count(address), 5);
        QCOMPARE(count("EMP:90001"), 1);
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK('90002', 'front02')"), QString("Y"));
    }

    // Guesses that name their user count against him as well as against the address, so
    // that more addresses buy no more guesses at him: once his day's budget is spent, his
    // own password is refused where a call names him, while the password popup, which
    // names nobody, still finds him (a flood of guesses at him does not stop his work).
    void guessesAtOneUserStopAtHisBudget()
    {
        auto c = clientConnection(TestDb::tcpService(service()));
        const QString address = first(*c, "SELECT host(inet_client_addr())");
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('90001', $1)", {"wrong1"}), QString("N"));
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'EMP:90001'"),
                 QString("1"));
        // other addresses spent the rest of his budget
        admin("UPDATE SECURE.ZZ_PASSWORD_FAIL SET FAIL_CNT = 255 WHERE CLIENT_KEY = 'EMP:90001'");
        const QString refusal = QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호255회 오류");
        QCOMPARE(refusalOf(*c, "SELECT FN_DZ030MS_CHECK('90001', $1)", QStringLiteral("checked")), refusal);
        QCOMPARE(
            refusalOf(*c,
                      "SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD('90001', 'admin77', '90001', $1, NULL)",
                      QStringLiteral("checked")),
            refusal);
        QCOMPARE(admin(QStringLiteral("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = '%1'")
                           .arg(address)),
                 QString("3"));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('90002', $1)", {"front02"}), QString("Y"));
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'EMP:90002'"),
                 QString("0"));
    }

    // A stopped user or address is released for the day by an administrator confirmed on
    // the session (the users screen), by nobody else; what it releases is named exactly.
    void releaseIsTheAdministrators()
    {
        admin(
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('90002', 'TAVO_D', 'DXI030', 'Y')");
        admin("INSERT INTO SECURE.ZZ_PASSWORD_FAIL (CLIENT_KEY, FAIL_DATE, FAIL_CNT) VALUES"
              " ('10.1.1.1', CURRENT_DATE, 255), ('EMP:90002', CURRENT_DATE, 255)");
        const QString counts = "SELECT string_agg(CLIENT_KEY || '=' || FAIL_CNT, ',' ORDER BY CLIENT_KEY)"
                               " FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY IN ('10.1.1.1', 'EMP:90002')";
        auto c = clientConnection(TestDb::tcpService(service()));
        const QString release = "SELECT AERROR_MSG FROM PR_DXI030_02(AEMP_NO => $1, ACLIENT_IP => $2,"
                                " AUPJANG_CODE => '1001', AU_EMP_NO => NULL, AU_IP => NULL)";
        QCOMPARE(first(*c, release, {"90002", ""}), QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK($1)", {"cash03"}), QString("90003"));
        QCOMPARE(first(*c, release, {"90002", ""}),
                 QStringLiteral("박지훈님은 '사용자 정보관리[DXI030]' 프로그램의 권한이 없습니다."));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK($1)", {"front02"}), QString("90002"));
        QCOMPARE(first(*c, release, {"", "10.1.1.1"}), QStringLiteral("'이수진'님은 관리자가 아닙니다."));
        QCOMPARE(admin(counts), QString("10.1.1.1=255,EMP:90002=255"));

        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(first(*c, release, {"99999", ""}), QStringLiteral("사원번호이(가) 잘못 입력되었습니다."));
        QCOMPARE(first(*c, release, {"", "10.1.1.256"}),
                 QStringLiteral("IP 주소이(가) 잘못 입력되었습니다."));
        QCOMPARE(first(*c, release, {"", ""}), QStringLiteral("IP 주소을(를) 입력하여 주십시요."));
        QCOMPARE(first(*c, release, {"90002", ""}), QString());
        QCOMPARE(admin(counts), QString("10.1.1.1=255"));
        QCOMPARE(first(*c, release, {"", " 10.1.1.1 "}), QString());
        QCOMPARE(admin(counts), QString());
        QCOMPARE(first(*c, release, {"", "10.1.1.1"}), QStringLiteral("해제할 비밀번호 오류가 없습니다."));
    }

    // An initial password (the employee number, which colleagues know) is no key: a
    // workstation on the network cannot set that user's password with it and then
    // confirm as him. Every new password keeps the users screen's rules; an administrator
    // may put a user back on his employee number, which again opens nothing.
    void initialPasswordIsNoKey_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("args"); // user, new password, asker, asker's password
        QTest::addColumn<QString>("answer");
        const QString wrong = "비밀번호를 다시 확인하여 주십시요.";
        const QString letter = "비밀번호에는 영문자가 포함되어야 합니다.";
        QTest::newRow("initial password as proof") << QStringList{"90006", "take6pw", "90006", "90006"} << wrong;
        QTest::newRow("digits only") << QStringList{"90004", "1234", "90004", "night04"} << letter;
        QTest::newRow("own employee number") << QStringList{"90004", "90004", "90004", "night04"} << letter;
        QTest::newRow("too long") << QStringList{"90004", "abcd12345", "90004", "night04"}
                                  << "비밀번호는 4~8자리로 입력하셔야 합니다.";
        QTest::newRow("three in a row") << QStringList{"90004", "aaab12", "90004", "night04"}
                                        << "같은 글자를 3번 이상 반복해서 사용할 수 없습니다.";
        QTest::newRow("administrator resets") << QStringList{"90004", "90004", "90001", "admin01"} << "";
        QTest::newRow("own, by the rules") << QStringList{"90004", "owl4pw", "90004", "night04"} << "";
        // clang-format on
    }
    void initialPasswordIsNoKey()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, answer);
        const QString hashes =
            "SELECT md5(string_agg(EMP_NO || PASSWORD_CODE, ',' ORDER BY EMP_NO)) FROM DZ030MS";
        const QString before = admin(hashes);
        // the rows share one copy: the user's row as it was is put back for the next
        const QString user =
            admin(QStringLiteral("SELECT row_to_json(D) FROM DZ030MS D WHERE EMP_NO = '%1'").arg(args[0]));
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD($1, $2, $3, $4, NULL)",
                       {args[0], args[1], args[2], args[3]}),
                 answer);
        QCOMPARE(admin(hashes) != before, answer.isEmpty());
        // the password set (or tried) confirms nobody but a user in his own right
        const QString found = first(*c, "SELECT FN_DZ030MS_CHECK($1)", {args[1]});
        QCOMPARE(first(*c, "SELECT COALESCE(FN_ZZ_OPERATOR(), '-')"),
                 answer.isEmpty() && args[1] != args[0] ? args[0] : QStringLiteral("-"));
        QCOMPARE(found, answer.isEmpty() ? args[0] : QString());
        admin(
            QStringLiteral(
                "UPDATE DZ030MS T SET PASSWORD_CODE = S.PASSWORD_CODE, U_EMP_NO = S.U_EMP_NO, U_IP = S.U_IP,"
                " U_DATE = S.U_DATE FROM json_populate_record(NULL::DZ030MS, '%1') S WHERE T.EMP_NO = S.EMP_NO")
                .arg(QString(user).replace(u'\'', QLatin1String("''"))));
        QCOMPARE(admin(hashes), before);
    }

    // A user stopped in either system is nobody's operator, even on a session his
    // password was confirmed on before.
    void stoppedUserIsNoOperator_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("room management") << "DZ030MS";
        QTest::newRow("suite") << "ZA010MS";
    }
    void stoppedUserIsNoOperator()
    {
        QFETCH(QString, table);
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"night04"}), QString("90004"));
        QCOMPARE(first(db(), "SELECT FN_ZZ_OPERATOR()"), QString("90004"));
        admin(QStringLiteral("UPDATE %1 SET USE_YN = 'N' WHERE EMP_NO = '90004'").arg(table));
        QCOMPARE(first(db(), "SELECT FN_ZZ_OPERATOR()"), QString());
        QCOMPARE(first(db(), "SELECT FN_ZZ_OPERATOR_RIGHT('DEI010')"),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        // the rows share one copy: the user in use again for the next
        admin(QStringLiteral("UPDATE %1 SET USE_YN = 'Y' WHERE EMP_NO = '90004'").arg(table));
    }

    // A card-payment draw makes a counter only for a business place that exists.
    void payCounterOnlyForAPlace()
    {
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        const QString draw =
            "SELECT AERROR_MSG || '/' || COALESCE(APAY_SEQ, '-') FROM PR_DZM000_93(AUPJANG_CODE => $1,"
            " AU_EMP_NO => NULL, AU_IP => 'x')";
        for (const char *madeUp : {"Z9", "777", "X1Y2"})
            QCOMPARE(first(db(), draw, {QString::fromLatin1(madeUp)}),
                     QStringLiteral("영업장을 확인하여 주십시요./-"));
        QCOMPARE(
            admin(
                "SELECT string_agg(relname, ',') FROM pg_class WHERE relname ~ '^sq_zx040ms_pay_(z9|777|x1y2)$'"),
            QString());
        QVERIFY(
            !first(
                 db(),
                 "SELECT APAY_SEQ FROM PR_DZM000_93(AUPJANG_CODE => '1001', AU_EMP_NO => NULL, AU_IP => 'x')")
                 .isEmpty());
    }

    // Enciphered personal data reads whole only for a confirmed operator holding a program
    // that shows its kind whole; everyone else, nobody confirmed included, reads it masked,
    // whatever function he passes the stored value to. Over TCP, as a workstation.
    void personalDataWholeOnlyWithTheRight_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("wholeKinds");
        QTest::newRow("nobody confirmed") << QString() << QString();
        QTest::newRow("front desk") << "front02"
                                    << "guest";
        QTest::newRow("housekeeping") << "house05"
                                      << "lost,maid";
        QTest::newRow("administrator") << "admin01"
                                       << "guest,lost,maid";
    }
    void personalDataWholeOnlyWithTheRight()
    {
        QFETCH(QString, password);
        QFETCH(QString, wholeKinds);
        auto c = clientConnection(TestDb::tcpService(service()));
        if (!password.isEmpty())
            QVERIFY(!first(*c, "SELECT FN_DZ030MS_CHECK($1)", {password}).isEmpty());
        const QList<QPair<QString, QString>> kinds{
            {"guest",
             "SELECT MOBILE_TEL FROM DA010MS WHERE MOBILE_TEL LIKE 'ENC%' ORDER BY RSV_NO, MANAGE_NO LIMIT 1"},
            {"guest",
             "SELECT HOME_ADDRESS1 FROM BB010MS WHERE HOME_ADDRESS1 LIKE 'ENC%' ORDER BY MEMBER_NO LIMIT 1"},
            {"lost", "SELECT RECEIVE_TEL FROM DG040MS WHERE RECEIVE_TEL LIKE 'ENC%'"
                     " ORDER BY UPJANG_CODE, TASK_DATE, SEQ_NO LIMIT 1"},
            {"lost",
             "SELECT ADDRESS1 FROM DG040MS WHERE ADDRESS1 LIKE 'ENC%' ORDER BY UPJANG_CODE, TASK_DATE, SEQ_NO"
             " LIMIT 1"},
            {"maid",
             "SELECT TEL_NO FROM DZ040MS WHERE TEL_NO LIKE 'ENC%' ORDER BY UPJANG_CODE, MAID_NO LIMIT 1"}};
        for (const auto &[kind, sql] : kinds) {
            const QString stored = admin(sql);
            QVERIFY2(!stored.isEmpty(), qPrintable(sql));
            const QString plain = TestDb::adminExec("SELECT FN_ZA010MS_06('" + stored + "')", service());
            const QString masked = TestDb::adminExec("SELECT FN_ZA010MS_MASK('" + plain + "')", service());
            QVERIFY(masked.contains(u'*') && masked != plain);
            const QString expected = wholeKinds.split(u',').contains(kind) ? plain : masked;
            QCOMPARE(first(*c, "SELECT FN_ZA010MS_04($1)", {stored}), expected);
            // no other function the workstation may call gives more: its decipherers are
            // the server's own, and the identity cipher never takes another kind
            for (const char *other : {"SELECT FN_ZA010MS_06($1)", "SELECT FN_ZA010MS_CARD($1)",
                                      "SELECT FN_ZA010MS_03($1)", "SELECT FN_ZA010MS_OPEN($1, FALSE)",
                                      "SELECT FN_ZA010MS_05($1)", "SELECT FN_ZA010MS_KEEP('*', ARRAY[$1])",
                                      "SELECT FN_ZA010MS_KEY($1)", "SELECT FN_DAH170_MOBILE('*', NULL, $1)"})
                QVERIFY_THROWS_EXCEPTION(EDatabaseError, first(*c, QString::fromLatin1(other), {stored}));
            for (const char *kindOf : {"TEL", "ADDRESS"}) {
                const QString lf =
                    first(*c, "SELECT FN_DG040MS_PERSONAL($1, $2)", {stored, QString::fromLatin1(kindOf)});
                QVERIFY2(lf != plain || expected == plain, qPrintable(kind));
            }
        }
    }

    // A card number's ciphertext deciphers through no function the workstation may call,
    // not even for an operator holding every program.
    void cardNumberOpensThroughNoClientFunction()
    {
        const QString card = QStringLiteral("4012345678905555");
        TestDb::write(
            "INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT,"
            " CARD_NO) VALUES ($2, '1001', '01', '60101', 'Y', '9', 1000, $1)",
            {card, TestDb::quietDay()});
        const QString stored = admin("SELECT CARD_NO FROM IA030DT WHERE PAY_SEQ = '9'");
        QVERIFY(stored.startsWith(QLatin1String("ENC3:")));
        QCOMPARE(admin("SELECT FN_ZA010MS_CARD(CARD_NO) FROM IA030DT WHERE PAY_SEQ = '9'"), card);
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        // every function of one or two text inputs the role may execute, the ciphertext in
        // each place (writers refuse or roll back with the transaction)
        DataSet ds;
        c->exec("SELECT P.proname, P.pronargs FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace"
                " WHERE N.nspname = 'public' AND P.prokind = 'f' AND P.pronargs BETWEEN 1 AND 2"
                "   AND P.proargtypes::oid[] <@ ARRAY['text'::regtype, 'varchar'::regtype]::oid[]"
                "   AND has_function_privilege(P.oid, 'EXECUTE') AND P.prorettype <> 'trigger'::regtype"
                "   AND UPPER(P.proname) <> 'FN_DZ030MS_CHECK'"
                " ORDER BY 1",
                {}, &ds);
        int called = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString name = ds.field(0).asString();
            const int n = int(ds.field(1).asInteger());
            for (int at = 0; at < n; ++at) {
                QStringList args;
                for (int i = 0; i < n; ++i)
                    args << (i == at ? QStringLiteral("$1") : QStringLiteral("NULL"));
                c->exec("BEGIN");
                try {
                    const QString got =
                        first(*c, "SELECT CAST(" + name + '(' + args.join(u", ") + ") AS TEXT)", {stored});
                    QVERIFY2(!got.contains(QLatin1String("5678905555")) &&
                                 !got.contains(QLatin1String("40123456")),
                             qPrintable(name));
                    ++called;
                } catch (const EDatabaseError &) {
                }
                c->exec("ROLLBACK");
            }
        }
        QVERIFY(called > 20);
        QCOMPARE(first(*c, "SELECT FN_ZA010MS_04($1) IS NULL", {stored}), QString("t"));
    }

    // A whole card number or cash-receipt identification only for an operator holding a
    // program that cancels it, each read recorded; refused in the popup's words otherwise.
    void cardNumberReadOnlyToCancel_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("cardAnswer");
        QTest::addColumn<QString>("receiptAnswer");
        QTest::newRow("housekeeping")
            << "house05" << QStringLiteral("|정미경님은 '입금/삭제[DZP010]' 프로그램의 권한이 없습니다.")
            << QStringLiteral("|정미경님은 '현금영수증[DCI090]' 프로그램의 권한이 없습니다.");
        QTest::newRow("cashier") << "cash03"
                                 << "4012345678905555|"
                                 << "01012345678|";
    }
    void cardNumberReadOnlyToCancel()
    {
        QFETCH(QString, password);
        QFETCH(QString, cardAnswer);
        QFETCH(QString, receiptAnswer);
        TestDb::write(
            "INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_AMT, CARD_NO,"
            " AGREE_NO, NORMAL_AGREE_YN) SELECT TASK_DATE, '1002', '01', 9, '30101', 1000,"
            " '4012345678905555', 'A9', 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1002'");
        TestDb::write(
            "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT,"
            " CARD_NO, AGREE_NO) SELECT TASK_DATE, '1002', '01', '30101', 9, 'R9', 1000,"
            " '01012345678', 'C9' FROM DZ010MS WHERE UPJANG_CODE = '1002'");
        auto c = clientConnection(TestDb::tcpService(service()));
        QVERIFY(!first(*c, "SELECT FN_DZ030MS_CHECK($1)", {password}).isEmpty());
        const QString taskDate = admin("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'");
        DataSet ds;
        c->exec("SELECT concat(ACARD_NO, '|', AERROR_MSG) FROM PR_DZP010_01('1002', $1, '9', NULL, NULL)",
                {taskDate}, &ds);
        QCOMPARE(ds.value(0, 0), cardAnswer);
        c->exec(
            "SELECT concat(AIDENTIFICATION, '|', AERROR_MSG) FROM PR_DZM000_22($1, '1002', '01', '30101', '9',"
            " NULL, NULL)",
            {taskDate}, &ds);
        QCOMPARE(ds.value(0, 0), receiptAnswer);
        const QString reads = cardAnswer.startsWith(u'|') ? QStringLiteral("0|0") : QStringLiteral("1|1");
        QCOMPARE(
            admin(
                "SELECT concat((SELECT COUNT(*) FROM IA030LG WHERE UPJANG_CODE = '1002' AND PAY_SEQ = 9), '|',"
                " (SELECT COUNT(*) FROM IA035LG WHERE UPJANG_CODE = '1002' AND PAY_SEQ = 9))"),
            reads);
    }

    // Personal text is stored enciphered in every table that keeps it, the demo's rows
    // converted by the set-up; the text-message queue's destination and text are the
    // messaging side's alone to read whole (FN_DX090QU_TAKE), masked for every workstation.
    void personalTablesHoldNoClearText()
    {
        const QStringList columns{"CA010MS.ACCEPT_TEL_NO", "CA010MS.MOBILE_NO",     "CA022MS.TEL_NO",
                                  "CA022DT.TEL_NO",        "CA070MS.EMP_MOBILE_NO", "CA070MS.GUEST_MOBILE_NO",
                                  "DX090QU.DEST_PHONE",    "DX090QU.MSG_TXT",       "DA010MS.MOBILE_TEL",
                                  "DG040MS.RECEIVE_TEL",   "DZ040MS.TEL_NO",        "IA030MS.CARD_NO",
                                  "IA030DT.CARD_NO",       "IA035MS.CARD_NO"};
        const auto clear = [&] {
            QStringList found;
            for (const QString &tc : columns) {
                const QString t = tc.section(u'.', 0, 0), c = tc.section(u'.', 1);
                if (admin(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 <> '' AND %2 !~ '^ENC[1-7]:'")
                              .arg(t, c)) != QLatin1String("0"))
                    found << tc;
            }
            return found;
        };
        QCOMPARE(clear(), QStringList());
        QVERIFY(admin("SELECT COUNT(*) FROM CA010MS WHERE ACCEPT_TEL_NO LIKE 'ENC1:%'").toInt() > 0);

        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        DataSet ds;
        c->exec("BEGIN");
        c->exec(
            "SELECT AERROR_MSG FROM PR_DXI090_01('1001', '010-9876-5432', '033-330-1200', '객실 안내 9876',"
            " '07', NULL, NULL)",
            {}, &ds);
        QCOMPARE(ds.value(0, 0), QString());
        c->exec("COMMIT");
        QCOMPARE(clear(), QStringList());
        QCOMPARE(admin("SELECT concat_ws('|', DEST_PHONE, MSG_TXT) FROM FN_DX090QU_TAKE()"),
                 QString("01098765432|객실 안내 9876"));
        QCOMPARE(
            first(*c,
                  "SELECT concat_ws('|', FN_ZA010MS_04(DEST_PHONE), FN_ZA010MS_04(MSG_TXT)) FROM DX090QU"),
            QString("*******5432|객실 ******"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, first(*c, "SELECT COUNT(*) FROM FN_DX090QU_TAKE()"));
    }

    // A ciphertext is stored only in a column of its own kind: one of any other kind, as
    // a clerk reads it in another table, is refused rather than turned into the column's
    // kind (it would then read whole through the column, for a clerk who may not read
    // the other kind). The front clerk copies each into a car's telephone through the
    // parking screen's procedure, as a workstation on the network; the identity-number
    // columns and the lost-and-found ones refuse the same.
    void foreignCipherRefused()
    {
        const QList<QPair<QString, QString>> kinds{{"ENC2:", "6502032000009"},  // a maid's identity number
                                                   {"ENC4:", "010-2222-1111"},  // a lost-and-found telephone
                                                   {"ENC5:", "010-2000-0909"},  // a maid's telephone
                                                   {"ENC6:", "객실 안내 9876"}, // a queued text message
                                                   {"ENC7:", "010-7777-8888"}}; // a staff request's mobile
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        const QString cars =
            "SELECT string_agg(concat_ws('|', SEQ_NO, TEL_NO), ',' ORDER BY SEQ_NO) FROM DA040MS"
            " WHERE RSV_NO = 'R100000001'";
        const QString refused = QStringLiteral("다른 종류의 암호문은 저장할 수 없습니다. (tel_no)");
        // a new car, and a car of the stay changed
        const QString add = "SELECT 1 FROM PR_DAI060_01('1001', 'R100000001', '1', NULL, '12가3456', $1,"
                            " AEDITSTATUS => '2')";
        QCOMPARE(TestDb::sqlStateOf(*c, add, {QStringLiteral("010-1234-5678")}), QString());
        const QString seq = admin("SELECT MAX(SEQ_NO) FROM DA040MS WHERE RSV_NO = 'R100000001'");
        const QString change = "SELECT 1 FROM PR_DAI060_01('1001', 'R100000001', '1', '" + seq +
                               "', '12가3456', $1, AEDITSTATUS => '1')";
        const QString before = admin(cars);
        for (const auto &[prefix, plain] : kinds) {
            const QString cipher =
                admin(QStringLiteral("SELECT FN_ZA010MS_SEAL('%1', '%2')").arg(plain, prefix));
            QVERIFY(cipher.startsWith(prefix));
            for (const QString &call : {add, change}) {
                try {
                    first(*c, call, {cipher});
                    QFAIL(qPrintable(prefix + QStringLiteral(" was stored in a car's telephone")));
                } catch (const EDatabaseError &e) {
                    QCOMPARE(primary(e), refused);
                }
            }
            QVERIFY(!first(*c, "SELECT string_agg(FN_ZA010MS_04(TEL_NO), ',') FROM DA040MS").contains(plain));
            // the identity numbers and the lost-and-found columns are held the same way
            if (prefix != u"ENC2:")
                QVERIFY_THROWS_EXCEPTION(EDatabaseError, admin("UPDATE DA010MS SET ID_NO = '" + cipher +
                                                               "' WHERE RSV_NO = 'R100000001'"));
            if (prefix != u"ENC4:")
                QVERIFY_THROWS_EXCEPTION(EDatabaseError,
                                         admin("UPDATE DG040MS SET RECEIVE_TEL = '" + cipher + "'"));
        }
        QCOMPARE(admin(cars), before);
        // the stay's own telephone, in its own kind, is taken as it is
        const QString own = admin("SELECT MOBILE_TEL FROM DA010MS WHERE MOBILE_TEL LIKE 'ENC1:%' LIMIT 1");
        QCOMPARE(TestDb::sqlStateOf(*c, add, {own}), QString());
    }

    // The login's limits are defaults a session could lift with SET (no server setting
    // stops it): a session that lifted one writes nothing, a lower value is its own
    // business. The temporary files are the administrator's to change, and the shared
    // login takes at most half of the server's connections, so the password count's link
    // and the administrator always find one. As a workstation on the network.
    void liftedLimitsWriteNothing()
    {
        const QList<QPair<QString, bool>> settings{{"SET statement_timeout = 0", true},
                                                   {"SET lock_timeout = 0", true},
                                                   {"SET idle_in_transaction_session_timeout = 0", true},
                                                   {"SET work_mem = '2GB'", true},
                                                   {"SET hash_mem_multiplier = 1000", true},
                                                   {"SET lock_timeout = '11s'", true},
                                                   {"SET lock_timeout = '2s'", false},
                                                   {"SET statement_timeout = '30s'", false}};
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        const QString rebuild = "SELECT AERROR_MSG FROM PR_DCH010_01('1001', 'R100000001', '1', NULL, NULL)";
        for (const auto &[set, refused] : settings) {
            c->exec(set);
            const QString answer = first(*c, rebuild);
            QVERIFY2(answer == (refused ? QStringLiteral("세션의 제한 설정이 변경되어 저장할 수 없습니다.")
                                        : QString()),
                     qPrintable(set + QStringLiteral(": ") + answer));
            c->exec("RESET ALL");
        }
        QCOMPARE(first(*c, rebuild), QString());
    }
    // The login may rewrite its own role's defaults (here in this database, as any
    // session of it may): a workstation's session still starts with its own settings (the
    // password check and a write go through whatever the role says), and a session that
    // then lifts a limit to the role's new value is refused all the same: the limits are
    // the ones the owner kept, not the role's. As a workstation on the network.
    void roleDefaultsDecideNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("lifts");
        QTest::newRow("no statement limit") << "statement_timeout"
                                            << "0" << true;
        QTest::newRow("statements of 1 ms") << "statement_timeout"
                                            << "1ms" << false;
        QTest::newRow("no lock limit") << "lock_timeout"
                                       << "0" << true;
        QTest::newRow("idle transactions") << "idle_in_transaction_session_timeout"
                                           << "0" << true;
        QTest::newRow("sort memory") << "work_mem"
                                     << "2GB" << true;
        QTest::newRow("hash memory") << "hash_mem_multiplier"
                                     << "1000" << true;
        QTest::newRow("read only") << "default_transaction_read_only"
                                   << "on" << false;
        QTest::newRow("another zone") << "TimeZone"
                                      << "Etc/GMT+14" << false;
    }
    void roleDefaultsDecideNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, lifts);
        const QString kept =
            admin(QStringLiteral("SELECT SETTING_VAL FROM SECURE.ZZ_SESSION_SETTING WHERE ROLE_NAME = '%1'"
                                 " AND SETTING_NAME = '%2'")
                      .arg(TestDb::groupRole(), name));
        QVERIFY(!kept.isEmpty());
        // the login's session that rewrites them is the rows' one; each row's own session then starts anew
        networkSession().exec(QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE %1 SET %2 = '%3'")
                                  .arg(service(), name, value));
        const auto undo = qScopeGuard([&] {
            admin(QStringLiteral("ALTER ROLE %1 IN DATABASE %2 RESET ALL")
                      .arg(TestDb::clientUser(), service()));
        });
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT current_setting($1)", {name}), kept);
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        const QString rebuild = "SELECT AERROR_MSG FROM PR_DCH010_01('1001', 'R100000001', '1', NULL, NULL)";
        QCOMPARE(first(*c, rebuild), QString());
        if (lifts) {
            c->exec(QStringLiteral("SET %1 = '%2'").arg(name, value));
            QCOMPARE(first(*c, rebuild), QStringLiteral("세션의 제한 설정이 변경되어 저장할 수 없습니다."));
        }
    }

    // A session's zone dates nothing it writes: the procedures run in the site's zone,
    // so a write from a session set 23 hours off is stamped with the server's time.
    void sessionZoneDatesNoWrite()
    {
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        c->exec("SET TimeZone = 'Etc/GMT+14'");
        admin("DELETE FROM DC010MS WHERE RSV_NO = 'R100000001'");
        QCOMPARE(first(*c, "SELECT AERROR_MSG FROM PR_DCH010_01('1001', 'R100000001', '1', NULL, NULL)"),
                 QString());
        QVERIFY(admin("SELECT COUNT(*) FROM DC010MS WHERE RSV_NO = 'R100000001'").toInt() > 0);
        QCOMPARE(admin("SELECT COUNT(*) FROM DC010MS WHERE RSV_NO = 'R100000001' AND I_DATE NOT BETWEEN"
                       " LOCALTIMESTAMP - INTERVAL '10 minutes' AND LOCALTIMESTAMP + INTERVAL '1 minute'"),
                 QString("0"));
    }

    // A number past the last of its form is refused, never cut to fit (which gave one
    // number, used before, to every later draw); so is every later draw.
    void drawPastTheLastNumberRefused()
    {
        struct Counter
        {
            QString sequence, last, sql;
        };
        const QList<Counter> counters{
            {"sq_zx040ms_rsv", "99999999",
             "SELECT concat(ARSV_NO, '|', AERROR_MSG) FROM PR_CAI010_99(AU_EMP_NO => NULL, AU_IP => NULL)"},
            {"sq_zx040ms_master", "999999999",
             "SELECT concat(AMASTER_NO, '|', AERROR_MSG) FROM PR_ZX040MS_D(NULL, NULL)"}};
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        for (const Counter &n : counters) {
            admin(QStringLiteral("SELECT setval('%1', %2 - 1)").arg(n.sequence, n.last));
            const QString lastDrawn = first(*c, n.sql);
            QVERIFY2(lastDrawn.endsWith(n.last + u'|'), qPrintable(lastDrawn));
            QCOMPARE(first(*c, n.sql), QStringLiteral("|채번 범위 초과"));
            QCOMPARE(first(*c, n.sql), QStringLiteral("|채번 범위 초과"));
        }
    }

    // The maids' four-digit numbers end the same way: past 9999 a new maid is refused
    // rather than given "1000" again.
    void maidNumberPastTheLastRefused()
    {
        admin(
            "INSERT INTO DZ040MS (UPJANG_CODE, MAID_NO, MAID_NAME, MAID_GUBUN) VALUES ('1001', '9999', '끝번', '01')");
        auto c = clientConnection(TestDb::tcpService(service()));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        const QString maids = "SELECT COUNT(*) FROM DZ040MS WHERE UPJANG_CODE = '1001'";
        const QString before = admin(maids);
        QCOMPARE(first(*c, "SELECT AERROR_MSG FROM PR_DXI040_01('1001', NULL, '새메이드', NULL, NULL,"
                           " TO_CHAR(CURRENT_DATE, 'YYYYMMDD'), '01', NULL, NULL, NULL, '2')"),
                 QStringLiteral("메이드번호를 더 이상 부여할 수 없습니다."));
        QCOMPARE(admin(maids), before);
    }

    void constraintsRefuseBadRows_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::newRow("second in-house stay in a room")
            << "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, OUT_YN)"
               " VALUES ('1001', 'R100000009', 1, '60201', 'N')";
        QTest::newRow("second main room")
            << "UPDATE DA010MS SET MAIN_YN = 'Y' WHERE ROOM_NO = '60303' AND MASTER_NO = 'M100000001'";
        QTest::newRow("group without main room")
            << "UPDATE DA010MS SET MAIN_YN = 'N' WHERE ROOM_NO = '60302' AND MASTER_NO = 'M100000001'";
        QTest::newRow("new group without main room")
            << "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, MASTER_NO, MAIN_YN)"
               " VALUES ('1001', 'R100000009', 1, '60601', 'M100000009', 'N')";
        QTest::newRow("coupon number twice")
            << "INSERT INTO CA022MS (UPJANG_CODE, RSV_NO, PKG_RSV_NO, COUPON_NO) VALUES"
               " ('2001', 'G000000001', 'P1', '260101000001'), ('2001', 'G000000002', 'P1', '260101000001')";
        QTest::newRow("flag neither Y nor N") << "UPDATE DA010MS SET SECRET_YN = 'y' WHERE ROOM_NO = '60201'";
        QTest::newRow("flag of another table") << "UPDATE DZ030MS SET USE_YN = '1' WHERE EMP_NO = '90002'";
        // clang-format on
    }
    void constraintsRefuseBadRows()
    {
        QFETCH(QString, sql);
        const QString stays = admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T");
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, admin(sql));
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T"), stays);
        // a main room moved inside one transaction is fine, and back again for the next row
        for (const char *room : {"60303", "60302"})
            admin(QStringLiteral(
                      "BEGIN; UPDATE DA010MS SET MAIN_YN = 'N' WHERE MASTER_NO = 'M100000001';"
                      " UPDATE DA010MS SET MAIN_YN = 'Y' WHERE ROOM_NO = '%1' AND MASTER_NO = 'M100000001';"
                      " COMMIT")
                      .arg(QLatin1String(room)));
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T"), stays);
    }
};

QTEST_MAIN(TestSecurity)
#include "tst_security.moc"
