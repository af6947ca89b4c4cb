-- The server's secrets and the password hash. Both live in schema SECURE, which the
-- client's role cannot use: only the SECURITY DEFINER functions of this folder reach
-- them, and none of those returns a key, a hash or a password.

CREATE OR REPLACE FUNCTION SECURE.FN_SECRET(ASECRET_ID TEXT) RETURNS BYTEA
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_KEY BYTEA;
BEGIN
    SELECT SECRET_KEY INTO V_KEY FROM SECURE.ZZ_SECRET WHERE SECRET_ID = ASECRET_ID;
    -- A missing key must stop the caller; a NULL key would hash or encipher to NULL.
    IF V_KEY IS NULL THEN
        RAISE EXCEPTION 'server secret % is missing', ASECRET_ID;
    END IF;
    RETURN V_KEY;
END;
$$;

-- Keyed hash (HMAC-SHA-256, hex) of a room-management password, exactly as typed.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_HASH(APASSWORD TEXT) RETURNS VARCHAR
LANGUAGE sql STABLE STRICT
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT encode(hmac(convert_to(APASSWORD, 'UTF8'), SECURE.FN_SECRET('PASSWORD'), 'sha256'), 'hex')
$$;

REVOKE ALL ON FUNCTION SECURE.FN_SECRET(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_HASH(TEXT) FROM PUBLIC;

-- Wrong passwords, counted per client address as the server sees it (never one the
-- client sends; every Unix-socket connection is one local key) and per day. The
-- counter is not reset by a right password, or one clerk's own password would wipe a
-- guesser's count.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_CLIENT_KEY() RETURNS TEXT
LANGUAGE sql STABLE
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT COALESCE(host(inet_client_addr()), 'local')
$$;

-- Every comparison of a password is counted before it is made, through a session of
-- its own (dblink, as the counting role of SECURE.ZZ_PASSWORD_LINK): the count is
-- committed the moment it is made, so no caller takes it back, neither by rolling back,
-- nor by a statement timeout, nor in a read-only transaction. A right password then
-- takes its own attempt back (FN_PASSWORD_PASSED); a wrong one leaves it
-- (FN_PASSWORD_FAILED). The caller's session holds no lock on the count while it
-- waits. A session keeps its link after a right password, for its next check (the
-- counting role ends a link idle for 10 minutes; one found gone is made again), and
-- loses it with a wrong one.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_LINK() RETURNS TEXT
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_LINK CONSTANT TEXT := 'zz_password_count';
    V_ROW  SECURE.ZZ_PASSWORD_LINK%ROWTYPE;
BEGIN
    IF V_LINK = ANY (COALESCE(SECURE.dblink_get_connections(), '{}')) THEN
        RETURN V_LINK;
    END IF;
    SELECT * INTO V_ROW FROM SECURE.ZZ_PASSWORD_LINK WHERE LINK_ID = 1;
    IF V_ROW.ROLE_NAME IS NULL OR V_ROW.LINK_PORT IS NULL THEN
        RAISE EXCEPTION 'the password count link is not set up';
    END IF;
    PERFORM SECURE.dblink_connect(V_LINK, format(
        'host=%s port=%s dbname=%s user=%s password=%s application_name=password_count connect_timeout=10',
        SECURE.FN_CONNINFO_VALUE(COALESCE(V_ROW.LINK_HOST, 'localhost')), SECURE.FN_CONNINFO_VALUE(V_ROW.LINK_PORT),
        SECURE.FN_CONNINFO_VALUE(current_database()), SECURE.FN_CONNINFO_VALUE(V_ROW.ROLE_NAME),
        SECURE.FN_CONNINFO_VALUE(V_ROW.ROLE_PASSWORD)));
    RETURN V_LINK;
END;
$$;

-- Closes the calling session's link, if it has one.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_UNLINK() RETURNS VOID
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF 'zz_password_count' = ANY (COALESCE(SECURE.dblink_get_connections(), '{}')) THEN
        PERFORM SECURE.dblink_disconnect('zz_password_count');
    END IF;
END;
$$;

-- A value of a libpq connection string, quoted.
CREATE OR REPLACE FUNCTION SECURE.FN_CONNINFO_VALUE(AVALUE TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE STRICT
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT '''' || replace(replace(AVALUE, '\', '\\'), '''', '\''') || ''''
$$;

-- The key a user's own count is kept under, beside the addresses' (an address or 'local'
-- never starts so).
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_USER_KEY(AEMP_NO TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE STRICT
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT 'EMP:' || AEMP_NO
$$;

-- The value of the one row and column a statement answers through the link (NULL for no
-- row): written there in a transaction of its own, so no caller takes it back.
CREATE OR REPLACE FUNCTION SECURE.FN_LINK_VALUE(ASQL TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_VALUE TEXT;
BEGIN
    FOR V_TRY IN 1 .. 2 LOOP
        BEGIN
            SELECT T.V INTO V_VALUE FROM SECURE.dblink(SECURE.FN_PASSWORD_LINK(), ASQL) AS T(V TEXT);
            RETURN V_VALUE;
        EXCEPTION WHEN OTHERS THEN
            -- a kept link the server has ended since: once more on a new one
            PERFORM SECURE.FN_PASSWORD_UNLINK();
            IF V_TRY = 2 THEN
                RAISE;
            END IF;
        END;
    END LOOP;
END;
$$;

-- Counts one attempt under a key for the day through the link, unless the day's limit
-- (255) was reached: the count after it, the day, and whether it was counted.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_COUNT(
    AKEY TEXT, OUT FAIL_CNT INTEGER, OUT FAIL_DATE DATE, OUT COUNTED BOOLEAN)
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_ROW JSON := SECURE.FN_LINK_VALUE(format(
        'WITH C AS (INSERT INTO SECURE.ZZ_PASSWORD_FAIL AS F (CLIENT_KEY, FAIL_DATE, FAIL_CNT, LAST_FAIL)'
        ' VALUES (%1$L, CURRENT_DATE, 1, LOCALTIMESTAMP(0))'
        ' ON CONFLICT (CLIENT_KEY, FAIL_DATE) DO UPDATE'
        ' SET FAIL_CNT = F.FAIL_CNT + 1, LAST_FAIL = LOCALTIMESTAMP(0) WHERE F.FAIL_CNT < 255'
        ' RETURNING F.FAIL_CNT, F.FAIL_DATE)'
        ' SELECT row_to_json(R) FROM (SELECT FAIL_CNT, FAIL_DATE, TRUE AS COUNTED FROM C'
        ' UNION ALL SELECT FAIL_CNT, FAIL_DATE, FALSE FROM SECURE.ZZ_PASSWORD_FAIL'
        ' WHERE CLIENT_KEY = %1$L AND FAIL_DATE = CURRENT_DATE AND NOT EXISTS (SELECT 1 FROM C)) R',
        AKEY));
BEGIN
    FAIL_CNT := CAST(V_ROW->>'fail_cnt' AS INTEGER);
    FAIL_DATE := CAST(V_ROW->>'fail_date' AS DATE);
    COUNTED := CAST(V_ROW->>'counted' AS BOOLEAN);
END;
$$;

-- Counts one number drawn by AEMP_NO from the counter ASEQ_KIND and answers his draws of
-- it in this minute and the one before, this one included. Counted through the link, so
-- a draw whose transaction is rolled back (its number is used all the same) counts too.
CREATE OR REPLACE FUNCTION SECURE.FN_DRAW_COUNT(AEMP_NO TEXT, ASEQ_KIND TEXT) RETURNS INTEGER
LANGUAGE sql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT CAST(SECURE.FN_LINK_VALUE(format(
        'WITH O AS (DELETE FROM SECURE.ZZ_DRAW_COUNT WHERE DRAW_MINUTE < LOCALTIMESTAMP - INTERVAL ''1 day''),'
        ' C AS (INSERT INTO SECURE.ZZ_DRAW_COUNT AS D (EMP_NO, SEQ_KIND, DRAW_MINUTE, DRAW_CNT)'
        ' VALUES (%1$L, %2$L, date_trunc(''minute'', LOCALTIMESTAMP), 1)'
        ' ON CONFLICT (EMP_NO, SEQ_KIND, DRAW_MINUTE) DO UPDATE SET DRAW_CNT = D.DRAW_CNT + 1)'
        ' SELECT CAST(COALESCE(SUM(DRAW_CNT), 0) + 1 AS TEXT) FROM SECURE.ZZ_DRAW_COUNT'
        ' WHERE EMP_NO = %1$L AND SEQ_KIND = %2$L'
        ' AND DRAW_MINUTE >= date_trunc(''minute'', LOCALTIMESTAMP) - INTERVAL ''1 minute''',
        COALESCE(AEMP_NO, '-'), ASEQ_KIND)) AS INTEGER)
$$;

-- Counts one password attempt of the caller's address for the day and, when the check
-- knows whose password it compares (AEMP_NO: a user named by the caller, or the asker of
-- a question about passwords), one of that user too; unless a day's limit (255) was
-- reached, waits 0.2 seconds for each wrong one counted before it on either (at most 3
-- seconds), before the caller compares anything; returns the day it counted on. Past
-- either limit every check is refused, the right password too, with the count the
-- operator popup shows; the user's budget holds however many addresses guess. A
-- procedure that holds locks when it compares passes AWAIT = false: its attempt is
-- counted, but nobody waits for its lock.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_ATTEMPT(AWAIT BOOLEAN DEFAULT TRUE, AEMP_NO TEXT DEFAULT NULL)
RETURNS DATE
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_CNT     INTEGER;
    V_DAY     DATE;
    V_COUNTED BOOLEAN;
    V_USER    INTEGER;
    V_PASSED  BOOLEAN;
BEGIN
    SELECT C.FAIL_CNT, C.FAIL_DATE, C.COUNTED INTO V_CNT, V_DAY, V_COUNTED
      FROM SECURE.FN_PASSWORD_COUNT(SECURE.FN_PASSWORD_CLIENT_KEY()) C;
    IF V_COUNTED AND NULLIF(AEMP_NO, '') IS NOT NULL THEN
        -- the address's attempt stands whatever the user's count answers
        SELECT C.FAIL_CNT, C.COUNTED INTO V_USER, V_PASSED
          FROM SECURE.FN_PASSWORD_COUNT(SECURE.FN_PASSWORD_USER_KEY(AEMP_NO)) C;
        V_CNT := CASE WHEN V_PASSED THEN GREATEST(V_CNT, V_USER) ELSE V_USER END;
        V_COUNTED := V_PASSED;
    END IF;
    IF NOT V_COUNTED THEN
        PERFORM SECURE.FN_PASSWORD_UNLINK();
        PERFORM pg_sleep(3);
        RAISE EXCEPTION USING MESSAGE =
            '비밀번호를 다시 확인하여 주십시요.' || chr(13) || chr(13) || '비밀번호' || V_CNT || '회 오류';
    END IF;
    IF AWAIT THEN
        PERFORM pg_sleep(LEAST(0.2 * (V_CNT - 1), 3));
    END IF;
    RETURN V_DAY;
END;
$$;

-- The password compared after FN_PASSWORD_ATTEMPT was right: its attempt is taken back,
-- the address's and the user's it counted for (so a clerk's own password neither raises
-- nor lowers the count of a guesser at his address); the session keeps its link.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_PASSED(ADAY DATE, AEMP_NO TEXT DEFAULT NULL) RETURNS VOID
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_SQL TEXT := format('UPDATE SECURE.ZZ_PASSWORD_FAIL SET FAIL_CNT = FAIL_CNT - 1'
                         ' WHERE CLIENT_KEY IN (%L, %L) AND FAIL_DATE = %L AND FAIL_CNT > 0',
                         SECURE.FN_PASSWORD_CLIENT_KEY(),
                         SECURE.FN_PASSWORD_USER_KEY(NULLIF(AEMP_NO, '')), ADAY);
BEGIN
    FOR V_TRY IN 1 .. 2 LOOP
        BEGIN
            PERFORM SECURE.dblink_exec(SECURE.FN_PASSWORD_LINK(), V_SQL);
            EXIT;
        EXCEPTION WHEN OTHERS THEN
            PERFORM SECURE.FN_PASSWORD_UNLINK();
            IF V_TRY = 2 THEN
                RAISE;
            END IF;
        END;
    END LOOP;
END;
$$;

-- The password compared after FN_PASSWORD_ATTEMPT was wrong: its attempt stays counted,
-- and the session's next check opens a new link.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_FAILED() RETURNS VOID
LANGUAGE sql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT SECURE.FN_PASSWORD_UNLINK()
$$;

-- An administrator's release (the users screen): the day's count of an address or of a
-- user starts again. Returns whether there was one to release.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_RELEASE(AKEY TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    DELETE FROM SECURE.ZZ_PASSWORD_FAIL WHERE CLIENT_KEY = AKEY AND FAIL_DATE = CURRENT_DATE AND FAIL_CNT > 0;
    RETURN FOUND;
END;
$$;

REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_CLIENT_KEY() FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_LINK() FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_UNLINK() FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_CONNINFO_VALUE(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_USER_KEY(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_LINK_VALUE(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_COUNT(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_DRAW_COUNT(TEXT, TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_ATTEMPT(BOOLEAN, TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_PASSED(DATE, TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_FAILED() FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_RELEASE(TEXT) FROM PUBLIC;
