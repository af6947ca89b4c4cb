-- Key-card log: one row per issue of room key cards (RF lock server or desktop encoder).
-- PRINT_CNT is summed per stay for the dispatcher's "발급매수"; REMARKS holds the linked
-- reservation whose check-out date the card carries.
CREATE TABLE IF NOT EXISTS DB040MS (
    LOG_NO       BIGINT       GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    RSV_NO       VARCHAR(10)  NOT NULL,
    MANAGE_NO    NUMERIC(3)   NOT NULL,
    ROOM_NO      VARCHAR(5)   NOT NULL,
    PRINT_CODE1  VARCHAR(20),
    PRINT_CODE2  VARCHAR(20),
    PRINT_CNT    NUMERIC(2)   NOT NULL CHECK (PRINT_CNT > 0),
    REMARKS      VARCHAR(10),
    U_EMP_NO     VARCHAR(10),
    U_IP         VARCHAR(40),
    U_DATE       TIMESTAMP    NOT NULL DEFAULT LOCALTIMESTAMP
);
CREATE INDEX IF NOT EXISTS IX_DB040MS_1 ON DB040MS (RSV_NO, MANAGE_NO);
CREATE INDEX IF NOT EXISTS IX_DB040MS_2 ON DB040MS (REMARKS);
