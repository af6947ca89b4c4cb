// Every charge is owed once and money moves only on a stay in house: a charge moved to
// another folio and one deleted leave reversing lines, so the balance each screen shows is
// the one the check-out requires; the package sale posts to the room; payments, their
// deletion and cash receipts refuse a stay that has left, also when a check-out or a
// check-in cancellation runs at the same moment on another workstation.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/forms/GridFields.h"
#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "cashier/Cashier.h"
#include "cashier/DCH022.h"
#include "cashier/DCI010.h"
#include "cashier/DCI020.h"
#include "cashier/DCI030.h"
#include "cashier/DZM000Form.h"
#include "common/Numbering.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QUuid>
#include <QChar>
#include <QLatin1String>
#include <QTest>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Operator password given to every password prompt the screens raise through
// expectOperatorPassword; the ProveOperator calls below pass the same text as a literal.
const QString kPassword = QStringLiteral("admin01");
// Error text the procedures return in AERROR_MSG for a stay that is not in house; the refusal
// tests compare it verbatim.
const QString kNotInHouse = QStringLiteral("재실중인 객실/단체가 아닙니다.");

// Runs every statement with the same parameter vector, so each statement must use the same $n
// positions, as the DC020MS and DC030MS inserts of a race round do with $1 for the reservation and
// $2 for the date; an empty list writes nothing.
void writeAll(const QStringList &statements, const std::vector<QString> &params = {})
{
    for (const QString &s : statements)
        TestDb::write(s, params);
}

// 홍길동 (60201) and 김영희 (60405) leave today with folios of this fixture's own: 60201 has
// parking 5,000 (the oldest line), laundry 8,000 and a sundry 11,000 of today.
void storeFolios(const QString &taskDate)
{
    // Charges, payments and deferred lines of both reservations are cleared first, so the rows
    // this test later lists and sums are exactly the ones inserted below.
    for (const char *t : {"DC020MS", "DC030MS", "DC040MS"})
        TestDb::write(QStringLiteral("DELETE FROM %1 WHERE RSV_NO IN ('R100000001', 'R100000002')")
                          .arg(QLatin1String(t)));
    // The check-out date is set to the business date so both stays are due to leave today.
    TestDb::write(
        QStringLiteral("UPDATE DA010MS SET CHECKOUT_DATE = $1 WHERE RSV_NO IN ('R100000001', 'R100000002')"),
        {taskDate});
    // Three lines for reservation R100000001 only, dated with DZ010MS's business date; U_DATE is
    // staggered by (4 - SEQ) hours, so sequence 1 is three hours old, 2 two hours and 3 one hour,
    // which lists the parking first. R100000002 starts with no lines.
    TestDb::write(QStringLiteral(
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
        "                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_AMT, U_DATE)"
        " SELECT '1001', 'R100000001', 1, P.TASK_DATE, V.SEQ, V.MENU, '0', '1', '0', '0', '0', V.AMT, V.AMT,"
        "        LOCALTIMESTAMP(0) - (4 - V.SEQ) * INTERVAL '1 hour'"
        "   FROM DZ010MS P, (VALUES (1, 'D3004', 5000), (2, 'D3002', 8000), (3, 'D3003', 11000))"
        "        AS V (SEQ, MENU, AMT)"
        "  WHERE P.UPJANG_CODE = '1001'"));
}

// Balance of manage number 1 as the database function computes it; the first row's text, or an
// empty string when no row comes back.
QString balanceOf(const QString &rsvNo)
{
    return TestDb::rows(QStringLiteral("SELECT FN_DCI010_BALANCE('1001', '%1', 1)").arg(rsvNo)).value(0);
}

// A second workstation's connection as the client's role.
std::unique_ptr<Connection> workstation(const QString &service)
{
    // A connection separate from the application's own session, so its transactions start and end
    // independently; the caller owns it through the returned pointer.
    auto c = std::make_unique<Connection>();
    c->setParams(service, TestDb::clientUser(), TestDb::clientPassword());
    c->open();
    return c;
}

// Row 0, column 0 of the result, or a null QString when no row comes back; a procedure that
// succeeds with an empty AERROR_MSG and one that returns no row look the same to callers.
QString firstValue(Connection &c, const QString &sql, const std::vector<QString> &params = {})
{
    DataSet rows;
    c.exec(sql, params, &rows);
    return rows.isEmpty() ? QString() : rows.value(0, 0);
}

