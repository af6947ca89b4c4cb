-- Sales and settlement inquiries at 유스호스텔 (1004), in rooms no other demo data uses: a
-- week of departures (one a complimentary stay, one a house-use stay) and four stays in
-- house due out today to the day after tomorrow, with room charges, calls, minibar and
-- laundry with their details, damage, fax, a charge deleted and one moved to another
-- room, posts of the restaurant, deposits and settlements of every pay code, an amount
-- transfer, and check-out times. Dates follow the business date (T). The cashier 박지훈
-- took the payments. The place keeps out of the card and cash lists the suites count
-- at 한빛호텔.

INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                     NET_AMT, VAT_AMT, TIP_AMT, MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1, SET_MENU1)
VALUES ('1004', 'D1002', '0', '1', '0', '0', '0', 0, 0, 0, 0, '전화요금', '전화', 'D3', 'N'),
       ('1004', 'D1005', '0', '1', '0', '0', '0', 10000, 8264, 910, 826, '객실전망료', '전망', 'D3', 'N'),
       ('1004', 'D1008', '0', '1', '0', '0', '0', 0, 0, 0, 0, '세탁(상세)', '세탁', 'D3', 'Y'),
       ('1004', 'D1009', '0', '1', '0', '0', '0', 0, 0, 0, 0, '손망실(상세)', '손망실', 'D3', 'Y'),
       ('1004', 'D1011', '0', '1', '0', '0', '0', 1000, 826, 91, 83, 'FAX사용료', 'FAX', 'D3', 'N')
ON CONFLICT DO NOTHING;

-- The stays: day of check-in and of check-out from T, and the hour of each.
CREATE TEMP TABLE T_SALESINQ ON COMMIT DROP AS
SELECT V.*, TO_DATE(P.TASK_DATE, 'YYYYMMDD') AS T
  FROM (VALUES (1, '9940000001', '40204', '서진우', -8, -7, 'Y', '201', 14, 9),
               (2, '9940000002', '40205', '한지민', -7, -6, 'Y', '201', 15, 11),
               (3, '9940000003', '40206', '오세훈', -8, -5, 'Y', '201', 16, 12),
               (4, '9940000004', '40204', '민서윤', -5, -4, 'Y', '201', 13, 14),
               (5, '9940000005', '40207', '강도현', -4, -3, 'Y', '900', 17, 10),
               (6, '9940000006', '40208', '윤하늘', -3, -2, 'Y', '201', 19, 16),
               (7, '9940000007', '40209', '임소라', -3, -1, 'Y', '201', 21, 18),
               (8, '9940000008', '40210', '배준호', -2, -1, 'Y', '910', 15, 8),
               (9, '9940000009', '40107', '조은비', -2, 0, 'N', '201', 14, NULL),
               (10, '9940000010', '40108', '신동욱', -1, 1, 'N', '201', 16, NULL),
               (11, '9940000011', '40109', '류하나', -1, 0, 'N', '201', 18, NULL),
               (12, '9940000012', '40203', '문태양', 0, 2, 'N', '201', 11, NULL))
       AS V (N, RSV_NO, ROOM_NO, GUEST_NAME, IN_DAY, OUT_DAY, OUT_YN, GUEST_TYPE, IN_HOUR, OUT_HOUR),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1004'
   AND NOT EXISTS (SELECT 1 FROM DA010MS D WHERE D.UPJANG_CODE = '1004' AND D.RSV_NO = '9940000001');

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MARKET_SEGMENT)
SELECT RSV_NO, '1004', CASE GUEST_TYPE WHEN '900' THEN '22' WHEN '910' THEN '19' ELSE NULL END FROM T_SALESINQ
ON CONFLICT (RSV_NO) DO NOTHING;

INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE,
                     ORI_CHECKOUT_DATE, OUT_YN, MASTER_NO, GUEST_TYPE, TAX_YN, REMARKS, I_DATE, I_EMP_NO, U_DATE,
                     U_EMP_NO)
