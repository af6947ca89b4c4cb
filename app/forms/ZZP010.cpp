/*
 * Builds the report form in code. The constructor creates the report with its title band and page
 * footer, lays them out, then calls FormCreate to caption the program id. ArrangeTitle fits the
 * title's font and box to the caption, and it runs again before each print, so a caption set after
 * construction still fits. ArrangeBands places the condition label and the footer from the page's
 * content width. The report reads cdsQuery, which reads qryQuery; CopyQuery fills qryQuery from a
 * screen's query, and Preview and Print both set up their printer from the report before printing.
 */
#include "ZZP010.h"

#include "app/base/Dispatch.h"
#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "platform/Colors.h"

#include <QFontMetricsF>
#include <QPrintPreviewDialog>
#include <QPrinter>

QString ReportLogoPath()
{
    return AppDir + QStringLiteral("ReportLogo.png");
}

// qryQuery uses the database of frmZZD000, or none when that form does not exist at construction.
TfrmZZP010::TfrmZZP010(const QString &formName, QObject *parent)
    : QObject(parent), qryQuery(frmZZD000 ? &frmZZD000->dbsDB : nullptr)
{
    setObjectName(formName);
    cdsQuery.setObjectName(QStringLiteral("cdsQuery"));
    cdsQuery.setQuery(&qryQuery);

    qrpReport = new TQuickRep(this);
    qrpReport->setDataSet(&cdsQuery);
    // An empty result still prints, so the title and footer appear even without rows.
    qrpReport->setPrintIfEmpty(true);
    // the title's box follows the title as it prints: a screen may word it after the layout
    qrpReport->BeforePrint = [this] {
        ArrangeTitle();
        // The title is arranged before the descendant's hook runs, so a caption the hook sets is
        // only measured at the next print.
        qrpReportBeforePrint();
    };

    qrbHeader = new TQRBand(qrpReport, QStringLiteral("qrbHeader"), TQRBand::Type::Title, 80);
    qrsTitleShadow = new TQRShape(qrbHeader, QStringLiteral("qrsTitleShadow"), TQRShape::Shape::Rectangle);
    qrsTitleShadow->setBrush(ToQColor(clGray));
    qrsTitleShadow->setPen(ToQColor(clGray));
    qrsTitle = new TQRShape(qrbHeader, QStringLiteral("qrsTitle"), TQRShape::Shape::Rectangle);
    qrsTitle->setBrush(ToQColor(10930928));
    qrlTitle = new TQRLabel(qrbHeader, QStringLiteral("qrlTitle"), QStringLiteral("제목"));
    qrlTitle->setAlignment(Qt::AlignHCenter);
    qrlTitle->setAlignToBand(true);
    qrlCondition = new TQRLabel(qrbHeader, QStringLiteral("qrlCondition"));
    qrlCondition->setFont(ReportFont(QStringLiteral("굴림"), 10));
    qrlCondition->setWordWrap(true);

    // The footer band is 40 high, and ArrangeBands places every footer line from that same 40, so
    // the two must change together.
    qrbFooter = new TQRBand(qrpReport, QStringLiteral("qrbFooter"), TQRBand::Type::PageFooter, 40);
    qrlDateLabel = new TQRLabel(qrbFooter, QStringLiteral("qrlDateLabel"), QStringLiteral("Date :"));
    qrlDate = new TQRLabel(qrbFooter, QStringLiteral("qrlDate"));
    qrlDate->setSource(TQRLabel::Source::PrintDateTime);
    qrlPageCurrent = new TQRLabel(qrbFooter, QStringLiteral("qrlPageCurrent"));
    qrlPageCurrent->setSource(TQRLabel::Source::PageNumber);
    qrlPageCurrent->setAlignment(Qt::AlignRight);
    qrlPageSlash = new TQRLabel(qrbFooter, QStringLiteral("qrlPageSlash"), QStringLiteral("/"));
    qrlPageTotal = new TQRLabel(qrbFooter, QStringLiteral("qrlPageTotal"));
    // Left open by the forms: here the number of pages of the print.
    qrlPageTotal->setSource(TQRLabel::Source::PageCount);
    qrlProgramID = new TQRLabel(qrbFooter, QStringLiteral("qrlProgramID"));
    qriLogo = new TQRImage(qrbFooter, QStringLiteral("qriLogo"));
    qriLogo->setPicture(QImage(ReportLogoPath()));
    qrlCompany = new TQRLabel(qrbFooter, QStringLiteral("qrlCompany"), QStringLiteral("타보리조트"));
    qrlCompany->setBold(true);
    qrlCompanyEng = new TQRLabel(qrbFooter, QStringLiteral("qrlCompanyEng"), QStringLiteral("TAVO RESORT"));

    ArrangeBands();
    FormCreate();
}

TfrmZZP010::~TfrmZZP010() = default;

void TfrmZZP010::FormCreate()
{
    // The form name without its first three letters: "frmDBP010" prints as "DBP010".
    qrlProgramID->setCaption(programId());
}

