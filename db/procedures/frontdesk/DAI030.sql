-- The main-room link of a related-room group (PR_DAI030_01): the group's row in DA020MS
-- names its main room, and that stay alone carries MAIN_YN 'Y'. The least that keeps
-- every reader of DA020MS and DA010MS.MAIN_YN right.
CREATE OR REPLACE FUNCTION PR_DAI030_01(
    AMASTER_NO     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AROOM_NO       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
BEGIN
    PERFORM FN_ARG_TEXT(AMASTER_NO, '마스터번호', '10'), FN_ARG_TEXT(AROOM_NO, '객실번호', '5');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI010,DAI030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NULLIF(AMASTER_NO, '') IS NULL THEN
        AERROR_MSG := 'Master 번호 인출 시 에러 발생 - 2';
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$'
       OR NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                              AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)) THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    INSERT INTO DA020MS (MASTER_NO, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AMASTER_NO, AUPJANG_CODE, ARSV_NO, V_MANAGE, AROOM_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (MASTER_NO) DO UPDATE
       SET UPJANG_CODE = EXCLUDED.UPJANG_CODE, RSV_NO = EXCLUDED.RSV_NO, MANAGE_NO = EXCLUDED.MANAGE_NO,
           ROOM_NO = EXCLUDED.ROOM_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0);
    -- one main room per group: the old one steps down before the new one takes the flag
    UPDATE DA010MS SET MAIN_YN = 'N', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE MASTER_NO = AMASTER_NO AND MAIN_YN = 'Y'
       AND NOT (UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE);
    UPDATE DA010MS SET MASTER_NO = AMASTER_NO, MAIN_YN = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
                       U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND (MASTER_NO IS DISTINCT FROM AMASTER_NO OR MAIN_YN <> 'Y');
END;
$$;

-- A stay moves from its old group (or from no group) into the group of ANEW_MASTER_NO
-- (PR_DAI030_02). The least that keeps every reader right: the stay's MASTER_NO. The
-- stay must still be where the clerk saw it: in house, no main room, under AOLD_MASTER_NO.
CREATE OR REPLACE FUNCTION PR_DAI030_02(
    ANEW_MASTER_NO    TEXT,
    AOLD_MASTER_NO    TEXT,
    AUPJANG_CODE      TEXT,
    ARSV_NO           TEXT,
    AMANAGE_NO        TEXT,
    AMAIN_UPJANG_CODE TEXT,
    AMAIN_RSV_NO      TEXT,
    AMAIN_MANAGE_NO   TEXT,
    ATASK_DATE        TEXT,
    ATRANS_YN         TEXT,
    AU_EMP_NO         TEXT,
    AU_IP             TEXT,
    OUT AERROR_MSG    TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DE010MS_CHECK(AMAIN_UPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NULLIF(ANEW_MASTER_NO, '') IS NULL THEN
        AERROR_MSG := 'Master 번호 인출 시 에러 발생 - 2';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DA020MS WHERE MASTER_NO = ANEW_MASTER_NO) THEN
        AERROR_MSG := '관련객실 정보가 존재하지 않습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    PERFORM 1 FROM DA010MS
      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
      FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    UPDATE DA010MS SET MASTER_NO = ANEW_MASTER_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND OUT_YN = 'N' AND MAIN_YN = 'N' AND COALESCE(MASTER_NO, RSV_NO || '-' || MANAGE_NO) = AOLD_MASTER_NO;
    IF NOT FOUND THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
    END IF;
END;
$$;

-- A stay leaves its group (PR_DAI030_03) and stands alone again under its own key,
-- reservation number "-" management number. The stay must still be in the group the
-- clerk saw, and never the group's main room. Its charges no longer go to the group, nor
-- the group's to it: the routing between it and the rooms it leaves goes.
CREATE OR REPLACE FUNCTION PR_DAI030_03(
    AUPJANG_CODE      TEXT,
    ARSV_NO           TEXT,
    AMANAGE_NO        TEXT,
    AMASTER_NO        TEXT,
    AMAIN_UPJANG_CODE TEXT,
    AMAIN_RSV_NO      TEXT,
    AMAIN_MANAGE_NO   TEXT,
    ATASK_DATE        TEXT,
    ATRANS_YN         TEXT,
    AU_EMP_NO         TEXT,
    AU_IP             TEXT,
    OUT AERROR_MSG    TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    UPDATE DA010MS SET MASTER_NO = RSV_NO || '-' || MANAGE_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
                       U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND OUT_YN = 'N' AND MAIN_YN = 'N' AND MASTER_NO = AMASTER_NO;
    IF NOT FOUND THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    DELETE FROM DA050DT T
     USING DA010MS G
     WHERE G.MASTER_NO = AMASTER_NO
       AND ((T.UPJANG_CODE = AUPJANG_CODE AND T.RSV_NO = ARSV_NO AND T.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
             AND T.TO_UPJANG_CODE = G.UPJANG_CODE AND T.TO_RSV_NO = G.RSV_NO AND T.TO_MANAGE_NO = G.MANAGE_NO)
         OR (T.TO_UPJANG_CODE = AUPJANG_CODE AND T.TO_RSV_NO = ARSV_NO
             AND T.TO_MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
             AND T.UPJANG_CODE = G.UPJANG_CODE AND T.RSV_NO = G.RSV_NO AND T.MANAGE_NO = G.MANAGE_NO));
END;
$$;
