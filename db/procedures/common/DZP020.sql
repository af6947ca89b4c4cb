-- Charge routing of a main room or group master (DA050MS): AEDITSTATUS '3' with no menu
-- removes all routing of the stay, '2' adds one menu or business place. The popup
-- replaces the list as a whole ('3', then a '2' per item, in one transaction); its '3'
-- sends AORI_LIST, the list's FN_DZP020_LIST as the popup read it, and is refused when
-- another workstation changed the list since, so two clerks never leave a union.
-- Why a stay cannot take routing (NULL when it can): both popups' procedures ask it
-- of every stay they write for.
CREATE OR REPLACE FUNCTION FN_DZP020_STAY_CHECK(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN AMANAGE_NO !~ '^[0-9]{1,3}$' THEN '관리번호가 올바르지 않습니다.'
             WHEN NOT EXISTS (SELECT 1 FROM DA010MS D
                               WHERE D.UPJANG_CODE = AUPJANG_CODE AND D.RSV_NO = ARSV_NO
                                 AND D.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC) AND D.OUT_YN = 'N')
               THEN '재실중인 객실/단체가 아닙니다.'
           END
$$;

-- A fingerprint of a stay's routing list (DA050MS).
CREATE OR REPLACE FUNCTION FN_DZP020_LIST(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT md5(COALESCE(string_agg(MENU_CODE || ':' || TRANS_MODE, ',' ORDER BY MENU_CODE), ''))
      FROM DA050MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
       AND MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AMANAGE_NO AS NUMERIC) END
$$;

CREATE OR REPLACE FUNCTION PR_DZP020_01(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    ATRANS_MODE    TEXT,
    AMENU_CODE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    AORI_LIST      TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DZP020,DAI010');
    AERROR_MSG := COALESCE(AERROR_MSG, FN_DZP020_STAY_CHECK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO));
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    IF AEDITSTATUS = '3' THEN
        PERFORM FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO);
        IF FN_DZP020_LIST(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) IS DISTINCT FROM AORI_LIST THEN
            AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
            RETURN;
        END IF;
        DELETE FROM DA050MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND (NULLIF(AMENU_CODE, '') IS NULL OR MENU_CODE = AMENU_CODE);
    ELSIF AEDITSTATUS = '2' THEN
        IF NULLIF(AMENU_CODE, '') IS NULL THEN
            AERROR_MSG := '이체할 메뉴(영업장)가 없습니다.';
            RETURN;
        END IF;
        IF ATRANS_MODE IS NULL OR ATRANS_MODE NOT IN ('A', 'R') THEN
            AERROR_MSG := '이체구분이 올바르지 않습니다.';
            RETURN;
        END IF;
        INSERT INTO DA050MS (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TRANS_MODE,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, AMENU_CODE, ATRANS_MODE, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
        ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE)
        DO UPDATE SET TRANS_MODE = EXCLUDED.TRANS_MODE, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
                      U_DATE = LOCALTIMESTAMP(0);
    ELSE
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
    END IF;
END;
$$;
