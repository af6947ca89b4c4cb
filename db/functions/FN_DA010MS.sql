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

-- A stay's texts as its columns hold them (the check-in and the registration edit refuse
-- alike, raised in the system's words before anything is written): each fits its column,
-- a telephone its enciphered one.
CREATE OR REPLACE FUNCTION FN_DA010MS_TEXTS(AGUEST_NAME TEXT, AGUEST_TYPE TEXT, AACCEPT_MEMBER_NO TEXT,
                                            AMEMBER_NO TEXT, ARESULT_MEMBER_NO TEXT, AMEMBER_NAME TEXT,
                                            AID_NO TEXT, AEVENT_NO TEXT, AMARKET_SEGMENT TEXT,
                                            AMARKET_SEGMENT_SE TEXT, ARATE_TYPE TEXT, AAREA_CODE TEXT,
                                            AHOME_TEL TEXT, AMOBILE_TEL TEXT, AZIP_CODE TEXT, AREMARKS TEXT,
                                            ACHANGE_ROOM_REASON TEXT, ACHANGE_DATE_REASON TEXT,
                                            ACHECKIN_TYPE TEXT)
RETURNS VOID LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    PERFORM FN_ARG_TEXT(AGUEST_NAME, '투숙객명', '50'), FN_ARG_TEXT(AGUEST_TYPE, '고객유형', '3'),
            FN_ARG_TEXT(AACCEPT_MEMBER_NO, '회원번호', '10'), FN_ARG_TEXT(AMEMBER_NO, '회원번호', '10'),
            FN_ARG_TEXT(ARESULT_MEMBER_NO, '회원번호', '10'), FN_ARG_TEXT(AMEMBER_NAME, '회원명', '50'),
            FN_ARG_TEXT(AID_NO, '주민번호', '500'), FN_ARG_TEXT(AEVENT_NO, '행사번호', '10'),
            FN_ARG_TEXT(AMARKET_SEGMENT, '판매경로', '2'), FN_ARG_TEXT(AMARKET_SEGMENT_SE, 'Market Segment', '2'),
            FN_ARG_TEXT(ARATE_TYPE, '요금유형', '2'), FN_ARG_TEXT(AAREA_CODE, '지역코드', '10'),
            FN_ARG_SEALED(AHOME_TEL, '전화번호', '500'), FN_ARG_SEALED(AMOBILE_TEL, '휴대폰번호', '300'),
            FN_ARG_TEXT(AZIP_CODE, '우편번호', '6'), FN_ARG_TEXT(AREMARKS, '비고', '200'),
            FN_ARG_TEXT(ACHANGE_ROOM_REASON, '객실변경사유', '200'),
            FN_ARG_TEXT(ACHANGE_DATE_REASON, '일자변경사유', '200'), FN_ARG_TEXT(ACHECKIN_TYPE, '입실구분', '1');
END;
$$;
