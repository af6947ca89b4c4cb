-- Inventory holds (DA070MS): AEDITSTATUS '2' registers a hold (numbered per business place
-- and registration date), '1' changes its end date and reason or releases it
-- (ACANCEL_YN 'Y'). A room has at most one active hold on any day: the holds of a room
-- are checked under a lock on that room, so two workstations cannot both place one.
CREATE OR REPLACE FUNCTION PR_DAI050_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ASEQ_NO        TEXT,
    AROOM_NO       TEXT,
    ADATE_FROM     TEXT,
    ADATE_TO       TEXT,
    ACANCEL_YN     TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ    NUMERIC;
    V_HOLD   DA070MS%ROWTYPE;
    V_CANCEL TEXT := CASE WHEN ACANCEL_YN = 'Y' THEN 'Y' ELSE 'N' END;
    V_OTHER  DA070MS%ROWTYPE;
BEGIN
    PERFORM FN_ARG_DATE(ATASK_DATE, '등록일자'), FN_ARG_TEXT(ADATE_FROM, '시작일자', '8'),
            FN_ARG_TEXT(AREMARKS, '비고', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI050');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO) THEN
            AERROR_MSG := '객실번호가 잘못 입력되었습니다.';
            RETURN;
        END IF;
        V_HOLD.ROOM_NO := AROOM_NO;
        V_HOLD.DATE_FROM := ADATE_FROM;
        V_CANCEL := 'N';
    ELSIF AEDITSTATUS = '1' THEN
        IF ASEQ_NO IS NULL OR ASEQ_NO !~ '^[0-9]{1,5}$' THEN
            AERROR_MSG := '보류 순번이 올바르지 않습니다.';
            RETURN;
        END IF;
        SELECT * INTO V_HOLD FROM DA070MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC)
           FOR UPDATE;
        IF NOT FOUND OR V_HOLD.CANCEL_YN = 'Y' THEN
            AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
            RETURN;
        END IF;
    ELSE
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;

    IF V_HOLD.DATE_FROM IS NULL OR V_HOLD.DATE_FROM !~ '^[0-9]{8}$'
       OR NOT FN_ARG_IS_DATE(V_HOLD.DATE_FROM) THEN
        AERROR_MSG := '시작일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ADATE_TO IS NULL OR ADATE_TO !~ '^[0-9]{8}$'
       OR NOT FN_ARG_IS_DATE(ADATE_TO) THEN
        AERROR_MSG := '종료일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ADATE_TO < V_HOLD.DATE_FROM THEN
        AERROR_MSG := '종료일자가 시작일자보다 이전의 일자입니다.';
        RETURN;
    END IF;

    IF V_CANCEL = 'N' THEN
        -- the room's holds are read and written under one lock per room
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DA070MS', AUPJANG_CODE, V_HOLD.ROOM_NO)));
        SELECT * INTO V_OTHER FROM DA070MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_HOLD.ROOM_NO AND CANCEL_YN = 'N'
           AND (AEDITSTATUS = '2' OR NOT (TASK_DATE = ATASK_DATE AND SEQ_NO = V_HOLD.SEQ_NO))
           AND DATE_FROM <= ADATE_TO AND DATE_TO >= V_HOLD.DATE_FROM
         ORDER BY DATE_FROM
         LIMIT 1;
        IF FOUND THEN
            AERROR_MSG := format('%s 객실은 %s ~ %s 기간에 이미 보류되어 있습니다.', V_HOLD.ROOM_NO,
                                 TO_CHAR(TO_DATE(V_OTHER.DATE_FROM, 'YYYYMMDD'), 'YYYY-MM-DD'),
                                 TO_CHAR(TO_DATE(V_OTHER.DATE_TO, 'YYYYMMDD'), 'YYYY-MM-DD'));
            RETURN;
        END IF;
    END IF;

    IF AEDITSTATUS = '2' THEN
        -- numbered under a lock on the registration date that lasts to the end of the save
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DA070MS_SEQ', AUPJANG_CODE, ATASK_DATE)));
        SELECT COALESCE(MAX(SEQ_NO), 0) + 1 INTO V_SEQ FROM DA070MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE;
        INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, REMARKS, CANCEL_YN,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ATASK_DATE, V_SEQ, AROOM_NO, ADATE_FROM, ADATE_TO, AREMARKS, 'N',
                AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    ELSE
        UPDATE DA070MS
           SET DATE_TO = ADATE_TO, REMARKS = AREMARKS, CANCEL_YN = V_CANCEL,
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_HOLD.SEQ_NO;
    END IF;
END;
$$;
