-- Movement kinds of uniforms (DG009) and of the laundry (DG011).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DG009', ' ', '수불구분', NULL),
    ('DG009', '1', '불출', 'Y'),
    ('DG009', '2', '회수', 'Y'),
    ('DG011', ' ', '세탁수불구분', NULL),
    ('DG011', '1', '의뢰', 'Y'),
    ('DG011', '2', '회수', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
