-- The payment adjustment changes the means of a settlement payment of a closed date: the
-- line is reversed on its own date and one line of the same amount is written in its
-- place, both by PR_DZM000_01 in one transaction. The pair is kept by rows, never by the
-- transaction that wrote them: DZM000_ADJUST names the reversal (SEQ_NO, its FIRST_ key
-- naming the line reversed) and, once it is written, the line that replaces it
-- (NEW_SEQ_NO), both of the stay and date of the line reversed. A stay has at most one
-- reversal waiting for its replacement.
CREATE TABLE IF NOT EXISTS DZM000_ADJUST (
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    RSV_NO      VARCHAR(10) NOT NULL,
    MANAGE_NO   NUMERIC(3)  NOT NULL,
    TASK_DATE   VARCHAR(8)  NOT NULL,
    SEQ_NO      NUMERIC(5)  NOT NULL,
    NEW_SEQ_NO  NUMERIC(5),
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO),
    UNIQUE (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, NEW_SEQ_NO)
);

-- Checked again when the transaction commits, whatever savepoints it used: every payment
-- line it wrote on a date before its place's business date is one half of a whole pair,
-- a reversal with its one replacement for the opposite amount. A reversal left without
-- its replacement, or a line that replaces nothing, would change what the guest paid on
-- a date already sent to accounting. Lines the set-up and the administrator write are
-- their own.
CREATE OR REPLACE FUNCTION TG_DC030MS_ADJUST() RETURNS TRIGGER LANGUAGE plpgsql
SET search_path = public, oracle, pg_temp AS $$
BEGIN
    -- the set-up's and the administrator's history are their own
    IF NEW.TASK_DATE >= (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = NEW.UPJANG_CODE)
       OR EXISTS (SELECT 1 FROM pg_roles WHERE rolname = session_user AND rolsuper) THEN
        RETURN NULL;
    END IF;
    IF NOT EXISTS (
        SELECT 1
          FROM DZM000_ADJUST A
          JOIN DC030MS R ON (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.TASK_DATE, R.SEQ_NO)
                            = (A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO)
          JOIN DC030MS N ON (N.UPJANG_CODE, N.RSV_NO, N.MANAGE_NO, N.TASK_DATE, N.SEQ_NO)
                            = (A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.NEW_SEQ_NO)
         WHERE (A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE) = (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO,
                                                                        NEW.TASK_DATE)
           AND NEW.SEQ_NO IN (A.SEQ_NO, A.NEW_SEQ_NO)
           AND R.ITEM_STAT = 'D' AND (R.FIRST_TASK_DATE, R.FIRST_SEQ_NO) IS DISTINCT FROM (R.TASK_DATE, R.SEQ_NO)
           AND N.PAY_AMT = -R.PAY_AMT AND N.RAISE_GUBUN = '30') THEN
        RAISE EXCEPTION '입금조정을 할 수 없는 입금내역입니다.';
    END IF;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC030MS_ADJUST ON DC030MS;
CREATE CONSTRAINT TRIGGER TG_DC030MS_ADJUST AFTER INSERT ON DC030MS
    DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION TG_DC030MS_ADJUST();
