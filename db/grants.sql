-- What the client's role may touch. Runs last, every time.
--
-- The client reads the tables and runs the functions; it writes nothing itself. Every
-- write is a PR_ procedure running as the owner role (SECURITY DEFINER), which cannot
-- log in and is no superuser. Those procedures pin search_path with pg_temp last, so a
-- temporary table or function of the caller never stands in for ours.

-- The number counters (FN_ZX040MS_NEXT) of every business place exist before anyone
-- draws: a counter made at its first draw would hold others' draws until that save ends.
CREATE SEQUENCE IF NOT EXISTS SQ_ZX040MS_RSV;
CREATE SEQUENCE IF NOT EXISTS SQ_ZX040MS_MASTER;
SELECT format('CREATE SEQUENCE IF NOT EXISTS %I', lower('SQ_ZX040MS_PAY_' || UPJANG_CODE))
  FROM JA010MS WHERE UPJANG_CODE ~ '^[0-9A-Za-z]{1,4}$'
\gexec

-- The owner role holds the data.
GRANT USAGE ON SCHEMA public, oracle, SECURE TO :"owner_role";
-- the card-payment counter of a new business place is a sequence made at its first draw
GRANT CREATE ON SCHEMA public TO :"owner_role";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO :"owner_role";
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO :"owner_role";
GRANT SELECT ON ALL TABLES IN SCHEMA SECURE TO :"owner_role";
GRANT INSERT, UPDATE, DELETE ON SECURE.ZZ_PASSWORD_FAIL TO :"owner_role";
GRANT INSERT, UPDATE, DELETE ON SECURE.ZZ_SESSION_OPERATOR TO :"owner_role";
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA SECURE TO :"owner_role";
-- dblink's unchecked connection (no password asked of a non-superuser) is no one's
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'owner_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'secure'::regnamespace AND P.proname = 'dblink_connect_u'
\gexec

-- Every PR_, FN_ and TG_ function belongs to the owner role, so none runs as the
-- superuser that set the database up (a trigger that must write what the session may not,
-- at its commit, is SECURITY DEFINER) and the client can replace none.
SELECT format('ALTER FUNCTION %s OWNER TO %I', P.oid::regprocedure, :'owner_role')
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname IN ('public', 'secure') AND P.proname ~* '^(pr|fn|tg)_'
\gexec
-- Procedures write, so they run as the owner; an FN_ declared SECURITY DEFINER (it
-- reaches a secret) keeps it. Both get the pinned path, and the site's zone
-- (db/session.conf): the times they stamp and the dates they take are the resort's,
-- whatever zone the calling session set.
SELECT M[1] AS site_zone
  FROM regexp_match(:'session_conf', '^client[ \t]+TimeZone[ \t]+([^ \t\n]+)', 'n') M
\gset
SELECT format('ALTER FUNCTION %s SECURITY DEFINER SET TimeZone = %L SET search_path = public, oracle, pg_temp'
              , P.oid::regprocedure, :'site_zone')
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname = 'public' AND (P.proname ~* '^pr_' OR (P.proname ~* '^(fn|tg)_' AND P.prosecdef))
\gexec
-- The secrets' own functions run as their caller (always the owner, through the above)
-- with the same path (dblink's own functions, an extension's, stay as installed).
SELECT format('ALTER FUNCTION %s SET search_path = pg_catalog, public, pg_temp'
              , P.oid::regprocedure)
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname = 'secure'
   AND NOT EXISTS (SELECT 1 FROM pg_depend D
                    WHERE D.classid = 'pg_proc'::regclass AND D.objid = P.oid AND D.deptype = 'e')
\gexec

-- The counting role of the password check (SECURE.ZZ_PASSWORD_LINK): logs in over the
-- server's own socket with the password drawn for this database, writes the count of
-- wrong passwords and nothing else. Where the server listens is recorded for the link.
SELECT format('CREATE ROLE %I LOGIN', ROLE_NAME) FROM SECURE.ZZ_PASSWORD_LINK
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = ROLE_NAME)
\gexec
SELECT format('ALTER ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS NOINHERIT'
              ' PASSWORD %L', ROLE_NAME, ROLE_PASSWORD)
  FROM SECURE.ZZ_PASSWORD_LINK
