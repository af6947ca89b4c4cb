-- What each room outlet calls what the system posts onto a folio, as a site names it in
-- its menus (rows of their own, not other-charge menus a clerk picks): the room charge, the call charges the telephone link posts and the minibar
-- (the Korean name the folio shows, the English name the guest's receipt prints), and the
-- English names of the pay codes the receipts print. Without them a folio line shows no
-- name and a receipt its code ("D1007 22,000").
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                     NET_AMT, VAT_AMT, TIP_AMT, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, TYPE_CODE_1, SET_MENU1)
SELECT P.UPJANG_CODE, V.CODE, '0', '0', '0', '0', '0', 0, 0, 0, 0, V.NAME, V.SHORT, V.ENG, NULL, V.SET_MENU
  FROM DZ010MS P
 CROSS JOIN (VALUES ('D1002', '전화요금', '전화', 'TELEPHONE', 'N'),
                    ('D1007', '미니바(상세)', '미니바', 'MINIBAR', 'Y')) AS V (CODE, NAME, SHORT, ENG, SET_MENU)
ON CONFLICT (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5)
DO UPDATE SET MENU_ENG_NAME = EXCLUDED.MENU_ENG_NAME WHERE JB010MS.MENU_ENG_NAME IS NULL;

-- the room charge: its rate rows carry its name; the other-charge menus name their English
UPDATE JB010MS SET MENU_NAME = '객실료', MENU_SHORT_NAME = COALESCE(MENU_SHORT_NAME, '객실료'),
                   MENU_ENG_NAME = 'ROOM CHARGE'
 WHERE MENU_CODE = 'D1001' AND MENU_NAME IS NULL;
UPDATE JB010MS SET MENU_ENG_NAME = 'ROOM CHARGE' WHERE MENU_CODE = 'D1001' AND MENU_ENG_NAME IS NULL;
UPDATE JB010MS SET MENU_ENG_NAME = V.ENG
  FROM (VALUES ('D1002', 'TELEPHONE'), ('D1007', 'MINIBAR'), ('D3001', 'MINIBAR'), ('D3002', 'LAUNDRY'), ('D3003', 'TELEPHONE'), ('D3004', 'PARKING'),
               ('D1005', 'ROOM VIEW'), ('D1008', 'LAUNDRY'), ('D1009', 'DAMAGE'), ('D1011', 'FAX'))
       AS V (CODE, ENG)
 WHERE JB010MS.MENU_CODE = V.CODE AND JB010MS.MENU_ENG_NAME IS NULL
   AND JB010MS.UPJANG_CODE IN (SELECT UPJANG_CODE FROM DZ010MS);

UPDATE ZX010MS SET ITEM6 = V.ENG
  FROM (VALUES ('125', 'EASYCHECK'), ('140', 'LOCKER'), ('160', 'GIFT VOUCHER'), ('210', 'DEPOSIT REFUND'),
               ('211', 'DEPOSIT REFUND'), ('310', 'REFUND 1'), ('320', 'REFUND 2'), ('330', 'PACKAGE'),
               ('340', 'CR'), ('430', 'ADVANCE'))
       AS V (CODE, ENG)
 WHERE ZX010MS.HEAD = 'Z0016' AND ZX010MS.DETAIL = V.CODE AND ZX010MS.ITEM6 IS NULL;
