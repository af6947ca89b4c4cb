-- Room-management users (DZ030MS). The password never leaves the server: it arrives in
-- clear as a bound parameter, is kept as its keyed hash (SECURE.FN_PASSWORD_HASH) and is
-- never handed back. The author is the operator bound to the session: an administrator
-- in use manages every user, any other operator only his own password. At least one
-- administrator in use always remains.

-- The rules a new password obeys; NULL when it passes. A new user's first password may
-- be his employee number (the operator popup refuses it until it is changed).
CREATE OR REPLACE FUNCTION FN_DZ030MS_PASSWORD_RULE(APASSWORD TEXT, AEMP_NO TEXT DEFAULT NULL)
RETURNS TEXT
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF APASSWORD IS NULL OR APASSWORD = '' THEN
        RETURN '비밀번호을(를) 입력하여 주십시요.';
    END IF;
    IF AEMP_NO IS NOT NULL AND APASSWORD = AEMP_NO THEN
        RETURN NULL;
    END IF;
    IF LENGTH(APASSWORD) < 4 OR LENGTH(APASSWORD) > 8 THEN
        RETURN '비밀번호는 4~8자리로 입력하셔야 합니다.';
    END IF;
    IF APASSWORD ~ '^-?[0-9]+$' THEN
        RETURN '비밀번호에는 영문자가 포함되어야 합니다.';
    END IF;
    IF APASSWORD ~ '(.)\1\1' THEN
        RETURN '같은 글자를 3번 이상 반복해서 사용할 수 없습니다.';
    END IF;
    RETURN NULL;
END;
$$;

