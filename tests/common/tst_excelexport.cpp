// The spreadsheet export: a grid written into a laid-out workbook and read back from the
// file's parts.
#include "ModalScript.h"

#include "app/base/AppStartup.h"
#include "app/base/GridFill.h"
#include "common/ExcelExport.h"
#include "platform/RealGrid.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QFile>
#include <QLatin1String>
#include <QMap>
#include <QTest>

#include <zip.h>

namespace {

// Exact texts of the closing message box, trailing spaces included, compared whole against
// script.shown().
const QString Saved = QStringLiteral("엑셀 저장 완료!      ");
const QString Failed = QStringLiteral("엑셀 저장 오류!      ");

// One part of the workbook's package, read in the process with libzip (as the sales-target
// upload reads a workbook): nothing started, nothing to wait for.
QByteArray zipPart(const QString &file, const QString &part)
{
    // Returns an empty array when the file can't be opened, the part is missing or fewer bytes
    // than its size are read; each case warns, and Sheet::read then parses an empty document.
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    if (!z) {
        qWarning() << "cannot open" << file << error;
        return {};
    }
    QByteArray data;
    zip_stat_t st;
    zip_stat_init(&st);
    const QByteArray name = part.toUtf8();
    // zip_stat gives the part's uncompressed size, used to size the buffer before one read.
    if (zip_stat(z, name.constData(), 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(z, name.constData(), 0)) {
            data.resize(qsizetype(st.size));
            if (zip_fread(f, data.data(), st.size) != zip_int64_t(st.size))
                data.clear();
            zip_fclose(f);
        }
    }
    if (data.isEmpty())
        qWarning() << "cannot read" << part << "of" << file;
    // Closes the archive without writing anything back.
    zip_discard(z);
    return data;
}

// What a test looks at in the sheet: cell values (shared strings resolved), each cell's
// look, and the attributes of the layout elements.
struct Sheet
{
    // Name of the last sheet element listed in workbook.xml.
    QString name;
    QMap<QString, QString> cells; // "A3" -> text
    QMap<QString, QString> looks; // "A5" -> "굴림체 10 bold fill=FFC0C0C0 border=thin"
    // Height kept as the attribute's text, e.g. "30".
    QMap<int, QString> heights;   // row number -> ht
    QStringList merges;
    // Raw attributes of the last pane, pageSetup and pageSetUpPr elements, empty when the sheet
    // has none.
    QXmlStreamAttributes pane, pageSetup, fitToPage;

