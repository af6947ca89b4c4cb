-- What the check-in screen's side views read: the daily room inventory per room type
-- (forecast grid) and the members' current restrictions.

-- Daily inventory of a business place per room type and exclusive code.
CREATE TABLE IF NOT EXISTS CX020MS (
    UPJANG_CODE    VARCHAR(4)   NOT NULL,
    USE_DATE       VARCHAR(8)   NOT NULL,
    ROOM_TYPE      VARCHAR(2)   NOT NULL,                  -- DA009
    EXCLUSIVE_CODE VARCHAR(2)   NOT NULL DEFAULT '01',     -- C0014
    USE_CNT        NUMERIC(5)   NOT NULL DEFAULT 0,        -- rooms in use
    DEFECT_CNT     NUMERIC(5)   NOT NULL DEFAULT 0,        -- out of order
    INVENTORY_CNT  NUMERIC(5)   NOT NULL DEFAULT 0,        -- held back
    STAY_CNT       NUMERIC(5)   NOT NULL DEFAULT 0,        -- in house
    PLAN_STAY_CNT  NUMERIC(5)   NOT NULL DEFAULT 0,        -- staying on
    IN_PLAN_CNT    NUMERIC(5)   NOT NULL DEFAULT 0,        -- expected arrivals
    OUT_PLAN_CNT   NUMERIC(5)   NOT NULL DEFAULT 0,        -- expected departures
    TODAY_IN_CNT   NUMERIC(5)   NOT NULL DEFAULT 0,        -- checked in on the day
    TODAY_OUT_CNT  NUMERIC(5)   NOT NULL DEFAULT 0,        -- checked out on the day
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE)
);

-- Restrictions of a member's use (head B0016) until LIMITE_TERM_TO.
CREATE TABLE IF NOT EXISTS BD010MS (
    MEMBER_NO      VARCHAR(8)   NOT NULL,
    SEQ_NO         NUMERIC(5)   NOT NULL,
    LIMITE_CODE    VARCHAR(3)   NOT NULL,
    LIMITE_TERM_FROM VARCHAR(8),
    LIMITE_TERM_TO VARCHAR(8)   NOT NULL,
    CARD_USE_YN    VARCHAR(1)   NOT NULL DEFAULT 'N',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (MEMBER_NO, SEQ_NO)
);
