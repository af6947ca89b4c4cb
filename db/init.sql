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
