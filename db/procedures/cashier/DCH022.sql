-- A food-and-beverage sale of a package guest at another outlet, posted to the room as a
-- room-deferred line (DC040MS) of the stay's business place (PR_DCH022_01). AEDITSTATUS
-- '2' posts it under the next sequence number of the stay and date, drawn here under a
-- lock; '3' deletes such a line of the business date (never an outlet's own posting) by
-- marking it 'D' beside its reversing line (same date, negative amounts, state 'D'). The stay's own business
-- place is tested for the night-audit lock, whichever workstation posts.
-- The outlet's side of a package sale (ASIGN 1) or of its deletion (-1): a line of the
-- outlet's bill payments deferred to the room (IA020MS, pay code '130', POS '99', the bill
-- named by the reservation), so the night audit finds the room's deferred amounts equal to
-- what the outlets deferred to it. Runs under the stay's lock.
CREATE OR REPLACE FUNCTION FN_DCH022_OUTLET_LINE(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO NUMERIC,
                                                 ATASK_DATE TEXT, ASEQ_NO NUMERIC, ASIGN NUMERIC, AU_EMP_NO TEXT,
                                                 AU_IP TEXT)
RETURNS VOID LANGUAGE plpgsql AS $$
DECLARE
    L DC040MS%ROWTYPE;
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    SELECT * INTO L FROM DC040MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = AMANAGE_NO AND TASK_DATE = ATASK_DATE
       AND SEQ_NO = ASEQ_NO;
    INSERT INTO IA020MS (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, PAY_CODE, SALE_AMT, HOTEL_UPJANG_CODE,
                         ROOM_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT ATASK_DATE, L.RAISE_UPJANG_CODE, '99', ARSV_NO,
           COALESCE((SELECT MAX(PAY_SEQ) FROM IA020MS WHERE SALE_DATE = ATASK_DATE
                        AND UPJANG_CODE = L.RAISE_UPJANG_CODE AND POS_NO = '99' AND BILL_NO = ARSV_NO), 0) + 1,
           '130', ASIGN * L.DEFERED_AMT, AUPJANG_CODE, CASE WHEN LENGTH(S.ROOM_NO) <= 5 THEN S.ROOM_NO END,
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM DA010MS S
     WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.RSV_NO = ARSV_NO AND S.MANAGE_NO = AMANAGE_NO;
END;
$$;

CREATE OR REPLACE FUNCTION PR_DCH022_01(
    AUPJANG_CODE     TEXT,
    ARSV_NO          TEXT,
    AMANAGE_NO       TEXT,
    ATASK_DATE       TEXT,
    ASEQ_NO          TEXT,
    AFNB_UPJANG_CODE TEXT,
    ASALE_AMT        TEXT,
    AU_EMP_NO        TEXT,
    AU_IP            TEXT,
    AEDITSTATUS      TEXT,
    OUT AERROR_MSG   TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
    V_SEQ    NUMERIC;
    V_TASK   TEXT;
    V_AMT    NUMERIC;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCH022,DCI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AEDITSTATUS IS NULL OR AEDITSTATUS NOT IN ('2', '3') THEN
        AERROR_MSG := '작업구분이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    V_MANAGE := CAST(AMANAGE_NO AS NUMERIC);
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;
    IF ATASK_DATE IS DISTINCT FROM V_TASK THEN
        AERROR_MSG := '이전일자에 발생한 매출은 삭제할 수 없습니다.';
        IF AEDITSTATUS = '2' THEN
            AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
        END IF;
        RETURN;
    END IF;

    -- the stay's row is locked: a check-out waits for this, or went first and is seen here
    IF NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                      AND MANAGE_NO = V_MANAGE AND OUT_YN = 'N') THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        IF ASEQ_NO IS NULL OR ASEQ_NO !~ '^[0-9]{1,5}$' THEN
            AERROR_MSG := '삭제할 매출이 존재하지 않습니다.';
            RETURN;
        END IF;
        IF FN_DCH030_IS_HALF('DC040MS', AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, CAST(ASEQ_NO AS NUMERIC)) THEN
            AERROR_MSG := '금액매출이체된 항목은 삭제할 수 없습니다.';
            RETURN;
        END IF;
        UPDATE DC040MS
           SET ITEM_STAT = 'D', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC) AND ITEM_STAT IN ('N', 'XR')
           -- a package sale's line only, where it was posted or moved to (its bill the
           -- reservation it was posted for): an outlet's posting is the outlet's to take back
           AND POS_NO = '99' AND MENU_CODE IS NULL AND BILL_NO = FIRST_RSV_NO;
        IF NOT FOUND THEN
            AERROR_MSG := '삭제할 매출이 존재하지 않습니다.';
            RETURN;
        END IF;
        V_SEQ := FN_DZD000_NEXT_SEQ_NO('DC040MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE);
        INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, SALE_AMT,
                             RAISE_UPJANG_CODE, POS_NO, BILL_NO, DEFERED_AMT, NET_AMT, VAT_AMT, DONG_GUBUN, REMARKS,
                             ITEM_STAT, FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE,
                             FIRST_SEQ_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, V_SEQ, MENU_CODE, -SALE_AMT, RAISE_UPJANG_CODE, POS_NO,
               BILL_NO, -DEFERED_AMT, -NET_AMT, -VAT_AMT, DONG_GUBUN, REMARKS, 'D',
               UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM DC040MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC);
        PERFORM FN_DCH022_OUTLET_LINE(AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, CAST(ASEQ_NO AS NUMERIC), -1,
                                      AU_EMP_NO, AU_IP);
        RETURN;
    END IF;

    -- the outlet is one that defers its bills to rooms, never a room outlet (type '10'): a
    -- hotel's side of the sale would count in its own room-deferred check
    IF AFNB_UPJANG_CODE IS NULL OR NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AFNB_UPJANG_CODE
                                                  AND USE_YN = 'Y' AND UPJANG_TYPE <> '10') THEN
        AERROR_MSG := '영업장코드이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_ARG_IS_WON(ASALE_AMT) OR CAST(ASALE_AMT AS NUMERIC) <= 0 THEN
        AERROR_MSG := '식음료매출이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_AMT := CAST(ASALE_AMT AS NUMERIC);
    V_SEQ := FN_DZD000_NEXT_SEQ_NO('DC040MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE);
    INSERT INTO DC040MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SALE_AMT, RAISE_UPJANG_CODE, POS_NO,
                         BILL_NO, DEFERED_AMT, NET_AMT, VAT_AMT, ITEM_STAT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ, V_AMT, AFNB_UPJANG_CODE, '99', ARSV_NO, V_AMT,
            ROUND(V_AMT / 1.1), V_AMT - ROUND(V_AMT / 1.1), 'N', AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    PERFORM FN_DCH022_OUTLET_LINE(AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ, 1, AU_EMP_NO, AU_IP);
END;
$$;
