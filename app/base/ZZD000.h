#pragma once

#include <QHostAddress>
#include <QList>

#include "platform/Connection.h"
#include "platform/Query.h"

#include <QObject>
#include <QStringList>

// The database data module: the one connection the whole program shares and the
// scratch statements most of the program uses for short queries and procedure calls.
class TfrmZZD000 : public QObject
{
    Q_OBJECT

public:
    explicit TfrmZZD000(QObject *parent = nullptr);
    ~TfrmZZD000() override;

    // The launcher hand-off: `params` are the command-line parameters after the
    // program name (database service, database user, employee number, display name).
    void DataModuleCreate(const QStringList &params);

    Connection dbsDB;
    Query qryQuery{&dbsDB};
    Query qryQuery2{&dbsDB};
    StoredProc prcProc{&dbsDB};

    const QStringList &params() const { return m_params; }

private:
    QStringList m_params;
};

extern TfrmZZD000 *frmZZD000;

// Set when start-up code asked the program to end; the remaining creation steps still
// run and the message loop ends at its first turn.
extern bool TerminateRequested;
void RequestTerminate();

// What the workstation says of a server it could not prove (no TLS, a certificate of
// another authority or for another name, no root certificate): not an outage, the
// installation's fault.
extern const QString ServerUnprovenText;

// Opens the session when there is none and tells why it could not: true when connected.
bool ConnectDB();
// The same for a caller whose statement follows at once: an unreachable server is thrown
// as that statement would throw it, so the action says it once; the other refusals are
// told here and end the action. A session lost inside a transaction is left to its
// statement, which reports the loss.
void RequireConnection();
void DisconnectDB();
QString GetDbPassword();
// Deciphers with the installation's cipher settings ("DWCipher.ini").
QString DecipherText(const QString &text, quint16 startKey);
// The workstation's IPv4 address: the first one of an interface that is not the
// loopback; the loopback address only when there is no other.
QString GetLocalIP();
// The rule above over a list of addresses (empty when none is IPv4).
QString PickLocalIP(const QList<QHostAddress> &addresses);
// The program folder, or the folder named by TAVO_HOME when set (the demo and the
// tests keep their settings files apart from the build).
QString ProgramFolder();
