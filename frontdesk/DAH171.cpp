/*
 * Shows this month's member-event benefits of one member (BJ020MS rows whose DATE_MONTH is the
 * current year and month) and sends their coupons through procedure PR_DAH170_03. The query copies
 * the popup's reservation number into every row as RSV_NO and starts each CHK at 'N'. BindSearch
 * adds the member number to what the base binds, and bbtSaveClick sends every row and reloads.
 */
#include "DAH171.h"

namespace {

const QString MemberEventSql = QStringLiteral(
    "SELECT MEMBER_NO, MEMBER_NAME, EVENT_NAME, FROM_DATE, TO_DATE, ROOM_TYPE, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO,"
    "       ACCEPT_INWON, LIFT_RENTAL, SPORTS_CNT, FOOD_CNT, LIFT_COUPON, SPORTS_COUPON, FOOD_COUPON,"
    "       CAST(:RSV_NO AS TEXT) AS RSV_NO, 'N' AS CHK"
    "  FROM BJ020MS"
    " WHERE DATE_MONTH = TO_CHAR(CURRENT_DATE, 'YYYYMM')"
    "   AND MEMBER_NO = :MEMBER_NO"
    " ORDER BY EVENT_NAME");

} // namespace

TfrmDAH171::TfrmDAH171(QWidget *parent)
    : TCouponPopup(QStringLiteral("회원행사 모바일쿠폰 발송"), MemberEventSql, QStringLiteral("PR_DAH170_03"),
                   parent)
{
    resize(1100, 360);
    rgrGrid->setColumnSpecs({
        QStringLiteral("회원번호;width=80;readonly;align=center"),
        QStringLiteral("회원명;width=80;readonly"),
        QStringLiteral("행사명;width=130;readonly"),
        QStringLiteral("시작일자;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("종료일자;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("객실타입;width=50;readonly;align=center"),
        QStringLiteral("핸드폰번호;width=110;maxlen=20"),
        QStringLiteral("인원;width=40;readonly;align=right"),
        QStringLiteral("리프트;width=45;readonly;align=right"),
        QStringLiteral("부대업장;width=55;readonly;align=right"),
        QStringLiteral("식음업장;width=55;readonly;align=right"),
        QStringLiteral("쿠폰번호1;width=100;readonly;align=center"),
        QStringLiteral("쿠폰번호2;width=100;readonly;align=center"),
        QStringLiteral("쿠폰번호3;width=100;readonly;align=center"),
        QStringLiteral("예약번호;width=90;readonly;align=center"),
        QStringLiteral("Chk;width=35;readonly;align=center"),
    });
}

void TfrmDAH171::BindSearch()
{
    TCouponPopup::BindSearch();
    // Called after the base binding. MemberNo must be set by the opener before the first search.
    qryQuery.bind(u"MEMBER_NO", MemberNo);
}

void TfrmDAH171::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // Here SendEveryRow gets the CHK column and "Y"; the reservation popups pass only the
    // mobile-number column.
    SendEveryRow(u"CHK", QStringLiteral("Y"));
    SaveAndReload();
}
