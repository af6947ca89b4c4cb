/*
 * Shows the menu lines of a single outlet bill in a read-only grid. The constructor writes the
 * bill's date, business place, POS and bill number into labels on the search panel, declares the
 * grid columns and sets the query. bbtSearchClick binds the stored keys and then hands over to the
 * base search.
 */
#include "DZH031.h"

#include "app/base/Lookup.h"

#include "app/base/AppStyle.h"
#include "app/base/CommonFuncs.h"
#include "platform/WControls.h"
#include "ui_DZH031.h"

#include <QPushButton>

TfrmDZH031::TfrmDZH031(QWidget *owner, const QString &taskDate, const QString &upjang, const QString &posNo,
                       const QString &billNo, const QString &amount)
    : TfrmDZP001(owner), m_ui(new Ui::TfrmDZH031), m_taskDate(taskDate), m_upjang(upjang), m_posNo(posNo),
      m_billNo(billNo), m_amount(amount)
{
    setObjectName(QStringLiteral("frmDZH031"));
    setWindowTitle(QStringLiteral("식음료 매출현황"));
    resize(560, 420);
    auto *criteria = new QWidget(panSearch);
    m_ui->setupUi(criteria);
    PlaceOnSearchPanel(criteria);
    wlbTaskDate = m_ui->wlbTaskDate;
    wlbUpjangName = m_ui->wlbUpjangName;
    wlbPosNo = m_ui->wlbPosNo;
    wlbBillNo = m_ui->wlbBillNo;
    wlbTaskDate->setText(FormatDate8(taskDate));
    wlbUpjangName->setText(GetUpjangName(upjang, true));
    wlbPosNo->setText(posNo);
    wlbBillNo->setText(billNo);
    // With OK hidden, the popup has no selection to hand back.
    bbtOK->hide();

    rgrGrid->setColumnSpecs({
        QStringLiteral("메뉴코드;field=MENU_CODE;hidden;maxlen=13"),
        QStringLiteral("메뉴명;field=MENU_NAME;width=200"),
        QStringLiteral("단가;field=UNIT_AMT;width=90;format=,0;align=right"),
        QStringLiteral("수량;field=SALE_QTY;width=60;format=,0;align=right"),
        QStringLiteral("판매금액;field=SALE_AMT;width=100;format=,0;align=right"),
    });
    rgrGrid->setFooterVisible(false);
    // The inner join needs a menu master row that matches the business place, the menu code and
    // all five item parts, so a sale line without one is left out. SALE_AMT must equal the amount
    // cast to NUMERIC, so m_amount has to be numeric text.
    qryQuery.setSql(QStringLiteral(
        "SELECT A.MENU_CODE, B.MENU_NAME, A.UNIT_AMT, A.SALE_QTY, A.SALE_AMT"
        "  FROM IA010MS A"
        "  JOIN JB010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.MENU_CODE = A.MENU_CODE"
        "   AND B.MENU_ITEM1 = A.MENU_ITEM1 AND B.MENU_ITEM2 = A.MENU_ITEM2 AND B.MENU_ITEM3 = A.MENU_ITEM3"
        "   AND B.MENU_ITEM4 = A.MENU_ITEM4 AND B.MENU_ITEM5 = A.MENU_ITEM5"
        " WHERE A.SALE_DATE = :ATASK_DATE AND A.UPJANG_CODE = :AUPJANG_CODE AND A.POS_NO = :APOS_NO"
        "   AND A.BILL_NO = :ABILL_NO AND A.SALE_AMT = CAST(:ASALE_AMT AS NUMERIC)"
        " ORDER BY A.BILL_SEQ"));
}

TfrmDZH031::~TfrmDZH031() = default;

void TfrmDZH031::bbtSearchClick()
{
    // Every search binds the same five constructor values before the base search runs.
    qryQuery.bind(u"ATASK_DATE", m_taskDate);
    qryQuery.bind(u"AUPJANG_CODE", m_upjang);
    qryQuery.bind(u"APOS_NO", m_posNo);
    qryQuery.bind(u"ABILL_NO", m_billNo);
    qryQuery.bind(u"ASALE_AMT", m_amount);
    TfrmDZP001::bbtSearchClick();
}
