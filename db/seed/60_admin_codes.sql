-- The message composer's site data (the installation enters the values): ITEM1 holds
-- each value. 01 welcome centre's number, 02 room-management office's number, 03 family
-- hotel's number, 04 the resort's bank account line, 05 the welcome centre's postal
-- address, 06 its e-mail address.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DX090', ' ', '메시지창 안내정보', NULL)
ON CONFLICT DO NOTHING;

-- Staff room requests: 01 the business place whose staff rates the request screen shows
-- (ITEM1, the site's family hotel).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DX100', ' ', '직원객실신청', NULL),
    ('DX100', '01', '가족호텔 영업장', '1002')
ON CONFLICT DO NOTHING;
