#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

// Workstation settings: "Tavo_D.ini" in the program folder holds the business place and
// building this workstation works for, its printers, its sign-pad port and key-card
// encoder. Every access opens the file, reads or writes and closes it again; keys and
// sections match without regard to case.
//
//   [ENV]  UPJANG, DONG, RFEncNo, CHANGE_DONG      -> CurUpjangCode, CurDongCode,
//   [PRT]  TSP800, LASER, PDF_FOLDER                  RfEncoderNo, ChangeDongAllowed,
//   [PAD]  SIGNPADPORT                                ReceiptPrinterName, LaserPrinterName,
//                                                     SignPadPort

QString SettingsFilePath();

QString ReadIniString(const QString &section, const QString &key, const QString &def = {});
// "0" is false, any other number true; a missing or non-numeric value gives `def`.
bool ReadIniBool(const QString &section, const QString &key, bool def);
// False when the file could not be written.
bool WriteIniString(const QString &section, const QString &key, const QString &value);
bool WriteIniBool(const QString &section, const QString &key, bool value);

// The main window's creation step: a file without "CHANGE_DONG" (missing, or written by
// an old version) gets the defaults, then every key is read into the session values.
void LoadWorkstationSettings();
// Reads the settings again after the dialog or a business-place switch (all keys but
// CHANGE_DONG).
void ReadWorkstationSettings();
// The business place is a room outlet in use, the building one of its buildings, the
// encoder chosen, both printers installed and the sign-pad port 0 (none) to 32.
bool AreSettingsValid();
// The program's start checks them with CheckWorkstationSettings (shell/DZP999.h).

// ---- Printers ----

// The printer every workstation has: it writes each report as a PDF file into the
// folder [PRT] PDF_FOLDER (default: the folder "PDF" in the program folder).
inline const QString PdfPrinterName = QStringLiteral("PDF (파일로 저장)");
QString PdfFolder();

// The installed printers in the system's order, then the PDF printer.
QStringList InstalledPrinterNames();
// Tests, and workstations whose print system is reached another way, name the system
// printers here (an empty function restores the system's list).
void SetSystemPrinterSource(std::function<QStringList()> source);
// Whole name, letter case ignored: the rule of the settings.
bool IsInstalledPrinter(const QString &name);

// The first installed printer whose name contains `name` (letter case counts); its
// index in InstalledPrinterNames(), or -1 after the error box.
int SelectPrinter(const QString &name);
// Points `printer` at installed printer `index` (from SelectPrinter): a system printer by
// name, or a new PDF file in PdfFolder(). -1 keeps the system's default printer, or the
// PDF printer when the system has none. Returns the PDF file name, empty for a system
// printer.
QString SetupPrinter(QPrinter &printer, int index);

// ---- Role file ----

// AppDir + the program file's name with ".ini": section "Role", Type 1 business site,
// 2 team, 3 business place; the screens show its name in their status bar.
struct RoleInfo
{
    int type = 0;
    QString code;
    QString name;
};
QString RoleFilePath();
RoleInfo ReadRoleFile();
