// The car entry popup (the stay's cars in the shared list, the telephone format, the
// permit checks) and the issued member cards popup (the operator password and what the
// save writes).
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "frontdesk/DAH060.h"
#include "frontdesk/DAH130.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QLineEdit>
#include <QPoint>
#include <QTest>

#include <memory>

namespace {

// Name of the error dialog; the scripts answer it with bbtOk wherever a refusal is expected.
const QString kError = QStringLiteral("TfrmDZP911");
// Name of the question dialog; the scripts answer it with bbtYes to confirm a delete or a save.
const QString kAsk = QStringLiteral("TfrmDZP912");
// Passed to OpenCarNumbers as the stay's mobile number; every preset row carries it in its
// telephone column.
const QString kMobile = QStringLiteral("010-9876-5432");

Connection &db()
{
    return frmZZD000->dbsDB;
}

using TestDb::rows;

// Looks the popup's grid up by object name, so a renamed grid gives a null pointer and the calling
// test crashes rather than fails.
TRealGrid *grid(QDialog &d)
{
    return d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
}

// Serialises the shared CarInfoList into the same "seq|car|tel|print count|permit|edit status"
// strings the grid rows are compared with, so the list and the grid can be checked with one
// notation.
QStringList carList()
{
    QStringList out;
    // The last field is the edit status: the tests expect 2 for rows typed in this popup, 1 for
    // cars loaded from the table and 3 for a stored car marked deleted.
    for (const TCarInfo &c : std::as_const(CarInfoList))
        out << QStringList{c.SEQ_NO, c.CAR_NO, c.TEL_NO, c.PRINT_CNT, c.PRINT_YN, c.EDITSTATUS}.join(u'|');
    return out;
}

// The text of the cell being typed into: the open editor's, else the stored one.
QString cellText(TRealGrid *g, int col)
{
    // While a cell is being typed, the stored value has not changed yet; reading the open editor
    // lets the telephone test see the regrouping after each key, before the commit.
    if (auto *e = qobject_cast<QLineEdit *>(g->editorWidget()))
        return e->text();
    return g->cellValue(col, g->row());
}

// Clicks to select and open the cell, types, then commits, so the text lands in the cell value
// that gridRows and the OK check read.
void typeCell(TRealGrid *g, int col, int row, const QString &text)
{
    clickCell(g, col, row);
    typeKeys(text, g);
    g->commitEditor();
}

// Two stored cars of the stay that the popup is opened for (place 1001, R100000001, 1): sequence 1
// printed once and sequence 2 not printed; the popup shows their telephones masked.
void storeTwoCars()
{
    TestDb::write(QStringLiteral(
        "INSERT INTO DA040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, CAR_NO, TEL_NO, PRINT_CNT)"
        " VALUES ('1001', 'R100000001', 1, 1, '1234', FN_ZA010MS_03('010-1111-2222'), 1),"
        "        ('1001', 'R100000001', 1, 2, '5678', FN_ZA010MS_03('010-3333-4444'), 0)"));
}

// The preset rows after two stored cars: numbering continues at 3 and stops at 5, so the grid
// shows five rows in all, each with the stay's mobile, print count 0, permit N and status 2.
const QStringList kPresetTail{"3||010-9876-5432|0|N|2", "4||010-9876-5432|0|N|2", "5||010-9876-5432|0|N|2"};

// The stay's issued cards as "card|I_EMP_NO", ordered by card number, so a save can be checked for
// both the numbers and the operator it was written under.
QStringList cards()
{
    return rows(QStringLiteral("SELECT CARD_NO, I_EMP_NO FROM DA080MS WHERE UPJANG_CODE = '1001'"
                               " AND RSV_NO = 'R100000001' AND MANAGE_NO = 1 ORDER BY CARD_NO"));
}

// Every seeded card is written under 90002, the operator front02 proves to in cardsAddAndSave; an
// emptied or refused save is seen by the row set, not by the operator column.
void storeCards(const QStringList &numbers)
{
    for (const QString &n : numbers)
        TestDb::write(QStringLiteral("INSERT INTO DA080MS (UPJANG_CODE, RSV_NO, MANAGE_NO, CARD_NO, I_EMP_NO)"
                                     " VALUES ('1001', 'R100000001', 1, '%1', '90002')")
                          .arg(n));
}

} // namespace

