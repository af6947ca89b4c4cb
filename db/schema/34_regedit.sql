-- Check-in cancellations kept for re-check-in. A cancelled registration stays in DA010MS
-- with OUT_YN 'C' (its management number is never drawn again); DA010MH keeps the row as
-- it stood before the cancellation, with every column DA010MS has, and beside it what the
-- cancellation removed (its nightly rates, charge routing, main-room link and e-mail
-- notice, in KEPT_ROWS by table name), so a re-check-in puts the stay back exactly.
-- One row per cancellation: a stay cancelled, restored and cancelled again has two.
CREATE TABLE IF NOT EXISTS DA010MH (
    LIKE DA010MS INCLUDING DEFAULTS,
    HIST_SEQ          NUMERIC(3)   NOT NULL,
    TASK_DATE         VARCHAR(8)   NOT NULL,          -- business date of the cancellation
    TASK_REASON       VARCHAR(200),                   -- the clerk's reason
    RECHECKIN_YN      VARCHAR(1)   NOT NULL DEFAULT 'N',
    KEPT_ROWS         JSONB        NOT NULL DEFAULT '{}',
    ROOM_STAT_BEFORE  VARCHAR(2),                     -- the room as the cancellation found it
    CANCEL_EMAIL      VARCHAR(100),                   -- where the cancellation notice goes
    CANCEL_SEND_YN    VARCHAR(1),                     -- 'N' until the mail sender has sent it
    CANCEL_EMP_NO     VARCHAR(10),
    CANCEL_IP         VARCHAR(40),
    CANCEL_DATE       TIMESTAMP(0) DEFAULT LOCALTIMESTAMP(0),
    RECHECKIN_EMP_NO  VARCHAR(10),
    RECHECKIN_IP      VARCHAR(40),
    RECHECKIN_DATE    TIMESTAMP(0),
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, HIST_SEQ)
);
-- a column the stays took after the history was made (a fresh history has it by LIKE)
ALTER TABLE DA010MH ADD COLUMN IF NOT EXISTS LAST_USE_DATE VARCHAR(8);
-- the cancellations of a business date still open for re-check-in
CREATE INDEX IF NOT EXISTS IX_DA010MH_1 ON DA010MH (TASK_DATE, UPJANG_CODE, RECHECKIN_YN);
-- the mail sender's unsent cancellation notices
CREATE INDEX IF NOT EXISTS IX_DA010MH_2 ON DA010MH (CANCEL_SEND_YN) WHERE CANCEL_SEND_YN = 'N';
