#include "Connection.h"

#include "platform/SessionOptions.h"

#include "Errors.h"

#include <libpq-fe.h>

#include <QDebug>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

namespace {

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

FieldType typeOf(Oid oid)
{
    switch (oid) {
    case 16:
        return FieldType::Boolean;
    case 17:
        return FieldType::Bytes;
    case 20:
    case 21:
    case 23:
    case 26:
        return FieldType::Integer;
    case 700:
    case 701:
        return FieldType::Float;
    case 1700:
        return FieldType::Numeric;
    case 1082:
        return FieldType::Date;
    case 1114:
    case 1184:
        return FieldType::DateTime;
    default:
        return FieldType::String;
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

// The client library's refusals of a server it could not prove (sslmode verify-full): no
// TLS offered, a certificate the root did not sign or for another name, no root at all.
bool isUnprovenServer(const QString &msg)
{
    static const char *const texts[] = {"server does not support SSL", "certificate verify failed",
                                        "does not match host name", "root certificate file"};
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

// A column name in upper case; plain ASCII names (nearly all) without the full
// Unicode case mapping.
QString upperName(const char *name)
{
    const qsizetype n = qsizetype(strlen(name));
    QString s(n, Qt::Uninitialized);
    QChar *d = s.data();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80)
            return QString::fromUtf8(name).toUpper();
        d[i] = QChar(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
    }
    return s;
}

const QString TxLostText =
    QStringLiteral("데이터베이스와의 연결이 끊어져 진행 중이던 작업이 취소되었습니다.");
const QString OutcomeUnknownText = QStringLiteral(
    "저장 결과를 확인할 수 없습니다.\r저장하는 도중 데이터베이스와의 연결이 끊어져 저장되었는지 알 수 없습니다."
    "\r다음 저장 전에 직전 저장의 결과를 먼저 확인합니다.");
const QString EarlierSaveUncheckedText =
    QStringLiteral("직전 저장의 결과를 확인할 수 없습니다.\r화면을 다시 조회하여 저장되었는지 확인하십시오.");

// What a clerk reads of a server error: its primary text and, on a second line, its
// detail. Errors the client library raised itself (a dropped connection) have no
// primary field: their first line serves.
QString clerkMessage(const PGresult *res, const QString &full)
{
    const char *primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary || !*primary) {
        const qsizetype nl = full.indexOf(u'\n');
        QString first = (nl < 0 ? full : full.left(nl)).trimmed();
        if (first.startsWith(QLatin1String("ERROR:")) || first.startsWith(QLatin1String("FATAL:")))
            first = first.mid(6).trimmed();
        return first;
    }
    QString msg = QString::fromUtf8(primary).trimmed();
    if (const char *detail = PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL); detail && *detail)
        msg += u'\r' + QString::fromUtf8(detail).trimmed();
    return msg;
}

} // namespace

const QString EarlierSaveDoneText =
    QStringLiteral("직전의 저장은 완료되어 있습니다.\r화면을 다시 조회하여 확인한 후 작업하십시오.");
