// Charge routing of in-house stays: the main-room popup and the ordinary-room popup,
// their searches, selection keys, the operator password and what the save writes.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/DZP020.h"
#include "common/DZP021.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

// Object name of the error message popup; tests that expect a refusal register an answer for it by
// its bbtOk button and then look for its text among the shown messages.
const QString kError = QStringLiteral("TfrmDZP911");
// The message expected when the given room has no stay in house; masterNotInHouse and
// roomReceiverNotInHouse look for it in script.shown().
const QString kNotInHouse = QStringLiteral("재실중인 객실/단체가 아닙니다.");
// The stays of the 부산산악회 group: 60302 main room, 60303 and 60304.
const QString kGroupRsv = QStringLiteral("R100000003");

// The application's own connection, so masterFailureRollsBack can check that no transaction is
// left open after the failed save.
Connection &db()
{
    return frmZZD000->dbsDB;
}

using TestDb::rows;

// Main-room routing of stay 1 as "code|mode|employee" rows, e.g. "D3001|A|90001", sorted by menu
// code so comparisons don't depend on the order the save inserted them.
QStringList masterRouting()
{
    return rows(
        "SELECT MENU_CODE, TRANS_MODE, I_EMP_NO FROM DA050MS WHERE RSV_NO = 'R100000003' AND MANAGE_NO = 1"
        " ORDER BY MENU_CODE");
}

// Menu codes routed from stay `from` to stay `to` of the same reservation; 60302 is stay 1, 60303
// stay 2 and 60304 stay 3, so roomRouting(2, 1) is what 60303 sends to the main room.
QStringList roomRouting(int from, int to)
{
    return rows(QStringLiteral("SELECT MENU_CODE FROM DA050DT WHERE RSV_NO = 'R100000003' AND MANAGE_NO = %1"
                               " AND TO_RSV_NO = 'R100000003' AND TO_MANAGE_NO = %2 ORDER BY MENU_CODE")
                    .arg(from)
                    .arg(to));
}

// Finds a popup grid by object name; callers use the result directly, so the named grid must exist
// on that popup.
TRealGrid *grid(QDialog &d, const char *name)
{
    return d.findChild<TRealGrid *>(QLatin1String(name));
}

// Code, tick and (for the main room) mode of every row: "D3001 Y A".
QStringList gridRows(TRealGrid *g)
{
    // Column 2 holds the code, column 1 the tick and column 3, when present, the mode; trimmed()
    // drops the trailing space left by an empty mode cell, so "D3002 N " compares as "D3002 N".
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QString line = g->cellValue(2, r) + u' ' + g->cellValue(1, r);
        // Only the main room's grids have a fourth column, so the ordinary-room popup's rows read
        // "D3001 Y" and the main room's "D3001 Y A".
        if (g->colCount() > 3)
            line += u' ' + g->cellValue(3, r);
        out << line.trimmed();
    }
    return out;
}

// Row whose code column equals `code`, the first one on duplicates, or -1 when no row has it.
int rowOf(TRealGrid *g, const QString &code)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellValue(2, r) == code)
            return r;
    return -1;
}

// Ticks a row as a user does, by clicking its tick column; an unknown code fails the test with the
// code as message, and the failure returns from this helper only.
void tick(QDialog &d, const char *gridName, const QString &code)
{
    TRealGrid *g = grid(d, gridName);
    const int r = rowOf(g, code);
    QVERIFY2(r >= 0, qPrintable(code));
    clickCell(g, 1, r);
}

// Panel 1 of the stbMessage bar carries the hint each popup shows for its mode; an empty text
// means no hint is shown.
QString statusText(QDialog &d)
{
    return d.findChild<TStatusBar *>(QStringLiteral("stbMessage"))->panelText(1);
}

// The main room's business places, all unticked, in grid order; tests copy it and change one
// entry, e.g. index 5 for 3001.
const QStringList kPlaces{"1002 N", "1003 N", "1004 N", "2001 N", "2002 N", "3001 N", "3002 N", "3016 N"};

} // namespace

