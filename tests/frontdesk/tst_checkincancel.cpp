// The check-in cancellation as the registration edit runs it: the refusals in their
// order, the coupon warning, the main-room question, the reason and the password, and
// what the cancellation leaves in the database (the stay kept for re-check-in, the room
// vacant, the group and routing released, the reservation's count).
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "frontdesk/DAI020Cancel.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kMainRoomQuestion = QStringLiteral(
    "메인객실입니다.\r\r메인객실의 등록취소 시 관련객실들과의 연결이 해제됩니다.\r\r계속하시겠습니까?");
const QString kCoupon =
    QStringLiteral("쿠폰발생 내역이 있습니다. 등록취소가 되는 경우 기존 쿠폰은 사용이 불가합니다.");

using TestDb::rows;

// Everything a cancellation may touch for the 부산산악회 group and 60201.
QStringList snapshot()
{
    return rows("SELECT concat_ws('|', ROOM_NO, MANAGE_NO, OUT_YN, MASTER_NO, MAIN_YN) FROM DA010MS"
                " WHERE RSV_NO IN ('R100000001', 'R100000003') ORDER BY RSV_NO, MANAGE_NO") +
           rows("SELECT concat_ws('|', ROOM_NO, ROOM_STAT) FROM DZ020MS"
                " WHERE ROOM_NO IN ('60201', '60302', '60303', '60304') ORDER BY ROOM_NO") +
           rows("SELECT concat_ws('|', 'routing', MANAGE_NO, MENU_CODE, TO_MANAGE_NO) FROM DA050DT"
                " WHERE RSV_NO = 'R100000003' ORDER BY MANAGE_NO, MENU_CODE") +
           rows(
               "SELECT concat_ws('|', 'main', MASTER_NO, ROOM_NO) FROM DA020MS WHERE MASTER_NO = 'M100000001'") +
           rows("SELECT concat_ws('|', 'kept', MANAGE_NO, HIST_SEQ, TASK_REASON, RECHECKIN_YN, CANCEL_EMP_NO)"
                " FROM DA010MH WHERE RSV_NO = 'R100000003' ORDER BY MANAGE_NO, HIST_SEQ");
}

// The reason and the operator, as the clerk answers them.
void answerReasonAndPassword(ModalScript &script, const QString &reason = QStringLiteral("객실 착오 입실"))
{
    script.expect("TfrmDZP050")
        .run([reason](QDialog &d) { typeInto(d.findChild<QWidget *>("edtReason"), reason); })
        .press("bbtOK");
    script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
}

} // namespace

