-- Server-side secrets: the key of the password hashes, the key of the enciphered
-- personal data and the key of the stored card numbers. The schema is never granted
-- to the client's role, so only the functions that run as the owner can read it.
CREATE SCHEMA IF NOT EXISTS SECURE;
REVOKE ALL ON SCHEMA SECURE FROM PUBLIC;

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
-- day; the password check refuses past its limit and slows down as they grow.
CREATE TABLE IF NOT EXISTS SECURE.ZZ_PASSWORD_FAIL (
    CLIENT_KEY  VARCHAR(60) NOT NULL,
    FAIL_DATE   DATE        NOT NULL,
    FAIL_CNT    INTEGER     NOT NULL DEFAULT 0,
    LAST_FAIL   TIMESTAMP(0),
    PRIMARY KEY (CLIENT_KEY, FAIL_DATE)
);
REVOKE ALL ON SECURE.ZZ_PASSWORD_FAIL FROM PUBLIC;
