-- The card module's records. PR_DZM000_20 writes the least every reader of IA035MS
-- needs: the receipt's own row, its flags as the caller sends them, and for a
-- cancellation the approval it undoes.

-- A cash-receipt approval or cancellation of a bill: a new payment sequence of the bill
-- (largest + 1 under a lock on the bill), the identification number enciphered. A
-- cancellation names the approval it undoes (AORG_AGREE_NO): that approval must be one
-- of the same bill and reservation, for the same amount, and not cancelled already, so
-- one approval is cancelled once and the cash it covered is open again.
CREATE OR REPLACE FUNCTION PR_DZM000_20(
    ASALE_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    APOS_NO        TEXT,
    ABILL_NO       TEXT,
    ASALE_YN       TEXT,
    AAGREE_YN      TEXT,
    AINDIVIDUAL_YN TEXT,
    ACARD_NO       TEXT,
    ATRACK_TWO     TEXT,
    AAGREE_AMT     TEXT,
    AAGREE_NO      TEXT,
    AAGREE_DATE    TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AORG_AGREE_NO  TEXT DEFAULT NULL,
    OUT APAY_SEQ   TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC;
    V_ORG IA035MS%ROWTYPE;
BEGIN
    PERFORM FN_ARG_TEXT(APOS_NO, 'POS번호', '2'), FN_ARG_TEXT(ABILL_NO, '영수증번호', '10'),
            FN_ARG_SEALED(ACARD_NO, '카드번호', '300'), FN_ARG_TEXT(ATRACK_TWO, '카드번호', '40'),
            FN_ARG_TEXT(AAGREE_NO, '승인번호', '20'), FN_ARG_TEXT(AORG_AGREE_NO, '승인번호', '20'),
            FN_ARG_TEXT(AAGREE_DATE, '승인일자', '8');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI090,DCI010,DZP010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- a sale of the place's open period: a day not after its business date, in no period
    -- closed in accounting
    IF NOT FN_ARG_IS_DATE(ASALE_DATE)
       OR ASALE_DATE > COALESCE((SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE), '')
       OR EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE >= ASALE_DATE AND CLOSE_YN = 'Y') THEN
        AERROR_MSG := '영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    -- on a terminal of the place
    IF ABILL_NO IS NULL OR NOT EXISTS (SELECT 1 FROM JA010DT WHERE UPJANG_CODE = AUPJANG_CODE
                                                             AND POS_NO = APOS_NO AND USE_YN = 'Y') THEN
        AERROR_MSG := '영수증 번호가 올바르지 않습니다.';
        RETURN;
    END IF;
    IF NOT FN_ARG_IS_WON(AAGREE_AMT) OR CAST(AAGREE_AMT AS NUMERIC) <= 0 THEN
        AERROR_MSG := '승인금액이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF AAGREE_NO IS NULL THEN
        AERROR_MSG := '승인번호가 없습니다.';
        RETURN;
    END IF;
    -- the issue kind is a code of Z0017, never a card or identification number
    IF NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'Z0017' AND DETAIL = AINDIVIDUAL_YN AND DETAIL <> ' ') THEN
        AERROR_MSG := '발행구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    -- every receipt declares a sale: one sent as anything else would declare cash the open
    -- cash never counts
    IF NVL(AAGREE_YN, 'Y') NOT IN ('Y', 'N') OR NVL(ASALE_YN, 'Y') <> 'Y' THEN
        AERROR_MSG := '승인구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    -- the stay's rows first, as every payment of the folio takes them: a cash deletion or a
    -- check-in cancellation beside this approval waits for it or is seen by it
    PERFORM 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ATRACK_TWO AND ROOM_NO = ABILL_NO
      ORDER BY MANAGE_NO FOR UPDATE;
    -- the reservation's deposits are open to all its bills on every terminal, and a refund
    -- on any of its stays takes from the cash: one at a time (FN_DZM000_CASH_LOCK)
    PERFORM FN_DZM000_CASH_LOCK(AUPJANG_CODE, ATRACK_TWO);
    PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'IA035MS', AUPJANG_CODE, APOS_NO, ABILL_NO)));
    IF NVL(AAGREE_YN, 'Y') = 'Y' THEN
        IF NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ATRACK_TWO
                          AND ROOM_NO = ABILL_NO AND OUT_YN IN ('N', 'Y')) THEN
            AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
            RETURN;
        END IF;
        -- two workstations never declare the same cash twice
        IF CAST(AAGREE_AMT AS NUMERIC) > FN_DZM000_CASH_OPEN(AUPJANG_CODE, ATRACK_TWO, NULL, ABILL_NO) THEN
            AERROR_MSG := '현금 영수증 발행가능한 금액보다 많은 금액을 입력하였습니다!';
            RETURN;
        END IF;
    END IF;
    IF AAGREE_YN = 'N' THEN
        SELECT * INTO V_ORG FROM IA035MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO AND BILL_NO = ABILL_NO
           AND TRACK_TWO = ATRACK_TWO AND AGREE_YN = 'Y' AND AGREE_NO = AORG_AGREE_NO
         ORDER BY SALE_DATE DESC, PAY_SEQ DESC LIMIT 1;
        IF NOT FOUND THEN
            AERROR_MSG := '취소할 현금영수증 승인내역이 없습니다.';
            RETURN;
        END IF;
        IF EXISTS (SELECT 1 FROM IA035MS
                    WHERE UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO AND BILL_NO = ABILL_NO
                      AND TRACK_TWO = ATRACK_TWO AND AGREE_YN = 'N' AND ORG_AGREE_NO = AORG_AGREE_NO) THEN
            AERROR_MSG := '이미 승인취소된 현금영수증입니다.';
            RETURN;
        END IF;
        IF V_ORG.AGREE_AMT <> CAST(AAGREE_AMT AS NUMERIC) THEN
            AERROR_MSG := '취소금액이 승인금액과 다릅니다.';
            RETURN;
        END IF;
    END IF;
    V_SEQ := (SELECT COALESCE(MAX(PAY_SEQ), 0) + 1 FROM IA035MS
               WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO
                 AND BILL_NO = ABILL_NO);
    INSERT INTO IA035MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, TRACK_TWO, AGREE_AMT, SALE_YN,
                         AGREE_YN, INDIVIDUAL_YN, CARD_NO, AGREE_NO, AGREE_DATE, ORG_AGREE_NO,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ASALE_DATE, AUPJANG_CODE, APOS_NO, ABILL_NO, V_SEQ, ATRACK_TWO, CAST(AAGREE_AMT AS NUMERIC),
            NVL(ASALE_YN, 'Y'), NVL(AAGREE_YN, 'Y'), AINDIVIDUAL_YN, NULLIF(ACARD_NO, ''),
            AAGREE_NO, AAGREE_DATE, CASE WHEN AAGREE_YN = 'N' THEN AORG_AGREE_NO END,
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    APAY_SEQ := CAST(V_SEQ AS TEXT);
END;
$$;

