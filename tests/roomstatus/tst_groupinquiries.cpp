// The group inquiries over a small event a year back (no demo row lies there): one
// event with a reservation arrived at 아펜호텔, one not yet arrived at the second place,
// a cancelled one and a walk-in; a member's reservation. Each screen's rows, refusals,
// row jump and printed list read back; their menu entries.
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
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "frontdesk/Frontdesk.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/GroupInquiries.h"
#include "roomstatus/RoomStatus.h"

#include <QFile>
#include <QtTest>

namespace {

// The event number also serves as the MEMBER_NO of the group's reservations and as the EVENT_NO of
// the walk-in stay, so a search by event finds every seeded row through this one value.
const QString kEvent = QStringLiteral("4100097001");

} // namespace

// Drives the group inquiry screens (DBS130, DBS140, DBS141, DBS240, DBS241) by key presses against
// rows seeded once in setUpClass, and compares grid fields, modal messages, program jumps and
// printed PDF text with figures traced from those rows.
class TestGroupInquiries : public ScreenCase
{
    Q_OBJECT

public:
    // The session is brought per class, which matches setUpClass seeding once for all slots;
    // printers are off, so setUpClass points the laser printer at the PDF printer and printed()
    // reads a file.
    TestGroupInquiries()
        : ScreenCase({.bring = CaseSetup::ClassSession, .services = true, .noPrinters = true})
    {}

private:
    // Filled in setUpClass with the room-status and frontdesk screens; open() and onTheMenu build
    // screens from it by program id.
    ScreenRegistry m_registry;
    // T is the task date; W is T minus 365 days, and every seeded date is an offset from W through
    // w().
    QString T, W;
    // seed() indexes up to m_rooms[5] and m_rooms2[0], so the database must hold at least six
    // rooms at 1001 and one at 1002.
    QStringList m_rooms, m_rooms2;

    // The date n days after W, in the same eight-character form the queries bind: w(0) is W
    // itself, and w(14) is the end date the two-week screens fill in.
    QString w(int n) const { return AddDays(W, n); }

