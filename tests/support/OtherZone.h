#pragma once

#include "TestDb.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <ctime>

// While it lives, the workstation's clock runs in a zone 19 hours behind the hotel's
// (UTC-10 against the server's Asia/Seoul): its hour, and most of the day its date,
// differ from the server's. The zone in force before comes back with its end.
class OtherZone
{
public:
    OtherZone() : m_before(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "XST+10");
        tzset();
    }
    ~OtherZone()
    {
        if (m_had)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }
    OtherZone(const OtherZone &) = delete;
    OtherZone &operator=(const OtherZone &) = delete;

    // The workstation's own offset now, in seconds east of UTC.
    static int workstationOffset() { return QDateTime::currentDateTime().offsetFromUtc(); }
    // The server's wall clock as "yyyyMMddHHmmss": its second cut, never rounded, so a
    // reading half a second before a minute's end stays in that minute, as the stamps of
    // rows written in it do.
    static QString hotelNow()
    {
        return TestDb::rows(QStringLiteral("SELECT TO_CHAR(LOCALTIMESTAMP, 'YYYYMMDDHH24MISS')")).value(0);
    }

private:
    QByteArray m_before;
    bool m_had;
};
