-- Cars of a stay (DA040MS): AEDITSTATUS '2' adds a car (the server numbers it), '1'
-- changes one, '3' removes one. APRINT_YN 'Y' records that a permit is printed for the
-- car with this save. Refusals are raised. The least that keeps every reader of DA040MS
-- right; ATEL_NO2 is accepted and not stored.
CREATE OR REPLACE FUNCTION PR_DAI060_01(
    AUPJANG_CODE TEXT,
    ARSV_NO      TEXT,
    AMANAGE_NO   TEXT,
    ASEQ_NO      TEXT,
    ACAR_NO      TEXT,
    ATEL_NO      TEXT,
    ATEL_NO2     TEXT DEFAULT '',
    APRINT_YN    TEXT DEFAULT 'N',
    AU_EMP_NO    TEXT DEFAULT NULL,
    AU_IP        TEXT DEFAULT NULL,
    AEDITSTATUS  TEXT DEFAULT NULL)
RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
    V_SEQ    NUMERIC;
    V_PRINT  BOOLEAN := COALESCE(APRINT_YN, '') = 'Y';
BEGIN
    PERFORM FN_ARG_TEXT(ACAR_NO, '차량번호', '20');
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI060,DAI010,DAI020', ARAISE => TRUE) W;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$'
       OR NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                              AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)) THEN
        RAISE EXCEPTION '존재하지 않는 객실입니다.';
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    IF AEDITSTATUS = '2' THEN
        IF NULLIF(TRIM(ACAR_NO), '') IS NULL THEN
            RAISE EXCEPTION '차량번호을(를) 입력하여 주십시요.';
        END IF;
        -- numbered under a lock on the stay's cars that lasts to the end of the save
        PERFORM pg_advisory_xact_lock(45, hashtext(concat_ws('|', 'DA040MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO)));
        SELECT COALESCE(MAX(SEQ_NO), 0) + 1 INTO V_SEQ FROM DA040MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
        INSERT INTO DA040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, CAR_NO, TEL_NO, PRINT_CNT, PRINT_YN,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        -- a telephone shown masked (the stay's, preset on a new car) stands for the stored one
        VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, V_SEQ, TRIM(ACAR_NO),
                FN_ZA010MS_KEEP(ATEL_NO, ARRAY(SELECT UNNEST(ARRAY[MOBILE_TEL, HOME_TEL]) FROM DA010MS
                                                WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO)
                                         || ARRAY(SELECT UNNEST(ARRAY[MOBILE_NO, GUEST_TEL_NO]) FROM CA010MS
                                                   WHERE RSV_NO = ARSV_NO)),
                CASE WHEN V_PRINT THEN 1 ELSE 0 END, CASE WHEN V_PRINT THEN 'Y' ELSE 'N' END,
                AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    ELSIF AEDITSTATUS IN ('1', '3') THEN
        IF ASEQ_NO IS NULL OR ASEQ_NO !~ '^[0-9]{1,3}$' THEN
            RAISE EXCEPTION '차량 순번이 올바르지 않습니다.';
        END IF;
        V_SEQ := CAST(ASEQ_NO AS NUMERIC);
        IF AEDITSTATUS = '1' THEN
            IF NULLIF(TRIM(ACAR_NO), '') IS NULL THEN
                RAISE EXCEPTION '차량번호을(를) 입력하여 주십시요.';
            END IF;
            UPDATE DA040MS
               SET CAR_NO = TRIM(ACAR_NO), TEL_NO = FN_ZA010MS_03(ATEL_NO),
                   PRINT_CNT = PRINT_CNT + CASE WHEN V_PRINT THEN 1 ELSE 0 END,
                   PRINT_YN = CASE WHEN V_PRINT THEN 'Y' ELSE PRINT_YN END,
                   U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
             WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND SEQ_NO = V_SEQ;
        ELSE
            DELETE FROM DA040MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND SEQ_NO = V_SEQ;
        END IF;
        IF NOT FOUND THEN
            RAISE EXCEPTION '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        END IF;
    ELSE
        RAISE EXCEPTION '처리구분이 올바르지 않습니다.';
    END IF;
END;
$$;
