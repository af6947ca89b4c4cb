-- The business-date change, the night audit's last step: the rooms made ready for the next
-- date, the telephone calls that came in during the close charged, the business date moved
-- on and the audit of the date marked complete. The screen runs the steps in one
-- transaction; each step takes the business place's row first and checks the flags
-- itself, so a second press or a second workstation finds the date already moved.

-- The place's row taken for the change (held to the end of the caller's transaction) and
-- the audit of ACURRENT_DATE checked: started, room charges posted, day closed, not yet
-- complete, accounting still open, and the stored business date ASTORED_DATE (the date
-- itself before the move, the next one after it). The refusal, or NULL.
CREATE OR REPLACE FUNCTION FN_DEI030_CHECK(AUPJANG_CODE TEXT, ACURRENT_DATE TEXT, ASTORED_DATE TEXT)
RETURNS TEXT LANGUAGE plpgsql AS $$
DECLARE
    V_TASK    TEXT;
    V_FLAGS   DE010MS%ROWTYPE;
    V_REFUSAL TEXT := FN_ZZ_OPERATOR_RIGHT('DEI030');
BEGIN
    -- the session's operator must hold the date change
    IF V_REFUSAL IS NOT NULL THEN
        RETURN V_REFUSAL;
    END IF;
    IF ACURRENT_DATE IS NULL OR NOT EXISTS (SELECT 1 FROM ZX020MS WHERE CALN_DATE = ACURRENT_DATE) THEN
        RETURN '영업일자가 올바르지 않습니다.';
    END IF;
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = AUPJANG_CODE FOR UPDATE;
    IF NOT FOUND THEN
        RETURN '영업장 정보가 없습니다.';
    END IF;
    SELECT * INTO V_FLAGS FROM DE010MS WHERE TASK_DATE = ACURRENT_DATE AND UPJANG_CODE = AUPJANG_CODE;
    IF V_FLAGS.NA_END = 'Y' THEN
        RETURN '호텔마감이 완료되었습니다.';
    END IF;
    IF V_TASK IS DISTINCT FROM ASTORED_DATE THEN
        RETURN '영업일자가 변경되었습니다. 다시 조회하십시요.';
    END IF;
    IF EXISTS (SELECT 1 FROM KE010MS WHERE SALE_DATE = ACURRENT_DATE AND CLOSE_YN = 'Y') THEN
        RETURN '영업회계 마감이 완료되었습니다.';
    END IF;
    IF NVL(V_FLAGS.NA_START, 'N') <> 'Y' THEN
        RETURN '마감작업 시작표시가 확정되지 않았습니다.';
    END IF;
    IF NVL(V_FLAGS.NA_1_SW, 'N') <> 'Y' THEN
        RETURN '객실료 발생작업이 완료되지 않았습니다.';
    END IF;
    IF NVL(V_FLAGS.NA_2_SW, 'N') <> 'Y' THEN
        RETURN '일마감작업이 완료되지 않았습니다.';
    END IF;
    RETURN NULL;
END;
$$;

-- The day after a calendar date, or NULL when either is not in the calendar.
CREATE OR REPLACE FUNCTION FN_DEI030_NEXT(ADATE TEXT)
RETURNS TEXT LANGUAGE sql STABLE AS $$
    SELECT N.CALN_DATE
      FROM ZX020MS C, ZX020MS N
     WHERE C.CALN_DATE = ADATE
       AND N.CALN_DATE = TO_CHAR(TO_DATE(C.CALN_DATE, 'YYYYMMDD') + 1, 'YYYYMMDD');
$$;

