#pragma once

#include "DataSet.h"
#include "Errors.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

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
        QString name; // upper case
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

    // Login values; "DATABASE" is a libpq service name.
    void setParams(const QString &service, const QString &user, const QString &password);
    // The parameters of another connection, for a second session of the same login.
    void copyParams(const Connection &other) { setParams(other.m_service, other.m_user, other.m_password); }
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

    // Runs one statement `count` times in the open transaction, the values of call i from
    // paramsOf(i), in libpq's pipeline mode: the calls go out in batches without waiting
    // for each answer, so a long run of calls costs one round trip per batch, not one per
    // call. The statement is parsed once. `each` gets every call's rows in order and
    // returns false to stop (the rest of that batch still runs; nothing more is sent; the
    // owner rolls back). An error throws as exec's do, after every answer of its batch
    // was read, with the index of its call in `failedAt`.
    void execPipeline(const QString &sql, size_t count, const std::function<std::vector<QString>(size_t)> &paramsOf,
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
    // a database error; other exceptions pass through.
    bool tolerate(const std::function<void()> &f);

    const ProcInfo &procInfo(const QString &procName);

    pg_conn *handle() const { return m_conn; }

private:
    void dropLost();
    void requireSession() const;
    static void bindValues(const std::vector<QString> &params, std::vector<QByteArray> &bytes,
                           std::vector<const char *> &values);
    // The failure a result reports (the client library's when there is none); frees it.
    EDatabaseError resultError(pg_result *res);
    // Rows or the affected count of a result; frees it; throws on a failed one.
    int readResult(pg_result *res, DataSet *into);
    void checkEarlierCommit();

    pg_conn *m_conn = nullptr;
    quint64 m_sessionNo = 0;
    QString m_service, m_user, m_password;
    const void *m_txOwner = nullptr;
    bool m_txLost = false;
    QString m_unknownXid; // the transaction whose COMMIT went unanswered
    int m_savepoint = 0;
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
    void unset() { m_value = QString(); m_set = false; }

private:
    void set(const QString &v) { m_value = v; m_set = true; }

    QString m_name;
    QString m_value;
    bool m_set = false;
};
