#include "Connection.h"

#include "Errors.h"

#include <libpq-fe.h>

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

FieldType typeOf(Oid oid)
{
    switch (oid) {
    case 16: return FieldType::Boolean;
    case 17: return FieldType::Bytes;
    case 20: case 21: case 23: case 26: return FieldType::Integer;
    case 700: case 701: return FieldType::Float;
    case 1700: return FieldType::Numeric;
    case 1082: return FieldType::Date;
    case 1114: case 1184: return FieldType::DateTime;
    default: return FieldType::String;
    }
}

// Messages of SQLSTATE 53300 (the server's limits on sessions), which libpq hands
// back as text only when the log-on itself is refused.
bool isSessionLimit(const QString &msg)
{
    static const char *const texts[] = {"too many clients already", "too many connections for role",
                                        "too many connections for database",
                                        "remaining connection slots are reserved"};
    for (const char *t : texts)
        if (msg.contains(QLatin1String(t)))
            return true;
    return false;
}

QString trimMessage(const char *m)
{
    return QString::fromUtf8(m).trimmed();
}

QStringList parsePgArray(const QString &v)
{
    if (v.size() < 2)
        return {};
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 1; i < v.size() - 1; ++i) {
        const QChar c = v[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && i + 1 < v.size() - 1) {
            cur += v[++i];
        } else if (c == u',' && !quoted) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

void silentNotices(void *, const PGresult *) {}

} // namespace

NamedSql ParseNamedSql(const QString &sql)
{
    NamedSql out;
    out.text.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // quoted text or identifier, doubled quote as escape
            const qsizetype start = i++;
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.text += QStringView(sql).mid(start, i - start);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype start = i;
            while (i < n && sql[i] != u'\n')
                ++i;
            out.text += QStringView(sql).mid(start, i - start);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out.text += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == u'$' && (i == 0 || !isIdentChar(sql[i - 1]))) {
            // dollar quoting: $tag$ ... $tag$
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]) && !sql[j].isDigit())
                ++j;
            if (j < n && sql[j] == u'$') {
                const QString tag = sql.mid(i, j - i + 1);
                const qsizetype end = sql.indexOf(tag, j + 1);
                const qsizetype stop = end < 0 ? n : end + tag.size();
                out.text += QStringView(sql).mid(i, stop - i);
                i = stop;
            } else {
                out.text += c;
                ++i;
            }
        } else if (c == u':') {
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                out.text += QStringView(sql).mid(i, 2);
                i += 2;
            } else if (i + 1 < n && isIdentStart(sql[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && isIdentChar(sql[j]))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1).toUpper();
                qsizetype idx = out.names.indexOf(name);
                if (idx < 0) {
                    out.names << name;
                    idx = out.names.size() - 1;
                }
                out.text += u'$' + QString::number(idx + 1);
                i = j;
            } else {
                out.text += c;
                ++i;
            }
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

void Connection::setParams(const QString &service, const QString &user, const QString &password)
{
    m_service = service;
    m_user = user;
    m_password = password;
}

void Connection::open()
{
    if (connected())
        return;
    close();
    const QByteArray service = m_service.toUtf8(), user = m_user.toUtf8(), pw = m_password.toUtf8();
    // Session defaults the client's SQL relies on: orafce's functions beside the
    // catalog's, and eight-character dates without a format mask.
    const char *keys[] = {"service", "user", "password", "options", "application_name", "client_encoding", nullptr};
    const char *vals[] = {service.constData(), user.constData(), pw.constData(),
                          "-c search_path=public,oracle -c orafce.nls_date_format=YYYYMMDD",
                          "Tavo_D", "UTF8", nullptr};
    m_conn = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString msg = trimMessage(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        m_conn = nullptr;
        throw EDatabaseError(msg, isSessionLimit(msg) ? QStringLiteral("53300") : QStringLiteral("08001"));
    }
    PQsetNoticeReceiver(m_conn, silentNotices, nullptr);
    m_txOwner = nullptr;
    m_procs.clear();
}

void Connection::close()
{
    if (m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
    }
    m_txOwner = nullptr;
    m_procs.clear();
}

bool Connection::connected() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

void Connection::checkLost()
{
    if (m_conn && PQstatus(m_conn) != CONNECTION_OK) {
        // The session is gone and with it any open transaction; the next ConnectDB
        // opens a new one.
        PQfinish(m_conn);
        m_conn = nullptr;
        m_txOwner = nullptr;
    }
}

