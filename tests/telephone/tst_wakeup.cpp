// Wake-up calls: the popup in both modes, the wake-up screen's list, save, poke and
// forced send, against the real server and the telephone-link simulator.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "LinkServer.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/PopupWrappers.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "telephone/DFH010.h"
#include "telephone/DFI010.h"
#include "telephone/Telephone.h"
#include "app/base/ScreenRegistry.h"

#include <QLineEdit>
#include <QProcess>
#include <QLatin1String>
#include <QDate>
#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kBadTime = QStringLiteral("발생시간이(가) 잘못 입력되었습니다.");

TRealGrid *grid(QWidget &w)
{
    return w.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
}

void typeCell(TRealGrid *g, int col, int row, const QString &text)
{
    clickCell(g, col, row);
    typeKeys(text, g);
    g->commitEditor();
}

// The wake-up rows: "room|time|sent|stay" in room order.
QStringList queued()
{
    return TestDb::rows(QStringLiteral(
        "SELECT SUBSTR(DATA, 8, 5), SUBSTR(DATA, 17, 4), TRANS_STATUS, RSV_NO || '-' || MANAGE_NO, I_EMP_NO"
        " FROM DF910MS WHERE TASK_GUBUN = '3' ORDER BY 1, TASK_DATE, SEQ"));
}

// The business date of 1001, which the template takes from the server's clock when it is built.
QString g_day;

void queueCall(const QString &room, const QString &time, const QString &rsvNo, const QString &manageNo,
               const QString &sent = QStringLiteral("N"))
{
    TestDb::write(QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')")); // as a confirmed operator
    TestDb::write(QStringLiteral("SELECT PR_DFI010_01($5, $1, $2, '1001', $3, $4, 'N', '90001', '10.0.0.1')"),
                  {room, time, rsvNo, manageNo, g_day});
    if (sent == QLatin1String("Y"))
        TestDb::write(QStringLiteral("UPDATE DF910MS SET TRANS_STATUS = 'Y' WHERE SUBSTR(DATA, 8, 5) = $1"),
                      {room});
}

} // namespace

class TestWakeUp : public ScreenCase
{
    Q_OBJECT

private:
    // Points telephone-link server 2 (the wake-up calls') at a port of this machine; the
    // shared procedures read the endpoints when they are created.
    void setLinkServer2(int port)
    {
        TestDb::write(QStringLiteral("UPDATE ZX010MS SET ITEM1 = '127.0.0.1', ITEM2 = $1, ITEM3 = '2000'"
                                     " WHERE HEAD = 'DZ001' AND DETAIL = '2'"),
                      {QString::number(port)});
        m_session->sharedProcs().DataModuleCreate();
    }

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerTelephoneScreens(registry);
    }
    void setUp() override
    {
        g_day = TestDb::adminExec(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
                                  m_session->service());
        OperatorEmpNo.clear();
        ClientIP = QStringLiteral("10.1.2.3");
        MorningCall.clear();
        CIRoomList.clear();
        TestDb::write(QStringLiteral("DELETE FROM DF910MS")); // the demo's calls
    }
    void tearDown() override
    {
        MorningCall.clear();
        CIRoomList.clear();
    }

