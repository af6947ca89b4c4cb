-- Other charges posted to the folio of an in-house stay (DC020MS) and their details
-- (DC021MS minibar and damage items, DC022MS laundry). A line is deleted on the day it
-- was posted only: it is marked 'D' with the clerk's reason and a reversing line of the
-- same date (negative amounts, state 'D', its FIRST_ key naming the deleted line) is
-- written beside it, so the plain sum of the folio no longer owes it; its details go.

-- Whether a sale's net, VAT and service parts (missing ones nought, none below nought)
-- add up to the sale: NULL when they do, else the refusal.
CREATE OR REPLACE FUNCTION FN_DCI020_PARTS(ASALE_AMT TEXT, ANET_AMT TEXT, AVAT_AMT TEXT, ASVC_AMT TEXT)
RETURNS TEXT LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN NOT FN_ARG_IS_WON(COALESCE(ANET_AMT, '0')) OR NOT FN_ARG_IS_WON(COALESCE(AVAT_AMT, '0'))
                     OR NOT FN_ARG_IS_WON(COALESCE(ASVC_AMT, '0')) OR NOT FN_ARG_IS_WON(COALESCE(ASALE_AMT, '0'))
                     OR LEAST(CAST(COALESCE(ANET_AMT, '0') AS NUMERIC), CAST(COALESCE(AVAT_AMT, '0') AS NUMERIC),
                              CAST(COALESCE(ASVC_AMT, '0') AS NUMERIC)) < 0
                THEN '공급가액, 부가세, 봉사료의 합계가 매출금액과 다릅니다.'
                WHEN CAST(COALESCE(ANET_AMT, '0') AS NUMERIC) + CAST(COALESCE(AVAT_AMT, '0') AS NUMERIC)
                     + CAST(COALESCE(ASVC_AMT, '0') AS NUMERIC) <> CAST(COALESCE(ASALE_AMT, '0') AS NUMERIC)
                THEN '공급가액, 부가세, 봉사료의 합계가 매출금액과 다릅니다.' END
$$;

-- Locks the stay and then the live charge line a detail is written under (its deletion
-- waits for the detail's transaction); false when there is none.
CREATE OR REPLACE FUNCTION FN_DCI020_LOCK_LINE(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, ATASK_DATE TEXT,
                                               ASEQ_NO TEXT)
RETURNS BOOLEAN LANGUAGE plpgsql AS $$
BEGIN
    -- the stay first, as every writer of its folio takes it, then the line
    IF NOT FN_DA010MS_LOCK(AUPJANG_CODE, ARSV_NO, AMANAGE_NO) THEN
        RETURN FALSE;
    END IF;
    PERFORM 1 FROM DC020MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
       AND TASK_DATE = ATASK_DATE AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC) AND ITEM_STAT = 'N'
       FOR UPDATE;
    RETURN FOUND;
END;
$$;

-- What the details written under a charge line add up to, minibar and damage items and
-- laundry together.
CREATE OR REPLACE FUNCTION FN_DCI020_DETAIL_SUMS(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO ANYCOMPATIBLE, ATASK_DATE TEXT,
                                                 ASEQ_NO ANYCOMPATIBLE,
                                                 OUT SALE_AMT NUMERIC, OUT NET_AMT NUMERIC, OUT VAT_AMT NUMERIC,
                                                 OUT SVC_AMT NUMERIC, OUT DETAIL_CNT BIGINT)
LANGUAGE sql STABLE AS $$
    SELECT COALESCE(SUM(D.SALE_AMT), 0), COALESCE(SUM(D.NET_AMT), 0), COALESCE(SUM(D.VAT_AMT), 0),
           COALESCE(SUM(D.SVC_AMT), 0), COUNT(*)
      FROM (SELECT SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT FROM DC021MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호')
               AND TASK_DATE = ATASK_DATE AND SEQ_NO = FN_ARG_NUM(ASEQ_NO::TEXT, '일련번호')
            UNION ALL
            SELECT SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT FROM DC022MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = FN_ARG_NUM(AMANAGE_NO::TEXT, '관리번호')
               AND TASK_DATE = ATASK_DATE AND SEQ_NO = FN_ARG_NUM(ASEQ_NO::TEXT, '일련번호')) D
