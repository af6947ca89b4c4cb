#include "SessionEnd.h"

#include "platform/Errors.h"

#include <QThread>

#include <libpq-fe.h>

namespace {

// The lock every holder of the missing standby shares (pg_advisory_lock_shared).
constexpr const char *kShared = "SELECT pg_advisory_lock_shared(730157)";
constexpr const char *kUnshare = "SELECT pg_advisory_unlock_shared(730157)";
constexpr const char *kLastOut = "SELECT pg_try_advisory_lock(730157)";
constexpr const char *kLeave = "SELECT pg_advisory_unlock(730157)";

QString run(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    const ExecStatusType st = PQresultStatus(r);
    const QString out = st == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    const QString err = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw EDatabaseError(err);
    return out;
}

void setStandby(bool missing)
{
    TestDb::adminExec(missing ? QStringLiteral("ALTER SYSTEM SET synchronous_standby_names = 'room_nobody'")
                              : QStringLiteral("ALTER SYSTEM RESET synchronous_standby_names"));
    TestDb::adminExec(QStringLiteral("SELECT pg_reload_conf()"));
}

void countWarning(void *arg, const PGresult *r)
{
    if (QString::fromUtf8(PQresultErrorMessage(r)).contains(QLatin1String("synchronous replication")))
        ++*static_cast<int *>(arg);
}

// Whether a commit now waits for the standby: a probe commit that does is cancelled by its
// statement time and says so (it is kept, as any commit whose wait is cancelled).
bool commitsWait(PGconn *c)
{
    int warned = 0;
    const PQnoticeReceiver before = PQsetNoticeReceiver(c, countWarning, &warned);
    run(c, "SET synchronous_commit = remote_write");
    run(c, "SET statement_timeout = 200");
    run(c, "BEGIN");
    run(c, "SELECT txid_current()");
    run(c, "COMMIT");
    run(c, "RESET statement_timeout");
    run(c, "RESET synchronous_commit");
    PQsetNoticeReceiver(c, before, nullptr);
    return warned > 0;
}

} // namespace

NoStandby::NoStandby() : m_hold(TestDb::adminSession())
{
    PGconn *c = static_cast<PGconn *>(m_hold);
    run(c, kShared);
    setStandby(true);
    for (int i = 0; i < 200 && !commitsWait(c); ++i)
        QThread::msleep(50);
}

NoStandby::~NoStandby()
{
    PGconn *c = static_cast<PGconn *>(m_hold);
    try {
        run(c, kUnshare);
        if (run(c, kLastOut) == u"t") {
            setStandby(false);
            run(c, kLeave);
        }
    } catch (...) {
        // the session is gone: its locks went with it, and the next holder sets the standby again
    }
    PQfinish(c);
}
