-- Locks a stay's row for a list change of the rest of the transaction; FALSE when the
-- stay does not exist.
CREATE OR REPLACE FUNCTION FN_DA010MS_LOCK(AUPJANG_CODE TEXT, ARSV_NO TEXT, AMANAGE_NO TEXT,
                                           ANOWAIT BOOLEAN DEFAULT FALSE)
RETURNS BOOLEAN LANGUAGE plpgsql VOLATILE AS $$
BEGIN
    IF ANOWAIT THEN
        PERFORM 1 FROM DA010MS
          WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
            AND MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AMANAGE_NO AS NUMERIC) END
            FOR UPDATE NOWAIT;
        RETURN FOUND;
    END IF;
    PERFORM 1 FROM DA010MS
      WHERE UPJANG_CODE = AUPJANG_CODE AND RSV_NO = ARSV_NO
        AND MANAGE_NO = CASE WHEN AMANAGE_NO ~ '^[0-9]{1,3}$' THEN CAST(AMANAGE_NO AS NUMERIC) END
        FOR UPDATE;
    RETURN FOUND;
END;
$$;

-- What a stay's marks and codes refuse, as its columns hold them (the check-in and the
-- registration edit refuse alike): the refusal, or NULL.
CREATE OR REPLACE FUNCTION FN_DA010MS_MARKS_REFUSAL(ATAX_YN TEXT, AVIP_YN TEXT, ASECRET_YN TEXT, AUSER_CODE TEXT,
                                                    ANATION_CODE TEXT, ARSV_GUBUN TEXT)
RETURNS TEXT LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN COALESCE(NULLIF(ATAX_YN, ''), 'Y') NOT IN ('Y', 'N') THEN '과세여부이(가) 잘못 입력되었습니다.'
                WHEN COALESCE(NULLIF(AVIP_YN, ''), 'N') NOT IN ('Y', 'N') THEN 'VIP여부이(가) 잘못 입력되었습니다.'
                WHEN COALESCE(NULLIF(ASECRET_YN, ''), 'N') NOT IN ('Y', 'N') THEN '보안여부이(가) 잘못 입력되었습니다.'
                WHEN LENGTH(AUSER_CODE) > 1 THEN '본인여부이(가) 잘못 입력되었습니다.'
                WHEN LENGTH(ANATION_CODE) > 2 THEN '국가코드이(가) 잘못 입력되었습니다.'
                WHEN LENGTH(ARSV_GUBUN) > 2 THEN '예약방법이(가) 잘못 입력되었습니다.' END
$$;
