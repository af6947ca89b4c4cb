-- Stays: the registration master and the related-room groups. A stay is one room of a
-- reservation (RSV_NO, ten characters) under its management number; it is in house
-- while OUT_YN is 'N'. Related rooms share a master number; DA020MS holds one row per
-- master number with the group's main room.
CREATE TABLE IF NOT EXISTS DA010MS (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    RSV_NO        VARCHAR(10)  NOT NULL,
    MANAGE_NO     NUMERIC(3)   NOT NULL,
    ROOM_NO       VARCHAR(5),
    GUEST_NAME    VARCHAR(50),
    ROOM_TYPE     VARCHAR(2),                      -- head DA009
    CHECKIN_DATE  VARCHAR(8),
    CHECKOUT_DATE VARCHAR(8),
    OUT_YN        VARCHAR(1)   NOT NULL DEFAULT 'N',
    MASTER_NO     VARCHAR(14),                     -- a group's "M…", or RSV_NO "-" MANAGE_NO alone
    MAIN_YN       VARCHAR(1)   NOT NULL DEFAULT 'N', -- main room of its related-room group
    SECRET_YN     VARCHAR(1)   NOT NULL DEFAULT 'N', -- privacy: the guest is not to be named
    EVENT_NO      VARCHAR(10),                     -- the group (BB010MS) the stay belongs to
    MEMBER_NO     VARCHAR(10),                     -- the member whose rights the stay uses
    TAX_YN        VARCHAR(1)   NOT NULL DEFAULT 'Y',
    REMARKS       VARCHAR(200),
    MOBILE_TEL    VARCHAR(300),                    -- enciphered (FN_ZA010MS_04 reads it)
    -- the rest of the registration as the check-in writes it
    ORI_CHECKOUT_DATE VARCHAR(8),
    ROOM_VIEW     VARCHAR(2),                      -- DA004
    GUEST_TYPE    VARCHAR(3),                      -- Z0006
    ACCEPT_MEMBER_NO VARCHAR(10),
    RESULT_MEMBER_NO VARCHAR(10),
    MEMBER_NAME   VARCHAR(50),
    USER_CODE     VARCHAR(1),                      -- C0019
    ID_NO         VARCHAR(500),                    -- enciphered
    CHECKIN_TYPE  VARCHAR(1),                      -- 1 on the day, 2 a day late, 3 walk-in, 4 other
    MARKET_SEGMENT VARCHAR(2),                     -- DA007
    MARKET_SEGMENT_SE VARCHAR(2),                  -- Z0030
    RATE_TYPE     VARCHAR(2),                      -- DA008
    RSV_GUBUN     VARCHAR(2),                      -- C0006
    PERSON_CNT    NUMERIC(3)   NOT NULL DEFAULT 0,
    OVER_PERSON   NUMERIC(3)   NOT NULL DEFAULT 0,
    AREA_CODE     VARCHAR(10),
    NATION_CODE   VARCHAR(2),                      -- Z0001
    VIP_YN        VARCHAR(1)   NOT NULL DEFAULT 'N',
    HOME_TEL      VARCHAR(500),                    -- enciphered
    ZIP_CODE      VARCHAR(6),
    ADDRESS1      VARCHAR(500),                    -- enciphered
    ADDRESS2      VARCHAR(500),                    -- enciphered
    DONG_GUBUN    VARCHAR(2),                      -- the building of the workstation that registered it
    CHANGE_ROOM_REASON VARCHAR(200),
    CHANGE_DATE_REASON VARCHAR(200),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO)
);
-- the in-house rooms of a business place, by room
CREATE INDEX IF NOT EXISTS IX_DA010MS_3 ON DA010MS (UPJANG_CODE, OUT_YN, ROOM_NO);
CREATE INDEX IF NOT EXISTS IX_DA010MS_4 ON DA010MS (MASTER_NO);
-- the stays due out and the departures of a business place in a period
CREATE INDEX IF NOT EXISTS IX_DA010MS_7 ON DA010MS (UPJANG_CODE, OUT_YN, CHECKOUT_DATE);
-- the stays of a business place by check-out date, whatever their state (the stays and
-- departures lists over a year of history)
CREATE INDEX IF NOT EXISTS IX_DA010MS_6 ON DA010MS (UPJANG_CODE, CHECKOUT_DATE);
-- the arrivals of a business place in a period (the check-ins by hour band over a year)
CREATE INDEX IF NOT EXISTS IX_DA010MS_8 ON DA010MS (UPJANG_CODE, CHECKIN_DATE);
-- the registrations of a business place by check-in date, with what the check-ins by hour
-- band count and choose by in the index itself: a period's arrivals of one building read from
-- it alone, not from the room index, which holds every stay the building's rooms ever had
CREATE INDEX IF NOT EXISTS IX_DA010MS_IN ON DA010MS (UPJANG_CODE, CHECKIN_DATE)
 INCLUDE (ROOM_NO, ROOM_TYPE, I_DATE) WHERE MANAGE_NO > 0;
