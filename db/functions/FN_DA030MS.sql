-- Rate-plan values of a stay's nights (DA030MS) and of a reservation's nights
-- (CA011DT). A management number of '-1' names the reservation itself.

-- The unit amount of one night of a stay; NULL when the night has no rate.
CREATE OR REPLACE FUNCTION FN_DA030MS_01(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT UNIT_AMT FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
       AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호') AND USE_DATE = AUSE_DATE
$$;

-- The total of the stay's unit amounts (0 without rates).
CREATE OR REPLACE FUNCTION FN_DA030MS_02(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(UNIT_AMT), 0) FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호')
$$;

-- The rate of a reservation's night (its arrival date for the lists): CA011DT's unit
-- amount, NULL when the night has no rate.
CREATE OR REPLACE FUNCTION FN_DA030MS_03(ARSV_NO TEXT, AUSE_DATE TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT UNIT_AMT FROM CA011DT WHERE RSV_NO = ARSV_NO AND USE_DATE = AUSE_DATE
$$;

-- The discount rate of one night.
CREATE OR REPLACE FUNCTION FN_DA030MS_04(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT HALIN_RATE FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
       AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호') AND USE_DATE = AUSE_DATE
$$;

-- The standard (list) amount of one night.
CREATE OR REPLACE FUNCTION FN_DA030MS_05(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT STANDARD_AMT FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
       AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호') AND USE_DATE = AUSE_DATE
$$;

-- The agreed unit amount of a night priced with this season and these items: the
-- reservation's night for '-1', else the stay's night. NULL when there is none, so the
-- caller falls back on the list price.
CREATE OR REPLACE FUNCTION FN_DA030MS_07(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT,
                                         ASEASON TEXT, AITEM2 TEXT, AITEM3 TEXT, AITEM4 TEXT, AITEM5 TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN AMANAGE_NO = '-1' THEN
               (SELECT D.UNIT_AMT FROM CA011DT D
                 WHERE D.RSV_NO = ARSV_NO AND D.USE_DATE = AUSE_DATE AND D.MENU_ITEM1 = ASEASON
                   AND D.MENU_ITEM2 = AITEM2 AND D.MENU_ITEM3 = AITEM3 AND D.MENU_ITEM4 = AITEM4
                   AND D.MENU_ITEM5 = AITEM5)
           ELSE
               (SELECT R.UNIT_AMT FROM DA030MS R
                 WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO
                   AND R.MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호') AND R.USE_DATE = AUSE_DATE
                   AND R.MENU_ITEM1 = ASEASON AND R.MENU_ITEM2 = AITEM2 AND R.MENU_ITEM3 = AITEM3
                   AND R.MENU_ITEM4 = AITEM4 AND R.MENU_ITEM5 = AITEM5)
           END
$$;

-- The food-and-beverage part of such a night: the stay's own when its night has a rate,
-- else the part of the season and guest type.
CREATE OR REPLACE FUNCTION FN_DA030MS_08(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT,
                                         ASEASON TEXT, AITEM2 TEXT, AITEM3 TEXT, AITEM4 TEXT, AITEM5 TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT COALESCE(
        (SELECT R.FNB_AMT FROM DA030MS R
          WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.RSV_NO = ARSV_NO AND AMANAGE_NO <> '-1'
            AND R.MANAGE_NO = FN_ARG_NUM(NULLIF(AMANAGE_NO, '-1'), '관리번호') AND R.USE_DATE = AUSE_DATE),
        (SELECT F.FNB_AMT FROM DZ080MS F
          WHERE F.UPJANG_CODE = AUPJANG_CODE AND F.SEASON_CODE = ASEASON AND F.GUEST_TYPE = AITEM2),
        0)
$$;

-- One value of a stay's night: kind '1' the unit amount, '2' the discount rate; NULL
-- when the night has no rate.
CREATE OR REPLACE FUNCTION FN_DA030MS_06(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT,
                                         AKIND TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT CASE AKIND WHEN '1' THEN UNIT_AMT WHEN '2' THEN HALIN_RATE END
      FROM DA030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
       AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호') AND USE_DATE = AUSE_DATE
$$;

-- The meal amount included in a stay's night (0 without).
CREATE OR REPLACE FUNCTION FN_DA030MS_09(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, AUSE_DATE TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT COALESCE((SELECT FNB_AMT FROM DA030MS
                      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                        AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO, '관리번호') AND USE_DATE = AUSE_DATE), 0)
$$;

-- The meal part of a night priced at APRICE when its season and guest type include a meal
-- of AMEAL: the meal comes out of the price, so never more than the price, and nothing
-- where there is no price to take it from. The night's rate is the price less this part:
-- never below nought, and none where the night has no price.
CREATE OR REPLACE FUNCTION FN_DA030MS_10(APRICE ANYCOMPATIBLE, AMEAL ANYCOMPATIBLE)
RETURNS NUMERIC LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN P IS NULL THEN 0 ELSE LEAST(GREATEST(COALESCE(M, 0), 0), GREATEST(P, 0)) END
      FROM (SELECT FN_ARG_NUM(APRICE::TEXT, '금액') AS P, FN_ARG_NUM(AMEAL::TEXT, '식음료금액') AS M) A
$$;
