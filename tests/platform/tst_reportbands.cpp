// The report layer's group bands (sub-totals, a page per group), sub-detail bands (items
// listed so many to a line, a remark's second line), summary expressions and a second
// dataset for headings, read back from the printed PDF with pdftotext.
#include "platform/ClientDataSet.h"
#include "platform/QuickReport.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QChar>
#include <QHash>
#include <QLatin1String>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTest>

namespace {

// Adds the columns in the given order, so each row's strings are matched to fields by position.
// createDataSet comes after the last addField and before any appendRow, and every row goes in with
// RowStatus::Unchanged.
void fill(TClientDataSet &ds, const QStringList &fields, const QList<QStringList> &rows)
{
    for (const QString &f : fields)
        ds.addField(f);
    ds.createDataSet();
    for (const QStringList &r : rows)
        ds.appendRow(DataSet::Row(r.begin(), r.end()), RowStatus::Unchanged);
}

// Puts a caption 2 pixels down in a 16-pixel-high slot. With the default width of 0 the label
// keeps its own auto-size and alignment. A positive width fixes the cell and right-aligns the text
// in it, the layout used for figures.
TQRLabel *text(TQRBand *band, const QString &name, const QString &caption, double left, double width = 0)
{
    auto *l = new TQRLabel(band, name, caption);
    l->setGeometry(left, 2, width, 16);
    if (width > 0) {
        l->setAutoSize(false);
        l->setAlignment(Qt::AlignRight);
    }
    return l;
}

TQRDBText *field(TQRBand *band, const QString &name, double left, double width = 0)
{
    // The component name is "qrdb" followed by the field name, so the field "AMT" gives "qrdbAMT"
    // and reads the AMT column.
    auto *t = new TQRDBText(band, QStringLiteral("qrdb") + name, name);
    t->setGeometry(left, 2, width, 16);
    if (width > 0) {
        t->setAutoSize(false);
        t->setAlignment(Qt::AlignRight);
    }
    return t;
}

// Every expression gets the same fixed, right-aligned 80-pixel cell. Totals placed at 100, 200 and
// 300 therefore line up under columns of the same width.
TQRExpr *expr(TQRBand *band, const QString &name, const QString &expression, double left)
{
    auto *e = new TQRExpr(band, name, expression);
    e->setGeometry(left, 2, 80, 16);
    e->setAutoSize(false);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The pages' texts, one entry a page, blanks made one.
QStringList printPages(TQuickRep &report, const QString &pdf, int *pageCount = nullptr)
{
    {
        // The writer lives in an inner block so that its destructor finishes the PDF before
        // pdftotext reads the file.
        QPdfWriter writer(pdf);
        // At 96 dots per inch with zero page margins, design pixels land on the page where the
        // report lays them out.
        writer.setResolution(96);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // print returns the number of pages it produced; callers that pass no pointer simply
        // ignore it.
        const int n = report.print(writer);
        if (pageCount)
            *pageCount = n;
    }
    QProcess p;
    // -layout keeps the text in positional reading order, and "-" sends it to standard output
    // instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // -1 waits with no timeout.
    p.waitForFinished(-1);
    // pdftotext separates pages with form feeds. U+0001 characters are turned into spaces first so
    // that they do not break words when compared.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(1), u' ').split(u'\f');
    // simplified trims each page and collapses runs of whitespace, so expectations can be written
    // with single spaces whatever the column spacing.
    for (QString &page : pages)
        page = page.simplified();
    // Drops the empty piece after a trailing form feed and any page without text, leaving one
    // entry per printed page with text.
    pages.removeAll(QString());
    return pages;
}

// Writes pages 1 to 2 as 70-dpi PNG files into the directory named by ROOM_SHOT_DIR, only when it
// is set. The exit code is ignored, so pictures never decide a test.
void shoot(const QString &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("ROOM_SHOT_DIR");
    if (!dir.isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("2"), pdf, dir + u'/' + name});
}

} // namespace

class TestReportBands : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole test object; every PDF of the run is written there.
    QTemporaryDir m_dir;
    QString pdf(const QString &name) const { return m_dir.path() + u'/' + name + QStringLiteral(".pdf"); }

