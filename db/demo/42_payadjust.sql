-- Payment adjustment at 아펜호텔 (1001): two stays that left on the day before the
-- business date (a closed date: its night audit ended), in rooms 60601 and 60602, with
-- their room charges and the payments of their departure, to change the payment means of
-- (cash, credit) and then send the accounting transfer again. Reservation numbers
-- 99007001xx belong to this file alone.

INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE,
                     ORI_CHECKOUT_DATE, OUT_YN, GUEST_TYPE, PERSON_CNT, I_EMP_NO, U_EMP_NO)
SELECT '1001', V.RSV_NO, 1, V.ROOM_NO, V.GUEST_NAME, R.ROOM_TYPE,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.FROM_DAY, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'),
       'Y', '402', 2, '90002', '90002'
  FROM (VALUES ('9900700101', '60601', '조정일', -3), ('9900700102', '60602', '조정이', -2))
       AS V (RSV_NO, ROOM_NO, GUEST_NAME, FROM_DAY),
       DZ010MS P, DZ020MS R
 WHERE P.UPJANG_CODE = '1001' AND R.ROOM_NO = V.ROOM_NO
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

-- the room charge of each night
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, MENU_CNT, SALE_AMT,
                     NET_AMT, VAT_AMT, AUTO_RAISE_YN, DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT '1001', V.RSV_NO, 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.DAY, 'YYYYMMDD'), 1, 'D1001',
       V.AMT, 1, V.AMT, ROUND(V.AMT / 1.1), V.AMT - ROUND(V.AMT / 1.1), 'Y', '60', 'N', '90004', '90004'
  FROM (VALUES ('9900700101', -3, 110000), ('9900700101', -2, 110000), ('9900700102', -2, 165000))
       AS V (RSV_NO, DAY, AMT),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;

-- the payments of the departure day: 조정일 170,000 cash and 50,000 from the prepaid account
-- of 대한상사 (a means the adjustment leaves alone), 조정이 on the credit of (주)한빛여행사
-- (the prepaid account's use of that day beside its line)
INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT, I_EMP_NO, U_EMP_NO)
SELECT '5120000103', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, 50000, '90003', '90003'
  FROM DZ010MS P
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1,
                     REFERENCE, REMARKS, DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT '1001', V.RSV_NO, 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), V.SEQ_NO, '30', V.PAY_CODE,
       V.AMT, 0, V.REFERENCE, V.REMARKS, '60', 'N', '90003', '90003'
  FROM (VALUES ('9900700101', 1, '110', 170000, NULL, NULL),
               ('9900700101', 2, '430', 50000, '5120000103', NULL),
               ('9900700102', 1, '170', 165000, '5120000101', '[700102-1] 여행사 후불'))
       AS V (RSV_NO, SEQ_NO, PAY_CODE, AMT, REFERENCE, REMARKS),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
