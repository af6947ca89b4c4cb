// The launcher hand-off and the database connection.
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/Cipher.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QProcess>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestHandOff : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { TestDb::dropAll(); }
    // QtTest calls init before every test function and every data row; a refused hand-off sets the
    // global TerminateRequested, so clearing it here keeps one row's refusal from reaching the
    // next test's check.
    void init() { TerminateRequested = false; }

    void connectsWithFourParameters()
    {
        // No answer is scripted, because a successful hand-off is expected to show no box at all,
        // as the isEmpty check on shown() confirms.
        ModalScript script;
        // The employee number and name given here come back through the LoginEmpNo and
        // LoginUserName globals, and the workstation's folder becomes AppDir.
        TestWorkstation ws(QStringLiteral("90001"), QStringLiteral("김관리"));
        QVERIFY(ws.dataModule()->dbsDB.connected());
        QCOMPARE(LoginEmpNo, QStringLiteral("90001"));
        QCOMPARE(LoginUserName, QStringLiteral("김관리"));
        QCOMPARE(AppDir, ws.folder());
        QVERIFY(script.shown().isEmpty());
        QVERIFY(!TerminateRequested);
        // an open connection is left alone
        QVERIFY(ConnectDB());
    }

    void wrongParameterCount_data()
    {
        // Each row gives the launcher parameters and the login values expected afterwards:
        // whatever employee fields are present are still stored, even though the count is refused.
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("name");
        // With three parameters the third becomes the employee number, and the name stays empty;
        // five is one too many, yet the third and fourth are still taken.
        QTest::newRow("three") << QStringList{"TAVO", "tavo", "90001"} << "90001"
                               << "";
        QTest::newRow("five") << QStringList{"TAVO", "tavo", "90002", "이순신", "extra"} << "90002"
                              << "이순신";
        QTest::newRow("none") << QStringList{} << ""
                              << "";
    }
    void wrongParameterCount()
    {
        QFETCH(QStringList, params);
        QFETCH(QString, emp);
        QFETCH(QString, name);
        ModalScript script;
        script.answer("Ok");
        // Built with empty login values and false; the row's parameters reach the program only
        // through the explicit handOff below.
        TestWorkstation ws({}, {}, false);
        ws.handOff(params);
        QCOMPARE(script.shown(),
                 QStringList{
                     "이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Tavo.exe)으로 실행하십시오."});
        // A refused count asks the program to terminate and leaves the database link closed.
        QVERIFY(TerminateRequested);
        QVERIFY(!ws.dataModule()->dbsDB.connected());
        QCOMPARE(LoginEmpNo, emp);
        QCOMPARE(LoginUserName, name);
    }

    // A server that refuses the log-in is quoted: an account that logs in by password,
    // given the wrong one (the workstations' login is proven otherwise, tst_transport).
    void wrongPasswordShowsServerText()
    {
        // Suffixing the process id keeps concurrent runs on one server from sharing the role; DROP
        // IF EXISTS clears one left by an interrupted run.
        const QString role = QStringLiteral("bypassword_%1").arg(QCoreApplication::applicationPid());
        TestDb::adminExec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        TestDb::adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'right2026'").arg(role));
        ModalScript script;
        script.answer("Ok");
        TestWorkstation ws({}, {}, false);
        // Stores a password other than right2026 where the hand-off reads it, so the refusal comes
        // from the server.
        ws.writePassword(QStringLiteral("not-the-password"));
        // Parameters in order: service, database account, employee number, employee name.
        ws.handOff({ws.service, role, "90001", "김관리"});
        QVERIFY(!ws.dataModule()->dbsDB.connected());
        // The role is dropped before the comparisons because a failing QCOMPARE returns from the
        // function and would leave it on the server.
        TestDb::adminExec(QStringLiteral("DROP ROLE %1").arg(role));
        QCOMPARE(script.shown().size(), 1);
        // The fixed prefix is followed by the server's own error text, recognised below by its
        // PostgreSQL wording.
        QVERIFY(script.shown()[0].startsWith("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r"));
        QVERIFY2(script.shown()[0].contains("password authentication failed"), qPrintable(script.shown()[0]));
    }

    // The updater's file holds no password: a message, and no connection (the account's
    // name is never tried as its password).
    void noStoredPasswordIsAMessage()
    {
        ModalScript script;
        script.answer("Ok");
        TestWorkstation ws({}, {}, false);
        ws.writePassword({});
        ws.handOff({ws.service, TestDb::clientUser(), "90001", "김관리"});
        QCOMPARE(
            script.shown(),
            QStringList{"데이터베이스 비밀번호를 읽을 수 없습니다.\r\r에러내용:\r"
                        "DWUpdate.ini에 데이터베이스 비밀번호(PASS)가 없습니다.\r관리자에게 문의하십시오."});
        QVERIFY(!ws.dataModule()->dbsDB.connected());
        // GetDbPassword, called directly, throws EAppError on the same file as well.
        QVERIFY_THROWS_EXCEPTION(EAppError, GetDbPassword());
    }

    void sessionLimitBox()
    {
        const QString role = QStringLiteral("limited_%1").arg(QCoreApplication::applicationPid());
        TestDb::adminExec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        // CONNECTION LIMIT 0 makes PostgreSQL refuse every log-in for the role while its password
        // is the client's correct one, so the session limit is the only reason to fail.
        TestDb::adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' CONNECTION LIMIT 0")
                              .arg(role, TestDb::clientPassword()));
        ModalScript script;
        script.answer("Ok");
        TestWorkstation ws({}, {}, false);
        ws.handOff({ws.service, role, "90001", "김관리"});
        // This refusal gets its own box instead of the generic connection message with the server
        // text.
        QCOMPARE(
            script.shown(),
            QStringList{
                "현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오."});
        TestDb::adminExec(QStringLiteral("DROP ROLE %1").arg(role));
    }

    void unknownServiceShowsGenericBox()
    {
        ModalScript script;
        script.answer("Ok");
        TestWorkstation ws({}, {}, false);
        // An unknown service name ends in the generic box, whose text includes that name.
        ws.handOff({"NO_SUCH_SERVICE", TestDb::clientUser(), "90001", "김관리"});
        QVERIFY(script.lastShown().startsWith("데이터베이스와 연결할 수 없습니다."));
        QVERIFY(script.lastShown().contains("NO_SUCH_SERVICE"));
    }

    void reconnectAfterLostSession()
    {
        TestWorkstation ws;
        Connection &db = ws.dataModule()->dbsDB;
        DataSet ds;
        // pg_backend_pid returns the server process serving this very connection.
        db.exec("SELECT pg_backend_pid()", {}, &ds);
        ds.first();
        // Ending that process from the admin connection drops the session under the client without
        // the client closing anything.
        TestDb::adminExec("SELECT pg_terminate_backend(" + ds.field(0).asString() + ")");
        // The first statement after the loss throws EDatabaseError and leaves the connection
        // marked closed, which lets ConnectDB open it again.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.exec("SELECT 1"));
        QVERIFY(!db.connected());
        QVERIFY(ConnectDB());
        QCOMPARE(db.exec("SELECT 1"), 1);
    }

    void cipherRoundTripThroughTool()
    {
        const QString ini = TestDb::sourceDir() + "/tools/demo/DWCipher.ini";
        // The tool is given these same demo settings, so both sides share the start key and the
        // other settings.
        const CipherSettings c = LoadCipherSettings(ini);
        for (const QString &pw : {QStringLiteral("a"), QStringLiteral("tavo2026"),
                                  QStringLiteral("P@ss word!~0123456789abcdef")}) {
            QProcess tool;
            // ROOM_BIN names the directory of built tools; given only the settings file and a
            // password, DWCrypt prints the enciphered text on standard output.
            tool.start(qEnvironmentVariable("ROOM_BIN") + "/DWCrypt", {ini, pw});
            QVERIFY(tool.waitForFinished(-1));
            const QString stored = QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
            // Even the one-character password enciphers to at least 64 characters.
            QVERIFY2(stored.size() >= 64, qPrintable(stored));
            QCOMPARE(DecipherText(stored, c.startKey, c), pw);
        }
    }

    // The tool writes the password into the updater's file readable by its owner only,
    // also over a file others could read, keeping the file's other lines.
    void toolWritesThePasswordFileForItsOwnerOnly()
    {
        QTemporaryDir dir;
        const QString ini = TestDb::sourceDir() + "/tools/demo/DWCipher.ini";
        const QString target = dir.filePath("DWUpdate.ini");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[PROGRAM]\nVERSION=7\n");
        f.close();
        // Owner read-write plus group and other read, that is 0644, so the tool has to tighten the
        // permissions of an existing file.
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther));
        QProcess tool;
        // With --write and a target path the tool stores the password in that file.
        tool.start(qEnvironmentVariable("ROOM_BIN") + "/DWCrypt", {ini, "tavo2026", "--write", target});
        QVERIFY(tool.waitForFinished(-1));
        QCOMPARE(tool.exitCode(), 0);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        // Only the permission bits are compared: 0600 despite the earlier 0644.
        QCOMPARE(st.st_mode & 0777, 0600u);
        const CipherSettings c = LoadCipherSettings(ini);
        const IniFile written(target);
        // The VERSION line written beforehand survives next to the new PASS key.
        QCOMPARE(written.readString("PROGRAM", "VERSION"), "7");
        QCOMPARE(DecipherText(written.readString("PROGRAM", "PASS"), c.startKey, c), "tavo2026");
    }

    // The cipher works on 8-bit characters: a password with others is refused with a
    // message, by the tool and by the cipher itself.
    void nonLatin1PasswordIsRefused()
    {
        const QString ini = TestDb::sourceDir() + "/tools/demo/DWCipher.ini";
        // The message separates its lines with \r; the tool prints the same text to standard error
        // with \n instead, as the comparison below converts.
        const QString text =
            "비밀번호에 쓸 수 없는 문자가 있습니다.\r(한글처럼 라틴 문자가 아닌 문자와 제어 문자는 쓸 수 없습니다.)";
        QProcess tool;
        tool.start(qEnvironmentVariable("ROOM_BIN") + "/DWCrypt", {ini, "tavo비번"});
        QVERIFY(tool.waitForFinished(-1));
        // A refused password ends the tool with exit code 1 and nothing on standard output.
        QCOMPARE(tool.exitCode(), 1);
        QCOMPARE(tool.readAllStandardOutput(), QByteArray());
        QCOMPARE(QString::fromUtf8(tool.readAllStandardError()).trimmed(),
                 QString(text).replace(u'\r', u'\n'));
        const CipherSettings c = LoadCipherSettings(ini);
        try {
            // A line break is a control character, refused with the same message as Hangul.
            EncipherText("pass\nword", c.startKey, c);
            QFAIL("a line break was enciphered");
        } catch (const EAppError &e) {
            QCOMPARE(e.message(), text);
        }
        // An empty password throws EAppError as well.
        QVERIFY_THROWS_EXCEPTION(EAppError, EncipherText("", c.startKey, c));
    }

    // A value with a line break would add lines of its own: refused, the file untouched.
    void iniValueWithLineBreakIsRefused()
    {
        QTemporaryDir dir;
        IniFile ini(dir.filePath("x.ini"));
        // The one accepted write sets the content the final comparison expects.
        QVERIFY(ini.writeString("ENV", "UPJANG", "1001"));
        // This value would add a second [ENV] section with its own UPJANG; it is refused and
        // nothing is written.
        QVERIFY(!ini.writeString("PRT", "LASER", "x\n[ENV]\nUPJANG=9999"));
        QVERIFY(!ini.writeString("PRT", "LASER", "x\ry"));
        // Section names are checked for line breaks just like values.
        QVERIFY(!ini.writeString("PRT\nX", "LASER", "x"));
        QFile f(ini.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[ENV]\nUPJANG=1001\n"));
    }

    void cipherRefusesShortOrBrokenText_data()
    {
        QTest::addColumn<QString>("text");
        // 62 characters, two fewer than the least the tool produced in cipherRoundTripThroughTool.
        QTest::newRow("short") << QString(62, u'A');
        // 64 characters, long enough, yet still refused.
        QTest::newRow("empty inner") << QString("ZZ") + QString(62, u'0');
    }
    void cipherRefusesShortOrBrokenText()
    {
        QFETCH(QString, text);
        const CipherSettings c = LoadCipherSettings(TestDb::sourceDir() + "/tools/demo/DWCipher.ini");
        QVERIFY_THROWS_EXCEPTION(EAppError, DecipherText(text, c.startKey, c));
    }

    void shortStoredPasswordIsRefusedWithMessage()
    {
        ModalScript script;
        script.answer("Ok");
        TestWorkstation ws({}, {}, false);
        QFile f(ws.folder() + "DWUpdate.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An eight-character PASS is far shorter than any enciphered text the tool produced above.
        f.write("[PROGRAM]\nPASS=0123ABCD\n");
        f.close();
        ws.handOff({ws.service, TestDb::clientUser(), "90001", "김관리"});
        QVERIFY(!ws.dataModule()->dbsDB.connected());
        QVERIFY(script.lastShown().startsWith("데이터베이스 비밀번호를 읽을 수 없습니다."));
        QVERIFY(script.lastShown().contains("너무 짧습니다"));
    }

    void registrationListsHaveOneOwner()
    {
        int checkIn = 0, regEdit = 0;
        // The address passed to ResetRegistrationLists marks the lists' owner; only the address of
        // the last reset passes CheckRegistrationListsOwner.
        ResetRegistrationLists(&checkIn);
        RoomRateList.append(TRoomRate{});
        CheckRegistrationListsOwner(&checkIn);
        ResetRegistrationLists(&regEdit); // the other screen starts a registration
        // Resetting for a second owner empties the shared RoomRateList and moves ownership, so the
        // first screen's next check throws.
        QVERIFY(RoomRateList.isEmpty());
        QVERIFY_THROWS_EXCEPTION(EAppError, CheckRegistrationListsOwner(&checkIn));
        CheckRegistrationListsOwner(&regEdit);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestHandOff)
#include "tst_handoff.moc"
