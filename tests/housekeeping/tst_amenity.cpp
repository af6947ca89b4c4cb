// Room amenity standards: a standard item saved with the amount its quantity makes at the
// unit price (typed or pasted), a price of 0 keeping the typed amount; a repeated item
// refused on the screen and on the server; search refusals; the night-audit lock; the
// procedure as the workstation's role calls it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "housekeeping/DGI050.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <memory>

namespace {

// The dialog every refusal in these cases is answered on, by pressing its bbtOk button.
const QString kError = QStringLiteral("TfrmDZP911");

// Place 1001's saved standards, one string per row: type, kind, item, quantity, amount and saving
// operator, joined by '|'. A null field becomes empty through array_to_string's third argument, so
// a row saved without an operator ends in '|'. Rows are sorted by type, kind and item, so
// comparisons do not depend on insert order.
QStringList standards()
{
    return TestDb::rows(QStringLiteral(
        "SELECT array_to_string(ARRAY[ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE,"
        " CAST(FIXTURE_CNT AS TEXT), CAST(FIXTURE_AMT AS TEXT), U_EMP_NO], '|', '') FROM DG050MS WHERE UPJANG_CODE = '1001'"
        " ORDER BY ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE"));
}

} // namespace

class TestAmenity : public ScreenCase
{
    Q_OBJECT

public:
    // No operator is signed on and the client address is fixed. The save in amountFollowsQuantity
    // is scripted with an operator password for that reason.
    TestAmenity() : ScreenCase({.noOperator = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    // Kind is cleared when empty rather than typed, so a search by type alone sends no kind. Focus
    // then moves off the search fields before F3, as the clerk's would.
    void search(TfrmDGI050 &s, const QString &type, const QString &kind)
    {
        typeInto(s.edtSRoomType, type);
        if (kind.isEmpty())
            s.edtSFixtureGubun->clear();
        else
            typeInto(s.edtSFixtureGubun, kind);
        s.edtUpjang->setFocus();
        press(&s, Qt::Key_F3);
    }

private slots:
    void amountFollowsQuantity()
    {
        // A kind-12 item whose sale price is 0, for the third entry below.
        TestDb::write(QStringLiteral(
            "INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT)"
            " VALUES ('1001', '12', '0099', '메모지', 0)"));
        ModalScript script;
        TfrmDGI050 s;
        showActive(&s);
        // The lowercase type is typed on purpose. The new row shows it uppercased.
        search(s, QStringLiteral("dx"), QStringLiteral("11"));
        // F4 starts a new item that carries the searched type and kind, with its quantity at 0.
        press(&s, Qt::Key_F4);
        QCOMPARE(s.edtRoomType->text(), QStringLiteral("DX"));
        QCOMPARE(s.edtFixtureGubun->text(), QStringLiteral("11"));
        QCOMPARE(s.nedCnt->value().toString(), QStringLiteral("0"));
        typeInto(s.edtFixtureCode, QStringLiteral("0001"));
        s.nedCnt->setFocus();
        // Leaving the code field fills in the item's name.
        QCOMPARE(s.wlbFixtureCode->text(), QStringLiteral("대형타월"));
        typeInto(s.nedCnt, QStringLiteral("3"));
        // 3 at the item's sale price of 4000 (shown later in the grid) makes 12000.
        QCOMPARE(s.nedAmt->value().toString(), QStringLiteral("12000"));
        // a second item, its quantity pasted
        press(&s, Qt::Key_F4);
        typeInto(s.edtFixtureCode, QStringLiteral("0002"));
        s.nedCnt->setFocus();
        // Selecting first makes the paste replace the 0 rather than append to it, so 4 at 2000
        // gives 8000.
        s.nedCnt->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("4"));
        s.nedCnt->paste();
        QCOMPARE(s.nedAmt->value().toString(), QStringLiteral("8000"));
        // an item without a price keeps the amount typed
        press(&s, Qt::Key_F4);
        typeInto(s.edtFixtureGubun, QStringLiteral("12"));
        typeInto(s.edtFixtureCode, QStringLiteral("0099"));
        // The amount is typed before the quantity. With a sale price of 0, typing quantity 2
        // leaves the 700 as it stands.
        typeInto(s.nedAmt, QStringLiteral("700"));
        typeInto(s.nedCnt, QStringLiteral("2"));
        QCOMPARE(s.nedAmt->value().toString(), QStringLiteral("700"));
        s.nedAmt->setFocus();
        // The save asks for the operator password. house05 is answered, and every saved row then
        // carries 90005 as its operator.
        expectOperatorPassword(script, QStringLiteral("house05"));
        press(&s, Qt::Key_F2);
        // No scripted answer is left unused, so the password prompt was shown.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(standards(), (QStringList{"DX|11|0001|3|12000|90005", "DX|11|0002|4|8000|90005",
                                           "DX|12|0099|2|700|90005"}));
        // the search lists the type's items by kind and code
        press(&s, Qt::Key_F8);
        search(s, QStringLiteral("DX"), QString());
        // The grid rows are joined by ',' so the whole listing is compared as one string, ordered
        // by kind and then code.
        QCOMPARE(fieldRows(s.rgrGrid, {"ROOM_TYPE", "FIXTURE_GUBUN_NAME", "FIXTURE_NAME", "SALE_AMT",
                                       "FIXTURE_CNT", "FIXTURE_AMT"})
                     .join(u','),
                 QStringLiteral(
                     "DX|린넨|대형타월|4000|3|12000,DX|린넨|소형타월|2000|4|8000,DX|소모품|메모지|0|2|700"));
        // a saved item keeps its key: type, kind and item
        QVERIFY(s.edtRoomType->isReadOnly());
        // After a search the saved row's key fields can't be edited.
        QVERIFY(s.edtFixtureCode->isReadOnly());
        shoot(s, QStringLiteral("DGI050"));
    }

    void repeatedItemRefused()
    {
        // The existing row has no operator, so it reads 'TW|11|0001|2|8000|' and proves the
        // refused save changed nothing.
        TestDb::write(QStringLiteral(
            "INSERT INTO DG050MS (UPJANG_CODE, ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_CNT,"
            " FIXTURE_AMT) VALUES ('1001', 'TW', '11', '0001', 2, 8000)"));
        ModalScript script;
        TfrmDGI050 s;
        showActive(&s);
        search(s, QStringLiteral("TW"), QStringLiteral("11"));
        press(&s, Qt::Key_F4);
        typeInto(s.edtFixtureCode, QStringLiteral("0001"));
        typeInto(s.nedCnt, QStringLiteral("1"));
        s.edtFixtureCode->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The screen refuses the repeated item before anything reaches the table.
        QCOMPARE(script.lastShown(), QStringLiteral("품목코드이(가) 중복입력되었습니다."));
        QCOMPARE(standards(), QStringList{"TW|11|0001|2|8000|"});
    }

    void searchRefusals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // Each row types type, kind and item code into the search fields and gives the one message
        // F3 must show.
        QTest::newRow("no type") << ""
                                 << ""
                                 << ""
                                 << "객실유형을(를) 입력하여 주십시요.";
        // 'H' is a room type that place 1001 does not have.
        QTest::newRow("another place's type") << "H"
                                              << ""
                                              << ""
                                              << "객실유형이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown kind") << "DX"
                                      << "99"
                                      << ""
                                      << "품목구분이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown item") << "DX"
                                      << "11"
                                      << "0999"
                                      << "품목코드이(가) 잘못 입력되었습니다.";
    }
    void searchRefusals()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDGI050 s;
        showActive(&s);
        typeInto(s.edtSRoomType, type);
        typeInto(s.edtSFixtureGubun, kind);
        typeInto(s.edtSFixtureCode, code);
        s.edtUpjang->setFocus();
        // The script is cleared so that only what the search shows counts toward lastShown.
        script.clear();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
    }

    void nightAuditLock()
    {
        ModalScript script;
        TfrmDGI050 s;
        showActive(&s);
        search(s, QStringLiteral("DX"), QStringLiteral("11"));
        press(&s, Qt::Key_F4);
        typeInto(s.edtFixtureCode, QStringLiteral("0001"));
        typeInto(s.nedCnt, QStringLiteral("1"));
        s.edtFixtureCode->setFocus();
        // The audit starts after the item is typed and just before the save, so the lock is
        // checked at save time.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        // The lock is the only message: no password prompt comes before it, and no row is written.
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(standards(), QStringList{});
    }

    // An item 'DX|11|0002' exists before each case.
    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cnt");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("answer");
        // The number of standards expected after the call, the existing 0002 row included.
        QTest::addColumn<int>("rows");
        // A new item with edit flag 2 is added beside 0002, making 2 rows.
        QTest::newRow("saved") << "DX"
                               << "0001"
                               << "2"
                               << "2"
                               << "" << 2;
        // Edit flag 1 updates 0002 in place. Quantity 5 and the passed amount 1000 are stored as
        // given.
        QTest::newRow("changed") << "DX"
                                 << "0002"
                                 << "5"
                                 << "1"
                                 << "" << 1;
        // Adding 0002 again with edit flag 2 is refused, since the row already exists.
        QTest::newRow("repeated") << "DX"
                                  << "0002"
                                  << "1"
                                  << "2"
                                  << "품목코드이(가) 중복입력되었습니다." << 1;
        QTest::newRow("another place's type") << "H"
                                              << "0001"
                                              << "1"
                                              << "2"
                                              << "객실유형이(가) 잘못 입력되었습니다." << 1;
        QTest::newRow("unknown item") << "DX"
                                      << "0999"
                                      << "1"
                                      << "2"
                                      << "품목코드이(가) 잘못 입력되었습니다." << 1;
        // A negative quantity is refused by the procedure itself, not only by the screen.
        QTest::newRow("negative quantity") << "DX"
                                           << "0001"
                                           << "-1"
                                           << "2"
                                           << "수량이(가) 잘못 입력되었습니다." << 1;
    }
    void procedureAsClient()
    {
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, cnt);
        QFETCH(QString, edit);
        QFETCH(QString, answer);
        QFETCH(int, rows);
        TestDb::write(QStringLiteral(
            "INSERT INTO DG050MS (UPJANG_CODE, ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_CNT,"
            " FIXTURE_AMT) VALUES ('1001', 'DX', '11', '0002', 2, 4000)"));
        // The connection the workstation's own role uses, so the call runs with the client's
        // rights rather than the test's.
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        // Place, kind, amount 1000 and operator 90005 are fixed. $1 to $4 bind type, item code,
        // quantity and edit flag, all as text.
        c->exec(
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DGI050_01('1001', $1, '11', $2, $3, '1000', '90005', 'x', $4)"),
            {type, code, cnt, edit}, &ds);
        // An empty message means the procedure accepted the call.
        QCOMPARE(ds.value(0, 0), answer);
        QCOMPARE(standards().size(), rows);
        // Only the changed case checks row contents, to prove the existing row was updated rather
        // than a second row added.
        if (QTest::currentDataTag() == QLatin1String("changed"))
            QCOMPARE(standards(), QStringList{"DX|11|0002|5|1000|90005"});
    }
};

QTEST_MAIN(TestAmenity)
#include "tst_amenity.moc"
