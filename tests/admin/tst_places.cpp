// The business-place switches and the room master: what an administrator and another
// operator may change, checked by the screens and again by the server; the night-audit
// lock; rooms with lost codes listed; rooms in house or assigned kept.
#include "FieldRead.h"
#include "ModalScript.h"
#include "NightAudit.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI010.h"
#include "admin/DXI020.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

// Drives the place-switch screen DXI010 and the room-master screen DXI020 with keys and scripted
// popups, then reads the database to see what was stored. It also calls the procedures
// PR_DXI010_01 and PR_DXI020_01 directly, to show the server repeats each refusal the screens
// make. Every test calls start() first, which builds a fresh TestSession and clears OperatorEmpNo
// and OperatorIsAdmin, so no operator carries over from an earlier test. ModalScript answers are
// queued before the key that raises their dialog, and pending() of zero afterwards means every
// queued dialog appeared. kError is the class of the error dialog those answers wait for.
const QString kError = QStringLiteral("TfrmDZP911");

// A procedure's AERROR_MSG on a connection of its own, after `password` bound its user
// ("" for nobody); "OK" when it wrote, and the write rolled back either way.
QString callAs(const QString &service, const QString &password, const QString &call,
               const std::vector<QString> &args)
{
    auto c = TestDb::clientConnection(service);
    // An empty password skips the check, so the call runs with nobody bound; that is how the test
    // reaches the server's request to check the password again.
    if (!password.isEmpty())
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
    // The procedure may write, so it runs inside a transaction that the ROLLBACK below undoes, and
    // each call leaves the data as it found it.
    c->exec(QStringLiteral("BEGIN"));
    DataSet ds;
    c->exec(QStringLiteral("SELECT AERROR_MSG FROM ") + call, args, &ds);
    c->exec(QStringLiteral("ROLLBACK"));
    // The procedure returns one row; an empty AERROR_MSG is its success, and mapping it to the
    // literal "OK" lets callers compare success and refusal the same way.
    return ds.value(0, 0).isEmpty() ? QStringLiteral("OK") : ds.value(0, 0);
}

