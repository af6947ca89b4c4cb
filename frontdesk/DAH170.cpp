/*
 * Edits and sends the mobile package coupons of one reservation through the shared coupon popup,
 * which is given the caption, the DA091MS query and the procedure PR_DAH170_02. Each row's USE_YN
 * is 'Y' when IA010MS sales taken on that coupon number, dated from the first registration's
 * check-in to its check-out, add up to a nonzero quantity. The tick box sets what bbtSaveClick
 * stores in m_changeYn. ExecRowProc hands that value to the procedure as ACHANGE_YN before the
 * base class runs it, so the value asked at the save reaches every call of that save.
 */
#include "DAH170.h"

#include "app/base/MessageBoxes.h"
#include "app/forms/GridFields.h"
#include "platform/Errors.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace {

// "사용유무": an outlet's sales lines during the stay (registration 1) took the coupon.
const QString MobilePackageSql = QStringLiteral(
    "SELECT A.RSV_NO, A.SEQ_NO, A.UPJANG_CODE, A.TASK_DATE, A.GUEST_NAME, A.GUEST_TYPE, A.ROOM_CNT, A.NIGHTS,"
    "       A.COUPON_NO, FN_ZA010MS_04(A.MOBILE_NO) AS MOBILE_NO,"
    "       CASE WHEN (SELECT COALESCE(SUM(I.SALE_QTY), 0)"
    "                    FROM IA010MS I"
    "                   WHERE I.ACCEPT_MEMBER_NO = A.COUPON_NO"
    "                     AND I.SALE_DATE BETWEEN (SELECT MIN(R.CHECKIN_DATE) FROM DA010MS R"
    "                                               WHERE R.RSV_NO = :rsv_no AND R.MANAGE_NO = 1)"
    "                                         AND (SELECT MIN(R.CHECKOUT_DATE) FROM DA010MS R"
    "                                               WHERE R.RSV_NO = :rsv_no AND R.MANAGE_NO = 1)) <> 0"
    "            THEN 'Y' ELSE 'N' END AS USE_YN,"
    "       A.CHANGE_COUPON"
    "  FROM DA091MS A"
    " WHERE A.RSV_NO = :rsv_no"
    " ORDER BY A.SEQ_NO");

} // namespace

// The query binds :rsv_no three times: for the coupon rows and for both ends of the sales-date
// range.
TfrmDAH170::TfrmDAH170(QWidget *parent)
    : TCouponPopup(QStringLiteral("모바일 패키지 등록 "), MobilePackageSql, QStringLiteral("PR_DAH170_02"),
                   parent)
{
    resize(1000, 360);
    // The four coupon columns follow the package row columns shared with the other package popups.
    rgrGrid->setColumnSpecs(PackageRowColumns() +
                            QStringList{
                                QStringLiteral("쿠폰번호;width=110;readonly;align=center"),
                                QStringLiteral("핸드폰번호;width=120;maxlen=20"),
                                QStringLiteral("사용유무;width=60;readonly;align=center"),
                                QStringLiteral("대체쿠폰번호;width=110;readonly;align=center"),
                            });
    panMaster->show();
    auto *row = new QHBoxLayout(panMaster);
    row->setContentsMargins(6, 4, 6, 4);
    Change_CouponNo = new QCheckBox(QStringLiteral("대체쿠폰번호 발송"), panMaster);
    Change_CouponNo->setObjectName(QStringLiteral("Change_CouponNo"));
    row->addWidget(Change_CouponNo);
    row->addStretch(1);
    // a replacement coupon goes to a number the clerk types again
    connect(Change_CouponNo, &QCheckBox::clicked, this, [this] {
        RunAction([this] {
            // With no rows there is no current record to clear, so the tick changes nothing in the
            // grid.
            if (rgrGrid->rowCount() == 0)
                return;
            // Empties the current row's mobile number so the clerk types the number again.
            // Modified records that the grid now holds an unsaved edit.
            rgrGrid->dataSet()->setFieldValue(GridColumn(*rgrGrid, u"MOBILE_NO"), QString());
            Modified = true;
        });
    });
}

void TfrmDAH170::bbtSearchClick()
{
    TCouponPopup::bbtSearchClick();
    // After a reload the box starts unticked, so a replacement coupon is offered only when the
    // clerk ticks it again.
    Change_CouponNo->setChecked(false);
}

void TfrmDAH170::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // Cleared first, so an unticked box or a declined question sends an empty flag rather than the
    // previous save's "Y".
    m_changeYn.clear();
    // The flag becomes "Y" only when the box is ticked and the clerk answers yes.
    if (Change_CouponNo->isChecked() &&
        AskYesNo(QStringLiteral("곤도라 사용불가시 대체쿠폰 발송 합니다. / 발송 하시겠습니까?")))
        m_changeYn = QStringLiteral("Y");
    SendEveryRow(u"MOBILE_NO");
    SaveAndReload();
}

void TfrmDAH170::ExecRowProc()
{
    // Bound before the base call so the procedure run by the base receives the flag chosen in
    // bbtSaveClick.
    prcProc.bind(u"ACHANGE_YN", m_changeYn);
    TCouponPopup::ExecRowProc();
}
