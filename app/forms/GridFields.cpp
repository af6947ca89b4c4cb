/*
 * Binds grid columns to result fields by name. It finds a column, reads or writes a cell by field,
 * loads a DataSet into a grid through the columns' field names, and names columns after a result's
 * fields. Each mismatch is thrown as EAppError, and gridName prefixes the message with the form
 * and grid names.
 */
#include "GridFields.h"

#include "app/base/GridFill.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"

#include <vector>

namespace {

QString gridName(const TCustomRealGrid &grid)
{
    // A grid placed inside a form is named "form.grid"; a grid that is its own window gets only
    // its own name.
    const QWidget *form = grid.window();
    return (form && form != &grid ? form->objectName() + QLatin1Char('.') : QString()) + grid.objectName();
}

} // namespace

int GridColumn(const TCustomRealGrid &grid, QStringView field)
{
    const int c = grid.columnOfField(field);
    if (c < 0)
        throw EAppError(
            QStringLiteral("%1: 그리드에 %2 열이 없습니다.").arg(gridName(grid), field.toString()));
    return c;
}

QString GridCell(const TCustomRealGrid &grid, QStringView field, int row)
{
    return grid.cellValue(GridColumn(grid, field), row);
}

Decimal GridDecimal(const TCustomRealGrid &grid, QStringView field, int row)
{
    return grid.cellDecimal(GridColumn(grid, field), row);
}

void SetGridCell(TCustomRealGrid &grid, QStringView field, int row, const QString &text)
{
    grid.setCells(GridColumn(grid, field), row, text);
}

void LoadGridByField(TRealGrid &grid, const DataSet &data, RowStatus status)
{
    const int cols = grid.colCount();
    // source maps each grid column to a field index in `data`. It stays -1 for an unnamed column,
    // so that cell is empty in every row.
    std::vector<int> source(size_t(cols), -1);
    for (int c = 0; c < cols; ++c) {
        const QString field = grid.column(c).fieldName();
        if (field.isEmpty())
            continue;
        source[size_t(c)] = data.fieldIndex(field);
        // Every column is resolved before any row is built, so a missing field throws and leaves
        // the grid untouched.
        if (source[size_t(c)] < 0)
            throw EAppError(QStringLiteral("%1: 조회 결과에 %2 필드가 없습니다.").arg(gridName(grid), field));
    }
    DataSet rows; // takes the grid's own fields on loading
    rows.reserve(size_t(data.recordCount()));
    for (int r = 0; r < data.recordCount(); ++r) {
        const DataSet::Row &src = data.row(r);
        // Rows take the grid's width and column order whatever the statement's order. For example,
        // a column naming the field at index 3 takes src[3].
        DataSet::Row row(static_cast<size_t>(cols));
        for (int c = 0; c < cols; ++c)
            if (source[size_t(c)] >= 0)
                row[size_t(c)] = src[size_t(source[size_t(c)])];
        rows.appendRow(std::move(row));
    }
    grid.loadRows(std::move(rows), status);
}

void FillGridByField(TRealGrid &grid, Query &query)
{
    FillGridFromQuery(grid, query, [](TRealGrid &g, DataSet &&rows) { LoadGridByField(g, rows); });
}

void NameColumnsAfter(TCustomRealGrid &grid, const QStringList &fields)
{
    // This stops at the shorter of the grid and `fields`, leaving any extra columns as they are.
    // The match ignores case, so ROOM_NO matches room_no, and the error message numbers columns
    // from 1.
    for (int c = 0; c < grid.colCount() && c < fields.size(); ++c) {
        const QString named = grid.column(c).fieldName();
        if (named.isEmpty())
            grid.column(c).setFieldName(fields[c]);
        else if (named.compare(fields[c], Qt::CaseInsensitive) != 0)
            throw EAppError(QStringLiteral("%1: %2번째 열은 %3 필드를 보이나 조회 결과는 %4 필드입니다.")
                                .arg(gridName(grid))
                                .arg(c + 1)
                                .arg(named, fields[c]));
    }
}
