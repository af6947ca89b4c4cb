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
    -- the notice keeps what the screen sent: each value as its column holds it
    PERFORM FN_ARG_DATE(ATASK_DATE, '영업일자'), FN_ARG_TEXT(AROOM_NO, '객실번호', '5'),
            FN_ARG_TEXT(AROOM_TYPE, '객실유형', '50'), FN_ARG_TEXT(AGUEST_NAME, '고객명', '50'),
            FN_ARG_DATE(ACHECKIN_DATE, '입실일자'), FN_ARG_DATE(ACHECKOUT_DATE, '퇴실일자'),
            FN_ARG_TEXT(TRIM(AEMAIL), 'EMAIL', '100');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI010');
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

-- The check-in cancellation (PR_DAI020_11): a registration made on the business date,
-- with nothing owed and no cash receipt, goes back. The stay row stays with OUT_YN 'C'
-- (its management number is never drawn again) and leaves its group; DA010MH keeps it as
-- it stood with its nightly rates, charge routing, main-room link and e-mail notice, which
-- are removed here; the room is vacant again and the reservation counts one room less.
-- A main room releases its related rooms: each stands alone under its own number and
-- their routing to it goes. AAREA_CODE and AACCEPT_MEMBER_NO are the values the clerk's
-- screen read; a stay changed since is refused.
CREATE OR REPLACE FUNCTION PR_DAI020_11(
    ATASK_DATE        TEXT,
    AUPJANG_CODE      TEXT,
    ARSV_NO           TEXT,
    AMANAGE_NO        TEXT,
    ATASK_REASON      TEXT,
    AAREA_CODE        TEXT,
    AACCEPT_MEMBER_NO TEXT,
    AU_EMP_NO         TEXT,
    AU_IP             TEXT,
    OUT AERROR_MSG    TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE   NUMERIC;
    V_STAY     DA010MS%ROWTYPE;
    V_BUSINESS TEXT;
    V_GROUP    BOOLEAN;
    V_KEPT     JSONB;
    V_ROOM     TEXT;
BEGIN
    PERFORM FN_ARG_TEXT(ATASK_REASON, '취소사유', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO = '0' THEN
        AERROR_MSG := 'Group Master는 등록취소를 할 수 없습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    SELECT * INTO V_STAY FROM DA010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND OUT_YN = 'N'
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_BUSINESS FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF V_STAY.CHECKIN_DATE IS DISTINCT FROM V_BUSINESS OR ATASK_DATE IS DISTINCT FROM V_BUSINESS THEN
        AERROR_MSG := E'등록취소를 할 수 없는 객실입니다.\r\r금일 이전에 입실한 객실입니다.';
        RETURN;
    END IF;
    IF NULLIF(TRIM(ATASK_REASON), '') IS NULL THEN
        AERROR_MSG := '등록취소 사유을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    IF AAREA_CODE IS DISTINCT FROM NULLIF(V_STAY.AREA_CODE, '')
       OR AACCEPT_MEMBER_NO IS DISTINCT FROM NULLIF(V_STAY.ACCEPT_MEMBER_NO, '') THEN
        AERROR_MSG := '다른 단말기에서 먼저 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    -- a payment posted meanwhile on another workstation counts as well
    IF FN_DC020MS_01(AUPJANG_CODE, ARSV_NO, AMANAGE_NO)
       + COALESCE((SELECT SUM(DEFERED_AMT) FROM DC040MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE), 0)
       - COALESCE((SELECT SUM(PAY_AMT) FROM DC030MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE), 0) <> 0 THEN
        AERROR_MSG := V_STAY.ROOM_NO || E'(호)의 밸런스가 0이 아닙니다.\r\r등록취소를 할 수 없습니다.';
        RETURN;
    END IF;
    IF COALESCE((SELECT SUM(CASE AGREE_YN WHEN 'N' THEN -AGREE_AMT ELSE AGREE_AMT END) FROM IA035MS
                  WHERE SALE_DATE = V_STAY.CHECKIN_DATE AND BILL_NO = V_STAY.ROOM_NO AND TRACK_TWO = ARSV_NO), 0) <> 0 THEN
        AERROR_MSG := V_STAY.ROOM_NO || '(호)의 현금영수증 발행 내역있습니다.현금영수증 발행 취소후 등록취소 바랍니다.';
        RETURN;
    END IF;

    V_GROUP := V_STAY.MAIN_YN = 'Y' AND NULLIF(V_STAY.MASTER_NO, '') IS NOT NULL AND V_STAY.MASTER_NO NOT LIKE '%-%';
    V_KEPT := jsonb_build_object(
        'DA030MS', (SELECT COALESCE(jsonb_agg(to_jsonb(R) ORDER BY R.USE_DATE), '[]') FROM DA030MS R
                     WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO AND R.MANAGE_NO = V_MANAGE),
        'DA050DT', (SELECT COALESCE(jsonb_agg(to_jsonb(R)), '[]') FROM DA050DT R
                     WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO AND R.MANAGE_NO = V_MANAGE),
        'DA050MS', (SELECT COALESCE(jsonb_agg(to_jsonb(R)), '[]') FROM DA050MS R
                     WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO AND R.MANAGE_NO = V_MANAGE),
        'DA020DT', (SELECT COALESCE(jsonb_agg(to_jsonb(R)), '[]') FROM DA020DT R
                     WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO AND R.MANAGE_NO = V_MANAGE),
        'DA020MS', (SELECT COALESCE(jsonb_agg(to_jsonb(R)), '[]') FROM DA020MS R
                     WHERE V_GROUP AND R.MASTER_NO = V_STAY.MASTER_NO),
        -- what other rooms sent to the stay, and the rooms its cancellation detaches from
        -- the group: a re-check-in brings back those still in house
        'DA050DT_TO', (SELECT COALESCE(jsonb_agg(to_jsonb(R)), '[]') FROM DA050DT R
                        WHERE R.TO_UPJANG_CODE = AUPJANG_CODE AND R.TO_RSV_NO = ARSV_NO
                          AND R.TO_MANAGE_NO = V_MANAGE
                          AND NOT (R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO AND R.MANAGE_NO = V_MANAGE)),
        'GROUP_ROOMS', (SELECT COALESCE(jsonb_agg(jsonb_build_object('upjang_code', G.UPJANG_CODE,
                                                                     'rsv_no', G.RSV_NO, 'manage_no', G.MANAGE_NO)),
                                        '[]')
                          FROM DA010MS G
                         WHERE V_GROUP AND G.MASTER_NO = V_STAY.MASTER_NO AND G.OUT_YN = 'N'
                           AND NOT (G.UPJANG_CODE = AUPJANG_CODE AND G.RSV_NO = ARSV_NO AND G.MANAGE_NO = V_MANAGE)));

    SELECT ROOM_STAT INTO V_ROOM FROM DZ020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO FOR UPDATE;

    INSERT INTO DA010MH
    SELECT (jsonb_populate_record(NULL::DA010MH, to_jsonb(V_STAY) || jsonb_build_object(
               'hist_seq', COALESCE((SELECT MAX(HIST_SEQ) FROM DA010MH
                                      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                        AND MANAGE_NO = V_MANAGE), 0) + 1,
               'task_date', ATASK_DATE, 'task_reason', TRIM(ATASK_REASON), 'recheckin_yn', 'N',
               'kept_rows', V_KEPT, 'room_stat_before', V_ROOM,
               'cancel_emp_no', AU_EMP_NO, 'cancel_ip', AU_IP,
               'cancel_date', LOCALTIMESTAMP(0)))).*;

    -- what the stay held goes with it
    DELETE FROM DA030MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    DELETE FROM DA050DT WHERE (UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE)
                           OR (TO_UPJANG_CODE = AUPJANG_CODE AND TO_RSV_NO = ARSV_NO AND TO_MANAGE_NO = V_MANAGE);
    DELETE FROM DA050MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    DELETE FROM DA020DT WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;

    IF V_GROUP THEN
        -- the related rooms stand alone from now on
        UPDATE DA010MS
           SET MASTER_NO = RSV_NO || '-' || MANAGE_NO, MAIN_YN = 'N',
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE MASTER_NO = V_STAY.MASTER_NO
           AND NOT (UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE);
        DELETE FROM DA020MS WHERE MASTER_NO = V_STAY.MASTER_NO;
    END IF;

    UPDATE DA010MS
       SET OUT_YN = 'C', MAIN_YN = 'N', MASTER_NO = RSV_NO || '-' || MANAGE_NO,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;

    UPDATE DZ020MS
       SET ROOM_STAT = 'V', CHECKIN_DATE = NULL, CHECKOUT_DATE = NULL,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO
       AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.ROOM_NO = V_STAY.ROOM_NO
                                                AND S.OUT_YN = 'N');
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, V_STAY.ROOM_NO, NULL, AU_EMP_NO, AU_IP);

    -- the reservation has one room in house less
    PERFORM FN_CA010MS_COUNT_ROOM(ARSV_NO, -1, AU_EMP_NO, AU_IP);
