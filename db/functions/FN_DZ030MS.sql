-- Room-management passwords: checked and set on the server only. DZ030MS keeps the
-- keyed hash (SECURE.FN_PASSWORD_HASH); no function hands a password back.

-- The operator password popup finds its user by the typed password alone:
--   SELECT A.EMP_NO, B.EMP_NAME, A.ADMIN_YN, A.USE_YN AS ROOM_USE_YN,
--          B.USE_YN AS SYSTEM_USE_YN
--     FROM DZ030MS A, ZA010MS B
--    WHERE A.EMP_NO = FN_DZ030MS_CHECK(:APASSWORD)
--      AND A.EMP_NO = B.EMP_NO
-- Returns the employee number whose password it is, or NULL. Users out of use are
-- found too: the popup refuses them with their own message. When several users share
-- the password, the lowest employee number is the one found, so the answer never
-- depends on the order rows happen to come in.
CREATE OR REPLACE FUNCTION FN_DZ030MS_CHECK(APASSWORD TEXT) RETURNS VARCHAR
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public
AS $$
DECLARE
    V_EMP_NO VARCHAR(10);
BEGIN
    IF APASSWORD IS NULL OR APASSWORD = '' THEN
        RETURN NULL;
    END IF;
    SELECT EMP_NO INTO V_EMP_NO
      FROM DZ030MS
     WHERE PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(APASSWORD)
     ORDER BY EMP_NO
     LIMIT 1;
    RETURN V_EMP_NO;
END;
$$;

-- 'Y' when the password is that user's, otherwise 'N' (for a screen that confirms a
-- known user's password, such as a change of one's own password).
CREATE OR REPLACE FUNCTION FN_DZ030MS_CHECK(AEMP_NO TEXT, APASSWORD TEXT) RETURNS VARCHAR
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, public
AS $$
BEGIN
    IF APASSWORD IS NULL OR APASSWORD = '' THEN
        RETURN 'N';
    END IF;
    IF EXISTS (SELECT 1 FROM DZ030MS
                WHERE EMP_NO = AEMP_NO
                  AND PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(APASSWORD)) THEN
        RETURN 'Y';
    END IF;
    RETURN 'N';
END;
$$;

-- Sets the password of a registered user. An administrator in use may set anyone's;
-- any other user only his own. The password rules (length, letters, repeats) are the
-- user screen's; here only an empty password is refused.
CREATE OR REPLACE FUNCTION PR_DZ030MS_SET_PASSWORD(
    AEMP_NO TEXT, APASSWORD TEXT, AU_EMP_NO TEXT, AU_IP TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, public
AS $$
BEGIN
    AERROR_MSG := NULL;
    IF APASSWORD IS NULL OR APASSWORD = '' THEN
        AERROR_MSG := '비밀번호을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF AU_EMP_NO IS DISTINCT FROM AEMP_NO
       AND NOT EXISTS (SELECT 1 FROM DZ030MS
                        WHERE EMP_NO = AU_EMP_NO AND ADMIN_YN = 'Y' AND USE_YN = 'Y') THEN
        AERROR_MSG := '다른 사원의 비밀번호는 관리자만 변경할 수 있습니다.';
        RETURN;
    END IF;
    UPDATE DZ030MS
       SET PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(APASSWORD),
           U_EMP_NO = AU_EMP_NO,
           U_IP = AU_IP,
           U_DATE = LOCALTIMESTAMP(0)
     WHERE EMP_NO = AEMP_NO;
    IF NOT FOUND THEN
        AERROR_MSG := '사원번호이(가) 잘못 입력되었습니다.';
    END IF;
END;
$$;
