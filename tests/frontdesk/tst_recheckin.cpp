// Re-check-in from the check-in screen (재입실, F5): the cancellations of the business
// date, the question, the operator password and what comes back; the night-audit lock,
// a room filled meanwhile, and a stay cancelled, restored and cancelled again.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/DAI020Cancel.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
const QString kQuestion = QStringLiteral("선택된 항목을 재입실시키시겠습니까.?");

using TestDb::rows;

TRealDBGrid *grid(QDialog &d)
{
    return d.findChild<TRealDBGrid *>("rgrGrid");
}

// "short number|room|type|guest|check-in|nights|check-out|reason" per listed row.
QStringList listed(QDialog &d)
{
    QStringList out;
    TRealDBGrid *g = grid(d);
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c : {0, 4, 5, 6, 7, 8, 9, 10})
            cells << g->cellValue(c, r);
        out << cells.join(u'|');
    }
    return out;
}

void selectRoom(QDialog &d, const QString &roomNo)
{
    TRealDBGrid *g = grid(d);
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellValue(4, r) == roomNo)
            g->setRow(r);
}

// One stay and its room as whole rows (the last writer's columns aside), its rates,
// routing, e-mail notice and main-room link.
QStringList stayRows(const QString &rsvNo, const QString &manageNo, const QString &roomNo)
{
    const QString key = QStringLiteral(" WHERE RSV_NO = '%1' AND MANAGE_NO = %2").arg(rsvNo, manageNo);
    return rows("SELECT to_jsonb(T) - 'u_emp_no' - 'u_ip' - 'u_date' FROM DA010MS T" + key) +
           rows("SELECT to_jsonb(T) FROM DA030MS T" + key + " ORDER BY USE_DATE") +
           rows("SELECT to_jsonb(T) FROM DA050DT T" + key + " ORDER BY MENU_CODE") +
           rows("SELECT to_jsonb(T) FROM DA050DT T WHERE TO_RSV_NO = '" + rsvNo +
                "' AND TO_MANAGE_NO = " + manageNo + " ORDER BY RSV_NO, MANAGE_NO, MENU_CODE") +
           rows("SELECT to_jsonb(T) FROM DA020DT T" + key) +
           rows(
               "SELECT concat_ws('|', ROOM_NO, ROOM_STAT, CLEAN_STAT, CHECKIN_DATE, CHECKOUT_DATE) FROM DZ020MS"
               " WHERE ROOM_NO = '" +
               roomNo + "'") +
           rows("SELECT concat_ws('|', MASTER_NO, ROOM_NO) FROM DA020MS WHERE RSV_NO = '" + rsvNo +
                "' AND MANAGE_NO = " + manageNo);
}

} // namespace

