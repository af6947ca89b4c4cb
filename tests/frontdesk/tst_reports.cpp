// The report forms and the parking permit printed on the PDF printer against the real
// server; the pages are read back with pdftotext and pdfinfo.
#include "ModalScript.h"
#include "PdfText.h"
#include "ScreenCase.h"
#include "TestDb.h"

#include "frontdesk/DAP060.h"
#include "app/forms/DZP002.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QLatin1String>
#include <QPageLayout>
#include <QPageSize>
#include <QStandardPaths>
#include <QTest>

namespace {

using PdfText::words;

// Passes the page number straight through to PdfText::text; the default 0 is used for whole-report
// checks, while the per-page checks in longListRunsOverPages pass 1-based page numbers.
QString pdfText(const QString &path, int page = 0)
{
    return PdfText::text(path, page);
}

// Page count as PdfText::pages reports it; the tests compare it with exact counts, or with a lower
// bound for the long list.
int pdfPages(const QString &path)
{
    return PdfText::pages(path);
}

// "n / m" as the footer's three labels print it.
bool hasPageOf(const QString &text, int page, int pages)
{
    // With page 2 of 5 the pattern is \b2 ?/ ?5\b, which accepts "2/5", "2 / 5" or "2 /5". The
    // word boundaries keep "12 / 5" from passing for page 2 and "2 / 50" from passing for five
    // pages.
    return text.contains(QRegularExpression(QStringLiteral("\\b%1 ?/ ?%2\\b").arg(page).arg(pages)));
}

// The list report of a few columns of the demo's rooms.
class TfrmTSP020 : public TfrmDZP002
{
public:
    // Read as left and width, the pairs 0/60, 70/200 and 280/120 each end before the next begins.
    // The ",0" format on AMT is what makes 1000 appear as "1,000" in listReportPrinted.
    TfrmTSP020() : TfrmDZP002(QStringLiteral("frmTSP020"))
    {
        qrlTitle->setCaption(QStringLiteral("객실 목록"));
        AddColumn(QStringLiteral("번호"), QStringLiteral("N"), 0, 60, Qt::AlignRight);
        AddColumn(QStringLiteral("이름"), QStringLiteral("NAME"), 70, 200);
        AddColumn(QStringLiteral("금액"), QStringLiteral("AMT"), 280, 120, Qt::AlignRight,
                  QStringLiteral(",0"));
    }
};

// PRINT_YN decides whether the car gets a permit: the tests expect a file for each "Y" car and
// nothing for an "N" car.
TCarInfo car(const QString &no, const QString &tel, const QString &print)
{
    TCarInfo c;
    c.CAR_NO = no;
    c.TEL_NO = tel;
    c.PRINT_YN = print;
    return c;
}

} // namespace

