-- Golf-and-stay packages: the bookings a package holds in every business place, and the
-- mobile meal coupons handed to the coupon sender for its golf bookings.

-- Bookings under a package reservation PKG_RSV_NO: the room reservation's own row and
-- the golf bookings of business place 2001 with their day and tee time of play, the fee
-- kind CHARGE_GUBUN and the package kind in REMARKS ('1R' one round, '2R' two rounds).
-- TEL_NO is the mobile number the booking's last coupon went to.
CREATE TABLE IF NOT EXISTS CA022MS (
    UPJANG_CODE  VARCHAR(4)  NOT NULL,
    RSV_NO       VARCHAR(10) NOT NULL,
    PKG_RSV_NO   VARCHAR(10) NOT NULL,
    CHARGE_GUBUN VARCHAR(2),
    COME_DATE    VARCHAR(8),
    COME_TIME    VARCHAR(4),
    GUEST_NAME   VARCHAR(50),
    TEL_NO       TEXT,                   -- enciphered
    COUPON_NO    VARCHAR(20),
    REMARKS      VARCHAR(10),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO)
);
CREATE INDEX IF NOT EXISTS IX_CA022MS_1 ON CA022MS (PKG_RSV_NO);
CREATE INDEX IF NOT EXISTS IX_CA022MS_2 ON CA022MS (RSV_NO);

-- Coupon numbers: the day (yymmdd) and this counter.
CREATE SEQUENCE IF NOT EXISTS SQ_CA022MS_COUPON;

-- Coupons to send, one row per request of a golf booking: the outlet the coupon is good
-- for (OUTLET_CODE, GUBUN its label) and the number it goes to. SEND_YN stays 'N' until
-- the coupon sender has sent it.
CREATE TABLE IF NOT EXISTS CA022DT (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    RSV_NO       VARCHAR(10)  NOT NULL,
    SEND_SEQ     NUMERIC(5)   NOT NULL,
    OUTLET_CODE  VARCHAR(4)   NOT NULL,
    GUBUN        VARCHAR(60),
    COUPON_NO    VARCHAR(20)  NOT NULL,
    TEL_NO       TEXT         NOT NULL,  -- enciphered
    GUEST_NAME   VARCHAR(50),
    COME_DATE    VARCHAR(8),
    COME_TIME    VARCHAR(4),
    CHARGE_GUBUN VARCHAR(2),
    PKG_KIND     VARCHAR(10),
    SEND_YN      VARCHAR(1)   NOT NULL DEFAULT 'N',
    SEND_DATE    TIMESTAMP(0),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, SEND_SEQ),
    FOREIGN KEY (UPJANG_CODE, RSV_NO) REFERENCES CA022MS (UPJANG_CODE, RSV_NO)
);
-- what the sender still has to send
CREATE INDEX IF NOT EXISTS IX_CA022DT_1 ON CA022DT (SEND_YN);
-- a coupon number belongs to one booking
CREATE UNIQUE INDEX IF NOT EXISTS UX_CA022MS_COUPON ON CA022MS (COUPON_NO) WHERE COUPON_NO <> '';
