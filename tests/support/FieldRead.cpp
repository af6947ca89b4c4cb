/*
 * Reads grid cells and data set values by field name. columnOf and fieldOf turn a name into an
 * index and report an unknown name through QTest::qFail, which marks the running test failed but
 * returns, so the caller still gets -1 and reads it as an empty string. The row readers resolve
 * every field once, before they walk the rows, and join each row's cells with "|".
 */
#include "FieldRead.h"

#include "platform/ClientDataSet.h"
#include "platform/RealGrid.h"

#include <QTest>

namespace {

void missing(const QString &what, QStringView field)
{
    // The failure is recorded at this file's location; the test function goes on, so the lookup
    // still hands back its negative index.
    QTest::qFail(qPrintable(QStringLiteral("%1 has no field %2").arg(what, field)), __FILE__, __LINE__);
}

int columnOf(const TCustomRealGrid *grid, QStringView field)
{
    const int col = grid->columnOfField(field);
    if (col < 0)
        missing(QStringLiteral("the grid ") + grid->objectName(), field);
    return col;
}

int fieldOf(const TClientDataSet &ds, QStringView field)
{
    const int f = ds.fieldIndex(field);
    if (f < 0)
        missing(QStringLiteral("the data set ") + ds.objectName(), field);
    return f;
}

} // namespace

QString cell(const TCustomRealGrid *grid, int row, QStringView field)
{
    const int col = columnOf(grid, field);
    return col < 0 ? QString() : grid->cellValue(col, row);
}

QStringList fieldRows(const TCustomRealGrid *grid, const QStringList &fields)
{
    QList<int> cols;
    for (const QString &f : fields)
        cols << columnOf(grid, f);
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        // An unknown field keeps its place as an empty cell, so every row has as many cells as
        // fields. For example, fields {"ROOM","NAME"} with NAME unknown give "101|".
        for (int col : std::as_const(cols))
            cells << (col < 0 ? QString() : grid->cellValue(col, r));
        out << cells.join(u'|');
    }
    return out;
}

QList<QMap<QString, QString>> rowMaps(const TCustomRealGrid *grid)
{
    QList<QMap<QString, QString>> out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QMap<QString, QString> row;
        for (int c = 0; c < grid->colCount(); ++c)
            if (const QString f = grid->column(c).fieldName(); !f.isEmpty())
                row.insert(f, grid->cellValue(c, r));
        out << row;
    }
    return out;
}

QString value(const TClientDataSet &ds, int row, QStringView field)
{
    const int f = fieldOf(ds, field);
    // A row outside 0..recordCount()-1 reads as "" without failing the test; only an unknown field
    // fails it.
    return f < 0 || row < 0 || row >= ds.recordCount() ? QString() : ds.value(row, f);
}

QStringList fieldRows(const TClientDataSet &ds, const QStringList &fields)
{
    QStringList out;
    // Returning before any field is looked up means a closed data set fails nothing, even for
    // fields it lacks.
    if (!ds.active())
        return out;
    QList<int> idx;
    for (const QString &f : fields)
        idx << fieldOf(ds, f);
    for (int r = 0; r < ds.recordCount(); ++r) {
        QStringList cells;
        for (int f : std::as_const(idx))
            cells << (f < 0 ? QString() : ds.value(r, f));
        out << cells.join(u'|');
    }
    return out;
}
