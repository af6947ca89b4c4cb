-- Damaged, lost and disposed stock. Writes DH020MS: '2' a new record numbered per place,
-- day, processing kind and item under a lock, '1' a new quantity, responsible employee and
-- remarks of the record named, '3' its delete; those two send the quantity as read
-- (AORI_FIXTURE_CNT) and are refused when another workstation changed it since. The
-- building has rooms at the business place, the item is in use, the responsible employee
-- is a user of the suite; quantities are whole and above 0. Errors come back in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DHI020_01(
    ATASK_DATE      TEXT,
    AUPJANG_CODE    TEXT,
    ALOSS_GUBUN     TEXT,
    AFIXTURE_GUBUN  TEXT,
    AFIXTURE_CODE   TEXT,
    ASEQ_NO         TEXT,
    AFIXTURE_CNT    TEXT,
    ADONG_GUBUN     TEXT,
    AINSERT_EMP_NO  TEXT,
    AREMARKS        TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    AEDITSTATUS     TEXT,
    AORI_FIXTURE_CNT TEXT DEFAULT NULL,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_CNT NUMERIC := CASE WHEN TRIM(AFIXTURE_CNT) ~ '^[0-9]{1,7}$' THEN CAST(TRIM(AFIXTURE_CNT) AS NUMERIC) END;
    V_ORI NUMERIC := CASE WHEN TRIM(AORI_FIXTURE_CNT) ~ '^[0-9]{1,7}$' THEN CAST(TRIM(AORI_FIXTURE_CNT) AS NUMERIC) END;
    V_EMP TEXT := TRIM(AINSERT_EMP_NO);
    V_REMARKS TEXT := NULLIF(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), '');
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DHI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DH020MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND LOSS_GUBUN = ALOSS_GUBUN
           AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE AND SEQ_NO = V_SEQ
           AND FIXTURE_CNT = V_ORI;
        IF NOT FOUND THEN
            AERROR_MSG := CASE WHEN EXISTS (SELECT 1 FROM DH020MS
                                            WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND LOSS_GUBUN = ALOSS_GUBUN
                                              AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
                                              AND SEQ_NO = V_SEQ)
                               THEN '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.'
                               ELSE '저장품 파손/분실/폐기 자료가 없습니다.' END;
        END IF;
        RETURN;
    END IF;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('1', '2') THEN
        AERROR_MSG := '처리구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF V_CNT IS NULL OR V_CNT <= 0 THEN
        AERROR_MSG := '수량이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(V_EMP, '') = '' THEN
        AERROR_MSG := '폐기담당자을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF LENGTH(V_EMP) > 8 OR FN_GET_EMP_NAME(V_EMP) IS NULL THEN
        AERROR_MSG := '폐기담당자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF LENGTH(V_REMARKS) > 100 THEN
        AERROR_MSG := '참고사항이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '1' THEN
        UPDATE DH020MS
           SET FIXTURE_CNT = V_CNT, INSERT_EMP_NO = V_EMP, REMARKS = V_REMARKS, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
               U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND LOSS_GUBUN = ALOSS_GUBUN
           AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE AND SEQ_NO = V_SEQ
           AND FIXTURE_CNT = V_ORI;
        IF NOT FOUND THEN
            AERROR_MSG := CASE WHEN EXISTS (SELECT 1 FROM DH020MS
                                            WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND LOSS_GUBUN = ALOSS_GUBUN
                                              AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
                                              AND SEQ_NO = V_SEQ)
                               THEN '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.'
                               ELSE '저장품 파손/분실/폐기 자료가 없습니다.' END;
        END IF;
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
        AERROR_MSG := '처리일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ021MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND DONG_GUBUN = ADONG_GUBUN AND EXIST_ROOM = 'Y') THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG008' AND DETAIL = ALOSS_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '처리구분을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG012' AND DETAIL = AFIXTURE_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '품목구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ050MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN
                      AND FIXTURE_CODE = AFIXTURE_CODE AND USE_YN = 'Y') THEN
        AERROR_MSG := '품목코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    PERFORM pg_advisory_xact_lock(46, hashtext(concat_ws('|', 'DH020MS', AUPJANG_CODE, ATASK_DATE, ALOSS_GUBUN,
                                                         AFIXTURE_GUBUN, AFIXTURE_CODE)));
    INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, DONG_GUBUN,
                         FIXTURE_CNT, INSERT_EMP_NO, REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ATASK_DATE, ALOSS_GUBUN, AFIXTURE_GUBUN, AFIXTURE_CODE, COALESCE(MAX(SEQ_NO), 0) + 1,
           ADONG_GUBUN, V_CNT, V_EMP, V_REMARKS, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DH020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND LOSS_GUBUN = ALOSS_GUBUN
       AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE;
END;
$$;
