/*
 * Field reads one value of the current row through two pointers, one to its FieldDef and one to
 * the text in the DataSet's row, where a null text means NULL. DataSet keeps its field definitions
 * in upper case, its rows and a cursor. Every lookup by name goes through fieldIndex. That search
 * is a plain scan for up to kIndexedFields fields and a hash, built by setFields, for wider lists.
 * field() gives a Field bound to the cursor's row, or one with no value when no row is current.
 */
#include "DataSet.h"

#include "Errors.h"

namespace {
const QString kEmpty;
}

const QString &Field::fieldName() const
{
    // The return is a reference, so an invalid Field hands back a static empty text rather than a
    // temporary.
    return m_def ? m_def->name : kEmpty;
}

qint64 Field::asInt64() const
{
    if (isNull())
        return 0;
    bool ok = false;
    const qint64 v = m_value->toLongLong(&ok);
    // Text that is not a plain integer goes through Decimal and truncates toward zero: "12.7"
    // gives 12, and unparseable text gives 0.
    return ok ? v : asDecimal().toInt64();
}

bool Field::asBoolean() const
{
    const QString v = asString();
    // Only these four texts read as true; NULL reads as an empty text and so is false.
    return v == QLatin1String("t") || v == QLatin1String("true") || v == QLatin1String("1") ||
           v == QLatin1String("Y");
}

QByteArray Field::asBytes() const
{
    if (isNull())
        return {};
    // bytea in hex output form: \x0a1b...
    const QString v = *m_value;
    // Text without the "\x" prefix is returned as its Latin-1 bytes, undecoded.
    if (v.startsWith(QLatin1String("\\x")))
        return QByteArray::fromHex(v.mid(2).toLatin1());
    return v.toLatin1();
}

void DataSet::clear()
{
    m_fields.clear();
    m_index.clear();
    m_rows.clear();
    m_cursor = 0;
}

// A short field list is searched in place, without allocating; a wide one (grids)
// through an index.
constexpr size_t kIndexedFields = 16;

void DataSet::setFields(std::vector<FieldDef> fields)
{
    m_fields = std::move(fields);
    m_index.clear();
    for (int i = 0; i < int(m_fields.size()); ++i) {
        FieldDef &f = m_fields[size_t(i)];
        // Names stored in upper case let fieldIndex's first, exact pass match upper-case requests
        // without a case-insensitive compare.
        f.name = std::move(f.name).toUpper(); // no copy when already upper case
        // With duplicate names the index keeps the first one, just as the scan in fieldIndex
        // returns the first match.
        if (m_fields.size() > kIndexedFields && !m_index.contains(f.name))
            m_index.insert(f.name, i);
    }
}

int DataSet::fieldIndex(QStringView name) const
{
    if (m_fields.size() > kIndexedFields)
        return m_index.value(name.toString().toUpper(), -1);
    // An exact pass first, then a case-insensitive one, so "Amt" still finds "AMT".
    for (size_t i = 0; i < m_fields.size(); ++i) // names are mostly asked in upper case
        if (name == m_fields[i].name)
            return int(i);
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (name.compare(m_fields[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Field DataSet::field(int index) const
{
    if (index < 0 || index >= int(m_fields.size()))
        return {};
    // A cursor past the last row or below zero gives a Field with no value, which reads as null.
    const QString *v = eof() || m_cursor < 0 ? nullptr : &m_rows[size_t(m_cursor)][size_t(index)];
    return Field(&m_fields[size_t(index)], v);
}

Field DataSet::findField(QStringView name) const
{
    return field(fieldIndex(name));
}

Field DataSet::fieldByName(QStringView name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw EAppError(QStringLiteral("%1: 필드를 찾을 수 없습니다.").arg(name.toString()));
    return field(i);
}
