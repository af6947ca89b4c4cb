-- Common codes every installation needs. Each family has its title row (DETAIL ' ').
-- Site data (the site name of a database user, the inquiry periods, the
-- communication-server endpoints) is the installation's own and is entered there.

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('Z9999', ' ', '사이트명', NULL),          -- DETAIL = database user in upper case
    ('C0018', ' ', '조회기간', NULL),          -- ITEM1 first date, ITEM2 last date
    ('DZ001', ' ', '통신서버', NULL),          -- ITEM1 host, ITEM2 port, ITEM3 time-out (ms)
    ('Z0006', ' ', '고객유형', NULL),
    ('DA009', ' ', '객실유형', NULL),
    ('DA004', ' ', '객실전망', NULL),
    ('DA003', ' ', '객실상태', NULL),
    ('DA002', ' ', '청소상태', NULL),
    ('DA011', ' ', '블럭상태', NULL),
    ('C0014', ' ', '전용구분', NULL),
    ('Z0017', ' ', '현금영수증구분', NULL),
    ('F0001', ' ', '행사구분', NULL),
    ('F0006', ' ', '단체결제구분', NULL),
    ('B0001', ' ', '회원구분', NULL),
    ('DZ005', ' ', '메이드구분', NULL),
    ('DG012', ' ', '품목구분', NULL),
    ('DF001', ' ', 'Call Type', NULL),
    ('DF002', ' ', '요금종류', NULL)
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Guest types: ITEM1 in use, ITEM3 offered in a membership hotel, ITEM4 elsewhere,
-- ITEM7 takes the rate query's amounts in a membership hotel. "201" and "402" are
-- the defaults for a guest who is not a member, so both are offered everywhere.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3, ITEM4, ITEM7) VALUES
    ('Z0006', '102', '회원본인',     'Y', 'Y', 'N', 'Y'),
    ('Z0006', '194', '회원초청',     'Y', 'Y', 'N', 'N'),
    ('Z0006', '201', '회원',         'Y', 'Y', 'Y', 'N'),
    ('Z0006', '211', '회원동반',     'Y', 'Y', 'N', 'N'),
    ('Z0006', '306', '법인',         'Y', 'N', 'Y', 'N'),
    ('Z0006', '325', '여행사',       'Y', 'N', 'Y', 'N'),
    ('Z0006', '398', '패키지',       'Y', 'N', 'Y', 'N'),
    ('Z0006', '402', '일반',         'Y', 'Y', 'Y', 'N'),
    ('Z0006', '611', '모바일패키지', 'Y', 'N', 'Y', 'N'),
    ('Z0006', '701', '쿠폰',         'Y', 'N', 'Y', 'N'),
    ('Z0006', '900', 'COMP',         'Y', 'Y', 'Y', 'N'),
    ('Z0006', '904', '직원',         'Y', 'Y', 'Y', 'N'),
    ('Z0006', '910', 'H/U',          'Y', 'Y', 'Y', 'N')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Room types of the four room outlets: ITEM2 persons included, ITEM7 display order.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM7) VALUES
    ('DA009', 'DX', '디럭스',           'Y', '2', '01'),
    ('DA009', 'TW', '트윈',             'Y', '2', '02'),
    ('DA009', 'PR', '프리미어',         'Y', '2', '03'),
    ('DA009', 'EX', '이그제큐티브',     'Y', '2', '04'),
    ('DA009', 'JS', '주니어스위트',     'Y', '3', '05'),
    ('DA009', 'MS', '마스터스위트',     'Y', '4', '06'),
    ('DA009', 'FS', '패밀리스위트',     'Y', '4', '07'),
    ('DA009', 'GS', '그랜드스위트',     'Y', '4', '08'),
    ('DA009', 'AS', '아펜스위트',       'Y', '4', '09'),
    ('DA009', 'AU', '아펜로열',         'Y', '6', '10'),
    ('DA009', 'SS', '스페셜스위트',     'Y', '6', '11'),
    ('DA009', 'H',  '한실',             'Y', '4', '21'),
    ('DA009', 'S',  '스탠다드',         'Y', '4', '22'),
    ('DA009', 'G',  '골드',             'Y', '6', '23'),
    ('DA009', 'R',  '로얄',             'Y', '8', '24'),
    ('DA009', 'P',  '프레지덴셜',       'Y', '10', '25'),
    ('DA009', 'D',  '디럭스(가족)',     'Y', '4', '26'),
    ('DA009', 'NA', '한빛 A타입',       'Y', '2', '31'),
    ('DA009', 'NB', '한빛 B타입',       'Y', '2', '32'),
    ('DA009', 'NC', '한빛 C타입',       'Y', '3', '33'),
    ('DA009', 'ND', '한빛 D타입',       'Y', '4', '34'),
    ('DA009', 'YA', '유스 4인실',       'Y', '4', '41'),
    ('DA009', 'YB', '유스 6인실',       'Y', '6', '42'),
    ('DA009', 'YF', '유스 가족실',      'Y', '4', '43')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DA004', 'OV', '오션뷰',     'Y'),
    ('DA004', 'MV', '마운틴뷰',   'Y'),
    ('DA004', 'LV', '레이크뷰',   'Y'),
    ('DA004', 'GV', '가든뷰',     'Y'),
    ('DA004', 'NV', '일반',       'Y'),
    ('DA011', 'A',  '배정',       'Y'),
    ('DA011', 'F',  '재실',       'Y'),
    ('DA011', 'O',  'O.O.O',      'Y'),
    ('DA011', 'I',  'O.O.I',      'Y'),
    ('C0014', '01', '일반객실',   'Y'),
    ('C0014', '02', '전용객실',   'Y'),
    ('F0001', '01', '세미나',     'Y'),
    ('F0001', '02', '워크숍',     'Y'),
    ('F0001', '03', '단체관광',   'Y'),
    ('F0001', '04', '스포츠단',   'Y'),
    ('F0006', '1',  '개별결제',   'Y'),
    ('F0006', '2',  '단체후불',   'Y'),
    ('B0001', '1',  '정회원',     'Y'),
    ('B0001', '2',  '준회원',     'Y'),
    ('B0001', '3',  '법인회원',   'Y'),
    ('B0001', '4',  '가족회원',   'Y'),
    ('DZ005', '01', '정규직',     'Y'),
    ('DZ005', '02', '계약직',     'Y'),
    ('DZ005', '03', '용역',       'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Room and cleaning states with their screen colours (ITEM2 background, ITEM3 text,
-- colour values as the grids take them: blue, green, red bytes from high to low).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) VALUES
    ('DA003', 'V', '공실',       'Y', '16777215', '0'),
    ('DA003', 'T', '퇴실',       'Y', '16776960', '0'),
    ('DA003', 'F', '재실',       'Y', '65535',    '0'),
    ('DA003', 'P', '선입실',     'Y', '12639424', '0'),
    ('DA003', 'E', '퇴실예정',   'Y', '16744576', '0'),
    ('DA003', 'O', 'O.O.O',      'Y', '255',      '16777215'),
    ('DA003', 'I', 'O.O.I',      'Y', '12632256', '0'),
    ('DA002', 'C', '청소완료',   'Y', '16777215', '0'),
    ('DA002', 'D', '미청소',     'Y', '8421631',  '0'),
    ('DA002', 'M', '점검완료',   'Y', '16777215', '8388608'),
    ('Z0017', 'Y', '개인',       'Y', '개인',     NULL),  -- income deduction
    ('Z0017', 'N', '사업자',     'Y', '사업자',   NULL)   -- expense proof
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Room item kinds: ITEM1 offered by the item master, ITEM2 prices include VAT,
-- ITEM3 bulk room stock, ITEM4 bulk laundry. '15', '16', '17' are fixed by code.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES
    ('DG012', '11', '린넨',      'Y', 'N', 'Y', 'Y'),
    ('DG012', '12', '소모품',    'Y', 'N', 'Y', 'N'),
    ('DG012', '15', '유니폼',    'Y', 'N', 'N', 'Y'),
    ('DG012', '16', '미니바',    'Y', 'Y', 'N', 'N'),
    ('DG012', '17', '파손/분실', 'Y', 'Y', 'N', 'N')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Telephone call types and rate kinds of the tariff tables.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DF001', '1', '시내', 'Y'),
    ('DF001', '2', '시외', 'Y'),
    ('DF001', '3', '국제', 'Y'),
    ('DF001', '4', '이동전화', 'Y'),
    ('DF002', '1', '주간', 'Y'),
    ('DF002', '2', '야간', 'Y'),
    ('DF002', '3', '심야', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
