-- The audit of the books: one row per disagreement (KIND, KEY, DETAIL), none when the books
-- are sound. APLACE names the business place whose books are read (NULL: every place);
-- ASINCE the first business date whose night and day close are read (NULL: every date:
-- the demo's history before its last business date was written as facts, not by the
-- night audit, and its nights and day sums are not the audit's).
--
-- balance   a stay's check-out balance (FN_DCI010_BALANCE, which the due-outs read) is not
--           its live lines ('N', 'XR') as the folio lists read them: a deleted or moved
--           line ('D', 'XS') stands without the line that cancels it
-- state     a line in a state, or a payment line with a raise kind or pay code, the server
--           never writes: states N/D/XS/XR, raise kinds of DC003, pay codes with a row of
--           the payment means (DZM000_MEANS) and the amount transfer's own ('11' with '900',
--           and only it); from the date read on, a raise kind its means does not stand under
-- means     a live payment line from the date read on (none when every date is read: the
--           history's lines were judged as they were written) whose means has nothing behind it: a credit line naming no customer allowed
--           credit on its date, a group line naming no event of its place open on its date
--           with a payment kind, a
--           carried deposit beyond the reservation's deposits paid in; or a means whose
--           backing this audit has no rule for ("no rule to judge it")
-- transfer  an amount transfer's half without its other half for the opposite amount
-- locker    a locker line (a means backed by LOCKER, 140) and the golf payments (HA030MS) by
--           date and pay sequence, and the locker charged (HA090MS) by date and locker
-- voucher   a voucher line (backed by VOUCHER, 160) and the voucher uses (KD030MS) by date and
--           pay sequence
-- prepaid   a prepaid line (backed by PREPAID, 430) and the account's lines (VG090DT) by account and date, or
--           a line naming no prepaid company under contract on its date
-- refund    a deposit refund line (backed by REQUEST, 211) and the live refund requests (DC031MS) of
--           the stay and date, or requests above the deposits the stay took
-- outlet    a package sale posted to the room (DC040MS, POS 99) and the outlet's side of it
--           (IA020MS, pay code 130)
-- card      a card line (a means backed by a card sale) and its sale record (IA030MS 'Y'), a
--           card reversal and its cancellation record ('N'), each by date and pay sequence,
--           for the same amount
-- cash      cash receipts (IA035MS) declaring more than the stay's cash
-- night     an automatic room charge not at its night's rate (any other automatic line but
--           the day close's charge of a call beside its call), or a stay in house on a closed
--           night with a rate and no posted night
-- rate      a night's rate (DA030MS) from the date read on, or of a stay in the house from
--           it wherever the night lies, of a stay that is not in house that night (cancelled,
--           departed before it with no early check-out that left it, arriving after it), one
--           a coupon replaced that is no free coupon (FN_DAH140_KIND 'F'), or a night of the
--           week before the date read whose rate is no longer what its night posted (a past
--           night stands as it was)
-- transfer-day / sales-day
--           the accounting transfer (KE020MS) or the daily sales (DE050MS) of a date
--           that are not the folio lines of the date
-- bound     an amount outside what its kind allows: charges and rates of nought or more,
--           payments of their kind's sign, discounts 0-100 %, a voucher used within its
--           face, a balance-checked account not below nought, a stay's refunds within what
--           the means that fund them paid (FN_DZM000_REFUND_ROOM), no amount or sequence past
--           what the day's sums and the next draw can hold
CREATE OR REPLACE FUNCTION test_books_audit(APLACE TEXT DEFAULT NULL, ASINCE TEXT DEFAULT NULL)
RETURNS TABLE (KIND TEXT, KEY TEXT, DETAIL TEXT) LANGUAGE sql STABLE AS $$
WITH
LINES AS (
    SELECT 'DC020MS' AS T, UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, ITEM_STAT, OWN_YN, SALE_AMT AS AMT,
           NULL::TEXT AS RAISE_GUBUN, NULL::TEXT AS PAY_CODE, NULL::NUMERIC AS SEQ_NO1, NULL::TEXT AS REFERENCE
      FROM DC020MS WHERE APLACE IS NULL OR UPJANG_CODE = APLACE
    UNION ALL
    SELECT 'DC040MS', UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, ITEM_STAT, OWN_YN, DEFERED_AMT,
           NULL, NULL, NULL, NULL
      FROM DC040MS WHERE APLACE IS NULL OR UPJANG_CODE = APLACE
    UNION ALL
    SELECT 'DC030MS', UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, ITEM_STAT, OWN_YN, -PAY_AMT,
           RAISE_GUBUN, PAY_CODE, SEQ_NO1, REFERENCE
      FROM DC030MS WHERE APLACE IS NULL OR UPJANG_CODE = APLACE),
PAYS AS (SELECT * FROM DC030MS WHERE APLACE IS NULL OR UPJANG_CODE = APLACE),
KEYS AS (SELECT DISTINCT UPJANG_CODE FROM DZ010MS WHERE APLACE IS NULL OR UPJANG_CODE = APLACE)
-- balance
SELECT 'balance', L.UPJANG_CODE || ' ' || L.RSV_NO || '-' || L.MANAGE_NO,
       'balance ' || FN_DCI010_BALANCE(L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO) || ', live lines '
       || SUM(L.AMT) FILTER (WHERE L.ITEM_STAT IN ('N', 'XR'))
  FROM LINES L
 GROUP BY L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO
HAVING COALESCE(SUM(L.AMT) FILTER (WHERE L.ITEM_STAT NOT IN ('N', 'XR')), 0) <> 0
UNION ALL
-- state
SELECT 'state', L.T || ' ' || L.UPJANG_CODE || ' ' || L.RSV_NO || '-' || L.MANAGE_NO || ' ' || L.TASK_DATE || ' '
       || L.SEQ_NO,
       'state ' || L.ITEM_STAT || COALESCE(', raise kind ' || L.RAISE_GUBUN || ', pay code ' || L.PAY_CODE, '')
  FROM LINES L
 WHERE L.ITEM_STAT NOT IN ('N', 'D', 'XS', 'XR')
    OR (L.T = 'DC030MS'
        AND (NOT EXISTS (SELECT 1 FROM ZX010MS Z WHERE Z.HEAD = 'DC003' AND Z.DETAIL = L.RAISE_GUBUN)
             OR (L.RAISE_GUBUN = '11') <> (L.PAY_CODE = '900')
             OR (L.PAY_CODE <> '900'
                 AND NOT EXISTS (SELECT 1 FROM DZM000_MEANS M WHERE M.PAY_CODE = L.PAY_CODE))
             OR (L.PAY_CODE <> '900' AND L.TASK_DATE >= COALESCE(ASINCE, '') AND L.ITEM_STAT = 'N'
                 AND NOT EXISTS (SELECT 1 FROM DZM000_MEANS M
                                  WHERE M.PAY_CODE = L.PAY_CODE AND L.RAISE_GUBUN = ANY (M.RAISE_KINDS)))))
UNION ALL
-- means: what stands behind a line the transaction reading wrote
SELECT 'means', 'DC030MS ' || P.UPJANG_CODE || ' ' || P.RSV_NO || '-' || P.MANAGE_NO || ' ' || P.TASK_DATE || ' '
       || P.SEQ_NO,
       CASE M.BACKING WHEN 'CREDIT' THEN 'credit naming ' || COALESCE(P.REFERENCE, 'nobody') || ', not allowed credit'
                      WHEN 'EVENT' THEN 'group billing naming ' || COALESCE(P.REFERENCE, 'nobody') || ', no open event'
                      WHEN 'DEPOSIT' THEN 'carried deposit beyond the reservation''s deposits'
                      ELSE 'pay code ' || P.PAY_CODE || ' backed by ' || M.BACKING || ': no rule to judge it' END
  FROM DC030MS P JOIN DZM000_MEANS M ON M.PAY_CODE = P.PAY_CODE
 WHERE (APLACE IS NULL OR P.UPJANG_CODE = APLACE)
   AND P.ITEM_STAT = 'N' AND P.OWN_YN = 'Y' AND P.TASK_DATE >= ASINCE
   AND CASE M.BACKING
       WHEN 'CREDIT' THEN NOT EXISTS (SELECT 1 FROM KB010MS K JOIN BB010MS B ON B.MEMBER_NO = K.MEMBER_NO
                                       WHERE K.MEMBER_NO = P.REFERENCE AND K.TRUST_YN = 'Y'
                                         AND P.TASK_DATE BETWEEN COALESCE(K.DATE_FROM, '00000000')
                                                             AND COALESCE(K.DATE_TO, '99999999'))
       WHEN 'EVENT' THEN NOT EXISTS (SELECT 1 FROM FA010MS E
                                      WHERE E.EVENT_NO = P.REFERENCE AND NULLIF(TRIM(E.CHARGE_CODE), '') IS NOT NULL
                                        AND E.UPJANG_CODE = P.UPJANG_CODE
                                        AND P.TASK_DATE <= COALESCE(E.DATE_TO, '99999999'))
       WHEN 'DEPOSIT' THEN (SELECT COALESCE(SUM(D.PAY_AMT), 0) FROM DC030MS D
                             WHERE D.RSV_NO = P.RSV_NO AND D.PAY_CODE = P.PAY_CODE AND D.ITEM_STAT = 'N')
                           > (SELECT COALESCE(SUM(C.RSV_AMT), 0) FROM CB010MS C
                               WHERE C.RSV_NO = P.RSV_NO AND C.PAY_CODE = P.PAY_CODE AND C.IPGUM_YN = 'Y')
       -- the others judged by the ledgers' rules below (card, locker, voucher, prepaid,
       -- refund, bound), as test_books_audit_backings names them; a backing it does not
       -- name has no rule
       ELSE M.BACKING NOT IN (SELECT J.BACKING FROM test_books_audit_backings() J) END
