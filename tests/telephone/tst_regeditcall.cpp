// The registration edit's wake-up button: the in-house wake-up popup for the current
// room stores the call at once, then the telephone link is asked; a link that does not
// answer is reported and the call stays stored.
#include "LinkServer.h"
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
#include "telephone/Telephone.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Object name of the error box that the test answers with OK when the link is down.
const QString kError = QStringLiteral("TfrmDZP911");
// Matched as a substring of the shown texts, so the two \r characters must be exactly as the
// message writes them.
const QString kLinkFailed = QStringLiteral("전화연결 통신에 실패하였습니다.\r\r전산실로 문의하십시요");

} // namespace

class TestRegEditCall : public ScreenCase
{
    Q_OBJECT

public:
    TestRegEditCall()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerTelephoneScreens(registry);
    }
    void setUp() override
    {
        // Without this the final query would also see the demo's rows, and the one-row comparison
        // would fail.
        TestDb::write(QStringLiteral("DELETE FROM DF910MS")); // the demo's calls
        m_screen = std::make_unique<TfrmDAI020>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // The same steps run with a listening link and with none, and both must end in the same stored
    // row.
    void wakeUpStoredAtOnce_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::newRow("link answering") << true;
        QTest::newRow("link not answering") << false;
    }
    void wakeUpStoredAtOnce()
    {
        QFETCH(bool, linkUp);
        std::unique_ptr<LinkServer> link;
        int port = 1; // nothing listens there
        if (linkUp) {
            // In "ack" mode the server answers the link; its port is known only once it has
            // started, hence the check before use.
            link = std::make_unique<LinkServer>(LinkServer::mode(QStringLiteral("ack")));
            QVERIFY(link->port() > 0);
            port = link->port();
        }
        // Points the link setting at the local host and the chosen port, bound as $1; ITEM3 is set
        // to a fixed value.
        TestDb::write(QStringLiteral("UPDATE ZX010MS SET ITEM1 = '127.0.0.1', ITEM2 = $1, ITEM3 = '2000'"
                                     " WHERE HEAD = 'DZ001' AND DETAIL = '2'"),
                      {QString::number(port)});
        // Called after the update, so it runs with the changed setting row in place.
        m_session->sharedProcs().DataModuleCreate();

        typeInto(m_screen->edtSRoomNo, QStringLiteral("60309"));
        press(m_screen.get(), Qt::Key_F3);
        // Still being in search mode after F3 would mean room 60309 brought up no stay, and the
        // popup would have nothing to list.
        QVERIFY(!m_screen->isSearchMode());
        activate(m_screen.get());

        ModalScript script;
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                // the reservation's in-house rooms; the call goes to the current row's
                QCOMPARE(gridRows(g, {0}), (QStringList{"60308", "60309"}));
                // Row 1 is 60309, the current room; column 2 takes the time typed.
                clickCell(g, 2, 1);
                typeKeys(QStringLiteral("0610"), g);
                g->commitEditor();
            })
            .press(QStringLiteral("bbtOK"));
        expectOperatorPassword(script, QStringLiteral("front02"));
        // Only a link that is down produces the error box; an unanswered box would leave
        // script.pending() above 0.
        if (!linkUp)
            script.answer(QStringLiteral("bbtOk"), kError);
        // A real mouse click, so the button's enabled state and click handling are exercised as a
        // user would exercise them.
        QTest::mouseClick(m_screen->bbtMorningCall, Qt::LeftButton);
        QCOMPARE(script.pending(), 0);
        // One failure message when the link is down, none when it answers.
        QCOMPARE(script.shown().filter(kLinkFailed).size(), linkUp ? 0 : 1);
        // The same single row in both data rows shows the call was stored before the link was
        // asked and was kept when the link failed.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT SUBSTR(DATA, 8, 5), SUBSTR(DATA, 17, 4), RSV_NO || '-' ||"
                                        " MANAGE_NO, I_EMP_NO FROM DF910MS")),
            QStringList{QStringLiteral("60309|0610|9900034001-2|90002")});
    }

private:
    std::unique_ptr<TfrmDAI020> m_screen;
};

QTEST_MAIN(TestRegEditCall)
#include "tst_regeditcall.moc"
