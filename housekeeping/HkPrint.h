#pragma once

#include "app/forms/ReportColumns.h"

#include <QString>

class TfrmDZP002;

// One column of a housekeeping sheet: a caption over a run of columns (`group`, empty for
// none), its own title, the field it prints (a blank field for boxes filled in by hand) and
// its share of the page's width.
ReportColumn SheetBox(const char *group, const char *title, const char *field, double width);

// Lays the columns out across the page on a list report with a two-line head (group
// captions over their columns) and ruled boxes on every line, so the sheet can be filled
// in by hand.
void LayOutSheet(TfrmDZP002 &report, const QList<ReportColumn> &columns);

// Starts a new page whenever `field` changes (the maid's log: one floor per page).
void NewPageOn(TfrmDZP002 &report, const QString &field);
