-- What the group arrival lists read beyond the reservation and the event: the party of a
-- reservation, and the event's organizer, his department and our employee in charge
-- (an employee's member number).
ALTER TABLE CA010MS ADD COLUMN IF NOT EXISTS ADULT_CNT NUMERIC(3) NOT NULL DEFAULT 0;
ALTER TABLE CA010MS ADD COLUMN IF NOT EXISTS CHILD_CNT NUMERIC(3) NOT NULL DEFAULT 0;
ALTER TABLE FA010MS ADD COLUMN IF NOT EXISTS CUST_EMP_NAME VARCHAR(50);
ALTER TABLE FA010MS ADD COLUMN IF NOT EXISTS CUST_BUSEO_NAME VARCHAR(100);
ALTER TABLE FA010MS ADD COLUMN IF NOT EXISTS EMP_CONTRACT_NO VARCHAR(10);
-- a member's stays: the member and history inquiries look stays up by member number, the
-- stays of a period by their dates (those still there on its first day, by departure:
-- a member's stays of earlier years are passed over in the index)
DROP INDEX IF EXISTS IX_DA010MS_MEMBER;
CREATE INDEX IF NOT EXISTS IX_DA010MS_MEMBER_STAY ON DA010MS (MEMBER_NO, CHECKOUT_DATE, CHECKIN_DATE);
CREATE INDEX IF NOT EXISTS IX_DA010MS_EVENT ON DA010MS (EVENT_NO, CHECKIN_DATE);
-- the walk-ins of a period (group status, member history)
CREATE INDEX IF NOT EXISTS IX_DA010MS_CHECKIN ON DA010MS (CHECKIN_DATE);
-- the members under a corporate representative
CREATE INDEX IF NOT EXISTS IX_BB010MS_CAP ON BB010MS (CAP_MEMBER_NO);
-- the holders of a membership
CREATE INDEX IF NOT EXISTS IX_BA020MS_MAIN ON BA020MS (MAIN_MEMBER_NO);
-- a guest's name by its first letters typed (the history inquiry's walk-ins, the booking
-- screen; pattern operators, so the prefix is looked up whatever the database's
-- collation), over every year kept;
-- a stay's name and room carry its place and key, so the stays a name or a room matches
-- are found from the index alone, however many years of them there are
DROP INDEX IF EXISTS IX_DA010MS_GUEST;
CREATE INDEX IF NOT EXISTS IX_DA010MS_GUEST_KEY ON DA010MS (GUEST_NAME varchar_pattern_ops)
 INCLUDE (UPJANG_CODE, RSV_NO, MANAGE_NO);
CREATE INDEX IF NOT EXISTS IX_CA010MS_GUEST ON CA010MS (GUEST_NAME varchar_pattern_ops);
-- (a room's stays by arrival date: the history inquiry's walk-ins of a period in one room)
DROP INDEX IF EXISTS IX_DA010MS_ROOM;
DROP INDEX IF EXISTS IX_DA010MS_ROOM_KEY;
CREATE INDEX IF NOT EXISTS IX_DA010MS_ROOM_IN ON DA010MS (ROOM_NO, CHECKIN_DATE) INCLUDE (UPJANG_CODE, RSV_NO);
-- the reservations arriving in a period with what the group arrival lists sum and the
-- history inquiry keeps them by, read from the index alone: the period's entries, however
-- the reservations lie in the table
CREATE INDEX IF NOT EXISTS IX_CA010MS_ARRIVAL ON CA010MS (CHECKIN_DATE)
 INCLUDE (RSV_NO, UPJANG_CODE, MEMBER_NO, STATUS_CODE, ROOM_CNT, ADULT_CNT, CHILD_CNT);
-- an event's (or a member's) reservations by arrival date: the group list's rooms and
-- remarks of one event and date in one probe
DROP INDEX IF EXISTS IX_CA010MS_1;
CREATE INDEX IF NOT EXISTS IX_CA010MS_MEMBER ON CA010MS (MEMBER_NO, CHECKIN_DATE);
