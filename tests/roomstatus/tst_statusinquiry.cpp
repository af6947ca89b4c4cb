// The room-status inquiries over seeded rows: the forecast (with its recount from F5),
// the fourteen-day grid and its day titles, the clean-status matrix, the room list and
// the dirty rooms per building; one printed report per printing screen read back.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "SmallHouse.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/DBS030.h"
#include "roomstatus/DBS050.h"
#include "roomstatus/RoomStatus.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QLatin1String>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Flattens a grid into one string per row by joining the chosen columns, in the given order, with
// '|', so whole rows compare as text. An empty grid gives an empty list.
QStringList rowsOf(const TCustomRealGrid *g, const QList<int> &cols)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c : cols)
            cells << g->cellValue(c, r);
        out << cells.join(u'|');
    }
    return out;
}

// Extracts the text of a printed PDF and reduces it to words with PdfText::words, so layout
// spacing does not affect the checks.
QString pdfWords(const QString &path)
{
    return PdfText::words(PdfText::text(path));
}

} // namespace

class TestStatusInquiry : public ScreenCase
{
    Q_OBJECT

public:
    // Starts the case with services on, no printers and the pdftotext tool, which pdfWords needs
    // to read printed reports back.
    TestStatusInquiry()
        : ScreenCase({.services = true, .noPrinters = true, .pdfTools = {QStringLiteral("pdftotext")}})
    {}

private:
    // Task date in the form the screens use; it is set in setUp and is the base of every seeded
    // date.
    QString T;

    // Date n days from T; a negative n goes back.
    QString day(int n) const { return AddDays(T, n); }

    // Seeds the small house at T, then recounts place 1001 over T-1 to T+3 while bound as operator
    // 90001. PR_CXI021_02 runs just before PR_DBH030_01, and PR_DBH030_02 follows; each uses the
    // same range.
    void recountSmallHouse()
    {
        SeedSmallHouse(T);
        TestDb::write(
            QStringLiteral("SELECT SECURE.FN_ZZ_OPERATOR_BIND('90001')")); // as a confirmed operator
        for (const char *proc : {"PR_DBH030_01", "PR_DBH030_02"}) {
            if (QLatin1String(proc) == QLatin1String("PR_DBH030_01"))
                TestDb::write("SELECT PR_CXI021_02('1001', $1, $2)", {day(-1), day(3)});
            TestDb::write(
                QStringLiteral("SELECT %1('1001', $1, $2, '90001', '127.0.0.1')").arg(QLatin1String(proc)),
                {day(-1), day(3)});
        }
    }

