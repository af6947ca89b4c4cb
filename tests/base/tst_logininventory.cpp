// The workstations' login against its inventory (docs/security.md, "The login's
// inventory"): what the catalog grants the login and PUBLIC, the login's attributes and
// defaults, read as the login over TCP. Anything the inventory does not name fails.
#include "TestDb.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// The inventory's lines: key → its lines' words after the key, one list per line.
using Inventory = QMultiMap<QString, QStringList>;

Inventory readInventory(const QString &text)
{
    Inventory out;
    const qsizetype from = text.indexOf(QLatin1String("```inventory\n"));
    if (from < 0)
        return out;
    const qsizetype to = text.indexOf(QLatin1String("```"), from + 13);
    for (const QString &line : text.mid(from + 13, to - from - 13).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString key = words.takeFirst();
        out.insert(key, words);
    }
    return out;
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList rows(Connection &c, const QString &sql, const std::vector<QString> &params = {})
{
    DataSet ds;
    c.exec(sql, params, &ds);
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.field(0).asString();
    return out;
}

// Whether a name matches one of the inventory's words: a word beginning with '^' (or a
// lone '.') is a pattern, any other the name itself.
bool named(const QString &name, const QStringList &words)
{
    for (const QString &w : words) {
        if (w.startsWith(u'^') || w == u".") {
            if (QRegularExpression(w, QRegularExpression::CaseInsensitiveOption).match(name).hasMatch())
                return true;
        } else if (w.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestLoginInventory : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkstation> m_ws;
    std::unique_ptr<Connection> m_login;
    Inventory m_inv;

    Connection &login() { return *m_login; }
    QStringList words(const QString &key) const { return m_inv.value(key); }
    // the lines of a key whose first word is `first`, without it
    QList<QStringList> linesOf(const QString &key) const
    {
        QList<QStringList> out = m_inv.values(key);
        std::reverse(out.begin(), out.end());
        return out;
    }
    QStringList hiddenIn(const QString &key, const QString &schema) const
    {
        QStringList out;
        for (const QStringList &l : linesOf(key))
            if (l.value(0) == schema)
                out << l.mid(1);
        return out;
    }

private slots:
    void initTestCase()
    {
        m_inv = readInventory(readText(TestDb::sourceDir() + QStringLiteral("/docs/security.md")));
        QVERIFY2(m_inv.size() > 10, "docs/security.md holds no inventory");
    }
    void init()
    {
        m_ws = std::make_unique<TestWorkstation>();
        m_login = TestDb::clientConnection(TestDb::tcpService(m_ws->service));
    }
    void cleanup()
    {
        m_login.reset();
        m_ws.reset();
    }
    void cleanupTestCase() { TestDb::dropAll(); }

    // No attribute but the inventory's, a member of no role.
    void roleAttributes()
    {
        const QList<QStringList> attributes = linesOf("attribute");
        QVERIFY(attributes.size() >= 7);
        QStringList wrong;
        for (const QStringList &a : attributes) {
            const QString value =
                rows(login(), QStringLiteral("SELECT %1::TEXT FROM pg_roles WHERE rolname = current_user")
                                  .arg(a.value(0)))
                    .value(0);
            if (value != a.value(1))
                wrong << a.value(0) + u'=' + value;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));
        QCOMPARE(words("member-of"), QStringList{"<group>"});
        QCOMPARE(
            rows(login(),
                 "SELECT roleid::regrole::TEXT FROM pg_auth_members WHERE member = current_user::regrole"),
            QStringList{TestDb::groupRole()});
        // the group role logs in nowhere; no role has a password a server line could ask
        for (const QStringList &a : linesOf("group-attribute"))
            QCOMPARE(rows(login(),
                          QStringLiteral("SELECT %1::TEXT FROM pg_roles WHERE rolname = $1").arg(a.value(0)),
                          {TestDb::groupRole()}),
                     QStringList{a.value(1)});
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_authid WHERE rolname IN ('%1', '%2')"
                                             " AND rolpassword IS NOT NULL")
                                  .arg(TestDb::groupRole(), TestDb::clientUser())),
            QStringLiteral("0"));
    }

    // The login's defaults are the session file's, in no database other ones; the
    // database's own defaults are the set-up's.
    void roleSettings()
    {
        QCOMPARE(words("settings"), QStringList{"db/session.conf"});
        QStringList expected;
        const QRegularExpression line(QStringLiteral("^(session|role)[ \\t]+([A-Za-z0-9_.]+)[ \\t]+(\\S+)"),
                                      QRegularExpression::MultilineOption);
        for (auto m = line.globalMatch(readText(TestDb::sourceDir() + QStringLiteral("/db/session.conf")));
             m.hasNext();) {
            const auto hit = m.next();
            expected << hit.captured(2) + u'=' + hit.captured(3);
        }
        QVERIFY(expected.size() >= 6);
        expected.sort();
        // read as the administrator: the login's rows in every database of the cluster
        const QString role = TestDb::clientUser();
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral("SELECT string_agg(C, ',' ORDER BY C) FROM pg_db_role_setting S,"
                               " unnest(S.setconfig) C WHERE S.setrole = '%1'::regrole AND S.setdatabase = 0")
                    .arg(role)),
            expected.join(u','));
        // in the database the set-up wrote and in this case's copy of it: the other suites'
        // copies of the cluster come and go with settings of their own cases
        const QString own = rows(login(), "SELECT current_database()").value(0);
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT COUNT(*) FROM pg_db_role_setting WHERE setrole = '%1'::regrole"
                                    " AND setdatabase IN (SELECT oid FROM pg_database"
                                    " WHERE datname IN ('%2', '%3'))")
                         .arg(role, own, qEnvironmentVariable("ROOM_TEMPLATE", "room_tmpl"))),
                 QString("0"));
        // the group role has none (a group's defaults reach no member)
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT COUNT(*) FROM pg_db_role_setting WHERE setrole = '%1'::regrole")
                         .arg(TestDb::groupRole())),
                 QString("0"));
        const QStringList database = words("database-setting");
        QStringList unnamed;
        for (const QString &s :
             rows(login(), "SELECT split_part(C, '=', 1) FROM pg_db_role_setting S, unnest(S.setconfig) C"
                           " WHERE S.setrole = 0 AND S.setdatabase = (SELECT oid FROM pg_database"
                           " WHERE datname = current_database())"))
            if (!named(s, database))
                unnamed << s;
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    }

    // The database, the schemas, the tables and sequences: what the login holds on each,
    // against the inventory's lines.
    void databaseSchemasAndTables()
    {
        QCOMPARE(rows(login(),
                      "SELECT string_agg(P, ' ') FROM unnest(ARRAY['CONNECT', 'CREATE', 'TEMPORARY']) P"
                      " WHERE has_database_privilege(current_database(), P)"),
                 QStringList{words("database").join(u' ')});
        QCOMPARE(rows(login(), "SELECT nspname FROM pg_namespace WHERE has_schema_privilege(oid, 'USAGE')"
                               " AND nspname !~ '^pg_(toast|temp_)' ORDER BY 1"),
                 [&] {
                     QStringList s = words("schema");
                     s.sort();
                     return s;
                 }());
        QCOMPARE(rows(login(), "SELECT nspname FROM pg_namespace WHERE has_schema_privilege(oid, 'CREATE')"),
                 QStringList());
        // every relation the login may read or write, by schema and kind
        QStringList unnamed;
        const QList<QStringList> tables = linesOf("table"), sequences = linesOf("sequence");
        const QStringList hidden = words("table-hidden");
        DataSet ds;
        login().exec(
            "SELECT N.nspname, C.relname, C.relkind::TEXT,"
            " (SELECT string_agg(P, ' ') FROM unnest(ARRAY['SELECT', 'INSERT', 'UPDATE', 'DELETE', 'TRUNCATE',"
            " 'REFERENCES', 'TRIGGER']) P WHERE has_table_privilege(C.oid, P))"
            " FROM pg_class C JOIN pg_namespace N ON N.oid = C.relnamespace"
            " WHERE C.relkind IN ('r', 'v', 'm', 'p', 'f', 'S') AND N.nspname !~ '^pg_(toast|temp_)'"
            " AND has_schema_privilege(N.oid, 'USAGE')",
            {}, &ds);
        int readable = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString schema = ds.field(0).asString(), name = ds.field(1).asString();
            const QString rights = ds.field(3).asString();
            if (rights.isEmpty())
                continue;
            const auto &lines = ds.field(2).asString() == u"S" ? sequences : tables;
            bool ok = false;
            for (const QStringList &l : lines)
                ok = ok || (l.value(0) == schema && (l.value(1) == u"*" || l.value(1) == name) &&
                            rights == l.mid(2).join(u' '));
            if (!ok)
                unnamed << schema + u'.' + name + u'=' + rights;
            ++readable;
        }
        QVERIFY(readable > 100);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
        // the hidden columns (their tables readable by column only) and no other
        QStringList columns = rows(
            login(), "SELECT C.relname || '.' || A.attname FROM pg_attribute A JOIN pg_class C ON C.oid ="
                     " A.attrelid WHERE C.relnamespace = 'public'::regnamespace AND C.relkind IN ('r', 'v')"
                     " AND A.attnum > 0 AND NOT A.attisdropped"
                     " AND NOT has_column_privilege(A.attrelid, A.attnum, 'SELECT') ORDER BY 1");
        QStringList expected = hidden;
        expected.sort();
        QCOMPARE(columns, expected);
    }

    // The functions the login may execute, by schema: those the inventory names, not one
    // of those it hides; a schema it does not name gives none.
    void executableFunctions()
    {
        QMap<QString, QStringList> allowed;
        for (const QStringList &l : linesOf("function"))
            allowed[l.value(0)] += l.mid(1);
        DataSet ds;
        login().exec(
            "SELECT N.nspname, P.proname FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace"
            " WHERE has_function_privilege(P.oid, 'EXECUTE') AND has_schema_privilege(N.oid, 'USAGE')",
            {}, &ds);
        QSet<QString> unnamed;
        int executable = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString schema = ds.field(0).asString(), name = ds.field(1).asString();
            ++executable;
            if (!allowed.contains(schema) || !named(name, allowed[schema]) ||
                named(name, hiddenIn("function-hidden", schema)))
                unnamed.insert(schema + u'.' + name);
        }
        QVERIFY(executable > 1000);
        QStringList sorted = unnamed.values();
        sorted.sort();
        QVERIFY2(sorted.isEmpty(), qPrintable(sorted.join(u' ')));
        // every hidden one exists, so the list cannot rot
        for (const QStringList &l : linesOf("function-hidden"))
            for (const QString &w : l.mid(1))
                QVERIFY2(
                    !rows(login(),
                          "SELECT 1 FROM pg_proc WHERE pronamespace = $1::regnamespace AND proname ~* $2",
                          {l.value(0), w.startsWith(u'^') ? w : u'^' + w + u'$'})
                         .isEmpty(),
                    qPrintable(l.value(0) + u'.' + w + QStringLiteral(" is hidden but does not exist")));
    }

    // What PUBLIC, every role of the cluster, holds on the database and on the project's
    // functions.
    void whatPublicKeeps()
    {
        QCOMPARE(rows(login(),
                      "SELECT string_agg(A.privilege_type, ' ' ORDER BY A.privilege_type) FROM pg_database D,"
                      " aclexplode(COALESCE(D.datacl, acldefault('d', D.datdba))) A"
                      " WHERE D.datname = current_database() AND A.grantee = 0"),
                 QStringList{words("public-database").join(u' ')});
        QCOMPARE(words("public-function"), (QStringList{"public", "-"}));
        QCOMPARE(
            rows(
                login(),
                "SELECT P.proname FROM pg_proc P, aclexplode(COALESCE(P.proacl, acldefault('f', P.proowner))) A"
                " WHERE P.pronamespace = 'public'::regnamespace AND P.proname ~* '^(pr|fn)_' AND A.grantee = 0"),
            QStringList());
        // nor the catalog's functions the login may not execute
        for (const QString &w : hiddenIn("function-hidden", "pg_catalog"))
            QCOMPARE(
                rows(
                    login(),
                    "SELECT P.proname FROM pg_proc P, aclexplode(COALESCE(P.proacl, acldefault('f', P.proowner))) A"
                    " WHERE P.pronamespace = 'pg_catalog'::regnamespace AND P.proname ~* $1 AND A.grantee = 0",
                    {w.startsWith(u'^') ? w : u'^' + w + u'$'}),
                QStringList());
    }

    // The session's encryption over TCP is the inventory's.
    void sessionEncryption()
    {
        QCOMPARE(rows(login(), "SELECT ssl::TEXT FROM pg_stat_ssl WHERE pid = pg_backend_pid()"),
                 words("session-ssl"));
    }
};

QTEST_MAIN(TestLoginInventory)
#include "tst_logininventory.moc"
