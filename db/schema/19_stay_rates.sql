-- Reservations, nightly rates and room blocks: what the rate queries, the member usage
-- table and the room lookups read.

-- Reservation head and its nights. A reservation number is "99" and eight digits.
CREATE TABLE IF NOT EXISTS CA010MS (
    RSV_NO        VARCHAR(10)  PRIMARY KEY,
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    MEMBER_NO     VARCHAR(10),
    RSV_NAME      VARCHAR(50),
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8),
    CANCEL_YN     VARCHAR(1)   NOT NULL DEFAULT 'N',
    GUEST_TYPE    VARCHAR(3),
    ACCEPT_NAME   VARCHAR(50),
    ACCEPT_TEL_NO TEXT,                            -- enciphered
    ROOM_TYPE     VARCHAR(2),  -- DA009
    ROOM_VIEW     VARCHAR(2),  -- DA004
    EXCLUSIVE_CODE VARCHAR(2),  -- C0014
    RSV_GUBUN     VARCHAR(2),  -- '03' group
    STATUS_CODE   VARCHAR(1),  -- 'C' cancelled
    NURI_YN       VARCHAR(1),
    REMARKS       VARCHAR(2000),
    -- what the check-in takes over from the reservation
    GUEST_NAME    VARCHAR(50),
    NIGHTS        NUMERIC(3)   NOT NULL DEFAULT 1,
    ROOM_CNT      NUMERIC(3)   NOT NULL DEFAULT 1,
    CHECKIN_ROOM_CNT NUMERIC(3) NOT NULL DEFAULT 0, -- rooms registered so far
    ACCEPT_NO     VARCHAR(10),                     -- coupon member (BA040MS) when it begins with "7"
    MOM_OVER_YN   VARCHAR(1)   NOT NULL DEFAULT 'N', -- 'P': guest types 100/101 check in as 910
    GUEST_ID_NO   VARCHAR(500),                    -- enciphered
    GUEST_TEL_NO  VARCHAR(500),                    -- enciphered
    MOBILE_NO     VARCHAR(500),                    -- enciphered
    TAX_YN        VARCHAR(1)   NOT NULL DEFAULT 'Y', -- C0011
    VIP_YN        VARCHAR(1)   NOT NULL DEFAULT 'N', -- C0010
    NATION_CODE   VARCHAR(2)   NOT NULL DEFAULT 'KR', -- Z0001
    MARKET_SEGMENT VARCHAR(2),                     -- DA007
    MARKET_SEGMENT_SE VARCHAR(2),                  -- Z0030
    RATE_TYPE     VARCHAR(2),                      -- DA008
    -- who cancelled the reservation; the booker's own name, telephone and remarks stay
    CANCEL_NAME   VARCHAR(50),
    CANCEL_TEL_NO VARCHAR(500),                    -- enciphered
    CANCEL_REMARKS VARCHAR(2000),
    CANCEL_EMP_NO VARCHAR(10),
    CANCEL_DATE   TIMESTAMP(0),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE INDEX IF NOT EXISTS IX_CA010MS_2 ON CA010MS (CHECKIN_DATE);
