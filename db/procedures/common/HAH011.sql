-- Package coupon sending: one call per golf booking of the package. Records the coupon
-- for the coupon sender (CA022DT), gives the booking its coupon number when it has none
-- and keeps the number sent to on the booking. A refusal is an error raised, which the
-- caller's save rolls back as a whole; there is no error output.
CREATE OR REPLACE FUNCTION PR_HAH011_01(
    AUPJANG_CODE TEXT,
    AGUBUN       TEXT,
    ARSV_NO      TEXT,
    ACHARGE_NAME TEXT,
    ACOME_DATE   TEXT,
    ACOME_TIME   TEXT,
    AGUEST_NAME  TEXT,
    ATEL_NO      TEXT,
    ACOUPON_NO   TEXT,
    AREMARKS     TEXT,
    AU_EMP_NO    TEXT,
    AU_IP        TEXT,
    AEDITSTATUS  TEXT)
RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    V_BOOKING CA022MS%ROWTYPE;
    V_TEL     TEXT := NULLIF(BTRIM(ATEL_NO), '');
    V_COUPON  TEXT;
    V_SEQ     NUMERIC;
BEGIN
    -- the coupons of a package belong to the package's room reservation, whose place
    -- the booking does not name: every place's audit holds them
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ARAISE => TRUE) W;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('1', '2') THEN
        RAISE EXCEPTION '쿠폰발송 처리구분이 올바르지 않습니다.';
    END IF;
    -- locked: two workstations sending for one booking take turns
    SELECT * INTO V_BOOKING
      FROM CA022MS
     WHERE UPJANG_CODE = '2001'
       AND RSV_NO = ARSV_NO
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '골프예약이 존재하지 않습니다. (골프예약번호 : %)', COALESCE(ARSV_NO, '');
    END IF;
    IF NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        RAISE EXCEPTION '쿠폰을 사용할 업장이 없습니다. (골프예약번호 : %)', ARSV_NO;
    END IF;
    IF V_TEL IS NULL THEN
        RAISE EXCEPTION '쿠폰발송 핸드폰번호을(를) 입력하여 주십시요. (골프예약번호 : %)', ARSV_NO;
    END IF;
    IF NOT FN_IS_MOBILE_NO(V_TEL) THEN
        RAISE EXCEPTION '쿠폰발송 핸드폰번호를 다시 확인하여 주십시요. (골프예약번호 : %)', ARSV_NO;
    END IF;

    V_COUPON := V_BOOKING.COUPON_NO;
    IF NULLIF(BTRIM(V_COUPON), '') IS NULL THEN
        V_COUPON := TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD((NEXTVAL('SQ_CA022MS_COUPON') % 1000000)::TEXT, 6, '0');
    END IF;
    SELECT COALESCE(MAX(SEND_SEQ), 0) + 1 INTO V_SEQ
      FROM CA022DT
     WHERE UPJANG_CODE = V_BOOKING.UPJANG_CODE
       AND RSV_NO = V_BOOKING.RSV_NO;

    INSERT INTO CA022DT (UPJANG_CODE, RSV_NO, SEND_SEQ, OUTLET_CODE, GUBUN, COUPON_NO, TEL_NO, GUEST_NAME,
                         COME_DATE, COME_TIME, CHARGE_GUBUN, PKG_KIND, SEND_YN,
                         I_EMP_NO, I_IP, I_DATE, U_EMP_NO, U_IP, U_DATE)
    VALUES (V_BOOKING.UPJANG_CODE, V_BOOKING.RSV_NO, V_SEQ, AUPJANG_CODE, AGUBUN, V_COUPON, V_TEL,
            COALESCE(AGUEST_NAME, V_BOOKING.GUEST_NAME), COALESCE(ACOME_DATE, V_BOOKING.COME_DATE),
            COALESCE(ACOME_TIME, V_BOOKING.COME_TIME), COALESCE(ACHARGE_NAME, V_BOOKING.CHARGE_GUBUN),
            COALESCE(AREMARKS, V_BOOKING.REMARKS), 'N',
            AU_EMP_NO, AU_IP, LOCALTIMESTAMP(0), AU_EMP_NO, AU_IP, LOCALTIMESTAMP(0));

    UPDATE CA022MS
       SET TEL_NO = V_TEL, COUPON_NO = V_COUPON,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = V_BOOKING.UPJANG_CODE
       AND RSV_NO = V_BOOKING.RSV_NO;
END;
$$;
