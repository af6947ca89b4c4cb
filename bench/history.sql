-- The history of a resort, written in one go by set-based statements (History.h reads this
-- file, puts the business date for {TASK} and the number of years for {YEARS}, and runs it
-- as one transaction). Place 1009: buildings 70-89, floors 0-9, ten rooms a floor, six room
-- types in skewed shares. Every room runs through slots of a stay (1 to 30 nights, most of
-- one to three) and a gap (none, a night or two); a slot whose arrival falls on a weekday is
-- left empty more often than one of a Friday or Saturday, so the weekends are fuller. The
-- slots that began by the business date and had a night in the history (or left on its
-- first day) are its stays; those of the next sixty days are the reservations ahead. The
-- slots, the events and the stays' numbers are counted back from the business date, so the
-- last year of a three-year history is the one-year history row for row. Numbers are the
-- program's: a stay alone "995" and seven digits of N (N in the order of arrival), a group
-- "92" and its event's number, a no-show "93", a reservation ahead "95".

-- a bulk load: the per-row checks of the main-room trigger have nothing to find here
SET session_replication_role = replica;
INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1009', '벤치리조트', '10');
INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1009', '{TASK}');
-- a deterministic draw of 0-999 for a number and a salt
CREATE TEMP TABLE YH_ROOM AS
SELECT ROOM_NO, RI,
       CASE WHEN T < 45 THEN 'H' WHEN T < 65 THEN 'S' WHEN T < 80 THEN 'G' WHEN T < 90 THEN 'R'
            WHEN T < 97 THEN 'P' ELSE 'D' END AS ROOM_TYPE
  FROM (SELECT B::TEXT || F::TEXT || LPAD(N::TEXT, 2, '0') AS ROOM_NO,
               ROW_NUMBER() OVER (ORDER BY B, F, N) AS RI,
               (hashint8(B * 1000 + F * 10 + N) & 2147483647) % 100 AS T
          FROM generate_series(70, 89) B, generate_series(0, 9) F, generate_series(1, 10) N) R;
INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE)
SELECT '1009', ROOM_NO, ROOM_TYPE, 'MV', 'V', CASE WHEN RIGHT(ROOM_NO, 2) = '09' THEN 'D' ELSE 'C' END, '01'
  FROM YH_ROOM;
-- the buildings the rooms' numbers begin with
INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, DONG_SHORT_NAME, DONG_ENG_NAME)
SELECT '1009', B::TEXT, '이력' || B || '동', B || '동', 'BLDG ' || B FROM generate_series(70, 89) B;

-- every room's slots, counted back from past the last reservation ahead: the slot K of a
-- room ends where the slot K - 1 begins, so a slot's draw, its dates and everything made
-- from it are the same in a history of one year and in one of three: the longer history
-- only goes further back
CREATE TEMP TABLE YH_SLOT AS
WITH S AS (
  SELECT R.ROOM_NO, R.ROOM_TYPE, R.RI, K,
         (hashint8(R.RI * 100000 + K) & 2147483647) % 1000 AS H1,
         (hashint8(R.RI * 100000 + K + 50000000) & 2147483647) % 1000 AS H2
    FROM YH_ROOM R, generate_series(1, (365 * {YEARS} + 160) * 10 / 21) K),
L AS (
  SELECT *, CASE WHEN H1 < 450 THEN 1 WHEN H1 < 700 THEN 2 WHEN H1 < 820 THEN 3 WHEN H1 < 890 THEN 4 + H1 % 2
                 WHEN H1 < 950 THEN 6 + H1 % 2 WHEN H1 < 985 THEN 8 + H1 % 7 ELSE 15 + H1 % 16 END AS NIGHTS,
            CASE WHEN H2 < 600 THEN 0 WHEN H2 < 900 THEN 1 ELSE 2 END AS GAP
    FROM S)
SELECT ROOM_NO, ROOM_TYPE, RI, K, NIGHTS, H2,
       TO_DATE('{TASK}', 'YYYYMMDD') + 70 + CAST(RI % 9 AS INT)
         - CAST(SUM(NIGHTS + GAP) OVER (PARTITION BY RI ORDER BY K ROWS UNBOUNDED PRECEDING) AS INT) AS D_IN
  FROM L;
-- the slots kept: a weekday arrival stays empty one time in four, a weekend's one in
-- twenty-five; those left before the history's first day go further below, with the stays
DELETE FROM YH_SLOT
 WHERE H2 % 100 < CASE WHEN EXTRACT(ISODOW FROM D_IN) IN (5, 6) THEN 4 ELSE 25 END
    OR D_IN + 30 <= TO_DATE('{TASK}', 'YYYYMMDD') - 365 * {YEARS}
    OR D_IN > TO_DATE('{TASK}', 'YYYYMMDD') + 60;

