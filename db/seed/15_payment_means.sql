-- The payment means (DZM000_MEANS, db/schema/23_payment_means.sql): one row per pay code of
-- Z0016. Cash and the reservation's carried cash deposit fund every refund; cards fund the
-- finance team's refunds and the deposit refund request; deferred means (locker, group,
-- voucher, credit, prepaid account) fund none: nothing is handed back against them.
INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING, FUNDS, FUND_RAISE, CASH_YN, ADJUST_YN,
                          REVERSE_YN, REMARKS) VALUES
    ('110', '110', '{21,30}', 1, 'NONE', '{210,211,310,320,330,340}', NULL, 'Y', 'Y', 'Y', '현금'),
    ('115', '115', '{21,30}', 1, 'DEPOSIT', '{210,211,310,320,330,340}', NULL, 'N', 'N', 'N', '현금예약금 (예약의 입금된 예약금)'),
    ('120', '120', '{21,30}', 1, 'CARD', '{210,211,320,330,340}', NULL, 'N', 'N', 'Y', '신용카드'),
    ('125', '120', '{21,30}', 1, 'CARD', '{210,211,320,330,340}', NULL, 'N', 'N', 'Y', '이지체크/카드예약금: 신용카드 승인내역'),
    ('140', '140', '{30}', 1, 'LOCKER', '{}', NULL, 'N', 'N', 'Y', '락카후불'),
    ('150', '150', '{30}', 1, 'EVENT', '{}', NULL, 'N', 'Y', 'Y', '단체후불'),
    ('160', '160', '{30}', 1, 'VOUCHER', '{}', NULL, 'N', 'N', 'Y', '상품권'),
    ('170', '170', '{30}', 1, 'CREDIT', '{}', NULL, 'N', 'Y', 'Y', '외상'),
    ('210', '211', '{}', -1, 'REQUEST', '{}', '{20,21}', 'N', 'N', 'Y', '예약금환불 화면: 211 로 기록'),
    ('211', '211', '{20}', -1, 'REQUEST', '{}', '{20,21}', 'N', 'N', 'Y', '예약금환불 (재무팀 환불신청)'),
    ('310', '310', '{30}', -1, 'REFUND', '{}', NULL, 'Y', 'Y', 'Y', 'Refund1 (현장 현금 환불)'),
    ('320', '320', '{30}', -1, 'REFUND', '{}', NULL, 'N', 'Y', 'Y', 'Refund2 (재무팀 환불)'),
    ('330', '330', '{30}', -1, 'REFUND', '{}', NULL, 'N', 'N', 'N', 'Package'),
    ('340', '340', '{30}', -1, 'REFUND', '{}', NULL, 'N', 'N', 'Y', 'CR 휴'),
    ('430', '430', '{30}', 1, 'PREPAID', '{}', NULL, 'N', 'N', 'Y', '선수금대체')
ON CONFLICT (PAY_CODE) DO UPDATE
   SET LINE_CODE = EXCLUDED.LINE_CODE, RAISE_KINDS = EXCLUDED.RAISE_KINDS, SIGN = EXCLUDED.SIGN,
       BACKING = EXCLUDED.BACKING, FUNDS = EXCLUDED.FUNDS, FUND_RAISE = EXCLUDED.FUND_RAISE,
       CASH_YN = EXCLUDED.CASH_YN, ADJUST_YN = EXCLUDED.ADJUST_YN, REVERSE_YN = EXCLUDED.REVERSE_YN,
       REMARKS = EXCLUDED.REMARKS;
