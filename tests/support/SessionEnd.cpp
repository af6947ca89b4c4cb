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
    const QString out =
        st == PGRES_TUPLES_OK && PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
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

// Whether a commit that writes now waits for the standby. A probe's commit (a temporary
// table dropped with it) is watched from another session; once it shows waiting for the
// standby its wait is cancelled, which keeps it. A commit that writes nothing never waits,
// and the statement time does not reach a commit's wait, so only this tells that the server
// applied the setting.
bool commitsWait(PGconn *c)
{
    const QString waiting = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1"
                                           " AND wait_event = 'SyncRep'")
                                .arg(PQbackendPID(c));
    if (!PQsendQuery(c, "SELECT set_config('synchronous_commit', 'remote_write', true);"
                        " CREATE TEMPORARY TABLE STANDBY_PROBE (A INTEGER) ON COMMIT DROP"))
        throw EDatabaseError(QString::fromUtf8(PQerrorMessage(c)));
    bool waits = false;
    while (PQconsumeInput(c) && PQisBusy(c)) {
        if (TestDb::adminExec(waiting) == u"1") {
            if (PGcancel *cancel = PQgetCancel(c)) {
                char buf[256];
                PQcancel(cancel, buf, sizeof buf);
                PQfreeCancel(cancel);
            }
            waits = true;
            break;
        }
        QThread::msleep(10);
    }
    while (PGresult *r = PQgetResult(c))
        PQclear(r);
    return waits;
}

} // namespace

NoStandby::NoStandby() : m_hold(TestDb::adminSession())
{
    PGconn *c = static_cast<PGconn *>(m_hold);
    run(c, kShared);
    setStandby(true);
    for (int i = 0; i < 200 && !commitsWait(c); ++i)
        QThread::msleep(20);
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
