-- The weather of a sales date (SA010MS): the code (E0029) and the lowest and highest
-- temperature, replaced by each day close of the date (AEDITSTATUS '1'). The weather is
-- the resort's, not a business place's, so it is taken while the day close of some place
-- for that date runs: that place's business date, started, room charges posted and the
-- date not moved on. Part of the night audit's own steps.
CREATE OR REPLACE FUNCTION PR_SA010MS_01(
    ASALE_DATE     TEXT,
    AWEATHER       TEXT,
    ALOW_TEMP      TEXT,
    AHIGH_TEMP     TEXT,
    AEDITSTATUS    TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_LOW  NUMERIC;
    V_HIGH NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ010MS P, DE010MS F
                    WHERE P.TASK_DATE = ASALE_DATE AND F.TASK_DATE = P.TASK_DATE AND F.UPJANG_CODE = P.UPJANG_CODE
                      AND F.NA_START = 'Y' AND F.NA_1_SW = 'Y' AND NVL(F.NA_END, 'N') <> 'Y') THEN
        AERROR_MSG := '일마감작업 중인 영업일자가 아닙니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '1' THEN
        AERROR_MSG := '작업구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'E0029' AND DETAIL = AWEATHER AND DETAIL <> ' ') THEN
        AERROR_MSG := '날씨코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NVL(TRIM(ALOW_TEMP), '') !~ '^(-?[0-9]{1,3}(\.[0-9])?)?$' THEN
        AERROR_MSG := '최저 기온이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NVL(TRIM(AHIGH_TEMP), '') !~ '^(-?[0-9]{1,3}(\.[0-9])?)?$' THEN
        AERROR_MSG := '최고 기온이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_LOW := CAST(NULLIF(TRIM(ALOW_TEMP), '') AS NUMERIC);
    V_HIGH := CAST(NULLIF(TRIM(AHIGH_TEMP), '') AS NUMERIC);
    INSERT INTO SA010MS (SALE_DATE, WEATHER, LOW_TEMP, HIGH_TEMP, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ASALE_DATE, AWEATHER, V_LOW, V_HIGH, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (SALE_DATE)
    DO UPDATE SET WEATHER = EXCLUDED.WEATHER, LOW_TEMP = EXCLUDED.LOW_TEMP, HIGH_TEMP = EXCLUDED.HIGH_TEMP,
                  U_EMP_NO = EXCLUDED.U_EMP_NO, U_IP = EXCLUDED.U_IP, U_DATE = LOCALTIMESTAMP(0);
END;
$$;
