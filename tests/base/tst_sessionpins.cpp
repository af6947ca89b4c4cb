// Any session of a workstation may write defaults on its own role (ALTER ROLE … SET) that
// every session it opens after would start with. The program pins at each session's start
// every setting such a default could change (those of the libraries it loads later too),
// so none of them reaches the workstation.
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QTest>

#include <libpq-fe.h>

namespace {

QStringList rowsOf(Connection &c, const QString &sql)
{
    DataSet ds;
    c.exec(sql, {}, &ds);
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList cells;
        for (int i = 0; i < ds.fieldCount(); ++i)
            cells << ds.field(i).asString();
        out << cells.join(u'|');
    }
    return out;
}

// Every setting of the server's own list (those any role may write as its default),
// with the value the session runs with (a search configuration by what it names: the
// server writes its name qualified once a statement set it).
const QString kSettings = QStringLiteral("SELECT name, CASE name WHEN 'default_text_search_config'"
                                         " THEN setting::regconfig::TEXT ELSE setting END"
                                         "  FROM pg_settings WHERE context = 'user' ORDER BY name");

// Values a default could be given, per setting, other than `pinned`: the other side of a
// switch, another of the choices, the ends of a number's range, a few texts of the kinds
// the server's text settings take (a schema, a date style, a zone, a search
// configuration, a library that does not exist, a locale).
QStringList otherValues(const QString &type, const QString &pinned, const QString &choices,
                        const QString &min, const QString &max)
{
    QStringList out;
    if (type == u"bool") {
        out << (pinned == u"on" ? QStringLiteral("off") : QStringLiteral("on"));
    } else if (type == u"enum") {
        for (const QString &c : choices.mid(1, choices.size() - 2).split(u','))
            if (c.compare(pinned, Qt::CaseInsensitive) != 0)
                out << c;
    } else if (type == u"integer" || type == u"real") {
        for (const QString &v : {max, min})
            if (!v.isEmpty() && v != pinned)
                out << v;
    } else {
        for (const char *v :
             {"pg_catalog", "SQL, DMY", "UTC", "simple", "nothere", "POSIX", "elsewhere", "all"})
            if (QString::fromLatin1(v) != pinned)
                out << QString::fromLatin1(v);
    }
    return out;
}

// The libraries the program's sessions load as they call their functions (plpgsql's and
// orafce's): their settings are on the server's list once they are loaded.
const QString kLoadLibraries = QStringLiteral("SELECT FN_DAY_OF_WEEK_TEXT('20260101'), oracle.sysdate()");

QStringList settingsOf(Connection &c)
{
    c.exec(kLoadLibraries);
    return rowsOf(c, kSettings);
}

} // namespace

class TestSessionPins : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { TestDb::dropAll(); }

    // A default of every setting the server lists as the login's to write, written by a
    // session of the login on its own role (in this case's database, so the suites running
    // beside it keep theirs), reaches no new session of a workstation: on the server's
    // socket and over the network, each starts with the values the first one had.
    void roleDefaultsReachNoWorkstation()
    {
        ModalScript script;
        TestWorkstation ws;
        QVERIFY(frmZZD000->dbsDB.connected());
        const QString db = ws.service, login = TestDb::clientUser();
        const QStringList before = settingsOf(frmZZD000->dbsDB);
        // the recorded list is the server's own, less only what no statement sets
        const QStringList pinned =
            rowsOf(frmZZD000->dbsDB, QStringLiteral("SELECT SETTING_NAME FROM FN_ZZ_SESSION_PINS()"));
        QStringList unpinned;
        for (const QString &row : before)
            if (!pinned.contains(row.section(u'|', 0, 0)))
                unpinned << row.section(u'|', 0, 0);
        for (const QString &name : unpinned)
            QVERIFY2(name.startsWith(QStringLiteral("transaction_")), qPrintable(name));

        const QStringList beforeOverNetwork = settingsOf(*TestDb::clientConnection(TestDb::tcpService(db)));
        auto writer = TestDb::clientConnection(db);
        writer->exec(kLoadLibraries);
        DataSet list;
        writer->exec(
            QStringLiteral(
                "SELECT name, setting, vartype, COALESCE(enumvals::TEXT, ''), COALESCE(min_val, ''),"
                "       COALESCE(max_val, '') FROM pg_settings WHERE context = 'user' ORDER BY name"),
            {}, &list);
        QStringList written, refused;
        for (list.first(); !list.eof(); list.next()) {
            const QString name = list.field(0).asString();
            bool done = false;
            for (const QString &value :
                 otherValues(list.field(2).asString(), list.field(1).asString(), list.field(3).asString(),
                             list.field(4).asString(), list.field(5).asString())) {
                DataSet statement;
                writer->exec(
                    QStringLiteral("SELECT format('ALTER ROLE %I IN DATABASE %I SET %I = %L', $1::TEXT,"
                                   " $2::TEXT, $3::TEXT, $4::TEXT)"),
                    {login, db, name, value}, &statement);
                if (TestDb::sqlStateOf(*writer, statement.value(0, 0)).isEmpty()) {
                    written << name;
                    done = true;
                    break;
                }
            }
            if (!done)
                refused << name;
        }
        // the login could write nearly all of them (the server refuses a few values of its
        // own: a locale it does not have)
        QVERIFY2(written.size() >= before.size() - 5, qPrintable(refused.join(u' ')));
        QVERIFY(written.contains(QStringLiteral("local_preload_libraries")));
        QVERIFY(written.contains(QStringLiteral("DateStyle")));
        QVERIFY(written.contains(QStringLiteral("default_transaction_isolation")));
        QVERIFY(written.contains(QStringLiteral("log_parameter_max_length_on_error")));
        // and those of the libraries loaded later in a session
        QVERIFY(written.contains(QStringLiteral("plpgsql.extra_errors")));
        QVERIFY(written.contains(QStringLiteral("orafce.varchar2_null_safe_concat")));

        // a session that pins nothing starts with them, when it starts at all
        const QByteArray host = qgetenv("ROOM_PGHOST"),
                         port = qEnvironmentVariable("ROOM_PGPORT", "5432").toUtf8(), name = db.toUtf8(),
                         user = login.toUtf8();
        const char *keys[] = {"host", "port", "dbname", "user", nullptr};
        const char *vals[] = {host.constData(), port.constData(), name.constData(), user.constData(),
                              nullptr};
        PGconn *raw = PQconnectdbParams(keys, vals, 0);
        const QString rawSaid = QString::fromUtf8(PQerrorMessage(raw));
        PQfinish(raw);
        QVERIFY2(rawSaid.contains(QStringLiteral("could not access file \"$libdir/plugins/")),
                 qPrintable(rawSaid));

        // the workstation's next session, on the socket, and another over the network
        frmZZD000->dbsDB.close();
        QVERIFY(ConnectDB());
        const QStringList after = settingsOf(frmZZD000->dbsDB);
        auto tcp = TestDb::clientConnection(TestDb::tcpService(db));
        const QStringList overNetwork = settingsOf(*tcp);
        TestDb::adminExec(QStringLiteral("ALTER ROLE %1 IN DATABASE %2 RESET ALL").arg(login, db));
        QCOMPARE(after, before);
        QCOMPARE(overNetwork, beforeOverNetwork);
        QVERIFY(script.shown().isEmpty());
    }
};

QTEST_MAIN(TestSessionPins)
#include "tst_sessionpins.moc"
