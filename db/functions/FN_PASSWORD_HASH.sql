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

-- Refuses every password check once the day's count of the caller's address reached
-- the limit, with the count the operator popup shows.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_GUARD() RETURNS VOID
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_CNT INTEGER;
BEGIN
    SELECT FAIL_CNT INTO V_CNT FROM SECURE.ZZ_PASSWORD_FAIL
     WHERE CLIENT_KEY = SECURE.FN_PASSWORD_CLIENT_KEY() AND FAIL_DATE = CURRENT_DATE;
    IF V_CNT >= 255 THEN
        PERFORM pg_sleep(3);
        RAISE EXCEPTION USING MESSAGE =
            '비밀번호를 다시 확인하여 주십시요.' || chr(13) || chr(13) || '비밀번호' || V_CNT || '회 오류';
    END IF;
END;
$$;

-- Counts one wrong password and waits 0.2 seconds more for each of the day's (at most
-- 3 seconds), so guessing is slow even for a caller that rolls its count back.
CREATE OR REPLACE FUNCTION SECURE.FN_PASSWORD_FAILED() RETURNS INTEGER
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_CNT INTEGER;
BEGIN
    INSERT INTO SECURE.ZZ_PASSWORD_FAIL AS F (CLIENT_KEY, FAIL_DATE, FAIL_CNT, LAST_FAIL)
    VALUES (SECURE.FN_PASSWORD_CLIENT_KEY(), CURRENT_DATE, 1, LOCALTIMESTAMP(0))
    ON CONFLICT (CLIENT_KEY, FAIL_DATE)
    DO UPDATE SET FAIL_CNT = F.FAIL_CNT + 1, LAST_FAIL = LOCALTIMESTAMP(0)
    RETURNING FAIL_CNT INTO V_CNT;
    PERFORM pg_sleep(LEAST(0.2 * V_CNT, 3));
    RETURN V_CNT;
END;
$$;

REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_CLIENT_KEY() FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_GUARD() FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_FAILED() FROM PUBLIC;
