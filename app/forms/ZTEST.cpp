/*
 * Sets up a plain grid editor over the room requests in CA070MS, with fourteen column specs for
 * the fourteen columns the query selects. There is a count footer on the sequence and a sum footer
 * on the nights, and prcProc is given its procedure name.
 */
#include "ZTEST.h"

TfrmZTEST::TfrmZTEST(QWidget *parent) : TfrmZZI080(parent)
{
    // Each spec is a caption followed by its width and options. The date specs take eight
    // characters under the 9999-99-99 format, and the reservation flag takes one character with
    // the upper option.
    rgrGrid->setColumnSpecs({
        QStringLiteral("순번;width=50;type=int;footer=count"),
        QStringLiteral("신청일자;width=80;format=9999-99-99;maxlen=8"),
        QStringLiteral("예약자사번;width=70;maxlen=10"),
        QStringLiteral("예약자명;width=70;maxlen=30"),
        QStringLiteral("예약자HP;width=100;maxlen=20"),
        QStringLiteral("투숙객명;width=70;maxlen=30"),
        QStringLiteral("예약문자받을HP;width=100;maxlen=20"),
        QStringLiteral("입실일자;width=80;format=9999-99-99;maxlen=8"),
        QStringLiteral("퇴실일자;width=80;format=9999-99-99;maxlen=8"),
        QStringLiteral("박수;width=40;type=int;footer=sum"),
        QStringLiteral("객실타입;width=60;maxlen=4"),
        QStringLiteral("고객유형;width=100;maxlen=30"),
        QStringLiteral("예약여부;width=60;maxlen=1;upper"),
        QStringLiteral("참고사항;width=200;maxlen=100"),
    });
    // The footer row shows the count and sum footers declared in the specs.
    rgrGrid->setFooterVisible(true);
    // Rows come in SEQ_NO order, and the two mobile numbers are read through FN_ZA010MS_04 under
    // their own column names.
    qryQuery.setSql(QStringLiteral(
        "SELECT SEQ_NO, APPLICATION_DATE, EMP_NO, EMP_NAME, FN_ZA010MS_04(EMP_MOBILE_NO) AS EMP_MOBILE_NO, GUEST_NAME,"
        "       FN_ZA010MS_04(GUEST_MOBILE_NO) AS GUEST_MOBILE_NO,"
        " CHECKIN_DATE, CHECKOUT_DATE, STAY_COUNT, ROOM_TYPE, RSV_GUBUN, RSV_YN, REMARKS"
        " FROM CA070MS ORDER BY SEQ_NO"));
    prcProc.setProcName(QStringLiteral("PR_CA070_01"));
}
