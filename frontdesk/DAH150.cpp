/*
 * Registers the package coupons of a reservation from DA090MS on top of the shared coupon popup.
 * The grid's columns are the package row columns followed by the coupon number, and each typed
 * coupon is checked by FN_DAH150_CHECK. The save goes through PR_DAH150_02.
 */
#include "DAH150.h"

#include "app/forms/GridFields.h"

namespace {

const QString PackageCouponSql = QStringLiteral(
    "SELECT RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT, NIGHTS, COUPON_NO"
    "  from da090ms"
    " where rsv_no=:rsv_no "
    " ORDER BY SEQ_NO");

} // namespace

TfrmDAH150::TfrmDAH150(QWidget *parent)
    : TCouponPopup(QStringLiteral("패키지 등록 "), PackageCouponSql, QStringLiteral("PR_DAH150_02"), parent)
{
    // The coupon column comes last, matching COUPON_NO as the last field of the SELECT.
    rgrGrid->setColumnSpecs(PackageRowColumns() +
                            QStringList{
                                QStringLiteral("쿠폰번호;width=120;maxlen=10;align=center"),
                            });
}

void TfrmDAH150::rgrGridValueChanged()
{
    TCouponPopup::rgrGridValueChanged();
    if (rgrGrid->col() != GridColumn(*rgrGrid, u"COUPON_NO"))
        return;
    // The callback passes the reservation (RsvNo) and the typed coupon to FN_DAH150_CHECK and
    // returns its REFUSAL text to CheckCouponCell.
    CheckCouponCell(u"COUPON_NO", [this](const QString &coupon) {
        qryTemp.close();
        qryTemp.setSql(QStringLiteral("SELECT FN_DAH150_CHECK(:ARSV_NO, :ACOUPON_NO) AS REFUSAL"));
        qryTemp.bind(u"ARSV_NO", RsvNo);
        qryTemp.bind(u"ACOUPON_NO", coupon);
        qryTemp.open();
        const QString refusal = qryTemp.fieldByName(u"REFUSAL").asString();
        qryTemp.close();
        return refusal;
    });
}
