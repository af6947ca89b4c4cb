/*
 * Turns the first worksheet of a .xlsx or .xls file into rows of cell texts, choosing the reader
 * by the file's suffix. The .xlsx reader opens the zip package and finds the first sheet through
 * workbook.xml and its relations. It then loads the shared strings, the styles that show dates and
 * the 1904 flag, and streams the sheet XML, placing each value by its cell reference. The .xls
 * reader asks libfreexl for every cell within the first worksheet's dimensions. Both readers
 * format numbers with numberText and dates as yyyymmdd, and every failure goes through unreadable
 * as an EAppError.
 */
#include "SheetReader.h"

#include "platform/Errors.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <freexl.h>
#include <zip.h>

#include <cmath>
#include <memory>

namespace {

// The fixed prefix comes before the reason. Being noreturn lets callers end a branch here without
// a return value.
[[noreturn]] void unreadable(const QString &why)
{
    throw EAppError(QStringLiteral("파일을 읽을 수 없습니다.\r\r") + why);
}

QString numberText(double v)
{
    // Whole values below 1e15 in magnitude print as integers: 12.0 gives "12". Other values get 15
    // significant digits, so 1.5 gives "1.5" and 0.1 + 0.2 gives "0.3".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// ---- .xlsx ----

struct ZipCloser
{
    // The archive is opened read-only, and zip_discard closes it without writing anything back.
    void operator()(zip_t *z) const { zip_discard(z); }
};

QByteArray zipEntry(zip_t *z, const QString &name, bool required = true)
{
    zip_stat_t st;
    zip_stat_init(&st);
    const QByteArray n = name.toUtf8();
    // An optional entry that is missing returns an empty array, which the XML readers treat as
    // having no elements.
    if (zip_stat(z, n.constData(), 0, &st) != 0) {
        if (required)
            unreadable(name + QStringLiteral(" 항목이 없습니다."));
        return {};
    }
    zip_file_t *f = zip_fopen(z, n.constData(), 0);
    if (!f)
        unreadable(name);
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    // The whole entry is read at once, and a short read counts as unreadable.
    if (got != zip_int64_t(st.size))
        unreadable(name);
    return data;
}

// "B12" -> column 1 (0-based); -1 when not a reference.
int columnOf(QStringView ref)
{
    // Letters accumulate base 26: "AA3" gives 1 * 26 + 1 = 27, which is column 26. Only uppercase
    // letters count.
    int col = 0, letters = 0;
    for (QChar c : ref) {
        if (c >= u'A' && c <= u'Z') {
            col = col * 26 + (c.unicode() - u'A' + 1);
            ++letters;
        } else {
            break;
        }
    }
    return letters ? col - 1 : -1;
}

int rowOf(QStringView ref)
{
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    bool ok = false;
    // The digits after the letters are the 1-based row: "B12" gives 11, while "B" fails toInt and
    // gives -1.
    const int r = ref.mid(i).toInt(&ok);
    return ok ? r - 1 : -1;
}

QStringList sharedStrings(zip_t *z)
{
    QStringList out;
    // The index of each string in the list is its shared-string number. A missing part gives an
    // empty list.
    QXmlStreamReader x(zipEntry(z, QStringLiteral("xl/sharedStrings.xml"), false));
    QString current;
    bool inSi = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si") {
            inSi = true;
            current.clear();
        } else if (x.isStartElement() && x.name() == u"t" && inSi) {
            // Every <t> inside one <si> is appended, so rich-text runs become a single string.
            current += x.readElementText();
        } else if (x.isEndElement() && x.name() == u"si") {
            inSi = false;
            out << current;
        }
    }
    return out;
}

