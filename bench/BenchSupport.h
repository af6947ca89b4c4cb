#pragma once

// What the benchmark programs share: the raw libpq sessions they compare the data
// layer with, and the median of a side's runs.
#include "TestDb.h"

#include "platform/Errors.h"

#include <libpq-fe.h>

#include <algorithm>
#include <vector>

// A raw session of the client's role on a test database's service, with the same
// settings the data layer's session gets.
inline PGconn *RawClientSession(const QString &service)
{
    const QByteArray svc = service.toUtf8(), user = TestDb::clientUser().toUtf8(),
                     pw = TestDb::clientPassword().toUtf8();
    const char *keys[] = {"service", "user", "password", "options", "client_encoding", nullptr};
    const char *vals[] = {svc.constData(), user.constData(), pw.constData(),
                          "-c search_path=public,oracle -c orafce.nls_date_format=YYYYMMDD", "UTF8", nullptr};
    PGconn *conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(conn) != CONNECTION_OK)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn)));
    return conn;
}

// A session of the cluster's administrator on a test database (fixtures between runs).
inline PGconn *RawAdminSession(const QString &db)
{
    const QByteArray host = qgetenv("ROOM_PGHOST"), port = qEnvironmentVariable("ROOM_PGPORT", "5432").toUtf8(),
                     admin = qEnvironmentVariable("ROOM_PGADMIN", "roomadmin").toUtf8(), name = db.toUtf8();
    const char *keys[] = {"host", "port", "user", "dbname", nullptr};
    const char *vals[] = {host.constData(), port.constData(), admin.constData(), name.constData(), nullptr};
    PGconn *conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(conn) != CONNECTION_OK)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn)));
    return conn;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
