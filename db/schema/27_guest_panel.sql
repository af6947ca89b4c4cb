-- What the reservation and guest panel shows beside a stay: the reservation's booker,
-- room and remarks, the guest's mobile number on the registration, the outlet bills
-- charged to a stay and the POS sales lines of a bill.


-- POS sales lines of the outlets, one per menu line of a bill.
CREATE TABLE IF NOT EXISTS IA010MS (
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    BILL_NO     VARCHAR(10)  NOT NULL,
    BILL_SEQ    NUMERIC(4)   NOT NULL,
    MENU_CODE   VARCHAR(13)  NOT NULL,
    MENU_ITEM1  VARCHAR(10)  NOT NULL DEFAULT '0',
    MENU_ITEM2  VARCHAR(10)  NOT NULL DEFAULT '1',
    MENU_ITEM3  VARCHAR(10)  NOT NULL DEFAULT '0',
    MENU_ITEM4  VARCHAR(10)  NOT NULL DEFAULT '0',
    MENU_ITEM5  VARCHAR(10)  NOT NULL DEFAULT '0',
    UNIT_AMT    NUMERIC(15)  NOT NULL DEFAULT 0,
    SALE_QTY    NUMERIC(7)   NOT NULL DEFAULT 0,
    SALE_AMT    NUMERIC(15)  NOT NULL DEFAULT 0,
    ACCEPT_MEMBER_NO VARCHAR(20),                  -- the coupon the line was taken against
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, BILL_SEQ)
);
