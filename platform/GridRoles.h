#pragma once

#include <Qt>

// Item-data roles the grid's model answers beyond Qt's own, so that code outside the
// grid (spreadsheet export, reports) can read a column's declared kind from any model.
namespace GridRole {
enum : int {
    // headerData(section, Horizontal, ColumnDataType): the column's FieldType as int.
    ColumnDataType = Qt::UserRole + 100,
    // headerData(section, Horizontal, DisplayFormat): the column's display format text (",0", "#,##0", ...).
    DisplayFormat,
    // data(index, RawValue): the stored value as text (a code column's code, a number without grouping).
    RawValue,
    // data(index(row, 0), RowStatus): the row's edit status (see TRealGrid).
    RowStatus,
};
}
