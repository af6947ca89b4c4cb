// Room stock entries: items put into rooms one by one and in bulk, damaged or lost items
// per building; the row checks in the clerk's words, the night-audit lock, and the
// procedures as the workstation's role calls them.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "ServerGone.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DHI010.h"
#include "housekeeping/DHI020.h"
#include "housekeeping/DHI030.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QtTest>

#include <memory>

namespace {

// Class name of the error dialog that refusals are answered on.
const QString kError = QStringLiteral("TfrmDZP911");

// Every DH010MS row of place 1001, joined with '|' and ordered down to SEQ_NO, so rows that share
// a date, room and item compare in sequence order.
QStringList putIn()
{
    return TestDb::rows(
        QStringLiteral("SELECT concat_ws('|', TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO,"
                       " FIXTURE_CNT, MAID_NO, I_EMP_NO) FROM DH010MS WHERE UPJANG_CODE = '1001'"
                       " ORDER BY TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO"));
}

// Every DH020MS row of place 1001; a NULL REMARKS is dropped by concat_ws, which shortens that
// row's string.
QStringList losses()
{
    return TestDb::rows(
        QStringLiteral("SELECT concat_ws('|', TASK_DATE, DONG_GUBUN, LOSS_GUBUN, FIXTURE_GUBUN,"
                       " FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, INSERT_EMP_NO, REMARKS, I_EMP_NO)"
                       " FROM DH020MS WHERE UPJANG_CODE = '1001'"
                       " ORDER BY TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO"));
}

// The name of employee 90005, the one behind the house05 password in these tests; it is empty when
// no such row exists.
QString houseName()
{
    return TestDb::rows(QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = '90005'")).value(0);
}

} // namespace

class TestRoomStock : public ScreenCase
{
    Q_OBJECT

public:
    // No operator is preset; each save scripts a password just before F2.
    TestRoomStock() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString T;

    // F4 opens a new row; focus then moves to the task date, so leaving the maid field runs its
    // check before the caller continues.
    void typeRow(TfrmDHI010 &s, const QString &room, const QString &kind, const QString &code,
                 const QString &cnt, const QString &maid)
    {
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtRoomNo"), room);
        typeInto(named<TwEdit>(s, "edtFixtureGubun"), kind);
        typeInto(named<TwEdit>(s, "edtFixtureCode"), code);
        typeInto(named<TwNumEdit>(s, "nedFixtureCnt"), cnt);
        typeInto(named<TwEdit>(s, "edtMaid"), maid);
        named<TwMaskEdit>(s, "medTaskDate")->setFocus();
    }
    // The bulk entry searched for a room and maid: the kind grid on `kind`.
    void searchBulk(TfrmDHI030 &s, const QString &room, const QString &maid)
    {
        typeInto(named<TwEdit>(s, "edtRoomNo"), room);
        typeInto(named<TwEdit>(s, "edtMaid"), maid);
        press(&s, Qt::Key_F3);
    }

    // T is read again before every test.
    void setUp() override { T = GetTaskDate(); }

private slots:
    // Enter after a code goes on to the next field, past its picker button: the digits
    // typed next land there.
    void enterPassesThePicker()
    {
        TfrmDHI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtRoomNo"), QStringLiteral("60201"));
        typeInto(named<TwEdit>(s, "edtFixtureGubun"), QStringLiteral("11"));
        // Return on the kind field moves focus to the code field, not to the kind's picker button.
        QTest::keyClick(named<TwEdit>(s, "edtFixtureGubun"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), named<TwEdit>(s, "edtFixtureCode"));
        typeKeys(QStringLiteral("0001"));
        // The second Return, from the code field, lands on the count, so the "2" typed next
        // becomes the quantity; the code label is filled from kind 11, code 0001.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        typeKeys(QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), named<TwNumEdit>(s, "nedFixtureCnt"));
        QCOMPARE(named<TwLabel>(s, "wlbFixtureCode")->text(), QStringLiteral("대형타월"));
        QCOMPARE(named<TwNumEdit>(s, "nedFixtureCnt")->text(), QStringLiteral("2"));
    }