-- the stays that left, by check-out date and stay, with what the check-outs by hour band
-- count in the index itself: a year's departures read from it alone, in the order of the
-- period's check-outs (IX_DC012MH_OUT)
CREATE INDEX IF NOT EXISTS IX_DA010MS_OUT ON DA010MS (UPJANG_CODE, CHECKOUT_DATE, RSV_NO, MANAGE_NO)
 INCLUDE (ROOM_NO, ROOM_TYPE, U_DATE) WHERE OUT_YN = 'Y';

-- the place's foreign guests' stays (a nationality known and not KR, about one stay in
-- twenty) by state and departure: the foreign guests' list reads those still there on its
-- period's first day, not the foreign guests of every year kept
DROP INDEX IF EXISTS IX_DA010MS_FOREIGN;
CREATE INDEX IF NOT EXISTS IX_DA010MS_FOREIGN_OUT ON DA010MS (UPJANG_CODE, OUT_YN, CHECKOUT_DATE)
 WHERE MANAGE_NO > 0 AND OUT_YN IN ('Y', 'N') AND NULLIF(TRIM(NATION_CODE), '') <> 'KR';

CREATE TABLE IF NOT EXISTS DA020MS (
    MASTER_NO   VARCHAR(10)  PRIMARY KEY,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    ROOM_NO     VARCHAR(5)   NOT NULL,             -- the main room
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
-- the reservation-number floor of the numbering procedures
CREATE INDEX IF NOT EXISTS IX_DA010MS_5 ON DA010MS (RSV_NO);

-- A room holds at most one in-house registration (which is one per night).
CREATE UNIQUE INDEX IF NOT EXISTS UX_DA010MS_INHOUSE ON DA010MS (UPJANG_CODE, ROOM_NO)
 WHERE OUT_YN = 'N' AND ROOM_NO <> '';
-- A related-room group has at most one main room ...
CREATE UNIQUE INDEX IF NOT EXISTS UX_DA010MS_MAIN ON DA010MS (MASTER_NO)
 WHERE MAIN_YN = 'Y' AND MASTER_NO <> '';

-- ... and at least one, checked when the transaction commits (a save moves the flag in
-- two steps).
CREATE OR REPLACE FUNCTION TG_DA010MS_MAIN() RETURNS TRIGGER
LANGUAGE plpgsql AS $$
DECLARE
    V_MASTER TEXT;
BEGIN
    FOREACH V_MASTER IN ARRAY ARRAY[CASE WHEN TG_OP <> 'INSERT' THEN OLD.MASTER_NO END,
                                    CASE WHEN TG_OP <> 'DELETE' THEN NEW.MASTER_NO END]
    LOOP
        -- a stay alone carries its own number (RSV_NO "-" MANAGE_NO): no group to head
        IF NULLIF(V_MASTER, '') IS NOT NULL AND V_MASTER NOT LIKE '%-%'
           AND EXISTS (SELECT 1 FROM DA010MS WHERE MASTER_NO = V_MASTER)
           AND NOT EXISTS (SELECT 1 FROM DA010MS WHERE MASTER_NO = V_MASTER AND MAIN_YN = 'Y') THEN
            RAISE EXCEPTION '관련객실에 대표객실이 없습니다. (%)', V_MASTER USING ERRCODE = 'check_violation';
        END IF;
    END LOOP;
    RETURN NULL;
END;
$$;
DROP TRIGGER IF EXISTS TG_DA010MS_MAIN ON DA010MS;
CREATE CONSTRAINT TRIGGER TG_DA010MS_MAIN
    AFTER INSERT OR UPDATE OF MASTER_NO, MAIN_YN OR DELETE ON DA010MS
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION TG_DA010MS_MAIN();