$$;

-- A detail's figures: whole numbers whose parts add up to the sale, checked against its
-- item's price (APRICE: sale, net, VAT and service of one, read and held by the caller)
-- times its count, and against the charge line it is written under (locked by the
-- caller): the line's details, this one with them, may not come to more than the line in
-- any part. NULL when it is sound, else the refusal.
CREATE OR REPLACE FUNCTION FN_DCI020_DETAIL(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT, ATASK_DATE TEXT,
                                            ASEQ_NO TEXT, APRICE NUMERIC[], AMENU_CNT TEXT, AUNIT_AMT TEXT,
                                            ASALE_AMT TEXT, ANET_AMT TEXT, AVAT_AMT TEXT, ASVC_AMT TEXT)
RETURNS TEXT LANGUAGE plpgsql STABLE AS $$
DECLARE
    V_CNT  NUMERIC;
    V_SENT NUMERIC[];
BEGIN
    IF COALESCE(AMENU_CNT, '') !~ '^[0-9]{1,7}$' OR NOT FN_ARG_IS_WON(AUNIT_AMT) OR NOT FN_ARG_IS_WON(ASALE_AMT)
       OR LEAST(CAST(AUNIT_AMT AS NUMERIC), CAST(ASALE_AMT AS NUMERIC)) < 0 THEN
        RETURN '수량이 잘못 입력되었습니다.';
    END IF;
    IF FN_DCI020_PARTS(ASALE_AMT, ANET_AMT, AVAT_AMT, ASVC_AMT) IS NOT NULL THEN
        RETURN FN_DCI020_PARTS(ASALE_AMT, ANET_AMT, AVAT_AMT, ASVC_AMT);
    END IF;
    V_CNT := CAST(AMENU_CNT AS NUMERIC);
    V_SENT := ARRAY[CAST(ASALE_AMT AS NUMERIC), CAST(COALESCE(ANET_AMT, '0') AS NUMERIC),
                    CAST(COALESCE(AVAT_AMT, '0') AS NUMERIC), CAST(COALESCE(ASVC_AMT, '0') AS NUMERIC)];
    IF CAST(AUNIT_AMT AS NUMERIC) <> APRICE[1]
       OR V_SENT <> ARRAY[APRICE[1] * V_CNT, APRICE[2] * V_CNT, APRICE[3] * V_CNT, APRICE[4] * V_CNT] THEN
        RETURN '하위항목의 금액이 품목의 단가와 다릅니다. 다시 조회하여 주십시요.';
    END IF;
    IF EXISTS (SELECT 1
                 FROM DC020MS L,
                      FN_DCI020_DETAIL_SUMS(L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO) D
                WHERE L.UPJANG_CODE = AUPJANG_CODE AND L.RSV_NO = ARSV_NO AND L.MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC)
                  AND L.TASK_DATE = ATASK_DATE AND L.SEQ_NO = CAST(ASEQ_NO AS NUMERIC)
                  AND (D.SALE_AMT + V_SENT[1] > L.SALE_AMT OR D.NET_AMT + V_SENT[2] > L.NET_AMT
                       OR D.VAT_AMT + V_SENT[3] > L.VAT_AMT OR D.SVC_AMT + V_SENT[4] > L.SVC_AMT)) THEN
        RETURN '하위항목의 합계가 매출금액과 다릅니다.';
    END IF;
    RETURN NULL;
END;
$$;

