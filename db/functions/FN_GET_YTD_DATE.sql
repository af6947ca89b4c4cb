-- The year-to-date windows of the sales reports. AGUBUN 'F' gives the first day of the
-- window that holds the date, 'T' its last day (yyyymmdd).

-- The calendar year of the date.
CREATE OR REPLACE FUNCTION FN_GET_YTD1_DATE(ADATE TEXT, AGUBUN TEXT) RETURNS VARCHAR
LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE WHEN UPPER($2) = 'T' THEN SUBSTR($1, 1, 4) || '1231' ELSE SUBSTR($1, 1, 4) || '0101' END
$$;

-- The business year of the date: it begins on the first of the month the site holds in
-- common code DE006 'YTD' (ITEM1, '01' .. '12'; January when none is set) and runs twelve
-- months.
CREATE OR REPLACE FUNCTION FN_GET_YTD_DATE(ADATE TEXT, AGUBUN TEXT) RETURNS VARCHAR
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    V_MONTH INTEGER := 1;
    V_DATE  DATE := TO_DATE(NULLIF(FN_ARG_DATE($1, '일자'), ''), 'YYYYMMDD');
    V_FROM  DATE;
BEGIN
    SELECT CAST(ITEM1 AS INTEGER) INTO V_MONTH FROM ZX010MS
     WHERE HEAD = 'DE006' AND DETAIL = 'YTD' AND ITEM1 ~ '^(0?[1-9]|1[0-2])$';
    V_MONTH := COALESCE(V_MONTH, 1);
    V_FROM := MAKE_DATE(EXTRACT(YEAR FROM V_DATE)::INTEGER, V_MONTH, 1);
    IF V_FROM > V_DATE THEN
        V_FROM := V_FROM - INTERVAL '1 year';
    END IF;
    IF UPPER($2) = 'T' THEN
        RETURN TO_CHAR(V_FROM + INTERVAL '1 year' - INTERVAL '1 day', 'YYYYMMDD');
    END IF;
    RETURN TO_CHAR(V_FROM, 'YYYYMMDD');
END;
$$;
