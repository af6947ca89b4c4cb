-- A check-in of the business date cancelled by mistake, for the re-check-in (입실등록,
-- 재입실 F5): 최착오 in 60603 (FS), one night at 150,000, registered and cancelled
-- through the front desk's own procedures, so its row, nightly rate, routing and room
-- are as a clerk's cancellation leaves them. The in-house 부산산악회 rooms 60302 (main
-- room), 60303 and 60304 arrived on the business date with nothing owed: they can be
-- cancelled from 등록수정.
DO $$
DECLARE
    V_TASK TEXT;
    V_ERR  TEXT;
BEGIN
    IF EXISTS (SELECT 1 FROM DA010MS WHERE UPJANG_CODE = '1001' AND RSV_NO = 'R100000005') THEN
        RETURN;
    END IF;
    SELECT TASK_DATE INTO V_TASK FROM DZ010MS WHERE UPJANG_CODE = '1001';
    -- the front clerk confirmed on this session, as the screen's password step leaves it
    PERFORM SECURE.FN_ZZ_OPERATOR_BIND('90002');
    SELECT AERROR_MSG INTO V_ERR
      FROM PR_DAI010_01('1001', 'R100000005', '1', V_TASK, TO_CHAR(TO_DATE(V_TASK, 'YYYYMMDD') + 1, 'YYYYMMDD'),
        NULL, '60603', '402', NULL, NULL, NULL, NULL, '1', NULL, '최착오', NULL, 'Y', '3', '01', '01', '01', '01',
        '2', '0', NULL, 'KR', 'N', NULL, '010-3333-4444', NULL, NULL, NULL, 'N', 'N', 'R100000005-1', 'N',
        '조용한 객실 요청', '60', '[C/I] ', '[C/I] ', '90002', '10.0.0.2');
    IF V_ERR IS NULL THEN
        V_ERR := PR_DAI010_02(V_TASK, '1001', 'R100000005', '1', '3', 'D1001', 'S1', '402', 'FS', '01', '1', 'N',
                              '150000', '0', '150000', '0', NULL, '90002', '10.0.0.2');
    END IF;
    IF V_ERR IS NULL THEN
        V_ERR := PR_DAI010_06('1001', 'R100000005', '1', '90002', '10.0.0.2');
    END IF;
    IF V_ERR IS NULL THEN
        V_ERR := PR_DAI020_11(V_TASK, '1001', 'R100000005', '1', '객실 착오 입실', NULL, NULL, '90002', '10.0.0.2');
    END IF;
    IF V_ERR IS NOT NULL THEN
        RAISE EXCEPTION 'demo cancellation: %', V_ERR;
    END IF;
    PERFORM SECURE.FN_ZZ_OPERATOR_BIND(NULL);
END;
$$;
