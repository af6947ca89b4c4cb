-- The books' audit beyond the folio and its ledgers (test_books_audit reads it as its
-- own): what the day close, the stock, the counters, a stay's bill and a charge line's
-- details hold. Same arguments and rows as test_books_audit.
--
-- detail    a charge line's details (minibar DC021MS, laundry DC022MS) without their line,
--           or beyond its amount (details are entered up to the line, a few at a time)
-- card      a card sale's signed record (IA030DT) without the sale of that amount
-- coupon    a package coupon sent (DA090MS) for no reservation; a partner coupon (BA040MS)
--           or a member event's coupons (BJ020MS) whose validity ends before it begins
-- day       a sum of the day close of a date after the place's business date, or of the
--           business date before its night started; a call charge linked to no charge line
--           (the day close charges a call on the next business date, as it dates its line)
-- stock     an amenity supply or a loss of no positive count, or (a supply) of a room of
--           another place
-- counter   a number drawn beyond its counter: the counter would give it again
-- bill      a stay's bill head whose balance is not its bill lines', or a bill line standing
--           for no line of the folio at its amount (a folio line's amount never changes), or
--           a folio line the bill leaves out though it holds a later line of its folio and
--           date (lines are numbered in the order written, so the line stood when the bill
--           was rebuilt; a line written since is the bill's next rebuild's)
-- due       a payment line's ledger use still owed (none is left at a commit)
-- adjust    a payment adjustment's pair (DZM000_ADJUST) that is not a reversal of a line and
--           one settlement line in its place for the opposite amount, under its means' sign
CREATE OR REPLACE FUNCTION test_books_audit_tables(APLACE TEXT DEFAULT NULL, ASINCE TEXT DEFAULT NULL)
RETURNS TABLE (KIND TEXT, KEY TEXT, DETAIL TEXT) LANGUAGE sql STABLE AS $$
WITH
PLACES AS (SELECT UPJANG_CODE, TASK_DATE FROM DZ010MS WHERE APLACE IS NULL OR UPJANG_CODE = APLACE),
DAYS AS (
    SELECT 'DE020MS' AS T, TASK_DATE, UPJANG_CODE FROM DE020MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE030MS', TASK_DATE, UPJANG_CODE FROM DE030MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE040MS', TASK_DATE, UPJANG_CODE FROM DE040MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE041MS', TASK_DATE, UPJANG_CODE FROM DE041MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE050MS', TASK_DATE, UPJANG_CODE FROM DE050MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE051MS', TASK_DATE, UPJANG_CODE FROM DE051MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE070MS', TASK_DATE, UPJANG_CODE FROM DE070MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DE071MS', TASK_DATE, UPJANG_CODE FROM DE071MS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'DA030SS', TASK_DATE, UPJANG_CODE FROM DA030SS WHERE TASK_DATE >= COALESCE(ASINCE, '')
    UNION ALL SELECT 'KE020MS', SALE_DATE, UPJANG_CODE FROM KE020MS WHERE SALE_DATE >= COALESCE(ASINCE, '')
    -- the sauna's day is its place's (1002, the day close's step of that place)
    UNION ALL SELECT 'DE060MS', TASK_DATE, '1002' FROM DE060MS WHERE TASK_DATE >= COALESCE(ASINCE, ''))
-- detail
SELECT 'detail', D.T || ' ' || D.UPJANG_CODE || ' ' || D.RSV_NO || '-' || D.MANAGE_NO || ' ' || D.TASK_DATE || ' '
       || D.SEQ_NO, 'details ' || D.AMT || ', line ' || COALESCE(C.SALE_AMT::TEXT, 'none')
  FROM (SELECT 'DC021MS' AS T, UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SUM(SALE_AMT) AS AMT FROM DC021MS
         WHERE (APLACE IS NULL OR UPJANG_CODE = APLACE) AND TASK_DATE >= COALESCE(ASINCE, '') GROUP BY 1, 2, 3, 4, 5, 6
        UNION ALL
        SELECT 'DC022MS', UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, SUM(SALE_AMT) FROM DC022MS
         WHERE (APLACE IS NULL OR UPJANG_CODE = APLACE) AND TASK_DATE >= COALESCE(ASINCE, '') GROUP BY 1, 2, 3, 4, 5, 6) D
  LEFT JOIN DC020MS C
    ON (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE, C.SEQ_NO) = (D.UPJANG_CODE, D.RSV_NO, D.MANAGE_NO,
                                                                         D.TASK_DATE, D.SEQ_NO)
 WHERE C.SALE_AMT IS NULL OR D.AMT > C.SALE_AMT
UNION ALL
-- card: a signed record stands beside its sale
SELECT 'card', 'IA030DT ' || D.UPJANG_CODE || ' ' || D.SALE_DATE || ' ' || D.PAY_SEQ || ' ' || D.SALE_YN,
       'signed ' || D.SALE_AMT || ' without its sale'
  FROM IA030DT D
 WHERE (APLACE IS NULL OR D.UPJANG_CODE = APLACE) AND D.SALE_DATE >= COALESCE(ASINCE, '')
   AND NOT EXISTS (SELECT 1 FROM IA030MS M
                    WHERE (M.SALE_DATE, M.UPJANG_CODE, M.POS_NO, M.BILL_NO, M.SALE_YN, M.PAY_SEQ::TEXT)
                          = (D.SALE_DATE, D.UPJANG_CODE, D.POS_NO, D.BILL_NO, D.SALE_YN, D.PAY_SEQ::TEXT)
                      AND M.SALE_AMT = D.SALE_AMT)
UNION ALL
-- coupon
SELECT 'coupon', 'DA090MS ' || P.RSV_NO || ' ' || P.SEQ_NO, 'coupon ' || P.COUPON_NO || ' for no reservation'
  FROM DA090MS P
 WHERE (APLACE IS NULL OR P.UPJANG_CODE = APLACE) AND P.TASK_DATE >= COALESCE(ASINCE, '')
   AND NOT EXISTS (SELECT 1 FROM CA010MS C WHERE C.RSV_NO = P.RSV_NO)
UNION ALL
SELECT 'coupon', 'BA040MS ' || B.ACCEPT_NO, 'valid from ' || B.USE_DATE_FROM || ' to ' || B.USE_DATE_TO
  FROM BA040MS B
 WHERE B.USE_DATE_TO < B.USE_DATE_FROM
UNION ALL
SELECT 'coupon', 'BJ020MS ' || E.DATE_MONTH || ' ' || E.MEMBER_NO, 'event from ' || E.FROM_DATE || ' to ' || E.TO_DATE
  FROM BJ020MS E
 WHERE E.TO_DATE < E.FROM_DATE
UNION ALL
-- day: the sums of a closed night of the place, and the call charges' link to their line
SELECT 'day', D.T || ' ' || D.UPJANG_CODE || ' ' || D.TASK_DATE,
       CASE WHEN D.TASK_DATE > P.TASK_DATE THEN 'a date after the business date ' || P.TASK_DATE
            ELSE 'a date whose night has not started' END
  FROM (SELECT DISTINCT T, TASK_DATE, UPJANG_CODE FROM DAYS) D
  JOIN PLACES P ON P.UPJANG_CODE = D.UPJANG_CODE
 WHERE D.TASK_DATE >= COALESCE(ASINCE, '')
   AND (D.TASK_DATE > P.TASK_DATE
        OR (D.TASK_DATE = P.TASK_DATE
            AND NOT EXISTS (SELECT 1 FROM DE010MS E WHERE E.UPJANG_CODE = D.UPJANG_CODE AND E.TASK_DATE = D.TASK_DATE
                               AND E.NA_START = 'Y')))
UNION ALL
SELECT 'day', 'DF021MS ' || F.CHARGE_UPJANG_CODE || ' ' || F.RSV_NO || '-' || F.MANAGE_NO || ' ' || F.TASK_DATE || ' '
       || F.SEQ_NO, 'a call charged to no charge line'
  FROM DF021MS F
 WHERE (APLACE IS NULL OR F.CHARGE_UPJANG_CODE = APLACE) AND F.RSV_NO IS NOT NULL
   AND F.TASK_DATE >= COALESCE(ASINCE, '')
   AND NOT EXISTS (SELECT 1 FROM DC020MS C
                    WHERE (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE, C.SEQ_NO)
                          = (F.CHARGE_UPJANG_CODE, F.RSV_NO, F.MANAGE_NO, F.TASK_DATE, F.SEQ_NO))
UNION ALL
-- stock
SELECT 'stock', S.T || ' ' || S.UPJANG_CODE || ' ' || S.TASK_DATE || ' ' || S.ITEM,
       'count ' || S.CNT || CASE WHEN S.FOREIGN_ROOM THEN ', a room of another place' ELSE '' END
  FROM (SELECT 'DH010MS' AS T, D.UPJANG_CODE, D.TASK_DATE,
               D.ROOM_NO || ' ' || D.FIXTURE_GUBUN || D.FIXTURE_CODE || ' ' || D.SEQ_NO AS ITEM, D.FIXTURE_CNT AS CNT,
               NOT EXISTS (SELECT 1 FROM DZ020MS Z WHERE Z.UPJANG_CODE = D.UPJANG_CODE AND Z.ROOM_NO = D.ROOM_NO)
               AS FOREIGN_ROOM
          FROM DH010MS D WHERE D.TASK_DATE >= COALESCE(ASINCE, '')
        UNION ALL
        SELECT 'DH020MS', L.UPJANG_CODE, L.TASK_DATE,
               L.LOSS_GUBUN || ' ' || L.FIXTURE_GUBUN || L.FIXTURE_CODE || ' ' || L.SEQ_NO, L.FIXTURE_CNT, FALSE
          FROM DH020MS L WHERE L.TASK_DATE >= COALESCE(ASINCE, '')) S
  JOIN PLACES P ON P.UPJANG_CODE = S.UPJANG_CODE
 WHERE S.TASK_DATE >= COALESCE(ASINCE, '') AND (S.CNT <= 0 OR S.FOREIGN_ROOM)
UNION ALL
-- counter: each number drawn is one its counter has given
SELECT 'counter', 'ZX040DT ' || X.SEQ_KIND || ' ' || X.UPJANG_CODE || ' ' || X.DRAWN_NO,
       'beyond the counter at ' || COALESCE(Q.last_value::TEXT, 'none')
  FROM ZX040DT X
  LEFT JOIN pg_sequences Q
    ON Q.schemaname = 'public'
   AND Q.sequencename = lower('SQ_ZX040MS_' || X.SEQ_KIND || CASE WHEN X.UPJANG_CODE = ' ' THEN '' ELSE '_' || X.UPJANG_CODE END)
 WHERE (APLACE IS NULL OR X.UPJANG_CODE IN (APLACE, ' '))
   AND X.DRAWN_NO > COALESCE(Q.last_value, 0)
UNION ALL
-- bill
SELECT 'bill', 'DC011MS ' || H.UPJANG_CODE || ' ' || H.RSV_NO || '-' || H.MANAGE_NO,
       'head ' || H.BALANCE_AMT || ', lines ' || B.BALANCE
  FROM DC011MS H
 CROSS JOIN LATERAL (SELECT COALESCE(SUM(CASE L.TASK_GUBUN WHEN '3' THEN -L.AMOUNT ELSE L.AMOUNT END), 0) AS BALANCE
                       FROM DC010MS L
                      WHERE (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO) = (H.UPJANG_CODE, H.RSV_NO, H.MANAGE_NO)) B
 WHERE (APLACE IS NULL OR H.UPJANG_CODE = APLACE)
   AND H.BALANCE_AMT IS DISTINCT FROM B.BALANCE
UNION ALL
SELECT 'bill', 'DC010MS ' || B.UPJANG_CODE || ' ' || B.RSV_NO || '-' || B.MANAGE_NO || ' ' || B.TASK_GUBUN || ' '
       || B.TASK_DATE || ' ' || B.SEQ_NO, 'a bill line of no folio line'
  FROM DC010MS B
 WHERE (APLACE IS NULL OR B.UPJANG_CODE = APLACE)
   AND NOT EXISTS (SELECT 1 FROM DC020MS C WHERE B.TASK_GUBUN = '1' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO,
                     C.TASK_DATE, C.SEQ_NO) = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_DATE, B.SEQ_NO)
                     AND C.SALE_AMT = B.AMOUNT)
   AND NOT EXISTS (SELECT 1 FROM DC040MS C WHERE B.TASK_GUBUN = '2' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO,
                     C.TASK_DATE, C.SEQ_NO) = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_DATE, B.SEQ_NO)
                     AND C.DEFERED_AMT = B.AMOUNT)
   AND NOT EXISTS (SELECT 1 FROM DC030MS C WHERE B.TASK_GUBUN = '3' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO,
                     C.TASK_DATE, C.SEQ_NO) = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_DATE, B.SEQ_NO)
                     AND C.PAY_AMT = B.AMOUNT)
