-- Defective rooms. Writes DG030MS: a new defect one record per room of the range (the
-- rooms of the business place from AFROM_ROOM to ATO_ROOM in one building, at most
-- 50), registered on the place's business date; a change updates one record (its
-- rooms and start stay as saved). A room counts as out of order while its record is in
-- state '1'; state '3' (done) is final. Nothing is deleted. Every check runs before the
-- first write; an error comes back in AERROR_MSG.
CREATE OR REPLACE FUNCTION FN_DG030MS_VALID_DATE(ADATE TEXT) RETURNS BOOLEAN
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    RETURN ADATE ~ '^[0-9]{8}$' AND TO_CHAR(TO_DATE(ADATE, 'YYYYMMDD'), 'YYYYMMDD') = ADATE;
EXCEPTION WHEN OTHERS THEN
    RETURN FALSE;
END;
$$;

CREATE OR REPLACE FUNCTION PR_DGI030_01(
    AUPJANG_CODE    TEXT,
    ATASK_DATE      TEXT,
    ASEQ_NO         TEXT,
    AFROM_ROOM      TEXT,
    ATO_ROOM        TEXT,
    ADATE_TO        TEXT,
    ADATE_FROM      TEXT,
    ADEPT_CODE      TEXT,
    ABROKEN_GUBUN   TEXT,
    ABROKEN_REMARKS TEXT,
    ABROKEN_STATE   TEXT,
    AREPAIE_REMARKS TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    AEDITSTATUS     TEXT,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MAX_ROOMS CONSTANT INTEGER := 50;
    V_TASK_DATE VARCHAR(8);
    V_ROOMS     VARCHAR(5)[];
    V_OLD       DG030MS%ROWTYPE;
    V_ROOM      VARCHAR(5);
    V_SAME_SAVE BOOLEAN;
    V_NEW_SEQ   NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('1', '2') THEN
        AERROR_MSG := '하자객실은 삭제할 수 없습니다. 처리상태를 처리완료로 변경하여 주십시요.';
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(ADATE_TO) THEN
        AERROR_MSG := '고장종료일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM QA150MS WHERE DEPT_CODE = ADEPT_CODE) THEN
        AERROR_MSG := '의뢰부서이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG001' AND DETAIL = ABROKEN_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '고장종류이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG002' AND DETAIL = ABROKEN_STATE AND DETAIL > ' ') THEN
        AERROR_MSG := '처리상태이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;

    IF AEDITSTATUS = '2' THEN
        IF NOT FN_DG030MS_VALID_DATE(ADATE_FROM) THEN
            AERROR_MSG := '고장시작일자이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        IF ADATE_TO < ADATE_FROM THEN
            AERROR_MSG := '고장종료일자가 시작일자보다 이전의 일자입니다.';
            RETURN;
        END IF;
        IF ABROKEN_STATE <> '1' THEN
            AERROR_MSG := '처리상태이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AFROM_ROOM) THEN
            AERROR_MSG := '시작 객실번호이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = ATO_ROOM) THEN
            AERROR_MSG := '종료 객실번호이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        IF ATO_ROOM < AFROM_ROOM THEN
            AERROR_MSG := '종료 객실번호가 시작 객실번호보다 앞의 번호입니다.';
            RETURN;
        END IF;
        IF SUBSTR(ATO_ROOM, 1, 2) <> SUBSTR(AFROM_ROOM, 1, 2) THEN
            AERROR_MSG := '시작 객실과 종료 객실은 같은 동이어야 합니다.';
            RETURN;
        END IF;
        SELECT ARRAY_AGG(ROOM_NO ORDER BY ROOM_NO) INTO V_ROOMS FROM DZ020MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO BETWEEN AFROM_ROOM AND ATO_ROOM;
        IF CARDINALITY(V_ROOMS) > V_MAX_ROOMS THEN
            AERROR_MSG := concat('한번에 ', V_MAX_ROOMS, '개 객실까지 등록할 수 있습니다. (', CARDINALITY(V_ROOMS),
                                 '개 객실)');
            RETURN;
        END IF;
        SELECT TASK_DATE INTO V_TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
        FOREACH V_ROOM IN ARRAY V_ROOMS LOOP
            -- the numbers of a room and day are drawn one writer at a time
            PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'DG030MS', V_TASK_DATE, V_ROOM)));
            INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE, BROKEN_GUBUN,
                                 BROKEN_STATE, BROKEN_REMARKS, REPAIE_REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
            SELECT V_TASK_DATE, V_ROOM,
                   COALESCE((SELECT MAX(SEQ_NO) FROM DG030MS WHERE TASK_DATE = V_TASK_DATE AND ROOM_NO = V_ROOM), 0) + 1,
                   ADATE_FROM, ADATE_TO, ADEPT_CODE, ABROKEN_GUBUN, '1', ABROKEN_REMARKS, NULL,
                   AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
            RETURNING SEQ_NO INTO V_NEW_SEQ;
            PERFORM FN_ZZ_SAVE_MARK('DG030MS', concat_ws('|', V_TASK_DATE, V_ROOM, V_NEW_SEQ));
        END LOOP;
        RETURN;
    END IF;

    -- a change: the record of a room of this place, not yet done
    SELECT G.* INTO V_OLD FROM DG030MS G
     WHERE G.TASK_DATE = ATASK_DATE AND G.ROOM_NO = AFROM_ROOM
       AND G.SEQ_NO = CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END
       AND EXISTS (SELECT 1 FROM DZ020MS R WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.ROOM_NO = G.ROOM_NO)
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := concat('하자객실 자료가 없습니다. (', AFROM_ROOM, ')');
        RETURN;
    END IF;
    V_SAME_SAVE := FN_ZZ_SAVE_MARKED('DG030MS', concat_ws('|', V_OLD.TASK_DATE, V_OLD.ROOM_NO, V_OLD.SEQ_NO));
    -- done is final; a later change of the same row in this save still applies
    IF V_OLD.BROKEN_STATE = '3' AND NOT V_SAME_SAVE THEN
        AERROR_MSG := '처리완료된 항목은 데이타를 변경할 수 없습니다.';
        RETURN;
    END IF;
    IF ADATE_TO < V_OLD.DATE_FROM THEN
        AERROR_MSG := '고장종료일자가 시작일자보다 이전의 일자입니다.';
        RETURN;
    END IF;
    UPDATE DG030MS
       SET DATE_TO = ADATE_TO, DEPT_CODE = ADEPT_CODE, BROKEN_GUBUN = ABROKEN_GUBUN,
           BROKEN_STATE = ABROKEN_STATE, BROKEN_REMARKS = ABROKEN_REMARKS, REPAIE_REMARKS = AREPAIE_REMARKS,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE TASK_DATE = V_OLD.TASK_DATE AND ROOM_NO = V_OLD.ROOM_NO AND SEQ_NO = V_OLD.SEQ_NO;
    PERFORM FN_ZZ_SAVE_MARK('DG030MS', concat_ws('|', V_OLD.TASK_DATE, V_OLD.ROOM_NO, V_OLD.SEQ_NO));
END;
$$;
