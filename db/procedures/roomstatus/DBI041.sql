-- One key-card issue into the log DB040MS. Failures are raised, so the caller's
-- transaction keeps nothing. Writes the least its readers need: the stay's business
-- place, the stay's keys, the room, the kind, reason, count and linked reservation.
CREATE OR REPLACE FUNCTION PR_DBI041_02(
    ARSV_NO      TEXT,
    AMANAGE_NO   TEXT,
    AROOM_NO     TEXT,
    APRINT_CODE1 TEXT,
    APRINT_CODE2 TEXT,
    APRINT_CNT   TEXT,
    AREMARKS     TEXT,
    AU_EMP_NO    TEXT,
    AU_IP        TEXT)
RETURNS VOID LANGUAGE plpgsql AS $$
DECLARE
    V_UPJANG TEXT;
    V_MSG    TEXT;
BEGIN
    PERFORM FN_ARG_TEXT(APRINT_CODE1, '인쇄코드', '20'), FN_ARG_TEXT(APRINT_CODE2, '인쇄코드', '20'),
            FN_ARG_TEXT(AREMARKS, '비고', '10');
    SELECT D.UPJANG_CODE INTO V_UPJANG FROM DA010MS D WHERE D.RSV_NO = ARSV_NO LIMIT 1;
    -- without a stay every business place's lock counts: nothing is written anyway
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, V_UPJANG, ARAISE => TRUE) W;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        RAISE EXCEPTION '관리번호가 올바르지 않습니다.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DA010MS D
                    WHERE D.RSV_NO = ARSV_NO AND D.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
                      AND D.OUT_YN = 'N') THEN
        RAISE EXCEPTION '재실중인 객실/단체가 아닙니다.';
    END IF;
    IF AROOM_NO IS NULL OR length(AROOM_NO) > 5 THEN
        RAISE EXCEPTION '객실번호를  정확히 입력 하십시오.';
    END IF;
    IF APRINT_CNT IS NULL OR APRINT_CNT !~ '^[0-9]{1,2}$' OR CAST(APRINT_CNT AS NUMERIC) = 0 THEN
        RAISE EXCEPTION '발급매수를 정확히 입력 하십시오.';
    END IF;
    INSERT INTO DB040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, PRINT_CODE1, PRINT_CODE2, PRINT_CNT,
                         REMARKS, U_EMP_NO, U_IP)
    VALUES (V_UPJANG, ARSV_NO, CAST(AMANAGE_NO AS NUMERIC), AROOM_NO, APRINT_CODE1, APRINT_CODE2,
            CAST(APRINT_CNT AS NUMERIC), AREMARKS, AU_EMP_NO, AU_IP);
END;
$$;
