-- Keys of writes that must never be posted twice (payments and the like). The client
-- makes one key per user action and sends the same key again when the clerk retries
-- after a failure whose outcome was unknown; the procedure's first step records it
-- (FN_CLIENT_KEY_USE), in the same transaction as the write, so a key is taken exactly
-- when the write it guards is stored.
CREATE TABLE IF NOT EXISTS ZZ_CLIENT_KEY (
    CLIENT_KEY  VARCHAR(64)  NOT NULL PRIMARY KEY,
    PROC_NAME   VARCHAR(40)  NOT NULL,
    I_EMP_NO    VARCHAR(10),
    I_IP        VARCHAR(40),
    I_DATE      TIMESTAMP(0) DEFAULT LOCALTIMESTAMP(0)
);
