-- Server-side secrets: the key of the password hashes, the key of the enciphered
-- personal data and the key of the stored card numbers. The schema is never granted
-- to the client's role, so only the functions that run as the owner can read it.
CREATE SCHEMA IF NOT EXISTS SECURE;
REVOKE ALL ON SCHEMA SECURE FROM PUBLIC;
-- The link the password check counts through (SECURE.FN_PASSWORD_ATTEMPT): a session
-- of its own, whose writes no caller's transaction can take back.
CREATE EXTENSION IF NOT EXISTS dblink SCHEMA SECURE;

CREATE TABLE IF NOT EXISTS SECURE.ZZ_SECRET (
    SECRET_ID   VARCHAR(20) PRIMARY KEY,
    SECRET_KEY  BYTEA       NOT NULL,
    I_DATE      TIMESTAMP(0) DEFAULT LOCALTIMESTAMP(0)
);
REVOKE ALL ON SECURE.ZZ_SECRET FROM PUBLIC;

-- Drawn once, when the database is created; re-running keeps the keys, or every
-- stored hash and enciphered value would be lost.
INSERT INTO SECURE.ZZ_SECRET (SECRET_ID, SECRET_KEY)
VALUES ('PASSWORD', gen_random_bytes(32)),
       ('PERSONAL', gen_random_bytes(32)),
       ('CARD', gen_random_bytes(32))
ON CONFLICT (SECRET_ID) DO NOTHING;

-- Wrong room-management passwords per client address (as the server sees it) and
-- day, and per user where the check knows whose password it compares (CLIENT_KEY
-- 'EMP:' and his number); the password check refuses past its limit and slows down as
-- they grow. Only the counting role writes it (SECURE.ZZ_PASSWORD_LINK), each count
-- committed at once; an administrator's release (PR_DXI030_02) deletes a day's row.
CREATE TABLE IF NOT EXISTS SECURE.ZZ_PASSWORD_FAIL (
    CLIENT_KEY  VARCHAR(60) NOT NULL,
    FAIL_DATE   DATE        NOT NULL,
    FAIL_CNT    INTEGER     NOT NULL DEFAULT 0,
    LAST_FAIL   TIMESTAMP(0),
    PRIMARY KEY (CLIENT_KEY, FAIL_DATE)
);
REVOKE ALL ON SECURE.ZZ_PASSWORD_FAIL FROM PUBLIC;

-- The counting role of this database: a login that may write the count above and
-- nothing else, reached only through the link of SECURE.FN_PASSWORD_LINK. Its name and
-- password are drawn once, when the database is created (a copy keeps them, so a copy of
-- a template counts through the template's role); grants.sql creates the role and sets
-- its password, and records where this cluster's server listens.
CREATE TABLE IF NOT EXISTS SECURE.ZZ_PASSWORD_LINK (
    LINK_ID       INTEGER     PRIMARY KEY CHECK (LINK_ID = 1),
    ROLE_NAME     VARCHAR(63) NOT NULL,
    ROLE_PASSWORD TEXT        NOT NULL,
    LINK_HOST     TEXT,
    LINK_PORT     TEXT
);
REVOKE ALL ON SECURE.ZZ_PASSWORD_LINK FROM PUBLIC;
INSERT INTO SECURE.ZZ_PASSWORD_LINK (LINK_ID, ROLE_NAME, ROLE_PASSWORD)
VALUES (1, :'owner_role' || '_count_' || encode(gen_random_bytes(4), 'hex'), encode(gen_random_bytes(24), 'hex'))
ON CONFLICT (LINK_ID) DO NOTHING;

-- The workstations' session settings as the set-up wrote them from db/session.conf
-- (grants.sql), per login role: the limits a writing session is held to
-- (FN_ZZ_SESSION_LIFTED) and the role's defaults, kept where only the owner writes, since
-- the login may change its own role's defaults (ALTER ROLE … SET).
CREATE TABLE IF NOT EXISTS SECURE.ZZ_SESSION_SETTING (
    ROLE_NAME    VARCHAR(63) NOT NULL,
    SETTING_NAME VARCHAR(63) NOT NULL,
    SETTING_KIND VARCHAR(10) NOT NULL CHECK (SETTING_KIND IN ('session', 'role', 'client')),
    SETTING_VAL  TEXT        NOT NULL,
    PRIMARY KEY (ROLE_NAME, SETTING_NAME)
);
REVOKE ALL ON SECURE.ZZ_SESSION_SETTING FROM PUBLIC;

-- Every setting a default of a role or of a database could change for a session (the
-- server's own list: pg_settings' settings of the context "user", which any role may
-- write as its own default), with the value a workstation's session runs with: the one
-- db/session.conf gives, else the server's own. The set-up writes it (grants.sql); the
-- program sets them all on every session it opens (FN_ZZ_SESSION_PINS), so a default the
-- shared login wrote on itself changes nothing a workstation runs with.
CREATE TABLE IF NOT EXISTS SECURE.ZZ_SESSION_PIN (
    SETTING_NAME TEXT PRIMARY KEY,
    SETTING_VAL  TEXT NOT NULL
);
REVOKE ALL ON SECURE.ZZ_SESSION_PIN FROM PUBLIC;

-- Numbers drawn per operator, counter and minute (FN_ZX040MS_NEXT), counted through the
-- counting role's link like the wrong passwords: a draw uses its number even when its
-- transaction is rolled back, so its count stands too. Rows of past days go as new ones
-- come.
CREATE TABLE IF NOT EXISTS SECURE.ZZ_DRAW_COUNT (
    EMP_NO      VARCHAR(10)  NOT NULL,
    SEQ_KIND    VARCHAR(10)  NOT NULL,
    DRAW_MINUTE TIMESTAMP(0) NOT NULL,
    DRAW_CNT    INTEGER      NOT NULL DEFAULT 0,
    PRIMARY KEY (EMP_NO, SEQ_KIND, DRAW_MINUTE)
);
REVOKE ALL ON SECURE.ZZ_DRAW_COUNT FROM PUBLIC;
