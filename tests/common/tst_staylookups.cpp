// Stay, room and member lookups, and the popups they open: the member inquiry, the
// exclusive-owner list, the room status picker and the in-house room picker.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "PickerDriver.h"
#include "TestDb.h"

#include "app/base/DZD000.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "common/DAH020.h"
#include "common/DAH030.h"
#include "common/DAH120.h"
#include "common/DZP030.h"
#include "common/RoomCriteria.h"
#include "app/base/Lookup.h"
#include "common/StayLookup.h"
#include "platform/WControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QDate>
#include <QLatin1String>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace {

// Returns the main form's dbsDB by reference, so startTransaction, exec and rollback below act on
// that same connection object and the lookups under test run on that session too.
Connection &db()
{
    return frmZZD000->dbsDB;
}

// Screenshots for a person to look at, when ROOM_SHOT_DIR names a folder.
// A stay of the family hotel in its exclusive room.
void addFamilyHotelStay()
{
    // Adds one stay that is not checked out (OUT_YN 'N'): place 1002, reservation 9900000501, room
    // 01201, guest 김회원. TestDb::onQuietDays replaces the {day} and {day+2} placeholders. The rows
    // about another place in findInHouseStay and roomCriterionGuest rely on this stay being there.
    TestDb::write(TestDb::onQuietDays(
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE,"
        " OUT_YN) VALUES ('1002', '9900000501', 1, '01201', '김회원', '{day}', '{day+2}', 'N')"));
}

// Renames a table away so that reading it fails.
void breakTable(const QString &service, const char *table)
{
    // The table name fills both %1 slots, so "DA020MS" becomes DA020MS_GONE. Any later statement
    // that reads the old name fails, and that failure drives the "read failure" rows. The
    // statement goes through the admin connection on the given service.
    TestDb::adminExec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_GONE").arg(QLatin1String(table)), service);
}

} // namespace

// Each test runs on the session ScreenCase sets up. The rows treat rooms 60xxx as this place's own
// and room 01201 as a room of place 1002.
class TestStayLookups : public ScreenCase
{
    Q_OBJECT

public:
    // The place handed to ScreenCase is business place 1001 with "60". This matches the "60" given
    // to PickRoomByStatus in roomStatusPicker.
    TestStayLookups() : ScreenCase({.place = {QStringLiteral("1001"), QStringLiteral("60")}}) {}

private slots:
    // ---- stays ----

