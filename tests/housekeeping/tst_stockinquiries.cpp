// The room-stock inquiries on a small hand-made month: filters by prefix and by name, the
// stock matrix's days under their titles from either table, the 16th it starts from, and
// the printed lists read back from their PDF (a criterion changed after the search is
// searched again before printing).
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "housekeeping/DHS030.h"
#include "housekeeping/DHS050.h"
#include "housekeeping/HkStock.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QDate>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// Passed as the second argument of script.answer next to the OK button's name, wherever a refusal
// dialog is expected to be closed.
const QString kError = QStringLiteral("TfrmDZP911");
// Text of a search that finds no rows. itemsPutIn uses it to tell apart a refusal, which needs a
// dialog answered, from an empty result, which appears on panel 1 of the status bar instead.
const QString kNoRows = QStringLiteral("검색된 결과가 없습니다.");

// Returns the PDF's text layer as one line. pdftotext writes to standard output ("-") with
// -layout, and simplified() collapses every run of blanks and line breaks into one space. Expected
// phrases are therefore written with single spaces, whatever the column widths on the page.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // An argument of -1 waits without a timeout, so a slow conversion is never read half-finished.
    p.waitForFinished(-1);
    // Qt's PDF writer maps the blank of the Korean fonts to U+0001 in the text layer.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(1), u' ').simplified();
}

// Renders only page 1 (-f 1 -l 1) at 80 dpi as a PNG under the given name, and only when
// ROOM_SHOT_DIR is set and non-empty. With the variable unset nothing runs, and pdftoppm's result
// is never checked, so pictures never decide a test.
void pictureOf(const QString &pdf, const QString &name)
{
    const QString shots = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (!shots.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), pdf, shots + u'/' + name});
}

// The listed rows, the given columns of each joined by "|".
QStringList listedRows(TCustomRealGrid *g, const QList<int> &cols)
{
    // Rows keep the grid's order, so a comparison also checks the sort. An empty grid gives an
    // empty list, which is what the refused and no-rows cases compare against.
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c : cols)
            cells << g->cellValue(c, r);
        out << cells.join(u'|');
    }
    return out;
}

// A missing part fails with the part and the whole extracted text, so a layout change shows what
// was printed instead.
void verifyContains(const QString &text, const QStringList &parts)
{
    for (const QString &part : parts)
        QVERIFY2(text.contains(part), qPrintable(part + " not in:\n" + text));
}

} // namespace

// Each test builds its own screen over data written once for the class in setUpClass; T is
// refreshed before every test.
class TestStockInquiries : public ScreenCase
{
    Q_OBJECT

public:
    TestStockInquiries()
        : ScreenCase({.services = true, .noPrinters = true, .pdfTools = {QStringLiteral("pdftotext")}})
    {}

private:
    // Business date as yyyyMMdd. Its first six characters are the month, so T.left(6) + "01" is
    // the month's first day, e.g. 20240517 gives 20240501.
    QString T;

