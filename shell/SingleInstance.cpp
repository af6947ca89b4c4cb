#include "SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("RAISE\n");

// One desktop is one user here: users sharing the machine (and its /tmp) do not see
// each other's client.
QString perUser(const QString &name)
{
    return name + u'-' + QString::number(getuid());
}

} // namespace

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent), m_name(perUser(name)), m_lock(QDir::temp().filePath(m_name + QStringLiteral(".lock")))
{
    // The first instance may run for days: only a lock whose process is gone is stale.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    if (m_primary)
        m_lock.unlock();
}

bool SingleInstance::acquire()
{
    bool locked = m_lock.tryLock(0);
    if (!locked && m_lock.error() == QLockFile::LockFailedError) {
        // A lock without its owner's line is one whose instance ended between making the
        // file and writing it: no process will ever own it, so it is taken over once it is
        // older than a start could take to write it.
        qint64 pid = 0;
        QString host, app;
        const QFileInfo file(QDir::temp().filePath(m_name + QStringLiteral(".lock")));
        if (!m_lock.getLockInfo(&pid, &host, &app) && file.exists() &&
            qAbs(file.lastModified().secsTo(QDateTime::currentDateTime())) > 10 &&
            m_lock.removeStaleLockFile())
            locked = m_lock.tryLock(0);
    }
    if (locked) {
        // A socket file left by a crashed instance would block listen().
        QLocalServer::removeServer(m_name);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(m_name);
        m_primary = true;
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        // Not another instance: the lock could not be made at all (folder missing or not
        // writable). Ending silently would look as if the program never started.
        const QString path = QDir::temp().filePath(m_name + QStringLiteral(".lock"));
        m_failure = QStringLiteral("프로그램을 시작할 수 없습니다.\r실행 잠금 파일을 만들 수 없습니다.\r\r") +
                    QDir::toNativeSeparators(path) +
                    (m_lock.error() == QLockFile::PermissionError ? QStringLiteral("\r(권한이 없습니다.)")
                                                                  : QString());
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(m_name, QIODevice::WriteOnly);
    if (socket.waitForConnected(1000)) {
        socket.write(RaiseRequest);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::readRequest()
{
    while (QLocalSocket *client = m_server.nextPendingConnection()) {
        // The request may already be buffered, or arrive together with the hang-up.
        const auto drain = [this, client] {
            while (client->canReadLine())
                if (client->readLine() == RaiseRequest)
                    emit raiseRequested();
        };
        connect(client, &QLocalSocket::readyRead, this, drain);
        connect(client, &QLocalSocket::disconnected, this, [client, drain] {
            drain();
            client->deleteLater();
        });
        drain();
    }
}
