-- The in-house blocks of a room (DA100MS, state 'F'): one row per night a registration
-- of the reservation spends in the room, from its check-in date to the night before its
-- check-out date, with the period and the guest's name. The check-in writes them, and
-- whatever moves, shortens, ends or cancels a stay rewrites them, in the same
-- transaction; only the nights from AFROM_DATE on are touched (without one, the business
-- date: the nights before it are what happened). A night the reservation had assigned to the room
-- (state 'A') becomes in house; a night another block holds keeps it. Rows that are
-- already right stay as they are, so running it twice changes nothing.
CREATE OR REPLACE FUNCTION FN_DA100MS_STAY_NIGHTS(AUPJANG_CODE TEXT, ARSV_NO TEXT, AROOM_NO TEXT,
                                                  AFROM_DATE TEXT)
RETURNS TABLE (NIGHT TEXT, DATE_FROM TEXT, DATE_TO TEXT, GUEST_NAME TEXT)
LANGUAGE sql STABLE AS $$
    SELECT DISTINCT ON (N.NIGHT) N.NIGHT, S.CHECKIN_DATE,
           TO_CHAR(TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, 'YYYYMMDD'), S.GUEST_NAME
      FROM DA010MS S
     CROSS JOIN LATERAL (SELECT TO_CHAR(D, 'YYYYMMDD') AS NIGHT
                           FROM generate_series(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD'),
                                                TO_DATE(S.CHECKOUT_DATE, 'YYYYMMDD') - 1, INTERVAL '1 day') D) N
     WHERE S.UPJANG_CODE = AUPJANG_CODE AND S.RSV_NO = ARSV_NO AND S.ROOM_NO = AROOM_NO
       AND S.OUT_YN IN ('N', 'Y')
       AND S.CHECKIN_DATE ~ '^[0-9]{8}$' AND S.CHECKOUT_DATE ~ '^[0-9]{8}$'
       AND S.CHECKOUT_DATE > S.CHECKIN_DATE
       AND N.NIGHT >= COALESCE(AFROM_DATE, '')
     ORDER BY N.NIGHT, S.MANAGE_NO
$$;

CREATE OR REPLACE FUNCTION FN_DA100MS_STAY(AUPJANG_CODE TEXT, ARSV_NO TEXT, AROOM_NO TEXT, AFROM_DATE TEXT,
                                           AU_EMP_NO TEXT, AU_IP TEXT)
RETURNS VOID LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    IF NULLIF(ARSV_NO, '') IS NULL OR NULLIF(AROOM_NO, '') IS NULL THEN
        RETURN;
    END IF;
    AU_IP := FN_ZZ_AUTHOR_IP(AU_IP);
    AFROM_DATE := COALESCE(AFROM_DATE, (SELECT Z.TASK_DATE FROM DZ010MS Z WHERE Z.UPJANG_CODE = AUPJANG_CODE), '');
    -- nights the stay no longer spends here, or that changed
    DELETE FROM DA100MS B
     WHERE B.RSV_NO = ARSV_NO AND B.ROOM_NO = AROOM_NO AND B.BLOCK_STAT = 'F'
       AND B.TASK_DATE >= COALESCE(AFROM_DATE, '')
       AND NOT EXISTS (SELECT 1 FROM FN_DA100MS_STAY_NIGHTS(AUPJANG_CODE, ARSV_NO, AROOM_NO, AFROM_DATE) N
                        WHERE N.NIGHT = B.TASK_DATE AND N.DATE_FROM = B.DATE_FROM AND N.DATE_TO = B.DATE_TO
                          AND N.GUEST_NAME IS NOT DISTINCT FROM B.GUEST_NAME
                          AND N.GUEST_NAME IS NOT DISTINCT FROM B.REMARKS
                          AND B.UPJANG_CODE IS NOT DISTINCT FROM AUPJANG_CODE);
    -- the reservation's own assignment of the room turns into the stay
    DELETE FROM DA100MS B
     WHERE B.RSV_NO = ARSV_NO AND B.ROOM_NO = AROOM_NO AND B.BLOCK_STAT = 'A'
       AND B.TASK_DATE IN (SELECT N.NIGHT FROM FN_DA100MS_STAY_NIGHTS(AUPJANG_CODE, ARSV_NO, AROOM_NO, AFROM_DATE) N);
    INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME,
                         REMARKS, I_EMP_NO, I_IP, U_EMP_NO, U_IP)
    SELECT N.NIGHT, AROOM_NO, AUPJANG_CODE, ARSV_NO, 'F', N.DATE_FROM, N.DATE_TO, N.GUEST_NAME, N.GUEST_NAME,
           AU_EMP_NO, AU_IP, AU_EMP_NO, AU_IP
      FROM FN_DA100MS_STAY_NIGHTS(AUPJANG_CODE, ARSV_NO, AROOM_NO, AFROM_DATE) N
    ON CONFLICT (TASK_DATE, ROOM_NO) DO NOTHING;
END;
$$;