    void setUpClass() override
    {
        // The first insert joins every DZ010MS row of place 1001 with the four VALUES rows. Each
        // room therefore gets one record dated on that row's TASK_DATE; with one such row, these
        // are the four rows the "all" case of itemsPutIn lists. The January records then feed the
        // matrix: the two on the 5th must be added, while the one on 5 February lies one day past
        // a window that ends on the 4th.
        TestDb::classFixture([](const QString &) {
            // this month at 아펜호텔: four rooms of two floors, three maids
            TestDb::write(QStringLiteral(
                "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
                " MAID_NO) SELECT '1001', P.TASK_DATE, V.ROOM, V.GUBUN, V.CODE, 1, V.CNT, V.MAID FROM DZ010MS P,"
                " (VALUES ('60201', '11', '0001', 2, '0001'), ('60301', '11', '0002', 3, '0002'),"
                "         ('60302', '12', '0001', 1, '0001'), ('60701', '12', '0002', 4, '0003'))"
                " AS V (ROOM, GUBUN, CODE, CNT, MAID) WHERE P.UPJANG_CODE = '1001'"));
            // January 2024 for the matrix: two records of one item on the 5th, the last
            // day of the window (4 February) and one past it
            TestDb::write(QStringLiteral(
                "INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT,"
                " MAID_NO) VALUES ('1001', '20240105', '60201', '11', '0001', 1, 2, '0001'),"
                " ('1001', '20240105', '60201', '11', '0001', 2, 3, '0002'),"
                " ('1001', '20240204', '60202', '11', '0002', 1, 1, '0001'),"
                " ('1001', '20240205', '60202', '11', '0002', 1, 9, '0001')"));
            // Second table of the matrix. The 4 January row lies before a window starting on the
            // 5th and must not count. The two 5 January rows differ only in LOSS_GUBUN and add to
            // 1 + 2 = 3. The rows of 10 January, 20 January and 4 February fall on day offsets 5,
            // 15 and 30.
            TestDb::write(QStringLiteral(
                "INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO,"
                " DONG_GUBUN, FIXTURE_CNT, INSERT_EMP_NO) VALUES"
                " ('1001', '20240104', '01', '11', '0001', 1, '60', 8, '90005'),"
                " ('1001', '20240105', '01', '11', '0001', 1, '60', 1, '90005'),"
                " ('1001', '20240105', '02', '11', '0001', 1, '60', 2, '90005'),"
                " ('1001', '20240110', '03', '11', '0002', 1, '60', 6, '90005'),"
                " ('1001', '20240120', '01', '11', '0003', 1, '60', 4, '90005'),"
                " ('1001', '20240204', '02', '11', '0002', 1, '60', 7, '90005')"));
            // an item out of use is still a line of the matrix
            TestDb::write(
                QStringLiteral("INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME,"
                               " USE_YN) VALUES ('1001', '11', '0009', '구형타월', 'N')"));
        });
    }
    // Read before each test, so the expected default dates follow whatever business date the
    // database holds.
    void setUp() override { T = GetTaskDate(); }

private slots:
    // Each row gives place, room, kind and maid as typed (empty means left blank), then the
    // expected rows or message. "rooms beginning 603" shows the room filter matches a prefix:
    // 60301 and 60302, but not 60201. "kind and maid" shows the filters combine: kind 12 and maid
    // 0001 leave only 60302.
    void itemsPutIn_data()
    {
        QTest::addColumn<QString>("upjang");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("maid");
        QTest::addColumn<QStringList>("listed"); // room|kind name|item|count|maid name
        QTest::addColumn<QString>("message");
        QTest::newRow("all") << "1001"
                             << ""
                             << ""
                             << ""
                             << QStringList{"60201|린넨|대형타월|2|김순자", "60301|린넨|소형타월|3|이말순",
                                            "60302|소모품|칫솔세트|1|김순자", "60701|소모품|샴푸|4|박영희"}
                             << "";
        QTest::newRow("rooms beginning 603")
            << "1001"
            << "603"
            << ""
            << "" << QStringList{"60301|린넨|소형타월|3|이말순", "60302|소모품|칫솔세트|1|김순자"} << "";
        QTest::newRow("kind and maid") << "1001"
                                       << ""
                                       << "12"
                                       << "0001" << QStringList{"60302|소모품|칫솔세트|1|김순자"} << "";
        QTest::newRow("unknown maid") << "1001"
                                      << ""
                                      << ""
                                      << "0099" << QStringList{} << "메이드번호이(가) 잘못 입력되었습니다.";
        QTest::newRow("unknown kind") << "1001"
                                      << ""
                                      << "88"
                                      << "" << QStringList{} << "품목구분이(가) 잘못 입력되었습니다.";
        // With the place cleared nothing is found, and the result is the status-line text rather
        // than a dialog.
        QTest::newRow("no place finds nothing") << ""
                                                << ""
                                                << ""
                                                << "" << QStringList{} << "검색된 결과가 없습니다.";
    }
    // Drives the room-stock screen with one row's filters, presses F3, and checks the message
    // route and the listed rows.
    void itemsPutIn()
    {
        QFETCH(QString, upjang);
        QFETCH(QString, room);
        QFETCH(QString, kind);
        QFETCH(QString, maid);
        QFETCH(QStringList, listed);
        QFETCH(QString, message);
        ModalScript script;
        TfrmDHS030 s;
        showActive(&s);
        // The screen opens on the first day of the business month and on place 1001, the place the
        // fixture rows belong to.
        QCOMPARE(s.medDateFrom->value(), T.left(6) + QStringLiteral("01"));
        QCOMPARE(s.edtUpjang->text(), QStringLiteral("1001"));
        typeInto(s.edtUpjang, upjang);
        // The field opened holding 1001, so for the empty-place case Delete is also pressed to
        // leave it blank.
        if (upjang.isEmpty())
            QTest::keyClick(s.edtUpjang, Qt::Key_Delete);
        typeInto(s.edtRoomNo, room);
        typeInto(s.edtFixtureGubun, kind);
        typeInto(s.edtMaid, maid);
        s.edtRoomNo->setFocus();
        // a refusal comes in a dialog; an empty result is said on the status line
        const bool refused = !message.isEmpty() && message != kNoRows;
        if (refused)
            script.answer(QStringLiteral("bbtOk"));
        press(&s, Qt::Key_F3);
        // pending() at 0 shows a queued answer was used. shown() must hold exactly the one
        // refusal, or nothing.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown(), refused ? QStringList{message} : QStringList());
        if (message == kNoRows)
            QCOMPARE(s.stbMessage->panelText(1), kNoRows);
        QCOMPARE(listedRows(s.rgrGrid, {1, 4, 6, 7, 9}), listed);
    }

