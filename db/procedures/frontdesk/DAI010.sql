-- The check-in's writes: the registration of a room (PR_DAI010_01), one night's rate
-- (PR_DAI010_02) and the default charge routing (PR_DAI010_06). Each writes the least
-- that keeps every reader of its tables right.

-- The registration of one room. Personal data is stored enciphered; an identity number
-- shown masked ("…******") keeps the value stored on the reservation. The room must be
-- vacant: its row is locked first, so of two workstations registering one room the
-- second sees it occupied; the unique index UX_DA010MS_INHOUSE holds when nothing else
-- does. The management number is drawn here (FN_DA010MS_NEXT_MANAGE_NO, under a lock on
-- the reservation to the end of the save) and handed back in AMANAGE_NO (one sent must be
-- that number); a stay of no group is its own master, the reservation and that number.
-- The reservation is registered on the days the check-in screen loads it: not cancelled,
-- of this place, on its arrival date or the day after (a no-show only then). In a
-- membership hotel (DZ010MS.MEMBERSHIP_HOTEL) two registrations are a manager's (the
-- session's operator, DZ030MS.ADMIN_YN, as the screen decides): a carried-over guest (the
-- reservation arrives the day after its date) and a member's exclusive room (code "02")
-- held by a contract of another member than the one registered.
CREATE OR REPLACE FUNCTION PR_DAI010_01(
    AUPJANG_CODE        TEXT,
    ARSV_NO             TEXT,
    INOUT AMANAGE_NO    TEXT,
    ACHECKIN_DATE       TEXT,
    ACHECKOUT_DATE      TEXT,
    AORI_CHECKOUT_DATE  TEXT,
    AROOM_NO            TEXT,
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
    ACHECKIN_TYPE       TEXT,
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
    AMAIN_YN            TEXT,
    ASECRET_YN          TEXT,
    AMASTER_NO          TEXT,
    AOUT_YN             TEXT,
    AREMARKS            TEXT,
    ADONG_GUBUN         TEXT,
    ACHANGE_ROOM_REASON TEXT,
    ACHANGE_DATE_REASON TEXT,
    AU_EMP_NO           TEXT,
    AU_IP               TEXT,
    OUT AERROR_MSG      TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROOM   RECORD;
    V_RSV    RECORD;
    V_ID_NO  TEXT := AID_NO;
    V_SOURCES TEXT[];
    V_NOT_VACANT TEXT := COALESCE(AROOM_NO, '') || '호는 가용객실이 아닙니다.';
    V_CONSTRAINT TEXT;
    V_DRAWN TEXT;
    V_ADDRESS1 TEXT;
    V_ADDRESS2 TEXT;
    V_PLACE  RECORD;
    V_ARRIVAL DATE;
    V_CARRIED BOOLEAN := ACHECKIN_TYPE IS NOT DISTINCT FROM '2';
BEGIN
    -- the registration as the stay's columns hold it
    PERFORM FN_ARG_TEXT(ARSV_NO, '예약번호', '10'), FN_ARG_DATE(AORI_CHECKOUT_DATE, '퇴실일자'),
            FN_ARG_TEXT(AMASTER_NO, '마스터번호', '14'), FN_ARG_YN(AOUT_YN, '퇴실여부'),
            FN_DA010MS_TEXTS(AGUEST_NAME, AGUEST_TYPE, AACCEPT_MEMBER_NO, AMEMBER_NO, ARESULT_MEMBER_NO, AMEMBER_NAME,
                             AID_NO, AEVENT_NO, AMARKET_SEGMENT, AMARKET_SEGMENT_SE, ARATE_TYPE, AAREA_CODE,
                             AHOME_TEL, AMOBILE_TEL, AZIP_CODE, AREMARKS, ACHANGE_ROOM_REASON,
                             ACHANGE_DATE_REASON, ACHECKIN_TYPE);
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_DRAWN := CAST(FN_DA010MS_NEXT_MANAGE_NO(AUPJANG_CODE, ARSV_NO) AS TEXT);
    IF (NULLIF(AMANAGE_NO, '') IS NOT NULL AND AMANAGE_NO IS DISTINCT FROM V_DRAWN) OR V_DRAWN !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '관리번호 인출 시 에러 발생';
        RETURN;
    END IF;
    AMANAGE_NO := V_DRAWN;
    AMASTER_NO := COALESCE(NULLIF(AMASTER_NO, ''), ARSV_NO || '-' || AMANAGE_NO);
    IF NOT COALESCE(FN_ARG_IS_DATE(ACHECKIN_DATE) AND FN_ARG_IS_DATE(ACHECKOUT_DATE), FALSE)
       OR ACHECKOUT_DATE < ACHECKIN_DATE THEN
        AERROR_MSG := '입실일자/퇴실일자를 확인하여 주십시요.';
        RETURN;
    END IF;
    -- marks and codes as the stay's columns hold them, refused as the registration edit
    -- refuses them
    AERROR_MSG := CASE WHEN NOT FN_DZ021MS_DONG_OK(ADONG_GUBUN) THEN '동별이(가) 잘못 입력되었습니다.'
                       WHEN COALESCE(NULLIF(AMAIN_YN, ''), 'N') NOT IN ('Y', 'N') THEN '메인객실이(가) 잘못 입력되었습니다.'
                       ELSE FN_DA010MS_MARKS_REFUSAL(ATAX_YN, AVIP_YN, ASECRET_YN, AUSER_CODE, ANATION_CODE,
                                                     ARSV_GUBUN) END;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- one registration per room at a time: the room's row is the turnstile
    SELECT ROOM_TYPE, ROOM_VIEW, ROOM_STAT, EXCLUSIVE_CODE INTO V_ROOM
      FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO
       FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := V_NOT_VACANT;
        RETURN;
    END IF;
    IF V_ROOM.ROOM_STAT NOT IN ('V', 'T')
       OR EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = AROOM_NO
                                          AND OUT_YN = 'N') THEN
        AERROR_MSG := V_NOT_VACANT;
        RETURN;
    END IF;
    -- the reservation's rules under its row, so of two workstations taking its last room
    -- the second finds none left (a walk-in has no reservation row). The rooms a check-in
    -- adds beside its own (the related rooms of one save) follow its first registration,
    -- which marked the reservation as this save's (FN_ZZ_SAVE_MARK): they pass.
    SELECT TASK_DATE, MEMBERSHIP_HOTEL INTO V_PLACE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    -- a stay starts on the day it is registered: the business date (a reservation a day
    -- late starts today as well)
    IF ACHECKIN_DATE IS DISTINCT FROM V_PLACE.TASK_DATE THEN
        AERROR_MSG := '입실일자/퇴실일자를 확인하여 주십시요.';
        RETURN;
    END IF;
    SELECT UPJANG_CODE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT, CHECKIN_DATE,
           FN_ZZ_SAVE_MARKED('CA010MS', ARSV_NO) AS THIS_SAVE
      INTO V_RSV
      FROM CA010MS WHERE RSV_NO = ARSV_NO
       FOR UPDATE;
    IF FOUND THEN
        IF V_RSV.STATUS_CODE = 'C' THEN
            AERROR_MSG := '예약취소된 예약번호입니다.';
        ELSIF V_RSV.UPJANG_CODE IS DISTINCT FROM AUPJANG_CODE THEN
            AERROR_MSG := COALESCE((SELECT TRIM(UPJANG_NAME) FROM JA010MS WHERE UPJANG_CODE = V_RSV.UPJANG_CODE),
                                   V_RSV.UPJANG_CODE) || ' 예약번호입니다.';
        ELSIF COALESCE(V_RSV.CHECKIN_ROOM_CNT, 0) >= COALESCE(V_RSV.ROOM_CNT, 0) AND NOT V_RSV.THIS_SAVE THEN
            AERROR_MSG := '예약된 객실이 모두 입실하였습니다.';
        END IF;
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        -- the days the screen registers it on, told as its notices tell them: a no-show on
        -- the day after its arrival date only, no reservation of a past day or a later one
        V_ARRIVAL := CASE WHEN V_RSV.CHECKIN_DATE ~ '^[0-9]{8}$' THEN TO_DATE(V_RSV.CHECKIN_DATE, 'YYYYMMDD') END;
        V_CARRIED := V_CARRIED OR V_PLACE.TASK_DATE = TO_CHAR(V_ARRIVAL + 1, 'YYYYMMDD');
        IF V_RSV.STATUS_CODE = 'N' AND V_PLACE.TASK_DATE IS DISTINCT FROM TO_CHAR(V_ARRIVAL + 1, 'YYYYMMDD') THEN
            AERROR_MSG := 'NO-SHOW 예약번호입니다.';
        ELSIF V_PLACE.TASK_DATE > TO_CHAR(V_ARRIVAL + 1, 'YYYYMMDD') THEN
            AERROR_MSG := '과거예약 예약번호입니다.';
        ELSIF V_PLACE.TASK_DATE < V_RSV.CHECKIN_DATE THEN
            AERROR_MSG := '금일 이후 예약번호입니다.';
        END IF;
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
    END IF;
    -- a membership hotel's rules for a manager, in the screen's order and words
    IF V_PLACE.MEMBERSHIP_HOTEL = 'Y' AND FN_ZZ_OPERATOR_ADMIN() IS NOT NULL THEN
        IF V_ROOM.EXCLUSIVE_CODE = '02'
           AND (SELECT AOTHER_MEMBER FROM PR_DAI010_11(AROOM_NO, AMEMBER_NO)) = 'Y' THEN
            AERROR_MSG := '지정객실 회원이 아닌 경우 관리자만 입실처리가 가능합니다.';
        ELSIF V_CARRIED THEN
            AERROR_MSG := '이월자인 경우 관리자만 입실처리가 가능합니다.';
        END IF;
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
    END IF;
    -- the masked number shown on the screen stands for the one stored
    IF V_ID_NO LIKE '%******' THEN
        V_ID_NO := COALESCE(
            (SELECT NULLIF(GUEST_ID_NO, '') FROM CA010MS WHERE RSV_NO = ARSV_NO),
            (SELECT ID_NO FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                         AND NULLIF(ID_NO, '') IS NOT NULL
              ORDER BY MANAGE_NO LIMIT 1),
            -- filled on the screen from the member, shown masked as well
            (SELECT NULLIF(ID_NO, '') FROM BB010MS WHERE MEMBER_NO = AMEMBER_NO));
    END IF;
    -- so do masked telephones and addresses, taken from the reservation, its first
    -- registration or the member
    V_SOURCES := ARRAY(SELECT UNNEST(ARRAY[GUEST_TEL_NO, MOBILE_NO, ACCEPT_TEL_NO]) FROM CA010MS WHERE RSV_NO = ARSV_NO)
                 || ARRAY(SELECT UNNEST(ARRAY[MOBILE_TEL, HOME_TEL, ADDRESS1, ADDRESS2]) FROM DA010MS
                           WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO)
                 || ARRAY(SELECT UNNEST(ARRAY[MOBILE_TEL, HOME_TEL, OFFICE_TEL, HOME_ADDRESS1, HOME_ADDRESS2])
                            FROM BB010MS WHERE MEMBER_NO = AMEMBER_NO);
    -- the address lines as stored (a masked line keeps its source's cipher), each in a
    -- column of 500 characters: a line longer than that once enciphered is refused, never cut
    V_ADDRESS1 := FN_ZA010MS_KEEP(AADDRESS1, V_SOURCES);
    V_ADDRESS2 := FN_ZA010MS_KEEP(AADDRESS2, V_SOURCES);
    AERROR_MSG := CASE WHEN LENGTH(V_ADDRESS1) > 500 THEN '주소1이(가) 잘못 입력되었습니다.'
                       WHEN LENGTH(V_ADDRESS2) > 500 THEN '주소2이(가) 잘못 입력되었습니다.' END;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    BEGIN
        INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, ROOM_VIEW,
                             CHECKIN_DATE, CHECKOUT_DATE, ORI_CHECKOUT_DATE, OUT_YN, MASTER_NO, MAIN_YN,
                             SECRET_YN, EVENT_NO, MEMBER_NO, TAX_YN, REMARKS, MOBILE_TEL, GUEST_TYPE,
                             ACCEPT_MEMBER_NO, RESULT_MEMBER_NO, MEMBER_NAME, USER_CODE, ID_NO, CHECKIN_TYPE,
                             MARKET_SEGMENT, MARKET_SEGMENT_SE, RATE_TYPE, RSV_GUBUN, PERSON_CNT, OVER_PERSON,
                             AREA_CODE, NATION_CODE, VIP_YN, HOME_TEL, ZIP_CODE, ADDRESS1, ADDRESS2, DONG_GUBUN,
                             CHANGE_ROOM_REASON, CHANGE_DATE_REASON, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ARSV_NO, CAST(AMANAGE_NO AS NUMERIC), AROOM_NO, AGUEST_NAME, V_ROOM.ROOM_TYPE,
                V_ROOM.ROOM_VIEW, ACHECKIN_DATE, ACHECKOUT_DATE, COALESCE(AORI_CHECKOUT_DATE, ACHECKOUT_DATE),
                COALESCE(NULLIF(AOUT_YN, ''), 'N'), AMASTER_NO, COALESCE(NULLIF(AMAIN_YN, ''), 'N'),
                COALESCE(NULLIF(ASECRET_YN, ''), 'N'), AEVENT_NO, AMEMBER_NO, COALESCE(NULLIF(ATAX_YN, ''), 'Y'),
                AREMARKS, FN_ZA010MS_KEEP(AMOBILE_TEL, V_SOURCES), AGUEST_TYPE, AACCEPT_MEMBER_NO, ARESULT_MEMBER_NO,
                AMEMBER_NAME, AUSER_CODE, V_ID_NO, ACHECKIN_TYPE, AMARKET_SEGMENT,
                AMARKET_SEGMENT_SE, ARATE_TYPE, ARSV_GUBUN,
                CASE WHEN APERSON_CNT ~ '^[0-9]{1,3}$' THEN CAST(APERSON_CNT AS NUMERIC) ELSE 0 END,
                CASE WHEN AOVER_PERSON ~ '^[0-9]{1,3}$' THEN CAST(AOVER_PERSON AS NUMERIC) ELSE 0 END,
                AAREA_CODE, COALESCE(NULLIF(ANATION_CODE, ''), 'KR'), COALESCE(NULLIF(AVIP_YN, ''), 'N'),
                FN_ZA010MS_KEEP(AHOME_TEL, V_SOURCES), AZIP_CODE, V_ADDRESS1, V_ADDRESS2,
                ADONG_GUBUN, ACHANGE_ROOM_REASON, ACHANGE_DATE_REASON, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    EXCEPTION WHEN unique_violation THEN
        GET STACKED DIAGNOSTICS V_CONSTRAINT = CONSTRAINT_NAME;
        IF lower(V_CONSTRAINT) = 'ux_da010ms_inhouse' THEN
            AERROR_MSG := V_NOT_VACANT;
        ELSE
            AERROR_MSG := '관리번호 인출 시 에러 발생';
        END IF;
        RETURN;
    END;

    -- the room is occupied: due out when the stay leaves today (a day use), else in house
    PERFORM FN_DZ020MS_TAKE_STAY(AUPJANG_CODE, AROOM_NO, AU_EMP_NO, AU_IP);
    -- the room's nights are the stay's
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, AROOM_NO, NULL, AU_EMP_NO, AU_IP);

    -- the reservation counts its registered rooms; once all are in it is in house
    PERFORM FN_ZZ_SAVE_MARK('CA010MS', ARSV_NO);
    UPDATE CA010MS
       SET CHECKIN_ROOM_CNT = CHECKIN_ROOM_CNT + 1,
           STATUS_CODE = CASE WHEN CHECKIN_ROOM_CNT + 1 >= ROOM_CNT THEN 'I'
                              WHEN STATUS_CODE = 'N' THEN 'R' ELSE STATUS_CODE END,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO;
