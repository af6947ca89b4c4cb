// Developer gallery of the printed forms: a list report of 40 rows over several pages
// and a parking permit, written as PDF files to look at. Not a product screen. Started
// like the client:
//   gallery-reports SERVICE DBUSER EMPNO NAME --out DIR [--upjang 1002]
// (TAVO_HOME and PGSERVICEFILE as tools/run-demo sets them; QT_QPA_PLATFORM=offscreen
// without a display).
#include "app/base/AppStartup.h"
#include "app/base/AppStyle.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/ZZD000.h"
#include "app/forms/DZP002.h"
#include "frontdesk/DAP060.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// A list report of a few generated columns.
class TfrmGalleryList : public TfrmDZP002
{
public:
    TfrmGalleryList() : TfrmDZP002(QStringLiteral("frmGalleryList"))
    {
        qrlTitle->setCaption(QStringLiteral("객실 목록"));
        AddColumn(QStringLiteral("번호"), QStringLiteral("N"), 0, 60, Qt::AlignRight);
        AddColumn(QStringLiteral("이름"), QStringLiteral("NAME"), 70, 200);
        AddColumn(QStringLiteral("금액"), QStringLiteral("AMT"), 280, 120, Qt::AlignRight,
                  QStringLiteral(",0"));
        qrlCondition->setCaption(QStringLiteral("조회조건 : 전체"));
        qrlSearchDuration->setCaption(QStringLiteral("조회기간 : 2026-03-01 ~ 2026-03-05"));
        qrlSearchSort->setCaption(QStringLiteral("정렬순서 : 번호, 이름"));
        qryQuery.setSql(QStringLiteral("SELECT N, '객실' || N AS NAME, N * 1000 AS AMT"
                                       " FROM generate_series(1, 40) N ORDER BY N"));
    }
};

// Copies a printed file to the gallery folder under its own name.
bool keep(const QString &printed, const QString &path)
{
    QFile::remove(path);
    const bool ok = !printed.isEmpty() && QFile::copy(printed, path);
    QTextStream(stdout) << (ok ? path : QStringLiteral("not written: ") + path) << '\n';
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartApplicationServices();
    QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Printed forms of the room client, as PDF files"));
    parser.addHelpOption();
    const QCommandLineOption outDir(QStringLiteral("out"), QStringLiteral("Write the PDF files into DIR."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption upjang(QStringLiteral("upjang"),
                                    QStringLiteral("Business place (default 1002)."), QStringLiteral("CODE"),
                                    QStringLiteral("1002"));
    parser.addOptions({outDir, upjang});
    parser.addPositionalArgument(QStringLiteral("SERVICE DBUSER EMPNO NAME"),
                                 QStringLiteral("as the launcher passes them"));
    parser.process(app);
    if (!parser.isSet(outDir))
        parser.showHelp(1);
    EnsureHouseFonts();

    TfrmZZD000 dataModule;
    dataModule.DataModuleCreate(parser.positionalArguments());
    if (!dataModule.dbsDB.connected())
        return 1;
    CurUpjangCode = parser.value(upjang);
    LaserPrinterName = PdfPrinterName;
    const QDir dir(parser.value(outDir));
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << dir.path() << '\n';
        return 1;
    }

    TfrmGalleryList report;
    report.cdsQuery.open();
    bool ok = keep(report.Print(), dir.filePath(QStringLiteral("list.pdf")));
    TCarInfo car;
    car.CAR_NO = QStringLiteral("12가3456");
    car.TEL_NO = QStringLiteral("010-1111-2222");
    car.PRINT_YN = QStringLiteral("Y");
    const QStringList permits =
        PrintParkingPermits(QStringLiteral("05101"), QStringLiteral("20260131"), QStringLiteral("20260202"),
                            QStringLiteral("김직원"), {car});
    ok = keep(permits.value(0), dir.filePath(QStringLiteral("permit.pdf"))) && ok;
    return ok ? 0 : 1;
}
