#pragma once

#include "DataSet.h"
#include "Errors.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;
class Connection;

// The row read last: a value equal to the one above it in its column takes the same text
// (shared, not converted and stored again), as dates, codes and kinds mostly do down a
// long list.
struct RowAbove
{
    // per column: the value's bytes as the server sent them, and its text (a null text:
    // NULL, or no row above yet)
    std::vector<std::string> bytes;
    std::vector<QString> text;
};

// The rows of one statement read as the server sends them (Connection::openStream), a
// batch at a time, so a long result's first rows are at hand before its last are read.
// One stream is open on a connection at a time: any other statement on it first reads
// the rest of the stream, kept here for the next fetch, so nothing is lost and nothing
// waits on a half-read answer. Dropping an unfinished stream cancels its statement.
class RowStream
{
public:
    ~RowStream();
    RowStream(const RowStream &) = delete;
    RowStream &operator=(const RowStream &) = delete;

    // Appends up to `max` further rows to `into` (its fields set at the first fetch) and
    // returns how many; throws the statement's error, once, as exec does.
    int fetch(DataSet &into, int max);
    // Every row has been handed out (or the statement failed and said so).
    bool atEnd() const { return m_done && m_early.recordCount() <= m_taken && !m_error; }
    // Cancels the statement on the server and reads what is left of its answer.
    void cancel();

private:
    friend class Connection;
    explicit RowStream(Connection *c) : m_conn(c) {}

    Connection *m_conn;
    bool m_done = false; // the server's answer is read to its end
    DataSet m_early;     // rows read ahead for another statement
    int m_taken = 0;     // of m_early, handed out
    std::unique_ptr<EDatabaseError> m_error;
    RowAbove m_above;
};

// A SQL text with ":NAME" parameters rewritten to "$n"; a name used twice maps to
// the same "$n", so it takes the bound value at every occurrence.
struct NamedSql
{
    QString text;
    QStringList names; // upper case, index i is $(i+1)
};
NamedSql ParseNamedSql(const QString &sql);

struct ProcInfo
{
    struct Arg
    {
        QString name;    // upper case
        char mode = 'i'; // i, o, b (in-out), v (variadic), t (table column)
        bool hasDefault = false;
    };
    QString name;
    std::vector<Arg> args;
};

// What a save reports about an earlier save whose COMMIT went unanswered (the next
// startTransaction raises them as EAppError): stored, not yet known.
extern const QString EarlierSaveDoneText;
extern const QString EarlierSaveOpenText;

// The one connection to the server, in the manner of the original session component:
// the client library's connection plus the transaction that a screen opened on it.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // How results' texts are read: a row's new values into one block (Qt 6's own array
    // classes, as 6.0 to 6.x lay them out; the default there), or each value its own
    // text (the plain reading, the only one under any other Qt). Both read the same
    // texts; the suites read with each.
    static void setBlockTexts(bool on);
    static bool blockTexts();

    // Login values; "DATABASE" is a libpq service name.
    void setParams(const QString &service, const QString &user, const QString &password);
    // The workstation's certificate and its key (files), which prove it to the server over
    // the network in place of any password; empty: the service's or libpq's own.
    void setClientCertificate(const QString &cert, const QString &key)
    {
        m_sslCert = cert;
        m_sslKey = key;
    }
    // The parameters of another connection, for a second session of the same login.
    void copyParams(const Connection &other)
    {
        setParams(other.m_service, other.m_user, other.m_password);
        setClientCertificate(other.m_sslCert, other.m_sslKey);
    }
    QString service() const { return m_service; }
    QString userName() const { return m_user; }

    // Opens the session; throws EDatabaseError (sqlState "53300" for the server's
    // connection limits) when the server refuses.
    void open();
    void close();
    bool connected() const;
    // Which session of this process is open: a new number at every open, so what the
    // server keeps per session (a bound operator) can be told from a reconnect's.
    quint64 sessionNo() const { return m_sessionNo; }

    // Runs one statement with positional text parameters (null QString = NULL).
    // Throws EDatabaseError. When `into` is given, the rows are read into it.
    int exec(const QString &sql, const std::vector<QString> &params = {}, DataSet *into = nullptr);

    // Sends a statement whose rows are read as they come (libpq's single-row mode)
    // through the returned stream; an open stream before it is read to its end first.
    std::unique_ptr<RowStream> openStream(const QString &sql, const std::vector<QString> &params = {});

    // Runs one statement `count` times in the open transaction, the values of call i from
    // paramsOf(i), in libpq's pipeline mode: the calls go out in batches without waiting
    // for each answer, so a long run of calls costs one round trip per batch, not one per
    // call. The statement is parsed once. `each` gets every call's rows in order and
    // returns false to stop (the rest of that batch still runs; nothing more is sent; the
    // owner rolls back). An error throws as exec's do, after every answer of its batch
    // was read, with the index of its call in `failedAt`.
    void execPipeline(const QString &sql, size_t count,
                      const std::function<std::vector<QString>(size_t)> &paramsOf,
                      const std::function<bool(size_t, DataSet &)> &each, size_t *failedAt = nullptr,
                      size_t batch = 100);

    // Transactions belong to the screen (or action) that opened them: a save started
    // inside another owner's transaction runs in it and neither commits nor rolls back.
    // A transaction whose session was lost still belongs to its owner until the owner
    // rolls it back: until then no statement runs and nothing reconnects.
    bool inTransaction() const { return m_txOwner != nullptr; }
    bool transactionLost() const { return m_txLost; }
    const void *transactionOwner() const { return m_txOwner; }
    bool startTransaction(const void *owner); // true when this call opened it
    // Throws when the transaction is gone (its session was lost), and with SQLSTATE
    // "08007" when the session dropped during COMMIT itself: the next startTransaction
    // then asks the server how that transaction ended before anything is written.
    void commit(const void *owner);
    void rollback(const void *owner);
    bool earlierCommitUnknown() const { return !m_unknownXid.isEmpty(); }

    // Runs `f` so that a failed statement inside it does not abort the whole
    // transaction (a savepoint when one is open). Returns false when `f` failed with
    // a database error; other exceptions pass through. The savepoint goes out with the
    // first statement of `f` and its release with the next statement after it, in one
    // round trip each (libpq's pipeline mode).
    bool tolerate(const std::function<void()> &f);

    const ProcInfo &procInfo(const QString &procName);

    pg_conn *handle() const { return m_conn; }

