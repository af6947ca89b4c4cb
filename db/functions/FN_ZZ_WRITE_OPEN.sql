-- The size of a setting's value in its base unit (milliseconds for times, kilobytes for
-- memory), as SHOW and the role's defaults write it ("10s", "5min", "16MB", "300000").
CREATE OR REPLACE FUNCTION FN_ZZ_SETTING_SIZE(AVALUE TEXT) RETURNS NUMERIC
LANGUAGE sql IMMUTABLE AS $$
    SELECT CAST(M[1] AS NUMERIC) * CASE M[2] WHEN 's' THEN 1000 WHEN 'min' THEN 60000 WHEN 'h' THEN 3600000
                                             WHEN 'd' THEN 86400000 WHEN 'MB' THEN 1024 WHEN 'GB' THEN 1048576
                                             WHEN 'TB' THEN 1073741824 ELSE 1 END
      FROM regexp_match(BTRIM(AVALUE, ''''), '^(-?[0-9]+(?:\.[0-9]+)?)\s*(ms|s|min|h|d|kB|MB|GB|TB)?$') M
$$;

-- The first limit of the session looser than the one kept for its login, or NULL. The
-- login's limits (db/session.conf: statement and lock waits, an idle transaction's life,
-- the memory of a sort or a hash, the temporary files) are settings any session may
-- change, and the login may rewrite its own role's defaults, so they are compared with
-- the values the set-up kept for its group where only the owner writes
-- (SECURE.ZZ_SESSION_SETTING): a
-- session that lifted one (0 is none) writes nothing; a lower value is its own business
-- (the SQL console shortens the statement time). A role with no kept values (the
-- administrator's) is held to none. Runs as the owner, inside the procedures.
CREATE OR REPLACE FUNCTION FN_ZZ_SESSION_LIFTED() RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT MIN(K.SETTING_NAME)
      FROM SECURE.ZZ_SESSION_SETTING K
     -- kept for the workstations' group role, which every workstation's own role is a
     -- member of (a limit keyed on the login's name alone would hold no workstation)
     WHERE K.ROLE_NAME IN (SELECT G.rolname
                             FROM pg_catalog.pg_auth_members M
                             JOIN pg_catalog.pg_roles G ON G.oid = M.roleid
                             JOIN pg_catalog.pg_roles U ON U.oid = M.member
                            WHERE U.rolname = session_user
                           UNION ALL
                           SELECT session_user)
       AND K.SETTING_KIND IN ('session', 'role')
       -- a value as it was kept is no lifted limit, and costs no parsing: the sizes are
       -- read only of a setting the session changed
       AND current_setting(K.SETTING_NAME) <> BTRIM(K.SETTING_VAL, '''')
       AND FN_ZZ_SETTING_SIZE(K.SETTING_VAL) > 0
       AND NOT (FN_ZZ_SETTING_SIZE(current_setting(K.SETTING_NAME)) > 0
                AND FN_ZZ_SETTING_SIZE(current_setting(K.SETTING_NAME)) <= FN_ZZ_SETTING_SIZE(K.SETTING_VAL))
$$;

-- The opening of every writing procedure, in one call: a session whose limits were lifted
-- writes nothing (FN_ZZ_SESSION_LIFTED); the author and his address as
-- the server knows them (FN_ZZ_AUTHOR, FN_ZZ_AUTHOR_IP), the night-audit lock of the
-- business place (FN_DE010MS_CHECK; ALOCK FALSE for the night audit's own steps and the
-- few writers that test the lock their own way) and, when APROGRAMS names programs
-- (comma-separated), the confirmed operator's right to one of them: the programs whose
-- screens save through the procedure (FN_ZZ_OPERATOR_RIGHT; the refusal names the first).
-- A session nobody confirmed a password on writes nothing (refused in the popup's words),
-- not even a number draw or the receipt's rebuilt bill: every lock a writer takes is one
-- another save may wait on.
-- A procedure that answers in AERROR_MSG begins with
--     SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
--       FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI080');
--     IF AERROR_MSG IS NOT NULL THEN RETURN; END IF;
-- one that raises passes ARAISE => TRUE and takes the first two columns. tst_security
-- finds every writer that does not.
CREATE OR REPLACE FUNCTION FN_ZZ_WRITE_OPEN(
    INOUT AU_EMP_NO TEXT,
    INOUT AU_IP     TEXT,
    AUPJANG_CODE    TEXT,
    APROGRAMS       TEXT DEFAULT NULL,
    ALOCK           BOOLEAN DEFAULT TRUE,
    ARAISE          BOOLEAN DEFAULT FALSE,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    V_PROGRAM TEXT;
    V_FIRST   TEXT;
BEGIN
    -- everything that refuses the session comes before the night-audit lock: a refused
    -- call holds no row another save (or the audit's start) waits on, whatever the
    -- caller then does with its transaction
    IF FN_ZZ_SESSION_LIFTED() IS NOT NULL THEN
        AERROR_MSG := '세션의 제한 설정이 변경되어 저장할 수 없습니다.';
    ELSIF FN_ZZ_OPERATOR() IS NULL THEN
        AERROR_MSG := '비밀번호를 다시 확인하여 주십시요.';
    ELSE
        -- a call naming another operator is raised here
        AU_EMP_NO := FN_ZZ_AUTHOR(AU_EMP_NO);
        AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    END IF;
    IF AERROR_MSG IS NULL AND NULLIF(TRIM(APROGRAMS), '') IS NOT NULL THEN
        FOREACH V_PROGRAM IN ARRAY string_to_array(REPLACE(APROGRAMS, ' ', ''), ',') LOOP
            AERROR_MSG := FN_ZZ_OPERATOR_RIGHT(V_PROGRAM);
            EXIT WHEN AERROR_MSG IS NULL;
            V_FIRST := COALESCE(V_FIRST, AERROR_MSG);
        END LOOP;
        IF AERROR_MSG IS NOT NULL THEN
            AERROR_MSG := V_FIRST;
        END IF;
    END IF;
    IF AERROR_MSG IS NULL AND ALOCK THEN
        AERROR_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    END IF;
    IF ARAISE AND AERROR_MSG IS NOT NULL THEN
        RAISE EXCEPTION '%', AERROR_MSG;
    END IF;
END;
$$;