const QString EarlierSaveOpenText =
    QStringLiteral("직전 저장의 결과를 아직 확인할 수 없습니다.\r잠시 후 다시 시도하십시오.");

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
    // A new session would run the rest of a save in autocommit: the owner of the lost
    // transaction must end it first.
    if (m_txOwner)
        throw EDatabaseError(TxLostText, QStringLiteral("08003"), true);
    close();
    const QByteArray service = m_service.toUtf8(), user = m_user.toUtf8(), pw = m_password.toUtf8(),
                     cert = m_sslCert.toUtf8(), key = m_sslKey.toUtf8();
    // The session's settings (db/session.conf: its limits, the site's zone, orafce's
    // functions beside the catalog's, eight-character dates without a format mask, no
    // library loaded at its start) are the program's own, set at start-up, so no default
    // of the role or the database, which the shared login may rewrite, decides them; the
    // rest of what such a default could change is pinned by the first statement (pinSession).
    // Over the network the session is encrypted and the server proven by its certificate,
    // whatever the service or the environment says (verify-full: signed by the root
    // certificate the service's sslrootcert names, for the host the service names), and the
    // workstation proves itself by its own certificate; the server's own socket carries no
    // TLS and needs none.
    std::vector<const char *> keys = {"service",         "user",   "password", "options", "application_name",
                                      "client_encoding", "sslmode"};
    std::vector<const char *> vals = {service.constData(), user.constData(), pw.constData(),
                                      kSessionOptions,     "Tavo_D",         "UTF8",
                                      "verify-full"};
    if (!m_sslCert.isEmpty()) {
        keys.insert(keys.end(), {"sslcert", "sslkey"});
        vals.insert(vals.end(), {cert.constData(), key.constData()});
    }
    keys.push_back(nullptr);
    vals.push_back(nullptr);
    m_conn = PQconnectdbParams(keys.data(), vals.data(), 0);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString full = trimMessage(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        m_conn = nullptr;
        qWarning().noquote() << "connection refused:" << full;
        // The server's own words when it answered ("FATAL:  password authentication
        // failed ..."), without the client library's prefix.
        QString msg = full;
        if (const qsizetype at = full.lastIndexOf(QLatin1String("FATAL:")); at >= 0)
            msg = full.mid(at + 6).trimmed();
        // A server the workstation could not prove is neither an outage nor a refusal; no
        // answer at all is an outage; an answer that refused us (the server refused the
        // workstation's certificate in the handshake) is not.
        if (isUnprovenServer(full))
            throw EDatabaseError(msg, QStringLiteral("08U01"));
        const bool unreachable = !full.contains(QLatin1String("SSL error")) &&
                                 PQpingParams(keys.data(), vals.data(), 0) == PQPING_NO_RESPONSE;
        throw EDatabaseError(msg, isSessionLimit(full) ? QStringLiteral("53300")
                                  : unreachable        ? QStringLiteral("08001")
                                                       : QStringLiteral("08004"));
    }
    PQsetNoticeReceiver(m_conn, silentNotices, nullptr);
    pinSession();
    m_txOwner = nullptr;
    m_txLost = false;
    static std::map<QString, std::map<QString, ProcInfo>> shared;
    const QString target = QStringLiteral("%1:%2/%3/%4")
                               .arg(QString::fromUtf8(PQhost(m_conn)), QString::fromUtf8(PQport(m_conn)),
                                    QString::fromUtf8(PQdb(m_conn)), QString::fromUtf8(PQuser(m_conn)));
    m_procs = &shared[target];
    static quint64 sessions = 0;
    m_sessionNo = ++sessions;
}

void Connection::pinSession()
{
    // Every setting a default of the role or the database could change, as the set-up
    // recorded it, but those the start-up options set (they outrank every default), in one
    // statement before any other. A role or a database without the list (another account,
    // another database) has nothing of the workstations' to pin. The settings of a library
    // the session loads later (plpgsql.*, orafce.*) are not in pg_settings yet: they are set
    // all the same, and the library takes them as it loads.
    PGresult *res = PQexec(m_conn, "SELECT COUNT(pg_catalog.set_config(P.SETTING_NAME, P.SETTING_VAL, false))"
                                   "  FROM public.FN_ZZ_SESSION_PINS() P"
                                   "  LEFT JOIN pg_catalog.pg_settings S ON S.name = P.SETTING_NAME"
                                   " WHERE S.source IS DISTINCT FROM 'client'");
    if (PQresultStatus(res) == PGRES_TUPLES_OK) {
        PQclear(res);
        return;
    }
    const char *state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    if (state && (qstrcmp(state, "42883") == 0 || qstrcmp(state, "42501") == 0)) {
        PQclear(res);
        return;
    }
    EDatabaseError e = resultError(res);
    close();
    throw EDatabaseError(e.message(), QStringLiteral("08004"), true);
}

void Connection::close()
{
    detachStream();
    m_pending.clear();
    if (m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
    }
    m_txOwner = nullptr;
    m_txLost = false;
    m_procs = nullptr;
}

bool Connection::connected() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

void Connection::dropLost()
{
    // The session is gone and with it any open transaction. Its owner still holds the
    // transaction, so nothing reconnects (and runs in autocommit) until it rolls back.
    detachStream();
    m_pending.clear();
    if (m_conn) {
        PQfinish(m_conn);
        m_conn = nullptr;
    }
    if (m_txOwner)
        m_txLost = true;
}

int Connection::exec(const QString &sql, const std::vector<QString> &params, DataSet *into)
{
    requireSession();
    const QByteArray text = sql.toUtf8();
    std::vector<QByteArray> bytes;
    std::vector<const char *> values;
    bindValues(params, bytes, values);
    if (!m_pending.empty())
        return execWithPending(text, values, into);
    PGresult *res = PQexecParams(m_conn, text.constData(), int(values.size()), nullptr, values.data(),
                                 nullptr, nullptr, 0);
    return readResult(res, into);
}

