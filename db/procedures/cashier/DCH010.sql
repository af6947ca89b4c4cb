-- The name a bill line prints under: the English name of an other-charge menu (ATYPE_CODE_ETC, any menu
-- of the place after it), the short name of a pay code (head APAY_CODE, given for a payment line only: its
-- English name, else its name, as the card slip names it; a charge is no pay code even where its item reads
-- like one, a package's "320") or the name of a business place; the item itself when none knows it.
CREATE OR REPLACE FUNCTION FN_DCH010_ITEM_NAME(AUPJANG_CODE TEXT, ATASK_ITEM TEXT, ATYPE_CODE_ETC TEXT,
                                               APAY_CODE TEXT)
RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(
        (SELECT MAX(COALESCE(M.MENU_ENG_NAME, M.MENU_NAME)) FROM JB010MS M
          WHERE M.UPJANG_CODE = AUPJANG_CODE AND M.MENU_CODE = ATASK_ITEM AND M.TYPE_CODE_1 = ATYPE_CODE_ETC),
        (SELECT MAX(COALESCE(M.MENU_ENG_NAME, M.MENU_NAME)) FROM JB010MS M
          WHERE M.UPJANG_CODE = AUPJANG_CODE AND M.MENU_CODE = ATASK_ITEM),
        (SELECT COALESCE(NULLIF(TRIM(Z.ITEM6), ''), NULLIF(TRIM(Z.DETAIL_NAME), ''), Z.DETAIL) FROM ZX010MS Z
          WHERE Z.HEAD = APAY_CODE AND Z.DETAIL = ATASK_ITEM),
        (SELECT COALESCE(J.UPJANG_ENG_NAME, J.UPJANG_NAME) FROM JA010MS J WHERE J.UPJANG_CODE = ATASK_ITEM),
        ATASK_ITEM);
$$;

-- The bill of a stay (PR_DCH010_01): its head (DC011MS) and its lines, rebuilt from its room charges (DC020MS, '1'),
-- the posts of other outlets (DC040MS, '2', by the part deferred to the room) and its payments (DC030MS, '3'),
-- so the bill's balance is the one the check-out reads (FN_DCI010_BALANCE). Every
-- rebuild marks each line to be printed again (PR_DCH010_02 keeps one off). The least that keeps
-- every reader of DC010MS right. It locks the stay as a payment does, so it is a confirmed
-- operator's like any write: the receipt popup asks the password once on a session without one.
CREATE OR REPLACE FUNCTION FN_DCH010_LINES(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO NUMERIC)
RETURNS TABLE (TASK_GUBUN TEXT, TASK_DATE TEXT, SEQ_NO NUMERIC, SEQ_NO1 NUMERIC, TASK_ITEM TEXT, REFERENCE TEXT,
               DESCRIPTION TEXT, AMOUNT NUMERIC, ITEM_STAT TEXT)
LANGUAGE sql STABLE AS $$
    SELECT '1', C.TASK_DATE, C.SEQ_NO, 0::NUMERIC, C.MENU_CODE,
           LEFT(FN_DCH010_ITEM_NAME(AUPJANG_CODE, C.MENU_CODE, 'D3', NULL), 30), LEFT(C.REMARKS, 100),
           C.SALE_AMT, C.ITEM_STAT
      FROM DC020MS C
     WHERE C.UPJANG_CODE = AUPJANG_CODE AND C.RSV_NO = ARSV_NO AND C.MANAGE_NO = AMANAGE_NO AND C.ITEM_STAT NOT IN ('D', 'XS')
    UNION ALL
    SELECT '2', O.TASK_DATE, O.SEQ_NO, 0, COALESCE(O.RAISE_UPJANG_CODE, O.MENU_CODE),
           LEFT(FN_DCH010_ITEM_NAME(AUPJANG_CODE, COALESCE(O.RAISE_UPJANG_CODE, O.MENU_CODE), 'D3', NULL), 30),
           LEFT(COALESCE(O.REMARKS, O.BILL_NO), 100), O.DEFERED_AMT, O.ITEM_STAT
      FROM DC040MS O
     WHERE O.UPJANG_CODE = AUPJANG_CODE AND O.RSV_NO = ARSV_NO AND O.MANAGE_NO = AMANAGE_NO AND O.ITEM_STAT NOT IN ('D', 'XS')
    UNION ALL
    SELECT '3', P.TASK_DATE, P.SEQ_NO, 0, P.PAY_CODE,
           LEFT(FN_DCH010_ITEM_NAME(AUPJANG_CODE, P.PAY_CODE, 'D3', 'Z0016'), 30), LEFT(P.REMARKS, 100),
           P.PAY_AMT, P.ITEM_STAT
      FROM DC030MS P
     WHERE P.UPJANG_CODE = AUPJANG_CODE AND P.RSV_NO = ARSV_NO AND P.MANAGE_NO = AMANAGE_NO
$$;

CREATE OR REPLACE FUNCTION PR_DCH010_01(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
BEGIN
    -- the receipt (DCH010) and the saves that rebuild the bill as they end: the check-in,
    -- the payment form's settlement, deposit and adjustment
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCH010,DAI010,DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    -- the stay as a payment locks it, but without waiting: a rebuild is never the save
    -- another workstation's payment queues behind (the saves that rebuild at their end
    -- hold the row already)
    BEGIN
        IF NOT FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ANOWAIT => TRUE) THEN
            AERROR_MSG := '존재하지 않는 객실입니다.';
            RETURN;
        END IF;
    EXCEPTION WHEN lock_not_available THEN
        AERROR_MSG := '다른 사용자가 처리중인 객실입니다. 잠시 후 다시 시도하여 주십시요.';
        RETURN;
    END;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);

    -- lines whose source is gone leave the bill
    DELETE FROM DC010MS L
     WHERE L.UPJANG_CODE = AUPJANG_CODE AND L.RSV_NO = ARSV_NO AND L.MANAGE_NO = V_MANAGE
       AND NOT EXISTS (SELECT 1 FROM FN_DCH010_LINES(AUPJANG_CODE, ARSV_NO, V_MANAGE) N
                        WHERE N.TASK_GUBUN = L.TASK_GUBUN AND N.TASK_DATE = L.TASK_DATE
                          AND N.SEQ_NO = L.SEQ_NO AND N.SEQ_NO1 = L.SEQ_NO1);
    INSERT INTO DC010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN, TASK_DATE, SEQ_NO, SEQ_NO1, TASK_ITEM,
                         REFERENCE, DESCRIPTION, AMOUNT, ITEM_STAT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, N.TASK_GUBUN, N.TASK_DATE, N.SEQ_NO, N.SEQ_NO1, N.TASK_ITEM,
           N.REFERENCE, N.DESCRIPTION, N.AMOUNT, N.ITEM_STAT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM FN_DCH010_LINES(AUPJANG_CODE, ARSV_NO, V_MANAGE) N
    ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN, TASK_DATE, SEQ_NO, SEQ_NO1) DO UPDATE
       SET TASK_ITEM = EXCLUDED.TASK_ITEM, REFERENCE = EXCLUDED.REFERENCE, DESCRIPTION = EXCLUDED.DESCRIPTION,
           AMOUNT = EXCLUDED.AMOUNT, ITEM_STAT = EXCLUDED.ITEM_STAT, PRINT_YN = 'Y',
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE (DC010MS.TASK_ITEM, DC010MS.REFERENCE, DC010MS.DESCRIPTION, DC010MS.AMOUNT, DC010MS.ITEM_STAT,
            DC010MS.PRINT_YN)
           IS DISTINCT FROM (EXCLUDED.TASK_ITEM, EXCLUDED.REFERENCE, EXCLUDED.DESCRIPTION, EXCLUDED.AMOUNT,
                             EXCLUDED.ITEM_STAT, 'Y');

    INSERT INTO DC011MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, GUEST_NAME, CHECKIN_DATE, CHECKOUT_DATE,
                         CHARGE_AMT, POST_AMT, PAY_AMT, BALANCE_AMT, LINE_CNT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, S.ROOM_NO, S.GUEST_NAME, S.CHECKIN_DATE, S.CHECKOUT_DATE,
           T.CHARGE, T.POST, T.PAY, T.CHARGE + T.POST - T.PAY, T.CNT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DA010MS S,
           (SELECT COALESCE(SUM(AMOUNT) FILTER (WHERE TASK_GUBUN = '1'), 0) AS CHARGE,
                   COALESCE(SUM(AMOUNT) FILTER (WHERE TASK_GUBUN = '2'), 0) AS POST,
                   COALESCE(SUM(AMOUNT) FILTER (WHERE TASK_GUBUN = '3'), 0) AS PAY,
                   COUNT(*) AS CNT
              FROM DC010MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE) T
     WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.RSV_NO = ARSV_NO AND S.MANAGE_NO = V_MANAGE
    ON CONFLICT (UPJANG_CODE, RSV_NO, MANAGE_NO) DO UPDATE
       SET ROOM_NO = EXCLUDED.ROOM_NO, GUEST_NAME = EXCLUDED.GUEST_NAME, CHECKIN_DATE = EXCLUDED.CHECKIN_DATE,
           CHECKOUT_DATE = EXCLUDED.CHECKOUT_DATE, CHARGE_AMT = EXCLUDED.CHARGE_AMT, POST_AMT = EXCLUDED.POST_AMT,
           PAY_AMT = EXCLUDED.PAY_AMT, BALANCE_AMT = EXCLUDED.BALANCE_AMT, LINE_CNT = EXCLUDED.LINE_CNT,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0);
