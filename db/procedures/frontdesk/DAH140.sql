-- Free coupons of a stay's nights (PR_DAH140_01), the coupon check every coupon form
-- runs (FN_DAH140_CHECK) and a coupon's kind (FN_DAH140_KIND): a free coupon, and only a
-- free coupon, replaces the night's room rate: the rate becomes
-- 0 and the change is kept in the room-rate history (DB020MH, reason "무료쿠폰" and the
-- number), from which taking the coupon off again restores the rate it replaced.

-- Why a coupon number cannot be taken, or NULL: its length, its validity on the
-- business date of the place (whole days: the yyyymmdd texts are compared) and whether
-- a night or a package row already holds it.
CREATE OR REPLACE FUNCTION FN_DAH140_CHECK(ACOUPON_NO TEXT, AUPJANG_CODE TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN COALESCE(LENGTH(ACOUPON_NO), 0) <> 10 THEN '10자리를 입력하세요'
        WHEN NOT EXISTS (SELECT 1 FROM BA040MS B, DZ010MS D
                          WHERE B.MEMBER_NO = ACOUPON_NO AND D.UPJANG_CODE = AUPJANG_CODE
                            AND D.TASK_DATE >= B.USE_DATE_FROM AND D.TASK_DATE <= B.USE_DATE_TO)
            THEN '생성 되지 않았거나 유효기간이 맞지 않은 쿠폰 입니다.'
        WHEN EXISTS (SELECT 1 FROM DA030MS WHERE COUPON_NO = ACOUPON_NO)
          OR EXISTS (SELECT 1 FROM DA090MS WHERE COUPON_NO = ACOUPON_NO)
            THEN '이미 사용된 쿠폰 입니다.'
    END
$$;

-- A coupon's kind, told by its entry: 'K' a partner coupon (issued under the partner
-- prefix, for a reservation or an outlet), 'P' a package coupon (its main entry names the
-- package), 'F' a free coupon (none of these); NULL for a number that is no entry.
CREATE OR REPLACE FUNCTION FN_DAH140_KIND(ACOUPON_NO TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN B.COMPANY_NAME IS NOT NULL OR B.GUEST_TYPE IS NOT NULL OR B.MEMBER_REMARK IS NOT NULL
          OR B.MEMBER_NO LIKE NULLIF((SELECT ITEM2 FROM ZX010MS WHERE HEAD = 'DA095' AND DETAIL = 'PARTNER'), '') || '%'
            THEN 'K'
        WHEN B.MAIN_MEMBER_NO IS NOT NULL THEN 'P'
        ELSE 'F' END
      FROM BA040MS B
     WHERE B.MEMBER_NO = ACOUPON_NO
     LIMIT 1
$$;

CREATE OR REPLACE FUNCTION PR_DAH140_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AGUEST_GUBUN   TEXT,
    AROOM_NO       TEXT,
    AMEMBER_NO     TEXT,
    ACOUPON_NO     TEXT,
    ACOUPON_NAME   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_NIGHT  DA030MS%ROWTYPE;
    V_NEW    TEXT := NULLIF(BTRIM(ACOUPON_NO), '');
    V_RATE   NUMERIC;
    V_AFTER  NUMERIC;
    V_TASK   TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '1' THEN
        AERROR_MSG := '쿠폰 처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF COALESCE(AMANAGE_NO, '') !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    -- the stay is locked as every writer of its rates locks it, then the night: two
    -- workstations changing the stay take turns
    IF NOT FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    SELECT * INTO V_NIGHT FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND USE_DATE = ATASK_DATE
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    IF V_NEW IS NOT DISTINCT FROM V_NIGHT.COUPON_NO THEN
        RETURN;
    END IF;
    -- a night before the place's business date was posted by its night audit, whatever
    -- its mark says
    IF V_NIGHT.CONFIRM_YN = 'Y'
       OR ATASK_DATE < (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        AERROR_MSG := '객실료가 확정된 일자는 쿠폰을 변경할 수 없습니다.';
        RETURN;
    END IF;
    V_RATE := V_NIGHT.UNIT_AMT;
    IF V_NIGHT.COUPON_NO IS NOT NULL THEN
        -- the rate the coupon replaced comes back
        SELECT H.BEFORE_ROOM_AMT INTO V_RATE FROM DB020MH H
         WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.RSV_NO = ARSV_NO AND H.MANAGE_NO = V_NIGHT.MANAGE_NO
           AND H.RAISE_TASK_DATE = ATASK_DATE AND H.TASK_REASON = '무료쿠폰 ' || V_NIGHT.COUPON_NO
         ORDER BY H.SEQ_NO DESC
         LIMIT 1;
        V_RATE := COALESCE(V_RATE, V_NIGHT.UNIT_AMT);
    END IF;
    IF V_NEW IS NOT NULL THEN
        -- the coupon's entry is locked so that one coupon serves one night
        PERFORM 1 FROM BA040MS WHERE MEMBER_NO = V_NEW FOR UPDATE;
        AERROR_MSG := FN_DAH140_CHECK(V_NEW, AUPJANG_CODE);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        -- only a free coupon replaces a night's rate: a partner's or a package's does not
        IF FN_DAH140_KIND(V_NEW) IS DISTINCT FROM 'F' THEN
            AERROR_MSG := '무료쿠폰이 아닙니다. 확인 하십시오.';
            RETURN;
        END IF;
    END IF;
    V_AFTER := CASE WHEN V_NEW IS NULL THEN V_RATE ELSE 0 END;

    UPDATE DA030MS
       SET COUPON_NO = V_NEW, UNIT_AMT = V_AFTER,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_NIGHT.MANAGE_NO
       AND USE_DATE = ATASK_DATE;

    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    -- a coupon's row keeps the rate it replaced (even over another coupon's 0)
    INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE,
                         BEFORE_ROOM_AMT, AFTER_ROOM_AMT, TASK_REASON, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ARSV_NO, V_NIGHT.MANAGE_NO, ATASK_DATE, COALESCE(MAX(H.SEQ_NO), 0) + 1, V_TASK,
           CASE WHEN V_NEW IS NULL THEN V_NIGHT.UNIT_AMT ELSE V_RATE END, V_AFTER,
           '무료쿠폰 ' || COALESCE(V_NEW, V_NIGHT.COUPON_NO),
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DB020MH H
     WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.RSV_NO = ARSV_NO AND H.MANAGE_NO = V_NIGHT.MANAGE_NO
       AND H.RAISE_TASK_DATE = ATASK_DATE;
END;
$$;