SELECT '1004', S.RSV_NO, 1, S.ROOM_NO, S.GUEST_NAME, R.ROOM_TYPE, TO_CHAR(S.T + S.IN_DAY, 'YYYYMMDD'),
       TO_CHAR(S.T + S.OUT_DAY, 'YYYYMMDD'), TO_CHAR(S.T + S.OUT_DAY, 'YYYYMMDD'), S.OUT_YN, S.RSV_NO || '-1',
       S.GUEST_TYPE, CASE WHEN S.N % 4 = 0 THEN 'N' ELSE 'Y' END,
       CASE S.GUEST_TYPE WHEN '900' THEN '언론사 초청' WHEN '910' THEN '본사 출장' END,
       (S.T + S.IN_DAY) + MAKE_INTERVAL(hours => S.IN_HOUR, mins => S.N * 7), '90003',
       COALESCE((S.T + S.OUT_DAY) + MAKE_INTERVAL(hours => S.OUT_HOUR, mins => S.N * 5),
                (S.T + S.IN_DAY) + MAKE_INTERVAL(hours => S.IN_HOUR, mins => S.N * 7)), '90003'
  FROM T_SALESINQ S JOIN DZ020MS R ON R.ROOM_NO = S.ROOM_NO
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

-- Rooms of the guests in house are occupied.
UPDATE DZ020MS R
   SET ROOM_STAT = 'F', CHECKIN_DATE = S.CHECKIN_DATE, CHECKOUT_DATE = S.CHECKOUT_DATE
  FROM DA010MS S
 WHERE S.UPJANG_CODE = '1004' AND S.ROOM_NO = R.ROOM_NO AND S.RSV_NO LIKE '99400000__' AND S.OUT_YN = 'N'
   AND R.ROOM_STAT = 'V';

-- Their check-outs, when they were made.
INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO, I_DATE, I_EMP_NO)
SELECT '1004', S.RSV_NO, 1, 1, 'O', TO_CHAR(S.T + S.OUT_DAY, 'YYYYMMDD'), S.ROOM_NO,
       (S.T + S.OUT_DAY) + MAKE_INTERVAL(hours => S.OUT_HOUR, mins => S.N * 5), '90003'
  FROM T_SALESINQ S WHERE S.OUT_YN = 'Y'
ON CONFLICT DO NOTHING;

-- A night's rate and its room charge for every night before T; the nights still to come
-- of the stays in house are priced as every other in-house stay of the demo is (the
-- place's list price, here none, so 100,000: see 47_inhouse_rates.sql, which ran before
-- these stays existed).
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT, HALIN_RATE)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + D, 'YYYYMMDD'), 'D1001', 130000, 117000, 10
  FROM T_SALESINQ S, generate_series(S.IN_DAY, S.OUT_DAY - 1) AS D
 WHERE D < 0
ON CONFLICT DO NOTHING;
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT, HALIN_RATE,
                     I_EMP_NO, U_EMP_NO)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + D, 'YYYYMMDD'), 'D1001', 100000, 100000, 0, '90002', '90002'
  FROM T_SALESINQ S, generate_series(GREATEST(S.IN_DAY, 0), S.OUT_DAY - 1) AS D
 WHERE S.OUT_YN = 'N'
ON CONFLICT DO NOTHING;

INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                     MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT, AUTO_RAISE_YN, ITEM_STAT,
                     I_EMP_NO, U_EMP_NO)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + D, 'YYYYMMDD'), 1, 'D1001', '0', '0', '0', '0', '0', 117000, 1, 117000,
       106364, 10636, 'Y', 'N', '90003', '90003'
  FROM T_SALESINQ S, generate_series(S.IN_DAY, S.OUT_DAY - 1) AS D
 WHERE D < 0
ON CONFLICT DO NOTHING;

