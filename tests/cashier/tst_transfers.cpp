// The item transfer screen: ticked lines of the sending room moved to the receiving room
// in one save, a posting of another outlet through its own procedure, keeping its outlet;
// refusals before any lookup. From the settlement, the charge and transfer popups are
// offered only to a clerk holding their programs, and say what they saved.
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/forms/GridFields.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "cashier/Cashier.h"
#include "common/PopupWrappers.h"
#include "cashier/DCH030.h"
#include "cashier/DCI010.h"
#include "cashier/DCI020.h"
#include "cashier/DCI030.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QLatin1String>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01");
// The amount transfers the cases write (the demo's sales week has one of its own, 9940…).
const QString kAmountTransfers =
    QStringLiteral("SELECT COUNT(*) FROM DC030MS WHERE PAY_CODE = '900' AND RSV_NO NOT LIKE '9940%'");

// 홍길동 (60201): a laundry of 8,000 and parking of 5,000 today, and a dining bill of
// 45,000 of 아펜 다이닝 (3002) posted to the room. The folios of 60201 and 60405 are this
// fixture's own.
void storeLines()
{
    for (const char *t : {"DC020MS", "DC030MS", "DC040MS"})
        TestDb::write(QStringLiteral("DELETE FROM %1 WHERE RSV_NO IN ('R100000001', 'R100000002')")
                          .arg(QLatin1String(t)));
    TestDb::write(QStringLiteral(
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
        "                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_AMT, U_DATE)"
        " SELECT '1001', 'R100000001', 1, P.TASK_DATE, V.SEQ, V.MENU, '0', '1', '0', '0', '0', V.AMT, V.AMT,"
        "        LOCALTIMESTAMP(0) - V.SEQ * INTERVAL '1 hour'"
        "   FROM DZ010MS P, (VALUES (1, 'D3002', 8000), (2, 'D3004', 5000)) AS V (SEQ, MENU, AMT)"
        "  WHERE P.UPJANG_CODE = '1001'"));
    TestDb::write(QStringLiteral(
        "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
        "                     RAISE_UPJANG_CODE, POS_NO, BILL_NO, DEFERED_AMT, U_DATE)"
        " SELECT '1001', 'R100000001', 1, TASK_DATE, 1, 'F0001', 45000, '3002', '01', '0000777', 45000,"
        "        LOCALTIMESTAMP(0) FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
}

QStringList lines(const QString &table)
{
    return TestDb::rows(
        QStringLiteral("SELECT RSV_NO, SEQ_NO, %1, ITEM_STAT, CO_RSV_NO, CO_SEQ_NO FROM %2"
                       " WHERE UPJANG_CODE = '1001' AND RSV_NO IN ('R100000001', 'R100000002')"
                       " ORDER BY RSV_NO, SEQ_NO")
            .arg(table == u"DC020MS" ? QStringLiteral("MENU_CODE") : QStringLiteral("RAISE_UPJANG_CODE"),
                 table));
}

} // namespace

class TestTransfers : public ScreenCase
{
    Q_OBJECT

private:
    std::unique_ptr<TfrmDCI030> openScreen(const QString &from, const QString &to)
    {
        auto s = std::make_unique<TfrmDCI030>();
        showActive(s.get());
        typeInto(s->edtFromRoom, from);
        typeInto(s->edtToRoom, to);
        press(s.get(), Qt::Key_F3);
        return s;
    }

    void setUpClass() override
    {
        // every case moves lines of the same folio: written once for the class
        TestDb::classFixture([](const QString &) { storeLines(); });
    }
    void setUp() override
    {
        ScreenRegistry registry;
        registerCashierScreens(registry);
    }

private slots:
    // The parking and the dining bill ticked and moved; the laundry stays.
    void movesTickedLines()
    {
        ModalScript script;
        auto s = openScreen(QStringLiteral("60201"), QStringLiteral("60405"));
        QCOMPARE(s->wlbToGuestName->text(), QStringLiteral("김영희"));
        QCOMPARE(gridRows(s->rgrGrid, {0}), (QStringList{"60201", "60405"}));
        QCOMPARE(gridRows(s->rgrFromRoom, {0, 7, 11, 15}),
                 (QStringList{"N|주차|5000|1001", "N|세탁|8000|1001", "N|아펜 다이닝|45000|3002"}));
        // dates as the forms show them
        const auto shown = [](const TRealGrid *g, int col) {
            return g->model()->data(g->model()->index(0, col), Qt::DisplayRole).toString();
        };
        const auto dashed = [](const QString &d) {
            return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
        };
        QCOMPARE(shown(s->rgrFromRoom, 4), dashed(s->rgrFromRoom->cellValue(4, 0)));
        QCOMPARE(shown(s->rgrGrid, 6), dashed(s->rgrGrid->cellValue(6, 0)));
        QCOMPARE(shown(s->rgrGrid, 8), dashed(s->rgrGrid->cellValue(8, 0)));
        QCOMPARE(s->rgrGrid->cellValue(6, 0).size(), 8);
        press(s.get(), Qt::Key_F2); // nothing ticked: nothing happens
        QCOMPARE(script.pending(), 0);
        clickCell(s->rgrFromRoom, GridColumn(*s->rgrFromRoom, u"TRANS_YN"), 0);
        clickCell(s->rgrFromRoom, GridColumn(*s->rgrFromRoom, u"TRANS_YN"), 2);
        shoot(*s, QStringLiteral("DCI030"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // each sent line is cancelled on its folio by its reversing line, so every sum of
        // the folios owes each charge once
        QCOMPARE(lines(QStringLiteral("DC020MS")),
                 (QStringList{"R100000001|1|D3002|N|R100000001|1", "R100000001|2|D3004|XS|R100000002|1",
                              "R100000001|3|D3004|XS|R100000002|1", "R100000002|1|D3004|XR|R100000001|2"}));
        QCOMPARE(lines(QStringLiteral("DC040MS")),
                 (QStringList{"R100000001|1|3002|XS|R100000002|1", "R100000001|2|3002|XS|R100000002|1",
                              "R100000002|1|3002|XR|R100000001|1"}));
        QCOMPARE(TestDb::rows("SELECT SEQ_NO, SALE_AMT, FIRST_SEQ_NO FROM DC020MS WHERE RSV_NO = 'R100000001'"
                              " AND SALE_AMT < 0"),
                 QStringList{"3|-5000|2"});
        QCOMPARE(TestDb::rows("SELECT FN_DCI010_BALANCE('1001', RSV_NO, 1) FROM DA010MS"
                              " WHERE RSV_NO IN ('R100000001', 'R100000002') ORDER BY RSV_NO"),
                 (QStringList{"8000", "50000"}));
        // listed again: the laundry left to send, the two moved lines received
        QCOMPARE(gridRows(s->rgrFromRoom, {7}), QStringList{"세탁"});
        QCOMPARE(gridRows(s->rgrToRoom, {6}), (QStringList{"주차", "아펜 다이닝"}));
    }

    void refusedBeforeLookup_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("no sender") << QString() << "60405"
                                   << "보내는 객실번호을(를) 입력하여 주십시요.";
        QTest::newRow("no receiver") << "60201" << QString() << "받는 객실번호을(를) 입력하여 주십시요.";
        QTest::newRow("same room") << "60201"
                                   << "60201"
                                   << "보낼 객실과 받을 객실이 같습니다.";
        QTest::newRow("not in house") << "60201"
                                      << "60710"
                                      << "재실중인 객실/단체가 아닙니다.";
    }
    void refusedBeforeLookup()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, text);
        ModalScript script;
        script.answer("bbtOk", "TfrmDZP911");
        auto s = openScreen(from, to);
        QCOMPARE(script.pending(), 0);
        QVERIFY2(script.shown().value(0).startsWith(text), qPrintable(script.shown().value(0)));
        QCOMPARE(s->rgrFromRoom->rowCount(), 0);
    }

    // From the settlement: the popup lists both rooms and closes with OK after the transfer.
    void popupVariant()
    {
        ModalScript script;
        script.expect("TfrmDCI031Popup").run([](QDialog &d) {
            auto *s = d.findChild<TfrmDCI030 *>();
            QCOMPARE(s->stbMessage->panelText(0), QStringLiteral("DCI030"));
            QCOMPARE(s->rgrFromRoom->rowCount(), 3);
            clickCell(s->rgrFromRoom, GridColumn(*s->rgrFromRoom, u"TRANS_YN"), 1);
            press(s, Qt::Key_F2);
        });
        expectOperatorPassword(script, kPassword);
        QVERIFY(OpenChargeTransfer(QStringLiteral("60201"), QStringLiteral("60405")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(lines(QStringLiteral("DC020MS")).value(0),
                 QStringLiteral("R100000001|1|D3002|XS|R100000002|1"));
    }

    // The settlement's 기타요금 and 매출이체 as the signed-in clerk presses them: a front clerk
    // who may settle but holds neither program is refused as she presses, before a popup
    // opens; a cashier types a charge or ticks a line, confirms, and the settlement reads
    // the party again and says the save is done.
    void settlementPopupsNeedTheRight_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("balances"); // 60201, 60405 afterwards
        QTest::newRow("charge, front clerk")
            << "bbtEtcMaechul"
            << "90002"
            << "이수진"
            << "이수진님은 '기타요금등록[DCI020]' 프로그램의 권한이 없습니다." << QStringList{"58000", "0"};
        QTest::newRow("transfer, front clerk")
            << "bbtTrans"
            << "90002"
            << "이수진"
            << "이수진님은 '매출이체[DCI030]' 프로그램의 권한이 없습니다." << QStringList{"58000", "0"};
        QTest::newRow("charge, cashier") << "bbtEtcMaechul"
                                         << "90003"
                                         << "박지훈" << QString() << QStringList{"63000", "0"};
        QTest::newRow("transfer, cashier") << "bbtTrans"
                                           << "90003"
                                           << "박지훈" << QString() << QStringList{"50000", "8000"};
    }
    void settlementPopupsNeedTheRight()
    {
        QFETCH(QString, button);
        QFETCH(QString, login);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QFETCH(QStringList, balances);
        TestDb::write(QStringLiteral("UPDATE JB010MS SET UNIT_AMT = 5000, NET_AMT = 4545, VAT_AMT = 455"
                                     " WHERE UPJANG_CODE = '1001' AND MENU_CODE = 'D3004'"));
        LoginEmpNo = login; // the clerk signed in at this workstation
        LoginUserName = name;
        TfrmDCI010 s;
        showActive(&s);
        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        press(&s, Qt::Key_F3);
        ModalScript script;
        if (!refusal.isEmpty()) {
            script.expect(QStringLiteral("TfrmDZP911"))
                .run([&button](QDialog &d) { shoot(d, QStringLiteral("DCI010-refused-") + button); })
                .press(QStringLiteral("bbtOk"));
        } else if (button == u"bbtEtcMaechul") {
            script.expect(QStringLiteral("TfrmDCI021Popup")).run([](QDialog &d) {
                auto *c = d.findChild<TfrmDCI020 *>();
                press(c, Qt::Key_F4);
                activate(&d);
                typeCells({QStringLiteral("04")});
                shoot(d, QStringLiteral("DCI021-from-settlement"));
                press(c, Qt::Key_F2);
            });
            script.expect(QStringLiteral("frmDCH021")).press(QStringLiteral("bbtClose"));
            expectOperatorPassword(script, QStringLiteral("cash03"));
        } else {
            script.expect(QStringLiteral("TfrmDCI031Popup")).run([](QDialog &d) {
                auto *t = d.findChild<TfrmDCI030 *>();
                typeInto(t->edtToRoom, QStringLiteral("60405"));
                press(t, Qt::Key_F3);
                clickCell(t->rgrFromRoom, GridColumn(*t->rgrFromRoom, u"TRANS_YN"), 1); // the laundry
                press(t, Qt::Key_F2);
            });
            expectOperatorPassword(script, QStringLiteral("cash03"));
        }
        s.findChild<QPushButton *>(button)->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().value(0), refusal.isEmpty() ? QString() : refusal);
        if (!refusal.isEmpty()) {
            // past the screen: her own password on a workstation's session, the save called
            // directly, is refused by the server in the same words and writes nothing
            auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()));
            DataSet ds;
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"), {}, &ds);
            QCOMPARE(ds.value(0, 0), login);
            c->exec(button == u"bbtEtcMaechul"
                        ? QStringLiteral(
                              "SELECT AERROR_MSG FROM PR_DCI020_01('1001', 'R100000001', '1', $1, '3',"
                              " 'D3004', '0', '1', '0', '0', '0', '5000', '1', 'N', '0', '5000', '4545',"
                              " '455', '0', 'N', NULL, NULL, $2, '10.9.9.9', '2')")
                        : QStringLiteral(
                              "SELECT AERROR_MSG FROM PR_DCI030_01($1, '1001', 'R100000001', '1', $1, '1',"
                              " '1001', 'R100000002', '1', NULL, $2, '10.9.9.9')"),
                    {GetTaskDate(), login}, &ds);
            QCOMPARE(ds.value(0, 0), refusal);
        }
        QCOMPARE(TestDb::rows("SELECT FN_DCI010_BALANCE('1001', RSV_NO, 1) FROM DA010MS"
                              " WHERE RSV_NO IN ('R100000001', 'R100000002') ORDER BY RSV_NO"),
                 balances);
        QCOMPARE(s.stbMessage->panelText(1),
                 refusal.isEmpty() ? QStringLiteral("자료를 저장했습니다.") : QString());
        shoot(s, QStringLiteral("DCI010-") + button + u'-' + login);
    }

    // An amount of the sender's balance moves to a stay of this place as a transfer line,
    // to one of another place as a room-deferred posting; the popup shows the balances.
    // The night audit of a place neither stay belongs to stops nothing.
    void amountTransfer_data()
    {
        QTest::addColumn<QString>("toRoom");
        QTest::addColumn<QString>("auditAt");
        QTest::addColumn<QStringList>("balances");
        QTest::addColumn<QStringList>("rows");
        const QStringList sameBalances{"58,000", "0", "28,000", "30,000"};
        const QStringList sameRows{"1001|R100000001|11|900|30000", "1001|R100000002|11|900|-30000"};
        QTest::newRow("same place") << "60405" << QString() << sameBalances << sameRows;
        QTest::newRow("same place, another place's audit running") << "60405"
                                                                   << "1003" << sameBalances << sameRows;
        // 30201 한예약 owes last night's room charge, 99,000, less her deposits
        QTest::newRow("other place") << "30201"
                                     << "1002" << QStringList{"58,000", "44,000", "28,000", "74,000"}
                                     << QStringList{"1001|R100000001|11|900|30000",
                                                    "1003|9900080001|1001|30000"};
    }
    void amountTransfer()
    {
        QFETCH(QString, toRoom);
        QFETCH(QString, auditAt);
        QFETCH(QStringList, balances);
        QFETCH(QStringList, rows);
        if (!auditAt.isEmpty())
            startAudit(auditAt);
        ModalScript script;
        script.expect("TfrmDCH030")
            .run([&](QDialog &d) {
                auto *p = static_cast<TfrmDCH030 *>(&d);
                QCOMPARE((QStringList{p->wlbFromBalance->text(), p->wlbToBalance->text()}),
                         balances.mid(0, 2));
                typeInto(p->nedTransAmount, QStringLiteral("30000"));
                QCOMPARE((QStringList{p->wlbFromAfter->text(), p->wlbToAfter->text()}), balances.mid(2, 2));
                shoot(d, QStringLiteral("DCH030"));
            })
            .press("bbtOK")
            .run([&](QDialog &d) {
                auto *p = static_cast<TfrmDCH030 *>(&d);
                QCOMPARE(p->wlbFromBalance->text(), balances.at(2)); // listed again, still open
            })
            .press("bbtClose");
        script.expect("TfrmDZP050")
            .run([](QDialog &d) {
                typeInto(d.findChild<QWidget *>("edtReason"), QStringLiteral("합산 정산"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, kPassword);
        ShowAmountTransfer(QStringLiteral("60201"), QStringLiteral("홍길동"), toRoom, QString());
        QCOMPARE(script.pending(), 0);
        QStringList stored = TestDb::rows(QStringLiteral(
            "SELECT UPJANG_CODE, RSV_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT FROM DC030MS WHERE PAY_CODE = '900'"
            " AND RSV_NO NOT LIKE '9940%' ORDER BY UPJANG_CODE, RSV_NO"));
        stored << TestDb::rows(
            QStringLiteral("SELECT UPJANG_CODE, RSV_NO, RAISE_UPJANG_CODE, DEFERED_AMT FROM DC040MS"
                           " WHERE RAISE_UPJANG_CODE = '1001'"));
        QCOMPARE(stored, rows);
    }

    // What the popup checked at OK changes before the save: the procedure refuses on its
    // own and nothing is posted.
    void amountServerRefuses_data()
    {
        QTest::addColumn<QString>("toRoom");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("the sender paid out meanwhile")
            << "60405"
            << "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT)"
               " SELECT '1001', 'R100000001', 1, TASK_DATE, 1, '110', 40000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"
            << "이체할 금액이 보내는 객실의 잔액보다 많습니다.";
        QTest::newRow("the receiver's place started its audit meanwhile") << "30201"
                                                                          << "1003" << kNightAudit;
        QTest::newRow("the sender's place started its audit meanwhile") << "30201"
                                                                        << "1001" << kNightAudit;
    }
    void amountServerRefuses()
    {
        QFETCH(QString, toRoom);
        QFETCH(QString, change);
        QFETCH(QString, text);
        ModalScript script;
        script.expect("TfrmDCH030")
            .run([&](QDialog &d) {
                typeInto(static_cast<TfrmDCH030 *>(&d)->nedTransAmount, QStringLiteral("30000"));
            })
            .press("bbtOK")
            .press("bbtClose");
        script.expect("TfrmDZP050")
            .run([&](QDialog &d) {
                if (change.startsWith(u"INSERT"))
                    TestDb::write(change);
                else
                    startAudit(change);
                typeInto(d.findChild<QWidget *>("edtReason"), QStringLiteral("합산 정산"));
            })
            .press("bbtOK");
        expectOperatorPassword(script, kPassword);
        script.answer("bbtOk", "TfrmDZP911");
        ShowAmountTransfer(QStringLiteral("60201"), QStringLiteral("홍길동"), toRoom, QString());
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(3), QStringList{QStringLiteral("오류가 발생되었습니다.\r\r") + text});
        QCOMPARE(TestDb::rows(kAmountTransfers), QStringList{"0"});
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DC040MS WHERE RAISE_UPJANG_CODE = '1001'")),
            QStringList{"0"});
    }

    // A second workstation's transfer meets one in flight on the same stays: it waits for
    // their rows, then judges what the first committed.
    void transferWaitsForOneInFlight_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("text");
        // 40,000 of the sender's 58,000 already on its way
        QTest::newRow("the sender's balance")
            << "SELECT AERROR_MSG FROM PR_DCH030_01($1, '60', '1001', 'R100000001', '1', '1001', 'R100000002', '1',"
               " '40000', 'x', '90001', '10.9.9.9')"
            << "이체할 금액이 보내는 객실의 잔액보다 많습니다.";
        // the receiver checked out (its folio is at zero)
        QTest::newRow("the receiver's stay")
            << "SELECT AERROR_MSG FROM PR_DCI010_01($1, '1001', 'R100000002', '1', NULL, '90001', '10.9.9.9')"
            << "재실중인 객실/단체가 아닙니다.";
    }
    void transferWaitsForOneInFlight()
    {
        QFETCH(QString, held);
        QFETCH(QString, text);
        bool waited = false;
        const QString answer = TestDb::callBehind(
            m_session->service(), held,
            QStringLiteral("SELECT AERROR_MSG FROM PR_DCH030_01($1, '60', '1001', 'R100000001', '1', '1001',"
                           " 'R100000002', '1', '30000', 'y', '90001', '10.1.2.3')"),
            {GetTaskDate()}, &waited);
        QVERIFY(waited);
        QCOMPARE(answer, text);
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT COUNT(*) FROM DC030MS WHERE PAY_CODE = '900' AND REMARKS = 'y'")),
                 QStringList{"0"});
    }

    // A transfer tab left open while another workstation checks the sender out: the
    // transfer waits for the sender's row, then finds it gone from the house and moves
    // nothing, so the departed folio keeps the charge it paid for. A sender whose
    // check-in was cancelled is refused alike.
    void transferFromAStayThatLeft_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("cancelled");
        const QString charge = QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DCI030_01($1, '1001', 'R100000001', '1', $1, '2', '1001', 'R100000002', '1',"
            " NULL, '90001', '10.1.2.3')");
        const QString posting = QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DCI030_02($1, '1001', 'R100000001', '1', $1, '1', '1001', 'R100000002', '1',"
            " '3002', NULL, '90001', '10.1.2.3')");
        QTest::newRow("a charge, sender checked out") << charge << false;
        QTest::newRow("another outlet's posting, sender checked out") << posting << false;
        QTest::newRow("a charge, sender's check-in cancelled") << charge << true;
        QTest::newRow("another outlet's posting, sender's check-in cancelled") << posting << true;
    }
    void transferFromAStayThatLeft()
    {
        QFETCH(QString, call);
        QFETCH(bool, cancelled);
        const QString taskDate = GetTaskDate();
        // 60201 has paid its 58,000
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN,"
                " PAY_CODE, PAY_AMT) VALUES ('1001', 'R100000001', 1, $1, 1, '30', '110', 58000)"),
            {taskDate});
        QString answer;
        if (cancelled) {
            TestDb::write(QStringLiteral("UPDATE DA010MS SET OUT_YN = 'C' WHERE UPJANG_CODE = '1001'"
                                         " AND RSV_NO = 'R100000001'"));
            // as another workstation whose clerk confirmed
            std::unique_ptr<Connection> c = TestDb::clientConnection(m_session->service());
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('admin01')"));
            DataSet ds;
            c->exec(call, {taskDate}, &ds);
            answer = ds.value(0, 0);
        } else {
            bool waited = false;
            answer = TestDb::callBehind(
                m_session->service(),
                QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DCI010_01($1, '1001', 'R100000001', '1', NULL, '90001',"
                    " '10.9.9.9')"),
                call, {taskDate}, &waited);
            QVERIFY(waited);
            QCOMPARE(TestDb::rows(QStringLiteral("SELECT OUT_YN FROM DA010MS WHERE RSV_NO = 'R100000001'")),
                     QStringList{"Y"});
        }
        QCOMPARE(answer, QStringLiteral("재실중인 객실/단체가 아닙니다."));
        // nothing moved: the departed folio is at zero, the receiver owes nothing of it
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DC020MS WHERE ITEM_STAT IN ('XS', 'XR')"
                                             " AND RSV_NO IN ('R100000001', 'R100000002') UNION ALL"
                                             " SELECT COUNT(*) FROM DC040MS WHERE ITEM_STAT IN ('XS', 'XR')"
                                             " AND RSV_NO IN ('R100000001', 'R100000002')")),
                 (QStringList{"0", "0"}));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT FN_DCI010_BALANCE('1001', RSV_NO, 1) FROM DA010MS"
                                        " WHERE RSV_NO IN ('R100000001', 'R100000002') ORDER BY RSV_NO")),
            (QStringList{"0", "0"}));
    }

    // Nothing, a negative amount and more than the sending balance are refused at OK.
    void amountRefused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << "0"
                                 << "이체할 금액을(를) 입력하여 주십시요.";
        QTest::newRow("negative") << "-5000"
                                  << "이체할 금액이(가) 잘못 입력되었습니다.";
        QTest::newRow("beyond the balance") << "60000"
                                            << "이체할 금액이 보내는 객실의 잔액보다 많습니다.";
    }
    void amountRefused()
    {
        QFETCH(QString, amount);
        QFETCH(QString, text);
        ModalScript script;
        script.expect("TfrmDCH030")
            .run([&](QDialog &d) { typeInto(static_cast<TfrmDCH030 *>(&d)->nedTransAmount, amount); })
            .press("bbtOK")
            .press("bbtClose");
        script.answer("bbtOk", "TfrmDZP911");
        ShowAmountTransfer(QStringLiteral("60201"), QStringLiteral("홍길동"), QStringLiteral("60405"),
                           QString());
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(1), QStringList{text});
        QCOMPARE(TestDb::rows(kAmountTransfers), QStringList{"0"});
    }
};

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
