// The sales-target upload: the first worksheet of .xlsx and .xls files written here, its
// title row left out; one transaction; refused rows named by line and reason, the good
// ones kept only when the clerk says so; month and place checked against the file; the
// program's right checked by the server.
#include "ModalScript.h"
#include "ScreenCase.h"
#include "ScreenDriver.h"
#include "TestDb.h"

#include "admin/Admin.h"
#include "admin/STI020.h"
#include "app/base/ScreenRegistry.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "platform/Connection.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFile>
#include <QIODevice>
#include <QTest>

#include <libpq-fe.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

// Drives the sales-target upload screens STI020 and STI030 from start to end. Workbooks are built
// in a temporary directory by writeXlsx with libxlsxwriter or by writeXls through a python3 xlwt
// script, then picked through the screen's file dialog. On save they are checked and written to
// JH020MS, or to JH010MS for STI030 with its extra Visit_Qty column. Each save asks for an
// operator password, then ends with a count or lists the refused lines and asks whether to keep
// the rest. Server tests call PR_STI010MS_01 directly, with the target table as the first
// argument. kError and kAsk name the error and question dialogs.
const QString kError = QStringLiteral("TfrmDZP911");
const QString kAsk = QStringLiteral("TfrmDZP912");

// A workbook whose first sheet holds `rows` (a cell that is a whole number is written
// as a number; "date:yyyymmdd" a date cell shown as yyyy-mm-dd, "date14:yyyymmdd" one in
// the built-in short date format), with a second sheet that must never be read.
QString writeXlsx(const QString &path, const QList<QStringList> &rows)
{
    lxw_workbook *wb = workbook_new(path.toUtf8().constData());
    lxw_worksheet *ws = workbook_add_worksheet(wb, "목표");
    lxw_format *typed = workbook_add_format(wb);
    // The escaped dashes make this custom format show a date as yyyy-mm-dd; date14 cells use the
    // built-in format index 14 instead.
    format_set_num_format(typed, "yyyy\\-mm\\-dd");
    lxw_format *builtIn = workbook_add_format(wb);
    format_set_num_format_index(builtIn, 14);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            bool number = false;
            const double v = rows[r][c].toDouble(&number);
            if (rows[r][c].startsWith(QLatin1String("date"))) {
                const QString d = rows[r][c].section(u':', 1);
                // The text after the colon is split into year, month and day, e.g. date:20261201
                // gives 2026, 12, 1 at midnight.
                lxw_datetime when{d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt(), 0, 0, 0};
                worksheet_write_datetime(ws, lxw_row_t(r), lxw_col_t(c), &when,
                                         rows[r][c].startsWith(QLatin1String("date14")) ? builtIn : typed);
            } else if (number && c != 1)
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v, nullptr);
            else
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), rows[r][c].toUtf8().constData(),
                                       nullptr);
        }
    // Added after the data sheet, so it is the second sheet; its only value sits where a data row
    // would be.
    lxw_worksheet *other = workbook_add_worksheet(wb, "참고");
    worksheet_write_string(other, 1, 0, "20261231", nullptr);
    // workbook_close writes the file to disk and frees the workbook and its formats.
    workbook_close(wb);
    return path;
}

// The same as a BIFF8 workbook, written by python3-xlwt (installed by tools/lib.sh).
QString writeXls(const QString &path, const QList<QStringList> &rows)
{
    // The rows become Python source, one ws.write call per cell.
    QString py =
        QStringLiteral("import sys, xlwt\nwb = xlwt.Workbook(encoding='utf-8')\nws = wb.add_sheet('방문')\n");
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            bool number = false;
            rows[r][c].toDouble(&number);
            // Numbers, again except column 1, are written bare so xlwt stores them as numbers;
            // every other value is written as a quoted Python string.
            const QString value = number && c != 1 ? rows[r][c] : QStringLiteral("'%1'").arg(rows[r][c]);
            py += QStringLiteral("ws.write(%1, %2, %3)\n").arg(r).arg(c).arg(value);
        }
    py += QStringLiteral("wb.add_sheet('참고').write(1, 0, '20261231')\nwb.save(sys.argv[1])\n");
    QProcess p;
    // The script runs through -c, and the target path reaches it as sys.argv[1].
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), py, path});
    // waitForFinished(-1) waits with no time limit; a failed start or a non-zero exit stops the
    // whole test run with python's error output.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        qFatal("python3-xlwt could not write %s: %s", qPrintable(path), p.readAllStandardError().constData());
    return path;
}

