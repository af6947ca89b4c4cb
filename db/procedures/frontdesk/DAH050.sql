-- Moves the main-room role of a related-room group to another of its in-house stays.
-- The group's rows are locked in key order so two workstations changing one group
-- queue up instead of leaving two main rooms; AORI_MAIN_* is the main room the popup
-- read, and a group whose main room changed since is refused. ATRANS_YN 'N' (all the
-- popup sends) leaves the charge routing where it is.
CREATE OR REPLACE FUNCTION PR_DAH050_01(
    AMASTER_NO            TEXT,
    AUPJANG_CODE          TEXT,
    ARSV_NO               TEXT,
    AMANAGE_NO            TEXT,
    AROOM_NO              TEXT,
    AORI_MAIN_UPJANG_CODE TEXT,
    AORI_MAIN_RSV_NO      TEXT,
    AORI_MAIN_MANAGE_NO   TEXT,
    ATRANS_YN             TEXT,
    AU_EMP_NO             TEXT,
    AU_IP                 TEXT,
    OUT AERROR_MSG        TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAH050');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMASTER_NO IS NULL THEN
        AERROR_MSG := '관련객실 정보가 없습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '관리번호가 올바르지 않습니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);

    PERFORM 1 FROM DA010MS WHERE MASTER_NO = AMASTER_NO
     ORDER BY UPJANG_CODE, RSV_NO, MANAGE_NO FOR UPDATE;
    PERFORM 1 FROM DA010MS
      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
        AND MASTER_NO = AMASTER_NO AND ROOM_NO = AROOM_NO AND OUT_YN = 'N';
    IF NOT FOUND THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    -- the popup lists the in-house main room first; when it has left, the first room
    -- listed stands for it
    IF EXISTS (SELECT 1 FROM DA010MS
                WHERE MASTER_NO = AMASTER_NO AND MAIN_YN = 'Y' AND OUT_YN = 'N'
                  AND (UPJANG_CODE = AORI_MAIN_UPJANG_CODE AND RSV_NO = AORI_MAIN_RSV_NO
                       AND MANAGE_NO = CASE WHEN AORI_MAIN_MANAGE_NO ~ '^[0-9]{1,3}$'
                                            THEN CAST(AORI_MAIN_MANAGE_NO AS NUMERIC) END) IS NOT TRUE) THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;

    -- every other main flag of the group goes, the former main room's among them
    UPDATE DA010MS
       SET MAIN_YN = 'N', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE MASTER_NO = AMASTER_NO AND MAIN_YN = 'Y'
       AND NOT (UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE);
    UPDATE DA010MS
       SET MAIN_YN = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;

    INSERT INTO DA020MS (MASTER_NO, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AMASTER_NO, AUPJANG_CODE, ARSV_NO, V_MANAGE, AROOM_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (MASTER_NO) DO UPDATE
       SET UPJANG_CODE = EXCLUDED.UPJANG_CODE, RSV_NO = EXCLUDED.RSV_NO, MANAGE_NO = EXCLUDED.MANAGE_NO,
           ROOM_NO = EXCLUDED.ROOM_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0);
END;
$$;