// Scans column 0, the room number, from the top and returns the first matching row, or -1 when no
// row matches.
int rowOf(TRealGrid *g, const QString &roomNo)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cellValue(0, r) == roomNo)
            return r;
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test function in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestPlaces : public ScreenCase
{
    Q_OBJECT

public:
    TestPlaces() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    // Employee 90001 is also the one the administrator's password binds here: the rows saved below
    // carry 90001 in U_EMP_NO and I_EMP_NO. ClientIP is set, yet the saved rows carry U_IP
    // 'local', not this address.
    void start(const QString &empNo = QStringLiteral("90001"), const QString &name = QStringLiteral("김관리"))
    {
        m_session = std::make_unique<TestSession>(TestSession::Place{}, empNo, name);
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        std::unique_ptr<QWidget> a(registry.create(QStringLiteral("DXI010")));
        // qobject_cast proves each program id builds its own form class, not just some widget.
        QVERIFY(qobject_cast<TfrmDXI010 *>(a.get()));
        std::unique_ptr<QWidget> b(registry.create(QStringLiteral("DXI020")));
        QVERIFY(qobject_cast<TfrmDXI020 *>(b.get()));
    }

    // The workstation's place: its switches shown and saved with the operator.
    void switchesSaved()
    {
        start();
        ModalScript script;
        TfrmDXI010 s;
        showActive(&s);
        // Before any query, the screen already shows the workstation's place code and its name.
        QCOMPARE(s.edtUpjang->text(), QStringLiteral("1001"));
        QCOMPARE(s.wlbUpjang->text(), QStringLiteral("아펜호텔"));
        press(&s, Qt::Key_F3);
        // The label shows TASK_DATE reformatted, e.g. 20261201 becomes 2026-12-01.
        QCOMPARE(s.wLabel7->text(),
                 TestDb::rows(QStringLiteral(
                                  "SELECT TO_CHAR(TO_DATE(TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD') FROM DZ010MS"
                                  " WHERE UPJANG_CODE = '1001'"))
                     .value(0));
        QCOMPARE(s.edtMemberShipHotel->text(), QStringLiteral("N"));
        // A lower-case y is taken and shown upper-case; with the refused "a" below, this shows the
        // switch fields take only Y or N.
        typeInto(s.edtMemberShipHotel, QStringLiteral("y"));
        QCOMPARE(s.edtMemberShipHotel->text(), QStringLiteral("Y"));
        typeInto(s.edtDepositWindow, QStringLiteral("a")); // refused: the field keeps its value
        QCOMPARE(s.edtDepositWindow->text(), QStringLiteral("N"));
        typeInto(s.edtDepositWindow, QStringLiteral("Y"));
        shoot(s, QStringLiteral("DXI010"));
        // The password popup opens during F2, so its answer is queued before the key is pressed.
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // Pipe-joined columns: the deposit switch now Y, the forecasting switch unchanged N,
        // membership Y, then the operator bound by the password and U_IP 'local'.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT DEPOSIT_WINDOW_SW, RVIEW_FORCASTING_USE_YN, MEMBERSHIP_HOTEL,"
                                        " U_EMP_NO, U_IP FROM DZ010MS WHERE UPJANG_CODE = '1001'")),
            QStringList{"Y|N|Y|90001|local"});
    }

    // A place without a control record starts one, saved through the same procedure.
    void newPlaceRecord()
    {
        start();
        ModalScript script;
        TfrmDXI010 s;
        showActive(&s);
        // Place 2001 has no DZ010MS row, so the query shows an information popup, dismissed with
        // bbtOk.
        typeInto(s.edtUpjang, QStringLiteral("2001"));
        script.answer(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.lastShown(), QStringLiteral("새로운 데이타를 생성합니다."));
        typeInto(s.edtDepositWindow, QStringLiteral("N"));
        typeInto(s.edtRViewForcasingUseYN, QStringLiteral("N"));
        typeInto(s.edtMemberShipHotel, QStringLiteral("Y"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // I_EMP_NO is checked instead of U_EMP_NO because this save inserted the row.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT DEPOSIT_WINDOW_SW, MEMBERSHIP_HOTEL, I_EMP_NO FROM DZ010MS"
                                        " WHERE UPJANG_CODE = '2001'")),
            QStringList{"N|Y|90001"});
    }

    // Another operator who holds the program: the workstation's place only, on the
    // screen and on the server; an operator without it, not at all.
    void otherPlaceForAdministratorsOnly()
    {
        start(QStringLiteral("90004"), QStringLiteral("최민호"));
        // Operator 90004 holds the add right for both programs, so any refusal below comes from
        // the rule about other places, not from a missing program right.
        TestDb::write(
            QStringLiteral("INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES"
                           " ('90004', 'TAVO_D', 'DXI010', 'Y'), ('90004', 'TAVO_D', 'DXI020', 'Y')"));
        ModalScript script;
        TfrmDXI010 s;
        showActive(&s);
        // Querying another place is allowed; only the save is refused.
        typeInto(s.edtUpjang, QStringLiteral("1002"));
        press(&s, Qt::Key_F3);
        typeInto(s.edtMemberShipHotel, QStringLiteral("N"));
        expectOperatorPassword(script, QStringLiteral("night04"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("다른 영업장의 특성은 관리자만 변경할 수 있습니다."));
        // Place 1002 keeps its stored Y, although the screen tried to save N.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT MEMBERSHIP_HOTEL FROM DZ010MS WHERE UPJANG_CODE = '1002'")),
            QStringList{"Y"});

        // $1 carries the place code, so the same call text serves every place and operator below;
        // all three switch values are N.
        const QString call = QStringLiteral("PR_DXI010_01($1, 'N', 'N', 'N', NULL, '1.2.3.4')");
        // The program holder is refused on another place but accepted on its own place; the
        // administrator is accepted on another place.
        QCOMPARE(callAs(m_session->service(), QStringLiteral("night04"), call, {"1002"}),
                 QStringLiteral("다른 영업장의 특성은 관리자만 변경할 수 있습니다."));
        QCOMPARE(callAs(m_session->service(), QStringLiteral("night04"), call, {"1001"}),
                 QStringLiteral("OK"));
        QCOMPARE(callAs(m_session->service(), QStringLiteral("admin01"), call, {"1002"}),
                 QStringLiteral("OK"));
        // Without the program right, the clerk is refused by name and program before the place
        // rule applies.
        QCOMPARE(callAs(m_session->service(), QStringLiteral("front02"), call, {"1001"}),
                 QStringLiteral("이수진님은 '호텔별 특성관리[DXI010]' 프로그램의 권한이 없습니다."));
        QCOMPARE(callAs(m_session->service(), QString(), call, {"1001"}),
                 QStringLiteral("비밀번호를 다시 확인하여 주십시요."));
        // Switch value X is refused even for the administrator, the server's copy of the screen's
        // Y/N rule.
        QCOMPARE(callAs(m_session->service(), QStringLiteral("admin01"),
                        QStringLiteral("PR_DXI010_01('1001', 'X', 'N', 'N', NULL, '1.2.3.4')"), {}),
                 QStringLiteral("특성값은 Y 또는 N으로 입력하여 주십시요."));
        // The room procedure checks the DXI020 right on its own.
        QCOMPARE(
            callAs(m_session->service(), QStringLiteral("front02"),
                   QStringLiteral("PR_DXI020_01('1001', '60709', 'DX', 'OV', '01', NULL, '1.2.3.4', '1')"),
                   {}),
            QStringLiteral("이수진님은 '객실정보관리[DXI020]' 프로그램의 권한이 없습니다."));
    }

    // While the night audit of the place runs, nothing is saved.
    void refusedDuringTheNightAudit()
    {
        start();
        // A DE010MS row with NA_START 'Y' for the place's current task date marks the audit as
        // running; the date is copied from DZ010MS so it matches the place's business day.
        TestDb::write(
            QStringLiteral("INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START)"
                           " SELECT TASK_DATE, '1001', 'Y' FROM DZ010MS WHERE UPJANG_CODE = '1001'"));
        ModalScript script;
        TfrmDXI010 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        typeInto(s.edtMemberShipHotel, QStringLiteral("Y"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        // kNightAudit, from NightAudit.h, is the exact text that the screen and both procedures
        // return.
        QCOMPARE(script.lastShown(), kNightAudit);
        QCOMPARE(callAs(m_session->service(), QStringLiteral("admin01"),
                        QStringLiteral("PR_DXI010_01('1001', 'N', 'N', 'Y', NULL, '1.2.3.4')"), {}),
                 kNightAudit);
        QCOMPARE(
            callAs(m_session->service(), QStringLiteral("admin01"),
                   QStringLiteral("PR_DXI020_01('1001', '60709', NULL, NULL, NULL, NULL, '1.2.3.4', '3')"),
                   {}),
            kNightAudit);
        // MEMBERSHIP_HOTEL is still N although Y was typed, so the refused screen save wrote
        // nothing.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT MEMBERSHIP_HOTEL FROM DZ010MS WHERE UPJANG_CODE = '1001'")),
            QStringList{"N"});
    }

    // Every room of the place in order, a room whose type lost its code among them; a new
    // room checked, saved with the summary, and shown as the search shows it.
    void roomMaster()
    {
        start();
        // Type ZZ has no code entry, so the room still lists but its type name comes back empty.
        TestDb::write(QStringLiteral("UPDATE DZ020MS SET ROOM_TYPE = 'ZZ' WHERE ROOM_NO = '60709'"));
        ModalScript script;
        TfrmDXI020 s;
        showActive(&s);
        QVERIFY(!named<TwCombo>(s, "cboDong")->isEnabled()); // one building
        // The place cannot be changed on this screen: its search button is off.
        QVERIFY(!named<QToolButton>(s, "sbtSearchUpjang")->isEnabled());
        press(&s, Qt::Key_F3);
        // 60 rooms sorted by room number, 60201 first and 60710 last.
        QCOMPARE(s.rgrGrid->rowCount(), 60);
        QCOMPARE(cell(s.rgrGrid, 0, u"ROOM_NO"), QStringLiteral("60201"));
        QCOMPARE(cell(s.rgrGrid, 59, u"ROOM_NO"), QStringLiteral("60710"));
        // The row of 60709 is looked up, because the grid's sort order decides where it stands.
        const int lost = rowOf(s.rgrGrid, QStringLiteral("60709"));
        QCOMPARE(fieldRows(s.rgrGrid, {"ROOM_NO", "ROOM_TYPE", "ROOM_TYPE_NAME"}).value(lost),
                 QStringLiteral("60709|ZZ|"));
        shoot(s, QStringLiteral("DXI020"));

        // the lost type is corrected
        clickCell(s.rgrGrid, 0, lost);
        // A lower-case dx resolves to the type's name once focus leaves the field; it is stored
        // upper-case as DX.
        typeInto(named<TwEdit>(s, "edtRoomType"), QStringLiteral("dx"));
        named<TwEdit>(s, "edtRoomView")->setFocus();
        QCOMPARE(named<TwLabel>(s, "wlbRoomType")->text(), QStringLiteral("디럭스"));

        // F4 adds a blank row whose EXCLUSIVE_YN already shows the regular-room text before
        // anything is typed.
        press(&s, Qt::Key_F4);
        QCOMPARE(s.Cell(u"EXCLUSIVE_YN", s.rgrGrid->row()), QStringLiteral("일반객실"));
        // Room number 6072 is one digit short and is the first refusal; the view QQ is refused
        // only after the number is fixed, so the checks stop at the first bad field.
        typeInto(named<TwEdit>(s, "edtRoomNo"), QStringLiteral("6072"));
        typeInto(named<TwEdit>(s, "edtRoomType"), QStringLiteral("TW"));
        typeInto(named<TwEdit>(s, "edtRoomView"), QStringLiteral("QQ"));
        named<TwEdit>(s, "edtRoomNo")->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
        typeInto(named<TwEdit>(s, "edtRoomNo"), QStringLiteral("60720"));
        named<TwEdit>(s, "edtRoomType")->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("객실전망이(가) 잘못 입력되었습니다."));
        typeInto(named<TwEdit>(s, "edtRoomView"), QStringLiteral("LV"));
        named<TwEdit>(s, "edtRoomNo")->setFocus();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // One save stores both rooms: 60709 with DX and its existing view, keeping an empty
        // I_EMP_NO because it was updated, and 60720 with I_EMP_NO set to the operator.
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT ROOM_NO, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, I_EMP_NO FROM DZ020MS"
                     " WHERE ROOM_NO IN ('60709', '60720') ORDER BY 1")),
                 (QStringList{"60709|DX|MV|01|", "60720|TW|LV|01|90001"}));
        // DX020SM holds room counts by type and view: the 60 listed rooms plus the new one make
        // 61, and the TW/LV entry holds only the new room.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SUM(ROOM_CNT) FROM DX020SM WHERE UPJANG_CODE = '1001'")),
                 QStringList{"61"});
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT ROOM_CNT FROM DX020SM WHERE UPJANG_CODE = '1001'"
                                             " AND ROOM_TYPE = 'TW' AND ROOM_VIEW = 'LV'")),
                 QStringList{"1"});
        // After the save the grid is read again, and the new room shows a single space in
        // EXCLUSIVE_YN, as the search returns it, not the text the added row showed.
        QCOMPARE(s.rgrGrid->rowCount(), 61);
        QCOMPARE(s.Cell(u"EXCLUSIVE_YN", rowOf(s.rgrGrid, QStringLiteral("60720"))), QStringLiteral(" "));
    }

    void roomKept_data()
    {
        QTest::addColumn<QString>("roomNo");
        QTest::addColumn<QString>("refusal");
        // An empty refusal marks the one room that may be deleted.
        QTest::newRow("in house") << "60201"
                                  << "재실중인 객실은 삭제할 수 없습니다.";
        QTest::newRow("assigned") << "60205"
                                  << "예약에 배정된 객실은 삭제할 수 없습니다.";
        QTest::newRow("free") << "60708"
                              << "";
    }
    // A room with a guest in house or assigned to a reservation is not deleted; the whole
    // save rolls back, summary included.
    void roomKept()
    {
        QFETCH(QString, roomNo);
        QFETCH(QString, refusal);
        start();
        ModalScript script;
        TfrmDXI020 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        clickCell(s.rgrGrid, 0, rowOf(s.rgrGrid, roomNo));
        // F9 marks the selected room for deletion and raises the confirmation dialog TfrmDZP912,
        // answered Yes.
        script.answer(QStringLiteral("bbtYes"), QStringLiteral("TfrmDZP912"));
        press(&s, Qt::Key_F9);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        // Only a refused delete raises the error dialog; queuing its answer every time would leave
        // pending() at one for the free room.
        if (!refusal.isEmpty())
            script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        const QString count =
            TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DZ020MS WHERE ROOM_NO = '%1'").arg(roomNo))
                .value(0);
        if (refusal.isEmpty()) {
            // The free room is gone and the summary falls from 60 to 59.
            QCOMPARE(count, QStringLiteral("0"));
            QCOMPARE(
                TestDb::rows(QStringLiteral("SELECT SUM(ROOM_CNT) FROM DX020SM WHERE UPJANG_CODE = '1001'")),
                QStringList{"59"});
        } else {
            // The generic error sentence, two carriage returns, then the server's reason.
            QCOMPARE(script.lastShown(), QStringLiteral("오류가 발생되었습니다.\r\r") + refusal);
            QCOMPARE(count, QStringLiteral("1"));
            // No summary rows at all, as before the save, shows that the summary writes rolled
            // back together with the refused delete.
            QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM DX020SM")), QStringList{"0"});
        }
    }
};

// Creates the application object and runs every private slot of TestPlaces.
QTEST_MAIN(TestPlaces)
#include "tst_places.moc"
