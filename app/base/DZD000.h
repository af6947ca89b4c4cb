#pragma once

#include "platform/Query.h"

#include <QObject>
#include <QStringList>
#include <QTcpSocket>

// The shared-procedures data module: the procedure calls several room-management
// screens share (numbering, tax split, card company, exclusive-room and usage checks,
// stay eligibility), the two nightly-rate statements with the one that is prepared
// from them, and the client of the telephone-link check. One instance, created after
// the main window.
class TfrmDZD000 : public QObject
{
    Q_OBJECT

public:
    explicit TfrmDZD000(QObject *parent = nullptr);
    ~TfrmDZD000() override;

    // Loads the communication-server endpoints (ZX010MS "DZ001"); incomplete or
    // unreadable endpoints show the error box and ask the program to end.
    void DataModuleCreate();

    // 0 the server answered "ACK", 1 not connected, 2 any other failure, 9 connected
    // but the answer was something else. A number without an endpoint is unknown: 2,
    // nothing is sent.
    int CheckCommServer(int serverNo);

    // Phase "N": the nightly rates before check-in, any other phase after it.
    // Returns qryGetRoomAmt with its statement and parameters set, not opened.
    Query &GetRoomRateQuery(const QString &phase, const QString &checkinKind, const QString &upjang,
                            const QString &rsvNo, const QString &manageNo, const QString &guestType,
                            const QString &roomType, const QString &useCode, const QString &checkinDate,
                            const QString &checkoutDate);

    QTcpSocket tcpSendCommand;
    StoredProc prcCheckExclusiveRoomMember;
    StoredProc prcUseDate;
    StoredProc prcGetMasterNo;
    StoredProc prcGetNextRsvNo;
    StoredProc prcGetCardInfo;
    StoredProc prcGetUdae;
    StoredProc prcNextPaySeq;
    Query qryBeferCIRoomRate;
    Query qryAfterCIRoomRate;
    Query qryGetRoomAmt;
    Query qryPayTrustCnt;

    // The endpoints as loaded, in DETAIL order.
    const QStringList &serverNumbers() const { return m_numbers; }
    const QStringList &serverHosts() const { return m_hosts; }
    const QStringList &serverPorts() const { return m_ports; }
    const QStringList &serverTimeouts() const { return m_timeouts; }

private:
    void loadEndpoints();

    QStringList m_numbers, m_hosts, m_ports, m_timeouts;
    QString m_host;
    quint16 m_port = 0;
    int m_timeout = 0;
};

extern TfrmDZD000 *frmDZD000;

// True when the telephone-link server of that number answers.
bool IsCommServerUp(int serverNo);
