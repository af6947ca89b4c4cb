#include "DBP041RF.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/base/RefuseField.h"
#include "app/forms/SaveRunner.h"
#include "platform/Errors.h"
#include "platform/TextCodec.h"
#include "ui_DBP041RF.h"

#include <QComboBox>
#include <QDebug>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTcpSocket>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kConnectTimeoutMs = 10000;
// Messages read ahead of their handling at most; the rest waits in the socket.
constexpr int kInboxCap = 32;
// The timeout of a reply counts only while no box is open over the dialog.
constexpr int kRecheckMs = 500;
const QString kTimedOut = QStringLiteral("Socket operation timed out");
const QString kWrongMessage = QStringLiteral("Message received is wrong");
const char kAppName[] = "Test_Program";

QString stampOf(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyyMMddHHmm"));
}

bool isStamp12(const QString &text)
{
    return text.size() == 12 && IsValidDate8(text.left(8)) && IsValidTime4(text.mid(8));
}

} // namespace

TfrmDBP041RF::TfrmDBP041RF(QWidget *owner)
    : TfrmZZH000(owner), prcRfSave(&frmZZD000->dbsDB), m_ui(new Ui::TfrmDBP041RF)
{
    setObjectName(QStringLiteral("frmDBP041RF"));
    setWindowTitle(QStringLiteral("VingCard_RF "));
    // its own buttons end it: "종  료" disconnects first
    panButtons->hide();
    bvlButtons->hide();

    m_ui->setupUi(panMain);
    cboCmd = m_ui->cboCmd;
    const QStringList items{"신규", "분실", "고장", "추가발급"};
    const QStringList values{"I", "I", "I", "H"};
    for (int i = 0; i < items.size(); ++i)
        cboCmd->addItem(items[i], values[i]);
    REdit = m_ui->REdit;
    FEdit = m_ui->FEdit;
    StartEdit = m_ui->StartEdit;
    EndEdit = m_ui->EndEdit;
    Edit2 = m_ui->Edit2;
    ConnectedLbl = m_ui->ConnectedLbl;
    btnEncode = m_ui->btnEncode;
    Button5 = m_ui->Button5;
    panHidden = m_ui->panHidden;
    IPEdit = m_ui->IPEdit;
    TEdit = m_ui->TEdit;
    UEdit = m_ui->UEdit;
    NEdit = m_ui->NEdit;
    edtKeycode = m_ui->edtKeycode;
    RegEdit = m_ui->RegEdit;
    UnregEdit = m_ui->UnregEdit;
    ResultEdit = m_ui->ResultEdit;
    MainMemo = m_ui->MainMemo;
    resize(320, 260);

    ClientSocket1 = new QTcpSocket(this);
    ClientSocket1->setReadBufferSize(16 * RfLock::kLargestMessage);
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    m_replyTimer = new QTimer(this);
    m_replyTimer->setSingleShot(true);
    connect(ClientSocket1, &QTcpSocket::connected, this,
            [this] { runHandler([this] { ClientSocket1Connect(); }); });
    connect(ClientSocket1, &QTcpSocket::disconnected, this,
            [this] { runHandler([this] { ClientSocket1Disconnect(); }); });
    connect(ClientSocket1, &QTcpSocket::errorOccurred, this,
            [this] { runHandler([this] { ClientSocket1Error(); }); });
    connect(ClientSocket1, &QTcpSocket::readyRead, this, &TfrmDBP041RF::ClientSocket1Read);
    connect(m_replyTimer, &QTimer::timeout, this, [this] { runHandler([this] { replyTimedOut(); }); });
    connect(m_connectTimer, &QTimer::timeout, this, [this] {
        if (ClientSocket1->state() != QAbstractSocket::ConnectedState)
            ClientSocket1->abort();
        runHandler([this] { ClientSocket1Error(); });
    });
    bindHandler(btnEncode, &QPushButton::clicked, &TfrmDBP041RF::btnEncodeClick);
    bindHandler(Button5, &QPushButton::clicked, &TfrmDBP041RF::Button5Click);
    bindHandler(m_ui->btnRegister, &QPushButton::clicked, &TfrmDBP041RF::btnRegisterClick);
    bindHandler(m_ui->btnUnreg, &QPushButton::clicked, &TfrmDBP041RF::btnUnregClick);
    bindHandler(m_ui->btnReturn, &QPushButton::clicked, &TfrmDBP041RF::btnReturnClick);
    bindHandler(m_ui->btnVerify, &QPushButton::clicked, &TfrmDBP041RF::btnVerifyClick);
    bindHandler(m_ui->btnConnect, &QPushButton::clicked, &TfrmDBP041RF::btnConnectClick);
    bindHandler(m_ui->btnDisconnect, &QPushButton::clicked, &TfrmDBP041RF::btnDisconnectClick);

    prcRfSave.setProcName(QStringLiteral("PR_DBI041_02"));

    // creation: the times, the connection, the stay
    m_settings = ReadKeyCardSettings();
    IPEdit->setText(m_settings.rfHost);
    // the hotel's clock: a workstation set to another hour or zone encodes the same card
    const QDateTime now = GetServerNow();
    StartEdit->setText(stampOf(now));
    EndEdit->setText(stampOf(now.addDays(10)));
    btnConnectClick();
    cboCmd->setCurrentIndex(0);
    const TKeyCardIssue &key = KeyCard();
    REdit->setText(key.KeyRoomNo);
    FEdit->setText(key.KeyGuestName);
    StartEdit->setText(key.KeyCheckInDate + now.toString(QStringLiteral("HHmm")));
    EndEdit->setText(key.KeyCheckOutDate + QStringLiteral("1200"));
}