CREATE OR REPLACE FUNCTION PR_DXI030_01(
    AEMP_NO        TEXT,
    AUPJANG_CODE   TEXT DEFAULT NULL,
    APASSWORD_CODE TEXT DEFAULT NULL,
    AUSE_YN        TEXT DEFAULT NULL,
    AADMIN_YN      TEXT DEFAULT NULL,
    AU_EMP_NO      TEXT DEFAULT NULL,
    AU_IP          TEXT DEFAULT NULL,
    AEDITSTATUS    TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_OPERATOR VARCHAR(10);
    V_ADMIN    BOOLEAN;
    V_OLD      DZ030MS%ROWTYPE;
    V_HASH     VARCHAR(64);
    V_PASSWORD TEXT := NULLIF(APASSWORD_CODE, '');
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI030');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_OPERATOR := FN_ZZ_OPERATOR();
    V_ADMIN := EXISTS (SELECT 1 FROM DZ030MS WHERE EMP_NO = V_OPERATOR AND ADMIN_YN = 'Y' AND USE_YN = 'Y');
    IF AEDITSTATUS NOT IN ('1', '2', '3') OR AEDITSTATUS IS NULL THEN
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF NOT V_ADMIN AND (AEDITSTATUS <> '1' OR AEMP_NO IS DISTINCT FROM V_OPERATOR) THEN
        AERROR_MSG := '담당자 권한이 없는 사용자는 자신의 비밀번호만 변경할 수 있습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS <> '3' AND (COALESCE(AUSE_YN, '') NOT IN ('Y', 'N') OR COALESCE(AADMIN_YN, '') NOT IN ('Y', 'N')) THEN
        AERROR_MSG := '관리자권한과 사용여부는 Y 또는 N으로 입력하여 주십시요.';
        RETURN;
    END IF;
    -- administrators change one after another, so two demotions at once cannot each
    -- leave the other as the last one
    PERFORM pg_advisory_xact_lock(hashtext('DZ030MS.ADMIN_YN'));

    SELECT * INTO V_OLD FROM DZ030MS WHERE EMP_NO = AEMP_NO FOR UPDATE;
    IF AEDITSTATUS = '2' THEN
        IF FOUND THEN
            AERROR_MSG := '이미 등록된 사원번호입니다.';
            RETURN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM ZA010MS WHERE EMP_NO = AEMP_NO) THEN
            AERROR_MSG := '사원번호이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        AERROR_MSG := FN_DZ030MS_PASSWORD_RULE(V_PASSWORD, AEMP_NO);
    ELSE
        IF NOT FOUND THEN
            AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
            RETURN;
        END IF;
        IF NOT V_ADMIN AND (AADMIN_YN <> V_OLD.ADMIN_YN OR AUSE_YN <> V_OLD.USE_YN) THEN
            AERROR_MSG := '관리자권한과 사용여부는 관리자만 변경할 수 있습니다.';
            RETURN;
        END IF;
        -- an empty password keeps the stored one; an operator's own new one cannot be
        -- his employee number
        IF AEDITSTATUS = '1' AND V_PASSWORD IS NOT NULL THEN
            AERROR_MSG := FN_DZ030MS_PASSWORD_RULE(V_PASSWORD, CASE WHEN V_ADMIN THEN AEMP_NO END);
        END IF;
    END IF;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;

    IF AEDITSTATUS <> '3' AND V_PASSWORD IS NOT NULL THEN
        V_HASH := SECURE.FN_PASSWORD_HASH(V_PASSWORD);
        -- users are told apart by the password alone (see PR_DZ030MS_SET_PASSWORD); the
        -- question counts as a wrong password of the address and the operator whatever
        -- it answers, without the wait (locks are held)
        PERFORM pg_advisory_xact_lock(hashtext('DZ030MS.PASSWORD'));
        PERFORM SECURE.FN_PASSWORD_ATTEMPT(FALSE, V_OPERATOR);
        IF EXISTS (SELECT 1 FROM DZ030MS WHERE PASSWORD_CODE = V_HASH AND EMP_NO <> AEMP_NO) THEN
            PERFORM SECURE.FN_PASSWORD_FAILED();
            AERROR_MSG := '다른 사원이 사용중인 비밀번호입니다.';
            RETURN;
        END IF;
    END IF;

    IF AEDITSTATUS = '2' THEN
        INSERT INTO DZ030MS (EMP_NO, UPJANG_CODE, PASSWORD_CODE, ADMIN_YN, USE_YN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AEMP_NO, AUPJANG_CODE, V_HASH, AADMIN_YN, AUSE_YN, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    ELSIF AEDITSTATUS = '1' THEN
        UPDATE DZ030MS
           SET PASSWORD_CODE = COALESCE(V_HASH, PASSWORD_CODE),
               ADMIN_YN = AADMIN_YN, USE_YN = AUSE_YN,
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE EMP_NO = AEMP_NO;
    ELSE
        DELETE FROM DZ030MS WHERE EMP_NO = AEMP_NO;
    END IF;

    IF NOT EXISTS (SELECT 1 FROM DZ030MS D, ZA010MS Z
                    WHERE D.ADMIN_YN = 'Y' AND D.USE_YN = 'Y' AND Z.EMP_NO = D.EMP_NO AND Z.USE_YN = 'Y') THEN
        -- raised: the change above is undone whatever the caller does
        RAISE EXCEPTION '마지막 관리자는 삭제하거나 권한을 해제할 수 없습니다.';
    END IF;
END;
$$;

-- Releases the day's count of wrong passwords of a user (AEMP_NO) or of a client address
-- (ACLIENT_IP as the server sees it; 'local' for the server's own socket), so that he or
-- the workstations there may confirm passwords again before the day ends. An
-- administrator in use, confirmed on the session, holding the program.
CREATE OR REPLACE FUNCTION PR_DXI030_02(
    AEMP_NO        TEXT DEFAULT NULL,
    ACLIENT_IP     TEXT DEFAULT NULL,
    AUPJANG_CODE   TEXT DEFAULT NULL,
    AU_EMP_NO      TEXT DEFAULT NULL,
    AU_IP          TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_KEY TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI030');
    AERROR_MSG := COALESCE(AERROR_MSG, FN_ZZ_OPERATOR_ADMIN());
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NULLIF(TRIM(AEMP_NO), '') IS NOT NULL THEN
        IF NOT EXISTS (SELECT 1 FROM DZ030MS WHERE EMP_NO = TRIM(AEMP_NO)) THEN
            AERROR_MSG := '사원번호이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        V_KEY := SECURE.FN_PASSWORD_USER_KEY(TRIM(AEMP_NO));
    ELSIF NULLIF(TRIM(ACLIENT_IP), '') IS NULL THEN
        AERROR_MSG := 'IP 주소을(를) 입력하여 주십시요.';
        RETURN;
    ELSIF LOWER(TRIM(ACLIENT_IP)) = 'local' THEN
        V_KEY := 'local';
    ELSE
        BEGIN
            V_KEY := host(TRIM(ACLIENT_IP)::INET);
        EXCEPTION WHEN invalid_text_representation THEN
            AERROR_MSG := 'IP 주소이(가) 잘못 입력되었습니다.';
            RETURN;
        END;
    END IF;
    IF NOT SECURE.FN_PASSWORD_RELEASE(V_KEY) THEN
        AERROR_MSG := '해제할 비밀번호 오류가 없습니다.';
    END IF;
END;
$$;