class TestCarsAndCards : public ScreenCase
{
    Q_OBJECT

    void setUp() override { CarInfoList.clear(); }
    // CarInfoList is a global shared with the popup; it is emptied before and after each test so
    // cars from one test never show in the next.
    void tearDown() override { CarInfoList.clear(); }

private slots:
    // ---- cars ----

    // A new check-in: five empty rows with the mobile number; one car with a permit.
    void carsNewCheckin()
    {
        ModalScript script;
        script.expect("TfrmDAH060")
            .run([](QDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("차량번호 입력"));
                // With no stored cars the grid starts with five preset rows numbered 1 to 5.
                QStringList preset;
                for (int i = 1; i <= 5; ++i)
                    preset << QStringLiteral("%1||010-9876-5432|0|N|2").arg(i);
                QCOMPARE(gridRows(grid(d)), preset);
                typeCell(grid(d), 1, 0, "7777");
                // Clicking the permit column of a row with a car number turns its flag to Y; the
                // one permit makes printCnt "1" below.
                clickCell(grid(d), 4, 0);
                QCOMPARE(grid(d)->cellValue(4, 0), QStringLiteral("Y"));
                shoot(d, "DAH060");
            })
            .press("bbtOK");
        // "x" is a sentinel: OK must overwrite it with the first car's number.
        QString carNo = "x", carCnt, printCnt;
        QVERIFY(OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(carNo, QStringLiteral("7777"));
        QCOMPARE(carCnt, QStringLiteral("1"));
        QCOMPARE(printCnt, QStringLiteral("1"));
        QCOMPARE(carList(), QStringList{"1|7777|010-9876-5432|0|Y|2"});
        // The popup only fills the shared list; nothing reaches the car table until the stay
        // itself is saved.
        QCOMPARE(rows("SELECT COUNT(*) FROM DA040MS"), QStringList{"0"});
    }

