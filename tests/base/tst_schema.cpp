// The server side as the client's role meets it: operator passwords checked on the
// server only, secrets out of reach, enciphered personal data, code names, the demo
// resort, the rights-filtered menu, and a database set-up that can run again.
#include "CaseGroups.h"
#include "TestDb.h"

#include "app/base/ZZD000.h"
#include "platform/Errors.h"
#include "platform/Query.h"

#include <QRegularExpression>
#include <QTest>

#include <utility>

namespace {

using Binds = std::initializer_list<std::pair<const char *, QString>>;

// The operator password popup's statement, as the client sends it.
const char *const kCheckUser =
    "SELECT A.EMP_NO, B.EMP_NAME, A.ADMIN_YN, A.USE_YN AS ROOM_USE_YN, B.USE_YN AS SYSTEM_USE_YN "
    "FROM DZ030MS A, ZA010MS B WHERE A.EMP_NO = (SELECT FN_DZ030MS_CHECK(:APASSWORD)) AND A.EMP_NO = B.EMP_NO";

// The main window's program query (the rights rule), narrowed to one program.
const char *const kMenuProgram =
    "SELECT P.PROGRAM_ID FROM ZA040MS M, ZA050MS P "
    "WHERE M.PROJECT_ID = :P0 AND M.DISPLAY_SEQ > 0 AND P.PROJECT_ID = M.PROJECT_ID "
    "AND P.MENU_ID = M.MENU_ID AND P.DISPLAY_SEQ > 0 AND P.PROGRAM_ID = :P3 "
    "AND P.PROGRAM_ID IN (SELECT PROGRAM_ID FROM ZA140MS WHERE PROJECT_ID = :P0 "
    "  AND PROJECT_LEVEL = (SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0) "
    " UNION ALL SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0 AND ADD_YN = 'Y' "
    " EXCEPT SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0 AND ADD_YN = 'N')";

// The password popup's rights check.
const char *const kCheckAuthority =
    "SELECT MAX(PROGRAM_NAME) AS PROGRAM_NAME, MAX(CNT) AS CNT FROM (SELECT PROGRAM_NAME, 0 AS CNT "
    "FROM ZA050MS WHERE PROJECT_ID = :APROJECT_ID AND PROGRAM_ID = :APROGRAM_ID UNION ALL "
    "SELECT '' AS PROGRAM_NAME, COUNT(*) AS CNT FROM ZA050MS WHERE PROJECT_ID = :APROJECT_ID "
    "AND PROGRAM_ID = (SELECT PROGRAM_ID FROM ZA140MS WHERE PROJECT_ID = :APROJECT_ID "
    "AND PROGRAM_ID = :APROGRAM_ID AND PROJECT_LEVEL = (SELECT PROJECT_LEVEL FROM ZA130MS "
    "WHERE EMP_NO = :AEMP_NO AND PROJECT_ID = :APROJECT_ID) UNION ALL SELECT PROGRAM_ID FROM ZA150MS "
    "WHERE EMP_NO = :AEMP_NO AND PROGRAM_ID = :APROGRAM_ID AND ADD_YN = 'Y' EXCEPT SELECT PROGRAM_ID "
    "FROM ZA150MS WHERE EMP_NO = :AEMP_NO AND PROGRAM_ID = :APROGRAM_ID AND ADD_YN = 'N')) X";

// The business-place load of the main window.
const char *const kLoadUpjang =
    "SELECT A.UPJANG_CODE, NVL(MEMBERSHIP_HOTEL, 'N') AS MEMBERSHIP_HOTEL, B.CARD_TID, C.UPJANG_NAME, D.DONG_NAME FROM DZ010MS A, JA010DT B, JA010MS C, DZ021MS D WHERE A.UPJANG_CODE = :AUPJANG_CODE "
    "AND A.UPJANG_CODE = B.UPJANG_CODE AND B.POS_NO = :APOS_NO AND A.UPJANG_CODE = C.UPJANG_CODE "
    "AND A.UPJANG_CODE = D.UPJANG_CODE AND D.DONG_GUBUN = :ADONG_GUBUN";

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkstation> m_ws;

