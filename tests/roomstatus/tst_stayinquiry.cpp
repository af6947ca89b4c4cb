// The stay counts per building: the month's nights of a facility group (DBS200, its
// three printed reports) and the period summary of check-ins, rooms stayed, complimentary
// and house-use rooms and defective room-days (DBS210), over seeded rows whose counts
// are worked out by hand.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Lookup.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "platform/Colors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "roomstatus/DBS200.h"
#include "roomstatus/RoomStatus.h"

#include <QFile>
#include <QProcess>
#include <QLatin1String>
#include <QMap>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Checks two stay-count screens against rows seeded here, whose counts are worked out by hand:
// TfrmDBS200, the month grid of one building group, and TfrmDBS210, the period summary per
// building. Each case seeds rows through TestDb, shows the screen, types dates, then presses F3 to
// search or F11 to print. It compares the visible grid cells and titles, or the words of the
// printed PDF, with expected lists. ModalScript records every box a step raises, so an empty
// shown() list means the step said nothing. NoRecords is the box expected when printing with
// nothing found.
const QString NoRecords = QStringLiteral("검색된 결과가 없습니다.");

// The shown columns of every row, joined by "|".
QStringList shownRows(const TCustomRealGrid *g)
{
    QStringList out;
    // Rows are read top to bottom, and within a row only the visible columns in column order.
    // Columns the grid holds but hides never enter an expected string. A grid with no rows gives
    // an empty list.
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->colCount(); ++c)
            if (g->column(c).visible())
                cells << g->cellValue(c, r);
        out << cells.join(u'|');
    }
    return out;
}

// Lists the visible column titles and puts the column's group and a slash in front when it has
// one. A stay column under a building reads as the building name then "/투 숙", while the date
// column, with no group, is its bare title.
QStringList shownTitles(const TCustomRealGrid *g)
{
    QStringList out;
    for (int c = 0; c < g->colCount(); ++c)
        if (g->column(c).visible())
            out << (g->column(c).group().isEmpty() ? QString() : g->column(c).group() + u'/') +
                       g->column(c).title();
    return out;
}

QString buildingName(const QString &code)
{
    // MAX folds any number of rows for the code into one name. value(0) gives an empty string when
    // nothing comes back, so an unknown code leaves that part of the title empty instead of
    // failing here.
    return TestDb::rows(
               QStringLiteral("SELECT MAX(DONG_NAME) FROM DZ021MS WHERE DONG_GUBUN = '%1'").arg(code))
        .value(0);
}

// A row of the month grid: the date, then per building its stays and 0 for own use.
QString monthRow(const QString &date, const QList<int> &stays)
{
    // Each count is followed by a fixed 0 for the own-use column, and the last count of a list is
    // the total column. For example, monthRow("2025-03-03", {1, 1, 2}) gives
    // "2025-03-03|1|0|1|0|2|0".
    QStringList cells{date};
    for (int n : stays)
        cells << QString::number(n) << QStringLiteral("0");
    return cells.join(u'|');
}

} // namespace

