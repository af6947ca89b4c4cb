-- Room amenity standards. Writes DG050MS: an item of a room type's standard set with its
-- quantity and amount; a change of both; a delete. The room type is one of the place's
-- rooms' types, the item one of the place's items of the kind; an item already in the set
-- is refused with the screen's words. Errors come back in AERROR_MSG and nothing is
-- written.
CREATE OR REPLACE FUNCTION PR_DGI050_01(
    AUPJANG_CODE   TEXT,
    AROOM_TYPE     TEXT,
    AFIXTURE_GUBUN TEXT,
    AFIXTURE_CODE  TEXT,
    AFIXTURE_CNT   TEXT,
    AFIXTURE_AMT   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_CNT NUMERIC;
    V_AMT NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI050');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DG050MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_TYPE = AROOM_TYPE AND FIXTURE_GUBUN = AFIXTURE_GUBUN
           AND FIXTURE_CODE = AFIXTURE_CODE;
        IF NOT FOUND THEN
            AERROR_MSG := '객실비치품 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    IF COALESCE(AEDITSTATUS, '') NOT IN ('1', '2') THEN
        AERROR_MSG := '처리구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_TYPE = AROOM_TYPE) THEN
        AERROR_MSG := '객실유형이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG012' AND DETAIL = AFIXTURE_GUBUN AND DETAIL > ' ') THEN
        AERROR_MSG := '품목구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ050MS WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN
                                          AND FIXTURE_CODE = AFIXTURE_CODE) THEN
        AERROR_MSG := '품목코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(AFIXTURE_CNT, '0') !~ '^[0-9]{1,4}$' THEN
        AERROR_MSG := '수량이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(AFIXTURE_AMT, '0') !~ '^[0-9]{1,7}$' THEN
        AERROR_MSG := '금액이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_CNT := CAST(COALESCE(AFIXTURE_CNT, '0') AS NUMERIC);
    V_AMT := CAST(COALESCE(AFIXTURE_AMT, '0') AS NUMERIC);
    IF AEDITSTATUS = '2' THEN
        INSERT INTO DG050MS (UPJANG_CODE, ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_CNT, FIXTURE_AMT,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, AROOM_TYPE, AFIXTURE_GUBUN, AFIXTURE_CODE, V_CNT, V_AMT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
        ON CONFLICT DO NOTHING;
        IF NOT FOUND THEN
            AERROR_MSG := '품목코드이(가) 중복입력되었습니다.';
        END IF;
        RETURN;
    END IF;
    UPDATE DG050MS
       SET FIXTURE_CNT = V_CNT, FIXTURE_AMT = V_AMT, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_TYPE = AROOM_TYPE AND FIXTURE_GUBUN = AFIXTURE_GUBUN
       AND FIXTURE_CODE = AFIXTURE_CODE;
    IF NOT FOUND THEN
        AERROR_MSG := '객실비치품 자료가 없습니다.';
    END IF;
END;
$$;
