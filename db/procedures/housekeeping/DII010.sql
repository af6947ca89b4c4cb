-- What an employee holds of a uniform at a place (issued less returned, every date), read
-- under a lock on that holding that lasts to the end of the caller's transaction, so two
-- writers of it take turns and each reads the other's rows: NOW_OUT with every movement,
-- OTHERS_OUT without the movement named by date, kind and number (the one being changed
-- or deleted; none when ASEQ_NO is NULL).
CREATE OR REPLACE FUNCTION FN_DI010MS_OUT(AUPJANG_CODE TEXT, ARECEIVE_EMP_NO TEXT, AUNIFORM_CODE TEXT,
                                          ATASK_DATE TEXT, AUNIFORM_INOUT TEXT, ASEQ_NO NUMERIC,
                                          OUT NOW_OUT NUMERIC, OUT OTHERS_OUT NUMERIC)
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DI010MS OUT', AUPJANG_CODE, ARECEIVE_EMP_NO,
                                                         AUNIFORM_CODE)));
    SELECT COALESCE(SUM(M.SIGNED), 0),
           COALESCE(SUM(M.SIGNED) FILTER (WHERE NOT (M.TASK_DATE = ATASK_DATE AND M.UNIFORM_INOUT = AUNIFORM_INOUT
                                                     AND M.SEQ_NO = ASEQ_NO) OR ASEQ_NO IS NULL), 0)
      INTO NOW_OUT, OTHERS_OUT
      FROM (SELECT TASK_DATE, UNIFORM_INOUT, SEQ_NO,
                   CASE UNIFORM_INOUT WHEN '1' THEN UNIFORM_CNT WHEN '2' THEN -UNIFORM_CNT ELSE 0 END AS SIGNED
              FROM DI010MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND RECEIVE_EMP_NO = ARECEIVE_EMP_NO
               AND UNIFORM_CODE = AUNIFORM_CODE) M;
END;
$$;

-- Uniform issues and returns. Writes DI010MS: a new movement numbered per place, date,
-- employee, uniform and kind; a change of its quantity and remarks; a delete. Used by the
-- single-row screen and the bulk entry, so either program's right admits the operator.
-- No write leaves an employee having returned more of a uniform than he was issued (a
-- return beyond what he holds, an issue lowered or deleted below what he gave back); a
-- write that lowers nothing he holds is never refused for it.
-- Errors come back in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DII010_01(
    ATASK_DATE       TEXT,
    AUPJANG_CODE     TEXT,
    ARECEIVE_EMP_NO  TEXT,
    AUNIFORM_CODE    TEXT,
    AUNIFORM_INOUT   TEXT,
    ASEQ_NO          TEXT,
    AUNIFORM_CNT     TEXT,
    AREMARKS         TEXT,
    AU_EMP_NO        TEXT,
    AU_IP            TEXT,
    AEDITSTATUS      TEXT,
    OUT AERROR_MSG   TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_CNT NUMERIC;
    V_HELD RECORD;
    V_BEYOND CONSTANT TEXT := '회수수량이 불출수량보다 많을 수 없습니다.';
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DII010,DII030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        SELECT * INTO V_HELD FROM FN_DI010MS_OUT(AUPJANG_CODE, ARECEIVE_EMP_NO, AUNIFORM_CODE, ATASK_DATE,
                                                 AUNIFORM_INOUT, V_SEQ);
        AERROR_MSG := FN_BACK_BEYOND_OUT(V_HELD.NOW_OUT, V_HELD.OTHERS_OUT, AUNIFORM_INOUT, 0, V_BEYOND);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        DELETE FROM DI010MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND RECEIVE_EMP_NO = ARECEIVE_EMP_NO
           AND UNIFORM_CODE = AUNIFORM_CODE AND UNIFORM_INOUT = AUNIFORM_INOUT AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := '유니폼 수불 자료가 없습니다.';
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
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG009' AND DETAIL = AUNIFORM_INOUT AND DETAIL > ' ') THEN
        AERROR_MSG := '수불여부이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZA010MS WHERE EMP_NO = ARECEIVE_EMP_NO AND USE_YN = 'Y') THEN
        AERROR_MSG := '사원번호이(가) 잘못 입력되었습니다.';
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
    SELECT * INTO V_HELD FROM FN_DI010MS_OUT(AUPJANG_CODE, ARECEIVE_EMP_NO, AUNIFORM_CODE, ATASK_DATE, AUNIFORM_INOUT,
                                             CASE WHEN AEDITSTATUS = '1' THEN V_SEQ END);
    AERROR_MSG := FN_BACK_BEYOND_OUT(V_HELD.NOW_OUT, V_HELD.OTHERS_OUT, AUNIFORM_INOUT, V_CNT, V_BEYOND);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DI010MS', AUPJANG_CODE, ATASK_DATE, ARECEIVE_EMP_NO,
                                                             AUNIFORM_CODE, AUNIFORM_INOUT)));
        INSERT INTO DI010MS (UPJANG_CODE, TASK_DATE, RECEIVE_EMP_NO, UNIFORM_CODE, UNIFORM_INOUT, SEQ_NO, UNIFORM_CNT,
                             REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ATASK_DATE, ARECEIVE_EMP_NO, AUNIFORM_CODE, AUNIFORM_INOUT,
               COALESCE((SELECT MAX(SEQ_NO) FROM DI010MS
                          WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE
                            AND RECEIVE_EMP_NO = ARECEIVE_EMP_NO AND UNIFORM_CODE = AUNIFORM_CODE
                            AND UNIFORM_INOUT = AUNIFORM_INOUT), 0) + 1,
               V_CNT, SUBSTR(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), 1, 100),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP;
        RETURN;
    END IF;
    UPDATE DI010MS
       SET UNIFORM_CNT = V_CNT, REMARKS = SUBSTR(REPLACE(REPLACE(AREMARKS, E'\r', ' '), E'\n', ' '), 1, 100),
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND RECEIVE_EMP_NO = ARECEIVE_EMP_NO
       AND UNIFORM_CODE = AUNIFORM_CODE AND UNIFORM_INOUT = AUNIFORM_INOUT AND SEQ_NO = V_SEQ;
    IF NOT FOUND THEN
        AERROR_MSG := '유니폼 수불 자료가 없습니다.';
    END IF;
END;
$$;
