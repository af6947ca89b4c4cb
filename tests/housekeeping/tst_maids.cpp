// Maids: numbers masked and ages counted by the server, a new maid's number kept
// enciphered, a maid of a retired kind listed and editable, refusals, the night-audit
// lock, and the procedure as the workstation's role calls it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "housekeeping/DXI040.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Window class of the refusal modal; each refusal is closed with its OK button.
const QString kError = QStringLiteral("TfrmDZP911");

// The average age of a place's maids as the server counts them, to one decimal.
QString averageAge(const QString &upjang)
{
    // Rounds with the server's own age function, so the grid footer is compared with the server's
    // count. value(0) yields an empty string when no row comes back.
    return TestDb::adminRows(QStringLiteral("SELECT ROUND(AVG(FN_DZ040MS_AGE(ID_NO)), 1) FROM DZ040MS"
                                            " WHERE UPJANG_CODE = '%1'")
                                 .arg(upjang))
        .value(0);
}

QStringList maids(const QString &upjang)
{
    // Reads place 1002's maids through the admin connection, which returns the numbers in the
    // clear. The LIKE test is rendered as 't' when the stored number starts with 'ENC2:'.
    // concat_ws skips NULLs, so a maid without remarks has no trailing field.
    return TestDb::adminRows(
        QStringLiteral("SELECT concat_ws('|', MAID_NO, MAID_NAME, MAID_GUBUN, IPSA_DATE,"
                       " FN_ZA010MS_06(ID_NO), ID_NO LIKE 'ENC2:%', FN_ZA010MS_06(TEL_NO), REMARKS)"
                       " FROM DZ040MS WHERE UPJANG_CODE = '%1' ORDER BY MAID_NO")
            .arg(upjang));
}

} // namespace

