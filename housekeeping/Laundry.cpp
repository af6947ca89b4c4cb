/*
 * Implements two laundry input screens on the goods input base. DJI010 lists laundry movements
 * over a period, with a side panel for one row: choosing an item shows its sale price, and typing
 * a quantity fills the amount as quantity times price. DJI020 lists every item in use of one kind,
 * chosen in a side grid of kinds, beside the day's totals already entered for the building. Each
 * of its rows given a quantity or an amount is saved as a new movement through the same procedure.
 * The m_loadingKinds flag silences the kind grid's row-change handler while code moves its row,
 * and m_kindRow remembers which kind's items are listed.
 */
#include "Laundry.h"

#include "GoodsKit.h"

#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/forms/CodeField.h"
#include "app/forms/CriteriaPanel.h"
#include "app/forms/GridFields.h"
#include "common/CodeLookup.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QBoxLayout>
#include <QScopeGuard>

using namespace GoodsKit;

namespace {

// These common-code heads are used twice: as the SQL's FN_GET_CODE_NAME parameters, and in the
// code fields' common-code sources.
const QString kLaundryKinds = QStringLiteral("DG011");
const QString kItemKinds = QStringLiteral("DG012");

} // namespace

// Each movement is joined with its building name and its item master on the same place. The
// building, movement, kind and item filters use LIKE, so criteria bound as prefixes narrow the
// list. The two code heads are bound separately in bbtSearchClick.
QString LaundryMovesSql()
{
    return QStringLiteral(
        "SELECT A.TASK_DATE, A.DONG_GUBUN, B.DONG_NAME, A.ACCEPT_GUBUN,\n"
        "       FN_GET_CODE_NAME(CAST(:ALAUNDRY_ACCEPT_GUBUN AS TEXT), A.ACCEPT_GUBUN) AS ACCEPT_GUBUN_NAME,\n"
        "       A.FIXTURE_GUBUN, FN_GET_CODE_NAME(CAST(:AFIXTURE_GUBUN AS TEXT), A.FIXTURE_GUBUN) AS FIXTURE_GUBUN_NAME,\n"
        "       A.FIXTURE_CODE, C.FIXTURE_NAME, A.SEQ_NO, C.SALE_AMT, A.FIXTURE_CNT, A.LAUNDRY_AMT, A.REMARKS\n"
        "FROM   DJ010MS A, DZ021MS B, DZ050MS C\n"
        "WHERE  A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n"
        "AND    A.UPJANG_CODE = :AUPJANG_CODE\n"
        "AND    A.DONG_GUBUN LIKE :ADONG_GUBUN\n"
        "AND    A.ACCEPT_GUBUN LIKE :AACCEPT_GUBUN_CODE\n"
        "AND    A.FIXTURE_GUBUN LIKE :AFIXTURE_GUBUN_CODE\n"
        "AND    A.FIXTURE_CODE LIKE :AFIXTURE_CODE_CODE\n"
        "AND    B.UPJANG_CODE = A.UPJANG_CODE\n"
        "AND    B.DONG_GUBUN = A.DONG_GUBUN\n"
        "AND    C.UPJANG_CODE = A.UPJANG_CODE\n"
        "AND    C.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
        "AND    C.FIXTURE_CODE = A.FIXTURE_CODE\n"
        "ORDER BY A.TASK_DATE, A.DONG_GUBUN, A.FIXTURE_GUBUN, A.FIXTURE_CODE, A.ACCEPT_GUBUN, A.SEQ_NO");
}

// ---- DJI010 ----

