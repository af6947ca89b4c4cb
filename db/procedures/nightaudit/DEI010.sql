-- The night audit's start and room-charge posting. These are the audit's own steps, so
-- they run while the audit's lock is set. Each takes the audit's own lock of the business
-- place first (FN_DEI010_LOCK), before any row, so two workstations auditing one place
-- take turns: the second waits for the first to end and then finds its flags.

-- The audit's lock of a business place, to the end of the caller's transaction, and the
-- operator's right to the posting program: the refusal, or NULL.
CREATE OR REPLACE FUNCTION FN_DEI010_LOCK(AUPJANG_CODE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'DEI010', AUPJANG_CODE)));
    RETURN FN_ZZ_OPERATOR_RIGHT('DEI010');
END;
$$;

-- The control record of a business date (DE010MS): AEDITSTATUS '2' records the start
-- mark, '1' that the room charges are posted. Each step checks the ones before it and
-- that the date is still the place's business date.
CREATE OR REPLACE FUNCTION PR_DEI010_11(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_TASK_DATE TEXT;
    V_FLAGS     DE010MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI010_LOCK(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '영업장 정보가 없습니다.';
        RETURN;
    END IF;
    IF ATASK_DATE IS DISTINCT FROM V_TASK_DATE THEN
        AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하십시요.';
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ATASK_DATE AND CLOSE_YN = 'Y') THEN
        AERROR_MSG := '영업회계 마감이 완료되었습니다.';
        RETURN;
    END IF;
    INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ATASK_DATE, AUPJANG_CODE, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT DO NOTHING;
    SELECT * INTO V_FLAGS FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF V_FLAGS.NA_END = 'Y' THEN
        AERROR_MSG := '호텔마감이 완료되었습니다.';
    ELSIF V_FLAGS.NA_2_SW = 'Y' THEN
        AERROR_MSG := '일마감작업이 완료되었습니다';
    ELSIF AEDITSTATUS = '2' THEN
        IF V_FLAGS.NA_START = 'Y' THEN
            AERROR_MSG := '마감작업이 이미 시작되었습니다.';
            RETURN;
        END IF;
        UPDATE DE010MS SET NA_START = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    ELSIF AEDITSTATUS = '1' THEN
        IF NVL(V_FLAGS.NA_START, 'N') <> 'Y' THEN
            AERROR_MSG := '마감작업 시작표시가 되어있지 않습니다.';
        ELSIF V_FLAGS.NA_1_SW = 'Y' THEN
            AERROR_MSG := E'객실료가 이미 발생되어있습니다.\r\r객실료를 발생할 수 없습니다.';
        ELSE
            UPDATE DE010MS SET NA_1_SW = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
             WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
        END IF;
    ELSE
        AERROR_MSG := '작업구분이 올바르지 않습니다.';
    END IF;
END;
$$;

-- The room charge of one in-house registration for the business date: one charge line
-- 'D1001' of the night's rate (DA030MS) with its net and VAT parts (none for a stay
-- without tax). A night already posted is left as it is, so a posting run again after a
-- failure charges each stay once; a night without a rate is refused. The line is the
-- posting's own, an automatic one (AUTO_RAISE_YN 'Y') whatever AAUTO_RAISE_YN says, so
-- the test for a night already posted holds for every caller.
CREATE OR REPLACE FUNCTION PR_DEI010_01(
    AUPJANG_CODE    TEXT,
    ARSV_NO         TEXT,
    AMANAGE_NO      TEXT,
    ATASK_DATE      TEXT,
    AAUTO_RAISE_YN  TEXT,
    ADONG_GUBUN     TEXT,
    AREMARKS        TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_STAY   DA010MS%ROWTYPE;
    V_RATE   DA030MS%ROWTYPE;
    V_FLAGS  DE010MS%ROWTYPE;
    V_SEQ    NUMERIC;
    V_NET    NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI010_LOCK(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '관리번호가 올바르지 않습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_FLAGS FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE FOR SHARE;
    IF NVL(V_FLAGS.NA_START, 'N') <> 'Y' THEN
        AERROR_MSG := '마감작업 시작표시가 되어있지 않습니다.';
        RETURN;
    END IF;
    IF V_FLAGS.NA_1_SW = 'Y' THEN
        AERROR_MSG := E'객실료가 이미 발생되어있습니다.\r\r객실료를 발생할 수 없습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_STAY FROM DA010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC);
    IF NOT FOUND OR V_STAY.OUT_YN <> 'N' THEN
        AERROR_MSG := '투숙중인 객실이 아닙니다.';
        RETURN;
    END IF;
    -- the line number's lock also orders two postings of one stay
    V_SEQ := FN_DZD000_NEXT_SEQ_NO('DC020MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE);
    IF EXISTS (SELECT 1 FROM DC020MS
                WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_STAY.MANAGE_NO
                  AND TASK_DATE = ATASK_DATE AND MENU_CODE = 'D1001' AND AUTO_RAISE_YN = 'Y'
                  AND ITEM_STAT = 'N') THEN
        RETURN;
    END IF;
    SELECT * INTO V_RATE FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_STAY.MANAGE_NO
       AND USE_DATE = ATASK_DATE;
    IF NOT FOUND THEN
        AERROR_MSG := SUBSTR(ATASK_DATE, 1, 4) || '-' || SUBSTR(ATASK_DATE, 5, 2) || '-' || SUBSTR(ATASK_DATE, 7, 2)
                      || ' 객실요금이 없습니다.';
        RETURN;
    END IF;
    V_NET := CASE WHEN NVL(V_STAY.TAX_YN, 'Y') = 'N' THEN V_RATE.UNIT_AMT ELSE ROUND(V_RATE.UNIT_AMT / 1.1) END;
    INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,
                         MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,
                         UNIT_AMT, MENU_CNT, HALIN_RATE, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT,
                         AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_STAY.MANAGE_NO, ATASK_DATE, V_SEQ, 'D1001',
            V_RATE.MENU_ITEM1, V_RATE.MENU_ITEM2, V_RATE.MENU_ITEM3, V_RATE.MENU_ITEM4, V_RATE.MENU_ITEM5,
            V_RATE.UNIT_AMT, 1, V_RATE.HALIN_RATE, V_RATE.UNIT_AMT, V_NET, V_RATE.UNIT_AMT - V_NET, 0,
            'Y', ADONG_GUBUN, AREMARKS, 'N', AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;