-- the reservations with rooms still to arrive, by check-out date, with what the daily rooms
-- reports read of them (the book's stays from the index alone): the months ahead among the
-- years of reservations
DROP INDEX IF EXISTS IX_CA010MS_TO_ARRIVE;
CREATE INDEX IF NOT EXISTS IX_CA010MS_AHEAD ON CA010MS (CHECKOUT_DATE)
 INCLUDE (UPJANG_CODE, RSV_NO, CHECKIN_DATE, ROOM_CNT, CHECKIN_ROOM_CNT, MARKET_SEGMENT)
 WHERE STATUS_CODE IN ('R', 'U') AND ROOM_CNT > CHECKIN_ROOM_CNT;
-- the reservations on the book by check-out date, with what the forecast of a month reads
-- of them (the reservations that reach into the month, their house use and the keys of
-- their daily rates from the index alone, not every reservation ever made)
DROP INDEX IF EXISTS IX_CA010MS_BOOK;
CREATE INDEX IF NOT EXISTS IX_CA010MS_ON_BOOK ON CA010MS (CHECKOUT_DATE)
 INCLUDE (UPJANG_CODE, RSV_NO, CHECKIN_DATE, GUEST_TYPE, ROOM_CNT, CHECKIN_ROOM_CNT)
 WHERE STATUS_CODE IN ('R', 'U');

-- One row per reserved night: the season and items the night was priced with.
CREATE TABLE IF NOT EXISTS CA011DT (
    RSV_NO      VARCHAR(10)  NOT NULL,
    USE_DATE    VARCHAR(8)   NOT NULL,
    MENU_ITEM1  VARCHAR(10),                       -- season (C0012)
    MENU_ITEM2  VARCHAR(10),                       -- guest type
    MENU_ITEM3  VARCHAR(10),                       -- room type
    MENU_ITEM4  VARCHAR(10),                       -- use code
    MENU_ITEM5  VARCHAR(10),
    UNIT_AMT    NUMERIC(15),
    MOM_OVER_YN VARCHAR(1)   NOT NULL DEFAULT 'N', -- the night is beyond the member's days
    STANDARD_AMT NUMERIC(15) NOT NULL DEFAULT 0,       -- the night's rate before the discount
    HALIN_RATE  NUMERIC(5, 1) NOT NULL DEFAULT 0,      -- discount in per cent
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (RSV_NO, USE_DATE)
);
-- the daily rates of the nights ahead by date, with what the daily rooms reports read of
-- them (the book's nights from the index alone, whatever the years of reservations kept)
CREATE INDEX IF NOT EXISTS IX_CA011DT_DATE ON CA011DT (USE_DATE) INCLUDE (RSV_NO, UNIT_AMT, MENU_ITEM1, MENU_ITEM2);

-- No-shows of reservations: the business date it was recorded on (APP_DATE), its kind
-- (LOT_CODE '31' no-show, '32' no-show charged), the amount and remarks; a record
-- withdrawn keeps its row with CANCEL_YN 'Y'.
CREATE TABLE IF NOT EXISTS CA030MS (
    RSV_NO      VARCHAR(10)  NOT NULL,
    SEQ_NO      NUMERIC(5)   NOT NULL,
    APP_DATE    VARCHAR(8)   NOT NULL,
    LOT_CODE    VARCHAR(2)   NOT NULL,
    ROOM_CNT    NUMERIC(3)   NOT NULL DEFAULT 1,
    LOT_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    REMARKS     VARCHAR(200),
    CANCEL_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (RSV_NO, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_CA030MS_1 ON CA030MS (APP_DATE);

-- Reservation deposits (pay code 115 cash, 125 card...); IPGUM_YN 'Y' once paid in.
CREATE TABLE IF NOT EXISTS CB010MS (
    RSV_NO    VARCHAR(10)  NOT NULL,
    SEQ_NO    NUMERIC(5)   NOT NULL,
    PAY_CODE  VARCHAR(3)   NOT NULL,
    RSV_AMT   NUMERIC(15)  NOT NULL DEFAULT 0,
    IPGUM_YN  VARCHAR(1)   NOT NULL DEFAULT 'N',
    APP_DATE  VARCHAR(8),                          -- the day it was taken
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (RSV_NO, SEQ_NO)
);

-- Price master: the list price of a menu and its items (menu D1001 rooms: season,
-- guest type, room type, use code, "1").
CREATE TABLE IF NOT EXISTS JB010MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    MENU_CODE   VARCHAR(10)  NOT NULL,
    MENU_ITEM1  VARCHAR(10)  NOT NULL,
    MENU_ITEM2  VARCHAR(10)  NOT NULL,
    MENU_ITEM3  VARCHAR(10)  NOT NULL,
    MENU_ITEM4  VARCHAR(10)  NOT NULL,
    MENU_ITEM5  VARCHAR(10)  NOT NULL,
    UNIT_AMT    NUMERIC(15)  NOT NULL DEFAULT 0,
    MENU_NAME     VARCHAR(50),
    MENU_SHORT_NAME VARCHAR(30),
    TYPE_CODE_1   VARCHAR(2),
    USE_YN        VARCHAR(1)   NOT NULL DEFAULT 'Y',
    DATE_FROM     VARCHAR(8)   NOT NULL DEFAULT '19000101',
    DATE_TO       VARCHAR(8)   NOT NULL DEFAULT '99991231',
    MENU_ENG_NAME VARCHAR(50),
    NET_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    VAT_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    TIP_AMT       NUMERIC(15)  NOT NULL DEFAULT 0,
    SET_MENU1     VARCHAR(1)   NOT NULL DEFAULT 'N',   -- 'Y' the item has sub-items (details)
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5)
);

-- Rate calendar: the season of each night and its member over-quota terms.
CREATE TABLE IF NOT EXISTS CX011MS (
    UPJANG_CODE       VARCHAR(4)   NOT NULL,
    USE_DATE          VARCHAR(8)   NOT NULL,
    HOTEL_SEASON_CODE VARCHAR(10)  NOT NULL,       -- C0012
    MOM_OVER_YN       VARCHAR(1)   NOT NULL DEFAULT 'N',
    MOM_HALIN_RATE    NUMERIC(5, 1) NOT NULL DEFAULT 0,
    WEEK_CODE         VARCHAR(1),                  -- '1' weekday, '2' weekend rate
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, USE_DATE)
);

-- The food-and-beverage part included in a room price, per season and guest type.
CREATE TABLE IF NOT EXISTS DZ080MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    SEASON_CODE VARCHAR(10)  NOT NULL,
    GUEST_TYPE  VARCHAR(3)   NOT NULL,
    FNB_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, SEASON_CODE, GUEST_TYPE)
);

