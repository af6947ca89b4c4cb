#pragma once

#include <QString>

class QAbstractItemModel;
class QWidget;

// Saves a grid's rows as a spreadsheet file in the classic record format (BIFF), which
// spreadsheet programs read without any automation: the title in row 0, the column
// titles in row 2, the rows from row 3. A column's kind and display format come from
// the model's header data (platform/GridRoles.h).
//
// With `ask` a save dialog (owned by `dialogParent`) chooses the name, `fileName`
// preset. Returns the path written, or an error text starting with "^". Shows no box.
QString SaveGridToXls(const QAbstractItemModel &model, const QString &title, bool ask,
                      const QString &fileName, QWidget *dialogParent = nullptr);
