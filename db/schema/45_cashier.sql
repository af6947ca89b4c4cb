-- Gift vouchers the resort issued (KD010MS): face amount, what has been used of it and
-- the kind (head K0006). Another company's vouchers are not listed here.
CREATE TABLE IF NOT EXISTS KD010MS (
    PUB_NO      VARCHAR(10)  NOT NULL PRIMARY KEY,
    TICKET_KIND VARCHAR(8)   NOT NULL,
    PUB_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    USE_AMT     NUMERIC(15)  NOT NULL DEFAULT 0,
    VALID_TO    VARCHAR(8),
    CANCEL_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- Requests to the finance team to refund a reservation deposit (pay code 211 lines of a
-- stay's folio): one row per request, a deletion of the request marks it cancelled.
CREATE TABLE IF NOT EXISTS DC031MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    TASK_DATE   VARCHAR(8)   NOT NULL,
    REQ_SEQ     NUMERIC(5)   NOT NULL,
    REFUND_AMT  NUMERIC(15)  NOT NULL DEFAULT 0,
    REMARKS     VARCHAR(200),
    CANCEL_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, REQ_SEQ)
);