// Each slot queues the dialogs it expects and their steps on a ModalScript before the call that
// opens the popup, since the popup runs modally inside that call and the checks on the saved rows
// follow it.
class TestChargeRouting : public ScreenCase
{
    Q_OBJECT

private slots:
    // The main room shows its saved routing; the clerk adds a menu and a business place,
    // confirms with his password, and the mode applies to the business places only.
    void masterSaveWithPassword_data()
    {
        QTest::addColumn<bool>("allMode");
        QTest::addColumn<QStringList>("saved");
        // ROOM keeps the mode as loaded, so the already routed 3001 and the newly ticked 3002 are
        // saved as R while menus D3001 and D3002 keep A; ALL gives A to every row.
        QTest::newRow("ROOM") << false
                              << QStringList{"3001|R|90001", "3002|R|90001", "D3001|A|90001",
                                             "D3002|A|90001"};
        QTest::newRow("ALL") << true
                             << QStringList{"3001|A|90001", "3002|A|90001", "D3001|A|90001", "D3002|A|90001"};
    }
    void masterSaveWithPassword()
    {
        QFETCH(bool, allMode);
        QFETCH(QStringList, saved);
        ModalScript script;
        script.expect("TfrmDZP020")
            .run([&](QDialog &d) {
                QCOMPARE(d.findChild<TwLabel *>("wlbGuestName")->text(), QStringLiteral("박산악"));
                QCOMPARE(gridRows(grid(d, "rgrHotel")),
                         (QStringList{"D3001 Y A", "D3002 N", "D3003 N", "D3004 N"}));
                // 3001 is the only business place already routed, in room mode R.
                QStringList places = kPlaces;
                places[5] = "3001 Y R";
                QCOMPARE(gridRows(grid(d, "rgrUpjang")), places);
                QCOMPARE(statusText(d),
                         QStringLiteral("관련객실에서 선택된 항목이 매출발생 시 자동매출이체됩니다."));
                QVERIFY(d.findChild<QToolButton *>("sbtRoom")->isChecked());
                tick(d, "rgrHotel", "D3002");
                tick(d, "rgrUpjang", "3002");
                // F8 switches to all mode, shown by sbtAll being checked; without it the popup
                // stays in room mode.
                if (allMode)
                    press(&d, Qt::Key_F8);
                QCOMPARE(d.findChild<QToolButton *>("sbtAll")->isChecked(), allMode);
                if (!allMode)
                    shoot(d, "DZP020");
            })
            .press("bbtOK");
        // OK on the main room leads to the password popup; typing admin01 proves operator 90001,
        // whose number the save writes into I_EMP_NO and leaves in OperatorEmpNo.
        script.expect("TfrmDZP040").type("edtPassWord", "admin01").press("bbtOK");
        // No operator given ({}), so the password popup is required before anything is saved.
        QVERIFY(OpenMasterTransferSetup("60302", {}));
        // Zero pending steps means every expected popup appeared and ran all its queued steps.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(masterRouting(), saved);
        QCOMPARE(OperatorEmpNo, QStringLiteral("90001"));
    }

    // A refused password writes nothing and keeps the popup open; closing it then
    // returns false.
    void masterPasswordRefused()
    {
        // Snapshot taken before the popup, so the final comparison shows the refused save wrote
        // nothing.
        const QStringList before = masterRouting();
        ModalScript script;
        script.expect("TfrmDZP020")
            .run([](QDialog &d) { tick(d, "rgrHotel", "D3004"); })
            .press("bbtOK")
            .run([](QDialog &d) {
                QVERIFY(d.isVisible());
                // Row 3 is D3004; its tick survives the refused password, so the popup kept its
                // state.
                QCOMPARE(grid(d, "rgrHotel")->cellValue(1, 3), QStringLiteral("Y"));
            })
            .press("bbtClose");
        // Closing the password popup counts as refusing it.
        script.expect("TfrmDZP040").press("bbtClose");
        QVERIFY(!OpenMasterTransferSetup("60302", {}));
        QCOMPARE(masterRouting(), before);
    }