UNION ALL
SELECT 'bill', F.T || ' ' || B.UPJANG_CODE || ' ' || B.RSV_NO || '-' || B.MANAGE_NO || ' ' || B.TASK_DATE || ' '
       || F.SEQ_NO, 'a folio line the rebuilt bill leaves out'
  -- (read from the bills, which are few, into each folio by its key)
  FROM (SELECT L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_GUBUN, L.TASK_DATE, MAX(L.SEQ_NO) AS LAST_SEQ
          FROM DC010MS L
         WHERE (APLACE IS NULL OR L.UPJANG_CODE = APLACE)
           AND (EXISTS (SELECT 1 FROM DC020MS C WHERE L.TASK_GUBUN = '1' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO,
                          C.TASK_DATE, C.SEQ_NO) = (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO))
                OR EXISTS (SELECT 1 FROM DC040MS C WHERE L.TASK_GUBUN = '2' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO,
                             C.TASK_DATE, C.SEQ_NO) = (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO))
                OR EXISTS (SELECT 1 FROM DC030MS C WHERE L.TASK_GUBUN = '3' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO,
                             C.TASK_DATE, C.SEQ_NO) = (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO)))
         GROUP BY L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_GUBUN, L.TASK_DATE) B
 CROSS JOIN LATERAL (
        SELECT 'DC020MS' AS T, C.SEQ_NO FROM DC020MS C
         WHERE B.TASK_GUBUN = '1' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE)
               = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_DATE)
           AND C.SEQ_NO < B.LAST_SEQ AND C.ITEM_STAT NOT IN ('D', 'XS')
        UNION ALL
        SELECT 'DC040MS', C.SEQ_NO FROM DC040MS C
         WHERE B.TASK_GUBUN = '2' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE)
               = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_DATE)
           AND C.SEQ_NO < B.LAST_SEQ AND C.ITEM_STAT NOT IN ('D', 'XS')
        UNION ALL
        SELECT 'DC030MS', C.SEQ_NO FROM DC030MS C
         WHERE B.TASK_GUBUN = '3' AND (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE)
               = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_DATE)
           AND C.SEQ_NO < B.LAST_SEQ) F
 WHERE NOT EXISTS (SELECT 1 FROM DC010MS L
                    WHERE (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_GUBUN, L.TASK_DATE, L.SEQ_NO)
                          = (B.UPJANG_CODE, B.RSV_NO, B.MANAGE_NO, B.TASK_GUBUN, B.TASK_DATE, F.SEQ_NO))
