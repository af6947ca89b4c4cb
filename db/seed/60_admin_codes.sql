-- The message composer's site data (the installation enters the values): ITEM1 holds
-- each value. 01 welcome centre's number, 02 room-management office's number, 03 family
-- hotel's number, 04 the resort's bank account line, 05 the welcome centre's postal
-- address, 06 its e-mail address.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DX090', ' ', '메시지창 안내정보', NULL)
ON CONFLICT DO NOTHING;
