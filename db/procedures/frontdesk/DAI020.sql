-- The e-mail notice of a check-in (PR_DAI020_33): the stay's address and the notice the
-- mail sender sends, queued only when the guest gave an address. The least that keeps
-- every reader of DA020DT right.
CREATE OR REPLACE FUNCTION PR_DAI020_33(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AROOM_NO       TEXT,
    AROOM_TYPE     TEXT,
    AGUEST_NAME    TEXT,
    ACHECKIN_DATE  TEXT,
    ACHECKOUT_DATE TEXT,
    AEMAIL         TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    AERROR_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NULLIF(TRIM(AEMAIL), '') IS NULL THEN
        RETURN;
    END IF;
    IF TRIM(AEMAIL) !~ '^[^@[:space:]]+@[^@[:space:]]+\.[^@[:space:]]+$' THEN
        AERROR_MSG := 'EMAIL 주소를 확인하여 주십시요.';
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$'
       OR NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                              AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)) THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    INSERT INTO DA020DT (UPJANG_CODE, RSV_NO, MANAGE_NO, EMAIL, TASK_DATE, ROOM_NO, ROOM_TYPE, GUEST_NAME,
                         CHECKIN_DATE, CHECKOUT_DATE, SEND_YN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, CAST(AMANAGE_NO AS NUMERIC), TRIM(AEMAIL), ATASK_DATE, AROOM_NO, AROOM_TYPE,
            AGUEST_NAME, ACHECKIN_DATE, ACHECKOUT_DATE, 'N', AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO UPDATE
       SET EMAIL = EXCLUDED.EMAIL, TASK_DATE = EXCLUDED.TASK_DATE, ROOM_NO = EXCLUDED.ROOM_NO,
           ROOM_TYPE = EXCLUDED.ROOM_TYPE, GUEST_NAME = EXCLUDED.GUEST_NAME,
           CHECKIN_DATE = EXCLUDED.CHECKIN_DATE, CHECKOUT_DATE = EXCLUDED.CHECKOUT_DATE, SEND_YN = 'N',
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0);
END;
$$;

-- The registration edit's fingerprint of a stay: its registration row and its nightly
-- rates as they stand. The screen reads it with the group and sends it back with the
-- save (AORI_ROW); a save made on data another workstation changed since is refused.
CREATE OR REPLACE FUNCTION FN_DAI020_ROW(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT)
RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT md5(CAST(D AS TEXT) || '|' ||
               COALESCE((SELECT string_agg(R.USE_DATE || ':' || R.MENU_ITEM2 || ':' || R.MENU_ITEM3 || ':'
                                           || R.UNIT_AMT || ':' || R.FNB_AMT, ',' ORDER BY R.USE_DATE)
                           FROM DA030MS R
                          WHERE R.UPJANG_CODE = D.UPJANG_CODE AND R.RSV_NO = D.RSV_NO
                            AND R.MANAGE_NO = D.MANAGE_NO), ''))
      FROM DA010MS D
     WHERE D.UPJANG_CODE = AUPJANG_CODE AND D.RSV_NO = ARSV_NO
       AND D.MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AMANAGE_NO AS NUMERIC) END
$$;

