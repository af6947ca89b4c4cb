// Defective rooms: a range of rooms registered as a housekeeper does, refusals that keep
// what was typed, a finished repair that can no longer change, the night-audit lock, the
// procedure as the workstation's role calls it, and the forecast's recount counting it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DGI030.h"
#include "platform/ClientDataSet.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QLabel>
#include <QDate>
#include <QTest>

#include <memory>

namespace {

// Form name the script answers with bbtOk in the tests where a save is refused. A refused save is
// expected to open this form, and the script presses its OK button.
const QString kError = QStringLiteral("TfrmDZP911");

// Lists every defect record on the rooms of place 1003 as pipe-joined fields, ordered by room and
// sequence. The last field compares the record's TASK_DATE with the place's business date, and
// PostgreSQL renders that boolean as 't' or 'f'. An empty list means nothing was written for place
// 1003.
QStringList defects()
{
    return TestDb::rows(QStringLiteral(
        "SELECT concat_ws('|', ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE, BROKEN_GUBUN, BROKEN_STATE, I_EMP_NO,"
        " TASK_DATE = (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1003')) FROM DG030MS"
        " WHERE ROOM_NO IN (SELECT ROOM_NO FROM DZ020MS WHERE UPJANG_CODE = '1003') ORDER BY ROOM_NO, SEQ_NO"));
}

// Shifts a yyyyMMdd date by n days through QDate, so a month's last day plus one becomes the next
// month's first. Input that does not parse yields an invalid QDate and therefore an empty string.
QString dayAfter(const QString &d, int n)
{
    return QDate::fromString(d, QStringLiteral("yyyyMMdd")).addDays(n).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

class TestDefects : public ScreenCase
{
    Q_OBJECT

public:
    // Every screen here opens at place 1003, the place whose rooms defects() reads. When the
    // screen saves, the tests answer the operator password prompt with expectOperatorPassword.
    TestDefects()
        : ScreenCase(
              {.place = {QStringLiteral("1003")}, .noOperator = true, .clientIp = QStringLiteral("10.1.2.3")})
    {}

private:
    // Business date in yyyyMMdd, read afresh before each test. Expected dates are built from it
    // with dayAfter.
    QString T;

    // F4 and a defect of the rooms from..to over the business date and the next day.
    void typeDefect(TfrmDGI030 &s, const QString &from, const QString &to)
    {
        // F4 adds the new row and puts the cursor on its from-room field.
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtFromRoom"), from);
        // Moving focus out of the from-room lets the screen copy it into the to-room. When `to` is
        // empty, that copied value stands, or the field stays empty if the from-room is empty.
        named<TwEdit>(s, "edtToRoom")->setFocus();
        if (!to.isEmpty())
            typeInto(named<TwEdit>(s, "edtToRoom"), to);
        // The start date is not typed and keeps the business date the new row starts with, so the
        // saved period is T to T+1.
        typeInto(named<TwMaskEdit>(s, "medBrokenTo"), dayAfter(T, 1));
        typeInto(named<TwEdit>(s, "edtDeptCode"), QStringLiteral("1200"));
        typeInto(named<TwEdit>(s, "edtBrokenGubun"), QStringLiteral("2"));
        // Focus enters the remarks before the text is set and leaves it afterwards, as with a
        // user's typing.
        named<QPlainTextEdit>(s, "edtBrokenRemarks")->setFocus();
        named<QPlainTextEdit>(s, "edtBrokenRemarks")->setPlainText(QStringLiteral("욕실 전등 불량"));
        named<TwEdit>(s, "edtDeptCode")->setFocus();
    }

    void setUp() override { T = GetTaskDate(); }

private slots:
    // F4 while the cursor is in a saved record's end date starts the new record without a
    // word: the end date left empty by the new row is not a wrong date.
    void newRecordFromTheEndDate()
    {
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        // F3 searches first, so the grid holds only what this test adds.
        press(&s, Qt::Key_F3);
        typeDefect(s, QStringLiteral("30105"), QString());
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        // No pending step means the password prompt came and was answered. The saved record is
        // then the grid's only row.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(s.rgrGrid->rowCount(), 1);
        // Forgets the dialogs of the first save, so the check after F4 covers only what F4 shows.
        script.clear();
        clickCell(s.rgrGrid, 1, 0);
        named<TwMaskEdit>(s, "medBrokenTo")->setFocus();
        QVERIFY(named<TwMaskEdit>(s, "medBrokenTo")->isEnabled());
        press(&s, Qt::Key_F4);
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(s.rgrGrid->rowCount(), 2);
        QCOMPARE(QApplication::focusWidget(), named<TwEdit>(s, "edtFromRoom"));
        // The new row's end date shows the business date.
        QCOMPARE(named<TwMaskEdit>(s, "medBrokenTo")->value(), T);
    }

    // Enter from each room number goes on to the next field past its picker button (the
    // mouse's, and F1's): the digits typed next are the next field's, not lost on the
    // button (where Space would open the room picker).
    void roomNumbersSkipTheirPickers()
    {
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        QCOMPARE(QApplication::focusWidget(), named<TwEdit>(s, "edtFromRoom"));
        typeKeys(QStringLiteral("30101"));
        press(&s, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), named<TwEdit>(s, "edtToRoom"));
        // The to-room already holds 30101 copied from the from-room. Selecting it first makes the
        // typed digits replace it instead of adding to it.
        named<TwEdit>(s, "edtToRoom")->selectAll();
        typeKeys(QStringLiteral("30103"));
        QCOMPARE(named<TwEdit>(s, "edtToRoom")->text(), QStringLiteral("30103"));
        press(&s, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), named<TwMaskEdit>(s, "medBrokenFrom"));
        // The from-room is checked last to show that the Return presses did not change it.
        QCOMPARE(named<TwEdit>(s, "edtFromRoom")->text(), QStringLiteral("30101"));
        QCOMPARE(script.shown(), QStringList());
    }

