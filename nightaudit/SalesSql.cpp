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

InquiryColumn Amount(const QString &title, const QString &field, int width, unsigned flags)
{
    return {title, field, width, Right, QStringLiteral(",0"), flags};
}

InquiryColumn Date(const QString &title, const QString &field, unsigned flags)
{
    return {title, field, 80, Center, QStringLiteral("9999-99-99"), flags};
}

QList<InquiryColumn> StayKeys()
{
    return {{QStringLiteral("영업장"), QStringLiteral("UPJANG_CODE"), 0, Left, {}, Hidden},
            {QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 0, Left, {}, Hidden},
            {QStringLiteral("관리번호"), QStringLiteral("MANAGE_NO"), 0, Left, {}, Hidden},
            {QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 0, Left, {}, Hidden},
            {QStringLiteral("회원성명"), QStringLiteral("MEMBER_NAME"), 0, Left, {}, Hidden}};
}

QList<InquiryColumn> StayColumns(bool sortGuest, bool sortCheckin, bool sortCheckout)
{
    return QList<InquiryColumn>{
               {QStringLiteral("객실번호"), QStringLiteral("ROOM_NO"), 60, Center, {}, Print | Sort},
               {QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100, Left, {}, Print | (sortGuest ? Sort : 0u)},
               {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55, Center},
               Date(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), Print | (sortCheckin ? Sort : 0u)),
               {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35, Right},
               Date(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), Print | (sortCheckout ? Sort : 0u))}
           + StayKeys();
}

QString StaySelect(const QString &a)
{
    return QStringLiteral("%1.ROOM_NO, %1.GUEST_NAME, %1.ROOM_TYPE, %1.CHECKIN_DATE, %2 AS NIGHTS, %1.CHECKOUT_DATE,"
                          " %1.UPJANG_CODE, %1.RSV_NO, %1.MANAGE_NO, %1.MEMBER_NO, %1.MEMBER_NAME")
        .arg(a, Nights(a));
}

} // namespace SalesSql
