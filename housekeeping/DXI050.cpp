#include "DXI050.h"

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

// The menu whose sales an item kind's prices are split as: minibar and damage items are
// posted under their own detail menus, any other VAT kind as the laundry details.
QString menuOfKind(const QString &kind)
{
    if (kind == u"16")
        return QStringLiteral("D1007");
    if (kind == u"17")
        return QStringLiteral("D1009");
    return QStringLiteral("D1008");
}

} // namespace

TfrmDXI050::TfrmDXI050(QWidget *parent) : TfrmDZI020(parent)
{
    using namespace PanelKit;
    setObjectName(QStringLiteral("frmDXI050"));
    setWindowTitle(QStringLiteral("객실품목 항목관리"));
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
    edtFixtureGubun = Edit(criteria, {}, 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtKind = PickButton(criteria, QStringLiteral("sbtSearchFixtureGubun"));
    wlbFixtureGubun = ValueLabel(criteria, {}, 90);
    line->addWidget(new QLabel(QStringLiteral("* 품 목 구 분"), criteria));
    for (QWidget *w : {static_cast<QWidget *>(edtFixtureGubun), static_cast<QWidget *>(sbtKind),
                       static_cast<QWidget *>(wlbFixtureGubun)})
        line->addWidget(w);
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(330);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    edtJajaeCode = Edit(panData, "JAJAE_CD", 8, true, 70);
    auto *sbtJajae = PickButton(panData, QStringLiteral("sbtSearchJajaeCode"));
    wlbJajaeCode = ValueLabel(panData, "ITEM_NAME", 130);
    wlbFixtureCode = ValueLabel(panData, "FIXTURE_CODE", 50);
    edtFixtureName = Edit(panData, "FIXTURE_NAME", 30, false, 180);
    nedSaleAmt = NumberEdit(panData, "SALE_AMT", 7);
    nlbNet = NumberLabel(panData, "NET_AMT");
    nlbVat = NumberLabel(panData, "VAT_AMT");
    nlbSVC = NumberLabel(panData, "SVC_AMT");
    edtPrioriry = Edit(panData, "PRIORITY", 2, true, 30);
    edtUseYN = YesNoEdit(panData, "USE_YN");
    PanelRow(grid, 0, QStringLiteral("자 재 코 드"), {edtJajaeCode, sbtJajae});
    PanelRow(grid, 1, QStringLiteral("자재코드명"), {wlbJajaeCode});
    PanelRow(grid, 2, QStringLiteral("품 목 코 드"), {wlbFixtureCode});
    PanelRow(grid, 3, QStringLiteral("품목코드명"), {edtFixtureName});
    lblSaleAmt = Caption(grid, 4, QStringLiteral("* 판 매 단 가"));
    PanelLine(grid, 4, {nedSaleAmt});
    m_splitWidgets << Caption(grid, 5, QStringLiteral("* 공   급   가")) << nlbNet;
    PanelLine(grid, 5, {nlbNet});
    m_splitWidgets << Caption(grid, 6, QStringLiteral("* 부   가   세")) << nlbVat;
    PanelLine(grid, 6, {nlbVat});
    PanelRow(grid, 7, QStringLiteral("* 우 선 순 위"), {edtPrioriry});
    PanelRow(grid, 8, QStringLiteral("* 사 용 여 부"), {edtUseYN});
    auto *lblSvc = Caption(grid, 9, QStringLiteral("* 봉   사   료"));
    PanelLine(grid, 9, {nlbSVC});
    lblSvc->hide();
    nlbSVC->hide();
    grid->setRowStretch(10, 1);
    setTabOrder(edtJajaeCode, edtFixtureName);
    setTabOrder(edtFixtureName, nedSaleAmt);
    setTabOrder(nedSaleAmt, edtPrioriry);
    setTabOrder(edtPrioriry, edtUseYN);

    m_upjang = new CodeField(edtUpjang, sbtSearchUpjang, wlbUpjang, GoodsKit::Places(),
                             {QStringLiteral("영업장코드"), false, true}, this);
    m_upjang->PickOnDoubleClick(edtUpjang);
    // the kinds the item master offers (ITEM1)
    m_gubun = new CodeField(edtFixtureGubun, sbtKind, wlbFixtureGubun, CommonCodeSource(QStringLiteral("DG012")),
                            {QStringLiteral("품목구분"), true, true}, this);
    m_gubun->PickOnDoubleClick(edtFixtureGubun);
    const CodeSource materials{[](const QString &c, bool) { return GetPurchaseItemName(c); },
                               [](QString &c, QString &n, bool) { return PickPurchaseItem(c, n); }};
    m_jajae = new CodeField(edtJajaeCode, sbtJajae, wlbJajaeCode, materials, {QStringLiteral("구매자재")}, this);
    for (QWidget *w : {static_cast<QWidget *>(edtJajaeCode), static_cast<QWidget *>(edtFixtureName),
                       static_cast<QWidget *>(edtPrioriry), static_cast<QWidget *>(edtUseYN)})
        m_jajae->PickOnDoubleClick(w);
    // a material names an item that has no name yet
    m_jajae->OnChange = [this] {
        if (edtFixtureName->text().trimmed().isEmpty() && !edtFixtureName->isReadOnly()) {
            edtFixtureName->setText(wlbJajaeCode->text());
            // into the row too: the name field may never be left before the save
            const int r = rgrGrid->row();
            if (r >= 0 && r < rgrGrid->rowCount() && panData->isEnabled()) {
                SetCell(u"FIXTURE_NAME", edtFixtureName->text(), r);
                rgrGrid->post();
                if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
                    RecordRowChange(RowStatus::Modified, r);
            }
        }
    };

    SetFields({
        InputField::Text("FIXTURE_CODE", "품목코드", 60).ReadOnly().With("align=center;footer=count"),
        InputField::Text("FIXTURE_NAME", "품목명", 140),
        InputField::Number("SALE_AMT", "판매단가", 80).With("format=,0"),
        InputField::Number("NET_AMT", "공급가", 80).ReadOnly().With("format=,0"),
        InputField::Number("VAT_AMT", "부가세", 70).ReadOnly().With("format=,0"),
        InputField::Number("SVC_AMT", "봉사료", 70).Hidden().With("format=,0"),
        InputField::Text("PRIORITY", "우선순위", 60).With("align=center"),
        InputField::Text("JAJAE_CD", "품목코드", 70).With("align=center;group=구매자재"),
        InputField::Text("ITEM_NAME", "구매자재 품목명", 140).ReadOnly(),
        InputField::Text("USE_YN", "사용여부", 60).With("align=center"),
    });
    rgrGrid->setFooterVisible(true);
    qryQuery.setSql(QStringLiteral(
        "SELECT A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.SVC_AMT, A.PRIORITY, A.JAJAE_CD,"
        "       (SELECT O.ITEM_NAME FROM OX010MS O WHERE O.ITEM_CODE = A.JAJAE_CD) AS ITEM_NAME, A.USE_YN"
        "  FROM DZ050MS A"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = :AFIXTURE_GUBUN"
        " ORDER BY A.FIXTURE_CODE"));
    prcDProc.setProcName(QStringLiteral("PR_DXI050_01"));
}

TfrmDXI050::~TfrmDXI050() = default;

void TfrmDXI050::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
}

