// A save whose connection is lost is never reported as saved: a session ended between
// two statements of a save, or while its COMMIT runs, and a keyed write retried.
#include "ModalScript.h"
#include "RaceThread.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/PopupSave.h"
#include "platform/ClientKey.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QFile>
#include <QIODevice>
#include <QLatin1String>
#include <QTest>

#include <libpq-fe.h>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/socket.h>

namespace {

const QString TxLost = QStringLiteral("데이터베이스와의 연결이 끊어져 진행 중이던 작업이 취소되었습니다.");
// The outage as the clerk reads it: the server cannot be reached, what became of the
// save, try again.
const QString NothingSaved =
    QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장된 내용은 없습니다."
                   "\r잠시 후 다시 시도하여 주십시요.");
const QString OutcomeUnknown =
    QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장되었는지 확인할 수 없습니다."
                   "\r잠시 후 다시 시도하여 주십시요."
                   "\r다시 저장하기 전에 직전 저장의 결과를 먼저 확인합니다.");
// The client library's own text goes to the log, not to the clerk.
void expectLogged()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^database error .*\\(connection lost\\)")));
}

Connection &db()
{
    return frmZZD000->dbsDB;
}

QString backendPid()
{
    DataSet ds;
    db().exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
    return ds.value(0, 0);
}

// How the session ends under the save: an administrator ends it (the server says so,
// SQLSTATE 57P01), or the line is cut (the client library finds the socket closed and
// no SQLSTATE at all, as after a crash of the server's backend).
enum class Cut { Terminate, Socket };

void cutSession(Cut how)
{
    if (how == Cut::Terminate)
        TestDb::adminExec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backendPid()));
    else
        ::shutdown(PQsocket(db().handle()), SHUT_RDWR);
}

void probe(const QString &key, const QString &value = QStringLiteral("V"))
{
    ExecPopupProc(QStringLiteral("PR_TEST_01"),
                  {{u"AEDITSTATUS"_qs, u"2"_qs}, {u"AKEY"_qs, key}, {u"AVALUE"_qs, value}, {u"AAMT"_qs, {}}});
}

void keyedProbe(const QString &clientKey, const QString &key)
{
    ExecPopupProc(QStringLiteral("PR_TEST_03"),
                  {{u"ACLIENT_KEY"_qs, clientKey}, {u"AKEY"_qs, key}, {u"AVALUE"_qs, u"P"_qs}});
}

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkstation> m_ws;

    QString stored()
    {
        return TestDb::adminExec(
            QStringLiteral("SELECT STRING_AGG(PROBE_KEY, ',' ORDER BY PROBE_KEY) FROM T_PROBE"),
            m_ws->service);
    }

