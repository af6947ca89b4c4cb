// A room through a whole stay and the night after, as the desk, the cashier and the night
// auditor work it on their screens: a walk-in, the night with its room charge and the date
// change, the payment and the check-out on the departure day, the reversal of that
// check-out and the check-out again, the next night, and a new walk-in into the same room.
// After each step the room as the server holds it (DZ020MS) and as the room-status
// inquiry shows it.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/forms/GridFields.h"
#include "cashier/DCI010.h"
#include "cashier/DCI050.h"
#include "cashier/DZM000Form.h"
#include "common/PopupWrappers.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/Frontdesk.h"
#include "nightaudit/DEI030.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/DBS050.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

const QString kAdmin = QStringLiteral("admin01"); // 90001 김관리
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kAsk = QStringLiteral("TfrmDZP912");

QString shifted(const QString &date8, int days)
{
    return QDate::fromString(date8, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

class TestRoomStay : public ScreenCase
{
    Q_OBJECT

public:
    TestRoomStay()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")},
                      .services = true,
                      .placeInfo = true,
                      .clientIp = QStringLiteral("10.1.2.3")})
    {}

private:
    QString m_room;

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry); // as the program does
    }

    // The room as the server holds it: state, cleaning and the guest in house.
    QString held()
    {
        return TestDb::rows(QStringLiteral(
                                "SELECT concat_ws('|', R.ROOM_STAT, R.CLEAN_STAT, COALESCE(S.GUEST_NAME, ''))"
                                " FROM DZ020MS R LEFT JOIN DA010MS S ON S.UPJANG_CODE = R.UPJANG_CODE"
                                " AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N' WHERE R.ROOM_NO = '%1'")
                                .arg(m_room))
            .value(0);
    }
    // The room as the room-status inquiry lists it: state, cleaning and the guest's name.
    QString board(const QString &picture = {})
    {
        TfrmDBS050 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        if (!picture.isEmpty())
            shoot(s, picture);
        for (const QString &row : gridRows(s.rgrGrid, {0, 3, 4, 8}))
            if (row.startsWith(m_room + u'|'))
                return row.mid(m_room.size() + 1);
        return QStringLiteral("(not listed)");
    }

    // A walk-in for one night into the room, as the desk takes it: the question, the
    // walk-in's password, the room, the guest and F2.
    void walkIn(const QString &guest)
    {
        TfrmDAI010 s;
        s.resize(1280, 760);
        showActive(&s);
        ModalScript script;
        script.expect(kAsk).press(QStringLiteral("bbtYes"));
        script.answer(QStringLiteral("bbtOk"), kInfo);
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("front02"))
            .press(QStringLiteral("bbtOK"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        typeInto(named<TwEdit>(s, QStringLiteral("edtRoomNo")), m_room);
        press(&s, Qt::Key_Return);
        QCOMPARE(named<TwLabel>(s, QStringLiteral("wlbRoomType"))->text(), QStringLiteral("DX"));
        typeInto(named<TwEdit>(s, QStringLiteral("edtGuestName")), guest);
        typeInto(named<TwEdit>(s, QStringLiteral("edtMarketSegmentSe")), QStringLiteral("01"));
        press(&s, Qt::Key_Return);
        // the key cards every committed check-in opens are the room status's; none here
        const auto keyCards = PopupOpeners().keyCardDispatcher;
        auto restore = qScopeGuard([&] { PopupOpeners().keyCardDispatcher = keyCards; });
        PopupOpeners().keyCardDispatcher = [&](const QString &) {
            for (int i = 0; i <= 50; ++i)
                QMetaObject::invokeMethod(&s.Timer, "timeout", Qt::DirectConnection);
        };
        script.clear();
        press(&s, Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList());
        QVERIFY(s.isSearchMode());
        QCOMPARE(s.lblCheckInInfo->text(), QStringLiteral("입실등록이 완료되었습니다."));
    }

    // The night of the business date: the audit started, the stay's room charge posted by
    // the posting (the auditor on his own connection), the day closed, and the date changed
    // on its screen.
    void night()
    {
        const QString today = GetTaskDate();
        TestDb::write(
            QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ($1, '1001', 'Y')"),
            {today});
        auto c = TestDb::clientConnection(m_session->service(), kAdmin);
        DataSet ds;
        c->exec(QStringLiteral("SELECT P.AERROR_MSG FROM DA010MS S, PR_DEI010_01('1001', S.RSV_NO,"
                               " CAST(S.MANAGE_NO AS TEXT), $1, 'Y', '60', '', '90001', 'ws') P"
                               " WHERE S.ROOM_NO = $2 AND S.OUT_YN = 'N'"),
                {today, m_room}, &ds);
        for (int r = 0; r < ds.recordCount(); ++r)
            QCOMPARE(ds.value(r, 0), QString());
        TestDb::write(QStringLiteral("UPDATE DE010MS SET NA_1_SW = 'Y', NA_2_SW = 'Y' WHERE TASK_DATE = $1"
                                     " AND UPJANG_CODE = '1001'"),
                      {today});
        auto s = std::make_unique<TfrmDEI030>();
        showActive(s.get());
        ModalScript script;
        expectOperatorPassword(script, kAdmin);
        script.answer(QStringLiteral("bbtOk"), kInfo);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("마감작업이 완료되었습니다."));
        QPointer<TfrmDEI030> closed(s.get());
        QTRY_VERIFY(closed.isNull());
        (void)s.release();
        QCOMPARE(GetTaskDate(), shifted(today, 1));
    }

    // The guest settles what he owes in cash on the settlement screen and leaves, the
    // clerk confirming with `password`.
    void checkOut(const QString &password = kAdmin)
    {
        auto s = std::make_unique<TfrmDCI010>();
        showActive(s.get());
        typeInto(s->edtRoomNo, m_room);
        press(s.get(), Qt::Key_F3);
        QVERIFY(!s->isSearchMode());
        const QString balance = s->rgrGrid->cells(GridColumn(*s->rgrGrid, u"BALANCE"), 0);
        ModalScript script;
        if (balance != u"0") {
            press(s.get(), Qt::Key_F9);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s->frmDZM000->nedCash));
            typeKeys(balance);
            expectOperatorPassword(script, password);
            script.expect(QStringLiteral("frmDCH011")).run([](QDialog &d) { d.close(); });
            press(s.get(), Qt::Key_Return);
            QVERIFY2(script.pending() == 0, qPrintable(script.dialogs().join(u',')));
            QCOMPARE(s->rgrGrid->cells(GridColumn(*s->rgrGrid, u"BALANCE"), 0), QStringLiteral("0"));
            script.clear();
        }
        expectOperatorPassword(script, password);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), QStringList{QStringLiteral("TfrmDZP040")});
        QCOMPARE(s->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
    }

    // The check-out taken back on the reversal screen, with a reason.
    void reverse()
    {
        auto s = std::make_unique<TfrmDCI050>();
        showActive(s.get());
        ModalScript script;
        typeInto(s->edtSRoomNo, m_room);
        script.expect(QStringLiteral("TfrmDCH050")).press(QStringLiteral("bbtOK"));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        activate(s.get());
        QVERIFY(!s->isSearchMode());
        QVERIFY(s->bbtSave->isEnabled());
        script.expect(QStringLiteral("TfrmDZP050"))
            .run([](QDialog &d) {
                typeInto(d.findChild<QWidget *>(QStringLiteral("edtReason")), QStringLiteral("고객 재입실"));
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, kAdmin);
        press(s.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(s->lblDone->text(), QStringLiteral("환원처리가 완료되었습니다."));
    }

private slots:
    // A guest due out still in house stops the night; the night auditor, alone at the desk,
    // settles and checks him out himself, confirming with his own password (his level had
    // no check-out: the refusal was a dead end).
    void nightAuditorChecksTheDueOutGuestOut()
    {
        m_room = TestDb::freeRoom(QStringLiteral("DX"));
        walkIn(QStringLiteral("늦은객"));
        night();
        QCOMPARE(held(), QStringLiteral("E|D|늦은객"));
        checkOut(QStringLiteral("night04"));
        QCOMPARE(held(), QStringLiteral("T|D|"));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT OUT_YN || '|' || U_EMP_NO FROM DA010MS WHERE ROOM_NO = '%1'"
                                        " AND GUEST_NAME = '늦은객'")
                             .arg(m_room)),
            QStringList{QStringLiteral("Y|90004")});
    }

    void wholeStayAndTheNightAfter()
    {
        m_room = TestDb::freeRoom(QStringLiteral("DX"));
        QVERIFY(!m_room.isEmpty());

        walkIn(QStringLiteral("한밤객"));
        QCOMPARE(held(), QStringLiteral("F|C|한밤객"));
        QCOMPARE(board(), QStringLiteral("F|C|한밤객"));

        // the night makes the stay due out: it leaves on the new business date
        night();
        QCOMPARE(held(), QStringLiteral("E|D|한밤객"));
        QCOMPARE(board(), QStringLiteral("E|D|한밤객"));

        // paid and checked out on the departure day, the room is free again, to be cleaned
        checkOut();
        QCOMPARE(held(), QStringLiteral("T|D|"));
        QCOMPARE(board(QStringLiteral("DBS050-checkedout")), QStringLiteral("T|D|"));

        // the check-out taken back: the guest leaves today, so the room is due out again
        reverse();
        QCOMPARE(held(), QStringLiteral("E|D|한밤객"));
        QCOMPARE(board(QStringLiteral("DBS050-reversed")), QStringLiteral("E|D|한밤객"));
        checkOut();
        QCOMPARE(held(), QStringLiteral("T|D|"));

        // a new walk-in takes the room the same day, and its night makes it due out
        walkIn(QStringLiteral("새손님"));
        QCOMPARE(held(), QStringLiteral("F|D|새손님"));
        QCOMPARE(board(), QStringLiteral("F|D|새손님"));
        night();
        QCOMPARE(held(), QStringLiteral("E|D|새손님"));
        checkOut();
        QCOMPARE(held(), QStringLiteral("T|D|"));

        // the night after the last check-out leaves the room vacant, still to be cleaned
        night();
        QCOMPARE(held(), QStringLiteral("V|D|"));
        QCOMPARE(board(), QStringLiteral("V|D|"));
    }
};

QTEST_MAIN(TestRoomStay)
#include "tst_roomstay.moc"
