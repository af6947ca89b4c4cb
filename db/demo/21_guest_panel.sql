-- What the reservation and guest panel and the charge-routing popups show: other-charge
-- menus of 아펜호텔, dining menus, a reservation with deposits and remarks in house in
-- 30201 (한빛호텔) with a dining bill, the guest's earlier stay at 아펜호텔, a cancelled
-- reservation, a walk-in in 30202, a member in house in the membership hotel and routing
-- of the 부산산악회 rooms.

INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME) VALUES
    ('Z0016', ' ', '결제구분'),
    ('Z0016', '115', '현금예약금'),
    ('Z0016', '125', '카드예약금')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;

-- Other charges of the room outlet (D3) and the dishes of 아펜 다이닝.
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT,
                     MENU_NAME, MENU_SHORT_NAME, TYPE_CODE_1)
VALUES ('1001', 'D3001', '0', '1', '0', '0', '0', 0, '미니바', '미니바', 'D3'),
       ('1001', 'D3002', '0', '1', '0', '0', '0', 0, '세탁', '세탁', 'D3'),
       ('1001', 'D3003', '0', '1', '0', '0', '0', 0, '전화요금', '전화요금', 'D3'),
       ('1001', 'D3004', '0', '1', '0', '0', '0', 0, '주차요금', '주차', 'D3'),
       ('3002', 'F0001', '0', '1', '0', '0', '0', 45000, '한우 불고기 정식', '불고기정식', 'F1'),
       ('3002', 'F0002', '0', '1', '0', '0', '0', 45000, '하우스 와인(병)', '하우스와인', 'F1')
ON CONFLICT DO NOTHING;

INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, RSV_NAME, CHECKIN_DATE, CHECKOUT_DATE, ACCEPT_NAME,
                     ACCEPT_TEL_NO, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, RSV_GUBUN, STATUS_CODE, NURI_YN, REMARKS,
                     I_EMP_NO, U_EMP_NO)
SELECT V.RSV_NO, V.UPJANG, V.MEMBER_NO, V.RSV_NAME,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.FROM_DAY, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.TO_DAY, 'YYYYMMDD'),
       V.ACCEPT_NAME, V.TEL, V.ROOM_TYPE, V.ROOM_VIEW, '01', V.GUBUN, V.STATUS, 'N', V.REMARKS, '90002', V.U_EMP
  FROM (VALUES ('9900080001', '1003', NULL, '한예약', -1, 2, '한예약', '010-3333-4444', 'NA', 'OV', '01', 'R',
                '늦은 체크인 예정, 고층 객실 요청', '90002'),
               ('9900080002', '1001', NULL, '최취소', 5, 6, '최취소', '010-5555-6666', 'TW', 'MV', '01', 'C',
                '일정 변경으로 취소', '90004'),
               ('9900080004', '1002', NULL, '김회원', 0, 2, '김회원', '010-7777-8888', 'H', NULL, '01', 'R',
                '전용객실 이용', '90002'))
       AS V (RSV_NO, UPJANG, MEMBER_NO, RSV_NAME, FROM_DAY, TO_DAY, ACCEPT_NAME, TEL, ROOM_TYPE, ROOM_VIEW, GUBUN,
             STATUS, REMARKS, U_EMP),
       DZ010MS P
 WHERE P.UPJANG_CODE = V.UPJANG
ON CONFLICT (RSV_NO) DO NOTHING;

INSERT INTO CB010MS (RSV_NO, SEQ_NO, PAY_CODE, RSV_AMT, IPGUM_YN) VALUES
    ('9900080001', 1, '115', 100000, 'Y'),
    ('9900080001', 2, '125', 50000, 'Y'),
    ('9900080001', 3, '115', 30000, 'N')
ON CONFLICT DO NOTHING;

-- In house at 한빛호텔: 한예약 in 30201, a walk-in in 30202; at the membership hotel 김회원
-- in 01103 (not on his membership: his yearly nights stay as they were). 한예약's earlier
-- stay at 아펜호텔 forty days ago.
INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, ROOM_TYPE, CHECKIN_DATE, CHECKOUT_DATE,
                     OUT_YN, MEMBER_NO, REMARKS, MOBILE_TEL)
