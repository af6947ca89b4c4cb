// Stand-in for the telephone-link server: answers "ACK" to each "ENQ" a client sends.
//   tellink-sim [--port N] [--mode ack|nak|silent|hangup|ackmore]
// Port 0 takes a free port. Prints "listening PORT" once it accepts connections.
// Modes for the tests: nak answers "NAK", silent never answers, hangup closes the
// connection on the request, ackmore answers "ACK" followed by more bytes.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOption({QStringLiteral("port"), QStringLiteral("port to listen on (0: any free one)"),
                    QStringLiteral("port"), QStringLiteral("9101")});
    args.addOption({QStringLiteral("mode"), QStringLiteral("ack, nak, silent, hangup or ackmore"),
                    QStringLiteral("mode"), QStringLiteral("ack")});
    args.process(app);
    const QString mode = args.value(QStringLiteral("mode"));
    const QStringList modes{"ack", "nak", "silent", "hangup", "ackmore"};
    if (!modes.contains(mode)) {
        std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode));
        return 2;
    }

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(args.value(QStringLiteral("port")).toUInt()))) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, mode] {
        while (QTcpSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            auto *request = new QByteArray;
            QObject::connect(client, &QObject::destroyed, [request] { delete request; });
            QObject::connect(client, &QTcpSocket::readyRead, client, [client, request, mode] {
                *request += client->readAll();
                while (request->size() >= 3) {
                    const QByteArray command = request->left(3);
                    request->remove(0, 3);
                    if (command != "ENQ" || mode == QLatin1String("silent"))
                        continue;
                    if (mode == QLatin1String("hangup")) {
                        client->disconnectFromHost();
                        return;
                    }
                    client->write(mode == QLatin1String("nak")       ? "NAK"
                                  : mode == QLatin1String("ackmore") ? "ACK and more"
                                                                     : "ACK");
                }
            });
        }
    });
    std::printf("listening %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
