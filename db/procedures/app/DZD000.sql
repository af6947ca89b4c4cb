-- Procedures of the shared-procedures module: numbering, the tax split, the card
-- company of a card number, the member's exclusive-room and usage checks and the stay
-- eligibility. None commits; the caller's transaction decides.

-- Numbers of the counters (reservation, master, card payment of a place) come from
-- sequences: a draw never waits for another workstation's open transaction and two
-- draws can never deadlock, whatever order a save draws them in. A rolled-back save
-- leaves its number unused. Numbers written past the counter (older data, imports) are
-- skipped: AFLOOR is the largest such number, found through an index by the caller.
-- Every draw is logged (ZX040DT) with who drew it. An operator draws at most
-- FN_ZX040MS_RATE() numbers of one counter in a minute (and the one before): the screens
-- draw one per save, and a workstation drawing on and on would use the space up.
CREATE OR REPLACE FUNCTION FN_ZX040MS_RATE() RETURNS INTEGER
LANGUAGE sql IMMUTABLE AS $$
    SELECT 300
$$;

CREATE OR REPLACE FUNCTION FN_ZX040MS_NEXT(ASEQ_KIND TEXT, AUPJANG_CODE TEXT, AFLOOR NUMERIC,
                                           AU_EMP_NO TEXT, AU_IP TEXT)
RETURNS NUMERIC LANGUAGE plpgsql AS $$
DECLARE
    V_SEQ  TEXT;
    V_NO   NUMERIC;
    V_UPJANG TEXT := COALESCE(NULLIF(AUPJANG_CODE, ''), ' ');
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    IF ASEQ_KIND !~ '^[A-Z]{1,10}$' OR (V_UPJANG <> ' ' AND V_UPJANG !~ '^[0-9A-Za-z]{1,4}$') THEN
        RAISE EXCEPTION '채번 구분이 올바르지 않습니다.';
    END IF;
    IF SECURE.FN_DRAW_COUNT(COALESCE(AU_EMP_NO, FN_ZZ_OPERATOR()), ASEQ_KIND) > FN_ZX040MS_RATE() THEN
        RAISE EXCEPTION '채번 요청이 너무 많습니다. 잠시 후 다시 시도하여 주십시요.';
    END IF;
    V_SEQ := lower('SQ_ZX040MS_' || ASEQ_KIND || CASE WHEN V_UPJANG = ' ' THEN '' ELSE '_' || V_UPJANG END);
    IF to_regclass(V_SEQ) IS NULL THEN
        -- the first number of a new business place's counter; a place that does not
        -- exist gets none
        IF V_UPJANG <> ' ' AND NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = V_UPJANG) THEN
            RAISE EXCEPTION '영업장을 확인하여 주십시요.';
        END IF;
        BEGIN
            EXECUTE format('CREATE SEQUENCE IF NOT EXISTS %I', V_SEQ);
        EXCEPTION WHEN unique_violation OR duplicate_table THEN
            NULL;
        END;
    END IF;
    V_NO := nextval(CAST(V_SEQ AS REGCLASS));
    IF V_NO <= COALESCE(AFLOOR, 0) THEN
        -- held only while the counter is moved past the floor, never to the end of the
        -- transaction, and let go also when the statement fails or is cancelled there
        PERFORM pg_advisory_lock(40, hashtext(V_SEQ));
        BEGIN
            V_NO := nextval(CAST(V_SEQ AS REGCLASS));
            IF V_NO <= AFLOOR THEN
                PERFORM setval(CAST(V_SEQ AS REGCLASS), CAST(AFLOOR AS BIGINT));
                V_NO := nextval(CAST(V_SEQ AS REGCLASS));
            END IF;
        EXCEPTION WHEN OTHERS OR QUERY_CANCELED THEN
            PERFORM pg_advisory_unlock(40, hashtext(V_SEQ));
            RAISE;
        END;
        PERFORM pg_advisory_unlock(40, hashtext(V_SEQ));
    END IF;
    INSERT INTO ZX040DT (SEQ_KIND, UPJANG_CODE, DRAWN_NO, I_EMP_NO, I_IP)
    VALUES (ASEQ_KIND, V_UPJANG, V_NO, AU_EMP_NO, AU_IP);
    RETURN V_NO;
END;
$$;

-- The largest number of the form PREFIX + DIGITS digits among one column's values, read
-- through the column's index (the range bounds the scan); a stray value inside the
-- range that is no such number falls back to a full look.
CREATE OR REPLACE FUNCTION FN_ZX040MS_FLOOR(APREFIX TEXT, ADIGITS INTEGER) RETURNS NUMERIC
LANGUAGE plpgsql STABLE AS $$
DECLARE
    V_LO TEXT := APREFIX || repeat('0', ADIGITS);
    V_HI TEXT := APREFIX || repeat('9', ADIGITS);
    V_PATTERN TEXT := '^' || APREFIX || '[0-9]{' || ADIGITS || '}$';
    V_MAX TEXT;