InputPage TfrmDJI010::page()
{
    // `place` reads the page's place field each time it runs, so the panel's item lookup follows
    // later changes of the place.
    const auto place = [this] { return Upjang->code(); };
    // the items of the kind the criteria's kind names
    const auto searchItems = [this](const TCriteriaPanel &p) {
        // The place comes from the panel passed in and the kind from the searched-kind criterion,
        // and both are read when the lookup or picker runs. The item criterion therefore offers
        // only items of the kind typed beside it.
        return Items([&p] { return p.place(); }, [this] { return m_searchedKind->code(); });
    };
    return {
        .name = QStringLiteral("frmDJI010"),
        .caption = QStringLiteral("세탁물관리(린넨/유니폼)"),
        .sql = LaundryMovesSql(),
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "영업일자", 80)
                .ReadOnly().Required().Subject("수불일자").FooterCount().Bind("medTaskDate")
                .At(0, "* 영 업 일 자"),
            InputField::Combo("DONG_GUBUN", "동코드", 40)
                .ReadOnly().Hidden().Bind("cboDong").Into(cboDong).At(1, "* 동         별", 110),
            InputField::Text("DONG_NAME", "동명", 90).ReadOnly(),
            InputField::Text("ACCEPT_GUBUN_NAME", "수불구분", 60).ReadOnly().Center().Bind("wlbAcceptGubun"),
            InputField::Code("FIXTURE_GUBUN", "품목구분코드", 40, CommonCodeSource(kItemKinds),
                             "FIXTURE_GUBUN_NAME")
                .ReadOnly().Hidden().Required().Subject("품목구분").MaxLength(2).Digits()
                .Bind("edtFixtureGubun").Into(edtFixtureGubun).Into(m_kind).At(3, "* 품 목 구 분"),
            InputField::Text("FIXTURE_GUBUN_NAME", "품목구분명", 70).ReadOnly().Bind("wlbFixtureGubun"),
            InputField::Code("FIXTURE_CODE", "품목코드", 50,
                             Items(
                                 place, [this] { return m_kind->code(); }, &m_price),
                             "FIXTURE_NAME")
                .ReadOnly().Hidden().Required().MaxLength(4).Digits().Bind("edtFixtureCode")
                .Into(edtFixtureCode).Into(m_item).At(4, "* 품 목 코 드"),
            // checked after the item: an unknown movement is refused as a missing one
            InputField::Code("ACCEPT_GUBUN", "수불구분코드", 40, CommonCodeSource(kLaundryKinds),
                             "ACCEPT_GUBUN_NAME")
                .ReadOnly().Hidden().Required().UnknownAsMissing().Subject("수불구분").MaxLength(1).Digits()
                .Bind("edtAcceptGubun").Into(edtAcceptGubun).At(2, "* 수 불 구 분"),
            InputField::Text("FIXTURE_NAME", "품목명", 110).ReadOnly().Bind("wlbFixtureCode"),
            InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
            // in the caption's order: the quantity typed, then the item's price
            InputField::Number("SALE_AMT", "단가", 70)
                .ReadOnly().Format(",0").Bind("nlbSaleAmt").Into(nlbSaleAmt).After("FIXTURE_CNT", 80),
            InputField::Number("FIXTURE_CNT", "수량", 60)
                .Format(",0").FooterSum().MaxLength(4).Bind("nedFixtueCnt").Into(nedFixtueCnt)
                .At(5, "* 수 량/단 가", 60),
            InputField::Number("LAUNDRY_AMT", "금액", 80)
                .Format(",0").FooterSum().MaxLength(8).Bind("nedAmt").Into(nedAmt)
                .At(6, "* 금         액", 90),
            InputField::Text("REMARKS", "참고사항", 160)
                .MaxLength(100).Bind("mmoRemarks").Into(mmoRemarks).At(7, "참 고 사 항", 220),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DJI010_01"),
        .flags = InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::Footer | InputPage::PlaceDigits,
        .panelWidth = 330,
        .place = Places(),
        // clang-format off
        .criteria = {
            Combo(QStringLiteral("동         별"), QStringLiteral("cboSDong"))
                .Follows(QStringLiteral("edtUpjang"),
                         [](TwCombo &c, const QString &upjang) { FillDongCombo(upjang, c, true, true); })
                .BoundAsPrefix(QStringLiteral("ADONG_GUBUN")).Into(cboSDong),
            CodeCriterion(QStringLiteral("수 불 구 분"), QStringLiteral("edtSAcceptGubun"),
                          CommonCodeSource(kLaundryKinds))
                .MaxLength(1).Width(50).UnknownAsMissing().BoundAsPrefix(QStringLiteral("AACCEPT_GUBUN_CODE"))
                .NewLine(),
            CodeCriterion(QStringLiteral("품 목 구 분"), QStringLiteral("edtSFixtureGubun"),
                          CommonCodeSource(kItemKinds))
                .MaxLength(2).Width(60).UnknownAsMissing()
                .BoundAsPrefix(QStringLiteral("AFIXTURE_GUBUN_CODE")).Into(m_searchedKind),
            CodeCriterion(QStringLiteral("품 목 코 드"), QStringLiteral("edtSFixtureCode"), searchItems)
                .MaxLength(4).Width(100).UnknownAsMissing()
                .BoundAsPrefix(QStringLiteral("AFIXTURE_CODE_CODE")).Into(edtSFixtureCode),
        },
        // clang-format on
    };
}

