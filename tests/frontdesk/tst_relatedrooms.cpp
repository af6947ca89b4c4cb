// Related rooms added at check-in: the rooms offered, the moves and their checks, the
// main room, and the room list handed to the check-in (wake-up times kept by room).
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "frontdesk/DAH040.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

constexpr int ColRoom = 0, ColGuest = 7, ColMain = 8;
const QString kRsv = QStringLiteral("9900090102"); // 한단체: three DX rooms, blocks 60206 60208 60209
const QString kTypeQuestion = QStringLiteral("예약된 객실유형과 일치하지 않습니다\r\r계속 진행하시겠습니까?");
const QString kViewQuestion = QStringLiteral("예약된 객실전망과 일치하지 않습니다\r\r계속 진행하시겠습니까?");

TRealGrid *grid(QDialog &d, const char *name)
{
    return d.findChild<TRealGrid *>(name);
}

// "room flag" per row of a list.
QStringList rooms(TRealGrid *g, bool withMain = false)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << (withMain ? g->cellValue(ColRoom, r) + u' ' + g->cellValue(ColMain, r)
                         : g->cellValue(ColRoom, r));
    return out;
}

int rowOf(TRealGrid *g, const QString &room)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellValue(ColRoom, r) == room)
            return r;
    return -1;
}

// Rows first to last selected as the clerk does: a click, then Shift and a click.
void selectRows(TRealGrid *g, int first, int last)
{
    clickCell(g, ColRoom, first);
    QTableView *view = g->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view->visualRect(g->model()->index(last, ColRoom)).center());
}

void nameGuests(QDialog &d, const QStringList &names)
{
    TRealGrid *right = grid(d, "rgrRelative");
    for (int r = 0; r < right->rowCount() && r < names.size(); ++r)
        right->setCells(ColGuest, r, names[r]);
}

bool enabled(QDialog &d, const char *button)
{
    return d.findChild<QToolButton *>(button)->isEnabled();
}

// "room|guest|main|pos|call time" per entry.
QStringList roomList()
{
    QStringList out;
    for (const TCIRoomInfo &room : std::as_const(CIRoomList))
        out << QStringList{room.ROOM_NO, room.GUEST_NAME, room.MAIN_YN, room.POS, room.CALL_TIME}.join(u'|');
    return out;
}

struct Result
{
    bool ok = false;
    QString mainRoom = QStringLiteral("unset");
    QString mainGuest = QStringLiteral("unset");
};

Result openFor(const QString &inHouseCount, const QString &mainInHouse,
               const QString &room = QStringLiteral("60206"))
{
    const QStringList dates =
        TestDb::rows("SELECT CHECKIN_DATE, CHECKOUT_DATE FROM CA010MS WHERE RSV_NO = '" + kRsv + "'")
            .first()
            .split(u'|');
    Result res;
    res.ok = OpenAddRelatedRoom(QStringLiteral("3"), inHouseCount, room, kRsv, mainInHouse,
                                QStringLiteral("한단체"), QStringLiteral("DX"), QStringLiteral("OV"),
                                QStringLiteral("01"), dates[0], dates[1], res.mainRoom, res.mainGuest);
    return res;
}

} // namespace

class TestRelatedRooms : public ScreenCase
{
    Q_OBJECT

