-- Folio charges and payments of stays, and the payment tables of the other outlets
-- whose sequences the numbering helpers read.

-- The folio of a stay: charges (DC020MS, named by the menu master JB010MS), postings other
-- outlets raise to the room (DC040MS) and payments and amount transfers (DC030MS). Each line
-- carries two more keys: CO_ the line it was moved from or to by a transfer, FIRST_ the
-- line it was first posted as. A line posted on its own folio has both equal to its own key
-- (the insert trigger fills them so when the writer leaves them empty); the sales inquiries
-- count such own lines only. ITEM_STAT 'N' a normal line; the other states are the
-- writers' ('XR', 'XS', 'D').
CREATE TABLE IF NOT EXISTS DC020MS (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    RSV_NO        VARCHAR(10)  NOT NULL,
    MANAGE_NO     NUMERIC(3)   NOT NULL,
    TASK_DATE     VARCHAR(8)   NOT NULL,
    SEQ_NO        NUMERIC(5)   NOT NULL,
    MENU_CODE     VARCHAR(10),
    MENU_ITEM1    VARCHAR(10),
    MENU_ITEM2    VARCHAR(10),
    MENU_ITEM3    VARCHAR(10),
    MENU_ITEM4    VARCHAR(10),
    MENU_ITEM5    VARCHAR(10),
    UNIT_AMT      NUMERIC(15)  NOT NULL DEFAULT 0,
    MENU_CNT      NUMERIC(7)   NOT NULL DEFAULT 1,
    CALC_TAX_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    HALIN_RATE    NUMERIC(5,2) NOT NULL DEFAULT 0,
    SALE_AMT      NUMERIC(15)  NOT NULL DEFAULT 0,
    NET_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    VAT_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    SVC_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    AUTO_RAISE_YN VARCHAR(1)   NOT NULL DEFAULT 'N',  -- 'Y' posted by the night audit
    DONG_GUBUN    VARCHAR(2),
    REMARKS       VARCHAR(200),
    ITEM_STAT     VARCHAR(2)   NOT NULL DEFAULT 'N',
    CO_UPJANG_CODE    VARCHAR(4),
    CO_RSV_NO         VARCHAR(10),
    CO_MANAGE_NO      NUMERIC(3),
    CO_TASK_DATE      VARCHAR(8),
    CO_SEQ_NO         NUMERIC(5),
    FIRST_UPJANG_CODE VARCHAR(4),
    FIRST_RSV_NO      VARCHAR(10),
    FIRST_MANAGE_NO   NUMERIC(3),
    FIRST_TASK_DATE   VARCHAR(8),
    FIRST_SEQ_NO      NUMERIC(5),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DC020MS_1 ON DC020MS (UPJANG_CODE, TASK_DATE, MENU_CODE);
-- a stay's room charges, their dates and amounts in the index itself: the stay lists sum
-- the room sales of thousands of stays from it alone, in the stays' own order
CREATE INDEX IF NOT EXISTS IX_DC020MS_ROOM_CHARGE ON DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO)
 INCLUDE (TASK_DATE, SALE_AMT) WHERE MENU_CODE = 'D1001';

-- An outlet bill charged to the stay: where it arose, its POS bill and the deferred part.
CREATE TABLE IF NOT EXISTS DC040MS (
    UPJANG_CODE       VARCHAR(4)   NOT NULL,
    RSV_NO            VARCHAR(10)  NOT NULL,
    MANAGE_NO         NUMERIC(3)   NOT NULL,
    TASK_DATE         VARCHAR(8)   NOT NULL,
    SEQ_NO            NUMERIC(5)   NOT NULL,
    MENU_CODE         VARCHAR(10),
    SALE_AMT          NUMERIC(15)  NOT NULL DEFAULT 0,
    RAISE_UPJANG_CODE VARCHAR(4),
    POS_NO            VARCHAR(2),
    BILL_NO           VARCHAR(10),
    DEFERED_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    NET_AMT           NUMERIC(15)  NOT NULL DEFAULT 0,
    VAT_AMT           NUMERIC(15)  NOT NULL DEFAULT 0,
    DONG_GUBUN        VARCHAR(2),
    REMARKS           VARCHAR(200),
    ITEM_STAT         VARCHAR(2)   NOT NULL DEFAULT 'N',
    CO_UPJANG_CODE    VARCHAR(4),
    CO_RSV_NO         VARCHAR(10),
    CO_MANAGE_NO      NUMERIC(3),
    CO_TASK_DATE      VARCHAR(8),
    CO_SEQ_NO         NUMERIC(5),
    FIRST_UPJANG_CODE VARCHAR(4),
    FIRST_RSV_NO      VARCHAR(10),
    FIRST_MANAGE_NO   NUMERIC(3),
    FIRST_TASK_DATE   VARCHAR(8),
    FIRST_SEQ_NO      NUMERIC(5),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)
);
-- the outlet charges of a business place on a date: the day close's outlet sales read the
-- date alone, and the deferred list a period's, not every charge the place ever took
CREATE INDEX IF NOT EXISTS IX_DC040MS_DATE ON DC040MS (UPJANG_CODE, TASK_DATE);

