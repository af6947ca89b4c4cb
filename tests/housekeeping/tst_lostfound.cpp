// Lost and found: an article kept, then handed over by the staff the clerk names; the
// kind stays the row's; the receiver's telephone and address enciphered and shown
// masked to an operator without the register's right; the night-audit lock; the
// procedure as the workstation's role calls it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DGI040.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Window class of the modal that shows refusals; each script.answer pairs it with its OK button,
// so a refusal is closed instead of leaving the test blocked on a modal dialog.
const QString kError = QStringLiteral("TfrmDZP911");

// Returns every lost-and-found row of place 1001 as one pipe-joined string, ordered by task date
// and then sequence, so a whole row can be compared against one expected text.
QStringList articles()
{
    // The sequence is padded to four digits (7 becomes '0007'). The telephone and first address
    // line are cut to five characters, so enciphered values compare by their 'ENC4:' prefix alone.
    // The '' third argument of array_to_string writes each NULL as an empty field, so every column
    // keeps its place; a kept article therefore ends in '||||'.
    return TestDb::rows(QStringLiteral(
        "SELECT array_to_string(ARRAY[LPAD(CAST(SEQ_NO AS TEXT), 4, '0'), LF_GUBUN, LF_AREA, LF_ITEM, LF_STAT,"
        " RECEIVE_DATE, DELIVERY_EMP_NO, U_EMP_NO, RECEIVE_NAME, LEFT(RECEIVE_TEL, 5), ZIP_CODE, LEFT(ADDRESS1, 5)], '|', '')"
        " FROM DG040MS WHERE UPJANG_CODE = '1001' ORDER BY TASK_DATE, SEQ_NO"));
}

} // namespace

class TestLostFound : public ScreenCase
{
    Q_OBJECT

public:
    // Cases start with no operator named and from a fixed client address. This is why each save
    // below queues an operator password on the script.
    TestLostFound() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    // Task date read in setUp; the expected dates and the screen's default date are compared
    // against it.
    QString T;

    // Opens a new row with F4 and fills the reception fields for the given area. Focus goes back
    // to the area field at the end so that the last field typed is left and its exit handling runs
    // before the caller saves.
    void typeArticle(TfrmDGI040 &s, const QString &area)
    {
        press(&s, Qt::Key_F4);
        typeInto(s.edtLFArea, area);
        typeInto(s.edtLFName, QStringLiteral("홍길동"));
        typeInto(s.edtLFItem, QStringLiteral("03"));
        typeInto(s.edtLFItemDetailName, QStringLiteral("휴대폰 충전기"));
        typeInto(s.edtSaveArea, QStringLiteral("01"));
        s.edtLFArea->setFocus();
    }

    // Panel 1 of the status bar is where the save's completion message appears.
    QString statusText(TfrmDGI040 &s) { return s.stbMessage->panelText(1); }