-- Other charges on the first night: (stay, kind, item, count, amount, state).
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                     MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, SALE_AMT, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + LEAST(S.IN_DAY, -1), 'YYYYMMDD'), C.SEQ, C.MENU, C.ITEM1, '1', '0', '0', '0',
       C.AMT / C.CNT, C.CNT, C.AMT, 'N', '90003', '90003'
  FROM T_SALESINQ S
  JOIN (VALUES (1, 2, 'D1002', '0', 1, 3600), (3, 2, 'D1002', '0', 1, 5400), (6, 2, 'D1002', '0', 1, 1800),
               (9, 2, 'D1002', '0', 1, 2700), (2, 3, 'D1007', '0', 3, 9000), (7, 3, 'D1007', '0', 2, 7500),
               (10, 3, 'D1007', '0', 2, 4000), (3, 4, 'D1008', '0', 2, 23100), (11, 4, 'D1008', '0', 1, 6600),
               (4, 5, 'D1011', '0', 1, 1000), (6, 6, 'D1009', '0', 1, 15000), (8, 7, 'D1005', '0', 1, 10000),
               (3, 8, 'D1001', 'D3', 1, 20000), (7, 9, 'D1007', '0', 1, 5000))
       AS C (N, SEQ, MENU, ITEM1, CNT, AMT) ON C.N = S.N
ON CONFLICT DO NOTHING;

-- The minibar, damage and laundry details of those charges.
INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE, UNIT_AMT, MENU_CNT,
                     SALE_AMT)
SELECT L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO, I.GUBUN, I.CODE, I.UNIT, I.CNT, I.UNIT * I.CNT
  FROM DC020MS L
  JOIN (VALUES ('9940000002', 3, '16', '0001', 2000, 2), ('9940000002', 3, '16', '0002', 5000, 1),
               ('9940000007', 3, '16', '0003', 2500, 1), ('9940000007', 3, '16', '0002', 5000, 1),
               ('9940000010', 3, '16', '0001', 2000, 2), ('9940000006', 6, '17', '0001', 15000, 1),
               ('9940000007', 9, '16', '0002', 5000, 1))
       AS I (RSV_NO, SEQ, GUBUN, CODE, UNIT, CNT) ON I.RSV_NO = L.RSV_NO AND I.SEQ = L.SEQ_NO
 WHERE L.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;
INSERT INTO DC022MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU,
                     UNIT_AMT, MENU_CNT, SALE_AMT)
SELECT L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO, '01', '01', I.MENU, I.AMT, 1, I.AMT
  FROM DC020MS L
  JOIN (VALUES ('9940000003', '0001', 6600), ('9940000003', '0003', 16500), ('9940000011', '0001', 6600))
       AS I (RSV_NO, MENU, AMT)
    ON I.RSV_NO = L.RSV_NO AND L.SEQ_NO = 4
 WHERE L.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- 임소라's second minibar was deleted: the line and its reversing line.
UPDATE DC020MS SET ITEM_STAT = 'D'
 WHERE UPJANG_CODE = '1004' AND RSV_NO = '9940000007' AND SEQ_NO = 9 AND ITEM_STAT = 'N';
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                     MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, SALE_AMT, ITEM_STAT, FIRST_UPJANG_CODE, FIRST_RSV_NO,
                     FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO, I_EMP_NO, U_EMP_NO)
SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, 10, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4,
       MENU_ITEM5, UNIT_AMT, -MENU_CNT, -SALE_AMT, 'D', UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, '90003', '90003'
  FROM DC020MS WHERE UPJANG_CODE = '1004' AND RSV_NO = '9940000007' AND SEQ_NO = 9
ON CONFLICT DO NOTHING;

-- 조은비's call was moved to 신동욱's room: sent with its reversing line, received there.
UPDATE DC020MS SET ITEM_STAT = 'XS', CO_RSV_NO = '9940000010', CO_SEQ_NO = 11
 WHERE UPJANG_CODE = '1004' AND RSV_NO = '9940000009' AND SEQ_NO = 2 AND ITEM_STAT = 'N';
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,
                     MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, SALE_AMT, ITEM_STAT, CO_UPJANG_CODE, CO_RSV_NO,
                     CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO, FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO,
                     FIRST_TASK_DATE, FIRST_SEQ_NO, I_EMP_NO, U_EMP_NO)
