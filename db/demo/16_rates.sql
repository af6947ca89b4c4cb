-- Room rates of 아펜호텔: two seasons in the rate calendar from ten days before the
-- business date to sixty after it (Friday and Saturday nights 성수기), list prices of
-- the deluxe and twin rooms for general guests and members, and the breakfast part
-- of the peak-season price. Card prefixes of three card companies. A yearly allowance
-- of nights for member 0001000100.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('C0012', ' ', '호텔시즌', NULL),
    ('C0012', 'S1', '비수기', 'Y'),
    ('C0012', 'S2', '성수기', 'Y')
ON CONFLICT DO NOTHING;

INSERT INTO CX011MS (UPJANG_CODE, USE_DATE, HOTEL_SEASON_CODE, MOM_OVER_YN, MOM_HALIN_RATE)
SELECT '1001', TO_CHAR(D, 'YYYYMMDD'), CASE WHEN EXTRACT(DOW FROM D) IN (5, 6) THEN 'S2' ELSE 'S1' END,
       'Y', 30
  FROM DZ010MS P, generate_series(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 10, TO_DATE(P.TASK_DATE, 'YYYYMMDD') + 60,
                                  INTERVAL '1 day') D
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (UPJANG_CODE, USE_DATE) DO NOTHING;

INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT)
SELECT '1001', 'D1001', S.SEASON, G.GUEST_TYPE, T.ROOM_TYPE, '01', '1',
       T.BASE * S.FACTOR * G.FACTOR / 100
  FROM (VALUES ('S1', 100), ('S2', 150)) AS S (SEASON, FACTOR),
       (VALUES ('402', 1), ('201', 0.8)) AS G (GUEST_TYPE, FACTOR),
       (VALUES ('DX', 200000), ('TW', 220000)) AS T (ROOM_TYPE, BASE)
ON CONFLICT DO NOTHING;

INSERT INTO DZ080MS (UPJANG_CODE, SEASON_CODE, GUEST_TYPE, FNB_AMT) VALUES
    ('1001', 'S2', '402', 20000)
ON CONFLICT DO NOTHING;

INSERT INTO DZ090MS (CARD_PREFIX, CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME,
                     CARD_JOIN_NO) VALUES
    ('4', '01', '비자', '01', '비자카드', '00100001'),
    ('4518', '02', '국민', '02', '국민카드', '00200001'),
    ('5', '03', '마스터', '03', '마스터카드', '00300001')
ON CONFLICT DO NOTHING;
-- the card companies the prefixes name, as the card settlements list them
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1)
SELECT DISTINCT ON (CARD_COMPANY_CODE) 'Z0021', CARD_COMPANY_CODE, CARD_COMPANY_NAME, 'Y' FROM DZ090MS
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

INSERT INTO BB030MS (MEMBER_NO, USE_YEAR, DAY_CNT, WEEK_CNT, SUM_CNT, WIN_CNT)
VALUES ('0001000100', TO_CHAR(CURRENT_DATE, 'YYYY'), 20, 10, 5, 5)
ON CONFLICT DO NOTHING;

-- Corporate members whose exclusive rooms the room status picker marks with their
-- contract's buying code (none of the demo's members is one yet).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DA031', ' ', '전용객실 법인회원', NULL)
ON CONFLICT DO NOTHING;
