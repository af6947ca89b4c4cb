-- The copy of a make-up record to the colleagues who worked the room with its maid.
-- Writes DG020MS: one new record per colleague given (same day, room, times and room
-- state, the remarks typed), numbered as the log numbers. Refuses, before writing, an
-- unknown colleague, a colleague named twice, the record's own maid and a colleague who
-- already has the record (the same room and times that day: copied before, which the
-- summaries would count twice); raises its refusals (it has no error text of its own).
CREATE OR REPLACE FUNCTION PR_DGH020_01(
    ATASK_DATE    TEXT,
    AUPJANG_CODE  TEXT,
    AMAID_NO      TEXT,
    AROOM_NO      TEXT,
    ASEQ_NO       TEXT,
    AMAID_NO1     TEXT,
    AMAID_NO2     TEXT,
    AMAID_NO3     TEXT,
    AREMARKS      TEXT,
    AU_EMP_NO     TEXT,
    AU_IP         TEXT)
RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    V_SRC   DG020MS%ROWTYPE;
    V_MAIDS TEXT[] := ARRAY[]::TEXT[];
    V_MAID  TEXT;
    V_MSG   TEXT;
    V_SEQ   NUMERIC;
BEGIN
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI020', ARAISE => TRUE) W;
    SELECT * INTO V_SRC FROM DG020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND MAID_NO = AMAID_NO AND ROOM_NO = AROOM_NO
       AND SEQ_NO = CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    IF NOT FOUND THEN
        RAISE EXCEPTION '복사할 객실정비 자료가 없습니다.';
    END IF;
    FOREACH V_MAID IN ARRAY ARRAY[NULLIF(TRIM(AMAID_NO1), ''), NULLIF(TRIM(AMAID_NO2), ''), NULLIF(TRIM(AMAID_NO3), '')]
    LOOP
        CONTINUE WHEN V_MAID IS NULL;
        IF NOT EXISTS (SELECT 1 FROM DZ040MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = V_MAID) THEN
            RAISE EXCEPTION '동료 메이드 번호이(가) 잘못 입력되었습니다. (%)', V_MAID;
        END IF;
        IF V_MAID = V_SRC.MAID_NO THEN
            RAISE EXCEPTION '원본 메이드는 동료 메이드로 입력할 수 없습니다. (%)', V_MAID;
        END IF;
        IF V_MAID = ANY (V_MAIDS) THEN
            RAISE EXCEPTION '동료 메이드가 중복입력되었습니다. (%)', V_MAID;
        END IF;
        V_MAIDS := V_MAIDS || V_MAID;
    END LOOP;
    IF CARDINALITY(V_MAIDS) = 0 THEN
        RAISE EXCEPTION '동료 메이드를 입력하여 주십시요';
    END IF;
    FOREACH V_MAID IN ARRAY V_MAIDS LOOP
        -- numbered under the colleague's lock of the room and day, so a copy made at the
        -- same time by another workstation is seen here
        V_SEQ := FN_DG020MS_NEXT_SEQ(AUPJANG_CODE, V_SRC.TASK_DATE, V_MAID, V_SRC.ROOM_NO);
        IF EXISTS (SELECT 1 FROM DG020MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = V_SRC.TASK_DATE AND MAID_NO = V_MAID
                      AND ROOM_NO = V_SRC.ROOM_NO AND START_TIME IS NOT DISTINCT FROM V_SRC.START_TIME
                      AND END_TIME IS NOT DISTINCT FROM V_SRC.END_TIME) THEN
            RAISE EXCEPTION '동료 메이드에게 이미 복사된 객실정비 자료입니다. (%)', V_MAID;
        END IF;
        INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT,
                             REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, V_SRC.TASK_DATE, V_MAID, V_SRC.ROOM_NO,
                V_SEQ, V_SRC.START_TIME,
                V_SRC.END_TIME, V_SRC.ROOM_STAT, SUBSTR(AREMARKS, 1, 50), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    END LOOP;
END;
$$;
