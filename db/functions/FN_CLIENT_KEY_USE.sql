-- The first step of a procedure whose write must never be doubled:
--     IF NOT FN_CLIENT_KEY_USE(ACLIENT_KEY, 'PR_XXXXXX_01', AU_EMP_NO, AU_IP) THEN
--         RETURN;   -- already done: the earlier call's write stands, reported as saved
--     END IF;
-- True when the key is new (it is taken now, and released again if the caller's
-- transaction rolls back); false when a committed call already used it. A second
-- session sending the same key at the same moment waits on the key's row and then
-- gets false. A key without a value, or one another procedure used, is refused.
CREATE OR REPLACE FUNCTION FN_CLIENT_KEY_USE(AKEY TEXT, APROC_NAME TEXT, AU_EMP_NO TEXT DEFAULT NULL,
                                             AU_IP TEXT DEFAULT NULL)
RETURNS BOOLEAN
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_PROC TEXT;
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    IF AKEY IS NULL OR AKEY = '' THEN
        RAISE EXCEPTION '중복 처리 방지 키가 없습니다. (%)', APROC_NAME;
    END IF;
    PERFORM FN_ARG_TEXT(AKEY, '중복 처리 방지 키', '64');
    INSERT INTO ZZ_CLIENT_KEY (CLIENT_KEY, PROC_NAME, I_EMP_NO, I_IP)
    VALUES (AKEY, UPPER(APROC_NAME), AU_EMP_NO, AU_IP)
    ON CONFLICT (CLIENT_KEY) DO NOTHING;
    IF FOUND THEN
        RETURN TRUE;
    END IF;
    SELECT PROC_NAME INTO V_PROC FROM ZZ_CLIENT_KEY WHERE CLIENT_KEY = AKEY;
    IF V_PROC IS DISTINCT FROM UPPER(APROC_NAME) THEN
        RAISE EXCEPTION '중복 처리 방지 키가 다른 처리에 사용되었습니다. (%)', APROC_NAME;
    END IF;
    RETURN FALSE;
END;
$$;
