-- What the group arrival lists show of an event on one arrival date.

-- FN_GROUP_INFO_ROOM: the rooms the event's reservations bring to one business place on
-- that date (cancelled ones left out), as the list's "Rms" text.
CREATE OR REPLACE FUNCTION FN_GROUP_INFO_ROOM(AEVENT_NO TEXT, AUPJANG_CODE TEXT, ADATE TEXT)
RETURNS VARCHAR LANGUAGE sql STABLE AS $$
    SELECT CAST(COALESCE(SUM(ROOM_CNT), 0) AS VARCHAR) FROM CA010MS
     WHERE MEMBER_NO = AEVENT_NO AND UPJANG_CODE = AUPJANG_CODE AND CHECKIN_DATE = ADATE
       AND COALESCE(STATUS_CODE, 'N') <> 'C'
$$;

-- FN_GROUP_INFO_ETC: the remarks of the event's reservations arriving on that date, each
-- once and on one line; the event's own remarks when they have none.
CREATE OR REPLACE FUNCTION FN_GROUP_INFO_ETC(AEVENT_NO TEXT, ADATE TEXT)
RETURNS VARCHAR LANGUAGE sql STABLE AS $$
    SELECT COALESCE(
             (SELECT STRING_AGG(R, ' / ' ORDER BY R)
                FROM (SELECT DISTINCT REPLACE(REPLACE(TRIM(REMARKS), CHR(13), ''), CHR(10), ' ') AS R
                        FROM CA010MS
                       WHERE MEMBER_NO = AEVENT_NO AND CHECKIN_DATE = ADATE
                         AND COALESCE(STATUS_CODE, 'N') <> 'C' AND TRIM(REMARKS) <> '') X),
             (SELECT REPLACE(REPLACE(TRIM(REMARKS), CHR(13), ''), CHR(10), ' ') FROM FA010MS
               WHERE EVENT_NO = AEVENT_NO AND TRIM(REMARKS) <> ''))
$$;
