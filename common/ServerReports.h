#pragma once

#include "app/forms/ReportColumns.h"

#include <QDialog>
#include <QList>
#include <QWidget>

class CodeField;
class QLabel;
class QPushButton;
class QToolButton;
class TRdviewer40;
class TwEdit;
class TwLabel;
class TwMaskEdit;
class TRealGrid;

// How a report-server window writes its parameter string.
enum class ServerReportParams {
    PlaceDate,       // "/rv  AUPJANG_CODE[p] ATASK_DATE[d] /reditmode" (no space on a search)
    TaskDate,        // "/rv  ATASK_DATE[d] /reditmode"
    SaleAndTaskDate, // "/rv   ASALE_DATE[d]ATASK_DATE[d] /reditmode"
    PlainDate,       // "/rp  [d]"
    DateRange,       // "/rv  ATASK_DATE[d1] ATASK_DATE2[d2] /reditmode"
};

// The report-server windows: each shows one report of the report server in the viewer,
// for a date or two (and a business place). A table of these describes a subsystem's
// windows; a window is "frm" + its program id.
struct ServerReportWindow
{
    const char *programId;
    const char *caption;
    const char *file; // the report file on the server
    bool place;       // a business-place field shown
    bool buttons;     // 조회, 출력 and 종료 shown
    bool fit;         // the viewer fits the page at creation
    bool fitOnSearch; // ... and after each search
    ServerReportParams params = ServerReportParams::PlaceDate;
    bool oneMonth = false; // a range inside one month, opening on the business month
};

class TfrmDESViewer : public QWidget
{
    Q_OBJECT

public:
    TfrmDESViewer(const ServerReportWindow &window, QWidget *parent = nullptr);

    // The strings the window sends: at creation, and on 조회.
    QString CreationParams() const;
    QString SearchParams() const;
    QString ReportUrl() const;

    void BitBtn1Click();    // 조회
    QString BitBtn2Click(); // 출력: the file printed to, when the printer writes one
    void BitBtn3Click();    // 종료
    void Btn_upjangClick();

    TwMaskEdit *medSaleDate = nullptr;
    TwMaskEdit *medSaleDate2 = nullptr; // the range windows only
    QLabel *lblUpjang = nullptr;
    TwEdit *Edt_Upjang = nullptr;
    TwLabel *Pnl_upjang = nullptr;
    QToolButton *Btn_upjang = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    TRdviewer40 *Rdviewer401 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void openReport(const QString &params);
    const ServerReportWindow &m_window;
    CodeField *m_place = nullptr;
    bool m_opened = false;
};

// "객실 업장 조회": the room business places (codes "100..."); double-click picks.
class TfrmDEI510 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDEI510(QWidget *owner = nullptr);
    QString code() const;
    QString name() const;

    TRealGrid *rgrGrid = nullptr;
    QPushButton *bbtClose = nullptr;
};

// The picker; true on OK with the chosen code and name.
bool PickRoomUpjang(QString &code, QString &name);

// Our own layout of a server report: a titled list of one statement's rows with a
// summary of its number columns. A text column, and a number column (right-aligned and
// grouped, summed in the summary unless told not).
ReportColumn ServerReportText(const char *title, const char *field, double width);
ReportColumn ServerReportNumber(const char *title, const char *field, double width, bool summed = true);

// The line a report over the room outlets' day close prints when one of them has not
// closed a date of the range: "* 일마감 미완료 영업장 : " and their names (with the count
// of such dates over a range longer than one day); empty when every one has closed.
QString UnclosedOutletsLine(const QString &from, const QString &to);

struct ServerReportLayout
{
    const char *file;
    const char *title;
    bool place; // the statement takes the place (AUPJANG_CODE) after its dates
    const char *sql;
    QList<ReportColumn> columns;
    // the parameters holding the dates, bound first ($1, $2); "1" is the first unnamed one
    const char *date = "ATASK_DATE";
    const char *date2 = nullptr;
    bool landscape = true;
    // the figures are the day close's: the outlets that have not closed are named
    bool dayClose = false;
};

// Registers each layout with the report viewer under its file name; the list lives on.
void RegisterServerReportLayouts(const QList<ServerReportLayout> &layouts);
