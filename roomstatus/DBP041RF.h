#pragma once

#include "KeyCards.h"
#include "RfProtocol.h"

#include "app/forms/ZZH000.h"
#include "platform/Query.h"

#include <QAbstractSocket>
#include <QScopedPointer>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTcpSocket;
class QTimer;

namespace Ui {
class TfrmDBP041RF;
}

// "VingCard_RF ": the RF lock server's key-card encode for the stay last chosen in the
// dispatcher (KeyCard()). Connects when it is created, registers and encodes on
// "발  급", logs each card the server encoded and offers another.
class TfrmDBP041RF : public TfrmZZH000
{
    Q_OBJECT

public:
    explicit TfrmDBP041RF(QWidget *owner = nullptr);
    ~TfrmDBP041RF() override;

    QComboBox *cboCmd = nullptr;
    QLineEdit *REdit = nullptr, *FEdit = nullptr, *StartEdit = nullptr, *EndEdit = nullptr, *Edit2 = nullptr;
    QPushButton *btnEncode = nullptr, *Button5 = nullptr;
    QLabel *ConnectedLbl = nullptr;
    // the protocol's other inputs and outputs, on a panel users never see
    QFrame *panHidden = nullptr;
    QLineEdit *IPEdit = nullptr, *TEdit = nullptr, *UEdit = nullptr, *NEdit = nullptr, *edtKeycode = nullptr;
    QLineEdit *RegEdit = nullptr, *UnregEdit = nullptr, *ResultEdit = nullptr;
    QPlainTextEdit *MainMemo = nullptr;
    QTcpSocket *ClientSocket1 = nullptr;
    StoredProc prcRfSave;

    void btnConnectClick();
    void btnDisconnectClick();
    void btnEncodeClick();
    void btnRegisterClick();
    void btnUnregClick();
    void btnReturnClick();
    void btnVerifyClick();
    void Button5Click();

    // Esc and the close box act as "종  료".
    void reject() override;

    // How long an encode waits for its reply: the encoder waits for the card to be laid
    // on it. Then the connection is ended and the failure shown.
    int replyTimeoutMs = 60000;

signals:
    // a card was encoded and logged
    void issued();

private:
    void send(const QByteArray &message);
    void ClientSocket1Connect();
    void ClientSocket1Disconnect();
    void ClientSocket1Error();
    void ClientSocket1Read();
    void readWaiting();
    void processInbox();
    void replyTimedOut();
    void endEncode();
    struct Inbound;
    bool answersEncode(const Inbound &in, const RfLock::Reply &reply) const;
    void handleMessage(const Inbound &in);
    void handleResult(const QString &result);
    RfLock::SystemUser systemUser() const;

    QScopedPointer<Ui::TfrmDBP041RF> m_ui;
    TKeyCardSettings m_settings;
    RfLock::FrameReader m_reader;
    // messages waiting for the connection; Encode waits rather than failing
    QList<QByteArray> m_pending;
    QTimer *m_connectTimer = nullptr;

    // Messages read and waiting to be handled. The read handler only reads: a box opened
    // while handling one never keeps the socket from reading what comes meanwhile.
    struct Inbound
    {
        QByteArray message; // empty: bytes that were no message
        int encodeSeq = 0;  // encodes sent when it was read
    };
    QList<Inbound> m_inbox;
    bool m_handling = false;
    // The encode in flight: its record, which its reply echoes, and its number. A reply
    // read before an encode was sent can never be that encode's.
    QByteArray m_encodeRecord;
    int m_encodeSeq = 0;
    // what the last encode sent, for its log row: the screen may change meanwhile
    QString m_sentKind, m_sentCount;
    QTimer *m_replyTimer = nullptr;
};
