-- Demo resort: four room outlets (two hotels, a family hotel village and a youth
-- hostel) and a few other outlets of the suite. The business date is the day the
-- database was created; re-running keeps it.

INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_ENG_NAME, UPJANG_TYPE, DIRECT_MANAGE_YN, USE_YN) VALUES
    ('1001', '아펜호텔',   'APPEN HOTEL',  '10', 'Y', 'Y'),
    ('1002', '가족호텔',   'FAMILY HOTEL', '10', 'Y', 'Y'),
    ('1003', '한빛호텔',   'HANBIT HOTEL', '10', 'Y', 'Y'),
    ('1004', '유스호스텔', 'YOUTH HOSTEL', '10', 'Y', 'Y'),
    ('2001', '골프장',     'GOLF CLUB',    '20', 'Y', 'Y'),
    ('2002', '골프라운지', 'GOLF LOUNGE',  '30', 'Y', 'Y'),
    ('3001', '레스토랑 라온', 'RAON',      '30', 'Y', 'Y'),
    ('3002', '아펜 다이닝', 'APPEN DINING', '30', 'Y', 'Y'),
    ('3016', '바베큐하우스', 'BBQ HOUSE',   '30', 'Y', 'Y'),
    ('3009', '면세점',     'DUTY FREE',    '30', 'N', 'Y'),
    ('3010', '구 매점',    'OLD SHOP',     '30', 'Y', 'N')
ON CONFLICT (UPJANG_CODE) DO NOTHING;

INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_NAME, CARD_TID, RECEIPT_REMARK1) VALUES
    ('1001', '01', '프런트', '7001001001', '아펜호텔을 이용해 주셔서 감사합니다.'),
    ('1001', '02', '로비라운지', '7001001002', '아펜호텔을 이용해 주셔서 감사합니다.'),
    ('1002', '01', '프런트', '7001002001', '가족호텔을 이용해 주셔서 감사합니다.'),
    ('1003', '01', '프런트', '7001003001', '한빛호텔을 이용해 주셔서 감사합니다.'),
    ('1004', '01', '프런트', '7001004001', '유스호스텔을 이용해 주셔서 감사합니다.'),
    ('3001', '01', '카운터', '7003001001', '레스토랑 라온을 이용해 주셔서 감사합니다.')
ON CONFLICT (UPJANG_CODE, POS_NO) DO NOTHING;

-- The family hotel is the membership hotel; it also opens the deposit window after a
-- check-in and forecasts by room view.
INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE, DEPOSIT_WINDOW_SW, RVIEW_FORCASTING_USE_YN, MEMBERSHIP_HOTEL)
SELECT C.UPJANG_CODE, TO_CHAR(CURRENT_DATE, 'YYYYMMDD'), C.DEPOSIT, C.RVIEW, C.MEMBERSHIP
  FROM (VALUES ('1001', 'N', 'N', 'N'),
               ('1002', 'Y', 'Y', 'Y'),
               ('1003', 'N', 'N', 'N'),
               ('1004', 'N', NULL, NULL))
       AS C (UPJANG_CODE, DEPOSIT, RVIEW, MEMBERSHIP)
ON CONFLICT (UPJANG_CODE) DO NOTHING;

-- The last three nights were audited to the end; the business date is open.
INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, NA_START, NA_1_SW, NA_2_SW, NA_END)
SELECT TO_CHAR(TO_DATE(A.TASK_DATE, 'YYYYMMDD') - D.N, 'YYYYMMDD'), A.UPJANG_CODE, 'Y', 'Y', 'Y', 'Y'
  FROM DZ010MS A, generate_series(1, 3) AS D (N)
 WHERE A.UPJANG_CODE IN ('1001', '1002', '1003', '1004')
ON CONFLICT (TASK_DATE, UPJANG_CODE) DO NOTHING;

-- Buildings. The family hotel is two villages: 누리마을 (01-06) and 여울마을 (07-13);
-- VILLAGE_GUBUN is a village code of head DZ000.
INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, DONG_SHORT_NAME, DONG_ENG_NAME, VILLAGE_GUBUN, EXIST_ROOM) VALUES
    ('1001', '60', '아펜호텔', '아펜', 'APPEN', '05', 'Y'),
    ('1002', '00', '전체',     '전체', 'ALL',   NULL, 'N'),
    ('1003', '00', '전체',     '전체', 'ALL',   NULL, 'N'),
    ('1003', '30', '한빛호텔', '한빛', 'HANBIT', '03', 'Y'),
    ('1004', '00', '전체',     '전체', 'ALL',   NULL, 'N'),
    ('1004', '40', '유스호스텔', '유스', 'YOUTH', '04', 'Y')
ON CONFLICT (UPJANG_CODE, DONG_GUBUN) DO NOTHING;

INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, DONG_SHORT_NAME, DONG_ENG_NAME, VILLAGE_GUBUN, EXIST_ROOM)
SELECT '1002', LPAD(N::TEXT, 2, '0'),
       CASE WHEN N <= 6 THEN '누리마을 ' ELSE '여울마을 ' END || N || '동',
       CASE WHEN N <= 6 THEN '누리' ELSE '여울' END || N,
       CASE WHEN N <= 6 THEN 'NURI ' ELSE 'YEOUL ' END || N,
       CASE WHEN N <= 6 THEN '01' ELSE '02' END,
       'Y'
  FROM generate_series(1, 13) AS N
ON CONFLICT (UPJANG_CODE, DONG_GUBUN) DO NOTHING;

-- Site data: the site name of the demo's database user, the villages, the inquiry
-- periods (half years around the business date) and the telephone-link servers of
-- the simulator.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) VALUES
    ('Z9999', 'TAVO', '데모리조트', NULL, NULL, NULL),
    ('DZ000', ' ',  '마을구분', NULL, NULL, NULL),
    ('DZ000', '01', '누리마을', '누리마을', NULL, NULL),
    ('DZ000', '02', '여울마을', '여울마을', NULL, NULL),
    ('DZ000', '03', '한빛', '한빛호텔', NULL, NULL),
    ('DZ000', '04', '유스', '유스호스텔', NULL, NULL),
    ('DZ000', '05', '아펜', '아펜호텔', NULL, NULL),
    ('DZ001', '1', '통신서버 1', '127.0.0.1', '9101', '3000'),
    ('DZ001', '2', '통신서버 2', '127.0.0.1', '9102', '3000')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2)
SELECT 'C0018', Y || H, Y || '년 ' || CASE H WHEN '1' THEN '상반기' ELSE '하반기' END,
       Y || CASE H WHEN '1' THEN '0101' ELSE '0701' END,
       Y || CASE H WHEN '1' THEN '0630' ELSE '1231' END
  FROM (SELECT generate_series(EXTRACT(YEAR FROM CURRENT_DATE)::INT - 1,
                               EXTRACT(YEAR FROM CURRENT_DATE)::INT + 1)::TEXT AS Y) AS YEARS,
       (VALUES ('1'), ('2')) AS HALVES (H)
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