    // One defect over three rooms: a record each, state "received", listed with the names.
    void rangeOfRooms()
    {
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        // The search's state criterion opens at 1, so F3 lists only received defects.
        QCOMPARE(named<TwEdit>(s, "edtSBrokenState")->text(), QStringLiteral("1"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtFromRoom"), QStringLiteral("30101"));
        named<TwMaskEdit>(s, "medBrokenTo")->setFocus();
        // the to-room follows a single room; the end date the start
        QCOMPARE(named<TwEdit>(s, "edtToRoom")->text(), QStringLiteral("30101"));
        // The start date of a new row is the business date.
        QCOMPARE(named<TwMaskEdit>(s, "medBrokenTo")->value(), T);
        // F8 discards the single-room row, with the script pressing Yes on TfrmDZP912. The F3 that
        // follows starts the range case from a fresh list.
        script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
        press(&s, Qt::Key_F8);
        QCOMPARE(script.pending(), 0);
        press(&s, Qt::Key_F3);

        typeDefect(s, QStringLiteral("30101"), QStringLiteral("30103"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Shared by the three records: sequence 1, T to T+1, department 1200, kind 2, state 1,
        // entered by 90001, under the current business date.
        const QString tail = u'|' + T + u'|' + dayAfter(T, 1) + QStringLiteral("|1200|2|1|90001|t");
        // From 30101 to 30103 gives one record per room, each with sequence 1.
        QCOMPARE(defects(), (QStringList{"30101|1" + tail, "30102|1" + tail, "30103|1" + tail}));
        // the list read again after the save leaves its completion standing
        QCOMPARE(s.stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        // The grid shows the department, kind and state by name instead of by code.
        QCOMPARE(fieldRows(s.rgrGrid, {"FROM_ROOM", "DATE_FROM", "DATE_TO", "DEPT_NAME", "BROKEN_GUBUN_NAME",
                                       "BROKEN_STATE_NAME", "BROKEN_REMARKS"}),
                 (QStringList{"30101|" + T + "|" + dayAfter(T, 1) + "|시설팀|전기|접수|욕실 전등 불량",
                              "30102|" + T + "|" + dayAfter(T, 1) + "|시설팀|전기|접수|욕실 전등 불량",
                              "30103|" + T + "|" + dayAfter(T, 1) + "|시설팀|전기|접수|욕실 전등 불량"}));
        // a saved record: its rooms and start are fixed, its state may move on
        QVERIFY(!named<TwEdit>(s, "edtFromRoom")->isEnabled());
        QVERIFY(!named<TwMaskEdit>(s, "medBrokenFrom")->isEnabled());
        QVERIFY(named<TwEdit>(s, "edtBrokenState")->isEnabled());
        // Captures the screen with the saved range for the DGI030 picture.
        shoot(s, QStringLiteral("DGI030"));

        // repaired: state 3 with the repair text
        typeInto(named<TwEdit>(s, "edtBrokenState"), QStringLiteral("3"));
        named<QPlainTextEdit>(s, "edtRepaireRemarks")->setFocus();
        named<QPlainTextEdit>(s, "edtRepaireRemarks")->setPlainText(QStringLiteral("전등 교체"));
        named<TwEdit>(s, "edtDeptCode")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Only 30101 reaches state 3, because the change applies to the current row alone. The
        // other two records stay received, and U_EMP_NO records who changed it.
        QCOMPARE(
            TestDb::rows("SELECT concat_ws('|', ROOM_NO, BROKEN_STATE, REPAIE_REMARKS, U_EMP_NO) FROM DG030MS"
                         " WHERE BROKEN_STATE = '3' AND ROOM_NO LIKE '30%'"),
            QStringList{"30101|3|전등 교체|90001"});
        // done records: listed with the repair, read-only
        press(&s, Qt::Key_F8);
        // The state criterion set to 3 lists the done records instead of the received ones.
        typeInto(named<TwEdit>(s, "edtSBrokenState"), QStringLiteral("3"));
        press(&s, Qt::Key_F3);
        const QStringList done =
            fieldRows(s.rgrGrid, {"FROM_ROOM", "BROKEN_STATE_NAME", "U_DATE", "U_EMP_NO", "REPAIE_REMARKS"});
        // The row is located by content, because other done records may be listed too. U_DATE is
        // today's date as the database clock gives it.
        const int row = int(done.indexOf(
            "30101|처리완료|" + TestDb::rows("SELECT TO_CHAR(LOCALTIMESTAMP, 'YYYY-MM-DD')").value(0) +
            "|90001|전등 교체"));
        // On failure, the message shows every listed row so the mismatch can be seen.
        QVERIFY2(row >= 0, qPrintable(done.join(u',')));
        clickCell(s.rgrGrid, 1, row);
        QVERIFY(!named<TwEdit>(s, "edtBrokenState")->isEnabled());
        // A done record selected in the grid can no longer be edited, in its state or its end
        // date.
        QVERIFY(!named<TwMaskEdit>(s, "medBrokenTo")->isEnabled());
    }

    // A saved defect over two days, found and closed: its period stays what was saved
    // (the start date, fixed on a saved record, never copies itself over the end).
    void closingKeepsThePeriod()
    {
        // The record lies ten and eleven days after the business date but under TASK_DATE T. State
        // 1 keeps it inside the screen's opening search.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE,"
                " BROKEN_GUBUN, BROKEN_STATE, BROKEN_REMARKS, I_EMP_NO, U_EMP_NO)"
                " VALUES ($1, '30105', 1, $2, $3, '1200', '1', '1', '보일러 배관 교체', '90005', '90005')"),
            {T, dayAfter(T, 10), dayAfter(T, 11)});
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(fieldRows(s.rgrGrid, {"FROM_ROOM", "DATE_FROM", "DATE_TO"}),
                 QStringList{"30105|" + dayAfter(T, 10) + u'|' + dayAfter(T, 11)});
        // Selecting the listed row loads its saved end date into the panel, and the day-of-week
        // label follows it.
        QCOMPARE(named<TwMaskEdit>(s, "medBrokenTo")->value(), dayAfter(T, 11));
        QCOMPARE(named<TwLabel>(s, "wlbBrokenTo")->text(), GetDayOfWeekText(dayAfter(T, 11), true));
        // Only the state changes. The dates are left as loaded.
        typeInto(named<TwEdit>(s, "edtBrokenState"), QStringLiteral("3"));
        named<TwEdit>(s, "edtDeptCode")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // After the save both dates are unchanged and only the state has moved to 3.
        QCOMPARE(
            TestDb::rows(
                "SELECT concat_ws('|', DATE_FROM, DATE_TO, BROKEN_STATE) FROM DG030MS WHERE ROOM_NO = '30105'"),
            QStringList{dayAfter(T, 10) + u'|' + dayAfter(T, 11) + QStringLiteral("|3")});
    }

    void refusalsKeepTheRow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        // Reversed rooms pass the screen's own checks, so the server refuses them with the message
        // wrapped in the error prefix.
        QTest::newRow("rooms in reverse")
            << "30105"
            << "30101"
            << "오류가 발생되었습니다.\r\r종료 객실번호가 시작 객실번호보다 앞의 번호입니다.";
        // A room of another place, or an empty room, is refused by the screen itself before the
        // save reaches the server.
        QTest::newRow("another place's room") << "30101"
                                              << "40101"
                                              << "종료 객실번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("no room") << ""
                                 << ""
                                 << "시작 객실번호이(가) 잘못 입력되었습니다.";
    }
    // A refused defect writes nothing and leaves the typed row on the screen.
    void refusalsKeepTheRow()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeDefect(s, from, to);
        // The password is asked only when the save gets as far as the server, which is the case
        // whose message starts with the error prefix.
        if (message.startsWith(QStringLiteral("오류")))
            expectOperatorPassword(script, QStringLiteral("admin01"));
        // Whatever the refusal shows is closed with OK on kError.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
        // Nothing written, and the single typed row stays with its rooms and department as typed.
        QCOMPARE(defects(), QStringList{});
        QCOMPARE(s.rgrGrid->rowCount(), 1);
        QCOMPARE(named<TwEdit>(s, "edtFromRoom")->text(), from);
        QCOMPARE(named<TwEdit>(s, "edtDeptCode")->text(), QStringLiteral("1200"));
    }

    // A saved defect lacking what a new one requires (a department, a kind) is listed and
    // left alone: F4 starts a new defect without a word and the digits typed next are
    // the new row's room; the demo's defect carries both.
    void addingLeavesSavedRecordsAlone_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("room"); // the saved defect listed
        QTest::addColumn<QString>("typed");
        QTest::newRow("record without department or kind") << "1003"
                                                           << "30105"
                                                           << "30101";
        QTest::newRow("the demo's defect") << "1001"
                                           << "60710"
                                           << "60201";
    }
    void addingLeavesSavedRecordsAlone()
    {
        QFETCH(QString, place);
        QFETCH(QString, room);
        QFETCH(QString, typed);
        // The record carries state 1 and task date T, so the opening search lists it.
        if (place == u"1003")
            TestDb::write(
                QStringLiteral("INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO,"
                               " BROKEN_STATE, BROKEN_REMARKS, I_EMP_NO, U_EMP_NO)"
                               " VALUES ($1, '30105', 1, $1, $2, '1', '에어컨 교체', '90005', '90005')"),
                {T, dayAfter(T, 2)});
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        // The place is typed before F3, so the search runs at the case's place.
        typeInto(named<TwEdit>(s, "edtUpjang"), place);
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 1);
        QCOMPARE(fieldRows(s.rgrGrid, {"FROM_ROOM"}), QStringList{room});
        if (place == u"1001")
            QCOMPARE(fieldRows(s.rgrGrid, {"DEPT_NAME", "BROKEN_GUBUN_NAME", "BROKEN_REMARKS"}),
                     QStringList{QStringLiteral("시설팀|설비|에어컨 교체")});
        press(&s, Qt::Key_F4);
        // F4 opens no dialog, which shows the incomplete saved record is not checked when a new
        // row starts.
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(s.rgrGrid->rowCount(), 2);
        QCOMPARE(QApplication::focusWidget(), named<TwEdit>(s, "edtFromRoom"));
        typeKeys(typed);
        // The typed digits land in the new row, second in the grid, and not in the saved one.
        press(&s, Qt::Key_Return);
        QCOMPARE(fieldRows(s.rgrGrid, {"FROM_ROOM"}), (QStringList{room, typed}));
        // The saved row is still unchanged, so a later save would not send it.
        QCOMPARE(s.rgrGrid->rowStatus(0), RowStatus::Unchanged);
    }

    // The server refuses one of two new defects: the cursor goes to the refused one, its
    // values in the panel, whichever row was current at F2.
    void serverRefusalGoesToItsRow()
    {
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The first row is valid. The second has its rooms reversed, which the server refuses.
        typeDefect(s, QStringLiteral("30101"), QStringLiteral("30101"));
        typeDefect(s, QStringLiteral("30105"), QStringLiteral("30103"));
        // The first row is made current before F2, so the move to the refused row is seen.
        clickCell(s.rgrGrid, 1, 0);
        QCOMPARE(named<TwEdit>(s, "edtFromRoom")->text(), QStringLiteral("30101"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.lastShown(),
            QStringLiteral("오류가 발생되었습니다.\r\r종료 객실번호가 시작 객실번호보다 앞의 번호입니다."));
        // The valid first row is not written either: the refusal leaves the whole save unwritten.
        QCOMPARE(defects(), QStringList{});
        // The cursor moves to row 1, the refused one, and the panel shows its rooms.
        QCOMPARE(s.rgrGrid->row(), 1);
        QCOMPARE(named<TwEdit>(s, "edtFromRoom")->text(), QStringLiteral("30105"));
        QCOMPARE(named<TwEdit>(s, "edtToRoom")->text(), QStringLiteral("30103"));
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeDefect(s, QStringLiteral("30101"), QStringLiteral("30101"));
        // The night audit starts at 1003 only after the row is typed, so the lock applies at save
        // time.
        startAudit(QStringLiteral("1003"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The audit message is the only one shown. No password is asked, and nothing is written.
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(defects(), QStringList{});
        QCOMPARE(s.rgrGrid->rowCount(), 1);
    }

    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("answer");
        // Status 2 adds records and status 3 deletes them. An empty answer means the range was
        // accepted.
        QTest::newRow("two rooms") << "1003"
                                   << "30101"
                                   << "30102"
                                   << "2"
                                   << "";
        QTest::newRow("two buildings") << "1002"
                                       << "01101"
                                       << "02101"
                                       << "2"
                                       << "시작 객실과 종료 객실은 같은 동이어야 합니다.";
        // At 1001, 60201 to 60710 covers more rooms than one call accepts, and the answer names
        // the count.
        QTest::newRow("too many rooms") << "1001"
                                        << "60201"
                                        << "60710"
                                        << "2"
                                        << "한번에 50개 객실까지 등록할 수 있습니다. (60개 객실)";
        // Rooms of place 1001 given with place 1003 are refused as an unknown start room.
        QTest::newRow("another place's rooms") << "1003"
                                               << "60201"
                                               << "60201"
                                               << "2"
                                               << "시작 객실번호이(가) 잘못 입력되었습니다.";
        // Deleting is refused. The answer asks for the state to be set to done instead.
        QTest::newRow("deleted") << "1003"
                                 << "30101"
                                 << "30101"
                                 << "3"
                                 << "하자객실은 삭제할 수 없습니다. 처리상태를 처리완료로 변경하여 주십시요.";
    }
    // The server checks the range before it writes anything, whoever calls.
    void procedureAsClient()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, status);
        QFETCH(QString, answer);
        // A client connection on the session's service, as a workstation would open one, rather
        // than the test database's own access.
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        // The task date, the start and the end are all $2, the business date. AERROR_MSG carries
        // the procedure's answer.
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DGI030_01(AUPJANG_CODE => $1, ATASK_DATE => $2,"
                    " ASEQ_NO => '1', AFROM_ROOM => $3, ATO_ROOM => $4, ADATE_TO => $2, ADATE_FROM => $2,"
                    " ADEPT_CODE => '1200', ABROKEN_GUBUN => '1', ABROKEN_REMARKS => NULL,"
                    " ABROKEN_STATE => '1', AREPAIE_REMARKS => NULL, AU_EMP_NO => '90005', AU_IP => 'x',"
                    " AEDITSTATUS => $5)"),
                {upjang, T, from, to, status}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        // Only the accepted two-room case writes rows, one for each of 30101 and 30102. Every
        // refusal writes none, including the ranges at other places, which defects() does not read
        // anyway.
        QCOMPARE(defects().size(), answer.isEmpty() ? 2 : 0);
    }

    // A record marked done is final for every later save; a save that marked it done may
    // still change it, the mark made inside a savepoint of its own too.
    void doneIsFinalAfterItsSave_data()
    {
        QTest::addColumn<bool>("savepoint");
        QTest::addColumn<bool>("sameSave");
        QTest::addColumn<QString>("answer");
        // The same transaction marks the record done and then changes it again. In the savepoint
        // case, the mark is made between SAVEPOINT and RELEASE.
        QTest::newRow("same save") << false << true << "";
        QTest::newRow("same save, done in a savepoint") << true << true << "";
        QTest::newRow("a later save") << false << false << "처리완료된 항목은 데이타를 변경할 수 없습니다.";
    }
    void doneIsFinalAfterItsSave()
    {
        QFETCH(bool, savepoint);
        QFETCH(bool, sameSave);
        QFETCH(QString, answer);
        auto c = TestDb::clientConnection(m_session->service());
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        // Calls the procedure for room 30101 on date T with the given edit status, state and
        // sequence, and returns AERROR_MSG, which is empty on success.
        const auto save = [&](const QString &status, const QString &state, const QString &seq) {
            DataSet ds;
            c->exec(
                QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DGI030_01(AUPJANG_CODE => '1003', ATASK_DATE => $1,"
                    " ASEQ_NO => $4, AFROM_ROOM => '30101', ATO_ROOM => '30101', ADATE_TO => $1,"
                    " ADATE_FROM => $1, ADEPT_CODE => '1200', ABROKEN_GUBUN => '1', ABROKEN_REMARKS => NULL,"
                    " ABROKEN_STATE => $3, AREPAIE_REMARKS => 'x', AU_EMP_NO => '90005', AU_IP => 'x',"
                    " AEDITSTATUS => $2)"),
                {T, status, state, seq}, &ds);
            return ds.value(0, 0);
        };
        // This first call runs outside any transaction and adds the record in state 1.
        QCOMPARE(save(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")), QString());
        // The sequence is read from the table, because the added record's SEQ_NO comes from the
        // procedure. It is the highest one for 30101 on T.
        const QString seq =
            TestDb::rows(
                QStringLiteral("SELECT MAX(SEQ_NO) FROM DG030MS WHERE ROOM_NO = '30101' AND TASK_DATE = '%1'")
                    .arg(T))
                .value(0);
        // The opening BEGIN makes the following calls one save until COMMIT.
        c->exec(QStringLiteral("BEGIN"));
        if (savepoint)
            c->exec(QStringLiteral("SAVEPOINT s"));
        // Update to state 3, the done state.
        QCOMPARE(save(QStringLiteral("1"), QStringLiteral("3"), seq), QString());
        if (savepoint)
            c->exec(QStringLiteral("RELEASE SAVEPOINT s"));
        // For a later save, the done mark is committed and a new transaction begins before the
        // next change.
        if (!sameSave) {
            c->exec(QStringLiteral("COMMIT"));
            c->exec(QStringLiteral("BEGIN"));
        }
        // Update back to state 2. Within the marking save this is allowed. Otherwise the procedure
        // answers with a message instead of writing.
        QCOMPARE(save(QStringLiteral("1"), QStringLiteral("2"), seq), answer);
        c->exec(QStringLiteral("COMMIT"));
        // An allowed change leaves state 2. A refused one leaves the committed 3.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT BROKEN_STATE FROM DG030MS WHERE ROOM_NO = '30101'"
                                             " AND TASK_DATE = '%1' AND SEQ_NO = %2")
                                  .arg(T, seq))
                     .value(0),
                 answer.isEmpty() ? QStringLiteral("2") : QStringLiteral("3"));
    }

    // A defect saved on the screen is out of order in the forecast's recount on every day
    // from its start to its end, both included, as the screen's footer says; a one-day
    // defect counts on its day alone.
    void defectCountsInTheRecount_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Offsets from T for the start and the end. The counts are for T, T+1 and T+2 in that
        // order, joined by '|'. For example, from 0 to 1 gives "1|1|0".
        QTest::addColumn<QString>("counts"); // T, T+1, T+2
        QTest::newRow("one day, tomorrow") << 1 << 1 << "0|1|0";
        QTest::newRow("one day, today") << 0 << 0 << "1|0|0";
        QTest::newRow("today and tomorrow") << 0 << 1 << "1|1|0";
    }
    void defectCountsInTheRecount()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, counts);
        ModalScript script;
        TfrmDGI030 s;
        showActive(&s);
        QCOMPARE(s.findChild<QLabel *>(QStringLiteral("lblFooter"))->text(),
                 QStringLiteral("* '시작일자'와 '종료일자'를 포함하여 예약 Forecasting에 반영됩니다."));
        press(&s, Qt::Key_F3);
        typeDefect(s, QStringLiteral("30101"), QStringLiteral("30101"));
        // The start is set after typeDefect. Moving focus into the end date copies the start over
        // it, so the end is typed only afterwards.
        typeInto(named<TwMaskEdit>(s, "medBrokenFrom"), dayAfter(T, from));
        named<TwMaskEdit>(s, "medBrokenTo")->setFocus();
        QCOMPARE(named<TwMaskEdit>(s, "medBrokenTo")->value(),
                 dayAfter(T, from)); // the end follows the start
        typeInto(named<TwMaskEdit>(s, "medBrokenTo"), dayAfter(T, to));
        named<TwEdit>(s, "edtDeptCode")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows("SELECT DATE_FROM || '-' || DATE_TO FROM DG030MS WHERE ROOM_NO = '30101'"),
                 QStringList{dayAfter(T, from) + u'-' + dayAfter(T, to)});
        // DEFECT_CNT is kept per room type, so the count is read for the type of 30101.
        const QString type = TestDb::rows("SELECT ROOM_TYPE FROM DZ020MS WHERE ROOM_NO = '30101'").value(0);
        TestDb::write(
            QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')")); // as a confirmed operator
        // Both procedures run at 1003 over T to T+2 before the counts are read.
        TestDb::write("SELECT PR_CXI021_02('1003', $1, $2)", {T, dayAfter(T, 2)});
        TestDb::write("SELECT PR_DBH030_01('1003', $1, $2, '90001', '127.0.0.1')", {T, dayAfter(T, 2)});
        // One sum per USE_DATE in the three-day window, in date order. Joining them must give
        // `counts`.
        const QStringList counted = TestDb::rows(
            QStringLiteral(
                "SELECT SUM(DEFECT_CNT) FROM CX020MS WHERE UPJANG_CODE = '1003'"
                " AND ROOM_TYPE = '%1' AND USE_DATE BETWEEN '%2' AND '%3' GROUP BY USE_DATE ORDER BY USE_DATE")
                .arg(type, T, dayAfter(T, 2)));
        QCOMPARE(counted.join(u'|'), counts);
    }
};

QTEST_MAIN(TestDefects)
#include "tst_defects.moc"
