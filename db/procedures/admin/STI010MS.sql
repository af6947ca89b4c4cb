-- One sales-target row of an upload: ATARGET 'JH020MS' (STI020) or 'JH010MS' (STI030, with
-- the visit count). The row must lie in the month and business place the clerk chose
-- (AWORK_MONTH yyyymm, AWORK_UPJANG) and fit the target table. A refused row writes
-- nothing and answers why in AERROR_MSG, so the upload can report it and go on in the
-- same transaction. Uploads of one place and month take turns, so the same rows uploaded
-- twice at once are refused as already there, never failing the second upload whole.
CREATE OR REPLACE FUNCTION PR_STI010MS_01(
    ATARGET        TEXT,
    AWORK_MONTH    TEXT,
    AWORK_UPJANG   TEXT,
    ASALE_DATE     TEXT DEFAULT NULL,
    AUPJANG_CODE   TEXT DEFAULT NULL,
    ADIVISION      TEXT DEFAULT NULL,
    AROOMS         TEXT DEFAULT NULL,
    AGUESTS        TEXT DEFAULT NULL,
    ASALE_AMT      TEXT DEFAULT NULL,
    AVISIT_QTY     TEXT DEFAULT NULL,
    AREMARKS       TEXT DEFAULT NULL,
    AU_EMP_NO      TEXT DEFAULT NULL,
    AU_IP          TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_DATE   DATE;
    V_DIGITS INTEGER;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AWORK_UPJANG);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF ATARGET NOT IN ('JH020MS', 'JH010MS') OR ATARGET IS NULL THEN
        AERROR_MSG := '업로드 대상이 올바르지 않습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_ZZ_OPERATOR_RIGHT(CASE ATARGET WHEN 'JH020MS' THEN 'STI020' ELSE 'STI030' END);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF COALESCE(ASALE_DATE, '') !~ '^[0-9]{8}$' THEN
        AERROR_MSG := '목표등록일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    BEGIN
        V_DATE := TO_DATE(ASALE_DATE, 'YYYYMMDD');
    EXCEPTION WHEN OTHERS THEN
        V_DATE := NULL;
    END;
    IF V_DATE IS NULL OR TO_CHAR(V_DATE, 'YYYYMMDD') <> ASALE_DATE THEN
        AERROR_MSG := '목표등록일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF SUBSTR(ASALE_DATE, 1, 6) IS DISTINCT FROM AWORK_MONTH THEN
        AERROR_MSG := '목표등록 월과 다른 일자입니다.';
        RETURN;
    END IF;
    IF AUPJANG_CODE IS DISTINCT FROM AWORK_UPJANG THEN
        AERROR_MSG := '선택한 영업장과 다른 영업장입니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        AERROR_MSG := '업장코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NULLIF(BTRIM(ADIVISION), '') IS NULL OR LENGTH(BTRIM(ADIVISION)) > 20 THEN
        AERROR_MSG := 'Division이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(AROOMS, '0') !~ '^[0-9]+$' THEN
        AERROR_MSG := 'Rooms이(가) 숫자가 아닙니다.';
        RETURN;
    END IF;
    IF COALESCE(AGUESTS, '0') !~ '^[0-9]+$' THEN
        AERROR_MSG := 'Guests이(가) 숫자가 아닙니다.';
        RETURN;
    END IF;
    IF COALESCE(ASALE_AMT, '0') !~ '^-?[0-9]+$' THEN
        AERROR_MSG := '목표금액이(가) 숫자가 아닙니다.';
        RETURN;
    END IF;
    IF ATARGET = 'JH010MS' AND COALESCE(AVISIT_QTY, '0') !~ '^[0-9]+$' THEN
        AERROR_MSG := 'Visit_Qty이(가) 숫자가 아닙니다.';
        RETURN;
    END IF;
    -- what the target table can hold: the counts of JH010MS have seven digits, those of
    -- JH020MS ten; the amount fifteen; a remark 200 characters
    V_DIGITS := CASE ATARGET WHEN 'JH010MS' THEN 7 ELSE 10 END;
    IF LENGTH(LTRIM(COALESCE(AROOMS, '0'), '0')) > V_DIGITS THEN
        AERROR_MSG := concat('Rooms은(는) ', V_DIGITS, '자리까지 입력할 수 있습니다.');
        RETURN;
    END IF;
    IF LENGTH(LTRIM(COALESCE(AGUESTS, '0'), '0')) > V_DIGITS THEN
        AERROR_MSG := concat('Guests은(는) ', V_DIGITS, '자리까지 입력할 수 있습니다.');
        RETURN;
    END IF;
    IF LENGTH(LTRIM(LTRIM(COALESCE(ASALE_AMT, '0'), '-'), '0')) > 15 THEN
        AERROR_MSG := '목표금액은(는) 15자리까지 입력할 수 있습니다.';
        RETURN;
    END IF;
    IF ATARGET = 'JH010MS' AND LENGTH(LTRIM(COALESCE(AVISIT_QTY, '0'), '0')) > V_DIGITS THEN
        AERROR_MSG := concat('Visit_Qty은(는) ', V_DIGITS, '자리까지 입력할 수 있습니다.');
        RETURN;
    END IF;
    IF LENGTH(AREMARKS) > 200 THEN
        AERROR_MSG := 'REMARK은(는) 200자까지 입력할 수 있습니다.';
        RETURN;
    END IF;
    -- one upload of a place's month at a time, to its end: an upload of the same rows
    -- started meanwhile waits here and then finds them there
    PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', ATARGET, AUPJANG_CODE, AWORK_MONTH)));
    IF (ATARGET = 'JH020MS' AND EXISTS (SELECT 1 FROM JH020MS WHERE SALE_DATE = ASALE_DATE
                                          AND UPJANG_CODE = AUPJANG_CODE AND DIVISION = BTRIM(ADIVISION)))
       OR (ATARGET = 'JH010MS' AND EXISTS (SELECT 1 FROM JH010MS WHERE SALE_DATE = ASALE_DATE
                                             AND UPJANG_CODE = AUPJANG_CODE AND DIVISION = BTRIM(ADIVISION))) THEN
        AERROR_MSG := '이미 등록된 목표입니다.';
        RETURN;
    END IF;
    IF ATARGET = 'JH020MS' THEN
        INSERT INTO JH020MS (SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, GUESTS, SALE_AMT, REMARKS, U_EMP_NO, U_DATE, U_IP)
        VALUES (ASALE_DATE, AUPJANG_CODE, BTRIM(ADIVISION), COALESCE(AROOMS, '0')::NUMERIC,
                COALESCE(AGUESTS, '0')::NUMERIC, COALESCE(ASALE_AMT, '0')::NUMERIC, AREMARKS, AU_EMP_NO,
                LOCALTIMESTAMP(0), AU_IP);
    ELSE
        INSERT INTO JH010MS (SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, GUESTS, SALE_AMT, VISIT_QTY, REMARKS,
                             U_EMP_NO, U_DATE, U_IP)
        VALUES (ASALE_DATE, AUPJANG_CODE, BTRIM(ADIVISION), COALESCE(AROOMS, '0')::NUMERIC,
                COALESCE(AGUESTS, '0')::NUMERIC, COALESCE(ASALE_AMT, '0')::NUMERIC,
                COALESCE(AVISIT_QTY, '0')::NUMERIC, AREMARKS, AU_EMP_NO, LOCALTIMESTAMP(0), AU_IP);
    END IF;
END;
$$;
