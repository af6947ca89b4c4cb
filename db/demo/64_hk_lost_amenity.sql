-- A month of lost and found at 가족호텔 (1002) and its rooms' amenity standards, away from
-- the front desk's lists. Dates follow the place's business date: an article every other
-- day, the older ones handed over (one by courier) or discarded, the last ones still kept.
-- The receivers' telephones and addresses are enciphered as the register stores them.
INSERT INTO DG040MS (UPJANG_CODE, TASK_DATE, SEQ_NO, LF_GUBUN, LF_AREA, LF_NAME, LF_ITEM, LF_ITEM_DETAIL_NAME,
                     LF_SAVE_AREA, LF_STAT, REMARKS, RECEIVE_DATE, DELIVERY_EMP_NO, RECEIVE_NAME, RECEIVE_TEL,
                     ZIP_CODE, ADDRESS1, ADDRESS2, DELIVERY_COMPANY, DELIVERY_BILL_NO, I_EMP_NO, U_EMP_NO)
SELECT '1002', TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - V.AGO, 'YYYYMMDD'), 1, V.GUBUN, V.AREA, V.NAME, V.ITEM,
       V.DETAIL, V.SAVE, V.STAT, V.REMARKS,
       CASE WHEN V.STAT <> '1' THEN TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - V.AGO + 3, 'YYYYMMDD') END,
       CASE WHEN V.STAT <> '1' THEN '90005' END, V.RECEIVER, V.TEL, V.ZIP,
       V.ADDRESS1, V.ADDRESS2, V.COMPANY, V.BILL, '90005', '90005'
  FROM DZ010MS P
  JOIN (VALUES
        (29, 'F', '01101', '김민수', '01', '남성 자켓(검정)', '01', '2', NULL, '김민수', '010-3100-0001', NULL, NULL, NULL, NULL, NULL),
        (27, 'F', '로비', '미상', '04', '갈색 가죽지갑', '02', '2', '현금 3만원 포함', '이영희', '010-3100-0002', '135080',
         '서울특별시 강남구 역삼동', '테헤란로 12', '01', '6072-1234-5678'),
        (25, 'L', '02203', '박서준', '02', '금반지', '02', '1', '객실 내 분실 신고', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (23, 'F', '수영장', '미상', '09', '물안경', '03', '3', '보관기간 경과', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (21, 'F', '03102', '최지우', '03', '태블릿 PC', '02', '2', NULL, '최지우', '010-3100-0005', '612020',
         '부산광역시 해운대구 우동', '마린시티 3', '02', '3321-0099-1100'),
        (19, 'F', '05201', '정우성', '05', '여권 케이스', '02', '2', NULL, '정우성', '010-3100-0006', NULL, NULL, NULL, NULL, NULL),
        (17, 'F', '식당', '미상', '01', '아동 모자', '01', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (14, 'L', '07103', '한가인', '03', '무선 이어폰', '01', '1', '찾으면 연락 요망', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (11, 'F', '08202', '오지호', '09', '우산', '03', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (8, 'F', '10101', '송혜교', '02', '은 목걸이', '02', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (5, 'F', '주차장', '미상', '04', '카드지갑', '02', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
        (2, 'F', '12203', '윤아름', '01', '수영복', '01', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL))
       AS V (AGO, GUBUN, AREA, NAME, ITEM, DETAIL, SAVE, STAT, REMARKS, RECEIVER, TEL, ZIP, ADDRESS1, ADDRESS2, COMPANY, BILL)
    ON TRUE
 WHERE P.UPJANG_CODE = '1002'
ON CONFLICT DO NOTHING;

-- The standard set of the family hotel's types: towels, sheets and consumables.
INSERT INTO DG050MS (UPJANG_CODE, ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_CNT, FIXTURE_AMT, I_EMP_NO, U_EMP_NO)
SELECT '1002', T.ROOM_TYPE, I.GUBUN, I.CODE, I.CNT * T.BEDS, I.CNT * T.BEDS * F.SALE_AMT, '90005', '90005'
  FROM (VALUES ('H', 2), ('S', 2), ('G', 3), ('R', 4), ('P', 4), ('D', 6)) AS T (ROOM_TYPE, BEDS)
  JOIN (VALUES ('11', '0001', 1), ('11', '0002', 2), ('11', '0003', 1), ('12', '0001', 1), ('12', '0002', 1))
       AS I (GUBUN, CODE, CNT) ON TRUE
  JOIN DZ050MS F ON F.UPJANG_CODE = '1002' AND F.FIXTURE_GUBUN = I.GUBUN AND F.FIXTURE_CODE = I.CODE
ON CONFLICT DO NOTHING;

-- The per-building cleaning summary's groups of this site: the family hotel's two
-- villages (the second one's total over the whole hotel) and the three hotels together.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES
    ('DG014', '1', '가족 누리마을', 'Y', '01', 'N', '계'),
    ('DG014', '2', '가족 여울마을', 'Y', '02', 'Y', '가족호텔 전체 합계'),
    ('DG014', '3', '한빛/유스/아펜', 'Y', '03,04,05', 'N', '계')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
