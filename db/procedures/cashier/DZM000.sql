-- The payment-means form's writes: the payment line of a stay (PR_DZM000_01) and the
-- record of its kind (card sale _02, golf locker _03, group event _04, voucher _05,
-- prepaid account _06, deposit refund request _07), and the voucher check (_91). Where
-- a record's effect is not fixed, each writes the least that keeps its readers right:
-- the pay-sequence ledgers (IA030MS, HA030MS, FA050MS, KD030MS, VG090DT) get one row per
-- use or reversal, the balances they feed (voucher, prepaid account) move with it. A
-- ledger moves only with its folio line: a use beside the payment line written in the same
-- transaction, a reversal by the deletion of the line itself (FN_DZM000_LEDGER_BACK).

-- Whether the ledger of a payment line's means holds the use written beside it, not yet
-- given back: the golf payment and the voucher use under the line's pay sequence for its
-- amount, the prepaid account's uses of the line's date for its amount beyond those given
-- back. True for a means without a ledger of its own.
CREATE OR REPLACE FUNCTION FN_DZM000_LINE_USED(L DC030MS) RETURNS BOOLEAN
LANGUAGE sql STABLE AS $$
    SELECT CASE (SELECT BACKING FROM DZM000_MEANS WHERE PAY_CODE = L.PAY_CODE)
        WHEN 'LOCKER' THEN EXISTS (SELECT 1 FROM HA030MS
                                 WHERE SALE_DATE = L.TASK_DATE AND UPJANG_CODE = L.UPJANG_CODE AND POS_NO = '01'
                                   AND SEQ_NO = L.SEQ_NO1 AND PAY_AMT = L.PAY_AMT)
        WHEN 'VOUCHER' THEN EXISTS (SELECT 1 FROM KD030MS
                                 WHERE SALE_DATE = L.TASK_DATE AND UPJANG_CODE = L.UPJANG_CODE AND POS_NO = '01'
                                   AND PAY_SEQ = L.SEQ_NO1 AND PAY_AMT = L.PAY_AMT)
        WHEN 'PREPAID' THEN (SELECT COUNT(*) FILTER (WHERE DEAL_AMT = L.PAY_AMT)
                                - COUNT(*) FILTER (WHERE DEAL_AMT = -L.PAY_AMT)
                           FROM VG090DT WHERE ID_CODE = L.REFERENCE AND DEAL_DATE = L.TASK_DATE) > 0
        ELSE TRUE END
$$;

-- What a refused line of a means lacks, in the words its screen uses.
CREATE OR REPLACE FUNCTION FN_DZM000_BACKING_TEXT(ABACKING TEXT) RETURNS TEXT
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE ABACKING
        WHEN 'CARD' THEN '신용카드 승인내역이 없습니다.'
        WHEN 'DEPOSIT' THEN '예약금이(가) 잘못 입력되었습니다.'
        WHEN 'CREDIT' THEN '외상가능 고객에 등록되어 있지 않습니다. 재무팀으로 연락하십시요'
        WHEN 'EVENT' THEN '해당 단체에 대한 정보가 정확하지 않습니다.'
        WHEN 'VOUCHER' THEN '상품권 자료가 올바르지 않습니다.'
        WHEN 'LOCKER' THEN '락카 후불 자료가 올바르지 않습니다.'
        WHEN 'PREPAID' THEN '선수금 자료가 올바르지 않습니다.'
        WHEN 'REQUEST' THEN '환불 자료가 올바르지 않습니다.'
        WHEN 'REFUND' THEN '환불금액이 입금금액보다 큽니다.'
        ELSE '입금구분이 올바르지 않습니다.' END
$$;

-- Whether a means's use is written beside its line in the same transaction (its ledger's
-- procedure settles it, DZM000_USE_DUE).
CREATE OR REPLACE FUNCTION FN_DZM000_USE_WRITTEN(ABACKING TEXT) RETURNS BOOLEAN
LANGUAGE sql IMMUTABLE AS $$
    SELECT ABACKING IN ('VOUCHER', 'LOCKER', 'PREPAID', 'REQUEST')
$$;

-- What a stay may still hand back by the refund AREFUND: the live lines of the means that
-- fund it (under the raise kinds it takes them from), less every live refund that draws
-- only on those lines (the refund itself among them). A refund no means funds has nothing.
-- Every refund of the stay keeps this at nought or more, so no two refunds, nor a refund
-- and the deletion of the line that paid for it, give the same money back twice.
-- AGONE_*: a line counted as deleted already; ANEW_*: a line counted as written already.
CREATE OR REPLACE FUNCTION FN_DZM000_REFUND_ROOM(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO ANYCOMPATIBLE, AREFUND TEXT,
                                                 AGONE_DATE TEXT DEFAULT NULL, AGONE_SEQ ANYCOMPATIBLE DEFAULT NULL,
                                                 ANEW_CODE TEXT DEFAULT NULL, ANEW_RAISE TEXT DEFAULT NULL,
                                                 ANEW_AMT ANYCOMPATIBLE DEFAULT 0)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    WITH LIVE AS (
        SELECT PAY_CODE::TEXT AS PAY_CODE, RAISE_GUBUN::TEXT AS RAISE_GUBUN, PAY_AMT FROM DC030MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호') AND ITEM_STAT = 'N'
           AND (AGONE_SEQ IS NULL OR (TASK_DATE, SEQ_NO) IS DISTINCT FROM (AGONE_DATE, FN_ARG_NUM(AGONE_SEQ::TEXT, '일련번호')))
        UNION ALL
        SELECT ANEW_CODE, ANEW_RAISE, FN_ARG_NUM(ANEW_AMT::TEXT, '금액') WHERE ANEW_CODE IS NOT NULL),
    R AS (
        SELECT M.PAY_CODE, M.FUND_RAISE,
               M.DRAWS_ON::TEXT[] AS FUNDERS
          FROM DZM000_MEANS M WHERE M.SIGN < 0),
    POOL AS (SELECT * FROM R WHERE PAY_CODE = AREFUND),
    INSIDE AS (
        SELECT R.PAY_CODE FROM R, POOL
         WHERE R.FUNDERS <@ POOL.FUNDERS AND (POOL.FUND_RAISE IS NULL OR R.FUND_RAISE <@ POOL.FUND_RAISE))
    SELECT COALESCE(SUM(P.PAY_AMT), 0)
      FROM LIVE P, POOL
     WHERE ((P.PAY_CODE = ANY (POOL.FUNDERS) AND (POOL.FUND_RAISE IS NULL OR P.RAISE_GUBUN = ANY (POOL.FUND_RAISE)))
            OR P.PAY_CODE IN (SELECT PAY_CODE FROM INSIDE))
$$;

-- The first refund of the stay that would hand back more than its means paid, or NULL.
CREATE OR REPLACE FUNCTION FN_DZM000_REFUND_OVER(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO NUMERIC,
                                                 AGONE_DATE TEXT DEFAULT NULL, AGONE_SEQ NUMERIC DEFAULT NULL,
                                                 ANEW_CODE TEXT DEFAULT NULL, ANEW_RAISE TEXT DEFAULT NULL,
                                                 ANEW_AMT NUMERIC DEFAULT 0)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT M.PAY_CODE FROM DZM000_MEANS M
     WHERE M.SIGN < 0
       AND FN_DZM000_REFUND_ROOM(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, M.PAY_CODE, AGONE_DATE, AGONE_SEQ, ANEW_CODE,
                                 ANEW_RAISE, ANEW_AMT) < 0
     ORDER BY M.PAY_CODE LIMIT 1
$$;

