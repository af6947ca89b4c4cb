-- What a check-in writes besides the registration: the e-mail notice of a stay, the
-- bill (head and lines), the room-rate change history and the mobile package coupons.

-- The e-mail address of a stay and its check-in notice; SEND_YN stays 'N' until the
-- mail sender has sent it.
CREATE TABLE IF NOT EXISTS DA020DT (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    RSV_NO        VARCHAR(10)  NOT NULL,
    MANAGE_NO     NUMERIC(3)   NOT NULL,
    EMAIL         VARCHAR(100) NOT NULL,
    TASK_DATE     VARCHAR(8),
    ROOM_NO       VARCHAR(5),
    ROOM_TYPE     VARCHAR(50),                     -- the room type's name as the clerk saw it
    GUEST_NAME    VARCHAR(50),
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8),
    SEND_YN       VARCHAR(1)   NOT NULL DEFAULT 'N',
    SEND_DATE     TIMESTAMP(0),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO)
);
CREATE INDEX IF NOT EXISTS IX_DA020DT_1 ON DA020DT (SEND_YN);

-- Bill lines of a stay, rebuilt from its charges and payments (PR_DCH010_01): TASK_GUBUN
-- '1' a charge (TASK_ITEM the menu), '2' a post from another outlet (the business
-- place), '3' a payment (the pay code). PRINT_YN 'N' keeps a line off the receipt.
CREATE TABLE IF NOT EXISTS DC010MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    TASK_GUBUN  VARCHAR(1)   NOT NULL CHECK (TASK_GUBUN IN ('1', '2', '3')),
    TASK_DATE   VARCHAR(8)   NOT NULL,
    SEQ_NO      NUMERIC(5)   NOT NULL,
    SEQ_NO1     NUMERIC(5)   NOT NULL DEFAULT 0,
    TASK_ITEM   VARCHAR(10),
    REFERENCE   VARCHAR(30),
    DESCRIPTION VARCHAR(100),
    AMOUNT      NUMERIC(15)  NOT NULL DEFAULT 0,
    ITEM_STAT   VARCHAR(2),
    PRINT_YN    VARCHAR(1)   NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN, TASK_DATE, SEQ_NO, SEQ_NO1)
);

-- The head of a stay's bill: its totals as the last rebuild left them (charges and
-- posts less payments).
CREATE TABLE IF NOT EXISTS DC011MS (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    RSV_NO        VARCHAR(10)  NOT NULL,
    MANAGE_NO     NUMERIC(3)   NOT NULL,
    ROOM_NO       VARCHAR(5),
    GUEST_NAME    VARCHAR(50),
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8),
    CHARGE_AMT    NUMERIC(15)  NOT NULL DEFAULT 0,
    POST_AMT      NUMERIC(15)  NOT NULL DEFAULT 0,
    PAY_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    BALANCE_AMT   NUMERIC(15)  NOT NULL DEFAULT 0,
    LINE_CNT      NUMERIC(5)   NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO)
);

