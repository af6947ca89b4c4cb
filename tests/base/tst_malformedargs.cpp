// Every function the workstations' login may execute, called as a modified workstation calls
// it: the client's role over TCP with the operator confirmed, each input in turn given a
// malformed value (text that is no number and no date, an empty one, one longer than any
// column, a day that does not exist, a number past every amount, a control character, a
// broken list, a fraction), the other inputs as a valid call sends them: a writer with a
// valid call of its own (ValidCalls.h) from that call after its companions, so each bad
// value meets the write it would go into; any other function with the values a
// workstation sends by the input's name. The functions and their inputs come from the
// catalog, so a new function is swept by itself. Each answer is a result or a refusal in
// the system's words, never the server's own text ("invalid input syntax for type
// numeric", "value too long for type character varying"); a refusal leaves the database
// as it was, and a result stored no day that does not exist. The test-only functions of
// tests/db, which no site's database holds, are left out.
#include "ClientCalls.h"
#include "TestDb.h"
#include "ValidCalls.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QUuid>

#include <cstdio>

namespace {

// The malformed values: a name for the row's message and the value sent. "{Y}" is the
// business year, so the day that does not exist is one of this year.
struct Malformed
{
    const char *name;
    QString value;
};
const QList<Malformed> &malformed()
{
    static const QList<Malformed> m{
        {"not a number", QStringLiteral("x1")},
        {"empty", QString::fromLatin1("")},
        {"5,000 characters", QString(5000, u'X')},
        {"no such day", QStringLiteral("{Y}1332")},
        {"past every amount", QStringLiteral("1") + QString(20, u'9')},
        {"control character", QStringLiteral("a\x01z")},
        {"broken list", QStringLiteral("{1,")},
        {"fraction", QStringLiteral("1.5")},
    };
    return m;
}

// The values a workstation sends for the other inputs, by the input's name (the first
// pattern that matches): the demo's place 1001, its business date, the stay in house
// R100000001-1 in 60201 (R100000002-1 receiving a transfer), the administrator, a cash payment, a charge of a
// menu. "{T}" the business date, "{T+1}" the day after, "{KEY}" a new client key. An input none matches is
// NULL, or its default when it has one.
const QList<QPair<QRegularExpression, QString>> &baseValues()
{
    static const QList<QPair<QRegularExpression, QString>> b{
        {QRegularExpression(QStringLiteral("UPJANG(_CODE)?$")), QStringLiteral("1001")},
        {QRegularExpression(QStringLiteral("^ATO_RSV(_NO)?$")), QStringLiteral("R100000002")},
        {QRegularExpression(QStringLiteral("RSV(_NO)?$")), QStringLiteral("R100000001")},
        {QRegularExpression(QStringLiteral("MANAGE(_NO)?$")), QStringLiteral("1")},
        {QRegularExpression(QStringLiteral("^AEDITSTATUS$")), QStringLiteral("2")},
        {QRegularExpression(QStringLiteral("CHECKOUT_DATE$|DATE_TO$|^ATO_DATE$")), QStringLiteral("{T+1}")},
        {QRegularExpression(QStringLiteral("DATE$|DATE_FROM$")), QStringLiteral("{T}")},
        {QRegularExpression(QStringLiteral("SEQ(_NO)?1?$|CNT$")), QStringLiteral("1")},
        {QRegularExpression(QStringLiteral("AMT$")), QStringLiteral("1000")},
        {QRegularExpression(QStringLiteral("_YN$")), QStringLiteral("N")},
        {QRegularExpression(QStringLiteral("^ADONG_GUBUN$")), QStringLiteral("60")},
        {QRegularExpression(QStringLiteral("^A[UI]_IP$")), QStringLiteral("10.1.2.3")},
        {QRegularExpression(QStringLiteral("EMP_NO$")), QStringLiteral("90001")},
        {QRegularExpression(QStringLiteral("ROOM_TYPE$")), QStringLiteral("DX")},
        {QRegularExpression(QStringLiteral("NAME$")), QStringLiteral("홍길동")},
        {QRegularExpression(QStringLiteral("FIXTURE_GUBUN$")), QStringLiteral("11")},
        {QRegularExpression(QStringLiteral("FIXTURE_CODE$|MAID_NO$")), QStringLiteral("0001")},
        {QRegularExpression(QStringLiteral("ROOM(_NO)?$")), QStringLiteral("60201")},
        {QRegularExpression(QStringLiteral("REMARKS$|REASON$")), QStringLiteral("x")},
        {QRegularExpression(QStringLiteral("^APAY_CODE$")), QStringLiteral("110")},
        {QRegularExpression(QStringLiteral("^ARAISE_GUBUN$")), QStringLiteral("30")},
        {QRegularExpression(QStringLiteral("ITEM_STAT$")), QStringLiteral("N")},
        {QRegularExpression(QStringLiteral("^AMENU_CODE$")), QStringLiteral("D3004")},
        {QRegularExpression(QStringLiteral("^AMENU_ITEM2$")), QStringLiteral("1")},
        {QRegularExpression(QStringLiteral("^AMENU_ITEM[1-5]$|^ACHECKIN_TYPE$")), QStringLiteral("0")},
        {QRegularExpression(QStringLiteral("^ACLIENT_KEY$")), QStringLiteral("{KEY}")},
        {QRegularExpression(QStringLiteral("EMAIL$")), QStringLiteral("guest@example.com")},
    };
    return b;
}

// The system's words: a message with Korean in it.
bool systemWords(const QString &m)
{
    static const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
    return hangul.match(m).hasMatch();
}

// The connection warns of every error it meets; the sweep meets thousands on purpose.
QtMessageHandler g_next = nullptr;
void quietDatabaseErrors(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("database error")))
        return;
    g_next(type, context, message);
}

