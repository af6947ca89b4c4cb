-- The nights of the stays in house as a check-in leaves them in the room blocks: one row
-- per room and night, state 'F' (in house), the stay's first night to its last, the
-- guest's name. The housekeeping board reads a room's current stay from them. Rooms
-- shared by several registrations take the first one's name.
INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME, REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT DISTINCT ON (N.NIGHT, S.ROOM_NO)
       N.NIGHT, S.ROOM_NO, S.UPJANG_CODE, S.RSV_NO, 'F', S.CHECKIN_DATE,
       TO_CHAR(TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), S.GUEST_NAME, S.GUEST_NAME, '90001', '90001'
  FROM DA010MS S
  JOIN DZ020MS R ON R.UPJANG_CODE = S.UPJANG_CODE AND R.ROOM_NO = S.ROOM_NO
  CROSS JOIN LATERAL (SELECT TO_CHAR(D, 'YYYYMMDD') AS NIGHT
                        FROM generate_series(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'),
                                             TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D) N
 WHERE S.OUT_YN = 'N' AND S.CHECKOUT_DATE > S.CHECKIN_DATE
 ORDER BY N.NIGHT, S.ROOM_NO, S.RSV_NO, S.MANAGE_NO
ON CONFLICT DO NOTHING;
