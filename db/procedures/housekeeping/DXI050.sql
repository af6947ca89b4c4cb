-- Room items. Writes DZ050MS: a new item of a business place and item kind with the
-- next four-digit item code of that kind (drawn under a lock), a change of its name,
-- amounts, priority, material and use flag, or a delete (an item that records name is
-- put out of use instead). Amounts are whole won, not negative; a VAT kind's net amount, VAT and service charge add up to its price. Errors
-- come back in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DXI050_01(
    AUPJANG_CODE   TEXT,
    AFIXTURE_GUBUN TEXT,
    AFIXTURE_CODE  TEXT,
    AFIXTURE_NAME  TEXT,
    ASALE_AMT      TEXT,
    ANET_AMT       TEXT,
    AVAT_AMT       TEXT,
    ASVC_AMT       TEXT,
    APRIORITY      TEXT,
    AJAJAE_CD      TEXT,
    AUSE_YN        TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SALE NUMERIC := FN_DXI060_AMOUNT(ASALE_AMT);
    V_NET  NUMERIC := FN_DXI060_AMOUNT(COALESCE(NULLIF(ANET_AMT, ''), '0'));
    V_VAT  NUMERIC := FN_DXI060_AMOUNT(COALESCE(NULLIF(AVAT_AMT, ''), '0'));
    V_SVC  NUMERIC := FN_DXI060_AMOUNT(COALESCE(NULLIF(ASVC_AMT, ''), '0'));
    V_VAT_KIND BOOLEAN;
    V_CODE VARCHAR(4);
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI050');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        -- an item that records name stays in the master, out of use: the lists that join
        -- the master keep showing those records and no picker offers it any more
        IF EXISTS (SELECT 1 FROM DH010MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE)
           OR EXISTS (SELECT 1 FROM DH020MS
                       WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE)
           OR EXISTS (SELECT 1 FROM DJ010MS
                       WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE)
           OR EXISTS (SELECT 1 FROM DG050MS
                       WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE)
           OR EXISTS (SELECT 1 FROM DC021MS
                       WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE)
           OR (AFIXTURE_GUBUN = '15'
               AND (EXISTS (SELECT 1 FROM DI010MS WHERE UPJANG_CODE = AUPJANG_CODE AND UNIFORM_CODE = AFIXTURE_CODE)
                    OR EXISTS (SELECT 1 FROM DI020MS WHERE UPJANG_CODE = AUPJANG_CODE AND UNIFORM_CODE = AFIXTURE_CODE)))
        THEN
            UPDATE DZ050MS SET USE_YN = 'N', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
             WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE;
            RETURN;
        END IF;
        DELETE FROM DZ050MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE;
        IF NOT FOUND THEN
            AERROR_MSG := concat('객실품목 자료가 없습니다. (', AFIXTURE_CODE, ')');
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
    SELECT COALESCE(ITEM2, 'N') = 'Y' INTO V_VAT_KIND FROM ZX010MS
     WHERE HEAD = 'DG012' AND DETAIL = AFIXTURE_GUBUN AND DETAIL > ' ' AND ITEM1 = 'Y';
    IF NOT FOUND THEN
        AERROR_MSG := concat('품목구분이(가) 잘못 입력되었습니다. (', AFIXTURE_GUBUN, ')');
        RETURN;
    END IF;
    IF COALESCE(TRIM(AFIXTURE_NAME), '') = '' OR LENGTH(AFIXTURE_NAME) > 30 THEN
        AERROR_MSG := '품목코드명이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF V_SALE IS NULL OR V_SALE > 9999999 THEN
        AERROR_MSG := concat('판매단가이(가) 잘못 입력되었습니다. (', ASALE_AMT, ')');
        RETURN;
    END IF;
    IF V_NET IS NULL OR V_VAT IS NULL OR V_SVC IS NULL
       OR (V_VAT_KIND AND V_NET + V_VAT + V_SVC <> V_SALE) THEN
        AERROR_MSG := concat('공급가와 부가세의 합계가 판매단가와 다릅니다. (판매단가 ', ASALE_AMT, ', 공급가 ', ANET_AMT,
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
    AJAJAE_CD := NULLIF(TRIM(AJAJAE_CD), '');
    IF AJAJAE_CD IS NOT NULL AND NOT EXISTS (SELECT 1 FROM OX010MS WHERE ITEM_CODE = AJAJAE_CD) THEN
        AERROR_MSG := concat('구매자재이(가) 잘못 입력되었습니다. (', AJAJAE_CD, ')');
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        -- the codes of a place and kind are drawn one writer at a time
        PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'DZ050MS', AUPJANG_CODE, AFIXTURE_GUBUN)));
        SELECT FN_ZX040MS_FORM('', COALESCE(MAX(CAST(FIXTURE_CODE AS INTEGER)), 0) + 1, 4) INTO V_CODE
          FROM DZ050MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE ~ '^[0-9]{1,4}$';
        IF V_CODE IS NULL THEN
            AERROR_MSG := '품목코드를 더 이상 부여할 수 없습니다.';
            RETURN;
        END IF;
        INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT,
                             SVC_AMT, UNIT_AMT, PRIORITY, JAJAE_CD, USE_YN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, AFIXTURE_GUBUN, V_CODE, AFIXTURE_NAME, V_SALE, V_NET, V_VAT, V_SVC, V_SALE, APRIORITY,
                AJAJAE_CD, AUSE_YN, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        RETURN;
    END IF;
    UPDATE DZ050MS
       SET FIXTURE_NAME = AFIXTURE_NAME, SALE_AMT = V_SALE, NET_AMT = V_NET, VAT_AMT = V_VAT, SVC_AMT = V_SVC,
           PRIORITY = APRIORITY, JAJAE_CD = AJAJAE_CD, USE_YN = AUSE_YN,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE;
    IF NOT FOUND THEN
        AERROR_MSG := concat('객실품목 자료가 없습니다. (', AFIXTURE_CODE, ')');
    END IF;
END;
$$;
