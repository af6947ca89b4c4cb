-- The rows of a history's last year and of the days ahead, per table and day: their count and
-- a digest of their text. Run on the one-year and on the three-year history (History.h) and
-- compare the outputs: the generator counts its slots, events and numbers back from the
-- business date, so the two agree line for line. `from` is the day before the last year's
-- first day (yyyymmdd), e.g. psql -v from="'20251216'" -At -F' ' -f bench/history-window.sql
-- The rows' time stamps I_DATE and U_DATE are left out: where the load leaves them to their
-- default they hold the moment of the build.
WITH R(T, D, J) AS (
  SELECT 'DA010MS', CHECKIN_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DA010MS X WHERE UPJANG_CODE = '1009' AND CHECKOUT_DATE > :from
  UNION ALL SELECT 'DA020MS', '-', to_jsonb(X) - 'i_date' - 'u_date' FROM DA020MS X WHERE UPJANG_CODE = '1009'
     AND EXISTS (SELECT FROM DA010MS S WHERE S.UPJANG_CODE = '1009' AND S.RSV_NO = X.RSV_NO AND S.CHECKOUT_DATE > :from)
  UNION ALL SELECT 'DA030MS', USE_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DA030MS X WHERE UPJANG_CODE = '1009' AND USE_DATE > :from
  UNION ALL SELECT 'DA090MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DA090MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DA100MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DA100MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DB010MH', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DB010MH X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DB020MH', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DB020MH X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DB030MH', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DB030MH X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DC012MH', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DC012MH X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DC020MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DC020MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DC030MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DC030MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DC040MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DC040MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DD010MH', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DD010MH X WHERE FROM_UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'IA030MS', SALE_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM IA030MS X WHERE UPJANG_CODE = '1009' AND SALE_DATE > :from
  UNION ALL SELECT 'CA010MS', CHECKIN_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM CA010MS X WHERE UPJANG_CODE = '1009' AND CHECKIN_DATE > :from
  UNION ALL SELECT 'CA011DT', USE_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM CA011DT X WHERE USE_DATE > :from
     AND EXISTS (SELECT FROM CA010MS C WHERE C.RSV_NO = X.RSV_NO AND C.UPJANG_CODE = '1009')
  UNION ALL SELECT 'CA030MS', APP_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM CA030MS X WHERE APP_DATE > :from
     AND EXISTS (SELECT FROM CA010MS C WHERE C.RSV_NO = X.RSV_NO AND C.UPJANG_CODE = '1009')
  UNION ALL SELECT 'FA010MS', DATE_FROM, to_jsonb(X) - 'i_date' - 'u_date' FROM FA010MS X WHERE UPJANG_CODE = '1009' AND DATE_FROM > :from
  UNION ALL SELECT 'BA040MS', COALESCE(USE_DATE_TO, '-'), to_jsonb(X) - 'i_date' - 'u_date' FROM BA040MS X WHERE POST_NAME = '1009'
     AND (USE_DATE_TO > :from OR ACCEPT_NO IN (SELECT COUPON_NO FROM DA090MS WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from))
  UNION ALL SELECT 'BB010MS', '-', to_jsonb(X) - 'i_date' - 'u_date' FROM BB010MS X WHERE MEMBER_NO LIKE '08%' OR MEMBER_NO LIKE '5129%'
     OR MEMBER_NO IN (SELECT EVENT_NO FROM FA010MS WHERE UPJANG_CODE = '1009' AND DATE_FROM > :from)
  UNION ALL SELECT 'DZ020MS', '-', to_jsonb(X) - 'i_date' - 'u_date' FROM DZ020MS X WHERE UPJANG_CODE = '1009'
  UNION ALL SELECT 'DE010MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE010MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE020MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE020MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE030MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE030MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE040MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE040MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE041MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE041MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE050MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE050MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE051MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE051MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE070MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE070MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'DE071MS', TASK_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM DE071MS X WHERE UPJANG_CODE = '1009' AND TASK_DATE > :from
  UNION ALL SELECT 'JH010MS', SALE_DATE, to_jsonb(X) - 'i_date' - 'u_date' FROM JH010MS X WHERE UPJANG_CODE = '1009' AND SALE_DATE > :from)
SELECT T, D, COUNT(*), md5(string_agg(J::TEXT, ',' ORDER BY J::TEXT)) FROM R GROUP BY T, D ORDER BY T, D;
