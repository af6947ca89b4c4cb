/*
 * Discount-event coupons of a reservation from BJ021MS, saved through PR_DAH170_04, each row
 * starting with CHK 'N'. Its caption comes from the DA095 EVENT common code. Saving sends the
 * mobile number to every row and reloads.
 */
#include "DAH173.h"

#include "common/CodeLookup.h"

namespace {

const QString EventCouponSql = QStringLiteral(
    "SELECT TASK_DATE, RSV_NO, SEQ_NO, MEMBER_NO, MEMBER_NAME, ROOM_TYPE, ROOM_CNT, NIGHTS, UPJANG_CODE, DC_RATE,"
    "       GUEST_TYPE, FROM_DATE, TO_DATE, COUPON_NO, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO, REMARKS, 'N' AS CHK"
    "  FROM BJ021MS"
    " WHERE rsv_no = :rsv_no "
    " ORDER BY SEQ_NO");

// Runs while the base class is being built, since it is an argument of the base constructor, so
// the code lookup is done at each construction.
QString eventCaption()
{
    const TCommonCodeItems event = GetCommonCodeItems(QStringLiteral("DA095"), QStringLiteral("EVENT"));
    // Item 2 of the code gives the caption; when that item is empty the code's DETAIL_NAME is used
    // instead.
    return event.item(2).isEmpty() ? event.DETAIL_NAME : event.item(2);
}

} // namespace

TfrmDAH173::TfrmDAH173(QWidget *parent)
    : TCouponPopup(eventCaption(), EventCouponSql, QStringLiteral("PR_DAH170_04"), parent)
{
    resize(1200, 360);
    // CHK is a hidden read-only column, kept only so the row carries the query's flag.
    rgrGrid->setColumnSpecs({
        QStringLiteral("발송일자;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("예약번호;width=90;readonly;align=center"),
        QStringLiteral("순번;width=40;readonly;align=center"),
        QStringLiteral("회원번호;width=80;readonly;align=center"),
        QStringLiteral("회원명;width=70;readonly"),
        QStringLiteral("객실타입;width=50;readonly;align=center"),
        QStringLiteral("객실수;width=45;readonly;align=right"),
        QStringLiteral("박수;width=40;readonly;align=right"),
        QStringLiteral("업장코드;width=55;readonly;align=center"),
        QStringLiteral("할인율;width=45;readonly;align=right"),
        QStringLiteral("고객유형;width=55;readonly;align=center"),
        QStringLiteral("시작일자;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("만료일자;width=80;readonly;format=9999-99-99;align=center"),
        QStringLiteral("쿠폰번호;width=110;readonly;align=center"),
        QStringLiteral("전화번호;width=110;maxlen=20"),
        QStringLiteral("비고;width=120;readonly"),
        QStringLiteral("CHK;readonly;hidden"),
    });
}

void TfrmDAH173::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // Every coupon row is sent with the mobile-number column, then the grid reloads.
    SendEveryRow(u"MOBILE_NO");
    SaveAndReload();
}
