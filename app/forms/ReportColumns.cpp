/*
 * Places columns side by side in one pass that also records the summed columns and merges
 * neighbouring columns of one group into runs.
 */
#include "ReportColumns.h"

#include <QtGlobal>

ReportColumnLayout LayOutColumns(const QList<ReportColumn> &columns, double page, double mostStretch)
{
    ReportColumnLayout layout;
    double given = 0;
    int fills = 0;
    for (const ReportColumn &c : columns) {
        if (c.width > 0)
            given += c.width;
        else
            ++fills;
    }
    double fill = 0;
    // Zero-width columns split what the others leave, never below zero, and the others keep scale
    // 1: widths 100, 0, 0 on a page of 300 give 100 each.
    if (page > 0 && fills > 0)
        fill = qMax(0.0, page - given) / fills;
    else if (page > 0 && given > 0)
        layout.scale = qMin(mostStretch, page / given);

    double left = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const ReportColumn &c = columns[i];
        const double width = c.width > 0 ? c.width * layout.scale : fill;
        layout.lefts << left;
        layout.widths << width;
        if (c.summed)
            layout.sums << i;
        if (!c.group.isEmpty()) {
            if (i > 0 && columns[i - 1].group == c.group) {
                layout.groups.last().count += 1;
                layout.groups.last().width += width;
            } else {
                layout.groups << ReportGroupRun{c.group, i, 1, left, width};
            }
        }
        left += width;
    }
    layout.right = left;
    return layout;
}