private:
    friend class RowStream;
    void dropLost();
    void requireSession();
    // Reads what is left of an open stream's answer into the stream, so the connection
    // can take another statement.
    void settleStream();
    // Reads the stream's next result into `into`: the rows it held, -1 at the end of the
    // answer (the stream is then finished and detached).
    int readStreamRow(RowStream &s, DataSet &into);
    void detachStream();
    static void bindValues(const std::vector<QString> &params, std::vector<QByteArray> &bytes,
                           std::vector<const char *> &values);
    // The failure a result reports (the client library's when there is none); frees it.
    EDatabaseError resultError(pg_result *res);
    // The first statement of a session: the settings the set-up recorded, pinned.
    void pinSession();
    // Rows or the affected count of a result; frees it; throws on a failed one.
    int readResult(pg_result *res, DataSet *into);
    void checkEarlierCommit();
    // Sends the statements waiting to go out (savepoints and their releases) and then
    // `text`, in one round trip; the statement's rows or affected count as exec's. The
    // first failure throws; one of a waiting statement counts in m_pendingFailures.
    int execWithPending(const QByteArray &text, const std::vector<const char *> &values, DataSet *into);
    // The transaction's id and COMMIT in one round trip (the id answered before COMMIT
    // is read), after what is waiting to go out.
    void sendCommit();
    void flushPending();
    // One round trip in pipeline mode: the steps in order, one sync. `take` gets each
    // good answer (and frees it); the first failure is kept in `failure` and its step's
    // index returned (-1: none). A session that broke throws, as lost, after dropLost.
    struct Step
    {
        QByteArray text;
        const std::vector<const char *> *values = nullptr;
        bool flushAfter = false; // the server sends this step's answer before reading the next
    };
    int pipelineRound(const std::vector<Step> &steps, const std::function<void(size_t, pg_result *)> &take,
                      std::unique_ptr<EDatabaseError> &failure);

    pg_conn *m_conn = nullptr;
    quint64 m_sessionNo = 0;
    QString m_service, m_user, m_password, m_sslCert, m_sslKey;
    const void *m_txOwner = nullptr;
    bool m_txLost = false;
    QString m_unknownXid; // the transaction whose COMMIT went unanswered
    int m_savepoint = 0;
    RowStream *m_stream = nullptr;
    bool m_cancelling = false;         // a stream's rest is read after its cancel: its 57014 is ours
    std::vector<QByteArray> m_pending; // sent ahead of the next statement
    int m_pendingFailures = 0;
    // The signatures of the procedures called so far, shared by every connection of this
    // process to the same database as the same role (a node map: references stay valid).
    std::map<QString, ProcInfo> *m_procs = nullptr;
};

// A bound value of a statement or procedure call.
class Param
{
public:
    Param() = default;
    explicit Param(QString name) : m_name(std::move(name)) {}
    const QString &name() const { return m_name; }
    // Binding rule: an empty text is bound as NULL.
    void setValue(const QString &v) { set(v.isEmpty() ? QString() : v); }
    void setAsString(const QString &v) { setValue(v); }
    void setAsInteger(qint64 v) { set(QString::number(v)); }
    void setAsDecimal(const Decimal &v) { set(v.toString()); }
    void setAsFloat(double v) { set(Decimal::fromDouble(v).toString()); }
    void setAsBytes(const QByteArray &v) { set(QStringLiteral("\\x") + QString::fromLatin1(v.toHex())); }
    void clear() { set(QString()); }
    // Value read back from the server (an output); does not count as set by the caller.
    void setOutput(const QString &v) { m_value = v; }
    bool isNull() const { return m_value.isNull(); }
    const QString &value() const { return m_value; }
    QString asString() const { return m_value.isNull() ? QString("") : m_value; }
    qint64 asInteger() const { return m_value.toLongLong(); }
    Decimal asDecimal() const { return Decimal::fromString(m_value); }
    bool isSet() const { return m_set; }
    void unset()
    {
        m_value = QString();
        m_set = false;
    }

private:
    void set(const QString &v)
    {
        m_value = v;
        m_set = true;
    }

    QString m_name;
    QString m_value;
    bool m_set = false;
};
