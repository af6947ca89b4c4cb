-- Reservation remarks (CA010MS). The booker's name and telephone change only when a
-- value is given: the remark popup sends them empty and must not wipe them.
CREATE OR REPLACE FUNCTION PR_DAH110_01(
    ARSV_NO        TEXT,
    AACCEPT_NAME   TEXT,
    AACCEPT_TEL_NO TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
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
