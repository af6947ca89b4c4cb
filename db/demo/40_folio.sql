-- The folio screens at 유스호스텔 (1004), around the party of the settlement (39_settle.sql):
-- its other-charge menu with the minibar, laundry and damage details, the laundry price
-- list, and the English names and receipt remark its receipts print. No folio line is
-- added here: the party's own lines are what the settlement demo counts on, and a card
-- slip comes from a card payment taken in the settlement's payment form.
UPDATE ZX010MS SET ITEM6 = V.ENG
  FROM (VALUES ('110', 'CASH'), ('115', 'CASH DEPOSIT'), ('120', 'CARD'), ('150', 'GROUP'), ('170', 'CREDIT'))
       AS V (CODE, ENG)
 WHERE ZX010MS.HEAD = 'Z0016' AND ZX010MS.DETAIL = V.CODE AND ZX010MS.ITEM6 IS NULL;

UPDATE JA010MS SET UPJANG_ENG_NAME = 'APEN YOUTH HOSTEL' WHERE UPJANG_CODE = '1004' AND UPJANG_ENG_NAME IS NULL;
INSERT INTO JA010DT (UPJANG_CODE, POS_NO, POS_NAME, RECEIPT_REMARK1)
VALUES ('1004', '01', '프런트', '유스호스텔 프런트 033-000-0004')
ON CONFLICT (UPJANG_CODE, POS_NO) DO UPDATE SET RECEIPT_REMARK1 = COALESCE(JA010DT.RECEIPT_REMARK1,
                                                                          EXCLUDED.RECEIPT_REMARK1);

-- Other charges (기타요금등록): item codes 021 laundry, 031 telephone, 041 parking at a
-- fixed 5,000; 071 minibar, 081 laundry and 091 damage are posted with their details.
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                     NET_AMT, VAT_AMT, TIP_AMT, MENU_NAME, MENU_SHORT_NAME, MENU_ENG_NAME, TYPE_CODE_1, SET_MENU1)
VALUES ('1004', 'D3002', '0', '1', '0', '0', '0', 0, 0, 0, 0, '세탁', '세탁', 'LAUNDRY', 'D3', 'N'),
       ('1004', 'D3003', '0', '1', '0', '0', '0', 0, 0, 0, 0, '전화요금', '전화요금', 'TELEPHONE', 'D3', 'N'),
       ('1004', 'D3004', '0', '1', '0', '0', '0', 5000, 4132, 455, 413, '주차요금', '주차', 'PARKING', 'D3', 'N'),
       ('1004', 'D1007', '0', '1', '0', '0', '0', 0, 0, 0, 0, '미니바(상세)', '미니바', 'MINIBAR', 'D3', 'Y'),
       ('1004', 'D1008', '0', '1', '0', '0', '0', 0, 0, 0, 0, '세탁(상세)', '세탁', 'LAUNDRY', 'D3', 'Y'),
       ('1004', 'D1009', '0', '1', '0', '0', '0', 0, 0, 0, 0, '손망실(상세)', '손망실', 'DAMAGE', 'D3', 'Y')
ON CONFLICT DO NOTHING;

-- Laundry prices: service kinds (DZ002), customer kinds (DZ003), items (DZ004).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('DZ002', ' ', '세탁구분'), ('DZ002', '01', '드라이'), ('DZ002', '02', '물세탁'),
    ('DZ003', ' ', '고객구분'), ('DZ003', '01', '일반'),
    ('DZ004', ' ', '세탁품목'), ('DZ004', '0001', '셔츠'), ('DZ004', '0002', '바지'), ('DZ004', '0003', '정장')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
INSERT INTO DZ060MS (UPJANG_CODE, LAUN_SVC_GUBUN, CUSTOMER_GUBUN, LAUN_SVC_MENU, SALE_AMT, NET_AMT, VAT_AMT)
VALUES ('1004', '01', '01', '0001', 6600, 6000, 600), ('1004', '01', '01', '0002', 7700, 7000, 700),
       ('1004', '01', '01', '0003', 16500, 15000, 1500), ('1004', '02', '01', '0001', 4400, 4000, 400),
       ('1004', '02', '01', '0002', 5500, 5000, 500)
ON CONFLICT DO NOTHING;
