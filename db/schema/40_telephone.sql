-- Telephone link queue: the wake-up calls the client queues (kind '3') and the raw lines
-- of the exchange (kind '4'). The link server reads the rows not yet sent, hands them to
-- the exchange and marks them sent; the client writes only through PR_DFI010_01/_02.
-- DATA of a wake-up row: characters 8-12 the room, 17-20 the call time (hhmm).
CREATE TABLE IF NOT EXISTS DF910MS (
    TASK_DATE    VARCHAR(8)   NOT NULL,
    TASK_GUBUN   VARCHAR(1)   NOT NULL,
    SEQ          NUMERIC(6)   NOT NULL,
    UPJANG_CODE  VARCHAR(4),
    RSV_NO       VARCHAR(10),
    MANAGE_NO    NUMERIC(3),
    DATA         VARCHAR(100),
    TRANS_STATUS VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, TASK_GUBUN, SEQ),
    CHECK (TASK_GUBUN IN ('3', '4')),
    CHECK (TRANS_STATUS IN ('Y', 'N'))
);
-- a stay's wake-up calls, newest first
CREATE INDEX IF NOT EXISTS IX_DF910MS_1 ON DF910MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_GUBUN);
-- the link server's unsent rows
CREATE INDEX IF NOT EXISTS IX_DF910MS_2 ON DF910MS (TRANS_STATUS, TASK_GUBUN) WHERE TRANS_STATUS = 'N';

-- Rated calls of the guest rooms, written by the telephone side; the client reads them.
-- CALLER is "4" and the room number; times hhmmss.
CREATE TABLE IF NOT EXISTS DF020MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,             -- the telephone site '01'
    STARTDATE   VARCHAR(8)   NOT NULL,
    CALLER      VARCHAR(10)  NOT NULL,
    STARTTIME   VARCHAR(6)   NOT NULL,
    CALLNO      VARCHAR(30)  NOT NULL,
    CALLTYPE    VARCHAR(1),                        -- DF001
    AREANO      VARCHAR(7),
    AREANAME    VARCHAR(30),
    DURTIME     VARCHAR(6),
    DOSU        VARCHAR(5),
    TRUNK       VARCHAR(5),
    AMOUNT      NUMERIC(8)   NOT NULL DEFAULT 0,
    PRIMARY KEY (UPJANG_CODE, STARTDATE, CALLER, STARTTIME, CALLNO)
);

-- The tariff tables of the telephone site (SAUPJANGCD '01', not a business place).
CREATE TABLE IF NOT EXISTS SMDRCORP (
    SAUPJANGCD VARCHAR(2)  NOT NULL,
    CODE       VARCHAR(3)  NOT NULL,
    NAME       VARCHAR(30) NOT NULL,
    GUBUN      VARCHAR(1),                         -- DF001
    TAX        NUMERIC(3),
    ZONE       NUMERIC(2),                         -- when a call matches no area
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SAUPJANGCD, CODE)
);
CREATE TABLE IF NOT EXISTS SMDRJIYUK (
    SAUPJANGCD VARCHAR(2)  NOT NULL,
    CODE       VARCHAR(5)  NOT NULL,               -- dialled prefix
    GUBUN      VARCHAR(1)  NOT NULL,               -- DF001
    NAME       VARCHAR(30) NOT NULL,
    ZONE       NUMERIC(2),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SAUPJANGCD, CODE, GUBUN)
);
CREATE TABLE IF NOT EXISTS SMDRDOSU (
    SAUPJANGCD VARCHAR(2)  NOT NULL,
    CORPCODE   VARCHAR(3)  NOT NULL,
    ZONE       NUMERIC(2)  NOT NULL CHECK (ZONE BETWEEN 0 AND 99),
    DC         VARCHAR(1)  NOT NULL,               -- DF002
    SEC        NUMERIC(5)  CHECK (SEC >= 0),
    AMT        NUMERIC(11, 2) CHECK (AMT >= 0),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SAUPJANGCD, CORPCODE, ZONE, DC)
);
CREATE TABLE IF NOT EXISTS SMDRTIME (
    SAUPJANGCD VARCHAR(2)  NOT NULL,
    CODE       VARCHAR(2)  NOT NULL,               -- the hour, 0 to 23
    NORMAL     VARCHAR(1),                         -- DF002 on weekdays
    WEEKEND    VARCHAR(1),
    HOLIDAY    VARCHAR(1),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SAUPJANGCD, CODE)
);