-- What stands behind a new live line, checked as it is written: the reservation's deposit
-- for a carried deposit, a credit customer under contract for credit, an open group event
-- for group billing (the means with a ledger settle their use before the commit, a card
-- line its sale record at the commit). L is the line about to be written. The refusal, or
-- NULL. The caller holds the stay.
CREATE OR REPLACE FUNCTION FN_DZM000_BACKED_NOW(L DC030MS, M DZM000_MEANS) RETURNS TEXT
LANGUAGE plpgsql AS $$
BEGIN
    CASE M.BACKING
    WHEN 'DEPOSIT' THEN
        -- the reservation's stays carry its deposits of the code once: one at a time
        PERFORM pg_advisory_xact_lock(46, hashtext(concat_ws('|', 'CB010MS', L.RSV_NO, L.PAY_CODE)));
        IF (SELECT COALESCE(SUM(RSV_AMT), 0) FROM CB010MS
             WHERE RSV_NO = L.RSV_NO AND PAY_CODE = L.PAY_CODE AND IPGUM_YN = 'Y')
           < L.PAY_AMT + (SELECT COALESCE(SUM(PAY_AMT), 0) FROM DC030MS
                           WHERE UPJANG_CODE = L.UPJANG_CODE AND RSV_NO = L.RSV_NO AND PAY_CODE = L.PAY_CODE
                             AND ITEM_STAT = 'N') THEN
            RETURN FN_DZM000_BACKING_TEXT(M.BACKING);
        END IF;
    WHEN 'CREDIT' THEN
        PERFORM 1 FROM KB010MS K
         WHERE K.MEMBER_NO = L.REFERENCE AND K.TRUST_YN = 'Y'
           AND L.TASK_DATE BETWEEN COALESCE(K.DATE_FROM, '00000000') AND COALESCE(K.DATE_TO, '99999999')
           AND EXISTS (SELECT 1 FROM BB010MS B WHERE B.MEMBER_NO = K.MEMBER_NO)
           FOR SHARE OF K;
        IF NOT FOUND THEN
            RETURN FN_DZM000_BACKING_TEXT(M.BACKING);
        END IF;
    WHEN 'EVENT' THEN
        -- an event of the line's own place: another place's group is billed there
        PERFORM 1 FROM FA010MS E
         WHERE E.EVENT_NO = L.REFERENCE AND NULLIF(TRIM(E.CHARGE_CODE), '') IS NOT NULL
           AND E.UPJANG_CODE = L.UPJANG_CODE
           AND L.TASK_DATE <= COALESCE(E.DATE_TO, '99999999')
           FOR SHARE OF E;
        IF NOT FOUND THEN
            RETURN FN_DZM000_BACKING_TEXT(M.BACKING);
        END IF;
    ELSE
        NULL;
    END CASE;
    RETURN NULL;
END;
$$;