// The functions tests/db defines (test fixtures set up in test databases only).
QStringList testOnlyFunctions()
{
    static const QRegularExpression create(
        QStringLiteral("CREATE\\s+(?:OR\\s+REPLACE\\s+)?FUNCTION\\s+([A-Za-z0-9_.]+)\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const QDir dir(TestDb::sourceDir() + QStringLiteral("/tests/db"));
    for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = create.globalMatch(text); it.hasNext();)
            names << it.next().captured(1).toLower();
    }
    return names;
}

struct Input
{
    QString name; // upper case; empty for an unnamed input
    QString type;
    bool hasDefault = false;
};

} // namespace

class TestMalformedArgs : public QObject
{
    Q_OBJECT

    QString m_service;
    std::unique_ptr<Connection> m_c;
    ClientCalls m_calls{[this]() -> Connection & { return *m_c; }};
    QList<QPair<QString, QList<Input>>> m_functions; // signature, inputs
    QSet<QString> m_refusing;                        // the signatures with an AERROR_MSG output
    QSet<QString> m_volatile;                        // the signatures that may write
    QHash<QString, QString> m_dateChecks; // by table: the query counting its days that do not exist
    QHash<QString, qint64> m_badDates;    // by table: those days in the demo's rows
    qint64 m_ms = 0;
    int m_callCount = 0;

    // The rows the transaction has written so far (taken back or not), by table.
    QHash<QString, qint64> written()
    {
        DataSet ds;
        m_c->exec(QStringLiteral("EXECUTE malformed_written"), {}, &ds);
        QHash<QString, qint64> out;
        for (int r = 0; r < ds.recordCount(); ++r)
            out.insert(ds.value(r, 0), ds.value(r, 1).toLongLong());
        return out;
    }

    // The columns holding a day (YYYYMMDD) of the tables written since `before` that hold
    // more days that do not exist than the demo's rows.
    QStringList malformedDates(const QHash<QString, qint64> &before, const QHash<QString, qint64> &now)
    {
        QStringList out;
        for (auto [table, count] : now.asKeyValueRange())
            if (count != before.value(table) && m_dateChecks.contains(table)) {
                DataSet ds;
                m_c->exec(m_dateChecks.value(table), {}, &ds);
                for (int r = 0; r < ds.recordCount(); ++r)
                    if (ds.value(r, 1).toLongLong() > m_badDates.value(table + u'.' + ds.value(r, 0)))
                        out << table + u'.' + ds.value(r, 0);
            }
        return out;
    }

