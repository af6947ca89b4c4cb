#pragma once

// Test-side helpers that act on the popups of the lookup library the way a user does.

#include "common/Pickers.h"
#include "platform/RealGrid.h"

#include <QDialog>
#include <QTableView>
#include <QPoint>
#include <QRect>
#include <QTest>

// The first column of every row the popup's cdsQuery holds, in order.
inline QStringList listedCodes(const TClientDataSet &cds)
{
    QStringList out;
    if (!cds.active())
        return out;
    for (int r = 0; r < cds.recordCount(); ++r)
        out << cds.value(r, 0);
    return out;
}

// Double-clicks row `row` of a grid (on an empty grid, where its first row would be).
inline void doubleClickRow(TCustomRealGrid *grid, TClientDataSet &cds, int row)
{
    if (row >= 0 && row < cds.recordCount())
        cds.setRecNo(row);
    QTableView *view = grid->view();
    const QRect cell = view->visualRect(view->model()->index(qMax(row, 0), 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.isValid() ? cell.center() : QPoint(5, 5));
}

// The text of status panel 1 of a popup's status bar.
inline QString statusText(QDialog &d)
{
    auto *bar = d.findChild<TStatusBar *>(QStringLiteral("stbMessage"));
    return bar ? bar->panelText(1) : QString();
}
