/*
 * Loads a query's rows into a grid through a loader callback, by default appending them as
 * Modified. The query is reopened and its data moved into the loader, and the finishing step
 * (close, footer recount, focus) runs on success and before a failure is rethrown.
 */
#include "GridFill.h"

#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"

void FillGridFromQuery(TRealGrid &grid, Query &query)
{
    FillGridFromQuery(grid, query,
                      [](TRealGrid &g, DataSet &&rows) { g.loadRows(std::move(rows), RowStatus::Modified); });
}

void FillGridFromQuery(TRealGrid &grid, Query &query,
                       const std::function<void(TRealGrid &, DataSet &&)> &load)
{
    // A blank statement returns before the grid or the query is touched.
    if (query.sql().trimmed().isEmpty())
        return;
    auto finish = [&] {
        query.close();
        if (grid.footerVisible())
            grid.recalcFooters();
        if (grid.isVisible() && grid.isEnabled() && grid.focusPolicy() != Qt::NoFocus)
            grid.setFocus();
    };
    try {
        query.close();
        query.open();
        load(grid, std::move(query.data())); // the query is closed next
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
