-- The day close on the demo day: the lines of the daily rooms report that the other-charge
-- menus of 아펜호텔 feed (D3001 미니바, D3003 전화요금), and the night's rate of the two
-- single stays of 아펜호텔 (60201 홍길동, 60405 김영희), so that its room charges post and
-- the day can be closed there.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2) VALUES
    ('DE005', 'D3001', '미니바',   'MB'),
    ('DE005', 'D3003', '전화요금', 'TL')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, STANDARD_AMT, UNIT_AMT,
                     I_EMP_NO, U_EMP_NO)
SELECT '1001', V.RSV_NO, 1, P.TASK_DATE, 'D1001', COALESCE(C.HOTEL_SEASON_CODE, 'S1'), V.AMT, V.AMT, '90001', '90001'
  FROM (VALUES ('R100000001', 200000), ('R100000002', 220000)) AS V (RSV_NO, AMT)
  JOIN DZ010MS P ON P.UPJANG_CODE = '1001'
  LEFT JOIN CX011MS C ON C.UPJANG_CODE = '1001' AND C.USE_DATE = P.TASK_DATE
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE) DO NOTHING;