    // The printed list under its header; a room typed after the search is searched
    // before printing, so the paper lists what its condition line says.
    void itemsPutInPrinted()
    {
        ModalScript script;
        TfrmDHS030 s;
        showActive(&s);
        press(&s, Qt::Key_F3);
        // The unfiltered search lists all four rooms, so the later drop to two can only come from
        // the room typed afterwards.
        QCOMPARE(s.rgrGrid->rowCount(), 4);
        typeInto(s.edtRoomNo, QStringLiteral("603"));
        // F11 is pressed without F3. The grid falling to two rows shows printing searched again
        // with 603, so the condition line and the listed rooms agree.
        press(&s, Qt::Key_F11);
        QCOMPARE(script.shown(), QStringList());
        QCOMPARE(s.rgrGrid->rowCount(), 2);
        const QString text = pdfText(s.LastPrintFile);
        verifyContains(
            text, {QStringLiteral("저장품 객실투입현황"),
                   QStringLiteral("조회조건 : 객실번호 : 603, 품목분류 : , 품목코드 : , 메이드 :"),
                   QStringLiteral("투입일자 : %1 ~ %2")
                       .arg(DateWithDay(T.left(6) + QStringLiteral("01")), DateWithDay(T)),
                   QStringLiteral("정렬순서 : 객실번호, 품목구분코드"),
                   QStringLiteral("투입일자 객실번호 객실유형 품목구분명 품목명 수량 메이드번호 메이드명"),
                   QStringLiteral("60301"), QStringLiteral("칫솔세트"), QStringLiteral("건 수 : 2")});
        // Room 60701 fails the 603 prefix and must not reach the paper.
        QVERIFY(!text.contains(QStringLiteral("60701")));
        pictureOf(s.LastPrintFile, QStringLiteral("DHP030"));
        shoot(s, QStringLiteral("DHS030"));
    }

