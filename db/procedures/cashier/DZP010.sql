-- The card number of one program-approved card line, in the clear, for the cancellation
-- the deposit popup is about to send: only a sale of the place's current business day
-- that no cancellation has undone yet, for the confirmed operator of the session and a
-- place he acts for (never the place or employee the caller names alone). Every read
-- is recorded with who asked. The
-- workstations read card numbers nowhere else (the card tables' CARD_NO is not theirs to
-- select, grants.sql).
CREATE OR REPLACE FUNCTION PR_DZP010_01(
    AUPJANG_CODE   TEXT,
    ASALE_DATE     TEXT,
    APAY_SEQ       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT ACARD_NO   TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROW IA030MS%ROWTYPE;
BEGIN
    -- no cancellation goes out while the night audit holds the place
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_ZZ_OPERATOR_PLACE(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF APAY_SEQ IS NULL OR APAY_SEQ !~ '^[0-9]{1,10}$' THEN
        AERROR_MSG := '입금순번이 없습니다.';
        RETURN;
    END IF;
    -- a card number in the clear only for an operator who may cancel card payments
    AERROR_MSG := FN_ZZ_OPERATOR_RIGHT('DZP010');
    IF AERROR_MSG IS NOT NULL AND FN_ZZ_OPERATOR_RIGHT('DCI010') IS NULL THEN
        AERROR_MSG := NULL;
    END IF;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ASALE_DATE) THEN
        AERROR_MSG := '당일 영업일자의 신용카드 승인만 취소할 수 있습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_ROW FROM IA030MS
     WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = '01'
       AND PAY_SEQ = CAST(APAY_SEQ AS NUMERIC) AND SALE_YN = 'Y' AND NORMAL_AGREE_YN = 'Y';
    IF NOT FOUND THEN
        AERROR_MSG := '취소할 신용카드 승인내역이 없습니다.';
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM IA030MS
                WHERE UPJANG_CODE = AUPJANG_CODE AND SALE_YN = 'N' AND ORG_AGREE_NO = V_ROW.AGREE_NO
                  AND SALE_DATE >= V_ROW.SALE_DATE) THEN
        AERROR_MSG := '이미 승인취소된 신용카드 승인내역입니다.';
        RETURN;
    END IF;
    INSERT INTO IA030LG (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, AGREE_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (V_ROW.SALE_DATE, V_ROW.UPJANG_CODE, V_ROW.POS_NO, V_ROW.PAY_SEQ, V_ROW.AGREE_NO, AU_EMP_NO, AU_IP,
            AU_EMP_NO, AU_IP);
    ACARD_NO := FN_ZA010MS_CARD(V_ROW.CARD_NO);
END;
$$;
