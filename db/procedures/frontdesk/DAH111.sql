-- Registration remarks of one stay (DA010MS); AORI_REMARKS as with PR_DAH110_01.
CREATE OR REPLACE FUNCTION PR_DAH120_01(
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AORI_REMARKS   TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FN_ARG_TEXT(AREMARKS, '비고', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT MIN(UPJANG_CODE) FROM DA010MS
                                     WHERE RSV_NO = ARSV_NO
                                       AND MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$'
                                                            THEN CAST(AMANAGE_NO AS NUMERIC) END));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '관리번호가 올바르지 않습니다.';
        RETURN;
    END IF;
    -- locked first: a clerk saving meanwhile waits, and then sees the other's text
    PERFORM 1 FROM DA010MS WHERE RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC) FOR UPDATE;
    IF EXISTS (SELECT 1 FROM DA010MS
                WHERE RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
                  AND REPLACE(COALESCE(REMARKS, ''), E'\r', '') IS DISTINCT FROM
                      REPLACE(COALESCE(AORI_REMARKS, ''), E'\r', '')) THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    UPDATE DA010MS
       SET REMARKS  = NULLIF(AREMARKS, ''),
           U_EMP_NO = AU_EMP_NO,
           U_IP     = AU_IP,
           U_DATE   = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC);
    IF NOT FOUND THEN
        AERROR_MSG := '등록정보가 존재하지 않습니다.';
    END IF;
END;
$$;
