-- The telephone link queue DF910MS. AFORCE_YN changes nothing here: the link server
-- sends every unsent row alike.

-- The next sequence of a date and kind, read under a lock on that key that lasts to the
-- end of the caller's transaction.
CREATE OR REPLACE FUNCTION FN_DF910MS_NEXT_SEQ(ATASK_DATE TEXT, ATASK_GUBUN TEXT) RETURNS NUMERIC
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(43, hashtext(concat_ws('|', 'DF910MS', ATASK_DATE, ATASK_GUBUN)));
    RETURN (SELECT COALESCE(MAX(SEQ), 0) + 1 FROM DF910MS
             WHERE TASK_DATE = ATASK_DATE AND TASK_GUBUN = ATASK_GUBUN);
END;
$$;

-- The call time (hhmm) of a stay's newest wake-up row, '' when it has none; the same
-- characters the wake-up screen lists.
CREATE OR REPLACE FUNCTION FN_DF910MS_LAST_CALL(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT COALESCE((SELECT SUBSTR(DATA, 17, 4) FROM DF910MS
                      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                        AND MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AMANAGE_NO AS NUMERIC) END
                        AND TASK_GUBUN = '3'
                      ORDER BY TASK_DATE DESC, SEQ DESC LIMIT 1), '')
$$;

-- Registers a wake-up call of an in-house stay, on the business date of the stay's place
-- as the server reads it (a workstation still on an earlier date is told to search again).
-- A call of the stay still waiting to be sent is replaced, so a changed time never leaves
-- the old one queued as well.
CREATE OR REPLACE FUNCTION PR_DFI010_01(
    ATASK_DATE     TEXT,
    AROOM_NO       TEXT,
    ACALL_TIME     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AFORCE_YN      TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
    V_DATA   TEXT;
    V_SEQ    NUMERIC;
    V_TASK   TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DFI010,DAI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF ATASK_DATE IS NULL OR ATASK_DATE !~ '^[0-9]{8}$' THEN
        AERROR_MSG := '발생일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ACALL_TIME IS NULL OR ACALL_TIME !~ '^([01][0-9]|2[0-3])[0-5][0-9]$' THEN
        AERROR_MSG := '발생시간이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO ~ '^[0-9]{1,3}$' THEN
        V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    END IF;
    -- the stay, locked so two workstations changing its call take turns
    PERFORM 1 FROM DA010MS
      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
        AND OUT_YN = 'N' AND ROOM_NO = AROOM_NO
        FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '재실중인 객실이 아닙니다. (' || COALESCE(AROOM_NO, '') || ')';
        RETURN;
    END IF;
    -- the call is queued on the business date of the stay's place; a workstation on an
    -- earlier date has missed a night audit (another place's date may be a day on)
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF ATASK_DATE < V_TASK THEN
        AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    ATASK_DATE := V_TASK;
    V_DATA := 'WAKEUP ' || RPAD(AROOM_NO, 5) || ' AT ' || ACALL_TIME;
    -- a call still unsent from an earlier business date is replaced by this one, queued
    -- on this date by this clerk: the date's list is where the exchange's calls are read
    DELETE FROM DF910MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND TASK_GUBUN = '3' AND TRANS_STATUS = 'N' AND TASK_DATE <> ATASK_DATE;
    UPDATE DF910MS
       SET DATA = V_DATA,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND TASK_GUBUN = '3' AND TRANS_STATUS = 'N' AND TASK_DATE = ATASK_DATE;
    IF FOUND THEN
        RETURN;
    END IF;
    V_SEQ := FN_DF910MS_NEXT_SEQ(ATASK_DATE, '3');
    INSERT INTO DF910MS (TASK_DATE, TASK_GUBUN, SEQ, UPJANG_CODE, RSV_NO, MANAGE_NO, DATA, TRANS_STATUS,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ATASK_DATE, '3', V_SEQ, AUPJANG_CODE, ARSV_NO, V_MANAGE, V_DATA, 'N',
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- Queues a raw line for the exchange (the hidden forced send of the wake-up screen).
CREATE OR REPLACE FUNCTION PR_DFI010_02(
    ATASK_DATE     TEXT,
    ADATA          TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC;
BEGIN
    -- the line belongs to no one business place
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DFI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF ATASK_DATE IS NULL OR ATASK_DATE !~ '^[0-9]{8}$' THEN
        AERROR_MSG := '발생일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(ADATA, '') = '' OR LENGTH(ADATA) > 100 OR ADATA ~ '[[:cntrl:]]' THEN
        AERROR_MSG := '전송할 데이타가 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_SEQ := FN_DF910MS_NEXT_SEQ(ATASK_DATE, '4');
    INSERT INTO DF910MS (TASK_DATE, TASK_GUBUN, SEQ, DATA, TRANS_STATUS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ATASK_DATE, '4', V_SEQ, ADATA, 'N', AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;
