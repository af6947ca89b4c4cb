-- Rooms and the housekeeping masters the lookups read.

-- Room master and live room state. ROOM_NO is five characters: building (1-2),
-- floor (3), room (4-5). Screens look a room up by its number alone, so a room
-- number belongs to one business place only.
CREATE TABLE IF NOT EXISTS DZ020MS (
    UPJANG_CODE    VARCHAR(4)  NOT NULL,
    ROOM_NO        VARCHAR(5)  NOT NULL CHECK (LENGTH(ROOM_NO) = 5),
    ROOM_TYPE      VARCHAR(2)  NOT NULL,           -- head DA009
    ROOM_VIEW      VARCHAR(2)  NOT NULL,           -- head DA004
    ROOM_STAT      VARCHAR(2)  NOT NULL DEFAULT 'V', -- head DA003
    CLEAN_STAT     VARCHAR(2)  NOT NULL DEFAULT 'C', -- head DA002
    EXCLUSIVE_CODE VARCHAR(2)  NOT NULL DEFAULT '01', -- head C0014
    CHECKIN_DATE   VARCHAR(8),
    CHECKOUT_DATE  VARCHAR(8),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, ROOM_NO),
    UNIQUE (ROOM_NO)
);

-- Maids of a business place. Their identity and telephone numbers are personal data,
-- stored enciphered like the guests' (written through FN_ZA010MS_03, read through
-- FN_ZA010MS_04); the columns are wide enough for the enciphered form.
CREATE TABLE IF NOT EXISTS DZ040MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    MAID_NO      VARCHAR(4)   NOT NULL,
    MAID_NAME    VARCHAR(30)  NOT NULL,
    MAID_GUBUN   VARCHAR(2),                       -- head DZ005
    IPSA_DATE    VARCHAR(8),
    ID_NO        VARCHAR(500),                     -- enciphered
    TEL_NO       VARCHAR(500),                     -- enciphered
    REMARKS      VARCHAR(100),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, MAID_NO)
);

-- Room items of a business place per item kind (head DG012): linen, consumables,
-- uniforms, minibar and damage items with their prices in won.
CREATE TABLE IF NOT EXISTS DZ050MS (
    UPJANG_CODE   VARCHAR(4)  NOT NULL,
    FIXTURE_GUBUN VARCHAR(2)  NOT NULL,
    FIXTURE_CODE  VARCHAR(4)  NOT NULL,
    FIXTURE_NAME  VARCHAR(30) NOT NULL,
    SALE_AMT      NUMERIC(15) NOT NULL DEFAULT 0,
    NET_AMT       NUMERIC(15) NOT NULL DEFAULT 0,
    VAT_AMT       NUMERIC(15) NOT NULL DEFAULT 0,
    SVC_AMT       NUMERIC(15) NOT NULL DEFAULT 0,
    UNIT_AMT      NUMERIC(15) NOT NULL DEFAULT 0,
    PRIORITY      VARCHAR(2)  NOT NULL DEFAULT '99',
    JAJAE_CD      VARCHAR(8),                      -- OX010MS.ITEM_CODE
    USE_YN        VARCHAR(1)  NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, FIXTURE_GUBUN, FIXTURE_CODE)
);