void TfrmZZP010::ArrangeTitle()
{
    const double width = qrpReport->contentRect().width();
    // a title wider than its box on the page (a place's long name before the report's)
    // prints smaller; the box keeps its height
    QFont font = ReportFont(QStringLiteral("굴림"), 14, true);
    const double titleHeight = QFontMetricsF(font).height() + 10;
    // Steps the size down one pixel at a time until the caption plus 2 fits within the width less
    // 40, stopping at 1; on a 700-wide page the caption must print within 658.
    while (font.pixelSize() > 1 && PrintedWidth(font, qrlTitle->caption()) + 2 > width - 40)
        font.setPixelSize(font.pixelSize() - 1);
    qrlTitle->setFont(font);
    // The box is the caption's advance plus 80, at least 260 and at most the page width: a
    // 300-wide caption on a 700-wide page gives a 380 box starting at 160.
    const double titleWidth =
        qMin(width, qMax(260.0, QFontMetricsF(qrlTitle->font()).horizontalAdvance(qrlTitle->caption()) + 80));
    const double titleLeft = (width - titleWidth) / 2;
    // The shadow is offset 4 right and 4 down from the box, so it shows along the box's right and
    // bottom edges.
    qrsTitleShadow->setGeometry(titleLeft + 4, 8, titleWidth, titleHeight);
    qrsTitle->setGeometry(titleLeft, 4, titleWidth, titleHeight);
    // The label spans the full width and centres its text, so it lines up with the centred box
    // without an offset of its own; it starts 5 below the box's top.
    qrlTitle->setGeometry(0, 9, width, titleHeight - 10);
}

void TfrmZZP010::ArrangeBands()
{
    const double width = qrpReport->contentRect().width();
    ArrangeTitle();
    const double titleHeight = qrsTitle->geometry().height();
    // The condition label starts 12 below the title box's bottom (the box starts at 4), two lines
    // tall so wrapped criteria get a second line.
    qrlCondition->setGeometry(0, titleHeight + 16, width, QFontMetricsF(qrlCondition->font()).height() * 2);

    // footer: date on the left, page in the middle, program id, logo and name on the right
    const double line = QFontMetricsF(qrlDate->font()).height();
    // The footer line sits 6 above the band's bottom: with a 14-high line it starts at 20.
    const double y = 40 - line - 6;
    qrlDateLabel->setGeometry(0, y, 0, line);
    // The date starts 6 past the printed width of the date label.
    qrlDate->setGeometry(
        PrintedWidth(qrlDateLabel->font(), qrlDateLabel->caption(), qrlDateLabel->paperPixels()) + 6, y, 0,
        line);
    // The current page ends 6 left of the centre, just before the slash at centre-2, and the total
    // starts 8 right of the centre.
    qrlPageCurrent->setGeometry(width / 2 - 46, y, 40, line);
    qrlPageSlash->setGeometry(width / 2 - 2, y, 0, line);
    qrlPageTotal->setGeometry(width / 2 + 8, y, 0, line);
    // as wide as they print: their sizes are given in points
    const double engWidth =
        PrintedWidth(qrlCompanyEng->font(), qrlCompanyEng->caption(), qrlCompanyEng->paperPixels()) + 2;
    const double nameWidth =
        PrintedWidth(qrlCompany->font(), qrlCompany->caption(), qrlCompany->paperPixels()) + 2;
    // Both company lines start at the same x, the wider width in from the right edge, so they
    // align with each other and the wider one ends at the margin.
    const double textWidth = qMax(engWidth, nameWidth);
    const double nameHeight = QFontMetricsF(qrlCompany->font()).height();
    const double engHeight = QFontMetricsF(qrlCompanyEng->font()).height();
    // The two name lines stack upward from 2 above the band's bottom, with the English line
    // lowest.
    qrlCompany->setGeometry(width - textWidth, 40 - nameHeight - engHeight - 2, 0, nameHeight);
    qrlCompanyEng->setGeometry(width - textWidth, 40 - engHeight - 2, 0, engHeight);
    // The 32-square logo ends 4 left of the names, 4 below the band's top.
    qriLogo->setGeometry(width - textWidth - 36, 4, 32, 32);
    // The program id's right-aligned 80-wide box ends 44 left of the names, 8 left of the logo.
    qrlProgramID->setGeometry(width - textWidth - 44 - 80, y, 80, line);
    qrlProgramID->setAlignment(Qt::AlignRight);
}

void TfrmZZP010::CopyQuery(Query &from)
{
    qryQuery.setSql(from.sql());
    // The statement is set first, so paramNames lists the copied statement's parameters; each is
    // bound from the source's parameter of that name, and one the source lacks is not bound here.
    for (const QString &name : qryQuery.paramNames())
        if (Param *p = from.findParam(name))
            qryQuery.bind(name, p->value());
}

void TfrmZZP010::Preview()
{
    QPrinter printer(QPrinter::HighResolution);
    qrpReport->setupPrinter(printer);
    QPrintPreviewDialog dialog(&printer);
    dialog.setObjectName(QStringLiteral("frmPreview"));
    dialog.setWindowTitle(qrlTitle->caption());
    dialog.resize(1000, 760);
    // The dialog asks for pages on every repaint and may hand over the printer chosen in it, so
    // each request sets that printer up from the report again, inside RunAction.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        RunAction([&] {
            qrpReport->setupPrinter(*target);
            qrpReport->print(*target);
        });
    });
    RunModal(dialog);
}

QString TfrmZZP010::Print()
{
    return PrintOnReportPrinter(*qrpReport);
}

QString PrintOnReportPrinter(TQuickRep &report)
{
    const int index = SelectPrinter(LaserPrinterName);
    QPrinter printer(QPrinter::HighResolution);
    // The report's own setup is applied after SetupPrinter, so its settings are the last ones set
    // on the printer.
    const QString file = SetupPrinter(printer, index);
    report.setupPrinter(printer);
    report.print(printer);
    return file;
}
