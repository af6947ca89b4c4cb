-- The grid editor test screen's own procedure (app/forms/ZTEST.h); test databases only.

-- Staff room requests (CA070MS), one row per call: AEDITSTATUS '2' inserts, '1'
-- updates, '3' deletes the request of ASEQ_NO. A new request without a number takes
-- the next one. AI_EMP_NO and AI_IP name who writes and from where.
CREATE OR REPLACE FUNCTION PR_CA070_01(
    AEDITSTATUS       TEXT,
    ASEQ_NO           TEXT,
    AAPPLICATION_DATE TEXT,
    AEMP_NO           TEXT,
    AEMP_NAME         TEXT,
    AEMP_MOBILE_NO    TEXT,
    AGUEST_NAME       TEXT,
    AGUEST_MOBILE_NO  TEXT,
    ACHECKIN_DATE     TEXT,
    ACHECKOUT_DATE    TEXT,
    ASTAY_COUNT       TEXT,
    AROOM_TYPE        TEXT,
    ARSV_GUBUN        TEXT,
    ARSV_YN           TEXT,
    AREMARKS          TEXT,
    AI_EMP_NO         TEXT,
    AI_IP             TEXT,
    AROOM_CNT         TEXT DEFAULT NULL,
    OUT AERROR_MSG    TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC;
BEGIN
    -- the requests belong to no one business place
    SELECT * INTO AI_EMP_NO, AI_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AI_EMP_NO, AI_IP, NULL);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('1', '2', '3') THEN
        AERROR_MSG := '처리구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF ASEQ_NO !~ '^[0-9]{1,10}$' THEN
        AERROR_MSG := '순번은 숫자로 입력하십시오.';
        RETURN;
    END IF;
    IF ASTAY_COUNT !~ '^[0-9]{1,3}$' OR AROOM_CNT !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '박수와 객실수는 숫자로 입력하십시오.';
        RETURN;
    END IF;
    IF AAPPLICATION_DATE !~ '^[0-9]{8}$' OR ACHECKIN_DATE !~ '^[0-9]{8}$' OR ACHECKOUT_DATE !~ '^[0-9]{8}$' THEN
        AERROR_MSG := '일자는 8자리 숫자(yyyymmdd)로 입력하십시오.';
        RETURN;
    END IF;
    V_SEQ := CAST(ASEQ_NO AS NUMERIC);

    IF AEDITSTATUS = '2' THEN
        IF V_SEQ IS NULL THEN
            -- taken under a lock that lasts to the end of the save, so two new requests at
            -- once never take one number
            PERFORM pg_advisory_xact_lock(44, hashtext('CA070MS'));
            SELECT COALESCE(MAX(SEQ_NO), 0) + 1 INTO V_SEQ FROM CA070MS;
        ELSIF EXISTS (SELECT 1 FROM CA070MS WHERE SEQ_NO = V_SEQ) THEN
            AERROR_MSG := '이미 등록된 순번입니다. (' || V_SEQ || ')';
            RETURN;
        END IF;
        BEGIN
            INSERT INTO CA070MS (SEQ_NO, APPLICATION_DATE, EMP_NO, EMP_NAME, EMP_MOBILE_NO, GUEST_NAME,
                                 GUEST_MOBILE_NO, CHECKIN_DATE, CHECKOUT_DATE, STAY_COUNT, ROOM_TYPE, ROOM_CNT,
                                 RSV_GUBUN, RSV_YN, REMARKS, I_EMP_NO, I_IP, I_DATE, U_EMP_NO, U_IP, U_DATE)
            VALUES (V_SEQ, COALESCE(AAPPLICATION_DATE, TO_CHAR(CURRENT_DATE, 'YYYYMMDD')),
                    COALESCE(AEMP_NO, AI_EMP_NO), AEMP_NAME, AEMP_MOBILE_NO, AGUEST_NAME, AGUEST_MOBILE_NO,
                    ACHECKIN_DATE, ACHECKOUT_DATE, CAST(ASTAY_COUNT AS NUMERIC), AROOM_TYPE,
                    CAST(AROOM_CNT AS NUMERIC), ARSV_GUBUN, COALESCE(ARSV_YN, 'N'), AREMARKS,
                    AI_EMP_NO, AI_IP, LOCALTIMESTAMP(0), AI_EMP_NO, AI_IP, LOCALTIMESTAMP(0));
        EXCEPTION WHEN unique_violation THEN
            -- another workstation stored the same number first
            AERROR_MSG := '이미 등록된 순번입니다. (' || V_SEQ || ')';
        END;
    ELSIF AEDITSTATUS = '1' THEN
        UPDATE CA070MS
           SET APPLICATION_DATE = COALESCE(AAPPLICATION_DATE, APPLICATION_DATE),
               EMP_NO = COALESCE(AEMP_NO, EMP_NO), EMP_NAME = AEMP_NAME, EMP_MOBILE_NO = AEMP_MOBILE_NO,
               GUEST_NAME = AGUEST_NAME, GUEST_MOBILE_NO = AGUEST_MOBILE_NO,
               CHECKIN_DATE = ACHECKIN_DATE, CHECKOUT_DATE = ACHECKOUT_DATE,
               STAY_COUNT = CAST(ASTAY_COUNT AS NUMERIC), ROOM_TYPE = AROOM_TYPE,
               ROOM_CNT = COALESCE(CAST(AROOM_CNT AS NUMERIC), ROOM_CNT), RSV_GUBUN = ARSV_GUBUN,
               RSV_YN = COALESCE(ARSV_YN, RSV_YN), REMARKS = AREMARKS,
               U_EMP_NO = AI_EMP_NO, U_IP = AI_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE SEQ_NO = V_SEQ;
        IF NOT FOUND THEN
            AERROR_MSG := '수정할 자료가 없습니다. (' || COALESCE(V_SEQ::TEXT, '') || ')';
        END IF;
    ELSE
        -- a request another workstation already removed is gone as wanted
        DELETE FROM CA070MS WHERE SEQ_NO = V_SEQ;
    END IF;
END;
$$;
