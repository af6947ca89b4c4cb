// The banded report's per-record background and its repeated-value suppression, read
// back from the printed page: a PDF rendered to a picture; and the proof of a layout,
// which tells the texts that run over their cell, the paper's printable area or each other.
#include "platform/ClientDataSet.h"
#include "platform/QuickReport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QColor>
#include <QLatin1String>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QTest>

namespace {

constexpr double RowHeight = 30;
constexpr double DetailTop = 40; // under a 40-pixel page header

struct Sheet
{
    TClientDataSet data;
    TQuickRep report{nullptr};
    TQRBand *detail = nullptr;
    TQRDBText *group = nullptr;

    explicit Sheet(const QList<QStringList> &rows)
    {
        data.addField(QStringLiteral("GROUP_NAME"));
        data.addField(QStringLiteral("TOTAL_YN"));
        data.createDataSet();
        for (const QStringList &r : rows)
            data.appendRow(DataSet::Row(r.begin(), r.end()), RowStatus::Unchanged);
        report.setDataSet(&data);
        report.setMargins(10, 10, 10, 10);
        new TQRBand(&report, QStringLiteral("qrbHeader"), TQRBand::Type::PageHeader, DetailTop);
        detail = new TQRBand(&report, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, RowHeight);
        group = new TQRDBText(detail, QStringLiteral("qrdbGroup"), QStringLiteral("GROUP_NAME"));
        group->setGeometry(4, 4, 200, 20);
    }

    // The first page at 96 dots per inch, as designed.
    QImage render(const QString &dir, const QString &name)
    {
        const QString pdf = dir + u'/' + name + QStringLiteral(".pdf");
        {
            QPdfWriter writer(pdf);
            writer.setResolution(96);
            writer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            report.print(writer);
        }
        const QString png = dir + u'/' + name;
        if (QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                               QStringLiteral("-singlefile"), pdf, png}) != 0)
            return {};
        return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
};

// A text of a band for the proof: where it is laid out and how it sizes itself.
struct Placing
{
    QString name;
    double left, top, width;
    Qt::Alignment align;
    bool autoSize;
    QString text;
    bool wrapped = false; // over lines as wide as its cell, down to the band's foot
    double points = 0;    // its size given in points (the report's font otherwise)
    int pixels = 0;       // its size given in pixels
};

// The colour in the middle of a record's band, right of its text.
QColor rowColour(const QImage &page, int record)
{
    const double y = MmToDesign(10) + DetailTop + record * RowHeight + RowHeight / 2;
    return page.pixelColor(int(MmToDesign(10) + 400), int(y));
}

