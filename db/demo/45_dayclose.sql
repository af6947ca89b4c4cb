-- The day close on the demo day: the lines of the daily rooms report that the other-charge
-- menus of 아펜호텔 feed (D3001 미니바, D3003 전화요금).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM2) VALUES
    ('DE005', 'D3001', '미니바',   'MB'),
    ('DE005', 'D3003', '전화요금', 'TL')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
