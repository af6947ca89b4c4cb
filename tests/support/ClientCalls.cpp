/*
 * Runs a suite's stored-procedure calls from a written line such as "PROC NAME=value ...", with
 * placeholders in the values replaced from the database first. `call` looks up the procedure's
 * input names through `inputs`, resolves each given value through the resolver it is handed, and
 * turns the procedure's answer into an error text that is empty on success. Business dates,
 * in-house stay lists and input names are cached per place or procedure for the object's life, so
 * later database changes do not show in them. Each query goes through the connection the
 * constructor's function returns at that moment.
 */
#include "ClientCalls.h"

#include "platform/Connection.h"
#include "platform/DataSet.h"
#include "platform/Errors.h"

#include <QDate>
#include <QRegularExpression>
#include <QUuid>

#include <stdexcept>

ClientCalls::ClientCalls(std::function<Connection &()> connection) : m_connection(std::move(connection)) {}

// Drops a leading "ERROR:" and everything after the first line, so "ERROR:  x\nDETAIL: y" gives
// "x".
QString ClientCalls::primary(const EDatabaseError &e)
{
    QString m = e.message();
    if (m.startsWith(QLatin1String("ERROR:")))
        m = m.mid(6).trimmed();
    return m.section(u'\n', 0, 0);
}

// Skips the first word, the procedure name; a value is everything after the first '=', so "A=b=c"
// gives A → "b=c", and a repeated name keeps its last value.
QHash<QString, QString> ClientCalls::parse(const QString &written)
{
    QHash<QString, QString> given;
    for (const QString &w : written.split(u' ', Qt::SkipEmptyParts).mid(1))
        given.insert(w.section(u'=', 0, 0), w.section(u'=', 1));
    return given;
}

QString ClientCalls::firstValue(Connection &c, const QString &sql, const std::vector<QString> &params)
{
    DataSet ds;
    c.exec(sql, params, &ds);
    // No rows gives an empty string.
    return ds.isEmpty() ? QString() : ds.value(0, 0);
}

QString ClientCalls::firstValue(const QString &sql, const std::vector<QString> &params)
{
    return firstValue(m_connection(), sql, params);
}

QString ClientCalls::date(const QString &place, int days)
{
    if (!m_dates.contains(place))
        m_dates[place] =
            firstValue(QStringLiteral("SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = $1"), {place});
    // The place's business date, read once, moved by `days`; -1 gives the day before it.
    return QDate::fromString(m_dates[place], QStringLiteral("yyyyMMdd"))
        .addDays(days)
        .toString(QStringLiteral("yyyyMMdd"));
}

// "{T}" is place 1001's date, "{T1004+2}" place 1004's date two days on; each loop searches again
// from the start, until no placeholder is left.
QString ClientCalls::resolveDates(QString value)
{
    static const QRegularExpression d(QStringLiteral("\\{T(\\d{4})?([-+]\\d+)?\\}"));
    for (auto m = d.match(value); m.hasMatch(); m = d.match(value)) {
        const QString place = m.captured(1).isEmpty() ? QStringLiteral("1001") : m.captured(1);
        value.replace(m.capturedStart(), m.capturedLength(), date(place, m.captured(2).toInt()));
    }
    return value;
}

QString ClientCalls::resolve(QString value)
{
    value = resolveDates(value);
    static const QRegularExpression h(QStringLiteral("\\{(RSVS|MANAGES)(\\d{4})\\}"));
    for (auto m = h.match(value); m.hasMatch(); m = h.match(value)) {
        const QString place = m.captured(2);
        // Both lists are built in the same order, so the n-th reservation pairs with the n-th
        // manage number.
        if (!m_inHouse.contains(place)) {
            DataSet ds;
            m_connection().exec(
                QStringLiteral("SELECT '{' || string_agg(RSV_NO, ',' ORDER BY RSV_NO, MANAGE_NO) || '}',"
                               " '{' || string_agg(MANAGE_NO::TEXT, ',' ORDER BY RSV_NO, MANAGE_NO) || '}'"
                               " FROM DA010MS WHERE UPJANG_CODE = $1 AND OUT_YN = 'N'"),
                {place}, &ds);
            m_inHouse[place] = {ds.value(0, 0), ds.value(0, 1)};
        }
        // Index 1 of the pair when the placeholder asks for manage numbers, index 0 for
        // reservations.
        value.replace(m.capturedStart(), m.capturedLength(),
                      m_inHouse[place].value(m.captured(1) == u"MANAGES"));
    }
    // "{LINE1004R400000001-1}" the charge line a stay's last posting today took,
    // "{LINE+1004R400000001-1}" the number the server draws for its next one
    static const QRegularExpression line(QStringLiteral("^\\{LINE(\\+?)(\\d{4})(\\w+)-(\\d+)\\}$"));
    // The LINE, PAY, PAYSEQ and BAL forms must be the whole value, and each returns its query's
    // answer without further resolving.
    if (const auto m = line.match(value); m.hasMatch())
        return firstValue(
            QStringLiteral("SELECT COALESCE(MAX(SEQ_NO), 0) + $5 FROM DC020MS WHERE UPJANG_CODE = $1"
                           " AND RSV_NO = $2 AND MANAGE_NO = $3::NUMERIC AND TASK_DATE = $4"),
            {m.captured(2), m.captured(3), m.captured(4), date(m.captured(2)),
             m.captured(1).isEmpty() ? QStringLiteral("0") : QStringLiteral("1")});
    // "{PAY1001R100000001-1}" the last payment line of a stay on its place's business date,
    // "{PAY1001R100000001-1@-1}" on the day before
    static const QRegularExpression pay(QStringLiteral("^\\{PAY(\\d{4})(\\w+)-(\\d+)(?:@(-\\d+))?\\}$"));
    if (const auto m = pay.match(value); m.hasMatch())
        return firstValue(
            QStringLiteral("SELECT MAX(SEQ_NO) FROM DC030MS WHERE UPJANG_CODE = $1 AND RSV_NO = $2"
                           " AND MANAGE_NO = $3::NUMERIC AND TASK_DATE = $4"),
            {m.captured(1), m.captured(2), m.captured(3), date(m.captured(1), m.captured(4).toInt())});
    // "{PAYSEQ1001R100000001-1}" the payment sequence the server drew for the stay's last
    // payment line on its place's business date (its records carry it)
    static const QRegularExpression paySeq(QStringLiteral("^\\{PAYSEQ(\\d{4})(\\w+)-(\\d+)\\}$"));
    if (const auto m = paySeq.match(value); m.hasMatch())
        return firstValue(
            QStringLiteral("SELECT SEQ_NO1 FROM DC030MS WHERE UPJANG_CODE = $1 AND RSV_NO = $2"
                           " AND MANAGE_NO = $3::NUMERIC AND TASK_DATE = $4 ORDER BY SEQ_NO DESC LIMIT 1"),
            {m.captured(1), m.captured(2), m.captured(3), date(m.captured(1))});
    // "{BAL1001R100000001-1}" the stay's balance now
    static const QRegularExpression bal(QStringLiteral("^\\{BAL(\\d{4})(\\w+)-(\\d+)\\}$"));
    if (const auto m = bal.match(value); m.hasMatch())
        return firstValue(QStringLiteral("SELECT FN_DCI010_BALANCE($1, $2, $3::NUMERIC)"),
                          {m.captured(1), m.captured(2), m.captured(3)});
    static const QRegularExpression row(QStringLiteral("^\\{ROW(\\d{4})(\\w+)-(\\d+)\\}$"));
    // A ROW value is replaced by the function's answer and returned as is.
    if (const auto m = row.match(value); m.hasMatch())
        value = firstValue(QStringLiteral("SELECT FN_DAI020_ROW($1, $2, $3)"),
                           {m.captured(1), m.captured(2), m.captured(3)});
    return value;
}

