-- Reservation change, split and cancellation, the room blocks that follow a change, and
-- who cancelled. The least that keeps every reader right: the reservation master
-- (CA010MS), its priced nights (CA011DT: the nights agreed stay, new ones are priced from
-- the rate calendar and the list prices as the reservation office prices them) and its
-- room blocks (DA100MS).

-- The nights of a reservation after a change of its dates, guest type or room type. An
-- agreed night keeps its amount while its guest type and room type stay; a night that is
-- new or whose types changed is priced from the rate calendar and the list prices, and a
-- changed amount is recorded in the room-rate change history (management number 0: the
-- reservation's own), where the check-in points it out. Nights outside the stay go.
CREATE OR REPLACE FUNCTION FN_DAH100_PRICE(ARSV_NOS TEXT[], AU_EMP_NO TEXT, AU_IP TEXT) RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    V_RSV TEXT;
    R     CA010MS%ROWTYPE;
    V_BUSINESS TEXT;
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    FOREACH V_RSV IN ARRAY ARSV_NOS LOOP
        SELECT * INTO R FROM CA010MS WHERE RSV_NO = V_RSV;
        CONTINUE WHEN NOT FOUND;
        SELECT TASK_DATE INTO V_BUSINESS FROM DZ010MS WHERE UPJANG_CODE = R.UPJANG_CODE;
        DELETE FROM CA011DT
         WHERE RSV_NO = V_RSV AND (USE_DATE < R.CHECKIN_DATE OR USE_DATE >= R.CHECKOUT_DATE);
        WITH PRICED AS (
            SELECT TO_CHAR(D, 'YYYYMMDD') AS USE_DATE, S.HOTEL_SEASON_CODE AS SEASON, J.UNIT_AMT
              FROM generate_series(TO_DATE(R.CHECKIN_DATE, 'YYYYMMDD'),
                                   TO_DATE(R.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D
              LEFT JOIN CX011MS S ON S.UPJANG_CODE = R.UPJANG_CODE AND S.USE_DATE = TO_CHAR(D, 'YYYYMMDD')
              LEFT JOIN JB010MS J ON J.UPJANG_CODE = R.UPJANG_CODE AND J.MENU_CODE = 'D1001'
                                 AND J.MENU_ITEM1 = S.HOTEL_SEASON_CODE AND J.MENU_ITEM2 = R.GUEST_TYPE
                                 AND J.MENU_ITEM3 = R.ROOM_TYPE AND J.MENU_ITEM4 = '01' AND J.MENU_ITEM5 = '1'),
        REPRICED AS (
            SELECT P.*, O.UNIT_AMT AS BEFORE_AMT, O.USE_DATE IS NOT NULL AS KNOWN
              FROM PRICED P
              LEFT JOIN CA011DT O ON O.RSV_NO = V_RSV AND O.USE_DATE = P.USE_DATE
             WHERE O.USE_DATE IS NULL
                OR O.MENU_ITEM2 IS DISTINCT FROM R.GUEST_TYPE OR O.MENU_ITEM3 IS DISTINCT FROM R.ROOM_TYPE),
        HISTORY AS (
            INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE,
                                 BEFORE_ROOM_AMT, AFTER_ROOM_AMT, TASK_REASON, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
            SELECT R.UPJANG_CODE, V_RSV, 0, X.USE_DATE,
                   COALESCE((SELECT MAX(H.SEQ_NO) FROM DB020MH H
                              WHERE H.UPJANG_CODE = R.UPJANG_CODE AND H.RSV_NO = V_RSV AND H.MANAGE_NO = 0
                                AND H.RAISE_TASK_DATE = X.USE_DATE), 0) + 1,
                   V_BUSINESS, COALESCE(X.BEFORE_AMT, 0), COALESCE(X.UNIT_AMT, 0), '예약변경',
                   AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
              FROM REPRICED X
             WHERE X.KNOWN AND X.BEFORE_AMT IS DISTINCT FROM X.UNIT_AMT)
        INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                             STANDARD_AMT, HALIN_RATE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT V_RSV, X.USE_DATE, X.SEASON, R.GUEST_TYPE, R.ROOM_TYPE, '01', '1', X.UNIT_AMT,
               COALESCE(X.UNIT_AMT, 0), 0, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM REPRICED X
        ON CONFLICT (RSV_NO, USE_DATE) DO UPDATE
           SET MENU_ITEM1 = EXCLUDED.MENU_ITEM1, MENU_ITEM2 = EXCLUDED.MENU_ITEM2,
               MENU_ITEM3 = EXCLUDED.MENU_ITEM3, MENU_ITEM4 = EXCLUDED.MENU_ITEM4,
               MENU_ITEM5 = EXCLUDED.MENU_ITEM5, UNIT_AMT = EXCLUDED.UNIT_AMT,
               STANDARD_AMT = EXCLUDED.STANDARD_AMT, HALIN_RATE = EXCLUDED.HALIN_RATE,
               U_EMP_NO = EXCLUDED.U_EMP_NO, U_IP = EXCLUDED.U_IP, U_DATE = LOCALTIMESTAMP(0);
    END LOOP;
END;
$$;

-- AEDITSTATUS '1' changes the reservation, '2' splits AROOM_CNT rooms off into a new
-- reservation (ANEW_RSV_NO) that takes the entries, '3' cancels it. Success is AMSGCODE
-- '0000'; a refusal gives its reason in AMSG.
CREATE OR REPLACE FUNCTION PR_CAI010_22(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AMEMBER_NO     TEXT,
    AROOM_TYPE     TEXT,
    AROOM_VIEW     TEXT,
    AGUEST_TYPE    TEXT,
    ACHECKIN_DATE  TEXT,
    ACHECKOUT_DATE TEXT,
    AROOM_CNT      TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT ANEW_RSV_NO TEXT,
    OUT AMSGCODE   TEXT,
    OUT AMSG       TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_LOCK TEXT;
    R      CA010MS%ROWTYPE;
    N      CA010MS%ROWTYPE;
    V_CNT  INTEGER;
    V_IN   DATE;
    V_OUT  DATE;
BEGIN
    PERFORM FN_ARG_TEXT(AMEMBER_NO, '회원번호', '10'), FN_ARG_TEXT(AROOM_VIEW, '객실전망', '2'),
            FN_ARG_TEXT(AGUEST_TYPE, '고객유형', '3');
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DAH100', ARAISE => TRUE) W;
    AMSGCODE := '9999';
    SELECT * INTO R FROM CA010MS WHERE RSV_NO = ARSV_NO AND UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF NOT FOUND THEN
        AMSG := '예약정보가 존재하지 않습니다.';
        RETURN;
    END IF;
    IF COALESCE(R.STATUS_CODE, 'R') NOT IN ('R', 'U') THEN
        AMSG := '변경할 수 없는 예약상태입니다.';
        RETURN;
    END IF;

    IF AEDITSTATUS = '3' THEN
        IF R.CHECKIN_ROOM_CNT > 0 THEN
            AMSG := '입실한 객실이 있는 예약사항은 예약취소를 할 수 없습니다.';
            RETURN;
        END IF;
        IF EXISTS (SELECT 1 FROM JK010MS WHERE ACCEPT_MEMBER_NO = ARSV_NO AND STATUS_CODE IN ('R', 'U')) THEN
            AMSG := '현재 곤도라 예약번호가 있습니다.';
            RETURN;
        END IF;
        UPDATE CA010MS SET STATUS_CODE = 'C', CANCEL_YN = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
                           U_DATE = LOCALTIMESTAMP(0)
         WHERE RSV_NO = ARSV_NO;
        DELETE FROM DA100MS WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A';
        AMSGCODE := '0000';
        AMSG := NULL;
        RETURN;
    END IF;

    IF AEDITSTATUS NOT IN ('1', '2') OR AEDITSTATUS IS NULL THEN
        AMSG := '처리구분이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AROOM_CNT IS NULL OR AROOM_CNT !~ '^[0-9]{1,3}$' OR CAST(AROOM_CNT AS INTEGER) < 1 THEN
        AMSG := '객실수이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_CNT := CAST(AROOM_CNT AS INTEGER);
    IF NULLIF(AROOM_TYPE, '') IS NULL OR NOT EXISTS (SELECT 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE
                                                                         AND ROOM_TYPE = AROOM_TYPE) THEN
        AMSG := '객실유형이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    BEGIN
        V_IN := TO_DATE(ACHECKIN_DATE, 'YYYYMMDD');
        V_OUT := TO_DATE(ACHECKOUT_DATE, 'YYYYMMDD');
    EXCEPTION WHEN OTHERS THEN
        V_IN := NULL;
    END;
    IF V_IN IS NULL OR V_OUT IS NULL OR ACHECKIN_DATE !~ '^[0-9]{8}$' OR ACHECKOUT_DATE !~ '^[0-9]{8}$'
       OR TO_CHAR(V_IN, 'YYYYMMDD') <> ACHECKIN_DATE OR TO_CHAR(V_OUT, 'YYYYMMDD') <> ACHECKOUT_DATE THEN
        AMSG := '입실일자이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF V_OUT < V_IN OR V_OUT - V_IN > 99 THEN
        AMSG := '퇴실일자가 입실일자보다 이전의 일자로 입력되었습니다.';
        RETURN;
    END IF;

    IF AEDITSTATUS = '1' THEN
        IF V_CNT < R.CHECKIN_ROOM_CNT THEN
            AMSG := '이미 ' || R.CHECKIN_ROOM_CNT || '개의 객실의 입실되어 있습니다.';
            RETURN;
        END IF;
        UPDATE CA010MS
           SET MEMBER_NO = NULLIF(AMEMBER_NO, ''), ROOM_TYPE = AROOM_TYPE, ROOM_VIEW = NULLIF(AROOM_VIEW, ''),
               GUEST_TYPE = NULLIF(AGUEST_TYPE, ''), CHECKIN_DATE = ACHECKIN_DATE,
               CHECKOUT_DATE = ACHECKOUT_DATE, NIGHTS = V_OUT - V_IN, ROOM_CNT = V_CNT, STATUS_CODE = 'U',
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE RSV_NO = ARSV_NO;
        PERFORM FN_DAH100_PRICE(ARRAY[ARSV_NO], AU_EMP_NO, AU_IP);
        AMSGCODE := '0000';
        AMSG := NULL;
        RETURN;
    END IF;

    -- split: at least one room goes, never all, never a checked-in one
    IF V_CNT > R.ROOM_CNT - R.CHECKIN_ROOM_CNT OR V_CNT >= R.ROOM_CNT THEN
        AMSG := '변경가능한 객실수는 ''1'' 부터 ' || LEAST(R.ROOM_CNT - R.CHECKIN_ROOM_CNT, R.ROOM_CNT - 1)
                || '''입니다.';
        RETURN;
    END IF;
    ANEW_RSV_NO := FN_ZX040MS_NUMBER('RSV', '99', 8, AU_EMP_NO, AU_IP);
    IF ANEW_RSV_NO IS NULL THEN
        AMSG := '채번 범위 초과';
        RETURN;
    END IF;
    N := R;
    N.RSV_NO := ANEW_RSV_NO;
    N.MEMBER_NO := NULLIF(AMEMBER_NO, '');
    N.ROOM_TYPE := AROOM_TYPE;
    N.ROOM_VIEW := NULLIF(AROOM_VIEW, '');
    N.GUEST_TYPE := NULLIF(AGUEST_TYPE, '');
    N.CHECKIN_DATE := ACHECKIN_DATE;
    N.CHECKOUT_DATE := ACHECKOUT_DATE;
    N.NIGHTS := V_OUT - V_IN;
    N.ROOM_CNT := V_CNT;
    N.CHECKIN_ROOM_CNT := 0;
    N.STATUS_CODE := 'R';
    N.I_EMP_NO := AU_EMP_NO;
    N.I_IP := AU_IP;
    N.I_DATE := LOCALTIMESTAMP(0);
    N.U_EMP_NO := AU_EMP_NO;
    N.U_IP := AU_IP;
    N.U_DATE := LOCALTIMESTAMP(0);
    INSERT INTO CA010MS SELECT (N).*;
    UPDATE CA010MS SET ROOM_CNT = ROOM_CNT - V_CNT, STATUS_CODE = 'U', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
                       U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO;
    -- the original keeps no more blocked rooms than it still has to check in; the rooms
    -- beyond go with the new reservation when they fit it, else they are released
    WITH EXTRA AS (
        SELECT ROOM_NO FROM (SELECT DISTINCT ROOM_NO FROM DA100MS WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A') B
         ORDER BY ROOM_NO DESC
         LIMIT GREATEST((SELECT COUNT(DISTINCT ROOM_NO) FROM DA100MS WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A')
                        - (R.ROOM_CNT - V_CNT - R.CHECKIN_ROOM_CNT), 0))
    UPDATE DA100MS SET RSV_NO = ANEW_RSV_NO, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A' AND ROOM_NO IN (SELECT ROOM_NO FROM EXTRA);
    -- the rooms that go keep the nights agreed for them
    INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                         MOM_OVER_YN, STANDARD_AMT, HALIN_RATE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ANEW_RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
           MOM_OVER_YN, STANDARD_AMT, HALIN_RATE, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM CA011DT
     WHERE RSV_NO = ARSV_NO;
    PERFORM FN_DAH100_PRICE(ARRAY[ANEW_RSV_NO], AU_EMP_NO, AU_IP);
    AMSGCODE := '0000';
    AMSG := NULL;
END;
$$;

-- After a change the reservation's blocked rooms are laid over its new nights: rooms
-- that no longer fit its room type or view, and rooms beyond those still to check in,
-- are released; a night another block holds refuses the change.
CREATE OR REPLACE FUNCTION PR_DA100MS_13(
    ARSV_NO        TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    R      CA010MS%ROWTYPE;
    V_ROOMS TEXT[];
    V_TAKEN RECORD;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO), 'DAH100');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT * INTO R FROM CA010MS WHERE RSV_NO = ARSV_NO FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '예약정보가 존재하지 않습니다.';
        RETURN;
    END IF;
    SELECT ARRAY_AGG(ROOM_NO ORDER BY ROOM_NO) INTO V_ROOMS
      FROM (SELECT B.ROOM_NO
              FROM (SELECT DISTINCT ROOM_NO FROM DA100MS WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A') B
              JOIN DZ020MS M ON M.UPJANG_CODE = R.UPJANG_CODE AND M.ROOM_NO = B.ROOM_NO
             WHERE M.ROOM_TYPE = R.ROOM_TYPE
               AND (COALESCE(R.ROOM_VIEW, 'XX') = 'XX' OR M.ROOM_VIEW = R.ROOM_VIEW)
             ORDER BY B.ROOM_NO
             LIMIT GREATEST(R.ROOM_CNT - R.CHECKIN_ROOM_CNT, 0)) K;
    DELETE FROM DA100MS WHERE RSV_NO = ARSV_NO AND BLOCK_STAT = 'A';
    IF V_ROOMS IS NULL THEN
        RETURN;
    END IF;
    SELECT B.ROOM_NO, B.TASK_DATE INTO V_TAKEN
      FROM DA100MS B
     WHERE B.ROOM_NO = ANY (V_ROOMS)
       AND B.TASK_DATE >= R.CHECKIN_DATE AND B.TASK_DATE < R.CHECKOUT_DATE
     ORDER BY B.TASK_DATE, B.ROOM_NO
     LIMIT 1;
    IF FOUND THEN
        AERROR_MSG := V_TAKEN.ROOM_NO || ' 객실은 ' || TO_CHAR(TO_DATE(V_TAKEN.TASK_DATE, 'YYYYMMDD'), 'YYYY-MM-DD')
                      || ' 에 이미 배정되어 있습니다.';
        RETURN;
    END IF;
    INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME,
                         REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT TO_CHAR(D, 'YYYYMMDD'), X.ROOM_NO, R.UPJANG_CODE, ARSV_NO, 'A', R.CHECKIN_DATE, R.CHECKOUT_DATE,
           R.GUEST_NAME, R.GUEST_NAME, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM UNNEST(V_ROOMS) AS X (ROOM_NO)
      CROSS JOIN LATERAL generate_series(TO_DATE(R.CHECKIN_DATE, 'YYYYMMDD'),
                                         TO_DATE(R.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D;
EXCEPTION
    WHEN unique_violation THEN
        AERROR_MSG := '다른 단말기에서 먼저 배정되었습니다. 다시 조회하여 주십시요.';
END;
$$;

-- Who cancelled a reservation, kept beside the booker's own name, telephone and
-- remarks, which the cancellation leaves as they were.
CREATE OR REPLACE FUNCTION PR_DAH100_01(
    ARSV_NO        TEXT,
    ACANCEL_NAME   TEXT,
    ACANCEL_TEL_NO TEXT,
    ACANCEL_REMARKS TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FN_ARG_TEXT(ACANCEL_NAME, '취소자', '50'), FN_ARG_SEALED(ACANCEL_TEL_NO, '취소자 전화번호', '500'),
            FN_ARG_TEXT(ACANCEL_REMARKS, '취소사유', '2000');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, (SELECT UPJANG_CODE FROM CA010MS WHERE RSV_NO = ARSV_NO), 'DAH100');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NULLIF(TRIM(ACANCEL_NAME), '') IS NULL THEN
        AERROR_MSG := '취소자명을(를) 입력하여 주십시요.';
        RETURN;
    END IF;
    UPDATE CA010MS
       SET CANCEL_NAME = ACANCEL_NAME, CANCEL_TEL_NO = FN_ZA010MS_03(NULLIF(ACANCEL_TEL_NO, '')),
           CANCEL_REMARKS = NULLIF(ACANCEL_REMARKS, ''), CANCEL_EMP_NO = AU_EMP_NO,
           CANCEL_DATE = LOCALTIMESTAMP(0), U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO;
    IF NOT FOUND THEN
        AERROR_MSG := '예약정보가 존재하지 않습니다.';
    END IF;
END;
$$;
