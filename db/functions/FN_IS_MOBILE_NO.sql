-- A mobile number a coupon or a message can go to: digits with optional hyphens, and
-- the digits a Korean mobile number (01x and seven or eight more).
CREATE OR REPLACE FUNCTION FN_IS_MOBILE_NO(ATEL_NO TEXT)
RETURNS BOOLEAN
LANGUAGE sql IMMUTABLE AS $$
    SELECT COALESCE(BTRIM(ATEL_NO) ~ '^[0-9-]+$'
                    AND REPLACE(BTRIM(ATEL_NO), '-', '') ~ '^01[016789][0-9]{7,8}$', FALSE);
$$;
