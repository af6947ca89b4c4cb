// Grids bound by field name: rows load by the columns' field names whatever the order of
// the statement, a field the statement lacks is refused before a row changes, and cells
// are read and written by field.
#include "TestDb.h"

#include "app/base/AppStartup.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"

#include <QTest>

class TestGridFields : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;

    // Runs f and returns the message of the EAppError it throws, or an empty string when f returns
    // normally. Any other exception passes through to the test.
    static QString refusal(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const EAppError &e) {
            return e.message();
        }
        return QString();
    }

    // Renders the grid as one string per row, with the cells in column order joined by '|'. An
    // unbound column therefore shows as an empty slot, as in "b||a".
    static QStringList rows(const TRealGrid &grid)
    {
        QStringList out;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.colCount(); ++c)
                cells << grid.cellValue(c, r);
            out << cells.join(u'|');
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
        StartApplicationServices();
    }
    void cleanupTestCase() { TestDb::dropAll(); }
    // Each test function gets a fresh TestSession, which cleanup releases again.
    void init() { m_session = std::make_unique<TestSession>(QStringLiteral("1001")); }
    void cleanup() { m_session.reset(); }

    void loadsByFieldName()
    {
        TRealGrid grid;
        grid.setObjectName(QStringLiteral("rgrTest"));
        // The middle spec has no field= part, so loading leaves that column blank while the other
        // two take SECOND and FIRST from any position in the statement.
        grid.setColumnSpecs(
            {QStringLiteral("둘;field=SECOND"), QStringLiteral("빈칸"), QStringLiteral("하나;field=FIRST")});
        Query q(&frmZZD000->dbsDB);
        // OTHER has no column and is ignored. ORDER BY 1 fixes the row order as 'a' then 'd',
        // which makes the expected rows "b||a" and "e||d".
        q.setSql(QStringLiteral("SELECT 'a' AS FIRST, 'b' AS SECOND, 'c' AS OTHER"
                                " UNION ALL SELECT 'd', 'e', 'f' ORDER BY 1"));
        FillGridByField(grid, q);
        QCOMPARE(rows(grid), (QStringList{"b||a", "e||d"}));
        // The field is named in lower case here, so GridCell is expected to match field names
        // without regard to case.
        QCOMPARE(GridCell(grid, u"first", 1), QStringLiteral("d"));
        SetGridCell(grid, u"SECOND", 0, QStringLiteral("x"));
        QCOMPARE(grid.cellValue(0, 0), QStringLiteral("x"));
        QCOMPARE(GridColumn(grid, u"FIRST"), 2);
        // The fill leaves the query closed once the rows are in.
        QVERIFY(!q.active());
    }

    void refusesAMissingField()
    {
        TRealGrid grid;
        grid.setObjectName(QStringLiteral("rgrTest"));
        grid.setColumnSpecs({QStringLiteral("하나;field=FIRST"), QStringLiteral("셋;field=THIRD")});
        // A Modified row stands in the grid before the fill, so the refusal can be shown to leave
        // the rows untouched.
        grid.appendRow(RowStatus::Modified, {QStringLiteral("kept"), QStringLiteral("row")});
        Query q(&frmZZD000->dbsDB);
        q.setSql(QStringLiteral("SELECT 'a' AS FIRST, 'b' AS SECOND"));
        QCOMPARE(refusal([&] { FillGridByField(grid, q); }),
                 QStringLiteral("rgrTest: 조회 결과에 THIRD 필드가 없습니다."));
        QCOMPARE(rows(grid), (QStringList{"kept|row"}));
        // The query is closed even when the fill is refused.
        QVERIFY(!q.active());
        QCOMPARE(refusal([&] { GridColumn(grid, u"SECOND"); }),
                 QStringLiteral("rgrTest: 그리드에 SECOND 열이 없습니다."));
    }

    void namesColumnsAfterAResult()
    {
        TRealGrid grid;
        grid.setObjectName(QStringLiteral("rgrTest"));
        grid.setColumnSpecs(
            {QStringLiteral("하나"), QStringLiteral("둘;field=SECOND"), QStringLiteral("행")});
        // Column 0 has no field and takes FIRST. Column 1 already names SECOND, which matches the
        // second name. Column 2 lies past the two names and stays without a field.
        NameColumnsAfter(grid, {QStringLiteral("FIRST"), QStringLiteral("SECOND")});
        QCOMPARE(GridColumn(grid, u"FIRST"), 0);
        QCOMPARE(grid.column(2).fieldName(), QString());
        // A column whose field differs from the result's name at its place is refused, and the
        // message counts columns from one.
        QCOMPARE(refusal([&] {
                     NameColumnsAfter(grid, {QStringLiteral("FIRST"), QStringLiteral("OTHER")});
                 }),
                 QStringLiteral("rgrTest: 2번째 열은 SECOND 필드를 보이나 조회 결과는 OTHER 필드입니다."));
    }
};

QTEST_MAIN(TestGridFields)
#include "tst_gridfields.moc"
