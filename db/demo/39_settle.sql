-- Check-out settlement and its reversal at 유스호스텔 (1004), whose rooms no other demo
-- data uses: a party of three rooms due out on the business date with room charges, a
-- minibar charge, a restaurant bill posted to the main room, deposits and a payment; a
-- single stay due out tomorrow (an early departure); and a party of two that checked out
-- on the business date, to be reversed.

INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                     MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1)
VALUES ('1004', 'D1001', '0', '0', '0', '0', '0', 0, '객실료', '객실료', 'D1'),
       ('1004', 'D1007', '0', '0', '0', '0', '0', 0, '미니바', '미니바', 'D1')
ON CONFLICT DO NOTHING;

INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE,
                     ORI_CHECKOUT_DATE, OUT_YN, MASTER_NO, MAIN_YN, I_EMP_NO, U_EMP_NO)
SELECT '1004', V.RSV_NO, V.MANAGE_NO, V.ROOM_NO, V.GUEST_NAME, R.ROOM_TYPE,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.FROM_DAY, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.TO_DAY, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.TO_DAY, 'YYYYMMDD'),
       V.OUT_YN, V.MASTER_NO, V.MAIN_YN, '90002', '90002'
  FROM (VALUES ('R400000001', 1, '40101', '한가족', -2, 0, 'N', 'M400000001', 'Y'),
               ('R400000001', 2, '40102', '한둘째', -2, 0, 'N', 'M400000001', 'N'),
               ('R400000001', 3, '40103', '한셋째', -2, 0, 'N', 'M400000001', 'N'),
               ('R400000002', 1, '40104', '조기출', -1, 1, 'N', 'R400000002-1', 'N'),
               ('R400000003', 1, '40201', '나환원', -1, 0, 'Y', 'M400000002', 'Y'),
               ('R400000003', 2, '40202', '나동반', -1, 0, 'Y', 'M400000002', 'N'))
       AS V (RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, FROM_DAY, TO_DAY, OUT_YN, MASTER_NO, MAIN_YN),
       DZ010MS P, DZ020MS R
 WHERE P.UPJANG_CODE = '1004' AND R.ROOM_NO = V.ROOM_NO
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

INSERT INTO DA020MS (MASTER_NO, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO) VALUES
    ('M400000001', '1004', 'R400000001', 1, '40101'),
    ('M400000002', '1004', 'R400000003', 1, '40201')
ON CONFLICT (MASTER_NO) DO NOTHING;

-- In house: occupied; left today: waiting for cleaning.
UPDATE DZ020MS R
   SET ROOM_STAT = CASE S.OUT_YN WHEN 'N' THEN 'F' ELSE 'T' END,
       CLEAN_STAT = CASE S.OUT_YN WHEN 'N' THEN R.CLEAN_STAT ELSE 'D' END,
       CHECKIN_DATE = S.CHECKIN_DATE, CHECKOUT_DATE = S.CHECKOUT_DATE
  FROM DA010MS S
 WHERE S.UPJANG_CODE = '1004' AND S.ROOM_NO = R.ROOM_NO AND S.RSV_NO LIKE 'R40000000_'
   AND R.ROOM_STAT = 'V';

-- Room charges of each night, a minibar charge of the main room.
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,
                     MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, SALE_AMT, AUTO_RAISE_YN, I_EMP_NO, U_EMP_NO)
SELECT '1004', V.RSV_NO, V.MANAGE_NO, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.DAY, 'YYYYMMDD'), V.SEQ,
       V.MENU, '0', '0', '0', '0', '0', V.AMT, V.AMT, V.AUTO, V.EMP, V.EMP
  FROM (VALUES ('R400000001', 1, -2, 1, 'D1001', 60000, 'Y', '90004'),
               ('R400000001', 1, -1, 1, 'D1001', 60000, 'Y', '90004'),
               ('R400000001', 1, -1, 2, 'D1007', 8000, 'N', '90002'),
               ('R400000001', 2, -2, 1, 'D1001', 50000, 'Y', '90004'),
               ('R400000001', 2, -1, 1, 'D1001', 50000, 'Y', '90004'),
               ('R400000001', 3, -2, 1, 'D1001', 50000, 'Y', '90004'),
               ('R400000001', 3, -1, 1, 'D1001', 50000, 'Y', '90004'),
               ('R400000002', 1, -1, 1, 'D1001', 55000, 'Y', '90004'),
               ('R400000003', 1, -1, 1, 'D1001', 45000, 'Y', '90004'),
               ('R400000003', 2, -1, 1, 'D1001', 45000, 'Y', '90004'))
       AS V (RSV_NO, MANAGE_NO, DAY, SEQ, MENU, AMT, AUTO, EMP),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- A dinner at 레스토랑 라온 charged to the main room.
INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, RAISE_UPJANG_CODE,
                     POS_NO, BILL_NO, DEFERED_AMT, I_EMP_NO, U_EMP_NO)
SELECT '1004', 'R400000001', 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, 'F0001', 25000, '3001',
       '01', '0000456', 25000, '90002', '90002'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- Deposits at check-in (raise kind 21) and settlement payments (30). Balances: 40101
-- 53,000, 40102 0, 40103 40,000, 40104 0; the departed party 0.
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, I_EMP_NO,
                     U_EMP_NO)
SELECT '1004', V.RSV_NO, V.MANAGE_NO, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.DAY, 'YYYYMMDD'), V.SEQ,
       V.RAISE, '115', V.AMT, '90002', '90002'
  FROM (VALUES ('R400000001', 1, -2, 1, '21', 100000),
               ('R400000001', 2, -2, 1, '21', 100000),
               ('R400000001', 3, 0, 1, '30', 60000),
               ('R400000002', 1, 0, 1, '30', 55000),
               ('R400000003', 1, 0, 1, '30', 45000),
               ('R400000003', 2, 0, 1, '30', 45000))
       AS V (RSV_NO, MANAGE_NO, DAY, SEQ, RAISE, AMT),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- The departed party's bills and check-outs, as the settlement leaves them.
INSERT INTO DC011MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, CHARGE_AMT,
                     PAY_AMT, BALANCE_AMT, LINE_CNT, I_EMP_NO, U_EMP_NO)
SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, S.ROOM_NO, S.GUEST_NAME, S.CHECKIN_DATE, S.CHECKOUT_DATE, 45000, 45000,
       0, 2, '90003', '90003'
  FROM DA010MS S WHERE S.UPJANG_CODE = '1004' AND S.RSV_NO = 'R400000003'
ON CONFLICT DO NOTHING;
INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO, BEFORE_CHECKOUT_DATE,
                     MASTER_NO, I_EMP_NO, U_EMP_NO)
SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, 1, 'O', S.CHECKOUT_DATE, S.ROOM_NO, S.CHECKOUT_DATE, S.MASTER_NO,
       '90003', '90003'
  FROM DA010MS S WHERE S.UPJANG_CODE = '1004' AND S.RSV_NO = 'R400000003'
ON CONFLICT DO NOTHING;