-- The registration edit of one in-house stay (PR_DAI020_01): the guest's data, a room
-- move and a change of the check-out date. The stay's row is locked and compared with
-- the fingerprint read by the screen; a move locks the rooms (in room order) and takes
-- only a vacant room of the business place, the unique in-house index holding when
-- nothing else does. An identity number shown masked ("…******") keeps the stored one.
-- Nights past a shortened stay are removed; the screen writes every night after it.
CREATE OR REPLACE FUNCTION PR_DAI020_01(
    ATASK_DATE          TEXT,
    AUPJANG_CODE        TEXT,
    ARSV_NO             TEXT,
    AMANAGE_NO          TEXT,
    ACHECKIN_TYPE       TEXT,
    ACHECKIN_DATE       TEXT,
    AORI_CHECKOUT_DATE  TEXT,
    ACHECKOUT_DATE      TEXT,
    AORI_ROOM_NO        TEXT,
    AORI_ROOM_TYPE      TEXT,
    AORI_ROOM_VIEW      TEXT,
    AROOM_NO            TEXT,
    AROOM_TYPE          TEXT,
    AROOM_VIEW          TEXT,
    AGUEST_TYPE         TEXT,
    AACCEPT_MEMBER_NO   TEXT,
    AMEMBER_NO          TEXT,
    ARESULT_MEMBER_NO   TEXT,
    AMEMBER_NAME        TEXT,
    AUSER_CODE          TEXT,
    AID_NO              TEXT,
    AGUEST_NAME         TEXT,
    AEVENT_NO           TEXT,
    ATAX_YN             TEXT,
    AMARKET_SEGMENT     TEXT,
    AMARKET_SEGMENT_SE  TEXT,
    ARATE_TYPE          TEXT,
    ARSV_GUBUN          TEXT,
    APERSON_CNT         TEXT,
    AOVER_PERSON        TEXT,
    AAREA_CODE          TEXT,
    ANATION_CODE        TEXT,
    AVIP_YN             TEXT,
    AHOME_TEL           TEXT,
    AMOBILE_TEL         TEXT,
    AZIP_CODE           TEXT,
    AADDRESS1           TEXT,
    AADDRESS2           TEXT,
    ASECRET_YN          TEXT,
    AREMARKS            TEXT,
    ACHANGE_ROOM_REASON TEXT,
    ACHANGE_DATE_REASON TEXT,
    AORI_ROW            TEXT,
    AU_EMP_NO           TEXT,
    AU_IP               TEXT,
    OUT AERROR_MSG      TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_STAY   RECORD;
    V_ROOM   RECORD;
    V_TYPE   TEXT;
    V_VIEW   TEXT;
    V_MANAGE NUMERIC;
    V_MOVED  BOOLEAN;
    V_NOT_VACANT TEXT := COALESCE(AROOM_NO, '') || '호는 가용객실이 아닙니다.';
BEGIN
    AERROR_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    SELECT * INTO V_STAY FROM DA010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       FOR UPDATE;
    IF NOT FOUND OR V_STAY.OUT_YN <> 'N' THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    IF FN_DAI020_ROW(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) IS DISTINCT FROM AORI_ROW THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF COALESCE(ACHECKOUT_DATE, '') !~ '^[0-9]{8}$' OR ACHECKOUT_DATE < V_STAY.CHECKIN_DATE THEN
        AERROR_MSG := '퇴실일자가 정확하지 않습니다.';
        RETURN;
    END IF;
    IF NULLIF(TRIM(AGUEST_NAME), '') IS NULL THEN
        AERROR_MSG := '투숙객명을(를) 입력하여 주십시요.';
        RETURN;
    END IF;

    V_MOVED := COALESCE(AROOM_NO, '') <> COALESCE(V_STAY.ROOM_NO, '');
    V_TYPE := V_STAY.ROOM_TYPE;
    V_VIEW := V_STAY.ROOM_VIEW;
    IF V_MOVED THEN
        -- both rooms, in room order, so two moves between the same rooms never deadlock
        PERFORM 1 FROM DZ020MS
          WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO IN (AROOM_NO, V_STAY.ROOM_NO)
          ORDER BY ROOM_NO FOR UPDATE;
        SELECT ROOM_TYPE, ROOM_VIEW, ROOM_STAT INTO V_ROOM
          FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO;
        IF NOT FOUND OR V_ROOM.ROOM_STAT NOT IN ('V', 'T')
           OR EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO
                                              AND OUT_YN = 'N') THEN
            AERROR_MSG := V_NOT_VACANT;
            RETURN;
        END IF;
        V_TYPE := V_ROOM.ROOM_TYPE;
        V_VIEW := V_ROOM.ROOM_VIEW;
    END IF;

    BEGIN
        UPDATE DA010MS
           SET ROOM_NO = AROOM_NO,
               ROOM_TYPE = V_TYPE, ROOM_VIEW = V_VIEW,
               CHECKOUT_DATE = ACHECKOUT_DATE,
               GUEST_TYPE = AGUEST_TYPE, ACCEPT_MEMBER_NO = AACCEPT_MEMBER_NO, MEMBER_NO = AMEMBER_NO,
               RESULT_MEMBER_NO = ARESULT_MEMBER_NO, MEMBER_NAME = AMEMBER_NAME, USER_CODE = AUSER_CODE,
               -- the masked number shown on the screen stands for the one stored
               ID_NO = CASE WHEN AID_NO LIKE '%******' THEN ID_NO ELSE FN_ZA010MS_03(AID_NO) END,
               GUEST_NAME = TRIM(AGUEST_NAME), EVENT_NO = AEVENT_NO,
               TAX_YN = COALESCE(NULLIF(ATAX_YN, ''), 'Y'), MARKET_SEGMENT = AMARKET_SEGMENT,
               MARKET_SEGMENT_SE = AMARKET_SEGMENT_SE, RATE_TYPE = ARATE_TYPE, RSV_GUBUN = ARSV_GUBUN,
               PERSON_CNT = CASE WHEN APERSON_CNT ~ '^[0-9]{1,3}$' THEN CAST(APERSON_CNT AS NUMERIC) ELSE 0 END,
               OVER_PERSON = CASE WHEN AOVER_PERSON ~ '^[0-9]{1,3}$' THEN CAST(AOVER_PERSON AS NUMERIC) ELSE 0 END,
               AREA_CODE = AAREA_CODE, NATION_CODE = COALESCE(NULLIF(ANATION_CODE, ''), 'KR'),
               VIP_YN = COALESCE(NULLIF(AVIP_YN, ''), 'N'),
               HOME_TEL = FN_ZA010MS_03(AHOME_TEL), MOBILE_TEL = FN_ZA010MS_03(AMOBILE_TEL),
               ZIP_CODE = AZIP_CODE, ADDRESS1 = FN_ZA010MS_03(AADDRESS1), ADDRESS2 = FN_ZA010MS_03(AADDRESS2),
               SECRET_YN = COALESCE(NULLIF(ASECRET_YN, ''), 'N'), REMARKS = AREMARKS,
               CHANGE_ROOM_REASON = COALESCE(NULLIF(ACHANGE_ROOM_REASON, ''), CHANGE_ROOM_REASON),
               CHANGE_DATE_REASON = COALESCE(NULLIF(ACHANGE_DATE_REASON, ''), CHANGE_DATE_REASON),
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    EXCEPTION WHEN unique_violation THEN
        AERROR_MSG := V_NOT_VACANT;
        RETURN;
    END;

    IF V_MOVED THEN
        -- the room left needs cleaning before the next guest
        UPDATE DZ020MS
           SET ROOM_STAT = 'V', CLEAN_STAT = 'D', CHECKIN_DATE = NULL, CHECKOUT_DATE = NULL,
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO;
        UPDATE DA020MS SET ROOM_NO = AROOM_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    END IF;
    UPDATE DZ020MS
       SET ROOM_STAT = 'F', CHECKIN_DATE = V_STAY.CHECKIN_DATE, CHECKOUT_DATE = ACHECKOUT_DATE,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO;

    -- nights past the new check-out (a day use keeps its one night)
    DELETE FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND USE_DATE >= ACHECKOUT_DATE
       AND NOT (ACHECKOUT_DATE = V_STAY.CHECKIN_DATE AND USE_DATE = ACHECKOUT_DATE);