UNION ALL
-- due
SELECT 'due', 'DZM000_USE_DUE ' || U.UPJANG_CODE || ' ' || U.RSV_NO || '-' || U.MANAGE_NO || ' ' || U.TASK_DATE || ' '
       || U.SEQ_NO, 'a ledger use still owed'
  FROM DZM000_USE_DUE U
 WHERE APLACE IS NULL OR U.UPJANG_CODE = APLACE
UNION ALL
-- adjust
SELECT 'adjust', 'DZM000_ADJUST ' || A.UPJANG_CODE || ' ' || A.RSV_NO || '-' || A.MANAGE_NO || ' ' || A.TASK_DATE
       || ' ' || A.SEQ_NO,
       'reversal ' || COALESCE(R.PAY_AMT::TEXT, 'none') || ', replacement ' || COALESCE(N.PAY_AMT::TEXT, 'none')
       || COALESCE(' under ' || N.PAY_CODE, '')
  FROM DZM000_ADJUST A
  LEFT JOIN DC030MS R
    ON (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.TASK_DATE, R.SEQ_NO) = (A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO,
                                                                         A.TASK_DATE, A.SEQ_NO)
   AND R.ITEM_STAT = 'D' AND (R.FIRST_TASK_DATE, R.FIRST_SEQ_NO) IS DISTINCT FROM (R.TASK_DATE, R.SEQ_NO)
  LEFT JOIN DC030MS N
    ON (N.UPJANG_CODE, N.RSV_NO, N.MANAGE_NO, N.TASK_DATE, N.SEQ_NO) = (A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO,
                                                                         A.TASK_DATE, A.NEW_SEQ_NO)
   AND N.RAISE_GUBUN = '30' AND N.OWN_YN = 'Y'
 WHERE (APLACE IS NULL OR A.UPJANG_CODE = APLACE)
   AND (R.SEQ_NO IS NULL OR N.SEQ_NO IS NULL OR N.PAY_AMT IS DISTINCT FROM -R.PAY_AMT
        OR SIGN(N.PAY_AMT) IS DISTINCT FROM (SELECT M.SIGN FROM DZM000_MEANS M WHERE M.PAY_CODE = N.PAY_CODE))
