-- Stays: the registration master and the related-room groups. A stay is one room of a
-- reservation (RSV_NO, ten characters) under its management number; it is in house
-- while OUT_YN is 'N'. Related rooms share a master number; DA020MS holds one row per
-- master number with the group's main room.
CREATE TABLE IF NOT EXISTS DA010MS (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    RSV_NO        VARCHAR(10)  NOT NULL,
    MANAGE_NO     NUMERIC(3)   NOT NULL,
    ROOM_NO       VARCHAR(5),
    GUEST_NAME    VARCHAR(50),
    ROOM_TYPE     VARCHAR(2),                      -- head DA009
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8),
    OUT_YN        VARCHAR(1)   NOT NULL DEFAULT 'N',
    MASTER_NO     VARCHAR(10),
    MAIN_YN       VARCHAR(1)   NOT NULL DEFAULT 'N', -- main room of its related-room group
    SECRET_YN     VARCHAR(1)   NOT NULL DEFAULT 'N', -- privacy: the guest is not to be named
    EVENT_NO      VARCHAR(10),                     -- the group (BB010MS) the stay belongs to
    MEMBER_NO     VARCHAR(10),                     -- the member whose rights the stay uses
    TAX_YN        VARCHAR(1)   NOT NULL DEFAULT 'Y',
    REMARKS       VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO)
);
-- the in-house rooms of a business place, by room
CREATE INDEX IF NOT EXISTS IX_DA010MS_3 ON DA010MS (UPJANG_CODE, OUT_YN, ROOM_NO);
CREATE INDEX IF NOT EXISTS IX_DA010MS_4 ON DA010MS (MASTER_NO);

CREATE TABLE IF NOT EXISTS DA020MS (
    MASTER_NO   VARCHAR(10)  PRIMARY KEY,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    ROOM_NO     VARCHAR(5)   NOT NULL,             -- the main room
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
-- databases built before the member column
ALTER TABLE DA010MS ADD COLUMN IF NOT EXISTS MEMBER_NO VARCHAR(10);
