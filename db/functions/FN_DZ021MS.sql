-- Whether a building code a workstation sends with a write (the building it stands in,
-- kept on the lines it writes) is a building of the resort's places, or none: a code
-- of no building is refused in the system's words, never stored or cut short by the
-- column.
CREATE OR REPLACE FUNCTION FN_DZ021MS_DONG_OK(ADONG_GUBUN TEXT) RETURNS BOOLEAN
LANGUAGE sql STABLE AS $$
    SELECT ADONG_GUBUN IS NULL OR EXISTS (SELECT 1 FROM DZ021MS WHERE DONG_GUBUN = ADONG_GUBUN)
$$;
