-- Arrivals for the check-in screen: reservations of the business date and the day
-- before with their nightly rates (CA011DT, priced from the rate calendar and the list
-- prices) and room blocks on vacant, clean rooms. 아펜호텔 unless noted:
--   9900090101 이단독    one DX room, two nights, block 60205
--   9900090102 한단체    three DX rooms, one night, blocks 60206 60208 60209
--   9900090103 이정회    member 0001000200 (guest type 201), one TW room, two nights, block 60307
--   9900090104 최취소    cancelled
--   9900090105 노쇼      no-show of yesterday, two nights
--   9900090106 한빛예약  한빛호텔, one NA room, one night, block 30103
--   9900090107 이월자    carried over from yesterday, one TW room, two nights, block 60207

-- Reservation statuses (C0001).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('C0001', ' ', '예약상태', NULL),
    ('C0001', 'R', '예약', 'Y'),
    ('C0001', 'U', '변경', 'Y'),
    ('C0001', 'N', 'NO-SHOW', 'Y'),
    ('C0001', 'C', '취소', 'Y'),
    ('C0001', 'I', '입실', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- 한빛호텔's rate calendar and list prices (one season).
INSERT INTO CX011MS (UPJANG_CODE, USE_DATE, HOTEL_SEASON_CODE, MOM_OVER_YN, MOM_HALIN_RATE)
SELECT '1003', TO_CHAR(D, 'YYYYMMDD'), 'S1', 'N', 0
  FROM DZ010MS P, generate_series(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 10, TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 60,
                                  INTERVAL '1 day') D
 WHERE P.UPJANG_CODE = '1003'
ON CONFLICT (UPJANG_CODE, USE_DATE) DO NOTHING;
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT)
VALUES ('1003', 'D1001', 'S1', '402', 'NA', '01', '1', 150000),
       ('1003', 'D1001', 'S1', '402', 'NB', '01', '1', 170000)
ON CONFLICT DO NOTHING;

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, RSV_NAME, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS,
                     ROOM_CNT, GUEST_TYPE, ACCEPT_NAME, ACCEPT_TEL_NO, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE,
                     RSV_GUBUN, STATUS_CODE, NURI_YN, GUEST_ID_NO, MOBILE_NO, MARKET_SEGMENT, RATE_TYPE, REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT V.RSV_NO, V.UPJANG, V.MEMBER_NO, V.NAME, V.NAME,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.FROM_DAY, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.FROM_DAY + V.NIGHTS, 'YYYYMMDD'),
       V.NIGHTS, V.ROOMS, V.GUEST_TYPE, V.NAME, V.TEL, V.ROOM_TYPE, 'OV', '01', '01', V.STATUS, 'N',
       V.ID_NO, FN_ZA010MS_03(V.TEL), NULL, NULL, V.REMARKS, '90002', '90002'
  FROM (VALUES ('9900090101', '1001', NULL, '이단독', 0, 2, 1, '402', 'DX', 'R', '8001011234567', '010-1234-5678',
                '금연 객실 요청'),
               ('9900090102', '1001', NULL, '한단체', 0, 1, 3, '402', 'DX', 'R', NULL, '010-2345-6789',
                '세 객실 함께 입실'),
               ('9900090103', '1001', '0001000200', '이정회', 0, 2, 1, '201', 'TW', 'R', NULL, '010-8888-9999',
                NULL),
               ('9900090104', '1001', NULL, '최취소', 0, 1, 1, '402', 'DX', 'C', NULL, '010-5555-6666',
                '일정 변경으로 취소'),
               ('9900090105', '1001', NULL, '노쇼', -1, 2, 1, '402', 'DX', 'N', NULL, '010-3456-7890', NULL),
               ('9900090106', '1003', NULL, '한빛예약', 0, 1, 1, '402', 'NA', 'R', NULL, '010-4567-8901', NULL),
               ('9900090107', '1001', NULL, '이월자', -1, 2, 1, '402', 'TW', 'R', '7505052345678', '010-5678-9012',
                '어제 도착 예정이었음'))
       AS V (RSV_NO, UPJANG, MEMBER_NO, NAME, FROM_DAY, NIGHTS, ROOMS, GUEST_TYPE, ROOM_TYPE, STATUS, ID_NO, TEL,
             REMARKS),
       DZ010MS P
 WHERE P.UPJANG_CODE = V.UPJANG
ON CONFLICT (RSV_NO) DO NOTHING;

-- Each reserved night priced with its own season.
INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                     I_EMP_NO, U_EMP_NO)
SELECT R.RSV_NO, TO_CHAR(D, 'YYYYMMDD'), S.HOTEL_SEASON_CODE, R.GUEST_TYPE, R.ROOM_TYPE, '01', '1', J.UNIT_AMT,
       '90002', '90002'
  FROM CA010MS R
  CROSS JOIN LATERAL generate_series(TO_DATE(R.CHECKIN_DATE, 'YYYYMMDD'),
                                     TO_DATE(R.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D
  JOIN CX011MS S ON S.UPJANG_CODE = R.UPJANG_CODE AND S.USE_DATE = TO_CHAR(D, 'YYYYMMDD')
  LEFT JOIN JB010MS J ON J.UPJANG_CODE = R.UPJANG_CODE AND J.MENU_CODE = 'D1001'
                     AND J.MENU_ITEM1 = S.HOTEL_SEASON_CODE AND J.MENU_ITEM2 = R.GUEST_TYPE
                     AND J.MENU_ITEM3 = R.ROOM_TYPE AND J.MENU_ITEM4 = '01' AND J.MENU_ITEM5 = '1'
 WHERE R.RSV_NO BETWEEN '9900090101' AND '9900090107'
ON CONFLICT (RSV_NO, USE_DATE) DO NOTHING;

-- Room blocks ('A' assigned) on every night of the stay.
INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME)
SELECT TO_CHAR(D, 'YYYYMMDD'), B.ROOM_NO, R.UPJANG_CODE, R.RSV_NO, 'A', R.CHECKIN_DATE, R.CHECKOUT_DATE,
       R.GUEST_NAME
  FROM (VALUES ('9900090101', '60205'), ('9900090102', '60206'), ('9900090102', '60208'),
               ('9900090102', '60209'), ('9900090103', '60307'), ('9900090106', '30103'),
               ('9900090107', '60207')) AS B (RSV_NO, ROOM_NO)
  JOIN CA010MS R ON R.RSV_NO = B.RSV_NO
  CROSS JOIN LATERAL generate_series(TO_DATE(R.CHECKIN_DATE, 'YYYYMMDD'),
                                     TO_DATE(R.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D
ON CONFLICT (TASK_DATE, ROOM_NO) DO NOTHING;

-- The blocked rooms are vacant and clean.
DO $$ BEGIN
    INSERT INTO DEMO_ONCE (ONCE_KEY) VALUES ('30_arrivals: the blocked rooms vacant and clean') ON CONFLICT DO NOTHING;
    IF FOUND THEN
        UPDATE DZ020MS SET ROOM_STAT = 'V', CLEAN_STAT = 'C'
         WHERE ROOM_NO IN ('60205', '60206', '60207', '60208', '60209', '60307', '30103')
           AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = DZ020MS.ROOM_NO AND S.OUT_YN = 'N')
           AND (ROOM_STAT, CLEAN_STAT) IS DISTINCT FROM ('V', 'C');
    END IF;
END $$;
