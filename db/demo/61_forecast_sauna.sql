-- The forecast's next month and the sauna's report. The family hotel's reservations of
-- the month after the business date get their nightly rates, so that the two-month
-- forecast shows expected revenue in both months; and a week of the sauna's days
-- (DE060MS as the day close writes them) well before the month the suites count in.

INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT, STANDARD_AMT)
SELECT C.RSV_NO, TO_CHAR(N.D, 'YYYYMMDD'),
       CASE WHEN EXTRACT(ISODOW FROM N.D) IN (5, 6) THEN 220000 ELSE 180000 END * C.ROOM_CNT,
       CASE WHEN EXTRACT(ISODOW FROM N.D) IN (5, 6) THEN 220000 ELSE 180000 END * C.ROOM_CNT
  FROM CA010MS C
  JOIN DZ010MS B ON B.UPJANG_CODE = C.UPJANG_CODE
  CROSS JOIN LATERAL generate_series(TO_DATE(C.CHECKIN_DATE, 'YYYYMMDD'),
                                     TO_DATE(C.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') AS N (D)
 WHERE C.UPJANG_CODE = '1002'
   AND C.STATUS_CODE IN ('R', 'U')
   AND DATE_TRUNC('month', N.D) = DATE_TRUNC('month', TO_DATE(B.TASK_DATE, 'YYYYMMDD')) + INTERVAL '1 month'
   AND NOT EXISTS (SELECT 1 FROM CA011DT R WHERE R.RSV_NO = C.RSV_NO)
ON CONFLICT (RSV_NO, USE_DATE) DO NOTHING;

-- the sauna's divisions and subdivisions, as its menus file them
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('DE003', '10', 'SAUNA'), ('DE003', '20', 'SPA'),
    ('DE004', '10', 'GENERAL'), ('DE004', '20', 'MEMBER'), ('DE004', '30', 'PACKAGE')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- the sauna (division 10 sauna, 20 spa; subdivision; 1 adult, 2 child), 34 to 40 days back,
-- on the lines the sauna report's suite lists (its year to date reaches these days)
INSERT INTO DE060MS (TASK_DATE, GUBUN1, GUBUN2, DAESO_CODE, GUESTS, NET_AMT)
SELECT TO_CHAR(TO_DATE(B.TASK_DATE, 'YYYYMMDD') - N.K, 'YYYYMMDD'), L.G1, L.G2, L.DAESO,
       L.GUESTS + N.K % 5, (L.GUESTS + N.K % 5) * L.PRICE
  FROM DZ010MS B
 CROSS JOIN generate_series(34, 40) AS N (K)
 CROSS JOIN (VALUES ('10', '10', '1', 30, 9000), ('10', '10', '2', 12, 5000), ('10', '20', '1', 8, 15000),
                    ('20', '30', '1', 14, 12000))
       AS L (G1, G2, DAESO, GUESTS, PRICE)
 WHERE B.UPJANG_CODE = '1002'
ON CONFLICT (TASK_DATE, GUBUN1, GUBUN2, DAESO_CODE) DO NOTHING;
