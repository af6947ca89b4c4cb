-- The payment means (DZM000_MEANS, db/schema/23_payment_means.sql): one row per pay code of
-- Z0016. Every refund draws on cash and the reservation's carried cash deposit; all but the
-- desk's cash refund on cards too; deferred means (locker, group, voucher, credit, prepaid
-- account) fund none: nothing is handed back against them.
INSERT INTO DZM000_MEANS (PAY_CODE, LINE_CODE, RAISE_KINDS, SIGN, BACKING, DRAWS_ON, FUND_RAISE, CASH_YN, ADJUST_YN,
                          ADJUST_NAME, NOTE_YN, REVERSE_YN, REMARKS) VALUES
    ('110', '110', '{21,30}', 1, 'NONE', '{}', NULL, 'Y', 'Y', '현    금', 'N', 'Y', '현금'),
    ('115', '115', '{21,30}', 1, 'DEPOSIT', '{}', NULL, 'N', 'N', NULL, 'N', 'N', '현금예약금 (예약의 입금된 예약금)'),
    ('120', '120', '{21,30}', 1, 'CARD', '{}', NULL, 'N', 'N', NULL, 'N', 'Y', '신용카드'),
    ('125', '120', '{21,30}', 1, 'CARD', '{}', NULL, 'N', 'N', NULL, 'N', 'Y', '이지체크/카드예약금: 신용카드 승인내역'),
    ('140', '140', '{30}', 1, 'LOCKER', '{}', NULL, 'N', 'N', NULL, 'N', 'Y', '락카후불'),
    ('150', '150', '{30}', 1, 'EVENT', '{}', NULL, 'N', 'Y', '단체후불', 'N', 'Y', '단체후불'),
    ('160', '160', '{30}', 1, 'VOUCHER', '{}', NULL, 'N', 'N', NULL, 'N', 'Y', '상품권'),
    ('170', '170', '{30}', 1, 'CREDIT', '{}', NULL, 'N', 'Y', '외    상', 'Y', 'Y', '외상'),
    ('210', '211', '{}', -1, 'REQUEST', '{110,115,120,125}', '{20,21}', 'N', 'N', NULL, 'N', 'Y',
     '예약금환불 화면: 211 로 기록'),
    ('211', '211', '{20}', -1, 'REQUEST', '{110,115,120,125}', '{20,21}', 'N', 'N', NULL, 'N', 'Y',
     '예약금환불 (재무팀 환불신청)'),
    ('310', '310', '{30}', -1, 'REFUND', '{110,115}', NULL, 'Y', 'Y', 'Refund 1', 'N', 'Y', 'Refund1 (현장 현금 환불)'),
    ('320', '320', '{30}', -1, 'REFUND', '{110,115,120,125}', NULL, 'N', 'Y', 'Refund 2', 'Y', 'Y',
     'Refund2 (재무팀 환불)'),
    ('330', '330', '{30}', -1, 'REFUND', '{110,115,120,125}', NULL, 'N', 'N', NULL, 'N', 'N', 'Package'),
    ('340', '340', '{30}', -1, 'REFUND', '{110,115,120,125}', NULL, 'N', 'N', NULL, 'N', 'Y', 'CR 휴'),
    ('430', '430', '{30}', 1, 'PREPAID', '{}', NULL, 'N', 'N', NULL, 'N', 'Y', '선수금대체')
ON CONFLICT (PAY_CODE) DO UPDATE
   SET LINE_CODE = EXCLUDED.LINE_CODE, RAISE_KINDS = EXCLUDED.RAISE_KINDS, SIGN = EXCLUDED.SIGN,
       BACKING = EXCLUDED.BACKING, DRAWS_ON = EXCLUDED.DRAWS_ON, FUND_RAISE = EXCLUDED.FUND_RAISE,
       CASH_YN = EXCLUDED.CASH_YN, ADJUST_YN = EXCLUDED.ADJUST_YN, ADJUST_NAME = EXCLUDED.ADJUST_NAME,
       NOTE_YN = EXCLUDED.NOTE_YN, REVERSE_YN = EXCLUDED.REVERSE_YN, REMARKS = EXCLUDED.REMARKS;
