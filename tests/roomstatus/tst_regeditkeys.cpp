// The registration edit's key-card button: the dispatcher of room status opens on the
// current row's reservation and lists its in-house rooms.
#include "ModalScript.h"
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

class TestRegEditKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
    }
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        m_session = std::make_unique<TestSession>(TestSession::Place{QStringLiteral("1001"), QStringLiteral("60")});
        QVERIFY(LoadUpjangInfo());
        m_screen = std::make_unique<TfrmDAI020>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void cleanup()
    {
        m_screen.reset();
        m_session.reset();
    }

    void keyButtonOpensDispatcher()
    {
        typeInto(m_screen->edtSRoomNo, QStringLiteral("60309"));
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(!m_screen->isSearchMode());
        activate(m_screen.get());
        ModalScript script;
        QStringList listed;
        script.expect("frmDBP042")
            .run([&](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                for (int r = 0; r < g->rowCount(); ++r)
                    listed << g->cellValue(2, r);
            })
            .press("bbtClose");
        QTest::mouseClick(m_screen->bbt_Key, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(listed, (QStringList{"60308", "60309"}));
    }

private:
    std::unique_ptr<TestSession> m_session;
    std::unique_ptr<TfrmDAI020> m_screen;
};

QTEST_MAIN(TestRegEditKeys)
#include "tst_regeditkeys.moc"
