#pragma once

#include <QString>
#include <QUuid>

// The key of one user action whose write must never be posted twice (a payment): sent
// as ACLIENT_KEY to a procedure that starts with FN_CLIENT_KEY_USE. The screen keeps
// the key while the action may be retried, so a retry after a failure whose outcome
// was unknown sends the same key and the server posts it at most once; once the save
// is known to be stored, done() makes the next action take a new key.
class ClientKey
{
public:
    const QString &key()
    {
        if (m_key.isEmpty())
            m_key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        return m_key;
    }
    void done() { m_key.clear(); }
    bool pending() const { return !m_key.isEmpty(); }

private:
    QString m_key;
};
