-- Stock put into rooms. Writes DH010MS: '2' a new record numbered per place, day, room and
-- item under a lock, '1' a new quantity and maid of the record named, '3' its delete. The
-- change and the delete send what the screen read of the record (the quantity
-- AORI_FIXTURE_CNT, the maid AORI_MAID_NO) and are refused when another workstation
-- changed either since. The room, the maid and the item (in use, of a
-- kind the room stock takes) belong to the business place; quantities are whole and above
-- 0. The bulk entry writes through here too, so either screen's right lets the operator
-- write. Errors come back in AERROR_MSG
-- and nothing is written.
CREATE OR REPLACE FUNCTION PR_DHI010_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AROOM_NO       TEXT,
    AFIXTURE_GUBUN TEXT,
    AFIXTURE_CODE  TEXT,
    ASEQ_NO        TEXT,
    AFIXTURE_CNT   TEXT,
    AMAID_NO       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    AORI_FIXTURE_CNT TEXT DEFAULT NULL,
    AORI_MAID_NO   TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_CNT NUMERIC := CASE WHEN TRIM(AFIXTURE_CNT) ~ '^[0-9]{1,7}$' THEN CAST(TRIM(AFIXTURE_CNT) AS NUMERIC) END;
    V_ORI NUMERIC := CASE WHEN TRIM(AORI_FIXTURE_CNT) ~ '^[0-9]{1,7}$' THEN CAST(TRIM(AORI_FIXTURE_CNT) AS NUMERIC) END;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DHI010,DHI030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DH010MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO
           AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE AND SEQ_NO = V_SEQ
           AND FIXTURE_CNT = V_ORI AND MAID_NO = TRIM(AORI_MAID_NO);
        IF NOT FOUND THEN
            AERROR_MSG := CASE WHEN EXISTS (SELECT 1 FROM DH010MS
                                            WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO
                                              AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
                                              AND SEQ_NO = V_SEQ)
                               THEN '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.'
                               ELSE '저장품 투입 자료가 없습니다.' END;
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
    IF NOT EXISTS (SELECT 1 FROM DZ040MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = TRIM(AMAID_NO)) THEN
        AERROR_MSG := '메이드번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '1' THEN
        UPDATE DH010MS
           SET FIXTURE_CNT = V_CNT, MAID_NO = TRIM(AMAID_NO), U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
               U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO
           AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE AND SEQ_NO = V_SEQ
           AND FIXTURE_CNT = V_ORI AND MAID_NO = TRIM(AORI_MAID_NO);
        IF NOT FOUND THEN
            AERROR_MSG := CASE WHEN EXISTS (SELECT 1 FROM DH010MS
                                            WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO
                                              AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
                                              AND SEQ_NO = V_SEQ)
                               THEN '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.'
                               ELSE '저장품 투입 자료가 없습니다.' END;
        END IF;
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
        AERROR_MSG := '투입일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO) THEN
        AERROR_MSG := '객실번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG012' AND DETAIL = AFIXTURE_GUBUN AND DETAIL > ' '
                                           AND ITEM1 = 'Y') THEN
        AERROR_MSG := '품목구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ050MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN
                      AND FIXTURE_CODE = AFIXTURE_CODE AND USE_YN = 'Y') THEN
        AERROR_MSG := '품목코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    -- numbers of one room, day and item are drawn one writer at a time
    PERFORM pg_advisory_xact_lock(46, hashtext(concat_ws('|', 'DH010MS', AUPJANG_CODE, ATASK_DATE, AROOM_NO,
                                                         AFIXTURE_GUBUN, AFIXTURE_CODE)));
    INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, MAID_NO,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ATASK_DATE, AROOM_NO, AFIXTURE_GUBUN, AFIXTURE_CODE, COALESCE(MAX(SEQ_NO), 0) + 1, V_CNT,
           TRIM(AMAID_NO), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DH010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO
       AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE;
END;
$$;
