-- Test-only rows of the inquiry base's test screen: one row per stay and business date.
CREATE TABLE IF NOT EXISTS T_INQ (
    BIZ_DATE   VARCHAR(8) NOT NULL,
    ROOM_NO    VARCHAR(5) NOT NULL,
    GUEST_NAME VARCHAR(30),
    AMT        NUMERIC(15, 2),
    CODE       VARCHAR(10),
    NIGHTS     INTEGER,
    PRIMARY KEY (BIZ_DATE, ROOM_NO)
);
