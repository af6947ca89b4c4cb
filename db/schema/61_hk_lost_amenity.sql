-- The lost-and-found register and the room amenity standards of the housekeeping.

-- One article found in or reported lost from the house, numbered per place and
-- reception date. The receiver's telephone and address lines are personal data, kept in
-- the cipher of FN_ZA010MS_03; the hand-over staff is the employee who handed the
-- article over, U_EMP_NO the clerk of the last change.
CREATE TABLE IF NOT EXISTS DG040MS (
    UPJANG_CODE          VARCHAR(4)   NOT NULL,
    TASK_DATE            VARCHAR(8)   NOT NULL,
    SEQ_NO               NUMERIC(4)   NOT NULL,
    LF_GUBUN             VARCHAR(1)   NOT NULL DEFAULT 'F',  -- DG003
    LF_AREA              VARCHAR(10)  NOT NULL,
    LF_NAME              VARCHAR(10)  NOT NULL,
    LF_ITEM              VARCHAR(2)   NOT NULL,              -- DG004
    LF_ITEM_DETAIL_NAME  VARCHAR(50)  NOT NULL,
    LF_SAVE_AREA         VARCHAR(2)   NOT NULL,              -- DG013
    LF_STAT              VARCHAR(1)   NOT NULL DEFAULT '1',  -- DG005: '1' kept, '2' handed over, '3' discarded
    REMARKS              VARCHAR(200),
    RECEIVE_DATE         VARCHAR(8),
    DELIVERY_EMP_NO      VARCHAR(10),
    RECEIVE_NAME         VARCHAR(20),
    RECEIVE_TEL          TEXT,
    ZIP_CODE             VARCHAR(6),
    ADDRESS1             TEXT,
    ADDRESS2             TEXT,
    DELIVERY_COMPANY     VARCHAR(2),                         -- DG006
    DELIVERY_BILL_NO     VARCHAR(20),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, SEQ_NO)
);

-- The standard set of items of a room type at a place (items of DZ050MS).
CREATE TABLE IF NOT EXISTS DG050MS (
    UPJANG_CODE    VARCHAR(4)   NOT NULL,
    ROOM_TYPE      VARCHAR(2)   NOT NULL,   -- DA009
    FIXTURE_GUBUN  VARCHAR(2)   NOT NULL,   -- DG012
    FIXTURE_CODE   VARCHAR(4)   NOT NULL,
    FIXTURE_CNT    NUMERIC(4)   NOT NULL DEFAULT 0,
    FIXTURE_AMT    NUMERIC(7)   NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, ROOM_TYPE, FIXTURE_GUBUN, FIXTURE_CODE)
);
