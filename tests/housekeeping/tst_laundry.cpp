// Laundry: movements one at a time (the amount following the unit price) and in bulk per
// item kind, the movements and balance inquiries with their printed lists; refusals, the
// night-audit lock and the procedure as the workstation's role calls it.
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
#include "housekeeping/Laundry.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QClipboard>
#include <QDate>
#include <QtTest>

#include <memory>

namespace {

// Dialog form names, given to script.answer so a queued button only answers that kind of dialog.
const QString kError = QStringLiteral("TfrmDZP911");
const QString kQuestion = QStringLiteral("TfrmDZP912");
// "\r\r" separates the paragraphs of the question, exactly as the dialog text holds them.
const QString kKindChange =
    QStringLiteral("저장하지 않은 수량이 있습니다.\r\r다른 품목구분을 조회하시겠습니까?");

// Reads a place's laundry movements in key order, each row joined by '|'. concat_ws drops NULLs,
// so a row made by sent() without remarks or employee ends "|3|0". A saved row ends with the
// employee number instead.
QStringList moves(const QString &upjang = QStringLiteral("1001"))
{
    return TestDb::rows(
        QStringLiteral(
            "SELECT concat_ws('|', TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO,"
            " FIXTURE_CNT, LAUNDRY_AMT, REMARKS, I_EMP_NO) FROM DJ010MS WHERE UPJANG_CODE = '%1'"
            " ORDER BY TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO")
            .arg(upjang));
}

} // namespace

class TestLaundry : public ScreenCase
{
    Q_OBJECT

public:
    TestLaundry() : ScreenCase({.noOperator = true}) {}

private:
    QString T;

    // F4 first, then movement, kind and item are typed. The focus is moved to the count even when
    // the count stays untouched. An empty cnt leaves the count as it is, which the "no quantity"
    // row relies on. Callers then move the focus to the remarks before saving.
    void typeMove(TfrmDJI010 &s, const QString &inout, const QString &kind, const QString &item,
                  const QString &cnt)
    {
        press(&s, Qt::Key_F4);
        typeInto(s.edtAcceptGubun, inout);
        typeInto(s.edtFixtureGubun, kind);
        typeInto(s.edtFixtureCode, item);
        s.nedFixtueCnt->setFocus();
        if (!cnt.isEmpty())
            typeInto(s.nedFixtueCnt, cnt);
    }

    // The class fixture adds item 0009 at 3000 and item 0008 at 0 to kind '11' of place 1001, for
    // every slot of the class.
    void setUpClass() override
    {
        // a towel at 3,000 and an item without a price, last in the list
        TestDb::classFixture([](const QString &) {
            TestDb::write(QStringLiteral(
                "INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, PRIORITY, USE_YN)"
                " VALUES ('1001', '11', '0009', '시험수건', 3000, '99', 'Y'), ('1001', '11', '0008', '무상품목', 0, '98', 'Y')"));
        });
    }
    // Refreshed before every slot; slots that switch the session to place 1002 fetch it again.
    void setUp() override { T = GetTaskDate(); }

    // The task date minus days, in the same yyyyMMdd form used in the tables.
    QString dayBefore(int days) const
    {
        return QDate::fromString(T, QStringLiteral("yyyyMMdd"))
            .addDays(-days)
            .toString(QStringLiteral("yyyyMMdd"));
    }