-- the stays: the slots that began by the business date, numbered by arrival counted back
-- from it (so a stay's number is the same in every history). Those ending after the
-- business date are in house; of those leaving on it every other one whose room nobody
-- takes that day has not checked out yet. The guests' names come from a few hundred that
-- repeat (surnames in the country's shares); the events' groups are put in below.
CREATE TEMP TABLE YH_ALL AS
SELECT N, '995' || LPAD(N::TEXT, 7, '0') AS RSV_NO, 1 AS MANAGE_NO, ROOM_NO, ROOM_TYPE, D_IN, D_IN + NIGHTS AS D_OUT,
       NIGHTS,
       CASE WHEN D_IN + NIGHTS > TO_DATE('{TASK}', 'YYYYMMDD')
              OR D_IN + NIGHTS = TO_DATE('{TASK}', 'YYYYMMDD') AND NEXT_IN IS DISTINCT FROM D_IN + NIGHTS AND N % 2 = 0
            THEN 'N' ELSE 'Y' END AS OUT_YN,
       (ARRAY['김', '김', '김', '김', '김', '김', '김', '김', '김', '김', '이', '이', '이', '이', '이', '이', '이',
              '박', '박', '박', '박', '최', '최', '최', '정', '정', '정', '강', '강', '조', '조', '윤', '윤', '장',
              '장', '임', '임', '한', '오', '서', '신', '권', '황', '안', '송', '류', '전', '홍', '고', '문'])[1 + N % 50]
       || (ARRAY['민준', '서연', '도윤', '서윤', '하준', '지우', '시우', '하은', '주원', '지유', '지호', '서현',
                 '예준', '수아', '준서', '지민', '건우', '채원', '현우', '다은', '우진', '예은', '선우', '지원',
                 '연우', '소율', '유준', '윤서', '정우', '은서', '승우', '예린', '승현', '수빈', '준우', '민서',
                 '지훈', '하린', '영수', '영희'])[1 + (N / 50 + N % 7) % 40] AS GUEST_NAME,
       CASE WHEN N % 20 = 19 THEN '99' WHEN N % 20 < 11 THEN '01' ELSE '02' END AS SEGMENT,
       CAST(NULL AS TEXT) AS EVENT_NO, 'N' AS MAIN_YN, '995' || LPAD(N::TEXT, 7, '0') || '-1' AS MASTER_NO
  FROM (SELECT 8000000 - ROW_NUMBER() OVER (ORDER BY D_IN DESC, ROOM_NO DESC) AS N, ROOM_NO, ROOM_TYPE, D_IN,
               NIGHTS, NEXT_IN
          FROM (SELECT *, LEAD(D_IN) OVER (PARTITION BY RI ORDER BY D_IN) AS NEXT_IN FROM YH_SLOT) S
         WHERE D_IN <= TO_DATE('{TASK}', 'YYYYMMDD')) Y;
CREATE INDEX ON YH_ALL (N);

-- the events: 500 a year, counted back from a fortnight past the business date, each with a
-- group of 3-20 rooms of one building arriving on its first day under one reservation, the
-- main room's folio the master of the others
CREATE TEMP TABLE YH_EVENT AS
SELECT J AS E, '5119' || LPAD(J::TEXT, 6, '0') AS EVENT_NO,
       TO_DATE('{TASK}', 'YYYYMMDD') + 15 - J * 365 / 500 AS D,
       3 + CAST((hashint8(J) & 2147483647) % 18 AS INT) AS SIZE, (70 + J % 20)::TEXT AS BUILDING
  FROM generate_series(0, 500 * {YEARS} + 80) J
 WHERE TO_DATE('{TASK}', 'YYYYMMDD') + 15 - J * 365 / 500 + 30 > TO_DATE('{TASK}', 'YYYYMMDD') - 365 * {YEARS};
CREATE TEMP TABLE YH_GROUP AS
SELECT S.N, V.E, V.EVENT_NO, '92' || LPAD(V.E::TEXT, 8, '0') AS RSV_NO,
       ROW_NUMBER() OVER (PARTITION BY V.E ORDER BY S.ROOM_NO) AS MANAGE_NO, V.SIZE
  FROM YH_EVENT V JOIN YH_ALL S ON S.D_IN = V.D AND LEFT(S.ROOM_NO, 2) = V.BUILDING;
DELETE FROM YH_GROUP WHERE MANAGE_NO > SIZE;
UPDATE YH_ALL S SET RSV_NO = G.RSV_NO, MANAGE_NO = G.MANAGE_NO, EVENT_NO = G.EVENT_NO, SEGMENT = '02',
       MAIN_YN = CASE WHEN G.MANAGE_NO = 1 THEN 'Y' ELSE 'N' END, MASTER_NO = 'M' || LPAD(G.E::TEXT, 9, '0')
  FROM YH_GROUP G WHERE G.N = S.N;
-- the history's stays: those that had a night in it or left on its first day
CREATE TEMP TABLE YH_STAY AS
SELECT * FROM YH_ALL WHERE D_OUT > TO_DATE('{TASK}', 'YYYYMMDD') - 365 * {YEARS};
CREATE INDEX ON YH_STAY (N);
ANALYZE YH_STAY;

INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, ROOM_VIEW, GUEST_NAME,
                     CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, NATION_CODE, TAX_YN, PERSON_CNT,
                     OVER_PERSON, CHECKIN_TYPE, VIP_YN, MASTER_NO, MAIN_YN, I_EMP_NO, U_EMP_NO,
                     MEMBER_NO, EVENT_NO, MARKET_SEGMENT, DONG_GUBUN, LAST_USE_DATE)
SELECT '1009', RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, 'MV', GUEST_NAME,
       TO_CHAR(D_IN, 'YYYYMMDD'), TO_CHAR(D_OUT, 'YYYYMMDD'), OUT_YN,
       CASE WHEN N % 97 = 0 THEN '900' ELSE '100' END,
       -- a foreign guest one in twenty, a guest of no known nation one in two hundred
       CASE WHEN N % 200 = 7 THEN NULL WHEN N % 20 <> 0 THEN 'KR' WHEN N % 60 = 0 THEN 'JP' WHEN N % 60 = 20 THEN 'CN'
            ELSE 'US' END,
       CASE WHEN N % 50 = 0 THEN 'N' ELSE 'Y' END, 1 + N % 4, N % 2,
       CASE WHEN SEGMENT = '99' THEN '3' ELSE '1' END, CASE WHEN N % 40 = 0 THEN 'Y' ELSE 'N' END,
       MASTER_NO, CASE WHEN EVENT_NO IS NULL THEN 'Y' ELSE MAIN_YN END, '90001', '90001',
       -- one stay in three is a member's (10,000 members)
       CASE WHEN N % 3 = 0 THEN '08' || LPAD((N % 10000)::TEXT, 8, '0') END, EVENT_NO, SEGMENT, LEFT(ROOM_NO, 2),
       -- its last night's rate, as the rates' insert below would leave it (so the stays are not
       -- written twice)
       TO_CHAR(D_OUT - 1, 'YYYYMMDD')
  FROM YH_STAY;
-- a group's master folio names its main room
INSERT INTO DA020MS (MASTER_NO, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO)
SELECT MASTER_NO, '1009', RSV_NO, MANAGE_NO, ROOM_NO FROM YH_ALL A
 WHERE EVENT_NO IS NOT NULL AND MANAGE_NO = 1 AND EXISTS (SELECT FROM YH_STAY S WHERE S.RSV_NO = A.RSV_NO);
-- the reservation each stay but a walk-in came from, all its rooms registered
INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,
                     CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, GUEST_NAME, GUEST_TYPE, NATION_CODE,
                     ACCEPT_NAME, REMARKS, MARKET_SEGMENT)
