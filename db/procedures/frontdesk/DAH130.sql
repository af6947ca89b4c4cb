-- Member cards of a stay (DA080MS): AEDITSTATUS '3' removes every card of the stay, '2'
-- adds one. Failures are raised, so the caller's transaction undoes the whole list.
CREATE OR REPLACE FUNCTION PR_DAH130_01(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    ACARD_NO       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
BEGIN
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        RAISE EXCEPTION '관리번호가 올바르지 않습니다.';
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    IF NOT EXISTS (SELECT 1 FROM DA010MS D
                    WHERE D.UPJANG_CODE = AUPJANG_CODE AND D.RSV_NO = ARSV_NO
                      AND D.MANAGE_NO = V_MANAGE AND D.OUT_YN = 'N') THEN
        RAISE EXCEPTION '재실중인 객실/단체가 아닙니다.';
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DA080MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    ELSIF AEDITSTATUS = '2' THEN
        INSERT INTO DA080MS (UPJANG_CODE, RSV_NO, MANAGE_NO, CARD_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, COALESCE(ACARD_NO, ''), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    ELSE
        RAISE EXCEPTION '처리구분이 올바르지 않습니다.';
    END IF;
END;
$$;
