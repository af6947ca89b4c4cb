-- Check-outs and their reversals, one line each per stay: who, when, why, and the
-- check-out date the stay had before an early departure moved it to the business date,
-- so a reversal gives the guest his booked nights back.
CREATE TABLE IF NOT EXISTS DC012MH (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    RSV_NO        VARCHAR(10)  NOT NULL,
    MANAGE_NO     NUMERIC(3)   NOT NULL,
    SEQ_NO        NUMERIC(5)   NOT NULL,
    WORK_GUBUN    VARCHAR(1)   NOT NULL CHECK (WORK_GUBUN IN ('O', 'R')), -- 'O' check-out, 'R' reversal
    TASK_DATE     VARCHAR(8)   NOT NULL,
    ROOM_NO       VARCHAR(5),
    BEFORE_CHECKOUT_DATE VARCHAR(8),
    MASTER_NO     VARCHAR(14),
    REMARKS       VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO)
);
CREATE INDEX IF NOT EXISTS IX_DC012MH_1 ON DC012MH (UPJANG_CODE, TASK_DATE);
-- the check-outs of a period by date, stay and number, the last first, with when and by
-- whom in the index itself: the check-outs by hour band meet a year's departures in this
-- order without a sort (IX_DA010MS_OUT)
CREATE INDEX IF NOT EXISTS IX_DC012MH_OUT ON DC012MH (UPJANG_CODE, TASK_DATE, RSV_NO, MANAGE_NO, SEQ_NO DESC)
 INCLUDE (I_DATE, I_EMP_NO) WHERE WORK_GUBUN = 'O';

-- A check-out on the departure day once left its room due out ('E') with nobody in it,
-- refused to the next guest until someone changed it by hand: such a room, and one left
-- in house ('F') the same way, is checked out ('T', let again as a vacant room; the night
-- makes it vacant), its cleaning state as it stands.
UPDATE DZ020MS R SET ROOM_STAT = 'T'
 WHERE R.ROOM_STAT IN ('F', 'E')
   AND NOT EXISTS (SELECT 1 FROM DA010MS S
                    WHERE S.UPJANG_CODE = R.UPJANG_CODE AND S.ROOM_NO = R.ROOM_NO AND S.OUT_YN = 'N');
