-- What the 디럭스 조식 패키지 (PK2601, PK2602: guest type 398 in a DX room) gives its guest each
-- night: breakfast for two at 아펜 다이닝 (3002), 30,000. A guest checked in on it sees the
-- allowance in the package sale (PKG 매출 of the other charges or the settlement).
INSERT INTO JI010DT (UPJANG_CODE, PKG_NO, SEQ_NO, FNB_UPJANG_CODE, PAKAGE_AMT)
VALUES ('1001', 'PK2601', 1, '3002', 30000), ('1001', 'PK2602', 1, '3002', 30000)
ON CONFLICT (UPJANG_CODE, PKG_NO, SEQ_NO) DO NOTHING;