class TestStayInquiry : public ScreenCase
{
    Q_OBJECT

public:
    // Runs on place 1002 with services and without printers. pdftotext is required because
    // monthReport reads the printed PDF back as text.
    TestStayInquiry()
        : ScreenCase({.place = {QStringLiteral("1002")},
                      .services = true,
                      .noPrinters = true,
                      .pdfTools = {QStringLiteral("pdftotext")}})
    {}

private:
    // March 2025 (no demo row lies in it) and a night of April. Building of each night:
    // the room of that night, else the registration's room.
    void seedNights()
    {
        // OUT_YN 'C' marks the cancelled registration, whose night must not count. The rows of
        // places 1003, 1004 and 1001 feed only the third group, whose columns are buildings 30, 40
        // and 60.
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, OUT_YN)"
            " VALUES ('1002', '9900095501', 1, '01101', '가', '20250303', '20250305', 'Y'),"
            "        ('1002', '9900095502', 1, '02101', '나', '20250303', '20250304', 'Y'),"
            "        ('1002', '9900095503', 1, '06202', '다', '20250310', '20250311', 'Y'),"
            "        ('1002', '9900095504', 1, '07101', '라', '20250303', '20250304', 'Y'),"
            // moved from 05101 to 01103 after its night
            "        ('1002', '9900095505', 1, '01103', '마', '20250304', '20250306', 'Y'),"
            "        ('1002', '9900095506', 1, '01102', '바', '20250401', '20250402', 'Y'),"
            // a cancelled check-in has no night
            "        ('1002', '9900095507', 1, '03101', '사', '20250303', '20250304', 'C'),"
            "        ('1003', '9900095508', 1, '30101', '아', '20250303', '20250304', 'Y'),"
            "        ('1004', '9900095509', 1, '40101', '자', '20250303', '20250304', 'Y'),"
            "        ('1001', '9900095510', 1, '60205', '차', '20250304', '20250305', 'Y')");
        // One row per night and registration. The night of 10 March has no room and no building,
        // so its building comes from registration room 06202, and the expected rows count it under
        // 06. The 4 March row of 9900095505 says 05 although the registration now holds 01103, so
        // that night counts under 05, not 01.
        TestDb::write(
            "INSERT INTO DA030SS (TASK_DATE, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, DONG_GUBUN) VALUES"
            " ('20250303', '1002', '9900095501', 1, '01101', '01'),"
            " ('20250304', '1002', '9900095501', 1, '01101', '01'),"
            " ('20250303', '1002', '9900095502', 1, '02101', '02'),"
            " ('20250310', '1002', '9900095503', 1, NULL, NULL),"
            " ('20250303', '1002', '9900095504', 1, '07101', '07'),"
            " ('20250304', '1002', '9900095505', 1, '05101', '05'),"
            " ('20250401', '1002', '9900095506', 1, '01102', '01'),"
            " ('20250303', '1002', '9900095507', 1, '03101', '03'),"
            " ('20250303', '1003', '9900095508', 1, '30101', '30'),"
            " ('20250303', '1004', '9900095509', 1, '40101', '40'),"
            " ('20250304', '1001', '9900095510', 1, '60205', '60')");
    }

    // Fails the whole class early when registerRoomStatusScreens no longer registers either screen
    // id, instead of failing each case on a missing screen.
    void setUpClass() override
    {
        ScreenRegistry registry;
        registerRoomStatusScreens(registry);
        QVERIFY(registry.contains(QStringLiteral("DBS200")));
        QVERIFY(registry.contains(QStringLiteral("DBS210")));
    }
    void setUp() override
    {
        // The laser printer is the PDF printer, so F11 writes a file whose path the screen keeps
        // in LastPrintFile.
        LoginUserName = QStringLiteral("김관리");
        LaserPrinterName = PdfPrinterName;
    }

