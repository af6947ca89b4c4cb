// A library preloaded into every process of a test run (tools/test --at) that moves the
// wall clock by ROOM_CLOCK_OFFSET seconds: the server's now(), the program's today, the
// simulators' stamps and every shell command read the moment the run was asked for.
// Only the wall clock moves. The monotonic clocks stay as they are, so the server's
// timeouts, the event loops' timers and every wait still measure real time.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

long long shift()
{
    static const long long seconds = [] {
        const char *text = std::getenv("ROOM_CLOCK_OFFSET");
        return text ? std::strtoll(text, nullptr, 10) : 0LL;
    }();
    return seconds;
}

template <typename F> F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool wall(clockid_t id)
{
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE || id == CLOCK_TAI;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int clock_gettime(clockid_t id, struct timespec *ts)
{
    using Fn = int (*)(clockid_t, struct timespec *);
    static const Fn real = next<Fn>("clock_gettime");
    const int rc = real(id, ts);
    if (rc == 0 && ts && wall(id))
        ts->tv_sec += shift();
    return rc;
}

__attribute__((visibility("default"))) int gettimeofday(struct timeval *tv, void *tz)
{
    using Fn = int (*)(struct timeval *, void *);
    static const Fn real = next<Fn>("gettimeofday");
    const int rc = real(tv, tz);
    if (rc == 0 && tv)
        tv->tv_sec += shift();
    return rc;
}

__attribute__((visibility("default"))) time_t time(time_t *out)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out)
        *out = ts.tv_sec;
    return ts.tv_sec;
}

__attribute__((visibility("default"))) int timespec_get(struct timespec *ts, int base)
{
    if (base != TIME_UTC)
        return 0;
    return clock_gettime(CLOCK_REALTIME, ts) == 0 ? base : 0;
}

} // extern "C"
