// Workstation settings: the file, its validity rule, the settings dialog and the
// printers.
#include "ModalScript.h"
#include "TestDb.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "shell/DZP999.h"
#include "platform/IniFile.h"
#include "platform/WControls.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The printers of the test workstation, in the system's order.
const QStringList kSystemPrinters{QStringLiteral("Office Laser printer"), QStringLiteral("TSP800 Receipt"),
                                  QStringLiteral("printer2")};

// Everything valid on the demo resort: 아펜호텔 with its building, no sign pad.
const QString kValidFile = QStringLiteral("[ENV]\nUPJANG=1001\nDONG=60\nRFEncNo=03\nCHANGE_DONG=1\n"
                                          "[PRT]\nTSP800=TSP800 Receipt\nLASER=Office Laser printer\n"
                                          "[PAD]\nSIGNPADPORT=0\n");

// Replaces the whole settings file with the given text, truncating anything written before.
// QVERIFY inside this void helper only returns from the helper, so a failed open marks the test
// failed while the caller carries on.
void writeFile(const QString &text)
{
    QFile f(SettingsFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Reads the settings file back as UTF-8. A file that cannot be opened reads as an empty string, so
// later comparisons fail instead of crashing.
QString fileText()
{
    QFile f(SettingsFilePath());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString valueOf(const QString &section, const QString &key)
{
    return IniFile(SettingsFilePath()).readString(section, key, QStringLiteral("<none>"));
}

// Finds a dialog child by object name and type, which defaults to TwCombo. A missing widget stops
// the whole run with qFatal instead of handing a null pointer to the checks that follow.
template <class T = TwCombo> T *field(QDialog &d, const QString &name)
{
    auto *w = d.findChild<T *>(name);
    if (!w)
        qFatal("no %s", qPrintable(name));
    return w;
}

// Reports a status label as its text plus its colour. Only a window-text colour exactly equal to
// Qt::blue counts as " [blue]"; any other colour is reported as " [red]", not only red itself.
QString stateOf(QDialog &d, const QString &label)
{
    auto *l = field<QLabel>(d, label);
    const bool blue = l->palette().color(QPalette::WindowText) == QColor(Qt::blue);
    return l->text() + (blue ? QStringLiteral(" [blue]") : QStringLiteral(" [red]"));
}

} // namespace

// Each slot builds its own TestWorkstation. The printer list set in initTestCase is shared by
// every slot, so slots that change it put it back.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test sees kSystemPrinters as the installed printers, in this order; the PDF
        // printer is expected after them.
        SetSystemPrinterSource([] { return kSystemPrinters; });
    }
    void cleanupTestCase()
    {
        // An empty function clears the printer source, and the test databases are dropped after
        // the last slot.
        SetSystemPrinterSource({});
        TestDb::dropAll();
    }

    void freshWorkstation()
    {
        // A workstation with no settings file: the check writes placeholder defaults and opens the
        // dialog, the script inspects it from inside, and F12 cancels it.
        TestWorkstation ws;
        ModalScript script;
        script.expect(QStringLiteral("TfrmDZP999"))
            .run([](QDialog &d) {
                // the defaults were written before the dialog opened; none of them holds
                QCOMPARE(valueOf("ENV", "UPJANG"), QStringLiteral("****"));
                QCOMPARE(valueOf("ENV", "DONG"), QStringLiteral("**"));
                QCOMPARE(valueOf("ENV", "RFEncNo"), QStringLiteral("**"));
                QCOMPARE(valueOf("ENV", "CHANGE_DONG"), QStringLiteral("1"));
                QCOMPARE(valueOf("PRT", "TSP800"), QStringLiteral("TSP800"));
                QCOMPARE(valueOf("PRT", "LASER"), QStringLiteral("printer"));
                QCOMPARE(valueOf("PAD", "SIGNPADPORT"), QStringLiteral("0"));
                QCOMPARE(d.windowTitle(), QStringLiteral("객실관리 환경설정"));
                QCOMPARE(stateOf(d, "lblUpjang"), QStringLiteral("* 영업장코드 미확정 [red]"));
                QCOMPARE(stateOf(d, "lblDong"), QStringLiteral("* 동코드 미확정 [red]"));
                QCOMPARE(stateOf(d, "lblBillPrinter"), QStringLiteral("* 영수증프린터 미확정 [red]"));
                QCOMPARE(stateOf(d, "lblLaserPrinter"), QStringLiteral("* 리포트프린터 미확정 [red]"));
                QCOMPARE(stateOf(d, "lblSignPadPort"), QStringLiteral("* 사인패드포트 확정 [blue]"));
                QCOMPARE(field(d, "cboSignPadPort")->currentText(), QStringLiteral("없 음"));
                // room outlets only, and the printers with the PDF printer last
                QCOMPARE(field(d, "cboUpjang")->values(), (QStringList{"1001", "1002", "1003", "1004"}));
                QCOMPARE(field(d, "cboBillPrinter")->items(), kSystemPrinters + QStringList{PdfPrinterName});
                QCOMPARE(field(d, "cboRfencNo")->items().size(), 13);
            })
            .key(Qt::Key_F12);
        // Cancelling fails the check and saves nothing, so the file still holds the placeholder
        // business place afterwards.
        QVERIFY(!CheckWorkstationSettings()); // cancel ends the program
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP999"});
        QCOMPARE(valueOf("ENV", "UPJANG"), QStringLiteral("****"));
    }

    // Each row is a file that must pass exactly as written. Matching ignores letter case in
    // section names, key names and printer names, so "tsp800 receipt" is accepted for "TSP800
    // Receipt". A sign-pad port that is not a number loads as 0 and still counts as valid.
    void validSettingsOpenNoDialog_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected"); // upjang, dong, encoder, receipt, laser
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("changeDong");
        QTest::newRow("no sign pad (없 음)")
            << kValidFile << QStringList{"1001", "60", "03", "TSP800 Receipt", "Office Laser printer"} << 0
            << true;
        QTest::newRow("sign pad on COM 32")
            << QString(kValidFile).replace("SIGNPADPORT=0", "SIGNPADPORT=32")
            << QStringList{"1001", "60", "03", "TSP800 Receipt", "Office Laser printer"} << 32 << true;
        QTest::newRow("keys and names in any case")
            << QStringLiteral("[env]\nupjang=1002\nDong=05\nrfencno=01\nchange_dong=0\n"
                              "[Prt]\ntsp800=tsp800 receipt\nLaser=PDF (파일로 저장)\n[pad]\nSignPadPort=3\n")
            << QStringList{"1002", "05", "01", "tsp800 receipt", "PDF (파일로 저장)"} << 3 << false;
        QTest::newRow("the switch's building 00")
            << QString(kValidFile).replace("UPJANG=1001\nDONG=60", "UPJANG=1002\nDONG=00")
            << QStringList{"1002", "00", "03", "TSP800 Receipt", "Office Laser printer"} << 0 << true;
        QTest::newRow("sign-pad port not a number")
            << QString(kValidFile).replace("SIGNPADPORT=0", "SIGNPADPORT=COM1")
            << QStringList{"1001", "60", "03", "TSP800 Receipt", "Office Laser printer"} << 0 << true;
    }
    // A passing file loads straight into the globals with no dialog. The final comparison proves
    // that loading leaves the file byte for byte unchanged.
    void validSettingsOpenNoDialog()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QFETCH(int, port);
        QFETCH(bool, changeDong);
        TestWorkstation ws;
        ModalScript script; // no dialog expected
        writeFile(file);
        QVERIFY(CheckWorkstationSettings());
        QVERIFY(script.dialogs().isEmpty());
        QCOMPARE((QStringList{CurUpjangCode, CurDongCode, RfEncoderNo, ReceiptPrinterName, LaserPrinterName}),
                 expected);
        QCOMPARE(SignPadPort, port);
        QCOMPARE(ChangeDongAllowed, changeDong);
        QCOMPARE(fileText(), file); // read only
    }

    // Each row swaps exactly one line of kValidFile for a bad one. Here a printer named only in
    // part ("TSP800") is invalid, although SelectPrinter below accepts part of a name.
    void invalidSettingsShowTheDialog_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("building of another business place") << "UPJANG=1001"
                                                            << "UPJANG=1003";
        QTest::newRow("unknown business place") << "UPJANG=1001"
                                                << "UPJANG=9999";
        QTest::newRow("not a room outlet") << "UPJANG=1001"
                                           << "UPJANG=2001";
        QTest::newRow("business place not chosen") << "UPJANG=1001"
                                                   << "UPJANG=****";
        QTest::newRow("building not chosen") << "DONG=60"
                                             << "DONG=**";
        QTest::newRow("encoder not chosen") << "RFEncNo=03"
                                            << "RFEncNo=**";
        QTest::newRow("printer not installed") << "LASER=Office Laser printer"
                                               << "LASER=HP LaserJet";
        QTest::newRow("printer named in part") << "TSP800=TSP800 Receipt"
                                               << "TSP800=TSP800";
        QTest::newRow("sign-pad port beyond COM 32") << "SIGNPADPORT=0"
                                                     << "SIGNPADPORT=40";
    }
    // Closing the dialog with bbtClose fails the check, and the file must still equal what was
    // written.
    void invalidSettingsShowTheDialog()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        TestWorkstation ws;
        ModalScript script;
        const QString file = QString(kValidFile).replace(from, to);
        writeFile(file);
        script.answer(QStringLiteral("bbtClose"), QStringLiteral("TfrmDZP999"));
        QVERIFY(!CheckWorkstationSettings());
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP999"});
        QCOMPARE(fileText(), file); // cancel writes nothing
    }

    // The receipt printer given in another letter case still selects the installed "TSP800
    // Receipt". "HP" is contained in no installed name, so the laser combo has no selection (index
    // -1) and its label stays red. Escape then closes the dialog without saving.
    void dialogShowsTheCurrentSettings()
    {
        TestWorkstation ws;
        ModalScript script;
        writeFile(QString(kValidFile)
                      .replace("TSP800=TSP800 Receipt", "TSP800=tsp800 RECEIPT")
                      .replace("LASER=Office Laser printer", "LASER=HP")
                      .replace("SIGNPADPORT=0", "SIGNPADPORT=5"));
        script.expect(QStringLiteral("TfrmDZP999"))
            .run([](QDialog &d) {
                QCOMPARE(field(d, "cboUpjang")->value(), QStringLiteral("1001"));
                QCOMPARE(stateOf(d, "lblUpjang"), QStringLiteral("* 영업장코드 확정 [blue]"));
                QCOMPARE(field(d, "cboDong")->value(), QStringLiteral("60"));
                QCOMPARE(stateOf(d, "lblDong"), QStringLiteral("* 동코드 확정 [blue]"));
                QCOMPARE(field(d, "cboBillPrinter")->currentText(), QStringLiteral("TSP800 Receipt"));
                QCOMPARE(stateOf(d, "lblBillPrinter"), QStringLiteral("* 영수증프린터 확정 [blue]"));
                QCOMPARE(field(d, "cboLaserPrinter")->currentIndex(), -1);
                QCOMPARE(stateOf(d, "lblLaserPrinter"), QStringLiteral("* 리포트프린터 미확정 [red]"));
                QCOMPARE(field(d, "cboSignPadPort")->currentText(), QStringLiteral("COM 5"));
                QCOMPARE(stateOf(d, "lblSignPadPort"), QStringLiteral("* 사인패드포트 확정 [blue]"));
                QCOMPARE(field(d, "cboRfencNo")->currentText(), QStringLiteral("03"));
                QVERIFY(field(d, "cboUpjang")->isEnabled() && field(d, "cboDong")->isEnabled());
            })
            .key(Qt::Key_Escape);
        QVERIFY(!CheckWorkstationSettings());
    }

    // The user picks a business place, its building, the printers, "없 음" and an
    // encoder; OK writes the six keys, and the next start needs no dialog.
    void dialogWritesTheFile()
    {
        TestWorkstation ws;
        ModalScript script;
        // The expected values below come from the selections made in this lambda, read back after
        // F10 saves.
        script.expect(QStringLiteral("TfrmDZP999"))
            .run([](QDialog &d) {
                field(d, "cboUpjang")->setFocus();
                field(d, "cboUpjang")->setValue(QStringLiteral("1003"));
                // Choosing business place 1003 reloads the building combo with that place's
                // buildings, led by an entry for all of them.
                QCOMPARE(field(d, "cboDong")->items(), (QStringList{"전체", "한빛호텔"}));
                field(d, "cboDong")->setValue(QStringLiteral("30"));
                field(d, "cboBillPrinter")->setCurrentText(QStringLiteral("TSP800 Receipt"));
                field(d, "cboLaserPrinter")->setCurrentText(PdfPrinterName);
                field(d, "cboSignPadPort")->setCurrentText(QStringLiteral("없 음"));
                field(d, "cboRfencNo")->setCurrentText(QStringLiteral("05"));
            })
            .key(Qt::Key_F10);
        // After F10 the check passes, and the chosen values sit in both the file and the globals.
        // "없 음" is stored as sign-pad port 0.
        QVERIFY(CheckWorkstationSettings());
        QCOMPARE(
            (QStringList{valueOf("ENV", "UPJANG"), valueOf("ENV", "DONG"), valueOf("ENV", "RFEncNo"),
                         valueOf("PRT", "TSP800"), valueOf("PRT", "LASER"), valueOf("PAD", "SIGNPADPORT")}),
            (QStringList{"1003", "30", "05", "TSP800 Receipt", PdfPrinterName, "0"}));
        QCOMPARE((QStringList{CurUpjangCode, CurDongCode, RfEncoderNo, ReceiptPrinterName, LaserPrinterName}),
                 (QStringList{"1003", "30", "05", "TSP800 Receipt", PdfPrinterName}));
        QCOMPARE(SignPadPort, 0);

        // A second check reads the saved file and opens no dialog, so only one dialog appears in
        // the whole test.
        QVERIFY(CheckWorkstationSettings()); // next start: valid, no dialog
        QCOMPARE(script.dialogs(), QStringList{"TfrmDZP999"});
    }

    // A printer whose name holds a line break would write lines of its own into the
    // file: the dialog says the file was not saved, and no such line is there.
    void valueWithLineBreakIsNotWritten()
    {
        TestWorkstation ws;
        // The printer name embeds a line break followed by a section header and a key. Written
        // verbatim, it would put a second UPJANG=1003 into the file.
        const QString odd = QStringLiteral("Odd\n[ENV]\nUPJANG=1003");
        SetSystemPrinterSource([odd] { return kSystemPrinters + QStringList{odd}; });
        ModalScript script;
        // F10 attempts the save and meets the error; Escape then closes the settings dialog.
        script.expect(QStringLiteral("TfrmDZP999"))
            .run([&](QDialog &d) {
                field(d, "cboUpjang")->setFocus();
                field(d, "cboUpjang")->setValue(QStringLiteral("1001"));
                field(d, "cboDong")->setValue(QStringLiteral("60"));
                field(d, "cboBillPrinter")->setCurrentText(odd);
                field(d, "cboLaserPrinter")->setCurrentText(PdfPrinterName);
                field(d, "cboRfencNo")->setCurrentText(QStringLiteral("05"));
            })
            .key(Qt::Key_F10)
            .key(Qt::Key_Escape);
        // The message box reporting the failed save is answered with OK.
        script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        QVERIFY(!CheckWorkstationSettings());
        // The printer list is restored before the assertions, because a failing QCOMPARE returns
        // early and would otherwise leave the odd printer for later slots.
        SetSystemPrinterSource([] { return kSystemPrinters; });
        QCOMPARE(script.lastShown(),
                 QStringLiteral("환경설정 파일을 저장하지 못했습니다.\r\r") + SettingsFilePath());
        QVERIFY2(!fileText().contains(QStringLiteral("Odd")), qPrintable(fileText()));
        // The file holds the chosen business place 1001, not the 1003 hidden in the printer name.
        QCOMPARE(valueOf("ENV", "UPJANG"), QStringLiteral("1001"));
    }

    void okWithoutBuildingKeepsTheDialogOpen()
    {
        // Adds business place 1009 with a task date copied from 1001 but no buildings, so its
        // building combo comes up empty.
        TestWorkstation ws;
        TestDb::adminExec(QStringLiteral("INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE)"
                                         " VALUES ('1009', '새호텔', '10');"
                                         "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE)"
                                         " SELECT '1009', TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = '1001'"),
                          ws.service);
        ModalScript script;
        // The placeholder encoder makes the file invalid, which forces the dialog to open.
        writeFile(QString(kValidFile).replace("RFEncNo=03", "RFEncNo=**"));
        const QString before = fileText();
        // With no building chosen, F10 keeps the dialog visible and writes nothing; bbtClose then
        // fails the check, leaving the file unchanged.
        script.expect(QStringLiteral("TfrmDZP999"))
            .run([](QDialog &d) {
                field(d, "cboUpjang")->setValue(QStringLiteral("1009"));
                QCOMPARE(field(d, "cboDong")->count(), 0);
            })
            .key(Qt::Key_F10)
            .run([&](QDialog &d) {
                QVERIFY(d.isVisible());
                QCOMPARE(fileText(), before);
            })
            .press(QStringLiteral("bbtClose"));
        QVERIFY(!CheckWorkstationSettings());
        QCOMPARE(fileText(), before);
    }

    void changeDongLocksBusinessPlaceAndBuilding()
    {
        TestWorkstation ws;
        ModalScript script;
        // CHANGE_DONG=0 locks the business place and building combos, while the printer, sign-pad
        // and encoder combos stay editable. The encoder placeholder forces the dialog; choosing 07
        // and pressing OK makes the file valid, with UPJANG still 1001.
        writeFile(QString(kValidFile)
                      .replace("CHANGE_DONG=1", "CHANGE_DONG=0")
                      .replace("RFEncNo=03", "RFEncNo=**"));
        script.expect(QStringLiteral("TfrmDZP999"))
            .run([](QDialog &d) {
                QVERIFY(!field(d, "cboUpjang")->isEnabled());
                QVERIFY(!field(d, "cboDong")->isEnabled());
                for (const char *name : {"cboBillPrinter", "cboLaserPrinter", "cboSignPadPort", "cboRfencNo"})
                    QVERIFY2(field(d, name)->isEnabled(), name);
                field(d, "cboRfencNo")->setCurrentText(QStringLiteral("07"));
            })
            .press(QStringLiteral("bbtOK"));
        QVERIFY(CheckWorkstationSettings());
        QCOMPARE(valueOf("ENV", "UPJANG"), QStringLiteral("1001"));
        QCOMPARE(valueOf("ENV", "RFEncNo"), QStringLiteral("07"));
        QVERIFY(!ChangeDongAllowed);
    }

    // An old file without CHANGE_DONG starts over with the defaults; the role kept in
    // the same file stays.
    void fileWithoutChangeDongStartsOver()
    {
        // A file without CHANGE_DONG is reset on load: placeholder business place, receipt printer
        // "TSP800", change allowed and not valid. The [Role] section in the same file survives the
        // reset.
        TestWorkstation ws;
        writeFile(QString(kValidFile).remove("CHANGE_DONG=1\n") +
                  QStringLiteral("[Role]\nType=3\nName=아펜호텔\n"));
        LoadWorkstationSettings();
        QCOMPARE(CurUpjangCode, QStringLiteral("****"));
        QCOMPARE(ReceiptPrinterName, QStringLiteral("TSP800"));
        QVERIFY(ChangeDongAllowed);
        QVERIFY(!AreSettingsValid());
        QCOMPARE(valueOf("Role", "Name"), QStringLiteral("아펜호텔"));
    }

    // The index is the position in kSystemPrinters, with the PDF printer last at 3. Matching is
    // case-sensitive containment, and the first match wins: "printer" hits "Office Laser printer"
    // at 0 before "printer2" at 2.
    void selectPrinter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        QTest::newRow("first containing the text") << "printer" << 0 << "";
        QTest::newRow("part of a name") << "TSP800" << 1 << "";
        QTest::newRow("the PDF printer") << "PDF" << 3 << "";
        QTest::newRow("letter case counts") << "Printer" << -1 << "레이져 프린터 정보가 정확하지 않습니다.";
        QTest::newRow("receipt printer missing")
            << "TSP100" << -1 << "영수증 프린터 정보가 정확하지 않습니다.";
    }
    void selectPrinter()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, message);
        // With the receipt printer set to TSP100, a miss on "TSP100" is reported as the receipt
        // printer. Any other miss, such as "Printer", is reported as the laser printer.
        ReceiptPrinterName = QStringLiteral("TSP100");
        ModalScript script;
        if (!message.isEmpty())
            script.answer(QStringLiteral("bbtOk"), QStringLiteral("TfrmDZP911"));
        QCOMPARE(SelectPrinter(name), index);
        QCOMPARE(script.shown(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A workstation without a printer still gets its reports: as PDF files.
    void pdfPrinterWritesFiles_data()
    {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("folderKey");
        QTest::addColumn<bool>("chosen"); // else the default printer (index -1)
        QTest::addColumn<QString>("folder");
        QTest::newRow("chosen") << kSystemPrinters << "" << true << "PDF";
        QTest::newRow("folder in the settings") << kSystemPrinters << "reports/pdf" << true << "reports/pdf";
        QTest::newRow("no printer installed") << QStringList() << "" << false << "PDF";
    }
    void pdfPrinterWritesFiles()
    {
        QFETCH(QStringList, system);
        QFETCH(QString, folderKey);
        QFETCH(bool, chosen);
        QFETCH(QString, folder);
        QTemporaryDir home;
        // AppDir points at a temporary directory, so PDF files land there: under "PDF" by default,
        // or under the folder named by the pdf_folder key.
        AppDir = home.path() + u'/';
        if (!folderKey.isEmpty())
            QVERIFY(WriteIniString("PRT", "pdf_folder", folderKey));
        SetSystemPrinterSource([system] { return system; });
        // The guard restores the printer list even when a check returns early.
        auto restore = qScopeGuard([] { SetSystemPrinterSource([] { return kSystemPrinters; }); });
        QPrinter printer;
        // When chosen is true, the PDF printer is selected by its index among the installed names;
        // otherwise -1 is passed. Even with no printer installed, -1 still yields a PDF file path.
        const QString file =
            SetupPrinter(printer, chosen ? int(InstalledPrinterNames().indexOf(PdfPrinterName)) : -1);
        QCOMPARE(QFileInfo(file).absolutePath(), QDir(AppDir + folder).absolutePath());
        {
            // The painter lives in its own block, so the page is finished and the file written
            // when p is destroyed, before it is read.
            QPainter p(&printer);
            p.drawText(100, 100, QStringLiteral("객실관리"));
        }
        QFile out(file);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes "%PDF".
        QVERIFY(out.read(4) == "%PDF");
        // a second report does not overwrite the first
        QPrinter second;
        // Because the PDF printer is listed last, size() - 1 selects it again. The second setup
        // must return a different file name.
        QVERIFY(SetupPrinter(second, chosen ? InstalledPrinterNames().size() - 1 : -1) != file);
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in order, with the data functions
// feeding their rows.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