-- Room-rate changes of a stay: the night (RAISE_TASK_DATE), the amount before and after,
-- the business date of the change and its reason.
CREATE TABLE IF NOT EXISTS DB020MH (
    UPJANG_CODE     VARCHAR(4)   NOT NULL,
    RSV_NO          VARCHAR(10)  NOT NULL,
    MANAGE_NO       NUMERIC(3)   NOT NULL,
    RAISE_TASK_DATE VARCHAR(8)   NOT NULL,
    SEQ_NO          NUMERIC(5)   NOT NULL,
    TASK_DATE       VARCHAR(8),
    BEFORE_ROOM_AMT NUMERIC(15)  NOT NULL DEFAULT 0,
    AFTER_ROOM_AMT  NUMERIC(15)  NOT NULL DEFAULT 0,
    TASK_REASON     VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DB020MH_1 ON DB020MH (RSV_NO);
CREATE INDEX IF NOT EXISTS IX_DB020MH_2 ON DB020MH (TASK_DATE);

-- Room changes of a stay: the room left and the room taken, the business date of the
-- move and its reason. Written by the registration edit when it moves a stay.
CREATE TABLE IF NOT EXISTS DB010MH (
    UPJANG_CODE      VARCHAR(4)   NOT NULL,
    RSV_NO           VARCHAR(10)  NOT NULL,
    MANAGE_NO        NUMERIC(3)   NOT NULL,
    SEQ_NO           NUMERIC(5)   NOT NULL,
    TASK_DATE        VARCHAR(8)   NOT NULL,
    BEFORE_ROOM_NO   VARCHAR(5),
    BEFORE_ROOM_TYPE VARCHAR(2),
    AFTER_ROOM_NO    VARCHAR(5),
    AFTER_ROOM_TYPE  VARCHAR(2),
    TASK_REASON      VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DB010MH_1 ON DB010MH (UPJANG_CODE, TASK_DATE);

-- Check-out date changes of a stay: the date before and after, the business date of the
-- change and its reason. Written by the registration edit when it moves the check-out.
CREATE TABLE IF NOT EXISTS DB030MH (
    UPJANG_CODE          VARCHAR(4)   NOT NULL,
    RSV_NO               VARCHAR(10)  NOT NULL,
    MANAGE_NO            NUMERIC(3)   NOT NULL,
    SEQ_NO               NUMERIC(5)   NOT NULL,
    TASK_DATE            VARCHAR(8)   NOT NULL,
    BEFORE_CHECKOUT_DATE VARCHAR(8),
    AFTER_CHECKOUT_DATE  VARCHAR(8),
    TASK_REASON          VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO)
);
-- the inquiry asks by the new check-out date
CREATE INDEX IF NOT EXISTS IX_DB030MH_1 ON DB030MH (UPJANG_CODE, AFTER_CHECKOUT_DATE);

-- Mobile package coupons of a reservation (one per reserved room); the clerk adds the
-- mobile number they go to (enciphered, FN_ZA010MS_04 reads it).
CREATE TABLE IF NOT EXISTS DA091MS (
    RSV_NO        VARCHAR(10)  NOT NULL,
    SEQ_NO        NUMERIC(3)   NOT NULL,
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    TASK_DATE     VARCHAR(8),
    GUEST_NAME    VARCHAR(50),
    GUEST_TYPE    VARCHAR(3),
    ROOM_CNT      NUMERIC(3)   NOT NULL DEFAULT 1,
    NIGHTS        NUMERIC(3)   NOT NULL DEFAULT 1,
    COUPON_NO     VARCHAR(20)  NOT NULL,
    MOBILE_NO     VARCHAR(500),
    CHANGE_COUPON VARCHAR(20),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (RSV_NO, SEQ_NO)
);

-- Discount-event coupons of a reservation (the event's guest types), one per reserved
-- room, good from check-in to check-out.
CREATE TABLE IF NOT EXISTS BJ021MS (
    RSV_NO      VARCHAR(10)  NOT NULL,
    SEQ_NO      NUMERIC(3)   NOT NULL,
    TASK_DATE   VARCHAR(8),
    MEMBER_NO   VARCHAR(10),
    MEMBER_NAME VARCHAR(50),
    ROOM_TYPE   VARCHAR(2),
    ROOM_CNT    NUMERIC(3)   NOT NULL DEFAULT 1,
    NIGHTS      NUMERIC(3)   NOT NULL DEFAULT 1,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    DC_RATE     NUMERIC(5, 1) NOT NULL DEFAULT 0,
    GUEST_TYPE  VARCHAR(3),
    FROM_DATE   VARCHAR(8),
    TO_DATE     VARCHAR(8),
    COUPON_NO   VARCHAR(20)  NOT NULL,
    MOBILE_NO   VARCHAR(500),                      -- enciphered
    REMARKS     VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (RSV_NO, SEQ_NO)
);

-- Mobile coupon numbers: the day (yymmdd) and this counter.
CREATE SEQUENCE IF NOT EXISTS SQ_DA091MS_COUPON;
