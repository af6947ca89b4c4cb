-- Nightly rates of the stays in house at 가족호텔 (김회원, 01103) and 한빛호텔 (한예약, 30201;
-- 워크인, 30202), one row per night of the stay, so the night audit's room-charge posting
-- of those places has a rate for every stay (47_inhouse_rates.sql prices the rest).
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT, HALIN_RATE,
                     I_EMP_NO, U_EMP_NO)
SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, TO_CHAR(TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') + N, 'YYYYMMDD'), 'D1001',
       V.AMT, V.AMT, 0, '90002', '90002'
  FROM (VALUES ('1002', '9900080004', 132000), ('1003', '9900080001', 99000), ('1003', '9900080003', 88000))
       AS V (UPJANG_CODE, RSV_NO, AMT),
       DA010MS A,
       GENERATE_SERIES(0, 30) N
 WHERE A.UPJANG_CODE = V.UPJANG_CODE AND A.RSV_NO = V.RSV_NO AND A.MANAGE_NO = 1 AND A.OUT_YN = 'N'
   AND TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD') + N < TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD')
ON CONFLICT DO NOTHING;
