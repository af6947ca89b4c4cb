#pragma once

#include "platform/ClientDataSet.h"
#include "platform/Query.h"
#include "platform/QuickReport.h"

#include <QObject>

// The report form every printed list is built on: an A4 portrait report with its title
// block and page footer (date, page, program id, the resort's logo and name), fed by the
// chain qryQuery -> cdsQuery. A printing screen creates the form for one print, fills
// the header labels, hands over its statement (CopyQuery), opens cdsQuery, previews or
// prints and frees the form.
class TfrmZZP010 : public QObject
{
    Q_OBJECT

public:
    // `formName` is the form's name ("frmDBP010"); the program id is taken from it.
    explicit TfrmZZP010(const QString &formName = QStringLiteral("frmZZP010"), QObject *parent = nullptr);
    ~TfrmZZP010() override;

    QString programId() const { return objectName().mid(3); }

    // The statement text and the parameter values of a screen's query.
    void CopyQuery(Query &from);
    // The preview window (through RunModal); printing from it goes where the user chooses.
    void Preview();
    // Prints on the workstation's report printer (the default printer when it is not
    // found). Returns the file written by the PDF printer, empty for a real printer.
    QString Print();

    TQuickRep *qrpReport = nullptr;
    TQRBand *qrbHeader = nullptr;
    TQRShape *qrsTitle = nullptr;
    TQRShape *qrsTitleShadow = nullptr;
    TQRLabel *qrlTitle = nullptr;
    TQRLabel *qrlCondition = nullptr;
    TQRBand *qrbFooter = nullptr;
    TQRLabel *qrlDateLabel = nullptr;
    TQRLabel *qrlDate = nullptr;
    TQRLabel *qrlPageCurrent = nullptr;
    TQRLabel *qrlPageSlash = nullptr;
    TQRLabel *qrlPageTotal = nullptr;
    TQRLabel *qrlProgramID = nullptr;
    TQRImage *qriLogo = nullptr;
    TQRLabel *qrlCompany = nullptr;
    TQRLabel *qrlCompanyEng = nullptr;

    Query qryQuery;
    TClientDataSet cdsQuery;

protected:
    virtual void FormCreate();
    // Runs before every print and preview; empty here.
    virtual void qrpReportBeforePrint() {}
    // Places the title block and the footer across the page's width (after a change of
    // orientation or fonts).
    void ArrangeBands();

private:
    // The title's box as wide as its caption (within the page), centred.
    void ArrangeTitle();
};

// Prints a report on the workstation's report printer (LaserPrinterName; the default
// printer, after SelectPrinter's error box, when it is not found). Returns the file the
// PDF printer wrote, empty for a real printer.
QString PrintOnReportPrinter(TQuickRep &report);

// The resort's logo printed in the page footer: "ReportLogo.png" in the program folder.
// A missing or unreadable picture prints nothing.
QString ReportLogoPath();
