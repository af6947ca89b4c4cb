-- The cleaning board's save of one room. Writes: DZ020MS.CLEAN_STAT of the room and one
-- history row DZ020MH (business date of the place, the cleaning kind, the operator).
-- The room is named by its business place and number; the board sends the room and
-- clean status it showed (AORI_ROOM_STAT, AORI_CLEAN_STAT), and a room another
-- workstation changed since (a check-out, another board) is refused. An error comes back
-- in AERROR_MSG and nothing is written.
CREATE OR REPLACE FUNCTION PR_DGI010_01(
    AUPJANG_CODE   TEXT,
    AROOM_NO       TEXT,
    ACLEAN_STAT    TEXT,
    ACLEAN_TYPE    TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AORI_ROOM_STAT  TEXT,
    AORI_CLEAN_STAT TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_TASK_DATE VARCHAR(8);
    V_ROOM      DZ020MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DGI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DA002' AND DETAIL = ACLEAN_STAT AND DETAIL > ' ') THEN
        AERROR_MSG := '청소상태코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF ACLEAN_TYPE IS NULL OR ACLEAN_TYPE NOT IN ('해당없음', '퇴실청소', '재실청소') THEN
        AERROR_MSG := '청소종류이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    -- the room row stays locked to the commit: the history's numbers follow it
    SELECT * INTO V_ROOM FROM DZ020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := concat('객실번호이(가) 잘못 입력되었습니다. (', AROOM_NO, ')');
        RETURN;
    END IF;
    IF V_ROOM.ROOM_STAT IS DISTINCT FROM AORI_ROOM_STAT OR V_ROOM.CLEAN_STAT IS DISTINCT FROM AORI_CLEAN_STAT THEN
        AERROR_MSG := concat('다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요. (', AROOM_NO, ')');
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    UPDATE DZ020MS
       SET CLEAN_STAT = ACLEAN_STAT,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO;
    INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE,
                         MAID_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, V_TASK_DATE, AROOM_NO,
           COALESCE((SELECT MAX(SEQ_NO) FROM DZ020MH
                      WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = V_TASK_DATE AND ROOM_NO = AROOM_NO), 0) + 1,
           V_ROOM.ROOM_TYPE, V_ROOM.ROOM_STAT, ACLEAN_STAT, ACLEAN_TYPE,
           AU_EMP_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP;
END;
$$;
