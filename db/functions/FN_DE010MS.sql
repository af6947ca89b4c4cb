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

-- The night-audit lock of a stay's nightly rates (PR_DAI010_02). The audit itself may
-- correct a rate before it posts the room charges (F4 of the posting screen): while the
-- audit of the business place has started for its business date and the charges are not
-- yet posted, an operator who holds the posting program DEI010 may change the rates of a
-- stay in house at that place. Everything else answers as FN_DE010MS_CHECK: any other
-- operator, any other stay, and everyone once the charges are posted. The decision rests
-- on the control row and the operator's rights alone, nothing the caller could claim.
-- The rate popup asks it before its save too, so it runs as the owner (it holds the
-- control row shared, which the client's role may not).
CREATE OR REPLACE FUNCTION FN_DE010MS_RATE_CHECK(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT,
                                                 AU_EMP_NO TEXT)
RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
AS $$
DECLARE
    V_MSG TEXT;
BEGIN
    V_MSG := FN_DE010MS_CHECK(AUPJANG_CODE);
    IF V_MSG IS NULL OR AUPJANG_CODE IS NULL OR COALESCE(AMANAGE_NO, '') !~ '^[0-9]{1,3}$' THEN
        RETURN V_MSG;
    END IF;
    IF EXISTS (SELECT 1 FROM DZ010MS A, DE010MS B
                WHERE A.UPJANG_CODE = AUPJANG_CODE AND B.UPJANG_CODE = A.UPJANG_CODE AND B.TASK_DATE = A.TASK_DATE
                  AND B.NA_START = 'Y' AND NVL(B.NA_1_SW, 'N') <> 'Y' AND NVL(B.NA_2_SW, 'N') <> 'Y'
                  AND NVL(B.NA_END, 'N') <> 'Y')
       AND EXISTS (SELECT 1 FROM DA010MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
                      AND MANAGE_NO > 0 AND OUT_YN = 'N')
       AND FN_ZA140MS_HOLDS(AU_EMP_NO, 'DEI010') THEN
        RETURN NULL;
    END IF;
    RETURN V_MSG;
END;
$$;