    // Two towels into a room twice the same day: numbered 1 and 2 by the server, listed
    // again with the count in the first footer; a saved row keeps its keys.
    void putIntoRoom()
    {
        ModalScript script;
        TfrmDHI010 s;
        showActive(&s);
        // The search starts on the first of the business month: T.left(6) is the year and month,
        // followed by "01".
        QCOMPARE(s.medDateFrom->value(), T.left(6) + QStringLiteral("01"));
        QCOMPARE(named<TwLabel>(s, "wlbDateTo")->text(), GetDayOfWeekText(T, true));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("0"));
        typeRow(s, QStringLiteral("60201"), QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("2"),
                QStringLiteral("0001"));
        // The new row takes T as its date; the room type label matches the ROOM_TYPE cell of grid
        // row 0, the row being entered.
        QCOMPARE(named<TwMaskEdit>(s, "medTaskDate")->value(), T);
        QCOMPARE(named<TwLabel>(s, "wlbRoomType")->text(), cell(s.rgrGrid, 0, u"ROOM_TYPE"));
        QCOMPARE(named<TwLabel>(s, "wlbFixtureCode")->text(), QStringLiteral("대형타월"));
        // The second row has the same date, room, kind and code but maid 0002; the server numbers
        // the two rows SEQ_NO 1 and 2.
        typeRow(s, QStringLiteral("60201"), QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("1"),
                QStringLiteral("0002"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // I_EMP_NO is 90005, the operator behind house05, for both rows, whichever maid was typed.
        QCOMPARE(putIn(),
                 (QStringList{T + "|60201|11|0001|1|2|0001|90005", T + "|60201|11|0001|2|1|0002|90005"}));
        QCOMPARE(s.stbMessage->panelText(1),
                 QStringLiteral("자료를 저장했습니다.")); // past the list read again
        QCOMPARE(fieldRows(s.rgrGrid,
                           {"ROOM_NO", "FIXTURE_GUBUN_NAME", "FIXTURE_NAME", "FIXTURE_CNT", "MAID_NAME"}),
                 (QStringList{"60201|린넨|대형타월|2|김순자", "60201|린넨|대형타월|1|이말순"}));
        // After the save the list is read again and footer 0 counts its two rows.
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("2"));
        // Once a row is saved, its date, room, kind and code fields are read-only; only the count
        // and the maid stay editable.
        clickCell(s.rgrGrid, 8, 0);
        for (QLineEdit *key : {static_cast<QLineEdit *>(named<TwMaskEdit>(s, "medTaskDate")),
                               static_cast<QLineEdit *>(named<TwEdit>(s, "edtRoomNo")),
                               static_cast<QLineEdit *>(named<TwEdit>(s, "edtFixtureGubun")),
                               static_cast<QLineEdit *>(named<TwEdit>(s, "edtFixtureCode"))})
            QVERIFY2(key->isReadOnly(), qPrintable(key->objectName()));
        QVERIFY(!named<TwNumEdit>(s, "nedFixtureCnt")->isReadOnly());
        QVERIFY(!named<TwEdit>(s, "edtMaid")->isReadOnly());
        shoot(s, QStringLiteral("DHI010"));
    }