    void setUp() override { CIRoomList.clear(); }
    void tearDown() override { CIRoomList.clear(); }

private slots:
    // Three rooms, none in house: the screen's room comes over as the main room, the two
    // other assigned rooms follow; OK hands over the two and returns the main room.
    // Marking another room as main returns that one and lists the screen's room instead.
    void threeRooms_data()
    {
        QTest::addColumn<QString>("markMain");
        QTest::addColumn<QString>("mainRoom");
        QTest::addColumn<QString>("mainGuest");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("screen's room main") << QString() << "60206"
                                            << "한단체" << QStringList{"60208|김둘|N|A|", "60209|박셋|N|A|"};
        QTest::newRow("another room main") << "60208"
                                           << "60208"
                                           << "김둘" << QStringList{"60206|한단체|N|A|", "60209|박셋|N|A|"};
    }
    void threeRooms()
    {
        QFETCH(QString, markMain);
        QFETCH(QString, mainRoom);
        QFETCH(QString, mainGuest);
        QFETCH(QStringList, list);
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([&](QDialog &d) {
                TRealGrid *right = grid(d, "rgrRelative");
                TRealGrid *assigned = grid(d, "rgrAssigned");
                QCOMPARE(rooms(right, true), (QStringList{"60206 Y"}));
                QCOMPARE(d.findChild<QTabWidget *>("PageControl1")->currentIndex(), 1);
                QCOMPARE(rooms(assigned), (QStringList{"60208", "60209"}));
                QCOMPARE(rooms(grid(d, "rgrAvailable")), (QStringList{"60202", "60203"}));
                QCOMPARE(d.findChild<QLabel *>("lblInfo")->text(), QString());
                selectRows(assigned, 0, assigned->rowCount() - 1);
                d.findChild<QToolButton *>("sbtAddAll")->click();
                QCOMPARE(rooms(right, true), (QStringList{"60206 Y", "60208 N", "60209 N"}));
                QCOMPARE(assigned->rowCount(), 0);
                QVERIFY(!enabled(d, "sbtAddOne"));
                QVERIFY(!enabled(d, "sbtAddAll"));
                QVERIFY(enabled(d, "sbtRemoveOne"));
                nameGuests(d, {"한단체", "김둘", "박셋"});
                if (!markMain.isEmpty()) {
                    clickCell(right, ColMain, rowOf(right, markMain));
                    QCOMPARE(rooms(right, true), (QStringList{"60206 N", "60208 Y", "60209 N"}));
                } else {
                    shoot(d, "DAH040");
                }
            })
            .press("bbtOK");
        const Result res = openFor(QStringLiteral("0"), QStringLiteral("N"));
        QCOMPARE(script.pending(), 0);
        QVERIFY(res.ok);
        QCOMPARE(res.mainRoom, mainRoom);
        QCOMPARE(res.mainGuest, mainGuest);
        QCOMPARE(roomList(), list);
    }

    // One room left: the screen's room fills it, both add buttons are off, and OK leaves
    // the list empty.
    void oneRoomLeft()
    {
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([](QDialog &d) {
                QCOMPARE(rooms(grid(d, "rgrRelative"), true), (QStringList{"60206 Y"}));
                QVERIFY(!enabled(d, "sbtAddOne"));
                QVERIFY(!enabled(d, "sbtAddAll"));
                nameGuests(d, {"한단체"});
            })
            .press("bbtOK");
        const Result res = openFor(QStringLiteral("2"), QStringLiteral("N"));
        QVERIFY(res.ok);
        QCOMPARE(res.mainRoom, QStringLiteral("60206"));
        QVERIFY(CIRoomList.isEmpty());
    }

