#pragma once

#include "platform/IniFile.h"

#include <QFile>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// The card-terminal simulator (tools/kscat-sim) as the card suites use it: installed in a
// workstation's program folder with its settings, its journal of requests, and its slow
// answers (card numbers ending 0004) held until the case lets them go.
namespace CardTerminal {

inline quint16 freePort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The simulator copied into `folder` and named in its CardDrv.ini as the installation
// names the terminal program, on a free port; the program starts it (WarmUpCardModule).
// A slow answer goes out after `slowMs` unless the case lets it go sooner.
inline quint16 install(const QString &folder, int slowMs)
{
    const QString program = folder + QStringLiteral("kscat-sim");
    QFile::copy(qEnvironmentVariable("ROOM_BIN") + QStringLiteral("/kscat-sim"), program);
    const quint16 port = freePort();
    IniFile i(folder + QStringLiteral("CardDrv.ini"));
    i.writeString("Terminal", "Program", program);
    i.writeString("Terminal", "Port", QString::number(port));
    i.writeString("Terminal", "Lifetime", "300");
    i.writeString("Terminal", "SlowMs", QString::number(slowMs));
    i.writeString("Terminal", "AnswerMs", "10000");
    i.writeString("Van", "BizNo", "1208765432");
    return port;
}

inline bool answers(quint16 port)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    const bool ok = s.waitForConnected(200);
    s.abort();
    return ok;
}

// Looks every 10 ms: the simulator listens some 50 ms after its start.
inline bool waitUntilListening(quint16 port)
{
    return QTest::qWaitFor([port] { return answers(port); }, 10000);
}

// The requests the terminal got, one line each (see tools/kscat-sim.cpp).
inline QStringList journal(const QString &folder)
{
    QFile f(folder + QStringLiteral("kscat-sim.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The telegrams the terminal got, oldest first, card data masked (see tools/kscat-sim.cpp).
inline QList<QByteArray> requests(const QString &folder)
{
    QFile f(folder + QStringLiteral("kscat-sim.requests"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> sent;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            sent << line;
    return sent;
}

// A field of a telegram by its 1-based position and length, as the telegram's layout
// names it (the four-digit length first).
inline QByteArray field(const QByteArray &telegram, int from, int length)
{
    return telegram.mid(from - 1, length);
}

// While the go file is there, slow answers go out at once; one being held goes the moment
// it appears.
inline void letSlowAnswersGo(const QString &folder, bool go)
{
    QFile f(folder + QStringLiteral("kscat-sim.go"));
    if (go)
        f.open(QIODevice::WriteOnly);
    else
        f.remove();
}

// Runs `step` while the terminal holds its slow answer to the request whose journal line
// begins with `request` ("0420 IC 401234******0004"), then lets the answer go: the step
// is done before the workstation has the answer, however slow the machine. A thread of
// its own watches the journal (30 s at most); join() before reading done().
class WhileHeld
{
public:
    WhileHeld(const QString &folder, const QString &request, std::function<void()> step)
    {
        m_thread = std::thread([this, folder, request, step] {
            // the outcome ends a journal line: a line read half-written never ends with it
            const QString held = QStringLiteral(" slow");
            for (int i = 0; i < 15000; ++i) {
                for (const QString &l : journal(folder))
                    if (l.startsWith(request) && l.endsWith(held)) {
                        step();
                        m_done = true;
                        letSlowAnswersGo(folder, true);
                        return;
                    }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            letSlowAnswersGo(folder, true);
        });
    }
    ~WhileHeld() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool done() const { return m_done; }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace CardTerminal
