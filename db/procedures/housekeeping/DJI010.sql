-- What is out at the laundry of an item of a building at a place (requested less collected,
-- every date), read under a lock on it that lasts to the end of the caller's transaction,
-- so two writers of it take turns and each reads the other's rows: NOW_OUT with every
-- movement, OTHERS_OUT without the movement named by date, kind and number (the one being
-- changed or deleted; none when ASEQ_NO is NULL).
CREATE OR REPLACE FUNCTION FN_DJ010MS_OUT(AUPJANG_CODE TEXT, ADONG_GUBUN TEXT, AFIXTURE_GUBUN TEXT,
                                          AFIXTURE_CODE TEXT, ATASK_DATE TEXT, AACCEPT_GUBUN TEXT, ASEQ_NO NUMERIC,
                                          OUT NOW_OUT NUMERIC, OUT OTHERS_OUT NUMERIC)
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DJ010MS OUT', AUPJANG_CODE, ADONG_GUBUN,
                                                         AFIXTURE_GUBUN, AFIXTURE_CODE)));
    SELECT COALESCE(SUM(M.SIGNED), 0),
           COALESCE(SUM(M.SIGNED) FILTER (WHERE NOT (M.TASK_DATE = ATASK_DATE AND M.ACCEPT_GUBUN = AACCEPT_GUBUN
                                                     AND M.SEQ_NO = ASEQ_NO) OR ASEQ_NO IS NULL), 0)
      INTO NOW_OUT, OTHERS_OUT
      FROM (SELECT TASK_DATE, ACCEPT_GUBUN, SEQ_NO,
                   CASE ACCEPT_GUBUN WHEN '1' THEN FIXTURE_CNT WHEN '2' THEN -FIXTURE_CNT ELSE 0 END AS SIGNED
              FROM DJ010MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND DONG_GUBUN = ADONG_GUBUN AND FIXTURE_GUBUN = AFIXTURE_GUBUN
               AND FIXTURE_CODE = AFIXTURE_CODE) M;
END;
$$;

-- Laundry movements. Writes DJ010MS: a new movement numbered per place, date, building,
-- movement kind, item kind and item; a change of its quantity, amount and remarks; a
-- delete. Used by the single-row screen and the bulk entry, so either program's right
-- admits the operator. A row carries a quantity or an amount (the bulk entry writes an
-- amount alone for an item without a price); neither is negative. No write leaves more
-- of an item of a building collected than was sent (a collection beyond what is out, a
-- request lowered or deleted below what came back); a write that lowers nothing out is
-- never refused for it. Errors come back in AERROR_MSG and nothing is written.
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
    V_OUT RECORD;
    V_BEYOND CONSTANT TEXT := '회수수량이 의뢰수량보다 많을 수 없습니다.';
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DJI010,DJI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        SELECT * INTO V_OUT FROM FN_DJ010MS_OUT(AUPJANG_CODE, ADONG_GUBUN, AFIXTURE_GUBUN, AFIXTURE_CODE, ATASK_DATE,
                                                AACCEPT_GUBUN, V_SEQ);
        AERROR_MSG := FN_BACK_BEYOND_OUT(V_OUT.NOW_OUT, V_OUT.OTHERS_OUT, AACCEPT_GUBUN, 0, V_BEYOND);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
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
    SELECT * INTO V_OUT FROM FN_DJ010MS_OUT(AUPJANG_CODE, ADONG_GUBUN, AFIXTURE_GUBUN, AFIXTURE_CODE, ATASK_DATE,
                                            AACCEPT_GUBUN, CASE WHEN AEDITSTATUS = '1' THEN V_SEQ END);
    AERROR_MSG := FN_BACK_BEYOND_OUT(V_OUT.NOW_OUT, V_OUT.OTHERS_OUT, AACCEPT_GUBUN, V_CNT, V_BEYOND);
    IF AERROR_MSG IS NOT NULL THEN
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
