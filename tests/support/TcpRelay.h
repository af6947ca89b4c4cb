#pragma once

#include <QByteArray>

#include <atomic>
#include <mutex>
#include <thread>

// A relay on the loopback between a workstation and the private server's network address:
// it passes each session's bytes on and back, from a loopback address of its own when one
// is given (the server then sees the session come from there), and keeps a copy of every
// byte it passed, as a recording device on the network would.
class TcpRelay
{
public:
    explicit TcpRelay(const QByteArray &source = {});
    ~TcpRelay();
    TcpRelay(const TcpRelay &) = delete;
    TcpRelay &operator=(const TcpRelay &) = delete;

    int port() const { return m_port; }
    QByteArray recorded();

private:
    int toServer() const;
    void run();

    QByteArray m_source;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
    std::mutex m_mutex;
    QByteArray m_bytes;
};
