// The check-out settlement: the party of a room with its balances summed per stay, the
// folio of the current room, the checks before a check-out (ticks, zero balances, the
// early-departure reason, balances changed by another workstation) and the check-out of
// the ticked rooms in one transaction, the main room last.
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/GridFields.h"
#include "cashier/DCI010.h"
#include "cashier/DZM000Form.h"
#include "common/Numbering.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");

// The 부산산악회 group of the demo: 60302 (main room, R100000003-1), 60303 (-2), 60304 (-3).
QStringList groupStays()
{
    return TestDb::rows(
        QStringLiteral("SELECT S.ROOM_NO, S.OUT_YN, S.CHECKOUT_DATE, COALESCE(S.CHANGE_DATE_REASON, ''),"
                       "       R.ROOM_STAT"
                       "  FROM DA010MS S JOIN DZ020MS R ON R.ROOM_NO = S.ROOM_NO"
                       " WHERE S.RSV_NO = 'R100000003' ORDER BY S.ROOM_NO"));
}

// The same, read as the administrator (the workstation's session may be gone).
QString groupOutFlags()
{
    return TestDb::adminExec(
        QStringLiteral("SELECT string_agg(ROOM_NO || OUT_YN, ',' ORDER BY ROOM_NO) FROM DA010MS"
                       " WHERE RSV_NO = 'R100000003'"),
        TestDb::rows(QStringLiteral("SELECT current_database()")).value(0));
}

