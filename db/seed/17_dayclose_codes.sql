-- Codes of the day close: the weather (E0029, ITEM1 the English text the daily rooms
-- report prints), the sales groups of the room sales income (DA012, ITEM2 the first
-- digits of the guest types in the group), the divisions of the daily rooms report
-- (S0008, the rooms' exclusive codes) and the family of the daily rooms report's lines of
-- the daily sales (DE005: DETAIL a menu code, ITEM2 'MB' minibar or 'TL' telephone: the
-- system's own telephone and minibar charges here, the site's own menus entered there; the
-- sales lists count their telephone and minibar columns by the same rows).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES
    ('E0029', ' ',  '날씨',          NULL, NULL),
    ('E0029', '01', '맑음',          'SUNNY', NULL),
    ('E0029', '02', '구름조금',      'PARTLY CLOUDY', NULL),
    ('E0029', '03', '흐림',          'CLOUDY', NULL),
    ('E0029', '04', '비',            'RAINY', NULL),
    ('E0029', '05', '눈',            'SNOWY', NULL),
    ('E0029', '06', '안개',          'FOGGY', NULL),
    ('DA012', ' ',  '판매구분',      NULL, NULL),
    ('DA012', '10', 'MEMBERSHIP',    'Y', '1,2'),
    ('DA012', '20', 'CORPORATE/AGENT', 'Y', '3'),
    ('DA012', '30', 'INDIVIDUAL',    'Y', '4,6,7'),
    ('DA012', '90', 'COMP/STAFF',    'Y', '9'),
    ('DA012', '99', 'OTHERS',        'Y', NULL),
    ('S0008', ' ',  'ROOMS DIVISION', NULL, NULL),
    ('S0008', '01', 'GENERAL',       'Y', NULL),
    ('S0008', '02', 'FULL & MASTER', 'Y', NULL),
    ('DE005', ' ',  '일일객실보고 매출구분', NULL, NULL),
    -- the calls the date change charges and the minibar posted with its items
    ('DE005', 'D1002', '전화',       NULL, 'TL'),
    ('DE005', 'D1007', '미니바',     NULL, 'MB')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- The sauna's report (DE060MS as the day close files the sauna menus' sales): its
-- divisions (DE003) and subdivisions (DE004) are the site's, entered there; a line is for
-- adults or children (J0006, ITEM1 the printed name).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DE003', ' ', '사우나 구분',     NULL),
    ('DE004', ' ', '사우나 세부구분', NULL),
    ('J0006', ' ', '대소인 구분',     NULL),
    ('J0006', '1', '대인',            'ADULT'),
    ('J0006', '2', '소인',            'CHILD')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- The card companies (Z0021) a card settlement is listed and chosen by: the site's
-- acquirers, entered with its card prefixes (DZ090MS).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES ('Z0021', ' ', '카드사')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