    // The server out of reach at F2: one box, in the save's words, and the row typed stays
    // for the retry, which saves it once the server is back.
    void outageKeepsTheRow()
    {
        ModalScript script;
        TfrmDHI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeRow(s, QStringLiteral("60201"), QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("2"),
                QStringLiteral("0001"));
        named<TwEdit>(s, "edtRoomNo")->setFocus(); // F2 leaves the room field, as a clerk's would
        {
            // The block bounds the outage: the server is out of reach only while `gone` lives, and
            // the retry below runs after it is destroyed.
            ServerGone gone;
            script.answer(QStringLiteral("bbtOk"), kError);
            press(&s, Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
            // The outage gives exactly one box, and no password is scripted for it.
            QCOMPARE(script.shown(),
                     QStringList{QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r"
                                                "저장된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.")});
            // The unsaved row stays in the grid with the values typed, and the status panel stays
            // empty because nothing was saved.
            QCOMPARE(s.rgrGrid->rowCount(), 1);
            QCOMPARE(fieldRows(s.rgrGrid, {"ROOM_NO", "FIXTURE_CODE", "FIXTURE_CNT", "MAID_NO"}),
                     QStringList{QStringLiteral("60201|0001|2|0001")});
            QCOMPARE(named<TwEdit>(s, "edtRoomNo")->text(), QStringLiteral("60201"));
            QCOMPARE(s.stbMessage->panelText(1), QString());
        }
        // Clears what was shown so far, so the dialogs check below sees only the retry's.
        script.clear();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The retry shows only the password dialog, and the row is written once with SEQ_NO 1, so
        // the failed attempt left nothing behind.
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP040")}); // the password only
        QCOMPARE(putIn(), QStringList{T + "|60201|11|0001|1|2|0001|90005"});
        QCOMPARE(s.stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
    }

    // Each row types one put-in row that F2 refuses. "kind not for rooms" uses kind 19, which the
    // test itself inserts; "maid of another place" uses maid 0012.
    void rowRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("maid");
        QTest::addColumn<QString>("message");
        QTest::newRow("quantity 0") << "11"
                                    << "0001"
                                    << "0"
                                    << "0001"
                                    << "수량이(가) 잘못 입력되었습니다.";
        QTest::newRow("no kind") << ""
                                 << ""
                                 << "1"
                                 << "0001"
                                 << "품목구분을(를) 입력하여 주십시요.";
        QTest::newRow("kind not for rooms") << "19"
                                            << "0001"
                                            << "1"
                                            << "0001"
                                            << "품목구분이(가) 잘못 입력되었습니다.";
        QTest::newRow("item out of use") << "16"
                                         << "0009"
                                         << "1"
                                         << "0001"
                                         << "품목코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no maid") << "11"
                                 << "0001"
                                 << "1"
                                 << ""
                                 << "메이드번호을(를) 입력하여 주십시요.";
        QTest::newRow("maid of another place") << "11"
                                               << "0001"
                                               << "1"
                                               << "0012"
                                               << "메이드번호이(가) 잘못 입력되었습니다.";
    }
    // Each refusal in the clerk's words; nothing is written.
    void rowRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, cnt);
        QFETCH(QString, maid);
        QFETCH(QString, message);
        // a kind the item master keeps but the room stock does not take
        TestDb::write(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('DG012', '19', '비품', 'N')"));
        // An item of kind 19 exists, so the "kind not for rooms" refusal comes from the kind, not
        // from a missing item.
        TestDb::write(
            QStringLiteral("INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME)"
                           " VALUES ('1001', '19', '0001', '액자')"));
        ModalScript script;
        TfrmDHI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeRow(s, QStringLiteral("60201"), kind, code, cnt, maid);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Exactly one message is shown; the refusal comes before any password is asked for, and
        // nothing is written.
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(putIn(), QStringList());
    }

    // A room of another place is no room here: said on leaving the field, the field emptied.
    void roomOfAnotherPlace()
    {
        ModalScript script;
        TfrmDHI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        // Queued before the room is typed, because the check runs when focus leaves the room
        // field.
        script.answer(QStringLiteral("bbtOk"), kError);
        typeInto(named<TwEdit>(s, "edtRoomNo"), QStringLiteral("40101"));
        named<TwEdit>(s, "edtFixtureGubun")->setFocus();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{"객실번호가 잘못 입력되었습니다."});
        QCOMPARE(named<TwEdit>(s, "edtRoomNo")->text(), QString());
        // The room type label is cleared together with the room.
        QCOMPARE(named<TwLabel>(s, "wlbRoomType")->text(), QString());
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDHI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeRow(s, QStringLiteral("60201"), QStringLiteral("11"), QStringLiteral("0001"), QStringLiteral("2"),
                QStringLiteral("0001"));
        // The audit starts between typing and F2; the audit message is the only one shown.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(putIn(), QStringList());
    }

    // A record another workstation changed after the list was read, its quantity or only
    // its maid: the save is refused in the system's words, nothing of it stays, and the
    // list comes back as it is now. Past the screen (the workstation's role over the
    // network), a change or a delete sending what was read before is refused alike.
    void changedElsewhere_data()
    {
        QTest::addColumn<QString>("cnt"); // what the other clerk leaves
        QTest::addColumn<QString>("maid");
        QTest::newRow("quantity") << "5"
                                  << "0001";
        QTest::newRow("maid") << "2"
                              << "0002";
    }
    void changedElsewhere()
    {
        QFETCH(QString, cnt);
        QFETCH(QString, maid);
        // The row both clerks read: SEQ_NO 1, count 2, maid 0001.
        TestDb::write(QStringLiteral(
                          "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE,"
                          " SEQ_NO, FIXTURE_CNT, MAID_NO) VALUES ('1001', $1, '60201', '11', '0001', 1, 2,"
                          " '0001')"),
                      {T});
        ModalScript script;
        TfrmDHI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(fieldRows(s.rgrGrid, {"ROOM_NO", "FIXTURE_CNT", "MAID_NO"}), QStringList{"60201|2|0001"});
        // A second client, over TCP as house05, plays the other workstation.
        auto other =
            TestDb::clientConnection(TestDb::tcpService(m_session->service()), QStringLiteral("house05"));
        // $2 $3 the quantity and maid written, $4 the status, $5 $6 the quantity and maid as read
        const QString change =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DHI010_01($1, '1001', '60201', '11', '0001',"
                           " '1', $2, $3, NULL, 'x', $4, $5, $6)");
        DataSet ds;
        // The other clerk's change sends the 2 and 0001 it read, which still match the row, so it
        // is accepted with an empty answer.
        other->exec(change, {T, cnt, maid, "1", "2", "0001"}, &ds);
        QCOMPARE(ds.value(0, 0), QString());
        // The screen still holds what it read before that change and edits the count to 3.
        clickCell(s.rgrGrid, 8, 0);
        typeInto(named<TwNumEdit>(s, "nedFixtureCnt"), QStringLiteral("3"));
        named<TwEdit>(s, "edtMaid")->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.lastShown(),
            QStringLiteral(
                "오류가 발생되었습니다.\r\r다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
        // The row holds the other clerk's values and not the screen's 3. The "maid" row leaves the
        // count at 2, so the refusal there comes from the maid alone.
        const QStringList now{T + "|60201|11|0001|1|" + cnt + u'|' + maid};
        QCOMPARE(putIn(), now);
        QCOMPARE(fieldRows(s.rgrGrid, {"ROOM_NO", "FIXTURE_CNT", "MAID_NO"}),
                 QStringList{"60201|" + cnt + u'|' + maid});
        // The other connection now sends the stale 2 and 0001 again, as a change (1) and as a
        // delete (3); both are refused and the row stays as `now`.
        for (const QString &status : {QStringLiteral("1"), QStringLiteral("3")}) {
            other->exec(change, {T, "4", "0001", status, "2", "0001"}, &ds);
            QCOMPARE(ds.value(0, 0),
                     QStringLiteral("다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
        }
        QCOMPARE(putIn(), now);
    }

    // `put` and `loss` are templates in which %1 is the count written. The put call sends 2 and
    // 0001 as what was read; the loss call sends 2.
    void racingClerks_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("call"); // as the operator P.OP; $1 the business date, $2 the status
        const QString put =
            QStringLiteral("PR_DHI010_01($1, '1001', '60201', '11', '0001', '1', '%1', '0001', P.OP,"
                           " 'x', $2, '2', '0001')");
        const QString loss =
            QStringLiteral("PR_DHI020_01($1, '1001', '02', '11', '0001', '1', '%1', '60', '90005',"
                           " NULL, P.OP, 'x', $2, '2')");
        QTest::newRow("put in") << "DH010MS" << put;
        QTest::newRow("lost") << "DH020MS" << loss;
    }
    // Two clerks change (or one deletes) one row read at 2 at once: the second waits for the
    // first, finds the quantity moved and is refused; the first's change stands.
    void racingClerks()
    {
        QFETCH(QString, table);
        QFETCH(QString, call);
        // The seeded row depends on the table under test, with count 2 in both cases.
        TestDb::write(
            table == u"DH010MS"
                ? QStringLiteral("INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN,"
                                 " FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, MAID_NO)"
                                 " VALUES ('1001', $1, '60201', '11', '0001', 1, 2, '0001')")
                : QStringLiteral("INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN,"
                                 " FIXTURE_CODE, SEQ_NO, DONG_GUBUN, FIXTURE_CNT, INSERT_EMP_NO)"
                                 " VALUES ('1001', $1, '02', '11', '0001', 1, '60', 2, '90005')"),
            {T});
        // the operator proven first: the call takes him from the password check's answer
        const QString as =
            QStringLiteral("SELECT R.AERROR_MSG FROM (SELECT FN_DZ030MS_CHECK('house05') AS OP) P,"
                           " LATERAL %1 R");
        for (const QString &status : {QStringLiteral("1"), QStringLiteral("3")}) {
            bool waited = false;
            // the first clerk's change to 4 holds the row (a change whatever the second sends);
            // the second sends the 2 he read
            const QString held =
                as.arg(call.arg("4"))
                    .replace(QStringLiteral("$2"), QStringLiteral("CASE WHEN $2 > '' THEN '1' END"));
            // The answer compared is the second call's, which writes 3 with the status looped over
            // and the 2 it read; `waited` reports that it had to wait behind the first call.
            const QString answer =
                TestDb::callBehind(m_session->service(), held, as.arg(call.arg("3")), {T, status}, &waited);
            QVERIFY(waited);
            QCOMPARE(answer, QStringLiteral("다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
            const QStringList left =
                TestDb::rows(QStringLiteral("SELECT FIXTURE_CNT FROM %1 WHERE UPJANG_CODE = '1001'"
                                            " AND FIXTURE_CODE = '0001'")
                                 .arg(table));
            // The first call's 4 stands, and the second call's 3 was never written.
            QCOMPARE(left, QStringList{"4"});
            // The count is put back to 2, so the next status starts from the same row it read.
            TestDb::write(
                QStringLiteral("UPDATE %1 SET FIXTURE_CNT = 2 WHERE UPJANG_CODE = '1001'").arg(table));
        }
    }

    // Damage and loss per building: the record written with the responsible employee
    // typed (not the operator), the building filter lists only its building.
    void damageAndLoss()
    {
        ModalScript script;
        TfrmDHI020 s;
        showActive(&s);
        // 아펜호텔 has one building: chosen and fixed
        QCOMPARE(s.cboSDong->value(), QStringLiteral("60"));
        QVERIFY(!s.cboSDong->isEnabled());
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        // A new row takes T and building 60 by default.
        QCOMPARE(named<TwMaskEdit>(s, "medTaskDate")->value(), T);
        QCOMPARE(named<TwCombo>(s, "cboDong")->value(), QStringLiteral("60"));
        typeInto(named<TwEdit>(s, "edtLossGubun"), QStringLiteral("02"));
        typeInto(named<TwEdit>(s, "edtFixtureGubun"), QStringLiteral("11"));
        typeInto(named<TwEdit>(s, "edtFixtureCode"), QStringLiteral("0002"));
        typeInto(named<TwNumEdit>(s, "nedFixtueCnt"), QStringLiteral("3"));
        typeInto(named<TwEdit>(s, "edtEmpNo"), QStringLiteral("90005"));
        typeInto(named<TwEdit>(s, "mmoRemarks"), QStringLiteral("객실 60305 분실"));
        named<TwMaskEdit>(s, "medTaskDate")->setFocus();
        // Leaving the employee field fills its label with that employee's name.
        QCOMPARE(named<TwLabel>(s, "wlbEmpNo")->text(), houseName());
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // INSERT_EMP_NO is the 90005 typed on the screen, while I_EMP_NO is 90001, the operator
        // behind admin01.
        QCOMPARE(losses(), QStringList{T + "|60|02|11|0002|1|3|90005|객실 60305 분실|90001"});
        QCOMPARE(fieldRows(s.rgrGrid, {"DONG_NAME", "LOSS_GUBUN_NAME", "FIXTURE_GUBUN_NAME", "FIXTURE_NAME",
                                       "FIXTURE_CNT", "INSERT_EMP_NAME", "REMARKS"}),
                 QStringList{"아펜호텔|분실|린넨|소형타월|3|" + houseName() + "|객실 60305 분실"});
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("1"));
        shoot(s, QStringLiteral("DHI020"));
    }

    // An unknown processing kind, 77, gets the same required-field message as an empty one.
    void lossRefusals_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("message");
        QTest::newRow("no processing kind") << ""
                                            << "1"
                                            << "90005"
                                            << "처리구분을(를) 입력하여 주십시요.";
        QTest::newRow("unknown processing kind") << "77"
                                                 << "1"
                                                 << "90005"
                                                 << "처리구분을(를) 입력하여 주십시요.";
        QTest::newRow("quantity 0") << "01"
                                    << "0"
                                    << "90005"
                                    << "수량이(가) 잘못 입력되었습니다.";
        QTest::newRow("no employee") << "01"
                                     << "1"
                                     << ""
                                     << "폐기담당자을(를) 입력하여 주십시요.";
        QTest::newRow("unknown employee") << "01"
                                          << "1"
                                          << "99999"
                                          << "폐기담당자이(가) 잘못 입력되었습니다.";
    }
    void lossRefusals()
    {
        QFETCH(QString, loss);
        QFETCH(QString, cnt);
        QFETCH(QString, emp);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDHI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtLossGubun"), loss);
        // Every row uses kind 12, code 0001; only the processing kind, count and employee vary.
        typeInto(named<TwEdit>(s, "edtFixtureGubun"), QStringLiteral("12"));
        typeInto(named<TwEdit>(s, "edtFixtureCode"), QStringLiteral("0001"));
        typeInto(named<TwNumEdit>(s, "nedFixtueCnt"), cnt);
        typeInto(named<TwEdit>(s, "edtEmpNo"), emp);
        named<TwMaskEdit>(s, "medTaskDate")->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(losses(), QStringList());
    }

    // The search's optional filters: a filled one must name something; a building chosen
    // lists only its records; a cancel empties the filters.
    void lossFilters()
    {
        // Two records on T: kind 11 code 0001, and kind 12 code 0002.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, DONG_GUBUN,"
                " FIXTURE_CNT, INSERT_EMP_NO) VALUES"
                " ('1001', $1, '01', '11', '0001', 1, '60', 1, '90005'), ('1001', $1, '02', '12', '0002', 1, '60', 2, '90005')"),
            {T});
        ModalScript script;
        TfrmDHI020 s;
        showActive(&s);
        // A filled kind filter that names no kind is refused at F3 with the required-kind message.
        typeInto(s.edtSFixtureGubun, QStringLiteral("88"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{"품목구분을(를) 입력하여 주십시요."});
        // the item code field takes the code's four characters
        typeInto(s.edtSFixtureGubun, QStringLiteral("12"));
        typeInto(s.edtSFixtureCode, QStringLiteral("0002"));
        QCOMPARE(s.edtSFixtureCode->text(), QStringLiteral("0002"));
        press(&s, Qt::Key_F3);
        // The kind and code filters together list only the 12/0002 record.
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_GUBUN", "FIXTURE_CODE", "FIXTURE_CNT"}),
                 QStringList{"12|0002|2"});
        // F8 cancels and empties both the code and the kind label; the F3 that follows lists both
        // records again.
        press(&s, Qt::Key_F8);
        QCOMPARE(s.edtSFixtureCode->text(), QString());
        QCOMPARE(s.wlbSFixtureGubun->text(), QString());
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 2);
    }

    // Another place's buildings: leaving the place refills both building lists; a
    // building chosen lists only its records of the demo month, "[전 체]" all of them.
    void lossesOfABuilding()
    {
        ModalScript script;
        TfrmDHI020 s;
        showActive(&s);
        typeInto(s.edtUpjang, QStringLiteral("1002"));
        // Moving the start back 40 days widens the search's period for place 1002.
        typeInto(s.medSDateFrom, AddDays(T, -40));
        QVERIFY(s.cboSDong->isEnabled());
        QCOMPARE(s.cboSDong->itemText(0), QStringLiteral("[전 체]"));
        // The entry's building list holds the search list's values without its first "all" entry.
        QCOMPARE(named<TwCombo>(s, "cboDong")->values(), s.cboSDong->values().mid(1));
        // Counts the place's DH020MS rows in the search's own period whose building starts with
        // `dong`; an empty `dong` gives LIKE '%', which matches every building.
        const auto counted = [&](const QString &dong) {
            return TestDb::rows(
                       QStringLiteral("SELECT COUNT(*) FROM DH020MS WHERE UPJANG_CODE = '1002'"
                                      " AND TASK_DATE BETWEEN '%1' AND '%2' AND DONG_GUBUN LIKE '%3%'")
                           .arg(s.medSDateFrom->value(), s.medSDateTo->value(), dong))
                .value(0)
                .toInt();
        };
        press(&s, Qt::Key_F3);
        // More than three rows, so the building filter below has something to narrow.
        QVERIFY(s.rgrGrid->rowCount() > 3);
        QCOMPARE(s.rgrGrid->rowCount(), counted({}));
        press(&s, Qt::Key_F8);
        s.cboSDong->setValue(QStringLiteral("01"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), counted(QStringLiteral("01")));
        // Every listed row is of building 01: the number of cells equal to "01" matches the row
        // count.
        QCOMPARE(s.rgrGrid->rowCount(), fieldRows(s.rgrGrid, {"DONG_GUBUN"}).count(QStringLiteral("01")));
        QCOMPARE(script.shown(), QStringList());
    }

    // Bulk entry: what every maid already put into the room that day, two positive rows
    // written as two records with the same date, room, kind and maid; zeros not written.
    void bulkEntry()
    {
        // Seed: room 60202 holds 2 from maid 0002 and 1 from maid 0003, both of item 0001; room
        // 60203 holds 5.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
                " MAID_NO) VALUES ('1001', $1, '60202', '11', '0001', 1, 2, '0002'), ('1001', $1, '60202', '11', '0001', 2, 1,"
                " '0003'), ('1001', $1, '60203', '11', '0001', 1, 5, '0002')"),
            {T});
        ModalScript script;
        TfrmDHI030 s;
        showActive(&s);
        searchBulk(s, QStringLiteral("60202"), QStringLiteral("0001"));
        QCOMPARE(fieldRows(s.rgrFixtureGubun, {"DETAIL", "DETAIL_NAME"}),
                 (QStringList{"11|린넨", "12|소모품"}));
        QCOMPARE(
            fieldRows(s.rgrGrid, {"FIXTURE_CODE", "FIXTURE_NAME", "SALE_AMT", "TODAY_CNT", "FIXTURE_CNT"}),
            (QStringList{"0001|대형타월|4000|3|0", "0002|소형타월|2000|0|0", "0003|침대시트|9000|0|0"}));
        // s.Col gives the grid column of a field. Row 0 gets 2 and row 1 is left empty; row 2 gets
        // 1 below, so the footer sums 2 + 1 = 3.
        clickCell(s.rgrGrid, s.Col(u"FIXTURE_CNT"), 0);
        typeCells({QStringLiteral("2"), QString()});
        clickCell(s.rgrGrid, s.Col(u"FIXTURE_CNT"), 2);
        typeCells({QStringLiteral("1")});
        QCOMPARE(s.rgrGrid->footerText(s.Col(u"FIXTURE_CNT")), QStringLiteral("3"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Item 0001 gets SEQ_NO 3, after the seeded 1 and 2 of the same day, room and item; 0003
        // gets SEQ_NO 1, and the empty 0002 writes nothing.
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT concat_ws('|', FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, MAID_NO, I_EMP_NO)"
                     " FROM DH010MS WHERE ROOM_NO = '60202' AND MAID_NO = '0001'"
                     " ORDER BY FIXTURE_CODE")),
                 (QStringList{"0001|3|2|0001|90005", "0003|1|1|0001|90005"}));
        // listed again: what was put in is now counted as already there
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_CODE", "TODAY_CNT", "FIXTURE_CNT"}),
                 (QStringList{"0001|5|0", "0002|0|0", "0003|1|0"}));
        shoot(s, QStringLiteral("DHI030"));
    }

    // Nothing to write is said before any password; a kind change with quantities typed
    // asks first, and "no" keeps them.
    void bulkNothingAndKindChange()
    {
        ModalScript script;
        TfrmDHI030 s;
        showActive(&s);
        searchBulk(s, QStringLiteral("60202"), QStringLiteral("0001"));
        script.answer(QStringLiteral("bbtOk"), kError);
        // With no quantity typed, F2 answers at once, and the one dialog is the error box, not a
        // password prompt.
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{"변경된 데이타가 존재하지 않습니다."});
        script.clear();
        clickCell(s.rgrGrid, s.Col(u"FIXTURE_CNT"), 1);
        typeCells({QStringLiteral("4")});
        // The quantity typed on row 1 makes the click on another kind ask first; "no" keeps the
        // kind grid on row 0 and the typed 4 in place.
        script.answer(QStringLiteral("bbtNo"), QStringLiteral("TfrmDZP912"));
        clickCell(s.rgrFixtureGubun, 0, 1);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(),
                 QStringList{"저장하지 않은 수량이 있습니다.\r\r저장하지 않고 품목구분을 바꾸시겠습니까?"});
        QCOMPARE(s.rgrFixtureGubun->row(), 0);
        QCOMPARE(cell(s.rgrGrid, 1, u"FIXTURE_CNT"), QStringLiteral("4"));
        // "Yes" switches to the second kind and lists its items with every quantity at 0.
        script.answer(QStringLiteral("bbtYes"), QStringLiteral("TfrmDZP912"));
        clickCell(s.rgrFixtureGubun, 0, 1);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_CODE", "FIXTURE_NAME", "FIXTURE_CNT"}),
                 (QStringList{"0001|칫솔세트|0", "0002|샴푸|0"}));
        // a negative quantity is refused on leaving the row
        clickCell(s.rgrGrid, s.Col(u"FIXTURE_CNT"), 0);
        // A -1 typed into the grid is refused at F2, and nothing is written.
        typeKeys(QStringLiteral("-1"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("수량은 0보다 큰 값을 입력하여 주십시요."));
        QCOMPARE(putIn(), QStringList());
    }

    void bulkSearchRefusals_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("maid");
        QTest::addColumn<QString>("message");
        QTest::newRow("no room") << ""
                                 << "0001"
                                 << "객실번호을(를) 입력하여 주십시요.";
        QTest::newRow("room of another place") << "40101"
                                               << "0001"
                                               << "객실번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("no maid") << "60202"
                                 << ""
                                 << "메이드번호을(를) 입력하여 주십시요.";
        QTest::newRow("unknown maid") << "60202"
                                      << "0099"
                                      << "메이드번호이(가) 잘못 입력되었습니다.";
    }
    void bulkSearchRefusals()
    {
        QFETCH(QString, room);
        QFETCH(QString, maid);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDHI030 s;
        showActive(&s);
        // Queued before the search, because each refusal shows at F3.
        script.answer(QStringLiteral("bbtOk"), kError);
        searchBulk(s, room, maid);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        // A refused search leaves the kind grid empty.
        QCOMPARE(s.rgrFixtureGubun->rowCount(), 0);
    }

    // The server checks what the screens check, for the operator bound to the session.
    void proceduresAsClient_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("answer");
        const QString put =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DHI010_01($1, '1001', %1, '9.9.9.9', '2')");
        QTest::newRow("put in") << "house05" << put.arg("'60201', '11', '0001', NULL, '2', '0001', NULL")
                                << "";
        QTest::newRow("room of another place")
            << "house05" << put.arg("'40101', '11', '0001', NULL, '2', '0001', NULL")
            << "객실번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("quantity 0") << "house05" << put.arg("'60201', '11', '0001', NULL, '0', '0001', NULL")
                                    << "수량이(가) 잘못 입력되었습니다.";
        QTest::newRow("item out of use")
            << "house05" << put.arg("'60201', '16', '0009', NULL, '1', '0001', NULL")
            << "품목코드이(가) 잘못 입력되었습니다.";
        // front02's operator lacks the right to DHI010, and the message names that operator and
        // the program.
        QTest::newRow("no right")
            << "front02" << put.arg("'60201', '11', '0001', NULL, '1', '0001', NULL")
            << "이수진님은 '저장품 객실투입 (린넨/소모품 교체)[DHI010]' 프로그램의 권한이 없습니다.";
        const QString loss =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DHI020_01($1, '1001', %1, '9.9.9.9', '2')");
        QTest::newRow("loss") << "house05"
                              << loss.arg("'03', '12', '0002', NULL, '4', '60', '90003', '폐기', NULL") << "";
        // Building 01 is not one of place 1001's buildings; place 1001's only building is 60.
        QTest::newRow("building of another place")
            << "house05" << loss.arg("'03', '12', '0002', NULL, '4', '01', '90003', NULL, NULL")
            << "동별이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown employee")
            << "house05" << loss.arg("'03', '12', '0002', NULL, '4', '60', '77777', NULL, NULL")
            << "폐기담당자이(가) 잘못 입력되었습니다.";
        QTest::newRow("loss of 0") << "house05"
                                   << loss.arg("'03', '12', '0002', NULL, '0', '60', '90003', NULL, NULL")
                                   << "수량이(가) 잘못 입력되었습니다.";
        // A fractional quantity is refused like 0.
        QTest::newRow("loss of a part")
            << "house05" << loss.arg("'03', '12', '0002', NULL, '1.5', '60', '90003', NULL, NULL")
            << "수량이(가) 잘못 입력되었습니다.";
        QTest::newRow("loss of an item out of use")
            << "house05" << loss.arg("'03', '16', '0009', NULL, '1', '60', '90003', NULL, NULL")
            << "품목코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown processing kind")
            << "house05" << loss.arg("'77', '12', '0002', NULL, '1', '60', '90003', NULL, NULL")
            << "처리구분을(를) 입력하여 주십시요.";
        QTest::newRow("loss without right")
            << "front02" << loss.arg("'03', '12', '0002', NULL, '4', '60', '90003', NULL, NULL")
            << "이수진님은 '저장품 파손/분실/폐기 등록[DHI020]' 프로그램의 권한이 없습니다.";
    }
    void proceduresAsClient()
    {
        QFETCH(QString, password);
        QFETCH(QString, call);
        QFETCH(QString, answer);
        auto c = TestDb::clientConnection(m_session->service());
        DataSet ds;
        // a procedure that raises where it should refuse fails its own row; the rows after
        // it still run
        try {
            // Binds the row's operator to the session before the call, as the screen's password
            // step does.
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
            c->exec(call, {T}, &ds);
        } catch (const EDatabaseError &e) {
            QFAIL(qPrintable(QStringLiteral("raised instead of refusing: ") + e.message()));
        }
        QCOMPARE(ds.value(0, 0), answer);
        // Rows of both tables are gathered, so either procedure's single write is found.
        const QStringList written = TestDb::rows(QStringLiteral(
            "SELECT concat_ws('|', I_EMP_NO, I_IP) FROM DH010MS WHERE UPJANG_CODE = '1001'"
            " UNION ALL SELECT concat_ws('|', I_EMP_NO, I_IP) FROM DH020MS WHERE UPJANG_CODE = '1001'"));
        // the author and his address are the server's, not the caller's
        QCOMPARE(written.size(), answer.isEmpty() ? 1 : 0);
        if (!written.isEmpty())
            QVERIFY2(written[0].startsWith(QStringLiteral("90005|")) &&
                         !written[0].endsWith(QStringLiteral("9.9.9.9")),
                     qPrintable(written[0]));
    }
};

QTEST_MAIN(TestRoomStock)
#include "tst_roomstock.moc"