int Connection::pipelineRound(const std::vector<Step> &steps,
                              const std::function<void(size_t, PGresult *)> &take,
                              std::unique_ptr<EDatabaseError> &failure)
{
    int failedAt = -1;
    bool ok = PQenterPipelineMode(m_conn) == 1;
    static const std::vector<const char *> none;
    for (const Step &step : steps) {
        if (!ok)
            break;
        const std::vector<const char *> &v = step.values ? *step.values : none;
        ok = PQsendQueryParams(m_conn, step.text.constData(), int(v.size()), nullptr, v.data(), nullptr,
                               nullptr, 0) == 1;
        if (ok && step.flushAfter)
            ok = PQsendFlushRequest(m_conn) == 1;
    }
    ok = ok && PQpipelineSync(m_conn) == 1;
    size_t next = 0;
    while (ok) {
        PGresult *res = PQgetResult(m_conn);
        if (!res) {
            if (PQstatus(m_conn) != CONNECTION_OK)
                ok = false;
            continue; // the end of one step's answer
        }
        const ExecStatusType st = PQresultStatus(res);
        if (st == PGRES_PIPELINE_SYNC) {
            PQclear(res);
            break;
        }
        const size_t i = next++;
        if (st == PGRES_PIPELINE_ABORTED) {
            PQclear(res);
        } else if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            if (!failure) {
                failure = std::make_unique<EDatabaseError>(resultError(res));
                failedAt = int(i);
            } else {
                PQclear(res);
            }
        } else {
            take(i, res);
        }
    }
    if (ok && PQexitPipelineMode(m_conn) != 1)
        ok = false;
    if (!ok) {
        const EDatabaseError lost = failure && failure->connectionLost() ? *failure : resultError(nullptr);
        if (PQstatus(m_conn) == CONNECTION_OK) // a sending failure of the client library
            PQexitPipelineMode(m_conn);
        dropLost();
        throw EDatabaseError(lost.message(),
                             lost.sqlState().isEmpty() ? QStringLiteral("08006") : lost.sqlState(), true);
    }
    return failedAt;
}

int Connection::execWithPending(const QByteArray &text, const std::vector<const char *> &values,
                                DataSet *into)
{
    std::vector<Step> steps;
    for (QByteArray &p : m_pending)
        steps.push_back({std::move(p)});
    m_pending.clear();
    const size_t at = steps.size();
    steps.push_back({text, &values});
    int affected = 0;
    std::unique_ptr<EDatabaseError> failure;
    const int failedAt = pipelineRound(
        steps,
        [&](size_t i, PGresult *res) {
            if (i == at)
                affected = readResult(res, into);
            else
                PQclear(res);
        },
        failure);
    if (failure) {
        if (size_t(failedAt) < at)
            ++m_pendingFailures;
        if (failure->connectionLost())
            dropLost();
        throw *failure;
    }
    return affected;
}

void Connection::flushPending()
{
    if (m_pending.empty())
        return;
    std::vector<Step> steps;
    for (QByteArray &p : m_pending)
        steps.push_back({std::move(p)});
    m_pending.clear();
    std::unique_ptr<EDatabaseError> failure;
    pipelineRound(
        steps, [](size_t, PGresult *res) { PQclear(res); }, failure);
    if (failure) {
        ++m_pendingFailures;
        if (failure->connectionLost())
            dropLost();
        throw *failure;
    }
}