\gexec
SELECT format('ALTER ROLE %I SET statement_timeout = %L', ROLE_NAME, '10s') FROM SECURE.ZZ_PASSWORD_LINK \gexec
SELECT format('ALTER ROLE %I SET lock_timeout = %L', ROLE_NAME, '10s') FROM SECURE.ZZ_PASSWORD_LINK \gexec
SELECT format('ALTER ROLE %I SET idle_session_timeout = %L', ROLE_NAME, '10min') FROM SECURE.ZZ_PASSWORD_LINK \gexec
SELECT format('GRANT CONNECT ON DATABASE %I TO %I', :'dbname', ROLE_NAME) FROM SECURE.ZZ_PASSWORD_LINK \gexec
SELECT format('GRANT USAGE ON SCHEMA SECURE TO %I', ROLE_NAME) FROM SECURE.ZZ_PASSWORD_LINK \gexec
SELECT format('GRANT SELECT, INSERT, UPDATE ON SECURE.ZZ_PASSWORD_FAIL TO %I', ROLE_NAME)
  FROM SECURE.ZZ_PASSWORD_LINK
\gexec
-- and the count of numbers drawn (FN_ZX040MS_NEXT), which no rollback takes back either
SELECT format('GRANT SELECT, INSERT, UPDATE, DELETE ON SECURE.ZZ_DRAW_COUNT TO %I', ROLE_NAME)
  FROM SECURE.ZZ_PASSWORD_LINK
\gexec
UPDATE SECURE.ZZ_PASSWORD_LINK
   SET LINK_HOST = NULLIF(split_part(current_setting('unix_socket_directories'), ',', 1), ''),
       LINK_PORT = current_setting('port');

-- The client: connect, read, execute.
REVOKE TEMPORARY ON DATABASE :"dbname" FROM PUBLIC, :"client_role";
GRANT CONNECT ON DATABASE :"dbname" TO :"client_role";
REVOKE CREATE ON SCHEMA public, oracle FROM PUBLIC, :"client_role";
GRANT USAGE ON SCHEMA public, oracle TO :"client_role";
REVOKE ALL ON ALL TABLES IN SCHEMA public FROM PUBLIC, :"client_role";
GRANT SELECT ON ALL TABLES IN SCHEMA public TO :"client_role";
-- The password hashes are compared on the server only: the client reads every column of
-- the users' table but that one.
REVOKE SELECT ON DZ030MS FROM :"client_role";
SELECT format('GRANT SELECT (%s) ON DZ030MS TO %I', string_agg(quote_ident(column_name), ', '), :'client_role')
  FROM information_schema.columns
 WHERE table_schema = 'public' AND table_name = 'dz030ms' AND column_name <> 'password_code'
\gexec
-- Card numbers are not the workstations' to read, not even enciphered: the card tables
-- and the cash receipts come without CARD_NO (a cancellation reads its one number
-- through PR_DZP010_01 or PR_DZM000_22; lists show FN_DZM000_CASH_ID's masked form).
REVOKE SELECT ON IA030MS, IA030DT, IA035MS FROM :"client_role";
SELECT format('GRANT SELECT (%s) ON %I TO %I', string_agg(quote_ident(column_name), ', '), table_name,
              :'client_role')
  FROM information_schema.columns
 WHERE table_schema = 'public' AND table_name IN ('ia030ms', 'ia030dt', 'ia035ms') AND column_name <> 'card_no'
 GROUP BY table_name
\gexec
REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM PUBLIC, :"client_role";
GRANT SELECT ON ALL SEQUENCES IN SCHEMA public TO :"client_role";
-- The project's functions are the client's by name, not PUBLIC's (which every role of
-- the cluster is): the client's role executes them, the owner owns them; the trigger
-- functions are nobody's to call.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'public'::regnamespace
   AND (P.proname ~* '^(pr|fn)_' OR P.prorettype = 'trigger'::regtype)
