-- The staff request screen's own save (the grid editors' test screen has PR_CA070_01 of its own, in test databases only).
-- A staff room request (CA070MS) of the bound operator: '2' adds one (numbered under a
-- lock), '1' changes and '3' removes one of his own made today. The requester, his name,
-- the application date and the reservation flag are the server's, whatever was sent.
CREATE OR REPLACE FUNCTION PR_DXI100_01(
    ASEQ_NO           TEXT,
    AAPPLICATION_DATE TEXT DEFAULT NULL,
    AEMP_NO           TEXT DEFAULT NULL,
    AEMP_NAME         TEXT DEFAULT NULL,
    AEMP_MOBILE_NO    TEXT DEFAULT NULL,
    AGUEST_NAME       TEXT DEFAULT NULL,
    AGUEST_MOBILE_NO  TEXT DEFAULT NULL,
    ACHECKIN_DATE     TEXT DEFAULT NULL,
    ACHECKOUT_DATE    TEXT DEFAULT NULL,
    ASTAY_COUNT       TEXT DEFAULT NULL,
    AROOM_TYPE        TEXT DEFAULT NULL,
    AROOM_CNT         TEXT DEFAULT NULL,
    ARSV_GUBUN        TEXT DEFAULT NULL,
    ARSV_YN           TEXT DEFAULT NULL,
    AREMARKS          TEXT DEFAULT NULL,
    AI_EMP_NO         TEXT DEFAULT NULL,
    AI_IP             TEXT DEFAULT NULL,
    AEDITSTATUS       TEXT DEFAULT NULL,
    OUT AERROR_MSG    TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_EMP   VARCHAR(10);
    V_TODAY VARCHAR(8) := TO_CHAR(CURRENT_DATE, 'YYYYMMDD');
    V_SEQ   NUMERIC;
    V_ROW   CA070MS%ROWTYPE;
BEGIN
    AERROR_MSG := NULL;
    -- the requests belong to no one business place
    SELECT * INTO AI_EMP_NO, AI_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AI_EMP_NO, AI_IP, NULL, 'DXI100');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_EMP := FN_ZZ_OPERATOR();
    IF AEDITSTATUS IN ('1', '3') THEN
        SELECT * INTO V_ROW FROM CA070MS
         WHERE SEQ_NO = CAST(NULLIF(ASEQ_NO, '') AS NUMERIC) FOR UPDATE;
        IF NOT FOUND OR V_ROW.EMP_NO <> V_EMP THEN
            AERROR_MSG := '신청 내역을 찾을 수 없습니다.';
            RETURN;
        END IF;
        IF V_ROW.APPLICATION_DATE <> V_TODAY THEN
            AERROR_MSG := '데이타 수정은 금일 신청한 것만 할 수 있습니다.';
            RETURN;
        END IF;
        IF AEDITSTATUS = '3' THEN
            DELETE FROM CA070MS WHERE SEQ_NO = V_ROW.SEQ_NO;
            RETURN;
        END IF;
    ELSIF COALESCE(AEDITSTATUS, '') <> '2' THEN
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF COALESCE(TRIM(AGUEST_MOBILE_NO), '') = '' THEN
        AERROR_MSG := '예약문자 받을 휴대폰 번호를 입력하십시오..';
    ELSIF COALESCE(ACHECKIN_DATE, '') !~ '^[0-9]{8}$' OR TO_CHAR(TO_DATE(ACHECKIN_DATE, 'YYYYMMDD'), 'YYYYMMDD') <> ACHECKIN_DATE THEN
        AERROR_MSG := '입실일자를 입력 하십시오.';
    ELSIF COALESCE(ASTAY_COUNT, '') !~ '^[1-9][0-9]?$' THEN
        AERROR_MSG := '박수를 입력 하십시오.';
    ELSIF COALESCE(TRIM(AROOM_TYPE), '') = '' THEN
        AERROR_MSG := '객실타입을 입력 하십시오.';
    ELSIF COALESCE(AROOM_CNT, '') !~ '^[1-9][0-9]?$' THEN
        AERROR_MSG := '객실수를 입력 하십시오.';
    ELSIF COALESCE(TRIM(ARSV_GUBUN), '') = '' THEN
        AERROR_MSG := '고객유형을 입력 하십시오.';
    END IF;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the check-out follows the check-in and the nights
    ACHECKOUT_DATE := TO_CHAR(TO_DATE(ACHECKIN_DATE, 'YYYYMMDD') + CAST(ASTAY_COUNT AS INTEGER), 'YYYYMMDD');
    IF AEDITSTATUS = '1' THEN
        UPDATE CA070MS
           SET GUEST_NAME = AGUEST_NAME, GUEST_MOBILE_NO = AGUEST_MOBILE_NO, CHECKIN_DATE = ACHECKIN_DATE,
               CHECKOUT_DATE = ACHECKOUT_DATE, STAY_COUNT = CAST(ASTAY_COUNT AS NUMERIC),
               ROOM_TYPE = TRIM(AROOM_TYPE), ROOM_CNT = CAST(AROOM_CNT AS NUMERIC), RSV_GUBUN = ARSV_GUBUN,
               REMARKS = AREMARKS, U_EMP_NO = AI_EMP_NO, U_IP = AI_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE SEQ_NO = V_ROW.SEQ_NO;
        RETURN;
    END IF;
    PERFORM pg_advisory_xact_lock(hashtext('CA070MS'));
    SELECT COALESCE(MAX(SEQ_NO), 0) + 1 INTO V_SEQ FROM CA070MS;
    INSERT INTO CA070MS (SEQ_NO, APPLICATION_DATE, EMP_NO, EMP_NAME, EMP_MOBILE_NO, GUEST_NAME, GUEST_MOBILE_NO,
                         CHECKIN_DATE, CHECKOUT_DATE, STAY_COUNT, ROOM_TYPE, ROOM_CNT, RSV_GUBUN, RSV_YN, REMARKS,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (V_SEQ, V_TODAY, V_EMP, (SELECT TRIM(EMP_NAME) FROM ZA010MS WHERE EMP_NO = V_EMP), AEMP_MOBILE_NO,
            AGUEST_NAME, AGUEST_MOBILE_NO, ACHECKIN_DATE, ACHECKOUT_DATE, CAST(ASTAY_COUNT AS NUMERIC),
            TRIM(AROOM_TYPE), CAST(AROOM_CNT AS NUMERIC), ARSV_GUBUN, 'N', AREMARKS, AI_EMP_NO, AI_IP, AI_EMP_NO,
            AI_IP);
END;
$$;
