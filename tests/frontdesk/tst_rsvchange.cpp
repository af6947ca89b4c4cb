// Reservation change, split and cancellation: opened from the check-in screen's button,
// the room-count rules, the mode switch's refusals, what each action stores, and that a
// failed action leaves the reservation exactly as it was.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "frontdesk/DAH100.h"
#include "frontdesk/DAI010.h"
#include "frontdesk/Frontdesk.h"
#include "platform/WControls.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QDate>
#include <QLatin1String>
#include <QTest>

#include <memory>

namespace {

// Class names of the information, error and question boxes that ModalScript answers by. messages()
// picks these boxes by their shared TfrmDZP91 prefix.
const QString kInfo = QStringLiteral("TfrmDZP910");
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");
// Every failure the server reports is shown with this head, including its two \r, before the
// server's own text.
const QString kFailed = QStringLiteral("오류가 발생되었습니다.\r\r");

using TestDb::rows;

// The fields are joined by '|' in the order listed, so index 6 is ROOM_CNT and index 7 is
// STATUS_CODE for the section() calls below. concat_ws skips NULLs, so a NULL field shifts the
// later positions.
QString rsvRow(const QString &rsvNo)
{
    // the booker's telephone as stored, deciphered
    return TestDb::adminRows(
               QStringLiteral(
                   "SELECT concat_ws('|', ROOM_TYPE, ROOM_VIEW, GUEST_TYPE, CHECKIN_DATE, CHECKOUT_DATE,"
                   " NIGHTS, ROOM_CNT, STATUS_CODE, ACCEPT_NAME, FN_ZA010MS_06(ACCEPT_TEL_NO), REMARKS, U_EMP_NO)"
                   " FROM CA010MS WHERE RSV_NO = '%1'")
                   .arg(rsvNo))
        .value(0);
}

// Set in setUp from the session, because whole() is a free function with no access to m_session.
QString g_service;

// Everything stored about a reservation, to show that nothing of it moved.
QString whole(const QString &rsvNo)
{
    // An md5 over the reservation row, its rate rows in date order, its blocks, and the total
    // number of reservations. An equal hash before and after shows nothing of the reservation
    // moved and no new reservation, such as a split's, was inserted.
    return TestDb::adminExec(
        QStringLiteral("SELECT md5(concat((SELECT C::TEXT FROM CA010MS C WHERE RSV_NO = '%1'),"
                       " (SELECT string_agg(D::TEXT, ',' ORDER BY USE_DATE) FROM CA011DT D"
                       "   WHERE RSV_NO = '%1'),"
                       " (SELECT string_agg(B::TEXT, ',' ORDER BY TASK_DATE, ROOM_NO)"
                       "   FROM DA100MS B WHERE RSV_NO = '%1'),"
                       " (SELECT COUNT(*) FROM CA010MS)))")
            .arg(rsvNo),
        g_service);
}

// Adds days to a yyyyMMdd date, going back for a negative count. An unparsable date gives an
// invalid QDate, whose string is empty.
QString shifted(const QString &date, int days)
{
    return QDate::fromString(date, QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// Finds a child of the dialog by object name and type, TwEdit by default. A missing or differently
// typed child logs its name and yields nullptr.
template <class T = TwEdit> T *field(QDialog &d, const char *name)
{
    T *w = d.findChild<T *>(name);
    if (!w)
        qWarning("no field %s", name);
    return w;
}

// The texts of the message boxes shown, without the popups' own.
QStringList messages(const ModalScript &script)
{
    // shown() and dialogs() are read in parallel by index. Only the TfrmDZP91 boxes are kept,
    // which drops entries such as the pickers and the popup itself.
    QStringList out;
    for (int i = 0; i < script.shown().size(); ++i)
        if (script.dialogs().value(i).startsWith(QLatin1String("TfrmDZP91")))
            out << script.shown().at(i);
    return out;
}

// The popup has read its reservation (it searches when it first comes up).
void loaded(QDialog &d)
{
    // Polls until the popup leaves search mode; if it never does, the timeout fails the test.
    QTRY_VERIFY(!static_cast<TfrmDAH100 &>(d).isSearchMode());
}

// A value typed into a field and the field left, as the clerk does it.
void enter(QDialog &d, const char *name, const QString &text)
{
    QWidget *w = d.findChild<QWidget *>(name);
    QVERIFY2(w, name);
    typeInto(w, text);
    // Tab moves the focus out of the field, so its leave handling runs. For example, entering the
    // nights recomputes the check-out date, as changeFromCheckIn checks.
    QTest::keyClick(w, Qt::Key_Tab);
}

} // namespace

class TestRsvChange : public ScreenCase
{
    Q_OBJECT

public:
    TestRsvChange() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}, .placeInfo = true})
    {}