-- A charge line and the details written with it agree when the transaction ends: the
-- details add up to the line in every part. The check is queued by the line's own insert,
-- so it finds the lines the transaction wrote by their rows, savepoints or not; lines of
-- earlier transactions, and the night's automatic postings, are left as they stand (their
-- details stay within them, FN_DCI020_DETAIL).
CREATE OR REPLACE FUNCTION TG_DCI020_DETAILS() RETURNS TRIGGER LANGUAGE plpgsql
SET search_path = public, oracle, pg_temp AS $$
BEGIN
    IF EXISTS (SELECT 1
                 FROM DC020MS L,
                      FN_DCI020_DETAIL_SUMS(L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO) D
                WHERE L.UPJANG_CODE = NEW.UPJANG_CODE AND L.RSV_NO = NEW.RSV_NO AND L.MANAGE_NO = NEW.MANAGE_NO
                  AND L.TASK_DATE = NEW.TASK_DATE AND L.SEQ_NO = NEW.SEQ_NO AND L.ITEM_STAT = 'N'
                  AND D.DETAIL_CNT > 0
                  AND (D.SALE_AMT, D.NET_AMT, D.VAT_AMT, D.SVC_AMT)
                      IS DISTINCT FROM (L.SALE_AMT, L.NET_AMT, L.VAT_AMT, L.SVC_AMT)) THEN
        RAISE EXCEPTION '하위항목의 합계가 매출금액과 다릅니다.';
    END IF;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC021MS_LINE ON DC021MS;
DROP TRIGGER IF EXISTS TG_DC022MS_LINE ON DC022MS;
DROP TRIGGER IF EXISTS TG_DC020MS_DETAILS ON DC020MS;
CREATE CONSTRAINT TRIGGER TG_DC020MS_DETAILS AFTER INSERT ON DC020MS
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.ITEM_STAT = 'N' AND NEW.AUTO_RAISE_YN = 'N')
    EXECUTE FUNCTION TG_DCI020_DETAILS();