void post(const QString &table, const QString &manageNo, const QString &seq, const QString &what,
          const QString &amount)
{
    if (table == u"DC020MS")
        TestDb::write(QStringLiteral(
                          "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
                          " SALE_AMT) SELECT '1001', 'R100000003', $1, TASK_DATE, $2, $3, $4"
                          " FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
                      {manageNo, seq, what, amount});
    else if (table == u"DC040MS")
        TestDb::write(
            QStringLiteral("INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
                           " RAISE_UPJANG_CODE, SALE_AMT, DEFERED_AMT) SELECT '1001', 'R100000003', $1,"
                           " TASK_DATE, $2, $3, $4, $4 FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
            {manageNo, seq, what, amount});
    else
        TestDb::write(
            QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE,"
                           " PAY_AMT, RAISE_GUBUN) SELECT '1001', 'R100000003', $1, TASK_DATE, $2, $3, $4,"
                           " '30' FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
            {manageNo, seq, what, amount});
}

} // namespace

class TestSettlement : public ScreenCase
{
    Q_OBJECT

public:
    TestSettlement() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_taskDate;

    std::unique_ptr<TfrmDCI010> searchRoom(const QString &room)
    {
        auto s = std::make_unique<TfrmDCI010>();
        showActive(s.get());
        typeInto(s->edtRoomNo, room);
        press(s.get(), Qt::Key_F3);
        return s;
    }
    // The group leaves on the business date (no early-departure question).
    void dueOutToday()
    {
        TestDb::write(QStringLiteral("UPDATE DA010MS SET CHECKOUT_DATE = $1 WHERE RSV_NO = 'R100000003'"),
                      {m_taskDate});
    }
    static QStringList party(const TfrmDCI010 &s)
    {
        const auto col = [&s](QStringView field) { return GridColumn(*s.rgrGrid, field); };
        return gridRows(s.rgrGrid, {col(u"DO_CHECKOUT"), col(u"ROOM_NO"), col(u"MAIN_YN"), col(u"ROOM_AMT"),
                                    col(u"ETC_AMT"), col(u"PAY_AMT"), col(u"BALANCE")});
    }
    // Records, in order, which stays the check-out closes.
    void logCheckouts()
    {
        TestDb::write(QStringLiteral("CREATE TABLE TST_CHECKOUT_LOG (N SERIAL, ROOM_NO TEXT)"));
        TestDb::write(QStringLiteral(
            "CREATE FUNCTION TST_LOG_CHECKOUT() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER AS $$"
            " BEGIN IF NEW.OUT_YN = 'Y' AND OLD.OUT_YN = 'N' THEN"
            " INSERT INTO TST_CHECKOUT_LOG (ROOM_NO) VALUES (NEW.ROOM_NO); END IF; RETURN NEW; END $$"));
        TestDb::write(QStringLiteral("CREATE TRIGGER TST_LOG_CHECKOUT AFTER UPDATE ON DA010MS FOR EACH ROW"
                                     " EXECUTE FUNCTION TST_LOG_CHECKOUT()"));
    }

    void setUp() override { m_taskDate = GetTaskDate(); }

private slots:
    // A room finds its party: every in-house room of the group, the main room first and
    // ticked, the searched room current with its folio; a room not in house is refused
    // with the notice of its business place.
    void searchParty()
    {
        auto s = searchRoom(QStringLiteral("60303"));
        QVERIFY(!s->isSearchMode());
        QCOMPARE(party(*s),
                 (QStringList{QStringLiteral("Y|60302|Y|0|0|0|0"), QStringLiteral("Y|60303|N|0|0|0|0"),
                              QStringLiteral("Y|60304|N|0|0|0|0")}));
        QCOMPARE(s->rgrGrid->row(), 1);
        QCOMPARE(s->wlbGuestName->text(), QStringLiteral("이등산"));
        QCOMPARE(s->rgrGrid->footerText(GridColumn(*s->rgrGrid, u"DO_CHECKOUT")), QStringLiteral("3"));
        QVERIFY(s->bbtChangeMainRoom->isEnabled() && s->bbtChangeRelativeRoom->isEnabled());
        shoot(*s, QStringLiteral("DCI010-party"));

        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F8);
        typeInto(s->edtRoomNo, QStringLiteral("30201"));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{QStringLiteral(
                                     "재실중인 객실/단체가 아닙니다.\r\r※ '한빛호텔' 객실번호입니다.")});
        QVERIFY(s->isSearchMode());
        QVERIFY(s->edtRoomNo->text().isEmpty());
    }

    // Each stay's charges, posts and payments are summed on their own: two lines of each
    // kind never multiply one another.
    void balancesPerStay()
    {
        post(QStringLiteral("DC020MS"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("D1001"),
             QStringLiteral("100000"));
        post(QStringLiteral("DC020MS"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("D1007"),
             QStringLiteral("50000"));
        post(QStringLiteral("DC040MS"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3001"),
             QStringLiteral("20000"));
        post(QStringLiteral("DC040MS"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3002"),
             QStringLiteral("10000"));
        post(QStringLiteral("DC030MS"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("115"),
             QStringLiteral("90000"));
        post(QStringLiteral("DC030MS"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("115"),
             QStringLiteral("60000"));
        auto s = searchRoom(QStringLiteral("60303"));
        QCOMPARE(party(*s).value(1), QStringLiteral("Y|60303|N|100000|80000|-150000|30000"));
        QCOMPARE(s->rgrBalance->rowCount(), 6);
        QCOMPARE(s->rgrBalance->footerValue(GridColumn(*s->rgrBalance, u"AMOUNT")).toString(),
                 QStringLiteral("30000"));
        // the charges the system posts without menu items (the room charge, the minibar)
        // are named by their menus; no line goes without a name
        const QStringList names = gridRows(s->rgrBalance, {GridColumn(*s->rgrBalance, u"ITEM_NAME")});
        QCOMPARE(names.mid(0, 2), (QStringList{QStringLiteral("객실료"), QStringLiteral("미니바(상세)")}));
        QVERIFY2(!names.contains(QString()), qPrintable(names.join(u',')));
        shoot(*s, QStringLiteral("DCI010-folio"));
    }

    // Balances at zero and the business date the check-out date: one password, then one
    // transaction checks the other rooms out in grid order and the main room last; the
    // rooms wait for cleaning, the bill heads name the clerk, the screen is cleared. The
    // night audit of another business place running meanwhile stops nothing here.
    void checkOutParty()
    {
        dueOutToday();
        logCheckouts();
        startAudit(QStringLiteral("1003"));
        auto s = searchRoom(QStringLiteral("60303"));
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP040")});
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT string_agg(ROOM_NO, ',' ORDER BY N) FROM TST_CHECKOUT_LOG"),
                     TestDb::rows(QStringLiteral("SELECT current_database()")).value(0)),
                 QStringLiteral("60303,60304,60302"));
        const QString out = QStringLiteral("|Y|%1||T").arg(m_taskDate);
        QCOMPARE(groupStays(), (QStringList{QStringLiteral("60302") + out, QStringLiteral("60303") + out,
                                            QStringLiteral("60304") + out}));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT ROOM_NO, U_EMP_NO FROM DC011MS WHERE RSV_NO = 'R100000003'"
                                        " ORDER BY ROOM_NO")),
            (QStringList{QStringLiteral("60302|90001"), QStringLiteral("60303|90001"),
                         QStringLiteral("60304|90001")}));
        QVERIFY(s->isSearchMode());
        QCOMPARE(s->rgrGrid->rowCount(), 0);
        QVERIFY(s->edtRoomNo->text().isEmpty());
        QCOMPARE(s->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        // and beside the room field, where the next room is typed, until the next search
        QVERIFY(s->lblDone->isVisible());
        QCOMPARE(s->lblDone->text(), QStringLiteral("자료를 저장했습니다."));
        shoot(*s, QStringLiteral("DCI010-done"));
        // typing the next room is no action yet; its search is, and the completion goes
        QTest::keyClick(s->edtRoomNo, Qt::Key_6);
        QVERIFY(s->lblDone->isVisible());
        script.clear();
        QString underTheBox = QStringLiteral("(no box)");
        script.expect()
            .run([&](QDialog &) {
                underTheBox = s->stbMessage->panelText(1) + u'|' + QString::number(s->lblDone->isVisible());
            })
            .press(QStringLiteral("bbtOk"));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        QVERIFY2(script.lastShown().startsWith(QStringLiteral("재실중인 객실/단체가 아닙니다.")),
                 qPrintable(script.lastShown()));
        QCOMPARE(underTheBox, QStringLiteral("|0"));
    }

    // Leaving before the check-out date asks the reason once, proposing "고객요청", and
    // sends it for every room; the stays leave on the business date.
    void earlyDepartureAsksReasonOnce()
    {
        auto s = searchRoom(QStringLiteral("60302"));
        ModalScript script;
        QString proposed, caption;
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([&](QDialog &d) {
                proposed = d.findChild<QLineEdit *>(QStringLiteral("edtReason"))->text();
                caption = d.windowTitle();
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(proposed, QStringLiteral("고객요청"));
        QCOMPARE(caption, QStringLiteral("조기퇴실 사유입력"));
        const QString out = QStringLiteral("|Y|%1|고객요청|T").arg(m_taskDate);
        QCOMPARE(groupStays(), (QStringList{QStringLiteral("60302") + out, QStringLiteral("60303") + out,
                                            QStringLiteral("60304") + out}));
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT DISTINCT BEFORE_CHECKOUT_DATE <> TASK_DATE, REMARKS FROM DC012MH"
                                    " WHERE RSV_NO = 'R100000003'")),
                 QStringList{QStringLiteral("t|고객요청")});
    }

    // Refusals before the password leave the party, its ticks and the database as they were.
    void refusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("night audit") << "audit" << kNightAudit;
        QTest::newRow("nothing ticked") << "untick"
                                        << "퇴실할 객실을 선택하여 주십시요.";
        QTest::newRow("balance left") << "charge"
                                      << "60303호의 밸런스가 '0'이 아닙니다.";
        QTest::newRow("paid from another workstation")
            << "payment"
            << "60304호의 밸런스가 변경되었습니다.\r\r조회 밸런스 : 0\r실제 밸런스 : -5000";
    }
    void refusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        dueOutToday();
        if (change == u"charge")
            post(QStringLiteral("DC020MS"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("D1007"),
                 QStringLiteral("3000"));
        const QStringList before = groupStays();
        auto s = searchRoom(QStringLiteral("60302"));
        if (change == u"untick")
            press(s.get(), Qt::Key_F6);
        if (change == u"audit")
            startAudit();
        if (change == u"payment") // after the search, as a second workstation would
            post(QStringLiteral("DC030MS"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("115"),
                 QStringLiteral("5000"));
        const QStringList shown = party(*s);
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{message});
        QCOMPARE(groupStays(), before);
        QVERIFY(!s->isSearchMode());
        QCOMPARE(party(*s), shown);
        if (change == u"charge") { // the clerk lands in the payment panel to settle it
            activate(s.get());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->frmDZM000->nedCash));
        }
    }

    // What the screen checked changes before its save: the procedure refuses on its own,
    // and no room of the party leaves, whoever calls it.
    void serverRefusesPastTheScreen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("charged meanwhile")
            << "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
               " SELECT '1001', 'R100000003', 2, TASK_DATE, 1, 'D1007', 3000 FROM DZ010MS WHERE UPJANG_CODE = '1001'"
            << "60303호의 밸런스가 '0'이 아닙니다.";
        QTest::newRow("night audit started meanwhile")
            << "INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START) SELECT UPJANG_CODE, TASK_DATE, 'Y'"
               " FROM DZ010MS WHERE UPJANG_CODE = '1001'"
               " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'"
            << kNightAudit;
    }
    void serverRefusesPastTheScreen()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        dueOutToday();
        auto s = searchRoom(QStringLiteral("60303"));
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP040"))
            .run([&](QDialog &) { TestDb::write(change); })
            .type(QStringLiteral("edtPassWord"), kPassword)
            .press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(1), QStringList{QStringLiteral("오류가 발생되었습니다.\r\r") + message});
        QCOMPARE(groupOutFlags(), QStringLiteral("60302N,60303N,60304N"));
        // called by a workstation that commits whatever it is answered: refused before it
        // writes anything
        QCOMPARE(TestDb::rows(QStringLiteral(
                                  "SELECT AERROR_MSG FROM PR_DCI010_01('%1', '1001', 'R100000003', '2', NULL,"
                                  " '90001', '10.1.2.3')")
                                  .arg(m_taskDate)),
                 QStringList{message});
        QCOMPARE(groupOutFlags(), QStringLiteral("60302N,60303N,60304N"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DC012MH WHERE RSV_NO = 'R100000003'")),
                 QStringList{QStringLiteral("0")});
    }

    // A charge in flight on a stay when its check-out starts: the check-out waits for the
    // stay's row, then finds the balance no longer zero.
    void checkoutWaitsForAChargeInFlight()
    {
        dueOutToday();
        bool waited = false;
        const QString answer = TestDb::callBehind(
            m_session->service(),
            QStringLiteral(
                "SELECT AERROR_MSG FROM PR_DCI020_01('1001', 'R100000003', '2', $1, '1', 'D3001', '0',"
                " '1', '0', '0', '0', '3000', '1', 'Y', NULL, '3000', '2727', '273', '0', 'N', NULL,"
                " NULL, '90001', '10.9.9.9', '2')"),
            QStringLiteral("SELECT AERROR_MSG FROM PR_DCI010_01($1, '1001', 'R100000003', '2', NULL, '90001',"
                           " '10.1.2.3')"),
            {m_taskDate}, &waited);
        QVERIFY(waited);
        QCOMPARE(answer, QStringLiteral("60303호의 밸런스가 '0'이 아닙니다."));
        QCOMPARE(groupOutFlags(), QStringLiteral("60302N,60303N,60304N"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SALE_AMT FROM DC020MS WHERE RSV_NO = 'R100000003'")),
                 QStringList{QStringLiteral("3000")});
    }

    // The balance paid in the payment panel (F9 into it, the amount, Enter): the party is
    // read again with the room at zero, and then checks out.
    void payThenCheckOut()
    {
        dueOutToday();
        post(QStringLiteral("DC020MS"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("D1007"),
             QStringLiteral("3000"));
        auto s = searchRoom(QStringLiteral("60303"));
        QCOMPARE(party(*s).value(1), QStringLiteral("Y|60303|N|0|3000|0|3000"));
        press(s.get(), Qt::Key_F9);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->frmDZM000->nedCash));
        typeKeys(QStringLiteral("3000"));
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        // the cash just taken is offered for a cash receipt; the clerk closes the offer
        QString offered;
        script.expect(QStringLiteral("frmDCH011")).run([&](QDialog &d) {
            offered = d.findChild<TwNumEdit *>(QStringLiteral("CASH_AMT"))->valueText();
            d.close();
        });
        press(s.get(), Qt::Key_Return);
        QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u',')));
        QCOMPARE(offered, QString::number(GetCashPaidAmount(QStringLiteral("1001"),
                                                            QStringLiteral("R100000003"), QStringLiteral("2"),
                                                            QStringLiteral("01"), QStringLiteral("60303"))));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT PAY_CODE, PAY_AMT, RAISE_GUBUN, U_EMP_NO FROM DC030MS"
                                             " WHERE RSV_NO = 'R100000003'")),
                 QStringList{QStringLiteral("110|3000|30|90001")});
        QCOMPARE(party(*s).value(1), QStringLiteral("Y|60303|N|0|3000|-3000|0"));
        QCOMPARE(s->rgrGrid->row(), 1);
        QCOMPARE(s->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        shoot(*s, QStringLiteral("DCI010-paid"));
        script.clear();
        // the check-out's password box is the next action: the payment's completion is
        // not told under it (it was)
        QString underTheBox = QStringLiteral("(no box)");
        script.expect(QStringLiteral("TfrmDZP040"))
            .run([&](QDialog &) { underTheBox = s->stbMessage->panelText(1); })
            .type(QStringLiteral("edtPassWord"), kPassword)
            .press(QStringLiteral("bbtOK"));
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(underTheBox, QString());
        QCOMPARE(groupOutFlags(), QStringLiteral("60302Y,60303Y,60304Y"));
    }

    // Cash handed back at the desk (Refund1) is cash the hotel did not keep: the receipt
    // offered after the refund is the cash not yet declared net of it, or none at all; the
    // server records no approval above it, whoever asks.
    void refundLowersTheReceiptOffered_data()
    {
        QTest::addColumn<QString>("refund");
        QTest::addColumn<QString>("offered"); // empty: no receipt offered
        QTest::newRow("part handed back") << "35000"
                                          << "15000";
        QTest::newRow("all handed back") << "50000"
                                         << "";
    }
    void refundLowersTheReceiptOffered()
    {
        QFETCH(QString, refund);
        QFETCH(QString, offered);
        TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO = 'R100000003'"));
        auto s = searchRoom(QStringLiteral("60302"));
        // a payment typed into the page's input and taken with Enter; the receipt offered
        // after it ("" when none was), which the guest declines
        const auto pay = [&](const QString &amount, QWidget *input, bool receiptOffered) {
            [&] { QCOMPARE(QApplication::focusWidget(), input); }();
            if (QTest::currentTestFailed())
                return QString();
            typeKeys(amount);
            ModalScript script;
            expectOperatorPassword(script, kPassword);
            QString shown;
            if (receiptOffered)
                script.expect(QStringLiteral("frmDCH011")).run([&](QDialog &d) {
                    shown = d.findChild<TwNumEdit *>(QStringLiteral("CASH_AMT"))->valueText();
                    shoot(d, QStringLiteral("DCH011-offered"));
                    d.close();
                });
            press(s.get(), Qt::Key_Return);
            [&] { QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u','))); }();
            return shown;
        };
        press(s.get(), Qt::Key_F9);
        QCOMPARE(pay(QStringLiteral("50000"), s->frmDZM000->nedCash, true), QStringLiteral("50000"));
        activate(s.get());
        QTest::mouseClick(s->frmDZM000->sbtRefund1, Qt::LeftButton);
        QCOMPARE(pay(refund, s->frmDZM000->nedRefund1, !offered.isEmpty()), offered);
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT PAY_CODE, PAY_AMT FROM DC030MS WHERE RSV_NO = 'R100000003'"
                                        " ORDER BY SEQ_NO")),
            (QStringList{QStringLiteral("110|50000"), QStringLiteral("310|-") + refund}));
        QCOMPARE(GetCashPaidAmount(QStringLiteral("1001"), QStringLiteral("R100000003"), QStringLiteral("1"),
                                   QStringLiteral("01"), QStringLiteral("60302")),
                 offered.toLongLong());
        shoot(*s, QStringLiteral("DCI010-refunded"));
        // the record of an approval as a workstation sends it: the cash kept, not a won more
        auto c = TestDb::clientConnection(TestDb::tcpService(m_session->service()), kPassword);
        const auto record = [&](qint64 amount) {
            DataSet ds;
            c->exec(QStringLiteral(
                        "SELECT AERROR_MSG FROM PR_DZM000_20(ASALE_DATE => $1, AUPJANG_CODE => '1001',"
                        " APOS_NO => '01', ABILL_NO => '60302', ASALE_YN => 'Y', AAGREE_YN => 'Y',"
                        " AINDIVIDUAL_YN => 'Y', ACARD_NO => '01012345678', ATRACK_TWO => 'R100000003',"
                        " AAGREE_AMT => $2, AAGREE_NO => $3, AAGREE_DATE => $1, AU_EMP_NO => '90001',"
                        " AU_IP => 'x')"),
                    {m_taskDate, QString::number(amount),
                     QStringLiteral("7%1").arg(amount, 7, 10, QLatin1Char('0'))},
                    &ds);
            return ds.isEmpty() ? QString() : ds.value(0, 0);
        };
        const qint64 kept = offered.toLongLong();
        QCOMPARE(record(kept + 1),
                 QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!"));
        if (kept > 0)
            QCOMPARE(record(kept), QString());
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT NVL(SUM(AGREE_AMT), 0) FROM IA035MS WHERE TRACK_TWO = 'R100000003'")),
                 QStringList{QString::number(kept)});
    }

    // Unticking the main room checks the others out and leaves it in house.
    void mainRoomStaysWhenUnticked()
    {
        dueOutToday();
        auto s = searchRoom(QStringLiteral("60302"));
        QCOMPARE(s->rgrGrid->row(), 0);
        clickCell(s->rgrGrid, GridColumn(*s->rgrGrid, u"DO_CHECKOUT"), 0);
        QCOMPARE(party(*s).value(0).left(2), QStringLiteral("N|"));
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(groupOutFlags(), QStringLiteral("60302N,60303Y,60304Y"));
    }

    // A room of another business place in the party: its own colour, never ticked (F5
    // and F7 pass it by), the save and the payment panel disabled while it is current,
    // and never checked out.
    void roomOfAnotherPlace()
    {
        dueOutToday();
        TestDb::write(QStringLiteral("UPDATE DA010MS SET UPJANG_CODE = '1003' WHERE RSV_NO = 'R100000003'"
                                     " AND MANAGE_NO = 3"));
        auto s = searchRoom(QStringLiteral("60302"));
        QCOMPARE(party(*s).value(2).left(8), QStringLiteral("N|60304|"));
        press(s.get(), Qt::Key_F7);
        press(s.get(), Qt::Key_F5);
        QCOMPARE(party(*s).value(2).left(2), QStringLiteral("N|"));
        s->rgrGrid->setRow(2);
        QVERIFY(!s->bbtSave->isEnabled());
        QVERIFY(!s->panIpgum->isEnabled());
        QVERIFY(s->rgrGrid->column(GridColumn(*s->rgrGrid, u"DO_CHECKOUT")).readOnly());
        CellPaint paint;
        s->rgrGrid->OnDrawRow(2, paint);
        QCOMPARE(paint.color, TColor(0xABCDEF));
        shoot(*s, QStringLiteral("DCI010-other-place"));
        s->rgrGrid->setRow(0);
        QVERIFY(s->bbtSave->isEnabled());
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(groupOutFlags(), QStringLiteral("60302Y,60303Y,60304N"));
    }

    // The server's session ends in the middle of the check-out: no room of the party is
    // checked out (the main room's call never commits the others).
    void backendTerminatedDuringCheckout()
    {
        dueOutToday();
        TestDb::write(QStringLiteral(
            "CREATE FUNCTION TST_END_SESSION() RETURNS TRIGGER LANGUAGE plpgsql SECURITY DEFINER AS $$"
            " BEGIN IF NEW.ROOM_NO = '60302' AND NEW.OUT_YN = 'Y' THEN PERFORM pg_terminate_backend(pg_backend_pid());"
            " PERFORM pg_sleep(5); END IF; RETURN NEW; END $$"));
        TestDb::write(QStringLiteral("CREATE TRIGGER TST_END_SESSION AFTER UPDATE ON DA010MS FOR EACH ROW"
                                     " EXECUTE FUNCTION TST_END_SESSION()"));
        const QString db = TestDb::rows(QStringLiteral("SELECT current_database()")).value(0);
        auto s = searchRoom(QStringLiteral("60302"));
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // told once, in the system's words; the client library's text goes to the log
        QCOMPARE(script.shown().value(1),
                 QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장된 내용은 없습니다."
                                "\r잠시 후 다시 시도하여 주십시요."));
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT string_agg(ROOM_NO || OUT_YN, ',' ORDER BY ROOM_NO)"
                                                  " FROM DA010MS WHERE RSV_NO = 'R100000003'"),
                                   db),
                 QStringLiteral("60302N,60303N,60304N"));
        QCOMPARE(
            TestDb::adminExec(QStringLiteral("SELECT COUNT(*) FROM DC012MH WHERE RSV_NO = 'R100000003'"), db),
            QStringLiteral("0"));
    }

    // The departure inquiry's jump opens the party of the room it names.
    void jumpOpensParty()
    {
        JumpDCI010Param = QStringLiteral("60304");
        auto s = std::make_unique<TfrmDCI010>();
        showActive(s.get());
        QTRY_VERIFY(!s->isSearchMode());
        QCOMPARE(s->rgrGrid->rowCount(), 3);
        QCOMPARE(s->rgrGrid->row(), 2);
        QVERIFY(JumpDCI010Param.isEmpty());
    }
};

QTEST_MAIN(TestSettlement)
#include "tst_settlement.moc"