END;
$$;

-- The cancellation notice (PR_DAI020_35): queued on the stay's newest cancellation in
-- DA010MH when the guest gave an address; the room, type, guest and dates are the
-- cancelled registration's, whatever the caller sends.
CREATE OR REPLACE FUNCTION PR_DAI020_35(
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
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI020');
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
    UPDATE DA010MH H
       SET CANCEL_EMAIL = TRIM(AEMAIL), CANCEL_SEND_YN = 'N'
     WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.RSV_NO = ARSV_NO
       AND AMANAGE_NO ~ '^[0-9]{1,3}$' AND H.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND H.TASK_DATE = ATASK_DATE AND H.RECHECKIN_YN = 'N'
       AND H.HIST_SEQ = (SELECT MAX(X.HIST_SEQ) FROM DA010MH X
                          WHERE X.UPJANG_CODE = H.UPJANG_CODE AND X.RSV_NO = H.RSV_NO AND X.MANAGE_NO = H.MANAGE_NO);
    IF NOT FOUND THEN
        AERROR_MSG := '등록취소 내역이 없습니다.';
    END IF;
END;
$$;

-- The registration copy (PR_DAI020_12): a further guest of an in-house stay's reservation
-- in another vacant room of the same type, from the business date to the source's
-- check-out date, under the reservation's next management number and standing alone. It
-- takes the source's stay data (member, types, codes, persons, remark), its nightly rates
-- from the business date on and its own charge routing; the source guest's identity
-- number, telephone numbers and address belong to that guest and are not copied. The
-- room is locked first (FN_DZ020MS_LOCK_VACANT), so of two workstations filling one room
-- the second is refused.
CREATE OR REPLACE FUNCTION PR_DAI020_12(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AROOM_NO       TEXT,
    AGUEST_NAME    TEXT,
    ADONG_GUBUN    TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SRC      DA010MS%ROWTYPE;
    V_ROOM     RECORD;
    V_BUSINESS TEXT;
    V_NEW      NUMERIC;
    V_NOT_VACANT TEXT := COALESCE(AROOM_NO, '') || '호는 가용객실이 아닙니다.';
BEGIN
    PERFORM FN_ARG_TEXT(AGUEST_NAME, '고객명', '50');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAH090');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT FN_DZ021MS_DONG_OK(ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    -- the source is locked as every writer of its stay locks it: its rates and its stay
    -- are copied as they stand, not beside another workstation's change of them
    SELECT * INTO V_SRC FROM DA010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND OUT_YN = 'N'
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    IF NULLIF(TRIM(AGUEST_NAME), '') IS NULL THEN
        AERROR_MSG := '투숙객명을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_BUSINESS FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF ATASK_DATE IS DISTINCT FROM V_BUSINESS THEN
        AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF V_SRC.CHECKOUT_DATE < ATASK_DATE THEN
        AERROR_MSG := '입실일자/퇴실일자를 확인하여 주십시요.';
        RETURN;
    END IF;
    IF NOT FN_DZ020MS_LOCK_VACANT(AUPJANG_CODE, AROOM_NO) THEN
        AERROR_MSG := V_NOT_VACANT;
        RETURN;
    END IF;
    SELECT ROOM_TYPE, ROOM_VIEW INTO V_ROOM FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO;
    IF V_ROOM.ROOM_TYPE IS DISTINCT FROM V_SRC.ROOM_TYPE THEN
        AERROR_MSG := E'객실유형이 일치하지 않습니다.\r\r원 객실의 객실유형은 ''' || COALESCE(V_SRC.ROOM_TYPE, '')
                       || '''입니다.';
        RETURN;
    END IF;

    V_NEW := FN_DA010MS_NEXT_MANAGE_NO(AUPJANG_CODE, ARSV_NO);
    INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, ROOM_VIEW,
                         CHECKIN_DATE, CHECKOUT_DATE, ORI_CHECKOUT_DATE, OUT_YN, MASTER_NO, MAIN_YN,
                         SECRET_YN, EVENT_NO, MEMBER_NO, TAX_YN, REMARKS, GUEST_TYPE,
                         RESULT_MEMBER_NO, MEMBER_NAME, USER_CODE, CHECKIN_TYPE,
                         MARKET_SEGMENT, MARKET_SEGMENT_SE, RATE_TYPE, RSV_GUBUN, PERSON_CNT, OVER_PERSON,
                         NATION_CODE, VIP_YN, DONG_GUBUN, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_NEW, AROOM_NO, TRIM(AGUEST_NAME), V_ROOM.ROOM_TYPE, V_ROOM.ROOM_VIEW,
            ATASK_DATE, V_SRC.CHECKOUT_DATE, V_SRC.CHECKOUT_DATE, 'N', ARSV_NO || '-' || V_NEW, 'N',
            V_SRC.SECRET_YN, V_SRC.EVENT_NO, V_SRC.MEMBER_NO, V_SRC.TAX_YN, V_SRC.REMARKS, V_SRC.GUEST_TYPE,
            V_SRC.RESULT_MEMBER_NO, V_SRC.MEMBER_NAME, V_SRC.USER_CODE,
            -- the copy starts today: a carried-over source gives a same-day check-in
            CASE WHEN V_SRC.CHECKIN_TYPE = '2' THEN '1' ELSE V_SRC.CHECKIN_TYPE END,
            V_SRC.MARKET_SEGMENT, V_SRC.MARKET_SEGMENT_SE, V_SRC.RATE_TYPE, V_SRC.RSV_GUBUN, V_SRC.PERSON_CNT,
            V_SRC.OVER_PERSON, V_SRC.NATION_CODE, V_SRC.VIP_YN, ADONG_GUBUN, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);

    -- the nights from the business date on (a day use: the business date's own)
    INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                         MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT, FNB_AMT, HALIN_RATE, MOM_OVER,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT UPJANG_CODE, RSV_NO, V_NEW, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4,
           MENU_ITEM5, STANDARD_AMT, UNIT_AMT, FNB_AMT, HALIN_RATE, MOM_OVER, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_SRC.MANAGE_NO
       AND USE_DATE >= ATASK_DATE
       AND (USE_DATE < V_SRC.CHECKOUT_DATE OR (V_SRC.CHECKOUT_DATE = ATASK_DATE AND USE_DATE = ATASK_DATE));

    -- the business places that may charge to the room, as for the source
    INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT UPJANG_CODE, RSV_NO, V_NEW, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO, V_NEW, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DA050DT
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_SRC.MANAGE_NO
       AND TO_UPJANG_CODE = AUPJANG_CODE AND TO_RSV_NO = ARSV_NO AND TO_MANAGE_NO = V_SRC.MANAGE_NO;

    PERFORM FN_DZ020MS_TAKE_STAY(AUPJANG_CODE, AROOM_NO, AU_EMP_NO, AU_IP);
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, AROOM_NO, NULL, AU_EMP_NO, AU_IP);

    PERFORM FN_CA010MS_COUNT_ROOM(ARSV_NO, 1, AU_EMP_NO, AU_IP);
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
-- A move leaves a row in the room-change history DB010MH, a new check-out date one in
-- DB030MH, each with the business date and the reason given.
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
    V_BUSINESS TEXT;
    V_NOT_VACANT TEXT := COALESCE(AROOM_NO, '') || '호는 가용객실이 아닙니다.';
    V_ADDRESS1 TEXT;
    V_ADDRESS2 TEXT;
BEGIN
    PERFORM FN_DA010MS_TEXTS(AGUEST_NAME, AGUEST_TYPE, AACCEPT_MEMBER_NO, AMEMBER_NO, ARESULT_MEMBER_NO,
                             AMEMBER_NAME, AID_NO, AEVENT_NO, AMARKET_SEGMENT, AMARKET_SEGMENT_SE, ARATE_TYPE,
                             AAREA_CODE, AHOME_TEL, AMOBILE_TEL, AZIP_CODE, AREMARKS, ACHANGE_ROOM_REASON,
                             ACHANGE_DATE_REASON, ACHECKIN_TYPE);
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI020');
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
    -- the stay leaves on the business date at the earliest: the nights before it are
    -- charged already, and a stay in house with a past check-out stops the night audit
    SELECT TASK_DATE INTO V_BUSINESS FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF NOT COALESCE(FN_ARG_IS_DATE(ACHECKOUT_DATE), FALSE) OR ACHECKOUT_DATE < V_STAY.CHECKIN_DATE
       OR (ACHECKOUT_DATE < V_BUSINESS AND ACHECKOUT_DATE IS DISTINCT FROM V_STAY.CHECKOUT_DATE) THEN
        AERROR_MSG := '퇴실일자가 정확하지 않습니다.';
        RETURN;
    END IF;
    IF NULLIF(TRIM(AGUEST_NAME), '') IS NULL THEN
        AERROR_MSG := '투숙객명을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    -- marks and codes as the stay's columns hold them
    AERROR_MSG := FN_DA010MS_MARKS_REFUSAL(ATAX_YN, AVIP_YN, ASECRET_YN, AUSER_CODE, ANATION_CODE, ARSV_GUBUN);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the address lines as stored, enciphered, each in a column of 500 characters: a line
    -- longer than that once enciphered is refused, never cut
    V_ADDRESS1 := FN_ZA010MS_03(AADDRESS1);
    V_ADDRESS2 := FN_ZA010MS_03(AADDRESS2);
    AERROR_MSG := CASE WHEN LENGTH(V_ADDRESS1) > 500 THEN '주소1이(가) 잘못 입력되었습니다.'
                       WHEN LENGTH(V_ADDRESS2) > 500 THEN '주소2이(가) 잘못 입력되었습니다.' END;
    IF AERROR_MSG IS NOT NULL THEN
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
               ID_NO = CASE WHEN AID_NO LIKE '%******' THEN ID_NO ELSE AID_NO END,
               GUEST_NAME = TRIM(AGUEST_NAME), EVENT_NO = AEVENT_NO,
               TAX_YN = COALESCE(NULLIF(ATAX_YN, ''), 'Y'), MARKET_SEGMENT = AMARKET_SEGMENT,
               MARKET_SEGMENT_SE = AMARKET_SEGMENT_SE, RATE_TYPE = ARATE_TYPE, RSV_GUBUN = ARSV_GUBUN,
               PERSON_CNT = CASE WHEN APERSON_CNT ~ '^[0-9]{1,3}$' THEN CAST(APERSON_CNT AS NUMERIC) ELSE 0 END,
               OVER_PERSON = CASE WHEN AOVER_PERSON ~ '^[0-9]{1,3}$' THEN CAST(AOVER_PERSON AS NUMERIC) ELSE 0 END,
               AREA_CODE = AAREA_CODE, NATION_CODE = COALESCE(NULLIF(ANATION_CODE, ''), 'KR'),
               VIP_YN = COALESCE(NULLIF(AVIP_YN, ''), 'N'),
               HOME_TEL = FN_ZA010MS_03(AHOME_TEL), MOBILE_TEL = FN_ZA010MS_03(AMOBILE_TEL),
               ZIP_CODE = AZIP_CODE, ADDRESS1 = V_ADDRESS1, ADDRESS2 = V_ADDRESS2,
               SECRET_YN = COALESCE(NULLIF(ASECRET_YN, ''), 'N'), REMARKS = AREMARKS,
               CHANGE_ROOM_REASON = COALESCE(NULLIF(ACHANGE_ROOM_REASON, ''), CHANGE_ROOM_REASON),
               CHANGE_DATE_REASON = COALESCE(NULLIF(ACHANGE_DATE_REASON, ''), CHANGE_DATE_REASON),
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    EXCEPTION WHEN unique_violation THEN
        AERROR_MSG := V_NOT_VACANT;
        RETURN;
    END;

    -- the change histories the stay-change inquiries read, numbered per stay under the
    -- stay's lock taken above
    IF V_MOVED THEN
        INSERT INTO DB010MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_ROOM_NO, BEFORE_ROOM_TYPE,
                             AFTER_ROOM_NO, AFTER_ROOM_TYPE, TASK_REASON, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, COALESCE(MAX(H.SEQ_NO), 0) + 1, V_BUSINESS, V_STAY.ROOM_NO,
               V_STAY.ROOM_TYPE, AROOM_NO, V_TYPE, NULLIF(ACHANGE_ROOM_REASON, ''), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM DB010MH H
         WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.RSV_NO = ARSV_NO AND H.MANAGE_NO = V_MANAGE;
    END IF;
    IF ACHECKOUT_DATE <> V_STAY.CHECKOUT_DATE THEN
        INSERT INTO DB030MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_CHECKOUT_DATE,
                             AFTER_CHECKOUT_DATE, TASK_REASON, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, COALESCE(MAX(H.SEQ_NO), 0) + 1, V_BUSINESS, V_STAY.CHECKOUT_DATE,
               ACHECKOUT_DATE, NULLIF(ACHANGE_DATE_REASON, ''), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM DB030MH H
         WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.RSV_NO = ARSV_NO AND H.MANAGE_NO = V_MANAGE;
    END IF;

    IF V_MOVED THEN
        -- the room left needs cleaning before the next guest
        UPDATE DZ020MS
           SET ROOM_STAT = 'V', CLEAN_STAT = 'D', CHECKIN_DATE = NULL, CHECKOUT_DATE = NULL,
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO;
        UPDATE DA020MS SET ROOM_NO = AROOM_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;
    END IF;
    -- the stay's room follows its dates: a departure moved to today makes it due out, one
    -- moved later in house again, an edit of anything else leaves its state as it was
    PERFORM FN_DZ020MS_TAKE_STAY(AUPJANG_CODE, AROOM_NO, AU_EMP_NO, AU_IP);

    -- nights past the new check-out (a day use keeps its one night)
    DELETE FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       AND USE_DATE >= ACHECKOUT_DATE
       AND NOT (ACHECKOUT_DATE = V_STAY.CHECKIN_DATE AND USE_DATE = ACHECKOUT_DATE);
    -- the room's nights follow the stay (the room left keeps none from today on)
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, V_STAY.ROOM_NO, NULL, AU_EMP_NO, AU_IP);
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, AROOM_NO, NULL, AU_EMP_NO, AU_IP);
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
    PERFORM FN_ARG_TEXT(AGUEST_TYPE, '고객유형', '3'), FN_ARG_TEXT(AMEMBER_NO, '회원번호', '10'),
            FN_ARG_YN(ATAX_YN, '과세여부'), FN_ARG_TEXT(AMARKET_SEGMENT, '시장구분', '2'),
            FN_ARG_TEXT(AMARKET_SEGMENT_SE, '시장구분', '2'), FN_ARG_TEXT(ARATE_TYPE, '요금유형', '2'),
            FN_ARG_TEXT(ARSV_GUBUN, '예약방법', '2'), FN_ARG_TEXT(ANATION_CODE, '국가코드', '2');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI020');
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
    -- the group's new check-out, like a stay's, is the business date at the earliest
    IF NULLIF(ACHECKOUT_DATE, '') IS NOT NULL
       AND (NOT FN_ARG_IS_DATE(ACHECKOUT_DATE)
            OR (ACHECKOUT_DATE < (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE)
                AND ACHECKOUT_DATE IS DISTINCT FROM (SELECT CHECKOUT_DATE FROM CA010MS WHERE RSV_NO = ARSV_NO))) THEN
        AERROR_MSG := '퇴실일자가 정확하지 않습니다.';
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
    PERFORM FN_ARG_DATE(ATASK_DATE, '영업일자'), FN_ARG_TEXT(TRIM(AEMAIL), 'EMAIL', '100');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI020');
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
