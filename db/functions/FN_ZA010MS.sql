-- Enciphered personal data (telephones, home addresses): pgcrypto's symmetric cipher
-- under the server's PERSONAL secret, stored as "ENC1:" followed by base64. Values
-- without the prefix are plain (older rows, tables that keep the column as typed) and
-- pass through unchanged. Identity numbers are enciphered apart ("ENC2:", below): the
-- workstations read them masked only.

-- The cipher itself: APREFIX ("ENC1:" or "ENC2:") and base64 of the value under the
-- PERSONAL secret, an identity number's with a key of its own. Server-side only.
CREATE OR REPLACE FUNCTION FN_ZA010MS_SEAL(AVALUE TEXT, APREFIX TEXT) RETURNS TEXT
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
    -- The key is random, so no key stretching is needed (s2k-mode 1).
    SELECT APREFIX || translate(encode(
        pgp_sym_encrypt(AVALUE, encode(SECURE.FN_SECRET('PERSONAL'), 'hex')
                                    || CASE WHEN APREFIX = 'ENC2:' THEN ':ID' ELSE '' END,
                        'cipher-algo=aes256, s2k-mode=1'),
        'base64'), E'\n', '')
$$;

-- Enciphers a value for storage. The procedures that write personal data call it;
-- an empty value or one already enciphered is returned as it is.
CREATE OR REPLACE FUNCTION FN_ZA010MS_03(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF AVALUE IS NULL OR AVALUE = '' OR AVALUE LIKE 'ENC1:%' OR AVALUE LIKE 'ENC2:%' THEN
        RETURN AVALUE;
    END IF;
    RETURN FN_ZA010MS_SEAL(AVALUE, 'ENC1:');
END;
$$;

-- The plain text of a stored personal-data value; an identity number only masked (its
-- first seven characters, the rest as "******"). A value that cannot be deciphered
-- reads as NULL, so one damaged row never breaks a whole list.
CREATE OR REPLACE FUNCTION FN_ZA010MS_04(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_PLAIN TEXT := FN_ZA010MS_06(AVALUE);
BEGIN
    IF AVALUE LIKE 'ENC2:%' AND length(V_PLAIN) > 7 THEN
        RETURN substr(V_PLAIN, 1, 7) || '******';
    END IF;
    RETURN V_PLAIN;
END;
$$;

-- Identity numbers (resident and business registration numbers): enciphered under a key
-- of their own, so no ciphertext of one deciphers through FN_ZA010MS_04 in the clear.
-- A plain value or one of the general cipher is enciphered anew; an empty one or one
-- already in this form is returned as it is.
CREATE OR REPLACE FUNCTION FN_ZA010MS_05(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_PLAIN TEXT := FN_ZA010MS_06(AVALUE);
BEGIN
    IF AVALUE IS NULL OR AVALUE = '' OR AVALUE LIKE 'ENC2:%' THEN
        RETURN AVALUE;
    END IF;
    IF V_PLAIN IS NULL THEN
        RETURN AVALUE; -- damaged: kept as it was, never turned into something else
    END IF;
    RETURN FN_ZA010MS_SEAL(V_PLAIN, 'ENC2:');
END;
$$;

-- The clear text of a stored value, an identity number's too: for the server's own use
-- only, the workstations' role may not call it (grants.sql). Values without a prefix
-- pass through; one that cannot be deciphered reads as NULL.
CREATE OR REPLACE FUNCTION FN_ZA010MS_06(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF AVALUE IS NULL OR (AVALUE NOT LIKE 'ENC1:%' AND AVALUE NOT LIKE 'ENC2:%') THEN
        RETURN AVALUE;
    END IF;
    BEGIN
        RETURN pgp_sym_decrypt(decode(substr(AVALUE, 6), 'base64'),
                               encode(SECURE.FN_SECRET('PERSONAL'), 'hex')
                                   || CASE WHEN AVALUE LIKE 'ENC2:%' THEN ':ID' ELSE '' END);
    EXCEPTION WHEN data_exception OR external_routine_invocation_exception THEN
        RETURN NULL;
    END;
END;
$$;

-- Every identity-number column holds the identity cipher, whoever writes it: a value
-- written in the clear or in the general cipher is enciphered again, and a masked number
-- as a screen shows it ("******" at its end) keeps the number stored.
CREATE OR REPLACE FUNCTION TG_ZA010MS_ID() RETURNS TRIGGER
LANGUAGE plpgsql
AS $$
DECLARE
    V_COL   TEXT;
    V_VALUE TEXT;
    V_SET   JSONB := '{}';
BEGIN
    FOREACH V_COL IN ARRAY TG_ARGV LOOP
        V_VALUE := to_jsonb(NEW) ->> V_COL;
        IF TG_OP = 'UPDATE' AND V_VALUE LIKE '%******' THEN
            V_SET := V_SET || jsonb_build_object(V_COL, to_jsonb(OLD) ->> V_COL);
        ELSIF V_VALUE <> '' AND V_VALUE NOT LIKE 'ENC2:%' THEN
            V_SET := V_SET || jsonb_build_object(V_COL, FN_ZA010MS_05(V_VALUE));
        END IF;
    END LOOP;
    IF V_SET <> '{}' THEN
        NEW := jsonb_populate_record(NEW, V_SET);
    END IF;
    RETURN NEW;
END;
$$;

DO $$
DECLARE
    V_COLS CONSTANT TEXT[][] := ARRAY[['dz040ms', 'id_no', ''], ['bb010ms', 'id_no', 'delegate_id_no'],
                                      ['ba020ms', 'id_no', ''], ['da010ms', 'id_no', ''],
                                      ['ca010ms', 'guest_id_no', '']];
    V_TABLE TEXT;
    V_LIST  TEXT[];
    I       INTEGER;
BEGIN
    FOR I IN 1 .. array_length(V_COLS, 1) LOOP
        V_TABLE := V_COLS[I][1];
        V_LIST := array_remove(ARRAY[V_COLS[I][2], V_COLS[I][3]], '');
        EXECUTE format('CREATE OR REPLACE TRIGGER TG_ZA010MS_ID BEFORE INSERT OR UPDATE OF %s ON %I'
                       ' FOR EACH ROW EXECUTE FUNCTION TG_ZA010MS_ID(%s)',
                       array_to_string(V_LIST, ', '), V_TABLE,
                       (SELECT string_agg(quote_literal(C), ', ') FROM unnest(V_LIST) AS C));
        -- rows stored before: into the identity cipher (the trigger does it)
        EXECUTE format('UPDATE %I SET %s WHERE %s', V_TABLE,
                       (SELECT string_agg(format('%1$I = %1$I', C), ', ') FROM unnest(V_LIST) AS C),
                       (SELECT string_agg(format('(%1$I <> '''' AND %1$I NOT LIKE ''ENC2:%%'')', C), ' OR ')
                          FROM unnest(V_LIST) AS C));
    END LOOP;
END;
$$;
