-- The test fixture's check that a copy of the template is still as it was made: every
-- table's row count and the sequences' values, or the first table holding a row written
-- by a transaction at or after AXID (the cluster's transaction counter when the copy
-- was made; catalogs included, so a replaced function or an added trigger counts too).
CREATE OR REPLACE FUNCTION test_db_state(AXID BIGINT) RETURNS TEXT LANGUAGE plpgsql AS $$
DECLARE
    r RECORD;
    n BIGINT;
    changed BOOLEAN;
    acc TEXT := '';
BEGIN
    FOR r IN SELECT c.oid::regclass AS t
               FROM pg_class c
              WHERE c.relkind IN ('r', 'p', 'm') AND NOT c.relisshared AND c.relpersistence <> 't'
                AND c.oid <> 'pg_statistic'::regclass
              ORDER BY c.oid LOOP
        EXECUTE format('SELECT count(*), coalesce(bool_or(xmin::text::bigint >= $1), false) FROM %s', r.t)
           INTO n, changed USING AXID % 4294967296;
        IF changed THEN
            RETURN 'changed: ' || r.t::text;
        END IF;
        acc := acc || n || ',';
    END LOOP;
    SELECT acc || coalesce(string_agg(coalesce(last_value, 0)::text, ',' ORDER BY schemaname, sequencename), '')
      INTO acc FROM pg_sequences;
    RETURN md5(acc);
END
$$;
REVOKE ALL ON FUNCTION test_db_state(BIGINT) FROM PUBLIC;

-- The sequences' values alone: with the server's counts of written rows, which the fixture
-- reads first, this tells a copy nobody wrote to (a number drawn by a statement that then
-- failed moves a sequence without a row counted).
CREATE OR REPLACE FUNCTION test_db_sequences() RETURNS TEXT LANGUAGE sql AS $$
    SELECT md5(coalesce(string_agg(coalesce(last_value, 0)::text, ',' ORDER BY schemaname, sequencename), ''))
      FROM pg_sequences
$$;
REVOKE ALL ON FUNCTION test_db_sequences() FROM PUBLIC;
