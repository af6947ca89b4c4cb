-- Locks a room's row for a registration and tells whether it can take one: a room of the
-- business place, vacant or checked out, with no stay in house. The lock lasts to the
-- end of the caller's transaction, so of two workstations filling one room the second
-- waits and then finds it occupied.
CREATE OR REPLACE FUNCTION FN_DZ020MS_LOCK_VACANT(AUPJANG_CODE TEXT, AROOM_NO TEXT)
RETURNS BOOLEAN LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    V_STAT TEXT;
BEGIN
    SELECT ROOM_STAT INTO V_STAT FROM DZ020MS R
     WHERE R.UPJANG_CODE = FN_DZ020MS_LOCK_VACANT.AUPJANG_CODE AND R.ROOM_NO = FN_DZ020MS_LOCK_VACANT.AROOM_NO
       FOR UPDATE;
    RETURN FOUND AND V_STAT IN ('V', 'T')
       AND NOT EXISTS (SELECT 1 FROM DA010MS S
                        WHERE S.UPJANG_CODE = FN_DZ020MS_LOCK_VACANT.AUPJANG_CODE
                          AND S.ROOM_NO = FN_DZ020MS_LOCK_VACANT.AROOM_NO AND S.OUT_YN = 'N');
END;
$$;

-- The state of a room whose guest is in house, on a business date: due out ('E') on the
-- stay's departure day or after it, in house ('F') before it. The check-in, the
-- registration's save, the re-check-in, the check-out's reversal and the night all read it.
CREATE OR REPLACE FUNCTION FN_DZ020MS_STAY_STAT(ACHECKOUT_DATE TEXT, ATASK_DATE TEXT)
RETURNS TEXT LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN $1 <= $2 THEN 'E' ELSE 'F' END
$$;

-- The room of a stay in house takes the stay as its rows now stand: its dates, and its
-- state on the place's business date (FN_DZ020MS_STAY_STAT). Called by a writer holding
-- the stay's and the room's rows, once the stay is written; a room with no stay in house
-- is left as it is.
CREATE OR REPLACE FUNCTION FN_DZ020MS_TAKE_STAY(AUPJANG_CODE TEXT, AROOM_NO TEXT, AU_EMP_NO TEXT, AU_IP TEXT)
RETURNS VOID LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    UPDATE DZ020MS R
       SET ROOM_STAT = FN_DZ020MS_STAY_STAT(S.CHECKOUT_DATE, P.TASK_DATE),
           CHECKIN_DATE = S.CHECKIN_DATE, CHECKOUT_DATE = S.CHECKOUT_DATE,
           U_EMP_NO = FN_DZ020MS_TAKE_STAY.AU_EMP_NO, U_IP = FN_DZ020MS_TAKE_STAY.AU_IP,
           U_DATE = LOCALTIMESTAMP(0)
      FROM DA010MS S, DZ010MS P
     WHERE R.UPJANG_CODE = FN_DZ020MS_TAKE_STAY.AUPJANG_CODE AND R.ROOM_NO = FN_DZ020MS_TAKE_STAY.AROOM_NO
       AND S.UPJANG_CODE = R.UPJANG_CODE AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N'
       AND P.UPJANG_CODE = R.UPJANG_CODE;
END;
$$;

-- A reservation gains (+1) or loses (-1) a registered room: its count, and its status
-- between reserved and in house (all rooms in).
CREATE OR REPLACE FUNCTION FN_CA010MS_COUNT_ROOM(ARSV_NO TEXT, ADELTA INTEGER, AU_EMP_NO TEXT, AU_IP TEXT)
RETURNS VOID LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    UPDATE CA010MS
       SET CHECKIN_ROOM_CNT = GREATEST(CHECKIN_ROOM_CNT + ADELTA, 0),
           STATUS_CODE = CASE WHEN ADELTA > 0 AND CHECKIN_ROOM_CNT + ADELTA >= ROOM_CNT THEN 'I'
                              WHEN ADELTA > 0 AND STATUS_CODE = 'N' THEN 'R'
                              WHEN ADELTA < 0 AND STATUS_CODE = 'I' THEN 'R'
                              ELSE STATUS_CODE END,
           U_EMP_NO = AU_EMP_NO, U_IP = AU_IP, U_DATE = LOCALTIMESTAMP(0)
     WHERE RSV_NO = ARSV_NO;
END;
$$;

-- The room types of a place whose rooms all carry one exclusive code, with that code: the
-- code a reservation of the type without one of its own counts under. A reservation of any
-- other type (full rooms among ordinary ones, or no room in the house) without a code counts
-- as an ordinary room's ('01'). Read once per statement and joined by type, so a list of
-- reservations reads the rooms once, not once a reservation.
DROP FUNCTION IF EXISTS FN_DZ020MS_BOOK_EXCLUSIVE(TEXT, TEXT, TEXT);
CREATE OR REPLACE FUNCTION FN_DZ020MS_TYPE_EXCLUSIVE(AUPJANG_CODE TEXT)
RETURNS TABLE (ROOM_TYPE TEXT, EXCLUSIVE_CODE TEXT) LANGUAGE sql STABLE AS $$
    SELECT R.ROOM_TYPE, MIN(R.EXCLUSIVE_CODE)
      FROM DZ020MS R
     WHERE R.UPJANG_CODE = $1
     GROUP BY R.ROOM_TYPE
    HAVING COUNT(DISTINCT R.EXCLUSIVE_CODE) = 1 AND COUNT(*) = COUNT(R.EXCLUSIVE_CODE)
$$;