void Connection::sendCommit()
{
    // The transaction's id, should the answer to COMMIT never arrive (none when the
    // transaction wrote nothing), goes out with COMMIT; the server answers it before it
    // reads COMMIT.
    std::vector<Step> steps;
    for (QByteArray &p : m_pending)
        steps.push_back({std::move(p)});
    m_pending.clear();
    const size_t idAt = steps.size();
    steps.push_back(
        {QByteArrayLiteral("SELECT CAST(pg_current_xact_id_if_assigned() AS text)"), nullptr, true});
    steps.push_back({QByteArrayLiteral("COMMIT")});
    QString xid;
    bool committed = false;
    std::unique_ptr<EDatabaseError> failure;
    int failedAt = -1;
    try {
        failedAt = pipelineRound(
            steps,
            [&](size_t i, PGresult *res) {
                if (i == idAt) {
                    DataSet id;
                    readResult(res, &id);
                    id.first();
                    xid = id.isEmpty() ? QString() : id.field(0).asString();
                    return;
                }
                committed = committed || i == idAt + 1;
                PQclear(res);
            },
            failure);
    } catch (const EDatabaseError &) {
        if (committed)
            return; // stored; the session went afterwards
        if (xid.isEmpty())
            throw;
        m_unknownXid = xid;
        throw EDatabaseError(OutcomeUnknownText, QStringLiteral("08007"), true);
    }
    if (failure) {
        if (failure->connectionLost())
            dropLost();
        else if (size_t(failedAt) <= idAt) // COMMIT never ran: the failed transaction is still open
            try {
                exec(QStringLiteral("ROLLBACK"));
            } catch (const EDatabaseError &) {
            }
        throw *failure;
    }
}

void Connection::requireSession()
{
    settleStream();
    if (!m_conn) {
        if (m_txOwner)
            throw EDatabaseError(TxLostText, QStringLiteral("08003"), true);
        throw EDatabaseError(QStringLiteral("데이터베이스에 연결되어 있지 않습니다."),
                             QStringLiteral("08003"), true);
    }
}

void Connection::bindValues(const std::vector<QString> &params, std::vector<QByteArray> &bytes,
                            std::vector<const char *> &values)
{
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
}

EDatabaseError Connection::resultError(PGresult *res)
{
    QString full = trimMessage(res ? PQresultErrorMessage(res) : PQerrorMessage(m_conn));
    if (full.isEmpty())
        full = trimMessage(PQerrorMessage(m_conn));
    const char *state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    QString sqlState = state ? QString::fromLatin1(state) : QString();
    const QString msg = clerkMessage(res, full);
    PQclear(res);
    // A backend that crashed or was ended leaves a broken connection, often with no
    // SQLSTATE at all; the 57P0x family and 08xxx say the same in words.
    const bool lost = PQstatus(m_conn) != CONNECTION_OK || sqlState.isEmpty() ||
                      sqlState.startsWith(QLatin1String("08")) || sqlState.startsWith(QLatin1String("57P0"));
    if (!(m_cancelling && sqlState == QLatin1String("57014")))
        qWarning().noquote() << "database error" << (sqlState.isEmpty() ? QStringLiteral("-----") : sqlState)
                             << (lost ? "(connection lost)" : "") << full;
    if (lost && sqlState.isEmpty())
        sqlState = QStringLiteral("08006");
    return EDatabaseError(msg, sqlState, lost);
}

namespace {

void takeFields(const PGresult *res, DataSet &into)
{
    const int cols = PQnfields(res);
    std::vector<FieldDef> defs(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        defs[size_t(c)].name = upperName(PQfname(res, c));
        defs[size_t(c)].oid = PQftype(res, c);
        defs[size_t(c)].type = typeOf(defs[size_t(c)].oid);
    }
    into.setFields(std::move(defs));
}

// Built on QArrayDataPointer and QTypedArrayData, Qt's internal array classes: written
// for Qt 6 (checked with 6.4), where a QString is one such pointer. Another major version
// reads each value as its own text (plainText below).
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) && QT_VERSION < QT_VERSION_CHECK(7, 0, 0)
#define ROOM_BLOCK_TEXTS 1
#else
#define ROOM_BLOCK_TEXTS 0
#endif

#if ROOM_BLOCK_TEXTS
bool g_blockTexts = true;
#else
bool g_blockTexts = false;
#endif

// A numeric value's fraction without its trailing zeros (the original server kept no
// scale: 12.50 reads as 12.5): the length that is left of [begin, end).
template <class Char> qsizetype numericLength(const Char *begin, const Char *end)
{
    if (std::find(begin, end, Char('.')) == end)
        return end - begin;
    while (end > begin && end[-1] == Char('0'))
        --end;
    if (end > begin && end[-1] == Char('.'))
        --end;
    return end - begin;
}

// A value as its own text: its UTF-8 bytes as QString::fromUtf8 reads them.
QString plainText(const char *v, int len, bool numeric)
{
    QString s = QString::fromUtf8(v, len);
    if (numeric)
        s.truncate(numericLength(s.constData(), s.constData() + s.size()));
    return s;
}

