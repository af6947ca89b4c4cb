-- How a stock item left the rooms (DG008): damaged, lost or disposed of.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DG008', ' ', '처리구분', NULL),
    ('DG008', '01', '파손', 'Y'),
    ('DG008', '02', '분실', 'Y'),
    ('DG008', '03', '폐기', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
