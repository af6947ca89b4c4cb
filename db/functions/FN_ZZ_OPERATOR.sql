-- The operator of the calling session as the server knows him: the employee whose
-- password the operator password check (FN_DZ030MS_CHECK) last found on this session,
-- or NULL. See SECURE.ZZ_SESSION_OPERATOR. A user stopped since (USE_YN 'N' in either
-- system) is nobody's operator any more.
CREATE OR REPLACE FUNCTION FN_ZZ_OPERATOR() RETURNS VARCHAR
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
    SELECT O.EMP_NO FROM SECURE.ZZ_SESSION_OPERATOR O
      JOIN public.DZ030MS U ON U.EMP_NO = O.EMP_NO AND U.USE_YN = 'Y'
      JOIN public.ZA010MS S ON S.EMP_NO = O.EMP_NO AND S.USE_YN = 'Y'
     WHERE O.BACKEND_PID = pg_backend_pid() AND O.BACKEND_START = SECURE.ZZ_BACKEND_START()
$$;

-- The author of a write. Every writing procedure opens with FN_ZZ_WRITE_OPEN, which
-- takes it from here, so its author columns hold the session's operator: a write naming anyone else is
-- refused (raised, in the password popup's words: the clerk confirms again). A session
-- nobody confirmed a password on has no author, whatever number it names (NULL): the
-- opening refuses its writes but for the few that write no business data.
CREATE OR REPLACE FUNCTION FN_ZZ_AUTHOR(AU_EMP_NO TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    V_EMP_NO VARCHAR(10) := FN_ZZ_OPERATOR();
BEGIN
    IF V_EMP_NO IS NULL THEN
        RETURN NULL;
    END IF;
    IF NULLIF(AU_EMP_NO, '') IS NOT NULL AND AU_EMP_NO <> V_EMP_NO THEN
        RAISE EXCEPTION '비밀번호를 다시 확인하여 주십시요.';
    END IF;
    RETURN V_EMP_NO;
END;
$$;

-- Whether the session's operator holds a program (as the password popup decides it):
-- NULL when he does, otherwise the refusal. Procedures guarded by a program's right ask
-- it; no confirmed operator holds nothing.
CREATE OR REPLACE FUNCTION FN_ZZ_OPERATOR_RIGHT(APROGRAM_ID TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    V_EMP_NO VARCHAR(10) := FN_ZZ_OPERATOR();
BEGIN
    IF V_EMP_NO IS NULL THEN
        RETURN '비밀번호를 다시 확인하여 주십시요.';
    END IF;
    IF FN_ZA140MS_HOLDS(V_EMP_NO, APROGRAM_ID) THEN
        RETURN NULL;
    END IF;
    RETURN concat((SELECT TRIM(EMP_NAME) FROM ZA010MS WHERE EMP_NO = V_EMP_NO), '님은 ''',
                  (SELECT PROGRAM_NAME FROM ZA050MS WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID = APROGRAM_ID),
                  '[', APROGRAM_ID, ']'' 프로그램의 권한이 없습니다.');
END;
$$;

-- Whether the session's operator is an administrator (in use): NULL when he is,
-- otherwise the refusal, in the administrator-only screens' words. No confirmed operator
-- is none.
CREATE OR REPLACE FUNCTION FN_ZZ_OPERATOR_ADMIN() RETURNS TEXT
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    V_EMP_NO VARCHAR(10) := FN_ZZ_OPERATOR();
BEGIN
    IF V_EMP_NO IS NULL THEN
        RETURN '비밀번호를 다시 확인하여 주십시요.';
    END IF;
    IF EXISTS (SELECT 1 FROM DZ030MS WHERE EMP_NO = V_EMP_NO AND ADMIN_YN = 'Y' AND USE_YN = 'Y') THEN
        RETURN NULL;
    END IF;
    RETURN concat('''', (SELECT TRIM(EMP_NAME) FROM ZA010MS WHERE EMP_NO = V_EMP_NO), '''님은 관리자가 아닙니다.');
END;
$$;

-- Ends the binding of the calling session (the popup refused its user for the program's
-- right, so he does not stay the acting operator). Only lowers what the session may do.
CREATE OR REPLACE FUNCTION FN_ZZ_OPERATOR_RELEASE() RETURNS VOID
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
    DELETE FROM SECURE.ZZ_SESSION_OPERATOR WHERE BACKEND_PID = pg_backend_pid()
$$;

-- Binds AEMP_NO (NULL: nobody) to the calling session; only the password check calls it
-- (schema SECURE: the client cannot). Bindings of ended sessions go at the same time.
CREATE OR REPLACE FUNCTION SECURE.FN_ZZ_OPERATOR_BIND(AEMP_NO TEXT) RETURNS VOID
LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    -- the live sessions as they are now: the server keeps the list a transaction first read
    -- until it ends, and a session connected since is not on it (its binding would go)
    PERFORM pg_stat_clear_snapshot();
    DELETE FROM SECURE.ZZ_SESSION_OPERATOR
     WHERE BACKEND_PID = pg_backend_pid()
        OR BACKEND_PID NOT IN (SELECT pid FROM pg_stat_activity WHERE pid IS NOT NULL);
    IF AEMP_NO IS NOT NULL THEN
        INSERT INTO SECURE.ZZ_SESSION_OPERATOR (BACKEND_PID, BACKEND_START, EMP_NO)
        VALUES (pg_backend_pid(), SECURE.ZZ_BACKEND_START(), AEMP_NO);
    END IF;
END;
$$;

-- Whether the session's operator acts for business place AUPJANG_CODE: NULL when he does,
-- otherwise the refusal. The place a workstation names is only its claim: an
-- administrator acts for every place, anyone else for the place he is registered at; no
-- confirmed operator acts for none.
CREATE OR REPLACE FUNCTION FN_ZZ_OPERATOR_PLACE(AUPJANG_CODE TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    V_EMP_NO VARCHAR(10) := FN_ZZ_OPERATOR();
BEGIN
    IF V_EMP_NO IS NULL THEN
        RETURN '비밀번호를 다시 확인하여 주십시요.';
    END IF;
    IF EXISTS (SELECT 1 FROM DZ030MS U
                WHERE U.EMP_NO = V_EMP_NO
                  AND (U.ADMIN_YN = 'Y' OR U.UPJANG_CODE = FN_ZZ_OPERATOR_PLACE.AUPJANG_CODE)) THEN
        RETURN NULL;
    END IF;
    RETURN '영업장을 확인하여 주십시요.';
END;
$$;

-- The address of a write's author: the calling session's client address as the server
-- sees it ('local' over a Unix socket), whatever address the caller names. Every
-- writing procedure takes it through FN_ZZ_WRITE_OPEN, beside FN_ZZ_AUTHOR, so the
-- author columns say where a write came from.
CREATE OR REPLACE FUNCTION FN_ZZ_AUTHOR_IP(AU_IP TEXT DEFAULT NULL) RETURNS TEXT
LANGUAGE sql STABLE
SET search_path = pg_catalog, public, pg_temp
AS $$
    SELECT COALESCE(host(inet_client_addr()), 'local')
$$;
