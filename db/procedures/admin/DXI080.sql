-- The meal-coupon price of a business place per season and guest type (DZ080MS): '2'
-- adds (refused when the key is stored), '1' changes, '3' removes. The sale is split into net, VAT and service here, in
-- whole won, whatever the caller sent; FNB_AMT, which the nightly rates read, follows the
-- sale amount while the price is in use.
CREATE OR REPLACE FUNCTION PR_DXI080_01(
    AUPJANG_CODE     TEXT,
    ASEASON_CODE     TEXT DEFAULT NULL,
    AGUEST_TYPE      TEXT DEFAULT NULL,
    AFNB_UPJANG_CODE TEXT DEFAULT NULL,
    AFNB_SALE_AMT    TEXT DEFAULT NULL,
    AFNB_NET_AMT     TEXT DEFAULT NULL,
    AFNB_VAT_AMT     TEXT DEFAULT NULL,
    AFNB_SVC_AMT     TEXT DEFAULT NULL,
    AUSE_YN          TEXT DEFAULT NULL,
    AU_EMP_NO        TEXT DEFAULT NULL,
    AU_IP            TEXT DEFAULT NULL,
    AEDITSTATUS      TEXT DEFAULT NULL,
    OUT AERROR_MSG   TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SALE NUMERIC;
    V_NET  NUMERIC;
    V_VAT  NUMERIC;
    V_SVC  NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI080');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DZ080MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND SEASON_CODE = ASEASON_CODE AND GUEST_TYPE = AGUEST_TYPE;
        RETURN;
    END IF;
    IF COALESCE(AEDITSTATUS, '') NOT IN ('1', '2') THEN
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
    ELSIF NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        AERROR_MSG := '영업장코드이(가) 잘못 입력되었습니다.';
    ELSIF FN_GET_CODE_NAME('C0012', ASEASON_CODE) IS NULL THEN
        AERROR_MSG := '시즌코드이(가) 잘못 입력되었습니다.';
    ELSIF FN_GET_CODE_NAME('Z0006', AGUEST_TYPE) IS NULL THEN
        AERROR_MSG := '고객유형이(가) 잘못 입력되었습니다.';
    ELSIF NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AFNB_UPJANG_CODE) THEN
        AERROR_MSG := '식음료업장이(가) 잘못 입력되었습니다.';
    ELSIF COALESCE(AFNB_SALE_AMT, '') !~ '^[0-9]+$' THEN
        AERROR_MSG := '식음료매출이(가) 잘못 입력되었습니다.';
    ELSIF COALESCE(AUSE_YN, '') NOT IN ('Y', 'N') THEN
        AERROR_MSG := '사용여부을(를) 입력하여 주십시요.';
    END IF;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_SALE := CAST(AFNB_SALE_AMT AS NUMERIC);
    SELECT T.ANET_AMT, T.AVAT_AMT, T.ASVC_AMT INTO V_NET, V_VAT, V_SVC
      FROM PR_DCI020_03('D1008', AFNB_SALE_AMT) T;
    IF AEDITSTATUS = '1' THEN
        UPDATE DZ080MS
           SET FNB_AMT = CASE AUSE_YN WHEN 'Y' THEN V_SALE ELSE 0 END, FNB_UPJANG_CODE = AFNB_UPJANG_CODE,
               FNB_SALE_AMT = V_SALE, FNB_NET_AMT = V_NET, FNB_VAT_AMT = V_VAT, FNB_SVC_AMT = V_SVC,
               USE_YN = AUSE_YN, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND SEASON_CODE = ASEASON_CODE AND GUEST_TYPE = AGUEST_TYPE;
        IF NOT FOUND THEN
            AERROR_MSG := 'Meal Coupon 단가 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    -- a new price never replaces one stored under the same key (not on the screen, or
    -- added by another workstation meanwhile)
    INSERT INTO DZ080MS (UPJANG_CODE, SEASON_CODE, GUEST_TYPE, FNB_AMT, FNB_UPJANG_CODE, FNB_SALE_AMT,
                         FNB_NET_AMT, FNB_VAT_AMT, FNB_SVC_AMT, USE_YN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ASEASON_CODE, AGUEST_TYPE, CASE AUSE_YN WHEN 'Y' THEN V_SALE ELSE 0 END,
            AFNB_UPJANG_CODE, V_SALE, V_NET, V_VAT, V_SVC, AUSE_YN, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (UPJANG_CODE, SEASON_CODE, GUEST_TYPE) DO NOTHING;
    IF NOT FOUND THEN
        AERROR_MSG := '이미 등록된 시즌/고객유형입니다.';
    END IF;
END;
$$;
