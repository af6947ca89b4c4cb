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
    QString key;              // "DETAIL"
    QString title;            // printed over the section, empty: none
    QString sql;              // binds ATASK_DATE / AUPJANG_CODE as it needs them
    QList<ReportColumn> columns;
    QString boldField;        // a line prints bold where this field holds 'Y'
    double headLines = 1;     // lines of the column heads (a day's date over its weekday)
    // Instead of a statement of its own: the lines (LINE_NAME) `lines` of the rows of the
    // section `linesOf`, which reads them with more
    QString linesOf;
    QStringList lines;
};

class TDailyRoomsReport : public TfrmZZP020
{
    Q_OBJECT

public:
    // `id` DEP410 .. DEP413, `date` the sales date, `upjang` the room outlet (DEP411, DEP413).
    TDailyRoomsReport(const QString &id, const QString &date, const QString &upjang = {}, QObject *parent = nullptr);

    // Runs every section's query and gathers the lines.
    void Open();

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
    QString gridSql(bool consolidated, int lines) const;

    QString m_id, m_date, m_upjang, m_month;
    QList<RoomsSection> m_sections;
    std::vector<std::unique_ptr<TClientDataSet>> m_data;
    std::vector<std::unique_ptr<Query>> m_queries;
    QStringList m_next;       // the two following months' captions
};

// The captions of a report month's day columns: "m/d" and "(DAY)", "()" for a day the
// month lacks.
QString DayHeader(const QString &month8, int day);
QString DayWeekday(const QString &month8, int day);
// The room outlets the daily rooms reports go through, by code.
QStringList RoomOutlets();
