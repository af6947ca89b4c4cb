-- Session defaults of the database and the client's role. Runs first, every time.
CREATE EXTENSION IF NOT EXISTS orafce;
CREATE EXTENSION IF NOT EXISTS pgcrypto;

ALTER DATABASE :"dbname" SET search_path = public, oracle;
ALTER DATABASE :"dbname" SET timezone = 'Asia/Seoul';
ALTER DATABASE :"dbname" SET orafce.nls_date_format = 'YYYYMMDD';
SET search_path = public, oracle;
SET orafce.nls_date_format = 'YYYYMMDD';

SELECT format('CREATE ROLE %I LOGIN PASSWORD %L', :'client_role', :'client_password')
 WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'client_role')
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

-- Every PR_ and FN_ function is dropped here and created again from the files, so a
-- changed signature never leaves its old overload behind.
SELECT format('DROP FUNCTION %s', P.oid::regprocedure)
  FROM pg_proc P JOIN pg_namespace N ON N.oid = P.pronamespace
 WHERE N.nspname IN ('public', 'secure') AND P.proname ~* '^(pr|fn)_'
\gexec
