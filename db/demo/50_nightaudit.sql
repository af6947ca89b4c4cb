-- Every night of the guests in house carries a rate, so the night audit of the demo day
-- can post the room charges: stays seeded without rates get the place's plain rate.
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_ITEM1, STANDARD_AMT, UNIT_AMT)
SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, TO_CHAR(D, 'YYYYMMDD'), 'S1', 120000, 120000
  FROM DA010MS S,
       generate_series(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'), TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') AS D
 WHERE S.OUT_YN = 'N' AND S.MANAGE_NO > 0
ON CONFLICT DO NOTHING;
