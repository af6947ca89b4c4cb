// Room assignment: the search criteria, the available and assigned lists, the checks of
// a room added, what the save writes, the assigned list following the reservation row,
// two workstations blocking one room at once, and the printed assignment list.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/forms/GridFields.h"
#include "frontdesk/DAI040.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QProcess>
#include <QToolButton>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <thread>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");

using TestDb::rows;

QString blocks(const QString &rsvNo)
{
    return rows(QStringLiteral(
                    "SELECT string_agg(TASK_DATE || ' ' || ROOM_NO || ' ' || COALESCE(REMARKS, '') || ' '"
                    " || U_EMP_NO, ',' ORDER BY TASK_DATE, ROOM_NO) FROM DA100MS WHERE RSV_NO = '%1'")
                    .arg(rsvNo))
        .value(0);
}

QString shifted(const QString &date, int days)
{
    return QDate::fromString(date, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

QStringList roomsOf(const TRealGrid *g)
{
    return gridRows(g, {GridColumn(*g, u"ROOM_NO"), GridColumn(*g, u"POS")});
}

} // namespace

class TestRoomAssign : public ScreenCase
{
    Q_OBJECT

public:
    TestRoomAssign()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
        SetSystemPrinterSource([] { return QStringList(); });
    }
    void setUp() override
    {
        m_taskDate = GetTaskDate();
        m_screen = std::make_unique<TfrmDAI040>();
        m_screen->resize(1280, 760);
        showActive(m_screen.get());
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // No criterion: the reservation field takes the focus; two: refused.
    void criteria()
    {
        ModalScript script;
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(m_screen->edtRsvNo->hasFocus());
        typeInto(m_screen->edtRsvNo, QStringLiteral("91003"));
        typeInto(m_screen->edtMemberNo, QStringLiteral("10002"));
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("하나의 검색조건만 입력하십시요.")});
        QVERIFY(m_screen->isSearchMode());
    }

    // Two of three rooms assigned: only free rooms of the reserved type are offered, the
    // add keys stop at the rooms still to check in, and the save blocks both rooms on
    // both nights under the guest's name.
    void assignAndSave()
    {
        search(m_screen->edtRsvNo, QStringLiteral("91003"));
        QCOMPARE(m_screen->rgrGrid->rowCount(), 1);
        QVERIFY(m_screen->rgrDest->rowCount() == 0);
        for (int r = 0; r < m_screen->rgrSource->rowCount(); ++r)
            QCOMPARE(m_screen->rgrSource->cellValue(GridColumn(*m_screen->rgrSource, u"ROOM_TYPE"), r),
                     QStringLiteral("TW"));
        const QString first = m_screen->rgrSource->cellValue(GridColumn(*m_screen->rgrSource, u"ROOM_NO"), 0);
        const QString second =
            m_screen->rgrSource->cellValue(GridColumn(*m_screen->rgrSource, u"ROOM_NO"), 1);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        // 60307 carries 이정회's block tomorrow night; 60207's block ends tonight
        const QStringList offered =
            gridRows(m_screen->rgrSource, {GridColumn(*m_screen->rgrSource, u"ROOM_NO")});
        QVERIFY(!offered.contains("60307"));
        QVERIFY(offered.contains("60207"));
        for (int i = 0; i < 2; ++i) {
            clickCell(m_screen->rgrSource, GridColumn(*m_screen->rgrSource, u"ROOM_NO"), 0);
            press(m_screen.get(), Qt::Key_F6);
        }
        QCOMPARE(roomsOf(m_screen->rgrDest), (QStringList{first + "|L", second + "|L"}));
        shoot(*m_screen, "DAI040-assign");
        ModalScript script;
        expectOperatorPassword(script, "front02");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        const QString d1 = shifted(m_taskDate, 1), d2 = shifted(m_taskDate, 2);
        QCOMPARE(blocks("9900091003"),
                 QStringLiteral("%1 %3 최분할 90002,%1 %4 최분할 90002,%2 %3 최분할 90002,"
                                "%2 %4 최분할 90002")
                     .arg(d1, d2, first, second));
        QCOMPARE(m_screen->rgrDest->rowCount(), 0);
        QCOMPARE(m_screen->edtRsvNo->text(), QString());
        QCOMPARE(m_screen->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
        shoot(*m_screen, "DAI040-saved");
    }

    // A reservation of four rooms with one checked in takes three; the fourth is refused.
    void roomCountLimit()
    {
        TestDb::write("UPDATE CA010MS SET CHECKIN_ROOM_CNT = 1 WHERE RSV_NO = '9900091004'");
        search(m_screen->edtRsvNo, QStringLiteral("91004"));
        QCOMPARE(roomsOf(m_screen->rgrDest), (QStringList{"60401|R", "60404|R", "60407|R"}));
        QVERIFY(!m_screen->sbtAddOne->isEnabled());
        QVERIFY(m_screen->sbtRemoveOne->isEnabled());
        ModalScript script;
        script.answer("bbtOk", kError);
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{QStringLiteral("변경된 내용이 없습니다.")});
    }

    // Removing every room and saving deletes every block of the reservation.
    void removeAll()
    {
        search(m_screen->edtRsvNo, QStringLiteral("91004"));
        for (int i = 0; i < 3; ++i) {
            clickCell(m_screen->rgrDest, GridColumn(*m_screen->rgrDest, u"ROOM_NO"), 0);
            press(m_screen.get(), Qt::Key_F5);
        }
        ModalScript script;
        expectOperatorPassword(script, "front02");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(blocks("9900091004"), QString());
        QCOMPARE(m_screen->stbMessage->panelText(1), QStringLiteral("자료를 저장했습니다."));
    }

    // The assigned list belongs to the current row: leaving a row with moves asks; No
    // stays, Yes drops them and shows the next reservation's own blocks, and a save then
    // writes nothing of the first.
    void rowChangeReloadsAssigned()
    {
        // 이정회 has a second reservation, with nothing assigned yet
        TestDb::write("UPDATE CA010MS SET MEMBER_NO = '0001000200' WHERE RSV_NO = '9900091008'");
        const QString kept = blocks("9900090103");
        search(m_screen->edtMemberNo, QStringLiteral("10002"));
        QCOMPARE(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"RSV_NO")}),
                 (QStringList{"90103", "91008"}));
        QCOMPARE(roomsOf(m_screen->rgrDest), QStringList{"60307|R"});
        clickCell(m_screen->rgrDest, GridColumn(*m_screen->rgrDest, u"ROOM_NO"), 0);
        press(m_screen.get(), Qt::Key_F5);
        ModalScript script;
        script.answer("bbtNo", kAsk);
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"GUEST_NAME"), 1);
        QCOMPARE(m_screen->rgrGrid->row(), 0);
        QCOMPARE(m_screen->rgrDest->rowCount(), 0);
        script.answer("bbtYes", kAsk);
        clickCell(m_screen->rgrGrid, GridColumn(*m_screen->rgrGrid, u"GUEST_NAME"), 1);
        QCOMPARE(m_screen->rgrGrid->row(), 1);
        QCOMPARE(m_screen->rgrDest->rowCount(), 0);
        QCOMPARE(script.shown(),
                 (QStringList{QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?"),
                              QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")}));
        // the member's other reservation's block is in the entered list, untouched
        QVERIFY(gridRows(m_screen->rgrTotal, {GridColumn(*m_screen->rgrTotal, u"ROOM_NO")}).isEmpty());
        QCOMPARE(blocks("9900090103"), kept);
    }

    // A member's reservation booked without a kind is no group's: the member's list shows
    // it (a kind compared with the group's gave no answer and left it out).
    void memberReservationWithoutKindListed()
    {
        TestDb::write(
            "UPDATE CA010MS SET MEMBER_NO = '0001000200', RSV_GUBUN = NULL WHERE RSV_NO = '9900091008'");
        search(m_screen->edtMemberNo, QStringLiteral("10002"));
        QVERIFY(gridRows(m_screen->rgrGrid, {GridColumn(*m_screen->rgrGrid, u"RSV_NO")})
                    .contains(QStringLiteral("91008")));
    }

    // Two workstations block one room for two reservations at once, 100 times: each
    // time one is stored and the other refused, and no night of the room is blocked twice.
    void twoWorkstationsOneRoom()
    {
        auto open = [this] {
            auto c = std::make_unique<Connection>();
            c->setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
            c->open();
            // its clerk confirmed his password, as the screen asks it
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
            return c;
        };
        auto a = open();
        auto b = open();
        int stored = 0, refused = 0;
        QStringList errors;
        const auto run = [&](Connection &c, const QString &rsvNo, int &ok, int &no) {
            try {
                const int token = 0;
                c.startTransaction(&token);
                DataSet ds;
                c.exec(
                    "SELECT AERROR_MSG FROM PR_DAI040_01(AROOM_NO => '60410', ARSV_NO => $1, AREMARKS => 'x',"
                    " AU_EMP_NO => '90002', AU_IP => 'ws', AEDITSTATUS => '2')",
                    {rsvNo}, &ds);
                if (ds.value(0, 0).isEmpty()) {
                    c.commit(&token);
                    ++ok;
                } else {
                    c.rollback(&token);
                    ++no;
                }
            } catch (const EAppError &e) {
                errors << e.message();
            }
        };
        for (int round = 0; round < 100; ++round) {
            int okA = 0, okB = 0, noA = 0, noB = 0;
            std::thread ta([&] { run(*a, QStringLiteral("9900091004"), okA, noA); });
            std::thread tb([&] { run(*b, QStringLiteral("9900091008"), okB, noB); });
            ta.join();
            tb.join();
            QCOMPARE(okA + okB, 1);
            QCOMPARE(noA + noB, 1);
            stored += okA + okB;
            refused += noA + noB;
            TestDb::write("DELETE FROM DA100MS WHERE ROOM_NO = '60410'");
        }
        QCOMPARE(errors, QStringList());
        QCOMPARE(stored, 100);
        QCOMPARE(refused, 100);
        QCOMPARE(TestDb::adminExec("SELECT COUNT(*) FROM (SELECT TASK_DATE, ROOM_NO FROM DA100MS"
                                   " GROUP BY TASK_DATE, ROOM_NO HAVING COUNT(*) > 1) X",
                                   m_session->service()),
                 QStringLiteral("0"));
    }

    // The reservation picker offers what the search finds: every reservation it lists is
    // found, and yesterday's no-show (which the check-in's picker offers) is not listed.
    void pickerOffersWhatTheSearchFinds()
    {
        QStringList listed;
        {
            ModalScript script;
            script.expect(QStringLiteral("TfrmDAH010"))
                .run([&](QDialog &d) {
                    auto *g = d.findChild<TRealDBGrid *>(QStringLiteral("rgrGrid"));
                    QVERIFY(g);
                    for (int r = 0; r < g->rowCount(); ++r)
                        listed << g->cellValue(0, r); // the short reservation number
                })
                .press(QStringLiteral("bbtClose"));
            QTest::mouseClick(m_screen->sbtSearchRsvNo, Qt::LeftButton);
            QCOMPARE(script.pending(), 0);
        }
        QVERIFY(!listed.isEmpty());
        QVERIFY2(!listed.contains(QStringLiteral("90105")), qPrintable(listed.join(u',')));
        for (const QString &rsv : std::as_const(listed)) {
            press(m_screen.get(), Qt::Key_F8);
            ModalScript none;
            typeInto(m_screen->edtRsvNo, rsv);
            press(m_screen.get(), Qt::Key_F3);
            QVERIFY2(m_screen->rgrGrid->rowCount() == 1, qPrintable(rsv));
        }
    }

    // The assignment list of the search prints with its condition and the blocked rooms.
    void printedList()
    {
        LaserPrinterName = PdfPrinterName;
        search(m_screen->edtRsvNo, QStringLiteral("91004"));
        const QString pdf = m_screen->printList(false);
        QVERIFY(QFile::exists(pdf));
        const QString text = PdfText::words(PdfText::text(pdf));
        QVERIFY2(text.contains(QStringLiteral("Room Assign 현황")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("조회조건 : 예약번호 91004")), qPrintable(text));
        for (const char *room : {"60401", "60404", "60407"})
            QVERIFY2(text.contains(QString::fromLatin1(room)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("정배정")));
        // A4 portrait, every column's heading across it
        const QString info = PdfText::tool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Page size: +595[.0-9]* x 84[12][.0-9]* pts"))),
            qPrintable(info));
        for (const char *heading : {"예약번호", "객실번호", "객실유형", "객실전망", "입실일자", "박수",
                                    "퇴실일자", "회원번호", "회원성명", "투숙객명", "담당자"})
            QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
        const QString shots = qEnvironmentVariable("ROOM_SHOT_DIR");
        if (!shots.isEmpty())
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                               shots + QStringLiteral("/DBP140")});
    }

private:
    void search(TwEdit *field, const QString &text)
    {
        ModalScript none; // a box here fails the test instead of waiting
        typeInto(field, text);
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(!m_screen->isSearchMode());
    }

    std::unique_ptr<TfrmDAI040> m_screen;
    QString m_taskDate;
};

QTEST_MAIN(TestRoomAssign)
#include "tst_roomassign.moc"
