-- Users of the suite, the room-management users and the departments.

-- Users of the whole suite. USE_YN 'N' closes the account in every system.
CREATE TABLE IF NOT EXISTS ZA010MS (
    EMP_NO       VARCHAR(10)  PRIMARY KEY,
    EMP_NAME     VARCHAR(30)  NOT NULL,
    DEPT_CODE    VARCHAR(4),
    USE_YN       VARCHAR(1)   NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- Users registered for room management: who may confirm writes as operator.
-- PASSWORD_CODE holds the keyed hash of the room-management password (hex of
-- HMAC-SHA-256 under the server's PASSWORD secret), never the password; it is
-- written by PR_DZ030MS_SET_PASSWORD and compared by FN_DZ030MS_CHECK. UPJANG_CODE
-- is the business place the user was registered at.
CREATE TABLE IF NOT EXISTS DZ030MS (
    EMP_NO        VARCHAR(10) PRIMARY KEY,
    UPJANG_CODE   VARCHAR(4),
    PASSWORD_CODE VARCHAR(64),
    ADMIN_YN      VARCHAR(1)  NOT NULL DEFAULT 'N',
    USE_YN        VARCHAR(1)  NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
-- The password popup looks the user up by the hash alone.
CREATE INDEX IF NOT EXISTS IX_DZ030MS_1 ON DZ030MS (PASSWORD_CODE);

-- Departments.
CREATE TABLE IF NOT EXISTS QA150MS (
    DEPT_CODE    VARCHAR(4)   PRIMARY KEY,
    DEPT_NAME    VARCHAR(20)  NOT NULL,
    USE_YN       VARCHAR(1)   NOT NULL DEFAULT 'Y',
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
