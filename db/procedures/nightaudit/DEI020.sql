-- The day close of a business date and the accounting transfer.

-- The accounting transfer of a sales date and business place: the place's live charge
-- lines of the date by menu code, and its live payment lines by raise kind and pay code,
-- replace whatever was sent for that date before. Lines deleted ('D') or sent to another
-- folio ('XS') are not counted; their replacements are. A date accounting has closed is
-- refused. It runs under the night audit's lock (the day close is its caller) and after it
-- (the payment adjustment sends closed dates again); the place's row is taken first, so
-- two senders of one place take turns.
CREATE OR REPLACE FUNCTION PR_DEI020_06(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM ZX020MS WHERE CALN_DATE = ATASK_DATE) THEN
        AERROR_MSG := '영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    PERFORM 1 FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF NOT FOUND THEN
        AERROR_MSG := '영업장 정보가 없습니다.';
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ATASK_DATE AND CLOSE_YN = 'Y') THEN
        AERROR_MSG := '영업회계 마감이 완료되었습니다.';
        RETURN;
    END IF;
    DELETE FROM KE020MS WHERE SALE_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, LINE_CNT, AMT, NET_AMT,
                         VAT_AMT, SVC_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, '1', ' ', NVL(MENU_CODE, ' '), COUNT(*), SUM(SALE_AMT), SUM(NET_AMT),
           SUM(VAT_AMT), SUM(SVC_AMT), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DC020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ITEM_STAT NOT IN ('D', 'XS')
     GROUP BY NVL(MENU_CODE, ' ');
    INSERT INTO KE020MS (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE, LINE_CNT, AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, AUPJANG_CODE, '2', RAISE_GUBUN, PAY_CODE, COUNT(*), SUM(PAY_AMT),
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DC030MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ATASK_DATE AND ITEM_STAT NOT IN ('D', 'XS')
     GROUP BY RAISE_GUBUN, PAY_CODE;
END;
$$;

-- The operating room count of the date change ("운영 객실수 집계"): the room-inventory
-- forecast CX020MS of the place rebuilt from the closed date ATASK_DATE over the window
-- the recount offers on the next date (to ninety days after it), with the recount's own
-- three set-based steps, so the forecast starts the new day fresh. A step of the audit
-- under its lock: the place's row is taken and the date change's flags checked first.
CREATE OR REPLACE FUNCTION PR_DEI020_01(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_TO TEXT;
BEGIN
    AERROR_MSG := FN_DEI030_CHECK(AUPJANG_CODE, ATASK_DATE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_TO := TO_CHAR(TO_DATE(ATASK_DATE, 'YYYYMMDD') + 91, 'YYYYMMDD');
    PERFORM FN_CXI021_02(AUPJANG_CODE, ATASK_DATE, V_TO);
    PERFORM FN_DBH030_01(AUPJANG_CODE, ATASK_DATE, V_TO, AU_EMP_NO, AU_IP);
    PERFORM FN_DBH030_02(AUPJANG_CODE, ATASK_DATE, V_TO, AU_EMP_NO, AU_IP);
END;
$$;