    // `cnt` of an item of 아펜호텔's building sent to the laundry on `day`, without an amount.
    static void sent(const QString &day, const QString &item, int cnt)
    {
        // Writes a request ('1') of building '60' with sequence 1 and amount 0, leaving remarks
        // and employee NULL.
        TestDb::write(QStringLiteral("INSERT INTO DJ010MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN,"
                                     " FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, LAUNDRY_AMT)"
                                     " VALUES ('1001', $1, '60', '1', '11', $2, 1, $3, 0)"),
                      {day, item, QString::number(cnt)});
    }

private slots:
    // 4 at 3,000 shows 12,000, typed or pasted; the amount changed by hand to 10,000 is
    // what is stored.
    void amountFollowsThePrice()
    {
        ModalScript script;
        TfrmDJI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // Column 0's footer counts the rows: none yet.
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("0"));
        // item codes take the code's full length
        QCOMPARE(s.edtFixtureCode->maxLength(), 4);
        QCOMPARE(s.edtSFixtureCode->maxLength(), 4);
        // The unit price follows the item, and the amount is price × count: 3000 × 4 = 12000.
        typeMove(s, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("0009"), QStringLiteral("4"));
        QCOMPARE(s.nlbSaleAmt->value().toString(), QStringLiteral("3000"));
        QCOMPARE(s.nedAmt->value().toString(), QStringLiteral("12000"));
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        s.nedFixtueCnt->setFocus();
        s.nedFixtueCnt->selectAll();
        // Pasting a count recomputes the amount too: 5 × 3000 = 15000.
        s.nedFixtueCnt->paste();
        QCOMPARE(s.nedAmt->value().toString(), QStringLiteral("15000"));
        typeInto(s.nedFixtueCnt, QStringLiteral("4"));
        // An amount typed after the count overrides the product, and that 10000 is what gets
        // saved.
        typeInto(s.nedAmt, QStringLiteral("10000"));
        s.mmoRemarks->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        // No queued answer is left over, so the password dialog did come and was answered.
        QCOMPARE(script.pending(), 0);
        // The saved row carries the operator's employee number taken from the password.
        QCOMPARE(moves(), QStringList{T + "|60|1|11|0009|1|4|10000|90005"});
        QCOMPARE(fieldRows(s.rgrGrid, {"DONG_NAME", "ACCEPT_GUBUN_NAME", "FIXTURE_GUBUN_NAME", "FIXTURE_NAME",
                                       "SALE_AMT", "FIXTURE_CNT", "LAUNDRY_AMT"}),
                 QStringList{"아펜호텔|의뢰|린넨|시험수건|3000|4|10000"});
        QCOMPARE(s.rgrGrid->footerText(0), QStringLiteral("1"));
        // Footer 12 sums the amounts of the listed rows.
        QCOMPARE(s.rgrGrid->footerText(12), QStringLiteral("10,000"));
        QCOMPARE(s.stbMessage->panelText(1),
                 QStringLiteral("자료를 저장했습니다.")); // past the list read again
        shoot(s, QStringLiteral("DJI010"));
    }

    // An item without a price leaves the amount to the clerk.
    void noPriceNoAmount()
    {
        // The 2 collected today must not exceed what is out, so yesterday's request of 2 is seeded
        // first.
        sent(dayBefore(1), QStringLiteral("0008"), 2); // what is collected was sent yesterday
        ModalScript script;
        TfrmDJI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("0008"), QStringLiteral("2"));
        // With a zero price the product is 0, and the amount typed next is kept.
        QCOMPARE(s.nedAmt->value().toString(), QStringLiteral("0"));
        typeInto(s.nedAmt, QStringLiteral("700"));
        s.mmoRemarks->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(moves(),
                 (QStringList{dayBefore(1) + "|60|1|11|0008|1|2|0", T + "|60|2|11|0008|1|2|700|90005"}));
    }

    // What is collected from the laundry is never more than was sent: 3 towels sent
    // yesterday; the screen's collection of 4 is refused in the system's words and nothing
    // is written.
    void collectionBeyondWhatIsOutRefused()
    {
        // Three towels are out. Collecting 4 is refused, and the message gives the 3 still
        // uncollected.
        sent(dayBefore(1), QStringLiteral("0009"), 3);
        ModalScript script;
        TfrmDJI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, QStringLiteral("2"), QStringLiteral("11"), QStringLiteral("0009"), QStringLiteral("4"));
        s.mmoRemarks->setFocus();
        expectOperatorPassword(script, QStringLiteral("house05"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r회수수량이 의뢰수량보다 많을 수 없습니다."
                                "\r\r미회수 수량 : 3"));
        // Only the seeded request remains, so the refused collection left no row.
        QCOMPARE(moves(), QStringList{dayBefore(1) + "|60|1|11|0009|1|3|0"});
    }

    // Past the screen, as the workstation's role over the network: a collection beyond
    // what is out and a request lowered or deleted under what came back are refused; two
    // collections of the last towels at once leave one, the second waiting for the first
    // and refused.
    void laundryOutAsClient()
    {
        sent(dayBefore(1), QStringLiteral("0009"), 3);
        // Connects over TCP as the workstation's role, logged in by the operator's password.
        auto c =
            TestDb::clientConnection(TestDb::tcpService(m_session->service()), QStringLiteral("house05"));
        // $3 empty becomes NULL, which adds a new sequence. A given sequence with status '1'
        // changes that row, and with '3' deletes it, as the calls' comments below say.
        const QString write =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DJI010_01($1, '1001', '11', '0009', $2,"
                           " NULLIF($3, ''), $4, '0', '60', NULL, NULL, 'x', $5)");
        const auto answer = [&](const QString &day, const QString &kind, const QString &seq,
                                const QString &cnt, const QString &status) {
            DataSet ds;
            c->exec(write, {day, kind, seq, cnt, status}, &ds);
            return ds.value(0, 0);
        };
        const QString refused = QStringLiteral("회수수량이 의뢰수량보다 많을 수 없습니다.\r\r미회수 수량 : ");
        // Three are out, so 4 is refused with remaining 3. Then 2 are collected, which leaves 1
        // out.
        QCOMPARE(answer(T, "2", "", "4", "2"), refused + "3");
        QCOMPARE(answer(T, "2", "", "2", "2"), QString());
        // Lowering the request to 1 while 2 came back leaves -1 out. It is refused, reporting the
        // 1 still out.
        QCOMPARE(answer(dayBefore(1), "1", "1", "1", "1"),
                 refused + "1"); // the request lowered under the 2 back
        QCOMPARE(answer(dayBefore(1), "1", "1", "3", "3"), refused + "1"); // or deleted
        QCOMPARE(answer(T, "2", "1", "4", "1"), refused + "1");            // the collection raised beyond
        // Only the first collection of 2 was written, stamped with the operator's number.
        QCOMPARE(moves(),
                 (QStringList{dayBefore(1) + "|60|1|11|0009|1|3|0", T + "|60|2|11|0009|1|2|0|90005"}));

        const QString last =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DJI010_01($1, '1001', '11', '0009', '2', NULL,"
                           " '1', '0', '60', NULL, NULL, 'x', '2')");
        bool waited = false;
        // Runs the same collection of the last towel on two connections. The second waits for the
        // first and then finds 0 left.
        QCOMPARE(TestDb::callBehind(TestDb::tcpService(m_session->service()), last, last, {T}, &waited),
                 refused + "0");
        QVERIFY(waited);
        // The collections sum to 3, exactly what was sent.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SUM(FIXTURE_CNT) FROM DJ010MS WHERE UPJANG_CODE = '1001'"
                                             " AND ACCEPT_GUBUN = '2'")),
                 QStringList{"3"});
    }

    // Each row spoils one input. An unknown movement '7' gets the same message as an empty one,
    // and an empty count gets the "wrong" wording.
    void rowRefused_data()
    {
        QTest::addColumn<QString>("inout");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("message");
        QTest::newRow("no kind") << "1"
                                 << ""
                                 << "0009"
                                 << "1"
                                 << "품목구분을(를) 입력하여 주십시요.";
        QTest::newRow("unknown kind") << "1"
                                      << "99"
                                      << "0009"
                                      << "1"
                                      << "품목구분이(가) 잘못 입력되었습니다.";
        QTest::newRow("no item") << "1"
                                 << "11"
                                 << ""
                                 << "1"
                                 << "품목코드을(를) 입력하여 주십시요.";
        QTest::newRow("item of another kind") << "1"
                                              << "12"
                                              << "0009"
                                              << "1"
                                              << "품목코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no movement") << ""
                                     << "11"
                                     << "0009"
                                     << "1"
                                     << "수불구분을(를) 입력하여 주십시요.";
        QTest::newRow("unknown movement") << "7"
                                          << "11"
                                          << "0009"
                                          << "1"
                                          << "수불구분을(를) 입력하여 주십시요.";
        QTest::newRow("no quantity") << "1"
                                     << "11"
                                     << "0009"
                                     << ""
                                     << "수량이(가) 잘못 입력되었습니다.";
    }
    void rowRefused()
    {
        QFETCH(QString, inout);
        QFETCH(QString, kind);
        QFETCH(QString, item);
        QFETCH(QString, cnt);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDJI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, inout, kind, item, cnt);
        s.mmoRemarks->setFocus();
        // Only one OK is queued and no password. The refusal consumes that OK, which pending()
        // confirms.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        // A refused row writes nothing to the table.
        QCOMPARE(moves(), QStringList{});
    }

    // Filter values checked at search. 20261332 has month 13, so it is no real day; unknown
    // movement, kind and item get the "please enter" wording.
    void searchRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown place") << "edtUpjang"
                                       << "9999"
                                       << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no start") << "medDateFrom"
                                  << ""
                                  << "영업일자을(를) 입력하여 주십시요.";
        QTest::newRow("no such day") << "medDateTo"
                                     << "20261332"
                                     << "영업일자이(가) 잘못 입력되었습니다.";
        QTest::newRow("movement") << "edtSAcceptGubun"
                                  << "7"
                                  << "수불구분을(를) 입력하여 주십시요.";
        QTest::newRow("kind") << "edtSFixtureGubun"
                              << "99"
                              << "품목구분을(를) 입력하여 주십시요.";
        QTest::newRow("item") << "edtSFixtureCode"
                              << "0009"
                              << "품목코드을(를) 입력하여 주십시요.";
    }
    void searchRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // A shared template drives this check on the movement screen.
        searchRefusedOn<TfrmDJI010>(field, value, message);
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDJI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeMove(s, QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("0009"), QStringLiteral("1"));
        s.mmoRemarks->setFocus();
        // The audit starts after the row is typed, so it is the save that meets the lock.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        // The lock's message is the only dialog, and nothing is written.
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(moves(), QStringList{});
    }

    // Calls the procedure directly. A count of 0 with an amount is accepted, 0 and 0 is refused,
    // and a negative amount is refused. Building '01' belongs to another place, and the last login
    // lacks the program's right.
    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("dong");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("amt");
        QTest::addColumn<QString>("answer");
        QTest::newRow("saved") << "house05"
                               << "60"
                               << "2"
                               << "6000"
                               << "";
        QTest::newRow("amount only") << "house05"
                                     << "60"
                                     << "0"
                                     << "5000"
                                     << "";
        QTest::newRow("neither") << "house05"
                                 << "60"
                                 << "0"
                                 << "0"
                                 << "수량이(가) 잘못 입력되었습니다.";
        QTest::newRow("negative amount") << "house05"
                                         << "60"
                                         << "1"
                                         << "-5"
                                         << "금액이(가) 잘못 입력되었습니다.";
        QTest::newRow("another place's building") << "house05"
                                                  << "01"
                                                  << "1"
                                                  << "0"
                                                  << "동별이(가) 잘못 입력되었습니다.";
        QTest::newRow("no right")
            << "front02"
            << "60"
            << "1"
            << "0"
            << "이수진님은 '세탁물관리(린넨/유니폼)[DJI010]' 프로그램의 권한이 없습니다.";
    }
    void procedureAsClient()
    {
        QFETCH(QString, password);
        QFETCH(QString, dong);
        QFETCH(QString, cnt);
        QFETCH(QString, amt);
        QFETCH(QString, answer);
        auto c = TestDb::clientConnection(m_session->service());
        // The check function logs in the operator whose password is given, before the procedure
        // runs.
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        DataSet ds;
        c->exec(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DJI010_01($1, '1001', '11', '0009', '1', NULL, $2, $3, $4, NULL,"
                " NULL, 'x', '2')"),
            {T, cnt, amt, dong}, &ds);
        QCOMPARE(ds.value(0, 0), answer);
        // An accepted call writes exactly one request stamped with the operator's number. A
        // refused call writes none.
        QCOMPARE(moves(), answer.isEmpty() ? QStringList{T + "|60|1|11|0009|1|" + cnt + "|" + amt + "|90005"}
                                           : QStringList{});
    }

    // The linen of the building: price × quantity forced where there is a price, the
    // amount alone written for an item without one; the day's totals listed again.
    void bulkEntry()
    {
        ModalScript script;
        TfrmDJI020 s;
        showActive(&s);
        // The building combo starts on the session place's building, the '60' of the saved rows.
        QCOMPARE(s.cboDong->currentText(), QStringLiteral("아펜호텔"));
        typeInto(s.edtAcceptGubun, QStringLiteral("1"));
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrFixtureGubun), (QStringList{"11|린넨", "15|유니폼"}));
        // The items of kind '11' with their prices, all counts and amounts at 0 before any typing.
        QCOMPARE(
            fieldRows(s.rgrGrid, {"FIXTURE_CODE", "SALE_AMT", "FIXTURE_CNT", "LAUNDRY_AMT"}),
            (QStringList{"0001|4000|0|0", "0002|2000|0|0", "0003|9000|0|0", "0008|0|0|0", "0009|3000|0|0"}));
        // Column 5 is the count and column 6 the amount. Row 1 is item 0002 at 2000.
        editCell(s.rgrGrid, 5, 1, QStringLiteral("3"));
        editCell(s.rgrGrid, 6, 1, QStringLiteral("100"));
        // An amount typed on a priced item is replaced by price × count: 3 × 2000 = 6000, not 100.
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_CNT", "LAUNDRY_AMT"}).value(1), QStringLiteral("3|6000"));
        // Item 0008 has no price, so the 5000 typed there is kept with a count of 0.
        editCell(s.rgrGrid, 6, 3, QStringLiteral("5000"));
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(moves(),
                 (QStringList{T + "|60|1|11|0002|1|3|6000|90005", T + "|60|1|11|0008|1|0|5000|90005"}));
        // After saving, the day's totals come back in rows 1 to 3, including the 5000 of a count-0
        // row.
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_CODE", "TODAY_CNT", "TODAY_AMT"}).mid(1, 3),
                 (QStringList{"0002|3|6000", "0003|0|0", "0008|0|5000"}));
        shoot(s, QStringLiteral("DJI020"));
    }

    // Another kind with unsaved values is asked for; nothing to write is said without a
    // password; a negative amount is refused.
    void bulkQuestionsAndRefusals()
    {
        ModalScript script;
        TfrmDJI020 s;
        showActive(&s);
        typeInto(s.edtAcceptGubun, QStringLiteral("2"));
        press(&s, Qt::Key_F3);
        script.answer(QStringLiteral("bbtOk"), kError);
        // Saving with no changes is refused before any password is asked.
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{"변경된 데이타가 존재하지 않습니다."});
        script.clear();

        // an amount below 0 on the item without a price
        script.answer(QStringLiteral("bbtOk"), kError);
        // A negative amount is refused while the cell is edited, and the cursor stays on row 3.
        editCell(s.rgrGrid, 6, 3, QStringLiteral("-5"));
        QCOMPARE(script.shown(), QStringList{"금액은 0보다 큰 값을 입력하여 주십시요."});
        QCOMPARE(s.rgrGrid->row(), 3);
        editCell(s.rgrGrid, 6, 3, QStringLiteral("0"));
        script.clear();

        editCell(s.rgrGrid, 5, 0, QStringLiteral("2"));
        // "No" keeps kind row 0 and the unsaved 2; "Yes" switches to kind '15' and its items.
        script.answer(QStringLiteral("bbtNo"), kQuestion);
        clickCell(s.rgrFixtureGubun, 0, 1);
        QCOMPARE(script.shown(), QStringList{kKindChange});
        QCOMPARE(s.rgrFixtureGubun->row(), 0);
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_CNT"}).value(0), QStringLiteral("2"));
        script.clear();
        script.answer(QStringLiteral("bbtYes"), kQuestion);
        clickCell(s.rgrFixtureGubun, 0, 1);
        QCOMPARE(script.shown(), QStringList{kKindChange});
        QCOMPARE(fieldRows(s.rgrGrid, {"FIXTURE_CODE", "FIXTURE_NAME"}),
                 (QStringList{"0001|하계근무복", "0002|동계근무복"}));
        script.clear();

        QCOMPARE(moves(), QStringList{});
    }

    // 10 sent and 7 collected leave 3; the amount sums the requests only.
    void balanceInquiry()
    {
        // A fresh session for place 1002, whose task date is fetched again.
        m_session.reset();
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        T = GetTaskDate();
        // Building 01 item 0001: requests 6 + 4 = 10 worth 40000, and a collection of 7 leaves 3.
        // Building 02 holds 5 worth 10000. The row of a far earlier day falls outside the default
        // period.
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DJ010MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE,"
                " SEQ_NO, FIXTURE_CNT, LAUNDRY_AMT) VALUES ('1002', $1, '01', '1', '11', '0001', 1, 6, 24000),"
                " ('1002', $1, '01', '1', '11', '0001', 2, 4, 16000), ('1002', $1, '01', '2', '11', '0001', 1, 7, 500),"
                " ('1002', $1, '02', '1', '11', '0002', 1, 5, 10000), ('1002', '20000101', '01', '1', '11', '0001', 1, 9, 9)"),
            {T});
        ModalScript script;
        TfrmDJS030 s;
        showActive(&s);
        QVERIFY(s.Control<TwCombo>(QStringLiteral("cboSDong"))->isEnabled());
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{});
        QCOMPARE(listed(s, {"DONG_NAME", "FIXTURE_NAME", "IN_CNT", "IN_AMT", "OUT_CNT", "REMAIN_CNT"}),
                 (QStringList{"누리마을 1동|대형타월|10|40000|7|3", "누리마을 2동|소형타월|5|10000|0|5"}));
        // The remaining count sums to 3 + 5 = 8. The amount column shows no footer on screen.
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"REMAIN_CNT")), QStringLiteral("8"));
        QCOMPARE(s.rgrGrid->footerText(s.ColumnOf(u"IN_AMT")), QString());
        shoot(s, QStringLiteral("DJS030"));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        // The printed total adds 10 + 5 = 15 and 40000 + 10000 = 50000. The collection's 500 is
        // not counted in the amount.
        for (const QString &part :
             {QStringLiteral("세탁물수불현황"),
              QStringLiteral("조회조건 : 동  별 : [전 체], 품목구분 : , 품목코드 : "),
              QStringLiteral("정렬순서 : 동명, 품목구분"),
              QStringLiteral("동명 품목구분명 품목명 단    가 의뢰수량 금    액 회수수량 잔여수량"),
              QStringLiteral("누리마을 1동 린넨 대형타월 4,000 10 40,000 7 3"), QStringLiteral("건 수 : 2"),
              QStringLiteral("15 50,000 7 8")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DJP030"));
    }

    // With a building chosen only that building's movements are listed and printed.
    void movementsOfOneBuilding()
    {
        m_session.reset();
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        T = GetTaskDate();
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DJ010MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE,"
                " SEQ_NO, FIXTURE_CNT, LAUNDRY_AMT, REMARKS) VALUES ('1002', $1, '01', '1', '11', '0001', 1, 6, 24000, '오전'),"
                " ('1002', $1, '01', '2', '11', '0001', 1, 5, 0, NULL), ('1002', $1, '02', '1', '11', '0002', 1, 5, 10000, NULL)"),
            {T});
        ModalScript script;
        TfrmDJS020 s;
        showActive(&s);
        // Building '01' keeps its request and its collection. Building 02's request stays out of
        // both the list and the print.
        s.Control<TwCombo>(QStringLiteral("cboSDong"))->setValue(QStringLiteral("01"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{});
        QCOMPARE(listed(s, {"DONG_GUBUN", "ACCEPT_GUBUN_NAME", "FIXTURE_NAME", "FIXTURE_CNT", "LAUNDRY_AMT"}),
                 (QStringList{"01|의뢰|대형타월|6|24000", "01|회수|대형타월|5|0"}));
        press(&s, Qt::Key_F11);
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        // Printed totals: count 6 + 5 = 11, amount 24000 + 0.
        for (const QString &part :
             {QStringLiteral("세탁물현황"),
              QStringLiteral("조회조건 : 동  별 : 누리마을 1동, 품목구분 : , 품목코드 : , 수불구분 : "),
              QStringLiteral("정렬순서 : 영업일자, 동코드"),
              QStringLiteral("영업일자 동명 품목구분명 품목명 수불구분 단   가 수   량 금  액 참고사항"),
              QStringLiteral("누리마을 1동 린넨 대형타월 의뢰 4,000 6 24,000 오전"),
              QStringLiteral("건 수 : 2"), QStringLiteral("11 24,000")})
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DJP020"));
    }

    // The movements inquiry's checks: the place, then each filled filter looked up afresh
    // (the item among the kind's items of the place); nothing is searched.
    void movementsInquiryRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no place") << "edtUpjang"
                                  << ""
                                  << "영업장코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown place") << "edtUpjang"
                                       << "9999"
                                       << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("movement") << "edtSAcceptGubun"
                                  << "7"
                                  << "수불구분을(를) 입력하여 주십시요.";
        QTest::newRow("kind") << "edtSFixtureGubun"
                              << "99"
                              << "품목구분을(를) 입력하여 주십시요.";
        // Item 0001 is refused here, looked up among the kind's items of the place.
        QTest::newRow("item of no kind") << "edtSFixtureCode"
                                         << "0001"
                                         << "품목코드을(를) 입력하여 주십시요.";
    }
    void movementsInquiryRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDJS020 s;
        showActive(&s);
        // Fields are found by object name among the page's line edits. A missing name fails the
        // row.
        auto *w = s.findChild<QLineEdit *>(field);
        QVERIFY(w);
        setSearchField(w, value);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{message});
        // Focus returns to the refused field, and the query never opened.
        QCOMPARE(s.focusWidget(), w);
        QVERIFY(!s.cdsQuery.active());
    }
};

QTEST_MAIN(TestLaundry)
#include "tst_laundry.moc"