    // An operator given by the caller: no password, he stays the acting operator; OK
    // with nothing ticked removes all routing.
    void masterOperatorGivenClearsAll()
    {
        // F6 unticks everything; the check covers the menu grid, and the empty routing afterwards
        // shows the business places were unticked as well.
        ModalScript script;
        script.expect("TfrmDZP020")
            .key(Qt::Key_F6)
            .run([](QDialog &d) { QVERIFY(!gridRows(grid(d, "rgrHotel")).join(u',').contains(u'Y')); })
            .press("bbtOK");
        // The calling screen's check is done here beforehand; with an operator passed in, no
        // password popup appears, which dialogs() listing only TfrmDZP020 confirms.
        QCOMPARE(ProveOperator(QStringLiteral("front02")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenMasterTransferSetup("60302", "90002"));
        QCOMPARE(masterRouting(), QStringList());
        QCOMPARE(OperatorEmpNo, QStringLiteral("90002"));
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP020"});
    }

    // Down on the last menu row goes on to the first business place.
    void lastRowMovesToOtherGrid()
    {
        ModalScript script;
        script.expect("TfrmDZP020")
            .run([](QDialog &d) {
                TRealGrid *hotel = grid(d, "rgrHotel");
                // Column 0 is clicked so the tick of the last menu row is left as it was.
                clickCell(hotel, 0, hotel->rowCount() - 1);
                press(hotel, Qt::Key_Down);
                // Focus may sit on the grid itself or on one of its children, such as its view, so
                // either counts.
                QVERIFY(grid(d, "rgrUpjang")->hasFocus() ||
                        grid(d, "rgrUpjang")->isAncestorOf(QApplication::focusWidget()));
                QCOMPARE(grid(d, "rgrUpjang")->row(), 0);
            })
            .press("bbtClose");
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        // Closing without OK returns false even though an operator was given.
        QVERIFY(!OpenMasterTransferSetup("60302", "90001"));
    }

    void masterNotInHouse_data()
    {
        QTest::addColumn<QString>("room");
        // A room whose guest has left and a vacant room both count as not in house.
        QTest::newRow("left") << "60506";
        QTest::newRow("vacant") << "60710";
    }
    void masterNotInHouse()
    {
        QFETCH(QString, room);
        ModalScript script;
        script.expect("TfrmDZP020")
            .run([](QDialog &d) {
                // The popup still opens, with both grids empty, before the error is answered.
                QCOMPARE(grid(d, "rgrHotel")->rowCount(), 0);
                QCOMPARE(grid(d, "rgrUpjang")->rowCount(), 0);
            })
            .press("bbtClose");
        // Whenever the error popup appears it is dismissed with its bbtOk button.
        script.answer("bbtOk", kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(!OpenMasterTransferSetup(room, "90001"));
        QVERIFY(script.shown().contains(kNotInHouse));
    }

    // A failure in the middle of the save undoes the clear as well and keeps the ticks.
    void masterFailureRollsBack()
    {
        // The trigger refuses inserting menu code 3002 into DA050MS, so ticking 3002 makes the
        // save fail after the old rows were cleared but before all new ones are in.
        TestDb::adminExec(
            "CREATE FUNCTION TST_REFUSE_3002() RETURNS TRIGGER LANGUAGE plpgsql AS $$"
            " BEGIN IF NEW.MENU_CODE = '3002' THEN RAISE EXCEPTION '이체 불가 업장'; END IF; RETURN NEW; END $$",
            m_session->service());
        TestDb::adminExec(
            "CREATE TRIGGER TST_REFUSE BEFORE INSERT ON DA050MS FOR EACH ROW EXECUTE FUNCTION TST_REFUSE_3002()",
            m_session->service());
        const QStringList before = masterRouting();
        ModalScript script;
        script.expect("TfrmDZP020")
            .run([](QDialog &d) { tick(d, "rgrUpjang", "3002"); })
            .press("bbtOK")
            .run([](QDialog &d) {
                QVERIFY(d.isVisible());
                // The tick on 3002 survives the failed save.
                QCOMPARE(grid(d, "rgrUpjang")->cellValue(1, rowOf(grid(d, "rgrUpjang"), "3002")),
                         QStringLiteral("Y"));
            })
            .press("bbtClose");
        script.answer("bbtOk", kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(!OpenMasterTransferSetup("60302", "90001"));
        QCOMPARE(masterRouting(), before);
        // filter keeps the shown messages with the generic error phrase; value(0) gives an empty
        // string if none matched, which then fails the check with that text.
        const QString shown = script.shown().filter(QStringLiteral("오류가 발생되었습니다.")).value(0);
        QVERIFY2(shown.contains(QStringLiteral("이체 불가 업장")), qPrintable(shown));
        // The rollback must leave the shared connection outside any transaction.
        QVERIFY(!db().inTransaction());
    }

    // The ordinary room shows what it sends to the main room; F7 inverts both grids.
    void roomInvertAndSave()
    {
        ModalScript script;
        script.expect("TfrmDZP021")
            .run([](QDialog &d) {
                QCOMPARE(gridRows(grid(d, "rgrHotel")),
                         (QStringList{"D3001 Y", "D3002 N", "D3003 N", "D3004 N"}));
                // 3002 starts ticked, matching the routing 60303 already sends to the main room
                // (3002 and D3001).
                QCOMPARE(grid(d, "rgrUpjang")->cellValue(1, rowOf(grid(d, "rgrUpjang"), "3002")),
                         QStringLiteral("Y"));
                QCOMPARE(
                    statusText(d),
                    QStringLiteral("선택된 항목이 매출발생 시 메인객실(또는 G.M.)로 자동매출이체됩니다."));
                shoot(d, "DZP021");
            })
            .key(Qt::Key_F7)
            .press("bbtOK");
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        // F7 inverts every tick, so 3002 and D3001 drop out and every other business place and
        // menu is saved from stay 2 to stay 1.
        QVERIFY(OpenRoomTransferSetup("60303", "60302", "90001"));
        QCOMPARE(roomRouting(2, 1), (QStringList{"1002", "1003", "1004", "2001", "2002", "3001", "3016",
                                                 "D3002", "D3003", "D3004"}));
    }

    // A receiving room typed as four digits is searched as five; cancel returns to the
    // search and empties the grids; closing writes nothing.
    void roomFourDigitsAndCancel()
    {
        ModalScript script;
        script.expect("TfrmDZP021")
            .run([](QDialog &d) {
                auto *to = d.findChild<TwEdit *>("edtToRoom");
                // With no receiving room given, the field has focus and the grids stay empty until
                // a search.
                QVERIFY(to->hasFocus());
                QCOMPARE(grid(d, "rgrUpjang")->rowCount(), 0);
                typeInto(to, "1103");
                // F3 searches; "1103" is padded with a leading zero to "01103", and the field
                // locks while the results are shown.
                press(&d, Qt::Key_F3);
                QCOMPARE(to->text(), QStringLiteral("01103"));
                QVERIFY(grid(d, "rgrUpjang")->rowCount() > 0);
                QVERIFY(!to->isEnabled());
                // F8 here cancels the search: grids emptied, field enabled again, status text
                // cleared.
                press(&d, Qt::Key_F8);
                QCOMPARE(grid(d, "rgrUpjang")->rowCount(), 0);
                QCOMPARE(grid(d, "rgrHotel")->rowCount(), 0);
                QVERIFY(to->isEnabled());
                QCOMPARE(statusText(d), QString());
            })
            .press("bbtClose");
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        // No receiving room ({}), so the popup starts at the search.
        QVERIFY(!OpenRoomTransferSetup("60304", {}, "90001"));
        // Closing without OK leaves stay 3 with no DA050DT rows.
        QCOMPARE(rows("SELECT COUNT(*) FROM DA050DT WHERE MANAGE_NO = 3"), QStringList{"0"});
    }

    // A room routed to itself: only business places are shown and selected; a ticked
    // hidden menu row is still written.
    void roomToItself()
    {
        // Seeds D3002 routed from stay 2 to itself, a menu row the popup hides in this mode, so
        // the save must carry it over.
        TestDb::write(
            "INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO,"
            " TO_MANAGE_NO) VALUES ('1001', 'R100000003', 2, 'D3002', '1001', 'R100000003', 2)");
        ModalScript script;
        script.expect("TfrmDZP021")
            .run([](QDialog &d) {
                QVERIFY(!grid(d, "rgrHotel")->isVisible());
                QCOMPARE(statusText(d),
                         QStringLiteral(
                             "선택된 영업장에서 발생한 매출에 대한 Room Charge 가능여부를 설정합니다."));
                // After F5 the menu grid lists D3002 ticked from the seeded row.
                press(&d, Qt::Key_F5);
                QCOMPARE(gridRows(grid(d, "rgrHotel")),
                         (QStringList{"D3001 N", "D3002 Y", "D3003 N", "D3004 N"}));
            })
            .press("bbtOK");
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        QVERIFY(OpenRoomTransferSetup("60303", "60303", "90001"));
        // Every business place is saved, since a room routed to itself selects them all, plus the
        // hidden D3002.
        QCOMPARE(roomRouting(2, 2),
                 (QStringList{"1002", "1003", "1004", "2001", "2002", "3001", "3002", "3016", "D3002"}));
    }

    void roomReceiverNotInHouse()
    {
        ModalScript script;
        script.expect("TfrmDZP021").press("bbtClose");
        script.answer("bbtOk", kError);
        QCOMPARE(ProveOperator(QStringLiteral("admin01")),
                 OperatorProof::Proven); // the calling screen confirmed him
        // 60710 as receiver is not in house, so nothing is saved and the routing 60303 already
        // sends to the main room stays as it was.
        QVERIFY(!OpenRoomTransferSetup("60303", "60710", "90001"));
        QVERIFY(script.shown().contains(kNotInHouse));
        QCOMPARE(roomRouting(2, 1), (QStringList{"3002", "D3001"}));
    }

private:
};

QTEST_MAIN(TestChargeRouting)
#include "tst_chargerouting.moc"
