-- The switches of a business place's control record (DZ010MS), each 'Y' or 'N'. An
-- administrator in use sets those of any place; any other operator holding the program
-- only those of the place he is registered at. A place without a control record gets
-- one, its business date today's.
CREATE OR REPLACE FUNCTION PR_DXI010_01(
    AUPJANG_CODE             TEXT,
    ADEPOSIT_WINDOW_SW       TEXT DEFAULT NULL,
    ARVIEW_FORCASTING_USE_YN TEXT DEFAULT NULL,
    AMEMBERSHIP_HOTEL        TEXT DEFAULT NULL,
    AU_EMP_NO                TEXT DEFAULT NULL,
    AU_IP                    TEXT DEFAULT NULL,
    OUT AERROR_MSG           TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        AERROR_MSG := '영업장코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ030MS
                    WHERE EMP_NO = FN_ZZ_OPERATOR() AND USE_YN = 'Y'
                      AND (ADMIN_YN = 'Y' OR UPJANG_CODE = AUPJANG_CODE)) THEN
        AERROR_MSG := '다른 영업장의 특성은 관리자만 변경할 수 있습니다.';
        RETURN;
    END IF;
    IF COALESCE(ADEPOSIT_WINDOW_SW, '') NOT IN ('Y', 'N')
       OR COALESCE(ARVIEW_FORCASTING_USE_YN, '') NOT IN ('Y', 'N')
       OR COALESCE(AMEMBERSHIP_HOTEL, '') NOT IN ('Y', 'N') THEN
        AERROR_MSG := '특성값은 Y 또는 N으로 입력하여 주십시요.';
        RETURN;
    END IF;
    INSERT INTO DZ010MS AS D (UPJANG_CODE, TASK_DATE, DEPOSIT_WINDOW_SW, RVIEW_FORCASTING_USE_YN,
                              MEMBERSHIP_HOTEL, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, TO_CHAR(CURRENT_DATE, 'YYYYMMDD'), ADEPOSIT_WINDOW_SW, ARVIEW_FORCASTING_USE_YN,
            AMEMBERSHIP_HOTEL, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (UPJANG_CODE) DO UPDATE
       SET DEPOSIT_WINDOW_SW = EXCLUDED.DEPOSIT_WINDOW_SW,
           RVIEW_FORCASTING_USE_YN = EXCLUDED.RVIEW_FORCASTING_USE_YN,
           MEMBERSHIP_HOTEL = EXCLUDED.MEMBERSHIP_HOTEL,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0);
END;
$$;
