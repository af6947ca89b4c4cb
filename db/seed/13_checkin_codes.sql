-- Code families the check-in reads and checks: user (본인여부), tax, VIP, nation,
-- sales route, market segment, reservation method, rate type and member restrictions.
-- ITEM1 'Y' marks a code in use. Guest types take their default sales route, rate type
-- and reservation method from ITEM13, ITEM14 and ITEM15.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('C0019', ' ', '본인여부', NULL),
    ('C0019', '1', '본인', 'Y'),
    ('C0019', '2', '가족', 'Y'),
    ('C0019', '3', '타인', 'Y'),
    ('C0011', ' ', 'Tax구분', NULL),
    ('C0011', 'Y', '과세', 'Y'),
    ('C0011', 'N', '면세', 'Y'),
    ('C0010', ' ', 'VIP코드', NULL),
    ('C0010', 'N', '일반', 'Y'),
    ('C0010', 'Y', 'VIP', 'Y'),
    ('Z0001', ' ', '국가코드', NULL),
    ('Z0001', 'KR', '대한민국', 'Y'),
    ('Z0001', 'JP', '일본', 'Y'),
    ('Z0001', 'CN', '중국', 'Y'),
    ('Z0001', 'US', '미국', 'Y'),
    ('Z0001', 'SU', '소련', 'N'),
    ('DA007', ' ', '판매경로', NULL),
    ('DA007', '01', '직접예약', 'Y'),
    ('DA007', '02', '여행사', 'Y'),
    ('DA007', '99', '비예약', 'Y'),
    ('Z0030', ' ', 'Market Segment', NULL),
    ('Z0030', '01', 'FIT', 'Y'),
    ('Z0030', '02', 'GROUP', 'Y'),
    ('Z0030', '03', 'CORPORATE', 'Y'),
    ('C0006', ' ', '예약방법', NULL),
    ('C0006', '01', '전화', 'Y'),
    ('C0006', '02', '인터넷', 'Y'),
    ('C0006', '03', '단체', 'Y'),
    ('C0006', '99', '현장', 'Y'),
    ('DA008', ' ', '요금유형', NULL),
    ('DA008', '01', '정상요금', 'Y'),
    ('DA008', '02', '할인요금', 'Y'),
    ('DA008', '99', '현장요금', 'Y'),
    ('B0016', ' ', '이용제한', NULL),
    ('B0016', '01', '이용정지', 'Y'),
    ('B0016', '02', '예약제한', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

UPDATE ZX010MS SET ITEM13 = '01', ITEM14 = '01', ITEM15 = '01'
 WHERE HEAD = 'Z0006' AND DETAIL IN ('102', '194', '201', '211', '306', '325', '402') AND ITEM13 IS NULL;
