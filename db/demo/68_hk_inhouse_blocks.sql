-- The stays in house carry their nights in the room blocks as the check-in writes them
-- (FN_DA100MS_STAY: state 'F', one row per room and night, the guest's name), here from
-- each stay's first night on. The housekeeping board reads a room's current stay from
-- them. Nights already written stay as they are.
SELECT FN_DA100MS_STAY(S.UPJANG_CODE, S.RSV_NO, S.ROOM_NO, MIN(S.CHECKIN_DATE), '90001', NULL)
  FROM DA010MS S
 WHERE S.OUT_YN = 'N'
 GROUP BY S.UPJANG_CODE, S.RSV_NO, S.ROOM_NO
 ORDER BY S.UPJANG_CODE, S.RSV_NO, S.ROOM_NO;
