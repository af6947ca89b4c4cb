/*
 * Single-statement lookups. LookupQuery connects, prepares the query taken from frmZZD000 with the
 * SQL, chains named binds, opens it and closes it on destruction. LookupText does all of this and
 * returns the first row's first field as text.
 */
#include "LookupQuery.h"

#include "app/ZZD000.h"

LookupQuery::LookupQuery(const QString &sql) : m_query(frmZZD000->qryQuery)
{
    ConnectDB();
    m_query.close();
    m_query.setSql(sql);
}

LookupQuery::~LookupQuery()
{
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
    return q.query().fields(0).asString();
}