UNION ALL
-- transfer: each half names the other, for the opposite amount
SELECT 'transfer', 'DC030MS ' || P.UPJANG_CODE || ' ' || P.RSV_NO || '-' || P.MANAGE_NO || ' ' || P.TASK_DATE || ' '
       || P.SEQ_NO, 'amount ' || P.PAY_AMT || ' without its other half'
  FROM PAYS P
 WHERE P.RAISE_GUBUN = '11' AND P.OWN_YN = 'Y'
   AND NOT EXISTS (SELECT 1 FROM DC030MS O
                    WHERE (O.UPJANG_CODE, O.RSV_NO, O.MANAGE_NO, O.TASK_DATE, O.SEQ_NO)
                          = (P.CO_UPJANG_CODE, P.CO_RSV_NO, P.CO_MANAGE_NO, P.CO_TASK_DATE, P.CO_SEQ_NO)
                      AND O.RAISE_GUBUN = '11' AND O.PAY_AMT = -P.PAY_AMT)
   AND NOT EXISTS (SELECT 1 FROM DC040MS O
                    WHERE (O.UPJANG_CODE, O.RSV_NO, O.MANAGE_NO, O.TASK_DATE, O.SEQ_NO)
                          = (P.CO_UPJANG_CODE, P.CO_RSV_NO, P.CO_MANAGE_NO, P.CO_TASK_DATE, P.CO_SEQ_NO)
                      AND O.DEFERED_AMT = P.PAY_AMT)
