// The data-access layer against the real server: the binding rule, named parameters,
// exact numbers, procedure calls and transactions.
#include "TestDb.h"

#include "app/base/ZZD000.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <cstdio>

class TestDataAccess : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkstation> m_ws;

    Connection &db() { return m_ws->dataModule()->dbsDB; }
    StoredProc &proc() { return m_ws->dataModule()->prcProc; }

    // The query's rows read at once (batch 0) or streamed `batch` rows at a time.
    // Reads results' texts in one block a row or each on its own for its scope; the
    // block where the build has it.
    struct BlockTexts
    {
        explicit BlockTexts(bool on) : was(Connection::blockTexts())
        {
            Connection::setBlockTexts(on);
            if (on && !Connection::blockTexts())
                qInfo("this Qt reads each value on its own: the block's rows read that way");
        }
        ~BlockTexts() { Connection::setBlockTexts(was); }
        const bool was;
    };

    static DataSet rowsRead(Query &q, int batch)
    {
        DataSet got;
        if (batch == 0) {
            q.open();
            got = q.data();
        } else {
            std::unique_ptr<RowStream> stream = q.openStream();
            while (!stream->atEnd())
                stream->fetch(got, batch);
        }
        return got;
    }

    // Runs a one-value statement and returns its first field.
    QString scalar(const QString &sql, const QString &a = {})
    {
        Query q(&db());
        q.setSql(sql);
        if (q.findParam(u"A"))
            q.bind(u"A", a);
        q.open();
        return q.fields(0).asString();
    }

    // The probe keys as this session sees them, and as another session sees them
    // (that is, committed).
    QString keysHere() { return scalar("SELECT STRING_AGG(PROBE_KEY, ',' ORDER BY PROBE_KEY) FROM T_PROBE"); }
    QString keysCommitted()
    {
        return TestDb::adminExec("SELECT STRING_AGG(PROBE_KEY, ',' ORDER BY PROBE_KEY) FROM T_PROBE",
                                 m_ws->service);
    }

    // One row through the test procedure; returns its AERROR_MSG.
    QString saveProbe(const QString &key, const QString &value, const QString &amt = {})
    {
        StoredProc &p = proc();
        p.setProcName("PR_TEST_01");
        p.paramByName(u"AEDITSTATUS").setValue("2");
        p.paramByName(u"AKEY").setValue(key);
        p.paramByName(u"AVALUE").setValue(value);
        p.paramByName(u"AAMT").setValue(amt);
        p.paramByName(u"AU_EMP_NO").setValue("90001");
        p.paramByName(u"AU_IP").setValue("10.0.0.1");
        p.execProc();
        return p.errorMsg();
    }

    void insertProbe(const QString &key)
    {
        Query q(&db());
        // through the test procedure: the client's role writes no table itself
        q.setSql("SELECT AERROR_MSG FROM PR_TEST_01('2', :AKEY, NULL, NULL, '90001', '10.0.0.1')");
        q.bind(u"AKEY", key).open();
    }