-- A payment line of a means with a ledger (backed by a locker, a voucher, a prepaid account
-- or a refund request: 140, 160, 430, 211) is written with its use: PR_DZM000_01 records the use as due
-- (DZM000_USE_DUE), the use's procedure settles it, once (FN_DZM000_USE_SETTLE: true when
-- a line of the means, reference, pay sequence and amount owed it), and when the
-- transaction ends nothing may be due. So no line pays the folio with nothing taken from
-- its ledger, none is deleted to give back what it never took, and no line takes two uses
-- (savepoints or not: the record is a row, not the transaction's id).
-- FN_DZM000_USE_OWED: the line owed that use (its key), none when no line is (AAMT NULL:
-- of any amount); it writes nothing, so a use may ask before its first write.
CREATE OR REPLACE FUNCTION FN_DZM000_USE_OWED(AUPJANG_CODE TEXT, ATASK_DATE TEXT, ABACKING TEXT, AREFERENCE TEXT,
                                              ASEQ_NO1 NUMERIC, AAMT NUMERIC, ARSV_NO TEXT DEFAULT NULL,
                                              AMANAGE_NO NUMERIC DEFAULT NULL)
RETURNS TABLE (UPJANG_CODE TEXT, RSV_NO TEXT, MANAGE_NO NUMERIC, TASK_DATE TEXT, SEQ_NO NUMERIC)
LANGUAGE sql STABLE AS $$
    SELECT L.UPJANG_CODE::TEXT, L.RSV_NO::TEXT, L.MANAGE_NO, L.TASK_DATE::TEXT, L.SEQ_NO
      FROM DC030MS L, DZM000_USE_DUE D
     WHERE D.UPJANG_CODE = L.UPJANG_CODE AND D.RSV_NO = L.RSV_NO AND D.MANAGE_NO = L.MANAGE_NO
       AND D.TASK_DATE = L.TASK_DATE AND D.SEQ_NO = L.SEQ_NO
       AND L.UPJANG_CODE = AUPJANG_CODE AND L.TASK_DATE = ATASK_DATE
       AND L.PAY_CODE IN (SELECT M.PAY_CODE FROM DZM000_MEANS M WHERE M.BACKING = ABACKING)
       AND (AREFERENCE IS NULL OR L.REFERENCE = AREFERENCE)
       AND (ASEQ_NO1 IS NULL OR L.SEQ_NO1 = ASEQ_NO1)
       AND (ARSV_NO IS NULL OR (L.RSV_NO = ARSV_NO AND L.MANAGE_NO = AMANAGE_NO))
       AND (AAMT IS NULL OR L.PAY_AMT = AAMT) AND L.ITEM_STAT = 'N'
     ORDER BY L.SEQ_NO
     LIMIT 1
$$;

CREATE OR REPLACE FUNCTION FN_DZM000_USE_SETTLE(AUPJANG_CODE TEXT, ATASK_DATE TEXT, ABACKING TEXT, AREFERENCE TEXT,
                                                ASEQ_NO1 NUMERIC, AAMT NUMERIC, ARSV_NO TEXT DEFAULT NULL,
                                                AMANAGE_NO NUMERIC DEFAULT NULL)
RETURNS BOOLEAN LANGUAGE sql AS $$
    WITH SETTLED AS (
        DELETE FROM DZM000_USE_DUE U
         WHERE (U.UPJANG_CODE, U.RSV_NO, U.MANAGE_NO, U.TASK_DATE, U.SEQ_NO) IN
               (SELECT * FROM FN_DZM000_USE_OWED(AUPJANG_CODE, ATASK_DATE, ABACKING, AREFERENCE, ASEQ_NO1, AAMT,
                                                 ARSV_NO, AMANAGE_NO))
        RETURNING 1)
    SELECT EXISTS (SELECT 1 FROM SETTLED)
$$;

CREATE OR REPLACE FUNCTION TG_DZM000_USE_DUE() RETURNS TRIGGER LANGUAGE plpgsql
SET search_path = public, oracle, pg_temp AS $$
DECLARE
    V_CODE TEXT;
BEGIN
    IF EXISTS (SELECT 1 FROM DZM000_USE_DUE
                WHERE UPJANG_CODE = NEW.UPJANG_CODE AND RSV_NO = NEW.RSV_NO AND MANAGE_NO = NEW.MANAGE_NO
                  AND TASK_DATE = NEW.TASK_DATE AND SEQ_NO = NEW.SEQ_NO) THEN
        SELECT PAY_CODE INTO V_CODE FROM DC030MS
         WHERE UPJANG_CODE = NEW.UPJANG_CODE AND RSV_NO = NEW.RSV_NO AND MANAGE_NO = NEW.MANAGE_NO
           AND TASK_DATE = NEW.TASK_DATE AND SEQ_NO = NEW.SEQ_NO;
        RAISE EXCEPTION '%', FN_DZM000_BACKING_TEXT((SELECT BACKING FROM DZM000_MEANS WHERE PAY_CODE = V_CODE));
    END IF;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DZM000_USE_DUE ON DZM000_USE_DUE;
CREATE CONSTRAINT TRIGGER TG_DZM000_USE_DUE AFTER INSERT ON DZM000_USE_DUE
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_DZM000_USE_DUE();

-- The ledger of a payment line's means moved back as the line is deleted, by what the
-- deleted line holds (its pay code, reference and amount), never by what a caller names:
-- a locker charged to the room is freed and its golf payment reversed, a voucher's use
-- given back and reversed in the voucher ledger, a prepaid account's use paid back to its
-- last deposit, the deposit refund requested from the finance team withdrawn. The pay
-- sequence of the ledger's reversal, drawn here (NULL for a means without one), or the
-- refusal. Card cancellations carry the terminal's answer and are written by PR_DZM000_02
-- beside the reversal line; group-deferred and credit lines stay on the folio alone.
CREATE OR REPLACE FUNCTION FN_DZM000_LEDGER_BACK(L DC030MS, ATASK_DATE TEXT, AU_EMP_NO TEXT, AU_IP TEXT,
                                                 OUT APAY_SEQ NUMERIC, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ NUMERIC;
    V     RECORD;
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    -- a line whose use was never written has nothing to give back
    IF NOT FN_DZM000_LINE_USED(L) THEN
        RETURN;
    END IF;
    CASE (SELECT BACKING FROM DZM000_MEANS WHERE PAY_CODE = L.PAY_CODE)
    WHEN 'LOCKER' THEN
        APAY_SEQ := FN_DZD000_NEXT_PAY_SEQ(L.PAY_CODE, ATASK_DATE, L.UPJANG_CODE, '01', L.REFERENCE, AU_EMP_NO, AU_IP);
        INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (ATASK_DATE, L.UPJANG_CODE, '01', APAY_SEQ, -L.PAY_AMT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        -- the locker before the first "-", its sequence everything after it: the one the
        -- line's use charged on the line's date
        DELETE FROM HA090MS
         WHERE LOCKER_NO = SPLIT_PART(L.REFERENCE, '-', 1)
           AND LOCKER_SEQ = SUBSTR(L.REFERENCE, LENGTH(SPLIT_PART(L.REFERENCE, '-', 1)) + 2)
           AND SALE_DATE = L.TASK_DATE AND SALE_AMT = L.PAY_AMT;
    WHEN 'VOUCHER' THEN
        SELECT * INTO V FROM KD010MS WHERE PUB_NO = L.REFERENCE FOR UPDATE;
        IF FOUND AND V.USE_AMT < L.PAY_AMT THEN
            AERROR_MSG := '상품권 입금금액이(가) 잘못 입력되었습니다.';
            RETURN;
        END IF;
        UPDATE KD010MS SET USE_AMT = USE_AMT - L.PAY_AMT, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP,
                           U_DATE = LOCALTIMESTAMP(0)
         WHERE PUB_NO = L.REFERENCE;
        APAY_SEQ := FN_DZD000_NEXT_PAY_SEQ(L.PAY_CODE, ATASK_DATE, L.UPJANG_CODE, '01', L.REFERENCE, AU_EMP_NO, AU_IP);
        INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (ATASK_DATE, L.UPJANG_CODE, '01', APAY_SEQ, -L.PAY_AMT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    WHEN 'PREPAID' THEN
        PERFORM FN_DZD000_PREPAID_LOCK(ATASK_DATE, L.REFERENCE);
        V_SEQ := (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM VG090DT WHERE DEAL_DATE = ATASK_DATE AND ID_CODE = L.REFERENCE);
        INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (L.REFERENCE, ATASK_DATE, V_SEQ, -L.PAY_AMT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        UPDATE VG090MS SET BAL_AMOUNT = BAL_AMOUNT + L.PAY_AMT
         WHERE ID_CODE = L.REFERENCE AND SEQ_NO = (SELECT MAX(SEQ_NO) FROM VG090MS WHERE ID_CODE = L.REFERENCE);
    WHEN 'REQUEST' THEN
        UPDATE DC031MS SET CANCEL_YN = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ) =
               (SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ FROM DC031MS
                 WHERE UPJANG_CODE = L.UPJANG_CODE AND RSV_NO = L.RSV_NO AND MANAGE_NO = L.MANAGE_NO
                   AND REFUND_AMT = ABS(L.PAY_AMT) AND CANCEL_YN = 'N'
                 ORDER BY TASK_DATE DESC, REQ_SEQ DESC LIMIT 1);
    ELSE
        NULL;
    END CASE;
END;
$$;

-- The payment sequence a new line of the means M carries, drawn with the line under its
-- ledger's lock (to the end of the transaction): a card's from the place's card counter, a
-- locker's and a voucher's of their ledgers on the date, a group's of its event (the
-- line's reference); a prepaid account's line carries none ("0") but takes the account's
-- lock; the others none.
CREATE OR REPLACE FUNCTION FN_DZM000_PAY_SEQ(L DC030MS, M DZM000_MEANS, AU_EMP_NO TEXT, AU_IP TEXT)
RETURNS NUMERIC LANGUAGE plpgsql AS $$
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    CASE M.BACKING
    WHEN 'CARD' THEN
        RETURN FN_DZD000_CARD_PAY_SEQ(L.UPJANG_CODE, AU_EMP_NO, AU_IP);
    WHEN 'LOCKER', 'VOUCHER', 'EVENT' THEN
        RETURN FN_DZD000_NEXT_PAY_SEQ(M.PAY_CODE, L.TASK_DATE, L.UPJANG_CODE, '01', L.REFERENCE, AU_EMP_NO, AU_IP);
    WHEN 'PREPAID' THEN
        PERFORM FN_DZD000_PREPAID_LOCK(L.TASK_DATE, L.REFERENCE);
        RETURN 0;
    ELSE
        RETURN 0;
    END CASE;
END;
$$;

-- A payment line (AEDITSTATUS '2') or the reversal of one (AEDITSTATUS '3', the line
-- named by the AFIRST_ key). The line's sequence is drawn here, under a lock on the
-- stay that lasts to the end of the caller's transaction, and handed back in ASEQ_NO.
-- A client key already used by a stored call writes nothing and answers AALREADY_YN 'Y':
-- the earlier call's payment, and the records stored with it, stand.
-- Lines are dated on the business date, with one exception: the payment adjustment
-- (DEI110) changes the payment means of a settlement payment of a closed date on that
-- date, by a reversal of the line and a new line of the same amount (FN_DZM000_ADJUST).
CREATE OR REPLACE FUNCTION PR_DZM000_01(
    AUPJANG_CODE       TEXT,
    ARSV_NO            TEXT,
    AMANAGE_NO         TEXT,
    ATASK_DATE         TEXT,
    INOUT ASEQ_NO      TEXT,
    ARAISE_GUBUN       TEXT,
    APAY_CODE          TEXT,
    APAY_AMT           TEXT,
    AITEM_STAT         TEXT,
    ADONG_GUBUN        TEXT,
    AREFERENCE         TEXT,
    ASEQ_NO1           TEXT,
    AREMARKS           TEXT,
    ACO_UPJANG_CODE    TEXT,
    ACO_RSV_NO         TEXT,
    ACO_MANAGE_NO      TEXT,
    ACO_TASK_DATE      TEXT,
    ACO_SEQ_NO         TEXT,
    AFIRST_UPJANG_CODE TEXT,
    AFIRST_RSV_NO      TEXT,
    AFIRST_MANAGE_NO   TEXT,
    AFIRST_TASK_DATE   TEXT,
    AFIRST_SEQ_NO      TEXT,
    AU_EMP_NO          TEXT,
    AU_IP              TEXT,
    AEDITSTATUS        TEXT,
    ACLIENT_KEY        TEXT,
    OUT AALREADY_YN    TEXT,
    OUT AERROR_MSG     TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
    V_SEQ    NUMERIC;
    V_AMT    NUMERIC;
    V_TASK   TEXT;
    V_ADJUST BOOLEAN := FALSE;
    V_IN_HOUSE BOOLEAN;
    V_PAY_SEQ NUMERIC;
    V_REVERSAL NUMERIC;
    V_REVERSED_CODE TEXT;
    L        DC030MS%ROWTYPE;
    M        DZM000_MEANS%ROWTYPE;
    N        DC030MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    PERFORM FN_ARG_TEXT(AREFERENCE, '참조번호', '100'), FN_ARG_TEXT(AREMARKS, '비고', '200');
    IF NOT FN_DZ021MS_DONG_OK(ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    AALREADY_YN := 'N';
    IF NOT FN_CLIENT_KEY_USE(ACLIENT_KEY, 'PR_DZM000_01', AU_EMP_NO, AU_IP) THEN
        AALREADY_YN := 'Y';
        ASEQ_NO := NULL;
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$'
       OR NOT FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) THEN
        AERROR_MSG := '존재하지 않는 객실입니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    -- money moves on a stay in house only: its row is locked above, so a check-out or a
    -- check-in cancellation either waits for this call or is seen here; the payment
    -- adjustment of a closed date is the one writer that reaches a stay that has left
    V_IN_HOUSE := EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                                                  AND MANAGE_NO = V_MANAGE AND OUT_YN = 'N');
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF ATASK_DATE IS DISTINCT FROM V_TASK THEN
        AERROR_MSG := FN_DZM000_ADJUST(AUPJANG_CODE, ATASK_DATE, V_TASK, AU_EMP_NO);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        V_ADJUST := TRUE;
    END IF;
    IF APAY_CODE IS NULL OR APAY_CODE !~ '^[0-9]{3}$' THEN
        AERROR_MSG := '입금구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    V_SEQ := FN_DZD000_NEXT_SEQ_NO('DC030MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE);

    IF AEDITSTATUS = '3' THEN
        SELECT * INTO L FROM DC030MS
         WHERE UPJANG_CODE = AFIRST_UPJANG_CODE AND RSV_NO = AFIRST_RSV_NO
           AND MANAGE_NO = CASE WHEN AFIRST_MANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AFIRST_MANAGE_NO AS NUMERIC) END
           AND TASK_DATE = AFIRST_TASK_DATE
           AND SEQ_NO = CASE WHEN AFIRST_SEQ_NO ~ '^[0-9]{1,5}$' THEN CAST(AFIRST_SEQ_NO AS NUMERIC) END
           FOR UPDATE;
        -- the line deleted is the locked stay's own; the payment adjustment refuses another
        -- stay's line below in its own words
        IF NOT FOUND OR L.ITEM_STAT <> 'N'
           OR (NOT V_ADJUST AND (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO) IS DISTINCT FROM (AUPJANG_CODE, ARSV_NO, V_MANAGE)) THEN
            AERROR_MSG := '삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.';
            RETURN;
        END IF;
        IF L.TASK_DATE <> ATASK_DATE THEN
            AERROR_MSG := '전일자에 입금된 항목은 입금삭제가 불가능합니다.';
            RETURN;
        END IF;
        IF FN_DCH030_IS_HALF('DC030MS', L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO) THEN
            AERROR_MSG := '금액매출이체된 항목은 삭제할 수 없습니다.';
            RETURN;
        END IF;
        IF NOT V_ADJUST AND NOT V_IN_HOUSE THEN
            AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
            RETURN;
        END IF;
        SELECT * INTO M FROM DZM000_MEANS WHERE PAY_CODE = L.PAY_CODE;
        -- a plain deletion reverses only what the means let the desk reverse (the payment
        -- adjustment goes by its own flag below)
        IF NOT V_ADJUST AND M.REVERSE_YN IS DISTINCT FROM 'Y' THEN
            AERROR_MSG := '프로그램에 반영되지 않은 입금수단입니다.';
            RETURN;
        END IF;
        -- cash already declared by cash receipts stays until those receipts are cancelled
        IF M.CASH_YN = 'Y' AND M.SIGN > 0 AND NOT V_ADJUST THEN
            AERROR_MSG := FN_DZM000_CASH_SHORT(L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.PAY_AMT);
            IF AERROR_MSG IS NOT NULL THEN
                RETURN;
            END IF;
        END IF;
        IF V_ADJUST AND (L.RAISE_GUBUN <> '30' OR M.ADJUST_YN IS DISTINCT FROM 'Y'
                         OR L.UPJANG_CODE <> AUPJANG_CODE OR L.RSV_NO <> ARSV_NO OR L.MANAGE_NO <> V_MANAGE) THEN
            AERROR_MSG := '입금조정을 할 수 없는 입금내역입니다.';
            RETURN;
        END IF;
        -- an adjustment is one reversal and its replacement: none while another reversal
        -- of the stay still waits for its own
        IF V_ADJUST AND EXISTS (SELECT 1 FROM DZM000_ADJUST
                                 WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
                                   AND NEW_SEQ_NO IS NULL) THEN
            AERROR_MSG := '입금조정을 할 수 없는 입금내역입니다.';
            RETURN;
        END IF;
        -- the refunds of the stay stay within what its other lines paid (an adjustment puts
        -- a line of the same amount in its place)
        IF NOT V_ADJUST AND L.PAY_AMT > 0
           AND FN_DZM000_REFUND_OVER(L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO) IS NOT NULL THEN
            AERROR_MSG := '환불금액이 입금금액보다 큽니다.';
            RETURN;
        END IF;
        -- the ledger of the line's means moves back with it, by what the line holds
        SELECT * INTO V_PAY_SEQ, AERROR_MSG FROM FN_DZM000_LEDGER_BACK(L, ATASK_DATE, AU_EMP_NO, AU_IP);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        -- a card's cancellation is recorded under a payment sequence of its own (PR_DZM000_02
        -- 'N' beside this reversal), a group payment's reversal takes the event's next: both
        -- drawn here, under their lock; the others carry their ledger's or none, whatever the
        -- workstation sent
        IF V_PAY_SEQ IS NULL AND M.BACKING IN ('CARD', 'EVENT') THEN
            V_PAY_SEQ := FN_DZD000_NEXT_PAY_SEQ(L.PAY_CODE, ATASK_DATE, L.UPJANG_CODE, '01', L.REFERENCE,
                                                AU_EMP_NO, AU_IP);
        END IF;
        UPDATE DC030MS SET ITEM_STAT = 'D', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = L.UPJANG_CODE AND RSV_NO = L.RSV_NO AND MANAGE_NO = L.MANAGE_NO
           AND TASK_DATE = L.TASK_DATE AND SEQ_NO = L.SEQ_NO;
        INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,
                             SEQ_NO1, REFERENCE, REMARKS, DONG_GUBUN, ITEM_STAT,
                             FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ, L.RAISE_GUBUN, L.PAY_CODE, -L.PAY_AMT,
                COALESCE(V_PAY_SEQ, 0), L.REFERENCE, AREMARKS, ADONG_GUBUN, 'D',
                L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO,
                AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        -- the adjustment's reversal waits for the line that replaces it (TG_DC030MS_ADJUST)
        IF V_ADJUST THEN
            INSERT INTO DZM000_ADJUST (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)
            VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ);
        END IF;
        ASEQ_NO := CAST(V_SEQ AS TEXT);
        RETURN;
    END IF;

    IF NOT FN_ARG_IS_WON(APAY_AMT) THEN
        AERROR_MSG := '입금금액이 올바르지 않습니다.';
        RETURN;
    END IF;
    V_AMT := CAST(APAY_AMT AS NUMERIC);
    IF V_AMT = 0 THEN
        AERROR_MSG := '입금금액이 올바르지 않습니다.';
        RETURN;
    END IF;
    -- a pay code of the code table of payment means; the raise kind the code allows: the
    -- deposit refund request a reservation deposit's, the deposit popup's means a deposit
    -- or a settlement, every other a settlement (a transfer is the amount transfer's own)
    -- (its row of the payment means says the rest: DZM000_MEANS)
    SELECT * INTO M FROM DZM000_MEANS WHERE PAY_CODE = APAY_CODE;
    IF NOT FOUND OR NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'Z0016' AND DETAIL = APAY_CODE) THEN
        AERROR_MSG := '입금구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF ARAISE_GUBUN IS NULL OR NOT (ARAISE_GUBUN = ANY (M.RAISE_KINDS)) THEN
        AERROR_MSG := '발생구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF V_ADJUST THEN
        -- the new line of an adjustment: a settlement payment by an adjustable means, in
        -- the place of the stay's reversal that waits for it on this date, for the amount
        -- that reversal took back, so an adjustment never changes what the guest has paid
        SELECT A.SEQ_NO, R.PAY_CODE INTO V_REVERSAL, V_REVERSED_CODE
          FROM DZM000_ADJUST A
          JOIN DC030MS R ON (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.TASK_DATE, R.SEQ_NO)
                            = (A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO)
         WHERE A.UPJANG_CODE = AUPJANG_CODE AND A.RSV_NO = ARSV_NO AND A.MANAGE_NO = V_MANAGE
           AND A.TASK_DATE = ATASK_DATE AND A.NEW_SEQ_NO IS NULL AND R.PAY_AMT = -V_AMT
           FOR UPDATE OF A;
        IF NOT FOUND OR ARAISE_GUBUN <> '30' OR M.ADJUST_YN <> 'Y' THEN
            AERROR_MSG := '입금조정을 할 수 없는 입금내역입니다.';
            RETURN;
        END IF;
    END IF;
    IF NOT V_ADJUST AND NOT V_IN_HOUSE THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    -- an amount of its kind's sign: the refunds take money back, every other kind brings it
    -- (an adjustment's new line keeps the amount of the line it replaces, under the sign
    -- of its own means)
    IF SIGN(V_AMT) <> M.SIGN THEN
        AERROR_MSG := '입금금액이 올바르지 않습니다.';
        RETURN;
    END IF;
    -- a refund gives back no more than the means that fund it paid the stay, less what
    -- the stay's other refunds drawing on them gave back (FN_DZM000_REFUND_ROOM): cash at
    -- the desk no more than the cash kept, the finance team's refunds no more than what
    -- was paid by the means they refund, the deposit refund request no more than the
    -- deposits
    -- (an adjustment's new line as any day's, with the line it replaces gone already: a
    -- refund left without the payment that funded it is refused alike)
    IF (V_ADJUST OR M.SIGN < 0)
       AND FN_DZM000_REFUND_OVER(AUPJANG_CODE, ARSV_NO, V_MANAGE, NULL, NULL, APAY_CODE, ARAISE_GUBUN, V_AMT)
           IS NOT NULL THEN
        AERROR_MSG := '환불금액이 입금금액보다 큽니다.';
        RETURN;
    END IF;
    -- money handed back from the cash is cash no cash receipt declares; an adjustment that
    -- takes cash away (cash moved to another means, a refund moved to the desk's cash)
    -- leaves no more declared than the cash that stays
    IF (M.SIGN < 0 AND APAY_CODE = ANY (FN_DZM000_CASH_CODES()))
       OR (V_ADJUST AND (SELECT CASH_YN FROM DZM000_MEANS WHERE PAY_CODE = V_REVERSED_CODE) = 'Y'
           AND M.CASH_YN = 'N' AND V_AMT > 0) THEN
        AERROR_MSG := FN_DZM000_CASH_SHORT(AUPJANG_CODE, ARSV_NO, V_MANAGE,
                                           CASE WHEN M.SIGN < 0 AND APAY_CODE = ANY (FN_DZM000_CASH_CODES())
                                                THEN -V_AMT ELSE 0 END);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
    END IF;
    -- what stands behind the line, where it stands already
    N.UPJANG_CODE := AUPJANG_CODE; N.RSV_NO := ARSV_NO; N.MANAGE_NO := V_MANAGE; N.TASK_DATE := ATASK_DATE;
    N.RAISE_GUBUN := ARAISE_GUBUN; N.PAY_CODE := APAY_CODE; N.PAY_AMT := V_AMT; N.REFERENCE := AREFERENCE;
    AERROR_MSG := FN_DZM000_BACKED_NOW(N, M);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the line is its own: its counter and first keys are its own key, its payment sequence
    -- its means' next, whatever was sent; a new line is a live one ('N'), whatever state
    -- was sent
    V_PAY_SEQ := FN_DZM000_PAY_SEQ(N, M, AU_EMP_NO, AU_IP);
    INSERT INTO DC030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, RAISE_GUBUN, PAY_CODE, PAY_AMT,
                         SEQ_NO1, REFERENCE, REMARKS, DONG_GUBUN, ITEM_STAT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ, ARAISE_GUBUN, APAY_CODE, V_AMT,
            V_PAY_SEQ,
            -- a card line keeps the card number masked, whatever the workstation sent
            CASE WHEN M.BACKING = 'CARD' AND REGEXP_REPLACE(AREFERENCE, '[^0-9]', '', 'g') ~ '^[0-9]{13,}$'
                 THEN FN_DCH010_MASK_CARD(AREFERENCE) ELSE AREFERENCE END,
            AREMARKS, ADONG_GUBUN, 'N',
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    IF V_ADJUST THEN
        UPDATE DZM000_ADJUST SET NEW_SEQ_NO = V_SEQ
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_REVERSAL;
        -- the pair carries the new line's payment sequence (a group's of its event) where
        -- the reversed means drew none of its own
        UPDATE DC030MS SET SEQ_NO1 = V_PAY_SEQ
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_REVERSAL AND SEQ_NO1 = 0;
    END IF;
    -- a means with a ledger owes its use before the transaction ends
    IF FN_DZM000_USE_WRITTEN(M.BACKING) THEN
        INSERT INTO DZM000_USE_DUE (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)
        VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ);
    END IF;
    ASEQ_NO := CAST(V_SEQ AS TEXT);