private slots:
    // ---- the popup in check-in mode ----

    // The screen's room first from MorningCall, then the rooms added with it; OK
    // hands the times back by position and writes nothing; an invalid time is refused.
    void checkInModeFillsSharedRecords()
    {
        MorningCall.GUEST_NAME = QStringLiteral("홍길동");
        MorningCall.CALL_TIME = QStringLiteral("0600");
        CIRoomList = {TCIRoomInfo{}, TCIRoomInfo{}};
        CIRoomList[0].ROOM_NO = QStringLiteral("60202");
        CIRoomList[0].GUEST_NAME = QStringLiteral("동반1");
        CIRoomList[1].ROOM_NO = QStringLiteral("60203");
        CIRoomList[1].GUEST_NAME = QStringLiteral("동반2");
        ModalScript script;
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([](QDialog &d) {
                QCOMPARE(d.windowTitle(), QStringLiteral("모닝콜 등록"));
                QCOMPARE(gridRows(grid(d), {0, 1, 2}),
                         (QStringList{"60201|홍길동|0600", "60202|동반1|", "60203|동반2|"}));
                // the time reads as a time; the four digits stay what is stored and typed
                QCOMPARE(grid(d)->model()->index(0, 2).data().toString(), QStringLiteral("06:00"));
                // and while it is typed
                clickCell(grid(d), 2, 0);
                typeKeys(QStringLiteral("063"), grid(d));
                auto *editor = qobject_cast<QLineEdit *>(grid(d)->editorWidget());
                QVERIFY(editor);
                QCOMPARE(editor->displayText(), QStringLiteral("06:3 "));
                typeKeys(QStringLiteral("0"), grid(d));
                QCOMPARE(editor->displayText(), QStringLiteral("06:30"));
                shoot(d, QStringLiteral("DFH010_typing"));
                grid(d)->commitEditor();
                QCOMPARE(grid(d)->cellValue(2, 0), QStringLiteral("0630"));
                typeCell(grid(d), 2, 1, QStringLiteral("2460"));
                typeCell(grid(d), 2, 2, QStringLiteral("0700"));
                shoot(d, QStringLiteral("DFH010_checkin"));
            })
            .press(QStringLiteral("bbtOK"))
            .run([](QDialog &d) {
                QCOMPARE(grid(d)->row(), 1); // the cursor on the refused time
                typeCell(grid(d), 2, 1, QStringLiteral("0645"));
            })
            .press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        OpenMorningCall(QStringLiteral("60201"), QStringLiteral("홍길동"), false);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDFH010", kError}));
        QCOMPARE(script.lastShown(), kBadTime);
        QCOMPARE(MorningCall.ROOM_NO, QStringLiteral("60201"));
        QCOMPARE(MorningCall.CALL_TIME, QStringLiteral("0630"));
        QCOMPARE(CIRoomList[0].CALL_TIME, QStringLiteral("0645"));
        QCOMPARE(CIRoomList[1].CALL_TIME, QStringLiteral("0700"));
        QCOMPARE(queued(), QStringList{});
    }

    // The check-in writes the call in the transaction that registers the room: the
    // registration written earlier in it is seen; a room not in house is refused.
    void checkInTransactionQueuesItsCall()
    {
        // the check-in's operator, confirmed on the session
        TestDb::adminExec(QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')"), m_session->service());
        QCOMPARE(
            TestDb::adminExec(
                QStringLiteral(
                    "BEGIN;"
                    "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, OUT_YN)"
                    " VALUES ('1001', 'R100000009', 1, '60210', '신규', 'N');"
                    "SELECT PR_DFI010_01('%1', '60210', '0615', '1001', 'R100000009', '1', 'Y', '90001', '10.0.0.1');"
                    "COMMIT;")
                    .arg(g_day),
                m_session->service()),
            QString());
        QCOMPARE(queued(), QStringList{"60210|0615|N|R100000009-1|90001"});
        QCOMPARE(TestDb::adminExec(QStringLiteral("SELECT PR_DFI010_01('%1', '60211', '0615', '1001',"
                                                  " 'R100000009', '1', 'Y', '90001', '10.0.0.1')")
                                       .arg(g_day),
                                   m_session->service()),
                 QStringLiteral("재실중인 객실이 아닙니다. (60211)"));
    }

    // ---- the popup in in-house mode ----

    // The stay and the in-house rooms of its group with their last call; rows left
    // empty (or one blank) are not written; a changed call replaces the queued one.
    void inHouseModeQueuesAndReplaces()
    {
        queueCall(QStringLiteral("60303"), QStringLiteral("0500"), QStringLiteral("R100000003"),
                  QStringLiteral("2"));
        ModalScript script;
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([](QDialog &d) {
                QCOMPARE(d.findChild<TwLabel *>(QStringLiteral("wlbGuestName"))->text(),
                         QStringLiteral("박산악"));
                QStringList rows = gridRows(grid(d), {0, 1, 2, 3});
                QCOMPARE(rows, (QStringList{"60302|박산악||", "60303|이등산||0500", "60304|최정상||"}));
                QVERIFY(!grid(d)->cellValue(4, 1).isEmpty());
                typeCell(grid(d), 2, 0, QStringLiteral("0700"));
                typeCell(grid(d), 2, 1, QStringLiteral("0715"));
                typeCell(grid(d), 2, 2, QStringLiteral(" "));
                shoot(d, QStringLiteral("DFH010_inhouse"));
            })
            .press(QStringLiteral("bbtOK"));
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
            .press(QStringLiteral("bbtOK"));
        OpenMorningCall(QStringLiteral("60302"), {}, true);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(queued(),
                 (QStringList{"60302|0700|N|R100000003-1|90001", "60303|0715|N|R100000003-2|90001"}));
        QCOMPARE(TestDb::adminExec(
                     QStringLiteral("SELECT U_EMP_NO || '/' || U_IP FROM DF910MS WHERE DATA LIKE '%60303%'"),
                     m_session->service()),
                 QStringLiteral("90001/local"));
    }

    // A call queued the day before and not sent yet, changed on this business date: it
    // is queued on this date by the clerk who changed it, so this date's list shows it.
    void callChangedOnALaterDate()
    {
        const QString dayBefore = QDate::fromString(g_day, QStringLiteral("yyyyMMdd"))
                                      .addDays(-1)
                                      .toString(QStringLiteral("yyyyMMdd"));
        TestDb::write(
            QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90002')")); // as a confirmed operator
        // queued while the day before was the business date
        TestDb::write(QStringLiteral("UPDATE DZ010MS SET TASK_DATE = $1 WHERE UPJANG_CODE = '1001'"),
                      {dayBefore});
        TestDb::write(
            QStringLiteral("SELECT PR_DFI010_01($1, '60303', '0500', '1001', 'R100000003', '2', 'N',"
                           " '90002', '10.0.0.1')"),
            {dayBefore});
        TestDb::write(QStringLiteral("UPDATE DZ010MS SET TASK_DATE = $1 WHERE UPJANG_CODE = '1001'"),
                      {g_day});
        ModalScript script;
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([](QDialog &d) { typeCell(grid(d), 2, 1, QStringLiteral("0715")); })
            .press(QStringLiteral("bbtOK"));
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
            .press(QStringLiteral("bbtOK"));
        OpenMorningCall(QStringLiteral("60302"), {}, true);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT concat_ws('|', TASK_DATE, SUBSTR(DATA, 8, 5), SUBSTR(DATA, 17, 4),"
                     " TRANS_STATUS, I_EMP_NO) FROM DF910MS WHERE TASK_GUBUN = '3'")),
                 QStringList{g_day + QStringLiteral("|60303|0715|N|90001")});
        TfrmDFI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrGrid, {0, 1, 2}), QStringList{"60303|0715|N"});
    }

    // An invalid time in the in-house popup is never queued; the popup stays open.
    // The call is queued on the business date of the stay's place as the server reads it:
    // a workstation still on the day before is refused and nothing is queued; one whose
    // own place is already a day on queues it on the stay's place's date. Called as the
    // workstation's role over the network.
    void callQueuedOnThePlacesBusinessDate_data()
    {
        QTest::addColumn<int>("daysFromBusinessDate");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the business date") << 0 << QString();
        QTest::newRow("the day before")
            << -1 << QStringLiteral("영업일자가 변경되었습니다. 다시 조회하여 주십시요.");
        QTest::newRow("a week before")
            << -7 << QStringLiteral("영업일자가 변경되었습니다. 다시 조회하여 주십시요.");
        QTest::newRow("the day after") << 1 << QString();
    }
    void callQueuedOnThePlacesBusinessDate()
    {
        QFETCH(int, daysFromBusinessDate);
        QFETCH(QString, refusal);
        const QString sent = QDate::fromString(g_day, QStringLiteral("yyyyMMdd"))
                                 .addDays(daysFromBusinessDate)
                                 .toString(QStringLiteral("yyyyMMdd"));
        auto c =
            TestDb::clientConnection(TestDb::tcpService(m_session->service()), QStringLiteral("front02"));
        DataSet ds;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_DFI010_01($1, '60303', '0500', '1001', 'R100000003', '2',"
                    " 'N', NULL, 'x')"),
                {sent}, &ds);
        QCOMPARE(ds.value(0, 0), refusal);
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT TASK_DATE, SUBSTR(DATA, 8, 5) FROM DF910MS WHERE TASK_GUBUN = '3'")),
                 refusal.isEmpty() ? QStringList{g_day + QStringLiteral("|60303")} : QStringList());
    }

    void inHouseModeRefusesInvalidTime()
    {
        ModalScript script;
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([](QDialog &d) { typeCell(grid(d), 2, 0, QStringLiteral("0760")); })
            .press(QStringLiteral("bbtOK"))
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press(QStringLiteral("bbtClose"));
        script.answer(QStringLiteral("bbtOk"), kError);
        OpenMorningCall(QStringLiteral("60201"), {}, true);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDFH010", kError}));
        QCOMPARE(script.lastShown(), kBadTime);
        QCOMPARE(queued(), QStringList{});
    }

    // ---- the wake-up screen ----

    // The list of the date (this business place only), a new call saved, the link
    // poked: the simulator marks the queued calls sent and the refreshed list shows it.
    void screenSavesAndPokes()
    {
        LinkServer link(LinkServer::exchange(m_session->service()));
        QVERIFY(link.port() > 0);
        setLinkServer2(link.port());
        queueCall(QStringLiteral("60302"), QStringLiteral("0630"), QStringLiteral("R100000003"),
                  QStringLiteral("1"), "Y");
        TestDb::write(
            QStringLiteral(
                "INSERT INTO DF910MS (TASK_DATE, TASK_GUBUN, SEQ, UPJANG_CODE, RSV_NO, MANAGE_NO, DATA)"
                " VALUES ($1, '3', 90, '1003', '9900080001', 1, 'WAKEUP 30201 AT 0550')"),
            {g_day});
        ModalScript script;
        TfrmDFI010 s;
        showActive(&s);
        QCOMPARE(s.medTaskDate->value(), g_day);
        press(&s, Qt::Key_F3);
        QCOMPARE(gridRows(s.rgrGrid, {0, 1, 2}), QStringList{"60302|0630|Y"});
        press(&s, Qt::Key_F4);
        typeInto(s.edtRoomNo, QStringLiteral("60201"));
        typeInto(s.medTaskTime, QStringLiteral("0645"));
        s.edtRoomNo->setFocus();
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
            .press(QStringLiteral("bbtOK"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP040"});
        QCOMPARE(queued(), (QStringList{"30201|0550|Y|9900080001-1|", "60201|0645|Y|R100000001-1|90001",
                                        "60302|0630|Y|R100000003-1|90001"}));
        QCOMPARE(gridRows(s.rgrGrid, {0, 1, 2}), (QStringList{"60201|0645|Y", "60302|0630|Y"}));
        shoot(s, QStringLiteral("DFI010"));

        // a changed time replaces the call, never a second one beside it
        queueCall(QStringLiteral("60201"), QStringLiteral("0800"), QStringLiteral("R100000001"),
                  QStringLiteral("1"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DF910MS WHERE DATA LIKE 'WAKEUP 60201%'")),
                 QStringList{"2"}); // the sent one stays as the exchange's record
        queueCall(QStringLiteral("60201"), QStringLiteral("0815"), QStringLiteral("R100000001"),
                  QStringLiteral("1"));
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT STRING_AGG(SUBSTR(DATA, 17, 4) || TRANS_STATUS, ',' ORDER BY SEQ)"
                                    " FROM DF910MS WHERE DATA LIKE 'WAKEUP 60201%'")),
                 QStringList{"0645Y,0815N"});
    }

    // The link server not answering: the rows stay queued and the clerk is told.
    void screenReportsLinkDown()
    {
        setLinkServer2(1); // nothing listens there
        ModalScript script;
        TfrmDFI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(s.edtRoomNo, QStringLiteral("60405"));
        typeInto(s.medTaskTime, QStringLiteral("0900"));
        s.edtRoomNo->setFocus();
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
            .press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDZP040", kError}));
        QCOMPARE(script.lastShown(),
                 QStringLiteral("전화연결 통신에 실패하였습니다.\r\r전산실로 문의하십시요"));
        QCOMPARE(queued(), QStringList{"60405|0900|N|R100000002-1|90001"});
    }

    void screenRefusesRow_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("message");
        QTest::newRow("hour 24") << "60201"
                                 << "2400" << kBadTime;
        QTest::newRow("minute 60") << "60201"
                                   << "0760" << kBadTime;
        QTest::newRow("no time") << "60201"
                                 << "" << QStringLiteral("발생시간을(를) 입력하여 주십시요.");
        QTest::newRow("no room") << ""
                                 << "0700" << QStringLiteral("객실번호을(를) 입력하여 주십시요.");
        QTest::newRow("not in house")
            << "60299"
            << "0700" << QStringLiteral("오류가 발생되었습니다.\r\r재실중인 객실이 아닙니다. (60299)");
        // four characters take a leading zero
        QTest::newRow("four characters")
            << "6020"
            << "0700" << QStringLiteral("오류가 발생되었습니다.\r\r재실중인 객실이 아닙니다. (06020)");
    }
    void screenRefusesRow()
    {
        QFETCH(QString, room);
        QFETCH(QString, time);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDFI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        press(&s, Qt::Key_F4);
        typeInto(s.edtRoomNo, room);
        typeInto(s.medTaskTime, time);
        s.edtRoomNo->setFocus();
        if (message.startsWith(QStringLiteral("오류")))
            script.expect(QStringLiteral("TfrmDZP040"))
                .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
                .press(QStringLiteral("bbtOK"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), message);
        QCOMPARE(queued(), QStringList{});
    }

    // Ctrl+F5: a raw line for the exchange, after the line and the operator's password.
    void forcedSendQueuesRawLine()
    {
        LinkServer link(LinkServer::exchange(m_session->service()));
        setLinkServer2(link.port());
        ModalScript script;
        TfrmDFI010 s;
        showActive(&s);
        QVERIFY(!s.bbtEtcMaechul->isVisible());
        script.expect(QStringLiteral("TfrmDZP050"))
            .type(QStringLiteral("edtReason"), QStringLiteral("RESET 60201"))
            .press(QStringLiteral("bbtOK"));
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("admin01"))
            .press(QStringLiteral("bbtOK"));
        press(&s, Qt::Key_F5, Qt::ControlModifier);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT TASK_DATE, DATA, TRANS_STATUS, I_EMP_NO FROM DF910MS"
                                             " WHERE TASK_GUBUN = '4'")),
                 QStringList{g_day + QStringLiteral("|RESET 60201|N|90001")});
    }
};

QTEST_MAIN(TestWakeUp)
#include "tst_wakeup.moc"
