#pragma once

#include <QString>

#include <exception>

// Error flow inside a user action. Every action a user starts enters through one
// dispatcher (see app/base/Dispatch.h) that catches these; none crosses the event loop.

// The original "abort without a message": the action ends silently.
class EAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "EAbort"; }
};

// A refusal or failure carrying the text to show.
class EAppError : public std::exception
{
public:
    explicit EAppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A failure reported by the database server or the client library. The message is
// what a clerk reads: the server's primary text, and its detail on a second line when
// it sent one; the whole text of the client library goes to the log, not to a box.
class EDatabaseError : public EAppError
{
public:
    EDatabaseError(QString message, QString sqlState = {}, bool lost = false)
        : EAppError(std::move(message)), m_sqlState(std::move(sqlState)), m_lost(lost)
    {}
    // Five-character SQLSTATE when the server sent one ("53300", "23505", ...).
    const QString &sqlState() const { return m_sqlState; }
    // The connection itself is gone (server ended the session, its backend crashed,
    // network failure): whatever the open transaction held is lost with it.
    bool connectionLost() const
    {
        return m_lost || m_sqlState.startsWith(QLatin1String("08")) ||
               m_sqlState.startsWith(QLatin1String("57P0"));
    }
    // The connection dropped while COMMIT ran: the work may or may not be stored.
    bool outcomeUnknown() const { return m_sqlState == QLatin1String("08007"); }
    // The server cannot be reached or the session is gone: an outage, not a refusal.
    // A server that answered and refused the login (a wrong password, an unknown
    // service) is a fault of the installation instead ("08004").
    bool outage() const
    {
        return connectionLost() && m_sqlState != QLatin1String("08004") && !serverUnproven();
    }
    // The workstation could not prove the server it reached (no TLS, a certificate its
    // root did not sign or for another name, no root certificate): no log-in was tried.
    bool serverUnproven() const { return m_sqlState == QLatin1String("08U01"); }

private:
    QString m_sqlState;
    bool m_lost = false;
};
