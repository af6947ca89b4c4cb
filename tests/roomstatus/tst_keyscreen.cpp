// The check-in screen into the key-card dispatcher: the step after a check-in's save opens
// it on the new stay, and the card issued there is logged.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "frontdesk/DAI010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "platform/IniFile.h"
#include "roomstatus/KeyCards.h"
#include "roomstatus/RoomStatus.h"

#include <QTableView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
const QString kAsk = QStringLiteral("TfrmDZP912");
}

// Each test drives a fresh check-in screen that setUp builds and tearDown destroys. The case is
// placed at 1001, the same place the room query below filters on.
class TestKeyScreen : public ScreenCase
{
    Q_OBJECT

public:
    TestKeyScreen() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    // Runs once for the class, before any test, so the room-status screens are registered before
    // any screen is opened.
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
    }
    void setUp() override
    {
        // A new screen for each test, sized and shown active so that the key presses below reach
        // it.
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // A walk-in saved: the check-in's step after the save opens the dispatcher on the new
    // stay, which issues its card through the desktop encoder's stand-in and logs it.
    void checkInSaveOpensDispatcher()
    {
        IniFile ini(KeyCardSettingsPath());
        // Restricted before any key is written, so the login code below is never stored in a file
        // open to others.
        ini.setOwnerOnly(true);
        // Each write is checked, so a settings file that cannot be written stops the test before
        // any screen is driven.
        QVERIFY(ini.writeString(QStringLiteral("VISION"), QStringLiteral("ENCODER"),
                                QStringLiteral("simulator")));
        QVERIFY(
            ini.writeString(QStringLiteral("VISION"), QStringLiteral("LOGIN_CODE"), QStringLiteral("4321")));
        // Takes the lowest DX room of place 1001 with ROOM_STAT V and CLEAN_STAT C, absent from
        // DA100MS and with no stay still OUT_YN 'N'. value(0) gives an empty string when nothing
        // matches, which the next check catches.
        const QString room =
            TestDb::rows(
                QStringLiteral("SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001'"
                               " AND R.ROOM_TYPE = 'DX' AND R.ROOM_STAT = 'V' AND R.CLEAN_STAT = 'C'"
                               " AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
                               " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO"
                               " AND S.OUT_YN = 'N') ORDER BY R.ROOM_NO LIMIT 1"))
                .value(0);
        QVERIFY(!room.isEmpty());
        {
            // Scoped so this script is checked and gone before the save's script is set up.
            ModalScript script;
            script.expect(kAsk).press("bbtYes");
            // the walk-in draws its number now: its one password first, said in a box before it
            script.answer("bbtOk", QStringLiteral("TfrmDZP910"));
            expectOperatorPassword(script, QStringLiteral("front02"));
            // F3 must raise the TfrmDZP912 box, the TfrmDZP910 box and the password in that order;
            // pending() of zero proves each one came.
            press(m_screen.get(), Qt::Key_F3);
            QCOMPARE(script.pending(), 0);
        }
        // Read after F3 because that is when the walk-in draws its number. It is matched against
        // the logged card at the end.
        const QString rsvNo = m_screen->RsvInfo.RSV_NO;
        activate(m_screen.get());
        typeInto(m_screen->findChild<TwEdit *>(QStringLiteral("edtRoomNo")), room);
        press(m_screen.get(), Qt::Key_Return);
        typeInto(m_screen->findChild<TwEdit *>(QStringLiteral("edtGuestName")), QStringLiteral("홍길동"));
        typeInto(m_screen->findChild<TwEdit *>(QStringLiteral("edtMarketSegmentSe")), QStringLiteral("01"));
        press(m_screen.get(), Qt::Key_Return);

        ModalScript script;
        QStringList listed;
        script.expect("frmDBP042")
            .run([&](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                // Collects column 2 of every row, so the final check proves the dialog listed only
                // the chosen room.
                for (int r = 0; r < g->rowCount(); ++r)
                    listed << g->cellValue(2, r);
                clickCell(g, 2, 0);
                // Double-clicks the centre of row 0's column-2 cell, after the single click has
                // selected it.
                QTest::mouseDClick(g->view()->viewport(), Qt::LeftButton, {},
                                   g->view()->visualRect(g->model()->index(0, 2)).center());
            })
            .press("bbtClose");
        script.expect("frmDBP041").press("IssueButton");
        // F2 saves. The dispatcher must follow the save, and its issue button is pressed.
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // the walk-in's password was given as it began
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDBP042", "TfrmDBP041"}));
        QCOMPARE(listed, QStringList{room});
        // Exactly one DB040MS row is expected: this stay, MANAGE_NO 1, the chosen room and a
        // PRINT_CNT of 1.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT concat_ws('|', RSV_NO, MANAGE_NO, ROOM_NO, PRINT_CNT)"
                                             " FROM DB040MS")),
                 QStringList{rsvNo + "|1|" + room + "|1"});
    }

private:
    std::unique_ptr<TfrmDAI010> m_screen;
};

QTEST_MAIN(TestKeyScreen)
#include "tst_keyscreen.moc"
