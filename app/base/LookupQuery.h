#pragma once

#include "platform/Query.h"

#include <QString>

// The statement pattern of the lookup library: one statement on the data module's
// shared qryQuery, run after ConnectDB and closed again whatever happens. Lookups are
// therefore not re-entrant: a caller never holds qryQuery open across one.
class LookupQuery
{
public:
    explicit LookupQuery(const QString &sql);
    ~LookupQuery();
    LookupQuery(const LookupQuery &) = delete;
    LookupQuery &operator=(const LookupQuery &) = delete;

    LookupQuery &bind(QStringView name, const QString &value);
    // Runs the statement; the cursor stands on the first row (none: every field reads empty).
    LookupQuery &open();

    bool isEmpty() const { return m_query.isEmpty(); }
    int recordCount() const { return m_query.recordCount(); }
    QString text(QStringView field) const { return m_query.fieldByName(field).asString(); }
    Field field(QStringView name) const { return m_query.fieldByName(name); }
    Query &query() { return m_query; }

private:
    Query &m_query;
};

// The first column of the first row of a one-value statement; empty when there is none.
// `binds` are name/value pairs.
QString LookupText(const QString &sql, std::initializer_list<std::pair<QStringView, QString>> binds);

class TwCombo;

// Shared by the combo fillers of the lookups: clear, optional "[전 체]", rows of `sql`
// (value column, shown column), first entry selected, 15 rows dropped down.
void FillComboFromSql(TwCombo &combo, bool addAll, const QString &sql,
                      std::initializer_list<std::pair<QStringView, QString>> binds, const QString &valueField,
                      const QString &itemField);