// Seven columns for STI020 sheets; STI030 tests insert Visit_Qty at index 6, before REMARK.
const QStringList kTitles{"목표등록일자", "업장코드", "Division", "Rooms", "Guests", "목표금액", "REMARK"};

} // namespace

class TestTargets : public ScreenCase
{
    Q_OBJECT

public:
    TestTargets() : ScreenCase({.bring = CaseSetup::Nothing}) {}

private:
    // Holds every generated workbook and, by QTemporaryDir's default, is removed with its contents
    // when the test object is destroyed.
    QTemporaryDir m_dir;

    void start(const QString &empNo = QStringLiteral("90001"), const QString &name = QStringLiteral("김관리"))
    {
        m_session = std::make_unique<TestSession>(TestSession::Place{}, empNo, name);
        OperatorEmpNo.clear();
        OperatorIsAdmin = false;
        ClientIP = QStringLiteral("10.1.2.3");
    }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // Over the month as the clerk types it: from its first place.
    void typeMonth(TfrmSTI020 &s, const QString &month)
    {
        // The window is activated and the field gets focus for a mouse reason, as on a click; Home
        // then sends the typed digits to the field's start.
        activate(&s);
        s.mdtWorkDate->setFocus(Qt::MouseFocusReason);
        QVERIFY(s.mdtWorkDate->hasFocus());
        QTest::keyClick(s.mdtWorkDate, Qt::Key_Home);
        typeKeys(month, s.mdtWorkDate);
        // Confirms the field took every digit; e.g. 202613 is accepted as typed here and refused
        // only on save.
        QCOMPARE(s.mdtWorkDate->value(), month);
    }

    void load(ModalScript &script, TfrmSTI020 &s, const QString &path, bool refused = false)
    {
        // The dialog is found by its object name dlgOpen; the path is typed into its file name
        // field, as a user does, and accepted.
        script.expect(QStringLiteral("dlgOpen")).run([path](QDialog &d) {
            // typed into the file name field, as a user does
            auto *name = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(path);
            QCOMPARE(static_cast<QFileDialog &>(d).selectedFiles(), QStringList{path});
            d.done(QDialog::Accepted);
        });
        // A file the screen cannot read adds an error popup after the dialog; pending() of zero
        // then shows that both appeared.
        if (refused)
            script.answer(QStringLiteral("bbtOk"), kError);
        press(&s, Qt::Key_F3);
        QCOMPARE(script.pending(), 0);
    }

private slots:
    void openedFromTheMenu()
    {
        start();
        ScreenRegistry registry;
        registerAdminScreens(registry);
        std::unique_ptr<QWidget> a(registry.create(QStringLiteral("STI020")));
        QVERIFY(qobject_cast<TfrmSTI020 *>(a.get()));
        std::unique_ptr<QWidget> b(registry.create(QStringLiteral("STI030")));
        QVERIFY(qobject_cast<TfrmSTI030 *>(b.get()));
        // Shows STI020's form is not itself a STI030, so the two ids build distinct classes.
        QVERIFY(!qobject_cast<TfrmSTI030 *>(a.get()));
    }

