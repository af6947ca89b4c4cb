/*
 * Builds a spreadsheet as one byte buffer of little-endian records. The constructor writes the
 * opening record, label and number append cells, and save adds the closing record and writes
 * everything through QSaveFile. fillSheet puts the title in row 0, the column titles in row 2 and
 * the data from row 3, choosing text or number once per column. WriteGridXls refuses grids too
 * large for 16-bit positions before filling and saving.
 */
#include "XlsWriter.h"

#include "platform/DataSet.h"
#include "platform/GridRoles.h"
#include "platform/TextCodec.h"

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QtEndian>

#include <bit>
#include <cmath>

namespace {

// Record types, each written as the first word of its record.
enum : quint16 { Bof = 0x0809, Number = 0x0203, Label = 0x0204, Eof = 0x000A };

// Row and column are 16-bit fields: a longer grid would wrap onto its first rows.
constexpr int MaxRow = 0xFFFF;
// The record length is 16 bits and a label spends 8 of them before its text.
constexpr qsizetype MaxLabelBytes = 0xFFFF - 8;

// Integer and floating columns are written as numbers, unless their display format
// carries a "-" (dates, codes kept as numbers), which only reads right as text.
bool isNumberColumn(const QAbstractItemModel &model, int col)
{
    const QVariant type = model.headerData(col, Qt::Horizontal, GridRole::ColumnDataType);
    if (!type.isValid())
        return false;
    // Only integer, float and numeric columns can be written as numbers; a missing type means
    // text.
    switch (FieldType(type.toInt())) {
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Numeric:
        break;
    default:
        return false;
    }
    return !model.headerData(col, Qt::Horizontal, GridRole::DisplayFormat).toString().contains(u'-');
}

QString cellValue(const QAbstractItemModel &model, int row, int col)
{
    const QModelIndex index = model.index(row, col);
    const QVariant raw = model.data(index, GridRole::RawValue);
    // The unformatted value wins, and the displayed text is used only when the model has none.
    return (raw.isValid() ? raw : model.data(index, Qt::DisplayRole)).toString();
}

void fillSheet(XlsSheet &out, const QAbstractItemModel &model, const QString &title)
{
    if (!title.isEmpty())
        out.label(0, 0, title);
    const int cols = model.columnCount();
    QList<bool> numeric;
    for (int c = 0; c < cols; ++c) {
        out.label(2, c, model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        numeric << isNumberColumn(model, c);
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const QString v = cellValue(model, r, c);
            bool ok = false;
            // a blank or unreadable value in a number column stays as the grid showed it
            const double d = numeric[c] ? QString(v).remove(u',').toDouble(&ok) : 0.0;
            // Infinities and NaN are kept as text.
            if (ok && std::isfinite(d))
                out.number(r + 3, c, d);
            else
                out.label(r + 3, c, v);
        }
    }
}

} // namespace

XlsSheet::XlsSheet()
{
    record(Bof, {0x0000, 0x0010, 0x0000, 0x0000});
}

void XlsSheet::label(int row, int col, const QString &text)
{
    QString t = text;
    QByteArray bytes = ToCp949(t);
    while (bytes.size() > MaxLabelBytes) {
        // The chop is half the excess bytes, at least one character. For example, 65,547 bytes
        // against a limit of 65,527 chops 10 characters, and the loop re-encodes until the text
        // fits.
        t.chop(qMax<qsizetype>(1, (bytes.size() - MaxLabelBytes) / 2));
        bytes = ToCp949(t);
    }
    // The quint16 casts below wrap a large position, so this sticky flag is what later makes save
    // refuse.
    m_overflow = m_overflow || row > MaxRow || col > MaxRow;
    record(Label, {quint16(row), quint16(col), 0, quint16(bytes.size())}, bytes);
}

void XlsSheet::number(int row, int col, double value)
{
    QByteArray bits(8, Qt::Uninitialized);
    // The double's 8 bytes are written little-endian.
    qToLittleEndian(std::bit_cast<quint64>(value), bits.data());
    m_overflow = m_overflow || row > MaxRow || col > MaxRow;
    record(Number, {quint16(row), quint16(col), 0}, bits);
}

bool XlsSheet::save(const QString &fileName)
{
    if (m_overflow)
        return false;
    // The closing record goes on a copy, so save can run again without a second one piling up in
    // m_bytes.
    QByteArray bytes = m_bytes;
    const auto tail = {quint16(Eof), quint16(0)};
    for (quint16 w : tail) {
        char b[2];
        qToLittleEndian(w, b);
        bytes.append(b, 2);
    }
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void XlsSheet::put16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    m_bytes.append(b, 2);
}

void XlsSheet::record(quint16 type, std::initializer_list<quint16> words, const QByteArray &tail)
{
    put16(type);
    // The length counts the words and the tail but not the type and length words; a label with 5
    // text bytes gives 4*2+5 = 13.
    put16(quint16(words.size() * 2 + size_t(tail.size())));
    for (quint16 w : words)
        put16(w);
    m_bytes += tail;
}

QString WithXlsExtension(const QString &name)
{
    const qsizetype dir = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const qsizetype dot = name.lastIndexOf(u'.');
    // An extension counts only after the last separator: in "a.b/file" the dot comes before the
    // separator, so ".xls" is appended.
    const bool hasExt = dot > dir;
    if (hasExt && name.mid(dot).toLower() == QLatin1String(".xls"))
        return name;
    return (hasExt ? name.left(dot) : name) + QStringLiteral(".xls");
}

QString WriteGridXls(const QAbstractItemModel &model, const QString &title, const QString &fileName)
{
    const QString fail = QStringLiteral("^Excel 파일로 저장할 수 없습니다.");
    // Data starts at row 3, so 65,534 rows need 65,537 positions and fail.
    if (model.rowCount() + 3 > MaxRow + 1 || model.columnCount() > MaxRow + 1)
        return fail;
    XlsSheet sheet;
    fillSheet(sheet, model, title);
    return sheet.save(fileName) ? fileName : fail;
}
