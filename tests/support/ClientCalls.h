#pragma once
// The project's procedures called as a modified workstation calls them: the client's role
// over its own connection, each call written "PROC NAME=value NAME=value ..." with the
// values a suite's placeholders stand for, every input not named NULL. The money suites
// (the hostile workstation, the money sweep) and the malformed-argument sweep call
// through it.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Connection;
class EDatabaseError;

class ClientCalls
{
public:
    // The connection is asked for at each use: a suite may open a new one for each case.
    explicit ClientCalls(std::function<Connection &()> connection);

    // The first line of what the server raised, without its severity.
    static QString primary(const EDatabaseError &e);
    // "PROC A=1 B=2" as its inputs by name (the procedure's name left out).
    static QHash<QString, QString> parse(const QString &written);

    // The first value the statement returned, or "" (on the connection named, or this one).
    static QString firstValue(Connection &c, const QString &sql, const std::vector<QString> &params = {});
    QString firstValue(const QString &sql, const std::vector<QString> &params = {});
    // The business date of a place (read once, until forgetDates()), days on or back.
    QString date(const QString &place, int days = 0);
    void forgetDates() { m_dates.clear(); }
    // "{T}" the business date of 1001, "{T1004}" of 1004, each optionally "-N" or "+N" days.
    QString resolveDates(QString value);
    // resolveDates, and the placeholders of the valid calls (ValidCalls.h): "{RSVS1001}",
    // "{MANAGES1001}" the stays in house of a place as arrays (read once, until
    // forgetInHouse()); "{LINE1004R400000001-1}" the charge line a stay's last posting
    // today took, "{LINE+...}" the number the server draws for its next one;
    // "{BAL1001R100000001-1}" the stay's balance now; "{ROW...}" the registration's row as
    // the registration edit reads it.
    QString resolve(QString value);
    void forgetInHouse() { m_inHouse.clear(); }
    // The procedure's input names, upper case, in its order.
    QStringList inputs(const QString &proc);

    // One call: the inputs named (each value through `resolve`), every other input NULL,
    // a new client key where the procedure takes one and the call names none. The
    // procedure's AERROR_MSG (or AMSG of one answering with AMSGCODE), empty when it
    // wrote; throws what the server raised.
    QString call(const QString &written, const std::function<QString(const QString &)> &resolve);

    // Ends the connection's transaction, however a case leaves (a check that fails
    // leaves its function at once); a connection the case lost is no error here.
    struct RollsBack
    {
        Connection &c;
        ~RollsBack();
    };

private:
    std::function<Connection &()> m_connection;
    QHash<QString, QString> m_dates;       // business date by place
    QHash<QString, QStringList> m_inputs;  // input names by procedure
    QHash<QString, QStringList> m_inHouse; // in-house stays by place: rsv, manage
};