    // A sheet of titles and three rows: three rows loaded and inserted with the operator.
    void xlsxUploaded()
    {
        start();
        const QString path = writeXlsx(file(QStringLiteral("good.xlsx")),
                                       {kTitles,
                                        {"20261201", "1001", "ROOM", "120", "240", "15000000", "첫날"},
                                        {"20261202", "1001", "ROOM", "110", "200", "14000000", ""},
                                        {"20261202", "1001", "F&B", "0", "180", "3500000", "식음"}});
        ModalScript script;
        TfrmSTI020 s;
        showActive(&s);
        // setValue skips typing; typeMonth is used where the typing itself matters.
        s.mdtWorkDate->setValue(QStringLiteral("202612"));
        load(script, s, path);
        QVERIFY(s.Loaded());
        // panName shows the first sheet's name, and panCnt counts the data rows without the title
        // row: 4 rows written, 3 counted.
        QCOMPARE(s.panName->text(), QStringLiteral("목표"));
        QCOMPARE(s.panCnt->text(), QStringLiteral("3"));
        QCOMPARE(gridRows(s.rgrGrid).first(), QStringLiteral("20261201|1001|ROOM|120|240|15000000|첫날"));
        shoot(s, QStringLiteral("STI020"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("Ok"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("업데이트가 완료 되었습니다.\r\r입력 3건"));
        // Sorted by date, then division. The empty REMARK is stored as an empty field, and U_IP is
        // 'local' although ClientIP is set.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, GUESTS, SALE_AMT,"
                                        " REMARKS, U_EMP_NO, U_IP FROM JH020MS ORDER BY 1, 3")),
            (QStringList{"20261201|1001|ROOM|120|240|15000000|첫날|90001|local",
                         "20261202|1001|F&B|0|180|3500000|식음|90001|local",
                         "20261202|1001|ROOM|110|200|14000000||90001|local"}));
    }

    // Refused rows named by line and reason: declined, nothing is stored; accepted, only
    // the good rows.
    void refusedRowsReported()
    {
        start();
        TestDb::write(QStringLiteral(
            "INSERT INTO JH020MS (SALE_DATE, UPJANG_CODE, DIVISION) VALUES ('20261205', '1001', 'ROOM')"));
        const QString path = writeXlsx(file(QStringLiteral("mixed.xlsx")),
                                       {kTitles,
                                        {"20261201", "1001", "ROOM", "120", "240", "15000000", ""},
                                        {"20261101", "1001", "ROOM", "1", "1", "1", "지난달"},
                                        {"20261203", "1002", "ROOM", "1", "1", "1", "다른 영업장"},
                                        {"20261201", "1001", "ROOM", "1", "1", "1", "중복"},
                                        {"20261204", "1001", "ROOM", "많음", "1", "1", ""},
                                        {"20261205", "1001", "ROOM", "1", "1", "1", "이미 있음"},
                                        {"20261231", "1001", "SPA", "0", "10", "500000", ""}});
        const QString report = QStringLiteral(
            "입력가능 2건, 오류 5건\r\r3행: 목표등록 월과 다른 일자입니다.\r4행: 선택한 영업장과 다른 영업장입니다.\r"
            "5행: 이미 등록된 목표입니다.\r6행: Rooms이(가) 숫자가 아닙니다.\r7행: 이미 등록된 목표입니다.\r\r"
            "오류 행을 제외하고 저장하시겠습니까?");
        ModalScript script;
        TfrmSTI020 s;
        showActive(&s);
        s.mdtWorkDate->setValue(QStringLiteral("202612"));
        load(script, s, path);
        QCOMPARE(s.panCnt->text(), QStringLiteral("7"));

        expectOperatorPassword(script, QStringLiteral("admin01"));
        // while the clerk reads the question, the workstation holds no transaction open
        const int backend = PQbackendPID(frmZZD000->dbsDB.handle());
        QString whileAsked;
        script.expect(kAsk)
            .run([&](QDialog &) {
                whileAsked =
                    TestDb::adminRows(
                        QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = %1").arg(backend))
                        .value(0);
            })
            .press(QStringLiteral("bbtNo"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), report);
        // 'idle', not 'idle in transaction', shows the checks had finished before the question was
        // shown.
        QCOMPARE(whileAsked, QStringLiteral("idle"));
        // Declining leaves only the row inserted beforehand.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM JH020MS")), QStringList{"1"});

        expectOperatorPassword(script, QStringLiteral("admin01"));
        // Second save: the password again, then Yes to keep the good lines.
        script.answer(QStringLiteral("bbtYes"), kAsk);
        script.answer(QStringLiteral("Ok"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("업데이트가 완료 되었습니다.\r\r입력 2건, 제외 5건"));
        // 20261201 and 20261231 now stand beside the 20261205 row inserted beforehand.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SALE_DATE || DIVISION FROM JH020MS ORDER BY 1")),
                 (QStringList{"20261201ROOM", "20261205ROOM", "20261231SPA"}));
        // RefusedRows still holds the five refused lines after the save.
        QCOMPARE(s.RefusedRows().size(), 5);
    }

    // A refused upload leaves the month usable: the clerk types the right one and sends the
    // same sheet again. Cancel then takes the sheet and its counts off the screen.
    void monthMendedAfterRefusal_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("refusal");
        // 202613 is not a month and is refused before any password. 202611 passes that check but
        // every line is refused by date, so no good lines are left to ask about.
        QTest::newRow("not a month") << QStringLiteral("202613")
                                     << QStringLiteral("목표등록 월이(가) 잘못 입력되었습니다.");
        QTest::newRow("another month")
            << QStringLiteral("202611")
            << QStringLiteral(
                   "입력가능 0건, 오류 1건\r\r2행: 목표등록 월과 다른 일자입니다.\r\r저장된 자료가 없습니다.");
    }
    void monthMendedAfterRefusal()
    {
        QFETCH(QString, month);
        QFETCH(QString, refusal);
        start();
        const QString path = writeXlsx(file(QStringLiteral("december.xlsx")),
                                       {kTitles, {"20261201", "1001", "ROOM", "120", "240", "15000000", ""}});
        ModalScript script;
        TfrmSTI020 s;
        showActive(&s);
        typeMonth(s, month);
        load(script, s, path);
        // Only the valid month reaches the password popup; the invalid one is refused first.
        if (month == QLatin1String("202611"))
            expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtOk"), kError);
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), refusal);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM JH020MS")), QStringList{"0"});
        // Month and place stay editable after the refusal, so the same loaded sheet can be sent
        // again without loading it again.
        QVERIFY(s.mdtWorkDate->isEnabled());
        QVERIFY(s.edt_Upjang_No->isEnabled());
        shoot(s, QStringLiteral("STI020-refused"));

        // No load here: the sheet from the refused upload is still on the screen.
        typeMonth(s, QStringLiteral("202612"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("Ok"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(), QStringLiteral("업데이트가 완료 되었습니다.\r\r입력 1건"));
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SALE_DATE || UPJANG_CODE || SALE_AMT FROM JH020MS")),
                 QStringList{"20261201100115000000"});

        // F8 cancels: the panels return to their placeholder texts and the grid empties.
        press(&s, Qt::Key_F8);
        QCOMPARE(s.panName->text(), QStringLiteral("[테이블명]"));
        QCOMPARE(s.panCnt->text(), QStringLiteral("[입력건수]"));
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        QVERIFY(!s.Loaded());
        s.btnSave1->click(); // nothing on the screen: nothing asked
        QCOMPARE(script.pending(), 0);
        shoot(s, QStringLiteral("STI020-cancelled"));
    }

    // Dates typed as dates in Excel (a real date cell, in a format of its own or the
    // built-in short date) read as the dates they show, not as their serial numbers.
    void xlsxDateCells()
    {
        start();
        const QString path = writeXlsx(file(QStringLiteral("dates.xlsx")),
                                       {kTitles,
                                        {"date:20261201", "1001", "ROOM", "120", "240", "15000000", ""},
                                        {"date14:20261202", "1001", "ROOM", "110", "200", "14000000", ""}});
        ModalScript script;
        TfrmSTI020 s;
        showActive(&s);
        s.mdtWorkDate->setValue(QStringLiteral("202612"));
        load(script, s, path);
        // Only columns 0 and 2 are compared: the date reads as yyyymmdd whichever format the cell
        // used, not as Excel's day serial.
        QCOMPARE(gridRows(s.rgrGrid, {0, 2}), (QStringList{"20261201|ROOM", "20261202|ROOM"}));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("Ok"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT SALE_DATE FROM JH020MS ORDER BY 1")),
                 (QStringList{"20261201", "20261202"}));
    }

    void badNumberCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refusal");
        // Column indexes in the eight-column STI030 sheet: 3 Rooms, 4 Guests, 5 amount, 6
        // Visit_Qty.
        QTest::newRow("amount") << 5 << "목표금액이(가) 숫자가 아닙니다.";
        QTest::newRow("rooms") << 3 << "Rooms이(가) 숫자가 아닙니다.";
        QTest::newRow("guests") << 4 << "Guests이(가) 숫자가 아닙니다.";
        QTest::newRow("visits") << 6 << "Visit_Qty이(가) 숫자가 아닙니다.";
    }
    // A figure that is not a number is refused in whichever numeric column it stands,
    // never stored as 0.
    void badNumberCell()
    {
        QFETCH(int, column);
        QFETCH(QString, refusal);
        start();
        QStringList titles = kTitles;
        titles.insert(6, QStringLiteral("Visit_Qty"));
        QStringList bad{"20261202", "1001", "업로드", "110", "200", "14000000", "400", ""};
        bad[column] = QStringLiteral("미정");
        const QString path =
            writeXlsx(file(QStringLiteral("bad%1.xlsx").arg(column)),
                      {titles, {"20261201", "1001", "업로드", "120", "240", "15000000", "450", ""}, bad});
        ModalScript script;
        TfrmSTI030 s;
        showActive(&s);
        s.mdtWorkDate->setValue(QStringLiteral("202612"));
        load(script, s, path);
        expectOperatorPassword(script, QStringLiteral("admin01"));
        // Declining the question stores nothing from this upload, not even the good line.
        script.answer(QStringLiteral("bbtNo"), kAsk);
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.lastShown(),
                 "입력가능 1건, 오류 1건\r\r3행: " + refusal + "\r\r오류 행을 제외하고 저장하시겠습니까?");
        // Counted by the division used only in this sheet, so the count covers this upload alone.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM JH010MS WHERE DIVISION = '업로드'")),
                 QStringList{"0"});
    }

    // Values the checks of form pass but the target table cannot hold are refused by line
    // like any other (lines counted as the sheet counts them, blank ones too); the rest of
    // the upload goes on.
    void valuesTheTableCannotHold()
    {
        start();
        QStringList titles = kTitles;
        titles.insert(6, QStringLiteral("Visit_Qty"));
        const QString path =
            writeXlsx(file(QStringLiteral("large.xlsx")),
                      {titles,
                       {"20261201", "1001", "업로드", "120", "240", "15000000", "450", ""},
                       {},
                       {"20261202", "1001", "업로드", "12345678", "200", "14000000", "400", ""},
                       {"20261203", "1001", "업로드", "110", "200", "14000000", "400", QString(201, u'가')},
                       {"20261204", "1001", "업로드", "1", "2", "3", "12345678", ""},
                       {"20261205", "1001", "업로드", "1", "2", "3", "4", QString(200, u'가')}});
        ModalScript script;
        TfrmSTI030 s;
        showActive(&s);
        s.mdtWorkDate->setValue(QStringLiteral("202612"));
        load(script, s, path);
        // 6 data rows written, 5 counted: the blank line is not among them.
        QCOMPARE(s.panCnt->text(), QStringLiteral("5"));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("bbtYes"), kAsk);
        script.answer(QStringLiteral("Ok"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        // The question is the second-to-last popup, just before the completion count.
        QCOMPARE(script.shown().value(script.shown().size() - 2),
                 QStringLiteral("입력가능 2건, 오류 3건\r\r4행: Rooms은(는) 7자리까지 입력할 수 있습니다.\r"
                                "5행: REMARK은(는) 200자까지 입력할 수 있습니다.\r"
                                "6행: Visit_Qty은(는) 7자리까지 입력할 수 있습니다.\r\r"
                                "오류 행을 제외하고 저장하시겠습니까?"));
        QCOMPARE(script.lastShown(), QStringLiteral("업데이트가 완료 되었습니다.\r\r입력 2건, 제외 3건"));
        QCOMPARE(TestDb::rows(
                     QStringLiteral("SELECT SALE_DATE FROM JH010MS WHERE DIVISION = '업로드' ORDER BY 1")),
                 (QStringList{"20261201", "20261205"}));
    }

    // The visit-count twin reads a BIFF8 .xls file.
    void xlsUploadedWithVisits()
    {
        start();
        QStringList titles = kTitles;
        titles.insert(6, QStringLiteral("Visit_Qty"));
        const QString path = writeXls(file(QStringLiteral("visits.xls")),
                                      {titles,
                                       {"20261201", "1002", "ROOM", "80", "300", "9000000", "450", "가족"},
                                       {"20261202", "1002", "ROOM", "75", "280", "8500000", "420", ""}});
        ModalScript script;
        TfrmSTI030 s;
        showActive(&s);
        s.mdtWorkDate->setValue(QStringLiteral("202612"));
        // Typing place 1002 fills its name label; the sheet's rows are for 1002 too, so the place
        // check passes.
        typeInto(s.edt_Upjang_No, QStringLiteral("1002"));
        QCOMPARE(s.wlb_Upjang_No->text(), QStringLiteral("가족호텔"));
        load(script, s, path);
        // The first sheet's name is read from an .xls file too.
        QCOMPARE(s.panName->text(), QStringLiteral("방문"));
        QCOMPARE(gridRows(s.rgrGrid), (QStringList{"20261201|1002|ROOM|80|300|9000000|450|가족",
                                                   "20261202|1002|ROOM|75|280|8500000|420|"}));
        expectOperatorPassword(script, QStringLiteral("admin01"));
        script.answer(QStringLiteral("Ok"));
        s.btnSave1->click();
        QCOMPARE(script.pending(), 0);
        QCOMPARE(TestDb::rows(QStringLiteral(
                     "SELECT SALE_DATE, UPJANG_CODE, SALE_AMT, VISIT_QTY, U_EMP_NO FROM JH010MS"
                     " WHERE DIVISION = 'ROOM' ORDER BY 1")),
                 (QStringList{"20261201|1002|9000000|450|90001", "20261202|1002|8500000|420|90001"}));
        // This upload wrote nothing to JH020MS.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM JH020MS")), QStringList{"0"});
    }

    // A file that is no spreadsheet: the reason, an empty grid, nothing to upload.
    void unreadableFile()
    {
        start();
        // Plain text under an .xlsx name, so the file dialog accepts it and the workbook reader
        // refuses it.
        QFile f(file(QStringLiteral("broken.xlsx")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
        f.close();
        ModalScript script;
        TfrmSTI020 s;
        showActive(&s);
        load(script, s, f.fileName(), true);
        // Only the start of the message is fixed here.
        QVERIFY(script.lastShown().startsWith(QStringLiteral("파일을 읽을 수 없습니다.")));
        QVERIFY(!s.Loaded());
        QCOMPARE(s.rgrGrid->rowCount(), 0);
        s.btnSave1->click(); // nothing loaded: nothing asked
        QCOMPARE(script.pending(), 0);
    }

    // The same rows uploaded from two workstations at once: the second upload waits for the
    // first and is told its rows are there already, row by row, never failing whole on the
    // table's key. Called as the workstation's role over the network.
    void sameUploadTwiceAtOnce_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("targets") << "JH020MS";
        QTest::newRow("targets with visits") << "JH010MS";
    }
    void sameUploadTwiceAtOnce()
    {
        QFETCH(QString, target);
        start();
        // $1 is the target table; the rest are the month, the place and the fields of one row.
        const QString upload =
            QStringLiteral("SELECT AERROR_MSG FROM PR_STI010MS_01($1, '202612', '1001', '20261201',"
                           " '1001', 'ROOM', '10', '20', '3000000', '5', NULL, NULL, '1.2.3.4')");
        bool waited = false;
        // Runs the same upload twice over TCP. The returned text is the later call's AERROR_MSG,
        // and waited records that it had to wait for the first.
        const QString answer =
            TestDb::callBehind(TestDb::tcpService(m_session->service()), upload, upload, {target}, &waited);
        QVERIFY(waited);
        QCOMPARE(answer, QStringLiteral("이미 등록된 목표입니다."));
        // A single row for the key, holding the uploaded values.
        QCOMPARE(
            TestDb::rows(QStringLiteral("SELECT SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, SALE_AMT FROM %1"
                                        " WHERE SALE_DATE LIKE '202612%' AND UPJANG_CODE = '1001'"
                                        " AND DIVISION = 'ROOM'")
                             .arg(target)),
            QStringList{"20261201|1001|ROOM|10|3000000"});
    }

    // A clerk is refused by the popup, and by the server past the screen.
    void clerkRefused()
    {
        // Employee 90002 is started, and the clerk's password is given at the popup.
        start(QStringLiteral("90002"), QStringLiteral("이수진"));
        const QString path = writeXlsx(file(QStringLiteral("clerk.xlsx")),
                                       {kTitles, {"20261201", "1001", "ROOM", "1", "1", "1", ""}});
        {
            ModalScript script;
            TfrmSTI020 s;
            showActive(&s);
            s.mdtWorkDate->setValue(QStringLiteral("202612"));
            load(script, s, path);
            expectOperatorPassword(script, QStringLiteral("front02"));
            script.answer(QStringLiteral("bbtOk"), kError);
            s.btnSave1->click();
            QCOMPARE(script.lastShown(),
                     QStringLiteral("이수진님은 '영업목표 업로드[STI020]' 프로그램의 권한이 없습니다."));
        }
        // On a fresh connection the clerk calls the procedure with JH010MS, and the refusal names
        // STI030, not the STI020 the screen named, so the target table decides which right the
        // server checks.
        auto c = TestDb::clientConnection(m_session->service());
        c->exec(QStringLiteral("SELECT FN_DZ030MS_CHECK('front02')"));
        DataSet ds;
        c->exec(QStringLiteral(
                    "SELECT AERROR_MSG FROM PR_STI010MS_01('JH010MS', '202612', '1001', '20261201', '1001',"
                    " 'ROOM', '1', '1', '1', '1', NULL, NULL, '1.2.3.4')"),
                {}, &ds);
        QCOMPARE(
            ds.value(0, 0),
            QStringLiteral("이수진님은 '영업목표 업로드(방문객수)[STI030]' 프로그램의 권한이 없습니다."));
        // Neither attempt stored a row.
        QCOMPARE(TestDb::rows(QStringLiteral("SELECT COUNT(*) FROM JH020MS")), QStringList{"0"});
    }
};

// Creates the application object and runs every private slot of TestTargets.
QTEST_MAIN(TestTargets)
#include "tst_targets.moc"
