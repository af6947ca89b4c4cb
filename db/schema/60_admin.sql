-- Administration: what the administrators' screens keep of their own.

-- Every statement run in the SQL console, with its author (the operator the server had
-- bound to the session) and the workstation, before it runs.
CREATE TABLE IF NOT EXISTS DX999HS (
    SEQ_NO     BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    EMP_NO     VARCHAR(10)  NOT NULL,
    SQL_TEXT   TEXT         NOT NULL,
    RUN_DATE   TIMESTAMP(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
    RUN_IP     VARCHAR(40)
);
CREATE INDEX IF NOT EXISTS IX_DX999HS_1 ON DX999HS (EMP_NO, RUN_DATE);

-- The room summary of a business place: its rooms per building, type and view, as the
-- room master last saved them (PR_DXI020_02).
CREATE TABLE IF NOT EXISTS DX020SM (
    UPJANG_CODE VARCHAR(4) NOT NULL,
    DONG_GUBUN  VARCHAR(2) NOT NULL,
    ROOM_TYPE   VARCHAR(2) NOT NULL,
    ROOM_VIEW   VARCHAR(2) NOT NULL,
    ROOM_CNT    INTEGER    NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, DONG_GUBUN, ROOM_TYPE, ROOM_VIEW)
);

-- The messages the composer hands to the messaging system: a stand-in queue on this
-- server. Nothing here sends a message; the messaging system reads its queue.
CREATE TABLE IF NOT EXISTS DX090QU (
    KEY_SEQ    BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    EMP_NO     VARCHAR(10)   NOT NULL,
    DEST_PHONE TEXT          NOT NULL, -- enciphered, as MSG_TXT (FN_DX090QU_TAKE)
    CALL_BACK  VARCHAR(20)   NOT NULL,
    MSG_TYPE   VARCHAR(2)    NOT NULL,
    MSG_TXT    TEXT          NOT NULL,
    SEND_STAT  VARCHAR(1)    NOT NULL DEFAULT 'R', -- R queued, S sent, F failed (the messaging system's)
    REQ_DATE   TIMESTAMP(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
    REQ_IP     VARCHAR(40)
);
CREATE INDEX IF NOT EXISTS IX_DX090QU_1 ON DX090QU (SEND_STAT, KEY_SEQ);

-- The menu codes and outlets whose charges a check-in at the business place routes
-- automatically (MENU_CODE: a menu of the place, or another outlet's code).
CREATE TABLE IF NOT EXISTS DZ070MS (
    UPJANG_CODE VARCHAR(4)  NOT NULL,
    MENU_CODE   VARCHAR(10) NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, MENU_CODE)
);

-- Sales targets of the business places by day and division, as the management reports
-- read them: JH020MS without, JH010MS with a visit count. Loaded from spreadsheets.
CREATE TABLE IF NOT EXISTS JH020MS (
    SALE_DATE   VARCHAR(8)    NOT NULL,
    UPJANG_CODE VARCHAR(4)    NOT NULL,
    DIVISION    VARCHAR(20)   NOT NULL,
    ROOMS       NUMERIC(10)   NOT NULL DEFAULT 0,
    GUESTS      NUMERIC(10)   NOT NULL DEFAULT 0,
    SALE_AMT    NUMERIC(15)   NOT NULL DEFAULT 0,
    REMARKS     VARCHAR(200),
    U_EMP_NO    VARCHAR(10),
    U_DATE      TIMESTAMP(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
    U_IP        VARCHAR(40),
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, DIVISION)
);
-- JH010MS (the same with a visit count) is the budgets table of the closing reports.

-- The meal-coupon prices kept with the food-and-beverage part of a room price (FNB_AMT,
-- which the nightly rates read): the outlet where the coupon is spent and its sale split.
-- FNB_AMT follows the sale amount of a price in use.
ALTER TABLE DZ080MS ADD COLUMN IF NOT EXISTS FNB_UPJANG_CODE VARCHAR(4);
ALTER TABLE DZ080MS ADD COLUMN IF NOT EXISTS FNB_SALE_AMT NUMERIC(15) NOT NULL DEFAULT 0;
ALTER TABLE DZ080MS ADD COLUMN IF NOT EXISTS FNB_NET_AMT NUMERIC(15) NOT NULL DEFAULT 0;
ALTER TABLE DZ080MS ADD COLUMN IF NOT EXISTS FNB_VAT_AMT NUMERIC(15) NOT NULL DEFAULT 0;
ALTER TABLE DZ080MS ADD COLUMN IF NOT EXISTS FNB_SVC_AMT NUMERIC(15) NOT NULL DEFAULT 0;
ALTER TABLE DZ080MS ADD COLUMN IF NOT EXISTS USE_YN VARCHAR(1) NOT NULL DEFAULT 'Y';
