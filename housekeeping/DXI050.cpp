/*
 * Maintains the room items of a business place for one item kind. The page that roomItemsPage
 * declares drives the grid, the data panel and the save procedure through the TfrmDZI020 base, and
 * this class adds the price handling on top. A search reads whether the chosen kind is a VAT kind,
 * remembers which kind was searched, and shows or hides the net and VAT rows and columns to match.
 * Leaving the price field on a VAT kind splits a changed price into the row through
 * HkMaster::splitIntoRow, under the menu that menuOfKind picks. A save binds the kind that was
 * searched, not the one now typed in the criteria.
 */
#include "DXI050.h"

#include "GoodsKit.h"
#include "HkMaster.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/PanelKit.h"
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

// The menu whose sales an item kind's prices are split as: minibar and damage items are
// posted under their own detail menus, any other VAT kind as the laundry details.
QString menuOfKind(const QString &kind)
{
    // The argument is the kind last searched, not the criteria field's current text, so the menu
    // always matches the rows on the grid.
    if (kind == u"16")
        return QStringLiteral("D1007");
    if (kind == u"17")
        return QStringLiteral("D1009");
    return QStringLiteral("D1008");
}

// The items of a place and a kind, with the purchase material each is bought as.
InputPage roomItemsPage(TfrmDXI050 &f)
{
    // The material field's source pairs a name lookup with a picker of purchase items; the bool
    // arguments are ignored here.
    const CodeSource materials{[](const QString &c, bool) { return GetPurchaseItemName(c); },
                               [](QString &c, QString &n, bool) { return PickPurchaseItem(c, n); }};
    // The select fills each item's material name through a scalar subquery on OX010MS, so an item
    // whose JAJAE_CD has no match is still listed, with an empty ITEM_NAME. The fields' order here
    // is the grid's column order. At gives each field its own place and caption on the data panel,
    // independent of that order.
    return {
        .name = QStringLiteral("frmDXI050"),
        .caption = QStringLiteral("객실품목 항목관리"),
        .sql = QStringLiteral(
            "SELECT A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.NET_AMT, A.VAT_AMT, A.SVC_AMT, A.PRIORITY, A.JAJAE_CD,"
            "       (SELECT O.ITEM_NAME FROM OX010MS O WHERE O.ITEM_CODE = A.JAJAE_CD) AS ITEM_NAME, A.USE_YN"
            "  FROM DZ050MS A"
            " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = :AFIXTURE_GUBUN"
            " ORDER BY A.FIXTURE_CODE"),
        // clang-format off
        .fields = {
            InputField::Text("FIXTURE_CODE", "품목코드", 60)
                .ReadOnly().Center().FooterCount().Bind("wlbFixtureCode").At(2, "품 목 코 드", 50),
            InputField::Text("FIXTURE_NAME", "품목명", 140)
                .MaxLength(30).Bind("edtFixtureName").At(3, "품목코드명", 180).Into(f.edtFixtureName),
            InputField::Number("SALE_AMT", "판매단가", 80)
                .Format(",0").MaxLength(7).Bind("nedSaleAmt").At(4, "* 판 매 단 가").Into(f.nedSaleAmt)
                .CaptionInto(f.lblSaleAmt),
            InputField::Number("NET_AMT", "공급가", 80)
                .ReadOnly().Format(",0").Bind("nlbNet").At(5, "* 공   급   가").Into(f.nlbNet)
                .CaptionInto(f.lblNet),
            InputField::Number("VAT_AMT", "부가세", 70)
                .ReadOnly().Format(",0").Bind("nlbVat").At(6, "* 부   가   세").Into(f.nlbVat)
                .CaptionInto(f.lblVat),
            // the service charge: a hidden cell the split fills
            InputField::Number("SVC_AMT", "봉사료", 70)
                .Hidden().ReadOnly().Format(",0").Bind("nlbSVC").At(9, "* 봉   사   료").Into(f.nlbSVC)
                .CaptionInto(f.lblSVC),
            InputField::Text("PRIORITY", "우선순위", 60)
                .Required().Center().MaxLength(2).Digits().Bind("edtPrioriry").At(7, "우 선 순 위", 30)
                .Into(f.edtPrioriry),
            InputField::Code("JAJAE_CD", "품목코드", 70, materials, "ITEM_NAME")
                .Center().Group("구매자재").Subject("구매자재").MaxLength(8).Digits().Bind("edtJajaeCode")
                .At(0, "자 재 코 드", 70).Into(f.material),
            InputField::Text("ITEM_NAME", "구매자재 품목명", 140)
                .ReadOnly().Bind("wlbJajaeCode").At(1, "자재코드명", 130),
            InputField::YesNo("USE_YN", "사용여부", 60)
                .Required().Bind("edtUseYN").At(8, "사 용 여 부").Into(f.edtUseYN),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DXI050_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave |
                 InputPage::Footer | InputPage::PlaceDigits | InputPage::PlaceDoubleClick,
        .panelWidth = 330,
        .place = GoodsKit::Places(),
        // the kinds the item master offers (ITEM1)
        // clang-format off
        .criteria = {CodeCriterion(QStringLiteral("* 품 목 구 분"), QStringLiteral("edtFixtureGubun"),
                                   CommonCodeSource(QStringLiteral("DG012")))
                         .MaxLength(2).Width(90).OnlyUsed().Required().Bound(QStringLiteral("AFIXTURE_GUBUN"))
                         .Into(f.edtFixtureGubun).Into(f.itemKind)},
        // clang-format on
    };
}

} // namespace