UNION ALL
-- locker, voucher: the pay-sequence ledgers of the front desk's pay point
SELECT X.KIND, X.KEY, 'lines ' || COALESCE(X.LINE_AMT::TEXT, 'none') || ', ledger ' || COALESCE(X.USE_AMT::TEXT, 'none')
  FROM (SELECT 'locker' AS KIND, COALESCE(A.UPJANG_CODE, B.UPJANG_CODE) || ' ' || COALESCE(A.TASK_DATE, B.SALE_DATE)
               || ' ' || COALESCE(A.SEQ_NO1, B.SEQ_NO) AS KEY, A.AMT AS LINE_AMT, B.AMT AS USE_AMT
          FROM (SELECT UPJANG_CODE, TASK_DATE, SEQ_NO1, SUM(PAY_AMT) AS AMT FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'LOCKER')
                 GROUP BY 1, 2, 3) A
          FULL JOIN (SELECT UPJANG_CODE, SALE_DATE, SEQ_NO, SUM(PAY_AMT) AS AMT FROM HA030MS
                      WHERE POS_NO = '01' AND UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) GROUP BY 1, 2, 3) B
            ON (A.UPJANG_CODE, A.TASK_DATE, A.SEQ_NO1) = (B.UPJANG_CODE, B.SALE_DATE, B.SEQ_NO)
        UNION ALL
        SELECT 'voucher', COALESCE(A.UPJANG_CODE, B.UPJANG_CODE) || ' ' || COALESCE(A.TASK_DATE, B.SALE_DATE)
               || ' ' || COALESCE(A.SEQ_NO1, B.PAY_SEQ), A.AMT, B.AMT
          FROM (SELECT UPJANG_CODE, TASK_DATE, SEQ_NO1, SUM(PAY_AMT) AS AMT FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'VOUCHER')
                 GROUP BY 1, 2, 3) A
          FULL JOIN (SELECT UPJANG_CODE, SALE_DATE, PAY_SEQ, SUM(PAY_AMT) AS AMT FROM KD030MS
                      WHERE POS_NO = '01' AND UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) GROUP BY 1, 2, 3) B
            ON (A.UPJANG_CODE, A.TASK_DATE, A.SEQ_NO1) = (B.UPJANG_CODE, B.SALE_DATE, B.PAY_SEQ)
        UNION ALL
        -- prepaid: the account's lines of a date are the place's 430 lines of that date
        -- naming it (an account used at another place is read with that place)
        SELECT 'prepaid', A.REFERENCE || ' ' || A.TASK_DATE, A.AMT,
               (SELECT SUM(D.DEAL_AMT) FROM VG090DT D WHERE D.ID_CODE = A.REFERENCE AND D.DEAL_DATE = A.TASK_DATE)
          FROM (SELECT REFERENCE, TASK_DATE, SUM(PAY_AMT) AS AMT FROM DC030MS
                 WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'PREPAID') AND (REFERENCE, TASK_DATE) IN
                       (SELECT REFERENCE, TASK_DATE FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'PREPAID'))
                 GROUP BY 1, 2) A
        UNION ALL
        -- and a live locker line's locker is charged on its date for what the lines paid
        -- (from the date read on: the demo's older lines were written as facts)
        SELECT 'locker', A.REFERENCE || ' ' || A.TASK_DATE || ' charge', A.AMT,
               (SELECT SUM(H.SALE_AMT) FROM HA090MS H
                 WHERE H.SALE_DATE = A.TASK_DATE AND H.LOCKER_NO || '-' || H.LOCKER_SEQ = A.REFERENCE)
          FROM (SELECT REFERENCE, TASK_DATE, SUM(PAY_AMT) AS AMT FROM PAYS
                 WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'LOCKER') AND TASK_DATE >= COALESCE(ASINCE, '')
                 GROUP BY 1, 2 HAVING SUM(PAY_AMT) <> 0) A
        UNION ALL
        -- and a live prepaid line names a prepaid company under contract on its date
        SELECT 'prepaid', A.REFERENCE || ' ' || A.TASK_DATE || ' no account under contract', A.AMT, NULL
          FROM (SELECT REFERENCE, TASK_DATE, SUM(PAY_AMT) AS AMT FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'PREPAID')
                 GROUP BY 1, 2 HAVING SUM(PAY_AMT) <> 0) A
         WHERE NOT EXISTS (SELECT 1 FROM KB010MS K JOIN BB010MS B ON B.MEMBER_NO = K.MEMBER_NO
                            WHERE K.MEMBER_NO = A.REFERENCE AND A.TASK_DATE BETWEEN K.DATE_FROM AND K.DATE_TO)
        UNION ALL
        SELECT 'refund', COALESCE(A.K, B.K), A.AMT, B.AMT
          FROM (SELECT UPJANG_CODE || ' ' || RSV_NO || '-' || MANAGE_NO || ' ' || TASK_DATE AS K, -SUM(PAY_AMT) AS AMT
                  FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'REQUEST') GROUP BY 1
                 -- a request withdrawn: its line deleted, the request cancelled
                 HAVING SUM(PAY_AMT) <> 0) A
          FULL JOIN (SELECT UPJANG_CODE || ' ' || RSV_NO || '-' || MANAGE_NO || ' ' || TASK_DATE AS K,
                            SUM(REFUND_AMT) AS AMT
                       FROM DC031MS WHERE CANCEL_YN = 'N' AND UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS)
                      GROUP BY 1) B
            ON A.K = B.K
        UNION ALL
        -- outlet: a package sale posted to the room and the outlet's side of it (IA020MS,
        -- POS 99, pay code 130), by stay, date and outlet
        SELECT 'outlet', COALESCE(A.K, B.K), A.AMT, B.AMT
          FROM (SELECT UPJANG_CODE || ' ' || BILL_NO || ' ' || TASK_DATE || ' ' || RAISE_UPJANG_CODE AS K,
                       SUM(DEFERED_AMT) AS AMT
                  FROM DC040MS WHERE POS_NO = '99' AND (APLACE IS NULL OR UPJANG_CODE = APLACE) GROUP BY 1) A
          FULL JOIN (SELECT HOTEL_UPJANG_CODE || ' ' || BILL_NO || ' ' || SALE_DATE || ' ' || UPJANG_CODE AS K,
                            SUM(SALE_AMT) AS AMT
                       FROM IA020MS WHERE POS_NO = '99' AND PAY_CODE = '130'
                        AND HOTEL_UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) GROUP BY 1) B
            ON A.K = B.K
        UNION ALL
        -- card: a sale per card line, a cancellation per reversal of one, by pay sequence
        SELECT 'card', COALESCE(A.UPJANG_CODE, B.UPJANG_CODE) || ' ' || COALESCE(A.TASK_DATE, B.SALE_DATE) || ' '
               || COALESCE(A.SEQ_NO1, B.PAY_SEQ) || ' ' || COALESCE(A.SALE_YN, B.SALE_YN), A.AMT, B.AMT
          FROM (SELECT UPJANG_CODE, TASK_DATE, SEQ_NO1, CASE OWN_YN WHEN 'Y' THEN 'Y' ELSE 'N' END AS SALE_YN,
                       SUM(PAY_AMT) AS AMT
                  FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'CARD')
                 GROUP BY 1, 2, 3, 4) A
          FULL JOIN (SELECT UPJANG_CODE, SALE_DATE, PAY_SEQ, SALE_YN, SUM(SALE_AMT) AS AMT FROM IA030MS
                      WHERE POS_NO = '01' AND UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) GROUP BY 1, 2, 3, 4) B
            ON (A.UPJANG_CODE, A.TASK_DATE, A.SEQ_NO1, A.SALE_YN) = (B.UPJANG_CODE, B.SALE_DATE, B.PAY_SEQ, B.SALE_YN)
       ) X
 WHERE X.LINE_AMT IS DISTINCT FROM X.USE_AMT
