-- Card sales as the card module records them (IA030DT): one row per approval or
-- cancellation of a bill, with the customer's signature image. The card number is
-- stored enciphered (FN_ZA010MS_03), never in the clear.
CREATE TABLE IF NOT EXISTS IA030DT (
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    BILL_NO     VARCHAR(10)  NOT NULL,
    SALE_YN     VARCHAR(1)   NOT NULL DEFAULT 'Y',  -- 'N' a cancellation
    PAY_SEQ     VARCHAR(10)  NOT NULL,
    SALE_AMT    NUMERIC(15)  NOT NULL DEFAULT 0,
    CARD_NO     VARCHAR(300) NOT NULL,
    AGREE_NO    VARCHAR(20),
    SIGN_IMAGE  BYTEA,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (SALE_DATE, UPJANG_CODE, POS_NO, BILL_NO, PAY_SEQ, SALE_YN)
);

-- Who read a stored card number back in the clear, for which card line and when: only
-- the cancellation of a card line of the business day does (PR_DZP010_01).
CREATE TABLE IF NOT EXISTS IA030LG (
    READ_ID     BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    PAY_SEQ     NUMERIC(10)  NOT NULL,
    AGREE_NO    VARCHAR(20),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);

-- Who read a cash receipt's identification back in the clear (PR_DZM000_22), for its
-- cancellation.
CREATE TABLE IF NOT EXISTS IA035LG (
    READ_ID     BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    SALE_DATE   VARCHAR(8)   NOT NULL,
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    POS_NO      VARCHAR(2)   NOT NULL,
    BILL_NO     VARCHAR(10)  NOT NULL,
    PAY_SEQ     NUMERIC(6)   NOT NULL,
    AGREE_NO    VARCHAR(20),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS
);
