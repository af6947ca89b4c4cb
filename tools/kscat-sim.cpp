// Stand-in for the card-terminal program: answers card and cash-receipt telegrams on a
// loopback port in the framing of platform/CatLink.h. It works in the folder it is
// started in (the card module's folder) and reads that folder's CardDrv.ini:
//   [Terminal] Port (default 27016), SlowMs (delay of the slow case, default 3000),
//              Lifetime (seconds before it stops by itself, default 14400)
// It stops by itself when the lifetime is over or the folder's CardDrv.ini is gone.
// Prints "listening PORT" once it accepts connections, then lets go of its output.
//
// The outcome follows the last four digits of the card number (a track or a keyed
// number; the number before "="):
//   0002 refused (code 7003)         0003 short answer (user cancelled at the terminal)
//   0004 answer after SlowMs, or as soon as the folder holds a file "kscat-sim.go" (at
//        once while it is there): a test lets the answer go once it has done what must
//        happen while the terminal is busy
//   0005 approved with a one-character approval number
//   0006 approved, then the connection dropped without an answer
//   0007 approved with a signature image above 50,000 bytes
//   anything else approved; a card sale or cancellation above 50,000 won leaves a small
//   signature image.
//   0008 approved, but the answer cut short (the approval mark at its place)
//   0009 approved, with a NUL byte inside the answer before the card number
//   0010 approved, the answer's length header not four digits ("+400")
// Every request is noted, card number masked, in "kscat-sim.log" of the folder:
//   TYPE KIND MASKED-CARD AMOUNT ORG-APPROVAL-NO ORG-DATE OUTCOME
//
// As a terminal, it knows the approvals it gave ("kscat-sim.approvals" of the folder,
// read at every cancellation: "A NUMBER YYMMDD" for an approval, "C NUMBER YYMMDD" for its
// cancellation) and refuses a cancellation that names no approval, an unknown one, one
// of another day or one already cancelled. [Terminal] Date (yyyyMMdd), read at every
// request, sets the terminal's own date (its clock past midnight, say).
// Every request's telegram is also kept, card data masked, one a line (STX, FS, ETX and
// CR as they came, the line ending in CR) in "kscat-sim.requests" of the folder.
#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray field(const QByteArray &t, int from, int len)
{
    return t.mid(from - 1, len);
}

void put(QByteArray &a, int from, const QByteArray &v, int len)
{
    QByteArray x = v.left(len);
    x.append(QByteArray(len - x.size(), ' '));
    a.replace(from - 1, len, x);
}

QString masked(const QString &no)
{
    if (no.size() < 13)
        return QString(qMax<qsizetype>(0, no.size() - 4), u'*') + no.right(4);
    return no.left(6) + QString(no.size() - 10, u'*') + no.right(4);
}

// The pad's signature: a 24-bit bitmap, white, with a stroke and a loop in black. Written
// by hand so that the simulator needs no image library (it starts once per test case).
void writeSign(int width, int height)
{
    const int row = (width * 3 + 3) / 4 * 4;
    QByteArray px(row * height, char(0xff)); // bottom row first
    const auto dot = [&](double x, double y) {
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy) {
                const int cx = int(x) + dx, cy = int(y) + dy;
                if (cx >= 0 && cx < width && cy >= 0 && cy < height)
                    std::fill_n(px.data() + (height - 1 - cy) * row + cx * 3, 3, char(0));
            }
    };
    const double x0 = 5, y0 = height - 8, x1 = width - 5, y1 = 8;
    for (int i = 0; i <= 2 * width; ++i)
        dot(x0 + (x1 - x0) * i / (2 * width), y0 + (y1 - y0) * i / (2 * width));
    for (int i = 0; i < 8 * width; ++i) {
        const double t = 2 * M_PI * i / (8 * width);
        dot(width / 2.0 + width / 4.0 * std::cos(t), height / 2.0 + height / 4.0 * std::sin(t));
    }
    QByteArray bmp;
    const auto le = [&bmp](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp.append(char((v >> (8 * i)) & 0xff));
    };
    bmp.append("BM");
    le(quint32(54 + px.size()), 4);
    le(0, 4);
    le(54, 4);
    le(40, 4); // the info header
    le(quint32(width), 4);
    le(quint32(height), 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    le(quint32(px.size()), 4);
    le(2835, 4); // 72 dpi
    le(2835, 4);
    le(0, 4);
    le(0, 4);
    QFile f(QStringLiteral("sign.bmp"));
    if (f.open(QIODevice::WriteOnly))
        f.write(bmp + px);
}

int g_approvalCounter = 0;