    // Reads workbook, shared strings, styles and then sheet1, in that order, because a cell's text
    // and look are resolved against the string table and style lists gathered first.
    static Sheet read(const QString &file)
    {
        Sheet s;
        QXmlStreamReader wb(zipPart(file, QStringLiteral("xl/workbook.xml")));
        while (!wb.atEnd())
            if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet")
                s.name = wb.attributes().value(QLatin1String("name")).toString();

        // Each si opens an entry and each of its t children is appended to it, so a string split
        // into runs becomes one entry; a cell of type s stores the entry's index.
        QStringList strings;
        QXmlStreamReader ss(zipPart(file, QStringLiteral("xl/sharedStrings.xml")));
        while (!ss.atEnd()) {
            ss.readNext();
            if (ss.isStartElement() && ss.name() == u"si")
                strings << QString();
            else if (ss.isStartElement() && ss.name() == u"t")
                strings.last() += ss.readElementText();
        }

        // styles: fonts, fills, borders and the cell formats that pick them
        struct Font
        {
            QString name, size;
            bool bold = false;
        };
        QList<Font> fonts;
        QStringList fills, borders;
        QList<std::array<int, 3>> xfs;
        QXmlStreamReader st(zipPart(file, QStringLiteral("xl/styles.xml")));
        // The last list element entered; font children are only told apart from those of other
        // lists by it, while fill and border elements are counted in any section.
        QString section;
        while (!st.atEnd()) {
            st.readNext();
            if (!st.isStartElement())
                continue;
            const auto n = st.name();
            const QXmlStreamAttributes a = st.attributes();
            // cellStyleXfs is tracked as a section only so that its xf children are not taken for
            // cell formats, whose order gives each cell's s index.
            if (n == u"fonts" || n == u"fills" || n == u"borders" || n == u"cellXfs" || n == u"cellStyleXfs")
                section = n.toString();
            else if (n == u"font" && section == u"fonts")
                fonts << Font();
            else if (section == u"fonts" && n == u"name")
                fonts.last().name = a.value(QLatin1String("val")).toString();
            else if (section == u"fonts" && n == u"sz")
                fonts.last().size = a.value(QLatin1String("val")).toString();
            else if (section == u"fonts" && n == u"b")
                fonts.last().bold = true;
            else if (n == u"fill")
                fills << QString();
            else if (n == u"fgColor" && section == u"fills")
                fills.last() = a.value(QLatin1String("rgb")).toString();
            else if (n == u"border")
                borders << QString();
            else if (section == u"borders" && n == u"left")
                borders.last() = a.value(QLatin1String("style")).toString();
            else if (n == u"xf" && section == u"cellXfs")
                xfs << std::array<int, 3>{a.value(QLatin1String("fontId")).toInt(),
                                          a.value(QLatin1String("fillId")).toInt(),
                                          a.value(QLatin1String("borderId")).toInt()};
        }

        QXmlStreamReader sh(zipPart(file, QStringLiteral("xl/worksheets/sheet1.xml")));
        // ref and type carry over from the c element to the v child read after it.
        QString ref, type;
        while (!sh.atEnd()) {
            sh.readNext();
            if (!sh.isStartElement())
                continue;
            const auto n = sh.name();
            const QXmlStreamAttributes a = sh.attributes();
            // Only rows that set ht are recorded.
            if (n == u"row" && a.hasAttribute(QLatin1String("ht"))) {
                s.heights[a.value(QLatin1String("r")).toInt()] = a.value(QLatin1String("ht")).toString();
            } else if (n == u"c") {
                ref = a.value(QLatin1String("r")).toString();
                type = a.value(QLatin1String("t")).toString();
                // A cell without s uses format 0; an index out of range yields a zeroed entry from
                // xfs and an empty one from fonts, fills or borders.
                const auto xf = xfs.value(a.value(QLatin1String("s")).toInt());
                const Font font = fonts.value(xf[0]);
                QString look =
                    font.name + u' ' + font.size + (font.bold ? QStringLiteral(" bold") : QString());
                // Empty fill and border are left out, so a look reads e.g. "굴림체 9 fill=FFFFFFFF
                // border=thin".
                if (!fills.value(xf[1]).isEmpty())
                    look += QStringLiteral(" fill=") + fills.value(xf[1]);
                if (!borders.value(xf[2]).isEmpty())
                    look += QStringLiteral(" border=") + borders.value(xf[2]);
                s.looks[ref] = look;
            } else if (n == u"v") {
                const QString v = sh.readElementText();
                // A cell without a v element, like an empty amount, has a look but no entry in
                // cells.
                s.cells[ref] = type == u"s" ? strings.value(v.toInt()) : v;
            } else if (n == u"mergeCell") {
                s.merges << a.value(QLatin1String("ref")).toString();
            } else if (n == u"pane") {
                s.pane = a;
            } else if (n == u"pageSetup") {
                s.pageSetup = a;
            } else if (n == u"pageSetUpPr") {
                s.fitToPage = a;
            }
        }
        return s;
    }
};

} // namespace

// Exports one fixed three-row grid into a temporary folder and reads the file's parts back,
// checking layout, values and look, or the message and absent file on refusal.
class TestExcelExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    TRealGrid m_grid;

