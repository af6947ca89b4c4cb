// Related-room management: the group of a searched room, rooms moved into and out of it
// between the two lists, what the save writes (a new group for a lone room, the moves
// only for a group), a save without moves, and the popup that closes only after a commit.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "common/PopupWrappers.h"
#include "app/forms/GridFields.h"
#include "frontdesk/DAI030.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");

using TestDb::rows;

QStringList rooms(const TRealGrid *g)
{
    return gridRows(g, {GridColumn(*g, u"ROOM_NO"), GridColumn(*g, u"POS")});
}

QString masters()
{
    return rows(
               "SELECT string_agg(ROOM_NO || ':' || COALESCE(MASTER_NO, '') || ':' || MAIN_YN, ',' ORDER BY ROOM_NO)"
               " FROM DA010MS WHERE UPJANG_CODE = '1001' AND OUT_YN = 'N'")
        .value(0);
}

int row(const TRealGrid *g, const QString &room)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellValue(GridColumn(*g, u"ROOM_NO"), r) == room)
            return r;
    return -1;
}

} // namespace

class TestRelatedGroups : public ScreenCase
{
    Q_OBJECT

public:
    TestRelatedGroups()
        : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry); // installs the popup's opener
    }
    void setUp() override
    {
        const QString day = GetTaskDate();
        // 김영희 alone under her own key, with the rate of the business date
        TestDb::write("UPDATE DA010MS SET MASTER_NO = 'R100000002-1' WHERE RSV_NO = 'R100000002'");
        TestDb::write("DELETE FROM DA030MS WHERE RSV_NO = 'R100000002'");
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, STANDARD_AMT, UNIT_AMT)"
                      " VALUES ('1001', 'R100000002', 1, $1, 200000, 180000)",
                      {day});
        m_before = masters();
    }
    void tearDown() override { m_screen.reset(); }

