-- Gondola bookings of the suite's ski resort. ACCEPT_MEMBER_NO holds the room
-- reservation a booking belongs to; STATUS_CODE 'R' booked, 'U' changed, 'C' cancelled.
CREATE TABLE IF NOT EXISTS JK010MS (
    RSV_NO           VARCHAR(10)  PRIMARY KEY,
    ACCEPT_MEMBER_NO VARCHAR(10),
    USE_DATE         VARCHAR(8),
    PERSON_CNT       NUMERIC(3)   NOT NULL DEFAULT 1,
    STATUS_CODE      VARCHAR(1)   NOT NULL DEFAULT 'R',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE INDEX IF NOT EXISTS IX_JK010MS_1 ON JK010MS (ACCEPT_MEMBER_NO);
