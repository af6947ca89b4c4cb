-- Lost-and-found codes: found or lost (DG003), article kinds (DG004), the state of an
-- article (DG005: '1' kept, '2' handed over, '3' discarded), couriers (DG006) and
-- storage places (DG013); the title of the site's building groups of the per-building
-- cleaning summary (DG014: ITEM2 the villages of DZ000 a group covers, comma-separated,
-- ITEM3 'Y' when its total counts every building of the place, ITEM4 the total's title).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DG003', ' ', '습득/분실구분', NULL),
    ('DG003', 'F', '습득물', 'Y'),
    ('DG003', 'L', '분실물', 'Y'),
    ('DG004', ' ', '품목', NULL),
    ('DG004', '01', '의류', 'Y'),
    ('DG004', '02', '귀금속', 'Y'),
    ('DG004', '03', '전자제품', 'Y'),
    ('DG004', '04', '지갑/현금', 'Y'),
    ('DG004', '05', '서류/도서', 'Y'),
    ('DG004', '09', '기타', 'Y'),
    ('DG005', ' ', '현재상태', NULL),
    ('DG005', '1', '보관중', 'Y'),
    ('DG005', '2', '인계완료', 'Y'),
    ('DG005', '3', '폐기', 'Y'),
    ('DG006', ' ', '택배업체', NULL),
    ('DG006', '01', '우체국택배', 'Y'),
    ('DG006', '02', 'CJ대한통운', 'Y'),
    ('DG006', '03', '한진택배', 'Y'),
    ('DG013', ' ', '보관장소', NULL),
    ('DG013', '01', '하우스키핑 사무실', 'Y'),
    ('DG013', '02', '프런트 금고', 'Y'),
    ('DG013', '03', '창고', 'Y'),
    ('DG014', ' ', '동별 청소집계', NULL)
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