END;
$$;

-- A bill line kept off the detailed receipt until the next rebuild of the bill (PR_DCH010_02).
CREATE OR REPLACE FUNCTION PR_DCH010_02(
    ATASK_GUBUN  TEXT,
    AUPJANG_CODE TEXT,
    ARSV_NO      TEXT,
    AMANAGE_NO   TEXT,
    ATASK_DATE   TEXT,
    ASEQ_NO      TEXT,
    ASEQ_NO1     TEXT)
RETURNS VOID
LANGUAGE plpgsql AS $$
DECLARE
    V_MSG TEXT;
BEGIN
    -- no author columns: the lock and a confirmed operator (the mark locks the line)
    PERFORM FN_ZZ_WRITE_OPEN(NULL, NULL, AUPJANG_CODE, ARAISE => TRUE);
    IF AMANAGE_NO !~ '^[0-9]{1,3}$' OR ASEQ_NO !~ '^[0-9]{1,5}$' OR COALESCE(ASEQ_NO1, '0') !~ '^[0-9]{1,5}$' THEN
        RAISE EXCEPTION '존재하지 않는 영수증 항목입니다.';
    END IF;
    UPDATE DC010MS
       SET PRINT_YN = 'N', U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND TASK_GUBUN = ATASK_GUBUN AND TASK_DATE = ATASK_DATE AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC)
       AND SEQ_NO1 = CAST(COALESCE(ASEQ_NO1, '0') AS NUMERIC);
