-- How the closing reports print for each room outlet (DE006, DETAIL the business place,
-- entered with the site's places): ITEM1 'Y' the forecasting report as its three-part
-- composite (full rooms, the rest, the total), ITEM2 'Y' the two room-sales income
-- reports, ITEM3 the place's column caption in the daily rooms report's telephone
-- charges (none: no column), ITEM4 the number of V.I.P arrival lines (three when none is
-- set). DETAIL 'YTD' ITEM1 is the first month of the business year (FN_GET_YTD_DATE).
INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES
    ('DE006', ' ',   '마감리포트 출력구분', NULL),
    ('DE006', 'YTD', '영업연도 시작월',     '01')
ON CONFLICT (HEAD, DETAIL) DO NOTHING;