// The path of the first worksheet: the first <sheet> of the workbook and its relation.
QString firstSheetPath(zip_t *z, QString &name)
{
    QString relId;
    QXmlStreamReader wb(zipEntry(z, QStringLiteral("xl/workbook.xml")));
    // The loop stops at the first <sheet> that yields an id. The attribute is matched by its local
    // name "id", whatever its prefix.
    while (!wb.atEnd() && relId.isEmpty()) {
        wb.readNext();
        if (wb.isStartElement() && wb.name() == u"sheet") {
            name = wb.attributes().value(QLatin1String("name")).toString();
            for (const QXmlStreamAttribute &a : wb.attributes())
                if (a.name() == u"id")
                    relId = a.value().toString();
        }
    }
    if (relId.isEmpty())
        unreadable(QStringLiteral("워크시트가 없습니다."));
    QXmlStreamReader rels(zipEntry(z, QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == u"Relationship" &&
            rels.attributes().value(QLatin1String("Id")) == relId) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            // A target starting with "/" is relative to the package root; any other is relative to
            // xl/, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            if (target.startsWith(u'/'))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    // The workbook names a sheet, but no relationship carries its id.
    unreadable(QStringLiteral("워크시트가 없습니다."));
}

// Whether a number format shows a date: the built-in date formats (among them the East
// Asian ones a Korean Excel writes) or a format code with a day or year part outside
// quoted text and brackets.
bool isDateFormat(int id, const QString &code)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    bool quoted = false, bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // Examples: "yyyy-mm-dd" is a date at its first y. "0.00\"d\"" is not, because its d is
        // quoted. "[h]:mm" is not, because of the bracket and the lone m's.
        if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is shown as it stands
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'[') {
            bracket = true;
        } else if (!quoted && c == u']') {
            bracket = false;
        } else if (!quoted && !bracket) {
            // a day or a year (an m alone may be the minutes of a time)
            const QChar l = c.toLower();
            if (l == u'd' || l == u'y')
                return true;
        }
    }
    return false;
}

// The cell styles (cellXfs, by index) whose number format shows a date.
std::vector<bool> dateStyles(zip_t *z)
{
    QHash<int, QString> codes;
    std::vector<bool> out;
    QXmlStreamReader x(zipEntry(z, QStringLiteral("xl/styles.xml"), false));
    bool inCellXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"numFmt") {
            // Custom codes are collected as they appear in the stream, and each xf looks its code
            // up when it is met.
            codes.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                         x.attributes().value(QLatin1String("formatCode")).toString());
        } else if (x.isStartElement() && x.name() == u"cellXfs") {
            inCellXfs = true;
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            inCellXfs = false;
        } else if (inCellXfs && x.isStartElement() && x.name() == u"xf") {
            // The position in the vector is the style index that cells name in their s attribute.
            // The xf entries outside cellXfs are not counted.
            const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
            out.push_back(isDateFormat(id, codes.value(id)));
        }
    }
    return out;
}

// Whether the workbook counts its dates from 1904 instead of 1900.
bool dates1904(zip_t *z)
{
    QXmlStreamReader x(zipEntry(z, QStringLiteral("xl/workbook.xml")));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"workbookPr") {
            const QStringView v = x.attributes().value(QLatin1String("date1904"));
            // Only the first workbookPr is read; without one the workbook uses the 1900 system.
            return v == u"1" || v == u"true";
        }
    }
    return false;
}