void TfrmDXI050::applyPriceLayout()
{
    for (QWidget *w : m_splitWidgets)
        w->setVisible(m_vatKind);
    lblSaleAmt->setText(m_vatKind ? QStringLiteral("* 판 매 단 가") : QStringLiteral("* 단       가"));
    rgrGrid->column(Col(u"SALE_AMT")).setTitle(m_vatKind ? QStringLiteral("판매단가") : QStringLiteral("단가"));
    rgrGrid->column(Col(u"NET_AMT")).setVisible(m_vatKind);
    rgrGrid->column(Col(u"VAT_AMT")).setVisible(m_vatKind);
}

void TfrmDXI050::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    // only VAT kinds are split, and only when the price is a new one
    if (sender != nedSaleAmt || !m_vatKind || r < 0 || r >= rgrGrid->rowCount() || !panData->isEnabled()
        || nedSaleAmt->value() == CellDecimal(u"SALE_AMT", r)) {
        TfrmDZI020::edtExit(sender);
        return;
    }
    // The split goes into the row before the price does, so the row's change carries
    // both; the service charge goes into its hidden cell: the three add up to the price.
    if (const auto split = SplitPrice(menuOfKind(m_searchedGubun), nedSaleAmt->value())) {
        nlbNet->setValue(split->net);
        nlbVat->setValue(split->vat);
        nlbSVC->setValue(split->svc);
        SetCell(u"NET_AMT", split->net.toString(), r);
        SetCell(u"VAT_AMT", split->vat.toString(), r);
        SetCell(u"SVC_AMT", split->svc.toString(), r);
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDXI050::bbtSearchClick()
{
    m_upjang->Exit();
    m_upjang->Check();
    m_gubun->Exit();
    m_gubun->Check();
    m_vatKind = GetCommonCodeItems(QStringLiteral("DG012"), m_gubun->code()).item(2) == u"Y";
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code()).bind(u"AFIXTURE_GUBUN", m_gubun->code());
    m_searchedUpjang = m_upjang->code();
    m_searchedGubun = m_gubun->code();
    applyPriceLayout();
    TfrmDZI020::bbtSearchClick();
}

void TfrmDXI050::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0 || rgrGrid->rowStatus(r) < RowStatus::Inserted)
        return;
    HkMaster::newPriceRow(rgrGrid, r);
    rgrGridRowChange();
    edtJajaeCode->setFocus();
}

bool TfrmDXI050::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    if (Cell(u"FIXTURE_NAME", r).trimmed().isEmpty())
        return RefuseField(edtFixtureName, QStringLiteral("품목코드명이(가) 잘못 입력되었습니다."));
    if (CellDecimal(u"SALE_AMT", r).isNegative())
        return RefuseField(nedSaleAmt, QStringLiteral("판매단가이(가) 잘못 입력되었습니다."));
    if (Cell(u"PRIORITY", r).trimmed().isEmpty())
        return RefuseField(edtPrioriry, QStringLiteral("우선순위을(를) 입력하여 주십시요."));
    const QString use = Cell(u"USE_YN", r).trimmed();
    if (use.isEmpty())
        return RefuseField(edtUseYN, QStringLiteral("사용여부을(를) 입력하여 주십시요."));
    const QString jajae = Cell(u"JAJAE_CD", r).trimmed();
    if (!jajae.isEmpty() && GetPurchaseItemName(jajae).isEmpty())
        return RefuseField(edtJajaeCode, QStringLiteral("구매자재이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDXI050::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_searchedUpjang);
    prcDProc.paramByName(u"AFIXTURE_GUBUN").setValue(m_searchedGubun);
    TfrmDZI020::SaveChanges();
}