#if ROOM_BLOCK_TEXTS
// The texts of one row's new values in one block: each value a QString over its part of
// the block (ended by a zero, as a QString's text is), sharing the block as copies of one
// text share it. A row costs two allocations (its cells and this block) whatever its
// width, where a text each cost one per value; a value changed later is copied out first,
// as any shared text is.
class RowTexts
{
public:
    explicit RowTexts(qsizetype units)
    {
        auto [header, data] = QTypedArrayData<char16_t>::allocate(units);
        m_block = QArrayDataPointer<char16_t>(header, data, 0);
        m_free = data;
    }

    // The value's UTF-8 bytes as a text over the block; a numeric value's fraction
    // without its trailing zeros (the original server kept no scale: 12.50 reads as 12.5).
    QString take(const char *v, int len, bool numeric)
    {
        char16_t *begin = m_free, *end = begin;
        bool ascii = true;
        for (int i = 0; i < len; ++i) {
            if (static_cast<unsigned char>(v[i]) >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            for (int i = 0; i < len; ++i)
                *end++ = char16_t(static_cast<unsigned char>(v[i]));
        } else {
            if (!m_decoder)
                // each value on its own, a leading byte order mark dropped, as QString::fromUtf8 reads it
                m_decoder.emplace(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            end = reinterpret_cast<char16_t *>(
                m_decoder->appendToBuffer(reinterpret_cast<QChar *>(begin), QByteArrayView(v, len)));
        }
        if (numeric)
            end = begin + numericLength(begin, end);
        *end = u'\0';
        m_free = end + 1;
        QArrayDataPointer<char16_t> text(m_block); // one more holder of the block
        text.ptr = begin;
        text.size = end - begin;
        return QString(std::move(text));
    }

private:
    QArrayDataPointer<char16_t> m_block;
    char16_t *m_free = nullptr;
    std::optional<QStringDecoder> m_decoder;
};
#endif

void appendRows(const PGresult *res, DataSet &into, RowAbove &above)
{
    const int rows = PQntuples(res), cols = std::min(PQnfields(res), into.fieldCount());
    above.text.resize(size_t(cols));
    above.bytes.resize(size_t(cols));
    for (int r = 0; r < rows; ++r) {
        DataSet::Row row(static_cast<size_t>(into.fieldCount()));
        // the values that differ from the row above, read first: their texts take one block
        QVarLengthArray<bool, 64> fresh(cols, false);
        qsizetype units = 0;
        for (int c = 0; c < cols; ++c) {
            QString &same = above.text[size_t(c)];
            if (PQgetisnull(res, r, c)) {
                same = QString();
                continue;
            }
            const char *v = PQgetvalue(res, r, c);
            const int len = PQgetlength(res, r, c);
            std::string &sameBytes = above.bytes[size_t(c)];
            if (!same.isNull() && sameBytes.size() == size_t(len) &&
                std::memcmp(sameBytes.data(), v, size_t(len)) == 0) {
                row[size_t(c)] = same;
                continue;
            }
            sameBytes.assign(v, size_t(len));
            fresh[c] = true;
            units += len + 1; // UTF-16 takes no more units than UTF-8 takes bytes
        }
        if (units > 0) {
#if ROOM_BLOCK_TEXTS
            std::optional<RowTexts> texts;
            if (g_blockTexts)
                texts.emplace(units);
#endif
            for (int c = 0; c < cols; ++c) {
                if (!fresh[c])
                    continue;
                const char *v = PQgetvalue(res, r, c);
                const int len = PQgetlength(res, r, c);
                const bool numeric = into.fields()[size_t(c)].type == FieldType::Numeric;
#if ROOM_BLOCK_TEXTS
                QString s = texts ? texts->take(v, len, numeric) : plainText(v, len, numeric);
#else
                QString s = plainText(v, len, numeric);
#endif
                above.text[size_t(c)] = s;
                row[size_t(c)] = std::move(s);
            }
        }
        into.appendRow(std::move(row));
    }
}

} // namespace

void Connection::setBlockTexts(bool on)
{
    g_blockTexts = ROOM_BLOCK_TEXTS && on;
}

bool Connection::blockTexts()
{
    return g_blockTexts;
}

int Connection::readResult(PGresult *res, DataSet *into)
{
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        EDatabaseError e = resultError(res);
        if (e.connectionLost())
            dropLost();
        throw e;
    }
    int affected = 0;
    if (st == PGRES_TUPLES_OK) {
        affected = PQntuples(res);
        if (into) {
            into->clear();
            takeFields(res, *into);
            into->reserve(size_t(affected));
            RowAbove above;
            appendRows(res, *into, above);
        }
    } else {
        affected = QByteArray(PQcmdTuples(res)).toInt();
    }
    PQclear(res);
    return affected;
}