private slots:
    void initTestCase()
    {
        // Every test reads its pages through pdftotext, so the run fails at once without it.
        // pdftoppm is only needed by shoot, which tolerates its absence.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing (poppler-utils)");
    }

    // A group header and footer around each run of one building, the footer's count, sum
    // and average over its group only; the summary over every row but the total row the
    // statement added; a page of its own for each group when asked.
    void groupBands_data()
    {
        QTest::addColumn<bool>("newPage");
        // The same report is printed twice: as one continuous run, and with a new page at each
        // group change.
        QTest::newRow("one page") << false;
        QTest::newRow("page per group") << true;
    }
    void groupBands()
    {
        QFETCH(bool, newPage);
        TClientDataSet data;
        // Column 3 is TOTAL_YN, read by detailOnly. The last row has an empty DONG and stands for
        // the total row a statement would add.
        fill(data, {"DONG", "ROOM_NO", "AMT", "TOTAL_YN"},
             {{"A동", "101", "1000", "N"},
              {"A동", "102", "2001", "N"},
              {"B동", "201", "500", "N"},
              {"", "", "3501", "Y"}});
        TQuickRep report(nullptr);
        report.setDataSet(&data);
        auto *head = new TQRBand(&report, QStringLiteral("qrbGroupHeader"), TQRBand::Type::GroupHeader, 20);
        // A change of DONG between consecutive records starts a new group. The rows A, A, B, empty
        // give three groups.
        head->groupField = QStringLiteral("DONG");
        head->newPageOnChange = newPage;
        text(head, QStringLiteral("qrlDong"), QStringLiteral("동 :"), 0);
        field(head, QStringLiteral("DONG"), 40);
        auto *detail = new TQRBand(&report, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, 20);
        field(detail, QStringLiteral("ROOM_NO"), 20);
        field(detail, QStringLiteral("AMT"), 200, 80);
        auto *foot = new TQRBand(&report, QStringLiteral("qrbGroupFooter"), TQRBand::Type::GroupFooter, 20);
        // Keeps every row whose TOTAL_YN is not "Y". The 3501 row is therefore left out of every
        // filtered expression.
        const auto detailOnly = [&data](int r) { return data.value(r, 3) != QLatin1String("Y"); };
        text(foot, QStringLiteral("qrlSub"), QStringLiteral("소계"), 20);
        for (TQRExpr *e : {expr(foot, QStringLiteral("qreCount"), QStringLiteral("COUNT"), 100),
                           expr(foot, QStringLiteral("qreSum"), QStringLiteral("SUM(AMT)"), 200),
                           expr(foot, QStringLiteral("qreAvg"), QStringLiteral("AVG(AMT)"), 300)})
            e->Filter = detailOnly;
        auto *summary = new TQRBand(&report, QStringLiteral("qrbSummary"), TQRBand::Type::Summary, 20);
        text(summary, QStringLiteral("qrlTotal"), QStringLiteral("합계"), 20);
        // Worked example: the filtered rows hold 1000 + 2001 + 500 = 3501, and 3501 / 3 = 1167
        // after rounding.
        expr(summary, QStringLiteral("qreTotal"), QStringLiteral("SUM(AMT)"), 200)->Filter = detailOnly;
        expr(summary, QStringLiteral("qreAverage"), QStringLiteral("AVG(AMT)"), 300)->Filter = detailOnly;

        int pages = 0;
        const QStringList texts = printPages(report, pdf(QStringLiteral("groups")), &pages);
        const QString all = texts.join(u' ');
        // Group A counts 2 and sums 3001; its average of 1500.5 prints as 1,501, and amounts of
        // four digits or more are grouped.
        QVERIFY2(all.contains(QStringLiteral("동 : A동 101 1000 102 2001 소계 2 3,001 1,501")),
                 qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("동 : B동 201 500 소계 1 500 500")), qPrintable(all));
        // the statement's total row prints as a group of its own, but adds to no sum
        QVERIFY2(all.contains(QStringLiteral("3501 소계 0 0 0 합계 3,501 1,167")), qPrintable(all));
        // Three groups give three pages when each starts a page, and one page otherwise.
        QCOMPARE(pages, newPage ? 3 : 1);
        if (newPage) {
            QVERIFY(texts[0].contains(QStringLiteral("A동")) && !texts[0].contains(QStringLiteral("B동")));
            // The new page opens with the group's header, not with a detail line.
            QVERIFY(texts[1].startsWith(QStringLiteral("동 : B동")));
        }
        shoot(pdf(QStringLiteral("groups")),
              newPage ? QStringLiteral("report-groups-pages") : QStringLiteral("report-groups"));
    }

    // Under each line its rooms, so many to a line, and its remark on a line of its own
    // only when it has one; a heading taken from a second dataset.
    void subDetailAndRemarks()
    {
        TClientDataSet data;
        // The second group has an empty REMARKS, so its remarks band must be skipped.
        fill(data, {"GROUP_NAME", "REMARKS"},
             {{"단체A", "늦은 도착"}, {"단체B", ""}, {"단체C", "조식 포함"}});
        TClientDataSet heading;
        // The page header's fields read from this one-row dataset; PLACE_NAME and ROOMS are not
        // fields of the report's own dataset.
        fill(heading, {"PLACE_NAME", "ROOMS"}, {{"아펜호텔", "33"}});
        // Rooms are keyed by GROUP_NAME. The first group gets thirty numbers, 60101 to 60130,
        // built by an immediately invoked lambda.
        const QHash<QString, QStringList> rooms{{"단체A",
                                                 [] {
                                                     QStringList r;
                                                     for (int i = 1; i <= 30; ++i)
                                                         r << QString::number(60100 + i);
                                                     return r;
                                                 }()},
                                                {"단체B", {"60301", "60302"}},
                                                {"단체C", {"60401"}}};

        TQuickRep report(nullptr);
        report.setDataSet(&data);
        auto *top = new TQRBand(&report, QStringLiteral("qrbHeader"), TQRBand::Type::PageHeader, 24);
        auto *place = field(top, QStringLiteral("PLACE_NAME"), 0);
        place->setDataSet(&heading);
        auto *count = field(top, QStringLiteral("ROOMS"), 200);
        count->setDataSet(&heading);
        auto *detail = new TQRBand(&report, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, 20);
        field(detail, QStringLiteral("GROUP_NAME"), 0);

        // The height starts at 0 because OnHeight supplies it for each record.
        auto *list = new TQRBand(&report, QStringLiteral("qrbRooms"), TQRBand::Type::SubDetail, 0);
        auto *items = new TQRList(list, QStringLiteral("qrlRooms"), 25, 28);
        // The width is the product of the two constructor numbers, 25 × 28 = 700. The test expects
        // 25 rooms to a line.
        items->setGeometry(20, 0, 25 * 28, 0);
        items->setFontPoints(6);
        // Looks up the detail record's GROUP_NAME (column 0); a name missing from the hash yields
        // an empty list.
        items->OnItems = [&](int r) { return rooms.value(data.value(r, 0)); };
        // Band height is lines times line height, so thirty rooms take two lines and two rooms
        // take one.
        list->OnHeight = [items](int r) { return items->lineCount(r) * items->lineHeight(); };

        auto *remarks = new TQRBand(&report, QStringLiteral("qrbRemarks"), TQRBand::Type::SubDetail, 20);
        // With an empty remark the band is skipped, so the second group's rooms run straight into
        // the third group's name.
        remarks->PrintIf = [&data](int r) { return !data.value(r, 1).isEmpty(); };
        text(remarks, QStringLiteral("qrlRemarkTitle"), QStringLiteral("비고 :"), 20);
        field(remarks, QStringLiteral("REMARKS"), 70);

        const QString page = printPages(report, pdf(QStringLiteral("subdetail"))).join(u' ');
        QStringList first25, rest;
        // Splits the first group's rooms into its two lines: 60101 to 60125, then 60126 to 60130.
        for (int i = 1; i <= 30; ++i)
            (i <= 25 ? first25 : rest) << QString::number(60100 + i);
        const QString expected =
            QStringLiteral("아펜호텔 33 단체A ") + first25.join(u' ') + u' ' + rest.join(u' ') +
            QStringLiteral(" 비고 : 늦은 도착 단체B 60301 60302 단체C 60401 비고 : 조식 포함");
        QVERIFY2(page.contains(expected), qPrintable(page));
        // two lines for thirty rooms, one for the others
        QCOMPARE(items->lineCount(0), 2);
        QCOMPARE(items->lineCount(1), 1);
        shoot(pdf(QStringLiteral("subdetail")), QStringLiteral("report-subdetail"));
    }
};

QTEST_MAIN(TestReportBands)
#include "tst_reportbands.moc"
