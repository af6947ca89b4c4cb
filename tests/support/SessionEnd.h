#pragma once

#include "TestDb.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Ends a workstation's database session at one moment of its work: a thread of its own
// watches the backend `pid` and, once it waits on `waitEvent` (a commit waiting for a
// standby, "SyncRep"; a trigger's sleep, "PgSleep"), runs `end` (by default the
// backend is terminated). It watches for 30 s at most; join() before reading ended().
class SessionEnd
{
public:
    SessionEnd(const QString &pid, const QString &waitEvent, std::function<void()> end = {})
    {
        if (!end)
            end = [pid] { TestDb::adminExec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)); };
        m_thread = std::thread([this, pid, waitEvent, end] {
            const QString waiting = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                                   " AND wait_event = '%2'")
                                        .arg(pid, waitEvent);
            for (int i = 0; i < 1500 && !m_ended; ++i) {
                if (TestDb::adminExec(waiting) == u"1") {
                    end();
                    m_ended = true;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
        });
    }
    ~SessionEnd() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool ended() const { return m_ended; }

private:
    std::atomic<bool> m_ended{false};
    std::thread m_thread;
};

// While it lives, the cluster names a synchronous standby that never comes: a commit of
// a session with synchronous_commit on waits for it once written (the test cluster runs
// with synchronous_commit off, so no other session waits). The setting is the cluster's,
// and suites run side by side on one cluster: every holder holds a shared lock, and only
// the last one out takes the setting back. It returns once commits do wait (the server
// applies a reload in its own time).
class NoStandby
{
public:
    NoStandby();
    ~NoStandby();
    NoStandby(const NoStandby &) = delete;
    NoStandby &operator=(const NoStandby &) = delete;

private:
    void *m_hold; // the administrator's session holding the shared lock
};