\gexec
SELECT format('GRANT EXECUTE ON FUNCTION %s TO %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'public'::regnamespace AND P.proname ~* '^(pr|fn)_'
\gexec
-- pgcrypto's functions are the procedures' tools: the owner's, and no workstation's.
SELECT format('GRANT EXECUTE ON FUNCTION %s TO %I', P.oid::regprocedure, :'owner_role')
  FROM pg_proc P JOIN pg_depend D ON D.classid = 'pg_proc'::regclass AND D.objid = P.oid AND D.deptype = 'e'
                 JOIN pg_extension E ON E.oid = D.refobjid AND E.extname = 'pgcrypto'
\gexec
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P JOIN pg_depend D ON D.classid = 'pg_proc'::regclass AND D.objid = P.oid AND D.deptype = 'e'
                 JOIN pg_extension E ON E.oid = D.refobjid AND E.extname = 'pgcrypto'
\gexec
-- Large objects: the program keeps none, and PUBLIC may create and write them by default
-- (a session nobody confirmed could fill the server's disk with them).
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'pg_catalog'::regnamespace AND (P.proname ~ '^lo_' OR P.proname IN ('loread', 'lowrite'))
\gexec
-- orafce's schemas but its Oracle functions (files, alerts, output buffers, random
-- numbers, the assert and utility packages): the program uses none of them.
SELECT format('REVOKE ALL ON SCHEMA %I FROM PUBLIC, %I', N.nspname, :'client_role')
  FROM pg_namespace N JOIN pg_depend D ON D.classid = 'pg_namespace'::regclass AND D.objid = N.oid
                                      AND D.deptype = 'e'
                      JOIN pg_extension E ON E.oid = D.refobjid AND E.extname = 'orafce'
 WHERE N.nspname <> 'oracle'
\gexec

-- Helpers that only procedures call: a client key taken or a payment number drawn
-- outside a save is a side door past the procedure's checks, a management or line number
-- drawn outside one a lock on the stay that every save of it waits on, and an identity number in
-- the clear (FN_ZA010MS_06), a card number in the clear (FN_ZA010MS_CARD), a cipher's key
-- or a ciphertext made to order (FN_ZA010MS_SEAL, FN_ZA010MS_05, FN_ZA010MS_03, which no
-- screen calls: the procedures encipher what the screens send) the server's alone.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname = 'public' AND UPPER(P.proname) IN ('FN_CLIENT_KEY_USE', 'FN_DZD000_NEXT_PAY_SEQ', 'FN_ZA010MS_06',
                                                        'FN_DZD000_NEXT_SEQ_NO', 'FN_DA010MS_NEXT_MANAGE_NO',
                                                        'FN_ZA010MS_SEAL', 'FN_ZA010MS_KEY', 'FN_ZA010MS_OPEN',
                                                        'FN_ZA010MS_CARD', 'FN_ZA010MS_05', 'FN_ZA010MS_KEEP',
                                                        'FN_ZA010MS_03',
                                                        'FN_DX090QU_TAKE', 'FN_DAH170_MOBILE')
\gexec
-- The procedures' own helpers. An FN_ running with its caller's rights that writes or
-- locks rows, takes an advisory lock or reaches the secrets (or calls one that does) runs
-- only inside a procedure, as the owner: the client, which writes and locks nothing,
-- would only meet the server's own refusal. And the workstations send text, which every
-- function they may call converts in the system's words (FN_ARG_*): an FN_ taking a
-- number, a flag, a row or a list is called by procedures alone (one a screen's query
-- passes columns of any type to takes ANYCOMPATIBLE and converts it the same way). A
-- function a trigger calls stays the client's: a deferred trigger runs as the session
-- that commits.
WITH RECURSIVE F AS (
    SELECT P.oid, lower(P.proname) AS NAME, P.prosrc, P.proargtypes
      FROM pg_proc P
     WHERE P.pronamespace = 'public'::regnamespace AND P.proname ~* '^fn_' AND NOT P.prosecdef),
