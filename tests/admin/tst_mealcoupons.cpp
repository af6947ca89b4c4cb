// The meal-coupon prices: the list of a place by season and guest type, the sale split by
// the server in whole won, the codes and amount checked on the screen and the server.
#include "FieldRead.h"
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "ServerGone.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI080.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {
// Class name of the error box; each script.answer passes it so that ModalScript presses its bbtOk
// button when that box comes up.
const QString kError = QStringLiteral("TfrmDZP911");
} // namespace

class TestMealCoupons : public ScreenCase
{
    Q_OBJECT

public:
    // Tests here run start() themselves before opening any screen, so each one chooses its own
    // session.
    TestMealCoupons() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    void start()
    {
        // The session's employee 90001 is the number the server stores in I_EMP_NO and U_EMP_NO,
        // as addAPrice and serverChecks check.
        m_session = std::make_unique<TestSession>(TestSession::Place{}, QStringLiteral("90001"),
                                                  QStringLiteral("김관리"));
        // Clears the operator globals so that an operator from an earlier test function does not
        // carry into this one.
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        // The registry builds the screen from the menu code alone, so a wrong registration shows
        // up here as a null cast.
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DXI080")));
        QVERIFY(qobject_cast<TfrmDXI080 *>(w.get()));
    }

    // A new price: the split shown when the amount is left, asked again only when it
    // changes, stored by the server; the reader of the nightly food part sees the sale.
    void addAPrice()
    {
        start();
        ModalScript script;
        TfrmDXI080 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The fixture's two stored prices, in season order, with the looked-up names joined in.
        QCOMPARE(fieldRows(s.rgrGrid, {"SEASON_CODE", "SEASON_CODE_NAME", "GUEST_TYPE", "GUEST_TYPE_NAME",
                                       "FNB_UPJANG_CODE", "FNB_UPJANG_NAME", "USE_YN"}),
                 (QStringList{"S1|비수기|201|회원|3001|레스토랑 라온|N",
                              "S2|성수기|402|일반|3001|레스토랑 라온|Y"}));
        // F4 adds an empty row, and USE_YN starts as Y on a new price.
        press(&s, Qt::Key_F4);
        QCOMPARE(named<TwEdit>(s, "edtUseYN")->text(), QStringLiteral("Y"));
        typeInto(named<TwEdit>(s, "edtSeason"), QStringLiteral("S1"));
        // Moving focus out of the season field looks the code up and fills the name label.
        named<TwEdit>(s, "edtGuestType")->setFocus();
        QCOMPARE(named<TwLabel>(s, "wlbSeason")->text(), QStringLiteral("비수기"));
        typeInto(named<TwEdit>(s, "edtGuestType"), QStringLiteral("402"));
        named<TwEdit>(s, "edtFNBUpjang")->setFocus();
        typeInto(named<TwEdit>(s, "edtFNBUpjang"), QStringLiteral("3001"));
        named<TwNumEdit>(s, "nedSaleAmt")->setFocus();
        // The split runs only when focus leaves the amount, not while it is typed.
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), QStringLiteral("11000"));
        named<TwEdit>(s, "edtUseYN")->setFocus();
        // TaxSplits counts the split requests sent to the server. Here there is one, for the
        // single leave of the amount.
        QCOMPARE(s.TaxSplits, 1);
        // 11000 is split in whole won as net 9091, VAT 1000 and service 909, which the stored row
        // shows below, and 9091 + 1000 + 909 = 11000.
        QCOMPARE(named<TwNumLabel>(s, "nlbNet")->value().toString(), QStringLiteral("9091"));
        QCOMPARE(named<TwNumLabel>(s, "nlbVat")->value().toString(), QStringLiteral("1000"));
        named<TwNumEdit>(s, "nedSaleAmt")->setFocus();
        named<TwEdit>(s, "edtUseYN")->setFocus();
        QCOMPARE(s.TaxSplits, 1); // the same amount again asks nothing
        shoot(s, QStringLiteral("DXI080"));
        // Saving asks for the operator's password first, and ModalScript answers it with admin01.
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        // Zero pending means the popup took each scripted answer, so no box was missed.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            TestDb::rows(QStringLiteral(
                "SELECT FNB_AMT, FNB_UPJANG_CODE, FNB_SALE_AMT, FNB_NET_AMT, FNB_VAT_AMT, FNB_SVC_AMT, USE_YN,"
                "       I_EMP_NO FROM DZ080MS WHERE SEASON_CODE = 'S1' AND GUEST_TYPE = '402'")),
            QStringList{"11000|3001|11000|9091|1000|909|Y|90001"});
        // A function outside this screen reads the new price for S1/402 at place 1001, so the save
        // is visible there too.
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT FN_DA030MS_08('1001', '-', '-1', '20260101', 'S1', '402', NULL, NULL, NULL)")),
                 QStringList{"11000"});
        // Two fixture rows plus the one just saved.
        QCOMPARE(s.rgrGrid->rowCount(), 3);
    }

    // The server out of reach as the amount is left: the clerk reads why, the amount is
    // not taken into the row, and leaving it again once the server is back splits it.
    void splitWithTheServerGone()
    {
        start();
        ModalScript script;
        TfrmDXI080 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        named<TwNumEdit>(s, "nedSaleAmt")->setFocus();
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), QStringLiteral("11000"));
        {
            // The server stays unreachable only until this block's closing brace.
            ServerGone gone;
            script.answer(QStringLiteral("bbtOk"), kError);
            named<TwEdit>(s, "edtUseYN")->setFocus();
            QCOMPARE(
                script.shown(),
                QStringList{QStringLiteral(
                    "데이터베이스 서버에 연결할 수 없습니다.\r\r처리된 내용은 없습니다.\r잠시 후 다시 시도하여 주십시요.")});
        }
        // The failed attempt is still counted as one split request.
        QCOMPARE(s.TaxSplits, 1);
        // The amount did not reach the row's FNB_SALE_AMT cell, because the split failed.
        QCOMPARE(s.Cell(u"FNB_SALE_AMT"), QString());
        activate(&s); // the screen again after the box
        // Leaving the unchanged amount now asks again, because the amount was never taken into the
        // row. This is unlike the repeat leave in addAPrice.
        named<TwNumEdit>(s, "nedSaleAmt")->setFocus();
        named<TwEdit>(s, "edtUseYN")->setFocus();
        QCOMPARE(s.TaxSplits, 2);
        QCOMPARE(s.Cell(u"FNB_SALE_AMT"), QStringLiteral("11000"));
        QCOMPARE(named<TwNumLabel>(s, "nlbNet")->value().toString(), QStringLiteral("9091"));
        QCOMPARE(named<TwNumLabel>(s, "nlbVat")->value().toString(), QStringLiteral("1000"));
        // Only the one connection error box was shown over the whole test.
        QCOMPARE(script.shown().size(), 1);
    }

    void searchChecks_data()
    {
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("guestType");
        QTest::addColumn<QString>("message");
        // Each row makes the fields before the failing one valid, so that only the named check
        // fails: place, then season, then guest type.
        QTest::newRow("no place") << ""
                                  << ""
                                  << ""
                                  << "영업장코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown place") << "9999"
                                       << ""
                                       << ""
                                       << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown season") << "1001"
                                        << "S9"
                                        << ""
                                        << "시즌코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown guest type") << "1001"
                                            << "S1"
                                            << "999"
                                            << "고객유형이(가) 잘못 입력되었습니다.";
    }
    void searchChecks()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, season);
        QFETCH(QString, guestType);
        QFETCH(QString, message);
        start();
        ModalScript script;
        TfrmDXI080 s;
        showActive(&s);
        // The search fields are set directly, with no focus leave, so the check happens on F3.
        named<TwEdit>(s, "edtUpjang")->setText(upjang);
        named<TwEdit>(s, "edtSSeason")->setText(season);
        named<TwEdit>(s, "edtSGuestType")->setText(guestType);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.lastShown(), message);
        // A refused search loads no rows.
        QCOMPARE(s.rgrGrid->rowCount(), 0);
    }

    void searchBySeason()
    {
        start();
        TfrmDXI080 s;
        showActive(&s);
        typeInto(named<TwEdit>(s, "edtSSeason"), QStringLiteral("S2"));
        press(&s, Qt::Key_F3);
        // The season filter leaves only the S2 price.
        QCOMPARE(fieldRows(s.rgrGrid, {"SEASON_CODE", "GUEST_TYPE"}), QStringList{"S2|402"});
    }

    // A new price under a key already stored but not on the screen (searched by another
    // season) is refused as every master refuses a key twice; the stored price stays.
    void keyStoredButNotShown()
    {
        start();
        ModalScript script;
        TfrmDXI080 s;
        showActive(&s);
        typeInto(named<TwEdit>(s, "edtSSeason"), QStringLiteral("S2"));
        // Searching by S2 keeps the stored S1/201 price off the grid.
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtSeason"), QStringLiteral("S1"));
        named<TwEdit>(s, "edtGuestType")->setFocus();
        typeInto(named<TwEdit>(s, "edtGuestType"), QStringLiteral("201"));
        named<TwEdit>(s, "edtFNBUpjang")->setFocus();
        typeInto(named<TwEdit>(s, "edtFNBUpjang"), QStringLiteral("3001"));
        named<TwNumEdit>(s, "nedSaleAmt")->setFocus();
        // A different amount from the stored 12100, so that an overwrite would show in the check
        // below.
        typeInto(named<TwNumEdit>(s, "nedSaleAmt"), QStringLiteral("99000"));
        named<TwEdit>(s, "edtUseYN")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        // The duplicate is found on save after the password, not when the key is typed.
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The server's reason follows the screen's generic error heading.
        QCOMPARE(script.lastShown(),
                 QStringLiteral("오류가 발생되었습니다.\r\r이미 등록된 시즌/고객유형입니다."));
        // The stored price and its N flag are unchanged.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT FNB_SALE_AMT, USE_YN FROM DZ080MS"
                                             " WHERE SEASON_CODE = 'S1' AND GUEST_TYPE = '201'")),
                 QStringList{"12100|N"});
    }

    void rowChecks_data()
    {
        QTest::addColumn<QString>("season");
        QTest::addColumn<QString>("guestType");
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("message");
        // Each row leaves exactly one of season, guest type or outlet empty or unknown.
        QTest::newRow("no season") << ""
                                   << "402"
                                   << "3001"
                                   << "시즌코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown season") << "S7"
                                        << "402"
                                        << "3001"
                                        << "시즌코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no guest type") << "S1"
                                       << ""
                                       << "3001"
                                       << "고객유형을(를) 입력하여 주십시요.";
        QTest::newRow("unknown guest type") << "S1"
                                            << "999"
                                            << "3001"
                                            << "고객유형이(가) 잘못 입력되었습니다.";
        QTest::newRow("no outlet") << "S1"
                                   << "402"
                                   << ""
                                   << "식음료업장을(를) 입력하여 주십시요.";
        QTest::newRow("unknown outlet") << "S1"
                                        << "402"
                                        << "8888"
                                        << "식음료업장이(가) 잘못 입력되었습니다.";
    }
    void rowChecks()
    {
        QFETCH(QString, season);
        QFETCH(QString, guestType);
        QFETCH(QString, outlet);
        QFETCH(QString, message);
        start();
        ModalScript script;
        TfrmDXI080 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(named<TwEdit>(s, "edtSeason"), season);
        named<TwEdit>(s, "edtGuestType")->setFocus();
        typeInto(named<TwEdit>(s, "edtGuestType"), guestType);
        named<TwEdit>(s, "edtFNBUpjang")->setFocus();
        typeInto(named<TwEdit>(s, "edtFNBUpjang"), outlet);
        // Focus moves to the amount without typing one, and the row checks still run on F2.
        named<TwNumEdit>(s, "nedSaleAmt")->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        // No password is scripted, so these checks come before the password popup.
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), message);
        // The fixture's two rows only, so nothing was stored.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ080MS")), QStringList{"2"});
    }

    // The server: the bound operator's right, the codes and amount, its own split.
    void serverChecks()
    {
        start();
        auto call = [&](const QString &password, const QString &sale, const QString &net,
                        const QString &status) {
            // A fresh client connection for each call. The operator bound by FN_DZ030MS_CHECK
            // belongs to that connection, so every call binds again.
            auto c = TestDb::clientConnection(m_session->service());
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
            DataSet ds;
            // The status argument '2' is the one the comment below calls new. The net amount
            // passed is not what the server stores, as the 12100 case shows.
            c->exec(
                QStringLiteral("SELECT AERROR_MSG FROM PR_DXI080_01('1001', 'S1', '402', '3001', $1, $2, '0',"
                               " '0', 'Y', NULL, '1.2.3.4', $3)"),
                {sale, net, status}, &ds);
            return ds.value(0, 0);
        };
        // front02 binds an operator who lacks the DXI080 right, so the call is refused before the
        // amounts are checked.
        QCOMPARE(call(QStringLiteral("front02"), QStringLiteral("1000"), QStringLiteral("1000"),
                      QStringLiteral("2")),
                 QStringLiteral("이수진님은 'Meal Coupon 단가 설정[DXI080]' 프로그램의 권한이 없습니다."));
        // A negative sale amount is refused.
        QCOMPARE(
            call(QStringLiteral("admin01"), QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("2")),
            QStringLiteral("식음료매출이(가) 잘못 입력되었습니다."));
        // A sale of 0 is accepted and stores S1/402 for the repeat below.
        QCOMPARE(
            call(QStringLiteral("admin01"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2")),
            QString());
        // the key once more as new: refused, the stored price kept
        QCOMPARE(
            call(QStringLiteral("admin01"), QStringLiteral("5000"), QStringLiteral("0"), QStringLiteral("2")),
            QStringLiteral("이미 등록된 시즌/고객유형입니다."));
        // Status '1' with sale 12100 and net '1' stores the server's split of 10000 + 1100 + 1000
        // = 12100, not the net that was passed.
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("12100"), QStringLiteral("1"),
                      QStringLiteral("1")),
                 QString());
        // U_EMP_NO now holds the bound operator's session employee as well.
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT FNB_SALE_AMT, FNB_NET_AMT, FNB_VAT_AMT, FNB_SVC_AMT, I_EMP_NO,"
                     " U_EMP_NO FROM DZ080MS WHERE SEASON_CODE = 'S1' AND GUEST_TYPE = '402'")),
                 QStringList{"12100|10000|1100|1000|90001|90001"});
        QCOMPARE(
            call(QStringLiteral("admin01"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3")),
            QString());
        // After status '3' on the key, the table is back to the fixture's two rows.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ080MS")), QStringList{"2"});
    }
};

QTEST_MAIN(TestMealCoupons)
#include "tst_mealcoupons.moc"