class TestReCheckIn : public ScreenCase
{
    Q_OBJECT

public:
    TestReCheckIn() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUp() override
    {
        m_taskDate = GetTaskDate();
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // F5 lists the business date's cancellation (the demo's 60603) with its reason; a
    // double click or Enter on it does nothing; OK, Yes and a front clerk's password
    // bring the stay back into its room with its rate and routing, and the list no
    // longer offers it.
    void restoreTheDemoCancellation()
    {
        ModalScript script;
        script.expect("TfrmDAH080")
            .run([this](QDialog &d) {
                QCOMPARE(d.findChild<TwMaskEdit *>("medTaskDate")->value(), m_taskDate);
                QVERIFY(d.findChild<TwMaskEdit *>("medTaskDate")->isReadOnly());
                QCOMPARE(d.findChild<TStatusBar *>("stbMessage")->panelText(0), QStringLiteral("DAH080"));
                QCOMPARE(d.findChild<TwLabel *>("wlbTaskDate")->text(), GetDayOfWeekText(m_taskDate, true));
                QCOMPARE(listed(d), QStringList{"5-1|60603|FS|최착오|" + m_taskDate + "|1|" +
                                                AddDays(m_taskDate, 1) + "|객실 착오 입실"});
                auto *view = grid(d)->findChild<QAbstractItemView *>();
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                   view->visualRect(view->model()->index(0, 4)).center());
                QTest::keyClick(view, Qt::Key_Return);
                QVERIFY(d.isVisible());
                shoot(d, "DAH080");
            })
            .press("bbtOK");
        script.answer("bbtYes", kAsk);
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        press(m_screen.get(), Qt::Key_F5);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().value(1), kQuestion);
        // the popup has closed: the check-in screen says the save is done
        QCOMPARE(m_screen->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        shoot(*m_screen, "DAI010-after-DAH080");
        QCOMPARE(rows("SELECT concat_ws('|', ROOM_NO, GUEST_NAME, OUT_YN, MASTER_NO, U_EMP_NO) FROM DA010MS"
                      " WHERE RSV_NO = 'R100000005'"),
                 QStringList{"60603|최착오|N|R100000005-1|90002"});
        QCOMPARE(rows("SELECT concat_ws('|', USE_DATE, UNIT_AMT) FROM DA030MS WHERE RSV_NO = 'R100000005'"),
                 QStringList{m_taskDate + "|150000"});
        QCOMPARE(rows("SELECT concat_ws('|', ROOM_STAT, CHECKIN_DATE, CHECKOUT_DATE) FROM DZ020MS"
                      " WHERE ROOM_NO = '60603'"),
                 QStringList{"F|" + m_taskDate + "|" + AddDays(m_taskDate, 1)});
        QCOMPARE(
            rows(
                "SELECT concat_ws('|', RECHECKIN_YN, RECHECKIN_EMP_NO) FROM DA010MH WHERE RSV_NO = 'R100000005'"),
            QStringList{"Y|90002"});
        QVERIFY(!rows("SELECT COUNT(*) FROM DA050DT WHERE RSV_NO = 'R100000005'").contains("0"));
        QCOMPARE(m_screen->focusWidget(), m_screen->findChild<TwEdit *>("edtRsvNo"));

        // nothing left to restore: the list is empty and OK does nothing
        ModalScript again;
        again.expect("TfrmDAH080")
            .run([](QDialog &d) {
                QCOMPARE(grid(d)->rowCount(), 0);
                QCOMPARE(d.findChild<TStatusBar *>("stbMessage")->panelText(1),
                         QStringLiteral("검색된 결과가 없습니다."));
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        activate(m_screen.get());
        press(m_screen.get(), Qt::Key_F5);
        QCOMPARE(again.pending(), 0);
    }

    // Refusals leave the cancellation where it was: the night audit (before any
    // question), No to the question, and a room another workstation filled meanwhile,
    // which the procedure refuses with the popup left open.
    void refused_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("lastShown");
        QTest::newRow("night audit running")
            << "INSERT INTO DE010MS (UPJANG_CODE, TASK_DATE, NA_START) VALUES ('1001', $1, 'Y')"
               " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'"
            << QStringList{kError} << NightAuditLockText;
        QTest::newRow("question answered No") << QString() << QStringList{kAsk + "=bbtNo"} << kQuestion;
        QTest::newRow("room filled meanwhile")
            << "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, OUT_YN)"
               " VALUES ('1001', 'R100000099', 1, '60603', '새손님', $1, 'N')"
            << QStringList{kAsk + "=bbtYes", "TfrmDZP040=front02", kError}
            << "오류가 발생되었습니다.\r\r60603호는 가용객실이 아닙니다.";
    }
    void refused()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, answers);
        QFETCH(QString, lastShown);
        const QStringList before =
            rows("SELECT concat_ws('|', OUT_YN, U_EMP_NO) FROM DA010MS WHERE RSV_NO = 'R100000005'") +
            rows("SELECT RECHECKIN_YN FROM DA010MH") +
            rows("SELECT COUNT(*) FROM DA030MS WHERE RSV_NO = 'R100000005'");
        ModalScript script;
        script.expect("TfrmDAH080")
            .run([&fixture, this](QDialog &) {
                if (!fixture.isEmpty())
                    TestDb::write(fixture, {m_taskDate});
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        for (const QString &a : answers) {
            const QString dialog = a.section(u'=', 0, 0), answer = a.section(u'=', 1);
            if (dialog == u"TfrmDZP040")
                script.expect(dialog).type("edtPassWord", answer).press("bbtOK");
            else
                script.answer(answer.isEmpty() ? QStringLiteral("bbtOk") : answer, dialog);
        }
        press(m_screen.get(), Qt::Key_F5);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().value(script.shown().size() - 1), lastShown);
        QCOMPARE(m_screen->stbMessage->panelText(1), QString()); // nothing said done
        const QStringList after =
            rows("SELECT concat_ws('|', OUT_YN, U_EMP_NO) FROM DA010MS WHERE RSV_NO = 'R100000005'") +
            rows("SELECT RECHECKIN_YN FROM DA010MH") +
            rows("SELECT COUNT(*) FROM DA030MS WHERE RSV_NO = 'R100000005'");
        QCOMPARE(after, before);
    }

