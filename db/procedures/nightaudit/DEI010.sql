-- The night audit's start and room-charge posting. These are the audit's own steps, so
-- they run while the audit's lock is set. Each takes the audit's own lock of the business
-- place first (FN_DEI010_LOCK), before any row, so two workstations auditing one place
-- take turns: the second waits for the first to end and then finds its flags.

-- The audit's lock of a business place, to the end of the caller's transaction, and the
-- operator's right to the posting program: the refusal, or NULL.
CREATE OR REPLACE FUNCTION FN_DEI010_LOCK(AUPJANG_CODE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(44, hashtext(concat_ws('|', 'DEI010', AUPJANG_CODE)));
    RETURN FN_ZZ_OPERATOR_RIGHT('DEI010');
END;
$$;

-- The audit's lock (FN_DEI010_LOCK), then the place's row, held to the end of the
-- transaction, whose business date must still be the date the caller works on: the
-- refusal, or NULL.
CREATE OR REPLACE FUNCTION FN_DEI010_DATE(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    V_REFUSAL   TEXT;
    V_TASK_DATE TEXT;
BEGIN
    V_REFUSAL := FN_DEI010_LOCK(AUPJANG_CODE);
    IF V_REFUSAL IS NOT NULL THEN
        RETURN V_REFUSAL;
    END IF;
    SELECT P.TASK_DATE INTO V_TASK_DATE FROM DZ010MS P WHERE P.UPJANG_CODE = FN_DEI010_DATE.AUPJANG_CODE FOR UPDATE;
    IF NOT FOUND THEN
        RETURN '영업장 정보가 없습니다.';
    END IF;
    IF ATASK_DATE IS DISTINCT FROM V_TASK_DATE THEN
        RETURN '영업일자가 변경되었습니다. 다시 조회하십시요.';
    END IF;
    RETURN NULL;
END;
$$;

-- The rooms of the place whose inventory hold (DA070MS) or received defect (DG030MS, state
-- '1') ends on the date, as the night's start lists them to its auditor (', ' between
-- rooms in their order), or NULL: the screen asks with these lists and PR_DEI010_12 takes
-- only the same.
CREATE OR REPLACE FUNCTION FN_DEI010_ENDING_HOLDS(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT STRING_AGG(DISTINCT H.ROOM_NO, ', ' ORDER BY H.ROOM_NO) FROM DA070MS H
     WHERE H.UPJANG_CODE = AUPJANG_CODE AND H.TASK_DATE > ' ' AND H.DATE_TO = ATASK_DATE AND H.CANCEL_YN = 'N'
$$;
CREATE OR REPLACE FUNCTION FN_DEI010_ENDING_DEFECTS(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT STRING_AGG(DISTINCT G.ROOM_NO, ', ' ORDER BY G.ROOM_NO)
      FROM DG030MS G JOIN DZ020MS R ON R.ROOM_NO = G.ROOM_NO AND R.UPJANG_CODE = AUPJANG_CODE
     WHERE G.TASK_DATE > ' ' AND G.DATE_TO = ATASK_DATE AND G.BROKEN_STATE = '1'
$$;

-- The departures of the date at the place whose folio does not balance, by the balance the
-- check-out reads: the charges (DC020MS) with the room-deferred sums (DC040MS), the payments
-- (DC030MS), and the balance.
CREATE OR REPLACE FUNCTION FN_DEI010_UNBALANCED(AUPJANG_CODE TEXT, ATASK_DATE TEXT)
RETURNS TABLE (RSV_NO TEXT, MANAGE_NO NUMERIC, CHARGE NUMERIC, IPGUM NUMERIC, BALANCE NUMERIC)
LANGUAGE sql STABLE AS $$
    SELECT CAST(A.RSV_NO AS TEXT), CAST(A.MANAGE_NO AS NUMERIC),
           (SELECT NVL(SUM(CAST(C.SALE_AMT AS NUMERIC)), 0) FROM DC020MS C
             WHERE C.UPJANG_CODE = A.UPJANG_CODE AND C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO)
         + (SELECT NVL(SUM(CAST(D.DEFERED_AMT AS NUMERIC)), 0) FROM DC040MS D
             WHERE D.UPJANG_CODE = A.UPJANG_CODE AND D.RSV_NO = A.RSV_NO AND D.MANAGE_NO = A.MANAGE_NO),
           (SELECT NVL(SUM(CAST(P.PAY_AMT AS NUMERIC)), 0) FROM DC030MS P
             WHERE P.UPJANG_CODE = A.UPJANG_CODE AND P.RSV_NO = A.RSV_NO AND P.MANAGE_NO = A.MANAGE_NO),
           CAST(B.BALANCE AS NUMERIC)
      FROM DA010MS A, LATERAL (SELECT FN_DCI010_BALANCE(A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO) AS BALANCE) B
     WHERE A.UPJANG_CODE = FN_DEI010_UNBALANCED.AUPJANG_CODE AND A.CHECKOUT_DATE = ATASK_DATE
       AND A.OUT_YN = 'Y' AND B.BALANCE <> 0
$$;

-- The rooms of the place due out on the date and still in house (', ' between rooms in their
-- order), or NULL.
CREATE OR REPLACE FUNCTION FN_DEI010_DUE_OUTS(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
    SELECT STRING_AGG(DISTINCT A.ROOM_NO, ', ' ORDER BY A.ROOM_NO) FROM DA010MS A
     WHERE A.UPJANG_CODE = FN_DEI010_DUE_OUTS.AUPJANG_CODE AND A.CHECKOUT_DATE = ATASK_DATE AND A.OUT_YN = 'N'
$$;

-- The card payments of the date at the place (the lines of every means a card sale backs,
-- DZM000_MEANS: card and EasyCheck) less the card sales of the date (IA030MS),
-- each side in whole won: 0 when they agree.
CREATE OR REPLACE FUNCTION FN_DEI010_CARD_DIFF(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS NUMERIC
LANGUAGE sql STABLE AS $$
    SELECT TRUNC((SELECT NVL(SUM(CAST(P.PAY_AMT AS NUMERIC)), 0) FROM DC030MS P
                   WHERE P.UPJANG_CODE = FN_DEI010_CARD_DIFF.AUPJANG_CODE AND P.TASK_DATE = ATASK_DATE
                     AND P.PAY_CODE IN (SELECT M.PAY_CODE FROM DZM000_MEANS M WHERE M.BACKING = 'CARD')))
         - TRUNC((SELECT NVL(SUM(CAST(S.SALE_AMT AS NUMERIC)), 0) FROM IA030MS S
                   WHERE S.SALE_DATE = ATASK_DATE AND S.UPJANG_CODE = FN_DEI010_CARD_DIFF.AUPJANG_CODE))
$$;

-- The room-deferred sums of the date at the place (DC040MS) less what the outlets sent to
-- its rooms: other room outlets' deferred lines (JA010MS type '10') and the POS outlets' and
-- golf course's sales paid as room deferred ('130'), each side in whole won: 0 when they
-- agree.
CREATE OR REPLACE FUNCTION FN_DEI010_DEFERRED_DIFF(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS NUMERIC
LANGUAGE sql STABLE AS $$
    SELECT TRUNC((SELECT NVL(SUM(CAST(D.DEFERED_AMT AS NUMERIC)), 0) FROM DC040MS D
                   WHERE D.UPJANG_CODE = FN_DEI010_DEFERRED_DIFF.AUPJANG_CODE AND D.TASK_DATE = ATASK_DATE))
         - TRUNC((SELECT NVL(SUM(CAST(D.DEFERED_AMT AS NUMERIC)), 0) FROM DC040MS D, JA010MS J
                   WHERE D.UPJANG_CODE = FN_DEI010_DEFERRED_DIFF.AUPJANG_CODE AND D.TASK_DATE = ATASK_DATE
                     AND D.RAISE_UPJANG_CODE <> D.UPJANG_CODE
                     AND J.UPJANG_CODE = D.RAISE_UPJANG_CODE AND J.UPJANG_TYPE = '10')
               + (SELECT NVL(SUM(CAST(E.SALE_AMT AS NUMERIC)), 0) FROM IA020MS_ECMD E
                   WHERE E.SALE_DATE = ATASK_DATE AND E.PAY_CODE = '130'
                     AND E.HOTEL_UPJANG_CODE = FN_DEI010_DEFERRED_DIFF.AUPJANG_CODE)
               + (SELECT NVL(SUM(CAST(I.SALE_AMT AS NUMERIC)), 0) FROM IA020MS I
                   WHERE I.SALE_DATE = ATASK_DATE AND I.PAY_CODE = '130'
                     AND I.HOTEL_UPJANG_CODE = FN_DEI010_DEFERRED_DIFF.AUPJANG_CODE))
$$;

-- What stops the start mark of the date at the place after its flags, in the order the
-- screen checks it, as the screen says it (the screen asks the auditor to end tonight's holds
-- and defects and ends them in the same save before the mark): the refusal, or NULL.
CREATE OR REPLACE FUNCTION FN_DEI010_START_REFUSAL(AUPJANG_CODE TEXT, ATASK_DATE TEXT) RETURNS TEXT
LANGUAGE plpgsql STABLE AS $$
DECLARE
    V_ROOMS TEXT;
BEGIN
    IF FN_DEI010_ENDING_HOLDS(AUPJANG_CODE, ATASK_DATE) IS NOT NULL THEN
        RETURN E'금일 종료예정인 INVENTORY 객실중 해제가 이루어지지 않은 객실이 존재합니다.\r\r객실료를 발생할 수 없습니다.';
    END IF;
    IF FN_DEI010_ENDING_DEFECTS(AUPJANG_CODE, ATASK_DATE) IS NOT NULL THEN
        RETURN E'금일 종료예정인 ORDER 객실중 해제가 이루어지지 않은 객실이 존재합니다.\r\r객실료를 발생할 수 없습니다.';
    END IF;
    IF EXISTS (SELECT 1 FROM FN_DEI010_UNBALANCED(AUPJANG_CODE, ATASK_DATE)) THEN
        RETURN E'금일 퇴실객실중 밸런스가 ''0''이 아닌 객실이 존재합니다.\r\r객실료를 발생할 수 없습니다.';
    END IF;
    V_ROOMS := FN_DEI010_DUE_OUTS(AUPJANG_CODE, ATASK_DATE);
    IF V_ROOMS IS NOT NULL THEN
        RETURN E'아직 퇴실하지 않은 객실이 존재합니다.\r객실번호 : ' || V_ROOMS || E'\r\r객실료를 발생할 수 없습니다.';
    END IF;
    IF FN_DEI010_CARD_DIFF(AUPJANG_CODE, ATASK_DATE) <> 0 THEN
        RETURN E'신용카드 금액이 정확하지 않습니다.\r\r객실료를 발생할 수 없습니다.';
    END IF;
    IF FN_DEI010_DEFERRED_DIFF(AUPJANG_CODE, ATASK_DATE) <> 0 THEN
        RETURN E'객실 후불금액이 정확하지 않습니다.\r\r객실료를 발생할 수 없습니다.';
    END IF;
    RETURN NULL;
END;
$$;

-- The control record of a business date (DE010MS): AEDITSTATUS '2' records the start
-- mark, once the day passes the checks the screen makes before it (FN_DEI010_START_REFUSAL),
-- '1' that the room charges are posted, once every stay in house at the place (the posting
-- list) has its night posted by the posting. Each step checks the ones before it and that
-- the date is still the place's business date.
CREATE OR REPLACE FUNCTION PR_DEI010_11(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    AEDITSTATUS    TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_FLAGS     DE010MS%ROWTYPE;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI010_DATE(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ATASK_DATE AND CLOSE_YN = 'Y') THEN
        AERROR_MSG := '영업회계 마감이 완료되었습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_FLAGS FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF V_FLAGS.NA_END = 'Y' THEN
        AERROR_MSG := '호텔마감이 완료되었습니다.';
    ELSIF V_FLAGS.NA_2_SW = 'Y' THEN
        AERROR_MSG := '일마감작업이 완료되었습니다';
    ELSIF AEDITSTATUS = '2' THEN
        IF V_FLAGS.NA_START = 'Y' THEN
            AERROR_MSG := '마감작업이 이미 시작되었습니다.';
            RETURN;
        END IF;
        -- the day as the screen checks it before the mark, read under the place's row held
        -- above: every write that passed the night-audit lock has ended, and none passes it
        -- now. The screen ends tonight's holds and defects (PR_DEI010_12) in the same save.
        AERROR_MSG := FN_DEI010_START_REFUSAL(AUPJANG_CODE, ATASK_DATE);
        IF AERROR_MSG IS NOT NULL THEN
            RETURN;
        END IF;
        -- the date's control record is made by the start only: a refused step writes nothing
        INSERT INTO DE010MS (TASK_DATE, UPJANG_CODE, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (ATASK_DATE, AUPJANG_CODE, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP)
        ON CONFLICT DO NOTHING;
        UPDATE DE010MS SET NA_START = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
         WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
    ELSIF AEDITSTATUS = '1' THEN
        IF NVL(V_FLAGS.NA_START, 'N') <> 'Y' THEN
            AERROR_MSG := '마감작업 시작표시가 되어있지 않습니다.';
        ELSIF V_FLAGS.NA_1_SW = 'Y' THEN
            AERROR_MSG := E'객실료가 이미 발생되어있습니다.\r\r객실료를 발생할 수 없습니다.';
        -- the posting is recorded once every stay in house has its night posted: the
        -- house less the stays with a posted night of the date is empty. Each side is
        -- read once and the difference is taken by hashing or sorting, never by a join:
        -- the lines are most often written in this same transaction, after the table's
        -- statistics were taken, and a join planned on those would compare every stay
        -- with every line of the night
        ELSIF EXISTS (SELECT A.RSV_NO, A.MANAGE_NO FROM DA010MS A
                       WHERE A.UPJANG_CODE = AUPJANG_CODE AND A.OUT_YN = 'N' AND A.MANAGE_NO > 0
                      EXCEPT
                      SELECT C.RSV_NO, C.MANAGE_NO FROM DC020MS C
                       WHERE C.UPJANG_CODE = AUPJANG_CODE AND C.TASK_DATE = ATASK_DATE
                         AND C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y' AND C.ITEM_STAT = 'N') THEN
            AERROR_MSG := E'객실료가 발생되지 않은 객실이 존재합니다.\r\r객실료를 발생할 수 없습니다.';
        ELSE
            UPDATE DE010MS SET NA_1_SW = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
             WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
        END IF;
    ELSE
        AERROR_MSG := '작업구분이 올바르지 않습니다.';
    END IF;
END;
$$;

-- Before the start mark, what the start's checks stop at and the night auditor's own menu
-- cannot change: the inventory holds the front desk left unreleased (DA070MS) and the
-- defects of the place's rooms that housekeeping left received (DG030MS, state '1'), whose
-- period ends on the business date. Their period is over with the night, so the auditor,
-- shown their rooms and saying yes, ends them himself in the start mark's transaction: the
-- holds released, the defects closed as done, nothing else changed for the rooms, and the
-- records say who ended them and when. AHOLD_ROOMS and ADEFECT_ROOMS are the lists he was
-- shown (', ' between rooms in their order, as the start's checks list them; empty: none);
-- a list that no longer matches the house (one entered or ended since) is refused and
-- nothing is written, and so is a night whose start is marked.
CREATE OR REPLACE FUNCTION PR_DEI010_12(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AHOLD_ROOMS    TEXT,
    ADEFECT_ROOMS  TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, AUPJANG_CODE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI010_DATE(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF EXISTS (SELECT 1 FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE
                                       AND 'Y' IN (NA_START, NA_1_SW, NA_2_SW, NA_END)) THEN
        AERROR_MSG := '마감작업이 이미 시작되었습니다.';
        RETURN;
    END IF;
    -- tonight's holds and defects, locked for the rest of the save, as the checks list them
    PERFORM 1 FROM DA070MS
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE > ' ' AND DATE_TO = ATASK_DATE AND CANCEL_YN = 'N'
       FOR UPDATE;
    PERFORM 1 FROM DG030MS G JOIN DZ020MS R ON R.ROOM_NO = G.ROOM_NO AND R.UPJANG_CODE = AUPJANG_CODE
     WHERE G.TASK_DATE > ' ' AND G.DATE_TO = ATASK_DATE AND G.BROKEN_STATE = '1'
       FOR UPDATE OF G;
    IF COALESCE(AHOLD_ROOMS, '') <> COALESCE(FN_DEI010_ENDING_HOLDS(AUPJANG_CODE, ATASK_DATE), '') THEN
        AERROR_MSG := E'금일 종료예정인 INVENTORY 객실이 변경되었습니다.\r\r다시 확인하여 주십시요.';
        RETURN;
    END IF;
    IF COALESCE(ADEFECT_ROOMS, '') <> COALESCE(FN_DEI010_ENDING_DEFECTS(AUPJANG_CODE, ATASK_DATE), '') THEN
        AERROR_MSG := E'금일 종료예정인 ORDER 객실이 변경되었습니다.\r\r다시 확인하여 주십시요.';
        RETURN;
    END IF;
    UPDATE DA070MS
       SET CANCEL_YN = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND TASK_DATE > ' ' AND DATE_TO = ATASK_DATE AND CANCEL_YN = 'N';
    UPDATE DG030MS G
       SET BROKEN_STATE = '3', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
      FROM DZ020MS R
     WHERE R.ROOM_NO = G.ROOM_NO AND R.UPJANG_CODE = AUPJANG_CODE
       AND G.TASK_DATE > ' ' AND G.DATE_TO = ATASK_DATE AND G.BROKEN_STATE = '1';
END;
$$;

-- The room charges of the business date for a list of in-house registrations (the
-- posting list of the screen, in its order): one charge line 'D1001' per stay of the
-- night's rate (DA030MS) with its net and VAT parts (none for a stay without tax). Every
-- stay is checked before any line is written, in the list's order, each check as the
-- stay's turn would meet it: the management number, the start mark and the posting not
-- yet recorded, the stay in house, then the night's rate. The first stay refused gives
-- its reason and its place in the list (AERROR_ROW, from 1) and nothing is written. A
-- night already posted is left as it is, so a posting run again after a failure charges
-- each stay once, and such a stay needs no rate; a stay named twice is charged once. The
-- line is the posting's own, an automatic one (AUTO_RAISE_YN 'Y'), so the test for a
-- night already posted holds for every caller. One statement reads each stay once, finds
-- the first refusal and, without one, writes the lines, each stay's line number drawn
-- under the lock every writer of its folio takes.
CREATE OR REPLACE FUNCTION PR_DEI010_02(
    AUPJANG_CODE    TEXT,
    ATASK_DATE      TEXT,
    ARSV_NOS        TEXT,
    AMANAGE_NOS     TEXT,
    ADONG_GUBUN     TEXT,
    AREMARKS        TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    OUT AERROR_MSG  TEXT,
    OUT AERROR_ROW  INTEGER)
LANGUAGE plpgsql AS $$
DECLARE
    ARSV_NOS TEXT[] := FN_ARG_LIST($3, '예약번호');
    AMANAGE_NOS TEXT[] := FN_ARG_LIST($4, '관리번호');
    V_FLAGS  DE010MS%ROWTYPE;
    V_FIRST  TEXT;
BEGIN
    PERFORM FN_ARG_TEXT(AREMARKS, '비고', '200');
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT FN_DZ021MS_DONG_OK(ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    IF GREATEST(CARDINALITY(ARSV_NOS), CARDINALITY(AMANAGE_NOS)) IS NULL
       OR GREATEST(CARDINALITY(ARSV_NOS), CARDINALITY(AMANAGE_NOS)) = 0 THEN
        RETURN;
    END IF;
    -- the refusals of the whole posting arise at the first stay; the night posted is the
    -- place's business date, read under its row, never a date the caller names
    AERROR_ROW := 1;
    AERROR_MSG := FN_DEI010_DATE(AUPJANG_CODE, ATASK_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    -- the date's sales have gone to accounting: no line is written into it
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ATASK_DATE AND CLOSE_YN = 'Y') THEN
        AERROR_MSG := '영업회계 마감이 완료되었습니다.';
        RETURN;
    END IF;
    V_FIRST := AMANAGE_NOS[1];
    IF V_FIRST IS NULL OR V_FIRST !~ '^[0-9]{1,3}$' THEN
        AERROR_MSG := '관리번호가 올바르지 않습니다.';
        RETURN;
    END IF;
    SELECT * INTO V_FLAGS FROM DE010MS WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE FOR SHARE;
    IF NVL(V_FLAGS.NA_START, 'N') <> 'Y' THEN
        AERROR_MSG := '마감작업 시작표시가 되어있지 않습니다.';
        RETURN;
    END IF;
    IF V_FLAGS.NA_1_SW = 'Y' THEN
        AERROR_MSG := E'객실료가 이미 발생되어있습니다.\r\r객실료를 발생할 수 없습니다.';
        RETURN;
    END IF;
    -- the stays in house of the list, locked as every writer of a stay's folio or rates
    -- locks it and in the key order the transfers take two in: a change in flight on a
    -- stay (its rate, a charge) ends before its night is posted, and one that comes
    -- after waits for the posting. Each stay locked takes at once the line-number lock
    -- every writer of a folio takes before reading it, in the same order; a stay of the
    -- list not in house needs none, as its refusal writes nothing. One statement, before
    -- the one that reads the folios, so that one sees what a writer it waited for wrote.
    EXECUTE $Q$
    SELECT pg_advisory_xact_lock(42, hashtext(concat_ws('|', 'DC020MS', $1, S.RSV_NO, CAST(S.MANAGE_NO AS TEXT), $4)))
      FROM (SELECT A.RSV_NO, A.MANAGE_NO FROM DA010MS A
             WHERE A.UPJANG_CODE = $1 AND A.OUT_YN = 'N'
               AND (A.RSV_NO, A.MANAGE_NO) IN (SELECT L.R, CASE WHEN L.M ~ '^[0-9]{1,3}$'
                                                                THEN CAST(L.M AS NUMERIC) END
                                                 FROM UNNEST($2::TEXT[], $3::TEXT[]) AS L (R, M))
             ORDER BY A.RSV_NO, CAST(A.MANAGE_NO AS TEXT)
               FOR UPDATE OF A) S
    $Q$ USING AUPJANG_CODE, ARSV_NOS, AMANAGE_NOS, ATASK_DATE;
    -- each stay read once: the first refused gives the answer, and without one the lines
    -- are written (a stay named twice once, a night already posted not again). The list is
    -- read against the place's house, the night's rates and the date's lines, each read
    -- once by its own index, so the work grows with the house and the day, not with the
    -- history. The statement is planned for the list it is given ($1 the place, $2 the
    -- date, $3 and $4 the list, $5-$8 the line's own values): a night's house is joined
    -- whole and a short list's stays are found by their keys, where one plan kept for
    -- every list would read a night's house a stay at a time.
    AERROR_ROW := NULL;
    EXECUTE $Q$
    WITH L AS MATERIALIZED (
        SELECT L.N, L.M, A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TAX_YN,
               R.RSV_NO AS RATE_RSV_NO, R.MENU_ITEM1, R.MENU_ITEM2, R.MENU_ITEM3, R.MENU_ITEM4, R.MENU_ITEM5,
               R.UNIT_AMT, R.HALIN_RATE,
               COALESCE(C.POSTED, FALSE) AS POSTED, COALESCE(C.SEQ_NO, 0) + 1 AS SEQ_NO
          FROM UNNEST($3::TEXT[], $4::TEXT[]) WITH ORDINALITY AS L (R, M, N)
          -- the stays in house
          LEFT JOIN DA010MS A
            ON A.UPJANG_CODE = $1 AND A.OUT_YN = 'N' AND A.RSV_NO = L.R
           AND A.MANAGE_NO = CASE WHEN L.M ~ '^[0-9]{1,3}$' THEN CAST(L.M AS NUMERIC) END
          -- the night's rates
          LEFT JOIN DA030MS R
            ON R.UPJANG_CODE = $1 AND R.USE_DATE = $2 AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO
          -- each stay's lines of the date: the night already posted, the last line number
          LEFT JOIN (SELECT C.RSV_NO, C.MANAGE_NO, MAX(C.SEQ_NO) AS SEQ_NO,
                            BOOL_OR(C.MENU_CODE = 'D1001' AND C.AUTO_RAISE_YN = 'Y' AND C.ITEM_STAT = 'N') AS POSTED
                       FROM DC020MS C
                      WHERE C.UPJANG_CODE = $1 AND C.TASK_DATE = $2
                      GROUP BY C.RSV_NO, C.MANAGE_NO) C
            ON C.RSV_NO = A.RSV_NO AND C.MANAGE_NO = A.MANAGE_NO),
    REFUSED AS (
        SELECT L.N,
               CASE WHEN L.M IS NULL OR L.M !~ '^[0-9]{1,3}$' THEN '관리번호가 올바르지 않습니다.'
                    WHEN L.RSV_NO IS NULL THEN '투숙중인 객실이 아닙니다.'
                    WHEN NOT L.POSTED AND L.SEQ_NO > 99999 THEN '채번 범위 초과'
                    ELSE SUBSTR($2, 1, 4) || '-' || SUBSTR($2, 5, 2) || '-' || SUBSTR($2, 7, 2)
                         || ' 객실요금이 없습니다.' END AS MSG
          FROM L
         -- a management number that is no number finds no stay
         WHERE L.RSV_NO IS NULL OR (NOT L.POSTED AND (L.RATE_RSV_NO IS NULL OR L.SEQ_NO > 99999))
         ORDER BY L.N
         LIMIT 1),
    POSTED AS (
        INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE,
                             MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5,
                             UNIT_AMT, MENU_CNT, HALIN_RATE, SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT,
                             AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        SELECT S.UPJANG_CODE, S.RSV_NO, S.MANAGE_NO, $2,
               S.SEQ_NO, 'D1001', S.MENU_ITEM1, S.MENU_ITEM2, S.MENU_ITEM3, S.MENU_ITEM4, S.MENU_ITEM5,
               S.UNIT_AMT, 1, S.HALIN_RATE, S.UNIT_AMT, S.NET, S.UNIT_AMT - S.NET, 0,
               'Y', $5, $6, 'N', $7, $8, $7, $8
          FROM (SELECT DISTINCT ON (L.RSV_NO, L.MANAGE_NO) L.*,
                       CASE WHEN NVL(L.TAX_YN, 'Y') = 'N' THEN L.UNIT_AMT ELSE ROUND(L.UNIT_AMT / 1.1) END AS NET
                  FROM L
                 WHERE NOT L.POSTED
                 ORDER BY L.RSV_NO, L.MANAGE_NO, L.N) S
         WHERE NOT EXISTS (SELECT 1 FROM REFUSED))
    SELECT REFUSED.N, REFUSED.MSG FROM REFUSED
    $Q$ INTO AERROR_ROW, AERROR_MSG
    USING AUPJANG_CODE, ATASK_DATE, ARSV_NOS, AMANAGE_NOS, ADONG_GUBUN, AREMARKS, AU_EMP_NO, AU_IP;
END;
$$;

-- The room charge of one in-house registration for the business date: the posting of a
-- list of one (PR_DEI010_02). AAUTO_RAISE_YN is not read: the line is the posting's own.
CREATE OR REPLACE FUNCTION PR_DEI010_01(
    AUPJANG_CODE    TEXT,
    ARSV_NO         TEXT,
    AMANAGE_NO      TEXT,
    ATASK_DATE      TEXT,
    AAUTO_RAISE_YN  TEXT,
    ADONG_GUBUN     TEXT,
    AREMARKS        TEXT,
    AU_EMP_NO       TEXT,
    AU_IP           TEXT,
    OUT AERROR_MSG  TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF NOT FN_DZ021MS_DONG_OK(ADONG_GUBUN) THEN
        AERROR_MSG := '동별이(가) 잘못 입력되었습니다.';
        RETURN;
    END IF;
    SELECT P.AERROR_MSG INTO AERROR_MSG
      FROM PR_DEI010_02(AUPJANG_CODE, ATASK_DATE, ARRAY[ARSV_NO]::TEXT, ARRAY[AMANAGE_NO]::TEXT, ADONG_GUBUN, AREMARKS,
                        AU_EMP_NO, AU_IP) P;
END;
$$;
