// Stand-in for the leased-line relay of the card networks: takes one line, answers one
// line, in the relay-line forms of card/VanPaths.cpp. Listens on loopback ports
// PORT … PORT+9 (a KSNET client picks one of the ten), stops by itself after --lifetime
// seconds. Prints "listening PORT" once it accepts connections.
//   relay-sim [--port N] [--lifetime S]
// The outcome follows the last four digits of the card number: 0002 refused (7003),
// 0003 an answer of the wrong form, 0006 the connection dropped; anything else approved.
#include "platform/TextCodec.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Writes v at 1-based position from, padded with spaces or cut to exactly len bytes, so the line
// keeps its size: putField(a, 80, "7003", 12) puts "7003" and eight spaces at bytes 79 to 90.
void putField(QByteArray &a, int from, const QByteArray &v, int len)
{
    a.replace(from - 1, len, (v + QByteArray(len, ' ')).left(len));
}

// The answer line for one relay line, or empty to hang up.
QByteArray relayAnswer(const QByteArray &line)
{
    // Bytes 5 to 7 choose the form: a line with TAX or SIG there gets the 450-byte answer, any
    // other line the 150-byte KSNET answer.
    const QByteArray nice = line.mid(5, 3);
    const bool ksnet = nice != "TAX" && nice != "SIG";
    const QDateTime now = QDateTime::currentDateTime();
    if (ksnet) {
        // The request starts after the first '|'; with no '|' the index is -1, so the whole line
        // is taken.
        const QByteArray request = line.mid(line.indexOf('|') + 1);
        // The card number is the 37-byte field at offset 34, trimmed and cut at the first '=';
        // split always yields at least one part.
        const QByteArray card = request.mid(34, 37).trimmed().split('=').value(0);
        const QByteArray last4 = card.right(4);
        if (last4 == "0006")
            return {};
        if (last4 == "0003")
            return "BAD";
        QByteArray a(150, ' ');
        putField(a, 1, "0146", 4);
        // Byte 34 (1-based) carries the verdict letter: 'X' for a refused card, 'O' otherwise.
        a[33] = last4 == "0002" ? 'X' : 'O';
        putField(a, 35, now.toString("yyMMdd").toLatin1(), 6);
        putField(a, 41, now.toString("hhmmss").toLatin1(), 6);
        putField(a, 48, ToCp949(last4 == "0002" ? QStringLiteral("거래거절") : QStringLiteral("정상승인")),
                 32);
        putField(a, 80, last4 == "0002" ? QByteArray("7003") : QByteArray("12345678"), 12);
        putField(a, 92, "00912345678", 15);
        putField(a, 107, "01", 2);
        putField(a, 109, ToCp949(QStringLiteral("비씨카드")), 16);
        putField(a, 125, "02", 2);
        putField(a, 127, ToCp949(QStringLiteral("비씨카드")), 16);
        return a;
    }
    // Here the request lies between the first byte and the first '|'; with no '|' the length is
    // negative and mid takes everything from byte 1.
    const QByteArray request = line.mid(1, line.indexOf('|') - 1);
    const QByteArray card = request.mid(58, 37).trimmed().split('=').value(0);
    const QByteArray last4 = card.right(4);
    if (last4 == "0006")
        return {};
    if (last4 == "0003")
        return "BAD";
    QByteArray a(450, ' ');
    putField(a, 1, "0450", 4);
    putField(a, 5, "TAX", 3);
    putField(a, 56, last4 == "0002" ? QByteArray("7003") : QByteArray("0000"), 4);
    // Echoes nine bytes of the request, from 0-based offset 115, into the answer at position 120.
    putField(a, 120, request.mid(115, 9), 9);
    putField(a, 168, "01", 2);
    putField(a, 170, ToCp949(QStringLiteral("비씨카드")), 20);
    putField(a, 190, "02", 2);
    putField(a, 192, ToCp949(QStringLiteral("비씨카드")), 20);
    putField(a, 212, "00912345678", 15);
    putField(a, 227, now.toString("yyMMdd").toLatin1(), 6);
    putField(a, 233, now.toString("hhmmss").toLatin1(), 6);
    // A refused card leaves this 12-byte field as spaces.
    putField(a, 239, last4 == "0002" ? QByteArray() : QByteArray("87654321"), 12);
    putField(a, 264, ToCp949(last4 == "0002" ? QStringLiteral("거래거절") : QStringLiteral("정상승인")), 40);
    return a;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({"port", "first of the ten ports (0: any free run of ten)", "port", "3601"});
    args.addOption({"lifetime", "seconds before it stops by itself", "seconds", "600"});
    args.process(app);
    std::vector<std::unique_ptr<QTcpServer>> servers;
    quint16 first = quint16(args.value("port").toUInt());
    // With port 0, up to 50 tries each pick a base in 20000 to 59999 and bind ten consecutive
    // ports, stopping at the first that fails; clearing first closes a partial run. A fixed port
    // gets a single try.
    for (int tries = 0; tries < 50 && servers.size() < 10; ++tries) {
        servers.clear();
        if (args.value("port").toUInt() == 0)
            first = quint16(20000 + (QDateTime::currentMSecsSinceEpoch() + tries * 37) % 40000);
        for (int i = 0; i < 10; ++i) {
            auto s = std::make_unique<QTcpServer>();
            if (!s->listen(QHostAddress::LocalHost, quint16(first + i)))
                break;
            servers.push_back(std::move(s));
        }
        if (args.value("port").toUInt() != 0)
            break;
    }
    if (servers.size() < 10) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    // The multiplication is done in qint64 so a large lifetime does not overflow int.
    QTimer::singleShot(qint64(args.value("lifetime").toInt()) * 1000, &app, &QCoreApplication::quit);
    for (auto &server : servers) {
        QTcpServer *srv = server.get();
        QObject::connect(srv, &QTcpServer::newConnection, srv, [srv] {
            while (QTcpSocket *client = srv->nextPendingConnection()) {
                QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                // Each connection gets its own buffer, freed when the socket is destroyed.
                auto *got = new QByteArray;
                QObject::connect(client, &QObject::destroyed, [got] { delete got; });
                QObject::connect(client, &QTcpSocket::readyRead, client, [client, got] {
                    *got += client->readAll();
                    // Only the first complete line is answered; bytes after the newline are
                    // ignored because the connection closes after the answer.
                    const qsizetype end = got->indexOf('\n');
                    if (end < 0)
                        return;
                    QByteArray line = got->left(end);
                    if (line.endsWith('\r'))
                        line.chop(1);
                    const QByteArray answer = relayAnswer(line);
                    if (answer.isEmpty()) {
                        // An empty answer (card ending 0006) resets the connection without sending
                        // anything.
                        client->abort();
                        return;
                    }
                    client->write(answer + '\n');
                    client->disconnectFromHost();
                });
            }
        });
    }
    // The printed port is the first of the ten.
    std::printf("listening %u\n", unsigned(first));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
