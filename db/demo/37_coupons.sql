-- Coupons to register at 아펜호텔: free one-night coupons valid around the business date
-- (one ended yesterday), and a room package with its coupons for the package form.
INSERT INTO BA040MS (ACCEPT_NO, MEMBER_NO, MEMBER_NAME, USE_DATE_FROM, USE_DATE_TO, MAIN_MEMBER_NO, OFFICE_POSITION,
                     POST_NAME)
SELECT V.NO, V.NO, V.NAME, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.F, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.T, 'YYYYMMDD'), V.MAIN, V.PKG, '1001'
  FROM DZ010MS P,
       (VALUES ('FC26000001', '무료숙박권', -10, 30, NULL, NULL),
               ('FC26000002', '무료숙박권', -10, 30, NULL, NULL),
               ('FC26000003', '무료숙박권', -10, 30, NULL, NULL),
               ('FC26000009', '무료숙박권(만료)', -40, -1, NULL, NULL),
               ('PM26000001', '디럭스 조식 패키지', -10, 60, 'PM26000001', 'PK2601'),
               ('PC26000001', '디럭스 조식 패키지 조식권', -10, 60, 'PM26000001', NULL),
               ('PC26000002', '디럭스 조식 패키지 조식권', -10, 60, 'PM26000001', NULL))
       AS V (NO, NAME, F, T, MAIN, PKG)
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (ACCEPT_NO) DO NOTHING;

INSERT INTO JI010MS (UPJANG_CODE, PKG_NO, PKG_NAME, GUEST_TYPE, ROOM_TYPE, SEASON_CODE)
VALUES ('1001', 'PK2601', '디럭스 조식 패키지', '398', 'DX', 'S1'),
       ('1001', 'PK2602', '디럭스 조식 패키지', '398', 'DX', 'S2')
ON CONFLICT (UPJANG_CODE, PKG_NO) DO NOTHING;
