-- Room-management passwords: checked and set on the server only. DZ030MS keeps the
-- keyed hash (SECURE.FN_PASSWORD_HASH); no function hands a password back. Every
-- comparison is counted as an attempt of the caller's address (and of the user, where
-- the check knows whose password it compares) before it is made, and
-- waits its penalty first, right or wrong (SECURE.FN_PASSWORD_ATTEMPT: the count is
-- committed at once, whatever the caller's transaction does; a right password takes
-- its attempt back); past the day's limit every check is refused. Passwords are
-- always bound parameters, and the client's role logs no parameter values
-- (grants.sql), so no password reaches the server log.

-- The operator password popup finds its user by the typed password alone:
--   SELECT A.EMP_NO, B.EMP_NAME, A.ADMIN_YN, A.USE_YN AS ROOM_USE_YN,
--          B.USE_YN AS SYSTEM_USE_YN
--     FROM DZ030MS A, ZA010MS B
--    WHERE A.EMP_NO = (SELECT FN_DZ030MS_CHECK(:APASSWORD))
--      AND A.EMP_NO = B.EMP_NO
-- (the sub-select runs the check once, not once per row), and binds the user it found to
-- the session (see SECURE.ZZ_SESSION_OPERATOR). Returns the employee number
-- whose password it is, or NULL. Users out of use are found too: the popup refuses
-- them with their own message. A password still at its initial value (the employee
-- number) is found, but counts as a wrong one, so trying employee numbers is as slow
-- and as limited as any guessing.
CREATE OR REPLACE FUNCTION FN_DZ030MS_CHECK(APASSWORD TEXT) RETURNS VARCHAR
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_EMP_NO VARCHAR(10);
    V_DAY    DATE;
BEGIN
    IF APASSWORD IS NULL OR APASSWORD = '' THEN
        RETURN NULL;
    END IF;
    V_DAY := SECURE.FN_PASSWORD_ATTEMPT();
    -- passwords are unique (PR_DZ030MS_SET_PASSWORD); the order only keeps older
    -- duplicates deterministic
    SELECT EMP_NO INTO V_EMP_NO
      FROM public.DZ030MS
     WHERE PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(APASSWORD)
     ORDER BY EMP_NO
     LIMIT 1;
    IF V_EMP_NO IS NULL OR V_EMP_NO = APASSWORD THEN
        PERFORM SECURE.FN_PASSWORD_FAILED();
    ELSE
        PERFORM SECURE.FN_PASSWORD_PASSED(V_DAY);
    END IF;
    -- the session's operator from now on (FN_ZZ_OPERATOR): a user in use in both systems
    -- whose password is his own; any other answer leaves the session without one
    PERFORM SECURE.FN_ZZ_OPERATOR_BIND(
        CASE WHEN V_EMP_NO <> APASSWORD
                  AND EXISTS (SELECT 1 FROM public.DZ030MS U, public.ZA010MS S
                               WHERE U.EMP_NO = V_EMP_NO AND S.EMP_NO = U.EMP_NO
                                 AND U.USE_YN = 'Y' AND S.USE_YN = 'Y')
             THEN V_EMP_NO END);
    RETURN V_EMP_NO;
END;
$$;

-- 'Y' when the password is that user's, otherwise 'N' (for a screen that confirms a
-- known user's password, such as a change of one's own password). Asking whether a user
-- is still on his initial password (his employee number) counts as a wrong password
-- either way. The user is named, so the attempt counts against his own budget too
-- (SECURE.FN_PASSWORD_ATTEMPT): guesses at one user stop at its limit however many
-- addresses they come from.
CREATE OR REPLACE FUNCTION FN_DZ030MS_CHECK(AEMP_NO TEXT, APASSWORD TEXT) RETURNS VARCHAR
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_DAY    DATE;
    V_EMP_NO VARCHAR(10);
BEGIN
    IF APASSWORD IS NULL OR APASSWORD = '' THEN
        RETURN 'N';
    END IF;
    V_EMP_NO := (SELECT EMP_NO FROM public.DZ030MS WHERE EMP_NO = AEMP_NO);
    V_DAY := SECURE.FN_PASSWORD_ATTEMPT(TRUE, V_EMP_NO);
    IF EXISTS (SELECT 1 FROM public.DZ030MS
                WHERE EMP_NO = AEMP_NO
                  AND PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(APASSWORD)) THEN
        IF APASSWORD = AEMP_NO THEN
            PERFORM SECURE.FN_PASSWORD_FAILED();
        ELSE
            PERFORM SECURE.FN_PASSWORD_PASSED(V_DAY, V_EMP_NO);
        END IF;
        RETURN 'Y';
    END IF;
    PERFORM SECURE.FN_PASSWORD_FAILED();
    RETURN 'N';
