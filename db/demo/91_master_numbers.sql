-- A stay outside any related-room group carries its own key as its master number, as the
-- check-in writes it (reservation number, "-", management number): the registration edit
-- lists a stay's group by that number, so a stay written by the files before this one
-- without it could be found but not opened.
UPDATE DA010MS SET MASTER_NO = RSV_NO || '-' || MANAGE_NO
 WHERE NULLIF(MASTER_NO, '') IS NULL;
