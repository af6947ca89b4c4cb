-- The re-check-in (PR_DAH080_01): a check-in cancelled on the business date comes back
-- as it stood before the cancellation (DA010MH), with its nightly rates, charge routing,
-- main-room link and e-mail notice; the room is occupied again and the reservation counts
-- the room. The room must still be vacant: its row is locked first, so a check-in racing
-- for it on another workstation is refused or waits. A related room whose group has no
-- main room in house any more comes back standing alone; routing to a stay that is no
-- longer in house is not restored, nor routing that would give a charge a second receiver.
CREATE OR REPLACE FUNCTION PR_DAH080_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE   NUMERIC;
    V_HIST     DA010MH%ROWTYPE;
    V_STAY     DA010MS%ROWTYPE;
    V_BUSINESS TEXT;
    V_KEPT     JSONB;
    V_CONSTRAINT TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAH080');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '재입실할 등록취소 내역이 없습니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    SELECT TASK_DATE INTO V_BUSINESS FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF ATASK_DATE IS DISTINCT FROM V_BUSINESS THEN
        AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    -- the cancelled registration is the turnstile: of two re-check-ins one waits and
    -- then finds it restored
    PERFORM 1 FROM DA010MS
      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND OUT_YN = 'C'
        FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '재입실할 등록취소 내역이 없습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_HIST FROM DA010MH
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND TASK_DATE = ATASK_DATE AND RECHECKIN_YN = 'N'
     ORDER BY HIST_SEQ DESC LIMIT 1
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '재입실할 등록취소 내역이 없습니다.';
        RETURN;
    END IF;
    IF NOT FN_DZ020MS_LOCK_VACANT(AUPJANG_CODE, V_HIST.ROOM_NO) THEN
        AERROR_MSG := COALESCE(V_HIST.ROOM_NO, '') || '호는 가용객실이 아닙니다.';
        RETURN;
    END IF;

    V_STAY := jsonb_populate_record(NULL::DA010MS, to_jsonb(V_HIST));
    V_STAY.OUT_YN := 'N';
    V_STAY.U_EMP_NO := AU_EMP_NO;
    V_STAY.U_IP := AU_IP;
    V_STAY.U_DATE := LOCALTIMESTAMP(0);
    IF NULLIF(V_STAY.MASTER_NO, '') IS NOT NULL AND V_STAY.MASTER_NO NOT LIKE '%-%' THEN
        PERFORM 1 FROM DA010MS WHERE MASTER_NO = V_STAY.MASTER_NO
         ORDER BY UPJANG_CODE, RSV_NO, MANAGE_NO FOR UPDATE;
        IF V_STAY.MAIN_YN = 'Y' THEN
            -- the group found another main room meanwhile: back as one of its rooms
            IF EXISTS (SELECT 1 FROM DA010MS WHERE MASTER_NO = V_STAY.MASTER_NO AND MAIN_YN = 'Y') THEN
                V_STAY.MAIN_YN := 'N';
            END IF;
        ELSIF NOT EXISTS (SELECT 1 FROM DA010MS WHERE MASTER_NO = V_STAY.MASTER_NO AND MAIN_YN = 'Y'
                                                  AND OUT_YN = 'N') THEN
            V_STAY.MASTER_NO := V_STAY.RSV_NO || '-' || V_STAY.MANAGE_NO;
        END IF;
    END IF;

    BEGIN
        DELETE FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
        INSERT INTO DA010MS SELECT (V_STAY).*;
    EXCEPTION WHEN unique_violation THEN
        GET STACKED DIAGNOSTICS V_CONSTRAINT = CONSTRAINT_NAME;
        IF lower(V_CONSTRAINT) = 'ux_da010ms_inhouse' THEN
            AERROR_MSG := COALESCE(V_HIST.ROOM_NO, '') || '호는 가용객실이 아닙니다.';
        ELSE
            AERROR_MSG := '재입실할 등록취소 내역이 없습니다.';
        END IF;
        RETURN;
    END;

    V_KEPT := V_HIST.KEPT_ROWS;
    INSERT INTO DA030MS SELECT * FROM jsonb_populate_recordset(NULL::DA030MS, V_KEPT -> 'DA030MS')
    ON CONFLICT DO NOTHING;
    INSERT INTO DA050MS SELECT * FROM jsonb_populate_recordset(NULL::DA050MS, V_KEPT -> 'DA050MS')
    ON CONFLICT DO NOTHING;
    INSERT INTO DA050DT
    SELECT R.* FROM jsonb_populate_recordset(NULL::DA050DT, V_KEPT -> 'DA050DT') R
     WHERE EXISTS (SELECT 1 FROM DA010MS S WHERE S.UPJANG_CODE = R.TO_UPJANG_CODE AND S.RSV_NO = R.TO_RSV_NO
                                             AND S.MANAGE_NO = R.TO_MANAGE_NO AND S.OUT_YN = 'N')
    ON CONFLICT DO NOTHING;
    INSERT INTO DA020DT SELECT * FROM jsonb_populate_recordset(NULL::DA020DT, V_KEPT -> 'DA020DT')
    ON CONFLICT DO NOTHING;
    IF V_STAY.MAIN_YN = 'Y' THEN
        INSERT INTO DA020MS SELECT * FROM jsonb_populate_recordset(NULL::DA020MS, V_KEPT -> 'DA020MS')
        ON CONFLICT DO NOTHING;
        -- the rooms the cancellation detached come back to the group while they are still
        -- in house and have joined no other group since
        UPDATE DA010MS S
           SET MASTER_NO = V_STAY.MASTER_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
          FROM jsonb_to_recordset(COALESCE(V_KEPT -> 'GROUP_ROOMS', '[]'))
               AS G (upjang_code TEXT, rsv_no TEXT, manage_no NUMERIC)
         WHERE S.UPJANG_CODE = G.upjang_code AND S.RSV_NO = G.rsv_no AND S.MANAGE_NO = G.manage_no
           AND S.OUT_YN = 'N' AND S.MAIN_YN = 'N' AND S.MASTER_NO = S.RSV_NO || '-' || S.MANAGE_NO;
    END IF;
    -- what rooms in house sent to the stay before its cancellation, unless the charge is
    -- routed elsewhere since (a charge has one receiver) or the room was detached from
    -- the group by the cancellation and has not come back to it (it joined another group)
    INSERT INTO DA050DT
    SELECT R.* FROM jsonb_populate_recordset(NULL::DA050DT, COALESCE(V_KEPT -> 'DA050DT_TO', '[]')) R
     WHERE EXISTS (SELECT 1 FROM DA010MS S
                    WHERE S.UPJANG_CODE = R.UPJANG_CODE AND S.RSV_NO = R.RSV_NO
                      AND S.MANAGE_NO = R.MANAGE_NO AND S.OUT_YN = 'N'
                      AND (S.MASTER_NO IS NOT DISTINCT FROM V_STAY.MASTER_NO
                           OR NOT COALESCE(V_KEPT -> 'GROUP_ROOMS', '[]') @> jsonb_build_array(jsonb_build_object(
                                  'upjang_code', S.UPJANG_CODE, 'rsv_no', S.RSV_NO, 'manage_no', S.MANAGE_NO))))
       AND NOT EXISTS (SELECT 1 FROM DA050DT X
                        WHERE X.UPJANG_CODE = R.UPJANG_CODE AND X.RSV_NO = R.RSV_NO
                          AND X.MANAGE_NO = R.MANAGE_NO AND X.MENU_CODE = R.MENU_CODE)
    ON CONFLICT DO NOTHING;

    PERFORM FN_DZ020MS_TAKE_STAY(AUPJANG_CODE, V_STAY.ROOM_NO, AU_EMP_NO, AU_IP);
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, V_STAY.ROOM_NO, NULL, AU_EMP_NO, AU_IP);

    PERFORM FN_CA010MS_COUNT_ROOM(ARSV_NO, 1, AU_EMP_NO, AU_IP);

    UPDATE DA010MH
       SET RECHECKIN_YN = 'Y', RECHECKIN_EMP_NO = AU_EMP_NO, RECHECKIN_IP = AU_IP,
           RECHECKIN_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND HIST_SEQ = V_HIST.HIST_SEQ;
END;
$$;
