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

-- ---- The day close's own aggregates (one block) ----

-- The day's rooms of a business place by room type and exclusive code (C0014): the
-- house on the night of the date (rooms, out of order, held, vacant, occupied), the
-- day's movements, the reservations that did not come or were cancelled for the date,
-- and what the book expects for the next night.
CREATE TABLE IF NOT EXISTS DE020MS (
    TASK_DATE      VARCHAR(8)  NOT NULL,
    UPJANG_CODE    VARCHAR(4)  NOT NULL,
    ROOM_TYPE      VARCHAR(5)  NOT NULL DEFAULT ' ',
    EXCLUSIVE_CODE VARCHAR(2)  NOT NULL DEFAULT ' ',
    ROOM_CNT       NUMERIC(7)  NOT NULL DEFAULT 0,
    BROKEN_CNT     NUMERIC(7)  NOT NULL DEFAULT 0,
    INVENTORY_CNT  NUMERIC(7)  NOT NULL DEFAULT 0,
    EMPTY_CNT      NUMERIC(7)  NOT NULL DEFAULT 0,
    STAY_CNT       NUMERIC(7)  NOT NULL DEFAULT 0,
    CHECKIN_CNT    NUMERIC(7)  NOT NULL DEFAULT 0,
    CHECKOUT_CNT   NUMERIC(7)  NOT NULL DEFAULT 0,
    WALKIN_CNT     NUMERIC(7)  NOT NULL DEFAULT 0,
    HOUSEUSE_CNT   NUMERIC(7)  NOT NULL DEFAULT 0,
    COMP_CNT       NUMERIC(7)  NOT NULL DEFAULT 0,
    NOSHOW_CNT     NUMERIC(7)  NOT NULL DEFAULT 0,
    CANCEL_CNT     NUMERIC(7)  NOT NULL DEFAULT 0,
    EXPECTED_SO    NUMERIC(7)  NOT NULL DEFAULT 0,
    EXPECTED_CI    NUMERIC(7)  NOT NULL DEFAULT 0,
    EXPECTED_CO    NUMERIC(7)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE)
);
CREATE INDEX IF NOT EXISTS DE020MS_PLACE_DATE ON DE020MS (UPJANG_CODE, TASK_DATE);

-- Room sales income of the day by sales group (DA012) and weekday ('1') or weekend ('2'),
-- house use left out: rooms, rack rate and the room charge's net and service parts.
CREATE TABLE IF NOT EXISTS DE040MS (
    TASK_DATE   VARCHAR(8)  NOT NULL,
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    GUBUN       VARCHAR(5)  NOT NULL,
    WEEK_GUBUN  VARCHAR(1)  NOT NULL,
    ROOMS       NUMERIC(7)  NOT NULL DEFAULT 0,
    GUESTS      NUMERIC(7)  NOT NULL DEFAULT 0,
    RACK_RATE   NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, GUBUN, WEEK_GUBUN)
);

-- The same income in detail: sales group (GUBUN1), guest type (GUBUN2) and weekday or
-- weekend (GUBUN3), house use included; DE041MH names the codes of each level for the
-- business place.
CREATE TABLE IF NOT EXISTS DE041MS (
    TASK_DATE   VARCHAR(8)  NOT NULL,
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    GUBUN1      VARCHAR(5)  NOT NULL,
    GUBUN2      VARCHAR(5)  NOT NULL,
    GUBUN3      VARCHAR(5)  NOT NULL,
    ROOMS       NUMERIC(7)  NOT NULL DEFAULT 0,
    GUESTS      NUMERIC(7)  NOT NULL DEFAULT 0,
    RACK_RATE   NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, GUBUN1, GUBUN2, GUBUN3)
);
CREATE TABLE IF NOT EXISTS DE041MH (
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    GUBUN_LEVEL VARCHAR(1)  NOT NULL,              -- '1', '2' or '3': GUBUN1 .. GUBUN3
    GUBUN_CODE  VARCHAR(5)  NOT NULL,
    GUBUN_NAME  VARCHAR(50),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, GUBUN_LEVEL, GUBUN_CODE)
);