    void setUpClass() override
    {
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
    }
    void setUp() override
    {
        // Printing goes to the PDF printer, so F11 leaves a file at LastPrintFile that the tests
        // read back.
        T = GetTaskDate();
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
    }

private slots:
    // The forecast per date and type with the day's total last; a type without rooms
    // shows SO % 0 and its negative SBL in red; the printed list says the same.
    void forecastOfTheHouse()
    {
        recountSmallHouse();
        // a type no room has, one room booked on it
        TestDb::write(
            "INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT, IN_PLAN_CNT)"
            " VALUES ('1001', $1, 'ZZ', '01', 0, 1)",
            {T});
        // Room counts per type are read from the database, so the expectations follow whatever the
        // seed builds.
        const int dx =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'DX'")
                .value(0)
                .toInt();
        const int tw =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'TW'")
                .value(0)
                .toInt();
        const int all =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001'").value(0).toInt();
        // as the grid shows a number: no trailing zeros
        const auto so = [](int rooms, int sbl) {
            // SO % is (rooms - SBL) * 100 / rooms to two decimals, with trailing zeros and a bare
            // point then dropped. Ten rooms with SBL 7 give "30.00", then "30"; eight rooms with
            // SBL 5 give "37.50", then "37.5".
            QString t = QString::number((rooms - sbl) * 100.0 / rooms, 'f', 2);
            while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
                t.chop(1);
            return t;
        };

        ModalScript script;
        TfrmDBS030 s;
        showActive(&s);
        // The defaults run from T to a week later with exclusive code 01, and at place 1001
        // neither the room view combo nor the allotment grid shows.
        QCOMPARE(s.medDateFrom->value(), T);
        QCOMPARE(s.medDateTo->value(), day(7));
        QCOMPARE(s.cboExclusiveCode->value(), QStringLiteral("01"));
        QVERIFY(!s.cboRoomView->isVisible());
        QVERIFY(!s.rgrAllotment->isVisible());
        // The range is narrowed to T alone, so each type has one row.
        typeInto(s.medDateTo, T);
        press(&s, Qt::Key_F3);
        const QString date = FormatDate8(T) + QStringLiteral(" (") + GetDayOfWeekText(T, true) + u')';
        // The TTL row sums the rows above: OCC is 2 + 2 + 0 = 4, and SBL is (dx - 3) + (tw - 2) +
        // (-1) = all - 6 when all = dx + tw. ZZ shows SBL -1 from its one planned room and SO % 0
        // because it has no rooms.
        const QStringList expected{date + "|DX (" + QString::number(dx) + ")|1|0|" + QString::number(dx - 1) +
                                       "|2|0|0|" + QString::number(dx - 3) + u'|' + so(dx, dx - 3) + "|1|0|2",
                                   date + "|TW (" + QString::number(tw) + ")|0|0|" + QString::number(tw) +
                                       "|2|0|0|" + QString::number(tw - 2) + u'|' + so(tw, tw - 2) + "|0|1|2",
                                   date + "|ZZ (0)|0|0|0|0|1|0|-1|0|0|0|1",
                                   date + "|TTL (" + QString::number(all) + ")|1|0|" +
                                       QString::number(all - 1) + "|4|1|0|" + QString::number(all - 6) +
                                       u'|' + so(all, all - 6) + "|1|1|5"};
        QStringList shown;
        // Only rows of the four tracked types are kept, in grid order, so other rows of the seed
        // do not matter.
        for (const QString &r : rowsOf(s.rgrGrid, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
            if (r.contains(QLatin1String("|DX (")) || r.contains(QLatin1String("|TW (")) ||
                r.contains(QLatin1String("|ZZ (")) || r.contains(QLatin1String("|TTL (")))
                shown << r;
        QCOMPARE(shown, expected);
        QVERIFY(rowsOf(s.rgrGrid, {1}).last().startsWith(QLatin1String("TTL")));
        const int zz = rowsOf(s.rgrGrid, {1}).indexOf(QStringLiteral("ZZ (0)"));
        CellPaint paint;
        // Column 8 is SBL, and its negative value on ZZ is painted red. The last row, the total,
        // has a yellow background.
        s.rgrGrid->OnDrawCell(8, zz, paint);
        QCOMPARE(paint.fontColor, clRed);
        s.rgrGrid->OnDrawRow(s.rgrGrid->rowCount() - 1, paint);
        QCOMPARE(paint.color, clYellow);
        shoot(s, QStringLiteral("DBS030"));

        // F11 prints without showing any dialog. The printed ZZ line carries SO % as 0.00, unlike
        // the grid's 0.
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(s.LastPrintFile));
        const QString text = pdfWords(s.LastPrintFile);
        for (const QString &part :
             {QStringLiteral("일자별 Forecasting 1"),
              QStringLiteral("조회조건 : 객실유형 : [전 체], 객실전망 : [전 체], 전용구분 : "),
              QStringLiteral("조회기간 : ") + DateWithDay(T) + QStringLiteral(" ~ ") + DateWithDay(T),
              QStringLiteral("DATE TYPE OOO OOI AVL OCC EAR EDP SBL SO % ARR DEP E.OCC"),
              QStringLiteral("ZZ (0) 0 0 0 0 1 0 -1 0.00 0 0 1"),
              QStringLiteral("TTL (") + QString::number(all) + u')'})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DBP030"));
    }

    // 가족호텔's corporate customer: its daily rooms less the reserved nights of its
    // contracts' reservations arriving in the range; other places' and cancelled
    // reservations take nothing.
    void corporateAllotments()
    {
        // Switches to a session at place 1002 and rereads the task date for it.
        m_session.reset();
        m_session = std::make_unique<TestSession>(QStringLiteral("1002"));
        T = GetTaskDate();
        // Four reservations arrive on T. Only 9900085001 is live at place 1002 for member
        // 0001000200; 002 is cancelled, 003 belongs to place 1001 and 004 to another member.
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, CHECKIN_DATE,"
            " CHECKOUT_DATE) VALUES ('9900085001', '1002', '0001000200', 'S', 'R', $1, $3),"
            " ('9900085002', '1002', '0001000200', 'S', 'C', $1, $2),"
            " ('9900085003', '1001', '0001000200', 'S', 'R', $1, $2),"
            " ('9900085004', '1002', '0001000100', 'S', 'R', $1, $2)",
            {T, day(1), day(2)});
        // Reservation 001 has nights on T and T+1, while each other reservation has only T, so any
        // night counted on T+1 comes from 001 alone.
        TestDb::write("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3) VALUES ('9900085001', $1, 'S'),"
                      " ('9900085001', $2, 'G'), ('9900085002', $1, 'S'), ('9900085003', $1, 'S'),"
                      " ('9900085004', $1, 'S')",
                      {T, day(1)});
        ModalScript script;
        TfrmDBS030 s;
        showActive(&s);
        typeInto(s.medDateTo, day(1));
        press(&s, Qt::Key_F3);
        // At place 1002 the allotment grid shows one row per date for the corporate customer.
        QVERIFY(s.rgrAllotment->isVisible());
        QCOMPARE(rowsOf(s.rgrAllotment, {0, 1, 2, 3, 4, 5}),
                 (QStringList{T + "|(주)한빛여행사|1|2|1|0", day(1) + "|(주)한빛여행사|2|1|1|0"}));
        shoot(s, QStringLiteral("DBS030-1002"));
    }

