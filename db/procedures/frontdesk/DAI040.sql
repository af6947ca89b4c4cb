-- Room blocks of a reservation (DA100MS, one row per room and night, BLOCK_STAT 'A').
-- AEDITSTATUS '3' with no room removes the reservation's blocks; '2' blocks one room on
-- every night of the stay with AREMARKS as the guest name shown for it. A room and night
-- carries one block at most (the table's key): when two workstations block one room at
-- once, the second waits for the first and is refused.
CREATE OR REPLACE FUNCTION PR_DAI040_01(
    AROOM_NO       TEXT,
    ARSV_NO        TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    R       CA010MS%ROWTYPE;
    M       DZ020MS%ROWTYPE;
    V_TAKEN RECORD;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO), 'DAI040');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT * INTO R FROM CA010MS WHERE RSV_NO = ARSV_NO;
    IF NOT FOUND OR COALESCE(R.STATUS_CODE, 'R') NOT IN ('R', 'U') THEN
        AERROR_MSG := '예약정보가 존재하지 않습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' AND NULLIF(AROOM_NO, '') IS NULL THEN
        DELETE FROM DA100MS WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A';
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '2' THEN
        AERROR_MSG := '처리구분이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    SELECT * INTO M FROM DZ020MS WHERE UPJANG_CODE = R.UPJANG_CODE AND ROOM_NO = AROOM_NO;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    IF M.ROOM_TYPE IS DISTINCT FROM R.ROOM_TYPE THEN
        AERROR_MSG := '예약된 객실유형과 일치하지 않습니다';
        RETURN;
    END IF;
    IF COALESCE(R.ROOM_VIEW, 'XX') <> 'XX' AND M.ROOM_VIEW IS DISTINCT FROM R.ROOM_VIEW THEN
        AERROR_MSG := '예약된 객실전망과 일치하지 않습니다';
        RETURN;
    END IF;
    IF (SELECT COUNT(DISTINCT ROOM_NO) FROM DA100MS
         WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A' AND ROOM_NO <> AROOM_NO)
       >= R.ROOM_CNT - R.CHECKIN_ROOM_CNT THEN
        AERROR_MSG := '이미 예약된 객실수만큼 선택되었습니다.';
        RETURN;
    END IF;
    SELECT B.TASK_DATE INTO V_TAKEN
      FROM DA100MS B
     WHERE B.ROOM_NO = AROOM_NO AND B.TASK_DATE >= R.CHECKIN_DATE AND B.TASK_DATE < R.CHECKOUT_DATE
     ORDER BY B.TASK_DATE
     LIMIT 1;
    IF FOUND THEN
        AERROR_MSG := AROOM_NO || ' 객실은 ' || TO_CHAR(TO_DATE(V_TAKEN.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD')
                      || ' 에 이미 배정되어 있습니다.';
        RETURN;
    END IF;
    INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME,
                         REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT TO_CHAR(D, 'YYYYMMDD'), AROOM_NO, R.UPJANG_CODE, ARSV_NO, 'A', R.CHECKIN_DATE, R.CHECKOUT_DATE,
           NULLIF(AREMARKS, ''), NULLIF(AREMARKS, ''), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM generate_series(TO_DATE(R.CHECKIN_DATE, 'YYYYMMDD'), TO_DATE(R.CHECKOUT_DATE, 'YYYYMMDD') - 1,
                           INTERVAL '1 day') D;
EXCEPTION
    WHEN unique_violation THEN
        AERROR_MSG := '다른 단말기에서 먼저 배정되었습니다. 다시 조회하여 주십시요.';
END;
$$;