    // A related room with two nights' rates, routing to its main room and an e-mail
    // notice, cancelled, restored and cancelled again: the restored stay, its rates,
    // routing, notice and room are the rows it had, and the second cancellation leaves
    // what the first one left.
    void cancelRestoreCancelRoundTrip()
    {
        TestDb::write("UPDATE DZ020MS SET CHECKIN_DATE = $1, CHECKOUT_DATE = $2 WHERE ROOM_NO = '60303'",
                      {m_taskDate, AddDays(m_taskDate, 2)});
        // the stay's nightly rates are this test's own
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 2");
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1,"
            " MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT, HALIN_RATE)"
            " SELECT '1001', 'R100000003', 2, TO_CHAR(TO_DATE($1, 'YYYYMMDD') + N, 'YYYYMMDD'), 'D1001',"
            " 'S1', '402', 'DX', '01', '1', 300000, 270000 - N * 10000, 10"
            " FROM generate_series(0, 1) N",
            {m_taskDate});
        TestDb::write("INSERT INTO DA020DT (UPJANG_CODE, RSV_NO, MANAGE_NO, EMAIL, TASK_DATE, ROOM_NO)"
                      " VALUES ('1001', 'R100000003', 2, 'hiker@example.com', $1, '60303')",
                      {m_taskDate});
        const QStringList checkedIn = stayRows("R100000003", "2", "60303");
        QCOMPARE(checkedIn.size(), 1 + 2 + 2 + 0 + 1 + 1 + 0);

        cancelStay();
        const QStringList cancelled = stayRows("R100000003", "2", "60303");
        QCOMPARE(rows("SELECT ROOM_STAT FROM DZ020MS WHERE ROOM_NO = '60303'"), QStringList{"V"});

        ModalScript script;
        script.expect("TfrmDAH080").run([](QDialog &d) { selectRoom(d, "60303"); }).press("bbtOK");
        script.answer("bbtYes", kAsk);
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        press(m_screen.get(), Qt::Key_F5);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(stayRows("R100000003", "2", "60303"), checkedIn);
        QCOMPARE(rows("SELECT concat_ws('|', U_EMP_NO, OUT_YN) FROM DA010MS WHERE RSV_NO = 'R100000003'"
                      " AND MANAGE_NO = 2"),
                 QStringList{"90001|N"});
        // the demo's own cancellation is still offered
        QCOMPARE(rows("SELECT concat_ws('|', ROOM_NO, RECHECKIN_YN) FROM DA010MH ORDER BY ROOM_NO"),
                 (QStringList{"60303|Y", "60603|N"}));

