-- Name of a user of the suite (also of one out of use: lists show who wrote a row).
CREATE OR REPLACE FUNCTION FN_GET_EMP_NAME(AEMP_NO TEXT) RETURNS VARCHAR
LANGUAGE sql STABLE
AS $$
    SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = AEMP_NO
$$;