-- Payments, deposits and amount transfers of a stay. RAISE_GUBUN (head 'DC003'): '11' a
-- transfer, '20' a reservation deposit, '21' a deposit taken in the house, '30' a
-- settlement payment; DEPOSIT_YN follows it. SEQ_NO1 is the pay sequence of the kind's own
-- record (card sale, golf, event, voucher ...). Deferred payments (pay codes 150 and 170)
-- stay open (ITEM_STAT 'N') until settled.
CREATE TABLE IF NOT EXISTS DC030MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    TASK_DATE   VARCHAR(8)   NOT NULL,
    SEQ_NO      NUMERIC(5)   NOT NULL,
    RAISE_GUBUN VARCHAR(2)   NOT NULL DEFAULT '30',
    PAY_CODE    VARCHAR(3)   NOT NULL,
    PAY_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    SEQ_NO1     NUMERIC(10),
    REFERENCE   VARCHAR(100),
    REMARKS     VARCHAR(200),
    DONG_GUBUN  VARCHAR(2),
    ITEM_STAT   VARCHAR(2)   NOT NULL DEFAULT 'N',
    DEPOSIT_YN  VARCHAR(1)   GENERATED ALWAYS AS
                (CASE WHEN RAISE_GUBUN IN ('20', '21') THEN 'Y' ELSE 'N' END) STORED,
    CO_UPJANG_CODE    VARCHAR(4),
    CO_RSV_NO         VARCHAR(10),
    CO_MANAGE_NO      NUMERIC(3),
    CO_TASK_DATE      VARCHAR(8),
    CO_SEQ_NO         NUMERIC(5),
    FIRST_UPJANG_CODE VARCHAR(4),
    FIRST_RSV_NO      VARCHAR(10),
    FIRST_MANAGE_NO   NUMERIC(3),
    FIRST_TASK_DATE   VARCHAR(8),
    FIRST_SEQ_NO      NUMERIC(5),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DC030MS_1 ON DC030MS (UPJANG_CODE, TASK_DATE, PAY_CODE);

-- Payment lines of a means with a ledger (locker, voucher, prepaid account) whose use is
-- still owed within the transaction that wrote them: written by the payment line, removed
-- by its use, never left at a commit (PR_DZM000_01, FN_DZM000_USE_SETTLE).
CREATE TABLE IF NOT EXISTS DZM000_USE_DUE (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    TASK_DATE   VARCHAR(8)   NOT NULL,
    SEQ_NO      NUMERIC(5)   NOT NULL,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO)
);
-- the amount transfers by the receiving line they name (FN_DCH030_IS_HALF)
CREATE INDEX IF NOT EXISTS IX_DC030MS_2 ON DC030MS (CO_RSV_NO, CO_SEQ_NO) WHERE RAISE_GUBUN = '11';
-- the live lines naming a voucher, a prepaid account or an event (another company's
-- voucher pays once per number)
CREATE INDEX IF NOT EXISTS IX_DC030MS_REFERENCE ON DC030MS (REFERENCE) WHERE ITEM_STAT = 'N';

-- A line whose writer names no counter or first line is its own.
CREATE OR REPLACE FUNCTION TG_FOLIO_OWN_KEYS() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.CO_RSV_NO IS NULL THEN
        NEW.CO_UPJANG_CODE := NEW.UPJANG_CODE; NEW.CO_RSV_NO := NEW.RSV_NO; NEW.CO_MANAGE_NO := NEW.MANAGE_NO;
        NEW.CO_TASK_DATE := NEW.TASK_DATE; NEW.CO_SEQ_NO := NEW.SEQ_NO;
    END IF;
    IF NEW.FIRST_RSV_NO IS NULL THEN
        NEW.FIRST_UPJANG_CODE := NEW.UPJANG_CODE; NEW.FIRST_RSV_NO := NEW.RSV_NO;
        NEW.FIRST_MANAGE_NO := NEW.MANAGE_NO; NEW.FIRST_TASK_DATE := NEW.TASK_DATE; NEW.FIRST_SEQ_NO := NEW.SEQ_NO;
    END IF;
    RETURN NEW;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC020MS_OWN ON DC020MS;
