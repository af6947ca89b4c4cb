-- The payment adjustment changes the means of a payment of a closed date by a reversal
-- of the line and a new line of the same amount, both on that date, in one transaction
-- (PR_DZM000_01). Checked again when the transaction commits: a reversal of a closed
-- date's line written without its new line would change what the guest paid on a date
-- already sent to accounting.
CREATE OR REPLACE FUNCTION TG_DC030MS_ADJUST() RETURNS TRIGGER LANGUAGE plpgsql
SET search_path = public, oracle, pg_temp AS $$
BEGIN
    IF NEW.TASK_DATE >= (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = NEW.UPJANG_CODE)
       OR (NEW.FIRST_UPJANG_CODE, NEW.FIRST_RSV_NO, NEW.FIRST_MANAGE_NO, NEW.FIRST_TASK_DATE, NEW.FIRST_SEQ_NO)
          IS NOT DISTINCT FROM (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO, NEW.TASK_DATE, NEW.SEQ_NO) THEN
        RETURN NULL;
    END IF;
    -- every reversal of this amount made in this transaction has a new line of its own
    IF (SELECT COUNT(*) FROM DC030MS
         WHERE UPJANG_CODE = NEW.UPJANG_CODE AND RSV_NO = NEW.RSV_NO AND MANAGE_NO = NEW.MANAGE_NO
           AND TASK_DATE = NEW.TASK_DATE AND ITEM_STAT = 'D' AND PAY_AMT = NEW.PAY_AMT
           AND (FIRST_TASK_DATE, FIRST_SEQ_NO) IS DISTINCT FROM (TASK_DATE, SEQ_NO)
           AND xmin = pg_current_xact_id()::xid)
       > (SELECT COUNT(*) FROM DC030MS
           WHERE UPJANG_CODE = NEW.UPJANG_CODE AND RSV_NO = NEW.RSV_NO AND MANAGE_NO = NEW.MANAGE_NO
             AND TASK_DATE = NEW.TASK_DATE AND ITEM_STAT = 'N' AND PAY_AMT = -NEW.PAY_AMT
             AND xmin = pg_current_xact_id()::xid) THEN
        RAISE EXCEPTION '입금조정을 할 수 없는 입금내역입니다.';
    END IF;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC030MS_ADJUST ON DC030MS;
CREATE CONSTRAINT TRIGGER TG_DC030MS_ADJUST AFTER INSERT ON DC030MS
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.ITEM_STAT = 'D')
    EXECUTE FUNCTION TG_DC030MS_ADJUST();
