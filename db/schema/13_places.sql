-- Business places, their room-outlet control records, POS terminals, buildings and
-- the night-audit control record.

-- Business places (outlets) of the suite. UPJANG_TYPE '10' is a room outlet.
CREATE TABLE IF NOT EXISTS JA010MS (
    UPJANG_CODE      VARCHAR(4)  PRIMARY KEY,
    UPJANG_NAME      VARCHAR(50) NOT NULL,
    UPJANG_ENG_NAME  VARCHAR(50),
    UPJANG_TYPE      VARCHAR(2)  NOT NULL,
    DIRECT_MANAGE_YN VARCHAR(1)  NOT NULL DEFAULT 'Y',
    USE_YN           VARCHAR(1)  NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- POS terminals of a business place; POS "01" carries the card terminal id of the
-- room outlet and the receipt footer.
CREATE TABLE IF NOT EXISTS JA010DT (
    UPJANG_CODE      VARCHAR(4)   NOT NULL,
    POS_NO           VARCHAR(2)   NOT NULL,
    POS_NAME         VARCHAR(30),
    CARD_TID         VARCHAR(20),
    RECEIPT_REMARK1  VARCHAR(200),
    USE_YN           VARCHAR(1)   NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, POS_NO)
);

-- One row per room outlet: its business date and switches ('Y' or 'N'; NULL reads
-- as 'N').
CREATE TABLE IF NOT EXISTS DZ010MS (
    UPJANG_CODE             VARCHAR(4) PRIMARY KEY,
    TASK_DATE               VARCHAR(8) NOT NULL,
    DEPOSIT_WINDOW_SW       VARCHAR(1),
    RVIEW_FORCASTING_USE_YN VARCHAR(1),
    MEMBERSHIP_HOTEL        VARCHAR(1),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- Night-audit control record, one per business date and place. Each flag is 'Y' or
-- NULL: NA_START the audit runs (writes are refused), NA_1_SW room charges posted,
-- NA_2_SW day close done, NA_END business date moved on.
CREATE TABLE IF NOT EXISTS DE010MS (
    TASK_DATE    VARCHAR(8)  NOT NULL,
    UPJANG_CODE  VARCHAR(4)  NOT NULL,
    NA_START     VARCHAR(1),
    NA_1_SW      VARCHAR(1),
    NA_2_SW      VARCHAR(1),
    NA_END       VARCHAR(1),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (TASK_DATE, UPJANG_CODE)
);

-- Buildings of a business place. Room numbers begin with the building code.
-- Building "00" stands for the whole place (workstations set up for it); it has no
-- rooms of its own (EXIST_ROOM 'N').
CREATE TABLE IF NOT EXISTS DZ021MS (
    UPJANG_CODE     VARCHAR(4)  NOT NULL,
    DONG_GUBUN      VARCHAR(2)  NOT NULL,
    DONG_NAME       VARCHAR(30) NOT NULL,
    DONG_SHORT_NAME VARCHAR(10),
    DONG_ENG_NAME   VARCHAR(30),
    VILLAGE_GUBUN   VARCHAR(2),
    EXIST_ROOM      VARCHAR(1)  NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, DONG_GUBUN)
);
CREATE INDEX IF NOT EXISTS IX_DZ021MS_1 ON DZ021MS (DONG_GUBUN);