private slots:
    // Any day of the month shows the whole month: one row per night of the group's
    // buildings, the closing column, own use 0 and the "Total" row last, yellow.
    void monthPerGroup_data()
    {
        // group is the index set on cboHotel, buildings the codes whose names make the expected
        // titles, rows the expected visible rows. Worked total of the first group: 01 has the
        // nights of 3 and 4 March, 02 and 05 one each, and 06 the night of 10 March. That gives 2,
        // 1, 0, 0, 1, 1 and 5 in all. 03 stays 0 because its only night is cancelled, and the
        // April night falls outside the month.
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("buildings");
        QTest::addColumn<QStringList>("rows");
        // 01 02 03 04 05 06 계
        QTest::newRow("누리마을") << 0 << QStringList{"01", "02", "03", "04", "05", "06"}
                                  << QStringList{monthRow("2025-03-03", {1, 1, 0, 0, 0, 0, 2}),
                                                 monthRow("2025-03-04", {1, 0, 0, 0, 1, 0, 2}),
                                                 monthRow("2025-03-10", {0, 0, 0, 0, 0, 1, 1}),
                                                 monthRow("Total", {2, 1, 0, 0, 1, 1, 5})};
        // 07 .. 13 계
        QTest::newRow("여울마을") << 1 << QStringList{"07", "08", "09", "10", "11", "12", "13"}
                                  << QStringList{monthRow("2025-03-03", {1, 0, 0, 0, 0, 0, 0, 1}),
                                                 monthRow("Total", {1, 0, 0, 0, 0, 0, 0, 1})};
        // 30 40 60, and every place but 가족호텔
        QTest::newRow("한빛/유스/아펜")
            << 2 << QStringList{"30", "40", "60"}
            << QStringList{monthRow("2025-03-03", {1, 1, 0, 2}), monthRow("2025-03-04", {0, 0, 1, 1}),
                           monthRow("Total", {1, 1, 1, 3})};
    }
    // The group combo must open on the first group, and the legend must say that only rooms stayed
    // on the business date are counted.
    void monthPerGroup()
    {
        QFETCH(int, group);
        QFETCH(QStringList, buildings);
        QFETCH(QStringList, rows);
        seedNights();
        ModalScript script;
        TfrmDBS200 s;
        showActive(&s);
        QCOMPARE(s.cboHotel->currentText(), QStringLiteral("가족 누리마을"));
        QCOMPARE(
            s.lblLegend->text(),
            QStringLiteral("* 해당 영업일자에 투숙한 객실만 집계됩니다. (당일 입퇴실 자료는 집계되지 않음)"));
        // The group is chosen before the search, so both the query and the columns follow the
        // chosen index.
        s.cboHotel->setCurrentIndex(group);
        // No seeded night falls on 17 March, yet every night of March is expected: the date picks
        // the month, not a day.
        typeInto(s.medDateFrom, QStringLiteral("20250317"));
        press(&s, Qt::Key_F3);
        // An empty list means the search raised no box, neither an error nor the no-records
        // message.
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(shownRows(s.rgrGrid), rows);
        QStringList titles{QStringLiteral("영업일자")};
        for (const QString &b : buildings)
            titles << buildingName(b) + QStringLiteral("/투 숙")
                   << buildingName(b) + QStringLiteral("/자 체");
        // The total column pair closes the title list, after the buildings in group order.
        titles << QStringLiteral("계/투 숙") << QStringLiteral("계/자 체");
        QCOMPARE(shownTitles(s.rgrGrid), titles);
        CellPaint total, night;
        // OnDrawRow fills the paint record for a row index. The last index is the Total row, which
        // must be yellow; index 0 is an ordinary night in the window colour.
        s.rgrGrid->OnDrawRow(s.rgrGrid->rowCount() - 1, total);
        s.rgrGrid->OnDrawRow(0, night);
        QCOMPARE(total.color, clYellow);
        QCOMPARE(night.color, clWindow);
        shoot(s, QStringLiteral("DBS200-%1").arg(group + 1));
    }

    // Another group shows its own columns and nothing of the last search.
    void groupChangeClears()
    {
        seedNights();
        ModalScript script;
        TfrmDBS200 s;
        showActive(&s);
        typeInto(s.medDateFrom, QStringLiteral("20250301"));
        press(&s, Qt::Key_F3);
        // Three March nights of the first group plus the Total row make four rows. 1 March works
        // because any day of the month gives the same rows.
        QCOMPARE(s.rgrGrid->rowCount(), 4);
        s.cboHotel->setCurrentIndex(1);
        // Changing the group alone, with no new search, must empty the grid and close the dataset.
        // Otherwise the old group's numbers would stand under the new group's titles.
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QVERIFY(!s.cdsQuery.active());
        // Index 0 is the date column, so index 1 is the first stay column of the new group,
        // building 07.
        QCOMPARE(shownTitles(s.rgrGrid).value(1),
                 buildingName(QStringLiteral("07")) + QStringLiteral("/투 숙"));
        // F11 with nothing loaded prints nothing and raises the no-records box, which is closed
        // with bbtOk.
        script.answer("bbtOk");
        press(&s, Qt::Key_F11);
        QCOMPARE(script.shown(), QStringList{NoRecords});
    }

    // The report of the chosen group: its title, the place and the month, a building
    // over its two columns, the nights and the "Total" row; 한빛/아펜 prints no closing
    // column.
    void monthReport_data()
    {
        // Each printed line is the date, then a stay and own-use pair per building, then the total
        // pair where one is printed. In the first group's 4 March line the pairs read 01 1/0, 02
        // to 04 0/0, 05 1/0, 06 0/0 and total 2/0. The third group's lines have three pairs and no
        // total pair.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("DBP200") << 0 << "투숙현황(누리마을)"
                                << "가족 누리마을"
                                << QStringList{"2025-03-04 1 0 0 0 0 0 0 0 1 0 0 0 2 0",
                                               "Total 2 0 1 0 0 0 0 0 1 0 1 0 5 0"};
        QTest::newRow("DBP202") << 2 << "투숙현황(한빛/아펜)"
                                << "한빛/유스/아펜"
                                << QStringList{"2025-03-03 1 0 1 0 0 0", "2025-03-04 0 0 0 0 1 0",
                                               "Total 1 0 1 0 1 0"};
    }
    // Prints the month of 31 March, the last day, which selects the same month as any other day of
    // it.
    void monthReport()
    {
        QFETCH(int, group);
        QFETCH(QString, title);
        QFETCH(QString, place);
        QFETCH(QStringList, lines);
        seedNights();
        ModalScript script;
        TfrmDBS200 s;
        showActive(&s);
        s.cboHotel->setCurrentIndex(group);
        typeInto(s.medDateFrom, QStringLiteral("20250331"));
        press(&s, Qt::Key_F3);
        // F11 after the search prints the loaded grid, and LastPrintFile names the file written.
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(s.LastPrintFile));
        // The PDF text and every expected part go through PdfText::words alike, so line breaks and
        // spacing in the PDF do not decide the match.
        const QString text = PdfText::words(PdfText::text(s.LastPrintFile));
        QStringList parts{title, QStringLiteral("영 업 장 : ") + place,
                          QStringLiteral("영업일자 : 2025년 03월"), QStringLiteral("투 숙 자 체")};
        parts << lines;
        for (const QString &part : std::as_const(parts))
            QVERIFY2(text.contains(PdfText::words(part)),
                     qPrintable(part + QStringLiteral("\n---\n") + text));
        // The report carries no criteria header and no sort-order header.
        QVERIFY2(!text.contains(QStringLiteral("조회조건")) && !text.contains(QStringLiteral("정렬순서")),
                 qPrintable(text));
        // " 계 " appears only when the total columns are printed, so it is expected for groups 0
        // and 1 and must be absent for group 2.
        QCOMPARE(text.contains(QStringLiteral(" 계 ")), group != 2);
        // The report id follows the group index: group 0 prints DBP200 and group 2 prints DBP202.
        QCOMPARE(text.contains(QStringLiteral("DBP20%1").arg(group)), true);
        PdfText::shootFirstPage(s.LastPrintFile, QStringLiteral("DBP20%1").arg(group));
    }

    // Dates the screens refuse, with the system's words.
    void dateChecks_data()
    {
        // Each row names the screen, the dates to type, and the one box expected; an empty to
        // means that field is not typed. 20250230 is a day February lacks, 20251301 a thirteenth
        // month, and 20250332 a thirty-second day. 10 March before 1 March breaks the order check.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("month of no date") << "DBS200"
                                          << "20250230"
                                          << ""
                                          << "시작일자가 잘못 입력되었습니다.";
        QTest::newRow("summary start") << "DBS210"
                                       << "20251301"
                                       << "20251231"
                                       << "시작일자가 잘못 입력되었습니다.";
        QTest::newRow("summary end") << "DBS210"
                                     << "20250301"
                                     << "20250332"
                                     << "종료일자가 잘못 입력되었습니다.";
        QTest::newRow("summary order") << "DBS210"
                                       << "20250310"
                                       << "20250301"
                                       << "조회 종료일자가 시작일자 이전으로 입력되었습니다.";
    }
    void dateChecks()
    {
        QFETCH(QString, screen);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        ModalScript script;
        // Both screens share TInquiryPage, so the date fields and the grid are found by object
        // name instead of through the concrete types.
        std::unique_ptr<TInquiryPage> s;
        if (screen == QLatin1String("DBS200"))
            s = std::make_unique<TfrmDBS200>();
        else
            s = std::make_unique<TfrmDBS210>();
        showActive(s.get());
        typeInto(s->findChild<TwMaskEdit *>(QStringLiteral("medDateFrom")), from);
        if (!to.isEmpty())
            typeInto(s->findChild<TwMaskEdit *>(QStringLiteral("medDateTo")), to);
        // The refusal box is closed with bbtOk. The check is that exactly one box appears, with
        // the expected words.
        script.answer("bbtOk");
        press(s.get(), Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{message});
        // A refused date must stop the search before any row is loaded.
        QVERIFY(!s->findChild<TRealDBGrid *>(QStringLiteral("rgrGrid"))->rowCount());
    }

    // The period's summary per building: check-ins (not cancelled ones), rooms stayed by
    // guest type, and a defective room once per day from its first day to its last,
    // however its records overlap; the total row adds the rows up.
    void summaryPerBuilding()
    {
        // Check-ins count by check-in date within March: 9900095601 in 01, 9900095602 in 12
        // although still in house (OUT_YN 'N'), and 9900095603 in 30 at place 1003. The cancelled
        // 9900095604, the April 9900095605 and 9900095606, which arrived in February and stays
        // into March, count nowhere.
        TestDb::write(
            "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, OUT_YN)"
            " VALUES ('1002', '9900095601', 1, '01101', '가', '20250303', '20250305', 'Y'),"
            "        ('1002', '9900095602', 1, '12203', '나', '20250331', '20250402', 'N'),"
            "        ('1003', '9900095603', 1, '30101', '다', '20250310', '20250311', 'Y'),"
            "        ('1002', '9900095604', 1, '01103', '라', '20250305', '20250306', 'C'),"
            "        ('1002', '9900095605', 1, '01203', '마', '20250401', '20250402', 'Y'),"
            "        ('1002', '9900095606', 1, '01202', '바', '20250228', '20250302', 'Y')");
        // Room counts by day. The March rows of guest types 201 and 102 add up to 3 stays in 01.
        // The '900' row is the one expected under COMP and the '910' row under H/U. The April and
        // February rows fall outside the period.
        TestDb::write(
            "INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, GUEST_TYPE, ROOMS) VALUES"
            " ('20250303', '1002', '01', 'S', '201', 2),"
            " ('20250304', '1002', '01', 'S', '102', 1),"
            " ('20250304', '1002', '07', 'G', '900', 1),"
            " ('20250305', '1001', '60', 'DX', '910', 3),"
            " ('20250401', '1002', '01', 'S', '201', 5),"
            " ('20250228', '1003', '30', 'NA', '201', 4)");
        // The table is emptied first, so the defect days come only from the rows below.
        TestDb::write("DELETE FROM DG030MS");
        TestDb::write("INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO) VALUES"
                      // 5, 6, 7 and, overlapping, 6 .. 9: five days (both dates included)
                      " ('20250305', '01101', 1, '20250305', '20250307'),"
                      " ('20250306', '01101', 1, '20250306', '20250309'),"
                      // from February: 1 and 2 March
                      " ('20250228', '30101', 1, '20250228', '20250302'),"
                      // one day, the 15th
                      " ('20250315', '60205', 1, '20250315', '20250315'),"
                      // into April: 30 and 31 March
                      " ('20250330', '02101', 1, '20250330', '20250404')");
        using Counts = QMap<QString, int>;
        // Expected counts per row name and building. A building missing from a map counts 0.
        const QList<std::pair<QString, Counts>> kinds{
            {QStringLiteral("C/I"), {{"01", 1}, {"12", 1}, {"30", 1}}},
            {QStringLiteral("재실"), {{"01", 3}}},
            {QStringLiteral("COMP"), {{"07", 1}}},
            {QStringLiteral("H/U"), {{"60", 3}}},
            {QStringLiteral("수리요망"), {{"01", 5}, {"02", 2}, {"30", 2}, {"60", 1}}}};
        // Builds an expected row over TfrmDBS210::Buildings() in that order, so its cells line up
        // with the screen's columns; value() yields 0 for an absent building. For 수리요망 the cells
        // are 5, 2, 2 and 1 in their buildings, and the last cell is 10.
        const auto line = [](const QString &name, const Counts &counts) {
            QStringList cells{name};
            int total = 0;
            for (const QString &b : TfrmDBS210::Buildings()) {
                cells << QString::number(counts.value(b));
                total += counts.value(b);
            }
            cells << QString::number(total);
            return cells.join(u'|');
        };
        QStringList expected;
        Counts all;
        // all adds up each building over every row for the 계 row: 01 gets 1 + 3 + 5 = 9, 30 gets 1
        // + 2 = 3, 60 gets 3 + 1 = 4. The grand total is 20.
        for (const auto &[name, counts] : kinds) {
            expected << line(name, counts);
            for (auto it = counts.begin(); it != counts.end(); ++it)
                all[it.key()] += it.value();
        }
        expected << line(QStringLiteral("계"), all);

        ModalScript script;
        TfrmDBS210 s;
        showActive(&s);
        // Before anything is typed, the period defaults to the first of the business month through
        // the business date.
        QCOMPARE(s.medDateFrom->value(), GetTaskDate().left(6) + QStringLiteral("01"));
        QCOMPARE(s.medDateTo->value(), GetTaskDate());
        typeInto(s.medDateFrom, QStringLiteral("20250301"));
        typeInto(s.medDateTo, QStringLiteral("20250331"));
        press(&s, Qt::Key_F3);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(shownRows(s.rgrGrid), expected);
        QStringList titles{QStringLiteral("구 분")};
        // Building titles prefer the short name. NULLIF turns an empty short name into NULL, so
        // COALESCE falls back to the full name.
        for (const QString &b : TfrmDBS210::Buildings())
            titles << TestDb::rows(
                          QStringLiteral("SELECT MAX(COALESCE(NULLIF(DONG_SHORT_NAME, ''), DONG_NAME))"
                                         " FROM DZ021MS WHERE DONG_GUBUN = '%1'")
                              .arg(b))
                          .value(0);
        titles << QStringLiteral("계");
        QCOMPARE(shownTitles(s.rgrGrid), titles);
        CellPaint total;
        s.rgrGrid->OnDrawRow(s.rgrGrid->rowCount() - 1, total);
        QCOMPARE(total.color, clYellow);
        // nothing to print
        QVERIFY(!s.bbtPrint->isVisible() && !s.bbtPreview->isVisible());
        // F11 must raise no box at all, not even the no-records one.
        press(&s, Qt::Key_F11);
        QVERIFY(script.shown().isEmpty());
        shoot(s, QStringLiteral("DBS210"));
    }
};

QTEST_MAIN(TestStayInquiry)
#include "tst_stayinquiry.moc"
