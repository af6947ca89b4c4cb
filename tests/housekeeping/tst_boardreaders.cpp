// What the cleaning board writes, as the front desk reads it: a room left dirty on the
// board shows red at the walk-in check-in, and the check-in's room picker, which offers
// clean rooms only, leaves it out until the board makes it clean again.
#include "ModalScript.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "common/DAH030.h"
#include "common/StayLookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/Frontdesk.h"
#include "housekeeping/DGI010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

// A vacant clean DX room of 1001 with no block and no stay.
QString freeRoom()
{
    return TestDb::rows(QStringLiteral(
                            "SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001' AND R.ROOM_TYPE = 'DX'"
                            " AND R.ROOM_STAT = 'V' AND R.CLEAN_STAT = 'C'"
                            " AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
                            " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N')"
                            " ORDER BY R.ROOM_NO LIMIT 1"))
        .value(0);
}

// Sets the room's clean status on the board as housekeeping does.
void setOnBoard(const QString &room, const QString &clean)
{
    ModalScript script;
    TfrmDGI010 board;
    showActive(&board);
    press(&board, Qt::Key_F3);
    int row = -1;
    for (int r = 0; r < board.rgrGrid->rowCount(); ++r)
        if (board.rgrGrid->cellValue(0, r) == room)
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

} // namespace

class TestBoardReaders : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
    }
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_session = std::make_unique<TestSession>(TestSession::Place{QStringLiteral("1001"), QStringLiteral("60")});
        QVERIFY(LoadUpjangInfo());
        OperatorEmpNo.clear();
    }
    void cleanup() { m_session.reset(); }

    void dirtyRoomAtCheckIn()
    {
        const QString room = freeRoom();
        QVERIFY(!room.isEmpty());
        setOnBoard(room, QStringLiteral("D"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT CLEAN_STAT FROM DZ020MS WHERE ROOM_NO = '%1'").arg(room)),
                 QStringList{"D"});

        // the picker of the check-in offers clean vacant rooms: not this one
        QString type = QStringLiteral("DX"), view, stat = QStringLiteral("V"), clean = QStringLiteral("C"), excl, chosen;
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
            PickRoomByStatus(GetTaskDate(), room.left(2), room.mid(2, 1), type, view, stat, clean, excl, chosen);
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
        press(screen.get(), Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
        auto *edtRoomNo = screen->findChild<TwEdit *>(QStringLiteral("edtRoomNo"));
        typeInto(edtRoomNo, room);
        press(screen.get(), Qt::Key_Return);
        auto *wlbCleanStat = screen->findChild<TwLabel *>(QStringLiteral("wlbCleanStat"));
        QCOMPARE(wlbCleanStat->text(), QStringLiteral("D"));
        QVERIFY(wlbCleanStat->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(screen->findChild<TwLabel *>(QStringLiteral("wlbCleanStatName"))->text(), QStringLiteral("미청소"));
        shoot(*screen, QStringLiteral("DAI010-dirty-room"));
        screen.reset();

        // made up: clean again for the front desk
        setOnBoard(room, QStringLiteral("C"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT CLEAN_STAT FROM DZ020MS WHERE ROOM_NO = '%1'").arg(room)),
                 QStringList{"C"});
    }
};

QTEST_MAIN(TestBoardReaders)
#include "tst_boardreaders.moc"
