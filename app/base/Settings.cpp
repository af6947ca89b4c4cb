/*
 * Keeps the workstation's settings in an ini file under AppDir. LoadWorkstationSettings seeds a
 * missing or old file with placeholder defaults, then ReadWorkstationSettings copies the values
 * into the session globals, which AreSettingsValid checks against the database and the installed
 * printers. Printer choices work on one list, the system printers followed by PdfPrinterName, so
 * an index from SelectPrinter can feed SetupPrinter. A test can replace the system list through
 * SetSystemPrinterSource. AppDir must be set before any path here is built.
 */
#include "Settings.h"

#include "MessageBoxes.h"
#include "Modal.h"
#include "Session.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString ENV = QStringLiteral("ENV");
const QString PRT = QStringLiteral("PRT");
const QString PAD = QStringLiteral("PAD");

struct DefaultValue
{
    QString section, key, value;
};

// What a new workstation starts with; all but CHANGE_DONG fail the rule, so the dialog
// opens at the first start.
const DefaultValue kDefaults[] = {
    {ENV, QStringLiteral("UPJANG"), QStringLiteral("****")},
    {ENV, QStringLiteral("DONG"), QStringLiteral("**")},
    {ENV, QStringLiteral("RFEncNo"), QStringLiteral("**")},
    {ENV, QStringLiteral("CHANGE_DONG"), QStringLiteral("1")},
    {PRT, QStringLiteral("TSP800"), QStringLiteral("TSP800")},
    {PRT, QStringLiteral("LASER"), QStringLiteral("printer")},
    {PAD, QStringLiteral("SIGNPADPORT"), QStringLiteral("0")},
};

// Empty until a test installs a source; until then the platform's printer list is used.
std::function<QStringList()> &systemPrinterSource()
{
    static std::function<QStringList()> source;
    return source;
}

QStringList systemPrinterNames()
{
    return systemPrinterSource() ? systemPrinterSource()() : QPrinterInfo::availablePrinterNames();
}

// A sign-pad port that is not a number counts as none.
int portNumber(const QString &text)
{
    bool ok = false;
    // Trimmed and read in base 10: " 3 " gives 3, while an empty or non-numeric text gives 0, the
    // no-pad value.
    const int port = text.trimmed().toInt(&ok, 10);
    return ok ? port : 0;
}

bool isBuildingOf(const QString &upjang, const QString &dong)
{
    // True when the lookup finds a name for this business place and building pair.
    return !LookupText(QStringLiteral("SELECT DONG_SHORT_NAME FROM DZ021MS"
                                      " WHERE UPJANG_CODE = :AUPJANG_CODE AND DONG_GUBUN = :ADONG_GUBUN"),
                       {{u"AUPJANG_CODE", upjang}, {u"ADONG_GUBUN", dong}})
                .isEmpty();
}

QString newPdfFile()
{
    const QString folder = PdfFolder();
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString file = QDir(folder).filePath(stamp + QStringLiteral(".pdf"));
    // If the millisecond stamp is already taken, -2, -3 and so on are appended until the name is
    // free.
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(stamp).arg(n));
    return file;
}

} // namespace

QString SettingsFilePath()
{
    // AppDir already ends with a separator, so the file name is appended directly.
    return AppDir + QStringLiteral("Tavo_D.ini");
}

QString ReadIniString(const QString &section, const QString &key, const QString &def)
{
    return IniFile(SettingsFilePath()).readString(section, key, def);
}

bool ReadIniBool(const QString &section, const QString &key, bool def)
{
    bool ok = false;
    // A missing or non-numeric value gives def; any nonzero number, for example 2, counts as true.
    const int v = ReadIniString(section, key).toInt(&ok, 10);
    return ok ? v != 0 : def;
}

bool WriteIniString(const QString &section, const QString &key, const QString &value)
{
    return IniFile(SettingsFilePath()).writeString(section, key, value);
}