END;
$$;

-- The pay codes whose lines a cash receipt nets (DZM000_MEANS): cash at the desk, and
-- every refund drawing on the cash or on the reservation's deposits (a deposit refund
-- request, the finance team's refunds, the desk's own): money handed back from them is
-- no cash the hotel kept.
CREATE OR REPLACE FUNCTION FN_DZM000_CASH_CODES() RETURNS TEXT[]
LANGUAGE sql STABLE AS $$
    SELECT ARRAY(SELECT M.PAY_CODE::TEXT FROM DZM000_MEANS M
                  WHERE M.CASH_YN = 'Y'
                     OR (M.SIGN < 0 AND EXISTS (SELECT 1 FROM DZM000_MEANS F
                                                 WHERE F.PAY_CODE = ANY (M.DRAWS_ON)
                                                   AND (F.CASH_YN = 'Y' OR F.BACKING = 'DEPOSIT'))))
$$;

-- The reservation's cash as the receipts declare it is taken one writer at a time: a
-- receipt on any of its bills at any terminal of the place, a refund or a cash deletion
-- on any of its stays. Each takes its stay's rows first, then this.
CREATE OR REPLACE FUNCTION FN_DZM000_CASH_LOCK(AUPJANG_CODE TEXT, ARSV_NO TEXT) RETURNS VOID
LANGUAGE sql AS $$
    SELECT pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'IA035MS-RSV', AUPJANG_CODE, ARSV_NO)))
