-- The telephone site's tariffs, and wake-up calls of the in-house rooms of 아펜호텔 on
-- the business date: some already sent by the link, some still queued. A day of rated
-- calls is written by the link simulator (tools/run-demo).
INSERT INTO SMDRCORP (SAUPJANGCD, CODE, NAME, GUBUN, TAX, ZONE, I_EMP_NO, U_EMP_NO) VALUES
    ('01', '001', '한국통신', '1', 30, 10, '90001', '90001'),
    ('01', '002', '데이콤', '3', 30, 20, '90001', '90001')
ON CONFLICT DO NOTHING;
INSERT INTO SMDRJIYUK (SAUPJANGCD, CODE, GUBUN, NAME, ZONE, I_EMP_NO, U_EMP_NO) VALUES
    ('01', '02', '2', '서울', 2, '90001', '90001'),
    ('01', '031', '2', '경기', 2, '90001', '90001'),
    ('01', '033', '2', '강원', 1, '90001', '90001'),
    ('01', '051', '2', '부산', 3, '90001', '90001'),
    ('01', '010', '4', '이동전화', 5, '90001', '90001'),
    ('01', '001', '3', '국제', 9, '90001', '90001'),
    ('01', '1', '1', '시내', 0, '90001', '90001')
ON CONFLICT DO NOTHING;
INSERT INTO SMDRDOSU (SAUPJANGCD, CORPCODE, ZONE, DC, SEC, AMT, I_EMP_NO, U_EMP_NO)
SELECT '01', '001', Z, K.DC, K.SEC, ROUND(K.AMT * (1 + Z / 5.0), 2), '90001', '90001'
  FROM (VALUES (0), (1), (2), (3), (5), (9), (10)) AS V (Z),
       (VALUES ('1', 60, 70.0), ('2', 60, 50.0), ('3', 90, 40.0)) AS K (DC, SEC, AMT)
ON CONFLICT DO NOTHING;
INSERT INTO SMDRTIME (SAUPJANGCD, CODE, NORMAL, WEEKEND, HOLIDAY, I_EMP_NO, U_EMP_NO)
SELECT '01', LPAD(CAST(H AS TEXT), 2, '0'),
       CASE WHEN H BETWEEN 8 AND 20 THEN '1' WHEN H BETWEEN 21 AND 23 THEN '2' ELSE '3' END,
       CASE WHEN H BETWEEN 8 AND 20 THEN '2' ELSE '3' END, '3', '90001', '90001'
  FROM GENERATE_SERIES(0, 23) H
ON CONFLICT DO NOTHING;

INSERT INTO DF910MS (TASK_DATE, TASK_GUBUN, SEQ, UPJANG_CODE, RSV_NO, MANAGE_NO, DATA, TRANS_STATUS,
                     I_EMP_NO, U_EMP_NO)
SELECT P.TASK_DATE, '3', V.SEQ, '1001', V.RSV_NO, V.MANAGE_NO, 'WAKEUP ' || V.ROOM_NO || ' AT ' || V.CALL_TIME,
       V.SENT, '90002', '90002'
  FROM (VALUES (1, 'R100000001', 1, '60201', '0630', 'Y'),
               (2, 'R100000003', 1, '60302', '0700', 'Y'),
               (3, 'R100000003', 2, '60303', '0700', 'N'),
               (4, 'R100000002', 1, '60405', '0545', 'N'))
       AS V (SEQ, RSV_NO, MANAGE_NO, ROOM_NO, CALL_TIME, SENT),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