CREATE TRIGGER TG_DC020MS_OWN BEFORE INSERT ON DC020MS FOR EACH ROW EXECUTE FUNCTION TG_FOLIO_OWN_KEYS();
DROP TRIGGER IF EXISTS TG_DC030MS_OWN ON DC030MS;
CREATE TRIGGER TG_DC030MS_OWN BEFORE INSERT ON DC030MS FOR EACH ROW EXECUTE FUNCTION TG_FOLIO_OWN_KEYS();
DROP TRIGGER IF EXISTS TG_DC040MS_OWN ON DC040MS;
CREATE TRIGGER TG_DC040MS_OWN BEFORE INSERT ON DC040MS FOR EACH ROW EXECUTE FUNCTION TG_FOLIO_OWN_KEYS();

-- OWN_YN 'Y': the line was first posted on the folio it stands on (its FIRST_ key is its
-- own key), the lines the sales inquiries count. Stored and kept by the server with the
-- keys on every write, so the planner knows how many lines are their own (a comparison of
-- five pairs of columns it would estimate at almost none); a line without its FIRST_ key
-- is no own line.
DO $$
DECLARE
    V_TABLE TEXT;
BEGIN
    FOREACH V_TABLE IN ARRAY ARRAY['dc020ms', 'dc030ms', 'dc040ms'] LOOP
        EXECUTE format('ALTER TABLE %I ADD COLUMN IF NOT EXISTS OWN_YN VARCHAR(1) GENERATED ALWAYS AS'
                       ' (CASE WHEN FIRST_UPJANG_CODE = UPJANG_CODE AND FIRST_RSV_NO = RSV_NO'
                       '        AND FIRST_MANAGE_NO = MANAGE_NO AND FIRST_TASK_DATE = TASK_DATE'
                       '        AND FIRST_SEQ_NO = SEQ_NO THEN ''Y'' ELSE ''N'' END) STORED', V_TABLE);
    END LOOP;
END;
$$;

-- A charge moved to another folio and deleted there is deleted where it was first posted
-- too: its first line (still 'XS' beside its reversing line) becomes 'D', so the sales
-- inquiries, which count a charge once on its first folio, no longer count it. The folios'
-- sums are unchanged (both states drop out in pairs, and the plain sums never read them).
-- A received line is never its own first line, also when it came back to the folio it was
-- first posted on: the whole first-line key tells them apart, not the stay.
CREATE OR REPLACE FUNCTION TG_FOLIO_FIRST_DELETED() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE format('UPDATE %I SET ITEM_STAT = ''D'', U_EMP_NO = $6, U_IP = $7, U_DATE = $8'
                   ' WHERE UPJANG_CODE = $1 AND RSV_NO = $2 AND MANAGE_NO = $3 AND TASK_DATE = $4 AND SEQ_NO = $5'
                   '   AND ITEM_STAT = ''XS'' AND FIRST_UPJANG_CODE = UPJANG_CODE AND FIRST_RSV_NO = RSV_NO'
                   '   AND FIRST_MANAGE_NO = MANAGE_NO AND FIRST_TASK_DATE = TASK_DATE AND FIRST_SEQ_NO = SEQ_NO',
                   TG_TABLE_NAME)
      USING NEW.FIRST_UPJANG_CODE, NEW.FIRST_RSV_NO, NEW.FIRST_MANAGE_NO, NEW.FIRST_TASK_DATE, NEW.FIRST_SEQ_NO,
            NEW.U_EMP_NO, NEW.U_IP, NEW.U_DATE;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC020MS_FIRST_DELETED ON DC020MS;
CREATE TRIGGER TG_DC020MS_FIRST_DELETED AFTER UPDATE OF ITEM_STAT ON DC020MS FOR EACH ROW
    WHEN (OLD.ITEM_STAT = 'XR' AND NEW.ITEM_STAT = 'D'
          AND (NEW.FIRST_UPJANG_CODE, NEW.FIRST_RSV_NO, NEW.FIRST_MANAGE_NO, NEW.FIRST_TASK_DATE, NEW.FIRST_SEQ_NO)
              IS DISTINCT FROM (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO, NEW.TASK_DATE, NEW.SEQ_NO))
    EXECUTE FUNCTION TG_FOLIO_FIRST_DELETED();