-- Room states for the next date; nothing else here is temporary. Rooms checked out ('T')
-- are vacant ('V') again, still waiting for their cleaning; every room in house needs its
-- stay-over cleaning (dirty) and is due out ('E') when its stay ends on the next date or
-- before, in house ('F') otherwise; a room marked occupied with no guest in house is
-- vacant.
CREATE OR REPLACE FUNCTION PR_DEI030_01(
    AUPJANG_CODE   TEXT,
    ACURRENT_DATE  TEXT,
    ANEXT_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI030_CHECK(AUPJANG_CODE, ACURRENT_DATE, ACURRENT_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF ANEXT_DATE IS NULL OR ANEXT_DATE IS DISTINCT FROM FN_DEI030_NEXT(ACURRENT_DATE) THEN
        AERROR_MSG := '수정 영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    UPDATE DZ020MS
       SET ROOM_STAT = 'V', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE AND ROOM_STAT = 'T';
    UPDATE DZ020MS R
       SET CLEAN_STAT = 'D',
           ROOM_STAT = CASE WHEN R.ROOM_STAT NOT IN ('F', 'E') THEN R.ROOM_STAT
                            ELSE FN_DZ020MS_STAY_STAT(S.CHECKOUT_DATE, ANEXT_DATE) END,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
      FROM (SELECT ROOM_NO, MIN(CHECKOUT_DATE) AS CHECKOUT_DATE
              FROM DA010MS
             WHERE UPJANG_CODE = AUPJANG_CODE AND OUT_YN = 'N' AND MANAGE_NO > 0
             GROUP BY ROOM_NO) S
     WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.ROOM_NO = S.ROOM_NO;
    -- a room still marked occupied whose guest is no longer in house (left without the
    -- check-out freeing it) is vacant again; its cleaning state stands as it is
    UPDATE DZ020MS R
       SET ROOM_STAT = 'V', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE R.UPJANG_CODE = AUPJANG_CODE AND R.ROOM_STAT IN ('F', 'E')
       AND NOT EXISTS (SELECT 1 FROM DA010MS S
                        WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N'
                          AND S.MANAGE_NO > 0);
END;
$$;

-- The telephone calls that reached the exchange's record while the day was being closed:
-- every rated call of a room of the place, made on or before the closed date by the guest
-- in house in that room (the stay had begun by the call's date), not yet charged, becomes
-- one telephone charge line ('D1002') on that stay's folio. The lines are dated on the
-- next business date: the closed date's sales have gone to accounting already. DF021MS
-- records each charged call, so a call is charged once.
CREATE OR REPLACE FUNCTION PR_DEI030_02(
    AUPJANG_CODE   TEXT,
    ACURRENT_DATE  TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_NEXT TEXT;
    V_SEQ  NUMERIC;
    V_NET  NUMERIC;
    C      RECORD;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI030_CHECK(AUPJANG_CODE, ACURRENT_DATE, ACURRENT_DATE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    V_NEXT := FN_DEI030_NEXT(ACURRENT_DATE);
    IF V_NEXT IS NULL THEN
        AERROR_MSG := '수정 영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    FOR C IN
        SELECT T.UPJANG_CODE AS SITE, T.STARTDATE, T.CALLER, T.STARTTIME, T.CALLNO, T.AREANAME, T.AMOUNT,
               S.RSV_NO, S.MANAGE_NO, S.ROOM_NO, S.TAX_YN
          FROM DF020MS T
          JOIN DZ020MS R ON R.UPJANG_CODE = AUPJANG_CODE AND R.ROOM_NO = SUBSTR(T.CALLER, 2, 5)
          JOIN DA010MS S ON S.UPJANG_CODE = AUPJANG_CODE AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N'
                        AND S.MANAGE_NO > 0 AND S.CHECKIN_DATE <= T.STARTDATE
         WHERE T.STARTDATE <= ACURRENT_DATE AND SUBSTR(T.CALLER, 1, 1) = '4' AND T.AMOUNT > 0
           AND NOT EXISTS (SELECT 1 FROM DF021MS D
                            WHERE D.UPJANG_CODE = T.UPJANG_CODE AND D.STARTDATE = T.STARTDATE
                              AND D.CALLER = T.CALLER AND D.STARTTIME = T.STARTTIME AND D.CALLNO = T.CALLNO)
         ORDER BY S.RSV_NO, S.MANAGE_NO, T.STARTDATE, T.STARTTIME, T.CALLNO
    LOOP
        V_SEQ := FN_DZD000_NEXT_SEQ_NO('DC020MS', AUPJANG_CODE, C.RSV_NO, CAST(C.MANAGE_NO AS TEXT), V_NEXT);
        V_NET := CASE WHEN NVL(C.TAX_YN, 'Y') = 'N' THEN C.AMOUNT ELSE ROUND(C.AMOUNT / 1.1) END;
        INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, UNIT_AMT, MENU_CNT,
                             SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, AUTO_RAISE_YN, DONG_GUBUN, REMARKS, ITEM_STAT,
                             I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (AUPJANG_CODE, C.RSV_NO, C.MANAGE_NO, V_NEXT, V_SEQ, 'D1002', C.AMOUNT, 1,
                C.AMOUNT, V_NET, C.AMOUNT - V_NET, 0, 'Y', SUBSTR(C.ROOM_NO, 1, 2),
                SUBSTR(C.STARTDATE, 1, 4) || '-' || SUBSTR(C.STARTDATE, 5, 2) || '-' || SUBSTR(C.STARTDATE, 7, 2)
                || ' ' || SUBSTR(C.STARTTIME, 1, 2) || ':' || SUBSTR(C.STARTTIME, 3, 2)
                || CASE WHEN C.AREANAME IS NULL THEN '' ELSE ' ' || C.AREANAME END,
                'N', AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
        INSERT INTO DF021MS (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO, CHARGE_UPJANG_CODE, RSV_NO,
                             MANAGE_NO, TASK_DATE, SEQ_NO, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
        VALUES (C.SITE, C.STARTDATE, C.CALLER, C.STARTTIME, C.CALLNO, AUPJANG_CODE, C.RSV_NO,
                C.MANAGE_NO, V_NEXT, V_SEQ, AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP);
    END LOOP;
END;
$$;

-- The business date moved on to ANEXT_DATE, the day after the stored one. This ends the
-- night-audit lock: the new date carries no start mark.
CREATE OR REPLACE FUNCTION PR_DEI030_03(
    AUPJANG_CODE   TEXT,
    ANEXT_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_CURRENT TEXT;
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT C.CALN_DATE INTO V_CURRENT
      FROM ZX020MS C, ZX020MS N
     WHERE N.CALN_DATE = ANEXT_DATE
       AND C.CALN_DATE = TO_CHAR(TO_DATE(N.CALN_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD');
    IF NOT FOUND THEN
        AERROR_MSG := '수정 영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI030_CHECK(AUPJANG_CODE, V_CURRENT, V_CURRENT);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE DZ010MS SET TASK_DATE = ANEXT_DATE, U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE UPJANG_CODE = AUPJANG_CODE;
END;
$$;

-- The night audit of ATASK_DATE marked complete (NA_END), once the business date has
-- moved to the next day.
CREATE OR REPLACE FUNCTION PR_DEI030_11(
    AUPJANG_CODE   TEXT,
    ATASK_DATE     TEXT,
    AU_EMP_NO      TEXT,
    AU_IP          TEXT,
    OUT AERROR_MSG TEXT)
LANGUAGE plpgsql AS $$
DECLARE
    V_NEXT TEXT := FN_DEI030_NEXT(ATASK_DATE);
BEGIN
    SELECT * INTO AU_EMP_NO, AU_IP, AERROR_MSG
      FROM FN_ZZ_WRITE_OPEN(AU_EMP_NO, AU_IP, NULL, ALOCK => FALSE);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    IF V_NEXT IS NULL THEN
        AERROR_MSG := '영업일자가 올바르지 않습니다.';
        RETURN;
    END IF;
    AERROR_MSG := FN_DEI030_CHECK(AUPJANG_CODE, ATASK_DATE, V_NEXT);
    IF AERROR_MSG IS NOT NULL THEN
        RETURN;
    END IF;
    UPDATE DE010MS SET NA_END = 'Y', U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE TASK_DATE = ATASK_DATE AND UPJANG_CODE = AUPJANG_CODE;
END;
$$;
