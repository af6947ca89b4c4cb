-- Uniforms and laundry at 유스호스텔 (1004, building 40): summer and winter uniforms issued
-- to the housekeeping staff a month ago and some returned since, two worn-out uniforms
-- disposed of, and a month of linen sent to the laundry every day and collected back the
-- day after (a few pieces still out).

INSERT INTO DI010MS (UPJANG_CODE, TASK_DATE, RECEIVE_EMP_NO, UNIFORM_CODE, UNIFORM_INOUT, SEQ_NO, UNIFORM_CNT, REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT '1004', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - V.DAYS, 'YYYYMMDD'), V.EMP, V.UNIFORM, V.INOUT, 1, V.CNT,
       V.REMARKS, '90005', '90005'
  FROM DZ010MS P
  JOIN (VALUES (30, '90005', '0001', '1', 2, '입사 지급'),
               (30, '90005', '0002', '1', 1, NULL),
               (30, '90008', '0001', '1', 2, '입사 지급'),
               (12, '90008', '0001', '2', 1, '사이즈 교환'),
               (11, '90008', '0001', '1', 1, '사이즈 교환'),
               (3,  '90005', '0002', '2', 1, '하절기 회수')) V(DAYS, EMP, UNIFORM, INOUT, CNT, REMARKS) ON TRUE
 WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

INSERT INTO DI020MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, UNIFORM_CODE, SEQ_NO, UNIFORM_CNT, REMARKS, I_EMP_NO, U_EMP_NO)
SELECT '1004', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 12, 'YYYYMMDD'), '40', '0001', 1, 2, '변색 폐기', '90005', '90005'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- sent ('1') each day with the amount at the item's price, collected ('2') the next day
-- short of one sheet every fifth day
INSERT INTO DJ010MS (UPJANG_CODE, TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO,
                     FIXTURE_CNT, LAUNDRY_AMT, REMARKS, I_EMP_NO, U_EMP_NO)
SELECT '1004', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - D.N + M.SHIFT, 'YYYYMMDD'), '40', M.KIND, '11', I.CODE, 1,
       I.CNT - CASE WHEN M.KIND = '2' AND I.CODE = '0003' AND D.N % 5 = 0 THEN 1 ELSE 0 END,
       CASE WHEN M.KIND = '1' THEN I.CNT * I.PRICE ELSE 0 END, NULL, '90005', '90005'
  FROM DZ010MS P
  CROSS JOIN generate_series(2, 31) AS D(N)
  CROSS JOIN (VALUES ('0001', 12, 4000), ('0002', 20, 2000), ('0003', 8, 9000)) I(CODE, CNT, PRICE)
  CROSS JOIN (VALUES ('1', 0), ('2', 1)) M(KIND, SHIFT)
 WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;