private slots:
    // The group of its main room: the stays with the main room first, the other rooms
    // in the group list, candidates of other groups or none, never a main room.
    void searchShowsGroup()
    {
        open(QStringLiteral("60302"));
        QCOMPARE(gridRows(m_screen->rgrGrid, {3, 6}), (QStringList{"60302|Y", "60303|N", "60304|N"}));
        QCOMPARE(rooms(m_screen->rgrDest), (QStringList{"60303|R", "60304|R"}));
        QCOMPARE(rooms(m_screen->rgrSource), (QStringList{"60201|L", "60309|L", "60405|L", "60605|L"}));
        QVERIFY(m_screen->bbtChangeMainRoom->isEnabled());
        shoot(*m_screen, "DAI030-group");
    }

    // A lone room takes one room in: a new master number, the room becomes the main
    // room, the moved room joins; the screen shows the new group.
    void loneRoomTakesRoomIn()
    {
        open(QStringLiteral("60405"));
        QVERIFY(!m_screen->bbtChangeMainRoom->isEnabled());
        QCOMPARE(rooms(m_screen->rgrSource),
                 (QStringList{"60201|L", "60303|L", "60304|L", "60309|L", "60605|L"}));
        clickCell(m_screen->rgrSource, GridColumn(*m_screen->rgrSource, u"ROOM_NO"),
                  row(m_screen->rgrSource, "60201"));
        press(m_screen.get(), Qt::Key_F6);
        QCOMPARE(rooms(m_screen->rgrDest), QStringList{"60201|L"});
        ModalScript script;
        expectOperatorPassword(script, "front02");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        const QString master =
            rows("SELECT MASTER_NO FROM DA010MS WHERE ROOM_NO = '60405' AND OUT_YN = 'N'").value(0);
        QVERIFY(master.startsWith(u'M'));
        QCOMPARE(masters(),
                 QStringLiteral("60201:%1:N,60302:M100000001:Y,60303:M100000001:N,60304:M100000001:N,"
                                "60308:M100000034:Y,60309:M100000034:N,60405:%1:Y,60605:%2:N")
                     .arg(master, rows("SELECT RSV_NO || '-' || MANAGE_NO FROM DA010MS"
                                       " WHERE ROOM_NO = '60605' AND OUT_YN = 'N'")
                                      .value(0)));
        QCOMPARE(rows("SELECT ROOM_NO || ':' || U_EMP_NO FROM DA020MS WHERE MASTER_NO = '" + master + "'"),
                 QStringList{"60405:90002"});
        QCOMPARE(m_screen->edtRoomNo->text(), QStringLiteral("60405"));
        QCOMPARE(rooms(m_screen->rgrDest), QStringList{"60201|R"});
    }

    // A room of a group leaves it: no master number is drawn, the room stands alone, and
    // no charge goes between it and the group any more; its own routing stays.
    void groupRoomLeaves()
    {
        TestDb::write(
            "INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO,"
            " TO_MANAGE_NO) VALUES ('1001', 'R100000003', 3, 'T1', '1001', 'R100000003', 1),"
            " ('1001', 'R100000003', 1, 'T2', '1001', 'R100000003', 3),"
            " ('1001', 'R100000003', 3, 'T3', '1001', 'R100000003', 3),"
            " ('1001', 'R100000003', 2, 'T4', '1001', 'R100000003', 1)");
        open(QStringLiteral("60302"));
        clickCell(m_screen->rgrDest, GridColumn(*m_screen->rgrDest, u"ROOM_NO"),
                  row(m_screen->rgrDest, "60304"));
        press(m_screen.get(), Qt::Key_F5);
        QVERIFY(!m_screen->bbtChangeMainRoom->isEnabled());
        const QString groups = rows("SELECT COUNT(*) FROM DA020MS").value(0);
        ModalScript script;
        expectOperatorPassword(script, "front02");
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        QCOMPARE(rows("SELECT COUNT(*) FROM DA020MS").value(0), groups);
        QCOMPARE(masters(), QString(m_before).replace("60304:M100000001:N", "60304:R100000003-3:N"));
        QCOMPARE(rows("SELECT MANAGE_NO || '>' || TO_MANAGE_NO || ':' || MENU_CODE FROM DA050DT"
                      " WHERE RSV_NO = 'R100000003' AND MENU_CODE LIKE 'T_' ORDER BY MENU_CODE"),
                 (QStringList{"3>3:T3", "2>1:T4"}));
    }

    // A room moved in and back out leaves nothing to save: no password, no message.
    void moveInAndBack()
    {
        open(QStringLiteral("60302"));
        clickCell(m_screen->rgrSource, GridColumn(*m_screen->rgrSource, u"ROOM_NO"), 0);
        press(m_screen.get(), Qt::Key_F6);
        clickCell(m_screen->rgrDest, GridColumn(*m_screen->rgrDest, u"ROOM_NO"),
                  row(m_screen->rgrDest, "60201"));
        press(m_screen.get(), Qt::Key_F5);
        ModalScript script;
        press(m_screen.get(), Qt::Key_F2);
        QCOMPARE(script.shown(), QStringList{});
        QCOMPARE(masters(), m_before);
    }

    // The popup closes with OK once the moves are stored; a save the server refuses
    // (another workstation moved the room meanwhile) keeps it open with the reason.
    void popup()
    {
        ModalScript script;
        script.expect("frmDAI031").run([&](QDialog &d) {
            auto *s = d.findChild<TfrmDAI030 *>();
            QTRY_COMPARE(s->rgrDest->rowCount(), 2);
            QVERIFY(!s->bbtCancel->isVisible());
            clickCell(s->rgrDest, GridColumn(*s->rgrDest, u"ROOM_NO"), row(s->rgrDest, "60304"));
            press(s, Qt::Key_F5);
            TestDb::write(
                "UPDATE DA010MS SET MASTER_NO = 'R100000003-3' WHERE ROOM_NO = '60304' AND OUT_YN = 'N'");
            shoot(d, "DAI031");
            press(s, Qt::Key_F2);
            QVERIFY(d.isVisible());
            TestDb::write(
                "UPDATE DA010MS SET MASTER_NO = 'M100000001' WHERE ROOM_NO = '60304' AND OUT_YN = 'N'");
            press(s, Qt::Key_F2);
        });
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kError);
        expectOperatorPassword(script, "front02");
        QVERIFY(OpenRelatedRooms(QStringLiteral("60302")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown().value(script.dialogs().indexOf(kError)),
            QStringLiteral(
                "오류가 발생되었습니다.\r\r다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요."));
        QCOMPARE(rows("SELECT MASTER_NO FROM DA010MS WHERE ROOM_NO = '60304' AND OUT_YN = 'N'"),
                 QStringList{"R100000003-3"});
    }

    // The server refuses a move into a group without a master number.
    void emptyMasterRefused()
    {
        QCOMPARE(ProveOperator(QStringLiteral("front02")), OperatorProof::Proven); // the clerk the call names
        StoredProc &proc = frmZZD000->prcProc;
        proc.setProcName(QStringLiteral("PR_DAI030_02"));
        proc.clearParams();
        for (const auto &[n, v] :
             std::initializer_list<std::pair<QString, QString>>{{"ANEW_MASTER_NO", ""},
                                                                {"AOLD_MASTER_NO", "R100000001-1"},
                                                                {"AUPJANG_CODE", "1001"},
                                                                {"ARSV_NO", "R100000001"},
                                                                {"AMANAGE_NO", "1"},
                                                                {"AMAIN_UPJANG_CODE", "1001"}})
            proc.bind(n, v);
        QString refused;
        try {
            proc.execChecked(WriteAuthor{QStringLiteral("90002"), QStringLiteral("10.0.0.1")});
        } catch (const EProcRefusal &e) {
            refused = e.message();
        }
        QCOMPARE(refused, QStringLiteral("Master 번호 인출 시 에러 발생 - 2"));
        QCOMPARE(masters(), m_before);
    }

private:
    void open(const QString &room)
    {
        m_screen = std::make_unique<TfrmDAI030>();
        m_screen->resize(1100, 700);
        showActive(m_screen.get());
        typeInto(m_screen->edtRoomNo, room);
        press(m_screen.get(), Qt::Key_F3);
        QVERIFY(!m_screen->isSearchMode());
    }

    std::unique_ptr<TfrmDAI030> m_screen;
    QString m_before;
};

QTEST_MAIN(TestRelatedGroups)
#include "tst_relatedgroups.moc"