    // Damage and loss at 가족호텔 (the demo month): a building chosen lists only its
    // records, "[전 체]" all of them; the list prints under its own header.
    void damageAndLossByBuilding()
    {
        // The window starts 40 days before the business date. Its end is place 1002's own task
        // date, read from its first DZ010MS row.
        const QString from = AddDays(GetTaskDate(), -40);
        ModalScript script;
        TfrmDHS040 s;
        showActive(&s);
        typeInto(s.edtUpjang, QStringLiteral("1002"));
        typeInto(s.medDateFrom, from);
        s.edtLossGubun->setFocus();
        const QString taskDate1002 =
            TestDb::rows(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1002'")).value(0);
        typeInto(s.medDateTo, taskDate1002);
        QCOMPARE(s.cboDong->itemText(0), QStringLiteral("[전 체]"));
        // Counts the same window straight from DH020MS with DONG_GUBUN LIKE 'dong%'. An empty dong
        // gives '%', which matches every non-null building: the "[전 체]" case.
        const auto counted = [&](const QString &dong) {
            return TestDb::rows(
                       QStringLiteral("SELECT COUNT(*) FROM DH020MS WHERE UPJANG_CODE = '1002'"
                                      " AND TASK_DATE BETWEEN '%1' AND '%2' AND DONG_GUBUN LIKE '%3%'")
                           .arg(from, taskDate1002, dong))
                .value(0)
                .toInt();
        };
        press(&s, Qt::Key_F3);
        // More than three rows are required, so the building filter below has something to narrow.
        QVERIFY(s.rgrGrid->rowCount() > 3);
        QCOMPARE(s.rgrGrid->rowCount(), counted({}));
        // Choosing building 01 must list exactly the rows counted for it, and column 1 of each
        // listed row must read 01.
        s.cboDong->setValue(QStringLiteral("01"));
        press(&s, Qt::Key_F3);
        QCOMPARE(s.rgrGrid->rowCount(), counted(QStringLiteral("01")));
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            QCOMPARE(s.rgrGrid->cellValue(1, r), QStringLiteral("01"));
        // Kind 77 is refused in a dialog on the search.
        typeInto(s.edtLossGubun, QStringLiteral("77"));
        script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList{"처리구분을(를) 입력하여 주십시요."});
        // With kind 02 the print's condition line carries the kind's name and the building combo's
        // current text.
        typeInto(s.edtLossGubun, QStringLiteral("02"));
        press(&s, Qt::Key_F11);
        const QString text = pdfText(s.LastPrintFile);
        verifyContains(text,
                       {QStringLiteral("저장품 파손/분실/폐기 현황"),
                        QStringLiteral("조회조건 : 동별 : %1, 처리구분 : 분실, 품목구분 : , 품목코드 :")
                            .arg(s.cboDong->currentText()),
                        QStringLiteral("처리일자 동명 처리구분명 품목구분명 품목명 수량 담당자명 참고사항"),
                        QStringLiteral("수영장 반출 후 미반납")});
        pictureOf(s.LastPrintFile, QStringLiteral("DHP040"));
        shoot(s, QStringLiteral("DHS040"));
    }