QStringList ClientCalls::inputs(const QString &proc)
{
    if (!m_inputs.contains(proc)) {
        DataSet ds;
        // An empty mode array means every argument is an input, so it is filled with 'i'; 'b'
        // arguments are also inputs, and names come back upper-cased.
        m_connection().exec(
            QStringLiteral("SELECT UPPER(N) FROM pg_proc P,"
                           " unnest(P.proargnames, COALESCE(P.proargmodes, array_fill('i'::\"char\","
                           " ARRAY[cardinality(P.proargnames)]))) AS A (N, M)"
                           " WHERE P.proname = lower($1) AND M IN ('i', 'b')"),
            {proc}, &ds);
        QStringList names;
        for (int r = 0; r < ds.recordCount(); ++r)
            names << ds.value(r, 0);
        m_inputs[proc] = names;
    }
    return m_inputs[proc];
}

QString ClientCalls::call(const QString &written, const std::function<QString(const QString &)> &resolve)
{
    const QString proc = written.section(u' ', 0, 0);
    QHash<QString, QString> given = parse(written);
    QStringList args;
    std::vector<QString> params;
    // Arguments are passed by name in the procedure's own order; each resolved value gets the next
    // parameter number, so a skipped input does not leave a gap.
    for (const QString &name : inputs(proc)) {
        QString value;
        if (given.contains(name))
            value = resolve(given.take(name));
        else if (name == u"ACLIENT_KEY")
            value = QUuid::createUuid().toString(QUuid::WithoutBraces);
        else if (name == u"AU_IP")
            value = QStringLiteral("10.1.2.3"); // the server takes the address of its own session
        else {
            // An input neither given nor filled in here is passed as NULL.
            args << name + QStringLiteral(" => NULL");
            continue;
        }
        params.push_back(value);
        args << name + QStringLiteral(" => $") + QString::number(params.size());
    }
    // A given name the procedure has no input for is an error, not ignored.
    if (!given.isEmpty())
        throw std::runtime_error(
            qPrintable(proc + QStringLiteral(" has no input ") + given.keys().join(u',')));
    DataSet ds;
    m_connection().exec(QStringLiteral("SELECT * FROM %1(%2)").arg(proc, args.join(QStringLiteral(", "))),
                        params, &ds);
    const int f = ds.fieldIndex(u"AERROR_MSG");
    // A procedure without AERROR_MSG but with AMSGCODE reports through the code: its AMSG text
    // when not empty, otherwise the code itself.
    if (f < 0 && ds.fieldIndex(u"AMSGCODE") >= 0 && !ds.isEmpty()) {
        // the reservation's procedures answer with a code, '0000' when they wrote
        const QString code = ds.value(0, ds.fieldIndex(u"AMSGCODE"));
        const int m = ds.fieldIndex(u"AMSG");
        return code == u"0000" ? QString() : (m >= 0 && !ds.value(0, m).isEmpty() ? ds.value(0, m) : code);
    }
    // No error column or no rows counts as success.
    return ds.isEmpty() || f < 0 ? QString() : ds.value(0, f);
}

ClientCalls::RollsBack::~RollsBack()
{
    // Errors from the ROLLBACK are swallowed, because an exception leaving a destructor during
    // unwinding would end the program.
    try {
        c.exec(QStringLiteral("ROLLBACK"));
    } catch (const EDatabaseError &) {
    }
}