SELECT L.UPJANG_CODE, V.RSV_NO, 1, L.TASK_DATE, V.SEQ, L.MENU_CODE, L.MENU_ITEM1, L.MENU_ITEM2, L.MENU_ITEM3,
       L.MENU_ITEM4, L.MENU_ITEM5, L.UNIT_AMT, V.SIGN * L.MENU_CNT, V.SIGN * L.SALE_AMT, V.STAT, '1004', V.CO_RSV, 1,
       L.TASK_DATE, V.CO_SEQ, '1004', L.RSV_NO, 1, L.TASK_DATE, 2, '90003', '90003'
  FROM DC020MS L,
       (VALUES ('9940000009', 12, -1, 'XS', '9940000010', 11), ('9940000010', 11, 1, 'XR', '9940000009', 2))
       AS V (RSV_NO, SEQ, SIGN, STAT, CO_RSV, CO_SEQ)
 WHERE L.UPJANG_CODE = '1004' AND L.RSV_NO = '9940000009' AND L.SEQ_NO = 2
ON CONFLICT DO NOTHING;

-- The restaurant's bills posted to two rooms.
INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, RAISE_UPJANG_CODE, POS_NO,
                     BILL_NO, DEFERED_AMT, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + LEAST(S.IN_DAY, -1), 'YYYYMMDD'), 1, 'F0001', 25000, '3001', '01',
       '30010' || S.N, 25000, 'N', '90003', '90003'
  FROM T_SALESINQ S WHERE S.N IN (3, 9)
ON CONFLICT DO NOTHING;

-- Deposits: room deposits in cash and one by card (a reservation's own deposit is not a
-- folio line until it is carried to the stay, under its own pay code and backing).
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1,
                     DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO, U_DATE)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + S.IN_DAY, 'YYYYMMDD'), 1, V.KIND, V.CODE, V.AMT,
       CASE WHEN V.CODE = '120' THEN 930000 + S.N END, '40', 'N', '90003',
       '90003', (S.T + S.IN_DAY) + MAKE_INTERVAL(hours => S.IN_HOUR, mins => 20)
  FROM T_SALESINQ S
  JOIN (VALUES (2, '21', '110', 50000), (9, '21', '120', 100000), (10, '21', '110', 50000))
       AS V (N, KIND, CODE, AMT) ON V.N = S.N
ON CONFLICT DO NOTHING;

-- An amount of 류하나's moved onto 문태양's folio: an amount transfer (raise kind 11, pay
-- code 900), each half naming the other.
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, DONG_GUBUN,
                     ITEM_STAT, CO_UPJANG_CODE, CO_RSV_NO, CO_MANAGE_NO, CO_TASK_DATE, CO_SEQ_NO, I_EMP_NO, U_EMP_NO)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T - 1, 'YYYYMMDD'), 2, '11', '900', V.AMT, '40', 'N',
       '1004', O.RSV_NO, 1, TO_CHAR(S.T - 1, 'YYYYMMDD'), 2, '90003', '90003'
  FROM T_SALESINQ S JOIN (VALUES (11, 20000, 12), (12, -20000, 11)) AS V (N, AMT, OTHER) ON V.N = S.N
  JOIN T_SALESINQ O ON O.N = V.OTHER
ON CONFLICT DO NOTHING;

-- Each departure settled on its check-out day, one pay code each; 서진우 and 배준호 were
-- refunded part of a cash payment.
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1,
                     REFERENCE, DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO, U_DATE)
