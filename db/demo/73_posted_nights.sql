-- What the night audit leaves behind every night it closed, for the stays other files wrote
-- by hand (after the closing month, which closes the nights).
-- A closed night posted every stay in house with a rate, at its rate (a free coupon's night
-- at nought).
INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, MENU_CNT, SALE_AMT,
                     NET_AMT, VAT_AMT, SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN, ITEM_STAT, I_EMP_NO, U_EMP_NO)
SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, R.USE_DATE,
       COALESCE((SELECT MAX(L.SEQ_NO) FROM DC020MS L WHERE L.UPJANG_CODE = S.UPJANG_CODE AND L.RSV_NO = S.RSV_NO
                    AND L.MANAGE_NO = S.MANAGE_NO AND L.TASK_DATE = R.USE_DATE), 0) + 1,
       'D1001', R.UNIT_AMT, 1, R.UNIT_AMT, ROUND(R.UNIT_AMT / 1.1), R.UNIT_AMT - ROUND(R.UNIT_AMT / 1.1), 0, 'Y',
       S.DONG_GUBUN, 'N', '90004', '90004'
  FROM DE010MS E
  JOIN DA030MS R ON R.UPJANG_CODE = E.UPJANG_CODE AND R.USE_DATE = E.TASK_DATE
  JOIN DA010MS S ON (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO) = (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO)
 WHERE E.NA_1_SW = 'Y' AND S.CHECKIN_DATE <= E.TASK_DATE AND S.OUT_YN <> 'C'
   AND (S.OUT_YN = 'N' OR S.CHECKOUT_DATE > E.TASK_DATE)
   AND NOT EXISTS (SELECT 1 FROM DC020MS C
                    WHERE (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE) = (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO,
                                                                                 E.TASK_DATE)
                      AND C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y')
ON CONFLICT DO NOTHING;

-- A night charged by the posting has its rate: the departed stays an earlier file wrote
-- with their charges only take the rate they were charged.
INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, STANDARD_AMT, UNIT_AMT, HALIN_RATE,
                     I_EMP_NO, U_EMP_NO)
SELECT C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE, 'D1001', MIN(C.SALE_AMT), MIN(C.SALE_AMT), 0, '90002', '90002'
  FROM DC020MS C
 WHERE C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y' AND C.ITEM_STAT = 'N'
   AND NOT EXISTS (SELECT 1 FROM DA030MS R WHERE (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.USE_DATE)
                                                = (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE))
 GROUP BY C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE
ON CONFLICT DO NOTHING;
