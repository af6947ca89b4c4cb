// The SQL console: rows a packet at a time with the result's own columns, each statement
// recorded with its author first, administrators only (on the server), and a session that
// neither writes nor runs long.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI999.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kFailed = QStringLiteral("오류가 발생되었습니다.\r\r");

void run(TfrmDXI999 &s, const QString &sql)
{
    s.redSQL->setPlainText(sql);
    press(&s, Qt::Key_F9);
}

} // namespace

class TestConsole : public ScreenCase
{
    Q_OBJECT

public:
    TestConsole() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    void start(const QString &empNo = QStringLiteral("90001"), const QString &name = QStringLiteral("김관리"))
    {
        m_session = std::make_unique<TestSession>(TestSession::Place{}, empNo, name);
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DXI999")));
        QVERIFY(qobject_cast<TfrmDXI999 *>(w.get()));
    }

    // 250 rows: the first 100, the rest as the grid scrolls; the statement recorded with
    // its author; a second statement brings its own columns; a syntax error empties the grid.
    void rowsInPackets()
    {
        start();
        ModalScript script;
        TfrmDXI999 s;
        showActive(&s);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        const QString sql =
            QStringLiteral("SELECT N, 'row ' || N AS LABEL FROM GENERATE_SERIES(1, 250) N ORDER BY N;");
        run(s, sql);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(s.cdsQuery->columnNames(), (QStringList{"N", "LABEL"}));
        QCOMPARE(s.cdsQuery->rowCount(), 100);
        shoot(s, QStringLiteral("DXI999"));
        s.rgrGrid->scrollToBottom();
        QTRY_COMPARE(s.cdsQuery->rowCount(), 200);
        s.rgrGrid->scrollToBottom();
        QTRY_COMPARE(s.cdsQuery->rowCount(), 250);
        QCOMPARE(s.cdsQuery->data(s.cdsQuery->index(249, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("row 250"));
        QVERIFY(!s.cdsQuery->canFetchMore({}));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT EMP_NO, SQL_TEXT, RUN_IP FROM DX999HS")),
                 QStringList{"90001|" + sql.chopped(1) + "|local"});

        run(s, QStringLiteral("SELECT UPJANG_CODE, TASK_DATE, MEMBERSHIP_HOTEL FROM DZ010MS ORDER BY 1"));
        QCOMPARE(s.cdsQuery->columnNames(), (QStringList{"UPJANG_CODE", "TASK_DATE", "MEMBERSHIP_HOTEL"}));
        QVERIFY(s.cdsQuery->rowCount() > 0);

        script.answer(QStringLiteral("bbtOk"), kError);
        run(s, QStringLiteral("SELEC 1"));
        QCOMPARE(script.lastShown(), kFailed + QStringLiteral("syntax error at or near \"SELEC\""));
        QCOMPARE(s.cdsQuery->rowCount(), 0);
        QCOMPARE(s.cdsQuery->columnCount(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX999HS")), QStringList{"3"});
    }

    // The read's transaction lasts no longer than the rows are read: the last packet ends
    // it, and rows nobody scrolls to within the idle limit are given up (a tab left open
    // would hold back the server's clean-up and a later schema change).
    void readEndsItsTransaction()
    {
        start();
        ModalScript script;
        TfrmDXI999 s;
        showActive(&s);
        const auto session = [] {
            return TestDb::rows(
                QStringLiteral("SELECT state FROM pg_stat_activity"
                               " WHERE application_name = 'DXI999' AND datname = current_database()"));
        };
        expectOperatorPassword(script, QStringLiteral("admin01"));
        run(s, QStringLiteral("SELECT N FROM GENERATE_SERIES(1, 250) N"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(s.cdsQuery->rowCount(), 100);
        QVERIFY(s.ReadOpen());
        QCOMPARE(session(), QStringList{"idle in transaction"});
        QVERIFY(s.IdleTimer()->isActive());
        QCOMPARE(s.IdleTimer()->interval(), s.IdleLimitMs);
        // nobody scrolled within the limit
        s.EndIdleRead();
        QVERIFY(!s.ReadOpen());
        QCOMPARE(session(), QStringList{"idle"});
        s.cdsQuery->fetchMore({});
        QCOMPARE(s.cdsQuery->rowCount(), 100);
        QVERIFY(!s.cdsQuery->canFetchMore({}));

        // fewer rows than a packet: read whole at once
        run(s, QStringLiteral("SELECT N FROM GENERATE_SERIES(1, 50) N"));
        QCOMPARE(s.cdsQuery->rowCount(), 50);
        QVERIFY(!s.ReadOpen());
        QCOMPARE(session(), QStringList{"idle"});

        // scrolled to the end: the last packet ends it
        run(s, QStringLiteral("SELECT N FROM GENERATE_SERIES(1, 250) N"));
        s.cdsQuery->fetchMore({});
        QVERIFY(s.ReadOpen());
        s.cdsQuery->fetchMore({});
        QCOMPARE(s.cdsQuery->rowCount(), 250);
        QVERIFY(!s.ReadOpen());
        QVERIFY(!s.IdleTimer()->isActive());
        QCOMPARE(session(), QStringList{"idle"});
    }

    void writesRefused_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("refusal");
        // a procedure that writes as its owner still runs in the read-only transaction
        QTest::newRow("procedure") << "SELECT FN_DZ030MS_CHECK('admin01')"
                                   << "cannot execute DELETE in a read-only transaction";
        QTest::newRow("insert") << "INSERT INTO DX999HS (EMP_NO, SQL_TEXT) VALUES ('1', '2')"
                                << "조회문(SELECT)만 실행할 수 있습니다.";
        QTest::newRow("switch back") << "SET default_transaction_read_only = off"
                                     << "조회문(SELECT)만 실행할 수 있습니다.";
        // a query's own syntax error is the server's to tell
        QTest::newRow("query with a fault") << "SELECT 1 FROM"
                                            << "syntax error at end of input";
        QTest::newRow("two statements") << "SELECT 1; DELETE FROM DX999HS"
                                        << "cannot insert multiple commands into a prepared statement";
    }
    // Nothing a statement does can write, not even through a procedure, and the session
    // stays read-only.
    void writesRefused()
    {
        QFETCH(QString, sql);
        QFETCH(QString, refusal);
        start();
        ModalScript script;
        TfrmDXI999 s;
        showActive(&s);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        run(s, sql);
        QCOMPARE(script.lastShown(), kFailed + refusal);
        run(s, QStringLiteral("SELECT current_setting('default_transaction_read_only') AS RO,"
                              " current_setting('transaction_read_only') AS TX"));
        QCOMPARE(s.cdsQuery->data(s.cdsQuery->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("on"));
        QCOMPARE(s.cdsQuery->data(s.cdsQuery->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("on"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX999HS WHERE SQL_TEXT = '2'")),
                 QStringList{"0"});
    }

    // A statement longer than the limit is cancelled by the server.
    void longStatementStopped()
    {
        start();
        ModalScript script;
        TfrmDXI999 s;
        s.StatementTimeoutMs = 300;
        showActive(&s);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        QElapsedTimer t;
        t.start();
        run(s, QStringLiteral("SELECT pg_sleep(20)"));
        QCOMPARE(script.lastShown(),
                 kFailed + QStringLiteral("canceling statement due to statement timeout"));
        QVERIFY(t.elapsed() < 15000);
    }

    // A clerk without the program is refused by the popup; with it but no administrator,
    // by the server, which records nothing; nobody bound is refused too.
    void clerkRefused()
    {
        start(QStringLiteral("90002"), QStringLiteral("이수진"));
        {
            ModalScript script;
            TfrmDXI999 s;
            showActive(&s);
            expectOperatorPassword(script, QStringLiteral("front02"));
            script.answer(QStringLiteral("bbtOk"), kError);
            run(s, QStringLiteral("SELECT 1 AS ONE"));
            QCOMPARE(script.lastShown(),
                     QStringLiteral("이수진님은 '객실관리 관리자용[DXI999]' 프로그램의 권한이 없습니다."));
            QCOMPARE(s.cdsQuery->rowCount(), 0);
        }
        TestDb::write(QStringLiteral("INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN)"
                                     " VALUES ('90002', 'TAVO_D', 'DXI999', 'Y')"));
        {
            ModalScript script;
            TfrmDXI999 s;
            showActive(&s);
            expectOperatorPassword(script, QStringLiteral("front02"));
            script.answer(QStringLiteral("bbtOk"), kError);
            run(s, QStringLiteral("SELECT 1 AS ONE"));
            QCOMPARE(script.lastShown(), kFailed + QStringLiteral("관리자만 사용할 수 있습니다."));
            QCOMPARE(s.cdsQuery->rowCount(), 0);
        }
        auto c = TestDb::clientConnection(m_session->service());
        DataSet ds;
        c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DXI999_01('1001', 'SELECT 1', '90001', '1.2.3.4')"),
                {}, &ds);
        QCOMPARE(ds.value(0, 0), QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX999HS")), QStringList{"0"});
    }
};

QTEST_MAIN(TestConsole)
#include "tst_console.moc"