struct Approval
{
    QByteArray date; // yyMMdd
    bool cancelled = false;
};
QHash<QByteArray, Approval> g_approvals;

void noteApproval(char kind, const QByteArray &no, const QByteArray &date)
{
    QFile f(QStringLiteral("kscat-sim.approvals"));
    if (f.open(QIODevice::Append | QIODevice::Text)) {
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(QByteArray(1, kind) + ' ' + no + ' ' + date + '\n');
    }
}

void loadApprovals()
{
    g_approvals.clear();
    QFile f(QStringLiteral("kscat-sim.approvals"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.trimmed().split(' ');
        if (p.size() < 3)
            continue;
        if (p.at(0) == "A")
            g_approvals.insert(p.at(1), Approval{p.at(2), false});
        else if (p.at(0) == "C" && g_approvals.contains(p.at(1)))
            g_approvals[p.at(1)].cancelled = true;
    }
}

// Why a cancellation naming `no` of `date` is refused, or empty when it is not.
QString cancellationRefusal(const QByteArray &no, const QByteArray &date)
{
    loadApprovals(); // the record may have been given earlier approvals since the start
    if (no.isEmpty())
        return QStringLiteral("refused-no-original");
    const auto it = g_approvals.constFind(no);
    if (it == g_approvals.cend())
        return QStringLiteral("refused-unknown");
    if (it->date != date)
        return QStringLiteral("refused-date");
    if (it->cancelled)
        return QStringLiteral("refused-cancelled");
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString iniPath = QDir::current().absoluteFilePath(QStringLiteral("CardDrv.ini"));
    const IniFile ini(iniPath);
    const int port = ini.readInteger(QStringLiteral("Terminal"), QStringLiteral("Port"), 27016);
    const int slowMs = ini.readInteger(QStringLiteral("Terminal"), QStringLiteral("SlowMs"), 3000);
    const int lifetime = ini.readInteger(QStringLiteral("Terminal"), QStringLiteral("Lifetime"), 14400);

    loadApprovals();
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(port))) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QTimer::singleShot(qint64(lifetime) * 1000, &app, &QCoreApplication::quit);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [iniPath] {
        if (!QFile::exists(iniPath))
            QCoreApplication::quit();
    });
    watch.start(500);

    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, slowMs, iniPath] {
        while (QTcpSocket *client = server.nextPendingConnection()) {
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            auto *request = new QByteArray;
            QObject::connect(client, &QObject::destroyed, [request] { delete request; });
            QObject::connect(client, &QTcpSocket::readyRead, client, [client, request, slowMs, iniPath] {
                *request += client->readAll();
                if (request->size() < 4 || request->size() < 4 + request->left(4).toInt())
                    return;
                const QByteArray t = *request;
                request->clear();
                const bool cash = field(t, 6, 2) == "HK";
                const QByteArray type = field(t, 10, 4);
                QString card = QString::fromLatin1(field(t, 155, 37)).trimmed();
                card = card.section(u'=', 0, 0);
                const qint64 amount = field(t, 195, 12).toLongLong();
                const QString last4 = card.right(4);
                QString outcome = QStringLiteral("approved");
                QDateTime now = QDateTime::currentDateTime();
                const QDate own = QDate::fromString(
                    IniFile(iniPath).readString(QStringLiteral("Terminal"), QStringLiteral("Date")),
                    QStringLiteral("yyyyMMdd"));
                if (own.isValid())
                    now.setDate(own);
                QByteArray a(400, ' ');
                a[40] = 'O';
                put(a, 42, "0000", 4);
                put(a, 50, now.toString(QStringLiteral("yyMMdd")).toLatin1(), 6);
                put(a, 56, now.toString(QStringLiteral("hhmmss")).toLatin1(), 6);
                put(a, 63, ToCp949(QStringLiteral("정상승인")), 16);
                ++g_approvalCounter;
                put(a, 95,
                    QByteArray::number(30000000 + (now.time().msecsSinceStartOfDay() % 1000000) * 10 +
                                       g_approvalCounter % 10),
                    12);
                put(a, 127, "00912345678", 15);
                put(a, 142, "01", 2);
                put(a, 144, ToCp949(cash ? QStringLiteral("국세청") : QStringLiteral("비씨카드")), 16);
                put(a, 160, "01", 2);
                put(a, 162, ToCp949(cash ? QStringLiteral("국세청") : QStringLiteral("비씨카드")), 16);
                put(a, 337, masked(card).toLatin1(), 30);
                int delay = 0;
                bool drop = false;
                QByteArray header;
                const QByteArray orgNo = field(t, 273, 12).trimmed();
                const QByteArray orgDate = field(t, 285, 6).trimmed();
                const QString refusal = type == "0420" ? cancellationRefusal(orgNo, orgDate) : QString();
                if (!refusal.isEmpty()) {
                    a = QByteArray(200, ' ');
                    a[40] = 'X';
                    put(a, 42, "7001", 4);
                    put(a, 63, ToCp949(QStringLiteral("원거래 없음")), 16);
                    put(a, 79, ToCp949(QStringLiteral("취소불가")), 16);
                    outcome = refusal;
                } else if (last4 == QLatin1String("0008")) {
                    a = a.left(300);
                    outcome = QStringLiteral("short-approved");
                } else if (last4 == QLatin1String("0009")) {
                    a[200] = '\0';
                    outcome = QStringLiteral("nul-approved");
                } else if (last4 == QLatin1String("0010")) {
                    header = "+" + QByteArray::number(a.size()).rightJustified(3, '0');
                    outcome = QStringLiteral("bad-header");
                } else if (last4 == QLatin1String("0002")) {
                    a = QByteArray(200, ' ');
                    a[40] = 'X';
                    put(a, 42, "7003", 4);
                    put(a, 63, ToCp949(QStringLiteral("거래거절")), 16);
                    put(a, 79, ToCp949(QStringLiteral("한도초과")), 16);
                    outcome = QStringLiteral("refused");
                } else if (last4 == QLatin1String("0003")) {
                    a = QByteArray(50, ' ');
                    outcome = QStringLiteral("short");
                } else if (last4 == QLatin1String("0004")) {
                    delay = slowMs;
                    outcome = QStringLiteral("slow");
                } else if (last4 == QLatin1String("0005")) {
                    put(a, 95, "7", 12);
                    outcome = QStringLiteral("one-character");
                } else if (last4 == QLatin1String("0006")) {
                    drop = true;
                    outcome = QStringLiteral("dropped");
                }
                if (!cash && amount > 50000 && (type == "0200" || type == "0420") && a.at(40) == 'O')
                    last4 == QLatin1String("0007") ? writeSign(200, 100) : writeSign(120, 40);
                QFile requests(QStringLiteral("kscat-sim.requests"));
                if (requests.open(QIODevice::Append)) {
                    requests.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                    QByteArray kept = t;
                    put(kept, 155, masked(card).toLatin1(), 37);
                    requests.write(kept + '\n');
                }
                QFile journal(QStringLiteral("kscat-sim.log"));
                if (journal.open(QIODevice::Append | QIODevice::Text)) {
                    journal.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                    journal.write(QStringList{QString::fromLatin1(type), cash ? "HK" : "IC", masked(card),
                                              QString::number(amount),
                                              QString::fromLatin1(field(t, 273, 12)).trimmed(),
                                              QString::fromLatin1(field(t, 285, 6)).trimmed(), outcome}
                                      .join(u' ')
                                      .toUtf8() +
                                  '\n');
                }
                if (a.at(40) == 'O') {
                    // what this terminal has done, whether or not the answer gets through
                    const QByteArray no = field(a, 95, 12).trimmed();
                    const QByteArray date = field(a, 50, 6);
                    if (type == "0200") {
                        g_approvals.insert(no, Approval{date, false});
                        noteApproval('A', no, date);
                    } else if (type == "0420") {
                        g_approvals[orgNo].cancelled = true;
                        noteApproval('C', orgNo, orgDate);
                    }
                }
                if (drop) {
                    client->abort();
                    return;
                }
                const QByteArray framed =
                    (header.isEmpty() ? QByteArray::number(a.size()).rightJustified(4, '0') : header) + a;
                const auto send = [client, framed] {
                    client->write(framed);
                    client->disconnectFromHost();
                };
                if (delay == 0) {
                    QTimer::singleShot(0, client, send);
                    return;
                }
                // Held until SlowMs is over or the go file is there; a client gone takes the
                // timer with it.
                auto *hold = new QTimer(client);
                QElapsedTimer held;
                held.start();
                QObject::connect(hold, &QTimer::timeout, client, [hold, held, delay, send] {
                    if (held.elapsed() < delay && !QFile::exists(QStringLiteral("kscat-sim.go")))
                        return;
                    hold->stop();
                    send();
                });
                hold->start(2);
            });
        }
    });
    std::printf("listening %u\n", unsigned(server.serverPort()));
    std::fflush(stdout);
    // The program that started it may be read to the end of its output (a test runner
    // waits for that): the terminal holds none of it open while it lives on.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    return QCoreApplication::exec();
}
