-- The settings a workstation's session pins at its start, with their values, as the set-up
-- recorded them (SECURE.ZZ_SESSION_PIN): the program sets each of them (but those its
-- start-up options already set) in the first statement of every session it opens.
CREATE OR REPLACE FUNCTION FN_ZZ_SESSION_PINS()
RETURNS TABLE (SETTING_NAME TEXT, SETTING_VAL TEXT)
LANGUAGE sql STABLE SECURITY DEFINER AS $$
    SELECT P.SETTING_NAME, P.SETTING_VAL FROM SECURE.ZZ_SESSION_PIN P ORDER BY P.SETTING_NAME
$$;