// A date cell's serial number as yyyymmdd (the time of day dropped).
QString serialDate(double serial, bool from1904)
{
    // Serials outside this range stay plain numbers.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958465)
        return numberText(serial);
    const qint64 days = qint64(std::floor(serial));
    // the 1900 system counts a 29 February 1900 that never was
    const QDate base = from1904 ? QDate(1904, 1, 1) : days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return base.addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

Sheet readXlsx(const QString &fileName)
{
    int err = 0;
    std::unique_ptr<zip_t, ZipCloser> z(zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &err));
    if (!z)
        unreadable(QFileInfo(fileName).fileName());
    Sheet sheet;
    const QString path = firstSheetPath(z.get(), sheet.name);
    const QStringList strings = sharedStrings(z.get());
    const std::vector<bool> dated = dateStyles(z.get());
    const bool from1904 = dates1904(z.get());
    QXmlStreamReader x(zipEntry(z.get(), path));
    // Position carries over between elements: a row without an r is the previous row + 1, and a
    // cell without an r is the next column.
    int row = -1, col = -1;
    QString type;
    bool date = false;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            // The r attribute is 1-based. A missing r reads as 0, and the -1 that follows selects
            // row + 1.
            const int r = x.attributes().value(QLatin1String("r")).toInt() - 1;
            row = r >= 0 ? r : row + 1;
            col = -1;
        } else if (x.name() == u"c") {
            const QXmlStreamAttributes attrs = x.attributes();
            const QStringView ref = attrs.value(QLatin1String("r"));
            col = ref.isEmpty() ? col + 1 : columnOf(ref);
            // A cell's own reference overrides the row taken from its <row>.
            if (!ref.isEmpty() && rowOf(ref) >= 0)
                row = rowOf(ref);
            type = attrs.value(QLatin1String("t")).toString();
            const int style = attrs.value(QLatin1String("s")).toInt();
            // A missing s reads as style 0. An index outside the style list is not a date.
            date = style >= 0 && size_t(style) < dated.size() && dated[size_t(style)];
        } else if ((x.name() == u"v" || x.name() == u"t") && row >= 0 && col >= 0) {
            QString text = x.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == u"s")
                text = strings.value(text.toInt());
            else if ((type.isEmpty() || type == u"n") && date)
                text = serialDate(text.toDouble(), from1904);
            else if (type.isEmpty() || type == u"n")
                text = numberText(text.toDouble());
            else if (type == u"d") // an ISO date written as such
                text = text.left(10).remove(u'-');
            // The rows grow to the highest row index, with gaps left as empty lists, so that
            // vector index + 1 is the sheet line.
            if (size_t(row) >= sheet.rows.size())
                sheet.rows.resize(size_t(row) + 1);
            QStringList &cells = sheet.rows[size_t(row)];
            // Short rows are padded up to the column, so the value lands at its own position.
            while (cells.size() <= col)
                cells << QString();
            cells[col] = text;
        }
    }
    // A broken sheet XML is reported with the parser's message.
    if (x.hasError())
        unreadable(x.errorString());
    return sheet;
}

// ---- .xls ----

struct XlsCloser
{
    void operator()(const void *h) const { freexl_close(h); }
};

Sheet readXls(const QString &fileName)
{
    const void *raw = nullptr;
    if (freexl_open(QFile::encodeName(fileName).constData(), &raw) != FREEXL_OK || !raw)
        unreadable(QFileInfo(fileName).fileName());
    std::unique_ptr<const void, XlsCloser> h(raw);
    // Worksheet 0 is selected; the name and dimensions below refer to it.
    if (freexl_select_active_worksheet(h.get(), 0) != FREEXL_OK)
        unreadable(QStringLiteral("워크시트가 없습니다."));
    Sheet sheet;
    const char *name = nullptr;
    if (freexl_get_worksheet_name(h.get(), 0, &name) == FREEXL_OK && name)
        sheet.name = QString::fromUtf8(name);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(h.get(), &rows, &cols) != FREEXL_OK)
        unreadable(QStringLiteral("워크시트가 없습니다."));
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList cells;
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            QString text;
            // A failed read or an unhandled type leaves an empty text. The cell is still appended,
            // which keeps later columns in place.
            if (freexl_get_cell_value(h.get(), r, c, &v) == FREEXL_OK) {
                switch (v.type) {
                case FREEXL_CELL_INT:
                    text = QString::number(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = numberText(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    text = QString::fromUtf8(v.value.text_value);
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                    // The date part of the library's text is kept without hyphens, giving
                    // yyyymmdd.
                    text = QString::fromUtf8(v.value.text_value).left(10).remove(u'-');
                    break;
                default:
                    break;
                }
            }
            cells << text;
        }
        // Every row up to the reported dimension is pushed, empty rows included.
        sheet.rows.push_back(cells);
    }
    return sheet;
}

} // namespace

Sheet ReadFirstWorksheet(const QString &fileName)
{
    // The suffix is compared in lowercase, so "Data.XLSX" is read as xlsx; any other suffix is
    // refused.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"xlsx")
        return readXlsx(fileName);
    if (suffix == u"xls")
        return readXls(fileName);
    unreadable(QStringLiteral("엑셀 파일(.xlsx, .xls)이 아닙니다."));
}
