#include "platform/CatLink.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace {

// Reads exactly `n` bytes unless the peer closes or the deadline passes.
bool catReadExactly(QTcpSocket &s, qint64 n, QByteArray &out, const QDeadlineTimer &deadline)
{
    while (out.size() < n) {
        if (s.bytesAvailable() == 0) {
            const qint64 left = deadline.remainingTime();
            if (left == 0 || !s.waitForReadyRead(int(qMin<qint64>(left < 0 ? 1000 : left, 1000)))) {
                if (s.state() != QAbstractSocket::ConnectedState && s.bytesAvailable() == 0)
                    return false;
                if (deadline.hasExpired())
                    return false;
                continue;
            }
        }
        out += s.read(n - out.size());
    }
    return true;
}

} // namespace

CatExchange CatApproval(quint16 port, const QByteArray &request, int connectMs, int answerMs)
{
    CatExchange ex;
    QTcpSocket s;
    s.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    if (!s.waitForConnected(connectMs)) {
        ex.result = -1;
        return ex;
    }
    s.write(request);
    if (!s.waitForBytesWritten(connectMs) && s.bytesToWrite() > 0) {
        ex.result = 0;
        return ex;
    }
    const QDeadlineTimer deadline(answerMs);
    QByteArray head;
    if (!catReadExactly(s, 4, head, deadline)) {
        ex.result = 0;
        return ex;
    }
    // Exactly four decimal digits: a sign, a blank or a letter is no length.
    const bool digits = std::all_of(head.cbegin(), head.cend(), [](char c) { return c >= '0' && c <= '9'; });
    const int length = digits ? head.toInt() : 0;
    if (length < 1 || length > 1024) {
        ex.result = 0;
        return ex;
    }
    QByteArray body;
    if (!catReadExactly(s, length, body, deadline)) {
        ex.result = 0;
        return ex;
    }
    s.disconnectFromHost();
    // Every byte of the declared length is kept, a NUL inside included: the reader
    // decides what an answer cut short by one means.
    ex.answer = body;
    ex.result = int(body.size());
    return ex;
}
