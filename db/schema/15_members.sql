-- Members, membership contracts, group events and the credit and prepaid customers
-- that the lookups and pickers read. Personal data (identity numbers, telephones,
-- home addresses) is stored enciphered by FN_ZA010MS_03 and read through
-- FN_ZA010MS_04; those columns are wide enough for the enciphered form.

-- Members of the resort, and every other account the suite keeps by member number:
-- corporate customers (credit and prepaid accounts) and group accounts (the group
-- event number is also a member number). MEMBER_NO is ten characters.
CREATE TABLE IF NOT EXISTS BB010MS (
    MEMBER_NO         VARCHAR(10)  PRIMARY KEY,
    MEMBER_NAME       VARCHAR(50)  NOT NULL,
    MAIN_MEMBER_NO    VARCHAR(10),                 -- the membership it belongs to
    CAP_MEMBER_NO     VARCHAR(10),                 -- corporate representative
    MEMBER_GROUP_CODE VARCHAR(4),                  -- head B0001
    GUEST_TYPE        VARCHAR(3),                  -- head Z0006
    EXCLUSIVE_CODE    VARCHAR(2),                  -- 'F' full, 'M' master
    SEX_CODE          VARCHAR(1),
    ID_NO             VARCHAR(500),                -- enciphered
    MEMBER_INFO       VARCHAR(200),
    USE_DATE_FROM     VARCHAR(8),
    USE_DATE_TO       VARCHAR(8),
    CANCEL_DATE       VARCHAR(8),
    HOME_TEL          VARCHAR(500),                -- enciphered
    OFFICE_TEL        VARCHAR(500),                -- enciphered
    MOBILE_TEL        VARCHAR(500),                -- enciphered
    HOME_POST         VARCHAR(6),
    HOME_ADDRESS1     VARCHAR(500),                -- enciphered
    HOME_ADDRESS2     VARCHAR(500),                -- enciphered
    OFFICE_POST       VARCHAR(6),
    OFFICE_ADDRESS1   VARCHAR(100),
    OFFICE_ADDRESS2   VARCHAR(100),
    DELEGATE_NAME     VARCHAR(50),
    DELEGATE_ID_NO    VARCHAR(500),                -- enciphered
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE INDEX IF NOT EXISTS IX_BB010MS_1 ON BB010MS (MEMBER_NAME);
CREATE INDEX IF NOT EXISTS IX_BB010MS_2 ON BB010MS (MAIN_MEMBER_NO);

-- Membership contracts. MEMBER_NO is the main member of the contract; a contract
-- with EXCLUSIVE_ROOM_NO reserves that room to its holders.
CREATE TABLE IF NOT EXISTS AA010MS (
    APPLICATION_NO    VARCHAR(10)  PRIMARY KEY,
    MEMBER_NO         VARCHAR(10)  NOT NULL,
    EXCLUSIVE_CODE    VARCHAR(2),
    EXCLUSIVE_ROOM_NO VARCHAR(5),
    BOND_CODE         VARCHAR(2),
    BUYING_CODE       VARCHAR(1),                  -- 'C' corporate
    CONTRACT_DATE     VARCHAR(8),
    PAY_COMPLETE_YN   VARCHAR(1)   NOT NULL DEFAULT 'N',
    CANCEL_DATE       VARCHAR(8),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
CREATE INDEX IF NOT EXISTS IX_AA010MS_1 ON AA010MS (EXCLUSIVE_ROOM_NO);

-- Holders of a contract; sequence "00" is the contract holder.
CREATE TABLE IF NOT EXISTS BA020MS (
    APPLICATION_NO  VARCHAR(10)  NOT NULL,
    APPLICATION_SEQ VARCHAR(2)   NOT NULL,
    MEMBER_NO       VARCHAR(10)  NOT NULL,
    MEMBER_NAME     VARCHAR(50),
    ID_NO           VARCHAR(500),                  -- enciphered
    MAIN_MEMBER_NO  VARCHAR(10),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (APPLICATION_NO, APPLICATION_SEQ)
);
CREATE INDEX IF NOT EXISTS IX_BA020MS_1 ON BA020MS (MEMBER_NO);

-- Member photographs (JPEG or bitmap files as they were scanned).
CREATE TABLE IF NOT EXISTS BX010MS (
    MEMBER_NO     VARCHAR(10)  PRIMARY KEY,
    MEMBER_PHOTO  BYTEA,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- The member view with the member's exclusive room (of a contract in force that he
-- holds) and his main member's name. Personal columns stay enciphered here.
CREATE OR REPLACE VIEW BB010VE AS
SELECT B.MEMBER_NO, B.MEMBER_NAME, B.MAIN_MEMBER_NO,
       (SELECT M.MEMBER_NAME FROM BB010MS M WHERE M.MEMBER_NO = B.MAIN_MEMBER_NO) AS MAIN_MEMBER_NAME,
       B.CAP_MEMBER_NO, B.MEMBER_GROUP_CODE, B.GUEST_TYPE, B.EXCLUSIVE_CODE, B.SEX_CODE,
       B.ID_NO, B.MEMBER_INFO, B.USE_DATE_FROM, B.USE_DATE_TO, B.CANCEL_DATE,
       B.HOME_TEL, B.OFFICE_TEL, B.MOBILE_TEL, B.HOME_POST, B.HOME_ADDRESS1, B.HOME_ADDRESS2,
       B.OFFICE_POST, B.OFFICE_ADDRESS1, B.OFFICE_ADDRESS2, B.DELEGATE_NAME, B.DELEGATE_ID_NO,
       (SELECT MIN(A.EXCLUSIVE_ROOM_NO)
          FROM AA010MS A, BA020MS H
         WHERE H.MEMBER_NO = B.MEMBER_NO
           AND H.APPLICATION_NO = A.APPLICATION_NO
           AND A.CANCEL_DATE IS NULL) AS EXCLUSIVE_ROOM_NO
  FROM BB010MS B;

-- Credit (TRUST_YN 'Y') and prepaid (CHECK_BALANCE 'Y') customers, named in BB010MS;
-- the contract covers DATE_FROM to DATE_TO.
CREATE TABLE IF NOT EXISTS KB010MS (
    MEMBER_NO      VARCHAR(10)  PRIMARY KEY,
    TEL_NO         VARCHAR(20),
    REMARKS        VARCHAR(200),
    TRUST_YN       VARCHAR(1),
    CHECK_BALANCE  VARCHAR(1),
    DATE_FROM      VARCHAR(8),
    DATE_TO        VARCHAR(8),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- Prepaid deposits of a customer (ID_CODE = member number) with what is left of each.
CREATE TABLE IF NOT EXISTS VG090MS (
    ID_CODE        VARCHAR(10)  NOT NULL,
    SEQ_NO         NUMERIC(5)   NOT NULL,
    DEPOSIT_DATE   VARCHAR(8),
    DEPOSIT_AMOUNT NUMERIC(15)  NOT NULL DEFAULT 0,
    BAL_AMOUNT     NUMERIC(15)  NOT NULL DEFAULT 0,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (ID_CODE, SEQ_NO)
);

-- Group events (banquets, seminars, tours). EVENT_NO is also the group's account in
-- BB010MS.
CREATE TABLE IF NOT EXISTS FA010MS (
    EVENT_NO       VARCHAR(10)  PRIMARY KEY,
    EVENT_NAME     VARCHAR(100) NOT NULL,
    EVENT_ENG_NAME VARCHAR(100),
    UPJANG_CODE    VARCHAR(4),
    MEMBER_NO      VARCHAR(10),
    DATE_FROM      VARCHAR(8),
    DATE_TO        VARCHAR(8),
    EVENT_CODE     VARCHAR(2),                     -- head F0001
    CHARGE_CODE    VARCHAR(2),                     -- head F0006
    REMARKS        VARCHAR(500),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
