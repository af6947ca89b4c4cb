// The laundry price list: a price added and split as the laundry menu splits, refusals
// with what is wrong, the night-audit lock, and the procedure as the workstation's role
// calls it.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "housekeeping/DXI060.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

// Drives the laundry price screen TfrmDXI060 through keys and named controls, then checks both its
// widgets and the DZ060MS rows that prices() reads back. The screen tests create a ModalScript
// before the screen so that dialogs raised on F2 get scripted answers, and each ends by checking
// that no scripted answer is left pending. F3 lists a place's prices, F4 opens a new row that
// typePrice fills, and F2 saves it. kError is the form a refused save is expected to show, and the
// last test calls the saving procedure directly over a client connection.
const QString kError = QStringLiteral("TfrmDZP911");

// Returns one string per price row of the place, its fields joined by '|' and sorted by that
// joined text, e.g. "01|01|0003|12100|10000|1100|1000|99|Y" for kind, customer kind, item, sale,
// net, VAT, service, priority and use flag.
QStringList prices(const QString &upjang)
{
    return TestDb::rows(
        QStringLiteral("SELECT concat_ws('|', LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU, SALE_AMT,"
                       " NET_AMT, VAT_AMT, SVC_AMT, PRIORITY, USE_YN) FROM DZ060MS"
                       " WHERE UPJANG_CODE = '%1' ORDER BY 1")
            .arg(upjang));
}

} // namespace

class TestLaundryPrices : public ScreenCase
{
    Q_OBJECT

public:
    // Every case starts at place 1004 with noOperator set and a fixed client address; addPrice and
    // nightAuditLock move to place 1001 in their own ways.
    TestLaundryPrices()
        : ScreenCase(
              {.place = {QStringLiteral("1004")}, .noOperator = true, .clientIp = QStringLiteral("10.1.2.3")})
    {}

private:
    // F4 and a price of the kind and item.
    void typePrice(TfrmDXI060 &s, const QString &gubun, const QString &menu, const QString &sale)
    {
        // F4 opens a new row before the fields are typed, and the focus ends on the priority edit,
        // after the sale field has been left.
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtLaunSVCGubun"), gubun);
        typeInto(named<TwEdit>(s, "edtLaunSVCMenu"), menu);
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), sale);
        named<TwEdit>(s, "edtPrioriry")->setFocus();
    }

