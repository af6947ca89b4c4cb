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
