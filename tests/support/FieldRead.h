#pragma once

// What a screen shows, read by the field names its grids and data sets bind rather than
// by a column's place: a test says which field it compares, and a column moved on the
// screen does not change what it reads. A field the grid or the data set does not have
// fails the running test (and reads as "").
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TClientDataSet;
class TCustomRealGrid;

// One cell of a grid: the column that shows `field`, at `row`.
QString cell(const TCustomRealGrid *grid, int row, QStringView field);
// Every row of the grid, the cells of `fields` joined by "|".
QStringList fieldRows(const TCustomRealGrid *grid, const QStringList &fields);
// Every row of the grid as a map from its columns' fields to their cells (a column
// without a field is left out).
QList<QMap<QString, QString>> rowMaps(const TCustomRealGrid *grid);

// The same of a data set: an inquiry page's result, a popup's list. A data set not
// open has no rows.
QString value(const TClientDataSet &ds, int row, QStringView field);
QStringList fieldRows(const TClientDataSet &ds, const QStringList &fields);