    Connection &db() { return m_ws->dataModule()->dbsDB; }

    // Opens a statement as the client's role; the caller reads the first row.
    std::unique_ptr<Query> open(const char *sql, Binds binds = {})
    {
        auto q = std::make_unique<Query>(&db());
        q->setSql(QString::fromUtf8(sql));
        for (const auto &[name, value] : binds)
            q->bind(QString::fromLatin1(name), value);
        q->open();
        return q;
    }
    QString scalar(const char *sql, Binds binds = {}) { return open(sql, binds)->fields(0).asString(); }

    // operatorPassword: the asker's own password, his proof of who he is.
    QString setPassword(const QString &empNo, const QString &password, const QString &operatorNo,
                        const QString &operatorPassword)
    {
        StoredProc &p = m_ws->dataModule()->prcProc;
        p.clearParams();
        p.setProcName("PR_DZ030MS_SET_PASSWORD");
        p.bind(u"AEMP_NO", empNo);
        p.bind(u"APASSWORD", password);
        p.bind(u"AU_EMP_NO", operatorNo);
        p.bind(u"AU_PASSWORD", operatorPassword);
        p.bind(u"AU_IP", "10.0.0.7");
        p.execProc();
        return p.errorMsg();
    }
    QString operatorOf(const QString &password) { return scalar(kCheckUser, {{"APASSWORD", password}}); }
    // Every user's stored hash, read past the client's role.
    QString storedHashes()
    {
        return TestDb::adminExec(
            "SELECT STRING_AGG(EMP_NO || ':' || PASSWORD_CODE, ',' ORDER BY EMP_NO) FROM DZ030MS",
            m_ws->service);
    }

    // The cases that only read (no password checked, nothing set or written) share one
    // workstation and its copy, the one the first of them brought up; every other case
    // brings up its own.
    CaseGroups m_groups;
    static QByteArray group()
    {
        static const QByteArrayList readers{"decipherFunction",   "names",          "demoResort",
                                            "businessPlacesLoad", "menuRows",       "menuFollowsRights",
                                            "popupRights",        "sessionSettings"};
        return readers.contains(QTest::currentTestFunction()) ? QByteArray("reads") : QByteArray();
    }

private slots:
    void init()
    {
        if (m_groups.takesOver(group()))
            return;
        m_ws.reset();
        m_ws = std::make_unique<TestWorkstation>();
    }
    void cleanup()
    {
        if (!m_groups.keeps(group()))
            m_ws.reset();
    }
    void cleanupTestCase()
    {
        m_ws.reset();
        TestDb::dropAll();
    }

    void operatorFoundByPassword_data()
    {
        // clang-format off
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("roomUse");
        QTest::addColumn<QString>("systemUse");
        QTest::newRow("administrator") << "admin01" << "90001" << "Y" << "Y";
        QTest::newRow("front clerk") << "front02" << "90002" << "Y" << "Y";
        QTest::newRow("initial password") << "90006" << "90006" << "Y" << "Y";
        QTest::newRow("room use stopped") << "stop07" << "90007" << "N" << "Y";
        QTest::newRow("suite account closed") << "gone08" << "90008" << "Y" << "N";
        QTest::newRow("wrong") << "admin02" << "" << "" << "";
        QTest::newRow("blanks count") << " admin01" << "" << "" << "";
        QTest::newRow("case counts") << "ADMIN01" << "" << "" << "";
        // clang-format on
    }
    void operatorFoundByPassword()
    {
        QFETCH(QString, password);
        QFETCH(QString, empNo);
        QFETCH(QString, roomUse);
        QFETCH(QString, systemUse);
        auto q = open(kCheckUser, {{"APASSWORD", password}});
        QCOMPARE(q->recordCount(), empNo.isEmpty() ? 0 : 1);
        QCOMPARE(q->fieldByName(u"EMP_NO").asString(), empNo);
        QCOMPARE(q->fieldByName(u"ROOM_USE_YN").asString(), roomUse);
        QCOMPARE(q->fieldByName(u"SYSTEM_USE_YN").asString(), systemUse);
    }

