-- Column template of the audit columns every table carries (who and from where,
-- first and last). Tables take it with LIKE ZZ_AUDIT INCLUDING DEFAULTS; it holds no
-- rows. The procedures fill the columns from AU_EMP_NO and AU_IP, both the server's own
-- (FN_ZZ_AUTHOR, FN_ZZ_AUTHOR_IP).
CREATE TABLE IF NOT EXISTS ZZ_AUDIT (
    I_EMP_NO  VARCHAR(10),
    I_IP      VARCHAR(40),
    I_DATE    TIMESTAMP(0) DEFAULT LOCALTIMESTAMP(0),
    U_EMP_NO  VARCHAR(10),
    U_IP      VARCHAR(40),
    U_DATE    TIMESTAMP(0) DEFAULT LOCALTIMESTAMP(0)
);
