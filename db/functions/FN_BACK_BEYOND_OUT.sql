-- The refusal of a movement write that would leave more given back than went out: what is
-- out without the row written (AOTHERS_OUT) plus the row's count, signed by its kind ('1'
-- out, '2' back; a delete writes none), below 0 and below what is out now (ANOW_OUT).
-- ATEXT is the refusal's first line; NULL when the write may stand.
CREATE OR REPLACE FUNCTION FN_BACK_BEYOND_OUT(ANOW_OUT NUMERIC, AOTHERS_OUT NUMERIC, AINOUT TEXT, ACNT NUMERIC,
                                              ATEXT TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE WHEN V.AFTER < 0 AND V.AFTER < ANOW_OUT THEN ATEXT || E'\r\r미회수 수량 : ' || ANOW_OUT END
      FROM (SELECT AOTHERS_OUT + CASE AINOUT WHEN '1' THEN ACNT WHEN '2' THEN -ACNT ELSE 0 END AS AFTER) V
$$;
