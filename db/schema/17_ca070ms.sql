-- Staff room requests: an employee asks for rooms at the staff rate for a guest; the
-- reservation itself is made elsewhere (RSV_YN 'Y' once it is).
CREATE TABLE IF NOT EXISTS CA070MS (
    SEQ_NO           NUMERIC(10)  PRIMARY KEY,
    APPLICATION_DATE VARCHAR(8)   NOT NULL,
    EMP_NO           VARCHAR(10)  NOT NULL,
    EMP_NAME         VARCHAR(30),
    EMP_MOBILE_NO    TEXT,                -- enciphered
    GUEST_NAME       VARCHAR(30),
    GUEST_MOBILE_NO  TEXT,                -- enciphered
    CHECKIN_DATE     VARCHAR(8),
    CHECKOUT_DATE    VARCHAR(8),
    STAY_COUNT       NUMERIC(3),
    ROOM_TYPE        VARCHAR(4),
    ROOM_CNT         NUMERIC(3),
    RSV_GUBUN        VARCHAR(30),
    RSV_YN           VARCHAR(1)   NOT NULL DEFAULT 'N',
    REMARKS          VARCHAR(100),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE INDEX IF NOT EXISTS IX_CA070MS_1 ON CA070MS (EMP_NO, SEQ_NO);
