-- Uniforms issued to and returned by staff, uniforms disposed of per building, and the
-- linen and uniforms sent to the laundry and collected back per building. Items come
-- from the room item master (DZ050MS; uniforms are kind '15').

-- Issues ('1') and returns ('2', head DG009) of a uniform to an employee. SEQ_NO counts
-- per place, date, employee, uniform and kind.
CREATE TABLE IF NOT EXISTS DI010MS (
    UPJANG_CODE    VARCHAR(4)   NOT NULL,
    TASK_DATE      VARCHAR(8)   NOT NULL,
    RECEIVE_EMP_NO VARCHAR(8)   NOT NULL,
    UNIFORM_CODE   VARCHAR(4)   NOT NULL,
    UNIFORM_INOUT  VARCHAR(1)   NOT NULL,
    SEQ_NO         NUMERIC(5)   NOT NULL,
    UNIFORM_CNT    NUMERIC(5)   NOT NULL CHECK (UNIFORM_CNT > 0),
    REMARKS        VARCHAR(100),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, RECEIVE_EMP_NO, UNIFORM_CODE, UNIFORM_INOUT, SEQ_NO)
);

-- Uniforms disposed of, per building. SEQ_NO counts per place, date, building and uniform.
CREATE TABLE IF NOT EXISTS DI020MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    TASK_DATE    VARCHAR(8)   NOT NULL,
    DONG_GUBUN   VARCHAR(2)   NOT NULL,
    UNIFORM_CODE VARCHAR(4)   NOT NULL,
    SEQ_NO       NUMERIC(5)   NOT NULL,
    UNIFORM_CNT  NUMERIC(5)   NOT NULL CHECK (UNIFORM_CNT > 0),
    REMARKS      VARCHAR(100),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, DONG_GUBUN, UNIFORM_CODE, SEQ_NO)
);

-- Laundry movements per building: '1' sent with its laundry amount, '2' collected (head
-- DG011). SEQ_NO counts per place, date, building, movement kind and item.
CREATE TABLE IF NOT EXISTS DJ010MS (
    UPJANG_CODE   VARCHAR(4)   NOT NULL,
    TASK_DATE     VARCHAR(8)   NOT NULL,
    DONG_GUBUN    VARCHAR(2)   NOT NULL,
    ACCEPT_GUBUN  VARCHAR(1)   NOT NULL,
    FIXTURE_GUBUN VARCHAR(2)   NOT NULL,
    FIXTURE_CODE  VARCHAR(4)   NOT NULL,
    SEQ_NO        NUMERIC(5)   NOT NULL,
    FIXTURE_CNT   NUMERIC(5)   NOT NULL DEFAULT 0 CHECK (FIXTURE_CNT >= 0),
    LAUNDRY_AMT   NUMERIC(15)  NOT NULL DEFAULT 0 CHECK (LAUNDRY_AMT >= 0),
    REMARKS       VARCHAR(100),
    LIKE ZZ_AUDIT INCLUDING DEFAULTS,
    PRIMARY KEY (UPJANG_CODE, TASK_DATE, DONG_GUBUN, ACCEPT_GUBUN, FIXTURE_GUBUN, FIXTURE_CODE, SEQ_NO)
);