// A cash line (AEDITSTATUS '2'), or the reversal of the line of sequence `seq`
// ('3'), as the payment form sends it; the procedure's error text.
QString payCash(Connection &c, const QString &rsvNo, const QString &taskDate, const QString &amount,
                const QString &edit = QStringLiteral("2"), const QString &seq = {})
{
    // Parameters bind as $1 reservation, $2 date, $3 amount, $4 edit status, $5 sequence, $6
    // client key. NULLIF turns the default empty sequence into NULL for AFIRST_SEQ_NO, and each
    // call carries a freshly generated UUID as ACLIENT_KEY.
    return firstValue(
        c,
        QStringLiteral(
            "SELECT AERROR_MSG FROM PR_DZM000_01(AUPJANG_CODE => '1001', ARSV_NO => $1, AMANAGE_NO => '1',"
            " ATASK_DATE => $2, ASEQ_NO => NULL, ARAISE_GUBUN => '30', APAY_CODE => '110', APAY_AMT => $3,"
            " AITEM_STAT => 'N', ADONG_GUBUN => '60', AREFERENCE => NULL, ASEQ_NO1 => '0', AREMARKS => NULL,"
            " ACO_UPJANG_CODE => NULL, ACO_RSV_NO => NULL, ACO_MANAGE_NO => NULL, ACO_TASK_DATE => NULL,"
            " ACO_SEQ_NO => NULL, AFIRST_UPJANG_CODE => '1001', AFIRST_RSV_NO => $1,"
            " AFIRST_MANAGE_NO => '1', AFIRST_TASK_DATE => $2, AFIRST_SEQ_NO => NULLIF($5, ''),"
            " AU_EMP_NO => '90001', AU_IP => 'x', AEDITSTATUS => $4, ACLIENT_KEY => $6)"),
        {rsvNo, taskDate, amount, edit, seq, QUuid::createUuid().toString(QUuid::WithoutBraces)});
}

QString checkOut(Connection &c, const QString &rsvNo, const QString &taskDate)
{
    // Check-out of manage number 1; an empty text means the procedure accepted it, which is how
    // the race decides whether to commit.
    return firstValue(
        c,
        QStringLiteral("SELECT AERROR_MSG FROM PR_DCI010_01(ATASK_DATE => $2, AUPJANG_CODE => '1001',"
                       " ARSV_NO => $1, AMANAGE_NO => '1', AREMARKS => NULL, AU_EMP_NO => '90001',"
                       " AU_IP => 'x')"),
        {rsvNo, taskDate});
}

QString cancelCheckIn(Connection &c, const QString &rsvNo, const QString &taskDate)
{
    // Check-in cancellation with a fixed reason; as with checkOut, an empty text means it was
    // accepted.
    return firstValue(
        c,
        QStringLiteral("SELECT AERROR_MSG FROM PR_DAI020_11(ATASK_DATE => $2, AUPJANG_CODE => '1001',"
                       " ARSV_NO => $1, AMANAGE_NO => '1', ATASK_REASON => '고객변심',"
                       " AAREA_CODE => NULL, AACCEPT_MEMBER_NO => NULL, AU_EMP_NO => '90001',"
                       " AU_IP => 'x')"),
        {rsvNo, taskDate});
}

// A cash receipt approved for the stay's cash in room 60707; the error text.
QString approveReceipt(Connection &c, const QString &rsvNo, const QString &taskDate, const QString &amount,
                       const QString &agreeNo)
{
    // The reservation number goes into ATRACK_TWO, which is the column the race later sums IA035MS
    // receipts by; the bill number is fixed to the room the race rounds book.
    return firstValue(
        c,
        QStringLiteral("SELECT AERROR_MSG FROM PR_DZM000_20(ASALE_DATE => $2, AUPJANG_CODE => '1001',"
                       " APOS_NO => '01', ABILL_NO => '60707', ASALE_YN => 'Y', AAGREE_YN => 'Y',"
                       " AINDIVIDUAL_YN => 'Y', ACARD_NO => '01012345678', ATRACK_TWO => $1,"
                       " AAGREE_AMT => $3, AAGREE_NO => $4, AAGREE_DATE => $2, AU_EMP_NO => '90001',"
                       " AU_IP => 'x')"),
        {rsvNo, taskDate, amount, agreeNo});
}

} // namespace

// The slots drive the cashier screens through key presses and scripted dialogs, or call the stored
// procedures directly, and then read the tables back to check what was written.
class TestChargeOnce : public ScreenCase
{
    Q_OBJECT

public:
    TestChargeOnce() : ScreenCase({.services = true}) {}

private:
    // Business date read once in setUp; every fixture insert and procedure call in the slots uses
    // it.
    QString m_taskDate;