class TestCheckInCancel : public ScreenCase
{
    Q_OBJECT

public:
    TestCheckInCancel()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUp() override { m_taskDate = GetTaskDate(); }

private slots:
    // A related room of the group: no question; the stay is kept for re-check-in with the
    // clerk's reason, its routing to the main room goes, the room is vacant and the rest
    // of the group stays as it was. What may stand beside the stay and does not block:
    // a deposit refunded to 0, a cash receipt of another day; coupons only warn.
    void cancelRelatedRoom_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("coupon");
        QTest::newRow("nothing posted") << QString() << false;
        QTest::newRow("deposit and its refund")
            << "INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT)"
               " VALUES ('1001', 'R100000003', 2, $1, 1, '21', '110', 50000),"
               "        ('1001', 'R100000003', 2, $1, 2, '21', '110', -50000)"
            << false;
        QTest::newRow("cash receipt of the day before")
            << "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT)"
               " VALUES (TO_CHAR(TO_DATE($1, 'YYYYMMDD') - 1, 'YYYYMMDD'), '1001', '01', '60303', 1, 'R100000003', 30000)"
            << false;
        QTest::newRow("coupon issued")
            << "INSERT INTO DA091MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, COUPON_NO)"
               " VALUES ('R100000003', 1, '1001', $1, '261213000001')"
            << true;
    }
    void cancelRelatedRoom()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, coupon);
        if (!fixture.isEmpty())
            TestDb::write(fixture, {m_taskDate});
        ModalScript script;
        if (coupon)
            script.answer("Ok", "QMessageBox");
        answerReasonAndPassword(script);
        script.answer("bbtOk", kInfo);
        QVERIFY(RunCheckInCancel(nullptr, "1001", "R100000003", "2"));
        QCOMPARE(script.pending(), 0);
        QStringList shown = {QStringLiteral("60303호는 등록취소되었습니다.")};
        if (coupon)
            shown.prepend(kCoupon);
        QCOMPARE(script.shown().filter(QRegularExpression("쿠폰|등록취소되었")), shown);
        QCOMPARE(snapshot(), (QStringList{
                                 "60201|1|N|R100000001-1|N",
                                 "60302|1|N|M100000001|Y",
                                 "60303|2|C|R100000003-2|N",
                                 "60304|3|N|M100000001|N",
                                 "60201|F",
                                 "60302|F",
                                 "60303|V",
                                 "60304|F",
                                 "main|M100000001|60302",
                                 "kept|2|1|객실 착오 입실|N|90002",
                             }));
        // kept as it stood, with the two routings to the main room it had
        QCOMPARE(
            rows("SELECT concat_ws('|', ROOM_NO, MASTER_NO, MAIN_YN, OUT_YN,"
                 " jsonb_array_length(KEPT_ROWS -> 'DA050DT')) FROM DA010MH WHERE RSV_NO = 'R100000003'"),
            QStringList{"60303|M100000001|N|N|2"});
    }

    // The main room asks first; Yes releases the related rooms, which stand alone under
    // their own numbers, and the group's main-room link goes.
    void cancelMainRoom()
    {
        ModalScript script;
        script.answer("bbtYes", kAsk);
        answerReasonAndPassword(script, QStringLiteral("단체 일정 변경"));
        script.answer("bbtOk", kInfo);
        QVERIFY(RunCheckInCancel(nullptr, "1001", "R100000003", "1"));
        QCOMPARE(script.shown().value(0), kMainRoomQuestion);
        QCOMPARE(snapshot(), (QStringList{
                                 "60201|1|N|R100000001-1|N",
                                 "60302|1|C|R100000003-1|N",
                                 "60303|2|N|R100000003-2|N",
                                 "60304|3|N|R100000003-3|N",
                                 "60201|F",
                                 "60302|V",
                                 "60303|F",
                                 "60304|F",
                                 "kept|1|1|단체 일정 변경|N|90002",
                             }));
    }

    // Each refusal shows its text and leaves the database as it was: the group master
    // record before anything else, a stay of an earlier day, the night audit, a balance,
    // a cash receipt of the check-in day, No to the main-room question, a cancelled
    // reason or password.
    void refused_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("manageNo");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("answers"); // dialog=button, in order
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("group master record") << "R100000003"
                                             << "0" << QString() << QStringList{kError + "=bbtOk"}
                                             << QStringList{"Group Master는 등록취소를 할 수 없습니다."};
        QTest::newRow("checked in the day before")
            << "R100000001"
            << "1" << QString() << QStringList{kError + "=bbtOk"}
            << QStringList{"등록취소를 할 수 없는 객실입니다.\r\r금일 이전에 입실한 객실입니다."};
        QTest::newRow("night audit running")
            << "R100000003"
            << "2"
            << "INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START) VALUES ('1001', $1, 'Y')"
               " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'"
            << QStringList{kError + "=bbtOk"} << QStringList{NightAuditLockText};
        QTest::newRow("balance")
            << "R100000003"
            << "2"
            << "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
               " VALUES ('1001', 'R100000003', 2, $1, 1, 'D3001', 12000)"
            << QStringList{kError + "=bbtOk"}
            << QStringList{"60303(호)의 밸런스가 0이 아닙니다.\r\r등록취소를 할 수 없습니다."};
        QTest::newRow("outlet charge to the room")
            << "R100000003"
            << "2"
            << "INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, DEFERED_AMT)"
               " VALUES ('1001', 'R100000003', 2, $1, 1, 45000, 45000)"
            << QStringList{kError + "=bbtOk"}
            << QStringList{"60303(호)의 밸런스가 0이 아닙니다.\r\r등록취소를 할 수 없습니다."};
        QTest::newRow("cash receipt of the check-in day")
            << "R100000003"
            << "2"
            << "INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT)"
               " VALUES ($1, '1001', '01', '60303', 1, 'R100000003', 30000)"
            << QStringList{kError + "=bbtOk"}
            << QStringList{
                   "60303(호)의 현금영수증 발행 내역있습니다.현금영수증 발행 취소후 등록취소 바랍니다."};
        QTest::newRow("main room, No")
            << "R100000003"
            << "1" << QString() << QStringList{kAsk + "=bbtNo"} << QStringList{kMainRoomQuestion};
        QTest::newRow("reason cancelled")
            << "R100000003"
            << "2" << QString() << QStringList{"TfrmDZP050=bbtClose"} << QStringList{QString()};
        QTest::newRow("password cancelled")
            << "R100000003"
            << "2" << QString() << QStringList{"TfrmDZP050=reason", "TfrmDZP040=bbtClose"}
            << QStringList{QString(), QString()};
    }
    void refused()
    {
        QFETCH(QString, rsvNo);
        QFETCH(QString, manageNo);
        QFETCH(QString, fixture);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        if (!fixture.isEmpty())
            TestDb::write(fixture, {m_taskDate});
        const QStringList before = snapshot();
        ModalScript script;
        for (const QString &a : answers) {
            const QString dialog = a.section(u'=', 0, 0), button = a.section(u'=', 1);
            if (button == u"reason")
                script.expect(dialog)
                    .run([](QDialog &d) { typeInto(d.findChild<QWidget *>("edtReason"), "사유"); })
                    .press("bbtOK");
            else
                script.answer(button, dialog);
        }
        QVERIFY(!RunCheckInCancel(nullptr, "1001", rsvNo, manageNo));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().size(), shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (!shown.at(i).isEmpty())
                QCOMPARE(script.shown().at(i), shown.at(i));
        QCOMPARE(snapshot(), before);
    }

    // The server refuses what changed after the clerk's checks: a charge posted on
    // another workstation meanwhile rolls the cancellation back with its text.
    void chargePostedMeanwhile()
    {
        const QStringList before = snapshot();
        ModalScript script;
        script.expect("TfrmDZP050")
            .run([this](QDialog &d) {
                typeInto(d.findChild<QWidget *>("edtReason"), "객실 착오 입실");
                TestDb::write(
                    "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
                    " SALE_AMT) VALUES ('1001', 'R100000003', 2, $1, 1, 'D3001', 8000)",
                    {m_taskDate});
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("bbtOk", kError);
        QVERIFY(!RunCheckInCancel(nullptr, "1001", "R100000003", "2"));
        QCOMPARE(
            script.lastShown(),
            QStringLiteral(
                "오류가 발생되었습니다.\r\r60303(호)의 밸런스가 0이 아닙니다.\r\r등록취소를 할 수 없습니다."));
        QCOMPARE(snapshot(), before);
    }

    // What the cancellation sends is the stored registration's (coupon quantity and
    // coupon member), and the e-mail notice of the cancellation goes to the stay's
    // stored address, keyed by the stay.
    void sendsStoredValues()
    {
        TestDb::write("UPDATE DA010MS SET AREA_CODE = '2', ACCEPT_MEMBER_NO = '7000000001'"
                      " WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 2");
        TestDb::write("INSERT INTO DA020DT (UPJANG_CODE, RSV_NO, MANAGE_NO, EMAIL, TASK_DATE, ROOM_NO)"
                      " VALUES ('1001', 'R100000003', 2, 'guest@example.com', $1, '60303')",
                      {m_taskDate});
        ModalScript script;
        answerReasonAndPassword(script);
        script.answer("bbtOk", kInfo);
        QVERIFY(RunCheckInCancel(nullptr, "1001", "R100000003", "2"));
        QCOMPARE(
            rows("SELECT concat_ws('|', ROOM_NO, AREA_CODE, ACCEPT_MEMBER_NO, CANCEL_EMAIL, CANCEL_SEND_YN)"
                 " FROM DA010MH WHERE RSV_NO = 'R100000003'"),
            QStringList{"60303|2|7000000001|guest@example.com|N"});
        // the check-in notice of a stay that is gone is not sent; it is kept for re-check-in
        QCOMPARE(rows("SELECT COUNT(*) FROM DA020DT WHERE RSV_NO = 'R100000003'"), QStringList{"0"});
        QCOMPARE(
            rows(
                "SELECT jsonb_array_length(KEPT_ROWS -> 'DA020DT') FROM DA010MH WHERE RSV_NO = 'R100000003'"),
            QStringList{"1"});
    }

private:
    QString m_taskDate;
};

QTEST_MAIN(TestCheckInCancel)
#include "tst_checkincancel.moc"
