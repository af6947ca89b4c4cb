// The layout of a printed list's columns on its own: the lefts, the scaling to the page,
// the runs under a group title and the places of the sums.
#include "app/forms/ReportColumns.h"

#include <QStringList>
#include <QTest>

namespace {

// "title:width[:group][:sum]" per column
QList<ReportColumn> columns(const QStringList &specs)
{
    QList<ReportColumn> list;
    for (const QString &spec : specs) {
        // Parts come by position, and value() gives an empty string for a missing part, so "A:50"
        // has no group and is not summed, while "Q:20::sum" has an empty group and is summed; a
        // width of "0" marks a column that takes a share of the rest.
        const QStringList part = spec.split(u':');
        ReportColumn c;
        // The first part serves as both the title and the field.
        c.title = c.field = part.value(0);
        c.width = part.value(1).toDouble();
        c.group = part.value(2);
        c.summed = part.value(3) == QLatin1String("sum");
        list << c;
    }
    return list;
}

// "title@first+count left/width" per run
QStringList runs(const ReportColumnLayout &layout)
{
    QStringList list;
    // Each run becomes one text, so "TODAY@1+2 40/30" is a run titled TODAY that starts at column
    // 1, spans 2 columns, begins at 40 and is 10+20 wide.
    for (const ReportGroupRun &g : layout.groups)
        list << QStringLiteral("%1@%2+%3 %4/%5")
                    .arg(g.title)
                    .arg(g.first)
                    .arg(g.count)
                    .arg(g.left)
                    .arg(g.width);
    return list;
}

} // namespace

class TestReportColumns : public QObject
{
    Q_OBJECT

private slots:
    // Scale is the page width over the summed widths, capped by "most". For "spans the page" that
    // is 400/100 = 4, so the lefts are 0, 200 and 320. With a cap of 1.6 the widths become 80, 48
    // and 32 and the right edge is 160. The cap does not stop shrinking: 400 on a 200 page gives
    // 0.5 even with "most" at 1.0.
    void layOut_data()
    {
        QTest::addColumn<QStringList>("specs");
        QTest::addColumn<double>("page");
        QTest::addColumn<double>("most");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<double>>("lefts");
        QTest::addColumn<QList<double>>("widths");
        QTest::addColumn<double>("right");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QList<int>>("sums");

        // An infinite cap lets the scale stretch as far as the page asks; a page of 0 leaves the
        // scale at 1.
        const double free = std::numeric_limits<double>::infinity();
        QTest::newRow("as given") << QStringList{"A:50", "B:30", "C:20"} << 0.0 << free << 1.0
                                  << QList<double>{0, 50, 80} << QList<double>{50, 30, 20} << 100.0
                                  << QStringList{} << QList<int>{};
        QTest::newRow("spans the page")
            << QStringList{"A:50", "B:30", "C:20"} << 400.0 << free << 4.0 << QList<double>{0, 200, 320}
            << QList<double>{200, 120, 80} << 400.0 << QStringList{} << QList<int>{};
        QTest::newRow("stretched at most")
            << QStringList{"A:50", "B:30", "C:20"} << 400.0 << 1.6 << 1.6 << QList<double>{0, 80, 128}
            << QList<double>{80, 48, 32} << 160.0 << QStringList{} << QList<int>{};
        QTest::newRow("too wide shrinks")
            << QStringList{"A:300", "B:100"} << 200.0 << 1.0 << 0.5 << QList<double>{0, 150}
            << QList<double>{150, 50} << 200.0 << QStringList{} << QList<int>{};
        // Neighbouring columns with the same group form one run, and a group that comes back after
        // another is a new run: TODAY appears again at column 6 as "TODAY@6+1 115/5". Ungrouped
        // columns N and X belong to no run.
        QTest::newRow("groups") << QStringList{"N:40",      "R:10:TODAY", "A:20:TODAY", "R2:10:MTD",
                                               "A2:30:MTD", "X:5",        "Y:5:TODAY"}
                                << 0.0 << free << 1.0 << QList<double>{0, 40, 50, 70, 80, 110, 115}
                                << QList<double>{40, 10, 20, 10, 30, 5, 5} << 120.0
                                << QStringList{"TODAY@1+2 40/30", "MTD@3+2 70/40", "TODAY@6+1 115/5"}
                                << QList<int>{};
        // The runs scale with their columns: G covers 10+30 = 40, which doubles to 80 and starts
        // at 40*2 = 80.
        QTest::newRow("scaled groups")
            << QStringList{"N:40", "R:10:G", "A:30:G", "X:20"} << 200.0 << free << 2.0
            << QList<double>{0, 80, 100, 160} << QList<double>{80, 20, 60, 40} << 200.0
            << QStringList{"G@1+2 80/80"} << QList<int>{};
        // The sums list holds the indexes of the summed columns, 1 and 3, in column order.
        QTest::newRow("sums") << QStringList{"N:40", "Q:20::sum", "T:30", "A:50::sum"} << 0.0 << free << 1.0
                              << QList<double>{0, 40, 60, 90} << QList<double>{40, 20, 30, 50} << 140.0
                              << QStringList{} << QList<int>{1, 3};
        // Zero-width columns split the page left after the fixed ones: 400-90-40 = 270, so each of
        // the three gets 90 and the scale stays 1.
        QTest::newRow("fills share the rest")
            << QStringList{"T:90", "D1:0", "D2:0", "D3:0", "S:40"} << 400.0 << free << 1.0
            << QList<double>{0, 90, 180, 270, 360} << QList<double>{90, 90, 90, 90, 40} << 400.0
            << QStringList{} << QList<int>{};
        // Without columns the right edge is 0 and the scale stays 1, whatever the page width.
        QTest::newRow("none") << QStringList{} << 500.0 << free << 1.0 << QList<double>{} << QList<double>{}
                              << 0.0 << QStringList{} << QList<int>{};
    }

    void layOut()
    {
        QFETCH(QStringList, specs);
        QFETCH(double, page);
        QFETCH(double, most);
        const ReportColumnLayout layout = LayOutColumns(columns(specs), page, most);
        QTEST(layout.scale, "scale");
        QTEST(layout.lefts, "lefts");
        QTEST(layout.widths, "widths");
        QTEST(layout.right, "right");
        QTEST(runs(layout), "groups");
        QTEST(layout.sums, "sums");
        // The groups column is fetched again because grouped() should be true exactly when at
        // least one run is expected.
        QFETCH(QStringList, groups);
        QCOMPARE(layout.grouped(), !groups.isEmpty());
    }
};

QTEST_MAIN(TestReportColumns)
#include "tst_reportcolumns.moc"