END;
$$;

-- Sets the password of a registered user. The asker proves who he is with his own
-- password (AU_PASSWORD): an administrator in use may set anyone's, any other user
-- only his own (then AU_PASSWORD is his old one). An initial password (the employee
-- number) proves nothing: anyone may know it, so a user on it gets his first password
-- from an administrator (the users screen), as the operator popup refuses him too. The
-- new password obeys the users screen's rules (FN_DZ030MS_PASSWORD_RULE; only an
-- administrator may put a user back on his employee number). Users are told apart by
-- the password alone, so one held by another user is refused; that question counts as
-- a wrong password whatever it answers (against the address and the asker), or it
-- would tell a guesser for free whether some user has it. Every attempt also counts
-- against the asker's own budget.
CREATE OR REPLACE FUNCTION PR_DZ030MS_SET_PASSWORD(
    AEMP_NO TEXT, APASSWORD TEXT, AU_EMP_NO TEXT, AU_PASSWORD TEXT, AU_IP TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_HASH  VARCHAR(64);
    V_DAY   DATE;
    V_ASKER VARCHAR(10);
    V_ADMIN BOOLEAN;
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    -- the employee number passes here; whose it may be is known after the proof
    AERROR_MSG := FN_DZ030MS_PASSWORD_RULE(APASSWORD, AEMP_NO);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_ASKER := (SELECT EMP_NO FROM public.DZ030MS WHERE EMP_NO = AU_EMP_NO);
    V_DAY := SECURE.FN_PASSWORD_ATTEMPT(TRUE, V_ASKER);
    IF AU_PASSWORD IS NULL OR AU_PASSWORD = '' OR AU_PASSWORD = AU_EMP_NO
       OR NOT EXISTS (SELECT 1 FROM public.DZ030MS
                       WHERE EMP_NO = AU_EMP_NO AND PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(AU_PASSWORD)) THEN
        PERFORM SECURE.FN_PASSWORD_FAILED();
        AERROR_MSG := '비밀번호를 다시 확인하여 주십시요.';
        RETURN;
    END IF;
    PERFORM SECURE.FN_PASSWORD_PASSED(V_DAY, V_ASKER);
    V_ADMIN := EXISTS (SELECT 1 FROM public.DZ030MS WHERE EMP_NO = AU_EMP_NO AND ADMIN_YN = 'Y' AND USE_YN = 'Y');
    IF AU_EMP_NO IS DISTINCT FROM AEMP_NO AND NOT V_ADMIN THEN
        AERROR_MSG := '다른 사원의 비밀번호는 관리자만 변경할 수 있습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_DZ030MS_PASSWORD_RULE(APASSWORD, CASE WHEN V_ADMIN THEN AEMP_NO END);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    PERFORM 1 FROM public.DZ030MS WHERE EMP_NO = AEMP_NO FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '사원번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_HASH := SECURE.FN_PASSWORD_HASH(APASSWORD);
    -- two changes to one password at once queue here, so both cannot pass the test
    PERFORM pg_advisory_xact_lock(hashtext('DZ030MS.PASSWORD'));
    -- counted and never taken back, free or held alike
    PERFORM SECURE.FN_PASSWORD_ATTEMPT(FALSE, V_ASKER);
    IF EXISTS (SELECT 1 FROM public.DZ030MS WHERE PASSWORD_CODE = V_HASH AND EMP_NO <> AEMP_NO) THEN
        PERFORM SECURE.FN_PASSWORD_FAILED();
        AERROR_MSG := '다른 사원이 사용중인 비밀번호입니다.';
        RETURN;
    END IF;
    UPDATE public.DZ030MS
       SET PASSWORD_CODE = V_HASH,
           U_EMP_NO = AU_EMP_NO,
           U_IP = AU_IP,
           U_DATE = LOCALTIMESTAMP(0)
     WHERE EMP_NO = AEMP_NO;
END;
$$;