private slots:
    void initTestCase()
    {
        // Application services start before any export, and m_dir must exist since every target
        // path is built inside it.
        StartApplicationServices();
        QVERIFY(m_dir.isValid());
        // a hidden column stays out; the amounts are numbers, the room codes texts
        m_grid.setColumnSpecs({QStringLiteral("객실"), QStringLiteral("타입"), QStringLiteral("내부;hidden"),
                               QStringLiteral("금액;type=num;format=#,##0")});
        m_grid.appendRow(RowStatus::Unchanged, {"0101", "DX", "x", "120000"});
        m_grid.appendRow(RowStatus::Unchanged, {"0102", "TW", "y", "95000.5"});
        // The third amount is empty, so its cell gets a look but no value.
        m_grid.appendRow(RowStatus::Unchanged, {"0103", "주니어스위트", "z", ""});
    }
    // ExcelFileName is the path the export writes to; it is reset before each test because refused
    // points it elsewhere.
    void init() { ExcelFileName = m_dir.filePath(QStringLiteral("FD-20260310.xlsx")); }
    // Removes the file so no test sees one written earlier.
    void cleanup() { QFile::remove(ExcelFileName); }

    void laidOutWorkbook_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("headerRow");
        // headerRow is the last header row: 5 for one header row, 6 for rows 5 and 6.
        QTest::newRow("one header row, no condition") << QString() << 5;
        QTest::newRow("two header rows") << QStringLiteral("객실타입 : 전체") << 6;
    }
    void laidOutWorkbook()
    {
        QFETCH(QString, condition);
        QFETCH(int, headerRow);
        ModalScript script;
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // One message box is expected; its title and icon are captured before Ok closes it.
        script.expect(QStringLiteral("MessageBox"))
            .run([&](QDialog &d) {
                caption = d.windowTitle();
                icon = static_cast<QMessageBox &>(d).icon();
            })
            .press(QStringLiteral("Ok"));
        QProgressBar gauge;
        QVERIFY(ExportGridToExcel(&m_grid, &gauge, QStringLiteral("테스트 엑셀"), condition, headerRow));
        QCOMPARE(script.shown(), QStringList{Saved});
        QCOMPARE(caption, QStringLiteral("엑셀"));
        QCOMPARE(icon, QMessageBox::Information);
        // The gauge ends at the number of written cells: 3 rows × 3 shown columns = 9.
        QCOMPARE(gauge.value(), 9); // three rows of three shown columns

        const Sheet s = Sheet::read(ExcelFileName);
        QCOMPARE(s.name, QStringLiteral("테스트 엑셀"));
        // the title box, when and for what
        QCOMPARE(s.cells.value("A2"), QStringLiteral("테스트 엑셀"));
        QCOMPARE(s.looks.value("A2"), QStringLiteral("굴림체 14 bold fill=FFFFFF99 border=thin"));
        // Only the timestamp's shape is checked, since its value follows the clock.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[출력일시\\] \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"))
                     .match(s.cells.value("A3"))
                     .hasMatch(),
                 qPrintable(s.cells.value("A3")));
        QCOMPARE(s.cells.value("A4"), QStringLiteral("[출력조건] ") + condition);
        QCOMPARE(s.looks.value("A4"), QStringLiteral("굴림체 9 bold fill=FFFFFFFF"));
        // The title, time and condition rows each span the three shown columns, A to C.
        QCOMPARE(s.merges, (QStringList{"A2:C2", "A3:C3", "A4:C4"}));
        QCOMPARE(s.heights.value(1), QStringLiteral("13"));
        QCOMPARE(s.heights.value(2), QStringLiteral("30"));
        QCOMPARE(s.heights.value(3), QStringLiteral("13"));
        QCOMPARE(s.heights.value(4), QStringLiteral("13"));
        // every header row carries the titles
        for (int r = 5; r <= headerRow; ++r) {
            const QString n = QString::number(r);
            QCOMPARE(s.cells.value("A" + n), QStringLiteral("객실"));
            QCOMPARE(s.cells.value("B" + n), QStringLiteral("타입"));
            QCOMPARE(s.cells.value("C" + n), QStringLiteral("금액"));
            QCOMPARE(s.looks.value("B" + n), QStringLiteral("굴림체 10 bold fill=FFC0C0C0 border=thin"));
        }
        // The hidden column is skipped, so the shown columns end at C and D stays empty.
        QVERIFY(!s.cells.contains("D5"));
        // the rows, every one of them; the first column tinted
        const auto at = [&](const char *col, int dataRow) {
            // Data row 1 lies just under the last header row, e.g. headerRow 6 puts at("C", 1) at
            // C7.
            return QString::fromLatin1(col) + QString::number(headerRow + dataRow);
        };
        QCOMPARE(s.cells.value(at("A", 1)), QStringLiteral("0101"));
        // Amounts come back as their stored numbers, without the #,##0 format applied.
        QCOMPARE(s.cells.value(at("C", 1)), QStringLiteral("120000"));
        QCOMPARE(s.cells.value(at("C", 2)), QStringLiteral("95000.5"));
        QCOMPARE(s.cells.value(at("B", 3)), QStringLiteral("주니어스위트"));
        QVERIFY(!s.cells.contains(at("C", 3)));
        // The empty amount still carries the body look, with no fill tint.
        QCOMPARE(s.looks.value(at("C", 3)), QStringLiteral("굴림체 9 fill=FFFFFFFF border=thin"));
        QCOMPARE(s.looks.value(at("A", 3)), QStringLiteral("굴림체 9 fill=FFFFFF99 border=thin"));
        // No fourth data row is written.
        QVERIFY(!s.cells.contains(at("A", 4)));
        // frozen below the header and right of the first column; landscape A4, one page wide
        QCOMPARE(s.pane.value(QLatin1String("state")), QStringLiteral("frozen"));
        // The pane starts at column B of the first data row: one column and headerRow rows stay
        // fixed.
        QCOMPARE(s.pane.value(QLatin1String("topLeftCell")), at("B", 1));
        QCOMPARE(s.pane.value(QLatin1String("xSplit")), QStringLiteral("1"));
        QCOMPARE(s.pane.value(QLatin1String("ySplit")).toInt(), headerRow);
        QCOMPARE(s.pageSetup.value(QLatin1String("orientation")), QStringLiteral("landscape"));
        QCOMPARE(s.pageSetup.value(QLatin1String("paperSize")), QStringLiteral("9"));
        QCOMPARE(s.pageSetup.value(QLatin1String("fitToHeight")), QStringLiteral("0"));
        QCOMPARE(s.fitToPage.value(QLatin1String("fitToPage")), QStringLiteral("1"));
    }

    // Nothing is written, and the box says so.
    void refused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        // The cases fail on the path or on the sheet name: a folder that doesn't exist, a slash, a
        // name above 31 characters, or no name at all.
        QTest::newRow("folder that does not exist") << "테스트 엑셀"
                                                    << "없는폴더/FD.xlsx";
        QTest::newRow("title no sheet may be named") << "객실/요금"
                                                     << "FD.xlsx";
        QTest::newRow("title too long for a sheet") << QString(32, u'가') << "FD.xlsx";
        QTest::newRow("no title") << ""
                                  << "FD.xlsx";
    }
    void refused()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        // Points the export at this case's path; init resets it for the next test.
        ExcelFileName = m_dir.filePath(fileName);
        ModalScript script;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        script.expect(QStringLiteral("MessageBox"))
            .run([&](QDialog &d) { icon = static_cast<QMessageBox &>(d).icon(); })
            .press(QStringLiteral("Ok"));
        // No gauge is passed, and header row 5 is used.
        QVERIFY(!ExportGridToExcel(&m_grid, nullptr, title, {}, 5));
        QCOMPARE(script.shown(), QStringList{Failed});
        QCOMPARE(icon, QMessageBox::Critical);
        // A refused export leaves no file behind in any case.
        QVERIFY(!QFile::exists(ExcelFileName));
    }
};

QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
