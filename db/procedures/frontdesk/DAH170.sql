-- Mobile package coupons of a reservation (PR_DAH170_01): one coupon per reserved room,
-- in BJ021MS for the guest types of the discount event and in DA091MS for the other
-- packages; the clerk then adds the numbers they go to. Refusals are raised. The least
-- that keeps every reader of the two tables right.
CREATE OR REPLACE FUNCTION PR_DAH170_01(
    ARSV_NO     TEXT,
    AGUEST_TYPE TEXT,
    AU_EMP_NO   TEXT,
    AU_IP       TEXT)
RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    V_RSV   RECORD;
    V_TASK  TEXT;
    V_NIGHTS NUMERIC;
    V_EVENT BOOLEAN := AGUEST_TYPE IN ('398', '201', '402', '211', '102', '900');
BEGIN
    -- an unknown reservation tests every business place's lock
    IF FN_DE010MS_CHECK((SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO)) IS NOT NULL THEN
        RAISE EXCEPTION '%', FN_DE010MS_CHECK((SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO));
    END IF;
    SELECT * INTO V_RSV FROM CA010MS WHERE RSV_NO = ARSV_NO FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '존재하지 않는 예약번호입니다.';
    END IF;
    IF V_RSV.STATUS_CODE = 'C' THEN
        RAISE EXCEPTION '예약취소된 예약번호입니다.';
    END IF;
    IF NULLIF(AGUEST_TYPE, '') IS NULL THEN
        RAISE EXCEPTION '고객유형을(를) 입력하여 주십시요.';
    END IF;
    IF EXISTS (SELECT 1 FROM DA091MS WHERE RSV_NO = ARSV_NO) OR EXISTS (SELECT 1 FROM BJ021MS WHERE RSV_NO = ARSV_NO) THEN
        RAISE EXCEPTION '분출된 패키지 쿠폰을 변경 합니다.';
    END IF;
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = V_RSV.UPJANG_CODE;
    V_NIGHTS := GREATEST(COALESCE(V_RSV.NIGHTS, 1), 1);
    IF V_EVENT THEN
        INSERT INTO BJ021MS (RSV_NO, SEQ_NO, TASK_DATE, MEMBER_NO, MEMBER_NAME, ROOM_TYPE, ROOM_CNT, NIGHTS,
                             UPJANG_CODE, DC_RATE, GUEST_TYPE, FROM_DATE, TO_DATE, COUPON_NO,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT ARSV_NO, N, V_TASK, V_RSV.MEMBER_NO, FN_BB010MS_01(V_RSV.MEMBER_NO), V_RSV.ROOM_TYPE, 1, V_NIGHTS,
               V_RSV.UPJANG_CODE, 0, AGUEST_TYPE, V_RSV.CHECKIN_DATE, V_RSV.CHECKOUT_DATE,
               TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') AS TEXT), 6, '0'),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM generate_series(1, GREATEST(COALESCE(V_RSV.ROOM_CNT, 1), 1)) AS N;
    ELSE
        INSERT INTO DA091MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT, NIGHTS,
                             COUPON_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT ARSV_NO, N, V_RSV.UPJANG_CODE, V_TASK, COALESCE(V_RSV.GUEST_NAME, V_RSV.RSV_NAME), AGUEST_TYPE, 1,
               V_NIGHTS, TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') AS TEXT), 6, '0'),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM generate_series(1, GREATEST(COALESCE(V_RSV.ROOM_CNT, 1), 1)) AS N;
    END IF;
END;
$$;
