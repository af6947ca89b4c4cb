-- The rooms of the stays in house take their state on the business date as the desk's own
-- writers give it (FN_DZ020MS_STAY_STAT): due out on the departure day, in house before
-- it. The files before this one write their stays' rooms as in house.
UPDATE DZ020MS R
   SET ROOM_STAT = FN_DZ020MS_STAY_STAT(S.CHECKOUT_DATE, P.TASK_DATE)
  FROM (SELECT UPJANG_CODE, ROOM_NO, MIN(CHECKOUT_DATE) AS CHECKOUT_DATE FROM DA010MS
         WHERE OUT_YN = 'N' AND MANAGE_NO > 0 GROUP BY UPJANG_CODE, ROOM_NO) S, DZ010MS P
 WHERE R.UPJANG_CODE = S.UPJANG_CODE AND R.ROOM_NO = S.ROOM_NO AND P.UPJANG_CODE = R.UPJANG_CODE
   AND R.ROOM_STAT IN ('F', 'E')
   AND R.ROOM_STAT IS DISTINCT FROM FN_DZ020MS_STAY_STAT(S.CHECKOUT_DATE, P.TASK_DATE);
