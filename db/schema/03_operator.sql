-- The operator proven on each database session. The workstations share one login, so
-- the server cannot tell clerks apart by it: the operator password check
-- (FN_DZ030MS_CHECK) binds the employee whose password it found to the session that
-- asked, and the procedures take the author and check rights from that binding, never
-- from a number the caller sends (FN_ZZ_OPERATOR). A session is its backend's process
-- id and start time, so a reconnected session, or a new one that got an old process id,
-- has no binding until its next confirmation. Only the check writes the table.
CREATE TABLE IF NOT EXISTS SECURE.ZZ_SESSION_OPERATOR (
    BACKEND_PID   INTEGER      NOT NULL,
    BACKEND_START TIMESTAMPTZ  NOT NULL,
    EMP_NO        VARCHAR(10)  NOT NULL,
    BOUND_AT      TIMESTAMP(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
    PRIMARY KEY (BACKEND_PID, BACKEND_START)
);
REVOKE ALL ON SECURE.ZZ_SESSION_OPERATOR FROM PUBLIC;

-- The start time of the calling session (owned by the statistics reader, see init.sql;
-- only the owner role may call it).
CREATE OR REPLACE FUNCTION SECURE.ZZ_BACKEND_START() RETURNS TIMESTAMPTZ
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT backend_start FROM pg_stat_get_activity(pg_backend_pid())
$$;
REVOKE ALL ON FUNCTION SECURE.ZZ_BACKEND_START() FROM PUBLIC;
SELECT format('ALTER FUNCTION SECURE.ZZ_BACKEND_START() OWNER TO %I', :'owner_role' || '_stats')
\gexec
