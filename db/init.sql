-- Session defaults of the database and the client's role. Runs first, every time.
-- The roles and their settings are the cluster's, not this database's: two set-ups at
-- once (a second database beside the first) would update one role's row together, and
-- the later would fail ("tuple concurrently updated"); each waits for the other's end.
DO $$ BEGIN PERFORM pg_advisory_xact_lock(7301, 1); END $$;
CREATE EXTENSION IF NOT EXISTS orafce;
CREATE EXTENSION IF NOT EXISTS pgcrypto;

ALTER DATABASE :"dbname" SET search_path = public, oracle;
-- the site's zone, as the workstations set it (db/session.conf)
SELECT format('ALTER DATABASE %I SET timezone = %L', :'dbname', M[1])
  FROM regexp_match(:'session_conf', '^client[ \t]+TimeZone[ \t]+([^ \t\n]+)', 'n') M
\gexec
ALTER DATABASE :"dbname" SET orafce.nls_date_format = 'YYYYMMDD';
SET search_path = public, oracle;
SET orafce.nls_date_format = 'YYYYMMDD';

-- The workstations' group role: it holds every right the workstations have (grants.sql)
-- and nobody logs in as it; each workstation logs in as a role of its own, a member of it
-- (tools/workstation), so what one session changes of its role is that workstation's alone.
SELECT format('CREATE ROLE %I NOLOGIN', :'client_role')
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'client_role')
\gexec
SELECT format('ALTER ROLE %I NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS'
              ' PASSWORD NULL CONNECTION LIMIT -1', :'client_role')
\gexec

-- The owner of the tables' data and of the procedures: it cannot log in, and the
-- client's role is no member of it, so its rights are reached only through the
-- owner-rights procedures (grants.sql).
SELECT format('CREATE ROLE %I NOLOGIN', :'owner_role')
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'owner_role')
\gexec
SELECT format('ALTER ROLE %I NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS',
              :'owner_role')
\gexec

-- Reads one thing only: the start time of the caller's own session, which keys the
-- operator confirmed on it (SECURE.ZZ_BACKEND_START). The statistics views hide it from
-- the owner role, whose sessions are never its own.
SELECT format('CREATE ROLE %I NOLOGIN', :'owner_role' || '_stats')
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'owner_role' || '_stats')
\gexec
SELECT format('ALTER ROLE %I NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS',
              :'owner_role' || '_stats')
\gexec
SELECT format('GRANT pg_read_all_stats TO %I', :'owner_role' || '_stats')
\gexec

-- Every PR_ and FN_ function is dropped here and created again from the files, so a
-- changed signature never leaves its old overload behind (but in a copy of a database set up
-- from these files, tools/db-setup --upon, which runs none of them again).
\if :{?upon}
\else
SELECT format('DROP FUNCTION %s', P.oid::regprocedure)
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname IN ('public', 'secure') AND P.proname ~* '^(pr|fn)_'
\gexec
\endif