// ---- streams ----

std::unique_ptr<RowStream> Connection::openStream(const QString &sql, const std::vector<QString> &params)
{
    requireSession();
    flushPending();
    const QByteArray text = sql.toUtf8();
    std::vector<QByteArray> bytes;
    std::vector<const char *> values;
    bindValues(params, bytes, values);
    if (PQsendQueryParams(m_conn, text.constData(), int(values.size()), nullptr, values.data(), nullptr,
                          nullptr, 0) != 1) {
        // nothing was sent: the session is broken
        EDatabaseError e = resultError(nullptr);
        dropLost();
        throw EDatabaseError(e.message(), e.sqlState().isEmpty() ? QStringLiteral("08006") : e.sqlState(),
                             true);
    }
    std::unique_ptr<RowStream> stream(new RowStream(this));
    m_stream = stream.get();
    // Without single-row mode (it is set right after the send, so this does not fail)
    // the rows still come, all in the first result.
    PQsetSingleRowMode(m_conn);
    return stream;
}

int Connection::readStreamRow(RowStream &s, DataSet &into)
{
    PGresult *res = PQgetResult(m_conn);
    if (!res) {
        // the end of the answer (after its last row, or after its error)
        s.m_done = true;
        s.m_conn = nullptr;
        m_stream = nullptr;
        return -1;
    }
    const ExecStatusType st = PQresultStatus(res);
    if (st == PGRES_SINGLE_TUPLE || st == PGRES_TUPLES_OK) {
        if (into.fieldCount() == 0)
            takeFields(res, into);
        const int n = PQntuples(res);
        // the row goes at once: its values are compared with the next row's from
        // their copies, and its result's memory serves the next row's
        appendRows(res, into, s.m_above);
        PQclear(res);
        return n;
    }
    if (st == PGRES_COMMAND_OK) { // a statement without rows
        PQclear(res);
        return 0;
    }
    EDatabaseError e = resultError(res);
    if (!s.m_error)
        s.m_error = std::make_unique<EDatabaseError>(e);
    if (e.connectionLost())
        dropLost(); // ends the stream
    return 0;
}

void Connection::settleStream()
{
    if (!m_stream)
        return;
    RowStream &s = *m_stream;
    while (m_stream == &s && m_conn)
        readStreamRow(s, s.m_early);
}

void Connection::detachStream()
{
    if (!m_stream)
        return;
    if (!m_stream->m_done && !m_stream->m_error)
        m_stream->m_error = std::make_unique<EDatabaseError>(
            QStringLiteral("데이터베이스에 연결되어 있지 않습니다."), QStringLiteral("08003"), true);
    m_stream->m_done = true;
    m_stream->m_conn = nullptr;
    m_stream = nullptr;
}

RowStream::~RowStream()
{
    cancel();
}

int RowStream::fetch(DataSet &into, int max)
{
    int n = 0;
    if (into.fieldCount() == 0 && m_early.fieldCount() > 0)
        into.setFields(m_early.fields());
    while (n < max && m_taken < m_early.recordCount()) {
        into.appendRow(std::move(m_early.row(m_taken++)));
        ++n;
    }
    if (m_taken > 0 && m_taken >= m_early.recordCount()) {
        const std::vector<FieldDef> fields = m_early.fields();
        m_early.clear();
        m_early.setFields(fields);
        m_taken = 0;
    }
    while (n < max && m_conn && !m_done) {
        const int got = m_conn->readStreamRow(*this, into);
        if (got < 0)
            break;
        n += got;
    }
    if (n < max && m_error && m_taken >= m_early.recordCount()) {
        const EDatabaseError e = *m_error;
        m_error.reset();
        throw e;
    }
    return n;
}

