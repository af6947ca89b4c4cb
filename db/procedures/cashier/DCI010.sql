-- The check-out of one stay (PR_DCI010_01). The settlement screen calls it for every
-- ticked room of a party in one transaction, the main room last. The least that keeps
-- every reader right: the stay leaves the house (an early departure moves its check-out
-- date to the business date and keeps the reason), its room is checked out ('T', let
-- again as a vacant room) and left for cleaning, its
-- bill head records who checked it out and when, and DC012MH keeps the line a reversal
-- goes back to.

-- A stay's balance: charges and room-deferred posts less payments, each table summed on
-- its own so that no line is counted once per line of another table. Every line counts:
-- a deleted or moved line is cancelled by its reversing line of the same date, so the
-- plain sum is what the guest owes. The settlement, the check-out, the amount transfer and
-- the night audit all read this one.
CREATE OR REPLACE FUNCTION FN_DCI010_BALANCE(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO ANYCOMPATIBLE)
RETURNS NUMERIC LANGUAGE sql STABLE AS $$
    SELECT COALESCE((SELECT SUM(SALE_AMT) FROM DC020MS
                      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호')), 0)
         + COALESCE((SELECT SUM(DEFERED_AMT) FROM DC040MS
                      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호')), 0)
         - COALESCE((SELECT SUM(PAY_AMT) FROM DC030MS
                      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호')), 0)
$$;

CREATE OR REPLACE FUNCTION PR_DCI010_01(
    ATASK_DATE     TEXT,
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE  NUMERIC;
    V_STAY    RECORD;
    V_TASK    TEXT;
    V_BALANCE NUMERIC;
    V_BILL    TEXT;
BEGIN
    PERFORM FN_ARG_TEXT(AREMARKS, '비고', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI010');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AMANAGE_NO IS NULL OR AMANAGE_NO !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    -- the stay's row is the turnstile of its folio: a payment posted meanwhile waits,
    -- or went first and is counted below
    SELECT * INTO V_STAY FROM DA010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
       FOR UPDATE;
    IF NOT FOUND OR V_STAY.OUT_YN <> 'N' THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF V_TASK IS NULL OR V_TASK IS DISTINCT FROM ATASK_DATE THEN
        AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    V_BALANCE := FN_DCI010_BALANCE(AUPJANG_CODE, ARSV_NO, V_MANAGE);
    IF V_BALANCE <> 0 THEN
        AERROR_MSG := COALESCE(V_STAY.ROOM_NO, '') || '호의 밸런스가 ''0''이 아닙니다.';
        RETURN;
    END IF;

    INSERT INTO DC012MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, WORK_GUBUN, TASK_DATE, ROOM_NO,
                         BEFORE_CHECKOUT_DATE, MASTER_NO, REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT AUPJANG_CODE, ARSV_NO, V_MANAGE, COALESCE(MAX(SEQ_NO), 0) + 1, 'O', ATASK_DATE, V_STAY.ROOM_NO,
           V_STAY.CHECKOUT_DATE, V_STAY.MASTER_NO, AREMARKS, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DC012MH
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;

    UPDATE DA010MS
       SET OUT_YN = 'Y', CHECKOUT_DATE = ATASK_DATE,
           CHANGE_DATE_REASON = CASE WHEN NULLIF(AREMARKS, '') IS NOT NULL THEN AREMARKS
                                     ELSE CHANGE_DATE_REASON END,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE;

    -- the room is free to be let again and waits for its cleaning, whether the guest left
    -- before his departure day (in house, 'F') or on it or after it (due out, 'E')
    PERFORM 1 FROM DZ020MS WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO FOR UPDATE;
    UPDATE DZ020MS
       SET ROOM_STAT = 'T', CLEAN_STAT = 'D', CHECKOUT_DATE = ATASK_DATE,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_NO = V_STAY.ROOM_NO AND ROOM_STAT IN ('F', 'E')
       AND NOT EXISTS (SELECT 1 FROM DA010MS S
                        WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.ROOM_NO = V_STAY.ROOM_NO AND S.OUT_YN = 'N');
    -- the nights it no longer spends there
    PERFORM FN_DA100MS_STAY(AUPJANG_CODE, ARSV_NO, V_STAY.ROOM_NO, NULL, AU_EMP_NO, AU_IP);

    -- the bill as it was settled; its head names the clerk who checked the stay out
    SELECT B.AERROR_MSG INTO V_BILL FROM PR_DCH010_01(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, AU_EMP_NO, AU_IP) B;
    AERROR_MSG := V_BILL;
END;
$$;