BEGIN
    IF APREFIX = 'M' THEN
        SELECT GREATEST((SELECT MAX(MASTER_NO) FROM DA020MS WHERE MASTER_NO BETWEEN V_LO AND V_HI),
                        (SELECT MAX(MASTER_NO) FROM DA010MS WHERE MASTER_NO BETWEEN V_LO AND V_HI))
          INTO V_MAX;
        IF V_MAX !~ V_PATTERN THEN
            SELECT MAX(MASTER_NO) INTO V_MAX
              FROM (SELECT MASTER_NO FROM DA020MS UNION ALL SELECT MASTER_NO FROM DA010MS) M
             WHERE MASTER_NO ~ V_PATTERN;
        END IF;
    ELSE
        SELECT GREATEST((SELECT MAX(RSV_NO) FROM CA010MS WHERE RSV_NO BETWEEN V_LO AND V_HI),
                        (SELECT MAX(RSV_NO) FROM DA010MS WHERE RSV_NO BETWEEN V_LO AND V_HI))
          INTO V_MAX;
        IF V_MAX !~ V_PATTERN THEN
            SELECT MAX(RSV_NO) INTO V_MAX
              FROM (SELECT RSV_NO FROM CA010MS UNION ALL SELECT RSV_NO FROM DA010MS) R
             WHERE RSV_NO ~ V_PATTERN;
        END IF;
    END IF;
    RETURN CAST(SUBSTR(V_MAX, LENGTH(APREFIX) + 1) AS NUMERIC);
END;
$$;

-- A number of a fixed form: APREFIX and ANUMBER in ADIGITS digits. NULL past the last
-- number of the form: cut to fit, it would be a number given before.
CREATE OR REPLACE FUNCTION FN_ZX040MS_FORM(APREFIX TEXT, ANUMBER NUMERIC, ADIGITS INTEGER) RETURNS TEXT
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN ANUMBER >= 0 AND ANUMBER < power(10::NUMERIC, ADIGITS)
                THEN APREFIX || LPAD(CAST(ANUMBER AS TEXT), ADIGITS, '0') END
$$;

-- The next number of a counter kept in that form (the reservations' "99", the masters'
-- "M"), past the numbers already written: NULL past the last. Once fewer than a hundredth
-- of the form's numbers are left, every draw tells the administrator in the server's log
-- (a warning naming the counter and the numbers left), while there is time to widen it.
CREATE OR REPLACE FUNCTION FN_ZX040MS_NUMBER(ASEQ_KIND TEXT, APREFIX TEXT, ADIGITS INTEGER, AU_EMP_NO TEXT,
                                             AU_IP TEXT) RETURNS TEXT
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    V_NO   NUMERIC;
    V_LEFT NUMERIC;
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    V_NO := FN_ZX040MS_NEXT(ASEQ_KIND, ' ', FN_ZX040MS_FLOOR(APREFIX, ADIGITS), AU_EMP_NO, AU_IP);
    V_LEFT := power(10::NUMERIC, ADIGITS) - 1 - V_NO;
    IF V_LEFT < power(10::NUMERIC, ADIGITS) / 100 THEN
        RAISE WARNING '채번 잔여 번호 부족: % (남은 번호 %)', ASEQ_KIND, trunc(GREATEST(V_LEFT, 0));
    END IF;
    RETURN FN_ZX040MS_FORM(APREFIX, V_NO, ADIGITS);
END;
$$;

-- The draws are writes like any other: a session nobody confirmed a password on draws
-- nothing (the screens draw inside their saves, after the password; the walk-in asks it
-- before its number). Past the last number of its form a draw is refused.

