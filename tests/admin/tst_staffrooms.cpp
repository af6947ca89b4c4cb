// Staff room requests: the employee's own list, the family hotel's prices of the stay,
// the save as the logged-in employee with the flag "N", and only today's requests changed
// or removed (screen and server).
#include "FieldRead.h"
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/DXI100.h"
#include "app/base/CommonFuncs.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QTest>

#include <memory>

namespace {
// Drives the staff room request screen DXI100 and its procedure PR_DXI100_01. start() builds a
// session for employee 90001 and inserts one request dated yesterday, so each test begins with a
// row the screen may show but must not change; every query warns about it, and its error answer is
// queued before F3. Screen tests press keys, queue popup answers through ModalScript, then read
// CA070MS. serverChecks calls the procedure on its own connection, showing that the same rules
// hold without the screen. kError and kInfo name the error and information dialogs.
const QString kError = QStringLiteral("TfrmDZP911");
const QString kInfo = QStringLiteral("TfrmDZP910");
} // namespace

class TestStaffRooms : public ScreenCase
{
    Q_OBJECT

public:
    TestStaffRooms() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    void start()
    {
        // The administrator's password binds this same employee, so yesterday's row belongs to the
        // saving operator; it is refused for its date, not for its owner.
        m_session = std::make_unique<TestSession>(TestSession::Place{}, QStringLiteral("90001"),
                                                  QStringLiteral("김관리"));
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
        // a request of the administrator made the day before
        TestDb::write(QStringLiteral(
            "INSERT INTO CA070MS (SEQ_NO, APPLICATION_DATE, EMP_NO, EMP_NAME, GUEST_NAME, GUEST_MOBILE_NO,"
            " CHECKIN_DATE, CHECKOUT_DATE, STAY_COUNT, ROOM_TYPE, ROOM_CNT, RSV_GUBUN, RSV_YN)"
            " VALUES (1, TO_CHAR(CURRENT_DATE - 1, 'YYYYMMDD'), '90001', '김관리', '김손님', '010-1111-2222',"
            " '20270330', '20270331', 1, 'G', 1, '100 직원일반', 'N')"));
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        std::unique_ptr<QWidget> w(registry.create(QStringLiteral("DXI100")));
        QVERIFY(qobject_cast<TfrmDXI100 *>(w.get()));
    }