void RowStream::cancel()
{
    if (m_conn && !m_done) {
        Connection *c = m_conn;
        if (PGcancel *cancel = PQgetCancel(c->handle())) {
            char err[256];
            PQcancel(cancel, err, int(sizeof err));
            PQfreeCancel(cancel);
        }
        // The answer is read to its end (the rows sent before the cancel took, then the
        // cancellation's error), so the connection is ready for the next statement.
        DataSet rest;
        c->m_cancelling = true;
        auto quiet = qScopeGuard([c] { c->m_cancelling = false; });
        while (m_conn == c && c->m_stream == this && c->handle()) {
            rest.clear();
            c->readStreamRow(*this, rest);
        }
        if (c->m_stream == this)
            c->m_stream = nullptr;
    }
    m_conn = nullptr;
    m_done = true;
    m_error.reset();
    m_early.clear();
    m_taken = 0;
}

void Connection::execPipeline(const QString &sql, size_t count,
                              const std::function<std::vector<QString>(size_t)> &paramsOf,
                              const std::function<bool(size_t, DataSet &)> &each, size_t *failedAt,
                              size_t batch)
{
    requireSession();
    if (!m_txOwner)
        throw EAppError(QStringLiteral("트랜잭션 밖에서 묶음 실행을 할 수 없습니다."));
    if (count == 0)
        return;
    flushPending();
    batch = std::max<size_t>(batch, 1);
    if (PQenterPipelineMode(m_conn) != 1)
        throw resultError(nullptr);
    const QByteArray text = sql.toUtf8();
    // The statement is parsed once; every call binds its values to it.
    bool ok = PQsendPrepare(m_conn, "", text.constData(), 0, nullptr) == 1;
    bool parseAnswered = false, stopped = false;
    std::optional<EDatabaseError> failure;
    std::exception_ptr thrown;
    // Reads the answers of one batch up to its sync point: the parse's first, then one
    // per call in order. The first failure is kept (the calls after it come back
    // aborted); after `each` said stop, the rest of the batch is only read. False when
    // the session broke.
    size_t next = 0;
    auto drain = [&] {
        for (;;) {
            PGresult *res = PQgetResult(m_conn);
            if (!res) {
                if (PQstatus(m_conn) != CONNECTION_OK)
                    return false;
                continue; // the end of one command's answer
            }
            const ExecStatusType st = PQresultStatus(res);
            if (st == PGRES_PIPELINE_SYNC) {
                PQclear(res);
                return true;
            }
            const bool isParse = !parseAnswered;
            parseAnswered = true;
            const size_t index = isParse ? 0 : next++;
            const bool good = st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK;
            if (!good && st != PGRES_PIPELINE_ABORTED && !failure) {
                failure = resultError(res);
                if (failedAt && !isParse)
                    *failedAt = index;
                continue;
            }
            if (isParse || !good || failure || stopped) {
                PQclear(res);
                continue;
            }
            DataSet rows;
            readResult(res, &rows);
            rows.first();
            try {
                if (!each(index, rows))
                    stopped = true;
            } catch (...) {
                // the answers still due are read first: the session leaves the pipeline clean
                thrown = std::current_exception();
                stopped = true;
            }
        }
    };
    for (size_t from = 0; ok && from < count && !failure && !stopped; from += batch) {
        const size_t to = std::min(count, from + batch);
        for (size_t i = from; ok && i < to; ++i) {
            const std::vector<QString> params = paramsOf(i);
            std::vector<QByteArray> bytes;
            std::vector<const char *> values;
            bindValues(params, bytes, values);
            ok = PQsendQueryPrepared(m_conn, "", int(values.size()), values.data(), nullptr, nullptr, 0) == 1;
        }
        ok = ok && PQpipelineSync(m_conn) == 1;
        ok = ok && drain();
    }
    if (ok && PQexitPipelineMode(m_conn) != 1)
        ok = false;
    if (!ok) {
        EDatabaseError lost = resultError(nullptr);
        if (PQstatus(m_conn) == CONNECTION_OK) // a sending failure of the client library
            PQexitPipelineMode(m_conn);
        dropLost();
        throw EDatabaseError(lost.message(),
                             lost.sqlState().isEmpty() ? QStringLiteral("08006") : lost.sqlState(), true);
    }
    if (failure) {
        if (failure->connectionLost())
            dropLost();
        throw *failure;
    }
    if (thrown)
        std::rethrow_exception(thrown);
}

bool Connection::startTransaction(const void *owner)
{
    if (m_txOwner)
        return false;
    if (!m_unknownXid.isEmpty())
        checkEarlierCommit();
    exec(QStringLiteral("BEGIN"));
    m_txOwner = owner ? owner : this;
    m_txLost = false;
    return true;
}

