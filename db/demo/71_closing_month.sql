-- A month of closed days for the closing reports (DES040): the thirty-three nights from 33
-- to 1 day before the business date, at all four room outlets. Departed stays with their
-- nightly rates and room charges (and a minibar or a telephone charge now and then) are
-- entered as the front desk and the posting would have left them; then every night is
-- closed by the night audit's own day-close steps, in the order and with the parameters
-- the day-close screen sends, so the aggregates are what the day close makes of them.
-- The last three nights, which 10_places.sql records as audited, are closed the same way,
-- so every closed night carries what a day close writes; a night of a place another file
-- already recorded by hand (44_stayfacts.sql) is left as it is. Also: the site's printing rules of
-- the four outlets (DE006) and a budget for every day of the two years the month touches.

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES
    ('DE006', '1001', '아펜호텔',   'N', 'N', 'APEN',   '4'),
    ('DE006', '1002', '가족호텔',   'Y', 'Y', 'FAMILY', '3'),
    ('DE006', '1003', '한빛호텔',   'N', 'Y', 'HANBIT', '3'),
    ('DE006', '1004', '유스호스텔', 'N', 'N', NULL,     '3')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Budgets: a room outlet's daily revenue target (its rooms at 60 % and 120,000 a night).
INSERT INTO JH010MS (SALE_DATE, UPJANG_CODE, DIVISION, ROOMS, GUESTS, SALE_AMT)
SELECT TO_CHAR(D, 'YYYYMMDD'), R.UPJANG_CODE, '99', ROUND(R.CNT * 0.6), ROUND(R.CNT * 1.2),
       ROUND(R.CNT * 0.6) * 120000
  FROM (SELECT UPJANG_CODE, COUNT(*) AS CNT FROM DZ020MS
         WHERE UPJANG_CODE IN ('1001', '1002', '1003', '1004') GROUP BY UPJANG_CODE) R,
       (SELECT TO_DATE(TASK_DATE, 'YYYYMMDD') AS BD FROM DZ010MS WHERE UPJANG_CODE = '1001') P,
       generate_series(DATE_TRUNC('year', P.BD - 40), DATE_TRUNC('year', P.BD) + INTERVAL '1 year - 1 day',
                       INTERVAL '1 day') D
ON CONFLICT (SALE_DATE, UPJANG_CODE, DIVISION) DO NOTHING;

-- The month's stays: every room takes a two-night stay every five days, the start
-- staggered by room; guest type, market segment and nation cycle, and every eleventh is a
-- V.I.P. House use (910) and complimentary (900) stays are charged nought.
CREATE TEMP TABLE DEMO_MONTH AS
WITH P AS (SELECT TO_DATE(TASK_DATE, 'YYYYMMDD') - 33 AS FIRST_NIGHT FROM DZ010MS WHERE UPJANG_CODE = '1001'),
     R AS (SELECT UPJANG_CODE, ROOM_NO, ROOM_TYPE, (ROW_NUMBER() OVER (PARTITION BY UPJANG_CODE ORDER BY ROOM_NO))::INT AS RI
             FROM DZ020MS WHERE UPJANG_CODE IN ('1001', '1002', '1003', '1004'))
SELECT R.UPJANG_CODE, R.ROOM_NO, R.ROOM_TYPE, R.RI, O.N AS DAY_NO,
       '98' || SUBSTR(R.UPJANG_CODE, 4, 1) || LPAD((R.RI * 100 + O.N)::TEXT, 7, '0') AS RSV_NO,
       TO_CHAR(P.FIRST_NIGHT + O.N, 'YYYYMMDD') AS CHECKIN_DATE,
       TO_CHAR(P.FIRST_NIGHT + O.N + 2, 'YYYYMMDD') AS CHECKOUT_DATE,
       (ARRAY['402', '201', '306', '325', '402', '102', '900', '402', '306', '910', '201'])[1 + (R.RI + O.N) % 11] AS GUEST_TYPE,
       (ARRAY['01', '02', '01', '99'])[1 + (R.RI + O.N) % 4] AS MARKET_SEGMENT,
       (ARRAY['KR', 'KR', 'JP', 'KR', 'CN'])[1 + (R.RI * 3 + O.N) % 5] AS NATION_CODE,
       CASE WHEN (R.RI + O.N) % 11 = 3 THEN 'Y' ELSE 'N' END AS VIP_YN,
       1 + (R.RI + O.N) % 3 AS PERSON_CNT,
       100000 + (R.RI % 5) * 20000 AS RATE
  FROM R, P, generate_series(0, 28) AS O (N)
 WHERE (R.RI * 2 + O.N) % 5 = 0;

INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, GUEST_TYPE, CHECKIN_DATE,
                     CHECKOUT_DATE, OUT_YN, MAIN_YN, SECRET_YN, MARKET_SEGMENT, NATION_CODE, VIP_YN, PERSON_CNT,
                     CHECKIN_TYPE, DONG_GUBUN)