$$;

-- The cash of a stay that no cash receipt covers yet: its cash lines (a stay of
-- ARSV_NO in room ABILL_NO when AMANAGE_NO is NULL) and the cash deposits of its
-- reservation, less every refund drawing on them (FN_DZM000_CASH_CODES), less the
-- receipts issued on the bill at every terminal of the place (cancellations giving
-- theirs back): a receipt declares only the cash the hotel kept, whichever terminal
-- declares it.
-- The deposits are the reservation's, not one bill's: they are declared once across the
-- reservation's bills, so the open cash is at most what the whole reservation holds open
-- (every cash line of its stays and its deposits, less every receipt of its bills).
CREATE OR REPLACE FUNCTION FN_DZM000_CASH_OPEN(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO ANYCOMPATIBLE, ABILL_NO TEXT)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    WITH DEPOSITS AS (
        SELECT COALESCE(SUM(RSV_AMT), 0) AS AMT FROM CB010MS
         WHERE RSV_NO = ARSV_NO AND PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'DEPOSIT')
           AND IPGUM_YN = 'Y'),
    CASH AS (
        SELECT COALESCE(SUM(P.PAY_AMT), 0) AS RSV_AMT,
               COALESCE(SUM(P.PAY_AMT) FILTER (
                   WHERE P.MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호')
                      OR (FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호') IS NULL
                          AND EXISTS (SELECT 1 FROM DA010MS S
                                       WHERE S.UPJANG_CODE = P.UPJANG_CODE AND S.RSV_NO = P.RSV_NO
                                         AND S.MANAGE_NO = P.MANAGE_NO AND S.ROOM_NO = ABILL_NO))), 0) AS BILL_AMT
          FROM DC030MS P
         WHERE P.PAY_CODE = ANY (FN_DZM000_CASH_CODES())
           AND P.UPJANG_CODE = AUPJANG_CODE AND P.RSV_NO = ARSV_NO),
    RECEIPTS AS (
        SELECT COALESCE(SUM(CASE AGREE_YN WHEN 'N' THEN -AGREE_AMT ELSE AGREE_AMT END), 0) AS RSV_AMT,
               COALESCE(SUM(CASE AGREE_YN WHEN 'N' THEN -AGREE_AMT ELSE AGREE_AMT END)
                        FILTER (WHERE BILL_NO = ABILL_NO), 0) AS BILL_AMT
          FROM IA035MS
         WHERE TRACK_TWO = ARSV_NO AND UPJANG_CODE = AUPJANG_CODE AND SALE_YN = 'Y')
    SELECT LEAST(CASH.BILL_AMT - RECEIPTS.BILL_AMT, CASH.RSV_AMT - RECEIPTS.RSV_AMT) + DEPOSITS.AMT
      FROM DEPOSITS, CASH, RECEIPTS
$$;

-- Cash the stay would take back (a cash line deleted, money handed back from the cash)
-- beyond the cash no cash receipt of its room declares: the refusal, or NULL. It waits for
-- a receipt of the reservation in flight (FN_DZM000_CASH_LOCK) and reads what it stored.
CREATE OR REPLACE FUNCTION FN_DZM000_CASH_SHORT(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO NUMERIC, ATAKEN NUMERIC)
RETURNS TEXT LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FN_DZM000_CASH_LOCK(AUPJANG_CODE, ARSV_NO);
    RETURN (SELECT E'입금된 현금보다 더 많은 금액을 취소할수 없습니다!\r\r발행된 현금영수증이 있다면 '
           || E'현금영수증 승인 취소후 입력해주세요!\r\r(총 현금 입금금액 - 현금영수증 발생금액) - '
           || '현금 취소금액 > 0'
     WHERE FN_DZM000_CASH_OPEN(AUPJANG_CODE, ARSV_NO, AMANAGE_NO,
                               (SELECT S.ROOM_NO FROM DA010MS S WHERE S.UPJANG_CODE = AUPJANG_CODE
                                   AND S.RSV_NO = ARSV_NO AND S.MANAGE_NO = AMANAGE_NO)) < ATAKEN);