    QString resolve(QString v)
    {
        if (v == u"{KEY}") // a key of its own for each call, as each save of a screen
            return QUuid::createUuid().toString(QUuid::WithoutBraces);
        v.replace(QLatin1String("{Y}"), m_calls.date(QStringLiteral("1001")).left(4));
        return m_calls.resolve(v);
    }

private slots:
    void initTestCase()
    {
        g_next = qInstallMessageHandler(quietDatabaseErrors);
        m_service = TestDb::freshDatabase();
        m_c = TestDb::clientConnection(TestDb::tcpService(m_service), QStringLiteral("admin01"));
        // (a refused payment may have taken its client key first: the key goes with the
        // caller's transaction, which rolls the refusal back, and only ever stands for
        // that one save)
        const QString tables = m_calls.firstValue(QStringLiteral(
            "SELECT '{' || string_agg(C.oid::TEXT, ',') || '}' FROM pg_class C WHERE C.relkind IN ('r', 'p')"
            " AND C.relnamespace IN ('public'::regnamespace, 'secure'::regnamespace)"
            " AND C.relname <> 'zz_client_key'"));
        m_c->exec(QStringLiteral(
                      "PREPARE malformed_written AS SELECT upper(T::REGCLASS::TEXT), N FROM"
                      " (SELECT T, pg_stat_get_xact_tuples_inserted(T) + pg_stat_get_xact_tuples_updated(T)"
                      "  + pg_stat_get_xact_tuples_deleted(T) AS N FROM unnest('%1'::OID[]) T) X WHERE N > 0")
                      .arg(tables));
        // the columns that hold a day as text, YYYYMMDD, in the tables the login may read
        // (what a procedure writes there it reads again), and the demo's values there that
        // are no day: by their shape, so the scan of each table written after a call is cheap
        DataSet days;
        m_c->exec(
            QStringLiteral(
                "SELECT upper(C.oid::REGCLASS::TEXT),"
                " 'ARRAY[' || string_agg(quote_literal(upper(A.attname)), ', ' ORDER BY A.attnum) || ']',"
                " 'ARRAY[' || string_agg('count(*) FILTER (WHERE ' || quote_ident(A.attname) || ' <> '''''"
                "   || ' AND ' || quote_ident(A.attname)"
                "   || ' !~ ''^[0-9]{4}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$'')', ', ' ORDER BY A.attnum) || ']'"
                " FROM pg_class C JOIN pg_attribute A ON A.attrelid = C.oid"
                " WHERE C.relkind = 'r' AND C.relnamespace IN ('public'::regnamespace, 'secure'::regnamespace)"
                "   AND A.attnum > 0 AND NOT A.attisdropped AND A.attname ILIKE '%date%'"
                "   AND A.atttypid IN ('varchar'::REGTYPE, 'bpchar'::REGTYPE) AND A.atttypmod = 8 + 4"
                "   AND has_table_privilege(C.oid, 'SELECT')"
                " GROUP BY C.oid"),
            {}, &days);
        for (int r = 0; r < days.recordCount(); ++r) {
            const QString table = days.value(r, 0);
            m_dateChecks.insert(table, QStringLiteral("SELECT unnest(%2), unnest(%3) FROM %1")
                                           .arg(table, days.value(r, 1), days.value(r, 2)));
            DataSet bad;
            m_c->exec(m_dateChecks.value(table), {}, &bad);
            for (int b = 0; b < bad.recordCount(); ++b)
                m_badDates.insert(table + u'.' + bad.value(b, 0), bad.value(b, 1).toLongLong());
        }
        QVERIFY2(m_dateChecks.contains(QStringLiteral("DA020DT")),
                 qPrintable(m_dateChecks.keys().join(u',')));
        // every function of the program's schema the login may execute, with its inputs
        DataSet ds;
        m_c->exec(QStringLiteral(
                      "SELECT P.oid::regprocedure::TEXT, P.proname, COALESCE(upper(A.N), ''), "
                      " format_type(A.T, NULL), A.O > P.pronargs - P.pronargdefaults"
                      " FROM pg_proc P"
                      " LEFT JOIN LATERAL (SELECT X.N, X.T, row_number() OVER () AS O"
                      "   FROM unnest(COALESCE(P.proargnames, array_fill(NULL::TEXT, ARRAY[P.pronargs])),"
                      "               COALESCE(P.proargmodes, array_fill('i'::\"char\", ARRAY[P.pronargs])),"
                      "               COALESCE(P.proallargtypes, P.proargtypes::OID[])) AS X (N, M, T)"
                      "  WHERE X.M IN ('i', 'b', 'v')) A ON TRUE"
                      " WHERE P.pronamespace = 'public'::regnamespace AND P.prokind = 'f'"
                      "   AND P.prorettype <> 'trigger'::regtype AND has_function_privilege(P.oid, 'EXECUTE')"
                      " ORDER BY P.proname, P.oid, A.O"),
                  {}, &ds);
        const QStringList testOnly = testOnlyFunctions();
        QVERIFY(testOnly.contains(QStringLiteral("test_books_audit")));
        for (int r = 0; r < ds.recordCount(); ++r) {
            const QString sig = ds.value(r, 0);
            if (testOnly.contains(ds.value(r, 1).toLower()))
                continue;
            if (m_functions.isEmpty() || m_functions.last().first != sig)
                m_functions.append({sig, {}});
            if (!ds.value(r, 3).isEmpty())
                m_functions.last().second.append({ds.value(r, 2), ds.value(r, 3), ds.value(r, 4) == u"t"});
        }
        QVERIFY2(m_functions.size() > 200, qPrintable(QString::number(m_functions.size())));
        DataSet refusing;
        m_c->exec(
            QStringLiteral(
                "SELECT P.oid::regprocedure::TEXT FROM pg_proc P"
                " WHERE P.pronamespace = 'public'::regnamespace AND 'aerror_msg' = ANY (P.proargnames)"),
            {}, &refusing);
        for (int r = 0; r < refusing.recordCount(); ++r)
            m_refusing.insert(refusing.value(r, 0));
        // a function declared immutable or stable writes nothing: its calls need no count
        DataSet writing;
        m_c->exec(QStringLiteral("SELECT P.oid::regprocedure::TEXT FROM pg_proc P"
                                 " WHERE P.pronamespace = 'public'::regnamespace AND P.provolatile = 'v'"),
                  {}, &writing);
        for (int r = 0; r < writing.recordCount(); ++r)
            m_volatile.insert(writing.value(r, 0));
    }
    void cleanupTestCase()
    {
        qInfo("%d malformed calls of %lld functions took %lld ms", m_callCount, qint64(m_functions.size()),
              m_ms);
        m_c.reset();
        TestDb::dropAll();
    }