END;
$$;

-- One night's rate of a stay in house, locked: a rate of nought or more, a discount within
-- the list price's whole, a stored night before the business date only as it stands. A
-- rate other than the reservation's for that night (or, for a night already stored, other
-- than the stored one) leaves a row in the room-rate change history DB020MH with the
-- reason.
CREATE OR REPLACE FUNCTION PR_DAI010_02(
    ATASK_DATE          TEXT,
    AUPJANG_CODE        TEXT,
    ARSV_NO             TEXT,
    AMANAGE_NO          TEXT,
    ACHECKIN_TYPE       TEXT,
    AMENU_CODE          TEXT,
    AMENU_ITEM1         TEXT,
    AMENU_ITEM2         TEXT,
    AMENU_ITEM3         TEXT,
    AMENU_ITEM4         TEXT,
    AMENU_ITEM5         TEXT,
    AMOM_OVER_YN        TEXT,
    ASTANDARD_AMT       TEXT,
    AHALIN_RATE         TEXT,
    AUNIT_AMT           TEXT,
    AFNB_AMT            TEXT,
    ACHANGE_RATE_REASON TEXT,
    AU_EMP_NO           TEXT,
    AU_IP               TEXT,
    OUT AERROR_MSG      TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE   NUMERIC;
    V_UNIT     NUMERIC;
    V_BEFORE   NUMERIC;
    V_BEFORE_RATE NUMERIC;
    V_STORED   BOOLEAN;
    V_BUSINESS TEXT;
BEGIN
    PERFORM FN_ARG_TEXT(AMENU_CODE, '메뉴코드', '10'), FN_ARG_TEXT(AMENU_ITEM1, '메뉴항목', '10'),
            FN_ARG_TEXT(AMENU_ITEM2, '메뉴항목', '10'), FN_ARG_TEXT(AMENU_ITEM3, '메뉴항목', '10'),
            FN_ARG_TEXT(AMENU_ITEM4, '메뉴항목', '10'), FN_ARG_TEXT(AMENU_ITEM5, '메뉴항목', '10'),
            FN_ARG_YN(AMOM_OVER_YN, '연박여부'), FN_ARG_TEXT(ACHANGE_RATE_REASON, '요금변경사유', '200');
    -- the operator's right to a screen that saves a night's rate: the check-in, the
    -- registration edit, the daily-rate popup or the audit's posting
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DAI010,DAI020,DAH070,DEI010', ALOCK => FALSE);
    -- the night audit may correct a rate before it posts (FN_DE010MS_RATE_CHECK); its
    -- refusal is told before the operator's rights, after a refusal of the session (which
    -- it makes first itself, before it takes the place's row)
    AERROR_MSG := COALESCE(FN_DE010MS_RATE_CHECK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, AU_EMP_NO), AERROR_MSG);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the stay is locked (a check-out or a cancellation waits for this, or went first and
    -- is seen here): its nights are a stay in house's
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$'
       OR NOT FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                           AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC) AND OUT_YN = 'N') THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    -- a night of the stay: from its arrival (a reservation carried over from an earlier
    -- day, from the reservation's) to its departure, and the business date's night while it
    -- is in house (a day use, a guest due out)
    IF NOT COALESCE(FN_ARG_IS_DATE(ATASK_DATE), FALSE)
       OR NOT EXISTS (SELECT 1 FROM DA010MS S JOIN DZ010MS Z ON Z.UPJANG_CODE = S.UPJANG_CODE
                        LEFT JOIN CA010MS R ON R.RSV_NO = S.RSV_NO
                       WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.RSV_NO = ARSV_NO
                         AND S.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
                         AND ATASK_DATE >= LEAST(S.CHECKIN_DATE, COALESCE(R.CHECKIN_DATE, S.CHECKIN_DATE))
                         AND ATASK_DATE < GREATEST(S.CHECKOUT_DATE,
                                                   TO_CHAR(TO_DATE(Z.TASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD'))) THEN
        AERROR_MSG := '일자를 확인하여 주십시요.';
        RETURN;
    END IF;
    -- an amount of nought or more (a rate below nought is no rate), and a rate given (the
    -- screens send none only for a night without a price, which the clerk rates first);
    -- the refusal names the room, the night and the amount as sent, so the clerk knows
    -- which one to mend
    SELECT E'금액을 확인하여 주십시요.\r' || COALESCE(D.ROOM_NO, '') || '호 '
           || SUBSTR(ATASK_DATE, 1, 4) || '-' || SUBSTR(ATASK_DATE, 5, 2) || '-' || SUBSTR(ATASK_DATE, 7, 2)
           || ' ' || A.LABEL || ' : '
           || CASE WHEN BTRIM(A.VALUE) ~ '^-?[0-9]{1,15}$' THEN TO_CHAR(CAST(BTRIM(A.VALUE) AS NUMERIC), 'FM999,999,999,999,999,990')
                   ELSE COALESCE(NULLIF(A.VALUE, ''), '없음') END
      INTO AERROR_MSG
      FROM (VALUES (1, '객실요금', AUNIT_AMT, TRUE), (2, '기준요금', ASTANDARD_AMT, TRUE),
                   (3, 'PKG 식음료', AFNB_AMT, TRUE), (4, '할인율', AHALIN_RATE, FALSE)) AS A (SEQ, LABEL, VALUE, WON)
      LEFT JOIN DA010MS D ON D.UPJANG_CODE = AUPJANG_CODE AND D.RSV_NO = ARSV_NO
                         AND D.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
     CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(A.VALUE, ''), CASE WHEN A.SEQ = 1 THEN '' ELSE '0' END) AS V) G
     WHERE CASE WHEN A.WON THEN NOT FN_ARG_IS_WON(G.V) OR G.V LIKE '-%'
                ELSE G.V !~ '^-?[0-9]{1,4}(\.[0-9]*)?$' END
     ORDER BY A.SEQ
     LIMIT 1;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- a discount of the list price is a share of it: none above the whole, none that more
    -- than doubles it
    IF ABS(CAST(COALESCE(NULLIF(AHALIN_RATE, ''), '0') AS NUMERIC)) > 100 THEN
        AERROR_MSG := '할인율이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    V_UNIT := ROUND(CAST(COALESCE(NULLIF(AUNIT_AMT, ''), '0') AS NUMERIC));

    SELECT UNIT_AMT, HALIN_RATE INTO V_BEFORE, V_BEFORE_RATE FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND USE_DATE = ATASK_DATE
       FOR UPDATE;
    V_STORED := FOUND;
    -- a stored night before the business date stands as it was charged: the screens send it
    -- back as read, and nothing else is taken for it (a reservation carried over from an
    -- earlier day registers its first nights at the check-in)
    IF V_STORED AND ATASK_DATE < (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        IF V_BEFORE = V_UNIT AND V_BEFORE_RATE = ROUND(CAST(COALESCE(NULLIF(AHALIN_RATE, ''), '0') AS NUMERIC), 1) THEN
            RETURN;
        END IF;
        AERROR_MSG := '일자를 확인하여 주십시요.';
        RETURN;
    END IF;
    IF NOT V_STORED THEN
        -- the reservation's price of the night holds the meal part of its season and guest
        -- type; the night's rate is without it, so the two are compared net
        SELECT R.UNIT_AMT - FN_DA030MS_10(R.UNIT_AMT,
                                          FN_DA030MS_08(AUPJANG_CODE, ARSV_NO, '-1', ATASK_DATE, R.MENU_ITEM1,
                                                        R.MENU_ITEM2, R.MENU_ITEM3, R.MENU_ITEM4, R.MENU_ITEM5))
          INTO V_BEFORE
          FROM CA011DT R WHERE R.RSV_NO = ARSV_NO AND R.USE_DATE = ATASK_DATE;
    END IF;

    INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                         MENU_ITEM4, MENU_ITEM5, STANDARD_AMT, UNIT_AMT, FNB_AMT, HALIN_RATE, MOM_OVER,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, AMENU_CODE, AMENU_ITEM1, AMENU_ITEM2, AMENU_ITEM3,
            AMENU_ITEM4, AMENU_ITEM5, ROUND(CAST(COALESCE(NULLIF(ASTANDARD_AMT, ''), '0') AS NUMERIC)), V_UNIT,
            ROUND(CAST(COALESCE(NULLIF(AFNB_AMT, ''), '0') AS NUMERIC)),
            ROUND(CAST(COALESCE(NULLIF(AHALIN_RATE, ''), '0') AS NUMERIC), 1),
            COALESCE(NULLIF(AMOM_OVER_YN, ''), 'N'), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE) DO UPDATE
       SET MENU_CODE = EXCLUDED.MENU_CODE, MENU_ITEM1 = EXCLUDED.MENU_ITEM1, MENU_ITEM2 = EXCLUDED.MENU_ITEM2,
           MENU_ITEM3 = EXCLUDED.MENU_ITEM3, MENU_ITEM4 = EXCLUDED.MENU_ITEM4, MENU_ITEM5 = EXCLUDED.MENU_ITEM5,
           STANDARD_AMT = EXCLUDED.STANDARD_AMT, UNIT_AMT = EXCLUDED.UNIT_AMT, FNB_AMT = EXCLUDED.FNB_AMT,
           HALIN_RATE = EXCLUDED.HALIN_RATE, MOM_OVER = EXCLUDED.MOM_OVER,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0);

    IF V_BEFORE IS NOT NULL AND V_BEFORE <> V_UNIT THEN
        SELECT TASK_DATE INTO V_BUSINESS FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
        -- the stay's row was written or locked above, so its history numbers take turns
        INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE,
                             BEFORE_ROOM_AMT, AFTER_ROOM_AMT, TASK_REASON, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, COALESCE(MAX(H.SEQ_NO), 0) + 1, V_BUSINESS,
               V_BEFORE, V_UNIT, ACHANGE_RATE_REASON, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM DB020MH H
         WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.RSV_NO = ARSV_NO AND H.MANAGE_NO = V_MANAGE
           AND H.RAISE_TASK_DATE = ATASK_DATE;
    END IF;
END;
$$;

-- The default charge routing of a new stay: the stay names itself as the receiver of
-- every directly managed business place, so their bills may be charged to the room.
CREATE OR REPLACE FUNCTION PR_DAI010_06(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$'
       OR NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                              AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC) AND OUT_YN = 'N') THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, J.UPJANG_CODE, AUPJANG_CODE, ARSV_NO, V_MANAGE,
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM JA010MS J
     WHERE J.UPJANG_CODE <> AUPJANG_CODE AND J.DIRECT_MANAGE_YN = 'Y' AND J.USE_YN = 'Y'
    ON CONFLICT DO NOTHING;
END;
$$;