-- An approved card sale or cancellation of a bill with its signature image, beside the
-- card record of the same approval written before it (IA030MS, PR_DZM000_02): the same
-- bill, sale or cancellation, payment sequence and approval number. Its amount is that
-- record's; another amount is refused. Refusals are raised: the caller runs it under a
-- savepoint of its own transaction.
CREATE OR REPLACE FUNCTION PR_DZM000_21(
    ASALE_DATE   TEXT,
    AUPJANG_CODE TEXT,
    APOS_NO      TEXT,
    ABILL_NO     TEXT,
    ASALE_YN     TEXT,
    APAY_SEQ     TEXT,
    ASALE_AMT    TEXT,
    ACARD_NO     TEXT,
    AAGREE_NO    TEXT,
    AU_EMP_NO    TEXT,
    AU_IP        TEXT,
    ASIGN_IMAGE  TEXT DEFAULT NULL)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    ASIGN_IMAGE BYTEA := FN_ARG_BYTES($12, '서명');
    V_CARD IA030MS%ROWTYPE;
BEGIN
    PERFORM FN_ARG_SEALED(ACARD_NO, '카드번호', '300');
    SELECT W.AU_EMP_NO, W.AU_IP INTO AU_EMP_NO, AU_IP
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010', ARAISE => TRUE) W;
    IF ASALE_DATE IS NULL OR ASALE_DATE !~ '^[0-9]{8}$' THEN
        RAISE EXCEPTION '영업일자가 올바르지 않습니다.';
    END IF;
    IF NOT FN_ARG_IS_WON(ASALE_AMT) THEN
        RAISE EXCEPTION '승인금액이 올바르지 않습니다.';
    END IF;
    IF ABILL_NO IS NULL OR APAY_SEQ IS NULL OR APAY_SEQ !~ '^[0-9]{1,10}$' THEN
        RAISE EXCEPTION '영수증 번호가 올바르지 않습니다.';
    END IF;
    SELECT * INTO V_CARD FROM IA030MS
     WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = NVL(APOS_NO, '01')
       AND PAY_SEQ = CAST(APAY_SEQ AS NUMERIC) AND BILL_NO = ABILL_NO AND SALE_YN = NVL(ASALE_YN, 'Y')
       AND AGREE_NO = TRIM(AAGREE_NO)
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '신용카드 승인내역이 없습니다.';
    END IF;
    IF V_CARD.SALE_AMT <> CAST(ASALE_AMT AS NUMERIC) THEN
        RAISE EXCEPTION '신용카드 매출금액이 승인금액과 다릅니다.';
    END IF;
    -- an approval's slip is recorded once
    IF EXISTS (SELECT 1 FROM IA030DT WHERE SALE_DATE = V_CARD.SALE_DATE AND UPJANG_CODE = V_CARD.UPJANG_CODE
                  AND POS_NO = V_CARD.POS_NO AND BILL_NO = V_CARD.BILL_NO AND SALE_YN = V_CARD.SALE_YN
                  AND PAY_SEQ = CAST(V_CARD.PAY_SEQ AS TEXT)) THEN
        RAISE EXCEPTION '이미 등록된 신용카드 매출내역입니다.';
    END IF;
    INSERT INTO IA030DT (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, SALE_YN, PAY_SEQ, SALE_AMT, CARD_NO, AGREE_NO,
                         SIGN_IMAGE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (V_CARD.SALE_DATE, V_CARD.UPJANG_CODE, V_CARD.POS_NO, V_CARD.BILL_NO, V_CARD.SALE_YN,
            CAST(V_CARD.PAY_SEQ AS TEXT), V_CARD.SALE_AMT, NVL(ACARD_NO, ' '), V_CARD.AGREE_NO, ASIGN_IMAGE,
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- The identification of one cash-receipt record as screens and paper show it (masked):
-- the workstations do not select IA035MS.CARD_NO themselves (grants.sql).
CREATE OR REPLACE FUNCTION FN_DZM000_CASH_ID(ASALE_DATE TEXT, AUPJANG_CODE TEXT, APOS_NO TEXT, ABILL_NO TEXT,
                                             APAY_SEQ ANYCOMPATIBLE) RETURNS TEXT
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
BEGIN
    RETURN (SELECT FN_DCH010_MASK_ID(FN_ZA010MS_CARD(CARD_NO)) FROM IA035MS
             WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO
               AND BILL_NO = ABILL_NO AND PAY_SEQ = FN_ARG_NUM(APAY_SEQ::TEXT, '일련번호'));
END;
$$;

-- The identification of one cash-receipt approval in the clear, for the cancellation
-- about to be sent: only an approval not cancelled yet, for the confirmed operator of the
-- session and a place he acts for; every read is recorded with who asked.
CREATE OR REPLACE FUNCTION PR_DZM000_22(
    ASALE_DATE          TEXT,
    AUPJANG_CODE        TEXT,
    APOS_NO             TEXT,
    ABILL_NO            TEXT,
    APAY_SEQ            TEXT,
    AU_EMP_NO           TEXT,
    AU_IP               TEXT,
    OUT AIDENTIFICATION TEXT,
    OUT AERROR_MSG      TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ROW IA035MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_ZZ_OPERATOR_PLACE(AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF APAY_SEQ IS NULL OR APAY_SEQ !~ '^[0-9]{1,6}$' THEN
        AERROR_MSG := '입금순번이 없습니다.';
        RETURN;
    END IF;
    -- an identification in the clear only for an operator who may cancel the receipt:
    -- the cash-receipt screen, the settlement or the deposit popup
    AERROR_MSG := FN_ZZ_OPERATOR_RIGHT('DCI090');
    IF AERROR_MSG IS NOT NULL
       AND (FN_ZZ_OPERATOR_RIGHT('DCI010') IS NULL OR FN_ZZ_OPERATOR_RIGHT('DZP010') IS NULL) THEN
        AERROR_MSG := NULL;
    END IF;
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT * INTO V_ROW FROM IA035MS
     WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO AND BILL_NO = ABILL_NO
       AND PAY_SEQ = CAST(APAY_SEQ AS NUMERIC) AND AGREE_YN = 'Y';
    IF NOT FOUND THEN
        AERROR_MSG := '취소할 현금영수증 승인내역이 없습니다.';
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM IA035MS
                WHERE UPJANG_CODE = V_ROW.UPJANG_CODE AND POS_NO = V_ROW.POS_NO AND BILL_NO = V_ROW.BILL_NO
                  AND TRACK_TWO = V_ROW.TRACK_TWO AND AGREE_YN = 'N' AND ORG_AGREE_NO = V_ROW.AGREE_NO) THEN
        AERROR_MSG := '이미 승인취소된 현금영수증입니다.';
        RETURN;
    END IF;
    INSERT INTO IA035LG (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, AGREE_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (V_ROW.SALE_DATE, V_ROW.UPJANG_CODE, V_ROW.POS_NO, V_ROW.BILL_NO, V_ROW.PAY_SEQ, V_ROW.AGREE_NO,
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    AIDENTIFICATION := FN_ZA010MS_CARD(V_ROW.CARD_NO);
END;
$$;

-- A card line a workstation writes (a means backed by a card sale, DZM000_MEANS) goes with
-- its card sale record: when the transaction that wrote it ends, the approvals hold the sale
-- of its pay sequence on its date for its amount, on the stay's room (PR_DZM000_02), and no
-- other live card line stands on that sale, so no card payment stands on a folio that the
-- card settlement never sees and no stay borrows another's. A line deleted in the same
-- transaction stands on nothing. Lines the set-up and the administrator write are their own.
CREATE OR REPLACE FUNCTION TG_DZM000_CARD_SALE() RETURNS TRIGGER LANGUAGE plpgsql
SET search_path = public, oracle, pg_temp
AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = session_user AND rolsuper) THEN
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DZM000_MEANS WHERE PAY_CODE = NEW.PAY_CODE AND BACKING = 'CARD')
       OR NOT EXISTS (SELECT 1 FROM DC030MS L
                       WHERE (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO)
                             = (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO, NEW.TASK_DATE, NEW.SEQ_NO)
                         AND L.ITEM_STAT = 'N') THEN
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM IA030MS C
                    WHERE C.SALE_DATE = NEW.TASK_DATE AND C.UPJANG_CODE = NEW.UPJANG_CODE AND C.POS_NO = '01'
                      AND C.PAY_SEQ = NEW.SEQ_NO1 AND C.SALE_YN = 'Y' AND C.SALE_AMT = NEW.PAY_AMT
                      AND C.BILL_NO = (SELECT S.ROOM_NO FROM DA010MS S
                                        WHERE (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO)
                                              = (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO)))
       OR EXISTS (SELECT 1 FROM DC030MS O
                   WHERE O.UPJANG_CODE = NEW.UPJANG_CODE AND O.TASK_DATE = NEW.TASK_DATE AND O.SEQ_NO1 = NEW.SEQ_NO1
                     AND O.ITEM_STAT = 'N' AND O.PAY_AMT > 0
                     AND O.PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'CARD')
                     AND (O.RSV_NO, O.MANAGE_NO, O.SEQ_NO) IS DISTINCT FROM (NEW.RSV_NO, NEW.MANAGE_NO, NEW.SEQ_NO)) THEN
        RAISE EXCEPTION '신용카드 승인내역이 없습니다.';
    END IF;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC030MS_CARD_SALE ON DC030MS;
CREATE CONSTRAINT TRIGGER TG_DC030MS_CARD_SALE AFTER INSERT ON DC030MS
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW
    WHEN (NEW.PAY_AMT > 0 AND NEW.ITEM_STAT = 'N')
    EXECUTE FUNCTION TG_DZM000_CARD_SALE();