-- The day's sales of a business place's own folio charges by menu (JB010MS), with the
-- menu's kind (J0001, JB010MS.TYPE_CODE_1) and its line of the daily rooms report
-- (REPORT_GUBUN 'MB' minibar, 'TL' telephone, from head DE005; ' ' otherwise).
CREATE TABLE IF NOT EXISTS DE050MS (
    TASK_DATE       VARCHAR(8)  NOT NULL,
    UPJANG_CODE     VARCHAR(4)  NOT NULL,
    MENU_CODE       VARCHAR(10) NOT NULL,
    MENU_GUBUN_CODE VARCHAR(2)  NOT NULL DEFAULT ' ',
    REPORT_GUBUN    VARCHAR(2)  NOT NULL DEFAULT ' ',
    GUESTS          NUMERIC(7)  NOT NULL DEFAULT 0,
    SALE_AMT        NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT         NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT         NUMERIC(15) NOT NULL DEFAULT 0,
    VAT_AMT         NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, MENU_CODE)
);

-- The day's sales other outlets charged to the business place's rooms (DC040MS), by the
-- outlet (RELATIVE_UPJANG_CODE) and the menu's kind (J0001).
CREATE TABLE IF NOT EXISTS DE051MS (
    TASK_DATE            VARCHAR(8)  NOT NULL,
    UPJANG_CODE          VARCHAR(4)  NOT NULL,
    RELATIVE_UPJANG_CODE VARCHAR(4)  NOT NULL,
    MENU_GUBUN_CODE      VARCHAR(2)  NOT NULL DEFAULT ' ',
    GUESTS               NUMERIC(7)  NOT NULL DEFAULT 0,
    SALE_AMT             NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT              NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT              NUMERIC(15) NOT NULL DEFAULT 0,
    VAT_AMT              NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, RELATIVE_UPJANG_CODE, MENU_GUBUN_CODE)
);

-- The sauna's day from the POS sales of menus of kind '11': division (DE003), subdivision
-- (DE004) and adult or child (J0006), guests and net revenue.
CREATE TABLE IF NOT EXISTS DE060MS (
    TASK_DATE  VARCHAR(8)  NOT NULL,
    GUBUN1     VARCHAR(2)  NOT NULL,
    GUBUN2     VARCHAR(2)  NOT NULL,
    DAESO_CODE VARCHAR(2)  NOT NULL,
    GUESTS     NUMERIC(7)  NOT NULL DEFAULT 0,
    NET_AMT    NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, GUBUN1, GUBUN2, DAESO_CODE)
);

-- The daily rooms report of a business place: rooms sold by division (S0008, the rooms'
-- exclusive code) in DE070MS, and the place's total (DIVISION '99') with the day's key
-- rooms in DE071MS.
CREATE TABLE IF NOT EXISTS DE070MS (
    TASK_DATE   VARCHAR(8)  NOT NULL,
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    DIVISION    VARCHAR(2)  NOT NULL,
    TOTAL_RMS   NUMERIC(7)  NOT NULL DEFAULT 0,
    HU_RMS      NUMERIC(7)  NOT NULL DEFAULT 0,
    COMP_RMS    NUMERIC(7)  NOT NULL DEFAULT 0,
    GUESTS      NUMERIC(7)  NOT NULL DEFAULT 0,
    NET_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, DIVISION)
);
CREATE TABLE IF NOT EXISTS DE071MS (
    TASK_DATE   VARCHAR(8)  NOT NULL,
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    DIVISION    VARCHAR(2)  NOT NULL DEFAULT '99',
    KEY_RMS     NUMERIC(7)  NOT NULL DEFAULT 0,
    TOTAL_RMS   NUMERIC(7)  NOT NULL DEFAULT 0,
    HU_RMS      NUMERIC(7)  NOT NULL DEFAULT 0,
    COMP_RMS    NUMERIC(7)  NOT NULL DEFAULT 0,
    GUESTS      NUMERIC(7)  NOT NULL DEFAULT 0,
    NET_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT     NUMERIC(15) NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE, DIVISION)
);

-- The weather of a sales date (E0029) and its lowest and highest temperature.
CREATE TABLE IF NOT EXISTS SA010MS (
    SALE_DATE VARCHAR(8)   PRIMARY KEY,
    WEATHER   VARCHAR(8),
    LOW_TEMP  NUMERIC(5, 1),
    HIGH_TEMP NUMERIC(5, 1),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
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