        activate(m_screen.get());
        cancelStay();
        QCOMPARE(stayRows("R100000003", "2", "60303"), cancelled);
        QCOMPARE(rows("SELECT concat_ws('|', HIST_SEQ, RECHECKIN_YN) FROM DA010MH WHERE ROOM_NO = '60303'"
                      " ORDER BY HIST_SEQ"),
                 (QStringList{"1|Y", "2|N"}));
    }

    // A main room cancelled by mistake and restored brings its group back: the rooms
    // still in house rejoin it with what they sent to it; a room that left meanwhile
    // stays on its own.
    void mainRoomRestoresItsGroup()
    {
        TestDb::write("UPDATE DA010MS SET CHECKIN_DATE = $1 WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 1",
                      {m_taskDate});
        TestDb::write(
            "INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO,"
            " TO_MANAGE_NO) VALUES ('1001', 'R100000003', 2, 'T1', '1001', 'R100000003', 1),"
            " ('1001', 'R100000003', 3, 'T1', '1001', 'R100000003', 1)");
        const auto group = [] {
            return rows("SELECT concat_ws(':', ROOM_NO, MASTER_NO, MAIN_YN, OUT_YN) FROM DA010MS"
                        " WHERE RSV_NO = 'R100000003' ORDER BY MANAGE_NO");
        };
        const auto sent = [] {
            return rows("SELECT MANAGE_NO || '>' || TO_MANAGE_NO FROM DA050DT WHERE RSV_NO = 'R100000003'"
                        " AND MENU_CODE = 'T1' ORDER BY MANAGE_NO");
        };
        cancelStay(QStringLiteral("1"));
        QCOMPARE(group(),
                 (QStringList{"60302:R100000003-1:N:C", "60303:R100000003-2:N:N", "60304:R100000003-3:N:N"}));
        QCOMPARE(sent(), QStringList());
        TestDb::write("UPDATE DA010MS SET OUT_YN = 'Y' WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 3");

        ModalScript script;
        script.expect("TfrmDAH080").run([](QDialog &d) { selectRoom(d, "60302"); }).press("bbtOK");
        script.answer("bbtYes", kAsk);
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        press(m_screen.get(), Qt::Key_F5);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(group(),
                 (QStringList{"60302:M100000001:Y:N", "60303:M100000001:N:N", "60304:R100000003-3:N:Y"}));
        QCOMPARE(sent(), QStringList{"2>1"});
        QCOMPARE(
            rows("SELECT concat_ws('|', MASTER_NO, ROOM_NO) FROM DA020MS WHERE MASTER_NO = 'M100000001'"),
            QStringList{"M100000001|60302"});
    }

    // A room the cancellation detached that joined another group meanwhile stays there
    // and keeps its charges' one receiver; a room that stood alone rejoins with what it
    // sent.
    void detachedRoomInAnotherGroupKeepsItsReceiver()
    {
        TestDb::write("UPDATE DA010MS SET CHECKIN_DATE = $1 WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 1",
                      {m_taskDate});
        TestDb::write(
            "INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO,"
            " TO_MANAGE_NO) VALUES ('1001', 'R100000003', 2, 'T1', '1001', 'R100000003', 1),"
            " ('1001', 'R100000003', 3, 'T1', '1001', 'R100000003', 1)");
        cancelStay(QStringLiteral("1"));
        // 60303 joins 탁가족's group (main room 60308) and sends its telephone charges there
        TestDb::write(
            "UPDATE DA010MS SET MASTER_NO = 'M100000034' WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 2");
        TestDb::write(
            "INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO,"
            " TO_MANAGE_NO) VALUES ('1001', 'R100000003', 2, 'T1', '1001', '9900034001', 1)");

        ModalScript script;
        script.expect("TfrmDAH080").run([](QDialog &d) { selectRoom(d, "60302"); }).press("bbtOK");
        script.answer("bbtYes", kAsk);
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        press(m_screen.get(), Qt::Key_F5);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(rows("SELECT concat_ws(':', ROOM_NO, MASTER_NO, MAIN_YN, OUT_YN) FROM DA010MS"
                      " WHERE RSV_NO = 'R100000003' ORDER BY MANAGE_NO"),
                 (QStringList{"60302:M100000001:Y:N", "60303:M100000034:N:N", "60304:M100000001:N:N"}));
        QCOMPARE(rows("SELECT MANAGE_NO || '>' || TO_RSV_NO || '-' || TO_MANAGE_NO FROM DA050DT"
                      " WHERE RSV_NO = 'R100000003' AND MENU_CODE = 'T1' ORDER BY MANAGE_NO, TO_RSV_NO"),
                 (QStringList{"2>9900034001-1", "3>R100000003-1"}));
    }

private:
    void cancelStay(const QString &manageNo = QStringLiteral("2"))
    {
        ModalScript script;
        if (manageNo == u"1") // the main room: its group is told to come apart
            script.answer("bbtYes", kAsk);
        script.expect("TfrmDZP050")
            .run([](QDialog &d) { typeInto(d.findChild<QWidget *>("edtReason"), "객실 착오 입실"); })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        script.answer("bbtOk", kInfo);
        QVERIFY(RunCheckInCancel(m_screen.get(), "1001", "R100000003", manageNo));
        QCOMPARE(script.pending(), 0);
    }

    std::unique_ptr<TfrmDAI010> m_screen;
    QString m_taskDate;
};

QTEST_MAIN(TestReCheckIn)
#include "tst_recheckin.moc"
