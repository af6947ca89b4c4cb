#pragma once

#include "platform/ClientDataSet.h"
#include "platform/DataSet.h"
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>

class TCustomRealGrid;
class TRealGrid;

// Grids bound by field name. Every column of such a grid names the field it shows
// (`field=` in its spec, or NameColumnsAfter for a grid whose columns a search defines):
// the rows load by name whatever the order of the statement's columns, and the screen
// reads and writes a cell by its field, never by a column number.
//
//     rgrGrid->setColumnSpecs({"객실번호;field=ROOM_NO;width=60", ...});
//     FillGridByField(*rgrGrid, qryQuery);
//     const QString room = GridCell(*rgrGrid, u"ROOM_NO", row);

class Query;

// The column showing `field`; a grid without it is a programming error (EAppError).
int GridColumn(const TCustomRealGrid &grid, QStringView field);
// The stored text of `field` on `row`, and its writing as code does (no status, no event).
QString GridCell(const TCustomRealGrid &grid, QStringView field, int row);
Decimal GridDecimal(const TCustomRealGrid &grid, QStringView field, int row);
void SetGridCell(TCustomRealGrid &grid, QStringView field, int row, const QString &text);

// Replaces the grid's rows by the records of `data`: each column takes the field it
// names. A column naming a field the statement does not return is refused (EAppError)
// before a row changes; a column without a name stays empty.
void LoadGridByField(TRealGrid &grid, const DataSet &data, RowStatus status = RowStatus::Modified);
// FillGridFromQuery (app/base/GridFill.h) with the rows loaded by field name as above.
void FillGridByField(TRealGrid &grid, Query &query);

// Names the first columns after the fields of a result, in order (a column already
// named must name its own field: a different one is refused with EAppError).
void NameColumnsAfter(TCustomRealGrid &grid, const QStringList &fields);
