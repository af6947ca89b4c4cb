-- Mobile coupons of a reservation. PR_DAH170_01 issues them: one coupon per reserved
-- room, in BJ021MS for the guest types of the discount event and in DA091MS for the
-- other packages; refusals are raised. The clerk then gives the numbers they go to:
-- PR_DAH170_02 (package coupons), _03 (member-event coupons), _04 (discount-event
-- coupons) and _05 (partner coupons, issued in BA040MS) keep the number, enciphered, and
-- put each coupon to send in the outbox DA092MS, which the messaging side sends. What a
-- coupon then buys is the outlets' business; the least that keeps every reader right.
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
    PERFORM FN_ARG_TEXT(AGUEST_TYPE, '고객유형', '3');
    -- an unknown reservation tests every business place's lock
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO),
                            ARAISE => TRUE) W;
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
               TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') % 1000000 AS TEXT), 6, '0'),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM generate_series(1, GREATEST(COALESCE(V_RSV.ROOM_CNT, 1), 1)) AS N;
    ELSE
        INSERT INTO DA091MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT, NIGHTS,
                             COUPON_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT ARSV_NO, N, V_RSV.UPJANG_CODE, V_TASK, COALESCE(V_RSV.GUEST_NAME, V_RSV.RSV_NAME), AGUEST_TYPE, 1,
               V_NIGHTS, TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') % 1000000 AS TEXT), 6, '0'),
               AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM generate_series(1, GREATEST(COALESCE(V_RSV.ROOM_CNT, 1), 1)) AS N;
    END IF;
END;
$$;

