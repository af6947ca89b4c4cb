// Room history works: a work saved as a housekeeper enters it, on the business date of the
// moment it is added; refusals; the night-audit lock; the procedure as the workstation's
// role calls it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DGI060.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QTest>

#include <memory>

namespace {

// Class name of the error dialog; each refusal below queues an "OK" answer for a dialog of this
// class before the step that raises it, and script.pending() of 0 then proves the dialog did open.
const QString kError = QStringLiteral("TfrmDZP911");

// Returns every DG060MS row of place 1001 as one pipe-joined string, ordered by date, room and
// sequence, so one QCOMPARE checks both the values and the order; an empty list means nothing was
// written.
QStringList works()
{
    return TestDb::rows(QStringLiteral(
        "SELECT concat_ws('|', TASK_DATE, ROOM_NO, SEQ_NO, JOB_GUBUN, TASK_FROM, TASK_TO,"
        " JOB_AMT, I_EMP_NO) FROM DG060MS WHERE UPJANG_CODE = '1001' ORDER BY TASK_DATE, ROOM_NO, SEQ_NO"));
}

// Parses a yyyyMMdd string, moves it n days (a negative n goes back) and formats it again, so
// QDate handles month and year ends; a string that does not parse gives an invalid date and an
// empty result.
QString dayAfter(const QString &d, int n)
{
    return QDate::fromString(d, QStringLiteral("yyyyMMdd")).addDays(n).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

class TestRoomHistory : public ScreenCase
{
    Q_OBJECT

public:
    // No operator is preset, so every save here scripts a password just before F2; the operator
    // that password names shows up in I_EMP_NO, 90001 for admin01.
    TestRoomHistory() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    // The business date as read before each test; screen defaults and table rows are compared
    // against it.
    QString T;

    // F4 opens a new row, which is filled with job kind 01 and a 150000 amount; focus then moves
    // to the kind field so the period field's exit checks run before the caller presses F2.
    void typeWork(TfrmDGI060 &s, const QString &room, const QString &from, const QString &to)
    {
        press(&s, Qt::Key_F4);
        typeInto(s.edtRoomNo, room);
        typeInto(s.edtTaskGubun, QStringLiteral("01"));
        typeInto(s.medTaskFrom, from);
        typeInto(s.medTaskTo, to);
        typeInto(s.nedAmount, QStringLiteral("150000"));
        s.edtTaskGubun->setFocus();
    }

    // T is read again before every test rather than kept from an earlier one.
    void setUp() override { T = GetTaskDate(); }

private slots:
    // The screen stays open over the date change: a new work takes the new business date.
    void workOnTodaysDate()
    {
        ModalScript script;
        TfrmDGI060 s;
        // The screen is shown first and the business date is moved one day forward afterwards, so
        // the checks below prove that F4 reads the date when the row is added, not when the screen
        // opens.
        showActive(&s);
        TestDb::write(QStringLiteral("UPDATE DZ010MS SET TASK_DATE = $1 WHERE UPJANG_CODE = '1001'"),
                      {dayAfter(T, 1)});
        const QString day = dayAfter(T, 1);
        // The search's end date is widened to the new day so that the list read back after F2
        // includes the new work.
        typeInto(s.medToDate, day);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        // A new row defaults both its task date and its period start to the new business date, and
        // its amount to 0.
        QCOMPARE(s.medTaskDate->value(), day);
        QCOMPARE(s.medTaskFrom->value(), day);
        QCOMPARE(s.nedAmount->value().toString(), QStringLiteral("0"));
        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        typeInto(s.edtTaskGubun, QStringLiteral("03"));
        // Leaving the kind field fills the room type label from the room typed.
        s.medTaskTo->setFocus();
        QCOMPARE(s.wlbRoomType->text(), QStringLiteral("TW"));
        typeInto(s.medTaskTo, dayAfter(day, 3));
        typeInto(s.nedAmount, QStringLiteral("1250000"));
        s.edtTaskGubun->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The first work of this room and day gets SEQ_NO 1; I_EMP_NO is 90001, the operator
        // behind the admin01 password, and not an employee typed on the screen.
        QCOMPARE(works(),
                 QStringList{day + "|60201|1|03|" + day + "|" + dayAfter(day, 3) + "|1250000|90001"});
        QCOMPARE(fieldRows(s.rgrGrid, {"ROOM_NO", "ROOM_TYPE", "JOB_GUBUN_NAME", "JOB_AMT"}),
                 QStringList{"60201|TW|설비교체|1250000"});
        // Footer cell 0 holds the number of rows listed.
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("1"));
        shoot(s, QStringLiteral("DGI060"));
    }

    // A room of no place's list is emptied with its message and the row cannot be left.
    void unknownRoomAndPeriod()
    {
        ModalScript script;
        TfrmDGI060 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        // The answer is queued before the room is typed, because the room check opens its dialog
        // as soon as focus leaves the room field.
        script.answer(QStringLiteral("bbtOk"), kError);
        typeInto(s.edtRoomNo, QStringLiteral("30101"));
        s.edtTaskGubun->setFocus();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("객실번호가 잘못 입력되었습니다."));
        // A wrong room is cleared, not kept, so the next F2 finds the room empty.
        QCOMPARE(s.edtRoomNo->text(), QString());
        typeInto(s.edtTaskGubun, QStringLiteral("01"));
        s.medTaskFrom->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        // With the room emptied, F2 stops at the required-room message before any other check.
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("객실번호을(를) 입력하여 주십시요."));
        // an end before the start
        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        // The start keeps its default of T, so an end of T minus one day lies before it.
        typeInto(s.medTaskTo, dayAfter(T, -1));
        s.edtTaskGubun->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("종료 작업기간이 시작 작업기간보다 이전의 일자입니다."));
        // None of the three refusals wrote a row.
        QCOMPARE(works(), QStringList{});
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDGI060 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeWork(s, QStringLiteral("60202"), T, T);
        // The audit starts after the row is typed but before F2; the only message shown is the
        // audit's, and no password is scripted because the save stops before asking for one.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(works(), QStringList{});
    }

    // Each row calls PR_DGI060_01 directly; an empty answer means the call was accepted and one
    // work written. The fourth row's end, 20990231, is no real day.
    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("answer");
        QTest::newRow("saved") << "60203"
                               << "20991231"
                               << "5000"
                               << "";
        QTest::newRow("another place's room") << "30101"
                                              << "20991231"
                                              << "5000"
                                              << "객실번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("end before start") << "60203"
                                          << "20000101"
                                          << "5000"
                                          << "종료 작업기간이 시작 작업기간보다 이전의 일자입니다.";
        QTest::newRow("no such day") << "60203"
                                     << "20990231"
                                     << "5000"
                                     << "종료 작업기간이(가) 잘못 입력되었습니다.";
        QTest::newRow("negative cost") << "60203"
                                       << "20991231"
                                       << "-1"
                                       << "공사금액이(가) 잘못 입력되었습니다.";
    }
    void procedureAsClient()
    {
        QFETCH(QString, room);
        QFETCH(QString, to);
        QFETCH(QString, amount);
        QFETCH(QString, answer);
        // The connection goes through the session's service, as a workstation's would.
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        // $1 is bound twice, as the task date and as the period start, so each row's $3 end is
        // checked against T; the trailing '2' makes an accepted call add a row, as the count check
        // below shows.
        c->exec(
            QStringLiteral("SELECT AERROR_MSG FROM PR_DGI060_01($1, '1001', $2, NULL, '02', $1, $3, $4, NULL,"
                           " '90005', 'x', '2')"),
            {T, room, to, amount}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        // The check relies on DG060MS holding no row of place 1001 at the start, as the other
        // tests here also assume; a refusal must leave it empty.
        QCOMPARE(works().size(), answer.isEmpty() ? 1 : 0);
    }
};

QTEST_MAIN(TestRoomHistory)
#include "tst_roomhistory.moc"
