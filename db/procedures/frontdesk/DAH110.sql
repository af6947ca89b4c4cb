-- Reservation remarks (CA010MS). The booker's name and telephone change only when a
-- value is given: the remark popup sends them empty and must not wipe them.
-- AORI_REMARKS is the remark as the popup read it: when another workstation changed it
-- since, the save is refused rather than dropping that text.
CREATE OR REPLACE FUNCTION PR_DAH110_01(
    ARSV_NO        TEXT,
    AACCEPT_NAME   TEXT,
    AACCEPT_TEL_NO TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AORI_REMARKS   TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FN_ARG_TEXT(AACCEPT_NAME, '예약자', '50'), FN_ARG_TEXT(AREMARKS, '비고', '2000');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- locked first: a clerk saving meanwhile waits, and then sees the other's text
    PERFORM 1 FROM CA010MS WHERE RSV_NO = ARSV_NO FOR UPDATE;
    IF EXISTS (SELECT 1 FROM CA010MS
                WHERE RSV_NO = ARSV_NO
                  AND REPLACE(COALESCE(REMARKS, ''), E'\r', '') IS DISTINCT FROM
                      REPLACE(COALESCE(AORI_REMARKS, ''), E'\r', '')) THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    UPDATE CA010MS
       SET ACCEPT_NAME   = COALESCE(NULLIF(AACCEPT_NAME, ''), ACCEPT_NAME),
           ACCEPT_TEL_NO = COALESCE(NULLIF(AACCEPT_TEL_NO, ''), ACCEPT_TEL_NO),
           REMARKS       = NULLIF(AREMARKS, ''),
           U_EMP_NO      = AU_EMP_NO,
           U_IP          = AU_IP,
           U_DATE        = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO;
    IF NOT FOUND THEN
        AERROR_MSG := '예약정보가 존재하지 않습니다.';
    END IF;
END;
$$;