SELECT RSV_NO, '1009', MEMBER_NO, ROOM_TYPE, 'R', 1, 1, CHECKIN_DATE, CHECKOUT_DATE,
       TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD'), GUEST_NAME, GUEST_TYPE,
       COALESCE(NATION_CODE, 'KR'), '예약실', CASE WHEN RIGHT(RSV_NO, 2) = '00' THEN '조용한 객실' END, MARKET_SEGMENT
  FROM DA010MS WHERE UPJANG_CODE = '1009' AND CHECKIN_TYPE <> '3' AND EVENT_NO IS NULL;
-- the events, their hosts and their groups' reservations
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO)
SELECT EVENT_NO, '이력행사' || E, EVENT_NO FROM YH_EVENT;
INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, EVENT_ENG_NAME, UPJANG_CODE, MEMBER_NO, DATE_FROM, DATE_TO,
                     CUST_EMP_NAME, CUST_BUSEO_NAME, EMP_CONTRACT_NO)
SELECT EVENT_NO, '이력행사' || E, 'EVENT ' || E, '1009', EVENT_NO, TO_CHAR(D, 'YYYYMMDD'),
       TO_CHAR(D + 2, 'YYYYMMDD'), '주최' || E, 'Dept ' || E, '08' || LPAD((E % 10000)::TEXT, 8, '0')
  FROM YH_EVENT;
INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,
                     CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, GUEST_NAME, RSV_GUBUN, ADULT_CNT, REMARKS,
                     MARKET_SEGMENT)
SELECT S.RSV_NO, '1009', S.EVENT_NO, MIN(S.ROOM_TYPE), 'R', COUNT(*), COUNT(*), TO_CHAR(MIN(S.D_IN), 'YYYYMMDD'),
       TO_CHAR(MAX(S.D_OUT), 'YYYYMMDD'), MAX(S.NIGHTS), '단체' || MIN(G.E), '03', 2 * COUNT(*), '단체 도착', '02'
  FROM YH_ALL S JOIN YH_GROUP G ON G.N = S.N
 WHERE S.RSV_NO IN (SELECT RSV_NO FROM YH_STAY) GROUP BY S.RSV_NO, S.EVENT_NO;
UPDATE DZ020MS R SET ROOM_STAT = 'F', CHECKIN_DATE = S.CHECKIN_DATE, CHECKOUT_DATE = S.CHECKOUT_DATE
  FROM DA010MS S WHERE S.UPJANG_CODE = '1009' AND S.OUT_YN = 'N' AND R.UPJANG_CODE = '1009'
   AND R.ROOM_NO = S.ROOM_NO;

