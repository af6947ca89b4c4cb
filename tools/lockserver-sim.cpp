// Stand-in for the RF lock server: answers the key-card client's messages on loopback.
//   lockserver-sim [--port N] [--results 0,0,...] [--register-result N] [--delay MS]
//                  [--split] [--coalesce] [--unknown] [--lifetime S] [--max-messages N]
// Port 0 takes a free port; prints "listening PORT" once it accepts connections, then
// one line per message it reads: "recv TYPE CMD ENCODER RECORD" (the record's
// separators shown as "|"). Encode replies take the result characters of --results in
// turn (the last one repeats). --delay holds each reply; --split sends each reply in
// three pieces a few milliseconds apart; --coalesce holds the register reply and sends
// it in one write with the next encode reply; --unknown answers an encode with a
// message of type 7. The interface code expected comes from LOCKSIM_INTERFACE_CODE
// (none: any); a wrong one gets register result 1. It stops by itself after
// --lifetime seconds or --max-messages messages.
#include "roomstatus/RfProtocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

struct Options
{
    QStringList results{"0"};
    int registerResult = 0;
    int delayMs = 0;
    bool split = false;
    bool coalesce = false;
    bool unknown = false;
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
            reply(std::exchange(m_held, {}) + msg);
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

    void reply(const QByteArray &bytes)
    {
        QTimer::singleShot(m_o.delayMs, this, [this, bytes] {
            if (!m_o.split) {
                m_queue << bytes;
            } else {
                // three pieces: part of the header, the rest of the header and some
                // body, the remainder
                const int a = std::min<int>(7, int(bytes.size()));
                const int b = std::min<int>(int(bytes.size()) - a, 30);
                m_queue << bytes.left(a) << bytes.mid(a, b) << bytes.mid(a + b);
            }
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
        m_socket->write(m_queue.takeFirst());
        m_socket->flush();
        QTimer::singleShot(m_o.split ? 20 : 0, this, [this] { drain(); });
    }

    QTcpSocket *m_socket;
    const Options &m_o;
    int *m_count;
    RfLock::FrameReader m_reader;
    QByteArray m_held;
    QList<QByteArray> m_queue;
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
    args.addOption({QStringLiteral("split"), QStringLiteral("send each reply in three pieces")});
    args.addOption(
        {QStringLiteral("coalesce"), QStringLiteral("send the register reply with the next encode reply")});
    args.addOption({QStringLiteral("unknown"), QStringLiteral("answer an encode with a message of type 7")});
    args.process(app);

    Options o;
    o.results = args.value(QStringLiteral("results")).split(u',');
    o.registerResult = args.value(QStringLiteral("register-result")).toInt();
    o.delayMs = std::clamp(args.value(QStringLiteral("delay")).toInt(), 0, 60000);
    o.split = args.isSet(QStringLiteral("split"));
    o.coalesce = args.isSet(QStringLiteral("coalesce"));
    o.unknown = args.isSet(QStringLiteral("unknown"));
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
