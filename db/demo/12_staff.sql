-- Staff: departments, users of the suite, room-management users with their levels,
-- passwords and personal rights, and the maids. The users and passwords are listed in
-- README.md of this folder.

INSERT INTO QA150MS (DEPT_CODE, DEPT_NAME, USE_YN) VALUES
    ('1100', '객실팀',     'Y'),
    ('1110', '프런트',     'Y'),
    ('1120', '캐셔',       'Y'),
    ('1130', '하우스키핑', 'Y'),
    ('1200', '시설팀',     'Y'),
    ('1300', '경영지원팀', 'Y'),
    ('1400', '전산실',     'Y'),
    ('9999', '폐지부서',   'N')
ON CONFLICT (DEPT_CODE) DO NOTHING;

INSERT INTO ZA010MS (EMP_NO, EMP_NAME, DEPT_CODE, USE_YN) VALUES
    ('90001', '김관리', '1400', 'Y'),
    ('90002', '이수진', '1110', 'Y'),
    ('90003', '박지훈', '1120', 'Y'),
    ('90004', '최민호', '1100', 'Y'),
    ('90005', '정미경', '1130', 'Y'),
    ('90006', '한지민', '1110', 'Y'),
    ('90007', '오세훈', '1110', 'Y'),
    ('90008', '윤서연', '1120', 'N'),
    ('90009', '강현우', '1300', 'Y')
ON CONFLICT (EMP_NO) DO NOTHING;

-- 90009 has no room-management registration; 90007 is registered but stopped.
INSERT INTO DZ030MS (EMP_NO, UPJANG_CODE, ADMIN_YN, USE_YN) VALUES
    ('90001', '1001', 'Y', 'Y'),
    ('90002', '1001', 'N', 'Y'),
    ('90003', '1002', 'N', 'Y'),
    ('90004', '1001', 'N', 'Y'),
    ('90005', '1002', 'N', 'Y'),
    ('90006', '1003', 'N', 'Y'),
    ('90007', '1001', 'N', 'N'),
    ('90008', '1004', 'N', 'Y')
ON CONFLICT (EMP_NO) DO NOTHING;

-- Passwords as the user screen sets them (the keyed hash); a password changed since is
-- kept. 90006 still has the initial password (his employee number).
UPDATE DZ030MS D
   SET PASSWORD_CODE = SECURE.FN_PASSWORD_HASH(V.PASSWORD), U_EMP_NO = '90001', U_IP = '127.0.0.1'
  FROM (VALUES ('90001', 'admin01'), ('90002', 'front02'), ('90003', 'cash03'),
               ('90004', 'night04'), ('90005', 'house05'), ('90006', '90006'),
               ('90007', 'stop07'), ('90008', 'gone08')) AS V (EMP_NO, PASSWORD)
 WHERE D.EMP_NO = V.EMP_NO AND D.PASSWORD_CODE IS NULL;

INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES
    ('90001', 'TAVO_D', '10'),
    ('90002', 'TAVO_D', '20'),
    ('90003', 'TAVO_D', '30'),
    ('90004', 'TAVO_D', '40'),
    ('90005', 'TAVO_D', '50'),
    ('90006', 'TAVO_D', '20'),
    ('90007', 'TAVO_D', '20'),
    ('90008', 'TAVO_D', '30')
ON CONFLICT (EMP_NO, PROJECT_ID) DO NOTHING;

-- The night auditor's level also holds what clears the refusals of his own work: a guest
-- due out still in house stops the night until he is checked out (퇴실정산) or his stay
-- is extended (등록수정), and the night auditor is often alone at the desk by then.
INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID)
SELECT 'TAVO_D', '40', PROGRAM_ID FROM ZA050MS WHERE PROJECT_ID = 'TAVO_D' AND PROGRAM_ID IN ('DCI010', 'DAI020')
ON CONFLICT (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) DO NOTHING;

-- The front clerk 이수진 may also settle check-outs; the cashier 박지훈 may not reverse
-- them although his level grants it.
INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES
    ('90002', 'TAVO_D', 'DCI010', 'Y'),
    ('90003', 'TAVO_D', 'DCI050', 'N')
ON CONFLICT (EMP_NO, PROJECT_ID, PROGRAM_ID) DO NOTHING;

INSERT INTO DZ040MS (UPJANG_CODE, MAID_NO, MAID_NAME, MAID_GUBUN, IPSA_DATE, ID_NO, TEL_NO, REMARKS)
SELECT V.UPJANG_CODE, V.MAID_NO, V.MAID_NAME, V.MAID_GUBUN, V.IPSA_DATE, V.ID_NO,
       V.TEL_NO, V.REMARKS
  FROM (VALUES
        ('1001', '0001', '김순자', '01', '20150302', '6805152000001', '010-2000-0001', NULL),
        ('1001', '0002', '이말순', '01', '20180601', '7011202000002', '010-2000-0002', NULL),
        ('1001', '0003', '박영희', '02', '20230115', '8503032000003', '010-2000-0003', '주말 근무'),
        ('1002', '0001', '최정숙', '01', '20120901', '6602022000004', '010-2000-0004', NULL),
        ('1002', '0002', '정옥순', '01', '20160410', '7207072000005', '010-2000-0005', NULL),
        ('1002', '0003', '강미란', '03', '20240301', '9001012000006', '010-2000-0006', '용역업체 소속'),
        ('1002', '0012', '조은희', '02', '20220720', '8808082000007', '010-2000-0007', NULL),
        ('1003', '0001', '윤경자', '01', '20170505', '6909092000008', '010-2000-0008', NULL),
        ('1003', '0002', '장혜숙', '02', '20210811', '7812122000009', '010-2000-0009', NULL),
        ('1004', '0001', '임복순', '01', '20190102', '6401012000010', '010-2000-0010', NULL)
  ) AS V (UPJANG_CODE, MAID_NO, MAID_NAME, MAID_GUBUN, IPSA_DATE, ID_NO, TEL_NO, REMARKS)
ON CONFLICT (UPJANG_CODE, MAID_NO) DO NOTHING;
