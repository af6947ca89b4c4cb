-- The folio's line kinds with the colours a folio grid paints them in (ITEM1 background,
-- ITEM2 font, as colour numbers).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES
    ('DC001', ' ', '항목구분', NULL, NULL),
    ('DC001', '1', '매출', '16777215', '0'),
    ('DC001', '2', '후불', '15790320', '8388608'),
    ('DC001', '3', '입금', '13434879', '255')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- How a detail menu's sale splits (PR_DCI020_03): ITEM1 the service charge, ITEM2 the VAT,
-- in percent. Minibar and laundry carry both; a damage or loss is compensation, charged
-- without a service charge. A menu without a row carries both at 10%.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES
    ('DC005', ' ', '메뉴별 세율', NULL, NULL),
    ('DC005', 'D1007', '미니바', '10', '10'),
    ('DC005', 'D1008', '세탁', '10', '10'),
    ('DC005', 'D1009', '손망실', '0', '10')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