    // Yesterday's request is only shown; a new one over the month's end gets its check-out
    // and the days' prices (a day without a price counts nothing), and is saved as ours.
    void requestAStay()
    {
        start();
        ModalScript script;
        TfrmDXI100 s;
        showActive(&s);
        // Queued before F3: the query shows yesterday's row and warns that only today's requests
        // can be changed.
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.lastShown(), QStringLiteral("데이타 수정은 금일 신청한 것만 할 수 있습니다."));
        press(&s, Qt::Key_F4);
        QCOMPARE(s.medCheckInDate->value(), GetTodayText()); // the server's day
        s.medCheckInDate->setValue(QStringLiteral("20270330"));
        // Focus moves into and out of each field, because the check-out and prices are filled once
        // the nights field is left.
        s.nedNights->setFocus();
        s.nedNights->setValue(3);
        s.edtGuestName->setFocus();
        // 20270330 plus 3 nights gives 20270402, across the end of March.
        QCOMPARE(s.medCheckOutDate->value(), QStringLiteral("20270402"));
        // One price row per night; the third night has no price, so its amount is empty and the
        // total is 60000 + 90000 = 150000.
        QCOMPARE(gridRows(s.rgrRoomAmt),
                 (QStringList{"20270330|100|G|1|60000", "20270331|100|G|1|90000", "20270401|100|G|1|"}));
        QCOMPARE(s.nedTodayRate->value().toString(), QStringLiteral("150000"));
        typeInto(s.edtGuestName, QStringLiteral("박손님"));
        s.edtHomeTel->setFocus();
        typeInto(s.edtHomeTel, QStringLiteral("010-3333-4444"));
        s.mmoRemark->setFocus();
        shoot(s, QStringLiteral("DXI100"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        // The information popup that confirms the save comes first, then the list is queried
        // again.
        script.answer(QStringLiteral("bbtOk"), kInfo);
        script.answer(QStringLiteral("bbtOk"), kError); // the list again stands on yesterday's request
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The list now holds yesterday's row and the new one.
        QCOMPARE(s.rgrGrid->rowCount(), 2);
        // The mobile number is checked two ways: stored, it starts with ENC7:, and FN_ZA010MS_04
        // turns it back into the typed digits. The application date compares as true (t) against
        // today, and RSV_YN is N.
        QCOMPARE(
            TestDb::rows(QStringLiteral(
                "SELECT SEQ_NO, APPLICATION_DATE = TO_CHAR(CURRENT_DATE, 'YYYYMMDD'), EMP_NO, EMP_NAME,"
                " GUEST_NAME, FN_ZA010MS_04(GUEST_MOBILE_NO), CHECKIN_DATE, CHECKOUT_DATE, STAY_COUNT, ROOM_TYPE,"
                " ROOM_CNT, RSV_GUBUN, RSV_YN FROM CA070MS WHERE SEQ_NO = 2 AND GUEST_MOBILE_NO LIKE 'ENC7:%'")),
            QStringList{"2|t|90001|김관리|박손님|010-3333-4444|20270330|20270402|3|G|1|100 직원일반|N"});
    }

    // Yesterday's request changed in the panel anyway: the server refuses it, nothing is
    // stored, and the list and the panel then show what the server holds.
    void earlierRequestRefusedShowsTheServersRows()
    {
        start();
        // Each request is read as one joined string, so the comparison after the failed save
        // covers every stored row, not only the edited one.
        const QString before =
            QStringLiteral("SELECT concat_ws('|', SEQ_NO, GUEST_NAME, GUEST_MOBILE_NO, CHECKIN_DATE,"
                           " STAY_COUNT, APPLICATION_DATE = TO_CHAR(CURRENT_DATE, 'YYYYMMDD'))"
                           " FROM CA070MS ORDER BY SEQ_NO");
        const QStringList stored = TestDb::rows(before);
        ModalScript script;
        TfrmDXI100 s;
        showActive(&s);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.lastShown(), QStringLiteral("데이타 수정은 금일 신청한 것만 할 수 있습니다."));
        // No F4 here: the edits go into the panel showing yesterday's row, so the save targets
        // that row.
        s.medCheckInDate->setFocus();
        s.medCheckInDate->setValue(QStringLiteral("20270401"));
        s.nedNights->setFocus();
        s.nedNights->setValue(2);
        s.edtGuestName->setFocus();
        typeInto(s.edtGuestName, QStringLiteral("바뀐손님"));
        s.edtHomeTel->setFocus();
        typeInto(s.edtHomeTel, QStringLiteral("010-5555-6666"));
        s.mmoRemark->setFocus();
        QCOMPARE(cell(s.rgrGrid, 0, u"GUEST_NAME"),
                 QStringLiteral("바뀐손님")); // the panel wrote into the row
        script.clear();
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        script.answer(QStringLiteral("bbtOk"), kError); // the list again stands on yesterday's request
        press(&s, Qt::Key_F2);
        QCOMPARE(script.pending(), 0);
        // The last two popups are the server's refusal wrapped in the generic error text, then the
        // warning of the list's new query.
        QCOMPARE(script.shown().mid(script.shown().size() - 2),
                 (QStringList{QStringLiteral(
                                  "오류가 발생되었습니다.\r\r데이타 수정은 금일 신청한 것만 할 수 있습니다."),
                              QStringLiteral("데이타 수정은 금일 신청한 것만 할 수 있습니다.")}));
        QCOMPARE(TestDb::rows(before), stored);
        // The grid and panel are reloaded from the server, so the typed values are gone; a
        // check-out of 20270331 is the stored 20270330 plus one night.
        QCOMPARE(
            fieldRows(s.rgrGrid, {"SEQ_NO", "GUEST_NAME", "GUEST_MOBILE_NO", "CHECKIN_DATE", "STAY_COUNT"}),
            QStringList{"1|김손님|010-1111-2222|20270330|1"});
        QCOMPARE((QStringList{s.medCheckInDate->value(), s.medCheckOutDate->value(),
                              s.nedNights->value().toString(), s.edtGuestName->text(), s.edtHomeTel->text()}),
                 (QStringList{"20270330", "20270331", "1", "김손님", "010-1111-2222"}));
    }

