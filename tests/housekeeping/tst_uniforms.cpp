// Uniforms: issues and returns one at a time and in bulk, disposals per building, and the
// two inquiries with their printed lists; refusals, the night-audit lock and the
// procedures as the workstation's role calls them.
#include "FieldRead.h"
#include "GoodsTest.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/InquiryPage.h"
#include "housekeeping/GoodsInquiries.h"
#include "housekeeping/Uniforms.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QCheckBox>
#include <QtTest>

#include <memory>

namespace {

// Passed as the second argument of script.answer beside the OK button's name wherever a refusal
// dialog must be closed.
const QString kError = QStringLiteral("TfrmDZP911");

// All movements of place 1001 as "date|employee|uniform|kind|seq|count|remarks|author", sorted so
// comparisons are stable. PostgreSQL's concat_ws skips NULLs, so a row without remarks or author
// ends early. For example, writeMove's issue of 3 reads "…|90002|0001|1|1|3".
QStringList moves()
{
    return TestDb::rows(QStringLiteral(
        "SELECT concat_ws('|', TASK_DATE, RECEIVE_EMP_NO, UNIFORM_CODE, UNIFORM_INOUT, SEQ_NO, UNIFORM_CNT, REMARKS,"
        " I_EMP_NO) FROM DI010MS WHERE UPJANG_CODE = '1001' ORDER BY TASK_DATE, RECEIVE_EMP_NO, UNIFORM_CODE,"
        " UNIFORM_INOUT, SEQ_NO"));
}

// Disposals of place 1001 in the same joined form and with the same NULL skipping, ordered by
// date, building, uniform and sequence.
QStringList disposals()
{
    return TestDb::rows(QStringLiteral(
        "SELECT concat_ws('|', TASK_DATE, DONG_GUBUN, UNIFORM_CODE, SEQ_NO, UNIFORM_CNT, REMARKS, I_EMP_NO)"
        " FROM DI020MS WHERE UPJANG_CODE = '1001' ORDER BY TASK_DATE, DONG_GUBUN, UNIFORM_CODE, SEQ_NO"));
}

// Writes a movement behind the screen with bound parameters; the integers go as text. REMARKS and
// I_EMP_NO are not set, which is why moves() shows such rows with six fields.
void writeMove(const QString &day, const QString &emp, const QString &uniform, const QString &inout, int seq,
               int cnt)
{
    TestDb::write(
        QStringLiteral("INSERT INTO DI010MS (UPJANG_CODE, TASK_DATE, RECEIVE_EMP_NO, UNIFORM_CODE,"
                       " UNIFORM_INOUT, SEQ_NO, UNIFORM_CNT) VALUES ('1001', $1, $2, $3, $4, $5, $6)"),
        {day, emp, uniform, inout, QString::number(seq), QString::number(cnt)});
}

// Shifts a yyyyMMdd date back by n calendar days, crossing month and year ends, e.g. 20240301 back
// 1 gives 20240229. n = 0 returns the same day.
QString dayBefore(const QString &d, int n)
{
    return QDate::fromString(d, QStringLiteral("yyyyMMdd")).addDays(-n).toString(QStringLiteral("yyyyMMdd"));
}

QString withDay(const QString &d)
{
    return DateWithDay(d);
}

} // namespace

// Uniform tests, each on fresh screens or a fresh client connection. Rows written with writeMove
// set up holdings before the screen opens.
class TestUniforms : public ScreenCase
{
    Q_OBJECT

public:
    TestUniforms() : ScreenCase({.noOperator = true}) {}

private:
    // Business date as yyyyMMdd, refreshed in setUp.
    QString T;

    // A new movement typed into the panel, the quantity left last.
    void typeMove(TfrmDII010 &s, const QString &emp, const QString &uniform, const QString &inout,
                  const QString &cnt)
    {
        press(&s, Qt::Key_F4);
        typeInto(s.edtEmpNo, emp);
        typeInto(s.edtUniform, uniform);
        typeInto(s.edtAcceptGubun, inout);
        typeInto(s.nedCnt, cnt);
        s.mmoRemarks->setFocus();
    }

