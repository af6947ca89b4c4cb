-- Room history works. Writes DG060MS: a new work numbered per place, registration date
-- and room; a change of its kind, period, cost and remarks; a delete. The room belongs
-- to the business place; the period is two real dates, the end not before the start; the
-- cost whole won, not negative. Errors come back in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DGI060_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AROOM_NO       TEXT,
    ASEQ_NO        TEXT,
    AJOB_GUBUN     TEXT,
    ATASK_FROM     TEXT,
    ATASK_TO       TEXT,
    AJOB_AMT       TEXT,
    AJOB_REMARKS   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_AMT NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI060');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DG060MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := 'Room History 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
        AERROR_MSG := '등록일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO) THEN
        AERROR_MSG := '객실번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG007' AND DETAIL = AJOB_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '작업구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_FROM) THEN
        AERROR_MSG := '시작 작업기간이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ATASK_TO) THEN
        AERROR_MSG := '종료 작업기간이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ATASK_TO < ATASK_FROM THEN
        AERROR_MSG := '종료 작업기간이 시작 작업기간보다 이전의 일자입니다.';
        RETURN;
    END IF;
    IF COALESCE(AJOB_AMT, '0') !~ '^[0-9]{1,15}$' THEN
        AERROR_MSG := '공사금액이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_AMT := CAST(COALESCE(AJOB_AMT, '0') AS NUMERIC);
    IF AEDITSTATUS = '2' THEN
        PERFORM pg_advisory_xact_lock(46, hashtext(concat_ws('|', 'DG060MS', AUPJANG_CODE, ATASK_DATE, AROOM_NO)));
        INSERT INTO DG060MS (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, JOB_GUBUN, TASK_FROM, TASK_TO, JOB_AMT,
                             JOB_REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ATASK_DATE, AROOM_NO,
               COALESCE((SELECT MAX(SEQ_NO) FROM DG060MS
                          WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO), 0) + 1,
               AJOB_GUBUN, ATASK_FROM, ATASK_TO, V_AMT, SUBSTR(AJOB_REMARKS, 1, 200), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP;
        RETURN;
    END IF;
    IF AEDITSTATUS = '1' THEN
        UPDATE DG060MS
           SET JOB_GUBUN = AJOB_GUBUN, TASK_FROM = ATASK_FROM, TASK_TO = ATASK_TO, JOB_AMT = V_AMT,
               JOB_REMARKS = SUBSTR(AJOB_REMARKS, 1, 200), U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ROOM_NO = AROOM_NO AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := 'Room History 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    AERROR_MSG := '작업구분이 잘못되었습니다.';
END;
$$;
