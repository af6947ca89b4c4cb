-- Housekeeping records: the room status history the cleaning board writes, the maids'
-- make-up log and the room history works. Defects (DG030MS) and the masters (DZ040MS,
-- DZ050MS, DZ060MS) are older than this folder and live beside the rooms and folios.

-- Room status history: one row per clean-status change made on the cleaning board, with
-- the cleaning kind ("재실청소", "퇴실청소", "해당없음") the cleaning summaries count.
-- TASK_DATE is the business date of the change; SEQ_NO counts per room and date.
CREATE TABLE IF NOT EXISTS DZ020MH (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    TASK_DATE    VARCHAR(8)   NOT NULL,
    ROOM_NO      VARCHAR(5)   NOT NULL,
    SEQ_NO       NUMERIC(5)   NOT NULL,
    ROOM_TYPE    VARCHAR(2),
    ROOM_STAT    VARCHAR(2),
    CLEAN_STAT   VARCHAR(2),
    CLEAN_TYPE   VARCHAR(20),
    MAID_NO      VARCHAR(10),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO)
);

-- Make-up records: which maid made up which room on which day, from when to when (hhmm),
-- and the room state she left. SEQ_NO counts per place, date, maid and room.
CREATE TABLE IF NOT EXISTS DG020MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    TASK_DATE    VARCHAR(8)   NOT NULL,
    MAID_NO      VARCHAR(4)   NOT NULL,
    ROOM_NO      VARCHAR(5)   NOT NULL,
    SEQ_NO       NUMERIC(5)   NOT NULL,
    START_TIME   VARCHAR(4)   NOT NULL,
    END_TIME     VARCHAR(4)   NOT NULL,
    ROOM_STAT    VARCHAR(2)   NOT NULL,
    REMARKS      VARCHAR(50),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, MAID_NO, ROOM_NO, SEQ_NO)
);

-- Works done on a room (repairs, refurbishing) with their period and cost.
CREATE TABLE IF NOT EXISTS DG060MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    TASK_DATE    VARCHAR(8)   NOT NULL,
    ROOM_NO      VARCHAR(5)   NOT NULL,
    SEQ_NO       NUMERIC(5)   NOT NULL,
    JOB_GUBUN    VARCHAR(2)   NOT NULL,   -- head DG007
    TASK_FROM    VARCHAR(8)   NOT NULL,
    TASK_TO      VARCHAR(8)   NOT NULL,
    JOB_AMT      NUMERIC(15)  NOT NULL DEFAULT 0,
    JOB_REMARKS  VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, ROOM_NO, SEQ_NO)
);

-- The defect list of a room reads its records in room and period order.
CREATE INDEX IF NOT EXISTS IX_DG030MS_1 ON DG030MS (ROOM_NO, DATE_FROM);

-- The laundry price list orders its items by a display priority like the room items.
ALTER TABLE DZ060MS ADD COLUMN IF NOT EXISTS PRIORITY VARCHAR(2) NOT NULL DEFAULT '99';