UNION ALL
SELECT 'prepaid', P.REFERENCE, 'no such account'
  FROM (SELECT DISTINCT REFERENCE FROM PAYS WHERE PAY_CODE IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'PREPAID')) P
 WHERE NOT EXISTS (SELECT 1 FROM VG090MS V WHERE V.ID_CODE = P.REFERENCE)
UNION ALL
-- refund requests within the deposits the stay took (the requests' own lines are not
-- deposits taken)
SELECT 'refund', R.UPJANG_CODE || ' ' || R.RSV_NO || '-' || R.MANAGE_NO,
       'requests ' || R.AMT || ', deposits ' || COALESCE(D.AMT, 0)
  FROM (SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, SUM(REFUND_AMT) AS AMT FROM DC031MS
         WHERE CANCEL_YN = 'N' AND UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) GROUP BY 1, 2, 3) R
  LEFT JOIN (SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, SUM(PAY_AMT) AS AMT FROM PAYS
              WHERE RAISE_GUBUN IN ('20', '21') AND ITEM_STAT IN ('N', 'XR')
                AND PAY_CODE NOT IN (SELECT PAY_CODE FROM DZM000_MEANS WHERE BACKING = 'REQUEST')
              GROUP BY 1, 2, 3) D
    ON (D.UPJANG_CODE, D.RSV_NO, D.MANAGE_NO) = (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO)
 WHERE R.AMT > COALESCE(D.AMT, 0)