    // OK asks for every guest's name, then for a main room.
    void okRefusals()
    {
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([](QDialog &d) {
                TRealGrid *assigned = grid(d, "rgrAssigned");
                assigned->setRow(0);
                d.findChild<QToolButton *>("sbtAddOne")->click();
            })
            .press("bbtOK")
            .run([](QDialog &d) {
                QVERIFY(d.isVisible());
                TRealGrid *right = grid(d, "rgrRelative");
                QCOMPARE(right->col(), ColGuest);
                nameGuests(d, {"한단체", "김둘"});
                clickCell(right, ColMain, 0);
                QCOMPARE(rooms(right, true), (QStringList{"60206 N", "60208 N"}));
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        script.answer("bbtOk", "TfrmDZP911");
        script.answer("bbtOk", "TfrmDZP911");
        const Result res = openFor(QStringLiteral("0"), QStringLiteral("N"));
        QVERIFY(!res.ok);
        QCOMPARE(script.shown().mid(1),
                 (QStringList{"투숙객명을 입력하여 주십시요", "메인객실을 선택하여 주십시요"}));
        // cancelled: the main room is cleared, the guest keeps its value
        QCOMPARE(res.mainRoom, QString());
        QCOMPARE(res.mainGuest, QStringLiteral("unset"));
        QVERIFY(CIRoomList.isEmpty());
    }

    // The reservation's main room already in house: no name or main-room demand, the
    // main choice locked, and the screen's room never enters the list.
    void mainRoomInHouse()
    {
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([](QDialog &d) {
                QCOMPARE(d.findChild<QLabel *>("lblInfo")->text(),
                         QStringLiteral("* 해당 예약번호에는 메인객실이 이미 입실된 상태입니다."));
                TRealGrid *right = grid(d, "rgrRelative");
                QVERIFY(right->column(ColMain).readOnly());
                TRealGrid *assigned = grid(d, "rgrAssigned");
                assigned->setRow(rowOf(assigned, "60209"));
                d.findChild<QToolButton *>("sbtAddOne")->click();
                QCOMPARE(rooms(right, true), (QStringList{"60206 Y", "60209 N"}));
            })
            .press("bbtOK");
        const Result res = openFor(QStringLiteral("1"), QStringLiteral("Y"));
        QVERIFY(res.ok);
        QCOMPARE(res.mainRoom, QString());
        QCOMPARE(roomList(), (QStringList{"60209||N|A|"}));
    }

    // Vacant rooms of another type ask first (and then skip the view); another view asks
    // too; a matching room moves without a question.
    void vacantRoomChecks_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("moved");
        QTest::newRow("other type, yes") << "60210"
                                         << "bbtYes" << kTypeQuestion << true;
        QTest::newRow("other type, no") << "60210"
                                        << "bbtNo" << kTypeQuestion << false;
        QTest::newRow("other view, yes") << "60306"
                                         << "bbtYes" << kViewQuestion << true;
        QTest::newRow("other view, no") << "60306"
                                        << "bbtNo" << kViewQuestion << false;
        QTest::newRow("matching") << "60202" << QString() << QString() << true;
    }
    void vacantRoomChecks()
    {
        QFETCH(QString, room);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(bool, moved);
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([&](QDialog &d) {
                // every floor and type of the building
                d.findChild<TwCombo *>("cboFloor")->setCurrentIndex(0);
                d.findChild<TwCombo *>("cboRoomType")->setCurrentIndex(0);
                d.findChild<TwCombo *>("cboRoomView")->setCurrentIndex(0);
                d.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(0);
                TRealGrid *vacant = grid(d, "rgrAvailable");
                QVERIFY(rowOf(vacant, room) >= 0);
                vacant->setRow(rowOf(vacant, room));
                d.findChild<QToolButton *>("sbtAddOne")->click();
                QCOMPARE(rowOf(grid(d, "rgrRelative"), room) >= 0, moved);
                QCOMPARE(rowOf(vacant, room) >= 0, !moved);
            })
            .press("bbtClose");
        if (!answer.isEmpty())
            script.answer(answer);
        openFor(QStringLiteral("0"), QStringLiteral("N"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().mid(1), question.isEmpty() ? QStringList{} : QStringList{question});
    }

    // Reopened, the listed rooms come back on the right and leave both left lists; a
    // wake-up time stays with its room when another room leaves the list.
    void reopenKeepsWakeUpTimesByRoom()
    {
        CIRoomList = {TCIRoomInfo{"60208", "DX", "MV", "01", "C", "V", "김둘", "N", "A", "0630"},
                      TCIRoomInfo{"60209", "DX", "MV", "01", "C", "V", "박셋", "N", "A", "0700"}};
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([](QDialog &d) {
                TRealGrid *right = grid(d, "rgrRelative");
                QCOMPARE(rooms(right, true), (QStringList{"60206 Y", "60208 N", "60209 N"}));
                QCOMPARE(grid(d, "rgrAssigned")->rowCount(), 0);
                QCOMPARE(d.findChild<QTabWidget *>("PageControl1")->currentIndex(), 0);
                right->setRow(rowOf(right, "60208"));
                d.findChild<QToolButton *>("sbtRemoveOne")->click();
                QCOMPARE(rooms(right), (QStringList{"60206", "60209"}));
                QCOMPARE(rooms(grid(d, "rgrAssigned")), (QStringList{"60208"}));
                nameGuests(d, {"한단체", "박셋"});
            })
            .press("bbtOK");
        const Result res = openFor(QStringLiteral("0"), QStringLiteral("N"));
        QVERIFY(res.ok);
        QCOMPARE(roomList(), (QStringList{"60209|박셋|N|A|0700"}));
    }

    // A room blocked by any reservation on a night of the stay is not offered; rooms of
    // the list reach the server as one bound value, whatever their text.
    void blockedRoomsAndOddRoomText()
    {
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT)"
            " SELECT CHECKIN_DATE, '60203', '1001', '9900090101', 'A' FROM CA010MS WHERE RSV_NO = $1",
            {kRsv});
        CIRoomList = {TCIRoomInfo{"60202') OR ('1'='1", "", "", "", "", "", "x", "N", "T", ""}};
        ModalScript script;
        script.expect("TfrmDAH040")
            .run([](QDialog &d) {
                QCOMPARE(rooms(grid(d, "rgrAvailable")), (QStringList{"60202"}));
                QCOMPARE(rooms(grid(d, "rgrAssigned")), (QStringList{"60208", "60209"}));
            })
            .press("bbtClose");
        openFor(QStringLiteral("0"), QStringLiteral("N"));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.dialogs(), (QStringList{"TfrmDAH040"}));
    }

private:
};

QTEST_MAIN(TestRelatedRooms)
#include "tst_relatedrooms.moc"
