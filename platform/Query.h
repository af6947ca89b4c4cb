#pragma once

#include "Connection.h"
#include "Errors.h"

#include <vector>

// A SQL statement with named ":A..." parameters, read whole into memory when opened.
class Query
{
public:
    explicit Query(Connection *connection = nullptr) : m_conn(connection) {}
    void setConnection(Connection *c) { m_conn = c; }
    Connection *connection() const { return m_conn; }

    // Replacing the text closes the query and rebuilds its parameter list.
    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }
    void clearSql() { setSql(QString()); }

    QStringList paramNames() const { return m_named.names; }
    // Throws EAppError for a name the statement does not have.
    Param &paramByName(QStringView name);
    Param *findParam(QStringView name);
    Query &bind(QStringView name, const QString &value)
    {
        paramByName(name).setValue(value);
        return *this;
    }

    void open(); // a statement that returns rows
    // The statement's rows as the server sends them, read through the stream (a long
    // list's first rows before its last); the query itself stays closed.
    std::unique_ptr<RowStream> openStream();
    int execSql(); // any statement; returns the rows it touched
    void close();
    bool active() const { return m_active; }

    DataSet &data() { return m_data; }
    const DataSet &data() const { return m_data; }
    bool eof() const { return m_data.eof(); }
    bool isEmpty() const { return m_data.isEmpty(); }
    void first() { m_data.first(); }
    void next() { m_data.next(); }
    int recordCount() const { return m_data.recordCount(); }
    Field fieldByName(QStringView name) const { return m_data.fieldByName(name); }
    Field fields(int i) const { return m_data.field(i); }
    int fieldCount() const { return m_data.fieldCount(); }

private:
    std::vector<QString> values() const;
    Connection &conn() const;

    Connection *m_conn = nullptr;
    QString m_sql;
    NamedSql m_named;
    std::vector<Param> m_params;
    DataSet m_data;
    bool m_active = false;
};

enum class RowStatus : quint8;

// Who a write is by, as the procedures' audit inputs record it.
struct WriteAuthor
{
    QString empNo;
    QString ip;
};

// A procedure's refusal: the text of its non-empty AERROR_MSG.
class EProcRefusal : public EAppError
{
public:
    using EAppError::EAppError;
};

// A call of a server procedure by name: inputs passed by name, outputs read back by
// name. Parameters the caller never set are left to their defaults (or NULL).
class StoredProc
{
public:
    explicit StoredProc(Connection *connection = nullptr) : m_conn(connection) {}
    void setConnection(Connection *c)
    {
        m_conn = c;
        m_inputsKnown = false;
    }

    void setProcName(const QString &name);
    const QString &procName() const { return m_name; }
    // Inputs are created on first use; after execProc outputs are found here too.
    Param &paramByName(QStringView name);
    // An input's value, as a query binds one; chained, a call's inputs read as one list.
    StoredProc &bind(QStringView name, const QString &value)
    {
        paramByName(name).setValue(value);
        return *this;
    }
    void clearParams() { m_params.clear(); }

    void execProc();
    void close() { m_data.clear(); }

    // The procedure's input names, upper case, read from the server once per name
    // (none without a name).
    const QStringList &inputNames();
    bool hasInput(QStringView name);
    // AEDITSTATUS from a row status (see EditStatusCode), when the procedure takes one.
    void setEditStatus(RowStatus status);
    // The checked call of a write: stamps the author into AU_EMP_NO and AU_IP, and into
    // AI_EMP_NO and AI_IP of procedures that record who created a row, each where the
    // procedure has it; runs the call; a non-empty AERROR_MSG throws EProcRefusal.
    void execChecked(const WriteAuthor &author);

    // Calls sent together (Connection::execPipeline), for a long run of one procedure in
    // one transaction: queueChecked keeps the inputs as they are now, the author stamped
    // as execChecked does (every call must give the same inputs); execQueued runs the
    // queued calls in order and throws EProcRefusal at the first non-empty AERROR_MSG
    // (the rest of its batch still runs; the owner rolls back) and errors as execProc,
    // with the index of that call in `failedAt`. progress(n) after n calls answered.
    void queueChecked(const WriteAuthor &author);
    qsizetype queuedCount() const { return qsizetype(m_queue.size()); }
    void execQueued(const std::function<void(qsizetype)> &progress = {}, qsizetype *failedAt = nullptr);

    // "AERROR_MSG" after the call (empty when the procedure has no such output).
    QString errorMsg() const;
    // Every row the call returned (procedures returning a set of rows).
    DataSet &data() { return m_data; }

private:
    // The call's text and values; `sources` gets, per value, the input it came from (-1: NULL).
    void buildCall(QString &sql, std::vector<QString> &values, std::vector<int> *sources = nullptr);
    std::vector<bool> inputsSet() const;
    void readOutputs();
    void stampAuthor(const WriteAuthor &author);

    Connection *m_conn = nullptr;
    QString m_name;
    std::vector<Param> m_params;
    std::vector<std::vector<QString>> m_queue;
    QString m_queuedSql;
    std::vector<int> m_queuedSlots; // the inputs the queued statement's values come from
    std::vector<bool> m_queuedSet;  // which inputs were set at the run's first call
    DataSet m_data;
    QStringList m_inputs;
    bool m_inputsKnown = false;
    unsigned m_authorInputs = 0; // which author inputs the procedure has (bits of stampAuthor's list)
};