DROP TRIGGER IF EXISTS TG_DC040MS_FIRST_DELETED ON DC040MS;
CREATE TRIGGER TG_DC040MS_FIRST_DELETED AFTER UPDATE OF ITEM_STAT ON DC040MS FOR EACH ROW
    WHEN (OLD.ITEM_STAT = 'XR' AND NEW.ITEM_STAT = 'D'
          AND (NEW.FIRST_UPJANG_CODE, NEW.FIRST_RSV_NO, NEW.FIRST_MANAGE_NO, NEW.FIRST_TASK_DATE, NEW.FIRST_SEQ_NO)
              IS DISTINCT FROM (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO, NEW.TASK_DATE, NEW.SEQ_NO))
    EXECUTE FUNCTION TG_FOLIO_FIRST_DELETED();
-- Charges moved (also out and back) and deleted before the rule above held.
UPDATE DC020MS F SET ITEM_STAT = 'D'
  FROM DC020MS R
 WHERE R.ITEM_STAT = 'D'
   AND (R.FIRST_UPJANG_CODE, R.FIRST_RSV_NO, R.FIRST_MANAGE_NO, R.FIRST_TASK_DATE, R.FIRST_SEQ_NO)
       <> (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.TASK_DATE, R.SEQ_NO)
   AND F.UPJANG_CODE = R.FIRST_UPJANG_CODE AND F.RSV_NO = R.FIRST_RSV_NO AND F.MANAGE_NO = R.FIRST_MANAGE_NO
   AND F.TASK_DATE = R.FIRST_TASK_DATE AND F.SEQ_NO = R.FIRST_SEQ_NO AND F.ITEM_STAT = 'XS'
   AND F.FIRST_RSV_NO = F.RSV_NO AND F.FIRST_UPJANG_CODE = F.UPJANG_CODE AND F.FIRST_MANAGE_NO = F.MANAGE_NO
   AND F.FIRST_TASK_DATE = F.TASK_DATE AND F.FIRST_SEQ_NO = F.SEQ_NO;
UPDATE DC040MS F SET ITEM_STAT = 'D'
  FROM DC040MS R
 WHERE R.ITEM_STAT = 'D'
   AND (R.FIRST_UPJANG_CODE, R.FIRST_RSV_NO, R.FIRST_MANAGE_NO, R.FIRST_TASK_DATE, R.FIRST_SEQ_NO)
       <> (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.TASK_DATE, R.SEQ_NO)
   AND F.UPJANG_CODE = R.FIRST_UPJANG_CODE AND F.RSV_NO = R.FIRST_RSV_NO AND F.MANAGE_NO = R.FIRST_MANAGE_NO
   AND F.TASK_DATE = R.FIRST_TASK_DATE AND F.SEQ_NO = R.FIRST_SEQ_NO AND F.ITEM_STAT = 'XS'
   AND F.FIRST_RSV_NO = F.RSV_NO AND F.FIRST_UPJANG_CODE = F.UPJANG_CODE AND F.FIRST_MANAGE_NO = F.MANAGE_NO
   AND F.FIRST_TASK_DATE = F.TASK_DATE AND F.FIRST_SEQ_NO = F.SEQ_NO;