SELECT '1004', S.RSV_NO, 1, TO_CHAR(S.T + S.OUT_DAY, 'YYYYMMDD'), 10 + V.K, '30', V.CODE,
       CASE WHEN V.K = 0
            THEN FN_DC020MS_01('1004', S.RSV_NO, '1') + FN_DC040MS_01('1004', S.RSV_NO, '1')
                 - FN_DC030MS_01('1004', S.RSV_NO, '1') - V.REFUND
            ELSE V.REFUND END,
       CASE WHEN V.CODE IN ('120', '140', '160') THEN 930000 + S.N END, V.REF, '40', 'N', '90003', '90003',
       (S.T + S.OUT_DAY) + MAKE_INTERVAL(hours => S.OUT_HOUR, mins => S.N * 5 - 2)
  FROM T_SALESINQ S
  JOIN (VALUES (1, 0, '110', -2000, NULL), (1, 1, '320', -2000, NULL), (2, 0, '120', 0, NULL),
               (3, 0, '140', 0, '0317-01'), (4, 0, '150', 0, '5130000004'), (5, 0, '160', 0, NULL),
               (6, 0, '170', 0, NULL), (7, 0, '120', 0, NULL), (8, 0, '110', -5000, '1642-0000-0008'),
               (8, 1, '310', -5000, NULL))
       AS V (N, K, CODE, REFUND, REF) ON V.N = S.N
ON CONFLICT DO NOTHING;

-- The card approvals of the card settlements, the locker charged and the gift voucher taken.
-- Each approval names its company as the approval brought it (the card settlements list
-- that name), here the house's name of its code.
INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, SALE_YN, CARD_COMPANY_CODE, CARD_COMPANY_NAME, TRACK_TWO,
                     AGREE_NO, SALE_AMT)
SELECT P.TASK_DATE, '1004', '01', P.SEQ_NO1, 'Y', C.DETAIL, C.DETAIL_NAME,
       '5310-****-****-' || LPAD(CAST(P.SEQ_NO1 % 10000 AS TEXT), 4, '0'),
       LPAD(CAST(P.SEQ_NO1 AS TEXT), 8, '0'), P.PAY_AMT
  FROM DC030MS P
  JOIN ZX010MS C ON C.HEAD = 'Z0021' AND C.DETAIL = '0' || (P.SEQ_NO1 % 3 + 1)
 WHERE P.UPJANG_CODE = '1004' AND P.RSV_NO LIKE '99400000%' AND P.PAY_CODE = '120' AND P.SEQ_NO1 IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT, I_EMP_NO, U_EMP_NO)
SELECT P.TASK_DATE, '1004', '01', P.SEQ_NO1, P.PAY_AMT, '90003', '90003'
  FROM DC030MS P
 WHERE P.UPJANG_CODE = '1004' AND P.RSV_NO LIKE '99400000%' AND P.PAY_CODE = '140' AND P.SEQ_NO1 IS NOT NULL
ON CONFLICT DO NOTHING;
-- the golf front's charge of the locker the settlement paid, as the locker page leaves it
INSERT INTO HA090MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, SALE_AMT)
SELECT P.TASK_DATE, SPLIT_PART(P.REFERENCE, '-', 1), SPLIT_PART(P.REFERENCE, '-', 2), P.PAY_AMT
  FROM DC030MS P
 WHERE P.UPJANG_CODE = '1004' AND P.RSV_NO LIKE '99400000%' AND P.PAY_CODE = '140'
ON CONFLICT DO NOTHING;
INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT, BILL_NO, SALE_YN, PUB_KIND, PUB_NO)
SELECT P.TASK_DATE, '1004', '01', P.SEQ_NO1, P.PAY_AMT, A.ROOM_NO, 'Y', '01', 'GV-' || P.SEQ_NO1
  FROM DC030MS P JOIN DA010MS A ON A.UPJANG_CODE = P.UPJANG_CODE AND A.RSV_NO = P.RSV_NO AND A.MANAGE_NO = P.MANAGE_NO
 WHERE P.UPJANG_CODE = '1004' AND P.RSV_NO LIKE '99400000%' AND P.PAY_CODE = '160' AND P.SEQ_NO1 IS NOT NULL
ON CONFLICT DO NOTHING;
