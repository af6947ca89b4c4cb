-- Coupons and packages of a stay: the package coupon rows, the package master, the
-- member-event coupons and the outbox of the coupon messages the messaging side sends.

-- Package coupons of a reservation, one row per coupon handed out with the package;
-- COUPON_NO '0' until the clerk registers the coupon's number (a BA040MS entry).
CREATE TABLE IF NOT EXISTS DA090MS (
    RSV_NO      VARCHAR(10)  NOT NULL,
    SEQ_NO      NUMERIC(3)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    TASK_DATE   VARCHAR(8),
    GUEST_NAME  VARCHAR(50),
    GUEST_TYPE  VARCHAR(3),
    ROOM_CNT    NUMERIC(3)   NOT NULL DEFAULT 1,
    NIGHTS      NUMERIC(3)   NOT NULL DEFAULT 1,
    COUPON_NO   VARCHAR(10)  NOT NULL DEFAULT '0',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (RSV_NO, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DA090MS_1 ON DA090MS (TASK_DATE);
-- a coupon serves one package row and one night
CREATE UNIQUE INDEX IF NOT EXISTS UX_DA090MS_COUPON ON DA090MS (COUPON_NO) WHERE COUPON_NO <> '0';
CREATE UNIQUE INDEX IF NOT EXISTS UX_DA030MS_COUPON ON DA030MS (COUPON_NO) WHERE COUPON_NO IS NOT NULL;
-- the nights a coupon paid for, by date: a period's free-coupon nights, whatever the years before
CREATE INDEX IF NOT EXISTS IX_DA030MS_COUPON_DATE ON DA030MS (USE_DATE) WHERE COUPON_NO IS NOT NULL;

-- Packages: the package number of a guest type and room type in a season, valid from
-- USE_DATE_FROM through USE_DATE_TO (yyyymmdd).
CREATE TABLE IF NOT EXISTS JI010MS (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    PKG_NO        VARCHAR(20)  NOT NULL,
    PKG_NAME      VARCHAR(100),
    GUEST_TYPE    VARCHAR(3)   NOT NULL,
    ROOM_TYPE     VARCHAR(2)   NOT NULL,
    SEASON_CODE   VARCHAR(10)  NOT NULL,            -- C0012
    USE_DATE_FROM VARCHAR(8)   NOT NULL DEFAULT '19000101',
    USE_DATE_TO   VARCHAR(8)   NOT NULL DEFAULT '99991231',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, PKG_NO)
);
CREATE INDEX IF NOT EXISTS IX_JI010MS_1 ON JI010MS (UPJANG_CODE, GUEST_TYPE, ROOM_TYPE, SEASON_CODE);

-- What a package gives its guest each night at the outlets (PAKAGE_AMT per outlet); the
-- package sale popup shows their sum beside the night's room rate.
CREATE TABLE IF NOT EXISTS JI010DT (
    UPJANG_CODE     VARCHAR(4)   NOT NULL,
    PKG_NO          VARCHAR(20)  NOT NULL,
    SEQ_NO          NUMERIC(3)   NOT NULL,
    FNB_UPJANG_CODE VARCHAR(4),
    PAKAGE_AMT      NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, PKG_NO, SEQ_NO)
);

-- Member-event coupons of a month (DATE_MONTH yyyymm): what the event gives the member
-- and the coupon numbers sent for it; RSV_NO the stay they were last sent for.
CREATE TABLE IF NOT EXISTS BJ020MS (
    DATE_MONTH    VARCHAR(6)   NOT NULL,
    MEMBER_NO     VARCHAR(10)  NOT NULL,
    EVENT_NAME    VARCHAR(100) NOT NULL,
    MEMBER_NAME   VARCHAR(50),
    FROM_DATE     VARCHAR(8),
    TO_DATE       VARCHAR(8),
    ROOM_TYPE     VARCHAR(2),
    MOBILE_NO     VARCHAR(500),                    -- enciphered
    ACCEPT_INWON  NUMERIC(3)   NOT NULL DEFAULT 0,
    LIFT_RENTAL   NUMERIC(3)   NOT NULL DEFAULT 0,
    SPORTS_CNT    NUMERIC(3)   NOT NULL DEFAULT 0,
    FOOD_CNT      NUMERIC(3)   NOT NULL DEFAULT 0,
    LIFT_COUPON   VARCHAR(20),
    SPORTS_COUPON VARCHAR(20),
    FOOD_COUPON   VARCHAR(20),
    RSV_NO        VARCHAR(10),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (DATE_MONTH, MEMBER_NO, EVENT_NAME)
);

-- Coupon messages to send to a guest's mobile telephone, one row per coupon and
-- request: SOURCE the program that asked (DAH170, DAH171, DAH173, DAH180), the coupon
-- and the reservation, the number (enciphered) and the text. The messaging side reads
-- the rows whose SEND_YN is 'N' and marks them sent; nothing leaves from here.
CREATE TABLE IF NOT EXISTS DA092MS (
    SEND_SEQ    NUMERIC(12)  PRIMARY KEY,
    SOURCE      VARCHAR(6)   NOT NULL,
    RSV_NO      VARCHAR(10),
    COUPON_NO   VARCHAR(20)  NOT NULL,
    MOBILE_NO   VARCHAR(500) NOT NULL,             -- enciphered
    MESSAGE     VARCHAR(400) NOT NULL,
    SEND_YN     VARCHAR(1)   NOT NULL DEFAULT 'N',
    SEND_DATE   TIMESTAMP(0),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE SEQUENCE IF NOT EXISTS SQ_DA092MS;
CREATE INDEX IF NOT EXISTS IX_DA092MS_1 ON DA092MS (SEND_YN);
CREATE INDEX IF NOT EXISTS IX_DA092MS_2 ON DA092MS (RSV_NO);

-- Partner coupon numbers: the prefix (common code DA095 KT_PREFIX) and this counter.
CREATE SEQUENCE IF NOT EXISTS SQ_BA040MS_PARTNER;
