/*
 * Wraps a database connection for two kinds of call. Query binds values to the named parameters of
 * a parsed SQL text and runs it, either reading all rows into a DataSet or streaming them.
 * StoredProc assembles a "SELECT * FROM proc(arg => $n, ...)" call from the procedure's argument
 * list, sent by Connection, and the inputs the caller set. It then reads the first returned row
 * back into parameters of the same names. Its checked calls stamp the author inputs and turn a
 * non-empty AERROR_MSG into EProcRefusal. A batch of checked calls can be queued under one
 * statement and sent through the connection's pipeline.
 */
#include "Query.h"

#include "ClientDataSet.h"
#include "Errors.h"

Connection &Query::conn() const
{
    if (!m_conn)
        throw EAppError(QStringLiteral("데이터베이스 연결이 지정되지 않았습니다."));
    return *m_conn;
}

namespace {

// Parsed statements per SQL text: screens set the same texts again and again, and the
// parse is most of what the layer adds to a short query. Per thread, so sessions in
// other threads need no lock; bounded, as generated texts (searches) are many.
const NamedSql &parsed(const QString &sql)
{
    // The returned reference is used only for the copy into m_named, made right after the call and
    // before any later insert can move the entries.
    thread_local QHash<QString, NamedSql> cache;
    if (auto it = cache.constFind(sql); it != cache.constEnd())
        return *it;
    // At 1024 texts the whole cache is dropped, not just the oldest entry, and it refills from the
    // texts in use.
    if (cache.size() >= 1024)
        cache.clear();
    return *cache.insert(sql, ParseNamedSql(sql));
}

} // namespace

void Query::setSql(const QString &sql)
{
    // Closing comes first on both paths, so rows read under the old bindings never outlive a
    // rebind.
    close();
    if (sql == m_sql) {
        // the same text again (run once per row or per search): the parameters are
        // reset, the parse is kept
        for (Param &p : m_params)
            p.unset();
        return;
    }
    m_sql = sql;
    m_named = parsed(sql);
    m_params.clear();
    m_params.reserve(size_t(m_named.names.size()));
    // Parameters are created in the parse's name order; values() relies on that order to bind them
    // by position.
    for (const QString &n : m_named.names)
        m_params.emplace_back(n);
}

