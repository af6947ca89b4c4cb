-- The opening of every writing procedure, in one call: the author and his address as
-- the server knows them (FN_ZZ_AUTHOR, FN_ZZ_AUTHOR_IP), the night-audit lock of the
-- business place (FN_DE010MS_CHECK; ALOCK FALSE for the night audit's own steps and the
-- few writers that test the lock their own way) and, when APROGRAMS names programs
-- (comma-separated), the confirmed operator's right to one of them: the programs whose
-- screens save through the procedure (FN_ZZ_OPERATOR_RIGHT; the refusal names the first).
-- A session nobody confirmed a password on writes nothing (refused in the popup's words);
-- AOPERATOR FALSE lets it through for the few writers that write no business data (number
-- draws, the receipt's rebuilt bill; tst_security names them), whose author is then nobody.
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
    AOPERATOR       BOOLEAN DEFAULT TRUE,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    V_PROGRAM TEXT;
    V_FIRST   TEXT;
BEGIN
    AU_EMP_NO := FN_ZZ_AUTHOR(AU_EMP_NO);
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    IF ALOCK THEN
        AERROR_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    END IF;
    IF AERROR_MSG IS NULL AND AOPERATOR AND FN_ZZ_OPERATOR() IS NULL THEN
        AERROR_MSG := '비밀번호를 다시 확인하여 주십시요.';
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
    IF ARAISE AND AERROR_MSG IS NOT NULL THEN
        RAISE EXCEPTION '%', AERROR_MSG;
    END IF;
END;
$$;
