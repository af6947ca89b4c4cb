// The operator password confirmation and the program rights.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP040.h"
#include "common/DZP050.h"
#include "platform/DataSet.h"

#include <QApplication>
#include <QLatin1String>
#include <QTest>

namespace {

// The program id every case confirms against; addProgram grants it to level T1 only, and the
// rights refusals quote it in brackets after the program's name.
const QString kProgram = QStringLiteral("TST001");
// Object name of the error box; each refusal is answered by pressing its bbtOk, and the cases
// expect it as the dialog shown right after the popup.
const QString kError = QStringLiteral("TfrmDZP911");

// A user of the suite registered for room management, with his password set the way
// the server sets it (a keyed hash).
void addUser(const QString &emp, const QString &name, const QString &password, const QString &roomUse = "Y",
             const QString &suiteUse = "Y", const QString &level = {})
{
    // The suite record carries suiteUse as its USE_YN, so passing "N" here gives a user stopped in
    // the suite system (T0006).
    TestDb::write("INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ($1, $2, $3)",
                  {emp, name, suiteUse});
    // The room-management record carries roomUse; ADMIN_YN starts as 'N', so only
    // operatorIsNotTheLogin makes anyone an admin.
    TestDb::write("INSERT INTO DZ030MS (EMP_NO, UPJANG_CODE, ADMIN_YN, USE_YN) VALUES ($1, '1001', 'N', $2)",
                  {emp, roomUse});
    // The password is stored only as the server function's hash, so the stored value never equals
    // the typed text, which passwordIsNeverHandedBack checks.
    TestDb::write("UPDATE DZ030MS SET PASSWORD_CODE = SECURE.FN_PASSWORD_HASH($2) WHERE EMP_NO = $1",
                  {emp, password});
    // With an empty level no ZA130MS row is written, so the user holds no project level and only a
    // personal row could grant the program (T0004 has neither).
    if (!level.isEmpty())
        TestDb::write("INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ($1, 'TAVO_D', $2)",
                      {emp, level});
}

// Level T1 holds the test program, level T2 does not.
void addProgram()
{
    // The program is listed under project TAVO_D with the display name that the rights refusals
    // quote together with kProgram.
    TestDb::write("INSERT INTO ZA050MS (PROJECT_ID, PROGRAM_ID, MENU_ID, PROGRAM_NAME, DISPLAY_SEQ)"
                  " VALUES ('TAVO_D', $1, 'TST', '시험 프로그램', 0)",
                  {kProgram});
    // Only level T1 maps to the program, so a T2 user depends on a personal right.
    TestDb::write("INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('TAVO_D', 'T1', $1)",
                  {kProgram});
}

// A personal row overrides the level: ADD_YN 'Y' grants the program to a user whose level lacks it
// (T0002), and 'N' takes it from one whose level has it (T0003), as rights_data expects.
void personalRight(const QString &emp, const QString &addYn)
{
    TestDb::write(
        "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ($1, 'TAVO_D', $2, $3)",
        {emp, kProgram, addYn});
}

// Expects the popup: each password typed and confirmed with OK; every try but the last
// is refused (an error box, answered), and the popup is then closed with its close button unless the
// last try closed it.
ModalScript::Answer &expectPopup(ModalScript &script, const QStringList &tries, bool lastAccepted)
{
    // expect returns one Answer for the popup; the steps queued on it run in order, so each try
    // types into edtPassWord and then presses bbtOK.
    ModalScript::Answer &a = script.expect(QStringLiteral("TfrmDZP040"));
    // For every refused try the caller must still queue one error-box answer with script.answer,
    // as the cases do.
    for (const QString &pw : tries)
        a.type("edtPassWord", pw).press("bbtOK");
    // A refused last try leaves the popup open, so it is closed with bbtClose and the confirmation
    // returns false.
    if (!lastAccepted)
        a.press("bbtClose");
    // Returned so a caller can chain more steps onto the same popup.
    return a;
}

} // namespace

