-- The rows a save has written, for the checks that treat them otherwise than the rows of
-- earlier saves (a reservation whose first room this save registered, a defect this save
-- marked done): the table and the row's key. A mark lives exactly as long as the
-- transaction that made it: a savepoint taken back takes its marks back, and the commit
-- removes them (TG_ZZ_SAVE_END), so no mark is ever seen by another session or a later
-- save. A save is known by its rows, never by a transaction id.
CREATE TABLE IF NOT EXISTS ZZ_SAVE_ROW (
    TABLE_NAME VARCHAR(30)  NOT NULL,
    ROW_KEY    VARCHAR(100) NOT NULL,
    PRIMARY KEY (TABLE_NAME, ROW_KEY)
);