SELECT V.UPJANG, V.RSV_NO, 1, V.ROOM_NO, V.GUEST_NAME, R.ROOM_TYPE,
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.FROM_DAY, 'YYYYMMDD'),
       TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') + V.TO_DAY, 'YYYYMMDD'),
       V.OUT_YN, V.MEMBER_NO, V.REMARKS, FN_ZA010MS_03(V.MOBILE)
  FROM (VALUES ('1003', '9900080001', '30201', '한예약', -1, 2, 'N', NULL, '조식 2인 포함', '010-3333-4444'),
               ('1003', '9900080003', '30202', '워크인', 0, 1, 'N', NULL, NULL, NULL),
               ('1002', '9900080004', '01103', '김회원', 0, 2, 'N', NULL, '회원 본인 투숙', '010-7777-8888'),
               ('1001', '9900070001', '60501', '한예약', -40, -38, 'Y', NULL, '재방문 고객, 조용한 객실 선호',
                '010-3333-4444'))
       AS V (UPJANG, RSV_NO, ROOM_NO, GUEST_NAME, FROM_DAY, TO_DAY, OUT_YN, MEMBER_NO, REMARKS, MOBILE),
       DZ010MS P, DZ020MS R
 WHERE P.UPJANG_CODE = V.UPJANG AND R.ROOM_NO = V.ROOM_NO
ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO NOTHING;

UPDATE DZ020MS R SET ROOM_STAT = 'F'
 WHERE R.ROOM_STAT = 'V' AND R.ROOM_NO IN ('30201', '30202', '01103')
   AND EXISTS (SELECT 1 FROM DA010MS S WHERE S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N');

-- The reservation deposit carried to the stay, the earlier stay's room charges and a
-- dining bill charged to 30201.
INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, PAY_CODE, PAY_AMT, RAISE_GUBUN)
SELECT '1003', '9900080001', 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, '115', 100000, '21'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1003'
ON CONFLICT DO NOTHING;
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT)
SELECT '1001', '9900070001', 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - D, 'YYYYMMDD'), 1, 'D1001', 200000
  FROM DZ010MS P, (VALUES (40), (39)) AS N (D) WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;
INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT, RAISE_UPJANG_CODE,
                     POS_NO, BILL_NO, DEFERED_AMT, ITEM_STAT)
SELECT '1003', '9900080001', 1, TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), 1, 'F0001', 45000,
       '3002', '01', '0000123', 45000, 'N'
  FROM DZ010MS P WHERE P.UPJANG_CODE = '1003'
ON CONFLICT DO NOTHING;
INSERT INTO IA010MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ, MENU_CODE, UNIT_AMT, SALE_QTY, SALE_AMT)
SELECT TO_CHAR(TO_DATE(P.TASK_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), '3002', '01', '0000123', V.SEQ, V.MENU, V.UNIT,
       V.QTY, V.AMT
  FROM DZ010MS P,
       (VALUES (1, 'F0001', 22500, 2, 45000), (2, 'F0002', 45000, 1, 45000)) AS V (SEQ, MENU, UNIT, QTY, AMT)
 WHERE P.UPJANG_CODE = '1001'
ON CONFLICT DO NOTHING;

-- The 부산산악회 main room takes the minibar of its rooms and room charges of 레스토랑 라온;
-- 60303 sends its minibar and 아펜 다이닝 bills to it.
INSERT INTO DA050MS (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TRANS_MODE) VALUES
    ('1001', 'R100000003', 1, 'D3001', 'A'),
    ('1001', 'R100000003', 1, '3001', 'R')
ON CONFLICT DO NOTHING;
INSERT INTO DA050DT (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO) VALUES
    ('1001', 'R100000003', 2, 'D3001', '1001', 'R100000003', 1),
    ('1001', 'R100000003', 2, '3002', '1001', 'R100000003', 1)
ON CONFLICT DO NOTHING;
