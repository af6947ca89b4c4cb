#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The telephone-link simulator (tools/tellink-sim) on a free port, with the given
// arguments; stopped with the object.
class LinkServer
{
public:
    explicit LinkServer(const QStringList &args)
    {
        m_proc.start(qEnvironmentVariable("ROOM_BIN") + QStringLiteral("/tellink-sim"),
                     QStringList{QStringLiteral("--port"), QStringLiteral("0")} + args);
        if (m_proc.waitForReadyRead(-1)) {
            const QByteArray line = m_proc.readLine().trimmed();
            if (line.startsWith("listening "))
                m_port = line.mid(10).toInt();
        }
    }
    ~LinkServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(-1);
    }
    int port() const { return m_port; }

    // Answering in one of its modes (ack, ...).
    static QStringList mode(const QString &mode) { return {QStringLiteral("--mode"), mode}; }
    // Playing the exchange on a test database (as the administrator).
    static QStringList exchange(const QString &db)
    {
        return {QStringLiteral("--db"),
                QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                    .arg(qEnvironmentVariable("ROOM_PGHOST"),
                         qEnvironmentVariable("ROOM_PGPORT", QStringLiteral("5432")), db,
                         qEnvironmentVariable("ROOM_PGADMIN", QStringLiteral("roomadmin")))};
    }

private:
    QProcess m_proc;
    int m_port = 0;
};
