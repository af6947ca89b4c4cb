/*
 * Relays TCP sessions between a loopback listener and the database server on a worker thread that
 * polls its sockets. Each accepted client gets its own server connection, and bytes in both
 * directions are forwarded and appended under a mutex to one recording, which recorded() copies
 * out. The destructor sets the stop flag, and the loop sees it within one 50 ms poll timeout.
 */
#include "TcpRelay.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>
#include <vector>

TcpRelay::TcpRelay(const QByteArray &source) : m_source(source)
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // sin_port is left at zero, so the kernel picks a free port, and getsockname reads that port
    // back.
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        qFatal("the relay cannot listen");
    m_port = ntohs(a.sin_port);
    // The thread starts only after the listening socket and the port are ready.
    m_thread = std::thread([this] { run(); });
}

TcpRelay::~TcpRelay()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
}

QByteArray TcpRelay::recorded()
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    return m_bytes;
}

int TcpRelay::toServer() const
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding to the given source address before connecting makes the server see the session come
    // from that address.
    if (!m_source.isEmpty()) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, m_source.constData(), &from.sin_addr);
        if (::bind(s, reinterpret_cast<sockaddr *>(&from), sizeof from) != 0) {
            ::close(s);
            return -1;
        }
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    const int port = qEnvironmentVariableIntValue("ROOM_PGPORT");
    // An unset or zero ROOM_PGPORT means 5432.
    to.sin_port = htons(quint16(port ? port : 5432));
    ::inet_pton(AF_INET, qgetenv("ROOM_PGTCPHOST").constData(), &to.sin_addr);
    if (::connect(s, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

void TcpRelay::run()
{
    std::vector<std::pair<int, int>> links; // each accepted side with its server side
    while (!m_stop) {
        std::vector<pollfd> fds{{m_listen, POLLIN, 0}};
        for (auto [a, b] : links)
            fds.insert(fds.end(), {{a, POLLIN, 0}, {b, POLLIN, 0}});
        if (::poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(m_listen, nullptr, nullptr);
            const int server = client < 0 ? -1 : toServer();
            if (server < 0)
                ::close(client);
            else
                links.emplace_back(client, server);
        }
        // A link accepted in this round has no entry in fds yet, so its sockets are polled from
        // the next round on.
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            auto &link = links[(i - 1) / 2];
            // Both sockets of one link can report in the same round; once one side has closed the
            // pair, the other side is skipped.
            if (link.first < 0) // closed by its other side's turn
                continue;
            const int from = fds[i].fd, to = from == link.first ? link.second : link.first;
            char buf[16384];
            const ssize_t n = ::read(from, buf, sizeof buf);
            // End of stream or an error on either side closes both sockets; the pair is marked
            // here and erased after the loop.
            if (n <= 0) {
                ::close(link.first);
                ::close(link.second);
                link = {-1, -1};
                continue;
            }
            {
                const std::lock_guard<std::mutex> hold(m_mutex);
                // Both directions go into one buffer, interleaved in the order they were read.
                m_bytes.append(buf, n);
            }
            // Short writes are retried until all n bytes have gone.
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(to, buf + done, size_t(n - done));
                if (w <= 0)
                    break;
                done += w;
            }
        }
        std::erase_if(links, [](const std::pair<int, int> &l) { return l.first < 0; });
    }
    for (auto [a, b] : links) {
        ::close(a);
        ::close(b);
    }
}
