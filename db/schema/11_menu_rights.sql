-- The suite's menu and rights tables. Everything keys on the project id, the
-- program file's name in upper case ("TAVO_D").

-- Top-level menus; DISPLAY_SEQ 0 or less hides a menu.
CREATE TABLE IF NOT EXISTS ZA040MS (
    PROJECT_ID   VARCHAR(20)  NOT NULL,
    MENU_ID      VARCHAR(10)  NOT NULL,
    MENU_NAME    VARCHAR(50)  NOT NULL,
    DISPLAY_SEQ  NUMERIC(5)   NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (PROJECT_ID, MENU_ID)
);

-- Programs of a project, each under one menu. Popups whose rights the password
-- confirmation checks are listed too, with DISPLAY_SEQ 0 so the menu never shows
-- them. A program id is the six-character unit name of its screen.
CREATE TABLE IF NOT EXISTS ZA050MS (
    PROJECT_ID   VARCHAR(20)  NOT NULL,
    PROGRAM_ID   VARCHAR(6)   NOT NULL CHECK (LENGTH(PROGRAM_ID) = 6),
    MENU_ID      VARCHAR(10)  NOT NULL,
    PROGRAM_NAME VARCHAR(60)  NOT NULL,
    DISPLAY_SEQ  NUMERIC(5)   NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (PROJECT_ID, PROGRAM_ID)
);
CREATE INDEX IF NOT EXISTS IX_ZA050MS_1 ON ZA050MS (PROJECT_ID, MENU_ID, DISPLAY_SEQ);

-- Rights levels of a project and their names.
CREATE TABLE IF NOT EXISTS ZA120MS (
    PROJECT_ID    VARCHAR(20) NOT NULL,
    PROJECT_LEVEL VARCHAR(2)  NOT NULL,
    LEVEL_NAME    VARCHAR(30) NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (PROJECT_ID, PROJECT_LEVEL)
);

-- The level of a user in a project (one per project).
CREATE TABLE IF NOT EXISTS ZA130MS (
    EMP_NO        VARCHAR(10) NOT NULL,
    PROJECT_ID    VARCHAR(20) NOT NULL,
    PROJECT_LEVEL VARCHAR(2)  NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (EMP_NO, PROJECT_ID)
);

-- Programs granted to a level.
CREATE TABLE IF NOT EXISTS ZA140MS (
    PROJECT_ID    VARCHAR(20) NOT NULL,
    PROJECT_LEVEL VARCHAR(2)  NOT NULL,
    PROGRAM_ID    VARCHAR(6)  NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID)
);

-- Programs added to ('Y') or taken from ('N') one user, beyond his level.
CREATE TABLE IF NOT EXISTS ZA150MS (
    EMP_NO        VARCHAR(10) NOT NULL,
    PROJECT_ID    VARCHAR(20) NOT NULL,
    PROGRAM_ID    VARCHAR(6)  NOT NULL,
    ADD_YN        VARCHAR(1)  NOT NULL CHECK (ADD_YN IN ('Y', 'N')),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (EMP_NO, PROJECT_ID, PROGRAM_ID)
);

-- The programs that show a kind of enciphered personal data whole (FN_ZA010MS_04): an
-- operator confirmed on the session who holds one of them reads that kind in the clear,
-- anyone else masked. CIPHER_KIND is the stored value's prefix without its colon.
CREATE TABLE IF NOT EXISTS ZA010WH (
    CIPHER_KIND VARCHAR(4) NOT NULL,
    PROGRAM_ID  VARCHAR(6) NOT NULL,
    PRIMARY KEY (CIPHER_KIND, PROGRAM_ID)
);
