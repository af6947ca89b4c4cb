-- Housekeeping codes: defect kinds (DG001), the processing states of a defect (DG002:
-- '1' received, '3' done; the room counts as out of order while '1'), room history job
-- kinds (DG007).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DG001', ' ', '하자종류', NULL),
    ('DG001', '1', '설비', 'Y'),
    ('DG001', '2', '전기', 'Y'),
    ('DG001', '3', '가구', 'Y'),
    ('DG001', '4', '욕실', 'Y'),
    ('DG002', ' ', '처리상태', NULL),
    ('DG002', '1', '접수', 'Y'),
    ('DG002', '2', '처리중', 'Y'),
    ('DG002', '3', '처리완료', 'Y'),
    ('DG007', ' ', '작업구분', NULL),
    ('DG007', '01', '도배', 'Y'),
    ('DG007', '02', '도장', 'Y'),
    ('DG007', '03', '설비교체', 'Y'),
    ('DG007', '04', '리모델링', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
