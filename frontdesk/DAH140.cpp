/*
 * Edits the free coupons of a reservation, one grid row for each night of each stay, on top of the
 * shared coupon popup. The SELECT reads the nights from DA030MS, the room and member from the stay
 * in DA010MS, and the coupon's name from BA040MS. Typing a coupon number re-reads that name for
 * the row. The save goes through PR_DAH140_01 under the night-audit date and the operator's
 * password.
 */
#include "DAH140.h"

#include "app/base/Lookup.h"
#include "app/forms/GridFields.h"

namespace {

// The LEFT JOIN keeps a night even when no stay row matches; the room and member then come back
// NULL. MAX yields a single name even when the member number repeats, and NULL when it is missing.
const QString FreeCouponSql = QStringLiteral(
    "SELECT A.USE_DATE AS TASK_DATE, A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO,"
    "       FN_GET_CODE_NAME('Z0006', A.MENU_ITEM2) AS GUEST_GUBUN, R.ROOM_NO, R.MEMBER_NO, A.COUPON_NO,"
    "       (SELECT MAX(B.MEMBER_NAME) FROM BA040MS B WHERE B.MEMBER_NO = A.COUPON_NO) AS COUPON_NAME"
    "  FROM DA030MS A"
    "  LEFT JOIN DA010MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.RSV_NO = A.RSV_NO AND R.MANAGE_NO = A.MANAGE_NO"
    " WHERE A.RSV_NO = :RSV_NO"
    " ORDER BY A.USE_DATE, A.MANAGE_NO");

} // namespace

TfrmDAH140::TfrmDAH140(QWidget *parent)
    : TCouponPopup(QStringLiteral("frmDAH140"), FreeCouponSql, QStringLiteral("PR_DAH140_01"), parent)
{
    // The specs follow the SELECT's column order. The hidden columns carry the keys the save
    // needs, and the coupon number is the only editable column, at most 10 characters.
    rgrGrid->setColumnSpecs({
        QStringLiteral("이용일자;width=90;readonly;format=9999-99-99;align=center"),
        QStringLiteral("UPJANG_CODE;readonly;hidden"),
        QStringLiteral("예약번호;width=100;readonly;align=center"),
        QStringLiteral("MANAGE_NO;readonly;hidden"),
        QStringLiteral("우대구분;width=110;readonly"),
        QStringLiteral("객실번호;width=80;readonly;align=center"),
        QStringLiteral("MEMBER_NO;readonly;hidden"),
        QStringLiteral("쿠폰번호;width=120;maxlen=10;align=center"),
        QStringLiteral("쿠폰명;width=200;readonly"),
    });
}

void TfrmDAH140::rgrGridValueChanged()
{
    TCouponPopup::rgrGridValueChanged();
    // Edits in any column other than the coupon number need no lookup.
    if (rgrGrid->col() != GridColumn(*rgrGrid, u"COUPON_NO"))
        return;
    CheckCouponCell(u"COUPON_NO");
    // the name of the coupon now on the night
    qryTemp.close();
    // The lookup uses the same MAX query as the list, on the trimmed cell value.
    qryTemp.setSql(
        QStringLiteral("SELECT MAX(MEMBER_NAME) AS NAME FROM BA040MS WHERE MEMBER_NO = :ACOUPON_NO"));
    qryTemp.bind(u"ACOUPON_NO", GridCell(*rgrGrid, u"COUPON_NO", rgrGrid->row()).trimmed());
    qryTemp.open();
    // The name is written into the dataset's current row, which is the row just edited.
    rgrGrid->dataSet()->setFieldValue(GridColumn(*rgrGrid, u"COUPON_NAME"),
                                      qryTemp.fieldByName(u"NAME").asString());
    qryTemp.close();
}

// A coupon puts a night's room rate to nothing: like every rate change, under the
// night-audit lock test and by an operator who confirms with his password.
void TfrmDAH140::PrepareSave(SaveOptions &save)
{
    // The base options are set first and then overridden for a rate change.
    TCouponPopup::PrepareSave(save);
    save.nightAuditDate = GetTaskDate();
    save.confirm = SaveOptions::Confirm::OperatorPassword;
    save.passwordProgram = QStringLiteral("DAH140");
    save.checkRights = true;
}
