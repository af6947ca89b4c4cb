-- This morning's cleaning at 가족호텔 (1002), so that the per-building count of the day
-- shows both villages: make-ups by two maids and the board's changes with their kinds.
-- Only the housekeeping screens read these tables; dates follow the place's business date.
INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT, REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT '1002', P.TASK_DATE, V.MAID, R.ROOM_NO, 1, V.S, V.E, V.STAT, V.REMARKS, '90005', '90005'
  FROM DZ010MS P
  JOIN (VALUES ('0001', '01101', '0900', '0930', 'V', '퇴실 정비'), ('0001', '01102', '0935', '1000', 'F', '재실 정비'),
               ('0001', '02201', '1010', '1045', 'V', NULL), ('0002', '04101', '0900', '0940', 'F', NULL),
               ('0002', '07102', '1000', '1030', 'V', '퇴실 정비'), ('0002', '09201', '1040', '1100', 'F', NULL))
       V(MAID, ROOM, S, E, STAT, REMARKS) ON TRUE
  JOIN DZ020MS R ON R.UPJANG_CODE = '1002' AND R.ROOM_NO = V.ROOM
 WHERE P.UPJANG_CODE = '1002'
ON CONFLICT DO NOTHING;

INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE, MAID_NO,
                     I_EMP_NO, U_EMP_NO)
SELECT '1002', P.TASK_DATE, R.ROOM_NO, 1, R.ROOM_TYPE, V.STAT, 'C', V.KIND, '90005', '90005', '90005'
  FROM DZ010MS P
  JOIN (VALUES ('03102', 'V', '퇴실청소'), ('05201', 'F', '재실청소'), ('08101', 'F', '재실청소'),
               ('11202', 'V', '퇴실청소'), ('06101', 'V', '해당없음')) V(ROOM, STAT, KIND) ON TRUE
  JOIN DZ020MS R ON R.UPJANG_CODE = '1002' AND R.ROOM_NO = V.ROOM
 WHERE P.UPJANG_CODE = '1002'
ON CONFLICT DO NOTHING;
