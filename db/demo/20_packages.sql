-- Golf-and-stay packages at 아펜호텔 arriving on the business date, each room
-- reservation with its golf bookings at 골프장 (2001) for the mobile meal coupons.

-- Golf package guest types: 702 gets the barbecue dinner, 705 the hotel restaurant's.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM3, ITEM4, ITEM7) VALUES
    ('Z0006', '702', '골프BBQ패키지', 'Y', 'N', 'Y', 'N'),
    ('Z0006', '705', '골프패키지',    'Y', 'N', 'Y', 'N')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, GUEST_TYPE)
SELECT V.RSV_NO, '1001', V.RSV_NAME, P.TASK_DATE,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.NIGHTS, 'YYYYMMDD'), V.GUEST_TYPE
  FROM (VALUES ('9900070101', '김골프', 2, '705'),
               ('9900070102', '이바베', 1, '702'),
               ('9900070103', '박라운', 1, '701'))
       AS V (RSV_NO, RSV_NAME, NIGHTS, GUEST_TYPE),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (RSV_NO) DO NOTHING;

-- 7700000001: two rounds, the first on the arrival day (dinner at 아펜 다이닝), the
-- second the morning after (breakfast at the golf lounge); its second booking already
-- had a coupon sent. 7700000002: one round with the barbecue dinner. 7700000003: one
-- round for two players, one on a dinner fee (42).
INSERT INTO CA022MS (UPJANG_CODE, RSV_NO, PKG_RSV_NO, CHARGE_GUBUN, COME_DATE, COME_TIME, GUEST_NAME, TEL_NO,
                     COUPON_NO, REMARKS)
SELECT V.UPJANG_CODE, V.RSV_NO, V.PKG_RSV_NO, V.CHARGE_GUBUN,
       CASE WHEN V.DAY IS NOT NULL THEN TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.DAY, 'YYYYMMDD') END,
       V.COME_TIME, V.GUEST_NAME, V.TEL_NO, V.COUPON_NO, V.REMARKS
  FROM (VALUES ('1001', '9900070101', '7700000001', NULL, NULL, NULL, '김골프', NULL, NULL, NULL),
               ('2001', '8800000001', '7700000001', '41', 0, '1320', '김골프', NULL, NULL, '2R'),
               ('2001', '8800000002', '7700000001', '41', 1, '0740', '김골프', '010-2222-3333', '000000000001', '2R'),
               ('1001', '9900070102', '7700000002', NULL, NULL, NULL, '이바베', NULL, NULL, NULL),
               ('2001', '8800000003', '7700000002', '41', 0, '1210', '이바베', NULL, NULL, '1R'),
               ('1001', '9900070103', '7700000003', NULL, NULL, NULL, '박라운', NULL, NULL, NULL),
               ('2001', '8800000004', '7700000003', '42', 0, '1145', '박라운', NULL, NULL, '1R'),
               ('2001', '8800000005', '7700000003', '41', 0, '1145', '정동반', NULL, NULL, '1R'))
       AS V (UPJANG_CODE, RSV_NO, PKG_RSV_NO, CHARGE_GUBUN, DAY, COME_TIME, GUEST_NAME, TEL_NO, COUPON_NO, REMARKS),
       DZ010MS P
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT (UPJANG_CODE, RSV_NO) DO NOTHING;
