#include "SalesSql.h"

#include "app/base/ZZD000.h"
#include "platform/Query.h"

namespace SalesSql {

using namespace col;

QString OwnLine(const QString &a)
{
    return QStringLiteral("%1.OWN_YN = 'Y'").arg(a);
}

QString Nights(const QString &a)
{
    return QStringLiteral("TO_DATE(%1.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(%1.CHECKIN_DATE, 'YYYYMMDD')")
        .arg(a);
}

QString CheckoutJoin(const QString &a)
{
    // the stay's own last check-out, read backwards by its key: a list of the period's
    // stays shows its first rows at once, however many check-outs the place has had
    return QStringLiteral(
               "  LEFT JOIN LATERAL (SELECT H.I_DATE, H.I_EMP_NO FROM DC012MH H\n"
               "                      WHERE H.UPJANG_CODE = %1.UPJANG_CODE AND H.RSV_NO = %1.RSV_NO\n"
               "                        AND H.MANAGE_NO = %1.MANAGE_NO AND H.WORK_GUBUN = 'O'\n"
               "                      ORDER BY H.SEQ_NO DESC LIMIT 1) CO ON TRUE\n")
        .arg(a);
}

QString PeriodCheckoutJoin(const QString &a)
{
    // A check-out moves its stay's check-out date to the business date it is done on, so
    // the last check-out of a stay that left in the period is the last of its check-out
    // date's: the period's check-outs are read by date, stay and number from
    // IX_DC012MH_OUT and the period's departures by date and stay from IX_DA010MS_OUT,
    // both in that order, and the two are merged as they come, the last check-out of
    // each stay and date kept; no sort or hash of a long period.
    return QStringLiteral(
               "  LEFT JOIN (SELECT DISTINCT ON (H.TASK_DATE, H.RSV_NO, H.MANAGE_NO) H.TASK_DATE, H.RSV_NO,\n"
               "                     H.MANAGE_NO, H.I_DATE, H.I_EMP_NO\n"
               "               FROM DC012MH H\n"
               "              WHERE H.UPJANG_CODE = :AUPJANG_CODE AND H.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
               "                AND H.WORK_GUBUN = 'O'\n"
               "              ORDER BY H.TASK_DATE, H.RSV_NO, H.MANAGE_NO, H.SEQ_NO DESC) CO\n"
               "         ON CO.TASK_DATE = %1.CHECKOUT_DATE AND CO.RSV_NO = %1.RSV_NO AND CO.MANAGE_NO = %1.MANAGE_NO\n")
        .arg(a);
}

QString ShownRsvNo(const QString &a)
{
    return QStringLiteral(
               "CAST(TO_NUMBER(SUBSTR(%1.RSV_NO, 3, 8)) AS TEXT) || '-' || CAST(%1.MANAGE_NO AS TEXT)")
        .arg(a);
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
               TextCol(QStringLiteral("투숙객명"), QStringLiteral("GUEST_NAME"), 100).Sorted(sortGuest),
               CenterCol(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
               DateCol(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE")).Sorted(sortCheckin),
               NumberCol(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
               DateCol(QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE")).Sorted(sortCheckout)} +
           StayKeys();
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

QString MenuOfKind(const QString &a, const QString &kind)
{
    // one array read before the lines (an InitPlan), not a look-up a line
    return QStringLiteral("%1.MENU_CODE = ANY (ARRAY(SELECT Z.DETAIL FROM ZX010MS Z WHERE Z.HEAD = 'DE005'"
                          " AND Z.DETAIL <> ' ' AND TRIM(Z.ITEM2) = '%2'))")
        .arg(a, kind);
}

QString KindMenus(const QString &kind)
{
    if (!frmZZD000 || !frmZZD000->dbsDB.connected())
        return {};
    Query q(&frmZZD000->dbsDB);
    q.setSql(QStringLiteral(
        "SELECT Z.DETAIL || ' ' || NVL(Z.DETAIL_NAME, '') FROM ZX010MS Z WHERE Z.HEAD = 'DE005'"
        " AND Z.DETAIL <> ' ' AND TRIM(Z.ITEM2) = :AKIND ORDER BY Z.DETAIL"));
    q.bind(u"AKIND", kind).open();
    QStringList menus;
    for (; !q.eof(); q.next())
        menus << q.fields(0).asString().trimmed();
    return menus.join(QStringLiteral(", "));
}

} // namespace SalesSql
