-- The arrivals of 30_arrivals.sql with the sales route, rate type and market segment a
-- reservation is taken with, so the check-in accepts them as they are.
UPDATE CA010MS SET MARKET_SEGMENT = '01', RATE_TYPE = '01', MARKET_SEGMENT_SE = '01'
 WHERE RSV_NO BETWEEN '9900090101' AND '9900090107' AND MARKET_SEGMENT IS NULL;

-- 가족호텔's room-type forecast of the business date (the check-in shows it in a
-- membership hotel).
INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT, DEFECT_CNT, INVENTORY_CNT,
                     STAY_CNT, PLAN_STAY_CNT, IN_PLAN_CNT, OUT_PLAN_CNT)
SELECT '1002', P.TASK_DATE, V.ROOM_TYPE, '01', V.USE_CNT, V.DEFECT, 0, V.STAY, 0, V.IN_PLAN, V.OUT_PLAN
  FROM DZ010MS P,
       (VALUES ('H', 14, 1, 6, 5, 2), ('S', 14, 0, 9, 7, 3), ('G', 14, 0, 4, 2, 1),
               ('R', 12, 1, 3, 1, 0), ('P', 12, 0, 2, 1, 1), ('D', 12, 0, 1, 0, 0))
       AS V (ROOM_TYPE, USE_CNT, DEFECT, STAY, IN_PLAN, OUT_PLAN)
 WHERE P.UPJANG_CODE = '1002'
ON CONFLICT DO NOTHING;

-- The room price keyed by the guest's user code (C0019 "1" 본인), as the check-in asks it.
INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT)
SELECT UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, '1', MENU_ITEM5, UNIT_AMT
  FROM JB010MS
 WHERE MENU_CODE = 'D1001' AND MENU_ITEM4 = '01'
ON CONFLICT DO NOTHING;