    void findInHouseStay_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<bool>("anyUpjang");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("outputs"); // business place, reservation, management number, guest
        // Rows that find nothing expect all four outputs still "keep". FindInHouseStay has no
        // place output, so upjang stays "keep" even when the stay is found.
        const QStringList kept{"keep", "keep", "keep", "keep"};
        QTest::newRow("in house") << "60201" << false << true
                                  << QStringList{"keep", "R100000001", "1", "홍길동"};
        QTest::newRow("left the hotel") << "60506" << false << false << kept;
        // Room 01201 holds only the stay of place 1002. FindInHouseStay limits itself to the
        // current place and misses it, while the AnyUpjang form on the next row finds it and
        // reports place 1002.
        QTest::newRow("other place not seen") << "01201" << false << false << kept;
        QTest::newRow("other place, any place")
            << "01201" << true << true << QStringList{"1002", "9900000501", "1", "김회원"};
        // Room 60202 has no stay in house, so the search over any place also returns false and
        // leaves every output alone.
        QTest::newRow("vacant, any place") << "60202" << true << false << kept;
    }
    void findInHouseStay()
    {
        QFETCH(QString, room);
        QFETCH(bool, anyUpjang);
        QFETCH(bool, found);
        QFETCH(QStringList, outputs);
        // Each row adds the place-1002 stay again before calling the lookup.
        addFamilyHotelStay();
        // The outputs start as "keep" so the check can tell a field the lookup wrote from one it
        // left alone.
        QString upjang = "keep", rsv = "keep", manage = "keep", guest = "keep";
        // The row's anyUpjang flag picks between the two functions. Only the AnyUpjang form takes
        // the upjang output.
        const bool result = anyUpjang ? FindInHouseStayAnyUpjang(room, upjang, rsv, manage, guest)
                                      : FindInHouseStay(room, rsv, manage, guest);
        QCOMPARE(result, found);
        // The outer parentheses keep the braced list's commas from splitting the QCOMPARE macro's
        // arguments.
        QCOMPARE((QStringList{upjang, rsv, manage, guest}), outputs);
    }

    // The room criterion of the screens over one stay: leaving the number shows the guest
    // of the stay in house (a four-digit room is the five-digit one with a leading zero).
    void roomCriterionGuest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("anyPlace");
        QTest::addColumn<QString>("guest");
        QTest::newRow("in house") << "60201" << false << "홍길동";
        QTest::newRow("left the hotel") << "60506" << false << "";
        QTest::newRow("other place not seen") << "01201" << false << "";
        // Four digits are typed with anyPlace on. The guest of room 01201 is expected, as the
        // comment above explains.
        QTest::newRow("other place, any place, four digits") << "1201" << true << "김회원";
        // With nothing typed, the guest label and the edit are both expected to be empty.
        QTest::newRow("nothing typed") << "" << false << "";
    }
    void roomCriterionGuest()
    {
        QFETCH(QString, typed);
        QFETCH(bool, anyPlace);
        QFETCH(QString, guest);
        addFamilyHotelStay();
        QWidget screen;
        auto *column = new QVBoxLayout(&screen);
        // The picker lambda never picks, since it always returns false. So only typing and leaving
        // the edit can set the guest label. anyPlace decides whether rooms of other places count.
        const RoomCriteria room =
            BuildRoomCriteria(&screen, RoomCriterion(
                                           QStringLiteral("* 객실/연회번호"),
                                           [](QString &, QString &) { return false; }, anyPlace));
        column->addWidget(room.panel);
        // A second edit gives the focus somewhere to go, so the room edit can be left. Leaving it
        // is what the test expects to fill the guest.
        auto *next = new TwEdit(&screen);
        column->addWidget(next);
        showActive(&screen);
        // The first round types 99999 and leaves the edit, so each row's value replaces an earlier
        // one. For the empty row the test also presses Backspace on the edit before leaving it.
        typeInto(room.edit, QStringLiteral("99999"));
        next->setFocus();
        typeInto(room.edit, typed);
        if (typed.isEmpty())
            QTest::keyClick(room.edit, Qt::Key_Backspace);
        next->setFocus();
        QCOMPARE(room.guest->text(), guest);
        QCOMPARE(room.edit->text(), typed);
        // The search button keeps its default name when no edit name is given. Compare
        // sbtSearchSRoomNo in roomCriterionPick.
        QCOMPARE(room.button->objectName(), QStringLiteral("sbtSearchRoomNo"));
    }

    // A room chosen in the picker fills the number and the guest, then asks for the search;
    // nothing chosen leaves both and searches nothing. Another edit names its picker and label.
    void roomCriterionPick()
    {
        QWidget screen;
        auto *column = new QVBoxLayout(&screen);
        // choose controls what the picker lambda returns and whether it writes room 60302 and its
        // guest. searched counts calls to the search callback passed as BuildRoomCriteria's last
        // argument.
        bool choose = false;
        int searched = 0;
        const RoomCriteria room = BuildRoomCriteria(&screen,
                                                    RoomCriterion(
                                                        QStringLiteral("* 객실/단체번호"),
                                                        [&](QString &roomNo, QString &guestName) {
                                                            if (choose) {
                                                                roomNo = QStringLiteral("60302");
                                                                guestName = QStringLiteral("박산악");
                                                            }
                                                            return choose;
                                                        },
                                                        false, QStringLiteral("edtSRoomNo")),
                                                    [&] { ++searched; });
        column->addWidget(room.panel);
        showActive(&screen);
        // Naming the edit edtSRoomNo gives the button sbtSearchSRoomNo and the guest label
        // wlbSGuestName.
        QCOMPARE(room.button->objectName(), QStringLiteral("sbtSearchSRoomNo"));
        QCOMPARE(room.guest->objectName(), QStringLiteral("wlbSGuestName"));
        // With choose false the picker returns false. The edit and label stay empty and the search
        // callback is not called.
        room.button->click();
        QCOMPARE((QStringList{room.edit->text(), room.guest->text()}), (QStringList{"", ""}));
        QCOMPARE(searched, 0);
        choose = true;
        // Now the picker fills 60302 and 박산악 and returns true. The search runs once, and focus
        // ends in the room edit.
        room.button->click();
        QCOMPARE((QStringList{room.edit->text(), room.guest->text()}), (QStringList{"60302", "박산악"}));
        QCOMPARE(searched, 1);
        QVERIFY(room.edit->hasFocus());
    }

    void inHouseStayDetail()
    {
        QString rsv, manage, guest, master, main, in, out, tax;
        // Room 60302 is the main room of group M100000001 in the fixture. Both the main flag and
        // the tax flag are expected as "Y".
        QVERIFY(GetInHouseStayDetail("60302", rsv, manage, guest, master, main, in, out, tax));
        QCOMPARE((QStringList{rsv, manage, guest, master, main, tax}),
                 (QStringList{"R100000003", "1", "박산악", "M100000001", "Y", "Y"}));
        // The check-in date comes back equal to the task date, so this stay arrived on the task
        // date.
        QCOMPARE(in, GetTaskDate());
    }

    void stayRoomAndGuest_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<QString>("manageNo");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("guest");
        QTest::newRow("found") << "R100000003"
                               << "2" << true << "60303"
                               << "이등산";
        QTest::newRow("not found clears") << "R100000003"
                                          << "9" << false << ""
                                          << "";
        // "two" is not a management number. It is there to make the read itself fail rather than
        // find nothing. Like the not-found row, it returns false and clears both outputs to empty.
        QTest::newRow("read failure clears") << "R100000003"
                                             << "two" << false << ""
                                             << "";
    }
    void stayRoomAndGuest()
    {
        QFETCH(QString, rsvNo);
        QFETCH(QString, manageNo);
        QFETCH(bool, found);
        QFETCH(QString, room);
        QFETCH(QString, guest);
        // Both outputs start as "keep". Every row, found or not, must overwrite them, either with
        // the stay's values or with empty strings.
        QString r = "keep", g = "keep";
        // inside a transaction: a failed read must not end it
        const int owner = 0;
        // The owner's address is the token that pairs startTransaction with the rollback below. In
        // PostgreSQL a failed statement leaves an open transaction unusable until it is rolled
        // back. So the COUNT after the lookup succeeds only if the failing row did not spoil the
        // transaction.
        db().startTransaction(&owner);
        QCOMPARE(GetStayRoomAndGuest(rsvNo, manageNo, r, g), found);
        QCOMPARE(r, room);
        QCOMPARE(g, guest);
        DataSet rows;
        db().exec("SELECT COUNT(*) FROM DA010MS", {}, &rows);
        QVERIFY(rows.value(0, 0).toInt() > 0);
        // The rollback uses the same owner token and leaves nothing of the test's transaction
        // behind.
        db().rollback(&owner);
    }

    void masterStay_data()
    {
        QTest::addColumn<QString>("masterNo");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("group") << "M100000001" << false << true
                               << QStringList{"1001", "R100000003", "1", "60302", "박산악"};
        // A master number with no group still returns true, and every output is cleared to empty.
        QTest::newRow("no group") << "M999999999" << false << true << QStringList{"", "", "", "", ""};
        // A failed read returns false and leaves all five outputs at "keep". GetStayRoomAndGuest,
        // by contrast, clears its outputs on failure.
        QTest::newRow("read failure")
            << "M100000001" << true << false << QStringList{"keep", "keep", "keep", "keep", "keep"};
    }
    void masterStay()
    {
        QFETCH(QString, masterNo);
        QFETCH(bool, broken);
        QFETCH(bool, result);
        QFETCH(QStringList, outputs);
        // Only the read-failure row renames DA020MS away.
        if (broken)
            breakTable(m_session->service(), "DA020MS");
        QString upjang = "keep", rsv = "keep", manage = "keep", room = "keep", guest = "keep";
        QCOMPARE(GetMasterStay(masterNo, upjang, rsv, manage, room, guest), result);
        QCOMPARE((QStringList{upjang, rsv, manage, room, guest}), outputs);
    }

    void rsvMasterNo_data()
    {
        QTest::addColumn<QString>("rsvNo");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main room") << "R100000003" << false << "M100000001";
        QTest::newRow("no group") << "R100000001" << false << "";
        // A missing group and a failed read both give an empty master number, so the return value
        // alone cannot tell them apart.
        QTest::newRow("read failure") << "R100000003" << true << "";
    }
    void rsvMasterNo()
    {
        QFETCH(QString, rsvNo);
        QFETCH(bool, broken);
        QFETCH(QString, expected);
        // The failure row breaks DA010MS, the table the reservation lookup reads.
        if (broken)
            breakTable(m_session->service(), "DA010MS");
        QCOMPARE(GetRsvMasterNo("1001", rsvNo), expected);
    }

    // ---- rooms ----

    void roomInfo_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("statusAfter");
        // An empty status matches any room and comes back filled with the room's own status, F for
        // the occupied 60201.
        QTest::newRow("any status") << "60201"
                                    << "" << true << "F";
        // Status is both input and output. V and T each match the other state ("T finds a vacant
        // room", "V finds a checked-out room"). Any other status must match exactly, and when
        // nothing is found the status stays as passed.
        QTest::newRow("occupied room cannot take a check-in") << "60201"
                                                              << "V" << false << "V";
        QTest::newRow("T finds a vacant room") << "60202"
                                               << "T" << true << "V";
        QTest::newRow("V finds a checked-out room") << "60203"
                                                    << "V" << true << "T";
        QTest::newRow("other status exactly") << "60203"
                                              << "O" << false << "O";
        QTest::newRow("out of order") << "60204"
                                      << "O" << true << "O";
        // The room of place 1002 is not found under this session's place. Compare
        // roomOfAnotherPlaceByItsPlace.
        QTest::newRow("room of another place") << "01201"
                                               << "" << false << "";
    }
    void roomInfo()
    {
        QFETCH(QString, room);
        QFETCH(QString, status);
        QFETCH(bool, found);
        QFETCH(QString, statusAfter);
        // These two updates set 60203 to T and 60204 to O before each row, which the status rows
        // above depend on.
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'T' WHERE ROOM_NO = '60203'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'O' WHERE ROOM_NO = '60204'");
        QString type = "keep", view = "keep", clean = "keep", exclusive = "keep";
        QCOMPARE(GetRoomInfo(room, type, view, status, clean, exclusive), found);
        QCOMPARE(status, statusAfter);
        // Every found room of this place reports exclusive "01". When nothing is found, type is
        // never written.
        if (found)
            QCOMPARE(exclusive, QStringLiteral("01"));
        else
            QCOMPARE(type, QStringLiteral("keep"));
    }

    void roomOfAnotherPlaceByItsPlace()
    {
        QString type, view, status, clean, exclusive;
        // The seventh argument names place 1002, which lets room 01201 be read. Its exclusive
        // value then differs from "01".
        QVERIFY(GetRoomInfo("01201", type, view, status, clean, exclusive, "1002"));
        QVERIFY(exclusive != QLatin1String("01"));
    }

    void roomNotice_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("notice");
        // Every notice begins with two \r separators. A free room expects an empty string, which
        // replaces the "keep" the text starts with.
        QTest::newRow("other place") << "01201"
                                     << "\r\r※ '가족호텔' 객실번호입니다.";
        // {shown} in the expected notice is replaced by TestDb::onQuietDays, the same call that
        // replaces {day} in the inserts below.
        QTest::newRow("out of order") << "60205"
                                      << "\r\rO.O.O\r욕실 누수\r{shown} ~ 2099-12-31";
        QTest::newRow("held") << "60206"
                              << "\r\rO.O.I\r행사 대기\r{shown} ~ 2099-12-31";
        QTest::newRow("free") << "60202"
                              << "";
    }
    void roomNotice()
    {
        QFETCH(QString, room);
        QFETCH(QString, notice);
        const QString taskDate = GetTaskDate();
        // the rooms hold this fixture's blocks only (the demo assigns arrivals to them)
        TestDb::write("DELETE FROM DA100MS WHERE ROOM_NO IN ('60205', '60206')");
        TestDb::write("INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, BLOCK_STAT, REMARKS) VALUES"
                      " ($1, '60205', '1001', 'O', '욕실 누수'), ($1, '60206', '1001', 'I', '행사 대기')",
                      {taskDate});
        // Room 60205 gets a DG030MS range from {day} to 20991231. The notice prints this range as
        // "{shown} ~ 2099-12-31".
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DG030MS (ROOM_NO, DATE_FROM, DATE_TO, BROKEN_STATE) VALUES ('60205', '{day}', '20991231', '1')"));
        // Room 60206 gets a DA070MS range over the same dates. The held notice shows it the same
        // way.
        TestDb::write(TestDb::onQuietDays(
            "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO) VALUES"
            " ('1001', '{day}', 1, '60206', '{day}', '20991231')"));
        QString text = "keep";
        // The return value is not checked. Only the text GetRoomNotice leaves behind is compared.
        GetRoomNotice(taskDate, room, text);
        QCOMPARE(text, TestDb::onQuietDays(notice));
    }

    // ---- members ----

    void memberInfo_data()
    {
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<bool>("membershipHotel");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>(
            "fields"); // number, name, guest type, type name, id (masked), home tel, room
        QTest::addColumn<QString>("message");
        QTest::newRow("five digits widened")
            << "10001" << false << true
            << QStringList{"10001", "김회원", "201", "회원", "7003151******", "02-555-0100", "01201"} << "";
        // Without a member, the guest type depends on MembershipHotel: 402 for a normal hotel, 201
        // for a membership hotel. An empty number also gives 201.
        QTest::newRow("not a member")
            << "9999999999" << false << true << QStringList{"", "", "402", "일반", "", "", ""} << "";
        QTest::newRow("not a member, membership hotel")
            << "9999999999" << true << true << QStringList{"", "", "201", "회원", "", "", ""} << "";
        QTest::newRow("no number") << "" << false << true << QStringList{"", "", "201", "회원", "", "", ""}
                                   << "";
        // Only the cancelled number returns false. Every field is cleared, and its message appears
        // in a popup that the script answers.
        QTest::newRow("cancelled") << "0001000300" << false << false
                                   << QStringList{"", "", "", "", "", "", ""} << "해약된 회원번호입니다.";
    }
    void memberInfo()
    {
        // a front clerk confirmed on the session reads members' numbers whole
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        QFETCH(QString, memberNo);
        QFETCH(bool, membershipHotel);
        QFETCH(bool, result);
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        // MembershipHotel is set for each row before the call, because it changes the guest type
        // given to non-members.
        MembershipHotel = membershipHotel;
        TMemberInfo info;
        // Reserved1 must stay "untouched" while MEMBER_NAME "old" is overwritten. The call writes
        // the member fields but not Reserved1.
        info.Reserved1 = "untouched";
        info.MEMBER_NAME = "old";
        ModalScript script;
        // Only rows with a message queue an OK answer for the popup. lastShown is compared with
        // the message, which is empty when nothing was shown.
        if (!message.isEmpty())
            script.answer("bbtOk", "TfrmDZP911");
        QCOMPARE(GetMemberInfo(memberNo, info), result);
        QCOMPARE((QStringList{info.MEMBER_NO, info.MEMBER_NAME, info.GUEST_TYPE, info.GUEST_TYPE_NAME,
                              info.ID_NO, info.HOME_TEL, info.ROOM_NO}),
                 fields);
        QCOMPARE(info.Reserved1, QStringLiteral("untouched"));
        QCOMPARE(script.lastShown(), message);
    }

    void memberPhoto_data()
    {
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("picture");
        QTest::newRow("JPEG photograph") << "0001000100" << true << true;
        QTest::newRow("no photograph") << "0001000200" << false << false;
        QTest::newRow("nine characters") << "000100010" << false << false;
        // This number has a photo row, so the call returns true. Its bytes are not a format the
        // loader can show, so no picture is set.
        QTest::newRow("unknown format") << "0001000500" << true << false;
    }
    void memberPhoto()
    {
        QFETCH(QString, memberNo);
        QFETCH(bool, result);
        QFETCH(bool, picture);
        // A single zero byte as a bytea hex literal stands in for a photo in an unknown format.
        TestDb::write("INSERT INTO BX010MS (MEMBER_NO, MEMBER_PHOTO) VALUES ('0001000500', '\\x00')");
        QLabel image;
        // A 4x4 pixmap is set first. A null pixmap afterwards proves that LoadMemberPhoto cleared
        // the label before it tried to load.
        image.setPixmap(QPixmap(4, 4)); // cleared first
        QCOMPARE(LoadMemberPhoto(memberNo, &image), result);
        QCOMPARE(!image.pixmap().isNull(), picture);
    }

    void memberUseDates()
    {
        const QString taskDate = GetTaskDate();
        // Linking 홍길동's reservation to the member gives the use-date count nights to show.
        TestDb::write("UPDATE DA010MS SET MEMBER_NO = '0001000100' WHERE RSV_NO = 'R100000001'");
        TRealGrid grid;
        grid.setColumnSpecs({"구분", "계", "주중", "주말", "하계", "동계"});
        ShowMemberUseDates("0001000100", grid);
        // Six rows, and cells takes the column first. Row 0 holds the limit with a total of 30,
        // row 1 holds the use, and row 3 holds what remains.
        QCOMPARE(grid.rowCount(), 6);
        QCOMPARE(grid.cells(0, 0), QStringLiteral("한도"));
        QCOMPARE(grid.cells(1, 0), QStringLiteral("30"));
        QCOMPARE(grid.cells(0, 1), QStringLiteral("사용"));
        // 홍길동's two nights count when they fall in this year
        const int nights =
            (QDate::fromString(AddDays(taskDate, -1), "yyyyMMdd").year() == QDate::currentDate().year()) +
            (QDate::fromString(taskDate, "yyyyMMdd").year() == QDate::currentDate().year());
        QCOMPARE(grid.cells(1, 1), QString::number(nights));
        QCOMPARE(grid.cells(0, 3), QStringLiteral("잔여"));
        QCOMPARE(grid.cells(1, 3), QString::number(30 - nights));
        // An empty member number clears the grid to zero rows.
        ShowMemberUseDates("", grid);
        QCOMPARE(grid.rowCount(), 0);
    }

    void exclusiveRoomMember_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("memberNo");
        QTest::addColumn<bool>("allowed");
        // The holder, the holder's family, and the holder of a second contract on the same room
        // are all allowed into exclusive room 01201.
        QTest::newRow("holder") << "01201"
                                << "0001000100" << true;
        QTest::newRow("holder's family") << "01201"
                                         << "0001000101" << true;
        QTest::newRow("second contract's holder") << "01201"
                                                  << "0001000500" << true;
        QTest::newRow("another member") << "01201"
                                        << "0001000200" << false;
        // An exclusive room with no member number given is refused. A normal room accepts any
        // member.
        QTest::newRow("no member") << "01202"
                                   << "" << false;
        QTest::newRow("normal room") << "60201"
                                     << "0001000200" << true;
    }
    void exclusiveRoomMember()
    {
        QFETCH(QString, room);
        QFETCH(QString, memberNo);
        QFETCH(bool, allowed);
        QCOMPARE(CheckExclusiveRoomMember(room, memberNo), allowed);
    }

    void sameMainMember_data()
    {
        QTest::addColumn<QString>("member1");
        QTest::addColumn<QString>("member2");
        QTest::addColumn<bool>("same");
        QTest::newRow("family") << "0001000100"
                                << "0001000101" << true;
        QTest::newRow("different main members") << "0001000100"
                                                << "0001000200" << false;
        QTest::newRow("himself") << "0001000200"
                                 << "0001000200" << true;
        // Two numbers that match no member count as the same main member. One known and one
        // unknown do not.
        QTest::newRow("both missing") << "9999999998"
                                      << "9999999999" << true;
        QTest::newRow("one missing") << "0001000100"
                                     << "9999999999" << false;
    }
    void sameMainMember()
    {
        QFETCH(QString, member1);
        QFETCH(QString, member2);
        QFETCH(bool, same);
        QCOMPARE(IsSameMainMember(member1, member2), same);
    }

    // ---- the popups ----

    void exclusiveOwner_data()
    {
        QTest::addColumn<QString>("room");
        // Besides its own comment, the pick value decides which popup script is queued in
        // exclusiveOwner below.
        QTest::addColumn<int>("pick"); // -1 cancel, -2 no popup
        QTest::addColumn<QString>("member");
        // A room with a single holder returns that holder without opening a popup. A normal room
        // returns an empty string, also without a popup.
        QTest::newRow("one holder, no popup") << "01202" << -2 << "0001000200";
        QTest::newRow("no holder") << "60201" << -2 << "";
        QTest::newRow("two holders, pick the second") << "01201" << 1 << "0001000500";
        QTest::newRow("two holders, cancelled") << "01201" << -1 << "";
    }
    void exclusiveOwner()
    {
        QFETCH(QString, room);
        QFETCH(int, pick);
        QFETCH(QString, member);
        ModalScript script;
        QStringList listed;
        // The TfrmDAH120 list is scripted only when two holders should open it. The final
        // pending() of 0 confirms every scripted popup was shown.
        if (pick != -2) {
            ModalScript::Answer &a = script.expect("TfrmDAH120");
            a.run([&](QDialog &d) {
                auto &p = static_cast<TfrmDAH120 &>(d);
                listed = listedCodes(p.cdsQuery);
                QCOMPARE(p.edtRoomNo->text(), room);
                // The footer of column 0 shows the count of rows listed.
                QCOMPARE(p.rgrGrid->footerText(0), QString::number(listed.size()));
                shoot(d, "DAH120");
                // Double-clicking a row picks it. A negative pick instead closes the popup through
                // bbtClose, which makes the result empty.
                if (pick >= 0)
                    doubleClickRow(p.rgrGrid, p.cdsQuery, pick);
            });
            if (pick < 0)
                a.press("bbtClose");
        }
        QCOMPARE(GetExclusiveRoomMember(room), member);
        if (pick != -2)
            QCOMPARE(listed, (QStringList{"0001000100", "0001000500"}));
        QCOMPARE(script.pending(), 0);
    }

    void ownerListWithoutRoomSaysSo()
    {
        // The popup is built with an empty room. The script closes the popup and answers the
        // message box, which must ask for a room number.
        TfrmDAH120 popup(nullptr, QString());
        ModalScript script;
        script.expect("TfrmDAH120").press("bbtClose");
        script.answer("bbtOk", "TfrmDZP911");
        RunModal(popup);
        QVERIFY(script.shown().contains(QStringLiteral("객실번호을(를) 입력하여 주십시요.")));
    }

    void memberSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QStringList>("listed");
        // Digits are widened or cut to eight characters, as the field shows afterwards. They then
        // match every member number that starts with them: 00010001 lists the holder and the
        // family member.
        QTest::newRow("five digits") << "10001"
                                     << "00010001" << QStringList{"0001000100", "0001000101"};
        QTest::newRow("ten digits cut to eight") << "0001000200"
                                                 << "00010002" << QStringList{"0001000200"};
        QTest::newRow("name") << "김"
                              << "김" << QStringList{"0001000100", "0001000101"};
        // A name with a digit in it lists nothing, and so does a member whose use period has
        // ended.
        QTest::newRow("name with a digit") << "김1"
                                           << "김1" << QStringList{};
        QTest::newRow("use period ended") << "최만료"
                                          << "최만료" << QStringList{};
    }
    void memberSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, fieldAfter);
        QFETCH(QStringList, listed);
        TfrmDAH020 popup(nullptr, text);
        ModalScript script;
        QStringList seen;
        QString field;
        script.expect("TfrmDAH020")
            .run([&](QDialog &) {
                seen = listedCodes(popup.cdsQuery);
                field = popup.edtMemberNo->text();
            })
            .press("bbtClose");
        // Closing through bbtClose makes RunModal return Rejected.
        QCOMPARE(RunModal(popup), int(QDialog::Rejected));
        QCOMPARE(seen, listed);
        QCOMPARE(field, fieldAfter);
    }

    void memberSearchShowsTheCurrentMember()
    {
        // a front clerk confirmed on the session reads members' numbers whole
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        TfrmDAH020 popup(nullptr, QStringLiteral("0001000"));
        ModalScript script;
        QString photoTitle, cancelledStatus, secondPhotoTitle;
        QStringList home, useDates;
        script.expect("TfrmDAH020")
            .run([&](QDialog &d) {
                photoTitle = popup.panPic->title();
                // The five cells of the first address row are read: kind, telephone, post code,
                // address and detail.
                for (int c = 0; c < 5; ++c)
                    home << popup.rgrAddress->cells(c, 0);
                for (int r = 0; r < popup.rgrUseDate->rowCount(); ++r)
                    useDates << popup.rgrUseDate->cells(0, r);
                shoot(d, "DAH020");
                // the cancelled member: a status message, no counts
                popup.cdsQuery.locate(u"MEMBER_NO", "0001000300");
                QCoreApplication::processEvents();
                cancelledStatus = statusText(d);
                secondPhotoTitle = popup.panPic->title();
                QCOMPARE(popup.rgrUseDate->rowCount(), 0);
                shoot(d, "DAH020-cancelled");
            })
            .press("bbtClose");
        RunModal(popup);
        QCOMPARE(photoTitle, QStringLiteral("회원사진"));
        QCOMPARE(home, (QStringList{"자택", "02-555-0100", "135080", "서울특별시 강남구 역삼동", "123-45"}));
        QCOMPARE(useDates, (QStringList{"한도", "사용", "예약", "잔여", "모회원사용", "모회원예약"}));
        QCOMPARE(cancelledStatus, QStringLiteral("해약된 회원번호입니다."));
        QCOMPARE(secondPhotoTitle, QStringLiteral("사진없음"));
    }

    void searchMemberInfo_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("picked") << true;
        QTest::newRow("cancelled") << false;
    }
    void searchMemberInfo()
    {
        // a front clerk confirmed on the session reads members' numbers whole
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        QFETCH(bool, pick);
        ModalScript script;
        ModalScript::Answer &a = script.expect("TfrmDAH020");
        // pick is captured by value, and the lambda double-clicks the first row only when picking.
        a.run([pick](QDialog &d) {
            auto &p = static_cast<TfrmDAH020 &>(d);
            if (pick)
                doubleClickRow(p.rgrGrid, p.cdsQuery, 0);
        });
        if (!pick)
            a.press("bbtClose");
        TMemberInfo info;
        info.MEMBER_NAME = "old";
        // The search text "이정" opens the popup. Cancelling returns false and clears every field,
        // including the "old" name.
        QCOMPARE(SearchMemberInfo("이정", info), pick);
        const QStringList expected = pick ? QStringList{"0001000200",   "이정회", "102",  "651111-1******",
                                                        "051-700-0200", "612020", "01202"}
                                          : QStringList{"", "", "", "", "", "", ""};
        QCOMPARE((QStringList{info.MEMBER_NO, info.MEMBER_NAME, info.GUEST_TYPE, info.ID_NO, info.HOME_TEL,
                              info.HOME_POST, info.ROOM_NO}),
                 expected);
    }

    void roomStatusPicker_data()
    {
        QTest::addColumn<QString>("roomView");
        QTest::addColumn<QString>("roomStat");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("pick");
        QTest::newRow("occupied rooms, pick one")
            << ""
            << "F" << QStringList{"60201", "60302", "60303", "60304", "60308", "60309", "60405", "60605"}
            << 1;
        // A view of "XX" is expected to list the same eight occupied rooms as an empty view.
        QTest::newRow("view XX lists every view, cancelled")
            << "XX"
            << "F" << QStringList{"60201", "60302", "60303", "60304", "60308", "60309", "60405", "60605"}
            << -1;
    }
    void roomStatusPicker()
    {
        QFETCH(QString, roomView);
        QFETCH(QString, roomStat);
        QFETCH(QStringList, listed);
        QFETCH(int, pick);
        ModalScript script;
        QStringList seen;
        bool dongEnabled = true;
        bool exclusiveShown = true;
        ModalScript::Answer &a = script.expect("TfrmDAH030");
        a.run([&](QDialog &d) {
            auto &p = static_cast<TfrmDAH030 &>(d);
            seen = listedCodes(p.cdsQuery);
            dongEnabled = p.cboDong->isEnabled();
            exclusiveShown = p.cboExclusive->isVisible();
            if (pick >= 0)
                doubleClickRow(p.rgrGrid, p.cdsQuery, pick);
        });
        if (pick < 0)
            a.press("bbtClose");
        // view and stat carry the row's search criteria in and the chosen room's values out. After
        // a cancel, the compared fields keep their starting values.
        QString type = "keep", view = roomView, stat = roomStat, clean = "keep", exclusive = "keep",
                room = "keep";
        const bool ok = PickRoomByStatus(GetTaskDate(), "60", "", type, view, stat, clean, exclusive, room);
        QCOMPARE(seen, listed);
        QVERIFY(!dongEnabled); // one building only
        QVERIFY(!exclusiveShown);
        QCOMPARE(ok, pick >= 0);
        if (ok) {
            QCOMPARE(room, listed.at(pick));
            // A pick reports status F and exclusive "01" for the chosen room of place 60.
            QCOMPARE(stat, QStringLiteral("F"));
            QCOMPARE(exclusive, QStringLiteral("01"));
        } else {
            QCOMPARE((QStringList{type, view, stat, room}),
                     (QStringList{"keep", roomView, roomStat, "keep"}));
        }
    }

    // The next block from the task date: its date, the shortened reservation or the
    // block status, highlighted for I and O, and a membership hotel's exclusive filter.
    void roomStatusPickerShowsNextBlocks()
    {
        const QString taskDate = GetTaskDate();
        // $1 is the task date plus one and $2 is plus three. 60202 gets two reservation blocks and
        // 60203 an O block with no reservation, so the nearer block and the status case can both
        // be checked.
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, REMARKS)"
            " VALUES ($1, '60202', '1001', '9900001234', 'A', $1, $1, '이예약'),"
            "        ($2, '60202', '1001', '9900005678', 'A', $2, $2, '나중'),"
            "        ($1, '60203', '1001', NULL, 'O', $1, $1, '수리')",
            {AddDays(taskDate, 1), AddDays(taskDate, 3)});
        TfrmDAH030 popup(nullptr, taskDate, "60", "2", "", "", "", "", "");
        ModalScript script;
        QStringList row202, row203, row204;
        CellPaint paint;
        script.expect("TfrmDAH030")
            .run([&](QDialog &d) {
                auto &p = static_cast<TfrmDAH030 &>(d);
                // The row lambda moves the dataset to the room and reads the three fields shown
                // for its next block.
                const auto row = [&](const QString &room) {
                    p.cdsQuery.locate(u"ROOM_NO", room);
                    return QStringList{p.cdsQuery.fieldByName(u"TASK_DATE").asString(),
                                       p.cdsQuery.fieldByName(u"RSV_NO").asString(),
                                       p.cdsQuery.fieldByName(u"TEMP_GUEST_NAME").asString()};
                };
                row202 = row("60202");
                row203 = row("60203");
                row204 = row("60204");
                p.cdsQuery.locate(u"ROOM_NO", "60203");
                // Drawing the RSV_NO cell of 60203's row fills paint with the highlight that the O
                // block gets.
                p.rgrGrid->OnDrawCell(p.rgrGrid->columnOfField(u"RSV_NO"), p.cdsQuery.recNo(), paint);
                // The cursor goes back to the first record before the screenshot.
                p.cdsQuery.first();
                shoot(d, "DAH030");
            })
            .press("bbtClose");
        RunModal(popup);
        // 60202 shows its nearer block, dated the task date plus one in yyyy-MM-dd form, with only
        // the last four digits of 9900001234. 60203 shows its status O in place of a reservation.
        // 60204 has no block and shows empty fields.
        QCOMPARE(row202, (QStringList{FormatDate(AddDays(taskDate, 1)), "1234", "이예약"}));
        QCOMPARE(row203, (QStringList{FormatDate(AddDays(taskDate, 1)), "O", "수리"}));
        QCOMPARE(row204, (QStringList{"", "", ""}));
        QCOMPARE(paint.fontColor, clRed);
        QCOMPARE(paint.color, TColor(0x4F80E8));
        QVERIFY(paint.bold);
    }

    void roomStatusPickerOfAMembershipHotel()
    {
        // These globals make the session a membership hotel at place 1002, which makes the
        // exclusive filter visible.
        CurUpjangCode = "1002";
        MembershipHotel = true;
        TfrmDAH030 popup(nullptr, GetTaskDate(), "01", "2", "", "", "", "", "");
        ModalScript script;
        QStringList seen;
        bool dongEnabled = false;
        script.expect("TfrmDAH030")
            .run([&](QDialog &d) {
                auto &p = static_cast<TfrmDAH030 &>(d);
                QVERIFY(p.cboExclusive->isVisible());
                dongEnabled = p.cboDong->isEnabled();
                // processEvents lets the new filter value requery before the codes are read. The
                // test then expects only rooms starting with 012, including 01201.
                p.cboExclusive->setValue("02");
                QCoreApplication::processEvents();
                seen = listedCodes(p.cdsQuery);
                shoot(d, "DAH030-membership");
            })
            .press("bbtClose");
        RunModal(popup);
        // Here the building combo is enabled, unlike at place 60, where it is disabled.
        QVERIFY(dongEnabled);
        QVERIFY(!seen.isEmpty());
        QVERIFY(seen.contains("01201"));
        for (const QString &room : seen)
            QVERIFY2(room.startsWith("012"), qPrintable(room));
    }

    // 법인여부 shows the buying code of an exclusive room's contract in force when its
    // member is one of the corporate members the site lists under DA031: a name struck
    // from that list, or a contract cancelled, leaves it empty; a private member's room
    // never shows it.
    void roomStatusPickerMarksListedCorporateRooms_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("marks"); // 01202 and 01203
        QTest::newRow("listed") << ""
                                << "|C";
        QTest::newRow("struck from the list")
            << "DELETE FROM ZX010MS WHERE HEAD = 'DA031' AND DETAIL_NAME = '대한상사(주)'"
            << "|";
        QTest::newRow("another name listed")
            << "UPDATE ZX010MS SET DETAIL_NAME = '이정회' WHERE HEAD = 'DA031' AND DETAIL = '10';"
               " UPDATE AA010MS SET BUYING_CODE = 'C' WHERE APPLICATION_NO = 'A000000003'"
            << "C|C";
        QTest::newRow("contract cancelled")
            << "UPDATE AA010MS SET CANCEL_DATE = '{day}' WHERE APPLICATION_NO = 'A000000005'"
            << "|";
    }
    void roomStatusPickerMarksListedCorporateRooms()
    {
        QFETCH(QString, change);
        QFETCH(QString, marks);
        // This checks that the fixture lists exactly ten DA031 entries, so the edits in the rows
        // act on known data.
        QCOMPARE(TestDb::rows("SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'DA031' AND DETAIL > ' '"),
                 QStringList{"10"});
        // The change is split on "; ", so the "another name listed" row writes its two statements
        // one at a time. onQuietDays fills the {day} in the cancellation row.
        for (const QString &step : change.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            TestDb::write(TestDb::onQuietDays(step));
        CurUpjangCode = "1002";
        MembershipHotel = true;
        TfrmDAH030 popup(nullptr, GetTaskDate(), "01", "2", "", "", "", "", "");
        ModalScript script;
        QStringList seen;
        script.expect("TfrmDAH030")
            .run([&](QDialog &d) {
                auto &p = static_cast<TfrmDAH030 &>(d);
                for (const char *room : {"01202", "01203"}) {
                    QVERIFY(p.cdsQuery.locate(u"ROOM_NO", QString::fromLatin1(room)));
                    seen << p.cdsQuery.fieldByName(u"BUYING_CODE").asString();
                }
                p.cdsQuery.first();
                if (change.isEmpty())
                    shoot(d, "DAH030-corporate");
            })
            .press("bbtClose");
        RunModal(popup);
        // The join gives 01202's mark, a bar, then 01203's mark. "|C" means only 01203 shows C.
        QCOMPARE(seen.join(u'|'), marks);
    }

    void inHouseRoomPicker_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("outputs"); // reservation, management number, room, guest
        QTest::newRow("rooms page") << 0 << QStringList{"R100000001", "1", "60201", "홍길동"};
        // F8 switches the picker to its groups page. A picked group gives the group's event name
        // in the guest output.
        QTest::newRow("groups page gives the event")
            << 1 << QStringList{"R100000003", "1", "60302", "부산산악회"};
    }
    void inHouseRoomPicker()
    {
        QFETCH(int, page);
        QFETCH(QStringList, outputs);
        ModalScript script;
        bool upjangEnabled = true;
        script.expect("TfrmDZP030").run([&](QDialog &d) {
            auto &p = static_cast<TfrmDZP030 &>(d);
            // PickInHouseRoom is expected to disable the place combo, since it stays at the
            // session's own place.
            upjangEnabled = p.cboUpjang->isEnabled();
            if (page == 1)
                QTest::keyClick(&d, Qt::Key_F8);
            doubleClickRow(page == 0 ? p.rgrRoom : p.rgrGroup, page == 0 ? p.cdsGrid : p.cdsGroup, 0);
        });
        QString rsv, manage, room, guest;
        QVERIFY(PickInHouseRoom(rsv, manage, room, guest));
        QVERIFY(!upjangEnabled);
        QCOMPARE((QStringList{rsv, manage, room, guest}), outputs);
    }

    void inHouseRoomPickerCancelled()
    {
        ModalScript script;
        // Closing the picker makes PickInHouseRoomAnyUpjang return false and leaves all five
        // outputs at "keep".
        script.answer("bbtClose", "TfrmDZP030");
        QString upjang = "keep", rsv = "keep", manage = "keep", room = "keep", guest = "keep";
        QVERIFY(!PickInHouseRoomAnyUpjang(upjang, rsv, manage, room, guest));
        QCOMPARE((QStringList{upjang, rsv, manage, room, guest}),
                 (QStringList{"keep", "keep", "keep", "keep", "keep"}));
    }

private:
    // Slices a yyyyMMdd string into yyyy-MM-dd. It assumes at least eight characters are present.
    static QString FormatDate(const QString &d)
    {
        return d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
    }
    // Parses yyyyMMdd, adds n days, and formats the result back. An unparsable input gives an
    // invalid QDate, whose toString is an empty string.
    static QString AddDays(const QString &d, int n)
    {
        return QDate::fromString(d, "yyyyMMdd").addDays(n).toString("yyyyMMdd");
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestStayLookups)
#include "tst_staylookups.moc"
