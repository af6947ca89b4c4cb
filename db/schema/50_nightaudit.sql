-- What the night audit reads of the other systems of the suite. These tables belong to
-- accounting and the outlets' POS; here they hold what those systems would have written.

-- The accounting close of a sales date: CLOSE_YN 'Y' once accounting has closed it, after
-- which the room side may no longer post, close or move the date.
CREATE TABLE IF NOT EXISTS KE010MS (
    SALE_DATE VARCHAR(8) PRIMARY KEY,
    CLOSE_YN  VARCHAR(1) NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- Payments of outlet bills (IA020MS: the POS outlets, IA020MS_ECMD: the golf course). A
-- bill charged to a room (PAY_CODE '130') names the hotel place it is deferred to.
CREATE TABLE IF NOT EXISTS IA020MS (
    SALE_DATE         VARCHAR(8)  NOT NULL,
    UPJANG_CODE       VARCHAR(4)  NOT NULL,
    POS_NO            VARCHAR(2)  NOT NULL,
    BILL_NO           VARCHAR(10) NOT NULL,
    PAY_SEQ           NUMERIC(6)  NOT NULL,
    PAY_CODE          VARCHAR(3)  NOT NULL,
    SALE_AMT          NUMERIC(15) NOT NULL DEFAULT 0,
    HOTEL_UPJANG_CODE VARCHAR(4),
    ROOM_NO           VARCHAR(5),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ)
);
CREATE TABLE IF NOT EXISTS IA020MS_ECMD (
    SALE_DATE         VARCHAR(8)  NOT NULL,
    UPJANG_CODE       VARCHAR(4)  NOT NULL,
    POS_NO            VARCHAR(2)  NOT NULL,
    BILL_NO           VARCHAR(10) NOT NULL,
    PAY_SEQ           NUMERIC(6)  NOT NULL,
    PAY_CODE          VARCHAR(3)  NOT NULL,
    SALE_AMT          NUMERIC(15) NOT NULL DEFAULT 0,
    HOTEL_UPJANG_CODE VARCHAR(4),
    ROOM_NO           VARCHAR(5),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ)
);
