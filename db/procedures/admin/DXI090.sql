-- Queues a long text message (DX090QU) for the messaging system, authored by the operator
-- bound to the session. The destination is a mobile number; the text is at most 2000
-- bytes as the messaging system counts them (a Hangul syllable two).
-- The first character of the text the Korean code page (UHC) lacks; NULL when it has them all.
CREATE OR REPLACE FUNCTION FN_DXI090_UNSENDABLE(ATEXT TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE AS $$
DECLARE
    V_CHAR TEXT;
BEGIN
    BEGIN
        PERFORM CONVERT_TO(ATEXT, 'UHC');
        RETURN NULL;
    EXCEPTION WHEN untranslatable_character THEN
        NULL;
    END;
    FOREACH V_CHAR IN ARRAY regexp_split_to_array(ATEXT, '') LOOP
        BEGIN
            PERFORM CONVERT_TO(V_CHAR, 'UHC');
        EXCEPTION WHEN untranslatable_character THEN
            RETURN V_CHAR;
        END;
    END LOOP;
    RETURN NULL;
END;
$$;

CREATE OR REPLACE FUNCTION PR_DXI090_01(
    AUPJANG_CODE   TEXT DEFAULT NULL,
    ADEST_PHONE    TEXT DEFAULT NULL,
    ACALL_BACK     TEXT DEFAULT NULL,
    AMSG_TXT       TEXT DEFAULT NULL,
    AMSG_TYPE      TEXT DEFAULT NULL,
    AU_EMP_NO      TEXT DEFAULT NULL,
    AU_IP          TEXT DEFAULT NULL,
    INOUT AKEY_SEQ TEXT DEFAULT NULL,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_BAD TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DXI090');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT FN_IS_MOBILE_NO(ADEST_PHONE) THEN
        AERROR_MSG := '받는분 전화번호를 확인해주세요';
        RETURN;
    END IF;
    IF COALESCE(BTRIM(ACALL_BACK), '') !~ '^[0-9-]{8,20}$' THEN
        AERROR_MSG := '보내는 번호를 확인해주세요';
        RETURN;
    END IF;
    IF NULLIF(BTRIM(AMSG_TXT), '') IS NULL THEN
        AERROR_MSG := '메시지를 입력하여 주십시요.';
        RETURN;
    END IF;
    -- the messaging system takes the Korean code page: a character it lacks (an emoji
    -- pasted from a phone) is named, so the clerk knows what to remove
    V_BAD := FN_DXI090_UNSENDABLE(AMSG_TXT);
    IF V_BAD IS NOT NULL THEN
        AERROR_MSG := concat('보낼 수 없는 문자(', V_BAD, ')가 있습니다. 해당 문자를 지우고 다시 전송하여 주십시요.');
        RETURN;
    END IF;
    IF OCTET_LENGTH(CONVERT_TO(AMSG_TXT, 'UHC')) > 2000 THEN
        AERROR_MSG := '메시지는 2000 Byte까지 보낼 수 있습니다.';
        RETURN;
    END IF;
    IF COALESCE(AMSG_TYPE, '') !~ '^0[1-7]$' THEN
        AERROR_MSG := '메시지 종류가 올바르지 않습니다.';
        RETURN;
    END IF;
    INSERT INTO DX090QU (EMP_NO, DEST_PHONE, CALL_BACK, MSG_TYPE, MSG_TXT, REQ_IP)
    VALUES (AU_EMP_NO, REPLACE(BTRIM(ADEST_PHONE), '-', ''), BTRIM(ACALL_BACK), AMSG_TYPE, AMSG_TXT, AU_IP)
    RETURNING KEY_SEQ INTO AKEY_SEQ;
END;
$$;

-- The messaging side's reading of its queue: the messages still queued ('R'), oldest
-- first, destination and text in the clear. Only the messaging account may call it
-- (grants.sql); everyone else finds both columns enciphered, and FN_ZA010MS_04 shows
-- them masked.
CREATE OR REPLACE FUNCTION FN_DX090QU_TAKE()
RETURNS TABLE (KEY_SEQ BIGINT, EMP_NO VARCHAR, DEST_PHONE TEXT, CALL_BACK VARCHAR, MSG_TYPE VARCHAR,
               MSG_TXT TEXT, REQ_DATE TIMESTAMP(0))
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
    SELECT Q.KEY_SEQ, Q.EMP_NO, FN_ZA010MS_06(Q.DEST_PHONE), Q.CALL_BACK, Q.MSG_TYPE, FN_ZA010MS_06(Q.MSG_TXT),
           Q.REQ_DATE
      FROM DX090QU Q
     WHERE Q.SEND_STAT = 'R'
     ORDER BY Q.KEY_SEQ
$$;
