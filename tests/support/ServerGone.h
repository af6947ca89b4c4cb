#pragma once

// The workstation's server out of reach while this lives: its session closed and its
// service pointed at an empty socket folder, so every connect fails as an outage does.
// The session's service and the service file come back at the end (the next statement
// opens a new session).
#include "TestDb.h"

#include "app/base/ZZD000.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>

class ServerGone
{
public:
    ServerGone() : m_services(qgetenv("PGSERVICEFILE")), m_service(frmZZD000->dbsDB.service())
    {
        QFile file(m_nowhere.filePath(QStringLiteral("services.conf")));
        QFile::copy(QString::fromUtf8(m_services), file.fileName());
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(QStringLiteral("\n[room_nowhere]\nhost=%1\nport=5999\ndbname=x\n")
                           .arg(m_nowhere.path())
                           .toUtf8());
        file.close();
        qputenv("PGSERVICEFILE", file.fileName().toUtf8());
        frmZZD000->dbsDB.close();
        frmZZD000->dbsDB.setParams(QStringLiteral("room_nowhere"), TestDb::clientUser(),
                                   TestDb::clientPassword());
    }
    ~ServerGone()
    {
        qputenv("PGSERVICEFILE", m_services);
        frmZZD000->dbsDB.setParams(m_service, TestDb::clientUser(), TestDb::clientPassword());
    }
    ServerGone(const ServerGone &) = delete;
    ServerGone &operator=(const ServerGone &) = delete;

private:
    QTemporaryDir m_nowhere;
    QByteArray m_services;
    QString m_service;
};
