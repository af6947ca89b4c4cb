-- Test-only tables and procedures of the input screens' save path.

-- Rows of the grid input test screens: two key columns, a code column, an amount.
CREATE TABLE IF NOT EXISTS T_SVP_GRID (
    KEY1      VARCHAR(10) NOT NULL,
    KEY2      VARCHAR(10) NOT NULL,
    ITEM_NAME VARCHAR(30),
    KIND      VARCHAR(1),
    AMT       NUMERIC(15, 2),
    U_EMP_NO  VARCHAR(10),
    U_IP      VARCHAR(40),
    PRIMARY KEY (KEY1, KEY2)
);

-- Every call that reached a commit, in order: what a save really sent.
CREATE TABLE IF NOT EXISTS T_SVP_CALLS (
    CALL_SEQ   BIGSERIAL PRIMARY KEY,
    EDITSTATUS VARCHAR(1),
    KEY1       VARCHAR(10),
    KEY2       VARCHAR(10),
    ITEM_NAME  VARCHAR(30),
    EMP_NO     VARCHAR(10),
    IP         VARCHAR(40)
);

-- KILL_AT_CALL n: the n-th call of a transaction ends its own session, as a dropped
-- connection would.
CREATE TABLE IF NOT EXISTS T_SVP_CTL (
    ID           INTEGER PRIMARY KEY CHECK (ID = 1),
    KILL_AT_CALL INTEGER
);
INSERT INTO T_SVP_CTL (ID, KILL_AT_CALL) VALUES (1, NULL) ON CONFLICT DO NOTHING;

-- Ends the calling session. The procedures run as the owner role, which may not signal
-- the client's session; this helper may, and only the owner role can call it (schema
-- SECURE).
CREATE OR REPLACE FUNCTION SECURE.T_SVP_KILL_SESSION() RETURNS VOID
LANGUAGE sql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT pg_terminate_backend(pg_backend_pid())
$$;
REVOKE ALL ON FUNCTION SECURE.T_SVP_KILL_SESSION() FROM PUBLIC;

CREATE OR REPLACE FUNCTION PR_TSI020_01(
    AEDITSTATUS TEXT, AKEY1 TEXT, AKEY2 TEXT, AITEM_NAME TEXT, AKIND TEXT, AAMT TEXT,
    AU_EMP_NO TEXT, AU_IP TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_CALL INTEGER;
BEGIN
    AU_EMP_NO := FN_ZZ_AUTHOR(AU_EMP_NO);
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    AERROR_MSG := NULL;
    V_CALL := COALESCE(NULLIF(current_setting('tsvp.calls', true), ''), '0')::INTEGER + 1;
    PERFORM set_config('tsvp.calls', V_CALL::TEXT, true);
    IF (SELECT KILL_AT_CALL FROM T_SVP_CTL WHERE ID = 1) = V_CALL THEN
        PERFORM SECURE.T_SVP_KILL_SESSION();
    END IF;
    IF AITEM_NAME = 'BAD' THEN
        AERROR_MSG := '사용할 수 없는 품목명입니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '2' THEN
        IF EXISTS (SELECT 1 FROM T_SVP_GRID WHERE KEY1 = AKEY1 AND KEY2 = AKEY2) THEN
            AERROR_MSG := '이미 등록된 자료입니다.';
            RETURN;
        END IF;
        BEGIN
            INSERT INTO T_SVP_GRID VALUES (AKEY1, AKEY2, AITEM_NAME, AKIND, CAST(AAMT AS NUMERIC), AU_EMP_NO, AU_IP);
        EXCEPTION WHEN unique_violation THEN
            AERROR_MSG := '이미 등록된 자료입니다.';
            RETURN;
        END;
    ELSIF AEDITSTATUS = '1' THEN
        UPDATE T_SVP_GRID SET ITEM_NAME = AITEM_NAME, KIND = AKIND, AMT = CAST(AAMT AS NUMERIC),
                              U_EMP_NO = AU_EMP_NO, U_IP = AU_IP
         WHERE KEY1 = AKEY1 AND KEY2 = AKEY2;
        IF NOT FOUND THEN
            AERROR_MSG := '수정할 자료가 없습니다.';
            RETURN;
        END IF;
    ELSIF AEDITSTATUS = '3' THEN
        DELETE FROM T_SVP_GRID WHERE KEY1 = AKEY1 AND KEY2 = AKEY2;
    ELSE
        AERROR_MSG := '처리구분이 올바르지 않습니다. (' || COALESCE(AEDITSTATUS, '') || ')';
        RETURN;
    END IF;
    INSERT INTO T_SVP_CALLS (EDITSTATUS, KEY1, KEY2, ITEM_NAME, EMP_NO, IP)
    VALUES (AEDITSTATUS, AKEY1, AKEY2, AITEM_NAME, AU_EMP_NO, AU_IP);
END;
$$;

-- One record of the single-record test screen.
CREATE TABLE IF NOT EXISTS T_SVP_ONE (
    ONE_KEY   VARCHAR(10) PRIMARY KEY,
    ONE_NAME  VARCHAR(30),
    ONE_KIND  VARCHAR(1),
    ONE_AMT   NUMERIC(15, 2),
    ONE_DATE  VARCHAR(8),
    U_EMP_NO  VARCHAR(10),
    U_IP      VARCHAR(40)
);

CREATE OR REPLACE FUNCTION PR_TSI010_01(
    AONE_KEY TEXT, AONE_NAME TEXT, AONE_KIND TEXT, AONE_AMT TEXT, AONE_DATE TEXT,
    AU_EMP_NO TEXT, AU_IP TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    AU_EMP_NO := FN_ZZ_AUTHOR(AU_EMP_NO);
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    AERROR_MSG := NULL;
    IF AONE_NAME = 'BAD' THEN
        AERROR_MSG := '사용할 수 없는 이름입니다.';
        RETURN;
    END IF;
    INSERT INTO T_SVP_ONE VALUES (AONE_KEY, AONE_NAME, AONE_KIND, CAST(AONE_AMT AS NUMERIC), AONE_DATE,
                                  AU_EMP_NO, AU_IP)
    ON CONFLICT (ONE_KEY) DO UPDATE
       SET ONE_NAME = EXCLUDED.ONE_NAME, ONE_KIND = EXCLUDED.ONE_KIND, ONE_AMT = EXCLUDED.ONE_AMT,
           ONE_DATE = EXCLUDED.ONE_DATE, U_EMP_NO = EXCLUDED.U_EMP_NO, U_IP = EXCLUDED.U_IP;
END;
$$;

-- Every write of the staff room requests, in order: what the grid editors sent.
CREATE TABLE IF NOT EXISTS T_SVP_CA070_LOG (
    LOG_SEQ BIGSERIAL PRIMARY KEY,
    OP      VARCHAR(1),
    SEQ_NO  NUMERIC(10)
);

CREATE OR REPLACE FUNCTION T_SVP_CA070_TRACE() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO T_SVP_CA070_LOG (OP, SEQ_NO)
    VALUES (LEFT(TG_OP, 1), CASE WHEN TG_OP = 'DELETE' THEN OLD.SEQ_NO ELSE NEW.SEQ_NO END);
    RETURN NULL;
END;
$$;

DROP TRIGGER IF EXISTS T_SVP_CA070_TRACE ON CA070MS;
CREATE TRIGGER T_SVP_CA070_TRACE AFTER INSERT OR UPDATE OR DELETE ON CA070MS
    FOR EACH ROW EXECUTE FUNCTION T_SVP_CA070_TRACE();