TfrmDJI010::TfrmDJI010(QWidget *parent) : TGoodsInput(parent)
{
    // The members used below, such as nedFixtueCnt, m_item, cboSDong and cboDong, are ones this
    // page hands to Into. Declare therefore runs first.
    Declare(page());
    // The period's two date edits are kept as the from and to dates of the base's search.
    std::tie(medDateFrom, medDateTo) =
        PeriodSearched(QStringLiteral("* 영 업 일 자"), {.subject = QStringLiteral("영업일자")});
    // The quantity edit is handed to the base as this screen's Quantity.
    Quantity = nedFixtueCnt;
    RowBuilding(cboSDong, cboDong, QStringLiteral("DONG_GUBUN"), QStringLiteral("DONG_NAME"));
    panOption->show();
    panOption->setEnabled(true);

    // the item's sale price is the unit price of the amount
    m_item->OnChange = [this] { showPrice(); };
    // typed or pasted: the amount follows the quantity while the item has a price
    connect(nedFixtueCnt, &QLineEdit::textEdited, this, [this] { quantityEdited(); });
}

void TfrmDJI010::showPrice()
{
    // An item whose name did not resolve shows a zero price. quantityEdited then leaves the amount
    // alone until a known item is chosen.
    nlbSaleAmt->setValue(m_item->name().isEmpty() ? Decimal() : m_price);
}

void TfrmDJI010::quantityEdited()
{
    const Decimal price = nlbSaleAmt->value();
    // A price of zero or less stops here, so a hand-typed amount is kept.
    if (!(price > Decimal()))
        return;
    // Thousands separators are stripped before parsing, so "1,200" reads as 1200. With a price of
    // 500, the amount becomes 600000.
    const Decimal qty = Decimal::fromString(nedFixtueCnt->text().remove(u',').trimmed());
    nedAmt->setValue(qty * price);
    const int r = rgrGrid->row();
    // With no current row, only the panel's amount changes.
    if (r >= 0) {
        SetCell(u"FIXTURE_CNT", qty.toString(), r);
        SetCell(u"LAUNDRY_AMT", (qty * price).toString(), r);
        // Rows already inserted or ranked above keep their status. Only rows ranked below Inserted
        // are recorded as modified, so the save sends them.
        if (rgrGrid->rowStatus(r) < RowStatus::Inserted)
            RecordRowChange(RowStatus::Modified, r);
    }
}

void TfrmDJI010::edtExit(QWidget *sender)
{
    // Only an editable item code is looked up on leaving the field. The price is then refreshed
    // before the base handles the exit.
    if (sender == edtFixtureCode && !edtFixtureCode->isReadOnly()) {
        m_item->Exit();
        showPrice();
    }
    TGoodsInput::edtExit(sender);
}

void TfrmDJI010::bbtSearchClick()
{
    // The two code heads fill the name lookups in the SQL; the period and the criteria bind the
    // rest.
    qryQuery.bind(u"ALAUNDRY_ACCEPT_GUBUN", kLaundryKinds).bind(u"AFIXTURE_GUBUN", kItemKinds);
    Search();
}

