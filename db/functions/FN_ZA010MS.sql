-- Enciphered personal data (telephones, home addresses): pgcrypto's symmetric cipher
-- under a server secret, stored as a five-character prefix ("ENC1:" ...) followed by
-- base64. Values without a prefix are plain (tables that keep the column as typed) and
-- pass through unchanged. The prefix names the kind of data, and each kind has a key of
-- its own, so a ciphertext deciphers only as what it is:
--   ENC1: guests', members', bookers' and cars' telephones and addresses, and the
--         numbers the package coupons go to (PERSONAL key)
--   ENC2: identity numbers (resident and business registration numbers): read masked only
--   ENC3: card numbers and cash-receipt identifications (CARD key): no function the
--         workstations may call deciphers them
--   ENC4: the lost-and-found receivers' telephones and addresses
--   ENC5: the maids' telephones
--   ENC6: the text-message queue's destinations and texts: read by the messaging side
--         alone (FN_DX090QU_TAKE), masked for everyone else
--   ENC7: the staff room requests' mobile numbers
-- Who reads a kind whole is ZA010WH: a confirmed operator holding one of its programs.
-- Anyone else reads it masked (FN_ZA010MS_MASK).

-- The key of a kind; server-side only.
CREATE OR REPLACE FUNCTION FN_ZA010MS_KEY(APREFIX TEXT) RETURNS TEXT
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT CASE APREFIX
               WHEN 'ENC3:' THEN encode(SECURE.FN_SECRET('CARD'), 'hex')
               ELSE encode(SECURE.FN_SECRET('PERSONAL'), 'hex')
                    || CASE APREFIX WHEN 'ENC2:' THEN ':ID' WHEN 'ENC4:' THEN ':LF' WHEN 'ENC5:' THEN ':MAID'
                                    WHEN 'ENC6:' THEN ':MSG' WHEN 'ENC7:' THEN ':STAFF'
                                    ELSE '' END
           END
$$;

-- The cipher itself: APREFIX and base64 of the value under the kind's key. Server-side only.
CREATE OR REPLACE FUNCTION FN_ZA010MS_SEAL(AVALUE TEXT, APREFIX TEXT) RETURNS TEXT
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
    -- The key is random, so no key stretching is needed (s2k-mode 1).
    SELECT APREFIX || translate(encode(
        pgp_sym_encrypt(AVALUE, FN_ZA010MS_KEY(APREFIX), 'cipher-algo=aes256, s2k-mode=1'),
        'base64'), E'\n', '')
$$;

-- The clear text of a stored value of any kind but a card's (ACARD false) or of a card
-- number's (ACARD true): for the server's own use only, the workstations' role may not
-- call it (grants.sql). A value without a prefix passes through; one that cannot be
-- deciphered reads as NULL, so one damaged row never breaks a whole list.
CREATE OR REPLACE FUNCTION FN_ZA010MS_OPEN(AVALUE TEXT, ACARD BOOLEAN) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_PREFIX TEXT := CASE WHEN AVALUE ~ '^ENC[1-7]:' THEN SUBSTR(AVALUE, 1, 5) END;
BEGIN
    IF AVALUE IS NULL OR V_PREFIX IS NULL THEN
        RETURN AVALUE;
    END IF;
    IF (V_PREFIX = 'ENC3:') <> ACARD THEN
        RETURN NULL;
    END IF;
    BEGIN
        RETURN pgp_sym_decrypt(decode(substr(AVALUE, 6), 'base64'), FN_ZA010MS_KEY(V_PREFIX));
    EXCEPTION WHEN data_exception OR external_routine_invocation_exception THEN
        RETURN NULL;
    END;
END;
$$;

