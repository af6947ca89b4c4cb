-- Common codes and postal codes of the suite.

-- One code family per HEAD; the row whose DETAIL is a single blank is the family's
-- title row. ITEM1 = 'Y' marks a code in use; the other items are family-specific.
CREATE TABLE IF NOT EXISTS ZX010MS (
    HEAD         VARCHAR(5)   NOT NULL,
    DETAIL       VARCHAR(8)   NOT NULL,
    DETAIL_NAME  VARCHAR(50),
    ITEM1        VARCHAR(100),
    ITEM2        VARCHAR(100),
    ITEM3        VARCHAR(100),
    ITEM4        VARCHAR(100),
    ITEM5        VARCHAR(100),
    ITEM6        VARCHAR(100),
    ITEM7        VARCHAR(100),
    ITEM8        VARCHAR(100),
    ITEM9        VARCHAR(100),
    ITEM10       VARCHAR(100),
    ITEM11       VARCHAR(100),
    ITEM12       VARCHAR(100),
    ITEM13       VARCHAR(100),
    ITEM14       VARCHAR(100),
    ITEM15       VARCHAR(100),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (HEAD, DETAIL)
);

-- Postal codes read by the address lookup. One code may cover several addresses.
CREATE TABLE IF NOT EXISTS ZX030MS (
    ZIP_CODE     VARCHAR(6)   NOT NULL,
    SEQ_NO       VARCHAR(3)   NOT NULL,
    ADDRESS1     VARCHAR(50),
    ADDRESS2     VARCHAR(50),
    ADDRESS3     VARCHAR(100),
    POST_BOX     VARCHAR(50),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (ZIP_CODE, SEQ_NO)
);

-- The postal-code list of the search popup (searched by ADDRESS3, the town); the
-- same shape as ZX030MS.
CREATE TABLE IF NOT EXISTS ZX035MS (LIKE ZX030MS INCLUDING ALL);
CREATE INDEX IF NOT EXISTS IX_ZX035MS_1 ON ZX035MS (ADDRESS3);