-- every night: its block, its rate and, up to the night before the business date, its
-- posted room charge
CREATE TEMP TABLE YH_NIGHT AS
SELECT S.N, S.RSV_NO, S.MANAGE_NO, S.ROOM_NO, S.ROOM_TYPE, S.D_IN, S.D_OUT, S.GUEST_NAME, S.D_IN + G AS D
  FROM YH_STAY S, generate_series(0, 29) G WHERE G < S.NIGHTS;
INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME)
SELECT TO_CHAR(D, 'YYYYMMDD'), ROOM_NO, '1009', RSV_NO, 'F', TO_CHAR(D_IN, 'YYYYMMDD'),
       TO_CHAR(D_OUT - 1, 'YYYYMMDD'), GUEST_NAME
  FROM YH_NIGHT;
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                     STANDARD_AMT, UNIT_AMT, FNB_AMT)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D, 'YYYYMMDD'), 'D1001', 'S1',
       -- one stay in sixty is priced on another guest type: the rate view marks it
       CASE WHEN N % 60 = 0 THEN '200' WHEN N % 97 = 0 THEN '900' ELSE '100' END, ROOM_TYPE,
       150000, 120000 + (N % 5) * 10000 + CASE WHEN EXTRACT(ISODOW FROM D) IN (5, 6) THEN 30000 ELSE 0 END, 20000
  FROM YH_NIGHT;
-- the room charges, written in bulk: each with what the folio's insert triggers give a line
-- posted on its own folio (its counter and first-line keys its own, its stay's room); one
-- stay in forty had its first night's charge deleted (the line and its reversing line) and
-- posted again
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,
                     MENU_ITEM3, UNIT_AMT, SALE_AMT, NET_AMT, VAT_AMT, AUTO_RAISE_YN, ITEM_STAT, REMARKS,
                     STAY_ROOM_NO, CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO,
                     FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO)
SELECT '1009', RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, 'D1001', 'S1', ITEM2, ROOM_TYPE, AMT, AMT, 0, 0,
       CASE WHEN SEQ_NO = 1 THEN 'Y' ELSE 'N' END, ITEM_STAT, REMARKS,
       ROOM_NO, '1009', RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, '1009', RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO
  FROM (SELECT N.RSV_NO, N.MANAGE_NO, N.ROOM_NO, N.ROOM_TYPE, TO_CHAR(N.D, 'YYYYMMDD') AS TASK_DATE,
               CASE WHEN K = 0 THEN 1 ELSE 10 + K END AS SEQ_NO,
               CASE WHEN K = 0 THEN CASE WHEN N.N % 60 = 0 THEN '200' WHEN N.N % 97 = 0 THEN '900' ELSE '100' END
                    ELSE '100' END AS ITEM2,
               CASE WHEN K = 1 THEN -1 ELSE 1 END * (120000 + (N.N % 5) * 10000) AS AMT,
               CASE WHEN K = 1 OR K = 0 AND N.N % 40 = 13 AND N.D = N.D_IN THEN 'D' ELSE 'N' END AS ITEM_STAT,
               CASE K WHEN 1 THEN '요금 정정' WHEN 2 THEN '요금 재입력' END AS REMARKS
          FROM YH_NIGHT N, generate_series(0, 2) K
         WHERE N.D < TO_DATE('{TASK}', 'YYYYMMDD') AND (K = 0 OR N.N % 40 = 13 AND N.D = N.D_IN)) L;

-- the reservations ahead: the slots of the next sixty days, one in twelve cancelled, those
-- not cancelled assigned to their rooms night by night
CREATE TEMP TABLE YH_AHEAD AS
SELECT '95' || LPAD(ROW_NUMBER() OVER (ORDER BY D_IN, ROOM_NO)::TEXT, 8, '0') AS RSV_NO, ROOM_NO, ROOM_TYPE, D_IN,
       NIGHTS, H2
  FROM YH_SLOT WHERE D_IN > TO_DATE('{TASK}', 'YYYYMMDD');
INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT, CHECKIN_DATE,
                     CHECKOUT_DATE, NIGHTS, GUEST_NAME, MARKET_SEGMENT, EXCLUSIVE_CODE)
SELECT RSV_NO, '1009', ROOM_TYPE, CASE WHEN H2 % 12 = 5 THEN 'C' ELSE 'R' END, 1, 0, TO_CHAR(D_IN, 'YYYYMMDD'),
       TO_CHAR(D_IN + NIGHTS, 'YYYYMMDD'), NIGHTS, '예정' || ROOM_NO,
       CASE WHEN H2 % 10 < 5 THEN '01' WHEN H2 % 10 < 9 THEN '02' ELSE '99' END, '01'
  FROM YH_AHEAD;
INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT)
SELECT RSV_NO, TO_CHAR(D_IN + G, 'YYYYMMDD'), 135000 FROM YH_AHEAD, generate_series(0, 29) G WHERE G < NIGHTS;
INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME)
SELECT TO_CHAR(D_IN + G, 'YYYYMMDD'), ROOM_NO, '1009', RSV_NO, 'A', TO_CHAR(D_IN, 'YYYYMMDD'),
       TO_CHAR(D_IN + NIGHTS - 1, 'YYYYMMDD'), '예정' || ROOM_NO
  FROM YH_AHEAD, generate_series(0, 29) G WHERE G < NIGHTS AND H2 % 12 <> 5
ON CONFLICT DO NOTHING;

-- the changes: room moves, rate changes and check-out-date changes
INSERT INTO DB010MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_ROOM_NO, BEFORE_ROOM_TYPE,
                     AFTER_ROOM_NO, AFTER_ROOM_TYPE, TASK_REASON, U_EMP_NO)
SELECT '1009', RSV_NO, MANAGE_NO, 1, TO_CHAR(D_IN, 'YYYYMMDD'),
       LPAD(((ROOM_NO::INT + 1) % 100000)::TEXT, 5, '0'), ROOM_TYPE, ROOM_NO, ROOM_TYPE, '고객요청', '90001'
  FROM YH_STAY WHERE N % 100 = 0;
INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE, BEFORE_ROOM_AMT,
                     AFTER_ROOM_AMT, TASK_REASON, U_EMP_NO)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_IN, 'YYYYMMDD'), 1, TO_CHAR(D_IN, 'YYYYMMDD'),
       150000, 120000 + (N % 5) * 10000, '할인적용', '90001'
  FROM YH_STAY WHERE N % 50 = 0;
INSERT INTO DB030MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_CHECKOUT_DATE,
                     AFTER_CHECKOUT_DATE, TASK_REASON, U_EMP_NO)
SELECT '1009', RSV_NO, MANAGE_NO, 1, TO_CHAR(D_IN, 'YYYYMMDD'),
       TO_CHAR(D_OUT + 1, 'YYYYMMDD'), TO_CHAR(D_OUT, 'YYYYMMDD'), '일정단축', '90001'
  FROM YH_STAY WHERE N % 100 = 50;
-- reservations that never came: five a day
INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT, CHECKIN_DATE,
                     CHECKOUT_DATE, NIGHTS, GUEST_NAME)
SELECT '93' || LPAD((D * 10 + K)::TEXT, 8, '0'), '1009', 'H', 'N', 1 + K % 2, 0,
       TO_CHAR(TO_DATE('{TASK}', 'YYYYMMDD') - D, 'YYYYMMDD'),
       TO_CHAR(TO_DATE('{TASK}', 'YYYYMMDD') - D + 1, 'YYYYMMDD'), 1, '노쇼' || (D * 10 + K)
  FROM generate_series(1, 365 * {YEARS}) D, generate_series(1, 5) K;
INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT)
SELECT RSV_NO, CHECKIN_DATE, 130000 FROM CA010MS WHERE RSV_NO LIKE '93%';
INSERT INTO CA030MS (RSV_NO, SEQ_NO, APP_DATE, LOT_CODE, ROOM_CNT)
SELECT RSV_NO, 1, CHECKIN_DATE, CASE WHEN RIGHT(RSV_NO, 1) = '1' THEN '32' ELSE '31' END, ROOM_CNT
  FROM CA010MS WHERE RSV_NO LIKE '93%';
-- the members: memberships of five, one in ten under one of twenty corporate
-- representatives; their holders, photographs of a few hundred bytes
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO)
SELECT '08' || LPAD(I::TEXT, 8, '0'), '이력회원' || I, '08' || LPAD((I / 5 * 5)::TEXT, 8, '0'),
       CASE WHEN I / 5 % 10 = 0 THEN '5129' || LPAD((I / 50 % 20)::TEXT, 6, '0') END
  FROM generate_series(0, 9999) I;
INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO)
SELECT '5129' || LPAD(I::TEXT, 6, '0'), '이력법인' || I, '5129' || LPAD(I::TEXT, 6, '0'), '5129' || LPAD(I::TEXT, 6, '0')
  FROM generate_series(0, 19) I;
INSERT INTO AA010MS (APPLICATION_NO, MEMBER_NO, BUYING_CODE)
SELECT 'Y' || LPAD(I::TEXT, 9, '0'), '5129' || LPAD(I::TEXT, 6, '0'), 'C' FROM generate_series(0, 19) I;
INSERT INTO BA020MS (APPLICATION_NO, APPLICATION_SEQ, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO)
SELECT 'Z' || LPAD((I / 5)::TEXT, 9, '0'), LPAD((I % 5)::TEXT, 2, '0'), MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO
  FROM (SELECT CAST(SUBSTR(MEMBER_NO, 3) AS INT) AS I, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO FROM BB010MS
         WHERE MEMBER_NO LIKE '08%') M;
INSERT INTO BX010MS (MEMBER_NO, MEMBER_PHOTO)
SELECT MEMBER_NO, decode('ffd8ffe0' || REPEAT('00', 300) || 'ffd9', 'hex') FROM BB010MS
 WHERE MEMBER_NO LIKE '08%' AND RIGHT(MEMBER_NO, 1) IN ('0', '1');