SELECT UPJANG_CODE, RSV_NO, 1, ROOM_NO, '월례객' || LPAD(RI::TEXT, 2, '0') || '-' || LPAD(DAY_NO::TEXT, 2, '0'),
       ROOM_TYPE, GUEST_TYPE, CHECKIN_DATE, CHECKOUT_DATE, 'Y', 'N', 'N', MARKET_SEGMENT, NATION_CODE, VIP_YN,
       PERSON_CNT, CASE WHEN DAY_NO % 7 = 0 THEN '3' ELSE '1' END, SUBSTR(ROOM_NO, 1, 2)
  FROM DEMO_MONTH
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

-- the reservations the stays were booked under, every room of each registered (a walk-in
-- has none), as the check-in leaves them
INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, ROOM_CNT,
                     CHECKIN_ROOM_CNT, GUEST_TYPE, ROOM_TYPE, STATUS_CODE, MARKET_SEGMENT, NATION_CODE, VIP_YN,
                     I_EMP_NO, U_EMP_NO)
SELECT RSV_NO, UPJANG_CODE, '월례객' || LPAD(RI::TEXT, 2, '0') || '-' || LPAD(DAY_NO::TEXT, 2, '0'),
       '월례객' || LPAD(RI::TEXT, 2, '0') || '-' || LPAD(DAY_NO::TEXT, 2, '0'), CHECKIN_DATE, CHECKOUT_DATE, 2, 1, 1,
       GUEST_TYPE, ROOM_TYPE, 'I', MARKET_SEGMENT, NATION_CODE, VIP_YN, '90002', '90002'
  FROM DEMO_MONTH
 WHERE DAY_NO % 7 <> 0
ON CONFLICT (RSV_NO) DO NOTHING;

-- the nightly rates and the posted room charges (tax included: net = rate / 1.1)
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT)
SELECT M.UPJANG_CODE, M.RSV_NO, 1, TO_CHAR(TO_DATE(M.CHECKIN_DATE, 'YYYYMMDD') + K.N, 'YYYYMMDD'), 'D1001',
       M.RATE, CASE WHEN M.GUEST_TYPE IN ('900', '910') THEN 0 ELSE M.RATE * 9 / 10 END
  FROM DEMO_MONTH M, generate_series(0, 1) AS K (N)
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE) DO NOTHING;

INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, MENU_CNT, SALE_AMT,
                     NET_AMT, VAT_AMT, SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT M.UPJANG_CODE, M.RSV_NO, 1, TO_CHAR(TO_DATE(M.CHECKIN_DATE, 'YYYYMMDD') + K.N, 'YYYYMMDD'), 1 + K.N,
       'D1001', R.AMT, 1, R.AMT, ROUND(R.AMT / 1.1), R.AMT - ROUND(R.AMT / 1.1), 0, 'Y', SUBSTR(M.ROOM_NO, 1, 2),
       'N', '90004', '90004'
  FROM DEMO_MONTH M
 -- the posting charges a house-use or complimentary night at its rate of nought
 CROSS JOIN LATERAL (SELECT CASE WHEN M.GUEST_TYPE IN ('900', '910') THEN 0 ELSE M.RATE * 9 / 10 END AS AMT) R
 CROSS JOIN generate_series(0, 1) AS K (N)
ON CONFLICT DO NOTHING;

-- a minibar (아펜호텔) or telephone (유스호스텔) charge on the first night of every third stay
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, MENU_CNT, SALE_AMT,
                     NET_AMT, VAT_AMT, SVC_AMT, DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT M.UPJANG_CODE, M.RSV_NO, 1, M.CHECKIN_DATE, 5, C.MENU, C.AMT, 1, C.AMT, ROUND(C.AMT / 1.1),
       C.AMT - ROUND(C.AMT / 1.1), 0, SUBSTR(M.ROOM_NO, 1, 2), 'N', '90002', '90002'
  FROM DEMO_MONTH M
  JOIN (VALUES ('1001', 'D3001', 16500), ('1004', 'D3003', 3300)) AS C (PLACE, MENU, AMT) ON C.PLACE = M.UPJANG_CODE
 WHERE M.RI % 3 = 0
ON CONFLICT DO NOTHING;

DROP TABLE DEMO_MONTH;

-- The nights closed one by one: the place's business date set to the night, the audit
-- started, the room charges of the stays in house that night posted by the posting itself
-- (the month's own stays were written posted; the stays other files keep in house since an
-- earlier night are charged here) and the posting recorded, the day-close steps run as the
-- night auditor, and the date moved on; the business dates are put back at the end.
DO $$
DECLARE
    V_PLACE TEXT;
    V_BD    DATE;
    V_DATE  TEXT;
    V_STEP  TEXT;
    V_MSG   TEXT;
    V_NIGHT INTEGER;
    V_SAVED TEXT;
    V_RSVS  TEXT[];
    V_MNGS  TEXT[];
    V_ROW   INTEGER;
