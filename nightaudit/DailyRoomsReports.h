#pragma once

#include "ClosingReports.h"

#include <QList>
#include <QString>

// The daily rooms reports: forms of several sections, each section read by a query of its
// own and printed one under the other (a title line, its column heads, its lines). The
// sections' rows are gathered into cdsQuery, one printed line each (SEC the section,
// LINE 'T' title, 'H' heads, 'D' a line, 'B' a bold line), so the report pages them
// as one list.

struct RoomsSection
{
    QString key;   // "DETAIL"
    QString title; // printed over the section, empty: none
    QString sql;   // binds ATASK_DATE / AUPJANG_CODE as it needs them
    QList<ReportColumn> columns;
    QString boldField;    // a line prints bold where this field holds 'Y'
    double headLines = 1; // lines of the column heads (a day's date over its weekday)
    // Instead of a statement of its own: the lines (LINE_NAME) `lines` of the rows of the
    // section `linesOf`, which reads them with more
    QString linesOf;
    QStringList lines;
    // Instead: the market-segment grid of the report month, over every room outlet or of
    // the form's place, only its lines `lines` when given (numbered again from 1)
    enum class Grid { None, Consolidated, Place } grid = Grid::None;
};

// The market-segment grids of a sales date's daily rooms reports: the date's month and the
// next, over every room outlet and of each, read in one statement when the first form that
// prints one opens and handed to the others (each place's book is read once, not once a form).
class TSegmentGrids
{
public:
    // `date` the sales date, `outlets` the room outlets that print grids of their own.
    TSegmentGrids(const QString &date, const QStringList &outlets);

    // Whether it holds the grid of the month `month8` (yyyymm01) over every room outlet
    // (`upjang` empty) or of the place `upjang`.
    bool Holds(const QString &month8, const QString &upjang) const;
    // That grid's rows in their order: its lines `lines` (numbered again from 1), every
    // line when none given.
    std::unique_ptr<TClientDataSet> Grid(const QString &month8, const QString &upjang,
                                         const QStringList &lines);

private:
    TSegmentGrids(const QString &month8, const QString &upjang, int months);

    QString m_month;       // the first month (yyyymm01)
    int m_months;          // the months from it
    bool m_all;            // it holds the grids over every room outlet
    QStringList m_outlets; // and those of these places
    std::unique_ptr<Query> m_query;
    std::unique_ptr<TClientDataSet> m_rows;

    friend class TDailyRoomsReport;
};

class TDailyRoomsReport : public TfrmZZP020
{
    Q_OBJECT

public:
    // `id` DEP410 .. DEP413, `date` the sales date, `upjang` the room outlet (DEP411, DEP413).
    TDailyRoomsReport(const QString &id, const QString &date, const QString &upjang = {},
                      QObject *parent = nullptr);

    // Runs every section's query and gathers the lines; the market-segment grids come from
    // `grids` when it holds them (a batch of forms), else each reads its own.
    void Open(TSegmentGrids *grids = nullptr);

    // The month the market-segment grids show (yyyymm01).
    QString ReportMonth() const { return m_month; }
    // The section's own rows as its query returned them.
    const TClientDataSet *Section(const QString &key) const;

    TQRLabel *hlbTaskDate = nullptr;
    TQRLabel *hlbPrintDate = nullptr;
    TQRLabel *hlbWeather = nullptr;
    TQRLabel *hrlSubTitle = nullptr;
    TQRLabel *hlbNotClosed = nullptr; // the room outlets whose day close of the date is not done

private:
    void addSection(const RoomsSection &s);
    void layoutSections();
    QList<ReportColumn> gridColumns(const QString &nameTitle) const;
    std::unique_ptr<TClientDataSet> readGrid(const RoomsSection &s, TSegmentGrids *grids) const;

    QString m_id, m_date, m_upjang, m_month;
    QList<RoomsSection> m_sections;
    std::vector<std::unique_ptr<TClientDataSet>> m_data;
    std::vector<std::unique_ptr<Query>> m_queries;
    QStringList m_next; // the two following months' captions
};

// The captions of a report month's day columns: "m/d" and "(DAY)", "()" for a day the
// month lacks.
QString DayHeader(const QString &month8, int day);
QString DayWeekday(const QString &month8, int day);
// The room outlets the daily rooms reports go through, by code.
QStringList RoomOutlets();
