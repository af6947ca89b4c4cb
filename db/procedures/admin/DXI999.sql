-- The SQL console records a statement before it runs it: only an administrator in use
-- who holds the console, as the operator bound to the session, may run one. The console
-- itself runs the statement on a read-only session of its own.
CREATE OR REPLACE FUNCTION PR_DXI999_01(
    AUPJANG_CODE   TEXT,
    ASQL_TEXT      TEXT,
    AU_EMP_NO      TEXT DEFAULT NULL,
    AU_IP          TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI999');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ030MS WHERE EMP_NO = FN_ZZ_OPERATOR() AND ADMIN_YN = 'Y' AND USE_YN = 'Y') THEN
        AERROR_MSG := '관리자만 사용할 수 있습니다.';
        RETURN;
    END IF;
    IF NULLIF(TRIM(ASQL_TEXT), '') IS NULL THEN
        AERROR_MSG := 'SQL을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    INSERT INTO DX999HS (EMP_NO, SQL_TEXT, RUN_IP) VALUES (FN_ZZ_OPERATOR(), ASQL_TEXT, AU_IP);
END;
$$;