-- The number a coupon goes to: refused when missing or not a mobile number.
CREATE OR REPLACE FUNCTION FN_DAH170_MOBILE_CHECK(AMOBILE_NO TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
        WHEN NULLIF(BTRIM(AMOBILE_NO), '') IS NULL THEN '핸드폰번호을(를) 입력하여 주십시요.'
        WHEN NOT FN_IS_MOBILE_NO(AMOBILE_NO) THEN '핸드폰번호를 다시 확인하여 주십시요.'
    END
$$;

-- The number a coupon goes to in the clear: a number shown masked (to a clerk who may
-- not read it whole, or before anyone confirmed) stands for the stored one it was taken
-- from, the coupon's own (AOWN) or the reservation's or its stay's. The server's own
-- (grants.sql): it deciphers.
CREATE OR REPLACE FUNCTION FN_DAH170_MOBILE(AMOBILE_NO TEXT, ARSV_NO TEXT, AOWN TEXT) RETURNS TEXT
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
    SELECT CASE WHEN AMOBILE_NO NOT LIKE '%*%' THEN AMOBILE_NO
                ELSE FN_ZA010MS_06(FN_ZA010MS_KEEP(BTRIM(AMOBILE_NO),
                         ARRAY[AOWN]
                         || ARRAY(SELECT UNNEST(ARRAY[MOBILE_NO, GUEST_TEL_NO]) FROM CA010MS WHERE RSV_NO = ARSV_NO)
                         || ARRAY(SELECT UNNEST(ARRAY[MOBILE_TEL, HOME_TEL]) FROM DA010MS WHERE RSV_NO = ARSV_NO)))
           END
$$;

-- A package coupon row (DA091MS) gets its number and is sent; with ACHANGE_YN 'Y' a
-- replacement coupon (for when the gondola cannot run) is issued once and sent with it.
CREATE OR REPLACE FUNCTION PR_DAH170_02(
    ARSV_NO        TEXT,
    ASEQ_NO        TEXT,
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AGUEST_NAME    TEXT,
    AGUEST_TYPE    TEXT,
    AROOM_CNT      TEXT,
    ANIGHTS        TEXT,
    ACOUPON_NO     TEXT,
    AMOBILE_NO     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    ACHANGE_YN     TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROW    DA091MS%ROWTYPE;
    V_CHANGE TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '1' THEN
        AERROR_MSG := '쿠폰 처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF COALESCE(ASEQ_NO, '') !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 쿠폰입니다.';
        RETURN;
    END IF;
    SELECT * INTO V_ROW FROM DA091MS WHERE RSV_NO = ARSV_NO AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC) FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 쿠폰입니다.';
        RETURN;
    END IF;
    AMOBILE_NO := FN_DAH170_MOBILE(AMOBILE_NO, ARSV_NO, V_ROW.MOBILE_NO);
    AERROR_MSG := FN_DAH170_MOBILE_CHECK(AMOBILE_NO);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_CHANGE := V_ROW.CHANGE_COUPON;
    IF ACHANGE_YN = 'Y' AND V_CHANGE IS NULL THEN
        V_CHANGE := TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') % 1000000 AS TEXT), 6, '0');
    END IF;
    UPDATE DA091MS
       SET MOBILE_NO = FN_ZA010MS_03(BTRIM(AMOBILE_NO)), CHANGE_COUPON = V_CHANGE,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO AND SEQ_NO = V_ROW.SEQ_NO;
    INSERT INTO DA092MS (SEND_SEQ, SOURCE, RSV_NO, COUPON_NO, MOBILE_NO, MESSAGE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (nextval('SQ_DA092MS'), 'DAH170', ARSV_NO, V_ROW.COUPON_NO, FN_ZA010MS_03(BTRIM(AMOBILE_NO)),
            '[모바일 패키지] 쿠폰번호 ' || V_ROW.COUPON_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    IF ACHANGE_YN = 'Y' THEN
        INSERT INTO DA092MS (SEND_SEQ, SOURCE, RSV_NO, COUPON_NO, MOBILE_NO, MESSAGE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (nextval('SQ_DA092MS'), 'DAH170', ARSV_NO, V_CHANGE, FN_ZA010MS_03(BTRIM(AMOBILE_NO)),
                '[곤도라 대체쿠폰] 쿠폰번호 ' || V_CHANGE, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    END IF;
END;
$$;

-- A member-event coupon row of this month (BJ020MS) is sent for the stay: each benefit
-- the event gives gets its coupon number once, and every numbered one is sent.
CREATE OR REPLACE FUNCTION PR_DAH170_03(
    AMEMBER_NO      TEXT,
    AMEMBER_NAME    TEXT,
    AEVENT_NAME     TEXT,
    AFROM_DATE      TEXT,
    ATO_DATE        TEXT,
    AROOM_TYPE      TEXT,
    AMOBILE_NO      TEXT,
    AACCEPT_INWON   TEXT,
    ALIFT_RENTAL    TEXT,
    ASPORTS_CNT     TEXT,
    AFOOD_CNT       TEXT,
    ALIFT_COUPON    TEXT,
    ASPORTS_COUPON  TEXT,
    AFOOD_COUPON    TEXT,
    ARSV_NO         TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    AEDITSTATUS     TEXT,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROW   BJ020MS%ROWTYPE;
    V_MONTH TEXT := TO_CHAR(CURRENT_DATE, 'YYYYMM');
    V_NEXT  TEXT;
    V_KIND  RECORD;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '1' THEN
        AERROR_MSG := '쿠폰 처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_ROW FROM BJ020MS
     WHERE DATE_MONTH = V_MONTH AND MEMBER_NO = AMEMBER_NO AND EVENT_NAME = AEVENT_NAME
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 쿠폰입니다.';
        RETURN;
    END IF;
    AMOBILE_NO := FN_DAH170_MOBILE(AMOBILE_NO, ARSV_NO, V_ROW.MOBILE_NO);
    AERROR_MSG := FN_DAH170_MOBILE_CHECK(AMOBILE_NO);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE BJ020MS
       SET LIFT_COUPON = CASE WHEN LIFT_RENTAL > 0 THEN COALESCE(LIFT_COUPON,
               TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') % 1000000 AS TEXT), 6, '0')) END,
           SPORTS_COUPON = CASE WHEN SPORTS_CNT > 0 THEN COALESCE(SPORTS_COUPON,
               TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') % 1000000 AS TEXT), 6, '0')) END,
           FOOD_COUPON = CASE WHEN FOOD_CNT > 0 THEN COALESCE(FOOD_COUPON,
               TO_CHAR(CURRENT_DATE, 'YYMMDD') || LPAD(CAST(nextval('SQ_DA091MS_COUPON') % 1000000 AS TEXT), 6, '0')) END,
           MOBILE_NO = FN_ZA010MS_03(BTRIM(AMOBILE_NO)), RSV_NO = ARSV_NO,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE DATE_MONTH = V_MONTH AND MEMBER_NO = AMEMBER_NO AND EVENT_NAME = AEVENT_NAME
    RETURNING * INTO V_ROW;
    FOR V_KIND IN SELECT * FROM (VALUES ('리프트', V_ROW.LIFT_COUPON), ('부대업장', V_ROW.SPORTS_COUPON),
                                        ('식음업장', V_ROW.FOOD_COUPON)) AS K (LABEL, COUPON)
                  WHERE K.COUPON IS NOT NULL LOOP
        INSERT INTO DA092MS (SEND_SEQ, SOURCE, RSV_NO, COUPON_NO, MOBILE_NO, MESSAGE,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (nextval('SQ_DA092MS'), 'DAH171', ARSV_NO, V_KIND.COUPON, V_ROW.MOBILE_NO,
                '[' || V_ROW.EVENT_NAME || '] ' || V_KIND.LABEL || ' 쿠폰번호 ' || V_KIND.COUPON,
                AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    END LOOP;
END;
$$;

-- A discount-event coupon row (BJ021MS) gets its number and is sent.
CREATE OR REPLACE FUNCTION PR_DAH170_04(
    ARSV_NO        TEXT,
    ASEQ_NO        TEXT,
    AMEMBER_NO     TEXT,
    AROOM_TYPE     TEXT,
    AROOM_CNT      TEXT,
    ANIGHTS        TEXT,
    AUPJANG_CODE   TEXT,
    ADC_RATE       TEXT,
    AGUEST_TYPE    TEXT,
    AFROM_DATE     TEXT,
    ATO_DATE       TEXT,
    ACOUPON_NO     TEXT,
    AMOBILE_NO     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROW BJ021MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '1' THEN
        AERROR_MSG := '쿠폰 처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF COALESCE(ASEQ_NO, '') !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 쿠폰입니다.';
        RETURN;
    END IF;
    SELECT * INTO V_ROW FROM BJ021MS WHERE RSV_NO = ARSV_NO AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC) FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 쿠폰입니다.';
        RETURN;
    END IF;
    AMOBILE_NO := FN_DAH170_MOBILE(AMOBILE_NO, ARSV_NO, V_ROW.MOBILE_NO);
    AERROR_MSG := FN_DAH170_MOBILE_CHECK(AMOBILE_NO);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE BJ021MS
       SET MOBILE_NO = FN_ZA010MS_03(BTRIM(AMOBILE_NO)), U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
           U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO AND SEQ_NO = V_ROW.SEQ_NO;
    INSERT INTO DA092MS (SEND_SEQ, SOURCE, RSV_NO, COUPON_NO, MOBILE_NO, MESSAGE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (nextval('SQ_DA092MS'), 'DAH173', ARSV_NO, V_ROW.COUPON_NO, FN_ZA010MS_03(BTRIM(AMOBILE_NO)),
            '[할인이벤트] 쿠폰번호 ' || V_ROW.COUPON_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- A partner coupon: a new one (no number yet) is issued in BA040MS under the site's
-- prefix (common code DA095 PARTNER), an existing one takes the changes; either is sent.
CREATE OR REPLACE FUNCTION PR_DAH170_05(
    AUPJANG_CODE   TEXT,
    ACNT           TEXT,
    AFROM_DATE     TEXT,
    ATO_DATE       TEXT,
    AGUEST_NAME    TEXT,
    AMEMBER_NO     TEXT,
    AMOBILE_NO     TEXT,
    ARSV_NO        TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_PREFIX TEXT := (SELECT ITEM2 FROM ZX010MS WHERE HEAD = 'DA095' AND DETAIL = 'PARTNER');
    V_OUTLET TEXT := (SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'DA096' AND DETAIL = AUPJANG_CODE
                                                      AND ITEM1 = 'Y');
    V_NO     TEXT := NULLIF(BTRIM(AMEMBER_NO), '');
    V_RSV    TEXT := NULLIF(BTRIM(ARSV_NO), '');
BEGIN
    PERFORM FN_ARG_TEXT(AGUEST_NAME, '고객명', '50');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = V_RSV));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF V_OUTLET IS NULL THEN
        AERROR_MSG := '영업장명을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF ACNT IS NULL OR ACNT NOT IN ('2', '3') THEN
        AERROR_MSG := '수량을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF NOT COALESCE(FN_ARG_IS_DATE(AFROM_DATE) AND FN_ARG_IS_DATE(ATO_DATE), FALSE)
       OR AFROM_DATE > ATO_DATE THEN
        AERROR_MSG := '사용기간을 확인하여 주십시요.';
        RETURN;
    END IF;
    IF NULLIF(BTRIM(AGUEST_NAME), '') IS NULL THEN
        AERROR_MSG := '고객명을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    AMOBILE_NO := FN_DAH170_MOBILE(AMOBILE_NO, V_RSV, (SELECT MOBILE_TEL FROM BA040MS WHERE MEMBER_NO = V_NO));
    AERROR_MSG := FN_DAH170_MOBILE_CHECK(AMOBILE_NO);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF V_RSV IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CA010MS WHERE RSV_NO = V_RSV) THEN
        AERROR_MSG := '존재하지 않는 예약번호입니다.';
        RETURN;
    END IF;
    IF V_NO IS NULL THEN
        IF COALESCE(V_PREFIX, '') !~ '^[0-9]{1,4}$' THEN
            AERROR_MSG := '협약쿠폰 번호가 설정되지 않았습니다.';
            RETURN;
        END IF;
        V_NO := FN_ZX040MS_FORM(V_PREFIX, nextval('SQ_BA040MS_PARTNER'), 10 - LENGTH(V_PREFIX));
        IF V_NO IS NULL THEN
            AERROR_MSG := '채번 범위 초과';
            RETURN;
        END IF;
        INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, MEMBER_REMARK,
                             COMPANY_NAME, GUEST_TYPE, MEMBER_NAME_ENG, MOBILE_TEL, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (V_NO, V_NO, V_OUTLET || ' ' || ACNT || '인 협약쿠폰', AFROM_DATE, ATO_DATE, V_RSV, AUPJANG_CODE,
                'KT' || ACNT, BTRIM(AGUEST_NAME), FN_ZA010MS_03(BTRIM(AMOBILE_NO)), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    ELSE
        UPDATE BA040MS
           SET MEMBER_NAME = V_OUTLET || ' ' || ACNT || '인 협약쿠폰', USE_DATE_FROM = AFROM_DATE,
               USE_DATE_TO = ATO_DATE, COMPANY_NAME = AUPJANG_CODE, GUEST_TYPE = 'KT' || ACNT,
               MEMBER_NAME_ENG = BTRIM(AGUEST_NAME), MOBILE_TEL = FN_ZA010MS_03(BTRIM(AMOBILE_NO)),
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE MEMBER_NO = V_NO AND MEMBER_NO LIKE V_PREFIX || '%'
           AND MEMBER_REMARK IS NOT DISTINCT FROM V_RSV;
        IF NOT FOUND THEN
            AERROR_MSG := '존재하지 않는 쿠폰입니다.';
            RETURN;
        END IF;
    END IF;
    INSERT INTO DA092MS (SEND_SEQ, SOURCE, RSV_NO, COUPON_NO, MOBILE_NO, MESSAGE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (nextval('SQ_DA092MS'), 'DAH180', V_RSV, V_NO, FN_ZA010MS_03(BTRIM(AMOBILE_NO)),
            '[KT 협약쿠폰] ' || V_OUTLET || ' ' || ACNT || '인 ' || AFROM_DATE || '~' || ATO_DATE || ' 쿠폰번호 ' || V_NO,
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;