    void storedPasswordIsAKeyedHash()
    {
        // read past the client's role, which may not read the hashes
        const QString code =
            TestDb::adminExec("SELECT PASSWORD_CODE FROM DZ030MS WHERE EMP_NO = '90001'", m_ws->service);
        QVERIFY2(QRegularExpression("^[0-9a-f]{64}$").match(code).hasMatch(), qPrintable(code));
        // a plain SHA-256 of the password would let anyone holding the table test guesses
        QVERIFY(code != scalar("SELECT encode(sha256(convert_to('admin01', 'UTF8')), 'hex')"));
        QCOMPARE(scalar("SELECT FN_DZ030MS_CHECK('90001', 'admin01')"), QString("Y"));
        QCOMPARE(scalar("SELECT FN_DZ030MS_CHECK('90002', 'admin01')"), QString("N"));
    }

    // Users are told apart by the password alone: another user's password is refused,
    // so no user can become another.
    void passwordOfAnotherUserRefused()
    {
        const QString before = storedHashes();
        QCOMPARE(setPassword("90005", "cash03", "90001", "admin01"),
                 QString("다른 사원이 사용중인 비밀번호입니다."));
        QCOMPARE(setPassword("90005", "cash03", "90005", "house05"),
                 QString("다른 사원이 사용중인 비밀번호입니다."));
        QCOMPARE(storedHashes(), before);
        QCOMPARE(operatorOf("cash03"), QString("90003"));
        // one's own password again is no conflict
        QCOMPARE(setPassword("90005", "house05", "90005", "house05"), QString());
    }

    void setPasswordRights_data()
    {
        // clang-format off
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("operatorNo");
        QTest::addColumn<QString>("operatorPassword");
        QTest::addColumn<QString>("error");
        QTest::newRow("administrator for another") << "90002" << "new2pw" << "90001" << "admin01" << "";
        QTest::newRow("own password") << "90004" << "owl4pw" << "90004" << "night04" << "";
        const QString adminOnly = "다른 사원의 비밀번호는 관리자만 변경할 수 있습니다.";
        QTest::newRow("clerk for another") << "90003" << "take3pw" << "90002" << "front02" << adminOnly;
        const QString wrong = "비밀번호를 다시 확인하여 주십시요.";
        QTest::newRow("forged administrator number") << "90003" << "take3pw" << "90001" << "front02" << wrong;
        QTest::newRow("administrator number alone") << "90003" << "take3pw" << "90001" << "" << wrong;
        QTest::newRow("own number, wrong old password") << "90004" << "owl4pw" << "90004" << "night4" << wrong;
        QTest::newRow("nobody as operator") << "90003" << "take3pw" << "" << "front02" << wrong;
        QTest::newRow("not registered") << "90009" << "new9pw" << "90001" << "admin01" << "사원번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("empty") << "90002" << "" << "90001" << "admin01" << "비밀번호을(를) 입력하여 주십시요.";
        QTest::newRow("too short") << "90002" << "a1b" << "90001" << "admin01" << "비밀번호는 4~8자리로 입력하셔야 합니다.";
        // clang-format on
    }
    void setPasswordRights()
    {
        QFETCH(QString, empNo);
        QFETCH(QString, password);
        QFETCH(QString, operatorNo);
        QFETCH(QString, operatorPassword);
        QFETCH(QString, error);
        const QString before = storedHashes();
        QCOMPARE(setPassword(empNo, password, operatorNo, operatorPassword), error);
        if (!error.isEmpty()) {
            QCOMPARE(storedHashes(), before);
            return;
        }
        QCOMPARE(operatorOf(password), empNo);
        QCOMPARE(scalar("SELECT U_EMP_NO FROM DZ030MS WHERE EMP_NO = :AEMP_NO", {{"AEMP_NO", empNo}}),
                 operatorNo);
    }

