-- The day close of a business date and the accounting transfer.

-- The accounting transfer of a sales date and business place: the place's live charge
-- lines of the date by menu code, and its live payment lines by raise kind and pay code,
-- replace whatever was sent for that date before. Lines deleted ('D') or sent to another
-- folio ('XS') are not counted; their replacements are. A date accounting has closed is
-- refused. It runs under the night audit's lock (the day close is its caller) and after it
-- (the payment adjustment sends closed dates again); the place's row is taken first, then
-- the senders' lock of the place, so two senders of one place take turns.
CREATE OR REPLACE FUNCTION PR_DEI020_06(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_TASK_DATE TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DEI020,DEI110', ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM ZX020MS WHERE CALN_DATE = ATASK_DATE) THEN
        AERROR_MSG := '영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    -- One lock order for every writer of a place: its row in the one mode writers hold
    -- it (FOR KEY SHARE, as FN_DE010MS_CHECK takes it), then the writer's own locks (here
    -- the senders' turn). A sender that wrote before in its transaction so never asks the
    -- row for more than it holds; the audit steps take the row FOR UPDATE before anything.
    SELECT TASK_DATE INTO V_TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE FOR KEY SHARE;
    IF NOT FOUND THEN
        AERROR_MSG := '영업장 정보가 없습니다.';
        RETURN;
    END IF;
    -- a date is sent by its night (the business date, once the night has started) or after
    -- it (a closed date): never a day still open or one to come
    IF ATASK_DATE > V_TASK_DATE
       OR (ATASK_DATE = V_TASK_DATE
           AND NOT EXISTS (SELECT 1 FROM DE010MS WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE
                              AND NA_START = 'Y')) THEN
        AERROR_MSG := '마감작업 시작표시가 확정되지 않았습니다.';
        RETURN;
    END IF;
    PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'DEI020_06', AUPJANG_CODE)));
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ATASK_DATE AND CLOSE_YN = 'Y') THEN
        AERROR_MSG := '영업회계 마감이 완료되었습니다.';
        RETURN;
    END IF;
    DELETE FROM KE020MS WHERE SALE_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, LINE_CNT, AMT, NET_AMT,
                         VAT_AMT, SVC_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, '1', ' ', NVL(MENU_CODE, ' '), COUNT(*), SUM(SALE_AMT), SUM(NET_AMT),
           SUM(VAT_AMT), SUM(SVC_AMT), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DC020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ITEM_STAT NOT IN ('D', 'XS')
     GROUP BY NVL(MENU_CODE, ' ');
    INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, LINE_CNT, AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, '2', RAISE_GUBUN, PAY_CODE, COUNT(*), SUM(PAY_AMT),
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DC030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ITEM_STAT NOT IN ('D', 'XS')
     GROUP BY RAISE_GUBUN, PAY_CODE;
END;
$$;

-- ---- The day close's steps (one block) ----
-- Each step runs inside the day close's one transaction, under the night audit's lock
-- (these are its own steps). Each takes the business place's row first, so two
-- workstations closing one place take turns, checks that the date is still the place's
-- business date and that the audit is where the close belongs (started, room charges
-- posted, the date not moved on), and replaces the rows of (date, place) it writes.

-- The refusal of a day-close step for (place, date), NULL when it may run; takes the
-- place's row lock. The session's operator must hold the day close.
CREATE OR REPLACE FUNCTION FN_DEI020_CHECK(AUPJANG_CODE TEXT, ATASK_DATE TEXT)
RETURNS TEXT LANGUAGE plpgsql AS $$
DECLARE
    V_TASK_DATE TEXT;
    V_FLAGS     DE010MS%ROWTYPE;
    V_REFUSAL   TEXT := FN_ZZ_OPERATOR_RIGHT('DEI020');