    // Read again before each case, so the expectations follow the database's current task date.
    void setUp() override { T = GetTaskDate(); }

private slots:
    // Kept, then handed over: the staff the clerk names is stored beside the clerk who saved.
    void keptThenHandedOver()
    {
        ModalScript script;
        TfrmDGI040 s;
        showActive(&s);
        // Searches first, so the new row is added to a loaded list.
        press(&s, Qt::Key_F3);
        typeArticle(s, QStringLiteral("60201"));
        // A new article takes the task date, starts in state '1' (kept), and keeps the hand-over
        // date and staff closed until it is saved.
        QCOMPARE(s.medTaskDate->value(), T);
        QCOMPARE(s.edtLFStat->text(), QStringLiteral("1"));
        QVERIFY(!s.medReceiveDate->isEnabled());
        QVERIFY(!s.edtEmpNo->isEnabled());
        QVERIFY(s.edtLFArea->isEnabled());
        // Queues the password prompt that the save raises; pending() of zero afterwards shows that
        // the prompt actually appeared and was answered.
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The hand-over columns are empty. The saving clerk, 90005, comes from the password given,
        // not from any field typed on the screen.
        QCOMPARE(articles(), QStringList{"0001|F|60201|03|1|||90005||||"});
        // The grid shows the padded sequence and the state's name instead of its code.
        QCOMPARE(fieldRows(s.rgrGrid, {"TEMP_SEQ_NO", "LF_AREA", "LF_STAT_NAME"}),
                 QStringList{"0001|60201|보관중"});

        // the saved article: the reception is kept, the hand-over opens
        QVERIFY(!s.edtLFArea->isEnabled());
        // After the save the reception fields lock and the state field opens, so the hand-over can
        // be entered on the same row.
        QVERIFY(s.edtLFStat->isEnabled());
        // State '2' is the hand-over. The two saves that follow are each refused for one missing
        // field at a time: first the date, then the staff.
        typeInto(s.edtLFStat, QStringLiteral("2"));
        s.mmoRemarks->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("인계일자을(를) 입력하여 주십시요."));
        typeInto(s.medReceiveDate, T);
        s.edtEmpNo->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("인계담당자을(를) 입력하여 주십시요."));
        typeInto(s.edtEmpNo, QStringLiteral("90002"));
        typeInto(s.edtReceiveName, QStringLiteral("홍길동"));
        typeInto(s.edtReceiveTel, QStringLiteral("010-1234-5678"));
        // This postal code resolves to a single address, so leaving the field fills the first
        // address line without opening a picker.
        typeInto(s.medZipCode, QStringLiteral("135080"));
        s.edtAddress2->setFocus();
        QCOMPARE(s.wlbAddress1->text(), QStringLiteral("서울특별시 강남구 역삼동"));
        typeInto(s.edtAddress2, QStringLiteral("테헤란로 1"));
        s.edtDeliveryBillNo->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The handed-over row keeps the saving clerk 90005 beside the named staff 90002. The
        // receiver's telephone and first address line start with 'ENC4:', so they are stored
        // enciphered, while the postal code stays plain.
        QCOMPARE(articles(),
                 QStringList{"0001|F|60201|03|2|" + T + "|90002|90005|홍길동|ENC4:|135080|ENC4:"});
        // the operator holds the register: the list shows the receiver in the clear
        QCOMPARE(s.edtReceiveTel->text(), QStringLiteral("010-1234-5678"));
        // Staff 90002's name is looked up and shown beside the number.
        QCOMPARE(s.wlbEmpName->text(), QStringLiteral("이수진"));
        // the save's completion stands until the clerk's next action, before the row's own note
        QCOMPARE(statusText(s), QStringLiteral("자료를 저장했습니다."));
        // A handed-over row locks its hand-over fields as well.
        QVERIFY(!s.edtLFStat->isEnabled());
        QVERIFY(!s.edtReceiveTel->isEnabled());
        shoot(s, QStringLiteral("DGI040"));

        // an operator without the register's right reads the receiver masked
        QCOMPARE(ProveOperator(QStringLiteral("front02")), OperatorProof::Proven);
        // The list is read again with F3 under the newly proven operator, so the receiver fields
        // show the masking this operator gets.
        press(&s, Qt::Key_F8);
        press(&s, Qt::Key_F3);
        // The telephone keeps only its last four digits, and each address line keeps its first
        // word; everything else is replaced by stars.
        QCOMPARE(s.edtReceiveTel->text(), QStringLiteral("***-****-5678"));
        QCOMPARE(s.wlbAddress1->text(), QStringLiteral("서울특별시 ******"));
        QCOMPARE(s.edtAddress2->text(), QStringLiteral("테헤란로 ******"));
    }

    // The kind is the one searched when the row was added, whatever the panel says at save.
    void kindStaysTheRows()
    {
        ModalScript script;
        TfrmDGI040 s;
        showActive(&s);
        // The kind is typed in lower case before the search; the stored 'L' shows that it is
        // upper-cased and taken from the search, not from the panel's later 'F'.
        typeInto(s.edtLFGubun, QStringLiteral("l"));
        press(&s, Qt::Key_F3);
        // The area is free text here rather than a code, and it is stored as typed.
        typeArticle(s, QStringLiteral("로비"));
        typeInto(s.edtLFGubun, QStringLiteral("F"));
        s.edtLFArea->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(articles(), QStringList{"0001|L|로비|03|1|||90005||||"});
    }

    // A postal code of several addresses empties the address line and opens the picker;
    // the reception number shows four digits.
    void zipOfSeveralAddresses()
    {
        // Seeds sequence 7 directly, so the search must render it with four digits as '0007'.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG040MS (UPJANG_CODE, TASK_DATE, SEQ_NO, LF_GUBUN, LF_AREA, LF_NAME, LF_ITEM,"
                " LF_ITEM_DETAIL_NAME, LF_SAVE_AREA, LF_STAT)"
                " VALUES ('1001', $1, 7, 'F', '60201', '갑', '01', '자켓', '01', '1')"),
            {T});
        ModalScript script;
        TfrmDGI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(fieldRows(s.rgrGrid, {"TEMP_SEQ_NO"}), QStringList{"0007"});
        // This postal code matches several addresses. Leaving the field opens the picker
        // TfrmDZP100; rejecting it leaves the address line empty instead of keeping an arbitrary
        // match.
        typeInto(s.medZipCode, QStringLiteral("232950"));
        script.expect(QStringLiteral("TfrmDZP100")).run([](QDialog &d) { d.reject(); });
        s.edtAddress2->setFocus();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(s.wlbAddress1->text(), QString());
        // A single-address code typed after that fills the line, which shows the emptied state
        // does not stick.
        typeInto(s.medZipCode, QStringLiteral("210010"));
        s.edtAddress2->setFocus();
        QCOMPARE(s.wlbAddress1->text(), QStringLiteral("강원도 강릉시 교동"));
    }

    // Each row blanks or spoils one search condition; 20250230 is not a calendar date.
    void searchRefusals_data()
    {
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("gubun");
        QTest::addColumn<QString>("message");
        QTest::newRow("no place") << "" << T << "F"
                                  << "영업장코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown place") << "9999" << T << "F"
                                       << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no date") << "1001"
                                 << ""
                                 << "F"
                                 << "등록일자을(를) 입력하여 주십시요.";
        QTest::newRow("bad date") << "1001"
                                  << "20250230"
                                  << "F"
                                  << "등록일자이(가) 잘못 입력되었습니다.";
        QTest::newRow("no kind") << "1001" << T << ""
                                 << "습득/분실구분을(를) 입력하여 주십시요.";
        QTest::newRow("unknown kind") << "1001" << T << "X"
                                      << "습득/분실구분이(가) 잘못 입력되었습니다.";
    }
    void searchRefusals()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, from);
        QFETCH(QString, gubun);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDGI040 s;
        showActive(&s);
        // An empty value clears the field so that its default is removed; any other value is typed
        // and then left by focus.
        for (const auto &[field, text] : {std::pair<QLineEdit *, QString>{s.edtUpjang, upjang},
                                          {s.medDateFrom, from},
                                          {s.edtLFGubun, gubun}}) {
            if (text.isEmpty())
                field->clear();
            else
                typeInto(field, text);
        }
        // Moving focus to the area filter makes the last edited condition's exit run before F3.
        s.edtSLFArea->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        // Each spoiled condition refuses the search with its message; the OK answer queued above
        // closes that message.
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDGI040 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The article is typed before the audit starts, so only the save meets the lock.
        typeArticle(s, QStringLiteral("60202"));
        // With the night audit running, the save is refused with the audit's message alone, and no
        // row is written.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(articles(), QStringList{});
    }

    // The server's checks, as the workstation's role calls the procedure: a kept article
    // '0001' of the day and one handed over '0002' exist before each case.
    void procedureAsClient_data()
    {
        // edit chooses the call's action: '2' adds, '1' changes and '3' deletes, as the row names
        // show. answer is the procedure's error text, empty on success, and after is the expected
        // 'seq|state|staff' row.
        QTest::addColumn<QString>("seq");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("emp");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");
        // A new article asked with state '2' is stored as sequence 0003 in state '1', so every
        // addition starts as kept whatever state is sent.
        QTest::newRow("new") << ""
                             << "2"
                             << ""
                             << ""
                             << ""
                             << "2"
                             << ""
                             << "0003|1|";
        QTest::newRow("handed over") << "1"
                                     << "2" << T << "90002"
                                     << "010-9999-0000"
                                     << "1"
                                     << ""
                                     << "0001|2|90002";
        // Changing a handed-over row is refused even when only a masked telephone is sent back;
        // the stored number is checked below.
        QTest::newRow("handed over is final") << "2"
                                              << "1"
                                              << ""
                                              << ""
                                              << "***-****-1111"
                                              << "1"
                                              << "처리완료된 항목은 데이타를 변경할 수 없습니다."
                                              << "0002|2|90005";
        // State '3' without a hand-over date is refused, and row 0001 stays kept.
        QTest::newRow("no date") << "1"
                                 << "3"
                                 << ""
                                 << "90002"
                                 << ""
                                 << "1"
                                 << "인계일자을(를) 입력하여 주십시요."
                                 << "0001|1|";
        // An unknown staff number is refused with the same message as a missing one.
        QTest::newRow("unknown staff") << "1"
                                       << "3" << T << "99999"
                                       << ""
                                       << "1"
                                       << "인계담당자을(를) 입력하여 주십시요."
                                       << "0001|1|";
        QTest::newRow("delete handed over") << "2"
                                            << "2" << T << "90005"
                                            << ""
                                            << "3"
                                            << "처리완료된 항목은 데이타를 변경할 수 없습니다."
                                            << "0002|2|90005";
    }
    void procedureAsClient()
    {
        QFETCH(QString, seq);
        QFETCH(QString, stat);
        QFETCH(QString, date);
        QFETCH(QString, emp);
        QFETCH(QString, tel);
        QFETCH(QString, edit);
        QFETCH(QString, answer);
        QFETCH(QString, after);
        // Seeds the two rows every case acts on: 0001 kept, and 0002 handed over by 90005 with a
        // clear telephone.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DG040MS (UPJANG_CODE, TASK_DATE, SEQ_NO, LF_GUBUN, LF_AREA, LF_NAME, LF_ITEM,"
                " LF_ITEM_DETAIL_NAME, LF_SAVE_AREA, LF_STAT, RECEIVE_DATE, DELIVERY_EMP_NO, RECEIVE_TEL)"
                " VALUES ('1001', $1, 1, 'F', '60201', '갑', '01', '자켓', '01', '1', NULL, NULL, NULL),"
                "        ('1001', $1, 2, 'F', '60202', '을', '02', '반지', '02', '2', $1, '90005',"
                "         '010-2222-1111')"),
            {T});
        // Connects under the workstation's role instead of the admin one, so the procedure's own
        // checks are what is being tested.
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        // Parameters $1 to $7 bind T, seq, stat, date, tel, emp and edit, in that order.
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DGI040_01($1, '1001', $2, 'F', '60203', '병', '03', '노트북',"
                    " '03', $3, NULL, $4, '병', $5, NULL, NULL, NULL, NULL, NULL, $6, '90005', 'x', $7)"),
                {T, seq, stat, date, tel, emp, edit}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        const QStringList rows = TestDb::rows(QStringLiteral(
            "SELECT concat_ws('|', LPAD(CAST(SEQ_NO AS TEXT), 4, '0'), LF_STAT, COALESCE(DELIVERY_EMP_NO, ''))"
            " FROM DG040MS WHERE UPJANG_CODE = '1001' ORDER BY SEQ_NO"));
        // Searches for the expected row among all rows; on failure the joined list is printed to
        // show what is actually stored.
        QVERIFY2(rows.contains(after), qPrintable(rows.join(u',')));
        // the stored telephone never changes to a masked text
        QCOMPARE(TestDb::adminRows(QStringLiteral("SELECT FN_ZA010MS_06(RECEIVE_TEL) FROM DG040MS"
                                                  " WHERE UPJANG_CODE = '1001' AND SEQ_NO = 2")),
                 QStringList{"010-2222-1111"});
        // no operator confirmed on this session: the receiver reads masked
        c->exec(QStringLiteral("SELECT FN_ZZ_OPERATOR_RELEASE()"));
        // After the release, the same function that returned the clear number must return it
        // masked.
        DataSet masked;
        c->exec(QStringLiteral("SELECT FN_DG040MS_PERSONAL(RECEIVE_TEL, 'TEL') FROM DG040MS"
                               " WHERE UPJANG_CODE = '1001' AND SEQ_NO = 2"),
                {}, &masked);
        QCOMPARE(masked.value(0, 0), QStringLiteral("***-****-1111"));
    }
};

QTEST_MAIN(TestLostFound)
#include "tst_lostfound.moc"