// Closing the dialog always ends the connection: no instance stays connected.
TfrmDBP041RF::~TfrmDBP041RF()
{
    ClientSocket1->disconnect(this);
    ClientSocket1->abort();
}

void TfrmDBP041RF::btnConnectClick()
{
    if (IPEdit->text().trimmed().isEmpty() || m_settings.rfPort == 0)
        return; // the encode says what is missing
    if (ClientSocket1->state() != QAbstractSocket::UnconnectedState)
        return;
    m_reader.clear();
    ClientSocket1->connectToHost(IPEdit->text().trimmed(), m_settings.rfPort);
    m_connectTimer->start(kConnectTimeoutMs);
}

void TfrmDBP041RF::btnDisconnectClick()
{
    m_pending.clear();
    m_connectTimer->stop();
    endEncode();
    ClientSocket1->disconnectFromHost();
}

void TfrmDBP041RF::ClientSocket1Connect()
{
    m_connectTimer->stop();
    ConnectedLbl->setText(QStringLiteral("connected"));
    const QList<QByteArray> waiting = std::exchange(m_pending, {});
    for (const QByteArray &message : waiting)
        ClientSocket1->write(message);
}

void TfrmDBP041RF::ClientSocket1Disconnect()
{
    ConnectedLbl->setText(QStringLiteral("not connected"));
    m_reader.clear();
}

void TfrmDBP041RF::ClientSocket1Error()
{
    m_connectTimer->stop();
    if (ClientSocket1->state() != QAbstractSocket::ConnectedState)
        ConnectedLbl->setText(QStringLiteral("not connected"));
    // only a request that is waiting hears of it: a failed connect at creation is
    // reported when the clerk encodes
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    endEncode();
    QString text = ClientSocket1->errorString();
    if (ClientSocket1->error() == QAbstractSocket::UnknownSocketError || text.isEmpty())
        text = kTimedOut;
    ClientSocket1->abort();
    ShowErrorDialog(text);
}

void TfrmDBP041RF::send(const QByteArray &message)
{
    if (m_settings.rfHost.isEmpty() || m_settings.rfInterfaceCode.isEmpty() || m_settings.rfPort == 0) {
        ShowErrorDialog(QStringLiteral("RF 잠금 서버 설정이 없습니다. (KeyCard.ini [RF])"));
        throw EAbort();
    }
    if (ClientSocket1->state() == QAbstractSocket::ConnectedState) {
        ClientSocket1->write(message);
        return;
    }
    // Encode waits for the connection instead of failing while it is being made
    m_pending << message;
    btnConnectClick();
}

RfLock::SystemUser TfrmDBP041RF::systemUser() const
{
    return {ToCp949(m_ui->edtSysUserId->text()), ToCp949(m_ui->edtSysFirstName->text()),
            ToCp949(m_ui->edtSysLastName->text())};
}

void TfrmDBP041RF::btnRegisterClick()
{
    send(RfLock::registerMessage(m_settings.rfInterfaceCode.toLatin1(), kAppName));
}

