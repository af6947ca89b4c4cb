#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One copy of the client per desktop (per user). The first instance holds a lock file
// named after the guard and the user (in the temporary folder) for its whole life and
// listens on a local socket of the same name; a later start finds the lock taken, asks
// the first one to come to the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QString name = QStringLiteral("Tavo_D"), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True for the first instance. Otherwise either the running one has been asked to
    // come forward, and the caller ends without any window or database work, or the lock
    // could not be made: failure() says why and the caller shows it before ending.
    bool acquire();
    const QString &failure() const { return m_failure; }
    bool isPrimary() const { return m_primary; }

signals:
    // Another start asked this instance to show its main window.
    void raiseRequested();

private:
    void readRequest();

    QString m_name;
    QLockFile m_lock;
    QLocalServer m_server;
    bool m_primary = false;
    QString m_failure;
};
