-- Inventory holds of 아펜호텔 for the Room Inventory screen (DAI050): a room under repair
-- from two days before the business date, and one held for an event later in the week.
INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, REMARKS, CANCEL_YN,
                     I_EMP_NO, U_EMP_NO)
SELECT A.UPJANG_CODE, TO_CHAR(TO_DATE(A.TASK_DATE, 'YYYYMMDD') - 2, 'YYYYMMDD'), H.SEQ_NO, H.ROOM_NO,
       TO_CHAR(TO_DATE(A.TASK_DATE, 'YYYYMMDD') + H.FROM_DAYS, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(A.TASK_DATE, 'YYYYMMDD') + H.TO_DAYS, 'YYYYMMDD'), H.REMARKS, 'N', '90002', '90002'
  FROM DZ010MS A,
       (VALUES (1, '60709', -2, 3, '욕실 타일 보수'),
               (2, '60508', 4, 6, '웨딩 행사 객실 확보'))
       AS H (SEQ_NO, ROOM_NO, FROM_DAYS, TO_DAYS, REMARKS)
 WHERE A.UPJANG_CODE = '1001'
ON CONFLICT (UPJANG_CODE, TASK_DATE, SEQ_NO) DO NOTHING;
