#pragma once

#include "Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// In-memory rows as read from the server, under the server's binding rule: field
// names in upper case, NULL read back as an empty text.
enum class FieldType { String, Integer, Numeric, Float, Date, DateTime, Boolean, Bytes };

struct FieldDef
{
    QString name; // upper case
    FieldType type = FieldType::String;
    unsigned int oid = 0;
};

// One value of the current row.
class Field
{
public:
    Field() = default;
    Field(const FieldDef *def, const QString *value) : m_def(def), m_value(value) {}

    bool isValid() const { return m_def != nullptr; }
    const QString &fieldName() const;
    FieldType dataType() const { return m_def ? m_def->type : FieldType::String; }
    bool isNull() const { return !m_value || m_value->isNull(); }
    QString asString() const { return m_value ? *m_value : QString(); }
    qint64 asInt64() const;
    int asInteger() const { return int(asInt64()); }
    Decimal asDecimal() const { return Decimal::fromString(asString()); }
    double asFloat() const { return asDecimal().toDouble(); }
    bool asBoolean() const;
    QByteArray asBytes() const;

private:
    const FieldDef *m_def = nullptr;
    const QString *m_value = nullptr;
};

class DataSet
{
public:
    using Row = std::vector<QString>; // null QString = NULL

    void clear();
    void setFields(std::vector<FieldDef> fields);
    const std::vector<FieldDef> &fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(QStringView name) const; // -1 when absent; case-insensitive
    void appendRow(Row row) { m_rows.push_back(std::move(row)); }
    void insertRow(int at, Row row) { m_rows.insert(m_rows.begin() + at, std::move(row)); }
    void removeRow(int at) { m_rows.erase(m_rows.begin() + at); }
    void reserve(size_t n) { m_rows.reserve(n); }

    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const Row &row(int i) const { return m_rows[size_t(i)]; }
    Row &row(int i) { return m_rows[size_t(i)]; }
    const QString &value(int row, int col) const { return m_rows[size_t(row)][size_t(col)]; }

    // Cursor in the manner of the original datasets.
    void first() { m_cursor = 0; }
    void next() { ++m_cursor; }
    void last() { m_cursor = m_rows.empty() ? 0 : int(m_rows.size()) - 1; }
    bool eof() const { return m_cursor >= int(m_rows.size()); }
    int recNo() const { return m_cursor; }
    void setRecNo(int i) { m_cursor = i; }

    // Field of the current row; throws EAppError when the field does not exist.
    Field fieldByName(QStringView name) const;
    Field findField(QStringView name) const; // invalid Field when absent
    Field field(int index) const;

private:
    std::vector<FieldDef> m_fields;
    QHash<QString, int> m_index;
    std::vector<Row> m_rows;
    int m_cursor = 0;
};
