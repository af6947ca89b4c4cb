-- The housekeeping records of the demo are dated back from the business date, and the
-- housekeeping screens open on the business month. On the first days of a month that
-- would leave every screen empty, which no working house shows: a table whose place has
-- no record in the business month gets the records of its latest day again on the
-- business date, as the day's own work.
DO $$
DECLARE
    V_TABLE TEXT;
    V_COLS  TEXT;
BEGIN
    FOREACH V_TABLE IN ARRAY ARRAY['DZ020MH', 'DG020MS', 'DG040MS', 'DG060MS', 'DH010MS', 'DH020MS',
                                   'DI010MS', 'DI020MS', 'DJ010MS'] LOOP
        SELECT string_agg(CASE WHEN attname = 'task_date' THEN 'P.TASK_DATE' ELSE 'T.' || quote_ident(attname) END,
                          ', ' ORDER BY attnum)
          INTO V_COLS
          FROM pg_attribute
         WHERE attrelid = lower(V_TABLE)::regclass AND attnum > 0 AND NOT attisdropped;
        EXECUTE format(
            'INSERT INTO %1$s SELECT %2$s FROM %1$s T, DZ010MS P'
            ' WHERE P.UPJANG_CODE = T.UPJANG_CODE'
            '   AND NOT EXISTS (SELECT 1 FROM %1$s M WHERE M.UPJANG_CODE = P.UPJANG_CODE'
            '                      AND M.TASK_DATE BETWEEN LEFT(P.TASK_DATE, 6) || ''01'' AND P.TASK_DATE)'
            '   AND T.TASK_DATE = (SELECT MAX(L.TASK_DATE) FROM %1$s L WHERE L.UPJANG_CODE = P.UPJANG_CODE'
            '                         AND L.TASK_DATE < P.TASK_DATE)'
            ' ON CONFLICT DO NOTHING', lower(V_TABLE), V_COLS);
    END LOOP;
END $$;
