// The main-room change of a related-room group: the listing, the one-flag rule, the
// refusals, the operator password and what the procedure writes.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/ZZI000.h"
#include "frontdesk/DAH050.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QTest>

#include <memory>

namespace {

const QString kError = QStringLiteral("TfrmDZP911");
const QString kUnchanged = QStringLiteral("메인객실이 변경되지 않았습니다.");
const QString kNoneChosen = QStringLiteral("메인객실이 선택되지 않았습니다.");
const QString kNotInHouse = QStringLiteral("재실중인 객실/단체가 아닙니다.");
constexpr int ColRoomNo = 3;
constexpr int ColMainYn = 11;

Connection &db()
{
    return frmZZD000->dbsDB;
}

using TestDb::rows;

// The 부산산악회 group: "room|main flag|who changed it", and the master row's main room.
QStringList group()
{
    return rows("SELECT ROOM_NO, MAIN_YN, COALESCE(U_EMP_NO, '-') FROM DA010MS WHERE MASTER_NO = 'M100000001'"
                " ORDER BY ROOM_NO") +
           rows(
               "SELECT concat('master ', ROOM_NO, ' ', MANAGE_NO) FROM DA020MS WHERE MASTER_NO = 'M100000001'");
}

TRealGrid *grid(QDialog &d)
{
    return d.findChild<TRealGrid *>("rgrGrid");
}

// "room flag" per row, in the grid's order.
QStringList gridRows(QDialog &d)
{
    QStringList out;
    for (int r = 0; r < grid(d)->rowCount(); ++r)
        out << grid(d)->cellValue(ColRoomNo, r) + u' ' + grid(d)->cellValue(ColMainYn, r);
    return out;
}

} // namespace

class TestMainRoom : public ScreenCase
{
    Q_OBJECT

private slots:
    // Opened for any room of the group, the main room comes first; ticking another room
    // clears the old main flag, and OK after a front clerk's password moves the role.
    void changeMainRoom()
    {
        ModalScript script;
        script.expect("TfrmDAH050")
            .run([](QDialog &d) {
                QCOMPARE(d.findChild<TwLabel *>("wlbGuestName")->text(), QStringLiteral("이등산"));
                QCOMPARE(d.findChild<TStatusBar *>("stbMessage")->panelText(0), QStringLiteral("DAH050"));
                QCOMPARE(gridRows(d), (QStringList{"60302 Y", "60303 N", "60304 N"}));
                QCOMPARE(grid(d)->cellValue(7, 0), QStringLiteral("2"));
                clickCell(grid(d), ColMainYn, 2);
                QCOMPARE(gridRows(d), (QStringList{"60302 N", "60303 N", "60304 Y"}));
                shoot(d, "DAH050");
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "front02").press("bbtOK");
        QString newMain = QStringLiteral("unset");
        QVERIFY(ShowChangeMainRoom("60303", newMain));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(newMain, QStringLiteral("60304"));
        QCOMPARE(group(), (QStringList{"60302|N|90002", "60303|N|-", "60304|Y|90002", "master 60304 3"}));
    }

    // OK without a new main room is refused before the password; cancelling leaves the
    // group and the caller's value as they were.
    void refusedWithoutNewMain_data()
    {
        QTest::addColumn<bool>("clickRow");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("main room still ticked") << false << QStringList{kUnchanged, kNoneChosen};
        QTest::newRow("row clicked, nothing ticked") << true << QStringList{kNoneChosen};
    }
    void refusedWithoutNewMain()
    {
        QFETCH(bool, clickRow);
        QFETCH(QStringList, errors);
        const QStringList before = group();
        ModalScript script;
        script.expect("TfrmDAH050")
            .run([clickRow](QDialog &d) {
                if (clickRow) {
                    clickCell(grid(d), ColRoomNo, 1);
                    QCOMPARE(gridRows(d), (QStringList{"60302 N", "60303 N", "60304 N"}));
                }
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        for (qsizetype i = 0; i < errors.size(); ++i)
            script.answer("bbtOk", kError);
        QString newMain = QStringLiteral("kept");
        QVERIFY(!ShowChangeMainRoom("60302", newMain));
        QCOMPARE(script.shown().mid(1), errors);
        QCOMPARE(newMain, QStringLiteral("kept"));
        QCOMPARE(group(), before);
    }

    // A room not in house: the error, an empty grid, and OK finds no main room.
    void notInHouse()
    {
        ModalScript script;
        script.expect("TfrmDAH050")
            .run([](QDialog &d) { QCOMPARE(grid(d)->rowCount(), 0); })
            .press("bbtOK")
            .press("bbtClose");
        script.answer("bbtOk", kError);
        script.answer("bbtOk", kError);
        QString newMain;
        QVERIFY(!ShowChangeMainRoom("60506", newMain));
        QCOMPARE(script.shown().mid(1), (QStringList{kNotInHouse, kNoneChosen}));
    }

    // The main room has left: the first listed room counts as the former main room, and
    // the new one becomes the group's only main room.
    void formerMainGone()
    {
        TestDb::write("UPDATE DA010MS SET OUT_YN = 'Y' WHERE ROOM_NO = '60302' AND MASTER_NO = 'M100000001'");
        ModalScript script;
        script.expect("TfrmDAH050")
            .run([](QDialog &d) {
                QCOMPARE(gridRows(d), (QStringList{"60303 N", "60304 N"}));
                clickCell(grid(d), ColMainYn, 1);
            })
            .press("bbtOK");
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        QString newMain;
        QVERIFY(ShowChangeMainRoom("60304", newMain));
        QCOMPARE(newMain, QStringLiteral("60304"));
        QCOMPARE(group(), (QStringList{"60302|N|90001", "60303|N|-", "60304|Y|90001", "master 60304 3"}));
    }

    // A password without the program's right, or a stay that left meanwhile (refused by
    // the procedure and rolled back), writes nothing and keeps the popup open.
    void refusedSaveWritesNothing()
    {
        const QStringList before = group();
        ModalScript script;
        script.expect("TfrmDAH050")
            .run([](QDialog &d) { clickCell(grid(d), ColMainYn, 1); })
            .press("bbtOK")
            .run([](QDialog &d) {
                QVERIFY(d.isVisible());
                TestDb::write(
                    "UPDATE DA010MS SET OUT_YN = 'Y' WHERE ROOM_NO = '60303' AND MASTER_NO = 'M100000001'");
            })
            .press("bbtOK")
            .run([](QDialog &d) {
                QCOMPARE(gridRows(d), (QStringList{"60302 N", "60303 Y", "60304 N"}));
            })
            .press("bbtClose");
        script.expect("TfrmDZP040").press("bbtClose");
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        script.answer("bbtOk", kError);
        QString newMain;
        QVERIFY(!ShowChangeMainRoom("60302", newMain));
        QCOMPARE(script.shown().last(), QStringLiteral("오류가 발생되었습니다.\r\r") + kNotInHouse);
        TestDb::write("UPDATE DA010MS SET OUT_YN = 'N' WHERE ROOM_NO = '60303' AND MASTER_NO = 'M100000001'");
        QCOMPARE(group(), before);
    }

private:
};

QTEST_MAIN(TestMainRoom)
#include "tst_mainroom.moc"
