/*
 * Wraps the data module's shared qryQuery so each lookup calls RequireConnection, replaces the
 * statement, binds and opens it, and closes it when the wrapper leaves scope. LookupText and
 * FillComboFromSql build on it for single values and combo lists.
 */
#include "LookupQuery.h"

#include "app/base/ZZD000.h"
#include "platform/WControls.h"

// Holds a reference, not a copy: every LookupQuery uses the same qryQuery, and closing first drops
// any earlier result before the new statement is set.
LookupQuery::LookupQuery(const QString &sql) : m_query(frmZZD000->qryQuery)
{
    RequireConnection();
    m_query.close();
    m_query.setSql(sql);
}

LookupQuery::~LookupQuery()
{
    // Closing in the destructor also runs when open or a caller's read throws.
    m_query.close();
}

LookupQuery &LookupQuery::bind(QStringView name, const QString &value)
{
    m_query.bind(name, value);
    return *this;
}

LookupQuery &LookupQuery::open()
{
    m_query.open();
    return *this;
}

QString LookupText(const QString &sql, std::initializer_list<std::pair<QStringView, QString>> binds)
{
    LookupQuery q(sql);
    for (const auto &[name, value] : binds)
        q.bind(name, value);
    q.open();
    // Reads field 0 of the row the cursor stands on after open, which is the first.
    return q.query().fields(0).asString();
}

void FillComboFromSql(TwCombo &combo, bool addAll, const QString &sql,
                      std::initializer_list<std::pair<QStringView, QString>> binds, const QString &valueField,
                      const QString &itemField)
{
    QStringList items, values;
    if (addAll) {
        items << QStringLiteral("[전 체]");
        values << QString();
    }
    // A failing statement leaves the combo with what was added before it.
    combo.setEntries(items, values);
    combo.setCurrentIndex(-1);
    LookupQuery q(sql);
    for (const auto &[name, value] : binds)
        q.bind(name, value);
    q.open();
    Query &rows = q.query();
    const int valueCol = rows.data().fieldIndex(valueField);
    const int itemCol = rows.data().fieldIndex(itemField);
    // Values and items are appended in step, so index r of the combo's items matches index r of
    // its values.
    for (int r = 0; r < rows.recordCount(); ++r) {
        values << rows.data().value(r, valueCol);
        items << rows.data().value(r, itemCol);
    }
    combo.setEntries(items, values);
    combo.setMaxVisibleItems(15);
    combo.setCurrentIndex(items.isEmpty() ? -1 : 0);
}
