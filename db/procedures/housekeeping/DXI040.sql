-- Maids. Writes DZ040MS: a new maid with the next four-digit number of the place (drawn
-- under a lock), a change, or a delete (refused while records name her: the master has
-- no use flag). The resident registration number and telephone are stored enciphered;
-- the workstation only ever reads the number masked (birth date and sex digit) and the
-- age, both made here. A masked number sent back keeps the stored one. Errors come back
-- in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION FN_DZ040MS_ID_MASKED(AID_NO TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER AS $$
DECLARE
    V_ID TEXT := REPLACE(FN_ZA010MS_04(AID_NO), '-', '');
BEGIN
    IF V_ID IS NULL OR V_ID = '' THEN
        RETURN NULL;
    END IF;
    RETURN RPAD(SUBSTR(V_ID, 1, 7), 13, '*');
END;
$$;

-- Age as counted on the lists: this year less the year of birth, plus one.
CREATE OR REPLACE FUNCTION FN_DZ040MS_AGE(AID_NO TEXT) RETURNS INTEGER
LANGUAGE plpgsql STABLE SECURITY DEFINER AS $$
DECLARE
    V_ID TEXT := REPLACE(FN_ZA010MS_04(AID_NO), '-', '');
BEGIN
    IF V_ID IS NULL OR V_ID !~ '^[0-9]{7}' THEN
        RETURN NULL;
    END IF;
    RETURN CAST(TO_CHAR(LOCALTIMESTAMP, 'YYYY') AS INTEGER) + 1
           - CAST(CASE WHEN SUBSTR(V_ID, 7, 1) IN ('0', '1', '2', '9') THEN '19' ELSE '20' END
                  || SUBSTR(V_ID, 1, 2) AS INTEGER);
END;
$$;

CREATE OR REPLACE FUNCTION PR_DXI040_01(
    AUPJANG_CODE   TEXT,
    AMAID_NO       TEXT,
    AMAID_NAME     TEXT,
    AID_NO         TEXT,
    ATEL_NO        TEXT,
    AIPSA_DATE     TEXT,
    AMAID_GUBUN    TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_NO VARCHAR(4);
    V_ID TEXT := NULLIF(REPLACE(TRIM(AID_NO), '-', ''), '');
    V_KEEP_ID BOOLEAN := AID_NO LIKE '%*%';
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI040');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        -- the maid's records name her: without her row the lists that join the master
        -- would lose them while the summaries still count them
        IF EXISTS (SELECT 1 FROM DG020MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = AMAID_NO)
           OR EXISTS (SELECT 1 FROM DH010MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = AMAID_NO) THEN
            AERROR_MSG := concat('객실정비 또는 저장품 투입 자료가 있는 메이드는 삭제할 수 없습니다. (', AMAID_NO, ')');
            RETURN;
        END IF;
        DELETE FROM DZ040MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = AMAID_NO;
        IF NOT FOUND THEN
            AERROR_MSG := concat('메이드 자료가 없습니다. (', AMAID_NO, ')');
        END IF;
        RETURN;
    END IF;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('1', '2') THEN
        AERROR_MSG := '처리구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(TRIM(AMAID_NAME), '') = '' OR LENGTH(AMAID_NAME) > 30 THEN
        AERROR_MSG := '메이드성명이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DG030MS_VALID_DATE(AIPSA_DATE) THEN
        AERROR_MSG := '입사일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    -- a kind no longer in the codes stays as saved; a new or changed kind must be a code
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DZ005' AND DETAIL = AMAID_GUBUN AND DETAIL > ' ')
       AND NOT EXISTS (SELECT 1 FROM DZ040MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = AMAID_NO
                          AND MAID_GUBUN = AMAID_GUBUN AND AEDITSTATUS = '1') THEN
        AERROR_MSG := concat('메이드구분이(가) 잘못 입력되었습니다. (', AMAID_GUBUN, ')');
        RETURN;
    END IF;
    IF NOT V_KEEP_ID AND V_ID IS NOT NULL AND V_ID !~ '^[0-9]{13}$' THEN
        AERROR_MSG := '주민등록번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ATEL_NO IS NOT NULL AND ATEL_NO NOT LIKE '%*%' AND (ATEL_NO !~ '^[0-9-]*$' OR LENGTH(ATEL_NO) > 20) THEN
        AERROR_MSG := '연락처이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        IF V_KEEP_ID THEN
            AERROR_MSG := '주민등록번호이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'DZ040MS', AUPJANG_CODE)));
        SELECT FN_ZX040MS_FORM('', COALESCE(MAX(CAST(MAID_NO AS INTEGER)), 0) + 1, 4) INTO V_NO
          FROM DZ040MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO ~ '^[0-9]{1,4}$';
        IF V_NO IS NULL THEN
            AERROR_MSG := '메이드번호를 더 이상 부여할 수 없습니다.';
            RETURN;
        END IF;
        INSERT INTO DZ040MS (UPJANG_CODE, MAID_NO, MAID_NAME, MAID_GUBUN, IPSA_DATE, ID_NO, TEL_NO, REMARKS,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, V_NO, AMAID_NAME, AMAID_GUBUN, AIPSA_DATE, V_ID,
                NULLIF(ATEL_NO, ''), AREMARKS, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        RETURN;
    END IF;
    UPDATE DZ040MS
       SET MAID_NAME = AMAID_NAME, MAID_GUBUN = AMAID_GUBUN, IPSA_DATE = AIPSA_DATE,
           ID_NO = CASE WHEN V_KEEP_ID THEN ID_NO ELSE V_ID END,
           TEL_NO = NULLIF(ATEL_NO, ''), REMARKS = AREMARKS,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = AMAID_NO;
    IF NOT FOUND THEN
        AERROR_MSG := concat('메이드 자료가 없습니다. (', AMAID_NO, ')');
    END IF;
END;
$$;
