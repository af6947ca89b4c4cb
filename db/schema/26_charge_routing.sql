-- Automatic charge routing of in-house stays. MENU_CODE is a menu of the room outlet
-- or the four-character code of another business place.

-- What a main room or group master takes over from its related rooms (TRANS_MODE 'R'
-- room charges only, 'A' all charges).
CREATE TABLE IF NOT EXISTS DA050MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    MENU_CODE   VARCHAR(10)  NOT NULL,
    TRANS_MODE  VARCHAR(1)   NOT NULL DEFAULT 'A' CHECK (TRANS_MODE IN ('A', 'R')),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE)
);

-- What one room sends to a receiving stay; a stay that names itself as receiver lists
-- the business places that may charge to the room.
CREATE TABLE IF NOT EXISTS DA050DT (
    UPJANG_CODE    VARCHAR(4)   NOT NULL,
    RSV_NO         VARCHAR(10)  NOT NULL,
    MANAGE_NO      NUMERIC(3)   NOT NULL,
    MENU_CODE      VARCHAR(10)  NOT NULL,
    TO_UPJANG_CODE VARCHAR(4)   NOT NULL,
    TO_RSV_NO      VARCHAR(10)  NOT NULL,
    TO_MANAGE_NO   NUMERIC(3)   NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, MENU_CODE, TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO)
);
CREATE INDEX IF NOT EXISTS IX_DA050DT_1 ON DA050DT (TO_UPJANG_CODE, TO_RSV_NO, TO_MANAGE_NO);