// Declare must run first. It builds the page and fills the handles named by the fields' Into calls
// (edtFixtureName, nlbNet, material and the rest), and every later line uses those handles.
TfrmDXI050::TfrmDXI050(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(roomItemsPage(*this));
    using namespace PanelKit;

    // the price's caption and the split's rows follow the kind's VAT
    m_splitWidgets = {lblNet, lblVat, nlbNet, nlbVat};
    // The service charge stays out of sight on the panel as it is in the grid, but the split still
    // writes into it through nlbSVC.
    lblSVC->hide();
    nlbSVC->hide();

    CodeField *jajae = material;
    // A double click in any of these four panel edits opens the material picker, so a material can
    // be chosen from anywhere on the panel.
    for (QWidget *w : std::initializer_list<QWidget *>{jajae->edit(), edtFixtureName, edtPrioriry, edtUseYN})
        jajae->PickOnDoubleClick(w);
    // a material names an item that has no name yet
    jajae->OnChange = [this, jajae] {
        // Only an empty, editable name is filled in. A name already typed is never overwritten by
        // a later change of material.
        if (edtFixtureName->text().trimmed().isEmpty() && !edtFixtureName->isReadOnly()) {
            edtFixtureName->setText(jajae->nameLabel()->text());
            // into the row too: the name field may never be left before the save
            const int r = rgrGrid->row();
            // The cell is written only for a valid current row while the panel is in edit;
            // otherwise only the edit shows the name.
            if (r >= 0 && r < rgrGrid->rowCount() && panData->isEnabled()) {
                SetCell(u"FIXTURE_NAME", edtFixtureName->text(), r);
                rgrGrid->post();
                // A row whose status is below Inserted is recorded as Modified so the save sends
                // it. An inserted row keeps its status, so it is still inserted.
                if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
                    RecordRowChange(RowStatus::Modified, r);
            }
        }
    };
}

TfrmDXI050::~TfrmDXI050() = default;

// Everything here follows m_vatKind alone: the split's labels and values, the grid's net and VAT
// columns, and the price's caption and title. It is called only from a search, so before the first
// search the layout stays as declared.
void TfrmDXI050::applyPriceLayout()
{
    for (QWidget *w : m_splitWidgets)
        w->setVisible(m_vatKind);
    lblSaleAmt->setText(m_vatKind ? QStringLiteral("* 판 매 단 가") : QStringLiteral("* 단       가"));
    rgrGrid->column(Col(u"SALE_AMT"))
        .setTitle(m_vatKind ? QStringLiteral("판매단가") : QStringLiteral("단가"));
    rgrGrid->column(Col(u"NET_AMT")).setVisible(m_vatKind);
    rgrGrid->column(Col(u"VAT_AMT")).setVisible(m_vatKind);
}

// The split runs only for a price left with a new value, on a valid row, while the panel is in
// edit. For example, retyping the stored price leaves the stored split untouched. Every other exit
// goes straight to the base. When it does run, the split is written before the base's exit
// handling.
void TfrmDXI050::edtExit(QWidget *sender)
{
    const int r = rgrGrid->row();
    // only VAT kinds are split, and only when the price is a new one
    if (sender != nedSaleAmt || !m_vatKind || r < 0 || r >= rgrGrid->rowCount() || !panData->isEnabled() ||
        nedSaleAmt->value() == CellDecimal(u"SALE_AMT", r)) {
        TfrmDZI020::edtExit(sender);
        return;
    }
    // The menu comes from the kind last searched, which is also the kind of every row on the grid.
    HkMaster::splitIntoRow(*this, menuOfKind(m_searchedGubun), nedSaleAmt->value(), nlbNet, nlbVat, nlbSVC,
                           r);
    TfrmDZI020::edtExit(sender);
}

// The kind is read at search time. m_vatKind and m_searchedGubun then stay fixed until the next
// search, whatever the criteria field shows in between.
void TfrmDXI050::bbtSearchClick()
{
    CheckPlace();
    const QString gubun = itemKind->code();
    // A VAT kind is one whose DG012 entry for the code has item 2 equal to "Y"; any other value
    // gives the plain layout.
    m_vatKind = GetCommonCodeItems(QStringLiteral("DG012"), gubun).item(2) == u"Y";
    m_searchedGubun = gubun;
    applyPriceLayout();
    TfrmDZI020::bbtSearchClick();
}

// The base adds the row first; HkMaster::newPriceRow then works on that new row and is given the
// material edit.
void TfrmDXI050::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    HkMaster::newPriceRow(*this, material->edit());
}

// Only the current row is checked, and the check passes when there is none. A blank name or a
// negative price is refused, and RefuseField's result is returned. A price of zero passes.
bool TfrmDXI050::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    if (Cell(u"FIXTURE_NAME", r).trimmed().isEmpty())
        return RefuseField(edtFixtureName, QStringLiteral("품목코드명이(가) 잘못 입력되었습니다."));
    if (CellDecimal(u"SALE_AMT", r).isNegative())
        return RefuseField(nedSaleAmt, QStringLiteral("판매단가이(가) 잘못 입력되었습니다."));
    return true;
}

// The procedure gets the searched kind, so rows are saved under the kind they were listed with
// even if the criteria field has been edited since.
void TfrmDXI050::SaveChanges()
{
    prcDProc.bind(u"AFIXTURE_GUBUN", m_searchedGubun);
    TfrmDZI020::SaveChanges();
}