    void setUp() override { T = GetTaskDate(); }

private slots:
    // An issue saved by the operator who gave the password; the list shows it with its
    // names, the count and the sum; a saved row takes a new quantity but keeps its keys.
    void issueSavedThenChanged()
    {
        ModalScript script;
        TfrmDII010 s;
        showActive(&s);
        // The search runs first, on an empty list, so the footer count starts at 0.
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("0"));
        typeMove(s, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"),
                 QStringLiteral("2"));
        typeInto(s.mmoRemarks, QStringLiteral("입사 지급"));
        s.nedCnt->setFocus();
        // Leaving the employee field fills the name label beside it.
        QCOMPARE(s.findChild<TwLabel *>(QStringLiteral("wlbEmpName"))->text(), QStringLiteral("이수진"));
        // The save asks for the operator password. The row is then written with I_EMP_NO 90005
        // (the operator proven by the password) and sequence 1, e.g.
        // "T|90002|0001|1|1|2|remarks|90005".
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(moves(), QStringList{T + "|90002|0001|1|1|2|입사 지급|90005"});
        QCOMPARE(fieldRows(s.rgrGrid, {"RECEIVE_EMP_NO", "RECEIVE_EMP_NAME", "FIXTURE_NAME",
                                       "UNIFORM_INOUT_NAME", "UNIFORM_CNT", "REMARKS"}),
                 QStringList{"90002|이수진|하계근무복|불출|2|입사 지급"});
        // Footer 0 is the row count (1), footer 8 the quantity sum (2).
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("1"));
        QCOMPARE(s.rgrGrid->footerText(8), QStringLiteral("2"));
        shoot(s, QStringLiteral("DII010"));

        // the saved row: employee, uniform and kind stay, the quantity changes
        s.rgrGrid->setRow(0);
        QVERIFY(s.edtEmpNo->isReadOnly());
        QVERIFY(s.edtUniform->isReadOnly());
        QVERIFY(s.edtAcceptGubun->isReadOnly());
        QVERIFY(!s.nedCnt->isReadOnly());
        typeInto(s.nedCnt, QStringLiteral("5"));
        s.mmoRemarks->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Same keys and sequence, with the count now 5: the change updated the row and added no
        // new one.
        QCOMPARE(moves(), QStringList{T + "|90002|0001|1|1|5|입사 지급|90005"});
    }

    // The row's checks in their order, each refusing the save with the field's message.
    void rowRefused_data()
    {
        // Each row breaks one field of an otherwise valid movement. Kind, employee, uniform and
        // quantity are each tried empty or unknown, and a quantity of 0 is also refused.
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("uniform");
        QTest::addColumn<QString>("inout");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("message");
        QTest::newRow("no kind") << "90002"
                                 << "0001"
                                 << ""
                                 << "1"
                                 << "수불여부을(를) 입력하여 주십시요.";
        QTest::newRow("unknown kind") << "90002"
                                      << "0001"
                                      << "7"
                                      << "1"
                                      << "수불여부이(가) 잘못 입력되었습니다.";
        QTest::newRow("no employee") << ""
                                     << "0001"
                                     << "1"
                                     << "1"
                                     << "사원번호을(를) 입력하여 주십시요.";
        QTest::newRow("unknown employee") << "99999"
                                          << "0001"
                                          << "1"
                                          << "1"
                                          << "사원번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("no uniform") << "90002"
                                    << ""
                                    << "1"
                                    << "1"
                                    << "유니폼코드을(를) 입력하여 주십시요.";
        // a linen item is no uniform
        QTest::newRow("not a uniform") << "90002"
                                       << "0003"
                                       << "1"
                                       << "1"
                                       << "유니폼코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no quantity") << "90002"
                                     << "0001"
                                     << "1"
                                     << "0"
                                     << "수량이(가) 잘못 입력되었습니다.";
    }
    // Whatever the refusal, exactly one dialog shows the field's message and DI010MS stays empty.
    void rowRefused()
    {
        QFETCH(QString, emp);
        QFETCH(QString, uniform);
        QFETCH(QString, inout);
        QFETCH(QString, cnt);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDII010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, emp, uniform, inout, cnt);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(moves(), QStringList{});
    }

    // The search's checks: place, issue dates, then each filled filter looked up afresh.
    void searchRefused_data()
    {
        // field is the object name of the search widget set to value. An unknown code typed in one
        // of the filters gets the "enter" message, not the "wrong" one.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no place") << "edtUpjang"
                                  << ""
                                  << "영업장코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown place") << "edtUpjang"
                                       << "9999"
                                       << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no start") << "medDateFrom"
                                  << ""
                                  << "투입일자을(를) 입력하여 주십시요.";
        // 31 February is no calendar day, so the date field is refused.
        QTest::newRow("no such day") << "medDateTo"
                                     << "20260231"
                                     << "투입일자이(가) 잘못 입력되었습니다.";
        QTest::newRow("kind") << "edtSAcceptGubun"
                              << "7"
                              << "수불여부을(를) 입력하여 주십시요.";
        QTest::newRow("employee") << "edtSEmpNo"
                                  << "99999"
                                  << "사원번호을(를) 입력하여 주십시요.";
        QTest::newRow("uniform") << "edtSUniform"
                                 << "0009"
                                 << "유니폼코드을(를) 입력하여 주십시요.";
    }
    // The common refusal check on the issue screen runs through searchRefusedOn with the row's
    // widget name and value.
    void searchRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        searchRefusedOn<TfrmDII010>(field, value, message);
    }

    // The filters narrow the list; cancel empties them again.
    void filtersNarrowTheList()
    {
        // Three movements that differ in employee, uniform or kind. Each filter combination below
        // must leave exactly one of them.
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1, 2);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0002"), QStringLiteral("1"), 1, 1);
        writeMove(T, QStringLiteral("90003"), QStringLiteral("0001"), QStringLiteral("2"), 1, 1);
        ModalScript script;
        TfrmDII010 s;
        showActive(&s);
        typeInto(s.edtSEmpNo, QStringLiteral("90002"));
        typeInto(s.edtSUniform, QStringLiteral("0001"));
        press(&s, Qt::Key_F3);
        QCOMPARE(fieldRows(s.rgrGrid, {"RECEIVE_EMP_NO", "UNIFORM_CODE", "UNIFORM_INOUT", "UNIFORM_CNT"}),
                 QStringList{"90002|0001|1|2"});
        // F8 empties the search fields and the name label, so the next search filters by kind
        // alone.
        press(&s, Qt::Key_F8);
        QCOMPARE(s.edtSEmpNo->text(), QString());
        QCOMPARE(s.findChild<TwLabel *>(QStringLiteral("wlbSEmpName"))->text(), QString());
        // Kind 2 alone leaves only employee 90003's movement.
        typeInto(s.edtSAcceptGubun, QStringLiteral("2"));
        press(&s, Qt::Key_F3);
        QCOMPARE(fieldRows(s.rgrGrid, {"RECEIVE_EMP_NO", "UNIFORM_CODE", "UNIFORM_INOUT", "UNIFORM_CNT"}),
                 QStringList{"90003|0001|2|1"});
    }

    // A change to a row another workstation deleted meanwhile: told in the system's words,
    // the screen back in the search mode with nothing written.
    void changeOfADeletedRowFails()
    {
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1, 2);
        ModalScript script;
        TfrmDII010 s;
        showActive(&s);
        // The search loads the one written row, and the quantity typed next edits it.
        press(&s, Qt::Key_F3);
        typeInto(s.nedCnt, QStringLiteral("4"));
        s.mmoRemarks->setFocus();
        // Deleting behind the screen makes the update find no row. The save fails with the
        // server's message, the screen returns to search with an empty grid, and nothing is
        // written.
        TestDb::write(QStringLiteral("DELETE FROM DI010MS"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r유니폼 수불 자료가 없습니다."));
        QCOMPARE(moves(), QStringList{});
        QVERIFY(s.bbtSearch->isEnabled());
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    // Once the audit has started, the save is refused with the night-audit message before any
    // password prompt, and nothing is written.
    void nightAuditLock()
    {
        ModalScript script;
        TfrmDII010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"),
                 QStringLiteral("1"));
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(moves(), QStringList{});
    }

    // The procedure as the workstation's role: the checks the screen makes, the right to
    // the program, the lock; the author is the operator proven on the session.
    void issueProcedureAsClient_data()
    {
        // password empty means no operator is proven on the connection. The rows check session
        // refusals (nobody proven, no right) and field refusals (unknown employee, a uniform code
        // of five characters, zero and negative quantities).
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("uniform");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("answer");
        QTest::newRow("saved") << "house05"
                               << "90002"
                               << "0002"
                               << "3"
                               << "";
        QTest::newRow("nobody proven") << ""
                                       << "90002"
                                       << "0002"
                                       << "3"
                                       << "비밀번호를 다시 확인하여 주십시요.";
        QTest::newRow("no right") << "front02"
                                  << "90002"
                                  << "0002"
                                  << "3"
                                  << "이수진님은 '유니폼 수불관리[DII010]' 프로그램의 권한이 없습니다.";
        QTest::newRow("unknown employee") << "house05"
                                          << "99999"
                                          << "0002"
                                          << "3"
                                          << "사원번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("not a uniform") << "house05"
                                       << "90002"
                                       << "0001x"
                                       << "3"
                                       << "유니폼코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no quantity") << "house05"
                                     << "90002"
                                     << "0002"
                                     << "0"
                                     << "수량이(가) 잘못 입력되었습니다.";
        QTest::newRow("negative") << "house05"
                                  << "90002"
                                  << "0002"
                                  << "-2"
                                  << "수량이(가) 잘못 입력되었습니다.";
    }
    void issueProcedureAsClient()
    {
        QFETCH(QString, password);
        QFETCH(QString, emp);
        QFETCH(QString, uniform);
        QFETCH(QString, cnt);
        QFETCH(QString, answer);
        // Connects as the workstation's role to the test session's service. FN_DZ030MS_CHECK with
        // the password proves the operator for this connection, and the saved row's author comes
        // from it.
        auto c = TestDb::clientConnection(m_session->service());
        if (!password.isEmpty())
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        DataSet ds;
        c->exec(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DII010_01($1, '1001', $2, $3, '1', NULL, $4, 'x', NULL, '1.2.3.4', '2')"),
            {T, emp, uniform, cnt}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        if (answer.isEmpty()) {
            // The saved row has kind 1, sequence 1, count 3, remarks 'x' and author 90005, the
            // operator proven above.
            QCOMPARE(moves(), QStringList{T + "|90002|0002|1|1|3|x|90005"});
            // the address is the connection's, not the one the caller named
            QVERIFY(TestDb::rows(QStringLiteral("SELECT I_IP FROM DI010MS")).value(0) !=
                    QStringLiteral("1.2.3.4"));
        } else {
            QCOMPARE(moves(), QStringList{});
        }
        // under the audit the lock refuses the rest; a session refused for itself (nobody
        // proven, no right) is refused so before the lock
        startAudit();
        // This second call is valid in every field, so only the session or the lock can refuse it.
        // Session refusals repeat their own answer; every other row, including those refused for a
        // field the first time, now gets the night-audit message.
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DII010_01($1, '1001', '90002', '0002', '1', NULL, '1', NULL,"
                    " NULL, 'x', '2')"),
                {T}, &ds);
        const bool sessionRefused = password.isEmpty() || answer.contains(QStringLiteral("권한이 없습니다"));
        QCOMPARE(ds.value(0, 0), sessionRefused ? answer : kNightAudit);
    }

    // An employee never gives back more of a uniform than he was issued: 90002 holds one
    // (three issued yesterday, two returned today); the screen's return of two is refused
    // in the system's words and nothing is written.
    void returnBeyondWhatIsOutRefused()
    {
        // Three issued yesterday and two returned today leave one held. The screen's return of two
        // would leave −1.
        writeMove(dayBefore(T, 1), QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1,
                  3);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("2"), 1, 2);
        ModalScript script;
        TfrmDII010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("2"),
                 QStringLiteral("2"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The message reports what is still out (1). Both earlier movements remain, and no third
        // row appears.
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r회수수량이 불출수량보다 많을 수 없습니다."
                                "\r\r미회수 수량 : 1"));
        QCOMPARE(moves(), (QStringList{dayBefore(T, 1) + "|90002|0001|1|1|3", T + "|90002|0001|2|1|2"}));
    }

    // The same past the screen, as the workstation's role over the network, for every
    // write that lowers what he holds: a return beyond it, a return raised beyond it, an
    // issue lowered or deleted under what came back. Writes that leave him holding none or
    // more pass.
    void uniformHoldingAsClient_data()
    {
        // By the rows, status 2 comes with no sequence and adds a row, 1 changes the row of the
        // given sequence, and 3 deletes it. day picks the row's date: 0 is today's return, 1 is
        // yesterday's issue.
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("day"); // days before the business date
        QTest::addColumn<QString>("inout");
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<bool>("refused");
        QTest::newRow("return of what is out") << "2" << 0 << "2"
                                               << ""
                                               << "1" << false;
        QTest::newRow("return beyond") << "2" << 0 << "2"
                                       << ""
                                       << "2" << true;
        // The held count starts at 3 issued − 2 returned = 1. Raising today's return from 2 to 4
        // would give 3 − 4 = −1, so it is refused.
        QTest::newRow("return raised beyond") << "1" << 0 << "2"
                                              << "1"
                                              << "4" << true;
        QTest::newRow("return deleted") << "3" << 0 << "2"
                                        << "1"
                                        << "2" << false;
        // Lowering the issue from 3 to 2 leaves 2 − 2 = 0 held, which passes. Lowering it to 1
        // gives 1 − 2 = −1, and deleting it gives 0 − 2 = −2; both are refused.
        QTest::newRow("issue lowered to what came back") << "1" << 1 << "1"
                                                         << "1"
                                                         << "2" << false;
        QTest::newRow("issue lowered under it") << "1" << 1 << "1"
                                                << "1"
                                                << "1" << true;
        QTest::newRow("issue deleted") << "3" << 1 << "1"
                                       << "1"
                                       << "3" << true;
    }
    void uniformHoldingAsClient()
    {
        QFETCH(QString, status);
        QFETCH(int, day);
        QFETCH(QString, inout);
        QFETCH(QString, seq);
        QFETCH(QString, cnt);
        QFETCH(bool, refused);
        writeMove(dayBefore(T, 1), QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1,
                  3);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("2"), 1, 2);
        // Taken before the call so a refusal can be shown to leave every row untouched.
        const QStringList before = moves();
        // Connects over TCP with the operator password, so the holding rule is checked for network
        // clients, not only local ones.
        auto c =
            TestDb::clientConnection(TestDb::tcpService(m_session->service()), QStringLiteral("house05"));
        DataSet ds;
        // NULLIF turns an empty sequence into NULL for the rows that add a new movement.
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DII010_01($1, '1001', '90002', '0001', $2, NULLIF($3, ''), $4,"
                    " NULL, NULL, 'x', $5)"),
                {dayBefore(T, day), inout, seq, cnt, status}, &ds);
        // Every refusal reports 1 outstanding: the holding before the refused write.
        QCOMPARE(ds.value(0, 0),
                 refused ? QStringLiteral("회수수량이 불출수량보다 많을 수 없습니다.\r\r미회수 수량 : 1")
                         : QString());
        if (refused)
            QCOMPARE(moves(), before);
        else
            QVERIFY(moves() != before);
    }

    // One uniform out, returned from two workstations at once: the second waits for the
    // first, then reads its return and is refused; one return is stored.
    void oneUniformReturnedTwiceAtOnce()
    {
        // A single uniform is out. Both calls return it, so only the first can pass.
        writeMove(dayBefore(T, 1), QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1,
                  1);
        const QString giveBack =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DII010_01($1, '1001', '90002', '0001', '2',"
                           " NULL, '1', NULL, NULL, 'x', '2')");
        bool waited = false;
        // callBehind runs the second call while the first holds its lock, and sets waited when it
        // had to wait. Its answer is the second call's, given after the first's return has been
        // read: 0 outstanding.
        const QString answer =
            TestDb::callBehind(TestDb::tcpService(m_session->service()), giveBack, giveBack, {T}, &waited);
        QVERIFY(waited);
        QCOMPARE(answer, QStringLiteral("회수수량이 불출수량보다 많을 수 없습니다.\r\r미회수 수량 : 0"));
        // Exactly one return row with a count of 1 was stored.
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT COUNT(*), SUM(UNIFORM_CNT) FROM DI010MS WHERE UPJANG_CODE = '1001'"
                     " AND UNIFORM_INOUT = '2'")),
                 QStringList{"1|1"});
    }

    // A disposal at a place of one building: the building is chosen and locked on the
    // search, again after the save's cancel; the new row takes it.
    void disposalInTheOnlyBuilding()
    {
        ModalScript script;
        TfrmDII020 s;
        showActive(&s);
        // Place 1001 has one building, so the search's building combo is locked on it from the
        // start.
        QVERIFY(!s.cboSDong->isEnabled());
        QCOMPARE(s.cboSDong->currentText(), QStringLiteral("아펜호텔"));
        QVERIFY(s.ckbShowAll->isVisibleTo(&s));
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        // The new row takes the business date and building 60 without being typed.
        QCOMPARE(s.medTaskDate->value(), T);
        QCOMPARE(s.cboDong->value(), QStringLiteral("60"));
        typeInto(s.edtUniform, QStringLiteral("0002"));
        typeInto(s.nedCnt, QStringLiteral("2"));
        typeInto(s.mmoRemarks, QStringLiteral("변색"));
        s.edtUniform->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Sequence 1 and author 90005 come from the save; the building is the one the new row
        // took.
        QCOMPARE(disposals(), QStringList{T + "|60|0002|1|2|변색|90005"});
        QCOMPARE(fieldRows(s.rgrGrid, {"DONG_NAME", "UNIFORM_CODE", "FIXTURE_NAME", "UNIFORM_CNT"}),
                 QStringList{"아펜호텔|0002|동계근무복|2"});
        // After the save the search combo is locked again on building 60.
        QVERIFY(!s.cboSDong->isEnabled());
        QCOMPARE(s.cboSDong->value(), QStringLiteral("60"));
        shoot(s, QStringLiteral("DII020"));
    }

    // A place of many buildings offers them all, "[전 체]" first.
    void manyBuildingsOffered()
    {
        // The old session is released before one for place 1002 is made.
        m_session.reset();
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        TfrmDII020 s;
        showActive(&s);
        QVERIFY(s.cboSDong->isEnabled());
        QCOMPARE(s.cboSDong->currentText(), QStringLiteral("[전 체]"));
        // 14 entries, "[전 체]" first, so the place offers 13 buildings.
        QCOMPARE(s.cboSDong->count(), 14);
    }

    void disposalRefused_data()
    {
        QTest::addColumn<QString>("uniform");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("message");
        // A uniform code that is empty, unknown (0009), or paired with quantity 0: each is refused
        // with its own message, and nothing is written.
        QTest::newRow("no uniform") << ""
                                    << "1"
                                    << "유니폼코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown uniform") << "0009"
                                         << "1"
                                         << "유니폼코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no quantity") << "0001"
                                     << "0"
                                     << "수량이(가) 잘못 입력되었습니다.";
    }
    void disposalRefused()
    {
        QFETCH(QString, uniform);
        QFETCH(QString, cnt);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDII020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(s.edtUniform, uniform);
        typeInto(s.nedCnt, cnt);
        s.mmoRemarks->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(disposals(), QStringList{});
    }

    void disposalProcedureAsClient_data()
    {
        QTest::addColumn<QString>("dong");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("answer");
        // '01' is a building code of another place, so it is refused for 1001.
        QTest::newRow("saved") << "60"
                               << "1"
                               << "";
        QTest::newRow("another place's building") << "01"
                                                  << "1"
                                                  << "동별이(가) 잘못 입력되었습니다.";
        QTest::newRow("no quantity") << "60"
                                     << "0"
                                     << "수량이(가) 잘못 입력되었습니다.";
    }
    void disposalProcedureAsClient()
    {
        QFETCH(QString, dong);
        QFETCH(QString, cnt);
        QFETCH(QString, answer);
        // As in issueProcedureAsClient, the operator is proven with the password first; here only
        // the building and the quantity vary.
        auto c = TestDb::clientConnection(m_session->service());
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        c->exec(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DII020_01($1, '1001', '0001', NULL, $2, NULL, $3, NULL, 'x', '2')"),
            {T, cnt, dong}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        // One disposal row on success, none on a refusal.
        QCOMPARE(disposals().size(), answer.isEmpty() ? 1 : 0);
    }

    // The day's issues and returns of the employee beside each uniform; a quantity of 3
    // adds one issue of 3; the list is read again with it.
    void bulkIssue()
    {
        // Today 90002 has issued 2 and returned 1 of 0001; yesterday's issue of 9 must not count
        // in the day's columns.
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1, 2);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("2"), 1, 1);
        writeMove(dayBefore(T, 1), QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1,
                  9);
        ModalScript script;
        TfrmDII030 s;
        showActive(&s);
        QCOMPARE(s.medTaskDate->value(), T);
        typeInto(s.edtAcceptGubun, QStringLiteral("1"));
        typeInto(s.edtEmpNo, QStringLiteral("90002"));
        press(&s, Qt::Key_F3);
        // Columns are code|name|price|day's issues|day's returns|quantity to write. Row 0 shows 2
        // and 1 from today only; 0002 has no movements and shows zeros.
        QCOMPARE(gridRows(s.rgrGrid),
                 (QStringList{"0001|하계근무복|35000|2|1|0", "0002|동계근무복|52000|0|0|0"}));
        // Column 5 of row 0 takes 3. The save adds it as sequence 2 with author 90005, after
        // today's sequence 1.
        editCell(s.rgrGrid, 5, 0, QStringLiteral("3"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(moves(), (QStringList{dayBefore(T, 1) + "|90002|0001|1|1|9", T + "|90002|0001|1|1|2",
                                       T + "|90002|0001|1|2|3|90005", T + "|90002|0001|2|1|1"}));
        // Read again after the save: issues 2 + 3 = 5, returns 1, and the quantity column back to
        // 0.
        QCOMPARE(fieldRows(s.rgrGrid, {"UNIFORM_CODE", "OUT_CNT", "IN_CNT", "UNIFORM_CNT"}),
                 (QStringList{"0001|5|1|0", "0002|0|0|0"}));
        shoot(s, QStringLiteral("DII030"));
    }

    // Nothing to write is said, without a password; a negative quantity keeps the cursor
    // in its row; zero rows are not written.
    void bulkRefusals()
    {
        ModalScript script;
        TfrmDII030 s;
        showActive(&s);
        // Returns (kind 2) for 90003, who holds nothing yet.
        typeInto(s.edtAcceptGubun, QStringLiteral("2"));
        typeInto(s.edtEmpNo, QStringLiteral("90003"));
        press(&s, Qt::Key_F3);
        script.answer(QStringLiteral("bbtOk"), kError);
        // Nothing was edited, so the save is refused with a dialog before any password is asked;
        // no password answer is queued.
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{"변경된 데이타가 존재하지 않습니다."});
        script.clear();
        // Enter on the last column leaves the row
        script.answer(QStringLiteral("bbtOk"), kError);
        // A negative quantity is refused as it is entered, and the cursor stays on row 0.
        editCell(s.rgrGrid, 5, 0, QStringLiteral("-1"));
        QCOMPARE(script.shown(), QStringList{"수량은 0보다 큰 값을 입력하여 주십시요."});
        QCOMPARE(s.rgrGrid->row(), 0);
        script.clear();
        // Row 0 goes back to 0, row 1 (0002) takes 1. Only row 1 is written; a zero row writes
        // nothing.
        editCell(s.rgrGrid, 5, 0, QStringLiteral("0"));
        editCell(s.rgrGrid, 5, 1, QStringLiteral("1"));
        // the one he gives back was issued to him yesterday
        writeMove(dayBefore(T, 1), QStringLiteral("90003"), QStringLiteral("0002"), QStringLiteral("1"), 1,
                  1);
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(moves(),
                 (QStringList{dayBefore(T, 1) + "|90003|0002|1|1|1", T + "|90003|0002|2|1|1|90005"}));
    }

    // The server refuses what the screen could not see (the employee left meanwhile): the
    // save is rolled back and told, the quantities stay for another try.
    void bulkSaveFailsKeepsQuantities()
    {
        ModalScript script;
        TfrmDII030 s;
        showActive(&s);
        typeInto(s.edtAcceptGubun, QStringLiteral("1"));
        typeInto(s.edtEmpNo, QStringLiteral("90003"));
        press(&s, Qt::Key_F3);
        editCell(s.rgrGrid, 5, 0, QStringLiteral("2"));
        editCell(s.rgrGrid, 5, 1, QStringLiteral("1"));
        // 90003 is taken out of use after the search, so the screen's own checks have already
        // passed and only the server sees the change.
        TestDb::write(QStringLiteral("UPDATE ZA010MS SET USE_YN = 'N' WHERE EMP_NO = '90003'"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The save is refused and nothing is written, but the save button stays enabled and the
        // typed 2 and 1 stay in the grid.
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r사원번호이(가) 잘못 입력되었습니다."));
        QCOMPARE(moves(), QStringList{});
        QVERIFY(s.bbtSave->isEnabled());
        QCOMPARE(fieldRows(s.rgrGrid, {"UNIFORM_CNT"}), (QStringList{"2", "1"}));
    }

    void bulkSearchRefused_data()
    {
        // Kind and employee are both required here. Each row breaks one of them, and the grid must
        // stay empty.
        QTest::addColumn<QString>("inout");
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("message");
        QTest::newRow("no kind") << ""
                                 << "90002"
                                 << "수불여부을(를) 입력하여 주십시요.";
        QTest::newRow("unknown kind") << "5"
                                      << "90002"
                                      << "수불여부이(가) 잘못 입력되었습니다.";
        QTest::newRow("no employee") << "1"
                                     << ""
                                     << "사원번호을(를) 입력하여 주십시요.";
        QTest::newRow("unknown employee") << "1"
                                          << "99999"
                                          << "사원번호이(가) 잘못 입력되었습니다.";
    }
    void bulkSearchRefused()
    {
        QFETCH(QString, inout);
        QFETCH(QString, emp);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDII030 s;
        showActive(&s);
        typeInto(s.edtAcceptGubun, inout);
        typeInto(s.edtEmpNo, emp);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    // The movements inquiry: filters, the sum, the printed list with its uniform title,
    // the names of the chosen filters and both sort keys.
    void movementsInquiry()
    {
        // Five movements. The filters of kind 1, employee 90002 and uniform 0001 keep only
        // sequences 1 and 2 (2 + 3 = 5). They drop uniform 0002, employee 90003 and the return.
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1, 2);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 2, 3);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0002"), QStringLiteral("1"), 1, 1);
        writeMove(T, QStringLiteral("90003"), QStringLiteral("0001"), QStringLiteral("1"), 1, 4);
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("2"), 1, 1);
        ModalScript script;
        TfrmDIS030 s;
        showActive(&s);
        QCOMPARE(s.medDateFrom->value(), T.left(6) + "01");
        // Filters are reached through Control by object name; focus then moves to the place field
        // before the search.
        s.Control<TwEdit>(QStringLiteral("edtSAcceptGubun"))->setFocus();
        typeInto(s.Control<TwEdit>(QStringLiteral("edtSAcceptGubun")), QStringLiteral("1"));
        typeInto(s.Control<TwEdit>(QStringLiteral("edtSEmpNo")), QStringLiteral("90002"));
        typeInto(s.Control<TwEdit>(QStringLiteral("edtSUniform")), QStringLiteral("0001"));
        s.Control<TwEdit>(QStringLiteral("edtUpjang"))->setFocus();
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{});
        QCOMPARE(s.rgrGrid->rowCount(), 2);
        // The quantity column is found by field name, and its footer is the sum of the two kept
        // rows, 5.
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"UNIFORM_CNT")), QStringLiteral("5"));
        shoot(s, QStringLiteral("DIS030"));
        press(&s, Qt::Key_F11);
        // Both the extracted text and each expected part pass through PdfText::words, so spacing
        // differences on the page do not matter.
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("유니폼 수불현황"),
              QStringLiteral("영업일자 : %1 ~ %2").arg(withDay(T.left(6) + "01"), withDay(T)),
              QStringLiteral("조회조건 : 사원번호: 이수진, 유니폼 : 하계근무복, 수불여부 : 불출"),
              QStringLiteral("정렬순서 : 영업일자, 영업일자"),
              QStringLiteral("영업일자 성명 유니폼코드 유니폼명 수불여부 수량 참고사항"),
              QStringLiteral("이수진 0001 하계근무복 불출 3"), QStringLiteral("건 수 : 2"),
              QStringLiteral("5")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        // A word that does not belong to this list must not appear on the printed page.
        QVERIFY(!text.contains(QStringLiteral("세탁물")));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DIP030"));
    }

    // The inquiry's checks in the issue screen's order: place, issue dates, then each
    // filled filter looked up afresh; nothing is searched.
    void movementsInquiryRefused_data()
    {
        // The same order of checks as searchRefused, with the kind checked last. An unknown filter
        // code again gets the "enter" message.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no place") << "edtUpjang"
                                  << ""
                                  << "영업장코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown place") << "edtUpjang"
                                       << "9999"
                                       << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no start") << "medDateFrom"
                                  << ""
                                  << "투입일자을(를) 입력하여 주십시요.";
        QTest::newRow("no such day") << "medDateTo"
                                     << "20260231"
                                     << "투입일자이(가) 잘못 입력되었습니다.";
        QTest::newRow("employee") << "edtSEmpNo"
                                  << "99999"
                                  << "사원번호을(를) 입력하여 주십시요.";
        QTest::newRow("uniform") << "edtSUniform"
                                 << "0009"
                                 << "유니폼코드을(를) 입력하여 주십시요.";
        QTest::newRow("kind") << "edtSAcceptGubun"
                              << "7"
                              << "수불여부을(를) 입력하여 주십시요.";
    }
    void movementsInquiryRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // One matching movement exists, so an empty grid afterwards comes from the refusal and not
        // from missing data.
        writeMove(T, QStringLiteral("90002"), QStringLiteral("0001"), QStringLiteral("1"), 1, 2);
        ModalScript script;
        TfrmDIS030 s;
        showActive(&s);
        // The field is looked up by object name, and the test stops if the screen has no such
        // field.
        auto *w = s.findChild<QLineEdit *>(field);
        QVERIFY(w);
        setSearchField(w, value);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{message});
        // After the refusal, focus is on the refused field and the query was never opened.
        QCOMPARE(s.focusWidget(), w);
        QVERIFY(!s.cdsQuery.active());
    }

    // The disposals inquiry names the building of its own place (another place has a
    // building of the same code) and prints under its uniform title.
    void disposalsInquiry()
    {
        // Place 1003 gets building 60 under another name. ON CONFLICT DO NOTHING keeps the insert
        // from failing if that row already exists. The list must still show place 1001's own name
        // for building 60.
        TestDb::write(QStringLiteral("INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, EXIST_ROOM)"
                                     " VALUES ('1003', '60', '한빛별관', 'Y') ON CONFLICT DO NOTHING"));
        // $1 appears twice and both uses are bound to T. The second disposal has no remarks.
        TestDb::write(
            QStringLiteral("INSERT INTO DI020MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, UNIFORM_CODE, SEQ_NO,"
                           " UNIFORM_CNT, REMARKS) VALUES ('1001', $1, '60', '0001', 1, 2, '변색'),"
                           " ('1001', $1, '60', '0002', 1, 1, NULL)"),
            {T});
        ModalScript script;
        TfrmDIS040 s;
        showActive(&s);
        // Place 1001 has a single building, so the building combo is locked.
        QVERIFY(!s.Control<TwCombo>(QStringLiteral("cboSDong"))->isEnabled());
        press(&s, Qt::Key_F3);
        QCOMPARE(listed(s, {"DONG_NAME", "UNIFORM_CODE", "UNIFORM_CNT"}),
                 (QStringList{"아펜호텔|0001|2", "아펜호텔|0002|1"}));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        for (const QString &part :
             {QStringLiteral("유니폼 폐기현황"), QStringLiteral("조회조건 : 동  별 : 아펜호텔, 유니폼 : "),
              QStringLiteral("정렬순서 : 폐기일자, 폐기일자"),
              QStringLiteral("폐기일자 동명 유니폼코드 유니폼명 폐기수량 참고사항"),
              QStringLiteral("아펜호텔 0001 하계근무복 2 변색"), QStringLiteral("건 수 : 2")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DIP040"));
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is required for the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestUniforms)
#include "tst_uniforms.moc"
