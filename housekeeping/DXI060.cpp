#include "DXI060.h"

#include "GoodsKit.h"
#include "HkMaster.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/PanelKit.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/TaxSplit.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// The general customer kind: the one kind of DZ003 the price list keeps.
const QString kCustomer = QStringLiteral("01");
// Laundry sales are split as the laundry details' menu.
const QString kLaundryMenu = QStringLiteral("D1008");

} // namespace

TfrmDXI060::TfrmDXI060(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace PanelKit;
    setObjectName(QStringLiteral("frmDXI060"));
    setWindowTitle(QStringLiteral("세탁서비스 항목관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    ListAfterSave = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    const CodeRow place = AddPlaceRow(line, true);
    edtUpjang = place.edit;
    sbtSearchUpjang = place.button;
    wlbUpjang = place.name;
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(300);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    edtLaunSVCGubun = Edit(panData, "LAUN_SVC_GUBUN", 2, true, 30);
    auto *sbtGubun = PickButton(panData, QStringLiteral("sbtSearchLaunSVCGubun"));
    wlbLaunSVCGubun = ValueLabel(panData, "LAUN_SVC_GUBUN_NAME", 100);
    edtLaunSVCMenu = Edit(panData, "LAUN_SVC_MENU", 4, true, 40);
    auto *sbtMenu = PickButton(panData, QStringLiteral("sbtSearchLaunSVCMenu"));
    wlbLaunSVCMenu = ValueLabel(panData, "LANU_SVC_MENU_NAME", 100);
    nedSaleAmt = NumberEdit(panData, "SALE_AMT", 7);
    nlbNet = NumberLabel(panData, "NET_AMT");
    nlbVat = NumberLabel(panData, "VAT_AMT");
    nlbSVC = NumberLabel(panData, "SVC_AMT");
    nlbSVC->hide();
    edtPrioriry = Edit(panData, "PRIORITY", 2, true, 30);
    edtUseYN = YesNoEdit(panData, "USE_YN");
    PanelRow(grid, 0, QStringLiteral("* 세 탁 종 류"), {edtLaunSVCGubun, sbtGubun, wlbLaunSVCGubun});
    PanelRow(grid, 1, QStringLiteral("* 품 목 구 분"), {edtLaunSVCMenu, sbtMenu, wlbLaunSVCMenu});
    PanelRow(grid, 2, QStringLiteral("* 판 매 단 가"), {nedSaleAmt});
    PanelRow(grid, 3, QStringLiteral("* 공   급   가"), {nlbNet});
    PanelRow(grid, 4, QStringLiteral("* 부   가   세"), {nlbVat});
    PanelRow(grid, 5, QStringLiteral("* 우 선 순 위"), {edtPrioriry, nlbSVC});
    PanelRow(grid, 6, QStringLiteral("* 사 용 여 부"), {edtUseYN});
    grid->setRowStretch(7, 1);

    m_upjang = new CodeField(edtUpjang, nullptr, wlbUpjang, GoodsKit::Places(), {QStringLiteral("영업장코드"), false, true},
                             this);
    // a picked place is searched at once
    connect(sbtSearchUpjang, &QToolButton::clicked, this, [this] {
        RunAction([this] {
            FormKit::requireUsable(sbtSearchUpjang);
            if (m_upjang->Pick())
                bbtSearchClick();
        });
    });
    m_gubun = new CodeField(edtLaunSVCGubun, sbtGubun, wlbLaunSVCGubun, CommonCodeSource(QStringLiteral("DZ002")),
                            {QStringLiteral("세탁종류"), false, true}, this);
    m_menu = new CodeField(edtLaunSVCMenu, sbtMenu, wlbLaunSVCMenu, CommonCodeSource(QStringLiteral("DZ004")),
                           {QStringLiteral("품목구분"), false, true}, this);

    SetFields({
        InputField::Text("LAUN_SVC_GUBUN", "세탁종류", 60).Key().With("align=center;footer=count"),
        InputField::Text("LAUN_SVC_GUBUN_NAME", "종류명", 90).ReadOnly(),
        InputField::Text("LAUN_SVC_MENU", "품목구분", 60).Key().With("align=center"),
        InputField::Text("LANU_SVC_MENU_NAME", "품목명", 100).ReadOnly(),
        InputField::Number("SALE_AMT", "판매단가", 80).With("format=,0"),
        InputField::Number("NET_AMT", "공급가", 80).ReadOnly().With("format=,0"),
        InputField::Number("VAT_AMT", "부가세", 70).ReadOnly().With("format=,0"),
        InputField::Number("SVC_AMT", "봉사료", 70).Hidden().With("format=,0"),
        InputField::Text("PRIORITY", "우선순위", 60).With("align=center"),
        InputField::Text("USE_YN", "사용여부", 60).With("align=center"),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(QStringLiteral(
        "SELECT LAUN_SVC_GUBUN, FN_GET_CODE_NAME(:ALAUN_SVC_GUBUN, LAUN_SVC_GUBUN) AS LAUN_SVC_GUBUN_NAME,"
        "       LAUN_SVC_MENU, FN_GET_CODE_NAME(:ALAUN_SVC_MENU, LAUN_SVC_MENU) AS LANU_SVC_MENU_NAME,"
        "       SALE_AMT, NET_AMT, VAT_AMT, SVC_AMT, PRIORITY, USE_YN"
        "  FROM DZ060MS"
        " WHERE UPJANG_CODE = :AUPJANG_CODE AND CUSTOMER_GUBUN = :ACUSTOMER_GUBUN"
        " ORDER BY PRIORITY, LAUN_SVC_GUBUN, LAUN_SVC_MENU"));
    prcDProc.setProcName(QStringLiteral("PR_DXI060_01"));
}

TfrmDXI060::~TfrmDXI060() = default;

void TfrmDXI060::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
}

void TfrmDXI060::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    if (sender != nedSaleAmt || r < 0 || r >= rgrGrid->rowCount() || !panData->isEnabled()) {
        TfrmDZI020::edtExit(sender);
        return;
    }
    // The split goes into the row before the price does, so the row's change carries
    // both; the service charge goes into its hidden cell: the three add up to the price.
    const auto split = SplitPrice(kLaundryMenu, nedSaleAmt->value());
    if (split && (split->net != nlbNet->value() || split->vat != nlbVat->value() || split->svc != nlbSVC->value())) {
        nlbNet->setValue(split->net);
        nlbVat->setValue(split->vat);
        nlbSVC->setValue(split->svc);
    }
    bool changed = false;
    for (TwNumLabel *l : {nlbNet, nlbVat, nlbSVC}) {
        const int c = BoundColumn(l);
        if (rgrGrid->cellDecimal(c, r) != l->value()) {
            rgrGrid->setCells(c, r, l->value().toString());
            changed = true;
        }
    }
    const bool priceChanged = nedSaleAmt->value() != CellDecimal(u"SALE_AMT", r);
    TfrmDZI020::edtExit(sender);
    // the same price typed again: the split alone is the row's change
    if (changed && !priceChanged && rgrGrid->rowStatus(r) < RowStatus::Inserted)
        RecordRowChange(RowStatus::Modified, r);
}

void TfrmDXI060::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ACUSTOMER_GUBUN", kCustomer)
        .bind(u"ALAUN_SVC_GUBUN", QStringLiteral("DZ002"))
        .bind(u"ALAUN_SVC_MENU", QStringLiteral("DZ004"));
    m_searchedUpjang = m_upjang->code();
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI060::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0 || rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    HkMaster::newPriceRow(rgrGrid, r);
    rgrGridRowChange();
    edtLaunSVCGubun->setFocus();
}

bool TfrmDXI060::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    try {
        m_gubun->Exit();
        m_gubun->Check();
        m_menu->Exit();
        m_menu->Check();
    } catch (const EAbort &) {
        return false;
    }
    if (CellDecimal(u"SALE_AMT", r).isNegative())
        return RefuseField(nedSaleAmt, QStringLiteral("판매금액이(가) 잘못 입력되었습니다."));
    if (Cell(u"PRIORITY", r).trimmed().isEmpty())
        return RefuseField(edtPrioriry, QStringLiteral("우선순위을(를) 입력하여 주십시요."));
    const QString use = Cell(u"USE_YN", r).trimmed();
    if (use.isEmpty())
        return RefuseField(edtUseYN, QStringLiteral("사용여부을(를) 입력하여 주십시요."));
    if (use != u"Y" && use != u"N")
        return RefuseField(edtUseYN, QStringLiteral("사용여부이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDXI060::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_searchedUpjang);
    prcDProc.paramByName(u"ACUSTOMER_GUBUN").setValue(kCustomer);
    TfrmDZI020::SaveChanges();
}