void TfrmDJI010::bbtCancelClick()
{
    TGoodsInput::bbtCancelClick();
    // The price label is not a grid field, so the base's cancel leaves it alone and it is zeroed
    // here.
    nlbSaleAmt->setValue(Decimal());
}

// ---- DJI020 ----

// Every item of a kind in use, with what the day already holds for the building.
InputPage TfrmDJI020::page()
{
    // Every item of the place and kind in use is listed, left-joined to that day's movements for
    // the building, so an item without movements shows 0 already entered. The entry columns start
    // at 0. PRIORITY is grouped on so that the list can be ordered by it.
    return {
        .name = QStringLiteral("frmDJI020"),
        .caption = QStringLiteral("세탁물 일괄처리"),
        .sql = QStringLiteral(
            "SELECT A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT,\n"
            "       COALESCE(SUM(B.FIXTURE_CNT), 0) AS TODAY_CNT, COALESCE(SUM(B.LAUNDRY_AMT), 0) AS TODAY_AMT,\n"
            "       0 AS FIXTURE_CNT, 0 AS LAUNDRY_AMT\n"
            "FROM   DZ050MS A\n"
            "LEFT JOIN DJ010MS B ON B.UPJANG_CODE = A.UPJANG_CODE AND B.FIXTURE_GUBUN = A.FIXTURE_GUBUN\n"
            "                   AND B.FIXTURE_CODE = A.FIXTURE_CODE AND B.TASK_DATE = :ATASK_DATE\n"
            "                   AND B.DONG_GUBUN LIKE :ADONG_GUBUN\n"
            "WHERE  A.UPJANG_CODE = :AUPJANG_CODE AND A.FIXTURE_GUBUN = :AFIXTURE_GUBUN AND A.USE_YN = 'Y'\n"
            "GROUP BY A.FIXTURE_CODE, A.FIXTURE_NAME, A.SALE_AMT, A.PRIORITY\n"
            "ORDER BY A.PRIORITY, A.FIXTURE_CODE"),
        .fields =
            {
                InputField::Text("FIXTURE_CODE", "품목코드", 60).ReadOnly().Center().FooterCount(),
                InputField::Text("FIXTURE_NAME", "품목명", 130).ReadOnly(),
                InputField::Number("SALE_AMT", "단가", 70).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("TODAY_CNT", "기 투입수량", 70).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("TODAY_AMT", "기 투입금액", 80).ReadOnly().Format(",0").FooterSum(),
                InputField::Number("FIXTURE_CNT", "수량", 60).Format(",0").FooterSum(),
                InputField::Number("LAUNDRY_AMT", "금액", 80).Format(",0").FooterSum(),
            },
        .procedure = QStringLiteral("PR_DJI010_01"),
        .flags =
            InputPage::EditWhenEmpty | InputPage::NewRowsOnly | InputPage::Footer | InputPage::PlaceDigits,
        .place = Places(),
        // clang-format off
        .criteria = {
            Combo(QStringLiteral("동         별"), QStringLiteral("cboDong"))
                .Follows(QStringLiteral("edtUpjang"),
                         [](TwCombo &c, const QString &upjang) { FillDongCombo(upjang, c, false, true); })
                .BoundAsPrefix(QStringLiteral("ADONG_GUBUN")).Into(cboDong),
            CodeCriterion(QStringLiteral("* 수 불 여 부"), QStringLiteral("edtAcceptGubun"),
                          CommonCodeSource(kLaundryKinds))
                .MaxLength(1).Width(50).Required().Into(edtAcceptGubun).Into(m_acceptKind),
        },
        // clang-format on
    };
}

TfrmDJI020::TfrmDJI020(QWidget *parent) : TGoodsInput(parent)
{
    // Declare comes first, since the day criterion, the kind grid and the bulk grid below rely on
    // the page it builds. buildKinds puts the kind grid first in the work row.
    Declare(page());
    medTaskDate = DaySearched(QStringLiteral("* 영 업 일 자"), QStringLiteral("투입일자"));
    buildKinds();
    BulkGrid();
}

