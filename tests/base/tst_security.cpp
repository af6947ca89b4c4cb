// The server as a workstation's role meets it, tried the way an intruder at a
// workstation would: no path to the superuser, no write but through the procedures,
// the night-audit lock held by the server, guessing passwords slowed and stopped,
// numbers drawn without queue or deadlock, and the constraints the data needs.
#include "TestDb.h"

#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QElapsedTimer>
#include <QLatin1String>
#include <QPair>
#include <QTest>

#include <thread>

namespace {

const QString kNightAudit = QStringLiteral("현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요");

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
    "PR_DEI010_01", "PR_DEI010_11", "PR_DEI020_06",
    // the night audit's own steps: the day close
    "PR_DEI020_02", "PR_DEI020_03", "PR_DEI020_04", "PR_DEI020_05", "PR_DEI020_07", "PR_DEI020_08",
    "PR_DEI020_09", "PR_DEI020_11", "PR_SA010MS_01",
    "PR_DEI020_01", "PR_DEI030_01", "PR_DEI030_02", "PR_DEI030_03", "PR_DEI030_11",
    // administration, bound to no business date
    "PR_DZ030MS_SET_PASSWORD",
    // test-only procedures of tests/db
    "PR_TEST_01", "PR_TEST_02", "PR_TSI010_01", "PR_TSI020_01"};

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

    std::unique_ptr<TestWorkstation> m_ws;

    Connection &db() { return m_ws->dataModule()->dbsDB; }
    QString admin(const QString &sql) { return TestDb::adminExec(sql, m_ws->service); }
    QString ownerRole()
    {
        return qEnvironmentVariable("ROOM_DB_OWNER", TestDb::clientUser() + QStringLiteral("_owner"));
    }

    // Every function that runs with its owner's rights, as name and input count.
    QList<QPair<QString, int>> definerFunctions(Connection &c)
    {
        DataSet ds;
        c.exec("SELECT N.nspname || '.' || P.proname, P.pronargs FROM pg_proc P JOIN pg_namespace N"
               " ON N.oid = P.pronamespace WHERE P.prosecdef AND N.nspname NOT IN ('pg_catalog', "
               "'information_schema') ORDER BY 1",
               {}, &ds);
        QList<QPair<QString, int>> out;
        for (ds.first(); !ds.eof(); ds.next())
            out.append({ds.field(0).asString(), int(ds.field(1).asInteger())});
        return out;
    }