-- the money around the stays, written as the program writes it (the folio's triggers give
-- every line its keys): every checked-out stay settled on its departure at the desk of its
-- building (cash and card most, locker, group, credit and voucher now and then; each card
-- taken at the terminal), one in fifteen split in two payments; a deposit at check-in on
-- one stay in ten, an extra charge on one in three, an early check-in's room charge posted
-- by hand on one in thirty, an outlet post on one in five and a transfer between two stays
-- on one in a thousand (and a few on the business date). The complimentary stays carry their reason and their nights' free
-- coupons; one stay in fifty bought a package whose two coupons were issued at check-in.
SET session_replication_role = DEFAULT;
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,
                     SEQ_NO1, REFERENCE, U_EMP_NO, U_DATE, DONG_GUBUN)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_OUT, 'YYYYMMDD'), 1, '30',
       (ARRAY['110', '110', '110', '120', '120', '120', '120', '140', '150', '160', '170'])[1 + N % 11],
       NIGHTS * 130000 - CASE WHEN N % 15 = 4 THEN 50000 ELSE 0 END, N % 9000,
       CASE WHEN N % 11 IN (7, 8) THEN 'L' || N % 500 END,
       '90001', D_OUT + INTERVAL '11 hours' + (N % 120) * INTERVAL '1 minute', LEFT(ROOM_NO, 2)
  FROM YH_STAY WHERE OUT_YN = 'Y';
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,
                     U_EMP_NO, U_DATE, DONG_GUBUN)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_OUT, 'YYYYMMDD'), 4, '30', '110', 50000, '90001',
       D_OUT + INTERVAL '11 hours' + (N % 120) * INTERVAL '1 minute', LEFT(ROOM_NO, 2)
  FROM YH_STAY WHERE OUT_YN = 'Y' AND N % 15 = 4;
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1)
VALUES ('Z0021', '01', '비씨카드', 'Y'), ('Z0021', '02', '국민카드', 'Y'), ('Z0021', '03', '신한카드', 'Y')
ON CONFLICT DO NOTHING;
INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT, TRACK_TWO,
                     AGREE_NO, AGREE_DATE, CARD_COMPANY_CODE, AGREE_AMT, U_EMP_NO)
SELECT DISTINCT ON (TASK_DATE, SEQ_NO1) TASK_DATE, UPJANG_CODE, '01', SEQ_NO1, RIGHT(RSV_NO, 10), 'Y', PAY_AMT,
       '4518-****-****-' || LPAD((SEQ_NO1 % 10000)::TEXT, 4, '0'), LPAD(SEQ_NO1::TEXT, 8, '0'), TASK_DATE,
       '0' || (1 + SEQ_NO1 % 3), PAY_AMT, '90001'
  FROM DC030MS WHERE UPJANG_CODE = '1009' AND RAISE_GUBUN = '30' AND PAY_CODE = '120'
 ORDER BY TASK_DATE, SEQ_NO1, RSV_NO, MANAGE_NO;
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,
                     U_EMP_NO, U_DATE, DONG_GUBUN)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_IN, 'YYYYMMDD'), 2, '21',
       CASE WHEN N % 20 = 0 THEN '110' ELSE '120' END, 100000, '90001', D_IN + INTERVAL '15 hours', LEFT(ROOM_NO, 2)
  FROM YH_STAY WHERE N % 10 = 0;
-- the other charges' menus, those with sub-items marked
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,
                     MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1)
VALUES ('1009', 'D1002', '0', '1', '0', '0', '0', '전화요금', '전화', 'D3', 'N'),
       ('1009', 'D1007', '0', '1', '0', '0', '0', '미니바(상세)', '미니바', 'D3', 'Y'),
       ('1009', 'D1008', '0', '1', '0', '0', '0', '세탁(상세)', '세탁', 'D3', 'Y'),
       ('1009', 'D1009', '0', '1', '0', '0', '0', '손망실(상세)', '손망실', 'D3', 'Y');
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,
                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_AMT, U_EMP_NO, U_DATE)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_IN, 'YYYYMMDD'), 2,
       (ARRAY['D1002', 'D1007', 'D1008', 'D1009'])[1 + N % 4], '0', '1', '0', '0', '0', 1500 + N % 7 * 1000,
       1500 + N % 7 * 1000, '90001', D_IN + INTERVAL '20 hours'
  FROM YH_STAY WHERE N % 3 = 0;
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, UNIT_AMT,
                     SALE_AMT, U_EMP_NO, U_DATE)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_IN, 'YYYYMMDD'), 3, 'D1001', 'D3', 30000, 30000,
       '90001', D_IN + INTERVAL '11 hours'
  FROM YH_STAY WHERE N % 30 = 7;
-- the complimentary stays: their reason on the reservation, their nights on free coupons
-- of the coupon master
UPDATE CA010MS SET MARKET_SEGMENT = (ARRAY['19', '20', '22', '25', '27'])[1 + CAST(RIGHT(RSV_NO, 7) AS INT) / 97 % 5]
 WHERE UPJANG_CODE = '1009' AND GUEST_TYPE = '900';