    // The settlement of a room: its shown balance paid in cash through the payment
    // panel, then the room checked out. The shown balance is returned.
    QString settle(const QString &room)
    {
        // F3 loads the room, the BALANCE of the first grid row is read as the amount owed, F9
        // opens the payment panel and those same digits are typed. Return then raises a password
        // prompt and a frmDCH011 dialog, which is closed. Finally F2 checks the room out behind a
        // second password prompt.
        auto s = std::make_unique<TfrmDCI010>();
        showActive(s.get());
        typeInto(s->edtRoomNo, room);
        press(s.get(), Qt::Key_F3);
        const QString shown = GridCell(*s->rgrGrid, u"BALANCE", 0);
        press(s.get(), Qt::Key_F9);
        typeKeys(shown);
        ModalScript script;
        expectOperatorPassword(script, kPassword);
        script.expect(QStringLiteral("frmDCH011")).run([](QDialog &d) { d.close(); });
        press(s.get(), Qt::Key_Return);
        // QVERIFY2 and QCOMPARE expand to a plain return, which cannot compile inside settle
        // because settle returns a QString; the lambda gives them a void function to leave, so a
        // failure is recorded and settle still returns.
        [&] { QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u','))); }();
        // The payment step's expectations are dropped before the check-out's password prompt is
        // armed, so pending() below counts only the check-out.
        script.clear();
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        [&] { QCOMPARE(script.pending(), 0); }();
        return shown;
    }

    void setUp() override
    {
        ScreenRegistry registry;
        registerCashierScreens(registry);
        // The business date is read after the cashier screens are registered.
        m_taskDate = GetTaskDate();
    }