// The band's left part, where the text prints: dark pixels in it.
int inkOf(const QImage &page, int record)
{
    const int top = int(MmToDesign(10) + DetailTop + record * RowHeight) + 2;
    int ink = 0;
    for (int y = top; y < top + int(RowHeight) - 4; ++y)
        for (int x = int(MmToDesign(10)); x < int(MmToDesign(10)) + 210; ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

} // namespace

class TestQuickReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    const QList<QStringList> m_rows{{QStringLiteral("가"), QStringLiteral("N")},
                                    {QStringLiteral("가"), QStringLiteral("N")},
                                    {QStringLiteral("Total"), QStringLiteral("Y")}};

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm is missing (poppler-utils)");
        QVERIFY(m_dir.isValid());
    }

    // Each record's band takes the colour the hook gives for it; an invalid colour
    // leaves the page as a report without the hook prints it.
    void backgroundPerRecord()
    {
        Sheet plain(m_rows);
        const QImage before = plain.render(m_dir.path(), QStringLiteral("plain"));
        QVERIFY(!before.isNull());

        Sheet unpainted(m_rows);
        unpainted.detail->OnBackground = [](const TQRContext &) { return QColor(); };
        QCOMPARE(unpainted.render(m_dir.path(), QStringLiteral("unpainted")), before);

        Sheet shaded(m_rows);
        QList<int> asked;
        shaded.detail->OnBackground = [&](const TQRContext &ctx) {
            asked << ctx.record;
            return shaded.data.value(ctx.record, 1) == QLatin1String("Y") ? QColor(Qt::yellow)
                                                                          : QColor(Qt::white);
        };
        const QImage page = shaded.render(m_dir.path(), QStringLiteral("shaded"));
        QCOMPARE(asked, (QList<int>{0, 1, 2}));
        QCOMPARE(rowColour(page, 0), QColor(Qt::white));
        QCOMPARE(rowColour(page, 1), QColor(Qt::white));
        QCOMPARE(rowColour(page, 2), QColor(Qt::yellow));
        // the text still prints over the colour
        QVERIFY(inkOf(page, 2) > 0);
        QCOMPARE(rowColour(before, 2), QColor(Qt::white));
    }

    // A suppressed field prints empty when it repeats the record before; a new value
    // prints again.
    void repeatsPrintOnce()
    {
        Sheet sheet(m_rows);
        sheet.group->setSuppressRepeats(true);
        const QImage page = sheet.render(m_dir.path(), QStringLiteral("suppressed"));
        QVERIFY(inkOf(page, 0) > 0);
        QCOMPARE(inkOf(page, 1), 0);
        QVERIFY(inkOf(page, 2) > 0);
    }

    // The proof measures every text where it is drawn: a text sized to its value (a
    // right-aligned one growing to the left) is told when it runs into another text of the
    // page or out of the printable area; a text cut at its cell is told as too wide for it,
    // and only what is drawn of it can meet its neighbour.
    void proofTellsWhatRunsOver_data()
    {
        QTest::addColumn<QList<Placing>>("texts");
        QTest::addColumn<double>("bandHeight");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<double>("edge"); // of the paper the printer leaves unprinted, in mm
        const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
        const QString name = QStringLiteral("남궁가나다"), sum = QStringLiteral("9,999,999,999"),
                      approval = QStringLiteral("99999999999999999999"), date = QStringLiteral("2026-12-31");
        QTest::newRow("a figure grows left into the name before it")
            << QList<Placing>{{"name", 0, 2, 100, left, true, name}, {"sum", 60, 2, 60, right, true, sum}}
            << 30.0 << QRectF() << QStringList{"name runs into sum"} << 0.0;
        QTest::newRow("the same figure ending further right")
            << QList<Placing>{{"name", 0, 2, 100, left, true, name}, {"sum", 140, 2, 100, right, true, sum}}
            << 30.0 << QRectF() << QStringList{} << 0.0;
        QTest::newRow("a text sized to its value runs into the next")
            << QList<Placing>{{"approval", 0, 2, 0, left, true, approval},
                              {"time", 100, 2, 0, left, true, date}}
            << 30.0 << QRectF() << QStringList{"approval runs into time"} << 0.0;
        QTest::newRow("a cell cut at its width is too narrow, its neighbour untouched")
            << QList<Placing>{{"approval", 0, 2, 60, left, false, approval},
                              {"time", 100, 2, 0, left, true, date}}
            << 30.0 << QRectF() << QStringList{"approval does not fit"} << 0.0;
        QTest::newRow("texts on two lines") << QList<Placing>{{"approval", 0, 2, 0, left, true, approval},
                                                              {"time", 0, 22, 0, left, true, date}}
                                            << 40.0 << QRectF() << QStringList{} << 0.0;
        QTest::newRow("a figure grows past the paper's left edge")
            << QList<Placing>{{"sum", -30, 2, 40, right, true, sum}} << 30.0 << QRectF()
            << QStringList{"sum does not fit"} << 0.0;
        const double content = MmToDesign(297 - 2 * 10); // A4's printable height between the margins
        QTest::newRow("a text below the printable area's foot")
            << QList<Placing>{{"date", 0, content - 5, 0, left, true, date}} << content << QRectF()
            << QStringList{"date does not fit"} << 0.0;
        QTest::newRow("a value runs out of the ruled box it prints in")
            << QList<Placing>{{"approval", 10, 4, 0, left, true, approval}} << 30.0 << QRectF(0, 0, 120, 24)
            << QStringList{"approval does not fit"} << 0.0;
        QTest::newRow("a value within its ruled box")
            << QList<Placing>{{"approval", 10, 4, 0, left, true, approval}} << 30.0 << QRectF(0, 0, 300, 24)
            << QStringList{} << 0.0;
        QTest::newRow("a wrapped name without spaces breaks within its word")
            << QList<Placing>{{"name", 0, 2, 60, left, false, name + name + name, true}} << 100.0 << QRectF()
            << QStringList{} << 0.0;
        QTest::newRow("a wrapped name taller than its cell")
            << QList<Placing>{{"name", 0, 2, 30, left, false, name + name + name, true}} << 40.0 << QRectF()
            << QStringList{"name does not fit"} << 0.0;
        // a frame with no width is a vertical rule between two columns
        QTest::newRow("a text sized to its value crosses the rule after it")
            << QList<Placing>{{"approval", 0, 2, 0, left, true, approval}} << 30.0 << QRectF(80, 0, 0, 24)
            << QStringList{"approval crosses rule"} << 0.0;
        QTest::newRow("a figure ending just before the rule")
            << QList<Placing>{{"sum", 0, 2, 99, right, true, sum}} << 30.0 << QRectF(100, 0, 0, 24)
            << QStringList{} << 0.0;
        QTest::newRow("a rule under the text's line, at its letters' x")
            << QList<Placing>{{"approval", 0, 2, 0, left, true, approval}} << 50.0 << QRectF(80, 24, 0, 24)
            << QStringList{} << 0.0;
        QTest::newRow("a text across a narrow box, both ends outside it")
            << QList<Placing>{{"approval", 0, 4, 0, left, true, approval}} << 30.0 << QRectF(40, 0, 30, 24)
            << QStringList{"approval crosses box"} << 0.0;
        // the paper takes a size in points as it is, the screen in whole pixels (7 points
        // in 9): a text its screen pixels fit is too wide for its cell on paper
        const double screenWide =
            QFontMetricsF(ReportFont(QStringLiteral("굴림"), 7)).horizontalAdvance(approval);
        QTest::newRow("a text in points wider on paper than on the screen")
            << QList<Placing>{{"approval", 0, 2, screenWide + 1, left, false, approval, false, 7}} << 30.0
            << QRectF() << QStringList{"approval does not fit"} << 0.0;
        QTest::newRow("the same text in the screen's pixels")
            << QList<Placing>{{"approval", 0, 2, screenWide + 1, left, false, approval, false, 0, 9}} << 30.0
            << QRectF() << QStringList{} << 0.0;
        // within the report's margins (10 mm) but not within what the printer prints
        QTest::newRow("a text above the printable area's top")
            << QList<Placing>{{"date", 40, 2, 0, left, true, date}} << 30.0 << QRectF()
            << QStringList{"date does not fit"} << 12.0;
        QTest::newRow("a text within a printer's edge")
            << QList<Placing>{{"date", 40, 2, 0, left, true, date}} << 30.0 << QRectF() << QStringList{}
            << 5.0;
        QTest::newRow("a text beyond the printable area's side")
            << QList<Placing>{{"date", 2, 40, 0, left, true, date}} << 60.0 << QRectF()
            << QStringList{"date does not fit"} << 12.0;
    }

    void proofTellsWhatRunsOver()
    {
        QFETCH(QList<Placing>, texts);
        QFETCH(double, bandHeight);
        QFETCH(QRectF, frame);
        QFETCH(QStringList, told);
        QFETCH(double, edge);
        TQuickRep report(nullptr);
        report.setMargins(10, 10, 10, 10);
        auto *band = new TQRBand(&report, QStringLiteral("qrbDetail"), TQRBand::Type::Detail, bandHeight);
        for (const Placing &t : texts) {
            auto *label = new TQRLabel(band, t.name, t.text);
            label->setGeometry(t.left, t.top, t.width, t.wrapped ? bandHeight - t.top : 16);
            label->setAlignment(t.align);
            label->setAutoSize(t.autoSize);
            label->setWordWrap(t.wrapped);
            if (t.points > 0)
                label->setFontPoints(t.points);
            if (t.pixels > 0)
                label->setFontPixels(t.pixels);
        }
        if (frame.height() > 0) {
            auto *box = frame.width() > 0
                            ? new TQRShape(band, QStringLiteral("box"), TQRShape::Shape::Rectangle)
                            : new TQRShape(band, QStringLiteral("rule"), TQRShape::Shape::VertLine);
            box->setGeometry(frame.left(), frame.top(), frame.width(), frame.height());
        }
        QStringList heard;
        TQRProof &proof = TQRProof::current();
        proof.sink = [&heard](const TQROverflow &o) { heard << o.item + QStringLiteral(" does not fit"); };
        proof.overlaps = [&heard](const TQROverlap &o) {
            if (o.rule) {
                heard << o.first.item + QStringLiteral(" crosses ") + o.second.item;
                return;
            }
            QStringList both{o.first.item, o.second.item};
            both.sort();
            heard << both.join(QStringLiteral(" runs into "));
        };
        {
            QPdfWriter writer(m_dir.filePath(QStringLiteral("proof.pdf")));
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(edge, edge, edge, edge), QPageLayout::Millimeter));
            report.print(writer);
        }
        proof = {};
        heard.removeDuplicates();
        QCOMPARE(heard, told);
    }
};

QTEST_MAIN(TestQuickReport)
#include "tst_quickreport.moc"