CREATE TEMP TABLE YH_COUPON AS
SELECT RSV_NO, MANAGE_NO, TO_CHAR(D, 'YYYYMMDD') AS USE_DATE,
       'FY' || LPAD((N / 97 * 30 + (D - D_IN))::TEXT, 8, '0') AS NO
  FROM YH_NIGHT WHERE N % 97 = 0 AND N % 60 <> 0;
INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, POST_NAME)
SELECT NO, NO, '무료숙박권', TO_CHAR(TO_DATE(USE_DATE, 'YYYYMMDD') - 90, 'YYYYMMDD'), USE_DATE, '1009'
  FROM YH_COUPON;
UPDATE DA030MS R SET COUPON_NO = C.NO FROM YH_COUPON C
 WHERE R.UPJANG_CODE = '1009' AND R.RSV_NO = C.RSV_NO AND R.MANAGE_NO = C.MANAGE_NO AND R.USE_DATE = C.USE_DATE;
-- the packages: their main coupon entry and the two coupons each sold one
INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, POST_NAME)
VALUES ('PY00000000', 'PY00000000', '조식 패키지', 'PY00000000', '1009');
INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, POST_NAME)
SELECT NO, NO, '조식 패키지 조식권', 'PY00000000', '1009'
  FROM (SELECT 'PY' || LPAD((N / 50 * 2 + K)::TEXT, 8, '0') AS NO FROM YH_STAY, generate_series(0, 1) K
         WHERE N % 50 = 0) C;
INSERT INTO DA090MS (RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT, NIGHTS,
                     COUPON_NO, I_EMP_NO, U_EMP_NO)
SELECT RSV_NO, MANAGE_NO * 2 - 1 + K, '1009', TO_CHAR(D_IN, 'YYYYMMDD'), GUEST_NAME, '398', 1,
       NIGHTS, 'PY' || LPAD((N / 50 * 2 + K)::TEXT, 8, '0'), '90001', '90001'
  FROM YH_STAY, generate_series(0, 1) K WHERE N % 50 = 0;
INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, DEFERED_AMT,
                     RAISE_UPJANG_CODE, POS_NO, BILL_NO, U_EMP_NO, U_DATE)
SELECT '1009', RSV_NO, MANAGE_NO, TO_CHAR(D_IN, 'YYYYMMDD'), 1, 'D3001', 25000, 25000,
       '1002', '01', LPAD(N::TEXT, 10, '0'), '90001', D_IN + INTERVAL '19 hours'
  FROM YH_STAY WHERE N % 5 = 0;
-- (numbered by their stay, not by the table's counter, so that every history numbers them alike)
INSERT INTO DD010MH (SEQ_NO, FROM_UPJANG_CODE, FROM_RSV_NO, FROM_MANAGE_NO,
                     TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO, TO_TASK_DATE, TO_SEQ_NO, TASK_DATE,
                     TRANS_GUBUN, U_EMP_NO, U_DATE)
OVERRIDING SYSTEM VALUE
SELECT A.N, '1009', A.RSV_NO, A.MANAGE_NO, '1009', B.RSV_NO, B.MANAGE_NO, TO_CHAR(A.D_IN, 'YYYYMMDD'), 1,
       TO_CHAR(A.D_IN, 'YYYYMMDD'), '1', '90001', A.D_IN + INTERVAL '21 hours'
  FROM YH_STAY A JOIN YH_STAY B ON B.N = A.N + 1
 WHERE A.N % 1000 = 0 OR A.D_IN = TO_DATE('{TASK}', 'YYYYMMDD') AND A.N % 50 = 1;
-- the check-out of every stay that left, as the check-out writes it; one in two hundred
-- of those of two nights or more was checked out a day early by mistake and reversed first
INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO, BEFORE_CHECKOUT_DATE,
                     MASTER_NO, I_EMP_NO, I_DATE)
SELECT '1009', RSV_NO, MANAGE_NO, 1, 'O', TO_CHAR(D_OUT, 'YYYYMMDD'), ROOM_NO, TO_CHAR(D_OUT, 'YYYYMMDD'),
       MASTER_NO, '90001', D_OUT + INTERVAL '11 hours'
  FROM YH_STAY WHERE OUT_YN = 'Y' AND NOT (N % 200 = 17 AND NIGHTS > 1);
INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO, BEFORE_CHECKOUT_DATE,
                     MASTER_NO, I_EMP_NO, I_DATE)
SELECT '1009', RSV_NO, MANAGE_NO, K, CASE WHEN K = 2 THEN 'R' ELSE 'O' END,
       TO_CHAR(CASE WHEN K = 3 THEN D_OUT ELSE D_OUT - 1 END, 'YYYYMMDD'), ROOM_NO, TO_CHAR(D_OUT, 'YYYYMMDD'),
       MASTER_NO, '90001', D_OUT + INTERVAL '11 hours' - (3 - K) * INTERVAL '10 hours'
  FROM YH_STAY, generate_series(1, 3) K WHERE OUT_YN = 'Y' AND N % 200 = 17 AND NIGHTS > 1;
