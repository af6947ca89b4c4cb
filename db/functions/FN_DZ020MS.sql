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