private slots:
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_ws = std::make_unique<TestWorkstation>();
        // the administrator confirmed his password on this session before the saves
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
    }
    void cleanup() { m_ws.reset(); }

    void lostBeforeOrDuringTheSave_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("how");
        QTest::newRow("before the transaction, ended") << true << int(Cut::Terminate);
        QTest::newRow("before the transaction, line cut") << true << int(Cut::Socket);
        QTest::newRow("during it, ended") << false << int(Cut::Terminate);
        QTest::newRow("during it, line cut") << false << int(Cut::Socket);
    }
    // The session ends before the save begins, or between its first and second
    // statement: the clerk reads once, in the system's words, that nothing was saved, and
    // nothing was; the next action reconnects and saves.
    void lostBeforeOrDuringTheSave()
    {
        QFETCH(bool, before);
        QFETCH(int, how);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        const int owner = 0;
        if (before)
            cutSession(Cut(how));
        expectLogged();
        QVERIFY_THROWS_EXCEPTION(EAbort, SavePopupChanges(&owner, [&] {
                                     probe(QStringLiteral("K1"));
                                     if (!before)
                                         cutSession(Cut(how));
                                     probe(QStringLiteral("K2"));
                                 }));
        QCOMPARE(script.shown(), QStringList{NothingSaved});
        QVERIFY(!db().inTransaction());
        QCOMPARE(stored(), QString());
        // the new session has no operator on the server: the password again
        QVERIFY(ConnectDB());
        expectOperatorPassword(script, QStringLiteral("admin01"));
        SavePopupChanges(&owner, [] { probe(QStringLiteral("K3")); });
        QCOMPARE(script.pending(), 0);
        QCOMPARE(stored(), QStringLiteral("K3"));
    }

    // The server cannot be reached at all when the save starts (the session closed and
    // the server gone): the same one message, not the client library's.
    void serverUnreachable()
    {
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        // a service whose server is not there: an empty socket folder
        QTemporaryDir nowhere;
        const QByteArray services = qgetenv("PGSERVICEFILE");
        QFile file(nowhere.filePath(QStringLiteral("services.conf")));
        QVERIFY(QFile::copy(QString::fromUtf8(services), file.fileName()));
        QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
        file.write(
            QStringLiteral("\n[room_nowhere]\nhost=%1\nport=5999\ndbname=x\n").arg(nowhere.path()).toUtf8());
        file.close();
        qputenv("PGSERVICEFILE", file.fileName().toUtf8());
        auto restore = qScopeGuard([&] { qputenv("PGSERVICEFILE", services); });
        const QString service = db().service();
        db().close();
        db().setParams(QStringLiteral("room_nowhere"), TestDb::clientUser(), TestDb::clientPassword());
        QVERIFY(!ConnectDB());
        QCOMPARE(script.shown(), QStringList{QStringLiteral(
                                     "데이터베이스 서버에 연결할 수 없습니다.\r\r처리된 내용은 없습니다."
                                     "\r잠시 후 다시 시도하여 주십시요.")});
        script.clear();
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        const int owner = 0;
        QVERIFY_THROWS_EXCEPTION(EAbort, SavePopupChanges(&owner, [] { probe(QStringLiteral("K1")); }));
        QCOMPARE(script.shown(), QStringList{NothingSaved});
        restore.dismiss();
        qputenv("PGSERVICEFILE", services);
        db().setParams(service, TestDb::clientUser(), TestDb::clientPassword());
        QVERIFY(ConnectDB());
        QCOMPARE(stored(), QString());
    }

    // A step that swallows the failure and goes on (a lookup that tolerates errors)
    // must not reconnect and write the rest in autocommit; the commit refuses.
    void swallowedLossNeverRunsInAutocommit()
    {
        const int owner = 0;
        Transaction tx(db(), &owner);
        probe(QStringLiteral("K1"));
        cutSession(Cut::Terminate);
        try {
            probe(QStringLiteral("K2"));
            QFAIL("the lost session was not noticed");
        } catch (const EDatabaseError &e) {
            QVERIFY(e.connectionLost());
        }
        QVERIFY(!ConnectDB());
        QVERIFY(db().inTransaction());
        QVERIFY(db().transactionLost());
        try {
            probe(QStringLiteral("K3"));
            QFAIL("a statement ran without its transaction");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.message(), TxLost);
        }
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db().open());
        try {
            tx.commit();
            QFAIL("the commit passed without its transaction");
        } catch (const EDatabaseError &e) {
            QVERIFY(e.connectionLost());
            QCOMPARE(e.message(), TxLost);
        }
        QVERIFY(!db().inTransaction());
        QCOMPARE(stored(), QString());
        QVERIFY(ConnectDB());
    }

    // The session ends while COMMIT waits on a deferred check: the clerk is told the
    // outcome is unknown; the next save first asks the server how that one ended (here:
    // not stored) and then goes ahead.
    void lostDuringCommit()
    {
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        const QString pid = backendPid();
        std::atomic<bool> ended{false}, stop{false};
        RaceThread killer(
            [&] {
                for (int i = 0; i < 1000 && !ended && !stop; ++i) {
                    const QString hit = TestDb::adminExec(
                        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                       " WHERE pid = %1 AND wait_event = 'PgSleep' AND query = 'COMMIT'")
                            .arg(pid));
                    if (hit == QLatin1String("t"))
                        ended = true;
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            },
            [&] { stop = true; });
        const int owner = 0;
        QVERIFY_THROWS_EXCEPTION(EAbort, SavePopupChanges(&owner, [&] {
                                     probe(QStringLiteral("K1"));
                                     probe(QStringLiteral("K2"), QStringLiteral("SLOW COMMIT"));
                                 }));
        killer.join();
        QVERIFY(ended);
        QCOMPARE(script.shown(), QStringList{OutcomeUnknown});
        QVERIFY(db().earlierCommitUnknown());
        QCOMPARE(stored(), QString());
        // the ended session's transaction counts as running until its process is gone
        for (int i = 0;
             i < 500 &&
             TestDb::adminExec(
                 QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) != u"0"_qs;
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QVERIFY(ConnectDB());
        expectOperatorPassword(script, QStringLiteral("admin01"));
        SavePopupChanges(&owner, [] { probe(QStringLiteral("K3")); });
        QCOMPARE(script.pending(), 0);
        QVERIFY(!db().earlierCommitUnknown());
        QCOMPARE(stored(), QStringLiteral("K3"));
    }

    // A keyed write sent again with the same key (the clerk's retry) is posted once; the
    // next action's new key posts again.
    void keyedWritePostsOnce()
    {
        ClientKey key;
        const int owner = 0;
        SavePopupChanges(&owner, [&] { keyedProbe(key.key(), QStringLiteral("P1")); });
        SavePopupChanges(&owner, [&] { keyedProbe(key.key(), QStringLiteral("P1")); });
        QCOMPARE(stored(), QStringLiteral("P1"));
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM ZZ_CLIENT_KEY"), m_ws->service),
                 u"1"_qs);
        key.done();
        SavePopupChanges(&owner, [&] { keyedProbe(key.key(), QStringLiteral("P2")); });
        QCOMPARE(stored(), QStringLiteral("P1,P2"));
    }

    // A key is taken only with the write it guards: a save that failed leaves it free.
    void failedKeyedWriteLeavesTheKeyFree()
    {
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        ClientKey key;
        const int owner = 0;
        QVERIFY_THROWS_EXCEPTION(EAbort, SavePopupChanges(&owner, [&] {
                                     keyedProbe(key.key(), QStringLiteral("P1"));
                                     cutSession(Cut::Terminate);
                                     probe(QStringLiteral("K2"));
                                 }));
        QCOMPARE(stored(), QString());
        QVERIFY(ConnectDB());
        expectOperatorPassword(script, QStringLiteral("admin01"));
        SavePopupChanges(&owner, [&] { keyedProbe(key.key(), QStringLiteral("P1")); });
        QCOMPARE(script.pending(), 0);
        QCOMPARE(stored(), QStringLiteral("P1"));
    }
};

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
