// The arrival and stay inquiries over a small fixture a year back (no demo row lies
// there): each screen's filters and refusals, its row jump, its printed list read back,
// the arrivals' parking permit; their menu entries. User text stays a value.
#include "InquiryDriver.h"
#include "ModalScript.h"
#include "PdfText.h"
#include "RecordingHost.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ProgramHost.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/ZZD000.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/RoomStatus.h"
#include "roomstatus/MemberInquiries.h"
#include "roomstatus/StayInquiries.h"

#include <QAction>
#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QLatin1String>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Takes the list by value and sorts that copy, so the caller's list is untouched and the
// comparisons below do not depend on the order in which a grid returns its rows.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// The six screen ids that onTheMenu checks against the menu table and the registry; each must be
// registered by one of the two register calls in setUpClass, or that row's create returns null.
const QStringList kIds{"DBS010", "DBS020", "DBS060", "DBS061", "DBS150", "DBS230"};

} // namespace

// One fixture is seeded per class (ClassSession), so every slot reads the same rows; each slot
// opens its own screen and its own ModalScript, and a screen is deleted when its slot returns.
class TestStayInquiries : public ScreenCase
{
    Q_OBJECT

public:
    // With no printers, printing depends on setUpClass pointing the laser printer at the PDF
    // printer, so F11 leaves a file that printed() can read back.
    TestStayInquiries() : ScreenCase({.bring = CaseSetup::ClassSession, .services = true, .noPrinters = true})
    {}

private:
    // Filled in setUpClass; each create call builds a new widget, so no slot sees another's screen
    // state.
    ScreenRegistry m_registry;
    // T is the session's task date and W the day 365 days before it; every seeded date except the
    // in-house stay's is counted in days from W.
    QString T, W;
    // The first room numbers of place 1001, in order; seed uses indexes 0 to 6 and the group block
    // takes the first 27, so arrivalsPrinted needs at least 27 rooms in that place.
    QStringList m_rooms;
    // A room of place 1001 that had no open stay when seed ran; inHouse expects it on the in-house
    // row and in the registration jump.
    QString m_inHouseRoom;

    // Gives the date n days after W; for example, w(2) is 363 days before T and w(-2) is 367 days
    // before it.
    QString w(int n) const { return AddDays(W, n); }

    // Every slot relies on these rows. The order matters: the room list is read first, the nightly
    // charges are generated from the stay rows inserted just before them, and the free room is
    // chosen before the in-house stay takes it. In each write, $1, $2 and so on are bound from the
    // list in order.
    void seed()
    {
        // Each returned string is one row's single column.
        m_rooms =
            TestDb::rows("SELECT ROOM_NO FROM DZ020MS WHERE UPJANG_CODE = '1001' ORDER BY ROOM_NO LIMIT 30");
        // arrivals: a group with 27 rooms assigned, a VIP member, another place's, one
        // fully arrived and one cancelled
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, ROOM_VIEW, STATUS_CODE,"
            " ROOM_CNT, CHECKIN_ROOM_CNT, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, GUEST_NAME, RSV_GUBUN, VIP_YN,"
            " NURI_YN, GUEST_TYPE, ACCEPT_NAME, REMARKS) VALUES"
            " ('9900097001', '1001', NULL, 'DX', 'S', 'N', 30, 1, $1, $2, 2, '김단체', '03', 'N', 'N', '402',"
            "  '박예약', '버스 도착'),"
            " ('9900097002', '1001', '0001234500', 'TW', 'M', 'R', 1, 0, $1, $2, 2, 'O''Brien', '01', 'Y',"
            "  'Y', '402', 'O''Brien', NULL),"
            " ('9900097003', '1002', NULL, 'DX', 'M', 'N', 1, 0, $3, $2, 1, '다른곳', '01', 'N', 'N', '402',"
            "  NULL, NULL),"
            " ('9900097004', '1001', NULL, 'DX', 'M', 'N', 1, 1, $1, $2, 2, '도착완료', '01', 'N', 'N',"
            "  '402', NULL, NULL),"
            " ('9900097005', '1001', NULL, 'DX', 'M', 'C', 1, 0, $1, $2, 2, '취소손님', '01', 'N', 'N',"
            "  '402', NULL, NULL)",
            {w(0), w(2), w(1)});
        // the booker's mobile, enciphered as the reservation stores it
        TestDb::write("UPDATE CA010MS SET MOBILE_NO = '010-5555-7002' WHERE RSV_NO = '9900097002'");
        // The first night's rate of the two arrivals of place 1001; these are the ROOM_RATE values
        // 150000 and 99000 that arrivalsPrinted expects.
        TestDb::write("INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT) VALUES ('9900097001', $1, 150000),"
                      " ('9900097002', $1, 99000)",
                      {w(0)});
        // Blocks the first 27 rooms on w(0) to the group; these are the room numbers the printed
        // list shows as one line of 25 and one of 2.
        TestDb::write("INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT)"
                      " SELECT $1, ROOM_NO, '1001', '9900097001', 'A' FROM DZ020MS WHERE UPJANG_CODE = '1001'"
                      "  ORDER BY ROOM_NO LIMIT 27",
                      {w(0)});

