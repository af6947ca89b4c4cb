-- A month of room stock at 가족호텔 (1002): every day of the thirty before the business
-- date the maids 최정숙 and 정옥순 change towels, sheets and amenities in a few rooms of
-- the first buildings, and now and then a towel is lost, a sheet torn or a worn one
-- disposed of. Items are those of 13_masters.sql.

INSERT INTO DH010MS (UPJANG_CODE, TASK_DATE, ROOM_NO, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, FIXTURE_CNT, MAID_NO,
                     I_EMP_NO, U_EMP_NO)
SELECT '1002', TO_CHAR(pg_catalog.to_date(P.TASK_DATE, 'YYYYMMDD') - D.N, 'YYYYMMDD'),
       LPAD((1 + (D.N + R.K) % 4)::TEXT, 2, '0') || (1 + R.K % 2) || LPAD((1 + (D.N * 7 + R.K) % 3)::TEXT, 2, '0'),
       I.GUBUN, I.CODE, 1, I.CNT + (D.N + R.K) % 2, CASE WHEN (D.N + R.K) % 2 = 0 THEN '0001' ELSE '0002' END,
       '90005', '90005'
  FROM DZ010MS P,
       generate_series(1, 30) AS D (N),
       generate_series(0, 2) AS R (K),
       (VALUES ('11', '0001', 2), ('11', '0002', 2), ('11', '0003', 1), ('12', '0001', 2), ('12', '0002', 1))
           AS I (GUBUN, CODE, CNT)
 WHERE P.UPJANG_CODE = '1002'
   -- not every item every time: sheets every other day, amenities on most days
   AND (I.CODE <> '0003' OR D.N % 2 = 0)
   AND (I.GUBUN <> '12' OR (D.N + R.K) % 3 <> 0)
ON CONFLICT DO NOTHING;

INSERT INTO DH020MS (UPJANG_CODE, TASK_DATE, LOSS_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO, DONG_GUBUN,
                     FIXTURE_CNT, INSERT_EMP_NO, REMARKS, I_EMP_NO, U_EMP_NO)
SELECT '1002', TO_CHAR(pg_catalog.to_date(P.TASK_DATE, 'YYYYMMDD') - V.N, 'YYYYMMDD'), V.LOSS, V.GUBUN, V.CODE, 1,
       V.DONG, V.CNT, '90005', V.REMARKS, '90005', '90005'
  FROM DZ010MS P,
       (VALUES (28, '02', '11', '0001', '01', 1, '퇴실 후 대형타월 분실'),
               (24, '01', '11', '0003', '02', 1, '침대시트 찢어짐'),
               (19, '03', '11', '0002', '01', 6, '낡은 소형타월 폐기'),
               (15, '02', '11', '0002', '03', 2, NULL),
               (11, '01', '12', '0002', '02', 3, '샴푸 용기 파손'),
               (6,  '03', '11', '0003', '04', 4, '얼룩 시트 폐기'),
               (2,  '02', '11', '0001', '01', 1, '수영장 반출 후 미반납'))
           AS V (N, LOSS, GUBUN, CODE, DONG, CNT, REMARKS)
 WHERE P.UPJANG_CODE = '1002'
ON CONFLICT DO NOTHING;