UNION ALL
-- cash receipts within the cash
SELECT 'cash', S.UPJANG_CODE || ' ' || S.RSV_NO || '-' || S.MANAGE_NO,
       'open cash ' || FN_DZM000_CASH_OPEN(S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, S.ROOM_NO)
  FROM DA010MS S
 WHERE (APLACE IS NULL OR S.UPJANG_CODE = APLACE)
   AND EXISTS (SELECT 1 FROM IA035MS C WHERE C.UPJANG_CODE = S.UPJANG_CODE AND C.TRACK_TWO = S.RSV_NO
                  AND C.BILL_NO = S.ROOM_NO AND C.SALE_YN = 'Y')
   AND FN_DZM000_CASH_OPEN(S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, S.ROOM_NO) < 0
UNION ALL
-- night: an automatic room charge is its night's rate
SELECT 'night', C.UPJANG_CODE || ' ' || C.RSV_NO || '-' || C.MANAGE_NO || ' ' || C.TASK_DATE,
       'posted ' || C.SALE_AMT || ', rate ' || COALESCE(R.UNIT_AMT::TEXT, 'none')
  FROM DC020MS C
  LEFT JOIN DA030MS R
    ON (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.USE_DATE) = (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE)
 WHERE (APLACE IS NULL OR C.UPJANG_CODE = APLACE) AND C.AUTO_RAISE_YN = 'Y' AND C.OWN_YN = 'Y'
   AND C.TASK_DATE >= COALESCE(ASINCE, '')
   AND (C.MENU_CODE IS DISTINCT FROM 'D1001' OR C.SALE_AMT IS DISTINCT FROM R.UNIT_AMT)
   -- the day close's charge of a call is automatic too, beside the call it charges
   AND NOT (C.MENU_CODE = 'D1002'
            AND EXISTS (SELECT 1 FROM DF021MS F
                         WHERE (F.CHARGE_UPJANG_CODE, F.RSV_NO, F.MANAGE_NO, F.TASK_DATE, F.SEQ_NO)
                               = (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE, C.SEQ_NO)))
