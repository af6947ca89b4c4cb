// The banded report's per-record background and its repeated-value suppression, read
// back from the printed page: a PDF rendered to a picture.
#include "platform/ClientDataSet.h"
#include "platform/QuickReport.h"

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
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            report.print(writer);
        }
        const QString png = dir + u'/' + name;
        if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                            QStringLiteral("96"), QStringLiteral("-singlefile"), pdf,
                                                            png}) != 0)
            return {};
        return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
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
            return shaded.data.value(ctx.record, 1) == QLatin1String("Y") ? QColor(Qt::yellow) : QColor(Qt::white);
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
};

QTEST_MAIN(TestQuickReport)
#include "tst_quickreport.moc"
