-- The day's aggregates the closing reports and inquiries read, written by the day close
-- of a business date (and replaced whole when it runs again), and the accounting
-- transfer the day close and the payment adjustment send.

-- The registrations in house on a business date: one row per registration that stayed
-- the night (same-day arrivals and departures are not counted).
CREATE TABLE IF NOT EXISTS DA030SS (
    TASK_DATE   VARCHAR(8)  NOT NULL,
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    RSV_NO      VARCHAR(10) NOT NULL,
    MANAGE_NO   NUMERIC(3)  NOT NULL,
    ROOM_NO     VARCHAR(5),
    DONG_GUBUN  VARCHAR(2),
    ROOMS       NUMERIC(5)  NOT NULL DEFAULT 1,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, RSV_NO, MANAGE_NO)
);

-- The day's room sales of a business place by building, room type, membership kind,
-- guest type, market segment and nation: rooms sold, guests and room revenue.
CREATE TABLE IF NOT EXISTS DE030MS (
    TASK_DATE      VARCHAR(8)  NOT NULL,
    UPJANG_CODE    VARCHAR(4)  NOT NULL,
    DONG_GUBUN     VARCHAR(2)  NOT NULL DEFAULT ' ',
    ROOM_TYPE      VARCHAR(5)  NOT NULL DEFAULT ' ',
    EXCLUSIVE_CODE VARCHAR(2)  NOT NULL DEFAULT ' ',
    GUEST_TYPE     VARCHAR(5)  NOT NULL DEFAULT ' ',
    MARKET_SEGMENT VARCHAR(5)  NOT NULL DEFAULT ' ',
    NATION_CODE    VARCHAR(5)  NOT NULL DEFAULT ' ',
    ROOMS          NUMERIC(7)  NOT NULL DEFAULT 0,
    GUESTS         NUMERIC(7)  NOT NULL DEFAULT 0,
    RACK_RATE      NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT        NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT        NUMERIC(15) NOT NULL DEFAULT 0,
    VAT_AMT        NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, EXCLUSIVE_CODE, GUEST_TYPE, MARKET_SEGMENT,
                 NATION_CODE)
);
CREATE INDEX IF NOT EXISTS DE030MS_PLACE_DATE ON DE030MS (UPJANG_CODE, TASK_DATE);

-- What the accounting system receives of a sales date and business place (accounting is
-- another system of the suite; this table holds what it would have been sent). ACCT_GUBUN
-- '1' sales by menu code, '2' payments by raise kind and pay code (RAISE_GUBUN ' ' for
-- sales). Sending a date again replaces its rows.
CREATE TABLE IF NOT EXISTS KE020MS (
    SALE_DATE   VARCHAR(8)  NOT NULL,
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    ACCT_GUBUN  VARCHAR(1)  NOT NULL,
    RAISE_GUBUN VARCHAR(2)  NOT NULL DEFAULT ' ',
    ITEM_CODE   VARCHAR(10) NOT NULL,
    LINE_CNT    NUMERIC(7)  NOT NULL DEFAULT 0,
    AMT         NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    VAT_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, ACCT_GUBUN, RAISE_GUBUN, ITEM_CODE)
);

-- The rated calls (DF020MS) the date change has charged to a guest's folio: one row per
-- call, naming its charge line, so that no call is charged twice.
CREATE TABLE IF NOT EXISTS DF021MS (
    UPJANG_CODE        VARCHAR(4)  NOT NULL,       -- the telephone site, as in DF020MS
    STARTDATE          VARCHAR(8)  NOT NULL,
    CALLER             VARCHAR(10) NOT NULL,
    STARTTIME          VARCHAR(6)  NOT NULL,
    CALLNO             VARCHAR(30) NOT NULL,
    CHARGE_UPJANG_CODE VARCHAR(4)  NOT NULL,       -- the charge line DC020MS
    RSV_NO             VARCHAR(10) NOT NULL,
    MANAGE_NO          NUMERIC(3)  NOT NULL,
    TASK_DATE          VARCHAR(8)  NOT NULL,
    SEQ_NO             NUMERIC(5)  NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO)
);