-- Nightly rates of a stay. CONFIRM_YN 'Y' once the night's rate is fixed.
CREATE TABLE IF NOT EXISTS DA030MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    RSV_NO       VARCHAR(10)  NOT NULL,
    MANAGE_NO    NUMERIC(3)   NOT NULL,
    USE_DATE     VARCHAR(8)   NOT NULL,
    MENU_CODE    VARCHAR(10),
    MENU_ITEM1   VARCHAR(10),
    MENU_ITEM2   VARCHAR(10),
    MENU_ITEM3   VARCHAR(10),
    MENU_ITEM4   VARCHAR(10),
    MENU_ITEM5   VARCHAR(10),
    STANDARD_AMT NUMERIC(15)  NOT NULL DEFAULT 0,
    UNIT_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    FNB_AMT      NUMERIC(15)  NOT NULL DEFAULT 0,
    HALIN_RATE   NUMERIC(5, 1) NOT NULL DEFAULT 0,
    MOM_OVER     VARCHAR(1)   NOT NULL DEFAULT 'N',
    CONFIRM_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    COUPON_NO    VARCHAR(10),                      -- free coupon (BA040MS) that replaced the night's rate
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE)
);
-- the nights of a business place in a period (the stay inquiries ask by them), with their
-- stays' keys: the stays a period's rates name are read from the index alone
DROP INDEX IF EXISTS IX_DA030MS_1;
CREATE INDEX IF NOT EXISTS IX_DA030MS_DATE ON DA030MS (UPJANG_CODE, USE_DATE) INCLUDE (RSV_NO, MANAGE_NO);

-- The latest night a rate of the stay was written for (DA030MS.USE_DATE), kept in the same
-- transaction as the rates and the stay are written, whoever writes them. It is never
-- lowered: a rate deleted leaves it, so it bounds the stay's rated nights and a reader asks
-- the rates themselves which nights they are. A check-out before the last rated night
-- leaves the later nights' rates in place; the stays that did (IX_DA010MS_UNSPENT, a few
-- in a year) are found among themselves by the period of those nights, not by setting a
-- period's rates against every stay that was there.
ALTER TABLE DA010MS ADD COLUMN IF NOT EXISTS LAST_USE_DATE VARCHAR(8);
CREATE INDEX IF NOT EXISTS IX_DA010MS_UNSPENT ON DA010MS (UPJANG_CODE, LAST_USE_DATE) INCLUDE (CHECKOUT_DATE)
 WHERE OUT_YN = 'Y' AND LAST_USE_DATE >= COALESCE(CHECKOUT_DATE, '');

-- the rates written or moved raise their stays' latest night (one statement for all of a
-- statement's rates)
CREATE OR REPLACE FUNCTION TG_DA030MS_LAST_USE() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    UPDATE DA010MS A SET LAST_USE_DATE = R.LAST_USE_DATE
      FROM (SELECT UPJANG_CODE, RSV_NO, MANAGE_NO, MAX(USE_DATE) AS LAST_USE_DATE
              FROM DA030MS_WRITTEN GROUP BY UPJANG_CODE, RSV_NO, MANAGE_NO) R
     WHERE A.UPJANG_CODE = R.UPJANG_CODE AND A.RSV_NO = R.RSV_NO AND A.MANAGE_NO = R.MANAGE_NO
       AND (A.LAST_USE_DATE IS NULL OR A.LAST_USE_DATE < R.LAST_USE_DATE);
    RETURN NULL;