-- Card approvals (IA030MS) and cash-receipt approvals (IA035MS; TRACK_TWO holds the
-- reservation number of a room folio). Card and identification numbers are stored
-- enciphered (FN_ZA010MS_03); IA030MS.TRACK_TWO holds the masked card number only, never
-- track data or the expiry.
CREATE TABLE IF NOT EXISTS IA030MS (
    SALE_DATE         VARCHAR(8)   NOT NULL,
    UPJANG_CODE       VARCHAR(4)   NOT NULL,
    POS_NO            VARCHAR(2)   NOT NULL,
    PAY_SEQ           NUMERIC(10)  NOT NULL,
    BILL_NO           VARCHAR(10),
    SALE_YN           VARCHAR(1)   NOT NULL DEFAULT 'Y',  -- 'N' a cancellation
    SALE_AMT          NUMERIC(15)  NOT NULL DEFAULT 0,
    CARD_NO           VARCHAR(300),
    TRACK_TWO         VARCHAR(40),
    VALID_THRU        VARCHAR(4),
    HALBU_MONTH       NUMERIC(2)   NOT NULL DEFAULT 0,
    AGREE_NO          VARCHAR(20),
    ORG_AGREE_NO      VARCHAR(20),
    AGREE_DATE        VARCHAR(8),
    NORMAL_AGREE_YN   VARCHAR(1)   NOT NULL DEFAULT 'Y',
    CARD_COMPANY_CODE VARCHAR(4),
    CARD_COMPANY_NAME VARCHAR(40),
    ISSUE_COMPANY_CODE VARCHAR(4),
    ISSUE_COMPANY_NAME VARCHAR(40),
    CARD_JOIN_NO      VARCHAR(15),
    AGREE_AMT         NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ)
);
-- the card-payment counter's floor of a place
CREATE INDEX IF NOT EXISTS IX_IA030MS_1 ON IA030MS (UPJANG_CODE, PAY_SEQ);
-- the card companies a place's approvals name, read one name at a time (the card settlements)
CREATE INDEX IF NOT EXISTS IX_IA030MS_2 ON IA030MS (UPJANG_CODE, CARD_COMPANY_NAME);
CREATE TABLE IF NOT EXISTS IA035MS (
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    BILL_NO     VARCHAR(10)  NOT NULL,
    PAY_SEQ     NUMERIC(6)   NOT NULL,
    TRACK_TWO   VARCHAR(40),
    AGREE_AMT   NUMERIC(15)  NOT NULL DEFAULT 0,
    SALE_YN     VARCHAR(1)   NOT NULL DEFAULT 'Y',
    AGREE_YN    VARCHAR(1)   NOT NULL DEFAULT 'Y',  -- 'N' the cancellation's own record
    INDIVIDUAL_YN VARCHAR(1) NOT NULL DEFAULT 'Y',  -- 'N' expense proof of a business
    CARD_NO     VARCHAR(300),                       -- enciphered
    AGREE_NO    VARCHAR(20),
    AGREE_DATE  VARCHAR(8),
    ORG_AGREE_NO VARCHAR(20),                       -- a cancellation: the approval it undoes
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ)
);

-- Golf payments (HA030MS), group-event payments (FA050MS), gift vouchers (KD030MS)
-- and the lines of prepaid deposit accounts (VG090DT).
CREATE TABLE IF NOT EXISTS HA030MS (
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    SEQ_NO      NUMERIC(6)   NOT NULL,
    PAY_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, SEQ_NO)
);
CREATE TABLE IF NOT EXISTS FA050MS (
    EVENT_NO    VARCHAR(10)  NOT NULL,
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    PAY_CODE    VARCHAR(3)   NOT NULL,
    PAY_SEQ     NUMERIC(6)   NOT NULL,
    PAY_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (EVENT_NO, SALE_DATE, UPJANG_CODE, POS_NO, PAY_CODE, PAY_SEQ)
);
CREATE TABLE IF NOT EXISTS KD030MS (
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    PAY_SEQ     NUMERIC(6)   NOT NULL,
    PAY_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, PAY_SEQ)
);
CREATE TABLE IF NOT EXISTS VG090DT (
    ID_CODE   VARCHAR(10)  NOT NULL,
    DEAL_DATE VARCHAR(8)   NOT NULL,
    SEQ_NO    NUMERIC(6)   NOT NULL,
    DEAL_AMT  NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (ID_CODE, DEAL_DATE, SEQ_NO)
);

-- Card number prefixes: the card company, the issuer and the merchant number the
-- resort holds with that company.
CREATE TABLE IF NOT EXISTS DZ090MS (
    CARD_PREFIX         VARCHAR(10)  PRIMARY KEY,
    CARD_COMPANY_CODE   VARCHAR(4)   NOT NULL,
    CARD_COMPANY_NAME   VARCHAR(30)  NOT NULL,
    ISSUE_COMPANY_CODE  VARCHAR(4)   NOT NULL,
    ISSUE_COMPANY_NAME  VARCHAR(30)  NOT NULL,
    CARD_JOIN_NO        VARCHAR(20),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- STAY_ROOM_NO: the room the line's stay is in now (its registration's ROOM_NO, '' for a
-- stay without one; empty for a line of no stay), kept by the server: set when the line is
-- written and again whenever its stay is registered, moves to another room or is renumbered.
-- The sales by stay list a year's stays room by room from it (IX_DC020MS_STAY_ROOM: the own
-- lines the sales count, by room and date, with what they sum in the index itself), each
-- room's lines summed as it comes, so the first rooms are on the screen before the year is
-- summed.
ALTER TABLE DC020MS ADD COLUMN IF NOT EXISTS STAY_ROOM_NO VARCHAR(5);
CREATE INDEX IF NOT EXISTS IX_DC020MS_STAY_ROOM ON DC020MS (UPJANG_CODE, STAY_ROOM_NO, TASK_DATE)
 INCLUDE (RSV_NO, MANAGE_NO, MENU_CODE, SALE_AMT) WHERE OWN_YN = 'Y' AND ITEM_STAT IN ('N', 'XS');
