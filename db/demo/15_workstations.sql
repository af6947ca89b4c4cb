-- The site name the caption shows is kept per database user (Z9999, eight characters at
-- most, so a workstation that shows it has a name that short), and each workstation
-- logs in as a role of its own: the demo's and the suites' workstations (tools/workstation)
-- carry the resort's name too.
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3) VALUES
    ('Z9999', 'TAVO_W01', '데모리조트', NULL, NULL, NULL),
    ('Z9999', 'TAVO_W02', '데모리조트', NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
