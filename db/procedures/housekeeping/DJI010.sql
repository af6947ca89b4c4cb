-- Laundry movements. Writes DJ010MS: a new movement numbered per place, date, building,
-- movement kind, item kind and item; a change of its quantity, amount and remarks; a
-- delete. Used by the single-row screen and the bulk entry, so either program's right
-- admits the operator. A row carries a quantity or an amount (the bulk entry writes an
-- amount alone for an item without a price); neither is negative. Errors come back in
-- AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DJI010_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AFIXTURE_GUBUN TEXT,
    AFIXTURE_CODE  TEXT,
    AACCEPT_GUBUN  TEXT,
    ASEQ_NO        TEXT,
    AFIXTURE_CNT   TEXT,
    ALAUNDRY_AMT   TEXT,
    ADONG_GUBUN    TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_CNT NUMERIC;
    V_AMT NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DJI010,DJI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DJ010MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND DONG_GUBUN = ADONG_GUBUN
           AND ACCEPT_GUBUN = AACCEPT_GUBUN AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
           AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := '세탁물 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    IF COALESCE(AEDITSTATUS, '') NOT IN ('1', '2') THEN
        AERROR_MSG := '작업구분이 잘못되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
        AERROR_MSG := '수불일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ021MS WHERE UPJANG_CODE = AUPJANG_CODE AND DONG_GUBUN = ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG011' AND DETAIL = AACCEPT_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '수불구분을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG012' AND DETAIL = AFIXTURE_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '품목구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ050MS WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN
                                           AND FIXTURE_CODE = AFIXTURE_CODE AND USE_YN = 'Y') THEN
        AERROR_MSG := '품목코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(NULLIF(AFIXTURE_CNT, ''), '0') !~ '^[0-9]{1,5}$' THEN
        AERROR_MSG := '수량이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(NULLIF(ALAUNDRY_AMT, ''), '0') !~ '^[0-9]{1,15}$' THEN
        AERROR_MSG := '금액이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_CNT := CAST(COALESCE(NULLIF(AFIXTURE_CNT, ''), '0') AS NUMERIC);
    V_AMT := CAST(COALESCE(NULLIF(ALAUNDRY_AMT, ''), '0') AS NUMERIC);
    IF V_CNT = 0 AND V_AMT = 0 THEN
        AERROR_MSG := '수량이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DJ010MS', AUPJANG_CODE, ATASK_DATE, ADONG_GUBUN,
                                                             AACCEPT_GUBUN, AFIXTURE_GUBUN, AFIXTURE_CODE)));
        INSERT INTO DJ010MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO,
                             FIXTURE_CNT, LAUNDRY_AMT, REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ATASK_DATE, ADONG_GUBUN, AACCEPT_GUBUN, AFIXTURE_GUBUN, AFIXTURE_CODE,
               COALESCE((SELECT MAX(SEQ_NO) FROM DJ010MS
                          WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND DONG_GUBUN = ADONG_GUBUN
                            AND ACCEPT_GUBUN = AACCEPT_GUBUN AND FIXTURE_GUBUN = AFIXTURE_GUBUN
                            AND FIXTURE_CODE = AFIXTURE_CODE), 0) + 1,
               V_CNT, V_AMT, SUBSTR(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), 1, 100),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP;
        RETURN;
    END IF;
    UPDATE DJ010MS
       SET FIXTURE_CNT = V_CNT, LAUNDRY_AMT = V_AMT,
           REMARKS = SUBSTR(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), 1, 100),
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND DONG_GUBUN = ADONG_GUBUN
       AND ACCEPT_GUBUN = AACCEPT_GUBUN AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
       AND SEQ_NO = V_SEQ;
    IF NOT FOUND THEN
        AERROR_MSG := '세탁물 자료가 없습니다.';
    END IF;
END;
$$;