class TestReports : public ScreenCase
{
    Q_OBJECT

public:
    // With no system printers, printing goes to the PDF printer. missingPrinterFallsBackPerPermit
    // relies on that fallback, and the page checks rely on the two PDF tools.
    TestReports()
        : ScreenCase({.bring = CaseSetup::Workstation,
                      .noPrinters = true,
                      .pdfTools = {QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")}})
    {}

private:
    // Full paths of every PDF in the PDF folder, sorted by name. Comparing this with what a print
    // returned proves no other file was written, and that the permit files come in the expected
    // order.
    QStringList pdfFiles() const
    {
        QStringList files;
        for (const QString &f : QDir(PdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            files << QDir(PdfFolder()).filePath(f);
        return files;
    }
    // The list report over `rows` generated rows.
    QString printRooms(int rows, TfrmTSP020 &report)
    {
        // generate_series(1, rows) yields N = 1..rows. For example, rows 3 gives (1, 객실1, 1000),
        // (2, 객실2, 2000), (3, 객실3, 3000). Rows 0 gives an empty result, which
        // emptyListReportPrintsSummary uses.
        report.qryQuery.setSql(
            QStringLiteral("SELECT N, '객실' || N AS NAME, N * 1000 AS AMT"
                           " FROM generate_series(1, CAST(:AROWS AS INTEGER)) N ORDER BY N"));
        // The count is bound as text, so the CAST in the SQL is what turns it into the integer
        // generate_series needs.
        report.qryQuery.bind(u"AROWS", QString::number(rows));
        report.cdsQuery.open();
        // The returned path is the PDF that was written; the tests read their pages from it.
        return report.Print();
    }

    void setUp() override
    {
        // Reset before each test because apenPermitsLeaveBuildingOut switches the place to 1001,
        // and missingPrinterFallsBackPerPermit points the laser printer at a name with no printer.
        CurUpjangCode = QStringLiteral("1002");
        LaserPrinterName = PdfPrinterName;
    }

private slots:
    // ---- report forms ----

    void creationSetsProgramIdOnly()
    {
        // The program ID label is the form name without its "frm" prefix, so "frmDBP010" shows
        // "DBP010". Creating a form neither lays out a page nor writes a PDF.
        TfrmDZP002 report(QStringLiteral("frmDBP010"));
        QCOMPARE(report.qrlProgramID->caption(), QStringLiteral("DBP010"));
        QCOMPARE(report.qrpReport->pageCount(), 0);
        QCOMPARE(report.qrpReport->orientation(), QPageLayout::Landscape);
        TfrmZZP010 portrait(QStringLiteral("frmDBP020"));
        QCOMPARE(portrait.qrpReport->orientation(), QPageLayout::Portrait);
        QCOMPARE(portrait.qrlCompany->caption(), QStringLiteral("타보리조트"));
        QVERIFY(pdfFiles().isEmpty());
    }

    void listReportPrinted_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::newRow("logo missing") << false;
        QTest::newRow("logo present") << true;
    }
    void listReportPrinted()
    {
        QFETCH(bool, logo);
        if (logo) {
            // The logo exists only in the "logo present" row. pdfimages below must then find an
            // image, and it must find none when the logo is missing.
            QImage img(64, 64, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            QVERIFY(img.save(ReportLogoPath()));
        }
        TfrmTSP020 report;
        report.qrlCondition->setCaption(QStringLiteral("조회조건 : 전체"));
        report.qrlSearchDuration->setCaption(QStringLiteral("조회기간 : 2026-03-01 ~ 2026-03-05"));
        report.qrlSearchSort->setCaption(QStringLiteral("정렬순서 : 번호, 이름"));
        const QString file = printRooms(3, report);
        QCOMPARE(pdfFiles(), QStringList{file});
        QCOMPARE(pdfPages(file), 1);
        const QString text = words(pdfText(file));
        for (const QString &part :
             {"객실 목록", "조회기간 : 2026-03-01 ~ 2026-03-05", "조회조건 : 전체", "정렬순서 : 번호, 이름",
              "번호 이름 금액", "1 객실1 1,000", "3 객실3 3,000", "건 수 : 3", "Date :", "TSP020",
              "타보리조트", "TAVO RESORT"})
            QVERIFY2(text.contains(QString(part)), qPrintable(QString(part) + " not in: " + text));
        QVERIFY(hasPageOf(text, 1, 1));
        const QString images = PdfText::tool("pdfimages", {"-list", file});
        // Each image row that pdfimages -list prints names its type "image", so the count is
        // non-zero exactly when the PDF embeds one.
        QCOMPARE(images.count(QStringLiteral("image")) > 0, logo);
    }

    void emptyListReportPrintsSummary()
    {
        TfrmTSP020 report;
        // Zero rows still give one page carrying the title, the column header and a count of 0.
        const QString file = printRooms(0, report);
        QCOMPARE(pdfPages(file), 1);
        const QString text = words(pdfText(file));
        QVERIFY(text.contains("객실 목록"));
        QVERIFY(text.contains("번호 이름 금액"));
        QVERIFY2(text.contains("건 수 : 0"), qPrintable(text));
    }

    void longListRunsOverPages()
    {
        TfrmTSP020 report;
        // 120 rows are expected to need at least three pages, so there is a middle page that has
        // neither the title nor the summary.
        const QString file = printRooms(120, report);
        const int pages = pdfPages(file);
        QVERIFY(pages >= 3);
        for (int p = 1; p <= pages; ++p) {
            const QString text = words(pdfText(file, p));
            QVERIFY(text.contains("번호 이름 금액"));           // column header on every page
            QVERIFY(hasPageOf(text, p, pages));                 // footer on every page
            QCOMPARE(text.contains("객실 목록"), p == 1);       // title on the first only
            QCOMPARE(text.contains("건 수 : 120"), p == pages); // summary after the last row
        }
        // every row printed once, in order
        QString all;
        // Pages are joined with a space, so a name that ends one page is still bounded by spaces
        // for the search below.
        for (int p = 1; p <= pages; ++p)
            all += words(pdfText(file, p)) + u' ';
        int at = 0;
        for (int n = 1; n <= 120; ++n) {
            // The surrounding spaces keep 객실1 from matching inside 객실10. Each number must be found
            // after the previous one, which checks the rows appear in order.
            const int next = all.indexOf(QStringLiteral(" 객실%1 ").arg(n), at);
            QVERIFY2(next > at, qPrintable(QString::number(n)));
            at = next;
        }
    }

    void beforePrintRuns()
    {
        // This local form counts how often the before-print hook runs, and sets a title there to
        // show the hook's changes reach the page.
        struct Form : TfrmDZP002
        {
            Form() : TfrmDZP002(QStringLiteral("frmTSP030")) {}
            int calls = 0;
            void qrpReportBeforePrint() override
            {
                ++calls;
                qrlTitle->setCaption(QStringLiteral("준비된 제목"));
            }
        } report;
        report.qryQuery.setSql(QStringLiteral("SELECT 1 AS N WHERE 1 = 0"));
        report.cdsQuery.open();
        // Written by hand to a file in the workstation folder, so it does not go through Print or
        // the PDF folder.
        const QString file = QDir(m_ws->folder()).filePath("b.pdf");
        {
            // The inner block ends the writer's life before the file is read back.
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            // One page, because the query returns no rows.
            QCOMPARE(report.qrpReport->print(pdf), 1);
        }
        QCOMPARE(report.calls, 1);
        QVERIFY(words(pdfText(file)).contains("준비된 제목"));
    }

    // ---- parking permits ----

    void permitsForFlaggedCars()
    {
        // For an eight-character yyyyMMdd day, mid(6) is the day of the month. In the check at the
        // end, right(4) is MMdd, and the inserted space gives "MM dd".
        const QString in = TestDb::quietDay(), out = TestDb::quietDay(2);
        // Three cars, two flagged "Y": one file per flagged car in list order, and the "N" car
        // appears on neither. Building code 05101 must show as 누리5 and 101.
        const QStringList files =
            PrintParkingPermits(QStringLiteral("05101"), in, out, QStringLiteral("김직원"),
                                {car("12가3456", "010-1111-2222", "Y"), car("34나5678", "010-3333-4444", "N"),
                                 car("56다7890", "010-5555-6666", "Y")});
        QCOMPARE(files.size(), 2);
        QCOMPARE(pdfFiles(), files);
        const QString first = words(pdfText(files[0]));
        const QString second = words(pdfText(files[1]));
        for (const QString &part :
             {QStringLiteral("누리5"), QStringLiteral("101"), in.mid(6), out.mid(6),
              QStringLiteral("12가3456"), QStringLiteral("010-1111-2222"), QStringLiteral("김직원")})
            QVERIFY2(first.contains(part), qPrintable(part + " not in: " + first));
        QVERIFY(second.contains("56다7890"));
        QVERIFY(!first.contains("34나5678") && !second.contains("34나5678"));
        QCOMPARE(pdfPages(files[0]), 1);
        // month and day taken by position from the two dates
        const auto monthDay = [](const QString &day) { return day.right(4).insert(2, u' '); };
        QVERIFY2(first.contains(monthDay(in) + u' ' + monthDay(out)), qPrintable(first));
    }

    void noFlaggedCarPrintsNothing()
    {
        ModalScript script;
        const QString in = TestDb::quietDay(), out = TestDb::quietDay(2);
        // Neither a list with no flagged car nor an empty list prints anything, and neither raises
        // a box.
        QVERIFY(PrintParkingPermits("05101", in, out, "김직원", {car("1", "2", "N")}).isEmpty());
        QVERIFY(PrintParkingPermits("05101", in, out, "김직원", {}).isEmpty());
        QVERIFY(pdfFiles().isEmpty());
        QVERIFY(script.shown().isEmpty());
    }

    void apenPermitsLeaveBuildingOut()
    {
        // Under place 1001, building 60712 prints only its room number 712, without the building
        // name.
        CurUpjangCode = QStringLiteral("1001");
        const QString in = TestDb::quietDay(), out = TestDb::quietDay(2);
        const QStringList files =
            PrintParkingPermits("60712", in, out, "박직원", {car("78라1234", "010-7777-8888", "Y")});
        QCOMPARE(files.size(), 1);
        const QString text = words(pdfText(files[0]));
        QVERIFY(!text.contains("아펜"));
        QVERIFY(text.contains("712"));
        QVERIFY(text.contains("78라1234"));
        // the single permit prints the building text it was given
        const QString single =
            PrintParkingPermit(QStringLiteral("아펜 별관"), in, out, "박직원", "90마1234", "010-1234-5678");
        const QString singleText = words(pdfText(single));
        QVERIFY2(singleText.contains("아펜 별관"), qPrintable(singleText));
        QVERIFY(singleText.contains("90마1234"));
        QVERIFY(singleText.contains("010-1234-5678"));
    }

    void missingPrinterFallsBackPerPermit()
    {
        // A printer name that does not exist. Each permit shows the printer message once, so two
        // OK answers are queued for the two cars, and both permits still print.
        LaserPrinterName = QStringLiteral("없는 레이저");
        ModalScript script;
        script.answer("bbtOk").answer("bbtOk");
        const QStringList files =
            PrintParkingPermits("05101", TestDb::quietDay(), TestDb::quietDay(2), "김직원",
                                {car("1가1", "1", "Y"), car("2가2", "2", "Y")});
        QCOMPARE(script.shown(), (QStringList{"레이져 프린터 정보가 정확하지 않습니다.",
                                              "레이져 프린터 정보가 정확하지 않습니다."}));
        // no system printer here: the default is the PDF printer
        QCOMPARE(files.size(), 2);
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
