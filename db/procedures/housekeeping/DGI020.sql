-- The maintenance log. Writes DG020MS: one make-up record per call, numbered per place,
-- day, maid and room on insert; a change touches the times, the room state and the
-- remarks of the record named; a delete removes it. The maid and the room belong to the
-- business place. An end before the start is a make-up across midnight. Errors come back
-- in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION FN_DG020MS_CHECK(AUPJANG_CODE TEXT, ATASK_DATE TEXT, AMAID_NO TEXT, AROOM_NO TEXT,
                                            ASTART_TIME TEXT, AEND_TIME TEXT, AROOM_STAT TEXT)
RETURNS TEXT LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT FN_DG030MS_VALID_DATE(ATASK_DATE) THEN
        RETURN '청소일자이(가) 잘못 입력되었습니다.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ040MS WHERE UPJANG_CODE = AUPJANG_CODE AND MAID_NO = AMAID_NO) THEN
        RETURN '메이드번호이(가) 잘못 입력되었습니다.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO) THEN
        RETURN '객실번호이(가) 잘못 입력되었습니다.';
    END IF;
    IF ASTART_TIME IS NULL OR ASTART_TIME !~ '^([01][0-9]|2[0-3])[0-5][0-9]$' THEN
        RETURN '시작시간이(가) 잘못 입력되었습니다.';
    END IF;
    IF AEND_TIME IS NULL OR AEND_TIME !~ '^([01][0-9]|2[0-3])[0-5][0-9]$' THEN
        RETURN '종료시간이(가) 잘못 입력되었습니다.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DA003' AND DETAIL = AROOM_STAT AND DETAIL > ' ') THEN
        RETURN '객실상태이(가) 잘못 입력되었습니다.';
    END IF;
    RETURN NULL;
END;
$$;

-- The next number of a make-up of a maid in a room on a day, drawn under a lock on that
-- key that lasts to the end of the caller's transaction.
CREATE OR REPLACE FUNCTION FN_DG020MS_NEXT_SEQ(AUPJANG_CODE TEXT, ATASK_DATE TEXT, AMAID_NO TEXT, AROOM_NO TEXT)
RETURNS NUMERIC LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(45, hashtext(concat_ws('|', 'DG020MS', AUPJANG_CODE, ATASK_DATE, AMAID_NO, AROOM_NO)));
    RETURN (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM DG020MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND MAID_NO = AMAID_NO AND ROOM_NO = AROOM_NO);
END;
$$;

CREATE OR REPLACE FUNCTION PR_DGI020_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AMAID_NO       TEXT,
    AROOM_NO       TEXT,
    ASEQ_NO        TEXT,
    ASTART_TIME    TEXT,
    AEND_TIME      TEXT,
    AROOM_STAT     TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC := CASE WHEN ASEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(ASEQ_NO AS NUMERIC) END;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        DELETE FROM DG020MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND MAID_NO = AMAID_NO AND ROOM_NO = AROOM_NO
           AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := '객실정비 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    AERROR_MSG := FN_DG020MS_CHECK(AUPJANG_CODE, ATASK_DATE, AMAID_NO, AROOM_NO, ASTART_TIME, AEND_TIME, AROOM_STAT);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT,
                             REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ATASK_DATE, AMAID_NO, AROOM_NO,
                FN_DG020MS_NEXT_SEQ(AUPJANG_CODE, ATASK_DATE, AMAID_NO, AROOM_NO), ASTART_TIME, AEND_TIME,
                AROOM_STAT, SUBSTR(AREMARKS, 1, 50), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        RETURN;
    END IF;
    IF AEDITSTATUS = '1' THEN
        UPDATE DG020MS
           SET START_TIME = ASTART_TIME, END_TIME = AEND_TIME, ROOM_STAT = AROOM_STAT, REMARKS = SUBSTR(AREMARKS, 1, 50),
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND MAID_NO = AMAID_NO AND ROOM_NO = AROOM_NO
           AND SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := '객실정비 자료가 없습니다.';
        END IF;
        RETURN;
    END IF;
    AERROR_MSG := '작업구분이 잘못되었습니다.';
END;
$$;
