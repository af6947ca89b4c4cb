-- The check-out reversal of one stay (PR_DCI050_01): a stay that left on the business
-- date comes back in house. The least that keeps every reader right: the stay is in house
-- again with the check-out date it had before an early departure, on its own (its
-- related-room link is dropped; a group it headed keeps a main room), its room occupied
-- (due out or in house as the day and the stay's departure make it),
-- and DC012MH records the reversal with its reason.
CREATE OR REPLACE FUNCTION PR_DCI050_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE   NUMERIC;
    V_STAY     RECORD;
    V_TASK     TEXT;
    V_CHECKOUT TEXT;
    V_LAST     RECORD;
    V_HEIR     RECORD;
    V_ROOM     RECORD;
BEGIN
    PERFORM FN_ARG_TEXT(AREMARKS, '비고', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI050');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    SELECT * INTO V_STAY FROM DA010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    ELSIF V_STAY.OUT_YN = 'N' THEN
        AERROR_MSG := '현재 재실중인 객실입니다.';
        RETURN;
    ELSIF V_STAY.OUT_YN <> 'Y' THEN
        AERROR_MSG := '등록취소된 객실입니다.';
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF V_TASK IS NULL OR V_TASK IS DISTINCT FROM ATASK_DATE OR V_STAY.CHECKOUT_DATE IS DISTINCT FROM V_TASK THEN
        AERROR_MSG := '금일 퇴실한 객실에 한해서만 퇴실환원이 가능합니다.';
        RETURN;
    END IF;
    -- a room reserved to another member takes its guest back by an administrator only
    IF (SELECT AOTHER_MEMBER FROM PR_DAI010_11(V_STAY.ROOM_NO, V_STAY.MEMBER_NO)) = 'Y'
       AND FN_ZZ_OPERATOR_ADMIN() IS NOT NULL THEN
        AERROR_MSG := '지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다.';
        RETURN;
    END IF;
    -- the room must be free to take the guest back
    SELECT ROOM_STAT INTO V_ROOM FROM DZ020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO
       FOR UPDATE;
    IF NOT FOUND OR V_ROOM.ROOM_STAT NOT IN ('V', 'T')
       OR EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO
                                          AND OUT_YN = 'N') THEN
        AERROR_MSG := COALESCE(V_STAY.ROOM_NO, '') || '호는 가용객실이 아닙니다.';
        RETURN;
    END IF;

    -- an early departure gets its booked nights back
    V_CHECKOUT := V_STAY.CHECKOUT_DATE;
    SELECT * INTO V_LAST FROM DC012MH
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
     ORDER BY SEQ_NO DESC LIMIT 1;
    IF FOUND AND V_LAST.WORK_GUBUN = 'O' AND V_LAST.BEFORE_CHECKOUT_DATE > V_TASK THEN
        V_CHECKOUT := V_LAST.BEFORE_CHECKOUT_DATE;
    END IF;

    UPDATE DA010MS
       SET OUT_YN = 'N', CHECKOUT_DATE = V_CHECKOUT, MASTER_NO = RSV_NO || '-' || MANAGE_NO, MAIN_YN = 'N',
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;

    -- the group it headed keeps a main room (an in-house room first, then any), given
    -- only now: a group has one main room at a time
    IF V_STAY.MAIN_YN = 'Y' AND NULLIF(V_STAY.MASTER_NO, '') IS NOT NULL THEN
        PERFORM 1 FROM DA010MS WHERE MASTER_NO = V_STAY.MASTER_NO
         ORDER BY UPJANG_CODE, RSV_NO, MANAGE_NO FOR UPDATE;
        SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO INTO V_HEIR FROM DA010MS
         WHERE MASTER_NO = V_STAY.MASTER_NO
           AND NOT (UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE)
         ORDER BY CASE OUT_YN WHEN 'N' THEN 0 ELSE 1 END, ROOM_NO, RSV_NO, MANAGE_NO
         LIMIT 1;
        IF FOUND THEN
            UPDATE DA010MS SET MAIN_YN = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
             WHERE UPJANG_CODE = V_HEIR.UPJANG_CODE AND RSV_NO = V_HEIR.RSV_NO AND MANAGE_NO = V_HEIR.MANAGE_NO;
            UPDATE DA020MS
               SET UPJANG_CODE = V_HEIR.UPJANG_CODE, RSV_NO = V_HEIR.RSV_NO, MANAGE_NO = V_HEIR.MANAGE_NO,
                   ROOM_NO = V_HEIR.ROOM_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
             WHERE MASTER_NO = V_STAY.MASTER_NO;
        ELSE
            DELETE FROM DA020MS WHERE MASTER_NO = V_STAY.MASTER_NO;
        END IF;
    END IF;

    -- the room takes the guest back: due out again when the stay leaves today, in house
    -- when an early departure got its nights back
    PERFORM FN_DZ020MS_TAKE_STAY(AUPJANG_CODE, V_STAY.ROOM_NO, AU_EMP_NO, AU_IP);
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, V_STAY.ROOM_NO, NULL, AU_EMP_NO, AU_IP);

    INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,
                         BEFORE_CHECKOUT_DATE, MASTER_NO, REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, COALESCE(MAX(SEQ_NO), 0) + 1, 'R', ATASK_DATE, V_STAY.ROOM_NO,
           V_STAY.CHECKOUT_DATE, V_STAY.MASTER_NO, AREMARKS, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DC012MH
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
END;
$$;
