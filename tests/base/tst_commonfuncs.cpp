// The suite's common conversions and the spreadsheet file writer.
#include "ModalScript.h"
#include "OtherZone.h"
#include "TestDb.h"

#include "app/base/CommonFuncs.h"
#include "platform/XlsWriter.h"
#include "app/base/ZZD000.h"
#include "platform/DataSet.h"
#include "platform/GridRoles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QIODevice>
#include <QVariant>
#include <QTest>
#include <QtEndian>

namespace {

// Test helper columns: each one gives a grid header its title, its field type (stored as an int
// under GridRole::ColumnDataType) and its display format (under GridRole::DisplayFormat).
struct Column
{
    QString title;
    FieldType type;
    QString format;
};

// A grid model as the grid answers it: header roles for kind and format, raw values.
std::unique_ptr<QStandardItemModel> gridModel(const QList<Column> &cols, const QList<QStringList> &rows)
{
    // Cells get their values only under GridRole::RawValue, never the display role, so the writer
    // is exercised on raw values alone; every row must hold at least as many strings as there are
    // columns, or rows[r][c] goes out of range.
    auto m = std::make_unique<QStandardItemModel>(int(rows.size()), int(cols.size()));
    for (int c = 0; c < cols.size(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, cols[c].title);
        m->setHeaderData(c, Qt::Horizontal, int(cols[c].type), GridRole::ColumnDataType);
        m->setHeaderData(c, Qt::Horizontal, cols[c].format, GridRole::DisplayFormat);
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols.size(); ++c)
            m->setData(m->index(r, c), rows[r][c], GridRole::RawValue);
    return m;
}

struct Record
{
    quint16 type;
    QByteArray data;
};

// Splits the file into records, each a little-endian 16-bit type followed by a 16-bit length and
// that many bytes; a file that cannot be opened yields an empty list, which the callers' count
// checks then reject.
QList<Record> readRecords(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    QList<Record> out;
    // The loop needs four header bytes, so up to three trailing bytes are ignored; a length
    // running past the end is cut short by mid(). For example, the header 0908 0800 gives type
    // 0x0809 with eight data bytes, so the next record starts at offset 12.
    for (qsizetype i = 0; i + 4 <= b.size();) {
        const auto type = qFromLittleEndian<quint16>(b.constData() + i);
        const auto len = qFromLittleEndian<quint16>(b.constData() + i + 2);
        out.append({type, b.mid(i + 4, len)});
        i += 4 + len;
    }
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // An unreadable file returns an empty array, so a byte comparison against the expected file
    // fails instead of crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString python()
{
    // the distribution's interpreter, which the xlrd package installs into
    return QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

} // namespace

// Qt Test case. Each xxx_data slot fills a table, and the slot of the same name runs once per row,
// fetching its columns by name and type.
class TestCommonFuncs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once after every slot has finished, removing the databases the workstation tests
    // created.
    void cleanupTestCase() { TestDb::dropAll(); }

    void strToInt64Def_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        // Leading blanks are accepted but trailing ones make the whole text invalid; in both
        // cases, and for overflow, the default of 0 comes back.
        QTest::newRow("leading blank") << " 12" << qint64(12);
        QTest::newRow("trailing blank") << "12 " << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("blanks") << "   " << qint64(0);
        QTest::newRow("negative") << "-30" << qint64(-30);
        QTest::newRow("letters") << "12a" << qint64(0);
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        // One past qint64's maximum does not wrap: it falls back to 0, just as letters do.
        QTest::newRow("overflow") << "9223372036854775808" << qint64(0);
    }
    void strToInt64Def()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(StrToInt64Def(text), value);
    }

    void getDigitsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        // A minus sign survives only in the first position: later minus signs and separators are
        // dropped.
        QTest::newRow("leading minus") << "-12-3"
                                       << "-123";
        QTest::newRow("inner minus") << "1-2"
                                     << "12";
        QTest::newRow("date") << "2024/01/05"
                              << "20240105";
        QTest::newRow("double minus") << "--1"
                                      << "-1";
        // Only ASCII digits count: the full-width first character is dropped, leaving "2".
        QTest::newRow("wide digits") << "１2"
                                     << "2";
        QTest::newRow("empty") << ""
                               << "";
    }
    void getDigitsOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(GetDigitsOnly(text), digits);
    }

    void dateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<bool>("isDate");
        // FormatDate8 returns its input unchanged whenever the text is not a real date, and on
        // every row IsDate8 and IsDateText must give the same answer.
        QTest::newRow("slashes") << "2024/01/05"
                                 << "2024-01-05" << true;
        QTest::newRow("eight digits") << "20240105"
                                      << "2024-01-05" << true;
        // Text already in the dashed ten-character form is accepted as a date and kept as it is.
        QTest::newRow("shown form") << "2024-01-05"
                                    << "2024-01-05" << true;
        QTest::newRow("leap day") << "20240229"
                                  << "2024-02-29" << true;
        // 2023 is not a leap year, so 29 February fails the calendar check even though the digit
        // count is right.
        QTest::newRow("no leap day") << "20230229"
                                     << "20230229" << false;
        QTest::newRow("month 13") << "20241305"
                                  << "20241305" << false;
        QTest::newRow("seven digits") << "2024010"
                                      << "2024010" << false;
        QTest::newRow("ten letters") << "abcdefghij"
                                     << "abcdefghij" << false;
        // Ten characters laid out like a date are still rejected when the month and day are out of
        // range.
        QTest::newRow("ten, not a date") << "2024-13-45"
                                         << "2024-13-45" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    void dateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        QFETCH(bool, isDate);
        QCOMPARE(FormatDate8(text), formatted);
        QCOMPARE(IsDate8(text), isDate);
        QCOMPARE(IsDateText(text), isDate);
    }

    void unformatDate10_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        // Dashes are removed only from a valid yyyy-MM-dd date; an impossible day or another
        // separator leaves the text untouched.
        QTest::newRow("date") << "2024-01-05"
                              << "20240105";
        QTest::newRow("invalid day") << "2024-02-30"
                                     << "2024-02-30";
        QTest::newRow("other separator") << "2024/01/05"
                                         << "2024/01/05";
        QTest::newRow("already plain") << "20240105"
                                       << "20240105";
        QTest::newRow("ten letters") << "abcdefghij"
                                     << "abcdefghij";
    }
    void unformatDate10()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(UnformatDate10(text), plain);
    }

    void getDayOfWeekName_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("name");
        // 2024-01-01 was a Monday, so 20240106 is the Saturday and 20240107 the Sunday.
        QTest::newRow("sunday") << "20240107"
                                << "일요일";
        QTest::newRow("monday") << "20240101"
                                << "월요일";
        QTest::newRow("saturday") << "20240106"
                                  << "토요일";
        QTest::newRow("invalid") << "20240230"
                                 << "";
        // Only the eight-digit form is read: the dashed form of a valid date gives an empty name,
        // as an impossible date does.
        QTest::newRow("shown form") << "2024-01-07"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void getDayOfWeekName()
    {
        QFETCH(QString, date);
        QFETCH(QString, name);
        QCOMPARE(GetDayOfWeekName(date), name);
    }

    void todayComesFromServer()
    {
        // Two zones 25 hours apart never share a date: the answer follows the server.
        TestWorkstation ws;
        Connection &db = ws.dataModule()->dbsDB;
        QStringList seen;
        for (const auto &[zone, hours] :
             {std::pair{"Pacific/Kiritimati", 14}, std::pair{"Pacific/Pago_Pago", -11}}) {
            db.exec(QStringLiteral("SET TIME ZONE '%1'").arg(zone));
            const QString expected =
                QDateTime::currentDateTimeUtc().addSecs(hours * 3600).date().toString("yyyyMMdd");
            seen << GetTodayText();
            QCOMPARE(seen.last(), expected);
        }
        // Proves the two readings really differ, so a function ignoring the server's zone cannot
        // pass both comparisons.
        QVERIFY(seen[0] != seen[1]);
    }

    // The clock is the server's second as it stands, never the next one: read in the
    // second half of a second, it stays within the server's own readings around it (at
    // 23:59:59.6 it is still today).
    void serverNowIsCutNotRounded()
    {
        TestWorkstation ws;
        // Polls the server, for up to 5000 ms, until its clock is between 0.55 and 0.75 s into a
        // second, where rounding would move to the next second but cutting would not; the boolean
        // comes back as the text "t".
        QTRY_VERIFY_WITH_TIMEOUT(
            TestDb::rows(QStringLiteral("SELECT EXTRACT(MICROSECONDS FROM clock_timestamp())"
                                        "::BIGINT % 1000000 BETWEEN 550000 AND 750000"))
                    .value(0) == u"t",
            5000);
        const QString before = OtherZone::hotelNow();
        const QString read = GetServerNow().toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString after = OtherZone::hotelNow();
        // Lexical comparison of the strings; the read value is bracketed by the readings taken
        // just before and just after it.
        QVERIFY2(before <= read && read <= after, qPrintable(read + " not within " + before + ".." + after));
    }

    void todayWithoutConnectionIsLocal()
    {
        // The third constructor argument false builds the workstation without a database
        // connection, and today's text then comes from the local clock.
        TestWorkstation ws({}, {}, false);
        QCOMPARE(GetTodayText(), QDate::currentDate().toString("yyyyMMdd"));
    }

    // ---- spreadsheet writer ----

    void recordsOfTwoRows()
    {
        // The temporary folder and everything written into it are removed when dir goes out of
        // scope.
        QTemporaryDir dir;
        const auto model = gridModel(
            {{"A", FieldType::String, ""}, {"B", FieldType::String, ""}, {"N", FieldType::Integer, ",0"}},
            {{"x", "y", "7"}, {"z", "", "-2"}});
        const QString path = dir.filePath("rows.xls");
        // On success the writer returns the path it actually wrote.
        QCOMPARE(SaveGridToXls(*model, "T", false, path), path);
        // Row 0 holds the title, row 1 stays empty, row 2 holds the column titles and the data
        // starts at row 3. Integer cells become NUMBER records holding a double; string cells
        // become LABEL records, an empty one with a zero-length text.
        const QByteArray expected =
            QByteArray::fromHex("0908 0800 0000 1000 0000 0000"             // BOF, worksheet
                                "0402 0900 0000 0000 0000 0100 54"          // LABEL(0,0) "T"
                                "0402 0900 0200 0000 0000 0100 41"          // LABEL(2,0) "A"
                                "0402 0900 0200 0100 0000 0100 42"          // LABEL(2,1) "B"
                                "0402 0900 0200 0200 0000 0100 4e"          // LABEL(2,2) "N"
                                "0402 0900 0300 0000 0000 0100 78"          // LABEL(3,0) "x"
                                "0402 0900 0300 0100 0000 0100 79"          // LABEL(3,1) "y"
                                "0302 0e00 0300 0200 0000 0000000000001c40" // NUMBER(3,2) 7.0
                                "0402 0900 0400 0000 0000 0100 7a"          // LABEL(4,0) "z"
                                "0402 0800 0400 0100 0000 0000"             // LABEL(4,1) ""
                                "0302 0e00 0400 0200 0000 00000000000000c0" // NUMBER(4,2) -2.0
                                "0a00 0000");                               // EOF
        // Both sides are compared as spaced hex, so a failure shows exactly which bytes differ.
        QCOMPARE(fileBytes(path).toHex(' '), expected.toHex(' '));
    }

    void cellKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("display");
        QTest::addColumn<QVariant>("raw");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<QString>("text");
        // An invalid QVariant means no raw value is set, leaving the writer only the display text.
        const QVariant none;
        // The expected number comes from the raw value when one exists, so here 1234 is checked
        // rather than the grouped display text.
        QTest::newRow("integer") << int(FieldType::Integer) << ",0" << QVariant("1,234") << QVariant("1234")
                                 << true << "";
        QTest::newRow("float") << int(FieldType::Float) << "#,##0.0" << QVariant("1.5") << none << true << "";
        QTest::newRow("numeric") << int(FieldType::Numeric) << ",0" << QVariant("12.5") << none << true << "";
        // A Float column whose format contains a dash is written as text, and the text is the raw
        // value, not the display.
        QTest::newRow("float with dash") << int(FieldType::Float) << "0000-00-00" << QVariant("2024-01-05")
                                         << QVariant("20240105") << false << "20240105";
        QTest::newRow("text of digits")
            << int(FieldType::String) << "" << QVariant("0105") << none << false << "0105";
        QTest::newRow("date") << int(FieldType::Date) << "" << QVariant("2024-01-05") << none << false
                              << "2024-01-05";
        // A blank value in a numeric column becomes an empty LABEL, not a zero.
        QTest::newRow("blank number")
            << int(FieldType::Integer) << ",0" << QVariant("") << none << false << "";
    }
    void cellKinds()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        QFETCH(QVariant, display);
        QFETCH(QVariant, raw);
        QFETCH(bool, isNumber);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        model.setHeaderData(0, Qt::Horizontal, "C");
        model.setHeaderData(0, Qt::Horizontal, type, GridRole::ColumnDataType);
        model.setHeaderData(0, Qt::Horizontal, format, GridRole::DisplayFormat);
        model.setData(model.index(0, 0), display);
        if (raw.isValid())
            model.setData(model.index(0, 0), raw, GridRole::RawValue);
        QTemporaryDir dir;
        // Failures are reported by a returned string beginning with '^', not by a path; the empty
        // title {} means no title cell is written.
        QVERIFY(!SaveGridToXls(model, {}, false, dir.filePath("k.xls")).startsWith(u'^'));
        const QList<Record> recs = readRecords(dir.filePath("k.xls"));
        // With no title there are exactly four records, so the data cell is recs[2].
        QCOMPARE(recs.size(), 4); // BOF, column title, cell, EOF
        const Record &cell = recs[2];
        // The cell's first two bytes are its row: 3, because data always starts below the title
        // row, the empty row and the header row, even when the title is absent.
        QCOMPARE(qFromLittleEndian<quint16>(cell.data.constData()), quint16(3));
        if (isNumber) {
            QCOMPARE(cell.type, quint16(0x0203));
            const double expected = QString(raw.isValid() ? raw.toString() : display.toString()).toDouble();
            // In a NUMBER record, the row, column and format index take six bytes, and the
            // little-endian double follows them.
            QCOMPARE(std::bit_cast<double>(qFromLittleEndian<quint64>(cell.data.constData() + 6)), expected);
        } else {
            QCOMPARE(cell.type, quint16(0x0204));
            // In a LABEL record, the 16-bit length sits at offset 6, so the single-byte text
            // starts at offset 8.
            QCOMPARE(QString::fromLatin1(cell.data.mid(8)), text);
        }
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        // An existing .xls extension is kept as written, in any case; any other extension is
        // replaced with .xls, and a name with none gets .xls appended.
        QTest::newRow("upper case xls") << "List.XLS"
                                        << "List.XLS";
        QTest::newRow("txt") << "List.txt"
                             << "List.xls";
        QTest::newRow("no extension") << "List"
                                      << "List.xls";
        // The dot in the folder name is not taken as an extension; mkpath creates that folder so
        // the write can succeed.
        QTest::newRow("dotted folder") << "v1.2/List"
                                       << "v1.2/List.xls";
    }
    void fileNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("v1.2");
        const auto model = gridModel({{"A", FieldType::String, ""}}, {{"x"}});
        QCOMPARE(SaveGridToXls(*model, "T", false, dir.filePath(given)), dir.filePath(written));
        QVERIFY(QFile::exists(dir.filePath(written)));
    }

    void emptyTitleWritesNoTitleCell()
    {
        QTemporaryDir dir;
        const auto model = gridModel({{"A", FieldType::String, ""}}, {{"x"}});
        QVERIFY(!SaveGridToXls(*model, "", false, dir.filePath("n.xls")).startsWith(u'^'));
        const QList<Record> recs = readRecords(dir.filePath("n.xls"));
        QCOMPARE(recs.size(), 4);
        // With no title the first cell after BOF is the header at row 2, column 0, read from the
        // record's first four bytes.
        QCOMPARE(recs[1].data.left(4), QByteArray::fromHex("02000000")); // row 2, column 0 first
    }

    void failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("no name") << ""
                                 << "^저장할 파일 이름을 지정하지 않았습니다.";
        // A folder that does not exist yields the save error in place of a path, with the same '^'
        // prefix.
        QTest::newRow("no folder") << "/nonexistent-folder/x.xls"
                                   << "^Excel 파일로 저장할 수 없습니다.";
    }
    void failures()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        const auto model = gridModel({{"A", FieldType::String, ""}}, {{"x"}});
        QCOMPARE(SaveGridToXls(*model, "T", false, name), error);
    }

    void dialogChoosesName()
    {
        QTemporaryDir dir;
        const auto model = gridModel({{"A", FieldType::String, ""}}, {{"x"}});
        // The script is queued before the call because the save dialog is modal and blocks
        // SaveGridToXls until it closes.
        ModalScript script;
        // Waits for the dialog named dlgSave, types the new name into fileNameEdit and confirms it
        // with Return.
        script.expect("dlgSave").type("fileNameEdit", dir.filePath("chosen.txt")).key(Qt::Key_Return);
        // The typed name wins over the preset one, and its .txt extension is replaced, as in
        // fileNames.
        QCOMPARE(SaveGridToXls(*model, "T", true, dir.filePath("preset.xls")), dir.filePath("chosen.xls"));
        // Nothing is written under the preset name.
        QVERIFY(!QFile::exists(dir.filePath("preset.xls")));
    }

    void cancelledDialogKeepsName_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("result");
        QTest::newRow("preset") << "preset.xls"
                                << "preset.xls";
        QTest::newRow("no name") << ""
                                 << "^저장할 파일 이름을 지정하지 않았습니다.";
    }
    void cancelledDialogKeepsName()
    {
        QFETCH(QString, preset);
        QFETCH(QString, result);
        QTemporaryDir dir;
        // An empty preset is passed as a null string; names are placed inside the temporary
        // folder.
        const QString given = preset.isEmpty() ? QString() : dir.filePath(preset);
        // Error rows are compared as given, while name rows are expected back as full paths.
        const QString expected = result.startsWith(u'^') ? result : dir.filePath(result);
        const auto model = gridModel({{"A", FieldType::String, ""}}, {{"x"}});
        ModalScript script;
        // Cancelling leaves the preset name in force, so an empty preset still fails with the
        // missing-name error.
        script.answer("Cancel", "dlgSave");
        QCOMPARE(SaveGridToXls(*model, "T", true, given), expected);
    }

    void spreadsheetReaderReadsFile()
    {
        // A real reader of the format: Korean text in code page 949 and a number cell.
        QTemporaryDir dir;
        const auto model =
            gridModel({{"객실번호", FieldType::String, ""}, {"금액", FieldType::Numeric, ",0"}},
                      {{"홍길동 1201", "1234567.5"}, {"", "-3"}});
        const QString path = SaveGridToXls(*model, "객실 현황", false, dir.filePath("ko.xls"));
        QVERIFY2(!path.startsWith(u'^'), qPrintable(path));
        // The file is checked by the external xlrd package, told to decode text as code page 949.
        // The script prints every cell as a [ctype, value] pair, as JSON on standard output.
        QProcess py;
        py.start(python(),
                 {"-c",
                  "import json, sys, xlrd\n"
                  "sh = xlrd.open_workbook(sys.argv[1], encoding_override='cp949').sheet_by_index(0)\n"
                  "print(json.dumps([[[c.ctype, c.value] for c in sh.row(r)] for r in range(sh.nrows)]))\n",
                  path});
        // -1 waits without a timeout; a non-zero exit shows the reader's standard error as the
        // failure message.
        QVERIFY(py.waitForFinished(-1));
        QVERIFY2(py.exitCode() == 0, py.readAllStandardError().constData());
        const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
        auto cell = [&](int r, int c) { return rows[r].toArray()[c].toArray(); };
        // Five rows: title, empty row, headers and the two data rows.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(cell(0, 0)[1].toString(), QStringLiteral("객실 현황"));
        QCOMPARE(cell(2, 0)[1].toString(), QStringLiteral("객실번호"));
        QCOMPARE(cell(2, 1)[1].toString(), QStringLiteral("금액"));
        QCOMPARE(cell(3, 0)[1].toString(), QStringLiteral("홍길동 1201"));
        // The numeric column must arrive as a number cell, not as text, with its fraction intact.
        QCOMPARE(cell(3, 1)[0].toInt(), 2); // XL_CELL_NUMBER
        QCOMPARE(cell(3, 1)[1].toDouble(), 1234567.5);
        QCOMPARE(cell(4, 1)[1].toDouble(), -3.0);
    }
};

// Generates main() for the test; the .moc include is needed because a Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestCommonFuncs)
#include "tst_commonfuncs.moc"