void TfrmDJI020::buildKinds()
{
    rgrFixtureGubun = new TRealGrid(panMain);
    rgrFixtureGubun->setObjectName(QStringLiteral("rgrFixtureGubun"));
    rgrFixtureGubun->setOptions(wgoAlwaysShowSelection | wgoArrowMove | wgoRowSelect);
    rgrFixtureGubun->setGridColor(clBtnFace);
    rgrFixtureGubun->setColumnSpecs({
        QStringLiteral("품목구분;field=DETAIL;width=60;readonly;align=center;footer=count"),
        QStringLiteral("품목구분명;field=DETAIL_NAME;width=100;readonly"),
    });
    rgrFixtureGubun->setFooterVisible(true);
    rgrFixtureGubun->setFixedWidth(190);
    WorkRow()->insertWidget(0, rgrFixtureGubun);
    // another kind lists its own items: unsaved values are dropped only when the clerk
    // says so, else the cursor goes back to their kind
    rgrFixtureGubun->OnRowChange = [this](int) {
        // While m_loadingKinds is set, code is moving the row and the handler must not react. A
        // move back onto the listed kind does nothing either.
        if (m_loadingKinds || rgrFixtureGubun->row() == m_kindRow)
            return;
        if (hasValues() && !AskDialog(QStringLiteral(
                               "저장하지 않은 수량이 있습니다.\r\r다른 품목구분을 조회하시겠습니까?"))) {
            // Moving back to m_kindRow fires this handler again; the flag makes that call return
            // at once. The scope guard clears the flag on every way out of the block.
            m_loadingKinds = true;
            auto done = qScopeGuard([this] { m_loadingKinds = false; });
            rgrFixtureGubun->setRow(m_kindRow);
            return;
        }
        // Otherwise the chosen kind's items are listed, and any unsaved values are dropped.
        searchItems();
    };
}

QString TfrmDJI020::kindOf(int row) const
{
    // A row out of range, including -1 on an empty grid, gives an empty kind.
    return row >= 0 && row < rgrFixtureGubun->rowCount() ? GridCell(*rgrFixtureGubun, u"DETAIL", row)
                                                         : QString();
}

QString TfrmDJI020::currentKind() const
{
    return kindOf(rgrFixtureGubun->row());
}

bool TfrmDJI020::hasValues() const
{
    for (int r = 0; r < rgrGrid->rowCount(); ++r)
        if (CellDecimal(u"FIXTURE_CNT", r) > Decimal() || CellDecimal(u"LAUNDRY_AMT", r) > Decimal())
            return true;
    return false;
}

void TfrmDJI020::bbtSearchClick()
{
    // The criteria are checked before the kinds are read.
    CheckSearch();
    {
        Query kinds(qryQuery.connection());
        // Kinds come from the common-code table under the item-kind head, with both flag columns
        // 'Y'. DETAIL > ' ' drops blank codes.
        kinds.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS"
                                    " WHERE HEAD = 'DG012' AND ITEM1 = 'Y' AND ITEM4 = 'Y' AND DETAIL > ' '"
                                    " ORDER BY DETAIL"));
        kinds.open();
        // Loading rows and setting row 0 would fire the row-change handler. The flag holds it off,
        // so items are listed once, by searchItems below, for row 0.
        m_loadingKinds = true;
        auto done = qScopeGuard([this] { m_loadingKinds = false; });
        rgrFixtureGubun->loadRows(kinds.data(), RowStatus::Unchanged);
        rgrFixtureGubun->recalcFooters();
        if (rgrFixtureGubun->rowCount() > 0)
            rgrFixtureGubun->setRow(0);
    }
    searchItems();
}

