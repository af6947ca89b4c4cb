#include "GridFill.h"

#include "app/base/Dispatch.h"
#include "app/base/MessageBoxes.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"

void FillGridFromQuery(TRealGrid &grid, Query &query)
{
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
        grid.loadRows(std::move(query.data()), RowStatus::Modified); // the query is closed next
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
