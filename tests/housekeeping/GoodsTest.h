#pragma once

// What the uniform and laundry suites share: a grid cell typed as the clerk does it and
// an inquiry's listed rows.
#include "ScreenDriver.h"

#include "app/forms/InquiryPage.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QtTest>

// A cell's text replaced as the clerk does it: a click on the cell, the new text typed, Enter.
inline void editCell(TRealGrid *grid, int col, int row, const QString &text)
{
    clickCell(grid, col, row);
    QCoreApplication::processEvents();
    typeCells({text});
}

// The listed rows of an inquiry, the fields joined by "|".
inline QStringList listed(const TInquiryPage &s, const QStringList &fields)
{
    QStringList out;
    for (int r = 0; r < s.cdsQuery.recordCount(); ++r) {
        const InquiryRow row(s.cdsQuery, r);
        QStringList cells;
        for (const QString &f : fields)
            cells << row[f];
        out << cells.join(u'|');
    }
    return out;
}

// A search field set as the clerk leaves it: a date's value, an emptied edit, or typed.
inline void setSearchField(QLineEdit *w, const QString &value)
{
    if (auto *mask = qobject_cast<TwMaskEdit *>(w))
        mask->setValue(value);
    else if (value.isEmpty())
        w->clear();
    else
        typeInto(w, value);
}