private slots:
    // One copy of the template for the whole case; every test starts from no probe rows,
    // no open transaction and no parameters left on the shared procedure call.
    void initTestCase()
    {
        m_ws = std::make_unique<TestWorkstation>();
        m_ws->proveOperator();
    }
    void init()
    {
        QVERIFY(!db().inTransaction());
        proc().clearParams();
        TestDb::write("DELETE FROM T_PROBE");
    }
    void cleanupTestCase()
    {
        m_ws.reset();
        TestDb::dropAll();
    }

    void emptyTextIsNull_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("empty") << QString("") << true;
        QTest::newRow("null") << QString() << true;
        QTest::newRow("blank") << QString(" ") << false;
        QTest::newRow("zero") << QString("0") << false;
    }
    void emptyTextIsNull()
    {
        QFETCH(QString, value);
        QFETCH(bool, isNull);
        // as a statement parameter
        Query q(&db());
        q.setSql(
            "SELECT CAST(:AVALUE AS TEXT) AS V, CASE WHEN CAST(:AVALUE AS TEXT) IS NULL THEN 'Y' END AS N");
        q.bind(u"AVALUE", value).open();
        QCOMPARE(q.fieldByName(u"N").asString(), isNull ? "Y" : "");
        QCOMPARE(q.fieldByName(u"V").isNull(), isNull);
        // a NULL reads back as an empty text
        QCOMPARE(q.fieldByName(u"V").asString(), isNull ? QString("") : value);
        // as a procedure input, stored
        QCOMPARE(saveProbe("K1", value), "");
        QCOMPARE(scalar("SELECT CASE WHEN PROBE_VALUE IS NULL THEN 'Y' END FROM T_PROBE"), isNull ? "Y" : "");
    }

    void fieldNamesReadUpperCase()
    {
        Query q(&db());
        q.setSql(
            "SELECT 1 AS lower_name, 2 AS \"Quoted_Mixed\", PROBE_KEY FROM T_PROBE RIGHT JOIN DUAL ON TRUE");
        q.open();
        QStringList names;
        for (int i = 0; i < q.fieldCount(); ++i)
            names << q.fields(i).fieldName();
        QCOMPARE(names, (QStringList{"LOWER_NAME", "QUOTED_MIXED", "PROBE_KEY"}));
        QCOMPARE(q.fieldByName(u"Lower_Name").asInteger(), 1);
        QVERIFY_THROWS_EXCEPTION(EAppError, q.fieldByName(u"NO_SUCH_FIELD"));
    }

    void parameterNamedTwiceTakesOneValue()
    {
        QCOMPARE(saveProbe("K1", "x"), "");
        QCOMPARE(saveProbe("K2", "K1"), "");
        QCOMPARE(saveProbe("K3", "y"), "");
        Query q(&db());
        q.setSql("SELECT STRING_AGG(PROBE_KEY, ',' ORDER BY PROBE_KEY) FROM T_PROBE "
                 "WHERE PROBE_KEY = :AKEY OR PROBE_VALUE = :akey");
        QCOMPARE(q.paramNames(), QStringList{"AKEY"});
        q.bind(u"AKEY", "K1").open();
        QCOMPARE(q.fields(0).asString(), "K1,K2");
    }

    void untypedParameterInOracleFunctions_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("fails");
        QTest::newRow("NVL empty") << "NVL(:A, 'N')"
                                   << ""
                                   << "N" << false;
        QTest::newRow("NVL value") << "NVL(:A, 'N')"
                                   << "Y"
                                   << "Y" << false;
        QTest::newRow("DECODE match") << "DECODE(:A, '1', 'one', '2', 'two', 'other')"
                                      << "2"
                                      << "two" << false;
        QTest::newRow("DECODE default") << "DECODE(:A, '1', 'one', '2', 'two', 'other')"
                                        << ""
                                        << "other" << false;
        QTest::newRow("DECODE no default") << "DECODE(:A, '1', 'one')"
                                           << "3"
                                           << "" << false;
        // What the text forms are there for: orafce's own cannot type the parameter.
        QTest::newRow("orafce NVL") << "oracle.nvl(:A, 'N')"
                                    << ""
                                    << "" << true;
        QTest::newRow("orafce DECODE") << "oracle.decode(:A, '1', 'one', 'other')"
                                       << "1"
                                       << "" << true;
        // A number beside the parameter finds no text form: the statement casts.
        QTest::newRow("NVL number") << "NVL(:A, 0)"
                                    << "5"
                                    << "" << true;
        QTest::newRow("NVL cast number") << "NVL(CAST(:A AS NUMERIC), 0)"
                                         << ""
                                         << "0" << false;
    }
    void untypedParameterInOracleFunctions()
    {
        QFETCH(QString, expr);
        QFETCH(QString, value);
        QFETCH(QString, result);
        QFETCH(bool, fails);
        const QString sql = "SELECT " + expr + " AS R FROM DUAL";
        if (fails)
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, scalar(sql, value));
        else
            QCOMPARE(scalar(sql, value), result);
    }

    void colonsThatAreNotParameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("result");
        const QStringList a{"A"};
        QTest::newRow("cast") << "SELECT :A::INTEGER + 1" << a << "6";
        QTest::newRow("literal") << "SELECT '12:30 a:b' || :A" << a << "12:30 a:b5";
        QTest::newRow("doubled quote") << "SELECT 'it''s :B' || :A" << a << "it's :B5";
        QTest::newRow("quoted name") << "SELECT \"x:y\".V FROM (SELECT :A AS V) \"x:y\"" << a << "5";
        QTest::newRow("dollar quote") << "SELECT $$:B$$ || :A" << a << ":B5";
        QTest::newRow("line comment") << "SELECT :A -- :B\n" << a << "5";
        QTest::newRow("block comment") << "SELECT /* :B */ :A" << a << "5";
        QTest::newRow("array slice") << "SELECT CAST((ARRAY[4,5,6])[2:3] AS TEXT) || :A" << a << "{5,6}5";
    }
    void colonsThatAreNotParameters()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        QFETCH(QString, result);
        Query q(&db());
        q.setSql(sql);
        QCOMPARE(q.paramNames(), names);
        q.bind(u"A", "5").open();
        QCOMPARE(q.fields(0).asString(), result);
    }

    void numbersReadExactly_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        const QString money = "SELECT CAST(:A AS NUMERIC(15, 2))";
        QTest::newRow("scale dropped") << money << "12.50"
                                       << "12.5";
        QTest::newRow("whole") << money << "100.00"
                               << "100";
        QTest::newRow("negative") << money << "-0.50"
                                  << "-0.5";
        QTest::newRow("zero") << money << "0"
                              << "0";
        QTest::newRow("no fraction zeros") << "SELECT CAST(:A AS NUMERIC)"
                                           << "1000"
                                           << "1000";
        // 2^53 + 1.5: a double has no such value
        QTest::newRow("sum past 2^53") << "SELECT SUM(CAST(:A AS NUMERIC)) FROM GENERATE_SERIES(1, 2)"
                                       << "4503599627370496.75"
                                       << "9007199254740993.5";
        QTest::newRow("bigint past 2^53") << "SELECT CAST(:A AS BIGINT) * 3"
                                          << "3002399751580331"
                                          << "9007199254740993";
    }
    void numbersReadExactly()
    {
        QFETCH(QString, sql);
        QFETCH(QString, value);
        QFETCH(QString, text);
        Query q(&db());
        q.setSql(sql);
        q.bind(u"A", value).open();
        QCOMPARE(q.fields(0).asString(), text);
        QCOMPARE(q.fields(0).asDecimal().toString(), text);
        if (!text.contains(u'.'))
            QCOMPARE(q.fields(0).asInt64(), text.toLongLong());
    }

    void procedureErrorRollsBack_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("committed");
        QTest::newRow("all good") << QStringList{"a", "b", "c"} << ""
                                  << "K1,K2,K3";
        QTest::newRow("second refused") << QStringList{"a", "BAD", "c"} << "잘못된 값입니다."
                                        << "";
        QTest::newRow("last refused") << QStringList{"a", "b", "BAD"} << "잘못된 값입니다."
                                      << "";
    }
    void procedureErrorRollsBack()
    {
        // The save convention: one transaction, one call per row, and the first error
        // text rolls everything back.
        QFETCH(QStringList, values);
        QFETCH(QString, error);
        QFETCH(QString, committed);
        const int owner = 0;
        QString msg;
        {
            Transaction tx(db(), &owner);
            QVERIFY(tx.owns());
            for (int i = 0; i < values.size() && msg.isEmpty(); ++i)
                msg = saveProbe(QStringLiteral("K%1").arg(i + 1), values[i], "1000");
            if (msg.isEmpty())
                tx.commit();
            else
                tx.rollback();
        }
        QCOMPARE(msg, error);
        QVERIFY(!db().inTransaction());
        QCOMPARE(keysCommitted(), committed);
        QCOMPARE(keysHere(), committed);
    }

    void joinedTransactionLeavesEndToOwner_data()
    {
        QTest::addColumn<QString>("innerEnd");
        QTest::newRow("commit") << "commit";
        QTest::newRow("rollback") << "rollback";
        QTest::newRow("scope") << "scope";
    }
    void joinedTransactionLeavesEndToOwner()
    {
        QFETCH(QString, innerEnd);
        const int screen = 0, popup = 0;
        Transaction outer(db(), &screen);
        {
            Transaction inner(db(), &popup);
            QVERIFY(!inner.owns());
            insertProbe("K1");
            if (innerEnd == "commit")
                inner.commit();
            else if (innerEnd == "rollback")
                inner.rollback();
        }
        QVERIFY(db().inTransaction());
        QCOMPARE(db().transactionOwner(), &screen);
        QCOMPARE(keysHere(), "K1");
        QCOMPARE(keysCommitted(), "");
        outer.commit();
        QCOMPARE(keysCommitted(), "K1");
    }

    void tolerateKeepsTransactionUsable()
    {
        const int owner = 0;
        Transaction tx(db(), &owner);
        insertProbe("K1");
        QVERIFY(!db().tolerate([&] { insertProbe("K1"); })); // duplicate key
        QVERIFY(db().tolerate([&] { insertProbe("K2"); }));
        insertProbe("K3");
        tx.commit();
        QCOMPARE(keysCommitted(), "K1,K2,K3");
    }

    void tolerateOutsideTransaction()
    {
        insertProbe("K1");
        QVERIFY(!db().tolerate([&] { insertProbe("K1"); }));
        insertProbe("K2");
        QCOMPARE(keysCommitted(), "K1,K2");
    }

    void commitAfterUncaughtFailureIsRefused()
    {
        // A failed statement the caller swallowed without tolerate has aborted the
        // transaction: the commit must not pass for a save.
        const int owner = 0;
        Transaction tx(db(), &owner);
        insertProbe("K1");
        try {
            insertProbe("K1");
        } catch (const EDatabaseError &) {
        }
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, tx.commit());
        QVERIFY(!db().inTransaction());
        QCOMPARE(keysCommitted(), "");
        insertProbe("K2"); // the session is usable again
        QCOMPARE(keysCommitted(), "K2");
    }

    // A tolerated call costs no round trip of its own: its savepoint goes out with its
    // first statement and its release with the next one (its rollback and release
    // together when it failed); the transaction's id goes out with COMMIT.
    void toleratedCallRoundTrips_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("roundTrips"); // from BEGIN to COMMIT
        QTest::newRow("call stored") << false << 4;
        QTest::newRow("call refused") << true << 6;
    }
    void toleratedCallRoundTrips()
    {
        QFETCH(bool, fails);
        QFETCH(int, roundTrips);
        QTemporaryDir dir;
        const QByteArray path = dir.filePath(QStringLiteral("trace")).toLocal8Bit();
        FILE *trace = fopen(path.constData(), "w");
        QVERIFY(trace);
        PQtrace(db().handle(), trace);
        PQsetTraceFlags(db().handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
        const int owner = 0;
        {
            Transaction tx(db(), &owner);
            if (fails)
                insertProbe("K1");
            QCOMPARE(db().tolerate([&] { insertProbe("K1"); }), !fails); // a duplicate key when it fails
            insertProbe("K2");
            tx.commit();
        }
        PQuntrace(db().handle());
        fclose(trace);
        QCOMPARE(keysCommitted(), "K1,K2");
        QFile f(QString::fromLocal8Bit(path));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList sent =
            QString::fromUtf8(f.readAll()).split(u'\n').filter(QRegularExpression("^F\t.*\tSync"));
        QCOMPARE(sent.size(), roundTrips);
    }

    // Rows read as they come: a stream hands them out in batches, keeps what another
    // statement made it read ahead (in or out of a transaction), and one dropped half-way
    // stops its statement on the server and leaves the session usable.
    void streamedRows_data()
    {
        QTest::addColumn<QString>("between"); // what happens after the first ten rows
        QTest::addColumn<int>("rows");
        QTest::newRow("read to the end") << "" << 3000;
        QTest::newRow("another statement meanwhile") << "statement" << 3000;
        QTest::newRow("a save meanwhile") << "save" << 3000;
        QTest::newRow("dropped") << "drop" << 50000000; // read to its end, it would take minutes
    }
    void streamedRows()
    {
        QFETCH(QString, between);
        QFETCH(int, rows);
        Query q(&db());
        q.setSql(
            "SELECT G AS N, CAST(G * 0.5 AS NUMERIC(12, 2)) AS HALF FROM generate_series(1, CAST(:ALAST AS INTEGER)) G");
        q.bind(u"ALAST", QString::number(rows));
        std::unique_ptr<RowStream> stream = q.openStream();
        DataSet got;
        QCOMPARE(stream->fetch(got, 10), 10);
        QCOMPARE(got.fields().at(1).name, "HALF");
        if (between == "statement") {
            QCOMPARE(scalar("SELECT 'other'"), "other");
        } else if (between == "save") {
            const int owner = 0;
            Transaction tx(db(), &owner);
            insertProbe("K1");
            tx.commit();
            QCOMPARE(keysCommitted(), "K1");
        } else if (between == "drop") {
            stream.reset();
            QCOMPARE(scalar("SELECT 'after'"), "after");
            return;
        }
        while (!stream->atEnd())
            stream->fetch(got, 1000);
        QCOMPARE(got.recordCount(), rows);
        QCOMPARE(got.value(0, 0), "1");
        QCOMPARE(got.value(2, 1), "1.5");
        QCOMPARE(got.value(3, 1), "2");
        QCOMPARE(got.value(rows - 1, 0), QString::number(rows));
        QCOMPARE(scalar("SELECT 'after'"), "after");
    }

    // A value equal to the one above it reads the same, shared or not: NULL and empty
    // text apart, numbers with their scale dropped; a value whose bytes begin the one
    // above's reads as itself. Read at once or streamed row by row, in one block a row
    // or each value on its own.
    void valuesLikeTheRowAbove_data()
    {
        QTest::addColumn<QString>("values"); // rows of (order, K, N)
        QTest::addColumn<QStringList>("k");
        QTest::addColumn<QStringList>("n");
        QTest::addColumn<int>("batch"); // 0: read at once
        QTest::addColumn<bool>("block");
        const struct
        {
            const char *name, *values;
            QStringList k, n;
        } cases[] = {
            {"equal to the one above",
             "(1, 'a', 1.50), (2, 'a', 1.50), (3, NULL, 1.5), (4, '', NULL), (5, '', 2.00), (6, NULL, NULL), (7, 'a', 2)",
             {"a", "a", "<null>", "", "", "<null>", "a"},
             {"1.5", "1.5", "1.5", "<null>", "2", "<null>", "2"}},
            {"a prefix of the one above",
             "(1, 'abc', 12.50), (2, 'ab', 12), (3, 'a', 1), (4, 'ab', 12.5), (5, '', 12.500), (6, 'abc', 0)",
             {"abc", "ab", "a", "ab", "", "abc"},
             {"12.5", "12", "1", "12.5", "12.5", "0"}},
        };
        const std::pair<int, const char *> batches[] = {
            {0, "at once"}, {1, "streamed one by one"}, {2, "streamed in twos"}};
        for (const auto &c : cases)
            for (const auto &[batch, how] : batches)
                for (const bool block : {true, false})
                    QTest::addRow("%s, %s, %s", c.name, how, block ? "in one block" : "each on its own")
                        << QString::fromLatin1(c.values) << c.k << c.n << batch << block;
    }
    void valuesLikeTheRowAbove()
    {
        QFETCH(QString, values);
        QFETCH(QStringList, k);
        QFETCH(QStringList, n);
        QFETCH(int, batch);
        QFETCH(bool, block);
        const BlockTexts reading(block);
        Query q(&db());
        q.setSql("SELECT K, N FROM (VALUES " + values + ") V (I, K, N) ORDER BY I");
        const DataSet got = rowsRead(q, batch);
        const auto text = [](const QString &v) { return v.isNull() ? QStringLiteral("<null>") : v; };
        QCOMPARE(got.recordCount(), k.size());
        for (int r = 0; r < k.size(); ++r) {
            QCOMPARE(text(got.value(r, 0)), k[r]);
            QCOMPARE(text(got.value(r, 1)), n[r]);
        }
    }

    // The values of a row read as QString::fromUtf8 reads their bytes (a leading byte
    // order mark dropped, a numeric's trailing zeros too), each text ending in a zero as
    // any text does, and a value changed after the read changes nothing else: the row's
    // values are read into one block they share.
    void rowValuesReadAsTexts_data()
    {
        QTest::addColumn<int>("batch"); // 0: read at once
        QTest::addColumn<bool>("block");
        QTest::newRow("at once") << 0 << true;
        QTest::newRow("streamed one by one") << 1 << true;
        QTest::newRow("at once, each on its own") << 0 << false;
        QTest::newRow("streamed one by one, each on its own") << 1 << false;
    }
    void rowValuesReadAsTexts()
    {
        QFETCH(int, batch);
        QFETCH(bool, block);
        const BlockTexts reading(block);
        Query q(&db());
        q.setSql(
            "SELECT CAST(:ANAME AS TEXT) AS NAME, CAST(:AMARKED AS TEXT) AS MARKED, CAST(12.500 AS NUMERIC(9, 3)) AS AMT,"
            " CAST('' AS TEXT) AS EMPTY, CAST(NULL AS TEXT) AS NOTHING, CAST(:AWIDE AS TEXT) AS WIDE,"
            " CAST(G AS TEXT) AS N FROM generate_series(1, 2) G");
        const QByteArray name = "홍길동 A-1",
                         marked = "\xEF\xBB\xBF"
                                  "표시 ok",
                         wide = "\xF0\x9F\x8F\xA8 호텔";
        q.bind(u"ANAME", QString::fromUtf8(name))
            .bind(u"AMARKED", QChar(0xFEFF) + QStringLiteral("표시 ok"))
            .bind(u"AWIDE", QString::fromUtf8(wide));
        DataSet got = rowsRead(q, batch);
        QCOMPARE(got.recordCount(), 2);
        const QStringList expected{QString::fromUtf8(name),
                                   QString::fromUtf8(marked),
                                   "12.5",
                                   "",
                                   QString(),
                                   QString::fromUtf8(wide),
                                   "2"};
        for (int c = 0; c < expected.size(); ++c) {
            const QString &v = got.value(1, c);
            QCOMPARE(v, expected[c]);
            QCOMPARE(v.isNull(), expected[c].isNull());
            if (!v.isNull())
                QCOMPARE(v.utf16()[v.size()], u'\0');
        }
        // a value changed, in place or by its copy, leaves every other one as it was
        DataSet::Row row = got.row(1);
        row[0].append(u'X');
        row[2][0] = u'9';
        got.row(1)[6].append(QStringLiteral("00"));
        QCOMPARE(row[0], QString::fromUtf8(name) + u'X');
        QCOMPARE(row[2], "92.5");
        QCOMPARE(got.value(1, 0), QString::fromUtf8(name));
        QCOMPARE(got.value(1, 2), "12.5");
        QCOMPARE(got.value(1, 5), QString::fromUtf8(wide));
        QCOMPARE(got.value(1, 6), "200");
        QCOMPARE(got.value(0, 6), "1");
    }

    // A server error reads as the server's own words: its primary text, and its detail
    // on a second line; "ERROR:" and "CONTEXT: PL/pgSQL ..." go to the log only.
    void serverErrorReadsAsItsText_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QTest::newRow("raised") << "DO $$BEGIN RAISE EXCEPTION '잘못된 값입니다.'; END$$"
                                << "잘못된 값입니다.";
        QTest::newRow("with detail")
            << "DO $$BEGIN RAISE EXCEPTION '잘못된 값입니다.' USING DETAIL = '키 K1은 이미 있습니다.'; END$$"
            << "잘못된 값입니다.\r키 K1은 이미 있습니다.";
        QTest::newRow("inside a function") << "SELECT * FROM PR_TEST_03('', 'K', 'V', '90001', 'x')"
                                           << "중복 처리 방지 키가 없습니다. (PR_TEST_03)";
    }
    void serverErrorReadsAsItsText()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        try {
            db().exec(sql);
            QFAIL("not refused");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.sqlState(), "P0001");
            QVERIFY(!e.connectionLost());
        }
        QVERIFY(db().connected());
    }

    void procedureOutputsAndDefaults_data()
    {
        QTest::addColumn<bool>("setFactor");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("count");
        QTest::newRow("default") << false << ""
                                 << "3";
        QTest::newRow("given") << true << "3"
                               << "4.5";
        QTest::newRow("empty is NULL") << true << ""
                                       << "";
    }
    void procedureOutputsAndDefaults()
    {
        QFETCH(bool, setFactor);
        QFETCH(QString, factor);
        QFETCH(QString, count);
        StoredProc &p = proc();
        p.setProcName("PR_TEST_02");
        p.paramByName(u"AUPJANG_CODE").setValue("1000");
        if (setFactor)
            p.paramByName(u"AFACTOR").setValue(factor);
        p.execProc();
        QCOMPARE(p.paramByName(u"ANEXT_NO").asString(), "1000-0001");
        QCOMPARE(p.paramByName(u"ACOUNT").asString(), count);
        QCOMPARE(p.errorMsg(), "");
    }

    void procedureRefusesUnknownParameter()
    {
        StoredProc &p = proc();
        p.setProcName("PR_TEST_02");
        p.paramByName(u"AUPJANG_CODE").setValue("1000");
        p.paramByName(u"ANO_SUCH").setValue("x");
        QVERIFY_THROWS_EXCEPTION(EAppError, p.execProc());
        // another procedure starts from no parameters
        p.setProcName("PR_TEST_01");
        QCOMPARE(saveProbe("K1", "a"), "");
        QCOMPARE(keysCommitted(), "K1");
    }

    // The checked call stamps the author where the procedure takes one, leaves
    // procedures without author inputs alone, and turns AERROR_MSG into a refusal.
    // Calls queued and sent together run in order in the transaction, over several
    // batches; the first refusal or error names its call, every answer of its batch is
    // read, and the session goes on with plain statements afterwards.
    void queuedCalls_data()
    {
        QTest::addColumn<int>("bad");     // the call that fails, -1 none
        QTest::addColumn<QString>("how"); // its value and amount
        QTest::addColumn<QString>("failure");
        QTest::newRow("all stored") << -1 << ""
                                    << "";
        QTest::newRow("refused in the second batch") << 180 << "BAD|1"
                                                     << "잘못된 값입니다.";
        QTest::newRow("error in the first batch") << 42 << "a|x"
                                                  << "invalid input syntax for type numeric: \"x\"";
    }
    void queuedCalls()
    {
        QFETCH(int, bad);
        QFETCH(QString, how);
        QFETCH(QString, failure);
        constexpr int calls = 250;
        StoredProc &p = proc();
        p.setProcName("PR_TEST_01");
        const int owner = 0;
        qsizetype done = 0, failedAt = -1;
        QString caught;
        {
            Transaction tx(db(), &owner);
            for (int i = 0; i < calls; ++i) {
                p.paramByName(u"AEDITSTATUS").setValue("2");
                p.paramByName(u"AKEY").setValue(QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')));
                p.paramByName(u"AVALUE").setValue(i == bad ? how.section(u'|', 0, 0) : QStringLiteral("a"));
                p.paramByName(u"AAMT").setValue(i == bad ? how.section(u'|', 1, 1) : QStringLiteral("1"));
                p.queueChecked({"90001", "10.0.0.1"});
            }
            QCOMPARE(p.queuedCount(), calls);
            try {
                p.execQueued([&](qsizetype n) { done = n; }, &failedAt);
                tx.commit();
            } catch (const EAppError &e) {
                caught = e.message();
                tx.rollback();
            }
        }
        QCOMPARE(caught, failure);
        QCOMPARE(p.queuedCount(), 0);
        if (bad < 0) {
            QCOMPARE(done, calls);
            QCOMPARE(scalar("SELECT COUNT(*) || ' ' || MIN(PROBE_KEY) || ' ' || MAX(PROBE_KEY) FROM T_PROBE"),
                     "250 K000 K249");
        } else {
            QCOMPARE(failedAt, bad);
            QVERIFY(done <= bad);
            QCOMPARE(scalar("SELECT COUNT(*) FROM T_PROBE"), "0");
        }
        QVERIFY(!db().inTransaction());
        QCOMPARE(scalar("SELECT 1"), "1");
    }

    // Each queued call sends the values its inputs hold when it is queued, an input left
    // empty or unset as NULL; an input with a default set in one call of a run and not in
    // another would change the statement, and is refused before anything is sent.
    void queuedCallsTakeTheirOwnValues()
    {
        StoredProc &p = proc();
        p.setProcName("PR_TEST_01");
        const int owner = 0;
        {
            Transaction tx(db(), &owner);
            const QStringList values{"a|1", "b|", "c|-"}; // "-": the amount unset
            for (int i = 0; i < values.size(); ++i) {
                p.paramByName(u"AEDITSTATUS").setValue("2");
                p.paramByName(u"AKEY").setValue(QStringLiteral("K%1").arg(i));
                p.paramByName(u"AVALUE").setValue(values[i].section(u'|', 0, 0));
                if (values[i].endsWith(u'-'))
                    p.paramByName(u"AAMT").unset();
                else
                    p.paramByName(u"AAMT").setValue(values[i].section(u'|', 1, 1));
                p.queueChecked({"90001", "10.0.0.1"});
            }
            p.execQueued();
            tx.commit();
        }
        QCOMPARE(
            scalar(
                "SELECT STRING_AGG(concat_ws('|', PROBE_KEY, PROBE_VALUE, COALESCE(PROBE_AMT::TEXT, 'NULL'),"
                " U_EMP_NO), ',' ORDER BY PROBE_KEY) FROM T_PROBE"),
            "K0|a|1.00|90001,K1|b|NULL|90001,K2|c|NULL|90001");

        p.setProcName("PR_TEST_02");
        p.paramByName(u"AUPJANG_CODE").setValue("1000");
        p.queueChecked({"90001", "10.0.0.1"});
        p.paramByName(u"AFACTOR").setValue("3");
        try {
            p.queueChecked({"90001", "10.0.0.1"});
            QFAIL("a different statement was queued");
        } catch (const EAppError &e) {
            QCOMPARE(e.message(), "PR_TEST_02: 묶음 호출의 매개변수가 서로 다릅니다.");
        }
        QCOMPARE(p.queuedCount(), 1);
        p.setProcName("PR_TEST_01");
    }

    void checkedCall()
    {
        StoredProc &p = proc();
        const WriteAuthor author{"90001", "10.1.2.3"}; // the operator proven on the session
        p.setProcName("PR_TEST_01");
        QVERIFY(p.hasInput(u"au_emp_no"));
        QVERIFY(!p.hasInput(u"AERROR_MSG")); // an output
        p.paramByName(u"AKEY").setValue("K1");
        p.paramByName(u"AVALUE").setValue("a");
        p.setEditStatus(RowStatus::Inserted);
        p.execChecked(author);
        QCOMPARE(scalar("SELECT U_EMP_NO || ' ' || U_IP FROM T_PROBE"), "90001 local");

        p.paramByName(u"AKEY").setValue("K2");
        p.paramByName(u"AVALUE").setValue("BAD");
        try {
            p.execChecked(author);
            QFAIL("no refusal");
        } catch (const EProcRefusal &e) {
            QCOMPARE(e.message(), "잘못된 값입니다.");
        }

        p.setProcName("PR_TEST_02");
        QCOMPARE(p.inputNames(), (QStringList{"AUPJANG_CODE", "AFACTOR"}));
        p.paramByName(u"AUPJANG_CODE").setValue("1000");
        p.execChecked(author);
        QCOMPARE(p.paramByName(u"ANEXT_NO").asString(), "1000-0001");
    }
};

QTEST_MAIN(TestDataAccess)
#include "tst_dataaccess.moc"
