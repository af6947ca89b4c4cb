#pragma once

#include <functional>

class DataSet;
class Query;
class TRealGrid;

// Fills a grid from a query: when the statement is not blank, (re)opens the query,
// empties the grid and appends one row per record (status 1, "changed", as the grid
// editors expect of loaded rows), cell i taking field i; then closes the query,
// recomputes the footers and focuses the grid when it can take the focus. The last
// three steps also run when opening fails; the failure then reaches the caller and the
// grid keeps the rows it had.
void FillGridFromQuery(TRealGrid &grid, Query &query);
// The same steps with the rows loaded by `load` (app/forms/GridFields: by field name).
void FillGridFromQuery(TRealGrid &grid, Query &query,
                       const std::function<void(TRealGrid &, DataSet &&)> &load);
