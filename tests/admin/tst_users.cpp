// The user screen: an administrator manages every user, any other operator his own
// password only; passwords are stored as hashes and never shown; the server holds the
// same rules for the operator bound to the session, and keeps one administrator.
#include "FieldRead.h"
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI030.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QLatin1String>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Exercises the DXI030 user screen and the PR_DXI030_01 procedure behind it. It covers the
// password rules on the screen and in FN_DZ030MS_PASSWORD_RULE, what an administrator and a clerk
// may see and save, the release of wrong-password counts, and the server's refusals for the
// operator a password check bound. Screen cases type into named controls, press function keys and
// answer modal dialogs through a ModalScript, then read DZ030MS back, comparing stored passwords
// only through hashIs. Server cases go through callAs, which opens a connection per call and
// commits only a clean answer. kError and kInfo name the error and notice dialog forms that
// scripted answers target.
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");

// Asks the database, with admin rights, whether the stored PASSWORD_CODE equals
// SECURE.FN_PASSWORD_HASH of the password. The boolean comes back as "t" or "f", and an unknown
// employee gives an empty string. Both values are spliced into the SQL text, so they must hold no
// quote.
QString hashIs(const QString &empNo, const QString &password)
{
    const QStringList r = TestDb::adminRows(
        QStringLiteral(
            "SELECT PASSWORD_CODE = SECURE.FN_PASSWORD_HASH('%1') FROM DZ030MS WHERE EMP_NO = '%2'")
            .arg(password, empNo));
    return r.isEmpty() ? QString() : r.first();
}

// A call of the procedure on a workstation connection of its own, after the password
// check bound `password`'s user: its AERROR_MSG, or the server's raised text.
QString callAs(const QString &service, const QString &password, const std::vector<QString> &args)
{
    auto c = TestDb::clientConnection(service);
    // An empty password skips the check, so the procedure runs with nobody bound.
    if (!password.isEmpty())
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
    // The explicit transaction lets a refused or failing call roll back, leaving DZ030MS as it was
    // for the before/after digest comparison in serverRights.
    c->exec(QStringLiteral("BEGIN"));
    DataSet ds;
    try {
        c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DXI030_01(AEMP_NO => $1, AUPJANG_CODE => '1001',"
                               " APASSWORD_CODE => $2, AUSE_YN => $3, AADMIN_YN => $4, AU_EMP_NO => NULL,"
                               " AU_IP => '10.0.0.9', AEDITSTATUS => $5)"),
                args, &ds);
    } catch (const EDatabaseError &e) {
        c->exec(QStringLiteral("ROLLBACK"));
        QString m = e.message();
        // The raised text loses its "ERROR:" prefix and every line after the first, so it compares
        // like an AERROR_MSG answer.
        if (m.startsWith(QLatin1String("ERROR:")))
            m = m.mid(6).trimmed();
        return m.section(u'\n', 0, 0);
    }
    const QString msg = ds.value(0, 0);
    // An empty AERROR_MSG counts as success: it is committed and reported as "OK". Any message
    // rolls back and is returned as it stands.
    c->exec(msg.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    return msg.isEmpty() ? QStringLiteral("OK") : msg;
}

} // namespace

class TestUsers : public ScreenCase
{
    Q_OBJECT

public:
    TestUsers() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    void start(const QString &empNo = QStringLiteral("90001"), const QString &name = QStringLiteral("김관리"))
    {
        // Fresh session for empNo at the default place, with the bound operator, admin flag and
        // client address reset, so each slot starts with nobody bound.
        m_session = std::make_unique<TestSession>(TestSession::Place{}, empNo, name);
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }

