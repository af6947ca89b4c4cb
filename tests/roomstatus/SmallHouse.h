#pragma once

// A small house at 아펜호텔 whose forecast counts are worked out by hand: the recount
// and the forecast inquiries are checked against it.
#include "TestDb.h"

#include "app/base/Helpers.h"

#include <QTest>

// 아펜호텔 emptied of stays, reservations, blocks, defects and holds, then a small
// house whose counts are worked out by hand (the comments say which count each row
// makes). Rooms: 60202 60203 60205 60206 60208 are DX, 60204 60207 TW.
inline void SeedSmallHouse(const QString &T)
{
    const auto day = [&T](int n) { return AddDays(T, n); };
    for (const char *sql :
         {"DELETE FROM DA010MS WHERE UPJANG_CODE = '1001'", "DELETE FROM CA010MS WHERE UPJANG_CODE = '1001'",
          "DELETE FROM DA070MS WHERE UPJANG_CODE = '1001'", "DELETE FROM DA100MS WHERE ROOM_NO LIKE '60%'",
          "DELETE FROM DG030MS WHERE ROOM_NO LIKE '60%'", "DELETE FROM CX020MS WHERE UPJANG_CODE = '1001'"})
        TestDb::write(QString::fromLatin1(sql));
    QCOMPARE(TestDb::rows("SELECT ROOM_NO || ROOM_TYPE FROM DZ020MS WHERE ROOM_NO IN"
                          " ('60202','60203','60204','60205','60206','60207','60208') ORDER BY ROOM_NO"),
             (QStringList{"60202DX", "60203DX", "60204TW", "60205DX", "60206DX", "60207TW", "60208DX"}));
    TestDb::write("INSERT INTO DA010MS (UPJANG_CODE, RSV_NO, MANAGE_NO, ROOM_NO, ROOM_TYPE, GUEST_NAME,"
                  " CHECKIN_DATE, CHECKOUT_DATE, OUT_YN) VALUES"
                  // in house T-1 .. T+2, leaves T+2
                  " ('1001', '9900080001', 1, '60202', 'DX', '가투숙', $1, $4, 'N'),"
                  // checked in today, leaves T+1
                  " ('1001', '9900080002', 1, '60203', 'DX', '나투숙', $2, $3, 'N'),"
                  // left today
                  " ('1001', '9900080003', 1, '60204', 'TW', '다퇴실', $5, $2, 'Y'),"
                  // cancelled registration: nothing
                  " ('1001', '9900080004', 1, '60210', 'TW', '라취소', $2, $3, 'C')",
                  {day(-1), day(0), day(1), day(2), day(-2)});
    TestDb::write(
        "INSERT INTO CA010MS (RSV_NO, UPJANG_CODE, ROOM_TYPE, STATUS_CODE, ROOM_CNT, CHECKIN_ROOM_CNT,"
        " CHECKIN_DATE, CHECKOUT_DATE) VALUES"
        // two of three rooms still to arrive T+1, leaving T+3
        " ('9900081001', '1001', 'DX', 'R', 3, 1, $3, $5),"
        // cancelled
        " ('9900081002', '1001', 'TW', 'C', 1, 0, $3, $4),"
        // two rooms due yesterday, not arrived, leaving T+1
        " ('9900081003', '1001', 'TW', 'U', 2, 0, $1, $3),"
        // all rooms checked in: nothing left to count
        " ('9900081004', '1001', 'DX', 'R', 1, 1, $2, $3)",
        {day(-1), day(0), day(1), day(2), day(3)});
    TestDb::write(
        "INSERT INTO DA100MS (TASK_DATE, ROOM_NO, UPJANG_CODE, BLOCK_STAT, DATE_FROM, DATE_TO) VALUES"
        " ($1, '60205', '1001', 'O', $1, $1)," // out of order T+1
        " ($2, '60208', '1001', 'I', $2, $2)," // held T+3
        " ($1, '60202', '1001', 'A', $1, $1)", // an assignment counts nothing of its own
        {day(1), day(3)});
    // out of order T and T+1 (both dates included)
    TestDb::write(
        "INSERT INTO DG030MS (ROOM_NO, DATE_FROM, DATE_TO, BROKEN_STATE) VALUES ('60206', $1, $2, '1')",
        {day(0), day(1)});
    TestDb::write(
        "INSERT INTO DA070MS (UPJANG_CODE, TASK_DATE, SEQ_NO, ROOM_NO, DATE_FROM, DATE_TO, CANCEL_YN)"
        " VALUES ('1001', $1, 1, '60207', $2, $3, 'N')," // held T+1 and T+2
        "        ('1001', $1, 2, '60205', $2, $2, 'N')," // out of order that day already
        "        ('1001', $1, 3, '60209', $2, $3, 'Y')", // released
        {day(0), day(1), day(2)});
    // what an earlier count left: overwritten, and a type without rooms dropped
    TestDb::write("INSERT INTO CX020MS (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE, USE_CNT, STAY_CNT)"
                  " VALUES ('1001', $1, 'DX', '01', 99, 99), ('1001', $1, 'QQ', '01', 5, 5),"
                  "        ('1003', $1, 'NA', '01', 7, 7)"
                  " ON CONFLICT (UPJANG_CODE, USE_DATE, ROOM_TYPE, EXCLUSIVE_CODE)"
                  " DO UPDATE SET USE_CNT = 99, STAY_CNT = 99",
                  {day(0)});
}
