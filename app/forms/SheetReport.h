#pragma once

#include "ReportColumns.h"
#include "ZZP020.h"

// A sheet of figures on the landscape report: fixed cells, a line per record with its
// title, then one cell per day of a month (fields D_01 .. D_31) and the closing columns,
// in two tiers (days 1-16 over days 17-31 and the closing columns, so that a cell holds
// seven digits); over the days "m/d" above "(DAY)" for the month (a day the month lacks:
// "()"). Zeros print blank.
class TSheetReport : public TfrmZZP020
{
    Q_OBJECT

public:
    // `month` is yyyymm; `titleField` the line's title; `extras` the closing columns
    // (title, field and width), figures as the days.
    TSheetReport(const QString &formName, const QString &title, const QString &month,
                 const QString &titleField, const QList<ReportColumn> &extras = {},
                 QObject *parent = nullptr);
    // With columns before the line's title (an outlet over its measures), each printed
    // only when its value changes.
    TSheetReport(const QString &formName, const QString &title, const QString &month,
                 const QList<ReportColumn> &leads, const QString &titleField,
                 const QList<ReportColumn> &extras, QObject *parent = nullptr);

    // "hrl_NN" and "hrlD_NN" of the day columns, NN = 01 .. 31.
    TQRLabel *DayHead(int day) const;
    TQRLabel *WeekdayHead(int day) const;

    TQRBand *qrbDayHeader = nullptr;
    TQRBand *qrbSheetDetail = nullptr;
};
