/*
 * Lays out a portrait print list of room assignments and builds its query. The constructor adds
 * eleven columns from left to right, each starting four units after the previous one ends, and
 * gives the date fields a date display mask. Sql inserts the caller's reservation filter into the
 * subquery that picks the place's reservations. It returns one row per room assigned on a
 * reservation's arrival date.
 */
#include "DBP140.h"

TfrmDBP140::TfrmDBP140(QObject *parent) : TfrmDZP002(QStringLiteral("frmDBP140"), parent)
{
    qrlTitle->setCaption(QStringLiteral("Room Assign 현황"));
    SetOrientation(QPageLayout::Portrait); // A4 portrait: eleven narrow columns fit across
    struct Column
    {
        const char *title, *field;
        double width;
        Qt::Alignment align;
    };
    const Column columns[] = {{"예약번호", "RSV_NO", 71, Qt::AlignHCenter},
                              {"객실번호", "ROOM_NO", 48, Qt::AlignHCenter},
                              {"객실유형", "ROOM_TYPE", 46, Qt::AlignHCenter},
                              {"객실전망", "ROOM_VIEW", 46, Qt::AlignHCenter},
                              {"입실일자", "CHECKIN_DATE", 66, Qt::AlignHCenter},
                              {"박수", "NIGHTS", 28, Qt::AlignRight},
                              {"퇴실일자", "CHECKOUT_DATE", 66, Qt::AlignHCenter},
                              {"회원번호", "MEMBER_NO", 66, Qt::AlignHCenter},
                              {"회원성명", "MEMBER_NAME", 72, Qt::AlignLeft},
                              {"투숙객명", "TEMP_GUEST_NAME", 96, Qt::AlignLeft},
                              {"담당자", "U_EMP_NAME", 62, Qt::AlignLeft}};
    double left = 0;
    for (const Column &c : columns) {
        // Only CHECKIN_DATE and CHECKOUT_DATE end in _DATE, so those two columns get the
        // 9999-99-99 mask.
        const bool date = QByteArray(c.field).endsWith("_DATE");
        AddColumn(QString::fromUtf8(c.title), QString::fromLatin1(c.field), left, c.width, c.align,
                  date ? QStringLiteral("9999-99-99;0;") : QString());
        // With a four-unit gap, the first column starts at 0, the second at 75 (71 + 4) and the
        // third at 127 (75 + 48 + 4).
        left += c.width + 4;
    }
}

QString TfrmDBP140::Sql(const QString &reservationFilter)
{
    // The filter text goes inside the IN subquery, just before its closing parenthesis, so it must
    // be additional conditions on CA010MS A. The RSV_NO column reads characters 3 to 10 as a
    // number, which drops their leading zeros. NIGHTS is the day difference between the two dates.
    return QStringLiteral(
               "SELECT  TO_CHAR(TO_NUMBER(SUBSTR(C.RSV_NO, 3, 8))) AS RSV_NO,"
               "        A.ROOM_NO, B.ROOM_TYPE, B.ROOM_VIEW, C.CHECKIN_DATE,"
               "        TO_DATE(C.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(C.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
               "        C.CHECKOUT_DATE, C.MEMBER_NO,"
               "        (SELECT MEMBER_NAME FROM BB010MS WHERE MEMBER_NO = C.MEMBER_NO) AS MEMBER_NAME,"
               "        A.REMARKS AS TEMP_GUEST_NAME,"
               "        FN_GET_EMP_NAME(A.U_EMP_NO) AS U_EMP_NAME"
               " FROM    DA100MS A, DZ020MS B, CA010MS C"
               " WHERE   A.RSV_NO     = C.RSV_NO"
               " AND     B.UPJANG_CODE = C.UPJANG_CODE"
               " AND     B.ROOM_NO    = A.ROOM_NO"
               " AND     A.BLOCK_STAT = 'A'"
               " AND     A.TASK_DATE  = C.CHECKIN_DATE"
               " AND     (A.RSV_NO, A.TASK_DATE)  IN ("
               "        SELECT  A.RSV_NO, A.CHECKIN_DATE FROM CA010MS A"
               "        WHERE   A.UPJANG_CODE  = :AUPJANG_CODE") +
           reservationFilter + QStringLiteral(") ORDER BY A.ROOM_NO");
}
