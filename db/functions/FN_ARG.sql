-- Arguments as a workstation sends them. The program binds every argument as text
-- (StoredProc), and a modified workstation may send any text at all: a function the
-- client may call takes its arguments as text and converts them here, so a value that is
-- no number, no day, no mark or list, or longer than the column it goes to, is refused in
-- the system's words ("<항목>이(가) 잘못 입력되었습니다.", raised) before anything is read
-- or written, never with the server's own text. NULL stays NULL; an empty text is NULL
-- for the conversions (a field left empty), and stays as it is for the checks of text.
-- The limits come as text too, so the helpers themselves take text only.

CREATE OR REPLACE FUNCTION FN_ARG_BAD(ALABEL TEXT) RETURNS VOID
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    RAISE EXCEPTION '%이(가) 잘못 입력되었습니다.', COALESCE(NULLIF(ALABEL, ''), '입력값');
END;
$$;

-- A number: digits with an optional sign and decimal point, at most APRECISION digits of
-- which ASCALE after the point (a column's NUMERIC(p, s); 15 digits, every amount's).
CREATE OR REPLACE FUNCTION FN_ARG_NUM(AVALUE TEXT, ALABEL TEXT, APRECISION TEXT DEFAULT '15',
                                      ASCALE TEXT DEFAULT '0') RETURNS NUMERIC
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    V NUMERIC;
BEGIN
    IF AVALUE IS NULL OR btrim(AVALUE) = '' THEN
        RETURN NULL;
    END IF;
    IF AVALUE !~ '^\s*[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)\s*$' OR APRECISION !~ '^[0-9]{1,3}$'
       OR ASCALE !~ '^[0-9]{1,3}$' OR char_length(AVALUE) > 200 THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    V := AVALUE::NUMERIC;
    IF abs(round(V, ASCALE::INTEGER)) >= 10::NUMERIC ^ (APRECISION::INTEGER - ASCALE::INTEGER) THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN V;
END;
$$;

-- Whether a text is a won amount a writer may store: whole won (a fraction of noughts
-- only, as a number column reads back), at most ten digits either side of nought, so any
-- day's lines still add up within the day's sums. The one bound of every stored amount;
-- each writer refuses in its own words and checks the sign its kind takes. A figure a
-- writer reckons (a price times a count) is asked as text too.
CREATE OR REPLACE FUNCTION FN_ARG_IS_WON(AVALUE TEXT) RETURNS BOOLEAN
LANGUAGE sql IMMUTABLE
AS $$
    SELECT COALESCE(AVALUE ~ '^-?[0-9]{1,10}(\.0*)?$', FALSE)
$$;

-- A mark as the tables keep it, Y or N (empty: none given); returned as sent.
CREATE OR REPLACE FUNCTION FN_ARG_YN(AVALUE TEXT, ALABEL TEXT) RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF COALESCE(AVALUE, '') NOT IN ('', 'Y', 'N') THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN AVALUE;
END;
$$;

-- Whether a text is a day as the tables keep it, YYYYMMDD, that exists in the calendar
-- (for a procedure that refuses a wrong day in words of its own).
CREATE OR REPLACE FUNCTION FN_ARG_IS_DATE(AVALUE TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    RETURN AVALUE ~ '^[0-9]{8}$' AND substr(AVALUE, 1, 4)::INTEGER >= 1
       AND substr(AVALUE, 5, 2)::INTEGER BETWEEN 1 AND 12 AND substr(AVALUE, 7, 2)::INTEGER >= 1
       AND substr(AVALUE, 7, 2)::INTEGER <= extract(DAY FROM make_date(substr(AVALUE, 1, 4)::INTEGER,
                                                                     substr(AVALUE, 5, 2)::INTEGER, 1)
                                                           + INTERVAL '1 month - 1 day');
END;
$$;

-- A day as the tables keep it, YYYYMMDD, that exists in the calendar; returned as sent.
CREATE OR REPLACE FUNCTION FN_ARG_DATE(AVALUE TEXT, ALABEL TEXT) RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF AVALUE IS NOT NULL AND AVALUE <> '' AND NOT FN_ARG_IS_DATE(AVALUE) THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN AVALUE;
END;
$$;

-- A text that fits its column (ALENGTH characters), and is given when ANEED is 'Y' (a
-- column that takes no NULL); returned as sent.
CREATE OR REPLACE FUNCTION FN_ARG_TEXT(AVALUE TEXT, ALABEL TEXT, ALENGTH TEXT, ANEED TEXT DEFAULT 'N')
RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF ALENGTH !~ '^[0-9]{1,5}$' OR char_length(AVALUE) > ALENGTH::INTEGER
       OR (ANEED = 'Y' AND COALESCE(AVALUE, '') = '') THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN AVALUE;
END;
$$;

-- A text a column of ALENGTH characters keeps enciphered (the personal data's kinds,
-- FN_ZA010MS): a ciphertext sent back as it was read fits as it stands, a clear text
-- when its bytes leave the cipher's prefix, its 67 bytes and their base64 room in the
-- column.
CREATE OR REPLACE FUNCTION FN_ARG_SEALED(AVALUE TEXT, ALABEL TEXT, ALENGTH TEXT) RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF ALENGTH !~ '^[0-9]{1,5}$' OR char_length(AVALUE) > ALENGTH::INTEGER
       OR (AVALUE !~ '^ENC[0-9]:' AND octet_length(AVALUE) > (ALENGTH::INTEGER - 5) / 4 * 3 - 67) THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN AVALUE;
END;
$$;

-- A list in the server's array form ("{a,b}"), each element of at most ALENGTH characters.
CREATE OR REPLACE FUNCTION FN_ARG_LIST(AVALUE TEXT, ALABEL TEXT, ALENGTH TEXT DEFAULT '100') RETURNS TEXT[]
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    V TEXT[];
BEGIN
    IF AVALUE IS NULL THEN
        RETURN NULL;
    END IF;
    BEGIN
        V := AVALUE::TEXT[];
    EXCEPTION WHEN invalid_text_representation OR program_limit_exceeded THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END;
    IF ALENGTH !~ '^[0-9]{1,5}$' OR array_ndims(V) > 1
       OR EXISTS (SELECT 1 FROM unnest(V) E WHERE char_length(E) > ALENGTH::INTEGER) THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN V;
END;
$$;

-- Bytes as the server writes them in text ("\x" and hexadecimal digits).
CREATE OR REPLACE FUNCTION FN_ARG_BYTES(AVALUE TEXT, ALABEL TEXT) RETURNS BYTEA
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF AVALUE IS NULL OR AVALUE = '' THEN
        RETURN NULL;
    END IF;
    IF AVALUE !~ '^\\x([0-9A-Fa-f]{2})*$' THEN
        PERFORM FN_ARG_BAD(ALABEL);
    END IF;
    RETURN decode(substr(AVALUE, 3), 'hex');
END;
$$;
