#pragma once

#include "app/forms/ReportColumns.h"
#include "app/forms/ZZP020.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The closing reports of a closed business date: banded forms on the landscape report,
// each fed by qryQuery -> cdsQuery (a line per row) and qryTotal -> cdsTotal (the total
// line and the place's report name). Zeros print blank: a ratio whose divisor is zero is
// empty, and a day without business prints an empty form rather than failing.

// A name column (left aligned, printed as it stands) and a figure column (right aligned in
// `format`, zero printed blank) of a closing report; `group` is the title over a run of
// columns.
ReportColumn ClosingName(const QString &title, const QString &field, double width);
ReportColumn ClosingFigure(const QString &title, const QString &field, double width,
                           const QString &group = {}, const QString &format = QStringLiteral(",0"));

struct ClosingReportDef
{
    QString id;      // "DEP110"
    QString caption; // the report's own name under the place's
    QString title = QStringLiteral("객 실 판 매 현 황");
    QString summarisedBy;   // "SUMMARIED BY :" text, empty: none
    QString sql;            // the lines: binds ATASK_DATE, AUPJANG_CODE and the code heads
    QString totalSql;       // one row: UPJANG_NAME and the total line's fields
    bool totalLast = false; // instead, sql's last row is the total line (one reading for both)
    QList<ReportColumn> columns;
    QStringList notes;     // footnotes under the total
    bool approval = false; // the approval boxes
    QString boldField;     // a line is bold where this field holds boldValue
    QString boldValue;
    QString heading;                           // a line under the caption ("(FULL ROOM)")
    bool koreanDate = false;                   // the sales date as "yyyy년 mm월 dd일 [DAY]"
    QList<std::pair<QString, QString>> params; // code-head parameters
};

class TClosingReport : public TfrmZZP020
{
    Q_OBJECT

public:
    TClosingReport(const ClosingReportDef &def, QObject *parent = nullptr);

    // Binds the date, the place and the code heads and opens both datasets.
    void Open(const QString &taskDate, const QString &upjang);

    Query qryTotal;
    TClientDataSet cdsTotal;
    TQRLabel *qrlUpjangName = nullptr;
    TQRLabel *qrlTaskDate = nullptr;
    TQRLabel *qrlHeading = nullptr;

    const ClosingReportDef &Def() const { return m_def; }

private:
    ClosingReportDef m_def;
};

// The closing-report definitions. DEP020 is the forecasting composite's three parts.
ClosingReportDef ForecastingDef(const QString &id, const QString &exclusive, const QString &heading);
ClosingReportDef SalesSummaryDef(const QString &id); // DEP110, DEP143, DEP144, DEP145
ClosingReportDef IncomeDef();                        // DEP210
ClosingReportDef IncomeDetailDef();                  // DEP220
ClosingReportDef DailyIncomeDef();                   // DEP310

// A text on a band; a width of 0 or less follows the text.
TQRLabel *ClosingText(TQRBand *band, const QString &name, const QString &caption, double left, double top,
                      double width, const QFont &font, Qt::Alignment align = Qt::AlignLeft);

// "■ SALES DATE : yyyy-mm-dd [DAY]"
QString SalesDateCaption(const QString &date8);