    // A registration with two stored cars: they are in the list before OK (their
    // telephones masked: nobody confirmed on the session yet); cancel keeps the outputs.
    void carsStoredCancel()
    {
        storeTwoCars();
        ModalScript script;
        script.expect("TfrmDAH060")
            .run([](QDialog &d) {
                QCOMPARE(
                    gridRows(grid(d)),
                    (QStringList{"1|1234|***-****-2222|1|N|1", "2|5678|***-****-4444|0|N|1"} + kPresetTail));
                QCOMPARE(CarInfoList.size(), 2);
                typeCell(grid(d), 1, 0, "9999");
            })
            .press("bbtClose");
        // The sentinels show that closing the popup returns false and leaves all three outputs
        // untouched.
        QString carNo = "x", carCnt = "y", printCnt = "z";
        QVERIFY(!OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        QCOMPARE(QStringList({carNo, carCnt, printCnt}), QStringList({"x", "y", "z"}));
        // The 9999 typed over car 1 is discarded by the close; the stored cars stay as loaded.
        QCOMPARE(carList(), (QStringList{"1|1234|***-****-2222|1|N|1", "2|5678|***-****-4444|0|N|1"}));
    }

    // Digit by digit the telephone regroups itself; other keys change nothing.
    void carsTelephoneTyping()
    {
        // The telephone after each of the eleven digits; e.g. after "01012345" the eighth digit
        // splits off the last four, giving "010-1-2345", and the eleventh gives "010-1234-5678".
        const QStringList expected{"0",           "01",           "010-",         "010-1",
                                   "010-12",      "010-123",      "010-1234",     "010-1-2345",
                                   "010-12-3456", "010-123-4567", "010-1234-5678"};
        ModalScript script;
        script.expect("TfrmDAH060")
            .key(Qt::Key_F4)
            .run([&](QDialog &d) {
                TRealGrid *g = grid(d);
                // F4 appends a sixth row with no telephone and puts the cursor on its car column
                // (row 5, column 1).
                QCOMPARE(g->rowCount(), 6);
                QCOMPARE(gridRows(g).last(), QStringLiteral("6|||0|N|2"));
                QCOMPARE(g->row(), 5);
                QCOMPARE(g->col(), 1);
                // The letter is dropped: the car column takes digits only, so "12a3" becomes
                // "123".
                typeKeys("12a3", g);
                QCOMPARE(cellText(g, 1), QStringLiteral("123"));
                g->commitEditor();
                clickCell(g, 2, 5);
                const QString digits = "01012345678";
                for (int i = 0; i < digits.size(); ++i) {
                    typeKeys(digits.mid(i, 1), g);
                    QCOMPARE(cellText(g, 2), expected[i]);
                }
                // A non-digit typed into the full telephone changes nothing.
                typeKeys("x", g);
                QCOMPARE(cellText(g, 2), expected.last());
                g->commitEditor();
            })
            .press("bbtOK");
        QString carNo, carCnt, printCnt;
        QVERIFY(OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        // Only row 6 reaches the list: the five preset rows have no car number and are left out.
        QCOMPARE(carList(), QStringList{"6|123|010-1234-5678|0|N|2"});
    }

    // Deleting a stored car marks it at once; the mark stays after cancel and the car no
    // longer shows.
    void carsDeleteThenCancel()
    {
        storeTwoCars();
        ModalScript script;
        script.expect("TfrmDAH060")
            .run([](QDialog &d) { clickCell(grid(d), 1, 0); })
            .key(Qt::Key_F9)
            .run([](QDialog &d) { QCOMPARE(grid(d)->rowCount(), 4); })
            .press("bbtClose");
        // The delete asks for confirmation in the question dialog; Yes carries it out.
        script.answer("bbtYes", kAsk);
        QString carNo, carCnt, printCnt;
        QVERIFY(!OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        QVERIFY(script.shown().contains(QStringLiteral("데이타를 삭제하시겠습니까?")));
        // The deleted car stays in the list with status 3 even though the popup was closed, so the
        // stay's save can remove it.
        QCOMPARE(carList(), (QStringList{"1|1234|***-****-2222|1|N|3", "2|5678|***-****-4444|0|N|1"}));

        script.expect("TfrmDAH060")
            .run([](QDialog &d) {
                QCOMPARE(gridRows(grid(d)).first(), QStringLiteral("2|5678|***-****-4444|0|N|1"));
            })
            .press("bbtOK");
        QVERIFY(OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        // Car 1 is marked deleted, so the first car returned and the count of one are car 2's.
        QCOMPARE(carNo, QStringLiteral("5678"));
        QCOMPARE(carCnt, QStringLiteral("1"));
    }

    // New rows take numbers no stored car holds: a deleted car keeps its number until
    // the stay is saved, and preset rows never repeat a car shown above them.
    void carsNewNumbersAreFree()
    {
        storeTwoCars();
        ModalScript script;
        script.expect("TfrmDAH060")
            .run([](QDialog &d) { clickCell(grid(d), 1, 1); })
            .key(Qt::Key_F9)
            .press("bbtClose");
        script.answer("bbtYes", kAsk);
        QString carNo, carCnt, printCnt;
        QVERIFY(!OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));

        QStringList seen;
        script.expect("TfrmDAH060")
            .key(Qt::Key_F4)
            .run([&](QDialog &d) {
                for (int r = 0; r < grid(d)->rowCount(); ++r)
                    seen << grid(d)->cellValue(0, r);
            })
            .press("bbtClose");
        QVERIFY(!OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        // Car 2 is hidden but its number is held: presets take 3 to 6 to make five rows with car
        // 1, and F4 adds 7.
        QCOMPARE(seen, (QStringList{"1", "3", "4", "5", "6", "7"}));
    }

    // Reopening after OK shows the new car again; a second OK does not add it twice.
    void carsReopenNoDuplicate()
    {
        QString carNo, carCnt, printCnt;
        ModalScript script;
        // The car typed on the second row takes sequence 2.
        script.expect("TfrmDAH060").run([](QDialog &d) { typeCell(grid(d), 1, 1, "4321"); }).press("bbtOK");
        QVERIFY(OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        script.expect("TfrmDAH060")
            .run([](QDialog &d) {
                // On reopening, the list's car comes first, ahead of the fresh presets.
                QCOMPARE(gridRows(grid(d)).first(), QStringLiteral("2|4321|010-9876-5432|0|N|2"));
                typeCell(grid(d), 1, 0, "4322");
            })
            .press("bbtOK");
        QVERIFY(OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        // The second OK updates the same entry instead of appending a copy.
        QCOMPARE(carList(), QStringList{"2|4322|010-9876-5432|0|N|2"});
        QCOMPARE(carNo, QStringLiteral("4322"));
    }

    void carsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("permit on empty row")
            << 0 << "차량번호가 입력되지 않는 항목에 발급여부가 체크되었습니다.";
        QTest::newRow("no car") << 1 << "입력된 차량번호가 없습니다.";
        QTest::newRow("car without telephone") << 2 << "전화번호을(를) 입력하여 주십시요.";
    }
    // Each refusal keeps the popup open with its rows and leaves the list alone.
    void carsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        ModalScript script;
        script.expect("TfrmDAH060")
            .run([kind](QDialog &d) {
                TRealGrid *g = grid(d);
                if (kind == 0) {
                    typeCell(g, 1, 0, "1111");
                    // Kind 0: a car on row 0 but the permit set on empty row 2, which the OK check
                    // refuses.
                    clickCell(g, 4, 2);
                } else if (kind == 2) {
                    // Kind 2: the telephone of row 0 is emptied before its car is typed.
                    g->setCells(2, 0, {});
                    typeCell(g, 1, 0, "2222");
                }
            })
            .press("bbtOK")
            .run([kind](QDialog &d) {
                QVERIFY(d.isVisible());
                if (kind == 0)
                    QCOMPARE(QPoint(grid(d)->col(), grid(d)->row()), QPoint(1, 2));
                if (kind == 2)
                    QCOMPARE(QPoint(grid(d)->col(), grid(d)->row()), QPoint(2, 0));
            })
            .press("bbtClose");
        // Each error box is answered so the script can go on to the close.
        script.answer("bbtOk", kError);
        QString carNo, carCnt, printCnt;
        QVERIFY(!OpenCarNumbers("1001", "R100000001", "1", kMobile, carNo, carCnt, printCnt));
        QVERIFY2(script.shown().contains(text), qPrintable(script.shown().join(u'/')));
        // Neither the refused OK nor the close puts a car into the list.
        QCOMPARE(carList(), QStringList());
    }

    // ---- member cards ----

    void cardsNotInHouse()
    {
        ModalScript script;
        script.expect("TfrmDAH130");
        script.answer("bbtOk", kError);
        QVERIFY(!OpenMemberCardIssue("60710", {}));
        QCOMPARE(script.pending(), 0);
        // For a room not in house the popup shows only the error and returns false; no question or
        // password dialog follows.
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDAH130", kError}));
        QVERIFY(script.shown().contains(QStringLiteral("재실중인 객실/단체가 아닙니다.")));
    }

    // Presets 1 and the previous number plus one; a typed number is widened when the
    // row is left; the list replaces the stored one under the password's operator.
    void cardsAddAndSave()
    {
        storeCards({"0000000041"});
        ModalScript script;
        script.expect("TfrmDAH130")
            .run([](QDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("발급 회원카드 입력"));
                QCOMPARE(d.findChild<TwLabel *>("wlbRoomNo")->text(), QStringLiteral("60201"));
                QCOMPARE(d.findChild<TwLabel *>("wlbGuestName")->text(), QStringLiteral("홍길동"));
                QCOMPARE(gridRows(grid(d)), QStringList{"0000000041"});
            })
            .key(Qt::Key_F4)
            .run([](QDialog &d) {
                // F4 presets the new row with the previous number plus one, e.g. 41 gives 42.
                QCOMPARE(gridRows(grid(d)), (QStringList{"0000000041", "42"}));
                typeCell(grid(d), 0, 1, "12345");
            })
            .key(Qt::Key_F4)
            .run([](QDialog &d) {
                // Leaving the typed row with F4 widens "12345" to the ten-character "0001234500",
                // and the next preset is that number plus one, 1234501; the footer counts the
                // three rows.
                QCOMPARE(gridRows(grid(d)), (QStringList{"0000000041", "0001234500", "1234501"}));
                QCOMPARE(grid(d)->footerText(0), QStringLiteral("3"));
                shoot(d, "DAH130");
            })
            .key(Qt::Key_F9)
            .run([](QDialog &d) {
                // F9 removes the current, last row.
                QCOMPARE(gridRows(grid(d)), (QStringList{"0000000041", "0001234500"}));
            })
            .press("bbtOK");
        script.answer("bbtYes", kAsk);
        // The save asks for the operator's password after the question; front02 makes the rows and
        // OperatorEmpNo 90002.
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        QVERIFY(OpenMemberCardIssue("60201", {}));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(cards(), (QStringList{"0000000041|90002", "0001234500|90002"}));
        QCOMPARE(OperatorEmpNo, QStringLiteral("90002"));
    }

    // With the operator given, OK on an emptied list removes
    // every card of the stay without asking for a password.
    void cardsEmptyListClears()
    {
        storeCards({"0000000007"});
        ModalScript script;
        script.expect("TfrmDAH130")
            .key(Qt::Key_F9)
            .run([](QDialog &d) { QCOMPARE(grid(d)->rowCount(), 0); })
            .press("bbtOK");
        script.answer("bbtYes", kAsk);
        // The operator is proven beforehand and passed in as 90001, so the dialogs are only the
        // popup and the question, with no password dialog.
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenMemberCardIssue("60201", "90001"));
        QCOMPARE(cards(), QStringList());
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDAH130", kAsk}));
        QCOMPARE(OperatorEmpNo, QStringLiteral("90001"));
    }

    // Two equal numbers are refused after the password and nothing is written; the rows
    // stay; closing then returns false and the stored cards are as they were.
    void cardsDuplicateRefused()
    {
        storeCards({"0000000041"});
        ModalScript script;
        script.expect("TfrmDAH130")
            .key(Qt::Key_F4)
            .run([](QDialog &d) { typeCell(grid(d), 0, 1, "0000000041"); })
            .press("bbtOK")
            .run([](QDialog &d) {
                QVERIFY(d.isVisible());
                // After the refusal the popup stays open with both equal rows as typed.
                QCOMPARE(gridRows(grid(d)), (QStringList{"0000000041", "0000000041"}));
            })
            .press("bbtClose");
        // The duplicate check comes after the password: admin01 is proven, then the error is shown
        // and nothing is written.
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        script.answer("bbtOk", kError);
        QVERIFY(!OpenMemberCardIssue("60201", {}));
        QVERIFY(script.shown().contains(QStringLiteral("동일한 카드번호가 입력되었습니다.")));
        QCOMPARE(cards(), QStringList{"0000000041|90002"});
    }

    // F3 drops the typed rows; a cancelled password and a cancel leave the cards alone.
    void cardsReloadAndCancel()
    {
        storeCards({"0000000041"});
        ModalScript script;
        script.expect("TfrmDAH130")
            .key(Qt::Key_F4)
            .key(Qt::Key_F3)
            .run([](QDialog &d) { QCOMPARE(gridRows(grid(d)), QStringList{"0000000041"}); })
            .key(Qt::Key_F4)
            .press("bbtOK")
            .press("bbtClose");
        // Closing the password dialog abandons the save; the popup's own close then returns false.
        script.expect("TfrmDZP040").press("bbtClose");
        QVERIFY(!OpenMemberCardIssue("60201", {}));
        QCOMPARE(cards(), QStringList{"0000000041|90002"});
    }

private:
};

QTEST_MAIN(TestCarsAndCards)
#include "tst_carsandcards.moc"