-- A new master number of a related-room group: "M" and nine digits.
CREATE OR REPLACE FUNCTION PR_ZX040MS_D(AU_EMP_NO TEXT, AU_IP TEXT, OUT AMASTER_NO TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    -- the check-in's and the related rooms' saves
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DAI010,DAI030', ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AMASTER_NO := FN_ZX040MS_NUMBER('MASTER', 'M', 9, AU_EMP_NO, AU_IP);
    AERROR_MSG := CASE WHEN AMASTER_NO IS NULL THEN '채번 범위 초과' END;
END;
$$;

-- A new reservation number: "99" and eight digits.
CREATE OR REPLACE FUNCTION PR_CAI010_99(OUT ARSV_NO TEXT, AU_EMP_NO TEXT, AU_IP TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    -- the walk-in of the check-in
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DAI010', ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    ARSV_NO := FN_ZX040MS_NUMBER('RSV', '99', 8, AU_EMP_NO, AU_IP);
    AERROR_MSG := CASE WHEN ARSV_NO IS NULL THEN '채번 범위 초과' END;
END;
$$;

-- The place's card-payment counter, past every card sale of the place.
CREATE OR REPLACE FUNCTION FN_DZD000_CARD_PAY_SEQ(AUPJANG_CODE TEXT, AU_EMP_NO TEXT, AU_IP TEXT) RETURNS NUMERIC
LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    RETURN FN_ZX040MS_NEXT('PAY', AUPJANG_CODE, (SELECT MAX(PAY_SEQ) FROM IA030MS WHERE UPJANG_CODE = AUPJANG_CODE),
                           AU_EMP_NO, AU_IP);
END;
$$;

-- The next card-payment sequence of a business place: one counter per place over all
-- sale dates, never given twice.
CREATE OR REPLACE FUNCTION PR_DZM000_93(AUPJANG_CODE TEXT, AU_EMP_NO TEXT, AU_IP TEXT,
                                        OUT APAY_SEQ TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    -- the payment form's and the payment screen's saves (settlement, payments, adjustment)
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DCI010,DZP010,DEI110', ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF AUPJANG_CODE IS NULL OR NOT EXISTS (SELECT 1 FROM JA010MS WHERE UPJANG_CODE = AUPJANG_CODE) THEN
        AERROR_MSG := '영업장을 확인하여 주십시요.';
        RETURN;
    END IF;
    APAY_SEQ := CAST(FN_DZD000_CARD_PAY_SEQ(AUPJANG_CODE, AU_EMP_NO, AU_IP) AS TEXT);
END;
$$;

-- The next management number of a reservation, and the next sequence of a stay's rows
-- of a day (room charges DC020MS, payments DC030MS, other charges DC040MS): read under a
-- lock on the key that lasts to the end of the caller's transaction, so two saves for
-- one stay take turns instead of writing the same number. Only the procedures that
-- write the numbered rows draw them (the check-in, the charges, the payments): a
-- workstation drawing one on its own would hold every save of the stay. They run as the
-- owner, who alone takes advisory locks, and for a confirmed operator only
-- (FN_ZZ_OPERATOR_HOLDS).
CREATE OR REPLACE FUNCTION FN_ZZ_OPERATOR_HOLDS() RETURNS VOID
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF FN_ZZ_OPERATOR() IS NULL THEN
        RAISE EXCEPTION '비밀번호를 다시 확인하여 주십시요.';
    END IF;
END;
$$;

CREATE OR REPLACE FUNCTION FN_DA010MS_NEXT_MANAGE_NO(AUPJANG_CODE TEXT, ARSV_NO TEXT) RETURNS NUMERIC
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
BEGIN
    PERFORM FN_ZZ_OPERATOR_HOLDS();
    PERFORM pg_advisory_xact_lock(41, hashtext(concat_ws('|', 'DA010MS', AUPJANG_CODE, ARSV_NO)));
    RETURN (SELECT COALESCE(MAX(MANAGE_NO), 0) + 1 FROM DA010MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO);
END;
$$;

CREATE OR REPLACE FUNCTION FN_DZD000_NEXT_SEQ_NO(ATABLE TEXT, AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT,
                                                 ATASK_DATE TEXT) RETURNS NUMERIC
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_MANAGE NUMERIC := CAST(AMANAGE_NO AS NUMERIC);
    V_NEXT   NUMERIC;
BEGIN
    PERFORM FN_ZZ_OPERATOR_HOLDS();
    PERFORM pg_advisory_xact_lock(42, hashtext(concat_ws('|', ATABLE, AUPJANG_CODE, ARSV_NO, AMANAGE_NO, ATASK_DATE)));
    CASE ATABLE
        WHEN 'DC020MS' THEN
            V_NEXT := (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM DC020MS WHERE UPJANG_CODE = AUPJANG_CODE
                          AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND TASK_DATE = ATASK_DATE);
        WHEN 'DC030MS' THEN
            V_NEXT := (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM DC030MS WHERE UPJANG_CODE = AUPJANG_CODE
                          AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND TASK_DATE = ATASK_DATE);
        WHEN 'DC040MS' THEN
            V_NEXT := (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM DC040MS WHERE UPJANG_CODE = AUPJANG_CODE
                          AND RSV_NO = ARSV_NO AND MANAGE_NO = V_MANAGE AND TASK_DATE = ATASK_DATE);
        ELSE
            RAISE EXCEPTION '순번을 만들 수 없는 테이블입니다. (%)', ATABLE;
    END CASE;
    -- a line number has five digits: past the last one the draw is refused, never overflows
    IF V_NEXT > 99999 THEN
        RAISE EXCEPTION '채번 범위 초과';
    END IF;
    RETURN V_NEXT;
END;
$$;

-- The lock of a prepaid account's day, held to the commit: every writer of the account
-- (its use, its use given back, the draw of its number) takes this one key.
CREATE OR REPLACE FUNCTION FN_DZD000_PREPAID_LOCK(ADEAL_DATE TEXT, AID_CODE TEXT) RETURNS VOID
LANGUAGE sql VOLATILE AS $$
    SELECT pg_advisory_xact_lock(43, hashtext(concat_ws('|', 'VG090DT', ADEAL_DATE, AID_CODE)))
$$;

-- The next sequence of the payment table of a pay code (family Z0016) at the business
-- place and POS given, by what its payment means (DZM000_MEANS) says stands behind it: a
-- card (CARD) draws the place's card-payment counter (the one PR_DZM000_93 draws; nothing
-- when the date has no card rows), a locker charge (LOCKER) the golf payments', a group
-- event (EVENT, AKEY the event) the event's payments of the code, a voucher (VOUCHER) the
-- voucher uses', a prepaid account (PREPAID, AKEY the member; per member and date only)
-- the account's. The others are read under a lock on their key that lasts to the end of
-- the caller's transaction. Runs as the owner: it draws.
CREATE OR REPLACE FUNCTION FN_DZD000_NEXT_PAY_SEQ(APAY_CODE TEXT, ASALE_DATE TEXT, AUPJANG_CODE TEXT,
                                                  APOS_NO TEXT, AKEY TEXT, AU_EMP_NO TEXT, AU_IP TEXT)
RETURNS NUMERIC
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, oracle, pg_temp
AS $$
DECLARE
    V_BACKING TEXT := (SELECT BACKING FROM DZM000_MEANS WHERE PAY_CODE = APAY_CODE);
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    IF V_BACKING = 'CARD' THEN
        IF NOT EXISTS (SELECT 1 FROM IA030MS WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE
                                               AND POS_NO = APOS_NO) THEN
            RETURN NULL;
        END IF;
        RETURN FN_DZD000_CARD_PAY_SEQ(AUPJANG_CODE, AU_EMP_NO, AU_IP);
    END IF;
    IF V_BACKING IS NULL OR V_BACKING NOT IN ('LOCKER', 'EVENT', 'VOUCHER', 'PREPAID') THEN
        RAISE EXCEPTION '순번을 만들 수 없는 입금구분입니다. (%)', APAY_CODE;
    END IF;
    -- the ledger's own key: every code of a ledger numbers its rows in one sequence, so the
    -- key is what the count reads (an event's payments by the event, the locker and voucher
    -- ledgers whatever key a caller names; a prepaid account's, the key its other writers take)
    IF V_BACKING = 'PREPAID' THEN
        PERFORM FN_DZD000_PREPAID_LOCK(ASALE_DATE, AKEY);
    ELSE
        PERFORM pg_advisory_xact_lock(43, hashtext(concat_ws('|', V_BACKING, ASALE_DATE, AUPJANG_CODE, APOS_NO,
                                                             CASE WHEN V_BACKING = 'EVENT' THEN AKEY END)));
    END IF;
    CASE V_BACKING
        WHEN 'LOCKER' THEN
            RETURN (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM HA030MS
                     WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO);
        WHEN 'EVENT' THEN
            -- the banquet ledger, and the group payments of our own folios, which write no
            -- ledger row: without them two payments to one event would share a number
            RETURN GREATEST((SELECT COALESCE(MAX(PAY_SEQ), 0) FROM FA050MS
                              WHERE EVENT_NO = AKEY AND SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE
                                AND POS_NO = APOS_NO AND PAY_CODE = APAY_CODE),
                            (SELECT COALESCE(MAX(SEQ_NO1), 0) FROM DC030MS
                              WHERE PAY_CODE = APAY_CODE AND REFERENCE = AKEY AND TASK_DATE = ASALE_DATE
                                AND UPJANG_CODE = AUPJANG_CODE)) + 1;
        WHEN 'VOUCHER' THEN
            RETURN (SELECT COALESCE(MAX(PAY_SEQ), 0) + 1 FROM KD030MS
                     WHERE SALE_DATE = ASALE_DATE AND UPJANG_CODE = AUPJANG_CODE AND POS_NO = APOS_NO);
        ELSE
            RETURN (SELECT COALESCE(MAX(SEQ_NO), 0) + 1 FROM VG090DT
                     WHERE DEAL_DATE = ASALE_DATE AND ID_CODE = AKEY);
    END CASE;
END;
$$;

-- The payment form's draw of that sequence (GetNextPaySeqByPayCode): the helper itself is
-- for procedures only. A draw writes nothing the night audit reads; the save that uses
-- the number is refused under the audit's lock.
CREATE OR REPLACE FUNCTION PR_DZM000_94(APAY_CODE TEXT, ASALE_DATE TEXT, AUPJANG_CODE TEXT, APOS_NO TEXT,
                                        AKEY TEXT, AU_EMP_NO TEXT, AU_IP TEXT,
                                        OUT APAY_SEQ TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, 'DCI010,DZP010,DEI110', ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    APAY_SEQ := CAST(FN_DZD000_NEXT_PAY_SEQ(APAY_CODE, ASALE_DATE, AUPJANG_CODE, APOS_NO, AKEY, AU_EMP_NO, AU_IP)
                     AS TEXT);
END;
$$;

-- Net, VAT and service charge of a sale of the menu AMENU_CODE, the amount including
-- both. Each menu's rates are its row of code DC005 (ITEM1 service charge, ITEM2 VAT, in
-- percent): service on the net amount, VAT on net and service. A menu without a row is
-- charged 10% service and 10% VAT. Whole won; VAT takes the rounding rest, so the three
-- add up to the sale.
CREATE OR REPLACE FUNCTION PR_DCI020_03(AMENU_CODE TEXT, ASALE_AMT TEXT,
                                        OUT ANET_AMT NUMERIC, OUT AVAT_AMT NUMERIC, OUT ASVC_AMT NUMERIC,
                                        OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_SALE NUMERIC;
    V_SVC_RATE NUMERIC := 10;
    V_VAT_RATE NUMERIC := 10;
BEGIN
    AERROR_MSG := NULL;
    IF ASALE_AMT IS NULL OR ASALE_AMT !~ '^-?[0-9]+(\.[0-9]+)?$' THEN
        AERROR_MSG := '금액을 확인하여 주십시요.';
        ANET_AMT := 0; AVAT_AMT := 0; ASVC_AMT := 0;
        RETURN;
    END IF;
    SELECT CASE WHEN ITEM1 ~ '^[0-9]{1,2}(\.[0-9]+)?$' THEN CAST(ITEM1 AS NUMERIC) ELSE 0 END,
           CASE WHEN ITEM2 ~ '^[0-9]{1,2}(\.[0-9]+)?$' THEN CAST(ITEM2 AS NUMERIC) ELSE 0 END
      INTO V_SVC_RATE, V_VAT_RATE
      FROM ZX010MS
     WHERE HEAD = 'DC005' AND DETAIL = AMENU_CODE AND DETAIL > ' ';
    IF NOT FOUND THEN
        V_SVC_RATE := 10;
        V_VAT_RATE := 10;
    END IF;
    V_SALE := CAST(ASALE_AMT AS NUMERIC);
    ANET_AMT := ROUND(V_SALE / ((1 + V_SVC_RATE / 100) * (1 + V_VAT_RATE / 100)));
    ASVC_AMT := ROUND(ANET_AMT * V_SVC_RATE / 100);
    AVAT_AMT := V_SALE - ANET_AMT - ASVC_AMT;
END;
$$;

-- The card company, issuer and merchant number of a card number, by the longest known
-- prefix.
CREATE OR REPLACE FUNCTION PR_DZM000_92(ACARD_NO TEXT,
                                        OUT ACARD_COMPANY_CODE TEXT, OUT ACARD_COMPANY_NAME TEXT,
                                        OUT AISSUE_COMPANY_CODE TEXT, OUT AISSUE_COMPANY_NAME TEXT,
                                        OUT ACARD_JOIN_NO TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    AERROR_MSG := NULL;
    SELECT CARD_COMPANY_CODE, CARD_COMPANY_NAME, ISSUE_COMPANY_CODE, ISSUE_COMPANY_NAME, CARD_JOIN_NO
      INTO ACARD_COMPANY_CODE, ACARD_COMPANY_NAME, AISSUE_COMPANY_CODE, AISSUE_COMPANY_NAME, ACARD_JOIN_NO
      FROM DZ090MS
     WHERE REPLACE(ACARD_NO, '-', '') LIKE CARD_PREFIX || '%'
     ORDER BY LENGTH(CARD_PREFIX) DESC
     LIMIT 1;
    IF NOT FOUND THEN
        AERROR_MSG := '등록되지 않은 카드입니다.';
    END IF;
END;
$$;

-- 'Y' in AOTHER_MEMBER when the room is reserved by a contract in force to members
-- other than this one (nor of his main membership).
CREATE OR REPLACE FUNCTION PR_DAI010_11(AROOM_NO TEXT, AMEMBER_NO TEXT, OUT AOTHER_MEMBER TEXT, OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_MAIN VARCHAR(10);
BEGIN
    AERROR_MSG := NULL;
    AOTHER_MEMBER := 'N';
    IF NOT EXISTS (SELECT 1 FROM AA010MS WHERE EXCLUSIVE_ROOM_NO = AROOM_NO AND CANCEL_DATE IS NULL) THEN
        RETURN;
    END IF;
    SELECT MAIN_MEMBER_NO INTO V_MAIN FROM BB010MS WHERE MEMBER_NO = AMEMBER_NO;
    IF NOT EXISTS (SELECT 1
                     FROM AA010MS A, BA020MS B, BB010MS M
                    WHERE A.EXCLUSIVE_ROOM_NO = AROOM_NO AND A.CANCEL_DATE IS NULL
                      AND B.APPLICATION_NO = A.APPLICATION_NO AND M.MEMBER_NO = B.MEMBER_NO
                      AND (B.MEMBER_NO = AMEMBER_NO OR M.MAIN_MEMBER_NO = V_MAIN)) THEN
        AOTHER_MEMBER := 'Y';
    END IF;
END;
$$;

-- Nights of the given members in a year: stays that used them (USE) or reservations not
-- yet checked in (RSV), but for the reservation being checked (among the stays its
-- rooms, or the one stay named by AEXCEPT_MANAGE_NO). A cancelled check-in used no
-- night: its reservation counts as not checked in again. Weekday nights are Sunday to Thursday; summer is July and August,
-- winter December to February.
CREATE OR REPLACE FUNCTION FN_MEMBER_NIGHTS(AMEMBERS TEXT[], AYEAR TEXT, AKIND TEXT, AEXCEPT_RSV_NO TEXT,
                                            AEXCEPT_MANAGE_NO TEXT,
                                            OUT ATOT NUMERIC, OUT ADAY NUMERIC, OUT AWEEK NUMERIC,
                                            OUT ASUM NUMERIC, OUT AWIN NUMERIC)
LANGUAGE sql STABLE AS $$
    WITH NIGHTS AS (
        SELECT TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD') + G AS NIGHT
          FROM DA010MS S,
               generate_series(0, TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD') - 1) G
         WHERE AKIND = 'USE' AND S.MEMBER_NO = ANY (AMEMBERS) AND S.OUT_YN <> 'C'
           AND S.CHECKIN_DATE ~ '^[0-9]{8}$' AND S.CHECKOUT_DATE ~ '^[0-9]{8}$'
           AND (S.RSV_NO IS DISTINCT FROM AEXCEPT_RSV_NO
                OR (AEXCEPT_MANAGE_NO IS NOT NULL AND CAST(S.MANAGE_NO AS TEXT) <> AEXCEPT_MANAGE_NO))
        UNION ALL
        SELECT TO_DATE(D.USE_DATE, 'YYYYMMDD')
          FROM CA010MS R, CA011DT D
         WHERE AKIND = 'RSV' AND R.MEMBER_NO = ANY (AMEMBERS) AND R.CANCEL_YN = 'N' AND D.RSV_NO = R.RSV_NO
           AND R.RSV_NO IS DISTINCT FROM AEXCEPT_RSV_NO
           AND NOT EXISTS (SELECT 1 FROM DA010MS S WHERE S.RSV_NO = R.RSV_NO AND S.OUT_YN <> 'C'))
    SELECT CAST(COUNT(*) AS NUMERIC),
           CAST(COUNT(*) FILTER (WHERE EXTRACT(DOW FROM NIGHT) < 5) AS NUMERIC),
           CAST(COUNT(*) FILTER (WHERE EXTRACT(DOW FROM NIGHT) >= 5) AS NUMERIC),
           CAST(COUNT(*) FILTER (WHERE EXTRACT(MONTH FROM NIGHT) IN (7, 8)) AS NUMERIC),
           CAST(COUNT(*) FILTER (WHERE EXTRACT(MONTH FROM NIGHT) IN (12, 1, 2)) AS NUMERIC)
      FROM NIGHTS
     WHERE TO_CHAR(NIGHT, 'YYYY') = AYEAR
$$;

-- The member's usage table of this year: allowance, used, reserved, remaining, and the
-- use and reservations of his whole main membership, each as name, total, weekday,
-- weekend, summer and winter nights.
CREATE OR REPLACE FUNCTION PR_CAI010_20(
    OUT AHANDO_NAME TEXT, OUT AHANDO_TOT TEXT, OUT AHANDO_DAY TEXT, OUT AHANDO_WEEK TEXT, OUT AHANDO_SUM TEXT, OUT AHANDO_WIN TEXT,
    OUT AUSE_NAME TEXT, OUT AUSE_TOT TEXT, OUT AUSE_DAY TEXT, OUT AUSE_WEEK TEXT, OUT AUSE_SUM TEXT, OUT AUSE_WIN TEXT,
    OUT ARSV_NAME TEXT, OUT ARSV_TOT TEXT, OUT ARSV_DAY TEXT, OUT ARSV_WEEK TEXT, OUT ARSV_SUM TEXT, OUT ARSV_WIN TEXT,
    OUT AREMAIN_NAME TEXT, OUT AREMAIN_TOT TEXT, OUT AREMAIN_DAY TEXT, OUT AREMAIN_WEEK TEXT, OUT AREMAIN_SUM TEXT, OUT AREMAIN_WIN TEXT,
    OUT AMOM_USE_NAME TEXT, OUT AMOM_USE_TOT TEXT, OUT AMOM_USE_DAY TEXT, OUT AMOM_USE_WEEK TEXT, OUT AMOM_USE_SUM TEXT, OUT AMOM_USE_WIN TEXT,
    OUT AMOM_RSV_NAME TEXT, OUT AMOM_RSV_TOT TEXT, OUT AMOM_RSV_DAY TEXT, OUT AMOM_RSV_WEEK TEXT, OUT AMOM_RSV_SUM TEXT, OUT AMOM_RSV_WIN TEXT,
    AMEMBER_NO TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_YEAR TEXT := TO_CHAR(CURRENT_DATE, 'YYYY');
    V_FAMILY TEXT[];
    H RECORD;
    U RECORD;
    R RECORD;
    MU RECORD;
    MR RECORD;
BEGIN
    AERROR_MSG := NULL;
    SELECT ARRAY_AGG(F.MEMBER_NO) INTO V_FAMILY
      FROM BB010MS M, BB010MS F
     WHERE M.MEMBER_NO = AMEMBER_NO AND F.MAIN_MEMBER_NO = M.MAIN_MEMBER_NO;
    V_FAMILY := COALESCE(V_FAMILY, ARRAY[AMEMBER_NO]);
    SELECT COALESCE(SUM(DAY_CNT), 0) AS D, COALESCE(SUM(WEEK_CNT), 0) AS W,
           COALESCE(SUM(SUM_CNT), 0) AS S, COALESCE(SUM(WIN_CNT), 0) AS N
      INTO H FROM BB030MS WHERE MEMBER_NO = AMEMBER_NO AND USE_YEAR = V_YEAR;
    SELECT * INTO U FROM FN_MEMBER_NIGHTS(ARRAY[AMEMBER_NO], V_YEAR, 'USE', NULL, NULL);
    SELECT * INTO R FROM FN_MEMBER_NIGHTS(ARRAY[AMEMBER_NO], V_YEAR, 'RSV', NULL, NULL);
    SELECT * INTO MU FROM FN_MEMBER_NIGHTS(V_FAMILY, V_YEAR, 'USE', NULL, NULL);
    SELECT * INTO MR FROM FN_MEMBER_NIGHTS(V_FAMILY, V_YEAR, 'RSV', NULL, NULL);

    AHANDO_NAME := '한도';  AHANDO_TOT := H.D + H.W; AHANDO_DAY := H.D; AHANDO_WEEK := H.W;
    AHANDO_SUM := H.S;      AHANDO_WIN := H.N;
    AUSE_NAME := '사용';    AUSE_TOT := U.ATOT; AUSE_DAY := U.ADAY; AUSE_WEEK := U.AWEEK;
    AUSE_SUM := U.ASUM;     AUSE_WIN := U.AWIN;
    ARSV_NAME := '예약';    ARSV_TOT := R.ATOT; ARSV_DAY := R.ADAY; ARSV_WEEK := R.AWEEK;
    ARSV_SUM := R.ASUM;     ARSV_WIN := R.AWIN;
    AREMAIN_NAME := '잔여';
    AREMAIN_TOT := H.D + H.W - U.ATOT - R.ATOT;
    AREMAIN_DAY := H.D - U.ADAY - R.ADAY;
    AREMAIN_WEEK := H.W - U.AWEEK - R.AWEEK;
    AREMAIN_SUM := H.S - U.ASUM - R.ASUM;
    AREMAIN_WIN := H.N - U.AWIN - R.AWIN;
    AMOM_USE_NAME := '모회원사용'; AMOM_USE_TOT := MU.ATOT; AMOM_USE_DAY := MU.ADAY; AMOM_USE_WEEK := MU.AWEEK;
    AMOM_USE_SUM := MU.ASUM;      AMOM_USE_WIN := MU.AWIN;
    AMOM_RSV_NAME := '모회원예약'; AMOM_RSV_TOT := MR.ATOT; AMOM_RSV_DAY := MR.ADAY; AMOM_RSV_WEEK := MR.AWEEK;
    AMOM_RSV_SUM := MR.ASUM;      AMOM_RSV_WIN := MR.AWIN;
END;
$$;

-- Stay eligibility of a check-in ('21' reservation, '22' walk-in with the member
-- number) or a registration edit ('23'). AMSGCODE '0000' passes; '1021' every night is
-- beyond the member's allowance; '1020' some are, and the clerk picks them; any other
-- code refuses with AMSG.
CREATE OR REPLACE FUNCTION PR_DC_MAIN(
    AUPJANG_CODE TEXT, AUPJANG_SEQ TEXT, AACCEPT_NO TEXT,
    AGUBUN_CODE1 TEXT, AGUBUN_CODE2 TEXT, AGUBUN_CODE3 TEXT, AGUBUN_CODE4 TEXT,
    AGUBUN_CODE5 TEXT, AGUBUN_CODE6 TEXT, AGUBUN_CODE7 TEXT, AGUBUN_CODE8 TEXT,
    ATEMP_IN1 TEXT, ATEMP_IN2 TEXT,
    OUT AMEMBER_NO TEXT, OUT AMEMBER_NAME TEXT, OUT AGUEST_TYPE TEXT, OUT AID_NO TEXT, OUT AMENU_CODE TEXT,
    OUT AUSE_AMT TEXT, OUT AHALIN_RATE TEXT, OUT ATOT_AMT TEXT, OUT AMOM_OVER_YN TEXT, OUT ATEMP_OUT1 TEXT,
    OUT ARSV_YN TEXT, OUT AMSGCODE TEXT, OUT AMSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    M RECORD;
    V_NIGHTS NUMERIC;
    V_REMAIN NUMERIC;
    V_LIMIT NUMERIC;
    U RECORD;
    R RECORD;
BEGIN
    AMENU_CODE := 'D1001';
    AHALIN_RATE := '0';
    AMOM_OVER_YN := 'N';
    AGUEST_TYPE := AGUBUN_CODE8;
    AMSGCODE := '0000';
    AMSG := NULL;
    -- ARSV_YN 'N' refuses the stay with AMSG: a reservation that does not exist.
    ARSV_YN := 'Y';
    IF AUPJANG_SEQ = '22' THEN
        AMEMBER_NO := NULLIF(AACCEPT_NO, '');
    ELSE
        SELECT MEMBER_NO INTO AMEMBER_NO FROM CA010MS WHERE RSV_NO = AACCEPT_NO;
        IF NOT FOUND THEN
            ARSV_YN := 'N';
            AMSGCODE := '9003';
            AMSG := '예약번호를 확인하여 주십시요.';
            RETURN;
        END IF;
    END IF;
    IF AGUBUN_CODE5 IS NULL OR AGUBUN_CODE5 !~ '^[0-9]{1,3}$' THEN
        AMSGCODE := '9000';
        AMSG := '숙박일수를 확인하여 주십시요.';
        RETURN;
    END IF;
    V_NIGHTS := CAST(AGUBUN_CODE5 AS NUMERIC);
    IF AMEMBER_NO IS NULL THEN
        RETURN;
    END IF;
    SELECT MEMBER_NAME, CANCEL_DATE, USE_DATE_TO INTO M FROM BB010MS WHERE MEMBER_NO = AMEMBER_NO;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    AMEMBER_NAME := M.MEMBER_NAME;
    IF M.CANCEL_DATE IS NOT NULL THEN
        AMSGCODE := '9001';
        AMSG := '해약된 회원번호입니다.';
        RETURN;
    END IF;
    IF M.USE_DATE_TO IS NOT NULL AND AGUBUN_CODE4 IS NOT NULL AND M.USE_DATE_TO < AGUBUN_CODE4 THEN
        AMSGCODE := '9002';
        AMSG := '회원 사용기간이 종료되었습니다.';
        RETURN;
    END IF;
    -- Only members with an allowance this year count their nights.
    SELECT SUM(DAY_CNT + WEEK_CNT) INTO V_LIMIT FROM BB030MS
     WHERE MEMBER_NO = AMEMBER_NO AND USE_YEAR = SUBSTR(COALESCE(AGUBUN_CODE4, TO_CHAR(CURRENT_DATE, 'YYYYMMDD')), 1, 4);
    IF V_LIMIT IS NULL THEN
        RETURN;
    END IF;
    -- a check-in ('21') and a registration edit ('23') weigh the stay's nights, as checked
    -- in or as edited, against what the member used and reserved besides its reservation:
    -- the reservation's other rooms, in house already or not, never count against it
    SELECT * INTO U FROM FN_MEMBER_NIGHTS(ARRAY[AMEMBER_NO], SUBSTR(AGUBUN_CODE4, 1, 4), 'USE',
                                          CASE WHEN AUPJANG_SEQ IN ('21', '23') THEN AACCEPT_NO END, NULL);
    SELECT * INTO R FROM FN_MEMBER_NIGHTS(ARRAY[AMEMBER_NO], SUBSTR(AGUBUN_CODE4, 1, 4), 'RSV', AACCEPT_NO, NULL);
    V_REMAIN := V_LIMIT - U.ATOT - R.ATOT;
    IF V_REMAIN <= 0 THEN
        AMOM_OVER_YN := 'Y';
        AMSGCODE := '1021';
        AMSG := 'MOM OVER';
    ELSIF V_REMAIN < V_NIGHTS THEN
        AMOM_OVER_YN := 'Y';
        AMSGCODE := '1020';
        AMSG := 'MOM OVER';
    END IF;
END;
$$;