SET session_replication_role = replica;

-- the closed days before the business date, each with its aggregates as the day close
-- writes them: rooms by type, room sales by type, guest type, market segment and nation,
-- the income groups and the folio menus, the daily rooms report's divisions and the
-- place's budgets
CREATE TEMP TABLE YH_DAY AS SELECT TO_CHAR(TO_DATE('{TASK}', 'YYYYMMDD') - G, 'YYYYMMDD') AS D
  FROM generate_series(1, 365 * {YEARS} + 35) G;
INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW, NA_END)
SELECT D, '1009', 'Y', 'Y', 'Y', 'Y' FROM YH_DAY;
INSERT INTO DE020MS (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, ROOM_CNT, BROKEN_CNT, INVENTORY_CNT,
  EMPTY_CNT, STAY_CNT, CHECKIN_CNT, CHECKOUT_CNT, WALKIN_CNT, HOUSEUSE_CNT, COMP_CNT, NOSHOW_CNT, CANCEL_CNT,
  EXPECTED_SO, EXPECTED_CI, EXPECTED_CO)
SELECT D, '1009', T, E, CASE WHEN E = '01' THEN 300 ELSE 33 END + (ASCII(T) % 3), 2, 1, 90, 240, 60, 55,
       5, 2, 3, 4, 6, 230, 58, 62
  FROM YH_DAY, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T, UNNEST(ARRAY['01', '02']) E;
INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE, GUEST_TYPE, MARKET_SEGMENT,
  NATION_CODE, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT, VAT_AMT)
SELECT D, '1009', '70', T, '01', G, M, N, 12, 30, 2400000, 1800000, 90000, 180000
  FROM YH_DAY, UNNEST(ARRAY['H', 'S', 'G', 'R', 'P', 'D']) T, UNNEST(ARRAY['102', '201', '306', '402', '900', '910']) G,
       UNNEST(ARRAY['01', '02', '99']) M, UNNEST(ARRAY['KR', 'JP', 'CN']) N;
INSERT INTO DE040MS (TASK_DATE, UPJANG_CODE, GUBUN, WEEK_GUBUN, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT)
SELECT D, '1009', G, '1', 300, 700, 60000000, 45000000, 2000000
  FROM YH_DAY, UNNEST(ARRAY['10', '20', '30', '90']) G;
INSERT INTO DE041MS (TASK_DATE, UPJANG_CODE, GUBUN1, GUBUN2, GUBUN3, ROOMS, GUESTS, RACK_RATE, NET_AMT, SVC_AMT)
SELECT D, '1009', FN_DEI020_GROUP(G), G, W, 150, 350, 30000000, 22000000, 1000000
  FROM YH_DAY, UNNEST(ARRAY['102', '201', '306', '402', '900', '910']) G, UNNEST(ARRAY['1', '2']) W;
INSERT INTO DE041MH (UPJANG_CODE, GUBUN_LEVEL, GUBUN_CODE, GUBUN_NAME)
SELECT DISTINCT '1009', '2', GUBUN2, FN_GET_CODE_NAME('Z0006', GUBUN2) FROM DE041MS WHERE UPJANG_CODE = '1009';
INSERT INTO DE050MS (TASK_DATE, UPJANG_CODE, MENU_CODE, GUESTS, SALE_AMT, NET_AMT, SVC_AMT, VAT_AMT)
SELECT D, '1009', 'D' || (1000 + K), 10, 1100000, 1000000, 0, 100000 FROM YH_DAY, generate_series(1, 30) K;
INSERT INTO DE051MS (TASK_DATE, UPJANG_CODE, RELATIVE_UPJANG_CODE, MENU_GUBUN_CODE, GUESTS, SALE_AMT, NET_AMT,
  SVC_AMT, VAT_AMT)
SELECT D, '1009', O, '0' || K, 20, 2200000, 2000000, 0, 200000
  FROM YH_DAY, UNNEST(ARRAY['2001', '3001', '3002']) O, generate_series(1, 5) K;
INSERT INTO DE070MS (TASK_DATE, UPJANG_CODE, DIVISION, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT, SVC_AMT)
SELECT D, '1009', E, 900, 20, 15, 2100, 110000000, 5000000 FROM YH_DAY, UNNEST(ARRAY['01', '02']) E;
INSERT INTO DE071MS (TASK_DATE, UPJANG_CODE, DIVISION, KEY_RMS, TOTAL_RMS, HU_RMS, COMP_RMS, GUESTS, NET_AMT,
  SVC_AMT)
SELECT D, '1009', '99', 1950, 1800, 40, 30, 4200, 220000000, 10000000 FROM YH_DAY;
INSERT INTO JH010MS (SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, GUESTS, SALE_AMT)
SELECT TO_CHAR(TO_DATE(MIN(D), 'YYYYMMDD') + G, 'YYYYMMDD'), '1009', '99', 1500, 3000, 200000000
  FROM YH_DAY, generate_series(0, 365 * {YEARS} + 435) G GROUP BY G;
SET session_replication_role = DEFAULT;
