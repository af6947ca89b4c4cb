// The check-out reversal: a stay that left today found through the departed-guest
// lookup or a jump, reversed with a reason and the operator password, the telephone-link
// servers told; the refusals and the folio as the screen lists it.
#include "LinkServer.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/forms/GridFields.h"
#include "cashier/DCI050.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("admin01"); // 90001 김관리
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// The departed demo stay: 60506 정퇴실, reservation R100000004-1, left on the business date.
QStringList departedStay()
{
    return TestDb::rows(QStringLiteral("SELECT S.OUT_YN, S.MASTER_NO, S.MAIN_YN, S.CHECKOUT_DATE, R.ROOM_STAT"
                                       "  FROM DA010MS S JOIN DZ020MS R ON R.ROOM_NO = S.ROOM_NO"
                                       " WHERE S.RSV_NO = 'R100000004' AND S.MANAGE_NO = 1"));
}

QStringList reversals()
{
    return TestDb::rows(QStringLiteral("SELECT WORK_GUBUN, TASK_DATE, ROOM_NO, REMARKS, U_EMP_NO FROM DC012MH"
                                       " WHERE RSV_NO = 'R100000004' ORDER BY SEQ_NO"));
}

} // namespace

class TestReversal : public ScreenCase
{
    Q_OBJECT

public:
    TestReversal() : ScreenCase({.services = true, .clientIp = QStringLiteral("10.1.2.3")}) {}

private:
    QString m_taskDate;