bool WriteIniBool(const QString &section, const QString &key, bool value)
{
    return WriteIniString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void LoadWorkstationSettings()
{
    // A file without CHANGE_DONG is missing or from an old version: its settings start
    // over. Other sections (the role, the PDF folder) stay.
    if (ReadIniString(ENV, QStringLiteral("CHANGE_DONG")).isEmpty()) {
        IniFile ini(SettingsFilePath());
        // Every default is written, replacing whatever those keys held.
        for (const DefaultValue &d : kDefaults)
            ini.writeString(d.section, d.key, d.value);
    }
    // Read only here, so a later ReadWorkstationSettings leaves ChangeDongAllowed as it was
    // loaded.
    ChangeDongAllowed = ReadIniBool(ENV, QStringLiteral("CHANGE_DONG"), false);
    ReadWorkstationSettings();
}

void ReadWorkstationSettings()
{
    const IniFile ini(SettingsFilePath());
    CurUpjangCode = ini.readString(ENV, QStringLiteral("UPJANG"));
    CurDongCode = ini.readString(ENV, QStringLiteral("DONG"));
    RfEncoderNo = ini.readString(ENV, QStringLiteral("RFEncNo"));
    ReceiptPrinterName = ini.readString(PRT, QStringLiteral("TSP800"));
    LaserPrinterName = ini.readString(PRT, QStringLiteral("LASER"));
    // An absent key reads as 0, meaning no sign pad.
    SignPadPort = portNumber(ini.readString(PAD, QStringLiteral("SIGNPADPORT"), QStringLiteral("0")));
}

bool AreSettingsValid()
{
    // The placeholder codes fail here, as does any code whose name lookup comes back empty.
    if (CurUpjangCode.isEmpty() || CurUpjangCode == QLatin1String("****") ||
        GetUpjangName(CurUpjangCode, false).isEmpty())
        return false;
    // The building must be one of this business place's: a building of another one
    // would pass here and then fail loading the business place at every start.
    if (CurDongCode.isEmpty() || CurDongCode == QLatin1String("**") ||
        !isBuildingOf(CurUpjangCode, CurDongCode))
        return false;
    // Only the placeholder is refused; an empty encoder number passes.
    if (RfEncoderNo == QLatin1String("**"))
        return false;
    // Names compare case-insensitively, and PdfPrinterName always counts as installed.
    if (!IsInstalledPrinter(ReceiptPrinterName) || !IsInstalledPrinter(LaserPrinterName))
        return false;
    // Port 0 is the dialog's "없 음": a workstation without a sign pad is set up.
    return SignPadPort >= 0 && SignPadPort <= 32;
}

// ---- Printers ----

QString PdfFolder()
{
    // An empty value gives AppDir's PDF folder; a relative value such as out becomes AppDir + out.
    const QString folder = ReadIniString(PRT, QStringLiteral("PDF_FOLDER"));
    if (folder.isEmpty())
        return AppDir + QStringLiteral("PDF");
    return QDir::isAbsolutePath(folder) ? folder : AppDir + folder;
}

QStringList InstalledPrinterNames()
{
    QStringList names = systemPrinterNames();
    // Removing it first leaves exactly one copy, at the end, even when the system lists a printer
    // of that name.
    names.removeAll(PdfPrinterName);
    names << PdfPrinterName;
    return names;
}

void SetSystemPrinterSource(std::function<QStringList()> source)
{
    systemPrinterSource() = std::move(source);
}

bool IsInstalledPrinter(const QString &name)
{
    return !name.isEmpty() && InstalledPrinterNames().contains(name, Qt::CaseInsensitive);
}

int SelectPrinter(const QString &name)
{
    const QStringList names = InstalledPrinterNames();
    // The first name containing the text wins, case-sensitively, so a partial name can select a
    // printer.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].contains(name, Qt::CaseSensitive))
            return i;
    // Any name other than ReceiptPrinterName gets the laser message.
    ShowErrorDialog(name == ReceiptPrinterName ? QStringLiteral("영수증 프린터 정보가 정확하지 않습니다.")
                                               : QStringLiteral("레이져 프린터 정보가 정확하지 않습니다."));
    return -1;
}

QString SetupPrinter(QPrinter &printer, int index)
{
    const QStringList names = InstalledPrinterNames();
    QString name = names.value(index);
    // A negative index, as SelectPrinter's failure gives, picks the system default when it is
    // listed, else the first system printer, else the PDF route.
    if (index < 0) {
        const QStringList system = systemPrinterNames();
        const QString preferred = QPrinterInfo::defaultPrinterName();
        name = system.contains(preferred) ? preferred : system.value(0, PdfPrinterName);
    }
    // A real printer gets an empty return; only the PDF route returns the new file's path.
    if (name != PdfPrinterName) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
        return {};
    }
    const QString file = newPdfFile();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return file;
}

// ---- Role file ----

QString RoleFilePath()
{
    // Named after the executable's base name: prog.exe in AppDir gives AppDir + prog.ini.
    return AppDir + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
           QStringLiteral(".ini");
}

RoleInfo ReadRoleFile()
{
    const IniFile ini(RoleFilePath());
    const QString section = QStringLiteral("Role");
    bool ok = false;
    RoleInfo role;
    // A missing or non-numeric Type reads as 0.
    role.type = ini.readString(section, QStringLiteral("Type")).toInt(&ok, 10);
    if (!ok)
        role.type = 0;
    role.code = ini.readString(section, QStringLiteral("Code"));
    role.name = ini.readString(section, QStringLiteral("Name"));
    return role;
}
