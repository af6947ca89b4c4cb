#pragma once

#include <QList>
#include <QString>

#include <limits>

// One column of a printed list: its title, the field it prints, its width in design
// pixels, how its text is aligned and formatted, the title over a run of columns
// (`group`) and whether the summary sums it.
struct ReportColumn
{
    QString title;
    QString field;
    double width = 80;
    Qt::Alignment align = Qt::AlignLeft;
    QString format; // display format: ",0", "9999-99-99"
    QString group;
    bool summed = false;
};

// A run of neighbouring columns under one group title.
struct ReportGroupRun
{
    QString title;
    int first = 0; // the run's first column
    int count = 0;
    double left = 0;
    double width = 0;
};

// Where the columns land on a band, from its left edge.
struct ReportColumnLayout
{
    double scale = 1;     // the widths as drawn over the widths as given
    QList<double> lefts;  // a column's left edge
    QList<double> widths; // a column's width as drawn
    double right = 0;     // the right edge of the last column
    QList<ReportGroupRun> groups;
    QList<int> sums; // the summed columns, left to right

    bool grouped() const { return !groups.isEmpty(); }
};

// Lays the columns out side by side. With a `page` width the widths are scaled to span
// it, a narrow set stretched at most `mostStretch` times; without one they are drawn as
// given. Columns of width 0 share what the others leave of the page, the rest drawn as
// given.
ReportColumnLayout LayOutColumns(const QList<ReportColumn> &columns, double page = 0,
                                 double mostStretch = std::numeric_limits<double>::infinity());