    void setUpClass() override
    {
        // the clerk 90002 holds the program, once for the class: a case that only reads
        // (most refusals of the server's checks) shares a copy with the others
        TestDb::classFixture([](const QString &) {
            // Without this grant, 90002's password prompt refuses him; clerkWithoutTheRight
            // deletes it to show that.
            TestDb::write(QStringLiteral("INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN)"
                                         " VALUES ('90002', 'TAVO_D', 'DXI030', 'Y')"));
        });
    }

private slots:
    // The menu entry opens the screen.
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DXI030")));
        QVERIFY(qobject_cast<TfrmDXI030 *>(w.get()));
    }

    void passwordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        // Each row pairs a password with the expected refusal, empty when accepted. The rules are:
        // at least one letter, 4 to 8 characters, and no character three times running at any
        // position. Two pairs, as in "aabb12", pass.
        QTest::newRow("letters and digits") << "ab12"
                                            << "";
        QTest::newRow("digits only") << "1234"
                                     << "비밀번호에는 영문자가 포함되어야 합니다.";
        // A minus sign does not count as a letter.
        QTest::newRow("minus and digits") << "-123"
                                          << "비밀번호에는 영문자가 포함되어야 합니다.";
        // Three and nine characters sit one outside each end of the 4 to 8 range.
        QTest::newRow("three") << "ab1"
                               << "비밀번호는 4~8자리로 입력하셔야 합니다.";
        QTest::newRow("nine") << "abcd12345"
                              << "비밀번호는 4~8자리로 입력하셔야 합니다.";
        QTest::newRow("three at start") << "aaab12"
                                        << "같은 글자를 3번 이상 반복해서 사용할 수 없습니다.";
        QTest::newRow("three in middle") << "ab111cd"
                                         << "같은 글자를 3번 이상 반복해서 사용할 수 없습니다.";
        QTest::newRow("three at end") << "ab12zzz"
                                      << "같은 글자를 3번 이상 반복해서 사용할 수 없습니다.";
        QTest::newRow("two and two") << "aabb12"
                                     << "";
    }
    // The screen's rules and the server's answer alike.
    void passwordRules()
    {
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        start();
        // The screen's static rule and the server function must give the same text for every row;
        // value(0) takes the function's single result.
        QCOMPARE(TfrmDXI030::PasswordRuleMessage(password), refusal);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT FN_DZ030MS_PASSWORD_RULE('%1')").arg(password)).value(0),
                 refusal);
    }

    // An administrator sees every user with asterisks, no password anywhere on the screen,
    // adds a user whose first password is stored as its hash, and changes another's rights.
    void administratorManagesEveryUser()
    {
        start();
        ModalScript script;
        TfrmDXI030 s;
        showActive(&s);
        // The search itself asks for the operator's password; admin01 binds the administrator, and
        // AdminMode is then true.
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QVERIFY(s.AdminMode());
        QCOMPARE(s.rgrGrid->rowCount(), 8);
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r) {
            // TMP_PASSWORD_CODE is the masked column on show, while PASSWORD_CODE comes back empty
            // in each row.
            QCOMPARE(s.Cell(u"TMP_PASSWORD_CODE", r), QStringLiteral("********"));
            QCOMPARE(s.Cell(u"PASSWORD_CODE", r), QString());
        }
        QCOMPARE(named<TwEdit>(s, "edtEmpNo")->text(), QStringLiteral("90001")); // his own row
        QCOMPARE(named<TwEdit>(s, "edtPassWord")->text(), QString());
        QCOMPARE(named<TwEdit>(s, "edtPassWord")->echoMode(), QLineEdit::Password);
        shoot(s, QStringLiteral("DXI030"));

        press(&s, Qt::Key_F4);
        // F4 starts a new user; moving focus off the employee number looks that employee's name up
        // into wlbEmpName.
        typeInto(named<TwEdit>(s, "edtEmpNo"), QStringLiteral("90009"));
        named<TwEdit>(s, "edtAdminYN")->setFocus();
        QCOMPARE(named<TwLabel>(s, "wlbEmpName")->text(), QStringLiteral("강현우"));
        typeInto(named<TwEdit>(s, "edtPassWord"), QStringLiteral("kang9a"));
        named<TwEdit>(s, "edtEmpNo")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The new row defaults to not admin and in use, and records 90001 as its inserter; I_IP
        // reads "local", not the ClientIP set in start().
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT ADMIN_YN, USE_YN, I_EMP_NO, I_IP FROM DZ030MS"
                                             " WHERE EMP_NO = '90009'")),
                 QStringList{"N|Y|90001|local"});
        QCOMPARE(hashIs(QStringLiteral("90009"), QStringLiteral("kang9a")), QStringLiteral("t"));
        // The password field is cleared after the save.
        QCOMPARE(named<TwEdit>(s, "edtPassWord")->text(), QString());

        // another user made administrator; his password stays as it was
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            if (cell(s.rgrGrid, r, u"EMP_NO") == u"90004")
                clickCell(s.rgrGrid, 0, r);
        QCOMPARE(named<TwEdit>(s, "edtEmpNo")->text(), QStringLiteral("90004"));
        typeInto(named<TwEdit>(s, "edtAdminYN"), QStringLiteral("Y"));
        named<TwEdit>(s, "edtUseYN")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT ADMIN_YN, U_EMP_NO FROM DZ030MS WHERE EMP_NO = '90004'")),
            QStringList{"Y|90001"});
        // No password was typed for 90004, and his stored hash still matches night04, so an empty
        // password field leaves the password unchanged.
        QCOMPARE(hashIs(QStringLiteral("90004"), QStringLiteral("night04")), QStringLiteral("t"));
    }

    // An administrator releases the day's count of wrong passwords of the current user and
    // of a workstation's address, each after his password; the user or the clerks there
    // may confirm again at once.
    void administratorReleasesAUserOrAnAddress()
    {
        start();
        TestDb::write(
            QStringLiteral("INSERT INTO SECURE.ZZ_PASSWORD_FAIL (CLIENT_KEY, FAIL_DATE, FAIL_CNT) VALUES"
                           " ('10.1.1.1', CURRENT_DATE, 255), ('EMP:90002', CURRENT_DATE, 255)"));
        // Lists "key=count" pairs for the two keys in key order, or "-" once both are gone,
        // because string_agg over no rows is null.
        const QString counts = QStringLiteral(
            "SELECT COALESCE(string_agg(CLIENT_KEY || '=' || FAIL_CNT, ',' ORDER BY CLIENT_KEY), '-')"
            " FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY IN ('10.1.1.1', 'EMP:90002')");
        ModalScript script;
        TfrmDXI030 s;
        showActive(&s);
        // Both release controls stay disabled until a search binds an administrator.
        QVERIFY(!named<QPushButton>(s, "bbtReleaseUser")->isEnabled());
        QVERIFY(!named<TwEdit>(s, "edtReleaseIP")->isEnabled());
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QVERIFY(named<QPushButton>(s, "bbtReleaseUser")->isEnabled());
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            if (cell(s.rgrGrid, r, u"EMP_NO") == u"90002")
                clickCell(s.rgrGrid, 0, r);
        QCOMPARE(named<TwEdit>(s, "edtEmpNo")->text(), QStringLiteral("90002"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        // The release asks for the operator password first, then shows a notice that is answered
        // with OK.
        script.answer(QStringLiteral("bbtOk"), kInfo);
        QTest::mouseClick(named<QPushButton>(s, "bbtReleaseUser"), Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("비밀번호 오류횟수를 해제하였습니다."));
        // Only the user's counter is gone; the address counter is untouched.
        QCOMPARE(TestDb::adminRows(counts), QStringList{"10.1.1.1=255"});

        typeInto(named<TwEdit>(s, "edtReleaseIP"), QStringLiteral("10.1.1.1"));
        shoot(s, QStringLiteral("DXI030_release"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kInfo);
        QTest::mouseClick(named<QPushButton>(s, "bbtReleaseIP"), Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("비밀번호 오류횟수를 해제하였습니다."));
        // "-" shows both counters deleted, and the address field is cleared below.
        QCOMPARE(TestDb::adminRows(counts), QStringList{"-"});
        QCOMPARE(named<TwEdit>(s, "edtReleaseIP")->text(), QString());

        // nothing left to release: the server says so
        typeInto(named<TwEdit>(s, "edtReleaseIP"), QStringLiteral("10.1.1.1"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        QTest::mouseClick(named<QPushButton>(s, "bbtReleaseIP"), Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r해제할 비밀번호 오류가 없습니다."));
        // an empty address is refused before any password
        named<TwEdit>(s, "edtReleaseIP")->setFocus();
        QTest::keyClick(named<TwEdit>(s, "edtReleaseIP"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(named<TwEdit>(s, "edtReleaseIP"), Qt::Key_Delete);
        QCOMPARE(named<TwEdit>(s, "edtReleaseIP")->text(), QString());
        script.answer(QStringLiteral("bbtOk"), kError);
        QTest::mouseClick(named<QPushButton>(s, "bbtReleaseIP"), Qt::LeftButton);
        QCOMPARE(script.lastShown(), QStringLiteral("IP 주소을(를) 입력하여 주십시요."));
    }

    void newPasswordRefused_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("digits") << "4321"
                                << "비밀번호에는 영문자가 포함되어야 합니다.";
        QTest::newRow("long") << "abcdefghi"
                              << "비밀번호는 4~8자리로 입력하셔야 합니다.";
    }
    // A refused new password stores nothing.
    void newPasswordRefused()
    {
        QFETCH(QString, password);
        QFETCH(QString, refusal);
        start();
        ModalScript script;
        TfrmDXI030 s;
        showActive(&s);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F3);
        // The search as administrator loaded his own row, 90001, so the new password goes to that
        // row.
        typeInto(named<TwEdit>(s, "edtPassWord"), password);
        named<TwEdit>(s, "edtEmpNo")->setFocus();
        // Only the error dialog is scripted for the save, so the rule is checked before any
        // password is asked.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), refusal);
        // admin01 still matches 90001's hash, so nothing was stored.
        QCOMPARE(hashIs(QStringLiteral("90001"), QStringLiteral("admin01")), QStringLiteral("t"));
    }

    // An administrator's search number must be a whole employee number.
    void searchNumberWhole()
    {
        start();
        ModalScript script;
        TfrmDXI030 s;
        showActive(&s);
        // "20" is only part of a number; the password prompt runs as for any search, then the
        // five-digit message refuses it and the grid stays empty.
        typeInto(named<TwEdit>(s, "edtSearchEmpNo"), QStringLiteral("20"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.lastShown(), QStringLiteral("정확한 사원번호 5자리를 입력하여 주십시요"));
        QCOMPARE(s.rgrGrid->rowCount(), 0);

        typeInto(named<TwEdit>(s, "edtSearchEmpNo"), QStringLiteral("90004"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        // A whole number loads that user's row into the edit fields.
        QCOMPARE(named<TwEdit>(s, "edtEmpNo")->text(), QStringLiteral("90004"));
    }

    // A clerk who holds the program sees his own row only, cannot add or delete or touch
    // the rights, and changes his own password.
    void clerkChangesHisOwnPasswordOnly()
    {
        start(QStringLiteral("90002"), QStringLiteral("이수진"));
        ModalScript script;
        TfrmDXI030 s;
        showActive(&s);
        // The clerk searches for the administrator's number, yet the grid holds his own row only.
        typeInto(named<TwEdit>(s, "edtSearchEmpNo"), QStringLiteral("90001"));
        expectOperatorPassword(script, QStringLiteral("front02"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QVERIFY(!s.AdminMode());
        QCOMPARE(fieldRows(s.rgrGrid, {"EMP_NO", "EMP_NAME", "TMP_PASSWORD_CODE", "ADMIN_YN", "USE_YN"}),
                 QStringList{"90002|이수진|********|N|Y"});
        QVERIFY(!s.bbtAdd->isEnabled());
        QVERIFY(!s.bbtDelete->isEnabled());
        QVERIFY(!named<QPushButton>(s, "bbtReleaseUser")->isEnabled());
        QVERIFY(!named<QPushButton>(s, "bbtReleaseIP")->isEnabled());
        QVERIFY(named<TwEdit>(s, "edtAdminYN")->isReadOnly());
        // F4 adds no row for a clerk, so the count stays at 1.
        press(&s, Qt::Key_F4);
        QCOMPARE(s.rgrGrid->rowCount(), 1);

        typeInto(named<TwEdit>(s, "edtPassWord"), QStringLiteral("sujin22"));
        named<TwEdit>(s, "edtEmpNo")->setFocus();
        expectOperatorPassword(script, QStringLiteral("front02"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(hashIs(QStringLiteral("90002"), QStringLiteral("sujin22")), QStringLiteral("t"));
        // U_EMP_NO records the clerk himself as updater, and ADMIN_YN stays N.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT ADMIN_YN, U_EMP_NO FROM DZ030MS WHERE EMP_NO = '90002'")),
            QStringList{"N|90002"});
    }

    // A clerk without the program's right is refused by the password popup itself.
    void clerkWithoutTheRight()
    {
        start(QStringLiteral("90002"), QStringLiteral("이수진"));
        // Removes the class fixture's grant for this case only, so the password popup itself
        // refuses the clerk.
        TestDb::write(QStringLiteral("DELETE FROM ZA150MS WHERE EMP_NO = '90002' AND PROGRAM_ID = 'DXI030'"));
        ModalScript script;
        TfrmDXI030 s;
        showActive(&s);
        expectOperatorPassword(script, QStringLiteral("front02"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("이수진님은 '사용자 정보관리[DXI030]' 프로그램의 권한이 없습니다."));
        // The refusal leaves the grid empty.
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    void serverRights_data()
    {
        QTest::addColumn<QString>("operatorPassword");
        QTest::addColumn<QStringList>("args"); // emp, password, use, admin, status
        QTest::addColumn<QString>("answer");
        const QString own =
            QStringLiteral("담당자 권한이 없는 사용자는 자신의 비밀번호만 변경할 수 있습니다.");
        // An empty operator password makes callAs skip the check, so nobody is bound and the
        // procedure asks for the password again.
        QTest::newRow("nobody bound")
            << "" << QStringList{"90002", "xy12ab", "Y", "N", "1"} << "비밀번호를 다시 확인하여 주십시요.";
        QTest::newRow("clerk, another's password")
            << "front02" << QStringList{"90003", "xy12ab", "Y", "N", "1"} << own;
        QTest::newRow("clerk adds") << "front02" << QStringList{"90009", "xy12ab", "Y", "N", "2"} << own;
        QTest::newRow("clerk deletes himself") << "front02" << QStringList{"90002", "", "Y", "N", "3"} << own;
        QTest::newRow("clerk makes himself admin") << "front02" << QStringList{"90002", "", "Y", "Y", "1"}
                                                   << "관리자권한과 사용여부는 관리자만 변경할 수 있습니다.";
        QTest::newRow("clerk's own weak password") << "front02" << QStringList{"90002", "1111", "Y", "N", "1"}
                                                   << "비밀번호에는 영문자가 포함되어야 합니다.";
        // His employee number as a password fails the letter rule before anything else.
        QTest::newRow("clerk's own employee number")
            << "front02" << QStringList{"90002", "90002", "Y", "N", "1"}
            << "비밀번호에는 영문자가 포함되어야 합니다.";
        // cash03 is already another employee's password, and the server refuses it.
        QTest::newRow("clerk's password held by another")
            << "front02" << QStringList{"90002", "cash03", "Y", "N", "1"}
            << "다른 사원이 사용중인 비밀번호입니다.";
        QTest::newRow("clerk's own password")
            << "front02" << QStringList{"90002", "xy12ab", "Y", "N", "1"} << "OK";
        // 90001 is the only administrator in the seed, so demoting him, stopping his use or
        // deleting him is each refused.
        QTest::newRow("last admin demoted") << "admin01" << QStringList{"90001", "", "Y", "N", "1"}
                                            << "마지막 관리자는 삭제하거나 권한을 해제할 수 없습니다.";
        QTest::newRow("last admin stopped") << "admin01" << QStringList{"90001", "", "N", "Y", "1"}
                                            << "마지막 관리자는 삭제하거나 권한을 해제할 수 없습니다.";
        QTest::newRow("last admin deleted") << "admin01" << QStringList{"90001", "", "Y", "Y", "3"}
                                            << "마지막 관리자는 삭제하거나 권한을 해제할 수 없습니다.";
        // A first password equal to the digits-only employee number is accepted when an
        // administrator adds a user, while the same kind of value is refused for the clerk's own
        // password above.
        QTest::newRow("admin adds with first password")
            << "admin01" << QStringList{"90009", "90009", "Y", "N", "2"} << "OK";
        // Adding needs a password.
        QTest::newRow("admin adds without password")
            << "admin01" << QStringList{"90009", "", "Y", "N", "2"} << "비밀번호을(를) 입력하여 주십시요.";
        QTest::newRow("admin adds unknown employee")
            << "admin01" << QStringList{"99999", "ab12cd", "Y", "N", "2"}
            << "사원번호이(가) 잘못 입력되었습니다.";
        // An administrator may delete a clerk, and the digest check then sees the write.
        QTest::newRow("admin deletes a clerk")
            << "admin01" << QStringList{"90005", "", "Y", "N", "3"} << "OK";
    }
    // The server's own checks, past the screen, for the operator the password bound.
    void serverRights()
    {
        QFETCH(QString, operatorPassword);
        QFETCH(QStringList, args);
        QFETCH(QString, answer);
        start();
        // The digest covers every DZ030MS row in EMP_NO order, read with admin rights, so any
        // write at all changes it.
        const QString before =
            TestDb::adminRows(QStringLiteral("SELECT md5(string_agg(D::TEXT, ',' ORDER BY EMP_NO))"
                                             " FROM DZ030MS D"))
                .value(0);
        const QString got =
            callAs(m_session->service(), operatorPassword, {args[0], args[1], args[2], args[3], args[4]});
        QCOMPARE(got, answer);
        const QString after =
            TestDb::adminRows(QStringLiteral("SELECT md5(string_agg(D::TEXT, ',' ORDER BY EMP_NO))"
                                             " FROM DZ030MS D"))
                .value(0);
        // The table changes exactly when the answer is OK: a refusal must roll back, and a success
        // must write.
        QCOMPARE(after != before, answer == u"OK");
    }

    // Two administrators: either may be demoted, not both.
    void oneAdministratorRemains()
    {
        start();
        // Makes 90004 a second administrator and grants him the program, so night04 binds an
        // administrator.
        TestDb::write(QStringLiteral("UPDATE DZ030MS SET ADMIN_YN = 'Y' WHERE EMP_NO = '90004'"));
        TestDb::write(QStringLiteral("INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN)"
                                     " VALUES ('90004', 'TAVO_D', 'DXI030', 'Y')"));
        // Demoting 90001 leaves 90004 as the only administrator and is committed.
        QCOMPARE(callAs(m_session->service(), QStringLiteral("night04"), {"90001", "", "Y", "N", "1"}),
                 QStringLiteral("OK"));
        // 90004 demoting himself would leave no administrator, so it is refused.
        QCOMPARE(callAs(m_session->service(), QStringLiteral("night04"), {"90004", "", "Y", "N", "1"}),
                 QStringLiteral("마지막 관리자는 삭제하거나 권한을 해제할 수 없습니다."));
    }
};

QTEST_MAIN(TestUsers)
#include "tst_users.moc"