END;
$$;

-- Card numbers and cash-receipt identifications as screens and receipts show them: a card
-- keeps its first six and last four digits, a telephone its head and last four, a resident
-- number its first six (the birth date); anything else its last two. The clear value never
-- leaves the server for a list or a receipt.
CREATE OR REPLACE FUNCTION FN_DCH010_MASK_CARD(AVALUE TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
               WHEN V IS NULL OR V = '' THEN NULL
               WHEN LENGTH(V) >= 13 THEN LEFT(V, 6) || REPEAT('*', LENGTH(V) - 10) || RIGHT(V, 4)
               WHEN LENGTH(V) > 4 THEN REPEAT('*', LENGTH(V) - 4) || RIGHT(V, 4)
               ELSE REPEAT('*', LENGTH(V))
           END
      FROM (SELECT REGEXP_REPLACE(SPLIT_PART(SPLIT_PART(COALESCE(AVALUE, ''), '=', 1), '^', 1), '[^0-9]', '', 'g')
                   AS V) D;
$$;

CREATE OR REPLACE FUNCTION FN_DCH010_MASK_ID(AVALUE TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE
               WHEN V IS NULL OR V = '' THEN NULL
               WHEN LENGTH(V) >= 14 THEN FN_DCH010_MASK_CARD(V)
               WHEN V LIKE '01%' AND LENGTH(V) IN (10, 11) THEN LEFT(V, 3) || REPEAT('*', LENGTH(V) - 7) || RIGHT(V, 4)
               WHEN LENGTH(V) = 13 THEN LEFT(V, 6) || REPEAT('*', 7)
               WHEN LENGTH(V) > 4 THEN REPEAT('*', LENGTH(V) - 2) || RIGHT(V, 2)
               ELSE REPEAT('*', LENGTH(V))
           END
      FROM (SELECT REGEXP_REPLACE(COALESCE(AVALUE, ''), '[^0-9]', '', 'g') AS V) D;
$$;
