-- The folio's line kinds with the colours a folio grid paints them in (ITEM1 background,
-- ITEM2 font, as colour numbers).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES
    ('DC001', ' ', '항목구분', NULL, NULL),
    ('DC001', '1', '매출', '16777215', '0'),
    ('DC001', '2', '후불', '15790320', '8388608'),
    ('DC001', '3', '입금', '13434879', '255')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
