-- Uniform disposals. Writes DI020MS: a new disposal numbered per place, date, building
-- and uniform; a change of its quantity and remarks; a delete. The building belongs to
-- the business place. Errors come back in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DII020_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AUNIFORM_CODE  TEXT,
    ASEQ_NO        TEXT,
    AUNIFORM_CNT   TEXT,
    AREMARKS       TEXT,
    ADONG_GUBUN    TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_CNT NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DII020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DI020MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND DONG_GUBUN = ADONG_GUBUN
           AND UNIFORM_CODE = AUNIFORM_CODE AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := '유니폼 폐기 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    IF COALESCE(AEDITSTATUS, '') NOT IN ('1', '2') THEN
        AERROR_MSG := '작업구분이 잘못되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
        AERROR_MSG := '폐기일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ021MS WHERE UPJANG_CODE = AUPJANG_CODE AND DONG_GUBUN = ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ050MS WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = '15'
                                           AND FIXTURE_CODE = AUNIFORM_CODE AND USE_YN = 'Y') THEN
        AERROR_MSG := '유니폼코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(AUNIFORM_CNT, '') !~ '^[0-9]{1,5}$' OR CAST(AUNIFORM_CNT AS NUMERIC) <= 0 THEN
        AERROR_MSG := '수량이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_CNT := CAST(AUNIFORM_CNT AS NUMERIC);
    IF AEDITSTATUS = '2' THEN
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DI020MS', AUPJANG_CODE, ATASK_DATE, ADONG_GUBUN,
                                                             AUNIFORM_CODE)));
        INSERT INTO DI020MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, UNIFORM_CODE, SEQ_NO, UNIFORM_CNT, REMARKS,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ATASK_DATE, ADONG_GUBUN, AUNIFORM_CODE,
               COALESCE((SELECT MAX(SEQ_NO) FROM DI020MS
                          WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND DONG_GUBUN = ADONG_GUBUN
                            AND UNIFORM_CODE = AUNIFORM_CODE), 0) + 1,
               V_CNT, SUBSTR(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), 1, 100),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP;
        RETURN;
    END IF;
    UPDATE DI020MS
       SET UNIFORM_CNT = V_CNT, REMARKS = SUBSTR(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), 1, 100),
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND DONG_GUBUN = ADONG_GUBUN
       AND UNIFORM_CODE = AUNIFORM_CODE AND SEQ_NO = V_SEQ;
    IF NOT FOUND THEN
        AERROR_MSG := '유니폼 폐기 자료가 없습니다.';
    END IF;
END;
$$;
