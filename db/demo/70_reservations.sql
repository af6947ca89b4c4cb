-- Every registration the demo's files wrote by hand reads as the check-in leaves one: a
-- check-in type (the walk-in 워크인 of 30202 a walk-in, every other stay arrived on its
-- reserved day), and a reservation row for every stay that is no walk-in, its rooms all
-- registered (or cancelled with the reservation), so the inquiries that start from the
-- reservations (the history, the complimentary and house-use list) find the stays.
UPDATE DA010MS SET CHECKIN_TYPE = CASE WHEN RSV_NO = '9900080003' THEN '3' ELSE '1' END
 WHERE NULLIF(TRIM(CHECKIN_TYPE), '') IS NULL;

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, RSV_NAME, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS,
                     ROOM_CNT, CHECKIN_ROOM_CNT, GUEST_TYPE, ROOM_TYPE, ROOM_VIEW, RSV_GUBUN, STATUS_CODE,
                     MARKET_SEGMENT, MARKET_SEGMENT_SE, RATE_TYPE, NATION_CODE, VIP_YN, TAX_YN, I_EMP_NO, U_EMP_NO)
SELECT F.RSV_NO, F.UPJANG_CODE, NULLIF(F.MEMBER_NO, ''), F.GUEST_NAME, F.GUEST_NAME, G.CHECKIN_DATE,
       G.CHECKOUT_DATE, GREATEST(TO_DATE(G.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(G.CHECKIN_DATE, 'YYYYMMDD'), 1),
       G.ROOMS, G.ROOMS, F.GUEST_TYPE, F.ROOM_TYPE, F.ROOM_VIEW, F.RSV_GUBUN, 'I', F.MARKET_SEGMENT,
       F.MARKET_SEGMENT_SE, F.RATE_TYPE, COALESCE(NULLIF(F.NATION_CODE, ''), 'KR'), COALESCE(F.VIP_YN, 'N'),
       COALESCE(F.TAX_YN, 'Y'), '90002', '90002'
  FROM (SELECT RSV_NO, MIN(CHECKIN_DATE) AS CHECKIN_DATE,
               MAX(COALESCE(NULLIF(ORI_CHECKOUT_DATE, ''), CHECKOUT_DATE)) AS CHECKOUT_DATE, COUNT(*) AS ROOMS
          FROM DA010MS
         WHERE CHECKIN_TYPE <> '3' AND OUT_YN <> 'C'
         GROUP BY RSV_NO) G
  JOIN LATERAL (SELECT * FROM DA010MS S WHERE S.RSV_NO = G.RSV_NO AND S.OUT_YN <> 'C'
                 ORDER BY S.MANAGE_NO LIMIT 1) F ON TRUE
 WHERE NOT EXISTS (SELECT 1 FROM CA010MS C WHERE C.RSV_NO = G.RSV_NO)
ON CONFLICT (RSV_NO) DO NOTHING;

-- A reservation counts the rooms registered under it, as every check-in counts its own;
-- once all are in it is in house.
UPDATE CA010MS C
   SET CHECKIN_ROOM_CNT = R.ROOMS, ROOM_CNT = GREATEST(C.ROOM_CNT, R.ROOMS),
       STATUS_CODE = CASE WHEN R.ROOMS >= C.ROOM_CNT THEN 'I' ELSE COALESCE(NULLIF(C.STATUS_CODE, 'N'), 'R') END
  FROM (SELECT RSV_NO, COUNT(*) AS ROOMS FROM DA010MS WHERE OUT_YN <> 'C' GROUP BY RSV_NO) R
 WHERE R.RSV_NO = C.RSV_NO AND C.CHECKIN_ROOM_CNT < R.ROOMS AND NVL(C.STATUS_CODE, ' ') <> 'C';