BEGIN
    IF V_REFUSAL IS NOT NULL THEN
        RETURN V_REFUSAL;
    END IF;
    SELECT TASK_DATE INTO V_TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF NOT FOUND THEN
        RETURN '영업장 정보가 없습니다.';
    END IF;
    IF ATASK_DATE IS DISTINCT FROM V_TASK_DATE THEN
        RETURN '영업일자가 변경되었습니다. 다시 조회하십시요.';
    END IF;
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ATASK_DATE AND CLOSE_YN = 'Y') THEN
        RETURN '영업회계 마감이 완료되었습니다.';
    END IF;
    SELECT * INTO V_FLAGS FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    IF NVL(V_FLAGS.NA_START, 'N') <> 'Y' THEN
        RETURN '마감작업 시작표시가 확정되지 않았습니다.';
    END IF;
    IF NVL(V_FLAGS.NA_1_SW, 'N') <> 'Y' THEN
        RETURN '객실료 발생작업이 완료되지 않았습니다..';
    END IF;
    IF V_FLAGS.NA_END = 'Y' THEN
        RETURN '호텔마감이 완료되었습니다.';
    END IF;
    RETURN NULL;
END;
$$;

-- The registrations of a business place that stayed the night of a date (checked in on
-- or before it, leaving after it, in house or already gone), with the room they slept in
-- (type and exclusive code of the room master), the night's rack rate (DA030MS) and the
-- night's room charge ('D1001' lines of the date, deleted and moved-away lines left out;
-- the date's lines read once by date, never a stay's lines of every night).
CREATE OR REPLACE FUNCTION FN_DEI020_NIGHT(AUPJANG_CODE TEXT, ATASK_DATE TEXT)
RETURNS TABLE (RSV_NO TEXT, MANAGE_NO NUMERIC, ROOM_NO TEXT, DONG_GUBUN TEXT, ROOM_TYPE TEXT,
               EXCLUSIVE_CODE TEXT, GUEST_TYPE TEXT, MARKET_SEGMENT TEXT, NATION_CODE TEXT,
               GUESTS NUMERIC, RACK_RATE NUMERIC, NET_AMT NUMERIC, SVC_AMT NUMERIC, VAT_AMT NUMERIC)
LANGUAGE sql STABLE AS $$
    SELECT A.RSV_NO, A.MANAGE_NO, A.ROOM_NO, NVL(SUBSTR(A.ROOM_NO, 1, 2), ' '),
           COALESCE(R.ROOM_TYPE, A.ROOM_TYPE, ' '), COALESCE(R.EXCLUSIVE_CODE, ' '),
           COALESCE(A.GUEST_TYPE, ' '), COALESCE(A.MARKET_SEGMENT, ' '), COALESCE(A.NATION_CODE, ' '),
           A.PERSON_CNT, COALESCE(T.STANDARD_AMT, 0),
           COALESCE(C.NET_AMT, 0), COALESCE(C.SVC_AMT, 0), COALESCE(C.VAT_AMT, 0)
      FROM DA010MS A
      LEFT JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO
      LEFT JOIN DA030MS T ON T.UPJANG_CODE = A.UPJANG_CODE AND T.RSV_NO = A.RSV_NO
                         AND T.MANAGE_NO = A.MANAGE_NO AND T.USE_DATE = $2
      LEFT JOIN (SELECT D.RSV_NO, D.MANAGE_NO, SUM(D.NET_AMT) AS NET_AMT, SUM(D.SVC_AMT) AS SVC_AMT,
                        SUM(D.VAT_AMT) AS VAT_AMT
                   FROM DC020MS D
                  WHERE D.UPJANG_CODE = $1 AND D.TASK_DATE = $2 AND D.MENU_CODE = 'D1001'
                    AND D.ITEM_STAT NOT IN ('D', 'XS')
                  GROUP BY D.RSV_NO, D.MANAGE_NO) C ON C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO
     WHERE A.UPJANG_CODE = $1 AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('N', 'Y')
       AND A.CHECKIN_DATE <= $2 AND A.CHECKOUT_DATE > $2
$$;

-- The sales group (DA012) of a guest type: the group whose ITEM2 lists the type's first
-- digit; '99' when none does.
CREATE OR REPLACE FUNCTION FN_DEI020_GROUP(AGUEST_TYPE TEXT)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT COALESCE((SELECT MIN(DETAIL) FROM ZX010MS
                      WHERE HEAD = 'DA012' AND DETAIL <> ' '
                        AND ',' || REPLACE(ITEM2, ' ', '') || ',' LIKE '%,' || SUBSTR(TRIM($1), 1, 1) || ',%'),
                    '99')
$$;