BEGIN
    -- the set-up is the server's own: it binds the night auditor as his password would
    IF NOT EXISTS (SELECT 1 FROM DZ030MS WHERE EMP_NO = '90004' AND PASSWORD_CODE = SECURE.FN_PASSWORD_HASH('night04')) THEN
        RAISE EXCEPTION 'closing month: the night auditor''s password is not set';
    END IF;
    PERFORM SECURE.FN_ZZ_OPERATOR_BIND('90004');
    FOREACH V_PLACE IN ARRAY ARRAY['1001', '1002', '1003', '1004'] LOOP
        SELECT TASK_DATE, TO_DATE(TASK_DATE, 'YYYYMMDD') INTO V_SAVED, V_BD FROM DZ010MS WHERE UPJANG_CODE = V_PLACE;
        FOR V_NIGHT IN REVERSE 33 .. 1 LOOP
            V_DATE := TO_CHAR(V_BD - V_NIGHT, 'YYYYMMDD');
            CONTINUE WHEN EXISTS (SELECT 1 FROM DE030MS WHERE TASK_DATE = V_DATE AND UPJANG_CODE = V_PLACE);
            UPDATE DZ010MS SET TASK_DATE = V_DATE WHERE UPJANG_CODE = V_PLACE;
            INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW, NA_END)
            VALUES (V_DATE, V_PLACE, 'Y', 'N', 'N', 'N')
            ON CONFLICT (TASK_DATE, UPJANG_CODE) DO UPDATE SET NA_START = 'Y', NA_1_SW = 'N', NA_2_SW = 'N',
                                                               NA_END = 'N';
            SELECT ARRAY_AGG(A.RSV_NO ORDER BY A.ROOM_NO), ARRAY_AGG(CAST(A.MANAGE_NO AS TEXT) ORDER BY A.ROOM_NO)
              INTO V_RSVS, V_MNGS
              FROM DA010MS A
             WHERE A.UPJANG_CODE = V_PLACE AND A.OUT_YN = 'N' AND A.CHECKIN_DATE <= V_DATE
               AND A.CHECKOUT_DATE > V_DATE;
            IF V_RSVS IS NOT NULL THEN
                SELECT P.AERROR_MSG, P.AERROR_ROW INTO V_MSG, V_ROW
                  FROM PR_DEI010_02(V_PLACE, V_DATE, V_RSVS::TEXT, V_MNGS::TEXT, NULL, NULL, '90004', '127.0.0.1') P;
                IF V_MSG IS NOT NULL THEN
                    RAISE EXCEPTION 'closing month: % % posting of %: %', V_PLACE, V_DATE, V_RSVS[V_ROW], V_MSG;
                END IF;
            END IF;
            UPDATE DE010MS SET NA_1_SW = 'Y' WHERE TASK_DATE = V_DATE AND UPJANG_CODE = V_PLACE;
            FOREACH V_STEP IN ARRAY ARRAY['02', '03', '04', '05', '07', '08', '09', 'SA', '06', '11'] LOOP
                CONTINUE WHEN V_STEP = '07' AND V_PLACE <> '1002';
                V_MSG := CASE V_STEP
                    WHEN '02' THEN PR_DEI020_02(V_DATE, V_PLACE, '90004', '127.0.0.1')
                    WHEN '03' THEN PR_DEI020_03(V_DATE, V_PLACE, '90004', '127.0.0.1')
                    WHEN '04' THEN PR_DEI020_04(V_DATE, V_PLACE, '90004', '127.0.0.1')
                    WHEN '05' THEN PR_DEI020_05(V_DATE, V_PLACE, '90004', '127.0.0.1')
                    WHEN '07' THEN PR_DEI020_07(V_DATE, '90004', '127.0.0.1')
                    WHEN '08' THEN PR_DEI020_08(V_DATE, V_PLACE, '90004', '127.0.0.1')
                    WHEN '09' THEN PR_DEI020_09(V_DATE, V_PLACE, (10 + V_NIGHT % 7)::TEXT, '1', '90004',
                                                 '127.0.0.1')
                    WHEN 'SA' THEN PR_SA010MS_01(V_DATE, LPAD((1 + V_NIGHT % 6)::TEXT, 2, '0'),
                                                  (V_NIGHT % 9 - 2)::TEXT, (V_NIGHT % 9 + 6)::TEXT, '1', '90004',
                                                  '127.0.0.1')
                    WHEN '06' THEN PR_DEI020_06(V_PLACE, V_DATE, '90004', '127.0.0.1')
                    WHEN '11' THEN PR_DEI020_11(V_PLACE, V_DATE, '90004', '127.0.0.1')
                END;
                IF V_MSG IS NOT NULL THEN
                    RAISE EXCEPTION 'closing month: % % step %: %', V_PLACE, V_DATE, V_STEP, V_MSG;
                END IF;
            END LOOP;
            UPDATE DE010MS SET NA_END = 'Y' WHERE TASK_DATE = V_DATE AND UPJANG_CODE = V_PLACE;
        END LOOP;
        UPDATE DZ010MS SET TASK_DATE = V_SAVED WHERE UPJANG_CODE = V_PLACE;
    END LOOP;
    PERFORM SECURE.FN_ZZ_OPERATOR_BIND(NULL);
END;
$$;