private slots:
    // The parking moves from 60201 to 60405, the laundry is deleted, 60405 eats 30,000 at
    // 아펜 다이닝 on its package; each folio is paid exactly the balance the settlement
    // shows and checks out: what was sold is paid once, nothing more.
    void everyChargePaidOnce()
    {
        // Both folios are reset, so the rows listed and summed below are exactly the three stored
        // lines.
        storeFolios(m_taskDate);
        {
            ModalScript script;
            // Transfer screen: F3 lists 60201's lines. Ticking TRANS_YN on row 0 marks the oldest
            // line, the parking, and F2 saves the move behind a password prompt.
            auto s = std::make_unique<TfrmDCI030>();
            showActive(s.get());
            typeInto(s->edtFromRoom, QStringLiteral("60201"));
            typeInto(s->edtToRoom, QStringLiteral("60405"));
            press(s.get(), Qt::Key_F3);
            // Columns 7 and 11 give name and amount, in sequence order.
            QCOMPARE(gridRows(s->rgrFromRoom, {7, 11}),
                     (QStringList{"주차|5000", "세탁|8000", "전화요금|11000"}));
            clickCell(s->rgrFromRoom, GridColumn(*s->rgrFromRoom, u"TRANS_YN"), 0);
            expectOperatorPassword(script, kPassword);
            press(s.get(), Qt::Key_F2);
            QCOMPARE(script.pending(), 0);
        }
        {
            ModalScript script;
            // Deletion screen on 60201: after the move, row 0 is the laundry line. F10 deletes it
            // after a yes on TfrmDZP912, a reason typed into TfrmDZP050 and a password.
            auto s = std::make_unique<TfrmDCI020>();
            showActive(s.get());
            typeInto(s->edtRoomNo, QStringLiteral("60201"));
            press(s.get(), Qt::Key_F3);
            // the moved line is no longer listed here
            QCOMPARE(gridRows(s->rgrGrid, {5, 9}), (QStringList{"D3002|8000", "D3003|11000"}));
            clickCell(s->rgrGrid, s->Col(u"MENU_NAME"), 0);
            script.answer("bbtYes", "TfrmDZP912");
            script.expect("TfrmDZP050")
                .run([](QDialog &d) {
                    typeInto(d.findChild<QWidget *>("edtReason"), QStringLiteral("중복 입력"));
                })
                .press("bbtOK");
            expectOperatorPassword(script, kPassword);
            press(s.get(), Qt::Key_F10);
            QCOMPARE(script.pending(), 0);
            // Only the sundry line of 11,000 is still listed.
            QCOMPARE(gridRows(s->rgrGrid, {5, 9}), QStringList{"D3003|11000"});
        }
        // the night audit's room-deferred check: the room side less the outlets' side
        const auto deferredGap = [this] {
            return TestDb::
                rows(QStringLiteral(
                         "SELECT (SELECT COALESCE(SUM(DEFERED_AMT), 0) FROM DC040MS"
                         "         WHERE UPJANG_CODE = '1001' AND TASK_DATE = '%1')"
                         "     - (SELECT COALESCE(SUM(SALE_AMT), 0) FROM IA020MS"
                         "         WHERE SALE_DATE = '%1' AND PAY_CODE = '130' AND HOTEL_UPJANG_CODE = '1001')")
                         .arg(m_taskDate))
                    .value(0);
        };
        const QString gapBefore = deferredGap();
        {
            ModalScript script;
            auto s = std::make_unique<TfrmDCI020>();
            showActive(s.get());
            typeInto(s->edtRoomNo, QStringLiteral("60405"));
            press(s.get(), Qt::Key_F3);
            // Ctrl+F4 opens the package popup for 60405; outlet 3002 and 30,000 are typed and OK
            // posts the sale behind a password prompt.
            script.expect("frmDCH022")
                .run([](QDialog &d) {
                    typeInto(d.findChild<QWidget *>("edtUpjangCode"), QStringLiteral("3002"));
                    typeInto(d.findChild<QWidget *>("nedFNBAmount"), QStringLiteral("30000"));
                    shoot(d, QStringLiteral("DCH022"));
                })
                .press("bbtOK");
            expectOperatorPassword(script, kPassword);
            press(s.get(), Qt::Key_F4, Qt::ControlModifier);
            QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u',')));
            // 60405 now lists the parking moved in and the dinner from outlet 3002.
            QCOMPARE(gridRows(s->rgrGrid, {5, 6, 9}),
                     (QStringList{"D3004|주차요금|5000", "3002|아펜 다이닝|30000"}));
        }
        // The gap is unchanged, so the deferred line and the outlet sale were written for the same
        // amount.
        QCOMPARE(deferredGap(), gapBefore);
        // Nothing is removed; every change adds a line. The moved parking keeps its 5,000 as XS
        // and gains a -5,000 XS line, and the laundry keeps 8,000 as D with a -8,000 D line; 60405
        // receives the parking as XR. R100000001's lines sum to 5000 + 8000 + 11000 - 5000 - 8000
        // = 11000.
        QCOMPARE(TestDb::rows("SELECT RSV_NO, SEQ_NO, MENU_CODE, SALE_AMT, ITEM_STAT FROM DC020MS"
                              " WHERE RSV_NO IN ('R100000001', 'R100000002') ORDER BY RSV_NO, SEQ_NO"),
                 (QStringList{"R100000001|1|D3004|5000|XS", "R100000001|2|D3002|8000|D",
                              "R100000001|3|D3003|11000|N", "R100000001|4|D3004|-5000|XS",
                              "R100000001|5|D3002|-8000|D", "R100000002|1|D3004|5000|XR"}));
        // every reader of the balance says the same
        for (const char *rsv : {"R100000001", "R100000002"})
            QCOMPARE(
                TestDb::rows(
                    QStringLiteral("SELECT FN_DCH030_BALANCE('1001', '%1', '1')").arg(QLatin1String(rsv))),
                QStringList{balanceOf(QLatin1String(rsv))});

        // 60201 owes 11,000: the sundry line alone, after the two reversals.
        QCOMPARE(settle(QStringLiteral("60201")), QStringLiteral("11000"));
        // 60405 owes 35,000: the moved parking of 5,000 plus the deferred 30,000 dinner.
        QCOMPARE(settle(QStringLiteral("60405")), QStringLiteral("35000"));
        // Both settlements ended in a check-out.
        QCOMPARE(
            TestDb::rows("SELECT ROOM_NO, OUT_YN FROM DA010MS WHERE RSV_NO IN ('R100000001', 'R100000002')"
                         " ORDER BY ROOM_NO"),
            (QStringList{"60201|Y", "60405|Y"}));
        // sold: the sundry, the parking and the dinner; paid: the same, once
        QCOMPARE(
            TestDb::rows(
                "SELECT (SELECT SUM(SALE_AMT) FROM DC020MS WHERE RSV_NO IN ('R100000001', 'R100000002'))"
                "     + (SELECT SUM(DEFERED_AMT) FROM DC040MS WHERE RSV_NO IN ('R100000001', 'R100000002')),"
                "       (SELECT SUM(PAY_AMT) FROM DC030MS WHERE RSV_NO IN ('R100000001', 'R100000002'))"),
            QStringList{"46000|46000"});
        // the day close counts the day's sales without the deleted and moved-away lines:
        // the same total, whichever way it is read
        QCOMPARE(
            TestDb::rows(
                "SELECT (SELECT SUM(SALE_AMT) FROM DC020MS WHERE RSV_NO IN ('R100000001', 'R100000002')"
                "          AND ITEM_STAT NOT IN ('D', 'XS'))"
                "     + (SELECT SUM(DEFERED_AMT) FROM DC040MS WHERE RSV_NO IN ('R100000001', 'R100000002')"
                "          AND ITEM_STAT NOT IN ('D', 'XS'))"),
            QStringList{"46000"});
    }

    // The package popup: the guest's package allowance of the night, the refusals in
    // order before anything is written, and a sale to the room of another business place
    // posted in that place, the settlement listing the room again.
    void packageSale_data()
    {
        // Each row gives the outlet and the amount typed, and the refusal message expected as the
        // last one shown: an empty outlet, the outlet 9999, a zero amount and a negative amount.
        QTest::addColumn<QString>("outlet");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::newRow("no outlet") << ""
                                   << "1000"
                                   << "영업장코드을(를) 입력하여 주십시요.";
        QTest::newRow("unknown outlet") << "9999"
                                        << "1000"
                                        << "영업장코드이(가) 잘못 입력되었습니다.";
        QTest::newRow("no amount") << "3001"
                                   << "0"
                                   << "식음료매출을(를) 입력하여 주십시요.";
        QTest::newRow("negative amount") << "3001"
                                         << "-1000"
                                         << "식음료매출이(가) 잘못 입력되었습니다.";
    }
    void packageSale()
    {
        QFETCH(QString, outlet);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        // Room 60605 is loaded with F3, and its package button must be visible and enabled before
        // Ctrl+F7 opens the popup.
        auto s = std::make_unique<TfrmDCI010>();
        showActive(s.get());
        typeInto(s->edtRoomNo, QStringLiteral("60605"));
        press(s.get(), Qt::Key_F3);
        QVERIFY(s->bbtPKGFNBUpjang->isVisible() && s->bbtPKGFNBUpjang->isEnabled());
        ModalScript script;
        QStringList shown;
        // The five labels are read before anything is typed; OK is pressed with the row's values,
        // then Close. TfrmDZP911 is answered with bbtOk, and its text is what lastShown returns.
        script.expect("frmDCH022")
            .run([&](QDialog &d) {
                for (const char *l :
                     {"wlbGuestName", "wlbGuestType", "wlbGuestTypeName", "wlbRoomRate", "wlbPakageAmt"})
                    shown << d.findChild<TwLabel *>(l)->text();
                typeInto(d.findChild<QWidget *>("edtUpjangCode"), outlet);
                typeInto(d.findChild<QWidget *>("nedFNBAmount"), amount);
            })
            .press("bbtOK")
            .press("bbtClose");
        script.answer("bbtOk", "TfrmDZP911");
        press(s.get(), Qt::Key_F7, Qt::ControlModifier);
        // The popup shows the guest, the guest type, the room rate and the package allowance of
        // 100,000.
        QCOMPARE(shown, (QStringList{"한패키", "398", "패키지", "330,000", "100,000"}));
        QCOMPARE(script.lastShown(), message);
        // No deferred line exists for R100000071, so a refusal writes nothing.
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC040MS WHERE RSV_NO = 'R100000071'"), QStringList{"0"});
    }

    // Past the screens, as the workstation's role: no payment, payment deletion, charge
    // deletion or cash receipt on a stay that has left; a receipt no larger than the cash
    // it declares.
    void serverRefusesOutOfHouse()
    {
        // The application's own session connection, not a separate workstation.
        Connection &c = frmZZD000->dbsDB;
        // the writes below name the administrator: he confirmed on this session
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        // 60506 정퇴실 left three days ago; its cash line of today stands for a late one
        TestDb::write(
            QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE,"
                           " PAY_AMT) VALUES ('1001', 'R100000004', 1, $1, 1, '110', 5000)"),
            {m_taskDate});
        // A new cash line on the stay that has left is refused.
        QCOMPARE(payCash(c, QStringLiteral("R100000004"), m_taskDate, QStringLiteral("5000")), kNotInHouse);
        // Reversing its cash line of sequence 1 is refused as well.
        QCOMPARE(payCash(c, QStringLiteral("R100000004"), m_taskDate, QStringLiteral("5000"),
                         QStringLiteral("3"), QStringLiteral("1")),
                 kNotInHouse);
        // A charge line is stored for the same stay so that its deletion can be attempted.
        TestDb::write(QStringLiteral(
                          "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
                          " SALE_AMT) VALUES ('1001', 'R100000004', 1, $1, 1, 'D3004', 5000)"),
                      {m_taskDate});
        QCOMPARE(firstValue(c,
                            QStringLiteral("SELECT AERROR_MSG FROM PR_DCI020_01(AUPJANG_CODE => '1001',"
                                           " ARSV_NO => 'R100000004', AMANAGE_NO => '1', ATASK_DATE => $1,"
                                           " ASEQ_NO => '1', AMENU_CODE => NULL, AMENU_ITEM1 => NULL,"
                                           " AMENU_ITEM2 => NULL, AMENU_ITEM3 => NULL, AMENU_ITEM4 => NULL,"
                                           " AMENU_ITEM5 => NULL, AUNIT_AMT => NULL, AMENU_CNT => NULL,"
                                           " ACALC_TAX_YN => NULL, AHALIN_RATE => NULL, ASALE_AMT => NULL,"
                                           " ANET_AMT => NULL, AVAT_AMT => NULL, ASVC_AMT => NULL,"
                                           " AAUTO_RAISE_YN => NULL, ADONG_GUBUN => '60', AREMARKS => 'x',"
                                           " AU_EMP_NO => '90001', AU_IP => 'x', AEDITSTATUS => '3')"),
                            {m_taskDate}),
                 kNotInHouse);
        // Still only the one cash line inserted above, so neither the payment nor its reversal
        // wrote a row.
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC030MS WHERE RSV_NO = 'R100000004'"), QStringList{"1"});
        // The charge line is untouched: it is not marked deleted and has no reversing line.
        QCOMPARE(TestDb::rows("SELECT ITEM_STAT FROM DC020MS WHERE RSV_NO = 'R100000004'"), QStringList{"N"});
        // a receipt on 60201's open cash: one won more is refused, the cash itself taken
        TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO = 'R100000001'"));
        // A single 5,000 cash line on 60201's stay is the only cash a receipt can declare.
        TestDb::write(
            QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE,"
                           " PAY_AMT) VALUES ('1001', 'R100000001', 1, $1, 1, '110', 5000)"),
            {m_taskDate});
        // Receipt for bill 60201 against R100000001's cash.
        const auto receipt = [&](const QString &amount) {
            return firstValue(
                c,
                QStringLiteral("SELECT AERROR_MSG FROM PR_DZM000_20(ASALE_DATE => $1, AUPJANG_CODE => '1001',"
                               " APOS_NO => '01', ABILL_NO => '60201', ASALE_YN => 'Y', AAGREE_YN => 'Y',"
                               " AINDIVIDUAL_YN => 'Y', ACARD_NO => '01012345678',"
                               " ATRACK_TWO => 'R100000001', AAGREE_AMT => $2, AAGREE_NO => '12345678',"
                               " AAGREE_DATE => $1, AU_EMP_NO => '90001', AU_IP => 'x')"),
                {m_taskDate, amount});
        };
        // 5,001 is one won above the cash and is refused.
        QCOMPARE(receipt(QStringLiteral("5001")),
                 QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!"));
        // Exactly the cash, 5,000, is accepted.
        QCOMPARE(receipt(QStringLiteral("5000")), QString());
        // After the 5,000 receipt nothing is left to declare, so even 1 won is refused.
        QCOMPARE(receipt(QStringLiteral("1")),
                 QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!"));
        // the cash a receipt declares stays until the receipt is cancelled
        QCOMPARE(
            payCash(c, QStringLiteral("R100000001"), m_taskDate, QStringLiteral("5000"), QStringLiteral("3"),
                    QStringLiteral("1")),
            QStringLiteral(
                "입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - 현금 취소금액 > 0"));
    }

    // A reservation's cash deposit belongs to the reservation, not to each of its rooms:
    // the party of three declares it once, on whichever room's bill, and no other room
    // offers it after; as the workstation's role calls the record.
    void depositDeclaredOnce()
    {
        Connection &c = frmZZD000->dbsDB;
        // the receipts below name the administrator: he confirmed on this session
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven);
        // Payments of the party are cleared so that only the reservation's deposit row below
        // counts as cash.
        TestDb::write(QStringLiteral("DELETE FROM DC030MS WHERE RSV_NO = 'R100000003'"));
        // One deposit of 100,000 on the reservation itself, with no room or manage number.
        TestDb::write(QStringLiteral("INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN)"
                                     " VALUES ('R100000003', 91, '115', 100000, 'Y')"));
        // Cash still open for receipts, as seen from one manage number and room.
        const auto open = [](const QString &manage, const QString &room) {
            return GetCashPaidAmount(QStringLiteral("1001"), QStringLiteral("R100000003"), manage,
                                     QStringLiteral("01"), room);
        };
        // Receipt on a given room's bill against the party's reservation number.
        const auto receipt = [&](const QString &room, const QString &amount, const QString &no) {
            return firstValue(
                c,
                QStringLiteral("SELECT AERROR_MSG FROM PR_DZM000_20(ASALE_DATE => $1, AUPJANG_CODE => '1001',"
                               " APOS_NO => '01', ABILL_NO => $2, ASALE_YN => 'Y', AAGREE_YN => 'Y',"
                               " AINDIVIDUAL_YN => 'Y', ACARD_NO => '01012345678',"
                               " ATRACK_TWO => 'R100000003', AAGREE_AMT => $3, AAGREE_NO => $4,"
                               " AAGREE_DATE => $1, AU_EMP_NO => '90001', AU_IP => 'x')"),
                {m_taskDate, room, amount, no});
        };
        const QString tooMuch = QStringLiteral("현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!");
        // Before any receipt, every room sees the whole 100,000.
        QCOMPARE((QList<qint64>{open("1", "60302"), open("2", "60303"), open("3", "60304")}),
                 (QList<qint64>{100000, 100000, 100000}));
        // 60,000 declared on 60302's bill.
        QCOMPARE(receipt(QStringLiteral("60302"), QStringLiteral("60000"), QStringLiteral("11111111")),
                 QString());
        // Each room now sees 100000 - 60000 = 40000, not 60302 alone.
        QCOMPARE((QList<qint64>{open("1", "60302"), open("2", "60303"), open("3", "60304")}),
                 (QList<qint64>{40000, 40000, 40000}));
        // 40,001 on another room's bill is one won too many.
        QCOMPARE(receipt(QStringLiteral("60303"), QStringLiteral("40001"), QStringLiteral("22222222")),
                 tooMuch);
        // The remaining 40,000 is accepted on 60303.
        QCOMPARE(receipt(QStringLiteral("60303"), QStringLiteral("40000"), QStringLiteral("33333333")),
                 QString());
        // With all 100,000 declared, even 1 won is refused on any room, including the first.
        QCOMPARE(receipt(QStringLiteral("60304"), QStringLiteral("1"), QStringLiteral("44444444")), tooMuch);
        QCOMPARE(receipt(QStringLiteral("60302"), QStringLiteral("1"), QStringLiteral("55555555")), tooMuch);
        // Nothing is left open on any room.
        QCOMPARE((QList<qint64>{open("1", "60302"), open("2", "60303"), open("3", "60304")}),
                 (QList<qint64>{0, 0, 0}));
        // The accepted receipts sum to 60000 + 40000 = 100000; the refused ones wrote no row.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT SUM(AGREE_AMT) FROM IA035MS WHERE TRACK_TWO = 'R100000003'")),
            QStringList{"100000"});
    }

    // A package sale's outlet defers its bill to the room: a hotel (a room outlet) is no
    // such outlet, and the server refuses it whoever calls; an outlet is taken.
    void packageSaleNamesNoHotel()
    {
        // The application's own session; the sale procedure is called with positional arguments,
        // $1 the date and $2 the outlet, for 10,000.
        Connection &c = frmZZD000->dbsDB;
        QCOMPARE(ProveOperator(QStringLiteral("admin01")), OperatorProof::Proven); // the sales name him
        const auto sale = [&](const QString &outlet) {
            return firstValue(
                c,
                QStringLiteral("SELECT AERROR_MSG FROM PR_DCH022_01('1001', 'R100000071', '1', $1, NULL,"
                               " $2, '10000', '90001', 'x', '2')"),
                {m_taskDate, outlet});
        };
        // Outlet 1003 is refused with the wrong-outlet text.
        QCOMPARE(sale(QStringLiteral("1003")), QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
        // 1001, the business place every query here uses as the hotel code, is refused the same
        // way.
        QCOMPARE(sale(QStringLiteral("1001")), QStringLiteral("영업장코드이(가) 잘못 입력되었습니다."));
        // Neither refusal left a deferred line or an outlet sale.
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM DC040MS WHERE RSV_NO = 'R100000071'"), QStringList{"0"});
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM IA020MS WHERE BILL_NO = 'R100000071'"), QStringList{"0"});
        // Outlet 3001 is accepted.
        QCOMPARE(sale(QStringLiteral("3001")), QString());
        // One deferred line, raised by outlet 3001 for the 10,000.
        QCOMPARE(
            TestDb::rows("SELECT RAISE_UPJANG_CODE, DEFERED_AMT FROM DC040MS WHERE RSV_NO = 'R100000071'"),
            QStringList{"3001|10000"});
    }

    // Two workstations at once, the second starting a moment after the first and the
    // order swapped every round: whatever lands first, the stay never leaves owing or
    // owed, no payment lands on a cancelled stay, no cash is declared twice.
    void racedWithAnotherWorkstation_data()
    {
        // Each kind pairs the first call with the second in the race below.
        QTest::addColumn<QString>("kind");
        QTest::newRow("payment beside check-out") << "pay";
        QTest::newRow("payment deletion beside check-out") << "delete";
        QTest::newRow("payment beside check-in cancellation") << "cancel";
        QTest::newRow("cash receipt beside cash receipt") << "receipt";
    }
    void racedWithAnotherWorkstation()
    {
        QFETCH(QString, kind);
        // Twelve rounds, so each of the two start orders runs six times.
        constexpr int kRounds = 12;
        // Two independent client-role connections, one per thread, so the calls run in separate
        // transactions.
        std::unique_ptr<Connection> a = workstation(m_session->service());
        std::unique_ptr<Connection> b = workstation(m_session->service());
        // Counts rounds whose end state breaks the rule for the row's kind.
        int wrong = 0;
        QStringList errors;
        // Guards the error list, which both threads append to.
        std::mutex errorsLock;
        for (int round = 0; round < kRounds; ++round) {
            // A new reservation for every round and kind: kind "pay" in round 3 gives R9P0000003.
            // The four kinds start with different letters, so no two rows share a number.
            const QString rsv =
                QStringLiteral("R9%1%2").arg(QChar(kind.at(0).toUpper())).arg(round, 7, 10, QChar(u'0'));
            // A stay in house in the room the receipts bill, arriving and leaving today.
            TestDb::write(
                QStringLiteral(
                    "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE,"
                    " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, MAIN_YN)"
                    " VALUES ('1001', $1, 1, '60707', '경합', 'AU', $2, $2, 'N', 'N')"),
                {rsv, m_taskDate});
            // For every kind but cancel, a 5,000 charge and a 5,000 cash line give a balance of 0
            // before the race. The cancel rounds start with no payment, so any payment row found
            // afterwards came from the race.
            if (kind != u"cancel")
                writeAll(
                    {QStringLiteral("INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
                                    " MENU_CODE, SALE_AMT) VALUES ('1001', $1, 1, $2, 1, 'D3004', 5000)"),
                     QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO,"
                                    " PAY_CODE, PAY_AMT) VALUES ('1001', $1, 1, $2, 1, '110', 5000)")},
                    {rsv, m_taskDate});
            // Each call runs in its own transaction, and the transaction is held open 5 ms more so
            // that the other thread's work overlaps it. It commits only when the procedure
            // returned no error text; a thrown error is rolled back and recorded.
            const auto run = [&](Connection &c, int delayMs,
                                 const std::function<QString(Connection &)> &call) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                const int token = 0;
                try {
                    c.startTransaction(&token);
                    const QString refused = call(c);
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    if (refused.isEmpty())
                        c.commit(&token);
                    else
                        c.rollback(&token);
                } catch (const std::exception &e) {
                    c.rollback(&token);
                    const std::lock_guard<std::mutex> hold(errorsLock);
                    errors << QString::fromUtf8(e.what());
                }
            };
            std::function<QString(Connection &)> first, second;
            if (kind == u"receipt") {
                first = [&](Connection &c) {
                    return approveReceipt(c, rsv, m_taskDate, QStringLiteral("5000"), "11111111");
                };
                second = [&](Connection &c) {
                    return approveReceipt(c, rsv, m_taskDate, QStringLiteral("5000"), "22222222");
                };
            } else {
                first = [&](Connection &c) {
                    return kind == u"delete" ? payCash(c, rsv, m_taskDate, QStringLiteral("5000"),
                                                       QStringLiteral("3"), QStringLiteral("1"))
                                             : payCash(c, rsv, m_taskDate, QStringLiteral("5000"));
                };
                // The opposing call is the cancellation in cancel rounds and the check-out
                // otherwise.
                second = [&](Connection &c) {
                    return kind == u"cancel" ? cancelCheckIn(c, rsv, m_taskDate)
                                             : checkOut(c, rsv, m_taskDate);
                };
            }
            // Even rounds start the payment side at once and the other side 3 ms later; odd rounds
            // swap the delays.
            const bool paymentFirst = round % 2 == 0;
            // The threads capture the round's locals by reference; both are joined before the
            // round ends, so those locals outlive them.
            std::thread ta([&] { run(*a, paymentFirst ? 0 : 3, first); });
            std::thread tb([&] { run(*b, paymentFirst ? 3 : 0, second); });
            ta.join();
            tb.join();
            // One row: OUT_YN, balance, number of payment lines and declared receipt total for the
            // round's stay.
            const QStringList state = TestDb::rows(
                QStringLiteral(
                    "SELECT S.OUT_YN, FN_DCI010_BALANCE('1001', S.RSV_NO, 1),"
                    "       (SELECT COUNT(*) FROM DC030MS P WHERE P.RSV_NO = S.RSV_NO),"
                    "       (SELECT COALESCE(SUM(AGREE_AMT), 0) FROM IA035MS R WHERE R.TRACK_TWO = S.RSV_NO)"
                    "  FROM DA010MS S WHERE S.RSV_NO = '%1'")
                    .arg(rsv));
            const QStringList f = state.value(0).split(u'|');
            // A round is wrong when more than 5,000 was declared in receipts, or when a cancelled
            // stay ('C') still has a payment line, or when a checked-out stay has a non-zero
            // balance.
            if (kind == u"receipt"  ? f.value(3).toLongLong() > 5000
                : kind == u"cancel" ? (f.value(0) == u"C" && f.value(2) != u"0")
                                    : (f.value(0) == u"Y" && f.value(1) != u"0"))
                ++wrong;
            // the stay leaves the room free for the next round
            TestDb::write(
                QStringLiteral("UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = $1 AND OUT_YN = 'N'"), {rsv});
        }
        // No call may throw on either connection.
        QCOMPARE(errors, QStringList());
        // Every round, in both orders, must end in a consistent state.
        QCOMPARE(wrong, 0);
    }
};

// Builds the application object and runs every private slot, each data slot's rows included.
QTEST_MAIN(TestChargeOnce)
#include "tst_chargeonce.moc"