private:
    // Registration runs once for the class, before any test opens a screen.
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerFrontdeskScreens(registry);
    }
    void setUp() override
    {
        // Refreshed for each test; every expected date is derived from this business date by
        // shifted().
        g_service = m_session->service();
        m_taskDate = GetTaskDate();
    }

private slots:
    // From the check-in screen: Ctrl+F2 opens the popup for the reservation on the screen;
    // one more night is stored with its rates and its room block, the message comes only
    // once it is stored, and the screen reads the reservation again.
    void changeFromCheckIn()
    {
        TfrmDAI010 screen;
        screen.resize(1280, 760);
        showActive(&screen);
        {
            // Loading reservation 90101 on the check-in screen raises the reservation picker,
            // which is accepted. QTRY waits until that answer has been used.
            ModalScript script;
            script.expect("TfrmDAH010").press("bbtOK");
            typeInto(screen.findChild<TwEdit *>("edtRsvNo"), QStringLiteral("90101"));
            press(&screen, Qt::Key_Return);
            QTRY_COMPARE(script.pending(), 0);
        }
        QVERIFY(screen.findChild<QPushButton *>("bbtChangeRsv")->isVisible());
        QString storedWhenTold;
        ModalScript script;
        // In the popup, the current room type is DX, the room count starts at 0 and change mode is
        // selected. Three nights put the check-out at the business date plus 3.
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                QCOMPARE(field<TwLabel>(d, "wlbOriRoomType")->text(), QStringLiteral("DX"));
                QCOMPARE(field(d, "edtRoomType")->text(), QStringLiteral("DX"));
                QCOMPARE(field<TwNumEdit>(d, "nedRoomCnt")->value().toString(), QStringLiteral("0"));
                QVERIFY(field<QToolButton>(d, "sbtChangeRsv")->isChecked());
                enter(d, "nedNights", QStringLiteral("3"));
                QCOMPARE(field<TwMaskEdit>(d, "medCheckOutDate")->value(), shifted(m_taskDate, 3));
                enter(d, "nedRoomCnt", QStringLiteral("1"));
                shoot(d, "DAH100-change");
            })
            .press("bbtOK");
        script.answer("bbtYes", kAsk);
        expectOperatorPassword(script, "front02");
        // The database is read while the information box is still open, which proves the change
        // was stored before the clerk is told.
        script.expect(kInfo)
            .run([&](QDialog &) {
                storedWhenTold = TestDb::adminExec(
                    "SELECT CHECKOUT_DATE FROM CA010MS WHERE RSV_NO = '9900090101'", g_service);
            })
            .press("bbtOk");
        // After the change, the screen reads the reservation again, which brings the picker back
        // up.
        script.expect("TfrmDAH010").press("bbtOK");
        press(&screen, Qt::Key_F2, Qt::ControlModifier);
        QTRY_COMPARE(script.pending(), 0);
        QCOMPARE(messages(script),
                 (QStringList{QStringLiteral("해당 예약의 객실수를 '1'개로 변경합니다.\r\r계속하시겠습니까?"),
                              QStringLiteral("예약사항이 변경되었습니다.")}));
        QCOMPARE(storedWhenTold, shifted(m_taskDate, 3));
        // Nights 3 and rooms 1 were stored, with status U and the last editor 90002; the other
        // fields are unchanged.
        QCOMPARE(rsvRow("9900090101"),
                 QStringLiteral("DX|OV|402|%1|%2|3|1|U|이단독|010-1234-5678|금연 객실 요청|90002")
                     .arg(m_taskDate, shifted(m_taskDate, 3)));
        // One rate row for each of the three nights.
        QCOMPARE(rows("SELECT COUNT(*) FROM CA011DT WHERE RSV_NO = '9900090101'"), QStringList{"3"});
        // Room 60205 is blocked on all three nights, starting at the business date.
        QCOMPARE(rows("SELECT string_agg(TASK_DATE || ' ' || ROOM_NO, ',' ORDER BY TASK_DATE) FROM DA100MS"
                      " WHERE RSV_NO = '9900090101'"),
                 QStringList{QStringLiteral("%1 60205,%2 60205,%3 60205")
                                 .arg(m_taskDate, shifted(m_taskDate, 1), shifted(m_taskDate, 2))});
        // the screen shows the reservation as it is now
        QCOMPARE(screen.findChild<TwEdit *>("edtRsvNo")->text(), QStringLiteral("90101"));
        QCOMPARE(screen.findChild<TwMaskEdit *>("medCheckOutDate")->value(), shifted(m_taskDate, 3));
    }

    // The room count a change or a split accepts; a refusal writes nothing, an accepted
    // count reaches the question (answered No here).
    void roomCounts_data()
    {
        // Each row gives the reservation, whether split mode is used, the count typed, and the
        // expected error text. "?" means the count is accepted and the question comes up instead.
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        const QString ask = QStringLiteral("?");
        // With five rooms and two checked in, a change accepts 2 up to 999 and a split accepts at
        // most 3. With three rooms and none checked in, a split accepts at most 2.
        const QString five = QStringLiteral("이미 2개의 객실의 입실되어 있습니다.\r\r");
        // five rooms, two checked in
        QTest::newRow("5/2 change 1")
            << "91002" << false << "1" << five + QStringLiteral("변경가능한 객실수는 '2'부터 999'입니다.");
        QTest::newRow("5/2 change 2") << "91002" << false << "2" << ask;
        QTest::newRow("5/2 change 8") << "91002" << false << "8" << ask;
        QTest::newRow("5/2 split 3") << "91002" << true << "3" << ask;
        QTest::newRow("5/2 split 4") << "91002" << true << "4"
                                     << five + QStringLiteral("변경가능한 객실수는 '1' 부터 3'입니다.");
        // three rooms, none checked in
        QTest::newRow("3/0 split 3") << "91003" << true << "3"
                                     << QStringLiteral("변경가능한 객실수는 '1' 부터 2'입니다.");
        QTest::newRow("3/0 split 2") << "91003" << true << "2" << ask;
        // four rooms, three assigned
        const QString assigned = QStringLiteral("해당 예약번호에는 '3'개의 객실이 Assign되어 있습니다.\r\r"
                                                "변경할 객실수는 Assgin된 객실수보다 같거나 커야합니다.");
        // With three rooms assigned, a count below 3 is refused in both modes and 3 is accepted.
        QTest::newRow("4/3 assigned change 2") << "91004" << false << "2" << assigned;
        QTest::newRow("4/3 assigned split 2") << "91004" << true << "2" << assigned;
        QTest::newRow("4/3 assigned change 3") << "91004" << false << "3" << ask;
    }
    void roomCounts()
    {
        QFETCH(QString, rsvNo);
        QFETCH(bool, split);
        QFETCH(QString, count);
        QFETCH(QString, message);
        // MakeNo99 turns the short number into the stored one: "91002" becomes "9900091002".
        const QString before = whole(MakeNo99(rsvNo));
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                if (split)
                    QTest::keyClick(&d, Qt::Key_F5);
                enter(d, "nedRoomCnt", count);
            })
            .press("bbtOK")
            .press("bbtClose");
        // The answers are queued in the order the boxes come: first the OK button's box, then the
        // leave question that Close raises.
        if (message == u"?")
            script.answer("bbtNo", kAsk);
        else
            script.answer("bbtOk", kError);
        script.answer("bbtYes", kAsk); // leave with the change unsaved
        // OpenChangeCancelRsv returns false when nothing was stored.
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), rsvNo));
        QCOMPARE(script.pending(), 0);
        if (message != u"?")
            QCOMPARE(messages(script).first(), message);
        else
            QVERIFY(messages(script).first().endsWith(QStringLiteral("계속하시겠습니까?")));
        QCOMPARE(whole(MakeNo99(rsvNo)), before);
    }

    // The input check before any question: nothing changed, a check-in date before the
    // business date.
    void inputChecks()
    {
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) { loaded(d); })
            .press("bbtOK")
            .run([&](QDialog &d) {
                // A check-in date one day before the business date moves the check-out to the
                // business date plus one.
                enter(d, "medCheckInDate", shifted(m_taskDate, -1));
                QCOMPARE(field<TwMaskEdit>(d, "medCheckOutDate")->value(), shifted(m_taskDate, 1));
            })
            .press("bbtOK")
            .run([&](QDialog &d) {
                // the check-out date goes back to the reservation's
                QCOMPARE(field<TwMaskEdit>(d, "medCheckOutDate")->value(), shifted(m_taskDate, 3));
            })
            .press("bbtClose");
        // Two error answers, one for each OK: the first for nothing changed, the second for the
        // early check-in date. Then Yes to leave.
        script.answer("bbtOk", kError);
        script.answer("bbtOk", kError);
        script.answer("bbtYes", kAsk);
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91001")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(messages(script),
                 (QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다."),
                              QStringLiteral("입실일자가 이전 영업일자로 입력되었습니다."),
                              QStringLiteral("변경된 자료가 있습니다.\r\r작업을 취소하시겠습니까?")}));
    }

    // A change keeps the nights agreed with the guest: only a night that is new or whose
    // guest type changed is priced from the list, and a changed amount is recorded in the
    // room-rate change history that the check-in points out.
    void agreedRatesKept_data()
    {
        // amounts lists the expected rate for each night in order. recorded is how many of the
        // first nights get a row in the rate-change history.
        QTest::addColumn<QString>("nights");
        QTest::addColumn<QString>("guestType");
        QTest::addColumn<QString>("rooms");
        QTest::addColumn<QStringList>("amounts"); // "55000" agreed, "list" the list price
        QTest::addColumn<int>("recorded");
        QTest::newRow("room count only") << "2"
                                         << "402"
                                         << "4" << QStringList{"55000", "55000"} << 0;
        QTest::newRow("one more night") << "3"
                                        << "402"
                                        << "3" << QStringList{"55000", "55000", "list"} << 0;
        QTest::newRow("guest type") << "2"
                                    << "201"
                                    << "3" << QStringList{"list", "list"} << 2;
    }
    void agreedRatesKept()
    {
        QFETCH(QString, nights);
        QFETCH(QString, guestType);
        QFETCH(QString, rooms);
        QFETCH(QStringList, amounts);
        QFETCH(int, recorded);
        // Every night is set to 55000, so a kept agreed rate can be told apart from a list price.
        TestDb::write("UPDATE CA011DT SET UNIT_AMT = 55000 WHERE RSV_NO = '9900091003'");
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                // Only fields that differ from the stored 2 nights and guest type 402 are entered,
                // so each row changes just what it names.
                if (nights != u"2")
                    enter(d, "nedNights", nights);
                if (guestType != u"402")
                    enter(d, "edtGuestType", guestType);
                enter(d, "nedRoomCnt", rooms);
            })
            .press("bbtOK");
        script.answer("bbtYes", kAsk);
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kInfo);
        // Returns true because the change is stored.
        QVERIFY(OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91003")));
        QCOMPARE(script.pending(), 0);
        QStringList expected;
        for (int i = 0; i < amounts.size(); ++i) {
            // The nights of reservation 91003 start the day after the business date.
            const QString night = shifted(m_taskDate, 1 + i);
            expected << night + u'|' + guestType + u'|' +
                            (amounts[i] == u"list"
                                 ? rows("SELECT J.UNIT_AMT FROM CX011MS S JOIN JB010MS J ON J.UPJANG_CODE ="
                                        " S.UPJANG_CODE AND J.MENU_CODE = 'D1001' AND J.MENU_ITEM1 ="
                                        " S.HOTEL_SEASON_CODE AND J.MENU_ITEM2 = '" +
                                        guestType +
                                        "' AND J.MENU_ITEM3 = 'TW' AND J.MENU_ITEM4 = '01'"
                                        " WHERE S.UPJANG_CODE = '1001' AND S.USE_DATE = '" +
                                        night + "'")
                                       .value(0)
                                 : amounts[i]);
        }
        QCOMPARE(rows("SELECT concat_ws('|', USE_DATE, MENU_ITEM2, UNIT_AMT) FROM CA011DT"
                      " WHERE RSV_NO = '9900091003' ORDER BY USE_DATE"),
                 expected);
        QStringList history;
        for (int i = 0; i < recorded; ++i)
            history << shifted(m_taskDate, 1 + i) + QStringLiteral("|55000|") + expected[i].section(u'|', 2);
        QCOMPARE(rows("SELECT concat_ws('|', RAISE_TASK_DATE, BEFORE_ROOM_AMT, AFTER_ROOM_AMT) FROM DB020MH"
                      " WHERE RSV_NO = '9900091003' ORDER BY RAISE_TASK_DATE"),
                 history);
    }

    // A split moves the rooms to a new reservation and names it without "99" and zeros.
    void split()
    {
        QString told;
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                // F5 switches to split mode, which selects the new-reservation button and shows
                // its explanation.
                QTest::keyClick(&d, Qt::Key_F5);
                QVERIFY(field<QToolButton>(d, "sbtNewRsv")->isChecked());
                QCOMPARE(
                    field<QLabel>(d, "lblInfo")->text(),
                    QStringLiteral("* 입력된 객실수만큼 새로운 예약을 생성합니다. (기존 예약에서는 빠짐)"));
                enter(d, "nedRoomCnt", QStringLiteral("1"));
            })
            .press("bbtOK");
        script.answer("bbtYes", kAsk);
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kInfo);
        QVERIFY(OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91003")));
        QCOMPARE(script.pending(), 0);
        // The split's new reservation is taken to be the highest number beginning with 99.
        const QString newRsv = rows("SELECT MAX(RSV_NO) FROM CA010MS WHERE RSV_NO LIKE '99%'").value(0);
        QCOMPARE(messages(script).value(0),
                 QStringLiteral("기존 예약사항의 객실수를 '2'개로 변경됩니다.\r"
                                "신규 예약으로 '1'개의 객실이 예약됩니다\r\r계속하시겠습니까?"));
        QCOMPARE(messages(script).value(1),
                 QStringLiteral("기존 예약번호 91003의 예약사항이 변경되었습니다.\r\r"
                                "새로운 예약사항이 생성되었습니다.\r\r\r\r신규예약번호 : ") +
                     QString::number(newRsv.mid(2).toLongLong()));
        // The original keeps 2 of its 3 rooms, with status U.
        QCOMPARE(rsvRow("9900091003").section(u'|', 6, 7), QStringLiteral("2|U"));
        // The new reservation takes one room with the original's type, view, guest type, dates and
        // nights, with status R.
        QCOMPARE(rsvRow(newRsv).section(u'|', 0, 8),
                 QStringLiteral("TW|XX|402|%1|%2|2|1|R|최분할")
                     .arg(shifted(m_taskDate, 1), shifted(m_taskDate, 3)));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM CA011DT WHERE RSV_NO = '%1'").arg(newRsv)),
                 QStringList{"2"});
        // the rooms that went keep the nights agreed for them
        QCOMPARE(rows(QStringLiteral("SELECT string_agg(USE_DATE || ' ' || UNIT_AMT, ',' ORDER BY USE_DATE)"
                                     " FROM CA011DT WHERE RSV_NO = '%1'")
                          .arg(newRsv)),
                 rows("SELECT string_agg(USE_DATE || ' ' || UNIT_AMT, ',' ORDER BY USE_DATE) FROM CA011DT"
                      " WHERE RSV_NO = '9900091003'"));
    }

    // A split the server fails (here a fault while the new reservation is written) rolls
    // back: the original reservation, its rates and blocks are exactly as they were, and
    // the popup stays open with the failure's text.
    void failedSplitLeavesReservation()
    {
        // The trigger raises before any row is inserted into CA010MS, so the split fails while
        // writing its new reservation.
        TestDb::write("CREATE FUNCTION TG_TEST_FAIL() RETURNS TRIGGER LANGUAGE plpgsql AS"
                      " $$ BEGIN RAISE EXCEPTION '디스크 공간이 부족합니다.'; END; $$");
        TestDb::write(
            "CREATE TRIGGER TG_TEST_FAIL BEFORE INSERT ON CA010MS FOR EACH ROW EXECUTE FUNCTION TG_TEST_FAIL()");
        const QString before = whole("9900091004");
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                QTest::keyClick(&d, Qt::Key_F5);
                enter(d, "nedRoomCnt", QStringLiteral("3"));
            })
            .press("bbtOK")
            .run([](QDialog &d) { QVERIFY(d.isVisible()); })
            .press("bbtClose");
        script.answer("bbtYes", kAsk);
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kError);
        script.answer("bbtYes", kAsk);
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91004")));
        QCOMPARE(script.pending(), 0);
        // The second box is the server failure: kFailed followed by the trigger's text.
        QCOMPARE(messages(script).value(1), kFailed + QStringLiteral("디스크 공간이 부족합니다."));
        QCOMPARE(whole("9900091004"), before);
    }

    // A change whose blocks cannot follow (another reservation holds a room on a new
    // night) rolls the change back too.
    void blockConflictRollsBackChange()
    {
        const QString night = shifted(m_taskDate, 2);
        // Room 60404 is held for another reservation on the business date plus two. Changing 91004
        // to two nights needs that room on that night.
        TestDb::write("INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT) VALUES"
                      " ($1, '60404', '1001', '9900091003', 'A')",
                      {night});
        const QString before = whole("9900091004");
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                enter(d, "nedNights", QStringLiteral("2"));
                enter(d, "nedRoomCnt", QStringLiteral("4"));
            })
            .press("bbtOK")
            .press("bbtClose");
        script.answer("bbtYes", kAsk);
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kError);
        script.answer("bbtYes", kAsk);
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91004")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(messages(script).value(1),
                 kFailed + QStringLiteral("60404 객실은 %1 에 이미 배정되어 있습니다.")
                               .arg(QDate::fromString(night, "yyyyMMdd").toString("yyyy-MM-dd")));
        QCOMPARE(whole("9900091004"), before);
    }

    // A cancellation keeps the booker's name, telephone and remarks and records who
    // cancelled (the telephone enciphered); the reservation's blocks are released.
    void cancel()
    {
        // A block for reservation 91001, so the release of blocks on cancellation can be seen.
        TestDb::write("INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT) VALUES"
                      " ($1, '60202', '1001', '9900091001', 'A')",
                      {shifted(m_taskDate, 1)});
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                // F6 switches to cancel mode, which shows the cancellation panel and puts the
                // focus on the name.
                QTest::keyClick(&d, Qt::Key_F6);
                QVERIFY(field<QWidget>(d, "panCancelRsvInfo")->isVisible());
                QVERIFY(field(d, "edtAcceptName")->hasFocus());
                typeInto(field(d, "edtAcceptName"), QStringLiteral("김변경"));
                typeInto(field(d, "edtAcceptTelNo"), QStringLiteral("010-1000-9999"));
                shoot(d, "DAH100-cancel");
            })
            .press("bbtOK")
            .run([&](QDialog &d) {
                // The first OK had no remarks and raised the error answered below; the second OK
                // goes through with the remarks filled in.
                field<QPlainTextEdit>(d, "mmoRemarks")->setPlainText(QStringLiteral("일정 취소"));
            })
            .press("bbtOK");
        script.answer("bbtOk", kError);
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kInfo);
        QVERIFY(OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91001")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(messages(script), (QStringList{QStringLiteral("참고사항을(를) 입력하여 주십시요."),
                                                QStringLiteral("예약이 취소되었습니다.")}));
        // Fields 7 to 11 are the status, booker's name, deciphered booker's telephone, remarks and
        // last editor. The telephone differs from the one typed for the cancellation.
        QCOMPARE(rsvRow("9900091001").section(u'|', 7, 11),
                 QStringLiteral("C|김변경|010-1000-1001|바다 전망 요청|90002"));
        // The stored cancellation telephone reads back as the typed number through FN_ZA010MS_04,
        // yet differs from it as stored. The 't' is PostgreSQL's text for true.
        QCOMPARE(
            rows(
                "SELECT concat_ws('|', CANCEL_NAME, FN_ZA010MS_04(CANCEL_TEL_NO), CANCEL_REMARKS, CANCEL_EMP_NO,"
                " CANCEL_TEL_NO <> '010-1000-9999') FROM CA010MS WHERE RSV_NO = '9900091001'"),
            QStringList{"김변경|010-1000-9999|일정 취소|90002|t"});
        // No block is left, including the one inserted above.
        QCOMPARE(rows("SELECT COUNT(*) FROM DA100MS WHERE RSV_NO = '9900091001'"), QStringList{"0"});
    }

    // Cancellation is refused by the mode switch for a live gondola booking and for a
    // reservation with checked-in rooms; the change mode stays selected.
    void cancelRefused_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("message");
        // Whether the cancel button is enabled when the popup comes up; F6 is pressed in both rows
        // regardless.
        QTest::addColumn<bool>("buttonEnabled");
        QTest::newRow("gondola booked")
            << "91005" << kInfo
            << QStringLiteral("현재 곤도라 예약번호가 있습니다. 곤도라예약도 취소 하시겠습니까? ") << true;
        QTest::newRow("checked in") << "91002" << kError
                                    << QStringLiteral(
                                           "입실한 객실이 있는 예약사항은 예약취소를 할 수 없습니다.")
                                    << false;
    }
    void cancelRefused()
    {
        QFETCH(QString, rsvNo);
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        QFETCH(bool, buttonEnabled);
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                QCOMPARE(field<QToolButton>(d, "sbtCancelRsv")->isEnabled(), buttonEnabled);
                QTest::keyClick(&d, Qt::Key_F6);
                // After the refusal, change mode stays selected and the cancellation panel stays
                // hidden.
                QVERIFY(field<QToolButton>(d, "sbtChangeRsv")->isChecked());
                QVERIFY(!field<QWidget>(d, "panCancelRsvInfo")->isVisible());
            })
            .press("bbtClose");
        // Answered with OK on whichever box the row expects.
        script.answer("bbtOk", dialog);
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), rsvNo));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(messages(script), QStringList{message});
    }

    // A cancelled gondola booking does not stand in the way.
    void cancelledGondolaAllowsCancel()
    {
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                // Reservation 91006's gondola booking does not refuse the switch: cancel mode is
                // selected and no box appears.
                QTest::keyClick(&d, Qt::Key_F6);
                QVERIFY(field<QToolButton>(d, "sbtCancelRsv")->isChecked());
            })
            .press("bbtClose");
        // Closing without changes raises no leave question and stores nothing, so the call returns
        // false.
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91006")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(messages(script), QStringList{});
    }

    // A refusal of the server is told with its reason, and without one it is still told;
    // nothing is stored either way.
    void refusals_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::newRow("with its reason") << false << QStringLiteral("변경할 수 없는 예약상태입니다.");
        QTest::newRow("without a reason") << true << QStringLiteral("예약사항이 변경되지 않았습니다.");
    }
    void refusals()
    {
        QFETCH(bool, silent);
        QFETCH(QString, message);
        // The replacement sets only AMSGCODE to 9999 and leaves AMSG empty, so the popup must
        // supply its own text. The other row sets status N, which the server refuses with its own
        // reason.
        if (silent)
            TestDb::write(
                "CREATE OR REPLACE FUNCTION PR_CAI010_22(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT,"
                " AMEMBER_NO TEXT, AROOM_TYPE TEXT, AROOM_VIEW TEXT, AGUEST_TYPE TEXT, ACHECKIN_DATE TEXT,"
                " ACHECKOUT_DATE TEXT, AROOM_CNT TEXT, AU_EMP_NO TEXT, AU_IP TEXT, AEDITSTATUS TEXT,"
                " OUT ANEW_RSV_NO TEXT, OUT AMSGCODE TEXT, OUT AMSG TEXT) LANGUAGE plpgsql AS"
                " $$ BEGIN AMSGCODE := '9999'; END; $$");
        else
            TestDb::write("UPDATE CA010MS SET STATUS_CODE = 'N' WHERE RSV_NO = '9900091001'");
        const QString before = whole("9900091001");
        ModalScript script;
        script.expect("TfrmDAH100")
            .run([&](QDialog &d) {
                loaded(d);
                // Two rooms, a change the question accepts, so the refusal comes from the save.
                enter(d, "nedRoomCnt", QStringLiteral("2"));
            })
            .press("bbtOK")
            .press("bbtClose");
        script.answer("bbtYes", kAsk);
        expectOperatorPassword(script, "front02");
        script.answer("bbtOk", kError);
        script.answer("bbtYes", kAsk);
        QVERIFY(!OpenChangeCancelRsv(QStringLiteral("1001"), QStringLiteral("91001")));
        QCOMPARE(script.pending(), 0);
        // The second box, after the question, is the failure.
        QCOMPARE(messages(script).value(1), kFailed + message);
        QCOMPARE(whole("9900091001"), before);
    }

private:
    // The business date, read in setUp before each test.
    QString m_taskDate;
};

QTEST_MAIN(TestRsvChange)
#include "tst_rsvchange.moc"
