// The grid editors against the real server: the staff room requests of CA070MS edited in
// the grid, saved through PR_CA070_01; a trigger of the test schema logs every write.
#include "ModalScript.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/GridFill.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SZI040.h"
#include "app/forms/ZTEST.h"
#include "app/forms/ZZI090.h"
#include "platform/Connection.h"
#include "platform/Query.h"

#include <QHeaderView>
#include <QTableView>
#include <QLatin1String>
#include <QPoint>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// The first box of every confirmed save, and what the tests compare script.shown() against.
const QString SaveQuestion = QStringLiteral("저장 하시겠습니까?");
// A prefix: the server's error text is appended, for example SaveFailed plus the duplicate-number
// text ending "(2)", and the whole string is matched. Lines are split with \r.
const QString SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// The copies of the editor over the same requests: number, guest, nights, remarks.
template <class Base> class TfrmRequests : public Base
{
public:
    TfrmRequests()
    {
        // The name is "frmTSE" plus the last three letters of the base's class name, so a base
        // named TfrmZZI080 gives "frmTSE080".
        this->setObjectName(QStringLiteral("frmTSE") +
                            QString::fromLatin1(Base::staticMetaObject.className()).right(3));
        // Four columns, one for each field of the SELECT below and in the same order.
        // searchFieldsMustMatchColumns counts on there being four.
        this->rgrGrid->setColumnSpecs({QStringLiteral("순번;type=int"), QStringLiteral("투숙객명"),
                                       QStringLiteral("박수;type=int;footer=sum"),
                                       QStringLiteral("참고사항")});
        this->rgrGrid->setFooterVisible(true);
        // The field order of this SELECT is the grid's column order.
        this->qryQuery.setSql(
            QStringLiteral("SELECT SEQ_NO, GUEST_NAME, STAY_COUNT, REMARKS FROM CA070MS ORDER BY SEQ_NO"));
        this->prcProc.setProcName(QStringLiteral("PR_CA070_01"));
    }
};

// ZTEST whose session is ended from outside before its second row is written.
class TfrmZTESTDropped : public TfrmZTEST
{
public:
    // Set by the test before the first save; it is put into the terminate query.
    QString database;
    // Counts row-procedure calls over the whole life of the screen and is never reset. Only the
    // second call of the first save ends the session, and the retry runs calls 3 and 4 unharmed.
    int calls = 0;

protected:
    void ExecRowProc() override
    {
        // Ends only the 'Tavo_D' sessions of this database, which leaves the admin connection
        // alive, and waits up to 10000 ms for them to end. This runs before the base call, so the
        // second row is sent on a dead connection.
        if (++calls == 2)
            TestDb::adminExec(QStringLiteral("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity"
                                             " WHERE datname = '%1' AND application_name = 'Tavo_D'")
                                  .arg(database));
        TfrmZTEST::ExecRowProc();
    }
};

// Panel 1 of the status bar holds the message of the last search or save.
QString status(const TfrmZZI000 &s)
{
    return s.stbMessage->panelText(1);
}

} // namespace

class TestGridEditors : public QObject
{
    Q_OBJECT

private:
    // Built anew in init for each test function and dropped in cleanup.
    std::unique_ptr<TestWorkstation> m_ws;

