-- Every flag column (name ending in _YN) holds 'Y' or 'N' (or nothing), in every table.
-- Runs after the tables, so a new table's flags are covered without a line of its own.
-- DA010MS.OUT_YN is no flag: 'C' marks a cancelled registration.
SELECT format('ALTER TABLE %I ADD CONSTRAINT %I CHECK (%I IN (''Y'', ''N''))',
              C.table_name, 'ck_' || lower(C.table_name) || '_' || lower(C.column_name), C.column_name)
  FROM information_schema.columns C
  JOIN information_schema.tables T ON T.table_schema = C.table_schema AND T.table_name = C.table_name
 WHERE C.table_schema = 'public' AND T.table_type = 'BASE TABLE'
   AND C.column_name ~* '_yn$'
   AND NOT (lower(C.table_name) = 'da010ms' AND lower(C.column_name) = 'out_yn')
   AND NOT EXISTS (SELECT 1 FROM pg_constraint K
                    WHERE K.conname = 'ck_' || lower(C.table_name) || '_' || lower(C.column_name))
\gexec
