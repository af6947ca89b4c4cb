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

-- Every PR_ and FN_ function belongs to the owner role, so none runs as the superuser
-- that set the database up and the client can replace none.
SELECT format('ALTER FUNCTION %s OWNER TO %I', P.oid::regprocedure, :'owner_role')
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname IN ('public', 'secure') AND P.proname ~* '^(pr|fn)_'
\gexec
-- Procedures write, so they run as the owner; an FN_ declared SECURITY DEFINER (it
-- reaches a secret) keeps it. Both get the pinned path.
SELECT format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = public, oracle, pg_temp'
              , P.oid::regprocedure)
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname = 'public' AND (P.proname ~* '^pr_' OR (P.proname ~* '^fn_' AND P.prosecdef))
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
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA public TO :"client_role";

-- Helpers that only procedures call: a client key taken or a payment number drawn
-- outside a save is a side door past the procedure's checks, and an identity number in
-- the clear (FN_ZA010MS_06), a card number in the clear (FN_ZA010MS_CARD), a cipher's key
-- or a ciphertext made to order (FN_ZA010MS_SEAL, FN_ZA010MS_05, FN_ZA010MS_03, which no
-- screen calls: the procedures encipher what the screens send) the server's alone.
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname = 'public' AND UPPER(P.proname) IN ('FN_CLIENT_KEY_USE', 'FN_DZD000_NEXT_PAY_SEQ', 'FN_ZA010MS_06',
                                                        'FN_ZA010MS_SEAL', 'FN_ZA010MS_KEY', 'FN_ZA010MS_OPEN',
                                                        'FN_ZA010MS_CARD', 'FN_ZA010MS_05', 'FN_ZA010MS_KEEP',
                                                        'FN_ZA010MS_03',
                                                        'FN_DX090QU_TAKE', 'FN_DAH170_MOBILE')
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

-- The workstations share one login, and a session may signal the sessions of its own
-- role: no workstation may cancel or end another's. (tools/db-setup does the same in
-- every other database of the cluster.)
SELECT format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC, %I', P.oid::regprocedure, :'client_role')
  FROM pg_proc P
 WHERE P.pronamespace = 'pg_catalog'::regnamespace AND P.proname IN ('pg_terminate_backend', 'pg_cancel_backend')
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

-- Session settings of the client's role (the whole cluster): a forgotten transaction or
-- a queue on a locked row ends instead of holding every workstation, and no password
-- given to a procedure reaches the server log through a logged parameter.
SELECT format('ALTER ROLE %I SET lock_timeout = %L', :'client_role', '10s') \gexec
-- No statement of the program runs near 5 minutes: the longest are single reports and
-- searches over a year of a 2,000-room resort (a closing-report group, a year of a sales
-- inquiry: seconds each in bench_closingreports and bench_salesyear), the posting
-- and the day close run as many short statements (a hundred postings per round trip),
-- and the password check waits 3 s at most. A statement past it is a runaway (or one
-- holding the others up); the SQL console sets a shorter limit of its own.
SELECT format('ALTER ROLE %I SET statement_timeout = %L', :'client_role', '5min') \gexec
SELECT format('ALTER ROLE %I SET idle_in_transaction_session_timeout = %L', :'client_role', '10min') \gexec
-- No just-in-time compilation: the server compiles every statement it costs above
-- jit_above_cost, at 0.3 to 1 s each, and the program's statements are many and run once
-- per search (the closing reports of one date took 4.4 s with it and 1.8 s without, a
-- past date's in-house credit 957 ms and 61 ms).
SELECT format('ALTER ROLE %I SET jit = off', :'client_role') \gexec
-- Sorts and hashes in memory up to 16 MB each (the server's default is 4 MB): the longest
-- lists of a search sort in memory instead of on disk (a month's cash flow of a
-- 2,000-room resort, 43,400 lines, sorts 7.6 MB and then 9.3 MB; a year's foreign guests
-- 25,570 stays, 3 MB), while a workstation runs one statement at a time, so tens of
-- them stay within a few hundred megabytes of the server's memory.
SELECT format('ALTER ROLE %I SET work_mem = %L', :'client_role', '16MB') \gexec
-- A hash may take hash_mem_multiplier times work_mem: the server's default (2), held like
-- the others.
SELECT format('ALTER ROLE %I SET hash_mem_multiplier = 2', :'client_role') \gexec
-- Temporary files of one session, 1 GB at most (a month's cash flow of a 2,000-room
-- resort sorts 9.3 MB in memory; a runaway sort or join stops here instead of filling the
-- server's disk). Only a superuser may change it, so no session lifts it.
SELECT format('ALTER ROLE %I SET temp_file_limit = %L', :'client_role', '1GB') \gexec
-- Every limit above is a default the session may change with SET: FN_ZZ_WRITE_OPEN refuses
-- every write of a session that lifted one (FN_ZZ_SESSION_LIFTED reads them from here).
-- Sessions: the workstations' role takes at most half of the server's connections less a
-- reserve (143 of 300), so the counting role's link (one per session that checked a
-- password), the messaging account and the administrator always find a slot, however many
-- sessions the shared login opens. A server given more connections gets more at the next
-- set-up.
SELECT format('ALTER ROLE %I CONNECTION LIMIT %s', :'client_role',
              GREATEST(1, (current_setting('max_connections')::INTEGER
                           - current_setting('superuser_reserved_connections')::INTEGER - 10) / 2)) \gexec
SELECT format('ALTER ROLE %I CONNECTION LIMIT %s', ROLE_NAME,
              GREATEST(1, (current_setting('max_connections')::INTEGER
                           - current_setting('superuser_reserved_connections')::INTEGER - 10) / 2))
  FROM SECURE.ZZ_PASSWORD_LINK
\gexec
SELECT format('ALTER ROLE %I SET log_parameter_max_length = 0', :'client_role') \gexec
SELECT format('ALTER ROLE %I SET log_parameter_max_length_on_error = 0', :'client_role') \gexec