END;
$$;

-- The group data of a related-room group's main room (PR_DAI020_02): what the
-- reservation keeps for the whole group. Only the reservation row is written; the other
-- rooms keep their own registrations.
CREATE OR REPLACE FUNCTION PR_DAI020_02(
    ATASK_DATE          TEXT,
    AUPJANG_CODE        TEXT,
    ARSV_NO             TEXT,
    AMANAGE_NO          TEXT,
    ACHECKOUT_DATE      TEXT,
    AGUEST_TYPE         TEXT,
    AACCEPT_MEMBER_NO   TEXT,
    AMEMBER_NO          TEXT,
    ARESULT_MEMBER_NO   TEXT,
    AMEMBER_NAME        TEXT,
    AUSER_CODE          TEXT,
    AID_NO              TEXT,
    ATAX_YN             TEXT,
    AMARKET_SEGMENT     TEXT,
    AMARKET_SEGMENT_SE  TEXT,
    ARATE_TYPE          TEXT,
    ARSV_GUBUN          TEXT,
    APERSON_CNT         TEXT,
    AOVER_PERSON        TEXT,
    AAREA_CODE          TEXT,
    ANATION_CODE        TEXT,
    ASECRET_YN          TEXT,
    AREMARKS            TEXT,
    ACHANGE_ROOM_REASON TEXT,
    ACHANGE_DATE_REASON TEXT,
    AU_EMP_NO           TEXT,
    AU_IP               TEXT,
    OUT AERROR_MSG      TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    AERROR_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                           AND MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$'
                                                                THEN CAST(AMANAGE_NO AS NUMERIC) END
                                           AND OUT_YN = 'N') THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    UPDATE CA010MS
       SET CHECKOUT_DATE = COALESCE(NULLIF(ACHECKOUT_DATE, ''), CHECKOUT_DATE),
           NIGHTS = CASE WHEN NULLIF(ACHECKOUT_DATE, '') IS NULL THEN NIGHTS
                         ELSE TO_DATE(ACHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD') END,
           GUEST_TYPE = COALESCE(NULLIF(AGUEST_TYPE, ''), GUEST_TYPE),
           MEMBER_NO = AMEMBER_NO,
           TAX_YN = COALESCE(NULLIF(ATAX_YN, ''), TAX_YN),
           MARKET_SEGMENT = AMARKET_SEGMENT, MARKET_SEGMENT_SE = AMARKET_SEGMENT_SE, RATE_TYPE = ARATE_TYPE,
           RSV_GUBUN = ARSV_GUBUN, NATION_CODE = COALESCE(NULLIF(ANATION_CODE, ''), NATION_CODE),
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO;
END;
$$;

-- The e-mail notice of a registration edit (PR_DAI020_34): kept under the stay of its
-- key and naming that stay (its room, type, guest and dates as stored now), whatever
-- row the screen showed. No address: nothing is queued.
CREATE OR REPLACE FUNCTION PR_DAI020_34(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AROOM_NO       TEXT,
    AROOM_TYPE     TEXT,
    AGUEST_NAME    TEXT,
    ACHECKIN_DATE  TEXT,
    ACHECKOUT_DATE TEXT,
    AEMAIL         TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_STAY RECORD;
BEGIN
    AERROR_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NULLIF(TRIM(AEMAIL), '') IS NULL THEN
        RETURN;
    END IF;
    IF TRIM(AEMAIL) !~ '^[^@[:space:]]+@[^@[:space:]]+\.[^@[:space:]]+$' THEN
        AERROR_MSG := 'EMAIL 주소를 확인하여 주십시요.';
        RETURN;
    END IF;
    SELECT D.ROOM_NO, D.ROOM_TYPE, D.GUEST_NAME, D.CHECKIN_DATE, D.CHECKOUT_DATE INTO V_STAY
      FROM DA010MS D
     WHERE D.UPJANG_CODE = AUPJANG_CODE AND D.RSV_NO = ARSV_NO
       AND D.MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AMANAGE_NO AS NUMERIC) END;
    IF NOT FOUND THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    INSERT INTO DA020DT (UPJANG_CODE, RSV_NO, MANAGE_NO, EMAIL, TASK_DATE, ROOM_NO, ROOM_TYPE, GUEST_NAME,
                         CHECKIN_DATE, CHECKOUT_DATE, SEND_YN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, CAST(AMANAGE_NO AS NUMERIC), TRIM(AEMAIL), ATASK_DATE, V_STAY.ROOM_NO,
            V_STAY.ROOM_TYPE, V_STAY.GUEST_NAME, V_STAY.CHECKIN_DATE, V_STAY.CHECKOUT_DATE, 'N',
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO UPDATE
       SET EMAIL = EXCLUDED.EMAIL, TASK_DATE = EXCLUDED.TASK_DATE, ROOM_NO = EXCLUDED.ROOM_NO,
           ROOM_TYPE = EXCLUDED.ROOM_TYPE, GUEST_NAME = EXCLUDED.GUEST_NAME,
           CHECKIN_DATE = EXCLUDED.CHECKIN_DATE, CHECKOUT_DATE = EXCLUDED.CHECKOUT_DATE, SEND_YN = 'N',
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE DA020DT.EMAIL IS DISTINCT FROM EXCLUDED.EMAIL OR DA020DT.ROOM_NO IS DISTINCT FROM EXCLUDED.ROOM_NO
        OR DA020DT.CHECKOUT_DATE IS DISTINCT FROM EXCLUDED.CHECKOUT_DATE
        OR DA020DT.GUEST_NAME IS DISTINCT FROM EXCLUDED.GUEST_NAME;
END;
$$;
