-- Administration: the message composer's site data. (The administrator 90001 may try
-- every administration screen with the demo's places, rooms and users.)
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DX090', '01', '웰컴센터 전화번호',   '033-330-1000'),
    ('DX090', '02', '객실관리과 전화번호', '033-330-1200'),
    ('DX090', '03', '가족호텔 전화번호',   '033-330-2000'),
    ('DX090', '04', '입금계좌',            '타보은행 100-200-300400 (예금주: 타보하람산리조트)'),
    ('DX090', '05', '웰컴센터 주소',       '강원도 평창군 하람산길 1 타보하람산리조트 웰컴센터'),
    ('DX090', '06', '웰컴센터 이메일',     'welcome@tavo-resort.example')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- The automatic charge transfers of the 아펜호텔: its minibar and the restaurant 라온.
INSERT INTO DZ070MS (UPJANG_CODE, MENU_CODE, I_EMP_NO, U_EMP_NO) VALUES
    ('1001', 'D3001', '90001', '90001'),
    ('1001', '3001',  '90001', '90001')
ON CONFLICT (UPJANG_CODE, MENU_CODE) DO NOTHING;

-- The meal coupons of the 아펜호텔: the food part of the high season spent at 라온, and a
-- low-season price kept out of use (its nightly food part stays none).
UPDATE DZ080MS
   SET FNB_UPJANG_CODE = '3001', FNB_SALE_AMT = 20000, FNB_NET_AMT = 16529, FNB_VAT_AMT = 1818,
       FNB_SVC_AMT = 1653, USE_YN = 'Y'
 WHERE UPJANG_CODE = '1001' AND SEASON_CODE = 'S2' AND GUEST_TYPE = '402' AND FNB_UPJANG_CODE IS NULL;
INSERT INTO DZ080MS (UPJANG_CODE, SEASON_CODE, GUEST_TYPE, FNB_AMT, FNB_UPJANG_CODE, FNB_SALE_AMT, FNB_NET_AMT,
                     FNB_VAT_AMT, FNB_SVC_AMT, USE_YN, I_EMP_NO, U_EMP_NO) VALUES
    ('1001', 'S1', '201', 0, '3001', 12100, 10000, 1100, 1000, 'N', '90001', '90001')
ON CONFLICT (UPJANG_CODE, SEASON_CODE, GUEST_TYPE) DO NOTHING;

-- Staff rates of the 가족호텔 for a spring stay (the last night has no price yet).
INSERT INTO CX011MS (UPJANG_CODE, USE_DATE, HOTEL_SEASON_CODE) VALUES
    ('1002', '20270330', 'S1'),
    ('1002', '20270331', 'S2'),
    ('1002', '20270401', 'S3')
ON CONFLICT DO NOTHING;
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT)
SELECT '1002', 'D1001', S.SEASON, G.GUEST_TYPE, 'G', '1', '1', S.AMT * G.FACTOR
  FROM (VALUES ('S1', 60000), ('S2', 90000)) AS S (SEASON, AMT),
       (VALUES ('100', 1), ('101', 0.7)) AS G (GUEST_TYPE, FACTOR)
ON CONFLICT DO NOTHING;