    // Writes members, the event, reservations with nightly rates, room assignments, stays and stay
    // rates, in that order. All dates come from w(), so setUpClass must set W first.
    void seed()
    {
        m_rooms =
            TestDb::rows("SELECT ROOM_NO FROM DZ020MS WHERE UPJANG_CODE = '1001' ORDER BY ROOM_NO LIMIT 6");
        m_rooms2 =
            TestDb::rows("SELECT ROOM_NO FROM DZ020MS WHERE UPJANG_CODE = '1002' ORDER BY ROOM_NO LIMIT 2");
        // Besides the event's own name, '0009700900' is the event's EMP_CONTRACT_NO and the member
        // of reservation 9900097304. This is why DBS240/241 fill IN_CHARGE with its name and why
        // the member search finds that reservation.
        TestDb::write("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME) VALUES ($1, '하계수련회'),"
                      " ('0009700900', '김담당'), ('0009700901', '정회원')",
                      {kEvent});
        // The event runs from w(0) to w(2). That span becomes the DURATION column of the two-week
        // screens, and its names and department fill GROUP_NAME, GROUP_ENG_NAME and the English
        // screen's department column.
        TestDb::write(
            "INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, EVENT_ENG_NAME, UPJANG_CODE, DATE_FROM, DATE_TO,"
            " CUST_EMP_NAME, CUST_BUSEO_NAME, EMP_CONTRACT_NO, REMARKS) VALUES"
            " ($1, '하계수련회', 'Summer Camp', '1001', $2, $3, '홍주최', 'Sales Dept', '0009700900', '행사')",
            {kEvent, w(0), w(2)});
        // the event: 3 rooms arrived here (one registered), 2 rooms at the second place not
        // yet arrived, one cancelled; a member's own reservation
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, ROOM_CNT,"
            " CHECKIN_ROOM_CNT, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, GUEST_NAME, RSV_GUBUN, ADULT_CNT,"
            " CHILD_CNT, REMARKS) VALUES"
            " ('9900097301', '1001', $1, 'DX', 'N', 3, 1, $2, $4, 2, '단체A', '03', 5, 1, '버스 도착'),"
            " ('9900097302', '1002', $1, 'DX', 'N', 2, 0, $2, $3, 1, '단체B', '03', 4, 0, NULL),"
            " ('9900097303', '1001', $1, 'TW', 'C', 1, 0, $3, $4, 1, '취소단체', '03', 2, 0, '취소건'),"
            " ('9900097304', '1001', '0009700900', 'DX', 'N', 1, 0, $5, $6, 1, '김담당', '01', 2, 0, NULL)",
            {kEvent, w(0), w(1), w(2), w(5), w(6)});
        // Nightly rates for reservations not yet checked in. 9900097302 has one night at 121000
        // for two rooms, so DBS130 shows 121000 and a total of 121000 × 1 × 2 = 242000.
        TestDb::write("INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT) VALUES"
                      " ('9900097301', $1, 121000), ('9900097301', $2, 121000), ('9900097302', $1, 121000)",
                      {w(0), w(1)});
        // Assigns rooms 0–2 at 1001 to 9900097301 and m_rooms2[0] to 9900097302 on w(0), and
        // m_rooms[5] to 9900097304 on w(5). Only the first assignment carries remarks, and DBS140
        // and DBS141 look for them.
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, REMARKS, U_EMP_NO)"
            " VALUES ($1, $3, '1001', '9900097301', 'A', '단체A', '90001'),"
            "        ($1, $4, '1001', '9900097301', 'A', NULL, '90001'),"
            "        ($1, $5, '1001', '9900097301', 'A', NULL, '90001'),"
            "        ($1, $6, '1002', '9900097302', 'A', NULL, '90001'),"
            "        ($2, $7, '1001', '9900097304', 'A', NULL, '90001')",
            {w(0), w(5), m_rooms[0], m_rooms[1], m_rooms[2], m_rooms2[0], m_rooms[5]});
        // the registered room of the first, departed; a walk-in of the event still in house
        TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
                      " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, CHECKIN_TYPE, EVENT_NO) VALUES"
                      " ('1001', '9900097301', 1, $1, 'DX', '단체손님', $3, $4, 'Y', '1', $5),"
                      " ('1001', '9900097310', 1, $2, 'TW', 'Walk단체', $6, $7, 'N', '3', $5)",
                      {m_rooms[0], m_rooms[3], w(0), w(2), kEvent, w(1), w(4)});
        // Nightly rates of the two stays. 97301-1 has two nights at 100000, totalling 200000, and
        // the walk-in 97310-1 has three at 90000, totalling 270000. These are DBS130's CHECKIN_AMT
        // and TOTAL_AMT.
        TestDb::write("INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT) VALUES"
                      " ('1001', '9900097301', 1, $1, 100000), ('1001', '9900097301', 1, $2, 100000),"
                      " ('1001', '9900097310', 1, $2, 90000), ('1001', '9900097310', 1, $3, 90000),"
                      " ('1001', '9900097310', 1, $4, 90000)",
                      {w(0), w(1), w(2), w(3)});
    }

    // The unique_ptr owns the screen, so it is destroyed at the end of each slot. The default S
    // lets groupArrivals use only the shared inquiry page members.
    template <class S = TInquiryPage> std::unique_ptr<S> open(const QString &id)
    {
        std::unique_ptr<S> s(qobject_cast<S *>(m_registry.create(id)));
        showActive(s.get());
        return s;
    }

    // Clears the message script and the last print file first, so a stale file or an earlier
    // message cannot pass as this print. On any message or missing file it returns a marker with
    // the messages, so the caller's contains() fails and shows why.
    QString printed(TInquiryPage &s, const QString &id, ModalScript &script)
    {
        script.clear();
        s.LastPrintFile.clear();
        press(&s, Qt::Key_F11);
        if (!script.shown().isEmpty() || !QFile::exists(s.LastPrintFile))
            return QStringLiteral("nothing printed: ") + script.shown().join(u'/');
        // Snapshots the first page under the list's own id before the text is extracted.
        PdfText::shootFirstPage(s.LastPrintFile, id);
        return PdfText::words(PdfText::text(s.LastPrintFile));
    }

    // Checks each part on its own; a failure reports the missing part above the whole text.
    static void contains(const QString &text, const QStringList &parts)
    {
        for (const QString &part : parts)
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
    }

    // LoginUserName and the PDF printer are set before any screen opens. T and W must be set
    // before seed(), since every seeded date derives from W.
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
    void onTheMenu_data()
    {
        QTest::addColumn<QString>("id");
        for (const char *id : {"DBS130", "DBS140", "DBS141", "DBS240", "DBS241"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    // Each id must have exactly one menu row under project TAVO_D, and the registry must build a
    // widget named "frm" plus the id.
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

    // The event's stays: this place first, the newest arrival first; a registration's own
    // figures, a reservation not yet arrived with its assigned rooms and its nights'
    // rates times its rooms, a walk-in with its own dates. Without a number: refused.
    void groupStatus()
    {
        // Without an event number, F3 shows one message answered with OK, moves focus to the event
        // number edit and leaves the query closed.
        ModalScript script;
        auto s = open<TfrmDBS130>(QStringLiteral("DBS130"));
        typeInto(s->medDateFrom, w(0));
        typeInto(s->medDateTo, w(3));
        script.answer("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{"연회번호을(를) 입력하여 주십시요."});
        QCOMPARE(s->focusWidget(), s->Control<QWidget>(QStringLiteral("edtEventNo")));
        QVERIFY(!s->cdsQuery.active());

        script.clear();
        s->Control<TwEdit>(QStringLiteral("edtEventNo"))->setText(kEvent);
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        // TEMP_RSV_NO takes characters 3–10 of the number as a numeric, so 9900097303 reads 97303.
        // Registrations add "-MANAGE_NO"; reservations show XX for OUT_YN. 9900097301 appears only
        // through its registration 97301-1, while 9900097302, with nothing checked in, lists its
        // two rooms.
        QCOMPARE(
            fieldRows(*s, {"TEMP_RSV_NO", "STATUS_NAME", "ROOM_CNT", "ROOM_NO", "GUEST_NAME", "CHECKIN_DATE",
                           "NIGHTS", "CHECKOUT_DATE", "CHECKIN_AMT", "TOTAL_AMT", "OUT_YN"}),
            (QStringList{
                "97303|예약취소|1||취소단체|" + w(1) + "|1|" + w(2) + "|||XX",
                "97310-1|재실|1|" + m_rooms[3] + "|Walk단체|" + w(1) + "|3|" + w(4) + "|90000|270000|N",
                "97301-1|퇴실|1|" + m_rooms[0] + "|단체손님|" + w(0) + "|2|" + w(2) + "|100000|200000|Y",
                "97302|예약|2|" + m_rooms2[0] + "|단체B|" + w(0) + "|1|" + w(1) + "|121000|242000|XX"}));
        // The last row comes from the second place, and its place name comes from GetUpjangName
        // for 1002.
        QCOMPARE(fieldRows(*s, {"UPJANG_NAME"}).last(), GetUpjangName(QStringLiteral("1002"), true));
        shoot(*s, QStringLiteral("DBS130"));

        // each row to its program: in house, departed, not yet arrived
        RecordingHost host;
        // Row 0, the cancelled reservation, is not pressed. The host records each jump: the
        // in-house walk-in opens DAI020 with its room, the departed stay opens DCI050 with number
        // and manage number, and the reservation opens DAI010 with its short number.
        for (int row : {1, 2, 3}) {
            s->rgrGrid->setRow(row);
            press(s->rgrGrid, Qt::Key_Return);
        }
        QCOMPARE(host.opened, (QStringList{"DAI020:" + m_rooms[3], "DCI050:9900097301,1", "DAI010:97302"}));

        // leaving the number names the event; the list says which event and period
        s->edtEventNo->setFocus();
        s->medDateFrom->setFocus();
        QCOMPARE(s->wlbEventName->text(), QStringLiteral("하계수련회"));
        // Expected totals: 4 rows; rooms 1+1+1+2 = 5, the cancelled row included; 311,000 =
        // 90000+100000+121000 and 712,000 = 270000+200000+242000, as the cancelled row carries no
        // amounts.
        const QString text = printed(*s, QStringLiteral("DBP130"), script);
        contains(
            text,
            {QStringLiteral("단체현황"),
             QStringLiteral("조회조건 : 연회번호 : [") + kEvent + QStringLiteral("] 하계수련회"),
             QStringLiteral("조회기간 : ") + DateWithDay(w(0)) + QStringLiteral(" ~ ") + DateWithDay(w(3)),
             QStringLiteral(
                 "예약번호 상태 객실수 객실번호 객실유형 투숙객명 입실일자 박수 퇴실일자 입실요금 전체요금 영업장명"),
             QStringLiteral("건 수 : 4 합 계 : 5 311,000 712,000"),
             // the order line joins the two sort combos, hidden and empty here
             QStringLiteral("정렬순서 : , 예약번호")});
    }

    // One criterion of three, no more, no less; the reservations with a Total, the room
    // types of the chosen one or of all, and every room of it.
    void roomAssign_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("reservations");
        // With no criterion and with two criteria, F3 is refused with a message and the grid stays
        // empty.
        QTest::newRow("nothing") << QString() << QString() << "검색조건을 입력하여 주십시요" << QStringList();
        QTest::newRow("two") << "edtMemberNo"
                             << "97009"
                             << "하나의 검색조건만 입력하십시요." << QStringList();
        // By event, only the 1001 reservations are listed; the second place's 9900097302 is not.
        // The Total row adds ROOM_CNT 3+1 = 4, counting the cancelled one.
        QTest::newRow("event") << "edtEventNo" << kEvent << QString()
                               << QStringList{"97301|3", "97303|1", "Total|4"};
        // The typed member number is widened in the edit to 0009700900, which the test checks
        // after the query; it finds only that member's own reservation.
        QTest::newRow("member widened") << "edtMemberNo"
                                        << "97009" << QString() << QStringList{"97304|1", "Total|1"};
        QTest::newRow("reservation") << "edtRsvNo"
                                     << "97301" << QString() << QStringList{"97301|3", "Total|3"};
    }
    void roomAssign()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        QFETCH(QStringList, reservations);
        ModalScript script;
        auto s = open<TfrmDBS140>(QStringLiteral("DBS140"));
        // The "two" row sets a reservation number on top of the member number, so two criteria are
        // filled.
        if (QTest::currentDataTag() == QLatin1String("two"))
            s->edtRsvNo->setText(QStringLiteral("97301"));
        if (!field.isEmpty())
            s->Control<TwEdit>(field)->setText(value);
        if (!refusal.isEmpty())
            script.answer("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        // On refusal the expected list is empty, so this also proves nothing was queried.
        QCOMPARE(fieldRows(*s, {"TEMP_RSV_NO", "ROOM_CNT"}), reservations);
        if (!refusal.isEmpty())
            return;
        if (field == QLatin1String("edtMemberNo"))
            QCOMPARE(s->edtMemberNo->text(), QStringLiteral("0009700900"));
    }

    // Expects room types counted from DZ020MS for the three assigned rooms, plus a Total of 3. In
    // the room grid, column 0 is the room, column 5 the remarks and column 6 the name shown for
    // the assigning user.
    void roomAssignLists()
    {
        ModalScript script;
        auto s = open<TfrmDBS140>(QStringLiteral("DBS140"));
        s->edtEventNo->setText(kEvent);
        press(s.get(), Qt::Key_F3);
        const QStringList types = TestDb::rows(
            QStringLiteral(
                "SELECT ROOM_TYPE || '|' || COUNT(*) FROM DZ020MS WHERE ROOM_NO IN ('%1', '%2', '%3')"
                " AND UPJANG_CODE = '1001' GROUP BY ROOM_TYPE ORDER BY ROOM_TYPE")
                .arg(m_rooms[0], m_rooms[1], m_rooms[2]));
        QCOMPARE(gridRows(s->rgrRoomType), types + QStringList{"Total|3"});
        QCOMPARE(s->rgrRooms->rowCount(), 3);
        QCOMPARE(s->rgrRooms->cellValue(0, 0), m_rooms[0]);
        QCOMPARE(s->rgrRooms->cellValue(5, 0), QStringLiteral("단체A"));
        QCOMPARE(s->rgrRooms->cellValue(6, 0), QStringLiteral("김관리"));
        // the cancelled reservation has no rooms; Total again all of them
        s->rgrGrid->setRow(1);
        // Row 1 is the cancelled reservation: it has no assignments, so both side grids empty; row
        // 2, Total, brings back all three rooms.
        QCOMPARE(s->rgrRoomType->rowCount(), 0);
        QCOMPARE(s->rgrRooms->rowCount(), 0);
        s->rgrGrid->setRow(2);
        QCOMPARE(s->rgrRooms->rowCount(), 3);
        shoot(*s, QStringLiteral("DBS140"));
        const QString text = printed(*s, QStringLiteral("DBP140"), script);
        contains(text, {QStringLiteral("Room Assign 현황"),
                        QStringLiteral("조회조건 : 연회번호 [") + kEvent + QStringLiteral("]하계수련회"),
                        QStringLiteral("97301 ") + m_rooms[0], QStringLiteral("하계수련회 단체A 김관리")});
        // This list prints its condition but no period line.
        QVERIFY2(!text.contains(QStringLiteral("조회기간")), qPrintable(text));
    }

    // A fortnight from the 25th: the days run on into the next month; an assignment shows
    // its reservation, a block without one its kind, each with its remarks on yellow.
    void assignByDay()
    {
        // A block without a reservation lies on offset 10 from the 25th of W's month. Since 25 +
        // 10 passes the end of any month, the day columns must cross into the next month.
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, BLOCK_STAT, REMARKS) VALUES ($1, $2, '1001',"
            " 'F', '점검')",
            {AddDays(W.left(6) + QStringLiteral("25"), 10), m_rooms[4]});
        ModalScript script;
        auto s = open<TfrmDBS141>(QStringLiteral("DBS141"));
        // This screen has no print button, so it is shot but not printed.
        QVERIFY(!s->bbtPrint->isVisible());
        const QString start = W.left(6) + QStringLiteral("25");
        typeInto(s->medDateFrom, start);
        // The combo takes the first two characters of m_rooms[0]; the test expects m_rooms[4] to
        // share them, since that room's row is searched below.
        s->Control<TwCombo>(QStringLiteral("cboDong"))->setValue(m_rooms[0].left(2));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        const int first = s->ColumnOf(u"DAY_00");
        // Each day column's title is MM/DD followed by the weekday in brackets. Offsets 0, 6, 10
        // and 13 check both ends of the fortnight and the month change.
        for (int i : {0, 6, 10, 13}) {
            const QString d = AddDays(start, i);
            QCOMPARE(s->rgrGrid->column(first + i).title(), d.mid(4, 2) + u'/' + d.mid(6, 2) +
                                                                QStringLiteral(" [") +
                                                                GetDayOfWeekText(d, false) + u']');
        }
        const QStringList rows = fieldRows(*s, {"ROOM_NO", "DAY_10"});
        QVERIFY2(rows.contains(m_rooms[4] + QStringLiteral("|[F]\n점검")), qPrintable(rows.join(u'/')));

        // the event's rooms on their arrival date
        typeInto(s->medDateFrom, w(0));
        press(s.get(), Qt::Key_F3);
        // The label joins the room number and its EXCLUSIVE_CODE with "_". On the arrival day the
        // cell holds the short reservation number and the remarks; the next day's cell is empty.
        const QStringList day0 = fieldRows(*s, {"ROOM_LABEL", "DAY_00", "DAY_01"});
        const QString label =
            m_rooms[0] + u'_' +
            TestDb::rows(
                QStringLiteral("SELECT EXCLUSIVE_CODE FROM DZ020MS WHERE ROOM_NO = '%1'").arg(m_rooms[0]))
                .value(0);
        QVERIFY2(day0.contains(label + QStringLiteral("|97301\n단체A|")), qPrintable(day0.join(u'/')));
        const int row = fieldRows(*s, {"ROOM_NO"}).indexOf(m_rooms[0]);
        // The filled arrival cell paints yellow, while the following day's cell of the same row
        // does not.
        CellPaint filled, empty;
        s->rgrGrid->OnDrawCell(first, row, filled);
        s->rgrGrid->OnDrawCell(first + 1, row, empty);
        QCOMPARE(filled.color, clYellow);
        QVERIFY(empty.color != clYellow);
        shoot(*s, QStringLiteral("DBS141"));
    }

    // The group arrivals of two weeks per date, event and place: rooms, guests, averages
    // and revenue in thousands net of service and tax (/ 1.21); cancelled reservations and
    // a member's own stay out. The list names the event once per date.
    void groupArrivals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("rows");
        // A/H-3 carries 9900097301's three rooms with 5+1 guests, so 6 guests and 2 per room. Its
        // two nights at 121000 / 1.21 give 200 a room and 600 for three. F/H-2 carries
        // 9900097302's two rooms with 4 guests, one night worth 100, 200 in all.
        QTest::newRow("korean") << "DBS240"
                                << QStringList{
                                       w(0) + "|홍주최|김담당|하계수련회|||A/H-3|6|2|200|600|버스 도착",
                                       w(0) + "|홍주최|김담당|하계수련회|||F/H-2|4|2|100|200|버스 도착"};
        QTest::newRow("english")
            << "DBS241"
            << QStringList{w(0) + "|홍주최|김담당|Sales Dept|Summer Camp||A/H-3|6|2|200|600|버스 도착",
                           w(0) + "|홍주최|김담당|Sales Dept|Summer Camp||F/H-2|4|2|100|200|버스 도착"};
    }
    void groupArrivals()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, rows);
        ModalScript script;
        auto s = open(id);
        typeInto(s->medDateFrom, w(0));
        s->medDateTo->setFocus();
        // Leaving the start date fills the end date fourteen days on.
        QCOMPARE(s->medDateTo->value(), w(14));
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        // The event's span in MM/DD ~ MM/DD form, spliced into the expected rows where DURATION is
        // empty.
        const QString duration = w(0).mid(4, 2) + u'/' + w(0).mid(6, 2) + QStringLiteral(" ~ ") +
                                 w(2).mid(4, 2) + u'/' + w(2).mid(6, 2);
        for (QString &r : rows)
            r.replace(QStringLiteral("||A/H"), u'|' + duration + QStringLiteral("|A/H"))
                .replace(QStringLiteral("||F/H"), u'|' + duration + QStringLiteral("|F/H"));
        QCOMPARE(
            fieldRows(*s, {"CHECKIN_DATE", "CUST_EMP_NAME", "IN_CHARGE", "GROUP_NAME", "GROUP_ENG_NAME",
                           "DURATION", "RMS", "GUESTS", "AVG_PERSON", "AVG_RATE", "REVENUE_K", "REMARK"}),
            rows);
        // the second, fourth.. date are shaded: the first is not
        CellPaint paint;
        // Only the first row is painted; its RNK is 1, and it must not get the shade.
        s->rgrGrid->OnDrawRow(0, paint);
        QCOMPARE(fieldRows(*s, {"RNK"}).value(0), QStringLiteral("1"));
        QVERIFY(paint.color != TColor(0xCCFFCC));
        shoot(*s, id);
        // The list's id swaps the third character for P: DBS240 prints as DBP240.
        const QString text = printed(*s, id.left(2) + u'P' + id.mid(3), script);
        // The total line reads 6+4 = 10 guests and 600+200 = 800 revenue.
        contains(text, {QStringLiteral("2 WEEK GROUP STATUS"), QStringLiteral("A/H-3 6 2 200 600 버스 도착"),
                        QStringLiteral("F/H-2 4 2 100 200 버스 도착"), QStringLiteral("합 계 : 10 800")});
        // the organizer and the date once: the second place's row blanks them
        QCOMPARE(text.count(QStringLiteral("홍주최")), 1);
        QCOMPARE(text.count(FormatDate8(w(0))), 1);
        // no condition, period or order under the title
        for (const QString &label :
             {QStringLiteral("조회조건"), QStringLiteral("조회기간"), QStringLiteral("정렬순서")})
            QVERIFY2(!text.contains(label), qPrintable(text));
    }
};

QTEST_MAIN(TestGroupInquiries)
#include "tst_groupinquiries.moc"