void Connection::checkEarlierCommit()
{
    // The server remembers every transaction's end: the one whose COMMIT went unanswered
    // is looked up before anything is written again. A retry of a save that did go
    // through would store it twice.
    QString status;
    try {
        DataSet ds;
        exec(QStringLiteral("SELECT CAST(pg_xact_status(CAST($1 AS xid8)) AS text)"), {m_unknownXid}, &ds);
        ds.first();
        status = ds.isEmpty() ? QString() : ds.field(0).asString();
    } catch (const EDatabaseError &e) {
        if (e.connectionLost())
            throw; // asked again at the next attempt
        m_unknownXid.clear();
        throw EAppError(EarlierSaveUncheckedText);
    }
    if (status == QLatin1String("aborted")) {
        m_unknownXid.clear(); // nothing was stored: this save may go ahead
        return;
    }
    if (status == QLatin1String("committed")) {
        m_unknownXid.clear();
        throw EAppError(EarlierSaveDoneText);
    }
    throw EAppError(EarlierSaveOpenText);
}

void Connection::commit(const void *owner)
{
    if (m_txOwner != owner) {
        // Joined another owner's transaction: its owner commits. A caller that opened
        // one and finds none left has lost it.
        if (!m_txOwner)
            throw EDatabaseError(TxLostText, QStringLiteral("08003"), true);
        return;
    }
    m_txOwner = nullptr;
    if (m_txLost || !m_conn) {
        m_txLost = false;
        throw EDatabaseError(TxLostText, QStringLiteral("08003"), true);
    }
    settleStream();
    if (!m_conn)
        throw EDatabaseError(TxLostText, QStringLiteral("08003"), true);
    // After a failed statement the server answers COMMIT with a rollback and no error;
    // the work is lost, and the caller must not report it saved.
    if (PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
        m_pending.clear(); // the failed transaction's savepoints go with it
        exec(QStringLiteral("ROLLBACK"));
        throw EDatabaseError(QStringLiteral("앞선 오류로 트랜잭션이 취소되어 저장하지 못했습니다."),
                             QStringLiteral("25P02"));
    }
    sendCommit();
}

void Connection::rollback(const void *owner)
{
    if (!m_txOwner || m_txOwner != owner)
        return;
    m_txOwner = nullptr;
    m_pending.clear(); // savepoints die with the transaction
    m_txLost = false;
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
    // The savepoint waits for the first statement of `f` and goes out with it.
    const QByteArray open = (QStringLiteral("SAVEPOINT ") + sp).toUtf8();
    const size_t at = m_pending.size();
    m_pending.push_back(open);
    const int failures = m_pendingFailures;
    // `f` sent nothing: the savepoint (and whatever waits behind it) never went out
    const auto unsent = [&] {
        if (m_pending.size() <= at || m_pending[at] != open)
            return false;
        m_pending.resize(at);
        return true;
    };
    try {
        f();
    } catch (const EDatabaseError &) {
        --m_savepoint;
        const bool nothingSent = unsent();
        if (!connected())
            throw;
        if (nothingSent)
            return false;
        if (m_pendingFailures != failures)
            throw; // the savepoint itself was refused: the transaction had failed before
        m_pending.push_back((QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp).toUtf8());
        exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
        return false;
    }
    --m_savepoint;
    if (!unsent())
        m_pending.push_back((QStringLiteral("RELEASE SAVEPOINT ") + sp).toUtf8()); // with the next statement
    return true;
}

const ProcInfo &Connection::procInfo(const QString &procName)
{
    const QString key = procName.toUpper();
    if (m_procs)
        if (auto it = m_procs->find(key); it != m_procs->end())
            return it->second;
    DataSet ds;
    exec(QStringLiteral("SELECT p.proargnames::text, p.proargmodes::text, p.pronargs, p.pronargdefaults "
                        "FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                        "WHERE p.proname = lower($1) AND n.nspname = ANY (current_schemas(false)) "
                        "ORDER BY p.pronargs DESC LIMIT 1"),
         {procName}, &ds);
    if (ds.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: 프로시저를 찾을 수 없습니다.").arg(procName),
                             QStringLiteral("42883"));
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
    if (!m_procs) // the look-up above (re)opened nothing: keep it out of any cache
        throw EDatabaseError(TxLostText, QStringLiteral("08003"), true);
    return m_procs->insert_or_assign(key, info).first->second;
}
