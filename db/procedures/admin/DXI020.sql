-- The room master (DZ020MS) of a business place: AEDITSTATUS '2' adds a room, '1' changes
-- its type, view and exclusive code, '3' removes it. A room with a guest in house, or
-- assigned to a reservation from the business date on, is not removed.
CREATE OR REPLACE FUNCTION PR_DXI020_01(
    AUPJANG_CODE    TEXT,
    AROOM_NO        TEXT,
    AROOM_TYPE      TEXT DEFAULT NULL,
    AROOM_VIEW      TEXT DEFAULT NULL,
    AEXCLUSIVE_CODE TEXT DEFAULT NULL,
    AU_EMP_NO       TEXT DEFAULT NULL,
    AU_IP           TEXT DEFAULT NULL,
    AEDITSTATUS     TEXT DEFAULT NULL,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_TASK_DATE VARCHAR(8);
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF COALESCE(AROOM_NO, '') !~ '^[0-9]{5}$' THEN
        AERROR_MSG := '객실번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS IN ('1', '2') THEN
        IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DA009' AND DETAIL = AROOM_TYPE) THEN
            AERROR_MSG := '객실유형이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'DA004' AND DETAIL = AROOM_VIEW) THEN
            AERROR_MSG := '객실전망이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'C0014' AND DETAIL = COALESCE(AEXCLUSIVE_CODE, '01')) THEN
            AERROR_MSG := '전용여부이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
    END IF;
    IF AEDITSTATUS = '2' THEN
        IF NOT EXISTS (SELECT 1 FROM DZ021MS WHERE UPJANG_CODE = AUPJANG_CODE
                                               AND DONG_GUBUN = SUBSTR(AROOM_NO, 1, 2) AND EXIST_ROOM = 'Y') THEN
            AERROR_MSG := '객실번호의 동이 영업장에 없습니다.';
            RETURN;
        END IF;
        IF EXISTS (SELECT 1 FROM DZ020MS WHERE ROOM_NO = AROOM_NO) THEN
            AERROR_MSG := '이미 등록된 객실번호입니다.';
            RETURN;
        END IF;
        INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, AROOM_NO, AROOM_TYPE, AROOM_VIEW, COALESCE(AEXCLUSIVE_CODE, '01'),
                AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        RETURN;
    END IF;
    IF AEDITSTATUS NOT IN ('1', '3') OR AEDITSTATUS IS NULL THEN
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    -- the room's row is held, so a check-in or an assignment waits for this save
    PERFORM 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '1' THEN
        UPDATE DZ020MS
           SET ROOM_TYPE = AROOM_TYPE, ROOM_VIEW = AROOM_VIEW, EXCLUSIVE_CODE = COALESCE(AEXCLUSIVE_CODE, '01'),
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO;
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO AND OUT_YN = 'N') THEN
        AERROR_MSG := '재실중인 객실은 삭제할 수 없습니다.';
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF EXISTS (SELECT 1 FROM DA100MS
                WHERE ROOM_NO = AROOM_NO AND TASK_DATE >= COALESCE(V_TASK_DATE, '')
                  AND NULLIF(RSV_NO, '') IS NOT NULL) THEN
        AERROR_MSG := '예약에 배정된 객실은 삭제할 수 없습니다.';
        RETURN;
    END IF;
    DELETE FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO;
END;
$$;

-- Recomputes the room summary of a business place from its room master, in the room
-- master's save.
CREATE OR REPLACE FUNCTION PR_DXI020_02(
    AUPJANG_CODE   TEXT,
    AU_EMP_NO      TEXT DEFAULT NULL,
    AU_IP          TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- two saves of one place recompute one after the other
    PERFORM pg_advisory_xact_lock(hashtext('DX020SM'), hashtext(AUPJANG_CODE));
    DELETE FROM DX020SM WHERE UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO DX020SM (UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, ROOM_VIEW, ROOM_CNT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT UPJANG_CODE, SUBSTR(ROOM_NO, 1, 2), ROOM_TYPE, ROOM_VIEW, COUNT(*), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DZ020MS
     WHERE UPJANG_CODE = AUPJANG_CODE
     GROUP BY UPJANG_CODE, SUBSTR(ROOM_NO, 1, 2), ROOM_TYPE, ROOM_VIEW;
END;
$$;