-- Weekday ('1') or weekend ('2') night: the rate calendar's week code of the place and
-- date, else Friday and Saturday nights are the weekend.
CREATE OR REPLACE FUNCTION FN_DEI020_WEEK(AUPJANG_CODE TEXT, ATASK_DATE TEXT)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT COALESCE((SELECT NULLIF(TRIM(WEEK_CODE), '') FROM CX011MS WHERE UPJANG_CODE = $1 AND USE_DATE = $2),
                    (SELECT CASE WHEN WEEK_DAY IN (6, 7) THEN '2' ELSE '1' END FROM ZX020MS WHERE CALN_DATE = $2),
                    '1')
$$;

-- Step 1, room sales: DE020MS (rooms, out of order (DG030MS), held (DA070MS), occupied,
-- the day's arrivals and departures (DA010MS), no-shows and cancellations of the day's
-- reservations (CA010MS) and the next night's book), DE030MS (the night's stays and room
-- charge) and DA030SS (the night's stays).
CREATE OR REPLACE FUNCTION PR_DEI020_02(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_NEXT TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_NEXT := TO_CHAR(TO_DATE(ATASK_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD');
    DELETE FROM DE020MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    DELETE FROM DE030MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    DELETE FROM DA030SS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;

    INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, BROKEN_CNT, INVENTORY_CNT,
                         EMPTY_CNT, STAY_CNT, CHECKIN_CNT, CHECKOUT_CNT, WALKIN_CNT, HOUSEUSE_CNT, COMP_CNT,
                         NOSHOW_CNT, CANCEL_CNT, EXPECTED_SO, EXPECTED_CI, EXPECTED_CO,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    WITH ROOMS AS (
        SELECT R.ROOM_NO, R.ROOM_TYPE, R.EXCLUSIVE_CODE,
               EXISTS (SELECT 1 FROM DG030MS G WHERE G.ROOM_NO = R.ROOM_NO AND G.BROKEN_STATE = '1'
                          AND G.DATE_FROM <= ATASK_DATE AND G.DATE_TO >= ATASK_DATE) AS BROKEN,
               EXISTS (SELECT 1 FROM DA070MS H WHERE H.UPJANG_CODE = R.UPJANG_CODE AND H.ROOM_NO = R.ROOM_NO
                          AND H.CANCEL_YN = 'N' AND H.DATE_FROM <= ATASK_DATE AND H.DATE_TO > ATASK_DATE) AS HELD
          FROM DZ020MS R WHERE R.UPJANG_CODE = AUPJANG_CODE),
    -- the stays the date concerns, each read by its index: the day's arrivals, the day's
    -- departures and the stays in house (the place's history is never read)
    STAYS AS (
        SELECT A.*, COALESCE(R.ROOM_TYPE, A.ROOM_TYPE, ' ') AS RT, COALESCE(R.EXCLUSIVE_CODE, '01') AS EX
          FROM DA010MS A LEFT JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO
         WHERE A.UPJANG_CODE = AUPJANG_CODE AND A.MANAGE_NO > 0 AND A.OUT_YN IN ('N', 'Y')
           AND (A.CHECKIN_DATE = ATASK_DATE OR (A.OUT_YN = 'Y' AND A.CHECKOUT_DATE = ATASK_DATE) OR A.OUT_YN = 'N')),
    -- a reservation without an exclusive code counts as an ordinary one ('01') unless its
    -- room type's rooms are all of one code, as the forecasting report reads the book, so
    -- the house's parts by exclusive code (the full rooms '02', the others '01') add up to
    -- the whole
    BOOK AS (
        SELECT COALESCE(C.ROOM_TYPE, ' ') AS RT,
               COALESCE(NULLIF(TRIM(C.EXCLUSIVE_CODE), ''), T.EXCLUSIVE_CODE, '01') AS EX,
               C.CHECKIN_DATE, C.STATUS_CODE, C.CANCEL_YN, C.ROOM_CNT,
               GREATEST(C.ROOM_CNT - C.CHECKIN_ROOM_CNT, 0) AS OPEN_CNT
          FROM CA010MS C LEFT JOIN FN_DZ020MS_TYPE_EXCLUSIVE(AUPJANG_CODE) T ON T.ROOM_TYPE = C.ROOM_TYPE
         WHERE C.UPJANG_CODE = AUPJANG_CODE AND C.CHECKIN_DATE IN (ATASK_DATE, V_NEXT)),
    PARTS (RT, EX, ROOM_CNT, BROKEN_CNT, INVENTORY_CNT, STAY_CNT, CHECKIN_CNT, CHECKOUT_CNT, WALKIN_CNT,
           HOUSEUSE_CNT, COMP_CNT, NOSHOW_CNT, CANCEL_CNT, EXPECTED_SO, EXPECTED_CI, EXPECTED_CO) AS (
        SELECT ROOM_TYPE, EXCLUSIVE_CODE, 1, CASE WHEN BROKEN THEN 1 ELSE 0 END,
               CASE WHEN HELD AND NOT BROKEN THEN 1 ELSE 0 END, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
          FROM ROOMS
        UNION ALL
        SELECT ROOM_TYPE, EXCLUSIVE_CODE, 0, 0, 0, 1, 0, 0, 0,
               CASE WHEN GUEST_TYPE = '910' THEN 1 ELSE 0 END, CASE WHEN GUEST_TYPE = '900' THEN 1 ELSE 0 END,
               0, 0, 0, 0, 0
          FROM FN_DEI020_NIGHT(AUPJANG_CODE, ATASK_DATE)
        UNION ALL
        SELECT RT, EX, 0, 0, 0, 0, 1, 0, CASE WHEN CHECKIN_TYPE = '3' THEN 1 ELSE 0 END, 0, 0, 0, 0, 0, 0, 0
          FROM STAYS WHERE CHECKIN_DATE = ATASK_DATE
        UNION ALL
        SELECT RT, EX, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0
          FROM STAYS WHERE OUT_YN = 'Y' AND CHECKOUT_DATE = ATASK_DATE
        UNION ALL
        SELECT RT, EX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               CASE WHEN CHECKOUT_DATE > V_NEXT THEN 1 ELSE 0 END, 0, CASE WHEN CHECKOUT_DATE = V_NEXT THEN 1 ELSE 0 END
          FROM STAYS WHERE OUT_YN = 'N' AND CHECKIN_DATE <= ATASK_DATE
        UNION ALL
        SELECT RT, EX, 0, 0, 0, 0, 0, 0, 0, 0, 0,
               CASE WHEN CHECKIN_DATE = ATASK_DATE AND STATUS_CODE IN ('R', 'U') THEN OPEN_CNT ELSE 0 END,
               CASE WHEN CHECKIN_DATE = ATASK_DATE AND (STATUS_CODE = 'C' OR CANCEL_YN = 'Y') THEN ROOM_CNT ELSE 0 END,
               CASE WHEN CHECKIN_DATE = V_NEXT AND STATUS_CODE IN ('R', 'U') THEN OPEN_CNT ELSE 0 END,
               CASE WHEN CHECKIN_DATE = V_NEXT AND STATUS_CODE IN ('R', 'U') THEN OPEN_CNT ELSE 0 END, 0
          FROM BOOK)
    SELECT ATASK_DATE, AUPJANG_CODE, RT, EX, SUM(ROOM_CNT), SUM(BROKEN_CNT), SUM(INVENTORY_CNT),
           GREATEST(SUM(ROOM_CNT) - SUM(BROKEN_CNT) - SUM(INVENTORY_CNT) - SUM(STAY_CNT), 0), SUM(STAY_CNT),
           SUM(CHECKIN_CNT), SUM(CHECKOUT_CNT), SUM(WALKIN_CNT), SUM(HOUSEUSE_CNT), SUM(COMP_CNT), SUM(NOSHOW_CNT),
           SUM(CANCEL_CNT), SUM(EXPECTED_SO), SUM(EXPECTED_CI), SUM(EXPECTED_CO), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM PARTS
     GROUP BY RT, EX;

    INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE, GUEST_TYPE, MARKET_SEGMENT,
                         NATION_CODE, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT, VAT_AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, N.DONG_GUBUN, N.ROOM_TYPE, N.EXCLUSIVE_CODE, N.GUEST_TYPE, N.MARKET_SEGMENT,
           N.NATION_CODE, COUNT(*), SUM(N.GUESTS), SUM(N.RACK_RATE), SUM(N.NET_AMT), SUM(N.SVC_AMT), SUM(N.VAT_AMT),
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM FN_DEI020_NIGHT(AUPJANG_CODE, ATASK_DATE) N
     GROUP BY N.DONG_GUBUN, N.ROOM_TYPE, N.EXCLUSIVE_CODE, N.GUEST_TYPE, N.MARKET_SEGMENT, N.NATION_CODE;

    INSERT INTO DA030SS (TASK_DATE, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, DONG_GUBUN, ROOMS,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, N.RSV_NO, N.MANAGE_NO, N.ROOM_NO, N.DONG_GUBUN, 1,
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM FN_DEI020_NIGHT(AUPJANG_CODE, ATASK_DATE) N;
END;
$$;

-- Step 2, room sales income: DE040MS from the night's stays (FN_DEI020_NIGHT) but house
-- use, by sales group and weekday or weekend (the stays summed by guest type first, so a
-- group is looked up once a type, not once a stay).
CREATE OR REPLACE FUNCTION PR_DEI020_03(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    DELETE FROM DE040MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO DE040MS (TASK_DATE, UPJANG_CODE, GUBUN, WEEK_GUBUN, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, FN_DEI020_GROUP(N.GUEST_TYPE), FN_DEI020_WEEK(AUPJANG_CODE, ATASK_DATE),
           SUM(N.ROOMS), SUM(N.GUESTS), SUM(N.RACK_RATE), SUM(N.NET_AMT), SUM(N.SVC_AMT),
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM (SELECT GUEST_TYPE, COUNT(*) AS ROOMS, SUM(GUESTS) AS GUESTS, SUM(RACK_RATE) AS RACK_RATE,
                   SUM(NET_AMT) AS NET_AMT, SUM(SVC_AMT) AS SVC_AMT
              FROM FN_DEI020_NIGHT(AUPJANG_CODE, ATASK_DATE)
             WHERE GUEST_TYPE <> '910'
             GROUP BY GUEST_TYPE) N
     GROUP BY FN_DEI020_GROUP(N.GUEST_TYPE);
END;
$$;

-- Step 3, room sales income in detail: DE041MS from the night's stays (FN_DEI020_NIGHT)
-- by sales group, guest type and weekday or weekend; DE041MH takes the names of the
-- codes written (common codes DA012 and Z0006).
CREATE OR REPLACE FUNCTION PR_DEI020_04(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    DELETE FROM DE041MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO DE041MS (TASK_DATE, UPJANG_CODE, GUBUN1, GUBUN2, GUBUN3, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, FN_DEI020_GROUP(N.GUEST_TYPE), N.GUEST_TYPE,
           FN_DEI020_WEEK(AUPJANG_CODE, ATASK_DATE), COUNT(*), SUM(N.GUESTS), SUM(N.RACK_RATE), SUM(N.NET_AMT),
           SUM(N.SVC_AMT), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM FN_DEI020_NIGHT(AUPJANG_CODE, ATASK_DATE) N
     GROUP BY N.GUEST_TYPE;
    INSERT INTO DE041MH (UPJANG_CODE, GUBUN_LEVEL, GUBUN_CODE, GUBUN_NAME, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT DISTINCT AUPJANG_CODE, L.LVL, L.CODE, L.NAME, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DE041MS D,
           LATERAL (VALUES ('1', D.GUBUN1, COALESCE(FN_GET_CODE_NAME('DA012', D.GUBUN1), D.GUBUN1)),
                           ('2', D.GUBUN2, CASE WHEN TRIM(D.GUBUN2) = '' THEN '미지정'
                                                ELSE COALESCE(FN_GET_CODE_NAME('Z0006', D.GUBUN2), D.GUBUN2) END),
                           ('3', D.GUBUN3, CASE D.GUBUN3 WHEN '2' THEN 'WEEKEND' ELSE 'WEEKDAY' END))
                   AS L (LVL, CODE, NAME)
     WHERE D.TASK_DATE = ATASK_DATE AND D.UPJANG_CODE = AUPJANG_CODE
    ON CONFLICT (UPJANG_CODE, GUBUN_LEVEL, GUBUN_CODE)
    DO UPDATE SET GUBUN_NAME = EXCLUDED.GUBUN_NAME, U_EMP_NO = EXCLUDED.U_EMP_NO, U_IP = EXCLUDED.U_IP,
                  U_DATE = LOCALTIMESTAMP(0);
END;
$$;

-- Step 4, daily sales: DE050MS from the place's folio charges of the date (DC020MS, by
-- menu; kind from JB010MS, report line from head DE005) and DE051MS from what other
-- outlets charged to its rooms that day (DC040MS, by outlet and menu kind); deleted and
-- moved-away lines left out, as the accounting transfer counts them.
CREATE OR REPLACE FUNCTION PR_DEI020_05(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    DELETE FROM DE050MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    DELETE FROM DE051MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO DE050MS (TASK_DATE, UPJANG_CODE, MENU_CODE, MENU_GUBUN_CODE, REPORT_GUBUN, GUESTS, SALE_AMT, NET_AMT,
                         SVC_AMT, VAT_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, C.MENU, 
           COALESCE((SELECT MAX(J.TYPE_CODE_1) FROM JB010MS J
                      WHERE J.UPJANG_CODE = AUPJANG_CODE AND J.MENU_CODE = C.MENU), ' '),
           COALESCE((SELECT NULLIF(TRIM(Z.ITEM2), '') FROM ZX010MS Z WHERE Z.HEAD = 'DE005' AND Z.DETAIL = C.MENU), ' '),
           C.GUESTS, C.SALE_AMT, C.NET_AMT, C.SVC_AMT, C.VAT_AMT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM (SELECT COALESCE(MENU_CODE, ' ') AS MENU, SUM(MENU_CNT) AS GUESTS, SUM(SALE_AMT) AS SALE_AMT,
                   SUM(NET_AMT) AS NET_AMT, SUM(SVC_AMT) AS SVC_AMT, SUM(VAT_AMT) AS VAT_AMT
              FROM DC020MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ITEM_STAT NOT IN ('D', 'XS')
             GROUP BY COALESCE(MENU_CODE, ' ')) C;
    INSERT INTO DE051MS (TASK_DATE, UPJANG_CODE, RELATIVE_UPJANG_CODE, MENU_GUBUN_CODE, GUESTS, SALE_AMT, NET_AMT,
                         SVC_AMT, VAT_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, O.OUTLET, O.KIND, COUNT(*), SUM(O.DEFERED_AMT), SUM(O.NET_AMT), 0,
           SUM(O.VAT_AMT), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM (SELECT COALESCE(D.RAISE_UPJANG_CODE, D.UPJANG_CODE) AS OUTLET,
                   COALESCE((SELECT MAX(J.TYPE_CODE_1) FROM JB010MS J
                              WHERE J.UPJANG_CODE = COALESCE(D.RAISE_UPJANG_CODE, D.UPJANG_CODE)
                                AND J.MENU_CODE = D.MENU_CODE), ' ') AS KIND,
                   D.DEFERED_AMT, D.NET_AMT, D.VAT_AMT
              FROM DC040MS D
             WHERE D.UPJANG_CODE = AUPJANG_CODE AND D.TASK_DATE = ATASK_DATE AND D.ITEM_STAT NOT IN ('D', 'XS')) O
     GROUP BY O.OUTLET, O.KIND;
END;
$$;

-- Step 5 (the family hotel "1002" only), the sauna: DE060MS from the POS sales lines of
-- the date (IA010MS) whose menu (JB010MS) is of kind '11'; the menu's first three items
-- are its division, subdivision and adult or child; guests are the quantities, revenue
-- the net of VAT. A day without such sales leaves the date empty.
CREATE OR REPLACE FUNCTION PR_DEI020_07(
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK('1002', ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    DELETE FROM DE060MS WHERE TASK_DATE = ATASK_DATE;
    INSERT INTO DE060MS (TASK_DATE, GUBUN1, GUBUN2, DAESO_CODE, GUESTS, NET_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, SUBSTR(P.MENU_ITEM1, 1, 2), SUBSTR(P.MENU_ITEM2, 1, 2), SUBSTR(P.MENU_ITEM3, 1, 2),
           SUM(P.SALE_QTY), SUM(ROUND(P.SALE_AMT / 1.1)), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM IA010MS P
     WHERE P.SALE_DATE = ATASK_DATE
       AND EXISTS (SELECT 1 FROM JB010MS J
                    WHERE J.UPJANG_CODE = P.UPJANG_CODE AND J.MENU_CODE = P.MENU_CODE AND J.TYPE_CODE_1 = '11')
     GROUP BY SUBSTR(P.MENU_ITEM1, 1, 2), SUBSTR(P.MENU_ITEM2, 1, 2), SUBSTR(P.MENU_ITEM3, 1, 2);
END;
$$;

-- Step 6, the daily rooms report: DE070MS from the night's stays (FN_DEI020_NIGHT) by
-- division (the room's exclusive code) and DE071MS the place's total (division '99');
-- the day's key rooms follow in step 7.
CREATE OR REPLACE FUNCTION PR_DEI020_08(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    DELETE FROM DE070MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    DELETE FROM DE071MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO DE070MS (TASK_DATE, UPJANG_CODE, DIVISION, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT, SVC_AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, N.EXCLUSIVE_CODE, COUNT(*),
           COUNT(*) FILTER (WHERE N.GUEST_TYPE = '910'), COUNT(*) FILTER (WHERE N.GUEST_TYPE = '900'),
           SUM(N.GUESTS), SUM(N.NET_AMT), SUM(N.SVC_AMT), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM FN_DEI020_NIGHT(AUPJANG_CODE, ATASK_DATE) N
     GROUP BY N.EXCLUSIVE_CODE;
    INSERT INTO DE071MS (TASK_DATE, UPJANG_CODE, DIVISION, KEY_RMS, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT,
                         SVC_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, '99', 0, NVL(SUM(TOTAL_RMS), 0), NVL(SUM(HU_RMS), 0), NVL(SUM(COMP_RMS), 0),
           NVL(SUM(GUESTS), 0), NVL(SUM(NET_AMT), 0), NVL(SUM(SVC_AMT), 0), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DE070MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
END;
$$;

-- Step 7, the day's key rooms as the night auditor counted them: KEY_RMS of the place's
-- DE071MS total row (AEDITSTATUS '1'; an empty count is 0).
CREATE OR REPLACE FUNCTION PR_DEI020_09(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    AKEY_RMS       TEXT,
    AEDITSTATUS    TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_KEY_RMS NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '1' THEN
        AERROR_MSG := '작업구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF NVL(TRIM(AKEY_RMS), '') !~ '^[0-9]{0,7}$' THEN
        AERROR_MSG := 'KEY RMS이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_KEY_RMS := COALESCE(CAST(NULLIF(TRIM(AKEY_RMS), '') AS NUMERIC), 0);
    INSERT INTO DE071MS (TASK_DATE, UPJANG_CODE, DIVISION, KEY_RMS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ATASK_DATE, AUPJANG_CODE, '99', V_KEY_RMS, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (TASK_DATE, UPJANG_CODE, DIVISION)
    DO UPDATE SET KEY_RMS = EXCLUDED.KEY_RMS, U_EMP_NO = EXCLUDED.U_EMP_NO, U_IP = EXCLUDED.U_IP,
                  U_DATE = LOCALTIMESTAMP(0);
END;
$$;

-- The day close is done for the date: NA_2_SW of DE010MS.
CREATE OR REPLACE FUNCTION PR_DEI020_11(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI020_CHECK(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE DE010MS SET NA_2_SW = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
END;
$$;

-- The operating room count of the date change ("운영 객실수 집계"): the room-inventory
-- forecast CX020MS of the place rebuilt from the closed date ATASK_DATE over the window
-- the recount offers on the next date (to ninety days after it), with the recount's own
-- three set-based steps, so the forecast starts the new day fresh. A step of the audit
-- under its lock: the place's row is taken and the date change's flags checked first.
CREATE OR REPLACE FUNCTION PR_DEI020_01(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_TO TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI030_CHECK(AUPJANG_CODE, ATASK_DATE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_TO := TO_CHAR(TO_DATE(ATASK_DATE, 'YYYYMMDD') + 91, 'YYYYMMDD');
    PERFORM FN_CXI021_02(AUPJANG_CODE, ATASK_DATE, V_TO);
    PERFORM FN_DBH030_01(AUPJANG_CODE, ATASK_DATE, V_TO, AU_EMP_NO, AU_IP);
    PERFORM FN_DBH030_02(AUPJANG_CODE, ATASK_DATE, V_TO, AU_EMP_NO, AU_IP);
END;
$$;