private slots:
    // A new price split into net, VAT and service charge that add up to it, listed with
    // the names; the same price typed again on a saved row keeps the split.
    void addPrice()
    {
        ModalScript script;
        TfrmDXI060 s;
        showActive(&s);
        // Place 1001 starts with no prices, so the F3 list below is empty and the single added row
        // is the whole table afterwards.
        typeInto(named<TwEdit>(s, "edtUpjang"), QStringLiteral("1001"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        typePrice(s, QStringLiteral("01"), QStringLiteral("0003"), QStringLiteral("12100"));
        // For 12100 typed, the net label shows 10000 and VAT 1100, which together make 12100; the
        // saved row also carries a service amount of 1000.
        QCOMPARE(named<TwNumLabel>(s, "nlbNet")->value().toString(), QStringLiteral("10000"));
        QCOMPARE(named<TwNumLabel>(s, "nlbVat")->value().toString(), QStringLiteral("1100"));
        // A new row defaults to priority 99 and use flag Y.
        QCOMPARE(named<TwEdit>(s, "edtPrioriry")->text(), QStringLiteral("99"));
        QCOMPARE(named<TwEdit>(s, "edtUseYN")->text(), QStringLiteral("Y"));
        // The save asks for an operator password, so the answer is scripted before F2 is pressed.
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(prices(QStringLiteral("1001")), QStringList{"01|01|0003|12100|10000|1100|1000|99|Y"});
        // The grid shows kind and item names beside their codes, read through the field names as
        // the grid spells them.
        QCOMPARE(fieldRows(s.rgrGrid, {"LAUN_SVC_GUBUN", "LAUN_SVC_GUBUN_NAME", "LAUN_SVC_MENU",
                                       "LANU_SVC_MENU_NAME", "SALE_AMT", "NET_AMT", "VAT_AMT"}),
                 QStringList{"01|드라이|0003|정장|12100|10000|1100"});
        // the key of a saved row is read-only
        QVERIFY(named<TwEdit>(s, "edtLaunSVCGubun")->isReadOnly() ||
                !named<TwEdit>(s, "edtLaunSVCGubun")->isEnabled());
        QVERIFY(named<TwEdit>(s, "edtLaunSVCMenu")->isReadOnly() ||
                !named<TwEdit>(s, "edtLaunSVCMenu")->isEnabled());
        shoot(s, QStringLiteral("DXI060"));

        // a new price on the saved row
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), QStringLiteral("6600"));
        // As in typePrice, focus leaves the sale field before the next field is typed.
        named<TwEdit>(s, "edtPrioriry")->setFocus();
        typeInto(named<TwEdit>(s, "edtPrioriry"), QStringLiteral("05"));
        named<TwEdit>(s, "edtUseYN")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The second save rewrites the same row rather than adding one: 6600 splits into 5455, 599
        // and 546, which sum to 6600.
        QCOMPARE(prices(QStringLiteral("1001")), QStringList{"01|01|0003|6600|5455|599|546|05|Y"});
    }

    // Each row is one refusal: kind, item and sale typed on a new row, and the message expected in
    // the kError form.
    void refusals_data()
    {
        QTest::addColumn<QString>("gubun");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("sale");
        QTest::addColumn<QString>("message");
        QTest::newRow("no kind") << ""
                                 << "0001"
                                 << "1000"
                                 << "세탁종류을(를) 입력하여 주십시요.";
        QTest::newRow("unknown kind") << "77"
                                      << "0001"
                                      << "1000"
                                      << "세탁종류이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown item") << "01"
                                      << "0099"
                                      << "1000"
                                      << "품목구분이(가) 잘못 입력되었습니다.";
        QTest::newRow("negative price") << "01"
                                        << "0001"
                                        << "-100"
                                        << "판매금액이(가) 잘못 입력되었습니다.";
        // Place 1004 is expected to already hold kind 01 with item 0001, so typing that pair again
        // is a duplicate.
        QTest::newRow("kind and item twice") << "01"
                                             << "0001"
                                             << "1000"
                                             << "품목구분이(가) 중복입력되었습니다.";
    }
    // A refused row writes nothing and stays as typed.
    void refusals()
    {
        QFETCH(QString, gubun);
        QFETCH(QString, menu);
        QFETCH(QString, sale);
        QFETCH(QString, message);
        const QStringList before = prices(QStringLiteral("1004"));
        ModalScript script;
        TfrmDXI060 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // Place 1004 must already have prices, which makes the grid count after the refusal
        // meaningful.
        const int loaded = s.rgrGrid->rowCount();
        QVERIFY(loaded > 0);
        typePrice(s, gubun, menu, sale);
        // The refusal form is closed with bbtOk before F2 raises it.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
        QCOMPARE(prices(QStringLiteral("1004")), before);
        // The refused row stays in the grid beside the loaded ones, though nothing reached the
        // table.
        QCOMPARE(s.rgrGrid->rowCount(), loaded + 1);
    }

    // F2 straight after F3, with no edit, only shows the no-change message; no password is asked
    // for and nothing is saved.
    void nothingChanged()
    {
        ModalScript script;
        TfrmDXI060 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        script.answer(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("변경된 데이타가 존재하지 않습니다."));
    }

    void nightAuditLock()
    {
        // the lock of the place the clerk works at
        m_session.reset();
        // The old session is released before one at place 1001 is made, so the lock checked is
        // that place's.
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        ModalScript script;
        TfrmDXI060 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typePrice(s, QStringLiteral("02"), QStringLiteral("0001"), QStringLiteral("4400"));
        // The night audit starts after the row is typed, so the lock is met at save time, not when
        // the row is opened.
        startAudit();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Only the night-audit message is shown, so no password prompt or other refusal came
        // before it.
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(prices(QStringLiteral("1001")), QStringList{});
        QCOMPARE(s.rgrGrid->rowCount(), 1);
    }

    // Amounts are sale, net, VAT and service, comma-separated; an empty answer means the procedure
    // accepts the row.
    void procedureAsClient_data()
    {
        QTest::addColumn<QString>("gubun");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a price") << "01"
                                 << "0002"
                                 << "7700,6364,700,636"
                                 << "";
        QTest::newRow("unknown kind") << "77"
                                      << "0002"
                                      << "7700,6364,700,636"
                                      << "세탁종류이(가) 잘못 입력되었습니다. (77)";
        QTest::newRow("negative") << "01"
                                  << "0002"
                                  << "-1,0,0,0"
                                  << "판매금액이(가) 잘못 입력되었습니다. (-1)";
        // Here 7000 plus 700 does not give 7700, while the accepted row's 6364, 700 and 636 do sum
        // to 7700; the message repeats every amount.
        QTest::newRow("split off") << "01"
                                   << "0002"
                                   << "7700,7000,700,636"
                                   << "공급가와 부가세의 합계가 판매금액과 다릅니다."
                                      " (판매금액 7700, 공급가 7000, 부가세 700, 봉사료 636)";
    }
    // The server checks what the screen checks, whoever calls.
    void procedureAsClient()
    {
        QFETCH(QString, gubun);
        QFETCH(QString, menu);
        QFETCH(QString, amounts);
        QFETCH(QString, answer);
        // The four amounts bind in order to $3 through $6: ASALE_AMT, ANET_AMT, AVAT_AMT and
        // ASVC_AMT.
        const QStringList a = amounts.split(u',');
        auto c = TestDb::clientConnection(m_session->service());
        // the operator the call names, confirmed on the session as the screen's password leaves him
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('house05')"));
        DataSet ds;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DXI060_01(AUPJANG_CODE => '1001', ALAUN_SVC_GUBUN => $1,"
                    " ACUSTOMER_GUBUN => '01', ALAUN_SVC_MENU => $2, ASALE_AMT => $3, ANET_AMT => $4,"
                    " AVAT_AMT => $5, ASVC_AMT => $6, APRIORITY => '99', AUSE_YN => 'Y',"
                    " AU_EMP_NO => '90005', AU_IP => 'x', AEDITSTATUS => '2')"),
                {gubun, menu, a[0], a[1], a[2], a[3]}, &ds);
        // AERROR_MSG is empty on success and otherwise carries the message with the offending
        // value in parentheses.
        QCOMPARE(ds.value(0, 0), answer);
        // An accepted call writes exactly one row for place 1001, and a refused one writes none.
        QCOMPARE(prices(QStringLiteral("1001")).size(), answer.isEmpty() ? 1 : 0);
    }
};

// Builds the application and runs each private slot as a test, each _data slot feeding the test of
// the same name.
QTEST_MAIN(TestLaundryPrices)
#include "tst_laundryprices.moc"