        // stays that left: one with a member, a comp walk-in with a car, a house-use one
        // carried over and a stay of no night
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, CHECKIN_TYPE, GUEST_TYPE, VIP_YN, MEMBER_NO, MEMBER_NAME,"
            " TAX_YN, PERSON_CNT, I_EMP_NO, U_EMP_NO, REMARKS) VALUES"
            " ('1001', '9900097101', 1, $1, 'DX', '과거손님', $5, $7, 'Y', '1', '402', 'Y', '0001234500',"
            "  '김회원', 'Y', 2, '90001', '90001', '조용한 방'),"
            " ('1001', '9900097102', 1, $2, 'DX', 'Walk손님', $6, $8, 'Y', '3', '900', 'N', NULL, NULL, 'Y',"
            "  1, '90001', '90001', NULL),"
            " ('1001', '9900097103', 1, $3, 'TW', '이월손님', $9, $6, 'Y', '2', '910', 'N', NULL, NULL, 'N',"
            "  1, '90001', '90001', NULL),"
            " ('1001', '9900097104', 1, $4, 'TW', '당일손님', $6, $6, 'Y', '1', '402', 'N', NULL, NULL, 'Y',"
            "  1, '90001', '90001', NULL)",
            {m_rooms[0], m_rooms[1], m_rooms[2], m_rooms[3], w(0), w(1), w(2), w(3), w(-2)});
        // Writes one charge row per night, G counting days from arrival while the day stays before
        // departure. For example, 9900097101 (w(0) to w(2)) gets the rows for w(0) and w(1), which
        // gives the 2 nights in pastStayRow. A stay with the same arrival and departure day gets
        // only the G = 0 row. The series stops at six nights, and no seeded stay is longer.
        TestDb::write(
            "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT, HALIN_RATE)"
            " SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') + G, 'YYYYMMDD'),"
            "        120000, 10"
            "   FROM DA010MS, generate_series(0, 5) G"
            "  WHERE RSV_NO BETWEEN '9900097101' AND '9900097104'"
            "    AND (TO_DATE(CHECKIN_DATE, 'YYYYMMDD') + G < TO_DATE(CHECKOUT_DATE, 'YYYYMMDD')"
            "         OR (CHECKIN_DATE = CHECKOUT_DATE AND G = 0))");
        // The walk-in's car, which staysRefusalAndList finds by the prefix typed into edtCarNo.
        TestDb::write("INSERT INTO DA040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, CAR_NO)"
                      " VALUES ('1001', '9900097102', 1, 1, '12가3456')");

        // in house today
        m_inHouseRoom =
            TestDb::rows("SELECT ROOM_NO FROM DZ020MS R WHERE UPJANG_CODE = '1001' AND NOT EXISTS"
                         " (SELECT 1 FROM DA010MS S WHERE S.UPJANG_CODE = '1001'"
                         " AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N') ORDER BY ROOM_NO DESC LIMIT 1")
                .value(0);
        // The only stay still open (OUT_YN 'N'). It is dated around T rather than W: it runs from
        // yesterday to two days ahead.
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, I_EMP_NO)"
            " VALUES ('1001', '9900097120', 1, $1, 'DX', '재실테스트', $2, $3, 'N', '402', '90001')",
            {m_inHouseRoom, AddDays(T, -1), AddDays(T, 2)});
        // Its one charge on T; 88000 is the ROOM_RATE that inHouse expects.
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
                      " VALUES ('1001', '9900097120', 1, $1, 88000)",
                      {T});
        // The in-house guest's car; the car filter in inHouse matches it by the prefix "99하".
        TestDb::write("INSERT INTO DA040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, CAR_NO)"
                      " VALUES ('1001', '9900097120', 1, 1, '99하9999')");

        // a corporate representative with two members: one stayed here, one at the other
        // place; each stay's charges, and a stranger's stay
        TestDb::write("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO) VALUES"
                      " ('0009000100', '공사대표', '0009000100', '0009000100'),"
                      " ('0009000101', '공사직원1', '0009000100', '0009000100'),"
                      " ('0009000102', '공사직원2', '0009000100', '0009000100')");
        // Gives the representative's number an application row; the representative is the member
        // that corporateUsage queries and the one its picker shows.
        TestDb::write(
            "INSERT INTO AA010MS (APPLICATION_NO, MEMBER_NO, BUYING_CODE) VALUES ('A970000001', '0009000100', 'C')");
        // In order, the values are the member of place 1001 (two nights), the member of place 1002
        // (one night), and a stay of a member outside the group in the same room as the first.
        // Only the first may show for place 1001 and only the second for place 1002.
        TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
                      " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, MEMBER_NO) VALUES"
                      " ('1001', '9900097201', 1, $1, 'DX', '직원손님', $3, $4, 'Y', '0009000101'),"
                      " ('1002', '9900097202', 1, $2, 'DX', '별관손님', $3, $5, 'Y', '0009000102'),"
                      " ('1001', '9900097203', 1, $1, 'DX', '남의손님', $3, $5, 'Y', '0001234500')",
                      {m_rooms[5], m_rooms[6], w(0), w(2), w(1)});
        // Two nights at 100000 give the ROOM_AMT of 200000 for 9900097201; one night at 80000
        // gives 80000 for 9900097202.
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT) VALUES"
                      " ('1001', '9900097201', 1, $1, 100000), ('1001', '9900097201', 1, $2, 100000),"
                      " ('1002', '9900097202', 1, $1, 80000)",
                      {w(0), w(1)});
        // The sales per stay; 50000 and 70000 become each place's MAECHUL, so the printed totals
        // are 50,000 200,000 for 1001 and 70,000 80,000 for 1002.
        TestDb::write(
            "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)"
            " VALUES ('1001', '9900097201', 1, $1, 1, 'D1001', 50000),"
            "        ('1002', '9900097202', 1, $1, 1, 'D1001', 70000)",
            {w(0)});
    }

    // The unique_ptr owns the screen, so it is destroyed when the slot returns; showActive makes
    // it the active window, so the key presses in the slot reach it.
    std::unique_ptr<TInquiryPage> open(const QString &id)
    {
        std::unique_ptr<TInquiryPage> s(qobject_cast<TInquiryPage *>(m_registry.create(id)));
        showActive(s.get());
        return s;
    }

    // Clears the script so that shown() lists only what F11 raised. If any dialog appeared or no
    // file exists, it returns a string starting with "nothing printed:", with the dialog names
    // joined by '/'. Each caller's contains check then fails and shows that string. Otherwise the
    // first page is saved under the id with its third letter replaced (DBS010 becomes DBP010), and
    // the PDF's words are returned.
    QString printed(TInquiryPage &s, const QString &id, ModalScript &script)
    {
        script.clear();
        press(&s, Qt::Key_F11);
        if (!script.shown().isEmpty() || !QFile::exists(s.LastPrintFile))
            return QStringLiteral("nothing printed: ") + script.shown().join(u'/');
        PdfText::shootFirstPage(s.LastPrintFile, id.left(2) + u'P' + id.mid(3));
        return PdfText::words(PdfText::text(s.LastPrintFile));
    }

    // Types both dates as day offsets from W, then runs the query with F3; search(s, 0, 2) queries
    // w(0) to w(2).
    void search(TInquiryPage &s, int from, int to)
    {
        typeInto(s.medDateFrom, w(from));
        typeInto(s.medDateTo, w(to));
        press(&s, Qt::Key_F3);
    }

    // Registers both screen families, because the row jumps open front desk programs. It sets the
    // login name, which must appear on the parking permit, and routes laser printing to PDF. T and
    // W must be set before seed, because every seeded date is built with w().
    void setUpClass() override
    {
        registerRoomStatusScreens(m_registry);
        registerFrontdeskScreens(m_registry);
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
        T = GetTaskDate();
        W = AddDays(T, -365);
        seed();
    }

