-- The corporate members whose exclusive rooms the room status picker marks with their
-- contract's buying code: ten names under DA031, the demo's corporate customers among
-- them. 대한상사(주) holds the exclusive room 01203 of 가족호텔 on a corporate contract (no
-- membership bond: the forecasts' member allotments and held rooms leave it out).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DA031', '01', '(주)한빛여행사', 'Y'),
    ('DA031', '02', '동해관광(주)',   'Y'),
    ('DA031', '03', '대한상사(주)',   'Y'),
    ('DA031', '04', '미래건설(주)',   'Y'),
    ('DA031', '05', '서울교역(주)',   'Y'),
    ('DA031', '06', '태백산업(주)',   'Y'),
    ('DA031', '07', '강원개발(주)',   'Y'),
    ('DA031', '08', '설악레저(주)',   'Y'),
    ('DA031', '09', '평창물산(주)',   'Y'),
    ('DA031', '10', '대관령식품(주)', 'Y')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

INSERT INTO AA010MS (APPLICATION_NO, MEMBER_NO, EXCLUSIVE_CODE, EXCLUSIVE_ROOM_NO, BOND_CODE, BUYING_CODE,
                     CONTRACT_DATE, PAY_COMPLETE_YN, CANCEL_DATE) VALUES
    ('A000000005', '5120000103', NULL, '01203', NULL, 'C', '20230102', 'Y', NULL)
ON CONFLICT (APPLICATION_NO) DO NOTHING;
