-- Every stay in house at every place has its nightly rate for each night it stays (a
-- day-use stay for its one day), so the night audit's room-charge posting goes through
-- wherever the demo is tried. Nights an earlier file priced keep their rate; the others
-- take the place's list price of the room type for general guests in the low season, or
-- 100,000 where the place keeps no price list, and a night already posted its charge. Suites that measure a stay without a rate
-- take its rate away in their own fixture.
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT, HALIN_RATE,
                     I_EMP_NO, U_EMP_NO)
SELECT A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, TO_CHAR(D, 'YYYYMMDD'), 'D1001', COALESCE(C.AMT, P.AMT),
       COALESCE(C.AMT, P.AMT), 0, '90002', '90002'
  FROM DA010MS A
 CROSS JOIN LATERAL (SELECT COALESCE((SELECT MIN(J.UNIT_AMT) FROM JB010MS J
                                       WHERE J.UPJANG_CODE = A.UPJANG_CODE AND J.MENU_CODE = 'D1001'
                                         AND J.MENU_ITEM1 = 'S1' AND J.MENU_ITEM2 = '402'
                                         AND J.MENU_ITEM3 = A.ROOM_TYPE), 100000) AS AMT) P
 CROSS JOIN LATERAL generate_series(TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD'),
                                    GREATEST(TO_DATE(A.CHECKOUT_DATE, 'YYYYMMDD') - 1,
                                             TO_DATE(A.CHECKIN_DATE, 'YYYYMMDD')),
                                    INTERVAL '1 day') D
 -- a night an earlier file posted is at the rate it was charged
 LEFT JOIN LATERAL (SELECT MIN(L.SALE_AMT) AS AMT FROM DC020MS L
                     WHERE L.UPJANG_CODE = A.UPJANG_CODE AND L.RSV_NO = A.RSV_NO AND L.MANAGE_NO = A.MANAGE_NO
                       AND L.TASK_DATE = TO_CHAR(D, 'YYYYMMDD') AND L.MENU_CODE = 'D1001' AND L.AUTO_RAISE_YN = 'Y'
                       AND L.ITEM_STAT = 'N') C ON TRUE
 WHERE A.OUT_YN = 'N'
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE) DO NOTHING;
