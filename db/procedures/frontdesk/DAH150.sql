-- Package coupons of a reservation (PR_DAH150_02): the clerk registers the number of
-- each coupon handed out with the package on its DA090MS row. FN_DAH150_CHECK is the
-- package match every package coupon passes: the coupon's package (OFFICE_POSITION of its
-- main entry) must be the reservation's (JI010MS for its guest type, room type and the
-- season of its check-in date), and the coupon valid in the reservation's business place.
CREATE OR REPLACE FUNCTION FN_DAH150_CHECK(ARSV_NO TEXT, ACOUPON_NO TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT CASE
        WHEN FN_DAH140_KIND(ACOUPON_NO) IS DISTINCT FROM 'P'
            THEN '패키지 종류가 다릅니다. 확인 하십시오.'
        WHEN (SELECT P.PKG_NO
                FROM CA010MS A, CX011MS S, JI010MS P
               WHERE A.RSV_NO = ARSV_NO
                 AND S.UPJANG_CODE = A.UPJANG_CODE AND S.USE_DATE = A.CHECKIN_DATE
                 AND P.UPJANG_CODE = A.UPJANG_CODE AND P.GUEST_TYPE = A.GUEST_TYPE
                 AND P.ROOM_TYPE = A.ROOM_TYPE AND P.SEASON_CODE = S.HOTEL_SEASON_CODE
                 AND P.USE_DATE_FROM <= A.CHECKIN_DATE AND P.USE_DATE_TO >= A.CHECKIN_DATE
               ORDER BY P.PKG_NO LIMIT 1)
             IS DISTINCT FROM
             (SELECT M.OFFICE_POSITION
                FROM BA040MS C, BA040MS M
               WHERE C.MEMBER_NO = ACOUPON_NO AND M.MEMBER_NO = C.MAIN_MEMBER_NO LIMIT 1)
            THEN '패키지 종류가 다릅니다. 확인 하십시오.'
        WHEN (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO)
             IS DISTINCT FROM (SELECT POST_NAME FROM BA040MS WHERE MEMBER_NO = ACOUPON_NO LIMIT 1)
            THEN '해당 업장의 패키지가 아닙니다. 확인 하십시오.'
    END
$$;

CREATE OR REPLACE FUNCTION PR_DAH150_02(
    ARSV_NO        TEXT,
    ASEQ_NO        TEXT,
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AGUEST_NAME    TEXT,
    AGUEST_TYPE    TEXT,
    AROOM_CNT      TEXT,
    ANIGHTS        TEXT,
    ACOUPON_NO     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROW   DA090MS%ROWTYPE;
    V_NEW   TEXT := COALESCE(NULLIF(BTRIM(ACOUPON_NO), ''), '0');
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
        AERROR_MSG := '존재하지 않는 패키지입니다.';
        RETURN;
    END IF;
    SELECT * INTO V_ROW FROM DA090MS WHERE RSV_NO = ARSV_NO AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC) FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 패키지입니다.';
        RETURN;
    END IF;
    IF V_NEW = V_ROW.COUPON_NO THEN
        RETURN;
    END IF;
    IF V_NEW <> '0' THEN
        PERFORM 1 FROM BA040MS WHERE MEMBER_NO = V_NEW FOR UPDATE;
        AERROR_MSG := COALESCE(FN_DAH140_CHECK(V_NEW, V_ROW.UPJANG_CODE), FN_DAH150_CHECK(ARSV_NO, V_NEW));
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
    END IF;
    UPDATE DA090MS
       SET COUPON_NO = V_NEW, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO AND SEQ_NO = V_ROW.SEQ_NO;
END;
$$;