    std::unique_ptr<TfrmDCI050> openScreen()
    {
        auto s = std::make_unique<TfrmDCI050>();
        showActive(s.get());
        return s;
    }
    // The room typed, F3, and the lookup's first row confirmed.
    void searchRoom(TfrmDCI050 &s, const QString &room)
    {
        ModalScript script;
        typeInto(s.edtSRoomNo, room);
        script.expect(QStringLiteral("TfrmDCH050")).press(QStringLiteral("bbtOK"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        activate(&s);
    }
    // Link server N at a port of this machine (0: one nobody listens on).
    void setLinkServer(int number, int port)
    {
        TestDb::write(QStringLiteral("UPDATE ZX010MS SET ITEM1 = '127.0.0.1', ITEM2 = $1, ITEM3 = '2000'"
                                     " WHERE HEAD = 'DZ001' AND DETAIL = $2"),
                      {QString::number(port), QString::number(number)});
    }

    void setUp() override { m_taskDate = GetTaskDate(); }

private slots:
    // F10 turns the record's pages (기초정보/부가정보), F11 the reservation panel's; each
    // leaves the other's page as it was.
    void pageKeys()
    {
        auto s = openScreen();
        searchRoom(*s, QStringLiteral("60506"));
        QVERIFY(!s->isSearchMode());
        auto *panel = s->findChild<QWidget *>(QStringLiteral("frmDZH030"))
                          ->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(panel);
        QStringList seen;
        for (Qt::Key key : {Qt::Key_F10, Qt::Key_F11, Qt::Key_F10, Qt::Key_F11}) {
            press(s.get(), key);
            seen << QStringLiteral("%1/%2").arg(s->pgcRecord->currentIndex()).arg(panel->currentIndex());
        }
        QCOMPARE(seen, (QStringList{"1/0", "1/1", "0/1", "0/2"}));
    }

    // The departed stay is taken back in house on its own, its room due out again (it
    // leaves today), the reason
    // and the operator recorded; the notice shows; link server 1 is poked and, only when
    // it answered, server 2 (whose exchange then takes the queued wake-up calls).
    void reverseDepartedStay_data()
    {
        QTest::addColumn<bool>("server1Up");
        QTest::newRow("server 1 answers") << true;
        QTest::newRow("server 1 down") << false;
    }
    // The stay's rates read as amounts, with thousands separators.
    void ratesShowAsAmounts()
    {
        TestDb::write(QStringLiteral(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
            " SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, TO_CHAR(D, 'YYYYMMDD'), 120000 FROM DA010MS S"
            " CROSS JOIN LATERAL generate_series(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'),"
            " TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D"
            " WHERE S.ROOM_NO = '60506' AND S.OUT_YN = 'Y' ON CONFLICT DO NOTHING"));
        auto s = openScreen();
        searchRoom(*s, QStringLiteral("60506"));
        QVERIFY(!s->isSearchMode());
        auto *total = s->findChild<TwNumEdit *>(QStringLiteral("nedTotalRate"));
        QVERIFY(total);
        QCOMPARE(total->text(), QStringLiteral("360,000"));
        shoot(*s, QStringLiteral("DCI050-rates"));
    }

    void reverseDepartedStay()
    {
        QFETCH(bool, server1Up);
        LinkServer server1(LinkServer::mode(QStringLiteral("ack")));
        int nobody = 0;
        {
            LinkServer gone(LinkServer::mode(QStringLiteral("ack")));
            nobody = gone.port(); // nobody listens there once it has stopped
        }
        LinkServer server2(LinkServer::exchange(m_session->service()));
        QVERIFY(server1.port() > 0 && server2.port() > 0);
        setLinkServer(1, server1Up ? server1.port() : nobody);
        setLinkServer(2, server2.port());
        m_session->sharedProcs().DataModuleCreate();
        const QString queued =
            QStringLiteral("SELECT COUNT(*) FROM DF910MS WHERE TASK_GUBUN = '3' AND TRANS_STATUS = 'N'");
        QCOMPARE(TestDb::rows(queued), QStringList{QStringLiteral("2")});

        auto s = openScreen();
        searchRoom(*s, QStringLiteral("60506"));
        QVERIFY(!s->isSearchMode());
        QCOMPARE(s->findChild<TwEdit *>(QStringLiteral("edtRoomNo"))->text(), QStringLiteral("60506"));
        QCOMPARE(s->wlbGuestName->text(), QStringLiteral("정퇴실"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("wlbOEmpName")) != nullptr, true);
        QVERIFY(s->bbtSave->isEnabled());
        shoot(*s, QStringLiteral("DCI050-departed"));

        ModalScript script;
        QString caption;
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([&](QDialog &d) {
                caption = d.windowTitle();
                typeInto(d.findChild<QWidget *>(QStringLiteral("edtReason")), QStringLiteral("고객 재입실"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{QStringLiteral("TfrmDZP050"), QStringLiteral("TfrmDZP040")}));
        QCOMPARE(caption, QStringLiteral("퇴실환원 사유를 입력하여 주십시요."));

        QCOMPARE(departedStay(), QStringList{QStringLiteral("N|R100000004-1|N|%1|E").arg(m_taskDate)});
        QCOMPARE(reversals(), QStringList{QStringLiteral("R|%1|60506|고객 재입실|90001").arg(m_taskDate)});
        QVERIFY(s->isSearchMode());
        QVERIFY(!s->bbtSave->isEnabled());
        QVERIFY(s->edtSRoomNo->text().isEmpty());
        QCOMPARE(s->rgrBalance->rowCount(), 0);
        // the work is done: the notice stands still, and the status bar says so too
        QCOMPARE(s->lblDone->text(), QStringLiteral("환원처리가 완료되었습니다."));
        QVERIFY(s->lblDone->isVisible());
        QVERIFY(!s->Timer->isActive());
        QCOMPARE(s->stbMessage->panelText(1), QStringLiteral("환원처리가 완료되었습니다."));
        shoot(*s, QStringLiteral("DCI050-done"));
        // the exchange hands the queued calls over when server 2 is poked
        QTRY_COMPARE(TestDb::rows(queued),
                     QStringList{server1Up ? QStringLiteral("0") : QStringLiteral("2")});
    }

    // The screen comes up with the room field focused: the room typed at once and F3
    // find the stay; after the reversal the field is focused again for the next room.
    void roomFieldTakesTheFirstKeystroke()
    {
        auto s = openScreen();
        ModalScript script;
        script.expect(QStringLiteral("TfrmDCH050")).press(QStringLiteral("bbtOK"));
        typeToActiveWindow(QStringLiteral("60506"));
        pressInActiveWindow(Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        activate(s.get());
        QCOMPARE(s->edtSRoomNo->text(), QStringLiteral("60506"));
        QVERIFY(!s->isSearchMode());
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                typeInto(d.findChild<QWidget *>(QStringLiteral("edtReason")), QStringLiteral("재입실"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kPassword);
        pressInActiveWindow(Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        activate(s.get());
        QCOMPARE(QApplication::focusWidget(), s->edtSRoomNo);
    }

    // A cashier whose right is taken from him is refused after his password; the reason
    // he typed is offered again, and his supervisor's password then reverses the stay.
    void refusedRightKeepsTheReason()
    {
        auto s = openScreen();
        searchRoom(*s, QStringLiteral("60506"));
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                typeInto(d.findChild<QWidget *>(QStringLiteral("edtReason")), QStringLiteral("고객 재입실"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, QStringLiteral("cash03")); // 90003 박지훈
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 QStringLiteral("박지훈님은 '퇴실환원[DCI050]' 프로그램의 권한이 없습니다."));
        QCOMPARE(reversals(), QStringList());
        QVERIFY(!s->isSearchMode());

        QString offered;
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([&](QDialog &d) { offered = d.findChild<QLineEdit *>(QStringLiteral("edtReason"))->text(); })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kPassword);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(offered, QStringLiteral("고객 재입실"));
        QCOMPARE(reversals(), QStringList{QStringLiteral("R|%1|60506|고객 재입실|90001").arg(m_taskDate)});
    }

    // Stays that cannot be reversed: in house or cancelled (loaded, the save disabled),
    // and one that left on an earlier day (no reason asked).
    void refusals_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("onLoad");
        QTest::addColumn<QString>("onSave");
        QTest::newRow("in house") << "UPDATE DA010MS SET OUT_YN = 'N' WHERE RSV_NO = 'R100000004'"
                                  << "현재 재실중인 객실입니다."
                                  << "";
        QTest::newRow("cancelled") << "UPDATE DA010MS SET OUT_YN = 'C' WHERE RSV_NO = 'R100000004'"
                                   << "등록취소된 객실입니다."
                                   << "";
        QTest::newRow("left yesterday")
            << "UPDATE DA010MS SET CHECKOUT_DATE = TO_CHAR(TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD')"
               " WHERE RSV_NO = 'R100000004'"
            << ""
            << "금일 퇴실한 객실에 한해서만 퇴실환원이 가능합니다.";
    }
    void refusals()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, onLoad);
        QFETCH(QString, onSave);
        TestDb::write(fixture);
        const QStringList before = departedStay();
        auto s = openScreen();
        ModalScript script;
        typeInto(s->edtSRoomNo, QStringLiteral("60506"));
        // the departures' list starts from the accounting period's first day: one who left
        // on the last day of the period before is found from his departure on
        const QString left = departedStay().value(0).section(u'|', 3, 3);
        script.expect(QStringLiteral("TfrmDCH050"))
            .run([left](QDialog &d) {
                auto *from = d.findChild<TwMaskEdit *>(QStringLiteral("medDateFrom"));
                if (from->value() > left) {
                    from->setValue(left);
                    press(&d, Qt::Key_F3);
                }
            })
            .press(QStringLiteral("bbtOK"));
        if (!onLoad.isEmpty())
            script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F3);
        activate(s.get());
        QVERIFY(!s->isSearchMode());
        QCOMPARE(s->bbtSave->isEnabled(), onLoad.isEmpty());
        if (!onSave.isEmpty())
            script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(1), QStringList{onLoad.isEmpty() ? onSave : onLoad});
        QCOMPARE(departedStay(), before);
        QCOMPARE(reversals(), QStringList());
    }

    // While the night audit of the business place runs, nothing is reversed (the
    // procedure refuses it too, whoever calls it).
    void nightAuditRefuses()
    {
        auto s = openScreen();
        searchRoom(*s, QStringLiteral("60506"));
        const QStringList before = departedStay();
        startAudit();
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{kNightAudit});
        QCOMPARE(departedStay(), before);
        QCOMPARE(before.value(0).left(2), QStringLiteral("Y|"));
        // an operator who may reverse, refused by the lock
        m_session->proveOperator(QStringLiteral("admin01"));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT AERROR_MSG FROM PR_DCI050_01('%1', '1001', 'R100000004', '1',"
                                        " 'x', '90001', '10.1.2.3')")
                             .arg(m_taskDate))
                .value(0),
            kNightAudit);
    }

    // Reopened with a reservation and a management number, the stay loads without the
    // lookup; the word field shows the reservation number without its prefix and zeros.
    void jumpLoadsStay()
    {
        JumpDCI050Param1 = QStringLiteral("R100000004");
        JumpDCI050Param2 = QStringLiteral("1");
        ModalScript script;
        auto s = openScreen();
        QTRY_VERIFY(!s->isSearchMode());
        QCOMPARE(script.dialogs(), QStringList());
        QCOMPARE(s->edtSRoomNo->text(), QStringLiteral("4"));
        QCOMPARE(s->wlbGuestName->text(), QStringLiteral("정퇴실"));
        QCOMPARE(s->StayRsvNo(), QStringLiteral("R100000004"));
        QVERIFY(JumpDCI050Param1.isEmpty() && JumpDCI050Param2.isEmpty());
    }

    // The folio lists charges, posts and payments by business date and sequence (not by
    // their text), each with its kind's colours and the clerk; the footer sums them.
    void folioInPostingOrder()
    {
        const QString d1 = shifted(m_taskDate, -2), d2 = shifted(m_taskDate, -1);
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,"
                " U_EMP_NO, U_DATE) VALUES"
                " ('1001', 'R100000004', 1, $1, 2, 'D1001', 200000, '90002', TO_TIMESTAMP($3, 'YYYYMMDDHH24')),"
                " ('1001', 'R100000004', 1, $2, 1, 'D1001', 200000, '90002', TO_TIMESTAMP($4, 'YYYYMMDDHH24')),"
                " ('1001', 'R100000004', 1, $1, 1, 'D1007', 15000, '90002', TO_TIMESTAMP($5, 'YYYYMMDDHH24'))"),
            {d1, d2, d1 + "10", d2 + "10", d1 + "09"});
        TestDb::write(
            QStringLiteral("INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE,"
                           " PAY_AMT, RAISE_GUBUN, REFERENCE, U_EMP_NO) VALUES"
                           " ('1001', 'R100000004', 1, $1, 1, '115', 415000, '30', 'ref', '90001')"),
            {m_taskDate});
        auto s = openScreen();
        searchRoom(*s, QStringLiteral("60506"));
        QList<int> cols;
        for (const char16_t *field :
             {u"AMOUNT", u"TASK_GUBUN", u"TASK_DATE", u"SEQ_NO", u"BACK_COLOR", u"EMP_NAME"})
            cols << GridColumn(*s->rgrBalance, field);
        QCOMPARE(gridRows(s->rgrBalance, cols),
                 (QStringList{QStringLiteral("15000|1|%1|1|16777215|이수진").arg(d1),
                              QStringLiteral("200000|1|%1|2|16777215|이수진").arg(d1),
                              QStringLiteral("200000|1|%1|1|16777215|이수진").arg(d2),
                              QStringLiteral("-415000|3|%1|1|13434879|김관리").arg(m_taskDate)}));
        QCOMPARE(s->rgrBalance->cells(GridColumn(*s->rgrBalance, u"ITEM_NAME"), 3),
                 QStringLiteral("정산 - 현금예약금"));
        QCOMPARE(s->rgrBalance->footerValue(GridColumn(*s->rgrBalance, u"AMOUNT")).toString(),
                 QStringLiteral("0"));
        shoot(*s, QStringLiteral("DCI050-folio"));
    }

    // Colours that are not colour numbers are reported once per fill, never while painting.
    void badColoursReportedOnce()
    {
        TestDb::write(
            QStringLiteral("UPDATE ZX010MS SET ITEM1 = '연두' WHERE HEAD = 'DC001' AND DETAIL = '1'"));
        TestDb::write(QStringLiteral(
                          "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,"
                          " SALE_AMT) VALUES ('1001', 'R100000004', 1, $1, 1, 'D1001', 1000),"
                          " ('1001', 'R100000004', 1, $1, 2, 'D1007', 2000)"),
                      {m_taskDate});
        auto s = openScreen();
        ModalScript script;
        typeInto(s->edtSRoomNo, QStringLiteral("60506"));
        script.expect(QStringLiteral("TfrmDCH050")).press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(s.get(), Qt::Key_F3);
        activate(s.get());
        s->rgrBalance->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown().mid(1),
            QStringList{QStringLiteral("항목별 색상이 설정되어 있지 않습니다. [DC001.ITEM1, DC001.ITEM2]")});
        QCOMPARE(s->rgrBalance->rowCount(), 2);
    }
};

QTEST_MAIN(TestReversal)
#include "tst_reversal.moc"
