// Stand-in for the RF lock server: answers the key-card client's messages on loopback.
//   lockserver-sim [--port N] [--results 0,0,...] [--register-result N] [--delay MS]
//                  [--split] [--coalesce] [--unknown] [--lifetime S] [--max-messages N]
//                  [--noise KIND] [--noise-gap MS] [--no-reply] [--duplicate]
// Port 0 takes a free port; prints "listening PORT" once it accepts connections, then
// one line per message it reads: "recv TYPE CMD ENCODER RECORD" (the record's
// separators shown as "|"), and "sent TYPE" once a reply is written whole. Encode
// replies take the result characters of --results in turn (the last one repeats).
// --delay holds each reply; --split sends each write in pieces (7 bytes, 30, then 400
// at most) a few milliseconds apart; --coalesce holds the register reply and sends it in
// one write with the next encode reply; --unknown answers an encode with a message of
// type 7.
// The bad cases a client must survive, sent just before each encode reply and in the
// same write unless --noise-gap parts them by MS: --noise junk (bytes without marks),
// oversized (a header with a size no message has, and a body of 1000 bytes), version (a
// copy of the reply with version 2), foreign (a successful reply for another room),
// unknown (a message of type 7). --no-reply leaves the reply itself out; --duplicate
// sends it again 200 ms later. The interface code expected comes from LOCKSIM_INTERFACE_CODE (none:
// any); a wrong one gets register result 1. It stops by itself after --lifetime seconds
// or --max-messages messages.
#include "roomstatus/RfProtocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int kDuplicateMs = 200;

struct Options
{
    QStringList results{"0"};
    int registerResult = 0;
    int delayMs = 0;
    bool split = false;
    bool coalesce = false;
    bool unknown = false;
    QString noise;
    int noiseGapMs = 0;
    bool noReply = false;
    bool duplicate = false;
    int maxMessages = 1000;
    QByteArray interfaceCode;
};

class Session : public QObject
{
public:
    Session(QTcpSocket *socket, const Options &o, int *messageCount)
        : m_socket(socket), m_o(o), m_count(messageCount)
    {
        connect(socket, &QTcpSocket::readyRead, this, &Session::read);
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            m_socket->deleteLater();
            deleteLater();
        });
    }

