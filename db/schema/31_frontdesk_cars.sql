-- Member cards handed to the guests of a stay; the front desk replaces the list as a whole.
CREATE TABLE IF NOT EXISTS DA080MS (
    UPJANG_CODE VARCHAR(4)   NOT NULL,
    RSV_NO      VARCHAR(10)  NOT NULL,
    MANAGE_NO   NUMERIC(3)   NOT NULL,
    CARD_NO     VARCHAR(10)  NOT NULL,
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, RSV_NO, MANAGE_NO, CARD_NO)
);
