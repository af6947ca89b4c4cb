-- 200 rooms. A room number is building (2) + floor (1) + room (2).
--   아펜호텔 1001:   building 60, floors 2-7, rooms 01-10   (60 rooms)
--   가족호텔 1002:   buildings 01-13, floors 1-2, rooms 01-03 (78 rooms)
--   한빛호텔 1003:   building 30, floors 1-4, rooms 01-10   (40 rooms)
--   유스호스텔 1004: building 40, floors 1-2, rooms 01-11   (22 rooms)
-- Every seventh room waits for cleaning, so the housekeeping screens have work.

INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE)
SELECT R.UPJANG_CODE, R.ROOM_NO, R.ROOM_TYPE, R.ROOM_VIEW, 'V',
       CASE WHEN R.SEQ % 7 = 0 THEN 'D' ELSE 'C' END,
       R.EXCLUSIVE_CODE
  FROM (
        SELECT '1001' AS UPJANG_CODE, '60' || F || LPAD(N::TEXT, 2, '0') AS ROOM_NO,
               (ARRAY[ARRAY['DX', 'TW', 'DX'], ARRAY['DX', 'TW', 'TW'], ARRAY['PR', 'EX', 'PR'],
                      ARRAY['JS', 'MS', 'JS'], ARRAY['FS', 'GS', 'FS'], ARRAY['AS', 'AU', 'SS']])[F - 1][N % 3 + 1] AS ROOM_TYPE,
               CASE WHEN N <= 5 THEN 'OV' ELSE 'MV' END AS ROOM_VIEW,
               '01' AS EXCLUSIVE_CODE, F * 100 + N AS SEQ
          FROM generate_series(2, 7) AS F, generate_series(1, 10) AS N
        UNION ALL
        -- rooms 01201-01203 are reserved to members (exclusive contracts)
        SELECT '1002', LPAD(B::TEXT, 2, '0') || F || LPAD(N::TEXT, 2, '0'),
               (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[(F - 1) * 3 + N],
               CASE WHEN B <= 6 THEN 'LV' ELSE 'MV' END,
               CASE WHEN B = 1 AND F = 2 THEN '02' ELSE '01' END,
               B * 100 + F * 10 + N
          FROM generate_series(1, 13) AS B, generate_series(1, 2) AS F, generate_series(1, 3) AS N
        UNION ALL
        SELECT '1003', '30' || F || LPAD(N::TEXT, 2, '0'),
               CASE WHEN N <= 4 THEN 'NA' WHEN N <= 7 THEN 'NB' WHEN N <= 9 THEN 'NC' ELSE 'ND' END,
               CASE WHEN N % 2 = 1 THEN 'OV' ELSE 'GV' END,
               '01', F * 100 + N
          FROM generate_series(1, 4) AS F, generate_series(1, 10) AS N
        UNION ALL
        SELECT '1004', '40' || F || LPAD(N::TEXT, 2, '0'),
               CASE WHEN N <= 5 THEN 'YA' WHEN N <= 9 THEN 'YB' ELSE 'YF' END,
               'NV', '01', F * 100 + N
          FROM generate_series(1, 2) AS F, generate_series(1, 11) AS N
       ) R
ON CONFLICT DO NOTHING;
