-- Whether an employee holds a program of the room-management client: registered for
-- room management and in use in the suite, the program granted to his level or added to
-- him, and not taken from him (the rule the operator popup applies to a confirmed
-- operator). Procedures ask it of the session's confirmed operator (FN_ZZ_OPERATOR_RIGHT).
CREATE OR REPLACE FUNCTION FN_ZA140MS_HOLDS(AEMP_NO TEXT, APROGRAM_ID TEXT)
RETURNS BOOLEAN
LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM DZ030MS U, ZA010MS S
                    WHERE U.EMP_NO = AEMP_NO AND S.EMP_NO = U.EMP_NO AND U.USE_YN = 'Y' AND S.USE_YN = 'Y')
       AND EXISTS (SELECT 1 FROM ZA050MS P
                    WHERE P.PROJECT_ID = 'TAVO_D' AND P.PROGRAM_ID = APROGRAM_ID
                      AND (EXISTS (SELECT 1 FROM ZA140MS G, ZA130MS L
                                    WHERE G.PROJECT_ID = P.PROJECT_ID AND G.PROGRAM_ID = P.PROGRAM_ID
                                      AND L.EMP_NO = AEMP_NO AND L.PROJECT_ID = P.PROJECT_ID
                                      AND L.PROJECT_LEVEL = G.PROJECT_LEVEL)
                           OR EXISTS (SELECT 1 FROM ZA150MS A
                                       WHERE A.EMP_NO = AEMP_NO AND A.PROJECT_ID = P.PROJECT_ID
                                         AND A.PROGRAM_ID = P.PROGRAM_ID AND A.ADD_YN = 'Y'))
                      AND NOT EXISTS (SELECT 1 FROM ZA150MS T
                                       WHERE T.EMP_NO = AEMP_NO AND T.PROJECT_ID = P.PROJECT_ID
                                         AND T.PROGRAM_ID = P.PROGRAM_ID AND T.ADD_YN = 'N'))
$$;