int Connection::exec(const QString &sql, const std::vector<QString> &params, DataSet *into)
{
    if (!m_conn)
        throw EDatabaseError(QStringLiteral("데이터베이스에 연결되어 있지 않습니다."), QStringLiteral("08003"));
    const QByteArray text = sql.toUtf8();
    std::vector<QByteArray> bytes;
    std::vector<const char *> values;
    bytes.reserve(params.size());
    values.reserve(params.size());
    for (const QString &p : params) {
        if (p.isNull()) {
            values.push_back(nullptr);
        } else {
            bytes.push_back(p.toUtf8());
            values.push_back(bytes.back().constData());
        }
    }
    PGresult *res = PQexecParams(m_conn, text.constData(), int(values.size()), nullptr, values.data(),
                                 nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        QString msg = trimMessage(res ? PQresultErrorMessage(res) : PQerrorMessage(m_conn));
        if (msg.isEmpty())
            msg = trimMessage(PQerrorMessage(m_conn));
        const char *state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
        QString sqlState = state ? QString::fromLatin1(state) : QString();
        PQclear(res);
        if (PQstatus(m_conn) != CONNECTION_OK && sqlState.isEmpty())
            sqlState = QStringLiteral("08006");
        checkLost();
        throw EDatabaseError(msg, sqlState);
    }
    int affected = 0;
    if (st == PGRES_TUPLES_OK) {
        const int rows = PQntuples(res), cols = PQnfields(res);
        affected = rows;
        if (into) {
            into->clear();
            std::vector<FieldDef> defs(static_cast<size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                defs[size_t(c)].name = QString::fromUtf8(PQfname(res, c));
                defs[size_t(c)].oid = PQftype(res, c);
                defs[size_t(c)].type = typeOf(defs[size_t(c)].oid);
            }
            into->setFields(std::move(defs));
            into->reserve(size_t(rows));
            for (int r = 0; r < rows; ++r) {
                DataSet::Row row(static_cast<size_t>(cols));
                for (int c = 0; c < cols; ++c) {
                    if (PQgetisnull(res, r, c))
                        continue;
                    const char *v = PQgetvalue(res, r, c);
                    const int len = PQgetlength(res, r, c);
                    QString s = QString::fromUtf8(v, len);
                    if (into->fields()[size_t(c)].type == FieldType::Numeric && s.contains(u'.')) {
                        // the original server kept no scale: 12.50 reads as 12.5
                        qsizetype e = s.size();
                        while (e > 0 && s[e - 1] == u'0')
                            --e;
                        if (e > 0 && s[e - 1] == u'.')
                            --e;
                        s.truncate(e);
                    }
                    row[size_t(c)] = std::move(s);
                }
                into->appendRow(std::move(row));
            }
        }
    } else {
        affected = QByteArray(PQcmdTuples(res)).toInt();
    }
    PQclear(res);
    return affected;
}

bool Connection::startTransaction(const void *owner)
{
    if (m_txOwner)
        return false;
    exec(QStringLiteral("BEGIN"));
    m_txOwner = owner ? owner : this;
    return true;
}

void Connection::commit(const void *owner)
{
    if (!m_txOwner || m_txOwner != owner)
        return;
    m_txOwner = nullptr;
    // After a failed statement the server answers COMMIT with a rollback and no error;
    // the work is lost, and the caller must not report it saved.
    if (m_conn && PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
        exec(QStringLiteral("ROLLBACK"));
        throw EDatabaseError(QStringLiteral("앞선 오류로 트랜잭션이 취소되어 저장하지 못했습니다."),
                             QStringLiteral("25P02"));
    }
    exec(QStringLiteral("COMMIT"));
}

void Connection::rollback(const void *owner)
{
    if (!m_txOwner || m_txOwner != owner)
        return;
    m_txOwner = nullptr;
    if (connected()) {
        try {
            exec(QStringLiteral("ROLLBACK"));
        } catch (const EDatabaseError &) {
            // the session died under us: nothing left to roll back
        }
    }
}

bool Connection::tolerate(const std::function<void()> &f)
{
    if (!inTransaction()) {
        try {
            f();
            return true;
        } catch (const EDatabaseError &) {
            return false;
        }
    }
    const QString sp = QStringLiteral("sp_tolerate_%1").arg(++m_savepoint);
    exec(QStringLiteral("SAVEPOINT ") + sp);
    try {
        f();
    } catch (const EDatabaseError &) {
        --m_savepoint;
        if (!connected())
            throw;
        exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
        exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
        return false;
    }
    --m_savepoint;
    exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
    return true;
}

const ProcInfo &Connection::procInfo(const QString &procName)
{
    const QString key = procName.toUpper();
    auto it = m_procs.constFind(key);
    if (it != m_procs.constEnd())
        return *it;
    DataSet ds;
    exec(QStringLiteral("SELECT p.proargnames::text, p.proargmodes::text, p.pronargs, p.pronargdefaults "
                        "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                        "WHERE p.proname = lower($1) AND n.nspname = ANY (current_schemas(false)) "
                        "ORDER BY p.pronargs DESC LIMIT 1"),
         {procName}, &ds);
    if (ds.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: 프로시저를 찾을 수 없습니다.").arg(procName), QStringLiteral("42883"));
    ds.first();
    ProcInfo info;
    info.name = key;
    const QStringList names = parsePgArray(ds.fieldByName(u"PROARGNAMES").asString());
    const QString modesText = ds.fieldByName(u"PROARGMODES").asString();
    const QStringList modes = modesText.isEmpty() ? QStringList() : parsePgArray(modesText);
    const int nIn = ds.fieldByName(u"PRONARGS").asInteger();
    const int nDefaults = ds.fieldByName(u"PRONARGDEFAULTS").asInteger();
    int inSeen = 0;
    for (int i = 0; i < names.size(); ++i) {
        ProcInfo::Arg a;
        a.name = names[i].toUpper();
        a.mode = i < modes.size() ? modes[i].at(0).toLatin1() : 'i';
        if (a.mode == 'i' || a.mode == 'b' || a.mode == 'v') {
            a.hasDefault = inSeen >= nIn - nDefaults;
            ++inSeen;
        }
        info.args.push_back(a);
    }
    return *m_procs.insert(key, info);
}