class TestMaids : public ScreenCase
{
    Q_OBJECT

public:
    // Uses place 1002, so the seeded maids of that place, including 0901, are listed.
    TestMaids()
        : ScreenCase(
              {.place = {QStringLiteral("1002")}, .noOperator = true, .clientIp = QStringLiteral("10.1.2.3")})
    {}

private slots:
    void ageOnTheWorkstation_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("age");
        // For 20241210, 850101 gives 40 and 851231 gives 39, one less, because that birthday is
        // still ahead in the year. The seventh digit 3 of 0105053 puts the birth in 2001, giving
        // 24. A seven-digit number yields -1.
        QTest::newRow("birthday passed") << "8501012000001" << 40;
        QTest::newRow("birthday ahead") << "8512312000001" << 39;
        QTest::newRow("born 2001") << "0105053000001" << 24;
        QTest::newRow("seven digits") << "8501012" << -1;
    }
    void ageOnTheWorkstation()
    {
        QFETCH(QString, id);
        QFETCH(int, age);
        // AgeOf is static, so it runs without opening the screen.
        QCOMPARE(TfrmDXI040::AgeOf(id, QStringLiteral("20241210")), age);
    }

    // The list shows numbers masked with the server's age, a retired kind's maid too;
    // a new maid's number is stored enciphered; a masked number sent back keeps it.
    void listAndSave()
    {
        ModalScript script;
        TfrmDXI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        const QStringList shown = fieldRows(s.rgrGrid, {"MAID_NAME", "MAID_GUBUN", "ID_NO"});
        // The kind-09 maid is listed even though her kind is retired, and her number shows only
        // its first seven characters.
        QVERIFY2(shown.contains(QStringLiteral("오영자|09|6502032******")), qPrintable(shown.join(u',')));
        // Every listed number is either masked or empty; no clear number reaches the grid.
        for (const QString &row : shown)
            QVERIFY2(row.endsWith(QStringLiteral("******")) || row.endsWith(u'|'), qPrintable(row));
        const int year = QDate::currentDate().year();
        const int r = int(shown.indexOf(QStringLiteral("오영자|09|6502032******")));
        // The age comes from the server: the current year minus the birth year 1965 in her number,
        // plus one.
        QCOMPARE(cell(s.rgrGrid, r, u"AGE"), QString::number(year - 1965 + 1));
        // the age column's footer: the average of the ages listed
        QVERIFY(!averageAge(QStringLiteral("1002")).isEmpty());
        // Footer column 6 carries the average of the ages, rounded like averageAge.
        QCOMPARE(s.rgrGrid->footerText(6), averageAge(QStringLiteral("1002")));

        // the retired kind's maid: her remarks change, her kind and number stay
        clickCell(s.rgrGrid, 1, r);
        // passing through the number as shown changes nothing
        named<TwMaskEdit>(s, "medIDNo")->setFocus();
        // The remarks change is followed by leaving the field, so the edit is taken before the
        // save.
        named<QPlainTextEdit>(s, "mmoRemarks")->setFocus();
        named<QPlainTextEdit>(s, "mmoRemarks")->setPlainText(QStringLiteral("재계약"));
        named<TwEdit>(s, "edtMaidName")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The stored row keeps kind 09 and the full enciphered number even though the screen only
        // held the masked text. Only the remarks changed.
        QVERIFY(
            maids(QStringLiteral("1002"))
                .contains(QStringLiteral("0901|오영자|09|20100301|6502032000009|t|010-2000-0909|재계약")));

        // a new maid
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtMaidName"), QStringLiteral("한미숙"));
        typeInto(named<TwEdit>(s, "edtMaidGubun"), QStringLiteral("02"));
        typeInto(named<TwMaskEdit>(s, "medIpsaDate"), TestDb::quietDay());
        typeInto(named<TwMaskEdit>(s, "medIDNo"), QStringLiteral("8501012000001"));
        named<TwEdit>(s, "edtTelNo")->setFocus();
        // Leaving the number field fills the age label from the number.
        QVERIFY(!named<TwLabel>(s, "wlbAge")->text().isEmpty());
        typeInto(named<TwEdit>(s, "edtTelNo"), QStringLiteral("010-3000-0001"));
        named<TwEdit>(s, "edtMaidName")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The new maid gets the next number after 0901. Her number is stored enciphered ('t'), and
        // the row has no remarks field because her remarks are NULL.
        QVERIFY(maids(QStringLiteral("1002"))
                    .contains(QStringLiteral("0902|한미숙|02|%1|8501012000001|t|010-3000-0001")
                                  .arg(TestDb::quietDay())));
        // Once saved, her number is listed masked like everyone else's.
        QVERIFY(
            fieldRows(s.rgrGrid, {"MAID_NAME", "ID_NO"}).contains(QStringLiteral("한미숙|8501012******")));
        QCOMPARE(s.rgrGrid->footerText(6), averageAge(QStringLiteral("1002"))); // the new maid counts
        shoot(s, QStringLiteral("DXI040"));
    }

    // A maid's telephone shows whole only to an operator confirmed on the session who
    // holds the maid register; masked to anyone else, and before anyone confirmed.
    void telephoneWholeOnlyWithTheRight_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shown");
        // An empty password means no operator is confirmed before the list is read.
        QTest::newRow("nobody confirmed") << QString() << QStringLiteral("오영자|***-****-0909");
        QTest::newRow("front desk") << "front02" << QStringLiteral("오영자|***-****-0909");
        QTest::newRow("housekeeping") << "house05" << QStringLiteral("오영자|010-2000-0909");
    }
    void telephoneWholeOnlyWithTheRight()
    {
        QFETCH(QString, password);
        QFETCH(QString, shown);
        // Confirms the operator on the screen's own database connection before the screen opens,
        // so the search runs under that operator.
        if (!password.isEmpty())
            frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        TfrmDXI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        const QStringList rows = fieldRows(s.rgrGrid, {"MAID_NAME", "TEL_NO"});
        QVERIFY2(rows.contains(shown), qPrintable(rows.join(u',')));
        // The screenshot is taken only for the masked view.
        if (password.isEmpty())
            shoot(s, QStringLiteral("DXI040-masked"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gubun");
        QTest::addColumn<QString>("ipsa");
        QTest::addColumn<QString>("message");
        // '{day}' is a placeholder that onQuietDays replaces with a date; 20240231 is not a
        // calendar date.
        QTest::newRow("no name") << ""
                                 << "01"
                                 << "{day}"
                                 << "메이드성명을(를) 입력하여 주십시요.";
        QTest::newRow("bad date") << "한미숙"
                                  << "01"
                                  << "20240231"
                                  << "입사일자이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown kind") << "한미숙"
                                      << "77"
                                      << "{day}"
                                      << "메이드코드이(가) 잘못 입력되었습니다.";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, gubun);
        QFETCH(QString, ipsa);
        QFETCH(QString, message);
        // Snapshot taken before the screen opens, so any write by a refused save would show as a
        // difference at the end.
        const QStringList before = maids(QStringLiteral("1002"));
        ModalScript script;
        TfrmDXI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // Search first, then add a row, so the refused save acts on a loaded list.
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtMaidName"), name);
        typeInto(named<TwEdit>(s, "edtMaidGubun"), gubun);
        typeInto(named<TwMaskEdit>(s, "medIpsaDate"), TestDb::onQuietDays(ipsa));
        named<TwEdit>(s, "edtTelNo")->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
        QCOMPARE(maids(QStringLiteral("1002")), before);
    }

    void deleteWithRecords_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("refusal");
        // With no records the delete goes through and the count drops by one.
        QTest::newRow("no records") << ""
                                    << "";
        // The refusal message carries the maid's number at its end, after two carriage returns.
        QTest::newRow("a make-up record")
            << "INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT)"
               " VALUES ('1002', '{day}', '0901', '01101', 1, '0900', '0930', 'V')"
            << "오류가 발생되었습니다.\r\r객실정비 또는 저장품 투입 자료가 있는 메이드는 삭제할 수 없습니다. (0901)";
        QTest::newRow("stock put in")
            << "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
               " MAID_NO) VALUES ('1002', '{day}', '01101', '11', '0001', 1, 2, '0901')"
            << "오류가 발생되었습니다.\r\r객실정비 또는 저장품 투입 자료가 있는 메이드는 삭제할 수 없습니다. (0901)";
    }
    // A maid whom records name stays: the lists that join the master would lose her
    // records while the summaries count them (the master has no use flag to retire her).
    void deleteWithRecords()
    {
        QFETCH(QString, record);
        QFETCH(QString, refusal);
        // Seeds the record naming maid 0901, with '{day}' replaced by the date.
        if (!record.isEmpty())
            TestDb::write(TestDb::onQuietDays(record));
        const int before = maids(QStringLiteral("1002")).size();
        ModalScript script;
        TfrmDXI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // Selects maid 0901's row by finding her number among the listed rows.
        clickCell(s.rgrGrid, 1, int(fieldRows(s.rgrGrid, {"MAID_NO"}).indexOf(QStringLiteral("0901"))));
        // The delete's confirmation (TfrmDZP912) is answered Yes, so F9 only marks the row, and
        // the F2 save that follows does the deletion.
        script.answer(QStringLiteral("bbtYes"), QStringLiteral("TfrmDZP912"));
        press(&s, Qt::Key_F9);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        // The refusal's OK is queued only when a refusal is expected, so pending() of zero also
        // proves that no unexpected dialog appeared.
        if (!refusal.isEmpty())
            script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        if (!refusal.isEmpty())
            QCOMPARE(script.lastShown(), refusal);
        // The count drops by one only when no refusal was expected.
        QCOMPARE(maids(QStringLiteral("1002")).size(), before - (refusal.isEmpty() ? 1 : 0));
    }

    void nightAuditLock()
    {
        const QStringList before = maids(QStringLiteral("1002"));
        ModalScript script;
        TfrmDXI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtMaidName"), QStringLiteral("한미숙"));
        typeInto(named<TwEdit>(s, "edtMaidGubun"), QStringLiteral("01"));
        typeInto(named<TwMaskEdit>(s, "medIpsaDate"), TestDb::quietDay());
        named<TwEdit>(s, "edtTelNo")->setFocus();
        // Starts the audit for place 1002, the place this screen works on.
        startAudit(QStringLiteral("1002"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(maids(QStringLiteral("1002")), before);
    }

    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("gubun");
        QTest::addColumn<QString>("answer");
        // A number written with a hyphen is accepted.
        QTest::newRow("a maid") << "850101-2000001"
                                << "01"
                                << "";
        QTest::newRow("short number") << "85010120"
                                      << "01"
                                      << "주민등록번호이(가) 잘못 입력되었습니다.";
        // Masked text is refused as a new maid's number, so the stars can never be stored as a
        // number.
        QTest::newRow("masked new") << "8501012******"
                                    << "01"
                                    << "주민등록번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown kind") << ""
                                      << "77"
                                      << "메이드구분이(가) 잘못 입력되었습니다. (77)";
    }
    void procedureAsClient()
    {
        QFETCH(QString, id);
        QFETCH(QString, gubun);
        QFETCH(QString, answer);
        const int before = maids(QStringLiteral("1002")).size();
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        // Named arguments; AEDITSTATUS '2' adds a maid, and AMAID_NO NULL lets the server choose
        // her number.
        c->exec(QStringLiteral("SELECT AERROR_MSG FROM PR_DXI040_01(AUPJANG_CODE => '1002', AMAID_NO => NULL,"
                               " AMAID_NAME => '한미숙', AID_NO => $1, ATEL_NO => NULL, AIPSA_DATE => $3,"
                               " AMAID_GUBUN => $2, AREMARKS => NULL, AU_EMP_NO => '90005', AU_IP => 'x',"
                               " AEDITSTATUS => '2')"),
                {id, gubun, TestDb::quietDay()}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        // Exactly one maid is added when the answer is empty, and none is added otherwise.
        QCOMPARE(maids(QStringLiteral("1002")).size(), before + (answer.isEmpty() ? 1 : 0));
        // the client reads no clear number
        DataSet read;
        // The role's connection only ever reads maid 0901's number in its masked form.
        c->exec(QStringLiteral("SELECT FN_DZ040MS_ID_MASKED(ID_NO) FROM DZ040MS WHERE UPJANG_CODE = '1002'"
                               " AND MAID_NO = '0901'"),
                {}, &read);
        QCOMPARE(read.value(0, 0), QStringLiteral("6502032******"));
    }
};

QTEST_MAIN(TestMaids)
#include "tst_maids.moc"