// Each case drives ConfirmOperatorPassword or a related popup through ModalScript, which answers
// dialogs by object name and records the messages they show; the rows read come from setUpClass.
class TestPassword : public ScreenCase
{
    Q_OBJECT

public:
    // noOperator has the cases start with no operator confirmed; setUp clears the rest of the
    // operator state.
    TestPassword() : ScreenCase({.bring = CaseSetup::Workstation, .noOperator = true}) {}

private:
    void setUpClass() override
    {
        // the program and the users every case confirms against, written once for the class
        TestDb::classFixture([](const QString &) {
            // The users cover each outcome: level T1, T2 with a personal add, T1 with a personal
            // removal, no level, stopped in both systems, stopped in the suite only, an initial
            // password, a shared password and one with blanks.
            addProgram();
            addUser("T0001", "가레벨", "pw0001", "Y", "Y", "T1");
            addUser("T0002", "나추가", "pw0002", "Y", "Y", "T2");
            addUser("T0003", "다제외", "pw0003", "Y", "Y", "T1");
            addUser("T0004", "라무권", "pw0004");
            addUser("T0005", "마중지", "pw0005", "N", "N");
            addUser("T0006", "바퇴사", "pw0006", "Y", "N");
            // T0007's password equals his employee number, which the popup refuses as an initial
            // password that was never changed.
            addUser("T0007", "사초기", "T0007");
            // T0009 is written before T0008, so sharedPasswordTakesLowestEmployee shows the choice
            // goes by employee number rather than by insertion order.
            addUser("T0009", "자공유", "shared");
            addUser("T0008", "아공유", "shared");
            // The blanks are part of this password; the typed text is compared without trimming.
            addUser("T0010", "차공백", " sp ");
            personalRight("T0002", "Y");
            personalRight("T0003", "N");
        });
    }
    void setUp() override
    {
        // This operator state is global and survives between cases, so each case starts with no
        // name, no admin flag and a zero error count.
        OperatorName.clear();
        OperatorIsAdmin = false;
        PasswordErrorCount = 0;
    }

private slots:
    void refusals_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("errorCount");
        // Empty and blank-only input is refused before any lookup, so the error count stays 0 and
        // the earlier operator is kept.
        QTest::newRow("empty") << ""
                               << "비밀번호을(를) 입력하여 주십시요." << 0;
        QTest::newRow("blanks only") << "   "
                                     << "비밀번호을(를) 입력하여 주십시요." << 0;
        // Stopped users and the initial password get their own messages and count no error.
        QTest::newRow("room use stopped, suite too")
            << "pw0005"
            << "해당 사원번호는 객실관리 시스템에서 사용이 중지되었습니다." << 0;
        QTest::newRow("suite use stopped")
            << "pw0006"
            << "해당 사원번호는 시스템관리 시스템에서 사용이 중지되었습니다." << 0;
        QTest::newRow("initial password")
            << "T0007"
            << "초기화된 비밀번호가 변경되지 않았습니다.\r\r객실관리 시스템 비밀번호를 변경후 사용하십시요."
            << 0;
        // Only a password that matches no user counts an error, and the message carries the
        // running count, here 1.
        QTest::newRow("unknown") << "nobody"
                                 << "비밀번호를 다시 확인하여 주십시요.\r\r비밀번호1회 오류" << 1;
        // " pw0001 " is not trimmed to T0001's password and "sp" does not match " sp ", so both
        // are unknown passwords.
        QTest::newRow("blanks kept around") << " pw0001 "
                                            << "비밀번호를 다시 확인하여 주십시요.\r\r비밀번호1회 오류" << 1;
        QTest::newRow("blanks belong to it") << "sp"
                                             << "비밀번호를 다시 확인하여 주십시요.\r\r비밀번호1회 오류" << 1;
    }
    void refusals()
    {
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(int, errorCount);
        // An operator set before the attempt shows whether the refusal clears it.
        OperatorEmpNo = QStringLiteral("T0001"); // from an earlier confirmation
        ModalScript script;
        expectPopup(script, {password}, false);
        script.answer("bbtOk", kError);
        // false skips the program-rights check, so only the password decides the outcome.
        QVERIFY(!ConfirmOperatorPassword(kProgram, false));
        // Exactly the popup and then the error box were shown, and nothing more.
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDZP040", kError}));
        QCOMPARE(script.shown().at(1), message);
        QCOMPARE(PasswordErrorCount, errorCount);
        // An attempt with a password clears the operator; an empty one changes nothing.
        QCOMPARE(OperatorEmpNo, password.trimmed().isEmpty() ? QStringLiteral("T0001") : QString());
    }

    void passwordWithBlanksIsTakenAsTyped()
    {
        ModalScript script;
        // The typed text, blanks included, matches T0010's stored password exactly.
        expectPopup(script, {" sp "}, true);
        QVERIFY(ConfirmOperatorPassword(kProgram, false));
        QCOMPARE(OperatorEmpNo, QStringLiteral("T0010"));
    }

    void errorCountRunsOnAndResets()
    {
        ModalScript script;
        // Three wrong tries and then the right one, all in a single popup; each refusal needs one
        // error-box answer, queued below.
        expectPopup(script, {"x1", "x2", "x3", "pw0001"}, true);
        for (int i = 0; i < 3; ++i)
            script.answer("bbtOk", kError);
        QVERIFY(ConfirmOperatorPassword(kProgram, false));
        // mid(1) skips the popup's entry; within one popup the count shown rises 1, 2, 3.
        QCOMPARE(script.shown().mid(1),
                 (QStringList{"비밀번호를 다시 확인하여 주십시요.\r\r비밀번호1회 오류",
                              "비밀번호를 다시 확인하여 주십시요.\r\r비밀번호2회 오류",
                              "비밀번호를 다시 확인하여 주십시요.\r\r비밀번호3회 오류"}));
        // A successful confirmation resets the count to 0.
        QCOMPARE(PasswordErrorCount, 0);
        // The refused edit was emptied each time; a new popup counts from 1 again.
        script.clear();
        expectPopup(script, {"x4"}, false);
        script.answer("bbtOk", kError);
        QVERIFY(!ConfirmOperatorPassword(kProgram, false));
        QCOMPARE(script.shown().at(1),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호1회 오류"));
    }

    void errorCountIsAByte()
    {
        // At 255 one more error shows 0: the count wraps like an 8-bit unsigned value, since 255 +
        // 1 = 256 and 256 mod 256 = 0.
        PasswordErrorCount = 255;
        ModalScript script;
        expectPopup(script, {"wrong"}, false);
        script.answer("bbtOk", kError);
        QVERIFY(!ConfirmOperatorPassword(kProgram, false));
        QCOMPARE(script.shown().at(1),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요.\r\r비밀번호0회 오류"));
    }

    void initialPasswordKeepsTheCount()
    {
        ModalScript script;
        // "wrong" counts 1, the initial password is refused without counting, so the count stays 1
        // and the popup is closed.
        expectPopup(script, {"wrong", "T0007"}, false);
        // Two refusals need two error-box answers, queued in the order they appear.
        script.answer("bbtOk", kError).answer("bbtOk", kError);
        QVERIFY(!ConfirmOperatorPassword(kProgram, false));
        QCOMPARE(PasswordErrorCount, 1);
    }

    void rights_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("checkRights");
        QTest::addColumn<QString>("refusal");
        // An empty refusal means success; with checkRights false even T0004 and T0003, who lack
        // the program, are accepted.
        QTest::newRow("granted by level") << "pw0001" << true << "";
        QTest::newRow("added personally") << "pw0002" << true << "";
        // The refusal quotes the user's name, the program's name and kProgram.
        QTest::newRow("removed personally")
            << "pw0003" << true << "다제외님은 '시험 프로그램[TST001]' 프로그램의 권한이 없습니다.";
        QTest::newRow("no level") << "pw0004" << true
                                  << "라무권님은 '시험 프로그램[TST001]' 프로그램의 권한이 없습니다.";
        QTest::newRow("no rights check") << "pw0004" << false << "";
        QTest::newRow("no check, removed") << "pw0003" << false << "";
    }
    void rights()
    {
        QFETCH(QString, password);
        QFETCH(bool, checkRights);
        QFETCH(QString, refusal);
        ModalScript script;
        expectPopup(script, {password}, true);
        // the refusal stands alone: no password popup is left drawn behind it
        QStringList behind;
        // The refusal box is scripted only when one is expected; run inspects the screen while it
        // is up, and bbtOk then closes it.
        if (!refusal.isEmpty())
            script.expect(kError)
                .run([&](QDialog &) {
                    // Collects any password popup still visible; behind must stay empty, so the
                    // popup has to be closed before the refusal box appears.
                    for (QWidget *w : QApplication::topLevelWidgets())
                        if (w->isVisible() && w->inherits("TfrmDZP040"))
                            behind << w->windowTitle();
                })
                .press("bbtOk");
        const bool ok = ConfirmOperatorPassword(kProgram, checkRights);
        QCOMPARE(behind, QStringList());
        QCOMPARE(ok, refusal.isEmpty());
        // Zero pending means every queued step was used.
        QCOMPARE(script.pending(), 0);
        if (ok) {
            // T0001 to T0004 have the passwords pw0001 to pw0004, so the password's last character
            // gives the employee: "pw0002" gives "T0002".
            QCOMPARE(OperatorEmpNo, QStringLiteral("T000") + password.right(1));
            // On success only the popup was shown, with no error box.
            QCOMPARE(script.shown().size(), 1);
        } else {
            QCOMPARE(script.shown().at(1), refusal);
            // A refused user does not stay the acting operator.
            QVERIFY(OperatorEmpNo.isEmpty());
            QVERIFY(OperatorName.isEmpty());
        }
    }

    // A popup that ends in a program's save is not offered to a signed-in clerk who does
    // not hold the program: she reads why before anything is typed, in the popup's words.
    void loginRightBeforeThePopup_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("granted by level") << "T0001"
                                          << "가레벨"
                                          << "";
        QTest::newRow("added personally") << "T0002"
                                          << "나추가"
                                          << "";
        QTest::newRow("removed personally")
            << "T0003"
            << "다제외"
            << "다제외님은 '시험 프로그램[TST001]' 프로그램의 권한이 없습니다.";
        QTest::newRow("no level") << "T0004"
                                  << "라무권"
                                  << "라무권님은 '시험 프로그램[TST001]' 프로그램의 권한이 없습니다.";
    }
    void loginRightBeforeThePopup()
    {
        QFETCH(QString, login);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        // The signed-in user is set directly; CheckLoginProgramRight judges that user and shows
        // its refusal without any password popup.
        LoginEmpNo = login;
        LoginUserName = name;
        ModalScript script;
        if (!refusal.isEmpty())
            script.answer("bbtOk", kError);
        QCOMPARE(CheckLoginProgramRight(kProgram), refusal.isEmpty());
        QCOMPARE(script.pending(), 0);
        // On refusal the only message shown is the refusal, in the same words the popup uses.
        QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QVERIFY(OperatorEmpNo.isEmpty()); // nobody was confirmed
    }

    void operatorIsNotTheLogin()
    {
        // Makes T0001 an admin, so OperatorIsAdmin can be checked after the popup.
        TestDb::write("UPDATE DZ030MS SET ADMIN_YN = 'Y' WHERE EMP_NO = 'T0001'");
        ModalScript script;
        expectPopup(script, {"pw0001"}, true);
        // Called with the program only; T0001's level grants it.
        QVERIFY(ConfirmOperatorPassword(kProgram));
        // The login stays as it was; confirming an operator sets only the operator fields.
        QCOMPARE(LoginEmpNo, QStringLiteral("90001"));
        QCOMPARE(OperatorEmpNo, QStringLiteral("T0001"));
        QCOMPARE(OperatorName, QStringLiteral("가레벨"));
        QVERIFY(OperatorIsAdmin);
    }

    void sharedPasswordTakesLowestEmployee()
    {
        ModalScript script;
        expectPopup(script, {"shared"}, true);
        QVERIFY(ConfirmOperatorPassword(kProgram, false));
        // T0008 and T0009 share "shared", and the lower employee number is taken.
        QCOMPARE(OperatorEmpNo, QStringLiteral("T0008"));
    }

    void cancelAfterWrongPasswordLeavesNoOperator()
    {
        OperatorEmpNo = QStringLiteral("T0001");
        OperatorName = QStringLiteral("가레벨");
        ModalScript script;
        expectPopup(script, {"wrong"}, false);
        script.answer("bbtOk", kError);
        // A wrong try followed by closing clears the earlier operator and name.
        QVERIFY(!ConfirmOperatorPassword(kProgram));
        QVERIFY(OperatorEmpNo.isEmpty());
        QVERIFY(OperatorName.isEmpty());
    }

    void cancelChangesNothing()
    {
        OperatorEmpNo = QStringLiteral("T0001");
        ModalScript script;
        // Closing at once, with nothing typed, makes no attempt: false is returned and the
        // operator stays.
        script.expect("TfrmDZP040").press("bbtClose");
        QVERIFY(!ConfirmOperatorPassword(kProgram));
        QCOMPARE(OperatorEmpNo, QStringLiteral("T0001"));
    }

    // Opened for real (no script showing it), each popup has its field focused when it
    // comes up: what the user types at once goes into it, and Enter confirms it.
    void popupsTakeTheFirstKeystroke_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("typed");
        QTest::newRow("operator password") << "TfrmDZP040"
                                           << "pw0001";
        QTest::newRow("work reason") << "TfrmDZP050"
                                     << "late arrival";
    }
    void popupsTakeTheFirstKeystroke()
    {
        QFETCH(QString, popup);
        QFETCH(QString, typed);
        // No modal hook may be active, so the real dialog runs and LiveDialogs acts on it when it
        // appears.
        QVERIFY(!HasModalHook());
        QString focused;
        LiveDialogs live(popup, [&](QDialog &d) {
            // Records which widget holds focus at the moment the popup comes up, before anything
            // is typed.
            if (QWidget *f = d.focusWidget())
                focused = f->objectName();
            // The keys go to the active window rather than to a named widget, so they reach the
            // field only if it has focus; Return then confirms.
            typeToActiveWindow(typed);
            pressInActiveWindow(Qt::Key_Return);
        });
        QString reason;
        // The password popup is opened through ConfirmOperatorPassword, the work-reason popup
        // through InputWorkReason, which fills reason.
        const bool ok = popup == u"TfrmDZP040" ? ConfirmOperatorPassword(kProgram)
                                               : InputWorkReason(QStringLiteral("작업 사유"), reason);
        QVERIFY(live.acted());
        // No other dialog appeared alongside the popup.
        QCOMPARE(live.others(), QStringList());
        QCOMPARE(focused,
                 popup == u"TfrmDZP040" ? QStringLiteral("edtPassWord") : QStringLiteral("edtReason"));
        QVERIFY(ok);
        if (popup == u"TfrmDZP040")
            QCOMPARE(OperatorEmpNo, QStringLiteral("T0001"));
        else
            QCOMPARE(reason, typed);
    }

    // After each refusal of the popup the server holds no operator on the workstation's
    // own session: not the refused user (out of use in either system, on his initial
    // password, or unknown) and not the one confirmed on it before.
    void refusedUserIsNotBoundOnTheServer_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("room use stopped") << "pw0005";
        QTest::newRow("suite use stopped") << "pw0006";
        QTest::newRow("initial password") << "T0007";
        QTest::newRow("unknown") << "nobody";
    }
    void refusedUserIsNotBoundOnTheServer()
    {
        QFETCH(QString, password);
        ModalScript script;
        // First binds T0001 on the server session, so the refusal has to clear an operator that is
        // already bound.
        expectPopup(script, {"pw0001"}, true);
        QVERIFY(ConfirmOperatorPassword(kProgram, false));
        QCOMPARE(serverValue("SELECT FN_ZZ_OPERATOR()"), QStringLiteral("T0001"));
        script.clear();
        expectPopup(script, {password}, false);
        script.answer("bbtOk", kError);
        QVERIFY(!ConfirmOperatorPassword(kProgram, false));
        QCOMPARE(script.pending(), 0);
        // After the refusal, the server function finds no operator for this session.
        QCOMPARE(serverValue("SELECT FN_ZZ_OPERATOR()"), QString());
        // nor does the server keep anyone for the session, stopped or not
        const QString pid = serverValue("SELECT pg_backend_pid()");
        // No employee number may remain listed for that session.
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT string_agg(EMP_NO, ',') FROM SECURE.ZZ_SESSION_OPERATOR"
                                             " WHERE BACKEND_PID = %1")
                                  .arg(pid),
                              m_ws->service),
            QString());
    }

    void passwordIsNeverHandedBack()
    {
        // The client's role cannot read the key nor compute the hash itself.
        Connection &db = frmZZD000->dbsDB;
        // The client connection's role must fail to call the hash function.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.exec("SELECT SECURE.FN_PASSWORD_HASH('pw0001')"));
        // nor read the stored hashes
        QVERIFY_THROWS_EXCEPTION(EDatabaseError,
                                 db.exec("SELECT PASSWORD_CODE FROM DZ030MS WHERE EMP_NO = 'T0001'"));
        // Even read through the admin side, the stored value is not the typed password.
        QVERIFY(TestDb::adminExec("SELECT PASSWORD_CODE FROM DZ030MS WHERE EMP_NO = 'T0001'",
                                  m_ws->service) != QLatin1String("pw0001"));
    }

private:
    // The first value of a statement on the workstation's own session.
    static QString serverValue(const char *sql)
    {
        // ds stays empty when the statement returns no row, which yields an empty string.
        DataSet ds;
        // Runs on the workstation's own connection, so session-bound server functions see the
        // operator it bound.
        frmZZD000->dbsDB.exec(QString::fromLatin1(sql), {}, &ds);
        return ds.isEmpty() ? QString() : ds.value(0, 0);
    }
};

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
