-- The night-audit lock on the server. While the night audit of a business place has
-- started (DE010MS.NA_START 'Y' for the place's business date, or the date given), every
-- writing procedure refuses. Each one begins with
--     AERROR_MSG := FN_DE010MS_CHECK(<its business place>);
--     IF AERROR_MSG IS NOT NULL THEN RETURN; END IF;
-- (or raises the text, when its errors are raised). A NULL place tests every place:
-- writes that belong to no one place wait for every audit. The control row is held
-- shared until the writer's transaction ends, so an audit that starts meanwhile waits
-- for the write instead of running past it. Only the night-audit procedures skip it.
CREATE OR REPLACE FUNCTION FN_DE010MS_CHECK(AUPJANG_CODE TEXT, ATASK_DATE TEXT DEFAULT NULL)
RETURNS TEXT
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    V_RUNNING BOOLEAN := FALSE;
    R RECORD;
BEGIN
    FOR R IN SELECT B.NA_START
               FROM DZ010MS A, DE010MS B
              WHERE (AUPJANG_CODE IS NULL OR A.UPJANG_CODE = AUPJANG_CODE)
                AND B.UPJANG_CODE = A.UPJANG_CODE
                AND B.TASK_DATE = COALESCE(NULLIF(ATASK_DATE, ''), A.TASK_DATE)
              ORDER BY B.UPJANG_CODE
                FOR SHARE OF B
    LOOP
        V_RUNNING := V_RUNNING OR R.NA_START = 'Y';
    END LOOP;
    IF V_RUNNING THEN
        RETURN '현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요';
    END IF;
    RETURN NULL;
END;
$$;
