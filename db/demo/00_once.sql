-- The demo's first states, set when the resort is first built: rooms left dirty, out of
-- order or held, a group's first room assignments. The clerks change them afterwards, so
-- a file that sets one runs it once, under a key of its own:
--     DO $$ BEGIN
--         INSERT INTO DEMO_ONCE (ONCE_KEY) VALUES ('…') ON CONFLICT DO NOTHING;
--         IF FOUND THEN … END IF;
--     END $$;
-- Everything else in the demo is added only where it is missing.
CREATE TABLE IF NOT EXISTS DEMO_ONCE (
    ONCE_KEY VARCHAR(80) PRIMARY KEY,
    DONE_AT  TIMESTAMP NOT NULL DEFAULT LOCALTIMESTAMP
);