-- Enciphers a value for storage. The procedures that write personal data call it;
-- an empty value or one already enciphered is returned as it is. (The triggers below
-- turn it into its column's kind.)
CREATE OR REPLACE FUNCTION FN_ZA010MS_03(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
BEGIN
    IF AVALUE IS NULL OR AVALUE = '' OR AVALUE ~ '^ENC[1-7]:' THEN
        RETURN AVALUE;
    END IF;
    RETURN FN_ZA010MS_SEAL(AVALUE, 'ENC1:');
END;
$$;

-- A value a screen sent for storage, enciphered: a masked one (with "*", as a screen
-- shows it to a clerk who may not read it whole) stands for the stored value it was
-- taken from, the first of ACANDIDATES (stored values, the copy's sources) that shows
-- as that mask; a mask of none of them stores nothing rather than the mask.
CREATE OR REPLACE FUNCTION FN_ZA010MS_KEEP(AVALUE TEXT, ACANDIDATES TEXT[]) RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_CANDIDATE TEXT;
BEGIN
    IF AVALUE IS NULL OR AVALUE NOT LIKE '%*%' OR AVALUE ~ '^ENC[1-7]:' THEN
        RETURN FN_ZA010MS_03(AVALUE);
    END IF;
    FOREACH V_CANDIDATE IN ARRAY COALESCE(ACANDIDATES, '{}') LOOP
        IF V_CANDIDATE ~ '^ENC[14]:' AND FN_ZA010MS_MASK(FN_ZA010MS_OPEN(V_CANDIDATE, FALSE)) = AVALUE THEN
            RETURN V_CANDIDATE;
        END IF;
    END LOOP;
    RETURN NULL;
END;
$$;

-- The masked form of a telephone (every digit but the last four as "*") or of an
-- address or a text (its first word, then "******").
CREATE OR REPLACE FUNCTION FN_ZA010MS_MASK(APLAIN TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE
               WHEN APLAIN IS NULL OR APLAIN = '' THEN APLAIN
               WHEN APLAIN ~ '^[0-9 ()+*-]+$' THEN
                   regexp_replace(SUBSTR(APLAIN, 1, GREATEST(LENGTH(APLAIN) - 4, 0)), '[0-9]', '*', 'g')
                   || SUBSTR(APLAIN, GREATEST(LENGTH(APLAIN) - 3, 1))
               ELSE split_part(APLAIN, ' ', 1) || ' ******'
           END
$$;

-- Whether the session's confirmed operator reads a kind of data whole: he holds one of
-- the programs that show it (ZA010WH). Nobody confirmed reads nothing whole.
CREATE OR REPLACE FUNCTION FN_ZA010MS_WHOLE(APREFIX TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    V_EMP_NO VARCHAR(10) := FN_ZZ_OPERATOR();
BEGIN
    IF V_EMP_NO IS NULL THEN
        RETURN FALSE;
    END IF;
    RETURN EXISTS (SELECT 1 FROM ZA010WH W
                    WHERE W.CIPHER_KIND = SUBSTR(APREFIX, 1, 4) AND FN_ZA140MS_HOLDS(V_EMP_NO, W.PROGRAM_ID));
END;
$$;

-- The shown form of a stored personal-data value: whole for an operator confirmed on the
-- session who holds a program that shows its kind whole, masked for everyone else; an
-- identity number only masked (its first seven characters, the rest as "******"); a
-- card number never (NULL). A value without a prefix is shown as stored.
CREATE OR REPLACE FUNCTION FN_ZA010MS_04(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_PLAIN TEXT := FN_ZA010MS_OPEN(AVALUE, FALSE);
BEGIN
    IF V_PLAIN IS NULL OR V_PLAIN = '' OR AVALUE !~ '^ENC[1-7]:' THEN
        RETURN V_PLAIN;
    END IF;
    IF AVALUE LIKE 'ENC2:%' THEN
        RETURN CASE WHEN length(V_PLAIN) > 7 THEN substr(V_PLAIN, 1, 7) || '******' ELSE V_PLAIN END;
    END IF;
    IF FN_ZA010MS_WHOLE(SUBSTR(AVALUE, 1, 5)) THEN
        RETURN V_PLAIN;
    END IF;
    RETURN FN_ZA010MS_MASK(V_PLAIN);
END;
$$;

-- Identity numbers (resident and business registration numbers): enciphered under a key
-- of their own, so no ciphertext of one deciphers through FN_ZA010MS_04 in the clear.
-- A plain value or one of the general cipher is enciphered anew; an empty one or one
-- already in this form is returned as it is. Server-side only: a ciphertext of another
-- kind turned into this one would show its first characters.
CREATE OR REPLACE FUNCTION FN_ZA010MS_05(AVALUE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
DECLARE
    V_PLAIN TEXT;
BEGIN
    IF AVALUE IS NULL OR AVALUE = '' OR AVALUE ~ '^ENC[2-7]:' THEN
        RETURN AVALUE; -- already one, or another kind: never turned into an identity number
    END IF;
    V_PLAIN := FN_ZA010MS_OPEN(AVALUE, FALSE);
    IF V_PLAIN IS NULL THEN
        RETURN AVALUE; -- damaged: kept as it was, never turned into something else
    END IF;
    RETURN FN_ZA010MS_SEAL(V_PLAIN, 'ENC2:');
END;
$$;

-- The clear text of a stored value, an identity number's too (not a card number's): for
-- the server's own use only, the workstations' role may not call it (grants.sql).
CREATE OR REPLACE FUNCTION FN_ZA010MS_06(AVALUE TEXT) RETURNS TEXT
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT FN_ZA010MS_OPEN(AVALUE, FALSE)
$$;

-- Card numbers and cash-receipt identifications: the clear text of a stored one, for
-- the cancellation procedures only (grants.sql keeps it from the workstations).
CREATE OR REPLACE FUNCTION FN_ZA010MS_CARD(AVALUE TEXT) RETURNS TEXT
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT CASE WHEN AVALUE LIKE 'ENC1:%' THEN FN_ZA010MS_OPEN(AVALUE, FALSE)  -- written before its key
                ELSE FN_ZA010MS_OPEN(AVALUE, TRUE) END
$$;

-- Every column of a kind holds its kind's cipher, whoever writes it: a value written in
-- the clear is enciphered in the column's kind (TG_ARGV[0], its prefix), one already in
-- it is kept, and a ciphertext of any other kind is refused: turned into this kind it
-- would read whole through a column whose readers may not read the other (a maid's
-- identity number in a car's telephone). The procedures write clear text (or
-- FN_ZA010MS_03's general cipher into the general kind's columns). A masked value as a
-- screen shows it (with "*") sent back keeps the value stored. Rows stored before in
-- another kind are turned into theirs by the set-up below, not by a write.
CREATE OR REPLACE FUNCTION TG_ZA010MS_KIND() RETURNS TRIGGER
LANGUAGE plpgsql
AS $$
DECLARE
    V_KIND  TEXT := TG_ARGV[0];
    V_COL   TEXT;
    V_VALUE TEXT;
    V_OLD   TEXT;
    V_PLAIN TEXT;
    V_SET   JSONB := '{}';
    I       INTEGER;
BEGIN
    FOR I IN 1 .. TG_NARGS - 1 LOOP
        V_COL := TG_ARGV[I];
        V_VALUE := to_jsonb(NEW) ->> V_COL;
        V_OLD := CASE WHEN TG_OP = 'UPDATE' THEN to_jsonb(OLD) ->> V_COL END;
        IF V_VALUE IS NULL OR V_VALUE = '' OR V_VALUE IS NOT DISTINCT FROM V_OLD THEN
            CONTINUE;
        END IF;
        IF V_VALUE ~ '^ENC[1-7]:' AND V_VALUE NOT LIKE V_KIND || '%' THEN
            RAISE EXCEPTION '다른 종류의 암호문은 저장할 수 없습니다. (%)', V_COL;
        END IF;
        IF V_KIND = 'ENC3:' THEN
            IF V_VALUE NOT LIKE V_KIND || '%' THEN
                V_SET := V_SET || jsonb_build_object(V_COL, FN_ZA010MS_SEAL(V_VALUE, V_KIND));
            END IF;
            CONTINUE;
        END IF;
        V_PLAIN := CASE WHEN V_VALUE LIKE V_KIND || '%' THEN FN_ZA010MS_OPEN(V_VALUE, FALSE) ELSE V_VALUE END;
        IF V_PLAIN IS NULL THEN
            CONTINUE; -- damaged: kept as it is
        END IF;
        IF TG_OP = 'UPDATE' AND V_PLAIN LIKE '%*%' AND COALESCE(V_OLD, '') <> '' THEN
            V_SET := V_SET || jsonb_build_object(V_COL, V_OLD);
        ELSIF V_VALUE NOT LIKE V_KIND || '%' THEN
            V_SET := V_SET || jsonb_build_object(V_COL, FN_ZA010MS_SEAL(V_PLAIN, V_KIND));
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
    -- kind, table, its columns of that kind
    V_COLS CONSTANT TEXT[][] := ARRAY[
        ['ENC3:', 'ia030ms', 'card_no', '', '', '', ''],
        ['ENC3:', 'ia030dt', 'card_no', '', '', '', ''],
        ['ENC3:', 'ia035ms', 'card_no', '', '', '', ''],
        ['ENC4:', 'dg040ms', 'receive_tel', 'address1', 'address2', '', ''],
        ['ENC5:', 'dz040ms', 'tel_no', '', '', '', ''],
        ['ENC1:', 'da010ms', 'home_tel', 'mobile_tel', 'address1', 'address2', ''],
        ['ENC1:', 'ca010ms', 'guest_tel_no', 'mobile_no', 'cancel_tel_no', 'accept_tel_no', ''],
        ['ENC1:', 'ca022ms', 'tel_no', '', '', '', ''],
        ['ENC1:', 'ca022dt', 'tel_no', '', '', '', ''],
        ['ENC7:', 'ca070ms', 'emp_mobile_no', 'guest_mobile_no', '', '', ''],
        ['ENC6:', 'dx090qu', 'dest_phone', 'msg_txt', '', '', ''],
        ['ENC1:', 'bb010ms', 'home_tel', 'office_tel', 'mobile_tel', 'home_address1', 'home_address2'],
        ['ENC1:', 'da040ms', 'tel_no', '', '', '', ''],
        ['ENC1:', 'da010mh', 'home_tel', 'mobile_tel', 'address1', 'address2', ''],
        ['ENC1:', 'ba040ms', 'mobile_tel', '', '', '', ''],
        ['ENC1:', 'bj020ms', 'mobile_no', '', '', '', ''],
        ['ENC1:', 'bj021ms', 'mobile_no', '', '', '', ''],
        ['ENC1:', 'da091ms', 'mobile_no', '', '', '', ''],
        ['ENC1:', 'da092ms', 'mobile_no', '', '', '', '']];
    V_TABLE TEXT;
    V_LIST  TEXT[];
    V_WIDE  RECORD;
    I       INTEGER;
BEGIN
    -- columns kept as typed before they were enciphered are widened for the cipher
    FOR V_WIDE IN SELECT C.table_name, C.column_name FROM information_schema.columns C
                   WHERE C.table_schema = 'public' AND C.character_maximum_length < 500
                     AND (C.table_name, C.column_name) IN (('ca010ms', 'accept_tel_no'), ('ca022ms', 'tel_no'),
                                                           ('ca022dt', 'tel_no'), ('ca070ms', 'emp_mobile_no'),
                                                           ('ca070ms', 'guest_mobile_no'), ('dx090qu', 'dest_phone'),
                                                           ('dx090qu', 'msg_txt')) LOOP
        EXECUTE format('ALTER TABLE %I ALTER COLUMN %I TYPE TEXT', V_WIDE.table_name, V_WIDE.column_name);
    END LOOP;
    FOR I IN 1 .. array_length(V_COLS, 1) LOOP
        V_TABLE := V_COLS[I][2];
        V_LIST := ARRAY(SELECT C FROM unnest(V_COLS[I:I][3:7]) AS C WHERE C <> '');
        EXECUTE format('CREATE OR REPLACE TRIGGER TG_ZA010MS_KIND BEFORE INSERT OR UPDATE OF %s ON %I'
                       ' FOR EACH ROW EXECUTE FUNCTION TG_ZA010MS_KIND(%L, %s)',
                       array_to_string(V_LIST, ', '), V_TABLE, V_COLS[I][1],
                       (SELECT string_agg(quote_literal(C), ', ') FROM unnest(V_LIST) AS C));
        -- rows stored before: into their kind, the other kinds deciphered here (the set-up's
        -- own conversion, which no write may ask for); one that does not decipher is kept
        EXECUTE format('UPDATE %I SET %s WHERE %s', V_TABLE,
                       (SELECT string_agg(format('%1$I = CASE WHEN %1$I LIKE %2$L OR %1$I = %6$L THEN %1$I'
                                                 ' WHEN %1$I ~ %3$L THEN COALESCE(FN_ZA010MS_SEAL(%4$s(%1$I), %5$L), %1$I)'
                                                 ' ELSE FN_ZA010MS_SEAL(%1$I, %5$L) END',
                                                 C, V_COLS[I][1] || '%', '^ENC[1-7]:',
                                                 CASE V_COLS[I][1] WHEN 'ENC3:' THEN 'FN_ZA010MS_CARD'
                                                                   ELSE 'FN_ZA010MS_06' END,
                                                 V_COLS[I][1], ''), ', ')
                          FROM unnest(V_LIST) AS C),
                       (SELECT string_agg(format('(%1$I <> %3$L AND %1$I NOT LIKE %2$L)', C, V_COLS[I][1] || '%', ''),
                                          ' OR ')
                          FROM unnest(V_LIST) AS C));
    END LOOP;
END;
$$;

-- Every identity-number column holds the identity cipher, whoever writes it: a value
-- written in the clear is enciphered, one in the identity cipher kept, a ciphertext of
-- another kind refused (as TG_ZA010MS_KIND), and a masked number as a screen shows it
-- ("******" at its end) keeps the number stored.
CREATE OR REPLACE FUNCTION TG_ZA010MS_ID() RETURNS TRIGGER
LANGUAGE plpgsql
AS $$
DECLARE
    V_COL   TEXT;
    V_VALUE TEXT;
    V_OLD   TEXT;
    V_SET   JSONB := '{}';
BEGIN
    FOREACH V_COL IN ARRAY TG_ARGV LOOP
        V_VALUE := to_jsonb(NEW) ->> V_COL;
        V_OLD := CASE WHEN TG_OP = 'UPDATE' THEN to_jsonb(OLD) ->> V_COL END;
        IF V_VALUE IS NULL OR V_VALUE = '' OR V_VALUE LIKE 'ENC2:%' OR V_VALUE IS NOT DISTINCT FROM V_OLD THEN
            CONTINUE;
        END IF;
        IF V_VALUE ~ '^ENC[1-7]:' THEN
            RAISE EXCEPTION '다른 종류의 암호문은 저장할 수 없습니다. (%)', V_COL;
        END IF;
        IF TG_OP = 'UPDATE' AND V_VALUE LIKE '%******' THEN
            V_SET := V_SET || jsonb_build_object(V_COL, V_OLD);
        ELSE
            V_SET := V_SET || jsonb_build_object(V_COL, FN_ZA010MS_SEAL(V_VALUE, 'ENC2:'));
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
        -- rows stored before: into the identity cipher (FN_ZA010MS_05, the set-up's own)
        EXECUTE format('UPDATE %I SET %s WHERE %s', V_TABLE,
                       (SELECT string_agg(format('%1$I = FN_ZA010MS_05(%1$I)', C), ', ') FROM unnest(V_LIST) AS C),
                       (SELECT string_agg(format('(%1$I <> '''' AND %1$I NOT LIKE ''ENC2:%%'')', C), ' OR ')
                          FROM unnest(V_LIST) AS C));
    END LOOP;
END;
$$;
