-- "SUN".."SAT" of a yyyymmdd date, as the screens label dates; NULL for anything that
-- is not a real date, so one bad row never breaks a list.
CREATE OR REPLACE FUNCTION FN_DAY_OF_WEEK_TEXT(ADATE TEXT) RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF ADATE IS NULL OR ADATE !~ '^[0-9]{8}$' OR TO_CHAR(TO_DATE(ADATE, 'YYYYMMDD'), 'YYYYMMDD') <> ADATE THEN
        RETURN NULL;
    END IF;
    RETURN TO_CHAR(TO_DATE(ADATE, 'YYYYMMDD'), 'DY');
EXCEPTION WHEN OTHERS THEN
    RETURN NULL;
END;
$$;
