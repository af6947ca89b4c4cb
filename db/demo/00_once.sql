-- What the demo has written into this database: tools/db-setup loads each file of the
-- demo once and keeps its name here ('file NN_name.sql'), as many of its facts are dated
-- from the business date of the day they were written and the clerks change its first
-- states afterwards (rooms left dirty, out of order or held, a group's first rooms).
-- Within a file a first state may also run under a key of its own:
--     DO $$ BEGIN
--         INSERT INTO DEMO_ONCE (ONCE_KEY) VALUES ('…') ON CONFLICT DO NOTHING;
--         IF FOUND THEN … END IF;
--     END $$;
-- This file runs at every load.
CREATE TABLE IF NOT EXISTS DEMO_ONCE (
    ONCE_KEY VARCHAR(80) PRIMARY KEY,
    DONE_AT  TIMESTAMP NOT NULL DEFAULT LOCALTIMESTAMP
);
