-- The night-audit lock on the server. While the night audit of a business place has
-- started (DE010MS.NA_START 'Y' for the place's business date, or the date given), every
-- writing procedure refuses: each one opens with FN_ZZ_WRITE_OPEN, which asks here for
-- its business place. A NULL place tests every place:
-- writes that belong to no one place wait for every audit. The business place's row
-- (DZ010MS, which exists before any write of the place) is held until the writer's
-- transaction ends (FOR KEY SHARE: writers never wait for each other), and the audit's
-- start, the day close and the date change take it FOR UPDATE first: an audit that
-- starts meanwhile waits for every write that passed here, from the first moment of
-- every business date, and a write that waited for a start reads the mark it set.
-- Only the night-audit procedures skip it.
CREATE OR REPLACE FUNCTION FN_DE010MS_CHECK(AUPJANG_CODE TEXT, ATASK_DATE TEXT DEFAULT NULL)
RETURNS TEXT
LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    V_RUNNING BOOLEAN;
BEGIN
    PERFORM 1 FROM DZ010MS A
      WHERE (AUPJANG_CODE IS NULL OR A.UPJANG_CODE = AUPJANG_CODE)
      ORDER BY A.UPJANG_CODE
        FOR KEY SHARE;
    -- a statement of its own: it sees what a start committed while the row was awaited
    SELECT EXISTS (SELECT 1 FROM DZ010MS A, DE010MS B
                    WHERE (AUPJANG_CODE IS NULL OR A.UPJANG_CODE = AUPJANG_CODE)
                      AND B.UPJANG_CODE = A.UPJANG_CODE
                      AND B.TASK_DATE = COALESCE(NULLIF(ATASK_DATE, ''), A.TASK_DATE)
                      AND B.NA_START = 'Y')
      INTO V_RUNNING;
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
-- on the control row and the rights of the operator confirmed on the session alone
-- (AU_EMP_NO is not asked), nothing the caller could claim.
-- The rate popup asks it before its save too, so it runs as the owner (it holds the
-- control row shared, which the client's role may not).
CREATE OR REPLACE FUNCTION FN_DE010MS_RATE_CHECK(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT,
                                                 AU_EMP_NO TEXT)
RETURNS TEXT
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_MSG TEXT;
BEGIN
    -- every refusal of the session before any lock: a session nobody confirmed, or one that
    -- lifted its limits, takes no place's row the audit's start would wait on; and a place
    -- that does not exist locks nothing: none is refused while any place's audit runs (read
    -- without taking every place's row), one not in DZ010MS has no audit to wait for (the
    -- rate's procedure then finds no stay there)
    IF FN_ZZ_SESSION_LIFTED() IS NOT NULL THEN
        RETURN '세션의 제한 설정이 변경되어 저장할 수 없습니다.';
    END IF;
    IF FN_ZZ_OPERATOR() IS NULL THEN
        RETURN '비밀번호를 다시 확인하여 주십시요.';
    END IF;
    IF NULLIF(AUPJANG_CODE, '') IS NULL THEN
        IF EXISTS (SELECT 1 FROM DZ010MS A, DE010MS B
                    WHERE B.UPJANG_CODE = A.UPJANG_CODE AND B.TASK_DATE = A.TASK_DATE AND B.NA_START = 'Y') THEN
            RETURN '현재 마감작업중입니다. 마감이 끝난후 작업을 계속하십시요';
        END IF;
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        RETURN NULL;
    END IF;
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
       AND FN_ZZ_OPERATOR_RIGHT('DEI010') IS NULL THEN
        RETURN NULL;
    END IF;
    RETURN V_MSG;
END;
$$;
