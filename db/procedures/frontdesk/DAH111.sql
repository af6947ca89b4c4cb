-- Registration remarks of one stay (DA010MS).
CREATE OR REPLACE FUNCTION PR_DAH120_01(
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '관리번호가 올바르지 않습니다.';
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