    // The workstation's service names the test database that both the admin queries and
    // TfrmZTESTDropped use.
    QString db() const { return m_ws->service; }
    // Runs SQL as the admin on the test database and gives the result as text. Tests compare it
    // with an empty QString when nothing was logged.
    QString dbText(const QString &sql) const { return TestDb::adminExec(sql, db()); }
    // What was written, in order: "I 4, U 1, D 3".
    QString writes() const
    {
        // LOG_SEQ keeps the order in which the procedure wrote, so the text shows the order the
        // rows were sent.
        return dbText(QStringLiteral(
            "SELECT string_agg(OP || ' ' || SEQ_NO, ', ' ORDER BY LOG_SEQ) FROM T_SVP_CA070_LOG"));
    }
    QString requests() const
    {
        // Each request reads as number/guest/nights. concat_ws skips NULLs, so a row with no
        // STAY_COUNT reads as just number/guest.
        return dbText(QStringLiteral(
            "SELECT string_agg(concat_ws('/', SEQ_NO, GUEST_NAME, STAY_COUNT), ' ' ORDER BY SEQ_NO)"
            " FROM CA070MS"));
    }
    // Requests 1..n, then a clean write log.
    void seed(int n)
    {
        // Row G gets the guest '손님'||G and G nights, so row 2 reads "2/손님2/2". EMP_NO is 90002,
        // not the login 90001, so a saved row shows who wrote it. The log is truncated after the
        // insert, which keeps the seed out of writes().
        dbText(QStringLiteral("INSERT INTO CA070MS (SEQ_NO, APPLICATION_DATE, EMP_NO, GUEST_NAME, STAY_COUNT)"
                              " SELECT G, '20260301', '90002', '손님' || G, G FROM GENERATE_SERIES(1, %1) G;"
                              "TRUNCATE T_SVP_CA070_LOG")
                   .arg(n));
    }
    // Shows the screen active and presses F3 to search, so the caller gets a screen already
    // loaded.
    template <class Screen> std::unique_ptr<Screen> open()
    {
        auto s = std::make_unique<Screen>();
        showActive(s.get());
        press(s.get(), Qt::Key_F3);
        return s;
    }
    // Saves with Yes to the question.
    void save(ModalScript &script, TfrmZZI080 &s)
    {
        // The reply is queued before F2, because the modal question opens during that key press.
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        press(&s, Qt::Key_F2);
    }
    // Changes a cell of a loaded row and leaves the row, which posts it.
    void editCell(TfrmZZI080 &s, int col, int row, const QString &text)
    {
        // into the cell from another one, which opens its editor with the text selected
        clickCell(s.rgrGrid, col + 1, row);
        // This second click opens the cell's editor with its text selected.
        clickCell(s.rgrGrid, col, row);
        typeKeys(text);
        // Leaving the row posts the edit. Row 0 has no row above it, so it leaves by moving down.
        press(&s, row > 0 ? Qt::Key_Up : Qt::Key_Down);
    }

private slots:
    // Services start once per run, and cleanupTestCase drops the test databases.
    void initTestCase() { StartApplicationServices(); }
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_ws = std::make_unique<TestWorkstation>(); // logged in as 90001
        ClientIP = QStringLiteral("10.1.2.3");
        // Runs after ClientIP is set, on the fresh workstation of this test.
        m_ws->proveOperator(); // the operator proven on the session authors the saves
    }
    void cleanup() { m_ws.reset(); }

    void savesEachPostedRow()
    {
        seed(3);
        ModalScript script;
        auto s = open<TfrmZTEST>();
        QCOMPARE(s->rgrGrid->rowCount(), 3);
        // Right after loading, each row already counts as changed.
        QCOMPARE(s->rgrGrid->rowStatus(0), RowStatus::Modified); // loaded rows count as changed ones
        editCell(*s, 5, 0, QStringLiteral("김"));
        editCell(*s, 5, 0, QStringLiteral("이")); // twice: mirrored in place, sent once
        // Selects row 2, which is request 3, for F9. The Yes queued next answers the delete
        // question.
        clickCell(s->rgrGrid, 0, 2);
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        press(s.get(), Qt::Key_F9);
        // Until now only the delete question has been shown.
        QCOMPARE(script.shown(), QStringList{QStringLiteral("현재 자료를 삭제하시겠습니까?")});
        press(s.get(), Qt::Key_F4);
        // typeCells fills the new row's cells in column order. An empty string leaves a cell
        // blank, and the sixth value is the guest.
        typeCells({QStringLiteral("9"), QStringLiteral("20260302"), QString(), QString(), QString(),
                   QStringLiteral("새손님")});
        save(script, *s);
        QCOMPARE(script.shown().last(), SaveQuestion);
        QCOMPARE(status(*s), QStringLiteral("자료를 저장했습니다."));
        // The two edits of row 0 are sent as one update, before the delete and the insert.
        QCOMPARE(writes(), QStringLiteral("U 1, D 3, I 9"));
        // Request 3 is gone, and request 9 has no nights, so it shows two parts.
        QCOMPARE(requests(), QStringLiteral("1/이/1 2/손님2/2 9/새손님"));
        // the login employee writes, and the insert names him too
        QCOMPARE(
            dbText(QStringLiteral(
                "SELECT concat_ws('/', EMP_NO, I_EMP_NO, I_IP, U_EMP_NO) FROM CA070MS WHERE SEQ_NO = 9")),
            QStringLiteral("90001/90001/local/90001"));
        QCOMPARE(dbText(QStringLiteral("SELECT U_EMP_NO FROM CA070MS WHERE SEQ_NO = 1")),
                 QStringLiteral("90001"));
        // Once the save commits, the mirror holds no pending changes.
        QCOMPARE(s->MirrorGrid->recordCount(), 0);
    }

    // Searching again before saving keeps the edits: the next save sends them. (The
    // base's criteria rest in edit mode; a screen that keeps them open searches so.)
    void searchKeepsUnsavedEdits()
    {
        seed(3);
        ModalScript script;
        auto s = open<TfrmZTEST>();
        editCell(*s, 5, 0, QStringLiteral("김"));
        clickCell(s->rgrGrid, 0, 2);
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        press(s.get(), Qt::Key_F9);
        // The test enables the search panel and button, which stay disabled in edit mode, so it
        // can search again.
        s->panSearch->setEnabled(true);
        s->bbtSearch->setEnabled(true);
        s->bbtSearch->click();
        QCOMPARE(s->rgrGrid->rowCount(), 3);
        // The mirror still holds both pending changes, the update of request 1 and the delete of
        // request 3, after the reload.
        QCOMPARE(s->MirrorGrid->recordCount(), 2);
        save(script, *s);
        QCOMPARE(status(*s), QStringLiteral("자료를 저장했습니다."));
        QCOMPARE(writes(), QStringLiteral("U 1, D 3"));
        QCOMPARE(requests(), QStringLiteral("1/김/1 2/손님2/2"));
    }

    void newRowPostedThenDeletedIsNotInserted()
    {
        seed(1);
        ModalScript script;
        auto s = open<TfrmZTEST>();
        press(s.get(), Qt::Key_F4);
        typeCells(
            {QStringLiteral("5"), QString(), QString(), QString(), QString(), QStringLiteral("취소될손님")});
        press(s.get(), Qt::Key_Up); // posted
        // Posting the new row adds one record to the mirror.
        QCOMPARE(s->MirrorGrid->recordCount(), 1);
        clickCell(s->rgrGrid, 0, 1);
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        press(s.get(), Qt::Key_F9);
        // Deleting a posted new row takes its record out of the mirror instead of adding a delete,
        // so nothing is written.
        QCOMPARE(s->MirrorGrid->recordCount(), 0);
        save(script, *s);
        QCOMPARE(status(*s), QStringLiteral("자료를 저장했습니다."));
        QCOMPARE(writes(), QString());
    }

    // A refusal by error text is a failure: shown, rolled back, kept for the retry,
    // which sends each change once.
    void refusalRollsBackAndRetrySendsOnce()
    {
        seed(4);
        const QString before = requests();
        ModalScript script;
        auto s = open<TfrmZTEST>();
        // Two updates, an insert that repeats number 2, a delete of request 4 and an insert of 11
        // make five records.
        editCell(*s, 5, 0, QStringLiteral("가"));
        editCell(*s, 5, 1, QStringLiteral("나"));
        press(s.get(), Qt::Key_F4);
        typeCells(
            {QStringLiteral("2"), QString(), QString(), QString(), QString(), QStringLiteral("겹친번호")});
        press(s.get(), Qt::Key_Up);
        clickCell(s->rgrGrid, 0, 3);
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        press(s.get(), Qt::Key_F9);
        press(s.get(), Qt::Key_F4);
        typeCells(
            {QStringLiteral("11"), QString(), QString(), QString(), QString(), QStringLiteral("새손님")});
        press(s.get(), Qt::Key_Up);
        QCOMPARE(s->MirrorGrid->recordCount(), 5);

        script.clear();
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk")); // raised on to the caller
        press(s.get(), Qt::Key_F2);
        // value(1) is the second box, which carries the server's refusal of number 2.
        QCOMPARE(script.shown().value(1), SaveFailed + QStringLiteral("이미 등록된 순번입니다. (2)"));
        // Nothing is committed and nothing is logged. The mirror keeps all five changes, and the
        // status stays empty.
        QCOMPARE(requests(), before);
        QCOMPARE(writes(), QString());
        QCOMPARE(s->MirrorGrid->recordCount(), 5);
        QCOMPARE(status(*s), QString());

        // the number is put right in the grid; the retry sends each change once
        const int newRow = s->rgrGrid->rowCount() - 2;
        QCOMPARE(s->rgrGrid->cellValue(0, newRow), QStringLiteral("2"));
        editCell(*s, 0, newRow, QStringLiteral("10"));
        save(script, *s);
        QCOMPARE(status(*s), QStringLiteral("자료를 저장했습니다."));
        // The changes go in the order they were posted, and the corrected insert goes once as
        // number 10.
        QCOMPARE(writes(), QStringLiteral("U 1, U 2, I 10, D 4, I 11"));
    }

    void connectionDroppedMidSave()
    {
        seed(2);
        const QString before = requests();
        ModalScript script;
        // Built by hand instead of with open(), so database can be set before F3.
        auto s = std::make_unique<TfrmZTESTDropped>();
        s->database = db();
        showActive(s.get());
        press(s.get(), Qt::Key_F3);
        editCell(*s, 5, 0, QStringLiteral("가"));
        editCell(*s, 5, 1, QStringLiteral("나"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        press(s.get(), Qt::Key_F2);
        // told once, in the system's words, without the client library's text: the failure
        // the editor passes on to its caller is not told again
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown(),
            (QStringList{QStringLiteral("저장 하시겠습니까?"),
                         QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장된 내용은 없습니다."
                                        "\r잠시 후 다시 시도하여 주십시요.")}));
        // Request 1, written before the session ended, is rolled back too.
        QCOMPARE(requests(), before);

        script.clear();
        // a new session, nobody confirmed on it: the operator is asked once more
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        // The operator must be proven again on the new session before the save goes on.
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(status(*s), QStringLiteral("자료를 저장했습니다."));
        // The retry sends both updates again.
        QCOMPARE(writes(), QStringLiteral("U 1, U 2"));
        QCOMPARE(requests(), QStringLiteral("1/가/1 2/나/2"));
    }

    void twoWorkstationsSameNumber_data()
    {
        QTest::addColumn<bool>("otherWaits");
        QTest::newRow("other commits while this one waits") << true;
        QTest::newRow("other committed before") << false;
    }
    void twoWorkstationsSameNumber()
    {
        QFETCH(bool, otherWaits);
        seed(1);
        Connection other;
        other.setParams(db(), TestDb::clientUser(), TestDb::clientPassword());
        other.open();
        // Confirms a clerk on the other session, as init does for this workstation.
        other.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')")); // its clerk confirmed
        StoredProc otherProc(&other);
        otherProc.setProcName(QStringLiteral("PR_CA070_01"));
        ModalScript script;
        auto s = open<TfrmZTEST>();
        press(s.get(), Qt::Key_F4);
        typeCells(
            {QStringLiteral("7"), QString(), QString(), QString(), QString(), QStringLiteral("이자리")});

        // The other session runs the procedure for number 7 inside an open transaction, so its row
        // is not yet committed.
        other.startTransaction(&other);
        otherProc.bind(u"AEDITSTATUS", QStringLiteral("2"));
        otherProc.bind(u"ASEQ_NO", QStringLiteral("7"));
        otherProc.bind(u"AGUEST_NAME", QStringLiteral("다른자리"));
        otherProc.bind(u"AI_EMP_NO", QStringLiteral("90002"));
        otherProc.execProc();
        QCOMPARE(otherProc.errorMsg(), QString());
        std::thread committer;
        std::atomic<bool> waited{false};
        // The thread polls every 10 ms, up to 3000 times, until a 'Tavo_D' backend waits on a
        // lock. That backend is this screen's insert, blocked by the uncommitted row. The thread
        // commits whether or not the wait was seen.
        if (otherWaits) {
            committer = std::thread([&] {
                for (int i = 0; i < 3000 && !waited; ++i) {
                    waited = dbText(QStringLiteral(
                                 "SELECT count(*) FROM pg_stat_activity"
                                 " WHERE application_name = 'Tavo_D' AND wait_event_type = 'Lock'")) !=
                             QLatin1String("0");
                    if (!waited)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                other.commit(&other);
            });
        } else {
            // Here the other row is committed before this save starts.
            other.commit(&other);
        }
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F2);
        // Joined after F2 returns, so the commit has finished before the checks.
        if (committer.joinable())
            committer.join();
        // In the waiting case a lock wait must have been seen.
        QVERIFY(waited || !otherWaits);
        QCOMPARE(script.shown().value(1), SaveFailed + QStringLiteral("이미 등록된 순번입니다. (7)"));
        // Only the other session's request 7 is stored.
        QCOMPARE(requests(), QStringLiteral("1/손님1/1 7/다른자리"));
    }

    // Saved rows count as loaded ones: a row inserted and saved, then changed, is
    // sent as a change.
    void statusesResetAfterCommit()
    {
        ModalScript script;
        auto s = open<TfrmZTEST>();
        // Without seed the table is empty, and the search leaves the screen out of search mode.
        QCOMPARE(status(*s), QStringLiteral("조회할 내용이 없습니다."));
        QVERIFY(!s->isSearchMode());
        press(s.get(), Qt::Key_F4);
        typeCells({QStringLiteral("3"), QString(), QString(), QString(), QString(), QStringLiteral("처음")});
        save(script, *s);
        // After the commit the inserted row counts as loaded, so the next change goes out as an
        // update.
        QCOMPARE(s->rgrGrid->rowStatus(0), RowStatus::Modified);
        clickCell(s->rgrGrid, 6, 0);
        // The edit stays in the row without leaving it, and the save still sends it as U 3.
        clickCell(s->rgrGrid, 5, 0);
        typeKeys(QStringLiteral("다음"));
        save(script, *s);
        QCOMPARE(status(*s), QStringLiteral("자료를 저장했습니다."));
        QCOMPARE(writes(), QStringLiteral("I 3, U 3"));
        QCOMPARE(requests(), QStringLiteral("3/다음"));
    }

    void titleSortAndFooters()
    {
        // Three rows with no guest, and nights of 999, 999 and 1.
        dbText(QStringLiteral(
            "INSERT INTO CA070MS (SEQ_NO, APPLICATION_DATE, EMP_NO, STAY_COUNT) VALUES"
            " (1, '20260301', '90001', 999), (2, '20260301', '90001', 999), (3, '20260301', '90001', 1)"));
        auto s = open<TfrmZTEST>();
        // Footer 0 shows the row count. Column 9 shows the sum, 999 + 999 + 1 = 1999, formatted as
        // "1,999".
        QCOMPARE(s->rgrGrid->footerText(0), QStringLiteral("3"));     // count
        QCOMPARE(s->rgrGrid->footerText(9), QStringLiteral("1,999")); // sum, "#,##0"
        QHeaderView *header = s->rgrGrid->view()->horizontalHeader();
        // Clicks 5 px inside the section's left edge, at half the header's height.
        auto clickTitle = [&](int col) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
        };
        // The first click sorts ascending and the second descending, with both the mark and the
        // first cell checked.
        clickTitle(9);
        QCOMPARE(s->rgrGrid->sortMark(9), SortMark::Ascending);
        QCOMPARE(s->rgrGrid->cellValue(9, 0), QStringLiteral("1"));
        clickTitle(9);
        QCOMPARE(s->rgrGrid->sortMark(9), SortMark::Descending);
        QCOMPARE(s->rgrGrid->cellValue(9, 0), QStringLiteral("999"));
    }

    // Ctrl+Right marks the columns, each Ctrl+Down copies them into the next row.
    void blockCopy()
    {
        seed(3);
        ModalScript script;
        auto s = open<TfrmZTEST>();
        clickCell(s->rgrGrid, 5, 0);
        // Ctrl held down through the three keys
        auto send = [](QEvent::Type type, int key, Qt::KeyboardModifiers mods) {
            QKeyEvent e(type, key, mods);
            QApplication::sendEvent(QApplication::focusWidget(), &e);
        };
        // Control is pressed once and held. The events go straight to the focused widget, so every
        // key carries ControlModifier.
        send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
            send(QEvent::KeyPress, key, Qt::ControlModifier);
            send(QEvent::KeyRelease, key, Qt::ControlModifier);
        }
        // The two Ctrl+Down presses moved the current row from 0 to 2.
        QCOMPARE(s->rgrGrid->row(), 2);
        send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        // Columns 5 and 6 of row 0 are copied into rows 1 and 2.
        QCOMPARE(s->rgrGrid->cellValue(5, 1), QStringLiteral("손님1"));
        QCOMPARE(s->rgrGrid->cellValue(6, 2), s->rgrGrid->cellValue(6, 0));
        QCOMPARE(s->rgrGrid->cellValue(5, 2), QStringLiteral("손님1"));
        save(script, *s);
        // Request 1 is the source and stays unsent. Requests 2 and 3 are updated.
        QCOMPARE(writes(), QStringLiteral("U 2, U 3"));
        QCOMPARE(requests(), QStringLiteral("1/손님1/1 2/손님1/2 3/손님1/3"));
    }

    void saveWithoutChanges_data()
    {
        QTest::addColumn<int>("editor"); // 0 ZZI080, 1 ZZI090, 2 SZI040
        QTest::addColumn<QString>("text");
        QTest::newRow("ZZI080") << 0 << "변경된 데이타가 존재하지 않습니다.";
        QTest::newRow("ZZI090") << 1 << "변경된 데이타가 존재하지 않습니다.";
        QTest::newRow("SZI040") << 2 << "변경된 내용이 없습니다.";
    }
    void saveWithoutChanges()
    {
        QFETCH(int, editor);
        QFETCH(QString, text);
        seed(1);
        ModalScript script;
        std::unique_ptr<TfrmZZI080> s;
        // Each editor opens as a copy over the same requests and is held as a TfrmZZI080.
        if (editor == 0)
            s = open<TfrmRequests<TfrmZZI080>>();
        else if (editor == 1)
            s = open<TfrmRequests<TfrmZZI090>>();
        else
            s = open<TfrmRequests<TfrmSZI040>>();
        // Only Ok is queued. Comparing with shown() proves the save asks no question first.
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{text}); // and no question
    }

    // The copies: the failure ends with its message; cancel asks while changed.
    void copiesFailAndCancel_data()
    {
        QTest::addColumn<bool>("sales"); // SZI040, else ZZI090
        QTest::addColumn<QString>("question");
        QTest::newRow("ZZI090") << false << "변경된 자료가 있습니다. 정말 취소하시겠습니까?";
        QTest::newRow("SZI040") << true << "변경된 내용이 존재합니다. 정말 취소하시겠습니까?";
    }
    void copiesFailAndCancel()
    {
        QFETCH(bool, sales);
        QFETCH(QString, question);
        seed(2);
        ModalScript script;
        std::unique_ptr<TfrmZZI080> s;
        if (sales)
            s = open<TfrmRequests<TfrmSZI040>>();
        else
            s = open<TfrmRequests<TfrmZZI090>>();
        press(s.get(), Qt::Key_F4);
        // Two values fill number 1, which repeats the seeded request 1, and the guest in the
        // copy's four columns.
        typeCells({QStringLiteral("1"), QStringLiteral("겹친번호")});
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Ok"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.shown(),
                 (QStringList{SaveQuestion, SaveFailed + QStringLiteral("이미 등록된 순번입니다. (1)")}));
        QCOMPARE(writes(), QString());

        script.clear();
        // No keeps the screen in edit mode. The Yes after it empties the grid and the mirror and
        // returns to search mode.
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("No"));
        press(s.get(), Qt::Key_F8);
        QCOMPARE(script.shown(), QStringList{question});
        QVERIFY(!s->isSearchMode());
        script.expect(QStringLiteral("MessageBox")).press(QStringLiteral("Yes"));
        press(s.get(), Qt::Key_F8);
        QVERIFY(s->isSearchMode());
        QCOMPARE(s->rgrGrid->rowCount(), 0);
        QCOMPARE(s->MirrorGrid->recordCount(), 0);
        // Only the ZZI090 copy leaves panMain enabled.
        QCOMPARE(s->panMain->isEnabled(), !sales); // the sales editor locks its work area
    }

    // The mirror names its fields after the search's, taken in column order: a search
    // with another number of fields is refused before a row is shown.
    void searchFieldsMustMatchColumns()
    {
        seed(1);
        ModalScript script;
        TfrmRequests<TfrmZZI080> s;
        // Three fields against four columns.
        s.qryQuery.setSql(
            QStringLiteral("SELECT SEQ_NO, GUEST_NAME, STAY_COUNT FROM CA070MS ORDER BY SEQ_NO"));
        showActive(&s);
        // The mismatch is reported in a TfrmDZP911 dialog, and the grid stays empty.
        script.expect(QStringLiteral("TfrmDZP911")).press(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(),
                 QStringList{QStringLiteral("검색 결과의 필드 수(3)와 그리드의 컬럼 수(4)가 다릅니다.")});
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }
};

// QTEST_MAIN creates a full widget application, which these screens need.
QTEST_MAIN(TestGridEditors)
#include "tst_grideditors.moc"
