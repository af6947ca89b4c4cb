#pragma once

#include <functional>
#include <thread>
#include <utility>

// The thread of a race case. It is joined when it goes out of scope, so a check that
// fails while it runs (and returns from the case) fails that case alone instead of
// ending the suite with a thread still joinable. Before that join `release` runs, to
// free whatever the thread may still wait for: the transaction the case holds rolled
// back, a latch counted down, a stop flag set. On the ordinary path the case joins
// itself and `release` never runs.
class RaceThread
{
public:
    RaceThread() = default;
    template <class Body>
    explicit RaceThread(Body &&body, std::function<void()> release = {})
        : m_release(std::move(release)), m_thread(std::forward<Body>(body))
    {}
    RaceThread(RaceThread &&) = delete;
    RaceThread &operator=(RaceThread &&) = delete;
    ~RaceThread()
    {
        if (!m_thread.joinable())
            return;
        if (m_release)
            m_release();
        m_thread.join();
    }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    // starts the body now, for a thread the case starts only on one path
    template <class Body> void start(Body &&body, std::function<void()> release = {})
    {
        join();
        m_release = std::move(release);
        m_thread = std::thread(std::forward<Body>(body));
    }

private:
    std::function<void()> m_release;
    std::thread m_thread;
};
