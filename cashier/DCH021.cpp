/*
 * Lists the menu items of one business place valid on one business date, of type 'D3' and with
 * SET_MENU1 'N', in a lookup built on the DZP001 popup. The listed MENU_CODE is characters 4–5 of
 * the stored code joined with MENU_ITEM2, and the stored code is kept in the hidden REAL_MENU_CODE
 * column. PickOtherChargeMenu runs the popup modally and, on OK with a current row, copies that
 * row's fields into TPickedMenu.
 */
#include "DCH021.h"

#include "app/base/Modal.h"
#include "platform/RealGrid.h"

TfrmDCH021::TfrmDCH021(QWidget *owner, const QString &upjang, const QString &taskDate)
    : TfrmDZP001(owner), m_upjang(upjang), m_taskDate(taskDate)
{
    setObjectName(QStringLiteral("frmDCH021"));
    setWindowTitle(QStringLiteral("메뉴코드 조회"));
    resize(620, 420);
    rgrGrid->setColumnSpecs({
        QStringLiteral("항목코드;field=MENU_CODE;width=70;align=center;footer=count"),
        QStringLiteral("메뉴구분1;field=MENU_ITEM1;hidden"),
        QStringLiteral("메뉴구분2;field=MENU_ITEM2;hidden"),
        QStringLiteral("메뉴구분3;field=MENU_ITEM3;hidden"),
        QStringLiteral("메뉴구분4;field=MENU_ITEM4;hidden"),
        QStringLiteral("메뉴구분5;field=MENU_ITEM5;hidden"),
        QStringLiteral("메뉴명;field=MENU_NAME;width=180"),
        QStringLiteral("단가;field=UNIT_AMT;width=80;format=,0;align=right"),
        QStringLiteral("공급가;field=NET_AMT;width=80;format=,0;align=right"),
        QStringLiteral("부가세;field=VAT_AMT;width=70;format=,0;align=right"),
        QStringLiteral("봉사료;field=TIP_AMT;width=70;format=,0;align=right"),
        QStringLiteral("실제메뉴코드;field=REAL_MENU_CODE;hidden"),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(QStringLiteral(
        "SELECT SUBSTR(MENU_CODE, 4, 2) || MENU_ITEM2 AS MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3,"
        "       MENU_ITEM4, MENU_ITEM5, MENU_NAME, UNIT_AMT, NET_AMT, VAT_AMT, TIP_AMT, MENU_CODE AS REAL_MENU_CODE"
        "  FROM JB010MS"
        " WHERE UPJANG_CODE = :AUPJANG_CODE AND TYPE_CODE_1 = :ATYPE_CODE_ETC"
        "   AND :ATASK_DATE BETWEEN DATE_FROM AND DATE_TO AND USE_YN = 'Y' AND SET_MENU1 = 'N'"
        " ORDER BY MENU_CODE, MENU_ITEM2"));
}

// Reads from cdsQuery's current record, so it is meaningful only while cdsQuery is open and has
// rows, which PickOtherChargeMenu checks before its calls.
QString TfrmDCH021::result(QStringView field) const
{
    return cdsQuery.fieldByName(field).asString();
}

void TfrmDCH021::bbtSearchClick()
{
    // The business place, type and date are bound before every search, and the base's search then
    // takes over.
    qryQuery.bind(u"AUPJANG_CODE", m_upjang);
    qryQuery.bind(u"ATYPE_CODE_ETC", QStringLiteral("D3"));
    qryQuery.bind(u"ATASK_DATE", m_taskDate);
    TfrmDZP001::bbtSearchClick();
}

bool PickOtherChargeMenu(const QString &upjang, const QString &taskDate, TPickedMenu &picked)
{
    TfrmDCH021 popup(nullptr, upjang, taskDate);
    // Returns false on cancel, on a closed dataset or on an empty list, and leaves picked as it
    // was.
    if (RunModal(popup) != QDialog::Accepted || !popup.cdsQuery.active() || popup.cdsQuery.recordCount() == 0)
        return false;
    // The code handed back is the composed display code, not REAL_MENU_CODE.
    picked.code = popup.result(u"MENU_CODE");
    for (int i = 0; i < 5; ++i)
        picked.item[i] = popup.result(QStringLiteral("MENU_ITEM%1").arg(i + 1));
    picked.name = popup.result(u"MENU_NAME");
    picked.unit = popup.result(u"UNIT_AMT");
    picked.net = popup.result(u"NET_AMT");
    picked.vat = popup.result(u"VAT_AMT");
    picked.tip = popup.result(u"TIP_AMT");
    return true;
}