    void saveChecks()
    {
        start();
        ModalScript script;
        TfrmDXI100 s;
        showActive(&s);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        // F4 starts an empty request; the first save stops at the missing mobile number, the first
        // missing item.
        press(&s, Qt::Key_F4);
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("예약문자 받을 휴대폰 번호를 입력하십시오.."));
        typeInto(s.edtHomeTel, QStringLiteral("010-1"));
        s.medCheckInDate->setFocus();
        // Once the number is filled, the unfinished check-in date is the next refusal.
        s.medCheckInDate->setValue(QStringLiteral("202703")); // a date not finished has no check-out
        s.edtHomeTel->setFocus();
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F2);
        QCOMPARE(script.lastShown(), QStringLiteral("퇴실일자를 입력 하십시오."));
        // Only the request inserted by start() remains.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM CA070MS")), QStringList{"1"});
    }

    // The server: only the bound operator's own requests of today change; a clerk
    // without the program is refused; the requester and flag are the server's.
    void serverChecks()
    {
        start();
        // Binds the given password on a fresh connection and runs PR_DXI100_01 outside any
        // transaction, so a call that succeeds stays written. $1 is the sequence number, empty for
        // a new request, and $2 the last argument. The application date, employee and flag passed
        // here are not what gets stored.
        auto call = [&](const QString &password, const QString &seq, const QString &status) {
            auto c = TestDb::clientConnection(m_session->service());
            c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
            DataSet ds;
            c->exec(QStringLiteral(
                        "SELECT AERROR_MSG FROM PR_DXI100_01($1, '20000101', '99999', '남', NULL, '손님',"
                        " '010-9', '20270330', NULL, '2', 'G', '1', '100 직원일반', 'Y', NULL, NULL,"
                        " '1.2.3.4', $2)"),
                    {seq, status}, &ds);
            return ds.value(0, 0);
        };
        // The clerk is refused on the program right.
        QCOMPARE(call(QStringLiteral("front02"), QString(), QStringLiteral("2")),
                 QStringLiteral("이수진님은 '직원객실신청[DXI100]' 프로그램의 권한이 없습니다."));
        // Yesterday's row 1 is refused with either 1 or 3 as the last argument.
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("1"), QStringLiteral("1")),
                 QStringLiteral("데이타 수정은 금일 신청한 것만 할 수 있습니다."));
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("1"), QStringLiteral("3")),
                 QStringLiteral("데이타 수정은 금일 신청한 것만 할 수 있습니다."));
        // A new request with an empty sequence and 2 succeeds with an empty message.
        QCOMPARE(call(QStringLiteral("admin01"), QString(), QStringLiteral("2")), QString());
        // The server numbers it 2, dates it today, and stores employee 90001 and flag N, not the
        // 99999 and Y passed in; the check-out 20270401 is 20270330 plus the 2 nights.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT SEQ_NO, APPLICATION_DATE = TO_CHAR(CURRENT_DATE, 'YYYYMMDD'),"
                                        " EMP_NO, CHECKOUT_DATE, RSV_YN FROM CA070MS WHERE SEQ_NO = 2")),
            QStringList{"2|t|90001|20270401|N"});
        // 3 on today's row 2 removes it, leaving only the row from start().
        QCOMPARE(call(QStringLiteral("admin01"), QStringLiteral("2"), QStringLiteral("3")), QString());
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM CA070MS")), QStringList{"1"});
    }
};

// Creates the application object and runs every private slot of TestStaffRooms.
QTEST_MAIN(TestStaffRooms)
#include "tst_staffrooms.moc"