END;
$$;

-- Whether a payment line of the closed date ATASK_DATE may be written now (the business
-- date being ACURRENT_DATE): only by the payment adjustment, whose operator holds its
-- program, for a date before the business date whose night audit has ended and from
-- which on no date is closed in accounting (its transfer is sent again). The refusal,
-- or NULL.
CREATE OR REPLACE FUNCTION FN_DZM000_ADJUST(AUPJANG_CODE TEXT, ATASK_DATE TEXT, ACURRENT_DATE TEXT, AU_EMP_NO TEXT)
RETURNS TEXT LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF ATASK_DATE IS NULL OR ACURRENT_DATE IS NULL OR ATASK_DATE >= ACURRENT_DATE
       OR NOT EXISTS (SELECT 1 FROM ZX020MS WHERE CALN_DATE = ATASK_DATE) THEN
        RETURN '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
    END IF;
    IF FN_ZZ_OPERATOR_RIGHT('DEI110') IS NOT NULL THEN
        RETURN '입금조정 권한이 없습니다.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE
                                           AND NA_END = 'Y') THEN
        RETURN '해당일자의 마감이 완료되지 않았습니다.';
    END IF;
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE >= ATASK_DATE AND SALE_DATE < ACURRENT_DATE
                                       AND CLOSE_YN = 'Y') THEN
        RETURN '영업회계 마감이 완료된 일자가 존재합니다.';
    END IF;
    RETURN NULL;
END;
$$;

-- A card sale (ASALE_YN 'Y') or its cancellation ('N') in the card approvals. The card
-- number is kept enciphered and out of the workstations' reach (PR_DZP010_01 reads it
-- back for a cancellation); TRACK_TWO keeps its masked form only; no expiry is kept.
-- A sale records the card line just posted on the bill's stay (pay code 120 of the
-- business date, its payment sequence and approval number): it is locked and read, and
-- the sale is the line's amount, never another.
CREATE OR REPLACE FUNCTION PR_DZM000_02(
    ASALE_DATE          TEXT,
    AUPJANG_CODE        TEXT,
    ABILL_NO            TEXT,
    ASALE_YN            TEXT,
    APAY_SEQ            TEXT,
    AAGREE_YN           TEXT,
    ASALE_AMT           TEXT,
    ACARD_NO            TEXT,
    AVALID_THRU         TEXT,
    AHALBU_MONTH        TEXT,
    AAGREE_NO           TEXT,
    AORG_AGREE_NO       TEXT,
    ACARD_COMPANY_CODE  TEXT,
    ACARD_COMPANY_NAME  TEXT,
    AISSUE_COMPANY_CODE TEXT,
    AISSUE_COMPANY_NAME TEXT,
    ACARD_JOIN_NO       TEXT,
    AAGREE_DATE         TEXT,
    ANORMAL_AGREE_YN    TEXT,
    ATRACK_TWO          TEXT,
    AU_EMP_NO           TEXT,
    AU_IP               TEXT,
    OUT AERROR_MSG      TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_NO       TEXT := REPLACE(NVL(ACARD_NO, ''), '-', '');
    V_LINE_AMT NUMERIC;
BEGIN
    -- what the card's answer fills in, as the sale's columns hold it
    PERFORM FN_ARG_TEXT(ABILL_NO, '영수증번호', '10'), FN_ARG_TEXT(ACARD_NO, '카드번호', '40'),
            FN_ARG_TEXT(AAGREE_NO, '승인번호', '20'), FN_ARG_TEXT(AORG_AGREE_NO, '승인번호', '20'),
            FN_ARG_TEXT(AAGREE_DATE, '승인일자', '8'), FN_ARG_TEXT(ACARD_COMPANY_CODE, '카드사코드', '4'),
            FN_ARG_TEXT(ACARD_COMPANY_NAME, '카드사명', '40'), FN_ARG_TEXT(AISSUE_COMPANY_CODE, '발급사코드', '4'),
            FN_ARG_TEXT(AISSUE_COMPANY_NAME, '발급사명', '40'), FN_ARG_TEXT(ACARD_JOIN_NO, '가맹점번호', '15');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF ASALE_DATE IS NULL OR ASALE_DATE !~ '^[0-9]{8}$' THEN
        AERROR_MSG := '영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    IF APAY_SEQ IS NULL OR APAY_SEQ !~ '^[0-9]{1,10}$' THEN
        AERROR_MSG := '입금순번이 없습니다.';
        RETURN;
    END IF;
    IF NOT FN_ARG_IS_WON(ASALE_AMT) THEN
        AERROR_MSG := '승인금액이 올바르지 않습니다.';
        RETURN;
    END IF;
    IF AAGREE_NO IS NULL OR LENGTH(TRIM(AAGREE_NO)) < 2 THEN
        AERROR_MSG := '승인번호가 올바르지 않습니다.';
        RETURN;
    END IF;
    IF NVL(ASALE_YN, 'Y') NOT IN ('Y', 'N') OR NVL(ANORMAL_AGREE_YN, 'Y') NOT IN ('Y', 'N') THEN
        AERROR_MSG := '신용카드 승인구분이 올바르지 않습니다.';
        RETURN;
    END IF;
    -- a card line's sale is recorded once
    IF NVL(ASALE_YN, 'Y') = 'Y'
       AND EXISTS (SELECT 1 FROM IA030MS WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE
                      AND POS_NO = '01' AND PAY_SEQ = CAST(APAY_SEQ AS NUMERIC)) THEN
        AERROR_MSG := '이미 등록된 신용카드 승인내역입니다.';
        RETURN;
    END IF;
    IF NVL(ASALE_YN, 'Y') = 'Y' THEN
        SELECT P.PAY_AMT INTO V_LINE_AMT FROM DC030MS P
         WHERE P.UPJANG_CODE = AUPJANG_CODE AND P.TASK_DATE = ASALE_DATE
           AND P.PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'CARD')
           AND P.ITEM_STAT = 'N' AND P.SEQ_NO1 = CAST(APAY_SEQ AS NUMERIC) AND TRIM(P.REMARKS) = TRIM(AAGREE_NO)
           AND EXISTS (SELECT 1 FROM DA010MS S
                        WHERE S.UPJANG_CODE = P.UPJANG_CODE AND S.RSV_NO = P.RSV_NO AND S.MANAGE_NO = P.MANAGE_NO
                          AND S.ROOM_NO = ABILL_NO)
           FOR UPDATE OF P;
        IF NOT FOUND THEN
            AERROR_MSG := '신용카드 입금내역이 없습니다. 다시 조회하여 주십시요.';
            RETURN;
        END IF;
        IF CAST(ASALE_AMT AS NUMERIC) <> V_LINE_AMT THEN
            AERROR_MSG := '신용카드 승인금액이 입금금액과 다릅니다.';
            RETURN;
        END IF;
    END IF;
    -- a cancellation is recorded beside the reversal of its card line only: the reversal
    -- under this pay sequence (the deletion draws it for the cancellation), for this
    -- amount, recorded once
    IF NVL(ASALE_YN, 'Y') <> 'Y'
       AND (NOT EXISTS (SELECT 1 FROM DC030MS
                         WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE = ASALE_DATE
                           AND PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'CARD')
                           AND ITEM_STAT = 'D' AND OWN_YN = 'N' AND SEQ_NO1 = CAST(APAY_SEQ AS NUMERIC)
                           AND PAY_AMT = CAST(ASALE_AMT AS NUMERIC))
            OR EXISTS (SELECT 1 FROM IA030MS WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE
                          AND POS_NO = '01' AND PAY_SEQ = CAST(APAY_SEQ AS NUMERIC))) THEN
        AERROR_MSG := '삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    INSERT INTO IA030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, BILL_NO, SALE_YN, SALE_AMT, CARD_NO, TRACK_TWO,
                         VALID_THRU, HALBU_MONTH, AGREE_NO, ORG_AGREE_NO, AGREE_DATE, NORMAL_AGREE_YN,
                         CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, CARD_JOIN_NO,
                         AGREE_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ASALE_DATE, AUPJANG_CODE, '01', CAST(APAY_SEQ AS NUMERIC), ABILL_NO, NVL(ASALE_YN, 'Y'),
            CAST(ASALE_AMT AS NUMERIC), NULLIF(V_NO, ''),
            CASE WHEN LENGTH(V_NO) > 10 THEN LEFT(V_NO, 6) || REPEAT('*', LENGTH(V_NO) - 10) || RIGHT(V_NO, 4)
                 WHEN V_NO <> '' THEN REPEAT('*', GREATEST(LENGTH(V_NO) - 4, 0)) || RIGHT(V_NO, 4) END,
            NULL, -- the expiry is stored nowhere
            CASE WHEN AHALBU_MONTH ~ '^[0-9]{1,2}$' THEN CAST(AHALBU_MONTH AS NUMERIC) ELSE 0 END,
            TRIM(AAGREE_NO), AORG_AGREE_NO, AAGREE_DATE, NVL(ANORMAL_AGREE_YN, 'Y'),
            ACARD_COMPANY_CODE, ACARD_COMPANY_NAME, AISSUE_COMPANY_CODE, AISSUE_COMPANY_NAME, ACARD_JOIN_NO,
            CAST(ASALE_AMT AS NUMERIC), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- A golf locker charged to the room: the locker marked charged, then the golf payment. A
