-- Enciphered personal data (identity numbers, telephones, home addresses): pgcrypto's
-- symmetric cipher under the server's PERSONAL secret, stored as "ENC1:" followed by
-- base64. Values without the prefix are plain (older rows, tables that keep the
-- column as typed) and pass through unchanged.

-- Enciphers a value for storage. The procedures that write personal data call it;
-- an empty value or one already enciphered is returned as it is.
CREATE OR REPLACE FUNCTION FN_ZA010MS_03(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF AVALUE IS NULL OR AVALUE = '' OR AVALUE LIKE 'ENC1:%' THEN
        RETURN AVALUE;
    END IF;
    -- The key is random, so no key stretching is needed (s2k-mode 1).
    RETURN 'ENC1:' || translate(encode(
        pgp_sym_encrypt(AVALUE, encode(SECURE.FN_SECRET('PERSONAL'), 'hex'),
                        'cipher-algo=aes256, s2k-mode=1'),
        'base64'), E'\n', '');
END;
$$;

-- The plain text of a stored personal-data value. A value that cannot be deciphered
-- reads as NULL, so one damaged row never breaks a whole list.
CREATE OR REPLACE FUNCTION FN_ZA010MS_04(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF AVALUE IS NULL OR AVALUE NOT LIKE 'ENC1:%' THEN
        RETURN AVALUE;
    END IF;
    BEGIN
        RETURN pgp_sym_decrypt(decode(substr(AVALUE, 6), 'base64'),
                               encode(SECURE.FN_SECRET('PERSONAL'), 'hex'));
    EXCEPTION WHEN data_exception OR external_routine_invocation_exception THEN
        RETURN NULL;
    END;
END;
$$;
