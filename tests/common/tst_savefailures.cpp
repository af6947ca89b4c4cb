// A save whose connection is lost is never reported as saved: a session ended between
// two statements of a save, or while its COMMIT runs, and a keyed write retried.
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/PopupSave.h"
#include "platform/ClientKey.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"

#include <QtTest>

#include <libpq-fe.h>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/socket.h>

namespace {

const QString SaveFailed = QStringLiteral("오류가 발생되었습니다.\r\r");
const QString LostSave = QStringLiteral("데이터베이스와의 연결이 끊어져 저장하지 못했습니다.\r");
const QString TxLost = QStringLiteral("데이터베이스와의 연결이 끊어져 진행 중이던 작업이 취소되었습니다.");
const QString OutcomeUnknown =
    QStringLiteral("저장 결과를 확인할 수 없습니다.\r저장하는 도중 데이터베이스와의 연결이 끊어져 저장되었는지 알 수 "
                   "없습니다.\r다음 저장 전에 직전 저장의 결과를 먼저 확인합니다.");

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
    ExecPopupProc(QStringLiteral("PR_TEST_03"), {{u"ACLIENT_KEY"_qs, clientKey}, {u"AKEY"_qs, key}, {u"AVALUE"_qs, u"P"_qs}});
}

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkstation> m_ws;

    QString stored()
    {
        return TestDb::adminExec(QStringLiteral("SELECT STRING_AGG(PROBE_KEY, ',' ORDER BY PROBE_KEY) FROM T_PROBE"),
                                 m_ws->service);
    }

private slots:
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_ws = std::make_unique<TestWorkstation>();
        OperatorEmpNo = QStringLiteral("90001");
    }
    void cleanup() { m_ws.reset(); }

    void lostBetweenTwoStatements_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("ended by the administrator") << int(Cut::Terminate);
        QTest::newRow("line cut") << int(Cut::Socket);
    }
    // The first statement is written, the session ends, the second fails: the clerk
    // reads that nothing was saved, and nothing was.
    void lostBetweenTwoStatements()
    {
        QFETCH(int, how);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        const int owner = 0;
        QVERIFY_THROWS_EXCEPTION(EAbort, SavePopupChanges(&owner, [&] {
            probe(QStringLiteral("K1"));
            cutSession(Cut(how));
            probe(QStringLiteral("K2"));
        }));
        QCOMPARE(script.shown().size(), 1);
        // then the server's or the client library's one line on the lost session
        QVERIFY2(script.shown()[0].startsWith(SaveFailed + LostSave), qPrintable(script.shown()[0]));
        QCOMPARE(script.shown()[0].count(u'\r'), 3);
        QVERIFY(!script.shown()[0].contains(QStringLiteral("ERROR:")));
        QVERIFY(!db().inTransaction());
        QCOMPARE(stored(), QString());
        // the next action reconnects and saves
        QVERIFY(ConnectDB());
        SavePopupChanges(&owner, [] { probe(QStringLiteral("K3")); });
        QCOMPARE(stored(), QStringLiteral("K3"));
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
        std::atomic<bool> ended{false};
        std::thread killer([&] {
            for (int i = 0; i < 1000 && !ended; ++i) {
                const QString hit = TestDb::adminExec(
                    QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                   " WHERE pid = %1 AND wait_event = 'PgSleep' AND query = 'COMMIT'")
                        .arg(pid));
                if (hit == QLatin1String("t"))
                    ended = true;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        const int owner = 0;
        QVERIFY_THROWS_EXCEPTION(EAbort, SavePopupChanges(&owner, [&] {
            probe(QStringLiteral("K1"));
            probe(QStringLiteral("K2"), QStringLiteral("SLOW COMMIT"));
        }));
        killer.join();
        QVERIFY(ended);
        QCOMPARE(script.shown(), QStringList{SaveFailed + OutcomeUnknown});
        QVERIFY(db().earlierCommitUnknown());
        QCOMPARE(stored(), QString());
        // the ended session's transaction counts as running until its process is gone
        for (int i = 0; i < 500 && TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)) != u"0"_qs; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QVERIFY(ConnectDB());
        SavePopupChanges(&owner, [] { probe(QStringLiteral("K3")); });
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
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM ZZ_CLIENT_KEY"), m_ws->service), u"1"_qs);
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
        SavePopupChanges(&owner, [&] { keyedProbe(key.key(), QStringLiteral("P1")); });
        QCOMPARE(stored(), QStringLiteral("P1"));
    }
};

QTEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