UNION ALL
-- night: a night whose posting is recorded has every stay in house with a rate posted
SELECT 'night', S.UPJANG_CODE || ' ' || S.RSV_NO || '-' || S.MANAGE_NO || ' ' || R.USE_DATE,
       'rate ' || R.UNIT_AMT || ', not posted'
  FROM DE010MS E
  JOIN DA030MS R ON R.UPJANG_CODE = E.UPJANG_CODE AND R.USE_DATE = E.TASK_DATE
  JOIN DA010MS S ON (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO) = (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO)
 WHERE (APLACE IS NULL OR E.UPJANG_CODE = APLACE) AND E.NA_1_SW = 'Y' AND E.TASK_DATE >= COALESCE(ASINCE, '')
   AND S.CHECKIN_DATE <= E.TASK_DATE AND S.OUT_YN <> 'C'
   AND (S.OUT_YN = 'N' OR S.CHECKOUT_DATE > E.TASK_DATE)
   AND NOT EXISTS (SELECT 1 FROM DC020MS C
                    WHERE (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE) = (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO,
                                                                                 E.TASK_DATE)
                      AND C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y')
UNION ALL
-- rate: a night's rate is a night the stay spends in the house, and only a free coupon
-- replaces it. The nights read are those from the date read on, the week before it when
-- their rate is not the room charge the night posted, and every night of a stay in the house from the
-- date read on (read by the stay's key, wherever the night lies). An early check-out
-- leaves the nights it gave up, which its reversal gives back: they stand while that
-- check-out is the stay's last move and the night is before the departure it replaced.
SELECT 'rate', R.UPJANG_CODE || ' ' || R.RSV_NO || '-' || R.MANAGE_NO || ' ' || R.USE_DATE,
       CASE WHEN S.OUT_YN = 'C' THEN 'rate of a cancelled stay'
            WHEN R.USE_DATE < S.CHECKIN_DATE THEN 'rate before the arrival ' || S.CHECKIN_DATE
            WHEN S.OUT_YN = 'Y' AND R.USE_DATE >= S.CHECKOUT_DATE AND NOT H.LEFT_BY_CHECKOUT
                 THEN 'rate after the departure ' || S.CHECKOUT_DATE
            WHEN H.REWRITTEN THEN 'past night rewritten at ' || R.UNIT_AMT
            ELSE 'coupon ' || R.COUPON_NO || ' of kind ' || COALESCE(FN_DAH140_KIND(R.COUPON_NO), 'none') END
  FROM (SELECT N.UPJANG_CODE, N.RSV_NO, N.MANAGE_NO, N.USE_DATE FROM DA030MS N
         WHERE (APLACE IS NULL OR N.UPJANG_CODE = APLACE)
           AND (N.USE_DATE >= COALESCE(ASINCE, '')
                OR (N.USE_DATE >= to_char(to_date(ASINCE, 'YYYYMMDD') - 7, 'YYYYMMDD')
                    AND EXISTS (SELECT 1 FROM DC020MS C
                                 WHERE (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE)
                                       = (N.UPJANG_CODE, N.RSV_NO, N.MANAGE_NO, N.USE_DATE)
                                   AND C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y' AND C.OWN_YN = 'Y'
                                   AND C.SALE_AMT IS DISTINCT FROM N.UNIT_AMT)))
        UNION
        SELECT N.UPJANG_CODE, N.RSV_NO, N.MANAGE_NO, N.USE_DATE
          FROM DA010MS T
          JOIN DA030MS N ON (N.UPJANG_CODE, N.RSV_NO, N.MANAGE_NO) = (T.UPJANG_CODE, T.RSV_NO, T.MANAGE_NO)
         WHERE (APLACE IS NULL OR T.UPJANG_CODE = APLACE) AND ASINCE IS NOT NULL
           AND (T.OUT_YN = 'N' OR T.CHECKOUT_DATE >= ASINCE OR T.CHECKIN_DATE >= ASINCE)) K
  JOIN DA030MS R ON (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.USE_DATE) = (K.UPJANG_CODE, K.RSV_NO, K.MANAGE_NO, K.USE_DATE)
  JOIN DA010MS S ON (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO) = (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO)
 CROSS JOIN LATERAL
       (SELECT COALESCE((SELECT L.WORK_GUBUN = 'O' AND L.TASK_DATE = S.CHECKOUT_DATE
                                AND R.USE_DATE < L.BEFORE_CHECKOUT_DATE
                           FROM DC012MH L
                          WHERE (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO) = (S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO)
                          ORDER BY L.SEQ_NO DESC LIMIT 1), FALSE) AS LEFT_BY_CHECKOUT,
               R.USE_DATE < COALESCE(ASINCE, '')
               AND EXISTS (SELECT 1 FROM DC020MS C
                            WHERE (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE)
                                  = (R.UPJANG_CODE, R.RSV_NO, R.MANAGE_NO, R.USE_DATE)
                              AND C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y' AND C.OWN_YN = 'Y'
                              AND C.SALE_AMT IS DISTINCT FROM R.UNIT_AMT) AS REWRITTEN) H
 WHERE S.OUT_YN = 'C' OR R.USE_DATE < S.CHECKIN_DATE
    OR (S.OUT_YN = 'Y' AND R.USE_DATE >= S.CHECKOUT_DATE AND NOT H.LEFT_BY_CHECKOUT)
    OR H.REWRITTEN
    OR (NULLIF(TRIM(R.COUPON_NO), '') IS NOT NULL AND FN_DAH140_KIND(R.COUPON_NO) IS DISTINCT FROM 'F')
UNION ALL
-- transfer-day, sales-day: the sums sent are the date's lines
SELECT X.KIND, X.KEY, 'sent ' || COALESCE(X.SENT::TEXT, 'none') || ', lines ' || COALESCE(X.LINES::TEXT, 'none')
  FROM (SELECT 'transfer-day' AS KIND, E.UPJANG_CODE || ' ' || E.SALE_DATE AS KEY,
               (SELECT SUM(CASE K.ACCT_GUBUN WHEN '1' THEN K.AMT ELSE -K.AMT END) FROM KE020MS K
                 WHERE K.SALE_DATE = E.SALE_DATE AND K.UPJANG_CODE = E.UPJANG_CODE) AS SENT,
               (SELECT COALESCE(SUM(L.AMT) FILTER (WHERE L.T <> 'DC040MS'), 0) FROM LINES L
                 WHERE L.UPJANG_CODE = E.UPJANG_CODE AND L.TASK_DATE = E.SALE_DATE) AS LINES
          FROM (SELECT DISTINCT SALE_DATE, UPJANG_CODE FROM KE020MS
                 WHERE UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) AND SALE_DATE >= COALESCE(ASINCE, '')) E
        UNION ALL
        SELECT 'sales-day', E.UPJANG_CODE || ' ' || E.TASK_DATE,
               (SELECT SUM(D.SALE_AMT) FROM DE050MS D WHERE D.TASK_DATE = E.TASK_DATE AND D.UPJANG_CODE = E.UPJANG_CODE),
               (SELECT COALESCE(SUM(L.AMT), 0) FROM LINES L
                 WHERE L.T = 'DC020MS' AND L.UPJANG_CODE = E.UPJANG_CODE AND L.TASK_DATE = E.TASK_DATE)
          FROM (SELECT DISTINCT TASK_DATE, UPJANG_CODE FROM DE050MS
                 WHERE UPJANG_CODE IN (SELECT UPJANG_CODE FROM KEYS) AND TASK_DATE >= COALESCE(ASINCE, '')) E) X
 WHERE X.SENT IS DISTINCT FROM X.LINES
UNION ALL
-- bound
SELECT 'bound', L.T || ' ' || L.UPJANG_CODE || ' ' || L.RSV_NO || '-' || L.MANAGE_NO || ' ' || L.TASK_DATE || ' '
       || L.SEQ_NO, 'amount ' || L.AMT || ', state ' || L.ITEM_STAT || COALESCE(', pay code ' || L.PAY_CODE, '')
  FROM LINES L
 WHERE ABS(L.AMT) > 9999999999 OR L.SEQ_NO > 9999
    OR (L.OWN_YN = 'Y' AND L.ITEM_STAT = 'N' AND L.T <> 'DC030MS' AND L.AMT <= 0
        AND NOT (L.T = 'DC020MS' AND L.AMT = 0 AND EXISTS (SELECT 1 FROM DC020MS C
                  WHERE (C.UPJANG_CODE, C.RSV_NO, C.MANAGE_NO, C.TASK_DATE, C.SEQ_NO)
                        = (L.UPJANG_CODE, L.RSV_NO, L.MANAGE_NO, L.TASK_DATE, L.SEQ_NO) AND C.AUTO_RAISE_YN = 'Y')))
    OR (L.OWN_YN = 'Y' AND L.ITEM_STAT = 'N' AND L.T = 'DC030MS' AND L.RAISE_GUBUN <> '11'
        AND (L.AMT < 0) = (SELECT M.SIGN < 0 FROM DZM000_MEANS M WHERE M.PAY_CODE = L.PAY_CODE))
UNION ALL
-- a stay that gave back by a refund more than the means that fund it paid (a stay with
-- refunds of the date read on): every refund of the payment means, none left out
SELECT 'bound', 'DC030MS ' || S.UPJANG_CODE || ' ' || S.RSV_NO || '-' || S.MANAGE_NO,
       'refund ' || R.PAY_CODE || ' beyond its means by '
       || -FN_DZM000_REFUND_ROOM(S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, R.PAY_CODE)
  FROM (SELECT DISTINCT P.UPJANG_CODE, P.RSV_NO, P.MANAGE_NO FROM PAYS P JOIN DZM000_MEANS M ON M.PAY_CODE = P.PAY_CODE
         WHERE P.ITEM_STAT = 'N' AND M.SIGN < 0 AND P.TASK_DATE >= COALESCE(ASINCE, '')) S,
       DZM000_MEANS R
 WHERE R.SIGN < 0 AND FN_DZM000_REFUND_ROOM(S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, R.PAY_CODE) < 0
UNION ALL
SELECT 'bound', 'DA030MS ' || R.UPJANG_CODE || ' ' || R.RSV_NO || '-' || R.MANAGE_NO || ' ' || R.USE_DATE,
       'rate ' || R.UNIT_AMT || ', list ' || R.STANDARD_AMT || ', discount ' || R.HALIN_RATE
  FROM DA030MS R
 WHERE (APLACE IS NULL OR R.UPJANG_CODE = APLACE)
   AND (R.UNIT_AMT < 0 OR R.UNIT_AMT > 9999999999 OR R.STANDARD_AMT < 0 OR R.FNB_AMT < 0
        OR R.HALIN_RATE < 0 OR R.HALIN_RATE > 100)
UNION ALL
SELECT 'bound', 'KD010MS ' || K.PUB_NO, 'used ' || K.USE_AMT || ' of ' || K.PUB_AMT
  FROM KD010MS K
 WHERE K.USE_AMT < 0 OR K.USE_AMT > K.PUB_AMT
UNION ALL
SELECT 'bound', 'VG090MS ' || V.ID_CODE, 'balance ' || SUM(V.BAL_AMOUNT)
  FROM VG090MS V JOIN KB010MS B ON B.MEMBER_NO = V.ID_CODE AND B.CHECK_BALANCE = 'Y'
 GROUP BY V.ID_CODE
HAVING SUM(V.BAL_AMOUNT) < 0
UNION ALL
-- detail, card, coupon, day, stock, counter, bill, due (tests/db/audit_rules.sql)
SELECT * FROM test_books_audit_tables(APLACE, ASINCE)
$$;