END;
$$;
-- (a trigger with a statement's rows has one event)
DROP TRIGGER IF EXISTS TG_DA030MS_LAST_USE_INSERT ON DA030MS;
CREATE TRIGGER TG_DA030MS_LAST_USE_INSERT AFTER INSERT ON DA030MS
    REFERENCING NEW TABLE AS DA030MS_WRITTEN FOR EACH STATEMENT EXECUTE FUNCTION TG_DA030MS_LAST_USE();
DROP TRIGGER IF EXISTS TG_DA030MS_LAST_USE_UPDATE ON DA030MS;
CREATE TRIGGER TG_DA030MS_LAST_USE_UPDATE AFTER UPDATE ON DA030MS
    REFERENCING NEW TABLE AS DA030MS_WRITTEN FOR EACH STATEMENT EXECUTE FUNCTION TG_DA030MS_LAST_USE();

-- A stay registered after its rates (a restore) or renumbered onto rates takes their latest
-- night; no write lowers it.
CREATE OR REPLACE FUNCTION TG_DA010MS_LAST_USE() RETURNS TRIGGER LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' THEN
        NEW.LAST_USE_DATE := GREATEST(NEW.LAST_USE_DATE, OLD.LAST_USE_DATE);
        IF (OLD.UPJANG_CODE, OLD.RSV_NO, OLD.MANAGE_NO) IS NOT DISTINCT FROM
           (NEW.UPJANG_CODE, NEW.RSV_NO, NEW.MANAGE_NO) THEN
            RETURN NEW;
        END IF;
    END IF;
    NEW.LAST_USE_DATE := GREATEST(NEW.LAST_USE_DATE,
                                  (SELECT MAX(R.USE_DATE) FROM DA030MS R
                                    WHERE R.UPJANG_CODE = NEW.UPJANG_CODE AND R.RSV_NO = NEW.RSV_NO
                                      AND R.MANAGE_NO = NEW.MANAGE_NO));
    RETURN NEW;
END;
$$;
DROP TRIGGER IF EXISTS TG_DA010MS_LAST_USE ON DA010MS;
CREATE TRIGGER TG_DA010MS_LAST_USE BEFORE INSERT OR UPDATE OF UPJANG_CODE, RSV_NO, MANAGE_NO, LAST_USE_DATE
    ON DA010MS FOR EACH ROW EXECUTE FUNCTION TG_DA010MS_LAST_USE();
-- Stays rated before the column was kept.
UPDATE DA010MS A SET LAST_USE_DATE = (SELECT MAX(R.USE_DATE) FROM DA030MS R
                                        WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO
                                          AND R.MANAGE_NO = A.MANAGE_NO)
 WHERE A.LAST_USE_DATE IS NULL
   AND EXISTS (SELECT 1 FROM DA030MS R
                WHERE R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO);

-- Cars of a stay and their parking permits.
CREATE TABLE IF NOT EXISTS DA040MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    SEQ_NO      NUMERIC(3)   NOT NULL,
    CAR_NO      VARCHAR(20),
    TEL_NO      VARCHAR(200),
    PRINT_CNT   NUMERIC(3)   NOT NULL DEFAULT 0,
    PRINT_YN    VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO)
);

-- Room blocks per business date: assignments of reservations, defects and holds
-- (BLOCK_STAT, head DA011) with the period they belong to.
CREATE TABLE IF NOT EXISTS DA100MS (
    TASK_DATE   VARCHAR(8)   NOT NULL,
    ROOM_NO     VARCHAR(5)   NOT NULL,
    UPJANG_CODE VARCHAR(4),
    RSV_NO      VARCHAR(10),
    BLOCK_STAT  VARCHAR(2),
    DATE_FROM   VARCHAR(8),
    DATE_TO     VARCHAR(8),
    GUEST_NAME  VARCHAR(50),
    REMARKS     VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, ROOM_NO)
);
CREATE INDEX IF NOT EXISTS IX_DA100MS_1 ON DA100MS (RSV_NO);
-- a room's blocks in date order: the next block ahead of a date is one index step
CREATE INDEX IF NOT EXISTS IX_DA100MS_2 ON DA100MS (ROOM_NO, TASK_DATE);