-- The other charges and their sub-items list a period's own lines other than the room
-- charge by date and room (IX_DC020MS_OTHER, with what the lists show in the index itself),
-- so a year's list comes in its order from the first page without a sort of the year.
CREATE INDEX IF NOT EXISTS IX_DC020MS_OTHER ON DC020MS (UPJANG_CODE, TASK_DATE, STAY_ROOM_NO)
 INCLUDE (RSV_NO, MANAGE_NO, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MENU_CNT,
          SALE_AMT, U_EMP_NO)
 WHERE OWN_YN = 'Y' AND ITEM_STAT IN ('N', 'XS') AND MENU_CODE <> 'D1001';

-- The room sales list a period's own room charges by date and room, each stay's lines of a
-- night together (IX_DC020MS_ROOM_SALES, with what the list sums in the index itself), so a
-- long period's list is summed in its order as it comes, from the first page on.
CREATE INDEX IF NOT EXISTS IX_DC020MS_ROOM_SALES ON DC020MS (UPJANG_CODE, TASK_DATE, STAY_ROOM_NO, RSV_NO, MANAGE_NO)
 INCLUDE (MENU_ITEM1, SALE_AMT)
 WHERE OWN_YN = 'Y' AND ITEM_STAT IN ('N', 'XS') AND MENU_CODE = 'D1001';

CREATE OR REPLACE FUNCTION TG_DC020MS_STAY_ROOM() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    NEW.STAY_ROOM_NO := (SELECT COALESCE(A.ROOM_NO, '') FROM DA010MS A
                          WHERE A.UPJANG_CODE = NEW.UPJANG_CODE AND A.RSV_NO = NEW.RSV_NO
                            AND A.MANAGE_NO = NEW.MANAGE_NO);
    RETURN NEW;
END;
$$;
DROP TRIGGER IF EXISTS TG_DC020MS_STAY_ROOM ON DC020MS;
CREATE TRIGGER TG_DC020MS_STAY_ROOM BEFORE INSERT OR UPDATE OF UPJANG_CODE, RSV_NO, MANAGE_NO, STAY_ROOM_NO
    ON DC020MS FOR EACH ROW EXECUTE FUNCTION TG_DC020MS_STAY_ROOM();

-- A stay registered after its lines (a restore), moved to another room or renumbered
-- carries its lines along; a renumbered stay's old lines belong to no stay.
CREATE OR REPLACE FUNCTION TG_DA010MS_LINE_ROOM() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND (OLD.UPJANG_CODE, OLD.RSV_NO, OLD.MANAGE_NO)
                            IS DISTINCT FROM (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO) THEN
        UPDATE DC020MS SET STAY_ROOM_NO = NULL
         WHERE UPJANG_CODE = OLD.UPJANG_CODE AND RSV_NO = OLD.RSV_NO AND MANAGE_NO = OLD.MANAGE_NO;
    END IF;
    UPDATE DC020MS SET STAY_ROOM_NO = COALESCE(NEW.ROOM_NO, '')
     WHERE UPJANG_CODE = NEW.UPJANG_CODE AND RSV_NO = NEW.RSV_NO AND MANAGE_NO = NEW.MANAGE_NO
       AND STAY_ROOM_NO IS DISTINCT FROM COALESCE(NEW.ROOM_NO, '');
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DA010MS_LINE_ROOM ON DA010MS;
CREATE TRIGGER TG_DA010MS_LINE_ROOM AFTER INSERT OR UPDATE OF UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO
    ON DA010MS FOR EACH ROW EXECUTE FUNCTION TG_DA010MS_LINE_ROOM();
-- Lines written before the column was kept.
UPDATE DC020MS L SET STAY_ROOM_NO = COALESCE(A.ROOM_NO, '')
  FROM DA010MS A
 WHERE L.STAY_ROOM_NO IS NULL
   AND A.UPJANG_CODE = L.UPJANG_CODE AND A.RSV_NO = L.RSV_NO AND A.MANAGE_NO = L.MANAGE_NO;
