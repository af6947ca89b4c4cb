-- Coupon settings of the site: DA095 PARTNER ITEM2 the number prefix of the partner
-- coupons, DA095 EVENT ITEM2 the caption of the running discount event's coupon form;
-- DA096 the outlets a partner coupon is good for (ITEM7 the order of the list).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM7) VALUES
    ('DA095', ' ',       '쿠폰설정',   NULL, NULL, NULL),
    ('DA095', 'PARTNER', '협약쿠폰',   'Y',  '75', NULL),
    ('DA095', 'EVENT',   '할인이벤트', 'Y',  '2024 2월 할인이벤트 모바일쿠폰 발송', NULL),
    ('DA096', ' ',       '협약쿠폰업장', NULL, NULL, NULL),
    ('DA096', '5002',    '곤도라',     'Y',  NULL, '01'),
    ('DA096', '5001',    '리프트',     'Y',  NULL, '02')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

