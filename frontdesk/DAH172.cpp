/*
 * Gondola stay-discount coupons, read from DA091MS by reservation in sequence order and saved
 * through PR_DAH170_02 like the mobile package popup. Search and save are the base popup's own,
 * since nothing is overridden.
 */
#include "DAH172.h"

TfrmDAH172::TfrmDAH172(QWidget *parent)
    : TCouponPopup(
          QStringLiteral("곤도라 투숙할인 쿠폰 등록 (모바일)"),
          QStringLiteral("SELECT RSV_NO, SEQ_NO, UPJANG_CODE, TASK_DATE, GUEST_NAME, GUEST_TYPE, ROOM_CNT,"
                         " NIGHTS, COUPON_NO, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO"
                         " from da091ms"
                         " where rsv_no=:rsv_no "
                         " ORDER BY SEQ_NO"),
          QStringLiteral("PR_DAH170_02"), parent)
{
    rgrGrid->setColumnSpecs(PackageRowColumns() +
                            QStringList{
                                QStringLiteral("쿠폰번호;width=110;readonly;align=center"),
                                QStringLiteral("핸드폰번호;width=120;maxlen=20"),
                            });
}
