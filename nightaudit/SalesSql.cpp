#include "SalesSql.h"

namespace SalesSql {

using namespace col;

QString OwnLine(const QString &a)
{
    return QStringLiteral("%1.OWN_YN = 'Y'").arg(a);
}

QString Nights(const QString &a)
{
    return QStringLiteral("TO_DATE(%1.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(%1.CHECKIN_DATE, 'YYYYMMDD')").arg(a);
}

QString CheckoutJoin(const QString &a)
{
    // the last check-out line of each stay (none later) as a join, which the planner
    // runs as one pass over the check-outs for a long period, not one lookup per stay
    return QStringLiteral("  LEFT JOIN (SELECT H.UPJANG_CODE, H.RSV_NO, H.MANAGE_NO, H.I_DATE, H.I_EMP_NO FROM DC012MH H\n"
                          "              WHERE H.WORK_GUBUN = 'O'\n"
                          "                AND NOT EXISTS (SELECT 1 FROM DC012MH L\n"
                          "                                 WHERE L.UPJANG_CODE = H.UPJANG_CODE AND L.RSV_NO = H.RSV_NO\n"
                          "                                   AND L.MANAGE_NO = H.MANAGE_NO AND L.WORK_GUBUN = 'O'\n"
                          "                                   AND L.SEQ_NO > H.SEQ_NO)) CO\n"
                          "         ON CO.UPJANG_CODE = %1.UPJANG_CODE AND CO.RSV_NO = %1.RSV_NO"
                          " AND CO.MANAGE_NO = %1.MANAGE_NO\n")
        .arg(a);
}

QString ShownRsvNo(const QString &a)
{
    return QStringLiteral("CAST(TO_NUMBER(SUBSTR(%1.RSV_NO, 3, 8)) AS TEXT) || '-' || CAST(%1.MANAGE_NO AS TEXT)").arg(a);
}

QList<InquiryColumn> StayKeys()
{
    return {HiddenCol(QStringLiteral("영업장"), QStringLiteral("UPJANG_CODE")),
            HiddenCol(QStringLiteral("예약번호"), QStringLiteral("RSV_NO")),
            HiddenCol(QStringLiteral("관리번호"), QStringLiteral("MANAGE_NO")),
            HiddenCol(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO")),
            HiddenCol(QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME"))};
}

QList<InquiryColumn> StayColumns(bool sortGuest, bool sortCheckin, bool sortCheckout)
{
    return QList<InquiryColumn>{
               KeyCol(QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60),
               TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).sorted(sortGuest),
               CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
               DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).sorted(sortCheckin),
               NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
               DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).sorted(sortCheckout)}
           + StayKeys();
}

QString StayFieldsButRoom(const QString &a)
{
    return QStringLiteral("%1.GUEST_NAME, %1.ROOM_TYPE, %1.CHECKIN_DATE, %2 AS NIGHTS, %1.CHECKOUT_DATE,"
                          " %1.UPJANG_CODE, %1.RSV_NO, %1.MANAGE_NO, %1.MEMBER_NO, %1.MEMBER_NAME")
        .arg(a, Nights(a));
}

QString StaySelect(const QString &a)
{
    return QStringLiteral("%1.ROOM_NO, ").arg(a) + StayFieldsButRoom(a);
}

} // namespace SalesSql
