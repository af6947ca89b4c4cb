-- Code families of the room-status inquiries; their rows are the installation's site
-- data (db/demo has the demo resort's).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DB063', ' ', '마을 객실유형별 수용량', NULL), -- DETAIL room type; ITEM1 exclusive rooms, ITEM2 general rooms, ITEM3 control
    ('DB064', ' ', '마을 동', NULL)                 -- DETAIL building code of the village
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    -- DETAIL a number; DETAIL_NAME the customer; ITEM1 its contracts' member-number prefixes
    -- (eight characters, comma-separated); ITEM2-ITEM5 its daily rooms of types S, G, R and
    -- D; ITEM6 the business place
    ('DB030', ' ', '법인 객실 배정', NULL)
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
-- The status names the group and history inquiries show: a stay's (OUT_YN) and, before it
-- is registered, its reservation's (STATUS_CODE).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DA000', ' ', '투숙상태', NULL),
    ('DA000', 'N', '재실', NULL),
    ('DA000', 'Y', '퇴실', NULL),
    ('DA000', 'C', '입실취소', NULL),
    ('C0001', ' ', '예약상태', NULL),
    ('C0001', 'N', '예약', NULL),
    ('C0001', 'R', '예약', NULL),
    ('C0001', 'U', '예약변경', NULL),
    ('C0001', 'C', '예약취소', NULL)
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
