// The registration edit's key-card button: the dispatcher of room status opens on the
// current row's reservation and lists its in-house rooms.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "frontdesk/DAI020.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/RoomStatus.h"

#include <QPushButton>
#include <QTest>

#include <memory>

class TestRegEditKeys : public ScreenCase
{
    Q_OBJECT

public:
    // The session opens with the place pair 1001 and 60 and with place info loaded.
    TestRegEditKeys()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        // Registers the room-status screens so that the key button can find the dispatcher dialog.
        registerRoomStatusScreens(registry);
    }
    void setUp() override
    {
        m_screen = std::make_unique<TfrmDAI020>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    void keyButtonOpensDispatcher()
    {
        // Room 60309 is searched with F3; leaving search mode shows that a registration row is
        // loaded for the key button to use.
        typeInto(m_screen->edtSRoomNo, QStringLiteral("60309"));
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(!m_screen->isSearchMode());
        activate(m_screen.get());
        ModalScript script;
        QStringList listed;
        // The dispatcher is expected by its name. Its grid's third column is read for every row,
        // then bbtClose shuts it.
        script.expect("frmDBP042")
            .run([&](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                for (int r = 0; r < g->rowCount(); ++r)
                    listed << g->cellValue(2, r);
            })
            .press("bbtClose");
        QTest::mouseClick(m_screen->bbt_Key, Qt::LeftButton);
        // No pending step means the dialog opened and closed during the click. Both rooms of the
        // reservation are listed, in order.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(listed, (QStringList{"60308", "60309"}));
    }

private:
    std::unique_ptr<TfrmDAI020> m_screen;
};

QTEST_MAIN(TestRegEditKeys)
#include "tst_regeditkeys.moc"