    // An item code takes its four characters on both lists and filters by them; the
    // condition line names the item, not its code.
    void itemCodeOfFullLength()
    {
        ModalScript script;
        TfrmDHS030 rooms;
        showActive(&rooms);
        typeInto(rooms.edtFixtureGubun, QStringLiteral("12"));
        // Five characters are typed but four are kept, so "00021" becomes "0002". With kind 12
        // this lists only 60701.
        typeInto(rooms.edtFixtureCode, QStringLiteral("00021"));
        press(&rooms, Qt::Key_F3);
        QCOMPARE(rooms.edtFixtureCode->text(), QStringLiteral("0002"));
        QCOMPARE(listedRows(rooms.rgrGrid, {1, 4, 6, 7, 9}), QStringList{"60701|소모품|샴푸|4|박영희"});
        QCOMPARE(rooms.ConditionLine(),
                 QStringLiteral("조회조건 : 객실번호 : , 품목분류 : 소모품, 품목코드 : 샴푸, 메이드 : "));

        TfrmDHS040 losses;
        showActive(&losses);
        // Window of January 2024, kind 11, item 0002: only the 10 January row with 6 is listed,
        // since the 4 February row of the same item lies outside the window.
        typeInto(losses.medDateFrom, QStringLiteral("20240101"));
        typeInto(losses.medDateTo, QStringLiteral("20240131"));
        typeInto(losses.edtFixtureGubun, QStringLiteral("11"));
        typeInto(losses.edtFixtureCode, QStringLiteral("0002"));
        press(&losses, Qt::Key_F3);
        QCOMPARE(listedRows(losses.rgrGrid, {0, 8, 9}), QStringList{"20240110|소형타월|6"});
        QCOMPARE(
            losses.ConditionLine(),
            QStringLiteral("조회조건 : 동별 : [전 체], 처리구분 : , 품목구분 : 린넨, 품목코드 : 소형타월"));
        QCOMPARE(script.shown(), QStringList());
    }

    // From 5 January 2024: the days to 4 February under their titles, two records of a
    // day added up, items without movement or out of use listed with zeros; the other
    // table on the same window.
    void stockMatrix_data()
    {
        // store is the combo text that picks which table the matrix reads.
        QTest::addColumn<QString>("store");
        // For rooms, item 0001 has two records on the 5th (2 + 3 = 5 in D00). Item 0002's 4
        // February record is D30 = 1, and its 5 February record of 9 falls outside the window. For
        // damage and loss, 0001 gives 1 + 2 = 3, 0002 gives 6 at D05 and 7 at D30, and 0003 gives
        // 4 at D15. Item 0009, out of use, is listed with zeros in both.
        QTest::addColumn<QStringList>("cells"); // code|D00|D05|D15|D30 of each item
        QTest::newRow("put into rooms")
            << "객실투입" << QStringList{"0001|5|0|0|0", "0002|0|0|0|1", "0003|0|0|0|0", "0009|0|0|0|0"};
        QTest::newRow("damage and loss")
            << "파손/분실/폐기"
            << QStringList{"0001|3|0|0|0", "0002|0|6|0|7", "0003|0|0|4|0", "0009|0|0|0|0"};
    }
    void stockMatrix()
    {
        QFETCH(QString, store);
        QFETCH(QStringList, cells);
        ModalScript script;
        TfrmDHS050 s;
        showActive(&s);
        // The screen opens from HkStock::MatrixStart of the business date, with the end date and
        // the sort combo hidden.
        QCOMPARE(s.medDateFrom->value(), HkStock::MatrixStart(T));
        QVERIFY(!s.medDateTo->isVisibleTo(&s));
        QVERIFY(!s.cboSort1->isVisibleTo(&s));
        typeInto(s.medDateFrom, QStringLiteral("20240105"));
        typeInto(s.edtFixtureGubun, QStringLiteral("11"));
        s.cboGubun->setCurrentIndex(s.cboGubun->findText(store));
        press(&s, Qt::Key_F3);
        QCOMPARE(script.shown(), QStringList());
        // D00 is found by field name. The day columns follow it in order, so d0 + n is day n of
        // the window.
        const int d0 = s.rgrGrid->columnOfField(u"D00");
        QCOMPARE(listedRows(s.rgrGrid, {0, d0, d0 + 5, d0 + 15, d0 + 30}), cells);
        // the days are summed, the unit prices are not
        int first = 0;
        for (const QString &c : cells)
            first += c.split(u'|').value(1).toInt();
        QCOMPARE(s.rgrGrid->footerText(d0).remove(u','), QString::number(first));
        QCOMPARE(s.rgrGrid->footerText(s.rgrGrid->columnOfField(u"SALE_AMT")), QString());
        // Titles from 5 January: offset 26 is 31 January, and offset 30 crosses the month end to 4
        // February.
        QCOMPARE(s.rgrGrid->column(d0).title(), QStringLiteral("01/05"));
        QCOMPARE(s.rgrGrid->column(d0 + 26).title(), QStringLiteral("01/31"));
        QCOMPARE(s.rgrGrid->column(d0 + 30).title(), QStringLiteral("02/04"));
        shoot(s, QStringLiteral("DHS050"));
    }

