-- Room items, postal codes, purchasing items and the golf visitors of the business
-- date.

-- The same item list in every room outlet; VAT kinds carry net amount and VAT.
INSERT INTO DZ050MS (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, NET_AMT, VAT_AMT,
                     UNIT_AMT, PRIORITY, JAJAE_CD, USE_YN)
SELECT U.UPJANG_CODE, I.FIXTURE_GUBUN, I.FIXTURE_CODE, I.FIXTURE_NAME, I.SALE_AMT,
       CASE WHEN I.VAT_YN = 'Y' THEN ROUND(I.SALE_AMT / 1.1) ELSE I.SALE_AMT END,
       CASE WHEN I.VAT_YN = 'Y' THEN I.SALE_AMT - ROUND(I.SALE_AMT / 1.1) ELSE 0 END,
       I.SALE_AMT, I.PRIORITY, I.JAJAE_CD, I.USE_YN
  FROM (VALUES ('1001'), ('1002'), ('1003'), ('1004')) AS U (UPJANG_CODE),
       (VALUES ('11', '0001', '대형타월',     4000, 'N', '01', '10010001', 'Y'),
               ('11', '0002', '소형타월',     2000, 'N', '02', '10010002', 'Y'),
               ('11', '0003', '침대시트',     9000, 'N', '03', NULL,       'Y'),
               ('12', '0001', '칫솔세트',      500, 'N', '01', '10020001', 'Y'),
               ('12', '0002', '샴푸',         1200, 'N', '02', '10020002', 'Y'),
               ('15', '0001', '하계근무복',  35000, 'N', '01', NULL,       'Y'),
               ('15', '0002', '동계근무복',  52000, 'N', '02', NULL,       'Y'),
               ('16', '0001', '생수',         2000, 'Y', '01', '20010001', 'Y'),
               ('16', '0002', '맥주',         5000, 'Y', '02', '20010002', 'Y'),
               ('16', '0003', '콜라',         2500, 'Y', '03', NULL,       'Y'),
               ('16', '0004', '과자',         3000, 'Y', '04', NULL,       'Y'),
               ('16', '0009', '와인(판매중지)', 45000, 'Y', '99', NULL,    'N'),
               ('17', '0001', '타월 분실',   15000, 'Y', '01', NULL,       'Y'),
               ('17', '0002', '리모컨 파손', 30000, 'Y', '02', NULL,       'Y'))
       AS I (FIXTURE_GUBUN, FIXTURE_CODE, FIXTURE_NAME, SALE_AMT, VAT_YN, PRIORITY, JAJAE_CD, USE_YN)
ON CONFLICT (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE) DO NOTHING;

-- 232950 covers three villages, so its lookup finds three addresses.
INSERT INTO ZX030MS (ZIP_CODE, SEQ_NO, ADDRESS1, ADDRESS2, ADDRESS3, POST_BOX) VALUES
    ('232950', '001', '강원도',         '평창군',   '대관령면 용산리', NULL),
    ('232950', '002', '강원도',         '평창군',   '대관령면 수하리', NULL),
    ('232950', '003', '강원도',         '평창군',   '대관령면 차항리', NULL),
    ('232951', '001', '강원도',         '평창군',   '대관령면 횡계리', '사서함 10호'),
    ('210010', '001', '강원도',         '강릉시',   '교동',            NULL),
    ('135080', '001', '서울특별시',     '강남구',   '역삼동',          NULL),
    ('100011', '001', '서울특별시',     '중구',     '충무로1가',       NULL),
    ('612020', '001', '부산광역시',     '해운대구', '우동',            NULL),
    ('612021', '001', '부산광역시',     '해운대구', '우1동',           NULL)
ON CONFLICT (ZIP_CODE, SEQ_NO) DO NOTHING;

INSERT INTO ZX035MS (ZIP_CODE, SEQ_NO, ADDRESS1, ADDRESS2, ADDRESS3, POST_BOX)
SELECT ZIP_CODE, SEQ_NO, ADDRESS1, ADDRESS2, ADDRESS3, POST_BOX FROM ZX030MS
ON CONFLICT (ZIP_CODE, SEQ_NO) DO NOTHING;

INSERT INTO OX010MS (ITEM_CODE, ITEM_NAME, UNIT_NAME, USE_YN) VALUES
    ('10010001', '대형타월 (구매)',  '장', 'Y'),
    ('10010002', '소형타월 (구매)',  '장', 'Y'),
    ('10020001', '칫솔세트 (구매)',  'EA', 'Y'),
    ('10020002', '샴푸 500ml',       'EA', 'Y'),
    ('20010001', '생수 500ml',       'EA', 'Y'),
    ('20010002', '맥주 355ml',       'EA', 'Y'),
    ('90000001', '단종 품목',        'EA', 'N')
ON CONFLICT (ITEM_CODE) DO NOTHING;

-- Golf visitors of the resort's business date; one has paid and one locker has
-- already been charged to a room.
INSERT INTO HA010MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, COME_NAME, PAY_YN)
SELECT A.TASK_DATE, V.LOCKER_NO, V.LOCKER_SEQ, V.COME_NAME, V.PAY_YN
  FROM DZ010MS A,
       (VALUES ('0101', '01', '홍길동', 'N'),
               ('0102', '01', '김철수', 'N'),
               ('0103', '01', '이영희', 'Y'),
               ('0104', '01', '박민수', 'N'),
               ('1201', '01', '정대현', 'N'))
       AS V (LOCKER_NO, LOCKER_SEQ, COME_NAME, PAY_YN)
 WHERE A.UPJANG_CODE = '1001'
ON CONFLICT (SALE_DATE, LOCKER_NO, LOCKER_SEQ) DO NOTHING;

INSERT INTO HA090MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, SALE_AMT)
SELECT TASK_DATE, '0104', '01', 150000 FROM DZ010MS WHERE UPJANG_CODE = '1001'
ON CONFLICT (SALE_DATE, LOCKER_NO, LOCKER_SEQ) DO NOTHING;
