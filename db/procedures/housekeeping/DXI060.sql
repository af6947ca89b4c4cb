-- Laundry price list. Writes DZ060MS: a new price of a laundry kind (DZ002) and item
-- (DZ004) for the customer kind, a change of its amounts, priority and use flag, or a
-- delete. The amounts are whole won, not negative, and the net amount and VAT add up to
-- the price with the service charge. Errors come back in AERROR_MSG and nothing is
-- written.
CREATE OR REPLACE FUNCTION FN_DXI060_AMOUNT(AAMT TEXT) RETURNS NUMERIC
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN AAMT ~ '^[0-9]{1,9}$' THEN CAST(AAMT AS NUMERIC) END;
$$;

CREATE OR REPLACE FUNCTION PR_DXI060_01(
    AUPJANG_CODE    TEXT,
    ALAUN_SVC_GUBUN TEXT,
    ACUSTOMER_GUBUN TEXT,
    ALAUN_SVC_MENU  TEXT,
    ASALE_AMT       TEXT,
    ANET_AMT        TEXT,
    AVAT_AMT        TEXT,
    ASVC_AMT        TEXT,
    APRIORITY       TEXT,
    AUSE_YN         TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    AEDITSTATUS     TEXT,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SALE NUMERIC := FN_DXI060_AMOUNT(ASALE_AMT);
    V_NET  NUMERIC := FN_DXI060_AMOUNT(COALESCE(NULLIF(ANET_AMT, ''), '0'));
    V_VAT  NUMERIC := FN_DXI060_AMOUNT(COALESCE(NULLIF(AVAT_AMT, ''), '0'));
    V_SVC  NUMERIC := FN_DXI060_AMOUNT(COALESCE(NULLIF(ASVC_AMT, ''), '0'));
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI060');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DZ060MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND LAUN_SVC_GUBUN = ALAUN_SVC_GUBUN
           AND CUSTOMER_GUBUN = ACUSTOMER_GUBUN AND LAUN_SVC_MENU = ALAUN_SVC_MENU;
        IF NOT FOUND THEN
            AERROR_MSG := concat('세탁서비스 단가 자료가 없습니다. (', ALAUN_SVC_GUBUN, '-', ALAUN_SVC_MENU, ')');
        END IF;
        RETURN;
    END IF;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('1', '2') THEN
        AERROR_MSG := '처리구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        AERROR_MSG := '영업장코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DZ002' AND DETAIL = ALAUN_SVC_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := concat('세탁종류이(가) 잘못 입력되었습니다. (', ALAUN_SVC_GUBUN, ')');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DZ003' AND DETAIL = ACUSTOMER_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := concat('고객구분이(가) 잘못 입력되었습니다. (', ACUSTOMER_GUBUN, ')');
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DZ004' AND DETAIL = ALAUN_SVC_MENU AND DETAIL > ' ') THEN
        AERROR_MSG := concat('품목구분이(가) 잘못 입력되었습니다. (', ALAUN_SVC_MENU, ')');
        RETURN;
    END IF;
    IF V_SALE IS NULL THEN
        AERROR_MSG := concat('판매금액이(가) 잘못 입력되었습니다. (', ASALE_AMT, ')');
        RETURN;
    END IF;
    IF V_NET IS NULL OR V_VAT IS NULL OR V_SVC IS NULL OR V_NET + V_VAT + V_SVC <> V_SALE THEN
        AERROR_MSG := concat('공급가와 부가세의 합계가 판매금액과 다릅니다. (판매금액 ', ASALE_AMT, ', 공급가 ', ANET_AMT,
                             ', 부가세 ', AVAT_AMT, ', 봉사료 ', ASVC_AMT, ')');
        RETURN;
    END IF;
    IF APRIORITY IS NULL OR APRIORITY !~ '^[0-9]{1,2}$' THEN
        AERROR_MSG := '우선순위이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AUSE_YN IS NULL OR AUSE_YN NOT IN ('Y', 'N') THEN
        AERROR_MSG := '사용여부이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        IF EXISTS (SELECT 1 FROM DZ060MS WHERE UPJANG_CODE = AUPJANG_CODE AND LAUN_SVC_GUBUN = ALAUN_SVC_GUBUN
                      AND CUSTOMER_GUBUN = ACUSTOMER_GUBUN AND LAUN_SVC_MENU = ALAUN_SVC_MENU) THEN
            AERROR_MSG := concat('이미 등록된 세탁종류와 품목입니다. (', ALAUN_SVC_GUBUN, '-', ALAUN_SVC_MENU, ')');
            RETURN;
        END IF;
        INSERT INTO DZ060MS (UPJANG_CODE, LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU, SALE_AMT, NET_AMT, VAT_AMT,
                             SVC_AMT, PRIORITY, USE_YN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ALAUN_SVC_GUBUN, ACUSTOMER_GUBUN, ALAUN_SVC_MENU, V_SALE, V_NET, V_VAT, V_SVC,
                APRIORITY, AUSE_YN, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        RETURN;
    END IF;
    UPDATE DZ060MS
       SET SALE_AMT = V_SALE, NET_AMT = V_NET, VAT_AMT = V_VAT, SVC_AMT = V_SVC, PRIORITY = APRIORITY,
           USE_YN = AUSE_YN, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND LAUN_SVC_GUBUN = ALAUN_SVC_GUBUN
       AND CUSTOMER_GUBUN = ACUSTOMER_GUBUN AND LAUN_SVC_MENU = ALAUN_SVC_MENU;
    IF NOT FOUND THEN
        AERROR_MSG := concat('세탁서비스 단가 자료가 없습니다. (', ALAUN_SVC_GUBUN, '-', ALAUN_SVC_MENU, ')');
    END IF;
END;
$$;