    // On opening, the days stand under the titles of the 16th the screen starts from.
    void stockMatrixOpens()
    {
        ModalScript script;
        TfrmDHS050 s;
        showActive(&s);
        // Expected titles come from the start parsed with QDate, so the 30-day offset crosses
        // month and year ends correctly.
        const QDate start = QDate::fromString(HkStock::MatrixStart(T), QStringLiteral("yyyyMMdd"));
        const int d0 = s.rgrGrid->columnOfField(u"D00");
        QCOMPARE(s.rgrGrid->column(d0).title(), start.toString(QStringLiteral("MM/dd")));
        QCOMPARE(s.rgrGrid->column(d0 + 30).title(), start.addDays(30).toString(QStringLiteral("MM/dd")));
        QCOMPARE(script.shown(), QStringList());
    }

    // The paper carries the first fifteen days under their titles and says so in its period.
    void stockMatrixPrinted()
    {
        ModalScript script;
        TfrmDHS050 s;
        showActive(&s);
        typeInto(s.medDateFrom, QStringLiteral("20240105"));
        typeInto(s.edtFixtureGubun, QStringLiteral("11"));
        // The search runs on combo index 1, then index 0 is chosen before printing. The printed
        // condition names index 0's store, and the priced item's D00 of 5 matches the room table's
        // 0001. Together these show printing read the list again.
        s.cboGubun->setCurrentIndex(1);
        press(&s, Qt::Key_F3);
        // the kind of store changed after the search: printed from the list read again
        s.cboGubun->setCurrentIndex(0);
        press(&s, Qt::Key_F11);
        QCOMPARE(script.shown(), QStringList());
        const QString text = pdfText(s.LastPrintFile);
        // The printed period runs from the 5th to the 19th: 15 days. The 20th must be absent.
        verifyContains(text,
                       {QStringLiteral("저장품 현황"),
                        QStringLiteral("조회조건 : 동별 : [전 체], 품목구분 : 린넨, 저장구분 : 객실투입"),
                        QStringLiteral("영업일자 : 2024-01-05[FRI] ~ 2024-01-19[FRI]"),
                        QStringLiteral("항목 단가 01/05 01/06"), QStringLiteral("01/18 01/19"),
                        QStringLiteral("대형타월 4,000 5"), QStringLiteral("건 수 : 4")});
        QVERIFY(!text.contains(QStringLiteral("01/20")));
        pictureOf(s.LastPrintFile, QStringLiteral("DHP050"));
    }

    // On or after the 16th, the rows expect that month's 16th. Before it, they expect the previous
    // month's 16th, which crosses the year for 1 January and gives 16 December 2023.
    void matrixStart_data()
    {
        QTest::addColumn<QString>("taskDate");
        QTest::addColumn<QString>("start");
        QTest::newRow("15th") << "20241215"
                              << "20241116";
        QTest::newRow("16th") << "20241216"
                              << "20241216";
        QTest::newRow("January 1st") << "20240101"
                                     << "20231216";
        QTest::newRow("31st") << "20240131"
                              << "20240116";
    }
    void matrixStart()
    {
        QFETCH(QString, taskDate);
        QFETCH(QString, start);
        QCOMPARE(HkStock::MatrixStart(taskDate), start);
    }
};

// QTEST_MAIN supplies main() and runs every private slot in order. The .moc include is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestStockInquiries)
#include "tst_stockinquiries.moc"
