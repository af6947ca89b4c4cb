/*
 * Partner coupons of a reservation, stored as BA040MS member rows: the query renames their columns
 * to the coupon-row names. Rows are picked by a member-number prefix (item 2 of the DA095 PARTNER
 * code) and by MEMBER_REMARK equal to the reservation number. Unlike the other coupon popups, this
 * one allows adding rows. bbtSearchClick copies RsvNo into the read-only Edit1 that BindSearch
 * reads. An empty result adds a row at once, and bbtAddClick fills that row from the stay or from
 * today's date.
 */
#include "DAH180.h"

#include "app/base/CommonFuncs.h"
#include "app/base/Helpers.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/GridFields.h"
#include "common/CodeLookup.h"
#include "platform/WControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString PartnerCouponSql = QStringLiteral(
    "SELECT COMPANY_NAME AS UPJANG_CODE, SUBSTR(GUEST_TYPE, 3, 1) AS CNT, USE_DATE_FROM AS FROM_DATE,"
    "       USE_DATE_TO AS TO_DATE, MEMBER_NAME_ENG AS GUEST_NAME, MEMBER_NO,"
    "       FN_ZA010MS_04(MOBILE_TEL) AS MOBILE_NO, MEMBER_REMARK AS RSV_NO"
    "  FROM BA040MS "
    " WHERE member_no LIKE :PREFIX || '%'"
    "   AND member_remark=:rsv_no"
    " ORDER BY MEMBER_NO");

// The outlets a partner coupon is good for, as the site lists them; the first is a new
// coupon's.
QString outletSpec(QString &first)
{
    // The items and values lists stay in step: entry i of each comes from the same DA096 row,
    // ordered by ITEM7 and then DETAIL.
    QStringList items, values;
    Query q(&frmZZD000->dbsDB);
    q.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = 'DA096' AND DETAIL <> ' '"
                            " AND ITEM1 = 'Y' ORDER BY ITEM7, DETAIL"));
    q.open();
    for (; !q.eof(); q.next()) {
        values << q.fields(0).asString();
        items << q.fields(1).asString();
    }
    q.close();
    // QStringList::value(0) gives an empty string when no outlet is listed, so m_firstOutlet is
    // then empty.
    first = values.value(0);
    // The column offers the outlet names and stores their codes, both joined with commas in the
    // same order.
    return QStringLiteral("영업장명;width=80;items=%1;values=%2").arg(items.join(u','), values.join(u','));
}

} // namespace

TfrmDAH180::TfrmDAH180(QWidget *parent)
    : TCouponPopup(QStringLiteral("KT 모바일쿠폰 발송"), PartnerCouponSql, QStringLiteral("PR_DAH170_05"),
                   parent)
{
    // The add button and grid insertion are both turned on here; the base popup leaves them off.
    bbtAdd->show();
    rgrGrid->setOption(wgoInserting, true);
    // outletSpec runs while the list is built, so m_firstOutlet is filled before any row can be
    // added.
    rgrGrid->setColumnSpecs({
        outletSpec(m_firstOutlet),
        QStringLiteral("수량;width=45;items=2,3;values=2,3;align=center"),
        QStringLiteral("사용기간FROM;width=95;format=9999-99-99;align=center"),
        QStringLiteral("사용기간TO;width=95;format=9999-99-99;align=center"),
        QStringLiteral("고객명;width=90"),
        QStringLiteral("쿠폰번호;width=100;readonly;align=center"),
        QStringLiteral("핸드폰번호;width=120;maxlen=20"),
        QStringLiteral("예약번호;width=100;readonly;align=center"),
    });
    panMaster->show();
    auto *row = new QHBoxLayout(panMaster);
    row->setContentsMargins(6, 4, 6, 4);
    Label1 = new QLabel(QStringLiteral("예약번호 :"), panMaster);
    Edit1 = new TwEdit(panMaster);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFixedWidth(110);
    row->addWidget(Label1);
    row->addWidget(Edit1);
    row->addStretch(1);
}

void TfrmDAH180::BindSearch()
{
    // The base binding is not called: the reservation comes from Edit1, so Edit1 has to be filled
    // before the search runs.
    qryQuery.bind(u"rsv_no", Edit1->text());
    // The prefix is matched with LIKE prefix || '%', so only member numbers starting with it are
    // shown.
    qryQuery.bind(u"PREFIX", GetCommonCodeItems(QStringLiteral("DA095"), QStringLiteral("PARTNER")).item(2));
}

void TfrmDAH180::bbtSearchClick()
{
    // Copied before the base search, because BindSearch reads the reservation from Edit1.
    Edit1->setText(RsvNo);
    TCouponPopup::bbtSearchClick();
    // A reservation with no coupon yet opens with a row ready to fill.
    if (rgrGrid->rowCount() == 0)
        bbtAddClick();
}

// A new coupon for the stay's dates and number, or for today and tomorrow without one.
void TfrmDAH180::bbtAddClick()
{
    TCouponPopup::bbtAddClick();
    // The defaults are today and the day after, with no mobile number, for a coupon sent without a
    // stay.
    QString from = GetTodayText(), to = AddDays(from, 1), mobile;
    // With a reservation, its CA010MS check-in date, check-out date and mobile number replace the
    // defaults.
    if (!RsvNo.isEmpty()) {
        qryTemp.close();
        qryTemp.setSql(
            QStringLiteral("SELECT CHECKIN_DATE, CHECKOUT_DATE, fn_za010ms_04(mobile_no) AS MOBILE_NO"
                           "  FROM CA010MS WHERE RSV_NO = :ARSV_NO"));
        qryTemp.bind(u"ARSV_NO", RsvNo);
        qryTemp.open();
        from = qryTemp.fieldByName(u"CHECKIN_DATE").asString();
        to = qryTemp.fieldByName(u"CHECKOUT_DATE").asString();
        mobile = qryTemp.fieldByName(u"MOBILE_NO").asString();
        qryTemp.close();
    }
    // The current record of the grid's data set is the row the base add just created.
    TClientDataSet *row = rgrGrid->dataSet();
    const auto set = [&](QStringView field, const QString &value) {
        row->setFieldValue(GridColumn(*rgrGrid, field), value);
    };
    set(u"UPJANG_CODE", m_firstOutlet);
    set(u"CNT", QStringLiteral("2"));
    set(u"FROM_DATE", from);
    set(u"TO_DATE", to);
    set(u"MOBILE_NO", mobile);
    set(u"RSV_NO", RsvNo);
    // The cursor goes to the guest name, the one field the defaults cannot supply.
    rgrGrid->setCol(GridColumn(*rgrGrid, u"GUEST_NAME"));
}

void TfrmDAH180::bbtSaveClick()
{
    FormKit::requireUsable(bbtSave);
    // The completion notice is passed to SaveAndReload as a callback instead of being shown here.
    SaveAndReload([] { ShowInfo(QStringLiteral("쿠폰발송 완료")); });
}
