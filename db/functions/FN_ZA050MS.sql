-- Whether a user holds a program of the room-management project (TAVO_D): granted to his
-- level or added to him, and not taken from him (ZA150MS), as the operator password popup
-- decides it. Procedures that a program's right guards ask FN_ZZ_OPERATOR_RIGHT, which
-- asks it of the operator confirmed on the session, never of a number a call names.
CREATE OR REPLACE FUNCTION FN_ZA050MS_HOLDS(AEMP_NO TEXT, APROGRAM_ID TEXT, APROJECT_ID TEXT DEFAULT 'TAVO_D')
RETURNS BOOLEAN LANGUAGE sql STABLE AS $$
    SELECT EXISTS (
        SELECT 1 FROM ZA050MS P
         WHERE P.PROJECT_ID = APROJECT_ID AND P.PROGRAM_ID = APROGRAM_ID
           AND (EXISTS (SELECT 1 FROM ZA140MS G, ZA130MS U
                         WHERE G.PROJECT_ID = APROJECT_ID AND G.PROGRAM_ID = APROGRAM_ID
                           AND U.EMP_NO = AEMP_NO AND U.PROJECT_ID = APROJECT_ID
                           AND G.PROJECT_LEVEL = U.PROJECT_LEVEL)
                OR EXISTS (SELECT 1 FROM ZA150MS A
                            WHERE A.EMP_NO = AEMP_NO AND A.PROJECT_ID = APROJECT_ID AND A.PROGRAM_ID = APROGRAM_ID
                              AND A.ADD_YN = 'Y'))
           AND NOT EXISTS (SELECT 1 FROM ZA150MS T
                            WHERE T.EMP_NO = AEMP_NO AND T.PROJECT_ID = APROJECT_ID AND T.PROGRAM_ID = APROGRAM_ID
                              AND T.ADD_YN = 'N'));
$$;