    // F5 asks first; the recount then runs and the screen searches again.
    void recountFromTheForecast()
    {
        SeedSmallHouse(T);
        ModalScript script;
        TfrmDBS030 s;
        showActive(&s);
        typeInto(s.medDateTo, T);
        press(&s, Qt::Key_F3);
        // Before the recount, DX reads 99 in column 5; after it, column 5 reads 2 and the type
        // title carries the real room count.
        QCOMPARE(rowsOf(s.rgrGrid, {1, 5}).contains(QStringLiteral("DX (99)|99")), true);
        // Dialogs are scripted in the order they appear: the confirmation answered yes, the
        // recount range set to T alone, then the operator password.
        script.expect("TfrmDZP912").press("bbtYes");
        script.expect("TfrmDBH030")
            .run([this](QDialog &d) {
                typeInto(d.findChild<TwMaskEdit *>("medDateFrom"), T);
                typeInto(d.findChild<TwMaskEdit *>("medDateTo"), T);
            })
            .press("bbtOK");
        expectOperatorPassword(script, "admin01");
        press(&s, Qt::Key_F5);
        // Every scripted dialog was met, and the first text shown is the confirmation, its lines
        // separated by \r.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(
            script.shown().first(),
            QStringLiteral("Forecasting을 재집계합니다. Check In/Out이 많은 시간은 권장하지 않습니다.\r\r"
                           "관리자만 가능합니다.\r\r재집계하시겠습니까?"));
        const int dx =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'DX'")
                .value(0)
                .toInt();
        QVERIFY(rowsOf(s.rgrGrid, {1, 5}).contains(QStringLiteral("DX (%1)|2").arg(dx)));
    }

    // Fourteen days from the start date, each column titled with its day; the last one
    // is the thirteenth day after the start, whatever the month's length.
    void fourteenDays_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Day titles read MM/DD with the weekday in brackets. 25 January plus 13 days is 7
        // February; 25 April plus 13 is 8 May, since April has 30 days.
        QTest::newRow("31-day month") << "20270125"
                                      << "01/25 [월]"
                                      << "02/07 [일]";
        QTest::newRow("30-day month") << "20270425"
                                      << "04/25 [일]"
                                      << "05/08 [토]";
    }
    void fourteenDays()
    {
        QFETCH(QString, start);
        QFETCH(QString, first);
        QFETCH(QString, last);
        ModalScript script;
        TfrmDBS031 s;
        showActive(&s);
        typeInto(s.medDateFrom, start);
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->column(1).title(), first);
        QCOMPARE(s.rgrGrid->column(14).title(), last);
        QStringList titles;
        for (int c = 1; c <= 14; ++c)
            titles << s.rgrGrid->column(c).title();
        // Each of the fourteen titles must be two digits, a slash, two digits, a space and one
        // bracketed character.
        QCOMPARE(titles.filter(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d \\[.\\]$"))).size(), 14);
    }

    // The rooms left per type and day over the house; printed with the same titles.
    void remainingOfTheHouse()
    {
        recountSmallHouse();
        const int dx =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'DX'")
                .value(0)
                .toInt();
        ModalScript script;
        TfrmDBS031 s;
        showActive(&s);
        // Starting at T-1 puts the recounted days T-1 to T+3 in columns 1 to 5.
        typeInto(s.medDateFrom, day(-1));
        press(&s, Qt::Key_F3);
        // T-1 .. T+3 as worked out for the recount; no counts after
        const QString row = rowsOf(s.rgrGrid, {0, 1, 2, 3, 4, 5, 6})
                                .filter(QRegularExpression(QStringLiteral("^DX\\|")))
                                .value(0);
        // DX rooms left per day are dx less 1, 3, 5, 2 and 1 for T-1 to T+3. Column 6, the day
        // after the recounted range, is empty.
        QCOMPARE(
            row,
            QStringLiteral("DX|%1|%2|%3|%4|%5|").arg(dx - 1).arg(dx - 3).arg(dx - 5).arg(dx - 2).arg(dx - 1));
        // Column 2 holds the start plus one day, so column c is titled DayTitle(start, c - 1). The
        // print carries the titles of offsets 0 and 13.
        QCOMPARE(s.rgrGrid->column(2).title(), TfrmDBS031::DayTitle(day(-1), 1));
        shoot(s, QStringLiteral("DBS031"));
        press(&s, Qt::Key_F11);
        const QString text = pdfWords(s.LastPrintFile);
        for (const QString &part : {QStringLiteral("일자별 Forecasting 2"),
                                    QStringLiteral("객실유형 ") + TfrmDBS031::DayTitle(day(-1), 0),
                                    TfrmDBS031::DayTitle(day(-1), 13)})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n---\n") + text));
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DBP031"));
    }

    // Rooms per type by folded status, clean and dirty, with the total row.
    void cleanStatusMatrix()
    {
        // All rooms are set vacant and clean, then five rooms get other statuses; 60203, 60205 and
        // 60208 become dirty.
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'V', CLEAN_STAT = 'C' WHERE UPJANG_CODE = '1001'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'P', CLEAN_STAT = 'M' WHERE ROOM_NO = '60202'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'F', CLEAN_STAT = 'D' WHERE ROOM_NO = '60203'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'T', CLEAN_STAT = 'D' WHERE ROOM_NO = '60205'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'I', CLEAN_STAT = 'C' WHERE ROOM_NO = '60206'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'E', CLEAN_STAT = 'D' WHERE ROOM_NO = '60208'");
        const int dx =
            TestDb::rows("SELECT COUNT(*) FROM DZ020MS WHERE UPJANG_CODE = '1001' AND ROOM_TYPE = 'DX'")
                .value(0)
                .toInt();
        ModalScript script;
        TfrmDBS032 s;
        showActive(&s);
        // searched on show
        const QStringList rows = rowsOf(s.rgrGrid, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // The DX row ends with 3, the three dirty rooms. The total row also ends with 3, so no
        // other room is dirty, and the screen has searched on show without F3.
        QCOMPARE(rows.filter(QRegularExpression(QStringLiteral("^DX\\|"))).value(0),
                 QStringLiteral("DX|1|1|%1|1|0|1|1|0|%2|3").arg(dx - 5).arg(dx - 3));
        QCOMPARE(rows.last().section(u'|', 0, 0), QStringLiteral("합계"));
        QCOMPARE(rows.last().section(u'|', 10, 10), QStringLiteral("3"));
        shoot(s, QStringLiteral("DBS032"));
    }

    // The room list by room status: "재실 + 선입실" lists rooms in F and P only; a due-out
    // room shows its stay, a blocked room its block and the next block ahead.
    void roomList_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rooms");
        QTest::newRow("in house and pre-check-in") << "재실 + 선입실" << QStringList{"60202|P", "60203|F"};
        QTest::newRow("due out") << "E" << QStringList{"60208|E"};
    }
    void roomList()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, rooms);
        // Every room is vacant, then 60202 becomes P, 60203 F and 60208 due out and dirty. Old
        // blocks on 60208 are removed so that only the block inserted below shows.
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'V' WHERE UPJANG_CODE = '1001'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'P' WHERE ROOM_NO = '60202'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'F' WHERE ROOM_NO = '60203'");
        TestDb::write("UPDATE DZ020MS SET ROOM_STAT = 'E', CLEAN_STAT = 'D' WHERE ROOM_NO = '60208'");
        TestDb::write("DELETE FROM DA100MS WHERE ROOM_NO = '60208'");
        // Room 60208 gets a stay from T-2 to T, two nights, then a block from T+2 for reservation
        // 9900083002.
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
            " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN) VALUES ('1001', '9900083001', 1, '60208', 'DX', '마퇴실',"
            " $1, $2, 'N')",
            {day(-2), T});
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO,"
            " REMARKS) VALUES ($1, '60208', '1001', '9900083002', 'A', $1, $2, '다음손님')",
            {day(2), day(3)});
        ModalScript script;
        TfrmDBS050 s;
        showActive(&s);
        // For the due-out case the combo item is found through its value E, so the test does not
        // depend on its label; otherwise the given label is selected.
        s.cboRoomStat->setCurrentIndex(s.cboRoomStat->findText(
            status == "E" ? s.cboRoomStat->itemText(s.cboRoomStat->values().indexOf("E")) : status));
        press(&s, Qt::Key_F3);
        QCOMPARE(rowsOf(s.rgrGrid, {0, 3}), rooms);
        if (status == "E") {
            // The row shows clean status D, the stay (T-2, 2 nights, T) and its guest. The next
            // block follows: its start T+2, the reservation number cut to its last five digits
            // 83002, and the remark.
            QCOMPARE(rowsOf(s.rgrGrid, {4, 5, 6, 7, 8, 9, 10, 11}),
                     QStringList{"D|" + day(-2) + "|2|" + T + "|마퇴실|" + day(2) + "|83002|다음손님"});
            CellPaint paint;
            // Column 4, the clean status, is painted red for the dirty room.
            s.rgrGrid->OnDrawCell(4, 0, paint);
            QCOMPARE(paint.fontColor, clRed);
            shoot(s, QStringLiteral("DBS050"));
            press(&s, Qt::Key_F11);
            const QString text = pdfWords(s.LastPrintFile);
            for (
                const QString &part :
                {QStringLiteral("객실상태현황"),
                 QStringLiteral(
                     "객실번호 객실유형 객실전망 객실상태 청소상태 입실일자 박수 퇴실일자 투숙객명 입실예정일자 예약번호 투숙객명"),
                 QStringLiteral("60208 DX"), QStringLiteral("마퇴실"), QStringLiteral("83002 다음손님"),
                 QStringLiteral("조회조건 : 동    별 : [전 체], 층    별 : [전 체]")})
                QVERIFY2(text.contains(PdfText::words(part)),
                         qPrintable(part + QStringLiteral("\n---\n") + text));
            PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DBP050"));
        }
    }

    // The village per date and type: blocks on rooms open to everyone (a member's paid
    // exclusive room leaves out), reserved nights of the village, the planned rooms;
    // a type counted but not planned still shows.
    void villageRooms()
    {
        // Blocks on rooms starting with 0 are cleared and every reservation is set to NURI_YN N,
        // so only the rows inserted here count.
        TestDb::write("DELETE FROM DA100MS WHERE ROOM_NO LIKE '0%'");
        TestDb::write("UPDATE CA010MS SET NURI_YN = 'N'");
        // Six blocks on T at place 1002, with block statuses F, A, O and I.
        TestDb::write(
            "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, BLOCK_STAT, DATE_FROM, DATE_TO) VALUES"
            " ($1, '01101', '1002', 'F', $1, $1), ($1, '01102', '1002', 'F', $1, $1),"
            " ($1, '02102', '1002', 'A', $1, $1), ($1, '01103', '1002', 'O', $1, $1),"
            " ($1, '02103', '1002', 'I', $1, $1), ($1, '01201', '1002', 'F', $1, $1)",
            {T});
        // Two G reservations arrive on T. 9900084001 has NURI_YN Y and nights on T and T+1;
        // 9900084002 has N and the night of T only.
        TestDb::write(
            "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
            " CHECKIN_DATE, CHECKOUT_DATE, NURI_YN) VALUES"
            " ('9900084001', '1002', 'G', 'R', 1, 0, $1, $3, 'Y'),"
            " ('9900084002', '1002', 'G', 'R', 1, 0, $1, $2, 'N')",
            {T, day(1), day(2)});
        TestDb::write("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3) VALUES ('9900084001', $1, 'G'),"
                      " ('9900084001', $2, 'G'), ('9900084002', $1, 'G')",
                      {T, day(1)});
        ModalScript script;
        TfrmDBS063 s;
        showActive(&s);
        typeInto(s.medDateTo, day(1));
        press(&s, Qt::Key_F3);
        // Five types per date: T's five rows come first, then T+1's, so row 5 starts with T+1. H
        // on T ends at -1.
        QCOMPARE(rowsOf(s.rgrGrid, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                 (QStringList{"H|0|0|0|1|0|0|0|0|1|-1", "S|2|37|5|1|0|0|1|0|2|40", "G|8|84|8|0|1|1|0|1|3|89",
                              "R|1|17|5|0|0|0|0|0|0|22", "D|0|0|4|0|0|0|0|0|0|4", "H|0|0|0|0|0|0|0|0|0|0",
                              "S|2|37|5|0|0|0|0|0|0|42", "G|8|84|8|0|0|0|0|1|1|91", "R|1|17|5|0|0|0|0|0|0|22",
                              "D|0|0|4|0|0|0|0|0|0|4"}));
        QCOMPARE(rowsOf(s.rgrGrid, {0}).value(5), day(1));
        QCOMPARE(s.lblLegendFree->text(), QStringLiteral("* 여유수량 = 일반객실 + CONTROL - 합계수량"));
        CellPaint paint;
        // The negative last column of the first row is painted red.
        s.rgrGrid->OnDrawCell(11, 0, paint);
        QCOMPARE(paint.fontColor, clRed);
        shoot(s, QStringLiteral("DBS063"));
    }

    // Dirty rooms of every place per building; a room type of no list counts in its
    // group's sum.
    void dirtyRoomsPerBuilding()
    {
        // Every room is set clean, then 01101, 01102 and 60202 become vacant and dirty and 30101
        // dirty and due out.
        TestDb::write("UPDATE DZ020MS SET CLEAN_STAT = 'C'");
        TestDb::write(
            "UPDATE DZ020MS SET CLEAN_STAT = 'D', ROOM_STAT = 'V' WHERE ROOM_NO IN ('01101', '01102', '60202')");
        TestDb::write("UPDATE DZ020MS SET CLEAN_STAT = 'D', ROOM_STAT = 'E' WHERE ROOM_NO IN ('30101')");
        // Building names are read from DZ021MS, so the expected rows follow the seeded names.
        const QString dong01 =
            TestDb::rows("SELECT MAX(DONG_NAME) FROM DZ021MS WHERE DONG_GUBUN = '01'").value(0);
        ModalScript script;
        TfrmDBS250 s;
        showActive(&s);
        // Building 01 counts its two vacant dirty rooms. Building 30 counts its due-out room only
        // in the total, and building 60 counts its room in the sum though no listed type takes it.
        // The last row adds them up: 2 + 1 + 1 = 4 dirty rooms.
        press(&s, Qt::Key_F3);
        // building|name|V: H S G R D sum|total
        QCOMPARE(
            rowsOf(s.rgrGrid, {0, 1, 8, 9, 10, 11, 12, 13, 32}),
            (QStringList{
                "01|" + dong01 + "|1|1|0|0|0|2|2",
                "30|" + TestDb::rows("SELECT MAX(DONG_NAME) FROM DZ021MS WHERE DONG_GUBUN = '30'").value(0) +
                    "|0|0|0|0|0|0|1",
                "60|" + TestDb::rows("SELECT MAX(DONG_NAME) FROM DZ021MS WHERE DONG_GUBUN = '60'").value(0) +
                    "|0|0|0|0|0|1|1",
                "|계|1|1|0|0|0|3|4"}));
        shoot(s, QStringLiteral("DBS250"));
    }
};

QTEST_MAIN(TestStatusInquiry)
#include "tst_statusinquiry.moc"