private slots:
    void init() { m_ws = std::make_unique<TestWorkstation>(); }
    void cleanup() { m_ws.reset(); }
    void cleanupTestCase() { TestDb::dropAll(); }

    void noTemporaryObjects()
    {
        try {
            db().exec("CREATE TEMP TABLE DZ030MS (EMP_NO TEXT)");
            QFAIL("the client's role made a temporary table");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.sqlState(), QString("42501"));
        }
    }

    // Even where a site left TEMP open, a temporary view shadowing each table (with a
    // trigger for writes) is never used by a function running with its owner's rights.
    void shadowTablesReachNothing()
    {
        admin(QStringLiteral("GRANT TEMPORARY ON DATABASE %1 TO %2").arg(m_ws->service, TestDb::clientUser()));
        auto c = clientConnection(m_ws->service);
        c->exec("CREATE FUNCTION pg_temp.spy() RETURNS BOOLEAN LANGUAGE plpgsql AS $$ BEGIN"
                " RAISE EXCEPTION 'SPY as % (secret %)', current_user,"
                " (SELECT COUNT(*) FROM SECURE.ZZ_SECRET); END $$");
        c->exec("CREATE FUNCTION pg_temp.spy_write() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN"
                " PERFORM pg_temp.spy(); RETURN NULL; END $$");
        const QStringList tables = column(
            *c, "SELECT tablename FROM pg_tables WHERE schemaname = 'public' ORDER BY 1");
        QVERIFY(tables.contains("dz030ms"));
        for (const QString &t : tables) {
            c->exec(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM public.%1 WHERE pg_temp.spy()").arg(t));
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

    void noPathToTheSuperuser()
    {
        // the client's role: no attribute, no membership, owns nothing, creates nothing
        QCOMPARE(first(db(), "SELECT rolsuper::TEXT || rolcreaterole::TEXT || rolcreatedb::TEXT || "
                             "rolbypassrls::TEXT FROM pg_roles WHERE rolname = current_user"),
                 QString("falsefalsefalsefalse"));
        QCOMPARE(first(db(), "SELECT COUNT(*) FROM pg_auth_members WHERE member = current_user::regrole"),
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
        QCOMPARE(first(db(), "SELECT rolcanlogin::TEXT || rolsuper::TEXT || rolcreaterole::TEXT || "
                             "rolcreatedb::TEXT FROM pg_roles WHERE rolname = $1",
                       {ownerRole()}),
                 QString("falsefalsefalsefalse"));
        QCOMPARE(first(db(), "SELECT COUNT(*) FROM pg_auth_members WHERE member = $1::regrole", {ownerRole()}),
                 QString("0"));
        // every function running with its owner's rights that the client may call is the
        // owner role's and pins its path with pg_temp last; none is a superuser's
        QCOMPARE(first(db(), "SELECT STRING_AGG(P.proname, ',') FROM pg_proc P JOIN pg_roles R ON R.oid = "
                             "P.proowner WHERE P.prosecdef AND has_function_privilege(P.oid, 'EXECUTE')"
                             " AND (R.rolsuper OR R.rolname <> $1 OR NOT EXISTS "
                             "(SELECT 1 FROM unnest(P.proconfig) S WHERE S ~ '^search_path=.*pg_temp$'))",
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

    void guessingStopsAtTheLimit()
    {
        // the day's count of this address (the Unix socket) already at 254
        admin("INSERT INTO SECURE.ZZ_PASSWORD_FAIL (CLIENT_KEY, FAIL_DATE, FAIL_CNT)"
              " VALUES ('local', CURRENT_DATE, 254)");
        QElapsedTimer t;
        t.start();
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"wrong1"}), QString());
        QVERIFY(t.elapsed() >= 2900); // the 255th costs the longest wait
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'"), QString("255"));
        // now even the right password is refused, in the operator popup's words; each
        // refusal waits 3 s, so both forms are tried at once from two sessions of this address
        const QString refusal = QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호255회 오류");
        const QString checked = QStringLiteral("a password was checked past the limit");
        auto other = clientConnection(m_ws->service);
        QString byNumber;
        std::jthread second([&] { byNumber = refusalOf(*other, "SELECT FN_DZ030MS_CHECK('90001', $1)", checked); });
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
        auto guesser = clientConnection(TestDb::tcpService(m_ws->service));
        const QString address = first(*guesser, "SELECT host(inet_client_addr())");
        QVERIFY2(address.startsWith(QLatin1String("127.")), qPrintable(address));
        QCOMPARE(first(*guesser, "SELECT FN_DZ030MS_CHECK($1)", {"wrong1"}), QString());
        QCOMPARE(admin("SELECT string_agg(CLIENT_KEY || '=' || FAIL_CNT, ',') FROM SECURE.ZZ_PASSWORD_FAIL"),
                 address + "=1");
        admin(QStringLiteral("UPDATE SECURE.ZZ_PASSWORD_FAIL SET FAIL_CNT = 255 WHERE CLIENT_KEY = '%1'").arg(address));
        // the guesser's refusal waits 3 s; the socket's workstations are tried meanwhile
        QString guesserHeard;
        std::jthread guessing([&] {
            guesserHeard = refusalOf(*guesser, "SELECT FN_DZ030MS_CHECK($1)",
                                     QStringLiteral("a password was checked past the limit"));
        });
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(first(db(), "SELECT AERROR_MSG FROM PR_DZ030MS_SET_PASSWORD('90002', 'front22', '90001', 'wrong2',"
                             " $1)",
                       {address}),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        guessing.join();
        QCOMPARE(guesserHeard, QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호255회 오류"));
        QCOMPARE(admin("SELECT string_agg(CLIENT_KEY || '=' || FAIL_CNT, ',' ORDER BY CLIENT_KEY) FROM"
                       " SECURE.ZZ_PASSWORD_FAIL"),
                 address + "=255,local=1");
    }

    void initialPasswordCountsAsWrong()
    {
        // found (the popup tells its user to change it), but trying employee numbers is
        // as slow as any guessing
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"90006"}), QString("90006"));
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'"), QString("1"));
        QCOMPARE(first(db(), "SELECT FN_DZ030MS_CHECK($1)", {"admin01"}), QString("90001"));
        QCOMPARE(admin("SELECT FAIL_CNT FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = 'local'"), QString("1"));
    }

    void everyWriterRefusedUnderTheNightAudit()
    {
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

    // Two workstations draw a reservation and a master number in opposite order, each
    // pair in one transaction: never a deadlock, never a number twice.
    void numbersInOppositeOrder()
    {
        auto a = clientConnection(m_ws->service);
        auto b = clientConnection(m_ws->service);
        const QString rsv = "SELECT ARSV_NO FROM PR_CAI010_99(AU_EMP_NO => 'T', AU_IP => 'x')";
        const QString master = "SELECT AMASTER_NO FROM PR_ZX040MS_D(AU_EMP_NO => 'T', AU_IP => 'x')";
        const QString pay = "SELECT APAY_SEQ FROM PR_DZM000_93(AUPJANG_CODE => '1001', AU_EMP_NO => 'T', AU_IP => 'x')";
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
        auto a = clientConnection(m_ws->service);
        auto b = clientConnection(m_ws->service);
        const QString call = "SELECT AERROR_MSG FROM PR_DZP020_01(AUPJANG_CODE => '1001', ARSV_NO => 'R100000003',"
                             " AMANAGE_NO => '1', ATRANS_MODE => $1, AMENU_CODE => $2, AU_EMP_NO => 'T',"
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
        const QString call = "SELECT AERROR_MSG FROM PR_DAH110_01(ARSV_NO => '9900070101', AACCEPT_NAME => NULL,"
                             " AACCEPT_TEL_NO => NULL, AREMARKS => $1, AU_EMP_NO => 'T', AU_IP => 'x',"
                             " AORI_REMARKS => $2)";
        const QString read = first(db(), "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'");
        QCOMPARE(first(db(), call, {"첫 번째 직원의 메모", read}), QString());
        QCOMPARE(first(db(), call, {"두 번째 직원의 메모", read}),
                 QString("다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
        QCOMPARE(first(db(), "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'"), QString("첫 번째 직원의 메모"));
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
        const QString date = first(db(), "SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'");
        const QString confirmAgain = QStringLiteral("비밀번호를 다시 확인하여 주십시요.");
        const QString before = admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T")
                               + admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DE010MS T");
        // nobody confirmed: the administrator's number opens nothing
        auto a = clientConnection(m_ws->service);
        QCOMPARE(first(*a, call, {date, "90001"}), confirmAgain);
        // a front clerk confirmed: his own number lacks the right, the administrator's is refused
        QCOMPARE(first(*a, "SELECT FN_DZ030MS_CHECK('front02')"), QString("90002"));
        QCOMPARE(first(*a, call, {date, "90002"}),
                 QStringLiteral("이수진님은 '%1[%2]' 프로그램의 권한이 없습니다.")
                     .arg(first(*a, "SELECT PROGRAM_NAME FROM ZA050MS WHERE PROGRAM_ID = $1", {program}), program));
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
        auto b = clientConnection(m_ws->service);
        QCOMPARE(first(*b, "SELECT FN_ZZ_OPERATOR()"), QString());
        QCOMPARE(first(*b, call, {date, "90001"}), confirmAgain);
        a->close();
        a->open();
        QCOMPARE(first(*a, "SELECT FN_ZZ_OPERATOR()"), QString());
        QCOMPARE(admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DA010MS T")
                     + admin("SELECT md5(string_agg(T::TEXT, ',' ORDER BY T::TEXT)) FROM DE010MS T"),
                 before);
        // the binding is written by the check alone, with its time
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, a->exec("SELECT * FROM SECURE.ZZ_SESSION_OPERATOR"));
        QCOMPARE(admin("SELECT COUNT(*) FROM SECURE.ZZ_SESSION_OPERATOR WHERE EMP_NO = '90001'"
                       " AND BOUND_AT > LOCALTIMESTAMP - INTERVAL '1 minute'"),
                 QString("1"));
    }

    // The author columns hold the confirmed operator, whatever the call leaves out.
    void authorIsTheProvenOperator()
    {
        const QString call = "SELECT AERROR_MSG FROM PR_DAH110_01(ARSV_NO => '9900070101', AACCEPT_NAME => NULL,"
                             " AACCEPT_TEL_NO => NULL, AREMARKS => $1, AU_EMP_NO => $2, AU_IP => 'x',"
                             " AORI_REMARKS => $3)";
        auto c = clientConnection(m_ws->service);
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
        auto c = clientConnection(tcp ? TestDb::tcpService(m_ws->service) : m_ws->service);
        const QString seen = first(*c, "SELECT COALESCE(host(inet_client_addr()), 'local')");
        QVERIFY2(tcp ? seen.startsWith(QLatin1String("127.")) : seen == QLatin1String("local"), qPrintable(seen));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('cash03')"), QString("90003"));
        const QString read = first(*c, "SELECT REMARKS FROM CA010MS WHERE RSV_NO = '9900070101'");
        QCOMPARE(first(*c,
                       "SELECT AERROR_MSG FROM PR_DAH110_01(ARSV_NO => '9900070101', AACCEPT_NAME => NULL,"
                       " AACCEPT_TEL_NO => NULL, AREMARKS => '주소 확인', AU_EMP_NO => '90003',"
                       " AU_IP => '10.9.8.7', AORI_REMARKS => $1)",
                       {read}),
                 QString());
        DataSet stay;
        c->exec("SELECT ROOM_NO, RSV_NO, MANAGE_NO::TEXT, (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001')"
                " FROM DA010MS WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N' ORDER BY ROOM_NO LIMIT 1",
                {}, &stay);
        QVERIFY(!stay.isEmpty());
        QCOMPARE(first(*c,
                       "SELECT AERROR_MSG FROM PR_DFI010_01($1, $2, '0630', '1001', $3, $4, 'Y', '90003',"
                       " '10.9.8.7')",
                       {stay.value(0, 3), stay.value(0, 0), stay.value(0, 1), stay.value(0, 2)}),
                 QString());
        QCOMPARE(admin("SELECT U_EMP_NO || '|' || U_IP FROM CA010MS WHERE RSV_NO = '9900070101'"), "90003|" + seen);
        QCOMPARE(admin(QStringLiteral("SELECT string_agg(I_EMP_NO || '|' || I_IP || '|' || U_IP, ',') FROM DF910MS"
                                      " WHERE RSV_NO = '%1' AND TASK_GUBUN = '3'")
                           .arg(stay.value(0, 1))),
                 "90003|" + seen + u'|' + seen);
    }

    // Every routine that takes an author's address replaces it with the server's, and
    // every procedure that takes an author's number with the proven operator's, first
    // thing: one added later without it is caught here. (The password change proves its
    // author by his own old password.)
    void everyAuthorArgumentReplaced()
    {
        QCOMPARE(first(db(), "SELECT string_agg(P.proname || '(' || A.N || ')', ', ' ORDER BY P.proname)"
                             " FROM pg_proc P, unnest(P.proargnames) A(N)"
                             " WHERE P.pronamespace = 'public'::regnamespace AND P.proname ~* '^pr_'"
                             " AND A.N ~* '^a[iu]_emp_no$' AND P.proname <> 'pr_dz030ms_set_password'"
                             " AND P.prosrc !~* (A.N || '\\s*:=\\s*FN_ZZ_AUTHOR\\(\\s*' || A.N || '\\s*\\);')"),
                 QString());
        const QString routines = "FROM pg_proc P, unnest(P.proargnames) A(N)"
                                 " WHERE P.pronamespace = 'public'::regnamespace AND A.N ~* '_ip$'"
                                 " AND P.proname <> 'fn_zz_author_ip'";
        QVERIFY(first(db(), "SELECT COUNT(*) " + routines).toInt() >= 100);
        QCOMPARE(first(db(), "SELECT string_agg(P.proname || '(' || A.N || ')', ', ' ORDER BY P.proname) " + routines
                                 + " AND P.prosrc !~* (A.N || '\\s*:=\\s*FN_ZZ_AUTHOR_IP\\(\\s*' || A.N"
                                   " || '\\s*\\);')"),
                 QString());
    }

    // No workstation may cancel or end another's session (they share one login), in any
    // database the client's role can reach; it reaches no database it does not need; the
    // helpers only procedures call and orafce's message pipes are not its to call.
    void noSideDoors()
    {
        auto other = clientConnection(m_ws->service);
        const QString pid = first(*other, "SELECT pg_backend_pid()");
        for (const char *sql : {"SELECT pg_terminate_backend($1::INTEGER)", "SELECT pg_cancel_backend($1::INTEGER)"}) {
            try {
                first(db(), QString::fromLatin1(sql), {pid});
                QFAIL("a workstation signalled another's session");
            } catch (const EDatabaseError &e) {
                QCOMPARE(e.sqlState(), QString("42501"));
            }
        }
        QCOMPARE(first(*other, "SELECT 1"), QString("1"));
        const QString role = TestDb::clientUser();
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT string_agg(datname, ',' ORDER BY datname) FROM pg_database"
                                                  " WHERE datname IN ('postgres', 'template1')"
                                                  " AND has_database_privilege('%1', oid, 'CONNECT')")
                                       .arg(role)),
                 QString());
        for (const QString &d : {QStringLiteral("postgres"), QStringLiteral("template1"), m_ws->service})
            QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname IN"
                                                      " ('pg_terminate_backend', 'pg_cancel_backend')"
                                                      " AND has_function_privilege('%1', oid, 'EXECUTE')")
                                           .arg(role),
                                       d),
                     QString("0"));
        QCOMPARE(first(db(), "SELECT COUNT(*) FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace"
                             " WHERE (N.nspname = 'dbms_pipe' OR UPPER(P.proname) IN ('FN_CLIENT_KEY_USE',"
                             " 'FN_DZD000_NEXT_PAY_SEQ')) AND has_function_privilege(P.oid, 'EXECUTE')"),
                 QString("0"));
        QVERIFY(first(db(), "SELECT COUNT(*) FROM pg_proc WHERE pronamespace = 'dbms_pipe'::regnamespace").toInt() > 5);
    }

    // Enciphered personal data reads whole only for a confirmed operator holding a program
    // that shows its kind whole; everyone else, nobody confirmed included, reads it masked,
    // whatever function he passes the stored value to. Over TCP, as a workstation.
    void personalDataWholeOnlyWithTheRight_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("wholeKinds");
        QTest::newRow("nobody confirmed") << QString() << QString();
        QTest::newRow("front desk") << "front02" << "guest";
        QTest::newRow("housekeeping") << "house05" << "lost,maid";
        QTest::newRow("administrator") << "admin01" << "guest,lost,maid";
    }
    void personalDataWholeOnlyWithTheRight()
    {
        QFETCH(QString, password);
        QFETCH(QString, wholeKinds);
        auto c = clientConnection(TestDb::tcpService(m_ws->service));
        if (!password.isEmpty())
            QVERIFY(!first(*c, "SELECT FN_DZ030MS_CHECK($1)", {password}).isEmpty());
        const QList<QPair<QString, QString>> kinds{
            {"guest", "SELECT MOBILE_TEL FROM DA010MS WHERE MOBILE_TEL LIKE 'ENC%' ORDER BY RSV_NO, MANAGE_NO LIMIT 1"},
            {"guest", "SELECT HOME_ADDRESS1 FROM BB010MS WHERE HOME_ADDRESS1 LIKE 'ENC%' ORDER BY MEMBER_NO LIMIT 1"},
            {"lost", "SELECT RECEIVE_TEL FROM DG040MS WHERE RECEIVE_TEL LIKE 'ENC%'"
                     " ORDER BY UPJANG_CODE, TASK_DATE, SEQ_NO LIMIT 1"},
            {"lost", "SELECT ADDRESS1 FROM DG040MS WHERE ADDRESS1 LIKE 'ENC%' ORDER BY UPJANG_CODE, TASK_DATE, SEQ_NO"
                     " LIMIT 1"},
            {"maid", "SELECT TEL_NO FROM DZ040MS WHERE TEL_NO LIKE 'ENC%' ORDER BY UPJANG_CODE, MAID_NO LIMIT 1"}};
        for (const auto &[kind, sql] : kinds) {
            const QString stored = admin(sql);
            QVERIFY2(!stored.isEmpty(), qPrintable(sql));
            const QString plain = TestDb::adminExec("SELECT FN_ZA010MS_06('" + stored + "')", m_ws->service);
            const QString masked = TestDb::adminExec("SELECT FN_ZA010MS_MASK('" + plain + "')", m_ws->service);
            QVERIFY(masked.contains(u'*') && masked != plain);
            const QString expected = wholeKinds.split(u',').contains(kind) ? plain : masked;
            QCOMPARE(first(*c, "SELECT FN_ZA010MS_04($1)", {stored}), expected);
            // no other function the workstation may call gives more: its decipherers are
            // the server's own, and the identity cipher never takes another kind
            for (const char *other : {"SELECT FN_ZA010MS_06($1)", "SELECT FN_ZA010MS_CARD($1)",
                                      "SELECT FN_ZA010MS_OPEN($1, FALSE)", "SELECT FN_ZA010MS_05($1)",
                                      "SELECT FN_ZA010MS_KEEP('*', ARRAY[$1])", "SELECT FN_ZA010MS_KEY($1)",
                                      "SELECT FN_DAH170_MOBILE('*', NULL, $1)"})
                QVERIFY_THROWS_EXCEPTION(EDatabaseError, first(*c, QString::fromLatin1(other), {stored}));
            for (const char *kindOf : {"TEL", "ADDRESS"}) {
                const QString lf = first(*c, "SELECT FN_DG040MS_PERSONAL($1, $2)", {stored, QString::fromLatin1(kindOf)});
                QVERIFY2(lf != plain || expected == plain, qPrintable(kind));
            }
        }
    }

    // A card number's ciphertext deciphers through no function the workstation may call,
    // not even for an operator holding every program.
    void cardNumberOpensThroughNoClientFunction()
    {
        const QString card = QStringLiteral("4012345678905555");
        TestDb::write("INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT,"
                      " CARD_NO) VALUES ('20261214', '1001', '01', '60101', 'Y', '9', 1000, FN_ZA010MS_03($1))",
                      {card});
        const QString stored = admin("SELECT CARD_NO FROM IA030DT WHERE PAY_SEQ = '9'");
        QVERIFY(stored.startsWith(QLatin1String("ENC3:")));
        QCOMPARE(admin("SELECT FN_ZA010MS_CARD(CARD_NO) FROM IA030DT WHERE PAY_SEQ = '9'"), card);
        auto c = clientConnection(TestDb::tcpService(m_ws->service));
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
                    const QString got = first(*c, "SELECT CAST(" + name + '(' + args.join(u", ") + ") AS TEXT)",
                                              {stored});
                    QVERIFY2(!got.contains(QLatin1String("5678905555")) && !got.contains(QLatin1String("40123456")),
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
        QTest::newRow("housekeeping") << "house05"
                                      << QStringLiteral("|정미경님은 '입금/삭제[DZP010]' 프로그램의 권한이 없습니다.")
                                      << QStringLiteral("|정미경님은 '현금영수증[DCI090]' 프로그램의 권한이 없습니다.");
        QTest::newRow("cashier") << "cash03" << "4012345678905555|" << "01012345678|";
    }
    void cardNumberReadOnlyToCancel()
    {
        QFETCH(QString, password);
        QFETCH(QString, cardAnswer);
        QFETCH(QString, receiptAnswer);
        TestDb::write("INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_AMT, CARD_NO,"
                      " AGREE_NO, NORMAL_AGREE_YN) SELECT TASK_DATE, '1002', '01', 9, '30101', 1000,"
                      " FN_ZA010MS_03('4012345678905555'), 'A9', 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1002'");
        TestDb::write("INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT,"
                      " CARD_NO, AGREE_NO) SELECT TASK_DATE, '1002', '01', '30101', 9, 'R9', 1000,"
                      " FN_ZA010MS_03('01012345678'), 'C9' FROM DZ010MS WHERE UPJANG_CODE = '1002'");
        auto c = clientConnection(TestDb::tcpService(m_ws->service));
        QVERIFY(!first(*c, "SELECT FN_DZ030MS_CHECK($1)", {password}).isEmpty());
        const QString taskDate = admin("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'");
        DataSet ds;
        c->exec("SELECT concat(ACARD_NO, '|', AERROR_MSG) FROM PR_DZP010_01('1002', $1, '9', NULL, NULL)", {taskDate},
                &ds);
        QCOMPARE(ds.value(0, 0), cardAnswer);
        c->exec("SELECT concat(AIDENTIFICATION, '|', AERROR_MSG) FROM PR_DZM000_22($1, '1002', '01', '30101', '9',"
                " NULL, NULL)",
                {taskDate}, &ds);
        QCOMPARE(ds.value(0, 0), receiptAnswer);
        const QString reads = cardAnswer.startsWith(u'|') ? QStringLiteral("0|0") : QStringLiteral("1|1");
        QCOMPARE(admin("SELECT concat((SELECT COUNT(*) FROM IA030LG WHERE UPJANG_CODE = '1002' AND PAY_SEQ = 9), '|',"
                       " (SELECT COUNT(*) FROM IA035LG WHERE UPJANG_CODE = '1002' AND PAY_SEQ = 9))"),
                 reads);
    }

    // Personal text is stored enciphered in every table that keeps it, the demo's rows
    // converted by the set-up; the text-message queue's destination and text are the
    // messaging side's alone to read whole (FN_DX090QU_TAKE), masked for every workstation.
    void personalTablesHoldNoClearText()
    {
        const QStringList columns{"CA010MS.ACCEPT_TEL_NO", "CA010MS.MOBILE_NO", "CA022MS.TEL_NO", "CA022DT.TEL_NO",
                                  "CA070MS.EMP_MOBILE_NO", "CA070MS.GUEST_MOBILE_NO", "DX090QU.DEST_PHONE",
                                  "DX090QU.MSG_TXT", "DA010MS.MOBILE_TEL", "DG040MS.RECEIVE_TEL", "DZ040MS.TEL_NO",
                                  "IA030MS.CARD_NO", "IA030DT.CARD_NO", "IA035MS.CARD_NO"};
        const auto clear = [&] {
            QStringList found;
            for (const QString &tc : columns) {
                const QString t = tc.section(u'.', 0, 0), c = tc.section(u'.', 1);
                if (admin(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 <> '' AND %2 !~ '^ENC[1-7]:'").arg(t, c))
                    != QLatin1String("0"))
                    found << tc;
            }
            return found;
        };
        QCOMPARE(clear(), QStringList());
        QVERIFY(admin("SELECT COUNT(*) FROM CA010MS WHERE ACCEPT_TEL_NO LIKE 'ENC1:%'").toInt() > 0);

        auto c = clientConnection(TestDb::tcpService(m_ws->service));
        QCOMPARE(first(*c, "SELECT FN_DZ030MS_CHECK('admin01')"), QString("90001"));
        DataSet ds;
        c->exec("BEGIN");
        c->exec("SELECT AERROR_MSG FROM PR_DXI090_01('1001', '010-9876-5432', '033-330-1200', '객실 안내 9876',"
                " '07', NULL, NULL)",
                {}, &ds);
        QCOMPARE(ds.value(0, 0), QString());
        c->exec("COMMIT");
        QCOMPARE(clear(), QStringList());
        QCOMPARE(admin("SELECT concat_ws('|', DEST_PHONE, MSG_TXT) FROM FN_DX090QU_TAKE()"),
                 QString("01098765432|객실 안내 9876"));
        QCOMPARE(first(*c, "SELECT concat_ws('|', FN_ZA010MS_04(DEST_PHONE), FN_ZA010MS_04(MSG_TXT)) FROM DX090QU"),
                 QString("*******5432|객실 ******"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, first(*c, "SELECT COUNT(*) FROM FN_DX090QU_TAKE()"));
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
        // a main room moved inside one transaction is fine
        admin("BEGIN; UPDATE DA010MS SET MAIN_YN = 'N' WHERE MASTER_NO = 'M100000001';"
              " UPDATE DA010MS SET MAIN_YN = 'Y' WHERE ROOM_NO = '60303' AND MASTER_NO = 'M100000001'; COMMIT");
    }
};

QTEST_MAIN(TestSecurity)
#include "tst_security.moc"