-- PR_DCI020_01: AEDITSTATUS '2' posts a charge line under the sequence number drawn here
-- when none is sent (FN_DZD000_NEXT_SEQ_NO, under a lock on the stay's day to the end of
-- the save) and handed back in ASEQ_NO (one sent must be the one the draw gives), '3'
-- deletes the line ASEQ_NO. A charge posted here is never an automatic one
-- (AAUTO_RAISE_YN is not read): that mark is the night audit's posting's.
CREATE OR REPLACE FUNCTION PR_DCI020_01(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    ATASK_DATE     TEXT,
    INOUT ASEQ_NO  TEXT,
    AMENU_CODE     TEXT,
    AMENU_ITEM1    TEXT,
    AMENU_ITEM2    TEXT,
    AMENU_ITEM3    TEXT,
    AMENU_ITEM4    TEXT,
    AMENU_ITEM5    TEXT,
    AUNIT_AMT      TEXT,
    AMENU_CNT      TEXT,
    ACALC_TAX_YN   TEXT,
    AHALIN_RATE    TEXT,
    ASALE_AMT      TEXT,
    ANET_AMT       TEXT,
    AVAT_AMT       TEXT,
    ASVC_AMT       TEXT,
    AAUTO_RAISE_YN TEXT,
    ADONG_GUBUN    TEXT,
    AREMARKS       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MANAGE NUMERIC;
    V_SEQ    NUMERIC;
    V_TASK   TEXT;
    V_STAT   TEXT;
    V_MENU   JB010MS%ROWTYPE;
    V_CNT    NUMERIC;
BEGIN
    PERFORM FN_ARG_TEXT(AMENU_ITEM1, '메뉴항목', '10'), FN_ARG_TEXT(AMENU_ITEM2, '메뉴항목', '10'),
            FN_ARG_TEXT(AMENU_ITEM3, '메뉴항목', '10'), FN_ARG_TEXT(AMENU_ITEM4, '메뉴항목', '10'),
            FN_ARG_TEXT(AMENU_ITEM5, '메뉴항목', '10');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT FN_DZ021MS_DONG_OK(ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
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
    IF AEDITSTATUS = '2' AND NULLIF(ASEQ_NO, '') IS NULL AND ATASK_DATE ~ '^[0-9]{8}$' THEN
        ASEQ_NO := CAST(FN_DZD000_NEXT_SEQ_NO('DC020MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE) AS TEXT);
    END IF;
    IF ASEQ_NO IS NULL OR ASEQ_NO !~ '^[0-9]{1,5}$' OR ATASK_DATE IS NULL OR ATASK_DATE !~ '^[0-9]{8}$' THEN
        AERROR_MSG := '일련번호가 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_SEQ := CAST(ASEQ_NO AS NUMERIC);
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE;

    -- the stay's row is locked: a check-out waits for this, or went first and is seen here
    IF NOT EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                      AND MANAGE_NO = V_MANAGE AND OUT_YN = 'N') THEN
        AERROR_MSG := '재실중인 객실/단체가 아닙니다.';
        RETURN;
    END IF;
    IF AEDITSTATUS = '3' THEN
        SELECT ITEM_STAT INTO V_STAT FROM DC020MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ
           FOR UPDATE;
        IF NOT FOUND OR V_STAT NOT IN ('N', 'XR') THEN
            AERROR_MSG := '삭제할 매출이 존재하지 않습니다.';
            RETURN;
        END IF;
        IF ATASK_DATE IS DISTINCT FROM V_TASK THEN
            AERROR_MSG := '이전일자에 발생한 매출은 삭제할 수 없습니다.';
            RETURN;
        END IF;
        UPDATE DC020MS
           SET ITEM_STAT = 'D', REMARKS = LEFT(AREMARKS, 200), DONG_GUBUN = COALESCE(ADONG_GUBUN, DONG_GUBUN),
               U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ;
        INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,
                             MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, CALC_TAX_YN, HALIN_RATE,
                             SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT,
                             FIRST_UPJANG_CODE, FIRST_RSV_NO, FIRST_MANAGE_NO, FIRST_TASK_DATE, FIRST_SEQ_NO,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE,
               FN_DZD000_NEXT_SEQ_NO('DC020MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE),
               MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, -MENU_CNT,
               CALC_TAX_YN, HALIN_RATE, -SALE_AMT, -NET_AMT, -VAT_AMT, -SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN,
               REMARKS, 'D', UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
          FROM DC020MS
         WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
           AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ;
        DELETE FROM DC021MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
                              AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ;
        DELETE FROM DC022MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
                              AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ;
        RETURN;
    END IF;

    IF ATASK_DATE IS DISTINCT FROM V_TASK THEN
        AERROR_MSG := '영업일자가 변경되었습니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    IF AMENU_CODE IS NULL OR NOT EXISTS (SELECT 1 FROM JB010MS WHERE UPJANG_CODE = AUPJANG_CODE
                                            AND MENU_CODE = AMENU_CODE AND USE_YN = 'Y') THEN
        AERROR_MSG := '메뉴코드가 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF NOT FN_ARG_IS_WON(COALESCE(AUNIT_AMT, '0')) OR COALESCE(AMENU_CNT, '1') !~ '^[0-9]{1,7}$'
       OR NOT FN_ARG_IS_WON(COALESCE(ASALE_AMT, '0')) OR NOT FN_ARG_IS_WON(COALESCE(ANET_AMT, '0'))
       OR NOT FN_ARG_IS_WON(COALESCE(AVAT_AMT, '0')) OR NOT FN_ARG_IS_WON(COALESCE(ASVC_AMT, '0'))
       OR CAST(COALESCE(AUNIT_AMT, '0') AS NUMERIC) < 0 THEN
        AERROR_MSG := '금액이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    -- the marks and the discount as the line's columns hold them: a tax mark Y or N, a
    -- discount of 0 to 100 %
    IF COALESCE(ACALC_TAX_YN, 'N') NOT IN ('Y', 'N') THEN
        AERROR_MSG := '세금계산여부이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF COALESCE(NULLIF(AHALIN_RATE, ''), '0') !~ '^[0-9]{1,3}(\.[0-9]{1,2})?$'
       OR CAST(COALESCE(NULLIF(AHALIN_RATE, ''), '0') AS NUMERIC) > 100 THEN
        AERROR_MSG := '할인율이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    -- a charge is a sale above nought (a deletion has its own reversing line) whose net,
    -- VAT and service parts add up to it
    IF CAST(COALESCE(ASALE_AMT, '0') AS NUMERIC) <= 0 THEN
        AERROR_MSG := '매출금액이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_DCI020_PARTS(ASALE_AMT, ANET_AMT, AVAT_AMT, ASVC_AMT);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the item is a row of its place's menu (held while the line is written): a fixed-price
    -- one (its price above nought) is that row's price and parts times the count, whatever
    -- was sent; items the menu does not hold are no item at all
    SELECT * INTO V_MENU FROM JB010MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND MENU_CODE = AMENU_CODE AND MENU_ITEM1 = COALESCE(AMENU_ITEM1, '')
       AND MENU_ITEM2 = COALESCE(AMENU_ITEM2, '') AND MENU_ITEM3 = COALESCE(AMENU_ITEM3, '')
       AND MENU_ITEM4 = COALESCE(AMENU_ITEM4, '') AND MENU_ITEM5 = COALESCE(AMENU_ITEM5, '')
       AND USE_YN = 'Y' AND ATASK_DATE BETWEEN DATE_FROM AND DATE_TO
       FOR SHARE;
    IF NOT FOUND THEN
        AERROR_MSG := '메뉴코드가 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_CNT := CAST(COALESCE(AMENU_CNT, '1') AS NUMERIC);
    IF V_MENU.UNIT_AMT > 0
       AND (CAST(COALESCE(AUNIT_AMT, '0') AS NUMERIC) <> V_MENU.UNIT_AMT
            OR ARRAY[CAST(ASALE_AMT AS NUMERIC), CAST(COALESCE(ANET_AMT, '0') AS NUMERIC),
                     CAST(COALESCE(AVAT_AMT, '0') AS NUMERIC), CAST(COALESCE(ASVC_AMT, '0') AS NUMERIC)]
               <> ARRAY[V_MENU.UNIT_AMT * V_CNT, V_MENU.NET_AMT * V_CNT, V_MENU.VAT_AMT * V_CNT,
                        V_MENU.TIP_AMT * V_CNT]) THEN
        AERROR_MSG := '판매단가가 설정되어있는 항목은 단가를 변경할 수 없습니다.';
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM DC020MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE
                  AND TASK_DATE = ATASK_DATE AND SEQ_NO = V_SEQ) THEN
        AERROR_MSG := '이미 등록된 일련번호입니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    -- the sequence is the server's: the one the draw gives now, under the draw's lock
    -- (the workstation drew it in this transaction and writes the details under it)
    IF V_SEQ <> FN_DZD000_NEXT_SEQ_NO('DC020MS', AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE) THEN
        AERROR_MSG := '일련번호가 잘못 입력되었습니다.';
        RETURN;
    END IF;
    INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,
                         MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, UNIT_AMT, MENU_CNT, CALC_TAX_YN, HALIN_RATE, SALE_AMT,
                         NET_AMT, VAT_AMT, SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, V_MANAGE, ATASK_DATE, V_SEQ, AMENU_CODE, AMENU_ITEM1, AMENU_ITEM2, AMENU_ITEM3,
            AMENU_ITEM4, AMENU_ITEM5, CAST(COALESCE(AUNIT_AMT, '0') AS NUMERIC),
            CAST(COALESCE(AMENU_CNT, '1') AS NUMERIC), COALESCE(ACALC_TAX_YN, 'N'),
            CAST(COALESCE(NULLIF(AHALIN_RATE, ''), '0') AS NUMERIC), CAST(COALESCE(ASALE_AMT, '0') AS NUMERIC),
            CAST(COALESCE(ANET_AMT, '0') AS NUMERIC), CAST(COALESCE(AVAT_AMT, '0') AS NUMERIC),
            CAST(COALESCE(ASVC_AMT, '0') AS NUMERIC), 'N', ADONG_GUBUN,
            LEFT(AREMARKS, 200), 'N', AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- PR_DCI020_02: the net, VAT and service parts of an open-priced sale (read-only). A stay
-- without tax (ATAX_YN 'N') is all net; otherwise VAT is a tenth of the net part, the net
-- part the amount / 1.1 rounded to the won.
CREATE OR REPLACE FUNCTION PR_DCI020_02(
    AUPJANG_CODE  TEXT,
    AMENU_CODE    TEXT,
    AMENU_ITEM1   TEXT,
    AMENU_ITEM2   TEXT,
    AMENU_ITEM3   TEXT,
    AMENU_ITEM4   TEXT,
    AMENU_ITEM5   TEXT,
    ATAX_YN       TEXT,
    INOUT ASALE_AMT TEXT,
    OUT ANET_AMT  TEXT,
    OUT AVAT_AMT  TEXT,
    OUT ASVC_AMT  TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SALE NUMERIC;
BEGIN
    IF ASALE_AMT IS NULL OR ASALE_AMT !~ '^-?[0-9]{1,15}$' THEN
        AERROR_MSG := '금액이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    V_SALE := CAST(ASALE_AMT AS NUMERIC);
    IF COALESCE(ATAX_YN, 'Y') = 'N' THEN
        ANET_AMT := V_SALE::TEXT;
        AVAT_AMT := '0';
    ELSE
        ANET_AMT := ROUND(V_SALE / 1.1)::TEXT;
        AVAT_AMT := (V_SALE - ROUND(V_SALE / 1.1))::TEXT;
    END IF;
    ASVC_AMT := '0';
    ASALE_AMT := V_SALE::TEXT;
END;
$$;

-- PR_DCI020_11: one minibar ('16') or damage ('17') item behind the charge line of the
-- same sequence number, at the item's price (DZ050MS) times its count.
CREATE OR REPLACE FUNCTION PR_DCI020_11(
    AUPJANG_CODE   TEXT,
    ARSV_NO        TEXT,
    AMANAGE_NO     TEXT,
    ATASK_DATE     TEXT,
    ASEQ_NO        TEXT,
    AFIXTURE_GUBUN TEXT,
    AFIXTURE_CODE  TEXT,
    AUNIT_AMT      TEXT,
    AMENU_CNT      TEXT,
    ASALE_AMT      TEXT,
    ANET_AMT       TEXT,
    AVAT_AMT       TEXT,
    ASVC_AMT       TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_ITEM DZ050MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the item's price is held until the detail is written
    SELECT * INTO V_ITEM FROM DZ050MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND FIXTURE_GUBUN = AFIXTURE_GUBUN AND FIXTURE_CODE = AFIXTURE_CODE
       FOR SHARE;
    IF AFIXTURE_GUBUN IS NULL OR AFIXTURE_GUBUN NOT IN ('16', '17') OR NOT FOUND THEN
        AERROR_MSG := '하위항목이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO !~ '^[0-9]{1,3}$' OR ASEQ_NO !~ '^[0-9]{1,5}$'
       OR NOT FN_DCI020_LOCK_LINE(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE, ASEQ_NO) THEN
        AERROR_MSG := '하위항목의 매출이 존재하지 않습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_DCI020_DETAIL(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE, ASEQ_NO,
                                   ARRAY[V_ITEM.SALE_AMT, V_ITEM.NET_AMT, V_ITEM.VAT_AMT, V_ITEM.SVC_AMT],
                                   AMENU_CNT, AUNIT_AMT, ASALE_AMT, ANET_AMT, AVAT_AMT, ASVC_AMT);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- an item stands once on its line (its count says how many)
    IF EXISTS (SELECT 1 FROM DC021MS WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
                  AND MANAGE_NO = CAST(AMANAGE_NO AS NUMERIC) AND TASK_DATE = ATASK_DATE
                  AND SEQ_NO = CAST(ASEQ_NO AS NUMERIC) AND FIXTURE_GUBUN = AFIXTURE_GUBUN
                  AND FIXTURE_CODE = AFIXTURE_CODE) THEN
        AERROR_MSG := '이미 등록된 품목입니다. 다시 조회하여 주십시요.';
        RETURN;
    END IF;
    INSERT INTO DC021MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, FIXTURE_GUBUN, FIXTURE_CODE, UNIT_AMT,
                         MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, CAST(AMANAGE_NO AS NUMERIC), ATASK_DATE, CAST(ASEQ_NO AS NUMERIC), AFIXTURE_GUBUN,
            AFIXTURE_CODE, V_ITEM.SALE_AMT, CAST(AMENU_CNT AS NUMERIC), V_ITEM.SALE_AMT * CAST(AMENU_CNT AS NUMERIC),
            V_ITEM.NET_AMT * CAST(AMENU_CNT AS NUMERIC), V_ITEM.VAT_AMT * CAST(AMENU_CNT AS NUMERIC),
            V_ITEM.SVC_AMT * CAST(AMENU_CNT AS NUMERIC), AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;

-- PR_DCI020_12: one laundry service behind the charge line of the same sequence number, at
-- the service's price (DZ060MS) times its count.
CREATE OR REPLACE FUNCTION PR_DCI020_12(
    AUPJANG_CODE    TEXT,
    ARSV_NO         TEXT,
    AMANAGE_NO      TEXT,
    ATASK_DATE      TEXT,
    ASEQ_NO         TEXT,
    ALAUN_SVC_GUBUN TEXT,
    ACUSTOMER_GUBUN TEXT,
    ALAUN_SVC_MENU  TEXT,
    AUNIT_AMT       TEXT,
    AMENU_CNT       TEXT,
    ASALE_AMT       TEXT,
    ANET_AMT        TEXT,
    AVAT_AMT        TEXT,
    ASVC_AMT        TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_PRICE DZ060MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE, 'DCI020');
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the service's price is held until the detail is written
    SELECT * INTO V_PRICE FROM DZ060MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND LAUN_SVC_GUBUN = ALAUN_SVC_GUBUN AND CUSTOMER_GUBUN = ACUSTOMER_GUBUN
       AND LAUN_SVC_MENU = ALAUN_SVC_MENU
       FOR SHARE;
    IF NOT FOUND THEN
        AERROR_MSG := '하위항목이 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF AMANAGE_NO !~ '^[0-9]{1,3}$' OR ASEQ_NO !~ '^[0-9]{1,5}$'
       OR NOT FN_DCI020_LOCK_LINE(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE, ASEQ_NO) THEN
        AERROR_MSG := '하위항목의 매출이 존재하지 않습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_DCI020_DETAIL(AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE, ASEQ_NO,
                                   ARRAY[V_PRICE.SALE_AMT, V_PRICE.NET_AMT, V_PRICE.VAT_AMT, V_PRICE.SVC_AMT],
                                   AMENU_CNT, AUNIT_AMT, ASALE_AMT, ANET_AMT, AVAT_AMT, ASVC_AMT);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    INSERT INTO DC022MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, LAUN_SVC_GUBUN, CUSTOMER_GUBUN,
                         LAUN_SVC_MENU, UNIT_AMT, MENU_CNT, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT,
                         I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    VALUES (AUPJANG_CODE, ARSV_NO, CAST(AMANAGE_NO AS NUMERIC), ATASK_DATE, CAST(ASEQ_NO AS NUMERIC),
            ALAUN_SVC_GUBUN, ACUSTOMER_GUBUN, ALAUN_SVC_MENU, V_PRICE.SALE_AMT, CAST(AMENU_CNT AS NUMERIC),
            V_PRICE.SALE_AMT * CAST(AMENU_CNT AS NUMERIC), V_PRICE.NET_AMT * CAST(AMENU_CNT AS NUMERIC),
            V_PRICE.VAT_AMT * CAST(AMENU_CNT AS NUMERIC), V_PRICE.SVC_AMT * CAST(AMENU_CNT AS NUMERIC),
            AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
END;
$$;