OWN (NAME) AS (
    SELECT NAME FROM F
     WHERE F.prosrc ~* '\m(insert\s+into|delete\s+from|update\s+\w+(\s+\w+)?\s+set|for\s+(no\s+key\s+)?update|for\s+(key\s+)?share|pg_(try_)?advisory\w*|secure\.)'
        OR EXISTS (SELECT 1 FROM unnest(F.proargtypes) T
                    WHERE T NOT IN ('text'::regtype, 'anycompatible'::regtype))
    UNION
    SELECT F.NAME FROM F, OWN WHERE F.prosrc ~* ('\m' || OWN.NAME || '\M')),
TRIGGERS (NAME) AS (
    SELECT lower(M[1]) FROM pg_proc P, regexp_matches(P.prosrc, '\m(fn_[a-z0-9_]+)', 'gi') M
     WHERE P.pronamespace = 'public'::regnamespace AND P.prorettype = 'trigger'::regtype
    UNION
    SELECT lower(M[1]) FROM TRIGGERS T JOIN F ON F.NAME = T.NAME, regexp_matches(F.prosrc, '\m(fn_[a-z0-9_]+)', 'gi') M)
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', F.oid::regprocedure, :'client_role')
  FROM F WHERE F.NAME IN (SELECT NAME FROM OWN) AND F.NAME NOT IN (SELECT NAME FROM TRIGGERS)
\gexec
-- The text-message queue in the clear is the messaging account's alone (when the
-- installation has one).
SELECT format('GRANT USAGE ON SCHEMA public TO %1$I; GRANT EXECUTE ON FUNCTION FN_DX090QU_TAKE() TO %1$I',
              :'ums_role')
 WHERE EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'ums_role')
\gexec
-- Its sessions come out of the reserve the workstations' role leaves (below): a few,
-- so a messaging system that leaks them cannot take the slots of the counting role and
-- the administrator.
SELECT format('ALTER ROLE %I CONNECTION LIMIT 4', :'ums_role')
 WHERE EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'ums_role')
\gexec

-- Extensions' functions that run as their owner (a superuser: orafce's dbms_alert)
-- are not the client's to call.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE P.prosecdef AND N.nspname NOT IN ('public', 'secure', 'pg_catalog', 'information_schema')
\gexec

-- orafce's message pipes: the program never uses them, and they would let one session
-- talk to or starve another's outside every procedure.
SELECT format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA dbms_pipe FROM PUBLIC, %I', :'client_role')
 WHERE EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'dbms_pipe')
\gexec
SELECT format('REVOKE ALL ON SCHEMA dbms_pipe FROM PUBLIC, %I', :'client_role')
 WHERE EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = 'dbms_pipe')
\gexec

-- A session may signal the sessions of its own role, and a member's of its group's: no
-- workstation may cancel or end another's. (tools/db-setup does the same in
-- every other database of the cluster.)
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'pg_catalog'::regnamespace AND P.proname IN ('pg_terminate_backend', 'pg_cancel_backend')
\gexec

-- Notifications: the program neither listens nor notifies, and the queue is the
-- cluster's (a listener that reads nothing holds it until NOTIFY fails for everyone). The
-- function is nobody's here; the NOTIFY statement needs no right, and the watchdog bounds
-- what it can hold (tools/login-watchdog --notify-queue).
REVOKE EXECUTE ON FUNCTION pg_catalog.pg_notify(TEXT, TEXT) FROM PUBLIC, :"client_role";

-- What no workstation may do to the server: the functions every role may execute that
-- write the server's WAL (a message of any size into it, 476 MB in 14 s), change its
-- replication slots or its catalog's own state, found in the catalog by the names of their
-- families (:state_functions, tools/db-setup), each overload as the catalog lists it. Most
-- check the caller's rights themselves; none is anyone's but the administrator's here.
-- (tools/db-setup closes them in every other database of the cluster too.)
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'pg_catalog'::regnamespace AND P.proname ~ :'state_functions'
\gexec

-- The server's secrets stay out of the client's reach, whatever is granted above.
REVOKE ALL ON SCHEMA SECURE FROM PUBLIC, :"client_role";
REVOKE ALL ON ALL TABLES IN SCHEMA SECURE FROM PUBLIC, :"client_role";
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA SECURE FROM PUBLIC, :"client_role";

