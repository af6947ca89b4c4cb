// The check-in's writes as the check-in screen runs them (RunSave, the operator already
// confirmed, WriteCheckIn): a walk-in, a three-room group, a group whose main room is
// already in house, the work reasons, another room type across a season change, the
// masked identity number, the night-audit lock inside the transaction, two
// workstations racing for one room and a session ended in the middle of a save.
#include "ModalScript.h"
#include "RaceThread.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "app/base/DZD000.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/SaveRunner.h"
#include "common/Numbering.h"
#include "frontdesk/DAI010Save.h"
#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"
#include "platform/Transaction.h"

#include <QDate>
#include <QLatin1String>
#include <QThread>
#include <QTest>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>

namespace {

// The form name that refusal and error boxes are shown on. script.answer("bbtOk", kError) presses
// that form's OK button so a failed save can return.
const QString kError = QStringLiteral("TfrmDZP911");
// The prefix of every failure box these tests expect. It is followed directly by the server's own
// text, as in kFailed + "60209호는 가용객실이 아닙니다.".
const QString kFailed = QStringLiteral("오류가 발생되었습니다.\r\r");

// Joins the result rows with commas so that a whole result compares as one string. Columns within
// a row come back joined by '|' (for example "1|60202|…"), and an empty result gives "".
QString rows1(const QString &sql)
{
    return TestDb::rows(sql).join(u',');
}

// The business date as an eight-digit yyyyMMdd string, the form that dayAfter parses. Each
// expected USE_DATE and CHECKIN_DATE is built from it.
QString taskDate()
{
    return GetTaskDate();
}

// Shifts the task date by whole days: dayAfter(0) is the task date itself, and dayAfter(2) is the
// checkout of a two-night stay. If the task date did not parse as yyyyMMdd, the QDate would be
// invalid and the result an empty string.
QString dayAfter(int days)
{
    return QDate::fromString(taskDate(), u"yyyyMMdd").addDays(days).toString(u"yyyyMMdd");
}

// Builds one night's rate for the day at offset `day` from the task date. MENU_ITEM1 repeats the
// season and MENU_ITEM3 carries the room type. HALIN_RATE comes from CalcDiscountRateText, so
// standard 200000 with unit 180000 gets the same discount text the rate popup would compute.
// FNB_AMT is 0, so there is no meal part unless a test sets one.
TRoomRate night(int day, const QString &season, const QString &standard, const QString &unit,
                const QString &roomType = QStringLiteral("DX"))
{
    TRoomRate r;
    r.USE_DATE = dayAfter(day);
    r.SEASON_CODE = season;
    r.MENU_CODE = QStringLiteral("D1001");
    r.MENU_ITEM1 = season;
    r.MENU_ITEM2 = QStringLiteral("402");
    r.MENU_ITEM3 = roomType;
    r.MENU_ITEM4 = QStringLiteral("01");
    r.MENU_ITEM5 = QStringLiteral("1");
    r.MOM_OVER = QStringLiteral("N");
    r.STANDARD_AMT = standard;
    r.UNIT_AMT = unit;
    r.HALIN_RATE = CalcDiscountRateText(standard, unit);
    r.FNB_AMT = QStringLiteral("0");
    return r;
}

// An added room carries only its number, type, guest and main flag. Every other field keeps its
// default, so any wake-up call or other extra must be set by the test itself.
TCIRoomInfo addedRoom(const QString &roomNo, const QString &roomType, const QString &guest,
                      const QString &mainYn = QStringLiteral("N"))
{
    TCIRoomInfo r;
    r.ROOM_NO = roomNo;
    r.ROOM_TYPE = roomType;
    r.GUEST_NAME = guest;
    r.MAIN_YN = mainYn;
    return r;
}

// A car row. EDITSTATUS defaults to "2", and walkIn passes "3" for a car that it expects not to be
// stored in DA040MS.
TCarInfo car(const QString &carNo, const QString &printYn, const QString &status = QStringLiteral("2"))
{
    TCarInfo c;
    c.CAR_NO = carNo;
    c.TEL_NO = QStringLiteral("010-1111-2222");
    c.PRINT_YN = printYn;
    c.EDITSTATUS = status;
    return c;
}

// The screen's fields for a reservation of 아펜호텔 (or a walk-in when rsvNo is new).
TCheckInStay stayOf(const QString &rsvNo, const QString &roomNo, const QString &guest, int nights)
{
    // Every test starts from these fields and overrides what it checks. UPJANG_CODE 1001 matches
    // the TestSession created in init.
    TCheckInStay s;
    s.UPJANG_CODE = QStringLiteral("1001");
    s.RSV_NO = rsvNo;
    s.CHECKIN_DATE = taskDate();
    s.CHECKOUT_DATE = dayAfter(nights);
    s.ROOM_NO = roomNo;
    s.ROOM_TYPE = QStringLiteral("DX");
    s.GUEST_TYPE = QStringLiteral("402");
    s.GUEST_NAME = guest;
    s.TAX_YN = QStringLiteral("Y");
    s.CHECKIN_TYPE = QStringLiteral("1");
    s.RSV_GUBUN = QStringLiteral("01");
    s.PERSON_CNT = QStringLiteral("2");
    s.OVER_PERSON = QStringLiteral("0");
    s.NATION_CODE = QStringLiteral("KR");
    s.VIP_YN = QStringLiteral("N");
    s.MOBILE_TEL = QStringLiteral("010-1234-5678");
    s.MAIN_YN = QStringLiteral("N");
    s.SECRET_YN = QStringLiteral("N");
    s.DONG_GUBUN = QStringLiteral("60");
    s.TASK_DATE = taskDate();
    // One rate per night of the stay and none for the checkout day. With nights = 2 the offsets
    // are 0 and 1, both season S1 at 200000 standard and unit, so there is no discount.
    for (int d = 0; d < nights; ++d)
        s.rates << night(d, QStringLiteral("S1"), QStringLiteral("200000"), QStringLiteral("200000"));
    // Parallel lists that pair a room type with an amount by position: DX with 200000 and TW with
    // 220000. PR is absent, which missingTypeAmountRefuses relies on.
    s.ratePerTypeKeys = QStringList{QStringLiteral("DX"), QStringLiteral("TW")};
    s.ratePerTypeAmounts = QStringList{QStringLiteral("200000"), QStringLiteral("220000")};
    return s;
}

// The save as the screen runs it: the operator confirmed before (init), one transaction.
bool save(const TCheckInStay &stay, TCheckInResult &result)
{
    // Only the address of `owner` is handed to SaveOptions. Making it static keeps that address
    // valid and the same across every call of save().
    static const int owner = 0;
    SaveOptions o;
    o.owner = &owner;
    // The save is given the task date as the night-audit date. The coupon, race and session tests
    // build their options without it.
    o.nightAuditDate = taskDate();
    // Given means the operator already confirmed, so a successful save in these tests shows no box
    // at all (script.shown() stays empty).
    o.confirm = SaveOptions::Confirm::Given;
    // RunSave supplies the WriteAuthor. WriteCheckIn fills `result` by reference, and the boolean
    // returned is RunSave's verdict on the whole transaction.
    return RunSave(o, [&](const WriteAuthor &author) { WriteCheckIn(stay, author, result); });
}

} // namespace

