-- The server's secrets and the password hash. Both live in schema SECURE, which the
-- client's role cannot use: only the SECURITY DEFINER functions of this folder reach
-- them, and none of those returns a key, a hash or a password.

CREATE OR REPLACE FUNCTION SECURE.FN_SECRET(ASECRET_ID TEXT) RETURNS BYTEA
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, public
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
SET search_path = pg_catalog, public
AS $$
    SELECT encode(hmac(convert_to(APASSWORD, 'UTF8'), SECURE.FN_SECRET('PASSWORD'), 'sha256'), 'hex')
$$;

REVOKE ALL ON FUNCTION SECURE.FN_SECRET(TEXT) FROM PUBLIC;
REVOKE ALL ON FUNCTION SECURE.FN_PASSWORD_HASH(TEXT) FROM PUBLIC;
