// What the cleaning board writes, as the front desk reads it: a room left dirty on the
// board shows red at the walk-in check-in, and the check-in's room picker, which offers
// clean rooms only, leaves it out until the board makes it clean again. And what the
// check-in writes, as the board reads it: the stay under 현재 정보.
#include "FieldRead.h"
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "common/DAH030.h"
#include "common/StayLookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/DataSet.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/Frontdesk.h"
#include "housekeeping/DGI010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "common/PopupWrappers.h"

#include <QDate>
#include <QScopeGuard>

#include <QTest>

#include <memory>

namespace {

// Sets the room's clean status on the board as housekeeping does.
void setOnBoard(const QString &room, const QString &clean)
{
    ModalScript script;
    TfrmDGI010 board;
    showActive(&board);
    press(&board, Qt::Key_F3);
    int row = -1;
    for (int r = 0; r < board.rgrGrid->rowCount(); ++r)
        if (cell(board.rgrGrid, r, u"ROOM_NO") == room)
            row = r;
    QVERIFY(row >= 0);
    clickCell(board.rgrGrid, 3, row);
    QCoreApplication::processEvents();
    typeKeys(clean);
    board.rgrGrid->commitEditor();
    expectOperatorPassword(script, QStringLiteral("admin01"));
    press(&board, Qt::Key_F2);
    QCOMPARE(script.pending(), 0);
}

// The board's row of the room: room, 입실일자, 박수, 퇴실일자, 투숙객명.
QString boardStay(const QString &room)
{
    TfrmDGI010 board;
    showActive(&board);
    press(&board, Qt::Key_F3);
    for (int r = 0; r < board.rgrGrid->rowCount(); ++r)
        if (cell(board.rgrGrid, r, u"ROOM_NO") == room) {
            QStringList cells;
            for (int c : {0, 9, 10, 11, 12})
                cells << board.rgrGrid->cellValue(c, r);
            shoot(board, QStringLiteral("DGI010-after-checkin"));
            return cells.join(u'|');
        }
    return QString();
}

// The room's block rows: night, state, period, guest name, remarks.
QStringList nightsOf(const QString &room)
{
    return TestDb::rows(
        QStringLiteral("SELECT concat_ws('|', TASK_DATE, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME,"
                       " REMARKS) FROM DA100MS WHERE ROOM_NO = '%1' ORDER BY TASK_DATE")
            .arg(room));
}

QString dashed(const QString &yyyymmdd)
{
    return QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class TestBoardReaders : public ScreenCase
{
    Q_OBJECT

public:
    TestBoardReaders()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")},
                      .placeInfo = true,
                      .noOperator = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
    }

private slots:
    void dirtyRoomAtCheckIn()
    {
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        setOnBoard(room, QStringLiteral("D"));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT CLEAN_STAT FROM DZ020MS WHERE ROOM_NO = '%1'").arg(room)),
            QStringList{"D"});

        // the picker of the check-in offers clean vacant rooms: not this one
        QString type = QStringLiteral("DX"), view, stat = QStringLiteral("V"), clean = QStringLiteral("C"),
                excl, chosen;
        {
            ModalScript script;
            QStringList listed;
            script.expect(QStringLiteral("TfrmDAH030"))
                .run([&](QDialog &d) {
                    const TClientDataSet &rooms = static_cast<TfrmDAH030 &>(d).cdsQuery;
                    for (int r = 0; r < rooms.recordCount(); ++r)
                        listed << rooms.value(r, rooms.fieldIndex(QStringLiteral("ROOM_NO")));
                })
                .press(QStringLiteral("bbtClose"));
            PickRoomByStatus(GetTaskDate(), room.left(2), room.mid(2, 1), type, view, stat, clean, excl,
                             chosen);
            QCOMPARE(script.pending(), 0);
            QVERIFY(!listed.isEmpty());
            QVERIFY(!listed.contains(room));
        }

        // a walk-in typed into it: the clean status in red
        auto screen = std::make_unique<TfrmDAI010>();
        screen->resize(1280, 760);
        showActive(screen.get());
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP910"));
        expectOperatorPassword(script, QStringLiteral("front02"));
        press(screen.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        auto *edtRoomNo = screen->findChild<TwEdit *>(QStringLiteral("edtRoomNo"));
        typeInto(edtRoomNo, room);
        press(screen.get(), Qt::Key_Return);
        auto *wlbCleanStat = screen->findChild<TwLabel *>(QStringLiteral("wlbCleanStat"));
        QCOMPARE(wlbCleanStat->text(), QStringLiteral("D"));
        QVERIFY(wlbCleanStat->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(screen->findChild<TwLabel *>(QStringLiteral("wlbCleanStatName"))->text(),
                 QStringLiteral("미청소"));
        shoot(*screen, QStringLiteral("DAI010-dirty-room"));
        screen.reset();

        // made up: clean again for the front desk
        setOnBoard(room, QStringLiteral("C"));
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT CLEAN_STAT FROM DZ020MS WHERE ROOM_NO = '%1'").arg(room)),
            QStringList{"C"});
    }

    // A walk-in of two nights checked in on the front desk's screen: the board shows its
    // stay at once, from the room's nights the check-in wrote.
    void boardShowsTheStayCheckedIn()
    {
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        const QString in = GetTaskDate(), out = AddDays(in, 2);
        QCOMPARE(boardStay(room), room + QStringLiteral("||||"));
        checkInOnScreen(room);
        QCOMPARE(nightsOf(room),
                 (QStringList{in + "|F|" + in + "|" + AddDays(in, 1) + "|홍길동|홍길동",
                              AddDays(in, 1) + "|F|" + in + "|" + AddDays(in, 1) + "|홍길동|홍길동"}));
        QCOMPARE(boardStay(room), QStringList({room, dashed(in), "2", dashed(out), "홍길동"}).join(u'|'));
    }

    // A guest who came yesterday and leaves today is still in the room: his stay has no
    // night of the business date, and the board shows him under 현재 정보 until he has
    // checked out.
    void guestDueOutTodayStaysOnTheBoard()
    {
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        const QString today = GetTaskDate(), yesterday = AddDays(today, -1);
        checkInOnScreen(room);
        TestDb::write(QStringLiteral("UPDATE DA010MS SET CHECKIN_DATE = $2, CHECKOUT_DATE = $3"
                                     " WHERE ROOM_NO = $1 AND OUT_YN = 'N'"),
                      {room, yesterday, today});
        TestDb::write(QStringLiteral("SELECT FN_DA100MS_STAY('1001', RSV_NO, ROOM_NO, $2, '90001', 'x')"
                                     "  FROM DA010MS WHERE ROOM_NO = $1 AND OUT_YN = 'N'"),
                      {room, yesterday});
        QCOMPARE(nightsOf(room),
                 QStringList{yesterday + "|F|" + yesterday + "|" + yesterday + "|홍길동|홍길동"});
        QCOMPARE(boardStay(room),
                 QStringList({room, dashed(yesterday), "1", dashed(today), "홍길동"}).join(u'|'));
    }

    // The stay checked out or its check-in cancelled (the procedures called by the
    // workstation, as its role): the room's nights go with it and the board shows none.
    void stayEndedLeavesNoNights_data()
    {
        QTest::addColumn<QString>("password"); // the operator confirmed for it
        QTest::addColumn<QString>("call");
        QTest::newRow("check-out")
            << "cash03"
            << "PR_DCI010_01(ATASK_DATE => $2, AUPJANG_CODE => '1001', ARSV_NO => $1,"
               " AMANAGE_NO => '1', AREMARKS => NULL, AU_EMP_NO => NULL, AU_IP => 'x')";
        QTest::newRow("check-in cancelled")
            << "front02"
            << "PR_DAI020_11(ATASK_DATE => $2, AUPJANG_CODE => '1001', ARSV_NO => $1, AMANAGE_NO => '1',"
               " ATASK_REASON => '고객변심', AAREA_CODE => NULL, AACCEPT_MEMBER_NO => NULL, AU_EMP_NO => NULL,"
               " AU_IP => 'x')";
    }
    void stayEndedLeavesNoNights()
    {
        QFETCH(QString, password);
        QFETCH(QString, call);
        const QString room = TestDb::freeRoom();
        QVERIFY(!room.isEmpty());
        checkInOnScreen(room);
        QCOMPARE(nightsOf(room).size(), 2);
        const QString rsvNo =
            TestDb::rows(
                QStringLiteral("SELECT RSV_NO FROM DA010MS WHERE ROOM_NO = '%1' AND OUT_YN = 'N'").arg(room))
                .value(0);
        // on the workstation's own session, with its operator confirmed
        QCOMPARE(ProveOperator(password), OperatorProof::Proven);
        DataSet answer;
        frmZZD000->dbsDB.exec("SELECT COALESCE(AERROR_MSG, '') FROM " + call, {rsvNo, GetTaskDate()},
                              &answer);
        QCOMPARE(answer.value(0, 0), QString());
        QCOMPARE(nightsOf(room), QStringList());
        QCOMPARE(boardStay(room), room + QStringLiteral("||||"));
    }

private:
    // A walk-in of two nights for 홍길동 in the room, saved on the check-in screen.
    void checkInOnScreen(const QString &room)
    {
        auto screen = std::make_unique<TfrmDAI010>();
        screen->resize(1280, 760);
        showActive(screen.get());
        {
            ModalScript script;
            script.expect(QStringLiteral("TfrmDZP912")).press(QStringLiteral("bbtYes"));
            // the walk-in draws its number now: its one password first, said in a box before it
            script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP910"));
            expectOperatorPassword(script, QStringLiteral("front02"));
            press(screen.get(), Qt::Key_F3);
            QCOMPARE(script.pending(), 0);
        }
        typeInto(screen->findChild<TwEdit *>(QStringLiteral("edtRoomNo")), room);
        press(screen.get(), Qt::Key_Return);
        typeInto(screen->findChild<TwNumEdit *>(QStringLiteral("nedNights")), QStringLiteral("2"));
        press(screen.get(), Qt::Key_Return);
        typeInto(screen->findChild<TwEdit *>(QStringLiteral("edtGuestName")), QStringLiteral("홍길동"));
        typeInto(screen->findChild<TwEdit *>(QStringLiteral("edtMarketSegmentSe")), QStringLiteral("01"));
        press(screen.get(), Qt::Key_Return);
        const auto keyCards = PopupOpeners().keyCardDispatcher;
        const auto restore = qScopeGuard([&] { PopupOpeners().keyCardDispatcher = keyCards; });
        PopupOpeners().keyCardDispatcher = [](const QString &) {};
        ModalScript script;
        press(screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(screen->lblCheckInInfo->text(), QStringLiteral("입실등록이 완료되었습니다."));
    }
};

QTEST_MAIN(TestBoardReaders)
#include "tst_boardreaders.moc"
