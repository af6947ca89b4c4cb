-- The calendar: one row per day. Date ranges of the night audit and its reports are
-- walked over it; a date outside it is not a date.
CREATE TABLE IF NOT EXISTS ZX020MS (
    CALN_DATE  VARCHAR(8) PRIMARY KEY,
    WEEK_DAY   NUMERIC(1) NOT NULL,            -- 1 Sunday … 7 Saturday
    HOLIDAY_YN VARCHAR(1) NOT NULL DEFAULT 'N'
);