$$;

-- The backings of the payment means the audit has a rule for, each with its rule.
CREATE OR REPLACE FUNCTION test_books_audit_backings()
RETURNS TABLE (BACKING TEXT, RULE TEXT) LANGUAGE sql IMMUTABLE AS $$
VALUES ('NONE', 'cash, bound'), ('CARD', 'card'), ('DEPOSIT', 'means'), ('CREDIT', 'means'), ('EVENT', 'means'),
       ('VOUCHER', 'voucher'), ('LOCKER', 'locker'), ('PREPAID', 'prepaid'), ('REQUEST', 'refund'),
       ('REFUND', 'bound')
$$;

-- What the audit judges: the tables its rules read (from the sources of test_books_audit
-- and test_books_audit_tables), every raise kind of the code table (the state rule holds
-- a line's kind to its means), and the backings of the payment means it has a rule for,
-- each with the rule that judges it. A means of any other backing has none.
CREATE OR REPLACE FUNCTION test_books_audit_judges()
RETURNS TABLE (WHAT TEXT, NAME TEXT, RULE TEXT) LANGUAGE sql STABLE AS $$
SELECT DISTINCT 'table', upper(M[2]), P.proname::TEXT
  FROM pg_proc P, regexp_matches(P.prosrc, '\m(from|join)\s+([a-z0-9_]+)', 'gi') M
 WHERE P.proname IN ('test_books_audit', 'test_books_audit_tables')
   AND EXISTS (SELECT 1 FROM pg_class C WHERE C.relname = lower(M[2]) AND C.relkind IN ('r', 'p'))
UNION ALL
SELECT 'raise', TRIM(DETAIL), 'state' FROM ZX010MS WHERE HEAD = 'DC003' AND TRIM(DETAIL) <> ''
UNION ALL
SELECT 'backing', BACKING, RULE FROM test_books_audit_backings()
$$;