Param *Query::findParam(QStringView name)
{
    // Names match case-insensitively, and the first match wins.
    for (Param &p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param &Query::paramByName(QStringView name)
{
    if (Param *p = findParam(name))
        return *p;
    throw EAppError(QStringLiteral("%1: 매개변수를 찾을 수 없습니다.").arg(name.toString()));
}

std::vector<QString> Query::values() const
{
    std::vector<QString> v;
    v.reserve(m_params.size());
    for (const Param &p : m_params)
        v.push_back(p.value());
    return v;
}

void Query::open()
{
    close();
    // If exec throws, m_active stays false from close(), and m_data holds whatever exec left.
    conn().exec(m_named.text, values(), &m_data);
    m_data.first();
    m_active = true;
}

std::unique_ptr<RowStream> Query::openStream()
{
    close();
    return conn().openStream(m_named.text, values());
}

int Query::execSql()
{
    close();
    return conn().exec(m_named.text, values(), nullptr);
}

void Query::close()
{
    m_data.clear();
    m_active = false;
}

void StoredProc::setProcName(const QString &name)
{
    // A name differing only in case keeps the inputs already set and the cached input list. A
    // different procedure drops both. Results and any queued calls are dropped either way.
    if (name.compare(m_name, Qt::CaseInsensitive) != 0) {
        m_params.clear();
        m_inputsKnown = false;
    }
    m_name = name;
    m_data.clear();
    m_queue.clear();
}

Param &StoredProc::paramByName(QStringView name)
{
    for (Param &p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    // Stored upper case so that the exact comparisons with the procedure's argument names in
    // buildCall and errorMsg find it, whatever case the caller used.
    m_params.emplace_back(name.toString().toUpper());
    return m_params.back();
}

void StoredProc::buildCall(QString &sql, std::vector<QString> &values, std::vector<int> *sources)
{
    if (!m_conn)
        throw EAppError(QStringLiteral("데이터베이스 연결이 지정되지 않았습니다."));
    const ProcInfo &info = m_conn->procInfo(m_name);
    sql = QStringLiteral("SELECT * FROM ") + m_name + u'(';
    values.clear();
    if (sources)
        sources->clear();
    for (const ProcInfo::Arg &a : info.args) {
        // Modes 'o' and 't' are not passed in the call; every other argument is a candidate.
        if (a.mode == 'o' || a.mode == 't')
            continue;
        int given = -1;
        for (size_t i = 0; i < m_params.size(); ++i)
            if (m_params[i].name() == a.name && m_params[i].isSet())
                given = int(i);
        // An unset argument with a server default is left out, so the server applies its default.
        // Without a default it is sent as a null string, recorded as source -1.
        if (given < 0 && a.hasDefault)
            continue;
        values.push_back(given >= 0 ? m_params[size_t(given)].value() : QString());
        if (sources)
            sources->push_back(given);
        if (values.size() > 1)
            sql += QStringLiteral(", ");
        // Placeholders count only the values actually sent. For args A, B (unset, with default)
        // and D (set): "SELECT * FROM P(A => $1, D => $2)".
        sql += a.name + QStringLiteral(" => $") + QString::number(values.size());
    }
    sql += u')';
    for (const Param &p : m_params) {
        bool known = false;
        for (const ProcInfo::Arg &a : info.args)
            known = known || a.name == p.name();
        // A set input that matches no argument name throws, so a misspelled bind is not silently
        // dropped.
        if (!known && p.isSet())
            throw EAppError(QStringLiteral("%1: %2 매개변수가 없습니다.").arg(m_name, p.name()));
    }
}

void StoredProc::readOutputs()
{
    // Only the first row's columns become parameters, created by name if new. With no rows, the
    // parameters keep their earlier values.
    m_data.first();
    if (!m_data.isEmpty()) {
        for (int c = 0; c < m_data.fieldCount(); ++c)
            paramByName(m_data.fields()[size_t(c)].name).setOutput(m_data.value(0, c));
    }
}

void StoredProc::execProc()
{
    QString sql;
    std::vector<QString> values;
    buildCall(sql, values);
    m_conn->exec(sql, values, &m_data);
    readOutputs();
}

namespace {
// The author inputs a write may have, with the part of the author each takes.
constexpr struct
{
    const char16_t *name;
    bool ip;
} kAuthorInputs[] = {{u"AU_EMP_NO", false}, {u"AI_EMP_NO", false}, {u"AU_IP", true}, {u"AI_IP", true}};
} // namespace

void StoredProc::stampAuthor(const WriteAuthor &author)
{
    // inputNames() fills m_authorInputs, where bit i stands for kAuthorInputs[i], on its first
    // call after a name or connection change.
    inputNames(); // which of them the procedure has, found once
    for (size_t i = 0; i < std::size(kAuthorInputs); ++i)
        if (m_authorInputs & (1u << i))
            paramByName(kAuthorInputs[i].name).setValue(kAuthorInputs[i].ip ? author.ip : author.empNo);
}

std::vector<bool> StoredProc::inputsSet() const
{
    // Flags by position. The parameter order only grows by appends, so two equal vectors mean the
    // same inputs are set.
    std::vector<bool> set(m_params.size());
    for (size_t i = 0; i < m_params.size(); ++i)
        set[i] = m_params[i].isSet();
    return set;
}

void StoredProc::queueChecked(const WriteAuthor &author)
{
    stampAuthor(author);
    std::vector<QString> values;
    // Within a queued run, a call whose set inputs match the first call's reuses the recorded
    // source slots. It skips buildCall and the argument lookup it makes.
    if (!m_queue.empty() && inputsSet() == m_queuedSet) {
        // The statement follows only from which inputs are set: with the same ones as the
        // run's first call, its values are all there is to take (a board queues hundreds).
        values.reserve(m_queuedSlots.size());
        for (const int slot : m_queuedSlots)
            values.push_back(slot < 0 ? QString() : m_params[size_t(slot)].value());
    } else {
        QString sql;
        std::vector<int> sources;
        buildCall(sql, values, &sources);
        if (m_queue.empty()) {
            m_queuedSql = sql;
            m_queuedSlots = std::move(sources);
            m_queuedSet = inputsSet();
        } else if (sql != m_queuedSql) { // one statement for the whole run: the same inputs each call
            throw EAppError(QStringLiteral("%1: 묶음 호출의 매개변수가 서로 다릅니다.").arg(m_name));
        }
    }
    m_queue.push_back(std::move(values));
}

void StoredProc::execQueued(const std::function<void(qsizetype)> &progress, qsizetype *failedAt)
{
    std::vector<std::vector<QString>> calls;
    // Swapping empties the queue before sending, so it stays empty even when the run throws.
    calls.swap(m_queue);
    if (calls.empty())
        return;
    QString refusal;
    size_t refusedAt = 0, errorAt = 0;
    try {
        m_conn->execPipeline(
            m_queuedSql, calls.size(), [&calls](size_t i) { return calls[i]; },
            [&](size_t i, DataSet &rows) {
                m_data = std::move(rows);
                readOutputs();
                // Outputs of each answered call are read at once. The first non-empty AERROR_MSG
                // stops the row handler and remembers that call's index.
                refusal = errorMsg();
                if (!refusal.isEmpty()) {
                    refusedAt = i;
                    return false;
                }
                // progress gets a 1-based count: after call i = 0 it receives 1.
                if (progress)
                    progress(qsizetype(i + 1));
                return true;
            },
            &errorAt);
    } catch (const EDatabaseError &) {
        // execPipeline fills errorAt with the failing call's index before the error propagates.
        if (failedAt)
            *failedAt = qsizetype(errorAt);
        throw;
    }
    if (!refusal.isEmpty()) {
        if (failedAt)
            *failedAt = qsizetype(refusedAt);
        throw EProcRefusal(refusal);
    }
}

QString StoredProc::errorMsg() const
{
    for (const Param &p : m_params)
        if (p.name() == QLatin1String("AERROR_MSG"))
            return p.asString();
    return {};
}

const QStringList &StoredProc::inputNames()
{
    if (m_inputsKnown)
        return m_inputs;
    m_inputs.clear();
    m_authorInputs = 0;
    if (!m_name.isEmpty()) {
        if (!m_conn)
            throw EAppError(QStringLiteral("데이터베이스 연결이 지정되지 않았습니다."));
        for (const ProcInfo::Arg &a : m_conn->procInfo(m_name).args)
            if (a.mode == 'i' || a.mode == 'b' || a.mode == 'v')
                m_inputs << a.name;
    }
    for (size_t i = 0; i < std::size(kAuthorInputs); ++i)
        if (m_inputs.contains(QStringView(kAuthorInputs[i].name), Qt::CaseInsensitive))
            m_authorInputs |= 1u << i;
    m_inputsKnown = true;
    return m_inputs;
}

bool StoredProc::hasInput(QStringView name)
{
    for (const QString &n : inputNames())
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void StoredProc::setEditStatus(RowStatus status)
{
    // Checked first, because a set parameter the procedure lacks makes buildCall throw.
    if (hasInput(u"AEDITSTATUS"))
        paramByName(u"AEDITSTATUS").setValue(EditStatusCode(status));
}

void StoredProc::execChecked(const WriteAuthor &author)
{
    stampAuthor(author);
    execProc();
    if (const QString refusal = errorMsg(); !refusal.isEmpty())
        throw EProcRefusal(refusal);
}
