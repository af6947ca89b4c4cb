-- A housekeeping morning at 유스호스텔 (1004): yesterday's board changes and make-ups by
-- the maid 임복순, two rooms left for cleaning this morning, a defect booked ahead for a
-- repair and a room's refurbishing in its history. The items and laundry prices are
-- those of 13_masters.sql and 40_folio.sql. Dates follow the place's business date.

-- two rooms left for cleaning
DO $$ BEGIN
    INSERT INTO DEMO_ONCE (ONCE_KEY) VALUES ('60_housekeeping: 40105 and 40106 left for cleaning') ON CONFLICT DO NOTHING;
    IF FOUND THEN
        UPDATE DZ020MS SET CLEAN_STAT = 'D' WHERE UPJANG_CODE = '1004' AND ROOM_NO IN ('40105', '40106');
    END IF;
END $$;

-- yesterday on the board: a departure and a stay-over cleaned, one without a kind
INSERT INTO DZ020MH (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, ROOM_TYPE, ROOM_STAT, CLEAN_STAT, CLEAN_TYPE, MAID_NO,
                     I_EMP_NO, U_EMP_NO)
SELECT '1004', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), R.ROOM_NO, 1, R.ROOM_TYPE, V.STAT, 'C',
       V.KIND, '90005', '90005', '90005'
  FROM DZ010MS P
  JOIN (VALUES ('40101', 'V', '퇴실청소'), ('40102', 'F', '재실청소'), ('40103', 'V', '해당없음')) V(ROOM, STAT, KIND)
    ON TRUE
  JOIN DZ020MS R ON R.ROOM_NO = V.ROOM
 WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- yesterday's make-ups
INSERT INTO DG020MS (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO, START_TIME, END_TIME, ROOM_STAT, REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT '1004', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), '0001', V.ROOM, 1, V.S, V.E, V.STAT,
       V.REMARKS, '90005', '90005'
  FROM DZ010MS P
  JOIN (VALUES ('40101', '0930', '1010', 'V', '퇴실 정비'), ('40102', '1020', '1045', 'F', '재실 정비'),
               ('40104', '2340', '0020', 'V', '늦은 퇴실')) V(ROOM, S, E, STAT, REMARKS) ON TRUE
 WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- a boiler repair booked ahead: the room is out of order those two days
INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE, BROKEN_GUBUN, BROKEN_STATE,
                     BROKEN_REMARKS, I_EMP_NO, U_EMP_NO)
SELECT P.TASK_DATE, '40211', 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 10, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 11, 'YYYYMMDD'), '1200', '1', '1', '보일러 배관 교체', '90005', '90005'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- the room's history: new wallpaper last month
INSERT INTO DG060MS (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO, JOB_GUBUN, TASK_FROM, TASK_TO, JOB_AMT, JOB_REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT '1004', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 30, 'YYYYMMDD'), '40110', 1, '01',
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 30, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 28, 'YYYYMMDD'), 850000, '전체 도배', '90005', '90005'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1004'
ON CONFLICT DO NOTHING;

-- the masters at the second place (1002), away from the front desk's lists: a laundry
-- price split as the laundry menu splits
INSERT INTO DZ060MS (UPJANG_CODE, LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT,
                     PRIORITY, USE_YN)
VALUES ('1002', '02', '01', '0003', 12100, 10000, 1100, 1000, '10', 'Y')
ON CONFLICT DO NOTHING;

-- a minibar item of the place, split as the minibar's sales are
INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT,
                     UNIT_AMT, PRIORITY, USE_YN)
VALUES ('1002', '16', '0901', '견과류', 6050, 5000, 550, 500, 6050, '90', 'Y')
ON CONFLICT DO NOTHING;

-- a maid at the second place whose kind ('09', a kind since retired) is no longer a code
INSERT INTO DZ040MS (UPJANG_CODE, MAID_NO, MAID_NAME, MAID_GUBUN, IPSA_DATE, ID_NO, TEL_NO, REMARKS)
VALUES ('1002', '0901', '오영자', '09', '20100301', '6502032000009', '010-2000-0909',
        '구 파견직')
ON CONFLICT DO NOTHING;
