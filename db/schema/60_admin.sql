-- Administration: what the administrators' screens keep of their own.

-- Every statement run in the SQL console, with its author (the operator the server had
-- bound to the session) and the workstation, before it runs.
CREATE TABLE IF NOT EXISTS DX999HS (
    SEQ_NO     BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    EMP_NO     VARCHAR(10)  NOT NULL,
    SQL_TEXT   TEXT         NOT NULL,
    RUN_DATE   TIMESTAMP(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
    RUN_IP     VARCHAR(40)
);
CREATE INDEX IF NOT EXISTS IX_DX999HS_1 ON DX999HS (EMP_NO, RUN_DATE);