private slots:
    // One data row per id, named after it.
    void onTheMenu_data()
    {
        QTest::addColumn<QString>("id");
        for (const QString &id : kIds)
            QTest::newRow(qPrintable(id)) << id;
    }
    // Requires exactly one menu row for the id under project TAVO_D, and a screen from the
    // registry whose object name is "frm" followed by the id.
    void onTheMenu()
    {
        QFETCH(QString, id);
        QCOMPARE(
            TestDb::rows(QStringLiteral(
                             "SELECT COUNT(*) FROM ZA050MS WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID = '%1'")
                             .arg(id)),
            QStringList{"1"});
        std::unique_ptr<QWidget> screen(m_registry.create(id));
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("frm") + id);
    }

    // The arrivals still to come: each filter, with user text bound as a value.
    void arrivals_data()
    {
        // The expected rows are the last digits of each reservation number, compared after
        // sorting.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rows");
        // An empty field leaves every filter at its default. That default covers place 1001 only,
        // which drops 9900097003. The fully arrived 9900097004 and the cancelled 9900097005 are
        // absent from every row.
        QTest::newRow("all of this place") << QString() << QString() << QStringList{"97001", "97002"};
        QTest::newRow("every place") << "cboUpjang" << QString() << QStringList{"97001", "97002", "97003"};
        QTest::newRow("group") << "cboGroupYN"
                               << "Y" << QStringList{"97001"};
        QTest::newRow("not group") << "cboGroupYN"
                                   << "N" << QStringList{"97002"};
        QTest::newRow("VIP") << "cboVIPCode"
                             << "Y" << QStringList{"97002"};
        QTest::newRow("nuri") << "cboNuriYN"
                              << "Y" << QStringList{"97002"};
        QTest::newRow("name with a quote") << "edtGuestName"
                                           << "O'Bri" << QStringList{"97002"};
        // The quote and OR are matched as literal name text, so no reservation matches; the query
        // must not widen to every row.
        QTest::newRow("name that is SQL") << "edtGuestName"
                                          << "%' OR '1'='1" << QStringList();
        QTest::newRow("reservation") << "edtRsvNo"
                                     << "97001" << QStringList{"97001"};
        // Five digits typed into the member number field still find the member 0001234500;
        // arrivals then checks that the field shows the full number.
        QTest::newRow("member widened") << "edtMemberNo"
                                        << "12345" << QStringList{"97002"};
    }
    // Applies one filter, queries w(0) to w(2), and expects no dialog at all, since the empty
    // SQL-text row reports nothing in a dialog either.
    void arrivals()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, rows);
        ModalScript script;
        auto s = open(QStringLiteral("DBS010"));
        // The field name's prefix chooses how the value is set: combos by value and edits by text.
        // An empty name leaves every control as the screen opened it.
        if (field.startsWith(QLatin1String("cbo")))
            s->Control<TwCombo>(field)->setValue(value);
        else if (!field.isEmpty())
            s->Control<TwEdit>(field)->setText(value);
        search(*s, 0, 2);
        // an empty result is told on the status line
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(sorted(fieldRows(*s, {"TEMP_RSV_NO"})), rows);
        // For the widened member search, the screen writes the full number back into the edit,
        // which is checked here.
        if (field == QLatin1String("edtMemberNo"))
            QCOMPARE(s->Control<TwEdit>(field)->text(), QStringLiteral("0001234500"));
    }

    // A mobile number shows whole only to an operator confirmed on the session who holds a
    // program that shows guests' numbers whole (the reservation screens); masked to
    // anyone else, and before anyone confirmed.
    void arrivalMobileWholeOnlyWithTheRight_data()
    {
        // An empty password means no operator is confirmed; each of the other passwords confirms a
        // different seeded operator on the session.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nobody confirmed") << QString() << QStringLiteral("97002|***-****-7002");
        QTest::newRow("housekeeping") << "house05" << QStringLiteral("97002|***-****-7002");
        QTest::newRow("front desk") << "front02" << QStringLiteral("97002|010-5555-7002");
    }
    void arrivalMobileWholeOnlyWithTheRight()
    {
        QFETCH(QString, password);
        QFETCH(QString, shown);
        // Releases any confirmation both before the check and through the guard afterwards, so
        // that no confirmation carries into another row or slot, even when a check returns early.
        frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_ZZ_OPERATOR_RELEASE()"));
        const auto release =
            qScopeGuard([] { frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_ZZ_OPERATOR_RELEASE()")); });
        // Confirms the operator by password on the session's connection, before the screen runs
        // its query.
        if (!password.isEmpty())
            frmZZD000->dbsDB.exec(QStringLiteral("SELECT FN_DZ030MS_CHECK($1)"), {password});
        ModalScript script;
        auto s = open(QStringLiteral("DBS010"));
        search(*s, 0, 2);
        // Each row is joined as "reservation|mobile", so one contains check tests both the row and
        // its masking.
        QVERIFY(fieldRows(*s, {"TEMP_RSV_NO", "MOBILE_NO"}).contains(shown));
    }

    // The group's row, its jump to the check-in, and its list: the conditions under
    // their own labels, the 27 assigned rooms as a line of 25 and one of 2, the sums.
    void arrivalsPrinted()
    {
        // Reads the screen's own row order, unsorted, and then follows the group row through the
        // jump and the printout.
        ModalScript script;
        auto s = open(QStringLiteral("DBS010"));
        search(*s, 0, 2);
        // REMAIN_CNT is ROOM_CNT less CHECKIN_ROOM_CNT: 30 - 1 = 29 for the group and 1 - 0 = 1
        // for the other. The group's other reservation has null remarks, so its row ends with an
        // empty field.
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "GUEST_NAME", "ROOM_CNT", "CHECKIN_ROOM_CNT", "REMAIN_CNT",
                                "ROOM_RATE", "ACCEPT_NAME", "REMARKS"}),
                 (QStringList{"97002|O'Brien|1|0|1|99000|O'Brien|",
                              "97001|김단체|30|1|29|150000|박예약|버스 도착"}));
        // The footer sums the remaining rooms: 29 + 1 = 30.
        QCOMPARE(s->rgrGrid->footerText(s->ColumnOf(u"REMAIN_CNT")), QStringLiteral("30"));
        // The font colour of row 1, the group, is checked only when MembershipHotel is off.
        if (!MembershipHotel) {
            CellPaint paint;
            s->rgrGrid->OnDrawRow(1, paint);
            QCOMPARE(paint.fontColor, clBlue);
        }
        shoot(*s, QStringLiteral("DBS010"));

        // The host records each program that is opened while it lives; Return on the group's row
        // must open the check-in program with its number.
        RecordingHost host;
        s->rgrGrid->setRow(1);
        press(s->rgrGrid, Qt::Key_Return);
        QCOMPARE(host.opened, QStringList{"DAI010:97001"});

        const QString text = printed(*s, QStringLiteral("DBS010"), script);
        QStringList first25, last2;
        // Builds the expected block line: rooms 0 to 24 on the first line and 25 and 26 on the
        // second. A comma follows each room except the 27th (i < 26), and the two lines are
        // compared as one run of words.
        for (int i = 0; i < 27; ++i)
            (i < 25 ? first25 : last2) << m_rooms[i] + (i < 26 ? QStringLiteral(",") : QString());
        // The place name comes from GetUpjangName; each combo left unset prints as [전 체].
        QString expectedCondition =
            QStringLiteral("조회조건 : 호텔구분 : ") + GetUpjangName(QStringLiteral("1001"), true) +
            QStringLiteral(
                ", 객실유형 : [전 체], VIP 여부 : [전 체], 단체여부 : [전 체], 고객유형 : [전 체]");
        // The totals line adds both reservations: 30 + 1 rooms booked, 1 + 0 checked in, and 29 +
        // 1 remaining.
        for (
            const QString &part :
            {QStringLiteral("도착예정자 현황"), expectedCondition,
             QStringLiteral("입실예정일 : ") + DateWithDay(w(0)) + QStringLiteral(" ~ ") + DateWithDay(w(2)),
             QStringLiteral(
                 "예약번호 객실번호 유형 전망 투숙객명 입실일자 박수 퇴실일자 예약수 입실수 잔여수 VIP 회원유형 고객유형 객실료 전화번호 예약자명"),
             first25.join(u' ') + u' ' + last2.join(u' '), QStringLiteral("비고 : 버스 도착"),
             QStringLiteral("합 계 : 31 1 30")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        // That column caption may appear only in a membership house.
        QVERIFY2(!text.contains(QStringLiteral("전용여부")) || MembershipHotel, qPrintable(text));
    }

    // F2 asks the car and the telephone, confirms and prints one temporary permit; a
    // cancel at the first question ends silently.
    void parkingPermit()
    {
        // Covers a permit issued after two prompts and one confirmation, and then a first prompt
        // that is cancelled.
        ModalScript script;
        auto page = open(QStringLiteral("DBS010"));
        // The cast gives access to LastPermitFile, which belongs to the arrivals screen's own
        // class.
        auto *s = qobject_cast<TfrmDBS010 *>(page.get());
        search(*s, 0, 2);
        // Row 1 is the group reservation in the screen's order, as arrivalsPrinted shows.
        s->rgrGrid->setRow(1);
        // The script answers in the queued order: the first DZP050 prompt gets the car, the second
        // gets the telephone, and the DZP912 confirmation gets Yes. All of it must be queued
        // before F2 is pressed.
        script.expect("TfrmDZP050").type("edtReason", "3456").press("bbtOK");
        script.expect("TfrmDZP050").type("edtReason", "010-1234-5678").press("bbtOK");
        script.answer("bbtYes", "TfrmDZP912");
        press(s, Qt::Key_F2);
        // The confirmation must name the selected reservation, 97001.
        QVERIFY2(script.shown().contains(
                     QStringLiteral("예약번호 '97001'번에 대하여 임시주차증을 발급하시겠습니까?")),
                 qPrintable(script.shown().join(u'/')));
        QVERIFY(QFile::exists(s->LastPermitFile));
        const QString permit = PdfText::words(PdfText::text(s->LastPermitFile));
        // The permit must carry the reservation, the car, the telephone and the login name set in
        // setUpClass.
        for (const QString &part : {QStringLiteral("97001"), QStringLiteral("3456"),
                                    QStringLiteral("010-1234-5678"), QStringLiteral("김관리")})
            QVERIFY2(permit.contains(part), qPrintable(part + u'\n' + permit));

        // Clearing the path lets the second run show that no new file was written.
        s->LastPermitFile.clear();
        script.clear();
        // Closing the first prompt is the only scripted answer; any further dialog would appear in
        // shown(), and no permit may be written.
        script.expect("TfrmDZP050").press("bbtClose");
        press(s, Qt::Key_F2);
        QVERIFY(s->LastPermitFile.isEmpty());
    }

    // The past stays by one key; a date key needs a date, the others a word.
    void pastStays_data()
    {
        // A non-empty refusal is the single dialog text expected; when it is given, no rows may
        // follow.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no word") << "예약번호" << QString() << "검색단어을(를) 입력하여 주십시요."
                                 << QStringList();
        QTest::newRow("bad date") << "입실일자"
                                  << "2024-13-40"
                                  << "검색일자이(가) 잘못 입력되었습니다." << QStringList();
        QTest::newRow("reservation") << "예약번호"
                                     << "97103" << QString() << QStringList{"97103-1"};
        QTest::newRow("guest") << "투숙객명"
                               << "과거손님" << QString() << QStringList{"97101-1"};
        QTest::newRow("member widened") << "회원번호"
                                        << "12345" << QString() << QStringList{"97101-1"};
        // The arrival key is typed in the formatted date form and the departure key as eight
        // digits, so both forms must parse. Arrivals on w(1) are 97102 and 97104; departures on
        // w(1) are 97103 (w(-2) to w(1)) and the zero-night 97104.
        QTest::newRow("arrival date")
            << "입실일자" << FormatDate8(w(1)) << QString() << QStringList{"97102-1", "97104-1"};
        QTest::newRow("departure date")
            << "퇴실일자" << w(1) << QString() << QStringList{"97103-1", "97104-1"};
    }
    // The expected rows join the reservation's last digits and the manage number, such as 97103-1.
    void pastStays()
    {
        QFETCH(QString, key);
        QFETCH(QString, word);
        QFETCH(QString, refusal);
        QFETCH(QStringList, rows);
        ModalScript script;
        auto s = open(QStringLiteral("DBS020"));
        s->Control<TwCombo>(QStringLiteral("cboSearchKey"))->setCurrentText(key);
        s->Control<TwEdit>(QStringLiteral("cboSearchKeyWord"))->setText(word);
        // OK is queued only when a refusal is expected, so any other dialog makes shown() differ
        // from the expected list.
        if (!refusal.isEmpty())
            script.answer("bbtOk");
        // The window from w(-5) to w(5) spans every seeded stay, so only the key and the word
        // narrow the result.
        search(*s, -5, 5);
        QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(sorted(fieldRows(*s, {"TEMP_RSV_NO"})), rows);
        if (key == QStringLiteral("회원번호"))
            QCOMPARE(s->Control<TwEdit>(QStringLiteral("cboSearchKeyWord"))->text(),
                     QStringLiteral("0001234500"));
    }

    // Reads one past stay in full, follows its jump and checks its printed headings.
    void pastStayRow()
    {
        ModalScript script;
        auto s = open(QStringLiteral("DBS020"));
        s->Control<TwEdit>(QStringLiteral("cboSearchKeyWord"))->setText(QStringLiteral("97101"));
        search(*s, -5, 5);
        // From the seeded values: two charge nights, a 10 percent discount on the 120000 rate, and
        // two guests.
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "NIGHTS", "TAX_YN", "HALIN_RATE", "UNIT_AMT", "PERSON_CNT",
                                "OUT_EMP_NAME"}),
                 QStringList{"97101-1|2|Y|10|120000|2|김관리"});
        RecordingHost host;
        s->rgrGrid->setRow(0);
        press(s->rgrGrid, Qt::Key_Return);
        // The jump passes the full reservation number and the manage number, separated by a comma.
        QCOMPARE(host.opened, QStringList{"DCI050:9900097101,1"});
        shoot(*s, QStringLiteral("DBS020"));
        const QString text = printed(*s, QStringLiteral("DBS020"), script);
        for (
            const QString &part :
            {QStringLiteral("과거투숙사항조회"), QStringLiteral("조회조건 : 예약번호 : 97101"),
             QStringLiteral(
                 "예약번호 객실번호 투숙객명 객실유형 입실일자 박수 퇴실일자 TAX 할인율 객실요금 투숙인원 사생활보호 퇴실담당자")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
    }

    // The criteria read whole at the narrowest and a wide window, in a house with the
    // membership criteria and one without: no control overlaps another, none is drawn
    // narrower than its text needs, none runs past the panel.
    void criteriaReadable_data()
    {
        // Two screens, two widths and both house kinds give eight rows, named like "DBS061 1600
        // membership".
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("membership");
        for (const char *id : {"DBS010", "DBS061"})
            for (int width : {1024, 1600})
                for (bool membership : {false, true})
                    QTest::addRow("%s %d%s", id, width, membership ? " membership" : "")
                        << QString::fromLatin1(id) << width << membership;
    }
    // Checks the layout of the search panel's captions, buttons and fields under each setting.
    void criteriaReadable()
    {
        QFETCH(QString, id);
        QFETCH(int, width);
        QFETCH(bool, membership);
        // MembershipHotel is a global read while the screen builds, so it is set before open and
        // restored by the guard even if a check fails.
        const bool was = MembershipHotel;
        MembershipHotel = membership;
        auto restore = qScopeGuard([was] { MembershipHotel = was; });
        auto s = open(id);
        // The width of 16 is taken off for the main window's frame, which gives the client area
        // the screen must fill.
        s->resize(width - 16, 700); // the main window's client area
        // Processes pending events, so layouts apply before any geometry is read.
        QTest::qWait(0);
        // the screen takes the window's width: nothing pushes it wider
        QCOMPARE(s->width(), width - 16);
        QList<QWidget *> controls;
        // Collects the visible leaf controls of the panel, skipping widgets inside a combo, line
        // edit or spin box, since those are parts of one control.
        for (QWidget *c : s->panSearch->findChildren<QWidget *>()) {
            const bool leaf = qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c) ||
                              qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c);
            const QWidget *p = c->parentWidget();
            const bool inner = qobject_cast<const QComboBox *>(p) || qobject_cast<const QLineEdit *>(p) ||
                               qobject_cast<const QAbstractSpinBox *>(p);
            if (leaf && !inner && c->isVisibleTo(s.get()))
                controls << c;
        }
        // More than four controls must be found, so that an empty or hidden panel cannot pass with
        // no faults.
        QVERIFY(controls.size() > 4);
        const QRect panel = s->panSearch->rect();
        // Each rectangle is mapped into the panel's coordinates, so it can be compared with the
        // panel and with the others.
        const auto rectOf = [&](QWidget *c) { return QRect(c->mapTo(s->panSearch, QPoint()), c->size()); };
        const auto name = [](QWidget *c) {
            const auto *l = qobject_cast<QLabel *>(c);
            const auto *b = qobject_cast<QAbstractButton *>(c);
            return c->objectName() + u'"' + (l ? l->text() : b ? b->text() : QString()) + u'"';
        };
        QStringList faults;
        for (QWidget *c : controls) {
            const QRect r = rectOf(c);
            if (!panel.contains(r))
                faults << name(c) + QStringLiteral(" past the panel");
            // a caption or a button's text drawn whole (fields keep the widths declared)
            const bool text = (qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c)) &&
                              c->minimumWidth() != c->maximumWidth();
            if (text && r.width() < c->sizeHint().width())
                faults << name(c) + QStringLiteral(" cut: %1 < %2").arg(r.width()).arg(c->sizeHint().width());
            // The pointer comparison checks each pair once, and a control is never compared with
            // its own ancestor or descendant.
            for (QWidget *d : controls)
                if (c < d && r.intersects(rectOf(d)) && !c->isAncestorOf(d) && !d->isAncestorOf(c))
                    faults << name(c) + QStringLiteral(" over ") + name(d);
        }
        // The screenshot name carries the row's settings, such as DBS061-1600-m.
        shoot(*s, QStringLiteral("%1-%2%3").arg(id).arg(width).arg(membership ? QStringLiteral("-m")
                                                                              : QString()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The nine filters of the stays of a period, and the VIP variant.
    void stays_data()
    {
        // The filter value is the index of the radio button rdgFilter<n>.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("rows");
        // For the single day w(1), "all" keeps the stays spanning that day and the zero-night
        // 97104 on it, but drops 97103, which leaves that day after arriving on w(-2).
        QTest::newRow("all") << "DBS060" << 0 << 1 << 1
                             << QStringList{"97101-1", "97102-1", "97104-1", "97201-1"};
        QTest::newRow("comp") << "DBS060" << 1 << 1 << 1 << QStringList{"97102-1"};
        QTest::newRow("house use") << "DBS060" << 2 << 0 << 0 << QStringList{"97103-1"};
        QTest::newRow("vip") << "DBS060" << 3 << 0 << 3 << QStringList{"97101-1"};
        QTest::newRow("today") << "DBS060" << 4 << 1 << 1 << QStringList{"97102-1", "97104-1"};
        QTest::newRow("stay-over") << "DBS060" << 5 << 1 << 1 << QStringList{"97101-1", "97201-1"};
        QTest::newRow("carried over") << "DBS060" << 6 << 0 << 0 << QStringList{"97103-1"};
        QTest::newRow("walk-in") << "DBS060" << 7 << 0 << 3 << QStringList{"97102-1"};
        QTest::newRow("vip screen") << "DBS061" << 0 << 0 << 3 << QStringList{"97101-1"};
    }
    // The dates are typed directly rather than through search(), because the radio must be checked
    // before F3 is pressed.
    void stays()
    {
        QFETCH(QString, id);
        QFETCH(int, filter);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, rows);
        ModalScript script;
        auto s = open(id);
        typeInto(s->medDateFrom, w(from));
        typeInto(s->medDateTo, w(to));
        s->findChild<QRadioButton *>(QStringLiteral("rdgFilter%1").arg(filter))->setChecked(true);
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(sorted(fieldRows(*s, {"TEMP_RSV_NO"})), rows);
    }

    // A same-day filter over several days is refused; the list takes the filter's caption.
    void staysRefusalAndList()
    {
        // Covers the refusal and the walk-in list in one opened screen.
        ModalScript script;
        auto s = open(QStringLiteral("DBS060"));
        typeInto(s->medDateFrom, w(0));
        typeInto(s->medDateTo, w(1));
        auto *stayOver = s->findChild<QRadioButton *>(QStringLiteral("rdgFilter5"));
        // With different start and end dates the stay-over radio is disabled. The code checks it
        // anyway, to show that F3 also refuses it.
        QVERIFY(!stayOver->isEnabled());
        stayOver->setChecked(true);
        script.answer("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(),
                 QStringList{"조회 시작일자와 종료일자가 다른 경우 'Stay-Over'는 조회할 수 없습니다."});
        // After the refusal, no query is open.
        QVERIFY(!s->cdsQuery.active());

        script.clear();
        // The walk-in filter with a car prefix and the period w(0) to w(3) finds 97102.
        s->findChild<QRadioButton *>(QStringLiteral("rdgFilter7"))->setChecked(true);
        s->Control<TwEdit>(QStringLiteral("edtCarNo"))->setText(QStringLiteral("12가"));
        typeInto(s->medDateTo, w(3));
        press(s.get(), Qt::Key_F3);
        // Only the reservation and the car are compared; the guest type name is read but cut off
        // by section().
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "CAR_NO", "GUEST_TYPE_NAME"}).value(0).section(u'|', 0, 1),
                 QStringLiteral("97102-1|12가3456"));
        shoot(*s, QStringLiteral("DBS060"));
        RecordingHost host;
        s->rgrGrid->setRow(0);
        press(s->rgrGrid, Qt::Key_Return);
        QCOMPARE(host.opened, QStringList{"DCI050:9900097102,1"});
        const QString text = printed(*s, QStringLiteral("DBS060"), script);
        for (const QString &part :
             {QStringLiteral("In/House Guest - Walk-In"), QStringLiteral("조회조건 : Walk-In"),
              QStringLiteral("조회기간 : ") + DateWithDay(w(0)), QStringLiteral("Rev.No Room.No"),
              QStringLiteral("C/out Date Guest Type TAX Room Rate"), QStringLiteral("In Charge Secret")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        // The printed period shows only its start date; the end date w(3) must not appear on it.
        QVERIFY2(!text.contains(DateWithDay(w(3))), qPrintable(text));
    }

    // The guests in house by car, name and number; a row opens the registration edit; the
    // list names the first filled condition and no period.
    void inHouse_data()
    {
        // The condition column is the text expected first on the condition line, on paper or on
        // screen.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("condition");
        QTest::newRow("car") << "edtCarNo"
                             << "99하"
                             << "조회조건 : 차량번호 : 99하";
        QTest::newRow("guest") << "edtGuestName"
                               << "재실테"
                               << "조회조건 : 투숙객명 : 재실테";
        QTest::newRow("reservation") << "edtRsvNo"
                                     << "97120"
                                     << "조회조건 : 예약번호 : 97120";
    }
    // Each row sets one field and queries without any date.
    void inHouse()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, condition);
        ModalScript script;
        auto s = open(QStringLiteral("DBS150"));
        s->Control<TwEdit>(field)->setText(value);
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "ROOM_NO", "GUEST_NAME", "ROOM_RATE", "CAR_NO", "EMP_NAME"}),
                 QStringList{"97120-1|" + m_inHouseRoom + "|재실테스트|88000|99하9999|김관리"});
        RecordingHost host;
        s->rgrGrid->setRow(0);
        press(s->rgrGrid, Qt::Key_Return);
        // The registration edit is opened with the room number alone.
        QCOMPARE(host.opened, QStringList{"DAI020:" + m_inHouseRoom});
        // Only the car row prints; the other rows check the screen's condition line instead, which
        // gives the same text.
        if (field == QLatin1String("edtCarNo")) {
            shoot(*s, QStringLiteral("DBS150"));
            const QString text = printed(*s, QStringLiteral("DBS150"), script);
            for (const QString &part :
                 {QStringLiteral("재실고객조회"), condition,
                  QStringLiteral("예약번호 객실번호 투숙객명 객실유형 입실일자 박수 퇴실일자")})
                QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
            QVERIFY2(!text.contains(QStringLiteral("조회기간")), qPrintable(text));
        } else {
            QCOMPARE(s->ConditionLine(), condition);
        }
    }

    // The members' stays of a corporate representative in the workstation's place or the
    // chosen one; the printed total is that of the rows printed. No number is refused.
    void corporateUsage()
    {
        // Covers the refusal, the representative's query in both places, both printouts and the F1
        // picker.
        ModalScript script;
        auto s = open(QStringLiteral("DBS230"));
        // An empty number is refused with one OK dialog, and no query opens.
        script.answer("bbtOk");
        search(*s, 0, 3);
        QCOMPARE(script.shown(), QStringList{"법인 대표 회원번호을(를) 입력하여 주십시요."});
        QVERIFY(!s->cdsQuery.active());

        script.clear();
        s->Control<TwEdit>(QStringLiteral("edtMemberNo"))->setText(QStringLiteral("0009000100"));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        // Only 97201 shows for place 1001: 97202 belongs to place 1002, and 97203's member is not
        // under the representative. ROOM_AMT is 100000 times 2.
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "NIGHTS", "MEMBER_NO", "MEMBER_NAME", "MAECHUL", "ROOM_AMT"}),
                 QStringList{"97201-1|2|0009000101|공사직원1|50000|200000"});
        shoot(*s, QStringLiteral("DBS230"));
        RecordingHost host;
        s->rgrGrid->setRow(0);
        press(s->rgrGrid, Qt::Key_Return);
        QCOMPARE(host.opened, QStringList{"DCI050:9900097201,1"});
        const QString text = printed(*s, QStringLiteral("DBS230"), script);
        for (
            const QString &part :
            {QStringLiteral("정부투자기관 사용현황"),
             QStringLiteral("조회기간 : ") + DateWithDay(w(0)) + QStringLiteral(" ~ ") + DateWithDay(w(3)),
             QStringLiteral("정렬순서 : 입실일자, 예약번호"),
             QStringLiteral(
                 "예약번호 객실번호 객실유형 투숙객명 입실일자 박수 퇴실일자 회원번호 회원성명 총발생매출 객실료"),
             QStringLiteral("합 계 : 50,000 200,000")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        // Amounts from outside the printed row, such as the other place's sales, must stay off
        // this list.
        QVERIFY2(!text.contains(QStringLiteral("70,000")) && !text.contains(QStringLiteral("120,000")),
                 qPrintable(text));

        // Choosing place 1002 gives the other member's stay, with 70000 in sales and 80000 in room
        // charges, and its own printed total.
        s->Control<TwCombo>(QStringLiteral("cboUpjang"))->setValue(QStringLiteral("1002"));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "MAECHUL", "ROOM_AMT"}), QStringList{"97202-1|70000|80000"});
        const QString other = printed(*s, QStringLiteral("DBS230"), script);
        QVERIFY2(other.contains(QStringLiteral("합 계 : 70,000 80,000")), qPrintable(other));

        // F1 on the number with a name: the representatives' picker, its row, the search
        script.clear();
        // Place 1001 is chosen again, so the search run after the picker expects 97201.
        s->Control<TwCombo>(QStringLiteral("cboUpjang"))->setValue(QStringLiteral("1001"));
        auto *no = s->Control<TwEdit>(QStringLiteral("edtMemberNo"));
        no->setText(QStringLiteral("공사"));
        no->setFocus();
        // The three seeded members all have names starting with "공사", but the picker must list a
        // single row, the representative.
        script.expect("TfrmDBH230")
            .run([](QDialog &d) {
                auto *grid = d.findChild<TCustomRealGrid *>();
                QVERIFY(grid);
                QCOMPARE(grid->rowCount(), 1);
            })
            .press("bbtOK");
        // F1 on the number field opens the picker; after OK, the field holds the representative's
        // number and the query has run.
        QTest::keyClick(no, Qt::Key_F1);
        QCOMPARE(no->text(), QStringLiteral("0009000100"));
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO"}), QStringList{"97201-1"});
    }
};

// Creates the application and runs every private slot in turn, each data row separately.
QTEST_MAIN(TestStayInquiries)
#include "tst_stayinquiries.moc"
