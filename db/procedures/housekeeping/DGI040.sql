-- The lost-and-found register. Writes DG040MS: a new article (state '1', kept) numbered per
-- place and reception date under a lock; a change of its state, remarks and hand-over;
-- a delete. An article handed over ('2') or discarded ('3') is no longer changed. The
-- receiver's telephone and address lines are stored enciphered; a value sent back masked
-- (as a clerk without the right reads it) keeps the one stored. Errors come back in
-- AERROR_MSG and nothing is written.

-- Who may read the receiver's telephone and address: an operator holding the register's
-- own program (DGI040). Everyone else reads them masked.
CREATE OR REPLACE FUNCTION FN_DG040MS_PERSONAL(AVALUE TEXT, AKIND TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER AS $$
DECLARE
    V_PLAIN TEXT := FN_ZA010MS_04(AVALUE);
BEGIN
    IF V_PLAIN IS NULL OR V_PLAIN = '' OR FN_ZZ_OPERATOR_RIGHT('DGI040') IS NULL THEN
        RETURN V_PLAIN;
    END IF;
    IF AKIND = 'TEL' THEN
        -- the last four digits stay, so the clerk can tell numbers apart
        RETURN regexp_replace(SUBSTR(V_PLAIN, 1, GREATEST(LENGTH(V_PLAIN) - 4, 0)), '[0-9]', '*', 'g')
               || SUBSTR(V_PLAIN, GREATEST(LENGTH(V_PLAIN) - 3, 1));
    END IF;
    -- an address keeps its first word (the province or city)
    RETURN split_part(V_PLAIN, ' ', 1) || ' ******';
END;
$$;

CREATE OR REPLACE FUNCTION PR_DGI040_01(
    ATASK_DATE           TEXT,
    AUPJANG_CODE         TEXT,
    ASEQ_NO              TEXT,
    ALF_GUBUN            TEXT,
    ALF_AREA             TEXT,
    ALF_NAME             TEXT,
    ALF_ITEM             TEXT,
    ALF_ITEM_DETAIL_NAME TEXT,
    ALF_SAVE_AREA        TEXT,
    ALF_STAT             TEXT,
    AREMARKS             TEXT,
    ARECEIVE_DATE        TEXT,
    ARECEIVE_NAME        TEXT,
    ARECEIVE_TEL         TEXT,
    AZIP_CODE            TEXT,
    AADDRESS1            TEXT,
    AADDRESS2            TEXT,
    ADELIVERY_COMPANY    TEXT,
    ADELIVERY_BILL_NO    TEXT,
    ADELIVERY_EMP_NO     TEXT,
    AU_EMP_NO            TEXT,
    AU_IP                TEXT,
    AEDITSTATUS          TEXT,
    OUT AERROR_MSG       TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ  NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,4}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
    V_STAT VARCHAR(1);
    V_NEXT NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI040');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF COALESCE(AEDITSTATUS, '') NOT IN ('1', '2', '3') THEN
        AERROR_MSG := '처리구분이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS IN ('1', '3') THEN
        SELECT LF_STAT INTO V_STAT FROM DG040MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ
           FOR UPDATE;
        IF NOT FOUND THEN
            AERROR_MSG := '습득물/분실물 자료가 없습니다.';
            RETURN;
        END IF;
        IF V_STAT = '2' THEN
            AERROR_MSG := '처리완료된 항목은 데이타를 변경할 수 없습니다.';
            RETURN;
        END IF;
        IF V_STAT = '3' THEN
            AERROR_MSG := '폐기처리된 항목입니다.';
            RETURN;
        END IF;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DG040MS WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ;
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG003' AND DETAIL = ALF_GUBUN AND DETAIL > ' ') THEN
            AERROR_MSG := '습득/분실구분이(가) 잘못 입력되었습니다.';
        ELSIF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
            AERROR_MSG := '접수일자이(가) 잘못 입력되었습니다.';
        ELSIF COALESCE(TRIM(ALF_AREA), '') = '' OR LENGTH(ALF_AREA) > 10 THEN
            AERROR_MSG := '객실(장소)을(를) 입력하여 주십시요.';
        ELSIF COALESCE(TRIM(ALF_NAME), '') = '' OR LENGTH(ALF_NAME) > 10 THEN
            AERROR_MSG := '성명을(를) 입력하여 주십시요.';
        ELSIF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG004' AND DETAIL = ALF_ITEM AND DETAIL > ' ') THEN
            AERROR_MSG := '품목코드을(를) 입력하여 주십시요.';
        ELSIF COALESCE(TRIM(ALF_ITEM_DETAIL_NAME), '') = '' THEN
            AERROR_MSG := '품목상세명을(를) 입력하여 주십시요.';
        ELSIF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG013' AND DETAIL = ALF_SAVE_AREA AND DETAIL > ' ') THEN
            AERROR_MSG := '보관장소을(를) 입력하여 주십시요.';
        END IF;
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'DG040MS', AUPJANG_CODE, ATASK_DATE)));
        SELECT COALESCE(MAX(SEQ_NO), 0) + 1 INTO V_NEXT FROM DG040MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE;
        IF V_NEXT > 9999 THEN
            AERROR_MSG := '접수번호를 더 이상 부여할 수 없습니다.';
            RETURN;
        END IF;
        -- a new article is kept; its hand-over comes with a later change
        INSERT INTO DG040MS (UPJANG_CODE, TASK_DATE, SEQ_NO, LF_GUBUN, LF_AREA, LF_NAME, LF_ITEM, LF_ITEM_DETAIL_NAME,
                             LF_SAVE_AREA, LF_STAT, REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ATASK_DATE, V_NEXT, ALF_GUBUN, ALF_AREA, ALF_NAME, ALF_ITEM,
                SUBSTR(ALF_ITEM_DETAIL_NAME, 1, 50), ALF_SAVE_AREA, '1', SUBSTR(AREMARKS, 1, 200),
                AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        RETURN;
    END IF;
    -- a change: the state, the remarks and the hand-over; the reception stays as entered
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG005' AND DETAIL = ALF_STAT AND DETAIL > ' ') THEN
        AERROR_MSG := '현재상태을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF ALF_STAT <> '1' THEN
        IF NOT FN_DG030MS_VALID_DATE(ARECEIVE_DATE) THEN
            AERROR_MSG := '인계일자을(를) 입력하여 주십시요.';
            RETURN;
        END IF;
        IF FN_GET_EMP_NAME(ADELIVERY_EMP_NO) IS NULL THEN
            AERROR_MSG := '인계담당자을(를) 입력하여 주십시요.';
            RETURN;
        END IF;
    END IF;
    IF NULLIF(ARECEIVE_DATE, '') IS NOT NULL AND NOT FN_DG030MS_VALID_DATE(ARECEIVE_DATE) THEN
        AERROR_MSG := '인계일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NULLIF(ADELIVERY_EMP_NO, '') IS NOT NULL AND FN_GET_EMP_NAME(ADELIVERY_EMP_NO) IS NULL THEN
        AERROR_MSG := '인계담당자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ARECEIVE_TEL IS NOT NULL AND ARECEIVE_TEL NOT LIKE '%*%' AND (ARECEIVE_TEL !~ '^[0-9-]*$' OR LENGTH(ARECEIVE_TEL) > 20) THEN
        AERROR_MSG := '인수자연락처이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NULLIF(ADELIVERY_COMPANY, '') IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DG006' AND DETAIL = ADELIVERY_COMPANY AND DETAIL > ' ') THEN
        AERROR_MSG := '택배업체이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NULLIF(AZIP_CODE, '') IS NOT NULL AND AZIP_CODE !~ '^[0-9]{6}$' THEN
        AERROR_MSG := '우편번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    UPDATE DG040MS
       SET LF_STAT = ALF_STAT, REMARKS = SUBSTR(AREMARKS, 1, 200), RECEIVE_DATE = NULLIF(ARECEIVE_DATE, ''),
           DELIVERY_EMP_NO = NULLIF(ADELIVERY_EMP_NO, ''), RECEIVE_NAME = SUBSTR(NULLIF(ARECEIVE_NAME, ''), 1, 20),
           RECEIVE_TEL = CASE WHEN ARECEIVE_TEL LIKE '%*%' THEN RECEIVE_TEL
                              ELSE NULLIF(ARECEIVE_TEL, '') END,
           ZIP_CODE = NULLIF(AZIP_CODE, ''),
           ADDRESS1 = CASE WHEN AADDRESS1 LIKE '%*%' THEN ADDRESS1 ELSE NULLIF(AADDRESS1, '') END,
           ADDRESS2 = CASE WHEN AADDRESS2 LIKE '%*%' THEN ADDRESS2 ELSE NULLIF(AADDRESS2, '') END,
           DELIVERY_COMPANY = NULLIF(ADELIVERY_COMPANY, ''), DELIVERY_BILL_NO = SUBSTR(NULLIF(ADELIVERY_BILL_NO, ''), 1, 20),
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ;
END;
$$;
