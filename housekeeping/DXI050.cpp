#include "DXI050.h"

#include "GoodsKit.h"
#include "HkMaster.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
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

enum ItemCol { ICode, IName, ISale, INet, IVat, ISvc, IPriority, IJajae, IJajaeName, IUseYn };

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
    using namespace HkMaster;
    setObjectName(QStringLiteral("frmDXI050"));
    setWindowTitle(QStringLiteral("객실품목 항목관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;

    auto *criteria = new QWidget(this);
    auto *line = new QHBoxLayout(criteria);
    line->setContentsMargins(0, 0, 0, 0);
    const PlaceRow place = placeRow(line, true);
    edtUpjang = place.edit;
    sbtSearchUpjang = place.button;
    wlbUpjang = place.name;
    edtFixtureGubun = edit(criteria, -1, 2, true, 30);
    edtFixtureGubun->setObjectName(QStringLiteral("edtFixtureGubun"));
    auto *sbtKind = pickButton(criteria, QStringLiteral("sbtSearchFixtureGubun"));
    wlbFixtureGubun = valueLabel(criteria, -1, 90);
    line->addWidget(new QLabel(QStringLiteral("* 품 목 구 분"), criteria));
    for (QWidget *w : {static_cast<QWidget *>(edtFixtureGubun), static_cast<QWidget *>(sbtKind),
                       static_cast<QWidget *>(wlbFixtureGubun)})
        line->addWidget(w);
    line->addStretch();
    PlaceOnSearchPanel(criteria);

    panData->setFixedWidth(330);
    auto *grid = new QGridLayout(panData);
    grid->setContentsMargins(6, 6, 6, 6);
    edtJajaeCode = edit(panData, IJajae, 8, true, 70);
    auto *sbtJajae = pickButton(panData, QStringLiteral("sbtSearchJajaeCode"));
    wlbJajaeCode = valueLabel(panData, IJajaeName, 130);
    wlbFixtureCode = valueLabel(panData, ICode, 50);
    edtFixtureName = edit(panData, IName, 30, false, 180);
    nedSaleAmt = numberEdit(panData, ISale, 7);
    nlbNet = numberLabel(panData, INet);
    nlbVat = numberLabel(panData, IVat);
    nlbSVC = numberLabel(panData, ISvc);
    edtPrioriry = edit(panData, IPriority, 2, true, 30);
    edtUseYN = useEdit(panData, IUseYn);
    caption(grid, 0, QStringLiteral("자 재 코 드"));
    codeRow(grid, 0, edtJajaeCode, sbtJajae, nullptr);
    caption(grid, 1, QStringLiteral("자재코드명"));
    codeRow(grid, 1, wlbJajaeCode, nullptr, nullptr);
    caption(grid, 2, QStringLiteral("품 목 코 드"));
    codeRow(grid, 2, wlbFixtureCode, nullptr, nullptr);
    caption(grid, 3, QStringLiteral("품목코드명"));
    codeRow(grid, 3, edtFixtureName, nullptr, nullptr);
    lblSaleAmt = caption(grid, 4, QStringLiteral("* 판 매 단 가"));
    codeRow(grid, 4, nedSaleAmt, nullptr, nullptr);
    m_splitWidgets << caption(grid, 5, QStringLiteral("* 공   급   가")) << nlbNet;
    codeRow(grid, 5, nlbNet, nullptr, nullptr);
    m_splitWidgets << caption(grid, 6, QStringLiteral("* 부   가   세")) << nlbVat;
    codeRow(grid, 6, nlbVat, nullptr, nullptr);
    caption(grid, 7, QStringLiteral("* 우 선 순 위"));
    codeRow(grid, 7, edtPrioriry, nullptr, nullptr);
    caption(grid, 8, QStringLiteral("* 사 용 여 부"));
    codeRow(grid, 8, edtUseYN, nullptr, nullptr);
    auto *lblSvc = caption(grid, 9, QStringLiteral("* 봉   사   료"));
    codeRow(grid, 9, nlbSVC, nullptr, nullptr);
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
                rgrGrid->setCells(IName, r, edtFixtureName->text());
                rgrGrid->post();
                if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
                    RecordRowChange(RowStatus::Modified, r);
            }
        }
    };

    rgrGrid->setColumnSpecs({
        QStringLiteral("품목코드;field=FIXTURE_CODE;width=60;readonly;align=center;footer=count"),
        QStringLiteral("품목명;field=FIXTURE_NAME;width=140"),
        QStringLiteral("판매단가;field=SALE_AMT;width=80;align=right;type=num;format=,0"),
        QStringLiteral("공급가;field=NET_AMT;width=80;readonly;align=right;type=num;format=,0"),
        QStringLiteral("부가세;field=VAT_AMT;width=70;readonly;align=right;type=num;format=,0"),
        QStringLiteral("봉사료;field=SVC_AMT;width=70;hidden;align=right;type=num;format=,0"),
        QStringLiteral("우선순위;field=PRIORITY;width=60;align=center"),
        QStringLiteral("품목코드;field=JAJAE_CD;width=70;align=center;group=구매자재"),
        QStringLiteral("구매자재 품목명;field=ITEM_NAME;width=140;readonly"),
        QStringLiteral("사용여부;field=USE_YN;width=60;align=center"),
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
    rgrGrid->column(ISale).setTitle(m_vatKind ? QStringLiteral("판매단가") : QStringLiteral("단가"));
    rgrGrid->column(INet).setVisible(m_vatKind);
    rgrGrid->column(IVat).setVisible(m_vatKind);
}

void TfrmDXI050::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    // only VAT kinds are split, and only when the price is a new one
    if (sender != nedSaleAmt || !m_vatKind || r < 0 || r >= rgrGrid->rowCount() || !panData->isEnabled()
        || nedSaleAmt->value() == rgrGrid->cellDecimal(ISale, r)) {
        TfrmDZI020::edtExit(sender);
        return;
    }
    // The split goes into the row before the price does, so the row's change carries
    // both; the service charge goes into its hidden cell: the three add up to the price.
    Decimal net, vat, svc;
    if (HkMaster::SplitPrice(menuOfKind(m_searchedGubun), nedSaleAmt->value(), net, vat, svc)) {
        nlbNet->setValue(net);
        nlbVat->setValue(vat);
        nlbSVC->setValue(svc);
        rgrGrid->setCells(INet, r, net.toString());
        rgrGrid->setCells(IVat, r, vat.toString());
        rgrGrid->setCells(ISvc, r, svc.toString());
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
    HkMaster::newPriceRow(rgrGrid, r, {ISale, INet, IVat, ISvc}, IPriority, IUseYn);
    rgrGridRowChange();
    edtJajaeCode->setFocus();
}

bool TfrmDXI050::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    if (rgrGrid->cellValue(IName, r).trimmed().isEmpty())
        return RefuseField(edtFixtureName, QStringLiteral("품목코드명이(가) 잘못 입력되었습니다."));
    if (rgrGrid->cellDecimal(ISale, r).isNegative())
        return RefuseField(nedSaleAmt, QStringLiteral("판매단가이(가) 잘못 입력되었습니다."));
    if (rgrGrid->cellValue(IPriority, r).trimmed().isEmpty())
        return RefuseField(edtPrioriry, QStringLiteral("우선순위을(를) 입력하여 주십시요."));
    const QString use = rgrGrid->cellValue(IUseYn, r).trimmed();
    if (use.isEmpty())
        return RefuseField(edtUseYN, QStringLiteral("사용여부을(를) 입력하여 주십시요."));
    const QString jajae = rgrGrid->cellValue(IJajae, r).trimmed();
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

void TfrmDXI050::bbtSaveClick()
{
    if (SaveGrid())
        ListAgain();
}