void TfrmDBP041RF::btnUnregClick()
{
    send(RfLock::unregisterMessage());
}

void TfrmDBP041RF::btnReturnClick()
{
    send(RfLock::returnKeycodeMessage(cboCmd->currentData().toString().at(0).toLatin1(), {}, systemUser()));
}

void TfrmDBP041RF::btnVerifyClick()
{
    send(RfLock::verifyKeycodeMessage(edtKeycode->text().toLatin1(), systemUser()));
}

void TfrmDBP041RF::btnEncodeClick()
{
    // one encode at a time: a second press before the reply would encode a second card
    if (!m_encodeRecord.isEmpty())
        throw EAbort();
    const QString count = Edit2->text().trimmed();
    bool ok = false;
    const int n = count.toInt(&ok);
    if (!ok || n < 1 || n > 99) {
        RefuseField(Edit2, QStringLiteral("매수를 정확히 입력 하십시오."));
        throw EAbort();
    }
    if (!isStamp12(EndEdit->text().trimmed())) {
        RefuseField(EndEdit, QStringLiteral("퇴실일시를 정확히 입력 하십시오."));
        throw EAbort();
    }
    // the card's record is written after the encoding: its operator is asked before it
    if (!ConfirmSessionOperator())
        throw EAbort();
    RfLock::EncodeFields fields;
    fields.room = REdit->text();
    fields.userType = TEdit->text();
    fields.guestName = FEdit->text();
    fields.nField = NEdit->text();
    fields.cards = count;
    fields.userGroup = UEdit->text();
    fields.start = StartEdit->text().trimmed();
    fields.end = EndEdit->text().trimmed();
    QString error;
    const QByteArray record = RfLock::encodeRecord(fields, &error);
    if (record.isEmpty()) {
        ShowErrorDialog(error);
        throw EAbort();
    }
    KeyCard().KeyCardCount = count;
    ResultEdit->clear();
    btnRegisterClick();
    const char command = cboCmd->currentData().toString().at(0).toLatin1();
    send(RfLock::encodeMessage(command, record, RfEncoderNo.left(2).toLatin1(), systemUser()));
    m_encodeRecord = record;
    ++m_encodeSeq;
    m_sentKind = cboCmd->currentText();
    m_sentCount = count;
    btnEncode->setEnabled(false); // until the reply, its timeout or the end of the connection
    m_replyTimer->start(replyTimeoutMs);
}

void TfrmDBP041RF::Button5Click()
{
    btnDisconnectClick();
    ModalResult = QDialog::Rejected;
}

void TfrmDBP041RF::reject()
{
    runHandler([this] { Button5Click(); });
}

void TfrmDBP041RF::endEncode()
{
    m_encodeRecord.clear();
    m_replyTimer->stop();
    btnEncode->setEnabled(true);
}

// A reply is this encode's when it comes after the encode went out and echoes its record:
// a reply for another room, or a late or repeated one, never counts as this card.
bool TfrmDBP041RF::answersEncode(const Inbound &in, const RfLock::Reply &reply) const
{
    return (reply.type == RfLock::Encode || reply.type == RfLock::ReturnKeycodeOld) &&
           !m_encodeRecord.isEmpty() && in.encodeSeq == m_encodeSeq && reply.data == m_encodeRecord;
}

void TfrmDBP041RF::ClientSocket1Read()
{
    readWaiting();
    if (!m_inbox.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { runHandler([this] { processInbox(); }); }, Qt::QueuedConnection);
}

void TfrmDBP041RF::readWaiting()
{
    while (m_inbox.size() < kInboxCap && ClientSocket1->bytesAvailable() > 0) {
        m_reader.feed(ClientSocket1->read(RfLock::kLargestMessage));
        QByteArray message;
        for (;;) {
            const RfLock::FrameReader::Next next = m_reader.next(message);
            if (next == RfLock::FrameReader::Next::NeedMore)
                break;
            Inbound in{next == RfLock::FrameReader::Next::Message ? message : QByteArray(), m_encodeSeq};
            // the reply is here: its handling may wait for a box, the timeout does not
            RfLock::Reply reply;
            if (RfLock::parseReply(in.message, reply) && answersEncode(in, reply))
                m_replyTimer->stop();
            m_inbox << in;
        }
    }
}

