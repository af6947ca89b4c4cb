-- Payment means of the payment form (Z0016, ITEM1 'Y' offers the page), raise kinds of
-- payment lines (DC003), voucher kinds (K0006) and vouchers the resort issued, and
-- in-house stays with charges to pay and deposits taken.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('Z0016', '110', '현금', 'Y'), ('Z0016', '120', '신용카드', 'Y'), ('Z0016', '125', '이지체크', 'Y'),
    ('Z0016', '140', '락카후불', 'Y'), ('Z0016', '150', '단체후불', 'Y'), ('Z0016', '160', '상품권', 'Y'),
    ('Z0016', '170', '외상', 'Y'), ('Z0016', '210', '예약금환불', 'Y'), ('Z0016', '211', '예약금환불', 'N'),
    ('Z0016', '310', 'Refund1', 'Y'), ('Z0016', '320', 'Refund2', 'Y'), ('Z0016', '330', 'Package', 'N'),
    ('Z0016', '340', 'CR 휴', 'Y'), ('Z0016', '430', '선수금대체', 'Y')
ON CONFLICT (HEAD, DETAIL) DO UPDATE SET ITEM1 = EXCLUDED.ITEM1;
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('DC003', ' ', '발생구분'), ('DC003', '11', '대체'), ('DC003', '20', '예약금'), ('DC003', '21', '선수금'),
    ('DC003', '30', '정산')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM4, ITEM6, ITEM7) VALUES
    ('K0006', '01', '자사상품권 5만원', 'Y', 'Y', '600', '50000', '5'),
    ('K0006', '02', '타사상품권 3만원', 'Y', 'N', '600', '30000', 'T')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
INSERT INTO KD010MS (PUB_NO, TICKET_KIND, PUB_AMT, USE_AMT) VALUES
    ('5000000001', '01', 50000, 0), ('5000000002', '01', 50000, 20000)
ON CONFLICT (PUB_NO) DO NOTHING;

-- 60201 홍길동 has two nights of room charges and a cash deposit of today: yesterday's
-- night as the posting charged it.
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, SALE_AMT, NET_AMT, VAT_AMT,
                     AUTO_RAISE_YN)
SELECT '1001', 'R100000001', 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, 'D1001',
       165000, 165000, 150000, 15000, 'Y'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, SALE_AMT, NET_AMT, VAT_AMT)
SELECT '1001', 'R100000001', 1, P.TASK_DATE, 1, 'D1007', 22000, 22000, 20000, 2000
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT, SEQ_NO1)
SELECT '1001', 'R100000001', 1, P.TASK_DATE, 1, '21', '110', 50000, 0
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