    // Each function the client may call has one signature for a number of inputs: an older
    // signature left beside a changed one (a number where the new one takes text) is what
    // a call by name never reaches here, yet a workstation naming the types would.
    void noOverloadLeftBehind()
    {
        DataSet ds;
        m_c->exec(QStringLiteral("SELECT string_agg(P.oid::regprocedure::TEXT, ' ') FROM pg_proc P"
                                 " WHERE P.pronamespace = 'public'::regnamespace AND P.prokind = 'f'"
                                 "   AND has_function_privilege(P.oid, 'EXECUTE')"
                                 " GROUP BY P.proname, P.pronargs HAVING count(*) > 1"),
                  {}, &ds);
        QStringList found;
        for (int r = 0; r < ds.recordCount(); ++r)
            found << ds.value(r, 0);
        QCOMPARE(found, QStringList());
    }

    // One row per function: each of its inputs given each malformed value in turn, in one
    // transaction rolled back at its end, each call in a savepoint of its own. A writer
    // with a valid call makes it first, after its companions: it is stored, so each
    // malformed value after it is the one thing that differs.
    void answersInTheSystemsWords_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_functions.size(); ++i)
            QTest::newRow(qPrintable(m_functions[i].first)) << i;
    }
    void answersInTheSystemsWords()
    {
        QFETCH(int, index);
        const QString sig = m_functions[index].first;
        const QList<Input> &inputs = m_functions[index].second;
        const QString name = sig.section(u'(', 0, 0);
        const bool refuses = m_refusing.contains(sig);
        const bool writes = m_volatile.contains(sig);
        bool named = true;
        for (const Input &in : inputs)
            named = named && !in.name.isEmpty();
        QElapsedTimer t;
        t.start();
        QStringList faults;
        m_c->exec(QStringLiteral("BEGIN"));
        struct Ends
        {
            Connection &c;
            ~Ends() { c.exec(QStringLiteral("ROLLBACK")); }
        } ends{*m_c};
        // the values of the inputs not swept: the valid call's (its companions made), or
        // those a workstation sends by the input's name
        const QStringList valid = validCallTable().value(name.toUpper());
        QHash<QString, QString> base;
        if (!valid.isEmpty()) {
            const ValidSteps steps = splitSteps(valid);
            for (const QString &step : steps.before) {
                const QString answer = m_calls.call(step, [this](const QString &v) { return resolve(v); });
                QVERIFY2(answer.isEmpty(), qPrintable(QStringLiteral("the valid call before was refused: ") +
                                                      step + QStringLiteral(": ") + answer));
            }
            base = ClientCalls::parse(steps.own);
            for (QString &v : base)
                v = resolve(v);
            base.insert(QStringLiteral("ACLIENT_KEY"), QStringLiteral("{KEY}"));
            base.insert(QStringLiteral("AU_IP"), QStringLiteral("10.1.2.3"));
        } else {
            for (const Input &in : inputs)
                for (const auto &[pattern, value] : baseValues())
                    if (!in.name.isEmpty() && pattern.match(in.name).hasMatch()) {
                        base.insert(in.name, value == u"{KEY}" ? value : resolve(value));
                        break;
                    }
        }
        QHash<QString, qint64> counts = written();
        // the valid call alone first (swept -1), then each input with each malformed value
        static const Malformed none{"valid call", QString()};
        for (int swept = valid.isEmpty() ? 0 : -1; swept < inputs.size(); ++swept) {
            for (const Malformed &m : swept < 0 ? QList<Malformed>{none} : malformed()) {
                QStringList args;
                std::vector<QString> params;
                for (int i = 0; i < inputs.size(); ++i) {
                    const Input &in = inputs[i];
                    const bool given = i == swept || base.contains(in.name);
                    const QString value = i == swept ? resolve(m.value) : resolve(base.value(in.name));
                    if (!given && in.hasDefault && named)
                        continue;
                    const QString slot = given ? (params.push_back(value),
                                                  QStringLiteral("$") + QString::number(params.size()))
                                               : QStringLiteral("NULL");
                    args << (named ? in.name + QStringLiteral(" => ") + slot : slot);
                }
                const QString call = QStringLiteral("SELECT * FROM %1(%2)").arg(name, args.join(u','));
                const QString what =
                    swept < 0 ? QStringLiteral("the valid call: ")
                              : QStringLiteral("%1 %2: ").arg(inputs[swept].name.isEmpty()
                                                                  ? QStringLiteral("$%1").arg(swept + 1)
                                                                  : inputs[swept].name,
                                                              QString::fromLatin1(m.name));
                m_c->exec(QStringLiteral("SAVEPOINT malformed"));
                QElapsedTimer callTime;
                callTime.start();
                ++m_callCount;
                try {
                    DataSet ds;
                    m_c->exec(call, params, &ds);
                    const int f = ds.fieldIndex(u"AERROR_MSG");
                    const QString refusal = ds.isEmpty() || f < 0 ? QString() : ds.value(0, f);
                    const QHash<QString, qint64> now = writes ? written() : counts;
                    if (swept < 0 && !refusal.isEmpty())
                        faults << what + QStringLiteral("refused: ") + refusal.left(120);
                    else if (!refusal.isEmpty() && !systemWords(refusal))
                        faults << what + QStringLiteral("refused in other words: ") + refusal.left(120);
                    // only a procedure that refuses in AERROR_MSG answers a refusal with rows it wrote
                    else if (!refusal.isEmpty() && refuses && now != counts)
                        faults << what + QStringLiteral("refused, yet wrote: ") + refusal.left(120);
                    else if (refusal.isEmpty())
                        for (const QString &column : malformedDates(counts, now))
                            faults << what + QStringLiteral("stored a day that does not exist in ") + column;
                    counts = now;
                } catch (const EDatabaseError &e) {
                    const QString text = ClientCalls::primary(e);
                    if (e.connectionLost())
                        QFAIL(qPrintable(what + QStringLiteral("the session ended: ") + text));
                    if (e.sqlState() != u"P0001" || !systemWords(text))
                        faults << what + e.sqlState() + u' ' + text.left(120);
                    m_c->exec(QStringLiteral("ROLLBACK TO SAVEPOINT malformed"));
                    if (writes)
                        counts = written();
                }
                m_c->exec(QStringLiteral("ROLLBACK TO SAVEPOINT malformed"));
                // a password compared counts an attempt of this address and waits for the
                // ones before it: the count starts again, so the sweep never waits long
                if (callTime.elapsed() > 100)
                    TestDb::adminExec(QStringLiteral("DELETE FROM SECURE.ZZ_PASSWORD_FAIL"), m_service);
            }
        }
        m_ms += t.elapsed();
        // each on a line of its own as well: a long list is cut in the failure's message
        for (const QString &f : std::as_const(faults))
            qInfo("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestMalformedArgs)
#include "tst_malformedargs.moc"
