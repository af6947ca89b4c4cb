-- Room status and the forecast: a room out of order and one held at 아펜호텔, upcoming
-- reservations over the next month at 아펜호텔 and 가족호텔, then the forecast of every
-- room outlet counted from ten days back to ninety ahead, as the recount does.
--   60710  out of order (defect from the day before to three days on, blocks "O")
--   60709  held (the hold of 31_holds.sql), room status "I"
--   9900095001-9900095030  아펜호텔, one to three rooms, one to three nights
--   9900095101-9900095120  가족호텔

DO $$ BEGIN
    INSERT INTO DEMO_ONCE (ONCE_KEY) VALUES ('41_roomstatus: 60710 out of order, 60709 held') ON CONFLICT DO NOTHING;
    IF FOUND THEN
        UPDATE DZ020MS SET ROOM_STAT = 'O' WHERE ROOM_NO = '60710' AND ROOM_STAT = 'V';
        UPDATE DZ020MS SET ROOM_STAT = 'I' WHERE ROOM_NO = '60709' AND ROOM_STAT = 'V';
    END IF;
END $$;

-- reported by the facilities team (시설팀), kind 설비, as the defects screen enters one
INSERT INTO DG030MS (TASK_DATE, ROOM_NO, SEQ_NO, DATE_FROM, DATE_TO, DEPT_CODE, BROKEN_GUBUN, BROKEN_STATE,
                     BROKEN_REMARKS, I_EMP_NO, U_EMP_NO)
SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), '60710', 1,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 2, 'YYYYMMDD'), '1200', '1', '1', '에어컨 교체', '90005', '90005'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (TASK_DATE, ROOM_NO, SEQ_NO) DO NOTHING;

INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, BLOCK_STAT, DATE_FROM, DATE_TO, REMARKS, I_EMP_NO, U_EMP_NO)
SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + N, 'YYYYMMDD'), '60710', '1001', 'O',
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 2, 'YYYYMMDD'), '에어컨 교체', '90005', '90005'
  FROM DZ010MS P, generate_series(0, 2) AS N
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (TASK_DATE, ROOM_NO) DO NOTHING;

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, ROOM_CNT,
                     GUEST_TYPE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, STATUS_CODE, I_EMP_NO, U_EMP_NO)
SELECT '99000950' || LPAD(N::TEXT, 2, '0'), '1001', '예약' || N, '예약' || N,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + N, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + N + 1 + N % 3, 'YYYYMMDD'), 1 + N % 3, 1 + N % 3,
       '402', (ARRAY['DX', 'TW', 'PR', 'EX', 'JS'])[1 + N % 5], 'OV', '01', 'R', '90002', '90002'
  FROM DZ010MS P, generate_series(1, 30) AS N
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (RSV_NO) DO NOTHING;

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, ROOM_CNT,
                     GUEST_TYPE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, STATUS_CODE, I_EMP_NO, U_EMP_NO)
SELECT '99000951' || LPAD(N::TEXT, 2, '0'), '1002', '가족' || N, '가족' || N,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + N, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + N + 2, 'YYYYMMDD'), 2, 1 + N % 2,
       '402', (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + N % 6], 'LV', '01', 'R', '90002', '90002'
  FROM DZ010MS P, generate_series(1, 20) AS N
 WHERE P.UPJANG_CODE = '1002'
ON CONFLICT (RSV_NO) DO NOTHING;

-- 누리마을: buildings 01 and 02 and the rooms per type it plans with.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) VALUES
    ('DB063', 'S', '스탠다드', '2', '37', '5'),
    ('DB063', 'G', '골드', '8', '84', '8'),
    ('DB063', 'R', '로얄', '1', '17', '5'),
    ('DB063', 'D', '디럭스', '0', '0', '4'),
    ('DB064', '01', '누리마을 1동', NULL, NULL, NULL),
    ('DB064', '02', '누리마을 2동', NULL, NULL, NULL)
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- 가족호텔's corporate allotments: the contract 0001000200 (bond code 04, paid in) holds
-- daily rooms for 한빛여행사 members.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6) VALUES
    ('DB030', '01', '(주)한빛여행사', '00010002', '2', '2', '1', '0', '1002')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- once: a database built earlier keeps the forecast its users recounted. A place whose
-- business date alone was laid out before (가족호텔's, for the check-in) is counted from
-- the day after, so its days to come have their forecast too.
DO $$
DECLARE
    R RECORD;
BEGIN
    FOR R IN SELECT P.UPJANG_CODE,
                    TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD')
                            + CASE WHEN EXISTS (SELECT 1 FROM CX020MS X WHERE X.UPJANG_CODE = P.UPJANG_CODE)
                                   THEN 1 ELSE -10 END, 'YYYYMMDD') AS DATE_FROM,
                    TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 90, 'YYYYMMDD') AS DATE_TO
               FROM DZ010MS P
              WHERE P.UPJANG_CODE IN ('1001', '1002', '1003', '1004')
                AND NOT EXISTS (SELECT 1 FROM CX020MS X WHERE X.UPJANG_CODE = P.UPJANG_CODE
                                   AND X.USE_DATE > P.TASK_DATE)
    LOOP
        -- the recount is the administrator's, confirmed on this session
        PERFORM SECURE.FN_ZZ_OPERATOR_BIND('90001');
        PERFORM PR_CXI021_02(R.UPJANG_CODE, R.DATE_FROM, R.DATE_TO);
        PERFORM PR_DBH030_01(R.UPJANG_CODE, R.DATE_FROM, R.DATE_TO, '90001', '127.0.0.1');
        PERFORM PR_DBH030_02(R.UPJANG_CODE, R.DATE_FROM, R.DATE_TO, '90001', '127.0.0.1');
    END LOOP;
    PERFORM SECURE.FN_ZZ_OPERATOR_BIND(NULL);
END;
$$;
