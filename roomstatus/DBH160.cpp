/*
 * Shows, in a read-only grid, the nightly rates of one stay. The constructor normalises the dates
 * and management number and lays out the columns; each search picks one of two queries by the
 * management number, binds its parameters and hands over to the base search. Both queries return
 * the same column names, so one column layout serves either source.
 */
#include "DBH160.h"

#include "app/base/Modal.h"
#include "app/base/Session.h"
#include "platform/RealGrid.h"

#include <QPushButton>

namespace {

// Booked nights from the reservation detail: only the reservation number and the two code groups
// used for the season and guest-type names are bound; the dates and place play no part.
const QString kBookedRatesSql = QStringLiteral(
    "SELECT USE_DATE, MENU_ITEM1, FN_GET_CODE_NAME(:AHOTEL_SEASON_CODE, MENU_ITEM1) AS HOTEL_SEASON_NAME,\n"
    "       MENU_ITEM2, FN_GET_CODE_NAME(:AGUEST_TYPE, MENU_ITEM2) AS GUEST_TYPE_NAME,\n"
    "       MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MOM_OVER_YN, STANDARD_AMT, HALIN_RATE, UNIT_AMT AS USE_AMT\n"
    "  FROM CA011DT\n"
    " WHERE RSV_NO = :ARSV_NO\n"
    " ORDER BY USE_DATE");

// Posted nights for the registration, limited to the date range, business place, reservation and
// management number, which the query casts to a number; MOM_OVER is renamed so both queries share
// one field name.
const QString kPostedRatesSql = QStringLiteral(
    "SELECT USE_DATE, MENU_ITEM1, FN_GET_CODE_NAME(:AHOTEL_SEASON_CODE, MENU_ITEM1) AS HOTEL_SEASON_NAME,\n"
    "       MENU_ITEM2, FN_GET_CODE_NAME(:AGUEST_TYPE, MENU_ITEM2) AS GUEST_TYPE_NAME,\n"
    "       MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, MOM_OVER AS MOM_OVER_YN, STANDARD_AMT, HALIN_RATE,\n"
    "       UNIT_AMT AS USE_AMT\n"
    "  FROM DA030MS\n"
    " WHERE USE_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
    "   AND UPJANG_CODE = :AUPJANG_CODE\n"
    "   AND RSV_NO = :ARSV_NO\n"
    "   AND MANAGE_NO = CAST(:AMANAGE_NO AS NUMERIC)\n"
    " ORDER BY USE_DATE");

// Drops every '-' and trims, so yyyy-mm-dd becomes yyyymmdd and yyyymmdd stays as it is.
QString withoutDashes(QString date)
{
    return date.remove(u'-').trimmed();
}

} // namespace

TfrmDBH160::TfrmDBH160(QWidget *owner, const QString &dateFrom, const QString &dateTo, const QString &upjang,
                       const QString &rsvNo, const QString &manageNo)
    : TfrmDZP001(owner), DateFrom(withoutDashes(dateFrom)), DateTo(withoutDashes(dateTo)), UpjangCode(upjang),
      RsvNo(rsvNo), ManageNo(manageNo.trimmed())
{
    setObjectName(QStringLiteral("frmDBH160"));
    setWindowTitle(QStringLiteral("일자별 객실요금 조회"));
    resize(760, 420);
    rgrGrid->setColumnSpecs(
        {QStringLiteral("영업일자;field=USE_DATE;width=86;align=center;format=9999-99-99"),
         QStringLiteral("시즌코드;field=MENU_ITEM1;hidden"),
         QStringLiteral("시즌;field=HOTEL_SEASON_NAME;width=80;align=center"),
         QStringLiteral("고객유형코드;field=MENU_ITEM2;hidden"),
         QStringLiteral("고객유형;field=GUEST_TYPE_NAME;width=100"),
         QStringLiteral("객실유형;field=MENU_ITEM3;width=60;align=center"),
         QStringLiteral("본인여부;field=MENU_ITEM4;hidden"),
         QStringLiteral("MENU_ITEM5;field=MENU_ITEM5;hidden"),
         QStringLiteral("MOM OVER;field=MOM_OVER_YN;width=70;align=center"),
         QStringLiteral("기준요금;field=STANDARD_AMT;width=90;align=right;type=num;format=,0"),
         QStringLiteral("할인율;field=HALIN_RATE;width=60;align=right"),
         QStringLiteral("할인요금;field=USE_AMT;width=90;align=right;type=num;format=,0")});
    rgrGrid->setFooterVisible(true);
}

void TfrmDBH160::FormCreate()
{
    TfrmDZP001::FormCreate();
    // The MOM OVER column shows only when MembershipHotel is set.
    rgrGrid->column(rgrGrid->columnOfField(u"MOM_OVER_YN")).setVisible(MembershipHotel);
}

void TfrmDBH160::bbtSearchClick()
{
    // a reservation not checked in yet: its booked nights, whatever place was given
    if (ManageNo == QStringLiteral("-1")) {
        qryQuery.setSql(kBookedRatesSql);
    } else {
        qryQuery.setSql(kPostedRatesSql);
        qryQuery.bind(u"ADATE_FROM", DateFrom)
            .bind(u"ADATE_TO", DateTo)
            .bind(u"AUPJANG_CODE", UpjangCode)
            .bind(u"AMANAGE_NO", ManageNo);
    }
    // Bound for both queries: the code groups FN_GET_CODE_NAME reads the names from, and the
    // reservation number.
    qryQuery.bind(u"AHOTEL_SEASON_CODE", QStringLiteral("C0012"))
        .bind(u"AGUEST_TYPE", QStringLiteral("Z0006"))
        .bind(u"ARSV_NO", RsvNo);
    TfrmDZP001::bbtSearchClick();
}

void ShowDailyRoomRateInquiry(const QString &checkinDate, const QString &checkoutDate, const QString &upjang,
                              const QString &manageNo, const QString &rsvNo)
{
    // The function takes manageNo before rsvNo while the constructor takes rsvNo first, hence the
    // swapped order here.
    TfrmDBH160 popup(nullptr, checkinDate, checkoutDate, upjang, rsvNo, manageNo);
    RunModal(popup);
}
