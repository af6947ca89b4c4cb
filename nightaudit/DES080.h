#pragma once

#include "app/forms/InquiryPage.h"
#include "platform/Query.h"

#include <memory>
#include <vector>

class QLabel;
class TRealGrid;
class TSheetReport;

// "2 Months Forecast": per outlet and day of the business date's month and of the next
// one, the rooms on the book, the expected revenue and average rate, the occupancy and
// the expected arrivals and departures, with the month's TOTAL column and a TOTAL
// outlet. The days already closed come from the day close's aggregates, the days to come
// from the room-inventory forecast and the reservations. DES081 is the same screen
// printing the current month only.
class TfrmDES080 : public TInquiryPage
{
    Q_OBJECT

public:
    explicit TfrmDES080(bool currentMonthOnly = false, QWidget *parent = nullptr);

    // The second month's grid and its query.
    TRealGrid *rgrGrid1 = nullptr;
    Query qryQuery1;
    // The dates of the two months' queries (the business date, and a month later).
    QString FirstDate, SecondDate;
    // The parts the last print sent as one job, and the file the PDF printer wrote.
    QStringList LastReports;
    // Under the grids, and under the last part printed: what the days to come count,
    // where the daily rooms report counts the same nights otherwise.
    QLabel *lblForecastNote = nullptr;
    static const QStringList ForecastNotes;

    // The statement of one month: measures per outlet and day, the outlets' TOTAL and
    // the month's TOTAL column; its day items stand where "/*days*/" is.
    static QString MonthSql();
    // The 31 day columns of the month of `date8`, titled "m/d" and the weekday, blank
    // for the days the month lacks.
    static QList<InquiryRunColumn> DayColumns(const QString &date8);
    // The parts of the printed composite, read: DEP080 (both months, all outlets and the
    // total) or, for the current month only, DEP100 (the main hotel, the family hotel by
    // membership kind, the other hotels and the total).
    std::vector<std::unique_ptr<TSheetReport>> CreateParts();

protected:
    void FormCreate() override;
    void bbtSearchClick() override;
    // The composite's parts as one job.
    void bbtPrintClick() override;
    void BindCriteria(Query &query) override;

private:
    bool m_currentOnly;
};
