-- Last month's nights, as the day close would have recorded them, so the stay counts
-- per building (DBS200) and the period summary (DBS210) show something: departed stays
-- in every village and hotel (one complimentary, one house use), their nights in
-- DA030SS, the rooms sold per building and guest type in DE030MS, and a defective room.
-- Everything lies in the first eighteen days of the month before the business date of
-- 가족호텔, out of reach of the forecast, which is counted from ten days back.
CREATE TEMP TABLE DEMO_STAYFACTS AS
SELECT V.UPJANG_CODE, V.RSV_NO, V.ROOM_NO, V.GUEST_NAME, V.GUEST_TYPE, R.ROOM_TYPE,
       TO_CHAR(M.FIRST_DAY + V.FROM_DAY, 'YYYYMMDD') AS CHECKIN_DATE,
       TO_CHAR(M.FIRST_DAY + V.TO_DAY, 'YYYYMMDD') AS CHECKOUT_DATE
  FROM (VALUES ('1002', '9900094401', '01101', '남누리', '201',  2,  5),
               ('1002', '9900094402', '01102', '북누리', '201',  3,  4),
               ('1002', '9900094403', '03101', '동누리', '102',  9, 12),
               ('1002', '9900094404', '06202', '서누리', '900', 14, 16),
               ('1002', '9900094405', '07101', '강여울', '201',  2,  6),
               ('1002', '9900094406', '09102', '산여울', '910',  5,  7),
               ('1002', '9900094407', '13201', '들여울', '201', 15, 17),
               ('1003', '9900094408', '30101', '한손님', '201',  4,  6),
               ('1004', '9900094409', '40101', '유손님', '201', 10, 11),
               ('1001', '9900094410', '60205', '아손님', '201', 12, 15),
               -- arrived and left the same day: no night
               ('1002', '9900094411', '01103', '당일객', '201',  8,  8))
       AS V (UPJANG_CODE, RSV_NO, ROOM_NO, GUEST_NAME, GUEST_TYPE, FROM_DAY, TO_DAY),
       (SELECT (DATE_TRUNC('month', TO_DATE(TASK_DATE, 'YYYYMMDD')) - INTERVAL '1 month')::DATE AS FIRST_DAY
          FROM DZ010MS WHERE UPJANG_CODE = '1002') M,
       DZ020MS R
 WHERE R.ROOM_NO = V.ROOM_NO;

INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, GUEST_TYPE, CHECKIN_DATE,
                     CHECKOUT_DATE, OUT_YN, MAIN_YN, SECRET_YN)
SELECT UPJANG_CODE, RSV_NO, 1, ROOM_NO, GUEST_NAME, ROOM_TYPE, GUEST_TYPE, CHECKIN_DATE, CHECKOUT_DATE, 'Y', 'N', 'N'
  FROM DEMO_STAYFACTS
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

INSERT INTO DA030SS (TASK_DATE, UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, DONG_GUBUN, ROOMS)
SELECT TO_CHAR(D, 'YYYYMMDD'), S.UPJANG_CODE, S.RSV_NO, 1, S.ROOM_NO, SUBSTR(S.ROOM_NO, 1, 2), 1
  FROM DEMO_STAYFACTS S,
       generate_series(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'), TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D
ON CONFLICT (TASK_DATE, UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

INSERT INTO DE030MS (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, GUEST_TYPE, ROOMS, GUESTS)
SELECT A.TASK_DATE, A.UPJANG_CODE, A.DONG_GUBUN, S.ROOM_TYPE, S.GUEST_TYPE, SUM(A.ROOMS), 2 * SUM(A.ROOMS)
  FROM DA030SS A JOIN DEMO_STAYFACTS S ON S.UPJANG_CODE = A.UPJANG_CODE AND S.RSV_NO = A.RSV_NO
 GROUP BY A.TASK_DATE, A.UPJANG_CODE, A.DONG_GUBUN, S.ROOM_TYPE, S.GUEST_TYPE
ON CONFLICT (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE, GUEST_TYPE, MARKET_SEGMENT, NATION_CODE)
DO NOTHING;

-- 여울마을 08동's 08101 out of order from the 3rd to the 5th (back on the 6th: three days)
INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE, BROKEN_GUBUN, BROKEN_STATE,
                     BROKEN_REMARKS, I_EMP_NO, U_EMP_NO)
SELECT TO_CHAR(M.FIRST_DAY + 2, 'YYYYMMDD'), '08101', 1, TO_CHAR(M.FIRST_DAY + 2, 'YYYYMMDD'),
       TO_CHAR(M.FIRST_DAY + 4, 'YYYYMMDD'), '1200', '1', '3', '보일러 수리', '90005', '90005'
  FROM (SELECT (DATE_TRUNC('month', TO_DATE(TASK_DATE, 'YYYYMMDD')) - INTERVAL '1 month')::DATE AS FIRST_DAY
          FROM DZ010MS WHERE UPJANG_CODE = '1002') M
ON CONFLICT (TASK_DATE, ROOM_NO, SEQ_NO) DO NOTHING;

DROP TABLE DEMO_STAYFACTS;