void TfrmDJI020::searchItems()
{
    // A disabled search button is taken to mean the page is in its work mode, so this is a change
    // of kind while items are listed.
    const bool kindChanged = !bbtSearch->isEnabled();
    if (kindChanged) {
        // the work mode is left and entered again on the other kind's items
        m_loadingKinds = true;
        auto done = qScopeGuard([this] { m_loadingKinds = false; });
        // This calls the DZI020 cancel directly and skips this class's override, so the kind grid
        // keeps its rows and only the work mode is left.
        TfrmDZI020::bbtCancelClick();
    }
    // m_kindRow records the kind now listed. The row handler uses it both to ignore this row and
    // to know where to go back.
    m_kindRow = rgrFixtureGubun->row();
    qryQuery.bind(u"AFIXTURE_GUBUN", currentKind());
    Search();
    if (kindChanged)
        rgrFixtureGubun->setFocus();
}

void TfrmDJI020::priceAmount(int row)
{
    // Example: a price of 1,500 and a quantity of 3 give an amount of 4500. A row without a price
    // keeps whatever amount was typed.
    const Decimal price = CellDecimal(u"SALE_AMT", row);
    if (!(price > Decimal()))
        return;
    const QString amount = (price * CellDecimal(u"FIXTURE_CNT", row)).toString();
    // The amount is written only when it differs, so an unchanged amount records no new cell
    // change.
    if (Cell(u"LAUNDRY_AMT", row) != amount)
        SetCell(u"LAUNDRY_AMT", amount, row);
}

void TfrmDJI020::rgrGridValueChanged(int col, int row)
{
    // The base handles the edit first; a quantity edit then also refreshes the row's amount.
    TfrmDZI020::rgrGridValueChanged(col, row);
    if (col == Col(u"FIXTURE_CNT") && row >= 0)
        priceAmount(row);
}

bool TfrmDJI020::CheckData()
{
    const int r = CheckedRow();
    // With no row to check, the check passes.
    if (r < 0)
        return true;
    // The amount is derived before the check, so the amount checked is the one that will be saved.
    priceAmount(r);
    return CheckBulkNumbers(r, {{QStringLiteral("FIXTURE_CNT"), QStringLiteral("수량")},
                                {QStringLiteral("LAUNDRY_AMT"), QStringLiteral("금액")}});
}

void TfrmDJI020::bbtSaveClick()
{
    // the rows with a quantity or an amount are the new movements
    MarkBulkRows([this](int r) {
        return CellDecimal(u"FIXTURE_CNT", r) > Decimal() || CellDecimal(u"LAUNDRY_AMT", r) > Decimal();
    });
    // The kind is kept before saving, because the cancel and search below clear and reload the
    // kind grid.
    const QString focusKind = currentKind();
    if (!SaveGrid())
        return;
    // listed again on the same kind: the day's totals now hold what was written
    bbtCancelClick();
    bbtSearchClick();
    for (int r = 0; r < rgrFixtureGubun->rowCount(); ++r)
        if (kindOf(r) == focusKind)
            rgrFixtureGubun->setRow(r);
}

void TfrmDJI020::SaveChanges()
{
    // These parameters are shared by every saved row: the day, the listed kind, the movement kind,
    // the building, and an empty sequence and remarks. They are bound before the base's
    // SaveChanges runs.
    prcDProc.bind(u"ATASK_DATE", medTaskDate->value());
    prcDProc.bind(u"AFIXTURE_GUBUN", currentKind());
    prcDProc.bind(u"AACCEPT_GUBUN", m_acceptKind->code());
    prcDProc.bind(u"ASEQ_NO", QString());
    prcDProc.bind(u"ADONG_GUBUN", cboDong->value());
    prcDProc.bind(u"AREMARKS", QString());
    TGoodsInput::SaveChanges();
}

void TfrmDJI020::bbtCancelClick()
{
    // The flag keeps the clear from firing the row handler. With m_kindRow at -1, any row chosen
    // next counts as a new kind.
    m_loadingKinds = true;
    auto done = qScopeGuard([this] { m_loadingKinds = false; });
    rgrFixtureGubun->clearRows();
    rgrFixtureGubun->recalcFooters();
    m_kindRow = -1;
    TGoodsInput::bbtCancelClick();
}
