#pragma once

// A year of history of a 2,000-room resort, made in the benchmark's own database: the
// place 1009 (buildings 70-89, floors 0-9, ten rooms a floor) with one year of stays up
// to the business date and a month of assignments ahead. Every stay but a walk-in has its
// reservation; numbers are the program's ("99" and eight digits: 9950000001 on); folio
// lines are written with the folio's triggers, so each carries its own first-line keys.
//
// Every room repeats a ten-day cycle of seven stays over nine nights (1, 2, 1, 1, 2, 1, 1
// nights, then a night empty), shifted by the room so the house turns over every day:
// about 510,000 stays, 660,000 room-block nights, as many nightly rates and room charges.
// Stays that end before the business date are checked out, those across it are in house;
// of those leaving on it (the day's departures) every other one whose room nobody takes
// that day has not checked out yet, the rest have. Around them: room, rate and check-out-date
// changes (one stay in a hundred, fifty and a hundred), foreign guests (one in twenty),
// no-tax stays (one in fifty), long stays of a week, no-shows of a few reservations a
// day, 10,000 members in memberships of five (a stay in three is a member's, some under
// corporate representatives) and 500 group events with their reservations.
#include "BenchSupport.h"

#include "app/base/Session.h"

#include <QString>

#include <functional>

namespace year_of_history {

inline const QString kPlace = QStringLiteral("1009");

// The stays as a statement: one row per stay with its number N, room, type, dates, nights
// and whether it has left (OUT_YN). `task` is the business date (yyyymmdd).
inline QString staysSql(const QString &task)
{
    return QStringLiteral(
               "WITH R AS (SELECT ROOM_NO, ROOM_TYPE, ROW_NUMBER() OVER (ORDER BY ROOM_NO) AS RI"
               "             FROM DZ020MS WHERE UPJANG_CODE = '1009'),"
               " P(K, S, NIGHTS) AS (VALUES (0, 0, 1), (1, 1, 2), (2, 3, 1), (3, 4, 1), (4, 5, 2), (5, 7, 1),"
               "                            (6, 8, 1)),"
               " S AS (SELECT R.ROOM_NO, R.ROOM_TYPE, R.RI, C, P.K, P.NIGHTS,"
               "              TO_DATE('%1', 'YYYYMMDD') - 370 + C * 10 + P.S + CAST(R.RI %% 10 AS INT) AS D_IN"
               "         FROM R, generate_series(0, 39) C, P)"
               " SELECT N, ROOM_NO, ROOM_TYPE, D_IN, D_OUT, NIGHTS,"
               "        CASE WHEN D_OUT > TO_DATE('%1', 'YYYYMMDD')"
               "               OR D_OUT = TO_DATE('%1', 'YYYYMMDD') AND NEXT_IN IS DISTINCT FROM D_OUT AND N % 2 = 0"
               "             THEN 'N' ELSE 'Y' END AS OUT_YN"
               "   FROM (SELECT ROW_NUMBER() OVER (ORDER BY D_IN, ROOM_NO) AS N, ROOM_NO, ROOM_TYPE, D_IN,"
               "                D_IN + NIGHTS AS D_OUT, NIGHTS,"
               "                LEAD(D_IN) OVER (PARTITION BY ROOM_NO ORDER BY D_IN) AS NEXT_IN"
               "           FROM S WHERE D_IN > TO_DATE('%1', 'YYYYMMDD') - 366"
               "            AND D_IN <= TO_DATE('%1', 'YYYYMMDD')) Y")
        .arg(task)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Builds the resort and its year in the database of `admin`; `task` is the business date.
inline void Build(PGconn *admin, const QString &task)
{
    RawFixture(admin, QStringLiteral(
        // a bulk load: the per-row checks of the main-room trigger have nothing to find here
        "SET session_replication_role = replica;"
        "INSERT INTO JA010MS (UPJANG_CODE, UPJANG_NAME, UPJANG_TYPE) VALUES ('1009', '벤치리조트', '10');"
        "INSERT INTO DZ010MS (UPJANG_CODE, TASK_DATE) VALUES ('1009', '%1');"
        "INSERT INTO DZ020MS (UPJANG_CODE, ROOM_NO, ROOM_TYPE, ROOM_VIEW, ROOM_STAT, CLEAN_STAT, EXCLUSIVE_CODE)"
        " SELECT '1009', B::TEXT || F::TEXT || LPAD(N::TEXT, 2, '0'),"
        "        (ARRAY['H', 'S', 'G', 'R', 'P', 'D'])[1 + (B + F + N) % 6], 'MV', 'V',"
        "        CASE WHEN N = 9 THEN 'D' ELSE 'C' END, '01'"
        "   FROM generate_series(70, 89) B, generate_series(0, 9) F, generate_series(1, 10) N;"
        // the buildings the rooms' numbers begin with
        "INSERT INTO DZ021MS (UPJANG_CODE, DONG_GUBUN, DONG_NAME, DONG_SHORT_NAME, DONG_ENG_NAME)"
        " SELECT '1009', B::TEXT, '이력' || B || '동', B || '동', 'BLDG ' || B FROM generate_series(70, 89) B;")
                            .arg(task));
    // the stays, checked out or in house
    RawFixture(admin, QStringLiteral(
        "CREATE TEMP TABLE YH_STAY AS %1;"
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, ROOM_VIEW, GUEST_NAME,"
        "                     CHECKIN_DATE, CHECKOUT_DATE, OUT_YN, GUEST_TYPE, NATION_CODE, TAX_YN, PERSON_CNT,"
        "                     OVER_PERSON, CHECKIN_TYPE, VIP_YN, MASTER_NO, MAIN_YN, I_EMP_NO, U_EMP_NO,"
        "                     MEMBER_NO, EVENT_NO)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, ROOM_NO, ROOM_TYPE, 'MV', '이력투숙' || N,"
        "        TO_CHAR(D_IN, 'YYYYMMDD'), TO_CHAR(D_OUT, 'YYYYMMDD'),"
        "        OUT_YN,"
        "        CASE WHEN N % 97 = 0 THEN '900' ELSE '100' END, CASE WHEN N % 20 = 0 THEN 'US' ELSE 'KR' END,"
        "        CASE WHEN N % 50 = 0 THEN 'N' ELSE 'Y' END, 2, N % 2,"
        "        CASE WHEN N % 9 = 0 THEN '3' ELSE '1' END, CASE WHEN N % 40 = 0 THEN 'Y' ELSE 'N' END,"
        "        '995' || LPAD(N::TEXT, 7, '0') || '-1', 'Y', '90001', '90001',"
        // one stay in three is a member's (10,000 members), one in twenty-five an event's
        "        CASE WHEN N % 3 = 0 THEN '08' || LPAD((N % 10000)::TEXT, 8, '0') END,"
        "        CASE WHEN N % 25 = 0 THEN '5119' || LPAD(((N / 25) % 500)::TEXT, 6, '0') END"
        "   FROM YH_STAY;"
        // the reservation each stay but a walk-in came from, all its rooms registered
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
        "                     CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, GUEST_NAME, GUEST_TYPE, NATION_CODE,"
        "                     ACCEPT_NAME, REMARKS)"
        " SELECT RSV_NO, '1009', MEMBER_NO, ROOM_TYPE, 'R', 1, 1, CHECKIN_DATE, CHECKOUT_DATE,"
        "        TO_DATE(CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(CHECKIN_DATE, 'YYYYMMDD'), GUEST_NAME, GUEST_TYPE,"
        "        NATION_CODE, '예약실', CASE WHEN RIGHT(RSV_NO, 2) = '00' THEN '조용한 객실' END"
        "   FROM DA010MS WHERE UPJANG_CODE = '1009' AND CHECKIN_TYPE <> '3';"
        "UPDATE DZ020MS R SET ROOM_STAT = 'F', CHECKIN_DATE = S.CHECKIN_DATE, CHECKOUT_DATE = S.CHECKOUT_DATE"
        "  FROM DA010MS S WHERE S.UPJANG_CODE = '1009' AND S.OUT_YN = 'N' AND R.UPJANG_CODE = '1009'"
        "   AND R.ROOM_NO = S.ROOM_NO;")
                            .arg(staysSql(task)));
    // every night: its block, its rate and, up to the night before the business date, its
    // posted room charge
    RawFixture(admin, QStringLiteral(
        "CREATE TEMP TABLE YH_NIGHT AS"
        " SELECT S.N, S.ROOM_NO, S.ROOM_TYPE, S.D_IN, S.D_OUT, S.D_IN + G AS D"
        "   FROM YH_STAY S, generate_series(0, 1) G WHERE S.D_IN + G < S.D_OUT;"
        "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME)"
        " SELECT TO_CHAR(D, 'YYYYMMDD'), ROOM_NO, '1009', '995' || LPAD(N::TEXT, 7, '0'), 'F',"
        "        TO_CHAR(D_IN, 'YYYYMMDD'), TO_CHAR(D_OUT - 1, 'YYYYMMDD'), '이력투숙' || N"
        "   FROM YH_NIGHT;"
        "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,"
        "                     STANDARD_AMT, UNIT_AMT, FNB_AMT)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D, 'YYYYMMDD'), 'D1001', 'S1',"
        // one stay in sixty is priced on another guest type: the rate view marks it
        "        CASE WHEN N % 60 = 0 THEN '200' WHEN N % 97 = 0 THEN '900' ELSE '100' END, ROOM_TYPE,"
        "        150000, 120000 + (N % 5) * 10000, 20000"
        "   FROM YH_NIGHT;"
        // a folio line is written as the program writes it: its triggers give it its own
        // counter and first-line keys
        "SET session_replication_role = DEFAULT;"
        // (a room charge carries its night's rate items, as the posting copies them)
        "INSERT INTO DC020MS (UPJANG_CODE, RSV_NO, MANAGE_NO, TASK_DATE, SEQ_NO, MENU_CODE, MENU_ITEM1, MENU_ITEM2,"
        "                     MENU_ITEM3, UNIT_AMT, SALE_AMT, NET_AMT, VAT_AMT, AUTO_RAISE_YN)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D, 'YYYYMMDD'), 1, 'D1001', 'S1',"
        "        CASE WHEN N % 60 = 0 THEN '200' WHEN N % 97 = 0 THEN '900' ELSE '100' END, ROOM_TYPE,"
        "        120000 + (N % 5) * 10000, 120000 + (N % 5) * 10000, 0, 0, 'Y'"
        "   FROM YH_NIGHT WHERE D < TO_DATE('%1', 'YYYYMMDD');"
        "SET session_replication_role = replica;"
        // a month of assignments ahead: the cycle goes on as reservations' blocks
        "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, RSV_NO, BLOCK_STAT, DATE_FROM, DATE_TO, GUEST_NAME)"
        " SELECT TO_CHAR(D, 'YYYYMMDD'), R.ROOM_NO, '1009', '95' || LPAD((R.RI * 100 + G)::TEXT, 8, '0'), 'A',"
        "        TO_CHAR(D, 'YYYYMMDD'), TO_CHAR(D, 'YYYYMMDD'), '예정' || R.ROOM_NO"
        "   FROM (SELECT ROOM_NO, ROW_NUMBER() OVER (ORDER BY ROOM_NO) AS RI FROM DZ020MS WHERE UPJANG_CODE = '1009') R,"
        "        generate_series(3, 30, 3) G, LATERAL (SELECT TO_DATE('%1', 'YYYYMMDD') + G + CAST(R.RI % 3 AS INT) AS D) X"
        "  WHERE NOT EXISTS (SELECT 1 FROM DA100MS B WHERE B.TASK_DATE = TO_CHAR(X.D, 'YYYYMMDD')"
        "                       AND B.ROOM_NO = R.ROOM_NO);")
                            .arg(task));
    // the changes, the long stays and the no-shows
    RawFixture(admin, QStringLiteral(
        "INSERT INTO DB010MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_ROOM_NO, BEFORE_ROOM_TYPE,"
        "                     AFTER_ROOM_NO, AFTER_ROOM_TYPE, TASK_REASON, U_EMP_NO)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, 1, TO_CHAR(D_IN, 'YYYYMMDD'),"
        "        LPAD(((ROOM_NO::INT + 1) % 100000)::TEXT, 5, '0'), ROOM_TYPE, ROOM_NO, ROOM_TYPE, '고객요청',"
        "        '90001'"
        "   FROM YH_STAY WHERE N % 100 = 0;"
        "INSERT INTO DB020MH (UPJANG_CODE, RSV_NO, MANAGE_NO, RAISE_TASK_DATE, SEQ_NO, TASK_DATE, BEFORE_ROOM_AMT,"
        "                     AFTER_ROOM_AMT, TASK_REASON, U_EMP_NO)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, TO_CHAR(D_IN, 'YYYYMMDD'), 1, TO_CHAR(D_IN, 'YYYYMMDD'),"
        "        150000, 120000 + (N % 5) * 10000, '할인적용', '90001'"
        "   FROM YH_STAY WHERE N % 50 = 0;"
        "INSERT INTO DB030MH (UPJANG_CODE, RSV_NO, MANAGE_NO, SEQ_NO, TASK_DATE, BEFORE_CHECKOUT_DATE,"
        "                     AFTER_CHECKOUT_DATE, TASK_REASON, U_EMP_NO)"
        " SELECT '1009', '995' || LPAD(N::TEXT, 7, '0'), 1, 1, TO_CHAR(D_IN, 'YYYYMMDD'),"
        "        TO_CHAR(D_OUT + 1, 'YYYYMMDD'), TO_CHAR(D_OUT, 'YYYYMMDD'), '일정단축', '90001'"
        "   FROM YH_STAY WHERE N % 100 = 50;"
        // a week's stay in building 89 every week of the year (its cycle is left aside)
        "INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, OUT_YN, GUEST_TYPE, NATION_CODE, PERSON_CNT, MASTER_NO, MAIN_YN)"
        " SELECT '1009', '94' || LPAD(W::TEXT, 8, '0'), 1, '89' || LPAD((W % 100)::TEXT, 3, '0'), 'H',"
        "        '장기투숙' || W, TO_CHAR(TO_DATE('%1', 'YYYYMMDD') - 7 * W - 7, 'YYYYMMDD'),"
        "        TO_CHAR(TO_DATE('%1', 'YYYYMMDD') - 7 * W, 'YYYYMMDD'), 'Y', '100', 'KR', 1,"
        "        '94' || LPAD(W::TEXT, 8, '0') || '-1', 'Y'"
        "   FROM generate_series(1, 52) W;"
        "INSERT INTO DA030MS (UPJANG_CODE, RSV_NO, MANAGE_NO, USE_DATE, UNIT_AMT)"
        " SELECT '1009', S.RSV_NO, 1, TO_CHAR(TO_DATE(S.CHECKIN_DATE, 'YYYYMMDD') + G, 'YYYYMMDD'), 100000"
        "   FROM DA010MS S, generate_series(0, 6) G WHERE S.UPJANG_CODE = '1009' AND S.RSV_NO LIKE '94%';"
        // reservations that never came: five a day
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT, CHECKIN_DATE,"
        "                     CHECKOUT_DATE, NIGHTS, GUEST_NAME)"
        " SELECT '93' || LPAD((D * 10 + K)::TEXT, 8, '0'), '1009', 'H', 'N', 1 + K % 2, 0,"
        "        TO_CHAR(TO_DATE('%1', 'YYYYMMDD') - D, 'YYYYMMDD'),"
        "        TO_CHAR(TO_DATE('%1', 'YYYYMMDD') - D + 1, 'YYYYMMDD'), 1, '노쇼' || (D * 10 + K)"
        "   FROM generate_series(1, 365) D, generate_series(1, 5) K;"
        "INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT)"
        " SELECT RSV_NO, CHECKIN_DATE, 130000 FROM CA010MS WHERE RSV_NO LIKE '93%';"
        "INSERT INTO CA030MS (RSV_NO, SEQ_NO, APP_DATE, LOT_CODE, ROOM_CNT)"
        " SELECT RSV_NO, 1, CHECKIN_DATE, CASE WHEN RIGHT(RSV_NO, 1) = '1' THEN '32' ELSE '31' END, ROOM_CNT"
        "   FROM CA010MS WHERE RSV_NO LIKE '93%';"
        // the members: memberships of five, one in ten under one of twenty corporate
        // representatives; their holders, photographs of a few hundred bytes
        "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO)"
        " SELECT '08' || LPAD(I::TEXT, 8, '0'), '이력회원' || I, '08' || LPAD((I / 5 * 5)::TEXT, 8, '0'),"
        "        CASE WHEN I / 5 % 10 = 0 THEN '5129' || LPAD((I / 50 % 20)::TEXT, 6, '0') END"
        "   FROM generate_series(0, 9999) I;"
        "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO)"
        " SELECT '5129' || LPAD(I::TEXT, 6, '0'), '이력법인' || I, '5129' || LPAD(I::TEXT, 6, '0'),"
        "        '5129' || LPAD(I::TEXT, 6, '0')"
        "   FROM generate_series(0, 19) I;"
        "INSERT INTO AA010MS (APPLICATION_NO, MEMBER_NO, BUYING_CODE)"
        " SELECT 'Y' || LPAD(I::TEXT, 9, '0'), '5129' || LPAD(I::TEXT, 6, '0'), 'C' FROM generate_series(0, 19) I;"
        "INSERT INTO BA020MS (APPLICATION_NO, APPLICATION_SEQ, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO)"
        " SELECT 'Z' || LPAD((I / 5)::TEXT, 9, '0'), LPAD((I % 5)::TEXT, 2, '0'), MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO"
        "   FROM (SELECT CAST(SUBSTR(MEMBER_NO, 3) AS INT) AS I, MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO FROM BB010MS"
        "          WHERE MEMBER_NO LIKE '08%') M;"
        "INSERT INTO BX010MS (MEMBER_NO, MEMBER_PHOTO)"
        " SELECT MEMBER_NO, decode('ffd8ffe0' || REPEAT('00', 300) || 'ffd9', 'hex') FROM BB010MS"
        "  WHERE MEMBER_NO LIKE '08%' AND RIGHT(MEMBER_NO, 1) IN ('0', '1');"
        // 500 events, each with two group reservations of three rooms on its first day
        "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO)"
        " SELECT '5119' || LPAD(E::TEXT, 6, '0'), '이력행사' || E, '5119' || LPAD(E::TEXT, 6, '0')"
        "   FROM generate_series(0, 499) E;"
        "INSERT INTO FA010MS (EVENT_NO, EVENT_NAME, EVENT_ENG_NAME, UPJANG_CODE, MEMBER_NO, DATE_FROM, DATE_TO,"
        "                     CUST_EMP_NAME, CUST_BUSEO_NAME, EMP_CONTRACT_NO)"
        " SELECT '5119' || LPAD(E::TEXT, 6, '0'), '이력행사' || E, 'EVENT ' || E, '1009', '5119' || LPAD(E::TEXT, 6, '0'),"
        "        TO_CHAR(TO_DATE('%1', 'YYYYMMDD') - 350 + E * 365 / 500, 'YYYYMMDD'),"
        "        TO_CHAR(TO_DATE('%1', 'YYYYMMDD') - 348 + E * 365 / 500, 'YYYYMMDD'), '주최' || E, 'Dept ' || E,"
        "        '08' || LPAD(E::TEXT, 8, '0')"
        "   FROM generate_series(0, 499) E;"
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, MEMBER_NO, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
        "                     CHECKIN_DATE, CHECKOUT_DATE, NIGHTS, GUEST_NAME, RSV_GUBUN, ADULT_CNT, REMARKS)"
        " SELECT '92' || LPAD((E * 2 + K)::TEXT, 8, '0'), '1009', EVENT_NO, 'H', 'N', 3, 0, DATE_FROM, DATE_TO, 2,"
        "        '단체' || E, '03', 6, '단체 도착'"
        "   FROM (SELECT CAST(SUBSTR(EVENT_NO, 5) AS INT) AS E, EVENT_NO, DATE_FROM, DATE_TO FROM FA010MS"
        "          WHERE EVENT_NO LIKE '5119%') F, generate_series(0, 1) K;"
        "INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT)"
        " SELECT RSV_NO, TO_CHAR(TO_DATE(CHECKIN_DATE, 'YYYYMMDD') + G, 'YYYYMMDD'), 121000"
        "   FROM CA010MS, generate_series(0, 1) G WHERE RSV_NO LIKE '92%';"
        "SET session_replication_role = DEFAULT;")
                            .arg(task));
    // a year of history as the server's autovacuum leaves it: its statistics taken and
    // its pages marked all visible (a statement reading an index alone reads no table)
    RawFixture(admin, QStringLiteral("VACUUM (ANALYZE)"));
}

// The year of the business date `task` (and what `more` adds to it) built in the
// session's database. The administrator's session that built it is returned with names
// resolved as the client's are (orafce's functions), so that the plans read on it are
// the client's; `seconds` takes how long the building took. The client then works at
// the year's place as its operator.
inline PGconn *BuildAndSignIn(const TestSession &session, const QString &task, double &seconds,
                              const std::function<void(PGconn *)> &more = {})
{
    const auto start = std::chrono::steady_clock::now();
    PGconn *admin = RawAdminSession(session.service());
    Build(admin, task);
    if (more)
        more(admin);
    RawFixture(admin, QStringLiteral("SET search_path = public, oracle"));
    seconds = SecondsSince(start);
    CurUpjangCode = kPlace;
    OperatorEmpNo = LoginEmpNo = QStringLiteral("90001");
    ClientIP = QStringLiteral("10.0.0.1");
    return admin;
}

// The rows of `table` at the year's place.
inline QString Count(PGconn *admin, const char *table)
{
    return RawValue(admin, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UPJANG_CODE = '1009'").arg(QLatin1String(table)));
}

} // namespace year_of_history