private:
    void read()
    {
        m_reader.feed(m_socket->readAll());
        QByteArray msg;
        for (;;) {
            const auto next = m_reader.next(msg);
            if (next == RfLock::FrameReader::Next::NeedMore)
                return;
            if (next == RfLock::FrameReader::Next::Broken) {
                std::printf("broken stream\n");
                std::fflush(stdout);
                m_socket->disconnectFromHost();
                return;
            }
            handle(msg);
            if (++*m_count >= m_o.maxMessages) {
                std::printf("message limit reached\n");
                std::fflush(stdout);
                QCoreApplication::quit();
                return;
            }
        }
    }

    void handle(QByteArray msg)
    {
        const quint32 type = RfLock::u32At(msg, 10);
        QByteArray record;
        QByteArray command = "-", encoder = "-";
        if (type == RfLock::Encode || type == RfLock::ReturnKeycode || type == RfLock::ReturnKeycodeOld) {
            command = msg.mid(18, 1);
            record = RfLock::textAt(msg, 19, RfLock::kRecordSize);
            record.replace('\x1e', '|');
            if (type == RfLock::Encode)
                encoder = RfLock::textAt(msg, 531, 3);
        }
        std::printf("recv %u %s %s %s\n", unsigned(type), command.constData(), encoder.constData(),
                    record.constData());
        std::fflush(stdout);
        switch (type) {
        case RfLock::Register: {
            const bool known =
                m_o.interfaceCode.isEmpty() || RfLock::textAt(msg, 18, 20) == m_o.interfaceCode;
            RfLock::putU32(msg, 58, quint32(known ? m_o.registerResult : 1));
            if (m_o.coalesce)
                m_held += msg;
            else
                reply(msg);
            return;
        }
        case RfLock::Unregister:
            RfLock::putU32(msg, 18, 0);
            reply(msg);
            return;
        case RfLock::Encode:
        case RfLock::ReturnKeycode:
        case RfLock::ReturnKeycodeOld: {
            if (m_o.unknown && type == RfLock::Encode) {
                reply(RfLock::newMessage(7));
                return;
            }
            const QString result = m_o.results.value(std::min<int>(m_encodes++, int(m_o.results.size()) - 1));
            msg[18] = result.isEmpty() ? '0' : result.at(0).toLatin1();
            QByteArray out = std::exchange(m_held, {}) + noise(msg);
            if (m_o.noiseGapMs > 0 && !out.isEmpty()) {
                reply(out);
                out.clear();
                QTimer::singleShot(m_o.noiseGapMs, this, [this, msg] { replyEncode(msg); });
                return;
            }
            if (m_o.noReply) {
                reply(out);
                return;
            }
            reply(out + msg, type);
            if (m_o.duplicate)
                QTimer::singleShot(kDuplicateMs, this, [this, msg] { reply(msg, RfLock::Encode); });
            return;
        }
        case RfLock::VerifyKeycode:
            msg[18] = '0';
            msg[19] = '0';
            reply(msg);
            return;
        default:
            reply(RfLock::newMessage(type));
        }
    }

    void replyEncode(const QByteArray &msg)
    {
        if (m_o.noReply)
            return;
        reply(msg, RfLock::Encode);
        if (m_o.duplicate)
            QTimer::singleShot(kDuplicateMs, this, [this, msg] { reply(msg, RfLock::Encode); });
    }

    // The bad frame sent before an encode reply (empty without --noise).
    QByteArray noise(const QByteArray &encodeReply) const
    {
        if (m_o.noise == u"junk")
            return QByteArray("\x55\x55\x55\x55garbage\xaa\xaa\x00\x01", 15);
        if (m_o.noise == u"oversized") {
            QByteArray big = RfLock::newMessage(RfLock::Encode);
            RfLock::putU32(big, 14, 100000);
            return big.left(RfLock::kHeaderSize) + QByteArray(1000, '\0');
        }
        if (m_o.noise == u"version") {
            QByteArray copy = encodeReply;
            copy[8] = 2;
            return copy;
        }
        if (m_o.noise == u"foreign") {
            // the same reply, its room field naming another room
            QByteArray record = RfLock::textAt(encodeReply, 19, RfLock::kRecordSize);
            const qsizetype rest = record.indexOf('\x1e', 1);
            record = "\x1eR9999" + (rest < 0 ? QByteArray() : record.mid(rest));
            QByteArray other = encodeReply;
            other[18] = '0';
            RfLock::putText(other, 19, RfLock::kRecordSize, record);
            return other;
        }
        if (m_o.noise == u"unknown")
            return RfLock::newMessage(7);
        return {};
    }

    void reply(const QByteArray &bytes, quint32 type = 0)
    {
        QTimer::singleShot(m_o.delayMs, this, [this, bytes, type] {
            if (!m_o.split) {
                m_queue.push_back({bytes, 0});
            } else {
                // part of the header, the rest of the header and some body, then pieces
                // of 400 bytes at most: a long frame is cut inside its body
                const int a = std::min<int>(7, int(bytes.size()));
                const int b = std::min<int>(int(bytes.size()) - a, 30);
                m_queue.push_back({bytes.left(a), 0});
                m_queue.push_back({bytes.mid(a, b), 0});
                for (int at = a + b; at < bytes.size(); at += 400)
                    m_queue.push_back({bytes.mid(at, 400), 0});
            }
            m_queue.back().second = type;
            if (!m_draining)
                drain();
        });
    }

    // One piece at a time, a few milliseconds apart, in the order the replies were made.
    void drain()
    {
        m_draining = !m_queue.isEmpty();
        if (!m_draining)
            return;
        const auto [bytes, type] = m_queue.takeFirst();
        m_socket->write(bytes);
        m_socket->flush();
        if (type != 0) {
            std::printf("sent %u\n", unsigned(type));
            std::fflush(stdout);
        }
        QTimer::singleShot(m_o.split ? 20 : 0, this, [this] { drain(); });
    }

    QTcpSocket *m_socket;
    const Options &m_o;
    int *m_count;
    RfLock::FrameReader m_reader;
    QByteArray m_held;
    QList<std::pair<QByteArray, quint32>> m_queue; // a piece, and the type of the reply it ends
    bool m_draining = false;
    int m_encodes = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    const auto opt = [&args](const char *name, const char *help, const char *def) {
        args.addOption({QString::fromLatin1(name), QString::fromLatin1(help), QStringLiteral("value"),
                        QString::fromLatin1(def)});
    };
    opt("port", "port to listen on (0: any free one)", "3015");
    opt("results", "result characters of the encode replies, in turn", "0");
    opt("register-result", "result of the register reply", "0");
    opt("delay", "milliseconds before each reply", "0");
    opt("lifetime", "seconds before it stops by itself", "900");
    opt("max-messages", "messages read before it stops", "1000");
    args.addOption(
        {QStringLiteral("split"), QStringLiteral("send each write in pieces a few milliseconds apart")});
    args.addOption(
        {QStringLiteral("coalesce"), QStringLiteral("send the register reply with the next encode reply")});
    args.addOption({QStringLiteral("unknown"), QStringLiteral("answer an encode with a message of type 7")});
    opt("noise", "bad frame before each encode reply: junk, oversized, version, foreign, unknown", "");
    opt("noise-gap", "milliseconds between the bad frame and the reply (0: one write)", "0");
    args.addOption({QStringLiteral("no-reply"), QStringLiteral("leave the encode reply out")});
    args.addOption({QStringLiteral("duplicate"), QStringLiteral("send each encode reply twice")});
    args.process(app);

    Options o;
    o.results = args.value(QStringLiteral("results")).split(u',');
    o.registerResult = args.value(QStringLiteral("register-result")).toInt();
    o.delayMs = std::clamp(args.value(QStringLiteral("delay")).toInt(), 0, 60000);
    o.split = args.isSet(QStringLiteral("split"));
    o.coalesce = args.isSet(QStringLiteral("coalesce"));
    o.unknown = args.isSet(QStringLiteral("unknown"));
    o.noise = args.value(QStringLiteral("noise"));
    o.noiseGapMs = std::clamp(args.value(QStringLiteral("noise-gap")).toInt(), 0, 60000);
    o.noReply = args.isSet(QStringLiteral("no-reply"));
    o.duplicate = args.isSet(QStringLiteral("duplicate"));
    o.maxMessages = std::clamp(args.value(QStringLiteral("max-messages")).toInt(), 1, 100000);
    o.interfaceCode = qgetenv("LOCKSIM_INTERFACE_CODE");
    const int lifetime = std::clamp(args.value(QStringLiteral("lifetime")).toInt(), 1, 86400);

    QTcpServer server;
    // loopback only: this is a stand-in, never a server for the network
    if (!server.listen(QHostAddress::LocalHost, quint16(args.value(QStringLiteral("port")).toUInt()))) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    int count = 0;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket *client = server.nextPendingConnection())
            new Session(client, o, &count);
    });
    QTimer::singleShot(lifetime * 1000, &app, &QCoreApplication::quit);
    std::printf("listening %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