-- refusal writes nothing. Its reversal goes with the deletion of the payment line
-- (FN_DZM000_LEDGER_BACK).
CREATE OR REPLACE FUNCTION PR_DZM000_03(
    ASALE_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    ASEQ_NO        TEXT,
    ASEQ_NO1       TEXT,
    ALOCKER_NO     TEXT,
    ALOCKER_SEQ    TEXT,
    ABILL_NO       TEXT,
    ASALE_YN       TEXT,
    ASALE_AMT      TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF ASEQ_NO1 IS NULL OR ASEQ_NO1 !~ '^[0-9]{1,6}$' OR NOT FN_ARG_IS_WON(ASALE_AMT)
       OR LENGTH(ALOCKER_NO) > 4 OR LENGTH(ALOCKER_SEQ) > 2 THEN
        AERROR_MSG := '락카 후불 자료가 올바르지 않습니다.';
        RETURN;
    END IF;
    -- the reversal goes with the deletion of its payment line (FN_DZM000_LEDGER_BACK)
    IF NVL(ASALE_YN, 'Y') <> 'Y' THEN
        AERROR_MSG := '삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM HA030MS WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = '01'
                  AND SEQ_NO = CAST(ASEQ_NO1 AS NUMERIC))
       OR NOT EXISTS (SELECT 1 FROM FN_DZM000_USE_OWED(AUPJANG_CODE, ASALE_DATE, 'LOCKER', ALOCKER_NO || '-' || ALOCKER_SEQ,
                                                       CAST(ASEQ_NO1 AS NUMERIC), CAST(ASALE_AMT AS NUMERIC))) THEN
        AERROR_MSG := '입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    -- the locker is claimed before anything else is written: one another bill holds on the
    -- date refuses the use with nothing written, so no line's use is settled without it
    INSERT INTO HA090MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, SALE_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ASALE_DATE, ALOCKER_NO, ALOCKER_SEQ, CAST(ASALE_AMT AS NUMERIC), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
    ON CONFLICT (SALE_DATE, LOCKER_NO, LOCKER_SEQ) DO NOTHING;
    IF NOT FOUND THEN
        AERROR_MSG := '선택하신 락카번호는 정산 처리중입니다. 골프장 프론트에 문의 하십시요';
        RETURN;
    END IF;
    -- owed, as read above: the line is this transaction's own
    PERFORM FN_DZM000_USE_SETTLE(AUPJANG_CODE, ASALE_DATE, 'LOCKER', ALOCKER_NO || '-' || ALOCKER_SEQ,
                                 CAST(ASEQ_NO1 AS NUMERIC), CAST(ASALE_AMT AS NUMERIC));
    INSERT INTO HA030MS (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO, PAY_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ASALE_DATE, AUPJANG_CODE, '01', CAST(ASEQ_NO1 AS NUMERIC), CAST(ASALE_AMT AS NUMERIC),
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- A group-event payment; the form writes none (group payments carry the event in the
-- line's reference) and a deletion has nothing of its own to undo.
CREATE OR REPLACE FUNCTION PR_DZM000_04(
    ASALE_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ABILL_NO       TEXT,
    ASALE_YN       TEXT,
    APAY_SEQ       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
END;
$$;

-- A voucher used to pay (AEDITSTATUS '2'): a row of the voucher ledger, and the used
-- amount of a voucher the resort issued. The use is reversed with the deletion of its
-- payment line (FN_DZM000_LEDGER_BACK); a reversal asked for alone ('3') is refused.
CREATE OR REPLACE FUNCTION PR_DZM000_05(
    ASALE_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ABILL_NO       TEXT,
    ASALE_YN       TEXT,
    APAY_SEQ       TEXT,
    APUB_NO        TEXT,
    ATICKET_KIND   TEXT,
    APUB_AMT       TEXT,
    AUSE_AMT       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_USE    NUMERIC;
    V_ISSUED BOOLEAN;
    V        RECORD;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF APAY_SEQ IS NULL OR APAY_SEQ !~ '^[0-9]{1,6}$' OR NOT FN_ARG_IS_WON(AUSE_AMT) THEN
        AERROR_MSG := '상품권 자료가 올바르지 않습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '2' THEN
        AERROR_MSG := '삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    -- the use is what the line owed it paid: one sent as anything else is no use of it
    SELECT L.PAY_AMT INTO V_USE
      FROM FN_DZM000_USE_OWED(AUPJANG_CODE, ASALE_DATE, 'VOUCHER', APUB_NO, CAST(APAY_SEQ AS NUMERIC), NULL) O
      JOIN DC030MS L ON (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO)
                        = (O.UPJANG_CODE, O.RSV_NO, O.MANAGE_NO, O.TASK_DATE, O.SEQ_NO);
    IF V_USE IS NULL OR V_USE <> CAST(AUSE_AMT AS NUMERIC) THEN
        AERROR_MSG := '입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    -- every check before the line's use is settled: a refusal leaves the use owed, so a
    -- transaction committed past it is refused for the line without its use
    IF EXISTS (SELECT 1 FROM KD030MS WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = '01'
                  AND PAY_SEQ = CAST(APAY_SEQ AS NUMERIC)) THEN
        AERROR_MSG := '입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    SELECT * INTO V FROM KD010MS WHERE PUB_NO = APUB_NO FOR UPDATE;
    V_ISSUED := FOUND;
    -- a voucher the resort sold pays while it is not cancelled and within its validity; a
    -- number the resort did not issue only as another company's voucher kind in use
    IF V_ISSUED AND V.CANCEL_YN = 'Y' THEN
        AERROR_MSG := '사용할 수 없는 상품권입니다.';
        RETURN;
    END IF;
    IF V_ISSUED AND V.VALID_TO IS NOT NULL AND V.VALID_TO < ASALE_DATE THEN
        AERROR_MSG := '유효기간이 지난 상품권입니다.';
        RETURN;
    END IF;
    IF NOT V_ISSUED AND NOT EXISTS (SELECT 1 FROM ZX010MS WHERE HEAD = 'K0006' AND DETAIL = ATICKET_KIND
                                       AND ITEM1 = 'Y' AND ITEM2 = 'N') THEN
        AERROR_MSG := '자사에서 발행한 상품권이 아닙니다.';
        RETURN;
    END IF;
    -- another company's voucher has no face the resort knows: its number pays once, while
    -- a live line of it stands (one number at a time, as the resort's own row is held)
    IF NOT V_ISSUED THEN
        PERFORM pg_advisory_xact_lock(47, hashtext(concat_ws('|', 'KD010MS', APUB_NO)));
        IF EXISTS (SELECT 1 FROM DC030MS L
                    WHERE L.REFERENCE = APUB_NO AND L.ITEM_STAT = 'N'
                      AND L.PAY_CODE IN (SELECT M.PAY_CODE FROM DZM000_MEANS M WHERE M.BACKING = 'VOUCHER')
                      AND NOT EXISTS (SELECT 1 FROM DZM000_USE_DUE D
                                       WHERE (D.UPJANG_CODE, D.RSV_NO, D.MANAGE_NO, D.TASK_DATE, D.SEQ_NO)
                                             = (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO))) THEN
            AERROR_MSG := '사용할 수 없는 상품권입니다.';
            RETURN;
        END IF;
    END IF;
    IF V_ISSUED AND V.USE_AMT + V_USE > V.PUB_AMT THEN
        AERROR_MSG := '상품권 입금금액이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DZM000_USE_SETTLE(AUPJANG_CODE, ASALE_DATE, 'VOUCHER', APUB_NO, CAST(APAY_SEQ AS NUMERIC), V_USE) THEN
        AERROR_MSG := '입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF V_ISSUED THEN
        UPDATE KD010MS SET USE_AMT = USE_AMT + V_USE, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE PUB_NO = APUB_NO;
    END IF;
    INSERT INTO KD030MS (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ, PAY_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (ASALE_DATE, AUPJANG_CODE, '01', CAST(APAY_SEQ AS NUMERIC), V_USE, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- A prepaid account used to pay (AEDITSTATUS '2'): a line of the account (its own sequence
-- per member and date, drawn here) and the balance moved, oldest deposit first.
-- AUPJANG_CODE names the business place whose night audit locks it. The use is reversed
-- with the deletion of its payment line (FN_DZM000_LEDGER_BACK); a reversal asked for
-- alone ('3') is refused.
CREATE OR REPLACE FUNCTION PR_DZM000_06(
    ACODE_TYPE     TEXT,
    AID_CODE       TEXT,
    AIPGUM_DATE    TEXT,
    ASEQ_NO        TEXT,
    AIPGUM_AMT     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT,
    AUPJANG_CODE   TEXT DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
    V_AMT  NUMERIC;
    V_LEFT NUMERIC;
    V_TAKE NUMERIC;
    V_SEQ  NUMERIC;
    B      RECORD;
    K      KB010MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AID_CODE IS NULL OR NOT FN_ARG_IS_WON(AIPGUM_AMT) THEN
        AERROR_MSG := '선수금 자료가 올바르지 않습니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS IS DISTINCT FROM '2' THEN
        AERROR_MSG := '삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    V_AMT := ABS(CAST(AIPGUM_AMT AS NUMERIC));
    -- a prepaid company under contract on the date, its deposits locked; one whose balance
    -- is checked pays no more than it holds
    SELECT * INTO K FROM KB010MS
     WHERE MEMBER_NO = AID_CODE AND AIPGUM_DATE BETWEEN DATE_FROM AND DATE_TO
       AND EXISTS (SELECT 1 FROM BB010MS WHERE MEMBER_NO = AID_CODE)
       FOR SHARE;
    IF NOT FOUND THEN
        AERROR_MSG := '선수금대체 회원번호이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    PERFORM 1 FROM VG090MS WHERE ID_CODE = AID_CODE FOR UPDATE;
    IF K.CHECK_BALANCE = 'Y'
       AND V_AMT > (SELECT COALESCE(SUM(BAL_AMOUNT), 0) FROM VG090MS WHERE ID_CODE = AID_CODE) THEN
        AERROR_MSG := '입금금액이 선수금잔액보다 큽니다.';
        RETURN;
    END IF;
    IF NOT FN_DZM000_USE_SETTLE(AUPJANG_CODE, AIPGUM_DATE, 'PREPAID', AID_CODE, NULL, V_AMT) THEN
        AERROR_MSG := '입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    PERFORM FN_DZD000_PREPAID_LOCK(AIPGUM_DATE, AID_CODE);
    V_SEQ := (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM VG090DT WHERE DEAL_DATE = AIPGUM_DATE AND ID_CODE = AID_CODE);
    INSERT INTO VG090DT (ID_CODE, DEAL_DATE, SEQ_NO, DEAL_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AID_CODE, AIPGUM_DATE, V_SEQ, V_AMT, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    V_LEFT := V_AMT;
    FOR B IN SELECT SEQ_NO, BAL_AMOUNT FROM VG090MS WHERE ID_CODE = AID_CODE AND BAL_AMOUNT > 0
              ORDER BY SEQ_NO FOR UPDATE LOOP
        EXIT WHEN V_LEFT <= 0;
        V_TAKE := LEAST(B.BAL_AMOUNT, V_LEFT);
        UPDATE VG090MS SET BAL_AMOUNT = BAL_AMOUNT - V_TAKE WHERE ID_CODE = AID_CODE AND SEQ_NO = B.SEQ_NO;
        V_LEFT := V_LEFT - V_TAKE;
    END LOOP;
    IF V_LEFT > 0 THEN
        -- a company without the balance check may pay beyond its deposits: the last
        -- deposit goes below zero
        UPDATE VG090MS SET BAL_AMOUNT = BAL_AMOUNT - V_LEFT
         WHERE ID_CODE = AID_CODE AND SEQ_NO = (SELECT MAX(SEQ_NO) FROM VG090MS WHERE ID_CODE = AID_CODE);
    END IF;
END;
$$;

-- A reservation deposit refund requested from the finance team (AEDITSTATUS '2'). The
-- request is withdrawn with the deletion of its payment line (FN_DZM000_LEDGER_BACK); a
-- withdrawal asked for alone ('3') is refused.
CREATE OR REPLACE FUNCTION PR_DZM000_07(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    ATASK_DATE     TEXT,
    AREMARKS       TEXT,
    AREFUND_AMT    TEXT,
    ASEQ_NO1       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
    V_AMT    NUMERIC;
    V_SEQ    NUMERIC;
BEGIN
    PERFORM FN_ARG_TEXT(AREMARKS, '비고', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010,DZP010,DEI110');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' OR NOT FN_ARG_IS_WON(AREFUND_AMT)
       OR ATASK_DATE IS NULL THEN
        AERROR_MSG := '환불 자료가 올바르지 않습니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    V_AMT := ABS(CAST(AREFUND_AMT AS NUMERIC));
    IF AEDITSTATUS IS DISTINCT FROM '2' THEN
        AERROR_MSG := '삭제할 입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF NOT FN_DZM000_USE_SETTLE(AUPJANG_CODE, ATASK_DATE, 'REQUEST', NULL, NULL, -V_AMT, ARSV_NO, V_MANAGE) THEN
        AERROR_MSG := '입금내역이 없습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    PERFORM pg_advisory_xact_lock(45, hashtext(concat_ws('|', 'DC031MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE)));
    V_SEQ := (SELECT COALESCE(MAX(REQ_SEQ), 0) + 1 FROM DC031MS WHERE UPJANG_CODE = AUPJANG_CODE
                 AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND TASK_DATE = ATASK_DATE);
    INSERT INTO DC031MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ, REFUND_AMT, REMARKS,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ, V_AMT, AREMARKS, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- The voucher check: '0000' a voucher the resort issued, with its kind, face, used and
-- remaining amounts; '0001' a number the resort did not issue (another company's);
-- '0002' a cancelled or exhausted voucher, '0003' one past its validity.
CREATE OR REPLACE FUNCTION PR_DZM000_91(
    APUB_NO                TEXT,
    ASALE_DATE             TEXT,
    OUT ATICKET_KIND       TEXT,
    OUT ATICKET_KIND_NAME  TEXT,
    OUT ASELF_PUB          TEXT,
    OUT APUB_AMT           TEXT,
    OUT AUSE_AMT           TEXT,
    OUT AREST_AMT          TEXT,
    OUT AERROR_CODE        TEXT,
    OUT AERROR_MSG         TEXT)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    V RECORD;
BEGIN
    SELECT K.*, FN_GET_CODE_NAME('K0006', K.TICKET_KIND) AS KIND_NAME INTO V FROM KD010MS K WHERE K.PUB_NO = APUB_NO;
    IF NOT FOUND THEN
        AERROR_CODE := '0001';
        AERROR_MSG := '자사에서 발행한 상품권이 아닙니다.';
        RETURN;
    END IF;
    ATICKET_KIND := V.TICKET_KIND;
    ATICKET_KIND_NAME := V.KIND_NAME;
    ASELF_PUB := 'Y';
    APUB_AMT := CAST(V.PUB_AMT AS TEXT);
    AUSE_AMT := CAST(V.USE_AMT AS TEXT);
    AREST_AMT := CAST(V.PUB_AMT - V.USE_AMT AS TEXT);
    IF V.CANCEL_YN = 'Y' OR V.PUB_AMT - V.USE_AMT <= 0 THEN
        AERROR_CODE := '0002';
        AERROR_MSG := '사용할 수 없는 상품권입니다.';
        RETURN;
    END IF;
    IF V.VALID_TO IS NOT NULL AND V.VALID_TO < ASALE_DATE THEN
        AERROR_CODE := '0003';
        AERROR_MSG := '유효기간이 지난 상품권입니다.';
        RETURN;
    END IF;
    AERROR_CODE := '0000';
END;
$$;
