-- The forecast rows of a business place over a range laid out afresh: one row per date,
-- room type and exclusive code of its rooms, with the number of rooms and every count
-- at zero (PR_DBH030_01 and PR_DBH030_02 count them). Rows of the range that no room
-- backs any longer go. Failures are raised.
CREATE OR REPLACE FUNCTION PR_CXI021_02(
    AUPJANG_CODE TEXT,
    AFROM_DATE   TEXT,
    ATO_DATE     TEXT)
RETURNS VOID LANGUAGE plpgsql AS $$
DECLARE
    V_MSG TEXT;
BEGIN
    PERFORM FN_ARG_TEXT(AUPJANG_CODE, '영업장코드', '4');
    -- no author columns: the lock and the right only
    PERFORM FN_ZZ_WRITE_OPEN(NULL, NULL, AUPJANG_CODE, ARAISE => TRUE);
    -- the recount is the administrators'
    IF FN_ZZ_OPERATOR_ADMIN() IS NOT NULL THEN
        RAISE EXCEPTION '%', FN_ZZ_OPERATOR_ADMIN();
    END IF;
    PERFORM FN_CXI021_02(AUPJANG_CODE, AFROM_DATE, ATO_DATE);
END;
$$;

-- The layout itself, without the night-audit lock: the date change runs it under its own
-- lock. It writes, so only a procedure (running as the owner) can use it.
CREATE OR REPLACE FUNCTION FN_CXI021_02(
    AUPJANG_CODE TEXT,
    AFROM_DATE   TEXT,
    ATO_DATE     TEXT)
RETURNS VOID LANGUAGE plpgsql AS $$
DECLARE
    V_RANGE DATERANGE;
BEGIN
    V_RANGE := FN_DBH030_RANGE(AFROM_DATE, ATO_DATE);

    DELETE FROM CX020MS X WHERE X.UPJANG_CODE = AUPJANG_CODE AND X.USE_DATE BETWEEN AFROM_DATE AND ATO_DATE;
    INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT)
    SELECT AUPJANG_CODE, TO_CHAR(D, 'YYYYMMDD'), R.ROOM_TYPE, R.EXCLUSIVE_CODE, R.ROOMS
      FROM generate_series(lower(V_RANGE), upper(V_RANGE) - 1, INTERVAL '1 day') AS D,
           (SELECT ROOM_TYPE, EXCLUSIVE_CODE, COUNT(*) AS ROOMS
              FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE
             GROUP BY ROOM_TYPE, EXCLUSIVE_CODE) R;
END;
$$;