-- Defect periods of rooms (BROKEN_STATE '1' while the room is out of order).
CREATE TABLE IF NOT EXISTS DG030MS (
    TASK_DATE      VARCHAR(8)   NOT NULL DEFAULT TO_CHAR(LOCALTIMESTAMP, 'YYYYMMDD'),  -- registered on
    ROOM_NO        VARCHAR(5)   NOT NULL,
    SEQ_NO         NUMERIC(5)   NOT NULL DEFAULT 1,
    DATE_FROM      VARCHAR(8)   NOT NULL,
    DATE_TO        VARCHAR(8)   NOT NULL,
    DEPT_CODE      VARCHAR(10),
    BROKEN_GUBUN   VARCHAR(2),                 -- DG001
    BROKEN_STATE   VARCHAR(1)   NOT NULL DEFAULT '1',  -- DG002: '1' received, '3' done
    BROKEN_REMARKS VARCHAR(100),
    REPAIE_REMARKS VARCHAR(50),
    REMARKS        VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, ROOM_NO, SEQ_NO)
);

-- Inventory holds of rooms: numbered per business place and registration date. A
-- released hold stays with CANCEL_YN 'Y'.
CREATE TABLE IF NOT EXISTS DA070MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    TASK_DATE   VARCHAR(8)   NOT NULL,
    SEQ_NO      NUMERIC(5)   NOT NULL,
    ROOM_NO     VARCHAR(5)   NOT NULL,
    DATE_FROM   VARCHAR(8)   NOT NULL,
    DATE_TO     VARCHAR(8)   NOT NULL,
    REMARKS     VARCHAR(200),
    CANCEL_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DA070MS_1 ON DA070MS (UPJANG_CODE, ROOM_NO, CANCEL_YN);

-- Yearly member allowance of nights (weekday, weekend, summer, winter).
CREATE TABLE IF NOT EXISTS BB030MS (
    MEMBER_NO VARCHAR(10)  NOT NULL,
    USE_YEAR  VARCHAR(4)   NOT NULL,
    DAY_CNT   NUMERIC(3)   NOT NULL DEFAULT 0,
    WEEK_CNT  NUMERIC(3)   NOT NULL DEFAULT 0,
    SUM_CNT   NUMERIC(3)   NOT NULL DEFAULT 0,
    WIN_CNT   NUMERIC(3)   NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (MEMBER_NO, USE_YEAR)
);

-- Numbers drawn by the numbering procedures (FN_ZX040MS_NEXT), one row per draw: the
-- counters themselves are sequences SQ_ZX040MS_<kind>[_<place>].
CREATE TABLE IF NOT EXISTS ZX040DT (
    SEQ_KIND    VARCHAR(10)  NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL DEFAULT ' ',
    DRAWN_NO    NUMERIC(12)  NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SEQ_KIND, UPJANG_CODE, DRAWN_NO)
);

-- Coupon members: the partner accounts whose numbers (beginning with "7") a reservation
-- carries as ACCEPT_NO, and the coupons (ten characters, ACCEPT_NO = MEMBER_NO = the
-- coupon number) valid from USE_DATE_FROM through USE_DATE_TO, both yyyymmdd.
CREATE TABLE IF NOT EXISTS BA040MS (
    ACCEPT_NO   VARCHAR(10)  PRIMARY KEY,
    MEMBER_NO   VARCHAR(10),
    MEMBER_NAME VARCHAR(50),
    USE_DATE_TO VARCHAR(8),
    USE_DATE_FROM VARCHAR(8),
    MAIN_MEMBER_NO VARCHAR(10),                    -- the coupon's main entry
    OFFICE_POSITION VARCHAR(20),                   -- on the main entry: the package (JI010MS) it belongs to
    POST_NAME   VARCHAR(4),                        -- the business place it is valid in
    MEMBER_REMARK VARCHAR(10),                     -- partner coupon: the reservation it was issued for
    COMPANY_NAME VARCHAR(4),                       -- partner coupon: the outlet
    GUEST_TYPE  VARCHAR(3),                        -- partner coupon: its third character the quantity
    MEMBER_NAME_ENG VARCHAR(50),                   -- partner coupon: the guest's name
    MOBILE_TEL  VARCHAR(500),                      -- partner coupon: enciphered
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE INDEX IF NOT EXISTS IX_BA040MS_1 ON BA040MS (MEMBER_NO);
CREATE INDEX IF NOT EXISTS IX_BA040MS_2 ON BA040MS (MEMBER_REMARK);
