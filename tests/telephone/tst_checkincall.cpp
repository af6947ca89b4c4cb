// The wake-up call of a check-in: the check-in screen's 모닝콜 button opens the wake-up
// popup, the time typed there is registered with the stay when the check-in saves, and
// the in-house popup (as the registration edit opens it) changes it afterwards.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "common/PopupWrappers.h"
#include "frontdesk/DAI010.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "telephone/Telephone.h"

#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");

// A vacant, clean room of the type with no block on the business date.
QString vacantRoom(const QString &type)
{
    return TestDb::rows(
               QStringLiteral(
                   "SELECT R.ROOM_NO FROM DZ020MS R WHERE R.UPJANG_CODE = '1001' AND R.ROOM_TYPE = '%1'"
                   " AND R.ROOM_STAT = 'V' AND R.CLEAN_STAT = 'C'"
                   " AND NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.ROOM_NO = R.ROOM_NO)"
                   " AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO"
                   " AND S.OUT_YN = 'N') ORDER BY R.ROOM_NO LIMIT 1")
                   .arg(type))
        .value(0);
}

void typeCell(TRealGrid *g, int col, int row, const QString &text)
{
    clickCell(g, col, row);
    typeKeys(text, g);
    g->commitEditor();
}

} // namespace

class TestCheckInCall : public ScreenCase
{
    Q_OBJECT

public:
    TestCheckInCall()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")},
                      .placeInfo = true,
                      .noOperator = true})
    {}

private:
    void setUpClass() override
    {
        // the program installs the wake-up popup's opener when it registers the screens
        ScreenRegistry registry;
        registerTelephoneScreens(registry);
    }
    void setUp() override
    {
        PasswordErrorCount = 0;
        ClientIP = QStringLiteral("10.1.2.3");
        TestDb::write(QStringLiteral("DELETE FROM DF910MS")); // the demo's calls
        m_screen = std::make_unique<TfrmDAI010>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // A walk-in's wake-up call typed in the popup of the check-in, queued by the save
    // with the new stay; then changed in the in-house popup, which replaces it.
    void checkInQueuesItsCall()
    {
        const QString room = vacantRoom(QStringLiteral("DX"));
        QVERIFY(!room.isEmpty());
        {
            ModalScript script;
            script.expect(kAsk).press(QStringLiteral("bbtYes"));
            // the walk-in draws its number now: its one password first, said in a box before it
            script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP910"));
            expectOperatorPassword(script, QStringLiteral("front02"));
            press(m_screen.get(), Qt::Key_F3);
            QCOMPARE(script.pending(), 0);
        }
        activate(m_screen.get());
        typeInto(m_screen->findChild<TwEdit *>(QStringLiteral("edtRoomNo")), room);
        press(m_screen.get(), Qt::Key_Return);
        typeInto(m_screen->findChild<TwEdit *>(QStringLiteral("edtGuestName")), QStringLiteral("홍길동"));
        typeInto(m_screen->findChild<TwEdit *>(QStringLiteral("edtMarketSegmentSe")), QStringLiteral("01"));
        press(m_screen.get(), Qt::Key_Return);

        ModalScript script;
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([&](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                QCOMPARE(g->rowCount(), 1);
                QCOMPARE(g->cellValue(0, 0) + u'|' + g->cellValue(1, 0), room + QStringLiteral("|홍길동"));
                typeCell(g, 2, 0, QStringLiteral("0630"));
            })
            .press(QStringLiteral("bbtOK"));
        m_screen->bbtMorningCall->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(MorningCall.CALL_TIME, QStringLiteral("0630"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DF910MS")), QStringList{"0"});

        activate(m_screen.get());
        script.answer(QStringLiteral("bbtOk"), kError); // the key cards are not part of this program here
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        const QString stay = TestDb::rows(QStringLiteral("SELECT RSV_NO || '-' || MANAGE_NO FROM DA010MS"
                                                         " WHERE ROOM_NO = '%1' AND OUT_YN = 'N'")
                                              .arg(room))
                                 .value(0);
        QVERIFY(!stay.isEmpty());
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SUBSTR(DATA, 8, 5), SUBSTR(DATA, 17, 4), TRANS_STATUS,"
                                             " RSV_NO || '-' || MANAGE_NO, I_EMP_NO FROM DF910MS")),
                 QStringList{room + QStringLiteral("|0630|N|") + stay + QStringLiteral("|90002")});

        // the in-house popup, as the registration edit opens it, changes the call
        script.expect(QStringLiteral("TfrmDFH010"))
            .run([](QDialog &d) {
                auto *g = d.findChild<TRealGrid *>(QStringLiteral("rgrGrid"));
                QCOMPARE(g->cellValue(3, 0), QStringLiteral("0630"));
                typeCell(g, 2, 0, QStringLiteral("0645"));
            })
            .press(QStringLiteral("bbtOK"));
        script.expect(QStringLiteral("TfrmDZP040"))
            .type(QStringLiteral("edtPassWord"), QStringLiteral("front02"))
            .press(QStringLiteral("bbtOK"));
        OpenMorningCall(room, {}, true);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SUBSTR(DATA, 17, 4), TRANS_STATUS FROM DF910MS")),
                 QStringList{"0645|N"});
    }

private:
    std::unique_ptr<TfrmDAI010> m_screen;
};

QTEST_MAIN(TestCheckInCall)
#include "tst_checkincall.moc"
