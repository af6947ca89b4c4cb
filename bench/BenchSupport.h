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

// Runs one statement on a raw session with text parameters (an empty one is NULL, as the
// data layer binds it). False when the statement failed or a procedure's AERROR_MSG came
// back non-empty; `error` then says why.
inline bool RawExec(PGconn *conn, const QByteArray &sql, const std::vector<QByteArray> &args, QByteArray &error)
{
    std::vector<const char *> values;
    for (const QByteArray &a : args)
        values.push_back(a.isEmpty() ? nullptr : a.constData());
    PGresult *res = PQexecParams(conn, sql.constData(), int(values.size()), nullptr, values.data(), nullptr,
                                 nullptr, 0);
    bool ok = PQresultStatus(res) == PGRES_TUPLES_OK || PQresultStatus(res) == PGRES_COMMAND_OK;
    if (!ok)
        error = PQerrorMessage(conn);
    if (ok && PQresultStatus(res) == PGRES_TUPLES_OK) {
        const int column = PQfnumber(res, "aerror_msg");
        ok = column < 0 || PQntuples(res) == 0 || PQgetisnull(res, 0, column)
             || QByteArray(PQgetvalue(res, 0, column)).isEmpty();
        if (!ok)
            error = PQgetvalue(res, 0, column);
    }
    PQclear(res);
    return ok;
}

// A statement of the fixtures (several separated by ";"); throws when it fails.
inline void RawFixture(PGconn *conn, const QString &sql)
{
    PGresult *res = PQexec(conn, sql.toUtf8().constData());
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
    PQclear(res);
    if (!ok)
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(conn)));
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