void TfrmDBP041RF::processInbox()
{
    if (m_handling)
        return; // the loop below, under an open box, takes it
    QScopedValueRollback<bool> busy(m_handling, true);
    while (!m_inbox.isEmpty()) {
        handleMessage(m_inbox.takeFirst());
        if (ModalResult != NoModalResult)
            return;
        if (m_inbox.isEmpty())
            readWaiting(); // what the cap left in the socket
    }
}

void TfrmDBP041RF::replyTimedOut()
{
    if (m_encodeRecord.isEmpty())
        return;
    if (m_handling) {
        m_replyTimer->start(kRecheckMs);
        return;
    }
    endEncode();
    m_pending.clear();
    m_inbox.clear();
    m_reader.clear();
    // a reply after this is for nobody: the next encode connects afresh
    ClientSocket1->abort();
    ConnectedLbl->setText(QStringLiteral("not connected"));
    ShowErrorDialog(kTimedOut);
}

void TfrmDBP041RF::handleMessage(const Inbound &in)
{
    RfLock::Reply reply;
    if (!RfLock::parseReply(in.message, reply)) {
        ShowInfo(kWrongMessage);
        return;
    }
    switch (reply.type) {
    case RfLock::Register:
        RegEdit->setText(QString::number(reply.result));
        return;
    case RfLock::Unregister:
        UnregEdit->setText(QString::number(reply.result));
        return;
    case RfLock::VerifyKeycode:
        ResultEdit->setText(QString::fromLatin1(reply.resultChar) + QStringLiteral(" / ") +
                            QString::fromLatin1(reply.resultChar2));
        MainMemo->setPlainText(FromCp949(reply.data));
        return;
    case RfLock::ReturnKeycode:
        ResultEdit->setText(QString::fromLatin1(reply.resultChar));
        MainMemo->setPlainText(FromCp949(reply.data));
        return;
    default: // the encode replies (3, 4)
        break;
    }
    const bool ours = answersEncode(in, reply);
    const bool success = reply.resultChar == "0";
    if (!ours) {
        // the record names the guest: only the result goes to the log
        qWarning().noquote() << "RF lock server: a reply that answers no encode in flight, result"
                             << QString::fromLatin1(reply.resultChar) << (success ? "ignored" : "shown");
        if (success)
            return;
    } else {
        endEncode();
    }
    ResultEdit->setText(QString::fromLatin1(reply.resultChar));
    MainMemo->setPlainText(FromCp949(reply.data));
    // every reply is handled, also one equal to the last: the clerk hears each error
    handleResult(ResultEdit->text());
}

void TfrmDBP041RF::handleResult(const QString &result)
{
    if (result != QLatin1String("0")) {
        ShowInfo(QStringLiteral("객실키 발급 에러코드 : ") + result);
        return;
    }
    TKeyCardIssue &key = KeyCard();
    SaveOptions steps;
    steps.owner = this;
    steps.confirm = SaveOptions::Confirm::None; // the card is encoded: its record asks no question
    steps.afterFailure = SaveOptions::AfterFailure::KeepScreen;
    const bool saved = RunSave(steps, [&](const WriteAuthor &author) {
        prcRfSave.clearParams();
        prcRfSave.bind(u"ARSV_NO", key.KeyRsvNo);
        prcRfSave.bind(u"AMANAGE_NO", key.KeyManageNo);
        prcRfSave.bind(u"AROOM_NO", key.KeyRoomNo);
        prcRfSave.bind(u"APRINT_CODE1", m_sentKind);
        prcRfSave.bind(u"APRINT_CODE2", QStringLiteral("추가발급"));
        prcRfSave.bind(u"APRINT_CNT", m_sentCount);
        prcRfSave.bind(u"AREMARKS", key.KeyRsvNo);
        prcRfSave.execChecked(author);
    });
    // the card is encoded either way; a linked reservation served this attempt
    key.clearLinked();
    if (!saved)
        return; // the failure was shown; no further card is offered over a missing log row
    emit issued();
    if (AskDialog(QStringLiteral("객실키 발급이 완료되었습니다. / 추가 발급 하시겠습니까?"))) {
        ResultEdit->clear();
        cboCmd->setCurrentIndex(cboCmd->findText(QStringLiteral("추가발급")));
        btnEncodeClick();
        return;
    }
    btnDisconnectClick();
    ModalResult = QDialog::Accepted;
}