-- Advisory locks are the procedures' own (they order the number draws and the night
-- audit): a session lock taken by a workstation outside them would hold every other
-- workstation's save. Only the owner role, which runs the procedures, takes them.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'pg_catalog'::regnamespace AND P.proname ~ '^pg_(try_)?advisory_'
\gexec
SELECT format('GRANT EXECUTE ON FUNCTION %s TO %I', P.oid::regprocedure, :'owner_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'pg_catalog'::regnamespace AND P.proname ~ '^pg_(try_)?advisory_'
\gexec

-- The workstations' session settings (db/session.conf, which says why each): kept for
-- the group role where only the owner writes (every member is held to them), and each
-- workstation role's defaults for any client that sets none of its own. The program sets
-- them on every session it opens, so a default a workstation wrote on its own role (ALTER
-- ROLE … SET) decides nothing for it, and FN_ZZ_WRITE_OPEN compares a writing session's
-- limits with the kept values, never with the role's.
DELETE FROM SECURE.ZZ_SESSION_SETTING WHERE ROLE_NAME = :'client_role';
INSERT INTO SECURE.ZZ_SESSION_SETTING (ROLE_NAME, SETTING_NAME, SETTING_KIND, SETTING_VAL)
SELECT :'client_role', M[2], M[1], M[3]
  FROM regexp_matches(:'session_conf', '^(session|role|client)[ \t]+([A-Za-z0-9_.]+)[ \t]+([^ \t\n]+)[ \t]*$', 'gn') M;
-- What a default of a role or a database could change for a workstation's session: every
-- setting any role may write as its own default (the context "user"), each with the value
-- db/session.conf gives or else the server's own (a value this set-up's session or its
-- defaults changed is the server's built-in one).
-- (the libraries of the database's extensions loaded first, so their settings are on the
-- list whether or not this session used them)
SELECT DISTINCT format('LOAD %L', P.probin)
  FROM pg_proc P JOIN pg_language L ON L.oid = P.prolang AND L.lanname = 'c'
                 JOIN pg_depend D ON D.classid = 'pg_proc'::regclass AND D.objid = P.oid AND D.deptype = 'e'
 WHERE P.probin IS NOT NULL
\gexec
DELETE FROM SECURE.ZZ_SESSION_PIN;
INSERT INTO SECURE.ZZ_SESSION_PIN (SETTING_NAME, SETTING_VAL)
SELECT S.name,
       COALESCE((SELECT BTRIM(K.SETTING_VAL, '''') FROM SECURE.ZZ_SESSION_SETTING K
                  WHERE K.ROLE_NAME = :'client_role' AND lower(K.SETTING_NAME) = lower(S.name)),
                CASE WHEN S.source IN ('client', 'session', 'database', 'user', 'database user') THEN S.boot_val
                     ELSE S.setting END,
                '')
  FROM pg_settings S
 WHERE S.context = 'user'
   -- a transaction's own isolation, deferrability and read-only state: each transaction
   -- takes them from the default_transaction_ settings (pinned), and no default reaches them
   AND S.name NOT LIKE 'transaction\_%';
-- The group role logs in nowhere and so has no defaults of its own: each workstation's
-- role gets the session file's (tools/login-watchdog --install, which tools/db-setup and
-- tools/workstation run).
SELECT format('ALTER ROLE %I RESET ALL', :'client_role') \gexec
SELECT format('ALTER ROLE %I IN DATABASE %I RESET ALL', :'client_role', :'dbname') \gexec
-- Sessions: the workstations together take at most half of the server's connections less
-- a reserve (143 of 300: each workstation's role its own few, tools/workstation), and the
-- counting role as many, so the counting role's link (one per session that checked a
-- password), the messaging account, the administrator and the watchdog always find a slot.
-- A server given more connections gets more at the next set-up.
SELECT format('ALTER ROLE %I CONNECTION LIMIT %s', ROLE_NAME,
              GREATEST(1, (current_setting('max_connections')::INTEGER
                           - current_setting('superuser_reserved_connections')::INTEGER - 10) / 2))
  FROM SECURE.ZZ_PASSWORD_LINK
\gexec