// Each slot below builds the screen's fields, runs the save the way the screen does under a
// ModalScript that records or answers boxes, then reads the tables back through TestDb and
// compares them as joined strings.
class TestCheckInSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSession> m_session;

    // Runs set-up or tear-down SQL through TestDb's administrative path for this session's
    // database. Tests use it to change room states, seasons and night-audit flags around a save.
    void admin(const QString &sql) { TestDb::adminExec(sql, m_session->service()); }

private slots:
    // Drops the test databases once, after the last case has run.
    void cleanupTestCase() { TestDb::dropAll(); }
    void init()
    {
        // A new session for upjang 1001 is made for every test function and every data row, and
        // cleanup releases it.
        m_session = std::make_unique<TestSession>(QStringLiteral("1001"));
        // The workstation address of the screen's saves. rateRefusedByName passes the same value
        // as AU_IP when it calls the procedure directly.
        ClientIP = QStringLiteral("10.0.0.7");
        // the clerk confirmed her password on this session before the save
        QCOMPARE(ProveOperator(QStringLiteral("front02")), OperatorProof::Proven);
    }
    // Releasing the session here, before the next init, means no case sees the previous case's
    // connection.
    void cleanup() { m_session.reset(); }

    // A walk-in: one registration under its own master number, its nights, the e-mail
    // notice, the routing (not in a membership hotel) and the cars not deleted.
    void walkIn_data()
    {
        // true sets defaultRouting on the stay, and false stands for the membership hotel, where
        // no routing rows are expected.
        QTest::addColumn<bool>("routing");
        QTest::newRow("hotel") << true;
        QTest::newRow("membership hotel") << false;
    }
    void walkIn()
    {
        QFETCH(bool, routing);
        // A walk-in has no reservation yet, so it takes a freshly issued number, which must not be
        // empty.
        const QString rsvNo = GetNewRsvNo();
        QVERIFY(!rsvNo.isEmpty());
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60202"), QStringLiteral("박워크"), 2);
        // Check-in type 3 marks the walk-in, and DA010MS is expected to store it as given.
        s.CHECKIN_TYPE = QStringLiteral("3");
        s.EMAIL = QStringLiteral("walkin@example.com");
        s.defaultRouting = routing;
        s.cars = {car(QStringLiteral("12가3456"), QStringLiteral("Y")),
                  car(QStringLiteral("99허9999"), QStringLiteral("N"), QStringLiteral("3")),
                  car(QStringLiteral("34나5678"), QStringLiteral("N"))};
        TCheckInResult r;
        // The ModalScript lives until the end of the function, so every box raised during the save
        // is recorded in shown().
        ModalScript script;
        QVERIFY(save(s, r));
        QCOMPARE(script.shown(), QStringList());
        // A walk-in gets registration 1 but no master number in the result. The DA010MS row still
        // carries rsvNo + "-1" as its MASTER_NO.
        QCOMPARE(r.manageNo, QStringLiteral("1"));
        QCOMPARE(r.masterNo, QString());

        // The suffix used to filter every table read below by upjang and this reservation number.
        const QString key = QStringLiteral(" WHERE UPJANG_CODE = '1001' AND RSV_NO = '%1'").arg(rsvNo);
        // FN_ZA010MS_04 must return the typed mobile number while the stored column differs from
        // it, so the number is not stored as typed. The room reason is "[C/I] " even though no
        // reason was given, and I_EMP_NO is 90002, the stamp these tests expect on front02's rows.
        QCOMPARE(
            rows1(
                "SELECT MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, MASTER_NO, MAIN_YN, OUT_YN, CHECKIN_TYPE,"
                " FN_ZA010MS_04(MOBILE_TEL), MOBILE_TEL <> '010-1234-5678', CHANGE_ROOM_REASON, I_EMP_NO"
                " FROM DA010MS" +
                key),
            QStringLiteral("1|60202|박워크|DX|%1-1|N|N|3|010-1234-5678|t|[C/I] |90002").arg(rsvNo));
        // The room becomes occupied ('F'), and its expected checkout is two days after the task
        // date.
        QCOMPARE(rows1("SELECT ROOM_STAT, CHECKOUT_DATE FROM DZ020MS WHERE ROOM_NO = '60202'"),
                 QStringLiteral("F|%1").arg(dayAfter(2)));
        // One DA030MS row per night, for the task date and the day after, each at the 200000 unit
        // amount.
        QCOMPARE(rows1("SELECT USE_DATE || ':' || UNIT_AMT FROM DA030MS" + key + " ORDER BY USE_DATE"),
                 QStringLiteral("%1:200000,%2:200000").arg(taskDate(), dayAfter(1)));
        // The e-mail notice is written against registration 1 and room 60202, not yet sent.
        QCOMPARE(rows1("SELECT MANAGE_NO, EMAIL, ROOM_NO, SEND_YN FROM DA020DT" + key),
                 QStringLiteral("1|walkin@example.com|60202|N"));
        // Counts the other upjangs that are directly managed and in use. With routing on,
        // registration 1 expects one DA050DT row per such place, all routed to itself.
        const QString places = TestDb::rows("SELECT COUNT(*) FROM JA010MS WHERE UPJANG_CODE <> '1001'"
                                            " AND DIRECT_MANAGE_YN = 'Y' AND USE_YN = 'Y'")
                                   .value(0);
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA050DT" + key + " AND TO_RSV_NO = RSV_NO AND TO_MANAGE_NO = 1"),
                 routing ? places : QStringLiteral("0"));
        // The car with status "3" is left out, and the remaining two are numbered 1 and 2 in the
        // order they were given, so 34나5678 becomes SEQ_NO 2.
        QCOMPARE(rows1("SELECT SEQ_NO || ':' || CAR_NO || ':' || PRINT_YN FROM DA040MS" + key +
                       " ORDER BY SEQ_NO"),
                 QStringLiteral("1:12가3456:Y,2:34나5678:N"));
        // No bill rows, because makeBill is left false; and no DA020MS master row, because a
        // walk-in has no group.
        QCOMPARE(rows1("SELECT COUNT(*) FROM DC011MS" + key), QStringLiteral("0"));
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA020MS WHERE RSV_NO = '" + rsvNo + "'"), QStringLiteral("0"));
    }

    // The night's rate as the server takes it, called as a workstation could: amounts of
    // nought or more; a refusal names the room, the night and the amount as sent, and
    // leaves the night as it was.
    void rateRefusedByName_data()
    {
        // `unit`, `standard` and `fnb` go to AUNIT_AMT, ASTANDARD_AMT and AFNB_AMT. `answer` is
        // the tail of the refusal text, or empty when the procedure accepts the values.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("fnb");
        QTest::addColumn<QString>("answer"); // after the room and the night; "" stored
        // A negative amount is echoed back with thousands separators: -20000 is expected as
        // -20,000.
        QTest::newRow("rate below nought") << "-20000"
                                           << "0"
                                           << "20000"
                                           << " 객실요금 : -20,000";
        // Text that is not a number is echoed back exactly as it was sent.
        QTest::newRow("rate not a number") << "2만"
                                           << "300000"
                                           << "0"
                                           << " 객실요금 : 2만";
        QTest::newRow("list price below nought") << "280000"
                                                 << "-300000"
                                                 << "20000"
                                                 << " 기준요금 : -300,000";
        QTest::newRow("meal part below nought") << "280000"
                                                << "300000"
                                                << "-20000"
                                                << " PKG 식음료 : -20,000";
        // a night without a price is rated by the clerk before it is sent: none is no rate
        QTest::newRow("rate not given") << ""
                                        << "0"
                                        << "0"
                                        << " 객실요금 : 없음";
        // Zero is accepted. The night is expected to read back as "0:20000" afterwards.
        QTest::newRow("rate of nought") << "0"
                                        << "0"
                                        << "20000"
                                        << "";
    }
    void rateRefusedByName()
    {
        QFETCH(QString, unit);
        QFETCH(QString, standard);
        QFETCH(QString, fnb);
        QFETCH(QString, answer);
        // Reads registration 1's night on the task date of reservation R100000001 as
        // UNIT_AMT:FNB_AMT.
        const QString night =
            QStringLiteral("SELECT concat_ws(':', UNIT_AMT, FNB_AMT) FROM DA030MS"
                           " WHERE RSV_NO = 'R100000001' AND MANAGE_NO = 1 AND USE_DATE = '%1'")
                .arg(taskDate());
        // The night as it stood before the call, so that a refused call can be shown to have left
        // it unchanged.
        const QString before = rows1(night);
        // A separate connection, as another workstation would have, with the client's own
        // credentials rather than the session's.
        Connection c;
        c.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        c.open();
        // Proves front02 on this connection, as raceForOneRoom does for its other workstation,
        // before the procedure is called.
        c.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        DataSet ds;
        // The values are bound by position: $1 is the task date, $2 the standard amount, $3 the
        // unit amount and $4 the meal part. Everything else is fixed: season S2, room type TW, and
        // author 90002 at 10.0.0.7.
        c.exec(QStringLiteral(
                   "SELECT AERROR_MSG FROM PR_DAI010_02(ATASK_DATE => $1, AUPJANG_CODE => '1001',"
                   " ARSV_NO => 'R100000001', AMANAGE_NO => '1', ACHECKIN_TYPE => '1',"
                   " AMENU_CODE => 'D1001', AMENU_ITEM1 => 'S2', AMENU_ITEM2 => '402', AMENU_ITEM3 => 'TW',"
                   " AMENU_ITEM4 => '01', AMENU_ITEM5 => '1', AMOM_OVER_YN => 'N', ASTANDARD_AMT => $2,"
                   " AHALIN_RATE => '0', AUNIT_AMT => $3, AFNB_AMT => $4, ACHANGE_RATE_REASON => NULL,"
                   " AU_EMP_NO => '90002', AU_IP => '10.0.0.7')"),
               {taskDate(), standard, unit, fnb}, &ds);
        // The procedure answers in a single row, and AERROR_MSG is its first field.
        ds.first();
        // An accepted call returns an empty message and stores exactly the amounts sent.
        if (answer.isEmpty()) {
            QCOMPARE(ds.field(0).asString(), QString());
            QCOMPARE(rows1(night), unit + QStringLiteral(":") + fnb);
            return;
        }
        // A refusal starts with the fixed heading, then names room 60201 and the night as
        // FormatDate8 prints it, then the tail taken from the data row.
        QCOMPARE(ds.field(0).asString(),
                 QStringLiteral("금액을 확인하여 주십시요.\r60201호 ") + FormatDate8(taskDate()) + answer);
        QCOMPARE(rows1(night), before);
    }

    // Wake-up calls go with their rooms: the screen's room's and each added room's own.
    void wakeUpCalls()
    {
        // Reservation 9900090102, which mobileCoupons shows to hold three reserved rooms, is the
        // group used by the group tests.
        const QString rsvNo = QStringLiteral("9900090102");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60206"), QStringLiteral("한단체"), 1);
        s.MAIN_YN = QStringLiteral("Y");
        s.CALL_TIME = QStringLiteral("0630");
        TCIRoomInfo second = addedRoom(QStringLiteral("60208"), QStringLiteral("DX"), QStringLiteral("둘째"));
        second.CALL_TIME = QStringLiteral("0700");
        // The third room has no CALL_TIME, so it is expected to get no wake-up row.
        s.addedRooms = {second,
                        addedRoom(QStringLiteral("60209"), QStringLiteral("DX"), QStringLiteral("셋째"))};
        TCheckInResult r;
        ModalScript script;
        QVERIFY(save(s, r));
        QCOMPARE(script.shown(), QStringList());
        // DATA is read as a fixed-width record: characters 8–12 hold the room (trimmed) and 17–20
        // the call time. Only registrations 1 and 2 are expected, at 0630 and 0700 respectively.
        QCOMPARE(TestDb::rows(
                     "SELECT MANAGE_NO, TRIM(SUBSTR(DATA, 8, 5)), SUBSTR(DATA, 17, 4), TASK_DATE FROM DF910MS"
                     " WHERE RSV_NO = '" +
                     rsvNo + "' ORDER BY MANAGE_NO"),
                 (QStringList{QStringLiteral("1|60206|0630|%1").arg(taskDate()),
                              QStringLiteral("2|60208|0700|%1").arg(taskDate())}));
    }

    // A three-room group with the main flag: three registrations n, n+1, n+2 under one new
    // master number; only the screen's room has the e-mail, the main link, the bill and
    // the cars.
    void threeRoomGroup()
    {
        const QString rsvNo = QStringLiteral("9900090102");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60206"), QStringLiteral("한단체"), 1);
        s.MAIN_YN = QStringLiteral("Y");
        s.EMAIL = QStringLiteral("group@example.com");
        s.makeBill = true;
        s.cars = {car(QStringLiteral("12가3456"), QStringLiteral("Y"))};
        // The screen's own room also appears among the added rooms, flagged as main. The result
        // still holds three registrations and addedManageNos 2 and 3, so that entry is not written
        // a second time.
        s.addedRooms = {addedRoom(QStringLiteral("60206"), QStringLiteral("DX"), QStringLiteral("한단체"),
                                  QStringLiteral("Y")),
                        addedRoom(QStringLiteral("60208"), QStringLiteral("DX"), QStringLiteral("둘째")),
                        addedRoom(QStringLiteral("60209"), QStringLiteral("DX"), QStringLiteral("셋째"))};
        TCheckInResult r;
        ModalScript script;
        QVERIFY(save(s, r));
        QCOMPARE(script.shown(), QStringList());
        // A group gets a new master number beginning with 'M', which all three registrations
        // share.
        QVERIFY(r.masterNo.startsWith(u'M'));
        QCOMPARE(r.manageNo, QStringLiteral("1"));
        QCOMPARE(r.addedManageNos, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));

        const QString key = QStringLiteral(" WHERE RSV_NO = '%1'").arg(rsvNo);
        QCOMPARE(TestDb::rows("SELECT MANAGE_NO, ROOM_NO, GUEST_NAME, MASTER_NO, MAIN_YN FROM DA010MS" + key +
                              " ORDER BY MANAGE_NO"),
                 (QStringList{QStringLiteral("1|60206|한단체|%1|Y").arg(r.masterNo),
                              QStringLiteral("2|60208|둘째|%1|N").arg(r.masterNo),
                              QStringLiteral("3|60209|셋째|%1|N").arg(r.masterNo)}));
        // The master's DA020MS row points at registration 1 in room 60206, the screen's room.
        QCOMPARE(
            rows1("SELECT MANAGE_NO || ':' || ROOM_NO FROM DA020MS WHERE MASTER_NO = '" + r.masterNo + "'"),
            QStringLiteral("1:60206"));
        // The e-mail, the bill and the cars each exist only for registration 1.
        QCOMPARE(rows1("SELECT MANAGE_NO FROM DA020DT" + key), QStringLiteral("1"));
        QCOMPARE(rows1("SELECT MANAGE_NO FROM DC011MS" + key), QStringLiteral("1"));
        QCOMPARE(rows1("SELECT MANAGE_NO FROM DA040MS" + key), QStringLiteral("1"));
        // Each of the three registrations gets its single night in DA030MS.
        QCOMPARE(rows1("SELECT MANAGE_NO || ':' || COUNT(*) FROM DA030MS" + key +
                       " GROUP BY MANAGE_NO ORDER BY 1"),
                 QStringLiteral("1:1,2:1,3:1"));
        // Routing is written for every registration of the group, not only the screen's.
        QCOMPARE(rows1("SELECT COUNT(DISTINCT MANAGE_NO) FROM DA050DT" + key), QStringLiteral("3"));
        // The reservation header counts three rooms checked in and moves to status I.
        QCOMPARE(rows1("SELECT CHECKIN_ROOM_CNT, STATUS_CODE FROM CA010MS" + key), QStringLiteral("3|I"));
    }

    // The third room refusing rolls back the other two: nothing of the group is written
    // and the clerk reads the procedure's text.
    void thirdRoomRefusedRollsBackAll()
    {
        // Marking 60209 with status 'O' makes it unavailable, so the last room's check-in is
        // refused after the first two have already been written.
        admin(QStringLiteral("UPDATE DZ020MS SET ROOM_STAT = 'O' WHERE ROOM_NO = '60209'"));
        const QString rsvNo = QStringLiteral("9900090102");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60206"), QStringLiteral("한단체"), 1);
        s.MAIN_YN = QStringLiteral("Y");
        s.EMAIL = QStringLiteral("group@example.com");
        s.makeBill = true;
        s.cars = {car(QStringLiteral("12가3456"), QStringLiteral("Y"))};
        s.addedRooms = {addedRoom(QStringLiteral("60208"), QStringLiteral("DX"), QStringLiteral("둘째")),
                        addedRoom(QStringLiteral("60209"), QStringLiteral("DX"), QStringLiteral("셋째"))};
        TCheckInResult r;
        ModalScript script;
        // Presses OK on the error box so that RunSave can return false.
        script.answer(QStringLiteral("bbtOk"), kError);
        QVERIFY(!save(s, r));
        // Exactly one box is shown, and it carries the procedure's refusal for 60209 after the
        // fixed prefix.
        QCOMPARE(script.shown(), QStringList{kFailed + QStringLiteral("60209호는 가용객실이 아닙니다.")});
        const QString key = QStringLiteral(" WHERE RSV_NO = '%1'").arg(rsvNo);
        // None of the group's tables keeps a row, including the change history DB020MH.
        for (const char *table :
             {"DA010MS", "DA030MS", "DA020DT", "DC011MS", "DA040MS", "DA050DT", "DB020MH"})
            QCOMPARE(rows1(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)) + key),
                     QStringLiteral("0"));
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA020MS" + key), QStringLiteral("0"));
        // The two rooms written before the refusal are vacant again.
        QCOMPARE(
            rows1(
                "SELECT ROOM_NO || ':' || ROOM_STAT FROM DZ020MS WHERE ROOM_NO IN ('60206', '60208') ORDER BY 1"),
            QStringLiteral("60206:V,60208:V"));
        // The reservation header keeps zero rooms checked in and status R.
        QCOMPARE(rows1("SELECT CHECKIN_ROOM_CNT, STATUS_CODE FROM CA010MS" + key), QStringLiteral("0|R"));
    }

    // The reservation's main room already in house: only the added rooms are written,
    // under the main room's master number, and the cars come with the first of them.
    void mainRoomInHouse()
    {
        const QString rsvNo = QStringLiteral("9900090102");
        TCheckInStay first = stayOf(rsvNo, QStringLiteral("60206"), QStringLiteral("한단체"), 1);
        first.MAIN_YN = QStringLiteral("Y");
        TCheckInResult r1;
        {
            ModalScript script;
            QVERIFY(save(first, r1));
        }
        // The copy keeps the same reservation and main room. EXIST_MAIN_ROOM tells the second save
        // that room is already in house.
        TCheckInStay s = first;
        s.EXIST_MAIN_ROOM = true;
        s.EMAIL = QStringLiteral("again@example.com");
        s.makeBill = true;
        s.cars = {car(QStringLiteral("12가3456"), QStringLiteral("Y")),
                  car(QStringLiteral("34나5678"), QStringLiteral("N"))};
        s.addedRooms = {addedRoom(QStringLiteral("60208"), QStringLiteral("DX"), QStringLiteral("둘째")),
                        addedRoom(QStringLiteral("60209"), QStringLiteral("DX"), QStringLiteral("셋째"))};
        TCheckInResult r;
        ModalScript script;
        QVERIFY(save(s, r));
        QCOMPARE(script.shown(), QStringList());
        // The added rooms join the main room's existing master number. manageNo is empty because
        // the screen's room is not registered again.
        QCOMPARE(r.masterNo, r1.masterNo);
        QCOMPARE(r.manageNo, QString());
        QCOMPARE(r.addedManageNos, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
        const QString key = QStringLiteral(" WHERE RSV_NO = '%1'").arg(rsvNo);
        QCOMPARE(TestDb::rows("SELECT MANAGE_NO, ROOM_NO, MASTER_NO, MAIN_YN FROM DA010MS" + key +
                              " ORDER BY MANAGE_NO"),
                 (QStringList{QStringLiteral("1|60206|%1|Y").arg(r1.masterNo),
                              QStringLiteral("2|60208|%1|N").arg(r1.masterNo),
                              QStringLiteral("3|60209|%1|N").arg(r1.masterNo)}));
        // Both cars go to registration 2, the first added room, numbered 1 and 2.
        QCOMPARE(rows1("SELECT MANAGE_NO || ':' || SEQ_NO || ':' || CAR_NO FROM DA040MS" + key +
                       " ORDER BY SEQ_NO"),
                 QStringLiteral("2:1:12가3456,2:2:34나5678"));
        // No e-mail and no bill are written this time, although both were asked for, and the group
        // still has its single master row.
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA020DT" + key), QStringLiteral("0"));
        QCOMPARE(rows1("SELECT COUNT(*) FROM DC011MS" + key), QStringLiteral("0"));
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA020MS" + key), QStringLiteral("1"));
    }

    // Reasons carry "[C/I] " for the screen's room only; an added room of another type
    // takes each night's own season for its standard amount, the discount recomputed
    // against it; a rate other than the reservation's leaves its change history.
    void reasonsAndAnotherRoomType()
    {
        // the first night falls in the off season and the second in the peak season, reserved
        // at the off-season price, whatever the weekdays
        admin(
            QStringLiteral(
                "UPDATE CX011MS SET HOTEL_SEASON_CODE = 'S1' WHERE UPJANG_CODE = '1001' AND USE_DATE = '%1'")
                .arg(taskDate()));
        admin(
            QStringLiteral(
                "UPDATE CX011MS SET HOTEL_SEASON_CODE = 'S2' WHERE UPJANG_CODE = '1001' AND USE_DATE = '%1'")
                .arg(dayAfter(1)));
        admin(QStringLiteral(
                  "UPDATE CA011DT SET MENU_ITEM1 = 'S1', UNIT_AMT = 200000 WHERE RSV_NO = '9900090101'"
                  " AND USE_DATE IN ('%1', '%2')")
                  .arg(taskDate(), dayAfter(1)));
        const QString rsvNo = QStringLiteral("9900090101");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60205"), QStringLiteral("이단독"), 2);
        // Night 0 drops from 200000 to 180000 and night 1 from 300000 to 270000. Both differ from
        // the reserved 200000, so each one leaves a history row.
        s.rates = {night(0, QStringLiteral("S1"), QStringLiteral("200000"), QStringLiteral("180000")),
                   night(1, QStringLiteral("S2"), QStringLiteral("300000"), QStringLiteral("270000"))};
        // These three reasons are prefixed with "[C/I] " only on registration 1, the screen's
        // room.
        s.roomChangeReason = QStringLiteral("객실변경");
        s.dateChangeReason = QStringLiteral("퇴실변경");
        s.rateChangeReason = QStringLiteral("요금할인");
        s.addedRooms = {addedRoom(QStringLiteral("60305"), QStringLiteral("TW"), QStringLiteral("동행"))};
        TCheckInResult r;
        ModalScript script;
        QVERIFY(save(s, r));
        QCOMPARE(script.shown(), QStringList());
        const QString key = QStringLiteral(" WHERE RSV_NO = '%1'").arg(rsvNo);
        QCOMPARE(TestDb::rows("SELECT MANAGE_NO, CHANGE_ROOM_REASON, CHANGE_DATE_REASON FROM DA010MS" + key +
                              " ORDER BY MANAGE_NO"),
                 (QStringList{QStringLiteral("1|[C/I] 객실변경|[C/I] 퇴실변경"),
                              QStringLiteral("2|객실변경|퇴실변경")}));
        // the discount as the rate popup computes it, compared as a number
        const auto rate = [](const char *standard, const char *unit) {
            return CalcDiscountRateText(QLatin1String(standard), QLatin1String(unit));
        };
        // Registration 1 expects 10 on both nights (200000 to 180000, and 300000 to 270000). The
        // TW room's standard amount comes from each night's season, 220000 and then 330000,
        // against the same unit amounts, so its discount is recomputed for each night.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT MANAGE_NO, USE_DATE, MENU_ITEM3, STANDARD_AMT, UNIT_AMT,"
                                             " HALIN_RATE = CASE MANAGE_NO WHEN 1 THEN 10 ELSE"
                                             " CASE USE_DATE WHEN '%1' THEN %2 ELSE %3 END END FROM DA030MS")
                                  .arg(taskDate(), rate("220000", "180000"), rate("330000", "270000")) +
                              key + " ORDER BY MANAGE_NO, USE_DATE"),
                 (QStringList{QStringLiteral("1|%1|DX|200000|180000|t").arg(taskDate()),
                              QStringLiteral("1|%1|DX|300000|270000|t").arg(dayAfter(1)),
                              QStringLiteral("2|%1|TW|220000|180000|t").arg(taskDate()),
                              QStringLiteral("2|%1|TW|330000|270000|t").arg(dayAfter(1))}));
        // BEFORE_ROOM_AMT is the reserved 200000 on both nights, and AFTER_ROOM_AMT is the rate
        // that was checked in.
        QCOMPARE(
            TestDb::rows(
                "SELECT MANAGE_NO, RAISE_TASK_DATE, BEFORE_ROOM_AMT, AFTER_ROOM_AMT, TASK_REASON FROM DB020MH" +
                key + " ORDER BY MANAGE_NO, RAISE_TASK_DATE"),
            (QStringList{QStringLiteral("1|%1|200000|180000|[C/I] 요금할인").arg(taskDate()),
                         QStringLiteral("1|%1|200000|270000|[C/I] 요금할인").arg(dayAfter(1)),
                         QStringLiteral("2|%1|200000|180000|요금할인").arg(taskDate()),
                         QStringLiteral("2|%1|200000|270000|요금할인").arg(dayAfter(1))}));
    }

    // A night whose reserved price holds a meal part is checked in at that price less the
    // part: the same rate, so no change is recorded, whatever the weekday.
    void mealPartIsNoRateChange()
    {
        // The night falls in the peak season S2 and is reserved there at 300000.
        admin(
            QStringLiteral(
                "UPDATE CX011MS SET HOTEL_SEASON_CODE = 'S2' WHERE UPJANG_CODE = '1001' AND USE_DATE = '%1'")
                .arg(taskDate()));
        const QString rsvNo = QStringLiteral("9900090101");
        admin(QStringLiteral("UPDATE CA011DT SET MENU_ITEM1 = 'S2', UNIT_AMT = 300000 WHERE RSV_NO = '%1'"
                             " AND USE_DATE = '%2'")
                  .arg(rsvNo, taskDate()));
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60205"), QStringLiteral("이단독"), 1);
        // 280000 for the room plus 20000 for the meal part equals the reserved 300000, so no
        // DB020MH row is expected.
        TRoomRate peak = night(0, QStringLiteral("S2"), QStringLiteral("300000"), QStringLiteral("280000"));
        peak.FNB_AMT = QStringLiteral("20000");
        s.rates = {peak};
        TCheckInResult r;
        ModalScript script;
        QVERIFY(save(s, r));
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(
            rows1("SELECT concat_ws('|', UNIT_AMT, FNB_AMT) FROM DA030MS WHERE RSV_NO = '" + rsvNo + "'"),
            QStringLiteral("280000|20000"));
        QCOMPARE(rows1("SELECT COUNT(*) FROM DB020MH WHERE RSV_NO = '" + rsvNo + "'"), QStringLiteral("0"));
    }

    // An added room whose type has no price for a night fails in words, writing nothing.
    void missingTypeAmountRefuses()
    {
        const QString rsvNo = QStringLiteral("9900090101");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60205"), QStringLiteral("이단독"), 1);
        // The type PR has no entry in ratePerTypeKeys, so the added room has no standard amount
        // for the night.
        s.addedRooms = {addedRoom(QStringLiteral("60402"), QStringLiteral("PR"), QStringLiteral("동행"))};
        TCheckInResult r;
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        QVERIFY(!save(s, r));
        // The refusal names the room, the type and the night, printed as yyyy-MM-dd rather than
        // through FormatDate8.
        QCOMPARE(script.shown(),
                 QStringList{kFailed +
                             QStringLiteral("60402호 객실유형(PR)의 %1 기준요금이 없습니다.")
                                 .arg(QDate::fromString(taskDate(), u"yyyyMMdd").toString(u"yyyy-MM-dd"))});
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '" + rsvNo + "'"), QStringLiteral("0"));
    }

    // The identity number shown masked keeps the one stored on the reservation; one the
    // clerk typed is stored as typed.
    void maskedIdentityNumberKept_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // Asterisks in the shown value keep the number already on the reservation; a full value is
        // stored exactly as it was typed.
        QTest::newRow("masked") << "8001011******"
                                << "8001011234567";
        QTest::newRow("retyped") << "8102022345678"
                                 << "8102022345678";
    }
    void maskedIdentityNumberKept()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TCheckInStay s =
            stayOf(QStringLiteral("9900090101"), QStringLiteral("60205"), QStringLiteral("이단독"), 2);
        s.ID_NO = shown;
        TCheckInResult r;
        ModalScript script;
        QVERIFY(save(s, r));
        // in the identity cipher, read back in the clear by the server only
        QCOMPARE(TestDb::adminRows("SELECT FN_ZA010MS_06(ID_NO), ID_NO LIKE 'ENC2:%' FROM DA010MS"
                                   " WHERE RSV_NO = '9900090101'"),
                 QStringList{stored + QStringLiteral("|t")});
    }

    // The night audit starting after the password: the procedures refuse inside the
    // transaction and nothing is written.
    void nightAuditStartedBeforeCommit()
    {
        const QString rsvNo = QStringLiteral("9900090101");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60205"), QStringLiteral("이단독"), 2);
        static const int owner = 0;
        SaveOptions o;
        o.owner = &owner;
        o.nightAuditDate = taskDate();
        o.confirm = SaveOptions::Confirm::Given;
        TCheckInResult r;
        ModalScript script;
        script.answer(QStringLiteral("bbtOk"), kError);
        // The flag is set inside the save's callback, after the operator has confirmed and before
        // anything is written. The upsert sets NA_START to 'Y' whether or not the day's row
        // already exists.
        QVERIFY(!RunSave(o, [&](const WriteAuthor &author) {
            admin(QStringLiteral(
                      "INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START) VALUES ('%1', '1001', 'Y')"
                      " ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y'")
                      .arg(taskDate()));
            WriteCheckIn(s, author, r);
        }));
        // The refusal comes from inside the transaction with NightAuditLockText, and the room
        // stays vacant.
        QCOMPARE(script.shown(), QStringList{kFailed + NightAuditLockText});
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '" + rsvNo + "'"), QStringLiteral("0"));
        QCOMPARE(rows1("SELECT ROOM_STAT FROM DZ020MS WHERE ROOM_NO = '60205'"), QStringLiteral("V"));
    }

    // The night audit's start from another workstation while a check-in is being saved:
    // the lock holds from the start's first moment. A check-in that passed the lock first
    // makes the start wait for its commit, and the posting then charges the stay; a
    // check-in that meets a start not yet committed waits for it and is refused.
    void auditStartMeetsCheckInInFlight_data()
    {
        QTest::addColumn<bool>("checkInFirst");
        QTest::newRow("check-in first") << true;
        QTest::newRow("start first") << false;
    }
    void auditStartMeetsCheckInInFlight()
    {
        QFETCH(bool, checkInFirst);
        const QString rsvNo = QStringLiteral("9900090101");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60205"), QStringLiteral("이단독"), 1);
        // The auditor's own connection, proven as night04, whose number 90004 is expected on the
        // audit and posting rows.
        Connection auditor;
        auditor.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        auditor.open();
        DataSet ds;
        auditor.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('night04')"), {}, &ds);
        const QString date = taskDate();
        // Runs one statement on the auditor's connection with the business date as $1 and returns
        // the first field of the first row.
        const auto call = [&](const QString &sql) {
            DataSet out;
            auditor.exec(sql, {date}, &out);
            return out.field(0).asString();
        };
        // Starts the night audit for upjang 1001. An empty AERROR_MSG means the start went
        // through.
        const QString start =
            QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_11('1001', $1, NULL, '10.0.0.9', '2')");
        // until a session of this database waits for a row lock
        const auto awaitLockWait = [this] {
            for (int i = 0; i < 500; ++i) {
                if (TestDb::adminExec(
                        QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = '%1'"
                                       " AND wait_event_type = 'Lock'")
                            .arg(m_session->service())) != QLatin1String("0"))
                    return true;
                QThread::msleep(10);
            }
            return false;
        };
        static const int owner = 0;
        SaveOptions o;
        o.owner = &owner;
        o.nightAuditDate = date;
        o.confirm = SaveOptions::Confirm::Given;
        TCheckInResult r;
        ModalScript script;
        QString started;
        // The audit's side of the race runs on this thread, so the main thread can hold or await a
        // transaction meanwhile.
        RaceThread audit; // joined however the case ends
        if (checkInFirst) {
            // The check-in writes first. The start, launched inside the same transaction, must
            // block on it, and the callback returns, letting the save commit, only once that wait
            // is seen.
            QVERIFY(RunSave(o, [&](const WriteAuthor &author) {
                WriteCheckIn(s, author, r);
                audit.start([&] { started = call(start); });
                QVERIFY(awaitLockWait()); // the start waits for this save
            }));
            // Joining after the commit means the blocked start has finished; its empty answer
            // shows it succeeded after the save.
            audit.join();
            QCOMPARE(started, QString());
            // Posting the stay's night then succeeds and charges 200000, written by the auditor.
            QCOMPARE(
                call(QStringLiteral("SELECT AERROR_MSG FROM PR_DEI010_01('1001', '9900090101', '1', $1, 'Y',"
                                    " '60', NULL, NULL, '10.0.0.9')")),
                QString());
            QCOMPARE(rows1("SELECT SALE_AMT || ':' || U_EMP_NO FROM DC020MS WHERE RSV_NO = '" + rsvNo + "'"),
                     QStringLiteral("200000:90004"));
        } else {
            // An explicit transaction keeps the audit's start uncommitted while the check-in runs.
            auditor.exec(QStringLiteral("BEGIN"));
            QCOMPARE(call(start), QString());
            // The thread commits the start only once the check-in is seen waiting on it. If no
            // wait appears within the poll, it does not commit.
            audit.start([&] {
                if (awaitLockWait()) // the check-in waits for the start
                    auditor.exec(QStringLiteral("COMMIT"));
            });
            script.answer(QStringLiteral("bbtOk"), kError);
            const bool saved = RunSave(o, [&](const WriteAuthor &author) { WriteCheckIn(s, author, r); });
            audit.join();
            QVERIFY(!saved);
            QCOMPARE(script.shown(), QStringList{kFailed + NightAuditLockText});
            QCOMPARE(rows1("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO = '" + rsvNo + "'"),
                     QStringLiteral("0"));
        }
        // In both orders the audit start is recorded, stamped 90004.
        QCOMPARE(
            rows1(
                "SELECT NA_START || ':' || U_EMP_NO FROM DE010MS WHERE UPJANG_CODE = '1001' AND TASK_DATE = '" +
                date + "'"),
            QStringLiteral("Y:90004"));
    }

    // The mobile package coupons of a reservation: one per reserved room, in the table of
    // its guest type; a second issue is refused and leaves the first as it was.
    void mobileCoupons_data()
    {
        QTest::addColumn<QString>("guestType");
        QTest::addColumn<QString>("table");
        QTest::newRow("package") << "705"
                                 << "DA091MS";
        QTest::newRow("discount event") << "402"
                                        << "BJ021MS";
    }
    void mobileCoupons()
    {
        QFETCH(QString, guestType);
        QFETCH(QString, table);
        const QString rsvNo = QStringLiteral("9900090102");
        // Issues coupons through PR_DAH170_01 inside its own save, without a night-audit date,
        // authored like any other write.
        const auto issue = [&] {
            static const int owner = 0;
            SaveOptions o;
            o.owner = &owner;
            o.confirm = SaveOptions::Confirm::Given;
            return RunSave(o, [&](const WriteAuthor &author) {
                StoredProc p(&frmZZD000->dbsDB);
                p.setProcName(QStringLiteral("PR_DAH170_01"));
                p.bind(u"ARSV_NO", rsvNo);
                p.bind(u"AGUEST_TYPE", guestType);
                p.execChecked(author);
            });
        };
        ModalScript script;
        QVERIFY(issue());
        const QString coupons =
            QStringLiteral(
                "SELECT SEQ_NO || ':' || UPJANG_CODE || ':' || LENGTH(COUPON_NO) || ':' || I_EMP_NO"
                " FROM %1 WHERE RSV_NO = '%2' ORDER BY SEQ_NO")
                .arg(table, rsvNo);
        // Three coupons are expected for this reservation, numbered 1 to 3, each with a
        // 12-character number and issued by 90002.
        QCOMPARE(TestDb::rows(coupons),
                 (QStringList{"1:1001:12:90002", "2:1001:12:90002", "3:1001:12:90002"}));
        // The first issue's numbers, compared after the refused second issue to show they are
        // unchanged.
        const QStringList first = TestDb::rows("SELECT COUPON_NO FROM " + table + " ORDER BY SEQ_NO");
        script.answer(QStringLiteral("bbtOk"), kError);
        QVERIFY(!issue());
        QCOMPARE(script.shown(), QStringList{kFailed + QStringLiteral("분출된 패키지 쿠폰을 변경 합니다.")});
        QCOMPARE(TestDb::rows("SELECT COUPON_NO FROM " + table + " ORDER BY SEQ_NO"), first);
    }

    // Two workstations check two guests into one vacant room at the same moment, 100
    // times: one registration each round, the other refused in words, never two guests
    // in the room.
    void raceForOneRoom()
    {
        const QString room = QStringLiteral("60202");
        const QString refusal = room + QStringLiteral("호는 가용객실이 아닙니다.");
        Connection other;
        other.setParams(m_session->service(), TestDb::clientUser(), TestDb::clientPassword());
        other.open();
        // the other workstation's front clerk confirmed on it, as its save's password leaves it
        other.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        int screenWins = 0, otherWins = 0;
        for (int round = 0; round < 100; ++round) {
            // Each round gets a fresh pair of ten-digit numbers: round 7 gives 9960000014 for the
            // screen and 9960000015 for the other workstation.
            const QString rsvA = QStringLiteral("9960%1").arg(round * 2, 6, 10, QLatin1Char('0'));
            const QString rsvB = QStringLiteral("9960%1").arg(round * 2 + 1, 6, 10, QLatin1Char('0'));
            TCheckInStay s = stayOf(rsvA, room, QStringLiteral("가손님"), 1);
            s.CHECKIN_TYPE = QStringLiteral("3");
            // Each side calls arrive_and_wait inside its own open transaction, and neither
            // continues until both have arrived, so the two check-ins start at the same moment.
            std::latch start(2);
            QString otherRefusal, otherError;
            // The other workstation's transaction is opened under owner token 1 and is committed
            // only if the procedure accepts.
            std::thread second([&] {
                try {
                    const int owner = 1;
                    Transaction tx(other, &owner);
                    start.arrive_and_wait();
                    StoredProc p(&other);
                    p.setProcName(QStringLiteral("PR_DAI010_01"));
                    // The name and value pairs are bound in one pass. The master number follows
                    // the walk-in pattern, rsvB + "-1".
                    for (const auto &[name, value] :
                         std::initializer_list<std::pair<const char16_t *, QString>>{
                             {u"AUPJANG_CODE", QStringLiteral("1001")},
                             {u"ARSV_NO", rsvB},
                             {u"ACHECKIN_DATE", s.CHECKIN_DATE},
                             {u"ACHECKOUT_DATE", s.CHECKOUT_DATE},
                             {u"AROOM_NO", room},
                             {u"AGUEST_NAME", QStringLiteral("나손님")},
                             {u"AMASTER_NO", rsvB + QStringLiteral("-1")},
                             {u"AMAIN_YN", QStringLiteral("N")},
                             {u"AOUT_YN", QStringLiteral("N")}})
                        p.bind(name, value);
                    try {
                        p.execChecked({QStringLiteral("90002"), QStringLiteral("10.0.0.8")});
                        tx.commit();
                    } catch (const EProcRefusal &e) {
                        // A refusal is kept for comparison, and any other exception goes to
                        // otherError, which is checked after the join.
                        otherRefusal = e.message();
                    }
                } catch (const std::exception &e) {
                    otherError = QString::fromUtf8(e.what());
                }
            });
            TCheckInResult r;
            bool saved = false;
            {
                ModalScript script;
                script.answer(QStringLiteral("bbtOk"), kError);
                static const int owner = 0;
                SaveOptions o;
                o.owner = &owner;
                o.confirm = SaveOptions::Confirm::Given;
                // The screen's side waits on the latch inside RunSave, so its write also starts
                // within an open transaction.
                saved = RunSave(o, [&](const WriteAuthor &author) {
                    start.arrive_and_wait();
                    WriteCheckIn(s, author, r);
                });
                // Joined inside the script's scope, so both outcomes are known before the boxes
                // are checked.
                second.join();
                QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
                // The loser's refusal is the same text whichever side lost, so exactly one side
                // won the round.
                if (saved) {
                    QCOMPARE(otherRefusal, refusal);
                    QCOMPARE(script.shown(), QStringList());
                    // The OK answer prepared for a lost round goes unused when the screen wins.
                    script.dropUnused(); // the refusal's box was for the other outcome
                    ++screenWins;
                } else {
                    QCOMPARE(otherRefusal, QString());
                    QCOMPARE(script.shown(), QStringList{kFailed + refusal});
                    ++otherWins;
                }
            }
            // Exactly one of the pair is registered, and the room has a single guest in house.
            QCOMPARE(rows1(QStringLiteral("SELECT COUNT(*) FROM DA010MS WHERE RSV_NO IN ('%1', '%2')")
                               .arg(rsvA, rsvB)),
                     QStringLiteral("1"));
            QCOMPARE(rows1("SELECT COUNT(*) FROM DA010MS WHERE ROOM_NO = '" + room + "' AND OUT_YN = 'N'"),
                     QStringLiteral("1"));
            // the guest leaves; the room is vacant for the next round
            admin(QStringLiteral("UPDATE DA010MS SET OUT_YN = 'Y' WHERE ROOM_NO = '%1';"
                                 " UPDATE DZ020MS SET ROOM_STAT = 'V' WHERE ROOM_NO = '%1'")
                      .arg(room));
        }
        // Every round ended in a win for one side. The split printed below varies from run to run.
        QCOMPARE(screenWins + otherWins, 100);
        qInfo("screen won %d rounds, the other workstation %d", screenWins, otherWins);
    }

    // The session ended by the administrator in the middle of a save (the group's rooms
    // written, the commit not yet sent): nothing is half-written, and the next save
    // reconnects and stores the group.
    void sessionEndedMidSave()
    {
        const QString rsvNo = QStringLiteral("9900090102");
        TCheckInStay s = stayOf(rsvNo, QStringLiteral("60206"), QStringLiteral("한단체"), 1);
        s.MAIN_YN = QStringLiteral("Y");
        s.addedRooms = {addedRoom(QStringLiteral("60208"), QStringLiteral("DX"), QStringLiteral("둘째")),
                        addedRoom(QStringLiteral("60209"), QStringLiteral("DX"), QStringLiteral("셋째"))};
        static const int owner = 0;
        SaveOptions o;
        o.owner = &owner;
        o.confirm = SaveOptions::Confirm::Given;
        TCheckInResult r;
        {
            ModalScript script;
            script.answer(QStringLiteral("bbtOk"), kError);
            // The group is written first. The callback then looks up its own server process
            // through the screen's connection and has the administrative path end it, so the
            // commit is never reached.
            QVERIFY(!RunSave(o, [&](const WriteAuthor &author) {
                WriteCheckIn(s, author, r);
                DataSet ds;
                frmZZD000->dbsDB.exec(QStringLiteral("SELECT pg_backend_pid()"), {}, &ds);
                admin(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(ds.value(0, 0)));
                // With the added rooms cleared, the second WriteCheckIn is expected to fail on the
                // ended session rather than write.
                s.addedRooms.clear(); // what follows must not run: the session is gone
                WriteCheckIn(s, author, r);
            }));
            // Exactly one box is shown: the lost-connection text, which says nothing was saved.
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown()[0],
                     QStringLiteral("데이터베이스 서버에 연결할 수 없습니다.\r\r저장된 내용은 없습니다."
                                    "\r잠시 후 다시 시도하여 주십시요."));
        }
        // Reconnects the screen's connection before the tables are read.
        QVERIFY(ConnectDB());
        const QString key = QStringLiteral(" WHERE RSV_NO = '%1'").arg(rsvNo);
        // Neither registrations nor nights survive, and all three rooms are vacant.
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA010MS" + key), QStringLiteral("0"));
        QCOMPARE(rows1("SELECT COUNT(*) FROM DA030MS" + key), QStringLiteral("0"));
        QCOMPARE(
            rows1(
                "SELECT COUNT(*) FROM DZ020MS WHERE ROOM_NO IN ('60206', '60208', '60209') AND ROOM_STAT = 'V'"),
            QStringLiteral("3"));
        // the server holds no operator for the new session: the next save asks the clerk's
        // password again, then succeeds; the rows are hers
        QVERIFY(!OperatorProven());
        // Restores the two added rooms that the failed save cleared.
        s.addedRooms = {addedRoom(QStringLiteral("60208"), QStringLiteral("DX"), QStringLiteral("둘째")),
                        addedRoom(QStringLiteral("60209"), QStringLiteral("DX"), QStringLiteral("셋째"))};
        ModalScript script;
        // Queues the answer to the password prompt for front02.
        expectOperatorPassword(script, QStringLiteral("front02"));
        QVERIFY(save(s, r));
        // Every queued answer was used, and the only box recorded has empty text.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), QStringList{QString()});
        // All three registrations carry 90002, in order of registration: 60206, 60208, 60209.
        QCOMPARE(rows1("SELECT STRING_AGG(DISTINCT I_EMP_NO, ' ') FROM DA010MS" + key),
                 QStringLiteral("90002"));
        QCOMPARE(rows1("SELECT STRING_AGG(ROOM_NO, ' ' ORDER BY MANAGE_NO) FROM DA010MS" + key),
                 QStringLiteral("60206 60208 60209"));
    }
};

// Creates the application object and runs every private slot, each data row as its own case.
QTEST_MAIN(TestCheckInSave)
#include "tst_checkinsave.moc"