    void clientCannotReachSecrets_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::newRow("read keys") << "SELECT SECRET_KEY FROM SECURE.ZZ_SECRET";
        QTest::newRow("change keys") << "UPDATE SECURE.ZZ_SECRET SET SECRET_KEY = '\\x00'";
        QTest::newRow("key function") << "SELECT SECURE.FN_SECRET('PASSWORD')";
        QTest::newRow("hash function") << "SELECT SECURE.FN_PASSWORD_HASH('admin01')";
        // clang-format on
    }
    void clientCannotReachSecrets()
    {
        QFETCH(QString, sql);
        try {
            db().exec(sql);
            QFAIL("the client's role reached the secrets");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.sqlState(), QString("42501"));
        }
        // the secrets are still there and still the same for the server's functions
        QCOMPARE(operatorOf("admin01"), QString("90001"));
    }

    // (read whole by an operator who holds the screens that show it)
    void personalDataIsEnciphered()
    {
        QCOMPARE(operatorOf("admin01"), QString("90001"));
        auto q = open(
            "SELECT MOBILE_TEL, FN_ZA010MS_04(MOBILE_TEL) AS PLAIN, FN_ZA010MS_04(ID_NO) AS ID_NO FROM BB010VE WHERE MEMBER_NO = '0001000100'");
        QVERIFY(q->fieldByName(u"MOBILE_TEL").asString().startsWith("ENC1:"));
        QVERIFY(!q->fieldByName(u"MOBILE_TEL").asString().contains("5555"));
        QCOMPARE(q->fieldByName(u"PLAIN").asString(), QString("010-5555-0100"));
        QCOMPARE(q->fieldByName(u"ID_NO").asString(), QString("7003151******"));
    }

    // Identity numbers reach the workstation masked only: their own cipher, which the
    // general function deciphers no further than the mask, also when the ciphertext is
    // passed off as the general cipher's; the clear number is the server's alone.
    void identityNumbersMasked()
    {
        const QString stored = scalar("SELECT ID_NO FROM BB010MS WHERE MEMBER_NO = '0001000100'");
        QVERIFY(stored.startsWith("ENC2:"));
        QCOMPARE(scalar("SELECT FN_ZA010MS_04(:AVALUE)", {{"AVALUE", stored}}), QString("7003151******"));
        QCOMPARE(scalar("SELECT FN_ZA010MS_04(:AVALUE)", {{"AVALUE", "ENC1:" + stored.mid(5)}}), QString());
        try {
            scalar("SELECT FN_ZA010MS_06(ID_NO) FROM BB010MS WHERE MEMBER_NO = '0001000100'");
            QFAIL("the client's role deciphered an identity number");
        } catch (const EDatabaseError &e) {
            QCOMPARE(e.sqlState(), QString("42501"));
        }
        QCOMPARE(TestDb::adminExec("SELECT FN_ZA010MS_06(ID_NO) FROM BB010MS WHERE MEMBER_NO = '0001000100'",
                                   m_ws->service),
                 QString("7003151000001"));
        // no identity-number column holds anything else, in the clear or in the general cipher
        QCOMPARE(TestDb::adminExec(
                     "SELECT (SELECT COUNT(*) FROM DZ040MS WHERE NULLIF(ID_NO, '') NOT LIKE 'ENC2:%')"
                     " + (SELECT COUNT(*) FROM BB010MS WHERE NULLIF(ID_NO, '') NOT LIKE 'ENC2:%'"
                     "    OR NULLIF(DELEGATE_ID_NO, '') NOT LIKE 'ENC2:%')"
                     " + (SELECT COUNT(*) FROM BA020MS WHERE NULLIF(ID_NO, '') NOT LIKE 'ENC2:%')"
                     " + (SELECT COUNT(*) FROM DA010MS WHERE NULLIF(ID_NO, '') NOT LIKE 'ENC2:%')"
                     " + (SELECT COUNT(*) FROM CA010MS WHERE NULLIF(GUEST_ID_NO, '') NOT LIKE 'ENC2:%')",
                     m_ws->service),
                 QString("0"));
        // a number written in the clear is enciphered on its way in; a masked one keeps it
        TestDb::adminExec("UPDATE BB010MS SET ID_NO = '7003151000002' WHERE MEMBER_NO = '0001000100'",
                          m_ws->service);
        QCOMPARE(scalar("SELECT FN_ZA010MS_04(ID_NO) FROM BB010MS WHERE MEMBER_NO = '0001000100'"),
                 QString("7003151******"));
        TestDb::adminExec("UPDATE BB010MS SET ID_NO = '7003151******' WHERE MEMBER_NO = '0001000100'",
                          m_ws->service);
        QCOMPARE(TestDb::adminExec("SELECT FN_ZA010MS_06(ID_NO) FROM BB010MS WHERE MEMBER_NO = '0001000100'",
                                   m_ws->service),
                 QString("7003151000002"));
    }

    // The maids' identity and telephone numbers are stored like the guests', the
    // telephones under a key of their own.
    void maidPersonalDataIsEnciphered()
    {
        QCOMPARE(operatorOf("admin01"), QString("90001"));
        auto q = open(
            "SELECT ID_NO, TEL_NO, FN_ZA010MS_04(ID_NO) AS PLAIN_ID, FN_ZA010MS_04(TEL_NO) AS PLAIN_TEL FROM DZ040MS WHERE UPJANG_CODE = '1001' AND MAID_NO = '0001'");
        QVERIFY(q->fieldByName(u"ID_NO").asString().startsWith("ENC2:"));
        QVERIFY(q->fieldByName(u"TEL_NO").asString().startsWith("ENC5:"));
        QCOMPARE(q->fieldByName(u"PLAIN_ID").asString(), QString("6805152******"));
        QCOMPARE(q->fieldByName(u"PLAIN_TEL").asString(), QString("010-2000-0001"));
        QCOMPARE(
            scalar("SELECT COUNT(*) FROM DZ040MS WHERE ID_NO NOT LIKE 'ENC2:%' OR TEL_NO NOT LIKE 'ENC5:%'"),
            QString("0"));
    }

    void decipherFunction_data()
    {
        // clang-format off
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        QTest::newRow("kept as typed") << "6805152000001" << "6805152000001";
        QTest::newRow("damaged") << "ENC1:AAAAbroken" << "";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void decipherFunction()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        QCOMPARE(scalar("SELECT FN_ZA010MS_04(:AVALUE)", {{"AVALUE", stored}}), plain);
    }

    // The server enciphers (the workstation's role may not: FN_ZA010MS_03 is the
    // procedures'); the client reads it back through FN_ZA010MS_04.
    void encipherRoundTrip()
    {
        QCOMPARE(operatorOf("admin01"), QString("90001"));
        const auto encipher = [&](const QString &value) {
            return TestDb::adminExec("SELECT FN_ZA010MS_03('" + value + "')", m_ws->service);
        };
        const QString stored = encipher(QStringLiteral("강원도 평창군 대관령면"));
        QVERIFY(stored.startsWith("ENC1:"));
        QCOMPARE(encipher(stored), stored); // never twice
        QCOMPARE(scalar("SELECT FN_ZA010MS_04(:AVALUE)", {{"AVALUE", stored}}),
                 QString("강원도 평창군 대관령면"));
    }

    void names_data()
    {
        // clang-format off
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("name");
        QTest::newRow("code") << "SELECT FN_GET_CODE_NAME('DA003', 'V')" << "공실";
        QTest::newRow("family title") << "SELECT FN_GET_CODE_NAME('Z0006', ' ')" << "고객유형";
        QTest::newRow("unknown code") << "SELECT FN_GET_CODE_NAME('DA009', 'XX')" << "";
        QTest::newRow("unknown family") << "SELECT FN_GET_CODE_NAME('QQ999', 'V')" << "";
        QTest::newRow("code of another family") << "SELECT FN_GET_CODE_NAME('DA004', 'V')" << "";
        QTest::newRow("employee") << "SELECT FN_GET_EMP_NAME('90001')" << "김관리";
        QTest::newRow("employee out of use") << "SELECT FN_GET_EMP_NAME('90008')" << "윤서연";
        QTest::newRow("member") << "SELECT FN_BB010MS_01('0001000100')" << "김회원";
        QTest::newRow("group account") << "SELECT FN_BB010MS_01('5110000001')" << "한국IT협회";
        // clang-format on
    }
    void names()
    {
        QFETCH(QString, sql);
        QFETCH(QString, name);
        QCOMPARE(scalar(sql.toUtf8().constData()), name);
    }

    void demoResort()
    {
        QCOMPARE(scalar("SELECT COUNT(*) FROM DZ010MS A, JA010MS B WHERE A.UPJANG_CODE = B.UPJANG_CODE "
                        "AND B.UPJANG_TYPE = '10' AND B.USE_YN = 'Y'"),
                 QString("4"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DZ020MS"), QString("200"));
        // every room lies in a building of its own place and has a named type and view
        QCOMPARE(scalar("SELECT COUNT(*) FROM DZ020MS R WHERE NOT EXISTS (SELECT 1 FROM DZ021MS D "
                        "WHERE D.UPJANG_CODE = R.UPJANG_CODE AND D.DONG_GUBUN = SUBSTR(R.ROOM_NO, 1, 2) "
                        "AND D.EXIST_ROOM = 'Y') OR FN_GET_CODE_NAME('DA009', R.ROOM_TYPE) IS NULL "
                        "OR FN_GET_CODE_NAME('DA004', R.ROOM_VIEW) IS NULL"),
                 QString("0"));
        QCOMPARE(scalar("SELECT COUNT(DISTINCT TASK_DATE) FROM DZ010MS"), QString("1"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM DZ010MS A, DE010MS B WHERE A.UPJANG_CODE = B.UPJANG_CODE "
                        "AND A.TASK_DATE = B.TASK_DATE AND B.NA_START = 'Y'"),
                 QString("0"));
        QCOMPARE(scalar("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z9999' AND DETAIL = :P0",
                        {{"P0", TestDb::clientUser().toUpper()}}),
                 QString("데모리조트"));
    }

    // The business-place switch writes these pairs; a pair that does not load ends the
    // program.
    void businessPlacesLoad_data()
    {
        // clang-format off
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("dong");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("membership");
        QTest::newRow("아펜호텔") << "1001" << "60" << "아펜호텔" << "N";
        QTest::newRow("가족호텔") << "1002" << "00" << "가족호텔" << "Y";
        QTest::newRow("한빛호텔") << "1003" << "00" << "한빛호텔" << "N";
        QTest::newRow("유스호스텔") << "1004" << "00" << "유스호스텔" << "N";
        // clang-format on
    }
    void businessPlacesLoad()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, dong);
        QFETCH(QString, name);
        QFETCH(QString, membership);
        auto q = open(kLoadUpjang, {{"AUPJANG_CODE", upjang}, {"APOS_NO", "01"}, {"ADONG_GUBUN", dong}});
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(q->fieldByName(u"UPJANG_NAME").asString(), name);
        QCOMPARE(q->fieldByName(u"MEMBERSHIP_HOTEL").asString(), membership);
        QVERIFY(!q->fieldByName(u"CARD_TID").asString().isEmpty());
        QVERIFY(
            !scalar("SELECT DONG_SHORT_NAME FROM DZ021MS WHERE DONG_GUBUN = :D", {{"D", dong}}).isEmpty());
    }

    void menuRows()
    {
        QCOMPARE(
            scalar(
                "SELECT COUNT(*) FROM ZA050MS WHERE LENGTH(PROGRAM_ID) <> 6 OR PROGRAM_ID <> UPPER(PROGRAM_ID)"),
            QString("0"));
        QCOMPARE(scalar("SELECT COUNT(*) FROM ZA050MS P WHERE NOT EXISTS (SELECT 1 FROM ZA040MS M "
                        "WHERE M.PROJECT_ID = P.PROJECT_ID AND M.MENU_ID = P.MENU_ID)"),
                 QString("0"));
        // the administrator's menu holds every screen the program factory knows
        QCOMPARE(
            scalar(
                "SELECT COUNT(*) FROM ZA040MS M, ZA050MS P, ZA140MS G WHERE M.PROJECT_ID = 'TAVO_D' "
                "AND M.DISPLAY_SEQ > 0 AND P.PROJECT_ID = M.PROJECT_ID AND P.MENU_ID = M.MENU_ID "
                "AND P.DISPLAY_SEQ > 0 AND G.PROJECT_ID = P.PROJECT_ID AND G.PROGRAM_ID = P.PROGRAM_ID AND G.PROJECT_LEVEL = '10'"),
            QString("143"));
    }

    void menuFollowsRights_data()
    {
        // clang-format off
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("programId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("administrator, SQL console") << "90001" << "DXI999" << true;
        QTest::newRow("clerk, check-in") << "90002" << "DAI010" << true;
        QTest::newRow("clerk, settlement added to him") << "90002" << "DCI010" << true;
        QTest::newRow("clerk, other charges") << "90002" << "DCI020" << false;
        QTest::newRow("cashier, other charges") << "90003" << "DCI020" << true;
        QTest::newRow("cashier, reversal taken from him") << "90003" << "DCI050" << false;
        QTest::newRow("night auditor, room charges") << "90004" << "DEI010" << true;
        QTest::newRow("housekeeping, cleaning status") << "90005" << "DGI010" << true;
        QTest::newRow("housekeeping, check-in") << "90005" << "DAI010" << false;
        QTest::newRow("popup never in the menu") << "90001" << "DZP010" << false;
        QTest::newRow("not a room user") << "90009" << "DAI010" << false;
        // clang-format on
    }
    void menuFollowsRights()
    {
        QFETCH(QString, empNo);
        QFETCH(QString, programId);
        QFETCH(bool, shown);
        QCOMPARE(open(kMenuProgram, {{"P0", "TAVO_D"}, {"P2", empNo}, {"P3", programId}})->recordCount(),
                 shown ? 1 : 0);
    }

    void popupRights_data()
    {
        // clang-format off
        QTest::addColumn<QString>("empNo");
        QTest::addColumn<QString>("programId");
        QTest::addColumn<QString>("count");
        QTest::newRow("clerk, main-room change") << "90002" << "DAH050" << "1";
        QTest::newRow("cashier, deposit popup") << "90003" << "DZP010" << "1";
        QTest::newRow("housekeeping, deposit popup") << "90005" << "DZP010" << "0";
        QTest::newRow("cashier, reversal taken from him") << "90003" << "DCI050" << "0";
        // clang-format on
    }
    void popupRights()
    {
        QFETCH(QString, empNo);
        QFETCH(QString, programId);
        QFETCH(QString, count);
        auto q = open(kCheckAuthority,
                      {{"APROJECT_ID", "TAVO_D"}, {"APROGRAM_ID", programId}, {"AEMP_NO", empNo}});
        QCOMPARE(q->fieldByName(u"CNT").asString(), count);
        QVERIFY(!q->fieldByName(u"PROGRAM_NAME").asString().isEmpty());
    }

    // The workstations' sessions run without just-in-time compilation and sort a long
    // list in memory, copies of the template included (the set-up puts both on their role).
    void sessionSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::newRow("no just-in-time compilation") << "jit"
                                                     << "off";
        QTest::newRow("sorts in memory") << "work_mem"
                                         << "16MB";
    }
    void sessionSettings()
    {
        QFETCH(QString, setting);
        QFETCH(QString, value);
        QCOMPARE(scalar("SELECT current_setting(:ASETTING)", {{"ASETTING", setting}}), value);
    }

    void setupRunsAgain()
    {
        const QString before = storedHashes();
        // what clerks did since the demo was built: rooms cleaned, put back in service
        TestDb::adminExec("UPDATE DZ020MS SET CLEAN_STAT = 'C' WHERE ROOM_NO IN ('40105', '40106');"
                          " UPDATE DZ020MS SET ROOM_STAT = 'V' WHERE ROOM_NO IN ('60709', '60710')",
                          m_ws->service);
        const QStringList contents = TestDb::tableContents(m_ws->service);
        for (int run = 1; run <= 2; ++run) {
            const QString failed = TestDb::setupAgain(m_ws->service);
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        // the demo set runs again without changing what is there (a clerk's saves stay)
        QStringList changed;
        const QStringList after = TestDb::tableContents(m_ws->service);
        for (const QString &t : after)
            if (!contents.contains(t))
                changed << t.section(u'=', 0, 0);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
        QCOMPARE(TestDb::adminExec("SELECT COUNT(*) FROM DZ020MS", m_ws->service), QString("200"));
        QCOMPARE(TestDb::adminExec("SELECT COUNT(*) FROM ZA050MS", m_ws->service), QString("159"));
        // keys and hashes survive a re-run, so every password still works
        QCOMPARE(storedHashes(), before);
        QCOMPARE(operatorOf("admin01"), QString("90001"));
        QCOMPARE(scalar("SELECT FN_ZA010MS_04(MOBILE_TEL) FROM BB010MS WHERE MEMBER_NO = '0001000100'"),
                 QString("010-5555-0100"));
    }

    // A room a check-out on its departure day left due out with nobody in it (or in house
    // with nobody) is let again once the set-up runs: checked out, its cleaning as it was;
    // a room whose guest is in house keeps its state.
    void setupFreesRoomsLeftOccupied()
    {
        TestDb::adminExec("UPDATE DZ020MS SET ROOM_STAT = 'E', CLEAN_STAT = 'D' WHERE ROOM_NO = '60202';"
                          " UPDATE DZ020MS SET ROOM_STAT = 'F', CLEAN_STAT = 'C' WHERE ROOM_NO = '60203';"
                          " UPDATE DZ020MS SET ROOM_STAT = 'E', CLEAN_STAT = 'D' WHERE ROOM_NO = '60302'",
                          m_ws->service);
        const QString rooms = QStringLiteral(
            "SELECT STRING_AGG(R.ROOM_NO || ':' || R.ROOM_STAT || R.CLEAN_STAT || ':' || COUNT_IN, ','"
            " ORDER BY R.ROOM_NO) FROM DZ020MS R, LATERAL (SELECT COUNT(*) AS COUNT_IN FROM DA010MS S"
            " WHERE S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N') S WHERE R.ROOM_NO IN ('60202', '60203', '60302')");
        QCOMPARE(TestDb::adminExec(rooms, m_ws->service), QString("60202:ED:0,60203:FC:0,60302:ED:1"));
        const QString failed = TestDb::setupAgain(m_ws->service);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(TestDb::adminExec(rooms, m_ws->service), QString("60202:TD:0,60203:TC:0,60302:ED:1"));
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
